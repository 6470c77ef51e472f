/*
 * Lets a user edit the codes and ranges of factors and the measurement methods linked to them. One
 * transaction spans the whole showing: Przygotuj opens it and loads the factors, the handlers run
 * their SQL in it through krok, and Zakoncz commits or rolls back according to the dialog's
 * result. The choice of group fills the factor list, and the choice of factor or tab fills the
 * visible page. The lists in memory are changed only after their SQL succeeded, and the rows of
 * the method list correspond to m_metody by index.
 */
#include "registry/factor_codes_window.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "framework/session.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/window_style.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::registry {

namespace {

const QString kBrakSymbolu = u" Wpisz najpierw symbol metody pomiaru/oceny ! "_s;

QLabel* etykieta(QWidget* rodzic, const QString& tekst) {
    return new QLabel(tekst, rodzic);
}

} // namespace

// The order here is the order of the rows in cbGrupy, whose index cbGrupyChange uses to look up
// the entry. A factor whose IdGrupy is in none of these lists does not appear in the window.
const QList<GrupaCzynnikow>& grupyCzynnikow() {
    static const QList<GrupaCzynnikow> g{
        {u"Chemiczne"_s, {10}},
        {u"Pyły"_s, {20}},
        {u"Fizyczne"_s, {70, 90, 100, 110, 120, 130, 140, 150}},
        {u"Biologiczne"_s, {30}},
        {u"Uciążliwe"_s, {40, 50, 60, 80}},
    };
    return g;
}

// All factors are read once per showing. The order by name carries over to every group, because
// cbGrupyChange filters this list without sorting.
QList<TAdministrCzyn> CzytajCzynnikiAdm(db::Transaction& Tr) {
    QList<TAdministrCzyn> l;
    db::Query q(Tr, u"SELECT ID, Kod, Nazwa, IdGrupy, Typ FROM DCzynn ORDER BY Nazwa"_s);
    q.exec();
    while (q.next())
        l.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt(),
                  q.value(4).toInt()});
    return l;
}

// DMetCzyn links methods to factors, so one row of DMetPom can serve several factors.
QList<TAdmMetody> CzytajMetodyCzynnika(db::Transaction& Tr, int IdCzynn) {
    QList<TAdmMetody> l;
    db::Query q(Tr, u"SELECT DMetPom.ID, DMetPom.Symbol, DMetPom.Nazwa FROM DMetPom, DMetCzyn "
                    u"WHERE DMetPom.ID = DMetCzyn.IdMet AND DMetCzyn.IdCzyn = :Id ORDER BY DMetPom.Symbol"_s);
    q.bind(u"Id"_s, IdCzynn).exec();
    while (q.next())
        l.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    return l;
}

QString NazwaMetodySymbolu(db::Transaction& Tr, const QString& Symbol) {
    // When several methods share a symbol, the lowest ID decides; DodajMetodeCzynnika picks its ID
    // by the same rule.
    db::Query q(Tr, u"SELECT FIRST 1 Nazwa FROM DMetPom WHERE Symbol = :Symbol ORDER BY ID"_s);
    q.bind(u"Symbol"_s, Symbol).exec();
    if (!q.next()) return {};
    const QString n = q.value(0).toString();
    // A found method without a name gives an empty string that is not null, while an unknown
    // symbol gives a null one, so a caller can tell the two apart.
    return n.isNull() ? u""_s : n;
}

