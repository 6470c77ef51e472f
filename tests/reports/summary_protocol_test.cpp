// The summary measurement protocol on a database copy: the generic form reading descriptor rows
// of the test's own (noise before and from 2001-07-23, Risk Score), the lines of the chosen
// element's workstations in the period (golden dump), the no-further-measurement text and
// footnote, the id pairs; and the dialog driven by clicks: the one-of-a-group boxes, the period
// split into runs with their part-periods (the pickers untouched), the refusal, the own-factor
// page's messages and methods, one run per Risk Score version.

#include "core/bit_btn_with_color.h"
#include "reports/summary_protocol.h"
#include "reports/summary_protocol_dialog.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include "report_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace kelm::reports;
using kelm::ui::PromptKind;

namespace {

// A click on a box or radio button's mark.
void klik(QAbstractButton* b) {
    // Six pixels from the left edge at half height lands on the mark. Without a position QTest
    // clicks the widget's centre, which on a wide box can lie beyond the mark and its label and
    // change nothing.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Holds the dialog for the length of a test and gives each test the same four noise sessions and
// three form descriptors; the tests differ in the boxes, the period and the extra rows they add.
class SummaryProtocol : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // A fixed print date keeps the printed pages, and so the golden dump, the same on
        // whichever day the test runs.
        kelm::core::programState().DataWydruku = QDate(2026, 2, 3);
        // Both noise forms read the same table and columns and differ in class and title alone, so
        // the texts on the pages show which part-period was printed. The order of the columns
        // gives the control names used below: lWart0 is the level, lWart2 the next date.
        for (const auto& [klasa, tytul] : {std::pair{u"TfrmRepZbHalF"_s, u"Hałas (do 2001-07-22)"_s},
                                           std::pair{u"TfrmRepZbHal2F"_s, u"Hałas (od 2001-07-23)"_s}})
            DodajOpisProtokolu({klasa,
                                u"PHalF"_s,
                                tytul,
                                {{u"Poziom\r[dB]"_s, 270, 80, u"ZmPoz"_s, {}},
                                 {u"Data pomiaru"_s, 360, 80, u"DATAPOM"_s, {}},
                                 {u"Termin nast. pomiaru"_s, 450, 110, u"TERMNASTBAD"_s, {}}},
                                {u"Wartość dopuszczalna: 85 dB"_s}});
        // The second column names no database field but a value rule, so its text comes from the
        // function registered next.
        DodajOpisProtokolu({u"TfrmRepZbRiskScore"_s,
                            u"PCzynnWl_RiskScore"_s,
                            {},
                            {{u"Wersja"_s, 270, 60, u"Wersja"_s, {}}, {u"R"_s, 340, 60, {}, u"R przed"_s}},
                            {}});
        // The rule returns the factor's id from the current record, so a line for factor 5900 must
        // print "R=5900".
        DodajReguleWartosci(u"R przed"_s, [](const kelm::report::DataSource& w) -> QString {
            return u"R="_s + w.value(u"IDCZYNN"_s).toString();
        });
        auto& baza = kelm::core::DajBazeDanych();
        // Two distinguishable texts for a missing next date. The session with ZmTerm 1 must print
        // the second one, which shows that the flag picks between them.
        baza.exec(u"UPDATE OPARAM SET TxtTerminAuto = 'nie dotyczy', TxtTerminWlasny = 'wg pracodawcy'"_s);
        // Noise: S1 in 2001-03 and 2001-09 (the second without a further date, set by the user),
        // S4 in 2001-05; a session outside every period chosen.
        pomiarHalasu(kSesja + 1, S1, u"2001-03-01"_s, 82.5, u"2002-03-01"_s, 0);
        // The date 9999-01-01 is the stored mark for "no further measurement", and the 1 says that
        // the user set it.
        pomiarHalasu(kSesja + 2, S1, u"2001-09-01"_s, 91, u"9999-01-01"_s, 1);
        pomiarHalasu(kSesja + 3, S4, u"2001-05-01"_s, 70, u"2003-05-01"_s, 0);
        pomiarHalasu(kSesja + 4, S2, u"1999-05-01"_s, 70, u"2003-05-01"_s, 0);
    }
    // The dialog goes first, while the descriptors and the fixture's database still exist. The
    // descriptors are registered outside this object and would otherwise carry over into the next
    // test.
    void TearDown() override {
        protokol.reset();
        UsunOpisyProtokolow();
        ReportFixture::TearDown();
    }
    static constexpr int kSesja = 700000;
    // Adds one measured noise result in two steps: sesja makes the session with its factor row,
    // then that row is completed and the level stored. The row's id is session * 100 + 1, so
    // session 700001 has result 70000101, and the PHalF row takes the same id to belong to it.
    void pomiarHalasu(int id, int stan, const QString& data, double poziom, const QString& termin,
                      int zmTerm) {
        sesja(id, stan, data, {30001});
        auto& baza = kelm::core::DajBazeDanych();
        baza.exec(
            u"UPDATE PCzynSes SET DataPom = :D, Mierzony = 1, TermNastBad = :T, ZmTerm = :Z WHERE ID = :I"_s,
            {{u"D"_s, QDate::fromString(data, Qt::ISODate)},
             {u"T"_s, QDate::fromString(termin, Qt::ISODate)},
             {u"Z"_s, zmTerm},
             {u"I"_s, id * 100 + 1}});
        baza.exec(u"INSERT INTO PHalF (ID, IDSesjaPom, IDCzynn, ZmPoz) VALUES (:I, :S, 30001, :P)"_s,
                  {{u"I"_s, id * 100 + 1}, {u"S"_s, id}, {u"P"_s, poziom}});
    }
    // Opens the dialog with the test enterprise chosen. The preview must be non-modal, or the
    // click on the preview button would not return to the test. The fixture owns the dialog, so
    // the reference holds until TearDown or the next call.
    TfrmRapCzynPom& otworzProtokol() {
        protokol = std::make_unique<TfrmRapCzynPom>();
        protokol->PodgladModalny = false;
        protokol->show();
        kelm::test::pumpEvents();
        choose(u"[AA] Firma Testowa"_s, protokol.get());
        return *protokol;
    }
    // Sets the pickers without checking their order, since a start after the end is one of the
    // cases tested.
    void okres(const QDate& od, const QDate& do_) {
        protokol->dtOd->setDate(od);
        protokol->dtDo->setDate(do_);
    }
    // Finds a box by its object name; a name the dialog does not have gives a null pointer.
    QCheckBox* pole(const QString& nazwa) { return protokol->findChild<QCheckBox*>(nazwa); }
    std::unique_ptr<TfrmRapCzynPom> protokol;
};

