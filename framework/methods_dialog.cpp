/*
 * Lets the user pick the measuring methods of one measurement and stores new methods and factor
 * links on "Ok". Przygotuj reads the factor's methods, fills both lists and records each method in
 * m_pozycje, and the list items carry only an index into it. The click handlers change the lists,
 * the memos and m_pozycje but write nothing to the database. Zakoncz saves the chosen items in one
 * transaction and then merges them into the measurement. Przygotuj must therefore run before any
 * handler or Zakoncz, as WykonajForm does.
 */
#include "framework/methods_dialog.h"

#include "framework/session_dialog.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/window_style.h"
#include "framework/session_dictionaries.h"
#include "platform/db/guarded_transaction.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {


} // namespace

TfrmStosMetodyPom& DajFrmStosMetodyPom(QWidget* Rodzic) {
    return DialogNaZadanie<TfrmStosMetodyPom>(Rodzic);
}

TfrmStosMetodyPom::TfrmStosMetodyPom(QWidget* parent) : TfrmDialogSesji(parent) {
    setObjectName(u"frmStosMetodyPom"_s);
    setWindowTitle(u"Stosowane metody pomiarowe"_s);
    ui::setHelpContext(this, KontekstPomocy);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(u"Dostępne metody pomiaru/oceny dla aktualnego czynnika"_s, this), 0, 0);
    g->addWidget(new QLabel(u"Wybrane metody pomiaru/oceny dla aktualnego czynnika"_s, this), 0, 2);
    lbDostMetPom = new QListWidget(this);
    lbDostMetPom->setObjectName(u"lbDostMetPom"_s);
    lbWybMetPom = new QListWidget(this);
    lbWybMetPom->setObjectName(u"lbWybMetPom"_s);
    auto* przyciski = new QVBoxLayout;
    bDodaj = core::przycisk(this, u"bDodaj"_s, u" &Dodaj"_s, this, [this] { bDodajClick(); });
    bUsun = core::przycisk(this, u"bUsun"_s, u" &Usuń"_s, this, [this] { bUsunClick(); });
    bDodajWpis =
        core::przycisk(this, u"bDodajWpis"_s, u"Dodaj &wpisaną"_s, this, [this] { bDodajWpisClick(); });
    for (QWidget* w : std::initializer_list<QWidget*>{bDodaj, bUsun, bDodajWpis})
        przyciski->addWidget(w);
    przyciski->addStretch(1);
    g->addWidget(lbDostMetPom, 1, 0);
    g->addLayout(przyciski, 1, 1);
    g->addWidget(lbWybMetPom, 1, 2);
    l->addLayout(g, 1);
    l->addWidget(new QLabel(u"Symbol metody pomiaru/oceny"_s, this));
    mmDostSymbMetPom = new QPlainTextEdit(this);
    mmDostSymbMetPom->setObjectName(u"mmDostSymbMetPom"_s);
    mmDostSymbMetPom->setMaximumHeight(50);
    core::ograniczDlugosc(mmDostSymbMetPom, 250);
    l->addWidget(mmDostSymbMetPom);
    l->addWidget(new QLabel(u"Nazwa  metody pomiaru/oceny "_s, this));
    mmDosNazwMetPom = new QPlainTextEdit(this);
    mmDosNazwMetPom->setObjectName(u"mmDosNazwMetPom"_s);
    core::ograniczDlugosc(mmDosNazwMetPom, 1000);
    l->addWidget(mmDosNazwMetPom);
    l->addLayout(UtworzPrzyciski());
    // itemClicked comes from the mouse only, so moving through a list with the keyboard leaves the
    // memos as they were.
    connect(lbDostMetPom, &QListWidget::itemClicked, this, db::guard([this] { lbDostMetPomClick(); }, this));
    connect(lbWybMetPom, &QListWidget::itemClicked, this, db::guard([this] { lbWybMetPomClick(); }, this));
    resize(760, 520);
}

TfrmStosMetodyPom::~TfrmStosMetodyPom() = default;

// Without a measurement there is nothing to edit, so the dialog is not shown at all. Otherwise Pom
// must stay alive until Zakoncz returns, because m_pom points to it meanwhile.
void TfrmStosMetodyPom::WykonajForm(int IdCzynn, int /*IdSesji*/, TGenPomCzynnika* Pom) {
    if (!Pom) return;
    Przygotuj(IdCzynn, Pom);
    Zakoncz(Uruchom());
}