// Reuses a method by its symbol or creates it, then links it to the factor. For a known symbol
// with a new name the existing row is renamed, which shows for every factor linked to it, and no
// second row is made. The returned entry carries the ID of the row that was linked.
TAdmMetody DodajMetodeCzynnika(db::Transaction& Tr, int IdCzynn, const QString& Symbol,
                               const QString& Nazwa) {
    TAdmMetody M{0, Symbol, Nazwa};
    {
        db::Query u(Tr, u"UPDATE DMetPom SET Symbol = :Symbol, Nazwa = :Nazwa WHERE Symbol = :Symbol"_s);
        u.bind(u"Symbol"_s, Symbol).bind(u"Nazwa"_s, Nazwa).exec();
        // No row updated means that the symbol is new; only then is a row inserted with an ID from
        // the generator.
        if (u.rowsAffected() == 0) {
            db::Query i(
                Tr, u"INSERT INTO DMetPom (ID, Symbol, Nazwa) VALUES (NEXT VALUE FOR GenDMetPom, :Symbol, "
                    u":Nazwa) RETURNING ID"_s);
            i.bind(u"Symbol"_s, Symbol).bind(u"Nazwa"_s, Nazwa).exec();
            M.ID = i.value(0).toInt();
        } else {
            db::Query s(Tr, u"SELECT FIRST 1 ID FROM DMetPom WHERE Symbol = :Symbol ORDER BY ID"_s);
            s.bind(u"Symbol"_s, Symbol).exec();
            if (s.next()) M.ID = s.value(0).toInt();
        }
    }
    // The link is counted first, so adding the same method to a factor twice leaves a single row
    // in DMetCzyn.
    db::Query jest(Tr, u"SELECT COUNT(*) FROM DMetCzyn WHERE IDCzyn = :C AND IdMet = :M"_s);
    jest.bind(u"C"_s, IdCzynn).bind(u"M"_s, M.ID).exec();
    if (jest.next() && jest.value(0).toInt() == 0) {
        db::Query l(Tr, u"INSERT INTO DMetCzyn (IDCzyn, IdMet) VALUES (:C, :M)"_s);
        l.bind(u"C"_s, IdCzynn).bind(u"M"_s, M.ID).exec();
    }
    return M;
}

// ---------------------------------------------------------------------------------------------

