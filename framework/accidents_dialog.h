#pragma once
// TfrmWypadkiChorZaw: "Wypadki i choroby zawodowe" - the accidents found at the workstation, the
// occupational disease (from the old or the new official list) and other consequences for health
// of one measurement. Nothing is written to the database here.

#include "framework/session_dialog.h"

class QComboBox;
class QPlainTextEdit;

namespace kelm::framework {

class TGenPomCzynnika;

class TfrmWypadkiChorZaw : public TfrmDialogSesji {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 32040000;

    explicit TfrmWypadkiChorZaw(QWidget* parent = nullptr);
    ~TfrmWypadkiChorZaw() override;

    // Shows the dialog for the measurement (the identifiers are not used); "Ok" writes the three
    // values back into the measurement.
    void WykonajForm(int IdCzynn, int IdSesji, TGenPomCzynnika* Pom);
    void Przygotuj(TGenPomCzynnika* Pom);
    void Zakoncz(int Wynik);
    void cbChorZawChange();

    QPlainTextEdit *mmWypadki = nullptr, *mmChorZaw = nullptr, *mmInneNastep = nullptr;
    QComboBox* cbChorZaw = nullptr;

protected:
    void bOKClick() override;

private:
    TGenPomCzynnika* m_pom = nullptr;
};

TfrmWypadkiChorZaw& DajFrmWypadkiChorZaw(QWidget* Rodzic);

} // namespace kelm::framework
