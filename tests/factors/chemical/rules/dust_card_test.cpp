/*
 * Checks the dust calculation, which handles two fractions of one dust instead of three limits.
 * UstalFrakcje picks the fraction names, UstalEtykiety derives labels and units from them, and
 * ObliczKartePylu assigns each sample to the fraction whose name equals its target and calculates
 * an index, a description and a report. The names therefore have to agree between the card and its
 * rows. As in the chemical card, scheme 0 means no samples and -1 samples that fit no scheme, and
 * the version number selects formulas and wording.
 */
#include "factors/chemical/rules/dust_card.h"

#include "sample_rows.h"
#include "support/printers.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace kelm::chemical;
using kelm::test::Linia;
using namespace kelm::chemical::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The defaults are the newer fraction names, so a test with rows under the older ones has to pass
// those names too. An empty name means that the dust has no such fraction.
DaneKartyPylu KartaPylu(const QList<Probka>& probki, const QString& f1 = kFrakWdych,
                        const QString& f2 = kFrakResp) {
    DaneKartyPylu d;
    d.Probki = probki;
    d.Frakcje = {f1, f2};
    return d;
}

} // namespace

// Up to version 3 the kind, its attribute and the date decide. In version 2 the newer names start
// on 24 September 2014, that day included, while versions 0 and 1 keep the older ones at any date.
// In version 4 a fraction exists when its unit is given, and a fibre unit selects the fibre name:
// kind 25010 has one fraction in version 2 but two in version 4 when both units are filled in.
TEST(DustCard, FractionNamesByKindAttributeDateAndUnits) {
    const QDate przed(2014, 9, 23), od(2014, 9, 24);
    const struct {
        int wersja, id;
        QString atryb;
        QDate data;
        QString jednCalk, jednResp, f1, f2;
    } cases[] = {
        {2, 25050, {}, przed, {}, {}, kPylCalk, kPylRespir},
        {2, 25050, {}, od, {}, {}, kFrakWdych, kFrakResp},
        {2, 25010, {}, od, {}, {}, kFrakWdych, {}},
        {2, 25020, u"Poniżej 2%"_s, od, {}, {}, kFrakWdych, {}},
        {2, 25020, u"Powyżej 50%"_s, od, {}, {}, kFrakWdych, kFrakResp},
        {2, 25070, u"rbTlkBezWlokien"_s, od, {}, {}, kFrakWdych, kFrakResp},
        {2, 25070, u"rbTlkZWloknami"_s, od, {}, {}, kFrakWdych, kWlokResp},
        {3, 25070, u"rbInny"_s, od, {}, {}, {}, {}}, // talc with another attribute: no fraction at all
        {1, 25070, u"rbInny"_s, od, {}, {}, {}, {}},
        {2, 25090, u"rbGrafitSynt"_s, od, {}, {}, kFrakWdych, {}},
        {2, 25090, {}, od, {}, {}, {}, {}},
        {2, 25100, {}, przed, {}, {}, kPylCalk, kWlokResp},
        {1, 25100, {}, od, {}, {}, kPylCalk, kWlokna}, // the first version: always the old names
        {0, 25110, {}, od, {}, {}, kPylCalk, kPylRespir},
        {2, 25160, {}, od, {}, {}, kFrakWdych, {}},
        {2, 25200, {}, od, {}, {}, kFrakWdych, kWlokResp},
        {2, 25300, {}, od, {}, {}, kFrakWdych, kFrakResp}, // a dust of the newest list
        // from version 4 the units of the limit record decide
        {4, 25060, {}, od, u"mg/m3"_s, u"włókna/cm3"_s, kFrakWdych, kWlokResp},
        {4, 25300, {}, od, u"mg/m3"_s, {}, kFrakWdych, {}},
        {4, 25300, {}, od, {}, u"mg/m3"_s, {}, kFrakResp},
        {4, 25010, {}, przed, u"mg/m3"_s, u"mg/m3"_s, kPylCalk, kPylRespir},
    };
    for (const auto& c : cases) {
        const FrakcjePylu f = UstalFrakcje(c.wersja, c.id, c.atryb, c.data, c.jednCalk, c.jednResp);
        EXPECT_EQ(c.f1, f.Frakcja1) << c.wersja << " " << c.id << " " << c.atryb.toStdString();
        EXPECT_EQ(c.f2, f.Frakcja2) << c.wersja << " " << c.id << " " << c.atryb.toStdString();
    }
}

