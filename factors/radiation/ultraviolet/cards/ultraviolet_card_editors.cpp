/*
 * Two card editors for ultraviolet measurements, one per card version, that turn a list of
 * measured points into the values of the card row. Each declares the table fields first and then
 * builds the grid, the result panel and the details page on them. ObliczKarte copies the points
 * into plain records, lets the rules compute, writes the results to the card if it may be edited,
 * and shows the report either way. The second editor also keeps two flags: m_przeliczac holds back
 * recalculation and list updates during grouped writes, and m_pokazywanie keeps opening a card
 * from writing computed sums to it.
 */
#include "factors/radiation/ultraviolet/cards/ultraviolet_card_editors.h"

#include "core/number_format.h"
#include "core/window_positions.h"
#include "factors/radiation/infrared/cards/uv_ir_card_support.h"
#include "factors/radiation/rules/uv_ir_cards.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

QString tu(const char16_t* s) {
    return QString::fromUtf16(s);
}

const QStringList kTypyProm{tu(kPromKoniunkt), tu(kPromEryt)};

// Both versions declare the full set of card columns, though each fills its own part: version 1
// writes the WARTZM and CZASEKSP columns, version 2 the WARTPOR ones.
void polaKartyNadfioletu(db::Dataset& Tbl) {
    using db::FieldType;
    Tbl.setTableName(u"PPRMNADF"_s);
    for (const QString& n : {u"WARTZMNAPRKON"_s, u"WARTZMNAPRERYT"_s, u"CZASEKSP"_s, u"CZASEKSPK"_s, u"CZASEKSPE"_s,
                             u"WARTDOPNAPRKON"_s, u"WARTDOPNAPRERYT"_s, u"WARTPORNAPRSK"_s, u"WARTPORNAPRSK_T"_s,
                             u"WARTPORNAPRSK_R"_s, u"WARTPORNAPRUVA"_s, u"WARTDOPNAPRSK"_s, u"WARTDOPNAPRUVA"_s})
        Tbl.addField(n, FieldType::Float);
    for (const QString& n : {u"EKSPPOWT"_s, u"TYPNARAZENIA"_s, u"ZAWIERAUVA"_s, u"WERSJA"_s})
        Tbl.addField(n, FieldType::SmallInt);
}

// Used for the calculated mean of a grid row as well as for the whole card, so both start from the
// same reading of a point.
PunktUVv1 punktUVv1(const db::Dataset& P) {
    const auto f = [&P](const char16_t* n) { return P.fieldByName(tu(n)).asFloat(); };
    PunktUVv1 p;
    p.PomiarId = P.fieldByName(u"POMIARID"_s).asInteger();
    p.TypProm = P.fieldByName(u"TYPPROM"_s).asString();
    p.PX = f(u"PX");
    p.PY = f(u"PY");
    p.PZ = f(u"PZ");
    p.E1 = f(u"E1");
    p.E2 = f(u"E2");
    p.E3 = f(u"E3");
    p.TS = f(u"TS");
    return p;
}

