/*
 * Lets the user enter the measured rows of one visible radiation card and keeps the card's summary
 * in step with them. The constructor first declares both tables with their checks and field
 * handlers, then builds the pages bound to them. Showing the window reads the method variant,
 * which the field checks, the row multiples, the conversion and the card calculation share. A
 * calculation copies the rows into plain records, hands them to the rule functions and puts the
 * result into the card row, the labels and the report. A small dialog supplies a value as rate
 * times time.
 */
#include "factors/radiation/visible/cards/visible_card_editor.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/window_positions.h"
#include "factors/radiation/rules/visible_card.h"
#include "factors/radiation/rules/visible_radiation.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

// Serves both as the pick list of the grid's ZAGR column and as the list its validation accepts,
// so the two cannot drift apart. The texts are stored in the rows and compared as text.
const QStringList kZagrozenia{QString::fromUtf16(kZagrFotochem), QString::fromUtf16(kZagrTerm)};

// Copies the dataset's current row, so the caller has to place the dataset on the wanted row
// first. The multiple of a single row and the calculation of the whole card both read their input
// through here.
WierszKartyWidz wierszWidz(const db::Dataset& P) {
    const auto f = [&P](const char16_t* n) { return P.fieldByName(QString::fromUtf16(n)).asFloat(); };
    WierszKartyWidz w;
    w.PomiarId = P.fieldByName(u"POMIARID"_s).asInteger();
    w.Zagr = P.fieldByName(u"ZAGR"_s).asString();
    w.OdlZr = f(u"ODLZR");
    w.WysZr = f(u"WYSZR");
    w.T = f(u"T");
    w.WymiarZr = f(u"WYMIARZR");
    w.WartSr = f(u"WARTSR");
    w.Param = P.fieldByName(u"PARAM"_s).asString();
    return w;
}

// Goes through the rows with withRow, which makes row r the current one while wierszWidz reads it.
// A closed table gives an empty list, so callers need no check of their own.
QList<WierszKartyWidz> wierszeWidz(const db::Dataset& P) {
    QList<WierszKartyWidz> w;
    if (P.isOpen())
        for (int r = 0; r < P.recordCount(); ++r)
            P.withRow(r, [&] { w << wierszWidz(P); });
    return w;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TfrmWidzPrzel

TfrmWidzPrzel::TfrmWidzPrzel(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmWidzPrzel"_s);
    setWindowTitle(u"Przeliczanie danych pomiarowych"_s);
    ui::setHelpContext(this, KontekstPomocy);
    auto* l = new QGridLayout(this);
    lEtykieta = new QLabel(this);
    lEtykieta->setObjectName(u"lEtykieta"_s);
    eWartosc = new QLineEdit(this);
    eWartosc->setObjectName(u"eWartosc"_s);
    lJednostka = new QLabel(this);
    lJednostka->setObjectName(u"lJednostka"_s);
    eCzas = new QLineEdit(this);
    eCzas->setObjectName(u"eCzas"_s);
    l->addWidget(lEtykieta, 0, 0);
    l->addWidget(eWartosc, 0, 1);
    l->addWidget(lJednostka, 0, 2);
    l->addWidget(new QLabel(u"Czas ekspozycji"_s, this), 1, 0);
    l->addWidget(eCzas, 1, 1);
    l->addWidget(new QLabel(u"[s]"_s, this), 1, 2);
    bOK = new QPushButton(u"Ok"_s, this);
    bOK->setObjectName(u"bOK"_s);
    bOK->setDefault(true);
    bAnuluj = new QPushButton(u"Anuluj"_s, this);
    bAnuluj->setObjectName(u"bAnuluj"_s);
    auto* p = new QHBoxLayout;
    p->addStretch(1);
    p->addWidget(bOK);
    p->addWidget(bAnuluj);
    l->addLayout(p, 2, 0, 1, 3);
    for (QLineEdit* e : {eWartosc, eCzas})
        e->installEventFilter(this);
    // Both edits are checked again because Enter presses the default button without the focus
    // leaving the edit, so the event filter may not have run. The && stops at the first bad edit,
    // which gives one message at a time.
    connect(bOK, &QPushButton::clicked, this, [this] {
        if (eWartoscExit(eWartosc) && eWartoscExit(eCzas)) accept();
    });
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// Tests just that the text is a number; zero and negative numbers pass. The focus goes back
// through a zero timer because this also runs inside a FocusOut event, where the focus is still on
// its way to another widget.
bool TfrmWidzPrzel::eWartoscExit(QLineEdit* Edit) {
    if (core::TryStrToFloat(Edit->text())) return true;
    ui::prompter().error(ui::programTitle(), u" Niepoprawna liczba !!!"_s, this);
    QTimer::singleShot(0, Edit, [Edit] { Edit->setFocus(); });
    return false;
}

// Checks an edit as it loses the focus, but not while the dialog is hidden or the mouse is over
// Anuluj; otherwise a bad number would raise the message when the user just wants to cancel. The
// event is still passed on, so the edit handles its own loss of focus.
bool TfrmWidzPrzel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == eWartosc || watched == eCzas) && isVisible() &&
        !bAnuluj->underMouse())
        eWartoscExit(static_cast<QLineEdit*>(watched));
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// TEdPromWidzForm

