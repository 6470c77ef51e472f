// The measurements of the customer's point methods: the multiples stored and reported by method
// and date (KZU's change of divisor, Pistow's two divisors), the admissible values over each
// method's pairs, a failed division, and the texts of the window, cards and summary blocks.

#include "factors/own/rules/customer_measurement.h"

#include "core/utils.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::own;
using namespace Qt::StringLiterals;

namespace {

const QDate kDoZmiany(2016, 12, 31), kOdZmiany(2017, 1, 1);

const OpisPomiaruKlienta& opis(int Typ) {
    return *PomiarKlienta(Typ);
}

TDaneSkali punkty(float Pkt) {
    TDaneSkali d;
    d.WartOc = Pkt;
    return d;
}

// A measured value over thresholds 1, 2, 3, ... (men) and 0.5, 1, 1.5, ... (women) in every pair.
TDaneSkali wartosc(float W, qint16 TypWartDop, qint16 Precyzja = 2) {
    TDaneSkali d;
    d.TypDanych = 1;
    d.NazwaParam = u"Stężenie 'pyłu'"_s;
    d.Precyzja = Precyzja;
    d.TypWartDop = TypWartDop;
    d.WartOc = W;
    for (int i = 0; i < kMaksParSkali; ++i) {
        d.WartDopM[size_t(i)] = float(i + 1);
        d.WartDopK[size_t(i)] = float(i + 1) / 2;
    }
    return d;
}

TEST(CustomerMeasurement, TheFiveMethodsAndTheirTables) {
    QStringList l;
    for (const OpisPomiaruKlienta* o : PomiaryKlienta())
        l << u"%1 %2 %3 %4 %5"_s.arg(o->TypCzynnika).arg(o->Klasa, o->Tabela, o->Lista).arg(o->Pary());
    EXPECT_EQ(l, (QStringList{u"24 TCzynnikIqP PCzynnWl_IqP chlbCzynnIqP 5"_s,
                              u"25 TCzynnikPistow PCzynnWl_Pistow chlbCzynnPistow 9"_s,
                              u"26 TCzynnikTibex PCzynnWl_Tibex chlbCzynnTibex 4"_s,
                              u"27 TCzynnikCR PCzynnWl_CR chlbCzynnCR 4"_s,
                              u"28 TCzynnikATEX PCzynnWl_ATEX chlbCzynnATEX 5"_s}));
    EXPECT_EQ(PomiarKlienta(6), nullptr);
}

TEST(CustomerMeasurement, PointsMultiplesStoredAndReported) {
    const struct {
        int Typ;
        float Pkt;
        QDate Data;
        float Zapisana, Raportowana;
    } przypadki[] = {
        // KZU: 6 before 2017-01-01 is 1.0, from then 6/9 (both stored and reported).
        {tmKZU, 6, kDoZmiany, 1.f, 1.f},
        {tmKZU, 6, kOdZmiany, 6.f / 9, 6.f / 9},
        {tmKZU, 9, kOdZmiany, 1.f, 1.f},
        {tmKZU, 6, QDate(), 1.f, 1.f},
        // Pistow stores points / 6 and reports points / 8, whatever the date.
        {tmPistow, 8, kOdZmiany, 8.f / 6, 1.f},
        {tmPistow, 6, kDoZmiany, 1.f, 0.75f},
        {tmTibex, 8, kOdZmiany, 1.f, 1.f},
        {tmCR, 5, kOdZmiany, 1.f, 1.f},
        {tmCR, 8, kDoZmiany, 1.6f, 1.6f},
        {tmCR, 10, kOdZmiany, 2.f, 2.f},
        // Nothing chosen (-1) gives a negative multiple; the points are rounded.
        {tmKZU, -1, kDoZmiany, -1.f / 6, -1.f / 6},
        {tmTibex, 4.6f, kOdZmiany, 5.f / 8, 5.f / 8},
    };
    for (const auto& p : przypadki) {
        const OpisPomiaruKlienta& o = opis(p.Typ);
        const KrotnosciKlienta k = ObliczKrotnKlienta(o, punkty(p.Pkt), p.Data);
        EXPECT_FLOAT_EQ(k.M, p.Zapisana) << p.Typ << " " << p.Pkt;
        EXPECT_FLOAT_EQ(k.K, p.Zapisana) << p.Typ << " " << p.Pkt;
        EXPECT_FLOAT_EQ(DajMaxKrotnGrupKlienta(o, punkty(p.Pkt), false, false, p.Data), p.Raportowana)
            << p.Typ << " " << p.Pkt << ": whatever the groups";
    }
}

TEST(CustomerMeasurement, ValueMultiplesOverEachMethodsThresholds) {
    // The greatest threshold of the method's pairs: KZU 5, Pistow 9, Tibex and CR 4.
    const struct {
        int Typ;
        float MaxM;
    } progi[] = {{tmKZU, 5}, {tmPistow, 9}, {tmTibex, 4}, {tmCR, 4}};
    for (const auto& p : progi) {
        const OpisPomiaruKlienta& o = opis(p.Typ);
        // One set of thresholds: the men's for everybody.
        KrotnosciKlienta k = ObliczKrotnKlienta(o, wartosc(3, 0), kOdZmiany);
        EXPECT_FLOAT_EQ(k.M, 3 / p.MaxM) << p.Typ;
        EXPECT_FLOAT_EQ(k.K, 3 / p.MaxM) << p.Typ;
        // Separate thresholds for women.
        k = ObliczKrotnKlienta(o, wartosc(3, 1), kOdZmiany);
        EXPECT_FLOAT_EQ(k.M, 3 / p.MaxM);
        EXPECT_FLOAT_EQ(k.K, 6 / p.MaxM);
        EXPECT_FLOAT_EQ(DajMaxKrotnGrupKlienta(o, wartosc(3, 1), true, true, kOdZmiany), 6 / p.MaxM);
        EXPECT_FLOAT_EQ(DajMaxKrotnGrupKlienta(o, wartosc(3, 1), true, false, kOdZmiany), 3 / p.MaxM);
        EXPECT_FLOAT_EQ(DajMaxKrotnGrupKlienta(o, wartosc(3, 1), false, true, kOdZmiany), 6 / p.MaxM)
            << "women alone";
        EXPECT_EQ(DajMaxKrotnGrupKlienta(o, wartosc(3, 1), false, false, kOdZmiany), 0.f) << "neither group";
        EXPECT_FLOAT_EQ(DajMaxKrotnGrupKlienta(o, wartosc(3, 0), false, false, kOdZmiany), 3 / p.MaxM);
    }

    // Thresholds of 0: the division fails (also 0 / 0).
    TDaneSkali zero = wartosc(0, 1);
    zero.WartDopK.fill(0);
    const KrotnosciKlienta k = ObliczKrotnKlienta(opis(tmKZU), zero, kOdZmiany);
    EXPECT_EQ(k.M, 0.f);
    EXPECT_EQ(k.K, -1.f) << "the women's multiple stays -1";
    EXPECT_EQ(DajMaxKrotnGrupKlienta(opis(tmKZU), zero, true, true, kOdZmiany), -1.f);
    zero.WartDopM.fill(0);
    zero.TypWartDop = 0;
    EXPECT_EQ(ObliczKrotnKlienta(opis(tmTibex), zero, kOdZmiany).M, -1.f);
    EXPECT_EQ(DajMaxKrotnGrupKlienta(opis(tmTibex), zero, true, true, kOdZmiany), -1.f);
    EXPECT_EQ(WynikKrotnKlienta(opis(tmTibex), zero), QString());
    EXPECT_EQ(WynikPomRapKlienta(opis(tmTibex), zero), u" ZM.     0.00\r\n Dop.    0.00\r\n"_s)
        << "the multiple left out";
}

TEST(CustomerMeasurement, PointsTexts) {
    const struct {
        int Typ;
        float Pkt;
        QString Wynik, NDS, Rap;
    } przypadki[] = {
        {tmKZU, 6, u"6"_s, u"9"_s, u"Wyb.  6\r\nMaks. 9"_s},
        {tmPistow, 7.4f, u"7"_s, u"10"_s, u"Wyb.  7\r\nMaks. 10"_s},
        {tmTibex, 4, u"4"_s, u"10"_s, u"Wyb.  4\r\nMaks. 10"_s},
        {tmCR, 8, u"CR8"_s, u"10"_s, u"Wyb.  CR8\r\nMaks. CR10"_s},
        {tmCR, 4, u"CR4"_s, u"10"_s, u"Wyb.  CR4\r\nMaks. CR10"_s},
    };
    for (const auto& p : przypadki) {
        const OpisPomiaruKlienta& o = opis(p.Typ);
        TDaneSkali d = punkty(p.Pkt);
        d.NazwaParam = u"Hałas"_s;
        EXPECT_EQ(NazwaParamKlienta(d), u"Liczba punktów na skali"_s);
        EXPECT_EQ(WynikPomKlienta(o, d), p.Wynik);
        EXPECT_EQ(WynikNDSKlienta(o, d), p.NDS);
        EXPECT_EQ(WynikKrotnKlienta(o, d), QString());
        EXPECT_EQ(WynikPomRapKlienta(o, d), p.Rap);
        // The summary: every line of the report (the maximum too), in its column.
        QStringList zb = ZbWynikPomRapKlienta(o, d).split(u"\r\n"_s);
        EXPECT_EQ(zb.takeLast(), QString());
        for (QString& l : zb) l = l.trimmed();
        EXPECT_EQ(zb, p.Rap.split(u"\r\n"_s));
    }
}

TEST(CustomerMeasurement, ValueTexts) {
    const OpisPomiaruKlienta &kzu = opis(tmKZU), &pistow = opis(tmPistow), &tibex = opis(tmTibex);
    TDaneSkali jeden = wartosc(1.5f, 0, 3);
    EXPECT_EQ(NazwaParamKlienta(jeden), u"Stężenie 'pyłu'"_s);
    EXPECT_EQ(WynikPomKlienta(kzu, jeden), u"1.500"_s);
    EXPECT_EQ(WynikNDSKlienta(kzu, jeden), u"5.000"_s);
    // One set of thresholds: Pistow's multiple with the value's decimals, Tibex's as a number.
    EXPECT_EQ(WynikKrotnKlienta(pistow, wartosc(4.5f, 0, 3)), u"0.500"_s);
    EXPECT_EQ(WynikKrotnKlienta(tibex, wartosc(2, 0, 3)), u"0.5"_s);
    EXPECT_EQ(WynikKrotnKlienta(kzu, jeden), u"0.300"_s);

    const TDaneSkali dwa = wartosc(3, 1, 1);
    EXPECT_EQ(WynikNDSKlienta(kzu, dwa), u"Mężczyźni: 5.0\r\nKobiety:   2.5"_s);
    EXPECT_EQ(WynikKrotnKlienta(kzu, dwa), u"Mężczyźni: 0.6\r\nKobiety:   1.2\r\n"_s);
    EXPECT_EQ(WynikPomRapKlienta(kzu, dwa),
              u" ZM.     3.0\r\n Dop. M. 5.0\r\n Dop. K. 2.5\r\n Kr. M.  0.6\r\n Kr. K.  1.2"_s);
    EXPECT_EQ(WynikPomRapKlienta(kzu, jeden), u" ZM.     1.500\r\n Dop.    5.000\r\n Kr.     0.3"_s);

    // The summary block: the last admissible-value line goes on with the multiple, except for Tibex;
    // the last line printed too.
    EXPECT_EQ(ZbWynikPomRapKlienta(kzu, dwa),
              kelm::core::UlozBlokiWKolumny(
                  u" ZM.     3.0\r\n Dop. M. 5.0\r\n Dop. K. 2.5 Kr. M.  0.6\r\n Kr. K.  1.2\r\n$"_s));
    EXPECT_EQ(ZbWynikPomRapKlienta(tibex, wartosc(2, 0, 1)),
              kelm::core::UlozBlokiWKolumny(u" ZM.     2.0\r\n Dop.    4.0\r\n Kr.     0.5\r\n$"_s));
    EXPECT_EQ(ZbWynikPomRapKlienta(pistow, wartosc(4.5f, 0, 1)),
              u" ZM.     4.5               \r\n Dop.    9.0 Kr.     0.5   \r\n"_s);
}

} // namespace
