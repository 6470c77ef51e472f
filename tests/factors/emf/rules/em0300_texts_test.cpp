// The 0 Hz - 300 GHz measurement's texts for the session grid, the cards and the summary reports,
// and its multiple.

#include "factors/emf/rules/em0300_texts.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::emf;
using namespace Qt::StringLiterals;

namespace {

// A measurement with both parts filled. FWKRyz is the field that brings the limbs part into the
// text, so clearing it would change what the tests below check.
DaneEM0300 zmierzone() {
    DaneEM0300 d;
    d.FWCRyz = u"50 Hz; 27 MHz"_s;
    d.MaxWCPolRyz = u"E=120 V/m"_s;
    // A single-precision value that must print as "0.45". Widened to double without rounding it
    // would show further digits.
    d.WartWCRyz = 0.45f;
    d.TypCEksp = 1;
    d.FEMaxImp = u"9 GHz"_s;
    d.TypZrStref = 2;
    d.CzasPStref = 1.5f;
    d.FWKRyz = u"27 MHz"_s;
    d.MaxWKPolRyz = u"H=0.2 A/m"_s;
    d.WartWKRyz = 0.2f;
    d.TypKEksp = 3;
    return d;
}

} // namespace

TEST(EM0300Texts, ResultTexts) {
    const struct {
        DaneEM0300 dane;
        QString wynik;
        const char* skad;
    } cases[] = {
        {{},
         u"Ciało :\r\na) \r\nb) \r\nc) 0\r\nd) pomijalna\r\ne) nie dotyczy\r\nf) bezpieczna\r\ng) 0"_s,
         "a new measurement: no limbs part"},
        {zmierzone(),
         u"Ciało :\r\na) 50 Hz; 27 MHz\r\nb) E=120 V/m\r\nc) 0.45\r\nd) dopuszczalna\r\ne) 9 GHz\r\n"
         u"f) niebezpieczna\r\ng) 1.5\r\nKończyny : \r\na) 27 MHz\r\nb) H=0.2 A/m\r\nc) 0.2\r\n"
         u"d) niebezpieczna\r\ne) nie dotyczy\r\nf) nie dotyczy\r\ng) nie dotyczy"_s,
         "body and limbs"},
        {[] {
             // Only the limb frequencies are left empty here, while the limb exposure is 3 and a
             // greatest value is given. The codes 7 and -1 lie on both sides of the known range.
             DaneEM0300 d;
             d.TypKEksp = 3;
             d.MaxWKPolRyz = u"H=3 A/m"_s;
             d.TypCEksp = 7;
             d.TypZrStref = -1;
             return d;
         }(),
         u"Ciało :\r\na) \r\nb) \r\nc) 0\r\nd) \r\ne) nie dotyczy\r\nf) \r\ng) 0"_s,
         "limbs without frequencies stay out even when dangerous; codes out of range give no text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WynikPomEM0300(c.dane), c.wynik) << c.skad;
        // The column version is laid out differently, so only one rule is compared here: both
        // versions include or omit the limbs together.
        EXPECT_EQ(ZbWynikPomEM0300(c.dane).contains(u"Kończyny"_s), c.wynik.contains(u"Kończyny"_s))
            << c.skad;
    }
}

TEST(EM0300Texts, ColumnBlocksPutTheLimbsBelowTheBody) {
    const QStringList linie = ZbWynikPomEM0300(zmierzone()).split(u"\r\n"_s);
    // Gives the first line that holds the text, or -1. Two texts with the same index stand side by
    // side in one band.
    auto wiersz = [&](const QString& t) {
        for (int i = 0; i < linie.size(); ++i)
            if (linie[i].contains(t)) return i;
        return -1;
    };
    const int cialo = wiersz(u"Ciało :a) 50 Hz; 27 MHz"_s);
    const int konczyny = wiersz(u"Kończyny : a) 27 MHz"_s);
    // These two stop the test, since each later check compares with the two indices. The second
    // also rejects a missing limbs block, because -1 is not greater.
    ASSERT_GE(cialo, 0);
    ASSERT_GT(konczyny, cialo) << "the limbs block starts a band of its own";
    EXPECT_EQ(wiersz(u"b) E=120 V/m"_s), cialo) << "each item its own column beside the others";
    // The last body item may stand on the heading's line or lower, but it must end before the
    // limbs begin.
    EXPECT_GE(wiersz(u"g) 1.5"_s), cialo);
    EXPECT_LT(wiersz(u"g) 1.5"_s), konczyny);
    EXPECT_GT(wiersz(u"g) nie dotyczy"_s), cialo);
    EXPECT_FALSE(ZbWynikPomEM0300(zmierzone()).contains(u'$')) << "the block marks are consumed";
}

TEST(EM0300Texts, TitleAndCodes) {
    const QStringList tytul = TytulEM0300().split(u"\r\n"_s);
    // Seven lines, a) to g), one for each item of the result texts above.
    ASSERT_EQ(tytul.size(), 7);
    EXPECT_EQ(tytul.first(), u"a) Czestotliwości uwzględnione w ocenie ryzyka [Hz]"_s);
    EXPECT_EQ(tytul.last(), u"g) Czas przebywania w strefach ochronnych [godz]"_s);
    EXPECT_EQ(TekstStrefyEM(1), u"zagrożenia/pośrednia"_s);
    // 3 is the highest exposure code with a text in these tests, and 4 gives an empty text rather
    // than an error.
    EXPECT_EQ(TekstEkspozycjiEM(4), QString());
    EXPECT_EQ(TekstImpulsuEM(QString()), u"nie dotyczy"_s);

    // The multiple here is the higher of the two zone codes, not a ratio of strengths: body 0 and
    // limbs 2 give 2, body 2 and limbs 1 also give 2.
    const struct {
        int cialo, konczyny;
        float krotnosc;
    } strefy[] = {{0, 0, 0}, {0, 2, 2}, {1, 0, 1}, {2, 1, 2}};
    for (const auto& s : strefy) {
        DaneEM0300 d;
        d.TypCStref = s.cialo;
        d.TypKStref = s.konczyny;
        EXPECT_EQ(KrotnoscEM0300(d), s.krotnosc) << s.cialo << '/' << s.konczyny;
    }
}
