// The dust measurement's texts and multiples, and the dust kinds as data.

#include "factors/chemical/rules/dust_kinds.h"
#include "factors/chemical/rules/dust_measurement.h"
#include "support/printers.h"
#include "support/summary_lines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;

namespace {

TEST(DustTexts, MeasuredValuesAndMultiples) {
    DanePylu d;
    // A negative value means not measured and prints as a dash; the other fraction still prints.
    // The blanks around the slash are part of the expected text and differ between the cases.
    d.PomCalk = -1;
    d.PomResp = 0.4f;
    KontekstPylu k{25050, {}, QDate(2010, 1, 1), false};
    EXPECT_EQ(u" - / 0.4"_s, WynikPomPylu(d, k));

    DanePylu m;
    // 0.5 / 2 = 0.25, marked with "<" because the total was below quantification. The respirable
    // side has a limit but no measurement, so it gets a dash rather than a negative multiple.
    m.PomCalkPOM = 1;
    m.PomCalk = 0.5f;
    m.NDSCalk = 2;
    m.PomResp = -1;
    m.NDSResp = 1;
    EXPECT_EQ(u"< 0.25 / -"_s, WynikKrotnPylu(m));
    // the respirable marker stands before the respirable multiple only
    m.PomCalkPOM = 0;
    // The total of 0.5 carries over from above, so its multiple stays 0.25, now unmarked; the
    // respirable one is 0.5 / 1 with a marker of its own.
    m.PomResp = 0.5f;
    m.PomRespPOM = 1;
    EXPECT_EQ(u"0.25/< 0.5"_s, WynikKrotnPylu(m));
    EXPECT_EQ(u"2/1"_s, WynikNDSPylu(m));

    // uncertainties only with the option
    DanePylu u;
    // The same data is printed twice, and only RyzykoCNP in the context changes in between. The
    // context is the one created at the top of the test.
    u.PomCalk = 2;
    u.PomCalkNP = 0.1f;
    u.PomResp = -1;
    EXPECT_EQ(u"2/ -"_s, WynikPomPylu(u, k));
    k.RyzykoCNP = true;
    EXPECT_EQ(u"2 ± 0.1/ -"_s, WynikPomPylu(u, k));
}

TEST(DustTexts, ParameterNames) {
    // Kind and attribute decide whether one or two lines appear and whether the second is about
    // fibres, while the date decides the wording: "Stężenie" on 2014-09-23, "Frakcja" from
    // 2014-09-24. A null date gets the older wording.
    const struct {
        int id;
        QString atryb;
        QDate data;
        QString tekst;
    } przed2018[] = {
        {25010, u"rbBuk"_s, QDate(2015, 1, 1), u"a) Frakcja wdychalna [mg/m3]"_s},
        {25010, {}, QDate(), u"a) Stężenie całkowite [mg/m3]"_s},
        {25020, u"Poniżej 2%"_s, QDate(2015, 1, 1), u"a) Frakcja wdychalna [mg/m3]"_s},
        {25020, u"Od 2% do 10%"_s, QDate(2014, 9, 24),
         u"a) Frakcja wdychalna [mg/m3]\r\nb) Frakcja respirabilna [mg/m3]"_s},
        {25050,
         {},
         QDate(2014, 9, 23),
         u"a) Stężenie całkowite [mg/m3]\r\nb) Stężenie respirabilne [mg/m3]"_s},
        {25100, u"rbAzbZawKrokid"_s, QDate(2015, 1, 1),
         u"a) Frakcja wdychalna [mg/m3]\r\nb) Włókna respirabilne [włókna/cm3]"_s},
        {25070, u"rbTlkBezWlokien"_s, QDate(2010, 1, 1),
         u"a) Stężenie całkowite [mg/m3]\r\nb) Stężenie respirabilne [mg/m3]"_s},
        {25070, u"rbTlkZWloknami"_s, QDate(2010, 1, 1),
         u"a) Stężenie całkowite [mg/m3]\r\nb) Zawartość włókien respirabilnych [włókna/cm3]"_s},
        {25090, u"rbGrafitSynt"_s, QDate(2015, 1, 1), u"a) Frakcja wdychalna [mg/m3]"_s},
    };
    for (const auto& c : przed2018) {
        DanePylu d;
        d.Wersja = 3;
        EXPECT_EQ(c.tekst, NazwaParamIJednPylu(d, {c.id, c.atryb, c.data, false})) << c.id;
    }
    // 2018 kinds by their units: one line for respirable fibres only
    DanePylu w;
    // Neither attribute nor date is given here, so the names can come only from the units. The
    // letter follows the printed position: fibres alone are "a)", although they belong to the
    // respirable fraction.
    w.Wersja = 4;
    w.JednResp = u"[włókna/cm3]"_s;
    EXPECT_EQ(u"a) Włókna respirabilne [włókna/cm3]"_s, NazwaParamIJednPylu(w, {25220, {}, {}, false}));
    w.JednCalk = u"[mg/m3]"_s;
    w.JednResp = u"[mg/m3]"_s;
    EXPECT_EQ(u"a) Frakcja wdychalna [mg/m3]\r\nb) Frakcja respirabilna [mg/m3]"_s,
              NazwaParamIJednPylu(w, {25230, {}, {}, false}));
    // An empty unit and a fraction number outside the known ones both give an empty name.
    EXPECT_EQ(QString(), DajNazweFrakcji(1, {}));
    EXPECT_EQ(QString(), DajNazweFrakcji(3, u"[mg/m3]"_s));
}

TEST(DustTexts, ReportBlocks) {
    // one fraction, summed: value, limit, multiple and the sum
    DanePylu d;
    // The multiple is worked out from the value and the limit, 2 / 4 = 0.5, whereas the sum of 0.8
    // is taken from the stored field. CzySum is left at its default, which prints the sum.
    d.Wersja = 3;
    d.PomCalk = 2;
    d.NDSCalk = 4;
    d.NDSLaczKrot = 0.8f;
    const KontekstPylu drewno{25010, u"rbNieBuk"_s, QDate(2010, 1, 1), false};
    EXPECT_EQ(u"a) ZM.  2\r\n   DOP. 4\r\n   KRT. 0.5\r\n   LC.  0.8"_s, WynikPomRapPylu(d, drewno));
    // "N" drops the sum line even though the stored sum is still 0.8.
    d.CzySum = u"N"_s;
    EXPECT_EQ(u"a) ZM.  2\r\n   DOP. 4\r\n   KRT. 0.5"_s, WynikPomRapPylu(d, drewno));

    // two fractions: the sum line after the second one; a missing value and a zero limit
    DanePylu c;
    c.Wersja = 3;
    // A missing value dashes both the value and the multiple. A limit of 0 is printed as 0, but
    // its multiple becomes a dash instead of a division by zero. The sum line appears even for a
    // sum of 0.
    c.PomCalk = -1;
    c.NDSCalk = 6;
    c.PomResp = 1;
    c.NDSResp = 0;
    c.CzySum = u"T"_s;
    EXPECT_EQ(u"a) ZM.  -\r\n   DOP. 6\r\n   KRT. -\r\nb) ZM.  1\r\n   DOP. 0\r\n   KRT. -\r\n   LC.  0"_s,
              WynikPomRapPylu(c, {25050, {}, QDate(2010, 1, 1), false}));

    // 2018: respirable only, labelled "a) ", no sum line
    DanePylu a;
    a.Wersja = 4;
    a.JednResp = u"[włókna/cm3]"_s;
    a.PomResp = 0.05f;
    a.NDSResp = 0.1f;
    EXPECT_EQ(u"a) ZM.  0.05\r\n   DOP. 0.1\r\n   KRT. 0.5"_s, WynikPomRapPylu(a, {25220, {}, {}, false}));
    // Only the start is compared, since the summary has its own layout; everyLineLaidOut below
    // checks that no line is lost in it.
    EXPECT_TRUE(ZbWynikPomRapPylu(a, {25220, {}, {}, false}).startsWith(u"a) ZM.  0.05"_s));

    // The summary keeps every line, the sum and the last multiple included (two fractions print
    // no sum there).
    EXPECT_TRUE(kelm::test::everyLineLaidOut(WynikPomRapPylu(d, drewno), ZbWynikPomRapPylu(d, drewno)));
    const KontekstPylu wlokna{25220, {}, {}, false};
    EXPECT_TRUE(kelm::test::everyLineLaidOut(WynikPomRapPylu(a, wlokna), ZbWynikPomRapPylu(a, wlokna)));
}

TEST(DustTexts, MultiplesForTheFramework) {
    DanePylu d;
    d.PomCalk = 3;
    d.NDSCalk = 4;
    d.PomResp = 0.9f;
    d.NDSResp = 1;
    // The multiples are 3 / 4 = 0.75 and 0.9 / 1 = 0.9. The maximum comes from the respirable
    // fraction, yet the chosen multiple, value and limit remain those of the total, so the two
    // must not be assumed to describe the same fraction.
    const KrotnosciPylu k = ObliczKrotnPylu(d);
    EXPECT_FLOAT_EQ(0.9f, k.Krotnosci.Maks.M);
    EXPECT_FLOAT_EQ(0.75f, k.Krotnosci.Wyb.Ml);
    EXPECT_FLOAT_EQ(3, k.Wart);
    EXPECT_FLOAT_EQ(4, k.WartDop);
    // Now neither fraction yields a multiple: the total is unmeasured and the respirable limit is
    // 0. The maximum falls back to 0, not to a negative marker.
    d.PomCalk = -1;
    d.NDSResp = 0;
    EXPECT_FLOAT_EQ(0, ObliczKrotnPylu(d).Krotnosci.Maks.K);
}

TEST(DustKinds, TablesOfKinds) {
    // The sizes are asserted first because the lines below index into the list and call last(),
    // which is valid only on a filled list.
    ASSERT_EQ(20, RodzajePylow().size());
    ASSERT_EQ(24, RodzajePylow2018().size());
    EXPECT_EQ(25440, RodzajePylow2018().last().Id);
    EXPECT_EQ(u"cbPYL_Wegiel"_s, RodzajePylow2018()[21].CheckBox);
    const RodzajPylu* drewno = ZnajdzRodzajPylu(25010);
    ASSERT_NE(nullptr, drewno);
    // Attributes are reached by position, so their order within a kind matters, not just their
    // presence.
    EXPECT_EQ(u"xDrwMieszaneNDSCalk"_s, drewno->Atrybuty[2].PoleCalk);
    const RodzajPylu* azbest = ZnajdzRodzajPylu(25100);
    EXPECT_EQ(u"xAzbZawKrokidNDSResp"_s, azbest->Atrybuty[1].PoleResp);
    EXPECT_EQ(u"0.1"_s, azbest->Atrybuty[1].WartResp);
    // The lookup does not find 25210, which CzyPyl2018 counts among the 2018 kinds; 25200 is still
    // on the older side of that boundary.
    EXPECT_EQ(nullptr, ZnajdzRodzajPylu(25210));
    EXPECT_TRUE(CzyPyl2018(25210));
    EXPECT_FALSE(CzyPyl2018(25200));
    // Dates after 2018-08-20 are cut back to that day, while the day itself and earlier ones pass
    // unchanged.
    EXPECT_EQ(QDate(2018, 8, 20), DataListyKrzem(QDate(2020, 1, 1)));
    EXPECT_EQ(QDate(2018, 8, 20), DataListyKrzem(QDate(2018, 8, 20)));
    EXPECT_EQ(QDate(2010, 1, 1), DataListyKrzem(QDate(2010, 1, 1)));
}

} // namespace
