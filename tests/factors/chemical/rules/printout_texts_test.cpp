// The texts of the printed chemical card: which result lines print, with what texts and bars.

#include "factors/chemical/rules/chemical_printout.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::chemical;
using namespace Qt::Literals::StringLiterals;

namespace {

// Index 0 holds the NDS figures and index 1 those of NDSCh; -1 stands for no limit or no
// measurement. A multiple is computed only for a positive limit and a measurement of at least 0,
// so 2.5 against 2 gives 1.25, a measured 0 gives 0, and anything else leaves -1.
KartaChemWydruk kartaWydruku(double nds, double ndsZm, double ndsch = -1, double ndschZm = -1) {
    KartaChemWydruk k;
    k.Wz[0] = nds;
    k.Zm[0] = ndsZm;
    k.Kr[0] = nds > 0 && ndsZm >= 0 ? ndsZm / nds : -1;
    k.Wz[1] = ndsch;
    k.Zm[1] = ndschZm;
    k.Kr[1] = ndsch > 0 && ndschZm >= 0 ? ndschZm / ndsch : -1;
    return k;
}

// Collects the line labels in print order, so that one comparison checks both which lines appear
// and their sequence.
QStringList numery(const TabelaWynikowChem& t) {
    QStringList l;
    for (const WierszWynikuChem& w : t.Wiersze)
        l << w.Lp;
    return l;
}

} // namespace

TEST(ChemicalPrintoutTexts, ResultLinesByVersionAndOptions) {
    const struct {
        KartaChemWydruk karta;
        double laczne;
        bool wydrLaczne;
        int wersja;
        QStringList linie;
    } cases[] = {
        // no NDSCh limit: neither line 2 nor lines 5 and 6
        {kartaWydruku(2, 2.5), 0.5, true, 2, {u"1"_s, u"4"_s}},
        {kartaWydruku(2, 2.5, 4, 1), 0.5, true, 2, {u"1"_s, u"2"_s, u"4"_s, u"5"_s, u"6"_s}},
        // an NDSCh limit without a measured index prints line 2 only
        {kartaWydruku(2, 2.5, 4, -1), 0.5, true, 2, {u"1"_s, u"2"_s, u"4"_s}},
        // the combined exposure needs a positive sum and the option (version 2)
        {kartaWydruku(2, 2.5), 0.5, false, 2, {u"1"_s}},
        {kartaWydruku(2, 2.5), 0, true, 2, {u"1"_s}},
        // version 1: the combined exposure whenever the NDS line prints
        {kartaWydruku(2, 2.5), 0, false, 1, {u"1"_s, u"4"_s}},
        {kartaWydruku(-1, -1, 4, 1), 0, false, 1, {u"2"_s}},
    };
    for (const auto& c : cases) {
        // The table entry is const, so the combined sum is set on a copy.
        KartaChemWydruk k = c.karta;
        k.NDSLaczKrot = c.laczne;
        const TabelaWynikowChem t = WynikiDoWydruku(k, {false, c.wydrLaczne}, c.wersja);
        EXPECT_EQ(c.linie, numery(t)) << c.wersja << c.wydrLaczne << c.laczne;
        EXPECT_EQ(t.PrzypisLaczne, c.linie.contains(u"4"_s));
        EXPECT_EQ(t.ListaSumowanych, c.wersja == 1 || c.wydrLaczne);
    }
}

