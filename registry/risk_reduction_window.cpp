/*
 * Modal editor for the dictionary of risk-reduction methods. WykonajForm loads the dictionary into
 * m_metody, and WypelnijListe shows the part of it that the two kind check boxes admit, sorted by
 * name. Selecting a row copies the method into the edit fields, from which the add and modify
 * commands take their input. Each command writes to the database first and changes m_metody only
 * after the transaction succeeded, so the list is not read again after an edit.
 */
#include "registry/risk_reduction_window.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/options_dialog.h"
#include "core/window_positions.h"
#include "framework/session.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/db/guarded_transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/list_order.h"
#include "registry/window_style.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::registry {

using framework::KluczNazwyMetody;
using framework::TMetZmRyz;

namespace {

const QString kBrakNazwy = u" Proszę wpisać nazwę metody ! "_s;
const QString kNazwaZajeta = u" Metoda o podanej nazwie znajduje się już w bazie danych ! "_s;

// Runs one change in a transaction of its own; a failure rolls it back, is shown, and false is
// returned.
template <typename Fn> bool wTransakcji(Fn fn) {
    return db::guardedTransaction(core::DajBazeDanych(), fn);
}

} // namespace

// Builds the controls only; no data is read until WykonajForm runs. The collective kind is preset
// both in the filter and in the editor, so the two agree at the start.
TfrmMetZmRyz::TfrmMetZmRyz(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmMetZmRyz"_s);
    setWindowTitle(u"Metody zmniejszania ryzyka zawodowego na stanowisku pracy"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QHBoxLayout(this);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(u"Metody zmniejszania ryzyka:"_s, this));
    lbDost = new QListWidget(this);
    lbDost->setObjectName(u"lbDost"_s);
    lewa->addWidget(lbDost, 1);
    auto* filtr = new QHBoxLayout;
    cbInd = new QCheckBox(u"indywidualne"_s, this);
    cbInd->setObjectName(u"cbInd"_s);
    cbZb = new QCheckBox(u"zbiorowe"_s, this);
    cbZb->setObjectName(u"cbZb"_s);
    cbZb->setChecked(true);
    bUstawRodzaj = przycisk(this, u"bUstawRodzaj"_s, u"Ustaw"_s, this, [this] { bUstawRodzajClick(); });
    filtr->addWidget(cbInd);
    filtr->addWidget(cbZb);
    filtr->addWidget(bUstawRodzaj);
    lewa->addLayout(filtr);
    l->addLayout(lewa, 1);

    auto* prawa = new QVBoxLayout;
    prawa->addWidget(new QLabel(u"Nazwa metody: "_s, this));
    mmNazwa = new QPlainTextEdit(this);
    mmNazwa->setObjectName(u"mmNazwa"_s);
    ograniczDlugosc(mmNazwa, MaksDlugosc);
    prawa->addWidget(mmNazwa, 1);
    rgRodzaj = new core::RadioGroup(u"rgRodzaj"_s, u"Rodzaj edytowanej metody: "_s,
                                    {u"indywidualna"_s, u"zbiorowa"_s}, this);
    rgRodzaj->SetItemIndex(1);
    prawa->addWidget(rgRodzaj);
    auto* przyciski = new QHBoxLayout;
    bDodaj = przycisk(this, u"bDodaj"_s, u"&Dodaj"_s, this, [this] { bDodajClick(); });
    bZmien = przycisk(this, u"bZmien"_s, u"&Modyfikuj"_s, this, [this] { bZmienClick(); });
    bUsun = przycisk(this, u"bUsun"_s, u"&Usuń"_s, this, [this] { bUsunClick(); });
    bZamknij = przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { done(core::mrCancel); });
    bZamknij->setDefault(true);
    for (auto* b : {bDodaj, bZmien, bUsun, bZamknij})
        przyciski->addWidget(b);
    prawa->addLayout(przyciski);
    l->addLayout(prawa, 2);

    // Also fires with row -1 when no row is current; lbDostClick then finds no method and leaves
    // the fields as they are.
    connect(lbDost, &QListWidget::currentRowChanged, this, db::guard([this] { lbDostClick(); }, this));
    resize(640, 400);
    core::CzytajRozmiarFormy(this);
}

TfrmMetZmRyz::~TfrmMetZmRyz() {
    core::ZapiszRozmiarFormy(this);
}

void TfrmMetZmRyz::UstawPrawa() {
    // Changing the dictionary needs the full right; anything less only shows it.
    ustawPrawoEdycji(core::PelnePrawo(core::Prawa().AOCHRONY), {bDodaj, bUsun, bZmien}, {mmNazwa});
}

