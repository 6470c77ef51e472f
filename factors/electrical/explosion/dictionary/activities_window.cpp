/*
 * Implements the dialog that edits one explosion-hazard activity with its weighted criteria, the
 * entry points that lead to the list of activities, and the allocation of activity ids. The dialog
 * keeps the activity row and its criteria in two datasets: an edit goes from a widget into a
 * field, the calculation methods derive further fields or result boxes from it, and pokaz copies
 * the fields back to the widgets. WykonajForm opens both datasets and sets m_pelne, the rights
 * flag the writing methods depend on. Changes reach the database together in bOkClick, while
 * reject drops them.
 */
#include "factors/electrical/explosion/dictionary/activities_window.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/locks.h"
#include "core/main_data.h"
#include "core/number_format.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/electrical/common/criteria_picker.h"
#include "factors/electrical/common/picked_row.h"
#include "factors/electrical/explosion/dictionary/activity_printout.h"
#include "factors/electrical/explosion/kinds.h"
#include "factors/electrical/rules/explosion.h"
#include "framework/family_registry.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

const QString kFormaCzynnosci = u"TfrmCzynnosc"_s;
const QString kFormaListy = u"TfrmWybZwWyb"_s;
// The lock and the unlock in OtworzSlownikCzynnosci both pass this number; if they differed, the
// lock that was taken would stay held.
constexpr int kBitCzynnosci = 16;
// Selects the rows of KWWYBUCH whose descriptions WykonajForm loads, and is also handed to the
// criteria picker; the id the picker returns is then looked up among those descriptions.
constexpr int kIdWybuchu = 4000;

std::optional<double> liczba(const QLineEdit* e) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// A missing value becomes an empty string, so a result that could not be calculated blanks its box
// instead of showing 0.
QString wynik(const std::optional<double>& v) {
    return v ? core::FormatujLiczbe(*v) : QString();
}

} // namespace

// The forms are registered as factories under string keys. TfrmCzynnosc::Forma asks for
// kFormaCzynnosci, so this has to run before the dialog is first requested.
void registerActivities(framework::FamilyRegistry& R) {
    R.registerPanelForm(kFormaCzynnosci, [] { return std::make_unique<TfrmCzynnosc>(); });
    R.registerPanelForm(kFormaListy, [] { return std::make_unique<TfrmWybZwWyb>(); });
    R.registerWindowCommand(u"TfrmAdministracja.bWybuchy"_s,
                            [](QWidget*) { TfrmWybZwWyb::Forma().WykonajForm(); });
    registerPickWybuch(R);
}

// Returns false without opening anything when the user has no right to activities or when the
// function lock is refused. True means only that the list was shown, not that something was
// changed in it.
bool OtworzSlownikCzynnosci(QWidget* Rodzic) {
    if (core::Prawa().ACZYNNOSCI == 0) return false;
    if (core::ZablokujFunkcje(core::BlokadaFunkcji::RodzajProgramu, kBitCzynnosci, core::TestujIZablokuj))
        return false;
    // Releases the lock on every way out, including an exception from the list window. It is
    // declared only after the lock has been granted, so a refused call does not release a lock it
    // never took.
    struct Zwolnij {
        ~Zwolnij() {
            db::guarded([] { core::OdblokujFunkcje(core::BlokadaFunkcji::RodzajProgramu, kBitCzynnosci); });
        }
    } zwolnij;
    Q_UNUSED(Rodzic);
    TfrmWybZwWyb::Forma().WykonajForm();
    return true;
}

// Takes the next id from the one-row counter table NEXTORD. With NEWKEY at 7 the update leaves 8
// and returns 7; if an activity 7 exists already, the next round tries 8. The id is used up at
// once, so an activity that is cancelled later leaves a gap in the numbering.
int NowyIdCzynnosci(db::Database& Db) {
    // The key moves on in the same statement that reads it, so two programs never get one id; an
    // id some activity holds already (a counter behind the table) is passed over.
    for (;;) {
        // Each round has its own transaction, so a counter step that met an occupied id is kept
        // and the next round starts one further.
        db::Transaction Tr(Db);
        db::Query u(Tr, u"UPDATE NEXTORD SET NEWKEY = NEWKEY + 1 RETURNING OLD.NEWKEY"_s);
        u.exec();
        int Id = 0;
        if (u.next()) {
            Id = u.value(0).toInt();
        } else {
            // The counter table is still empty: start after the highest activity id. With 41 as
            // the highest, this call gets 42 and the counter is created at 43; with no activities
            // at all it gets 1 and the counter starts at 2.
            db::Query m(Tr, u"SELECT COALESCE(MAX(ID), 0) + 1 FROM PWybuchCzynnosc"_s);
            m.exec();
            Id = m.next() ? m.value(0).toInt() : 1;
            db::Query i(Tr, u"INSERT INTO NEXTORD (NEWKEY) VALUES (:K)"_s);
            i.bind(u"K"_s, Id + 1).exec();
        }
        db::Query z(Tr, u"SELECT 1 FROM PWybuchCzynnosc WHERE ID = :Id"_s);
        z.bind(u"Id"_s, Id).exec();
        const bool Zajety = z.next();
        // Committed before the result is tested, because the advanced counter has to stay even
        // when this id is occupied; rolled back, the loop would meet the same id again.
        Tr.commit();
        if (!Zajety) return Id;
    }
}

// ---- the activity ------------------------------------------------------------------------------------

TfrmCzynnosc& TfrmCzynnosc::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmCzynnosc>(kFormaCzynnosci);
}

// Creates an edit box in one of two roles. With a column it is entered in m_kolumny, which pokaz,
// zapiszPole and the rights handling in WykonajForm rely on, and finishing an edit stores the
// value. Without a column it is a read-only result box that the calculations fill. A format can
// only be given for a column already added to Czynnosc.
QLineEdit* TfrmCzynnosc::pole(const QString& Nazwa, const QString& Kolumna, const QString& Format) {
    // The dialog is only the first parent; adding the box to a page's layout moves it to that
    // page.
    auto* e = new QLineEdit(this);
    e->setObjectName(Nazwa);
    if (!Kolumna.isEmpty()) {
        m_kolumny.insert(e, Kolumna);
        if (!Format.isEmpty()) Czynnosc.fieldByName(Kolumna).setDisplayFormat(Format);
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { zapiszPole(e); }, this));
    } else {
        e->setReadOnly(true);
    }
    return e;
}