TEST_F(SummaryProtocol, IdPairsSelectTheFactors) {
    // An upper id of 0 means the lower one alone: (5900, 0) gives 5900 to 5900. An upper id of 1
    // gives 5900 to 7900 whatever the lower one is, as 6001 and 0 show. Other pairs are taken as
    // they stand, and 1 to 1999 also sets the chemical flag.
    const struct {
        int dolny, gorny;
        ZakresCzynnikow z;
    } cases[] = {{5900, 0, {5900, 5900}},    {6001, 1, {5900, 7900}},        {0, 1, {5900, 7900}},
                 {1, 1999, {1, 1999, true}}, {30001, 30001, {30001, 30001}}, {2000, 2200, {2000, 2200}}};
    for (const auto& c : cases) {
        const ZakresCzynnikow z = ZakresPary(c.dolny, c.gorny);
        EXPECT_EQ(z.Od, c.z.Od) << c.dolny << "," << c.gorny;
        EXPECT_EQ(z.Do, c.z.Do) << c.dolny << "," << c.gorny;
        EXPECT_EQ(z.Chemiczne, c.z.Chemiczne) << c.dolny << "," << c.gorny;
    }
    EXPECT_EQ(TekstTerminu(QDate(9999, 1, 1), u"nie dotyczy"_s), u"nie dotyczy"_s);
    EXPECT_EQ(TekstTerminu(QVariant(), u"nie dotyczy"_s), QString()) << "no date stored: nothing printed";
    EXPECT_THROW(DodajOpisProtokolu({u"X"_s, u"OStrukt"_s}), std::invalid_argument)
        << "not a measurement table";
}

