#pragma once
// The structure tree in views: one model over a build's node index (registry/structure_tree.h),
// shared by the main window's tree and by every dialog that shows the structure; each view has
// an overlay of its own (its images, its expanded nodes and, where the dialog asks for them,
// ticks) and the view widget itself. Items are made only when a view asks for them.
//
//   TModelStruktury& m = ...;                 // the main window's, or a dialog's own for another date
//   auto* tv = new TWidokStruktury(this, TNakladkaStruktury::Obrazki::Wyboru);
//   tv->UstawModel(&m);                        // a new view: its own overlay, nothing copied
//   tv->UstawBiezacy(Id);                      // select an element
//   const TStrukt* S = tv->BiezacyElement();   // the chosen one
//
// Item data: Qt::DisplayRole the node text "[Kod] SkrotNazwa", Qt::UserRole the element id
// (never a pointer); the element itself comes from StruktWezla(index) of any view's index.

#include "registry/structure_tree.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QList>
#include <QSet>
#include <QTreeView>
#include <memory>

namespace kelm::registry {

// The seven images of the structure trees: 0 element with children, collapsed; 1 expanded, or an
// element without children that is no workstation; 2..6 a workstation with risk code 0..40.
const QList<QIcon>& ObrazkiDrzewa();

class TModelStruktury : public QAbstractItemModel {
    Q_OBJECT
public:
    // Roles besides the display text and the element id.
    enum Rola { RolaTypuStrukt = Qt::UserRole + 1, RolaPoziomuRyzyka };

    explicit TModelStruktury(QObject* parent = nullptr);
    ~TModelStruktury() override;

    // Builds the structure again (BudujIndeks); every view on the model shows the new tree. The
    // previous build's elements are freed unless someone still holds its index.
    void Buduj(db::Database& Baza, const ParametryDrzewa& P);
    // Shows an index built elsewhere (an empty tree for nullptr).
    void UstawIndeks(std::shared_ptr<TIndeksStruktury> Indeks);
    const TIndeksStruktury& Indeks() const { return *m_indeks; }
    std::shared_ptr<const TIndeksStruktury> WspolnyIndeks() const { return m_indeks; }

    // The model index of a node / of the node of an element (invalid when none).
    QModelIndex IndeksWezla(int Wezel) const;
    QModelIndex ZnajdzWezel(int Id) const { return IndeksWezla(m_indeks->ZnajdzWezel(Id)); }
    // The node of a model index of this model; kBrak for an invalid one.
    int Wezel(const QModelIndex& i) const;
    // The element's values changed (its risk code): the views show them again.
    void ElementZmieniony(int Id);
    // The risk code of a node's element, its grade read from the database of the last build on the
    // first request (DajPoziomRyzyka). A failed read is shown once the current event is done; the
    // grade stays 0. The database of the last build must outlive the model.
    int PoziomRyzyka(int Wezel) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& i, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;

private:
    std::shared_ptr<TIndeksStruktury> m_indeks;
    db::Database* m_baza = nullptr;
};

// The model and node behind an index of the model or of any overlay (or proxy) over it.
struct WezelModelu {
    const TModelStruktury* Model = nullptr;
    QModelIndex Indeks; // of the model itself
    int Wezel = TIndeksStruktury::kBrak;
};
WezelModelu DajWezelModelu(const QModelIndex& i);
// The element of a node; nullptr for an invalid index.
TStrukt* StruktWezla(const QModelIndex& i);
// The services of the structure on a node of any view.
int DajIdPrzeds(const QModelIndex& Wezel);
QString DajIdStanWezla(const QModelIndex& Wezel);
QString DajIdKomorekWezla(const QModelIndex& Wezel);

// One view's own state over the model: the images it shows (by risk, or the element picker's
// without risk), the nodes it has expanded and its ticks (element ids; kept over a rebuild for
// the elements still there).
class TNakladkaStruktury : public QIdentityProxyModel {
    Q_OBJECT
public:
    enum class Obrazki { ZRyzykiem, Wyboru };

    explicit TNakladkaStruktury(Obrazki Rodzaj, QObject* parent = nullptr);

    Obrazki RodzajObrazkow() const { return m_obrazki; }
    // The image index of a node of this overlay (IndeksObrazka / IndeksObrazkaWyboru).
    int IndeksObrazkaWezla(const QModelIndex& i) const;
    // Expanded nodes (the view tells); their images change with it.
    void UstawRozwiniety(const QModelIndex& i, bool Rozwiniety);
    bool Rozwiniety(int Id) const { return m_rozwiniete.contains(Id); }
    const QSet<int>& Rozwiniete() const { return m_rozwiniete; }

    // Ticks: shown (and changed by the user) only when the dialog switches them on.
    void UstawZaznaczanie(bool Wlacz);
    bool Zaznaczanie() const { return m_zaznaczanie; }
    void Zaznacz(int Id, bool Zaznaczony);
    bool Zaznaczony(int Id) const { return m_zaznaczone.contains(Id); }
    // The ticked element ids in the tree's order.
    QList<int> Zaznaczone() const;

    void setSourceModel(QAbstractItemModel* Model) override;
    QVariant data(const QModelIndex& i, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& i, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& i) const override;

private:
    void poPrzebudowie();

    Obrazki m_obrazki;
    bool m_zaznaczanie = false;
    QSet<int> m_rozwiniete;
    QSet<int> m_zaznaczone;
};

// A structure tree view: the tree of a TModelStruktury through an overlay of its own.
class TWidokStruktury : public QTreeView {
    Q_OBJECT
public:
    explicit TWidokStruktury(QWidget* parent = nullptr,
                             TNakladkaStruktury::Obrazki Rodzaj = TNakladkaStruktury::Obrazki::ZRyzykiem);

    // Shows the model through a new overlay (the previous one, with its ticks, goes); nullptr
    // shows nothing.
    void UstawModel(TModelStruktury* Model);
    TModelStruktury* ModelStruktury() const { return m_model; }
    TNakladkaStruktury* Nakladka() const { return m_nakladka; }

    // The current node as an index of the model (invalid when none) and its element.
    QModelIndex BiezacyWezel() const;
    TStrukt* BiezacyElement() const;
    // Makes the element's node (or a node of the model) the current one; false when none.
    bool UstawBiezacy(int Id);
    bool UstawBiezacyWezel(const QModelIndex& WezelModelu);
    // The view index of a node of the model.
    QModelIndex IndeksWidoku(const QModelIndex& WezelModelu) const;
    // Expands / collapses the whole subtree of the current node.
    void RozwinPoddrzewo(bool Rozwin);
    // Nodes shown at the top.
    int IleGornych() const;

signals:
    // Another node became the current one (also none).
    void ZmianaBiezacego();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    TModelStruktury* m_model = nullptr;
    TNakladkaStruktury* m_nakladka = nullptr;
    TNakladkaStruktury::Obrazki m_obrazki;
};

// KopiujDrzewo: the target shows the source's model through an overlay of its own (its own
// current node, expansions and ticks). Nothing is copied.
void KopiujDrzewo(const TWidokStruktury& Zrodlo, TWidokStruktury& Cel);

} // namespace kelm::registry
