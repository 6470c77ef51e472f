/*
 * Presents the structure tree through Qt's model/view classes in three layers. TModelStruktury
 * wraps a TIndeksStruktury and carries its node numbers in the internalId of each model index.
 * TNakladkaStruktury is an identity proxy that adds images, expansion marks and ticks, and
 * TWidokStruktury creates one for itself, so several views can share a model and still differ in
 * these. Buduj replaces the whole index in a model reset; node numbers must not be kept across it,
 * which is why marks and ticks are held by element Id. The free functions take an index of the
 * model or of a proxy over it.
 */
#include "registry/structure_model.h"

#include "framework/workstation.h"
#include "platform/db/error_display.h"
#include "registry/main_window_rules.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace kelm::registry {

namespace {

QIcon rysujIkone(const std::function<void(QPainter&)>& rysuj) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    rysuj(p);
    // Painting has to end before the pixmap is copied into the icon.
    p.end();
    return QIcon(pm);
}

QIcon ikonaFolderu(bool otwarty) {
    return rysujIkone([otwarty](QPainter& p) {
        p.setPen(QColor(128, 96, 0));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 4, 13, 10);
        p.drawRect(1, 2, 5, 2);
        if (otwarty) {
            p.setBrush(QColor(255, 232, 150));
            QPolygon front{{3, 7}, {15, 7}, {13, 14}, {1, 14}};
            p.drawPolygon(front);
        }
    });
}

QIcon ikonaStanowiska(const QColor& kolor) {
    return rysujIkone([kolor](QPainter& p) {
        p.setPen(QColor(64, 64, 64));
        p.setBrush(kolor);
        p.drawRect(2, 2, 11, 11);
    });
}

} // namespace

// The positions are the image numbers that TNakladkaStruktury::data looks up, so the order must
// not change: 0 closed folder, 1 open folder, then squares in white, green, yellow, red and black
// as 2 to 6. The list is made on the first call because a QPixmap needs a running GUI application.
const QList<QIcon>& ObrazkiDrzewa() {
    static const QList<QIcon> l{ikonaFolderu(false),
                                ikonaFolderu(true),
                                ikonaStanowiska(QColor(255, 255, 255)),
                                ikonaStanowiska(QColor(0, 176, 0)),
                                ikonaStanowiska(QColor(255, 220, 0)),
                                ikonaStanowiska(QColor(230, 0, 0)),
                                ikonaStanowiska(QColor(0, 0, 0))};
    return l;
}

// ---------------------------------------------------------------------------------------------

TModelStruktury::TModelStruktury(QObject* parent)
    : QAbstractItemModel(parent), m_indeks(std::make_shared<TIndeksStruktury>()) {}

TModelStruktury::~TModelStruktury() = default;

void TModelStruktury::Buduj(db::Database& Baza, const ParametryDrzewa& P) {
    // The views keep the old tree while the new one is read; a build that fails leaves an empty
    // tree.
    std::shared_ptr<TIndeksStruktury> Nowy;
    try {
        Nowy = BudujIndeks(Baza, P);
    } catch (...) {
        UstawIndeks(nullptr);
        throw;
    }
    UstawIndeks(std::move(Nowy));
    // Set last, because UstawIndeks clears it. While the views react to the reset, PoziomRyzyka
    // therefore answers from the elements without querying. Only the address is kept, so the
    // database must outlive its use here.
    m_baza = &Baza;
}

// Swaps the index inside a model reset, which makes views and proxies drop their old indexes. Null
// becomes an empty index, so m_indeks can be used without a null check.
void TModelStruktury::UstawIndeks(std::shared_ptr<TIndeksStruktury> Indeks) {
    beginResetModel();
    m_baza = nullptr;
    m_indeks = Indeks ? std::move(Indeks) : std::make_shared<TIndeksStruktury>();
    endResetModel();
}

QModelIndex TModelStruktury::IndeksWezla(int Wezel) const {
    if (Wezel < 0 || Wezel >= m_indeks->count()) return {};
    return createIndex(m_indeks->Wiersz(Wezel), 0, quintptr(Wezel));
}

