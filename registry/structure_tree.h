#pragma once
// The enterprise structure tree: building it from the database as of a reference date, copying
// it into other windows' tree views, and the services on it (workstation id lists, structure
// paths, the enterprise above a node, the temporary id table).
//
// Every node of a structure tree holds its element's TStrukt (Qt::UserRole). The elements of a
// build belong to the tree built and to the trees copied from it: they are freed when the last
// of these trees is rebuilt, receives another copy or is destroyed.

#include "core/delphi.h"
#include "framework/structure_path.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace kelm::db {
class Database;
class Transaction;
} // namespace kelm::db

namespace kelm::framework {
class TStrukt;
}

namespace kelm::registry {

using framework::TStrukt;

// The elements of one build (allocated in blocks; they never move).
class TElementyDrzewa {
public:
    TElementyDrzewa();
    ~TElementyDrzewa();
    TElementyDrzewa(const TElementyDrzewa&) = delete;
    TElementyDrzewa& operator=(const TElementyDrzewa&) = delete;

    TStrukt& Nowy(); // a new empty element
    int count() const { return m_ile; }

private:
    std::vector<std::unique_ptr<TStrukt[]>> m_bloki;
    int m_wBloku = 0;
    int m_ile = 0;
};
// The elements a tree's nodes point to; null for a tree neither built nor copied.
std::shared_ptr<const TElementyDrzewa> ElementyDrzewa(const QTreeWidget& Drzewo);

// The element of a node; nullptr for nullptr or a node without one.
TStrukt* StruktWezla(const QTreeWidgetItem* Wezel);
// The node text of an element: "[" + Kod + "] " + SkrotNazwa.
QString TekstWezla(const TStrukt& S);

// The nodes of the tree being built or copied: element id -> its node, in the order added.
// Filled by every build or copy and emptied at its end, so it only ever holds that tree's nodes.
class TWezlyDrzewa {
public:
    void Dodaj(int Id, QTreeWidgetItem* Wezel);
    // The node of the first entry with that id; nullptr when none.
    QTreeWidgetItem* Znajdz(int Id) const;
    int count() const { return m_ile; }
    // Room for n entries at once (a build knows how many elements there are).
    void Rezerwuj(int n) { m_pierwszy.reserve(n); }
    void Clear();

private:
    int m_ile = 0; // entries added, a repeated id included
    QHash<int, QTreeWidgetItem*> m_pierwszy;
};
// The one list of the program.
TWezlyDrzewa& WezlyDrzewa();

// The node of the parent element while a tree is built or copied: nullptr on level 0 or when
// the parent was not added (hidden, deleted, or not created yet).
QTreeWidgetItem* DajWezelRodzica(int Poziom, int IdRodzica);

// The level query of the tree build: the elements of level :NrPoz valid on :DataUtw, one row
// each, with the highest assessment (computed or final by OcenaRyzKol) of their latest session
// on or before it (of several sessions on that date the one with the highest id); NULL without
// a session or assessment. Unsorted: the build orders the elements itself.
QString ZapytaniePoziomu(bool OcenaRyzKol);

// What a tree build needs besides the tree.
struct ParametryDrzewa {
    QDate DataStanu;
    int IdUzytkownika = 0;
    bool OcenaRyzKol = false;
    bool SortStrukKod = false;
};

// Rebuilds the structure tree as of the reference date, level by level, with elements of its own
// (see ElementyDrzewa); elements hidden from
// the user (ADostepStrukt) are left out with everything below them. The ids of the elements
// added are appended to Identyfikatory when given. The nodes are sorted by text within each
// parent. Shows the progress window while it runs. Database errors propagate (db::DbError).
void BudujDrzewo(QTreeWidget& Drzewo, db::Database& Baza, const ParametryDrzewa& P,
                 QStringList* Identyfikatory = nullptr);

// Copies a structure tree level by level into another tree view (emptied first); the copy's
// nodes share the source's elements, which the copy holds as well.
void KopiujDrzewo(const QTreeWidget& Zrodlo, QTreeWidget& Cel);

// The first node (in index order) whose element has that id; nullptr when none.
QTreeWidgetItem* ZnajdzWezel(const QTreeWidget& Drzewo, int Id);
// The id of the enterprise above the node (the first element of level 0 on the way up); 0
// when there is none.
int DajIdPrzeds(const QTreeWidgetItem* Wezel);
// The workstation ids under the node, in child order, joined by ","; a node without children
// gives its id when it is a workstation, else "0".
QString DajIdStanWezla(const QTreeWidgetItem* Wezel);
// As DajIdStanWezla with each workstation's IdRodzStrukt (its unit) instead of its own id.
QString DajIdKomorekWezla(const QTreeWidgetItem* Wezel);
// The ids of the list in the order of their first occurrence, each once.
QString UsunPowtorzenia(const QString& Lista);

// The tree has no node of that element.
class NieznanyWezelDrzewa : public core::Exception {
public:
    explicit NieznanyWezelDrzewa(int Id);
};
// The lists of the element's node in the tree; "-1" for an empty result. Throws
// NieznanyWezelDrzewa when the tree has no node of that element.
QString DajIdStanowisk(const QTreeWidget& Drzewo, int Id);
QString DajIdKomorek(const QTreeWidget& Drzewo, int Id);

// The number of commas of the text (the number of ids of a list minus one).
int LiczPrzecinki(const QString& Tekst);
// Up to this many commas an id list goes into an IN ( ... ) condition; above it, the caller
// puts it into the temporary id table.
inline constexpr int kMaksPrzecinkowListy = 400;

// The structure path of an element (framework/structure_path.h).
using framework::DajSciezkeStrukt;

// The temporary id table of this connection: the global temporary table TMPIDSTAN with the
// single column IdPom. UtworzTabTemp empties it, fills it with the ids of the list (an item
// that is no integer throws core::Exception) and returns its name; UsunTabTemp empties it.
// Its rows are private to the connection and kept until the connection ends or it is emptied.
QString UtworzTabTemp(db::Transaction& Tr, const QString& Lista);
void UsunTabTemp(db::Transaction& Tr);
inline constexpr const char16_t* kTabelaTemp = u"TMPIDSTAN";

} // namespace kelm::registry
