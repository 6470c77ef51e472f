/*
 * Builds the moderate-microclimate card editor and the dialog that turns relative humidity into
 * water-vapour pressure. The constructor declares the card table and its activity table, links
 * them by ID, and only then builds the grid and the result edits on top of them. A row's PMV and
 * PPD are computed when the user presses an ellipsis, from the seven inputs stored in that row.
 * ObliczKarte does not repeat that computation: it hands the rows' stored PMV and PPD to the card
 * rule, then publishes the card's values and status.
 */
#include "factors/climate_load/microclimate/cards/moderate_card_editor.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/climate_load/rules/microclimate_pmv.h"
#include "factors/climate_load/static_monotony/cards/card_support.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/ui/prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

using db::FieldType;

// Ties an input column to the rule's own identifier for it and to its display format. The table
// below drives the creation of the columns, their validation and the zeroing of a row.
// DBGridMeasEditButtonClick names the same seven inputs by hand and in the same order, so a change
// here must be carried over there.
struct PoleUmiar {
    const char16_t* Nazwa;
    PolePMV Pole;
    const char16_t* Format;
};
constexpr PoleUmiar kPolaPMV[] = {
    {u"M", PolePMV::M, u"0.0"},   {u"W", PolePMV::W, u"0.0"},   {u"ICL", PolePMV::ICL, u"0.000"},
    {u"TA", PolePMV::TA, u"0.0"}, {u"TR", PolePMV::TR, u"0.0"}, {u"VAR", PolePMV::VAR, u"0.00"},
    {u"PA", PolePMV::PA, u"0.0"},
};

const QString kNiepoprawnaLiczba = u"Niepoprawny format liczby"_s;

} // namespace

// ---------------------------------------------------------------------------------------
// The conversion dialog

TfrmMKlimUmiarPrzelicz::TfrmMKlimUmiarPrzelicz(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmMKlimUmiarPrzelicz"_s);
    setWindowTitle(u"Przeliczanie danych pomiarowych"_s);
    auto* uklad = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(u"Wilgotność względna powietrza [%]"_s, this), 0, 0);
    edRH = new QLineEdit(this);
    edRH->setObjectName(u"edRH"_s);
    g->addWidget(edRH, 0, 1);
    g->addWidget(new QLabel(u"Temperatura powietrza [°C]"_s, this), 1, 0);
    edTa = new QLineEdit(this);
    edTa->setObjectName(u"edTa"_s);
    g->addWidget(edTa, 1, 1);
    uklad->addLayout(g);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    OKBtn = core::przycisk(this, u"OKBtn"_s, u"Ok"_s);
    OKBtn->setDefault(true);
    // QDialog::accept is virtual, so this connection reaches the override below and OK closes the
    // dialog only after both edits have been checked.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    CancelBtn = core::przycisk(this, u"CancelBtn"_s, u"Anuluj"_s);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    przyciski->addWidget(OKBtn);
    przyciski->addWidget(CancelBtn);
    uklad->addLayout(przyciski);
    // editingFinished comes on Enter as well as on loss of focus. Only text typed by the user sets
    // the modified flag, so a temperature filled in with setText is not checked here. The flag is
    // cleared before edRHExit shows its message, so a second signal for the same text, for
    // instance when the message takes the focus, does not report it again.
    for (QLineEdit* e : {edRH, edTa})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            // Leaving towards the cancel button refuses nothing.
            if (e->isModified() && !CancelBtn->hasFocus()) {
                e->setModified(false);
                edRHExit(e);
            }
        });
}

// The focus goes back through a zero timer because this can run while Qt is still moving it to
// another widget; the timer fires once that move is over. With the edit as its context, the timer
// does nothing if the edit is destroyed first.
bool TfrmMKlimUmiarPrzelicz::edRHExit(QLineEdit* Edit) {
    if (core::TryStrToFloat(Edit->text().trimmed())) return true;
    ui::prompter().message(kNiepoprawnaLiczba, this);
    QTimer::singleShot(0, Edit, [Edit] { Edit->setFocus(); });
    return false;
}

// Text that is not a number reads as 0 and cannot be told from a typed 0, so the result means
// something only after exec() has returned Accepted. The same holds for Ta().
double TfrmMKlimUmiarPrzelicz::RH() const {
    return core::TryStrToFloat(edRH->text().trimmed()).value_or(0.0);
}

double TfrmMKlimUmiarPrzelicz::Ta() const {
    return core::TryStrToFloat(edTa->text().trimmed()).value_or(0.0);
}

// Both edits are checked again even if untouched, since editingFinished skips unmodified text. The
// loop stops at the first bad edit, so one message appears at a time and the focus returns to that
// edit.
void TfrmMKlimUmiarPrzelicz::accept() {
    // The dialog stays open until both are numbers.
    for (QLineEdit* e : {edRH, edTa})
        if (!edRHExit(e)) return;
    QDialog::accept();
}

// ---------------------------------------------------------------------------------------
// The editor

