/*
 * Lays out the printed criteria card on the bands of the report base. The constructor declares the
 * fields of the card row (Tbl) and of its criteria (PTbl), then wyniki() fills the results band,
 * kryteria() the table of criteria, and opisCzynnika() adds the description on the special card.
 * Positions are fixed at construction, except for the criterion row: a hook run before each row is
 * printed resizes its frame to the wrapped name.
 */
#include "factors/electrical/common/criteria_printout.h"

#include "platform/report/fit.h"

#include "factors/electrical/rules/weighted_criteria.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

using report::Band;
using report::Label;

// The pitch of the text lines; labels and fields are 16 high, which leaves a gap of 1.
constexpr double kWiersz = 17;
// Columns of the criteria rows.
constexpr double kNazwa = 35, kWaga = 600, kWartosc = 660, kPrawa = 717;

// Both helpers fix the height at 16; callers that need more, such as a wrapped description, change
// it afterwards.
Label* napis(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst = {}) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

report::DataField* pole(Band* b, const QString& kolumna, double x, double y, double w,
                        report::DataField::TextHook Tekst = nullptr) {
    report::DataField* f = b->addField(kolumna, kolumna, x, y, w, 16);
    if (Tekst) f->setTextHook(std::move(Tekst));
    return f;
}

} // namespace

TEdKryteriaR1Form::TEdKryteriaR1Form(const QString& TabelaKarty, const QString& TabelaKryteriow,
                                     bool Specjalne) {
    using db::FieldType;
    Tbl.setTableName(TabelaKarty);
    Tbl.addField(u"CIEZKNAST"_s, FieldType::Integer);
    Tbl.addField(u"PRAWDNAST"_s, FieldType::Float);
    Tbl.addField(u"CZASPRACY"_s, FieldType::Integer);
    Tbl.addField(u"W"_s, FieldType::SmallInt);
    Tbl.addField(u"Z"_s, FieldType::Float);
    Tbl.addField(u"N"_s, FieldType::Float);
    // Declared under the same flag that makes the constructor call opisCzynnika(), which prints
    // this field.
    if (Specjalne) Tbl.addField(u"OPISCZYN"_s, FieldType::String, 2000);
    PTbl.setTableName(TabelaKryteriow);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"KRYTERIUM"_s, FieldType::String, 255);
    PTbl.addField(u"WAGA"_s, FieldType::SmallInt);
    PTbl.addField(u"A"_s, FieldType::SmallInt);
    // Prints the criteria in the order of their numbers within the card.
    PTbl.setOrderBy(u"ID, POMIARID"_s);
    wyniki();
    kryteria();
    if (Specjalne) opisCzynnika();
}

void TEdKryteriaR1Form::wyniki() {
    // The results have no limit, multiple or measured value of their own: the heads stay "Lp.",
    // "Parametr", "Wartość" and the unit.
    for (const char16_t* n : {u"lZmierzona", u"lWartDop", u"lDopuszczalna", u"lKrotnosc"})
        PrimaryMeas->control(QString::fromUtf16(n))->setVisible(false);
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    const struct {
        const char16_t *kolumna, *opis, *jednostka;
        report::DataField::TextHook tekst;
        bool dwieLinie = false; // a description wider than its column, wrapped
    } linie[] = {
        {u"W", u"Sumaryczna waga kryteriów (W)", u"", nullptr},
        {u"Z", u"Sumaryczna zważona względna waga kryteriów (Z)", u"", nullptr, true},
        {u"N", u"Poziom oceny czynnika (n)", u"", nullptr},
        {u"CZASPRACY", u"Czas pracy", u"[min]", nullptr},
        {u"PRAWDNAST", u"Wynik oceny (p)", u"", nullptr},
        {u"CIEZKNAST", u"Ciężkość następstw", u"",
         [](const QVariant& v) { return TekstCiezkosciKarty(v.toInt()); }},
    };
    // y runs down the band: W at 0, Z at 17, and since Z takes two lines, N at 51, then 68, 85 and
    // 102. The loop ends with y = 119, so the band becomes 123 high.
    double y = 0;
    int nr = 1;
    for (const auto& l : linie) {
        const QString kolumna = QString::fromUtf16(l.kolumna);
        napis(b, u"lNr"_s + kolumna, 0, y, 30, QString::number(nr++));
        Label* opis = napis(b, u"lOpis"_s + kolumna, 35, y, 250, QString::fromUtf16(l.opis));
        if (l.dwieLinie) {
            opis->setHeight(2 * kWiersz - 2);
            opis->setWordWrap(true);
        }
        // A value turned into text gets the full width up to 718 (290 + 428). The others get 100,
        // which leaves room for the unit at 605; a row with both a text hook and a unit would
        // overlap.
        pole(b, kolumna, 290, y, l.tekst ? 428 : 100, l.tekst);
        if (*l.jednostka) napis(b, u"lJedn"_s + kolumna, 605, y, 113, QString::fromUtf16(l.jednostka));
        y += l.dwieLinie ? 2 * kWiersz : kWiersz;
    }
    b->setHeight(y + 4);
}

