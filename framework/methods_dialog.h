#pragma once
// TfrmStosMetodyPom: "Stosowane metody pomiarowe" - the measuring methods of one measurement,
// chosen from the methods applicable to the factor; a dictionary method not yet applicable to the
// factor, or a new one, can be added and is stored with its link to the factor on "Ok".

#include "framework/measurement.h"
#include "framework/session_dialog.h"

#include <QList>

class QListWidget;
class QPlainTextEdit;

namespace kelm::framework {

class TfrmStosMetodyPom : public TfrmDialogSesji {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 32030000;

    explicit TfrmStosMetodyPom(QWidget* parent = nullptr);
    ~TfrmStosMetodyPom() override;

    // Shows the dialog for the measurement of the factor (the session id is not used); "Ok"
    // stores the new methods and links and replaces the measurement's method list.
    void WykonajForm(int IdCzynn, int IdSesji, TGenPomCzynnika* Pom);
    void Przygotuj(int IdCzynn, TGenPomCzynnika* Pom);
    void Zakoncz(int Wynik);

    void lbDostMetPomClick();
    void lbWybMetPomClick();
    void bDodajClick();
    void bUsunClick();
    void bDodajWpisClick();

    QListWidget *lbDostMetPom = nullptr, *lbWybMetPom = nullptr;
    QPlainTextEdit *mmDostSymbMetPom = nullptr, *mmDosNazwMetPom = nullptr;
    core::TBitBtnWithColor *bDodaj = nullptr, *bUsun = nullptr, *bDodajWpis = nullptr;

private:
    // A method of the dialog: applicable to the factor, typed (ID -1), or a dictionary method
    // not yet applicable (Powiazana false).
    struct Pozycja {
        TAdmMetody Metoda;
        bool Powiazana = true;
    };
    int Dodaj(const TAdmMetody& M, bool Powiazana);
    void Pokaz(const QListWidget* Lista);
    void CzyscMemo();

    TGenPomCzynnika* m_pom = nullptr;
    int m_idCzynn = 0;
    QList<Pozycja> m_pozycje; // what the list items carry (an item's data is its index here)
};

TfrmStosMetodyPom& DajFrmStosMetodyPom(QWidget* Rodzic);

} // namespace kelm::framework
