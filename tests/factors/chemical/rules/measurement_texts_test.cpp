// A chemical measurement's values from the dictionary and its texts: card versions and hazard
// numbers by date, the texts T1 to T6 with limit values, unmeasured values and the category block
// of an agent without limits.

#include "factors/chemical/rules/chemical_measurement.h"

#include "support/printers.h"
#include "support/summary_lines.h"

#include <gtest/gtest.h>

using namespace kelm::chemical;
using namespace Qt::Literals::StringLiterals;

namespace {

WierszNDSChem benzen() {
    WierszNDSChem w;
    w.NDS = 1.6f;
    w.TypCzynnika = 9;
    w.NumZwrotR = u"R45#R46#"_s;
    w.ZwrotH = u"H225,H350"_s;
    w.StanSkup = 1;
    w.TempWrz = 80;
    return w;
}

// NDS 10 only, measured 6, summed with the session's 0.9.
DaneCzChem nds10() {
    DaneCzChem d;
    d.NDSWz = 10;
    d.NDSZm = 6;
    d.NDSLaczKrot = 0.9f;
    d.Wersja = 3;
    return d;
}

} // namespace

TEST(ChemicalMeasurement, NewMeasurementByTheSessionDate) {
    const struct {
        QDate data;
        int wersja;
        QString numery;
    } cases[] = {{QDate(2003, 6, 18), 1, u"R45#R46#"_s},  {QDate(2003, 6, 19), 2, u"R45#R46#"_s},
                 {QDate(2005, 3, 29), 2, u"R45#R46#"_s},  {QDate(2005, 3, 30), 3, u"R45#R46#"_s},
                 {QDate(2017, 10, 31), 3, u"R45#R46#"_s}, {QDate(2017, 11, 1), 3, u"H225,H350"_s}};
    for (const auto& c : cases) {
        const DaneCzChem d = NowyPomiarChem(c.data, benzen());
        EXPECT_EQ(d.Wersja, c.wersja) << c.data.toString().toStdString();
        EXPECT_EQ(d.NumZwrotR, c.numery) << c.data.toString().toStdString();
        EXPECT_EQ(d.NDSWz, 1.6f);
        EXPECT_EQ(d.NDSChWz, -1.f);
        EXPECT_EQ(d.TypCzyn, 9);
        EXPECT_EQ(d.NDSZm, -1.f);
        EXPECT_EQ(d.CzySum, u"T"_s);
        EXPECT_EQ(d.TempRob, -1.f);
        EXPECT_EQ(d.TempWrz, 80.f);
    }
    // No row valid at the date: the limits read as 0 (not -1), so the agent still counts as
    // having limits and its texts show the rows a) to c) unmeasured.
    const DaneCzChem bez = NowyPomiarChem(QDate(2020, 1, 1), std::nullopt);
    EXPECT_EQ(bez.NDSWz, 0.f);
    EXPECT_EQ(bez.NDSPWz, 0.f);
    EXPECT_TRUE(bez.MaLimity());
    EXPECT_EQ(TekstyChem{bez}.WynikPom(), u"a) - \r\nb) - \r\nc) - "_s);
    EXPECT_EQ(*TekstyChem{bez}.WynikKrotn(), u"a) - \r\nb) - "_s) << "a limit of 0 gives no row c)";
}

TEST(ChemicalMeasurement, HazardNumbersAreStoredWithHashesAgain) {
    EXPECT_EQ(NumeryDoPokazania(u"R10#R20/21/22#"_s), u"R10;R20/21/22;"_s);
    EXPECT_EQ(NumeryDoZapisu(NumeryDoPokazania(u"R10#R20/21/22#"_s)), u"R10#R20/21/22#"_s);
    EXPECT_EQ(NumeryDoZapisu(u"H302,H319"_s), u"H302,H319"_s);
}

