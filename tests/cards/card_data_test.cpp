// The card data of a workstation and session on a database copy with the noise and chemical
// families: the factor list by group, the employment table, the pages of the card of
// examinations and measurements, the rows of the risk-assessment card, the signature list and
// the assessment team.

#include "cards/card_data.h"
#include "cards/cards_workstation.h"
#include "core/delphi.h"
#include "framework/measurement.h"
#include "framework/prevention.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::cards;
using kelm::framework::TGenPomCzynnika;
using kelm::framework::TSesjaPom;

namespace {

// Each fixture test puts factors, people or measurements in place, points a TDaneKarty at the
// workstation and, where needed, at a session, and reads the collected rows back.
// ZbierzDaneStanowiska fills the factor columns and the employment table. For the measurement
// pages UstawWierszeKarty lays out the rows first, then each NastepneKolumny call fills up to
// three columns until it returns false. ZbierzWierszeOceny builds the risk rows from the session
// and the options set before the call. The Daj getters count from 1, the lists themselves from 0.
class CardData : public kelm::test::CardsWorkstation {
protected:
    // Gives a fresh object with default options and no session; tests that need measurements set
    // Sesja themselves.
    TDaneKarty dane() {
        TDaneKarty d;
        d.Stanowisko = &st();
        return d;
    }
};

TEST_F(CardData, FactorsGoIntoTheColumnsOfTheirGroups) {
    for (int id : {272, 150, 1500, 30001})
        czynnik(id);
    TDaneKarty d = dane();
    d.ZbierzDaneStanowiska(kKartaBezp);
    // IleWierszy is one more than the longest column, and just the first row carries it: three
    // chemicals beside one physical factor give 3 + 1 = 4, while row 2 holds 0.
    ASSERT_EQ(d.DajWierszCzynnikow(1).IleWierszy, 4);
    // Ordered by name: Benzen, Nitroetan, Rozcieńczalnik.
    EXPECT_EQ(d.DajWierszCzynnikow(1).KodChem, u"150"_s);
    EXPECT_EQ(d.DajWierszCzynnikow(2).NazwaChem, u"Nitroetan"_s);
    EXPECT_EQ(d.DajWierszCzynnikow(3).KodChem, u"1500"_s);
    EXPECT_EQ(d.DajWierszCzynnikow(1).KodFiz, u"30001"_s);
    EXPECT_EQ(d.DajWierszCzynnikow(1).NazwaFiz, u"Hałas"_s);
    // In a row that is in use, a column with nothing left holds a single space, not an empty
    // string. A row past the end, like row 4 here, is a default-built one.
    EXPECT_EQ(d.DajWierszCzynnikow(2).KodFiz, u" "_s);
    EXPECT_EQ(d.DajWierszCzynnikow(2).IleWierszy, 0);
    EXPECT_EQ(d.DajWierszCzynnikow(1).KodPyl, u" "_s);
    EXPECT_EQ(d.DajWierszCzynnikow(4), rCzynNaStan{});
}

TEST_F(CardData, PhysicalFactorsOfGroups120And140AreLeftOffTheRegistryOnly) {
    czynnik(30001);
    czynnik(30002);
    // Moves the second noise factor to group 140. The safety card then lists two physical factors
    // (2 + 1 = 3), the registries one (1 + 1 = 2).
    exec(u"UPDATE DCzynn SET IdGrupy = 140 WHERE ID = 30002"_s);
    for (int rodzaj : {kKartaBezp, kRejestr2005, kRejestr2011}) {
        TDaneKarty d = dane();
        d.ZbierzDaneStanowiska(rodzaj);
        const bool bezp = rodzaj == kKartaBezp;
        EXPECT_EQ(d.DajWierszCzynnikow(1).IleWierszy, bezp ? 3 : 2) << rodzaj;
        EXPECT_EQ(d.DajWierszCzynnikow(2).KodFiz, bezp ? u"30002"_s : u" "_s) << rodzaj;
        // Drops the loaded workstation, so the next pass starts from a newly loaded one.
        stanowisko.reset();
    }
}

TEST_F(CardData, EmploymentTakesTheFourYearsUpToTheReferenceYear) {
    // The reference date is in 2024: 2019 is too old, 2023 and 2024 fill the first two years.
    for (auto [rok, m] : {std::pair{2019, 9}, {2023, 3}, {2024, 5}})
        exec(u"INSERT INTO OZatrudn VALUES (:S, :R, :M, 2, 1, 4, 6, 7)"_s,
             {{u"S"_s, kStan}, {u"R"_s, rok}, {u"M"_s, m}});
    TDaneKarty d = dane();
    d.ZbierzDaneStanowiska(kKartaBezp);
    // The second value is the total: 3 + 2 + 1 = 6 for 2023 and 5 + 2 + 1 = 8 for 2024. The 4, 6
    // and 7 are carried over without being added. The window of four years is 2021 to 2024, and
    // years without data take no place in it, so 2023 comes first.
    EXPECT_EQ(d.DajZatrudnienie(1), (rZatrudnienie{2023, 6, 2, 1, 4, 6, 7}));
    EXPECT_EQ(d.DajZatrudnienie(2), (rZatrudnienie{2024, 8, 2, 1, 4, 6, 7}));
    EXPECT_EQ(d.DajZatrudnienie(3), rZatrudnienie{});
    EXPECT_EQ(d.DajZatrudnienie(4), rZatrudnienie{});
}

TEST_F(CardData, HandTypedEmploymentIsOfferedForCorrection) {
    kelm::core::Opcje().WydrKPNarazeni = true;
    TDaneKarty d = dane();
    QList<bool> uciazliwi;
    // The callback gets the table to change in place and returns true to accept it. Its flag is
    // false for the 2005 registry and true for the 2011 one. Index 0 of the table is what
    // DajZatrudnienie(1) returns.
    d.EdytujZatrudnienie = [&](TabelaZatrudnienia& t, bool u) {
        uciazliwi << u;
        t[0].Rok = 2024;
        t[0].Ogolem = 12;
        return true;
    };
    d.ZbierzDaneStanowiska(kRejestr2005);
    d.ZbierzDaneStanowiska(kRejestr2011);
    EXPECT_EQ(uciazliwi, (QList<bool>{false, true}));
    EXPECT_EQ(d.DajZatrudnienie(1).Ogolem, 12);
}

TEST_F(CardData, FiveMeasurementsFillTwoPagesOfTheSafetyCard) {
    for (int id : {272, 150, 1500, 30001, 30002})
        czynnik(id);
    // The factors come before the session, because the session is expected to hold a measurement
    // for each of them as soon as it is made; the ZnajdzPomiar results are used without a check.
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // Of the five measurements just this one gets a date and results, so its column runs down to
    // the last rows while an undated one stops early.
    TGenPomCzynnika& h = *s.ZnajdzPomiar(30001);
    h.DataPom = kelm::core::toDateTime(QDate(2024, 3, 4));
    h.TermNastBad = kelm::core::kNoFurtherMeasurement;
    h.NazwaLab = u"Lab"_s;
    h.KtoWykonal = u"Jan"_s;
    h.OcenaCNP = 1;
    TDaneKarty d = dane();
    d.Sesja = &s;
    d.UstawWierszeKarty(kKartaBezp);
    ASSERT_EQ(d.KartPom.size(), 17); // interpretation on, remarks off
    EXPECT_EQ(d.DajWierszKarty(12).Tytul, u"Data pomiaru \rData następnego pomiaru"_s);
    EXPECT_EQ(d.DajWierszKarty(17).Nr, 17);
    // In the order of the names: Benzen, Hałas, Hałas infradźwiękowy, Nitroetan, Rozcieńczalnik.
    ASSERT_TRUE(d.NastepneKolumnyKB());
    EXPECT_EQ(d.DajWierszKarty(3).Kol1, u"Benzen"_s);
    EXPECT_EQ(d.DajWierszKarty(1).Kol1, u"Chemiczne"_s);
    EXPECT_EQ(d.DajWierszKarty(3).Kol2, u"Hałas"_s);
    EXPECT_EQ(d.DajWierszKarty(1).Kol2, u"Fizyczne"_s);
    EXPECT_EQ(d.DajWierszKarty(11).Kol2, u"Lab\r\nJan"_s);
    EXPECT_TRUE(d.DajWierszKarty(12).Kol2.startsWith(kelm::core::DateToStr(QDate(2024, 3, 4)) + u"\r\n"_s))
        << d.DajWierszKarty(12).Kol2.toStdString();
    // kNoFurtherMeasurement is printed as "***" in place of a next date.
    EXPECT_TRUE(d.DajWierszKarty(12).Kol2.endsWith(u"***"_s));
    // The infrasound measurement has no date: its column ends after the parameter row.
    EXPECT_EQ(d.DajWierszKarty(3).Kol3, u"Hałas infradźwiękowy"_s);
    EXPECT_FALSE(d.DajWierszKarty(4).Kol3.isEmpty());
    EXPECT_EQ(d.DajWierszKarty(5).Kol3, QString());
    EXPECT_TRUE(d.JestCNP);
    // Five measurements at three columns a page give 3 + 2. The third column of the second page is
    // filled with spaces down to row 17, which wipes what the first page had there, and the next
    // call reports the end.
    ASSERT_TRUE(d.NastepneKolumnyKB());
    EXPECT_EQ(d.DajWierszKarty(3).Kol1, u"Nitroetan"_s);
    EXPECT_EQ(d.DajWierszKarty(2).Kol2, u"1500"_s);
    EXPECT_EQ(d.DajWierszKarty(3).Kol3, u" "_s);
    EXPECT_EQ(d.DajWierszKarty(17).Kol3, u" "_s);
    EXPECT_FALSE(d.NastepneKolumnyKB());
}

TEST_F(CardData, RemarksWithoutInterpretationAreRow17) {
    TDaneKarty d = dane();
    // One row goes and another comes, so the count stays 17. The options have to be set before
    // UstawWierszeKarty, which decides the rows.
    d.Opcje.Interpretacja = false;
    d.Opcje.Uwagi = true;
    d.UstawWierszeKarty(kKartaBezp);
    ASSERT_EQ(d.KartPom.size(), 17);
    EXPECT_EQ(d.DajWierszKarty(17).Tytul, u"Uwagi"_s);
}

TEST_F(CardData, TheRegistryTakesOneGroupAtATimeAndStartsOverForTheNext) {
    for (int id : {272, 150, 30001})
        czynnik(id);
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    // Works whether or not the measurement already has an interpretation, since the statement
    // updates a matching row or inserts one.
    exec(u"UPDATE OR INSERT INTO PInterPom (IdCzynSes, Opis) VALUES (:Id, 'w normie') MATCHING (IdCzynSes)"_s,
         {{u"Id"_s, s.ZnajdzPomiar(272)->Id}});
    s.ZnajdzPomiar(272)->DataPom = kelm::core::toDateTime(QDate(2024, 3, 4));
    TDaneKarty d = dane();
    d.Sesja = &s;
    d.KodStanowiska = u"S1"_s;
    d.SkrotNazwaStanowiska = u"Szlifiernia"_s;
    d.UstawWierszeKarty(kRejestr2011);
    ASSERT_EQ(d.KartPom.size(), 8);
    ASSERT_TRUE(d.NastepneKolumnyRej(1));
    EXPECT_EQ(d.DajWierszKarty(1).Kol1, u"Benzen"_s);
    EXPECT_EQ(d.DajWierszKarty(2).Kol1, QString()); // no date: the name only
    EXPECT_EQ(d.DajWierszKarty(1).Kol2, u"Nitroetan"_s);
    EXPECT_EQ(d.DajWierszKarty(7).Kol2, u"w normie"_s);
    EXPECT_EQ(d.DajWierszKarty(8).Kol2, u"S1 Szlifiernia"_s);
    EXPECT_EQ(d.DajWierszKarty(1).Kol3, u" "_s);
    // Returning false also sets LicznikPom back to 0. By name the order is Benzen, Hałas,
    // Nitroetan, so without the fresh start the search for group 3 would begin past the noise and
    // miss it.
    EXPECT_FALSE(d.NastepneKolumnyRej(1));
    EXPECT_EQ(d.LicznikPom, 0);
    ASSERT_TRUE(d.NastepneKolumnyRej(3));
    EXPECT_EQ(d.DajWierszKarty(1).Kol1, u"Hałas"_s);
    // A group with no measurement gives false on its first call, so no empty page is produced.
    EXPECT_FALSE(d.NastepneKolumnyRej(2));
}

TEST_F(CardData, RiskRowsFollowTheChoicesOfTheDialog) {
    for (int id : {150, 272, 30001})
        czynnik(id);
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    auto pomiar = [&](int id) -> TGenPomCzynnika& { return *s.ZnajdzPomiar(id); };
    // Benzene and noise get the same base values; the protective items of the noise are replaced
    // further down, so that the two lists share item 9.
    for (int id : {150, 30001}) {
        TGenPomCzynnika& p = pomiar(id);
        p.DataPom = kelm::core::toDateTime(QDate(2024, 3, 4));
        p.OchrOsob = {{7, u"Rękawice"_s}, {9, u"Okulary"_s}};
        p.MetZmRyz = {{3, 1, u"Hermetyzacja"_s}};
        p.UmotZmOceny = u"Zmiana"_s;
    }
    // The ratings for men (20) and women (30) differ, so the result shows which was taken. With
    // just Mezczyzni chosen, the rating without measures must be 20, while the one with measures
    // comes from OcenaKonc.
    pomiar(150).OcenaM = 20;
    pomiar(150).OcenaK = 30;
    pomiar(150).OcenaKonc = 30;
    pomiar(150).ZrodloZagr = u"Lakiernia"_s;
    pomiar(30001).OchrOsob = {{9, u"Okulary"_s}, {11, u"Nauszniki"_s}};
    // Marks Nitroetan as not measured. It is left out of the first collection and comes back once
    // WszystkieCzynniki is on.
    pomiar(272).Mierzony = 0;
    rodzajDzialania(s, 30001, u"Obudowa"_s);

    TDaneKarty d = dane();
    d.Sesja = &s;
    d.Opcje.Mezczyzni = true;
    d.Opcje.ZrodloCzynnika = true;
    d.Opcje.RodzajDzialania = true;
    d.Opcje.MetodyZmniejszania = true;
    d.ZbierzWierszeOceny();
    ASSERT_EQ(d.LiczbaWierszy, 2) << "a measurement not measured gets no row";
    const rCzynRapStan& b = d.WierszeOceny[0];
    EXPECT_EQ(b.Czynnik, u"Benzen\rLakiernia"_s);
    EXPECT_EQ(b.Srodki, u"Zmiana\rHermetyzacja\r"_s);
    EXPECT_EQ(b.KodOcenyBez, 20) << "men only";
    EXPECT_EQ(b.OcenaBez, u"Średnie"_s);
    EXPECT_EQ(b.KodOcenyZ, 30);
    EXPECT_EQ(b.OcenaZ, u"Duże"_s);
    EXPECT_NE(b.TypSubst & 0x8, 0) << "benzene is absorbed through the skin";
    // The parts keep a fixed order, kind of action, reason for the change, method of reduction,
    // each closed by \r. Benzene has no action stored, so its text starts with the reason.
    EXPECT_EQ(d.WierszeOceny[1].Srodki, u"Obudowa\rZmiana\rHermetyzacja\r"_s);
    EXPECT_EQ(d.WierszeOceny[1].TypSubst, 0);
    // Items 7 and 9 come from benzene, 9 and 11 from noise; the second 9 is skipped.
    EXPECT_EQ(d.OchrIndyw, u"Rękawice; Okulary; Nauszniki; "_s) << "each item once";

    d.Opcje.WszystkieCzynniki = true;
    // Collecting again starts from nothing: the result is 3 rows, not 2 + 3. `b` refers into the
    // old rows and must not be used from here on.
    d.ZbierzWierszeOceny();
    ASSERT_EQ(d.LiczbaWierszy, 3);
    EXPECT_EQ(d.WierszeOceny[2].Czynnik, u"Nitroetan"_s);
    EXPECT_EQ(d.WierszeOceny[2].DataPom, QString()) << "no date: the name only";
    EXPECT_EQ(d.WierszeOceny[2].OcenaZ, u" "_s);
}

TEST_F(CardData, MoreRowsThanTheOldLimitsAreAllKept) {
    // The numbers in the names are padded to three digits, so sorting by name equals sorting by
    // number and "Substancja 200" lands in row 201. Unpadded, "10" would come before "2".
    for (int i = 0; i < 201; ++i)
        exec(u"INSERT INTO DCzynn VALUES (:Id, :N, :K, 'TCzynnikChem', 10, 'PChem', 0, '')"_s,
             {{u"Id"_s, 9000 + i},
              {u"N"_s, u"Substancja %1"_s.arg(i, 3, 10, QChar(u'0'))},
              {u"K"_s, QString::number(9000 + i)}});
    exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) SELECT :S, ID, 0 FROM DCzynn "
         u"WHERE ID BETWEEN 9000 AND 9200"_s,
         {{u"S"_s, kStan}});
    TDaneKarty d = dane();
    d.ZbierzDaneStanowiska(kKartaBezp);
    // 201 factors plus one. LiczbaWierszy below is the plain count, 201.
    EXPECT_EQ(d.DajWierszCzynnikow(1).IleWierszy, 202);
    EXPECT_EQ(d.DajWierszCzynnikow(201).NazwaChem, u"Substancja 200"_s);
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    d.Sesja = &s;
    d.Opcje.WszystkieCzynniki = true;
    d.ZbierzWierszeOceny();
    EXPECT_EQ(d.LiczbaWierszy, 201);
}

