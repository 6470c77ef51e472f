// The dose registry card: a span of years against its checked-in dump, and the cases of one year,
// work forbidden, a category outside 1..5 and a person without quarterly rows.

#include "dose_registry_fixture.h"

#include "core/options.h"
#include "core/program_state.h"
#include "factors/radiation/ionizing/dose_registry/registry_card.h"
#include "platform/report/inspect.h"

using namespace Qt::StringLiterals;
using kelm::ionizing::TfrmQROsPromJon;

namespace {

// Prepares the printed card from rows put into the test database and checks page texts, band print
// counts and a stored dump. SetUp fixes the print date and report options after the base setup, so
// that the output stays repeatable. The tests add yearly rows with rok, hang quarterly rows on the
// returned id with kwartal, and then call Przygotuj. The counts are read from the card after that
// call, so they belong to the latest run.
class DoseRegistryCard : public kelm::test::DoseRegistryTest {
protected:
    void SetUp() override {
        DoseRegistryTest::SetUp();
        kelm::core::programState().DataWydruku = QDate(2024, 7, 1);
        kelm::core::Opcje().StopkaOg = u"Stopka ogólna"_s;
        kelm::core::Opcje().NumStr = true;
    }
    static QStringList teksty(const std::vector<kelm::report::Page>& Strony) {
        QStringList t;
        for (const auto& s : Strony)
            t << kelm::report::pageTexts(s);
        return t;
    }
    // Looks on the first page only, and at(0) throws if there is none. A control that isn't found
    // yields an empty string.
    static QString tekst(const std::vector<kelm::report::Page>& Strony, const QString& Kontrolka) {
        const auto t = kelm::report::findText(Strony.at(0), Kontrolka);
        return t ? t->text : QString();
    }
    TfrmQROsPromJon karta;
};

// The stored figures agree with each other: 2019 has 1.5 + 2 = 3.5, 2021 has 3 + 4 = 7, and the
// four-year sum of 2021 is 3.5 + 0.25 = 3.75.
TEST_F(DoseRegistryCard, ASpanOfYears) {
    const int Y19 = rok(kNowak, 2019, 3.5, 0, 10);
    const int Y20 = rok(kNowak, 2020, 0.25, 3.5, 10);
    const int Y21 = rok(kNowak, 2021, 7, 3.75, 20);
    kwartal(Y19, 2019, 1, 1.5, 10);
    kwartal(Y19, 2019, 2, 2);
    kwartal(Y20, 2020, 3, 0.25);
    kwartal(Y21, 2021, 1, 3);
    kwartal(Y21, 2021, 2, 4, 12.5);
    const auto& strony = karta.Przygotuj(2019, 2021, kNowak);
    ASSERT_EQ(strony.size(), 1u);
    const QStringList t = teksty(strony);
    EXPECT_EQ(tekst(strony, u"qrZakres"_s), u" w latach : 2019 - 2021"_s);
    EXPECT_EQ(tekst(strony, u"qrPlec"_s), u"mężczyzna"_s);
    EXPECT_EQ(tekst(strony, u"qrlDataWydr"_s), u"Wydrukowano : 2024-07-01"_s);
    // One bMain for each of the five quarterly rows, one bSumaF for each of the three years.
    EXPECT_EQ(karta.qrOsPromJon.printCounts().value(u"bMain"_s), 5);
    EXPECT_EQ(karta.qrOsPromJon.printCounts().value(u"bSumaF"_s), 3);
    EXPECT_EQ(karta.qrOsPromJon.printCounts().value(u"bGrupSumaH"_s), 0) << "the year's header never prints";
    EXPECT_TRUE(t.contains(u"średnie"_s)) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(u"3.75"_s)) << "2021's four preceding years";
    EXPECT_TRUE(t.contains(u"Strona 1"_s));
    const auto g = kelm::report::compareWithGolden(
        kelm::report::dumpPages(strony),
        kelm::test::sourceDir() + u"/tests/factors/radiation/ionizing/golden/dose_registry_card.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

TEST_F(DoseRegistryCard, OneYearWorkForbiddenAndCategories) {
    const int Y = rok(kKowalska, 2021, 1, 0, 40);
    kwartal(Y, 2021, 1, 1);
    {
        const auto& strony = karta.Przygotuj(2021, 2021, kKowalska);
        EXPECT_EQ(tekst(strony, u"qrZakres"_s), u" dla roku : 2021"_s);
        EXPECT_EQ(tekst(strony, u"qrPlec"_s), u"kob. w ciąży"_s);
        EXPECT_TRUE(teksty(strony).contains(u"praca wzbroniona"_s));
    }
    // The same card is prepared again after the update, so it must read the person's category anew
    // instead of keeping the pregnant one.
    exec(u"UPDATE ODanOs SET Plec = 0 WHERE IdOsoby = :Id"_s, {{u"Id"_s, kKowalska}});
    const auto& strony = karta.Przygotuj(2021, 2021, kKowalska);
    EXPECT_EQ(tekst(strony, u"qrPlec"_s), QString()) << "a category outside 1..5 prints empty";
    EXPECT_EQ(tekst(strony, u"qrNazwisko"_s), u"Kowalska"_s);
}

// The yearly row alone gives no detail line and no year sum, yet the page with the personal data
// still prints.
TEST_F(DoseRegistryCard, APersonWithoutQuarterlyRows) {
    rok(kZielinski, 2021, 2);
    const auto& strony = karta.Przygotuj(2019, 2021, kZielinski);
    ASSERT_EQ(strony.size(), 1u);
    EXPECT_EQ(tekst(strony, u"qrNazwisko"_s), u"Zieliński"_s);
    EXPECT_EQ(tekst(strony, u"qrDataUr"_s), u"1980-05-17"_s);
    EXPECT_EQ(karta.qrOsPromJon.printCounts().value(u"bTytul"_s), 1);
    EXPECT_EQ(karta.qrOsPromJon.printCounts().value(u"DetailFooter"_s), 1);
    EXPECT_EQ(karta.qrOsPromJon.printCounts().value(u"bMain"_s), 0);
    EXPECT_EQ(karta.qrOsPromJon.printCounts().value(u"bSumaF"_s), 0);
}

} // namespace
