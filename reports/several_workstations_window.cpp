/*
 * Finds people employed at several workstations at once, works out their combined occupational
 * risk and prints both results. The first "Pokaż" fills m_osoby, choosing a person loads m_stan
 * and m_zatrudnienia, and the second "Pokaż" collects the risk factors into the WOCENAWIELE table,
 * which m_ryz shows for ticking. A tick passes from the check box into m_ryz; posting the row
 * stores it and recomputes the two grade labels. Repeating an earlier step discards what the later
 * ones produced. Closing m_ryz also deletes the work rows, unless m_czyscWOcenaWiele is false.
 */
#include "reports/several_workstations_window.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/stat_rep_window.h"
#include "core/utils.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "output/preview_window.h"
#include "output/printing.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/report/print.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "reports/report_dialog.h"
#include "reports/several_workstations_reports.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

const QString kBrakDanychOkna = u"Brak danych do wydruku"_s;

// The program's print date wins when it is valid; otherwise today's date is printed.
QDate dataWydrukuOkna() {
    const QDate d = core::programState().DataWydruku;
    return d.isValid() ? d : QDate::currentDate();
}

// The tick column drawn as a check box (checked for 1).
class ZnacznikOcenyDelegate : public QStyledItemDelegate {
public:
    ZnacznikOcenyDelegate(db::Dataset* ds, QObject* parent) : QStyledItemDelegate(parent), m_ds(ds) {}
    // Draws the cell in two passes: first the usual item background without text, then a check box
    // centred on it.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // Without this the stored 0 or 1 would be drawn under the check box.
        o.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        QStyleOptionButton b;
        // The value is read by the painted row's number, not from the dataset's current row, so
        // each row shows its own tick.
        b.state = QStyle::State_Enabled |
                  (m_ds->valueAt(index.row(), m_ds->fieldByName(u"OCENCZYNN"_s).index()).toInt() == 1
                       ? QStyle::State_On
                       : QStyle::State_Off);
        const QSize s = QApplication::style()->sizeFromContents(QStyle::CT_CheckBox, &b, {}, o.widget);
        b.rect = QRect(option.rect.center() - QPoint(s.width() / 2, s.height() / 2), s);
        // In a column narrower than the box the width is cut to the cell, so the box does not run
        // into the next column.
        b.rect.setWidth(qMin(b.rect.width(), option.rect.width()));
        QApplication::style()->drawControl(QStyle::CE_CheckBox, &b, p, o.widget);
    }

private:
    // Borrowed, not owned: the window passes its m_ryz here.
    db::Dataset* m_ds;
};

QLabel* etykietaOkna(QWidget* rodzic, const QString& nazwa, const QString& tekst) {
    auto* l = new QLabel(tekst, rodzic);
    l->setObjectName(nazwa);
    return l;
}

} // namespace

