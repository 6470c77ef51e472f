/*
 * Lets the user pick one control question from a tree and hands it back to the card editor.
 * WybierzPytanie drives each call: it builds the tree through WczytajDrzewo, runs the dialog
 * modally, reads the current node and empties the tree. Every node carries its whole question as
 * item data, so the preview and the result come from the node without another query. The window
 * outlives the call, and nothing of one agent's tree may remain for the next.
 */
#include "factors/chemical/hcas/cards/question_dialog.h"

#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/progress_window.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

using namespace Qt::StringLiterals;

// Lets a QVariant hold the question, as setData and value need below. The macro has to stand
// outside the namespace, with the full type name, and before the first such use.
Q_DECLARE_METATYPE(kelm::chemical::THCAsPyt)

namespace kelm::chemical {

TfrmHCAsPyt::TfrmHCAsPyt() {
    setObjectName(u"frmHCAsPyt"_s);
    setWindowTitle(u"Lista pytań kontrolnych do wyznaczenia współczynnika OHR"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* glowny = new QVBoxLayout(this);
    auto* podzial = new QSplitter(Qt::Vertical, this);
    otTrescInfor = new QTreeWidget(podzial);
    otTrescInfor->setObjectName(u"otTrescInfor"_s);
    otTrescInfor->setHeaderHidden(true);
    otTrescInfor->setWordWrap(true);
    otTrescInfor->setContextMenuPolicy(Qt::CustomContextMenu);
    mTrescInfor = new QPlainTextEdit(podzial);
    mTrescInfor->setObjectName(u"mTrescInfor"_s);
    mTrescInfor->setReadOnly(true);
    podzial->setStretchFactor(0, 3);
    podzial->setStretchFactor(1, 1);
    glowny->addWidget(podzial, 1);

    pmDrzewo = new QMenu(this);
    pmDrzewo->setObjectName(u"pmDrzewo"_s);
    pmDrzewo->addAction(u"Rozwiń wybrany element"_s, this, [this] { RozwinClick(); });
    pmDrzewo->addAction(u"Zwiń wybrany element"_s, this, [this] { ZwinClick(); });
    connect(otTrescInfor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmDrzewo->popup(otTrescInfor->viewport()->mapToGlobal(p)); });
    // The lower pane shows the full text of the clicked node, groups included.
    connect(otTrescInfor, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* w) { mTrescInfor->setPlainText(Pytanie(w).Tresc); });

    auto* dol = new QHBoxLayout;
    bZapisz = core::przycisk(this, u"bZapisz"_s, u"Zapisz"_s);
    bZapisz->setHidden(true);
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s, this, [this] { bOkClick(); });
    // Calls done directly and so closes without the question that reject asks on Escape or the
    // close box.
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s, this, [this] { done(core::mrCancel); });
    dol->addStretch(1);
    dol->addWidget(bZapisz);
    dol->addWidget(bOk);
    dol->addWidget(bAnuluj);
    glowny->addLayout(dol);
    setMinimumSize(600, 550);
    resize(600, 550);
    core::CzytajRozmiarFormy(this);
}

TfrmHCAsPyt::~TfrmHCAsPyt() {
    core::ZapiszRozmiarFormy(this);
}

TfrmHCAsPyt& TfrmHCAsPyt::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmHCAsPyt>(u"TfrmHCAsPyt"_s);
}

// A null node gives a default question with Id 0 and an empty text.
THCAsPyt TfrmHCAsPyt::Pytanie(const QTreeWidgetItem* Wezel) {
    return Wezel ? Wezel->data(0, Qt::UserRole).value<THCAsPyt>() : THCAsPyt{};
}

