/*
 * Builds and runs the editor of one measurement card held in three linked tables: the card row,
 * its frequency components and the measuring points of each component. Input comes through two
 * grids or a detail page, passes the field checks, and the dataset signals then refresh the
 * permitted choices and the result panel of the current component. The evaluation is done by rule
 * functions; the form gathers rows for them and writes back what they return. Component results
 * must be stored before the card is evaluated, because the card calculation reads them from the
 * rows. The flag Przeliczac is shared by checks and refreshes and is lowered while code itself
 * writes fields, so that such writes do not set off further resets.
 */
#include "factors/emf/em0300/cards/em0300_card_editor.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/report_data.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/emf/rules/em0300_card.h"
#include "factors/emf/rules/em0300_texts.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::emf {

namespace {

const QString kZlyParametr = u"Nieprawidłowa wartość parametru !!!"_s;
const QString kZlyParametrEsc =
    u"Nieprawidłowa wartość parametru !!!\r\nPo powrocie do pola z wartością parametru wciśnij klawisz Esc "
    u"\r\ni wybierz wartość z listy"_s;
const QString kZlyWyborEsc =
    u"Nieprawidłowa wartość parametru !!!\r\nWciśnij klawisz Esc i wybierz wartość z listy"_s;
// The two trailing spaces separate this text from the error sentence that ObliczKarte may append
// to it in the status line.
const QString kPoObliczeniu = u"Wykonano obliczenia na szczegółowych danych pomiarowych.  "_s;
// Stands on screen for an empty TYPPOLA; the field's text handlers translate it in both
// directions, so it is not stored through them.
const QString kNieDotyczyPola = u"nie dotyczy"_s;
// Serves both as the pick list of the unit column and as the list its check accepts, so the two
// cannot drift apart.
const QStringList kJednostkiCzest{u"Hz"_s, u"kHz"_s, u"MHz"_s, u"GHz"_s};
// zmianaPionu compares the stored text with "inny" literally, so renaming that entry here means
// changing the comparison too.
const QStringList kPiony{u"SP"_s, u"inny"_s};

// Does not return: the exception ends the check that called it, so the statements after a call can
// rely on the refused condition being false.
void odmow(const QString& Tekst) {
    throw db::DatasetError(Tekst);
}

QLabel* etykieta(QWidget* Rodzic, const QString& Nazwa, const QString& Tekst = {}) {
    auto* l = new QLabel(Tekst, Rodzic);
    if (!Nazwa.isEmpty()) l->setObjectName(Nazwa);
    return l;
}

// A value shown "-" for -1, otherwise with the significant digits; "-" typed stores -1.
void wartoscZKreska(db::Field& F, int Cyfry) {
    // Null and -1 are kept apart: a null field shows as empty text, while -1 shows as "-". The
    // exact comparison works because -1 has an exact floating-point form.
    F.onGetText = [Cyfry](const db::Field& f, bool) {
        if (f.isNull()) return QString();
        const double v = f.asFloat();
        return v == -1 ? u"-"_s : core::FormatujLiczbeCyfrZnacz(v, Cyfry);
    };
    // Text is trimmed before it is judged, so " - " also stores -1. Typing -1 as a number gives
    // the same stored value and is then displayed as "-".
    F.onSetText = [](db::Field& f, const QString& Tekst) {
        const QString t = Tekst.trimmed();
        if (t == u"-"_s) {
            f.setValue(-1.0);
            return;
        }
        const auto v = core::TryStrToFloat(t);
        // odmow throws, so the value is dereferenced below only when the text could be parsed. The
        // message quotes the text as typed, with its spaces.
        if (!v) odmow(u"'"_s + Tekst + u"' nie jest poprawną wartością zmiennoprzecinkową."_s);
        f.setValue(*v);
    };
}

// Zone texts: red dangerous, orange hazard/intermediate, green safe.
void pokazStrefe(QLabel* l, const QString& Tekst) {
    // The zone is recognised by its text, not by a number, so the texts passed in must be the ones
    // TekstStrefyEM produces. Any other text, an empty one included, takes the last colour.
    l->setText(Tekst);
    // A TColor holds blue in the high byte and red in the low one: 7, 188 and 248 give 0x07BCF8,
    // which is red 248, green 188, blue 7.
    const ui::TColor kolor = Tekst == TekstStrefyEM(2)   ? ui::TColor(ui::clRed)
                             : Tekst == TekstStrefyEM(1) ? ui::TColor(7 << 16 | 188 << 8 | 248)
                                                         : ui::TColor(ui::clGreen);
    core::ustawKolorTekstu(l, kolor);
}

void ustawPozycje(QComboBox* Cb, const QStringList& Pozycje, const QString& Wartosc) {
    // Refilling a combo changes its current index several times; blocking its signals keeps these
    // steps from looking like a change made by the user.
    const QSignalBlocker b(Cb);
    Cb->clear();
    Cb->addItems(Pozycje);
    // A stored value that is no longer among the permitted choices is appended, so the combo still
    // shows what the row holds. With choices "SP" and "inny" and the value "X" the list becomes
    // "SP", "inny", "X".
    if (!Wartosc.isEmpty() && !Pozycje.contains(Wartosc)) Cb->addItem(Wartosc);
    // An empty value that is not in the list gives index -1, which leaves the combo without a
    // selection.
    Cb->setCurrentIndex(Cb->findText(Wartosc));
}

} // namespace

// ---------------------------------------------------------------------------------------
// TfrmEMPrzel