int TModelStruktury::Wezel(const QModelIndex& i) const {
    // An index of another model, the overlay included, gives kBrak; code that may hold one goes
    // through DajWezelModelu instead.
    if (!i.isValid() || i.model() != this) return TIndeksStruktury::kBrak;
    return static_cast<int>(i.internalId());
}

void TModelStruktury::ElementZmieniony(int Id) {
    const QModelIndex i = ZnajdzWezel(Id);
    // Without a role list the views take all roles of the node as changed. An Id that is not in
    // the tree does nothing.
    if (i.isValid()) emit dataChanged(i, i);
}

// Asks DajPoziomRyzyka while a database is set; without one, or after an error, the value already
// held by the element is returned. No exception may leave this method, since data() calls it
// during painting and Qt does not support exceptions passing through its event handling.
int TModelStruktury::PoziomRyzyka(int Wezel) const {
    if (!m_baza) return m_indeks->Element(Wezel).PoziomRyzyka;
    try {
        return DajPoziomRyzyka(*m_baza, *m_indeks, Wezel);
    } catch (...) {
        // Asked while a view paints: the message waits for the event loop.
        QMetaObject::invokeMethod(
            qApp,
            [Blad = std::current_exception()] {
                // Thrown again inside the event loop so that showCurrentError finds it as the
                // exception being handled.
                try {
                    std::rethrow_exception(Blad);
                } catch (...) {
                    db::showCurrentError();
                }
            },
            Qt::QueuedConnection);
        return m_indeks->Element(Wezel).PoziomRyzyka;
    }
}

QModelIndex TModelStruktury::index(int row, int column, const QModelIndex& parent) const {
    // An invalid parent means the invisible root, for which the index uses kBrak; its children are
    // the top nodes.
    const int Rodzic = parent.isValid() ? Wezel(parent) : TIndeksStruktury::kBrak;
    if (column != 0 || row < 0 || row >= m_indeks->IleDzieci(Rodzic)) return {};
    return createIndex(row, 0, quintptr(m_indeks->Dziecko(Rodzic, row)));
}

QModelIndex TModelStruktury::parent(const QModelIndex& child) const {
    const int w = Wezel(child);
    if (w == TIndeksStruktury::kBrak) return {};
    // A top node has kBrak as its parent, which becomes an invalid index, Qt's sign for "no
    // parent".
    return IndeksWezla(m_indeks->Rodzic(w));
}

int TModelStruktury::rowCount(const QModelIndex& parent) const {
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0) return 0;
    return m_indeks->IleDzieci(parent.isValid() ? Wezel(parent) : TIndeksStruktury::kBrak);
}

int TModelStruktury::columnCount(const QModelIndex&) const {
    return 1;
}

bool TModelStruktury::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant TModelStruktury::data(const QModelIndex& i, int role) const {
    const int w = Wezel(i);
    if (w == TIndeksStruktury::kBrak) return {};
    // What the views show is read without making the node's element.
    switch (role) {
    case Qt::DisplayRole:
        return m_indeks->TekstWezla(w);
    case Qt::UserRole:
        return m_indeks->Id(w);
    case RolaTypuStrukt:
        return m_indeks->TypStrukt(w);
    case RolaPoziomuRyzyka:
        return PoziomRyzyka(w);
    // Images and ticks end up here on purpose: they differ from view to view, so the overlay
    // answers those roles itself.
    default:
        return {};
    }
}

