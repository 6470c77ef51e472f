/*
 * Drives the card window for the chemical agents measured in one session, in two versions chosen
 * by the constructor. Three datasets are chained: the agent list FactQry leads the card table Tbl,
 * which leads the sample table PTbl. Selecting an agent runs through their scroll hooks to
 * FactQryAfterScroll, which in version 2 recalculates the card and in both versions refreshes the
 * result panel. The calculations come from rule functions; the methods here collect their input,
 * store the results in the card row and show them. PrzygotujTabele has to open the tables before
 * FormShow has anything to work on. ZapisacZmiany gathers the changes that decide whether OK
 * saves.
 */
#include "factors/chemical/agents/cards/chem_card_editor.h"

#include "core/access_rights.h"
#include "core/delphi.h"
#include "core/main_data.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/chemical/common/chem_convert_dialog.h"
#include "factors/chemical/common/sample_grid.h"
#include "factors/chemical/rules/chemical_card.h"
#include "factors/chemical/rules/combined_exposure.h"
#include "factors/chemical/rules/sample_entry.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

// The columns of one limit purpose in the card row and in the agent list.
struct KolumnyCeluChem {
    // The first five strings name columns of the card table Tbl: measured value, limit, ratio to
    // the limit, hand-entry flag and uncertainty. Limit names a column of the agent list FactQry.
    // Pom and NP are declared as fields only in version 2, so version 1 must not look them up.
    QString Zm, Wz, Kr, Pom, NP, Limit;
};

namespace {

// The order NDS, NDSCh, NDSP is shared by index with limit(i), cel(i) and the local result arrays.
// Reordering one without the others would mix up the purposes.
const KolumnyCeluChem kKolumnyCelow[3] = {
    {u"NDSZM"_s, u"NDSWZ"_s, u"KRNDS"_s, u"NDSPOM"_s, u"NDSZMNP"_s, u"NDS"_s},
    {u"NDSCHZM"_s, u"NDSCHWZ"_s, u"KRNDSCH"_s, u"NDSCHPOM"_s, u"NDSCHZMNP"_s, u"NDSCH"_s},
    {u"NDSPZM"_s, u"NDSPWZ"_s, u"KRNDSP"_s, u"NDSPPOM"_s, u"NDSPZMNP"_s, u"NDSP"_s},
};

// Shown in a result label when there is no measured value or no card row.
const QString kBrakWyniku = u" - "_s;

// A start time stored as a date and time; none (NULL or day 0) is 0.
core::TDateTime godzinaProbki(const QVariant& v) {
    if (v.isNull()) return 0;
    return core::toDateTime(v.toDateTime());
}

} // namespace

// The controls of one limit purpose on the result panel.
struct TEdChemSumForm::Cel {
    QLabel* Zm = nullptr;
    QLabel* Wz = nullptr;
    QLabel* Kr = nullptr;
    QLabel* Opis = nullptr;
    // Pom and NP stay null in version 1, which builds neither edit, so test them before use.
    QLineEdit* Pom = nullptr;
    QLineEdit* NP = nullptr;
    // Points into the constant table kKolumnyCelow, so nothing here owns it.
    const KolumnyCeluChem* K = nullptr;
};

// Without a number the form is version 1; TEdChemSumForm01 passes 2. The number decides the table,
// the fields and the controls during construction.
TEdChemSumForm::TEdChemSumForm(QWidget* parent) : TEdChemSumForm(1, parent) {}

TEdChemSumForm01::TEdChemSumForm01(QWidget* parent) : TEdChemSumForm(2, parent) {
    setObjectName(u"EdChemSumForm01"_s);
}

TEdChemSumForm::TEdChemSumForm(int Wersja, QWidget* parent)
    : TBaseForm(parent), m_wersja(Wersja), m_cele(new Cel[3]) {
    setObjectName(u"EdChemSumForm"_s);
    setWindowTitle(u"Czynniki chemiczne"_s);
    // The column names must be in place before zbuduj, which binds the uncertainty edits through
    // K.
    for (int i = 0; i < 3; ++i)
        m_cele[i].K = &kKolumnyCelow[i];
    // The fields come first: zdarzeniaProbek looks up CEL and GODZPNDSCH by name, and zbuduj binds
    // grids and edits to the same datasets.
    polaTabel();
    zdarzeniaProbek();
    zbuduj();
    stronaSzczegolow();
    // OK writes nothing of an opening without changes (version 2).
    disconnect(OKBtn, &QPushButton::clicked, this, nullptr);
    connect(OKBtn, &QPushButton::clicked, this, db::guard([this] { okClick(); }, this));
}

TEdChemSumForm::~TEdChemSumForm() {
    // The hooks capture this. Clearing them first keeps a scroll during teardown from calling into
    // a form that is partly destroyed.
    FactQry.afterScroll = nullptr;
    Tbl.afterScroll = nullptr;
    PTbl.afterScroll = nullptr;
    core::ZapiszRozmiarFormy(this);
}

TEdChemSumForm::Cel& TEdChemSumForm::cel(int i) {
    return m_cele[i];
}

// ---------------------------------------------------------------------------------------
// Tables

