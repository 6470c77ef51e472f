/*
 * Edits the infrasound card based on the G-weighted level, again with one class for both kinds.
 * The harmful card adds a peak level to each activity, while the onerous one adds a mark for work
 * needing concentration, which decides whether its second result is visible. The constructor
 * declares the columns that zbuduj then binds. ObliczKarte reads the activities, passes the report
 * to the base class and writes the results if the card row is in edit state; FormShow resets a
 * fresh card and sets what is visible.
 */
#include "factors/noise/cards/infra_g_card_editors.h"

#include "core/number_format.h"
#include "core/options.h"
#include "factors/noise/rules/cards.h"
#include "factors/noise/rules/printouts.h"
#include "factors/noise/rules/versions.h"
#include "platform/db/dataset_model.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {

const QString kOpisRPozG = u"Równoważny poziom ciśnienia  akustycznego skorygowany charakterystyką "
                           u"częstotliwościową G odniesiony do 8-godzinnego dnia pracy lub tygodnia pracy"_s;

QList<WierszInfraG> wierszeInfraG(const db::Dataset& P, bool Uciazliwy) {
    QList<WierszInfraG> w;
    // Column positions are looked up once, before the loop over the rows. The index x serves two
    // different columns, because PTbl declares PRACAKONC only for the onerous card and SZCZPOZ
    // only for the harmful one.
    const int id = P.fieldByName(u"POMIARID"_s).index(), l = P.fieldByName(u"POZG"_s).index(),
              t = P.fieldByName(u"T"_s).index(), d = P.fieldByName(u"DZIEN"_s).index(),
              x = P.fieldByName(Uciazliwy ? u"PRACAKONC"_s : u"SZCZPOZ"_s).index();
    for (int r = 0; r < P.recordCount(); ++r) {
        WierszInfraG g;
        g.PomiarId = P.valueAt(r, id).toInt();
        g.PozG = P.valueAt(r, l).toDouble();
        g.T = P.valueAt(r, t).toInt();
        g.Dzien = P.valueAt(r, d).toInt();
        // The member belonging to the other kind of card is not filled in, so a calculation must
        // not rely on it.
        if (Uciazliwy)
            g.PracaKonc = P.valueAt(r, x).toInt();
        else
            g.SzczPoz = P.valueAt(r, x).toDouble();
        w << g;
    }
    return w;
}

// A level shown the way the program writes numbers.
QString liczbaInfraG(const db::Field& f, bool) {
    // A null level is shown as an empty text, which keeps it distinct from a level of 0.
    return f.isNull() ? QString() : core::FormatujLiczbe(f.asFloat());
}

} // namespace

TEdInfra2Form::TEdInfra2Form(QWidget* parent) : TEdInfra2Form(false, parent) {}

