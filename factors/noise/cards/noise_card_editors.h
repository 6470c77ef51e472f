#pragma once
// The measurement-card editors of audible noise: TEdNoiseForm (harmful noise 30001, card PHALF,
// activities PHALFP) and TEdNoiseUForm (onerous noise 30004, card PHALU, activities PHALUP).
// The user lists the activities of the exposed worker - levels, duration and (harmful noise)
// weekday; after every change of an activity the card is computed (rules/cards.h): the exposure
// level, the highest maximum and peak levels, the daily or weekly period, the exposure time and
// the calculation report in MeasInfo. The measurement uncertainty of the three results is typed
// on the card from the card version that carries it, with the option "Ryzyko_CNP" on.

#include "framework/card_editor.h"

#include <memory>

class QGroupBox;
class QLineEdit;
class QMenu;
class QTableView;

namespace kelm::db {
class DatasetModel;
class Field;
} // namespace kelm::db

namespace kelm::noise {

class TEdNoiseForm : public framework::TBaseForm {
    Q_OBJECT
public:
    explicit TEdNoiseForm(QWidget* parent = nullptr);
    ~TEdNoiseForm() override;

    void ObliczKarte() override;
    void FormShow() override;

    // Recalculates the card without refreshing DescrData (double click on the report).
    void MeasInfoDblClick();
    // "Pełne okno raportu": the report lines in the report window.
    void InfoMenu1Click();

    // ---- components
    QTableView* DBGrid1 = nullptr;
    QLineEdit *dbeZMPOZ = nullptr, *dbeZMMAKS = nullptr, *dbeZMSZCZ = nullptr;
    QGroupBox* pCNP = nullptr;
    QLineEdit *dbeZMPOZNP = nullptr, *dbeZMMAKSNP = nullptr, *dbeZMSZCZNP = nullptr;
    QLineEdit *dbeCZYNNOSC = nullptr, *dbeOPIS = nullptr, *dbeL = nullptr, *dbeM = nullptr, *dbeC = nullptr,
              *dbeT = nullptr;
    QPlainTextEdit* MeasInfo = nullptr;
    QMenu* InfoMenu = nullptr;

protected:
    // Uciazliwy: the onerous editor (its tables, captions and the grid without the weekday).
    TEdNoiseForm(bool Uciazliwy, QWidget* parent);
    bool Uciazliwy() const { return m_uciazliwy; }
    // Puts a computed card into the card row and the editor's state.
    void PrzyjmijWynik(double ZmPoz, double ZmMaks, double ZmSzcz, int OkresPom, const QStringList& Raport,
                       const QString& Komunikat, bool BrakWierszy, bool Blad, int Czas);
    int Wersja() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zbuduj();
    QLineEdit* poleKarty(const QString& nazwa, db::Dataset& Ds, const QString& kolumna, bool niepewnosc);
    void zapiszPole(QLineEdit* e, db::Dataset& Ds, const QString& kolumna, bool niepewnosc);
    void odswiezPola();

    bool m_uciazliwy = false;
    int m_nastepnyNumer = 1;
    std::unique_ptr<db::DatasetModel> m_model;
    struct Powiazanie {
        QLineEdit* Edycja;
        db::Dataset* Ds;
        QString Kolumna;
    };
    QList<Powiazanie> m_pola;
};

class TEdNoiseUForm : public TEdNoiseForm {
    Q_OBJECT
public:
    explicit TEdNoiseUForm(QWidget* parent = nullptr);
    void ObliczKarte() override;
};

} // namespace kelm::noise
