/*
 * Edits a laser card made of one card row (Tbl) and its measurement points (PTbl). The columns are
 * declared first, then the widgets that name them are built. The calculation rules work on plain
 * structures, so wiersz and kartaZTabeli copy records out and kartaDoTabeli copies a card back. A
 * point's derived values come from calculated fields; the card's come from ObliczKarte, which
 * takes the points together, or from PrzepiszWierszDoKarty, which takes only the current one. Both
 * leave the card row in editing state, not posted.
 */
#include "factors/radiation/laser/cards/laser_card_v1_editor.h"

#include "core/window_positions.h"
#include "factors/radiation/laser/cards/laser_card_support.h"
#include "factors/radiation/rules/laser_cards.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

// Grid choices and validators share these lists, so an item added here is both offered and
// accepted. IIIa and IIIb fill the four characters of the KLASALAS columns exactly; a longer class
// name needs wider columns.
const QStringList kKlasyLasera{u"I"_s, u"II"_s, u"IIIa"_s, u"IIIb"_s, u"IV"_s};
const QStringList kNarazenia{u"oko"_s, u"skóra"_s};

// A value outside its range is refused with the message.
void zakres(db::Field& f, double Od, double Do, const QString& Komunikat) {
    // Both bounds belong to the range: with 180 and 1e6, 180 passes and 179.9 is refused. A null
    // passes too. A field holds one validator, so a second call of zakres or zListy on it replaces
    // the first.
    f.onValidate = [Od, Do, Komunikat](db::Field& p) {
        if (!p.isNull() && (p.asFloat() < Od || p.asFloat() > Do)) throw db::DatasetError(Komunikat);
    };
}

// A text typed that is neither empty nor one of the list's is refused.
void zListy(db::Field& f, const QStringList& Lista) {
    // The comparison is exact, including case: "IIIa" passes, "iiia" does not.
    f.onValidate = [Lista](db::Field& p) {
        const QString t = p.asString();
        if (!t.isEmpty() && !Lista.contains(t))
            throw db::DatasetError(u"Nieprawidłowa wartość parametru !!!"_s);
    };
}

// Reads the record P stands on, so the caller has to position it. Only stored columns may be read
// here, because onCalcFields uses this function to work out the calculated ones. THETA is not
// copied, so the beam divergence takes no part in the calculations.
WierszLaseraV1 wiersz(const db::Dataset& P) {
    const auto f = [&P](const char16_t* n) { return P.fieldByName(QString::fromUtf16(n)).asFloat(); };
    WierszLaseraV1 w;
    w.PomiarId = P.fieldByName(u"POMIARID"_s).asInteger();
    w.KlasaLas = P.fieldByName(u"KLASALAS"_s).asString();
    w.TypNarazenia = P.fieldByName(u"TYPNARAZENIA"_s).asString();
    w.PX = f(u"PX");
    w.PY = f(u"PY");
    w.PZ = f(u"PZ");
    w.Lambda = f(u"LAMBDA");
    w.TImp = f(u"TIMP");
    w.LiczImp = f(u"LICZIMP");
    w.D = f(u"D");
    w.Alfa = f(u"ALFA");
    w.E1 = f(u"E1");
    w.E2 = f(u"E2");
    w.E3 = f(u"E3");
    w.EImp = f(u"EIMP");
    w.TS = f(u"TS");
    return w;
}

} // namespace

// polaTabel has to come before zbuduj, whose grids and edits refer to the columns by name. In turn
// its afterScroll handler uses the combo box that zbuduj creates, so PTbl must not scroll before
// both have run. The saved size is read last, when the widgets exist.
TEdRadLForm::TEdRadLForm(QWidget* parent) : TBaseForm(parent) {
    setObjectName(u"EdRadLForm"_s);
    setWindowTitle(u"Promieniowanie laserowe"_s);
    polaTabel();
    zbuduj();
    core::CzytajRozmiarFormy(this);
}

