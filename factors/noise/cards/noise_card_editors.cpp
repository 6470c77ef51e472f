/*
 * Sets up and runs the editors of the two audible-noise cards, which share one class and differ by
 * the flag m_uciazliwy. The constructor describes the card row Tbl and the activity rows PTbl,
 * then zbuduj makes the grid and the fields that show them. ObliczKarte turns the activity rows
 * into plain structs, passes them to the rules and gives the outcome to PrzyjmijWynik, which
 * stores the numbers only while the card row is being edited. FormShow puts the row into that edit
 * state, so it has to run before a calculated result can reach the card.
 */
#include "factors/noise/cards/noise_card_editors.h"

#include "core/options.h"
#include "core/window_style.h"
#include "factors/noise/rules/cards.h"
#include "factors/noise/rules/rating.h"
#include "factors/noise/rules/versions.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {

// Looks up the column indexes once and then reads every row by number, so the whole list goes to
// the rules whichever activity is current in the grid.
QList<WierszHalasu> wierszeKarty(const db::Dataset& P) {
    QList<WierszHalasu> w;
    const int id = P.fieldByName(u"POMIARID"_s).index(), l = P.fieldByName(u"L"_s).index(),
              m = P.fieldByName(u"M"_s).index(), c = P.fieldByName(u"C"_s).index(),
              t = P.fieldByName(u"T"_s).index(), d = P.fieldByName(u"DZIEN"_s).index();
    // The braces fill WierszHalasu by position: number, L, M, C, time, weekday. The three levels
    // are neighbouring doubles, so swapping two of them would still compile and only the results
    // would be wrong.
    for (int r = 0; r < P.recordCount(); ++r)
        w << WierszHalasu{P.valueAt(r, id).toInt(),   P.valueAt(r, l).toDouble(), P.valueAt(r, m).toDouble(),
                          P.valueAt(r, c).toDouble(), P.valueAt(r, t).toInt(),    P.valueAt(r, d).toInt()};
    return w;
}

QLabel* napis(const QString& tekst, QWidget* rodzic) {
    return new QLabel(tekst, rodzic);
}

} // namespace

TEdNoiseForm::TEdNoiseForm(QWidget* parent) : TEdNoiseForm(false, parent) {}

// The parameter Uciazliwy hides the method of the same name in this body. zbuduj calls the method,
// which reads m_uciazliwy; that works because the member is set in the initialiser list, before
// zbuduj runs.
TEdNoiseForm::TEdNoiseForm(bool Uciazliwy, QWidget* parent) : TEdKartaHalasu(parent), m_uciazliwy(Uciazliwy) {
    using db::FieldType;
    setObjectName(Uciazliwy ? u"EdNoiseUForm"_s : u"EdNoiseForm"_s);
    setWindowTitle(Uciazliwy ? u"Hałas : uciążliwy czynnik psychofizyczny"_s
                             : u"Hałas : szkodliwy czynnik fizyczny"_s);
    Tbl.setTableName(Uciazliwy ? u"PHALU"_s : u"PHALF"_s);
    for (const QString& k :
         {u"ZMPOZ"_s, u"ZMMAKS"_s, u"ZMSZCZ"_s, u"ZMPOZNP"_s, u"ZMMAKSNP"_s, u"ZMSZCZNP"_s})
        Tbl.addField(k, FieldType::Float);
    Tbl.addField(u"OKRESPOM"_s, FieldType::SmallInt);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt).setReadOnly(true);
    if (Uciazliwy) Tbl.addField(u"RODZPOMIESZCZ"_s, FieldType::Integer);
    // RODZPOMIESZCZ is declared only for the onerous card, so the default must stay under the same
    // condition as the addField above.
    Tbl.onNewRecord = [this](db::Dataset& T) {
        if (m_uciazliwy) T.fieldByName(u"RODZPOMIESZCZ"_s).setAsInteger(0);
    };
    odrzucajNiepewnosc({u"ZMPOZNP"_s, u"ZMMAKSNP"_s, u"ZMSZCZNP"_s});

    tabelaCzynnosci(Uciazliwy ? u"PHALUP"_s : u"PHALFP"_s);
    // One check serves all three levels: BladPoziomu judges the new value and odmow receives its
    // answer. The lambda captures nothing, so it does not depend on the loop variable after the
    // loop ends.
    for (const QString& k : {u"L"_s, u"M"_s, u"C"_s}) {
        PTbl.addField(k, FieldType::Float).onValidate = [](db::Field& f) { odmow(BladPoziomu(f.asFloat())); };
    }
    czasIDzienCzynnosci();
    // Gives a new activity a number in each level, in the time and in the weekday, all of which
    // wierszeKarty reads. The weekday is set for onerous noise too: its editor offers no field for
    // it, yet the column is still passed to the rules and so holds 1.
    NumerujWierszePTbl([](db::Dataset& P, int) {
        for (const QString& k : {u"T"_s, u"L"_s, u"C"_s, u"M"_s})
            P.fieldByName(k).setValue(0);
        P.fieldByName(u"DZIEN"_s).setAsInteger(1);
    });
    zbuduj();
}

