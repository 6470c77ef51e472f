#pragma once
// The login window: checks the user name and the password, enforces the password policy of
// OPARAM.PolitykaHasel, lets the user change an expired or non-compliant password, and serves
// the automatic login of a program started by another program of the suite (one-time ticket,
// login_ticket.h). The logged-in user and the rights are published to the program-wide state
// (access_rights.h) when the login completes.

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace kelm::core {

class TBitBtnWithColor;
class TPrawaDostepu;
struct DaneUzytkownika;

class TfrmLogowanie : public QDialog {
    Q_OBJECT
public:
    static constexpr int WysokoscPoczatkowa = 124;
    static constexpr int WysokoscZmianyHasla = 222;
    static constexpr int KontekstPomocy = 1000;

    explicit TfrmLogowanie(QWidget* parent = nullptr);
    ~TfrmLogowanie() override;

    QLineEdit* eNazwa = nullptr;
    QLineEdit* eHaslo = nullptr;
    TBitBtnWithColor* bOk = nullptr;
    TBitBtnWithColor* BitBtnWithColor2 = nullptr;
    QFrame* Panel2 = nullptr;
    QLineEdit* eNoweHaslo = nullptr;
    QLineEdit* eNoweHasloPotw = nullptr;

    // Set once the user name and password were accepted (also while a change is demanded).
    std::shared_ptr<const TPrawaDostepu> Prawa;
    int IdUzytkownika = 0;
    QString NazwaUzytkownika;
    QString OpisUzytkownika;

    // The OK action: the module version check, then the login or the demanded change. Sets the
    // result OK (and publishes the user) when it succeeds.
    void bOkClick();
    // The login check of the OK action. Wrong name or password: "Niepoprawne HASŁO lub NAZWA";
    // a change demanded by the policy: its notice, the change state, false.
    bool Zaloguj();
    // The change of password of the user: refuses a new password equal to the current one
    // (checked against the stored hash) before it compares the confirmation; stores the new hash
    // and today's date.
    bool ZmienHaslo(QLineEdit* NewEdit, QLineEdit* ConfirmEdit, int UserId);
    // Reads the stored user name of Id into NazwaUzytkownika (unchanged when there is no row).
    void CzytajDaneUzytkownika(int Id);

    enum class WynikAutomatyczny {
        Zalogowany, // the ticket was valid and no change is demanded
        PokazOkno,  // show the window: no valid ticket (name filled in) or a demanded change
        Odmowa,     // the module version was refused: the program ends
    };
    // The automatic login for command-line argument 2 (the user id) with a launch ticket.
    WynikAutomatyczny LogowanieAutomatyczne(const QString& Argument2, const QString& Bilet);

    // True while the policy demands a change (rights loaded, name and password disabled).
    bool zmianaHaslaWymagana() const { return m_zmianaWymagana; }
    // True once the login (and any demanded change) has completed.
    bool zalogowano() const { return m_zalogowano; }

    // The clock of the expiry rule and of the change date (tests set their own "now").
    void setClock(std::function<QDateTime()> Clock);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    // The key filter of eNoweHaslo; true when it refused the key.
    bool eNoweHasloKeyDown(QKeyEvent* Key);
    bool przyjmijUzytkownika(const DaneUzytkownika& Dane, bool Polityka, const QString* Haslo);
    void wejdzWZmianeHasla();
    // After a refused name or password: counts it; from the third one on the next check waits
    // OpoznienieLogowaniaMs (the OK button too).
    void odnotujNieudanaProbe();
    // False (with a message) while the wait after failed attempts lasts.
    bool moznaSprawdzic();
    void zakonczLogowanie();
    QDateTime teraz() const;

    std::function<QDateTime()> m_clock;
    bool m_zmianaWymagana = false;
    bool m_zalogowano = false;
    int m_nieudane = 0;        // refused attempts of this window
    QDateTime m_nastepnaProba; // no check before this time
};

// The key filter of a password edit: with exactly Alt or exactly Ctrl held, shows
// " Pole : 'Hasło' może zawierać tylko cyfry oraz znaki z alfabetu angielskiego !" and clears
// the edit. Returns true when it did.
bool SprawdzKlawiszHasla(Qt::KeyboardModifiers Shift, QLineEdit* Edit);

// The login step of the start-up: arguments 1 and 2 both given -> the automatic login with the
// ticket of KELM_LOGIN_TICKET, else (or when it cannot log in) the login window, modal.
// True when a user is logged in.
bool WykonajLogowanie();
// The login window of the run (created by WykonajLogowanie); nullptr before.
TfrmLogowanie* frmLogowanie();
// Installs WykonajLogowanie as the start-up's login step.
void registerLogin();
// Destroys the login window of the run and forgets the logged-in user (tests).
void resetLogowanie();

} // namespace kelm::core
