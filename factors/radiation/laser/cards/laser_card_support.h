#pragma once
// What the two laser card editors share: their grids on the card's rows and the report window.

#include "platform/db/dataset_model.h"

#include <QStringList>
#include <memory>
#include <vector>

class QTableView;
class QWidget;

namespace kelm::radiation {

// A grid on Ds placed on Rodzic; with Edycja the grid takes the editing keys, else it is read-only.
// The model is kept in Modele; returns the grid and its model.
std::pair<QTableView*, db::DatasetModel*>
SiatkaKartyLasera(QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds,
                  const QList<db::GridColumn>& Kolumny, bool Edycja,
                  std::vector<std::unique_ptr<db::DatasetModel>>& Modele);

} // namespace kelm::radiation