// Stores one edited box in its column, runs the calculations that depend on that column, then
// redraws the form. A value the field refuses is reported and nothing is recalculated.
void TfrmCzynnosc::zapiszPole(QLineEdit* e) {
    // editingFinished also comes when focus merely leaves a box, so an untouched box is skipped
    // here; otherwise tabbing through the form would put the row into edit and repeat the
    // calculations.
    if (m_pokazywanie || !e->isModified() || e->isReadOnly() || !Czynnosc.isOpen() || Czynnosc.isEmpty())
        return;
    // Cleared before the write for two reasons: a message box that takes the focus cannot start a
    // second store of the same text, and pokaz, which spares a focused box with unsaved typing,
    // may redraw this one.
    e->setModified(false);
    const QString k = m_kolumny.value(e);
    try {
        Czynnosc.edit();
        Czynnosc.fieldByName(k).setText(e->text().trimmed());
    } catch (const db::DatasetError& E) {
        ui::prompter().message(E.message(), this);
        e->setFocus();
        // Replaces the refused text with the value the dataset holds, although the box has the
        // focus again, because its modified flag is already off.
        pokaz();
        return;
    }
    // The times do not enter the sums over the criteria, so only the probability is worked out
    // again, from the N already stored.
    if (k == u"CZASPRACY"_s || k == u"CZASEKSPOZYCJI"_s) ObliczPrawdStrefy();
    if (k == u"D"_s || k == u"F"_s || k == u"PR"_s) {
        if (const auto D = liczba(eD)) Czynnosc.fieldByName(u"F"_s).setAsFloat(PowierzchniaOtworu(*D));
        ObliczStrefyOtwarte();
    }
    if (k == u"PR2"_s) eR->setText(liczba(ePR2) ? wynik(PromienPolaczen(*liczba(ePR2))) : QString());
    if (k == u"ILSC"_s) ilScZmiana();
    if (k == u"PRMAX"_s) prMaxZmiana();
    // The opening area is needed for the room calculation unless mechanical ventilation is on.
    // Emptying it without such ventilation therefore brings the warning about missing data instead
    // of a calculation.
    if (k == u"FWENT"_s) {
        if (Czynnosc.fieldByName(u"WENTMECH"_s).asInteger() == 1 || liczba(eFWent))
            ObliczStrefyZamkniete();
        else
            ui::prompter().warning(u"Uwaga !"_s, TekstZaMaloDanych(), this);
    }
    // Emptying a value that the current choice requires only warns; the empty value stays stored.
    // The roof ventilator height matters with exactly one inlet wall, the fan capacity with
    // mechanical ventilation on.
    if ((k == u"HW"_s && Czynnosc.fieldByName(u"ILSC"_s).asInteger() == 1 && !liczba(eHW)) ||
        (k == u"QWENT"_s && Czynnosc.fieldByName(u"WENTMECH"_s).asInteger() == 1 && !liczba(eQWent)))
        ui::prompter().warning(u"Uwaga !"_s, TekstZaMaloDanych(), this);
    pokaz();
}

