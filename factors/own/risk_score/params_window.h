#pragma once
// TfrmParamRiscScore: the Risk Score method definition window ("Parametry metody Risk score").
// Administration mode (version 0, modal, from the own-factor list's "Parametry"): every stored
// version can be viewed and the newest edited - the values of S, P and E and the five levels with
// their thresholds and risk codes. A version no assessment uses, or an edit of texts only, is
// saved in place; a rating change of a version in use is saved, on the user's consent, as the next
// version. View mode (a version number, not modal, from the assessment panel's "Pomoc"): that
// version alone, read-only. Saving needs the full Risk Score right.

#include "factors/own/risk_score.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QTableWidget;
class QWidget;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::own {

class TfrmParamRiscScore : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 9150;

    TfrmParamRiscScore();
    ~TfrmParamRiscScore() override;
    // The program's window (made on first use by the family registry).
    static TfrmParamRiscScore& Forma();

    // Administration mode for 0 (modal), view mode on the version otherwise (not modal).
    void WykonajForm(int Wersja);
    void Inicjuj(int Wersja);
    void cbWersjaChange();
    void CzyscPola();
    void PokazParam(int Pozycja);
    void TrybEdycji(bool Wlaczony);
    void bEdytujClick();
    void bZapiszClick();
    // Adds an empty row at the grid's current row (the rows below move down) / removes it.
    void WstawWierszSiatki(QTableWidget* Siatka, int Wiersz);
    void UsunWierszSiatki(QTableWidget* Siatka, int Wiersz);
    // Keeps the interpretation grid in step with a level-grid cell being typed (data row 1..5).
    void strGrWskRyzSetEditText(int Wiersz, int Kolumna, const QString& Tekst);
    // The first fault of the grids (shown), or true when they may be saved.
    bool SprPoprDanych();
    bool CzyBylaZmiana(int Wersja) const;
    bool CzySaPomiary(int Wersja) const;
    bool WTrybieEdycji() const;

    QWidget* pTop = nullptr;
    QWidget* pLeft = nullptr;
    QComboBox* cbWersja = nullptr;
    core::TBitBtnWithColor *bEdytuj = nullptr, *bZapisz = nullptr, *bZamknij = nullptr;
    QTableWidget *strGrSkut = nullptr, *strGrPrawd = nullptr, *strGrEksp = nullptr;
    QTableWidget *strGrWskRyz = nullptr, *strGrIntWskRyz = nullptr;
    core::TBitBtnWithColor *bbDodSkut = nullptr, *bbUsunSkut = nullptr, *bbDodPrawd = nullptr,
                           *bbUsunPrawd = nullptr, *bbDodEksp = nullptr, *bbUsunEksp = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    // The row keys of the value grids while editing: Insert adds a row before the current one,
    // the down arrow on the last row appends one, Ctrl+Delete removes the current row.
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;
    void reject() override;

private:
    SiatkiRiskScore Siatki() const;
    // The definition in the grids as version Wersja; a number left as the grid shows the version
    // read (Odczytana, nullptr: none) keeps that version's value.
    TRiskScore ZapiszToObiekt(int Wersja, const TRiskScore* Odczytana) const;
    // Writes the definition in one transaction: as the next version, or over version Wersja when
    // what is stored is still Odczytana (as the window read it; nullptr: not compared); the number
    // written (0 when it failed, the reason shown).
    int ZapiszDBObiekt(const TRiskScore& W, bool NowaWersja, const TRiskScore* Odczytana);
    void WczytajWersje();
    void Koloruj();
    bool PytajOZamkniecie();

    bool m_administracja = false;
    std::vector<TRiskScore> m_wersje; // the versions listed in cbWersja, in its order
};

// Opens the window, not modally, in view mode on the version (the assessment panel's "Pomoc").
void PokazParametryRiskScore(int Wersja, QWidget* Rodzic);
// Closes the window when it is showing.
void ZamknijParametryRiskScore();
// Whether the window is showing.
bool ParametryRiskScoreWidoczne();

} // namespace kelm::own
