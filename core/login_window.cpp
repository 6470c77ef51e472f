/*
 * Logs a user in at program start, either by a launch ticket or by a typed name and password.
 * WykonajLogowanie tries the ticket first when the command line calls for it, and falls back to
 * the modal window. Both ways meet in przyjmijUzytkownika, which fills the window's user fields
 * and may switch it to the change-of-password state, and then in zakonczLogowanie, which publishes
 * the user to the program. While a change is demanded, OK stores a new password instead of
 * checking the name. One window is kept in a static pointer, so its state lasts between calls.
 */
#include "core/login_window.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/login_ticket.h"
#include "core/modal_result.h"
#include "core/password_policy.h"
#include "core/program_state.h"
#include "core/small_windows.h"
#include "core/startup.h"
#include "platform/db/query.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

constexpr int kSzerokosc = 320;
const QString kModul = u"kelmryz"_s;

QLineEdit* poleHasla(QWidget* parent, const QString& name, int x, int y) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(MaksymalnaDlugoscHasla);
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(u"lineedit-password-character: 42"_s); // shown as "*"
    e->setGeometry(x, y, 150, 21);
    return e;
}

QLabel* etykieta(QWidget* parent, const QString& text, QWidget* buddy, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    l->setGeometry(x, y, 140, 21);
    return l;
}

bool politykaWlaczona(db::Transaction& tr) {
    db::Query q(tr, u"SELECT PolitykaHasel FROM OPARAM"_s);
    q.exec();
    // A missing OPARAM row or a NULL value counts as switched off; only the value 1 enables the
    // policy.
    return q.next() && q.value(0).toInt() == 1;
}

// Returned by reference so that callers can also assign the pointer. The QPointer turns null by
// itself when the window is destroyed.
QPointer<TfrmLogowanie>& oknoLogowania() {
    static QPointer<TfrmLogowanie> okno;
    return okno;
}

} // namespace

TfrmLogowanie::TfrmLogowanie(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmLogowanie"_s);
    setWindowTitle(u"Logowanie"_s);
    ui::setHelpContext(this, KontekstPomocy);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    eNazwa = new QLineEdit(this);
    eNazwa->setObjectName(u"eNazwa"_s);
    eNazwa->setMaxLength(16);
    eNazwa->setGeometry(156, 12, 150, 21);
    etykieta(this, u"Nazwa użytkownika:"_s, eNazwa, 12, 12);

    eHaslo = poleHasla(this, u"eHaslo"_s, 156, 42);
    etykieta(this, u"Hasło:"_s, eHaslo, 12, 42);

    bOk = new TBitBtnWithColor(u"Ok"_s, this);
    bOk->setObjectName(u"bOk"_s);
    bOk->setDefault(true);
    bOk->setAutoDefault(true);
    bOk->setGeometry(70, 80, 85, 27);
    connect(bOk, &QAbstractButton::clicked, this, db::guard([this] { bOkClick(); }, this));

    BitBtnWithColor2 = new TBitBtnWithColor(u"Anuluj"_s, this);
    BitBtnWithColor2->setObjectName(u"BitBtnWithColor2"_s);
    BitBtnWithColor2->setAutoDefault(false);
    BitBtnWithColor2->SetModalResult(mrCancel);
    BitBtnWithColor2->SetCancel(true);
    BitBtnWithColor2->setGeometry(170, 80, 85, 27);

    // Below the initial height: shown when the window grows for a change of password.
    Panel2 = new QFrame(this);
    Panel2->setObjectName(u"Panel2"_s);
    Panel2->setFrameShape(QFrame::StyledPanel);
    // The top edge equals WysokoscPoczatkowa (124), so the panel lies just outside the initial
    // window. Its bottom is at 124 + 92 = 216, which fits into WysokoscZmianyHasla (222).
    Panel2->setGeometry(4, 124, kSzerokosc - 8, 92);
    eNoweHaslo = poleHasla(Panel2, u"eNoweHaslo"_s, 152, 14);
    etykieta(Panel2, u"Nowe hasło:"_s, eNoweHaslo, 8, 14);
    eNoweHasloPotw = poleHasla(Panel2, u"eNoweHasloPotw"_s, 152, 52);
    etykieta(Panel2, u"Potwierdź nowe hasło:"_s, eNoweHasloPotw, 8, 52);
    eNoweHaslo->installEventFilter(this);

    FormCreate();
}