// The version chooses the word for exposure and the fraction name the rest of the label. Unit
// texts are 13 characters wide, the shorter one padded with spaces, because the report tables have
// columns of that width.
TEST(DustCard, ResultLabelsAndUnitTexts) {
    const QDate od(2014, 9, 24);
    EtykietyPylu e = UstalEtykiety(2, {kFrakWdych, kWlokResp}, od);
    EXPECT_EQ(u"Wskaźnik narażenia dla frakcji wdychalnej"_s, e.Aim1);
    EXPECT_EQ(u"  [mg/m^3]   "_s, e.Jedn1);
    EXPECT_EQ(u"Wskaźnik narażenia dla włókien respirabilnych"_s, e.Aim2);
    EXPECT_EQ(u"[włókna/cm^3]"_s, e.Jedn2);
    e = UstalEtykiety(2, {kPylCalk, kPylRespir}, od.addDays(-1));
    EXPECT_EQ(u"Wskaźnik narażenia dla pyłu całkowitego"_s, e.Aim1);
    EXPECT_EQ(u"Wskaźnik narażenia dla pyłu respirabilnego"_s, e.Aim2);
    e = UstalEtykiety(1, {kPylCalk, kWlokna}, od);
    EXPECT_EQ(u"Wskaźnik ekspozycji dla pyłu całkowitego"_s, e.Aim1);
    EXPECT_EQ(u"Wskaźnik ekspozycji dla włókien"_s, e.Aim2);
    EXPECT_EQ(13, e.Jedn2.size());
    // A dust without fractions gets empty labels and not default ones.
    e = UstalEtykiety(2, {}, od);
    EXPECT_TRUE(e.Aim1.isEmpty() && e.Jedn1.isEmpty() && e.Aim2.isEmpty() && e.Jedn2.isEmpty());
}

// In version 2 a fraction adds its text when it has a name, so two empty names give an empty
// description. The index is -1 and the label a dash, as for any target without a result.
TEST(DustCard, NoSamples) {
    WynikKartyPylu w = ObliczKartePylu(KartaPylu({}, kFrakWdych, QString()), 2);
    EXPECT_EQ(u"(NDS) - Brak próbek do oceny zgodności.  "_s, w.Opis);
    EXPECT_EQ(-1, w.Frakcja1.Wynik);
    EXPECT_EQ(u" - "_s, w.Frakcja1.Etykieta);
    EXPECT_TRUE(w.Raport.isEmpty());
    w = ObliczKartePylu(KartaPylu({}, kFrakWdych, kWlokResp), 2);
    EXPECT_EQ(
        u"(NDS) - Brak próbek do oceny zgodności.  (NDSRespir/Włókna) - Brak próbek do oceny zgodności.  "_s,
        w.Opis);
    // the first version always writes the first fraction's text
    w = ObliczKartePylu(KartaPylu({}, QString(), QString()), 1);
    EXPECT_EQ(u"(NDS) - Brak próbek do oceny zgodności.  "_s, w.Opis);
    EXPECT_TRUE(ObliczKartePylu(KartaPylu({}, QString(), QString()), 2).Opis.isEmpty());
}

