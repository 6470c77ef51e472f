// The infrasound and ultrasound card printouts on a database copy: page dumps of one layout per
// table kind, the multiples by their rules with their marks, the alternative tables of the
// onerous G-weighted card, the uncertainty texts, stars and footnotes by version and option, and
// the dispatcher's choice by version and (version-1 ultrasound) by the measured maximum levels.

#include "core/options.h"
#include "core/program_state.h"
#include "factors/noise/cards/noise_card_session.h"
#include "factors/noise/printouts/band_printouts.h"
#include "framework/family_registry.h"
#include "platform/report/inspect.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;
using namespace kelm::noise;

namespace {

constexpr int kPasmaSes = 900061;
// The cards of these tests all use this one measurement id, which is why karta clears the old rows
// before it writes.
constexpr int kPasmaPom = 900062;

// Fixture that writes a card row and its activities straight into the database, then prints a form
// or reads its calculated fields. The levels, limits and uncertainties are given by the test, not
// worked out by the entry panels.
class BandPrintouts : public kelm::test::NoiseCardSession {
protected:
    BandPrintouts() : NoiseCardSession(kPasmaSes, u"Infradźwięki i ultradźwięki"_s, u"2009-01-10"_s) {}
    void SetUp() override {
        NoiseCardSession::SetUp();
        // A fixed print date keeps the page dumps the same from day to day.
        kelm::core::programState().DataWydruku = QDate(2009, 2, 1);
        // Uncertainty printing is on by default here; tests that need it off change the option
        // themselves.
        kelm::core::Opcje().RyzykoCNP = true;
    }
    // The session factor and its card row of the table with the columns given (ID, IDSesjaPom,
    // IDCzynn, Wersja are added).
    static void karta(int idCzynn, int wersja, const QString& tabela, const QString& kolumny,
                      const QString& wartosci) {
        // Activities and cards of the other kinds are cleared too, so a test can move from one
        // table to another under the same id without old rows showing up in the next printout.
        for (const QString& t : {u"PINFRAFP"_s, u"PINFRAFP2"_s, u"PINFRAUP"_s, u"PULTRAFP"_s, u"PULTRAFP2"_s,
                                 u"PHalInfF"_s, u"PHalInfU"_s, u"PHalUltF"_s, u"PCzynSes"_s})
            exec(u"DELETE FROM "_s + t + u" WHERE ID = :Id"_s, {{u"Id"_s, kPasmaPom}});
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, 3, 480, 0, '2009-01-10')"_s,
             {{u"Id"_s, kPasmaPom}, {u"S"_s, kPasmaSes}, {u"C"_s, idCzynn}});
        // Columns and values are joined into the statement as text, so both lists must have the
        // same order and length, and text values need their own quotes. The ids and the version
        // are bound as parameters.
        exec(u"INSERT INTO "_s + tabela + u" (ID, IDSesjaPom, IDCzynn, Wersja, "_s + kolumny +
                 u") VALUES (:Id, :S, :C, :W, "_s + wartosci + u")"_s,
             {{u"Id"_s, kPasmaPom}, {u"S"_s, kPasmaSes}, {u"C"_s, idCzynn}, {u"W"_s, wersja}});
    }
    // Adds one activity to the current card. It must follow karta, which deletes activities. The
    // number goes into POMIARID and into the printed name, so the activities of a card need
    // different numbers.
    static void czynnosc(const QString& tabela, int nr, const QString& kolumny, const QString& wartosci) {
        exec(u"INSERT INTO "_s + tabela + u" (ID, POMIARID, CZYNNOSC, "_s + kolumny +
                 u") VALUES (:Id, :N, :Cz, "_s + wartosci + u")"_s,
             {{u"Id"_s, kPasmaPom}, {u"N"_s, nr}, {u"Cz"_s, u"Czynność %1"_s.arg(nr)}});
    }
    // Joins the texts of all pages into one list, so contains and count look at the whole printout
    // and not at a single page.
    static QStringList teksty(const std::vector<kelm::report::Page>& strony) {
        QStringList t;
        for (const auto& s : strony)
            t << kelm::report::pageTexts(s);
        return t;
    }
    static void zgodnyZWzorcem(const std::vector<kelm::report::Page>& strony, const QString& plik) {
        // The dump is compared with a stored file, so the form's print date must be fixed before
        // the card is prepared.
        const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                       kelm::test::sourceDir() +
                                                           u"/tests/factors/noise/golden/"_s + plik);
        EXPECT_TRUE(g.ok) << g.message.toStdString();
    }
    // The value of a calculated field as the report reads it.
    static double krotnosc(TEdPasmaRForm& w, const QString& pole) {
        // Opens the form's own table on the test's measurement, which lets a calculated field be
        // read without printing. The table is closed again so that the form is left without an
        // open query.
        w.Tbl.setCondition(u"ID = :ID"_s, {{u"ID"_s, kPasmaPom}});
        w.Tbl.open(kelm::core::MainData().Karty());
        const double k = w.Tbl.fieldByName(pole).asFloat();
        w.Tbl.close();
        return k;
    }
    // The octave-band harmful card: 8 Hz above its limit, no "CM" limit in that band.
    static void kartaInfraR1() {
        // Band 8 Hz is the one above its general limit, 105 against 102. Its "CM" limit is 0,
        // which stands for no limit, and the maxima all stay below 137.
        karta(
            30002, 1, u"PHalInfF"_s,
            u"ZmPoz4, DopPoz4, DopPoz4KM, ZmPoz8, DopPoz8, DopPoz8KM, ZmPoz16, DopPoz16, DopPoz16KM, "
            u"ZmPoz31, "
            u"DopPoz31, DopPoz31KM, ZmMaks4, DopMaks4, ZmMaks8, DopMaks8, ZmMaks16, DopMaks16, ZmMaks31, "
            u"DopMaks31"_s,
            u"100, 102, 90, 105, 102, 0, 95, 102, 90, 90, 102, 90, 130, 137, 120, 137, 110, 137, 100, 137"_s);
        // One activity of 480 minutes with the same levels as the card, so the measurement table
        // and the result table agree.
        czynnosc(u"PINFRAFP"_s, 1, u"SPL4, SPL8, SPL16, SPL31, SPL4MAX, SPL8MAX, SPL16MAX, SPL31MAX, T"_s,
                 u"100, 105, 95, 90, 130, 120, 110, 100, 480"_s);
    }
};