// Saved here because the child widgets still exist; Qt deletes them only in the base destructor.
// The name searched for is the one zbuduj gives to the group of the upper grid.
TEdRadLForm::~TEdRadLForm() {
    core::ZapiszRozmiarFormy(this, findChild<QWidget*>(u"pGora"_s));
}

void TEdRadLForm::polaTabel() {
    using db::FieldType;
    Tbl.setTableName(u"PPRMLAS"_s);
    Tbl.addField(u"KLASALAS"_s, FieldType::String, 4);
    for (const QString& n : {u"OKOSKORA"_s, u"ZRODLOOKO"_s, u"PROM"_s, u"JEDNPOM"_s, u"IMPKROTN"_s})
        Tbl.addField(n, FieldType::SmallInt);
    for (const QString& n : {u"CZASEKSP"_s, u"DLFALI"_s, u"CZASIMP"_s, u"LICZBAIMP"_s, u"SRWIAZKI"_s,
                             u"WARTZM"_s, u"WARTDOP"_s, u"WARTSR"_s, u"WARTIMP"_s})
        Tbl.addField(n, FieldType::Float);

    PTbl.setTableName(u"PPRMLASP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s})
        PTbl.addField(n, FieldType::Float);
    // The wavelength has no room for 0, unlike the other checked numbers, which is why a new point
    // starts at 180.
    zakres(PTbl.addField(u"LAMBDA"_s, FieldType::Float), 180, 1e6,
           u"Długość fali powinna się zawierać w przedziale <180, 1000000> nm"_s);
    zakres(PTbl.addField(u"TIMP"_s, FieldType::Float), 0, 0.25,
           u"Wartość czasu impulsu poza przedziałem <0, 0.25> sekundy"_s);
    for (const QString& n : {u"LICZIMP"_s, u"D"_s, u"THETA"_s, u"ALFA"_s})
        PTbl.addField(n, FieldType::Float);
    zListy(PTbl.addField(u"TYPNARAZENIA"_s, FieldType::String, 14), kNarazenia);
    // HUGE_VAL leaves the upper side open, so only negative values are refused: 0 passes, -0.1
    // does not.
    for (const QString& n : {u"E1"_s, u"E2"_s, u"E3"_s})
        zakres(PTbl.addField(n, FieldType::Float), 0, HUGE_VAL, u"Wartość zmierzona nie może być ujemna"_s);
    PTbl.addField(u"EIMP"_s, FieldType::Float);
    zakres(PTbl.addField(u"TS"_s, FieldType::Float), 0, HUGE_VAL, u"Wartość czasu nie może być ujemna"_s);
    zListy(PTbl.addField(u"KLASALAS"_s, FieldType::String, 4), kKlasyLasera);
    PTbl.addCalculatedField(u"Esr"_s, FieldType::Double);
    PTbl.addCalculatedField(u"RodzEksp"_s, FieldType::String, 9);
    PTbl.addCalculatedField(u"WartZm"_s, FieldType::String, 14);
    for (const QString& n : {u"MDE"_s, u"MDEimp"_s, u"Krotn"_s, u"KrotnImp"_s})
        PTbl.addCalculatedField(n, FieldType::Double);
    PTbl.addCalculatedField(u"TypOceny"_s, FieldType::String, 6);
    // One call of the rule yields the eight derived values together, so they come from the same
    // state of the record. Reading a calculated field back in here would make a result depend on
    // its own earlier value.
    PTbl.onCalcFields = [](db::Dataset& P) {
        const PolaWierszaLaseraV1 p = ObliczPolaWierszaLaseraV1(wiersz(P));
        P.fieldByName(u"Esr"_s).setAsFloat(p.Esr);
        P.fieldByName(u"RodzEksp"_s).setAsString(p.RodzEksp);
        P.fieldByName(u"WartZm"_s).setAsString(p.WartZm);
        P.fieldByName(u"MDE"_s).setAsFloat(p.MDE);
        P.fieldByName(u"MDEimp"_s).setAsFloat(p.MDEimp);
        P.fieldByName(u"Krotn"_s).setAsFloat(p.Krotn);
        P.fieldByName(u"KrotnImp"_s).setAsFloat(p.KrotnImp);
        P.fieldByName(u"TypOceny"_s).setAsString(p.TypOceny);
    };
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"ID, POMIARID"_s);
    // Ties the points to the current card by ID, while POMIARID tells them apart within it; hence
    // the key needs both columns.
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // Starting values of a new point. Those with a validator lie within its limits (180 nm, "oko",
    // "II" and zeros), so an untouched new row breaks none of these rules. The number handed in as
    // the second argument is not used here.
    NumerujWierszePTbl([](db::Dataset& P, int) {
        P.fieldByName(u"CZYNNOSC"_s).setAsString(QString());
        P.fieldByName(u"LAMBDA"_s).setAsFloat(180);
        P.fieldByName(u"TYPNARAZENIA"_s).setAsString(u"oko"_s);
        P.fieldByName(u"KLASALAS"_s).setAsString(u"II"_s);
        for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s, u"TIMP"_s, u"LICZIMP"_s, u"D"_s, u"THETA"_s,
                                 u"ALFA"_s, u"E1"_s, u"E2"_s, u"E3"_s, u"EIMP"_s, u"TS"_s})
            P.fieldByName(n).setAsFloat(0);
    });
    // The combo box is not bound to its column as the edits are, so it has to be set again
    // whenever another point becomes current.
    PTbl.afterScroll = [this](db::Dataset&) { odswiezNarazenie(); };
}

