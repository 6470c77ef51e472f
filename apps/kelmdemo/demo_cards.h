#pragma once
// The filled cards of the demo: what a user types into the card editor of each factor the demo
// measures (rows of activities, readings, samples, criteria, ticked answers), and the typing of it
// into the program's own editors for every measurement of the workstations' newest sessions, so
// that each card is computed and stored as the editor does it for a user.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace kelm::framework {
class TBaseForm;
class TStanowisko;
}
namespace kelm::db {
class Database;
class Transaction;
}

namespace kelm::demo {

// One entry: a value typed into a column of the current row of a grid (the grid's objectName; an
// empty name is the first grid of the editor's page that takes rows), or with no column a new row
// added to that grid.
struct Wpis {
    QString siatka;
    QString pole;
    QVariant wartosc = {};
};

// The card of a factor: its entries, or (for a card whose values follow its limits or that has no
// grid) what is done in the editor.
struct KartaDemo {
    QList<int> czynniki;
    QList<Wpis> wpisy;
    std::function<void(framework::TBaseForm&)> wypelnij = {};
};

const QList<KartaDemo>& kartyDemo();

// The workstations that have sessions, by id, each with its sessions and their measurements read.
std::vector<std::unique_ptr<framework::TStanowisko>> stanowiskaZSesjami(db::Transaction& Tr);

// Fills the card of every measurement of the newest sessions that has a demo card and no detail
// data yet, each in the editor opened as the session window opens it; what the editor asks is
// answered as by a user who goes on and written to `uwagi`. Returns the cards stored.
int wypelnijKarty(db::Database& Baza, const std::function<void(const QString&)>& uwagi);

} // namespace kelm::demo
