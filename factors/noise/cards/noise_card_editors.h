#pragma once
// The measurement-card editors of audible noise: TEdNoiseForm (harmful noise 30001, card PHALF,
// activities PHALFP) and TEdNoiseUForm (onerous noise 30004, card PHALU, activities PHALUP).
// The user lists the activities of the exposed worker - levels, duration and (harmful noise)
// weekday; after every change of an activity the card is computed (rules/cards.h): the exposure
// level, the highest maximum and peak levels, the daily or weekly period, the exposure time and
// the calculation report in MeasInfo. The measurement uncertainty of the three results is typed
// on the card from the card version that carries it, with the option "Ryzyko_CNP" on.

#include "factors/noise/cards/band_card_editor.h"

class QGroupBox;

namespace kelm::noise {

class TEdNoiseForm : public TEdKartaHalasu {
    Q_OBJECT
public:
    explicit TEdNoiseForm(QWidget* parent = nullptr);

    void ObliczKarte() override;
    void FormShow() override;

    // ---- components
    QTableView* DBGrid1 = nullptr;
    QLineEdit *dbeZMPOZ = nullptr, *dbeZMMAKS = nullptr, *dbeZMSZCZ = nullptr;
    QGroupBox* pCNP = nullptr;
    QLineEdit *dbeZMPOZNP = nullptr, *dbeZMMAKSNP = nullptr, *dbeZMSZCZNP = nullptr;
    QLineEdit *dbeCZYNNOSC = nullptr, *dbeOPIS = nullptr, *dbeL = nullptr, *dbeM = nullptr, *dbeC = nullptr,
              *dbeT = nullptr;

protected:
    // Uciazliwy: the onerous editor (its tables, captions and the grid without the weekday).
    TEdNoiseForm(bool Uciazliwy, QWidget* parent);
    bool Uciazliwy() const { return m_uciazliwy; }
    // Puts a computed card into the card row and the editor's state.
    void PrzyjmijWynik(double ZmPoz, double ZmMaks, double ZmSzcz, int OkresPom, const QStringList& Raport,
                       const QString& Komunikat, bool BrakWierszy, bool Blad, int Czas);

private:
    void zbuduj();

    bool m_uciazliwy = false;
};

class TEdNoiseUForm : public TEdNoiseForm {
    Q_OBJECT
public:
    explicit TEdNoiseUForm(QWidget* parent = nullptr);
    void ObliczKarte() override;
};

} // namespace kelm::noise
