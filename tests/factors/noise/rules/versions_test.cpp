/*
 * Checks the rules that turn a measurement date into a card version for five kinds of noise, and
 * what then depends on that version: the question asked when the date changes, the visibility and
 * sign of the uncertainty, and rounding up. The rules are called with plain values, so no session,
 * window or database is set up and the tests do not depend on each other's order. Most of them
 * walk a local table of cases and print the kind as its integer when a row fails. The period walk
 * instead compares the table's rows with what the date lookup answers.
 */
#include "factors/noise/rules/versions.h"

#include "support/printers.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace kelm::noise;
using kelm::test::d;
using namespace Qt::Literals::StringLiterals;

namespace {

using R = RodzajHalasu;

// HalasFiz and HalasUc share this question. It is compared whole, so the \r\n breaks count as much
// as the words.
const QString kPytanieMetoda = u"Uwaga: zmieniła się metoda badawcza.\r\nUwzględniany jest jednostronny "
                               u"przedział ufności.\r\nCzy aktualizować czynnik?"_s;

} // namespace

TEST(NoiseVersions, CardVersionByDate) {
    // Each period's first and last day, from the period tables of the five kinds.
    const struct {
        R rodzaj;
        QDate data;
        // 0 means that no version applies. An empty date gives it, and so does HalasInfraUc from
        // 2001-07-23 to 2009-07-16, the gap between its versions 1 and 2.
        int wersja;
    } cases[] = {
        {R::HalasFiz, d(2001, 7, 22), 1},
        {R::HalasFiz, d(2001, 7, 23), 2},
        {R::HalasFiz, d(2005, 3, 29), 2},
        {R::HalasFiz, d(2005, 3, 30), 3},
        {R::HalasFiz, d(2009, 10, 14), 3},
        {R::HalasFiz, d(2009, 10, 15), 4},
        {R::HalasFiz, {}, 0}, // no date: version 0
        {R::HalasInfraFiz, d(2001, 7, 22), 1},
        {R::HalasInfraFiz, d(2005, 3, 29), 2},
        {R::HalasInfraFiz, d(2005, 3, 30), 3},
        {R::HalasInfraFiz, d(2020, 1, 1), 3},
        {R::HalasUltraFiz, d(2001, 7, 22), 1},
        {R::HalasUltraFiz, d(2001, 7, 23), 2},
        {R::HalasUltraFiz, d(2005, 3, 30), 3},
        {R::HalasUltraFiz, d(2017, 4, 30), 3},
        {R::HalasUltraFiz, d(2017, 5, 1), 4},
        {R::HalasUc, d(2005, 3, 29), 1},
        {R::HalasUc, d(2005, 3, 30), 2},
        {R::HalasUc, d(2009, 10, 14), 2},
        {R::HalasUc, d(2009, 10, 15), 3},
        {R::HalasInfraUc, d(2001, 7, 22), 1},
        {R::HalasInfraUc, d(2001, 7, 23), 0},
        {R::HalasInfraUc, d(2005, 1, 1), 0},
        {R::HalasInfraUc, d(2009, 7, 16), 0},
        {R::HalasInfraUc, d(2009, 7, 17), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.wersja, WersjaKarty(c.rodzaj, c.data))
            << int(c.rodzaj) << " " << c.data.toString().toStdString();
}

// Relies on the rows of one kind standing in date order; rows of other kinds may lie between them,
// as they are skipped.
TEST(NoiseVersions, PeriodRowsOfAKindFollowEachOtherWithoutGaps) {
    const R rodzaje[] = {R::HalasFiz, R::HalasInfraFiz, R::HalasUltraFiz, R::HalasUc, R::HalasInfraUc};
    for (R rodzaj : rodzaje) {
        // Last day of the previous row of this kind. An invalid date stands for an open end.
        QDate koniec;
        bool pierwszy = true;
        for (const OkresRegulacji& row : OkresyRegulacji()) {
            if (row.Rodzaj != rodzaj) continue;
            if (pierwszy)
                EXPECT_FALSE(row.Od.isValid()) << int(rodzaj);
            else
                EXPECT_EQ(koniec.addDays(1), row.Od) << int(rodzaj);
            // Looks up the row's last day, which must still belong to it: HalasFiz on 2005-03-29
            // is version 2. An open row has no last day, so a date far ahead takes its place.
            EXPECT_EQ(row.Wersja, WersjaKarty(rodzaj, row.Do.isValid() ? row.Do : d(2100, 1, 1)));
            pierwszy = false;
            koniec = row.Do;
        }
        EXPECT_FALSE(koniec.isValid()) << "the last period of " << int(rodzaj) << " is open";
    }
}

TEST(NoiseVersions, DateChangeIntoTheLastPeriodAsksFirst) {
    const QString pytanieUltra =
        u"Uwaga: zmieniły się wartości dopuszczalne dla kobiet w ciąży.\r\nCzy aktualizować czynnik?"_s;
    const struct {
        R rodzaj;
        int zapisana;
        QDate data;
        bool zmianaDaty;
        int wersja;
        // Empty when nothing is to be asked.
        QString pytanie;
    } cases[] = {
        {R::HalasFiz, 3, d(2009, 10, 15), true, 4, kPytanieMetoda}, // No keeps 3, Yes gives 4
        {R::HalasFiz, 3, d(2009, 10, 14), true, 3, {}},
        {R::HalasFiz, 4, d(2005, 1, 1), true, 2, {}},  // leaving the last period asks nothing
        {R::HalasFiz, 3, d(2012, 1, 1), false, 3, {}}, // without a date change the version stays
        {R::HalasUc, 2, d(2009, 10, 15), true, 3, kPytanieMetoda},
        {R::HalasUltraFiz, 3, d(2017, 5, 1), true, 4, pytanieUltra},
        {R::HalasInfraFiz, 2, d(2005, 3, 30), true, 3, {}}, // infrasound never asks
        {R::HalasInfraUc, 1, d(2009, 7, 17), true, 2, {}},
        {R::HalasFiz, 3, {}, true, 0, {}}, // date cleared: version 0
    };
    for (const auto& c : cases) {
        // The answer carries the new version and the question together. The version is the one for
        // Yes: a stored 3 with the date 2009-10-15 gives 4 plus the question, and keeping 3 after
        // No is left to the caller.
        const NowaWersja w = WersjaPoOdczycie(c.rodzaj, c.zapisana, c.data, c.zmianaDaty);
        EXPECT_EQ(c.wersja, w.Wersja) << int(c.rodzaj) << " " << c.data.toString().toStdString();
        EXPECT_EQ(c.pytanie, w.Pytanie) << int(c.rodzaj) << " " << c.data.toString().toStdString();
    }
}

TEST(NoiseVersions, DatesThatSwitchRulesOn) {
    // The action-threshold page: versions 3 and 4 from 2005-08-27.
    EXPECT_TRUE(ProgiDzialaniaWidoczne(3, d(2005, 8, 27)));
    EXPECT_FALSE(ProgiDzialaniaWidoczne(3, d(2005, 8, 26)));
    EXPECT_FALSE(ProgiDzialaniaWidoczne(2, d(2006, 1, 1)));
    // Without a date the page stays hidden even for version 4, while the infrasound check below
    // accepts an empty date.
    EXPECT_FALSE(ProgiDzialaniaWidoczne(4, {}));
    // Harmful infrasound: a date up to 2009-07-16 is accepted, 2009-07-17 refused.
    EXPECT_TRUE(InfraFizDataDozwolona(d(2009, 7, 16)));
    EXPECT_FALSE(InfraFizDataDozwolona(d(2009, 7, 17)));
    EXPECT_TRUE(InfraFizDataDozwolona({}));
    EXPECT_EQ(u"Usuń czynnik z sesji !!!"_s, TytulUsunInfraFiz());
    // Only the opening of the message is compared.
    EXPECT_TRUE(
        KomunikatUsunInfraFiz().startsWith(u"Czynnik powinien być usunięty z sesji pomiarowej !!!\r"_s));
    // The infrasound check boxes of the two lists and the room dialog.
    EXPECT_TRUE(InfraFizNaLiscie(d(2009, 7, 16)));
    EXPECT_FALSE(InfraFizNaLiscie(d(2009, 7, 17)));
    EXPECT_TRUE(InfraUcNaLiscie(d(2001, 7, 22)));
    // The list follows the card version: the entry is missing exactly on the tested days for which
    // HalasInfraUc has version 0.
    EXPECT_FALSE(InfraUcNaLiscie(d(2001, 7, 23)));
    EXPECT_FALSE(InfraUcNaLiscie(d(2009, 7, 16)));
    EXPECT_TRUE(InfraUcNaLiscie(d(2009, 7, 17)));
    EXPECT_TRUE(InfraUcZRodzajemPomieszczenia(d(2009, 7, 16)));
    EXPECT_FALSE(InfraUcZRodzajemPomieszczenia(d(2009, 7, 17)));
}

TEST(NoiseVersions, UncertaintyPerKindAndVersion) {
    const struct {
        R rodzaj;
        int wersja;
        bool widoczna; // with the option on
        // The sign depends on kind and version alone, so it is defined even where the uncertainty
        // is hidden, as for HalasFiz 2. The spaces around it belong to the text. " + " appears for
        // HalasFiz 4 and HalasUc 3, the versions whose question speaks of a one-sided interval.
        QString znak;
    } cases[] = {
        {R::HalasFiz, 2, false, u" ± "_s},     {R::HalasFiz, 3, true, u" ± "_s},
        {R::HalasFiz, 4, true, u" + "_s},      {R::HalasFiz, 0, false, u" ± "_s},
        {R::HalasUc, 1, false, u" ± "_s},      {R::HalasUc, 2, true, u" ± "_s},
        {R::HalasUc, 3, true, u" + "_s},       {R::HalasInfraFiz, 2, false, u" ± "_s},
        {R::HalasInfraFiz, 3, true, u" ± "_s}, {R::HalasUltraFiz, 2, false, u" ± "_s},
        {R::HalasUltraFiz, 4, true, u" ± "_s}, {R::HalasInfraUc, 2, true, u" ± "_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.widoczna, NiepewnoscWidoczna(c.rodzaj, c.wersja, true))
            << int(c.rodzaj) << " v" << c.wersja;
        // With the option off, no version in the table shows the uncertainty.
        EXPECT_FALSE(NiepewnoscWidoczna(c.rodzaj, c.wersja, false));
        EXPECT_EQ(c.znak, ZnakNiepewnosci(c.rodzaj, c.wersja)) << int(c.rodzaj) << " v" << c.wersja;
    }
    // Every kind has its row.
    for (R rodzaj : {R::HalasFiz, R::HalasInfraFiz, R::HalasUltraFiz, R::HalasUc, R::HalasInfraUc})
        EXPECT_EQ(rodzaj, RegulyDla(rodzaj).Rodzaj);
}

TEST(NoiseVersions, RoundingUpPerKindAndVersion) {
    using M = MiejsceZaokraglenia;
    // ZaokraglajWGore only decides whether to round up for a kind, place and version; WGore,
    // checked at the end, does the rounding.
    const struct {
        R rodzaj;
        M miejsce;
        int wersja;
        bool wGore;
    } cases[] = {
        {R::HalasFiz, M::Panel, 2, true}, // 87.1 -> 88 in period 2
        {R::HalasFiz, M::Panel, 3, false},      {R::HalasFiz, M::Karta, 2, true},
        {R::HalasFiz, M::Karta, 3, false},      {R::HalasUc, M::Panel, 1, true},
        {R::HalasUc, M::Panel, 2, false},       {R::HalasUc, M::Karta, 1, true},
        {R::HalasUc, M::Karta, 2, false},       {R::HalasInfraFiz, M::Panel, 1, true}, // bands: 85.2 -> 86
        {R::HalasInfraFiz, M::Panel, 2, true}, // 101.3 -> 102 in version 2 only
        {R::HalasInfraFiz, M::Panel, 3, false}, {R::HalasInfraFiz, M::Karta, 2, true},
        {R::HalasInfraFiz, M::Karta, 3, false}, {R::HalasInfraUc, M::Panel, 1, true},
        {R::HalasInfraUc, M::Panel, 2, false},  {R::HalasInfraUc, M::Karta, 2, false},
        {R::HalasUltraFiz, M::Panel, 1, false}, {R::HalasUltraFiz, M::Karta, 4, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.wGore, ZaokraglajWGore(c.rodzaj, c.miejsce, c.wersja))
            << int(c.rodzaj) << " v" << c.wersja;
    EXPECT_EQ(88, WGore(87.1));
    EXPECT_EQ(86, WGore(85.2));
    EXPECT_EQ(102, WGore(101.3));
    // A whole number stays as it is: 85 does not become 86.
    EXPECT_EQ(85, WGore(85));
}
