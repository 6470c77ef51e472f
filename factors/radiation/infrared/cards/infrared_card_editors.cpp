/*
 * Edits the infrared cards: one window class serves versions 2 and 3, told apart by m_wersja, and
 * a separate simpler one serves version 1. Each constructor defines the table fields with their
 * checks and then builds the pages over them. In the newer class a change of place sets the
 * hazard, and the hazard sets the angle and the stimulus. ObliczKarte computes the card from all
 * its points, writes the result to the card row when that may be edited, and shows it. The flag
 * m_przeliczac holds back list refreshes and recomputation while several fields change together.
 */
#include "factors/radiation/infrared/cards/infrared_card_editors.h"

#include "factors/radiation/infrared/cards/uv_ir_card_support.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/window_positions.h"
#include "factors/radiation/rules/uv_ir_cards.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"

#include <QComboBox>
#include <QScopedValueRollback>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

const QString kNieprawidlowa = u"Nieprawidłowa wartość parametru !!!"_s;
const QString kNieprawidlowaZListy = u"Nieprawidłowa wartość parametru !!!\r\nPo powrocie do pola z wartością "
                                     u"parametru wciśnij klawisz Esc \r\ni wybierz wartość z listy"_s;

// The length is found from the terminating zero, so the text passed must have one.
QString tx(const char16_t* s) {
    return QString::fromUtf16(s);
}

// All the card versions share this one card row, so both editor classes define the full set of
// fields here, although each writes only its own part. TYPNARAZENIA is a number in this table but
// a text in the point tables.
void polaKartyPodczerwieni(db::Dataset& Tbl) {
    using db::FieldType;
    Tbl.setTableName(u"PPRMPODC"_s);
    for (const QString& n :
         {u"WARTZMNAPROKO"_s, u"WARTZMNAPRSKORA"_s, u"WARTDOPNAPOKO"_s, u"WARTDOPNAPSK"_s, u"CZASEKSPOKO"_s,
          u"CZASEKSPSKORA"_s, u"CZASEKSP"_s, u"ALFA"_s, u"WARTZMNAPR"_s, u"WARTZMLUMIN"_s, u"WARTPORROGOWKI"_s,
          u"WARTPORSIATKOWKI"_s, u"WARTPORSKORY"_s, u"WARTDOPROGOWKI"_s, u"WARTDOPSIATKOWKI"_s, u"WARTDOPSKORY"_s,
          u"KP_WARTOSCZM"_s, u"KP_WARTOSCNDN"_s, u"WARTPORSKORY_R"_s, u"WARTDOPSKORY_R"_s, u"CZASEKSP_ROG"_s,
          u"CZASEKSP_ST"_s, u"CZASEKSP_SR"_s})
        Tbl.addField(n, FieldType::Float);
    for (const QString& n : {u"TYPNARAZENIA"_s, u"WERSJA"_s, u"BODZIEC"_s})
        Tbl.addField(n, FieldType::SmallInt);
    Tbl.addField(u"KP_POMIERID"_s, FieldType::Integer);
    Tbl.addField(u"KP_PARAMPOR"_s, FieldType::String, 18);
}

// The values an infrared card of version 2 or 3 keeps of version 1, cleared when a card that was
// never computed is opened.
const QStringList kWartosciV1{u"WARTZMNAPROKO"_s, u"WARTZMNAPRSKORA"_s, u"CZASEKSPOKO"_s, u"CZASEKSPSKORA"_s};

} // namespace

// ---------------------------------------------------------------------------------------------
// Versions 3 and 2

TEdRadIForm_02::TEdRadIForm_02(QWidget* parent) : TEdRadIForm_02(3, parent) {}

// m_wersja is set before the body runs because polaTabel and zbuduj both branch on it. The window
// name trails the version by one: version 2 is EdRadIForm_01.
TEdRadIForm_02::TEdRadIForm_02(int Wersja, QWidget* parent) : TBaseForm(parent), m_wersja(Wersja) {
    PrzygotujOkno(*this, Wersja == 2 ? u"EdRadIForm_01"_s : u"EdRadIForm_02"_s, u"Promieniowanie podczerwone"_s, [this] {
        // The fields come first, since zbuduj puts them into grids and edits by name.
        polaTabel();
        zbuduj();
    });
}

