/*
 * Builds and drives the cold-microclimate card editors: one form for version 1 and one shared by
 * versions 2 and 3, told apart by m_wersja. Each constructor declares the fields of the card table
 * Tbl and of its detail table PTbl, joined through ID, then lays out grids and result fields over
 * them. Field hooks check what is typed and throw db::DatasetError to refuse it. ObliczKarte
 * copies the detail rows into plain structs, has the rules compute the summary and writes that to
 * the card and the form's status. Fields must be added before any hook that looks them up by name.
 */
#include "factors/climate_load/microclimate/cards/cold_card_editors.h"

#include "core/window_positions.h"
#include "factors/climate_load/microclimate/panels/mklim_zimny_panel.h"
#include "factors/climate_load/rules/microclimate_cold.h"
#include "factors/climate_load/rules/microclimate_cold_stress.h"
#include "factors/climate_load/static_monotony/cards/card_support.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/db/display_format.h"
#include "platform/ui/prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

using db::FieldType;

// A check of the rules: its refusal text becomes the field's refusal.
void odmowZimny(const QString& Blad) {
    // The rules return their refusal as text instead of throwing, so an empty text is the accepted
    // case.
    if (!Blad.isEmpty()) throw db::DatasetError(Blad);
}

// Null passes and so does exactly 0: -0.1 is refused, 0 is not.
void nieUjemnaZimny(db::Field& F, const QString& Blad) {
    if (!F.isNull() && F.asFloat() < 0.0) throw db::DatasetError(Blad);
}

// Outdoor work is shown and typed as "Nie" / "Tak".
bool pracaNaZewnatrz(const db::Field& F) {
    // Null counts as indoor work and any non-zero integer as outdoor, so callers need no null test
    // of their own.
    return !F.isNull() && F.asInteger() != 0;
}

// Only the exact text "Tak" stores 1; anything else, an empty text or "tak" included, stores 0.
// The words must stay identical to the pick list in zbuduj(), or a choice of outdoor work would be
// saved as indoor.
void takNie(db::Field& F) {
    F.onGetText = [](const db::Field& f, bool) { return pracaNaZewnatrz(f) ? u"Tak"_s : u"Nie"_s; };
    F.onSetText = [](db::Field& f, const QString& t) { f.setAsInteger(t == u"Tak"_s ? 1 : 0); };
}

// The text of a value the card or row has; " - " stands for one it has not.
QString tekstKreska(const db::Field& F) {
    // Null gives an empty text here. The " - " comes from the callers, which decide on it before
    // they call this.
    if (F.isNull()) return {};
    if (F.type() == FieldType::String) return F.asString();
    // The field's display format, as without the hook.
    return db::formatFloatDisplay(F.displayFormat(), F.asFloat());
}

QLabel* napisZimny(const QString& Tekst, QWidget* Rodzic) {
    return new QLabel(Tekst, Rodzic);
}

