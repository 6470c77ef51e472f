/*
 * Builds and runs the card editor of one field band from a table row that says which components,
 * columns, grids and results the band has. The constructor declares the dataset fields first, then
 * the two pages bound to them. A detail row is checked field by field, corrected just before
 * posting in the bands with E or H, and turned into a WierszKartyEM for the rules, whose results
 * ObliczKarte writes to the card. These steps share the two datasets, Status and the status text.
 */
#include "factors/emf/bands/cards/band_card_editor.h"

#include "core/access_rights.h"
#include "core/options_dialog.h"
#include "core/window_positions.h"
#include "factors/emf/rules/em_band_cards.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::emf {

namespace {

struct WynikEdytora {
    const char16_t* Kolumna;
    const char16_t* Etykieta;
    bool Edytowalny = false;
};

// What a band's card editor shows and names.
struct OpisEdytoraEM {
    // Doubles as the form's object name once its first letter is cut off: TEdEM0HForm gives
    // EdEM0HForm.
    const char16_t* Klasa;
    const char16_t* Tytul;
    bool E, H, P;
    const char16_t* Czesc; // the body-part column (empty: none)
    bool RysNumNowy;       // a new row's drawing number 0
    bool DwieSiatki;
    // The list points into an array that lasts as long as the initialised row, here the static
    // kEdytory; a row built inside a function would lose it at the end of that scope.
    std::initializer_list<WynikEdytora> Wyniki;
};

// clang-format off
const OpisEdytoraEM kEdytory[] = {
    {u"TEdEM0HForm", u"Pole magnetostatyczne", false, true, false, u"CZESCCIALA", false, true,
     {{u"HCZ", u"Hc - ciało [kA/m] :"}, {u"HKZ", u"Hk - kończyny [kA/m] :"}, {u"DCZ", u"Dc - ciało [(kA/m)²h] :"},
      {u"DKZ", u"Dk - kończyny [(kA/m)²h] :"}}},
    {u"TEdEM50HForm", u"Pole elektromagnetyczne o częstotliwości 50Hz", true, true, false, u"STREFACIALA", true, true,
     {{u"H50CZ", u"Hc - ciało [A/m] :"}, {u"H50KZ", u"Hk - kończyny [A/m] :"}, {u"D50CZ", u"Dc - ciało [(A/m)²h] :"},
      {u"D50KZ", u"Dk - kończyny [(A/m)²h] :"}, {u"E50CZ", u"E [kV/m] :"},
      {u"P50CZ", u"Prąd pojemnościowy :", true}}},
    {u"TEdEM100KForm", u"Pole elektromagnetyczne : zakres częstotliwości 1 - 100kHz", true, true, false, u"", true, true,
     {{u"WARTEZM", u"E [V/m] :"}, {u"WARTDEZM", u"DE [(V/m)²h] :"}, {u"WARTHZM", u"H [A/m] :"},
      {u"WARTDHZM", u"DH [(A/m)²h] :"}}},
    {u"TEdEM10MForm", u"Pole elektromagnetyczne : zakres częstotliwości 0.1MHz - 10MHz", true, true, false, u"", true,
     true, {{u"H10ZM", u"H [A/m] :"}, {u"E10ZM", u"E [V/m] :"}, {u"T10ZM", u"Czas ekspozycji [godz] :"}}},
    {u"TEdEM300MForm", u"Pole elektromagnetyczne : zakres częstotliwości 10MHz - 300MHz", true, false, false, u"",
     false, false, {{u"WARTEZM", u"E [V/m] :"}, {u"WARTTZM", u"Czas ekspozycji [godz] :"}}},
    {u"TEdEM300GForm", u"Pole elektromagnetyczne : zakres częstotliwości 0.3GHz - 300GHz", false, false, true, u"",
     true, false, {{u"PZM", u"P [W/m²] :"}, {u"TZM", u"Czas ekspozycji [godz] :"}}},
};
// clang-format on

const OpisEdytoraEM& opisEdytora(PasmoEM p) {
    // The table is indexed by the numeric value of the band, so its rows must stay in the order of
    // PasmoEM, starting at 0, and a new band needs a row in the matching place.
    return kEdytory[int(p)];
}

QString te(const char16_t* s) {
    return QString::fromUtf16(s);
}

// The value columns of a detail row of the band, in grid order.
QStringList kolumnyWartosci(const OpisEdytoraEM& o) {
    // This one list drives the dataset fields, their checks, the defaults of a new row, the grids
    // and the detail page. E and H give four columns each and P two, so a band with E and H has
    // eight.
    QStringList k;
    if (o.E) k << u"WARTEZM07"_s << u"WARTEZM14"_s << u"WARTEMAKS"_s << u"WYSEMAKS"_s;
    if (o.H) k << u"WARTHZM07"_s << u"WARTHZM14"_s << u"WARTHMAKS"_s << u"WYSHMAKS"_s;
    if (o.P) k << u"WARTPMAKS"_s << u"WYSPMAKS"_s;
    return k;
}

QString tytulKolumny(const QString& k) {
    static const QMap<QString, QString> tytuly{
        {u"WARTEZM07"_s, u"E 0.7m"_s}, {u"WARTEZM14"_s, u"E 1.4m"_s}, {u"WARTEMAKS"_s, u"E maks."_s},
        {u"WYSEMAKS"_s, u"Wys. E maks. [m]"_s}, {u"WARTHZM07"_s, u"H 0.7m"_s}, {u"WARTHZM14"_s, u"H 1.4m"_s},
        {u"WARTHMAKS"_s, u"H maks."_s}, {u"WYSHMAKS"_s, u"Wys. H maks. [m]"_s},
        {u"WARTPMAKS"_s, u"Gęstość strum. mocy [W/m²]"_s}, {u"WYSPMAKS"_s, u"Wysokość [m]"_s}};
    return tytuly.value(k, k);
}

// A detail row from its columns' values (V gives the value of a column).
template <typename V> WierszKartyEM wierszKarty(const db::Dataset& P, const OpisEdytoraEM& o, V v) {
    // A band has only some of the value columns, and an absent one is not read but counts as 0.
    // For the 10-300 MHz band, which has E only, H07 to WysP all become 0.
    auto d = [&](const QString& k) { return P.findField(k) ? v(k).toDouble() : 0.0; };
    WierszKartyEM w;
    w.PomiarId = v(u"POMIARID"_s).toInt();
    w.PionNum = v(u"PIONNUM"_s).toInt();
    w.PionTyp = v(u"PIONTYP"_s).toString();
    if (*o.Czesc) w.Czesc = v(te(o.Czesc)).toString();
    w.Czas = d(u"CZASEKSPGODZ"_s);
    w.RysNum = v(u"RYSNUM"_s).toInt();
    w.E07 = d(u"WARTEZM07"_s);
    w.E14 = d(u"WARTEZM14"_s);
    w.EMaks = d(u"WARTEMAKS"_s);
    w.WysE = d(u"WYSEMAKS"_s);
    w.H07 = d(u"WARTHZM07"_s);
    w.H14 = d(u"WARTHZM14"_s);
    w.HMaks = d(u"WARTHMAKS"_s);
    w.WysH = d(u"WYSHMAKS"_s);
    w.PMaks = d(u"WARTPMAKS"_s);
    w.WysP = d(u"WYSPMAKS"_s);
    return w;
}

// Row r of the rows shown.
WierszKartyEM wierszKarty(const db::Dataset& P, int r, const OpisEdytoraEM& o) {
    return wierszKarty(P, o, [&](const QString& k) { return P.valueAt(r, P.fieldByName(k).index()); });
}

// The current row as it is being edited.
WierszKartyEM biezacyWiersz(const db::Dataset& P, const OpisEdytoraEM& o) {
    // Takes the field values of the row in edit, which PTblBeforePost needs because they are not
    // posted yet.
    return wierszKarty(P, o, [&](const QString& k) { return P.fieldByName(k).value(); });
}

} // namespace