// At this point the child widgets still exist, as the base destructors delete them later, so the
// panel can still be found by name.
TEdRadIForm_02::~TEdRadIForm_02() {
    core::ZapiszRozmiarFormy(this, findChild<QWidget*>(u"pGora"_s));
}

TEdRadIForm_01::TEdRadIForm_01(QWidget* parent) : TEdRadIForm_02(2, parent) {}

void TEdRadIForm_02::polaTabel() {
    using db::FieldType;
    polaKartyPodczerwieni(Tbl);
    // The stimulus exists from version 3 on; the field, its grid column and the card value all
    // depend on the same test and must stay in step.
    const bool bodziec = m_wersja != 2;

    PolaPunktow(*this, u"PPRPODCP_01"_s);
    db::Field& miejsce = PTbl.addField(u"TYPNARAZENIA"_s, FieldType::String, 12);
    db::Field& zagr = PTbl.addField(u"ZAGROZENIETERM"_s, FieldType::String, 18);
    for (const QString& n : {u"WYSPOM"_s, u"ODLPOM"_s, u"T"_s, u"WARTOSCZM"_s}) {
        // The value is judged together with the hazard the row holds at that moment, and an empty
        // answer means it is accepted. The column name is captured by copy because the loop
        // variable is gone when the handler runs.
        PTbl.addField(n, FieldType::Float).onValidate = [this, n](db::Field& f) {
            const QString k = SprawdzPunktIR(n, f.asFloat(), PTbl.fieldByName(u"ZAGROZENIETERM"_s).asString());
            if (!k.isEmpty()) throw db::DatasetError(k);
        };
    }
    db::Field& alfa = PTbl.addField(u"ALFA"_s, FieldType::Float);
    alfa.onGetText = [](const db::Field& f, bool) { return TekstAlfy(f.isNull(), f.asFloat()); };
    // The text kNieDotyczy is stored as -1, the same value the hazard's change handler writes when
    // the angle has no meaning. A blank text clears the field to null, "12" stores 12, and a text
    // that is no number is refused.
    alfa.onSetText = [](db::Field& f, const QString& t) {
        if (t.trimmed() == tx(kNieDotyczy)) return f.setAsFloat(-1);
        if (t.trimmed().isEmpty()) return f.clear();
        const std::optional<double> v = core::TryStrToFloat(t.trimmed());
        if (!v) throw db::DatasetError(u"'"_s + t + u"' nie jest poprawną liczbą"_s);
        f.setAsFloat(*v);
    };
    if (bodziec) {
        db::Field& b = PTbl.addField(u"BODZIEC"_s, FieldType::SmallInt);
        b.onGetText = [](const db::Field& f, bool) { return f.isNull() ? QString() : TekstBodzca(f.asInteger()); };
        b.onSetText = [](db::Field& f, const QString& t) {
            if (t.trimmed().isEmpty()) return f.clear();
            const int k = KodBodzca(t);
            // A code below -1 is treated as an unknown text, while -1 itself is legal: it is what
            // a point has when its hazard is not kZagrSiatkowki.
            if (k < -1) throw db::DatasetError(kNieprawidlowa);
            f.setAsInteger(k);
        };
        // The code is turned back into its text and looked up in the list for the row's hazard.
        // The hazard therefore has to be in the row before the stimulus is set; null passes.
        b.onValidate = [this](db::Field& f) {
            if (!f.isNull() && !BodzceDlaZagrozenia(PTbl.fieldByName(u"ZAGROZENIETERM"_s).asString())
                                    .contains(TekstBodzca(f.asInteger())))
                throw db::DatasetError(kNieprawidlowa);
        };
    }
    // The place and the hazard are taken from their lists; the hazard and then the angle and the
    // stimulus follow them.
    miejsce.onValidate = [](db::Field& f) {
        const QString t = f.asString();
        if (!t.isEmpty() && !MiejscaPomiaruIR().contains(t)) throw db::DatasetError(kNieprawidlowaZListy);
    };
    // kMiejsceOczy leaves the hazard empty for the user to choose; another place gets kZagrSkory
    // at once. Setting the hazard runs its own change handler, which sets the angle and the
    // stimulus.
    miejsce.onChange = [this](db::Field& f) {
        {
            // Restored at the end of the inner block, so the nested hazard change skips its
            // refresh and the lists are refreshed once, below. When an outer step had already
            // switched the flag off, it stays off and nothing is refreshed here either.
            const QScopedValueRollback wstrzymane(m_przeliczac, false);
            zmienPole(u"ZAGROZENIETERM"_s, f.asString() == tx(kMiejsceOczy) ? QString() : tx(kZagrSkory));
        }
        if (m_przeliczac) OdswiezListy();
    };
    zagr.onValidate = [this](db::Field& f) {
        const QString t = f.asString();
        // An empty hazard has to pass, because choosing kMiejsceOczy empties it.
        if (!t.isEmpty() && !ZagrozeniaDlaMiejsca(PTbl.fieldByName(u"TYPNARAZENIA"_s).asString()).contains(t))
            throw db::DatasetError(kNieprawidlowa);
    };
    // Only kZagrSiatkowki uses the angle and the stimulus, so with another hazard both become -1.
    // On a change to kZagrSiatkowki a null or -1 becomes 0, while a value already entered stays:
    // -1 turns into 0, but 12 remains 12.
    zagr.onChange = [this, bodziec](db::Field& f) {
        {
            const QScopedValueRollback wstrzymane(m_przeliczac, false);
            db::Field& a = PTbl.fieldByName(u"ALFA"_s);
            const bool siatkowka = f.asString() == tx(kZagrSiatkowki);
            if (!siatkowka)
                a.setAsFloat(-1);
            else if (a.isNull() || a.asFloat() == -1)
                a.setAsFloat(0);
            if (bodziec) {
                db::Field& b = PTbl.fieldByName(u"BODZIEC"_s);
                if (!siatkowka)
                    b.setAsInteger(-1);
                else if (b.isNull() || b.asInteger() == -1)
                    b.setAsInteger(0);
            }
        }
        if (m_przeliczac) OdswiezListy();
    };

    for (const QString& n : {u"PARMIERZ"_s, u"PARPOR"_s})
        PTbl.addCalculatedField(n, FieldType::String, 18);
    for (const QString& n : {u"WARTOSCPOR"_s, u"WARTOSCNDN"_s})
        PTbl.addCalculatedField(n, FieldType::Double);
    // Each row is converted by PunktIRZWiersza, the same conversion ObliczKarte uses for the whole
    // card, so the grid and the card start from the same values.
    PTbl.onCalcFields = [this](db::Dataset& P) {
        WpiszWartosciPunktuIR(P, WartosciPunktuEdytoraIR(m_wersja, PunktIRZWiersza(P)));
    };
    NumerujWierszePTbl([this, bodziec](db::Dataset& P, int) {
        // Without this the place set below would refresh the lists while the new row is only half
        // filled.
        const QScopedValueRollback wstrzymane(m_przeliczac, false);
        // The place goes first because its change handler empties the hazard and through it
        // touches the angle and the stimulus; the values assigned after it are the ones that stay.
        P.fieldByName(u"TYPNARAZENIA"_s).setAsString(tx(kMiejsceOczy));
        for (const QString& n : {u"WYSPOM"_s, u"ODLPOM"_s, u"T"_s, u"WARTOSCZM"_s})
            P.fieldByName(n).setAsFloat(0);
        P.fieldByName(u"ALFA"_s).setAsFloat(-1);
        if (bodziec) P.fieldByName(u"BODZIEC"_s).setAsInteger(-1);
    });
    // Moves between rows while the flag is off, as during ObliczKarte, leave the lists alone.
    PTbl.afterScroll = [this](db::Dataset&) {
        if (m_przeliczac) OdswiezListy();
    };
}

