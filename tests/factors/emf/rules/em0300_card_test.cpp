// The 0 Hz - 300 GHz card from its components and points: zones, exposure classes, indices, time
// in zones, the checks of every component and the report. The components are first evaluated by
// the component calculation, as the editor stores them.

#include "factors/emf/rules/em0300_card.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::emf;
using namespace Qt::StringLiterals;

namespace {

// Runs the card calculation on small cards whose expected results can be worked out by hand. pkt()
// makes a point, by default eight hours on the body at an "SP" position, with -1 for a field not
// measured. Karta::dodaj() evaluates a component with its points and keeps both, and oblicz()
// passes the two lists to ObliczKarteEM0300. The tests then compare the fields of Dane, the
// message and the lines of the report. Components have to go through dodaj(), because the card is
// calculated from their evaluated records.
PunktEM0300 pkt(const QString& sym, double E, double H, double t = 8, const QString& czesc = u"ciało"_s,
                const QString& typ = u"SP"_s) {
    PunktEM0300 p;
    p.SymbPnt = sym;
    p.WartEZm = E;
    p.WartHZm = H;
    p.CzasEksp = t;
    p.CzescCiala = czesc;
    p.PionTyp = typ;
    return p;
}

// A card under construction: components evaluated with their points.
struct Karta {
    QList<SkladowaEM0300> skladowe;
    QList<PunktEM0300> punkty;

    Karta& dodaj(double f, const QString& jedn, QList<PunktEM0300> pp, const QString& wielk = u"E+H"_s,
                 const QString& j1 = u"[V/m]"_s, const QString& j2 = u"[A/m]"_s) {
        SkladowaEM0300 s;
        // Numbered from 1 in the order of adding. The points get the same number below, which is
        // what ties them to their component once all points lie in one list.
        s.PomiarId = int(skladowe.size()) + 1;
        s.WartFzm = f;
        s.FzmJedn = jedn;
        s.WartWielk = wielk;
        s.Wart1Jedn = j1;
        // The second unit is kept only for a quantity of two fields, so a lone "E" or "S" does not
        // carry a unit without a value.
        s.Wart2Jedn = wielk == u"E+H"_s || wielk == u"E+B"_s ? j2 : QString();
        for (auto& p : pp)
            p.PomiarId = s.PomiarId;
        // Zapis is the evaluated record, and it is stored instead of s; the points must have their
        // number before this call.
        skladowe << ObliczSkladowaEM0300(s, pp, DajMnoznikEM(jedn, 1)).Zapis;
        punkty << pp;
        return *this;
    }
    WynikKartyEM0300 oblicz() const { return ObliczKarteEM0300(skladowe, punkty); }
};

} // namespace

TEST(EM0300Card, ExposureClassesFromThePointTable) {
    // 50 Hz: WE0 5000, WE1 10000; 1 MHz: WE0 33.33, WE1 100, WE2 1000.
    const struct {
        Karta karta;
        int klasa;
        // The index is the squared ratio to WE1 times the hours over 8, summed over the
        // components: (4000/10000)² × 8/8 = 0.16, and with 25 V/m at 1 MHz 0.16 + 0.0625 = 0.2225.
        // The sum ignores symbols, while Sc0 adds up only within one symbol.
        float wc;
        const char* skad;
    } cases[] = {
        {Karta().dodaj(50, u"Hz"_s, {pkt(u"A"_s, 4000, -1)}), 0, 0.16f, "Sc0 0.64 alone"},
        {Karta().dodaj(1, u"MHz"_s, {pkt(u"A"_s, 25, -1)}), 0, 0.0625f, "Sc0 0.5625 alone"},
        {Karta().dodaj(50, u"Hz"_s, {pkt(u"A"_s, 4000, -1)}).dodaj(1, u"MHz"_s, {pkt(u"A"_s, 25, -1)}), 1,
         0.2225f, "both frequencies at symbol A add up: Sc0 1.2"},
        {Karta().dodaj(50, u"Hz"_s, {pkt(u"A"_s, 4000, -1)}).dodaj(1, u"MHz"_s, {pkt(u"B"_s, 25, -1)}), 0,
         0.2225f, "different symbols do not"},
        {Karta().dodaj(50, u"Hz"_s, {pkt(u"A"_s, 4000, -1, 100)}), 0, 2.0f,
         "Sc0 at most 1 gives 0 even with Wc 2"},
        {Karta().dodaj(1, u"MHz"_s, {pkt(u"A"_s, 150, -1, 4.2666667)}), 2, 1.2f,
         "Sc0 above 1, Wc 1.2: excessive"},
        {Karta().dodaj(1, u"MHz"_s, {pkt(u"A"_s, 150, -1, 2.8444444)}), 1, 0.8f,
         "Sc0 above 1, Wc 0.8: admissible"},
        {Karta().dodaj(1, u"MHz"_s, {pkt(u"A"_s, 1100, -1, 0.01)}), 3, 0.15f, "Sc2 1.21: dangerous"},
        {Karta().dodaj(1, u"MHz"_s, {pkt(u"A"_s, 150, -1, 8, u"ciało"_s, u"inny"_s)}), 0, 0, "no SP point"},
    };
    for (const auto& c : cases) {
        const auto w = c.karta.oblicz();
        EXPECT_EQ(w.Dane.TypCEksp, c.klasa) << c.skad;
        // The hours in the table are rounded, 2.25 × 4.2666667 / 8 being only nearly 1.2, hence a
        // tolerance.
        EXPECT_NEAR(w.Dane.WartWCRyz, c.wc, 1e-3) << c.skad;
        // No case has a limb point, so the limbs class has to stay 0 whatever the body gives.
        EXPECT_EQ(w.Dane.TypKEksp, 0) << c.skad;
        EXPECT_TRUE(w.Komunikat.isEmpty()) << c.skad;
    }
}

