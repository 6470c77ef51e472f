// The static-load measurement card: load classes, OWAS categories, relative times, postures per
// worker group, the decisive cells, the printout's lines and the calculation report.

#include "factors/climate_load/rules/static_load.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;

namespace {

// Builds an activity as it is entered. CZASWZG is not set here, so a test that needs relative
// times from GrupujPozycje must run ObliczCzasyWzgledne on the list first.
CzynnoscObcStat czynnosc(int id, const QString& pozycja, int plecy, int ramiona, int nogi, double kg,
                         double s) {
    CzynnoscObcStat c;
    c.POMIARID = id;
    c.POZYCJA = pozycja;
    c.KODPLECY = plecy;
    c.KODRAMIONA = ramiona;
    c.KODNOGI = nogi;
    c.OBCZEWN = kg;
    c.CZAS = s;
    return c;
}

// The rules compare these texts exactly: a capital first letter is refused as a posture, and any
// other text gets an empty assessment.
const QString W = u"wymuszona"_s;
const QString NW = u"niewymuszona"_s;

// Builds a posture directly, without grouping activities, so that a category and a relative time
// can be combined freely, even unforced with category 3. Load class, summed seconds and activity
// numbers are left unset.
PozycjaCiala pozycja(const QString& tekst, int kategoria, double czasWzg) {
    PozycjaCiala p;
    p.Numer = 1;
    p.Pozycja = tekst;
    p.Kategoria = kategoria;
    p.CzasWzg = czasWzg;
    return p;
}

// Reads one group's cell from the flat array of times; cells 0 to 3 are forced categories 1 to 4,
// cells 4 and 5 unforced categories 1 and 2.
float czasKarty(const KartaObcStat& k, int grupa, int komorka) {
    return k.Czasy[IndeksCzasu(grupa, komorka)];
}

} // namespace

// Both bounds belong to class 2: 10 to 20 kg for men, 5 to 10 kg for women, 2 to 6 kg for
// juveniles. Class 3 starts just above the upper bound, and a zero or negative load falls in class
// 1.
TEST(StaticLoadCard, LoadClassBoundsPerGroup) {
    const struct {
        int grupa;
        double kg;
        int klasa;
    } przypadki[] = {
        {gsMezczyzni, 9.99, 1},  {gsMezczyzni, 10, 2}, {gsMezczyzni, 20, 2}, {gsMezczyzni, 20.01, 3},
        {gsKobiety, 4.99, 1},    {gsKobiety, 5, 2},    {gsKobiety, 10, 2},   {gsKobiety, 10.01, 3},
        {gsMlodociane, 1.99, 1}, {gsMlodociane, 2, 2}, {gsMlodociane, 6, 2}, {gsMlodociane, 6.01, 3},
        {gsMezczyzni, 0, 1},     {gsMezczyzni, -1, 1},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.klasa, KlasaObciazenia(p.grupa, p.kg)) << p.grupa << " " << p.kg;
}

