/*
 * Lays out the psychological load card in one band: the point total first, then the questionnaire
 * table. Everything is placed once in the constructor, and the values come from fields bound to
 * the card table.
 */
#include "factors/climate_load/psychophysical/printouts/psych_printout.h"

#include "factors/climate_load/common/printout_support.h"
#include "factors/climate_load/rules/psychophysical.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

TEdPsychR1Form::TEdPsychR1Form() {
    using db::FieldType;
    constexpr double wiersz = 17;
    Tbl.setTableName(u"PPSYCH"_s);
    Tbl.addField(u"LICZBAPKT"_s, FieldType::Integer);
    const QStringList kolumny = KolumnyOdpowiedziPsych();
    for (const QString& k : kolumny)
        Tbl.addField(k, FieldType::String, 1);

    // The points under the base's heads, the value head one label wrapped over the hidden second.
    QRLabel23->setCaption(u"Wartość zmierzona"_s);
    // Room for two text rows, as the wrapped caption also takes the place of the label hidden
    // below.
    QRLabel23->setHeight(32);
    QRLabel23->setWordWrap(true);
    PrimaryMeas->control(u"lZmierzona"_s)->setVisible(false);
    report::Band* b = PrimaryMeas1;
    uzyjPasma(b, Tbl);
    napisWydruku(b, u"lLpPkt"_s, 0, 0, 30, u"1"_s);
    napisWydruku(b, u"lPunkty"_s, 35, 0, 250, u"Sumaryczna liczba punktów"_s);
    poleWydruku(b, u"LICZBAPKT"_s, 290, 0, 100);

    // The questionnaire.
    double y = 2 * wiersz;
    napisWydruku(b, u"lWynikiAnkiety"_s, 0, y, 718, u"Wyniki ankiety"_s)->setBold(true);
    y += wiersz + 4;
    napisWydruku(b, u"lLpA"_s, 0, y, 30, u"Lp."_s);
    napisWydruku(b, u"lObciazenie"_s, 35, y, 560, u"Obciążenie"_s);
    napisWydruku(b, u"lOdpowiedz"_s, 600, y, 118, u"Odpowiedź"_s);
    y += wiersz;
    const QStringList kryteria = KryteriaPsychWydruk();
    // Columns and criteria are paired by index, so both lists need the same order and length. The
    // first criterion stands at 34 + 21 + 17 = 72; twenty rows end at 412, which makes the band
    // 416 high.
    for (int i = 0; i < kolumny.size(); ++i) {
        const QString n = QString::number(i + 1);
        napisWydruku(b, u"lLpA"_s + n, 0, y, 30, n);
        napisWydruku(b, u"lKryt"_s + n, 35, y, 560, kryteria[i]);
        poleWydruku(b, kolumny[i], 600, y, 118);
        y += wiersz;
    }
    b->setHeight(y + 4);
}

} // namespace kelm::climate_load
