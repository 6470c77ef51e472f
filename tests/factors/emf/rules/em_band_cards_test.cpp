// The band cards' rules: corrections of a stored row, the card calculation (maxima over "SP" rows,
// doses, times, admissible times, row statuses, status texts) and the calculation report, from
// the cases of the band card method.

#include "factors/emf/rules/em_band_cards.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::emf;
using namespace Qt::StringLiterals;

namespace {

// The id serves as the point number too. The strengths and heights keep their defaults, which the
// calculation reports as row errors.
WierszKartyEM wiersz(int id, const QString& typ, double czas) {
    WierszKartyEM w;
    w.PomiarId = id;
    w.PionNum = id;
    w.PionTyp = typ;
    w.Czas = czas;
    return w;
}

// A row with every value filled (no error).
WierszKartyEM pelny(int id, const QString& typ, double czas, const QString& czesc, double e, double h, double p = 0) {
    WierszKartyEM w = wiersz(id, typ, czas);
    w.Czesc = czesc;
    // All three strengths are equal, so the greatest value agrees with the readings it comes from.
    w.E07 = w.E14 = w.EMaks = e;
    w.H07 = w.H14 = w.HMaks = h;
    w.WysE = w.WysH = w.WysP = 1.4;
    w.PMaks = p;
    return w;
}

} // namespace

TEST(EMBandCards, StoredRowsAreCorrected) {
    // The greatest value 10 is below the reading of 15 at 1.4 m, so that reading replaces it and
    // its height is taken with it.
    WierszKartyEM w = wiersz(1, u"SP"_s, 2);
    w.E07 = 12;
    w.E14 = 15;
    w.EMaks = 10;
    PoprawkaWierszaEM p = PoprawWierszKartyEM(PasmoEM::Hz50, w);
    EXPECT_EQ(p.Wiersz.EMaks, 15);
    EXPECT_EQ(p.Wiersz.WysE, 1.4);
    EXPECT_TRUE(p.Komunikaty.isEmpty()) << "50 Hz corrects silently";

    // Several faults at once. The time and the 1.4 m reading go from negative to 0 first, which
    // leaves 5 at 0.7 m as the greatest, and the height follows that reading. The messages below
    // are joined in the same order.
    WierszKartyEM s = wiersz(1, u"SP"_s, -1);
    s.H07 = 5;
    s.H14 = -2;
    s.WysH = -1;
    p = PoprawWierszKartyEM(PasmoEM::Stat, s);
    EXPECT_EQ(p.Wiersz.Czas, 0);
    EXPECT_EQ(p.Wiersz.H14, 0);
    EXPECT_EQ(p.Wiersz.HMaks, 5);
    EXPECT_EQ(p.Wiersz.WysH, 0.7);
    EXPECT_TRUE(p.OdNowa);
    EXPECT_EQ(p.Komunikaty, u"Skorygowano czas ekspozycji.  Skorygowano natężenie dla 1.4m.  "
                            u"Skorygowano wartość wysokości.  "
                            u"Za natężenie maksymalne podstawiono natężenie dla 0.7m.  "_s);

    // The negative electric reading is corrected, and the magnetic maximum is filled from 3 at 1.4
    // m. The time is valid, so it adds no message, and unlike at 0 Hz OdNowa stays false.
    WierszKartyEM k = wiersz(1, u"SP"_s, 1);
    k.E07 = -1;
    k.H14 = 3;
    p = PoprawWierszKartyEM(PasmoEM::kHz100, k);
    EXPECT_FALSE(p.OdNowa);
    EXPECT_EQ(p.Komunikaty, u"Skorygowano wartość natężenia pola elektrycznego dla 0.7m.  "
                            u"Za natężenie maksymalne pola magnetycznego podstawiono natężenie dla 1.4m.  "_s);
}

