#pragma once
// TfrmNowaSesjaPom: the date and name of a measurement session. In its change mode it renames a
// session of the selected workstation ("Zmiana opisu sesji pomiarowej").

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <optional>

class QDateEdit;
class QLabel;
class QLineEdit;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::framework {
class TSesjaPom;
class TStanowisko;
} // namespace kelm::framework

namespace kelm::registry {

// The date a typed text gives (the short date format), when it is a date the program takes
// (core::DataPola: day 0 of the date-time scale, 1899-12-30, stands for "no date").
std::optional<QDate> DataSesjiZTekstu(const QString& Tekst);

// The key a session is listed under for a name and date: the trimmed name, " (", the date, ")".
QString KluczNowejSesji(const QString& Nazwa, const QDate& Data);

class TfrmNowaSesjaPom : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 22010000;
    explicit TfrmNowaSesjaPom(QWidget* parent = nullptr);

    // Creates a session of the workstation on the chosen date: the factor list is first brought in
    // line with the measuring methods of that date (with the user's consent), then the session
    // is stored and the workstation's employment-change mark cleared, all in one transaction.
    // A declined change or a refused date stores nothing; only with the full right PSESJA. True
    // when a session was made.
    bool WykonajNowa(framework::TStanowisko* Stanowisko);
    // Leaving the date with a date after the reference date warns (the date stays). True when
    // the date was not after it.
    bool eDataPExit();

    // Renames the session (its date stays) in a transaction of its own; only with the full right
    // PSESJA. True when renamed.
    bool WykonajZmiane(framework::TSesjaPom* Sesja);

    // The checks of "Ok": the name must not be empty, the name and date must not be a listed
    // session's, and (when a session is created) no session of the workstation may be dated
    // after the date. False keeps the dialog open after the message.
    bool bUtworzClick();
    bool SprawdzDate();
    // A typed date text that is no date of the session range is refused with a message; the
    // text stays for mending and the focus goes back to it. True when it is such a date.
    bool SprawdzWpisanaDate();
    // The date of the field's text (null when it holds none).
    QDate DataP() const;

    QLabel* Label1 = nullptr;
    QLabel* lblNazwaStan = nullptr;
    // The date is typed as text (kept as typed, also a text that is no date, until it is
    // refused); the calendar beside it puts its chosen day into the text.
    QLineEdit* eDataP = nullptr;
    QDateEdit* dtDataP = nullptr;
    QLineEdit* eNazwa = nullptr;
    core::TBitBtnWithColor* bUtworz = nullptr;
    core::TBitBtnWithColor* bAnuluj = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ZlaData();
    void UstawDate(const QDate& Data);
    void dtDataPEnter();
    // Leaving the date (its text or its calendar) for the widget Cel.
    void DataOpuszczona(const QWidget* Cel);
    QDate m_ostatniaData;
    framework::TStanowisko* m_stanowisko = nullptr;
    bool m_zmiana = false;
    bool m_zatwierdzone = false;
};

TfrmNowaSesjaPom* frmNowaSesjaPom();

} // namespace kelm::registry