void TEdChemSumForm::polaTabel() {
    using db::FieldType;
    FactQry.setObjectName(u"FactQry"_s);
    // The agent list is only a source of names and limits; edits go to the card and sample tables.
    FactQry.setReadOnly(true);

    Tbl.setTableName(u"PCZCHEM"_s);
    Tbl.addField(u"TYPCZYN"_s, FieldType::Integer);
    for (const KolumnyCeluChem& k : kKolumnyCelow) {
        Tbl.addField(k.Wz, FieldType::Float).setDisplayFormat(u"0.0000"_s);
        Tbl.addField(k.Zm, FieldType::Float).setDisplayFormat(u"0.0000"_s);
        Tbl.addField(k.Kr, FieldType::Float).setDisplayFormat(u"0.00"_s);
    }
    Tbl.addField(u"CZYSUM"_s, FieldType::String, 1);
    Tbl.addField(u"NDSLACZKROT"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
    // Columns that exist only for version 2. Other code guards its access to them with the same
    // version test.
    if (m_wersja > 1) {
        Tbl.addField(u"CZYCZASNDSCH"_s, FieldType::String, 1);
        Tbl.addField(u"CZYSTEZNDSCH"_s, FieldType::String, 1);
        for (const KolumnyCeluChem& k : kKolumnyCelow) {
            Tbl.addField(k.Pom, FieldType::Integer);
            db::Field& np = Tbl.addField(k.NP, FieldType::Float);
            np.setDisplayFormat(u"0.0000"_s);
            // Null is accepted and means no uncertainty given. A negative value throws before the
            // format is widened or the form is marked as changed.
            np.onValidate = [this](db::Field& f) {
                if (!f.isNull() && f.asFloat() < 0)
                    throw db::DatasetError(u"Wartość niepewności nie może być mniejsza od zera."_s);
                poszerzFormatNiepewnosci(f);
                ZapisacZmiany = true;
            };
        }
    }
    // A card row made here belongs to the selected agent's own session factor.
    Tbl.onNewRecord = [this](db::Dataset& T) {
        // Reads the current row of the shared PCzynSesTbl, so that table must already stand on the
        // selected agent. ObliczKarte calls zlokalizujCzynnikSesji before it appends for this
        // reason.
        db::Dataset& p = core::MainData().PCzynSesTbl;
        T.fieldByName(u"ID"_s).setAsInteger(p.fieldByName(u"ID"_s).asInteger());
        T.fieldByName(u"IDSESJAPOM"_s).setAsInteger(p.fieldByName(u"IDSESJAPOM"_s).asInteger());
        T.fieldByName(u"IDCZYNN"_s).setAsInteger(p.fieldByName(u"IDCZYNN"_s).asInteger());
        // A new card takes no part in the combined exposure until the user ticks the box.
        T.fieldByName(u"CZYSUM"_s).setAsString(u"N"_s);
    };

    PTbl.setTableName(m_wersja > 1 ? u"PCHEMP_01"_s : u"PCHEMP"_s);
    // The callback lets a concentration with more decimals than shown so far widen the column
    // format.
    PolaProbek(PTbl, 5, [this](double Wartosc) { poszerzFormatStezenia(Wartosc); });
    if (m_wersja > 1) PTbl.addField(u"GODZPNDSCH"_s, FieldType::DateTime);
}

void TEdChemSumForm::zdarzeniaProbek() {
    // Both values are taken before the new row exists, while the count and the current row still
    // describe the old samples. With three samples the new one gets number 4. The measurement
    // period is carried over from the current sample, and an empty table or a period of 0 gives 1.
    PTbl.beforeInsert = [this](db::Dataset& P) {
        m_nastepnyNumer = P.recordCount() + 1;
        const int okres = P.isEmpty() ? 0 : P.fieldByName(u"OKRESPOM"_s).asInteger();
        m_nastepnyOkres = okres == 0 ? 1 : okres;
    };
    PTbl.onNewRecord = [this](db::Dataset& P) {
        // Ties the sample to the current card row. PTbl follows Tbl on this ID, so a sample with
        // another ID would not show under the agent.
        P.fieldByName(u"ID"_s).setAsInteger(Tbl.fieldByName(u"ID"_s).asInteger());
        P.fieldByName(u"POMIARID"_s).setAsInteger(m_nastepnyNumer);
        P.fieldByName(u"NRPROBKI"_s).setAsString(QString::number(m_nastepnyNumer));
        P.fieldByName(u"OKRESPOM"_s).setAsInteger(m_nastepnyOkres);
        // Version 2 repeats the method and purpose of the last posted sample, so a series can be
        // entered without choosing them again. The memory is cleared when another agent is
        // selected, and the defaults then apply.
        if (m_wersja > 1 && (!m_pamietanaMetoda.isEmpty() || !m_pamietanyCel.isEmpty())) {
            P.fieldByName(u"WARIANT"_s).setAsString(m_pamietanaMetoda);
            P.fieldByName(u"CEL"_s).setAsString(m_pamietanyCel);
        } else {
            // The defaults depend on which limits the agent has (-1 stands for none) and on the
            // method option. If no purpose comes back, both fields stay unset.
            const CelIMetoda c = DomyslnyCelIMetoda(limit(0), limit(1), limit(2), core::Opcje().MetodaDozym);
            if (!c.Cel.isEmpty()) {
                P.fieldByName(u"CEL"_s).setAsString(c.Cel);
                P.fieldByName(u"WARIANT"_s).setAsString(c.Wariant);
            }
        }
        P.fieldByName(u"CZAS"_s).setAsInteger(0);
        P.fieldByName(u"STEZENIE"_s).setAsFloat(0);
        // Day 0 stands for no start time, which is how godzinaProbki reads it back.
        if (m_wersja > 1) P.fieldByName(u"GODZPNDSCH"_s).setAsDateTime(core::toQDateTime(0));
        P.fieldByName(u"STEZENIE"_s)
            .setDisplayFormat(m_wersja > 1 ? core::DajFormatStaly(m_miejscaStezenia)
                                           : core::DajFormatOpcjonalny(m_miejscaStezenia));
    };
    // Copies the row into a Probka, lets the rule function correct it and writes back only what
    // differs. It also marks the form as changed, so a posted sample is enough to make OK save.
    PTbl.beforePost = [this](db::Dataset& P) {
        ZapisacZmiany = true;
        Probka p;
        p.Cel = P.fieldByName(u"CEL"_s).asString();
        p.Wariant = P.fieldByName(u"WARIANT"_s).asString();
        p.OkresPom = P.fieldByName(u"OKRESPOM"_s).asInteger();
        p.Czas = P.fieldByName(u"CZAS"_s).asInteger();
        if (m_wersja > 1) p.GodzPNDSCh = godzinaProbki(P.fieldByName(u"GODZPNDSCH"_s).value());
        PoprawProbkePrzedZapisem(p, m_wersja, m_dataPom);
        // The null test is needed because a null duration can compare equal to the corrected
        // number and would otherwise stay null.
        if (P.fieldByName(u"CZAS"_s).isNull() || p.Czas != P.fieldByName(u"CZAS"_s).asInteger())
            P.fieldByName(u"CZAS"_s).setAsInteger(p.Czas);
        if (p.OkresPom != P.fieldByName(u"OKRESPOM"_s).asInteger())
            P.fieldByName(u"OKRESPOM"_s).setAsInteger(p.OkresPom);
        if (m_wersja > 1) {
            if (p.GodzPNDSCh != 0)
                P.fieldByName(u"GODZPNDSCH"_s).setAsDateTime(core::toQDateTime(p.GodzPNDSCh));
            // Remembered after the correction, for the next new row in onNewRecord.
            m_pamietanaMetoda = p.Wariant;
            m_pamietanyCel = p.Cel;
        }
    };
    // The handlers below need GODZPNDSCH, a field that version 1 does not declare.
    if (m_wersja <= 1) return;
    // A start time belongs to the NDSCh purpose only. Changing a sample from NDSCh to NDS
    // therefore resets its time to 0, while a time already at 0 is left alone so the field is not
    // written for nothing.
    PTbl.fieldByName(u"CEL"_s).onValidate = [](db::Field& f) {
        db::Field& g = f.dataset().fieldByName(u"GODZPNDSCH"_s);
        if (f.asString() != kNDSCh && godzinaProbki(g.value()) != 0) g.setAsDateTime(core::toQDateTime(0));
    };
    db::Field& godz = PTbl.fieldByName(u"GODZPNDSCH"_s);
    godz.onGetText = [](const db::Field& f, bool) { return TekstGodziny(godzinaProbki(f.value())); };
    // How the text is read depends on the purpose of the same row, so CEL should be set before the
    // time is typed. Text that gives no time throws and leaves the field as it was.
    godz.onSetText = [](db::Field& f, const QString& tekst) {
        const std::optional<core::TDateTime> t =
            GodzinaZTekstu(tekst, f.dataset().fieldByName(u"CEL"_s).asString());
        if (!t) throw db::DatasetError(KomunikatGodziny(tekst));
        f.setAsDateTime(core::toQDateTime(*t));
    };
}

// Returns -1 for a closed or empty list and for a null limit, the same value the agent query
// treats as no limit. Callers can pass the result on without checking the list first.
double TEdChemSumForm::limit(int i) const {
    if (!FactQry.isOpen() || FactQry.isEmpty()) return -1;
    const db::Field& f = FactQry.fieldByName(kKolumnyCelow[i].Limit);
    return f.isNull() ? -1 : f.asFloat();
}

void TEdChemSumForm::PrzygotujTabele() {
    TblUstawiona = true;
    db::Database& karty = core::MainData().Karty();
    db::Dataset& p = core::MainData().PCzynSesTbl;
    const db::Field& data = p.fieldByName(u"DATAPOM"_s);
    // A missing measurement date is null or day 0. The limits are then those valid at midnight on
    // the program's DataStanu.
    const bool bezDaty = data.isNull() || data.asDate() == core::toQDate(0);
    const QDateTime dataPom =
        bezDaty ? QDateTime(core::programState().DataStanu, QTime(0, 0)) : data.asDateTime();
    // Kept for beforePost, where the sample correction needs the measurement date.
    m_dataPom = core::toDateTime(dataPom);

    // The measured chemical agents of the session with their limits valid on the measurement
    // date (version 2: only those with a limit), in name order.
    const QString sql =
        u"SELECT DISTINCT DCZYNN.ID, DCZYNN.NAZWA, DCZYNN.NAZWAKLASY, PCZYNSES.IDSESJAPOM, DNDSCHEM.NDS, "
        u"DNDSCHEM.NDSCH, DNDSCHEM.NDSP, DNDSCHEM.TYPCZYNNIKA FROM DCZYNN DCZYNN, PCZYNSES PCZYNSES, "
        u"DNDSCHEM DNDSCHEM WHERE ((PCZYNSES.IDCZYNN = DCZYNN.ID) AND (DCZYNN.NAZWAKLASY = 'TCzynnikChem') "
        u"AND (PCZYNSES.IDCZYNN = DNDSCHEM.IDCZCHEM) "_s +
        (m_wersja > 1 ? u"AND ((DNDSCHEM.NDS <> -1) OR (DNDSCHEM.NDSCH <> -1) OR (DNDSCHEM.NDSP <> -1)) "_s
                      : QString()) +
        u"AND (DNDSCHEM.DATAWPR < :DataPom) AND (DNDSCHEM.DATAOBOW >= :DataPom) "
        u"AND (PCZYNSES.IDSESJAPOM = :IdSes)) AND PCZYNSES.MIERZONY = 1 ORDER BY DCZYNN.NAZWA"_s;
    // The hook stays off while the list is reopened and moved to its first row, so no agent is
    // taken up before its card and samples are open.
    FactQry.afterScroll = nullptr;
    FactQry.close();
    FactQry.setSelect(sql, {{u"DataPom"_s, dataPom}, {u"IdSes"_s, IdSesji}});
    FactQry.open(karty);
    // Gives each limit column one format wide enough for its longest value. With 0.5 and 0.025 in
    // the NDS column, the decimals of 0.025 decide.
    for (const KolumnyCeluChem& k : kKolumnyCelow) {
        int miejsca = 0;
        const int kol = FactQry.fieldByName(k.Limit).index();
        for (int r = 0; r < FactQry.recordCount(); ++r)
            miejsca = std::max(miejsca, core::DajMiejscaDziesietne(FactQry.valueAt(r, kol).toDouble()));
        FactQry.fieldByName(k.Limit).setDisplayFormat(core::DajFormatOpcjonalny(miejsca));
    }
    FactQry.first();

    // Every session factor, card row and sample of the session: one opening edits them all.
    const db::Params ses{{u"S"_s, IdSesji}};
    // This dataset is shared through MainData. It is narrowed to the session and put back on the
    // factor the editor was opened for.
    p.close();
    p.setCondition(u"IDSESJAPOM = :S"_s, ses);
    p.open(karty);
    p.locate(u"ID"_s, IdPCzynSes);
    Tbl.close();
    Tbl.setCondition(u"IDSESJAPOM = :S"_s, ses);
    // A card row follows the agent by session and agent number: its IDCZYNN matches the list's ID.
    // The master has to be open before the detail.
    Tbl.setMaster(&FactQry, u"IDSESJAPOM;IDCZYNN"_s, u"IDSESJAPOM;ID"_s);
    Tbl.open(karty);
    PTbl.close();
    PTbl.setCondition(u"ID IN (SELECT ID FROM PCZCHEM WHERE IDSESJAPOM = :S)"_s, ses);
    // Samples follow the card row, not the agent, so an agent without a card row has no samples to
    // show.
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    PTbl.open(karty);
    // The card row and then its samples follow the list after its scroll event (the row left
    // is posted on the way): the agent's card is taken up once both have followed.
    FactQry.afterScroll = [this](db::Dataset&) { m_czynnikWybrany = 1; };
    // m_czynnikWybrany goes 0, 1, 2 and back to 0 as the list, the card and the samples scroll in
    // turn. Moving only within the samples finds it at 0 and does nothing, so the card is not
    // recalculated for each sample row.
    Tbl.afterScroll = [this](db::Dataset&) {
        if (m_czynnikWybrany == 1) m_czynnikWybrany = 2;
    };
    PTbl.afterScroll = [this](db::Dataset&) {
        if (m_czynnikWybrany != 2) return;
        // Reset before the call, so scrolls caused by FactQryAfterScroll itself do not start it
        // again.
        m_czynnikWybrany = 0;
        db::guarded([this] { FactQryAfterScroll(); }, this);
    };
}

// ---------------------------------------------------------------------------------------
// Window

void TEdChemSumForm::zbuduj() {
    // The agent list.
    auto* pGora = new QGroupBox(u"Zestawienie czynników chemicznych zdefiniowanych na stanowisku pracy"_s);
    pGora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(pGora);
    DBGrid1 = new QTableView(pGora);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_modelCzynnikow = std::make_unique<db::DatasetModel>(&FactQry);
    m_modelCzynnikow->setColumns(
        {KolumnaProbek(u"ID"_s, u"Ident."_s, 6, true),
         KolumnaProbek(u"NAZWA"_s, u"Nazwa czynnika"_s, 40, true), KolumnaProbek(u"NDS"_s, u"NDS"_s, 8, true),
         KolumnaProbek(u"NDSCH"_s, u"NDSCH"_s, 8, true), KolumnaProbek(u"NDSP"_s, u"NDSP"_s, 8, true)});
    // Matches the read-only query behind the list.
    m_modelCzynnikow->setReadOnly(true);
    db::attachDatasetView(DBGrid1, m_modelCzynnikow.get());
    gl->addWidget(DBGrid1);

    // The samples of the selected agent.
    auto* pProbki = new QGroupBox;
    pProbki->setObjectName(u"pProbki"_s);
    auto* pl = new QVBoxLayout(pProbki);
    lDaneDla = new QLabel(u"Dane dla czynnika :"_s, pProbki);
    lDaneDla->setObjectName(u"lDaneDla"_s);
    pl->addWidget(lDaneDla);
    DBGridPP = new QTableView(pProbki);
    DBGridPP->setObjectName(u"DBGridPP"_s);
    m_modelProbek = std::make_unique<db::DatasetModel>(&PTbl);
    // Gives a column an ellipsis button that reports its own field name, which is copied into the
    // handler because the column object is returned and passed on.
    const auto przycisk = [this](db::GridColumn c) {
        c.onEllipsis = [this, k = c.fieldName](db::Dataset&, db::Field&) { DBGridPPEditButtonClick(k); };
        return c;
    };
    QList<db::GridColumn> kolumny = {KolumnaProbek(u"POMIARID"_s, u"L.p."_s, 4),
                                     KolumnaProbek(u"CZYNNOSC"_s, u"Opis czynności"_s, 24),
                                     przycisk(KolumnaProbek(u"CEL"_s, u"Cel pomiaru"_s, 6)),
                                     przycisk(KolumnaProbek(u"WARIANT"_s, u"Metoda pomiaru"_s, 6)),
                                     KolumnaProbek(u"OKRESPOM"_s, u"Okres pomiar."_s, 5),
                                     KolumnaProbek(u"NRPROBKI"_s, u"Numer próbki"_s, 8),
                                     KolumnaProbek(u"CZAS"_s, u"Czas [min.]"_s, 5)};
    if (m_wersja > 1) kolumny << KolumnaProbek(u"GODZPNDSCH"_s, u"Godzina rozpoczęcia pobierania"_s, 8);
    kolumny << przycisk(KolumnaProbek(u"STEZENIE"_s, u"Stężenie [mg/m^3]"_s, 10));
    m_modelProbek->setColumns(kolumny);
    db::attachDatasetView(DBGridPP, m_modelProbek.get());
    pl->addWidget(DBGridPP);

    // Version 2 lets the user divide the space between agents and samples; version 1 stacks the
    // two boxes.
    if (m_wersja > 1) {
        auto* splitter = new QSplitter(Qt::Vertical);
        splitter->setObjectName(u"Splitter1"_s);
        splitter->addWidget(pGora);
        splitter->addWidget(pProbki);
        DodajNaStronie(splitter, 1);
    } else {
        DodajNaStronie(pGora, 1);
        DodajNaStronie(pProbki, 1);
    }

    // The result panel.
    auto* pWyniki = new QGroupBox;
    pWyniki->setObjectName(u"pWyniki"_s);
    auto* g = new QGridLayout(pWyniki);
    g->addWidget(new QLabel(u"Parametr"_s, pWyniki), 0, 0);
    g->addWidget(new QLabel(u"zmierzony"_s, pWyniki), 0, 1);
    g->addWidget(new QLabel(u"normatywny"_s, pWyniki), 0, 2);
    g->addWidget(new QLabel(u"Krotność"_s, pWyniki), 0, 3);
    const QString nazwy[3] = {u"NDS"_s, u"NDSCh"_s, u"NDSP"_s};
    // Grid row 0 holds the headings, so purpose i sits in row i + 1.
    for (int i = 0; i < 3; ++i) {
        Cel& c = cel(i);
        const QString opis = m_wersja > 1 ? u"Wskaźnik narażenia do oceny"_s
                             : i < 2      ? u"Wskaźnik ekspozycji  do oceny"_s
                                          : u"Wskaźnik ekspozycji do oceny"_s;
        c.Opis = new QLabel(nazwy[i] + u"  "_s + opis, pWyniki);
        g->addWidget(c.Opis, i + 1, 0);
        c.Zm = EtykietaWyniku(pWyniki, u"l"_s + nazwy[i] + u"Zm"_s);
        auto* zm = new QHBoxLayout;
        zm->addWidget(c.Zm);
        if (m_wersja > 1) {
            c.Pom = EdycjaWyniku(pWyniki, u"e"_s + nazwy[i] + u"_pom"_s);
            // Hidden until ObliczKarte or PokazWyniki finds that the value is to be typed by hand.
            // The form filters its events so that leaving the field reaches eNDS_pomExit.
            c.Pom->hide();
            c.Pom->installEventFilter(this);
            zm->addWidget(c.Pom);
        }
        g->addLayout(zm, i + 1, 1);
        c.Wz = EtykietaWyniku(pWyniki, u"l"_s + nazwy[i] + u"Wz"_s);
        g->addWidget(c.Wz, i + 1, 2);
        c.Kr = EtykietaWyniku(pWyniki, u"l"_s + nazwy[i] + u"Kr"_s);
        g->addWidget(c.Kr, i + 1, 3);
    }
    // These members point to the same widgets as cel(i). In version 1 the Pom pointers are null.
    lNDSZm = cel(0).Zm, lNDSChZm = cel(1).Zm, lNDSPZm = cel(2).Zm;
    lNDSWz = cel(0).Wz, lNDSChWz = cel(1).Wz, lNDSPWz = cel(2).Wz;
    lNDSKr = cel(0).Kr, lNDSChKr = cel(1).Kr, lNDSPKr = cel(2).Kr;
    eNDS_pom = cel(0).Pom, eNDSCh_pom = cel(1).Pom, eNDSP_pom = cel(2).Pom;

    // The uncertainties (version 2).
    if (m_wersja > 1) {
        pCNP = new QGroupBox(u"Niepewność"_s, pWyniki);
        pCNP->setObjectName(u"pCNP"_s);
        auto* n = new QVBoxLayout(pCNP);
        const QString np[3] = {u"eNDSNP"_s, u"eNDSChNP"_s, u"eNDSPNP"_s};
        for (int i = 0; i < 3; ++i) {
            // Bound to the card field, so typed values pass the field's validator and no exit
            // handler is needed here.
            cel(i).NP = PowiazEdycje(EdycjaWyniku(pCNP, np[i]), Tbl, cel(i).K->NP);
            n->addWidget(cel(i).NP);
        }
        eNDSNP = cel(0).NP, eNDSChNP = cel(1).NP, eNDSPNP = cel(2).NP;
        g->addWidget(pCNP, 0, 4, 4, 1);
    }

    auto* prawa = new QVBoxLayout;
    DBSumNar = new QCheckBox(u"Sumowanie narażenia"_s, pWyniki);
    DBSumNar->setObjectName(u"DBSumNar"_s);
    // The clicked signal comes from the user and not from setChecked, so PokazWyniki can set the
    // box without writing to the card.
    connect(DBSumNar, &QCheckBox::clicked, this,
            db::guard(
                [this](bool zaznaczony) {
                    // Without an open card row, or in read-only mode, the click changes nothing in
                    // the data.
                    if (!Tbl.isOpen() || Tbl.isEmpty() || TylkoDoOdczytu()) return;
                    Tbl.edit();
                    Tbl.fieldByName(u"CZYSUM"_s).setAsString(zaznaczony ? u"T"_s : u"N"_s);
                    ZapisacZmiany = true;
                },
                this));
    prawa->addWidget(DBSumNar);
    auto* laczne = new QHBoxLayout;
    laczne->addWidget(new QLabel(u"Łączne narażenie :"_s, pWyniki));
    lLaczne = EtykietaWyniku(pWyniki, u"lLaczne"_s);
    laczne->addWidget(lLaczne);
    prawa->addLayout(laczne);
    CalcBtn =
        core::przycisk(pWyniki, u"CalcBtn"_s, u"Pr&zelicz"_s, this, [this] { ObliczLaczneNarazenie(); });
    CalcBtn->setToolTip(u"Obliczenie łącznego narażenia"_s);
    prawa->addWidget(CalcBtn);
    g->addLayout(prawa, 0, 5, 4, 1);
    g->setColumnStretch(6, 1);
    DodajNaStronie(pWyniki);
    DescrData->show();

    // textEdited is not sent for setText, so showing a card number does not count as a change
    // here; pokazNumerKarty raises the flag itself.
    connect(eNrKartyPom, &QLineEdit::textEdited, this, [this] { ZapisacZmiany = true; });
}

void TEdChemSumForm::stronaSzczegolow() {
    QGridLayout* pola = SzczegolyProbki::UtworzStrone(*this);
    QWidget* strona = MeasInfo->parentWidget();
    auto* czynnik = new QLabel(strona);
    czynnik->setObjectName(u"lCzynnik"_s);
    pola->addWidget(new QLabel(u"Czynnik :"_s, strona), 0, 0);
    pola->addWidget(czynnik, 0, 1, 1, 2);
    // The label is the context object, so the connection ends with it. An empty list clears the
    // name.
    connect(&FactQry, &db::Dataset::currentRowChanged, czynnik, [this, czynnik] {
        czynnik->setText(FactQry.isEmpty() ? QString() : FactQry.fieldByName(u"NAZWA"_s).asString());
    });
    m_szczegoly = new SzczegolyProbki(*this);
    // Starts at row 1 because row 0 holds the agent's name.
    m_szczegoly->Zbuduj(pola, 1, {u"cbCel"_s, {kNDS, kNDSCh, kNDSP}, m_wersja <= 1},
                        {u"cbMetoda"_s, {kDozym, kStacj}, m_wersja <= 1}, u"[mg/m^3]"_s);
    cbCel = m_szczegoly->CelCombo;
    cbMetoda = m_szczegoly->MetCombo;
}

// Catches the moment a hand-entry field is left and passes it to eNDS_pomExit. The event then goes
// on to the base class, so normal focus handling still takes place.
bool TEdChemSumForm::eventFilter(QObject* watched, QEvent* event) {
    if (core::OpuszczaPole(event)) {
        for (int i = 0; i < 3; ++i) {
            Cel& c = cel(i);
            // In version 1 Pom is null and never equals the watched object, so the calls after the
            // comparison are not reached. A hidden or read-only field is not evaluated.
            if (watched == c.Pom && c.Pom->isVisible() && !c.Pom->isReadOnly()) {
                db::guarded([this, i] { eNDS_pomExit(i); }, this);
                break;
            }
        }
    }
    return TBaseForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Opening and agent selection

void TEdChemSumForm::FormShow() {
    TBaseForm::FormShow();
    m_zmienionyWskaznik = false;
    m_pamietanaMetoda.clear();
    m_pamietanyCel.clear();
    const bool zapis = !TylkoDoOdczytu();
    if (m_wersja > 1) {
        // The agent the editor was opened for, with its card computed.
        FactQry.first();
        // The list already stands on row 0 after first(). Finding the agent there moves nothing
        // and triggers no scroll, and neither does a failed search, so the selection step is
        // called by hand.
        if (!FactQry.locate(u"ID"_s, KodCzynnika) || FactQry.currentIndex() == 0) FactQryAfterScroll();
    } else {
        FactQryAfterScroll();
    }
    zlokalizujCzynnikSesji();
    // Read from the session factor after the selection step, because ObliczKarte sets Status to 3
    // on its way.
    Status = core::MainData().PCzynSesTbl.fieldByName(u"STATUS"_s).asInteger();
    if ((Status == 0 || Status == 1) && zapis && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        // -1 marks a measured value as absent; PokazWyniki shows it as no result.
        for (const KolumnyCeluChem& k : kKolumnyCelow)
            Tbl.fieldByName(k.Zm).setAsFloat(-1);
        Tbl.fieldByName(u"NDSLACZKROT"_s).setAsFloat(0);
    }
    ObliczLaczneNarazenie();
    if (pCNP) pCNP->setVisible(core::Opcje().RyzykoCNP);
    PokazWyniki();
    // Cleared once more, because moving through the agents may post a sample, and posting stores
    // its method and purpose.
    m_pamietanaMetoda.clear();
    m_pamietanyCel.clear();
    // Steps of the opening itself may have raised the flag, for example by filling in the card
    // number. Only a changed NDS indicator found by ObliczKarte is kept as a reason to save.
    ZapisacZmiany = m_zmienionyWskaznik;
}

// PCzynSesTbl is not a detail of the list, so it has to be moved to the selected agent by hand.
// Code that reads or writes the session factor relies on this call coming first.
void TEdChemSumForm::zlokalizujCzynnikSesji() {
    db::Dataset& p = core::MainData().PCzynSesTbl;
    if (!p.isOpen() || !FactQry.isOpen() || FactQry.isEmpty()) return;
    p.locate(u"IDCZYNN"_s, FactQry.fieldByName(u"ID"_s).asInteger());
}

void TEdChemSumForm::pokazNumerKarty(bool Zapisz) {
    db::Dataset& p = core::MainData().PCzynSesTbl;
    if (!p.isOpen() || p.isEmpty()) return;
    const int nr = p.fieldByName(u"NRKARTYPOM"_s).asInteger();
    const int id = p.fieldByName(u"ID"_s).asInteger();
    // A factor without a card number shows its own ID: number 0 with ID 125 shows 125, number 7
    // shows 7.
    const QString tekst = QString::number(nr == 0 ? id : nr);
    if (tekst != eNrKartyPom->text() && m_wersja > 1) ZapisacZmiany = true;
    eNrKartyPom->setText(tekst);
    // Runs the exit step only when no number is stored yet, and after the text is set.
    if (Zapisz && nr == 0 && !TylkoDoOdczytu()) eNrKartyPomExit();
}

// Takes up the newly selected agent. The session factor is located first because the card number
// is read from it, and the panel is refreshed last because it shows what the calculation stored.
void TEdChemSumForm::FactQryAfterScroll() {
    lDaneDla->setText(u"Dane dla czynnika : "_s +
                      (FactQry.isEmpty() ? QString() : FactQry.fieldByName(u"NAZWA"_s).asString()));
    zlokalizujCzynnikSesji();
    if (m_wersja <= 1) {
        pokazNumerKarty(false);
        // The result panel shows the selected agent's stored results.
        PokazWyniki();
        return;
    }
    pokazNumerKarty(true);
    // The flag is lowered while ObliczLaczneNarazenie walks the list, so passing over an agent
    // does not recalculate its card.
    if (PrzeliczacKarte) PrzeliczKarte();
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    // Carcinogenic agents are kept out of the sum: the box is hidden and a stored mark other than
    // N is set back, unless the card is read-only.
    const bool rakotworczy = karta && CzyRakotworczy(Tbl.fieldByName(u"TYPCZYN"_s).asInteger());
    DBSumNar->setVisible(!rakotworczy);
    if (rakotworczy && !TylkoDoOdczytu() && Tbl.fieldByName(u"CZYSUM"_s).asString() != u"N"_s) {
        Tbl.edit();
        Tbl.fieldByName(u"CZYSUM"_s).setAsString(u"N"_s);
    }
    PokazWyniki();
    if (pCNP) pCNP->setVisible(core::Opcje().RyzykoCNP);
    m_pamietanaMetoda.clear();
    m_pamietanyCel.clear();
}

// ---------------------------------------------------------------------------------------
// The card calculation

void TEdChemSumForm::ObliczKarte() {
    if (!FactQry.isOpen() || FactQry.isEmpty()) return;
    zlokalizujCzynnikSesji();
    const bool zapis = !TylkoDoOdczytu();
    // An agent without a card row gets one here. Its keys come from onNewRecord, which is why the
    // session factor was located just before.
    if (zapis && Tbl.isOpen() && Tbl.isEmpty()) Tbl.append();
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();

    DaneKartyChem d;
    d.Probki = CzytajProbki(PTbl);
    d.NDS = limit(0);
    d.NDSCh = limit(1);
    d.NDSP = limit(2);
    d.WzorDozym = core::Opcje().WzorDozym == 1;
    // Version 2 also passes the stored measured value and its hand-entry flag. They must be read
    // now, since the same columns are overwritten below.
    if (karta && m_wersja > 1) {
        ZapisCelu* zapisy[3] = {&d.ZapisNDS, &d.ZapisNDSCh, &d.ZapisNDSP};
        for (int i = 0; i < 3; ++i) {
            const db::Field& zm = Tbl.fieldByName(kKolumnyCelow[i].Zm);
            zapisy[i]->Zmierzony = zm.isNull() ? -1 : zm.asFloat();
            zapisy[i]->Pom = Tbl.fieldByName(kKolumnyCelow[i].Pom).asInteger();
        }
    }
    const WynikKartyChem w = ObliczKarteChem(d, m_wersja);
    const WynikCelu* wyniki[3] = {&w.NDS, &w.NDSCh, &w.NDSP};
    if (karta && zapis) {
        if (!Tbl.isEditing()) Tbl.edit();
        for (int i = 0; i < 3; ++i) {
            const KolumnyCeluChem& k = kKolumnyCelow[i];
            // Stores the limit used for this calculation with the card, or -1 when the agent has
            // none for this purpose.
            Tbl.fieldByName(k.Wz).setAsFloat(limit(i));
            Tbl.fieldByName(k.Zm).setAsFloat(wyniki[i]->Zmierzony);
            Tbl.fieldByName(k.Kr).setAsFloat(wyniki[i]->Krotnosc);
            if (m_wersja > 1) Tbl.fieldByName(k.Pom).setAsInteger(wyniki[i]->Pom);
        }
        // An empty answer means no statement, so the stored value is kept.
        if (!w.CzyCzasNDSCh.isEmpty()) Tbl.fieldByName(u"CZYCZASNDSCH"_s).setAsString(w.CzyCzasNDSCh);
        if (!w.CzyStezNDSCh.isEmpty()) Tbl.fieldByName(u"CZYSTEZNDSCH"_s).setAsString(w.CzyStezNDSCh);
    }
    for (int i = 0; i < 3; ++i) {
        Cel& c = cel(i);
        c.Zm->setText(wyniki[i]->EtykietaZm);
        c.Kr->setText(wyniki[i]->EtykietaKr);
        if (c.Pom) {
            c.Pom->setVisible(wyniki[i]->EdycjaWidoczna);
            if (wyniki[i]->EdycjaWidoczna) c.Pom->setText(wyniki[i]->TekstEdycji);
        }
    }
    // Raised here but not lowered; FormShow clears it at the start and reads it at the end.
    if (w.ZmienionyNDS) m_zmienionyWskaznik = true;
    MeasInfo->setPlainText(w.Raport.join(u'\n'));
    TekstStatusu = w.Opis;
    // Only raises the flag, so a valid card does not hide an error found in another one.
    if (w.Blad) BladDanych = true;
    Status = 3;
}

// A card row needs no preparation before insertion; onNewRecord fills it.
void TEdChemSumForm::TblBeforeInsert() {}

void TEdChemSumForm::PTblAfterDelete() {
    TBaseForm::PTblAfterDelete();
    // A deletion does not pass through beforePost, so the change has to be marked here.
    ZapisacZmiany = true;
}

void TEdChemSumForm::MeasInfoDblClick() {
    if (m_wersja > 1) ObliczLaczneNarazenie();
}

// ---------------------------------------------------------------------------------------
// Result panel

void TEdChemSumForm::PokazWyniki() {
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    int miejsca = 0;
    for (int i = 0; i < 3; ++i) {
        Cel& c = cel(i);
        const double l = limit(i);
        // -1 stands for no card row or no measured value, so 0 remains a valid result.
        const double z =
            karta && !Tbl.fieldByName(c.K->Zm).isNull() ? Tbl.fieldByName(c.K->Zm).asFloat() : -1;
        if (z >= 0) miejsca = std::max(miejsca, core::DajMiejscaDziesietne(z));
        // A purpose without a positive limit has its whole row hidden. This also keeps the
        // division by the limit below away from 0.
        const bool widoczne = l > 0;
        c.Zm->setVisible(widoczne);
        c.Wz->setVisible(widoczne);
        c.Kr->setVisible(widoczne);
        if (c.NP) c.NP->setVisible(widoczne);
        if (c.Pom) c.Pom->setVisible(widoczne && karta && Tbl.fieldByName(c.K->Pom).asInteger() == 1);
        if (!widoczne) continue;
        // Prefers the limit stored with the card and falls back on the one from the list when it
        // is null.
        c.Wz->setText(karta ? core::FormatujLiczbe(
                                  Tbl.fieldByName(c.K->Wz).isNull() ? l : Tbl.fieldByName(c.K->Wz).asFloat())
                            : core::FormatujLiczbe(l));
        if (z >= 0) {
            c.Zm->setText(core::FormatujLiczbe(z));
            // Version 2 derives the ratio from the measured value and the limit in the list: 0.5
            // against 2 gives 0.25. Version 1 shows the stored ratio, or the no-result mark when
            // it is null.
            const double kr = m_wersja > 1 ? z / l : Tbl.fieldByName(c.K->Kr).asFloat();
            c.Kr->setText(m_wersja > 1 || !Tbl.fieldByName(c.K->Kr).isNull() ? core::FormatujLiczbe(kr)
                                                                             : kBrakWyniku);
            if (c.Pom) c.Pom->setText(core::FormatujLiczbe(z));
        } else {
            c.Zm->setText(kBrakWyniku);
            c.Kr->setText(kBrakWyniku);
            if (c.Pom) c.Pom->setText(u"0.0"_s);
        }
        if (karta) Tbl.fieldByName(c.K->Wz).setDisplayFormat(core::DajFormatLiczby(l));
    }
    m_miejscaStezenia = miejsca;
    if (m_wersja <= 1) PTbl.fieldByName(u"STEZENIE"_s).setDisplayFormat(core::DajFormatOpcjonalny(miejsca));
    if (karta && m_wersja > 1) {
        // The three uncertainties share one format, wide enough for the one with the most
        // decimals.
        int np = 0;
        for (int i = 0; i < 3; ++i) {
            const double v = Tbl.fieldByName(cel(i).K->NP).asFloat();
            if (v >= 0) np = std::max(np, core::DajMiejscaDziesietne(v));
        }
        m_miejscaNiepewnosci = np;
        for (int i = 0; i < 3; ++i)
            Tbl.fieldByName(cel(i).K->NP).setDisplayFormat(core::DajFormatOpcjonalny(np));
        OdswiezEdycje();
    }
    const bool sumowany = karta && Tbl.fieldByName(u"CZYSUM"_s).asString() == u"T"_s;
    {
        // Signals are blocked because this only mirrors the stored mark and must not look like a
        // user's choice.
        const QSignalBlocker b(DBSumNar);
        DBSumNar->setChecked(sumowany);
    }
    lLaczne->setText(karta ? core::FormatujLiczbe(Tbl.fieldByName(u"NDSLACZKROT"_s).asFloat()) : kBrakWyniku);
}

// The format only grows here. If two decimals are shown, a value with three widens the column to
// three, and a later value with one leaves it at three.
void TEdChemSumForm::poszerzFormatStezenia(double Wartosc) {
    const int m = core::DajMiejscaDziesietne(Wartosc);
    if (m <= m_miejscaStezenia) return;
    m_miejscaStezenia = m;
    PTbl.fieldByName(u"STEZENIE"_s)
        .setDisplayFormat(m_wersja > 1 ? core::DajFormatStaly(m) : core::DajFormatOpcjonalny(m));
}

// Works like poszerzFormatStezenia, but widens only the field given; PokazWyniki brings all three
// to a common count.
void TEdChemSumForm::poszerzFormatNiepewnosci(db::Field& Pole) {
    const int m = core::DajMiejscaDziesietne(Pole.asFloat());
    if (m <= m_miejscaNiepewnosci) return;
    m_miejscaNiepewnosci = m;
    Pole.setDisplayFormat(core::DajFormatOpcjonalny(m));
}

// ---------------------------------------------------------------------------------------
// Limit of quantification

bool TEdChemSumForm::eNDS_pomExit(int i) {
    Cel& c = cel(i);
    if (!c.Pom) return true;
    const std::optional<WpisanaGranica> g = PrzyjmijGraniceOznaczalnosci(c.Pom->text().trimmed(), limit(i));
    if (!g) {
        ui::prompter().message(KomunikatGranicyOznaczalnosci(), this);
        // The call comes while the field is losing focus, so the focus is given back from the
        // event loop after that change is finished. With the edit as context, the timer does
        // nothing if the edit is gone by then.
        QTimer::singleShot(0, c.Pom, [e = c.Pom] { e->setFocus(); });
        return false;
    }
    if (!Tbl.isOpen() || Tbl.isEmpty() || TylkoDoOdczytu()) return true;
    Tbl.edit();
    Tbl.fieldByName(c.K->Zm).setAsFloat(g->Zmierzony);
    Tbl.fieldByName(c.K->Kr).setAsFloat(g->Krotn.Wartosc);
    c.Zm->setText(g->Krotn.EtykietaZm);
    c.Kr->setText(g->Krotn.EtykietaKr);
    ZapisacZmiany = true;
    return true;
}

// ---------------------------------------------------------------------------------------
// Grid buttons

void TEdChemSumForm::DBGridPPEditButtonClick(const QString& Kolumna) {
    // Only full rights to the chemical samples let the buttons change a row.
    if (core::Prawa().PCHEM != core::pdPelny) return;
    if (!PTbl.isOpen()) return;
    // The row goes into edit mode before the dialog opens, so the dialog works on the current
    // sample.
    if (!PTbl.isEditing()) PTbl.edit();
    if (Kolumna == u"STEZENIE"_s) {
        if (const std::optional<double> c = TfrmChemPrzel::Forma().Przelicz(this, false)) {
            // The row may have left edit mode while the dialog was open. A dialog closed without a
            // value leaves the concentration as it is.
            if (!PTbl.isEditing()) PTbl.edit();
            PTbl.fieldByName(u"STEZENIE"_s).setAsFloat(*c);
        }
    }
    Probka p;
    p.Cel = PTbl.fieldByName(u"CEL"_s).asString();
    p.Wariant = PTbl.fieldByName(u"WARIANT"_s).asString();
    // A column other than CEL and WARIANT counts as the concentration button.
    const KolumnaProbki k = Kolumna == u"CEL"_s       ? KolumnaProbki::Cel
                            : Kolumna == u"WARIANT"_s ? KolumnaProbki::Wariant
                                                      : KolumnaProbki::Stezenie;
    PrzyciskProbkiChem(p, k, limit(0), limit(1), limit(2), m_wersja);
    // Written only when changed, so the purpose's validator and the change tracking do not run for
    // nothing.
    if (p.Cel != PTbl.fieldByName(u"CEL"_s).asString()) PTbl.fieldByName(u"CEL"_s).setAsString(p.Cel);
    if (p.Wariant != PTbl.fieldByName(u"WARIANT"_s).asString())
        PTbl.fieldByName(u"WARIANT"_s).setAsString(p.Wariant);
}

// ---------------------------------------------------------------------------------------
// Combined exposure

void TEdChemSumForm::ObliczLaczneNarazenie() {
    if (!FactQry.isOpen() || FactQry.isEmpty()) return;
    const bool przeliczac = PrzeliczacKarte;
    PrzeliczacKarte = false;
    auto przewijanie = std::move(FactQry.afterScroll);
    // A moved-from function has no defined content, so the hook is emptied explicitly. Without it
    // m_czynnikWybrany is not set to 1, and the card and sample hooks do nothing during the walk.
    FactQry.afterScroll = nullptr;
    const int wybrany = FactQry.currentIndex();
    // Restores the state on leaving the method, also when an exception ends it. The row is moved
    // back before the hook returns, so the restoring move does not select the agent anew.
    struct Przywroc {
        TEdChemSumForm* f;
        int wybrany;
        bool przeliczac;
        std::function<void(db::Dataset&)>& hak;
        std::function<void(db::Dataset&)> przewijanie;
        ~Przywroc() {
            f->FactQry.moveTo(wybrany);
            f->PrzeliczacKarte = przeliczac;
            hak = std::move(przewijanie);
        }
    } przywroc{this, wybrany, przeliczac, FactQry.afterScroll, std::move(przewijanie)};

    // Agents without a card row take no part (nothing is written for them).
    QList<CzynnikLaczny> czynniki;
    // The list row of each collected agent. If rows 0 and 2 have cards and row 1 has none, this
    // holds 0 and 2, and result 1 is written to row 2.
    QList<int> wiersze;
    for (int r = 0; r < FactQry.recordCount(); ++r) {
        FactQry.moveTo(r);
        if (!Tbl.isOpen() || Tbl.isEmpty()) continue;
        CzynnikLaczny c;
        c.IdCzynn = Tbl.fieldByName(u"IDCZYNN"_s).asInteger();
        // A null number becomes -1, the mark for no value used in the rest of the card.
        const auto wartosc = [this](const QString& n) {
            const db::Field& f = Tbl.fieldByName(n);
            return f.isNull() ? -1.0 : f.asFloat();
        };
        c.NDSZM = wartosc(u"NDSZM"_s);
        c.NDSWZ = wartosc(u"NDSWZ"_s);
        c.KRNDS = wartosc(u"KRNDS"_s);
        c.CzySum = Tbl.fieldByName(u"CZYSUM"_s).asString();
        c.TypCzyn = Tbl.fieldByName(u"TYPCZYN"_s).asInteger();
        czynniki.append(c);
        wiersze.append(r);
    }
    const LaczneNarazenie l = chemical::ObliczLaczneNarazenie(czynniki, m_wersja);
    MeasInfo->setPlainText(l.Raport.join(u'\n'));
    if (!TylkoDoOdczytu()) {
        for (int i = 0; i < wiersze.size(); ++i) {
            FactQry.moveTo(wiersze[i]);
            const double nowa = l.NDSLaczKrot[i];
            const db::Field& f = Tbl.fieldByName(u"NDSLACZKROT"_s);
            // Compared in single precision, so a difference in the last digits of a double does
            // not rewrite the row. A null is replaced in any case.
            if (!f.isNull() && float(f.asFloat()) == float(nowa)) continue;
            Tbl.edit();
            Tbl.fieldByName(u"NDSLACZKROT"_s).setAsFloat(nowa);
            // Posted at once, before the walk moves on to the next agent.
            Tbl.post();
        }
    }
    // The guard object moves back only when the method ends, but the label below needs the
    // selected agent's card now.
    FactQry.moveTo(wybrany);
    lLaczne->setText(Tbl.isOpen() && !Tbl.isEmpty()
                         ? core::FormatujLiczbe(Tbl.fieldByName(u"NDSLACZKROT"_s).asFloat())
                         : kBrakWyniku);
}

// ---------------------------------------------------------------------------------------
// OK

void TEdChemSumForm::okClick() {
    if (m_wersja > 1 && !ZapisacZmiany && !TylkoDoOdczytu()) {
        // Rows still being edited count as changes.
        if (PTbl.isOpen() && PTbl.isEditing() && PTbl.isModified()) ZapisacZmiany = true;
        if (!ZapisacZmiany) {
            TblAfterCancel();
            accept();
            return;
        }
    }
    OKBtnClick();
}

} // namespace kelm::chemical
