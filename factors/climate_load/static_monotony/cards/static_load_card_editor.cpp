/*
 * Builds the static-load card and keeps its results in step with the listed activities. The
 * constructor declares the columns of the card row Tbl and of its activity rows PTbl, then zbuduj
 * binds two pages of widgets to them. Each activity is classified from its own values in the
 * calculated fields, while ObliczKarte passes all rows, the break and CzasEksp to
 * ObliczKarteObcStat and writes the answer back. FormShow runs that calculation on opening, and a
 * saved break triggers it again. PrzeliczacKarte holds recalculation back while ObliczKarte posts
 * rows itself.
 */
#include "factors/climate_load/static_monotony/cards/static_load_card_editor.h"

#include "core/memo_window.h"
#include "core/window_positions.h"
#include "factors/climate_load/rules/static_load.h"
#include "factors/climate_load/static_monotony/cards/card_rows.h"
#include "factors/climate_load/static_monotony/cards/card_support.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/error_display.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// These suffixes complete the names of the calculated fields, so index 1 gives KodObcK, KATEGORIAK
// and OCENAK. The order must match the group index of the classification results and the group
// captions in zbuduj, or one group would show another's rating.
const QString kGrupyPol[kGrupObcStat] = {u"M"_s, u"K"_s, u"D"_s};

// A code of the back, arms or legs outside its range is refused where it is typed.
void kodCzesci(db::Field& f, CzescCiala c) {
    // A null code passes; the range is tested only on a value that is present.
    if (!f.isNull() && !PoprawnyKodCzesciCiala(c, f.asInteger()))
        throw db::DatasetError(BladParametruObcStat());
}

QLabel* napisKarty(const QString& tekst, QWidget* rodzic) {
    return new QLabel(tekst, rodzic);
}

} // namespace