TfrmLogowanie::~TfrmLogowanie() = default;

void TfrmLogowanie::FormCreate() {
    setFixedSize(kSzerokosc, WysokoscPoczatkowa);
}

void TfrmLogowanie::setClock(std::function<QDateTime()> Clock) {
    m_clock = std::move(Clock);
}

QDateTime TfrmLogowanie::teraz() const {
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

void TfrmLogowanie::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centrujNaEkranie(this);
    // LogowanieAutomatyczne may have run before the window is shown: it leaves either a demanded
    // change or a filled-in name, and the focus goes to the first field still to be typed.
    if (m_zmianaWymagana)
        eNoweHaslo->setFocus();
    else if (!eNazwa->text().isEmpty())
        eHaslo->setFocus();
}

void TfrmLogowanie::bOkClick() {
    try {
        if (!SprawdzWersjeModulu(kModul)) return;
        if (m_zmianaWymagana) {
            // The policy is checked first, so a password it refuses never reaches the database.
            // IdUzytkownika was set by przyjmijUzytkownika before the change state began.
            if (SprawdzPolitykeHasla(eNoweHaslo->text(), true) &&
                ZmienHaslo(eNoweHaslo, eNoweHasloPotw, IdUzytkownika))
                zakonczLogowanie();
        } else if (moznaSprawdzic() && Zaloguj()) {
            zakonczLogowanie();
        }
    } catch (const db::DbError& e) {
        db::showError(e, this);
    } catch (const std::runtime_error& e) {
        // libsodium out of memory: nothing was stored.
        ui::prompter().message(QString::fromUtf8(e.what()), this);
    }
}