TEST(StaticLoadCard, PostureCategoryTableAndItsCorners) {
    // 4 back codes, 3 arm codes, 3 load classes and 7 leg codes make 4 * 3 * 3 * 7 = 252 entries.
    // The codes count from 1, so the lookup has to check the ranges itself; it answers 0 for a
    // code outside them.
    ASSERT_EQ(252u, TabelaKategoriiPozycji().size());
    const struct {
        int plecy, ramiona, klasa, nogi, kategoria;
    } przypadki[] = {
        // corners
        {1, 1, 1, 1, 1},
        {4, 3, 3, 7, 4},
        {1, 1, 3, 7, 1},
        {4, 1, 1, 1, 2},
        // inside
        {2, 1, 1, 4, 3},
        {2, 1, 3, 4, 3},
        {2, 2, 2, 4, 4},
        {1, 3, 3, 4, 3},
        {1, 3, 3, 7, 2},
        {2, 3, 1, 1, 3},
        {3, 2, 1, 1, 2},
        {3, 1, 3, 3, 2},
        {4, 2, 1, 2, 2},
        {4, 3, 2, 3, 3},
        // Codes outside the table are never looked up.
        {0, 1, 1, 1, 0},
        {5, 1, 1, 1, 0},
        {1, 4, 1, 1, 0},
        {1, 1, 1, 8, 0},
        {1, 1, 0, 1, 0},
        {1, 1, 4, 1, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.kategoria, DajKategoriePozycji(p.plecy, p.ramiona, p.klasa, p.nogi))
            << p.plecy << p.ramiona << p.klasa << p.nogi;
}

// The side on which a bound falls depends on the posture. Unforced category 1 is already medium at
// exactly 70 %, and category 2 at exactly 50 %, whereas forced category 1 is still small at
// exactly 50 % and category 2 at exactly 30 %. Unforced categories 3 and 4 give the error text,
// and an unknown posture or category 0 gives an empty one.
TEST(StaticLoadCard, AssessmentTextsOfAnActivity) {
    const struct {
        QString pozycja;
        int kategoria;
        double czas;
        int grupa;
        QString ocena;
    } przypadki[] = {
        {NW, 1, 69.9, gsMezczyzni, u"MAŁE"_s},
        {NW, 1, 70, gsMezczyzni, u"ŚREDNIE"_s},
        {NW, 2, 49.9, gsKobiety, u"MAŁE"_s},
        {NW, 2, 50, gsKobiety, u"ŚREDNIE"_s},
        {NW, 2, 70, gsKobiety, u"ŚREDNIE"_s},
        {NW, 2, 70.1, gsKobiety, u"DUŻE"_s},
        {NW, 3, 10, gsMezczyzni, u"BŁĄD"_s},
        {NW, 4, 10, gsMlodociane, u"BŁĄD"_s},
        {W, 1, 50, gsMezczyzni, u"MAŁE"_s},
        {W, 1, 50.1, gsMezczyzni, u"ŚREDNIE"_s},
        {W, 1, 70, gsMezczyzni, u"ŚREDNIE"_s},
        {W, 1, 70.1, gsMezczyzni, u"DUŻE"_s},
        {W, 2, 30, gsMlodociane, u"MAŁE"_s},
        {W, 2, 30.1, gsMlodociane, u"ŚREDNIE"_s},
        {W, 2, 50.1, gsMlodociane, u"DUŻE"_s},
        // Categories 3 and 4 at exactly 30 %: large for men, medium for the other two groups.
        {W, 3, 30, gsMezczyzni, u"DUŻE"_s},
        {W, 3, 30, gsKobiety, u"ŚREDNIE"_s},
        {W, 3, 30, gsMlodociane, u"ŚREDNIE"_s},
        {W, 4, 29.9, gsMezczyzni, u"ŚREDNIE"_s},
        {W, 4, 30.1, gsKobiety, u"DUŻE"_s},
        {u"stojąca"_s, 1, 90, gsMezczyzni, QString()},
        {W, 0, 90, gsMezczyzni, QString()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.ocena, OcenaPozycjiObcStat(p.pozycja, p.kategoria, p.czas, p.grupa))
            << p.pozycja.toStdString() << " " << p.kategoria << " " << p.czas << " " << p.grupa;

    // The activity row says medium at 70 % unforced category 1, the interpretation small; at
    // 70.1 % both say medium.
    EXPECT_EQ(u"MAŁE"_s, PokazCzasyPozycji(pozycja(NW, 1, 70)).Ocena);
    EXPECT_EQ(u"ŚREDNIE"_s, PokazCzasyPozycji(pozycja(NW, 1, 70.1)).Ocena);
    EXPECT_EQ(u"ŚREDNIE"_s, OcenaPozycjiObcStat(NW, 1, 70.1, gsMezczyzni));
}

// A blank posture passes the check, but a code has no blank value: 0 is refused. The upper limit
// depends on the body part: 4 for the back, 3 for the arms, 7 for the legs.
TEST(StaticLoadCard, EntryChecksOfPostureAndCodes) {
    EXPECT_EQ(u"Nieprawidłowa wartość parametru !!!"_s, BladParametruObcStat());
    EXPECT_TRUE(PoprawnaPozycjaCiala(W));
    EXPECT_TRUE(PoprawnaPozycjaCiala(NW));
    EXPECT_TRUE(PoprawnaPozycjaCiala(QString()));
    EXPECT_FALSE(PoprawnaPozycjaCiala(u"Wymuszona"_s));
    const struct {
        CzescCiala czesc;
        int kod;
        bool dobry;
    } przypadki[] = {
        {ccPlecy, 0, false}, {ccPlecy, 1, true},   {ccPlecy, 4, true},
        {ccPlecy, 5, false}, {ccRamiona, 3, true}, {ccRamiona, 4, false},
        {ccNogi, 7, true},   {ccNogi, 8, false},   {ccNogi, -1, false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.dobry, PoprawnyKodCzesciCiala(p.czesc, p.kod)) << p.czesc << " " << p.kod;

    // A stored code out of range leaves the activity unclassified.
    const KlasyfikacjaCzynnosci k = KlasyfikujCzynnosc(czynnosc(1, W, 5, 1, 1, 12, 600));
    EXPECT_FALSE(k.Sklasyfikowana);
    EXPECT_EQ(0, k.Kategoria[gsMezczyzni]);
    EXPECT_TRUE(k.Ocena[gsMezczyzni].isEmpty());
}

// An activity's relative time is its share of the summed durations, multiplied by the part of the
// shift left after the break. With a 30 minute break in 480 the factor is 1 - 30/480 = 0.9375, so
// a single activity gets 93.75 %.
TEST(StaticLoadCard, RelativeTimesTakeTheBreakOffTheShift) {
    const struct {
        double przerwa, ekspozycja;
        double czasWzg;
    } przypadki[] = {
        {30, 480, 93.75},
        {0, 480, 100},
        {30, 0, 100}, // no exposure time: no break share, never a division by zero
    };
    for (const auto& p : przypadki) {
        // A single activity owns all the measured time whatever its duration, so the result shows
        // the break factor alone.
        QList<CzynnoscObcStat> c = {czynnosc(1, W, 2, 1, 4, 12, 600)};
        EXPECT_TRUE(ObliczCzasyWzgledne(c, p.przerwa, p.ekspozycja));
        EXPECT_DOUBLE_EQ(p.czasWzg, c[0].CZASWZG) << p.przerwa << "/" << p.ekspozycja;
    }
    // Without any duration the rows stay as they are.
    QList<CzynnoscObcStat> c = {czynnosc(1, W, 2, 1, 4, 12, 0)};
    // A value that no calculation here would give, so that an untouched row can be told from one
    // reset to 0.
    c[0].CZASWZG = 12.5;
    EXPECT_FALSE(ObliczCzasyWzgledne(c, 30, 480));
    EXPECT_EQ(12.5, c[0].CZASWZG);
    // Two activities share the time by their durations, in the stored column's precision.
    QList<CzynnoscObcStat> d = {czynnosc(1, W, 1, 1, 1, 0, 100), czynnosc(2, W, 1, 1, 1, 0, 200)};
    ObliczCzasyWzgledne(d, 0, 480);
    // The expected value passes through float as the result does; comparing with the plain double
    // 100.0 / 3 would fail on the last digits.
    EXPECT_EQ(double(float(100.0 / 3)), d[0].CZASWZG);
    EXPECT_EQ(double(float(200.0 / 3)), d[1].CZASWZG);
}

// Follows one activity through the whole card: relative time, load class and category per group,
// assessment, time cells and status.
TEST(StaticLoadCard, OneForcedActivity) {
    const KartaObcStat k = ObliczKarteObcStat({czynnosc(1, W, 2, 1, 4, 12, 600)}, 30, 480);
    ASSERT_EQ(1, k.Czynnosci.size());
    EXPECT_DOUBLE_EQ(93.75, k.Czynnosci[0].CZASWZG);
    const KlasyfikacjaCzynnosci& c = k.Klasyfikacje[0];
    // 12 kg lies within 10 to 20 for men, so class 2, but above 10 for women and above 6 for
    // juveniles, so class 3. With back 2, arms 1 and legs 4 the category is 3 in all three groups
    // despite the different classes.
    EXPECT_EQ((std::array<int, 3>{2, 3, 3}), c.KodObc);
    EXPECT_EQ((std::array<int, 3>{3, 3, 3}), c.Kategoria);
    EXPECT_EQ((std::array<QString, 3>{u"DUŻE"_s, u"DUŻE"_s, u"DUŻE"_s}), c.Ocena);
    // The braces set every cell to zero, so the comparison also proves that nothing was written
    // outside cell 2, forced category 3.
    CzasyPozycji oczekiwane{};
    for (int g = 0; g < 3; ++g)
        oczekiwane[IndeksCzasu(g, 2)] = 93.75f;
    EXPECT_EQ(oczekiwane, k.Czasy);
    EXPECT_FALSE(k.Blad);
    EXPECT_EQ(u"Wykonano obliczenia na danych szczegółowych.  Wprowadzone dane są prawidłowe.  "_s, k.Status);
    EXPECT_EQ(3, k.StatusPomiaru);

    // The same activity without a break keeps the whole shift, which shows that the 93.75 above
    // comes from the break alone.
    EXPECT_FLOAT_EQ(
        100, czasKarty(ObliczKarteObcStat({czynnosc(1, W, 2, 1, 4, 12, 600)}, 0, 480), gsMezczyzni, 2));
}

// Compares the whole report line by line, so column widths, blank lines and the order of the
// tables count as part of the result. Activities come first, then postures, their interpretation,
// and the summary by group. 93.75 is printed with one decimal as 93.8.
TEST(StaticLoadCard, CalculationReport) {
    const KartaObcStat k = ObliczKarteObcStat({czynnosc(1, W, 2, 1, 4, 12, 600)}, 30, 480);
    // Six blanks are the width of one category cell; in the interpretation table a cell without a
    // time stays blank, while the summary table below prints 0.0.
    const QString pusta = QString(6, u' ');
    // The same line is expected under both headings: the men and the other groups have the same
    // time in category 3, and the load class that separates their lists is not shown in this
    // table.
    const QString wiersz = u"|                   1|"_s + pusta + u'|' + pusta + u"|  93.8|" + pusta + u'|' +
                           pusta + u'|' + pusta + u"|          DUŻE|"_s;
    const QStringList oczekiwany = {
        u"|---|------|------|------|------------|-----|-----|-----|---|-------|---|-------|---|-------|"_s,
        u"|Num|Status| Czas | Obc. |   Pozycja  | Kod | Kod | Kod |Kat| Naraż.|Kat| Naraż.|Kat| Naraż.|"_s,
        u"|pom|danych|  [s] | [kg] |            |plecy| ram.| nogi| M |   M   | K |   K   | D |   D   |"_s,
        u"|===|======|======|======|============|=====|=====|=====|===|=======|===|=======|===|=======|"_s,
        u"|  1|  OK  |600.00| 12.00|   wymuszona|    2|    1|    4|  3|   DUŻE|  3|   DUŻE|  3|   DUŻE|"_s,
        u"|---|------|------|------|------------|-----|-----|-----|---|-------|---|-------|---|-------|"_s,
        u""_s,
        u"|----------|-------------------|--------|-----------------------|-----------------------|"_s,
        u"|Oznaczenie|    Oznaczenie     | Czas   |   Kategoria pozycji   |   Kategoria pozycji   |"_s,
        u"|poz. ciała|     czynności     |  [s]   |      wymuszonej       |     niewymuszonej     |"_s,
        u"|==========|===================|========|=======================|=======================|"_s,
        // Men class 2, K and D class 3: K and D differ from the men and equal each other.
        u"Mężczyźni:"_s,
        u"|         1|                  1|  600.00|                      3|                       |"_s,
        u"Pozostali:"_s,
        u"|         1|                  1|  600.00|                      3|                       |"_s,
        u"|----------|-------------------|--------|-----------------------|-----------------------|"_s,
        u""_s,
        u"|--------------------|---------------------------|-------------|--------------|"_s,
        u"|    Oznaczenie      |       poz. wymuszona      |poz.niewymusz| Interpretacja|"_s,
        u"|   pozycji ciała    |------|------|------|------|-------------| obciążenia   |"_s,
        u"|                    |Kat. 1|Kat. 2|Kat. 3|Kat. 4|Kat. 1|Kat. 2| statycznego  |"_s,
        u"|--------------------|------|------|------|------|------|------|--------------|"_s,
        u"Mężczyźni:"_s,
        wiersz,
        u"Pozostali:"_s,
        wiersz,
        u"|--------------------|---------------------------|-------------|--------------|"_s,
        u""_s,
        u"Informacja podsumowująca (do oceny ryzyka)"_s,
        u"=========================================="_s,
        u" Czasy względne z podziałem na kategorie i grupy zawodowe"_s,
        u"|--------------------|---------------------------|-------------|"_s,
        u"|                    |        P. wymuszona       |P. niewymusz.|"_s,
        u"|--------------------|------|------|------|------|-------------|"_s,
        u"|                    |Kat. 1|Kat. 2|Kat. 3|Kat. 4|Kat. 1|Kat. 2|"_s,
        u"|--------------------|------|------|------|------|------|------|"_s,
        u"|Mężczyźni           |   0.0|   0.0|  93.8|   0.0|   0.0|   0.0|"_s,
        u"|--------------------|------|------|------|------|------|------|"_s,
        u"|Kobiety i młodociani|   0.0|   0.0|  93.8|   0.0|   0.0|   0.0|"_s,
        u"|--------------------|------|------|------|------|------|------|"_s,
        u"|Młodociane          |   0.0|   0.0|  93.8|   0.0|   0.0|   0.0|"_s,
        u"|--------------------|------|------|------|------|------|------|"_s,
    };
    EXPECT_EQ(oczekiwany, k.MeasInfo);
}

TEST(StaticLoadCard, ErrorsAreMarkedExplainedAndStillCounted) {
    // Duration 0: "Błąd 1"; an unforced posture of category 3: "Błąd 2", which reaches no cell.
    const KartaObcStat k = ObliczKarteObcStat(
        {czynnosc(1, W, 1, 1, 1, 0, 0), czynnosc(2, NW, 2, 1, 4, 0, 300), czynnosc(3, W, 1, 1, 4, 0, 100)}, 0,
        480);
    EXPECT_TRUE(k.Blad);
    // The activity rows start at index 4, after the four heading lines of the table.
    EXPECT_TRUE(k.MeasInfo[4].startsWith(u"|  1|Błąd 1|"_s)) << k.MeasInfo[4].toStdString();
    EXPECT_TRUE(k.MeasInfo[5].startsWith(u"|  2|Błąd 2|"_s)) << k.MeasInfo[5].toStdString();
    EXPECT_TRUE(k.MeasInfo[6].startsWith(u"|  3|  OK  |"_s)) << k.MeasInfo[6].toStdString();
    const QStringList legenda = {
        u"Numery błędów"_s, u"1 - zerowa wartość czasu ekspozycji"_s,
        u"2 - niewłaściwe oznaczenie kodów położenia palców, rąk lub nóg względem pozycji pracy "_s,
        QString()};
    // The explanation of the error numbers follows the activity table and ends with an empty line,
    // which is why four entries are compared.
    EXPECT_EQ(legenda, k.MeasInfo.mid(9, 4));
    EXPECT_EQ(u"Wykonano obliczenia na danych szczegółowych.  Stwierdzono błąd w danych pomiarowych.  "_s,
              k.Status);
    // Only the forced category-2 activity (back 1, legs 4) gives a cell: 25 %.
    CzasyPozycji oczekiwane{};
    for (int g = 0; g < 3; ++g)
        oczekiwane[IndeksCzasu(g, 1)] = 25;
    EXPECT_EQ(oczekiwane, k.Czasy);
    // The interpretation of the unforced category-3 posture (class 0) reads large.
    const GrupowaniePozycji g = GrupujPozycje(k.Czynnosci);
    EXPECT_EQ(u"DUŻE"_s, PokazCzasyPozycji(g.Listy[gsMezczyzni][1]).Ocena);
    // Its 75 % appears in none of the six cells, yet the assessment text is still filled.
    EXPECT_EQ((std::array<QString, 6>{}), PokazCzasyPozycji(g.Listy[gsMezczyzni][1]).Komorki);
}

// Activities with the same codes and the same load class become one posture, and their durations
// and relative times are added: 300 + 300 = 600 s and 50 + 50 = 100 %. The posture keeps the
// activity numbers as text, "1,2", and the list positions counted from 0.
TEST(StaticLoadCard, EqualActivitiesFormOnePostureAndTheMensListIsCopied) {
    // 1 kg: load class 1 in every group, so the copies equal the men's grouping.
    const QList<CzynnoscObcStat> lekkie = {czynnosc(1, W, 2, 1, 4, 1, 300), czynnosc(2, W, 2, 1, 4, 1, 300)};
    QList<CzynnoscObcStat> c = lekkie;
    // Grouping adds up the relative times found in the rows, so this has to run before it; c is a
    // copy, which leaves lekkie without times for the last check.
    ObliczCzasyWzgledne(c, 0, 480);
    const GrupowaniePozycji g = GrupujPozycje(c);
    for (int grupa = 0; grupa < 3; ++grupa) {
        ASSERT_EQ(1, g.Listy[grupa].size());
        const PozycjaCiala& p = g.Listy[grupa][0];
        EXPECT_EQ(u"1,2"_s, p.Czynnosci);
        EXPECT_EQ(600, p.Czas);
        EXPECT_EQ(100, p.CzasWzg);
        EXPECT_EQ((QList<int>{0, 1}), p.Indeksy);
    }
    EXPECT_TRUE(g.KRownaM && g.DRownaM);
    const QList<ListaPozycji> listy = ListyPozycjiDoRaportu(g, true);
    ASSERT_EQ(1, listy.size());
    EXPECT_TRUE(listy[0].Naglowek.isEmpty());

    // The printed line puts the category in the column of the posture's kind: 3 under forced,
    // nothing under unforced. The load class has a column of its own.
    const WierszPozycjiWydruku w = PokazPozycje(g.Listy[gsMezczyzni][0]);
    EXPECT_EQ(u"1"_s, w.lPozC);
    EXPECT_EQ(u"1,2"_s, w.lCzynn);
    EXPECT_EQ(u"600"_s, w.lCzas);
    EXPECT_EQ(u"3"_s, w.lPozW);
    EXPECT_TRUE(w.lPozNW.isEmpty());
    EXPECT_EQ(u"1"_s, w.lKatObc);
    const CzasyPozycjiTekst t = PokazCzasyPozycji(g.Listy[gsMezczyzni][0]);
    EXPECT_EQ(u"100"_s, t.Komorki[2]);
    EXPECT_EQ(u"DUŻE"_s, t.Ocena);

    // The posture text of an activity is not compared; the first one names the posture.
    QList<CzynnoscObcStat> rozne = lekkie;
    // Only the text of the second activity changes; its codes and load stay, so the two still
    // merge and the first activity's text is kept.
    rozne[1].POZYCJA = NW;
    EXPECT_EQ(W, GrupujPozycje(rozne).Listy[gsMezczyzni][0].Pozycja);
}

// When the men's activities merge, the other groups take over that grouping instead of grouping
// again, even where their own load classes would keep the activities apart. The class and the
// category are then worked out anew for each group.
TEST(StaticLoadCard, CopiedPosturesTakeTheirOwnGroupsLoadClass) {
    // Men class 1 for both (4 kg and 9 kg merge); women and juveniles 1 and 2, juvenile girls 2
    // and 3: the copies class the load weighted by duration, 7.75 kg.
    QList<CzynnoscObcStat> c = {czynnosc(1, W, 2, 2, 4, 4, 100), czynnosc(2, W, 2, 2, 4, 9, 300)};
    ObliczCzasyWzgledne(c, 0, 480);
    const GrupowaniePozycji g = GrupujPozycje(c);
    ASSERT_EQ(1, g.Listy[gsKobiety].size());
    EXPECT_EQ(1, g.Listy[gsMezczyzni][0].KlasaObc);
    EXPECT_EQ(3, g.Listy[gsMezczyzni][0].Kategoria);
    EXPECT_EQ(2, g.Listy[gsKobiety][0].KlasaObc);
    EXPECT_EQ(4, g.Listy[gsKobiety][0].Kategoria);
    EXPECT_EQ(3, g.Listy[gsMlodociane][0].KlasaObc);
    EXPECT_EQ(4, g.Listy[gsMlodociane][0].Kategoria);
    EXPECT_FALSE(g.KRownaM);
    EXPECT_FALSE(g.DRownaM);
    // Women and juveniles have the same activities and the same category 4 here, so the differing
    // load class is enough to make the two lists unequal.
    EXPECT_FALSE(g.DRownaK);

    // Without durations the plain mean of the loads, 6.5 kg.
    QList<CzynnoscObcStat> bezCzasu = {czynnosc(1, W, 2, 2, 4, 4, 0), czynnosc(2, W, 2, 2, 4, 9, 0)};
    const GrupowaniePozycji h = GrupujPozycje(bezCzasu);
    EXPECT_EQ(2, h.Listy[gsKobiety][0].KlasaObc);
    EXPECT_EQ(3, h.Listy[gsMlodociane][0].KlasaObc);

    // Only K merged: D is a copy of the K list, the men keep their own.
    QList<CzynnoscObcStat> k = {czynnosc(1, W, 1, 1, 1, 6, 100), czynnosc(2, W, 1, 1, 1, 15, 100)};
    const GrupowaniePozycji gk = GrupujPozycje(k);
    EXPECT_EQ(2, gk.Listy[gsMezczyzni].size());
    EXPECT_EQ(2, gk.Listy[gsKobiety].size()); // 6 kg class 2, 15 kg class 3
    EXPECT_EQ(2, gk.Listy[gsMlodociane].size());
    // 11 and 25 kg are classes 2 and 3 for men, who keep two postures, but both are class 3 for
    // women, where they merge. The mean of 18 kg is class 3 for juveniles as well.
    QList<CzynnoscObcStat> k2 = {czynnosc(1, W, 1, 1, 1, 11, 100), czynnosc(2, W, 1, 1, 1, 25, 100)};
    const GrupowaniePozycji gk2 = GrupujPozycje(k2);
    EXPECT_EQ(2, gk2.Listy[gsMezczyzni].size());
    ASSERT_EQ(1, gk2.Listy[gsMlodociane].size());
    EXPECT_EQ(u"1,2"_s, gk2.Listy[gsMlodociane][0].Czynnosci);
    EXPECT_EQ(3, gk2.Listy[gsMlodociane][0].KlasaObc);
}

// The equality flags decide which lists are shown. If all groups agree, one list without a heading
// is enough; if women and juveniles agree with each other but not with the men, they share the
// heading "Pozostali:". The printout uses a shorter heading for the women's list than the report
// does.
TEST(StaticLoadCard, ListsAndHeadingsOfTheReportAndThePrintout) {
    const struct {
        bool kM, dM, dK, wydruk;
        QStringList naglowki;
        QList<int> grupy;
    } przypadki[] = {
        {true, true, true, false, {QString()}, {gsMezczyzni}},
        {false, false, true, false, {u"Mężczyźni:"_s, u"Pozostali:"_s}, {gsMezczyzni, gsKobiety}},
        {false,
         false,
         false,
         false,
         {u"Mężczyźni:"_s, u"Kobiety i młodociani:"_s, u"Młodociane:"_s},
         {gsMezczyzni, gsKobiety, gsMlodociane}},
        {false,
         false,
         false,
         true,
         {u"Mężczyźni:"_s, u"Kob./Młodociani:"_s, u"Młodociane:"_s},
         {gsMezczyzni, gsKobiety, gsMlodociane}},
        {false, true, false, false, {u"Mężczyźni:"_s, QString()}, {gsMezczyzni, gsKobiety}},
        {true, false, false, true, {u"Mężczyźni:"_s}, {gsMezczyzni}},
    };
    for (const auto& p : przypadki) {
        // The posture lists stay empty and just the flags are set, so headings and groups must
        // follow from the flags alone, not from the contents.
        GrupowaniePozycji g;
        g.KRownaM = p.kM;
        g.DRownaM = p.dM;
        g.DRownaK = p.dK;
        QStringList naglowki;
        QList<int> grupy;
        for (const ListaPozycji& l : ListyPozycjiDoRaportu(g, p.wydruk)) {
            naglowki << l.Naglowek;
            grupy << l.Grupa;
        }
        EXPECT_EQ(p.naglowki, naglowki);
        EXPECT_EQ(p.grupy, grupy);
    }
}

// Of all the postures in a group one cell remains, chosen by time class first and by time second.
// Forced 1 at 60 % is class 20 and forced 4 at 35 % is class 30, so the shorter time wins; forced
// 3 at 40 % and forced 1 at 80 % are both class 30, so the longer one does. An empty list leaves
// all six cells at 0.
TEST(StaticLoadCard, DecisiveCellOfAGroup) {
    const struct {
        QList<PozycjaCiala> pozycje;
        KomorkiGrupy wynik;
    } przypadki[] = {
        // Equal class and time: the later cell remains.
        {{pozycja(W, 1, 80), pozycja(W, 2, 80)}, {0, 80, 0, 0, 0, 0}},
        {{pozycja(NW, 2, 80), pozycja(W, 1, 80)}, {0, 0, 0, 0, 0, 80}},
        // The largest time of the largest class.
        {{pozycja(W, 3, 40), pozycja(W, 1, 80)}, {80, 0, 0, 0, 0, 0}},
        // The class decides before the time.
        {{pozycja(W, 1, 60), pozycja(W, 4, 35)}, {0, 0, 0, 35, 0, 0}},
        // A cell keeps the largest posture time, not the sum.
        {{pozycja(W, 1, 40), pozycja(W, 1, 40)}, {40, 0, 0, 0, 0, 0}},
        // Unforced categories 3 and 4 reach no cell.
        {{pozycja(NW, 3, 90), pozycja(NW, 1, 10)}, {0, 0, 0, 0, 10, 0}},
        {{}, {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.wynik, WynikGrupyObcStat(p.pozycje));
}

TEST(StaticLoadCard, EveryActivityCountsBeyondAHundredPostures) {
    // 150 activities of different postures (codes and men's load class), 2 s each.
    QList<CzynnoscObcStat> c;
    // One load from each of the men's classes 1, 2 and 3, so that loads under the same codes do
    // not merge.
    const double kg[] = {5, 15, 25};
    // The codes and loads allow 252 combinations, and the size checks stop the filling at 150.
    // Each code triple takes three rows, so row 150 closes the 50th triple: 42 belong to backs 1
    // and 2, seven to back 3 with arms 1, and the next is back 3, arms 2, legs 1.
    for (int b = 1; b <= 4 && c.size() < 150; ++b)
        for (int a = 1; a <= 3 && c.size() < 150; ++a)
            for (int l = 1; l <= 7 && c.size() < 150; ++l)
                for (double w : kg)
                    if (c.size() < 150) c << czynnosc(int(c.size()) + 1, W, b, a, l, w, 2);
    const KartaObcStat k = ObliczKarteObcStat(c, 0, 480);
    const GrupowaniePozycji g = GrupujPozycje(k.Czynnosci);
    ASSERT_EQ(150, g.Listy[gsMezczyzni].size());
    double suma = 0;
    for (const PozycjaCiala& p : g.Listy[gsMezczyzni])
        suma += p.CzasWzg;
    // Each posture holds 2 / 300 of the time, rounded to float precision, so the sum can only be
    // compared with a tolerance.
    EXPECT_NEAR(100, suma, 1e-4);
    // The last one (back 3, arms 2, legs 1, 25 kg: category 3) is reported too.
    const QString ostatnia =
        u"|%1|%2|    2.00|%3|%4|"_s.arg(150, 10).arg(u"150"_s, 19).arg(u"3"_s, 23).arg(QString(), 23);
    EXPECT_TRUE(k.MeasInfo.contains(ostatnia)) << ostatnia.toStdString();
}