TEST(EMBandCards, ResultsOverTheSPRows) {
    // 50 Hz: a body row and a limb row; an "inny" row with every value counts for nothing.
    const WynikKartyEM r50 = ObliczKarteEM(PasmoEM::Hz50, {pelny(1, u"SP"_s, 2, u"ciało"_s, 5, 100),
                                                           pelny(2, u"SP"_s, 1, u"kończyny"_s, 7, 300),
                                                           pelny(3, u"inny"_s, 8, u"ciało"_s, 90, 900)});
    // The magnetic field is kept apart for the body and the limbs, and so are the doses: 100² × 2
    // = 20000 and 300² × 1 = 90000. The electric maximum is common to both, 7 from the limb row.
    // The "inny" row's 90 and 900 appear nowhere.
    EXPECT_EQ(r50.Kolumna(u"H50CZ"_s), 100);
    EXPECT_EQ(r50.Kolumna(u"H50KZ"_s), 300);
    EXPECT_EQ(r50.Kolumna(u"D50CZ"_s), 20000);
    EXPECT_EQ(r50.Kolumna(u"D50KZ"_s), 90000);
    EXPECT_EQ(r50.Kolumna(u"E50CZ"_s), 7);
    // The sum over the two "SP" rows would be 3, so the times are not added here.
    EXPECT_EQ(r50.Kolumna(u"T50Z"_s), 2);
    EXPECT_EQ(r50.CzasEksp, 2.0);
    EXPECT_EQ(r50.Statusy, (QStringList{u"  OK  "_s, u"  OK  "_s, u"  OK  "_s}));
    EXPECT_FALSE(r50.Blad);
    EXPECT_EQ(r50.TekstStatusu, u"Wykonano obliczenia na szczegółowych danych pomiarowych.  "_s);

    // Admissible times of the card.
    const struct {
        // A small term in the divisor keeps the division defined at zero: 560 / (100 + 0.1), or 32
        // / (2² + 0.01) for type 0 at 300 GHz. Most results are cut to 8 hours: zero strength at
        // 10 MHz would give 5600. The 300 MHz value is not cut. Type 1 uses 800 in place of 32,
        // and type 5 returns the 3 passed in.
        PasmoEM pasmo;
        double e, h, p;
        int typ;
        QString kolumna;
        double oczekiwane;
    } czasy[] = {
        {PasmoEM::MHz10, 100, 5, 0, 0, u"T10DOP"_s, 560 / 100.1},
        {PasmoEM::MHz10, 0, 0, 0, 0, u"T10DOP"_s, 8},
        {PasmoEM::MHz300, 0, 0, 0, 0, u"WARTTDOP"_s, 3200000},
        {PasmoEM::GHz300, 0, 0, 2, 0, u"TDOP"_s, 32 / 4.01},
        {PasmoEM::GHz300, 0, 0, 1, 0, u"TDOP"_s, 8},
        {PasmoEM::GHz300, 0, 0, 100, 1, u"TDOP"_s, 800 / 10000.01},
        {PasmoEM::GHz300, 0, 0, 100, 5, u"TDOP"_s, 3},
    };
    for (const auto& c : czasy) {
        const WynikKartyEM r = ObliczKarteEM(c.pasmo, {pelny(1, u"SP"_s, 1, {}, c.e, c.h, c.p)}, c.typ, 3);
        EXPECT_NEAR(r.Kolumna(c.kolumna), c.oczekiwane, 1e-9) << c.kolumna.toStdString() << " " << c.e << c.h << c.p;
    }
    EXPECT_EQ(TdopKartyEM300G(1000, 1, 0), 800 / 1000000.01);
    // A type other than 0 and 1 with a passed time of 0 gives 0.0001 rather than zero.
    EXPECT_EQ(TdopKartyEM300G(0, 7, 0), 0.0001);

    // Only "inny" rows: zero results, exposure time 0; the 0 Hz card keeps the session's time.
    const WynikKartyEM inny = ObliczKarteEM(PasmoEM::kHz100, {pelny(1, u"inny"_s, 3, {}, 50, 5)});
    // Each column is compared on its own and named on failure, so a strength from an "inny" row
    // that slips into one result can be traced.
    for (const auto& [k, v] : inny.Kolumny)
        EXPECT_EQ(v, 0) << k.toStdString();
    EXPECT_EQ(inny.CzasEksp, 0.0);
    EXPECT_FALSE(ObliczKarteEM(PasmoEM::Stat, {pelny(1, u"inny"_s, 3, u"ciało"_s, 0, 5)}).CzasEksp.has_value());
}

TEST(EMBandCards, RowErrorsAndStatusTexts) {
    // Time, strengths and height are all 0 here. Each later check overwrites the code of the one
    // before, so only the last number is seen.
    const WynikKartyEM r = ObliczKarteEM(PasmoEM::Hz50, {wiersz(1, u"SP"_s, 0)});
    EXPECT_EQ(r.Statusy, QStringList{u"Błąd 4"_s}) << "the height check comes last";
    EXPECT_TRUE(r.Blad);
    EXPECT_EQ(r.TekstStatusu, u"Wykonano obliczenia na szczegółowych danych pomiarowych.  "
                              u"W danych wystąpił błąd, który może mieć wpływ na wynik oceny.  "_s);
    WierszKartyEM bezE = pelny(1, u"SP"_s, 1, {}, 0, 5);
    bezE.WysE = 1.4;
    EXPECT_EQ(ObliczKarteEM(PasmoEM::MHz10, {bezE}).Statusy, QStringList{u"Błąd 2"_s});
    // Time and height are filled and each strength is 0, so the strength check is the one that
    // remains.
    EXPECT_EQ(ObliczKarteEM(PasmoEM::GHz300, {pelny(1, u"SP"_s, 1, {}, 0, 0, 0)}).Statusy,
              QStringList{u"Błąd 2"_s});

    // 0 Hz: texts of the body and limb rows found, the 8-hour warning on the body rows' time.
    const WynikKartyEM s = ObliczKarteEM(PasmoEM::Stat, {pelny(1, u"SP"_s, 5, u"ciało"_s, 0, 10),
                                                         pelny(2, u"SP"_s, 4, u"ciało"_s, 0, 20)});
    // The two body rows last 5 + 4 = 9 hours, which is what brings the warning. The missing limb
    // rows are only reported.
    EXPECT_EQ(s.TekstStatusu, u"Dane pomiarowe dla ciała prawidłowe.  Brak danych pomiarowych dla kończyn.  "
                              u"UWAGA: Sumaryczny czas ekspozycji jest większy od 8 godzin. "_s);
    EXPECT_EQ(s.Kolumna(u"HCZ"_s), 20);
    // The dose squares each row's own strength before weighting it with its time, 500 + 1600 =
    // 2100. Using the greatest value for both rows would give 3600.
    EXPECT_EQ(s.Kolumna(u"DCZ"_s), 100 * 5 + 400 * 4);
}

