/*
 * Checks how numbers become text: the number of decimals chosen from the size of a value, the
 * switch to exponent form, the removal of trailing zeros, and the format strings used for single
 * values and whole columns. One test goes the other way and reads the shown text back as a number.
 * The format settings are shared state, so several tests reset them before comparing text.
 */
#include "core/number_format.h"

#include "core/delphi.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kelm::core;
using namespace Qt::Literals::StringLiterals;

// The form is chosen from the value before rounding: 999999.6 is still below a million, so it is
// written as "1000000", while 1000000 itself becomes "1.0E+6". Likewise 99.95 gets one decimal,
// rounds to 100.0 and loses the zero. Halves round away from zero (100.5 to 101, 0.125 to 0.13),
// and a mantissa that rounds up to 10 carries into the exponent (9999999 to "1.0E+7").
TEST(NumberFormat, FormatujLiczbe) {
    resetFormatSettings();
    const struct {
        double v;
        const char* out;
    } cases[] = {
        // the worked examples
        {999999.6, "1000000"}, {1000000, "1.0E+6"}, {12.345, "12.3"}, {123.45, "123"},
        {0.0123, "0.012"}, {0.5, "0.5"}, {0, "0"}, {-2.5, "-2.5"}, {1234567, "1.2E+6"}, {0.000012, "1.2E-5"},
        // decimals by range: 2 below 10, 1 below 100, 0 from 100
        {9.87654, "9.88"}, {10, "10"}, {99.94, "99.9"}, {99.95, "100"}, {100.5, "101"}, {0.125, "0.13"},
        // exponent switch at 1 000 000 and at 6 decimals
        {999999.4, "999999"}, {9999999, "1.0E+7"}, {0.000123, "0.00012"}, {0.00009, "9.0E-5"},
        {0.0001, "0.0001"},  // the logarithm of the stored 0.0001 lies a hair above -4
        // negative values always get two decimals, never the exponent form
        {-1234567, "-1234567"}, {-0.125, "-0.13"}, {-0.000012, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(QString::fromUtf8(c.out), FormatujLiczbe(c.v)) << c.v;
}

TEST(NumberFormat, FormatujLiczbeSingleWidensTheSingleValue) {
    EXPECT_EQ(u"85.3"_s, FormatujLiczbeSingle(85.3f));
    EXPECT_EQ(u"1.2"_s, FormatujLiczbeSingle(1.2f));
    // 0.0001 in single precision lies below 1E-4: exponent form.
    EXPECT_EQ(u"1.0E-4"_s, FormatujLiczbeSingle(0.0001f));
    // Two decimals give 2.00, and the trailing zeros go.
    EXPECT_EQ(u"2"_s, FormatujLiczbeSingle(1.9953f));
}

// The result is the value as a reader sees it: 12.345 is shown as "12.3" and comes back as 12.3,
// 1234567 is shown as "1.2E+6" and comes back as 1200000.
TEST(NumberFormat, WartoscWyswietlanaReadsTheShownTextBack) {
    const struct {
        double value, shown;
    } cases[] = {{0.796, 0.8},    {0.7949, 0.79}, {1.55, 1.55}, {12.345, 12.3},
                 {0.0123, 0.012}, {0.0, 0.0},     {-1.0, -1.0}, {1234567.0, 1200000.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.shown, WartoscWyswietlana(c.value)) << c.value;
    EXPECT_TRUE(std::isinf(WartoscWyswietlana(std::numeric_limits<double>::infinity())));
    // NaN is unequal to itself, so it cannot stand in the table above.
    EXPECT_TRUE(std::isnan(WartoscWyswietlana(std::numeric_limits<double>::quiet_NaN())));
}

// From 1 upwards each further integer digit costs a decimal: with 2 digits, 12.3 gives 1 and 123
// gives 0. Below 1 the leading zeros are added, so 0.0123 with 1 digit gives 2. The result stays
// below maxDigits (4 gives 3), and zero or negative values return the requested digits unchanged.
TEST(NumberFormat, DajLiczbeMiejsc) {
    const struct {
        int maxDigits, significant;
        double v;
        int out;
    } cases[] = {{12, 2, 0, 2},  {12, 2, -5, 2},    {12, 2, 0.5, 2},  {12, 2, 12.3, 1}, {12, 2, 123, 0},
                 {12, 2, 1.5e-10, 11}, {12, 2, 2e-9, 10}, {4, 2, 1.5e-10, 3}, {12, 1, 0.0123, 2}, {12, 3, 5, 3}};
    for (const auto& c : cases) EXPECT_EQ(c.out, DajLiczbeMiejsc(c.maxDigits, c.significant, c.v)) << c.v;
}

// Zeros go only after a point or comma, so "1500" keeps its own, and a separator left at the end
// goes too. In " 7.10 " the blanks are trimmed but the zero stays.
TEST(NumberFormat, UsunZeraKoncowe) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"12.500", "12.5"}, {"3.000", "3"}, {"1500", "1500"}, {"0.0", "0"},
                 {"2,50", "2,5"},    {" 7.10 ", "7.10"}, {" 70 ", "70"}};
    for (const auto& c : cases) EXPECT_EQ(QString::fromUtf8(c.out), UsunZeraKoncowe(QString::fromUtf8(c.in))) << c.in;
}

