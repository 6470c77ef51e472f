#pragma once
// What the noise-family card editors share on top of TBaseForm: edits bound to one column of the
// card row or of the current activity (a typed value is checked and the activity posted at
// once, so the card follows it), the activities grid, the numbering of new activities, and the
// calculation report MeasInfo with its recalculation on a double click and its full window.

#include "framework/card_editor.h"

#include <functional>
#include <memory>

class QLineEdit;
class QMenu;
class QTableView;

namespace kelm::db {
class DatasetModel;
struct GridColumn;
} // namespace kelm::db

namespace kelm::noise {

class TEdKartaHalasu : public framework::TBaseForm {
    Q_OBJECT
public:
    ~TEdKartaHalasu() override;

protected:
    explicit TEdKartaHalasu(QWidget* parent);

    // An edit of one column of the current row of Ds; niepewnosc: a measurement uncertainty,
    // checked as typed before it is stored.
    QLineEdit* poleKarty(const QString& nazwa, db::Dataset& Ds, const QString& kolumna, bool niepewnosc);
    void odswiezPola();
    // The activities grid on the page "Pomiary", under its heading and (when given) the titles.
    QTableView* siatkaCzynnosci(const QList<db::GridColumn>& Kolumny, QWidget* Tytuly = nullptr);
    static db::GridColumn kolumna(const QString& pole, const QString& tytul, int szerokosc);
    // A new activity gets the card's ID, the number after the rows present and its zeros.
    void numerujCzynnosci(std::function<void(db::Dataset&)> Zera);

    struct OpisPola {
        QString opis, kolumna, jednostka;
        QLineEdit** edycja;
    };
    // The page "Szczegóły": the current activity's edits and the report MeasInfo.
    void stronaSzczegolow(const QList<OpisPola>& Pola);
    // Shows a computed report and takes its status text (a card without activities says only it).
    void przyjmijRaport(const QStringList& Raport, const QString& Komunikat, bool BrakWierszy, bool Blad,
                        int Czas);

private:
    void zapiszPole(QLineEdit* e, db::Dataset& Ds, const QString& kolumna, bool niepewnosc);

    int m_nastepnyNumer = 1;
    std::unique_ptr<db::DatasetModel> m_model;
    struct Powiazanie {
        QLineEdit* Edycja;
        db::Dataset* Ds;
        QString Kolumna;
    };
    QList<Powiazanie> m_pola;
};

} // namespace kelm::noise