TEdPromWidzForm::TEdPromWidzForm(QWidget* parent) : TBaseForm(parent) {
    setObjectName(u"EdPromWidzForm"_s);
    setWindowTitle(u"Promieniowanie widzialne"_s);
    // The fields must exist before zbuduj binds the grid and the edits to them, and the saved
    // window size is read once the widgets are in place.
    polaTabel();
    zbuduj();
    core::CzytajRozmiarFormy(this);
}

TEdPromWidzForm::~TEdPromWidzForm() {
    // The grid can still be used here: child widgets are deleted later, by the base class
    // destructors, and m_model also outlives this body.
    core::ZapiszRozmiarFormy(this, DBGridChrono);
}

// Declares the fields of both tables and the rules that run while a row is edited. The handlers
// read Wariant when they are called, not when they are set up, so the value FormShow assigns later
// applies to them.
void TEdPromWidzForm::polaTabel() {
    using db::FieldType;
    Tbl.setTableName(u"PPRMWIDZ"_s);
    for (const QString& n : {u"WYMIARZRF"_s, u"T"_s, u"WARTZM"_s, u"WARTZMDOP"_s, u"WYMIARZRT"_s, u"TI"_s,
                             u"WARTZMLS"_s, u"WARTDOPLS"_s})
        Tbl.addField(n, FieldType::Float);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);

    PTbl.setTableName(u"PPRMWIDZP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    PTbl.addField(u"ODLZR"_s, FieldType::Float);
    PTbl.addField(u"WYSZR"_s, FieldType::Float);
    db::Field& zagr = PTbl.addField(u"ZAGR"_s, FieldType::String, 20);
    db::Field& t = PTbl.addField(u"T"_s, FieldType::Float);
    db::Field& alfa = PTbl.addField(u"WYMIARZR"_s, FieldType::Float);
    PTbl.addField(u"PARAM"_s, FieldType::String, 20);
    // Zero is accepted, since a new row starts with it; a value such as -0.1 is refused.
    PTbl.addField(u"WARTSR"_s, FieldType::Float).onValidate = [](db::Field& f) {
        if (f.asFloat() < 0) throw db::DatasetError(u"1 wartość zmierzona nie może być mniejsza od zera"_s);
    };
    // The hazard, time and size: checked, then the row's quantity follows them.
    zagr.onValidate = [](db::Field& f) {
        if (!kZagrozenia.contains(f.asString())) throw db::DatasetError(u"Nieprawidłowy rodzaj narażenia"_s);
    };
    // Limits a single exposure to 10 s for the thermal hazard in variant 1: 10 passes and 10.5
    // throws. Photochemical rows and variant 2 have no upper bound here.
    t.onValidate = [this](db::Field& f) {
        if (Wariant == 1 && PTbl.fieldByName(u"ZAGR"_s).asString() == QString::fromUtf16(kZagrTerm) &&
            f.asFloat() > 10)
            throw db::DatasetError(u"Nieprawidłowy czas jednorazowej ekspozycji"_s);
    };
    // Derives PARAM from the variant, hazard, time and size, with the present text as a further
    // input. The field is written only when the text differs, and as PARAM gets no change handler
    // here, the write does not lead back into this one.
    const auto param = [this](db::Field&) {
        db::Field& p = PTbl.fieldByName(u"PARAM"_s);
        const QString nowy = ParamWierszaWidz(Wariant, PTbl.fieldByName(u"ZAGR"_s).asString(),
                                              PTbl.fieldByName(u"T"_s).asFloat(),
                                              PTbl.fieldByName(u"WYMIARZR"_s).asFloat(), p.asString());
        if (nowy != p.asString()) p.setAsString(nowy);
    };
    zagr.onChange = param;
    t.onChange = param;
    alfa.onChange = param;
    PTbl.addCalculatedField(u"krotn"_s, FieldType::Double);
    // The multiple is worked out from the row's own values and the current variant, so it is not
    // among the columns to be saved.
    PTbl.onCalcFields = [this](db::Dataset& P) {
        P.fieldByName(u"krotn"_s).setAsFloat(KrotnoscWierszaWidz(Wariant, wierszWidz(P)));
    };
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"ID, POMIARID"_s);
    // Ties the measured rows to the card row by ID, so PTbl holds the points of the current card;
    // POMIARID then tells them apart within it.
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // Starting values of a new row. ZAGR must be one of kZagrozenia to pass its own validation,
    // and PARAM is not set here because it follows from the change handlers of ZAGR, T and
    // WYMIARZR.
    NumerujWierszePTbl([](db::Dataset& P, int) {
        P.fieldByName(u"CZYNNOSC"_s).setAsString(QString());
        P.fieldByName(u"ZAGR"_s).setAsString(QString::fromUtf16(kZagrFotochem));
        for (const QString& n : {u"ODLZR"_s, u"WYSZR"_s, u"T"_s, u"WYMIARZR"_s, u"WARTSR"_s})
            P.fieldByName(n).setAsFloat(0);
    });
}

