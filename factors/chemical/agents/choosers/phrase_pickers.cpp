/*
 * Runs two modal phrase pickers on one shared frame, with a dictionary list on the left and the
 * chosen phrases on the right. A WykonajForm call splits its input into codes, Wypelnij loads both
 * lists, and Pokaz runs the dialog and lets a callback write the result to the caller's strings.
 * The code in column 0 is the key throughout: it blocks duplicates on adding and restores an
 * earlier choice, while category and identifier travel as item data. The two lists are the only
 * record of the choice, so it must be read before Pokaz empties them.
 */
#include "factors/chemical/agents/choosers/phrase_pickers.h"

#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/small_windows.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/chemical/rules/agent_selection.h"
#include "framework/family_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

// Both roles are stored on column 0, whichever column the list is sorted by; kopia and kolumna
// rely on that.
constexpr int kRolaKategorii = Qt::UserRole;
constexpr int kRolaId = Qt::UserRole + 1;

// Column headers drawn in the program's colour, the caption 5 pixels right of and 2 below the
// section's corner; the same after every change of a column's width.
class NaglowekZwrotow : public QHeaderView {
public:
    explicit NaglowekZwrotow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        // A header view built by hand does not accept clicks by default, and without this
        // sectionClicked would not fire and the lists could not be sorted.
        setSectionsClickable(true);
    }

protected:
    void paintSection(QPainter* p, const QRect& r, int Sekcja) const override {
        if (!r.isValid()) return;
        p->save();
        p->fillRect(r, ui::toQColor(TfrmWyborZwrotow::KolorNaglowka));
        p->setPen(palette().color(QPalette::ButtonText));
        const QString Tekst = model() ? model()->headerData(Sekcja, orientation()).toString() : QString();
        p->drawText(r.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, Tekst);
        p->restore();
    }
};

// Items compare their texts by character codes, case distinguished.
class PozycjaZwrotu : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Called by sortItems for each comparison, on the column last sorted. Codes compare as text,
    // not as numbers, so "10" comes before "9" because '1' is less than '9'.
    bool operator<(const QTreeWidgetItem& Inna) const override {
        const int k = treeWidget() ? treeWidget()->sortColumn() : 0;
        return QString::compare(text(k), Inna.text(k), Qt::CaseSensitive) < 0;
    }
};

QTreeWidget* utworzListe(QWidget* Rodzic, const QString& Nazwa, const QString& Kod, const QString& Opis) {
    auto* l = new QTreeWidget(Rodzic);
    l->setObjectName(Nazwa);
    // The header has to be replaced before the widths are set and the click is connected, because
    // both act on the header installed at that moment.
    l->setHeader(new NaglowekZwrotow(l));
    l->setHeaderLabels({Kod, Opis});
    l->setColumnWidth(0, 90);
    l->setColumnWidth(1, 240);
    l->setRootIsDecorated(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on a column header sorts the list by that column, ascending.
    QObject::connect(l->header(), &QHeaderView::sectionClicked, l,
                     [l](int Kolumna) { l->sortItems(Kolumna, Qt::AscendingOrder); });
    return l;
}

// Passing the list to the constructor appends the new item and gives the tree ownership of it. The
// item data is copied too, since KategorieWybranych reads the categories from the chosen list
// alone. Automatic sorting is off, so a copy stays last until a header is clicked.
QTreeWidgetItem* kopia(QTreeWidget* Lista, const QTreeWidgetItem& Wzor) {
    auto* e = new PozycjaZwrotu(Lista, QStringList{Wzor.text(0), Wzor.text(1)});
    e->setData(0, kRolaKategorii, Wzor.data(0, kRolaKategorii));
    e->setData(0, kRolaId, Wzor.data(0, kRolaId));
    return e;
}

// Exact, case-sensitive search from the top; nullptr when no item has the code.
QTreeWidgetItem* znajdzKod(const QTreeWidget* Lista, const QString& Kod) {
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        if (Lista->topLevelItem(i)->text(0) == Kod) return Lista->topLevelItem(i);
    return nullptr;
}

// A negative role selects the visible code instead of item data, which is how KodyWybranych uses
// it with -1. Values come in display order, so sorting the chosen list also changes the order of
// the returned codes.
QStringList kolumna(const QTreeWidget* Lista, int Rola) {
    QStringList l;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        l << (Rola < 0 ? Lista->topLevelItem(i)->text(0) : Lista->topLevelItem(i)->data(0, Rola).toString());
    return l;
}

} // namespace

