/*
 * Pins down the number helpers with tables of inputs and results: rounding, printing reals,
 * filling format patterns and reading numbers from text. Round and FloatToStrF treat an exact half
 * differently, so 2.5 becomes 2 in the first and "3" in the second. The printing tests hold a
 * SettingsGuard, since the output depends on shared format settings. Input that does not fit ends
 * in EConvertError, or in an empty optional from TryStrToFloat.
 */
#include "core/delphi.h"

#include "support/format_settings_guard.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::core;
using namespace Qt::Literals::StringLiterals;

namespace {
// The thousands separator expected from ffNumber and %n. It looks like an ordinary space in source
// text, so it is built from its code.
const QString nbsp = QString(QChar(0x00A0));
} // namespace

TEST(Delphi, RoundTakesHalvesToTheEvenNeighbour) {
    const struct {
        double in;
        qint64 out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                 {2.4999, 2}, {2.5000001, 3}, {-2.6, -3}, {0.0, 0}, {1e12 + 0.5, 1000000000000}};
    // 2.5 and 3.5 go to 2 and 4, while 2.5000001 is past the half and goes to 3. The value near
    // 1e12 does not fit in 32 bits, hence the qint64 column.
    for (const auto& c : cases) EXPECT_EQ(c.out, Round(c.in)) << c.in;
}

TEST(Delphi, TruncIntAndFracGoTowardZero) {
    EXPECT_EQ(2, Trunc(2.7));
    EXPECT_EQ(-2, Trunc(-2.7));
    EXPECT_DOUBLE_EQ(-2.0, Int(-2.7));
    EXPECT_DOUBLE_EQ(3.0, Int(3.999));
    EXPECT_DOUBLE_EQ(0.75, Frac(2.75));
    // The fraction keeps the sign, so Int and Frac still add up to the value: -2 and -0.75 make
    // -2.75.
    EXPECT_DOUBLE_EQ(-0.75, Frac(-2.75));
}

TEST(Delphi, FloatToStrFFormsAndHalfUpRounding) {
    SettingsGuard g;
    const struct {
        double v;
        TFloatFormat f;
        // The meaning of digits depends on the format. In ffExponent it is the least number of
        // exponent digits, so 15 and 3 print 1234.5 with 14 decimals and E+003; in ffFixed it is
        // the number of decimals.
        int precision, digits;
        const char* out;
    } cases[] = {
        {1234567, TFloatFormat::ffExponent, 2, 1, "1.2E+6"},
        {1000000, TFloatFormat::ffExponent, 2, 1, "1.0E+6"},
        {0.000012, TFloatFormat::ffExponent, 2, 1, "1.2E-5"},
        {-1234567, TFloatFormat::ffExponent, 2, 1, "-1.2E+6"},
        {9.96e6, TFloatFormat::ffExponent, 2, 1, "1.0E+7"},
        {1234.5, TFloatFormat::ffExponent, 15, 3, "1.23450000000000E+003"},
        {0.125, TFloatFormat::ffFixed, 12, 2, "0.13"},   // an exact half rounds up, not to even
        {2.5, TFloatFormat::ffFixed, 12, 0, "3"},
        {-2.5, TFloatFormat::ffFixed, 12, 0, "-3"},
        {1.005, TFloatFormat::ffFixed, 12, 2, "1.00"},   // stored a hair below 1.005
        {999999.6, TFloatFormat::ffFixed, 12, 0, "1000000"},
        {123456789.123456, TFloatFormat::ffFixed, 12, 6, "123456789.123000"},  // 12 significant digits
        {1e15, TFloatFormat::ffFixed, 12, 2, "1E15"},    // more integer digits than the precision
        {-0.001, TFloatFormat::ffFixed, 12, 2, "0.00"},  // no sign on a value shown as zero
        {1234567.891, TFloatFormat::ffNumber, 18, 2, "1 234 567.89"},
    };
    for (const auto& c : cases) {
        QString expected = QString::fromUtf8(c.out);
        // The table is written with ordinary spaces, which are swapped here for the separator
        // really printed.
        if (c.f == TFloatFormat::ffNumber) expected.replace(QLatin1Char(' '), nbsp);
        EXPECT_EQ(expected, FloatToStrF(c.v, c.f, c.precision, c.digits)) << c.v;
    }
}

TEST(Delphi, FloatToStrUsesTheShorterGeneralForm) {
    SettingsGuard g;
    const struct {
        double v;
        const char* out;
    } cases[] = {{0.1, "0.1"},          {100, "100"},  {-2.5, "-2.5"}, {0.0001, "0.0001"}, {0.00001, "1E-5"},
                 {1e20, "1E20"},        {0, "0"},      {1.0 / 3, "0.333333333333333"},
                 {123456789012345678.0, "1.23456789012346E17"}};
    // At most 15 significant digits are shown, as 1/3 proves. Small values turn to the exponent
    // form between 0.0001 and 0.00001.
    for (const auto& c : cases) EXPECT_EQ(QString::fromUtf8(c.out), FloatToStr(c.v)) << c.v;
}

