#pragma once
// The entry forms of the five lighting factors (one of each for the run, owned by the family
// registry). Each holds a version-1 and a version-2 group box; the kinds lend the box of the
// measurement's version to the measurement-session window, fill it (PokazPom) and read it back
// (CzytajPom). While the user types, the handlers compute the multiples, the risk code (one code
// for men, women, pregnant women and juveniles, handed to the window through PrzekazOcene) and,
// with uncertainties in the assessment, whether the uncertainty can change the code. A text that
// is not a number is refused with a message and the focus goes back to it.

#include "factors/vibration_lighting/lighting/measurements.h"
#include "framework/factor_kind.h"

#include <QWidget>
#include <functional>

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelm::lighting {

// What the five forms share.
class TPanelOsw : public QWidget {
    Q_OBJECT
public:
    // The rating callback the kind stores (PrzekazOceneOswNatz, ... PrzekazOceneOswBarw).
    framework::TUstawOcenyGrup PrzekazOcene;
    // The message of a text that is not a number.
    static QString KomunikatFormatu();

protected:
    TPanelOsw(const QString& Nazwa, const QString& Tytul);
    // The code for the four groups.
    void Ocena(int Kod) const;
    // Runs a handler: a text that is not a number ends it with the message and the focus back.
    static void obsluz(const std::function<void()>& f);
    // Runs the reading of a panel: a text that is not a number ends it with core::Exception
    // carrying the message (the edit gets the focus).
    static void czytaj(const std::function<void()>& f);
    // The number an edit shows (an empty edit counts as 0); a text that is not a number ends the
    // handler (obsluz / czytaj).
    static double liczba(const QLineEdit* e);
    static void ustaw(QLineEdit* e, float v);
    // The measurement window's part of an uncertainty check (see SkutekSprawdzeniaNiepewnosci).
    static void UstalSkutekNiepewnosci(bool ZKontrolki, bool Zaliczona);
    // A radio group box with its items (ids 0, 1, ...) in Kolumny columns.
    QButtonGroup* grupaRadio(QWidget* Rodzic, QGroupBox*& Ramka, const QString& Nazwa, const QString& Tytul,
                             const QStringList& Pozycje, int Kolumny = 1);
    // The plane's number (1 at first) and name (40 characters) on rows Wiersz and Wiersz + 1, named
    // eNrPlaszcz and eNazwaPlaszcz with the suffix.
    static void wierszePlaszczyzny(QGridLayout* Siatka, int Wiersz, const QString& Sufiks, QLineEdit*& Nr,
                                   QLineEdit*& Nazwa);
    // The button "Wybierz" (bPom) of the room or task type: a plain button, which the session
    // window leaves enabled with the page.
    static QPushButton* przyciskWyboru(QWidget* Rodzic);
    // The uncertainty panel pCNP with its edit, under a label.
    QWidget* panelCNP(QWidget* Rodzic, const QString& Etykieta, const QString& NazwaEdycji,
                      QLineEdit*& Edycja);
    // An uncertainty edit of whole numbers left: the text rounded up is written back; false (with
    // the message, the focus back) for a text that is not a number. An empty text counts as 0.
    static bool NiepewnoscCalkowitaZEdycji(QLineEdit* e);
    // The item of a radio group shown as chosen (silently); none for an id the group lacks.
    static void zaznacz(QButtonGroup* Grupa, int Id);
};

// Illuminance (10300): uffrmOswNatz.
class TuffrmOswNatz : public TPanelOsw {
    Q_OBJECT
public:
    TuffrmOswNatz();
    static TuffrmOswNatz& Forma();

    QList<QGroupBox*> DajStrony(const TPomCzynnikaOswNatz& P);
    void PokazPom(const TPomCzynnikaOswNatz& P);
    // Wyczysc: version 2 reached by the method-change question; the measured task value and its
    // requirement start from 0.
    void CzytajPom(TPomCzynnikaOswNatz& P, bool Wyczysc);

    void OnExiteWartZmOswNatz();
    // Sender: the control that started the rating; nullptr when the kind refreshes the panel.
    void eWartZmOswNatz01Exit(QObject* Sender);
    void edOswNatNPExit();
    void eWartDopOswNatz01Exit();
    void bPomClick();

    int IdPom = 10;
    QGroupBox *gbOswNatz = nullptr, *gbOswNatz01 = nullptr;
    QLineEdit *eWartDopOswNatz = nullptr, *eWartZmOswNatz = nullptr, *eKrotnOswNatz = nullptr,
              *eNrPlaszcz = nullptr, *eNazwaPlaszcz = nullptr;
    QLineEdit *eWartDopOswNatz01 = nullptr, *eWartZmOswNatz01 = nullptr, *eKrotnOswNatz01 = nullptr,
              *eWartDopOswNatzOt01 = nullptr, *eWartZmOswNatzOt01 = nullptr, *eKrotnOswNatzOt01 = nullptr,
              *eNrPlaszcz01 = nullptr, *eNazwaPlaszcz01 = nullptr, *edOswNatNP = nullptr;
    QPlainTextEdit* mNazwaPom = nullptr;
    QPushButton* bPom = nullptr;
    QWidget* pCNP = nullptr;
};

// Uniformity (10500): uffrmOswRown.
class TuffrmOswRown : public TPanelOsw {
    Q_OBJECT
public:
    TuffrmOswRown();
    static TuffrmOswRown& Forma();

    QList<QGroupBox*> DajStrony(const TPomCzynnikaOswRown& P);
    void PokazPom(const TPomCzynnikaOswRown& P);
    void CzytajPom(TPomCzynnikaOswRown& P, bool Wyczysc);
    // The required uniformity of the activity chosen (0.65 when none is).
    float DajWartDopRown() const;

    void OnClickRodzPom();
    void OnExiteWartZmOswRown();
    void eRowExit(QObject* Sender);
    void eOswRownNPExit();

    QGroupBox *gbOswRown = nullptr, *gbOswRownNew = nullptr, *rgOswRown = nullptr;
    QButtonGroup* rgOswRownGrupa = nullptr;
    QLineEdit *eWartDopOswRown = nullptr, *eWartZmOswRown = nullptr, *eKrotnOswRown = nullptr,
              *eNrPlaszcz = nullptr, *eNazwaPlaszcz = nullptr;
    QLineEdit *eWartDopRowPZ = nullptr, *eRowPZ = nullptr, *eKrotnRowPZ = nullptr, *eWartDopRowPO = nullptr,
              *eRowPO = nullptr, *eKrotnRowPO = nullptr, *eNrPlaszcz01 = nullptr, *eNazwaPlaszcz01 = nullptr,
              *eOswRownNP = nullptr;
    QWidget* pCNP = nullptr;
};

// Glare (10400): uffrmOswOlsn.
class TuffrmOswOlsn : public TPanelOsw {
    Q_OBJECT
public:
    TuffrmOswOlsn();
    static TuffrmOswOlsn& Forma();

    QList<QGroupBox*> DajStrony(const TPomCzynnikaOswOlsn& P);
    void PokazPom(const TPomCzynnikaOswOlsn& P);
    void CzytajPom(TPomCzynnikaOswOlsn& P, bool Wyczysc);
    // The version-1 limit of the panel's state.
    float DajLuminancjeDop() const;

    void OnExiteWartZmOswOlsn();
    void OnExiteWartZmOswNatz();
    void rgOswOlsnPlClick();
    void rgOswOlsnTypClick();
    void rgOswOlsnKatClick();
    void eWartZmLumExit(QObject* Sender);
    void eOswOlsnNPExit();

    double SrNatz = 0;
    int KlasaOlsn = 0;
    int PlaOpr = -1, TypOpr = -1, KatOpr = -1;
    QGroupBox *gbOswOlsn = nullptr, *gbOswOlsnNew = nullptr;
    QGroupBox *rgOswOlsnPl = nullptr, *rgOswOlsnTyp = nullptr, *rgOswOlsnKat = nullptr,
              *rgOswOlsnKl = nullptr;
    QButtonGroup *rgOswOlsnPlGrupa = nullptr, *rgOswOlsnTypGrupa = nullptr, *rgOswOlsnKatGrupa = nullptr,
                 *rgOswOlsnKlGrupa = nullptr;
    QLineEdit *eWartNatzOswOlsn = nullptr, *eWartZmOswOlsn = nullptr, *eWartDopOswOlsn = nullptr,
              *eKrotnOswOlsn = nullptr;
    QLineEdit *eWartZmLum = nullptr, *eWartDopLum = nullptr, *eKrotnLum = nullptr, *eOswOlsnNP = nullptr;
    QWidget* pCNP = nullptr;

private:
    void OcenV1();
};

// Colour rendering (10700): uffrmOswBarw.
class TuffrmOswBarw : public TPanelOsw {
    Q_OBJECT
public:
    TuffrmOswBarw();
    static TuffrmOswBarw& Forma();

    QList<QGroupBox*> DajStrony(const TPomCzynnikaOswBarw& P);
    void PokazPom(const TPomCzynnikaOswBarw& P);
    void CzytajPom(TPomCzynnikaOswBarw& P, bool Wyczysc);
    // The smallest Ra of the workstation kind chosen (85 when none is).
    float DajWartDopRa() const;

    void OnClickRodzPomB();
    void OnExiteWartZmOswBarw();
    void eWyznRaExit();
    void bPomClick();

    int IdPom = 0;
    int WymRa = 0;
    QGroupBox *gbOswBarw = nullptr, *gbOswBarwNew = nullptr, *rgOswBarw = nullptr;
    QButtonGroup* rgOswBarwGrupa = nullptr;
    QLineEdit *eWartDopOswBarw = nullptr, *eWartZmOswBarw = nullptr, *eKrotnOswBarw = nullptr;
    QLineEdit *eWyznRa = nullptr, *eWymRa = nullptr, *eKrRa = nullptr;
    QPlainTextEdit* mNazwaPom = nullptr;
    QPushButton* bPom = nullptr;
};

// Flicker (10600): uffrmOswTetn.
class TuffrmOswTetn : public TPanelOsw {
    Q_OBJECT
public:
    TuffrmOswTetn();
    static TuffrmOswTetn& Forma();

    QList<QGroupBox*> DajStrony(const TPomCzynnikaOswTetn& P);
    void PokazPom(const TPomCzynnikaOswTetn& P);
    void CzytajPom(TPomCzynnikaOswTetn& P, bool Wyczysc = false);

    // Version 1: the text and code of the chosen item.
    void OcenTetnienie();
    void rgRodzMClick();
    // Version 2: the code of the chosen effect.
    void DajOcene();

    QGroupBox *gbOswTetn = nullptr, *gbOswTetnNew = nullptr;
    QGroupBox *rgOswTetn = nullptr, *rgRodzM = nullptr, *rgEfekt0 = nullptr, *rgEfekt1 = nullptr;
    QButtonGroup *rgOswTetnGrupa = nullptr, *rgRodzMGrupa = nullptr, *rgEfekt0Grupa = nullptr,
                 *rgEfekt1Grupa = nullptr;
    QLineEdit* eKrotnOswTetn = nullptr;

private:
    void pokazEfekty(int Rodzaj);
};

} // namespace kelm::lighting