void TfrmHCAsPyt::WczytajDrzewo(const QString& NumZwrotR, const ListaRegulOHR& Reguly) {
    otTrescInfor->clear();
    // The questions left out are taken away in code: no list of ids goes into the SQL text.
    const QSet<int> Wykluczone = DajListeWykluczonych(NumZwrotR, Reguly);
    db::Transaction Tr(core::DajBazeDanych());
    core::TfrmProgres Postep(this);
    Postep.setWindowTitle(u"Wczytywanie danych "_s);
    {
        // The count covers the whole table, including questions left out later, so the bar may
        // stop short of its end.
        db::Query q(Tr, u" SELECT COUNT(*) FROM OHCASPYT "_s);
        q.exec();
        Postep.pb->setRange(0, q.next() ? q.value(0).toInt() : 0);
    }
    Postep.pb->setValue(0);
    Postep.show();
    std::map<int, QTreeWidgetItem*> Wezly;
    // Prepared once and run again for each level with a new Poziom.
    db::Query& q = Tr.prepared(
        u" SELECT Id, IdRodz, NrPoz, Tresc, Tak, Nie FROM OHCASPYT WHERE NrPoz = :Poziom ORDER BY Id"_s);
    // Levels are read from 0 upwards, so a parent is already in Wezly when its children come. A
    // level 0 row with Id 3 is stored as Wezly[3], and a level 1 row with IdRodz 3 is then hung
    // under it.
    for (int Poziom = 0;; ++Poziom) {
        q.bind(u"Poziom"_s, Poziom).exec();
        int Wierszy = 0;
        while (q.next()) {
            THCAsPyt p{q.value(0).toInt(),    q.value(1).toInt(),         q.value(2).toInt(),
                       q.value(3).toString(), qint16(q.value(4).toInt()), qint16(q.value(5).toInt())};
            // Skipped before the row is counted, so excluded questions neither keep the loop going
            // nor move the bar.
            if (Wykluczone.contains(p.Id)) continue;
            ++Wierszy;
            Postep.pb->setValue(Postep.pb->value() + 1);
            const auto Rodzic = Poziom > 0 ? Wezly.find(p.IdRodz) : Wezly.end();
            // A row whose parent is not in the map goes to the top level. The tree or the parent
            // node owns the new item, so Wezly holds plain pointers that are never deleted here.
            auto* w = Rodzic != Wezly.end() ? new QTreeWidgetItem(Rodzic->second)
                                            : new QTreeWidgetItem(otTrescInfor);
            w->setText(0, p.Tresc);
            w->setToolTip(0, p.Tresc);
            w->setData(0, Qt::UserRole, QVariant::fromValue(p));
            Wezly[p.Id] = w;
        }
        // The first level that adds no node ends the loop; the level numbers are therefore
        // expected to run without a gap.
        if (Wierszy == 0) break;
    }
    Tr.commit();
    Postep.close();
}

bool TfrmHCAsPyt::WybierzPytanie(const QString& NumZwrotR, const ListaRegulOHR& Reguly, THCAsPyt& Wynik) {
    mTrescInfor->clear();
    WczytajDrzewo(NumZwrotR, Reguly);
    // The tree can be empty when no question fits; then nothing is selected and Ok only gives the
    // warning.
    if (QTreeWidgetItem* Pierwszy = otTrescInfor->topLevelItem(0)) {
        Pierwszy->setExpanded(true);
        otTrescInfor->setCurrentItem(Pierwszy);
    }
    const bool Ok = exec() == core::mrOk;
    // The question is copied out before clear, which deletes the nodes. On any other result Wynik
    // keeps what the caller had in it.
    if (Ok) Wynik = Pytanie(otTrescInfor->currentItem());
    otTrescInfor->clear();
    return Ok;
}

void TfrmHCAsPyt::bOkClick() {
    const QTreeWidgetItem* w = otTrescInfor->currentItem();
    // A node with children is a group, so only a leaf can be confirmed.
    if (!w || w->childCount() > 0) {
        ui::prompter().warning(u"Uwaga"_s, u" Proszę wybrać pytanie!"_s, this);
        return;
    }
    done(core::mrOk);
}

void TfrmHCAsPyt::RozwinClick() {
    if (QTreeWidgetItem* w = otTrescInfor->currentItem()) {
        w->setExpanded(true);
        // Opens the whole branch below the current node, whereas ZwinClick closes just the node
        // itself.
        otTrescInfor->expandRecursively(otTrescInfor->currentIndex());
    }
    otTrescInfor->setFocus();
}

void TfrmHCAsPyt::ZwinClick() {
    if (QTreeWidgetItem* w = otTrescInfor->currentItem()) w->setExpanded(false);
    otTrescInfor->setFocus();
}

void TfrmHCAsPyt::reject() {
    // Any answer other than Yes keeps the window open with its selection.
    if (ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    QDialog::reject();
}

} // namespace kelm::chemical
