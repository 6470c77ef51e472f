// The ultraviolet and infrared card calculations over points: per-point values, the best point of
// each quantity, the deciding quantity, row errors, the card row's values, the sums of the
// ultraviolet cards and their point lists, the printed multiples.

#include "factors/radiation/rules/uv_ir_cards.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace kelm::radiation;

namespace {

// The defaults of -1 for the angle and the stimulus mean "not applicable", as for cornea and skin
// points. Zero is a different input: an angle of 0 on a retina point leaves it without a limit.
PunktIR ir(int Nr, const QString& Miejsce, const QString& Zagr, double T, double Wart, double Alfa = -1,
           int Bodziec = -1) {
    PunktIR p;
    p.PomiarId = Nr;
    p.Miejsce = Miejsce;
    p.Zagrozenie = Zagr;
    p.T = T;
    p.WartoscZm = Wart;
    p.Alfa = Alfa;
    p.Bodziec = Bodziec;
    return p;
}

// The calculations choose their formula by comparing these texts, so the spelling must match
// exactly, Polish letters included.
const QString oczy = u"oczy"_s, twarz = u"twarz"_s, rece = u"ręce"_s;
const QString rog = u"rogówki i soczewki"_s, siat = u"siatkówki"_s, skora = u"skóry"_s;

// The values of a point by hazard and version, which the card editor shows and the printout prints.
TEST(InfraredCardPoints, ValuesPerHazardAndVersion) {
    const struct {
        const char* what;
        int wersja;
        PunktIR p;
        // The quantity measured and the quantity compared with the limit can differ. For version 3
        // skin an irradiance is measured, but the exposure in J/m2 is compared.
        const char16_t *parMierz, *parPor;
        // The skin row at 10 s shows the path: 100 W/m2 x 10 s = 1000 J/m2 against 20000 x 10^0.25
        // = 35565.6. At 10.5 s the product is still formed, 1050, but the limit is 0, which means
        // that there is none.
        double por, ndn;
    } cases[] = {
        {"cornea, v3", 3, ir(1, oczy, rog, 10, 50), u"Eir [W/m^2]", u"Eir [W/m^2]", 50, 18000 * std::pow(10, -0.75)},
        {"cornea, v2", 2, ir(1, oczy, rog, 1000, 50), u"Ec [W/m^2]", u"Ec [W/m^2]", 50, 100},
        {"skin at 10 s", 3, ir(1, twarz, skora, 10, 100), u"Eskóra [W/m^2]", u"Hskóra [J/m^2]", 1000, 35565.58},
        {"skin above 10 s: no limit", 3, ir(1, twarz, skora, 10.5, 100), u"Eskóra [W/m^2]", u"Hskóra [J/m^2]", 1050,
         0},
        {"skin v2", 2, ir(1, rece, skora, 1, 3), u"Ec [W/m^2]", u"Nc [J/m^2]", 3, 20000},
        {"retina without an angle", 3, ir(1, oczy, siat, 5, 7, 0, 0), u"Lr [W*m^-2*sr^-1]", u"Lr [W*m^-2*sr^-1]", 7,
         0},
        {"retina v3 weak stimulus alpha 5: C 11", 3, ir(1, oczy, siat, 1, 7, 5, 0), u"Lr [W*m^-2*sr^-1]",
         u"Lr [W*m^-2*sr^-1]", 7, 5e7 / 11},
        {"retina v3 strong stimulus alpha 5: C 5", 3, ir(1, oczy, siat, 1, 7, 5, 1), u"Lr [W*m^-2*sr^-1]",
         u"Lr [W*m^-2*sr^-1]", 7, 5e7 / 5},
        {"retina v3 long weak exposure", 3, ir(1, oczy, siat, 20, 7, 50, 0), u"Lr [W*m^-2*sr^-1]",
         u"Lr [W*m^-2*sr^-1]", 7, 6e6 / 50},
        {"retina v2 above 10 s", 2, ir(1, oczy, siat, 16, 7, 2), u"Ls [W*cm^-2*sr^-1]", u"Ls [W*cm^-2*sr^-1]", 7, 0.3},
        {"retina v2 up to 10 s", 2, ir(1, oczy, siat, 1, 7, 2), u"Ls [W*cm^-2*sr^-1]", u"Ls [W*cm^-2*sr^-1]", 7, 2.5},
        {"retina v2 not applicable", 2, ir(1, oczy, siat, 16, 7, -1), u"Ls [W*cm^-2*sr^-1]", u"Ls [W*cm^-2*sr^-1]", 7,
         0},
    };
    for (const auto& c : cases) {
        // Names the row in every failure message of this pass, as the checks below carry no text
        // of their own.
        SCOPED_TRACE(c.what);
        const WartosciPunktuIR w = WartosciPunktuEdytoraIR(c.wersja, c.p);
        EXPECT_TRUE(w.Ustawione);
        EXPECT_EQ(w.ParMierz, QString::fromUtf16(c.parMierz));
        EXPECT_EQ(w.ParPor, QString::fromUtf16(c.parPor));
        EXPECT_NEAR(w.WartoscPor, c.por, 1e-9);
        // The tolerance is relative because the limits run from 0.3 to 1e7. For a limit of 0 it is
        // 0 as well, so an absent limit must be exactly zero.
        EXPECT_NEAR(w.WartoscNDN, c.ndn, c.ndn * 1e-6);
        // Without a limit the expected multiple is 0, so such a point can never look as if it
        // exceeded anything.
        EXPECT_NEAR(w.Krotnosc, c.ndn != 0 ? c.por / c.ndn : 0, 1e-5);
    }
    EXPECT_FALSE(WartosciPunktuEdytoraIR(3, ir(1, oczy, QString(), 1, 1)).Ustawione) << "no hazard sets nothing";
}

TEST(InfraredCardPoints, ValidationsOfTypedValues) {
    // An empty text means that the value is accepted; otherwise the message for the user comes
    // back. For the skin 10 s itself is still allowed.
    EXPECT_TRUE(SprawdzPunktIR(u"T"_s, 10, skora).isEmpty());
    EXPECT_TRUE(SprawdzPunktIR(u"T"_s, 10.5, skora).startsWith(u"Przy ocenie zagrożenia termicznego skóry"_s));
    EXPECT_TRUE(SprawdzPunktIR(u"T"_s, 10.5, rog).isEmpty()) << "the 10 s bound is the skin's only";
    EXPECT_EQ(SprawdzPunktIR(u"T"_s, -1, rog), u"Wartość czasu ekspozycji nie może być mniejsza od zera"_s);
    EXPECT_EQ(SprawdzPunktIR(u"WARTOSCZM"_s, -0.1, rog), u"Wartość zmierzona nie może być mniejsza od zera"_s);
    EXPECT_EQ(SprawdzPunktIR(u"WYSPOM"_s, -1, rog),
              u"Wartość wysokości miejsca pomiarowego nie może być mniejsza od zera"_s);
    EXPECT_EQ(SprawdzPunktIR(u"ODLPOM"_s, -1, rog),
              u"Wartość odległości miejsca pomiarowego od źródła nie może być mniejsza od zera"_s);
    // The place restricts which hazards can be chosen: hands have the skin alone, eyes the cornea
    // with lens and the retina. A point that breaks this relation gets error 3 in the card
    // calculation.
    EXPECT_EQ(ZagrozeniaDlaMiejsca(rece), QStringList{skora});
    EXPECT_EQ(ZagrozeniaDlaMiejsca(oczy), (QStringList{rog, siat}));
    EXPECT_EQ(BodzceDlaZagrozenia(rog), QStringList{u"nie dotyczy"_s});
    // Codes and texts of the stimulus must convert both ways, including -1 for "not applicable".
    for (int b : {-1, 0, 1}) EXPECT_EQ(KodBodzca(TekstBodzca(b)), b);
}

TEST(InfraredCard, BestPointsDecidingQuantityAndCardRow) {
    // Retina points 2 and 4 have the same multiple: the lower number stays. The face's skin
    // multiple is the greatest of all, so the face decides.
    const QList<PunktIR> punkty{
        ir(1, oczy, rog, 10, 100),                    // 100 / 3200.9
        ir(4, oczy, siat, 1, 100000, 50, 1),          // same as 2
        ir(2, oczy, siat, 1, 100000, 50, 1),          // 1e5 / 1e6
        ir(3, twarz, skora, 4, 5000),                 // 20000 / 28284.3
        ir(5, rece, skora, 1, 100),                   // 100 / 20000
        ir(6, oczy, siat, 1, 1e9, 0, 0),              // alfa 0: NDN 0, does not compete
    };
    const WynikKartyIR w = ObliczKarteIR(3, punkty);
    EXPECT_FALSE(w.Blad);
    // The point with the angle 0 is no error. It keeps the status OK and is merely left out of the
    // comparison, despite its huge measured value of 1e9.
    EXPECT_EQ(w.Statusy, QStringList(6, u"  OK  "_s));
    const KartaIR& k = w.Karta;
    EXPECT_DOUBLE_EQ(k.WartPorRogowki, 100);
    // The limit depends on the exposure time of the winning point: 18000 x 10^-0.75 = 3200.9 for
    // 10 s.
    EXPECT_NEAR(k.WartDopRogowki, 18000 * std::pow(10, -0.75), 1e-2);
    EXPECT_DOUBLE_EQ(k.WartPorSiatkowki, 100000);
    EXPECT_NEAR(k.WartDopSiatkowki, 1e6, 1);
    // The card stores the value compared with the limit, 5000 W/m2 x 4 s = 20000 J/m2, and not the
    // irradiance as measured. Its limit is 20000 x 4^0.25 = 28284.3.
    EXPECT_DOUBLE_EQ(k.WartPorSkory, 20000);
    EXPECT_NEAR(k.WartDopSkory, 20000 * std::sqrt(2.0), 1e-2);
    EXPECT_DOUBLE_EQ(k.WartPorSkoryR, 100);
    // This time is 1 s although the face decides with 4 s, so it must not be read as the deciding
    // point's time.
    EXPECT_DOUBLE_EQ(k.CzasEksp, 1);
    EXPECT_DOUBLE_EQ(k.CzasEkspRog, 10);
    EXPECT_DOUBLE_EQ(k.CzasEkspSt, 4);
    EXPECT_DOUBLE_EQ(k.CzasEkspSr, 1);
    // Angle and stimulus come from the winning retina point, even though the face decides the
    // card.
    EXPECT_DOUBLE_EQ(k.Alfa, 50);
    EXPECT_EQ(k.Bodziec, 1);
    // The multiples are about 0.03 for the cornea, 0.1 for the retina, 0.71 for the face and 0.005
    // for the hands, so the face leads clearly.
    EXPECT_EQ(w.Decydujaca, WielkoscIR::SkoraTwarzy);
    EXPECT_EQ(k.TypNarazenia, 1);
    EXPECT_EQ(k.KpPomiarId, 3);
    EXPECT_EQ(k.KpParamPor, u"Hskóra [J/m^2]"_s);
    // The deciding quantity's fields repeat the compared value, 20000, together with the number of
    // its point and the name of the quantity.
    EXPECT_DOUBLE_EQ(k.KpWartoscZm, 20000);
    EXPECT_EQ(w.lPkt, 3);
    EXPECT_TRUE(w.Raport.contains(u"Wartość parametru do oceny ryzyka - Hskóra 20000.00 [J/m^2]"_s));
    EXPECT_TRUE(w.Raport.contains(u"Czas ekspozycji                            4.00 [s]"_s));
    EXPECT_TRUE(w.Raport.contains(
        u"|  6|  OK  |             oczy|         siatkówki|        0.00|        0.00| 1.00| Lr [W*m^-2*sr^-1]|1000000000.00|          0|"_s));
    EXPECT_EQ(w.Opis, u"Wykonano obliczenia na danych szczegółowych.  "_s);

    // Without the face point the retina (2, not 4) decides.
    QList<PunktIR> bezTwarzy = punkty;
    // The index is the place in the list, not the point's number. The points were entered in the
    // order 1, 4, 2, 3, so index 3 is the face.
    bezTwarzy.removeAt(3);
    const WynikKartyIR s = ObliczKarteIR(3, bezTwarzy);
    EXPECT_EQ(s.Decydujaca, WielkoscIR::Siatkowka);
    // Point 4 stands before point 2 in the list, so keeping the first of equal multiples would
    // give 4; the tie goes by the point's number.
    EXPECT_EQ(s.Karta.KpPomiarId, 2);
    EXPECT_EQ(s.Karta.KpParamPor, u"Lr [W*m^-2*sr^-1]"_s);
}

TEST(InfraredCard, ErrorsAndACardWithoutCompetingPoints) {
    // Only skin points of the eyes: error 3 on each, all zeros, the cornea decides.
    const WynikKartyIR w = ObliczKarteIR(3, {ir(1, oczy, skora, 5, 10), ir(2, oczy, skora, 2, 30)});
    EXPECT_TRUE(w.Blad);
    EXPECT_EQ(w.Statusy, (QStringList{u"Błąd 3"_s, u"Błąd 3"_s}));
    // With no competing point the cornea is the fixed fallback. The card row is then still
    // complete: zeros, point number 0 and the cornea's quantity name.
    EXPECT_EQ(w.Decydujaca, WielkoscIR::Rogowka);
    const KartaIR& k = w.Karta;
    // Rows in error must leave no trace in the card, although their measured values of 10 and 30
    // are not zero.
    for (double v : {k.WartPorRogowki, k.WartDopRogowki, k.WartPorSiatkowki, k.WartDopSiatkowki, k.WartPorSkory,
                     k.WartDopSkory, k.WartPorSkoryR, k.WartDopSkoryR, k.KpWartoscZm, k.KpWartoscNdn})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(k.KpPomiarId, 0);
    EXPECT_EQ(k.KpParamPor, u"Eir [W/m^2]"_s);
    // No retina point won, so the stimulus stays at "not applicable".
    EXPECT_EQ(k.Bodziec, -1);
    EXPECT_TRUE(w.Raport.contains(u"3 - zła relacja między miejscem wykonania pomiarów a typem zagrożenia termicznego"_s));
    EXPECT_EQ(w.Opis, u"Wykonano obliczenia na danych szczegółowych.  Stwierdzono błąd w danych pomiarowych.  "_s);

    // The last error that applies shows; "ręce" with another hazard than the skin is error 3.
    const struct {
        PunktIR p;
        // The checks overwrite each other in the order 1, 2, 3. A time of 0 alone shows error 1; a
        // measured value of 0 as well turns it into 2; a place that does not fit the hazard makes
        // it 3.
        const char16_t* status;
    } cases[] = {{ir(1, oczy, rog, 0, 5), u"Błąd 1"}, {ir(1, oczy, rog, 0, 0), u"Błąd 2"},
                 {ir(1, rece, rog, 0, 0), u"Błąd 3"}, {ir(1, twarz, rog, 1, 1), u"  OK  "}};
    for (const auto& c : cases)
        EXPECT_EQ(ObliczKarteIR(3, {c.p}).Statusy.value(0), QString::fromUtf16(c.status));

    // Version 2 prints the angle as a number and keeps no stimulus.
    const WynikKartyIR v2 = ObliczKarteIR(2, {ir(7, twarz, skora, 2, 3)});
    EXPECT_TRUE(v2.Raport.contains(
        u"|  7|  OK  |            twarz|             skóry|        0.00|        0.00| 2.00|        Ec [W/m^2]|     3.00|   -1.00|"_s));
    // Version 2 also multiplies by the time for the skin: 3 W/m2 x 2 s = 6 J/m2.
    EXPECT_TRUE(v2.Raport.contains(u"Wartość parametru do oceny ryzyka - Nc     6.00 [J/m^2]"_s));
}

TEST(InfraredCardVersion1, PointsBestEyeAndSkinAndTheCardsTime) {
    // All three readings are equal, so the mean is the given irradiance and the expected values
    // can be worked out in the head.
    const auto p = [](int nr, const QString& typ, double e, double ts) {
        PunktIRv1 x;
        x.PomiarId = nr;
        x.Typ = typ;
        x.E1 = x.E2 = x.E3 = e;
        x.TS = ts;
        return x;
    };
    const struct {
        const char* what;
        PunktIRv1 p;
        // Above 60 s the fixed limits apply and the short-exposure fields stay 0: 300 gives 2 for
        // the eye (limit 150), 350 gives 0.5 for the skin (limit 700). At 36 s the limit follows
        // from the time and is 200, so 100 gives 0.5.
        double ech, echdop, krotn;
    } cases[] = {
        {"both above 60 s", p(1, u"razem"_s, 300, 100), 0, 0, 2},
        {"skin above 60 s", p(1, u"skóra"_s, 350, 100), 0, 0, 0.5},
        {"eye at 36 s", p(1, u"oczy"_s, 100, 36), 100, 200, 0.5},
        {"skin without a time", p(1, u"skóra"_s, 100, 0), 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WartosciPunktuIRv1 w = ObliczPunktIRv1(c.p);
        EXPECT_DOUBLE_EQ(w.Esr, c.p.E1);
        EXPECT_DOUBLE_EQ(w.Ech, c.ech);
        EXPECT_NEAR(w.Echdop, c.echdop, 1e-9);
        EXPECT_NEAR(w.Krotn, c.krotn, 1e-9);
    }
    // "razem" counts for both with its eye multiple 2; the skin point 3 has a greater one.
    const WynikKartyIRv1 k =
        ObliczKarteIRv1({p(1, u"razem"_s, 300, 100), p(2, u"oczy"_s, 100, 36), p(3, u"skóra"_s, 2100, 80),
                         p(4, u"oczy"_s, 0, 0)});
    EXPECT_DOUBLE_EQ(k.WartZmNaprOko, 300);
    EXPECT_DOUBLE_EQ(k.CzasEkspOko, 100);
    // The skin's multiples are 2100 / 700 = 3 for point 3 and 300 / 700 for the combined point 1,
    // so point 3 supplies both the value and the time.
    EXPECT_DOUBLE_EQ(k.WartZmNaprSkora, 2100);
    EXPECT_DOUBLE_EQ(k.CzasEkspSkora, 80);
    EXPECT_DOUBLE_EQ(k.CzasEksp, 80) << "the skin's multiple 3 beats the eye's 2";
    // A combined point also fills the skin's value when there is no separate skin point.
    EXPECT_DOUBLE_EQ(ObliczKarteIRv1({p(1, u"razem"_s, 300, 100)}).WartZmNaprSkora, 300);
    // The last point has neither a time nor an irradiance. The later check for the mean overrides
    // the one for the time, so error 2 shows.
    EXPECT_EQ(k.Statusy, (QStringList{u"  OK  "_s, u"  OK  "_s, u"  OK  "_s, u"Błąd 2"_s}));
    EXPECT_TRUE(k.Raport.contains(u"|  1|  OK  |    razem|  0.0|  0.0|  0.0|    300.0|    300.0|    300.0|    300.0|100.0|"_s));
    EXPECT_TRUE(k.Raport.contains(u"2 - zerowa wartość średnia natężenia"_s));
    EXPECT_TRUE(k.Raport.contains(u"Natężenie napromienienia dla skóry 2100.00 [W/m^2]"_s));
    // Equal multiples: the eye's time.
    EXPECT_DOUBLE_EQ(ObliczKarteIRv1({p(1, u"oczy"_s, 300, 100), p(2, u"skóra"_s, 1400, 90)}).CzasEksp, 100);
}

TEST(CardMultiples, PrintedMultiplesAndTheirMarks) {
    EXPECT_EQ(KrotnoscKarty(5, 0), 0);
    EXPECT_EQ(KrotnoscKarty(5, -1), 0);
    // By default a limit of 0 or less means no limit and gives 0. With the third argument false a
    // negative limit is divided by as it stands: 5 / -1 = -5.
    EXPECT_EQ(KrotnoscKarty(5, -1, false), -5);
    // The mark needs a multiple strictly above 1, so a value exactly at its limit is not marked.
    EXPECT_FALSE(ZnacznikKrotnosci(KrotnoscKarty(10, 10)));
    EXPECT_TRUE(ZnacznikKrotnosci(KrotnoscKarty(10.01, 10)));
    const KrotnosciUV rowna = KrotnosciUVv2(30, 30);
    EXPECT_EQ(rowna.Krotnosc, 1);
    EXPECT_FALSE(ZnacznikKrotnosci(rowna.Krotnosc));
    // The second limit is a quarter of the first: 30 / 4 = 7.5, so the same 30 that just meets the
    // full limit is four times the reduced one and gets the mark.
    EXPECT_EQ(rowna.NdnKc, 7.5);
    EXPECT_EQ(rowna.KrotnoscKc, 4);
    EXPECT_TRUE(ZnacznikKrotnosci(rowna.KrotnoscKc));
    const KrotnosciUV zero = KrotnosciUVv2(30, 0);
    EXPECT_EQ(zero.Krotnosc, 0);
    // A limit of 0 carries over to its quarter, and both multiples stay 0 without a division.
    EXPECT_EQ(zero.NdnKc, 0);
    EXPECT_EQ(zero.KrotnoscKc, 0);
}

// The three irradiances are given separately so that a single one can be 0 while the others are
// not.
PunktUVv1 uv1(int Nr, const QString& Typ, double E1, double E2, double E3, double TS) {
    PunktUVv1 p;
    p.PomiarId = Nr;
    p.TypProm = Typ;
    p.E1 = E1;
    p.E2 = E2;
    p.E3 = E3;
    p.TS = TS;
    return p;
}

TEST(UltravioletCardVersion1, SumsTimesErrorsAndStatus) {
    const QString k = u"koniunktywalne"_s, e = u"erytemalne"_s;
    const WynikKartyUVv1 w = ObliczKarteUVv1(
        {uv1(1, k, 0.1, 0.2, 0.3, 100), uv1(2, e, 0.3, 0.3, 0.3, 50), uv1(3, e, 0, 1, 1, 20), uv1(4, k, 1, 1, 1, 0)}, 30,
        30);
    // The mean 0.2 x 100 s = 20; point 4 is of the same type but adds nothing, as its time is 0.
    EXPECT_NEAR(w.Nk, 20, 1e-9);
    EXPECT_DOUBLE_EQ(w.Tk, 100);
    // Point 2 alone gives 0.3 x 50 s = 15. One zero reading sets the whole mean of point 3 to 0,
    // although the other two are 1.
    EXPECT_NEAR(w.Ne, 15, 1e-9) << "a row with an irradiance of 0 adds no exposure";
    EXPECT_DOUBLE_EQ(w.Te, 70) << "but its time";
    // The card takes the time of the type with the larger share of its limit: 20 / 30 against 15 /
    // 30, so the conjunctival 100 s and not the erythemal 70 s.
    EXPECT_DOUBLE_EQ(w.CzasEksp, 100);
    EXPECT_EQ(w.Statusy, (QStringList{u"  OK  "_s, u"  OK  "_s, u"Błąd 2"_s, u"Błąd 1"_s}));
    EXPECT_TRUE(w.Raport.contains(
        u"|  3|Błąd 2|    erytemalne|  0.0|  0.0|  0.0|   0.0000|   1.0000|   1.0000|   0.0000| 20.0|"_s));
    EXPECT_TRUE(w.Raport.contains(u"2 - zerowe średnie natężenie promieniowania"_s));
    EXPECT_TRUE(w.Raport.contains(u"Napromienienie koniunktywalne            20.0 [J/m^2]"_s));
    EXPECT_EQ(w.Opis, u"Wykonano obliczenia podsumowujące.  Stwierdzono błąd w danych pomiarowych.  "_s);

    const struct {
        const char* what;
        QList<PunktUVv1> punkty;
        // The rows fix the choice of the card's time. With 30 / 30 and 60 / 60 both shares are 1
        // and the erythemal 60 s is taken. With a conjunctival limit of 0 that share counts as 0,
        // so 5 / 30 wins and gives 5 s.
        double dopK, dopE, czas;
        const char16_t* opis;
    } cases[] = {
        {"equal ratios: the erythemal time", {uv1(1, k, 1, 1, 1, 30), uv1(2, e, 1, 1, 1, 60)}, 30, 60, 60,
         u"Wykonano obliczenia podsumowujące.  "},
        {"no conjunctival rows", {uv1(1, e, 1, 1, 1, 60)}, 30, 30, 60,
         u"Wykonano obliczenia podsumowujące.  Brak danych do wyznaczenia napromienienia koniunktywalnego.  "},
        {"a conjunctival limit of 0 counts as ratio 0", {uv1(1, k, 1, 1, 1, 30), uv1(2, e, 1, 1, 1, 5)}, 0, 30, 5,
         u"Wykonano obliczenia podsumowujące.  "},
        {"no rows", {}, 30, 30, 0,
         u"Wykonano obliczenia podsumowujące.  Brak danych do wyznaczenia napromienienia koniunktywalnego.  "
         u"Brak danych do wyznaczenia napromienienia erytemalnego.  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WynikKartyUVv1 r = ObliczKarteUVv1(c.punkty, c.dopK, c.dopE);
        EXPECT_DOUBLE_EQ(r.CzasEksp, c.czas);
        // The description is compared whole, because each missing type adds its own sentence; with
        // no rows at all both appear, conjunctival first.
        EXPECT_EQ(r.Opis, QString::fromUtf16(c.opis));
    }
}

TEST(UltravioletCardVersion2, SumsPerPlaceAndQuantityWithPointLists) {
    // Version 2 points hold one value with its time, and the pair of place and quantity decides
    // which sum they enter.
    const auto p = [](int nr, const QString& m, const QString& par, double t, double w) {
        PunktUVv2 x;
        x.PomiarId = nr;
        x.Miejsce = m;
        x.MierzPar = par;
        x.T = t;
        x.Wartosc = w;
        return x;
    };
    const QString sk = u"skuteczne"_s, uva = u"pasmem 315 ÷ 400"_s;
    const WynikKartyUVv2 w = ObliczKarteUVv2({p(1, oczy, sk, 10, 0.5), p(2, twarz, sk, 4, 1), p(3, oczy, sk, 2, 1),
                                               p(4, oczy, uva, 100, 2), p(5, twarz, uva, 100, 2),
                                               p(6, rece, sk, 0, 3)});
    // Points 1 and 3 are summed as value x time: 0.5 x 10 + 1 x 2 = 7. Point 4 is also of the
    // eyes, but its band quantity goes to a sum of its own.
    EXPECT_DOUBLE_EQ(w.So, 7);
    EXPECT_DOUBLE_EQ(w.St, 4);
    EXPECT_DOUBLE_EQ(w.Sr, 0);
    EXPECT_DOUBLE_EQ(w.Su, 200);
    EXPECT_EQ(w.ListaO, u"Dla pkt pom. - 1, 3"_s);
    EXPECT_EQ(w.ListaT, u"Dla pkt pom. - 2"_s) << "the face's band row adds to no sum";
    // Point 6 has a time of 0, so it adds nothing and is marked as an error, yet it is still
    // listed. The lists show which points belong to a sum, not which ones contributed.
    EXPECT_EQ(w.ListaR, u"Dla pkt pom. - 6"_s);
    EXPECT_EQ(w.ListaU, u"Dla pkt pom. - 4"_s);
    EXPECT_TRUE(w.Blad);
    EXPECT_EQ(w.Statusy.value(5), u"Błąd 1"_s);
    EXPECT_TRUE(w.Raport.contains(u"|  4|  OK  |             oczy|    0.00|        0.00|100.00|  pasmem 315 ÷ 400|   2.0000|"_s));
    EXPECT_TRUE(w.Raport.contains(u"Napromienienie pasmem 315 ÷ 400 nm     200.0000 [J/m^2]"_s));
    // The face offers just the effective quantity, which is why the band value of point 5 has no
    // sum to go to.
    EXPECT_EQ(ParametryDlaMiejscaUV(twarz), QStringList{sk});
    EXPECT_EQ(ParametryDlaMiejscaUV(oczy), (QStringList{sk, uva}));
    // Without points the list keeps its heading and the trailing blank, and no number follows.
    EXPECT_EQ(ObliczKarteUVv2({}).ListaO, u"Dla pkt pom. - "_s);
}

} // namespace
