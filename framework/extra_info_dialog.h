#pragma once
// TfrmUwagiKartaPom: "Dodatkowe informacje " - the free-text additions of one measurement that
// its card prints: remarks, interpretation, printout identifier, justification of a changed
// assessment, cost, card footer and the confidence-level statement.

#include "framework/session_dialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kelm::framework {

class TGenPomCzynnika;

class TfrmUwagiKartaPom : public TfrmDialogSesji {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 32050000;

    explicit TfrmUwagiKartaPom(QWidget* parent = nullptr);
    ~TfrmUwagiKartaPom() override;

    // Fills the fields from the measurement, shows the dialog and on "Ok" takes them back.
    void WykonajForm(TGenPomCzynnika* Pom);
    void Przygotuj(TGenPomCzynnika* Pom);
    void Zakoncz(int Wynik);
    // The cost check on leaving its field: false (" Zły format liczby ", focus back) for a text
    // that is not a number with the program's decimal point.
    bool eKosztPomExit();

    QPlainTextEdit *mUwagi = nullptr, *mInterPom = nullptr, *mUmotZmOceny = nullptr, *mPozUfnosc = nullptr;
    QLineEdit *eIdent = nullptr, *eKosztPom = nullptr, *eStopka = nullptr;
    QLabel* lPozUfnosc = nullptr;

protected:
    void bOKClick() override;
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    TGenPomCzynnika* m_pom = nullptr;
    int m_dlugoscPozUfnosc = 250;
};

TfrmUwagiKartaPom& DajFrmUwagiKartaPom(QWidget* Rodzic);

} // namespace kelm::framework