// The columns and their handlers are declared before zbuduj runs, because the widgets built there
// are bound to Tbl and PTbl by column name.
TEdStatForm::TEdStatForm(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    setObjectName(u"EdStatForm"_s);
    setWindowTitle(u"Obciążenie statyczne"_s);
    Tbl.setTableName(u"POBCSTAT"_s);
    // The names come from the same list that the result edits, FormShow and ObliczKarte walk, so a
    // column added or moved there is followed in all of them.
    for (const QString& k : KolumnyCzasowPozycji())
        Tbl.addField(k, FieldType::Float).setDisplayFormat(u"0.00"_s);
    Tbl.addField(u"CZASPRZERWY"_s, FieldType::Float);
    // A new card starts with the default break instead of a null, and the user can then overwrite
    // it on the first page.
    Tbl.onNewRecord = [](db::Dataset& T) {
        T.fieldByName(u"CZASPRZERWY"_s).setAsFloat(kDomyslnyCzasPrzerwy);
    };

    PTbl.setTableName(u"PSTATP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    PTbl.addField(u"CZAS"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
    PTbl.addField(u"KODPLECY"_s, FieldType::SmallInt).onValidate = [](db::Field& f) {
        kodCzesci(f, ccPlecy);
    };
    PTbl.addField(u"KODRAMIONA"_s, FieldType::SmallInt).onValidate = [](db::Field& f) {
        kodCzesci(f, ccRamiona);
    };
    PTbl.addField(u"KODNOGI"_s, FieldType::SmallInt).onValidate = [](db::Field& f) { kodCzesci(f, ccNogi); };
    PTbl.addField(u"OBCZEWN"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
    // An unknown posture is refused with the same message as a code out of range.
    PTbl.addField(u"POZYCJA"_s, FieldType::String, 12).onValidate = [](db::Field& f) {
        if (!PoprawnaPozycjaCiala(f.asString())) throw db::DatasetError(BladParametruObcStat());
    };
    PTbl.addField(u"CZASWZG"_s, FieldType::Float).setDisplayFormat(u"0.0"_s);
    // Three fields for each of the three groups make nine, from KodObcM to OCENAD. They are
    // calculated, so they are filled by onCalcFields below and not typed.
    for (const QString& g : kGrupyPol) {
        PTbl.addCalculatedField(u"KodObc"_s + g, FieldType::Integer);
        PTbl.addCalculatedField(u"KATEGORIA"_s + g, FieldType::Integer);
        PTbl.addCalculatedField(u"OCENA"_s + g, FieldType::String, 10);
    }
    // Rates one row from its own values alone; the break and the other activities play no part
    // here, they enter in ObliczKarte.
    PTbl.onCalcFields = [](db::Dataset& P) {
        CzynnoscObcStat c;
        c.CZAS = P.fieldByName(u"CZAS"_s).asFloat();
        c.KODPLECY = P.fieldByName(u"KODPLECY"_s).asInteger();
        c.KODRAMIONA = P.fieldByName(u"KODRAMIONA"_s).asInteger();
        c.KODNOGI = P.fieldByName(u"KODNOGI"_s).asInteger();
        c.OBCZEWN = P.fieldByName(u"OBCZEWN"_s).asFloat();
        c.POZYCJA = P.fieldByName(u"POZYCJA"_s).asString();
        c.CZASWZG = P.fieldByName(u"CZASWZG"_s).asFloat();
        const KlasyfikacjaCzynnosci k = KlasyfikujCzynnosc(c);
        // An activity that cannot be classified leaves here before any assignment, so this handler
        // gives it no code, category or rating for any group.
        if (!k.Sklasyfikowana) return;
        for (int g = 0; g < kGrupObcStat; ++g) {
            P.fieldByName(u"KodObc"_s + kGrupyPol[g]).setAsInteger(k.KodObc[size_t(g)]);
            P.fieldByName(u"KATEGORIA"_s + kGrupyPol[g]).setAsInteger(k.Kategoria[size_t(g)]);
            P.fieldByName(u"OCENA"_s + kGrupyPol[g]).setAsString(k.Ocena[size_t(g)]);
        }
    };
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    // Ties the activities to the card through ID, which is also the first half of their key;
    // POMIARID tells the rows of one card apart and orders them.
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // A new activity starts as a complete row: no load, no time, the forced posture and code 1 for
    // back, arms and legs, the first entry of each code pick list.
    NumerujWierszePTbl([this](db::Dataset& P, int) {
        P.fieldByName(u"OBCZEWN"_s).setAsFloat(0);
        P.fieldByName(u"CZAS"_s).setAsFloat(0);
        P.fieldByName(u"POZYCJA"_s).setAsString(PozycjaWymuszona());
        for (const QString& k : {u"KODPLECY"_s, u"KODRAMIONA"_s, u"KODNOGI"_s})
            P.fieldByName(k).setAsInteger(1);
    });
    zbuduj();
}

TEdStatForm::~TEdStatForm() {
    // Called from this destructor, while the widget part of the form still exists and its size can
    // be read.
    core::ZapiszRozmiarFormy(this);
}

// Runs once, from the constructor. Members such as Wyniki, CalcBtn and the two grids stay null
// until it has passed their lines.
void TEdStatForm::zbuduj() {
    // ---- page "Pomiary": the break, the activities in two grids, the card result
    auto* gora = new QGroupBox(u"Szczegółowe dane pomiarowe"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    auto* przerwa = new QHBoxLayout;
    przerwa->addWidget(napisKarty(u"Czas przerwy w pracy [min]: "_s, gora));
    dbeCZASPRZERWY = poleWyniku(gora, u"dbeCZASPRZERWY"_s);
    // The user types the break, so this edit is made writable, as are the two description edits of
    // the second page.
    dbeCZASPRZERWY->setReadOnly(false);
    OpcjeEdycji przeliczana;
    przeliczana.PoZapisie = [this] { PrzeliczKarte(); }; // the card follows a changed break
    PowiazEdycje(dbeCZASPRZERWY, Tbl, u"CZASPRZERWY"_s, przeliczana);
    przerwa->addWidget(dbeCZASPRZERWY);
    przerwa->addStretch(1);
    CalcBtn = core::przycisk(gora, u"CalcBtn"_s, u"Pr&zelicz"_s, this, [this] { CalcBtnClick(); });
    CalcBtn->setToolTip(u"Wykonanie obliczeń na danych szczegółowych"_s);
    przerwa->addWidget(CalcBtn);
    gl->addLayout(przerwa);

    auto* splitter = new QSplitter(Qt::Vertical, gora);
    splitter->setObjectName(u"Splitter1"_s);
    DBGrid1 = new QTableView(splitter);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    // Both grids have their own model over the same PTbl, so they show different columns of the
    // same activities and share the current row of the dataset. The form owns the models.
    m_model1 = std::make_unique<db::DatasetModel>(&PTbl);
    db::GridColumn pozycja = kolumnaKarty(u"POZYCJA"_s, u"Pozycja"_s, 12);
    // The list only offers the postures; the onValidate handler of POZYCJA decides what is
    // accepted.
    pozycja.pickList = PozycjeCiala();
    m_model1->setColumns({kolumnaKarty(u"POMIARID"_s, u"Lp."_s, 4),
                          kolumnaKarty(u"CZYNNOSC"_s, u"Nazwa czynności pracy"_s, 30),
                          kolumnaKarty(u"CZAS"_s, u"Czas[s]"_s, 8),
                          kolumnaKarty(u"OBCZEWN"_s, u"Obciążenie"_s, 8), pozycja});
    db::attachDatasetView(DBGrid1, m_model1.get());
    DBGrid2 = new QTableView(splitter);
    DBGrid2->setObjectName(u"DBGrid2"_s);
    m_model2 = std::make_unique<db::DatasetModel>(&PTbl);
    // Makes a column whose pick list holds the codes from 1 to maks; a maks of 4 gives 1, 2, 3 and
    // 4. The limit comes from MaksKodCzesciCiala, so the list follows the rules.
    auto kod = [](const QString& pole, const QString& tytul, int maks) {
        db::GridColumn c = kolumnaKarty(pole, tytul, 6);
        for (int i = 1; i <= maks; ++i)
            c.pickList << QString::number(i);
        return c;
    };
    // Takes the column by value and returns the marked copy, so it can wrap a column in place
    // within the list below.
    auto tylkoOdczyt = [](db::GridColumn c) {
        c.readOnly = true;
        return c;
    };
    // Only the three codes can be edited in this grid. CZASWZG is an ordinary field, not a
    // calculated one, but ObliczKarte overwrites it, so a typed value would not last.
    m_model2->setColumns({tylkoOdczyt(kolumnaKarty(u"POMIARID"_s, u"Lp."_s, 4)),
                          kod(u"KODPLECY"_s, u"Plecy"_s, MaksKodCzesciCiala(ccPlecy)),
                          kod(u"KODRAMIONA"_s, u"Ramiona"_s, MaksKodCzesciCiala(ccRamiona)),
                          kod(u"KODNOGI"_s, u"Nogi"_s, MaksKodCzesciCiala(ccNogi)),
                          tylkoOdczyt(kolumnaKarty(u"KATEGORIAM"_s, u"Kat.m."_s, 5)),
                          tylkoOdczyt(kolumnaKarty(u"OCENAM"_s, u"Narażenie m."_s, 9)),
                          tylkoOdczyt(kolumnaKarty(u"KATEGORIAK"_s, u"Kat.k."_s, 5)),
                          tylkoOdczyt(kolumnaKarty(u"OCENAK"_s, u"Narażenie k."_s, 9)),
                          tylkoOdczyt(kolumnaKarty(u"KATEGORIAD"_s, u"Kat.d."_s, 5)),
                          tylkoOdczyt(kolumnaKarty(u"OCENAD"_s, u"Narażenie d."_s, 9)),
                          tylkoOdczyt(kolumnaKarty(u"CZASWZG"_s, u"Czas[%]"_s, 7))});
    db::attachDatasetView(DBGrid2, m_model2.get());
    gl->addWidget(splitter, 1);
    DodajNaStronie(gora, 1);

    auto* wynik = new QGroupBox;
    wynik->setObjectName(u"pWynik"_s);
    auto* g = new QGridLayout(wynik);
    // Cell k stands in grid column k + 1. The first heading therefore spans cells 0 to 3 and the
    // second cells 4 and 5, which ties the headings to the cell order of IndeksCzasu.
    g->addWidget(napisKarty(u"Poz. wymuszona"_s, wynik), 0, 1, 1, 4, Qt::AlignHCenter);
    g->addWidget(napisKarty(u"Poz. niewymuszona"_s, wynik), 0, 5, 1, 2, Qt::AlignHCenter);
    for (int k = 0; k < kKomorekGrupy; ++k)
        g->addWidget(napisKarty(u"Kat. "_s + QString::number(KategoriaKomorki(k)), wynik), 1, k + 1);
    const QString grupy[kGrupObcStat] = {u"Mężczyźni"_s, u"Kobiety i młodociani"_s, u"Młodociane"_s};
    const QStringList kolumny = KolumnyCzasowPozycji();
    for (int w = 0; w < kGrupObcStat; ++w) {
        g->addWidget(napisKarty(grupy[w], wynik), w + 2, 0);
        for (int k = 0; k < kKomorekGrupy; ++k) {
            // The widgets are laid out by group and cell, but IndeksCzasu turns the pair into the
            // position in the stored column order. Wyniki is filled by that position, so Wyniki[i]
            // belongs to kolumny[i].
            const int i = IndeksCzasu(w, k);
            Wyniki[size_t(i)] = PowiazEdycje(poleWyniku(wynik, u"dbe"_s + kolumny[i]), Tbl, kolumny[i]);
            g->addWidget(Wyniki[size_t(i)], w + 2, k + 1);
        }
    }
    // The empty column 7 takes the spare width, so the result cells stay together on the left.
    g->setColumnStretch(7, 1);
    DodajNaStronie(wynik);
    DescrData->show();

    // ---- page "Szczegóły": the current activity and the calculation report
    auto* szczegoly = new QWidget(PageControl1);
    szczegoly->setObjectName(u"TabSheet2"_s);
    auto* s = new QHBoxLayout(szczegoly);
    auto* pola = new QGridLayout;
    // One entry makes one row of the page. Only entries with edycja set accept typing here; the
    // other values are changed in the grids or, for the number, just shown.
    const struct {
        QString opis, kolumna, jednostka;
        bool edycja;
    } wiersze[] = {
        {u"L.p. :"_s, u"POMIARID"_s, {}, false},
        {u"Opis czynności :"_s, u"CZYNNOSC"_s, {}, true},
        {u"Opis szczegółowy :"_s, u"OPIS"_s, {}, true},
        {u"Czas ekspozycji :"_s, u"CZAS"_s, u"[s]"_s, false},
        {u"Obciążenie :"_s, u"OBCZEWN"_s, u"[kg]"_s, false},
        {u"Pozycja :"_s, u"POZYCJA"_s, {}, false},
        {u"Kod dla pleców :"_s, u"KODPLECY"_s, {}, false},
        {u"Kod dla ramion :"_s, u"KODRAMIONA"_s, {}, false},
        {u"Kod dla nóg :"_s, u"KODNOGI"_s, {}, false},
    };
    int r = 0;
    for (const auto& w : wiersze) {
        pola->addWidget(napisKarty(w.opis, szczegoly), r, 0);
        QLineEdit* e = poleWyniku(szczegoly, u"dbe"_s + w.kolumna);
        e->setMaximumWidth(QWIDGETSIZE_MAX);
        // The column name picks the member that keeps the edit. Anything other than CZYNNOSC goes
        // to dbeOPIS, so a third editable entry needs its own branch or it would replace that
        // pointer.
        if (w.edycja) {
            e->setReadOnly(false);
            (w.kolumna == u"CZYNNOSC"_s ? dbeCZYNNOSC : dbeOPIS) = e;
        }
        PowiazEdycje(e, PTbl, w.kolumna);
        pola->addWidget(e, r, 1, 1, 3);
        if (!w.jednostka.isEmpty()) pola->addWidget(napisKarty(w.jednostka, szczegoly), r, 4);
        ++r;
    }
    pola->addWidget(napisKarty(u"Grupa zawodowa"_s, szczegoly), r, 0);
    pola->addWidget(napisKarty(u"Kategoria"_s, szczegoly), r, 1);
    pola->addWidget(napisKarty(u"Narażenie"_s, szczegoly), r, 2);
    pola->addWidget(napisKarty(u"Czas względny"_s, szczegoly), r++, 3);
    const QString grupySz[kGrupObcStat] = {u"Mężczyźni :"_s, u"Kobiety i młodociani :"_s, u"Młodociane :"_s};
    for (int w = 0; w < kGrupObcStat; ++w, ++r) {
        pola->addWidget(napisKarty(grupySz[w], szczegoly), r, 0);
        int kol = 1;
        for (const QString& k :
             QStringList{u"KATEGORIA"_s + kGrupyPol[w], u"OCENA"_s + kGrupyPol[w], u"CZASWZG"_s}) {
            // CZASWZG belongs to the activity and not to a group, so the same value appears in all
            // three rows. The appended row number keeps the object names distinct: dbeCZASWZG0,
            // dbeCZASWZG1 and dbeCZASWZG2.
            QLineEdit* e = PowiazEdycje(poleWyniku(szczegoly, u"dbe"_s + k + QString::number(w)), PTbl, k);
            pola->addWidget(e, r, kol++);
        }
        pola->addWidget(napisKarty(u"[%]"_s, szczegoly), r, 4);
    }
    // After the loop r is the first free row; stretching it keeps the rows above packed at the
    // top.
    pola->setRowStretch(r, 1);
    s->addLayout(pola);
    // MeasInfo has to be created before it is added to the layout on the next line. ObliczKarte
    // also writes to it without a null test.
    UtworzMeasInfo(szczegoly);
    s->addWidget(MeasInfo, 1);
    PageControl1->addTab(szczegoly, u"Szczegóły"_s);
}

// Computes the card on opening, but only when there is a card row that may be written.
void TEdStatForm::FormShow() {
    TBaseForm::FormShow();
    if (Tbl.isOpen() && !Tbl.isEmpty() && !TylkoDoOdczytu()) {
        Tbl.edit();
        // With Status 0 or 1 the stored times are cleared first, so the calculation does not start
        // from old values in these columns.
        if (Status == 0 || Status == 1)
            for (const QString& k : KolumnyCzasowPozycji())
                Tbl.fieldByName(k).setAsFloat(0);
        // ObliczKarte moves through the rows it updates and does not return, so the current
        // activity is remembered here and restored afterwards. The value 0 stands for no bookmark,
        // as when PTbl is closed.
        const db::Bookmark b = PTbl.isOpen() ? PTbl.bookmark() : 0;
        ObliczKarte();
        if (b != 0) PTbl.gotoBookmark(b);
        // The status of the opening stays until the first change.
        TekstStatusu.clear();
    }
    // Stands outside the branch, so the edits are refreshed for an empty or read-only card too.
    OdswiezEdycje();
}

// The calculation, the report and the status are produced in every case; only the writes to the
// tables need an open, non-empty and writable card. Without a card row the break counts as 0.
void TEdStatForm::ObliczKarte() {
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    const bool zapis = karta && !TylkoDoOdczytu();
    const double przerwa = karta ? Tbl.fieldByName(u"CZASPRZERWY"_s).asFloat() : 0;
    const KartaObcStat k = ObliczKarteObcStat(czynnosciKarty(PTbl), przerwa, CzasEksp);
    if (zapis) {
        // The relative times go into the rows without recalculating the card for each.
        const bool przeliczac = PrzeliczacKarte;
        // The earlier value is kept and put back after the loop, rather than simply set to true,
        // so a caller that had already switched recalculation off finds it still off.
        PrzeliczacKarte = false;
        const int wz = PTbl.fieldByName(u"CZASWZG"_s).index();
        // Result r belongs to row r, so czynnosciKarty must list the activities in dataset order.
        // The loop stops at the shorter of the two counts.
        for (int r = 0; r < k.Czynnosci.size() && r < PTbl.recordCount(); ++r) {
            // Narrowed to float before the comparison below. A double such as 33.3 differs from
            // its float form, so comparing unrounded values would make unchanged rows look changed
            // at each calculation.
            const float nowy = float(k.Czynnosci[r].CZASWZG);
            // A row that already holds this time is neither visited nor posted. A null is written
            // even when the new time is 0, so a missing value and a computed zero stay distinct.
            if (!PTbl.valueAt(r, wz).isNull() && PTbl.valueAt(r, wz).toFloat() == nowy) continue;
            PTbl.moveTo(r);
            PTbl.edit();
            PTbl.fieldByName(u"CZASWZG"_s).setAsFloat(nowy);
            PTbl.post();
        }
        PrzeliczacKarte = przeliczac;
        // FormShow may have put the card into edit mode already. The times are set but not posted
        // here, so the card row stays in editing when the method ends.
        if (!Tbl.isEditing()) Tbl.edit();
        const QStringList kolumny = KolumnyCzasowPozycji();
        for (int i = 0; i < kolumny.size(); ++i)
            Tbl.fieldByName(kolumny[i]).setAsFloat(k.Czasy[size_t(i)]);
    }
    // From here on nothing depends on zapis. The status text is appended to what is already there,
    // while Status and BladDanych are replaced.
    BladDanych = k.Blad;
    MeasInfo->setPlainText(k.MeasInfo.join(u'\n'));
    TekstStatusu += k.Status;
    Status = k.StatusPomiaru;
    OdswiezEdycje();
}

} // namespace kelm::climate_load