TfrmAdmCzynnikow::TfrmAdmCzynnikow(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmAdmCzynnikow"_s);
    setWindowTitle(u"Administracja czynnikami"_s);
    ui::setHelpContext(this, KontekstPomocy);
    setMinimumSize(574, 583);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);

    auto* pCzynn = new QWidget(this);
    pCzynn->setObjectName(u"pCzynn"_s);
    auto* pl = new QVBoxLayout(pCzynn);
    pl->setContentsMargins(0, 0, 0, 0);
    auto* g = new QHBoxLayout;
    g->addWidget(etykieta(pCzynn, u"Nazwa grupy :"_s));
    cbGrupy = new QComboBox(pCzynn);
    cbGrupy->setObjectName(u"cbGrupy"_s);
    for (const GrupaCzynnikow& gr : grupyCzynnikow())
        cbGrupy->addItem(gr.Nazwa);
    g->addWidget(cbGrupy, 1);
    pl->addLayout(g);
    pl->addWidget(etykieta(pCzynn, u"Czynniki :"_s));
    lbNazwCzyn = new QListWidget(pCzynn);
    lbNazwCzyn->setObjectName(u"lbNazwCzyn"_s);
    pl->addWidget(lbNazwCzyn, 1);
    pl->addWidget(etykieta(pCzynn, u"Pełna nazwa:"_s));
    mmNazwCzyn = new QPlainTextEdit(pCzynn);
    mmNazwCzyn->setObjectName(u"mmNazwCzyn"_s);
    mmNazwCzyn->setReadOnly(true);
    mmNazwCzyn->setMaximumHeight(60);
    pl->addWidget(mmNazwCzyn);
    l->addWidget(pCzynn, 1);

    pcDaneAdministr = new QTabWidget(this);
    pcDaneAdministr->setObjectName(u"pcDaneAdministr"_s);
    // The page is created without a parent; addTab below hands it over to the tab widget.
    tsKody = new QWidget;
    tsKody->setObjectName(u"tsKody"_s);
    auto* kl = new QVBoxLayout(tsKody);
    auto* kodRow = new QHBoxLayout;
    kodRow->addWidget(etykieta(tsKody, u"Aktualny kod:"_s));
    eKod = new QLineEdit(tsKody);
    eKod->setObjectName(u"eKod"_s);
    kodRow->addWidget(eKod, 1);
    bUstawKod = przycisk(tsKody, u"bUstawKod"_s, u"&Ustaw"_s, this, [this] { bUstawKodClick(); });
    kodRow->addWidget(bUstawKod);
    kl->addLayout(kodRow);
    auto* zasRow = new QHBoxLayout;
    lDravZasCzyn = etykieta(tsKody, u"Zasięg czynnika:"_s);
    lDravZasCzyn->setObjectName(u"lDravZasCzyn"_s);
    cbDravZasCzyn = new QComboBox(tsKody);
    cbDravZasCzyn->setObjectName(u"cbDravZasCzyn"_s);
    // The row numbers are the values of Typ: row 0 stands for 0 and row 1 for 1. Typ 2 has no row
    // and is shown by the read-only field eDravZasCzyn instead, so a new entry here must keep this
    // numbering.
    cbDravZasCzyn->addItems({u"Ryzyko i Badania"_s, u"Ryzyko"_s});
    eDravZasCzyn = new QLineEdit(u"Badania"_s, tsKody);
    eDravZasCzyn->setObjectName(u"eDravZasCzyn"_s);
    eDravZasCzyn->setReadOnly(true);
    bbDravZasCzyn = przycisk(tsKody, u"bbDravZasCzyn"_s, u"Zmień"_s, this, [this] { bbDravZasCzynClick(); });
    for (QWidget* w :
         std::initializer_list<QWidget*>{lDravZasCzyn, cbDravZasCzyn, eDravZasCzyn, bbDravZasCzyn})
        zasRow->addWidget(w);
    kl->addLayout(zasRow);
    kl->addStretch(1);
    pcDaneAdministr->addTab(tsKody, u"Kody czynników"_s);

    tsMetodyPomiaru = new QWidget;
    tsMetodyPomiaru->setObjectName(u"tsMetodyPomiaru"_s);
    auto* ml = new QVBoxLayout(tsMetodyPomiaru);
    ml->addWidget(etykieta(tsMetodyPomiaru, u"Dostępne metody pomiaru/oceny dla wybranego czynnika"_s));
    lbMetPom = new QListWidget(tsMetodyPomiaru);
    lbMetPom->setObjectName(u"lbMetPom"_s);
    ml->addWidget(lbMetPom, 1);
    ml->addWidget(etykieta(tsMetodyPomiaru, u"Symbol  metody pomiaru/oceny "_s));
    eMetPom = new QLineEdit(tsMetodyPomiaru);
    eMetPom->setObjectName(u"eMetPom"_s);
    eMetPom->setMaxLength(250);
    // The filter lets eventFilter notice when the user leaves the symbol field, so that the
    // matching name can be looked up.
    eMetPom->installEventFilter(this);
    ml->addWidget(eMetPom);
    ml->addWidget(etykieta(tsMetodyPomiaru, u"Nazwa  metody pomiaru/oceny "_s));
    mmNazwaMetody = new QPlainTextEdit(tsMetodyPomiaru);
    mmNazwaMetody->setObjectName(u"mmNazwaMetody"_s);
    mmNazwaMetody->setMaximumHeight(60);
    ograniczDlugosc(mmNazwaMetody, 1000);
    ml->addWidget(mmNazwaMetody);
    ml->addWidget(etykieta(tsMetodyPomiaru, u"Pełny symbol metody pomiaru/oceny"_s));
    mmSymbolMet = new QPlainTextEdit(tsMetodyPomiaru);
    mmSymbolMet->setObjectName(u"mmSymbolMet"_s);
    mmSymbolMet->setReadOnly(true);
    mmSymbolMet->setMaximumHeight(48);
    ml->addWidget(mmSymbolMet);
    auto* mp = new QHBoxLayout;
    bDodajMet = przycisk(tsMetodyPomiaru, u"bDodajMet"_s, u"&Dodaj"_s, this, [this] { bDodajMetClick(); });
    bZmienMet = przycisk(tsMetodyPomiaru, u"bZmienMet"_s, u"&Zmień"_s, this, [this] { bZmienMetClick(); });
    bUsunMet = przycisk(tsMetodyPomiaru, u"bUsunMet"_s, u"&Usuń"_s, this, [this] { bUsunMetClick(); });
    for (auto* b : {bDodajMet, bZmienMet, bUsunMet})
        mp->addWidget(b);
    ml->addLayout(mp);
    pcDaneAdministr->addTab(tsMetodyPomiaru, u"Metody pomiaru"_s);
    l->addWidget(pcDaneAdministr, 1);

    // This result makes WykonajForm commit. Closing the dialog in another way, for example with
    // Esc, gives a different result and rolls all changes back.
    bZamknij = przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { done(core::mrOk); });
    bZamknij->setDefault(true);
    l->addWidget(bZamknij, 0, Qt::AlignRight);

    // The signals are connected after the widgets are filled, because adding the first combo entry
    // already changes the current index and would start the handlers before there is a
    // transaction.
    connect(cbGrupy, &QComboBox::currentIndexChanged, this, db::guard([this] { cbGrupyChange(); }, this));
    connect(lbNazwCzyn, &QListWidget::currentRowChanged, this,
            db::guard([this] { lbNazwCzynClick(); }, this));
    // A change of tab runs the factor handler again, since that handler fills only the page that
    // is visible.
    connect(pcDaneAdministr, &QTabWidget::currentChanged, this,
            db::guard([this] { lbNazwCzynClick(); }, this));
    connect(lbMetPom, &QListWidget::currentRowChanged, this, db::guard([this] { lbMetPomClick(); }, this));
    resize(600, 640);
    // This comes after resize, so that a remembered size replaces the default one.
    core::CzytajRozmiarFormy(this);
}