TEST(Delphi, FormatPatternsOfCalculationReports) {
    SettingsGuard g;
    EXPECT_EQ(u"1.00"_s, DelphiFormat(u"%f"_s, {1.0}));
    EXPECT_EQ(u"85.12"_s, DelphiFormat(u"%5f"_s, {85.123}));  // no precision: two decimals
    EXPECT_EQ(u" 3.14"_s, DelphiFormat(u"%5.2f"_s, {3.14159}));
    // 85.25 is an exact half in binary, so it shows the upward rounding; the result is then padded
    // on the left to five places.
    EXPECT_EQ(u" 85.3"_s, DelphiFormat(u"%5.1f"_s, {85.25}));
    EXPECT_EQ(u"|  1|  OK  | 85.0|  7|"_s, DelphiFormat(u"|%3d|%6s|%5.1f|%3d|"_s, {1, u"  OK  "_s, 84.95, 7}));
    EXPECT_EQ(u"ab   |"_s, DelphiFormat(u"%-5s|"_s, {u"ab"_s}));
    // For integers the precision is a least number of digits, filled with zeros.
    EXPECT_EQ(u"007 -5"_s, DelphiFormat(u"%.3d %d"_s, {7, -5}));
    EXPECT_EQ(u"1.23450000000000E+003"_s, DelphiFormat(u"%e"_s, {1234.5}));
    EXPECT_EQ(u"100%"_s, DelphiFormat(u"%d%%"_s, {100}));
    // Argument indexes count from 0, so the second argument comes out first.
    EXPECT_EQ(u"b a"_s, DelphiFormat(u"%1:s %0:s"_s, {u"a"_s, u"b"_s}));
    EXPECT_EQ(u"FF"_s, DelphiFormat(u"%x"_s, {255}));
    // The precision cuts a string by characters and not by UTF-8 bytes, so the two-byte letter
    // stays whole.
    EXPECT_EQ(u"Ś"_s, DelphiFormat(u"%.1s"_s, {u"Średnie"_s}));
    EXPECT_EQ(QStringLiteral("1") + nbsp + QStringLiteral("234.50"), DelphiFormat(u"%n"_s, {1234.5}));
    EXPECT_EQ(u"2.00"_s, DelphiFormat(u"%.2f"_s, {2}));  // an integer is accepted for a real
}

TEST(Delphi, FormatRefusesArgumentsThatDoNotFit) {
    // A real is not cut to an integer, nor a number turned into a string. The one conversion
    // tested as allowed goes from integer to real.
    EXPECT_THROW(DelphiFormat(u"%d"_s, {1.5}), EConvertError);
    EXPECT_THROW(DelphiFormat(u"%s"_s, {1}), EConvertError);
    EXPECT_THROW(DelphiFormat(u"%d %d"_s, {1}), EConvertError);
    EXPECT_THROW(DelphiFormat(u"%q"_s, {1}), EConvertError);
}

TEST(Delphi, StrToFloatTakesOnlyTheDecimalPoint) {
    SettingsGuard g;
    const struct {
        const char* in;
        double out;
    } good[] = {{"1.5", 1.5}, {" 2 ", 2}, {"-3.25e2", -325}, {"+.5", 0.5}, {"5.", 5}, {"1E-5", 1e-5}};
    for (const auto& c : good) EXPECT_DOUBLE_EQ(c.out, StrToFloat(QString::fromUtf8(c.in))) << c.in;
    // Outer spaces are dropped but inner ones refuse the text. Digits may be missing on one side
    // of the point, as in "5.", but not after the exponent letter.
    for (const char* bad : {"1,5", "", " ", "abc", "1.2.3", "1e", "1 000", "0x10", "nan", "inf"})
        EXPECT_FALSE(TryStrToFloat(QString::fromUtf8(bad)).has_value()) << bad;
    try {
        StrToFloat(u"1,5"_s);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(u"'1,5' nie jest poprawną wartością liczbową"_s, e.Message());
    }
}

TEST(Delphi, StrToIntTakesDecimalAndDollarHex) {
    EXPECT_EQ(42, StrToInt(u"42"_s));
    EXPECT_EQ(-7, StrToInt(u" -7"_s));
    EXPECT_EQ(255, StrToInt(u"$FF"_s));
    // 99999999999 is made of digits only, but it needs more than 32 bits and is refused instead of
    // wrapping round.
    for (const char* bad : {"4.2", "", "12a", "99999999999", "-"})
        EXPECT_THROW(StrToInt(QString::fromUtf8(bad)), EConvertError) << bad;
}