TEST_F(BandPrintouts, OctaveBandCardMatchesItsPageDumpAndMarksThePressureMultiple) {
    kartaInfraR1();
    TEdInfraR1Form w;
    w.QuickReport.setPrintDate(QDateTime(QDate(2009, 2, 1), QTime(12, 0)));
    const auto& strony = w.PrzygotujKarte(true, kPasmaPom);
    const QStringList t = teksty(strony);
    EXPECT_TRUE(t.contains(u"(1) - CM - kobiety w ciąży i pracownicy młodociani"_s));
    EXPECT_TRUE(t.contains(u"Opis:"_s));
    EXPECT_TRUE(t.contains(u"Czynność 1"_s));
    // 105 against 102 by the pressure rule; the empty "CM" limit gives 0 without a mark.
    EXPECT_TRUE(w.PrimaryMeas1->control(u"znKROTN8"_s)->isVisible());
    EXPECT_FALSE(w.PrimaryMeas1->control(u"znKROTN8KM"_s)->isVisible());
    EXPECT_FALSE(w.PrimaryMeas1->control(u"znKROTN4"_s)->isVisible()) << "100 under 102";
    zgodnyZWzorcem(strony, u"infra_r1.txt"_s);
    // 3 dB over by the pressure rule is 10^(3/20) = 1.4125; the energy rule would give 1.9953.
    EXPECT_NEAR(krotnosc(w, u"Krotn8"_s), 1.4125, 1e-4);
    // Without the special case for an empty limit, 105 dB against 0 would come out as 10^(105/20),
    // about 178 thousand, and be marked as exceeded.
    EXPECT_EQ(krotnosc(w, u"Krotn8KM"_s), 0);
}

