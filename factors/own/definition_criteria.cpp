// The criteria page of the definition window and its dialog: the criteria are kept in the window
// (a cached dataset of KWCzynnWl) and stored with the factor by "Ok"; "Anuluj" leaves none behind.

#include "core/memo_window.h"
#include "core/modal_result.h"
#include "core/window_style.h"
#include "factors/own/definition_window.h"
#include "factors/own/window_texts.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

// The checks of a name typed in the criteria or parameter dialog; true when it is refused.
bool nazwaOdrzucona(const QString& Nazwa, const QString& KomunikatPusta, QWidget* Okno) {
    // At most one warning appears, since a name that is blank after trimming cannot contain an
    // apostrophe.
    bool Odrzucona = false;
    // Trimming serves the test alone; the dialogs store the name with its outer spaces.
    if (Nazwa.trimmed().isEmpty()) {
        ui::prompter().warning(kTytulUwagi, KomunikatPusta, Okno);
        Odrzucona = true;
    }
    if (Nazwa.contains(u'\'')) {
        ui::prompter().warning(kTytulUwagi, u" Nazwa kryterium nie może zawierać znaków ' (apostrofu)"_s,
                               Okno);
        Odrzucona = true;
    }
    return Odrzucona;
}

// Hands the two buttons back through its reference parameters and returns their row for the caller
// to place. The buttons belong to the dialog.
QHBoxLayout* przyciskiDialogu(QDialog* d, core::TBitBtnWithColor*& bOk, core::TBitBtnWithColor*& bAnuluj) {
    auto* l = new QHBoxLayout;
    l->addStretch(1);
    bOk = core::przycisk(d, u"bOk"_s, u"Ok"_s);
    bOk->setDefault(true);
    bAnuluj = core::przycisk(d, u"bAnuluj"_s, u"Anuluj"_s);
    bAnuluj->setToolTip(u"Anulowanie wprowadzonych danych."_s);
    // done is virtual, so the click reaches the dialog's own override, which may refuse the name
    // and leave the dialog open.
    QObject::connect(bOk, &QPushButton::clicked, d, [d] { d->done(core::mrOk); });
    QObject::connect(bAnuluj, &QPushButton::clicked, d, [d] { d->done(core::mrCancel); });
    l->addWidget(bOk);
    l->addWidget(bAnuluj);
    return l;
}

// Enter on the criteria grid changes the current criterion, as a double click does.
class KlawiszeKryteriow : public QObject {
public:
    KlawiszeKryteriow(TfrmNowyCzynnik* Okno, QObject* Rodzic) : QObject(Rodzic), m_okno(Okno) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // Key_Return is the main key and Key_Enter the one on the numeric keypad.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                db::guarded([this] { m_okno->DBDataPPDblClick(); }, m_okno);
                // Reports the key as handled, so the grid does not act on it as well.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    // Not owned. The filter is a child of the grid, which is part of this window, and goes away
    // with it.
    TfrmNowyCzynnik* m_okno;
};

} // namespace

