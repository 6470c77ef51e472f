/*
 * Checks helper functions for numbers, dates, texts, logo placement and page numbers against
 * literal expected values. Several tests walk a table of cases and print a value of the failing
 * row, so a new edge case needs only a new row. The later tests follow texts made of blocks closed
 * by "$" through UlozBlokiWKolumny, which sets the blocks side by side. There lines() cuts the
 * result into rows for comparing, and ZakonczBlok closes a text whose last block is still open.
 */
#include "core/utils.h"
#include "core/widget_utils.h"

#include "core/delphi.h"
#include "support/printers.h"

#include <QImage>
#include <gtest/gtest.h>
#include <type_traits>

using namespace kelm::core;
using namespace Qt::Literals::StringLiterals;

// Only the exact codes have a name: 15 lies between two named codes and still gives an empty text,
// with no rounding to a neighbour.
TEST(Utils, DajNazweRyzyka) {
    const struct {
        int code;
        QString name;
    } cases[] = {{0, u""_s},        {10, u"Małe"_s}, {15, u""_s},  {20, u"Średnie"_s}, {30, u"Duże"_s},
                 {40, u"Praca wzbroniona"_s}, {99, u""_s}, {-10, u""_s}};
    for (const auto& c : cases) EXPECT_EQ(c.name, DajNazweRyzyka(c.code)) << c.code;
}

TEST(Utils, Comparisons) {
    EXPECT_EQ(7, DajWieksza(3, 7));
    EXPECT_EQ(-1, DajWieksza(-1, -4));
    EXPECT_DOUBLE_EQ(-2.0, MinReal(1.5, -2));
    EXPECT_DOUBLE_EQ(1.5, MaxReal(1.5, -2));
    EXPECT_EQ(9, MaxTabInt({3, 9, 2}));
    // With negative values only, a maximum that started from 0 would wrongly give 0 instead of
    // -0.5.
    EXPECT_DOUBLE_EQ(-0.5, MaxTabReal({-1.5, -0.5, -3}));
    // An empty list gives 0, which a caller cannot tell from a real maximum of 0.
    EXPECT_EQ(0, MaxTabInt({}));
    EXPECT_DOUBLE_EQ(0.0, MaxTabReal({}));
    // A new row's number: after the largest in use, whatever was deleted in between.
    EXPECT_EQ(1, NastepnyNumer({}));
    EXPECT_EQ(4, NastepnyNumer({1, 3}));
    // The order of the numbers does not matter: the largest is 2, so the next is 3, although 1
    // comes last.
    EXPECT_EQ(3, NastepnyNumer({2, 1}));
}

TEST(Utils, DecibelMultiples) {
    // The return type is fixed here because the numeric checks below would also accept a double.
    static_assert(std::is_same_v<decltype(KrotnoscEnerg(0.f, 0.f)), float>);
    static_assert(std::is_same_v<decltype(KrotnoscCisn(0.f, 0.f)), float>);
    // Energy divides the difference by 10 and pressure by 20, so 3 dB and 6 dB both give 10^0.3 =
    // 1.9953.
    EXPECT_NEAR(1.9953, KrotnoscEnerg(88, 85), 5e-5);
    EXPECT_NEAR(1.9953, KrotnoscCisn(146, 140), 5e-5);
    // A level of exactly 0 gives 0, not the tiny ratio 10^-8.5 that the formula would yield.
    EXPECT_EQ(0.0f, KrotnoscEnerg(0, 85));
    EXPECT_EQ(0.0f, KrotnoscCisn(0, 140));
    EXPECT_FLOAT_EQ(1.0f, KrotnoscEnerg(85, 85));
    EXPECT_FLOAT_EQ(1.0f, KrotnoscCisn(140, 140));
    EXPECT_NEAR(0.5012, KrotnoscEnerg(-3, 0), 5e-5);  // only exactly 0 means "not measured"
    EXPECT_NEAR(10.0, KrotnoscCisn(120, 100), 1e-5);
}