// Defines the fields of both datasets before any widget is built, because pole sets display
// formats on fields it finds by name and the grid models refer to columns of Kryteria.
TfrmCzynnosc::TfrmCzynnosc(QWidget* parent) : QDialog(parent) {
    using db::FieldType;
    setObjectName(u"frmCzynnosc"_s);
    setWindowTitle(u"Zagrożenie wybuchem i pożarem"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);

    Czynnosc.setTableName(u"PWYBUCHCZYNNOSC"_s);
    Czynnosc.addField(u"ID"_s, FieldType::Integer);
    Czynnosc.addField(u"NAZWACZYNNOSCI"_s, FieldType::String, 100);
    for (const char16_t* k : {u"PRAWDNAST", u"PRZEDZ1PRAWD", u"PRZEDZ2PRAWD", u"Z", u"N", u"D", u"F", u"PR",
                              u"PR2", u"SZER", u"DLUG", u"WYS", u"PRMAX", u"HW", u"FWENT", u"QWENT"})
        Czynnosc.addField(QString::fromUtf16(k), FieldType::Float);
    for (const char16_t* k :
         {u"W", u"CZASPRACY", u"CZASEKSPOZYCJI", u"STREFA", u"PRZESTRZEN", u"ILSC", u"POLROZL", u"WENTMECH"})
        Czynnosc.addField(QString::fromUtf16(k), FieldType::SmallInt);
    Czynnosc.fieldByName(u"PRAWDNAST"_s).setDisplayFormat(u"0.000"_s);
    Czynnosc.fieldByName(u"Z"_s).setDisplayFormat(u"0.00"_s);
    Czynnosc.fieldByName(u"N"_s).setDisplayFormat(u"0.000"_s);

    // In this table ID holds the id of the activity and CZYNNOSCID the running number of the
    // criterion within it, as onNewRecord fills them; only the two together identify a row.
    Kryteria.setTableName(u"PWYBUCHKWCZYNNOSC"_s);
    Kryteria.addField(u"ID"_s, FieldType::Integer);
    Kryteria.addField(u"CZYNNOSCID"_s, FieldType::Integer).setRequired(true);
    Kryteria.addField(u"IDKRYTERIUM"_s, FieldType::Integer);
    Kryteria.addField(u"KRYTERIUM"_s, FieldType::String, 100);
    // A criterion whose weight is changed counts as the user's own, no longer as one from the
    // list. Code that sets both fields must therefore set TYPKRYTERIUM after WAGA, as onNewRecord
    // and WybierzKryterium do.
    Kryteria.addField(u"WAGA"_s, FieldType::SmallInt).onChange = [this](db::Field&) {
        Kryteria.fieldByName(u"TYPKRYTERIUM"_s).setAsString(kKryteriumWlasne());
    };
    // An empty message from the rule means the value is accepted; any other text refuses it and
    // becomes the text of the error.
    Kryteria.addField(u"A"_s, FieldType::SmallInt).onValidate = [](db::Field& f) {
        if (const QString m = SprawdzWartoscKryterium(f.asInteger()); !m.isEmpty()) throw db::DatasetError(m);
    };
    Kryteria.addField(u"TYPKRYTERIUM"_s, FieldType::String, 7);
    Kryteria.addCalculatedField(u"K"_s, FieldType::Float).setDisplayFormat(u"0.000"_s);
    Kryteria.addCalculatedField(u"Z"_s, FieldType::Float).setDisplayFormat(u"0.000"_s);
    // K and Z are not stored with the criterion but derived from WAGA and A of the row, so they
    // cannot drift away from the two values the user enters.
    Kryteria.onCalcFields = [](db::Dataset& K) {
        const int a = K.fieldByName(u"A"_s).asInteger();
        K.fieldByName(u"K"_s).setAsFloat(WzglednaWartosc(a));
        K.fieldByName(u"Z"_s).setAsFloat(ZwazonaWartosc(K.fieldByName(u"WAGA"_s).asInteger(), a, false));
    };
    Kryteria.setKeyFields(u"ID;CZYNNOSCID"_s);
    Kryteria.setOrderBy(u"ID, CZYNNOSCID"_s);
    // Numbers a new criterion one above the highest number in use. After deletions have left 1, 2
    // and 4 it gets 5, whereas counting the rows would give 4 and repeat a key. The first
    // criterion gets 1.
    Kryteria.onNewRecord = [this](db::Dataset& K) {
        int Nr = 0;
        const int c = K.fieldByName(u"CZYNNOSCID"_s).index();
        for (int r = 0; r < K.recordCount(); ++r)
            Nr = std::max(Nr, K.valueAt(r, c).toInt());
        K.fieldByName(u"ID"_s).setAsInteger(Czynnosc.fieldByName(u"ID"_s).asInteger());
        K.fieldByName(u"CZYNNOSCID"_s).setAsInteger(Nr + 1);
        K.fieldByName(u"A"_s).setAsInteger(0);
        K.fieldByName(u"WAGA"_s).setAsInteger(1);
        K.fieldByName(u"TYPKRYTERIUM"_s).setAsString(kKryteriumWlasne());
        K.fieldByName(u"IDKRYTERIUM"_s).setAsInteger(0);
    };
    // Posting or deleting a criterion changes the sums, so the activity is recalculated after
    // both. These handlers put Czynnosc into edit, which bOkClick has to allow for in its order of
    // steps.
    Kryteria.afterPost = [this](db::Dataset&) { ObliczCzynnosc(); };
    Kryteria.afterDelete = [this](db::Dataset&) { ObliczCzynnosc(); };
    // Shows the description belonging to the current row. The handler is attached before mOpis is
    // created, hence the test. A criterion of the user's own has IDKRYTERIUM 0, and an id without
    // a description gives an empty text.
    Kryteria.afterScroll = [this](db::Dataset& K) {
        if (mOpis)
            mOpis->setPlainText(K.isEmpty() ? QString()
                                            : m_opisy.value(K.fieldByName(u"IDKRYTERIUM"_s).asInteger()));
    };

    auto* l = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    l->addWidget(PageControl1, 1);

    // ---- "Czynność"
    auto* s1 = new QWidget;
    s1->setObjectName(u"tsCzynnosc"_s);
    auto* g1 = new QGridLayout(s1);
    g1->addWidget(new QLabel(u"Nazwa czynności :"_s, s1), 0, 0);
    eNazwa = pole(u"eNazwa"_s, u"NAZWACZYNNOSCI"_s);
    // The same limit as the width of NAZWACZYNNOSCI in the dataset.
    eNazwa->setMaxLength(100);
    g1->addWidget(eNazwa, 0, 1, 1, 3);
    g1->addWidget(new QLabel(u"Czas ekspozycji :"_s, s1), 1, 0);
    g1->addWidget(eCzasEksp = pole(u"eCzasEksp"_s, u"CZASEKSPOZYCJI"_s), 1, 1);
    g1->addWidget(new QLabel(u"[min]"_s, s1), 1, 2);
    g1->addWidget(new QLabel(u"Czas pracy :"_s, s1), 2, 0);
    g1->addWidget(eCzasPracy = pole(u"eCzasPracy"_s, u"CZASPRACY"_s), 2, 1);
    g1->addWidget(new QLabel(u"[min]"_s, s1), 2, 2);
    DBGridKryt = new QTableView(s1);
    DBGridKryt->setObjectName(u"DBGridKryt"_s);
    m_modelKryt = std::make_unique<db::DatasetModel>(&Kryteria);
    m_modelKryt->setColumns({db::gridColumn(u"CZYNNOSCID"_s, u"Lp."_s, 4, true),
                             db::gridColumn(u"KRYTERIUM"_s, u"Nazwa kryterium"_s, 50),
                             db::gridColumn(u"WAGA"_s, u"Waga"_s, 5, false, {u"1"_s, u"2"_s, u"3"_s}),
                             db::gridColumn(u"TYPKRYTERIUM"_s, u"Typ"_s, 8, true)});
    db::attachDatasetView(DBGridKryt, m_modelKryt.get());
    // Double-click is left out of the edit triggers because it belongs to eventFilter, which opens
    // the criteria picker with it.
    DBGridKryt->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    // Mouse events of an item view arrive at its viewport, so a filter on the table itself would
    // miss the double-click.
    DBGridKryt->viewport()->installEventFilter(this);
    g1->addWidget(DBGridKryt, 3, 0, 1, 4);
    auto* gbDane = new QGroupBox(u"Tabela danych szczegółowych dla  określonych kryteriów"_s, s1);
    auto* dl = new QVBoxLayout(gbDane);
    DBGridDane = new QTableView(gbDane);
    DBGridDane->setObjectName(u"DBGridDane"_s);
    // A second model over the same Kryteria dataset: the first grid offers the weight from 1 to 3,
    // this one the value from 0 to 2 beside the calculated columns, and both show the same rows.
    m_modelDane = std::make_unique<db::DatasetModel>(&Kryteria);
    m_modelDane->setColumns(
        {db::gridColumn(u"CZYNNOSCID"_s, u"L.p.\n\n\n1"_s, 4, true),
         db::gridColumn(u"WAGA"_s, u"Waga\nkryterium\nw (1,2,3)\n2"_s, 10, true),
         db::gridColumn(u"A"_s, u"Wartość\nkryterium\na (0,1,2)\n3"_s, 10, false, {u"0"_s, u"1"_s, u"2"_s}),
         db::gridColumn(u"K"_s, u"Względna\nwartość\nkryterium\n4"_s, 10, true),
         db::gridColumn(u"Z"_s, u"Zważona\nwzgl. wart.\nkryterium\n5"_s, 10, true)});
    db::attachDatasetView(DBGridDane, m_modelDane.get());
    dl->addWidget(DBGridDane);
    g1->addWidget(gbDane, 4, 0, 1, 2);
    auto* gbStrefa = new QGroupBox(u"Strefy zagrożenia wybuchem : "_s, s1);
    auto* sl = new QHBoxLayout(gbStrefa);
    rgStrefa = new QButtonGroup(this);
    rgStrefa->setObjectName(u"rgStrefa"_s);
    // The position in this list is the button id and also the value stored in STREFA, so "Brak" is
    // 3. Reordering the list would change the meaning of stored activities.
    const QStringList strefy{u"0"_s, u"1"_s, u"2"_s, u"Brak"_s};
    for (int i = 0; i < strefy.size(); ++i) {
        auto* r = new QRadioButton(strefy[i], gbStrefa);
        r->setObjectName(u"rbStrefa"_s + QString::number(i));
        rgStrefa->addButton(r, i);
        sl->addWidget(r);
    }
    connect(rgStrefa, &QButtonGroup::idClicked, this,
            db::guard(
                [this](int Id) {
                    if (m_pokazywanie || !m_pelne) return;
                    Czynnosc.edit();
                    Czynnosc.fieldByName(u"STREFA"_s).setAsInteger(Id);
                    ObliczPrawdStrefy();
                },
                this));
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(gbStrefa);
    auto* gbInfo = new QGroupBox(u"Informacja zbiorcza"_s, s1);
    auto* il = new QGridLayout(gbInfo);
    il->addWidget(new QLabel(u"Poziom oceny czynnika n :"_s), 0, 0);
    il->addWidget(eN = pole(u"eN"_s, {}), 0, 1);
    il->addWidget(new QLabel(u"Sumaryczna waga kryteriów :"_s), 1, 0);
    il->addWidget(eW = pole(u"eW"_s, {}), 1, 1);
    il->addWidget(new QLabel(u"Sumaryczna zważ. wzgl. waga kryteriów :"_s), 2, 0);
    il->addWidget(eZ = pole(u"eZ"_s, {}), 2, 1);
    il->addWidget(new QLabel(u"Wynik oceny p :"_s), 3, 0);
    il->addWidget(eP = pole(u"eP"_s, {}), 3, 1);
    prawa->addWidget(gbInfo);
    g1->addLayout(prawa, 4, 2, 1, 2);
    auto* gbOpis = new QGroupBox(u"Opis wartości kryteriów"_s, s1);
    auto* ol = new QVBoxLayout(gbOpis);
    mOpis = new QPlainTextEdit(gbOpis);
    mOpis->setObjectName(u"mOpis"_s);
    mOpis->setReadOnly(true);
    mOpis->setMaximumHeight(70);
    ol->addWidget(mOpis);
    g1->addWidget(gbOpis, 5, 0, 1, 4);
    PageControl1->addTab(s1, u"Czynność"_s);

    // ---- "Strefy zagrożenia"
    auto* s2 = new QWidget;
    s2->setObjectName(u"tsStrefy"_s);
    auto* l2 = new QVBoxLayout(s2);
    l2->addWidget(new QLabel(u"Klasyfikacja i obliczanie zasięgów stref zagrożenia wybuchem"_s, s2));
    auto* rp = new QHBoxLayout;
    rgPrzestrzen = new QButtonGroup(this);
    rgPrzestrzen->setObjectName(u"rgPrzestrzen"_s);
    // The button id is both the value stored in PRZESTRZEN and the index of the page in pcStrefy,
    // so this order and the order of the addTab calls must agree.
    const QStringList przestrzenie{u"przestrzenie otwarte"_s, u"przestrzenie zamknięte"_s};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(przestrzenie[i], s2);
        r->setObjectName(u"rbPrzestrzen"_s + QString::number(i));
        rgPrzestrzen->addButton(r, i);
        rp->addWidget(r);
    }
    l2->addLayout(rp);
    pcStrefy = new QTabWidget(s2);
    pcStrefy->setObjectName(u"pcStrefy"_s);
    l2->addWidget(pcStrefy, 1);
    auto* otw = new QWidget;
    auto* go = new QGridLayout(otw);
    int r = 0;
    // Adds a label and its widget as one grid row and moves the caller's row counter on. Only a
    // label with a sup tag is treated as rich text; the others are shown literally.
    const auto wiersz = [](QGridLayout* g, int& w, QWidget* rodzic, const QString& opis, QWidget* e) {
        auto* l = new QLabel(opis, rodzic);
        l->setTextFormat(opis.contains(u"<sup>"_s) ? Qt::RichText : Qt::PlainText);
        g->addWidget(l, w, 0);
        g->addWidget(e, w++, 1);
    };
    go->addWidget(
        new QLabel(u"Dla wylotów rur wydmuchowych z zaworów odpowietrzających i upustowych - strefa 2 :"_s),
        r++, 0, 1, 2);
    wiersz(go, r, otw, u"średnica wewnętrzna wylotu rury wydmuchowej w [mm]"_s,
           eD = pole(u"eD"_s, u"D"_s, u"0.00"_s));
    // The unit's exponent as the small label above it.
    wiersz(go, r, otw, u"powierzchnia otworu stanowiącego źródło emisji w [mm<sup>2</sup>]"_s,
           eF = pole(u"eF"_s, u"F"_s, u"0.00"_s));
    wiersz(go, r, otw, u"nadciśnienie w miejscu źródła emisji w [MPa]"_s,
           ePR = pole(u"ePR"_s, u"PR"_s, u"0.0000"_s));
    wiersz(go, r, otw, u"promień kulistej strefy w [m]"_s, eRk = pole(u"eRk"_s, {}));
    wiersz(go, r, otw,
           u"promień podstawy stożka ograniczającego dolną część strefy zagrożenia  wybuchem w [mm]"_s,
           eRp = pole(u"eRp"_s, {}));
    go->addWidget(new QLabel(u"Zaleca się wyznaczenie dodatkowej kulistej strefy 1 zagrożenia o promieniu "
                             u"nie większym niż 1 [m], "
                             u"uwzględniającą ewentualne nieszczelności armatury zaporowej"_s),
                  r++, 0, 1, 2);
    go->addWidget(
        new QLabel(
            u"Dla połączeń rozłącznych ( np.: kołnierzowych, gwintowych, dławików zaworów) - strefa 2 :"_s),
        r++, 0, 1, 2);
    wiersz(go, r, otw, u"nadciśnienie w miejscu źródła emisji w [MPa]"_s,
           ePR2 = pole(u"ePR2"_s, u"PR2"_s, u"0.0000"_s));
    wiersz(go, r, otw, u"promień strefy zagrożenia wybuchem w [m]"_s, eR = pole(u"eR"_s, {}));
    go->setRowStretch(r, 1);
    pcStrefy->addTab(otw, u"Przestrzenie otwarte"_s);
    auto* zam = new QWidget;
    auto* gz = new QGridLayout(zam);
    r = 0;
    cbPolRozl = new QComboBox(zam);
    cbPolRozl->setObjectName(u"cbPolRozl"_s);
    // Position 0 is "Tak" and 1 is "Nie", the reverse of the stored values, where 0 means no.
    // pokaz and the change handlers translate between the two; the ventilation list below uses the
    // same order.
    cbPolRozl->addItems({u"Tak"_s, u"Nie"_s});
    wiersz(gz, r, zam, u"urządzenia gazowe posiadające połączenia rozłączne"_s, cbPolRozl);
    wiersz(gz, r, zam, u"najwyższe nadciśnienie gazu w urządzeniach gazowych [MPa]"_s,
           ePRMAX = pole(u"ePRMAX"_s, u"PRMAX"_s, u"0.0000"_s));
    auto* wymiary = new QHBoxLayout;
    wymiary->addWidget(new QLabel(u"szer. "_s));
    wymiary->addWidget(eSzer = pole(u"eSzer"_s, u"SZER"_s, u"0.00"_s));
    wymiary->addWidget(new QLabel(u"dł."_s));
    wymiary->addWidget(eDlug = pole(u"eDlug"_s, u"DLUG"_s, u"0.00"_s));
    wymiary->addWidget(new QLabel(u"wys."_s));
    wymiary->addWidget(eWys = pole(u"eWys"_s, u"WYS"_s, u"0.00"_s));
    gz->addWidget(new QLabel(u"wymiary pomieszczenia  [m]"_s, zam), r, 0);
    gz->addLayout(wymiary, r++, 1);
    cbWentMech = new QComboBox(zam);
    cbWentMech->setObjectName(u"cbWentMech"_s);
    cbWentMech->addItems({u"Tak"_s, u"Nie"_s});
    wiersz(gz, r, zam, u"wentylacja mechaniczna"_s, cbWentMech);
    wiersz(gz, r, zam, u"wydajność łączna wentylatorów wentylacji mechanicznej [m  /h]"_s,
           eQWent = pole(u"eQWent"_s, u"QWENT"_s, u"0.00"_s));
    wiersz(gz, r, zam, u"ilość ścian wyposażonych we wloty wentylacji naturalnej"_s,
           eIlSc = pole(u"eIlSc"_s, u"ILSC"_s));
    wiersz(gz, r, zam, u"wysokość wywietrzaków dachowych [m]"_s, eHW = pole(u"eHW"_s, u"HW"_s, u"0.00"_s));
    wiersz(gz, r, zam, u"łączna powierzchnia otworów wentylacji naturalnej (wlotowych i wylotowych [m  ] )"_s,
           eFWent = pole(u"eFWent"_s, u"FWENT"_s, u"0.000"_s));
    wiersz(gz, r, zam, u"promień strefy 2 zagrożenia wybuchem [m]"_s, eRl = pole(u"eRl"_s, {}));
    wiersz(
        gz, r, zam,
        u"zasięg zagrożenia wybuchem strefy 2 wokół otworów, na zewnątrz pomieszczenia zagrożonego wybuchem, z wentylacją kategorii B    [m]"_s,
        eRz = pole(u"eRz"_s, {}));
    // A refused value is told with its field named as this window names it.
    for (const auto& [Kolumna, Etykieta] : std::initializer_list<std::pair<const char16_t*, const char16_t*>>{
             {u"NAZWACZYNNOSCI", u"Nazwa czynności"},
             {u"CZASEKSPOZYCJI", u"Czas ekspozycji"},
             {u"CZASPRACY", u"Czas pracy"},
             {u"D", u"średnica wewnętrzna wylotu rury wydmuchowej"},
             {u"F", u"powierzchnia otworu stanowiącego źródło emisji"},
             {u"PR", u"nadciśnienie w miejscu źródła emisji"},
             {u"PR2", u"nadciśnienie w miejscu źródła emisji (połączenia rozłączne)"},
             {u"PRMAX", u"najwyższe nadciśnienie gazu w urządzeniach gazowych"},
             {u"SZER", u"szerokość pomieszczenia"},
             {u"DLUG", u"długość pomieszczenia"},
             {u"WYS", u"wysokość pomieszczenia"},
             {u"QWENT", u"wydajność łączna wentylatorów wentylacji mechanicznej"},
             {u"ILSC", u"ilość ścian wyposażonych we wloty wentylacji naturalnej"},
             {u"HW", u"wysokość wywietrzaków dachowych"},
             {u"FWENT", u"łączna powierzchnia otworów wentylacji naturalnej"}})
        Czynnosc.fieldByName(QString::fromUtf16(Kolumna)).setDisplayLabel(QString::fromUtf16(Etykieta));
    lWynik = new QLabel(zam);
    lWynik->setObjectName(u"lWynik"_s);
    lWynik->setWordWrap(true);
    gz->addWidget(lWynik, r++, 0, 1, 2);
    bPrzelicz =
        core::przycisk(zam, u"bPrzelicz"_s, u"Pr&zelicz"_s, this, [this] { ObliczStrefyZamkniete(); });
    bPrzelicz->setToolTip(u"Obliczenie stref zagrożeń wybuchem"_s);
    gz->addWidget(bPrzelicz, r++, 1, Qt::AlignRight);
    gz->setRowStretch(r, 1);
    pcStrefy->addTab(zam, u"Przestrzenie zamknięte"_s);
    PageControl1->addTab(s2, u"Strefy zagrożenia"_s);
    // Without full rights the user can still switch between the two pages to read them; only the
    // write to PRZESTRZEN is skipped.
    connect(rgPrzestrzen, &QButtonGroup::idClicked, this,
            db::guard(
                [this](int Id) {
                    if (m_pokazywanie) return;
                    if (m_pelne) {
                        Czynnosc.edit();
                        Czynnosc.fieldByName(u"PRZESTRZEN"_s).setAsInteger(Id);
                    }
                    pcStrefy->setTabVisible(0, Id == 0);
                    pcStrefy->setTabVisible(1, Id == 1);
                },
                this));
    // The activated signal comes only from a choice by the user, so the setCurrentIndex calls in
    // pokaz do not run these handlers.
    connect(cbPolRozl, &QComboBox::activated, this, db::guard([this] { polRozlZmiana(); }, this));
    connect(cbWentMech, &QComboBox::activated, this, db::guard([this] { wentMechZmiana(); }, this));

    auto* p = new QHBoxLayout;
    p->addStretch(1);
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s, this, [this] { bOkClick(); });
    bOk->setToolTip(u"Zapamiętanie danych i zamknięcie formularza"_s);
    bRezygnuj = core::przycisk(this, u"bRezygnuj"_s, u"Rezygnuj"_s, this, [this] { reject(); });
    bRezygnuj->setToolTip(u"Zamknięcie formularza bez zapamiętywania danych"_s);
    p->addWidget(bOk);
    p->addWidget(bRezygnuj);
    l->addLayout(p);
    resize(820, 640);
    // Comes after resize, since the default size would otherwise override the one read here. The
    // destructor writes the size back.
    core::CzytajRozmiarFormy(this);
}