// Returns the index that the caller puts into the list item. Entries are only appended until
// Przygotuj clears the list, so an index stays valid even after its item is removed.
int TfrmStosMetodyPom::Dodaj(const TAdmMetody& M, bool Powiazana) {
    m_pozycje.append({M, Powiazana});
    return int(m_pozycje.size()) - 1;
}

void TfrmStosMetodyPom::CzyscMemo() {
    mmDostSymbMetPom->clear();
    mmDosNazwMetPom->clear();
}

void TfrmStosMetodyPom::Przygotuj(int IdCzynn, TGenPomCzynnika* Pom) {
    m_pom = Pom;
    m_idCzynn = IdCzynn;
    core::ustawPrawoEdycji(core::PelnePrawo(core::Prawa().PMETPOM), {bDodaj, bUsun, bDodajWpis}, {});
    CzyscMemo();
    // Indexes restart at 0 here, so both lists have to be refilled below. With 3 applicable and 2
    // chosen methods the items carry 0-2 and 3-4: a method shown in both lists has two entries.
    m_pozycje.clear();
    QList<TAdmMetody> Metody;
    {
        db::Transaction Tr(core::DajBazeDanych());
        Metody = CzytajMetodyCzynnika(Tr, IdCzynn);
        Tr.commit();
    }
    {
        const QSignalBlocker b(lbDostMetPom), c(lbWybMetPom);
        lbDostMetPom->clear();
        lbWybMetPom->clear();
        for (const TAdmMetody& M : Metody)
            (new QListWidgetItem(M.Symbol, lbDostMetPom))->setData(Qt::UserRole, Dodaj(M, true));
        // The measurement's own methods count as linked; Zakoncz still stores one of them if its
        // ID is -1.
        for (const TAdmMetody& M : Pom->Metody)
            (new QListWidgetItem(M.Symbol, lbWybMetPom))->setData(Qt::UserRole, Dodaj(M, true));
    }
    if (lbDostMetPom->count() > 0) ZaznaczCicho(lbDostMetPom, 0);
}

void TfrmStosMetodyPom::Pokaz(const QListWidget* Lista) {
    const int i = DaneWybranego(Lista);
    // With nothing selected the memos keep their text.
    if (i < 0) return;
    mmDostSymbMetPom->setPlainText(m_pozycje.at(i).Metoda.Symbol);
    mmDosNazwMetPom->setPlainText(m_pozycje.at(i).Metoda.Nazwa);
}

void TfrmStosMetodyPom::lbDostMetPomClick() {
    Pokaz(lbDostMetPom);
}

void TfrmStosMetodyPom::lbWybMetPomClick() {
    Pokaz(lbWybMetPom);
}

void TfrmStosMetodyPom::bDodajClick() {
    const int i = DaneWybranego(lbDostMetPom);
    if (i < 0) return;
    const QString Symbol = lbDostMetPom->currentItem()->text();
    // The chosen list holds a symbol once, whatever its letter case. The new item shares the index
    // of the available one, so both refer to the same entry.
    if (ZnajdzTekst(lbWybMetPom, Symbol, Qt::CaseInsensitive) >= 0) return;
    (new QListWidgetItem(Symbol, lbWybMetPom))->setData(Qt::UserRole, i);
}

void TfrmStosMetodyPom::bUsunClick() {
    const int Wiersz = lbWybMetPom->currentRow();
    if (Wiersz < 0) return;
    // takeItem hands the item over to the caller, so it must be deleted here. Only the measurement
    // loses the method: Zakoncz removes no link between a method and the factor.
    delete lbWybMetPom->takeItem(Wiersz);
    CzyscMemo();
}