QString KlasaEdytoraEM(PasmoEM Pasmo) {
    return te(opisEdytora(Pasmo).Klasa);
}

QString TytulEdytoraEM(PasmoEM Pasmo) {
    return te(opisEdytora(Pasmo).Tytul);
}

// The band is a template argument of the editor classes, so a run-time value has to be matched to
// a type case by case. GHz300 leaves the switch and takes the final return, so the function ends
// with an editor on every path.
std::unique_ptr<TEdPasmaEMForm> UtworzEdytorEM(PasmoEM Pasmo, QWidget* parent) {
    switch (Pasmo) {
    case PasmoEM::Stat:
        return std::make_unique<TEdEM0HForm>(parent);
    case PasmoEM::Hz50:
        return std::make_unique<TEdEM50HForm>(parent);
    case PasmoEM::kHz100:
        return std::make_unique<TEdEM100KForm>(parent);
    case PasmoEM::MHz10:
        return std::make_unique<TEdEM10MForm>(parent);
    case PasmoEM::MHz300:
        return std::make_unique<TEdEM300MForm>(parent);
    case PasmoEM::GHz300:
        break;
    }
    return std::make_unique<TEdEM300GForm>(parent);
}

// tabele has to run first: the pages bind their edits and grids to the fields it declares.
TEdPasmaEMForm::TEdPasmaEMForm(PasmoEM Pasmo, QWidget* parent) : TBaseForm(parent), m_pasmo(Pasmo) {
    const OpisEdytoraEM& o = opisEdytora(Pasmo);
    setObjectName(te(o.Klasa).mid(1));
    setWindowTitle(te(o.Tytul));
    tabele();
    stronaPomiary();
    stronaSzczegoly();
}

