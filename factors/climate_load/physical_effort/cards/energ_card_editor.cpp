/*
 * Edits the energy expenditure card: a table of activities with time and expenditure per minute,
 * and a summary computed from it. The activities can be shown in kJ or kcal, and m_jednostka says
 * which unit the rows hold at the moment. Changing the unit converts the rows first, then the
 * unit, then recomputes the summary in ObliczKarte. Before saving, the card is brought back to kJ.
 */
#include "factors/climate_load/physical_effort/cards/energ_card_editor.h"

#include "core/window_positions.h"
#include "factors/climate_load/rules/physical_effort.h"
#include "factors/climate_load/static_monotony/cards/card_support.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// Rows are read by index through valueAt, so the current record of the table does not move while
// the card is being computed.
QList<CzynnoscWysilku> czynnosciWysilku(const db::Dataset& P) {
    QList<CzynnoscWysilku> c;
    const int id = P.fieldByName(u"POMIARID"_s).index(), cz = P.fieldByName(u"CZYNNOSC"_s).index(),
              t = P.fieldByName(u"T"_s).index(), we = P.fieldByName(u"WEMIN"_s).index();
    for (int r = 0; r < P.recordCount(); ++r)
        c << CzynnoscWysilku{P.valueAt(r, id).toInt(), P.valueAt(r, cz).toString(), P.valueAt(r, t).toInt(),
                             P.valueAt(r, we).toDouble()};
    return c;
}

// A field check of the activities: the rule's message refuses the value.
void sprawdzPoleWysilku(const std::optional<QString>& Blad) {
    if (Blad) throw db::DatasetError(*Blad);
}

} // namespace