TEST_F(BandPrintouts, MultiplesFollowTheirRules) {
    // The excesses are chosen so that both rules give the same number: 3 dB by energy is 10^(3/10)
    // = 1.9953 and 6 dB by pressure is 10^(6/20) = 1.9953. A field using the wrong rule would show
    // 1.41 or 3.98 instead.
    const struct {
        const char* przypadek;
        int idCzynn, wersja;
        // Two cases may write the same card and read different fields of it, as the two infrasound
        // version 2 cases do with the G level and the peak level.
        const char16_t *tabela, *kolumny, *wartosci, *pole;
        double oczekiwana;
        // Builds the layout that owns the field. A function is stored because the forms are of
        // different classes and a new one is wanted for each case.
        std::function<std::unique_ptr<TEdPasmaRForm>()> wydruk;
    } cases[] = {
        {"G level, energy", 30002, 2, u"PHalInfF", u"RPozG, DopRPozG, SzczPoz, DopSzcz",
         u"105, 102, 145, 145", u"Krotn", 1.9953, [] { return std::make_unique<TEdInfra2R1Form>(); }},
        {"peak level at its limit", 30002, 2, u"PHalInfF", u"RPozG, DopRPozG, SzczPoz, DopSzcz",
         u"105, 102, 145, 145", u"KrotnSzcz", 1.0, [] { return std::make_unique<TEdInfra2R1Form>(); }},
        {"onerous G level of 0", 30005, 2, u"PHalInfU", u"RPozG8h, DopRPozG8h, DopRPozG8hKM, PracaKonc",
         u"0, 102, 86, 1", u"KrotnKcMl", 0.0, [] { return std::make_unique<TEdInfraUR2Form>(); }},
        {"onerous admissible 0 gives 0", 30005, 2, u"PHalInfU", u"RPozGTe, DopRPozGTe, PracaKonc",
         u"90, 0, 1", u"Krotn2", 0.0, [] { return std::make_unique<TEdInfraUR2Form>(); }},
        {"onerous energy ratio", 30005, 2, u"PHalInfU", u"RPozG8h, DopRPozG8h, PracaKonc", u"105, 102, 0",
         u"Krotn1", 1.9953, [] { return std::make_unique<TEdInfraUR2Form>(); }},
        {"ultrasound v1, pressure", 30003, 1, u"PHalUltF", u"ZmPoz20, DopPoz20, DopPoz20K", u"86, 80, 0",
         u"Krotn20", 1.9953, [] { return std::make_unique<TEdUltraR1Form>(); }},
        {"ultrasound v1, empty limit", 30003, 1, u"PHalUltF", u"ZmPoz20, DopPoz20, DopPoz20K", u"86, 80, 0",
         u"Krotn20K", 0.0, [] { return std::make_unique<TEdUltraR1Form>(); }},
        {"ultrasound v2, energy", 30003, 2, u"PHalUltF", u"Leq25, DopPoz25, LMaks25, DopMaks25",
         u"113, 110, 146, 140", u"Krotn25", 1.9953, [] { return std::make_unique<TEdUltra2R1Form>(); }},
        {"ultrasound v2, difference", 30003, 2, u"PHalUltF", u"Leq25, DopPoz25, LMaks25, DopMaks25",
         u"113, 110, 146, 140", u"Krotn25Max", 1.9953, [] { return std::make_unique<TEdUltra2R1Form>(); }},
        {"ultrasound v4, pregnant women", 30003, 4, u"PHalUltF", u"LMaks25, DopMaks25K", u"146, 140",
         u"Krotn25MaxKc", 1.9953, [] { return std::make_unique<TEdUltra4R1Form>(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.przypadek);
        // Replaces the previous case's card, so the order of the cases does not matter.
        karta(c.idCzynn, c.wersja, QString::fromUtf16(c.tabela), QString::fromUtf16(c.kolumny),
              QString::fromUtf16(c.wartosci));
        auto w = c.wydruk();
        EXPECT_NEAR(krotnosc(*w, QString::fromUtf16(c.pole)), c.oczekiwana, 1e-4);
    }
    // The mark of version 1 ultrasound: under the exceeded multiple only.
    karta(30003, 1, u"PHalUltF"_s, u"ZmPoz20, DopPoz20, DopPoz20K"_s, u"86, 80, 0"_s);
    TEdUltraR1Form w;
    // The marks are set while the card is being prepared, so this call has to come before their
    // visibility is checked.
    w.PrzygotujKarte(true, kPasmaPom);
    EXPECT_TRUE(w.PrimaryMeas1->control(u"znKROTN20"_s)->isVisible());
    EXPECT_FALSE(w.PrimaryMeas1->control(u"znKROTN20K"_s)->isVisible());
}

TEST_F(BandPrintouts, OnerousGCardPrintsTheTableOfItsConcentrationWork) {
    const auto kolumny =
        u"RPozG8h, DopRPozG8h, DopRPozG8hKM, RPozGTe, DopRPozGTe, RPozG8hNP, PracaKonc, PozUfnosc"_s;
    // The 8-hour level fits the two activities below: 100 dB for 120 minutes and 90 dB for 360
    // average by energy to 10·log10(0.25·10^10 + 0.75·10^9) = 95.12. The stay level of 100 is that
    // of the first activity, the one marked as concentration work.
    karta(30005, 2, u"PHalInfU"_s, kolumny, u"95.12, 102, 86, 100, 86, 1.5, 1, 'Poziom ufności 95 %'"_s);
    czynnosc(u"PINFRAUP"_s, 1, u"POZG, T, DZIEN, PRACAKONC"_s, u"100, 120, 1, 2"_s);
    czynnosc(u"PINFRAUP"_s, 2, u"POZG, T, DZIEN, PRACAKONC"_s, u"90, 360, 1, 0"_s);
    kelm::core::Opcje().NumStr = true;
    {
        TEdInfraUR2Form w;
        w.QuickReport.setPrintDate(QDateTime(QDate(2009, 2, 1), QTime(12, 0)));
        const auto& strony = w.PrzygotujKarte(true, kPasmaPom);
        const QStringList t = teksty(strony);
        // The two tables are alternatives: with concentration work PrimaryMeas1 prints and
        // QRSubDetail1 does not, and without it the other way round.
        EXPECT_EQ(w.QuickReport.printCounts().value(u"PrimaryMeas1"_s), 1);
        EXPECT_EQ(w.QuickReport.printCounts().value(u"QRSubDetail1"_s), 0);
        EXPECT_EQ(t.count(u"Wartość zmierzona lub obliczona*"_s), 1) << "starred once over two passes";
        EXPECT_TRUE(t.contains(u" ± 1.5"_s));
        EXPECT_TRUE(t.contains(u"*) - Poziom ufności 95 %"_s));
        // The activity's mark is printed as a word: the 2 of the first activity gives "Tak" and
        // the 0 of the second gives "Nie".
        EXPECT_EQ(t.count(u"Tak"_s), 1) << "a concentration mark of 2";
        EXPECT_EQ(t.count(u"Nie"_s), 1);
        zgodnyZWzorcem(strony, u"infra_ur2.txt"_s);
    }
    // Just the flag changes in the stored row. The levels and the uncertainty of 1.5 remain, so
    // the other table is due to the flag and the missing uncertainty to the option.
    exec(u"UPDATE PHalInfU SET PracaKonc = 0 WHERE ID = :Id"_s, {{u"Id"_s, kPasmaPom}});
    kelm::core::Opcje().RyzykoCNP = false;
    // A new form, because the first one has already put a star on its heading. This printout is
    // not compared with a dump, so no print date is set.
    TEdInfraUR2Form w;
    const QStringList t = teksty(w.PrzygotujKarte(true, kPasmaPom));
    EXPECT_EQ(w.QuickReport.printCounts().value(u"PrimaryMeas1"_s), 0);
    EXPECT_EQ(w.QuickReport.printCounts().value(u"QRSubDetail1"_s), 1);
    EXPECT_TRUE(t.contains(u"Wartość zmierzona lub obliczona"_s)) << "copied, without the star";
    EXPECT_FALSE(t.contains(u" ± 1.5"_s)) << "option off";
    EXPECT_FALSE(w.lOpCNPa->isVisible());
}

TEST_F(BandPrintouts, UncertaintyPrintsByVersionOptionAndTotalUncertainty) {
    // The uncertainty beside a level and the footnote with the confidence level are expected
    // separately, since they do not follow the same conditions: the fourth case has the footnote
    // alone, the last one the uncertainty alone.
    const struct {
        const char* przypadek;
        int idCzynn, wersja;
        bool opcja;
        // Stored in the card's CNP column. At -1 the footnote and its labels disappear, while the
        // uncertainty beside the level is still printed.
        double cnp;
        const char16_t *tabela, *kolumny;
        std::function<std::unique_ptr<TEdPasmaRForm>()> wydruk;
        bool niepewnosc, stopka;
    } cases[] = {
        {"infrasound v3", 30002, 3, true, 0, u"PHalInfF", u"RPozG, RPozGNP",
         [] { return std::make_unique<TEdInfra3R1Form>(); }, true, true},
        {"infrasound v3, option off", 30002, 3, false, 0, u"PHalInfF", u"RPozG, RPozGNP",
         [] { return std::make_unique<TEdInfra3R1Form>(); }, false, false},
        {"ultrasound v3", 30003, 3, true, 0, u"PHalUltF", u"Leq10, Leq10NP",
         [] { return std::make_unique<TEdUltra3R1Form>(); }, true, true},
        {"ultrasound v3 layout at v4", 30003, 4, true, 0, u"PHalUltF", u"Leq10, Leq10NP",
         [] { return std::make_unique<TEdUltra3R1Form>(); }, false, true},
        {"ultrasound v4", 30003, 4, true, 0, u"PHalUltF", u"Leq10, Leq10NP",
         [] { return std::make_unique<TEdUltra4R1Form>(); }, true, true},
        {"ultrasound v4, CNP -1", 30003, 4, true, -1, u"PHalUltF", u"Leq10, Leq10NP",
         [] { return std::make_unique<TEdUltra4R1Form>(); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.przypadek);
        // Set before the form is built and prepared, as the texts depend on it.
        kelm::core::Opcje().RyzykoCNP = c.opcja;
        // The case names two columns, a level and its uncertainty, which receive 90 and 1.5; the
        // total uncertainty and the confidence text are added for all cases.
        karta(c.idCzynn, c.wersja, QString::fromUtf16(c.tabela),
              QString::fromUtf16(c.kolumny) + u", CNP, PozUfnosc"_s,
              u"90, 1.5, %1, 'Poziom ufności 95 %'"_s.arg(c.cnp));
        auto w = c.wydruk();
        const QStringList t = teksty(w->PrzygotujKarte(true, kPasmaPom));
        EXPECT_EQ(t.contains(u" ± 1.5"_s), c.niepewnosc);
        EXPECT_EQ(t.contains(u"*) - Poziom ufności 95 %"_s), c.stopka);
        EXPECT_EQ(w->lOpCNP->isVisible(), c.stopka);
        // Ultrasound refers to the footnote by a separate label that appears with it, and its
        // heading never gets a star. On the infrasound card the star on the heading follows the
        // option.
        if (c.idCzynn == 30003) {
            EXPECT_EQ(w->lOdnCNP1->isVisible(), c.stopka);
            EXPECT_FALSE(t.contains(u"Wartość zmierzona lub obliczona*"_s)) << "no heading star";
        } else {
            EXPECT_EQ(t.contains(u"Wartość zmierzona lub obliczona*"_s), c.opcja);
        }
    }
}

TEST_F(BandPrintouts, UltrasoundCardsMatchTheirPageDumps) {
    // Band 10 has a general limit, an empty one and a lower one of 75, while band 100 has a
    // general limit alone, so the dump covers filled and empty limits side by side.
    karta(30003, 1, u"PHalUltF"_s,
          u"ZmPoz10, DopPoz10, DopPoz10K, DopPoz10M, ZmPoz100, DopPoz100, ZmMaks10, DopMaks10"_s,
          u"82.5, 80, 0, 75, 101.99, 130, 95, 100"_s);
    czynnosc(u"PULTRAFP"_s, 1, u"SPL10, SPL100, SPL10MAX, T"_s, u"82.5, 101.99, 95, 480"_s);
    {
        TEdUltraR1Form w;
        w.QuickReport.setPrintDate(QDateTime(QDate(2009, 2, 1), QTime(12, 0)));
        const auto& strony = w.PrzygotujKarte(true, kPasmaPom);
        const QStringList t = teksty(strony);
        // The continued measurement table belongs to this layout; the maximum-level layout in the
        // last test must not have it.
        EXPECT_TRUE(t.contains(u"Dane pomiarowe c.d."_s));
        EXPECT_EQ(w.QuickReport.printCounts().value(u"QRSubDetail1"_s), 1);
        zgodnyZWzorcem(strony, u"ultra_r1.txt"_s);
    }
    // Writing the version 4 card removes the version 1 card and its activity. The level fits the
    // activities below: two 480-minute days at 90 dB spread over five days give 90 + 10·log10(2/5)
    // = 86.02, and 104 is the higher of their two maxima.
    karta(30003, 4, u"PHalUltF"_s,
          u"Leq10, DopPoz10, DopPoz10K, LMaks10, DopMaks10, DopMaks10K, Leq10NP, LMaks10NP, CNP, PozUfnosc"_s,
          u"86.02, 80, 77, 104, 140, 110, 1.2, 0, 0, 'Poziom ufności 95 %'"_s);
    czynnosc(u"PULTRAFP2"_s, 1, u"LEQT10, LMAX10, T, DZIEN"_s, u"90, 104, 480, 1"_s);
    // The second activity is on another day, so the dump also covers a measurement of more than
    // one day.
    czynnosc(u"PULTRAFP2"_s, 2, u"LEQT10, LMAX10, T, DZIEN"_s, u"90, 100, 480, 2"_s);
    TEdUltra4R1Form w;
    w.QuickReport.setPrintDate(QDateTime(QDate(2009, 2, 1), QTime(12, 0)));
    const auto& strony = w.PrzygotujKarte(true, kPasmaPom);
    const QStringList t = teksty(strony);
    EXPECT_TRUE(t.contains(u"Kc/Mł"_s));
    EXPECT_TRUE(t.contains(u" ± 1.2"_s));
    // The uncertainty of the maximum is stored as 0 next to the 1.2 of the level, so one card
    // shows both outcomes.
    EXPECT_FALSE(t.contains(u" ± 0"_s)) << "a zero uncertainty prints nothing";
    zgodnyZWzorcem(strony, u"ultra_4r1.txt"_s);
}

TEST_F(BandPrintouts, TheDispatcherChoosesByVersionAndByTheMeasuredMaximumLevels) {
    const auto& r = kelm::framework::FamilyRegistry::current();
    // These routes depend on the factor and the version alone, so no card is written for them.
    // Version 1 of ultrasound is left out because its route also needs the stored levels. Onerous
    // infrasound of version 0 shares the layout of version 1.
    const struct {
        int id, wersja;
        const char16_t* klasa;
    } trasy[] = {
        {30002, 1, u"TEdInfraR1Form"},  {30002, 2, u"TEdInfra2R1Form"}, {30002, 3, u"TEdInfra3R1Form"},
        {30005, 0, u"TEdInfraUR1Form"}, {30005, 1, u"TEdInfraUR1Form"}, {30005, 2, u"TEdInfraUR2Form"},
        {30003, 2, u"TEdUltra2R1Form"}, {30003, 3, u"TEdUltra3R1Form"}, {30003, 4, u"TEdUltra4R1Form"}};
    for (const auto& k : trasy) {
        const auto* t = r.cardPrintout(kelm::framework::CardCall{kPasmaPom, k.id, k.wersja});
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(t, nullptr) << k.id << " v" << k.wersja;
        EXPECT_EQ(t->printoutClass, QString::fromUtf16(k.klasa)) << k.id << " v" << k.wersja;
    }
    // Version 1 of ultrasound: the maximum-level layout when a band's stored maximum exceeds its
    // limit, whatever an entry panel showed last.
    karta(30003, 1, u"PHalUltF"_s, u"ZmMaks63, DopMaks63"_s, u"140, 130"_s);
    // The call carries ids and a version but no levels, so the choice between the two layouts has
    // to be read from the database each time. The same call therefore gives another answer after
    // the update below.
    const kelm::framework::CardCall v1{kPasmaPom, 30003, 1};
    EXPECT_EQ(r.cardPrintout(v1)->printoutClass, u"TEdUltraR2Form"_s);
    // A maximum equal to its limit of 130 does not count as exceeded, so the ordinary layout
    // returns.
    exec(u"UPDATE PHalUltF SET ZmMaks63 = 130 WHERE ID = :Id"_s, {{u"Id"_s, kPasmaPom}});
    EXPECT_EQ(r.cardPrintout(v1)->printoutClass, u"TEdUltraR1Form"_s);
    // Two bands exceed their limits here, 140 against 130 and 105 against 100, and the
    // maximum-level form is built directly, without asking the dispatcher.
    karta(30003, 1, u"PHalUltF"_s, u"ZmMaks63, DopMaks63, ZmMaks10, DopMaks10"_s, u"140, 130, 105, 100"_s);
    TEdUltraR2Form w;
    const QStringList t = teksty(w.PrzygotujKarte(true, kPasmaPom));
    EXPECT_TRUE(t.contains(u"Wartość maksymalnie dopuszczalna"_s));
    EXPECT_FALSE(t.contains(u"Dane pomiarowe c.d."_s));
}

} // namespace