TfrmCzynnosc::~TfrmCzynnosc() {
    core::ZapiszRozmiarFormy(this);
}

// Shows the dialog for one activity and returns true only if bOkClick wrote it to the database. An
// id that matches no row starts a new activity, or returns false without showing anything when the
// user lacks full rights. The same form can be run repeatedly, so the flags, conditions and
// descriptions are set afresh here.
bool TfrmCzynnosc::WykonajForm(int IdCzynnosci) {
    db::Database& Db = core::MainData().Karty();
    m_pelne = core::PelnePrawo(core::Prawa().ACZYNNOSCI);
    m_zapisana = false;
    Kryteria.close();
    Czynnosc.close();
    Czynnosc.setCondition(u"ID = :Id"_s, {{u"Id"_s, IdCzynnosci}});
    Czynnosc.open(Db);
    if (Czynnosc.isEmpty()) {
        if (!m_pelne) return false;
        Czynnosc.append();
        // The id is fetched before anything is saved because the criteria entered in the dialog
        // carry it in their own ID column.
        Czynnosc.fieldByName(u"ID"_s).setAsInteger(NowyIdCzynnosci(Db));
        // Starting values of a new activity. Both times are in minutes, 480 being eight hours, and
        // POLROZL starts at -1, which is distinct from the 0 and 1 that polRozlZmiana stores.
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char16_t*, int>>{{u"POLROZL", -1},
                                                                    {u"CZASEKSPOZYCJI", 480},
                                                                    {u"CZASPRACY", 480},
                                                                    {u"STREFA", kStrefaBrak},
                                                                    {u"W", 0},
                                                                    {u"Z", 0},
                                                                    {u"N", 0},
                                                                    {u"PRAWDNAST", 0},
                                                                    {u"PRZESTRZEN", 0}})
            Czynnosc.fieldByName(QString::fromUtf16(k)).setAsInteger(v);
    } else if (m_pelne) {
        Czynnosc.edit();
    }
    // Reads the id from the row rather than from the argument: for a new activity the argument
    // matched nothing and the row has just been given another id.
    Kryteria.setCondition(u"ID = :Id"_s, {{u"Id"_s, Czynnosc.fieldByName(u"ID"_s).asInteger()}});
    Kryteria.open(Db);
    m_opisy.clear();
    {
        // The block ends this transaction before exec, so it is not kept open for as long as the
        // user has the dialog on screen.
        db::Transaction Tr(Db);
        db::Query q(Tr, u"SELECT IDKRYTERIUM, OPIS FROM KWWYBUCH WHERE IDCZYNN = :C"_s);
        q.bind(u"C"_s, kIdWybuchu).exec();
        while (q.next())
            m_opisy.insert(q.value(0).toInt(), q.value(1).toString());
        Tr.commit();
    }
    m_modelKryt->setReadOnly(!m_pelne);
    m_modelDane->setReadOnly(!m_pelne);
    // Covers only the boxes bound to a column; result boxes stay read-only. This has to come
    // before ustawPomieszczenie, which locks some of these boxes again.
    for (QLineEdit* e : m_kolumny.keys())
        e->setReadOnly(!m_pelne);
    for (QAbstractButton* b : rgStrefa->buttons())
        b->setEnabled(m_pelne);
    cbPolRozl->setEnabled(m_pelne);
    cbWentMech->setEnabled(m_pelne);
    bOk->setEnabled(m_pelne);
    // The zone calculations below take their numbers from the texts of the boxes, so the boxes
    // must be filled from the row first.
    pokaz();
    const int Przestrzen = Czynnosc.fieldByName(u"PRZESTRZEN"_s).asInteger() == 1 ? 1 : 0;
    pcStrefy->setTabVisible(0, Przestrzen == 0);
    pcStrefy->setTabVisible(1, Przestrzen == 1);
    // The room data are locked when there are no detachable joints or the pressure does not exceed
    // the limit. Both sides are reduced to float, so a difference beyond single precision does not
    // decide the case.
    ustawPomieszczenie(Czynnosc.fieldByName(u"POLROZL"_s).asInteger() == 0 ||
                       float(Czynnosc.fieldByName(u"PRMAX"_s).asFloat()) <= float(kBrakZagrozeniaMPa));
    // Passing false keeps an activity with incomplete data from greeting the user with the warning
    // as it opens.
    ObliczStrefyZamkniete(false);
    ObliczStrefyOtwarte();
    PageControl1->setCurrentIndex(0);
    eNazwa->setFocus();
    exec();
    Kryteria.close();
    Czynnosc.close();
    return m_zapisana;
}

