#pragma once
// The pieces the chemical and dust card editors share around their sample rows: the grid
// columns, the result labels and edits, the rows read into the calculation's form, and the page
// "Szczegóły" with the data edits of the current sample (bound edits of the editor; a chosen purpose
// or method is posted at once).

#include "platform/db/dataset_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace kelm::framework {
class TBaseForm;
}

namespace kelm::chemical {

struct Probka;

db::GridColumn KolumnaProbek(const QString& Pole, const QString& Tytul, int Szerokosc,
                             bool TylkoOdczyt = false);
// A sunken right-aligned result label showing " - ".
QLabel* EtykietaWyniku(QWidget* Rodzic, const QString& Nazwa);
// A narrow edit of the result panel.
QLineEdit* EdycjaWyniku(QWidget* Rodzic, const QString& Nazwa);

// The sample columns of a card editor (the purpose or fraction CEL of CelDlugosc characters),
// ordered by ID;POMIARID, with the calculated lgXi and the checks of a negative sampling time or
// concentration; Poszerz gets every accepted concentration (the column's display format).
void PolaProbek(db::Dataset& PTbl, int CelDlugosc, std::function<void(double)> Poszerz);

// The sample rows of the dataset in their order (GODZPNDSCH when the dataset has it).
QList<Probka> CzytajProbki(const db::Dataset& PTbl);

// The data edits of the current sample: "L.p. :" to "Stężenie :", the purpose (fraction) and
// method as combo boxes, and the note on non-homogeneous processes.
class SzczegolyProbki : public QObject {
public:
    struct Combo {
        QString Nazwa;
        QStringList Pozycje;
        bool Edytowalny = false;
    };
    // The edits are the editor's bound edits of its sample rows PTbl.
    explicit SzczegolyProbki(framework::TBaseForm& Forma);

    // The page "Szczegóły" of the editor: the grid for the data edits on the left, the report memo
    // (TBaseForm::MeasInfo, made here) on the right.
    static QGridLayout* UtworzStrone(framework::TBaseForm& Forma);
    // Adds the rows to the grid from the row Wiersz on, the note last, and lets the row after it
    // take the free height.
    void Zbuduj(QGridLayout* Pola, int Wiersz, const Combo& Cel, const Combo& Metoda,
                const QString& JednostkaStezenia);
    // The edits show the current row (an edit being typed in keeps its text).
    void Odswiez();

    QComboBox* CelCombo = nullptr;
    QComboBox* MetCombo = nullptr;

private:
    void zapisz(QComboBox* Combo, const QString& Kolumna, const QString& Tekst);
    void odswiezWybory();
    framework::TBaseForm& m_forma;
};

} // namespace kelm::chemical