TEST(Utils, LevelsAndPowers) {
    EXPECT_NEAR(1000.0, DbNaMoc(30), 1e-6);
    EXPECT_DOUBLE_EQ(1.0, DbNaMoc(0));
    EXPECT_DOUBLE_EQ(85.0, PoziomNa8h(480, 85));
    // The level shifts by 10 * log10(minutes / 480): half the time takes 3.0103 off 88, double the
    // time adds 3.0103 to 85.
    EXPECT_NEAR(84.9897, PoziomNa8h(240, 88), 1e-4);
    EXPECT_NEAR(88.0103, PoziomNa8h(960, 85), 1e-4);
    // The logarithm has no value for a time of zero or less, so the result is 0 whatever the
    // level.
    EXPECT_DOUBLE_EQ(0.0, PoziomNa8h(0, 85));
    EXPECT_DOUBLE_EQ(0.0, PoziomNa8h(-5, 85));
}

// The day is kept where the target year has it. The last day of a month is not treated specially:
// 2019-02-28 plus a year is 28 February 2020, not the 29th.
TEST(Utils, YearSteps) {
    const struct {
        QDate in, plus, minus;
    } cases[] = {
        {{2019, 3, 15}, {2020, 3, 15}, {2018, 3, 15}},
        {{2020, 2, 29}, {2021, 2, 28}, {2019, 2, 28}},  // no 29 February in the target year
        {{2019, 2, 28}, {2020, 2, 28}, {2018, 2, 28}},
        {{2018, 12, 31}, {2019, 12, 31}, {2017, 12, 31}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.plus, DodajRok(c.in)) << c.in.toString().toStdString();
        EXPECT_EQ(c.minus, OdejmijRok(c.in)) << c.in.toString().toStdString();
    }
    // An invalid date stays invalid instead of turning into some real day.
    EXPECT_FALSE(DodajRok(QDate()).isValid());
}

TEST(Utils, DodajMiesiace) {
    // The results are compared as text, so the format settings are put back first.
    resetFormatSettings();
    const struct {
        QDate in;
        int months;
        QString out;
    } cases[] = {
        {{2018, 12, 15}, 1, u"2019-01-15"_s}, {{2018, 8, 31}, 1, u"2018-09-30"_s},
        {{2018, 5, 10}, 12, u"2019-05-10"_s}, {{2018, 1, 31}, 1, u"2018-02-28"_s},
        {{2020, 1, 31}, 1, u"2020-02-29"_s},  {{2018, 5, 10}, 0, u"2018-05-10"_s},
        {{2018, 12, 10}, 0, u"2018-12-10"_s}, {{2018, 11, 10}, 13, u"2019-12-10"_s},
        {{2019, 3, 31}, -1, u"2019-02-28"_s},
    };
    // The December rows guard the turn of the year: 12 + 0 must stay December 2018, and 11 + 13 =
    // 24 must be December 2019, not month 0 of 2020. A day the target month lacks becomes its last
    // day, also when going back.
    for (const auto& c : cases) EXPECT_EQ(c.out, DodajMiesiace(c.in, c.months)) << c.out.toStdString();
}

// The text is cut before the last separator, backslash or slash, and the separator goes too, so a
// file in the root of a drive gives "C:" without a backslash. A bare file name gives an empty
// text.
TEST(Utils, DajKatalog) {
    const struct {
        QString in, out;
    } cases[] = {{u"C:\\Dane\\baza.gdb"_s, u"C:\\Dane"_s}, {u"C:\\baza.gdb"_s, u"C:"_s},
                 {u"baza.gdb"_s, u""_s},                  {u"/home/kelm/baza.fdb"_s, u"/home/kelm"_s}};
    for (const auto& c : cases) EXPECT_EQ(c.out, DajKatalog(c.in)) << c.in.toStdString();
}

TEST(Utils, UncertaintyNote) {
    EXPECT_EQ(u"*) - "_s, TekstStopkiNiepewnosci(QString()));
    EXPECT_EQ(u"*) - Poziom ufności 95%"_s, TekstStopkiNiepewnosci(u"Poziom ufności 95%"_s));
}