// Copies the activity row into the widgets. While it runs, m_pokazywanie makes zapiszPole and the
// radio button handlers return at once, so drawing a value is not mistaken for entering it.
void TfrmCzynnosc::pokaz() {
    m_pokazywanie = true;
    for (auto it = m_kolumny.cbegin(); it != m_kolumny.cend(); ++it) {
        // Spares the box the user is typing in, so that a recalculation started elsewhere does not
        // wipe out unfinished text.
        if (it.key()->hasFocus() && it.key()->isModified()) continue;
        it.key()->setText(Czynnosc.isEmpty() ? QString() : Czynnosc.fieldByName(it.value()).displayText());
        it.key()->setModified(false);
    }
    if (!Czynnosc.isEmpty()) {
        // Brings an out-of-range zone to the nearest button, for example 7 to 3 and -1 to 0. Only
        // the display is affected; the stored value stays as it is.
        const int Strefa = std::clamp(Czynnosc.fieldByName(u"STREFA"_s).asInteger(), 0, 3);
        if (QAbstractButton* b = rgStrefa->button(Strefa)) b->setChecked(true);
        rgPrzestrzen->button(Czynnosc.fieldByName(u"PRZESTRZEN"_s).asInteger() == 1 ? 1 : 0)
            ->setChecked(true);
        cbPolRozl->setCurrentIndex(Czynnosc.fieldByName(u"POLROZL"_s).asInteger() == 0 ? 1 : 0);
        cbWentMech->setCurrentIndex(Czynnosc.fieldByName(u"WENTMECH"_s).asInteger() == 1 ? 0 : 1);
        eN->setText(Czynnosc.fieldByName(u"N"_s).displayText());
        eW->setText(Czynnosc.fieldByName(u"W"_s).displayText());
        eZ->setText(Czynnosc.fieldByName(u"Z"_s).displayText());
        eP->setText(Czynnosc.fieldByName(u"PRAWDNAST"_s).displayText());
    }
    m_pokazywanie = false;
}