TEST(ChemicalPrintoutTexts, MeasuredTextsBarsAndNotes) {
    // 2.5 against 2: the bar; 2 against 2: none
    TabelaWynikowChem t = WynikiDoWydruku(kartaWydruku(2, 2.5), {}, 2);
    EXPECT_EQ(t.Wiersze[0].Parametr, u"Wskaźnik narażenia ze względu na NDS"_s);
    EXPECT_EQ(t.Wiersze[0].Zmierzona, u"2.5"_s);
    EXPECT_EQ(t.Wiersze[0].Krotnosc, u"1.25"_s);
    EXPECT_EQ(t.Wiersze[0].Jednostka, u"mg/m³"_s);
    EXPECT_TRUE(t.Wiersze[0].Pasek);
    // A multiple of exactly 1 is not yet an excess, so it gets no bar.
    EXPECT_FALSE(WynikiDoWydruku(kartaWydruku(2, 2), {}, 2).Wiersze[0].Pasek);

    // a limit of quantification 0.05 against 1
    KartaChemWydruk k = kartaWydruku(1, 0.05);
    // The flag marks the value and its multiple alike, 0.05 / 1 = 0.05, but version 1 ignores it.
    k.Pom[0] = 1;
    t = WynikiDoWydruku(k, {}, 2);
    EXPECT_EQ(t.Wiersze[0].Zmierzona, u"< 0.05"_s);
    EXPECT_EQ(t.Wiersze[0].Krotnosc, u"< 0.05"_s);
    EXPECT_EQ(WynikiDoWydruku(k, {}, 1).Wiersze[0].Zmierzona, u"0.05"_s) << "no such mark in version 1";
    EXPECT_EQ(WynikiDoWydruku(k, {}, 1).Wiersze[0].Parametr, u"Wskaźnik ekspozycji ze względu na NDS"_s);

    // the uncertainty with the option on
    k = kartaWydruku(2, 1.5, 4, 5);
    k.NP[0] = 0.25;
    k.NP[1] = 0.5;
    k.CzyCzasNDSCh = u"T"_s;
    // Neither yes nor no: the row is kept, but its answer prints empty.
    k.CzyStezNDSCh = u"X"_s;
    k.PozUfnosc = u"Poziom ufności 95%"_s;
    k.NDSLaczKrot = 1.2;
    t = WynikiDoWydruku(k, {true, true}, 2);
    EXPECT_EQ(t.Wiersze[0].Zmierzona, u"1.5 ± 0.25"_s);
    EXPECT_EQ(t.Wiersze[1].Zmierzona, u"5 ± 0.5"_s);
    EXPECT_TRUE(t.Wiersze[1].Pasek);
    EXPECT_EQ(t.Wiersze[2].Krotnosc, u"1.2"_s);
    EXPECT_TRUE(t.Wiersze[2].Pasek);
    EXPECT_TRUE(t.Wiersze[2].Odnosnik);
    EXPECT_EQ(t.Wiersze[3].Zmierzona, u"Tak"_s);
    EXPECT_EQ(t.Wiersze[4].Zmierzona, u""_s);
    EXPECT_EQ(t.UwagaCNP, u"(*) - Poziom ufności 95%"_s);
    // The confidence text is still on the card; switching the first option off removes both the
    // note and the "±" part.
    EXPECT_TRUE(WynikiDoWydruku(k, {false, true}, 2).UwagaCNP.isEmpty());
    EXPECT_EQ(WynikiDoWydruku(k, {false, true}, 2).Wiersze[0].Zmierzona, u"1.5"_s);
}

TEST(ChemicalPrintoutTexts, SampleConcentrationsAndTimeHeads) {
    // Each limit type reads its own flag. The first is set, so NDS prints "p.o.m." in place of its
    // number, while NDSCh prints 0.0567 rounded to 0.057.
    const int pom[3] = {1, 0, 0};
    EXPECT_EQ(StezenieProbkiWydruk(u"NDS"_s, 0, pom), u"p.o.m."_s);
    EXPECT_EQ(StezenieProbkiWydruk(u"NDSCh"_s, 0.0567, pom), u"0.057"_s);
    // The heading has three entries, one per printed line; a shorter heading leaves the last one
    // empty rather than shortening the list.
    EXPECT_EQ(NaglowekCzasuWydruk(u"Stacj"_s, true), (QList<QString>{u"naraż."_s, u"[min]"_s, QString()}));
    EXPECT_EQ(NaglowekCzasuWydruk(u"Dozym"_s, true), (QList<QString>{u"poboru/"_s, u"naraż."_s, u"[min]"_s}));
    EXPECT_EQ(NaglowekCzasuWydruk(u"Bezp"_s, false), (QList<QString>{u"poboru"_s, u"próbki"_s, u"[min]"_s}));
}
