/*
 * Edits one PHCAS card row as master and its PHCASP question rows as details. FormShow loads the
 * rules of the measurement's date into m_reguly, which has to happen before a question is picked
 * or answered, because both steps read that list. DodajPytanie writes the chosen question into a
 * row and sets its answer as text, and the setter of ODP derives the row's class from it.
 * ObliczKarte then reduces the classes of the rows to the card's OHR. The state of the
 * classification column belongs to the whole column, so it is set again whenever the current row
 * changes.
 */
#include "factors/chemical/hcas/cards/hcas_card_editor.h"

#include "core/main_data.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/chemical/hcas/cards/question_dialog.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

// Offered only for questions the user typed. The chosen text goes through the setter of OHR to
// DajOHRZOpisu, so each entry must be a description that function knows.
const QStringList kKlasyfikacje{u"Akceptowalna"_s, u"Może być poprawiona"_s, u"Wadliwa"_s,
                                u"Bardzo wadliwa"_s};

} // namespace

TEdHCAsForm::TEdHCAsForm(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    setObjectName(u"EdHCAsForm"_s);
    setWindowTitle(u"Zagrożenie wybuchem i pożarem przez czynniki chemiczne (HCAs)"_s);
    Tbl.setTableName(u"PHCAS"_s);
    Tbl.addField(u"OHR"_s, FieldType::Integer);
    Tbl.addField(u"EL"_s, FieldType::Integer);
    Tbl.addField(u"LC"_s, FieldType::Integer);
    Tbl.addField(u"NUMZWROTR"_s, FieldType::String, 255);

    PTbl.setTableName(u"PHCASP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true).setDisplayLabel(u"Lp."_s);
    PTbl.addField(u"IDPYT"_s, FieldType::Integer);
    PTbl.addField(u"PYTANIE"_s, FieldType::String, 255);
    PTbl.addField(u"TAK"_s, FieldType::Integer);
    PTbl.addField(u"NIE"_s, FieldType::Integer);
    // The row stores the level as a number while the grid shows and accepts its description; the
    // two handlers convert in each direction.
    db::Field& ohr = PTbl.addField(u"OHR"_s, FieldType::Integer);
    ohr.onGetText = [](const db::Field& f, bool) { return DajOpisOHR(f.asInteger()); };
    ohr.onSetText = [](db::Field& f, const QString& t) { f.setAsInteger(DajOHRZOpisu(t)); };
    db::Field& odp = PTbl.addField(u"ODP"_s, FieldType::SmallInt);
    odp.onGetText = [](const db::Field& f, bool) { return TekstOdpowiedzi(f.asInteger()); };
    // Setting ODP as text is what classifies the row. Code that stored the number directly would
    // leave OHR at its earlier class.
    odp.onSetText = [this](db::Field& f, const QString& t) { PTblODPSetText(f, t); };
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"ID, POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // IDPYT 0 marks a question typed by the user. DodajPytanie overwrites it with the Id from the
    // question tree, and UstawKolumneKlasyfikacji tells the two kinds apart by it.
    NumerujWierszePTbl([this](db::Dataset& P, int) { P.fieldByName(u"IDPYT"_s).setAsInteger(0); });
    // This handler is attached before m_model exists, which is why UstawKolumneKlasyfikacji tests
    // the model first.
    PTbl.afterScroll = [this](db::Dataset&) { UstawKolumneKlasyfikacji(); };

    // ---- the questions and answers
    auto* gora = new QGroupBox(u"Tabela pytań i odpowiedzi"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    DBGridPTop = new QTableView(gora);
    DBGridPTop->setObjectName(u"DBGridPTop"_s);
    DBGridPTop->setToolTip(u"Kliknij dwukrotnie, aby dodać lub zmodyfikować pozycję"_s);
    gl->addWidget(DBGridPTop);
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    db::GridColumn lp = db::gridColumn(u"POMIARID"_s, u"Lp."_s, 4);
    lp.readOnly = true;
    db::GridColumn pytanie = db::gridColumn(u"PYTANIE"_s, u"Treść pytania"_s, 50);
    db::GridColumn odpowiedz = db::gridColumn(u"ODP"_s, u"Odp."_s, 5);
    odpowiedz.pickList = {u"TAK"_s, u"NIE"_s};
    m_model->setColumns({lp, pytanie, odpowiedz, db::gridColumn(u"OHR"_s, u"Klasyfikacja"_s, 20)});
    db::attachDatasetView(DBGridPTop, m_model.get());
    // A double click picks a question; the cells are edited by the keyboard or a single click.
    DBGridPTop->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    connect(DBGridPTop, &QTableView::doubleClicked, this, db::guard([this] { DodajPytanie(); }, this));
    // A click sets the column up again even when it stays on the same row and no scroll event
    // comes.
    connect(DBGridPTop, &QTableView::clicked, this, [this] { UstawKolumneKlasyfikacji(); });
    DodajNaStronie(gora, 1);

    auto* tresc = new QGroupBox(u"Pełna treść pytania"_s);
    tresc->setObjectName(u"pTresc"_s);
    auto* tl = new QHBoxLayout(tresc);
    lPytanie = new QLabel(tresc);
    lPytanie->setObjectName(u"lPytanie"_s);
    lPytanie->setWordWrap(true);
    imKlasyfikacja = new QLabel(tresc);
    imKlasyfikacja->setObjectName(u"imKlasyfikacja"_s);
    imKlasyfikacja->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    imKlasyfikacja->setToolTip(u"Klasyfikacja"_s);
    imKlasyfikacja->hide();
    tl->addWidget(lPytanie, 1);
    tl->addWidget(imKlasyfikacja);
    DodajNaStronie(tresc);

    auto* interpretacja = new QLabel(u"Interpretacja poprawności wprowadzonych danych pomiarowych"_s);
    DodajNaStronie(interpretacja);
    DescrData->show();

    auto* wynik = new QFrame;
    wynik->setObjectName(u"pWynik"_s);
    wynik->setFrameShape(QFrame::Panel);
    auto* wl = new QHBoxLayout(wynik);
    wl->addWidget(new QLabel(u"Obiektywna ocena niebezpieczeństwa : "_s, wynik));
    lOHR = new QLabel(wynik);
    lOHR->setObjectName(u"lOHR"_s);
    QFont f = lOHR->font();
    f.setBold(true);
    lOHR->setFont(f);
    wl->addWidget(lOHR, 1);
    DodajNaStronie(wynik);
}

TEdHCAsForm::~TEdHCAsForm() {
    core::ZapiszRozmiarFormy(this);
}

void TEdHCAsForm::FormShow() {
    // Without an open card row the label shows the description of level 0.
    lOHR->setText(DajOpisOHR(Tbl.isOpen() && !Tbl.isEmpty() ? Tbl.fieldByName(u"OHR"_s).asInteger() : 0));
    TBaseForm::FormShow();
    // The card row is put into edit mode here because ObliczKarte stores the OHR only while Tbl is
    // being edited. A read-only card stays in browse mode, so its stored OHR is not touched.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) Tbl.edit();
    lPytanie->setText(PTbl.isOpen() && !PTbl.isEmpty() ? PTbl.fieldByName(u"PYTANIE"_s).asString()
                                                       : QString());
    UstawKolumneKlasyfikacji();
    WczytajRegulyOHR();
}

// Takes the first usable date of three sources: DataReguly, then DATAPOM of the session's factor
// row, then the date of the session itself. The result may be invalid, and the caller has to
// handle that.
QDate TEdHCAsForm::dataRegul() {
    if (DataReguly.isValid()) return DataReguly;
    // The session window stores the measurement date before it opens the card.
    const db::Dataset& p = core::MainData().PCzynSesTbl;
    if (p.isOpen() && !p.isEmpty()) {
        const db::Field& d = p.fieldByName(u"DATAPOM"_s);
        // 1899-12-30 is day zero of Delphi's TDateTime, so a stored zero counts as no date and the
        // search goes on to the session.
        if (!d.isNull() && d.asDate().isValid() && d.asDate() > QDate(1899, 12, 30)) return d.asDate();
    }
    db::Transaction Tr(core::MainData().Karty());
    db::Query q(Tr, u"SELECT Data FROM OSesPom WHERE ID = :Id"_s);
    q.bind(u"Id"_s, IdSesji).exec();
    // A session that is not found gives an invalid date, for which WczytajRegulyOHR uses today's.
    const QDate Data = q.next() ? q.value(0).toDate() : QDate();
    Tr.commit();
    return Data;
}

void TEdHCAsForm::WczytajRegulyOHR() {
    // The list is emptied first, so a second call replaces the rules and does not double them.
    m_reguly.clear();
    const QDate Data = dataRegul();
    // The table name is one of two constants.
    const QString Tabela = TabelaRegulOHR(Data.isValid() ? Data : QDate::currentDate());
    db::Transaction Tr(core::MainData().Karty());
    // A bound parameter cannot stand for a table name, so the name is joined into the text.
    db::Query q(Tr, u"SELECT IdPyt, OHR10, OHR6, OHR2 FROM "_s + Tabela);
    q.exec();
    while (q.next())
        m_reguly.append(
            {q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    Tr.commit();
}

void TEdHCAsForm::ObliczKarte() {
    QList<int> Klasy;
    if (PTbl.isOpen()) {
        const int k = PTbl.fieldByName(u"OHR"_s).index();
        // The rows are read by index without moving the cursor, so the user's current row stays
        // and afterScroll does not run. With the table closed, OHRKarty gets an empty list.
        for (int r = 0; r < PTbl.recordCount(); ++r)
            Klasy << PTbl.valueAt(r, k).toInt();
    }
    const int OHR = OHRKarty(Klasy);
    // The label below shows the computed level even when the card row cannot take it.
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) Tbl.fieldByName(u"OHR"_s).setAsInteger(OHR);
    lOHR->setText(DajOpisOHR(OHR));
    Status = 3;
}

void TEdHCAsForm::DodajPytanie() {
    // The master row is needed as well as the question table, since the agent's hazard numbers
    // come from its NUMZWROTR.
    if (TylkoDoOdczytu() || !PTbl.isOpen() || !Tbl.isOpen() || Tbl.isEmpty()) return;
    THCAsPyt Wybor;
    if (!TfrmHCAsPyt::Forma().WybierzPytanie(Tbl.fieldByName(u"NUMZWROTR"_s).asString(), m_reguly, Wybor))
        return;
    // A question already on the card is not added again.
    const int kId = PTbl.fieldByName(u"IDPYT"_s).index();
    // The current row is skipped only while it is a new row not yet posted. Otherwise it is
    // compared too: on a card with questions 12 and 15, standing on 15, picking either one changes
    // nothing, while picking 20 replaces 15.
    for (int r = 0; r < PTbl.recordCount(); ++r)
        if (PTbl.state() != db::DatasetState::Insert || r != PTbl.currentIndex())
            if (PTbl.valueAt(r, kId).toInt() == Wybor.Id) return;
    // A row already being inserted is filled as it is. An empty table gets a new row; in a table
    // with rows the current one is overwritten.
    if (PTbl.state() != db::DatasetState::Insert) {
        if (PTbl.isEmpty())
            PTbl.append();
        else
            PTbl.edit();
    }
    // IDPYT, TAK and NIE must be in the row before ODP is set below, because the setter of ODP
    // reads all three to find the class.
    PTbl.fieldByName(u"IDPYT"_s).setAsInteger(Wybor.Id);
    PTbl.fieldByName(u"PYTANIE"_s).setAsString(Wybor.Tresc);
    PTbl.fieldByName(u"TAK"_s).setAsInteger(Wybor.Tak);
    PTbl.fieldByName(u"NIE"_s).setAsInteger(Wybor.Nie);
    // The new question's answer, classified at once (the row never keeps the class of the
    // question it replaced).
    PTbl.fieldByName(u"ODP"_s).setText(TekstOdpowiedzi(OdpowiedzNowegoPytania(Wybor.Tak)));
    PTbl.post();
    lPytanie->setText(Wybor.Tresc);
    UstawKolumneKlasyfikacji();
}

void TEdHCAsForm::PTblODPSetText(db::Field& Pole, const QString& Tekst) {
    const int Odp = OdpowiedzZTekstu(Tekst);
    // A text that yields no answer leaves both the old answer and the old class in place.
    if (Odp == 0) return;
    Pole.setAsInteger(Odp);
    db::Field& ohr = PTbl.fieldByName(u"OHR"_s);
    // The row's present class is passed in along with the answer, the question's two values and
    // the agent's numbers, and the result replaces it.
    ohr.setAsInteger(KlasyfikacjaOdpowiedzi(Odp, PTbl.fieldByName(u"IDPYT"_s).asInteger(),
                                            PTbl.fieldByName(u"TAK"_s).asInteger(),
                                            PTbl.fieldByName(u"NIE"_s).asInteger(), ohr.asInteger(),
                                            Tbl.fieldByName(u"NUMZWROTR"_s).asString(), m_reguly));
}

void TEdHCAsForm::UstawKolumneKlasyfikacji() {
    if (!m_model || !PTbl.isOpen()) return;
    // An empty table counts as not the user's own question, so the column is then read-only and
    // has no choice list.
    const bool Wlasne = !PTbl.isEmpty() && PTbl.fieldByName(u"IDPYT"_s).asInteger() == 0;
    db::GridColumn& k = m_model->column(u"OHR"_s);
    // For a question from the tree the class follows from the answer, so typing it by hand is
    // blocked.
    k.readOnly = !Wlasne;
    k.pickList = Wlasne ? kKlasyfikacje : QStringList();
    imKlasyfikacja->setVisible(Wlasne);
    if (!PTbl.isEmpty()) lPytanie->setText(PTbl.fieldByName(u"PYTANIE"_s).asString());
}

} // namespace kelm::chemical