// Both grids and the edits of the second page work on the same PTbl: the first page splits a
// point's many columns over two grids, the second shows one point as a form. Derived columns are
// marked read-only in each place, since they have nowhere to store a typed value.
void TEdRadLForm::zbuduj() {
    const auto k = [](const QString& Pole, const QString& Tytul, int Szerokosc, bool Odczyt = false,
                      QStringList Lista = {}) {
        return db::gridColumn(Pole, Tytul, Szerokosc, Odczyt, std::move(Lista));
    };
    // ---- page "Pomiary": the points with the data of their source, their values
    auto* gora = new QGroupBox(u"Punkty pomiarowe wraz z podstawowymi danymi źródła zagrożenia"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    // Only the view is kept; its model stays alive in m_modele. The point's number can be changed
    // in this grid but is read-only in DBGrid2.
    DBGrid1 =
        SiatkaKartyLasera(gora, u"DBGrid1"_s, PTbl,
                          {k(u"POMIARID"_s, u"Nr"_s, 4), k(u"PX"_s, u"X"_s, 5), k(u"PY"_s, u"Y"_s, 5),
                           k(u"PZ"_s, u"Z"_s, 5), k(u"LAMBDA"_s, u"Długość fali [nm]"_s, 8),
                           k(u"TIMP"_s, u"Czas impulsu [s]"_s, 8), k(u"LICZIMP"_s, u"Liczba impulsów"_s, 8),
                           k(u"D"_s, u"Średnica wiązki [mm]"_s, 8),
                           k(u"THETA"_s, u"Kąt rozbieżności wiązki [mrad]"_s, 8),
                           k(u"ALFA"_s, u"Kąt widzenia [mrad]"_s, 8),
                           k(u"TYPNARAZENIA"_s, u"Narażenie"_s, 6, false, kNarazenia),
                           k(u"RodzEksp"_s, u"Źródło"_s, 9, true), k(u"TS"_s, u"Czas ekspozycji [s]"_s, 8)},
                          true, m_modele)
            .first;
    gl->addWidget(DBGrid1, 1);
    DodajNaStronie(gora, 1);
    auto* srodek = new QWidget;
    srodek->setObjectName(u"pSrodek"_s);
    auto* sl = new QVBoxLayout(srodek);
    sl->setContentsMargins(0, 0, 0, 0);
    DBGrid2 = SiatkaKartyLasera(
                  srodek, u"DBGrid2"_s, PTbl,
                  {k(u"POMIARID"_s, u"Nr"_s, 4, true), k(u"CZYNNOSC"_s, u"Opis czynności"_s, 20),
                   k(u"KLASALAS"_s, u"Klasa lasera"_s, 5, false, kKlasyLasera),
                   k(u"E1"_s, u"1 wartość zmierzona"_s, 8), k(u"E2"_s, u"2 wartość zmierzona"_s, 8),
                   k(u"E3"_s, u"3 wartość zmierzona"_s, 8), k(u"Esr"_s, u"Wartość średnia"_s, 8, true),
                   k(u"EIMP"_s, u"Ekspozycja impulsu"_s, 8), k(u"WartZm"_s, u"Jednostka"_s, 12, true),
                   k(u"MDE"_s, u"Wartość MDE"_s, 8, true), k(u"MDEimp"_s, u"MDE impulsu"_s, 8, true)},
                  true, m_modele)
                  .first;
    sl->addWidget(DBGrid2, 1);
    DodajNaStronie(srodek, 1);

    auto* karta = new QWidget;
    karta->setObjectName(u"pKarta"_s);
    auto* kl = new QHBoxLayout(karta);
    kl->setContentsMargins(0, 0, 0, 0);
    // These show the card's results and cannot be typed into; their values arrive through
    // kartaDoTabeli.
    for (const auto& [opis, kolumna] :
         {std::pair{u"Wartość zmierzona"_s, u"WARTZM"_s}, std::pair{u"Wartość dopuszczalna"_s, u"WARTDOP"_s},
          std::pair{u"Czas ekspozycji"_s, u"CZASEKSP"_s}, std::pair{u"Klasa lasera"_s, u"KLASALAS"_s}}) {
        kl->addWidget(new QLabel(opis, karta));
        auto* e = new QLineEdit(karta);
        e->setObjectName(u"dbe"_s + kolumna);
        e->setReadOnly(true);
        PowiazEdycje(e, Tbl, kolumna);
        kl->addWidget(e);
    }
    DodajNaStronie(karta);
    DescrData->show();

    // ---- page "Szczegóły": the current point and the report
    auto* szczegoly = new QWidget(PageControl1);
    szczegoly->setObjectName(u"TabSheet2"_s);
    auto* s = new QHBoxLayout(szczegoly);
    auto* pola = new QGridLayout;
    int r = 0;
    // Label and edit share row r, which moves on only after the edit is placed. The combo box
    // further down follows the same pattern, so the calls set the order on the page.
    const auto edycja = [&](const QString& Opis, const QString& Kolumna, bool Odczyt = false) {
        pola->addWidget(new QLabel(Opis, szczegoly), r, 0);
        auto* e = new QLineEdit(szczegoly);
        e->setObjectName(u"dbe"_s + Kolumna);
        e->setReadOnly(Odczyt);
        PowiazEdycje(e, PTbl, Kolumna);
        pola->addWidget(e, r++, 1);
    };
    edycja(u"Czynność :"_s, u"CZYNNOSC"_s);
    edycja(u"Opis szczegółowy :"_s, u"OPIS"_s);
    pola->addWidget(new QLabel(u"Narażenie :"_s, szczegoly), r, 0);
    cbTYPNARAZENIA = new QComboBox(szczegoly);
    cbTYPNARAZENIA->setObjectName(u"cbTYPNARAZENIA"_s);
    cbTYPNARAZENIA->addItems(kNarazenia);
    // Qt sends activated only for a choice made by the user, so setCurrentIndex in
    // odswiezNarazenie does not write back to the table while the rows are being scrolled.
    connect(cbTYPNARAZENIA, &QComboBox::activated, this,
            db::guard(
                [this](int i) {
                    if (!PTbl.isOpen() || PTbl.isEmpty() || TylkoDoOdczytu()) return;
                    // The choice is posted at once, together with whatever else was being edited
                    // in this point.
                    PTbl.edit();
                    PTbl.fieldByName(u"TYPNARAZENIA"_s).setAsString(kNarazenia.value(i));
                    PTbl.post();
                },
                this));
    pola->addWidget(cbTYPNARAZENIA, r++, 1);
    // The last character of the column name makes the caption: PX gives "X :", and below E2 gives
    // "Wartość zmierzona 2 :".
    for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s})
        edycja(n.right(1) + u" :"_s, n);
    for (const QString& n : {u"E1"_s, u"E2"_s, u"E3"_s})
        edycja(u"Wartość zmierzona "_s + n.right(1) + u" :"_s, n);
    edycja(u"Natężenie średnie :"_s, u"Esr"_s, true);
    edycja(u"Ekspozycja impulsu :"_s, u"EIMP"_s);
    edycja(u"Czas ekspozycji :"_s, u"TS"_s);
    // r is now the first unused row; it takes the spare height, so the fields stay together at the
    // top.
    pola->setRowStretch(r, 1);
    s->addLayout(pola);
    UtworzMeasInfo(szczegoly);
    MeasInfo->setToolTip(u"Informacje z danymi obliczeń"_s);
    s->addWidget(MeasInfo, 1);
    PageControl1->addTab(szczegoly, u"Szczegóły"_s);
}