TfrmAdmCzynnikow::~TfrmAdmCzynnikow() {
    // The body of the destructor runs before QWidget deletes the children, so pCzynn can still be
    // found here.
    core::ZapiszRozmiarFormy(this, findChild<QWidget*>(u"pCzynn"_s));
}

// Runs one step in the showing's transaction. False means that no transaction is open or that a
// database error occurred, which has been shown already; the transaction stays open after such an
// error. Exceptions of other types pass through to the caller.
template <typename Fn> bool TfrmAdmCzynnikow::krok(Fn fn) {
    if (!m_tr) return false;
    try {
        fn(*m_tr);
        return true;
    } catch (const db::DbError& E) {
        db::showError(E);
        return false;
    }
}

void TfrmAdmCzynnikow::Przygotuj() {
    try {
        m_tr = std::make_unique<db::Transaction>(core::DajBazeDanych());
        m_czynniki = CzytajCzynnikiAdm(*m_tr);
    } catch (const db::DbError& E) {
        // Dropping the transaction is the sign of failure: WykonajForm sees the null m_tr and does
        // not open the dialog.
        m_tr.reset();
        db::showError(E);
        return;
    }
    const bool Pelne = core::PelnePrawo(core::Prawa().ACZYN);
    ustawPrawoEdycji(Pelne, {bUstawKod, bDodajMet, bUsunMet, bZmienMet}, {eKod, eMetPom, mmNazwaMetody});
    const bool Klient = core::Opcje().MetodyKlienta;
    for (QWidget* w :
         std::initializer_list<QWidget*>{lDravZasCzyn, cbDravZasCzyn, eDravZasCzyn, bbDravZasCzyn})
        w->setVisible(Klient);
    // A starting value: lbNazwCzynClick sets the button again for the chosen factor when the code
    // page is visible.
    bbDravZasCzyn->setEnabled(Pelne);
    // Index 0 may be current already, and then no signal would come. The signal is blocked and the
    // handler called directly, so it runs exactly once either way.
    const QSignalBlocker b(cbGrupy);
    cbGrupy->setCurrentIndex(0);
    cbGrupyChange();
}

