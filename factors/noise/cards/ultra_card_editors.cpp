/*
 * Sets up and runs the two ultrasound editors, one for eleven one-third-octave bands and one for
 * the first seven of them; both write to PHALULTF but use different columns and activity tables.
 * Band columns are named by a prefix and SufiksTercji(i), so the band number i ties together the
 * column, the caption, the field and the array slot. Each constructor declares the columns and
 * then calls zbuduj for the pages. ObliczKarte collects the activities, calls the rules, passes on
 * the report and stores the numbers only if the card row is in edit state, which FormShow enters
 * beforehand.
 */
#include "factors/noise/cards/ultra_card_editors.h"

#include "core/options.h"
#include "factors/noise/rules/cards.h"
#include "factors/noise/rules/limits.h"
#include "factors/noise/rules/versions.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {

// The position is the band number used with SufiksTercji, so the order must not change. The later
// versions take positions 0 to 6, that is 10kHz to 40kHz; version 1 takes all eleven.
const QStringList kOpisyTercji = {u"10kHz"_s, u"12.5kHz"_s, u"16kHz"_s, u"20kHz"_s, u"25kHz"_s, u"31.5kHz"_s,
                                  u"40kHz"_s, u"50kHz"_s,   u"63kHz"_s, u"80kHz"_s, u"100kHz"_s};

// The suffixes of the eleven bands of version 1.
QStringList sufiksyUltra() {
    QStringList s;
    for (int i = 0; i < 11; ++i)
        s << SufiksTercji(i);
    return s;
}

// The maximum is marked after the band suffix (SPL, suffix, MAX), unlike the later versions, where
// the prefix alone tells the two levels apart.
QString splUltra(int i, bool maks) {
    return u"SPL"_s + SufiksTercji(i) + (maks ? u"MAX"_s : QString());
}

// The column of a band of the later versions: LEQT, LMAX (activities), LEQ, LMAKS (card).
QString pasmoUltra2(const QString& przedrostek, int i) {
    return przedrostek + SufiksTercji(i);
}

// The activities' columns of the average (or maximum) level per band.
QStringList kolumnyUltra(bool maks) {
    QStringList k;
    for (int i = 0; i < 11; ++i)
        k << splUltra(i, maks);
    return k;
}

// Both lists run through the bands in the same order, so position i means the same band in the
// average and in the maximum levels.
QList<WierszUltra> wierszeUltra(const db::Dataset& P) {
    return TEdKartaHalasu::wierszePasm<WierszUltra>(P, kolumnyUltra(false), kolumnyUltra(true));
}

QList<WierszUltra2> wierszeUltra2(const db::Dataset& P) {
    QList<WierszUltra2> w;
    const int id = P.fieldByName(u"POMIARID"_s).index(), t = P.fieldByName(u"T"_s).index(),
              d = P.fieldByName(u"DZIEN"_s).index();
    // The fourteen level columns are looked up by name once, before the rows are read. With 20
    // activities that makes 14 lookups instead of 280.
    std::array<int, 7> leq{}, lmax{};
    for (int i = 0; i < 7; ++i) {
        leq[i] = P.fieldByName(pasmoUltra2(u"LEQT"_s, i)).index();
        lmax[i] = P.fieldByName(pasmoUltra2(u"LMAX"_s, i)).index();
    }
    for (int r = 0; r < P.recordCount(); ++r) {
        WierszUltra2 x;
        x.PomiarId = P.valueAt(r, id).toInt();
        x.T = P.valueAt(r, t).toInt();
        x.Dzien = P.valueAt(r, d).toInt();
        for (int i = 0; i < 7; ++i) {
            x.Leqt[i] = P.valueAt(r, leq[i]).toDouble();
            x.Lmax[i] = P.valueAt(r, lmax[i]).toDouble();
        }
        w << x;
    }
    return w;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Version 1

TEdUltraForm::TEdUltraForm(QWidget* parent) : TEdKartaHalasu(parent) {
    using db::FieldType;
    setObjectName(u"EdUltraForm"_s);
    setWindowTitle(u"Hałas ultradźwiękowy"_s);
    Tbl.setTableName(u"PHALULTF"_s);
    // The same suffix list is used here, in wynikiPasm and in zapiszWynikiPasm. Keep the three
    // calls on sufiksyUltra(), so that slot i of the results, the column and the field belong to
    // one band.
    kolumnyWynikowPasm(sufiksyUltra());
    Tbl.addField(u"CZASCZYN"_s, FieldType::SmallInt);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt).setReadOnly(true);

    tabelaCzynnosci(u"PULTRAFP"_s);
    // Version 1 has its own checks of level and time, passed as function pointers; the later
    // versions check levels with BladPoziomu instead.
    czynnosciPasm(kolumnyUltra(false), kolumnyUltra(true), &BladPoziomuUltra, &BladCzasuUltra);
    zbuduj();
}