void TEdRadIForm_02::zmienPole(const QString& Kolumna, const QString& Wartosc) {
    db::Field& f = PTbl.fieldByName(Kolumna);
    // An unchanged value is not written again, so its change handler does not run for nothing. The
    // null test forces the write into a field not yet set, even when the text to write is empty.
    if (f.asString() != Wartosc || f.isNull()) f.setAsString(Wartosc);
}

void TEdRadIForm_02::zbuduj() {
    const bool v3 = m_wersja != 2;
    // ---- page "Pomiary": the points' place and hazard, their values, the deciding point
    QGroupBox* gora =
        PanelPunktow(PTbl, DBGrid1,
                     {KolumnaNumeru(), KolumnaKarty(u"CZYNNOSC"_s, u"Opis czynności"_s, 20),
                      KolumnaKarty(u"TYPNARAZENIA"_s, u"Miejsce wykonania pomiarów"_s, 10, false, MiejscaPomiaruIR()),
                      KolumnaKarty(u"ZAGROZENIETERM"_s, u"Zagrożenie termiczne"_s, 14, false, {}),
                      KolumnaKarty(u"WYSPOM"_s, u"Wysokość miejsca pomiarów [m]"_s, 8),
                      KolumnaKarty(u"ODLPOM"_s, u"Odl. miejsca pomiarów od źródła prom. [m]"_s, 8),
                      KolumnaKarty(u"T"_s, u"Czas jednorazowej ekspozycji [s]"_s, 8)},
                     m_modele, true);
    // The grid model made last is at the end of m_modele, so it has to be picked up before the
    // next grid is created. Its hazard column starts with an empty list, which OdswiezListy fills
    // for the current place.
    m_model1 = m_modele.back().get();
    const auto interpretacja = [](QWidget* Rodzic, const QString& Nazwa) {
        auto* m = new QPlainTextEdit(Rodzic);
        m->setObjectName(Nazwa);
        m->setReadOnly(true);
        m->setToolTip(u"Interpretacja poprawności wprowadzonych danych"_s);
        m->setMaximumWidth(160);
        return m;
    };
    gora->layout()->addWidget(interpretacja(gora, u"mInterpretacja1"_s));
    DodajNaStronie(gora, 1);

    auto* srodek = new QWidget;
    srodek->setObjectName(u"pSrodek"_s);
    auto* sl = new QHBoxLayout(srodek);
    sl->setContentsMargins(0, 0, 0, 0);
    QList<db::GridColumn> k2{KolumnaNumeru(), KolumnaKarty(u"PARMIERZ"_s, u"Mierzony parametr i jego jednostka"_s, 14, true),
                             KolumnaKarty(u"WARTOSCZM"_s, u"Wartość zmierzona"_s, 9),
                             KolumnaKarty(u"ALFA"_s, u"Wielkość kątowa źródła [mrad]"_s, 9)};
    // Version 2 has no such field, so the column is added only here, and OdswiezListy must make
    // the same test before it asks the model for it.
    if (v3) k2 << KolumnaKarty(u"BODZIEC"_s, u"Bodziec świetlny"_s, 9, false, {});
    k2 << KolumnaKarty(u"PARPOR"_s, u"Parametr do oceny i jego jednostka"_s, 14, true)
       << KolumnaKarty(u"WARTOSCPOR"_s, u"Wartość parametru do oceny"_s, 9, true)
       << KolumnaKarty(u"WARTOSCNDN"_s, u"Wartość NDN"_s, 9, true);
    // The second grid shows the same dataset as the first, so both stand on the same current point
    // and only the columns differ.
    DBGrid2 = SiatkaKarty(srodek, u"DBGrid2"_s, PTbl, k2, m_modele);
    m_model2 = m_modele.back().get();
    sl->addWidget(DBGrid2, 1);
    sl->addWidget(interpretacja(srodek, u"mInterpretacja2"_s));
    DodajNaStronie(srodek, 1);

    auto* wynik = new QWidget;
    wynik->setObjectName(u"pWynik"_s);
    auto* wl = new QGridLayout(wynik);
    wl->setContentsMargins(0, 0, 0, 0);
    // Puts a caption in the upper row and an empty value label under it. The label's pointer goes
    // out through the reference because ObliczKarte fills it later.
    const auto etykieta = [&](int Kolumna, const QString& Opis, QLabel*& Wartosc, const QString& Nazwa) {
        wl->addWidget(new QLabel(Opis, wynik), 0, Kolumna);
        Wartosc = new QLabel(wynik);
        Wartosc->setObjectName(Nazwa);
        wl->addWidget(Wartosc, 1, Kolumna);
    };
    etykieta(0, u"Parametr do oceny i jego jednostka"_s, lParam, u"lParam"_s);
    etykieta(1, u"Pkt pomiarowy"_s, lPkt, u"lPkt"_s);
    etykieta(2, u"Wartość parametru do oceny"_s, lWartosc, u"lWartosc"_s);
    DodajNaStronie(wynik);
    DescrData->show();

    // ---- page "Szczegóły": the current point and the report
    StronaSzczegolow sz(*this);
    sz.Edycja(u"L.p. :"_s, u"POMIARID"_s, true);
    sz.Edycja(u"Opis czynności :"_s, u"CZYNNOSC"_s);
    sz.Edycja(u"Opis szczegółowy :"_s, u"OPIS"_s);
    cbMiejsce = sz.Wybor(u"Miejsce wykonania pomiarów :"_s, u"cbMiejsce"_s, MiejscaPomiaruIR(), u"TYPNARAZENIA"_s);
    // The box is given all three hazards, whereas the grid's list is cut to the place; a hazard
    // that does not suit the place is refused by the field's own check.
    cbZagrozenie = sz.Wybor(u"Zagrożenie termiczne :"_s, u"cbZagrozenie"_s,
                            {tx(kZagrRogowki), tx(kZagrSiatkowki), tx(kZagrSkory)}, u"ZAGROZENIETERM"_s);
    sz.Edycja(u"Wysokość miejsca pomiarów [m] :"_s, u"WYSPOM"_s);
    sz.Edycja(u"Odl. miejsca pomiarów od źródła prom. [m] :"_s, u"ODLPOM"_s);
    sz.Edycja(u"Czas ekspozycji :"_s, u"T"_s);
    sz.Edycja(u"Wielkość kątowa źródła :"_s, u"ALFA"_s);
    // The measured value's caption and unit follow the point's hazard.
    auto* lWartoscZm = new QLabel(sz.Strona);
    // OdswiezListy finds this label by the name, not by a member, so the two names must stay the
    // same.
    lWartoscZm->setObjectName(u"lWartoscZm"_s);
    sz.Pola->addWidget(lWartoscZm, sz.Wiersz, 0);
    auto* e = new QLineEdit(sz.Strona);
    e->setObjectName(u"dbeWARTOSCZM"_s);
    PowiazEdycje(e, PTbl, u"WARTOSCZM"_s);
    sz.Pola->addWidget(e, sz.Wiersz, 1);
    lJednWartosci = new QLabel(sz.Strona);
    lJednWartosci->setObjectName(u"lJednWartosci"_s);
    // This row is put together by hand from three cells, so the row counter moves on only with the
    // last of them.
    sz.Pola->addWidget(lJednWartosci, sz.Wiersz++, 2);
    sz.Zakoncz();
}