TEST(ChemicalMeasurement, TextsOfAnAgentWithLimits) {
    const DaneCzChem d = nds10();
    const TekstyChem t{d};
    EXPECT_EQ(t.WynikPom(), u"a) 6"_s);
    EXPECT_EQ(*t.WynikNDS(), u"a) 10"_s);
    EXPECT_EQ(*t.WynikKrotn(), u"a) 0.6"_s);
    EXPECT_EQ(t.WynikPomRap(), u"a)ZM.  6\r\n  DP.  10\r\n  KR.  0.6\r\n  LC.  0.9\r\nd) - \r\ne) - "_s);
    EXPECT_TRUE(t.NazwaParamIJedn()->startsWith(u"Wskaźniki narażenia : \r\na) do oceny NDS [mg/m3]"_s));

    // Unmeasured: dashes, no multiple and no sum line.
    DaneCzChem n = d;
    n.NDSZm = -1;
    const TekstyChem tn{n};
    EXPECT_EQ(tn.WynikPom(), u"a) - "_s);
    EXPECT_EQ(*tn.WynikKrotn(), u"a) - "_s);
    EXPECT_EQ(tn.WynikPomRap(), u"a)ZM.   - \r\n  DP.  10\r\n  KR.   - \r\nd) - \r\ne) - "_s);

    // Only NDSCh: the first row present starts with CR LF; uncertainty and the below-quantification
    // marker.
    DaneCzChem ch;
    ch.NDSChWz = 5;
    ch.NDSChZm = 5;
    ch.NDSChZmNP = 0.5f;
    ch.NDSCHPOM = 1;
    ch.CzyCzasNDSCh = u"T"_s;
    ch.Wersja = 3;
    EXPECT_EQ(TekstyChem{ch}.WynikPom(), u"\r\nb) < 5"_s);
    const TekstyChem zNiepewnoscia{ch, true};
    EXPECT_EQ(zNiepewnoscia.WynikPom(), u"\r\nb) < 5 ± 0.5"_s);
    EXPECT_EQ(*TekstyChem{ch}.WynikKrotn(), u"\r\nb) < 1"_s);
    EXPECT_EQ(zNiepewnoscia.WynikPomRap(),
              u"\r\nb)ZM.  < 5 ± 0.5\r\n  DP.  5\r\n  KR.  < 1\r\nd) T\r\ne) N"_s);

    // Version 1: other wording and no NDSCh conditions.
    DaneCzChem v1 = d;
    v1.Wersja = 1;
    EXPECT_EQ(
        *TekstyChem{v1}.NazwaParamIJedn(),
        u"Wskaźniki ekspozycji : \r\na) do oceny NDS [mg/m3]\r\nb) do oceny NDSCh [mg/m3]\r\nc) do oceny "
        u"NDSP [mg/m3] "_s);
    EXPECT_FALSE(TekstyChem{v1}.WynikPomRap().contains(u"d)"_s));
    v1.Wersja = 7;
    EXPECT_FALSE(TekstyChem{v1}.NazwaParamIJedn()) << "an unknown version leaves the caller's text";
}

TEST(ChemicalMeasurement, CategoryBlockOfAnAgentWithoutLimits) {
    const struct {
        int stan, lotn, ilosc;
        QString blok;
    } cases[] = {
        // a name outside its table leaves the label alone, without a line break after "c) "
        {2, 0, 2, u"a) C\r\nb) Ciało stałe\r\nc) d) Średnia"_s},
        {2, 3, 3, u"a) C\r\nb) Ciało stałe\r\nc) Wysoka\r\nd) Duża"_s},
        {1, 1, 1, u"a) C\r\nb) Ciecz\r\nc) 150\r\nd) 20\r\ne) Trudnolotne\r\nf) Mała"_s},
        {1, 3, 0, u"a) C\r\nb) Ciecz\r\nc) 150\r\nd) 20\r\ne) Łatwolotne\r\nf) "_s},
        {0, 0, 0, u"a) C\r\nb) \r\nc) d) "_s},
    };
    for (const auto& c : cases) {
        DaneCzChem d;
        d.KatZagr = u"C"_s;
        d.StanSkup = c.stan;
        d.PozLotn = c.lotn;
        d.IloscSubst = c.ilosc;
        d.TempWrz = 150;
        d.TempRob = 20;
        const TekstyChem t{d};
        EXPECT_EQ(t.WynikPom(), c.blok);
        EXPECT_EQ(t.WynikPomRap(), c.blok);
        EXPECT_FALSE(t.WynikNDS()) << "no limits: the caller's text stays";
    }
    DaneCzChem s;
    s.KatZagr = u"C"_s;
    s.StanSkup = 2;
    EXPECT_EQ(*TekstyChem{s}.NazwaParamIJedn(),
              u"a) Kategoria zagrożenia []\r\nb) Stan skupienia []\r\nc) Kategoria zdolności ciał stałych do "
              u"tworzenia pyłów : []\r\nd) Ilość użytego w procesie czynnika chemicznego []"_s);
    // The summary report lays the "$"-separated blocks side by side.
    const QString zb = TekstyChem{s}.ZbWynikPomRap();
    EXPECT_TRUE(zb.startsWith(u"a) C"_s)) << zb.toStdString();
    EXPECT_FALSE(zb.contains(u'$'));
}

// The summary keeps the last line of each kind of result: the sum of multiples, the ceiling
// value's multiple, the questions of the newer cards.
TEST(ChemicalMeasurement, TheSummaryKeepsEveryLineOfTheResult) {
    DaneCzChem sum = nds10();
    sum.CzySum = u"T"_s;
    sum.Wersja = 1;
    DaneCzChem ceiling = nds10();
    ceiling.Wersja = 1;
    ceiling.NDSPWz = 30;
    ceiling.NDSPZm = 12;
    DaneCzChem questions = nds10();
    questions.NDSChWz = 20;
    questions.NDSChZm = 16;
    questions.CzyCzasNDSCh = u"T"_s;
    questions.CzyStezNDSCh = u"N"_s;
    for (const DaneCzChem& d : {sum, ceiling, questions}) {
        const TekstyChem t{d};
        EXPECT_TRUE(kelm::test::everyLineLaidOut(t.WynikPomRap(), t.ZbWynikPomRap()));
    }
}

TEST(ChemicalMeasurement, StoredMultiples) {
    DaneCzChem d = nds10();
    d.NDSChWz = 20;
    d.NDSChZm = 16;
    const KrotnosciChem k = KrotnosciPomiaruChem(d);
    EXPECT_FLOAT_EQ(k.Maks, 0.8f);
    EXPECT_FLOAT_EQ(k.Wyb, 0.6f);
    d.NDSZm = -1;
    EXPECT_FLOAT_EQ(KrotnosciPomiaruChem(d).Wyb, -1.f);
}