// TYPNARAZENIA is a text here, the place of the measurement; the card row has a column of the same
// name that is a small integer.
PunktUVv2 punktUVv2(const db::Dataset& P) {
    const auto f = [&P](const char16_t* n) { return P.fieldByName(tu(n)).asFloat(); };
    PunktUVv2 p;
    p.PomiarId = P.fieldByName(u"POMIARID"_s).asInteger();
    p.Miejsce = P.fieldByName(u"TYPNARAZENIA"_s).asString();
    p.MierzPar = P.fieldByName(u"MIERZ_PAR"_s).asString();
    p.WysPom = f(u"WYSPOM");
    p.OdlPom = f(u"ODLPOM");
    p.T = f(u"T");
    p.Wartosc = f(u"WARTOSC");
    return p;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Version 1

TEdRadUForm::TEdRadUForm(QWidget* parent) : TBaseForm(parent) {
    // The fields have to exist before zbuduj, whose grid columns and edits refer to them by name.
    PrzygotujOkno(*this, u"EdRadUForm"_s, u"Promieniowanie nadfioletowe"_s, [this] {
        polaTabel();
        zbuduj();
    });
}

TEdRadUForm::~TEdRadUForm() {
    core::ZapiszRozmiarFormy(this);
}

void TEdRadUForm::polaTabel() {
    using db::FieldType;
    polaKartyNadfioletu(Tbl);
    PolaPunktow(*this, u"PPRMNADFP"_s);
    for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s})
        PTbl.addField(n, FieldType::Float);
    PTbl.addField(u"TYPPROM"_s, FieldType::String, 14);
    // Negative times and irradiances are refused at the field, so the rule applies to the grid and
    // the details page alike.
    NieUjemne(PTbl.addField(u"TS"_s, FieldType::Float), u"Wartość czasu nie może być ujemna"_s);
    for (const QString& n : {u"E1"_s, u"E2"_s, u"E3"_s})
        NieUjemne(PTbl.addField(n, FieldType::Float), u"Wartość zmierzona nie może być ujemna"_s);
    PTbl.addCalculatedField(u"Esr"_s, FieldType::Double);
    // The mean follows from the row's own values through EsrUV, so it is never entered by hand;
    // its column and its edit are passed the extra true flag for that reason.
    PTbl.onCalcFields = [](db::Dataset& P) { P.fieldByName(u"Esr"_s).setAsFloat(EsrUV(punktUVv1(P))); };
    // Starting values: zeros for the position, time and readings, and the conjunctival type, which
    // is one of the entries of kTypyProm, so the choice box has something to show.
    NumerujWierszePTbl([](db::Dataset& P, int) {
        for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s, u"TS"_s, u"E1"_s, u"E2"_s, u"E3"_s})
            P.fieldByName(n).setAsFloat(0);
        P.fieldByName(u"TYPPROM"_s).setAsString(tu(kPromKoniunkt));
    });
    // The choice box is set from the field by hand, so it has to be refreshed each time the
    // current point changes.
    PTbl.afterScroll = [this](db::Dataset&) { PokazWybor(cbTypProm, PTbl, u"TYPPROM"_s); };
}

void TEdRadUForm::zbuduj() {
    DodajNaStronie(PanelPunktow(PTbl, DBGrid1,
                              {KolumnaNumeru(), KolumnaKarty(u"CZYNNOSC"_s, u"Opis czynności"_s, 20),
                               KolumnaKarty(u"PX"_s, u"Współrzędne\nX"_s, 5), KolumnaKarty(u"PY"_s, u"Y"_s, 5),
                               KolumnaKarty(u"PZ"_s, u"Z"_s, 5), KolumnaKarty(u"E1"_s, u"1 wartość zmierzona [W/m2]"_s, 8),
                               KolumnaKarty(u"E2"_s, u"2 wartość zmierzona [W/m2]"_s, 8),
                               KolumnaKarty(u"E3"_s, u"3 wartość zmierzona [W/m2]"_s, 8),
                               KolumnaKarty(u"Esr"_s, u"Wartość średnia"_s, 8, true),
                               KolumnaKarty(u"TS"_s, u"Czas ekspozycji [s]"_s, 8),
                               KolumnaKarty(u"TYPPROM"_s, u"Typ narażenia"_s, 12, false, kTypyProm)},
                              m_modele),
                   1);

    // The values sit in two rows, with their groups starting at columns 0 and 3. That is why the
    // exposure-type box goes to column 6 and spans both rows.
    QGridLayout* dl =
        PanelWartosci(*this, u"pKarta"_s,
                      {{u"Wartość napromienienia erytemalnego", u"WARTZMNAPRERYT", u"[J/m^2]", 0, 0},
                       {u"Wartość napromienienia koniunktywalnego", u"WARTZMNAPRKON", u"[J/m^2]", 1, 0},
                       {u"Czas ekspozycji dla napromienienia koniunktywalnego", u"CZASEKSPK", u"[s]", 0, 3},
                       {u"Czas ekspozycji dla napromienienia erytemalnego", u"CZASEKSPE", u"[s]", 1, 3}});
    QWidget* dol = dl->parentWidget();
    auto* grupa = new QGroupBox(u"Typ ekspozycji"_s, dol);
    grupa->setObjectName(u"gbEkspPowt"_s);
    auto* gl = new QHBoxLayout(grupa);
    EkspPowt = new QButtonGroup(this);
    EkspPowt->setObjectName(u"EkspPowt"_s);
    // The button's id is its position in the list and also the value kept in EKSPPOWT: 0 for
    // niepowtarzalna, 1 for powtarzalna. Reordering the texts would change the meaning of stored
    // cards.
    int i = 0;
    for (const QString& t : {u"niepowtarzalna"_s, u"powtarzalna"_s}) {
        auto* r = new QRadioButton(t, grupa);
        r->setObjectName(u"rbEkspPowt"_s + QString::number(i));
        EkspPowt->addButton(r, i++);
        gl->addWidget(r);
    }
    // idClicked comes from a user's click and not from setChecked, so PokazTypEkspozycji can set a
    // button without starting an edit of the card.
    connect(EkspPowt, &QButtonGroup::idClicked, this, db::guard([this](int id) { EkspPowtClick(id); }, this));
    dl->addWidget(grupa, 0, 6, 2, 1);
    DodajNaStronie(dol);
    DescrData->show();

    StronaSzczegolow sz(*this);
    sz.Edycja(u"Opis czynności :"_s, u"CZYNNOSC"_s);
    sz.Edycja(u"Opis szczegółowy :"_s, u"OPIS"_s);
    cbTypProm = sz.Wybor(u"Typ narażenia :"_s, u"cbTypProm"_s, kTypyProm, u"TYPPROM"_s);
    for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s})
        sz.Edycja(n.right(1) + u" :"_s, n);
    for (const QString& n : {u"E1"_s, u"E2"_s, u"E3"_s})
        sz.Edycja(u"Natężenie prom. "_s + n + u" :"_s, n);
    sz.Edycja(u"Natężenie średnie :"_s, u"Esr"_s, true);
    sz.Edycja(u"Czas ekspozycji :"_s, u"TS"_s);
    sz.Zakoncz();
}

