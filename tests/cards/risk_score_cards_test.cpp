// The Risk Score cards on a database copy: the rows gathered from the Risk Score measurements
// (their parameters come from the method's family), the ten- and eleven-column cards (golden
// dumps), their employee rows and extra rows, the general-information card with the REGON from
// above the workstation, its factor list and assessment team, and the previews from the dialog.

#include "cards/card_data.h"
#include "cards/card_print_dialog.h"
#include "cards/cards_workstation.h"
#include "cards/risk_card.h"
#include "cards/risk_score_cards.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/options.h"
#include "framework/measurement.h"
#include "framework/stand_in_kind.h"
#include "framework/workstation_factor.h"
#include "output/preview_window.h"
#include "platform/report/inspect.h"
#include "support/cut_texts.h"
#include "support/full_length.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::cards;
using kelm::framework::TGenPomCzynnika;
using kelm::framework::TSesjaPom;

namespace {

// The Risk Score kind as the card data see it: a stand-in that names its own factors' groups.
class RodzajRiskScore : public kelm::framework::TCzynnikZastepczy {
public:
    // The class name given here is the one stored with the test factors in DCzynn and used in
    // registerKind(); the three have to agree for the factors to find this kind.
    RodzajRiskScore() : TCzynnikZastepczy(u"TCzynnikRiskScore"_s) {}
    // Works the group out from the factor's own IdGrupy and hands it back through Grupa. The group
    // decides which column of the general-information card a factor falls into.
    void DajGrupeCzynn(const kelm::framework::TGenSpecCzynnik& C, QString& Grupa) override {
        kelm::framework::DajGrupeCzynnWlasnego(C.IdGrupy, Grupa);
    }
};

// Shared set-up for the three Risk Score printouts. registerFamily() adds the kind, and SetUp
// stores three factors, installs the source of their parameters and fills u. A test then calls
// sesja() to get a session with dated measurements, lets dane gather its rows from it, and passes
// dane to one of the cards. The parameter source is global, which is why TearDown removes it.
class RiskScoreCards : public kelm::test::CardsWorkstation {
protected:
    void registerFamily(kelm::framework::FamilyRegistry& Registry) override {
        // The base kinds are registered as well, since the tests mix in factor 30001, which is not
        // a Risk Score one.
        CardsWorkstation::registerFamily(Registry);
        Registry.registerKind(18, u"TCzynnikRiskScore"_s, [] { return std::make_unique<RodzajRiskScore>(); });
    }
    void SetUp() override {
        CardsWorkstation::SetUp();
        // Id, name and group. The three groups differ, so on the general-information card the
        // factors land in different columns. The id also serves as the factor's code, which is why
        // "8101" is expected there.
        for (auto [id, nazwa, grupa] : {std::tuple{8100, u"Upadek z wysokości"_s, 150},
                                        {8101, u"Pył drzewny"_s, 20},
                                        {8102, u"Stres"_s, 60}})
            exec(u"INSERT INTO DCzynn VALUES (:Id, :N, :K, 'TCzynnikRiskScore', :G, 'PWlasne', 0, '')"_s,
                 {{u"Id"_s, id}, {u"N"_s, nazwa}, {u"K"_s, QString::number(id)}, {u"G"_s, grupa}});
        // The method's family gives every Risk Score measurement its parameters.
        UstawParametryRiskScore([](const TGenPomCzynnika& P) -> std::optional<ParametryRiskScore> {
            // No parameters means the measurement is not a Risk Score one; factor 30001 is kept
            // out of the rows this way.
            if (P.DajIdCzynn() < 8100) return std::nullopt;
            // Gives each factor its own figures: k is 1 for 8100, 2 for 8101 and 3 for 8102.
            const double k = P.DajIdCzynn() - 8099;
            // Four pairs of description and value before the measures, then four after them, in
            // the order P, E, S, R. R is the product of the other three: 3 * 2 * 7 = 42 for 8100
            // and 3 * 2 * 14 = 84 for 8101, while after the measures 1 * 1 * 3 = 3 for each
            // factor.
            return ParametryRiskScore{{{u"Możliwe"_s, 3},
                                       {u"Czasami"_s, 2},
                                       {u"Poważne"_s, 7 * k},
                                       {u"Znaczne"_s, 42 * k},
                                       {u"Rzadkie"_s, 1},
                                       {u"Sporadyczne"_s, 1},
                                       {u"Średnie"_s, 3},
                                       {u"Małe"_s, 3}}};
        });
        u.SkrotNazwa = u"Szlifiernia"_s;
        u.DataWydruku = QDate(2024, 7, 1);
        u.KartSporz = u"Jan Kowalski"_s;
        u.KartZatw = u"Anna Nowak"_s;
        u.Stopka = u"Stopka karty"_s;
        u.Mezczyzni = u.Kobiety = true;
        // Men and women are ticked, so two of the four are printed: Kowal, and Nowak with the mark
        // of a person not employed here. Lis is not selected, and Zięba's group 4 is not ticked.
        u.Pracownicy = {{u"Kowal Jan"_s, 1, true, true},
                        {u"Lis Ola"_s, 2, true, false},
                        {u"Nowak Ewa"_s, 2, false, true},
                        {u"Zięba Piotr"_s, 4, true, true}};
    }
    void TearDown() override {
        // The source set in SetUp would otherwise outlast the fixture and reach later tests.
        UstawParametryRiskScore({});
        CardsWorkstation::TearDown();
    }
    // Adds the factors to the workstation, opens a session for it and points dane at both. The
    // factors come first so that the new session has a measurement for each of them, which tests
    // then fetch with ZnajdzPomiar().
    TSesjaPom& sesja(std::initializer_list<int> czynniki) {
        for (int id : czynniki)
            czynnik(id);
        TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
        dane.Stanowisko = &st();
        dane.Sesja = &s;
        kelm::db::Transaction tr(db());
        // A measurement without a date gives no row on the cards, so each one is dated here, three
        // days after the session.
        for (const auto& p : s.DajListePom(tr))
            p->DataPom = kelm::core::toDateTime(QDate(2024, 3, 4));
        tr.commit();
        return s;
    }
    // The n-th text of a control, counted from 0 over the report's pages. When there is none it
    // returns "<brak>", so a failed comparison shows that the text is missing and not merely
    // empty.
    static QString tekst(const kelm::report::Report& r, const QString& kontrolka, int n = 0) {
        int i = 0;
        for (const auto& t : kelm::report::texts(r.pages()))
            if (t.control == kontrolka && i++ == n) return t.text;
        return u"<brak>"_s;
    }