TfrmPracRyzWieleStan::TfrmPracRyzWieleStan(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmPracRyzWieleStan"_s);
    setWindowTitle(u"Ryzyko zawodowe dla pracowników zatrudnionych równocześnie na wielu stanowiskach pracy"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    setMinimumSize(MinSzerokosc, MinWysokosc);
    resize(1000, 640);

    m_stan = std::make_unique<db::Dataset>();
    m_stan->setSelect(ZapytanieZatrudnien());
    m_stan->setReadOnly(true);
    // Built from two fields for the grid and the employment list: KOD 12 with SKROTNAZWA "Spawacz"
    // gives "[12] Spawacz".
    m_stan->addCalculatedField(u"KODNAZWA"_s, db::FieldType::String, 153);
    m_stan->onCalcFields = [](db::Dataset& ds) {
        ds.fieldByName(u"KODNAZWA"_s)
            .setValue(QString(u"["_s + ds.value(u"KOD"_s).toString() + u"] "_s + ds.value(u"SKROTNAZWA"_s).toString()));
    };
    // The set is looked up at each call, so the one loaded by bPokaz1Click takes effect without
    // installing the filter again.
    m_stan->onFilterRecord = [this](db::Dataset& ds) { return !m_ukryte.contains(ds.value(u"IDSTAN"_s).toInt()); };
    m_stan->setFiltered(true);

    m_ryz = std::make_unique<db::Dataset>();
    m_ryz->setTableName(u"WOCENAWIELE"_s);
    // Restricts the rows to the current database connection, so programs sharing the table do not
    // see each other's assessments.
    m_ryz->setCondition(u"IdPolaczenia = CURRENT_CONNECTION"_s);
    m_ryz->setOrderBy(u"ID"_s);
    m_ryz->addCalculatedField(u"KROTNOSC_SL"_s, db::FieldType::String, 20);
    m_ryz->onCalcFields = [](db::Dataset& ds) {
        const QVariant k = ds.value(u"KROTNOSC"_s);
        // A null multiplicity is passed on as -1, the same value that Czynnik::Krotnosc starts
        // with in the printout data.
        ds.fieldByName(u"KROTNOSC_SL"_s).setValue(TekstKrotnosci(k.isNull() ? -1.0 : k.toDouble()));
    };
    m_ryz->afterPost = [this](db::Dataset&) { db::guarded([this] { poZapisie(); }, this); };
    m_ryz->afterClose = [this](db::Dataset&) {
        // odswiezWiersze clears the flag around its own close, because it reopens the very rows
        // that would be deleted here.
        if (!m_czyscWOcenaWiele) return;
        db::guarded(
            [] {
                db::Transaction Tr(core::DajBazeDanych());
                UsunWiersze(Tr);
                Tr.commit();
            },
            this);
        // The handler is installed before zbuduj creates the check box, hence the test. The box
        // floats over the grid, so it has to be hidden separately when the rows go.
        if (DBCheckBox1) DBCheckBox1->hide();
        wyczyscEtykiety();
    };

    // Must come after both datasets are set up, since the grids' models are built on them.
    zbuduj();
    eStopka->clear();
    core::CzytajRozmiarFormy(this);
    // Rows left by programs that have ended are nobody's.
    db::guarded(
        [] {
            db::Transaction Tr(core::DajBazeDanych());
            UsunWierszeZakonczonych(Tr);
            Tr.commit();
        },
        this);
}

TfrmPracRyzWieleStan::~TfrmPracRyzWieleStan() {
    // Covers a window destroyed without being closed. It runs while the datasets and widgets still
    // exist, which the afterClose handler of m_ryz needs.
    zamknij();
    core::ZapiszRozmiarFormy(this);
}

void TfrmPracRyzWieleStan::zbuduj() {
    auto* glowny = new QVBoxLayout(this);

    auto* gora = new QHBoxLayout;
    gora->addWidget(etykietaOkna(this, u"lOd"_s, u" Zatrudnienie od :"_s));
    dtOd = core::PoleDaty(this, u"dtOd"_s);
    gora->addWidget(dtOd);
    gora->addWidget(etykietaOkna(this, u"lDo"_s, u"do :"_s));
    dtDo = core::PoleDaty(this, u"dtDo"_s);
    gora->addWidget(dtDo);
    bPokaz1 = core::przycisk(this, u"bPokaz1"_s, u"Pokaż"_s, this, [this] { bPokaz1Click(); });
    gora->addWidget(bPokaz1);
    lStopka = etykietaOkna(this, u"lStopka"_s, u"Treść stopki: "_s);
    gora->addWidget(lStopka);
    eStopka = new QLineEdit(this);
    eStopka->setObjectName(u"eStopka"_s);
    eStopka->setMaxLength(120);
    gora->addWidget(eStopka, 1);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Zamknij"_s, this, [this] { reject(); });
    gora->addWidget(bAnuluj);
    glowny->addLayout(gora);

    auto* srodek = new QHBoxLayout;
    glowny->addLayout(srodek, 1);

    auto* lewa = new QFrame(this);
    lewa->setObjectName(u"pPracownicy"_s);
    lewa->setFrameShape(QFrame::StyledPanel);
    auto* ll = new QVBoxLayout(lewa);
    QLabel* naglowek =
        etykietaOkna(lewa, u"lPracownicy"_s, u"Pracownicy zatrudnieni równocześnie na więcej niż jednym stanowisku pracy"_s);
    naglowek->setWordWrap(true);
    ll->addWidget(naglowek);
    lbPracownicy = new QListWidget(lewa);
    lbPracownicy->setObjectName(u"lbPracownicy"_s);
    lbPracownicy->setSortingEnabled(true);
    ll->addWidget(lbPracownicy, 1);
    auto* lp = new QHBoxLayout;
    bDrukuj = core::przycisk(lewa, u"bDrukuj"_s, u"Drukuj"_s, this, [this] { DrukujWykaz(true); });
    bPodglad = core::przycisk(lewa, u"bPodglad"_s, u"Podgląd"_s, this, [this] { DrukujWykaz(false); });
    lp->addWidget(bDrukuj);
    lp->addWidget(bPodglad);
    ll->addLayout(lp);
    srodek->addWidget(lewa, 2);

    auto* prawa = new QFrame(this);
    prawa->setObjectName(u"pStanowiska"_s);
    prawa->setFrameShape(QFrame::StyledPanel);
    auto* lr = new QVBoxLayout(prawa);
    lr->addWidget(etykietaOkna(prawa, u"lStanowiska"_s, u"Lista stanowisk równoczesnego zatrudnienia"_s));
    auto* data = new QHBoxLayout;
    data->addWidget(etykietaOkna(prawa, u"lDataOceny"_s, u"Data oceny:"_s));
    dtDOceny = core::PoleDaty(prawa, u"dtDOceny"_s);
    data->addWidget(dtDOceny);
    bPokaz2 = core::przycisk(prawa, u"bPokaz2"_s, u"Pokaż"_s, this, [this] { bPokaz2Click(); });
    data->addWidget(bPokaz2);
    data->addStretch(1);
    lr->addLayout(data);

    DBGrid1 = new QTableView(prawa);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    lr->addWidget(DBGrid1, 1);
    m_mStan = std::make_unique<db::DatasetModel>(m_stan.get());
    m_mStan->setColumns({db::gridColumn(u"KODNAZWA"_s, u"Stanowisko"_s, 26, true),
                         db::gridColumn(u"DATAZATR"_s, u"Data zatrudnienia"_s, 12, true),
                         db::gridColumn(u"DATAZAK"_s, u"Data zakończenia"_s, 12, true)});
    m_mStan->setReadOnly(true);
    db::attachDatasetView(DBGrid1, m_mStan.get());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Each click switches one row and leaves the others selected, so several employments can be
    // chosen together.
    DBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);
    // Both objects are watched because focus events reach the table itself while mouse events
    // reach its viewport.
    DBGrid1->installEventFilter(this);
    DBGrid1->viewport()->installEventFilter(this);

    DBGrid2 = new QTableView(prawa);
    DBGrid2->setObjectName(u"DBGrid2"_s);
    lr->addWidget(DBGrid2, 2);
    m_mRyz = std::make_unique<db::DatasetModel>(m_ryz.get());
    // The tick must stay in column 0: the delegate, umiescZnacznik and eventFilter all refer to it
    // by that number.
    m_mRyz->setColumns({db::gridColumn(u"OCENCZYNN"_s, u" "_s, 3, true),
                        db::gridColumn(u"STANSKROT"_s, u"Stanowisko"_s, 18, true),
                        db::gridColumn(u"CZYNNIK"_s, u"Czynnik"_s, 24, true),
                        db::gridColumn(u"KROTNOSC_SL"_s, u"Krotność"_s, 8, true),
                        db::gridColumn(u"OCENAKOMP"_s, u"Ocena łączna"_s, 12, true),
                        db::gridColumn(u"OCENAKONC"_s, u"Ocena końcowa"_s, 12, true)});
    db::attachDatasetView(DBGrid2, m_mRyz.get());
    DBGrid2->setItemDelegateForColumn(0, new ZnacznikOcenyDelegate(m_ryz.get(), DBGrid2));
    DBGrid2->installEventFilter(this);
    // As a child of the viewport the box shares its coordinates, so a cell's visualRect can be
    // used directly as its position.
    DBCheckBox1 = new QCheckBox(DBGrid2->viewport());
    DBCheckBox1->setObjectName(u"DBCheckBox1"_s);
    DBCheckBox1->hide();
    // clicked is emitted for the user's action only, not for setChecked, so moving the box to
    // another row does not count as a tick.
    connect(DBCheckBox1, &QCheckBox::clicked, this, db::guard([this] { DBCheckBox1Click(); }, this));

    auto* oceny = new QHBoxLayout;
    oceny->addWidget(etykietaOkna(prawa, u"lNaglOcenaL"_s, u" Ocena łączna:"_s));
    lOcenaL = etykietaOkna(prawa, u"lOcenaL"_s, {});
    lOcenaL->setMinimumWidth(110);
    lOcenaL->setAutoFillBackground(true);
    oceny->addWidget(lOcenaL);
    oceny->addWidget(etykietaOkna(prawa, u"lNaglOcenaK"_s, u" Ocena końcowa:"_s));
    lOcenaK = etykietaOkna(prawa, u"lOcenaK"_s, {});
    lOcenaK->setMinimumWidth(110);
    lOcenaK->setAutoFillBackground(true);
    oceny->addWidget(lOcenaK);
    oceny->addStretch(1);
    lr->addLayout(oceny);
    auto* wydruki = new QHBoxLayout;
    wydruki->addStretch(1);
    BitBtnWithColor1 = core::przycisk(prawa, u"BitBtnWithColor1"_s, u"Drukuj"_s, this, [this] { DrukujOcene(true); });
    BitBtnWithColor2 = core::przycisk(prawa, u"BitBtnWithColor2"_s, u"Podgląd"_s, this, [this] { DrukujOcene(false); });
    BitBtnWithColor3 = core::przycisk(prawa, u"BitBtnWithColor3"_s, u"Przelicz"_s, this, [this] { BitBtnWithColor3Click(); });
    for (auto* b : {BitBtnWithColor1, BitBtnWithColor2, BitBtnWithColor3}) wydruki->addWidget(b);
    lr->addLayout(wydruki);
    srodek->addWidget(prawa, 3);

    // Inside a QDialog push buttons are auto-default, and Enter pressed in a date or footer field
    // would otherwise trigger one of them.
    for (auto* b : {bPokaz1, bPokaz2, bAnuluj, bDrukuj, bPodglad, BitBtnWithColor1, BitBtnWithColor2, BitBtnWithColor3})
        b->setAutoDefault(false);

    connect(lbPracownicy, &QListWidget::itemClicked, this, db::guard([this] { lbPracownicyClick(); }, this));
    connect(lbPracownicy, &QListWidget::currentRowChanged, this, [this](int) {
        // Keys move the choice as a click does.
        if (lbPracownicy->hasFocus()) db::guarded([this] { lbPracownicyClick(); }, this);
    });
    connect(dtDOceny, &QDateEdit::dateChanged, this, db::guard([this] { dtDOcenyChange(); }, this));
    // A table view gets its selection model together with its data model, so this has to follow
    // the attaching of m_mRyz. The grid's cell and the dataset's row can each change on their own,
    // so the check box follows both signals.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { umiescZnacznik(); });
    connect(m_ryz.get(), &db::Dataset::currentRowChanged, this, [this] { umiescZnacznik(); });
}