void TEdPromWidzForm::zbuduj() {
    const auto k = [](const QString& Pole, const QString& Tytul, int Szerokosc, bool Odczyt = false,
                      QStringList Lista = {}) { return db::gridColumn(Pole, Tytul, Szerokosc, Odczyt, std::move(Lista)); };
    // ---- page "Pomiary": the rows, the summary of both hazards
    auto* gora = new QWidget;
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    gl->setContentsMargins(0, 0, 0, 0);
    DBGridChrono = new QTableView(gora);
    DBGridChrono->setObjectName(u"DBGridChrono"_s);
    auto model = std::make_unique<db::DatasetModel>(&PTbl);
    // Nr and the measured quantity are read-only: the first comes from the row numbering, the
    // second from the param handler.
    model->setColumns(
        {k(u"POMIARID"_s, u"Nr"_s, 4, true), k(u"CZYNNOSC"_s, u"Opis czynności"_s, 20),
         k(u"ODLZR"_s, u"Odl. miejsca pomiaru od źródła prom. [m]"_s, 10),
         k(u"WYSZR"_s, u"Wysokość miejsca pomiaru [m]"_s, 10),
         k(u"ZAGR"_s, u"Rodzaj zagrożenia"_s, 12, false, kZagrozenia), k(u"T"_s, u"Czas eksp. [s]"_s, 8),
         k(u"WYMIARZR"_s, u"Wymiar kątowy źródła  [mrad]"_s, 8),
         k(u"PARAM"_s, u"Mierzony parametr i jego jednostka"_s, 16, true),
         k(u"WARTSR"_s, u"Wartość średnia zmierzona"_s, 10)});
    db::attachDatasetView(DBGridChrono, model.get());
    // The view was given the raw pointer just before; moving the unique_ptr changes the owner but
    // not the address, so the view's model stays valid as long as the form holds it.
    m_model = std::move(model);
    ImgWart = new QLabel(u"⇲"_s, gora);
    ImgWart->setObjectName(u"ImgWart"_s);
    ImgWart->setToolTip(u"Przeliczenie wartości zintegrowanej"_s);
    // Stays hidden until FormShow knows the variant.
    ImgWart->hide();
    gl->addWidget(ImgWart, 0, Qt::AlignRight);
    gl->addWidget(DBGridChrono, 1);
    DodajNaStronie(gora, 1);

    auto* zb = new QGroupBox(u"Zbiorcze zestawienie wyników pomiarów"_s);
    zb->setObjectName(u"pZbiorcze"_s);
    auto* zl = new QHBoxLayout(zb);
    // Builds the summary box of one hazard. The label pointers are taken by reference, so the call
    // fills the form's own members, which pokazReprezentantow and FormShow use later.
    const auto blok = [&](const QString& Tytul, QLabel*& Parametr, const QString& NazwaParametru,
                          const QString& Kolumna, QLabel*& Nr, const QString& NazwaNr) {
        auto* g = new QGroupBox(Tytul, zb);
        auto* l = new QGridLayout(g);
        Parametr = new QLabel(g);
        Parametr->setObjectName(NazwaParametru);
        Parametr->setWordWrap(true);
        l->addWidget(Parametr, 0, 0, 1, 2);
        l->addWidget(new QLabel(u"Oceniana wielkość :"_s, g), 1, 0);
        auto* e = new QLineEdit(g);
        e->setObjectName(u"dbe"_s + Kolumna);
        // The assessed value is a result of ObliczKarte, so the user may read it but not type over
        // it.
        e->setReadOnly(true);
        PowiazEdycje(e, Tbl, Kolumna);
        l->addWidget(e, 1, 1);
        l->addWidget(new QLabel(u"Nr pomiaru:"_s, g), 2, 0);
        Nr = new QLabel(g);
        Nr->setObjectName(NazwaNr);
        l->addWidget(Nr, 2, 1);
        zl->addWidget(g);
    };
    blok(u"Zagrożenie fotochemiczne siatkówki oka"_s, lparametr, u"lparametr"_s, u"WARTZM"_s, lNrF, u"lNrF"_s);
    blok(u"Zagrożenie termiczne siatkówki oka"_s, lParametrTerm, u"lParametrTerm"_s, u"WARTZMLS"_s, lNrT,
         u"lNrT"_s);
    DodajNaStronie(zb);
    DescrData->show();

    // ---- page "Szczegóły": the current row and the report
    auto* szczegoly = new QWidget(PageControl1);
    szczegoly->setObjectName(u"TabSheet2"_s);
    auto* s = new QHBoxLayout(szczegoly);
    auto* pola = new QGridLayout;
    int r = 0;
    for (const auto& [opis, kolumna] :
         {std::pair{u"Czynność :"_s, u"CZYNNOSC"_s}, std::pair{u"Opis szczegółowy :"_s, u"OPIS"_s},
          std::pair{u"Odległość od źródła [m] :"_s, u"ODLZR"_s}, std::pair{u"Wysokość [m] :"_s, u"WYSZR"_s},
          std::pair{u"Rodzaj zagrożenia :"_s, u"ZAGR"_s}, std::pair{u"Czas ekspozycji [s] :"_s, u"T"_s},
          std::pair{u"Wymiar kątowy źródła [mrad] :"_s, u"WYMIARZR"_s},
          std::pair{u"Wartość średnia zmierzona :"_s, u"WARTSR"_s}}) {
        pola->addWidget(new QLabel(opis, szczegoly), r, 0);
        auto* e = new QLineEdit(szczegoly);
        e->setObjectName(u"dbe"_s + kolumna);
        PowiazEdycje(e, PTbl, kolumna);
        pola->addWidget(e, r++, 1);
    }
    // After the loop r is the first free row: eight fields take rows 0 to 7, and the empty row 8
    // takes up the spare height, keeping the edits together at the top.
    pola->setRowStretch(r, 1);
    s->addLayout(pola);
    UtworzMeasInfo(szczegoly);
    s->addWidget(MeasInfo, 1);
    PageControl1->addTab(szczegoly, u"Szczegóły"_s);
}

