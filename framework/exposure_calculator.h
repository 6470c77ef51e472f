#pragma once
// TfrmKalkulator: the exposure calculator. An entry panel of the noise or vibration families
// lends it a group box holding an exposure-time edit; a track bar moves the time in 10-minute
// steps, the lender recomputes on each change (through the edit's exit handler) and shows the
// risk of each worker group here (UstawOcenyGrup). Made on first use and kept for the run, owned
// by the family registry (DajFrmKalkulator).

#include <QDialog>
#include <QPointer>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace kelm::framework {

class TfrmKalkulator : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33030103;

    explicit TfrmKalkulator(QWidget* parent = nullptr);

    // The exit handler of the lender's exposure-time edit: the sender is the calculator when the
    // track bar moved, nullptr for the first run.
    using ObslugaWyjscia = std::function<void(QObject* Sender)>;
    // Lends Panel to the window, binds its exposure-time edit Edycja, starts the track bar at the
    // session window's exposure time (lowest CzasMin minutes), shows the heading, runs the exit
    // handler once and shows the window modally. Returns the modal result.
    int WykonajForm(QGroupBox* Panel, QLineEdit* Edycja, int CzasMin, const QString& Naglowek,
                    ObslugaWyjscia NaWyjscie);
    // The same with the exposure time given (the session window's text).
    void Przygotuj(QGroupBox* Panel, QLineEdit* Edycja, int CzasMin, const QString& Naglowek,
                   ObslugaWyjscia NaWyjscie, const QString& CzasEksp);

    // The risk codes of men, women, pregnant women and juveniles.
    void UstawOcenyGrup(int M, int K, int KC, int Ml);
    // One code on a group: 10, 20, 30 tick their button in their colour; 0, 40 and 99 tick none
    // (40 with the red caption); any other code is an internal error shown as a warning.
    void UstawOceneRyzyka(QRadioButton* Male, QRadioButton* Srednie, QRadioButton* Duze, QGroupBox* Ramka,
                          int Ocena);

    // Set by the whole-body vibration panel while the plane of vibration is not chosen.
    bool BrakPlaszczyzny = false;

    void tbCzasChange();
    void FormActivate();

    QSlider* tbCzas = nullptr;
    QLabel *lCzasMin = nullptr, *lCzasEksp = nullptr, *lCzas = nullptr, *lOcRyz = nullptr;
    QWidget* pKalkulator = nullptr;
    QGroupBox *gbMezczyzni = nullptr, *gbKobiety = nullptr, *gbKobCiez = nullptr, *gbMlodociani = nullptr;
    QRadioButton *rbOcenaMzczMale = nullptr, *rbOcenaMzczSrednie = nullptr, *rbOcenaMzczDuze = nullptr;
    QRadioButton *rbOcenaKbtMale = nullptr, *rbOcenaKbtSrednie = nullptr, *rbOcenaKbtDuze = nullptr;
    QRadioButton *rbOcenaKbtWCMale = nullptr, *rbOcenaKbtWCSrednie = nullptr, *rbOcenaKbtWCDuze = nullptr;
    QRadioButton *rbOcenaMldcMale = nullptr, *rbOcenaMldcSrednie = nullptr, *rbOcenaMldcDuze = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QString m_panel;              // objectName of the lent group box
    QPointer<QLineEdit> m_edycja; // the bound exposure-time edit
    ObslugaWyjscia m_naWyjscie;
    int m_pozycja = 0; // the last track-bar position
};

// The calculator, made on first use and owned by the family registry.
TfrmKalkulator& DajFrmKalkulator();

} // namespace kelm::framework