void TEdUltraForm::zbuduj() {
    // ---- page "Pomiary": the activities and the card's results
    auto* tytuly = new QLabel(u"Średnie poziomy ciśnienia akustycznego [dB]    |    "
                              u"Maksymalne poziomy ciśnienia akustycznego [dB]"_s,
                              TabSheet1);
    tytuly->setObjectName(u"lPoziomy"_s);
    QList<db::GridColumn> kolumny{kolumna(u"POMIARID"_s, u"Nr"_s, 4),
                                  kolumna(u"CZYNNOSC"_s, u"Czynność"_s, 30)};
    // Adds eleven average columns and then eleven maximum columns. Their captions are the same,
    // 10kHz standing in both halves, so only the label above the grid tells the halves apart; its
    // two parts must keep this order.
    for (bool maks : {false, true})
        for (int i = 0; i < 11; ++i)
            kolumny << kolumna(splUltra(i, maks), kOpisyTercji[i], 7);
    kolumny << kolumna(u"T"_s, u"Czas\n[min]"_s, 6);
    PTblGrid = siatkaCzynnosci(kolumny, tytuly);
    PTblGrid->setObjectName(u"PTblGrid"_s);

    QFrame* wyniki = panelWynikow();
    auto* g = new QGridLayout(wyniki);
    // The two field arrays go in as bare pointers without a length, so they need at least as many
    // slots as sufiksyUltra() has entries, which is eleven.
    wynikiPasm(wyniki, g, kOpisyTercji, sufiksyUltra(), u"Wartości równoważne\nza 8h [dB]"_s,
               u"Poziomy maksymalne\nwybranej czynności [dB]"_s, dbeZMPOZ.data(), dbeZMMAKS.data());
    g->addWidget(new QLabel(u"Czas wybranej\nczynności [min]"_s, wyniki), 3, 0);
    dbeCZASCZYN = poleWyniku(u"CZASCZYN"_s, wyniki, g, 3, 1);
    g->addWidget(new QLabel(u"Sumaryczny czas\nekspozycji  [min]"_s, wyniki), 3, 2, 1, 2);
    // This field is not tied to a column of the card. Its text is set by hand in FormShow and
    // after each calculation.
    eCzasEksp = poleCzasuEkspozycji(wyniki);
    g->addWidget(eCzasEksp, 3, 4);
    DodajNaStronie(wyniki);
    DescrData->show();

    // ---- page "Szczegóły": the current activity and the calculation report
    QList<OpisPola> pola{{u"Opis czynności :"_s, u"CZYNNOSC"_s, {}, &dbeCZYNNOSC},
                         {u"Opis szczegółowy :"_s, u"OPIS"_s, {}, &dbeOPIS}};
    // Each entry carries the address of the array slot that is to receive the field, so average
    // and maximum fields of band i end up in dbeSPL[i] and dbeSPLMAX[i].
    for (bool maks : {false, true})
        for (int i = 0; i < 11; ++i)
            pola << OpisPola{(maks ? u"Maksymalny poziom "_s : u"Średni poziom "_s) + kOpisyTercji[i] +
                                 u" :"_s,
                             splUltra(i, maks), u"[dB]"_s, maks ? &dbeSPLMAX[i] : &dbeSPL[i]};
    pola << OpisPola{u"Czas ekspozycji :"_s, u"T"_s, u"[min.]"_s, &dbeT};
    stronaSzczegolow(pola);
}