TEST_F(SummaryProtocol, ACrossingPeriodRunsBothFormsOverTheirPartsAndLeavesThePickers) {
    kelm::test::PrompterGuard g;
    TfrmRapCzynPom& d = otworzProtokol();
    klik(pole(u"cbMech"_s));
    klik(pole(u"cbHalasFiz"_s));
    EXPECT_FALSE(pole(u"cbMech"_s)->isChecked()) << "the boxes act as one group";
    klik(pole(u"cbHalasFiz"_s));
    EXPECT_TRUE(pole(u"cbHalasFiz"_s)->isChecked()) << "clicking the checked box keeps it";
    EXPECT_TRUE(pole(u"cbSpec"_s)->isHidden()) << "special factors not offered";

    okres({2001, 1, 1}, {2002, 1, 1});
    // The prompt has to be announced before the click, because the click runs the dialog's code to
    // its end before returning. The text given is just the last line of the longer message.
    g->expectInformation(u"2 - dla przedziału czasowego od 2001-07-23"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    // Fatal on a mismatch, since the lines below index both runs.
    ASSERT_EQ(d.WykonaneKlasy, (QStringList{u"TfrmRepZbHalF"_s, u"TfrmRepZbHal2F"_s}));
    EXPECT_EQ(d.Wykonane[0].Do, QDate(2001, 7, 22));
    EXPECT_EQ(d.Wykonane[1].Od, QDate(2001, 7, 23));
    EXPECT_EQ(d.dtOd->date(), QDate(2001, 1, 1)) << "the pickers keep the chosen period";
    EXPECT_EQ(d.dtDo->date(), QDate(2002, 1, 1));
    // The second run's protocol: the September session only, without a further date.
    const auto& strony = d.Forma()->Raport.pages();
    // The form kept by the dialog is that of the last run. The sessions of March and May 2001
    // belong to the first part, so one line is left.
    EXPECT_EQ(controlTexts(strony, u"qrlKodNazwa"_s), QStringList{u"S01 - Tokarz"_s});
    EXPECT_EQ(controlTexts(strony, u"lWart0"_s), QStringList{u"91"_s});
    // The stored 9999-01-01 is not printed; with ZmTerm 1 the cell shows the text from
    // TxtTerminWlasny, and the mark "1)" leads to a single footnote.
    EXPECT_EQ(controlTexts(strony, u"lWart2"_s), QStringList{u"wg pracodawcy"_s});
    EXPECT_EQ(controlTexts(strony, u"qrlBrakTerminuPkt"_s), QStringList{u"1)"_s});
    EXPECT_EQ(controlTexts(strony, u"qrlBrakTerminuUzasad"_s).size(), 1);
    // The heading shows the part-period of this run, not the period in the pickers.
    EXPECT_EQ(controlTexts(strony, u"lOdDo"_s), QStringList{u"2001-07-23 do: 2002-01-01  w :"_s});

    // Start after the end across the date: refused, nothing runs.
    okres({2002, 1, 1}, {2001, 1, 1});
    g->expectInformation(u"Źle wybrane daty - program nie wykona zestawienia."_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    // The list held two runs from the click before, so an empty one shows that a refusal also
    // clears the earlier result.
    EXPECT_TRUE(d.Wykonane.isEmpty());
}

TEST_F(SummaryProtocol, TheLinesOfAPeriodPrintUnderTheirStructure) {
    kelm::test::PrompterGuard g;
    TfrmRapCzynPom& d = otworzProtokol();
    // S2 deleted after the reference date is still listed (its session lies outside the period).
    klik(pole(u"cbHalasFiz"_s));
    // The end is the last day of the old form, so there is one run and no message to announce.
    okres({2001, 1, 1}, {2001, 7, 22});
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(d.WykonaneKlasy, QStringList{u"TfrmRepZbHalF"_s});
    const auto& strony = d.Forma()->Raport.pages();
    // S1 in March and S4 in May fall inside the period; S1 in September and S2 in 1999 do not.
    EXPECT_EQ(controlTexts(strony, u"lLp"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(controlTexts(strony, u"qrlKodNazwa"_s),
              (QStringList{u"S01 - Tokarz"_s, u"S04 - Magazynier"_s}));
    EXPECT_TRUE(controlTexts(strony, u"qrlBrakTerminuUzasad"_s).isEmpty()) << "every line has its date";
    EXPECT_EQ(d.Forma()->LiczbaStron, 0) << "no page numbering: no counting pass";
    // The title line and the period beside it are printed whole.
    for (const QString& c : {u"QRLabel1"_s, u"lOdDo"_s, u"qrlDataWydr"_s})
        EXPECT_FALSE(cutTexts(strony).contains(c)) << c.toStdString();
    // The chosen element's path is printed over the shaded title box, not under it.
    {
        const auto& items = strony.at(0).items;
        // Gives the position of a control's first item on the page, or -1 if it is absent. Items
        // are drawn in order, so a higher position means on top.
        auto indeks = [&](const QString& c) {
            for (size_t i = 0; i < items.size(); ++i)
                if (std::visit([&](const auto& it) { return it.control == c; }, items[i])) return int(i);
            return -1;
        };
        // Needed before the comparison: with the shape missing its index would be -1, and the next
        // check would pass for any title found.
        EXPECT_GE(indeks(u"QRShape2"_s), 0);
        EXPECT_GT(indeks(u"lTytNazw"_s), indeks(u"QRShape2"_s));
    }
    expectGolden(strony, u"zb_pom_halas"_s);

    // A workstation deleted before the reference date is not listed.
    kelm::core::DajBazeDanych().exec(
        u"UPDATE OStrukt SET Usuniety = 1, DataUsun = '2012-01-01' WHERE Id = :Id"_s, {{u"Id"_s, S4}});
    // The same dialog and period are used again, so the lost line can come from the deletion
    // alone. The golden dump is compared earlier because it still contains S4.
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(controlTexts(d.Forma()->Raport.pages(), u"qrlKodNazwa"_s), QStringList{u"S01 - Tokarz"_s});
}

TEST_F(SummaryProtocol, OwnFactorChoicesAndRiskScoreVersions) {
    kelm::test::PrompterGuard g;
    TfrmRapCzynPom& d = otworzProtokol();
    EXPECT_EQ(d.cbTyp->count(), 4) << "without the customer's methods";
    // The preview button works on the page that is shown, so the own-factor page must be current
    // before the click.
    d.pcCzynniki->setCurrentWidget(d.tsCzynnWlasne);
    kelm::test::pumpEvents();
    g->expectError(u"Niezaznaczono parametrów wydruku!!! "_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);

    auto& baza = kelm::core::DajBazeDanych();
    // The factor has to exist before the method is chosen, because choosing it fills the list.
    baza.exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) VALUES "
              u"(5900, 'Upadek', 'U1', 'TCzynnikRiskScore', 150, 'PWlasny', 0, '')"_s);
    d.cbTyp->setCurrentIndex(3);
    // Called by hand because setCurrentIndex does not emit activated, the signal a user's choice
    // sends.
    d.cbTypChange();
    klik(d.rbWszystkie);
    ASSERT_EQ(d.chlbCzynn->count(), 1);
    EXPECT_EQ(d.chlbCzynn->item(0)->checkState(), Qt::Checked);
    // The factor exists but has no assessment in 2020 yet, so the choice is accepted and the
    // search comes back empty: a message instead of an error, and no run.
    okres({2020, 1, 1}, {2020, 12, 31});
    g->expectMessage(u"Dla zaznaczonych opcji wydruku nie znaleziono danych."_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_TRUE(d.Wykonane.isEmpty());

    // Assessments by versions 1 and 2 in the period: one protocol per version.
    for (const auto& [id, stan, wersja] : {std::tuple{kSesja + 11, S1, 1}, {kSesja + 12, S3, 2}}) {
        // The two assessments differ in workstation as well as version, so the name printed later
        // tells which version's protocol is at hand.
        sesja(id, stan, u"2020-05-01"_s, {5900});
        baza.exec(u"UPDATE PCzynSes SET DataPom = '2020-05-02', Mierzony = 1 WHERE ID = :I"_s,
                  {{u"I"_s, id * 100 + 1}});
        baza.exec(
            u"INSERT INTO PCzynnWl_RiskScore (Id, IDSesjaPom, IDCzynn, Wersja) VALUES (:I, :S, 5900, :W)"_s,
            {{u"I"_s, id * 100 + 1}, {u"S"_s, id}, {u"W"_s, wersja}});
    }
    g->expectMessage(u"Dla każdej 1 z 2 wersji zostanie sporządzony oddzielny raport."_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_EQ(d.Wykonane.size(), 2);
    EXPECT_EQ(d.Wykonane[0].WersjaRS, 1);
    EXPECT_EQ(d.Wykonane[1].WersjaRS, 2);
    // Version 2 ran last and was used on S3; S1 belongs to the protocol of version 1.
    EXPECT_EQ(controlTexts(d.Forma()->Raport.pages(), u"qrlKodNazwa"_s), QStringList{u"S03 - Kierownik"_s});
    EXPECT_EQ(controlTexts(d.Forma()->Raport.pages(), u"lNazwCzyn"_s),
              QStringList{u"Czynniki oceniane w oparciu o metodę Risk score"_s});
    EXPECT_EQ(controlTexts(d.Forma()->Raport.pages(), u"lWart1"_s), QStringList{u"R=5900"_s});

    // "wszystkie " of a method without factors: no factor chosen.
    d.cbTyp->setCurrentIndex(0);
    d.cbTypChange();
    g->expectError(u"Niezaznaczony czynnik !!! "_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
}

TEST_F(SummaryProtocol, CustomerMethodsAndAMissingForm) {
    // The option is global and is set before the dialog is built, whose method list then has 10
    // entries instead of 4. It is put back at the end so that later tests see the default.
    kelm::core::Opcje().MetodyKlienta = true;
    kelm::test::PrompterGuard g;
    TfrmRapCzynPom& d = otworzProtokol();
    EXPECT_EQ(d.cbTyp->count(), 10);
    klik(pole(u"cbPromPodczerw"_s));
    // Removed after the dialog is open, so the warning shows that the form is looked up at the
    // click. TearDown calls this again with nothing left to remove.
    UsunOpisyProtokolow(); // no form has a row now
    g->expectWarning(u"nie jest jeszcze dostępne"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    kelm::core::Opcje().MetodyKlienta = false;
}

} // namespace
