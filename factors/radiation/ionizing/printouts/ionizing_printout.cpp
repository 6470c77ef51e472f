/*
 * Lays out the bands of the printed card once, in the constructor, and leaves it to print-time
 * hooks which of them appear. The card row in Tbl feeds the result lines and the dose note; the
 * rows of PTbl feed the source blocks. The hook of the first result line also sets m_drugaLinia,
 * which the second line only reads, so the first has to run before it. A source row is offered to
 * two bands, Detail and ChildBand1, and its TYP lets at most one of them print.
 */
#include "factors/radiation/ionizing/printouts/ionizing_printout.h"

#include "core/report_data.h"
#include "factors/radiation/ionizing/panels/ionizing_panel.h"
#include "factors/radiation/rules/ionizing_points.h"

using namespace Qt::StringLiterals;
using kelm::radiation::ListaJon;

namespace kelm::ionizing {

namespace {

using report::Band;
using report::Label;

// Labels and fields are 16 high, so a step of 17 leaves one unit free between rows.
constexpr double kWiersz = 17;
// Columns: number, name, parameter, its value, the risk points.
constexpr double kNazwa = 35, kParam = 240, kWartosc = 495, kRyzyko = 650;
// Columns of the result band (those of the base's headings).
constexpr double kPar = 35, kZm = 290, kDop = 395;

Label* napis(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst = {}) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

report::DataField* pole(Band* b, const QString& kolumna, double x, double y, double w) {
    return b->addField(kolumna, kolumna, x, y, w, 16);
}

// The band's own hook (the base's number formats) first, then the printout's.
void poBazie(Band* b, std::function<void(Band&, bool&)> wlasny) {
    // The earlier hook is copied before the assignment replaces it; without the copy the base's
    // formats would be lost. The printout's hook runs last, so its value of drukuj is the one that
    // stands.
    Band::BeforePrint baza = b->onBeforePrint;
    b->onBeforePrint = [baza, wlasny = std::move(wlasny)](Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        wlasny(p, drukuj);
    };
}

bool jest(const db::Dataset& Ds) {
    return Ds.isOpen() && !Ds.isEmpty();
}

// A missing row and a null TYP both give -1, which equals neither 1 (device) nor 2 (substance), so
// neither source band prints.
int typ(const db::Dataset& P) {
    if (!jest(P)) return -1;
    const db::Field& f = P.fieldByName(u"TYP"_s);
    return f.isNull() ? -1 : f.asInteger();
}

// A source's choice printed as its item; -1 (or nothing) prints nothing.
void wybor(Band* b, const QString& kolumna, ListaJon lista, double y) {
    // The field takes the space up to the risk column less a gap of 5: 650 - 495 - 5 = 150. A null
    // gives an empty text before any lookup in the list.
    pole(b, kolumna, kWartosc, y, kRyzyko - kWartosc - 5)->setTextHook([lista](const QVariant& v) {
        return v.isNull() ? QString() : radiation::TekstWyboruJon(lista, v.toInt());
    });
}

} // namespace

TEdPromJonR1Form::TEdPromJonR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"PPRMJON"_s);
    Tbl.addField(u"NAZWAURZ"_s, FieldType::String, TfrmPromJon::kDlugoscNazwy);
    Tbl.addField(u"WARTRYZYKAURZ"_s, FieldType::SmallInt);
    Tbl.addField(u"NAZWASUBST"_s, FieldType::String, TfrmPromJon::kDlugoscNazwy);
    Tbl.addField(u"WARTRYZYKASUBST"_s, FieldType::SmallInt);
    Tbl.addField(u"PRZEKRDAWKA"_s, FieldType::SmallInt);

    PTbl.setTableName(u"PPRMJONP"_s);
    PTbl.setOrderBy(u"ID, POMIARID"_s);

    // ---- the result lines
    QRLabel23->setCaption(u"Wartość wyznaczona"_s);
    // The label is looked up by text, so this name has to match the base's exactly; the compiler
    // cannot notice a difference.
    PrimaryMeas->control<Label>(u"lZmierzona"_s)->setVisible(false);
    uzyjPasma(PrimaryMeas1, Tbl);
    napis(PrimaryMeas1, u"lLp1"_s, 0, 0, 30, u"1"_s);
    // These three stay empty here and get their text from PrimaryMeas1BeforePrint. Their widths
    // follow from the column starts, for instance 290 - 35 - 5 = 250 for the parameter.
    lParam = napis(PrimaryMeas1, u"lParam"_s, kPar, 0, kZm - kPar - 5);
    lParamWart = napis(PrimaryMeas1, u"lParamWart"_s, kZm, 0, kDop - kZm - 5);
    lWartDop = napis(PrimaryMeas1, u"lWartDop"_s, kDop, 0, 100);
    PrimaryMeas1->setHeight(kWiersz + 1);
    // poBazie keeps the hook the band holds at this moment. A plain assignment to onBeforePrint
    // after this line would drop both that hook and this one.
    poBazie(PrimaryMeas1, [this](Band&, bool&) { PrimaryMeas1BeforePrint(); });

    qrbWynik2 = QuickReport.addChild(u"qrbWynik2"_s, PrimaryMeas1, kWiersz + 1);
    qrbWynik2->setDataSource(zrodlo(Tbl));
    napis(qrbWynik2, u"lLp2"_s, 0, 0, 30, u"2"_s);
    napis(qrbWynik2, u"lParam2"_s, kPar, 0, kZm - kPar - 5, u"Potencjalne ryzyko zawodowego od substancji "_s);
    pole(qrbWynik2, u"WARTRYZYKASUBST"_s, kZm, 0, kDop - kZm - 5);
    napis(qrbWynik2, u"lWartDop2"_s, kDop, 0, 100, u"18"_s)->setBold(true);
    qrbWynik2->onBeforePrint = [this](Band&, bool& drukuj) { drukuj = m_drugaLinia; };

    // Two rows fit: the heading at 2, the sentence at 17 + 2 = 19, in a height of 2 * 17 + 4 = 38.
    qrbUwaga = QuickReport.addChild(u"qrbUwaga"_s, qrbWynik2, 2 * kWiersz + 4);
    Label* uwaga = napis(qrbUwaga, u"lUwaga"_s, 0, 2, 60, u"Uwaga !"_s);
    QFont f = uwaga->font();
    f.setBold(true);
    f.setUnderline(true);
    uwaga->setFont(f);
    napis(qrbUwaga, u"lUwagaTekst"_s, 0, kWiersz + 2, 718,
          u"Stwierdzono przekroczenie dawek promieniowania jonizującego u osób zatrudnionych na stanowisku."_s);
    qrbUwaga->onBeforePrint = [this](Band&, bool& drukuj) {
        drukuj = jest(Tbl) && Tbl.fieldByName(u"PRZEKRDAWKA"_s).asInteger() == 1;
    };

    // ---- the sources: a device prints in Detail, a substance in its child
    for (const auto& [nazwa, tekst, x, w] :
         {std::tuple{u"lNNazwa"_s, u"Nazwa źródła promieniowania jonizującego"_s, kNazwa, kParam - kNazwa - 5},
          std::tuple{u"lNParam"_s, u"Mierzone parametry"_s, kParam, kRyzyko - kParam - 5},
          std::tuple{u"lNRyzyko"_s, u"Wartość ryzyka"_s, kRyzyko, 718 - kRyzyko}})
        napis(PrimaryPMeas, nazwa, x, 18, w, tekst);

    uzyjPasma(Detail, PTbl);
    pole(Detail, u"POMIARID"_s, 0, 0, 30);
    napis(Detail, u"lUrz"_s, kNazwa, 0, kParam - kNazwa - 5, u"Urządzenie: "_s);
    pole(Detail, u"NAZWA"_s, kNazwa, kWiersz, kParam - kNazwa - 5);
    pole(Detail, u"WARTRYZYKA"_s, kRyzyko, 0, 718 - kRyzyko);
    // Printed in the order given here; each entry joins a caption to its column and to the list
    // that turns the stored number into text.
    const std::pair<QString, std::pair<QString, ListaJon>> urz[] = {
        {u"Energia Emax [kV]:"_s, {u"EMAXURZ"_s, ListaJon::EmaxUrz}},
        {u"Prąd Imax [mA]:"_s, {u"IMAX"_s, ListaJon::Imax}},
        {u"Blokada/Osłonność:"_s, {u"BLOKADA"_s, ListaJon::Blokada}}};
    double y = 0;
    int n = 0;
    for (const auto& [opis, kol] : urz) {
        napis(Detail, u"lPU"_s + QString::number(++n), kParam, y, kWartosc - kParam - 5, opis);
        wybor(Detail, kol.first, kol.second, y);
        y += kWiersz;
    }
    // The three rows have moved y to 51, so the band is 55 high; a further entry in the table
    // makes it grow by one row.
    Detail->setHeight(y + 4);
    poBazie(Detail, [this](Band&, bool& drukuj) { drukuj = typ(PTbl) == 1; });

    // Created without height, which is known only after the rows below have been placed.
    ChildBand1 = QuickReport.addChild(u"ChildBand1"_s, Detail, 0);
    ChildBand1->setDataSource(zrodlo(PTbl));
    pole(ChildBand1, u"POMIARID"_s, 0, 0, 30);
    napis(ChildBand1, u"lSubst"_s, kNazwa, 0, kParam - kNazwa - 5, u"Substancja:"_s);
    pole(ChildBand1, u"NAZWA"_s, kNazwa, kWiersz, kParam - kNazwa - 5);
    pole(ChildBand1, u"WARTRYZYKA"_s, kRyzyko, 0, 718 - kRyzyko);
    y = 0;
    n = 0;
    // Puts a caption on the current row and then moves y on, so the value of a row has to be
    // placed before its caption; the other way round it would land one row too low.
    const auto linia = [&](const QString& opis) {
        Label* l = napis(ChildBand1, u"lPS"_s + QString::number(++n), kParam, y, kWartosc - kParam - 5, opis);
        y += kWiersz;
        return l;
    };
    wybor(ChildBand1, u"GRUPA"_s, ListaJon::Grupa, y);
    linia(u"Grupa izotopów promieniotwórczych:"_s);
    pole(ChildBand1, u"AKTYW"_s, kWartosc, y, kRyzyko - kWartosc - 5)->setDisplayFormat(u"0.0000"_s);
    linia(u"Aktywność [MBq]:"_s);
    const std::pair<QString, std::pair<QString, ListaJon>> subst[] = {
        {u"Wykonywane czynności: "_s, {u"TYPCZYNNOSCI"_s, ListaJon::TypCzynnosci}},
        {u"Rodzaj  promieniowania: "_s, {u"RODZPRM"_s, ListaJon::RodzPrm}},
        {u"Półokres rozpadu T1/2: "_s, {u"POLOKRES"_s, ListaJon::PolOkres}},
        {u"Maksymalna energia promieniowania Emax [keV]: "_s, {u"EMAXSUBST"_s, ListaJon::EmaxSubst}},
        {u"Równoważna wartość stałej ekspozycyjnej  [cGyh GBq m ]:"_s, {u"ROWNWARTEKSP"_s, ListaJon::RownWartEksp}},
        {u"Maksymalny zasięg promieniowania  beta w powietrzu:"_s,
         {u"MAXZASIEGPRMBETA"_s, ListaJon::MaxZasiegPrmBeta}}};
    for (const auto& [opis, kol] : subst) {
        wybor(ChildBand1, kol.first, kol.second, y);
        Label* l = linia(opis);
        // linia has already moved y to the next row: this one starts at 102, y is now 119, and the
        // exponents land at 119 - 17 - 5 = 97, just above the caption.
        if (kol.first == u"ROWNWARTEKSP"_s) {
            l->setWordWrap(true);
            // The unit's exponents, small above it.
            for (const auto& [nazwa, tekst, x] : {std::tuple{u"lWyk1"_s, u"-1"_s, 195.0},
                                                  std::tuple{u"lWyk2"_s, u"-1"_s, 217.0},
                                                  std::tuple{u"lWyk3"_s, u"2"_s, 233.0}})
                ChildBand1->addLabel(nazwa, kParam + x, y - kWiersz - 5, 14, 10, tekst)->setFontSize(6);
        }
    }
    // Eight rows of 17 and 4 below them: 140.
    ChildBand1->setHeight(y + 4);
    ChildBand1->onBeforePrint = [this](Band& b, bool& drukuj) {
        drukuj = typ(PTbl) == 2;
        // The activity with as many decimals as it needs.
        if (drukuj) core::UstawFormatyPasma(b);
    };
}

void TEdPromJonR1Form::PrimaryMeas1BeforePrint() {
    m_drugaLinia = false;
    if (!jest(Tbl)) return;
    if (!Tbl.fieldByName(u"NAZWAURZ"_s).asString().isEmpty()) {
        lParam->setCaption(u"Ryzyko od urządzenia"_s);
        lParamWart->setCaption(QString::number(Tbl.fieldByName(u"WARTRYZYKAURZ"_s).asInteger()));
        lWartDop->setCaption(QString::number(radiation::kDopPunktyUrz));
        m_drugaLinia = !Tbl.fieldByName(u"NAZWASUBST"_s).asString().isEmpty();
    } else {
        lParam->setCaption(u"Ryzyko od substancji"_s);
        lParamWart->setCaption(QString::number(Tbl.fieldByName(u"WARTRYZYKASUBST"_s).asInteger()));
        lWartDop->setCaption(QString::number(radiation::kDopPunktySubst));
    }
}

} // namespace kelm::ionizing