// One result of the card: its label and the read-only edit of its field.
QLineEdit* wynikZimny(QGridLayout* G, QWidget* Rodzic, int Wiersz, const QString& Opis,
                      const QString& Kolumna, framework::TBaseForm& Forma) {
    G->addWidget(napisZimny(Opis, Rodzic), Wiersz, 0);
    // The edit is named after its column, so VAR gives dbeVAR. It is bound to the card table, not
    // to PTbl, which has columns of the same names for single activities.
    QLineEdit* e = Forma.PowiazEdycje(poleWyniku(Rodzic, u"dbe"_s + Kolumna), Forma.Tbl, Kolumna);
    G->addWidget(e, Wiersz, 1);
    return e;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Version 1

TEdMC1Form::TEdMC1Form(QWidget* parent) : TBaseForm(parent) {
    setObjectName(u"EdMC1Form"_s);
    setWindowTitle(u"Mikroklimat zimny"_s);
    Tbl.setTableName(u"PMKLMZIM"_s);
    for (const QString& k : {u"VAR"_s, u"TA"_s, u"WARTZM"_s})
        Tbl.addField(k, FieldType::Float).setDisplayFormat(u"0.00"_s);
    // A new card starts with numbers in its three results, so they read 0.00 and not as blanks.
    Tbl.onNewRecord = [](db::Dataset& T) {
        for (const QString& k : {u"VAR"_s, u"TA"_s, u"WARTZM"_s})
            T.fieldByName(k).setAsFloat(0);
    };

    // VAR, TA and WARTZM occur in both tables: here they belong to one activity, in Tbl to the
    // summary of the whole card.
    PTbl.setTableName(u"PMIKRZP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    PTbl.addField(u"TPOM"_s, FieldType::Float).onValidate = [](db::Field& f) {
        nieUjemnaZimny(f, u"Wartość czasu ekspozycji nie może być ujemna."_s);
    };
    PTbl.addField(u"VAR"_s, FieldType::Float).onValidate = [](db::Field& f) {
        nieUjemnaZimny(f, u"Prędkość ruchu powietrza nie może być mniejsza od zera."_s);
    };
    // Temperatures below zero are normal input for cold work, so TA has no sign check, unlike its
    // neighbours.
    PTbl.addField(u"TA"_s, FieldType::Float);
    PTbl.addField(u"WARTZM"_s, FieldType::Float).onValidate = [](db::Field& f) {
        nieUjemnaZimny(f, u"Wartość wskaźnika WCI nie może być mniejsza od zera."_s);
    };
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    // The detail rows follow the card's ID. As ID is also the first part of the key, POMIARID has
    // to be unique only within one card.
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // The callback only sets the four numeric values to 0, so an activity with nothing typed yet
    // enters the computation with numbers and not nulls.
    NumerujWierszePTbl([this](db::Dataset& P, int) {
        for (const QString& k : {u"VAR"_s, u"TA"_s, u"WARTZM"_s, u"TPOM"_s})
            P.fieldByName(k).setAsFloat(0);
    });

    auto* gora = new QGroupBox(u"Zestawienie szczegółowych danych pomiarowych"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    DBGridMeas = new QTableView(gora);
    DBGridMeas->setObjectName(u"DBGridMeas"_s);
    gl->addWidget(DBGridMeas);
    // The model keeps a pointer to PTbl, which is inherited. Members of this class are destroyed
    // before those of the base, so the model does not outlive its table.
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    db::GridColumn wci = kolumnaKarty(u"WARTZM"_s, u"Wskaźnik WCI"_s, 10);
    // The ellipsis button computes the WCI, but the cell stays open to typing, so a measured value
    // can be entered instead. The hook must be set before the column is copied into the list for
    // setColumns.
    wci.onEllipsis = [this](db::Dataset&, db::Field&) { DBGridMeasEditButtonClick(); };
    m_model->setColumns({kolumnaKarty(u"POMIARID"_s, u"Lp."_s, 4),
                         kolumnaKarty(u"CZYNNOSC"_s, u"Opis czynności"_s, 30),
                         kolumnaKarty(u"VAR"_s, u"Prędkość pow. [m/s]"_s, 10),
                         kolumnaKarty(u"TA"_s, u"Temp. pow. [°C]"_s, 10), wci,
                         kolumnaKarty(u"TPOM"_s, u"Czas ekspoz. [min]"_s, 10)});
    db::attachDatasetView(DBGridMeas, m_model.get());
    DodajNaStronie(gora, 1);

    auto* wynik = new QGroupBox;
    wynik->setObjectName(u"pWynik"_s);
    auto* g = new QGridLayout(wynik);
    dbeVAR = wynikZimny(g, wynik, 0, u"Prędkość ruchu powietrza"_s, u"VAR"_s, *this);
    g->addWidget(napisZimny(u"[m/s]"_s, wynik), 0, 2);
    dbeTA = wynikZimny(g, wynik, 1, u"Temperatura powietrza"_s, u"TA"_s, *this);
    g->addWidget(napisZimny(u"[°C]"_s, wynik), 1, 2);
    dbeWARTZM = wynikZimny(g, wynik, 2, u"Wskaźnik WCI wyliczony lub zmierzony"_s, u"WARTZM"_s, *this);
    g->addWidget(napisZimny(u"[kcal/m2h]"_s, wynik), 2, 2);
    g->setColumnStretch(3, 1);
    DodajNaStronie(wynik);
    DescrData->show();
}

TEdMC1Form::~TEdMC1Form() {
    core::ZapiszRozmiarFormy(this);
}

void TEdMC1Form::FormShow() {
    TBaseForm::FormShow();
    // Results are reset only for status 0 or 1, on a writable form with a card row; with another
    // status the stored values stay. Tbl is left in edit state on purpose of the flow: ObliczKarte
    // writes its results only while the card is being edited.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        for (const QString& k : {u"VAR"_s, u"TA"_s, u"WARTZM"_s})
            Tbl.fieldByName(k).setAsFloat(0);
    }
    OdswiezEdycje();
}

void TEdMC1Form::DBGridMeasEditButtonClick() {
    // Without the full right, an open table or a row there is nothing to compute for, and the
    // click does nothing.
    if (!PelnePrawoMikroklimatu() || !PTbl.isOpen() || PTbl.isEmpty()) return;
    PTbl.edit();
    // Speed and temperature come from the current row itself. The result stays in the row being
    // edited; it is not posted here.
    PTbl.fieldByName(u"WARTZM"_s)
        .setAsFloat(ObliczWCI(PTbl.fieldByName(u"VAR"_s).asFloat(), PTbl.fieldByName(u"TA"_s).asFloat()));
}

void TEdMC1Form::ObliczKarte() {
    QList<WierszWCI> wiersze;
    // The column positions are looked up once, because valueAt takes an index. It also takes the
    // row number, so the loop needs no first() or next() calls that would move the user's current
    // row.
    const int wci = PTbl.fieldByName(u"WARTZM"_s).index(), var = PTbl.fieldByName(u"VAR"_s).index(),
              ta = PTbl.fieldByName(u"TA"_s).index(), t = PTbl.fieldByName(u"TPOM"_s).index();
    for (int r = 0; r < PTbl.recordCount(); ++r)
        wiersze << WierszWCI{PTbl.valueAt(r, wci).toDouble(), PTbl.valueAt(r, var).toDouble(),
                             PTbl.valueAt(r, ta).toDouble(), PTbl.valueAt(r, t).toDouble()};
    const KartaWCI k = ObliczKarteWCI(wiersze);
    // The card row is written only if it is already in edit state; a recalculation does not start
    // an edit by itself. The exposure time and status below are set in either case, so the form
    // can show them for a card that is only viewed.
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        Tbl.fieldByName(u"VAR"_s).setAsFloat(k.VAR);
        Tbl.fieldByName(u"TA"_s).setAsFloat(k.TA);
        Tbl.fieldByName(u"WARTZM"_s).setAsFloat(k.WARTZM);
    }
    CzasEksp = k.CzasEksp;
    TekstStatusu = k.Status;
    Status = k.StatusPomiaru;
    OdswiezEdycje();
}