TEST(Utils, YesNoConversions) {
    for (const char* t : {"T", "t", "Y", "y"}) EXPECT_TRUE(ZamienTNNaLogiczna(QString::fromUtf8(t))) << t;
    // Whatever is not T or Y counts as no, including an empty text and "INI FILE ERROR".
    for (const char* f : {"N", "n", "", "X", "INI FILE ERROR"}) EXPECT_FALSE(ZamienTNNaLogiczna(QString::fromUtf8(f))) << f;
    EXPECT_EQ(u"T"_s, ZamienLogicznaNaTN(true));
    EXPECT_EQ(u"N"_s, ZamienLogicznaNaTN(false));
    EXPECT_FALSE(ZamienLiczbeNaLogiczna(0));
    // Any non-zero number tried here is true, but true turns back into 1, so -1 does not survive a
    // round trip.
    EXPECT_TRUE(ZamienLiczbeNaLogiczna(-1));
    EXPECT_TRUE(ZamienLiczbeNaLogiczna(2));
    EXPECT_EQ(1, ZamienLogicznaNaLiczbe(true));
    EXPECT_EQ(0, ZamienLogicznaNaLiczbe(false));
}

// The picture is scaled to fit a box of 200 x 100, or 115 x 100 when narrow, keeping its
// proportions: 400 x 100 is halved to 200 x 50, which leaves 25 above and below. Halves round to
// the even neighbour, so 62.5 and 61.5 both become 62; plain rounding up would move the logo by a
// pixel.
TEST(Utils, DopasujLogo) {
    const struct {
        QSize picture;
        bool narrow;
        QRect out;
    } cases[] = {
        {{400, 100}, false, {0, 25, 200, 50}},   // wide: full width, centred vertically
        {{100, 200}, false, {75, 0, 50, 100}},   // tall: full height, centred horizontally
        {{75, 100}, false, {62, 0, 75, 100}},    // left 62.5 -> 62
        {{77, 100}, false, {62, 0, 77, 100}},    // left 61.5 -> 62
        {{3, 8}, false, {81, 0, 38, 100}},       // width 37.5 -> 38
        {{100, 200}, true, {32, 0, 50, 100}},    // narrow box 115: left 32.5 -> 32
        {{230, 100}, true, {0, 25, 115, 50}},
        {{200, 100}, false, {0, 0, 200, 100}},   // same proportions as the box
        {{0, 0}, false, {0, 0, 200, 100}},       // no picture: the box stays
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.out, DopasujLogo(c.picture, c.narrow)) << c.picture.width() << "x" << c.picture.height();
    }
    EXPECT_EQ(QRect(75, 0, 50, 100), DopasujLogo(QImage(100, 200, QImage::Format_RGB32), false));
}

TEST(Utils, UstawNumerStrony) {
    // With the last argument false only Przesun is checked, as there is no move to describe.
    const NumerStrony off = UstawNumerStrony(10, 500, 1, false);
    EXPECT_FALSE(off.Przesun);
    const NumerStrony centred = UstawNumerStrony(10, 500, 0, true);
    EXPECT_TRUE(centred.Przesun);
    EXPECT_EQ(10, centred.Left);
    EXPECT_EQ(Qt::Alignment(Qt::AlignHCenter), centred.Alignment);
    const NumerStrony right = UstawNumerStrony(10, 500, 2, true);
    EXPECT_EQ(500, right.Left);
    EXPECT_EQ(Qt::Alignment(Qt::AlignRight), right.Alignment);
}

namespace {
// Splits a text into its lines. The closing line end leaves an empty last item, which is removed;
// without that line end a real line would be lost, hence the check first.
QStringList lines(const QString& text) {
    EXPECT_TRUE(text.endsWith(u"\r\n"_s)) << text.toStdString();
    QStringList l = text.split(u"\r\n"_s);
    l.removeLast();
    return l;
}
} // namespace

TEST(Utils, UlozBlokiWKolumnyPutsBlocksSideBySide) {
    // Two blocks of 2 and 3 lines: 3 lines; the second column starts at the first's width + 3.
    const QStringList out = lines(UlozBlokiWKolumny(u"ab\r\ncd\r\n$1234\r\n5\r\n6\r\n$"_s));
    ASSERT_EQ(3, out.size());
    // Each column is as wide as its longest line plus 3, here 2 + 3 and 4 + 3, and shorter lines
    // are padded, so each row has 12 characters.
    EXPECT_EQ(u"ab   1234   "_s, out[0]);
    EXPECT_EQ(u"cd   5      "_s, out[1]);
    EXPECT_EQ(u"     6      "_s, out[2]);
}

