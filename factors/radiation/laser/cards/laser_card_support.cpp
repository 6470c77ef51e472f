/*
 * Creates a table view on a dataset and hands it back with its model. The view belongs to its Qt
 * parent, the model to the caller's list, which therefore has to live as long as the grid is used.
 */
#include "factors/radiation/laser/cards/laser_card_support.h"

#include "platform/db/dataset_delegate.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace kelm::radiation {

std::pair<QTableView*, db::DatasetModel*>
SiatkaKartyLasera(QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds,
                  const QList<db::GridColumn>& Kolumny, bool Edycja,
                  std::vector<std::unique_ptr<db::DatasetModel>>& Modele) {
    auto* v = new QTableView(Rodzic);
    v->setObjectName(Nazwa);
    auto m = std::make_unique<db::DatasetModel>(&Ds);
    m->setColumns(Kolumny);
    if (!Edycja) m->setReadOnly(true);
    db::attachDatasetView(v, m.get());
    // However small the window, the grid shows its titles (up to three lines) and three rows.
    v->setMinimumHeight(v->horizontalHeader()->sizeHint().height() +
                        3 * v->verticalHeader()->defaultSectionSize() +
                        v->horizontalScrollBar()->sizeHint().height() + 2 * v->frameWidth());
    // Taken before the move, which leaves m null; the model keeps its address even when Modele
    // grows.
    db::DatasetModel* model = m.get();
    Modele.push_back(std::move(m));
    return {v, model};
}

} // namespace kelm::radiation
