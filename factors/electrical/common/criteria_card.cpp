/*
 * Edits a card rated by weighted criteria: one card row in Tbl and its criteria rows in PTbl,
 * joined on ID. The description passed to the constructor names the tables and the optional type
 * column, and its Specjalne flag switches on extra columns, checks and a description box. Two
 * grids show the same PTbl, the upper for names and weights, the lower for values and calculated
 * columns. Criteria enter through the picker on a double click; ObliczKarte then sums the rows and
 * writes the result into the card row, provided that row is in edit state.
 */
#include "factors/electrical/common/criteria_card.h"

#include "core/main_data.h"
#include "core/window_positions.h"
#include "factors/electrical/common/criteria_picker.h"
#include "factors/electrical/common/picked_row.h"
#include "factors/electrical/rules/weighted_criteria.h"
#include "framework/measurement_session_window.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

QLineEdit* poleKarty(const QString& Nazwa, bool TylkoOdczyt = true) {
    // The edit is made without a parent; it gets one, and with it an owner, when wiersz adds it to
    // the layout.
    auto* e = new QLineEdit;
    e->setObjectName(Nazwa);
    e->setReadOnly(TylkoOdczyt);
    e->setFixedWidth(90);
    e->setAlignment(Qt::AlignRight);
    return e;
}

const QString kTypOpisu = u"Tabela danych szczegółowych dla określonych kryteriów"_s;

} // namespace