void TfrmAdmCzynnikow::Zakoncz(bool Zatwierdz) {
    if (!m_tr) return;
    try {
        if (Zatwierdz)
            m_tr->commit();
        else
            m_tr->rollback();
    } catch (const db::DbError& E) {
        db::showError(E);
    }
    // The transaction object is dropped even when the commit or rollback failed, so the next
    // showing starts with a new one.
    m_tr.reset();
    m_metody.clear();
    lbMetPom->clear();
}

// Until exec returns, the edits exist only in the open transaction; the result of the dialog
// decides about all of them together.
void TfrmAdmCzynnikow::WykonajForm() {
    Przygotuj();
    if (!m_tr) return;
    Zakoncz(exec() == core::mrOk);
}

void TfrmAdmCzynnikow::cbGrupyChange() {
    const int g = cbGrupy->currentIndex();
    const QList<int> Grupy = g >= 0 ? grupyCzynnikow().at(g).Grupy : QList<int>();
    {
        // Filling the list and setting the row would each call lbNazwCzynClick, with queries on
        // the method page. The signals are blocked, and the handler runs once at the end, also for
        // an empty group so that the full name is cleared.
        const QSignalBlocker b(lbNazwCzyn);
        lbNazwCzyn->clear();
        for (const TAdministrCzyn& c : m_czynniki)
            if (Grupy.contains(c.IdGrupy)) {
                auto* it = new QListWidgetItem(c.Nazwa, lbNazwCzyn);
                // The ID is kept with the item because a row of the filtered list is not an index
                // into m_czynniki.
                it->setData(Qt::UserRole, c.ID);
            }
        if (lbNazwCzyn->count() > 0) lbNazwCzyn->setCurrentRow(0);
    }
    lbNazwCzynClick();
}

// Returns a pointer into m_czynniki itself, so a handler that writes through it updates the list.
// The pointer is valid until the list is loaded again.
TAdministrCzyn* TfrmAdmCzynnikow::wybrany() {
    const QListWidgetItem* it = lbNazwCzyn->currentItem();
    if (!it) return nullptr;
    const int Id = it->data(Qt::UserRole).toInt();
    for (TAdministrCzyn& c : m_czynniki)
        if (c.ID == Id) return &c;
    return nullptr;
}

const TAdmMetody* TfrmAdmCzynnikow::wybranaMetoda() const {
    const int r = lbMetPom->currentRow();
    // The row is used directly as an index, so pokazMetody has to run after each insertion,
    // removal or reordering in m_metody. The bounds check covers the state without a selection.
    return r >= 0 && r < m_metody.size() ? &m_metody.at(r) : nullptr;
}

void TfrmAdmCzynnikow::lbNazwCzynClick() {
    const TAdministrCzyn* c = wybrany();
    mmNazwCzyn->setPlainText(c ? c->Nazwa : QString());
    if (!c) return;
    if (pcDaneAdministr->currentWidget() == tsKody) {
        eKod->setText(c->Kod);
        if (core::Opcje().MetodyKlienta) {
            // A factor with Typ 2 shows the fixed text in place of the combo box and cannot be
            // changed: the button is disabled here, and bbDravZasCzynClick refuses it as well.
            const bool Badania = c->Typ == 2;
            eDravZasCzyn->setVisible(Badania);
            cbDravZasCzyn->setVisible(!Badania);
            if (!Badania) cbDravZasCzyn->setCurrentIndex(c->Typ == 1 ? 1 : 0);
            bbDravZasCzyn->setEnabled(!Badania && core::Prawa().ACZYN >= core::pdPelny);
        }
        return;
    }
    krok([&](db::Transaction& Tr) { m_metody = CzytajMetodyCzynnika(Tr, c->ID); });
    pokazMetody();
    eMetPom->clear();
    mmNazwaMetody->clear();
    mmSymbolMet->clear();
}

