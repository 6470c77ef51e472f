#include "factors/noise/rules/cards.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::noise;
using namespace Qt::Literals::StringLiterals;

namespace {

// One activity with a level in a single band (average and maximum).
WierszUltra tercja(int id, int pasmo, double sredni, double maks, int T) {
    WierszUltra w;
    w.PomiarId = id;
    w.Spl[pasmo] = sredni;
    w.SplMax[pasmo] = maks;
    w.T = T;
    return w;
}

WierszUltra2 tercje2(int id, double leqt, double lmax, int T, int dzien) {
    WierszUltra2 w;
    w.PomiarId = id;
    w.Leqt.fill(leqt);
    w.Lmax.fill(lmax);
    w.T = T;
    w.Dzien = dzien;
    return w;
}

QString powtorz(const QString& s, int n) {
    QString wynik;
    for (int i = 0; i < n; ++i)
        wynik += s;
    return wynik;
}

} // namespace

TEST(UltrasoundCards, FirstVersionOneRow) {
    // 105 dB at 20 kHz for 240 min, other bands 0: 105 + 10 log10(0.5) = 101.99 dB; zero levels
    // elsewhere are error 2.
    const KartaUltra k = ObliczKarteUltra({tercja(1, 3, 105, 105, 240)});
    EXPECT_NEAR(101.9897, k.ZmPoz[3], 1e-4);
    EXPECT_EQ(0, k.ZmPoz[0]);
    EXPECT_EQ(105, k.ZmMaks[3]);
    EXPECT_EQ(240, k.CzasCzyn);
    EXPECT_EQ(240, k.CzasEksp);
    EXPECT_TRUE(k.Blad);
    EXPECT_EQ(u"Wykonano obliczenia na danych szczegółowych.  We wprowadzonych danych wystąpił błąd.  "_s,
              k.Komunikat);
    const QString zera3 = powtorz(u"    0.0|"_s, 3), zera7 = powtorz(u"    0.0|"_s, 7);
    EXPECT_EQ(u"|  1|Błąd 2|"_s + zera3 + u"  105.0|"_s + zera7 + u" 240|"_s, k.Raport[5]);
    // The legend names only the errors that occur.
    EXPECT_EQ((QStringList{QString(), u"Numery błędów"_s, u"2 - zerowa wartość poziomu średniego"_s}),
              k.Raport.mid(7, 3));
    EXPECT_EQ(u"|"_s + zera3 + u"  102.0|"_s + zera7, k.Raport[k.Raport.size() - 4]);
    EXPECT_EQ(u"Sumaryczny czas ekspozycji  240[min]"_s, k.Raport.last());
}

TEST(UltrasoundCards, FirstVersionSelectsTheActivityClosestToTheReference) {
    // 95 dB at 10 kHz and 120 dB at 25 kHz are both 5 dB under their references: the first row.
    KartaUltra k = ObliczKarteUltra({tercja(1, 0, 90, 95, 100), tercja(2, 4, 115, 120, 200)});
    EXPECT_EQ(95, k.ZmMaks[0]);
    EXPECT_EQ(0, k.ZmMaks[4]);
    EXPECT_EQ(100, k.CzasCzyn);
    EXPECT_EQ(300, k.CzasEksp);
    // The maximum levels are the entered maximums, not the averages.
    k = ObliczKarteUltra({tercja(1, 0, 90, 95, 100), tercja(2, 4, 115, 127, 200)});
    EXPECT_EQ(127, k.ZmMaks[4]);
    EXPECT_EQ(200, k.CzasCzyn);
    // Two rows of 100 dB at 10 kHz, 240 min each: 100.0 dB.
    k = ObliczKarteUltra({tercja(1, 0, 100, 104, 240), tercja(2, 0, 100, 103, 240)});
    EXPECT_NEAR(100.0, k.ZmPoz[0], 1e-9);
    EXPECT_EQ(104, k.ZmMaks[0]);
    // Zero time is error 1 (when no band is 0, which would be error 2).
    WierszUltra bezCzasu = tercja(1, 0, 100, 104, 0);
    bezCzasu.Spl.fill(100);
    k = ObliczKarteUltra({bezCzasu});
    EXPECT_TRUE(k.Raport[5].startsWith(u"|  1|Błąd 1|"_s));
    EXPECT_TRUE(k.Raport.contains(u"1 - zerowa wartość czasu ekspozycji"_s));
}