void TfrmPracRyzWieleStan::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and must not reset the dates the user has entered.
    if (!e->spontaneous()) db::guarded([this] { FormShow(); }, this);
}

void TfrmPracRyzWieleStan::FormShow() {
    // Arms zamknij again, so a window shown a second time is also cleaned up when it closes.
    m_zamkniete = false;
    const QDate d = DataStanuRaportow();
    // Without the blockers, setting the assessment date would run dtDOcenyChange in the middle of
    // the initialisation.
    const QSignalBlocker b1(dtOd), b2(dtDo), b3(dtDOceny);
    dtOd->setDate(core::OdejmijRok(d));
    dtDo->setDate(d);
    dtDOceny->setDate(d);
    wyczyscEtykiety();
    const bool Numeruj = core::Opcje().NumStr;
    lStopka->setEnabled(Numeruj);
    eStopka->setEnabled(Numeruj);
}

void TfrmPracRyzWieleStan::wyczyscEtykiety() {
    for (QLabel* l : {lOcenaL, lOcenaK}) {
        l->clear();
        PokazKolorOceny(l, 0);
    }
}

void TfrmPracRyzWieleStan::PokazKolorOceny(QLabel* l, int Kod) {
    // The grade's colour is the label's face under black or white text, whichever contrasts more
    // (yellow text on the window's light face could not be read); no grade: black text alone.
    const QColor Barwa = KolorOcenyOkna(Kod);
    // Starts from the window's own palette each time, so the colour of a previous grade does not
    // linger on the label.
    QPalette p = palette();
    // Integer division makes codes below 10 count as no grade: 9 / 10 is 0 and keeps the plain
    // face, 10 / 10 is 1 and gets a colour.
    if (Kod / 10 >= 1) {
        p.setColor(QPalette::Window, Barwa);
        p.setColor(QPalette::WindowText, core::KontrastKolorow(Qt::black, Barwa) >= core::KontrastKolorow(Qt::white, Barwa)
                                             ? QColor(Qt::black)
                                             : QColor(Qt::white));
    } else {
        p.setColor(QPalette::WindowText, Qt::black);
    }
    l->setPalette(p);
    // Kept on the label so that DrukujOcene can pick the matching print colour from the code.
    l->setProperty("kod", Kod);
}