TEdMU1Form::TEdMU1Form(QWidget* parent) : TBaseForm(parent) {
    setObjectName(u"EdMU1Form"_s);
    setWindowTitle(u"Mikroklimat umiarkowany"_s);
    Tbl.setTableName(u"PMKLMUMIAR"_s);
    for (const QString& k : {u"WARTZMPMV"_s, u"WARTZMPPD"_s})
        Tbl.addField(k, FieldType::Float).setDisplayFormat(u"0.00"_s);
    Tbl.onNewRecord = [](db::Dataset& T) {
        T.fieldByName(u"WARTZMPMV"_s).setAsFloat(0);
        T.fieldByName(u"WARTZMPPD"_s).setAsFloat(0);
    };

    PTbl.setTableName(u"PMIKRUP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    for (const PoleUmiar& p : kPolaPMV) {
        db::Field& f = PTbl.addField(QString::fromUtf16(p.Nazwa), FieldType::Float);
        f.setDisplayFormat(QString::fromUtf16(p.Format));
        // A cleared field passes, and the test also makes it valid to dereference liczbaPola. The
        // rule gets the number as typed, not its single-precision image, so 1.2 is checked as 1.2.
        // A non-empty message refuses the value by exception.
        f.onValidate = [pole = p.Pole](db::Field& f) {
            if (f.isNull()) return;
            const QString blad = SprawdzPolePMV(pole, *liczbaPola(f));
            if (!blad.isEmpty()) throw db::DatasetError(blad);
        };
    }
    for (const QString& k : {u"WARTZMPMV"_s, u"WARTZMPPD"_s})
        PTbl.addField(k, FieldType::Float).setDisplayFormat(u"0.00"_s);
    // The key needs both columns: POMIARID numbers the activities within one card, and ID, which
    // also links to the master, says which card.
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    NumerujWierszePTbl([this](db::Dataset& P, int) {
        for (const PoleUmiar& p : kPolaPMV)
            P.fieldByName(QString::fromUtf16(p.Nazwa)).setAsFloat(0);
        P.fieldByName(u"WARTZMPMV"_s).setAsFloat(0);
        P.fieldByName(u"WARTZMPPD"_s).setAsFloat(0);
    });

    auto* gora = new QGroupBox(u"Zestawienie szczegółowych danych pomiarowych"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    DBGridMeas = new QTableView(gora);
    DBGridMeas->setObjectName(u"DBGridMeas"_s);
    gl->addWidget(DBGridMeas);
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    // The column name is captured by value because the handler outlives this constructor's locals.
    // It tells DBGridMeasEditButtonClick which computation to run; the PMV and PPD columns lead to
    // the same one.
    auto wielokropek = [this](const QString& pole, const QString& tytul) {
        db::GridColumn c = kolumnaKarty(pole, tytul, 9);
        c.onEllipsis = [this, pole](db::Dataset&, db::Field&) { DBGridMeasEditButtonClick(pole); };
        return c;
    };
    m_model->setColumns(
        {kolumnaKarty(u"POMIARID"_s, u"Lp."_s, 4), kolumnaKarty(u"CZYNNOSC"_s, u"Opis czynności"_s, 25),
         kolumnaKarty(u"M"_s, u"Metabolizm [W/m2]"_s, 9), kolumnaKarty(u"W"_s, u"Praca zewn. [W/m2]"_s, 9),
         kolumnaKarty(u"ICL"_s, u"Oporność odzieży [m2°C/W]"_s, 9),
         kolumnaKarty(u"TA"_s, u"Temp. pow. [°C]"_s, 8), kolumnaKarty(u"TR"_s, u"Temp. prom. [°C]"_s, 8),
         kolumnaKarty(u"VAR"_s, u"Prędk. pow. [m/s]"_s, 8), wielokropek(u"PA"_s, u"Ciśn. pary wodnej [Pa]"_s),
         wielokropek(u"WARTZMPMV"_s, u"PMV"_s), wielokropek(u"WARTZMPPD"_s, u"PPD [%]"_s)});
    db::attachDatasetView(DBGridMeas, m_model.get());
    DodajNaStronie(gora, 1);

    auto* wynik = new QGroupBox;
    wynik->setObjectName(u"pWynik"_s);
    auto* g = new QGridLayout(wynik);
    g->addWidget(new QLabel(u"Wskaźnik PMV wyliczony lub zmierzony"_s, wynik), 0, 0);
    dbeWARTZMPMV = poleWyniku(wynik, u"dbeWARTZMPMV"_s);
    g->addWidget(dbeWARTZMPMV, 0, 1);
    g->addWidget(new QLabel(u"Wskaźnik PPD wyliczony lub zmierzony"_s, wynik), 1, 0);
    dbeWARTZMPPD = poleWyniku(wynik, u"dbeWARTZMPPD"_s);
    g->addWidget(dbeWARTZMPPD, 1, 1);
    g->addWidget(new QLabel(u"[%]"_s, wynik), 1, 2);
    g->setColumnStretch(3, 1);
    PowiazEdycje(dbeWARTZMPMV, Tbl, u"WARTZMPMV"_s);
    PowiazEdycje(dbeWARTZMPPD, Tbl, u"WARTZMPPD"_s);
    DodajNaStronie(wynik);
    DescrData->show();
}

TEdMU1Form::~TEdMU1Form() {
    core::ZapiszRozmiarFormy(this);
}

// The dialog is a child of this form, so Qt deletes it and the raw pointer is never freed here.
// Because it is kept, the humidity typed last is still there at the next conversion; przeliczPA
// refills only the temperature.
TfrmMKlimUmiarPrzelicz& TEdMU1Form::frmMKlimUmiarPrzelicz() {
    if (!m_przelicz) m_przelicz = new TfrmMKlimUmiarPrzelicz(this);
    return *m_przelicz;
}

void TEdMU1Form::FormShow() {
    TBaseForm::FormShow();
    // Other statuses keep their stored results. The table must be open and hold a record before
    // edit() can be called, and the edits are refreshed after the zeroing so that they show it.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        Tbl.fieldByName(u"WARTZMPMV"_s).setAsFloat(0);
        Tbl.fieldByName(u"WARTZMPPD"_s).setAsFloat(0);
    }
    OdswiezEdycje();
}