void TfrmAdmCzynnikow::pokazMetody() {
    // Signals are blocked while the list is rebuilt, so the input fields keep what the user typed.
    // The selection is lost; a caller that needs it has to set it again.
    const QSignalBlocker b(lbMetPom);
    lbMetPom->clear();
    for (const TAdmMetody& m : m_metody)
        lbMetPom->addItem(m.Symbol);
}

void TfrmAdmCzynnikow::lbMetPomClick() {
    // Without a selected row the fields keep their contents.
    if (const TAdmMetody* m = wybranaMetoda()) {
        eMetPom->setText(m->Symbol);
        mmSymbolMet->setPlainText(m->Symbol);
        mmNazwaMetody->setPlainText(m->Nazwa);
    }
}

// For a known symbol its stored name is filled in; for an unknown one the name field is emptied,
// ready for a new method. After a database error the field stays as it is.
void TfrmAdmCzynnikow::eMetPomExit() {
    QString Nazwa;
    if (!krok([&](db::Transaction& Tr) { Nazwa = NazwaMetodySymbolu(Tr, eMetPom->text()); })) return;
    mmNazwaMetody->setPlainText(Nazwa);
}

bool TfrmAdmCzynnikow::eventFilter(QObject* o, QEvent* e) {
    // The lookup is left out while the window is hidden and when the field is read-only for lack
    // of rights. The event is passed on in any case, so the normal focus handling still takes
    // place.
    if (o == eMetPom && isVisible() && !eMetPom->isReadOnly() && core::OpuszczaPole(e)) eMetPomExit();
    return QDialog::eventFilter(o, e);
}

bool TfrmAdmCzynnikow::zapiszCzynnik(int Id, const QString& Kolumna, const QVariant& Wartosc) {
    Q_ASSERT(Kolumna == u"Kod"_s || Kolumna == u"Typ"_s); // names from this file only
    if (!core::SprawdzPrawoZapisu(core::Prawa().ACZYN, this)) return false;
    return krok([&](db::Transaction& Tr) {
        // A column name cannot be a bound parameter, so it is joined into the statement, which is
        // why the names are limited above. The value and the ID are bound.
        db::Query q(Tr, u"UPDATE DCzynn SET "_s + Kolumna + u" = :Wartosc WHERE ID = :Id"_s);
        q.bind(u"Wartosc"_s, Wartosc).bind(u"Id"_s, Id).exec();
    });
}

void TfrmAdmCzynnikow::bUstawKodClick() {
    TAdministrCzyn* c = wybrany();
    if (!c || pcDaneAdministr->currentWidget() != tsKody) return;
    const QString Kod = eKod->text();
    // The copy in memory follows only a successful update, so choosing the factor again shows the
    // code that the transaction holds.
    if (zapiszCzynnik(c->ID, u"Kod"_s, Kod)) c->Kod = Kod;
}

void TfrmAdmCzynnikow::bbDravZasCzynClick() {
    TAdministrCzyn* c = wybrany();
    if (!c || c->Typ == 2 || pcDaneAdministr->currentWidget() != tsKody) return;
    const int Typ = cbDravZasCzyn->currentIndex() == 1 ? 1 : 0;
    if (zapiszCzynnik(c->ID, u"Typ"_s, Typ)) c->Typ = Typ;
}