TEdPasmaEMForm::~TEdPasmaEMForm() {
    core::ZapiszRozmiarFormy(this);
}

void TEdPasmaEMForm::tabele() {
    using db::FieldType;
    const OpisPasmaEM& pasmo = OpisPasma(m_pasmo);
    const OpisEdytoraEM& o = opisEdytora(m_pasmo);
    Tbl.setTableName(te(pasmo.Tabela));
    for (const KolumnaPasmaEM& k : pasmo.Kolumny)
        Tbl.addField(te(k.Nazwa), k.Co == KolumnaPasmaEM::RodzajPola ? FieldType::SmallInt : FieldType::Float);
    if (m_pasmo == PasmoEM::GHz300) Tbl.beforePost = [this](db::Dataset&) { TblBeforePost(); };

    PTbl.setTableName(te(pasmo.TabelaSzczeg));
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true).setDisplayLabel(u"Lp."_s);
    PTbl.addField(u"SYMBZR"_s, FieldType::String, 10);
    PTbl.addField(u"PIONNUM"_s, FieldType::SmallInt);
    PTbl.addField(u"PIONTYP"_s, FieldType::String, 5);
    PTbl.addField(u"CZASEKSPGODZ"_s, FieldType::Float);
    PTbl.addField(u"RYSNUM"_s, FieldType::SmallInt);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    if (*o.Czesc) PTbl.addField(te(o.Czesc), FieldType::String, 8);
    for (const QString& k : kolumnyWartosci(o))
        PTbl.addField(k, FieldType::Float);
    // A negative time or value is refused with the band's message.
    const QStringList sprawdzane = kolumnyWartosci(o) << u"CZASEKSPGODZ"_s;
    for (const QString& k : sprawdzane) {
        const QString komunikat = KomunikatUjemnejEM(m_pasmo, k);
        // The message is made per column and copied into the handler, because the loop's string is
        // gone when the check runs. An empty field passes, 0 passes, and -0.5 throws.
        PTbl.fieldByName(k).onValidate = [komunikat](db::Field& f) {
            if (!f.isNull() && f.asFloat() < 0) throw db::DatasetError(komunikat);
        };
    }
    // The key needs both fields: POMIARID tells rows apart only within one card, and ID is the
    // field of the master link below.
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // PTblBeforePost writes back only the time and the E and H columns; the power density band
    // hooks Tbl instead, for its admissible time.
    if (m_pasmo != PasmoEM::GHz300) PTbl.beforePost = [this](db::Dataset&) { PTblBeforePost(); };
    // Start values of a new detail row. The values are set to 0 rather than left empty, and the
    // drawing number only where RysNumNowy asks for it.
    NumerujWierszePTbl([this](db::Dataset& P, int) {
        const OpisEdytoraEM& e = opisEdytora(m_pasmo);
        P.fieldByName(u"PIONTYP"_s).setAsString(u"SP"_s);
        P.fieldByName(u"CZASEKSPGODZ"_s).setAsFloat(0);
        for (const QString& k : kolumnyWartosci(e))
            P.fieldByName(k).setAsFloat(0);
        if (*e.Czesc) P.fieldByName(te(e.Czesc)).setAsString(u"ciało"_s);
        if (e.RysNumNowy) P.fieldByName(u"RYSNUM"_s).setAsInteger(0);
    });
}