void TfrmMetZmRyz::Wczytaj() {
    UstawPrawa();
    // After a failed read the window still opens, but with an empty list rather than the methods
    // of an earlier opening.
    try {
        db::Transaction Tr(core::DajBazeDanych());
        m_metody = framework::CzytajListeMetZmRyz(Tr);
        Tr.commit();
    } catch (const db::DbError& E) {
        m_metody.clear();
        db::showError(E);
    }
    WypelnijListe();
}

void TfrmMetZmRyz::WykonajForm() {
    // Without any right on the protection dictionaries the window is not offered.
    if (core::Prawa().AOCHRONY == core::pdBrak) return;
    Wczytaj();
    exec();
}

void TfrmMetZmRyz::WypelnijListe(const QString& Wybierz) {
    // These pointers refer into m_metody, so that list must not change while this method runs.
    QList<const TMetZmRyz*> Widoczne;
    QStringList Nazwy;
    for (const TMetZmRyz& m : m_metody)
        if ((m.Rodz == 0 && cbInd->isChecked()) || (m.Rodz == 1 && cbZb->isChecked())) {
            Widoczne << &m;
            Nazwy << m.Nazwa;
        }
    {
        // Without the blocker, clearing and refilling could call lbDostClick in the middle of the
        // rebuild.
        const QSignalBlocker b(lbDost);
        lbDost->clear();
        // The order holds positions in Nazwy, which also fit Widoczne because both lists are
        // filled together.
        for (int i : kolejnoscWgTekstu(Nazwy)) {
            const TMetZmRyz* m = Widoczne.at(i);
            auto* it = new QListWidgetItem(m->Nazwa, lbDost);
            // Rows are sorted and filtered, so a row number says nothing about the place in
            // m_metody; the id links the two.
            it->setData(Qt::UserRole, m->Id);
        }
    }
    if (lbDost->count() == 0) {
        mmNazwa->clear();
        return;
    }
    int Wiersz = 0;
    // A null Wybierz skips the search and row 0 is selected, as it is when the wanted name is not
    // among the visible rows.
    for (int i = 0; i < lbDost->count() && !Wybierz.isNull(); ++i)
        if (lbDost->item(i)->text() == Wybierz) {
            Wiersz = i;
            break;
        }
    // The signal is held back and lbDostClick called directly, so the fields are filled exactly
    // once.
    const QSignalBlocker b(lbDost);
    lbDost->setCurrentRow(Wiersz);
    lbDostClick();
}

// The result points into m_metody and is valid only until that list changes; callers copy the id
// before they edit it.
const TMetZmRyz* TfrmMetZmRyz::wybrana() const {
    const QListWidgetItem* it = lbDost->currentItem();
    if (!it) return nullptr;
    const int Id = it->data(Qt::UserRole).toInt();
    for (const TMetZmRyz& m : m_metody)
        if (m.Id == Id) return &m;
    return nullptr;
}

void TfrmMetZmRyz::lbDostClick() {
    if (const TMetZmRyz* m = wybrana()) {
        mmNazwa->setPlainText(m->Nazwa);
        // Rodz doubles as the button index: 0 individual, 1 collective.
        rgRodzaj->SetItemIndex(m->Rodz);
    }
}

// Ticking a check box alone changes nothing in the list; the filter takes effect here or at the
// next refill.
void TfrmMetZmRyz::bUstawRodzajClick() {
    if (!cbInd->isChecked() && !cbZb->isChecked()) {
        ui::prompter().message(u"Proszę wybrać min. jeden rodzaj metody!"_s, this);
        return;
    }
    WypelnijListe();
}

// Only adds a tick and never removes one, so a method just stored passes the filter and can be
// selected.
void TfrmMetZmRyz::ZaznaczRodzaj(qint16 Rodz) {
    if (Rodz == 0 && !cbInd->isChecked()) cbInd->setChecked(true);
    if (Rodz == 1 && !cbZb->isChecked()) cbZb->setChecked(true);
}

void TfrmMetZmRyz::bDodajClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().AOCHRONY, this)) return;
    const QString Nazwa = mmNazwa->toPlainText();
    if (Nazwa.trimmed().isEmpty()) {
        ui::prompter().error(u"Uwaga!"_s, kBrakNazwy, this);
        return;
    }
    // A negative index, meaning no button is chosen, becomes 0, the individual kind.
    const qint16 Rodz = static_cast<qint16>(std::max(0, rgRodzaj->ItemIndex()));
    bool Zajeta = false;
    int Id = -1;
    // The name check and the insert share one transaction. A taken name is only noted in the flag,
    // so the message appears after the transaction has ended.
    if (!wTransakcji([&](db::Transaction& Tr) {
            Zajeta = framework::NazwaMetodyZajeta(Tr, Nazwa);
            if (!Zajeta) Id = framework::DodajMetZmRyz(Tr, Nazwa, Rodz);
        }))
        return;
    if (Zajeta) {
        ui::prompter().error(u"Uwaga!"_s, kNazwaZajeta, this);
        return;
    }
    m_metody.append({Id, Rodz, Nazwa});
    // Must precede the refill: with only the collective box ticked, a new individual method would
    // be filtered out and row 0 selected instead.
    ZaznaczRodzaj(Rodz);
    WypelnijListe(Nazwa);
}