void TfrmPracRyzWieleStan::zamknijWiersze() {
    if (m_ryz->isOpen()) {
        // A row still in edit has to be settled while the dataset is open; only then may the close
        // delete the work rows.
        m_ryz->checkBrowseMode();
        m_ryz->close();
    }
}

void TfrmPracRyzWieleStan::zamknijZatrudnienia() {
    if (m_stan->isOpen()) m_stan->close();
    // The list mirrors the rows of m_stan by position, so the two are emptied together.
    m_zatrudnienia.clear();
}

void TfrmPracRyzWieleStan::bPokaz1Click() {
    wyczyscEtykiety();
    zamknijWiersze();
    zamknijZatrudnienia();
    lbPracownicy->clear();
    m_osoby.clear();
    // m_wybrany is an index into m_osoby and is meaningless once that list is cleared. Resetting
    // both before the query also leaves a consistent empty state if the query throws.
    m_wybrany = -1;
    db::Transaction Tr(core::DajBazeDanych());
    // Loaded before the search because both the search and the filter of m_stan leave out these
    // workstations.
    m_ukryte = UkryteStanowiska(Tr, core::IdUzytkownika());
    m_osoby = PracownicyWieluStanowisk(Tr, dtOd->date(), dtDo->date(), m_ukryte);
    Tr.commit();
    for (qsizetype i = 0; i < m_osoby.size(); ++i) {
        auto* it = new QListWidgetItem(m_osoby[i].Tekst());
        // The list widget sorts its items, so an item's row is not its index in m_osoby. With
        // "Nowak" at index 0 and "Adamski" at index 1, the first row shown carries 1.
        it->setData(Qt::UserRole, static_cast<int>(i));
        lbPracownicy->addItem(it);
    }
}