TEST_F(CardData, TheSignatureListTakesTheEmployeesOfTheDay) {
    exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (9001, 'Nowak', 'Anna', 2)"_s);
    exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (9002, 'Kowal', 'Jan', 1)"_s);
    exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (9003, 'Zięba', 'Ewa', 2)"_s);
    // The three employments meet on 2024-05-01: one is open-ended, one ends that day and one
    // starts that day. Both ends count, so that day has three people and the next day two, without
    // Kowal.
    exec(u"INSERT INTO OPracow VALUES (9001, :S, '2020-01-01', NULL)"_s, {{u"S"_s, kStan}});
    exec(u"INSERT INTO OPracow VALUES (9002, :S, '2020-01-01', '2024-05-01')"_s, {{u"S"_s, kStan}});
    exec(u"INSERT INTO OPracow VALUES (9003, :S, '2024-05-01', NULL)"_s, {{u"S"_s, kStan}});
    exec(u"UPDATE OPARAM SET KBPodpFrm = '  Zapoznałem się  '"_s);
    TDaneKarty d = dane();
    d.Opcje.DataPodpisow = QDate(2024, 5, 1);
    d.WypelnijListePodpisow();
    ASSERT_EQ(d.ListaPodpisow.size(), 3);
    EXPECT_EQ(d.ListaPodpisow[0].Nazwisko, u"Kowal"_s) << "an employment ending that day counts";
    EXPECT_EQ(d.ListaPodpisow[2].Imie, u"Ewa"_s);
    // The clause is stored with blanks around it and must come out trimmed.
    EXPECT_EQ(d.KlauzulaPodpisow, u"Zapoznałem się"_s);
    d.Opcje.DataPodpisow = QDate(2024, 5, 2);
    // A second call replaces the list; appending would give 5 names.
    d.WypelnijListePodpisow();
    EXPECT_EQ(d.ListaPodpisow.size(), 2);
}