// Brings the pick lists, read-only columns, combo boxes and the unit of the measured value into
// line with the current point. Without a row the place and the hazard count as empty, which leaves
// the angle and the stimulus read-only.
void TEdRadIForm_02::OdswiezListy() {
    const bool wiersz = MaWiersz(PTbl);
    const QString miejsce = wiersz ? PTbl.fieldByName(u"TYPNARAZENIA"_s).asString() : QString();
    const QString zagr = wiersz ? PTbl.fieldByName(u"ZAGROZENIETERM"_s).asString() : QString();
    m_model1->column(u"ZAGROZENIETERM"_s).pickList = ZagrozeniaDlaMiejsca(miejsce);
    const bool siatkowka = zagr == tx(kZagrSiatkowki);
    m_model2->column(u"ALFA"_s).readOnly = !siatkowka;
    if (m_wersja != 2) {
        m_model2->column(u"BODZIEC"_s).pickList = BodzceDlaZagrozenia(zagr);
        m_model2->column(u"BODZIEC"_s).readOnly = !siatkowka;
    }
    PokazWybor(cbMiejsce, PTbl, u"TYPNARAZENIA"_s);
    PokazWybor(cbZagrozenie, PTbl, u"ZAGROZENIETERM"_s);
    if (auto* l = findChild<QLabel*>(u"lWartoscZm"_s))
        l->setText(siatkowka ? u"Skuteczna luminancja energetyczna :"_s : u"Średnie natężenie napromienienia :"_s);
    // The unit for kZagrSiatkowki changed with the version: a radiance of 0.01 W/(cm^2*sr) entered
    // on a version 2 card is 100 W/(m^2*sr) on a version 3 card.
    lJednWartosci->setText(!siatkowka         ? u"[W/m^2]"_s
                           : m_wersja == 2 ? u"[W*cm^-2*sr^-1]"_s
                                           : u"[W*m^-2*sr^-1]"_s);
}

