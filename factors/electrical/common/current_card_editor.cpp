/*
 * Edits a card whose rows (PTbl) are sources, each with a partial probability, and whose head
 * (Tbl) holds the combined probability and the next examination date. A double click in the grid
 * leads to EdytujZrodlo, which opens the source's own window through OtworzZrodlo and copies the
 * result into the row. Recalculation then goes through PoliczKarte, which combines the rows into
 * the head, and ObliczDaneSzcz, which also writes each row's percentage share. OpisKartyPradu
 * supplies the table names, captions and kind, so one class serves several cards.
 */
#include "factors/electrical/common/current_card_editor.h"

#include "core/main_data.h"
#include "core/window_positions.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

const QString kFormatPrawd = u"0.## E+"_s;

// Suspends the card's recalculation while the input window is open.
struct Wstrzymaj {
    framework::TBaseForm& f;
    bool Karta, Szcz;
    // Remembers the flags as found and restores those values rather than true, so it also works
    // when the recalculation was already off. The destructor does this on an exception too.
    explicit Wstrzymaj(framework::TBaseForm& F) : f(F), Karta(F.PrzeliczacKarte), Szcz(F.PrzeliczacDaneSzcz) {
        f.PrzeliczacKarte = f.PrzeliczacDaneSzcz = false;
    }
    ~Wstrzymaj() {
        f.PrzeliczacKarte = Karta;
        f.PrzeliczacDaneSzcz = Szcz;
    }
};

} // namespace

TEdPraduForm::TEdPraduForm(const OpisKartyPradu& Opis, QWidget* parent) : TBaseForm(parent), m_opis(Opis) {
    using db::FieldType;
    setObjectName(Opis.Nazwa);
    setWindowTitle(Opis.Tytul);
    JednaTransakcja = true;
    Tbl.setTableName(Opis.Tabela);
    Tbl.addField(u"PRAWDKONC"_s, FieldType::Float).setDisplayFormat(kFormatPrawd);
    Tbl.addField(u"PRZEDZ1PRAWD"_s, FieldType::Float);
    Tbl.addField(u"PRZEDZ2PRAWD"_s, FieldType::Float);
    Tbl.addField(u"TERMNASTBAD"_s, FieldType::DateTime);

    PTbl.setTableName(Opis.TabelaSzcz);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true).setDisplayLabel(u"Lp."_s);
    PTbl.addField(u"IDZRODL"_s, FieldType::Integer);
    // Only this kind of card has the column, so EdytujZrodlo makes the same test before it touches
    // the field.
    if (Opis.Rodzaj == RodzajKartyPradu::Wys) PTbl.addField(u"NRSTAN"_s, FieldType::Integer);
    PTbl.addField(Opis.KolumnaNazwy, FieldType::String, 100);
    PTbl.addField(u"IDPOMIESZ"_s, FieldType::Integer);
    PTbl.addField(u"PRAWDCZASTK"_s, FieldType::Float).setDisplayFormat(kFormatPrawd);
    PTbl.addField(u"UDZIALPROC"_s, FieldType::Float).setDisplayFormat(u"0.#"_s);
    PTbl.addCalculatedField(u"NAZWAPOMIESZ"_s, FieldType::String, 100);
    // The room's name is looked up in m_pomieszczenia, which FormShow fills; a null or unknown
    // room gives an empty name.
    PTbl.onCalcFields = [this](db::Dataset& P) {
        const db::Field& f = P.fieldByName(u"IDPOMIESZ"_s);
        P.fieldByName(u"NAZWAPOMIESZ"_s)
            .setValue(f.isNull() ? QString() : m_pomieszczenia.value(f.asInteger()));
    };
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"ID,POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // Both figures are set to 0 rather than left null, as they are computed later and cannot be
    // typed in the grid.
    NumerujWierszePTbl([](db::Dataset& P, int) {
        P.fieldByName(u"PRAWDCZASTK"_s).setAsFloat(0);
        P.fieldByName(u"UDZIALPROC"_s).setAsFloat(0);
    });

    auto* gora = new QGroupBox(Opis.TytulTabeli);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    DBGrid1 = new QTableView(gora);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->setToolTip(kPodpowiedz);
    gl->addWidget(DBGrid1);
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    db::GridColumn nazwa = db::gridColumn(Opis.KolumnaNazwy, Opis.TytulNazwy, 40, !Opis.NazwaEdytowalna);
    m_model->setColumns({db::gridColumn(u"POMIARID"_s, u"Lp."_s, 4), nazwa,
                         db::gridColumn(u"NAZWAPOMIESZ"_s, u"Rodzaj pomieszczenia"_s, 25, true),
                         db::gridColumn(u"PRAWDCZASTK"_s, Opis.TytulPrawd, 10, true),
                         db::gridColumn(u"UDZIALPROC"_s, Opis.TytulUdzialu, 8, true)});
    db::attachDatasetView(DBGrid1, m_model.get());
    // Column 1 is the name; its width can be set only once the model is attached and the columns
    // exist.
    if (Opis.Rodzaj == RodzajKartyPradu::Wys) DBGrid1->setColumnWidth(1, 300);
    // A double click anywhere in the grid (also an empty one) edits a source, never a cell.
    DBGrid1->viewport()->installEventFilter(this);
    DodajNaStronie(gora, 1);

    auto* dol = new QGroupBox(u"Informacja zbiorcza :"_s);
    dol->setObjectName(u"pDol"_s);
    auto* dl = new QHBoxLayout(dol);
    dl->addWidget(new QLabel(Opis.EtykietaKonc, dol));
    dbePRAWDKONC = new QLineEdit(dol);
    dbePRAWDKONC->setObjectName(u"dbePRAWDKONC"_s);
    dbePRAWDKONC->setReadOnly(true);
    PowiazEdycje(dbePRAWDKONC, Tbl, u"PRAWDKONC"_s);
    dl->addWidget(dbePRAWDKONC);
    dl->addStretch(1);
    DodajNaStronie(dol);
    DescrData->show();
}

