#pragma once
// What the ultraviolet and infrared card editors share: grid columns, the bound edits and choices
// of the page "Szczegóły", the non-negative check of a point's value and the points read as rows
// of the rules.

#include "framework/card_editor.h"
#include "platform/db/dataset_model.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class QComboBox;
class QGridLayout;
class QTableView;

namespace kelm::radiation {

inline bool MaWiersz(const db::Dataset& D) {
    return D.isOpen() && !D.isEmpty();
}

inline db::GridColumn KolumnaKarty(const QString& Pole, const QString& Tytul, int Szerokosc, bool Odczyt = false,
                                   QStringList Lista = {}) {
    return db::gridColumn(Pole, Tytul, Szerokosc, Odczyt, std::move(Lista));
}
// A grid on the dataset with the columns; its model is kept in Modele.
QTableView* SiatkaKarty(QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds, const QList<db::GridColumn>& Kolumny,
                        std::vector<std::unique_ptr<db::DatasetModel>>& Modele);
// The point's number: yellow, headed "Pkt." over "pom.", not typed.
db::GridColumn KolumnaNumeru();

// An edit of the page "Szczegóły" bound to the column (read-only when Odczyt), in the next row.
void EdycjaSzczegolow(framework::TBaseForm& F, QGridLayout* Pola, int& Wiersz, QWidget* Strona, const QString& Opis,
                      db::Dataset& Ds, const QString& Kolumna, bool Odczyt = false);
// A choice of the page "Szczegóły" that stores its item in the current point's column.
QComboBox* WyborSzczegolow(framework::TBaseForm& F, QGridLayout* Pola, int& Wiersz, QWidget* Strona,
                           const QString& Opis, const QString& Nazwa, const QStringList& Pozycje, const QString& Kolumna);
// The choice shows the current point's value.
void PokazWybor(QComboBox* Cb, const db::Dataset& Ds, const QString& Kolumna);
// The points' table of a card: its name, the point's number, activity and description.
void PolaPunktow(db::Dataset& PTbl, const QString& Tabela);
// A negative value of the column is refused with the message.
void NieUjemne(db::Field& F, const QString& Komunikat);

// Every point of the dataset read by Czytaj.
template <class P> QList<P> PunktyKarty(const db::Dataset& D, P (*Czytaj)(const db::Dataset&)) {
    QList<P> l;
    if (D.isOpen())
        for (int r = 0; r < D.recordCount(); ++r)
            D.withRow(r, [&] { l << Czytaj(D); });
    return l;
}

} // namespace kelm::radiation