// Without a card row the first button is shown. A stored number that has no button leaves the
// present choice as it is.
void TEdRadUForm::PokazTypEkspozycji() {
    const int i = MaWiersz(Tbl) ? Tbl.fieldByName(u"EKSPPOWT"_s).asInteger() : 0;
    if (QAbstractButton* b = EkspPowt->button(i)) b->setChecked(true);
}

void TEdRadUForm::EkspPowtClick(int Indeks) {
    // By now the click has already moved the mark, so when nothing may be written the buttons are
    // set back to the stored value.
    if (!MaWiersz(Tbl) || TylkoDoOdczytu()) return PokazTypEkspozycji();
    if (!Tbl.isEditing()) Tbl.edit();
    Tbl.fieldByName(u"EKSPPOWT"_s).setAsInteger(Indeks);
}

// Takes the points and the two limits from the tables, computes, and then stores and shows the
// outcome. The report and the error state are shown even when the card cannot be edited.
void TEdRadUForm::ObliczKarte() {
    const bool karta = MaWiersz(Tbl);
    // Without a card row both limits count as 0 and the calculation still runs.
    const auto dop = [&](const QString& n) { return karta ? Tbl.fieldByName(n).asFloat() : 0.0; };
    const WynikKartyUVv1 w = ObliczKarteUVv1(PunktyKarty(PTbl, punktUVv1), dop(u"WARTDOPNAPRKON"_s),
                                             dop(u"WARTDOPNAPRERYT"_s));
    if (EdytujKarte(*this)) {
        WpiszDoKarty(*this, {{u"CZASEKSPK", w.Tk},
                             {u"CZASEKSPE", w.Te},
                             {u"CZASEKSP", w.CzasEksp},
                             {u"WARTZMNAPRKON", w.Nk},
                             {u"WARTZMNAPRERYT", w.Ne}});
        // checkedId is -1 when no button is chosen; the maximum turns that into 0, the
        // non-repeated exposure.
        Tbl.fieldByName(u"EKSPPOWT"_s).setAsInteger(std::max(0, EkspPowt->checkedId()));
        // The form's own exposure time changes only together with the card, so the two stay in
        // step.
        CzasEksp = w.CzasEksp;
    }
    PokazWynik(*this, w.Blad, w.Raport, w.Opis);
    OdswiezEdycje();
}

