/*
 * Checks the calculations that turn detailed lighting readings into a card's result: the value,
 * the plane it comes from and the status sentence. The functions are called directly on lists
 * built here, with no database or window. In version 1 illuminance and uniformity take one flat
 * list of readings, group them by plane 1 to 10 and pick the worst plane. In version 2 they take
 * room rows, split each row's readings into task field and surroundings, choose the worse of the
 * two and then compare the rows. Glare, colour rendering, flicker wording and the input checks
 * follow at the end. Sentences are compared in full, including their trailing spaces.
 */
#include "factors/vibration_lighting/rules/lighting_cards.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::lighting;
using namespace Qt::Literals::StringLiterals;

namespace {

// These are the exact field names the rules recognise. Case matters: a case below shows that
// "Zadania" is treated as surroundings.
const QString Z = u"zadania"_s;
const QString O = u"otoczenia"_s;

// The place comes before the name here, the reverse of their order in OdczytOsw, because more of
// the cases need a place than a name.
OdczytOsw Odczyt(double e, int plaszcz, const QString& miejsce = {}, const QString& nazwa = {}) {
    return {e, plaszcz, nazwa, miejsce};
}

// Two readings of one plane and field whose uniformity is U (smallest over mean, mean 100).
QList<OdczytOsw> Rownomiernosc(double u, int plaszcz, const QString& miejsce) {
    // For u = 0.6 the readings are 60 and 140, their mean is 100 and 60 / 100 gives 0.6. This
    // holds for u up to 1; above that the second reading would be the smaller one.
    return {Odczyt(100 * u, plaszcz, miejsce), Odczyt(200 - 100 * u, plaszcz, miejsce)};
}

// This sentence is put in front of the usual one when negative readings were set to 0. Its two
// trailing spaces separate it from what follows.
const QString kPrzedUjemne =
    u"UWAGA: Przed wykonaniem obliczeń skorygowano ujemne wartości danych szczegółowych.  "_s;

} // namespace