// A number of 0 or an empty text means there is nothing to show for that label, and it is left as
// it is. With NrF 3 and NrT 0, lNrF becomes 3 and lNrT is not touched.
void TEdPromWidzForm::pokazReprezentantow(int NrF, int NrT, const QString& ParametrF) {
    if (NrF != 0) lNrF->setText(QString::number(NrF));
    if (NrT != 0) lNrT->setText(QString::number(NrT));
    if (!ParametrF.isEmpty()) lparametr->setText(ParametrF);
}

// Calculates the card from all its rows. The result reaches the card row only when there is one
// and the window is not read-only; the labels, the error flag, the report and the status are set
// in either case.
void TEdPromWidzForm::ObliczKarte() {
    const WynikKartyWidz w = ObliczKarteWidz(Wariant, wierszeWidz(PTbl));
    if (Tbl.isOpen() && !Tbl.isEmpty() && !TylkoDoOdczytu()) {
        if (!Tbl.isEditing()) Tbl.edit();
        const KartaWidz& k = w.Karta;
        // Pairs each result with its column. These are the same eight Float columns polaTabel adds
        // to Tbl, so a renamed or new one has to be changed in both places.
        const std::pair<const char16_t*, double> kolumny[] = {
            {u"WYMIARZRF", k.WymiarZrF}, {u"T", k.T},   {u"WARTZM", k.WartZm},     {u"WARTZMDOP", k.WartZmDop},
            {u"WYMIARZRT", k.WymiarZrT}, {u"TI", k.Ti}, {u"WARTZMLS", k.WartZmLs}, {u"WARTDOPLS", k.WartDopLs}};
        for (const auto& [n, v] : kolumny)
            Tbl.fieldByName(QString::fromUtf16(n)).setAsFloat(v);
        CzasEksp = w.CzasEksp;
    }
    pokazReprezentantow(w.Reprezentanci.NrF, w.Reprezentanci.NrT, w.Reprezentanci.ParametrF);
    BladDanych = w.Blad;
    MeasInfo->setPlainText(w.Raport.join(u'\n'));
    TekstStatusu = w.Opis;
    Status = 3;
    OdswiezEdycje();
}

