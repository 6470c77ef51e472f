/*
 * Edits the infrasound card measured in four octave bands, with one class for the harmful and the
 * onerous kind; the flag m_uciazliwy picks the tables, titles and calculation variant. The
 * constructor declares the columns and then calls zbuduj, which binds grid and edits to them.
 * ObliczKarte turns the rows of PTbl into a report and band results, and stores the results in Tbl
 * when that row is being edited. A band is identified throughout by its index 0 to 3, so the
 * lists, column names and edit arrays must keep one order.
 */
#include "factors/noise/cards/infra_card_editors.h"

#include "factors/noise/rules/cards.h"
#include "platform/db/dataset_model.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {

// These are column name suffixes, not frequencies to compute with: "31" belongs to the 31.5 Hz
// band. The captions below follow the same order.
const QStringList kPasmaInfra = {u"4"_s, u"8"_s, u"16"_s, u"31"_s};
const QStringList kOpisyPasmInfra = {u"4[Hz]"_s, u"8[Hz]"_s, u"16[Hz]"_s, u"31.5[Hz]"_s};

// Band 0 gives SPL4 for the average, and band 3 gives SPL31MAX for the maximum.
QString splPasma(int i, bool maks) {
    return u"SPL"_s + kPasmaInfra[i] + (maks ? u"MAX"_s : QString());
}

// The activities' columns of the average (or maximum) level per band.
QStringList kolumnyPasm(bool maks) {
    QStringList k;
    for (int i = 0; i < 4; ++i)
        k << splPasma(i, maks);
    return k;
}

// The position in the two column lists becomes the index in Spl and SplMax, so the calculation
// sees the bands in the order of kPasmaInfra.
QList<WierszInfraOktaw> wierszeInfraOktaw(const db::Dataset& P) {
    return TEdKartaHalasu::wierszePasm<WierszInfraOktaw>(P, kolumnyPasm(false), kolumnyPasm(true));
}

} // namespace

TEdInfraForm::TEdInfraForm(QWidget* parent) : TEdInfraForm(false, parent) {}

TEdInfraForm::TEdInfraForm(bool Uciazliwy, QWidget* parent) : TEdKartaHalasu(parent), m_uciazliwy(Uciazliwy) {
    using db::FieldType;
    setObjectName(Uciazliwy ? u"EdInfraUForm"_s : u"EdInfraForm"_s);
    setWindowTitle(Uciazliwy ? u"Hałas infradźwiękowy : uciążliwy czynnik psychofizyczny"_s
                             : u"Hałas infradźwiękowy - szkodliwy czynnik fizyczny"_s);
    Tbl.setTableName(Uciazliwy ? u"PHALINFU"_s : u"PHALINFF"_s);
    kolumnyWynikowPasm(kPasmaInfra);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt).setReadOnly(true);
    if (Uciazliwy) {
        Tbl.addField(u"RODZPOMIESZCZ"_s, FieldType::Integer);
        // A new onerous card starts with 0 here instead of a null.
        Tbl.onNewRecord = [](db::Dataset& T) { T.fieldByName(u"RODZPOMIESZCZ"_s).setAsInteger(0); };
    }

    tabelaCzynnosci(Uciazliwy ? u"PINFRAUP"_s : u"PINFRAFP"_s);
    // The level rule ignores the band index, so one limit for averages and one for maxima apply to
    // the four bands alike.
    czynnosciPasm(
        kolumnyPasm(false), kolumnyPasm(true),
        [](double L, int, bool maks) { return BladPoziomuInfraOktaw(L, maks); }, &BladCzasuInfraOktaw);
    // Has to come last: the widgets look up the columns declared above.
    zbuduj();
}