void TEdPasmaEMForm::stronaPomiary() {
    const OpisEdytoraEM& o = opisEdytora(m_pasmo);
    auto* gora = new QGroupBox(u"Szczegółowe dane pomiarowe"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    db::GridColumn typ = db::gridColumn(u"PIONTYP"_s, u"Typ pionu"_s, 6, false, {u"SP"_s, u"inny"_s});
    typ.onEllipsis = [this](db::Dataset&, db::Field&) { DBGridEEditButtonClick(); };
    QList<db::GridColumn> opisy{db::gridColumn(u"POMIARID"_s, u"Lp."_s, 4, true),
                                db::gridColumn(u"PIONNUM"_s, u"Pion num."_s, 6), typ};
    if (*o.Czesc) opisy << db::gridColumn(te(o.Czesc), u"Narażenie"_s, 9, false, {u"ciało"_s, u"kończyny"_s});
    opisy << db::gridColumn(u"SYMBZR"_s, u"Symbol źródła"_s, 10) << db::gridColumn(u"CZYNNOSC"_s, u"Czynność"_s, 25)
          << db::gridColumn(u"CZASEKSPGODZ"_s, u"Czas eksp. [godz]"_s, 9) << db::gridColumn(u"RYSNUM"_s, u"Rys."_s, 5);
    // The vertical's number is repeated here so a row of values can be matched with its
    // description in the other grid.
    QList<db::GridColumn> wartosci{db::gridColumn(u"PIONNUM"_s, u"Pion num."_s, 6, true)};
    for (const QString& k : kolumnyWartosci(o))
        wartosci << db::gridColumn(k, tytulKolumny(k), 9);

    DBGridE = new QTableView(gora);
    DBGridE->setObjectName(u"DBGridE"_s);
    gl->addWidget(DBGridE, 1);
    // Both models read the one PTbl. They are members of this class, so they are destroyed before
    // the inherited dataset that they point to.
    m_modelE = std::make_unique<db::DatasetModel>(&PTbl);
    if (o.DwieSiatki) {
        m_modelE->setColumns(opisy);
        DBGridH = new QTableView(gora);
        DBGridH->setObjectName(u"DBGridH"_s);
        gl->addWidget(DBGridH, 1);
        m_modelH = std::make_unique<db::DatasetModel>(&PTbl);
        m_modelH->setColumns(wartosci);
        db::attachDatasetView(DBGridH, m_modelH.get());
    } else {
        // In a single grid the values follow the descriptions, and mid(1) drops the second PIONNUM
        // column.
        m_modelE->setColumns(opisy + wartosci.mid(1));
    }
    db::attachDatasetView(DBGridE, m_modelE.get());
    DodajNaStronie(gora, 1);

    auto* wyniki = new QGroupBox(u"Wyniki"_s);
    wyniki->setObjectName(u"pWyniki"_s);
    auto* g = new QGridLayout(wyniki);
    int n = 0;
    for (const WynikEdytora& w : o.Wyniki) {
        auto* e = new QLineEdit(wyniki);
        e->setObjectName(u"dbe"_s + te(w.Kolumna));
        e->setReadOnly(!w.Edytowalny);
        // Three label and edit pairs per line: the fifth box, n = 4, has its label in row 1,
        // column 2 and its edit in column 3.
        g->addWidget(new QLabel(te(w.Etykieta), wyniki), n / 3, (n % 3) * 2);
        g->addWidget(PowiazEdycje(e, Tbl, te(w.Kolumna)), n / 3, (n % 3) * 2 + 1);
        ++n;
    }
    if (m_pasmo == PasmoEM::GHz300) {
        DBRadioGroup1 = new core::RadioGroup(u"DBRadioGroup1"_s, u"Typ pola"_s,
                                             {u"stacjonarne"_s, u"niestacjonarne"_s}, wyniki);
        // Placed below the result boxes and across all six columns; with the two results of this
        // band n is 2, so it lands in row 1.
        g->addWidget(DBRadioGroup1, n / 3 + 1, 0, 1, 6);
        connect(DBRadioGroup1, &core::RadioGroup::clicked, this, db::guard([this](int i) {
                    // A click without a writable card changes nothing in the data.
                    if (TylkoDoOdczytu() || !Tbl.isOpen() || Tbl.isEmpty()) return;
                    if (!Tbl.isEditing()) Tbl.edit();
                    Tbl.fieldByName(u"TYPPOLA"_s).setAsInteger(i);
                }, this));
    }
    DodajNaStronie(wyniki);
    DescrData->show();
}

void TEdPasmaEMForm::stronaSzczegoly() {
    const OpisEdytoraEM& o = opisEdytora(m_pasmo);
    auto* s = new QWidget(PageControl1);
    s->setObjectName(u"TabSheet2"_s);
    auto* l = new QVBoxLayout(s);
    auto* pola = new QGridLayout;
    QList<std::pair<QString, QString>> wiersze{{u"PIONNUM"_s, u"Numer pionu :"_s}, {u"PIONTYP"_s, u"Typ pionu :"_s}};
    if (*o.Czesc) wiersze << std::pair{te(o.Czesc), u"Narażenie :"_s};
    wiersze << std::pair{u"SYMBZR"_s, u"Symbol źródła :"_s} << std::pair{u"CZYNNOSC"_s, u"Czynność :"_s}
            << std::pair{u"OPIS"_s, u"Opis szczegółowy :"_s} << std::pair{u"CZASEKSPGODZ"_s, u"Czas ekspozycji [godz] :"_s}
            << std::pair{u"RYSNUM"_s, u"Numer rysunku :"_s};
    for (const QString& k : kolumnyWartosci(o))
        wiersze << std::pair{k, tytulKolumny(k) + u" :"_s};
    int r = 0;
    for (const auto& [kolumna, opisPola] : wiersze) {
        auto* e = new QLineEdit(s);
        e->setObjectName(u"dbe"_s + kolumna);
        pola->addWidget(new QLabel(opisPola, s), r, 0);
        pola->addWidget(PowiazEdycje(e, PTbl, kolumna), r, 1);
        ++r;
    }
    pola->setColumnStretch(1, 1);
    l->addLayout(pola);
    l->addWidget(new QLabel(u"Informacje z danymi obliczeń"_s, s));
    // Has to come before the next line, which places MeasInfo in the layout; ObliczKarte later
    // writes its report there.
    UtworzMeasInfo(s);
    l->addWidget(MeasInfo, 1);
    PageControl1->addTab(s, u"Szczegóły"_s);
}

void TEdPasmaEMForm::FormShow() {
    TBaseForm::FormShow();
    // Status 0 or 1 clears the band's computed columns and leaves the card in edit mode; with
    // another status the stored results stay. ObliczKarte sets 3, so results it computed are not
    // cleared by a later show.
    if ((Status == 0 || Status == 1) && Tbl.isOpen() && !Tbl.isEmpty() && !TylkoDoOdczytu()) {
        // No detail data computed yet: the editor's results start from nothing.
        Tbl.edit();
        for (const QString& k : WynikiKartyZerowaneEM(m_pasmo))
            Tbl.fieldByName(k).setValue(0);
    }
    // The radio group is not bound to the dataset, so its position is set by hand; it exists only
    // for the 0.3-300 GHz band.
    if (DBRadioGroup1 && Tbl.isOpen() && !Tbl.isEmpty())
        DBRadioGroup1->SetItemIndex(Tbl.fieldByName(u"TYPPOLA"_s).asInteger());
    OdswiezEdycje();
}

void TEdPasmaEMForm::PTblBeforePost() {
    const OpisEdytoraEM& o = opisEdytora(m_pasmo);
    const PoprawkaWierszaEM p = PoprawWierszKartyEM(m_pasmo, biezacyWiersz(PTbl, o));
    // Skips columns the band lacks and values that already agree, so only real corrections touch
    // the row.
    auto ustaw = [this](const QString& k, double v) {
        if (PTbl.findField(k) && PTbl.fieldByName(k).asFloat() != v) PTbl.fieldByName(k).setAsFloat(v);
    };
    ustaw(u"CZASEKSPGODZ"_s, p.Wiersz.Czas);
    ustaw(u"WARTEZM07"_s, p.Wiersz.E07);
    ustaw(u"WARTEZM14"_s, p.Wiersz.E14);
    ustaw(u"WARTEMAKS"_s, p.Wiersz.EMaks);
    ustaw(u"WYSEMAKS"_s, p.Wiersz.WysE);
    ustaw(u"WARTHZM07"_s, p.Wiersz.H07);
    ustaw(u"WARTHZM14"_s, p.Wiersz.H14);
    ustaw(u"WARTHMAKS"_s, p.Wiersz.HMaks);
    ustaw(u"WYSHMAKS"_s, p.Wiersz.WysH);
    if (p.OdNowa)
        TekstStatusu = p.Komunikaty;
    else
        TekstStatusu += p.Komunikaty;
}

void TEdPasmaEMForm::TblBeforePost() {
    // The admissible time follows the field type also when it was changed after the calculation.
    const double Tdop = TdopKartyEM300G(Tbl.fieldByName(u"PZM"_s).asFloat(), Tbl.fieldByName(u"TYPPOLA"_s).asInteger(),
                                        Tbl.fieldByName(u"TDOP"_s).asFloat());
    Tbl.fieldByName(u"TDOP"_s).setAsFloat(Tdop);
}

void TEdPasmaEMForm::ObliczKarte() {
    const OpisEdytoraEM& o = opisEdytora(m_pasmo);
    QList<WierszKartyEM> wiersze;
    for (int r = 0; r < PTbl.recordCount(); ++r)
        wiersze << wierszKarty(PTbl, r, o);
    // Without a card the calculation still runs on the rows, with 0 for the field type and the
    // admissible time; the same zeros stand in where a band has no such column.
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    const WynikKartyEM w =
        ObliczKarteEM(m_pasmo, wiersze, karta && Tbl.findField(u"TYPPOLA"_s) ? Tbl.fieldByName(u"TYPPOLA"_s).asInteger() : 0,
                      karta && Tbl.findField(u"TDOP"_s) ? Tbl.fieldByName(u"TDOP"_s).asFloat() : 0);
    // A read-only card keeps its stored results, while the row statuses, the report and the status
    // text below are still refreshed.
    if (karta && !TylkoDoOdczytu()) {
        if (!Tbl.isEditing()) Tbl.edit();
        for (const auto& [kolumna, wartosc] : w.Kolumny)
            Tbl.fieldByName(kolumna).setAsFloat(wartosc);
    }
    StatusyWierszy = w.Statusy;
    BladDanych = w.Blad;
    MeasInfo->setPlainText(w.Raport.join(u'\n'));
    // Appended, so that messages left by PTblBeforePost stay in front.
    TekstStatusu += w.TekstStatusu;
    if (w.CzasEksp) CzasEksp = *w.CzasEksp;
    Status = 3;
    OdswiezEdycje();
}

// Leaves the row in edit mode without posting it; the rights levels are compared by order, so a
// level above pdPelny would pass as well.
void TEdPasmaEMForm::DBGridEEditButtonClick() {
    if (core::Prawa().PELEKTROM < core::pdPelny || !PTbl.isOpen() || PTbl.isEmpty()) return;
    if (!PTbl.isEditing()) PTbl.edit();
    db::Field& f = PTbl.fieldByName(u"PIONTYP"_s);
    f.setAsString(f.asString() == u"SP"_s ? u"inny"_s : u"SP"_s);
}

} // namespace kelm::emf
