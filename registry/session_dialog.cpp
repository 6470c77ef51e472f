/*
 * Runs one modal dialog in two modes: WykonajNowa creates a measurement session for a workstation
 * and WykonajZmiane renames one. Both set m_stanowisko and m_zmiana before exec(), because DataP
 * and the checks behind "Ok" read them. The date is kept as text, with m_ostatniaData holding the
 * last accepted day for when the text is no date. The handlers write nothing to the database; that
 * happens after exec() has returned mrOk, inside a transaction. When the write fails, the objects
 * in memory are brought back in line with the stored data.
 */
#include "registry/session_dialog.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "framework/method_changes.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/error_display.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "registry/window_style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace kelm::registry {

std::optional<QDate> DataSesjiZTekstu(const QString& Tekst) {
    return core::DataPola(Tekst);
}

// The key comes from TStanowisko::KluczSesji, which also rebuilds the key after a failed rename,
// so bUtworzClick can look it up in the session list as plain text. Trimming makes " A " and "A"
// on the same day the same key.
QString KluczNowejSesji(const QString& Nazwa, const QDate& Data) {
    return framework::TStanowisko::KluczSesji(Nazwa.trimmed(), core::toDateTime(Data));
}

TfrmNowaSesjaPom::TfrmNowaSesjaPom(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmNowaSesjaPom"_s);
    setWindowTitle(u"Nowa sesja pomiarowa"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    auto* g = new QGridLayout(this);
    Label1 = new QLabel(u"Dane sesji pomiarowej dla stanowiska:"_s, this);
    Label1->setObjectName(u"Label1"_s);
    lblNazwaStan = new QLabel(this);
    lblNazwaStan->setObjectName(u"lblNazwaStan"_s);
    QFont f = lblNazwaStan->font();
    f.setBold(true);
    lblNazwaStan->setFont(f);
    eDataP = new QLineEdit(this);
    eDataP->setObjectName(u"eDataP"_s);
    eDataP->setMaxLength(10);
    dtDataP = new QDateEdit(this);
    dtDataP->setObjectName(u"dtDataP"_s);
    dtDataP->setCalendarPopup(true);
    dtDataP->setDisplayFormat(core::formatSettings().ShortDateFormat);
    core::UstawZakresDat(dtDataP);
    // The calendar is reached by the mouse: Tab goes from the typed date to the name.
    dtDataP->setFocusPolicy(Qt::ClickFocus);
    // Connected after the range is set, so a date shifted by that step does not reach the text.
    // From here on a day picked in the calendar goes into both the text and m_ostatniaData.
    connect(dtDataP, &QDateEdit::dateChanged, this, [this](const QDate& D) { UstawDate(D); });
    const QDate Odniesienia = core::programState().DataStanu;
    // Gives m_ostatniaData a day before PowiazKalendarz receives a callback that reads it: the
    // reference date when there is one, otherwise today.
    UstawDate(Odniesienia.isValid() ? Odniesienia : QDate::currentDate());
    core::PowiazKalendarz(eDataP, dtDataP, [this] { return m_ostatniaData; });
    eNazwa = new QLineEdit(this);
    eNazwa->setObjectName(u"eNazwa"_s);
    eNazwa->setMaxLength(30);
    bUtworz = przycisk(this, u"bUtworz"_s, u"Ok"_s);
    bUtworz->setDefault(true);
    bUtworz->setToolTip(u"Nowa sesja pomiarowa dla wybranego stanowiska."_s);
    bAnuluj = przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    bAnuluj->setToolTip(u"Anulowanie wprowadzonych danych."_s);
    g->addWidget(Label1, 0, 0, 1, 2);
    g->addWidget(lblNazwaStan, 1, 0, 1, 2);
    g->addWidget(new QLabel(u"Data utworzenia sesji"_s, this), 2, 0);
    auto* wierszDaty = new QHBoxLayout;
    wierszDaty->addWidget(eDataP, 1);
    wierszDaty->addWidget(dtDataP);
    g->addLayout(wierszDaty, 2, 1);
    g->addWidget(new QLabel(u"Nazwa sesji"_s, this), 3, 0);
    g->addWidget(eNazwa, 3, 1);
    auto* p = new QHBoxLayout;
    p->addStretch(1);
    p->addWidget(bUtworz);
    p->addWidget(bAnuluj);
    g->addLayout(p, 4, 0, 1, 2);
    connect(bUtworz, &QPushButton::clicked, this, db::guard([this] {
        // The order matters: bUtworzClick builds its key from DataP, so a typed text must first
        // prove to be a date. A rename skips that check because its date is fixed. The first check
        // that fails has shown its message, and the dialog stays open.
        if ((m_zmiana || SprawdzWpisanaDate()) && bUtworzClick() && SprawdzDate()) {
            m_zatwierdzone = true;
            done(core::mrOk);
        }
    }, this));
    // Any result other than mrOk makes WykonajNowa and WykonajZmiane return false before they open
    // a transaction.
    connect(bAnuluj, &QPushButton::clicked, this, db::guard([this] { done(core::mrIgnore); }, this));
    eDataP->installEventFilter(this);
    dtDataP->installEventFilter(this);
}

bool TfrmNowaSesjaPom::eventFilter(QObject* o, QEvent* e) {
    // A rename disables the date field, so none of the date handling below runs in that mode.
    if ((o != eDataP && o != dtDataP) || !isVisible() || !eDataP->isEnabled()) return QDialog::eventFilter(o, e);
    if (o == dtDataP && e->type() == QEvent::FocusIn) dtDataPEnter();
    if (core::OpuszczaPole(e)) {
        // Going from the text to its calendar or back is not leaving the date.
        const QWidget* Cel = QApplication::focusWidget();
        if (Cel != eDataP && Cel != dtDataP) DataOpuszczona(Cel);
    }
    return QDialog::eventFilter(o, e);
}

// A valid text is recorded as the last day before eDataPExit compares it with the reference date,
// so the day is kept even when the warning appears. For an unusable text m_ostatniaData stays as
// it was.
void TfrmNowaSesjaPom::DataOpuszczona(const QWidget* Cel) {
    if (DataSesjiZTekstu(eDataP->text())) {
        m_ostatniaData = DataP();
        eDataPExit();
        return;
    }
    // "Ok" checks the text itself, "Anuluj" drops it.
    if (Cel == bUtworz || Cel == bAnuluj) return;
    ZlaData();
    // The focus is still moving to another widget while this runs, so taking it back waits for the
    // event loop. With eDataP as the context, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, eDataP, [this] { eDataP->setFocus(); });
}

void TfrmNowaSesjaPom::dtDataPEnter() {
    // Without the blocker setDate would emit dateChanged, and UstawDate would overwrite what was
    // typed. With "abc" in the field the calendar shows m_ostatniaData while the text stays "abc".
    const QSignalBlocker b(dtDataP);
    const std::optional<QDate> D = DataSesjiZTekstu(eDataP->text());
    dtDataP->setDate(D ? *D : m_ostatniaData);
}

void TfrmNowaSesjaPom::UstawDate(const QDate& Data) {
    eDataP->setText(core::DateToStr(Data));
    m_ostatniaData = Data;
}

QDate TfrmNowaSesjaPom::DataP() const {
    // A renamed session keeps its date whatever it is.
    if (m_zmiana) return m_ostatniaData;
    // Null is a possible result when creating, which is why "Ok" runs SprawdzWpisanaDate ahead of
    // the checks that use this date.
    return DataSesjiZTekstu(eDataP->text()).value_or(QDate());
}

void TfrmNowaSesjaPom::ZlaData() {
    ui::prompter().message(core::KomunikatZakresuDaty(eDataP->text()), this);
}

bool TfrmNowaSesjaPom::SprawdzWpisanaDate() {
    if (const std::optional<QDate> D = DataSesjiZTekstu(eDataP->text())) {
        m_ostatniaData = *D;
        return true;
    }
    ZlaData();
    eDataP->setFocus();
    return false;
}

bool TfrmNowaSesjaPom::eDataPExit() {
    const QDate Odniesienia = core::programState().DataStanu;
    // The reference day itself passes: with 2024-03-10 as reference, 2024-03-10 is accepted and
    // 2024-03-11 warns. Without a valid reference date there is nothing to compare.
    if (!Odniesienia.isValid() || DataP() <= Odniesienia) return true;
    ui::prompter().message(u"Data jest późniejsza od daty odniesienia"_s, this);
    eDataP->setFocus();
    return false;
}

bool TfrmNowaSesjaPom::WykonajNowa(framework::TStanowisko* Stanowisko) {
    if (!Stanowisko) return false;
    if (!core::SprawdzPrawoZapisu(core::Prawa().PSESJA, this)) return false;
    m_stanowisko = Stanowisko;
    m_zmiana = false;
    m_zatwierdzone = false;
    setWindowTitle(u"Zakładanie nowej sesji pomiarowej"_s);
    eDataP->setEnabled(true);
    dtDataP->setEnabled(true);
    // A text refused before "Anuluj" gives way to the last date the field held.
    if (!DataSesjiZTekstu(eDataP->text())) UstawDate(m_ostatniaData);
    TfrmStanowiska* g = frmStanowiska();
    // The name shown is that of the node current in the main window's tree, not one read from
    // Stanowisko; it is empty when there is no window or node.
    const framework::TStrukt* S = g ? StruktWezla(g->BiezWezel()) : nullptr;
    lblNazwaStan->setText(S ? S->SkrotNazwa : QString());
    eNazwa->clear();
    if (exec() != core::mrOk) return false;
    const QDate D = DataP();
    // Two separate outcomes: with an empty factor list the transaction is still committed, so
    // Utworzona stays false while Zatwierdzona becomes true and the reload below is skipped.
    bool Utworzona = false;
    bool Zatwierdzona = false;
    try {
        db::Transaction Tr(core::DajBazeDanych());
        // The factor changes share Tr with the new session, so both are committed together.
        // Without consent the block ends with no commit.
        const framework::WynikZmianMetod Wynik =
            framework::AktualizujCzynnikiDoDaty(*Stanowisko, D, framework::WariantZmianMetod::NowaSesja, Tr, this);
        if (Wynik.Zgoda) {
            if (!Stanowisko->DajCzynniki(Tr).isEmpty()) {
                Stanowisko->DodajSesje(eNazwa->text(), D, Tr);
                Utworzona = true;
            } else {
                ui::prompter().message(u"Uwaga: Sesja nie zostanie założona, gdyż lista czynników na stanowisku jest pusta."_s,
                                       this);
            }
            Stanowisko->KasujZmStrZatr(Tr);
            Tr.commit();
            Zatwierdzona = true;
        }
    } catch (const std::exception& E) {
        db::showError(E, this);
    }
    if (!Zatwierdzona) {
        // Nothing was stored: the factor list goes back to what the database holds.
        try {
            db::Transaction Tr(core::DajBazeDanych());
            Stanowisko->CzytajCzynniki(Tr);
            Tr.commit();
        } catch (const std::exception& E) {
            db::showError(E, this);
        }
    }
    return Utworzona;
}

bool TfrmNowaSesjaPom::bUtworzClick() {
    if (eNazwa->text().trimmed().isEmpty()) {
        ui::prompter().message(u" Proszę wpisać nazwę sesji ! "_s, this);
        eNazwa->setFocus();
        return false;
    }
    const QString Klucz = KluczNowejSesji(eNazwa->text(), DataP());
    TfrmStanowiska* g = frmStanowiska();
    // The whole key must match, case included, so the same name on another day is not a
    // repetition. Without the main window there is no list to search and the name passes.
    const bool Jest = g && !g->lbSesjePom->findItems(Klucz, Qt::MatchExactly).isEmpty();
    if (!Jest) return true;
    ui::prompter().message(u" Powtórzona nazwa sesji !!! "_s, this);
    eNazwa->setFocus();
    return false;
}

bool TfrmNowaSesjaPom::SprawdzDate() {
    // A renamed session keeps its date: the order of the sessions does not change.
    if (m_zmiana || !m_stanowisko) return true;
    const core::TDateTime Data = core::toDateTime(DataP());
    // Only a strictly later session refuses the date. With sessions on 2024-03-01 and 2024-04-10,
    // a new one on 2024-04-10 passes and one on 2024-04-09 does not.
    for (const auto& e : m_stanowisko->DajSesje())
        if (e.Object->Data > Data) {
            ui::prompter().message(u" Data założenia sesji musi być późniejsza niż data ostatniej sesji !!!"_s, this);
            return false;
        }
    return true;
}

void TfrmNowaSesjaPom::closeEvent(QCloseEvent* e) {
    // The question is skipped once "Ok" has set m_zatwierdzone. Ignoring the event keeps the
    // dialog open.
    if (!m_zatwierdzone &&
        ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s, ui::Answer::Yes,
                             this) != ui::Answer::Yes) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

bool TfrmNowaSesjaPom::WykonajZmiane(framework::TSesjaPom* Sesja) {
    if (!Sesja || !Sesja->Stanowisko) return false;
    if (!core::SprawdzPrawoZapisu(core::Prawa().PSESJA, this)) return false;
    m_stanowisko = Sesja->Stanowisko;
    m_zmiana = true;
    m_zatwierdzone = false;
    setWindowTitle(u"Zmiana opisu sesji pomiarowej"_s);
    eDataP->setEnabled(false);
    dtDataP->setEnabled(false);
    // Must precede exec(): in this mode DataP returns m_ostatniaData, so the key checked by
    // bUtworzClick is built on the session's own date.
    UstawDate(core::toQDate(Sesja->Data));
    TfrmStanowiska* g = frmStanowiska();
    const framework::TStrukt* S = g ? StruktWezla(g->BiezWezel()) : nullptr;
    lblNazwaStan->setText(S ? S->SkrotNazwa : QString());
    eNazwa->setText(Sesja->Nazwa);
    if (exec() != core::mrOk) return false;
    auto& Sesje = m_stanowisko->DajSesje();
    // Looked up after the dialog has closed, so the position is the one valid for the write; a
    // session no longer listed ends the rename here.
    const int Indeks = Sesje.indexOfObject(Sesja);
    if (Indeks < 0) return false;
    const QString StaraNazwa = Sesja->Nazwa;
    try {
        db::Transaction Tr(core::DajBazeDanych());
        m_stanowisko->ZmienSesje(Indeks, eNazwa->text(), core::toQDate(Sesja->Data), Tr);
        Tr.commit();
    } catch (const db::DbError& E) {
        // Nothing was stored: the session keeps its old name and key.
        Sesja->Nazwa = StaraNazwa;
        Sesje.setKey(Indeks, framework::TStanowisko::KluczSesji(StaraNazwa, Sesja->Data));
        db::showError(E);
        return false;
    }
    return true;
}

TfrmNowaSesjaPom* frmNowaSesjaPom() {
    return oknoNaZadanie<TfrmNowaSesjaPom>();
}

} // namespace kelm::registry