TEST(EM0300Card, ZonesListsAndTime) {
    // Body zones 1, 2, 1: the card takes 2 and lists the first two frequencies.
    Karta k;
    k.dodaj(1, u"MHz"_s, {pkt(u"A"_s, 40, -1, 1)})        // zone 1 (40 > 33.3)
        .dodaj(2, u"MHz"_s, {pkt(u"B"_s, 1200, -1, 0.5)}) // zone 2
        .dodaj(3, u"MHz"_s, {pkt(u"C"_s, 50, -1, 0.25)}); // zone 1
    auto w = k.oblicz();
    EXPECT_EQ(w.Dane.TypCStref, 2);
    // 3 MHz is in zone 1 just as 1 MHz is, yet only the earlier one is listed, so the order of
    // adding matters to this text. The exposure lists below name all three.
    EXPECT_EQ(w.Dane.FWCStref, u"1 MHz; 2 MHz"_s);
    EXPECT_EQ(w.Dane.FWCRyz, u"1 MHz; 2 MHz; 3 MHz"_s);
    EXPECT_EQ(w.Dane.MaxWCPolRyz, u"{40[V/m];}; {1200[V/m];}; {50[V/m];}; "_s);
    // 1 + 0.5 + 0.25, one symbol for each component.
    EXPECT_FLOAT_EQ(w.Dane.CzasPStref, 1.75f) << "each symbol's longest body time";
    EXPECT_EQ(w.Dane.TypZrStref, 2);

    // Limb points add no time; the limbs list their own fields.
    Karta l;
    // The body point lies in a zone because 6000 V/m is above the 5000 of WE0 at 50 Hz. The limb
    // point has only H, so each part of the card is fed by one field.
    l.dodaj(50, u"Hz"_s, {pkt(u"A"_s, 6000, -1, 2), pkt(u"B"_s, -1, 2000, 5, u"kończyny"_s)}, u"E+H"_s);
    w = l.oblicz();
    EXPECT_EQ(w.Dane.TypCStref, 1);
    EXPECT_EQ(w.Dane.TypKStref, 1);
    // The 2 hours of A; the 5 hours of the limb point B are left out.
    EXPECT_FLOAT_EQ(w.Dane.CzasPStref, 2.0f);
    EXPECT_EQ(w.Dane.FWKRyz, u"50 Hz"_s);
    EXPECT_EQ(w.Dane.FWKStref, u"50 Hz"_s);
    EXPECT_EQ(w.Dane.MaxWKPolRyz, u"{2000 [A/m]};"_s);
    // 2000² × 5 / (200² × 8) / 25 = 2.5: limbs index; Sk0 = (2000 / (5 × 66.7))² > 1.
    EXPECT_NEAR(w.Dane.WartWKRyz, 2.5, 1e-4);
    EXPECT_EQ(w.Dane.TypKEksp, 2);
}

TEST(EM0300Card, ComponentOrderDoesNotChangeTimeOrDeviceZone) {
    // A safe component with a long body time and a dangerous "inny" point, then a component in a
    // zone: the first component's time counts once the card has a zone, in either order.
    auto bezpieczna = [](Karta& k) {
        // P at 10 V/m is below WE0, so it brings time but no zone. X is no "SP" point and brings
        // only the device zone: its hour must not appear in the total.
        k.dodaj(1, u"MHz"_s, {pkt(u"P"_s, 10, -1, 3), pkt(u"X"_s, 5000, -1, 1, u""_s, u"inny"_s)});
    };
    auto wStrefie = [](Karta& k) { k.dodaj(2, u"MHz"_s, {pkt(u"Q"_s, 40, -1, 2)}); };
    Karta a, b;
    // In this order the safe component comes before any zone is known. Deciding on its time there
    // and then would lose the 3 hours and leave 2 instead of 3 + 2 = 5.
    bezpieczna(a), wStrefie(a);
    wStrefie(b), bezpieczna(b);
    const auto wa = a.oblicz(), wb = b.oblicz();
    EXPECT_FLOAT_EQ(wa.Dane.CzasPStref, 5.0f);
    EXPECT_FLOAT_EQ(wb.Dane.CzasPStref, 5.0f);
    EXPECT_EQ(wa.Dane.TypZrStref, 2) << "the worst device zone of all components";
    EXPECT_EQ(wb.Dane.TypZrStref, 2);
}