void TfrmPracRyzWieleStan::lbPracownicyClick() {
    QListWidgetItem* it = lbPracownicy->currentItem();
    if (!it) return;
    wyczyscEtykiety();
    zamknijWiersze();
    zamknijZatrudnienia();
    m_wybrany = it->data(Qt::UserRole).toInt();
    m_stan->setParam(u"pIdPrac"_s, m_osoby[m_wybrany].Id);
    m_stan->setParam(u"dataOd"_s, dtOd->date());
    m_stan->setParam(u"dataDo"_s, dtDo->date());
    m_stan->open(core::DajBazeDanych());
    // Copied in the dataset's row order, so a grid row number is also an index into
    // m_zatrudnienia. wybierzAutomatycznie and bPokaz2Click depend on this.
    for (int r = 0; r < m_stan->recordCount(); ++r)
        m_stan->withRow(r, [this] {
            const db::Dataset& s = *m_stan;
            m_zatrudnienia.append({s.value(u"IDSTAN"_s).toInt(), s.value(u"KODNAZWA"_s).toString(),
                                   s.value(u"DATAZATR"_s).toDate(), s.value(u"DATAZAK"_s).toDate(),
                                   s.value(u"IDRODZSTRUKT"_s).toInt()});
        });
    wybierzAutomatycznie();
}

void TfrmPracRyzWieleStan::dtDOcenyChange() {
    wybierzAutomatycznie();
}

void TfrmPracRyzWieleStan::wybierzAutomatycznie() {
    // The assessment date can be changed before any person is chosen; there is nothing to select
    // then.
    if (!m_stan->isOpen()) return;
    db::Transaction Tr(core::DajBazeDanych());
    const QDate Data = dtDOceny->date();
    // The callback tells whether a workstation has a session for the assessment date. It queries
    // through Tr, so the commit has to wait until the choice is complete.
    const QList<int> Wybrane = WybierzZatrudnienia(m_zatrudnienia, Data, [&](int IdStan) {
        return NajnowszaSesja(Tr, IdStan, Data).has_value();
    });
    Tr.commit();
    QItemSelectionModel* sm = DBGrid1->selectionModel();
    sm->clearSelection();
    // Select adds to the selection without clearing it, so the rows accumulate after the single
    // clearSelection above.
    for (int r : Wybrane)
        sm->select(m_mStan->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Work rows gathered for the earlier selection or date no longer match, so they are closed,
    // which also empties the grade labels.
    zamknijWiersze();
}

QList<int> TfrmPracRyzWieleStan::WybraneWiersze() const {
    QList<int> l;
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows()) l << i.row();
    // selectedRows gives no guaranteed order; sorting passes the employments on in the order the
    // grid shows them.
    std::sort(l.begin(), l.end());
    return l;
}

void TfrmPracRyzWieleStan::bPokaz2Click() {
    if (!m_stan->isOpen() || m_wybrany < 0) return;
    // Set before the close below, so that the previous assessment's rows are deleted and do not
    // mix with the new ones.
    m_czyscWOcenaWiele = true;
    zamknijWiersze();
    QList<Zatrudnienie> Wybrane;
    for (int r : WybraneWiersze())
        if (r < m_zatrudnienia.size()) Wybrane << m_zatrudnienia[r];
    {
        db::Transaction Tr(core::DajBazeDanych());
        // Committed in a transaction of its own before otworzWiersze, so the rows are in the table
        // when m_ryz reads it.
        ZbierzCzynniki(Tr, m_osoby[m_wybrany], Wybrane, dtDOceny->date(), core::NazwaKomputera());
        Tr.commit();
    }
    otworzWiersze();
    OdswiezOceneLaczna();
}