// ---------------------------------------------------------------------------------------
// Versions 2 and 3

TEdMCIREQForm::TEdMCIREQForm(int Wersja, QWidget* parent) : TBaseForm(parent), m_wersja(Wersja) {
    setObjectName(u"EdMC"_s + QString::number(Wersja) + u"Form"_s);
    setWindowTitle(u"Mikroklimat zimny"_s);
    // The order matters: zbuduj() binds models and edits to the fields that polaTabel() creates,
    // and the window size is read last, when the splitter and its groups exist.
    polaTabel();
    zbuduj();
    core::CzytajRozmiarFormy(this);
}

TEdMCIREQForm::~TEdMCIREQForm() {
    core::ZapiszRozmiarFormy(this, pGora);
}

// Resets the computed results only, for new records and for FormShow; WARTDOP, WERSJA and
// PRACANAZEWN are left alone. Tbl must already be in edit or insert state.
void TEdMCIREQForm::zerujKarte() {
    for (const QString& k : {u"WARTZM"_s, u"ICLR"_s, u"IREQMIN"_s, u"IREQN"_s})
        Tbl.fieldByName(k).setAsFloat(0);
    // The allowed time is text and exists only in version 3, so it is looked up under this check
    // and cleared, not set to 0.
    if (m_wersja == 3) Tbl.fieldByName(u"DOZWCZAS"_s).clear();
}