TEdKryteriaForm::TEdKryteriaForm(const OpisKartyKryteriow& Opis, QWidget* parent)
    : TBaseForm(parent), m_opis(Opis) {
    using db::FieldType;
    const bool spec = m_opis.Specjalne;
    setObjectName(m_opis.NazwaObiektu);
    setWindowTitle(m_opis.Tytul);

    // ---- the card row
    Tbl.setTableName(m_opis.TabelaKarty);
    Tbl.addField(u"CIEZKNAST"_s, FieldType::Integer);
    Tbl.addField(u"PRAWDNAST"_s, FieldType::Float);
    Tbl.addField(u"PRZEDZ1PRAWD"_s, FieldType::Float);
    Tbl.addField(u"PRZEDZ2PRAWD"_s, FieldType::Float);
    Tbl.addField(u"CZASPRACY"_s, FieldType::Integer);
    Tbl.addField(u"W"_s, FieldType::SmallInt);
    Tbl.addField(u"Z"_s, FieldType::Float);
    Tbl.addField(u"N"_s, FieldType::Float);
    if (spec) Tbl.addField(u"OPISCZYN"_s, FieldType::String, 2000);
    Tbl.addCalculatedField(u"CzasWzgledny"_s, FieldType::Float);
    // The relative time is not stored but worked out from CZASPRACY. CzasEksp is read through this
    // at each calculation, so a value set after construction still counts.
    Tbl.onCalcFields = [this](db::Dataset& T) {
        T.fieldByName(u"CzasWzgledny"_s)
            .setAsFloat(CzasWzgledny(CzasEksp, T.fieldByName(u"CZASPRACY"_s).asInteger()));
    };

    // ---- the criteria rows
    PTbl.setTableName(m_opis.TabelaKryteriow);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true).setDisplayLabel(u"Lp."_s);
    if (spec) {
        PTbl.addField(u"IDKRYTERIUM"_s, FieldType::Integer);
        PTbl.addField(u"NRTYPKRYT"_s, FieldType::Integer);
    }
    PTbl.addField(u"KRYTERIUM"_s, FieldType::String, 255);
    db::Field& waga = PTbl.addField(u"WAGA"_s, FieldType::SmallInt);
    // The rule returns a message, and an empty one means the weight is allowed. Throwing refuses
    // the value; the flag goes along because special cards have their own rule.
    waga.onValidate = [spec](db::Field& f) {
        if (const QString m = SprawdzWageKryterium(f.asInteger(), spec); !m.isEmpty())
            throw db::DatasetError(m);
    };
    // Changing the weight of a special criterion makes it the user's own, so the type column is
    // overwritten. Code that sets both must therefore set the weight first.
    if (spec)
        waga.onChange = [this](db::Field&) {
            if (!m_opis.KolumnaTypu.isEmpty()) PTbl.fieldByName(m_opis.KolumnaTypu).setAsString(kKryteriumWlasne());
        };
    PTbl.addField(u"A"_s, FieldType::SmallInt).onValidate = [](db::Field& f) {
        if (const QString m = SprawdzWartoscKryterium(f.asInteger()); !m.isEmpty()) throw db::DatasetError(m);
    };
    if (!m_opis.KolumnaTypu.isEmpty()) PTbl.addField(m_opis.KolumnaTypu, FieldType::String, 7);
    PTbl.addCalculatedField(u"K"_s, FieldType::Float);
    PTbl.addCalculatedField(u"Z"_s, FieldType::Float);
    // K depends on the value alone, Z on weight and value together. This Z belongs to one
    // criterion; the field Z of Tbl holds the sum over the card.
    PTbl.onCalcFields = [spec](db::Dataset& P) {
        const int a = P.fieldByName(u"A"_s).asInteger();
        P.fieldByName(u"K"_s).setAsFloat(WzglednaWartosc(a));
        P.fieldByName(u"Z"_s).setAsFloat(ZwazonaWartosc(P.fieldByName(u"WAGA"_s).asInteger(), a, spec));
    };
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"ID, POMIARID"_s);
    // The master link limits PTbl to the rows of the current card, within which POMIARID tells the
    // rows apart.
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // A new row starts with value 0, weight 1 and the user's own type, so the calculated columns
    // have numbers to work with before anything is typed.
    NumerujWierszePTbl([this](db::Dataset& P, int) {
        P.fieldByName(u"A"_s).setAsInteger(0);
        P.fieldByName(u"WAGA"_s).setAsInteger(1);
        if (!m_opis.KolumnaTypu.isEmpty()) P.fieldByName(m_opis.KolumnaTypu).setAsString(kKryteriumWlasne());
    });
    if (spec) {
        // A special criterion is one of the factor's list: its type comes only from the picker.
        PTbl.beforePost = [](db::Dataset& P) {
            // The defaults of a new row leave NRTYPKRYT null, so a row typed by hand stops here
            // and a picked one passes.
            if (P.fieldByName(u"NRTYPKRYT"_s).isNull())
                throw db::DatasetError(u"Kryterium czynnika specjalnego należy wybrać z listy kryteriów "
                                       u"(dwukrotne kliknięcie w tabeli kryteriów i wag)."_s);
        };
        // Keeps the description box in step with the current row.
        PTbl.afterScroll = [this](db::Dataset&) { pokazOpisKryterium(); };
    }

    // ---- the criteria and their weights
    gbKryteria = new QGroupBox(m_opis.TytulTabeli);
    gbKryteria->setObjectName(u"gbKryteria"_s);
    auto* gl = new QVBoxLayout(gbKryteria);
    DBGridPTop = new QTableView(gbKryteria);
    DBGridPTop->setObjectName(u"DBGridPTop"_s);
    if (!spec) DBGridPTop->setToolTip(u"Kliknij dwukrotnie, aby dodać lub zmodyfikować pozycję"_s);
    gl->addWidget(DBGridPTop);
    m_modelGora = std::make_unique<db::DatasetModel>(&PTbl);
    QList<db::GridColumn> gora{db::gridColumn(u"POMIARID"_s, u"Lp."_s, 4, true),
                               db::gridColumn(u"KRYTERIUM"_s, u"Nazwa kryterium"_s, 60),
                               db::gridColumn(u"WAGA"_s, u"Waga"_s, 5, false, m_opis.ListaWag)};
    // A card whose rows keep no origin of their criterion has no "Typ" column.
    if (!m_opis.KolumnaTypu.isEmpty()) gora << db::gridColumn(m_opis.KolumnaTypu, u"Typ"_s, 8, true);
    m_modelGora->setColumns(gora);
    db::attachDatasetView(DBGridPTop, m_modelGora.get());
    // A double click picks a criterion; the cells are edited by the keyboard or a single click.
    DBGridPTop->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    // Qt delivers the mouse events of a table view to its viewport, so a filter on the view itself
    // would miss the double click.
    DBGridPTop->viewport()->installEventFilter(this);
    DodajNaStronie(gbKryteria, 1);

    // ---- the values of the criteria and the summary
    auto* dol = new QWidget;
    auto* dl = new QHBoxLayout(dol);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* gbDane = new QGroupBox(kTypOpisu, dol);
    gbDane->setObjectName(u"gbDaneSzcz"_s);
    auto* dgl = new QVBoxLayout(gbDane);
    DBGridP = new QTableView(gbDane);
    DBGridP->setObjectName(u"DBGridP"_s);
    dgl->addWidget(DBGridP);
    // A second model over the same dataset: both grids work on the same rows, and only the columns
    // differ.
    m_modelDol = std::make_unique<db::DatasetModel>(&PTbl);
    // The last line of each heading is the column number. The empty lines in the first heading
    // push its 1 down to the level of the others.
    m_modelDol->setColumns(
        {db::gridColumn(u"POMIARID"_s, u"L.p.\n\n\n1"_s, 4, true),
         db::gridColumn(u"WAGA"_s, u"Waga\nkryterium\n"_s + m_opis.NaglowekWagi + u"\n2"_s, 12, true),
         db::gridColumn(u"A"_s, u"Wartość\nkryterium\na (0,1,2)\n3"_s, 10, false, {u"0"_s, u"1"_s, u"2"_s}),
         db::gridColumn(u"K"_s, u"Względna\nwartość\nkryterium\n4"_s, 10, true),
         db::gridColumn(u"Z"_s, u"Zważona\nwzgl. wart.\nkryterium\n5"_s, 10, true)});
    db::attachDatasetView(DBGridP, m_modelDol.get());
    dl->addWidget(gbDane, 1);

    auto* gbInfo = new QGroupBox(u"Informacja zbiorcza"_s, dol);
    gbInfo->setObjectName(u"gbInformacja"_s);
    auto* g = new QGridLayout(gbInfo);
    const auto wiersz = [g, gbInfo](int r, const QString& Opis, QLineEdit* e, const QString& Jedn = {}) {
        g->addWidget(new QLabel(Opis, gbInfo), r, 0);
        g->addWidget(e, r, 1);
        if (!Jedn.isEmpty()) g->addWidget(new QLabel(Jedn, gbInfo), r, 2);
    };
    wiersz(0, u"Poziom oceny czynnika n :"_s, dbeN = PowiazEdycje(poleKarty(u"dbeN"_s), Tbl, u"N"_s));
    wiersz(1, u"Sumaryczna waga kryteriów :"_s, dbeW = PowiazEdycje(poleKarty(u"dbeW"_s), Tbl, u"W"_s));
    wiersz(2, u"Sumaryczna zważ. wzgl. waga kryteriów :"_s,
           dbeZ = PowiazEdycje(poleKarty(u"dbeZ"_s), Tbl, u"Z"_s));
    wiersz(3, u"Wynik oceny p :"_s,
           dbePRAWDNAST = PowiazEdycje(poleKarty(u"dbePRAWDNAST"_s), Tbl, u"PRAWDNAST"_s));
    // The working time is the one field of this group that can be typed into. The result p depends
    // on it, so the card is recalculated once it is stored.
    OpcjeEdycji czas;
    czas.PoZapisie = [this] { PrzeliczKarte(); };
    wiersz(4, u"Czas pracy :"_s,
           dbeCZASPRACY = PowiazEdycje(poleKarty(u"dbeCZASPRACY"_s, false), Tbl, u"CZASPRACY"_s, czas),
           u"[min]"_s);
    // The exposure time is not a field of Tbl, so this edit is not bound; FormShow fills it from
    // CzasEksp.
    wiersz(5, u"Czas ekspozycji :"_s, eCzasEksp = poleKarty(u"eCzasEksp"_s), u"[min]"_s);
    wiersz(6, u"Czas względny :"_s,
           dbeCzasWzgledny = PowiazEdycje(poleKarty(u"dbeCzasWzgledny"_s), Tbl, u"CzasWzgledny"_s));
    g->setRowStretch(7, 1);
    dl->addWidget(gbInfo);
    DodajNaStronie(dol, 1);

    // ---- the meaning of the criterion's values (special card), then the interpretation
    if (spec) {
        auto* gbOpis = new QGroupBox(u"Opis wartości kryteriów"_s);
        gbOpis->setObjectName(u"gbOpisKryt"_s);
        auto* ol = new QVBoxLayout(gbOpis);
        mOpisKryt = new QPlainTextEdit(gbOpis);
        mOpisKryt->setObjectName(u"mOpisKryt"_s);
        mOpisKryt->setReadOnly(true);
        mOpisKryt->setMaximumHeight(70);
        ol->addWidget(mOpisKryt);
        DodajNaStronie(gbOpis);
    }
    DodajNaStronie(new QLabel(u"Interpretacja poprawności wprowadzonych danych pomiarowych"_s));
    DescrData->show();
    resize(820, 620);
}