void TfrmStosMetodyPom::bDodajWpisClick() {
    const QString Symbol = mmDostSymbMetPom->toPlainText();
    const QString Nazwa = mmDosNazwMetPom->toPlainText();
    // Refused only when both memos are blank; a symbol or a name alone is enough. The error
    // returns leave the typed text in place for correction.
    if (Symbol.trimmed().isEmpty() && Nazwa.trimmed().isEmpty()) {
        ui::prompter().error(kUwaga, u" Proszę wpisać symbol i nazwę metody ! "_s, this);
        return;
    }
    if (ZnajdzTekst(lbDostMetPom, Symbol, Qt::CaseSensitive) >= 0) {
        ui::prompter().error(kUwaga, u" Metoda jest juz na liście ! "_s, this);
        return;
    }
    TAdmMetody WSlowniku;
    {
        db::Transaction Tr(core::DajBazeDanych());
        WSlowniku = MetodaWgSymbolu(Tr, Symbol);
        Tr.commit();
    }
    // ID -1 means the dictionary has no such symbol. The typed method then goes into both lists,
    // each item with its own unlinked entry, and is stored only if it is still chosen on "Ok".
    if (WSlowniku.ID == -1) {
        const TAdmMetody M{-1, Symbol, Nazwa};
        (new QListWidgetItem(Symbol, lbWybMetPom))->setData(Qt::UserRole, Dodaj(M, false));
        (new QListWidgetItem(Symbol, lbDostMetPom))->setData(Qt::UserRole, Dodaj(M, false));
    } else {
        ui::prompter().error(kUwaga, u" Metoda jest juz w bazie ! "_s, this);
        // A dictionary method joins the available list only. The user still has to move it over
        // with bDodaj, and Zakoncz then writes its link because the entry is marked as not linked.
        if (ui::prompter().yesNo(u"?"_s, u"Dopisać na listę dostępnych ?"_s, ui::Answer::Yes, this) ==
            ui::Answer::Yes)
            (new QListWidgetItem(WSlowniku.Symbol, lbDostMetPom))
                ->setData(Qt::UserRole, Dodaj(WSlowniku, false));
    }
    CzyscMemo();
}

void TfrmStosMetodyPom::Zakoncz(int Wynik) {
    // The right is checked again here: without it "Ok" neither writes nor changes the measurement.
    if (Wynik == core::mrOk && m_pom && core::PelnePrawo(core::Prawa().PMETPOM)) {
        QList<int> Wybrane;
        for (int i = 0; i < lbWybMetPom->count(); ++i)
            Wybrane << lbWybMetPom->item(i)->data(Qt::UserRole).toInt();
        // New methods and links in one transaction; the items become applicable only once it
        // is committed.
        const bool Zapisane = db::guardedTransaction(
            core::DajBazeDanych(),
            [&](db::Transaction& Tr) {
                for (int i : Wybrane) {
                    Pozycja& P = m_pozycje[i];
                    // Entries already linked and stored need no write; typed methods and
                    // dictionary methods new to the factor pass on.
                    if (P.Powiazana && P.Metoda.ID != -1) continue;
                    UstawMetodeDlaCzynnika(Tr, m_idCzynn, P.Metoda);
                    // The lambda keeps a reference into m_pozycje, so nothing may be appended to
                    // that list before the commit.
                    Tr.afterCommit([&P] { P.Powiazana = true; });
                }
            },
            this);
        if (Zapisane) {
            auto Symbol = [](const QString& s) { return s.toUpper(); };
            QStringList Symbole;
            for (int i : Wybrane)
                Symbole << Symbol(m_pozycje.at(i).Metoda.Symbol);
            QList<TAdmMetody>& Metody = m_pom->Metody;
            // Merges by upper-cased symbol instead of replacing the list, so entries that stay
            // chosen keep their data and order. With A and B in the measurement and b and C
            // chosen, A is dropped, B stays as it was and C is appended.
            Metody.erase(
                std::remove_if(Metody.begin(), Metody.end(),
                               [&](const TAdmMetody& M) { return !Symbole.contains(Symbol(M.Symbol)); }),
                Metody.end());
            for (int i : Wybrane) {
                const TAdmMetody& W = m_pozycje.at(i).Metoda;
                if (std::none_of(Metody.begin(), Metody.end(),
                                 [&](const TAdmMetody& M) { return Symbol(M.Symbol) == Symbol(W.Symbol); }))
                    Metody.append(W);
            }
        }
    }
    // Cleared after a cancel or a failed save too, so another Zakoncz without Przygotuj does
    // nothing.
    m_pom = nullptr;
}

} // namespace kelm::framework