// Computes the whole card from its points. The flag is off from the first step to the display of
// the result, so a call made while this one runs returns at once and row moves do not refresh the
// lists.
void TEdRadIForm_02::ObliczKarte() {
    if (!m_przeliczac) return;
    m_przeliczac = false;
    OdswiezListy();
    const WynikKartyIR w = ObliczKarteIR(m_wersja, PunktyKarty(PTbl, PunktIRZWiersza));
    // While the window is opening the result is only shown, so opening a stored card does not by
    // itself rewrite these values.
    if (!m_otwieranie && EdytujKarte(*this)) {
        const KartaIR& k = w.Karta;
        WpiszDoKarty(*this, {
            {u"WARTPORROGOWKI", k.WartPorRogowki},     {u"WARTDOPROGOWKI", k.WartDopRogowki},
            {u"WARTPORSIATKOWKI", k.WartPorSiatkowki}, {u"WARTDOPSIATKOWKI", k.WartDopSiatkowki},
            {u"WARTPORSKORY", k.WartPorSkory},         {u"WARTDOPSKORY", k.WartDopSkory},
            {u"WARTPORSKORY_R", k.WartPorSkoryR},      {u"WARTDOPSKORY_R", k.WartDopSkoryR},
            {u"CZASEKSP", k.CzasEksp},                 {u"CZASEKSP_ROG", k.CzasEkspRog},
            {u"CZASEKSP_ST", k.CzasEkspSt},            {u"CZASEKSP_SR", k.CzasEkspSr},
            {u"ALFA", k.Alfa},                         {u"KP_WARTOSCZM", k.KpWartoscZm},
            {u"KP_WARTOSCNDN", k.KpWartoscNdn}});
        if (m_wersja != 2) Tbl.fieldByName(u"BODZIEC"_s).setAsInteger(k.Bodziec);
        // The card keeps the place as the number the calculation gives, unlike the points, which
        // keep the text chosen from the list.
        Tbl.fieldByName(u"TYPNARAZENIA"_s).setAsInteger(k.TypNarazenia);
        Tbl.fieldByName(u"KP_POMIERID"_s).setAsInteger(k.KpPomiarId);
        Tbl.fieldByName(u"KP_PARAMPOR"_s).setAsString(k.KpParamPor);
    }
    // The labels come from the computed result, not from the card row, so they are right even when
    // the row was not written.
    lParam->setText(w.lParam);
    lWartosc->setText(core::FormatujLiczbe(w.lWartosc));
    lPkt->setText(QString::number(w.lPkt));
    PokazWynik(*this, w.Blad, w.Raport, w.Opis);
    m_przeliczac = true;
    OdswiezEdycje();
}