void TEdMCIREQForm::polaTabel() {
    const bool v3 = m_wersja == 3;
    Tbl.setTableName(u"PMKLMZIM"_s);
    for (const QString& k : {u"WARTZM"_s, u"WARTDOP"_s, u"ICLR"_s, u"IREQMIN"_s, u"IREQN"_s})
        Tbl.addField(k, FieldType::Float).setDisplayFormat(u"0.00"_s);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);
    Tbl.addField(u"PRACANAZEWN"_s, FieldType::SmallInt);
    // Without outdoor work the card has no WCI (version 2: a WCI of 0) or no twc and time.
    const auto bezZewnKarty = [](const db::Field& f) {
        // The flag is read through the field's own dataset, so the dash depends on the same row as
        // the value it replaces.
        return !pracaNaZewnatrz(f.dataset().fieldByName(u"PRACANAZEWN"_s));
    };
    db::Field& wartzm = Tbl.fieldByName(u"WARTZM"_s);
    // Version 3 decides by the outdoor flag, because 0 °C is a genuine wind-chill temperature.
    // Version 2 can use the value itself as the marker. A stored 0 on an outdoor card therefore
    // shows as 0.00 in version 3 and as " - " in version 2.
    if (v3)
        wartzm.onGetText = [bezZewnKarty](const db::Field& f, bool) {
            return bezZewnKarty(f) ? u" - "_s : tekstKreska(f);
        };
    else
        wartzm.onGetText = [](const db::Field& f, bool) {
            return !f.isNull() && f.asFloat() == 0.0 ? u" - "_s : tekstKreska(f);
        };
    if (v3)
        Tbl.addField(u"DOZWCZAS"_s, FieldType::String, 21).onGetText =
            [bezZewnKarty](const db::Field& f, bool) { return bezZewnKarty(f) ? u" - "_s : f.asString(); };
    Tbl.onNewRecord = [this](db::Dataset&) { zerujKarte(); };

    PTbl.setTableName(u"PMIKRZP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    PTbl.addField(u"TPOM"_s, FieldType::Float).onValidate = [](db::Field& f) {
        // The null test guards the dereference of liczbaPola's result. An empty time is accepted,
        // and only an entered value is put to the rule; TA, P and VAR below follow the same
        // pattern.
        if (!f.isNull()) odmowZimny(SprawdzTPOMZimny(*liczbaPola(f)));
    };
    PTbl.addField(u"PRACANAZEWN"_s, FieldType::SmallInt);
    takNie(PTbl.fieldByName(u"PRACANAZEWN"_s));
    PTbl.addField(u"M"_s, FieldType::Float);
    PTbl.addField(u"W"_s, FieldType::Float);
    PTbl.addField(u"TA"_s, FieldType::Float).onValidate = [](db::Field& f) {
        if (!f.isNull()) odmowZimny(SprawdzTAZimny(*liczbaPola(f)));
    };
    PTbl.addField(u"TR"_s, FieldType::Float);
    // The cold-stress computation reads it in every version.
    PTbl.addField(u"V10"_s, FieldType::Float);
    PTbl.addField(u"P"_s, FieldType::Float).onValidate = [](db::Field& f) {
        if (!f.isNull()) odmowZimny(SprawdzPZimny(*liczbaPola(f)));
    };
    PTbl.addField(u"VWALK"_s, FieldType::Float);
    PTbl.addField(u"VAR"_s, FieldType::Float).onValidate = [](db::Field& f) {
        if (!f.isNull()) odmowZimny(SprawdzVARZimny(*liczbaPola(f)));
    };
    PTbl.addField(u"RH"_s, FieldType::Float);
    PTbl.addField(u"ICL"_s, FieldType::Float);
    PTbl.addField(u"WARTZM"_s, FieldType::Float).onValidate = [](db::Field& f) {
        nieUjemnaZimny(f, u"Wartość wskaźnika WCI nie może być mniejsza od zera."_s);
    };

    // The walking speed follows the metabolic rate.
    PTbl.fieldByName(u"M"_s).onValidate = [this](db::Field& f) {
        odmowZimny(SprawdzMZimny(liczbaPola(f)));
        db::Field& vwalk = f.dataset().fieldByName(u"VWALK"_s);
        if (const auto v = PoprawionaPredkoscChodzenia(*liczbaPola(f), liczbaPola(vwalk))) {
            vwalk.setAsFloat(*v);
            ui::prompter().message(KomunikatZmianyPredkosciChodzenia(*v), this);
        }
    };
    // The reverse direction: an entered speed is checked against the row's metabolic rate. M is
    // passed on without being dereferenced, so the rule itself deals with a rate not yet entered.
    PTbl.fieldByName(u"VWALK"_s).onValidate = [](db::Field& f) {
        if (!f.isNull())
            odmowZimny(SprawdzVWALKZimny(liczbaPola(f.dataset().fieldByName(u"M"_s)), *liczbaPola(f)));
    };
    // When an activity is switched to indoor work, its wind speed at 10 m goes back to 0, so no
    // leftover value stays in the row. Version 2 shows no V10 column and does without this.
    if (v3)
        PTbl.fieldByName(u"PRACANAZEWN"_s).onChange = [](db::Field& f) {
            if (!pracaNaZewnatrz(f)) f.dataset().fieldByName(u"V10"_s).setAsFloat(0);
        };

    // These values come from onCalcFields for each row and are not typed in. The lower grid shows
    // them and ObliczKarte reads them back as input for the card's summary.
    for (const QString& k : {u"pIREQmin"_s, u"pIREQn"_s, u"pICLmin"_s, u"pICLn"_s, u"pWCI"_s})
        PTbl.addCalculatedField(k, FieldType::Float);
    PTbl.addCalculatedField(u"pTallowed"_s, FieldType::String, 16);
    const auto bezZewnWiersza = [](const db::Field& f) {
        return !pracaNaZewnatrz(f.dataset().fieldByName(u"PRACANAZEWN"_s));
    };
    PTbl.fieldByName(u"pWCI"_s).onGetText = [bezZewnWiersza](const db::Field& f, bool) {
        return bezZewnWiersza(f) ? u" - "_s : tekstKreska(f);
    };
    PTbl.fieldByName(u"pTallowed"_s).onGetText = [bezZewnWiersza](const db::Field& f, bool) {
        return bezZewnWiersza(f) ? u" - "_s : f.asString();
    };
    // An error of the computation leaves the row's values empty; the card reports it.
    PTbl.onCalcFields = [this](db::Dataset& P) {
        // Only db::DatasetError is held back; other exceptions pass through. An insulation value
        // left empty by a failed row reaches ObliczKarte as nullopt, so the rules can tell it from
        // a computed 0.
        try {
            ThofrmMKlimZimny::ObliczIREQ(P, m_wersja);
        } catch (const db::DatasetError&) {
        }
    };

    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    PTbl.beforeInsert = [this](db::Dataset& P) {
        const OdlaczonePolaObliczane bez(P);
        // The number is taken before the insert, while the count covers only the rows already
        // there: with 3 activities the next one gets 4. onNewRecord below picks it up from the
        // member.
        m_nastepnyNumer = P.recordCount() + 1;
    };
    PTbl.onNewRecord = [this](db::Dataset& P) {
        const OdlaczonePolaObliczane bez(P);
        // The new row takes the card's ID, which ties it to its master and completes the key with
        // POMIARID.
        P.fieldByName(u"ID"_s).setAsInteger(Tbl.fieldByName(u"ID"_s).asInteger());
        P.fieldByName(u"POMIARID"_s).setAsInteger(m_nastepnyNumer);
        // Version 3 starts W and V10 at 0, while in version 2 this hook leaves them unset.
        if (m_wersja == 3) {
            P.fieldByName(u"W"_s).setAsFloat(0);
            P.fieldByName(u"V10"_s).setAsFloat(0);
        }
    };
}