TEST(EMBandCards, TheReport) {
    WierszKartyEM w = pelny(1, u"SP"_s, 2, u"ciało"_s, 0, 12.3);
    w.RysNum = 3;
    // The second row is empty and of type "inny". It is still printed and gets a status, but adds
    // nothing to the summary. Error 3 is the height here, because the 0 Hz card has no electric
    // check and its numbers move up by one.
    const WynikKartyEM r = ObliczKarteEM(PasmoEM::Stat, {w, wiersz(2, u"inny"_s, 0)});
    // The dose line follows from the first row: 12.3² × 2 = 302.58, printed as 302.6. Strengths
    // have one decimal, heights and times two.
    const QStringList oczekiwany = {
        u"|---|------|----|----|------|------|------|-----|--------|------|---|"_s,
        u"|Num|Status|Pion|Pion| Wart.| Wart.| Wart.|Wys. | Rodzaj | Czas |Rys|"_s,
        u"|pom|danych|num.|typ | 0.7m | 1.4m | maks.|maks.| naraże-|eksp. |num|"_s,
        u"|   |      |    |    |[kA/m]|[kA/m]|[kA/m]| [m] |   nia  |[godz]|   |"_s,
        u"|===|======|====|====|======|======|======|=====|========|======|===|"_s,
        u"|  1|  OK  |   1|  SP|  12.3|  12.3|  12.3| 1.40|   ciało|  2.00|  3|"_s,
        u"|  2|Błąd 3|   2|inny|   0.0|   0.0|   0.0| 0.00|        |  0.00|  0|"_s,
        u"|---|------|----|----|------|------|------|-----|--------|------|---|"_s,
        QString(),
        u"Numery błędów"_s,
        u"1 - zerowa wartość czasu ekspozycji"_s,
        u"2 - zerowa wartość natężenia pola magnetycznego"_s,
        u"3 - zerowa wartość wysokości"_s,
        QString(),
        u"Informacja podsumowująca (do oceny ryzyka)"_s,
        u"=========================================="_s,
        u"Największe zmierzone natężenie pola magn. dla ciała     12.3  [kA/m]"_s,
        u"Największe zmierzone natężenie pola magn. dla kończyn    0.0  [kA/m]"_s,
        u"Obliczona doza całkowita dla ciała                     302.6  [(kA/m)^2h]"_s,
        u"Obliczona doza całkowita dla kończyn                     0.0  [(kA/m)^2h]"_s,
    };
    // The whole list is compared at once, so column widths, blank lines and the order of the
    // sections are all fixed by this test.
    EXPECT_EQ(r.Raport, oczekiwany);
}

TEST(EMBandCards, NegativeValueMessagesAndResultsZeroedAtOpening) {
    EXPECT_EQ(KomunikatUjemnejEM(PasmoEM::kHz100, u"WARTHMAKS"_s),
              u"Wartość maksymalnego natężenia pola magneycznego nie może być mniejsza od zera."_s);
    EXPECT_EQ(KomunikatUjemnejEM(PasmoEM::MHz300, u"CZASEKSPGODZ"_s), u"Wartość czasu ekspozycji nie może być ujemna."_s);
    EXPECT_EQ(KomunikatUjemnejEM(PasmoEM::GHz300, u"WYSPMAKS"_s), u"Wartość wysokości nie może być mniejsza od zera."_s);
    // An empty text means there is nothing to report: the column does not belong to this band.
    EXPECT_EQ(KomunikatUjemnejEM(PasmoEM::Stat, u"WARTEZM07"_s), QString()) << "no E at 0 Hz";
    EXPECT_EQ(WynikiKartyZerowaneEM(PasmoEM::GHz300), (QStringList{u"PZM"_s, u"TZM"_s, u"TYPPOLA"_s}));
}