TfrmWyborZwrotow::TfrmWyborZwrotow(const Opis& O) {
    setObjectName(O.Nazwa);
    setWindowTitle(O.Tytul);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* glowny = new QVBoxLayout(this);
    auto* listy = new QHBoxLayout;
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(new QLabel(O.EtykietaDostepnych, this));
    lvDostepne = utworzListe(this, u"lvDostepne"_s, O.KolumnaKodu, O.KolumnaOpisu);
    lewa->addWidget(lvDostepne, 1);
    auto* srodek = new QVBoxLayout;
    srodek->addStretch(1);
    bDodaj = core::przycisk(this, u"bDodaj"_s, u">>"_s, this, [this] { bDodajClick(); });
    bUsun = core::przycisk(this, u"bUsun"_s, u"<<"_s, this, [this] { bUsunClick(); });
    srodek->addWidget(bDodaj);
    srodek->addWidget(bUsun);
    srodek->addStretch(1);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(new QLabel(O.EtykietaWybranych, this));
    lvWybrane = utworzListe(this, u"lvWybrane"_s, O.KolumnaKodu, O.KolumnaOpisu);
    prawa->addWidget(lvWybrane, 1);
    listy->addLayout(lewa, 1);
    listy->addLayout(srodek);
    listy->addLayout(prawa, 1);
    glowny->addLayout(listy, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    bOK = core::przycisk(this, u"bOK"_s, u"Ok"_s);
    bOK->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    // Pokaz compares the result of exec() with core::mrOk, so this button must close the dialog
    // with that very value for the choice to be taken over.
    connect(bOK, &QPushButton::clicked, this, [this] { done(core::mrOk); });
    connect(bAnuluj, &QPushButton::clicked, this, [this] { done(core::mrCancel); });
    dol->addWidget(bOK);
    dol->addWidget(bAnuluj);
    glowny->addLayout(dol);
    setFixedWidth(770);
    setMinimumHeight(530);
    resize(770, 530);
    // Comes after the default size, which would otherwise overwrite what is read here, and before
    // centring, which depends on the final size. The width is fixed at 770, so only the height can
    // differ.
    core::CzytajRozmiarFormy(this);
    core::centrujNaEkranie(this);
}

TfrmWyborZwrotow::~TfrmWyborZwrotow() {
    core::ZapiszRozmiarFormy(this);
}

void TfrmWyborZwrotow::bDodajClick() {
    const QTreeWidgetItem* e = lvDostepne->currentItem();
    // The current item can be deselected and still be current, so both conditions are tested.
    if (!e || !e->isSelected() || znajdzKod(lvWybrane, e->text(0))) return;
    kopia(lvWybrane, *e);
}

void TfrmWyborZwrotow::bUsunClick() {
    QTreeWidgetItem* e = lvWybrane->currentItem();
    if (!e || !e->isSelected()) return;
    // Deleting the item also takes it out of its tree, so no separate removal is needed.
    delete e;
}

QStringList TfrmWyborZwrotow::KodyWybranych() const {
    return kolumna(lvWybrane, -1);
}

QStringList TfrmWyborZwrotow::KategorieWybranych() const {
    return kolumna(lvWybrane, kRolaKategorii);
}

void TfrmWyborZwrotow::Wypelnij(const QString& Sql, const QStringList& Kody) {
    lvDostepne->clear();
    lvWybrane->clear();
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, Sql);
    q.exec();
    // Columns are read by position, so each query must return identifier, code, wording and
    // category in this order. The code is trimmed because znajdzKod compares exactly, and padding
    // from the database would prevent a match.
    while (q.next()) {
        auto* e = new PozycjaZwrotu(lvDostepne,
                                    QStringList{q.value(1).toString().trimmed(), q.value(2).toString()});
        e->setData(0, kRolaId, q.value(0).toInt());
        e->setData(0, kRolaKategorii, q.value(3).toString().trimmed());
    }
    Tr.commit();
    // Needs the filled left list, from which wording and category are copied. With H225 in the
    // dictionary and H999 not, the codes H225 and H999 leave only H225 chosen.
    for (const QString& Kod : Kody)
        if (const QTreeWidgetItem* e = znajdzKod(lvDostepne, Kod)) kopia(lvWybrane, *e);
}