// Without a point the index is -1, which clears the choice; indexOf gives the same -1 for an empty
// text or one not in the list.
void TEdRadLForm::odswiezNarazenie() {
    const bool wiersz = PTbl.isOpen() && !PTbl.isEmpty();
    cbTYPNARAZENIA->setCurrentIndex(
        wiersz ? int(kNarazenia.indexOf(PTbl.fieldByName(u"TYPNARAZENIA"_s).asString())) : -1);
}

// Lines added here last until the next ObliczKarte, which replaces the whole text.
void TEdRadLForm::DopiszDoRaportu(const QString& Linia) {
    MeasInfo->appendPlainText(Linia);
}

namespace {

// The counterpart of kartaDoTabeli, over the same 15 columns. A column added to one has to be
// added to the other: read but not written, a new result is lost; written but not read, the stored
// value is replaced by the structure's default.
KartaLaseraV1 kartaZTabeli(const db::Dataset& T) {
    const auto f = [&T](const char16_t* n) { return T.fieldByName(QString::fromUtf16(n)).asFloat(); };
    const auto i = [&T](const char16_t* n) { return T.fieldByName(QString::fromUtf16(n)).asInteger(); };
    KartaLaseraV1 k;
    k.KlasaLas = T.fieldByName(u"KLASALAS"_s).asString();
    k.OkoSkora = i(u"OKOSKORA");
    k.ZrodloOko = i(u"ZRODLOOKO");
    k.Prom = i(u"PROM");
    k.JednPom = i(u"JEDNPOM");
    k.ImpKrotn = i(u"IMPKROTN");
    k.CzasEksp = f(u"CZASEKSP");
    k.DlFali = f(u"DLFALI");
    k.CzasImp = f(u"CZASIMP");
    k.LiczbaImp = f(u"LICZBAIMP");
    k.SrWiazki = f(u"SRWIAZKI");
    k.WartZm = f(u"WARTZM");
    k.WartDop = f(u"WARTDOP");
    k.WartSr = f(u"WARTSR");
    k.WartImp = f(u"WARTIMP");
    return k;
}

// Writes each of the 15 columns, changed or not, so the structure has to be complete. The dataset
// must already be in editing state, which the callers see to, and nothing is posted here.
void kartaDoTabeli(const KartaLaseraV1& k, db::Dataset& T) {
    const auto f = [&T](const char16_t* n, double v) { T.fieldByName(QString::fromUtf16(n)).setAsFloat(v); };
    const auto i = [&T](const char16_t* n, int v) { T.fieldByName(QString::fromUtf16(n)).setAsInteger(v); };
    T.fieldByName(u"KLASALAS"_s).setAsString(k.KlasaLas);
    i(u"OKOSKORA", k.OkoSkora);
    i(u"ZRODLOOKO", k.ZrodloOko);
    i(u"PROM", k.Prom);
    i(u"JEDNPOM", k.JednPom);
    i(u"IMPKROTN", k.ImpKrotn);
    f(u"CZASEKSP", k.CzasEksp);
    f(u"DLFALI", k.DlFali);
    f(u"CZASIMP", k.CzasImp);
    f(u"LICZBAIMP", k.LiczbaImp);
    f(u"SRWIAZKI", k.SrWiazki);
    f(u"WARTZM", k.WartZm);
    f(u"WARTDOP", k.WartDop);
    f(u"WARTSR", k.WartSr);
    f(u"WARTIMP", k.WartImp);
}

} // namespace

