/*
 * Runs one modal dialog in two modes: editing the quarterly rows of a single year, or viewing and
 * printing those of a range of years. Editing works on m_ptbl, whose changes wait until OK writes
 * them together with the caller's step in one transaction; viewing works on the read-only query
 * m_pqry. WykonajForm sets the mode and the shared state, opens the matching dataset, builds a
 * grid on its model and, after the dialog closes, drops whatever was not stored. The year edits
 * and their date fields follow each other in view mode.
 */
#include "factors/radiation/ionizing/dose_registry/quarterly_editor.h"

#include "core/access_rights.h"
#include "core/data_mod.h"
#include "core/main_data.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/radiation/ionizing/dose_registry/registry_card.h"
#include "factors/radiation/rules/dose_registry.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::ionizing {

namespace {

const QString kNieprawidlowaWartosc = u"Nieprawidłowa wartość parametru !!!"_s;

// The quarterly rows of a person's years, as the grid shows them in view mode.
const QString kSqlOkresu =
    u"SELECT s.ID, s.IDOSDAW, s.ROK, s.KWARTAL, s.SKUT, s.SKUTOBCIAZ, s.ROWNOCZY, s.ROWNSKORA, s.ROWNINNE, "
    u"s.OKOLICZNOSCI, s.SPOSOBOCENY, s.KODJEDNPOM FROM POsDawSzczPrmJon s "
    u"JOIN POsDawRokPrmJon r ON r.Id = s.IDOsDaw "
    u"WHERE r.IdOsoby = :IdOsob AND r.Rok BETWEEN :RokOd AND :RokDo ORDER BY s.Rok, s.Kwartal"_s;

// The same fields as kSqlOkresu selects, so one set of grid columns fits both the table and the
// query.
const QStringList& polaKwartalu() {
    static const QStringList p{u"ID"_s,       u"IDOSDAW"_s,      u"ROK"_s,         u"KWARTAL"_s,
                               u"SKUT"_s,     u"SKUTOBCIAZ"_s,   u"ROWNOCZY"_s,    u"ROWNSKORA"_s,
                               u"ROWNINNE"_s, u"OKOLICZNOSCI"_s, u"SPOSOBOCENY"_s, u"KODJEDNPOM"_s};
    return p;
}

db::GridColumn kolumna(const QString& Pole, const QString& Tytul, int Szerokosc, QStringList Lista = {}) {
    db::GridColumn k;
    k.fieldName = Pole;
    k.title = Tytul;
    k.width = Szerokosc;
    k.pickList = std::move(Lista);
    return k;
}

// The grid's columns: the year (yellow, read only), the quarter and codes with their pick lists.
QList<db::GridColumn> kolumnySiatki() {
    // One code list serves the quarter, the circumstances and the way of assessment;
    // definiujTabele checks the same three fields with PoprawnyKod.
    const QStringList Kody = radiation::ListaKodow();
    db::GridColumn rok = kolumna(u"ROK"_s, u"Rok"_s, 5);
    rok.readOnly = true;
    rok.color = ui::toQColor(ui::clYellow);
    return {rok,
            kolumna(u"KWARTAL"_s, u"Okres\n(kwartał)"_s, 8, Kody),
            kolumna(u"SKUT"_s, u"Dawka skuteczna\n[mSv]"_s, 10),
            kolumna(u"SKUTOBCIAZ"_s, u"Dawka skuteczna\nw tym obciążająca\n[mSv]"_s, 10),
            kolumna(u"ROWNOCZY"_s, u"Dawka równoważna [mSv]\ndla oczu"_s, 10),
            kolumna(u"ROWNSKORA"_s, u"Dawka równoważna [mSv]\ndla skóry"_s, 10),
            kolumna(u"ROWNINNE"_s, u"Dawka równoważna [mSv]\ndla dłoni, przedramion,\nstóp i podudzi"_s, 12),
            kolumna(u"OKOLICZNOSCI"_s, u"Okoliczności\nnarażenia\n*)"_s, 10, Kody),
            kolumna(u"SPOSOBOCENY"_s, u"Sposób\noceny\n**)"_s, 8, Kody),
            kolumna(u"KODJEDNPOM"_s, u"Jednostka\ndokonująca\npomiarów"_s, 16)};
}

// The object name matters beyond styling: rok() uses it to tell which edit a wrong text was
// reported for.
QLineEdit* rokEdycja(QWidget* Rodzic, const QString& Nazwa) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setMaxLength(4);
    e->setMaximumWidth(60);
    return e;
}