bool TfrmWyborZwrotow::Pokaz(const std::function<void()>& PoZatwierdzeniu) {
    const bool Ok = exec() == core::mrOk;
    // The callback must run before the lists are cleared, or it would find no chosen phrases.
    if (Ok) PoZatwierdzeniu();
    lvDostepne->clear();
    lvWybrane->clear();
    return Ok;
}

TfrmChemZwrotyH::TfrmChemZwrotyH()
    : TfrmWyborZwrotow({u"frmChemZwrotyH"_s, u"Zwroty H"_s,
                        u"Zestaw dostępnych zwrotów H dla substancji chemicznych"_s,
                        u"Wybrane zwroty H dla substancji chemicznej"_s, u"Zwrot H"_s, u"Opis"_s}) {}

bool TfrmChemZwrotyH::WykonajForm(const QString& Wejscie, QString& Wynik, QString& Kategoria) {
    Wynik = Wejscie;
    Wypelnij(u" SELECT Id, ZwrotH, NazwaZwrotH, KatZagr FROM DChemZwrotyH ORDER BY ZwrotH"_s,
             KodyZListy(Wejscie, u','));
    return Pokaz([&] {
        Wynik = ListaZKodow(KodyWybranych(), u',');
        // The category passed in takes part in the comparison, so removing phrases does not lower
        // it.
        Kategoria = NajwyzszaKategoria(Kategoria, KategorieWybranych());
    });
}

TfrmChemKatZagr::TfrmChemKatZagr()
    : TfrmWyborZwrotow({u"frmChemKatZagr"_s, u"Kategorie zagrożenia"_s,
                        u"Zestaw zwrotów R przypisane substancjom chemicznym"_s,
                        u"Wybrane zwroty R dla substancji chemicznych "_s, u"Numer zwrotu R"_s,
                        u"Nazwa zwrotu R"_s}) {}

bool TfrmChemKatZagr::WykonajForm(QString& Lista, int Tryb, QString& Kategoria) {
    // Cleared before the window opens, so cancelling leaves the category empty although Lista
    // keeps its value.
    Kategoria.clear();
    // In mode 0 a code from Lista without HCA=1 is not loaded, so it is missing from the chosen
    // list and disappears from Lista on OK.
    Wypelnij(
        Tryb == 0
            ? u" SELECT Id,NrZwrotR,NazwaZwrotR,KatZagr FROM DChemKatZagr WHERE HCA=1 ORDER BY NrZwrotR"_s
            : u" SELECT Id,NrZwrotR,NazwaZwrotR,KatZagr FROM DChemKatZagr ORDER BY NrZwrotR"_s,
        KodyZListy(Lista, u'#'));
    return Pokaz([&] {
        Lista = ListaZKodow(KodyWybranych(), u'#');
        Kategoria = NajwyzszaKategoria(QString(), KategorieWybranych());
    });
}

TfrmChemZwrotyH& frmChemZwrotyH() {
    return framework::FamilyRegistry::current().panelForm<TfrmChemZwrotyH>(u"TfrmChemZwrotyH"_s);
}

TfrmChemKatZagr& frmChemKatZagr() {
    return framework::FamilyRegistry::current().panelForm<TfrmChemKatZagr>(u"TfrmChemKatZagr"_s);
}

} // namespace kelm::chemical