bool TEdPraduForm::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    // Mouse events of a table view arrive at its viewport, so that is the object compared.
    // Returning true keeps the click from the grid, and guarded is there because an exception must
    // not leave a Qt event handler.
    if (DBGrid1 && Obiekt == DBGrid1->viewport() && Zdarzenie->type() == QEvent::MouseButtonDblClick) {
        db::guarded([this] { EdytujZrodlo(); }, this);
        return true;
    }
    return TBaseForm::eventFilter(Obiekt, Zdarzenie);
}

TEdPraduForm::~TEdPraduForm() {
    core::ZapiszRozmiarFormy(this);
}

// The rooms are read again at each showing, so changes to the dictionary appear. The rows may have
// been loaded before the map was filled, hence the refilter, which comes after the loop.
void TEdPraduForm::FormShow() {
    TBaseForm::FormShow();
    m_pomieszczenia.clear();
    db::Query q(Transakcja(), u"SELECT IDPomiesz, Nazwa FROM DRodzPomieszPrad"_s);
    q.exec();
    while (q.next())
        m_pomieszczenia.insert(q.value(0).toInt(), q.value(1).toString());
    if (PTbl.isOpen()) PTbl.refilter();
    OdswiezEdycje();
}

// Gathers what the rule function needs for one source: the room's two terms, the validity dates
// recorded for the source and this kind of current, and the measurement date of the session's
// factor. A room missing from the dictionary leaves Terminy empty, which differs from terms of 0.
QDate TEdPraduForm::DajTerminBadania(int IdPomiesz, int IdZrodl) {
    db::Transaction& Tr = Transakcja();
    std::optional<TerminyPomieszczenia> Terminy;
    db::Query& p = Tr.prepared(u"SELECT TERMREZ, TERMOPP FROM DRodzPomieszPrad WHERE IDPomiesz = :P"_s);
    p.bind(u"P"_s, IdPomiesz).exec();
    if (p.next()) Terminy = TerminyPomieszczenia{p.value(0).toDouble(), p.value(1).toDouble()};
    // Reads the prepared query to its end, so that no row is left pending when it is used again.
    while (p.next()) {
    }
    QList<QDate> Daty;
    db::Query& d = Tr.prepared(u"SELECT DataWazn FROM PPradProtPom WHERE IdZrodl = :Z AND RodzPrad = :R"_s);
    d.bind(u"Z"_s, IdZrodl).bind(u"R"_s, m_opis.RodzPrad).exec();
    while (d.next())
        if (!d.value(0).isNull()) Daty << d.value(0).toDate();
    const QDate DataPom = core::MainData().PCzynSesTbl.fieldByName(u"DATAPOM"_s).asDateTime().date();
    // The qualification is needed: inside the class the plain name would find this method, not the
    // free function.
    return electrical::DajTerminBadania(DataPom, Terminy, Daty);
}

// Combines the rows into the head and returns the probability even when nothing could be written.
// It reads by row number through valueAt, so the current row of PTbl does not move. A null
// probability counts as 0.
double TEdPraduForm::PoliczKarte() {
    QList<double> p;
    QList<QDate> Terminy;
    const int iP = PTbl.fieldByName(u"PRAWDCZASTK"_s).index(),
              iPom = PTbl.fieldByName(u"IDPOMIESZ"_s).index(), iZr = PTbl.fieldByName(u"IDZRODL"_s).index();
    for (int r = 0; r < PTbl.recordCount(); ++r) {
        p << PTbl.valueAt(r, iP).toDouble();
        Terminy << DajTerminBadania(PTbl.valueAt(r, iPom).toInt(), PTbl.valueAt(r, iZr).toInt());
    }
    const double Konc = PrawdKonc(m_opis.Rodzaj, p);
    // Writes only into a head already in edit state; opening the edit is left to the caller, as
    // ObliczDaneSzcz does.
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        Tbl.fieldByName(u"PRAWDKONC"_s).setAsFloat(Konc);
        // An invalid date cannot be stored as such, so it is replaced below by 30 December 1899,
        // day 0 of Delphi and OLE dates.
        const QDate Termin = TerminKarty(Terminy);
        // The zero date without sources.
        Tbl.fieldByName(u"TERMNASTBAD"_s)
            .setAsDateTime(QDateTime(Termin.isValid() ? Termin : QDate(1899, 12, 30), QTime(0, 0)));
    }
    OdswiezEdycje();
    return Konc;
}