void TEdNoiseForm::zbuduj() {
    // ---- page "Pomiary": the activities, the results and their uncertainty
    QList<db::GridColumn> kolumny{
        kolumna(u"POMIARID"_s, u"1"_s, 4),
        kolumna(u"CZYNNOSC"_s, u"2"_s, 30),
        kolumna(u"L"_s, u"Równoważny\npoziom dźwięku A\n[dB]"_s, 10),
        kolumna(u"M"_s, u"Maksymalny\npoziom dźwięku A\n[dB]"_s, 10),
        kolumna(u"C"_s, u"Szczytowy\npoziom dźwięku C\n[dB]"_s, 10),
        kolumna(u"T"_s, u"Czas\nekspozycji\n[min]"_s, 8),
    };
    // The weekday is appended last, as the seventh column, and only for harmful noise.
    if (!Uciazliwy()) {
        kolumny << kolumnaDnia(u"Dzień\ntygodnia"_s, 7);
    }
    DBGrid1 = siatkaCzynnosci(kolumny);
    DBGrid1->setObjectName(u"DBGrid1"_s);

    QFrame* wyniki = panelWynikow();
    auto* g = new QGridLayout(wyniki);
    // FormShow shows or hides this group as a whole. The uncertainty fields are made its children
    // below, so they follow it.
    pCNP = new QGroupBox(u"Niepewność [dB]"_s, wyniki);
    pCNP->setObjectName(u"pCNP"_s);
    auto* n = new QVBoxLayout(pCNP);
    // Each entry holds one result column and the addresses of the two members that receive its
    // fields. For ZMMAKS the loop makes dbeZMMAKS on the column ZMMAKS and dbeZMMAKSNP on
    // ZMMAKSNP, so a new entry needs both columns declared in the constructor.
    const struct {
        QString opis, kolumna;
        QLineEdit** wynik;
        QLineEdit** niepewnosc;
    } wiersze[] = {
        {Uciazliwy() ? u"Zmierzony równoważny poziom dźwięku A:"_s : u"Zmierzony poziom ekspozycji :"_s,
         u"ZMPOZ"_s, &dbeZMPOZ, &dbeZMPOZNP},
        {u"Zmierzony maksymalny poziom dźwięku A :"_s, u"ZMMAKS"_s, &dbeZMMAKS, &dbeZMMAKSNP},
        {u"Zmierzony szczytowy poziom dźwięku C :"_s, u"ZMSZCZ"_s, &dbeZMSZCZ, &dbeZMSZCZNP},
    };
    int r = 0;
    for (const auto& w : wiersze) {
        g->addWidget(napis(w.opis, wyniki), r, 0);
        *w.wynik = poleKarty(u"dbe"_s + w.kolumna, Tbl, w.kolumna, false);
        (*w.wynik)->setReadOnly(true);
        g->addWidget(*w.wynik, r, 1);
        g->addWidget(napis(u"[dB]"_s, wyniki), r, 2);
        *w.niepewnosc = poleKarty(u"dbe"_s + w.kolumna + u"NP"_s, Tbl, w.kolumna + u"NP"_s, true);
        (*w.niepewnosc)->setParent(pCNP);
        n->addWidget(*w.niepewnosc);
        ++r;
    }
    // The group starts in row 0 and spans three rows, one for each entry of wiersze; the span has
    // to grow with that table. The empty column 4 then takes the spare width and keeps the fields
    // together on the left.
    g->addWidget(pCNP, 0, 3, 3, 1);
    g->setColumnStretch(4, 1);
    DodajNaStronie(wyniki);
    DescrData->show();

    // ---- page "Szczegóły": the current activity and the calculation report
    stronaSzczegolow({
        {u"Opis czynności :"_s, u"CZYNNOSC"_s, {}, &dbeCZYNNOSC},
        {u"Opis szczegółowy :"_s, u"OPIS"_s, {}, &dbeOPIS},
        {u"Równoważny poziom dźwięku A :"_s, u"L"_s, u"[dB]"_s, &dbeL},
        {u"Maksymalny poziom dźwięku A :"_s, u"M"_s, u"[dB]"_s, &dbeM},
        {u"Szczytowy poziom dźwięku C :"_s, u"C"_s, u"[dB]"_s, &dbeC},
        {u"Czas ekspozycji :"_s, u"T"_s, u"[min.]"_s, &dbeT},
    });
}