void TfrmAdmCzynnikow::bDodajMetClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().ACZYN, this)) return;
    const TAdministrCzyn* c = wybrany();
    if (!c) return;
    if (eMetPom->text().isEmpty()) {
        ui::prompter().error(u"Uwaga!"_s, kBrakSymbolu, this);
        return;
    }
    TAdmMetody M;
    if (!krok([&](db::Transaction& Tr) {
            M = DodajMetodeCzynnika(Tr, c->ID, eMetPom->text(), mmNazwaMetody->toPlainText());
        }))
        return;
    // A method linked already keeps its one entry (its name may have changed).
    const auto it =
        std::find_if(m_metody.begin(), m_metody.end(), [&](const TAdmMetody& x) { return x.ID == M.ID; });
    if (it != m_metody.end())
        *it = M;
    else
        m_metody.append(M);
    // Puts a new entry in its place by symbol, as CzytajMetodyCzynnika returns them; entries with
    // equal symbols keep their order.
    std::stable_sort(m_metody.begin(), m_metody.end(),
                     [](const TAdmMetody& a, const TAdmMetody& b) { return a.Symbol < b.Symbol; });
    pokazMetody();
}

void TfrmAdmCzynnikow::bUsunMetClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().ACZYN, this)) return;
    const TAdministrCzyn* c = wybrany();
    const TAdmMetody* m = wybranaMetoda();
    if (!m) {
        ui::prompter().error(u"Uwaga!"_s, u" Wybierz najpierw metodę pomiaru/oceny z listy! "_s, this);
        return;
    }
    if (!c) return;
    const int IdMet = m->ID;
    if (!krok([&](db::Transaction& Tr) {
            // Only the link to this factor is deleted. The method stays in DMetPom, where other
            // factors may use it and where a later addition finds it by its symbol.
            db::Query q(Tr, u"DELETE FROM DMetCzyn WHERE IDCzyn = :C AND IdMet = :M"_s);
            q.bind(u"C"_s, c->ID).bind(u"M"_s, IdMet).exec();
        }))
        return;
    // The row must be read before pokazMetody rebuilds the list and drops the selection.
    m_metody.removeAt(lbMetPom->currentRow());
    pokazMetody();
    eMetPom->clear();
    mmNazwaMetody->clear();
    mmSymbolMet->clear();
}

void TfrmAdmCzynnikow::bZmienMetClick() {
    if (!core::SprawdzPrawoZapisu(core::Prawa().ACZYN, this)) return;
    const TAdmMetody* m = wybranaMetoda();
    if (!m) {
        ui::prompter().error(u"Uwaga!"_s, u" Wybierz najpierw metodę pomiaru/oceny z listy ! "_s, this);
        return;
    }
    if (eMetPom->text().isEmpty()) {
        ui::prompter().error(u"Uwaga!"_s, kBrakSymbolu, this);
        return;
    }
    // The row is remembered because the rebuilt list has no selection. The entry keeps its place
    // even if its new symbol would sort elsewhere; the order by symbol returns when the methods
    // are read again.
    const int Wiersz = lbMetPom->currentRow();
    TAdmMetody Nowa{m->ID, eMetPom->text(), mmNazwaMetody->toPlainText()};
    if (!krok([&](db::Transaction& Tr) {
            // The method is changed by its ID, unlike in DodajMetodeCzynnika, so the symbol can be
            // altered too. The change applies to every factor linked to this method.
            db::Query q(Tr, u"UPDATE DMetPom SET Symbol = :Symbol, Nazwa = :Nazwa WHERE ID = :Id"_s);
            q.bind(u"Symbol"_s, Nowa.Symbol).bind(u"Nazwa"_s, Nowa.Nazwa).bind(u"Id"_s, Nowa.ID).exec();
        }))
        return;
    m_metody[Wiersz] = Nowa;
    pokazMetody();
    // The fields already hold the new values, so the row is selected again without running
    // lbMetPomClick; only the full symbol has to be set by hand.
    const QSignalBlocker b(lbMetPom);
    lbMetPom->setCurrentRow(Wiersz);
    mmSymbolMet->setPlainText(Nowa.Symbol);
}

TfrmAdmCzynnikow* frmAdmCzynnikow() {
    return oknoNaZadanie<TfrmAdmCzynnikow>();
}

} // namespace kelm::registry