// Chains the dataset, its model and the grid, in that order, as each is built on a pointer to the
// one before. pcDaneCzynn must already exist, because the finished page is added to it at the end.
void TfrmNowyCzynnik::budujStroneKryteriow() {
    ts_2 = new QWidget;
    ts_2->setObjectName(u"ts_2"_s);
    auto* l = new QVBoxLayout(ts_2);
    m_kryteria = std::make_unique<db::Dataset>();
    m_kryteria->setTableName(u"KWCZYNNWL"_s);
    // The criteria dialog reads and writes these columns by name, so a renamed field has to be
    // changed there too.
    for (const QString& f : {u"IDKRYTERIUM"_s, u"KRYTERIUM"_s, u"WAGA"_s, u"IDCZYNN"_s})
        m_kryteria->addField(f);
    m_kryteria->setOrderBy(u"IDKRYTERIUM"_s);
    m_modelKryteriow = std::make_unique<db::DatasetModel>(m_kryteria.get());
    QList<db::GridColumn> Kolumny(2);
    Kolumny[0].fieldName = u"KRYTERIUM"_s;
    Kolumny[0].title = u"Nazwa kryterium"_s;
    Kolumny[0].width = 65;
    Kolumny[1].fieldName = u"WAGA"_s;
    Kolumny[1].title = u"Waga"_s;
    Kolumny[1].width = 5;
    m_modelKryteriow->setColumns(Kolumny);
    // Nothing is typed into the grid itself; changes go through the dialog, where the name is
    // checked before it is stored.
    m_modelKryteriow->setReadOnly(true);
    DBDataPP = new QTableView(ts_2);
    DBDataPP->setObjectName(u"DBDataPP"_s);
    DBDataPP->setToolTip(u"Aby modyfikować - kliknij dwukrotnie na wybranej pozycji "_s);
    DBDataPP->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBDataPP->setModel(m_modelKryteriow.get());
    db::attachDatasetView(DBDataPP, m_modelKryteriow.get());
    DBDataPP->installEventFilter(new KlawiszeKryteriow(this, DBDataPP));
    connect(DBDataPP, &QTableView::doubleClicked, this, db::guard([this] { DBDataPPDblClick(); }, this));
    // With this policy the grid's own actions form its context menu, so adding the action is
    // enough to show it.
    DBDataPP->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* InfoMenuMech = new QAction(u"Lista kryteriów"_s, DBDataPP);
    InfoMenuMech->setObjectName(u"InfoMenuMech"_s);
    connect(InfoMenuMech, &QAction::triggered, this, db::guard([this] { InfoMenuMechClick(); }, this));
    DBDataPP->addAction(InfoMenuMech);
    l->addWidget(DBDataPP, 1);
    auto* p = new QHBoxLayout;
    bDodajKr = core::przycisk(ts_2, u"bDodajKr"_s, u"Dodaj"_s, this, [this] { bDodajKrClick(); });
    bUsunKr = core::przycisk(ts_2, u"bUsunKr"_s, u"Usuń"_s, this, [this] { bUsunKrClick(); });
    p->addWidget(bDodajKr);
    p->addWidget(bUsunKr);
    p->addStretch(1);
    l->addLayout(p);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(u"P1 = "_s, ts_2), 0, 0);
    ePrawd1 = new QLineEdit(ts_2);
    ePrawd1->setObjectName(u"ePrawd1"_s);
    g->addWidget(ePrawd1, 0, 1);
    g->addWidget(new QLabel(u"P2 = "_s, ts_2), 1, 0);
    ePrawd2 = new QLineEdit(ts_2);
    ePrawd2->setObjectName(u"ePrawd2"_s);
    g->addWidget(ePrawd2, 1, 1);
    // A band includes its lower bound and leaves the upper one to the next: with P1 = 0.3 and P2 =
    // 0.7, an index of 0.3 is medium and 0.7 is high. The last band also includes 1.
    g->addWidget(new QLabel(u"  0  <=  P  <  P1  -  małe "_s, ts_2), 0, 2);
    g->addWidget(new QLabel(u"P1  <=  P  <  P2  -  średnie "_s, ts_2), 1, 2);
    g->addWidget(new QLabel(u"P2  <=  P  <=  1  -  duże "_s, ts_2), 2, 2);
    l->addLayout(g);
    pcDaneCzynn->addTab(ts_2, u"Kryteria i wskaźniki prawdopodobieństwa"_s);
}

void TfrmNowyCzynnik::bDodajKrClick() {
    // The dialog is made on first use and then kept as a child of the window, shared by adding and
    // changing; WykonajForm therefore refills its fields on every call.
    if (!m_dialogKryterium) m_dialogKryterium = new TfrmDefKrytCzynWl(this);
    m_dialogKryterium->WykonajForm(1);
}

void TfrmNowyCzynnik::DBDataPPDblClick() {
    // Also reached by Enter through the grid's event filter, so the test for an empty list belongs
    // here and not in the mouse handling.
    if (!m_pelne || m_kryteria->isEmpty()) return;
    if (!m_dialogKryterium) m_dialogKryterium = new TfrmDefKrytCzynWl(this);
    m_dialogKryterium->WykonajForm(2);
}

void TfrmNowyCzynnik::bUsunKrClick() {
    if (m_kryteria->isEmpty()) return;
    if (ui::prompter().yesNo(u"Usunąć kryterium ?"_s, u"Usunąć wskazane kryterium ?"_s, ui::Answer::Yes,
                             this) != ui::Answer::Yes)
        return;
    // Removes the current record, that is, the row the grid stands on.
    m_kryteria->deleteRecord();
}

void TfrmNowyCzynnik::InfoMenuMechClick() {
    // Lives on the stack, so the list window is gone when the handler returns.
    core::TMemForm f(this);
    f.setWindowTitle(u"Lista kryteriów dla wybranego czynnika"_s);
    f.setWindowState(Qt::WindowNoState);
    f.PokazKolumneTabeli(this, *m_kryteria);
}

// ---- the criteria dialog --------------------------------------------------------------------------

TfrmDefKrytCzynWl::TfrmDefKrytCzynWl(TfrmNowyCzynnik* Okno) : QDialog(Okno), m_okno(Okno) {
    setObjectName(u"frmDefKrytCzynWl"_s);
    setWindowTitle(u"Parametry pojedynczego kryterium"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(u"Nazwa :"_s, this), 0, 0, Qt::AlignTop);
    mNazwa = new QPlainTextEdit(this);
    mNazwa->setObjectName(u"mNazwa"_s);
    // Tab moves on to the weight instead of putting a tab character into the name.
    mNazwa->setTabChangesFocus(true);
    core::ograniczDlugosc(mNazwa, 255);
    l->addWidget(mNazwa, 0, 1);
    l->addWidget(new QLabel(u"Waga :"_s, this), 1, 0);
    cbWaga = new QComboBox(this);
    cbWaga->setObjectName(u"cbWaga"_s);
    // The order matters: WykonajForm converts between weight and position by adding or taking away
    // 1.
    cbWaga->addItems({u"1"_s, u"2"_s, u"3"_s});
    l->addWidget(cbWaga, 1, 1, Qt::AlignLeft);
    l->addLayout(przyciskiDialogu(this, bOk, bAnuluj), 2, 0, 1, 2);
    resize(480, 200);
}

