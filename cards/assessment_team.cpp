/*
 * Shows the assessment team's persons and functions as tickable rows in a print panel, and edits
 * the same two tables in a modal dialog. The dialog reopens both datasets for a run, lets the
 * grids change them in memory and writes them in one transaction on Ok. Cancel, Escape and the
 * close box share one path that asks before dropping changes. A modal run ends in the PoZamknieciu
 * callback. The panel keeps its own copies of the names and rereads the tables only when both
 * copies are empty.
 */
#include "cards/assessment_team.h"

#include "cards/card_data.h"
#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/window_style.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::cards {

namespace {

const QString kKonfliktZespolu =
    u"UWAGA: Zapis zakończony niepowodzeniem.\r\nInny użytkownik edytuje te same dane. Spróbuj później."_s;

// A change that another user's work refused: a row changed or deleted meanwhile, a row locked by
// an unfinished change, or an id that another user has just taken.
bool konfliktUzytkownikow(const db::DbError& e) {
    return dynamic_cast<const db::RowConflictError*>(&e) || e.isLockConflict() || e.isDuplicateKey();
}

db::GridColumn kolumnaZespolu(const QString& Pole, const QString& Tytul, int Szerokosc) {
    db::GridColumn k;
    k.fieldName = Pole;
    k.title = Tytul;
    k.width = Szerokosc;
    return k;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The team panel of the print dialog

TPanelZespolu::TPanelZespolu(QWidget* parent) : QScrollArea(parent) {
    setObjectName(u"sbZespol"_s);
    setWidgetResizable(false);
}

void TPanelZespolu::UsunPanelZespolu() {
    // takeWidget hands ownership to the caller, so the old rows must be deleted here; before the
    // first build it returns null and delete does nothing. The null m_wiersze makes Zaznaczeni
    // return an empty list.
    delete takeWidget();
    m_wiersze = nullptr;
}

void TPanelZespolu::UtworzPanelZespolu() {
    // A caller that wants changed names to appear must clear both lists before rebuilding. The
    // single snapshot transaction makes the two queries see the same state of the database.
    if (ListaOsob.isEmpty() && ListaFunkcji.isEmpty()) {
        db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
        db::Query o(tr, u"SELECT NAZWA FROM OZESPOCEN ORDER BY NAZWA"_s);
        o.exec();
        while (o.next())
            ListaOsob << o.value(0).toString();
        db::Query f(tr, u"SELECT NAZWA FROM OZESPOCENFUNKCJE ORDER BY LP"_s);
        f.exec();
        while (f.next())
            ListaFunkcji << f.value(0).toString();
        tr.commit();
    }
    UsunPanelZespolu();
    m_wiersze = new QWidget;
    for (int i = 0; i < ListaOsob.size(); ++i) {
        // Rows are placed by hand, 23 pixels apart: person 0 stands at y = 10, person 2 at 56. The
        // index n in the object names is how Zaznaczeni finds the three fields of a row again.
        const int Gora = 10 + 23 * i;
        const QString n = QString::number(i);
        auto* ch = new QCheckBox(m_wiersze);
        ch->setObjectName(u"ch_"_s + n);
        ch->setGeometry(8, Gora, 19, 21);
        ch->setChecked(true);
        auto* ed = new QLineEdit(ListaOsob[i], m_wiersze);
        ed->setObjectName(u"edZespolOsoba_"_s + n);
        ed->setGeometry(28, Gora, 245, 21);
        core::ustawKolor(ed, 14680063, QPalette::Base);
        auto* cb = new QComboBox(m_wiersze);
        cb->setObjectName(u"cbFunkcja_"_s + n);
        cb->setGeometry(282, Gora, 175, 21);
        cb->addItems(ListaFunkcji);
        // The last function is preselected: with four functions that is index 3. An empty function
        // list gives -1, which leaves nothing selected.
        cb->setCurrentIndex(int(ListaFunkcji.size()) - 1);
        core::ustawKolor(cb, 15987699, QPalette::Base);
        for (QWidget* w : {static_cast<QWidget*>(ch), static_cast<QWidget*>(ed), static_cast<QWidget*>(cb)})
            w->setProperty("tag", i);
    }
    // No layout manages these fields, so the explicit size is what the scroll area scrolls over.
    // Three persons give a height of 79.
    m_wiersze->resize(465, 10 + 23 * int(ListaOsob.size()));
    setWidget(m_wiersze);
}

QList<rZespol> TPanelZespolu::Zaznaczeni() const {
    QList<rZespol> Wynik;
    if (!m_wiersze) return Wynik;
    // The loop is bounded by ListaOsob, not by the widgets, so that list must still match the rows
    // last built.
    for (int i = 0; i < ListaOsob.size(); ++i) {
        const QString n = QString::number(i);
        const auto* ch = m_wiersze->findChild<QCheckBox*>(u"ch_"_s + n);
        const auto* ed = m_wiersze->findChild<QLineEdit*>(u"edZespolOsoba_"_s + n);
        const auto* cb = m_wiersze->findChild<QComboBox*>(u"cbFunkcja_"_s + n);
        if (ch && ed && cb && ch->isChecked()) Wynik.append({ed->text(), cb->currentText()});
    }
    return Wynik;
}

// ---------------------------------------------------------------------------------------------
// The editor

TfrmZespolOcen& DajFrmZespolOcen(QWidget* Rodzic) {
    // QPointer turns null when the parent destroys the dialog, so the next call builds a new one
    // instead of returning a dangling reference. While the dialog lives, Rodzic is ignored.
    static QPointer<TfrmZespolOcen> w;
    if (!w) w = new TfrmZespolOcen(Rodzic);
    return *w;
}

TfrmZespolOcen::TfrmZespolOcen(QWidget* parent)
    : QDialog(parent), tblOsoby(std::make_unique<db::Dataset>()),
      tblFunkcje(std::make_unique<db::Dataset>()) {
    setObjectName(u"frmZespolOcen"_s);
    setWindowTitle(u"Zespół oceniający"_s);
    core::ustawKolor(this, core::kKolorPaneli);
    tblOsoby->setTableName(u"OZESPOCEN"_s);
    tblOsoby->setOrderBy(u"NAZWA"_s);
    tblFunkcje->setTableName(u"OZESPOCENFUNKCJE"_s);
    // New rows: the largest id of the rows held (new ones included) plus 1.
    for (db::Dataset* t : {tblOsoby.get(), tblFunkcje.get()}) {
        // The id is worked out here and written by onNewRecord, so this hook has to run first for
        // the same insert. Held ids 3, 7 and 5 give 8; an empty list gives 1. Rows added elsewhere
        // since the list was read are not seen, so two users can arrive at the same id;
        // konfliktUzytkownikow counts the resulting duplicate key as a conflict.
        t->beforeInsert = [this](db::Dataset& d) {
            int Max = 0;
            const int k = d.fieldByName(u"ID"_s).index();
            for (int r = 0; r < d.recordCount(); ++r)
                Max = std::max(Max, d.valueAt(r, k).toInt());
            m_nastepneId = Max + 1;
        };
        t->onNewRecord = [this](db::Dataset& d) { d.fieldByName(u"ID"_s).setAsInteger(m_nastepneId); };
        t->beforeDelete = [this](db::Dataset&) {
            if (ui::prompter().okCancel(u"Potwierdzenie"_s, u"Usunąć rekord?"_s, ui::Answer::Cancel, this) !=
                ui::Answer::Ok)
                throw db::DatasetAbort();
        };
    }

    auto* l = new QVBoxLayout(this);
    pcZespol = new QTabWidget(this);
    pcZespol->setObjectName(u"pcZespol"_s);
    auto strona = [&](const QString& Nazwa, const QString& Naglowek, QTableView*& Siatka,
                      const QString& NazwaSiatki) {
        auto* w = new QWidget;
        w->setObjectName(Nazwa);
        auto* v = new QVBoxLayout(w);
        v->addWidget(new QLabel(Naglowek, w));
        Siatka = new QTableView(w);
        Siatka->setObjectName(NazwaSiatki);
        core::ustawKolor(Siatka, 15987699, QPalette::Base);
        v->addWidget(Siatka, 1);
        return w;
    };
    pcZespol->addTab(
        strona(u"tsOsoby"_s,
               u"Lista osób należących do zespołu oceniającego ryzyko zawodowe na stanowisku pracy:"_s,
               dbgOsoby, u"dbgOsoby"_s),
        u"Osoby"_s);
    pcZespol->addTab(
        strona(u"tsFunkcje"_s,
               u"Lista funkcji osób należących do zespołu oceniającego ryzyko zawodowe na stanowisku "
               u"pracy:"_s,
               dbgFunkcje, u"dbgFunkcje"_s),
        u"Funkcje"_s);
    dbgOsoby->setToolTip(u"Aby usunąć wciśnij Ctr+Del"_s);
    l->addWidget(pcZespol, 1);
    auto* p = new QHBoxLayout;
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s, this, [this] { bOkClick(); });
    bOk->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s, this, [this] { bAnulujClick(); });
    p->addStretch(1);
    p->addWidget(bOk);
    p->addWidget(bAnuluj);
    l->addLayout(p);
    m_osoby = std::make_unique<db::DatasetModel>(tblOsoby.get());
    m_osoby->setColumns({kolumnaZespolu(u"NAZWA"_s, u"Nazwisko i imię"_s, 40)});
    m_funkcje = std::make_unique<db::DatasetModel>(tblFunkcje.get());
    m_funkcje->setColumns(
        {kolumnaZespolu(u"LP"_s, u"L.p."_s, 5), kolumnaZespolu(u"NAZWA"_s, u"Nazwa"_s, 32)});
    db::attachDatasetView(dbgOsoby, m_osoby.get());
    db::attachDatasetView(dbgFunkcje, m_funkcje.get());
    resize(520, 420);
}

