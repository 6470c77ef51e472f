// The entry pages of the harmful noise kinds by card version and date.

#include "factors/noise/rules/pages.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::noise;
using namespace Qt::Literals::StringLiterals;

// Whole lists are compared, so the order and number of pages count as well as their names. For
// harmful noise the version alone does not settle the list: version 3 gives one page on 2005-08-26
// and two a day later.
TEST(NoisePages, PagesByKindVersionAndDate) {
    using R = RodzajHalasu;
    const struct {
        R rodzaj;
        int wersja;
        QDate data;
        QStringList strony;
    } cases[] = {
        {R::HalasFiz, 0, QDate(), {u"gbHalasF"_s}},
        {R::HalasFiz, 2, QDate(2005, 1, 1), {u"gbHalasF"_s}},
        // The action-threshold page from version 3 and 2005-08-27.
        {R::HalasFiz, 3, QDate(2005, 8, 26), {u"gbHalasF"_s}},
        {R::HalasFiz, 3, QDate(2005, 8, 27), {u"gbHalasF"_s, u"gbHalasFProgDz"_s}},
        {R::HalasFiz, 4, QDate(2012, 1, 1), {u"gbHalasF"_s, u"gbHalasFProgDz"_s}},
        {R::HalasInfraFiz, 1, QDate(2000, 1, 1), {u"gbHalasInfraF1"_s, u"gbHalasInfraF2"_s}},
        {R::HalasInfraFiz, 0, QDate(), {u"gbHalasInfraNowy"_s}},
        {R::HalasInfraFiz, 3, QDate(2006, 1, 1), {u"gbHalasInfraNowy"_s}},
        {R::HalasUltraFiz,
         1,
         QDate(2000, 1, 1),
         {u"gbHalasUltraZmierz"_s, u"gbHalasUltra1"_s, u"gbHalasUltra2"_s}},
        {R::HalasUltraFiz, 2, QDate(2003, 1, 1), {u"gbHalasUltra21"_s}},
        {R::HalasUltraFiz, 3, QDate(2010, 1, 1), {u"gbHalasUltra21"_s, u"gbHalasUltra22"_s}},
        {R::HalasUltraFiz, 4, QDate(2018, 1, 1), {u"gbHalasUltra21"_s, u"gbHalasUltra23"_s}},
    };
    // Version 0 with a null date must also yield pages. For harmful infrasound it gets the single
    // page of version 3, not the two of version 1, so 0 cannot be treated as the oldest version.
    for (const auto& c : cases)
        EXPECT_EQ(DajStronyPanelu(c.rodzaj, c.wersja, c.data), c.strony)
            << int(c.rodzaj) << " v" << c.wersja << " " << c.data.toString(Qt::ISODate).toStdString();
}

// The rule is not a simple lower bound: a check for version 2 or higher would also hide the rows
// at version 0.
TEST(NoisePages, RowsOfPregnantWomenAndJuvenilesAreHiddenOnlyInPeriodOne) {
    EXPECT_TRUE(WierszeKMWidoczne(0)) << "a measurement without a date shows them";
    EXPECT_FALSE(WierszeKMWidoczne(1));
    EXPECT_TRUE(WierszeKMWidoczne(2));
    EXPECT_TRUE(WierszeKMWidoczne(4));
}