void TfrmPracRyzWieleStan::otworzWiersze() {
    m_ryz->open(core::DajBazeDanych());
    umiescZnacznik();
}

void TfrmPracRyzWieleStan::poZapisie() {
    // A post raised while this method is already running is ignored, so it cannot start itself
    // again.
    if (m_zapisywanie) return;
    m_zapisywanie = true;
    // Resets the flag on every way out, including the rethrow below; a flag left set would stop
    // later ticks from being stored.
    struct Koniec {
        bool& f;
        ~Koniec() { f = false; }
    } koniec{m_zapisywanie};
    db::Dataset& t = *m_ryz;
    // A row with CZYSUM 1 stands for a group: its tick is copied to the rows with the same session
    // and factor type. Unticking one with IDSESPOM 7 and TYPCZYNN 2 passes 7, 2 and 0 to
    // UstawZnacznikGrupy.
    const bool Suma = t.value(u"CZYSUM"_s).toInt() == 1;
    const int IdSes = t.value(u"IDSESPOM"_s).toInt(), Typ = t.value(u"TYPCZYNN"_s).toInt();
    const int Znacznik = t.value(u"OCENCZYNN"_s).toInt();
    try {
        // The row and its group are saved in one transaction, so a failure cannot leave the group
        // only partly changed.
        db::Transaction Tr(core::DajBazeDanych());
        db::applyUpdates({&t}, Tr);
        if (Suma) UstawZnacznikGrupy(Tr, IdSes, Typ, Znacznik);
        Tr.commit();
    } catch (...) {
        // Drops the pending change, so the grid does not go on holding a tick that was not stored.
        t.cancelUpdates();
        throw;
    }
    // The rows are read again (without deleting them) to show the group's ticks once the grid has
    // finished moving to the row the user went to.
    if (Suma) QMetaObject::invokeMethod(this, [this] { db::guarded([this] { odswiezWiersze(); }, this); }, Qt::QueuedConnection);
    OdswiezOceneLaczna();
    umiescZnacznik();
}

void TfrmPracRyzWieleStan::odswiezWiersze() {
    db::Dataset& t = *m_ryz;
    // The call is queued from poZapisie, and the dataset may have been closed before it arrives.
    if (!t.isOpen()) return;
    // A tick of another row still in edit is stored first.
    t.checkBrowseMode();
    if (!t.isOpen()) return;
    // The row is remembered by ID, not by position, so that the same one can be found after
    // reopening; an empty set gives an invalid value and the search is skipped.
    const QVariant Id = t.isEmpty() ? QVariant() : t.value(u"ID"_s);
    // Turns off the deletion in afterClose for this one close; the former setting is put back
    // right after it.
    const bool Czysc = std::exchange(m_czyscWOcenaWiele, false);
    t.close();
    m_czyscWOcenaWiele = Czysc;
    t.open(core::DajBazeDanych());
    if (Id.isValid()) t.locate(u"ID"_s, Id);
    umiescZnacznik();
}

void TfrmPracRyzWieleStan::OdswiezOceneLaczna() {
    // The grades are worked out from the database, not from the grid, so ticks have to be stored
    // before this is called.
    db::Transaction Tr(core::DajBazeDanych());
    const OcenaLaczna o = DajOceneLaczna(Tr);
    Tr.commit();
    auto pokaz = [this](QLabel* l, int Kod) {
        l->setText(DajNazweOceny(Kod));
        PokazKolorOceny(l, Kod);
    };
    pokaz(lOcenaL, o.Komp);
    pokaz(lOcenaK, o.Konc);
}

// A single real check box serves the whole column: it covers the current cell when that lies in
// column 0 and is hidden otherwise. The other cells only show the box painted by the delegate.
void TfrmPracRyzWieleStan::umiescZnacznik() {
    const QModelIndex i = DBGrid2->currentIndex();
    if (!m_ryz->isOpen() || m_ryz->isEmpty() || !i.isValid() || i.column() != 0) {
        DBCheckBox1->hide();
        return;
    }
    {
        const QSignalBlocker b(DBCheckBox1);
        DBCheckBox1->setChecked(m_ryz->value(u"OCENCZYNN"_s).toInt() == 1);
    }
    // Leaves a 2-pixel margin inside the cell: a 30 by 20 cell at (0, 40) gives a 26 by 16 box at
    // (2, 42).
    const QRect r = DBGrid2->visualRect(i).adjusted(2, 2, -2, -2);
    DBCheckBox1->setGeometry(r);
    DBCheckBox1->show();
    DBCheckBox1->raise();
}