void TEdMCIREQForm::zbuduj() {
    const bool v3 = m_wersja == 3;
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(u"Splitter1"_s);
    pGora = new QGroupBox(u"Zestawienie szczegółowych danych pomiarowych"_s, splitter);
    pGora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(pGora);
    DBGridMeas = new QTableView(pGora);
    DBGridMeas->setObjectName(u"DBGridMeas"_s);
    gl->addWidget(DBGridMeas);
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    db::GridColumn zewn = kolumnaKarty(u"PRACANAZEWN"_s, u"Praca na zewnątrz"_s, 8);
    zewn.pickList = QStringList{u"Nie"_s, u"Tak"_s};
    const db::GridColumn lp = kolumnaKarty(u"POMIARID"_s, u"Lp."_s, 4);
    const db::GridColumn czynnosc = kolumnaKarty(u"CZYNNOSC"_s, u"Opis czynności"_s, 30);
    const db::GridColumn tpom = kolumnaKarty(u"TPOM"_s, u"Czas eksp. [min]"_s, 8);
    const db::GridColumn m = kolumnaKarty(u"M"_s, u"Metabolizm [W/m2]"_s, 9);
    const db::GridColumn w = kolumnaKarty(u"W"_s, u"Moc mech. [W/m2]"_s, 9);
    const db::GridColumn ta = kolumnaKarty(u"TA"_s, u"Temp. pow. [°C]"_s, 8);
    const db::GridColumn tr = kolumnaKarty(u"TR"_s, u"Temp. prom. [°C]"_s, 8);
    // Version 3 puts the outdoor flag last, beside the V10 value that it resets; version 2 has no
    // V10 column and shows the flag before the time.
    if (v3)
        m_model->setColumns({lp, czynnosc, tpom, m, w, ta, tr, zewn,
                             kolumnaKarty(u"V10"_s, u"Prędk. pow. na wys. 10 m [km/h]"_s, 12)});
    else
        m_model->setColumns({lp, czynnosc, zewn, tpom, m, w, ta, tr});
    db::attachDatasetView(DBGridMeas, m_model.get());

    auto* dol = new QGroupBox(u"Odzież i powietrze"_s, splitter);
    dol->setObjectName(u"pDol"_s);
    auto* dl = new QVBoxLayout(dol);
    DBGrid1 = new QTableView(dol);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    dl->addWidget(DBGrid1);
    // A second model over the same PTbl: both grids show the same activities, each with its own
    // set of columns, so an edit in the upper one can change the computed values in the lower one.
    m_model1 = std::make_unique<db::DatasetModel>(&PTbl);
    // Makes a column that cannot be typed into, for the computed values and for the row number,
    // which is part of the key.
    auto wynikowa = [](const QString& pole, const QString& tytul) {
        db::GridColumn c = kolumnaKarty(pole, tytul, 9);
        c.readOnly = true;
        return c;
    };
    // pWCI holds a different quantity in each version, the WCI in kcal/m2h or twc in °C, so its
    // heading must change with the version.
    QList<db::GridColumn> kolumny{wynikowa(u"POMIARID"_s, u"Lp."_s),
                                  kolumnaKarty(u"P"_s, u"Przepuszczalność odzieży [l/m2s]"_s, 10),
                                  kolumnaKarty(u"VWALK"_s, u"Prędkość chodzenia [m/s]"_s, 9),
                                  kolumnaKarty(u"VAR"_s, u"Wzgl. prędkość pow. [m/s]"_s, 9),
                                  kolumnaKarty(u"RH"_s, u"Wilgotność wzgl. [%]"_s, 9),
                                  kolumnaKarty(u"ICL"_s, u"Icl [clo]"_s, 7),
                                  wynikowa(u"pIREQmin"_s, u"IREQ min."_s),
                                  wynikowa(u"pIREQn"_s, u"IREQ neutral"_s),
                                  wynikowa(u"pICLmin"_s, u"Icl min."_s),
                                  wynikowa(u"pICLn"_s, u"Icl neutral"_s),
                                  wynikowa(u"pWCI"_s, v3 ? u"twc [°C]"_s : u"WCI [kcal/m2h]"_s)};
    if (v3) kolumny << wynikowa(u"pTallowed"_s, u"Dozwolony czas [min]"_s);
    m_model1->setColumns(kolumny);
    db::attachDatasetView(DBGrid1, m_model1.get());
    DodajNaStronie(splitter, 1);

    auto* wynik = new QGroupBox;
    wynik->setObjectName(u"pWynik"_s);
    auto* g = new QGridLayout(wynik);
    dbeICLR = wynikZimny(g, wynik, 0, u"Podstawowa izolacyjność cieplna zastosowanej odzieży Icl [clo]:"_s,
                         u"ICLR"_s, *this);
    dbeIREQMIN = wynikZimny(g, wynik, 1, u"Icl min [clo]: "_s, u"IREQMIN"_s, *this);
    dbeIREQN = wynikZimny(g, wynik, 2, u"Icl neutral  [clo]: "_s, u"IREQN"_s, *this);
    dbeWARTZM = wynikZimny(g, wynik, 3, v3 ? u"Wskaźnik twc [°C]:"_s : u"Wskaźnik WCI [kcal/m2h]:"_s,
                           u"WARTZM"_s, *this);
    // In version 2 dbeDOZWCZAS stays nullptr, as its card table has no such field; test the
    // pointer before using it.
    if (v3) dbeDOZWCZAS = wynikZimny(g, wynik, 4, u"Dozwolony czas narażenia [min]:"_s, u"DOZWCZAS"_s, *this);
    g->setColumnStretch(2, 1);
    DodajNaStronie(wynik);
    DescrData->show();
}