void TfrmMetZmRyz::bUsunClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().AOCHRONY, this)) return;
    const TMetZmRyz* m = wybrana();
    if (!m) return;
    if (ui::prompter().yesNo(u"Usunąć metodę ?"_s, u"Usunąć wskazaną metodę ?"_s, ui::Answer::Yes, this) !=
        ui::Answer::Yes)
        return;
    // Copied because m points into m_metody, from which the entry is erased below.
    const int Id = m->Id;
    bool Uzyta = false;
    if (!wTransakcji([&](db::Transaction& Tr) {
            Uzyta = framework::MetodaUzytaWSesji(Tr, Id);
            if (!Uzyta) framework::UsunMetZmRyz(Tr, Id);
        }))
        return;
    if (Uzyta) {
        ui::prompter().message(
            u"Uwaga: Brak możliwości usunięcia wskazanej metody.\r\n\r\nDana metoda została "
            u"umieszczona na liście metod zmniejszania ryzyka zawodowego\r\nocenianego czynnika "
            u"występującego na stanowisku pracy."_s,
            this);
        return;
    }
    m_metody.erase(
        std::remove_if(m_metody.begin(), m_metody.end(), [Id](const TMetZmRyz& x) { return x.Id == Id; }),
        m_metody.end());
    // Cleared before the row is taken out: removing it makes a neighbour current, and lbDostClick
    // then fills in that method's name. The other order would blank it. After the last row the
    // field stays empty.
    mmNazwa->clear();
    // takeItem hands ownership of the item to the caller, hence the delete.
    delete lbDost->takeItem(lbDost->currentRow());
}

void TfrmMetZmRyz::bZmienClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().AOCHRONY, this)) return;
    const TMetZmRyz* m = wybrana();
    if (!m) return;
    const QString Nazwa = mmNazwa->toPlainText();
    if (Nazwa.trimmed().isEmpty()) {
        ui::prompter().error(u"Uwaga!"_s, kBrakNazwy, this);
        return;
    }
    const int Id = m->Id;
    const qint16 Rodz = static_cast<qint16>(std::max(0, rgRodzaj->ItemIndex()));
    bool Zajeta = false, Uzyta = false;
    // This transaction only asks questions. The change has its own further down, so none stays
    // open while the user considers the confirmation.
    if (!wTransakcji([&](db::Transaction& Tr) {
            Zajeta = framework::NazwaMetodyZajeta(Tr, Nazwa, Id);
            // Use in a session is looked up only when the name is free, since a taken name ends
            // the command anyway.
            Uzyta = !Zajeta && framework::MetodaUzytaWSesji(Tr, Id);
        }))
        return;
    if (Zajeta) {
        ui::prompter().error(u"Uwaga!"_s, kNazwaZajeta, this);
        return;
    }
    if (Uzyta && ui::prompter().yesNo(
                     u"Zmodyfikować nazwę metody ?"_s,
                     u"Czy na pewno zmodyfikować dane wskazanej metody ?\r\nUwaga: \r\nModyfikacja spowoduje "
                     u"zmianę nazwy lub rodzaju metody umieszczonej na liście metod zmniejszania ryzyka "
                     u"zawodowego\r\nocenianego czynnika występującego na stanowisku pracy."_s,
                     ui::Answer::Yes, this) != ui::Answer::Yes) {
        // On refusal the fields return to the stored name and kind, discarding what was typed.
        lbDostClick();
        return;
    }
    if (!wTransakcji([&](db::Transaction& Tr) { framework::ZmienMetZmRyz(Tr, Id, Nazwa, Rodz); })) return;
    for (TMetZmRyz& x : m_metody)
        if (x.Id == Id) {
            x.Nazwa = Nazwa;
            x.Rodz = Rodz;
        }
    ZaznaczRodzaj(Rodz);
    // A full refill, because a new name can move the row in the sorted order; the renamed method
    // is selected again by its text.
    WypelnijListe(Nazwa);
}

TfrmMetZmRyz* frmMetZmRyz() {
    return oknoNaZadanie<TfrmMetZmRyz>();
}

} // namespace kelm::registry