void TEdUltraForm::FormShow() {
    TBaseForm::FormShow();
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        // Edit state is needed for ObliczKarte to store its results. A read-only or empty card
        // skips this and keeps its stored values.
        Tbl.edit();
        for (int i = 0; i < 11; ++i)
            Tbl.fieldByName(u"ZMPOZ"_s + SufiksTercji(i)).setValue(0);
    }
    OdswiezEdycje();
    eCzasEksp->setText(QString::number(CzasEksp));
}

void TEdUltraForm::ObliczKarte() {
    const KartaUltra k = ObliczKarteUltra(wierszeUltra(PTbl));
    // Has to come before the last line of this method, which shows the editor's own CzasEksp and
    // not k.CzasEksp.
    przyjmijRaport(k.Raport, k.Komunikat, k.BrakWierszy, k.Blad, k.CzasEksp);
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        zapiszWynikiPasm(sufiksyUltra(), k.ZmPoz.data(), k.ZmMaks.data());
        // CZASCZYN is the duration of the one chosen activity and is stored on the card; the total
        // exposure time goes only to the editor through przyjmijRaport.
        Tbl.fieldByName(u"CZASCZYN"_s).setAsInteger(k.CzasCzyn);
    }
    eCzasEksp->setText(QString::number(CzasEksp));
}

// ---------------------------------------------------------------------------------------
// Versions 2 and later

TEdUltra2Form::TEdUltra2Form(QWidget* parent) : TEdKartaHalasu(parent) {
    using db::FieldType;
    setObjectName(u"EdUltra2Form"_s);
    setWindowTitle(u"Hałas ultradźwiękowy"_s);
    Tbl.setTableName(u"PHALULTF"_s);
    QStringList niepewnosci;
    // Declares 28 columns: two results in seven bands, each with its uncertainty under the same
    // name plus NP. Only the 14 NP names are collected for odrzucajNiepewnosc, since the results
    // themselves come from the calculation.
    for (const QString& k : {u"LEQ"_s, u"LMAKS"_s})
        for (int i = 0; i < 7; ++i) {
            Tbl.addField(pasmoUltra2(k, i), FieldType::Float);
            Tbl.addField(pasmoUltra2(k, i) + u"NP"_s, FieldType::Float);
            niepewnosci << pasmoUltra2(k, i) + u"NP"_s;
        }
    Tbl.addField(u"OKRESPOM"_s, FieldType::SmallInt);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt).setReadOnly(true);
    odrzucajNiepewnosc(niepewnosci);

    tabelaCzynnosci(u"PULTRAFP2"_s);
    // The activities use the prefixes LEQT and LMAX, the card LEQ and LMAKS. They are easily
    // confused, and a wrong one composes a name that its table does not declare.
    for (const QString& k : {u"LEQT"_s, u"LMAX"_s})
        for (int i = 0; i < 7; ++i)
            PTbl.addField(pasmoUltra2(k, i), FieldType::Float).onValidate = [](db::Field& f) {
                odmow(BladPoziomu(f.asFloat()));
            };
    czasIDzienCzynnosci();
    // Starts a new activity with zero in all fourteen levels and in the time, and with weekday 1,
    // so each of these columns holds a number when wierszeUltra2 reads it.
    NumerujWierszePTbl([](db::Dataset& P, int) {
        for (const QString& k : {u"LEQT"_s, u"LMAX"_s})
            for (int i = 0; i < 7; ++i)
                P.fieldByName(pasmoUltra2(k, i)).setValue(0);
        P.fieldByName(u"T"_s).setValue(0);
        P.fieldByName(u"DZIEN"_s).setAsInteger(1);
    });
    zbuduj();
}

// Defined here because destroying m_poziomy needs the complete type db::DatasetModel, which
// dataset_model.h provides; the header needs it only as the argument of unique_ptr.
TEdUltra2Form::~TEdUltra2Form() = default;

