/*
 * Edits a card of repeated work operations: a grid of operations as detail rows and three
 * read-only counts held in the master record. The constructor defines both tables, links them by
 * ID and binds the grid and the edits to them. Showing the form for a card with status 0 or 1 puts
 * the master record into editing and clears the counts. The calculation then reads the detail
 * rows, passes them to the monotony rules and writes the three counts back, which it does only
 * while the master record is being edited.
 */
#include "factors/climate_load/static_monotony/cards/monotony_card_editor.h"

#include "core/window_positions.h"
#include "factors/climate_load/rules/monotony.h"
#include "factors/climate_load/static_monotony/cards/card_support.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// The order is shared by the captions in the constructor and by Pow1 to Pow3 in ObliczKarte, so a
// reordering here would put counts under the wrong label.
const QString kLiczbyPow[] = {u"LICZBAPOW1"_s, u"LICZBAPOW2"_s, u"LICZBAPOW3"_s};

QList<OperacjaMonotypii> operacjeKarty(const db::Dataset& P) {
    QList<OperacjaMonotypii> o;
    // The field positions are looked up once, before the loop, and then reused for each row.
    const int id = P.fieldByName(u"POMIARID"_s).index(), cz = P.fieldByName(u"CZYNNOSC"_s).index(),
              t = P.fieldByName(u"CZAS"_s).index(), k = P.fieldByName(u"KLASOPER"_s).index(),
              n = P.fieldByName(u"LICZBAOPER"_s).index();
    // Rows are read by number through valueAt, so the loop itself does not move the current record
    // of the dataset.
    for (int r = 0; r < P.recordCount(); ++r)
        o << OperacjaMonotypii{P.valueAt(r, id).toInt(), P.valueAt(r, cz).toString(),
                               P.valueAt(r, t).toDouble(), P.valueAt(r, k).toString(),
                               P.valueAt(r, n).toInt()};
    return o;
}

} // namespace

TEdMonotForm::TEdMonotForm(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    setObjectName(u"EdMonotForm"_s);
    setWindowTitle(u"Częstość powtórzeń operacji roboczych (monotypia)"_s);
    Tbl.setTableName(u"PMONOT"_s);
    for (const QString& k : kLiczbyPow)
        Tbl.addField(k, FieldType::Integer);

    PTbl.setTableName(u"PMONOTP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true).setDisplayLabel(u"Lp."_s);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250).setVisible(false);
    PTbl.addField(u"CZAS"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
    PTbl.addField(u"KLASOPER"_s, FieldType::String, 10);
    PTbl.addField(u"LICZBAOPER"_s, FieldType::SmallInt);
    PTbl.addCalculatedField(u"UCIAZLIWOSC"_s, FieldType::String, 10);
    // The nuisance rating follows from the type and count of the same row, which is why its grid
    // column is read-only further down.
    PTbl.onCalcFields = [](db::Dataset& P) {
        P.fieldByName(u"UCIAZLIWOSC"_s)
            .setValue(UciazliwoscOperacji(P.fieldByName(u"KLASOPER"_s).asString(),
                                          P.fieldByName(u"LICZBAOPER"_s).asInteger()));
    };
    // The operation number is unique only within a card, so the key needs the card's ID as well.
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // The callback sets a count of 0 and the default operation type, so both inputs of the
    // calculated rating have a value.
    NumerujWierszePTbl([this](db::Dataset& P, int) {
        P.fieldByName(u"LICZBAOPER"_s).setAsInteger(0);
        P.fieldByName(u"KLASOPER"_s).setAsString(DomyslnyTypOperacji());
    });

    // ---- the operations
    auto* gora = new QGroupBox(u"Zestawienie szczegółowych danych pomiarowych"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    DBGrid1 = new QTableView(gora);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    gl->addWidget(DBGrid1);
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    db::GridColumn typ = kolumnaKarty(u"KLASOPER"_s, u"Typ operacji"_s, 12);
    // Offers the type names supplied by the monotony rules, whose UciazliwoscOperacji receives the
    // chosen text.
    typ.pickList = NazwyTypowOperacji();
    db::GridColumn uciazliwosc = kolumnaKarty(u"UCIAZLIWOSC"_s, u"Uciążliwość"_s, 10);
    uciazliwosc.readOnly = true;
    m_model->setColumns({kolumnaKarty(u"POMIARID"_s, u"Lp."_s, 4),
                         kolumnaKarty(u"CZYNNOSC"_s, u"Nazwa wykonywanej operacji"_s, 30),
                         kolumnaKarty(u"CZAS"_s, u"Czas [s]"_s, 8), typ,
                         kolumnaKarty(u"LICZBAOPER"_s, u"Liczba op./zmianę"_s, 10), uciazliwosc});
    db::attachDatasetView(DBGrid1, m_model.get());
    DodajNaStronie(gora, 1);

    // ---- the counts of the card
    auto* dol = new QGroupBox(u"Liczba powtórzeń na zmianę roboczą dla najniekorzystniejszej sytuacji"_s);
    dol->setObjectName(u"pDol"_s);
    auto* g = new QGridLayout(dol);
    // Each entry holds the address of a member pointer, so the loop can both create the edit and
    // store it in the form.
    const struct {
        QString opis;
        QLineEdit** edycja;
    } liczby[] = {{u"Operacja precyzyjna :"_s, &dbeLICZBAPOW1},
                  {u"Operacja do 10kG :"_s, &dbeLICZBAPOW2},
                  {u"Operacja powyżej 10kG :"_s, &dbeLICZBAPOW3}};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(liczby[i].opis, dol), i, 0);
        *liczby[i].edycja = PowiazEdycje(poleWyniku(dol, u"dbe"_s + kLiczbyPow[i]), Tbl, kLiczbyPow[i]);
        g->addWidget(*liczby[i].edycja, i, 1);
    }
    g->setColumnStretch(2, 1);
    DodajNaStronie(dol);
    DescrData->show();
}

TEdMonotForm::~TEdMonotForm() {
    core::ZapiszRozmiarFormy(this);
}

void TEdMonotForm::FormShow() {
    TBaseForm::FormShow();
    // Old counts are cleared only for status 0 or 1 on a writable, open and non-empty card; other
    // cards show what is stored.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        // Editing must begin before the fields are set, and ObliczKarte relies on this state when
        // it stores its results.
        Tbl.edit();
        for (const QString& k : kLiczbyPow)
            Tbl.fieldByName(k).setAsInteger(0);
    }
    OdswiezEdycje();
}

void TEdMonotForm::ObliczKarte() {
    const KartaMonotypii k = ObliczKarteMonotypii(operacjeKarty(PTbl));
    // Outside editing the counts are not stored, but the status text and the status below are set
    // all the same.
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        Tbl.fieldByName(kLiczbyPow[0]).setAsInteger(k.Liczby.Pow1);
        Tbl.fieldByName(kLiczbyPow[1]).setAsInteger(k.Liczby.Pow2);
        Tbl.fieldByName(kLiczbyPow[2]).setAsInteger(k.Liczby.Pow3);
    }
    TekstStatusu = k.Status;
    // FormShow clears counts only for status 0 or 1, so with status 3 they remain.
    Status = 3;
    // Comes last so that the edits show the counts just written.
    OdswiezEdycje();
}

} // namespace kelm::climate_load