void TEdRadUForm::FormShow() {
    TBaseForm::FormShow();
    // The status is tested first, so with any other status ZerujKarte is not called and the stored
    // values stay. The exposure type is cleared only when ZerujKarte returns true.
    if ((Status == 0 || Status == 1) &&
        ZerujKarte(*this, {u"WARTZMNAPRKON"_s, u"WARTZMNAPRERYT"_s, u"CZASEKSPK"_s, u"CZASEKSPE"_s, u"CZASEKSP"_s}))
        Tbl.fieldByName(u"EKSPPOWT"_s).setAsInteger(0);
    // The buttons and the choice box are not refreshed by the reset itself, so they are brought in
    // line with the fields afterwards.
    PokazTypEkspozycji();
    PokazWybor(cbTypProm, PTbl, u"TYPPROM"_s);
    OdswiezEdycje();
}

// ---------------------------------------------------------------------------------------------
// Version 2

TEdRadUForm_01::TEdRadUForm_01(QWidget* parent) : TBaseForm(parent) {
    PrzygotujOkno(*this, u"EdRadUForm_01"_s, u"Promieniowanie nadfioletowe"_s, [this] {
        polaTabel();
        zbuduj();
    });
}

TEdRadUForm_01::~TEdRadUForm_01() {
    core::ZapiszRozmiarFormy(this);
}

void TEdRadUForm_01::polaTabel() {
    using db::FieldType;
    polaKartyNadfioletu(Tbl);
    PolaPunktow(*this, u"PPRMNADFP_01"_s);
    db::Field& miejsce = PTbl.addField(u"TYPNARAZENIA"_s, FieldType::String, 12);
    for (const QString& n : {u"WYSPOM"_s, u"ODLPOM"_s, u"T"_s})
        PTbl.addField(n, FieldType::Float);
    db::Field& par = PTbl.addField(u"MIERZ_PAR"_s, FieldType::String, 16);
    PTbl.addField(u"WARTOSC"_s, FieldType::Float);
    // The place from its list; a new place starts its quantity and value again.
    miejsce.onValidate = [](db::Field& f) {
        // An empty place passes, which lets a field be cleared; any other text must be on the
        // list, because the allowed quantities depend on it.
        if (!f.asString().isEmpty() && !MiejscaPomiaruIR().contains(f.asString()))
            throw db::DatasetError(u"Nieprawidłowa wartość parametru !!!\r\nPo powrocie do pola z wartością "
                                   u"parametru wciśnij klawisz Esc \r\ni wybierz wartość z listy"_s);
    };
    miejsce.onChange = [this](db::Field&) {
        {
            // Two fields change here as one step. With the flag down, ObliczKarte returns at once
            // and no calculation sees the new place with the old quantity or value. The inner
            // block ends the pause before the list is updated.
            const QScopedValueRollback wstrzymane(m_przeliczac, false);
            PTbl.fieldByName(u"MIERZ_PAR"_s).setAsString(tu(kParSkuteczne));
            PTbl.fieldByName(u"WARTOSC"_s).setAsFloat(0);
        }
        // The rollback restores the earlier value, not simply true. If the place was set while a
        // caller already had the flag down, as in the starting values below, the list update is
        // skipped here too.
        if (m_przeliczac) UstawListeParametrow();
    };
    // The quantity is checked against the place in the same row, so a text valid for one place can
    // be refused for another.
    par.onValidate = [this](db::Field& f) {
        if (!f.asString().isEmpty() &&
            !ParametryDlaMiejscaUV(PTbl.fieldByName(u"TYPNARAZENIA"_s).asString()).contains(f.asString()))
            throw db::DatasetError(u"Nieprawidłowa wartość parametru !!!"_s);
    };
    NumerujWierszePTbl([this](db::Dataset& P, int) {
        // The place goes first and the quantity and value after it, since a change of place resets
        // both. The flag stays down until the whole row is filled.
        const QScopedValueRollback wstrzymane(m_przeliczac, false);
        P.fieldByName(u"TYPNARAZENIA"_s).setAsString(tu(kMiejsceOczy));
        for (const QString& n : {u"WYSPOM"_s, u"ODLPOM"_s, u"T"_s, u"WARTOSC"_s})
            P.fieldByName(n).setAsFloat(0);
        P.fieldByName(u"MIERZ_PAR"_s).setAsString(tu(kParSkuteczne));
    });
    // Rows passed while the flag is down do not rebuild the lists; ObliczKarte brings them up to
    // date itself before it reads the points.
    PTbl.afterScroll = [this](db::Dataset&) {
        if (m_przeliczac) UstawListeParametrow();
    };
}

