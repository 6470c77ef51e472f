#pragma once
// ThofrmMKlimZimny: the entry panels of cold microclimate, lent to the measurement-session
// window: gbMKlimZimny (version 1, the WCI) and gbMKlimZimny2 (versions 2 and 3: the clothing
// insulation against the required one and, for outdoor work in pWCI, the WCI or the wind-chill
// temperature with the allowed exposure time). Every value typed goes into the measurement at
// once and the codes of the worker groups follow (rules/microclimate_cold.h). The form also
// gives the card editors the cold-stress computation of one activity row (ObliczIREQ).

#include "factors/climate_load/rules/microclimate_cold_stress.h"
#include "framework/factor_kind.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kelm::db {
class Dataset;
}

namespace kelm::climate_load {

class TPomCzynMKLimZimny;

class ThofrmMKlimZimny : public QWidget {
    Q_OBJECT
public:
    ThofrmMKlimZimny();
    static ThofrmMKlimZimny& Forma();

    // Binds the form to the measurement and shows it as stored: showing never changes it.
    void PokazPomiar(TPomCzynMKLimZimny& Pom);
    void Odlacz() { Pomiar = nullptr; }
    // The outdoor part of gbMKlimZimny2 for version 2 (WCI) or 3 (twc with the allowed time).
    void UstawWersje(int Wersja);
    // The outdoor-work box and the clothing values into the measurement (the session window
    // reads the pages back); a text that is not a number leaves its value.
    void CzytajPom(TPomCzynMKLimZimny& Pom) const;

    void eWCIExit();
    void eWCIExit2();
    // Exit of eICLr, eIREQmin and eIREQn.
    void eIREQminExit(QLineEdit* Sender);
    void cbPracaNaZewnClick();
    void OcenRyzyko();

    // The cold-stress computation of the current row of a card's activity table (mode 2 or 3):
    // reads M, W, TA, TR, P, VWALK, VAR, RH, ICL, PRACANAZEWN and V10 and sets pIREQmin, pIREQn,
    // pICLmin, pICLn, pWCI and pTallowed of a computed row; a refused row keeps them empty.
    static WynikIREQ ObliczIREQ(db::Dataset& Tabela, int Tryb);
    // The allowed exposure time of a wind-chill temperature.
    static QString DajDozwolonyCzas(double Twc);

    framework::TUstawOcenyGrup PrzekazOcene;
    TPomCzynMKLimZimny* Pomiar = nullptr;

    QGroupBox *gbMKlimZimny = nullptr, *gbMKlimZimny2 = nullptr;
    QLineEdit *eWCI = nullptr, *eWartDop = nullptr, *eKrotn = nullptr;
    QLineEdit *eICLr = nullptr, *eIREQmin = nullptr, *eIREQn = nullptr, *eICLrKr = nullptr;
    QCheckBox* cbPracaNaZewn = nullptr;
    QWidget* pWCI = nullptr;
    QLabel *lbPracaNaZewn = nullptr, *lDozwCzas = nullptr;
    QLineEdit *eWartZm = nullptr, *eWartDop2 = nullptr, *eKrotn2 = nullptr, *eDozwCzas = nullptr;

private:
    void UtworzWersje1();
    void UtworzWersje23();
    void PokazKrotnoscOdziezy();
};

} // namespace kelm::climate_load