// Runs the schemes through both versions. One sample of 2.0 over 240 minutes gives 2.0, or 480/480
// = 1.0 with the option in version 2. Four samples from 1 to 1000 give the geometric mean 10^1.5 =
// 31.6228 in version 2 and the upper confidence limit 3583.3969 in version 1. Three stationary
// samples, or dosimeter samples in two periods, give -1.
TEST(DustCard, IndexBySchemeAndVersion) {
    const QList<Probka> jedna = {P(1, kFrakWdych, kDozym, 1, 240, 2.0)};
    const QList<Probka> dwie = {P(1, kFrakWdych, kDozym, 1, 300, 1.0), P(2, kFrakWdych, kDozym, 1, 300, 3.0)};
    const QList<Probka> dwaOkresy = {P(1, kFrakWdych, kDozym, 1, 300, 1.0),
                                     P(2, kFrakWdych, kDozym, 2, 300, 3.0)};
    const QList<Probka> cztery = Seria(kFrakWdych, kStacj, 1, 60, {1, 10, 100, 1000});
    QList<Probka> wagi =
        Seria(kFrakWdych, kStacj, 1, 100, {1, 1, 1, 1}) + Seria(kFrakWdych, kStacj, 2, 100, {4, 4, 4, 4}, 5);
    // The longest time of each period is its weight, wherever it stands: the first row of period 1
    // and the second row of period 2. The result is (120 + 1440) / 480 = 3.25.
    wagi[0].Czas = 120;
    wagi[5].Czas = 360;
    // period 0 counts for the scheme, not for the result
    const QList<Probka> zOkresemZero =
        Seria(kFrakWdych, kStacj, 1, 60, {2, 2, 2, 2}) + Seria(kFrakWdych, kStacj, 0, 480, {50}, 5);
    const struct {
        QList<Probka> probki;
        int wersja;
        bool wzorDozym;
        int schemat;
        double wynik;
        double tolerancja;
    } cases[] = {
        {jedna, 2, false, 1, 2.0, 0},
        {jedna, 2, true, 1, 1.0, 0},
        {jedna, 1, true, 1, 2.0, 0},
        {dwie, 2, false, 2, 2.5, 0},
        {dwie, 1, false, 2, 2.0, 0},
        {dwaOkresy, 2, false, -1, -1, 0},
        {cztery.mid(1), 2, false, -1, -1, 0},
        {cztery, 2, false, 3, 31.6228, 5e-5},
        {cztery, 1, false, 3, 3583.3969, 5e-5},
        {wagi, 2, false, 4, (1 * 120 + 4 * 360) / 480.0, 1e-9},
        {zOkresemZero, 2, false, 4, 2.0, 1e-12},
    };
    for (const auto& c : cases) {
        DaneKartyPylu d = KartaPylu(c.probki);
        d.WzorDozym = c.wzorDozym;
        const WynikKartyPylu w = ObliczKartePylu(d, c.wersja);
        EXPECT_EQ(c.schemat, w.Frakcja1.Schemat) << c.probki.size() << " v" << c.wersja;
        // A tolerance of 0 demands an exact match, which suits the dosimetry rows; results that go
        // through logarithms need the small margins.
        EXPECT_NEAR(c.wynik, w.Frakcja1.Wynik, c.tolerancja) << c.probki.size() << " v" << c.wersja;
        EXPECT_EQ(c.schemat == -1, w.Blad);
        // No row carries the second fraction's name, so its scheme stays 0, also when the first
        // fraction fails.
        EXPECT_EQ(0, w.Frakcja2.Schemat);
    }
}

