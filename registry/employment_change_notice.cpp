/*
 * Shows the start-up notice about workstations with changed employment and carries out the
 * recomputation the user agrees to. SprawdzZmZatr collects the ids and hands them to one reused
 * window, which runs modally through Pokaz. On "Tak" each workstation is locked, recomputed in a
 * transaction of its own and released; those locked elsewhere are gathered and shown in the
 * window's second state, where only closing is left. Stanowiska holds the ids for one showing, and
 * RaportZmian grows with the changed factors until it is offered as a file.
 */
#include "registry/employment_change_notice.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/locks.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/progress_window.h"
#include "core/small_windows.h"
#include "framework/workstation.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/employment_change.h"
#include "registry/main_window.h"
#include "registry/main_window_rules.h"
#include "registry/structure_model.h"
#include "registry/window_style.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace kelm::registry {

QString TfrmZmStrZatr::RaportZmian;

namespace {

const QString kFiltrTekstowy = u"pliki tekstowe (*.txt)"_s;

QLabel* etykietaZmian(QWidget* Okno, const QString& Nazwa, const QString& Tekst) {
    auto* l = new QLabel(Tekst, Okno);
    l->setObjectName(Nazwa);
    l->setWordWrap(true);
    return l;
}

// A new service is built for each call, so the lock is taken through one instance and released
// through another; both are given the same database and computer name.
core::LockService blokadyStanowisk() {
    return core::LockService(core::DajBazeDanych(), core::NazwaKomputera(), core::WylaczWyzwalaczOStanow());
}

} // namespace