void TEdMCIREQForm::FormShow() {
    TBaseForm::FormShow();
    // A card that is already computed, read-only or missing goes to the second branch, which
    // changes no data and only moves to the first activity. The first branch leaves Tbl in edit
    // state, which ObliczKarte needs to store its results.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        zerujKarte();
    } else if (PTbl.isOpen() && !PTbl.isEmpty()) {
        PTbl.first();
    }
    OdswiezEdycje();
}

void TEdMCIREQForm::ObliczKarte() {
    const auto i = [this](const QString& n) { return PTbl.fieldByName(n).index(); };
    const int t = i(u"TPOM"_s), zewn = i(u"PRACANAZEWN"_s), icl = i(u"ICL"_s), iclMin = i(u"pICLmin"_s),
              iclN = i(u"pICLn"_s), wci = i(u"pWCI"_s), czas = i(u"pTallowed"_s);
    const auto opcja = [](const QVariant& v) {
        return v.isNull() ? std::nullopt : std::optional(v.toDouble());
    };
    QList<WierszIREQ> wiersze;
    for (int r = 0; r < PTbl.recordCount(); ++r) {
        WierszIREQ w;
        w.TPOM = PTbl.valueAt(r, t).toDouble();
        w.PRACANAZEWN = PTbl.valueAt(r, zewn).toInt();
        w.ICL = PTbl.valueAt(r, icl).toDouble();
        w.pICLmin = opcja(PTbl.valueAt(r, iclMin));
        w.pICLn = opcja(PTbl.valueAt(r, iclN));
        w.pWCI = opcja(PTbl.valueAt(r, wci));
        w.pTallowed = PTbl.valueAt(r, czas).toString();
        wiersze << w;
    }
    const KartaIREQ k = ObliczKarteIREQ(m_wersja, wiersze);
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        Tbl.fieldByName(u"WARTZM"_s).setAsFloat(k.WARTZM);
        Tbl.fieldByName(u"ICLR"_s).setAsFloat(k.ICLR);
        Tbl.fieldByName(u"IREQMIN"_s).setAsFloat(k.IREQMIN);
        Tbl.fieldByName(u"IREQN"_s).setAsFloat(k.IREQN);
        Tbl.fieldByName(u"PRACANAZEWN"_s).setAsInteger(k.PRACANAZEWN);
        if (m_wersja == 3) {
            // No allowed time is stored as null, not as an empty text, which is the same state
            // zerujKarte() leaves.
            if (k.DOZWCZAS.isEmpty())
                Tbl.fieldByName(u"DOZWCZAS"_s).clear();
            else
                Tbl.fieldByName(u"DOZWCZAS"_s).setAsString(k.DOZWCZAS);
        }
    }
    // The error, time and status belong to the form and are set even when the card row was not
    // written above.
    BladDanych = k.Blad;
    CzasEksp = k.CzasEksp;
    TekstStatusu = k.Status;
    Status = k.StatusPomiaru;
    OdswiezEdycje();
}

} // namespace kelm::climate_load