void TEdPromWidzForm::FormShow() {
    TBaseForm::FormShow();
    // Read before anything else that depends on the variant; without a card row the form falls
    // back to variant 2.
    Wariant = Tbl.isOpen() && !Tbl.isEmpty() ? Tbl.fieldByName(u"WERSJA"_s).asInteger() : 2;
    // For a card already calculated, just the representatives are picked again for the labels, and
    // its stored values stay untouched.
    if (Status != 0 && Status != 1) {
        const ReprezentanciWidz r = WybierzReprezentantowWidz(Wariant, wierszeWidz(PTbl));
        pokazReprezentantow(r.NrF, r.NrT, r.ParametrF);
    } else if (!TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        for (const QString& n : {u"WARTZM"_s, u"WARTZMLS"_s, u"T"_s, u"TI"_s})
            Tbl.fieldByName(n).setAsFloat(0);
    }
    // The thermal label must name the unit of the variant's values: 1 Wcm^-2sr^-1 equals 10000
    // Wm^-2sr^-1, so 0.5 in variant 1 is the same radiance as 5000 in variant 2.
    const bool v1 = Wariant == 1;
    lParametrTerm->setText(v1 ? u"Skuteczna luminancja energetyczna Ls [Wcm^-2sr^-1] "_s
                              : u"Skuteczna luminancja energetyczna Lr [Wm^-2sr^-1] "_s);
    ImgWart->setVisible(v1);
    if (v1) m_model->column(u"WARTSR"_s).onEllipsis = [this](db::Dataset&, db::Field&) { DBGridChronoEditButtonClick(); };
    else m_model->column(u"WARTSR"_s).onEllipsis = nullptr;
    OdswiezEdycje();
}

bool TEdPromWidzForm::DBGridChronoEditButtonClick() {
    if (!PTbl.isOpen() || PTbl.isEmpty() || Wariant != 1) return false;
    const PrzeliczenieWidz p = PrzeliczenieDlaParamu(PTbl.fieldByName(u"PARAM"_s).asString());
    // An empty label means this row's quantity has no conversion from a rate and a time.
    if (p.Etykieta.isEmpty()) return false;
    // Made on first use and kept for later calls, with the form as its Qt parent. That is why both
    // edits are filled anew before each run.
    if (!frmWidzPrzel) frmWidzPrzel = new TfrmWidzPrzel(this);
    TfrmWidzPrzel& d = *frmWidzPrzel;
    d.lEtykieta->setText(p.Etykieta);
    d.lJednostka->setText(p.Jednostka);
    d.eCzas->setText(core::FormatujLiczbe(PTbl.fieldByName(u"T"_s).asFloat()));
    d.eWartosc->setText(u"0"_s);
    // In a read-only window the dialog can still be opened, but its result is dropped.
    if (d.exec() != QDialog::Accepted || TylkoDoOdczytu()) return false;
    const double wartosc = core::TryStrToFloat(d.eWartosc->text()).value_or(0);
    const double czas = core::TryStrToFloat(d.eCzas->text()).value_or(0);
    PTbl.edit();
    // A rate of 2 over 5 s is stored as 10. The time typed in the dialog serves this product
    // alone; the row's T keeps its value.
    PTbl.fieldByName(u"WARTSR"_s).setAsFloat(wartosc * czas);
    PTbl.post();
    return true;
}

} // namespace kelm::radiation