TEST(Utils, UlozBlokiWKolumnyWrapsPast87Characters) {
    const QString wide = QString(40, u'x');
    const QString text = u"ab\r\ncd\r\n$1234\r\n5\r\n6\r\n$"_s + wide + u"\r\n$"_s + wide + u"\r\n$q\r\n$"_s;
    const QStringList out = lines(UlozBlokiWKolumny(text));
    ASSERT_EQ(5, out.size());
    EXPECT_EQ(u"ab   1234   "_s + wide + u"   "_s, out[0]);  // 12 + 43 = 55 still fits
    // The line between two bands is empty, not padded to the width of the columns.
    EXPECT_EQ(u""_s, out[3]);
    // 55 + 43 > 87: the fourth block starts 2 lines below the last output line; the fifth joins it.
    EXPECT_EQ(wide + u"   q   "_s, out[4]);
}

// A block starting with "@" opens a new band although 7 + 8 characters would easily fit within 87.
// The sign itself is not printed.
TEST(Utils, UlozBlokiWKolumnyAtStartsANewBandWithoutTheWidthCheck) {
    const QStringList out = lines(UlozBlokiWKolumny(u"a) x\r\n$@b) y\r\n$c) z\r\n$"_s));
    ASSERT_EQ(3, out.size());
    EXPECT_EQ(u"a) x   "_s, out[0]);
    EXPECT_EQ(u""_s, out[1]);
    EXPECT_EQ(u"b) y    c) z   "_s, out[2]);  // the "@" counts in the block's width
}

TEST(Utils, UlozBlokiWKolumnyKeepsColumnsUnderShortBlocks) {
    const QStringList out = lines(UlozBlokiWKolumny(u"A1\r\nA2\r\nA3\r\n$B\r\n$C1\r\nC2\r\nC3\r\n$"_s));
    ASSERT_EQ(3, out.size());
    EXPECT_EQ(u"A1   B   C1   "_s, out[0]);
    // The middle block has one line, yet its 1 + 3 characters are still filled with spaces here,
    // so C2 stays under C1.
    EXPECT_EQ(u"A2       C2   "_s, out[1]);
    EXPECT_EQ(u"A3       C3   "_s, out[2]);
}

// A missing line end is added before the closing "$", but the "$" is added each time, so closing a
// text twice leaves an empty block at its end.
TEST(Utils, ZakonczBlokLaysOutTheLastLineOfASummary) {
    const struct {
        QString blok, zamkniety;
    } cases[] = {
        {u"b) y"_s, u"b) y\r\n$"_s},
        {u"b) y\r\n"_s, u"b) y\r\n$"_s}, // no empty line added
        {u"a\r\n$"_s, u"a\r\n$$"_s},     // an empty last block stays empty
        {QString(), u"$"_s},
    };
    for (const auto& c : cases) EXPECT_EQ(ZakonczBlok(c.blok), c.zamkniety) << c.blok.toStdString();
    // Without ZakonczBlok the line "b) y" has no line end and would be dropped. The first column
    // is 8 + 3 = 11 wide because of "  MAX. 1", so "a) x" gets 7 spaces.
    EXPECT_EQ(UlozBlokiWKolumny(u"a) x\r\n  MAX. 1\r\n$"_s + ZakonczBlok(u"b) y"_s)),
              u"a) x       b) y   \r\n  MAX. 1          \r\n"_s);
}

TEST(Utils, UlozBlokiWKolumnyIgnoresTextAfterTheLastLineEnd) {
    // Closing the block does not save "cd": a line counts only when it has its own line end.
    EXPECT_EQ(u"ab   \r\n"_s, UlozBlokiWKolumny(u"ab\r\ncd$"_s));
    EXPECT_EQ(u"ab   \r\n"_s, UlozBlokiWKolumny(u"ab\r\n$rest"_s));
    EXPECT_EQ(u""_s, UlozBlokiWKolumny(u""_s));
    EXPECT_EQ(u"ab   \r\n"_s, UlozBlokiWKolumny(u"$ab\r\n$$"_s));  // empty blocks are skipped
}