void TEdRadUForm_01::zbuduj() {
    // The pick list for the quantity starts with the entries for the eyes, the place a new point
    // gets; UstawListeParametrow replaces it to suit the current row.
    DodajNaStronie(
        PanelPunktow(PTbl, DBGrid1,
                   {KolumnaNumeru(), KolumnaKarty(u"CZYNNOSC"_s, u"Opis czynności"_s, 20),
                    KolumnaKarty(u"TYPNARAZENIA"_s, u"Miejsce wykonania pomiarów"_s, 10, false, MiejscaPomiaruIR()),
                    KolumnaKarty(u"WYSPOM"_s, u"Wysokość miejsca pomiarów [m]"_s, 8),
                    KolumnaKarty(u"ODLPOM"_s, u"Odl. miejsca pomiarów od źródła prom. [m]"_s, 8),
                    KolumnaKarty(u"T"_s, u"Czas ekspozycji\n[s]"_s, 8),
                    KolumnaKarty(u"MIERZ_PAR"_s, u"Mierzone natężenie napromienienia"_s, 14, false,
                                 ParametryDlaMiejscaUV(tu(kMiejsceOczy))),
                    KolumnaKarty(u"WARTOSC"_s, u"Wartość zmierzona [W/m2]"_s, 9)},
                   m_modele),
        1);

    auto* dol = new QWidget;
    dol->setObjectName(u"pWyniki"_s);
    auto* dl = new QGridLayout(dol);
    dl->setContentsMargins(0, 0, 0, 0);
    // Each entry holds the addresses of two label members, so the loop creates the labels and
    // stores them where ObliczKarte later writes the sum and the list. The order of the entries is
    // the order on screen.
    const struct {
        const char16_t* opis;
        QLabel **suma, **lista;
        const char16_t *nSuma, *nLista;
    } linie[] = {{u"Napromienienie skuteczne - twarz", &lNsk_t, &lLsk_t, u"lNsk_t", u"lLsk_t"},
                 {u"Napromienienie skuteczne - ręce", &lNsk_r, &lLsk_r, u"lNsk_r", u"lLsk_r"},
                 {u"Napromienienie skuteczne - oczy", &lNsk, &lLsk, u"lNsk", u"lLsk"},
                 {u"Napromienienie pasmem 315 ÷ 400 nm", &lNuva, &lLuva, u"lNuva", u"lLuva"}};
    int w = 0;
    for (const auto& l : linie) {
        dl->addWidget(new QLabel(tu(l.opis), dol), w, 0);
        *l.suma = new QLabel(dol);
        (*l.suma)->setObjectName(tu(l.nSuma));
        dl->addWidget(*l.suma, w, 1);
        dl->addWidget(new QLabel(u"[J/m^2]"_s, dol), w, 2);
        *l.lista = new QLabel(dol);
        (*l.lista)->setObjectName(tu(l.nLista));
        // The row number moves on only with the last of the four cells, so caption, sum, unit and
        // list share one line.
        dl->addWidget(*l.lista, w++, 3);
    }
    DodajNaStronie(dol);
    DescrData->show();

    StronaSzczegolow sz(*this);
    sz.Edycja(u"Opis czynności :"_s, u"CZYNNOSC"_s);
    sz.Edycja(u"Opis szczegółowy :"_s, u"OPIS"_s);
    cbMiejsce = sz.Wybor(u"Miejsce wykonania pomiarów :"_s, u"cbMiejsce"_s, MiejscaPomiaruIR(), u"TYPNARAZENIA"_s);
    sz.Edycja(u"Wysokość miejsca pomiarów [m] :"_s, u"WYSPOM"_s);
    sz.Edycja(u"Odl. miejsca pomiarów od źródła prom. [m] :"_s, u"ODLPOM"_s);
    sz.Edycja(u"Czas ekspozycji [s] :"_s, u"T"_s);
    cbParametr = sz.Wybor(u"Mierzone natężenie napromienienia :"_s, u"cbParametr"_s,
                          ParametryDlaMiejscaUV(tu(kMiejsceOczy)), u"MIERZ_PAR"_s);
    sz.Edycja(u"Wartość zmierzona [W/m2] :"_s, u"WARTOSC"_s);
    sz.Zakoncz();
}