TEST(NumberFormat, FixedNotationVariants) {
    resetFormatSettings();
    EXPECT_EQ(u"3.142"_s, FormatujZMiejscami(3.14159, 3));
    // Unlike FormatujLiczbe, this keeps trailing zeros.
    EXPECT_EQ(u"88.0"_s, FormatujZMiejscami(87.96, 1));
    EXPECT_EQ(u"2.00"_s, FormatujDwaMiejsca(2));
    EXPECT_EQ(u"0.01"_s, FormatujDwaMiejsca(0.005));
    EXPECT_EQ(u"-1.50"_s, FormatujDwaMiejsca(-1.5));
    EXPECT_EQ(u"0.01"_s, FormatujLiczbeCyfrZnacz(0.0123, 1));
    EXPECT_EQ(u"1235"_s, FormatujLiczbeCyfrZnacz(1234.5, 1));
    EXPECT_EQ(u"0.5"_s, FormatujLiczbeCyfrZnacz(0.5, 1));
    EXPECT_EQ(u"12.3"_s, FormatujLiczbeMaxCyfr(12.345, 4));
    // The decimals are capped, so a value this small rounds to zero.
    EXPECT_EQ(u"0"_s, FormatujLiczbeMaxCyfr(0.00001234, 4));
    EXPECT_EQ(u"1234567"_s, FormatujLiczbeMaxCyfr(1234567, 4));  // never the exponent form
}

// Kind 1 leaves zero and negative numbers blank, kind 2 prints them, and kind 0 prints nothing
// even for 7.
TEST(NumberFormat, FormatujLiczbeCalk) {
    const struct {
        int v, kind;
        const char* out;
    } cases[] = {{0, 1, ""}, {0, 2, "0"}, {5, 1, "5"}, {1999, 1, "1999"}, {-3, 1, ""}, {-3, 2, "-3"}, {7, 0, ""}};
    for (const auto& c : cases) EXPECT_EQ(QString::fromUtf8(c.out), FormatujLiczbeCalk(c.v, c.kind)) << c.v << "/" << c.kind;
}

// The index is the number of decimals; from 7 on the exponent format is used. "#" drops a trailing
// zero, "0" keeps it.
TEST(NumberFormat, FormatTables) {
    EXPECT_EQ(u"0"_s, DajFormatOpcjonalny(0));
    EXPECT_EQ(u"0.#"_s, DajFormatOpcjonalny(1));
    EXPECT_EQ(u"0.######"_s, DajFormatOpcjonalny(6));
    EXPECT_EQ(u"0.# E-"_s, DajFormatOpcjonalny(7));
    EXPECT_EQ(u"0.# E-"_s, DajFormatOpcjonalny(12));
    EXPECT_EQ(u"0"_s, DajFormatStaly(0));
    EXPECT_EQ(u"0.00"_s, DajFormatStaly(2));
    EXPECT_EQ(u"0.000000"_s, DajFormatStaly(6));
    EXPECT_EQ(u"0.0 E-"_s, DajFormatStaly(7));
}

// Here 0.000012 fits into six decimals and stays in fixed notation, although FormatujLiczbe writes
// it as "1.2E-5".
TEST(NumberFormat, DisplayFormatsFollowEachValue) {
    resetFormatSettings();
    const struct {
        double v;
        const char* format;
        const char* shown;
    } cases[] = {{12.34, "0.#", "12.3"},        {0, "0.##", "0"},          {123.4, "0", "123"},
                 {0.5, "0.##", "0.5"},          {0.0123, "0.###", "0.012"}, {0.000012, "0.######", "0.000012"},
                 {1e-8, "0.# E-", "1 E-8"},     {-4.25, "0.##", "-4.25"}};
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromUtf8(c.format), DajFormatLiczby(c.v)) << c.v;
        EXPECT_EQ(QString::fromUtf8(c.shown), FormatFloat(DajFormatLiczby(c.v), c.v)) << c.v;
    }
    EXPECT_EQ(u"0.00"_s, DajFormatDwaMiejsca());
}

TEST(NumberFormat, OneFormatForAWholeColumn) {
    EXPECT_EQ(u"0.##"_s, DajFormatKolumnyMax({}));
    EXPECT_EQ(u"0"_s, DajFormatKolumnyMax({123, 4567}));
    EXPECT_EQ(u"0.00"_s, DajFormatKolumnyMax({123, 12.5, 0.5}));
    EXPECT_EQ(u"0.00"_s, DajFormatKolumnyMax({123, 0}));  // an empty (zero) value needs two decimals
    EXPECT_EQ(u"0.0 E-"_s, DajFormatKolumnyMax({5, 1e-8}));
}