void TEdUltra2Form::zbuduj() {
    // ---- page "Pomiary": the activities (their times and their levels), the results
    pGora = new QFrame;
    // The frame is created without a parent. It is handed to DodajNaStronie below, once both grids
    // are in it.
    pGora->setObjectName(u"pGora"_s);
    pGora->setToolTip(u"Szczegółowe wyniki pomiarów"_s);
    auto* gora = new QHBoxLayout(pGora);
    gora->setContentsMargins(0, 0, 0, 0);
    DBGrid1 =
        siatkaCzynnosci({kolumna(u"POMIARID"_s, u"Nr"_s, 4), kolumna(u"CZYNNOSC"_s, u"Czynność"_s, 30),
                         kolumna(u"T"_s, u"Czas eksp.\nt [min]"_s, 8), kolumnaDnia(u"Dzień\ntygodnia"_s, 7)});
    DBGrid1->setObjectName(u"DBGrid1"_s);
    // The stretch factors 2 and 5 share the width between the grids: of 700 pixels about 200 go to
    // the times and 500 to the levels.
    gora->addWidget(DBGrid1, 2);
    DBGrid2 = new QTableView(pGora);
    DBGrid2->setObjectName(u"DBGrid2"_s);
    gora->addWidget(DBGrid2, 5);
    // A second model over the same PTbl, so both grids show the same activities and an edit in
    // either reaches the same rows. The editor owns this model, while DBGrid2 gets only a plain
    // pointer to it. PTbl belongs to the base class and therefore outlives the model.
    m_poziomy = std::make_unique<db::DatasetModel>(&PTbl);
    db::GridColumn nr = kolumna(u"POMIARID"_s, u"Nr"_s, 4);
    // The number is repeated so that a row can be matched with the left grid; here it serves only
    // as a label and must not be edited.
    nr.readOnly = true;
    QList<db::GridColumn> poziomy{nr};
    // Adds fourteen columns after the number, first all LEQT and then all LMAX. The caption joins
    // prefix and band, so the first one reads LEQT above 10kHz.
    for (const QString& k : {u"LEQT"_s, u"LMAX"_s})
        for (int i = 0; i < 7; ++i)
            poziomy << kolumna(pasmoUltra2(k, i), k + u"\n"_s + kOpisyTercji[i], 7);
    m_poziomy->setColumns(poziomy);
    db::attachDatasetView(DBGrid2, m_poziomy.get());
    DBGrid2->setToolTip(u"Poziomy ciśnienia akustycznego  [dB]   (w pasmach tercjowych o częstotliwościach "
                        u"środkowych) Leqt\nMaksymalne  poziomy ciśnienia akustycznego  [dB] (w pasmach "
                        u"tercjowych o częstotliwościach środkowych)  Lmaxt"_s);
    DodajNaStronie(pGora, 1);

    QFrame* wyniki = panelWynikow();
    auto* g = new QGridLayout(wyniki);
    g->addWidget(new QLabel(u"Poziomy ciśnienia akustycznego w pasmach tercjowych [dB]"_s, wyniki), 0, 0, 1,
                 8);
    // Column 0 holds the row labels, so band i stands in column i + 1, here and in the result rows
    // below. The title above spans 8 columns for the same reason, one for labels and seven for
    // bands.
    for (int i = 0; i < 7; ++i)
        g->addWidget(new QLabel(kOpisyTercji[i], wyniki), 1, i + 1);
    g->addWidget(new QLabel(u"Wartości równoważne Leq8h lub Leqw"_s, wyniki), 2, 0);
    g->addWidget(new QLabel(u"Wartości wybrane Lmax"_s, wyniki), 3, 0);
    pCNP1 = new QGroupBox(u"Niepewność [dB]"_s, wyniki);
    pCNP1->setObjectName(u"pCNP1"_s);
    pCNP2 = new QGroupBox(u"Niepewność [dB]"_s, wyniki);
    pCNP2->setObjectName(u"pCNP2"_s);
    auto* n1 = new QHBoxLayout(pCNP1);
    auto* n2 = new QHBoxLayout(pCNP2);
    for (int i = 0; i < 7; ++i) {
        const QString leq = pasmoUltra2(u"LEQ"_s, i), lmaks = pasmoUltra2(u"LMAKS"_s, i);
        dbeLEQ[i] = poleWyniku(leq, wyniki, g, 2, i + 1);
        dbeLMAKS[i] = poleWyniku(lmaks, wyniki, g, 3, i + 1);
        // The uncertainty field is tied to the result's column name plus NP and moved into its
        // group, so that hiding the group hides it as well.
        dbeLEQNP[i] = poleKarty(u"dbe"_s + leq + u"NP"_s, Tbl, leq + u"NP"_s, true);
        dbeLEQNP[i]->setParent(pCNP1);
        n1->addWidget(dbeLEQNP[i]);
        dbeLMAKSNP[i] = poleKarty(u"dbe"_s + lmaks + u"NP"_s, Tbl, lmaks + u"NP"_s, true);
        dbeLMAKSNP[i]->setParent(pCNP2);
        n2->addWidget(dbeLMAKSNP[i]);
    }
    // The two groups have the same caption, so their order tells them apart: the upper one belongs
    // to LEQ, the lower one to LMAKS, as in the result rows above.
    g->addWidget(pCNP1, 4, 1, 1, 7);
    g->addWidget(pCNP2, 5, 1, 1, 7);
    DodajNaStronie(wyniki);
    DescrData->show();

    // ---- page "Szczegóły": the current activity and the calculation report
    QList<OpisPola> pola{{u"Opis czynności :"_s, u"CZYNNOSC"_s, {}, &dbeCZYNNOSC},
                         {u"Opis szczegółowy :"_s, u"OPIS"_s, {}, &dbeOPIS}};
    // The prefix selects both the caption and the target array, so the fields of LEQT go to
    // dbeLEQT and those of LMAX to dbeLMAX.
    for (const QString& k : {u"LEQT"_s, u"LMAX"_s})
        for (int i = 0; i < 7; ++i)
            pola << OpisPola{(k == u"LEQT"_s ? u"Leqt "_s : u"Lmax "_s) + kOpisyTercji[i] + u" :"_s,
                             pasmoUltra2(k, i), u"[dB]"_s, k == u"LEQT"_s ? &dbeLEQT[i] : &dbeLMAX[i]};
    pola << OpisPola{u"Czas ekspozycji :"_s, u"T"_s, u"[min.]"_s, &dbeT}
         << OpisPola{u"Dzień tygodnia :"_s, u"DZIEN"_s, {}, &dbeDZIEN};
    stronaSzczegolow(pola);
}