void TEdInfraForm::zbuduj() {
    // ---- page "Pomiary": the activities and the card's results
    auto* tytuly = new QLabel((m_uciazliwy ? u"Zmierzone poziomy ciśnienia akustycznego [dB]"_s
                                           : u"Średnie poziomy ciśnienia akustycznego [dB]"_s) +
                                  u"    |    Maksymalne poziomy ciśnienia akustycznego [dB]"_s,
                              TabSheet1);
    tytuly->setObjectName(u"lPoziomy"_s);
    QList<db::GridColumn> kolumny{kolumna(u"POMIARID"_s, u"1"_s, 4), kolumna(u"CZYNNOSC"_s, u"2"_s, 30)};
    // The headings are running numbers: 1 and 2 for number and description, 3 to 6 for the
    // averages, 7 to 10 for the maxima, and 11 for the duration.
    int nr = 3;
    for (bool maks : {false, true})
        for (int i = 0; i < 4; ++i)
            kolumny << kolumna(splPasma(i, maks), QString::number(nr++), 7);
    kolumny << kolumna(u"T"_s, QString::number(nr), 6);
    PTblGrid = siatkaCzynnosci(kolumny, tytuly);
    PTblGrid->setObjectName(u"PTblGrid"_s);

    QFrame* wyniki = panelWynikow();
    auto* g = new QGridLayout(wyniki);
    wynikiPasm(wyniki, g, kOpisyPasmInfra, kPasmaInfra,
               u"Średnie poziomy ciśn.\nakustycznego [dB] \nodniesione do 8h"_s,
               u"Maksymalny poziom\nciśnienia akust. [dB]"_s, dbeZMPOZ.data(), dbeZMMAKS.data());
    // Titles and bands take columns 0 to 4, so the exposure time goes to column 5, and the empty
    // column 6 absorbs the spare width.
    g->addWidget(new QLabel(u"Sumaryczny czas\nekspozycji  [min]"_s, wyniki), 1, 5);
    eCzasEksp = poleCzasuEkspozycji(wyniki);
    g->addWidget(eCzasEksp, 2, 5);
    g->setColumnStretch(6, 1);
    DodajNaStronie(wyniki);
    DescrData->show();

    // ---- page "Szczegóły": the current activity and the calculation report
    QList<OpisPola> pola{{u"Opis czynności :"_s, u"CZYNNOSC"_s, {}, &dbeCZYNNOSC},
                         {u"Opis szczegółowy :"_s, u"OPIS"_s, {}, &dbeOPIS}};
    // The averages of the four bands come first, then the maxima, and each edit is stored in the
    // array element whose address is passed.
    for (bool maks : {false, true})
        for (int i = 0; i < 4; ++i)
            pola << OpisPola{(maks ? u"Maksymalne wartości "_s : u"Średnione wartości "_s) +
                                 kOpisyPasmInfra[i] + u" :"_s,
                             splPasma(i, maks), u"[dB]"_s, maks ? &dbeSPLMAX[i] : &dbeSPL[i]};
    pola << OpisPola{u"Czas ekspozycji :"_s, u"T"_s, u"[min.]"_s, &dbeT};
    stronaSzczegolow(pola);
}

void TEdInfraForm::pokazCzas() {
    eCzasEksp->setText(QString::number(CzasEksp));
}

void TEdInfraForm::FormShow() {
    TBaseForm::FormShow();
    // Results are zeroed before a fresh calculation, but not on a read-only card or without a row.
    // The row must be put in edit state before its fields are set.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        for (int i = 0; i < 4; ++i) {
            Tbl.fieldByName(u"ZMPOZ"_s + kPasmaInfra[i]).setValue(0);
            Tbl.fieldByName(u"ZMMAKS"_s + kPasmaInfra[i]).setValue(0);
        }
        CzasEksp = 0;
    }
    // Comes after the zeroing so that the edits show the new values; the unbound time needs its
    // own update.
    OdswiezEdycje();
    pokazCzas();
}

void TEdInfraForm::ObliczKarte() {
    // The report, status and time are refreshed even when the card cannot be written; the
    // condition below guards just the stored results.
    const KartaInfraOktaw k = ObliczKarteInfraOktaw(wierszeInfraOktaw(PTbl), m_uciazliwy);
    przyjmijRaport(k.Raport, k.Komunikat, k.BrakWierszy, k.Blad, k.CzasEksp);
    // A card whose activities were all deleted keeps no results of them: the zeros are stored.
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing())
        zapiszWynikiPasm(kPasmaInfra, k.ZmPoz.data(), k.ZmMaks.data());
    pokazCzas();
}

// ---------------------------------------------------------------------------------------

TEdInfraUForm::TEdInfraUForm(QWidget* parent) : TEdInfraForm(true, parent) {}

} // namespace kelm::noise