// Needs the grid's model and both choice boxes, so it may run only after zbuduj. With no current
// point it asks for the quantities of an empty place.
void TEdRadUForm_01::UstawListeParametrow() {
    const QString miejsce = MaWiersz(PTbl) ? PTbl.fieldByName(u"TYPNARAZENIA"_s).asString() : QString();
    m_modele.front()->column(u"MIERZ_PAR"_s).pickList = ParametryDlaMiejscaUV(miejsce);
    PokazWybor(cbMiejsce, PTbl, u"TYPNARAZENIA"_s);
    PokazWybor(cbParametr, PTbl, u"MIERZ_PAR"_s);
}

void TEdRadUForm_01::ObliczKarte() {
    // Guards against re-entry: updating the lists or writing the card may set off handlers that
    // lead back here, and those calls end at this test until the flag is raised again below.
    if (!m_przeliczac) return;
    m_przeliczac = false;
    UstawListeParametrow();
    // Unlike version 1, the calculation takes the points alone and no limits from the card.
    const WynikKartyUVv2 w = ObliczKarteUVv2(PunktyKarty(PTbl, punktUVv2));
    // While the window is opening, the flag is tested before EdytujKarte, so looking at a card
    // does not put it into edit mode.
    if (!m_pokazywanie && EdytujKarte(*this))
        WpiszDoKarty(*this, {{u"WARTPORNAPRSK", w.So},
                             {u"WARTPORNAPRSK_T", w.St},
                             {u"WARTPORNAPRSK_R", w.Sr},
                             {u"WARTPORNAPRUVA", w.Su}});
    // The labels take the fresh result rather than the card's columns, so they are right even when
    // nothing was written.
    lNsk->setText(core::FormatujLiczbe(w.So));
    lNsk_t->setText(core::FormatujLiczbe(w.St));
    lNsk_r->setText(core::FormatujLiczbe(w.Sr));
    lNuva->setText(core::FormatujLiczbe(w.Su));
    lLsk->setText(w.ListaO);
    lLsk_t->setText(w.ListaT);
    lLsk_r->setText(w.ListaR);
    lLuva->setText(w.ListaU);
    PokazWynik(*this, w.Blad, w.Raport, w.Opis);
    m_przeliczac = true;
    OdswiezEdycje();
}

void TEdRadUForm_01::FormShow() {
    TBaseForm::FormShow();
    // Recalculation is allowed from here on; while the flag is down ObliczKarte does nothing and
    // the sum labels stay empty.
    m_przeliczac = true;
    UstawListeParametrow();
    m_pokazywanie = true;
    // An existing card is recalculated for display, because the lists beside the sums are not
    // among the card's columns. With status 0 or 1 the sums are reset instead.
    if (Status != 0 && Status != 1) {
        PrzeliczPoOtwarciu(*this);
    } else if (ZerujKarte(*this, {u"WARTPORNAPRSK"_s, u"WARTPORNAPRUVA"_s, u"WARTPORNAPRSK_T"_s,
                                  u"WARTPORNAPRSK_R"_s})) {
        // A card never computed starts from zero sums, the face's and hands' too.
        Tbl.fieldByName(u"TYPNARAZENIA"_s).setAsInteger(0);
        Tbl.fieldByName(u"ZAWIERAUVA"_s).setAsInteger(0);
    }
    // Lowered only after the opening steps, so that later calculations store their sums in the
    // card again.
    m_pokazywanie = false;
    OdswiezEdycje();
}

} // namespace kelm::radiation