TEdInfra2Form::TEdInfra2Form(bool Uciazliwy, QWidget* parent)
    : TEdKartaHalasu(parent), m_uciazliwy(Uciazliwy) {
    using db::FieldType;
    setObjectName(Uciazliwy ? u"EdInfraU2Form"_s : u"EdInfra2Form"_s);
    setWindowTitle(Uciazliwy ? u"Hałas Infradźwiękowy: uciążliwy czynnik psychofizyczny"_s
                             : u"Hałas Infradźwiękowy: szkodliwy czynnik fizyczny"_s);
    Tbl.setTableName(Uciazliwy ? u"PHALINFU"_s : u"PHALINFF"_s);
    const QStringList wyniki =
        Uciazliwy ? QStringList{u"RPOZG8H"_s, u"RPOZGTE"_s} : QStringList{u"RPOZG"_s, u"SZCZPOZ"_s};
    // Each name is the result column with NP appended, in the same order as above; zbuduj composes
    // the names that way again, so a renamed column must follow the pattern.
    const QStringList niepewnosci =
        Uciazliwy ? QStringList{u"RPOZG8HNP"_s, u"RPOZGTENP"_s} : QStringList{u"RPOZGNP"_s, u"SZCZPOZNP"_s};
    for (const QString& k : wyniki + niepewnosci)
        Tbl.addField(k, FieldType::Float);
    // No edit is bound to this column; ObliczKarte fills it from the calculation.
    Tbl.addField(u"OKRESPOM"_s, FieldType::SmallInt);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt).setReadOnly(true);
    if (Uciazliwy) {
        Tbl.addField(u"PRACAKONC"_s, FieldType::SmallInt);
        Tbl.addField(u"RODZPOMIESZCZ"_s, FieldType::Integer);
        Tbl.onNewRecord = [](db::Dataset& T) { T.fieldByName(u"RODZPOMIESZCZ"_s).setAsInteger(0); };
        // The fields exist only after the loop above, so the display format is attached here.
        for (const QString& k : wyniki)
            Tbl.fieldByName(k).onGetText = liczbaInfraG;
    }
    // This guards the stored value, in addition to the check of the typed text that poleKarty adds
    // to the two uncertainty edits.
    odrzucajNiepewnosc(niepewnosci);

    // The onerous card shares PINFRAUP with the octave-band editor, which declares other level
    // columns on it; the harmful card has a table of its own here.
    tabelaCzynnosci(Uciazliwy ? u"PINFRAUP"_s : u"PINFRAFP2"_s);
    // The G-weighted level and, on the harmful card, the peak level are checked by the same rule.
    QStringList poziomy{u"POZG"_s};
    if (!Uciazliwy) poziomy << u"SZCZPOZ"_s;
    for (const QString& k : poziomy)
        PTbl.addField(k, FieldType::Float).onValidate = [](db::Field& f) { odmow(BladPoziomu(f.asFloat())); };
    czasIDzienCzynnosci();
    if (Uciazliwy) {
        db::Field& konc = PTbl.addField(u"PRACAKONC"_s, FieldType::SmallInt);
        // A null is passed on as "no value" rather than as 0, so the rule can tell an unanswered
        // question from a "no".
        konc.onGetText = [](const db::Field& f, bool) {
            return TekstPracyKoncentracji(f.isNull() ? std::nullopt : std::optional<int>(f.asInteger()));
        };
        // Just the exact text "Tak" stores 1; "Nie", an empty text or "tak" in small letters
        // stores 0.
        konc.onSetText = [](db::Field& f, const QString& tekst) {
            f.setAsInteger(tekst == u"Tak"_s ? 1 : 0);
        };
    }
    NumerujWierszePTbl([Uciazliwy](db::Dataset& P, int) {
        P.fieldByName(u"POZG"_s).setValue(0);
        P.fieldByName(Uciazliwy ? u"PRACAKONC"_s : u"SZCZPOZ"_s).setValue(0);
        // The weekday starts at 1 because the pick list runs from 1 to 7 and has no 0.
        P.fieldByName(u"DZIEN"_s).setAsInteger(1);
    });
    zbuduj();
}