TEST(EM0300Card, TwentyFirstSymbolIsRefused) {
    QList<PunktEM0300> pp;
    // Exactly 20 symbols, the most a card takes, so that ZZ is the first one refused.
    for (int i = 1; i <= 20; ++i)
        pp << pkt(QString::number(i), 10, -1, 1);
    // Strong enough to show if it were counted: (1100/1000)² = 1.21 would make the class 3.
    pp << pkt(u"ZZ"_s, 1100, -1, 1);
    Karta k;
    k.dodaj(1, u"MHz"_s, pp);
    const auto w = k.oblicz();
    EXPECT_EQ(w.Dane.TypCEksp, 0) << "the 21st symbol adds nothing";
    EXPECT_EQ(w.Dane.TypCStref, 2) << "the component's own zone still sees it";
    // One hour for each of the 20 accepted symbols; the hour of ZZ is missing too.
    EXPECT_FLOAT_EQ(w.Dane.CzasPStref, 20.0f);
    EXPECT_EQ(w.Komunikat, u"Karta może zawierać najwyżej 20 różnych symboli pionów pomiarowych.\n"
                           u"Nie uwzględniono w ocenie ekspozycji punktów o symbolu: ZZ"_s);
}

TEST(EM0300Card, ChecksAndReport) {
    Karta k;
    k.dodaj(50, u"Hz"_s, {pkt(u"A"_s, 6000, -1)});
    k.skladowe[0].PrzedzFzm = u"45-55 Hz"_s;
    // A copy of the valid component; each case below spoils its own copy, so the faults do not add
    // up.
    auto pulsed = k.skladowe[0];
    const struct {
        std::function<void(SkladowaEM0300&)> zmiana;
        const char16_t* status;
    } cases[] = {
        {[](SkladowaEM0300&) {}, u"  OK  "},
        {[](SkladowaEM0300& s) { s.TypPola = u"T"_s; }, u"Błąd 1"},
        {[](SkladowaEM0300& s) { s.FzmJedn.clear(); }, u"Błąd 2"},
        {[](SkladowaEM0300& s) { s.WartWielk.clear(); }, u"Błąd 3"},
        {[](SkladowaEM0300& s) { s.FzmJedn.clear(), s.Wart2Jedn.clear(); }, u"Błąd 4"},
        {[](SkladowaEM0300& s) { s.Wart1Jedn.clear(); }, u"Błąd 4"},
    };
    for (const auto& c : cases) {
        auto s = pulsed;
        c.zmiana(s);
        // The status has six characters in either form, hence the spaces around OK. A missing
        // field unit outranks a missing frequency unit: with both cleared the number is 4, not 2.
        EXPECT_EQ(StatusSkladowejEM(s), QString::fromUtf16(c.status));
        const auto w = ObliczKarteEM0300({s}, k.punkty);
        EXPECT_EQ(w.Blad, QString::fromUtf16(c.status) != u"  OK  "_s);
        EXPECT_EQ(w.Raport.contains(u"Numery błędów"_s), w.Blad);
    }

    const auto w = k.oblicz();
    ASSERT_GE(w.Raport.size(), 8);
    EXPECT_EQ(w.Raport.at(5),
              u"|    1|  OK  |    50.0|  45-55 Hz|    Hz|   E+H|  [V/m]|  [A/m]|    |     0.0|"_s);
    EXPECT_EQ(w.Raport.at(6),
              u"|-----|------|--------|----------|------|------|-------|-------|----|--------|"_s);
    // Whole lines are compared, so the padding at the end is part of what is expected.
    EXPECT_TRUE(w.Raport.contains(u" 50 Hz                            "_s));
    EXPECT_TRUE(w.Raport.contains(u" {6000[V/m];};                                                    "_s));
    EXPECT_TRUE(w.Raport.contains(u"Stwierdzone strefy : zagrożenia/pośrednia "_s))
        << "20 characters, no padding";
    // Padded to 20 characters and a space. The class is admissible since Sc0 = (6000/5000)² = 1.44
    // is above 1 while the index, (6000/10000)² = 0.36, is not.
    EXPECT_TRUE(w.Raport.contains(u"Stwierdzona ekspozycja pracownika : dopuszczalna         "_s));
    EXPECT_TRUE(w.Raport.contains(u"Wartości wskażnika ekspozycji : 0.3600 "_s));
    EXPECT_TRUE(w.Raport.contains(u"Czas przebywania w strefach ochronnych :  8.000 "_s));
}

TEST(EM0300Card, EmptyCard) {
    const auto w = ObliczKarteEM0300({}, {});
    EXPECT_EQ(w.Dane, DaneEM0300{});
    EXPECT_FALSE(w.Blad);
    // With no components the report still has all its fixed lines, 37 in total.
    EXPECT_EQ(w.Raport.size(), 5 + 2 + 18 + 12);
    EXPECT_EQ(w.Raport.at(5), w.Raport.at(0)) << "the closing line right after the head";
    EXPECT_EQ(w.Raport.last(), u"Wartości wskażnika ekspozycji : 0.0000 "_s);
}