    TDaneKarty dane;
    UstawieniaKartyRyzyka u;
};

TEST_F(RiskScoreCards, RowsTakeTheRiskScoreMeasurementsWithTheirMeasures) {
    TSesjaPom& s = sesja({8100, 8101, 30001});
    TGenPomCzynnika& upadek = *s.ZnajdzPomiar(8100);
    upadek.ZrodloZagr = u"Rusztowanie"_s;
    upadek.OchrOsob = {{7, u"Szelki"_s}, {9, u"Kask"_s}};
    upadek.OchrZb = {{3, u"Barierki"_s}};
    // The two entries end up in different columns: "Siatki" follows the collective protection and
    // "Szkolenie" the individual one, each after the items already there and separated by \r.
    upadek.MetZmRyz = {{1, 1, u"Siatki"_s}, {2, 2, u"Szkolenie"_s}};
    // Leaves the dust in the session but unmeasured, which is enough to keep it out of the rows.
    s.ZnajdzPomiar(8101)->Mierzony = 0;
    // Adds the source to the factor's name after a \r; the first expected text below depends on
    // it.
    dane.Opcje.ZrodloCzynnika = true;
    dane.ZbierzWierszeRiskScore();
    // Has to stop the test on failure, because the next line takes row 0.
    ASSERT_EQ(dane.LiczbaWierszy, 1) << "noise is no Risk Score factor; the dust is not measured";
    const rRapRiskScore& w = dane.WierszeRiskScore[0];
    EXPECT_EQ(w.Czynnik, u"Upadek z wysokości\rRusztowanie"_s);
    EXPECT_EQ(w.PPrzed, u"Możliwe\r3"_s);
    EXPECT_EQ(w.RPrzed, u"Znaczne\r42"_s);
    EXPECT_EQ(w.SPo, u"Średnie\r3"_s);
    EXPECT_EQ(w.SrodkiZbior, u"Barierki\rSiatki"_s);
    EXPECT_EQ(w.SrodkiIndyw, u"Szelki\rKask\rSzkolenie"_s);
    EXPECT_FALSE(dane.SkutkiRS);

    dane.Opcje.WszystkieCzynniki = true;
    s.ZnajdzPomiar(8101)->DataPom = 0;
    exec(u"UPDATE OPARAM SET ORiskScoreSkutki = 1"_s);
    // Gathering a second time starts afresh: the count is still 1, not 2. The setting in OPARAM is
    // read again too, so SkutkiRS changes without a new TDaneKarty.
    dane.ZbierzWierszeRiskScore();
    EXPECT_EQ(dane.LiczbaWierszy, 1) << "a measurement without a date gets no row";
    EXPECT_TRUE(dane.SkutkiRS);
}

TEST_F(RiskScoreCards, TheTenColumnCardMatchesItsReferencePage) {
    kelm::core::Opcje().NumStr = true;
    sesja({8100, 8101});
    dane.ZbierzWierszeRiskScore();
    // On this card the extra rows come in addition to the employees and the summary; on the
    // occupational-risk card they replace the summary.
    u.ListaPracow = u"3"_s;
    TfrmQrpKartRyzRiskScore karta;
    const auto& strony = karta.Przygotuj(dane, u);
    const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                   kelm::test::sourceDir() +
                                                       u"/tests/cards/golden/risk_score_card.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
    expectCaleTeksty(strony, "risk_score_card.txt");
    ASSERT_EQ(strony.size(), 1u);
    EXPECT_GT(strony[0].size.width(), strony[0].size.height()) << "landscape";
    EXPECT_FALSE(karta.ZeSkutkami());
    EXPECT_EQ(karta.Komorki.size(), 10u);
    EXPECT_EQ(tekst(karta.qrKartRyzRiskScore, u"lTytul"_s),
              u"KARTA OCENY RYZYKA ZAWODOWEGO NA STANOWISKU PRACY - Informacja o ryzyku"_s);
    EXPECT_EQ(tekst(karta.qrKartRyzRiskScore, u"lStanowisko"_s), u"Stanowisko: Szlifiernia"_s);
    // Index 1 is the second factor, 8101. Its value after the measures does not depend on k, so it
    // is 3 as for the first factor.
    EXPECT_EQ(tekst(karta.qrKartRyzRiskScore, u"mKomorka10"_s, 1), u"Małe\r\n3"_s) << "R after the measures";
    // Selected employees of the ticked groups, one per row; the juvenile's group is not ticked.
    const auto& druk = karta.qrKartRyzRiskScore.printCounts();
    EXPECT_EQ(druk.value(u"qrSbPracow"_s), 2);
    // The mark here is a bare "*" joined to the name, unlike the " *)" of the occupational-risk
    // card.
    EXPECT_EQ(tekst(karta.qrKartRyzRiskScore, u"lPracownik"_s, 1), u"Nowak Ewa*"_s);
    EXPECT_EQ(druk.value(u"qrPodsum"_s), 1);
    EXPECT_EQ(druk.value(u"qrSbPracowDodatk"_s), 3) << "extra rows \"3\"";
    EXPECT_EQ(tekst(karta.qrKartRyzRiskScore, u"qrlStr"_s), u"Strona 1 / 1"_s);

    u.ListaPracow = u"x"_s;
    // The same form is laid out a second time, and its print counts start again: 0 extra rows, not
    // the 3 from before.
    karta.Przygotuj(dane, u);
    EXPECT_EQ(karta.qrKartRyzRiskScore.printCounts().value(u"qrSbPracowDodatk"_s), 0) << "extra rows \"x\"";
}

TEST_F(RiskScoreCards, TheElevenColumnCardShowsTheConsequencesAfterTheMeasures) {
    sesja({8100});
    dane.ZbierzWierszeRiskScore();
    // Set in u after the rows are gathered, so it affects the form's heading and not the factor
    // texts, which follow the option in dane.
    u.ZrodloCzynnika = true;
    TfrmQrpKartRyzRiskScore1 karta;
    const auto& strony = karta.Przygotuj(dane, u);
    const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                   kelm::test::sourceDir() +
                                                       u"/tests/cards/golden/risk_score_card1.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
    expectCaleTeksty(strony, "risk_score_card1.txt");
    EXPECT_TRUE(karta.ZeSkutkami());
    // The cell added to the ten is the consequences after the measures, in column 8. The check
    // stops the test here if the row is built differently, since the control names below are
    // numbered by column.
    ASSERT_EQ(karta.Komorki.size(), 11u);
    EXPECT_EQ(tekst(karta.qrKartRyzRiskScore, u"lTytul"_s),
              u"KARTA OCENY RYZYKA ZAWODOWEGO NA STANOWISKU PRACY "_s);
    EXPECT_EQ(tekst(karta.qrKartRyzRiskScore, u"lGlowka8"_s), u"Skutki zagrożenia/ Wartość"_s);
    EXPECT_EQ(tekst(karta.qrKartRyzRiskScore, u"mKomorka8"_s), u"Średnie\r\n3"_s);
    EXPECT_EQ(tekst(karta.qrKartRyzRiskScore, u"lGlowka3"_s), u"Prawdopodob. wystąpienia/ Wartość"_s);
    EXPECT_EQ(tekst(karta.qrKartRyzRiskScore, u"lZrodlo"_s), u"źródło"_s);
}

TEST_F(RiskScoreCards, TheGeneralInformationListsTheFactorsAndTheTeamByFunction) {
    // Of the units added here, the enterprise alone has a REGON. The department below it has none,
    // so the number can be found only by climbing two levels from the workstation.
    exec(
        u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw, NrRegon) VALUES "
        u"(900100, 0, 0, 0, 'Firma', 'F', '2000-01-01', '987654321')"_s);
    exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) VALUES "
         u"(900101, 900100, 1, 0, 'Wydział', 'W', '2000-01-01')"_s);
    exec(u"UPDATE OStrukt SET IDRodzStrukt = 900101, NrPoz = 2 WHERE Id = :Id"_s, {{u"Id"_s, kStan}});
    exec(u"UPDATE OPARAM SET ORiskScoreInfo = 'Ocenę przeprowadził zespół w składzie:'"_s);
    TSesjaPom& s = sesja({8100, 8101, 8102, 30001});
    // An unmeasured factor leaves its column blank, which the check for a single space below
    // relies on.
    s.ZnajdzPomiar(8102)->Mierzony = 0;
    // The second list gives the functions to print and their order. Adamska, passed second, comes
    // first because "Przewodniczący" heads that list, and Cichy drops out because "Gość" is not in
    // it.
    dane.ZbierzDaneInfOgolnej(
        {{u"Bąk Adam"_s, u"Członek"_s}, {u"Adamska Ewa"_s, u"Przewodniczący"_s}, {u"Cichy Jan"_s, u"Gość"_s}},
        {u"Przewodniczący"_s, u"Członek"_s}, false);
    EXPECT_EQ(dane.DajWierszCzynnikow(1).IleWierszy, 2);
    EXPECT_EQ(dane.DajWierszCzynnikow(1).NazwaFiz, u"Upadek z wysokości"_s);
    EXPECT_EQ(dane.DajWierszCzynnikow(1).KodPyl, u"8101"_s);
    EXPECT_EQ(dane.DajWierszCzynnikow(1).NazwaUciaz, u" "_s) << "not measured";
    ASSERT_EQ(dane.Zespol.size(), 2);
    EXPECT_EQ(dane.Zespol[0], (rZespol{u"Adamska Ewa"_s, u"Przewodniczący"_s}));
    // This is 3 while Zespol holds two people, so the two numbers cannot stand in for each other.
    EXPECT_EQ(dane.LiczbaZespolu, 3) << "a person of a function not listed is not counted";

    UstawieniaInfOgolnej io;
    io.NrKarty = u"K/1"_s;
    io.NrWydania = u"2"_s;
    io.RokAktual = u"2024"_s;
    io.Stopka = u"Stopka IO"_s;
    io.Lokalizacja = u"Hala"_s;
    io.Opis = u"Szlifowanie"_s;
    // The search for the REGON starts from this element and goes up.
    io.IdElementu = kStan;
    TfrmQRejestrKartaRiskScore karta;
    const auto& strony = karta.Przygotuj(dane, io);
    const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                   kelm::test::sourceDir() +
                                                       u"/tests/cards/golden/risk_score_info.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
    expectCaleTeksty(strony, "risk_score_info.txt");
    // A reference, not a copy, so the checks after the second Przygotuj() below see the new
    // layout.
    const kelm::report::Report& r = karta.qrRejestrKarta;
    EXPECT_EQ(tekst(r, u"lNrRegon"_s), u"987654321"_s) << "climbed to the enterprise";
    EXPECT_EQ(tekst(r, u"lNr"_s, 1), u"2."_s);
    EXPECT_EQ(tekst(r, u"lFunkcja"_s, 1), u"Członek"_s);
    EXPECT_EQ(r.printCounts().value(u"bZespol"_s), 2);
    EXPECT_EQ(r.printCounts().value(u"bKod"_s), 1);
    EXPECT_EQ(tekst(r, u"mInfo"_s), u"Ocenę przeprowadził zespół w składzie:"_s);

    // Switches off the factor rows alone: the band's heading is still printed once. The registry
    // is on unless a test changes it, as the count of 1 above shows.
    io.Rejestr = false;
    karta.Przygotuj(dane, io);
    EXPECT_EQ(r.printCounts().value(u"bKod"_s), 0) << "the factor list follows the registry option";
    EXPECT_EQ(r.printCounts().value(u"bKodHead"_s), 1);
}