TEST(UltrasoundCards, FirstVersionWithoutRows) {
    const KartaUltra k = ObliczKarteUltra({});
    EXPECT_TRUE(k.BrakWierszy);
    EXPECT_EQ(u"Brak szczegółowych danych pomiarowych.  "_s, k.Komunikat);
    EXPECT_EQ((std::array<double, 11>{}), k.ZmPoz);
    EXPECT_EQ(0, k.CzasCzyn);
    EXPECT_EQ(0, k.CzasEksp);
    EXPECT_EQ(u"|"_s + powtorz(u"    0.0|"_s, 11), k.Raport[k.Raport.size() - 4]); // the summary with zeros
    EXPECT_EQ(u"Sumaryczny czas ekspozycji    0[min]"_s, k.Raport.last());

    EXPECT_EQ(QString(), BladPoziomuUltra(200, 0, false));
    EXPECT_EQ(u"Wprowadzona wartość dla 12.5kHz jest nierealna."_s, BladPoziomuUltra(201, 1, false));
    EXPECT_EQ(u"Wprowadzona wartość dla 31.5kHz jest nierealna."_s, BladPoziomuUltra(-1, 5, false));
    EXPECT_EQ(u"Wprowadzona wartość dla 31kHz jest nierealna."_s, BladPoziomuUltra(-1, 5, true));
    EXPECT_EQ(u"Wprowadzona wartość dla 100kHz jest nierealna."_s, BladPoziomuUltra(-1, 10, true));
    EXPECT_EQ(u"Czas ekspozycji nie może być ujemny"_s, BladCzasuUltra(-1));
}

TEST(UltrasoundCards, SecondVersionDailyAndWeekly) {
    KartaUltra2 k = ObliczKarteUltra2({tercje2(1, 90, 100, 480, 2)});
    EXPECT_EQ(0, k.OkresPom);
    EXPECT_NEAR(90, k.Leq[0], 1e-9);
    EXPECT_EQ(100, k.LMaks[6]);
    EXPECT_EQ(480, k.CzasEksp);
    const QString dziewiecdziesiat = powtorz(u"|  90.0"_s, 7), sto = powtorz(u"| 100.0"_s, 7);
    EXPECT_EQ(u"|  1|  OK  "_s + dziewiecdziesiat + u"|"_s + sto + u"|  480|  2"_s, k.Raport[6]);
    EXPECT_TRUE(k.Raport.contains(u" "_s + dziewiecdziesiat + u"|"_s));
    EXPECT_TRUE(k.Raport.contains(u"Czas ekspozycji w ciągu dnia roboczego   480   [min]"_s));
    EXPECT_EQ(u" "_s + sto + u"|"_s, k.Raport[k.Raport.size() - 2]);

    // Two days of 90 dB, 480 min each: 10 log10(2 * 10^9 / 5) = 86.0 dB.
    k = ObliczKarteUltra2({tercje2(1, 90, 100, 480, 1), tercje2(2, 90, 100, 480, 2)});
    EXPECT_EQ(1, k.OkresPom);
    EXPECT_NEAR(86.0206, k.Leq[3], 1e-4);
    EXPECT_TRUE(k.Raport.contains(u"|    2     "_s + dziewiecdziesiat + u"|     480   |"_s));
    EXPECT_TRUE(k.Raport.contains(u"|    3     "_s + powtorz(u"|   0.0"_s, 7) + u"|       0   |"_s));
    EXPECT_TRUE(k.Raport.contains(u"|          "_s + powtorz(u"|  86.0"_s, 7) + u"|           |"_s));
    EXPECT_EQ(960, k.CzasEksp);
}

TEST(UltrasoundCards, SecondVersionCountsDaysOnTheTenKilohertzBand) {
    // Weekday 2 has no 10 kHz level and less than 480 minutes: it is not a day with data.
    WierszUltra2 bez10 = tercje2(2, 95, 100, 240, 2);
    bez10.Leqt[0] = 0;
    const KartaUltra2 k = ObliczKarteUltra2({tercje2(1, 90, 100, 480, 1), bez10});
    EXPECT_EQ(0, k.OkresPom);
    EXPECT_NEAR(90, k.Leq[3], 1e-9);
    EXPECT_TRUE(k.Raport[7].startsWith(u"|  2|Błąd 2|"_s));
    EXPECT_TRUE(k.Blad);
    EXPECT_EQ(u"Stwierdzono błąd w danych pomiarowych.  "_s, k.Komunikat);

    WierszUltra2 odwrotnie = tercje2(1, 90, 100, 480, 1);
    odwrotnie.Leqt[5] = 101; // the equivalent level above the maximum
    EXPECT_TRUE(ObliczKarteUltra2({odwrotnie}).Raport[6].startsWith(u"|  1|Błąd 3|"_s));

    const KartaUltra2 pusta = ObliczKarteUltra2({});
    EXPECT_EQ(u"Brak szczegółowych danych pomiarowych.  "_s, pusta.Komunikat);
    EXPECT_EQ(6, pusta.Raport.size());
    EXPECT_EQ((std::array<double, 7>{}), pusta.Leq);
}
