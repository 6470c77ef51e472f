/*
 * Lays out the printed card of the hazard and works out each activity's share of the time. The
 * constructor binds one band to the card's row and the detail band to its activities, adapting the
 * bands inherited from the base form. PrzedDrukiem adds up the hours, and the hook of the detail
 * band uses that sum for every row, so the sum must be ready before the rows print.
 */
#include "factors/electrical/explosion/printouts/explosion_card_printout.h"

#include "core/delphi.h"
#include "factors/electrical/rules/explosion.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

using report::Band;

constexpr double kWierszWybuchu = 17;

report::Label* napisWybuchu(Band* b, const QString& nazwa, double x, double y, double w,
                            const QString& tekst = {}) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

report::DataField* poleWybuchu(Band* b, const QString& kolumna, double x, double y, double w) {
    return b->addField(kolumna, kolumna, x, y, w, 16);
}

} // namespace

TEdWybuchR1Form::TEdWybuchR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"PCZWYBUCH"_s);
    Tbl.addField(u"PRAWDKONC"_s, FieldType::Float);
    Tbl.addField(u"SUMCZASPRAC"_s, FieldType::Float);
    PTbl.setTableName(u"PWYBUCHP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 100);
    PTbl.addField(u"PRAWDCZASTK"_s, FieldType::Float);
    PTbl.addField(u"CZASPRAC"_s, FieldType::SmallInt);
    // POMIARID orders the rows within a card and is printed as their number.
    PTbl.setOrderBy(u"ID, POMIARID"_s);

    // The two results under "Wartość zmierzona".
    for (const char16_t* n : {u"lWartDop", u"lDopuszczalna", u"lKrotnosc"})
        PrimaryMeas->control(QString::fromUtf16(n))->setVisible(false);
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    napisWybuchu(b, u"lNr1"_s, 0, 0, 30, u"1"_s);
    napisWybuchu(b, u"lKoncowy"_s, 35, 0, 253, u"Wskaźnik prawdopodobieństwa końcowego"_s);
    poleWybuchu(b, u"PRAWDKONC"_s, 290, 0, 100);
    napisWybuchu(b, u"lNr2"_s, 0, kWierszWybuchu, 30, u"2"_s);
    napisWybuchu(b, u"lCzasLaczny"_s, 35, kWierszWybuchu, 250, u"Czas łączny wykonanych prac"_s);
    poleWybuchu(b, u"SUMCZASPRAC"_s, 290, kWierszWybuchu, 100);
    napisWybuchu(b, u"lGodz"_s, 605, kWierszWybuchu, 113, u"[godz]"_s);
    // Two lines and a small margin: 2 * 17 + 4 = 38.
    b->setHeight(2 * kWierszWybuchu + 4);

    // The activities.
    Band* h = PrimaryPMeas;
    h->control(u"lSzczDanePom"_s)->setVisible(false);
    napisWybuchu(h, u"lDanePomiarowe"_s, 0, 0, 300, u"Dane pomiarowe"_s)->setBold(true);
    napisWybuchu(h, u"lPCzynnosc"_s, 35, 18, 300, u"Nazwa czynności"_s);
    napisWybuchu(h, u"lPPrawd"_s, 440, 18, 90, u"Prawd. cząstk."_s);
    // in two lines: the column is narrower than its heading
    report::Label* czas = napisWybuchu(h, u"lPCzas"_s, 535, 18, 100, u"Czas łączny [godz]"_s);
    czas->setHeight(32);
    czas->setWordWrap(true);
    // The wrapped heading starts at 18 and is 32 high, so the band needs at least 18 + 32 + 2 =
    // 52; a taller band keeps its height.
    h->setHeight(std::max(h->height(), 18.0 + 32 + 2));
    napisWybuchu(h, u"lPUdzial"_s, 640, 18, 78, u"Udział czasu"_s);
    uzyjPasma(Detail, PTbl);
    Band* d = Detail;
    poleWybuchu(d, u"POMIARID"_s, 0, 0, 30);
    poleWybuchu(d, u"CZYNNOSC"_s, 35, 0, 400)->setWordWrap(true);
    poleWybuchu(d, u"PRAWDCZASTK"_s, 440, 0, 90)->setTextHook([](const QVariant& v) {
        return core::FormatFloat(u"0.000"_s, v.toDouble());
    });
    poleWybuchu(d, u"CZASPRAC"_s, 535, 0, 100)->setTextHook([](const QVariant& v) {
        return core::FormatFloat(u"0.00"_s, v.toDouble());
    });
    qrlUdzial = napisWybuchu(d, u"qrlUdzial"_s, 640, 0, 78);
    // The hook already set on the band is saved and called first, since the assignment below would
    // otherwise drop it.
    Band::BeforePrint baza = d->onBeforePrint;
    d->onBeforePrint = [this, baza](Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        const auto u = UdzialCzasu(PTbl.fieldByName(u"CZASPRAC"_s).asInteger(), m_sumaGodzin);
        // Where no share can be given the label is blanked, so it does not repeat the text of the
        // previous row.
        qrlUdzial->setCaption(u ? core::FormatFloat(u"0.000"_s, *u) : QString());
    };
}

// The sum starts from 0 on each call, so repeated printing does not add up. Rows of 2, 3 and 3
// hours give 8; with the table closed it stays 0.
void TEdWybuchR1Form::PrzedDrukiem() {
    // The hours of the card's rows, the position kept.
    m_sumaGodzin = 0;
    if (!PTbl.isOpen()) return;
    // The column is looked up once and the values are read by row number, which leaves the current
    // row alone.
    const int h = PTbl.fieldByName(u"CZASPRAC"_s).index();
    for (int r = 0; r < PTbl.recordCount(); ++r)
        m_sumaGodzin += PTbl.valueAt(r, h).toInt();
}

} // namespace kelm::electrical