// The flag is raised and the lists are matched to the current point before any computation, since
// ObliczKarte does nothing while the flag is off.
void TEdRadIForm_02::FormShow() {
    TBaseForm::FormShow();
    m_przeliczac = true;
    OdswiezListy();
    // Covers the recomputation below, so that ObliczKarte shows the result without writing it. It
    // must be cleared afterwards, or later edits would never reach the card row.
    m_otwieranie = true;
    if (Status == 2 || Status == 3)
        PrzeliczPoOtwarciu(*this);
    else
        ZerujKarte(*this, kWartosciV1);
    m_otwieranie = false;
    OdswiezEdycje();
}

// ---------------------------------------------------------------------------------------------
// Version 1

namespace {
// The field check, the grid's pick list and the combo box all use this one list, so a type that
// can be picked is also accepted.
const QStringList kTypyV1{tx(kTypOko), tx(kTypSkora), tx(kTypRazem)};
}

TEdRadIForm::TEdRadIForm(QWidget* parent) : TBaseForm(parent) {
    PrzygotujOkno(*this, u"EdRadIForm"_s, u"Promieniowanie podczerwone"_s, [this] {
        polaTabel();
        zbuduj();
    });
}

TEdRadIForm::~TEdRadIForm() {
    core::ZapiszRozmiarFormy(this);
}