TEdKryteriaForm::~TEdKryteriaForm() {
    // The body of the destructor is the last place where gbKryteria surely exists, as Qt deletes
    // child widgets later, in the base destructor.
    core::ZapiszRozmiarFormy(this, gbKryteria);
}

bool TEdKryteriaForm::eventFilter(QObject* watched, QEvent* event) {
    // Picking is allowed when the form is not read-only and a card row exists. A double click that
    // was handled is swallowed; other events go on to the base.
    if (DBGridPTop && watched == DBGridPTop->viewport() &&
        DwuklikNaWierszach(DBGridPTop, PTbl, event, !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty(), this,
                           [this] { WybierzKryterium(); }))
        return true;
    return TBaseForm::eventFilter(watched, event);
}

void TEdKryteriaForm::FormShow() {
    TBaseForm::FormShow();
    eCzasEksp->setText(QString::number(CzasEksp));
    // In states 0 and 1 the working time and the results start again from 0. The row is left in
    // edit state, which ObliczKarte needs before it can write. A read-only or empty card is left
    // as it is.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        for (const QString& k : {u"PRAWDNAST"_s, u"CZASPRACY"_s, u"W"_s, u"Z"_s, u"N"_s})
            Tbl.fieldByName(k).setAsInteger(0);
    }
    // The factor's name comes from the current item of the session window's list and stays empty
    // without a window or a current item.
    QString Czynnik;
    if (framework::TfrmPomiar* o = framework::frmPomiar(); o && o->lbCzynniki && o->lbCzynniki->currentItem())
        Czynnik = o->lbCzynniki->currentItem()->text();
    setWindowTitle(m_opis.Tytul + u" - "_s + Czynnik);
    if (m_opis.Specjalne) {
        // The descriptions are loaded afresh at each showing and keyed by the pair of criterion
        // and type number, so moving through the rows needs no further query.
        m_opisy.clear();
        db::Transaction Tr(core::MainData().Karty());
        db::Query q(Tr, u"SELECT IDKRYTERIUM, NRTYPKRYT, OPIS FROM KWOper ORDER BY IDKRYTERIUM, NRTYPKRYT"_s);
        q.exec();
        while (q.next())
            m_opisy.insert({q.value(0).toInt(), q.value(1).toInt()}, q.value(2).toString());
        Tr.commit();
        pokazOpisKryterium();
    }
    ustawFormaty();
    OdswiezEdycje();
}