TfrmZmStrZatr::TfrmZmStrZatr(TfrmStanowiska* Glowne) : QDialog(Glowne), m_glowne(Glowne) {
    setObjectName(u"frmZmStrZatr"_s);
    setWindowTitle(u"Informacja programu Kelm"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    setModal(true);
    auto* l = new QVBoxLayout(this);
    Tekst1 = etykietaZmian(
        this, u"Tekst1"_s,
        u"Program wykrył zmiany w danych dotyczących zatrudnienia na stanowiskach, na których "_s
        u"dokonano oceny ryzyka zawodowego. Zmiany te mogą mieć wpływ na ocenę ryzyka zawodowego i "_s
        u"termin następnego pomiaru."_s);
    Label2 = etykietaZmian(this, u"Label2"_s, u"UWAGA !"_s);
    Tekst2 =
        etykietaZmian(this, u"Tekst2"_s,
                      u"Czy dokonać automatycznie zmiany wyliczonej oceny ryzyka na ww. stanowiskach? "_s);
    Label3 = etykietaZmian(this, u"Label3"_s, u"Lista stanowisk:"_s);
    Tekst3 = etykietaZmian(
        this, u"Tekst3"_s,
        u"Nie dokonano zmiany oceny ryzyka zawodowego na wymienionych niżej stanowiskach, gdyż "_s
        u"dostęp do nich był zablokowany."_s);
    Label1 = etykietaZmian(
        this, u"Label1"_s,
        u"Ustalenie terminu następnego pomiaru wymaga edycji ostatniej sesji pomiarowej na każdym "_s
        u"z ww. stanowisk."_s);
    mStanowiska = new QPlainTextEdit(this);
    mStanowiska->setObjectName(u"mStanowiska"_s);
    mStanowiska->setReadOnly(true);
    mStanowiska->setLineWrapMode(QPlainTextEdit::NoWrap);
    mStanowiska->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mStanowiska->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bTak = przycisk(this, u"bTak"_s, u"Tak"_s);
    bNie = przycisk(this, u"bNie"_s, u"Anuluj"_s);
    bZamknij = przycisk(this, u"bZamknij"_s, u"Zamknij"_s);
    // Tekst2 and Tekst3 stand next to each other because they replace one another: the question
    // belongs to the first state, the note about locked workstations to the second.
    for (QLabel* e : {Tekst1, Label2, Tekst2, Tekst3, Label3})
        l->addWidget(e);
    l->addWidget(mStanowiska, 1);
    l->addWidget(Label1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    for (auto* b : {bTak, bNie, bZamknij})
        przyciski->addWidget(b);
    l->addLayout(przyciski);
    connect(bTak, &QPushButton::clicked, this, db::guard([this] { bTakClick(); }, this));
    connect(bNie, &QPushButton::clicked, this, db::guard([this] { bNieClick(); }, this));
    connect(bZamknij, &QPushButton::clicked, this, db::guard([this] { bZamknijClick(); }, this));
    // The width is fixed and the height can only grow, so a taller window gives its extra room to
    // the list, the one item with a stretch factor.
    setFixedWidth(Szerokosc);
    setMinimumHeight(MinWysokosc);
    resize(Szerokosc, MinWysokosc);
}

TfrmZmStrZatr::~TfrmZmStrZatr() = default;

int TfrmZmStrZatr::Pokaz() {
    // The window is reused, and an earlier showing may have ended in the second state, so the
    // visibility of both states is set again here.
    for (QWidget* w : std::initializer_list<QWidget*>{bTak, bNie, Tekst1, Tekst2})
        w->show();
    bZamknij->hide();
    Tekst3->hide();
    // The recomputation stores grades: a user who may only read the sessions can only save the list.
    bTak->setEnabled(core::PelnePrawo(core::Prawa().PSESJA));
    PokazListe(mStanowiska, Stanowiska);
    return exec();
}

// One workstation takes as many lines as its path has levels. The lines are joined by a plain line
// feed, and the save handlers split the memo's text at the same character.
void TfrmZmStrZatr::PokazListe(QPlainTextEdit* Memo, const QStringList& Lista) {
    Memo->clear();
    QStringList Wiersze;
    for (const QString& Id : Lista)
        Wiersze << WierszeSciezki(m_glowne->DajSciezkeStrukt(Id.toInt(), 0));
    Memo->setPlainText(Wiersze.join(u'\n'));
}

void TfrmZmStrZatr::DopiszDoRaportu(int Id, const QString& NazwaCzynnika) {
    RaportZmian += WpisRaportu(m_glowne->DajSciezkeStrukt(Id, 0), NazwaCzynnika);
}

// A false result leaves the lock with this program, so the caller has to release it with
// releaseWorkstation.
bool TfrmZmStrZatr::JestZablokowane(int Id) {
    return blokadyStanowisk().takeWorkstation(Id).refused();
}

// An empty name means the user cancelled, and nothing is written. The outcome is not returned: the
// callers go on in the same way whether or not a file was saved.
void TfrmZmStrZatr::Zapisz(const QString& Tytul, const QString& Plik, const QString& Tekst) {
    const QString Wybrany = ui::prompter().saveFile(Tytul, Plik, kFiltrTekstowy, this);
    if (Wybrany.isEmpty()) return;
    QString Blad;
    if (!ZapiszTekst(Wybrany, Tekst, Blad))
        ui::prompter().error(u"Błąd"_s, u"Nie można zapisać pliku "_s + Wybrany + u":\n"_s + Blad, this);
}

bool TfrmZmStrZatr::Przelicz(int Id) {
    TModelStruktury* Model = m_glowne->ModelStruktury();
    // The workstation object of the tree is preferred, so that its measurements in memory follow
    // the database. Without a node, or when the node's workstation has another id, the temporary
    // Bez, which knows just its id, takes its place.
    framework::TStrukt* Element = StruktWezla(Model->ZnajdzWezel(Id));
    framework::TStanowisko Bez;
    Bez.Id = Id;
    framework::TStanowisko* St = Element ? Element->DajStanowisko() : &Bez;
    if (St->Id != Id) St = &Bez;
    QStringList Zmienione;
    int Poziom = St->PoziomRyzyka;
    try {
        db::Transaction Tr(core::DajBazeDanych());
        Zmienione = PrzeliczOcenyStanowiska(*St, Tr);
        // The mark is cleared in the same transaction as the grades are stored, and also when no
        // grade changed. After an error neither is committed, so the workstation is listed again
        // at the next check.
        St->KasujZmStrZatr(Tr);
        // This runs after the grades are written and in the same transaction, so the risk level is
        // computed from the new grades before they are committed.
        if (!Zmienione.isEmpty())
            Poziom = ObliczPoziomRyzyka(Tr, Id, TfrmStanowiska::DataStanu(), core::Opcje().OcenaRyzKol);
        Tr.commit();
    } catch (const std::exception& e) {
        // The measurements in memory may hold grades that were not stored: read them again.
        St->ZwolnijListy();
        db::showError(e, this);
        return false;
    }
    // The report, the risk level and the tree are touched only after the commit; a failed
    // workstation therefore leaves no entry in the report.
    for (const QString& Nazwa : Zmienione)
        DopiszDoRaportu(Id, Nazwa);
    if (Zmienione.isEmpty()) return false;
    St->PoziomRyzyka = Poziom;
    if (Element) {
        Element->PoziomRyzyka = Poziom;
        Model->ElementZmieniony(Id);
    }
    return true;
}

void TfrmZmStrZatr::bTakClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().PSESJA, this)) return;
    RaportZmian.clear();
    core::TfrmProgres* Postep = core::frmProgres();
    if (Postep) {
        // The maximum is at least 1 because QProgressBar shows a busy indicator for the range 0 to
        // 0.
        Postep->pb->setMaximum(std::max(m_glowne->ModelStruktury()->Indeks().count(), 1));
        Postep->pb->setValue(0);
        Postep->setWindowTitle(u"Weryfikacja wyliczonej oceny ryzyka zawodowego"_s);
        Postep->show();
    }
    QStringList Zablokowane;
    bool Zmiana = false;
    for (const QString& IdTekst : std::as_const(Stanowiska)) {
        const int Id = IdTekst.toInt();
        bool Zajete = true;
        // A database error while locking is shown and this workstation is skipped; the loop goes
        // on with the next one.
        if (!db::guarded([&] { Zajete = JestZablokowane(Id); }, this)) continue;
        if (Zajete) {
            // A workstation held elsewhere keeps its mark, since Przelicz does not run for it, and
            // comes up again at a later check.
            Zablokowane << IdTekst;
            continue;
        }
        if (Postep) Postep->pb->setValue(std::min(Postep->pb->value() + 1, Postep->pb->maximum()));
        if (Przelicz(Id)) Zmiana = true;
        // The release follows whether or not a grade changed, because Przelicz turns its
        // exceptions into false. It has its own guard, so an error here does not stop the
        // remaining workstations.
        db::guarded([&] { blokadyStanowisk().releaseWorkstation(Id); }, this);
    }
    if (Postep) Postep->hide();
    if (Zmiana) {
        Zapisz(u"Zapisz listę stanowisk, na których zmieniła się wyliczona ocena ryzyka zawodowego:"_s,
               u"KELM_Stan_Zmiana_Oceny.TXT"_s, RaportZmian);
        ui::prompter().message(
            u"Uwaga: wyliczona ocena ryzyka została zmieniona automatycznie natomiast \n\r"_s
            u"końcowa (zatwierdzona) ocena ryzyka czynników na stanowisku pozostała bez zmian"_s,
            this);
    } else if (Zablokowane.isEmpty()) {
        // This message needs both no change and no locked workstation. With locked ones and no
        // change no message appears, and the second state of the window tells the result.
        ui::prompter().message(
            u" Na żadnym stanowisku istotna zmiana struktury zatrudnienia\n\r nie spowodowała "_s
            u"zmiany wyliczonej oceny ryzyka zawodowego."_s,
            this);
    }
    if (Zablokowane.isEmpty()) {
        accept();
        return;
    }
    // The window stays open with the locked workstations alone: of the ids 5, 8 and 12 with 8
    // locked, the memo now shows just the path of 8. Stanowiska itself is left as it was.
    PokazListe(mStanowiska, Zablokowane);
    for (QWidget* w : std::initializer_list<QWidget*>{bTak, bNie, Tekst1, Tekst2})
        w->hide();
    bZamknij->show();
    Tekst3->show();
}