void TEdPraduForm::ObliczKarte() {
    PoliczKarte();
}

// The head is put into edit first, because PoliczKarte would otherwise compute the result without
// storing it.
void TEdPraduForm::ObliczDaneSzcz() {
    if (Tbl.isOpen() && !Tbl.isEmpty()) Tbl.edit();
    const double Konc = PoliczKarte();
    // A result of 0 has to stop here, since it is the divisor of the shares.
    if (Konc == 0 || PTbl.isEmpty() || TylkoDoOdczytu()) return;
    // Each row's share; the rows are posted without recalculating the card again.
    const bool Karta = PrzeliczacKarte;
    PrzeliczacKarte = false;
    const db::Bookmark b = PTbl.bookmark();
    for (PTbl.first(); !PTbl.eof(); PTbl.next()) {
        PTbl.edit();
        // A row of 0.0002 on a card with the result 0.001 gets 20 percent. The shares add up to
        // 100 only when the result equals the plain sum of the rows.
        PTbl.fieldByName(u"UDZIALPROC"_s)
            .setAsFloat(PTbl.fieldByName(u"PRAWDCZASTK"_s).asFloat() / Konc * 100);
        PTbl.post();
    }
    // The loop ends past the last row; this returns the user to the row they were on.
    PTbl.gotoBookmark(b);
    PrzeliczacKarte = Karta;
}

// The source is removed while its row is still current, as IDZRODL could not be read from the row
// after the deletion. Rows without a source are left to the base alone.
void TEdPraduForm::PTblBeforeDelete() {
    TBaseForm::PTblBeforeDelete();
    const db::Field& z = PTbl.fieldByName(u"IDZRODL"_s);
    if (!TylkoDoOdczytu() && !z.isNull()) UsunZrodlo(z.asInteger());
}

// Handles three cases: an empty table gets a row appended only after the window is saved, a row
// being inserted is filled in or dropped, and an existing row is edited in place. Cancelling
// leaves an existing row as it was.
void TEdPraduForm::EdytujZrodlo() {
    if (TylkoDoOdczytu()) return;
    // The row being edited is the row updated: a new row when there is none or one is being
    // inserted, otherwise the current one.
    const bool Nowy = PTbl.isEmpty() || PTbl.state() == db::DatasetState::Insert;
    const bool Wstawiany = PTbl.state() == db::DatasetState::Insert;
    const db::Bookmark Wiersz = Nowy ? 0 : PTbl.bookmark();
    // For a new row it yields an empty QVariant, so the window receives 0 and empty text.
    auto wartosc = [&](const QString& k) { return Nowy ? QVariant() : PTbl.fieldByName(k).value(); };
    WynikZrodla W;
    {
        // Lives until the end of this block, so posting the row does not trigger a recalculation,
        // while the two calls after the block run with the flags restored.
        Wstrzymaj w(*this);
        W = OtworzZrodlo(wartosc(u"IDZRODL"_s).toInt(),
                         m_opis.Rodzaj == RodzajKartyPradu::Wys ? wartosc(u"NRSTAN"_s).toInt() : 0,
                         wartosc(m_opis.KolumnaNazwy).toString(), wartosc(u"IDPOMIESZ"_s).toInt(),
                         wartosc(u"PRAWDCZASTK"_s).toDouble());
        if (!W.Zapisano) {
            // A new row whose window was cancelled is dropped.
            if (Wstawiany) PTbl.cancel();
        } else {
            if (Nowy) {
                if (!Wstawiany) PTbl.append();
            } else {
                // Goes back to the row whose values were given to the window, even if the current
                // row has changed meanwhile.
                PTbl.gotoBookmark(Wiersz);
                PTbl.edit();
            }
            PTbl.fieldByName(u"IDZRODL"_s).setAsInteger(W.IdZrodl);
            if (m_opis.Rodzaj == RodzajKartyPradu::Wys) PTbl.fieldByName(u"NRSTAN"_s).setAsInteger(W.NrStan);
            // Cut to the 100 characters declared for this field in the constructor.
            PTbl.fieldByName(m_opis.KolumnaNazwy).setAsString(W.Nazwa.left(100));
            PTbl.fieldByName(u"IDPOMIESZ"_s).setAsInteger(W.IdPomiesz);
            PTbl.fieldByName(u"PRAWDCZASTK"_s).setAsFloat(W.Prawd);
            PTbl.post();
            // Once set it stays set; editing an existing row later does not clear it.
            DodanoWiersze = DodanoWiersze || Nowy;
        }
    }
    // Runs after a cancelled window too, since both outcomes reach this point.
    PrzeliczDaneSzcz();
    PrzeliczKarte();
}

} // namespace kelm::electrical