// The limits are 10^(1.5 ± 3.1825 * 1.2910 / 2), that is 3583.3969 and 0.2791. Unlike the chemical
// report this one ends with the index: the card holds no limit here, so there are no lines for the
// limit or its multiple.
TEST(DustCard, StationaryReportLineForLine) {
    const WynikKartyPylu w =
        ObliczKartePylu(KartaPylu(Seria(kFrakWdych, kStacj, 1, 60, {1, 10, 100, 1000})), 2);
    const QStringList expected = {
        u"Wyniki pomiarów ze względu na : FrakWdych"_s,
        u"========================================="_s,
        u""_s,
        u"Metoda pomiarowa        : stacjonarna"_s,
        u"Proces technologiczny   : jednorodny"_s,
        u"Liczba pobranych próbek : 4"_s,
        u""_s,
        u"Okres pomiarowy    1"_s,
        u"--------------------"_s,
        u"|---|------|--------|-------------|-------------|"_s,
        u"|Num|Status|  Numer |  Oznaczone  |   Logarytm  |"_s,
        u"|pom|danych| próbki |   stężenie  |   stężenia  |"_s,
        u"|   |        |      |  [mg/m^3]   |  [mg/m^3]   |"_s,
        u"|===|======|========|=============|=============|"_s,
        u"|  1|  OK  |       1|       1.0000|       0.0000|"_s,
        u"|  2|  OK  |       2|      10.0000|       1.0000|"_s,
        u"|  3|  OK  |       3|     100.0000|       2.0000|"_s,
        u"|  4|  OK  |       4|    1000.0000|       3.0000|"_s,
        u"|---|------|--------|-------------|-------------|"_s,
        u"Średnia arytmetyczna logarytmów stężeń        1.5000"_s,
        u"Logarytm geometr. odchylenia standardowego    1.2910"_s,
        u"Wartość parametru rozkładu Studenta           3.1825"_s,
        u"Wartość górnej granicy przedziału ufności  3583.3969"_s,
        u"Wartość dolnej granicy przedziału ufności     0.2791"_s,
        u"Wartość wskaźnika narażenia                  31.6228"_s,
        u""_s,
        u"Końcowa wartość wskażnika narażenia GG     3583.3969"_s,
        u"Końcowa wartość wskażnika narażenia DG        0.2791"_s,
        u"Końcowa wartość wskaźnika narażenia Xg       31.6228"_s,
    };
    EXPECT_EQ(expected, w.Raport);
    EXPECT_EQ(u"31.6"_s, w.Frakcja1.Etykieta);
    EXPECT_EQ(
        u"(NDS) - Dane pomiarowe zgodne z zasadami pomiarów stacjonarnych dla pojedynczego stanowiska o jednorodnym procesie technologicznym.  (NDSRespir/Włókna) - Brak próbek do oceny zgodności.  "_s,
        w.Opis);
}

// Both fractions have samples, so the report has two sections, and each takes its units from its
// own fraction.
TEST(DustCard, SecondFractionSectionAndFibreUnits) {
    QList<Probka> rows = {P(1, kPylCalk, kDozym, 1, 480, 0.5), P(2, kWlokna, kDozym, 1, 480, 0.25)};
    WynikKartyPylu w = ObliczKartePylu(KartaPylu(rows, kPylCalk, kWlokna), 1);
    EXPECT_DOUBLE_EQ(0.5, w.Frakcja1.Wynik);
    EXPECT_DOUBLE_EQ(0.25, w.Frakcja2.Wynik);
    const int druga = w.Raport.indexOf(u"Wyniki pomiarów ze względu na frakcję respirabilną"_s);
    // Stops the test before the reads at druga - 2 and druga - 1 could leave the list, and shows
    // that a first section stands ahead of the second.
    ASSERT_GT(druga, 2);
    EXPECT_EQ(u"-----------------------------------------------------"_s, w.Raport[druga - 2]);
    EXPECT_EQ(u""_s, w.Raport[druga - 1]);
    EXPECT_EQ(u"=================================================="_s, w.Raport[druga + 1]);
    EXPECT_EQ(u"Wyniki pomiarów ze względu na :   PyłCałk"_s, w.Raport[0]);
    EXPECT_EQ(u"|pom|danych| próbki |      |   stężenie  |   ekspoz.   |"_s, w.Raport[9]);
    // The search starts at the second section, because the first one has a line with the same
    // beginning but with mg/m^3.
    EXPECT_EQ(u"|   |        |      | [min]|[włókna/cm^3]|[włókna/cm^3]|"_s,
              Linia(w.Raport.mid(druga), u"|   |"_s));
    EXPECT_EQ(u"|  2|  OK  |       2|   480|       0.2500|       0.2500|"_s, Linia(w.Raport, u"|  2|"_s));
    EXPECT_EQ(u"Końcowa wartość wskaźnika ekspozycji          0.2500"_s, w.Raport.last());

    // Only the second row is renamed. The first keeps the older name and matches neither fraction
    // of the new card, so the report starts directly with the dividing line of the second section.
    rows[1].Cel = kWlokResp;
    w = ObliczKartePylu(KartaPylu(rows, kFrakWdych, kWlokResp), 2);
    EXPECT_EQ(0, w.Frakcja1.Schemat); // the row of an old fraction name belongs to no fraction
    EXPECT_TRUE(w.Raport[0] == u"-----------------------------------------------------"_s);
    EXPECT_EQ(u"Wyniki pomiarów ze względu na :  WłókResp"_s, w.Raport[2]);
}