// Unlike the newer versions, no field here changes another: a point has a type, a position, three
// readings and a time, and only the mean is derived.
void TEdRadIForm::polaTabel() {
    using db::FieldType;
    polaKartyPodczerwieni(Tbl);
    PolaPunktow(*this, u"PPRPODCP"_s);
    PTbl.addField(u"TYPNARAZENIA"_s, FieldType::String, 5).onValidate = [](db::Field& f) {
        if (!f.asString().isEmpty() && !kTypyV1.contains(f.asString())) throw db::DatasetError(kNieprawidlowa);
    };
    for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s})
        PTbl.addField(n, FieldType::Float);
    int i = 0;
    for (const QString& n : {u"E1"_s, u"E2"_s, u"E3"_s})
        NieUjemne(PTbl.addField(n, FieldType::Float),
                  QString::number(++i) + u" wartość zmierzona nie może być mniejsza od zera"_s);
    NieUjemne(PTbl.addField(u"TS"_s, FieldType::Float), u"Wartość czasu ekspozycji nie może być mniejsza od zera"_s);
    PTbl.addCalculatedField(u"Esr"_s, FieldType::Double);
    // The mean is not entered but worked out from the row, through the same conversion ObliczKarte
    // uses for the card.
    PTbl.onCalcFields = [](db::Dataset& P) { P.fieldByName(u"Esr"_s).setAsFloat(ObliczPunktIRv1(PunktIRv1ZWiersza(P)).Esr); };
    // A new point starts with 0 in its numbers rather than null, and with the type kTypOko.
    NumerujWierszePTbl([](db::Dataset& P, int) {
        P.fieldByName(u"TYPNARAZENIA"_s).setAsString(tx(kTypOko));
        for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s, u"E1"_s, u"E2"_s, u"E3"_s, u"TS"_s})
            P.fieldByName(n).setAsFloat(0);
    });
    // cbTyp is read when the handler runs, not when it is set; zbuduj creates the box only after
    // this method.
    PTbl.afterScroll = [this](db::Dataset&) { PokazWybor(cbTyp, PTbl, u"TYPNARAZENIA"_s); };
}

