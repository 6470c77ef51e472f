#pragma once
// What the lighting card editors share: refusing a field value, grid columns, line edits bound
// to card fields, the remembered plane of new readings, the room-row grids of the version-2
// cards (the room-type dialog on a double click, no new rows after a deletion, the reading grid
// entered without a room row) and the walk over every sub-row of a card.

#include "platform/db/dataset_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace kelm::framework {
class TBaseForm;
class WszystkiePodwiersze;
}

namespace kelm::lighting {

using framework::WszystkiePodwiersze;

// A field check: throws the error text (the value is refused); nothing for an empty text.
void lighOdmow(const QString& Blad);
db::GridColumn lighKolumna(const QString& Pole, const QString& Tytul, int Szerokosc,
                           bool TylkoOdczyt = false);
// A grid on a dataset model (owned by the grid).
QTableView* lighSiatka(QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds,
                       const QList<db::GridColumn>& Kolumny);
// The label of a plane value: the text, red for the worst plane, else the window text colour.
void lighEtykieta(QLabel* Etykieta, const QString& Tekst, bool Czerwona);

// The plane, plane name and field new readings start from, per editor class, for the whole run
// of the program.
struct ZapamietanyOdczyt {
    int NrPlaszcz = 1;
    QString NazwaPlaszcz;
    QString MiejscePom;
};
ZapamietanyOdczyt& Zapamietany(const QString& KlasaEdytora);
void ResetZapamietanychOdczytow();

// Controls showing fields of the card's datasets, shown afresh whenever the data change:
//  - the editor's bound edits; Sprawdz may show a warning before the value is stored all the same,
//    PoZapisie runs after it was stored;
//  - radio groups whose items stand for the values Pierwsza, Pierwsza + 1, ...: a click writes
//    the value and runs PoWyborze (a value outside the items leaves none selected);
//  - check boxes writing "T" when ticked, else "N".
// Under a read-only right nothing is written: the radio groups are disabled (the base disables
// the edits and check boxes).
class PolaKartyOsw : public QObject {
public:
    explicit PolaKartyOsw(framework::TBaseForm* Forma);
    QLineEdit* Dodaj(QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds, const QString& Kolumna,
                     bool TylkoOdczyt, std::function<QString(const QString&)> Sprawdz = {},
                     std::function<void()> PoZapisie = {});
    QGroupBox* DodajGrupe(QWidget* Rodzic, const QString& Nazwa, const QString& Tytul, db::Dataset& Ds,
                          const QString& Kolumna, const QStringList& Pozycje, int Pierwsza = 0,
                          std::function<void()> PoWyborze = {});
    QCheckBox* DodajPole(QWidget* Rodzic, const QString& Nazwa, const QString& Tytul, db::Dataset& Ds,
                         const QString& Kolumna);
    void Odswiez();

private:
    struct Pole {
        QWidget* Kontrolka;
        db::Dataset* Ds;
        QString Kolumna;
        int Pierwsza = 0;
    };
    void wybierz(const Pole& P, const QVariant& Wartosc);
    // The radio groups and check boxes.
    void odswiezWybory();
    framework::TBaseForm* m_forma;
    QList<Pole> m_pola;
};

// The room-row grids of a version-2 card editor (rows of PTbl under the card, sub-rows of
// PPTbl under the current row): DBGrid1's rows are chosen by Wybierz (the grid's row chooser: a
// double click, Enter, F2, a typed key, Insert and the down arrow), entering DBGrid2 without a room row
// says so and returns to DBGrid1, and new room rows are refused once a room row was deleted in this opening.
// The editor deletes it in its own destructor, while the grids and the card's tables still live: it
// takes its filters off the grids, which then send it nothing while they are destroyed.
class WierszePomieszczenOsw : public QObject {
public:
    WierszePomieszczenOsw(framework::TBaseForm* Forma, QTableView* DBGrid1, QTableView* DBGrid2,
                          const QString& Podpowiedz, std::function<void()> Wybierz);
    ~WierszePomieszczenOsw() override;
    // PTbl's BeforeInsert: refuses (message, no row) after a deletion.
    void PrzedDodaniem();
    void PoUsunieciu() { m_usunieto = true; }
    void Otwarto() { m_usunieto = false; }

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    framework::TBaseForm* m_forma;
    QTableView* m_grid1;
    QTableView* m_grid2;
    bool m_usunieto = false;
};

// The keys and numbering of the room rows PTbl of a version-2 card editor, numbered in the column
// Numer under the card row: a new row is first offered to Wiersze (the grids' helper, made after
// the tables), then gets the card's ID, the number after the rows present and Zera, and marks the
// detail data as added.
void lighTabelaPomieszczen(framework::TBaseForm& Forma, const QString& Numer,
                           WierszePomieszczenOsw* const& Wiersze,
                           std::function<void(db::Dataset&)> Zera = {});

} // namespace kelm::lighting