// A sample without time has weight 0, and with no other sample the total time is 0 as well. The
// result is then 0 and not a failed division, and in version 2 a zero result offers the field for
// the limit of quantification.
TEST(DustCard, ZeroTimeAndLimitOfQuantification) {
    // one dosimeter sample without time: "Błąd 1", no weight, result 0 and the edit offered
    WynikKartyPylu w = ObliczKartePylu(KartaPylu({P(1, kFrakWdych, kDozym, 1, 0, 2.0)}), 2);
    EXPECT_TRUE(w.Blad);
    EXPECT_EQ(u"|  1|Błąd 1|       1|     0|       2.0000|       2.0000|"_s, Linia(w.Raport, u"|  1|"_s));
    EXPECT_TRUE(w.Raport.contains(u"1 - zerowy czas poboru próbki"_s));
    // The dust table has no starting hours, so its legend leaves out the code for their order.
    EXPECT_FALSE(w.Raport.contains(u"2 - zła kolejność godziny rozpoczęcia pobierania"_s));
    EXPECT_EQ(0, w.Frakcja1.Wynik);
    EXPECT_TRUE(w.Frakcja1.EdycjaWidoczna);
    EXPECT_EQ(1, w.Frakcja1.Pom);
    EXPECT_EQ(u"0.0"_s, w.Frakcja1.TekstEdycji);
    // the first version has no limit of quantification
    w = ObliczKartePylu(KartaPylu({P(1, kPylCalk, kDozym, 1, 0, 2.0)}, kPylCalk, QString()), 1);
    EXPECT_EQ(0, w.Frakcja1.Wynik);
    EXPECT_FALSE(w.Frakcja1.EdycjaWidoczna);

    // all zeros, then a typed value is kept; a real earlier value is not
    const QList<Probka> zera = Seria(kFrakResp, kStacj, 1, 60, {0, 0, 0, 0});
    const struct {
        ZapisCelu zapis;
        double wynik;
        QString edycja;
    } cases[] = {{{-1, 0}, 0, u"0.0"_s}, {{0.25, 1}, 0.25, u"0.25"_s}, {{1.5, 0}, 0, u"0.0"_s}};
    for (const auto& c : cases) {
        DaneKartyPylu d = KartaPylu(zera);
        d.Zapis2 = c.zapis;
        w = ObliczKartePylu(d, 2);
        EXPECT_DOUBLE_EQ(c.wynik, w.Frakcja2.Wynik);
        EXPECT_EQ(1, w.Frakcja2.Pom);
        EXPECT_EQ(c.edycja, w.Frakcja2.TekstEdycji);
    }
    // a scheme error hides the edit
    w = ObliczKartePylu(KartaPylu(zera.mid(1)), 2);
    EXPECT_EQ(-1, w.Frakcja2.Wynik);
    EXPECT_FALSE(w.Frakcja2.EdycjaWidoczna);
    EXPECT_EQ(0, w.Frakcja2.Pom);
}