TEST_F(CardData, OnlyRiskScoreSessionsAreRecognised) {
    exec(u"INSERT INTO DCzynn VALUES (8100, 'Upadek', '8100', 'TCzynnikRiskScore', 150, 'PWlasne', 0, '')"_s);
    czynnik(8100);
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    TDaneKarty d = dane();
    d.Sesja = &s;
    EXPECT_TRUE(d.TylkoRiskScore());
    czynnik(30001);
    // The workstation has to be loaded again to know the added noise factor. A new session is made
    // too, as the first one holds the Risk Score measurement alone; one factor of another kind is
    // enough for the answer to turn false.
    stanowisko.reset();
    TDaneKarty e = dane();
    e.Sesja = &nowaSesja(QDate(2024, 4, 1));
    EXPECT_FALSE(e.TylkoRiskScore());
}

// The result follows the list of functions, not the order of ticking: B was ticked first but F1
// stands before F2. C is dropped because its function is not on the list.
TEST(CardTeam, TheTeamFollowsTheOrderOfTheFunctions) {
    const QList<rZespol> zaznaczeni{{u"B"_s, u"F2"_s}, {u"A"_s, u"F1"_s}, {u"C"_s, u"spoza listy"_s}};
    const QList<rZespol> zespol = UlozZespol(zaznaczeni, {u"F1"_s, u"F2"_s});
    EXPECT_EQ(zespol, (QList<rZespol>{{u"A"_s, u"F1"_s}, {u"B"_s, u"F2"_s}}));
}

// Known group texts give a zero-based column; a text without a column gives -1, which must not be
// used as an index.
TEST(CardTeam, GroupTextsMapToTheirColumns) {
    EXPECT_EQ(KolumnaGrupy(u"Chemiczne"_s), 0);
    EXPECT_EQ(KolumnaGrupy(u"Uciążliwe"_s), 4);
    EXPECT_EQ(KolumnaGrupy(u"Nieokreślone"_s), -1);
}

} // namespace