bool TfrmLogowanie::Zaloguj() {
    bool polityka = false;
    std::optional<DaneUzytkownika> dane;
    {
        // The transaction ends with this block, before the password is checked, so none stays open
        // while a message waits for the user.
        db::Transaction tr(DajBazeDanych());
        polityka = politykaWlaczona(tr);
        // The typed name is looked up in lower case: "Anna" and "ANNA" search for the same row.
        dane = CzytajUzytkownikaPoNazwie(tr, eNazwa->text().toLower());
        tr.commit();
    }
    const QString haslo = eHaslo->text();
    // An unknown name goes through the same check with a null hash and gets the same message, so
    // the answer does not tell which of the two was wrong. The dereference of dane below relies on
    // a null hash being refused here.
    if (!SprawdzHasloUzytkownika(dane ? &dane->SkrotHasla : nullptr, haslo)) {
        odnotujNieudanaProbe();
        ui::prompter().warning(u"UWAGA"_s, u"Niepoprawne HASŁO lub NAZWA"_s, this);
        // The password is typed again: the field is emptied and has the focus.
        eHaslo->clear();
        eHaslo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return przyjmijUzytkownika(*dane, polityka, &haslo);
}

bool TfrmLogowanie::przyjmijUzytkownika(const DaneUzytkownika& Dane, bool Polityka, const QString* Haslo) {
    // Set before the policy test because a demanded change needs the id in ZmienHaslo. The rest of
    // the program sees these values only after zakonczLogowanie.
    Prawa = std::make_shared<const TPrawaDostepu>(Dane.Prawa);
    IdUzytkownika = Dane.Id;
    OpisUzytkownika = OpisUzytkownikaZ(Dane);
    NazwaUzytkownika = Dane.Nazwa;
    if (Polityka) {
        const QString powody = PowodyZmianyHasla(Dane.ZmianaHasla, teraz(), Haslo);
        if (!powody.isEmpty()) {
            ui::prompter().message(komunikatZmianyHasla(powody), this);
            wejdzWZmianeHasla();
            return false;
        }
    }
    return true;
}

void TfrmLogowanie::odnotujNieudanaProbe() {
    ++m_nieudane;
    const int ms = OpoznienieLogowaniaMs(m_nieudane);
    if (ms <= 0) return;
    // The time is kept besides the disabled button because bOkClick can also be called directly;
    // moznaSprawdzic then refuses it.
    m_nastepnaProba = teraz().addMSecs(ms);
    // The button waits too, so that nobody presses it in vain.
    bOk->setEnabled(false);
    // The window is the timer's context object, so the call is dropped if the window is destroyed
    // during the wait.
    QTimer::singleShot(ms, this, [this] { bOk->setEnabled(true); });
}

bool TfrmLogowanie::moznaSprawdzic() {
    if (!m_nastepnaProba.isValid() || teraz() >= m_nastepnaProba) return true;
    // Rounded up to whole seconds: 1500 ms left gives (1500 + 999) / 1000 = 2, and 1 ms left still
    // shows 1.
    const qint64 s = (teraz().msecsTo(m_nastepnaProba) + 999) / 1000;
    ui::prompter().message(u"Zbyt wiele nieudanych prób logowania.\r\nSpróbuj ponownie za %1 s."_s.arg(s),
                           this);
    return false;
}

void TfrmLogowanie::wejdzWZmianeHasla() {
    m_zmianaWymagana = true;
    // The name and old password are locked because the change applies to the user already accepted
    // in IdUzytkownika.
    eNazwa->setEnabled(false);
    eHaslo->setEnabled(false);
    setFixedHeight(WysokoscZmianyHasla);
    eNoweHaslo->setFocus();
}

bool TfrmLogowanie::ZmienHaslo(QLineEdit* NewEdit, QLineEdit* ConfirmEdit, int UserId) {
    db::Database& db = DajBazeDanych();
    const QString nowe = NewEdit->text();
    // Compared before the confirmation, so retyping the current password gives this notice even
    // when the confirmation differs too.
    if (HasloZgodneZeSkrotem(CzytajSkrotHasla(db, UserId), nowe)) {
        ui::prompter().message(komunikatHasloJakPoprzednie(), this);
        NewEdit->setFocus();
        return false;
    }
    if (nowe != ConfirmEdit->text()) {
        ui::prompter().message(komunikatBleduPotwierdzenia(), this);
        ConfirmEdit->setFocus();
        return false;
    }
    if (!ZapiszNoweHaslo(db, UserId, SkrotHasla(nowe), teraz().date())) {
        ui::prompter().message(u"Nie zapisano nowego hasła: użytkownik nie istnieje w bazie danych."_s, this);
        return false;
    }
    return true;
}

void TfrmLogowanie::CzytajDaneUzytkownika(int Id) {
    db::Transaction tr(DajBazeDanych());
    if (const std::optional<QString> nazwa = CzytajNazweUzytkownika(tr, Id)) NazwaUzytkownika = *nazwa;
    tr.commit();
}

// The id on the command line is only a claim; the ticket has to name the same user. With argument
// 8 and a ticket of user 7, ZuzyjBiletLogowania returns 7, the window opens, and the ticket is
// spent all the same.
TfrmLogowanie::WynikAutomatyczny TfrmLogowanie::LogowanieAutomatyczne(const QString& Argument2,
                                                                      const QString& Bilet) {
    bool liczba = false;
    const int id = Argument2.trimmed().toInt(&liczba);
    if (!liczba) return WynikAutomatyczny::PokazOkno;
    try {
        db::Database& db = DajBazeDanych();
        CzytajDaneUzytkownika(id);
        // Filled in before the ticket is checked, so that the user needs to type only the password
        // if the window has to open.
        eNazwa->setText(NazwaUzytkownika);
        const std::optional<int> zBiletu = ZuzyjBiletLogowania(db, Bilet, teraz());
        if (!zBiletu || *zBiletu != id) return WynikAutomatyczny::PokazOkno;
        // The ticket is already used up here, so a refused version cannot be retried with it.
        if (!SprawdzWersjeModulu(kModul)) return WynikAutomatyczny::Odmowa;
        bool polityka = false;
        std::optional<DaneUzytkownika> dane;
        {
            db::Transaction tr(db);
            polityka = politykaWlaczona(tr);
            dane = CzytajUzytkownikaPoId(tr, id);
            tr.commit();
        }
        if (!dane) return WynikAutomatyczny::PokazOkno;
        // No typed password here: only the change date can demand a change.
        if (!przyjmijUzytkownika(*dane, polityka, nullptr)) return WynikAutomatyczny::PokazOkno;
        zakonczLogowanie();
        return WynikAutomatyczny::Zalogowany;
    } catch (const db::DbError& e) {
        db::showError(e, this);
        return WynikAutomatyczny::PokazOkno;
    }
}

// The common end of the typed login, the demanded change and the ticket login. WykonajLogowanie
// needs both m_zalogowano and the mrOk result after the window was shown.
void TfrmLogowanie::zakonczLogowanie() {
    m_zmianaWymagana = false;
    m_zalogowano = true;
    ustawZalogowanegoUzytkownika({IdUzytkownika, NazwaUzytkownika, OpisUzytkownika, Prawa});
    // No typed password stays in the window after the login.
    eHaslo->clear();
    eNoweHaslo->clear();
    eNoweHasloPotw->clear();
    setResult(mrOk);
    setFormModalResult(this, mrOk);
}

bool TfrmLogowanie::eventFilter(QObject* watched, QEvent* event) {
    if (watched == eNoweHaslo && event->type() == QEvent::KeyPress)
        return eNoweHasloKeyDown(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

bool TfrmLogowanie::eNoweHasloKeyDown(QKeyEvent* Key) {
    return SprawdzKlawiszHasla(Key->modifiers(), eNoweHaslo);
}

bool SprawdzKlawiszHasla(Qt::KeyboardModifiers Shift, QLineEdit* Edit) {
    // The keypad flag is ignored, and the rest must be exactly one modifier. Ctrl+V is refused and
    // clears the edit; Ctrl+Shift+V or Ctrl+Alt with a letter matches neither value and passes.
    const Qt::KeyboardModifiers stan = Shift & ~Qt::KeypadModifier;
    if (stan != Qt::AltModifier && stan != Qt::ControlModifier) return false;
    ui::prompter().message(
        u" Pole : 'Hasło' może zawierać tylko cyfry oraz znaki z alfabetu angielskiego !"_s, Edit);
    Edit->clear();
    return true;
}

bool WykonajLogowanie() {
    // Taken out of the environment in every case: programs started later never inherit it.
    const QString bilet = PobierzBiletZeSrodowiska();
    QPointer<TfrmLogowanie>& okno = oknoLogowania();
    // The window has no parent and is reused by a later call, including its count of refused
    // attempts, until resetLogowanie deletes it.
    if (!okno) okno = new TfrmLogowanie();
    if (!argument(1).isEmpty() && !argument(2).isEmpty()) {
        switch (okno->LogowanieAutomatyczne(argument(2), bilet)) {
        case TfrmLogowanie::WynikAutomatyczny::Zalogowany:
            return true;
        case TfrmLogowanie::WynikAutomatyczny::Odmowa:
            // A refused module version ends the login without opening the window.
            return false;
        case TfrmLogowanie::WynikAutomatyczny::PokazOkno:
            break;
        }
    }
    const int wynik = okno->exec();
    // The pointer is tested again because the window could be destroyed while exec runs its event
    // loop.
    return okno && wynik == mrOk && okno->zalogowano();
}

TfrmLogowanie* frmLogowanie() {
    return oknoLogowania().data();
}

void registerLogin() {
    setLoginStep(&WykonajLogowanie);
}

void resetLogowanie() {
    // Deleting a null pointer does nothing, so this also works before a window exists. The next
    // WykonajLogowanie builds a new one.
    delete oknoLogowania().data();
    oknoLogowania() = nullptr;
    resetZalogowanegoUzytkownika();
}

} // namespace kelm::core