void TEdKryteriaForm::ustawFormaty() {
    // The formats affect the display, not the stored value: 0.12346 is shown as 0.1235.
    Tbl.fieldByName(u"PRAWDNAST"_s).setDisplayFormat(u"0.0000"_s);
    Tbl.fieldByName(u"Z"_s).setDisplayFormat(u"0.000"_s);
    Tbl.fieldByName(u"N"_s).setDisplayFormat(u"0.000"_s);
    Tbl.fieldByName(u"CzasWzgledny"_s).setDisplayFormat(u"0.00"_s);
    PTbl.fieldByName(u"K"_s).setDisplayFormat(u"0.000"_s);
    PTbl.fieldByName(u"Z"_s).setDisplayFormat(u"0.000"_s);
}

void TEdKryteriaForm::pokazOpisKryterium() {
    // An ordinary card builds no description box, and the constructor connects the scroll handler
    // before the box exists; both cases end here.
    if (!mOpisKryt) return;
    const bool wiersz = PTbl.isOpen() && !PTbl.isEmpty();
    // A pair that was not loaded gives an empty text, and so does a card without rows.
    mOpisKryt->setPlainText(wiersz ? m_opisy.value({PTbl.fieldByName(u"IDKRYTERIUM"_s).asInteger(),
                                                    PTbl.fieldByName(u"NRTYPKRYT"_s).asInteger()})
                                   : QString());
}