// Mode 1 adds a criterion and mode 2 changes the current one. The dataset is untouched until the
// dialog ends with Ok, so cancelling returns false and leaves no half-made record.
bool TfrmDefKrytCzynWl::WykonajForm(int Tryb) {
    db::Dataset& K = m_okno->Kryteria();
    if (Tryb == 2 && !K.isEmpty()) {
        mNazwa->setPlainText(K.value(u"KRYTERIUM"_s).toString());
        // Weight 3 selects index 2. A missing weight reads as 0 and selects nothing, and unless
        // the user picks one it is written back as 0.
        cbWaga->setCurrentIndex(K.value(u"WAGA"_s).toInt() - 1);
    } else {
        // Changing with no criteria present turns into adding; the mode is corrected here because
        // the branch after exec decides by it whether to append or edit.
        Tryb = 1;
        mNazwa->clear();
        cbWaga->setCurrentIndex(0);
    }
    mNazwa->setFocus();
    if (exec() != core::mrOk) return false;
    if (Tryb == 1) {
        // The numbers in use are collected before append, so the new, still blank record is not
        // among them.
        QList<int> Numery;
        for (int i = 0; i < K.recordCount(); ++i)
            Numery << K.valueAt(i, K.fieldByName(u"IDKRYTERIUM"_s).index()).toInt();
        K.append();
        // Ties the new criterion to the factor being defined; a changed one keeps its factor and
        // number.
        K.setValue(u"IDCZYNN"_s, m_okno->IdCzynnDef);
        K.setValue(u"IDKRYTERIUM"_s, NastepnyNumerKryterium(Numery));
    } else {
        // Works on the current record, which must still be the one whose values were loaded before
        // exec.
        K.edit();
    }
    K.setValue(u"KRYTERIUM"_s, mNazwa->toPlainText());
    K.setValue(u"WAGA"_s, cbWaga->currentIndex() + 1);
    K.post();
    return true;
}

// Returning without calling the base keeps the dialog open with the text as typed. Cancel and
// Escape arrive with another result and skip the check, so a bad name does not hold the user back.
void TfrmDefKrytCzynWl::done(int Wynik) {
    if (Wynik == core::mrOk &&
        nazwaOdrzucona(mNazwa->toPlainText(), u" Nazwa kryterium nie może być pusta"_s, this))
        return;
    QDialog::done(Wynik);
}

// ---- the parameter dialog ---------------------------------------------------------------------------

TfrmDefParamCzynWl::TfrmDefParamCzynWl(TfrmNowyCzynnik* Okno) : QDialog(Okno), m_okno(Okno) {
    setObjectName(u"frmDefParamCzynWl"_s);
    setWindowTitle(u"Definiowanie nowego parametru"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(u"Nazwa "_s, this), 0, 0, Qt::AlignTop);
    mNazwa = new QPlainTextEdit(this);
    mNazwa->setObjectName(u"mNazwa"_s);
    mNazwa->setTabChangesFocus(true);
    core::ograniczDlugosc(mNazwa, 250);
    l->addWidget(mNazwa, 0, 1);
    l->addWidget(new QLabel(u"Jednostka "_s, this), 1, 0);
    eJedn = new QLineEdit(this);
    eJedn->setObjectName(u"eJedn"_s);
    eJedn->setMaxLength(30);
    l->addWidget(eJedn, 1, 1);
    l->addLayout(przyciskiDialogu(this, bOk, bAnuluj), 2, 0, 1, 2);
    resize(480, 200);
}

// The result is left in the window's NowaNazwaParam and NowaJednParam. The name is cleared before
// the dialog opens, so it is empty after a cancel, while the unit is written on Ok alone; callers
// should go by the returned value.
bool TfrmDefParamCzynWl::WykonajForm() {
    mNazwa->clear();
    eJedn->clear();
    m_okno->NowaNazwaParam.clear();
    mNazwa->setFocus();
    if (exec() != core::mrOk) return false;
    m_okno->NowaNazwaParam = mNazwa->toPlainText();
    m_okno->NowaJednParam = eJedn->text();
    return true;
}

void TfrmDefParamCzynWl::done(int Wynik) {
    if (Wynik == core::mrOk &&
        nazwaOdrzucona(mNazwa->toPlainText(), u" Nazwa parametru nie może być pusta"_s, this)) {
        // Puts the cursor back into the refused name. The unit is not checked and may be empty.
        mNazwa->setFocus();
        return;
    }
    QDialog::done(Wynik);
}

} // namespace kelm::own