void TEdRadIForm::zbuduj() {
    DodajNaStronie(PanelPunktow(PTbl, DBGrid1,
                                {KolumnaNumeru(), KolumnaKarty(u"CZYNNOSC"_s, u"Opis czynności"_s, 20),
                                 KolumnaKarty(u"TYPNARAZENIA"_s, u"Typ narażenia"_s, 7, false, kTypyV1),
                                 KolumnaKarty(u"PX"_s, u"Współrzędne pkt pom.\nX"_s, 5), KolumnaKarty(u"PY"_s, u"Y"_s, 5),
                                 KolumnaKarty(u"PZ"_s, u"Z"_s, 5), KolumnaKarty(u"E1"_s, u"E1 [W/m^2]"_s, 8),
                                 KolumnaKarty(u"E2"_s, u"E2 [W/m^2]"_s, 8), KolumnaKarty(u"E3"_s, u"E3 [W/m^2]"_s, 8),
                                 KolumnaKarty(u"Esr"_s, u"Wartość średnia [W/m^2]"_s, 8, true),
                                 KolumnaKarty(u"TS"_s, u"Czas ekspozycji [s]"_s, 8)},
                                m_modele),
                   1);
    // What goes on the page is the parent of the widget that PanelWartosci returns, not that
    // widget itself.
    DodajNaStronie(PanelWartosci(*this, u"pKarta"_s,
                                 {{u"Natężenie napromienienia dla oka :", u"WARTZMNAPROKO", u"[W/m^2]", 0, 0},
                                  {u"Natężenie napromienienia dla skóry :", u"WARTZMNAPRSKORA", u"[W/m^2]", 1, 0},
                                  {u"Czas ekspozycji dla oka :", u"CZASEKSPOKO", u"[s]", 0, 3},
                                  {u"Czas ekspozycji dla skóry :", u"CZASEKSPSKORA", u"[s]", 1, 3}})
                       ->parentWidget());
    DescrData->show();

    StronaSzczegolow sz(*this);
    sz.Edycja(u"L.p. :"_s, u"POMIARID"_s, true);
    sz.Edycja(u"Opis czynności :"_s, u"CZYNNOSC"_s);
    sz.Edycja(u"Opis szczegółowy :"_s, u"OPIS"_s);
    cbTyp = sz.Wybor(u"Typ narażenia :"_s, u"cbTyp"_s, kTypyV1, u"TYPNARAZENIA"_s);
    for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s})
        sz.Edycja(n.right(1) + u" :"_s, n);
    for (const QString& n : {u"E1"_s, u"E2"_s, u"E3"_s})
        sz.Edycja(u"Natężenie prom. "_s + n + u" :"_s, n);
    sz.Edycja(u"Natężenie średnie :"_s, u"Esr"_s, true);
    sz.Edycja(u"Czas ekspozycji :"_s, u"TS"_s);
    sz.Zakoncz();
}

// Computes the card from all its points. The report is shown in any case, but the four values
// reach the card row only when EdytujKarte allows it.
void TEdRadIForm::ObliczKarte() {
    const WynikKartyIRv1 w = ObliczKarteIRv1(PunktyKarty(PTbl, PunktIRv1ZWiersza));
    if (EdytujKarte(*this)) {
        WpiszDoKarty(*this, {{u"WARTZMNAPROKO", w.WartZmNaprOko},
                             {u"CZASEKSPOKO", w.CzasEkspOko},
                             {u"WARTZMNAPRSKORA", w.WartZmNaprSkora},
                             {u"CZASEKSPSKORA", w.CzasEkspSkora}});
        // The overall time goes to the window's member and not to the card row here; it keeps its
        // former value when the card may not be edited.
        CzasEksp = w.CzasEksp;
    }
    PokazWynik(*this, w.Blad, w.Raport, w.Opis);
    OdswiezEdycje();
}

// Does not recompute the card on opening. Only Status 0 and 1 clear the stored values, whereas the
// newer editor clears them for every status other than 2 and 3.
void TEdRadIForm::FormShow() {
    TBaseForm::FormShow();
    if (Status == 0 || Status == 1) ZerujKarte(*this, kWartosciV1);
    // Sets the box for the point that is current at opening; from then on the scroll handler keeps
    // it in step.
    PokazWybor(cbTyp, PTbl, u"TYPNARAZENIA"_s);
    OdswiezEdycje();
}

} // namespace kelm::radiation