TfrmEMPrzel::TfrmEMPrzel(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmEMPrzel"_s);
    setWindowTitle(u"Przeliczanie danych pomiarowych"_s);
    ui::setHelpContext(this, KontekstPomocy);
    auto* l = new QGridLayout(this);
    eilOp = new QLineEdit(this);
    eilOp->setObjectName(u"eilOp"_s);
    eCzas = new QLineEdit(this);
    eCzas->setObjectName(u"eCzas"_s);
    cbCzas = new QComboBox(this);
    cbCzas->setObjectName(u"cbCzas"_s);
    // The position in this list is what PrzeliczCzas stores in JEDNCZASU and hands to
    // CzasEkspozycjiEM: 0 for seconds, 1 for minutes, 2 for hours. Reordering the entries would
    // change the meaning of rows already stored.
    cbCzas->addItems({u"[s]"_s, u"[min]"_s, u"[godz]"_s});
    cbCzas->setCurrentIndex(0);
    eLiczPrac = new QLineEdit(this);
    eLiczPrac->setObjectName(u"eLiczPrac"_s);
    // Lets the dialog's eventFilter see the focus leaving this field and check the number at that
    // moment.
    eLiczPrac->installEventFilter(this);
    auto* opis =
        etykieta(this, u"lLiczPrac"_s,
                 u"Liczba pracowników obsługujących kolejno urządzenie w czasie jednej zmiany roboczej"_s);
    opis->setWordWrap(true);
    l->addWidget(etykieta(this, u"lilOp"_s, u"Ilość operacji :"_s), 0, 0);
    l->addWidget(eilOp, 0, 1);
    l->addWidget(etykieta(this, u"lCzas"_s, u"Czas trwania pojedyńczej operacji :"_s), 1, 0);
    l->addWidget(eCzas, 1, 1);
    l->addWidget(etykieta(this, u"lJedn"_s, u"Jednostki czasu :"_s), 2, 0);
    l->addWidget(cbCzas, 2, 1);
    l->addWidget(opis, 3, 0);
    l->addWidget(eLiczPrac, 3, 1);
    bOK = new QPushButton(u"Ok"_s, this);
    bOK->setObjectName(u"bOK"_s);
    bOK->setDefault(true);
    bAnuluj = new QPushButton(u"Anuluj"_s, this);
    bAnuluj->setObjectName(u"bAnuluj"_s);
    auto* p = new QHBoxLayout;
    p->addStretch(1);
    p->addWidget(bOK);
    p->addWidget(bAnuluj);
    l->addLayout(p, 4, 0, 1, 2);
    // The check is repeated here because Enter presses the default button without moving the
    // focus, so the check made on leaving the field would not have run.
    connect(bOK, &QPushButton::clicked, this, [this] {
        if (eLiczPracExit()) accept();
    });
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns true when the number of workers can be used. An empty field passes and is later stored
// as 0; "0" and "3" pass, "-1" and "abc" bring a message and false.
bool TfrmEMPrzel::eLiczPracExit() {
    const QString t = eLiczPrac->text().trimmed();
    if (t.isEmpty()) return true;
    const auto n = core::TryStrToInt(t);
    QString blad;
    if (!n)
        blad = u"Błędny format danych"_s;
    else if (*n < 0)
        blad = u"Ilość pracowników nie może być mniejsza od zera."_s;
    if (blad.isEmpty()) return true;
    ui::prompter().message(blad, this);
    // The focus is set from the event loop, after the focus change now in progress has finished;
    // set directly, it could be overridden by that change. The field is also the timer's context,
    // so nothing runs once it is destroyed.
    QTimer::singleShot(0, eLiczPrac, [e = eLiczPrac] { e->setFocus(); });
    return false;
}

bool TEdEM0_300Form::eventFilter(QObject* watched, QEvent* event) {
    // The points grid entered: the current component judged again.
    if (watched == dbgrPomCzyn && event->type() == QEvent::FocusIn && Przeliczac)
        db::guarded([this] { ObliczSkladowa(); }, this);
    // The event is passed on in every case, so the grid still takes the focus in the usual way.
    return TBaseForm::eventFilter(watched, event);
}

bool TfrmEMPrzel::eventFilter(QObject* watched, QEvent* event) {
    // The result is ignored and the event is not swallowed: the focus moves on first, and the
    // timer in eLiczPracExit brings it back after a wrong entry.
    if (watched == eLiczPrac && core::OpuszczaPole(event)) eLiczPracExit();
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// The editor

TEdEM0_300Form::TEdEM0_300Form(QWidget* parent) : TBaseForm(parent) {
    setObjectName(u"EdEM0_300Form"_s);
    setWindowTitle(
        u"Pola i promieniowanie elektromagnetyczne w zakresie częstotliwości od 0 Hz do 300 GHz"_s);
    // The tables come first because both pages bind their columns and edit lines to these fields.
    // The measurement page precedes the detail page, whose combos take their choices from its grid
    // models.
    utworzTabele();
    utworzStronePomiary();
    utworzStroneSzczegoly();
    resize(980, 700);
}

TEdEM0_300Form::~TEdEM0_300Form() {
    // Runs in the destructor body, while the child widgets still exist; QWidget deletes them
    // afterwards.
    core::ZapiszRozmiarFormy(this, pGora);
}

bool TEdEM0_300Form::wpisanoWSiatce(const db::Field& F) const {
    // Tells whether a field belongs to the current cell of one of the grids, by comparing field
    // addresses. The checks use it to judge typed values and let most writes by code through. With
    // the cursor in WARTFZM, a write to WART1JEDN returns false. A write by code to the column
    // under the cursor still returns true, which is why several checks also look at Przeliczac.
    for (QTableView* g : {dbgrPom, dbgrPomCzyn}) {
        auto* m = qobject_cast<db::DatasetModel*>(g->model());
        const QModelIndex i = g->currentIndex();
        if (m && i.isValid() && m->fieldAt(i.column()) == &F) return true;
    }
    return false;
}

void TEdEM0_300Form::utworzTabele() {
    using db::FieldType;
    // The fields declared here for the card row are results written by ObliczKarte. A field added
    // here needs its line there too, or it keeps its old content after a recalculation.
    Tbl.setTableName(u"PEM0300"_s);
    for (const QString& k : {u"TYPCSTREF"_s, u"TYPKSTREF"_s})
        Tbl.addField(k, FieldType::SmallInt);
    Tbl.addField(u"FWCSTREF"_s, FieldType::String, 64);
    Tbl.addField(u"FWKSTREF"_s, FieldType::String, 32);
    Tbl.addField(u"SYMCSTREF"_s, FieldType::String, 96);
    Tbl.addField(u"SYMKSTREF"_s, FieldType::String, 64);
    Tbl.addField(u"TYPCEKSP"_s, FieldType::SmallInt);
    Tbl.addField(u"TYPKEKSP"_s, FieldType::SmallInt);
    Tbl.addField(u"FWCRYZ"_s, FieldType::String, 64);
    Tbl.addField(u"FWKRYZ"_s, FieldType::String, 32);
    Tbl.addField(u"WARTWCRYZ"_s, FieldType::Float);
    Tbl.addField(u"WARTWKRYZ"_s, FieldType::Float);
    Tbl.addField(u"MAXWCPOLRYZ"_s, FieldType::String, 96);
    Tbl.addField(u"MAXWKPOLRYZ"_s, FieldType::String, 64);
    Tbl.addField(u"FEMAXIMP"_s, FieldType::String, 32);
    Tbl.addField(u"CZASPSTREF"_s, FieldType::Float);
    Tbl.addField(u"TYPZRSTREF"_s, FieldType::SmallInt);

    // ---- frequency components
    PTbl.setTableName(u"PEM0300P"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    // Zero is accepted, a negative value is refused wherever the write comes from, since this
    // check does not ask whether the value was typed in the grid.
    PTbl.addField(u"WARTFZM"_s, FieldType::Float).onValidate = [](db::Field& f) {
        if (f.asFloat() < 0) odmow(u"Wartość częstotliwości nie może być mniejsza od zera."_s);
    };
    PTbl.addField(u"PRZEDZFZM"_s, FieldType::String, 16);
    // A unit or quantity changed: its dependants start again.
    auto odNowa = [this](db::Field& f, bool Jednostka) {
        // Writing the dependent fields runs their own checks, and the one of WARTWIELK would start
        // another reset. The flag is lowered for the duration and raised by the destructor of the
        // local object, also when a write throws. It is raised to true, not to its former value,
        // so code that needs it low must not write FZMJEDN in between.
        Przeliczac = false;
        struct Wlacz {
            bool& p;
            ~Wlacz() { p = true; }
        } wlacz{Przeliczac};
        // A new frequency unit also drops the quantity; a new quantity keeps itself and the unit
        // and drops what lies below. So changing kHz to MHz empties WARTWIELK and both value
        // units, while changing the quantity empties the two value units only.
        if (Jednostka) PTbl.fieldByName(u"WARTWIELK"_s).setAsString({});
        PTbl.fieldByName(u"WART1JEDN"_s).setAsString({});
        PTbl.fieldByName(u"WART2JEDN"_s).setAsString({});
        // An empty impulse list means the question does not apply, and the empty text is shown as
        // such; otherwise the field starts at "N". The list is the one DajWielk last fetched.
        PTbl.fieldByName(u"TYPPOLA"_s).setAsString(Wybory.Impuls.isEmpty() ? QString() : u"N"_s);
        PTbl.fieldByName(u"WARTEMAXIMP"_s).setAsFloat(0);
        if (Jednostka) Czysc();
        Q_UNUSED(f);
    };
    PTbl.addField(u"FZMJEDN"_s, FieldType::String, 3).onValidate = [this, odNowa](db::Field& f) {
        // The refusal comes before odNowa, so a wrong unit leaves the quantity, the units and the
        // peak value of the row untouched.
        if (wpisanoWSiatce(f) && !f.asString().isEmpty() && !kJednostkiCzest.contains(f.asString()))
            odmow(kZlyParametrEsc);
        odNowa(f, true);
    };
    PTbl.addField(u"WARTWIELK"_s, FieldType::String, 3).onValidate = [this, odNowa](db::Field& f) {
        if (!Przeliczac) return; // cleared by the unit
        // The accepted quantities depend on the frequency: Wybory holds the list DajWielk fetched
        // for the current component.
        if (wpisanoWSiatce(f) && !f.asString().isEmpty() && !Wybory.Wielkosc.contains(f.asString()))
            odmow(kZlyParametrEsc);
        odNowa(f, false);
    };
    PTbl.addField(u"WART1JEDN"_s, FieldType::String, 7).onValidate = [this](db::Field& f) {
        // The empty text must pass, since it is the state odNowa leaves behind. The accepted units
        // are those DajJedn fetched for the quantity of the current component.
        if (Przeliczac && wpisanoWSiatce(f) && !f.asString().isEmpty() &&
            !Jednostki.Jedn1.contains(f.asString()))
            odmow(kZlyParametr);
    };
    PTbl.addField(u"WART2JEDN"_s, FieldType::String, 7).onValidate = [this](db::Field& f) {
        if (Przeliczac && wpisanoWSiatce(f) && !f.asString().isEmpty() &&
            !Jednostki.Jedn2.contains(f.asString()))
            odmow(kZlyParametr);
    };
    db::Field& typPola = PTbl.addField(u"TYPPOLA"_s, FieldType::String, 1);
    typPola.onGetText = [](const db::Field& f, bool) {
        return f.asString().isEmpty() ? kNieDotyczyPola : f.asString();
    };
    // Converts the displayed phrase back to the empty value. Without this step, confirming an
    // unchanged cell would try to store the phrase in a field one character wide.
    typPola.onSetText = [](db::Field& f, const QString& Tekst) {
        const QString t = Tekst.trimmed();
        f.setAsString(t == kNieDotyczyPola ? QString() : t);
    };
    typPola.onValidate = [this](db::Field& f) {
        if (Przeliczac && wpisanoWSiatce(f) && !f.asString().isEmpty() &&
            !Wybory.Impuls.contains(f.asString()))
            odmow(kZlyWyborEsc);
    };
    PTbl.addField(u"WARTEMAXIMP"_s, FieldType::Float).onValidate = [this](db::Field& f) {
        // Values from outside the grid cell are not judged here; beforePost turns a negative one
        // into 0.
        if (!Przeliczac || !wpisanoWSiatce(f)) return;
        if (f.asFloat() < 0) odmow(u"Wartość wpisana nie może być mniejsza od zera."_s);
        // A peak value above 0 requires an impulse field: 12 with TYPPOLA "T" is accepted, 12 with
        // "N" is refused, and 0 goes with either.
        if (f.asFloat() > 0 && PTbl.fieldByName(u"TYPPOLA"_s).asString() != u"T"_s) odmow(kZlyParametr);
    };
    PTbl.addField(u"RODZCSTREF"_s, FieldType::SmallInt);
    PTbl.addField(u"RODZKSTREF"_s, FieldType::SmallInt);
    // The width of 64 is the one to which ObliczDaneSzcz shortens the symbol lists; the two must
    // be changed together.
    PTbl.addField(u"SYMCZRSTR"_s, FieldType::String, 64);
    PTbl.addField(u"SYMKZRSTR"_s, FieldType::String, 64);
    for (const QString& k : {u"WART1MAX"_s, u"WART2MAX"_s, u"WART2MAXKON"_s, u"POPRWART1"_s, u"POPRWART2"_s,
                             u"WE0"_s, u"WE1"_s, u"WE2"_s, u"WH0"_s, u"WH1"_s, u"WH2"_s, u"KRDOZ1"_s,
                             u"KRDOZ2"_s, u"KRDOZ2KON"_s, u"WARTDOPEMAXIMP"_s})
        PTbl.addField(k, FieldType::Float);
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    // Ties the components to the ID of the card row, so the table holds the components of the
    // current card.
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    PTbl.beforePost = [](db::Dataset& P) {
        // Catches negatives that got past the field checks, such as a peak value entered on the
        // detail page: -2 is posted as 0.
        for (const QString& k : {u"WARTFZM"_s, u"WARTEMAXIMP"_s})
            if (P.fieldByName(k).asFloat() < 0) P.fieldByName(k).setAsFloat(0);
    };
    NumerujWierszePTbl([this](db::Dataset& P, int) {
        // Corrections, limits and measured inputs of a new component start at 0, while the maxima
        // and dose multiples below start at -1, meaning no value. skladowaWiersza uses the same
        // two defaults for null results, so change both places together.
        for (const QString& k : {u"WARTFZM"_s, u"WARTEMAXIMP"_s, u"POPRWART1"_s, u"POPRWART2"_s, u"WE0"_s,
                                 u"WE1"_s, u"WE2"_s, u"WH0"_s, u"WH1"_s, u"WH2"_s, u"WARTDOPEMAXIMP"_s})
            P.fieldByName(k).setAsFloat(0);
        for (const QString& k :
             {u"WART1MAX"_s, u"WART2MAX"_s, u"WART2MAXKON"_s, u"KRDOZ1"_s, u"KRDOZ2"_s, u"KRDOZ2KON"_s})
            P.fieldByName(k).setAsFloat(-1);
        for (const QString& k : {u"RODZCSTREF"_s, u"RODZKSTREF"_s})
            P.fieldByName(k).setAsInteger(0);
        DodanoWiersze = true;
    });
    // No new component after a deletion in this opening (the numbers would repeat).
    auto numer = PTbl.beforeInsert;
    PTbl.beforeInsert = [this, numer](db::Dataset& P) {
        // Set by PTblAfterDelete and not cleared anywhere in this editor's code, so the refusal
        // holds until the form is opened again.
        if (m_usunietoSkladowe) {
            ui::prompter().message(u"UWAGA:\n\rBrak możliwości dodania nowych danych pomiarowych, gdyż "
                                   u"wykonano uprzednio operacje "
                                   u"usuwania danych pomiarowych.\n\rProszę zapisać wprowadzone zmiany "
                                   u"poprzez zamknięcie formularza "
                                   u"danych pomiarowych i następnie otworzyć ponownie je do edycji."_s,
                                   this);
            // Ends the insert before a number is given out. The user has already read the reason,
            // so no second text is attached.
            throw db::DatasetAbort();
        }
        numer(P);
    };

    // ---- measuring points
    PPTbl.setTableName(u"PEM0300PP"_s);
    PPTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PPTbl.addField(u"NRPOM"_s, FieldType::Integer).setRequired(true);
    PPTbl.addField(u"SYMBPNT"_s, FieldType::String, 2);
    PPTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PPTbl.addField(u"SYMBZR"_s, FieldType::String, 10);
    PPTbl.addField(u"PIONTYP"_s, FieldType::String, 5).onValidate = [this](db::Field& f) {
        // Unlike the other lists, this one refuses an empty text when typed in the grid, because
        // the point's type decides which exposures can be chosen.
        if (wpisanoWSiatce(f) && !kPiony.contains(f.asString())) odmow(kZlyWyborEsc);
        // Rewrites CZESCCIALA of the same row, so that the exposure fits the new type.
        zmianaPionu(true);
    };
    // The choices are read from the grid column, where zmianaPionu keeps them in step with the
    // point's type. Before the grid exists the list is empty. For a point of type "inny" it is
    // empty too, so any non-empty text typed there is refused.
    PPTbl.addField(u"CZESCCIALA"_s, FieldType::String, 8).onValidate = [this](db::Field& f) {
        const QStringList wybory =
            ModelPomCzyn ? ModelPomCzyn->column(u"CZESCCIALA"_s).pickList : QStringList();
        if (wpisanoWSiatce(f) && !f.asString().isEmpty() && !wybory.contains(f.asString()))
            odmow(kZlyParametr);
    };
    // Measured values are shown with 1 significant digit as the format argument and heights with
    // 2; the stored numbers are not rounded by this.
    wartoscZKreska(PPTbl.addField(u"WARTEZM"_s, FieldType::Float), 1);
    wartoscZKreska(PPTbl.addField(u"WYSEZM"_s, FieldType::Float), 2);
    wartoscZKreska(PPTbl.addField(u"WARTHZM"_s, FieldType::Float), 1);
    wartoscZKreska(PPTbl.addField(u"WYSHZM"_s, FieldType::Float), 2);
    PPTbl.addField(u"CZASEKSP"_s, FieldType::Float).onValidate = [](db::Field& f) {
        if (f.asFloat() < 0) odmow(u"Wartość czasu ekspozycji nie może być mniejsza od zera."_s);
    };
    PPTbl.addField(u"ILOSCOPER"_s, FieldType::Integer);
    PPTbl.addField(u"CZASOPER"_s, FieldType::Float);
    PPTbl.addField(u"JEDNCZASU"_s, FieldType::Integer);
    PPTbl.addField(u"LICZPRAC"_s, FieldType::Integer);
    PPTbl.setKeyFields(u"ID;POMIARID;NRPOM"_s);
    PPTbl.setOrderBy(u"POMIARID,NRPOM"_s);
    // The link uses both the card and the component number, so the table holds the points of the
    // current component alone. punkty relies on this, and ObliczKarte lifts the link to see more.
    PPTbl.setMaster(&PTbl, u"ID;POMIARID"_s, u"ID;POMIARID"_s);
    PPTbl.beforePost = [](db::Dataset& P) {
        if (P.fieldByName(u"CZASEKSP"_s).asFloat() < 0) P.fieldByName(u"CZASEKSP"_s).setAsFloat(0);
    };
    PPTbl.beforeInsert = [this](db::Dataset& P) {
        // A point takes its component number from the current component, so without one there is
        // nothing to attach it to and the insert is ended.
        if (!PTbl.isOpen() || PTbl.isEmpty()) throw db::DatasetAbort();
        // One past the greatest number of the component (the count would repeat one after a deletion).
        int n = 0;
        // With points 1, 2 and 4 left after a deletion, the greatest is 4 and the next becomes 5;
        // a count of the rows would give 4 again and break the key. An empty component starts at
        // 1.
        const int i = P.fieldByName(u"NRPOM"_s).index();
        for (int r = 0; r < P.recordCount(); ++r)
            n = std::max(n, P.valueAt(r, i).toInt());
        // Kept in a member because the number is worked out before the new row exists and is
        // written in onNewRecord.
        m_nastepnyPunkt = n + 1;
    };
    PPTbl.onNewRecord = [this](db::Dataset& P) {
        P.fieldByName(u"ID"_s).setAsInteger(Tbl.fieldByName(u"ID"_s).asInteger());
        P.fieldByName(u"POMIARID"_s).setAsInteger(PTbl.fieldByName(u"POMIARID"_s).asInteger());
        P.fieldByName(u"NRPOM"_s).setAsInteger(m_nastepnyPunkt);
        for (const QString& k : {u"CZYNNOSC"_s, u"SYMBPNT"_s, u"SYMBZR"_s})
            P.fieldByName(k).setAsString({});
        // This write runs the check of PIONTYP, which sets CZESCCIALA through zmianaPionu. The
        // exposure is therefore set after it; in the opposite order its start value would be
        // overwritten.
        P.fieldByName(u"PIONTYP"_s).setAsString(u"SP"_s);
        P.fieldByName(u"CZESCCIALA"_s).setAsString(u"ciało"_s);
        // Measured values start at 0 and not at -1, which would appear as "-", the mark for a
        // missing value.
        for (const QString& k : {u"WARTEZM"_s, u"WARTHZM"_s, u"WYSEZM"_s, u"WYSHZM"_s, u"CZASEKSP"_s})
            P.fieldByName(k).setAsFloat(0);
    };
}

void TEdEM0_300Form::utworzStronePomiary() {
    pGora = new QWidget;
    pGora->setObjectName(u"pGora"_s);
    auto* g = new QVBoxLayout(pGora);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(etykieta(pGora, u"lSzczDane"_s, u"Szczegółowe dane pomiarowe"_s));

    dbgrPom = new QTableView(pGora);
    dbgrPom->setObjectName(u"dbgrPom"_s);
    ModelPom = new db::DatasetModel(&PTbl, dbgrPom);
    db::GridColumn jedn = db::gridColumn(u"FZMJEDN"_s, u"Jednostka częstotliwości"_s, 8);
    jedn.pickList = kJednostkiCzest;
    ModelPom->setColumns({db::gridColumn(u"POMIARID"_s, u"Numer rysunku/ tabeli"_s, 8),
                          db::gridColumn(u"WARTFZM"_s, u"Częstotliwość uwzględniona w ocenie"_s, 12),
                          db::gridColumn(u"PRZEDZFZM"_s, u"Rzeczywisty przedział częstotliwości"_s, 14), jedn,
                          db::gridColumn(u"WARTWIELK"_s, u"Wielkość"_s, 6),
                          db::gridColumn(u"WART1JEDN"_s, u"Wartość 1\nJednostka"_s, 8),
                          db::gridColumn(u"WART2JEDN"_s, u"Wartość 2\nJednostka"_s, 8),
                          db::gridColumn(u"TYPPOLA"_s, u"Czy pole jest impulsowe ?"_s, 10),
                          db::gridColumn(u"WARTEMAXIMP"_s, u"E max imp [kV/m]"_s, 10)});
    db::attachDatasetView(dbgrPom, ModelPom);
    g->addWidget(dbgrPom, 1);

    dbgrPomCzyn = new QTableView(pGora);
    dbgrPomCzyn->setObjectName(u"dbgrPomCzyn"_s);
    ModelPomCzyn = new db::DatasetModel(&PPTbl, dbgrPomCzyn);
    db::GridColumn pion = db::gridColumn(u"PIONTYP"_s, u"Typ pionu"_s, 6);
    pion.pickList = kPiony;
    db::GridColumn czas = db::gridColumn(u"CZASEKSP"_s, u"Czas ekspoz. [godz.]  "_s, 10);
    // The button in the cell opens the conversion of operations into hours; it works on the
    // current point, so the arguments are not needed.
    czas.onEllipsis = [this](db::Dataset&, db::Field&) { PrzeliczCzas(); };
    // The four value and height columns get no title here, because it depends on the quantity of
    // the current component; UstawWart fills it in.
    ModelPomCzyn->setColumns(
        {db::gridColumn(u"POMIARID"_s, u"Numer rysunku"_s, 7, true),
         db::gridColumn(u"NRPOM"_s, u"Numer pionu pom."_s, 7),
         db::gridColumn(u"SYMBPNT"_s, u"Symbol pionu pomiar."_s, 7),
         db::gridColumn(u"SYMBZR"_s, u"Symbol źródła"_s, 8),
         db::gridColumn(u"CZYNNOSC"_s, u"Opis czynności/lokalizacja punktu pomiarowego"_s, 30), pion,
         db::gridColumn(u"CZESCCIALA"_s, u"Narażenie"_s, 9), db::gridColumn(u"WARTEZM"_s, {}, 9),
         db::gridColumn(u"WYSEZM"_s, {}, 7), db::gridColumn(u"WARTHZM"_s, {}, 9),
         db::gridColumn(u"WYSHZM"_s, {}, 7), czas});
    db::attachDatasetView(dbgrPomCzyn, ModelPomCzyn);
    dbgrPomCzyn->setToolTip(u"Symbol punktu pomiarowego z ekspozycją na pola o wielu częstotliwościach"_s);
    // Needed for the form's eventFilter, which recomputes the panel when this grid takes the
    // focus.
    dbgrPomCzyn->installEventFilter(this);
    g->addWidget(dbgrPomCzyn, 1);
    DodajNaStronie(pGora, 1);

    // ---- the lower panel of the current component
    auto* panel = new QGroupBox;
    panel->setObjectName(u"pWyniki"_s);
    auto* p = new QGridLayout(panel);
    p->addWidget(etykieta(panel, u"lMaksEksp"_s, u"Maksymalna wartość ekspozycji pracownika:"_s), 0, 0, 1, 2);
    p->addWidget(etykieta(panel, u"lCialo"_s, u"ciało"_s), 1, 0);
    lNazwa1C = etykieta(panel, u"lNazwa1C"_s);
    lMax1C = etykieta(panel, u"lMax1C"_s);
    lNazwa2C = etykieta(panel, u"lNazwa2C"_s);
    lMax2C = etykieta(panel, u"lMax2C"_s);
    p->addWidget(lNazwa1C, 1, 1);
    p->addWidget(lMax1C, 1, 2);
    p->addWidget(lNazwa2C, 1, 3);
    p->addWidget(lMax2C, 1, 4);
    p->addWidget(etykieta(panel, u"lKonczyny"_s, u"kończyny"_s), 2, 0);
    // Limbs are judged on the second quantity alone, so these labels stand in columns 3 and 4,
    // under the second value of the body, and there is no first value in this row.
    lNazwa2K = etykieta(panel, u"lNazwa2K"_s);
    lMax2K = etykieta(panel, u"lMax2K"_s);
    p->addWidget(lNazwa2K, 2, 3);
    p->addWidget(lMax2K, 2, 4);
    lEMaxImp = etykieta(panel, u"lEMaxImp"_s, u"E max imp :"_s);
    lEMaxImpWart = etykieta(panel, u"lEMaxImpWart"_s);
    lEMaxImpJedn = etykieta(panel, u"lEMaxImpJedn"_s, u"[kV/m]"_s);
    p->addWidget(lEMaxImp, 3, 0);
    p->addWidget(lEMaxImpWart, 3, 1);
    p->addWidget(lEMaxImpJedn, 3, 2);
    auto* krotn = etykieta(panel, u"lKrotn"_s, u"Krotność :"_s);
    krotn->setToolTip(u"w odniesieniu do wartości E2/H2"_s);
    p->addWidget(krotn, 0, 5);
    lElektr = etykieta(panel, u"lElektr"_s, u"Elektr.:"_s);
    lMagn = etykieta(panel, u"lMagn"_s, u"Magn.:"_s);
    p->addWidget(lElektr, 1, 5);
    p->addWidget(lMagn, 2, 5);
    lKrotnE = etykieta(panel, u"lKrotnE"_s);
    lKrotnH = etykieta(panel, u"lKrotnH"_s);
    lKrotnK = etykieta(panel, u"lKrotnK"_s);
    p->addWidget(lKrotnE, 1, 6);
    p->addWidget(lKrotnH, 2, 6);
    p->addWidget(lKrotnK, 3, 6);
    p->addWidget(etykieta(panel, u"lKrotnDozy"_s, u"Krotność dozy:"_s), 0, 7);
    lDozE = etykieta(panel, u"lDozE"_s);
    lDozH = etykieta(panel, u"lDozH"_s);
    lDozK = etykieta(panel, u"lDozK"_s);
    p->addWidget(lDozE, 1, 7);
    p->addWidget(lDozH, 2, 7);
    p->addWidget(lDozK, 3, 7);
    p->addWidget(etykieta(panel, u"lTypStrefy"_s, u"Typ strefy :"_s), 0, 8, 1, 2);
    p->addWidget(etykieta(panel, u"lStrefaCialo"_s, u"ciało :"_s), 1, 8);
    p->addWidget(etykieta(panel, u"lStrefaKonczyny"_s, u"kończyny :"_s), 2, 8);
    p->addWidget(etykieta(panel, u"lStrefaUrzadzenia"_s, u"wokół urządzenia:"_s), 3, 8);
    lStrefaC = etykieta(panel, u"lStrefaC"_s);
    lStrefaK = etykieta(panel, u"lStrefaK"_s);
    lStrefaUrz = etykieta(panel, u"lStrefaUrz"_s);
    p->addWidget(lStrefaC, 1, 9);
    p->addWidget(lStrefaK, 2, 9);
    p->addWidget(lStrefaUrz, 3, 9);
    DodajNaStronie(panel);
    // Czysc touches the result labels without testing the pointers, so it must follow the creation
    // of the last one.
    Czysc();

    // The current component: its choices, its panel and the column step.
    connect(&PTbl, &db::Dataset::currentRowChanged, this, db::guard([this] { odswiezSkladowa(); }, this));
    connect(&PTbl, &db::Dataset::rowChanged, this, db::guard([this] { odswiezSkladowa(); }, this));
    connect(&PTbl, &db::Dataset::resetDone, this, db::guard([this] { odswiezSkladowa(); }, this));
    // These two connections bring the exposure choices up to the current point and do not
    // recompute the panel. The argument false matters: merely moving the cursor must not write to
    // the row.
    connect(&PPTbl, &db::Dataset::currentRowChanged, this, db::guard([this] { zmianaPionu(false); }, this));
    connect(&PPTbl, &db::Dataset::resetDone, this, db::guard([this] { zmianaPionu(false); }, this));
    // A view gets a new selection model together with its model, so the connection is made after
    // the grid has been attached; giving the view another model later would leave it without
    // effect.
    connect(dbgrPom->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            db::guard(
                [this](const QModelIndex&, const QModelIndex& Poprzedni) {
                    // The step belongs to the column being left, where a value has just been
                    // entered, and not to the one being reached.
                    if (Przeliczac && Poprzedni.isValid())
                        if (db::Field* f = ModelPom->fieldAt(Poprzedni.column())) KrokKolumny(f->name());
                },
                this));
}

void TEdEM0_300Form::utworzStroneSzczegoly() {
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(u"TabSheet2"_s);
    PageControl1->addTab(TabSheet2, u"Szczegóły"_s);
    auto* l = new QGridLayout(TabSheet2);
    int wiersz = 0;
    // Adds one labelled edit line bound to a field and moves to the next layout row. The lambda
    // captures local variables by reference, so it can be used only inside this method, unlike Po,
    // which is stored with the binding.
    auto edycja = [&](const QString& Opis, db::Dataset& Ds, const QString& Pole, const QString& Jedn = {},
                      bool TylkoOdczyt = false, std::function<void()> Po = {}) {
        auto* e = new QLineEdit(TabSheet2);
        // Points get a final "P" because both tables have a POMIARID: the two lines are named
        // ePOMIARID and ePOMIARIDP.
        e->setObjectName(u"e"_s + Pole + (&Ds == &PPTbl ? u"P"_s : QString()));
        e->setReadOnly(TylkoOdczyt);
        l->addWidget(etykieta(TabSheet2, {}, Opis), wiersz, 0);
        l->addWidget(e, wiersz, 1);
        if (!Jedn.isEmpty()) l->addWidget(etykieta(TabSheet2, {}, Jedn), wiersz, 2);
        ++wiersz;
        framework::OpcjeEdycjiKarty o;
        o.PoZapisie = std::move(Po);
        PowiazEdycje(e, Ds, Pole, o);
        return e;
    };
    auto lista = [&](const QString& Nazwa, const QString& Opis, db::Dataset& Ds, const QString& Pole) {
        auto* cb = new QComboBox(TabSheet2);
        cb->setObjectName(Nazwa);
        l->addWidget(etykieta(TabSheet2, {}, Opis), wiersz, 0);
        l->addWidget(cb, wiersz, 1);
        ++wiersz;
        // The signal activated comes from a choice made by the user, so filling the combo from
        // code does not write to the table. The captured dataset is a member of the form, and the
        // combo belongs to the form as well.
        connect(cb, &QComboBox::activated, this,
                db::guard([this, cb, &Ds, Pole](int) { zapiszCombo(cb, Ds, Pole); }, this));
        return cb;
    };
    edycja(u"Numer rysunku/ tabeli :"_s, PTbl, u"POMIARID"_s, {}, true);
    // The grid runs this step when the cursor leaves the column. The detail page has no such
    // moment, so the step follows the stored value.
    edycja(u"Częstotliwość do oceny :"_s, PTbl, u"WARTFZM"_s, {}, false,
           [this] { KrokKolumny(u"WARTFZM"_s); });
    edycja(u"Przedział częstotliwości :"_s, PTbl, u"PRZEDZFZM"_s);
    DBCbJedn = lista(u"DBCbJedn"_s, u"Jednostka częstotliwości :"_s, PTbl, u"FZMJEDN"_s);
    DBCbWlk = lista(u"DBCbWlk"_s, u"Wielkość :"_s, PTbl, u"WARTWIELK"_s);
    DBCbWar1 = lista(u"DBCbWar1"_s, u"Jednostka wartości 1 :"_s, PTbl, u"WART1JEDN"_s);
    DBCbWar2 = lista(u"DBCbWar2"_s, u"Jednostka wartości 2 :"_s, PTbl, u"WART2JEDN"_s);
    DBCbImp = lista(u"DBCbImp"_s, u"Czy pole jest impulsowe ?"_s, PTbl, u"TYPPOLA"_s);
    edycja(u"E max imp : "_s, PTbl, u"WARTEMAXIMP"_s, u"[kV/m]"_s);
    edycja(u"Numer rysunku :"_s, PPTbl, u"POMIARID"_s, {}, true);
    edycja(u"Numer pionu :"_s, PPTbl, u"NRPOM"_s);
    edycja(u"Symbol punktu :"_s, PPTbl, u"SYMBPNT"_s);
    edycja(u"Symbol źródła :"_s, PPTbl, u"SYMBZR"_s);
    edycja(u"Czynność :"_s, PPTbl, u"CZYNNOSC"_s);
    DBCbPion = lista(u"DBCbPion"_s, u"Typ pionu :"_s, PPTbl, u"PIONTYP"_s);
    DBCbNaraz = lista(u"DBCbNaraz"_s, u"Narażenie :"_s, PPTbl, u"CZESCCIALA"_s);
    // UstawWart writes to both labels without testing the pointers, so they must exist before the
    // first refresh of the current component.
    lWartosc1 = etykieta(TabSheet2, u"lWartosc1"_s, u"Wartość 1 :"_s);
    lWartosc2 = etykieta(TabSheet2, u"lWartosc2"_s, u"Wartość 2 :"_s);
    edycja(u"Wartość 1 :"_s, PPTbl, u"WARTEZM"_s);
    // edycja has already advanced the row counter, so the label with the current quantity and unit
    // goes beside the line just added, at wiersz - 1.
    l->addWidget(lWartosc1, wiersz - 1, 2);
    edycja(u"Wartość 2 :"_s, PPTbl, u"WARTHZM"_s);
    l->addWidget(lWartosc2, wiersz - 1, 2);
    edycja(u"Czas ekspozycji :"_s, PPTbl, u"CZASEKSP"_s, u"[godz.]"_s);
    l->addWidget(UtworzMeasInfo(TabSheet2), wiersz, 0, 1, 3);
    l->setRowStretch(wiersz, 1);
    connect(&PTbl, &db::Dataset::currentRowChanged, this, [this] { odswiezCombo(); });
    connect(&PTbl, &db::Dataset::rowChanged, this, [this] { odswiezCombo(); });
    connect(&PPTbl, &db::Dataset::currentRowChanged, this, [this] { odswiezCombo(); });
    connect(&PPTbl, &db::Dataset::rowChanged, this, [this] { odswiezCombo(); });
    // One dialog serves the whole life of the form; PrzeliczCzas reloads its fields from the
    // current point before each use.
    frmEMPrzel = new TfrmEMPrzel(this);
}

// ---------------------------------------------------------------------------------------
// Choices

void TEdEM0_300Form::DajMnoznik() {
    // Without a component the last multiplier stays in force. Otherwise it follows the unit, with
    // the former one passed along, and it must be current before DajWielk or a calculation uses
    // it.
    if (!PTbl.isOpen() || PTbl.isEmpty()) return;
    Mnoznik = DajMnoznikEM(PTbl.fieldByName(u"FZMJEDN"_s).asString(), Mnoznik);
}

void TEdEM0_300Form::DajWielk() {
    // The choices depend on the frequency multiplied by the unit's factor, which is why DajMnoznik
    // comes first after a change of unit. Without a component they are fetched for frequency 0.
    const double F =
        PTbl.isOpen() && !PTbl.isEmpty() ? PTbl.fieldByName(u"WARTFZM"_s).asFloat() * Mnoznik : 0;
    Wybory = DajWielkEM(F);
    ModelPom->column(u"WARTWIELK"_s).pickList = Wybory.Wielkosc;
    ModelPom->column(u"TYPPOLA"_s).pickList = Wybory.Impuls;
    // The exposure list is part of the choices just fetched, so the points grid and its combo have
    // to follow.
    DajNaraz();
}

void TEdEM0_300Form::DajNaraz() {
    zmianaPionu(false);
}

void TEdEM0_300Form::DajJedn() {
    // An empty quantity is passed when there is no component, so both unit lists are set anew and
    // do not keep those of an earlier row.
    Jednostki =
        DajJednEM(PTbl.isOpen() && !PTbl.isEmpty() ? PTbl.fieldByName(u"WARTWIELK"_s).asString() : QString());
    ModelPom->column(u"WART1JEDN"_s).pickList = Jednostki.Jedn1;
    ModelPom->column(u"WART2JEDN"_s).pickList = Jednostki.Jedn2;
}

void TEdEM0_300Form::zmianaPionu(bool ZmienWiersz) {
    // Fits the exposure choices to the current point: type "inny" has none, any other type has
    // those of the frequency. With ZmienWiersz the value is rewritten too, so going from "SP" to
    // "inny" empties it and going back gives "ciało".
    const bool inny =
        PPTbl.isOpen() && !PPTbl.isEmpty() && PPTbl.fieldByName(u"PIONTYP"_s).asString() == u"inny"_s;
    // The list is set before the value below, because the check of CZESCCIALA reads it from this
    // column.
    ModelPomCzyn->column(u"CZESCCIALA"_s).pickList = inny ? QStringList() : Wybory.Naraz;
    if (ZmienWiersz) PPTbl.fieldByName(u"CZESCCIALA"_s).setAsString(inny ? QString() : u"ciało"_s);
    // The datasets can signal before the detail page has been built, when this combo does not
    // exist yet.
    if (DBCbNaraz)
        ustawPozycje(DBCbNaraz, ModelPomCzyn->column(u"CZESCCIALA"_s).pickList,
                     PPTbl.isOpen() && !PPTbl.isEmpty() ? PPTbl.fieldByName(u"CZESCCIALA"_s).asString()
                                                        : QString());
}

void TEdEM0_300Form::UstawWart(const QString& Nazwa1, const QString& Nazwa2, const QString& Jedn1,
                               const QString& Jedn2) {
    const QString w = u"Wys. [m]"_s;
    // Name and unit are joined with a space, so "E" and "[V/m]" give "E [V/m]". An empty name
    // marks an unused quantity, and the height column beside it loses its heading as well.
    ModelPomCzyn->column(u"WARTEZM"_s).title = Nazwa1.isEmpty() ? QString(u' ') : Nazwa1 + u' ' + Jedn1;
    ModelPomCzyn->column(u"WYSEZM"_s).title = Nazwa1.isEmpty() ? QString(u' ') : w;
    ModelPomCzyn->column(u"WARTHZM"_s).title = Nazwa2.isEmpty() ? QString(u' ') : Nazwa2 + u' ' + Jedn2;
    ModelPomCzyn->column(u"WYSHZM"_s).title = Nazwa2.isEmpty() ? QString(u' ') : w;
    // The titles were changed directly in the column records, which the view does not notice;
    // without this signal it would go on showing the old headings.
    emit ModelPomCzyn->headerDataChanged(Qt::Horizontal, 0, ModelPomCzyn->columnCount() - 1);
    lWartosc1->setText(Nazwa1.isEmpty() ? QString() : Nazwa1 + u' ' + Jedn1);
    lWartosc2->setText(Nazwa2.isEmpty() ? QString() : Nazwa2 + u' ' + Jedn2);
}

void TEdEM0_300Form::Czysc() {
    for (QLabel* l : {lNazwa1C, lMax1C, lNazwa2C, lMax2C, lNazwa2K, lMax2K, lEMaxImpWart, lKrotnE, lKrotnH,
                      lKrotnK, lDozE, lDozH, lDozK, lStrefaC, lStrefaK, lStrefaUrz})
        l->clear();
    // Captions with a fixed text cannot be cleared without losing it, so they are hidden;
    // pokazPanel shows those that apply again.
    for (QLabel* l : {lEMaxImp, lEMaxImpWart, lEMaxImpJedn, lElektr, lMagn})
        l->setVisible(false);
    m_panel = {};
}

bool TEdEM0_300Form::SaKoncz() const {
    // Looks at the points of the current component, since punkty sees no others. The text must
    // match the stored exposure exactly.
    const QList<PunktEM0300> p = punkty();
    return std::any_of(p.begin(), p.end(),
                       [](const PunktEM0300& q) { return q.CzescCiala == u"kończyny"_s; });
}

void TEdEM0_300Form::DodajLinie(const QString& Tekst) {
    MeasInfo->appendPlainText(Tekst);
}

void TEdEM0_300Form::KrokKolumny(const QString& Pole) {
    // Each value narrows the ones after it, and the lines run in that order: a new unit changes
    // the multiplier and then the quantities, a new frequency the quantities, a new quantity the
    // units. For other fields just the combos are refreshed.
    if (Pole == u"FZMJEDN"_s) DajMnoznik();
    if (Pole == u"FZMJEDN"_s || Pole == u"WARTFZM"_s) DajWielk();
    if (Pole == u"WARTWIELK"_s || Pole == u"WART1JEDN"_s || Pole == u"WART2JEDN"_s) DajJedn();
    odswiezCombo();
}

// ---------------------------------------------------------------------------------------
// The current component

SkladowaEM0300 TEdEM0_300Form::skladowa() const {
    // Takes over what the user enters and leaves the result members at their initial state, since
    // this object is the input of a calculation. Without a component that initial state is
    // returned as it is.
    SkladowaEM0300 s;
    if (!PTbl.isOpen() || PTbl.isEmpty()) return s;
    auto t = [this](const QString& k) { return PTbl.fieldByName(k).asString(); };
    auto v = [this](const QString& k) { return PTbl.fieldByName(k).asFloat(); };
    s.PomiarId = PTbl.fieldByName(u"POMIARID"_s).asInteger();
    s.WartFzm = v(u"WARTFZM"_s);
    s.PrzedzFzm = t(u"PRZEDZFZM"_s);
    s.FzmJedn = t(u"FZMJEDN"_s);
    s.WartWielk = t(u"WARTWIELK"_s);
    s.Wart1Jedn = t(u"WART1JEDN"_s);
    s.Wart2Jedn = t(u"WART2JEDN"_s);
    s.TypPola = t(u"TYPPOLA"_s);
    s.WartEMaxImp = v(u"WARTEMAXIMP"_s);
    return s;
}

namespace {

PunktEM0300 punktWiersza(const db::Dataset& P, int Wiersz) {
    // Reads by row number, so the cursor of the table does not move and no refresh is set off
    // while the rows are gathered. A null number arrives as 0.
    auto v = [&](const QString& k) { return P.valueAt(Wiersz, P.fieldByName(k).index()); };
    PunktEM0300 p;
    p.PomiarId = v(u"POMIARID"_s).toInt();
    p.NrPom = v(u"NRPOM"_s).toInt();
    p.SymbPnt = v(u"SYMBPNT"_s).toString();
    p.Czynnosc = v(u"CZYNNOSC"_s).toString();
    p.SymbZr = v(u"SYMBZR"_s).toString();
    p.PionTyp = v(u"PIONTYP"_s).toString();
    p.CzescCiala = v(u"CZESCCIALA"_s).toString();
    p.WartEZm = v(u"WARTEZM"_s).toDouble();
    p.WysEZm = v(u"WYSEZM"_s).toDouble();
    p.WartHZm = v(u"WARTHZM"_s).toDouble();
    p.WysHZm = v(u"WYSHZM"_s).toDouble();
    p.CzasEksp = v(u"CZASEKSP"_s).toDouble();
    return p;
}

SkladowaEM0300 skladowaWiersza(const db::Dataset& P, int Wiersz) {
    // Unlike skladowa, this also takes the stored results, because the evaluation of the card
    // builds on them.
    auto v = [&](const QString& k) { return P.valueAt(Wiersz, P.fieldByName(k).index()); };
    SkladowaEM0300 s;
    s.PomiarId = v(u"POMIARID"_s).toInt();
    s.WartFzm = v(u"WARTFZM"_s).toDouble();
    s.PrzedzFzm = v(u"PRZEDZFZM"_s).toString();
    s.FzmJedn = v(u"FZMJEDN"_s).toString();
    s.WartWielk = v(u"WARTWIELK"_s).toString();
    s.Wart1Jedn = v(u"WART1JEDN"_s).toString();
    s.Wart2Jedn = v(u"WART2JEDN"_s).toString();
    s.TypPola = v(u"TYPPOLA"_s).toString();
    s.WartEMaxImp = v(u"WARTEMAXIMP"_s).toDouble();
    s.RodzCStref = v(u"RODZCSTREF"_s).toInt();
    s.RodzKStref = v(u"RODZKSTREF"_s).toInt();
    s.SymCZrStr = v(u"SYMCZRSTR"_s).toString();
    s.SymKZrStr = v(u"SYMKZRSTR"_s).toString();
    // Converting a null directly would give 0, which for a maximum is a value of its own; the
    // caller therefore names the number that stands for a missing result, -1 for maxima and dose
    // multiples.
    auto d = [&](const QString& k, double Brak) {
        const QVariant x = v(k);
        return x.isNull() ? Brak : x.toDouble();
    };
    s.Wart1Max = d(u"WART1MAX"_s, -1);
    s.Wart2Max = d(u"WART2MAX"_s, -1);
    s.Wart2MaxKon = d(u"WART2MAXKON"_s, -1);
    s.PoprWart1 = d(u"POPRWART1"_s, 0);
    s.PoprWart2 = d(u"POPRWART2"_s, 0);
    s.WE0 = d(u"WE0"_s, 0), s.WE1 = d(u"WE1"_s, 0), s.WE2 = d(u"WE2"_s, 0);
    s.WH0 = d(u"WH0"_s, 0), s.WH1 = d(u"WH1"_s, 0), s.WH2 = d(u"WH2"_s, 0);
    s.KrDoz1 = d(u"KRDOZ1"_s, -1);
    s.KrDoz2 = d(u"KRDOZ2"_s, -1);
    s.KrDoz2Kon = d(u"KRDOZ2KON"_s, -1);
    s.WartDopEMaxImp = d(u"WARTDOPEMAXIMP"_s, 0);
    return s;
}

} // namespace

QList<PunktEM0300> TEdEM0_300Form::punkty() const {
    QList<PunktEM0300> lista;
    if (!PPTbl.isOpen()) return lista;
    for (int r = 0; r < PPTbl.recordCount(); ++r)
        lista << punktWiersza(PPTbl, r);
    return lista;
}

void TEdEM0_300Form::pokazPanel(const PanelSkladowejEM0300& P) {
    m_panel = P;
    // An empty maximum means the quantity is not present, so its name is left out too.
    lNazwa1C->setText(P.MaxC1.isEmpty() ? QString() : P.Nazwa1);
    // The unit follows a real number only: "120" with "V/m" is shown as "120 V/m", while "-"
    // stands alone.
    lMax1C->setText(P.MaxC1.isEmpty() ? QString()
                                      : P.MaxC1 + (P.MaxC1 == u"-"_s ? QString() : u' ' + P.Jedn1));
    lNazwa2C->setText(P.MaxC2.isEmpty() ? QString() : P.Nazwa2);
    lMax2C->setText(P.MaxC2.isEmpty() ? QString()
                                      : P.MaxC2 + (P.MaxC2 == u"-"_s ? QString() : u' ' + P.Jedn2));
    lNazwa2K->setText(P.MaxK.isEmpty() ? QString() : P.Nazwa2);
    lMax2K->setText(P.MaxK.isEmpty() ? QString() : P.MaxK + (P.MaxK == u"-"_s ? QString() : u' ' + P.Jedn2));
    lElektr->setVisible(!P.MaxC1.isEmpty());
    // This caption serves the body and the limbs, so either of the two maxima is enough to show
    // it.
    lMagn->setVisible(!P.MaxC2.isEmpty() || !P.MaxK.isEmpty());
    for (QLabel* l : {lEMaxImp, lEMaxImpWart, lEMaxImpJedn})
        l->setVisible(P.PokazImp);
    lEMaxImpWart->setText(P.Imp);
    lKrotnE->setText(P.KrotnE);
    lKrotnH->setText(P.KrotnH);
    lKrotnK->setText(P.KrotnK);
    lDozE->setText(P.DozE);
    lDozH->setText(P.DozH);
    lDozK->setText(P.DozK);
    pokazStrefe(lStrefaC, P.StrefaC);
    pokazStrefe(lStrefaK, P.StrefaK);
    pokazStrefe(lStrefaUrz, P.StrefaUrz);
}

void TEdEM0_300Form::ObliczSkladowa() {
    // Emptied first because the panel is filled again only if a value is present; otherwise the
    // results of the previous component would stay on screen.
    Czysc();
    if (!PTbl.isOpen() || PTbl.isEmpty()) {
        UstawWart({}, {}, {}, {});
        return;
    }
    const WynikSkladowejEM0300 w = ObliczSkladowaEM0300(skladowa(), punkty(), Mnoznik);
    // The headings are set even when the panel remains empty, so the user can see which quantity
    // and unit to enter.
    UstawWart(w.Panel.Nazwa1, w.Panel.Nazwa2, w.Panel.Jedn1, w.Panel.Jedn2);
    if (w.Panel.V1 || w.Panel.V2) pokazPanel(w.Panel);
}

void TEdEM0_300Form::odswiezSkladowa() {
    // Leaves at once while code writes fields, since those writes may signal a row change and lead
    // back here.
    if (!Przeliczac) return;
    // The order is binding: the quantities need the multiplier, and the calculation needs it as
    // well.
    DajMnoznik();
    DajWielk();
    DajJedn();
    ObliczSkladowa();
    const QModelIndex i = dbgrPom->currentIndex();
    if (i.isValid())
        if (db::Field* f = ModelPom->fieldAt(i.column())) KrokKolumny(f->name());
    odswiezCombo();
}

void TEdEM0_300Form::odswiezCombo() {
    // The combos are created together on the detail page, so the first one stands for the rest;
    // signals may arrive earlier.
    if (!DBCbJedn) return;
    const bool p = PTbl.isOpen() && !PTbl.isEmpty();
    auto t = [&](const QString& k) { return p ? PTbl.fieldByName(k).asString() : QString(); };
    ustawPozycje(DBCbJedn, kJednostkiCzest, t(u"FZMJEDN"_s));
    ustawPozycje(DBCbWlk, Wybory.Wielkosc, t(u"WARTWIELK"_s));
    ustawPozycje(DBCbWar1, Jednostki.Jedn1, t(u"WART1JEDN"_s));
    ustawPozycje(DBCbWar2, Jednostki.Jedn2, t(u"WART2JEDN"_s));
    ustawPozycje(DBCbImp, Wybory.Impuls, t(u"TYPPOLA"_s));
    const bool pp = PPTbl.isOpen() && !PPTbl.isEmpty();
    ustawPozycje(DBCbPion, kPiony, pp ? PPTbl.fieldByName(u"PIONTYP"_s).asString() : QString());
    // Fills the exposure combo last, from the list that depends on the point's type, without
    // changing the row.
    zmianaPionu(false);
}

void TEdEM0_300Form::zapiszCombo(QComboBox* Cb, db::Dataset& Ds, const QString& Pole) {
    // A read-only card or an empty table is left unchanged, whatever was chosen.
    if (TylkoDoOdczytu() || !Ds.isOpen() || Ds.isEmpty()) return;
    // The choice is posted at once, so the field checks and their resets have been applied before
    // the lists are fetched again below.
    Ds.edit();
    Ds.fieldByName(Pole).setAsString(Cb->currentText());
    Ds.post();
    // The column step of the detail page.
    KrokKolumny(Pole);
    // A new frequency unit empties the quantity, but KrokKolumny does not fetch the value units
    // for that field; they would otherwise still offer those of the old quantity.
    if (Pole == u"WARTWIELK"_s || Pole == u"FZMJEDN"_s) DajJedn();
    odswiezCombo();
}

// ---------------------------------------------------------------------------------------
// Calculations

void TEdEM0_300Form::ObliczDaneSzcz() {
    if (!Przeliczac || !PTbl.isOpen() || PTbl.isEmpty()) return;
    // The multiplier and the choices are brought up to date before calculating, because this may
    // be called after an edit whose refresh has not run.
    DajMnoznik();
    DajWielk();
    DajJedn();
    ObliczSkladowa();
    const WynikSkladowejEM0300 w = ObliczSkladowaEM0300(skladowa(), punkty(), Mnoznik);
    // Keeps the writes below from being checked as typed input and from starting a refresh. It is
    // lowered after ObliczSkladowa and raised again on leaving, also after an exception.
    Przeliczac = false;
    struct Wlacz {
        bool& p;
        ~Wlacz() { p = true; }
    } wlacz{Przeliczac};
    const SkladowaEM0300& z = w.Zapis;
    // The row is put into edit mode and left there; posting is not done in this method.
    PTbl.edit();
    auto f = [this](const QString& k) -> db::Field& { return PTbl.fieldByName(k); };
    // Written only if the evaluation decided on another value; this is the one input field among
    // the results stored here.
    if (z.TypPola != f(u"TYPPOLA"_s).asString()) f(u"TYPPOLA"_s).setAsString(z.TypPola);
    f(u"WART1MAX"_s).setAsFloat(z.Wart1Max);
    f(u"KRDOZ1"_s).setAsFloat(z.KrDoz1);
    f(u"WART2MAX"_s).setAsFloat(z.Wart2Max);
    f(u"KRDOZ2"_s).setAsFloat(z.KrDoz2);
    f(u"WART2MAXKON"_s).setAsFloat(z.Wart2MaxKon);
    f(u"KRDOZ2KON"_s).setAsFloat(z.KrDoz2Kon);
    f(u"POPRWART1"_s).setAsFloat(z.PoprWart1);
    f(u"POPRWART2"_s).setAsFloat(z.PoprWart2);
    f(u"WE0"_s).setAsFloat(z.WE0);
    f(u"WE1"_s).setAsFloat(z.WE1);
    f(u"WE2"_s).setAsFloat(z.WE2);
    f(u"WH0"_s).setAsFloat(z.WH0);
    f(u"WH1"_s).setAsFloat(z.WH1);
    f(u"WH2"_s).setAsFloat(z.WH2);
    f(u"WARTDOPEMAXIMP"_s).setAsFloat(z.WartDopEMaxImp);
    f(u"RODZCSTREF"_s).setAsInteger(z.RodzCStref);
    f(u"RODZKSTREF"_s).setAsInteger(z.RodzKStref);
    // Cut to the declared width of the field: a list of 70 characters keeps its first 64.
    f(u"SYMCZRSTR"_s).setAsString(z.SymCZrStr.left(64));
    f(u"SYMKZRSTR"_s).setAsString(z.SymKZrStr.left(64));
    TekstStatusu = kPoObliczeniu;
}

void TEdEM0_300Form::ObliczKarte() {
    // Every component and every point of the card.
    QList<SkladowaEM0300> skladowe;
    // The components are taken as stored, including their results, so ObliczDaneSzcz must have
    // dealt with a changed component beforehand.
    for (int r = 0; r < PTbl.recordCount(); ++r)
        skladowe << skladowaWiersza(PTbl, r);
    QList<PunktEM0300> wszystkie;
    {
        // The table follows the current component, so the link is lifted to read the other points
        // as well. The position is remembered first, the screen is frozen meanwhile, and the link
        // is restored before returning to the bookmark, which refers to a row of the linked view.
        // A bookmark of 0 means there was no row to return to.
        const db::Bookmark b = PPTbl.bookmark();
        PPTbl.disableControls();
        PPTbl.setMaster(nullptr, {}, {});
        for (int r = 0; r < PPTbl.recordCount(); ++r)
            wszystkie << punktWiersza(PPTbl, r);
        PPTbl.setMaster(&PTbl, u"ID;POMIARID"_s, u"ID;POMIARID"_s);
        if (b != 0) PPTbl.gotoBookmark(b);
        PPTbl.enableControls();
    }
    // The evaluation receives the components by rising number, whatever order the rows stand in;
    // equal numbers keep their relative order.
    std::stable_sort(skladowe.begin(), skladowe.end(), [](const SkladowaEM0300& a, const SkladowaEM0300& b) {
        return a.PomiarId < b.PomiarId;
    });
    const WynikKartyEM0300 w = ObliczKarteEM0300(skladowe, wszystkie);

    // The report is rebuilt from the start, otherwise each recalculation would add to the previous
    // one.
    MeasInfo->clear();
    for (const QString& l : w.Raport)
        DodajLinie(l);
    BladDanych = w.Blad;
    // On a read-only card the report above is still shown, but the card row is not touched.
    if (Tbl.isOpen() && !Tbl.isEmpty() && !TylkoDoOdczytu()) {
        Tbl.edit();
        const DaneEM0300& d = w.Dane;
        auto f = [this](const QString& k) -> db::Field& { return Tbl.fieldByName(k); };
        f(u"TYPCSTREF"_s).setAsInteger(d.TypCStref);
        f(u"TYPKSTREF"_s).setAsInteger(d.TypKStref);
        f(u"FWCSTREF"_s).setAsString(d.FWCStref);
        f(u"FWKSTREF"_s).setAsString(d.FWKStref);
        f(u"SYMCSTREF"_s).setAsString(d.SymCStref);
        f(u"SYMKSTREF"_s).setAsString(d.SymKStref);
        f(u"WARTWCRYZ"_s).setAsFloat(d.WartWCRyz);
        f(u"WARTWKRYZ"_s).setAsFloat(d.WartWKRyz);
        f(u"FWCRYZ"_s).setAsString(d.FWCRyz);
        f(u"FWKRYZ"_s).setAsString(d.FWKRyz);
        f(u"MAXWCPOLRYZ"_s).setAsString(d.MaxWCPolRyz);
        f(u"MAXWKPOLRYZ"_s).setAsString(d.MaxWKPolRyz);
        f(u"FEMAXIMP"_s).setAsString(d.FEMaxImp);
        f(u"TYPCEKSP"_s).setAsInteger(d.TypCEksp);
        f(u"TYPKEKSP"_s).setAsInteger(d.TypKEksp);
        f(u"CZASPSTREF"_s).setAsFloat(d.CzasPStref);
        f(u"TYPZRSTREF"_s).setAsInteger(d.TypZrStref);
    }
    TekstStatusu = kPoObliczeniu;
    if (w.Blad) TekstStatusu += u"W danych wystąpił błąd, który może mieć wpływ na wynik oceny.  "_s;
    // FormShow resets the results of cards with status 0 or 1, so this status keeps the ones just
    // written.
    Status = 3;
    if (!w.Komunikat.isEmpty()) {
        DodajLinie(QString());
        DodajLinie(w.Komunikat);
        // The message is added to the report each time, but the window opens only when its text
        // differs from that of the last calculation. As the text is remembered even when empty, a
        // message that disappears and comes back is shown again.
        if (w.Komunikat != m_komunikat) ui::prompter().message(w.Komunikat, this);
    }
    m_komunikat = w.Komunikat;
}

void TEdEM0_300Form::FormShow() {
    TBaseForm::FormShow();
    // Set before the first refresh, which would otherwise return without doing anything.
    Przeliczac = true;
    odswiezSkladowa();
    // Writing needs an existing card row that may be edited; in the other cases the form opens
    // with the row as it is.
    if ((Status == 0 || Status == 1) && Tbl.isOpen() && !Tbl.isEmpty() && !TylkoDoOdczytu()) {
        // No detail data yet: nothing found so far.
        Tbl.edit();
        for (const QString& k :
             {u"TYPCSTREF"_s, u"TYPKSTREF"_s, u"TYPCEKSP"_s, u"TYPKEKSP"_s, u"TYPZRSTREF"_s})
            Tbl.fieldByName(k).setAsInteger(0);
        for (const QString& k : {u"WARTWCRYZ"_s, u"WARTWKRYZ"_s})
            Tbl.fieldByName(k).setAsFloat(0);
        for (const QString& k : {u"FWCSTREF"_s, u"FWKSTREF"_s, u"SYMCSTREF"_s, u"SYMKSTREF"_s, u"FWCRYZ"_s,
                                 u"FWKRYZ"_s, u"FEMAXIMP"_s})
            Tbl.fieldByName(k).setAsString({});
    }
}

void TEdEM0_300Form::PTblAfterDelete() {
    // From now on beforeInsert refuses new components. It is set before the base method runs, so
    // anything that method sets off already finds the refusal in force.
    m_usunietoSkladowe = true;
    TBaseForm::PTblAfterDelete();
}

void TEdEM0_300Form::PPTblAfterDelete() {
    TBaseForm::PPTblAfterDelete();
    // The deleted point may have held the maximum shown in the panel, and the connections of the
    // points table do not recompute it.
    odswiezSkladowa();
}

bool TEdEM0_300Form::PrzeliczCzas() {
    if (!PPTbl.isOpen() || PPTbl.isEmpty()) return false;
    TfrmEMPrzel& d = *frmEMPrzel;
    d.eilOp->setText(QString::number(PPTbl.fieldByName(u"ILOSCOPER"_s).asInteger()));
    d.eCzas->setText(core::FormatujLiczbe(PPTbl.fieldByName(u"CZASOPER"_s).asFloat()));
    // A stored unit outside the list is brought to its nearest end: -1 becomes 0 and 7 becomes 2.
    d.cbCzas->setCurrentIndex(std::clamp(PPTbl.fieldByName(u"JEDNCZASU"_s).asInteger(), 0, 2));
    d.eLiczPrac->setText(QString::number(PPTbl.fieldByName(u"LICZPRAC"_s).asInteger()));
    // The dialog opens on a read-only card as well, so the data behind the time can be viewed;
    // nothing is stored then, and false is returned as for a cancelled dialog.
    if (d.exec() != QDialog::Accepted || TylkoDoOdczytu()) return false;
    PPTbl.edit();
    const double t =
        CzasEkspozycjiEM(d.eilOp->text(), d.eCzas->text(), d.cbCzas->currentIndex(), d.eLiczPrac->text());
    // The entries are kept beside the resulting time so that the dialog can show them again. Text
    // that is not a number, an empty one included, is stored as 0.
    PPTbl.fieldByName(u"ILOSCOPER"_s).setAsInteger(core::TryStrToInt(d.eilOp->text().trimmed()).value_or(0));
    PPTbl.fieldByName(u"CZASOPER"_s).setAsFloat(core::TryStrToFloat(d.eCzas->text().trimmed()).value_or(0));
    PPTbl.fieldByName(u"JEDNCZASU"_s).setAsInteger(d.cbCzas->currentIndex());
    PPTbl.fieldByName(u"LICZPRAC"_s)
        .setAsInteger(core::TryStrToInt(d.eLiczPrac->text().trimmed()).value_or(0));
    // Goes through the check of the field, which refuses a negative time. The row stays in edit
    // mode, and true tells the caller that it was changed.
    PPTbl.fieldByName(u"CZASEKSP"_s).setAsFloat(t);
    return true;
}

} // namespace kelm::emf