void TfrmZmStrZatr::bNieClick() {
    // The text is taken from the memo as shown, and TekstListy puts CR LF before each line. The
    // marks are not touched, so the same workstations are reported again at the next check.
    Zapisz(u"Zapisz listę stanowisk, na których wykryto zmiany w zatrudnieniu do pliku :"_s,
           u"KELM_Stanowiska_zmZatr.TXT"_s, TekstListy(mStanowiska->toPlainText().split(u'\n')));
    reject();
}

void TfrmZmStrZatr::bZamknijClick() {
    const QString Folder = core::programState().ProgramFolder;
    // The name is placed in the program folder when one is known, otherwise the bare file name is
    // suggested.
    const QString Plik = u"KELM_Stan_zmZatr_Blok.TXT"_s;
    Zapisz(u"Zapisz zablokowane stanowiska do pliku :"_s,
           Folder.isEmpty() ? Plik : QDir(Folder).filePath(Plik),
           TekstListy(mStanowiska->toPlainText().split(u'\n')));
    accept();
}

// ---------------------------------------------------------------------------------------------

void TfrmStanowiska::SprawdzZmZatr(const TIndeksStruktury& Drzewo) {
    QStringList Lista;
    {
        // The transaction ends with this block, before the modal window opens; otherwise it would
        // stay open for as long as the user takes to answer.
        db::Transaction Tr(core::DajBazeDanych());
        Lista = StanowiskaZeZmianaZatrudnienia(Tr, Drzewo);
        Tr.commit();
    }
    if (Lista.isEmpty()) return;
    // The QPointer turns null when the window is destroyed together with its parent, so no
    // dangling pointer is reused. Another main window gets a notice of its own.
    static QPointer<TfrmZmStrZatr> Okno;
    if (!Okno || Okno->parent() != this) {
        Okno = new TfrmZmStrZatr(this);
        Okno->setWindowFlag(Qt::Window);
    }
    Okno->Stanowiska = Lista;
    Okno->Pokaz();
    Okno->Stanowiska.clear();
}

} // namespace kelm::registry
