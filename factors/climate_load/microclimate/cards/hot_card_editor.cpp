/*
 * Builds and drives the hot-microclimate card: detail rows with temperatures, time and metabolic
 * rate, and a card row with the resulting WBGT and three radio choices. The constructor declares
 * the fields, lays out a measurements page and a detail page over the same PTbl, and last connects
 * the signals of both tables to odswiez(), which brings the controls into line with the data. In
 * the other direction, click handlers write the user's choices into the tables. ObliczKarte hands
 * the detail rows to the rules and puts the result, report text and status into the form.
 */
#include "factors/climate_load/microclimate/cards/hot_card_editor.h"

#include "core/window_positions.h"
#include "factors/climate_load/rules/microclimate_hot.h"
#include "factors/climate_load/static_monotony/cards/card_support.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

using db::FieldType;

// One list serves both the creation of the fields and the zeros of a new row, so a column added
// here gets both. It also holds the time TPOM and the metabolic rate M, which are not
// temperatures.
const QString kPolaTemperatur[] = {u"TG"_s, u"TNW"_s, u"TA"_s, u"TPOM"_s, u"WBGT"_s, u"M"_s};

} // namespace

TEdMH1Form::TEdMH1Form(QWidget* parent) : TBaseForm(parent) {
    setObjectName(u"EdMH1Form"_s);
    setWindowTitle(u"Mikroklimat gorący"_s);
    Tbl.setTableName(u"PMKLMGRC"_s);
    Tbl.addField(u"MTBL"_s, FieldType::SmallInt);
    // ODCZRUCH and OSZAAKLIM hold a single letter, "T" or "N", as the radio groups below store it.
    Tbl.addField(u"ODCZRUCH"_s, FieldType::String, 1);
    Tbl.addField(u"OSZAAKLIM"_s, FieldType::String, 1);
    for (const QString& k : {u"WARTZM"_s, u"WARTDOP"_s})
        Tbl.addField(k, FieldType::Float).setDisplayFormat(u"0.00"_s);

    PTbl.setTableName(u"PMIKRGP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"MIEJSCE"_s, FieldType::String, 10).onValidate = [](db::Field& f) {
        // An empty place is accepted; any other text must match an entry of MiejscaPomiaruWBGT().
        // The grid's pick list and the combo box are filled from the same list, so a choice from
        // either one passes.
        if (!f.isNull() && !f.asString().isEmpty() && !MiejscaPomiaruWBGT().contains(f.asString()))
            throw db::DatasetError(u"Nieprawidłowa wartość parametru !!!"_s);
    };
    for (const QString& k : kPolaTemperatur)
        PTbl.addField(k, FieldType::Float).setDisplayFormat(u"0.0"_s);
    // The loop above creates TPOM, so its check can be attached only after it. A time of 0 passes.
    PTbl.fieldByName(u"TPOM"_s).onValidate = [](db::Field& f) {
        if (!f.isNull() && f.asFloat() < 0.0)
            throw db::DatasetError(u"Wartość czasu pomiaru nie może być mniejsza od zera."_s);
    };
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    NumerujWierszePTbl([this](db::Dataset& P, int) {
        // The starting place has to be an entry of MiejscaPomiaruWBGT(); otherwise odswiez() finds
        // no index for it and the combo box shows blank.
        P.fieldByName(u"MIEJSCE"_s).setAsString(MiejsceCaleCialo());
        for (const QString& k : kPolaTemperatur)
            P.fieldByName(k).setAsFloat(0);
    });

    // ---- page "Pomiary": the measurements, the card's WBGT and its three choices
    auto* gora = new QGroupBox(u"Zestawienie szczegółowych danych pomiarowych"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    DBGridMeas = new QTableView(gora);
    DBGridMeas->setObjectName(u"DBGridMeas"_s);
    gl->addWidget(DBGridMeas);
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    db::GridColumn miejsce = kolumnaKarty(u"MIEJSCE"_s, u"Miejsce pomiaru"_s, 11);
    miejsce.pickList = MiejscaPomiaruWBGT();
    db::GridColumn wbgt = kolumnaKarty(u"WBGT"_s, u"WBGT [°C]"_s, 8);
    wbgt.onEllipsis = [this](db::Dataset&, db::Field&) { DBGridMeasEditButtonClick(); };
    m_model->setColumns({kolumnaKarty(u"POMIARID"_s, u"Lp."_s, 4),
                         kolumnaKarty(u"CZYNNOSC"_s, u"Opis czynności"_s, 25), miejsce,
                         kolumnaKarty(u"TG"_s, u"Tg [°C]"_s, 7), kolumnaKarty(u"TNW"_s, u"Tnw [°C]"_s, 7),
                         kolumnaKarty(u"TA"_s, u"Ta [°C]"_s, 7), wbgt, kolumnaKarty(u"M"_s, u"M [W/m2]"_s, 8),
                         kolumnaKarty(u"TPOM"_s, u"Czas [min]"_s, 8)});
    db::attachDatasetView(DBGridMeas, m_model.get());
    DodajNaStronie(gora, 1);

    auto* wynik = new QWidget;
    wynik->setObjectName(u"pWynik"_s);
    auto* w = new QHBoxLayout(wynik);
    auto* wbgtKarty = new QVBoxLayout;
    auto* linia = new QHBoxLayout;
    linia->addWidget(new QLabel(u"Wskaźnik WBGT :"_s, wynik));
    dbeWARTZM = poleWyniku(wynik, u"dbeWARTZM"_s);
    PowiazEdycje(dbeWARTZM, Tbl, u"WARTZM"_s);
    linia->addWidget(dbeWARTZM);
    linia->addWidget(new QLabel(u"[°C]"_s, wynik));
    wbgtKarty->addLayout(linia);
    wbgtKarty->addStretch(1);
    w->addLayout(wbgtKarty);
    // Captions and stored values are paired by position: the second button here reads
    // "nieodczuwalny" and stores "N". A new choice needs an entry at the same place in both lists.
    DBRadioGroup1 = grupaRadiowa(u"DBRadioGroup1"_s, u"Ruch powietrza"_s, u"ODCZRUCH"_s,
                                 {u"odczuwalny"_s, u"nieodczuwalny"_s}, {u"T"_s, u"N"_s});
    DBRadioGroup3 = grupaRadiowa(u"DBRadioGroup3"_s, u"Klasa metabolizmu"_s, u"MTBL"_s,
                                 {u"zerowa"_s, u"pierwsza"_s, u"druga"_s, u"trzecia"_s, u"czwarta"_s},
                                 {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s});
    DBRadioGroup2 = grupaRadiowa(u"DBRadioGroup2"_s, u"Osoba"_s, u"OSZAAKLIM"_s,
                                 {u"zaaklimatyzowana"_s, u"niezaaklimat."_s}, {u"T"_s, u"N"_s});
    for (QGroupBox* g : {DBRadioGroup1, DBRadioGroup3, DBRadioGroup2})
        w->addWidget(g, 0, Qt::AlignTop);
    w->addStretch(1);
    DodajNaStronie(wynik);
    DescrData->show();

    zbudujSzczegoly();

    // Both tables trigger the same refresh, because the radio groups follow Tbl while the combo
    // box follows PTbl. The signals are connected last, once these controls exist.
    for (db::Dataset* d : {&Tbl, &PTbl}) {
        connect(d, &db::Dataset::currentRowChanged, this, [this] { odswiez(); });
        connect(d, &db::Dataset::rowChanged, this, [this] { odswiez(); });
        connect(d, &db::Dataset::resetDone, this, [this] { odswiez(); });
    }
}

TEdMH1Form::~TEdMH1Form() {
    core::ZapiszRozmiarFormy(this);
}

QGroupBox* TEdMH1Form::grupaRadiowa(const QString& Nazwa, const QString& Tytul, const QString& Kolumna,
                                    const QStringList& Pozycje, const QStringList& Wartosci) {
    auto* g = new QGroupBox(Tytul);
    g->setObjectName(Nazwa);
    auto* l = new QVBoxLayout(g);
    auto* grupa = new QButtonGroup(g);
    for (int i = 0; i < Pozycje.size(); ++i) {
        auto* r = new QRadioButton(Pozycje[i], g);
        // The button's id is its position in the list, so idClicked delivers the index into
        // Wartosci directly.
        grupa->addButton(r, i);
        l->addWidget(r);
    }
    // The handler below covers the way from click to field; this entry lets odswiez() go the other
    // way, from the stored value to the button.
    m_radia << Radio{grupa, Kolumna, Wartosci};
    // A choice goes into the card row at once.
    connect(grupa, &QButtonGroup::idClicked, this,
            db::guard(
                [this, Kolumna, Wartosci](int i) {
                    // idClicked comes from clicks and not from setChecked(), so the refresh in
                    // odswiez() does not write back through this handler.
                    if (TylkoDoOdczytu() || !Tbl.isOpen() || Tbl.isEmpty()) return;
                    Tbl.edit();
                    // setText takes the letters of the text columns as well as the digits of the
                    // SmallInt column MTBL, so one handler serves all three groups.
                    Tbl.fieldByName(Kolumna).setText(Wartosci[i]);
                },
                this));
    return g;
}

void TEdMH1Form::zbudujSzczegoly() {
    auto* szczegoly = new QWidget(PageControl1);
    szczegoly->setObjectName(u"TabSheet2"_s);
    auto* s = new QHBoxLayout(szczegoly);
    auto* pola = new QGridLayout;
    // This table drives the page: label, column, note and whether the field may be edited.
    // POMIARID is locked because it is part of the row's key.
    const struct {
        QString opis, kolumna, uwaga;
        bool edycja;
    } wiersze[] = {
        {u"L.p. :"_s, u"POMIARID"_s, {}, false},
        {u"Opis czynności :"_s, u"CZYNNOSC"_s, {}, true},
        {u"Opis szczegółowy :"_s, u"OPIS"_s, {}, true},
        {u"Czas pomiaru :"_s, u"TPOM"_s, u"[min]"_s, true},
        {u"Miejsce pomiaru :"_s, u"MIEJSCE"_s, {}, true},
        {u"Temperatura Tg :"_s, u"TG"_s, u"(termometr z poczernioną kula)"_s, true},
        {u"Temperatura Tnw :"_s, u"TNW"_s, u"(termometr wilgotny naturalny)"_s, true},
        {u"Temperatura Ta :"_s, u"TA"_s, u"(temperatura powietrza)"_s, true},
        {u"Wskaźnik WBGT :"_s, u"WBGT"_s, {}, true},
        {u"Wartość metabolizmu :"_s, u"M"_s, {}, true},
    };
    int r = 0;
    for (const auto& w : wiersze) {
        pola->addWidget(new QLabel(w.opis, szczegoly), r, 0);
        if (w.kolumna == u"MIEJSCE"_s) {
            dbcMIEJSCE = new QComboBox(szczegoly);
            dbcMIEJSCE->setObjectName(u"dbcMIEJSCE"_s);
            dbcMIEJSCE->addItems(MiejscaPomiaruWBGT());
            connect(dbcMIEJSCE, &QComboBox::activated, this,
                    db::guard(
                        [this](int i) {
                            if (!PTbl.isOpen() || PTbl.isEmpty()) return;
                            PTbl.edit();
                            // The combo box was filled from this same list, so its index fits. The
                            // row is posted at once, unlike a radio choice, which leaves the card
                            // in edit state.
                            PTbl.fieldByName(u"MIEJSCE"_s).setAsString(MiejscaPomiaruWBGT()[i]);
                            PTbl.post();
                        },
                        this));
            pola->addWidget(dbcMIEJSCE, r, 1);
        } else {
            QLineEdit* e = poleWyniku(szczegoly, u"dbe"_s + w.kolumna);
            // The two description fields may take the full width; the short values are held to 90
            // pixels.
            e->setMaximumWidth(w.kolumna == u"CZYNNOSC"_s || w.kolumna == u"OPIS"_s ? QWIDGETSIZE_MAX : 90);
            e->setReadOnly(!w.edycja);
            PowiazEdycje(e, PTbl, w.kolumna);
            pola->addWidget(e, r, 1);
        }
        if (!w.uwaga.isEmpty()) pola->addWidget(new QLabel(w.uwaga, szczegoly), r, 2);
        ++r;
    }
    // After the loop r is the first free row, 10 for the ten entries above. Giving it the stretch
    // keeps the fields together at the top.
    pola->setRowStretch(r, 1);
    pola->setColumnStretch(1, 1);
    s->addLayout(pola, 1);
    QPlainTextEdit* raport = UtworzMeasInfo(szczegoly);
    raport->setToolTip(u"Informacje z danymi obliczeń"_s);
    s->addWidget(raport, 1);
    PageControl1->addTab(szczegoly, u"Szczegóły"_s);
}

void TEdMH1Form::odswiez() {
    OdswiezEdycje();
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    for (const Radio& r : m_radia) {
        // Without a card, or with a value not in the list, i is -1. The ids start at 0, so no
        // button matches and the group shows no choice. trimmed() lets a value padded with spaces
        // still match.
        const int i = karta ? int(r.Wartosci.indexOf(Tbl.fieldByName(r.Kolumna).asString().trimmed())) : -1;
        // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity
        // is lifted while the buttons are set and restored for the next click.
        r.Grupa->setExclusive(false);
        for (QAbstractButton* b : r.Grupa->buttons())
            b->setChecked(r.Grupa->id(b) == i);
        r.Grupa->setExclusive(true);
    }
    if (dbcMIEJSCE) {
        const bool wiersz = PTbl.isOpen() && !PTbl.isEmpty();
        // Setting the index from code does not emit activated, so this refresh does not run the
        // handler that edits and posts the row.
        dbcMIEJSCE->setCurrentIndex(
            wiersz ? int(MiejscaPomiaruWBGT().indexOf(PTbl.fieldByName(u"MIEJSCE"_s).asString())) : -1);
    }
}

void TEdMH1Form::FormShow() {
    TBaseForm::FormShow();
    // Each writable card with a row goes into edit state, whatever its status; only the WBGT
    // result is reset, and only for status 0 or 1.
    if (!TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        if (Status == 0 || Status == 1) Tbl.fieldByName(u"WARTZM"_s).setAsFloat(0);
    }
    odswiez();
}

void TEdMH1Form::DBGridMeasEditButtonClick() {
    // PrzeliczDaneSzcz() tests only for a row, not for the right to change it, so the right is
    // checked here before the call.
    if (PelnePrawoMikroklimatu()) PrzeliczDaneSzcz();
}

void TEdMH1Form::PrzeliczDaneSzcz() {
    if (!PTbl.isOpen() || PTbl.isEmpty()) return;
    PTbl.edit();
    // The arguments go in the order TNW, TG, TA, while WierszWBGT in ObliczKarte takes TG before
    // TNW. All are doubles, so a mix-up would compile and give a wrong index. The result is left
    // in the edited row and not posted.
    PTbl.fieldByName(u"WBGT"_s).setAsFloat(WBGTWiersza(PTbl.fieldByName(u"TNW"_s).asFloat(),
                                                       PTbl.fieldByName(u"TG"_s).asFloat(),
                                                       PTbl.fieldByName(u"TA"_s).asFloat()));
}

void TEdMH1Form::ObliczKarte() {
    const auto i = [this](const QString& n) { return PTbl.fieldByName(n).index(); };
    const int id = i(u"POMIARID"_s), mi = i(u"MIEJSCE"_s), tg = i(u"TG"_s), tnw = i(u"TNW"_s),
              ta = i(u"TA"_s), t = i(u"TPOM"_s), wbgt = i(u"WBGT"_s), m = i(u"M"_s);
    QList<WierszWBGT> wiersze;
    for (int r = 0; r < PTbl.recordCount(); ++r) {
        const auto v = [this, r](int k) { return PTbl.valueAt(r, k).toDouble(); };
        wiersze << WierszWBGT{PTbl.valueAt(r, id).toInt(),
                              PTbl.valueAt(r, mi).toString(),
                              v(tg),
                              v(tnw),
                              v(ta),
                              v(t),
                              v(wbgt),
                              v(m)};
    }
    const KartaWBGT k = ObliczKarteWBGT(wiersze);
    // Starts the edit itself, so the result is stored even if the card was not being edited. A
    // read-only or missing card is left as it is, but the report and status below are still
    // updated.
    if (Tbl.isOpen() && !Tbl.isEmpty() && !TylkoDoOdczytu()) {
        Tbl.edit();
        Tbl.fieldByName(u"WARTZM"_s).setAsFloat(k.WARTZM);
    }
    MeasInfo->setPlainText(k.MeasInfo.join(u'\n'));
    TekstStatusu += k.Status;
    Status = k.StatusPomiaru;
    odswiez();
}

} // namespace kelm::climate_load