QDateEdit* rokData(QWidget* Rodzic, const QString& Nazwa) {
    auto* d = new QDateEdit(Rodzic);
    d->setObjectName(Nazwa);
    d->setDisplayFormat(u"yyyy"_s);
    d->setCalendarPopup(false);
    // QDateEdit's own minimum lies in 1752, and an earlier year typed in the edit would not be
    // taken over as it stands.
    d->setMinimumDate(QDate(1, 1, 1));
    return d;
}

QLabel* legenda(QWidget* Rodzic, const QString& Znak, const QStringList& Teksty) {
    auto* l = new QLabel(Znak + u'\n' + Teksty.join(u'\n'), Rodzic);
    l->setWordWrap(true);
    return l;
}

} // namespace

// Builds everything except the grid, which pokazSiatke makes at each opening because it depends on
// the mode. The models work on the datasets by pointer, so the datasets must live longer than the
// models.
TfrmOsDawProm_KP::TfrmOsDawProm_KP(QWidget* parent)
    : QDialog(parent), m_ptbl(std::make_unique<db::Dataset>()), m_pqry(std::make_unique<db::Dataset>()) {
    setObjectName(u"frmOsDawProm_KP"_s);
    core::ustawKolor(this, core::kKolorPaneli);
    definiujTabele();
    m_mtbl = std::make_unique<db::DatasetModel>(m_ptbl.get());
    m_mtbl->setColumns(kolumnySiatki());
    m_mqry = std::make_unique<db::DatasetModel>(m_pqry.get());
    m_mqry->setColumns(kolumnySiatki());
    // The view model stays read only for good, while the edit model's state is set at each opening
    // from the user's right.
    m_mqry->setReadOnly(true);

    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QLabel(u"Dawki promieniowania jonizującego"_s, this);
    gora->setObjectName(u"lGora"_s);
    QFont f = gora->font();
    f.setBold(true);
    gora->setFont(f);
    glowny->addWidget(gora);

    pOkres = new QWidget(this);
    pOkres->setObjectName(u"pOkres"_s);
    auto* okres = new QHBoxLayout(pOkres);
    eRokOd = rokEdycja(pOkres, u"eRokOd"_s);
    dtRokOd = rokData(pOkres, u"dtRokOd"_s);
    eRokDo = rokEdycja(pOkres, u"eRokDo"_s);
    dtRokDo = rokData(pOkres, u"dtRokDo"_s);
    bPokaz = core::przycisk(pOkres, u"bPokaz"_s, u"Pokaż"_s, this, [this] { bPokazClick(); });
    okres->addWidget(new QLabel(u"Okres : od"_s, pOkres));
    okres->addWidget(eRokOd);
    okres->addWidget(dtRokOd);
    okres->addWidget(new QLabel(u"do"_s, pOkres));
    okres->addWidget(eRokDo);
    okres->addWidget(dtRokDo);
    okres->addWidget(bPokaz);
    okres->addStretch(1);
    glowny->addWidget(pOkres);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    PageControl1->setStyleSheet(u"QTabBar::tab { background: %1; padding: 3px 12px; }"_s.arg(
        ui::toQColor(core::kKolorPaneli).name()));
    m_stronaPomiary = new QWidget(PageControl1);
    m_stronaPomiary->setObjectName(u"tsPomiary"_s);
    auto* strona = new QVBoxLayout(m_stronaPomiary);
    lNaglowek =
        new QLabel(u"Szczegółowe dane pomiarowe do Karty ewidencyjnej rejestru dawek"_s, m_stronaPomiary);
    lNaglowek->setObjectName(u"lNaglowek"_s);
    lNaglowek->setAlignment(Qt::AlignHCenter);
    strona->addWidget(lNaglowek);
    auto* legendy = new QHBoxLayout;
    legendy->addWidget(
        legenda(m_stronaPomiary, u"*) Okoliczności narażenia"_s, radiation::LegendaOkolicznosci()), 1);
    legendy->addWidget(legenda(m_stronaPomiary, u"**) Sposób oceny"_s, radiation::LegendaSposobuOceny()), 1);
    strona->addLayout(legendy);
    PageControl1->addTab(m_stronaPomiary, u"Pomiary"_s);
    glowny->addWidget(PageControl1, 1);

    auto* dol = new QHBoxLayout;
    bDruk = core::przycisk(this, u"bDruk"_s, u"&Drukuj"_s, this, [this] { bDrukClick(); });
    bDruk->setToolTip(u"Drukuj"_s);
    IgnoreBtn = core::przycisk(this, u"IgnoreBtn"_s, u"Rezygnuj"_s, this, [this] { reject(); });
    OKBtn = core::przycisk(this, u"OKBtn"_s, u"OK"_s, this, [this] { OKBtnClick(); });
    dol->addWidget(bDruk);
    dol->addStretch(1);
    dol->addWidget(OKBtn);
    dol->addWidget(IgnoreBtn);
    glowny->addLayout(dol);
    // In a QDialog, Enter would otherwise press an auto-default button while the user is typing a
    // year or a dose. The loop must come after all buttons are made, as it finds only existing
    // ones.
    for (auto* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    // Leaving a year edit is caught in eventFilter, which carries the typed year over to the date
    // field.
    eRokOd->installEventFilter(this);
    eRokDo->installEventFilter(this);
    // The other direction: a year changed in the date field is written to the edit, and the edits
    // are what czytajOkres reads.
    connect(dtRokOd, &QDateEdit::dateChanged, this,
            [this] { eRokOd->setText(QString::number(dtRokOd->date().year())); });
    connect(dtRokDo, &QDateEdit::dateChanged, this,
            [this] { eRokDo->setText(QString::number(dtRokDo->date().year())); });
    resize(900, 520);
    // Comes after resize, so that 900 by 520 is only the starting size and a remembered one can
    // replace it; hideEvent stores it.
    core::CzytajRozmiarFormy(this);
}

// Left to Qt, the grid would be deleted as a child in the base class destructor, after the models
// and datasets held by this class are already destroyed.
TfrmOsDawProm_KP::~TfrmOsDawProm_KP() {
    // The grid goes before its models and datasets.
    delete DBGrdPromJonSzcz;
}

void TfrmOsDawProm_KP::definiujTabele() {
    db::Dataset& t = *m_ptbl;
    t.setTableName(u"POSDAWSZCZPRMJON"_s);
    t.setOrderBy(u"KWARTAL"_s);
    for (const QString& p : polaKwartalu())
        t.addField(p);
    t.fieldByName(u"ID"_s).setVisible(false);
    t.fieldByName(u"IDOSDAW"_s).setVisible(false);
    // A wrong code is refused by an exception from the field's validation, so it does not get into
    // the row.
    for (const QString& p : {u"KWARTAL"_s, u"OKOLICZNOSCI"_s, u"SPOSOBOCENY"_s})
        t.fieldByName(p).onValidate = [](db::Field& f) {
            if (!radiation::PoprawnyKod(f.asInteger())) throw db::DatasetError(kNieprawidlowaWartosc);
        };
    // Moves the counter on before onNewRecord writes it into the row, so several rows added in a
    // row get successive quarters without looking at the table again.
    t.beforeInsert = [this](db::Dataset&) { m_kwartal = radiation::NastepnyKwartal(m_kwartal); };
    t.onNewRecord = [this](db::Dataset& d) {
        // The identifier is the largest + 1, given when the rows are stored.
        d.setValue(u"IDOSDAW"_s, m_idOsDaw);
        d.setValue(u"ROK"_s, m_rok);
        d.setValue(u"KWARTAL"_s, m_kwartal);
        // Doses start at 0 rather than empty.
        for (const QString& p : {u"SKUT"_s, u"SKUTOBCIAZ"_s, u"ROWNOCZY"_s, u"ROWNSKORA"_s, u"ROWNINNE"_s})
            d.setValue(p, 0.0);
        d.setValue(u"OKOLICZNOSCI"_s, 1);
        d.setValue(u"SPOSOBOCENY"_s, 1);
        d.setValue(u"KODJEDNPOM"_s, QString());
    };
    m_pqry->setReadOnly(true);
}

// Replaces the grid with a new one for the given model. Any pointer to the former grid is invalid
// afterwards, and DBGrdPromJonSzcz is null until the first call.
void TfrmOsDawProm_KP::pokazSiatke(db::DatasetModel& Model) {
    auto* strona = static_cast<QVBoxLayout*>(m_stronaPomiary->layout());
    delete DBGrdPromJonSzcz;
    DBGrdPromJonSzcz = new QTableView(m_stronaPomiary);
    DBGrdPromJonSzcz->setObjectName(u"DBGrdPromJonSzcz"_s);
    DBGrdPromJonSzcz->verticalHeader()->hide();
    // The column titles have up to three lines.
    DBGrdPromJonSzcz->horizontalHeader()->setMinimumHeight(DBGrdPromJonSzcz->fontMetrics().lineSpacing() * 3 +
                                                           8);
    // Position 1 lies between the heading and the legends; the stretch of 1 gives the grid the
    // spare height.
    strona->insertWidget(1, DBGrdPromJonSzcz, 1);
    db::attachDatasetView(DBGrdPromJonSzcz, &Model);
}

// Returns true only when an edit was committed; viewing gives false whatever button closes it. The
// dialog can be opened again and again, so all state of the previous opening is set anew here.
bool TfrmOsDawProm_KP::WykonajForm(int Rok, int IdOsoby, const QString& Nazwa, int Tryb, int IdOsDaw,
                                   KrokZapisu PoZapisie) {
    m_rok = Rok;
    m_idOsoby = IdOsoby;
    m_idOsDaw = IdOsDaw;
    m_tryb = Tryb;
    m_poZapisie = std::move(PoZapisie);
    m_zapisane = false;
    setWindowTitle(u"Kwartalne dawki promieniowania jonizującego dla : "_s + Nazwa);
    eRokOd->setText(QString::number(Rok));
    eRokDo->setText(QString::number(Rok));
    // Brings the date fields to the year just put into the edits.
    rokWyszedl(eRokOd, dtRokOd);
    rokWyszedl(eRokDo, dtRokDo);
    db::Database& Karty = core::MainData().Karty();
    // Both datasets are closed before the mode is chosen, as the condition or the query is about
    // to change.
    m_ptbl->close();
    m_pqry->close();
    if (Tryb == kTrybEdycji) {
        m_ptbl->setCondition(u"IDOSDAW = :IdOsDaw"_s, {{u"IdOsDaw"_s, IdOsDaw}});
        m_ptbl->open(Karty);
        // Without the full right the rows can be seen but not changed; OKBtnClick checks the right
        // once more before storing.
        m_mtbl->setReadOnly(!core::PelnePrawo(core::Prawa().PPROMIEN));
        // The next new row's quarter follows the largest quarter of the year.
        m_kwartal = 0;
        // Stored quarters 1, 2 and 4 leave 4 here, and a year without rows leaves 0; beforeInsert
        // moves on from that value. The rows are read by index, so the current row does not move.
        for (int i = 0; i < m_ptbl->recordCount(); ++i)
            m_kwartal =
                std::max(m_kwartal, m_ptbl->valueAt(i, m_ptbl->fieldByName(u"KWARTAL"_s).index()).toInt());
        pokazSiatke(*m_mtbl);
        pOkres->hide();
        bDruk->hide();
        IgnoreBtn->show();
        OKBtn->setText(u"OK"_s);
        ui::setHelpContext(this, KontekstPomocyEdycji);
    } else {
        // The view starts with the single year Rok as both bounds; bPokazClick later changes only
        // the parameters.
        m_pqry->setSelect(kSqlOkresu, {{u"IdOsob"_s, IdOsoby}, {u"RokOd"_s, Rok}, {u"RokDo"_s, Rok}});
        m_pqry->open(Karty);
        pokazSiatke(*m_mqry);
        pOkres->show();
        bDruk->show();
        IgnoreBtn->hide();
        OKBtn->setText(u"Zamknij"_s);
        ui::setHelpContext(this, KontekstPomocyPodgladu);
    }
    PageControl1->setCurrentIndex(0);
    DBGrdPromJonSzcz->setFocus();
    exec();
    // Covers each way out without a commit, such as Rezygnuj, Esc or closing the window.
    if (Tryb == kTrybEdycji && !m_zapisane) m_ptbl->cancelUpdates();
    m_ptbl->close();
    m_pqry->close();
    // Releases what the caller's step has captured, which need not outlive this call.
    m_poZapisie = {};
    return Tryb == kTrybEdycji && m_zapisane;
}

// In view mode the button only closes. In edit mode the dialog closes only after a commit: with no
// right or with an error it stays open and the typed rows remain.
void TfrmOsDawProm_KP::OKBtnClick() {
    if (m_tryb != kTrybEdycji) {
        done(core::mrOk);
        return;
    }
    if (!core::SprawdzPrawoZapisu(core::Prawa().PPROMIEN, this)) return;
    // The rows' identifiers are the largest + 1 in the storing transaction: another program
    // storing rows at the same moment makes it try again.
    for (int Proba = 0;; ++Proba) {
        // Leaving the block by an exception destroys Tr before the handler runs, so each round
        // works in a transaction of its own.
        try {
            db::Transaction Tr(m_ptbl->database() ? *m_ptbl->database() : core::MainData().Karty());
            db::applyUpdates({m_ptbl.get()}, Tr);
            // The step comes after the rows are written, so it can read them in the same
            // transaction, and before the commit, so its failure prevents the save. It runs again
            // in each new round and must therefore bear being repeated.
            if (m_poZapisie) m_poZapisie(Tr);
            Tr.commit();
            break;
        } catch (const db::DbError& E) {
            // Duplicates in rounds 0 and 1 start another round; a third one, or another error,
            // goes on to the caller of the click.
            if (E.isDuplicateKey() && Proba < 2) continue;
            throw;
        }
    }
    // Set only after the commit, because WykonajForm takes it both as the result and as the sign
    // not to cancel the updates.
    m_zapisane = true;
    done(core::mrOk);
}

// The year in the edit, or nothing after telling the user. The report is remembered as name and
// text, for example eRokOd|12, so the same text in the other edit, or a different text in this
// one, is told again.
std::optional<int> TfrmOsDawProm_KP::rok(QLineEdit* Pole) {
    const std::optional<int> r = radiation::RokZTekstu(Pole->text());
    if (r) return r;
    // Leaving the edit for a button checks the same text twice: it is told once.
    const QString Zgloszony = Pole->objectName() + u'|' + Pole->text();
    if (m_zgloszony != Zgloszony) ui::prompter().message(u"Zły format danych!"_s, this);
    m_zgloszony = Zgloszony;
    // The focus returns only once the event loop runs again, since the focus change that led here
    // is still in progress. With the edit as context, the call is dropped if the edit is destroyed
    // first.
    QTimer::singleShot(0, Pole, [Pole] { Pole->setFocus(); });
    return std::nullopt;
}

// The second year is checked only when the first is good, so the user gets one message at a time.
// Od and Do are written only when both are good.
bool TfrmOsDawProm_KP::czytajOkres(int& Od, int& Do) {
    const std::optional<int> r1 = rok(eRokOd);
    const std::optional<int> r2 = r1 ? rok(eRokDo) : std::nullopt;
    if (!r1 || !r2) return false;
    Od = *r1;
    Do = *r2;
    return true;
}

void TfrmOsDawProm_KP::bPokazClick() {
    int Od = 0, Do = 0;
    if (!czytajOkres(Od, Do)) return;
    // Closed and opened again with new parameters; the statement and the grid's model stay. A
    // first year later than the last one gives an empty grid, as BETWEEN then matches nothing.
    m_pqry->close();
    m_pqry->setParam(u"IdOsob"_s, m_idOsoby);
    m_pqry->setParam(u"RokOd"_s, Od);
    m_pqry->setParam(u"RokDo"_s, Do);
    m_pqry->open(core::MainData().Karty());
}

void TfrmOsDawProm_KP::bDrukClick() {
    // The years come from the edits as they are now, which may differ from the range last shown
    // with Pokaż.
    int Od = 0, Do = 0;
    if (!czytajOkres(Od, Do)) return;
    // The card is made at the first printing and kept for the next ones, while the footer is
    // fetched anew each time.
    if (!m_karta) m_karta = std::make_unique<TfrmQROsPromJon>();
    if (core::DataMod()) core::Opcje().StopkaOg = core::DataMod()->DajStopkeOg();
    m_karta->DrukujKarte(Od, Do, m_idOsoby);
}

// A wrong year leaves the date field as it was.
void TfrmOsDawProm_KP::rokWyszedl(QLineEdit* Rok, QDateEdit* Data) {
    const std::optional<int> r = rok(Rok);
    if (!r) return;
    // Without the blocker, setting the date would fire dateChanged and write the year back over
    // the text the user typed.
    const QSignalBlocker b(Data);
    Data->setDate(radiation::DataWRoku(*r, core::programState().DataStanu));
}

void TfrmOsDawProm_KP::eRokOdExit() {
    rokWyszedl(eRokOd, dtRokOd);
}

void TfrmOsDawProm_KP::eRokDoExit() {
    rokWyszedl(eRokDo, dtRokDo);
}

// The handlers run through db::guarded because an exception must not escape into Qt's event
// delivery. The event is then passed on, so the edit still handles losing the focus itself.
bool TfrmOsDawProm_KP::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    if (core::OpuszczaPole(Zdarzenie)) {
        if (Obiekt == eRokOd) db::guarded([this] { eRokOdExit(); }, this);
        if (Obiekt == eRokDo) db::guarded([this] { eRokDoExit(); }, this);
    }
    return QDialog::eventFilter(Obiekt, Zdarzenie);
}

void TfrmOsDawProm_KP::hideEvent(QHideEvent* e) {
    // Hiding happens however the dialog is closed, so the size is stored for OK, Rezygnuj and Esc
    // alike.
    core::ZapiszRozmiarFormy(this);
    QDialog::hideEvent(e);
}

} // namespace kelm::ionizing