void TEdMU1Form::DBGridMeasEditButtonClick(const QString& Pole) {
    if (!PelnePrawoMikroklimatu() || !PTbl.isOpen() || PTbl.isEmpty()) return;
    if (Pole == u"PA"_s) {
        przeliczPA();
        return;
    }
    if (Pole != u"WARTZMPMV"_s && Pole != u"WARTZMPPD"_s) return;
    // NULL counts as 0 here, so a row with blank inputs still reaches ObliczPMV, whose message
    // then decides whether it is refused.
    const auto v = [this](const char16_t* n) {
        return float(liczbaPola(PTbl.fieldByName(QString::fromUtf16(n))).value_or(0));
    };
    const WynikPMV w = ObliczPMV({v(u"M"), v(u"W"), v(u"ICL"), v(u"TA"), v(u"TR"), v(u"VAR"), v(u"PA")});
    // A stored negative input: the field's own message, and the row stays as it is.
    if (!w.Komunikat.isEmpty()) throw db::DatasetError(w.Komunikat);
    // Editing starts only after the message test, so a refused row is not left in edit mode. PPD
    // is taken from the same unrounded PMV that is stored beside it, which keeps the pair
    // consistent.
    PTbl.edit();
    PTbl.fieldByName(u"WARTZMPMV"_s).setAsFloat(w.PMV);
    PTbl.fieldByName(u"WARTZMPPD"_s).setAsFloat(ObliczPPD(w.PMV));
}

// Cancelling, or a temperature for which no pressure can be found, leaves the row untouched,
// because edit() comes after both exits. On success the dialog's temperature replaces TA, so that
// the row's pressure and temperature belong together.
void TEdMU1Form::przeliczPA() {
    TfrmMKlimUmiarPrzelicz& d = frmMKlimUmiarPrzelicz();
    const db::Field& ta = PTbl.fieldByName(u"TA"_s);
    d.edTa->setText(ta.isNull() ? QString() : core::FormatujLiczbe(*liczbaPola(ta)));
    if (d.exec() != QDialog::Accepted) return;
    const std::optional<float> pa = CisnienieParyWodnej(d.RH(), d.Ta());
    if (!pa)
        throw db::DatasetError(
            u"Dla podanej temperatury powietrza nie można wyznaczyć ciśnienia pary wodnej."_s);
    PTbl.edit();
    PTbl.fieldByName(u"PA"_s).setAsFloat(*pa);
    PTbl.fieldByName(u"TA"_s).setAsFloat(d.Ta());
}

void TEdMU1Form::ObliczKarte() {
    const int pmv = PTbl.fieldByName(u"WARTZMPMV"_s).index(), ppd = PTbl.fieldByName(u"WARTZMPPD"_s).index();
    QList<WierszPMV> wiersze;
    // Values are read by row number without moving the table's cursor, so the user's current row
    // stays current while the card is recomputed. A NULL result converts to 0, and a card without
    // activities passes an empty list to the rule.
    for (int r = 0; r < PTbl.recordCount(); ++r)
        wiersze << WierszPMV{PTbl.valueAt(r, pmv).toDouble(), PTbl.valueAt(r, ppd).toDouble()};
    const KartaPMV k = ObliczKartePMV(wiersze);
    // The card's fields are written only while the card is being edited. The status, its text and
    // the exposure time below are updated in either case.
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        Tbl.fieldByName(u"WARTZMPMV"_s).setAsFloat(k.WARTZMPMV);
        Tbl.fieldByName(u"WARTZMPPD"_s).setAsFloat(k.WARTZMPPD);
    }
    BladDanych = false;
    CzasEksp = k.CzasEksp;
    TekstStatusu = k.Status;
    Status = k.StatusPomiaru;
    OdswiezEdycje();
}

} // namespace kelm::climate_load