void TEdUltra2Form::FormShow() {
    TBaseForm::FormShow();
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        // Zeroes the fourteen calculated levels but not their NP columns: those are typed by the
        // user and no calculation would bring them back.
        for (const QString& k : {u"LEQ"_s, u"LMAKS"_s})
            for (int i = 0; i < 7; ++i)
                Tbl.fieldByName(pasmoUltra2(k, i)).setValue(0);
    }
    // One decision covers both groups, so the uncertainties of LEQ and LMAKS appear or disappear
    // together.
    const bool np = NiepewnoscWidoczna(RodzajHalasu::HalasUltraFiz, Wersja(), core::Opcje().RyzykoCNP);
    pCNP1->setVisible(np);
    pCNP2->setVisible(np);
    OdswiezEdycje();
}

void TEdUltra2Form::ObliczKarte() {
    const KartaUltra2 k = ObliczKarteUltra2(wierszeUltra2(PTbl));
    // The report is passed on even when the row is not being edited; the condition below guards
    // only the stored numbers.
    przyjmijRaport(k.Raport, k.Komunikat, k.BrakWierszy, k.Blad, k.CzasEksp);
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        // Slot i of each result array goes to the column of band i. The uncertainty columns are
        // not touched, so typed values survive every recalculation.
        for (int i = 0; i < 7; ++i) {
            Tbl.fieldByName(pasmoUltra2(u"LEQ"_s, i)).setAsFloat(k.Leq[i]);
            Tbl.fieldByName(pasmoUltra2(u"LMAKS"_s, i)).setAsFloat(k.LMaks[i]);
        }
        // The period is stored together with the levels, because LEQ may be a daily or a weekly
        // value and cannot be read correctly without it.
        Tbl.fieldByName(u"OKRESPOM"_s).setAsInteger(k.OkresPom);
    }
}

} // namespace kelm::noise