// Recalculates the whole activity from its criteria and stores the sums and the probability. It
// reads the rows with valueAt and leaves the current row of Kryteria alone, so it can run from
// that dataset's own post and delete handlers.
void TfrmCzynnosc::ObliczCzynnosc() {
    if (!Czynnosc.isOpen() || Czynnosc.isEmpty() || !m_pelne) return;
    QList<Kryterium> k;
    const int w = Kryteria.fieldByName(u"WAGA"_s).index(), a = Kryteria.fieldByName(u"A"_s).index();
    for (int r = 0; r < Kryteria.recordCount(); ++r)
        k << Kryterium{Kryteria.valueAt(r, w).toInt(), Kryteria.valueAt(r, a).toInt()};
    Czynnosc.edit();
    // The namespace is needed because this method has the same name as the free function and would
    // hide it.
    const WynikCzynnosci c = electrical::ObliczCzynnosc(k, Czynnosc.fieldByName(u"CZASPRACY"_s).asInteger(),
                                                        Czynnosc.fieldByName(u"CZASEKSPOZYCJI"_s).asInteger(),
                                                        Czynnosc.fieldByName(u"STREFA"_s).asInteger());
    // The rule returns a working time along with the sums, and the stored one is replaced by it,
    // so the time and the probability belong together.
    Czynnosc.fieldByName(u"CZASPRACY"_s).setAsInteger(c.CzasPracy);
    Czynnosc.fieldByName(u"W"_s).setAsInteger(c.Sumy.W);
    Czynnosc.fieldByName(u"Z"_s).setAsFloat(c.Sumy.Z);
    Czynnosc.fieldByName(u"N"_s).setAsFloat(c.Sumy.N);
    Czynnosc.fieldByName(u"PRAWDNAST"_s).setAsFloat(c.p);
    pokaz();
}