// Members are destroyed before the QDialog base deletes its child widgets, so without this
// explicit delete the views would outlive the models they show.
TfrmZespolOcen::~TfrmZespolOcen() {
    // The grids go before their models and datasets.
    delete pcZespol;
    pcZespol = nullptr;
}

void TfrmZespolOcen::Otworz() {
    // The right is asked again at each opening because the window is reused. Each dataset gets its
    // read-only state while closed, and reopening it fetches the current rows.
    m_edycja = core::PelnePrawo(core::Prawa().ACZYNSTAN);
    m_osoby->setReadOnly(!m_edycja);
    m_funkcje->setReadOnly(!m_edycja);
    for (db::Dataset* t : {tblOsoby.get(), tblFunkcje.get()}) {
        t->close();
        t->setReadOnly(!m_edycja);
        t->open(core::DajBazeDanych());
    }
    pcZespol->setCurrentIndex(0);
}

void TfrmZespolOcen::WykonajForm() {
    // zamknij runs even when opening failed, so a list opened before the other one failed is
    // closed again.
    if (db::guarded([this] { Otworz(); }, parentWidget())) exec();
    zamknij();
}

void TfrmZespolOcen::zamknij() {
    tblOsoby->close();
    tblFunkcje->close();
    if (PoZamknieciu) PoZamknieciu();
}