// The three Risk Score printouts with real-length texts: the names of the workstation, its units
// and the factors, the parameters' descriptions, the measures, the employees and the team at their
// fields' full length, the largest values: every text whole, none over another or a rule.
TEST_F(RiskScoreCards, RealLengthTextsArePrintedWholeOnAllThree) {
    using kelm::test::fullLength;
    kelm::core::Opcje().NumStr = true;
    exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw, NrRegon) VALUES "
         u"(900100, 0, 0, 0, :S, :K, '2000-01-01', '12345678901234')"_s,
         {{u"S"_s, fullLength(u"Firma"_s, 100)}, {u"K"_s, fullLength(u"F"_s, 50, u'-', true)}});
    exec(u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, DataUtw) VALUES "
         u"(900101, 900100, 1, 0, :S, :K, '2000-01-01')"_s,
         {{u"S"_s, fullLength(u"Wydział"_s, 100)}, {u"K"_s, fullLength(u"W"_s, 50, u'-', true)}});
    exec(u"UPDATE OStrukt SET IDRodzStrukt = 900101, NrPoz = 2, SkrotNazwa = :S WHERE Id = :Id"_s,
         {{u"Id"_s, kStan}, {u"S"_s, fullLength(u"Szlifiernia"_s, 100)}});
    exec(u"UPDATE OPARAM SET ORiskScoreInfo = :I"_s, {{u"I"_s, fullLength(u"Ocenę przeprowadził zespół"_s, 100)}});
    // Factor 30001 is lengthened too, because the general-information card is given it along with
    // the Risk Score ones.
    for (int id : {8100, 8101, 8102, 30001})
        exec(u"UPDATE DCzynn SET Nazwa = :N, Kod = :K WHERE Id = :Id"_s,
             {{u"Id"_s, id}, {u"N"_s, fullLength(u"Czynnik %1"_s.arg(id), 255)},
              {u"K"_s, fullLength(QString::number(id), 20, u'-', true)}});
    // Takes the place of the source from SetUp. It has to be in force before the rows are
    // gathered, since the descriptions and values are copied into them then.
    UstawParametryRiskScore([](const TGenPomCzynnika& P) -> std::optional<ParametryRiskScore> {
        if (P.DajIdCzynn() < 8100) return std::nullopt;
        ParametryRiskScore r;
        // Indices 3 and 7 are R before and after the measures. They get 9999.5, the widest value
        // here, and the other six get 100.
        for (size_t i = 0; i < r.size(); ++i) r[i] = {fullLength(u"Prawdopodobne"_s, 32), i % 4 == 3 ? 9999.5 : 100};
        return r;
    });
    u.SkrotNazwa = fullLength(u"Szlifiernia"_s, 100);
    u.KartSporz = fullLength(u"Jan Kowalski"_s, 120);
    u.KartZatw = fullLength(u"Anna Nowak"_s, 120);
    u.Stopka = fullLength(u"Stopka karty"_s, 120);
    u.ZrodloCzynnika = true;
    u.Kobiety = u.KobietyWCiazy = u.Mlodociani = true;
    u.Pracownicy.clear();
    for (int i = 0; i < 12; ++i)
        u.Pracownicy.append({fullLength(u"Kowalska-Nowak %1"_s.arg(i), 60) + u" "_s + fullLength(u"Anna"_s, 40),
                             1 + i % 4, i % 3 != 0, true});
    TSesjaPom& s = sesja({8100, 8101, 8102, 30001});
    {
        // The block ends this transaction before the rows are gathered.
        kelm::db::Transaction tr(db());
        for (const auto& p : s.DajListePom(tr)) p->ZrodloZagr = fullLength(u"Szlifierka"_s, 160);
        tr.commit();
    }
    dane.ZbierzWierszeRiskScore();
    // The measures are written straight into the gathered rows. This has to follow
    // ZbierzWierszeRiskScore(), which builds the rows anew and would discard them.
    for (rRapRiskScore& w : dane.WierszeRiskScore) {
        w.SrodkiZbior = fullLength(u"Barierki"_s, 250) + u"\r"_s + fullLength(u"Siatki"_s, 250);
        w.SrodkiIndyw = fullLength(u"Szelki"_s, 250) + u"\r"_s + fullLength(u"Kask"_s, 250);
    }
    const auto sprawdz = [](const std::vector<kelm::report::Page>& strony, const char* karta) {
        expectCaleTeksty(strony, karta);
    };
    TfrmQrpKartRyzRiskScore dziesiec;
    // The same data go to both layouts, so the eleven columns have to hold the same long texts in
    // narrower cells.
    sprawdz(dziesiec.Przygotuj(dane, u), "ten columns");
    TfrmQrpKartRyzRiskScore1 jedenascie;
    sprawdz(jedenascie.Przygotuj(dane, u), "eleven columns");

    QList<rZespol> zespol;
    // The functions alternate, four people of each, so the team also has to be regrouped by
    // function before it is printed.
    for (int i = 0; i < 8; ++i)
        zespol.append({fullLength(u"Adamska %1"_s.arg(i), 60) + u" "_s + fullLength(u"Ewa"_s, 40),
                       i % 2 ? u"Członek"_s : u"Przewodniczący"_s});
    dane.ZbierzDaneInfOgolnej(zespol, {u"Przewodniczący"_s, u"Członek"_s}, false);
    UstawieniaInfOgolnej io;
    io.NrKarty = fullLength(u"K/1"_s, 16, u'-', true);
    io.NrWydania = fullLength(u"2"_s, 8, u'-', true);
    io.RokAktual = u"2024"_s;
    io.Stopka = fullLength(u"Stopka IO"_s, 120);
    io.Lokalizacja = fullLength(u"Hala"_s, 100);
    io.Opis = fullLength(u"Szlifowanie"_s, 400);
    io.IdElementu = kStan;
    TfrmQRejestrKartaRiskScore informacja;
    sprawdz(informacja.Przygotuj(dane, io), "general information");
}