// The short form of ObliczCzynnosc for a change of zone or time: it keeps the stored N and renews
// only PRAWDNAST, without reading the criteria.
void TfrmCzynnosc::ObliczPrawdStrefy() {
    if (!Czynnosc.isOpen() || Czynnosc.isEmpty() || !m_pelne) return;
    Czynnosc.edit();
    const double t = CzasWzgledny(Czynnosc.fieldByName(u"CZASEKSPOZYCJI"_s).asInteger(),
                                  Czynnosc.fieldByName(u"CZASPRACY"_s).asInteger());
    Czynnosc.fieldByName(u"PRAWDNAST"_s)
        .setAsFloat(PrawdStrefy(Czynnosc.fieldByName(u"N"_s).asFloat(), t,
                                Czynnosc.fieldByName(u"STREFA"_s).asInteger()));
    pokaz();
}

// The radii found here are only displayed; no field keeps them, which is why WykonajForm works
// them out again at each opening.
void TfrmCzynnosc::ObliczStrefyOtwarte() {
    const auto D = liczba(eD), PR = liczba(ePR), F = liczba(eF);
    if (D && PR && F) {
        eRk->setText(wynik(PromienKulisty(*D, *PR, *F)));
        eRp->setText(wynik(PromienStozka(*D)));
    }
    if (const auto PR2 = liczba(ePR2); PR2 && D && PR && F) eR->setText(wynik(PromienPolaczen(*PR2)));
}

// Collects the room data for the StrefyZamkniete rule and shows what it returns. Boxes without a
// number are passed on as missing, and the rule decides whether the rest suffices. Komunikat
// controls only the warning; the results are shown either way.
void TfrmCzynnosc::ObliczStrefyZamkniete(bool Komunikat) {
    DanePomieszczenia P;
    P.PolRozl = Czynnosc.isEmpty() ? -1 : Czynnosc.fieldByName(u"POLROZL"_s).asInteger();
    P.WentMech = !Czynnosc.isEmpty() && Czynnosc.fieldByName(u"WENTMECH"_s).asInteger() == 1;
    P.PrMax = liczba(ePRMAX);
    P.Szer = liczba(eSzer);
    P.Dlug = liczba(eDlug);
    P.Wys = liczba(eWys);
    P.QWent = liczba(eQWent);
    P.Hw = liczba(eHW);
    P.FWent = liczba(eFWent);
    // The wall count is a whole number, so a fraction is cut off: 1.9 counts as 1. An empty box
    // leaves the member at its initial value.
    if (const auto i = liczba(eIlSc)) P.IlSc = int(*i);
    const StrefyPomieszczenia s = StrefyZamkniete(P);
    // With no hazard there is nothing to calculate, and the boxes and the text stay as the change
    // handlers left them.
    if (s.BrakZagrozenia) return;
    eRl->setText(wynik(s.Rl));
    // Unlike the radius above, which is blanked when missing, this box is overwritten only when
    // the rule gives a value.
    if (s.Rz) eRz->setText(wynik(s.Rz));
    if (s.Tekst) lWynik->setText(*s.Tekst);
    if (s.ZaMaloDanych && Komunikat) ui::prompter().warning(u"Uwaga !"_s, TekstZaMaloDanych(), this);
}

// Decides which room inputs may be edited. Zablokuj means the room data play no part, so they are
// locked and the two room results cleared. It reads ILSC, WENTMECH and POLROZL from the row, so a
// caller that changes one of them must store it first.
void TfrmCzynnosc::ustawPomieszczenie(bool Zablokuj) {
    const bool ro = Zablokuj || !m_pelne;
    for (QLineEdit* e : {eIlSc, eSzer, eDlug, eWys, eHW, eFWent})
        e->setReadOnly(ro);
    if (!ro && Czynnosc.fieldByName(u"ILSC"_s).asInteger() >= 2) eHW->setReadOnly(true);
    cbWentMech->setEnabled(!ro);
    eQWent->setReadOnly(ro || Czynnosc.fieldByName(u"WENTMECH"_s).asInteger() != 1);
    // The pressure stays editable even when the room is locked, since raising it above the limit
    // is what unlocks the room again. Only missing rights or the absence of detachable joints lock
    // it.
    ePRMAX->setReadOnly(!m_pelne || Czynnosc.fieldByName(u"POLROZL"_s).asInteger() == 0);
    if (Zablokuj) {
        eRl->clear();
        eRz->clear();
    }
}

