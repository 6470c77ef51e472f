/*
 * Lays out the card in its constructor: the columns of the two tables are declared, then wyniki
 * places the three levels and the hazard numbers in PrimaryMeas1, and pytania the questions in
 * Detail. The result rows have fixed places. A question row is resized just before it is printed,
 * from the length of the question in the current PTbl record, so its frame parts are kept as
 * members.
 */
#include "factors/chemical/hcas/printouts/hcas_card_printout.h"

#include "factors/chemical/rules/hcas_rules.h"

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

using report::Band;
using report::Label;

// Row pitch: the labels and fields are 16 high, which leaves 1 between rows.
constexpr double kWierszHCAs = 17;
// Columns of the question rows.
constexpr double kPytanieHCAs = 35, kOdpHCAs = 560, kKlasaHCAs = 610, kPrawaHCAs = 717;

Label* napisHCAs(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst = {}) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

report::DataField* poleHCAs(Band* b, const QString& kolumna, double x, double y, double w,
                            report::DataField::TextHook Tekst = nullptr) {
    report::DataField* f = b->addField(kolumna, kolumna, x, y, w, 16);
    if (Tekst) f->setTextHook(std::move(Tekst));
    return f;
}

// DajOpisEL hands its text back through the second argument, while a text hook has to return it;
// opisLC does the same for LC.
QString opisEL(const QVariant& v) {
    QString t;
    DajOpisEL(v.toInt(), t);
    return t;
}

QString opisLC(const QVariant& v) {
    QString t;
    DajOpisLC(v.toInt(), t);
    return t;
}

} // namespace

TEdHCAsR1Form::TEdHCAsR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"PHCAS"_s);
    for (const QString& k : {u"OHR"_s, u"EL"_s, u"LC"_s})
        Tbl.addField(k, FieldType::Integer);
    Tbl.addField(u"NUMZWROTR"_s, FieldType::String, 255);
    PTbl.setTableName(u"PHCASP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"PYTANIE"_s, FieldType::String, 255);
    PTbl.addField(u"ODP"_s, FieldType::SmallInt);
    PTbl.addField(u"OHR"_s, FieldType::Integer);
    PTbl.setOrderBy(u"POMIARID"_s);
    wyniki();
    pytania();
}

void TEdHCAsR1Form::wyniki() {
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    const struct {
        const char16_t *nr, *opis, *kolumna;
        report::DataField::TextHook tekst;
        bool dwieLinie = false; // a description wider than its column, wrapped
    } poziomy[] = {
        {u"1", u"Obiektywna ocena niebezpieczeństwa (OHR) ", u"OHR",
         [](const QVariant& v) { return DajOpisOHR(v.toInt()); }, true},
        {u"2", u"Poziom ekspozycji (EL) ", u"EL", opisEL},
        {u"3", u"Poziom konsekwencji (LC) ", u"LC", opisLC},
    };
    double y = 0;
    for (const auto& p : poziomy) {
        const QString kolumna = QString::fromUtf16(p.kolumna);
        napisHCAs(b, u"lNr"_s + kolumna, 0, y, 30, QString::fromUtf16(p.nr));
        auto* opis = napisHCAs(b, u"lOpis"_s + kolumna, 35, y, 250, QString::fromUtf16(p.opis));
        if (p.dwieLinie) {
            // Gives 32, two text lines of 16, within the 34 that the row takes up.
            opis->setHeight(2 * kWierszHCAs - 2);
            opis->setWordWrap(true);
        }
        poleHCAs(b, kolumna, 290, y, 428, p.tekst);
        // The first row is double, so OHR stands at 0, EL at 34, LC at 51 and the hazard numbers
        // at 68.
        y += p.dwieLinie ? 2 * kWierszHCAs : kWierszHCAs;
    }
    napisHCAs(b, u"lWspolczynniki"_s, 35, y, 250, u"Współczynniki ryzyka:"_s);
    poleHCAs(b, u"NUMZWROTR"_s, 290, y, 428)->setWordWrap(true);
    // With y at 68 the band is 68 + 17 + 4 = 89 high.
    b->setHeight(y + kWierszHCAs + 4);
}

void TEdHCAsR1Form::pytania() {
    Band* h = PrimaryPMeas;
    // The headings use the same column constants as the fields in Detail; shifting a column means
    // changing the constant, not one of the two places.
    napisHCAs(h, u"lPPytanie"_s, kPytanieHCAs, 18, 300, u"Pytanie"_s);
    napisHCAs(h, u"lPOdp"_s, kOdpHCAs, 18, 45, u"Odp."_s);
    napisHCAs(h, u"lPKlasyfikacja"_s, kKlasaHCAs, 18, 105, u"Klasyfikacja"_s);

    uzyjPasma(Detail, PTbl);
    Band* b = Detail;
    poleHCAs(b, u"POMIARID"_s, 2, 1, 28);
    // Starts at 37 and is 560 - 35 - 6 = 519 wide, so it ends at 556, just short of the column
    // line at 558.
    report::DataField* pytanie = poleHCAs(b, u"PYTANIE"_s, kPytanieHCAs + 2, 1, kOdpHCAs - kPytanieHCAs - 6);
    pytanie->setWordWrap(true);
    poleHCAs(b, u"ODP"_s, kOdpHCAs + 2, 1, 45, [](const QVariant& v) { return TekstOdpowiedzi(v.toInt()); });
    poleHCAs(b, u"OHR"_s, kKlasaHCAs + 2, 1, 105, [](const QVariant& v) { return DajOpisOHR(v.toInt()); });
    // A starting height for an empty question; the handler below replaces it for each printed row.
    const double h0 = WysokoscRamkiPytania(0);
    qrsLp = b->addShape(u"qrsLp"_s, report::Shape::Kind::Rectangle, 0, 0, 32, h0);
    qrsKol1 = b->addShape(u"qrsKol1"_s, report::Shape::Kind::VertLine, kOdpHCAs - 2, 0, 1, h0);
    qrsKol2 = b->addShape(u"qrsKol2"_s, report::Shape::Kind::VertLine, kKlasaHCAs - 2, 0, 1, h0);
    qrsPrawa = b->addShape(u"qrsPrawa"_s, report::Shape::Kind::VertLine, kPrawaHCAs, 0, 1, h0);
    // One wider than the position of the right edge, so the bottom line covers the corner at 717.
    qrsDol =
        b->addShape(u"qrsDol"_s, report::Shape::Kind::HorLine, 0, PozycjaLiniiPytania(0), kPrawaHCAs + 1, 1);
    b->setHeight(h0);

    // After the base's formatting: the frame grows with the question.
    Band::BeforePrint baza = b->onBeforePrint;
    // Replaces the band's handler, so the former one is held in the copy baza and called first.
    // Calling b->onBeforePrint from inside would call this handler again. The captured this ties
    // the handler to the life of the form.
    b->onBeforePrint = [this, baza, pytanie](Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        const int Dlugosc = int(PTbl.fieldByName(u"PYTANIE"_s).asString().size());
        const double Wysokosc = WysokoscRamkiPytania(Dlugosc);
        for (report::Shape* s : {qrsLp, qrsKol1, qrsKol2, qrsPrawa})
            s->setHeight(Wysokosc);
        qrsDol->setTop(PozycjaLiniiPytania(Dlugosc));
        // The text field starts at 1, so taking off 2 leaves a margin of 1 at the top and the
        // bottom of the frame.
        pytanie->setHeight(Wysokosc - 2);
        // The band must grow with its shapes, or the next row would start inside this one.
        p.setHeight(Wysokosc);
    };
}

} // namespace kelm::chemical