void TfrmPracRyzWieleStan::DBCheckBox1Click() {
    if (!m_ryz->isOpen() || m_ryz->isEmpty()) return;
    const int Znacznik = DBCheckBox1->isChecked() ? 1 : 0;
    // An unchanged value does not put the row into edit, which avoids a pointless save.
    if (m_ryz->value(u"OCENCZYNN"_s).toInt() == Znacznik) return;
    // This only changes the row in edit. It is stored when the row is posted, for example on
    // moving to another row, recalculating or printing.
    m_ryz->edit();
    m_ryz->setValue(u"OCENCZYNN"_s, Znacznik);
    DBGrid2->viewport()->update();
}

void TfrmPracRyzWieleStan::BitBtnWithColor3Click() {
    // A pending tick is stored first so that it counts in the result; the labels are then
    // refreshed even if nothing was pending.
    if (m_ryz->isOpen()) m_ryz->checkBrowseMode();
    OdswiezOceneLaczna();
}

bool TfrmPracRyzWieleStan::eventFilter(QObject* o, QEvent* e) {
    // A key the check box does not take comes back through the grid: not passed on again.
    if (m_przekazywanie) return QDialog::eventFilter(o, e);
    struct Przekaz {
        bool& f;
        void operator()(QKeyEvent* k, QWidget* Cel) {
            f = true;
            // A fresh event is sent because Qt is still delivering the original one to the grid.
            QKeyEvent kopia(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat());
            QApplication::sendEvent(Cel, &kopia);
            f = false;
        }
    } przekaz{m_przekazywanie};
    if (o == DBGrid2 && e->type() == QEvent::KeyRelease && m_przekazanyKlawisz != 0 &&
        static_cast<QKeyEvent*>(e)->key() == m_przekazanyKlawisz) {
        // The release of a key passed on goes where its press went.
        m_przekazanyKlawisz = 0;
        przekaz(static_cast<QKeyEvent*>(e), DBCheckBox1);
        return true;
    }
    if (o == DBGrid2 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QModelIndex i = DBGrid2->currentIndex();
        // A key typed in the tick column goes to the check box (the space bar toggles it).
        if (i.isValid() && i.column() == 0 && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab &&
            !k->text().isEmpty() && DBCheckBox1->isVisible()) {
            // Keys that carry no text, such as the arrows, fail the test above and keep moving
            // through the grid.
            DBCheckBox1->setFocus();
            // Remembered so that the release can follow the press: a check box toggles when the
            // space bar is released, not when it goes down.
            m_przekazanyKlawisz = k->key();
            przekaz(k, DBCheckBox1);
            return true;
        }
    }
    if ((o == DBGrid1 && e->type() == QEvent::FocusIn) ||
        (o == DBGrid1->viewport() && e->type() == QEvent::MouseButtonRelease)) {
        // Entering the employments and a click in them choose again; then "Pokaż" has the focus.
        // The window's own activation or a popup closing gives the focus back without entering.
        const bool Klik = e->type() == QEvent::MouseButtonRelease;
        const auto wejscie = [](Qt::FocusReason r) {
            return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
                   r == Qt::ShortcutFocusReason;
        };
        // Klik is tested first, so the cast to a focus event happens only for the FocusIn case.
        if (Klik || wejscie(static_cast<QFocusEvent*>(e)->reason())) {
            // Queued so that the table finishes handling the click first; its own switching of the
            // row would otherwise alter the automatic choice.
            QMetaObject::invokeMethod(this, [this, Klik] {
                db::guarded([this] { wybierzAutomatycznie(); }, this);
                if (Klik) bPokaz2->setFocus();
            }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------------------------------------

QPrinter& TfrmPracRyzWieleStan::Drukarka() {
    // Created at the first printout and kept for the later ones.
    if (!m_drukarka) m_drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_drukarka;
}

// Serves both printouts through the fields they share. The dates, footer and margins are set
// before the counting pass because the pages are laid out from them.
template <typename F> bool TfrmPracRyzWieleStan::drukuj(F& Forma, bool Drukowanie) {
    Forma.DataWydruku = dataWydrukuOkna();
    Forma.Okres = u"w okresie od: "_s + dtOd->text() + u" do: "_s + dtDo->text();
    Forma.Stopka = eStopka->text();
    Forma.NumerujStrony = core::Opcje().NumStr;
    core::UstawMarginesy(Forma.Raport);
    // Cleared so that a count from an earlier run does not remain when numbering is off.
    Forma.LiczbaStron = 0;
    if (Forma.NumerujStrony) {
        std::unique_ptr<core::TfrmStatRep> wlasne;
        // Uses the program's waiting window if there is one, otherwise a temporary one. The
        // QPointer becomes null if the window is destroyed during counting, so the close
        // afterwards is skipped.
        QPointer<core::TfrmStatRep> Czekaj = core::frmStatRep();
        if (!Czekaj) {
            wlasne = std::make_unique<core::TfrmStatRep>(this);
            Czekaj = wlasne.get();
        }
        Czekaj->show();
        // The total in "n / m" has to be known before the first page is printed, hence a separate
        // pass over the whole report.
        Forma.LiczbaStron = Forma.Raport.countPages();
        if (Czekaj) Czekaj->close();
    }
    if (Drukowanie) {
        report::setupPrinter(Drukarka(), Forma.Raport.pageSize(), Forma.Raport.orientation());
        return output::DrukujNaDrukarce(
            Drukarka(), [&] { return report::printStreamed(Forma.Raport, Drukarka()); }, this);
    }
    Forma.Raport.prepare();
    // The preview is given the address of the report, so the form must outlive this call; m_wykaz
    // and m_ocena hold it.
    Podglad = output::PokazPodglad(Forma.Raport, {u"WydrPrac"_s, 0, Forma.Raport.isLandscape(), &Forma.Raport},
                                   PodgladModalny);
    return true;
}

void TfrmPracRyzWieleStan::DrukujWykaz(bool Drukowanie) {
    if (m_osoby.isEmpty()) {
        ui::prompter().information(u"Informacja"_s, kBrakDanychOkna, this);
        return;
    }
    if (!m_wykaz) m_wykaz = std::make_unique<TqrOcenaWieleStanFrm>();
    {
        db::Transaction Tr(core::DajBazeDanych());
        // The employments are read anew for each run and replace the previous list; m_osoby itself
        // stays as found by the first "Pokaż".
        m_wykaz->Osoby = DaneWykazu(Tr, m_osoby, dtOd->date(), dtDo->date(), m_ukryte);
        Tr.commit();
    }
    drukuj(*m_wykaz, Drukowanie);
}

void TfrmPracRyzWieleStan::DrukujOcene(bool Drukowanie) {
    // Stores a tick still in edit, because the row count and the printout data are both read from
    // the database.
    if (m_ryz->isOpen()) m_ryz->checkBrowseMode();
    int Wierszy = 0;
    {
        db::Transaction Tr(core::DajBazeDanych());
        Wierszy = LiczbaWierszy(Tr);
        Tr.commit();
    }
    // With no work rows or no chosen person there is nothing to print; the second test also
    // protects the index into m_osoby below.
    if (Wierszy == 0 || m_wybrany < 0) {
        ui::prompter().information(u"Informacja"_s, kBrakDanychOkna, this);
        return;
    }
    if (!m_ocena) m_ocena = std::make_unique<TqrOcenaWieleRyzFrm>();
    TqrOcenaWieleRyzFrm& F = *m_ocena;
    F.Osoba = m_osoby[m_wybrany];
    // Text and colour codes are taken from the labels, so the paper shows the same grades as the
    // window.
    F.OcenaL = lOcenaL->text();
    F.OcenaK = lOcenaK->text();
    F.KolorL = KolorOcenyWydruku(lOcenaL->property("kod").toInt());
    F.KolorK = KolorOcenyWydruku(lOcenaK->property("kod").toInt());
    {
        db::Transaction Tr(core::DajBazeDanych());
        F.Stanowiska = DaneOceny(Tr, F.Osoba.Id, dtOd->date(), dtDo->date(), m_ukryte);
        Tr.commit();
    }
    drukuj(F, Drukowanie);
}

// ---------------------------------------------------------------------------------------------

void TfrmPracRyzWieleStan::zamknij() {
    // Closing can arrive here from closeEvent, done and the destructor in turn. The first call
    // does the work and the rest return, until FormShow clears the flag.
    if (m_zamkniete) return;
    m_zamkniete = true;
    db::guarded([this] { zamknijWiersze(); }, this);
    zamknijZatrudnienia();
    lbPracownicy->clear();
    m_osoby.clear();
    m_wybrany = -1;
}

void TfrmPracRyzWieleStan::closeEvent(QCloseEvent* e) {
    // The title bar's close button comes this way; QDialog::closeEvent may go on to reject and
    // done, where the second call does nothing.
    zamknij();
    QDialog::closeEvent(e);
}

void TfrmPracRyzWieleStan::done(int r) {
    // "Zamknij" and the Escape key end in done without a close event, so the clean-up is needed
    // here as well.
    zamknij();
    QDialog::done(r);
}

} // namespace kelm::reports