void TEdNoiseForm::FormShow() {
    TBaseForm::FormShow();
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        // PrzyjmijWynik writes only to a row in edit state, so the state is entered here. The
        // three results are zeroed so that old numbers do not pass for a fresh calculation; the
        // typed uncertainties are left as they are.
        Tbl.edit();
        for (const QString& k : {u"ZMPOZ"_s, u"ZMSZCZ"_s, u"ZMMAKS"_s})
            Tbl.fieldByName(k).setValue(0);
    }
    // Visibility depends on the kind of noise, the card version and the option, and is decided
    // anew each time this method runs. Hiding the group does not clear the values in its columns.
    pCNP->setVisible(NiepewnoscWidoczna(Uciazliwy() ? RodzajHalasu::HalasUc : RodzajHalasu::HalasFiz,
                                        Wersja(), core::Opcje().RyzykoCNP));
    OdswiezEdycje();
}

void TEdNoiseForm::PrzyjmijWynik(double ZmPoz, double ZmMaks, double ZmSzcz, int OkresPom,
                                 const QStringList& Raport, const QString& Komunikat, bool BrakWierszy,
                                 bool Blad, int Czas) {
    // The report and the flags are handed over first and without a condition, so a card that is
    // only being viewed still gets its report while its stored numbers stay untouched.
    przyjmijRaport(Raport, Komunikat, BrakWierszy, Blad, Czas);
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        Tbl.fieldByName(u"ZMPOZ"_s).setAsFloat(ZmPoz);
        Tbl.fieldByName(u"ZMMAKS"_s).setAsFloat(ZmMaks);
        Tbl.fieldByName(u"ZMSZCZ"_s).setAsFloat(ZmSzcz);
        Tbl.fieldByName(u"OKRESPOM"_s).setAsInteger(OkresPom);
    }
}

// Recalculates from all activities each time and keeps no running totals, so changing, adding or
// deleting a row needs no separate handling.
void TEdNoiseForm::ObliczKarte() {
    const KartaHalasu k = ObliczKarteHalasFiz(wierszeKarty(PTbl), Wersja());
    PrzyjmijWynik(k.ZmPoz, k.ZmMaks, k.ZmSzcz, k.OkresPom, k.Raport, k.Komunikat, k.BrakWierszy, k.Blad,
                  k.CzasEksp);
}

// ---------------------------------------------------------------------------------------

TEdNoiseUForm::TEdNoiseUForm(QWidget* parent) : TEdNoiseForm(true, parent) {}

// Differs from the base version only in the rules function. Both pass through PrzyjmijWynik, so
// the condition for storing results is the same for the two cards.
void TEdNoiseUForm::ObliczKarte() {
    const KartaHalasu k = ObliczKarteHalasUc(wierszeKarty(PTbl), Wersja());
    PrzyjmijWynik(k.ZmPoz, k.ZmMaks, k.ZmSzcz, k.OkresPom, k.Raport, k.Komunikat, k.BrakWierszy, k.Blad,
                  k.CzasEksp);
}

} // namespace kelm::noise