TEST_F(RiskScoreCards, TheDialogPrintsTheRiskScoreVariantAndTheGeneralInformation) {
    // Starts with no rights granted and then gives full access to PSESJA alone. The user has to be
    // logged in before the dialog is created and shown.
    kelm::core::TPrawaDostepu::Wartosci w{};
    kelm::core::TPrawaDostepu p(w);
    p.PSESJA = kelm::core::pdPelny;
    kelm::core::ustawZalogowanegoUzytkownika(
        {1, u"test"_s, u"test"_s, std::make_shared<kelm::core::TPrawaDostepu>(p)});
    exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (9101, 'Nowak', 'Jan', 1)"_s);
    // The assignment has no end date, so the person counts as a current employee and the dialog
    // puts him on the card, surname first.
    exec(u"INSERT INTO OPracow VALUES (9101, :S, '2020-01-01', NULL)"_s, {{u"S"_s, kStan}});
    TSesjaPom& s = sesja({8100});
    TfrmKartBezpDruk dialog;
    // A modal preview would run its own event loop inside click(), and the test could not go on to
    // inspect the window.
    dialog.PodgladModalny = false;
    dialog.Pokaz(&st(), &s);
    // The test does not tick this box: the dialog does so itself for a session with a Risk Score
    // factor.
    ASSERT_TRUE(dialog.cbRiskScore->isChecked());
    ASSERT_TRUE(dialog.bPodglKart->isEnabled());
    // Finds the open preview among the application's windows, since the dialog does not hand it
    // over. The cast on the null result gives both returns the same type, which the lambda needs.
    auto podglad = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<kelm::output::TfrmPodglad*>(w); p && p->isVisible()) return p;
        return static_cast<kelm::output::TfrmPodglad*>(nullptr);
    };
    // One dialog serves both settings, so it has to read ORiskScoreSkutki at the click and not
    // when it is shown.
    for (bool skutki : {false, true}) {
        exec(u"UPDATE OPARAM SET ORiskScoreSkutki = :S"_s, {{u"S"_s, skutki ? 1 : 0}});
        dialog.bPodglKart->click();
        kelm::output::TfrmPodglad* okno = podglad();
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(okno->NazwaPliku, u"KartRyzRiskScore"_s);
        EXPECT_TRUE(okno->Pozioma);
        const QStringList t = kelm::report::pageTexts(okno->qrPodglad->pages().front());
        // The comparison is with the whole text. The ten-column title continues with "- Informacja
        // o ryzyku", so it does not match, and the result equals skutki.
        EXPECT_EQ(t.contains(u"KARTA OCENY RYZYKA ZAWODOWEGO NA STANOWISKU PRACY "_s), skutki);
        EXPECT_TRUE(t.contains(u"Nowak Jan"_s)) << t.join(u"|"_s).toStdString();
        // The window has to be gone before the next round, or podglad() could find this one again.
        okno->close();
        delete okno;
    }

    dialog.edNrWydania->setText(u"3"_s);
    // setText() does not emit textEdited, which Qt keeps for typing by the user, so the signal is
    // sent by hand to let the dialog notice the change.
    Q_EMIT dialog.edNrWydania->textEdited(u"3"_s);
    dialog.bPodglIO->click();
    kelm::output::TfrmPodglad* okno = podglad();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->NazwaPliku, u"RejKartaRiskScore"_s);
    EXPECT_FALSE(okno->Pozioma);
    EXPECT_TRUE(kelm::report::pageTexts(okno->qrPodglad->pages().front()).contains(u"Upadek z wysokości"_s));
    okno->close();
    delete okno;
    // Read from the database and not from the session object, which shows that the preview button
    // itself saved the number; no other button was pressed in between.
    EXPECT_EQ(scalar(u"SELECT NrWydania FROM OSesPom WHERE ID = :Id"_s, {{u"Id"_s, s.ID}}).toString(), u"3"_s)
        << "previewing the general information stores the issue";
    // The logged-in user is global and would carry over into other tests.
    kelm::core::resetZalogowanegoUzytkownika();
}

} // namespace