void TEdKryteriaR1Form::kryteria() {
    Band* h = PrimaryPMeas;
    // The single-line caption sits at 18, about midway between the two lines of its neighbours at
    // 10 and 24.
    napis(h, u"lPKryterium"_s, kNazwa, 18, 300, u"Nazwa kryterium"_s);
    napis(h, u"lPWaga"_s, kWaga, 10, 55, u"Waga"_s);
    napis(h, u"lPW"_s, kWaga, 24, 55, u"w"_s);
    napis(h, u"lPWart"_s, kWartosc, 10, 55, u"Wart."_s);
    napis(h, u"lPA"_s, kWartosc, 24, 55, u"a"_s);
    h->setHeight(40);

    uzyjPasma(Detail, PTbl);
    Band* b = Detail;
    pole(b, u"POMIARID"_s, 2, 1, 28);
    // The name runs from 37 for 559 units and ends at 596, 2 short of the vertical line at 598.
    report::DataField* nazwa = pole(b, u"KRYTERIUM"_s, kNazwa + 2, 1, kWaga - kNazwa - 6);
    nazwa->setWordWrap(true);
    pole(b, u"WAGA"_s, kWaga + 2, 1, 55);
    pole(b, u"A"_s, kWartosc + 2, 1, 55);
    // The frame for an empty name gives the smallest row, used for the initial layout and as the
    // lower limit when printing.
    const RamkaKryterium r0 = RamkaWierszaKryterium(0);
    qrsLp = b->addShape(u"qrsLp"_s, report::Shape::Kind::VertLine, 0, 0, 1, r0.WysokoscLinii);
    qrsKol1 = b->addShape(u"qrsKol1"_s, report::Shape::Kind::VertLine, kWaga - 2, 0, 1, r0.WysokoscLinii);
    qrsKol2 = b->addShape(u"qrsKol2"_s, report::Shape::Kind::VertLine, kWartosc - 2, 0, 1, r0.WysokoscLinii);
    qrsPrawa = b->addShape(u"qrsPrawa"_s, report::Shape::Kind::VertLine, kPrawa, 0, 1, r0.WysokoscLinii);
    qrsDol = b->addShape(u"qrsDol"_s, report::Shape::Kind::HorLine, 0, r0.GornaLiniaDolna, kPrawa + 1, 1);
    b->setHeight(r0.WysokoscLinii);

    // After the base's formatting: the frame grows with the name, wrapped in its column in the
    // page's own font (not a smaller one).
    Band::BeforePrint baza = b->onBeforePrint;
    // The earlier hook is copied into baza before being replaced, otherwise the base's own
    // formatting would be lost. It runs first, so the sizes set here are the final ones.
    b->onBeforePrint = [this, baza, nazwa, r0](Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        // The band is reused for each row, so the height left by a long name has to be reset
        // before measuring the next one. The 2 taken off here and added back below is the margin
        // of 1 above and below the text.
        nazwa->setHeight(r0.WysokoscLinii - 2);
        const QString tekst = PTbl.fieldByName(u"KRYTERIUM"_s).asString();
        const double wysokosc = std::max<double>(r0.WysokoscLinii, report::wrapToText(*nazwa, tekst) + 2);
        for (report::Shape* s : {qrsLp, qrsKol1, qrsKol2, qrsPrawa})
            s->setHeight(wysokosc);
        // Keeps the bottom line at the same distance from the row's lower edge: at the minimum
        // height it lands on GornaLiniaDolna again, and a row 30 higher moves it down by 30.
        qrsDol->setTop(wysokosc - (r0.WysokoscLinii - r0.GornaLiniaDolna));
        p.setHeight(wysokosc);
    };
}

void TEdKryteriaR1Form::opisCzynnika() {
    // The factor band grows by the description below the factor's name.
    qrCzynnik->setHeight(qrCzynnik->height() + kWiersz);
    report::DataField* opis = qrCzynnik->addField(u"OPISCZYN"_s, u"OPISCZYN"_s, 175, 2 * 17, 543, 16);
    // The field is given Tbl as its own source, since the factor band is not bound to Tbl here as
    // PrimaryMeas1 is in wyniki().
    opis->setDataSource(zrodlo(Tbl));
    opis->setWordWrap(true);
    opis->setAutoStretch(true);
}

} // namespace kelm::electrical
