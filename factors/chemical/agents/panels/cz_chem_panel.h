#pragma once
// TfrmCzChem "Dane pomiarowe czynnika chemicznego": the chemical entry panels lent to the
// measurement-session window - gbPomCzChem (measured values against the limits NDS, NDSCh,
// NDSP), gbLaczNarCzChem (the session's combined exposure), gbPomCzChemNoNDS (an agent without
// limit values, rated by its hazard category) and gbUwagaWS (absorption through the skin). The
// form is never shown itself; the family registry owns it, one for the run. While the user types
// it recomputes the multiples, keeps the session's sum of NDS multiples and rates the agent for
// the four worker groups (rules/chemical_rating.h) through the rating callback.

#include "factors/chemical/rules/chemical_measurement.h"
#include "framework/factor_kind.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kelm::chemical {

class TPomCzynnikaChem;

class TfrmCzChem : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 5210;

    TfrmCzChem();
    // The form of the run (made on first use by the family registry).
    static TfrmCzChem& Forma();

    // Fills the panels from the measurement (the kind's OdswiezForm): rows by the limits, the
    // sum of the session, the hazard data; then recomputes and rates.
    void PokazPom(const TPomCzynnikaChem& Pom);
    // The measured values, limits, sum mark, sum, hazard data and, for a liquid, the temperatures
    // read from the panels into Dane. A text that is not a number raises core::Exception and
    // leaves Dane as it was.
    void CzytajPom(DaneCzChem& Dane) const;
    // The NDSCh conditions and the uncertainties, read from a measurement dated from 2003-06-19.
    void CzytajWarunki(DaneCzChem& Dane, bool RyzykoCNP) const;

    // ---- the session's combined exposure (the session window) -------------------------------
    // Takes the agent's name off the sum list.
    void UsunZSumy(const QString& Nazwa);
    // The sum of NDS multiples shown; 0 when the text is not a number.
    double SumaKrotnosci() const;
    // The sum's text set to "0.0".
    void ZerujSume();
    // Empties the list and the sum (a new session).
    void CzyscSume();

    // ---- handlers ---------------------------------------------------------------------------
    // Exit of a measured edit of the NDS, NDSCh or NDSP row (Sender: the edit left, the form
    // itself when the kind fills the panel, nullptr after the sum box).
    void eNDSZmExit(QObject* Sender);
    void eNDSCHZmExit(QObject* Sender);
    void eNDSPZmExit(QObject* Sender);
    void cbSumKrotClick();
    // Exit of an uncertainty edit: rewritten as a number or refused with a message; then the
    // exit of its row.
    void eNPExit(QLineEdit* Sender);
    void cbKatZagrChange();
    void cbStanSkupChange();
    void cbKatCialStalChange();
    void cbIloscCzynChemChange();
    void eTempExit();
    void bAktualClick();
    // The largest multiple of the rows and the sum (with the uncertainty check and its warning).
    double DajMaxKrotnosc(const QString& NDS, const QString& NDSCh, const QString& NDSP, const QString& Sum);
    void UstawOcenyRyzyka(double Krotnosc, double KrotnoscOkresu);
    void OcenRyzykoKategorii();

    // ---- state kept between events ----------------------------------------------------------
    int TypCzyn = 0;
    int Wersja = 0;
    bool NiepewnoscZgloszona = false;
    float PoprzKrotnosc = 0;
    // The agent has limit values (its ratings come from the multiples, not the category).
    bool ZLimitami = true;
    // The dictionary's hazard data offered by "Aktualizuj".
    std::optional<WierszNDSChem> DaneAktualizacji;
    framework::TUstawOcenyGrup PrzekazOceneCzChem;

    QGroupBox *gbPomCzChem = nullptr, *gbLaczNarCzChem = nullptr, *gbPomCzChemNoNDS = nullptr,
              *gbUwagaWS = nullptr;
    QCheckBox* cbSumKrot = nullptr;
    QLabel *lWartZmierz = nullptr, *lWartDop = nullptr;
    QLineEdit *eNDSZm = nullptr, *eNDSDop = nullptr, *eNDSKrot = nullptr;
    QLineEdit *eNDSCHZm = nullptr, *eNDSCHDop = nullptr, *eNDSChKrot = nullptr;
    QLineEdit *eNDSPZm = nullptr, *eNDSPDop = nullptr, *eNDSPKrot = nullptr;
    QFrame* bNDSCh = nullptr;
    QCheckBox *cbCzasNDSCh = nullptr, *cbStezNDSCh = nullptr;
    QLabel* lbCzasNDSCh = nullptr;
    QWidget* pNP = nullptr;
    QLineEdit *eNDSNP = nullptr, *eNDSChNP = nullptr, *eNDSPNP = nullptr;
    QListWidget* lbSumCzChem = nullptr;
    QLineEdit* eSumKrotn = nullptr;
    QComboBox *cbKatZagr = nullptr, *cbStanSkup = nullptr, *cbLotnCiecz = nullptr, *cbKatCialStal = nullptr,
              *cbIloscCzynChem = nullptr;
    QLineEdit *eRki = nullptr, *eTempWrz = nullptr, *eTempRob = nullptr;
    QLabel *lTempWrz = nullptr, *lTempRob = nullptr, *lLotnCiecz = nullptr, *lKatCialStal = nullptr,
           *lIloscCzynChem = nullptr, *lInfo = nullptr, *lKomunikat = nullptr;
    QFrame* bvLotnCiecz = nullptr;
    QPushButton* bAktual = nullptr;

private:
    // One limit's row: measured, limit, multiple and uncertainty edits, and the widgets hidden
    // with the row.
    struct Wiersz {
        QLineEdit *Zm, *Dop, *Krot, *NP;
        QList<QWidget*> Widgety;
    };
    void UtworzPomiary();
    void UtworzLaczne();
    void UtworzKategorie();
    void UtworzUwage();
    void PokazWiersz(const Wiersz& W, float Zmierzony, float Dopuszczalny);
    void ObliczWiersz(const Wiersz& W, QObject* Sender, bool ZSuma);
    void DodajDoSumy(const QString& Nazwa, double Krotnosc);
    QString NazwaCzynnika() const;
    void DopasujListe();

    Wiersz m_nds, m_ndsch, m_ndsp;
};

} // namespace kelm::chemical