TEST(LightingCards, WorstPlaneRule) {
    // The empty value stands for a plane without readings, which differs from a plane whose value
    // is 0.
    const std::optional<double> b;
    const struct {
        // The ten entries are planes 1 to 10 in order, and the expected pair is the plane number
        // and its value. In the first case planes 3 and 5 both have 200, so plane 3 is chosen.
        // When no plane has a value the pair is {0, 0}.
        WartosciPlaszczyzn w;
        NajgorszaPlaszczyzna oczek;
    } cases[] = {
        {{b, 300, 200, b, 200, b, b, b, b, b}, {3, 200}}, // a tie of positive values: the lower plane
        {{100, 0, b, 0, 50, b, b, b, b, b}, {4, 0}},      // a tie of zeros: the higher plane
        {{0, 10, b, b, b, b, b, b, b, b}, {1, 0}},        // 0 wins over a later positive value
        {{b, b, b, b, b, b, b, b, b, 1.0}, {10, 1.0}},    // the best possible value still names its plane
        {{b, b, b, b, b, b, b, b, b, b}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.oczek, WybierzNajgorszaPlaszczyzne(c.w));
}

TEST(LightingCards, IlluminanceVersion1) {
    // No readings: 0, plane 1, no name, the two sentences.
    const KartaPlaszczyznV1 pusta = ObliczKarteNatezeniaV1({});
    EXPECT_EQ(0, pusta.Wynik);
    // The plane number defaults to 1 even without readings, while the marked plane stays 0, so the
    // two must not be taken as the same thing.
    EXPECT_EQ(1, pusta.NrPlaszcz);
    EXPECT_EQ(QString(), pusta.NazwaPlaszcz);
    EXPECT_EQ(0, pusta.Czerwona);
    EXPECT_EQ(
        u"Próba wykonania obliczenia wartości średniej natężęnia. Stwierdzono brak szczegółowych danych "
        u"pomiarowych.  "_s,
        pusta.Komunikat);
    EXPECT_EQ(3, pusta.Status);
    // Without readings there is no last reading either.
    EXPECT_FALSE(pusta.Ostatni);

    const KartaPlaszczyznV1 k = ObliczKarteNatezeniaV1({
        Odczyt(300, 2, {}, u"Stół"_s),
        Odczyt(250, 3, {}, u"Blat"_s),
        Odczyt(150, 3),
        Odczyt(200, 5),
        Odczyt(-5, 5),  // stored negative: set to 0 and left out
        Odczyt(10, 11), // a plane outside 1..10 is left out
        Odczyt(210, 2, {}, u"Biurko"_s),
    });
    // Plane 2 has the mean (300 + 210) / 2 = 255, plane 3 has (250 + 150) / 2 = 200 and plane 5
    // has 200. If the corrected -5 counted as a 0, plane 5 would drop to 100 and become the
    // result.
    EXPECT_EQ(200, k.Wynik); // planes 3 and 5 both 200: the lower wins
    EXPECT_EQ(3, k.NrPlaszcz);
    // Only one of the two readings of plane 3 carries a name, and the result takes that one.
    EXPECT_EQ(u"Blat"_s, k.NazwaPlaszcz);
    EXPECT_EQ(3, k.Czerwona);
    // The list holds positions in the input counted from 0, so the fifth reading appears as 4.
    // Being out of the mean does not remove it from this list.
    EXPECT_EQ(QList<int>{4}, k.Ujemne);
    EXPECT_EQ(kPrzedUjemne + u"Wyznaczono wartość średnią natężenia. Dane szczegółowe prawidłowe.  "_s,
              k.Komunikat);
    // Labels are indexed by plane number minus 1: entry 1 belongs to plane 2 and entry 3 to plane
    // 4, which has no readings and so an empty label.
    const auto etykiety = EtykietyPlaszczyzn(k.Plaszczyzny);
    EXPECT_EQ(u"255"_s, etykiety[1]);
    EXPECT_EQ(u"200"_s, etykiety[2]);
    EXPECT_EQ(QString(), etykiety[3]);
    // The last reading follows the order of the input, not the result: it is from plane 2 although
    // plane 3 is the worst.
    EXPECT_EQ((OstatniOdczyt{2, u"Biurko"_s, {}}), k.Ostatni);

    // Two planes whose mean is 0: the higher is the result.
    const KartaPlaszczyznV1 zera = ObliczKarteNatezeniaV1({Odczyt(0, 2), Odczyt(0, 6), Odczyt(100, 1)});
    EXPECT_EQ(6, zera.NrPlaszcz);
    EXPECT_EQ(0, zera.Wynik);
}

TEST(LightingCards, UniformityVersion1) {
    QList<OdczytOsw> odczyty = Rownomiernosc(0.6, 1, {}) + Rownomiernosc(0.5, 4, {});
    odczyty.append(Odczyt(500, 7)); // one reading: uniformity 1
    const KartaPlaszczyznV1 k = ObliczKarteRownomiernosciV1(odczyty);
    // The planes have the uniformities 0.6 (plane 1), 0.5 (plane 4) and 500 / 500 = 1 (plane 7),
    // so plane 4 is the result.
    EXPECT_DOUBLE_EQ(0.5, k.Wynik);
    EXPECT_EQ(4, k.NrPlaszcz);
    EXPECT_EQ(u"Wyznaczono wartość średnią równomierności. Dane szczegółowe prawidłowe.  "_s, k.Komunikat);
    EXPECT_EQ(u"0.6"_s, EtykietyPlaszczyzn(k.Plaszczyzny)[0]);
    EXPECT_EQ(u"1"_s, EtykietyPlaszczyzn(k.Plaszczyzny)[6]);

    // Every plane perfectly uniform: the lowest plane with readings, uniformity 1.
    const KartaPlaszczyznV1 jednolita =
        ObliczKarteRownomiernosciV1({Odczyt(300, 3), Odczyt(300, 3), Odczyt(200, 8)});
    // Planes 3 and 8 both have the uniformity 1. A plane is still named although nothing is below
    // the best possible value.
    EXPECT_EQ(3, jednolita.NrPlaszcz);
    EXPECT_EQ(1, jednolita.Wynik);
    // Readings of 0 only: mean 0, uniformity 0.
    EXPECT_EQ(0, ObliczKarteRownomiernosciV1({Odczyt(0, 2)}).Wynik);

    EXPECT_EQ(
        u"Próba wykonania obliczenia wartości średniej równomierności. Stwierdzono brak szczegółowych danych "
        u"pomiarowych.  "_s,
        ObliczKarteRownomiernosciV1({}).Komunikat);
}

// Each field is rated by its mean divided by its requirement, where the surroundings' requirement
// follows from that of the task. A task below 1 is kept whatever the surroundings are; once the
// task is met, a lower ratio of the surroundings takes over. Between rows the lowest ratio wins.
TEST(LightingCards, IlluminanceVersion2WorstRoomRow) {
    const QString wyznaczono = u"Wyznaczono wartość średnią natężenia. Dane szczegółowe prawidłowe.  "_s;
    const QString brakZadania = u"Stwierdzono brak pomiarów dla pola zadania "_s;
    const QString brakDanych = u"Próba wykonania obliczenia wartości średniej natężenia. Stwierdzono brak "
                               u"szczegółowych danych pomiarowych.  "_s;
    const struct Przypadek {
        const char* opis;
        // A room row holds its id, name, task requirement in lux and readings.
        QList<PomieszczenieOsw> pom;
        // The expected members are the task mean, the surroundings mean, the two requirements, the
        // plane, its name, the room name and the room id. With 450 against 500 the task has 0.9
        // and stays, although 150 / 300 = 0.5 is lower. With 600 it has 1.2, so the surroundings
        // become the result and the task mean is reported as 0.
        std::optional<WynikNatezeniaV2> wynik;
        // The marked plane matches the plane of the result in these cases and is 0 when there are
        // no rows.
        int czerwona;
        // The sentence describes the last row and not the winning one. A result from row 1 can
        // therefore stand beside a report of missing readings when row 2 is empty.
        QString komunikat;
    } cases[] = {
        {"task 0.9, surroundings 0.5: the task is kept (the surroundings count only when the task is met)",
         {{7, u"Biuro"_s, 500, {Odczyt(450, 1, Z, u"Biurko"_s), Odczyt(150, 1, O)}}},
         WynikNatezeniaV2{450, 150, 500, 300, 1, u"Biurko"_s, u"Biuro"_s, 7},
         1,
         wyznaczono},
        {"task 1.2, surroundings 0.5: the surroundings are the worst case",
         {{7, u"Biuro"_s, 500, {Odczyt(600, 1, Z, u"Biurko"_s), Odczyt(150, 3, O, u"Przejście"_s)}}},
         WynikNatezeniaV2{0, 150, 500, 300, 3, u"Przejście"_s, u"Biuro"_s, 7},
         3,
         wyznaczono},
        {"surroundings only: the task stays huge, the surroundings plane is the result",
         {{8, u"Hala"_s, 300, {Odczyt(100, 4, O)}}},
         WynikNatezeniaV2{0, 100, 300, 200, 4, {}, u"Hala"_s, 8},
         4,
         brakZadania},
        {"\"Zadania\" and an empty field count as surroundings",
         {{8, u"Hala"_s, 300, {Odczyt(100, 4, u"Zadania"_s), Odczyt(100, 4, {})}}},
         WynikNatezeniaV2{0, 100, 300, 200, 4, {}, u"Hala"_s, 8},
         4,
         brakZadania},
        {"equal ratios: the first row keeps the result",
         {{1, u"A"_s, 500, {Odczyt(400, 1, Z)}}, {2, u"B"_s, 300, {Odczyt(240, 2, Z)}}},
         WynikNatezeniaV2{400, 0, 500, 300, 1, {}, u"A"_s, 1},
         1,
         wyznaczono},
        {"a lower ratio in a later row wins",
         {{1, u"A"_s, 500, {Odczyt(400, 1, Z)}}, {2, u"B"_s, 300, {Odczyt(150, 2, Z)}}},
         WynikNatezeniaV2{150, 0, 300, 200, 2, {}, u"B"_s, 2},
         2,
         wyznaczono},
        {"the status follows the last row: without readings it reports none",
         {{1, u"A"_s, 500, {Odczyt(400, 1, Z)}}, {2, u"B"_s, 300, {}}},
         WynikNatezeniaV2{400, 0, 500, 300, 1, {}, u"A"_s, 1},
         1,
         brakDanych},
        {"250 lx: no surroundings requirement, only the task is compared",
         {{3, u"Korytarz"_s, 250, {Odczyt(300, 1, Z), Odczyt(10, 2, O)}}},
         WynikNatezeniaV2{300, 0, 250, 0, 1, {}, u"Korytarz"_s, 3},
         1,
         wyznaczono},
        {"a zero task requirement gives the ratio 0",
         {{1, u"A"_s, 500, {Odczyt(100, 1, Z)}}, {2, u"B"_s, 0, {Odczyt(400, 5, Z), Odczyt(50, 5, O)}}},
         WynikNatezeniaV2{400, 50, 0, 0, 5, {}, u"B"_s, 2},
         5,
         wyznaczono},
        {"no rows", {}, std::nullopt, 0, brakDanych},
    };
    // In the equal case 400 / 500 and 240 / 300 are both 0.8, so a later row has to be strictly
    // lower to replace an earlier one. In the next case 150 / 300 = 0.5 is lower and wins. A
    // requirement of 0 gives the ratio 0, which beats the 0.2 of 100 / 500 in the row before it.
    for (const Przypadek& c : cases) {
        const KartaNatezeniaV2 k = ObliczKarteNatezeniaV2(c.pom);
        EXPECT_EQ(c.wynik, k.Wyniki) << c.opis;
        EXPECT_EQ(c.czerwona, k.Czerwona) << c.opis;
        EXPECT_EQ(c.komunikat, k.Komunikat) << c.opis;
        // The status is 3 in every case, with or without readings, so only the sentence tells them
        // apart.
        EXPECT_EQ(3, k.Status) << c.opis;
    }
}

TEST(LightingCards, IlluminanceVersion2LabelsNegativesAndRounding) {
    const KartaNatezeniaV2 k = ObliczKarteNatezeniaV2({
        {1,
         u"A"_s,
         499.6,
         {Odczyt(400, 1, Z, u"P1"_s), Odczyt(-3, 1, Z), Odczyt(200, 1, O), Odczyt(500, 2, Z)}},
    });
    // The checks below dereference the optional result, so the test has to stop here if it is
    // empty.
    ASSERT_TRUE(k.Wyniki);
    // The requirement is rounded to 500 for the ratio; the stored requirement is the row's.
    EXPECT_EQ(499.6, k.Wyniki->WartDopOswN);
    // The rounding decides this value: a task requirement of 500 asks for 300 in the surroundings,
    // while 499 would ask for only 200.
    EXPECT_EQ(300, k.Wyniki->WartDopOswNOt);
    // Plane 1 has 400 / 500 = 0.8 and plane 2 has 500 / 500 = 1, so plane 1 is the worse. The -3
    // on plane 1 is left out; counted as 0 it would halve the mean to 200.
    EXPECT_EQ(400, k.Wyniki->OswNatz);
    EXPECT_EQ(200, k.Wyniki->OswNatzOt);
    EXPECT_EQ(u"P1"_s, k.Wyniki->NazwaPlaszcz);
    // In version 2 a corrected reading is given as a pair, the row and the reading within it, both
    // counted from 0.
    EXPECT_EQ((QList<std::pair<int, int>>{{0, 1}}), k.Ujemne);
    EXPECT_TRUE(k.Komunikat.startsWith(kPrzedUjemne));
    // Task field and surroundings have separate labels, so plane 1 shows 400 in one set and 200 in
    // the other, and plane 2 is empty in the surroundings.
    EXPECT_EQ(u"400"_s, EtykietyPlaszczyzn(k.Zadanie)[0]);
    EXPECT_EQ(u"500"_s, EtykietyPlaszczyzn(k.Zadanie)[1]);
    EXPECT_EQ(u"200"_s, EtykietyPlaszczyzn(k.Otoczenie)[0]);
    EXPECT_EQ(QString(), EtykietyPlaszczyzn(k.Otoczenie)[1]);
    EXPECT_EQ((OstatniOdczyt{2, {}, Z}), k.Ostatni);
}

// For the choice within a row, the task uniformity is divided by 0.5 and that of the surroundings
// by 0.4. The surroundings replace the task only if the task reaches at least 1 and their ratio is
// lower.
TEST(LightingCards, UniformityVersion2) {
    const struct {
        const char* opis;
        QList<OdczytOsw> odczyty;
        // The field that was not chosen is reported as 0, except when the task is below its limit:
        // then both values are kept, as in 0.45 with 0.1.
        double oswRown, oswRownOt;
        int nr;
    } cases[] = {
        // 0.6 / 0.5 = 1.2 above 0.45 / 0.4 = 1.125: the surroundings' plane.
        {"surroundings", Rownomiernosc(0.6, 1, Z) + Rownomiernosc(0.45, 2, O), 0, 0.45, 2},
        // 1.2 not above 0.5 / 0.4 = 1.25: the task.
        {"task", Rownomiernosc(0.6, 1, Z) + Rownomiernosc(0.5, 2, O), 0.6, 0, 1},
        // 0.45 / 0.5 below 1: the task even with poor surroundings.
        {"task below its limit", Rownomiernosc(0.45, 3, Z) + Rownomiernosc(0.1, 3, O), 0.45, 0.1, 3},
        {"surroundings only", Rownomiernosc(0.3, 6, O), 0, 0.3, 6},
    };
    for (const auto& c : cases) {
        const KartaRownomiernosciV2 k = ObliczKarteRownomiernosciV2({{4, u"Hala"_s, 300, c.odczyty}});
        ASSERT_TRUE(k.Wyniki) << c.opis;
        // The readings are built from products such as 100 * 0.45, so the quotient may differ from
        // the expected value in the last digits.
        EXPECT_NEAR(c.oswRown, k.Wyniki->OswRown, 1e-12) << c.opis;
        EXPECT_NEAR(c.oswRownOt, k.Wyniki->OswRownOt, 1e-12) << c.opis;
        EXPECT_EQ(c.nr, k.Wyniki->NrPlaszcz) << c.opis;
        EXPECT_EQ(u"Hala"_s, k.Wyniki->NazwaPom) << c.opis;
    }
    // Rows compare on the raw uniformity: 0.45 of the task beats 0.5 of the surroundings.
    const KartaRownomiernosciV2 dwa = ObliczKarteRownomiernosciV2({
        {1, u"A"_s, 300, Rownomiernosc(0.9, 1, Z) + Rownomiernosc(0.5, 1, O)},
        {2, u"B"_s, 300, Rownomiernosc(0.45, 2, Z)},
    });
    // In row A the task has 0.9 / 0.5 = 1.8 and the surroundings 0.5 / 0.4 = 1.25, so A enters the
    // comparison with 0.5. Row B enters with 0.45, which is lower.
    EXPECT_EQ(u"B"_s, dwa.Wyniki->NazwaPom);
    EXPECT_EQ(u"Wyznaczono równomierność. Dane szczegółowe prawidłowe.  "_s, dwa.Komunikat);
    EXPECT_EQ(u"Stwierdzono brak pomiarów dla pola zadania "_s,
              ObliczKarteRownomiernosciV2({{1, u"A"_s, 300, Rownomiernosc(0.3, 6, O)}}).Komunikat);
    EXPECT_EQ(
        u"Próba wykonania obliczenia równomierności. Stwierdzono brak szczegółowych danych pomiarowych.  "_s,
        ObliczKarteRownomiernosciV2({{1, u"A"_s, 300, {}}}).Komunikat);
}

TEST(LightingCards, GlareVersion2) {
    EXPECT_EQ(0, ObliczKarteOlsnieniaV2({0, 0, 0}).OswOlsn);
    // A single reading of 0 counts as data. The value is 0 for an empty list as well, so only the
    // sentence shows whether anything was measured.
    EXPECT_EQ(u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s,
              ObliczKarteOlsnieniaV2({0}).Komunikat);
    // For glare the largest reading is the worst one, wherever it stands in the list; no mean is
    // taken.
    EXPECT_EQ(480, ObliczKarteOlsnieniaV2({120, 480, 300}).OswOlsn);
    const KartaOlsnieniaV2 pusta = ObliczKarteOlsnieniaV2({});
    EXPECT_EQ(0, pusta.OswOlsn);
    EXPECT_EQ(u"Brak szczegółowych danych pomiarowych.  "_s, pusta.Komunikat);
}

TEST(LightingCards, ColourRenderingVersion1Sentence) {
    // Every sentence starts with this part, even for category -1, where nothing follows it.
    const QString poczatek = u"Wykonane pomiary dotyczą stanowiska, dla którego rozróżnianie barw ma "_s;
    const struct {
        // Categories 0, 1 and 2 have the limits 85, 70 and 50. A value equal to the limit counts
        // as below it: 85 in category 0 gives the medium risk and 86 the small one.
        int kat;
        double ra;
        QString reszta;
    } cases[] = {
        {0, 85,
         u"zasadnicze znaczenie. Wartość wskaźnika oddawania barw Ra jest mniejsza od minimalnej (Ramin=85). "
         u"Ocena końcowa wyników pomiarów - ryzyko średnie."_s},
        {0, 86,
         u"zasadnicze znaczenie. Wartość wskaźnika oddawania barw Ra jest większa od minimalnej (Ramin=85). "
         u"Ocena końcowa wyników pomiarów - ryzyko małe."_s},
        {1, 71,
         u"średnie znaczenie. Wartość wskaźnika oddawania barw Ra jest większa od minimalnej (Ramin=70). "
         u"Ocena końcowa wyników pomiarów - ryzyko małe."_s},
        {2, 50,
         u"małe znaczenie lub jest bez znaczenia. Wartość wskaźnika oddawania barw Ra jest mniejsza od "
         u"zalecanej minimalnej (Ramin=50). Ocena końcowa wyników ponmiarów - ryzyko średnie."_s},
        {2, 51,
         u"małe znaczenie lub jest bez znaczenia. Wartość wskaźnika oddawania barw Ra jest większa od "
         u"zalecanej minimalnej (Ramin=50). Ocena końcowa wyników pomiarów - ryzyko małe."_s},
        {-1, 90, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(poczatek + c.reszta, OcenaKartyBarwV1(c.kat, c.ra)) << c.kat << " " << c.ra;
}

TEST(LightingCards, ColourRenderingVersion2WorstPair) {
    // 80 with 65: 60 - 65 = -5; 90 with 88: 2, the worse case.
    const KartaBarwV2 k = ObliczKarteBarwV2({
        {11, u"Biuro"_s, 80, {65, 70}},
        {12, u"Kontrola barwy"_s, 90, {95, 88}},
    });
    // The result holds the room id, the required value, the room name and the measured value. The
    // requirement is given as stored; the reduction by 20 is used only for the comparison, in
    // which the largest difference is the worst.
    EXPECT_EQ((WynikBarwV2{12, 90, u"Kontrola barwy"_s, 88}), k.Wyniki);
    EXPECT_EQ(u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s, k.Komunikat);
    EXPECT_FALSE(k.ZastapKomunikat);

    // A required 20 is not reduced (20 - 15 = 5); 25 is (5 - 0 = 5), and the tie keeps the first pair.
    EXPECT_EQ(
        (WynikBarwV2{3, 20, u"Magazyn"_s, 15}),
        ObliczKarteBarwV2({{1, u"Biuro"_s, 80, {70}}, {3, u"Magazyn"_s, 20, {15}}, {4, u"Inny"_s, 25, {0}}})
            .Wyniki);
    // Both rooms are 5 short, 60 - 55 and 65 - 60, so the first one is kept.
    EXPECT_EQ((WynikBarwV2{1, 80, u"A"_s, 55}),
              ObliczKarteBarwV2({{1, u"A"_s, 80, {55}}, {2, u"B"_s, 85, {60}}}).Wyniki);

    // Room rows without light sources keep the stored result.
    const KartaBarwV2 bezZrodel = ObliczKarteBarwV2({{1, u"A"_s, 80, {}}});
    // An empty result tells the caller to leave the stored values alone, although the sentence is
    // the same as after a full calculation.
    EXPECT_FALSE(bezZrodel.Wyniki);
    EXPECT_EQ(u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s, bezZrodel.Komunikat);
    // No room rows: zeros, and the status is replaced.
    const KartaBarwV2 pusta = ObliczKarteBarwV2({});
    // Here the result is present and filled with defaults, so unlike the case above it overwrites
    // what was stored.
    EXPECT_EQ(WynikBarwV2{}, pusta.Wyniki);
    EXPECT_TRUE(pusta.ZastapKomunikat);
    EXPECT_EQ(u"Brak szczegółowych danych pomiarowych.  "_s, pusta.Komunikat);
}

TEST(LightingCards, FlickerDescriptions) {
    EXPECT_EQ(u"Postrzegane tętnienia bez efektu stroboskopowego (wyłącznie maszyny wirujące)"_s,
              OpisEfektuTetnieniaV1(0));
    EXPECT_EQ(u"Brak postrzegania tętnienia (dotyczy innych maszyn i stanowisk pracy)"_s,
              OpisEfektuTetnieniaV1(4));
    // The descriptions are chosen by an index starting at 0; one past the range gives an empty
    // text and not an error.
    EXPECT_EQ(QString(), OpisEfektuTetnieniaV1(5));
}

TEST(LightingCards, FieldChecksAndMessages) {
    EXPECT_EQ(QString(), BladNatezenia(0)); // 0 lx is accepted
    EXPECT_EQ(u"Natężenie oświetlenia nie może być ujemne lub zerowe."_s, BladNatezenia(-1));
    // Both ends of the range 1 to 10 are accepted. As in the other checks here, an empty text
    // means that the input is valid.
    for (int nr : {1, 10})
        EXPECT_EQ(QString(), BladNumeruPlaszczyzny(nr));
    for (int nr : {0, 11, -1})
        EXPECT_EQ(u"Numer płaszczyzny musi się zawierać pomiędzy liczbami 1 a 10"_s,
                  BladNumeruPlaszczyzny(nr));
    // An empty place is allowed, while "Zadania" with a capital letter is refused below because
    // the comparison is exact.
    for (const QString& m : {u"zadania"_s, u"otoczenia"_s, QString()})
        EXPECT_EQ(QString(), BladMiejscaPomiaru(m));
    for (const QString& m : {u"Zadania"_s, u"pole"_s})
        EXPECT_EQ(u"Nieprawidłowa wartość parametru !!!"_s, BladMiejscaPomiaru(m));
    EXPECT_EQ((QStringList{u"zadania"_s, u"otoczenia"_s}), MiejscaPomiaru());

    // The function takes the text of the field, not a number. The limit of 1 is itself allowed,
    // and text that is no number gets a message of its own about the format.
    EXPECT_EQ(QString(), OstrzezenieNiepewnosciRownomiernosciKarty(u"0.5"_s));
    EXPECT_EQ(QString(), OstrzezenieNiepewnosciRownomiernosciKarty(u"1"_s));
    EXPECT_EQ(u"Zakres niepewności nie powinien przekroczyć: 1.00 "_s,
              OstrzezenieNiepewnosciRownomiernosciKarty(u"1.5"_s));
    EXPECT_EQ(u"Niepoprawny format danych: pole Niepewność"_s,
              OstrzezenieNiepewnosciRownomiernosciKarty(u"a"_s));
    EXPECT_EQ(
        u"UWAGA:\n\rBrak możliwości dodania nowych danych pomiarowych, gdyż wykonano uprzednio operacje "
        u"usuwania danych pomiarowych.\n\rProszę zapisać wprowadzone zmiany poprzez zamknięcie formularza "
        u"danych "
        u"pomiarowych i następnie otworzyć ponownie je do edycji."_s,
        KomunikatBrakuDodawania());
    EXPECT_EQ(u"Nie określono:  Rodzaju wnętrza (strefy), zadania lub czynności !"_s,
              KomunikatBrakuPomieszczenia());
}