TEdEnergForm::TEdEnergForm(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    setObjectName(u"EdEnergForm"_s);
    setWindowTitle(u"Wysiłek fizyczny (wydatek energetyczny)"_s);
    Tbl.setTableName(u"PWYSFIZ"_s);
    for (const QString& k : {u"WARTZMNAZMROB"_s, u"WARTZMNAMIN"_s, u"WARTZMNA6H"_s})
        Tbl.addField(k, FieldType::Float).setDisplayFormat(u"0.0"_s);
    for (const QString& k : {u"KOBIETY"_s, u"KOBCIEZ"_s, u"MEZCZYZNI"_s, u"CHLPC18"_s, u"DZIEWCZ18"_s,
                             u"CHLPC16"_s, u"DZIEWCZ16"_s, u"JEDNOSTKA"_s})
        Tbl.addField(k, FieldType::SmallInt);
    Tbl.addField(u"CZYNNOSC"_s, FieldType::String, 40);

    PTbl.setTableName(u"PWFIZP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    // Null is let through, so a row can be started before its time is known; the rule judges only
    // a value that is there.
    PTbl.addField(u"T"_s, FieldType::SmallInt).onValidate = [](db::Field& f) {
        if (!f.isNull()) sprawdzPoleWysilku(SprawdzCzasCzynnosci(f.asInteger()));
    };
    PTbl.addField(u"WEMIN"_s, FieldType::Float).setDisplayFormat(u"0.0"_s).onValidate = [](db::Field& f) {
        if (!f.isNull()) sprawdzPoleWysilku(SprawdzWEMIN(f.asFloat()));
    };
    PTbl.addCalculatedField(u"WE8h"_s, FieldType::Float).setDisplayFormat(u"0.0"_s);
    // Minutes times expenditure per minute: 120 min at 10.5 gives 1260.0. The result is in the
    // unit the rows hold.
    PTbl.onCalcFields = [](db::Dataset& P) {
        P.fieldByName(u"WE8h"_s).setAsFloat(P.fieldByName(u"T"_s).asInteger() *
                                            P.fieldByName(u"WEMIN"_s).asFloat());
    };
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    NumerujWierszePTbl();

    // ---- the activities
    auto* gora = new QGroupBox(u"Szczegółowe wyniki pomiarów wydatku energetycznego"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    DBGrid1 = new QTableView(gora);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    gl->addWidget(DBGrid1);
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    // The column is calculated from the other two, so the grid must not accept typing in it.
    db::GridColumn we8h = kolumnaKarty(u"WE8h"_s, u"Wydatek na zmianę"_s, 10);
    we8h.readOnly = true;
    m_model->setColumns({kolumnaKarty(u"POMIARID"_s, u"L.p."_s, 4),
                         kolumnaKarty(u"CZYNNOSC"_s, u"Nazwa czynności roboczej"_s, 35),
                         kolumnaKarty(u"T"_s, u"Czas [min]"_s, 8),
                         kolumnaKarty(u"WEMIN"_s, u"Wydatek minutowy"_s, 10), we8h});
    db::attachDatasetView(DBGrid1, m_model.get());
    DodajNaStronie(gora, 1);

    // ---- the summary and the unit
    auto* dol = new QGroupBox;
    dol->setObjectName(u"pDol"_s);
    dol->setToolTip(u"Zbiorcze zestawienie wyników pomiarów"_s);
    auto* g = new QGridLayout(dol);
    g->addWidget(new QLabel(u"Wydatek energetyczny minutowy :"_s, dol), 0, 0);
    g->addWidget(dbeWARTZMNAMIN = PowiazEdycje(poleWyniku(dol, u"dbeWARTZMNAMIN"_s), Tbl, u"WARTZMNAMIN"_s),
                 0, 1);
    g->addWidget(new QLabel(u"Wydatek energetyczny ogółem :"_s, dol), 1, 0);
    g->addWidget(dbeWARTZMNAZMROB =
                     PowiazEdycje(poleWyniku(dol, u"dbeWARTZMNAZMROB"_s), Tbl, u"WARTZMNAZMROB"_s),
                 1, 1);
    auto* jedn = new QGroupBox(u"Jedn.pom."_s, dol);
    jedn->setObjectName(u"gbJednostka"_s);
    auto* jl = new QVBoxLayout(jedn);
    RBkJ = new QRadioButton(u"[kJ]"_s, jedn);
    RBkJ->setObjectName(u"RBkJ"_s);
    RBkCal = new QRadioButton(u"[kCal]"_s, jedn);
    RBkCal->setObjectName(u"RBkCal"_s);
    jl->addWidget(RBkJ);
    jl->addWidget(RBkCal);
    g->addWidget(jedn, 0, 2, 2, 1);
    g->setColumnStretch(3, 1);
    DodajNaStronie(dol);
    DescrData->show();

    // clicked comes from the user's action and not from setChecked, so setting the buttons in code
    // does not start a conversion.
    connect(RBkJ, &QRadioButton::clicked, this, db::guard([this] { PrzeliczJednostki(jwKJ); }, this));
    connect(RBkCal, &QRadioButton::clicked, this, db::guard([this] { PrzeliczJednostki(jwKcal); }, this));
}

TEdEnergForm::~TEdEnergForm() {
    core::ZapiszRozmiarFormy(this);
}

void TEdEnergForm::FormShow() {
    TBaseForm::FormShow();
    const bool dane = Tbl.isOpen() && !Tbl.isEmpty();
    // On an editable card in status 0 or 1 the results start at zero and the unit at kJ; otherwise
    // the stored values are shown as they are.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && dane) {
        Tbl.edit();
        for (const QString& k : {u"WARTZMNAZMROB"_s, u"WARTZMNAMIN"_s, u"WARTZMNA6H"_s})
            Tbl.fieldByName(k).setAsFloat(0);
        Tbl.fieldByName(u"JEDNOSTKA"_s).setAsInteger(jwKJ);
        Tbl.fieldByName(u"CZYNNOSC"_s).setAsString(QString());
    }
    // Read after the reset above, so a card just reset shows kJ. Without a record kJ is assumed.
    const int zapisana = dane ? Tbl.fieldByName(u"JEDNOSTKA"_s).asInteger() : jwKJ;
    // A unit other than kJ or kcal checks neither button; the activities are taken as kJ.
    m_jednostka = JednostkaKartyWysilku(zapisana);
    {
        const QSignalBlocker a(RBkJ), b(RBkCal);
        // Qt does not let the checked button of an exclusive group be unchecked by itself.
        // Exclusivity is lifted while both states are set, so that neither may end up checked.
        RBkJ->setAutoExclusive(false);
        RBkCal->setAutoExclusive(false);
        RBkJ->setChecked(zapisana == jwKJ);
        RBkCal->setChecked(zapisana == jwKcal);
        RBkJ->setAutoExclusive(true);
        RBkCal->setAutoExclusive(true);
    }
    OdswiezEdycje();
}

void TEdEnergForm::PrzeliczJednostki(int Docelowa) {
    // A click on the button of the current unit must not convert the rows a second time.
    if (Docelowa == m_jednostka) return;
    // Until the loop ends some rows are in the old unit and some in the new one, so a card
    // computed midway would be wrong; the flag holds the recalculation back.
    PrzeliczacKarte = false;
    if (PTbl.isOpen()) {
        PTbl.checkBrowseMode();
        for (int r = 0; r < PTbl.recordCount(); ++r) {
            PTbl.moveTo(r);
            PTbl.edit();
            db::Field& f = PTbl.fieldByName(u"WEMIN"_s);
            f.setAsFloat(PrzeliczWydatek(f.asFloat(), m_jednostka, Docelowa));
            PTbl.post();
        }
    }
    // Changed only after the last row, because the conversion above still needs the old unit as
    // its source.
    m_jednostka = Docelowa;
    PrzeliczacKarte = true;
    // Set before the recalculation, as ObliczKarte appends its own status text to this one.
    TekstStatusu = StatusPrzeliczeniaJednostek();
    PrzeliczKarte();
}

void TEdEnergForm::SprawdzPrzedZapisem() {
    if (m_jednostka == jwKJ) return;
    // The card is stored in kJ; the unit buttons follow.
    PrzeliczJednostki(jwKJ);
    // Exclusivity of the group unchecks the kcal button; the signals of this one are blocked
    // because the rows are converted already.
    const QSignalBlocker b(RBkJ);
    RBkJ->setChecked(true);
}

void TEdEnergForm::ObliczKarte() {
    const KartaWysilku k = ObliczKarteWysilku(czynnosciWysilku(PTbl), m_jednostka);
    // The summary is written only while the card is being edited; a card merely viewed keeps its
    // stored values, though the status text and the fields shown are still refreshed.
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        Tbl.fieldByName(u"WARTZMNAZMROB"_s).setAsFloat(k.WARTZMNAZMROB);
        Tbl.fieldByName(u"WARTZMNAMIN"_s).setAsFloat(k.WARTZMNAMIN);
        Tbl.fieldByName(u"WARTZMNA6H"_s).setAsFloat(k.WARTZMNA6H);
        Tbl.fieldByName(u"CZYNNOSC"_s).setAsString(k.CZYNNOSC);
        Tbl.fieldByName(u"JEDNOSTKA"_s).setAsInteger(k.JEDNOSTKA);
    }
    TekstStatusu += k.Status;
    Status = 3;
    OdswiezEdycje();
}

} // namespace kelm::climate_load