Qt::ItemFlags TModelStruktury::flags(const QModelIndex& i) const {
    return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// ---------------------------------------------------------------------------------------------

WezelModelu DajWezelModelu(const QModelIndex& i) {
    // Steps through any chain of proxies, moving the index and its model together, until a model
    // that is no proxy is reached. An index of the overlay takes one step, an index of
    // TModelStruktury none. An invalid index or a foreign model gives an empty result, which
    // callers recognise by its null Model.
    QModelIndex x = i;
    const QAbstractItemModel* m = i.model();
    while (const auto* p = qobject_cast<const QAbstractProxyModel*>(m)) {
        x = p->mapToSource(x);
        m = p->sourceModel();
    }
    const auto* Model = qobject_cast<const TModelStruktury*>(m);
    if (!Model || !x.isValid()) return {};
    return {Model, x, Model->Wezel(x)};
}

// The address is taken from the index in use, so it should not be held across a rebuild of the
// model. Null means the index is no node of the structure.
TStrukt* StruktWezla(const QModelIndex& i) {
    const WezelModelu w = DajWezelModelu(i);
    return w.Model ? &w.Model->Indeks().Element(w.Wezel) : nullptr;
}

int DajIdPrzeds(const QModelIndex& Wezel) {
    const WezelModelu w = DajWezelModelu(Wezel);
    return w.Model ? w.Model->Indeks().DajIdPrzeds(w.Wezel) : 0;
}

QString DajIdStanWezla(const QModelIndex& Wezel) {
    const WezelModelu w = DajWezelModelu(Wezel);
    return w.Model ? w.Model->Indeks().DajIdStanWezla(w.Wezel) : QString();
}

QString DajIdKomorekWezla(const QModelIndex& Wezel) {
    const WezelModelu w = DajWezelModelu(Wezel);
    return w.Model ? w.Model->Indeks().DajIdKomorekWezla(w.Wezel) : QString();
}

// ---------------------------------------------------------------------------------------------

TNakladkaStruktury::TNakladkaStruktury(Obrazki Rodzaj, QObject* parent)
    : QIdentityProxyModel(parent), m_obrazki(Rodzaj) {}

void TNakladkaStruktury::setSourceModel(QAbstractItemModel* Model) {
    // Has to come before the base call, while sourceModel() is still the old model; afterwards it
    // would cut the connections just made to the new one.
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    QIdentityProxyModel::setSourceModel(Model);
    m_rozwiniete.clear();
    // Connected after the base class has made its own connections, so poPrzebudowie runs when the
    // proxy has already finished its reset.
    if (Model) connect(Model, &QAbstractItemModel::modelReset, this, [this] { poPrzebudowie(); });
}

void TNakladkaStruktury::poPrzebudowie() {
    // A rebuild shows the tree collapsed; ticks stay on the elements still there.
    m_rozwiniete.clear();
    const auto* Model = qobject_cast<const TModelStruktury*>(sourceModel());
    for (auto it = m_zaznaczone.begin(); it != m_zaznaczone.end();)
        if (Model && Model->Indeks().ZnajdzWezel(*it) != TIndeksStruktury::kBrak)
            ++it;
        else
            it = m_zaznaczone.erase(it);
}

int TNakladkaStruktury::IndeksObrazkaWezla(const QModelIndex& i) const {
    const WezelModelu w = DajWezelModelu(i);
    if (!w.Model) return -1;
    const TIndeksStruktury& I = w.Model->Indeks();
    const int Typ = I.TypStrukt(w.Wezel);
    const bool Dzieci = hasChildren(i);
    const bool Roz = m_rozwiniete.contains(I.Id(w.Wezel));
    // The selection images take no grade, so leaving here avoids reading one.
    if (m_obrazki == Obrazki::Wyboru) return IndeksObrazkaWyboru(Dzieci, Roz, Typ);
    // Only the image of a workstation without children shows its grade (read for it).
    const int Poziom = !Dzieci && Typ == 1 ? w.Model->PoziomRyzyka(w.Wezel) : I.PoziomRyzykaElementu(w.Wezel);
    return IndeksObrazka(Dzieci, Roz, Typ, Poziom);
}

void TNakladkaStruktury::UstawRozwiniety(const QModelIndex& i, bool Rozwiniety) {
    const WezelModelu w = DajWezelModelu(i);
    if (!w.Model) return;
    const int Id = w.Model->Indeks().Id(w.Wezel);
    if (Rozwiniety)
        m_rozwiniete.insert(Id);
    else
        m_rozwiniete.remove(Id);
    // dataChanged must carry an index of this overlay; any other index is traced to the model's
    // node and mapped back from there.
    const QModelIndex v = i.model() == this ? i : mapFromSource(DajWezelModelu(i).Indeks);
    emit dataChanged(v, v, {Qt::DecorationRole});
}

void TNakladkaStruktury::UstawZaznaczanie(bool Wlacz) {
    // A reset makes views forget their expanded nodes and selection, so an unchanged setting must
    // not cause one. A real change needs it, since ticks and flags change for the whole tree at
    // once.
    if (m_zaznaczanie == Wlacz) return;
    beginResetModel();
    m_zaznaczanie = Wlacz;
    endResetModel();
}

// Ticks this one element, not its parent or children. The Id is stored even if the tree lacks it,
// and Zaznaczone then leaves it out.
void TNakladkaStruktury::Zaznacz(int Id, bool Zaznaczony) {
    if (Zaznaczony)
        m_zaznaczone.insert(Id);
    else
        m_zaznaczone.remove(Id);
    if (const auto* Model = qobject_cast<const TModelStruktury*>(sourceModel())) {
        const QModelIndex v = mapFromSource(Model->ZnajdzWezel(Id));
        if (v.isValid()) emit dataChanged(v, v, {Qt::CheckStateRole});
    }
}

QList<int> TNakladkaStruktury::Zaznaczone() const {
    QList<int> Wynik;
    const auto* Model = qobject_cast<const TModelStruktury*>(sourceModel());
    if (!Model || m_zaznaczone.isEmpty()) return Wynik;
    const TIndeksStruktury& I = Model->Indeks();
    std::vector<int> stos;
    // The set has no order, so the tree is walked to list ticked Ids from top to bottom. Nodes are
    // pushed last to first because the stack returns them reversed: with A (children A1, A2) and
    // B, it holds B, A; popping A adds A2, A1, and the visit runs A, A1, A2, B.
    for (int r = I.IleDzieci(TIndeksStruktury::kBrak) - 1; r >= 0; --r)
        stos.push_back(I.Dziecko(TIndeksStruktury::kBrak, r));
    while (!stos.empty()) {
        const int w = stos.back();
        stos.pop_back();
        if (m_zaznaczone.contains(I.Id(w))) Wynik << I.Id(w);
        for (int r = I.IleDzieci(w) - 1; r >= 0; --r)
            stos.push_back(I.Dziecko(w, r));
    }
    return Wynik;
}

QVariant TNakladkaStruktury::data(const QModelIndex& i, int role) const {
    if (role == Qt::DecorationRole) {
        const int Obrazek = IndeksObrazkaWezla(i);
        // The range check also turns the -1 of an index that is no node into "no image".
        return Obrazek >= 0 && Obrazek < ObrazkiDrzewa().size() ? QVariant(ObrazkiDrzewa().at(Obrazek))
                                                                : QVariant();
    }
    if (role == Qt::CheckStateRole) {
        if (!m_zaznaczanie || !i.isValid()) return {};
        return Zaznaczony(i.data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked;
    }
    return QIdentityProxyModel::data(i, role);
}

bool TNakladkaStruktury::setData(const QModelIndex& i, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !m_zaznaczanie || !i.isValid()) return false;
    // Anything but Qt::Checked, a partial check included, removes the tick. Zaznacz emits the
    // dataChanged that Qt expects from a successful setData.
    Zaznacz(i.data(Qt::UserRole).toInt(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags TNakladkaStruktury::flags(const QModelIndex& i) const {
    Qt::ItemFlags f = QIdentityProxyModel::flags(i);
    if (m_zaznaczanie && i.isValid()) f |= Qt::ItemIsUserCheckable;
    return f;
}

// ---------------------------------------------------------------------------------------------

TWidokStruktury::TWidokStruktury(QWidget* parent, TNakladkaStruktury::Obrazki Rodzaj)
    : QTreeView(parent), m_obrazki(Rodzaj) {
    setHeaderHidden(true);
    // Lets the view take one height for all rows instead of measuring them one by one, which
    // matters in a large tree.
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        if (m_nakladka) m_nakladka->UstawRozwiniety(i, true);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        if (m_nakladka) m_nakladka->UstawRozwiniety(i, false);
    });
}

// Gives the view a fresh overlay, so its ticks and expansion marks start empty even when the same
// model is set again. The model itself is not owned. The old overlay is deleted last, since the
// view refers to it until setModel has switched over.
void TWidokStruktury::UstawModel(TModelStruktury* Model) {
    TNakladkaStruktury* Stara = m_nakladka;
    m_model = Model;
    m_nakladka = nullptr;
    if (Model) {
        m_nakladka = new TNakladkaStruktury(m_obrazki, this);
        m_nakladka->setSourceModel(Model);
    }
    setModel(m_nakladka);
    delete Stara;
}

QModelIndex TWidokStruktury::BiezacyWezel() const {
    if (!m_nakladka) return {};
    return m_nakladka->mapToSource(currentIndex());
}

TStrukt* TWidokStruktury::BiezacyElement() const {
    return StruktWezla(BiezacyWezel());
}

QModelIndex TWidokStruktury::IndeksWidoku(const QModelIndex& WezelModelu) const {
    // mapFromSource requires an index of the overlay's own source model, so indexes of other
    // models are turned away first.
    if (!m_nakladka || !WezelModelu.isValid() || WezelModelu.model() != m_model) return {};
    return m_nakladka->mapFromSource(WezelModelu);
}

bool TWidokStruktury::UstawBiezacyWezel(const QModelIndex& WezelModelu) {
    const QModelIndex v = IndeksWidoku(WezelModelu);
    if (!v.isValid()) return false;
    setCurrentIndex(v);
    return true;
}

bool TWidokStruktury::UstawBiezacy(int Id) {
    return m_model && UstawBiezacyWezel(m_model->ZnajdzWezel(Id));
}

void TWidokStruktury::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base class goes first so that listeners to ZmianaBiezacego find the view already
    // updated.
    QTreeView::currentChanged(current, previous);
    if (current != previous) emit ZmianaBiezacego();
}

int TWidokStruktury::IleGornych() const {
    return model() ? model()->rowCount() : 0;
}

void TWidokStruktury::RozwinPoddrzewo(bool Rozwin) {
    const QModelIndex Gora = BiezacyWezel();
    if (!Gora.isValid()) return;
    const TIndeksStruktury& I = m_model->Indeks();
    const int GoraW = m_model->Wezel(Gora);
    // Holds back repainting, so the many single steps below appear as one change.
    setUpdatesEnabled(false);
    if (Rozwin) {
        // Deepest first: a node expanded under a collapsed parent only joins the view's list of
        // expanded nodes, so the subtree is laid out once, when its top opens last.
        std::vector<int> Wezly, stos{GoraW};
        while (!stos.empty()) {
            const int w = stos.back();
            stos.pop_back();
            if (I.IleDzieci(w) == 0) continue;
            // Parents enter the list before their descendants, so the reversed loop opens
            // descendants first. With G holding a leaf K and a node L that has one leaf, the list
            // is G, L and the calls are expand(L), expand(G); leaves are skipped.
            Wezly.push_back(w);
            for (int r = 0; r < I.IleDzieci(w); ++r)
                stos.push_back(I.Dziecko(w, r));
        }
        for (auto it = Wezly.rbegin(); it != Wezly.rend(); ++it)
            expand(IndeksWidoku(m_model->IndeksWezla(*it)));
    } else {
        // The top first (its subtree leaves the view at once), then the expanded nodes below it.
        collapse(IndeksWidoku(Gora));
        // A copy is needed because each collapse() comes back through the collapsed signal to
        // UstawRozwiniety, which removes the Id from the overlay's set during the loop.
        const QSet<int> Rozwiniete = m_nakladka->Rozwiniete();
        for (int Id : Rozwiniete) {
            const int w = I.ZnajdzWezel(Id);
            bool Pod = false;
            // Climbs from the node to the root looking for GoraW. An Id that is no longer in the
            // tree gives kBrak, so the loop does not start and the node is left alone.
            for (int r = w; r != TIndeksStruktury::kBrak && !Pod; r = I.Rodzic(r))
                Pod = r == GoraW;
            if (Pod) collapse(IndeksWidoku(m_model->IndeksWezla(w)));
        }
    }
    setUpdatesEnabled(true);
    setFocus();
}

// Shares the model rather than duplicating it: a rebuild shows in both views, while ticks and
// expanded nodes stay separate and start empty in Cel.
void KopiujDrzewo(const TWidokStruktury& Zrodlo, TWidokStruktury& Cel) {
    Cel.UstawModel(Zrodlo.ModelStruktury());
}

} // namespace kelm::registry