bool TfrmZespolOcen::zmiany() const {
    for (const db::Dataset* t : {tblOsoby.get(), tblFunkcje.get()})
        if (t->isOpen() && (t->hasPendingChanges() || (t->isEditing() && t->isModified()))) return true;
    return false;
}

bool TfrmZespolOcen::SprawdzLP() const {
    QSet<int> Numery;
    const int k = tblFunkcje->fieldByName(u"LP"_s).index();
    for (int r = 0; r < tblFunkcje->recordCount(); ++r) {
        const QVariant v = tblFunkcje->valueAt(r, k);
        // Rows without a number are skipped, so several may lack one: 1, 2, empty, empty passes,
        // while 1, 2, 2 fails at the third row.
        if (v.isNull()) continue;
        if (Numery.contains(v.toInt())) return false;
        Numery.insert(v.toInt());
    }
    return true;
}

bool TfrmZespolOcen::bOkClick() {
    if (!m_edycja) {
        done(core::mrOk);
        return true;
    }
    // A row still in edit is posted first; a refused one (a field left empty) keeps the window.
    if (!db::guarded(
            [this] {
                tblFunkcje->checkBrowseMode();
                tblOsoby->checkBrowseMode();
            },
            this))
        return false;
    // This has to follow the posting above, or the number typed last would be missed. With no
    // changes to the functions it is skipped, so duplicates already stored do not block saving the
    // persons.
    if (tblFunkcje->hasPendingChanges() && !SprawdzLP()) {
        ui::prompter().message(u"Uwaga: wykryto niewłaściwe wartości nr. LP"_s, this);
        pcZespol->setCurrentIndex(1);
        return false;
    }
    try {
        // Both lists in one transaction: all of it is stored or none.
        db::applyUpdates({tblFunkcje.get(), tblOsoby.get()}, core::DajBazeDanych());
    } catch (const db::DbError& e) {
        if (!konfliktUzytkownikow(e)) {
            // Any other failure is shown and the window keeps what was typed.
            db::showError(e, this);
            return false;
        }
        // On a conflict the typed changes of both lists are dropped and control goes on to done
        // below, so the window closes with mrOk just as after a save. The next opening reads the
        // rows afresh.
        tblFunkcje->cancelUpdates();
        tblOsoby->cancelUpdates();
        ui::prompter().message(kKonfliktZespolu, this);
    } catch (...) {
        db::showCurrentError(this);
        return false;
    }
    done(core::mrOk);
    return true;
}

bool TfrmZespolOcen::bAnulujClick() {
    if (zmiany()) {
        if (ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s,
                                 ui::Answer::Yes, this) != ui::Answer::Yes)
            return false;
        for (db::Dataset* t : {tblOsoby.get(), tblFunkcje.get()}) {
            // The row still in edit is abandoned first, then the changes already posted in memory
            // are undone.
            if (t->isEditing()) t->cancel();
            t->cancelUpdates();
        }
    }
    done(core::mrCancel);
    return true;
}

// QDialog routes Escape here; without the override the window would close without asking about
// changes.
void TfrmZespolOcen::reject() {
    bAnulujClick();
}

void TfrmZespolOcen::closeEvent(QCloseEvent* e) {
    // The event is refused because bAnulujClick closes the window itself through done, and leaves
    // it open when the user does not confirm.
    e->ignore();
    bAnulujClick();
}

void TfrmZespolOcen::DodajWiersz(db::Dataset& Lista) {
    if (!m_edycja) return;
    Lista.append();
}

void TfrmZespolOcen::UsunWiersz(db::Dataset& Lista) {
    if (!m_edycja || Lista.isEmpty()) return;
    Lista.deleteRecord();
}

} // namespace kelm::cards