void TEdKryteriaForm::ObliczKarte() {
    QList<Kryterium> Kryteria;
    if (PTbl.isOpen()) {
        // The rows are read by index rather than by moving through the dataset, so the user's
        // current row in the grids stays where it is.
        const int w = PTbl.fieldByName(u"WAGA"_s).index(), a = PTbl.fieldByName(u"A"_s).index();
        for (int r = 0; r < PTbl.recordCount(); ++r)
            Kryteria << Kryterium{PTbl.valueAt(r, w).toInt(), PTbl.valueAt(r, a).toInt()};
    }
    // An empty list is summed too, so a card without criteria also gets its totals.
    const SumyKryteriow S = SumujKryteria(Kryteria, m_opis.Specjalne);
    TekstStatusu += TekstObliczenKryteriow();
    // Outside edit state the card row is left alone and the call adds to the status text only.
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        db::Field& Praca = Tbl.fieldByName(u"CZASPRACY"_s);
        const CzasPracyKarty Czas = SprawdzCzasPracy(Praca.asInteger(), CzasEksp);
        TekstStatusu += Czas.Komunikaty;
        // The check may return another time than the one typed. The field is written only when
        // that differs; the null test also catches an empty field whose number happens to compare
        // equal.
        if (Praca.asInteger() != Czas.CzasPracy || Praca.isNull()) Praca.setAsInteger(Czas.CzasPracy);
        Tbl.fieldByName(u"W"_s).setAsInteger(S.W);
        Tbl.fieldByName(u"Z"_s).setAsFloat(S.Z);
        Tbl.fieldByName(u"N"_s).setAsFloat(S.N);
        // The result uses the checked time, not the typed one, so it agrees with what CZASPRACY
        // now holds.
        Tbl.fieldByName(u"PRAWDNAST"_s).setAsFloat(WynikOceny(S, CzasWzgledny(CzasEksp, Czas.CzasPracy)));
    }
    // FormShow clears the card in states 0 and 1 only, so from here on a new showing keeps the
    // calculated values.
    Status = 3;
    ustawFormaty();
    OdswiezEdycje();
}

void TEdKryteriaForm::WybierzKryterium() {
    if (TylkoDoOdczytu() || !PTbl.isOpen() || !Tbl.isOpen() || Tbl.isEmpty()) return;
    TPickKryteriaForm& Pick = Wybieracz();
    // Any result other than 1 ends the call with the card unchanged.
    if (Pick.WykonajForm(Tbl.fieldByName(u"IDCZYNN"_s).asInteger(), this) != 1) return;
    // A criterion already on the card is not taken again.
    WstawWybrany(PTbl, u"KRYTERIUM"_s, Pick.DajKryterium(), [&](db::Dataset& P) {
        if (m_opis.Specjalne) {
            P.fieldByName(u"IDKRYTERIUM"_s).setAsInteger(Pick.DajIdKryterium());
            P.fieldByName(u"NRTYPKRYT"_s).setAsInteger(Pick.DajNrTypKryt());
        }
        P.fieldByName(u"KRYTERIUM"_s).setAsString(Pick.DajKryterium());
        P.fieldByName(u"WAGA"_s).setAsInteger(Pick.DajWage());
        // A special card derives the starting value from the weight just picked; on an ordinary
        // card the picker leaves A alone.
        if (m_opis.Specjalne) P.fieldByName(u"A"_s).setAsInteger(WartoscDomyslnaPolicja(Pick.DajWage()));
        // This has to come after the weight: on a special card the weight's change handler writes
        // the user's own type into this column, and the picked type must replace it.
        if (!m_opis.KolumnaTypu.isEmpty())
            P.fieldByName(m_opis.KolumnaTypu).setAsString(TypKryteriumKarty(Pick.DajRodzKryt()));
    });
    // Filling the current row need not cause a scroll, so the description is refreshed by hand.
    pokazOpisKryterium();
}

} // namespace kelm::electrical
