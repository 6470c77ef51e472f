// The list of explosion activities ("TfrmWybZwWyb"): add, modify, delete and print an activity.

#include "factors/electrical/explosion/dictionary/activities_window.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/number_format.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/electrical/explosion/dictionary/activity_printout.h"
#include "factors/electrical/rules/explosion.h"
#include "framework/family_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

TfrmWybZwWyb& TfrmWybZwWyb::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmWybZwWyb>(u"TfrmWybZwWyb"_s);
}

TfrmWybZwWyb::TfrmWybZwWyb(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmWybZwWyb"_s);
    setWindowTitle(u"Wybór czynności dla zagrożenia wybuchem lub pożarem"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QHBoxLayout(this);
    auto* gl = new QVBoxLayout;
    gl->addWidget(new QLabel(u"Nazwy wprowadzonych czynności"_s, this));
    lbCzynnosci = new QListWidget(this);
    lbCzynnosci->setObjectName(u"lbCzynnosci"_s);
    gl->addWidget(lbCzynnosci, 1);
    l->addLayout(gl, 1);
    auto* pl = new QVBoxLayout;
    // The three detail fields only mirror the current row of the list, so the helper makes them
    // read-only.
    const auto pole = [this](const QString& Nazwa) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nazwa);
        e->setReadOnly(true);
        return e;
    };
    pl->addWidget(new QLabel(u"Pełna Nazwa "_s, this));
    pl->addWidget(ePelnaNazwa = pole(u"ePelnaNazwa"_s));
    pl->addWidget(new QLabel(u"Numer Strefy Zagrożenia :"_s, this));
    pl->addWidget(eStrefa = pole(u"eStrefa"_s));
    pl->addWidget(new QLabel(u"Wartość Wskażnika Prawdopodobieństwa :"_s, this));
    pl->addWidget(ePrawd = pole(u"ePrawd"_s));
    bDodaj = core::przycisk(this, u"bDodaj"_s, u"Dodaj"_s, this, [this] { bDodajClick(); });
    bModyfikuj = core::przycisk(this, u"bModyfikuj"_s, u"Modyfikuj"_s, this, [this] { bModyfikujClick(); });
    bUsun = core::przycisk(this, u"bUsun"_s, u"Usuń"_s, this, [this] { bUsunClick(); });
    bDrukuj = core::przycisk(this, u"bDrukuj"_s, u"&Drukuj"_s, this, [this] { bDrukujClick(); });
    bZamknij = core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { accept(); });
    for (QWidget* b : {static_cast<QWidget*>(bDodaj), static_cast<QWidget*>(bModyfikuj),
                       static_cast<QWidget*>(bUsun), static_cast<QWidget*>(bDrukuj)})
        pl->addWidget(b);
    pl->addStretch(1);
    pl->addWidget(bZamknij);
    l->addLayout(pl);
    // A change of the current row refreshes all three fields. Code that fills the list with its
    // signals blocked has to reset them itself.
    connect(lbCzynnosci, &QListWidget::currentRowChanged, this, [this] { PokazSzczegoly(); });
    resize(640, 420);
    // Read after resize, so that 640 x 420 is only the starting size and does not override the one
    // the destructor wrote.
    core::CzytajRozmiarFormy(this);
}

TfrmWybZwWyb::~TfrmWybZwWyb() {
    core::ZapiszRozmiarFormy(this);
}

// With right 0 it returns silently, before anything is read. Otherwise the list is loaded before
// exec, which blocks until the window closes, and emptied afterwards.
void TfrmWybZwWyb::WykonajForm() {
    if (core::Prawa().ACZYNNOSCI == 0) return;
    const bool Pelne = core::PelnePrawo(core::Prawa().ACZYNNOSCI);
    // Only adding and deleting depend on the full right here; bModyfikuj is not switched, so an
    // activity can still be opened under a lesser right.
    bDodaj->setEnabled(Pelne);
    bUsun->setEnabled(Pelne);
    // Printing follows a different right, WKARTPOMS, so it can be off for a user who may edit, or
    // on for one who may not.
    bDrukuj->setEnabled(core::Prawa().WKARTPOMS != 0);
    WczytajCzynnosci();
    exec();
    lbCzynnosci->clear();
}