void TEdInfra2Form::zbuduj() {
    // ---- page "Pomiary": the activities, the results and their uncertainty
    QList<db::GridColumn> kolumny{kolumna(u"POMIARID"_s, u"Nr"_s, 4),
                                  kolumna(u"CZYNNOSC"_s, u"Opis czynności"_s, 30)};
    if (m_uciazliwy) {
        db::GridColumn konc = kolumna(u"PRACAKONC"_s, u"Wymagana szczególna\nkoncentracja?"_s, 12);
        // These texts must stay in step with onSetText of the column, which compares with "Tak".
        konc.pickList = QStringList{u"Nie"_s, u"Tak"_s};
        kolumny << konc;
    }
    kolumny << kolumna(u"POZG"_s, u"Równoważny poziom\nciśnienia akust.\nskorygowany G\n[dB]"_s, 12);
    if (!m_uciazliwy)
        kolumny << kolumna(u"SZCZPOZ"_s, u"Szczytowy\nnieskorygowany\npoziom ciśnienia\n[dB]"_s, 12);
    kolumny << kolumna(u"T"_s, u"Czas\nekspozycji\n[min]"_s, 8) << kolumnaDnia(u"Dzień\ntygodnia"_s, 7);
    DBGrid1 = siatkaCzynnosci(kolumny);
    DBGrid1->setObjectName(u"DBGrid1"_s);

    QFrame* wyniki = panelWynikow();
    auto* g = new QGridLayout(wyniki);
    // SZCZPOZ exists in both tables: here it is the result in the card row Tbl, while the grid
    // column above is the peak level of one activity in PTbl.
    const QString kol1 = m_uciazliwy ? u"RPOZG8H"_s : u"RPOZG"_s,
                  kol2 = m_uciazliwy ? u"RPOZGTE"_s : u"SZCZPOZ"_s;
    auto* l1 = new QLabel(kOpisRPozG + (m_uciazliwy ? u" [dB] :"_s : u" :"_s), wyniki);
    l1->setWordWrap(true);
    g->addWidget(l1, 0, 0);
    dbeWynik1 = poleWyniku(kol1, wyniki, g, 0, 1);

    // The second result sits on its own panel (the onerous card hides it without concentration work).
    dbPar2 = new QWidget(wyniki);
    dbPar2->setObjectName(u"dbPar2"_s);
    auto* p2 = new QGridLayout(dbPar2);
    p2->setContentsMargins(0, 0, 0, 0);
    lPar2 = new QLabel(m_uciazliwy ? u"Równoważny poziom ciśnienia  akustycznego skorygowany charakterystyką "
                                     u"częstotliwościową G w czasie pobytu pracownika na stanowisku [dB] :"_s
                                   : u"Szczytowy nieskorygowany poziom ciśnienia akustycznego : "_s,
                       dbPar2);
    lPar2->setObjectName(u"lPar2"_s);
    lPar2->setWordWrap(true);
    p2->addWidget(lPar2, 0, 0);
    dbeWynik2 = poleWyniku(kol2, dbPar2, p2, 0, 1);
    p2->setColumnStretch(0, 1);
    // The panel spans columns 0 and 1, so the whole second line, caption and value, can be hidden
    // as one.
    g->addWidget(dbPar2, 1, 0, 1, 2);

    pCNP = new QGroupBox(u"Niepewność [dB]"_s, wyniki);
    pCNP->setObjectName(u"pCNP"_s);
    auto* n = new QVBoxLayout(pCNP);
    // For the onerous card this gives RPOZG8HNP and RPOZGTENP, for the harmful one RPOZGNP and
    // SZCZPOZNP.
    const QString np1 = kol1 + u"NP"_s, np2 = kol2 + u"NP"_s;
    // The object names are fixed and do not follow the column: dbeZMMAKSNP holds the uncertainty
    // of the first result and dbeZMSZCZNP that of the second, on both kinds of card.
    dbeZMMAKSNP = poleKarty(u"dbeZMMAKSNP"_s, Tbl, np1, true);
    dbeZMSZCZNP = poleKarty(u"dbeZMSZCZNP"_s, Tbl, np2, true);
    // poleKarty makes the edits children of the form; moving them into the group lets FormShow
    // hide both by hiding pCNP.
    for (QLineEdit* e : {dbeZMMAKSNP, dbeZMSZCZNP}) {
        e->setParent(pCNP);
        n->addWidget(e);
    }
    g->addWidget(pCNP, 0, 2, 2, 1);
    g->setColumnStretch(0, 1);
    DodajNaStronie(wyniki);
    DescrData->show();

    // ---- page "Szczegóły": the current activity and the calculation report
    QList<OpisPola> pola{
        {u"Opis czynności :"_s, u"CZYNNOSC"_s, {}, &dbeCZYNNOSC},
        {u"Opis szczegółowy :"_s, u"OPIS"_s, {}, &dbeOPIS},
        {u"Równoważny poziom ciśnienia akustycznego skorygowany G :"_s, u"POZG"_s, u"[dB]"_s, &dbePOZG}};
    // dbeSZCZPOZ is created in this branch alone, so code for the onerous card must not use it.
    if (!m_uciazliwy)
        pola << OpisPola{u"Szczytowy nieskorygowany poziom ciśnienia akustycznego :"_s, u"SZCZPOZ"_s,
                         u"[dB]"_s, &dbeSZCZPOZ};
    pola << OpisPola{u"Czas ekspozycji :"_s, u"T"_s, u"[min.]"_s, &dbeT}
         << OpisPola{u"Dzień tygodnia :"_s, u"DZIEN"_s, {}, &dbeDZIEN};
    stronaSzczegolow(pola);
}