void TEdRadLForm::PrzepiszWierszDoKarty() {
    if (TylkoDoOdczytu() || !Tbl.isOpen() || Tbl.isEmpty()) return;
    // Without points, empty structures go to the rule, so the card is still worked out rather than
    // left with the values of a deleted point.
    const WierszLaseraV1 w = PTbl.isEmpty() ? WierszLaseraV1{} : wiersz(PTbl);
    const PolaWierszaLaseraV1 p = PTbl.isEmpty() ? PolaWierszaLaseraV1{} : ObliczPolaWierszaLaseraV1(w);
    // An edit already under way is continued, so values entered but not yet posted stay in the
    // row.
    if (!Tbl.isEditing()) Tbl.edit();
    kartaDoTabeli(PrzepiszWierszLaseraV1(w, p, kartaZTabeli(Tbl)), Tbl);
}

void TEdRadLForm::ObliczKarte() {
    QList<WierszLaseraV1> wiersze;
    // wiersz knows only the current record, so withRow makes record r current for the length of
    // the call.
    if (PTbl.isOpen())
        for (int r = 0; r < PTbl.recordCount(); ++r)
            PTbl.withRow(r, [&] { wiersze << wiersz(PTbl); });
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    // Without a card row the rule still runs, on an empty card, so the report can be shown. A
    // read-only card gets its report too; only the writing back is skipped.
    const WynikKartyLaseraV1 w = ObliczKarteLaseraV1(wiersze, karta ? kartaZTabeli(Tbl) : KartaLaseraV1{});
    if (karta && !TylkoDoOdczytu()) {
        if (!Tbl.isEditing()) Tbl.edit();
        kartaDoTabeli(w.Karta, Tbl);
    }
    // An error in the data is reported through BladDanych, as Status becomes 3 either way. These
    // are set before OdswiezEdycje so that the refresh finds the new state.
    BladDanych = w.Blad;
    MeasInfo->setPlainText(w.Raport.join(u'\n'));
    TekstStatusu = w.Opis;
    Status = 3;
    OdswiezEdycje();
}

void TEdRadLForm::FormShow() {
    TBaseForm::FormShow();
    // The base runs first, so these checks see the state it leaves. Only a card with Status 0 or 1
    // is reset; after ObliczKarte it is 3, and showing the window again keeps the results.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        // The mean and pulse values are not part of the reset.
        KartaLaseraV1 pusta;
        // The other fields keep the structure's defaults and overwrite the row. WARTSR and WARTIMP
        // are therefore read out beforehand and go back unchanged.
        pusta.KlasaLas = u"I"_s;
        pusta.WartSr = Tbl.fieldByName(u"WARTSR"_s).asFloat();
        pusta.WartImp = Tbl.fieldByName(u"WARTIMP"_s).asFloat();
        kartaDoTabeli(pusta, Tbl);
    }
    odswiezNarazenie();
    OdswiezEdycje();
}

} // namespace kelm::radiation