// Rebuilds the list from the table in name order. The selection is lost, so the detail fields are
// emptied at the end.
void TfrmWybZwWyb::WczytajCzynnosci() {
    // Without the blocker, clearing the list would call PokazSzczegoly in the middle of the
    // reload.
    const QSignalBlocker b(lbCzynnosci);
    lbCzynnosci->clear();
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr,
                u"SELECT Id,NazwaCzynnosci,PrawdNast,Strefa FROM PWybuchCzynnosc ORDER BY NazwaCzynnosci"_s);
    q.exec();
    while (q.next()) {
        auto* it = new QListWidgetItem(q.value(1).toString(), lbCzynnosci);
        // The item carries all that PokazSzczegoly needs, so a click runs no query: the identifier
        // in UserRole, the zone in +1 and p in +2. The query returns p before the zone, hence
        // value(3) ahead of value(2).
        it->setData(Qt::UserRole, q.value(0).toInt());
        it->setData(Qt::UserRole + 1, q.value(3).toInt());
        it->setData(Qt::UserRole + 2, q.value(2).toDouble());
    }
    Tr.commit();
    ePelnaNazwa->clear();
    eStrefa->clear();
    ePrawd->clear();
}

// Callers test the result with !, so 0 stands for no selection and cannot serve as a real
// identifier.
int TfrmWybZwWyb::WybranaCzynnosc() const {
    const QListWidgetItem* it = lbCzynnosci->currentItem();
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

void TfrmWybZwWyb::PokazSzczegoly() {
    const QListWidgetItem* it = lbCzynnosci->currentItem();
    ePelnaNazwa->setText(it ? it->text() : QString());
    eStrefa->setText(it ? NumerStrefy(it->data(Qt::UserRole + 1).toInt()) : QString());
    ePrawd->setText(it ? core::FormatujLiczbe(float(it->data(Qt::UserRole + 2).toDouble())) : QString());
}

void TfrmWybZwWyb::bDodajClick() {
    if (!core::PelnePrawo(core::Prawa().ACZYNNOSCI)) return;
    TfrmCzynnosc::Forma().WykonajForm(-1);
    // Reloaded whether or not the activity was saved, as the result of WykonajForm is not used.
    WczytajCzynnosci();
}

void TfrmWybZwWyb::bModyfikujClick() {
    if (!WybranaCzynnosc())
        return ui::prompter().error(u"Uwaga!"_s, u" Wybierz najpierw czynność z listy! "_s, this);
    TfrmCzynnosc::Forma().WykonajForm(WybranaCzynnosc());
    WczytajCzynnosci();
}

void TfrmWybZwWyb::bUsunClick() {
    // The right is tested again here, so the deletion does not rely on the disabled button alone.
    if (!core::PelnePrawo(core::Prawa().ACZYNNOSCI)) return;
    const int Id = WybranaCzynnosc();
    if (!Id) return ui::prompter().error(u"Uwaga!"_s, u" Wybierz najpierw czynność z listy! "_s, this);
    if (ui::prompter().yesNo(u"Usunąć czynność ?"_s, u"Czy usunąć wskazaną czynność ?"_s, ui::Answer::Yes,
                             this) != ui::Answer::Yes)
        return;
    // The check of its use and the deletion in one transaction.
    db::Transaction Tr(core::DajBazeDanych());
    // One row is enough to prove that a card uses the activity, hence FIRST 1.
    db::Query u(Tr, u"SELECT FIRST 1 Czynnosc FROM PWybuchP WHERE IdCzynnosci = :Id"_s);
    u.bind(u"Id"_s, Id).exec();
    if (u.next()) {
        // The transaction ends before the message is shown, so it does not stay open while the
        // user reads it.
        Tr.rollback();
        return ui::prompter().warning(u"Uwaga!"_s, u" Brak możliwości usunięcia czynność z listy! "_s, this);
    }
    // The criteria rows go first and the activity last, both by the same ID, so no step leaves
    // criteria without their activity.
    for (const QString& Sql : {u"DELETE FROM PWybuchKWCzynnosc WHERE ID = :Id"_s,
                               u"DELETE FROM PWybuchCzynnosc WHERE ID = :Id"_s}) {
        db::Query d(Tr, Sql);
        d.bind(u"Id"_s, Id).exec();
    }
    Tr.commit();
    // takeItem only detaches the item and hands over its ownership, so it must be deleted here.
    delete lbCzynnosci->takeItem(lbCzynnosci->currentRow());
    ePelnaNazwa->clear();
    eStrefa->clear();
    ePrawd->clear();
}

void TfrmWybZwWyb::bDrukujClick() {
    if (!WybranaCzynnosc())
        return ui::prompter().error(u"Uwaga!"_s, u" Wybierz najpierw czynność z listy! "_s, this);
    DrukujCzynnosc(WybranaCzynnosc(), this);
}

} // namespace kelm::electrical