// The harmful card shows its second result regardless, hence the early return. The uncertainty
// edit lies in pCNP, outside dbPar2, and so has to be hidden separately.
void TEdInfra2Form::pokazKoncentracje(bool Widoczna) {
    if (!m_uciazliwy) return;
    dbPar2->setVisible(Widoczna);
    lPar2->setVisible(Widoczna);
    dbeZMSZCZNP->setVisible(Widoczna);
}

void TEdInfra2Form::FormShow() {
    TBaseForm::FormShow();
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && karta) {
        Tbl.edit();
        if (m_uciazliwy) {
            // PRACAKONC is reset along with the results because it too is derived from the
            // activities.
            for (const QString& k : {u"RPOZG8H"_s, u"RPOZGTE"_s, u"PRACAKONC"_s})
                Tbl.fieldByName(k).setValue(0);
        } else {
            for (const QString& k : {u"RPOZG"_s, u"SZCZPOZ"_s})
                Tbl.fieldByName(k).setValue(0);
        }
    }
    // Read after the reset above: a card just zeroed hides the second result until ObliczKarte
    // finds concentration work, while any other card follows its stored flag.
    if (m_uciazliwy) pokazKoncentracje(karta && Tbl.fieldByName(u"PRACAKONC"_s).asInteger() != 0);
    // Visibility depends on the kind of noise, the card version (0 without a row) and the option
    // RyzykoCNP.
    pCNP->setVisible(
        NiepewnoscWidoczna(m_uciazliwy ? RodzajHalasu::HalasInfraUc : RodzajHalasu::HalasInfraFiz, Wersja(),
                           core::Opcje().RyzykoCNP));
    OdswiezEdycje();
}

void TEdInfra2Form::ObliczKarte() {
    // Setting fields needs a row in edit state; without one the card is still computed and shown,
    // but nothing is stored.
    const bool zapis = Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing();
    const QList<WierszInfraG> wiersze = wierszeInfraG(PTbl, m_uciazliwy);
    if (m_uciazliwy) {
        const KartaInfraUcG k = ObliczKarteInfraUcG(wiersze);
        przyjmijRaport(k.Raport, k.Komunikat, k.BrakWierszy, k.Blad, k.CzasEksp);
        // Done whether or not the row can be written, so the visible fields match the report just
        // shown.
        pokazKoncentracje(k.Koncentracja);
        if (zapis) {
            Tbl.fieldByName(u"RPOZG8H"_s).setAsFloat(k.RPozG8h);
            Tbl.fieldByName(u"RPOZGTE"_s).setAsFloat(k.RPozGTe);
            // The card's flag comes out of the calculation, and the next FormShow reads it to
            // decide on the second result.
            Tbl.fieldByName(u"PRACAKONC"_s).setAsInteger(k.PracaKonc);
            Tbl.fieldByName(u"OKRESPOM"_s).setAsInteger(k.OkresPom);
        }
    } else {
        // The harmful calculation also takes the card version, unlike the onerous one.
        const KartaInfraFizG k = ObliczKarteInfraFizG(wiersze, Wersja());
        przyjmijRaport(k.Raport, k.Komunikat, k.BrakWierszy, k.Blad, k.CzasEksp);
        if (zapis) {
            Tbl.fieldByName(u"RPOZG"_s).setAsFloat(k.RPozG);
            Tbl.fieldByName(u"SZCZPOZ"_s).setAsFloat(k.SzczPoz);
            Tbl.fieldByName(u"OKRESPOM"_s).setAsInteger(k.OkresPom);
        }
    }
}

// ---------------------------------------------------------------------------------------

TEdInfraU2Form::TEdInfraU2Form(QWidget* parent) : TEdInfra2Form(true, parent) {}

} // namespace kelm::noise