void TfrmCzynnosc::polRozlZmiana() {
    if (!m_pelne) return;
    Czynnosc.edit();
    const bool Nie = cbPolRozl->currentIndex() == 1;
    Czynnosc.fieldByName(u"POLROZL"_s).setAsInteger(Nie ? 0 : 1);
    lWynik->setText(Nie ? TekstBrakZagrozenia() : QString());
    // Called after POLROZL has been stored, because it reads that field to decide whether the
    // pressure box is open.
    ustawPomieszczenie(Nie);
    eRl->clear();
    eRz->clear();
}

void TfrmCzynnosc::wentMechZmiana() {
    if (!m_pelne) return;
    Czynnosc.edit();
    const bool Tak = cbWentMech->currentIndex() == 0;
    Czynnosc.fieldByName(u"WENTMECH"_s).setAsInteger(Tak ? 1 : 0);
    // The capacity has no meaning without mechanical ventilation. It is removed from the row, and
    // pokaz then empties the box from which the room calculation reads it.
    if (!Tak) Czynnosc.fieldByName(u"QWENT"_s).clear();
    eQWent->setReadOnly(!Tak);
    pokaz();
}

// The roof ventilator height applies only with exactly one inlet wall; for another count it is
// cleared and locked. The box itself is emptied by the pokaz call that ends zapiszPole.
void TfrmCzynnosc::ilScZmiana() {
    if (Czynnosc.fieldByName(u"ILSC"_s).asInteger() != 1) {
        Czynnosc.fieldByName(u"HW"_s).clear();
        eHW->setReadOnly(true);
    } else {
        eHW->setReadOnly(!m_pelne);
    }
}

void TfrmCzynnosc::prMaxZmiana() {
    // An empty pressure box counts as 0 in this comparison.
    const bool Brak = liczba(ePRMAX).value_or(0) <= kBrakZagrozeniaMPa;
    lWynik->setText(Brak ? TekstBrakZagrozenia() : QString());
    ustawPomieszczenie(Brak);
    eRz->clear();
    // Must follow ustawPomieszczenie, which clears eRl when it locks the room; set earlier, the
    // radius would be lost. An empty or zero pressure has no radius to show.
    if (const auto x = liczba(ePRMAX); x && *x > 0) eRl->setText(wynik(PromienLokalny(*x)));
}

// Lets the user pick a criterion from the list and puts it into Kryteria. A picker result other
// than 1 ends the method without a change.
void TfrmCzynnosc::WybierzKryterium() {
    if (!m_pelne || !Kryteria.isOpen()) return;
    TPickWybuchPPForm& Pick = TPickWybuchPPForm::Forma();
    if (Pick.WykonajForm(kIdWybuchu, this) != 1) return;
    // The name is cut to 100 characters, the width of the KRYTERIUM column, both here and where it
    // is stored, so the two texts agree.
    if (!WstawWybrany(Kryteria, u"KRYTERIUM"_s, Pick.DajKryterium().left(100), [&](db::Dataset& K) {
            K.fieldByName(u"IDKRYTERIUM"_s).setAsInteger(Pick.DajIdKryterium());
            K.fieldByName(u"KRYTERIUM"_s).setAsString(Pick.DajKryterium().left(100));
            K.fieldByName(u"WAGA"_s).setAsInteger(Pick.DajWage());
            // Has to come after WAGA, whose change handler marks the criterion as the user's own.
            K.fieldByName(u"TYPKRYTERIUM"_s).setAsString(kKryteriumZListy());
        }))
        return;
    // Shown directly, because the handler that normally sets the description reacts to moving
    // between rows, not to a new IDKRYTERIUM in the current one.
    mOpis->setPlainText(m_opisy.value(Pick.DajIdKryterium()));
}

bool TfrmCzynnosc::eventFilter(QObject* watched, QEvent* event) {
    // Returning true stops the event here, so the grid does not act on a double-click that was
    // already handled. Everything else goes on to QDialog.
    if (watched == DBGridKryt->viewport() &&
        DwuklikNaWierszach(DBGridKryt, Kryteria, event, m_pelne, this, [this] { WybierzKryterium(); }))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TfrmCzynnosc::bOkClick() {
    if (!m_pelne) return reject();
    // What is being typed counts.
    if (QLineEdit* e = qobject_cast<QLineEdit*>(focusWidget()); e && m_kolumny.contains(e)) zapiszPole(e);
    // The criteria must be finished before the activity: posting a pending criterion runs
    // ObliczCzynnosc, which opens Czynnosc for editing and writes the new sums. In the other order
    // those sums would be left in an unfinished edit.
    Kryteria.checkBrowseMode();
    if (Czynnosc.fieldByName(u"NAZWACZYNNOSCI"_s).asString().trimmed().isEmpty()) {
        // The name box is on the first page and cannot take the focus while another page is in
        // front.
        PageControl1->setCurrentIndex(0);
        eNazwa->setFocus();
        ui::prompter().message(u"Proszę wpisać nazwę czynności!"_s, this);
        return;
    }
    Czynnosc.checkBrowseMode();
    // The activity and its criteria in one transaction; an error is shown and nothing is lost.
    try {
        db::applyUpdates({&Czynnosc, &Kryteria}, core::MainData().Karty());
    } catch (const db::DbError& E) {
        db::showError(E, this);
        return;
    }
    m_zapisana = true;
    accept();
}

// Escape and the window's close button also end up here in a QDialog, so they drop the changes
// just as the cancel button does.
void TfrmCzynnosc::reject() {
    if (Kryteria.isOpen()) {
        // First the row still being edited is abandoned, then the changes already posted but not
        // yet written to the database are dropped; the activity below is treated the same way.
        Kryteria.cancel();
        Kryteria.cancelUpdates();
    }
    if (Czynnosc.isOpen()) {
        Czynnosc.cancel();
        Czynnosc.cancelUpdates();
    }
    QDialog::reject();
}

} // namespace kelm::electrical
