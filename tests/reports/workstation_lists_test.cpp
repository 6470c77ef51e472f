// The lists of workstations by risk category, by multiple of the limit value and by exceeded
// action threshold: each dialog driven by clicks and keys on the test enterprise, its pages
// checked by their texts and golden dumps.

#include "report_fixture.h"
#include "reports/exceedance_reports.h"
#include "reports/multiplicity_report.h"
#include "reports/reports_menu.h"
#include "reports/risk_category_report.h"
#include "support/scripted_prompter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMap>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace kelm;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

// The ids are those of DCzynn in the test database; the names printed in the lists are read from
// there.
constexpr int kHalas = 30001, kDrgMiejsc = 10100, kDrgOgolne = 10200;

// Shared by both dialogs' tests: sets the dates, assigns factors to workstations and stores graded
// sessions. An assignment and a result are separate rows, and a test must make both for a factor
// to be listed.
class WorkstationLists : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // The reference date decides which session counts: one of 2026-03-10 still does, those of
        // 2026-04-01 and 2026-05-01 do not. The print date is fixed as well, for the golden dumps.
        core::programState().DataStanu = QDate(2026, 3, 10);
        core::programState().DataWydruku = QDate(2026, 3, 11);
    }
    // One result of a session: the factor, its grades (-1: none) and whether it was measured.
    struct Wynik {
        int czynn;
        // This grade feeds the risk category lists, while the exceedance lists read the combined
        // grade and those for men, women and juveniles. Each group of tests fills the ones it
        // needs, and the rest stay at -1.
        int konc = -1;
        bool mierzony = true;
        int komp = -1, m = -1, k = -1, ml = -1;
    };
    // The factors on the workstation.
    static void przypisz(int stan, const QList<int>& czynniki) {
        // Without this row a stored result is ignored: S3's noise graded 30 in the category tests
        // stays off the list because noise is not assigned to it.
        for (int c : czynniki)
            core::DajBazeDanych().exec(u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (:S, :C)"_s,
                                       {{u"S"_s, stan}, {u"C"_s, c}});
    }
    // A session of the workstation with its results (of the session's year).
    void wyniki(int id, int stan, const QString& data, const QList<Wynik>& w) {
        // The factors go to sesja in the order of the results, so result n of a session has the id
        // session * 100 + n + 1: the second result of session 9101 is 910102. The value rows of
        // later tests rely on these numbers. More than 100 results would run into the ids of the
        // next session.
        QList<int> c;
        for (const Wynik& x : w) c << x.czynn;
        sesja(id, stan, data, c);
        auto& baza = core::DajBazeDanych();
        for (int n = 0; n < w.size(); ++n) {
            const Wynik& x = w[n];
            const int Id = id * 100 + n + 1;
            // The year is cut from the date, as "2025" from "2025-05-01", because the employment
            // figures are matched to a result by its year.
            baza.exec(u"UPDATE PCzynSes SET DataPom = :D, Rok = :R, OcenaKonc = :O, OcenaKomp = :K, OcenaM = :M, "
                      u"OcenaK = :KK, OcenaMl = :Ml WHERE ID = :I"_s,
                      {{u"D"_s, data}, {u"R"_s, data.left(4).toInt()}, {u"O"_s, x.konc}, {u"K"_s, x.komp},
                       {u"M"_s, x.m}, {u"KK"_s, x.k}, {u"Ml"_s, x.ml}, {u"I"_s, Id}});
            // A missing measurement date is what marks a result as not measured; its grades stay
            // stored, so a list must skip it by the date.
            if (!x.mierzony)
                baza.exec(u"UPDATE PCzynSes SET DataPom = NULL WHERE ID = :I"_s, {{u"I"_s, Id}});
        }
    }
    // Brings a box to the wanted state by a real click, which also runs the code attached to
    // clicks; setChecked would not emit clicked. A box already in that state is left alone, since
    // a click would turn it over.
    static void ustaw(QCheckBox* c, bool stan) {
        if (c->isChecked() != stan) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
};

// ---------------------------------------------------------------------------------------------
// Risk categories.

TEST(RiskCategoryRules, TheBoxesGiveTheLevelsHighestFirst) {
    // Three boxes stand for four levels: the first one covers both 40 and 30, the others 20 and
    // 10. With nothing ticked the list is empty, which the dialog turns into a warning.
    EXPECT_EQ(PoziomyKategorii(true, true, true), (QList<int>{40, 30, 20, 10}));
    EXPECT_EQ(PoziomyKategorii(true, false, false), (QList<int>{40, 30}));
    EXPECT_EQ(PoziomyKategorii(false, true, true), (QList<int>{20, 10}));
    EXPECT_TRUE(PoziomyKategorii(false, false, false).isEmpty());
    EXPECT_EQ(NazwaPoziomuRyzyka(40), u"PRACA WZBRONIONA"_s);
    EXPECT_EQ(NazwaPoziomuRyzyka(10), u"MAŁE"_s);
}

// Four workstations, each for one rule: S1 has three factors at three levels, S2 a factor not
// measured, S3 a result for a factor no longer assigned, S4 several sessions.
class RiskCategories : public WorkstationLists {
protected:
    void SetUp() override {
        WorkstationLists::SetUp();
        przypisz(S1, {kHalas, kDrgMiejsc, kDrgOgolne});
        przypisz(S2, {kHalas, kDrgOgolne});
        przypisz(S3, {kDrgMiejsc}); // noise no longer on the workstation
        przypisz(S4, {kHalas});
        wyniki(9001, S1, u"2025-05-01"_s, {{kHalas, 40}, {kDrgMiejsc, 30}, {kDrgOgolne, 20}});
        // S2's noise would count as medium but was not measured, so S2 must be missing when medium
        // is chosen alone.
        wyniki(9002, S2, u"2025-05-01"_s, {{kDrgOgolne, 30}, {kHalas, 20, false}});
        wyniki(9003, S3, u"2025-05-01"_s, {{kDrgMiejsc, 20}, {kHalas, 30}});
        // The newest session on or before the reference date counts, not an older or a later one.
        wyniki(9004, S4, u"2020-05-01"_s, {{kHalas, 40}});
        wyniki(9005, S4, u"2025-05-01"_s, {{kHalas, 10}});
        wyniki(9006, S4, u"2026-05-01"_s, {{kHalas, 30}});
    }
};

TEST_F(RiskCategories, EachWorkstationOnceUnderItsHighestChosenLevel) {
    PrompterGuard prompts;
    auto& d = pokaz<TfrmKatRyz>();
    EXPECT_EQ(d.windowTitle(), u"Zestawienie stanowisk w kategoriach ryzyka (wg oceny zatwierdzonej)"_s);
    EXPECT_TRUE(d.cbDuze->isChecked() && d.cbSrednie->isChecked() && d.cbMale->isChecked());
    choose(u"[AA] Firma Testowa"_s, &d);

    // The level under which a workstation stands depends on the boxes. S1 has grades 40, 30 and
    // 20: with all ticked it is listed once, under 40 with noise, and with medium alone under 20
    // with whole-body vibration. S4 shows up in the first case alone, since its session of 2025
    // gives 10.
    struct Case {
        const char* what;
        bool duze, srednie, male;
        QStringList poziomy, stanowiska, czynniki;
    } cases[] = {
        {"all ticked", true, true, true,
         {u"PRACA WZBRONIONA"_s, u"DUŻE"_s, u"ŚREDNIE"_s, u"MAŁE"_s},
         {u"S01 Tokarz"_s, u"S02 Frezer"_s, u"S03 Kierownik"_s, u"S04 Magazynier"_s},
         {u"Hałas"_s, u"Drgania ogólne"_s, u"Drgania miejscowe"_s, u"Hałas"_s}},
        {"medium alone", false, true, false,
         {u"ŚREDNIE"_s},
         {u"S03 Kierownik"_s, u"S01 Tokarz"_s},
         {u"Drgania miejscowe"_s, u"Drgania ogólne"_s}},
        {"large alone: two groups", true, false, false,
         {u"PRACA WZBRONIONA"_s, u"DUŻE"_s},
         {u"S01 Tokarz"_s, u"S02 Frezer"_s},
         {u"Hałas"_s, u"Drgania ogólne"_s}},
    };
    for (const Case& c : cases) {
        // One dialog serves all the cases, so each box is set every time, whatever the case before
        // left.
        ustaw(d.cbDuze, c.duze);
        ustaw(d.cbSrednie, c.srednie);
        ustaw(d.cbMale, c.male);
        // A click on a box keeps the chosen element.
        EXPECT_EQ(d.WezelStrukt()->Id, E) << c.what;
        QTest::mouseClick(d.bPodglad, Qt::LeftButton);
        // Stops the test if no preview opened, since the checks below read its pages and its
        // window.
        ASSERT_TRUE(d.Podglad) << c.what;
        const auto& pages = d.Forma()->Raport.pages();
        EXPECT_EQ(controlTexts(pages, u"lOcena"_s), c.poziomy) << c.what;
        EXPECT_EQ(controlTexts(pages, u"qrlStan"_s), c.stanowiska) << c.what;
        EXPECT_EQ(controlTexts(pages, u"eNazwa"_s), c.czynniki) << c.what;
        // True for the first case alone, so the golden dump is compared once, with all four levels
        // on the pages.
        if (c.male) {
            EXPECT_EQ(d.Podglad->windowTitle(),
                      u"Raport - Zestawienie stanowisk zakwalifikowanych do poszczególnych kategorii ryzyka"_s);
            EXPECT_EQ(d.Podglad->NazwaPliku, u"ZestKatRyz"_s);
            // The work-forbidden box has no "RYZYKO :".
            EXPECT_EQ(controlTexts(pages, u"lRyzyko"_s).size(), 3);
            expectGolden(pages, u"kat_ryz"_s);
        }
        d.Podglad->close();
    }
    // The guard records each prompt, so an empty record shows that no case led to a warning or an
    // error.
    EXPECT_TRUE(prompts->calls.isEmpty());
    // The work table of ids must be empty after the reports; rows left there could mix into a
    // later one.
    EXPECT_EQ(core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM TMPIDPOZ"_s).toInt(), 0);
}

TEST_F(RiskCategories, RealLengthNamesArePrintedWhole) {
    // The names are lengthened before the dialog is built, so its tree shows the long texts, and
    // the node has to be chosen by its full text.
    pelneDlugosci();
    auto& d = pokaz<TfrmKatRyz>();
    choose(pelnyWezel(u"AA"_s, u"Firma Testowa"_s), &d);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_TRUE(d.Podglad);
    expectGolden(d.Forma()->Raport.pages(), u"kat_ryz_pelne"_s);
    d.Podglad->close();
}

TEST_F(RiskCategories, NoCategoryTickedIsAWrongChoice) {
    PrompterGuard prompts;
    auto& d = pokaz<TfrmKatRyz>();
    for (QCheckBox* c : {d.cbDuze, d.cbSrednie, d.cbMale})
        ustaw(c, false);
    (*prompts).expectWarning(u" Źle zaznaczono składniki do wydruku"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_FALSE(d.Podglad);
    ASSERT_EQ(prompts->calls.size(), 1);
    // Shown again: all three ticked.
    d.hide();
    d.show();
    EXPECT_TRUE(d.cbDuze->isChecked() && d.cbSrednie->isChecked() && d.cbMale->isChecked());
}

// ---------------------------------------------------------------------------------------------
// The exceedance dialog and its lists.

TEST(ExceedanceRules, LevelsMarksAndRanges) {
    // The large box brings two levels, 40 and 30, so two ticked boxes give three entries. The
    // entry at index 2 is then the small level, with nothing for medium between.
    const auto p = PoziomyPrzekroczen(true, false, true);
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].Tekst, u" Praca wzbroniona"_s);
    EXPECT_EQ(p[1].Tekst, u" Ryzyko duże "_s);
    EXPECT_EQ(p[2].Ocena, 10);
    // The mark: only the three factors, only with the limit itself exceeded (missing values are 0).
    const struct {
        int czynn;
        WartosciProgu w;
        bool znak;
    } znaki[] = {{10100, {2.9, 2.8}, true}, {10100, {2.8, 2.8}, false}, {10200, {0.9, 0.8}, true},
                 {30001, {86, 85, 120, 135}, true},  {30001, {84, 85, 136, 135}, true},
                 {30001, {85, 85, 135, 135}, false}, {30004, {90, 85}, false}, {10100, {}, false}};
    for (const auto& z : znaki)
        EXPECT_EQ(PrzekroczonaWartoscDopuszczalna(z.czynn, z.w), z.znak) << z.czynn << " " << z.w.Zmierzona;
    // Multiples: none is in no range, exactly 1 in the middle one, exactly 0.5 in the lowest.
    const std::pair<float, int> zakresy[] = {{-1, 0}, {0, 1}, {0.5f, 1}, {0.51f, 2}, {1, 2}, {1.01f, 3}};
    for (auto [m, z] : zakresy)
        EXPECT_EQ(ZakresKrotnosci(m), z) << m;
    // The arguments are values of the grade scale, not multiples: 40 and 30 share red, 20 has its
    // own colour and 0 stays black.
    EXPECT_EQ(KolorKrotnosci(40), QColor(Qt::red));
    EXPECT_EQ(KolorKrotnosci(30), QColor(Qt::red));
    EXPECT_EQ(KolorKrotnosci(20), QColor(128, 128, 0));
    EXPECT_EQ(KolorKrotnosci(0), QColor(Qt::black));
}

TEST(ExceedanceRules, TheMultiplicityListReadsFactorsAscendingAndEachUnitOnce) {
    // Entries in tree order: U11's two workstations between two of U1's.
    const TPrzekrNDSN w[] = {{2, u"Pył"_s, 2.0f, 11, 1, u"S05"_s, u"Spawacz"_s, 30},
                             {1, u"Hałas"_s, 0.3f, 11, 1, u"S05"_s, u"Spawacz"_s, 10},
                             {1, u"Hałas"_s, 1.5f, 12, 2, u"S01"_s, u"Tokarz"_s, 30},
                             {1, u"Hałas"_s, 1.2f, 13, 2, u"S02"_s, u"Frezer"_s, 40},
                             {1, u"Hałas"_s, 3.0f, 14, 1, u"S03"_s, u"Kierownik"_s, 30},
                             {1, u"Hałas"_s, -1.0f, 15, 1, u"S06"_s, u"Magazyn"_s, 20}};
    QList<TPrzekrNDSN> l;
    // Entries are added one at a time in tree order, and the function keeps the list sorted by
    // factor name. The order within a factor depends on the order of these calls.
    for (const auto& x : w) DodajPrzekroczenie(l, x);
    EXPECT_EQ(l.front().NazwaCzynn, u"Pył"_s); // descending names, read from the end
    // Range 3 takes multiples above 1: 2.0 for dust and 1.5, 1.2 and 3.0 for noise. The 0.3
    // belongs to range 1 and the -1 to none. Reading from the end turns the descending names into
    // ascending ones.
    const auto z = UlozZakres(l, 3);
    ASSERT_EQ(z.size(), 2);
    EXPECT_EQ(z[0].Nazwa, u"Hałas"_s);
    EXPECT_EQ(z[1].Nazwa, u"Pył"_s);
    // Reverse tree order within the factor; U1 once with both of its workstations.
    ASSERT_EQ(z[0].Jednostki.size(), 2);
    // Read backwards, noise starts with S03 of unit 1, then come S02 and S01 of unit 2. The two
    // workstations of unit 2 are grouped, so the unit is printed once for both.
    EXPECT_EQ(z[0].Jednostki[0].size(), 1);
    EXPECT_EQ(z[0].Jednostki[0][0].Kod, u"S03"_s);
    EXPECT_EQ(z[0].Jednostki[1].size(), 2);
    EXPECT_EQ(z[0].Jednostki[1][0].Kod, u"S02"_s);
    // The single entry of 0.3 gives range 1 one factor. Range 2 stays empty because no entry lies
    // above 0.5 and up to 1.
    EXPECT_EQ(UlozZakres(l, 1).size(), 1);
    EXPECT_TRUE(UlozZakres(l, 2).isEmpty());
}

// The grades differ by group of employees, and the employment rows decide which of them count. A
// category list shows a grade when somebody of that group is employed in the year of the result.
class Exceedance : public WorkstationLists {
protected:
    void SetUp() override {
        WorkstationLists::SetUp();
        // All results below are for assigned factors, so what is missing from a list is missing
        // because of grades or employment, not of the assignment.
        przypisz(S1, {kHalas, kDrgMiejsc, kDrgOgolne});
        przypisz(S2, {kHalas, kDrgOgolne});
        przypisz(S3, {kHalas});
        przypisz(S4, {kHalas});
        // S1: noise forbidden for men, hand vibration large for women, whole-body medium.
        wyniki(9101, S1, u"2025-05-01"_s,
               {{kHalas, 40, true, 40, 40, 40, -1}, {kDrgMiejsc, 30, true, 30, 10, 30, -1},
                {kDrgOgolne, 20, true, 20, 20, 20, -1}});
        // S2: noise large for men, but only women employed: never in the category lists.
        wyniki(9102, S2, u"2025-05-01"_s, {{kHalas, 30, true, 30, 30, 10, -1}, {kDrgOgolne, 10, true, 0, 0, 0, 0}});
        // S3: noise large, without an employment row of 2025.
        wyniki(9103, S3, u"2025-05-01"_s, {{kHalas, 30, true, 30, 30, -1, -1}});
        // S4: noise medium for juveniles, only juveniles employed.
        wyniki(9104, S4, u"2025-05-01"_s, {{kHalas, 20, true, 20, -1, -1, 20}});
        // The figures of 2025 go with the sessions of 2025. S2 has no men, so its grade of 30 for
        // men does not count and the 10 for women does. S4 has juveniles alone.
        zatrudn(S1, 2025, 5, 3, 0);
        zatrudn(S1, 2026, 7, 4, 0);
        zatrudn(S2, 2025, 0, 6, 0);
        // A row of 2024 does not serve a result of 2025, so S3 is left out of the category lists
        // although nine men are entered.
        zatrudn(S3, 2024, 9, 0, 0);
        zatrudn(S4, 2025, 0, 0, 2);
        zatrudn(S4, 2026, 0, 0, 3);
    }
    static void zatrudn(int stan, int rok, int m, int k, int ml) {
        core::DajBazeDanych().exec(
            u"INSERT INTO OZatrudn (IdStan, Rok, Mezczyzni, Kobiety, Mlodociani) VALUES (:S, :R, :M, :K, :Ml)"_s,
            {{u"S"_s, stan}, {u"R"_s, rok}, {u"M"_s, m}, {u"K"_s, k}, {u"Ml"_s, ml}});
    }
    // The measured values behind the action-threshold list.
    static void halas(int id, double zm, double prog, double dop, double szcz, double dopSzcz) {
        // The id is that of the result row, and dividing by 100 gives its session: 910101 belongs
        // to session 9101, where noise is the first result. The arguments follow the order of
        // measured level, action threshold, limit, measured peak and peak limit.
        core::DajBazeDanych().exec(u"INSERT INTO PHalF (ID, IDSesjaPom, IDCzynn, ZmPoz, ProgDzPoz, DopPoz, ZmSzcz, "
                                   u"DopSzcz, Wersja) VALUES (:I, :S, 30001, :Z, :P, :D, :ZS, :DS, 3)"_s,
                                   {{u"I"_s, id}, {u"S"_s, id / 100}, {u"Z"_s, zm}, {u"P"_s, prog}, {u"D"_s, dop},
                                    {u"ZS"_s, szcz}, {u"DS"_s, dopSzcz}});
    }
    static void drgania(const QString& tabela, const QString& k, int id, int czynn, double rown, double prog,
                        double zm01, double dop01) {
        // The two vibration tables have the same layout with one letter of the column names
        // changed, K or O. Names of tables and columns cannot be bound as parameters, so they are
        // joined into the statement while the values are bound.
        core::DajBazeDanych().exec(u"INSERT INTO "_s + tabela + u" (ID, IDSesjaPom, IDCzynn, RownPrzyspDrg"_s + k +
                                       u", ProgDz, PrzyspDrg"_s + k + u"01, WartDop"_s + k +
                                       u"M01, Wersja) VALUES (:I, :S, :C, :R, :P, :Z, :D, 2)"_s,
                                   {{u"I"_s, id}, {u"S"_s, id / 100}, {u"C"_s, czynn}, {u"R"_s, rown},
                                    {u"P"_s, prog}, {u"Z"_s, zm01}, {u"D"_s, dop01}});
    }
    TfrmPrzekroczenia& otworz() {
        auto& d = pokaz<TfrmPrzekroczenia>();
        choose(u"[AA] Firma Testowa"_s, &d);
        return d;
    }
    static QStringList lista(const TfrmPrzekroczenia& d) {
        QStringList l;
        for (int i = 0; i < d.lbCzynniki->count(); ++i) l << d.lbCzynniki->item(i)->text();
        return l;
    }
    // Clicks the preview button and returns the pages held by the dialog's form. It is a
    // reference, so callers finish reading before they close the preview or click again.
    const std::vector<report::Page>& podglad(TfrmPrzekroczenia& d) {
        QTest::mouseClick(d.bPodglad, Qt::LeftButton);
        EXPECT_TRUE(d.Podglad);
        return d.Forma().Raport.pages();
    }
};

TEST_F(Exceedance, TheModesOfTheDialog) {
    PrompterGuard prompts;
    auto& d = otworz();
    EXPECT_EQ(d.windowTitle(),
              u"Zestawienie stanowisk  o określonej krotności NDS/NDN lub kategorii ryzyka wg oceny łącznej"_s);
    // Multiplicity mode with "Nie" fixed.
    EXPECT_TRUE(d.cbPrzekrWart->isChecked());
    EXPECT_EQ(d.gbMain->title(), u" Zakres krotności (NDS/NDN): "_s);
    EXPECT_EQ(d.cbDuze->text(), u"powyżej 1"_s);
    EXPECT_EQ(d.cbSrednie->text(), u"0,5 - 1 "_s);
    EXPECT_TRUE(d.rbNie->isChecked());
    EXPECT_FALSE(d.rgLNar->isEnabled());
    EXPECT_FALSE(d.cbProg->isEnabled());
    // Combined assessment 0 (S2's whole-body vibration) is never listed: every factor has another.
    EXPECT_EQ(lista(d), (QStringList{u"Drgania miejscowe"_s, u"Drgania ogólne"_s, u"Hałas"_s}));

    // The same boxes now mean risk levels, so their labels and the title of the frame change while
    // the widgets stay.
    QTest::mouseClick(d.cbPrzekrWart, Qt::LeftButton);
    EXPECT_EQ(d.gbMain->title(), u" Kategorie ryzyka : "_s);
    EXPECT_EQ(d.cbMale->text(), u"MAŁE"_s);
    EXPECT_EQ(d.cbDuze->text(), u"DUŻE"_s);
    EXPECT_TRUE(d.rgLNar->isEnabled());
    EXPECT_TRUE(d.cbProg->isEnabled());
    EXPECT_EQ(d.TrybRaportu(), TfrmPrzekroczenia::Tryb::KategorieBezLiczb);

    // "Tak" warns of the wait.
    (*prompts).expect(kelm::ui::PromptKind::Information, kelm::ui::Answer::Ok);
    QTest::mouseClick(d.rbTak, Qt::LeftButton, {}, QPoint(6, d.rbTak->height() / 2));
    ASSERT_EQ(prompts->calls.size(), 1);
    EXPECT_EQ(prompts->calls[0].text,
              u"Wybrana opcja: Drukuj liczbę osób narażonych\n\r może spowodować dłuższy czas oczekiwania na wynik "_s);
    EXPECT_EQ(d.TrybRaportu(), TfrmPrzekroczenia::Tryb::KategorieZLiczbami);
    // Going back needs no prepared answer. The threshold option is then tried from the mode
    // without counts.
    QTest::mouseClick(d.rbNie, Qt::LeftButton, {}, QPoint(6, d.rbNie->height() / 2));

    // The threshold option.
    QTest::mouseClick(d.cbProg, Qt::LeftButton);
    EXPECT_TRUE(d.cbSrednie->isChecked());
    EXPECT_FALSE(d.cbDuze->isChecked());
    EXPECT_FALSE(d.cbMale->isEnabled());
    EXPECT_FALSE(d.rgLNar->isEnabled());
    EXPECT_FALSE(d.cbPrzekrWart->isEnabled());
    EXPECT_EQ(d.TrybRaportu(), TfrmPrzekroczenia::Tryb::ProgDzialania);
    EXPECT_TRUE(d.WszystkieCzynniki());
    QTest::mouseClick(d.cbProg, Qt::LeftButton);
    EXPECT_TRUE(d.cbDuze->isChecked() && d.cbSrednie->isChecked() && d.cbMale->isEnabled());
}

TEST_F(Exceedance, TheCategoryListsWithAndWithoutCounts) {
    PrompterGuard prompts;
    auto& d = otworz();
    // Unticking the multiplicity box is what leads to the category lists; the counts stay off for
    // the first report.
    QTest::mouseClick(d.cbPrzekrWart, Qt::LeftButton);
    {
        const auto& pages = podglad(d);
        EXPECT_EQ(d.Podglad->NazwaPliku, u"PrzekrNar"_s);
        EXPECT_EQ(controlTexts(pages, u"lPrzekroczenie"_s),
                  (QStringList{u" Praca wzbroniona"_s, u" Ryzyko duże "_s, u" Ryzyko średnie "_s, u" Ryzyko małe "_s}));
        // Only what an employed group reaches; S3 has no employment row of the result's year.
        EXPECT_EQ(controlTexts(pages, u"eNazwa"_s), (QStringList{u"Hałas"_s, u"Drgania miejscowe"_s, u"Drgania ogólne"_s,
                                                              u"Hałas"_s, u"Drgania miejscowe"_s, u"Hałas"_s}));
        EXPECT_EQ(controlTexts(pages, u"qrlStan"_s), (QStringList{u"S01 Tokarz"_s, u"S01 Tokarz"_s, u"S01 Tokarz"_s,
                                                               u"S04 Magazynier"_s, u"S01 Tokarz"_s, u"S02 Frezer"_s}));
        expectGolden(pages, u"przekr_bez_nar"_s);
        d.Podglad->close();
    }
    (*prompts).expect(kelm::ui::PromptKind::Information, kelm::ui::Answer::Ok);
    QTest::mouseClick(d.rbTak, Qt::LeftButton, {}, QPoint(6, d.rbTak->height() / 2));
    {
        const auto& pages = podglad(d);
        EXPECT_EQ(d.Podglad->NazwaPliku, u"Przekr"_s);
        // One count for each level from the highest: S1 under forbidden and large, S1 and S4 under
        // medium, S1 and S2 under small. These are the workstations of the list without counts.
        EXPECT_EQ(controlTexts(pages, u"lStanowiska"_s), (QStringList{u"1"_s, u"1"_s, u"2"_s, u"2"_s}));
        expectGolden(pages, u"przekr_z_nar"_s);
        d.Podglad->close();
    }
}

TEST_F(Exceedance, TheActionThresholdList) {
    PrompterGuard prompts;
    // S1: noise above the threshold and the daily limit; hand vibration above the threshold only
    // (large for women, small for men).
    halas(910101, 87, 80, 85, 120, 135);
    // 2.6 is above the threshold of 2.5 and below the limit of 2.8, so the workstation is listed
    // without a star.
    drgania(u"PDrgKonc"_s, u"K"_s, 910102, kDrgMiejsc, 2.6, 2.5, 2.6, 2.8);
    // S2: noise above the threshold within the limits (men large but none employed).
    halas(910201, 82, 80, 85, 120, 135);
    auto& d = otworz();
    // The order matters: the threshold box is disabled until the multiplicity box has been
    // unticked.
    QTest::mouseClick(d.cbPrzekrWart, Qt::LeftButton);
    QTest::mouseClick(d.cbProg, Qt::LeftButton);
    EXPECT_EQ(lista(d), (QStringList{u"Drgania miejscowe"_s, u"Drgania ogólne"_s, u"Hałas"_s}));
    // S1's hand vibration is in every case, for men below large and for women in it. S1's noise is
    // graded 40 for men and women and comes with the large box alone. Whole-body vibration has
    // grade 20, so its rows change the last case and not the one before it.
    struct Case {
        const char* what;
        bool duze, drganiaOgolne;
        QStringList czynniki, stanowiska;
    } cases[] = {
        // No whole-body vibration rows at all: noise and hand vibration still listed.
        {"below large", false, false, {u"Drgania miejscowe"_s, u"Hałas"_s}, {u"S01 Tokarz"_s, u"S02 Frezer"_s}},
        {"large", true, false, {u"Drgania miejscowe"_s, u"Hałas"_s}, {u"S01 Tokarz"_s, u"S01 Tokarz *"_s}},
        {"large, whole-body rows", true, true, {u"Drgania miejscowe"_s, u"Hałas"_s}, {u"S01 Tokarz"_s, u"S01 Tokarz *"_s}},
        {"below large, whole-body rows", false, true, {u"Drgania miejscowe"_s, u"Drgania ogólne"_s, u"Hałas"_s},
         {u"S01 Tokarz"_s, u"S01 Tokarz"_s, u"S02 Frezer"_s}},
    };
    for (const Case& c : cases) {
        // The first two cases need the table empty and the last two need one row. The count keeps
        // the fourth case from inserting the same id again, so the order of the cases must stay.
        if (c.drganiaOgolne && kelm::core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM PDrgOgln"_s).toInt() == 0)
            drgania(u"PDrgOgln"_s, u"O"_s, 910103, kDrgOgolne, 0.6, 0.5, 0.6, 0.8);
        ustaw(d.cbDuze, c.duze);
        const auto& pages = podglad(d);
        EXPECT_EQ(controlTexts(pages, u"eNazwa"_s), c.czynniki) << c.what;
        EXPECT_EQ(controlTexts(pages, u"qrlStan"_s), c.stanowiska) << c.what;
        // The footnote explaining the star is expected exactly when a line carries it; the check
        // takes this from the expected names.
        const bool znak = c.stanowiska.join(u'|').contains(u" *"_s);
        EXPECT_EQ(controlTexts(pages, u"qrlPrzekrNDN"_s).size(), znak ? 1 : 0) << c.what;
        // Compared as std::string, because == on two char pointers would compare addresses and not
        // the text.
        if (std::string(c.what) == "large") {
            EXPECT_EQ(d.Podglad->NazwaPliku, u"PrzekrProgDzial"_s);
            EXPECT_EQ(d.Podglad->windowTitle(),
                      u"Raport - zestawienie stanowisk, na których przekroczona jest wartość progu działania"_s);
            expectGolden(pages, u"przekr_prog"_s);
        }
        d.Podglad->close();
    }
}

TEST_F(Exceedance, TheMultiplicityListPrintsTheChosenRanges) {
    PrompterGuard prompts;
    auto& d = otworz();
    // The test program's kinds are stand-ins: their measurements give no multiple, so the ranges
    // print their headings only.
    ustaw(d.cbDuze, false);
    const auto& pages = podglad(d);
    EXPECT_EQ(d.Podglad->NazwaPliku, u"PrzekrNDS"_s);
    // With the box for multiples above 1 unticked, two of the three ranges are left, the higher
    // one first.
    EXPECT_EQ(controlTexts(pages, u"lPrzekroczenie"_s), (QStringList{u" 0.5 - 1 NDS/NDN "_s, u" 0 - 0.5 NDS/NDN "_s}));
    EXPECT_TRUE(controlTexts(pages, u"qrlStan"_s).isEmpty());
    expectGolden(pages, u"przekr_nds"_s);
}

TEST_F(Exceedance, TheMultiplicityEntriesComeFromEachWorkstationsLatestSessionInTheListsOrder) {
    // [S01]: a session after the reference date; [S02]: an older one; [S03]: a newer one, of
    // another factor, on the reference date itself.
    wyniki(9105, S1, u"2026-04-01"_s, {{kDrgMiejsc, 30, true, 30, 30, 30, -1}});
    wyniki(9106, S2, u"2024-01-01"_s, {{kDrgMiejsc, 30, true, 30, 30, 30, -1}});
    wyniki(9107, S3, u"2026-03-10"_s, {{kDrgOgolne, 10, true, 10, 10, 10, -1}});
    // More workstations than one statement takes: ids of no element lie between.
    QList<int> Lista{S4};
    for (int i = 1; i <= 700; ++i) Lista << 9000000 + i;
    // The 0 between two real workstations must yield no entry and must not disturb those after it.
    Lista << S3 << S2 << 0 << S1;
    db::Transaction Tr(core::DajBazeDanych());
    const QList<TPrzekrNDSN> l = ZbierzPrzekroczenia(Tr, Lista, std::nullopt);
    Tr.commit();
    // By factor name from the last, each factor's workstations in the list's order ([S02]'s
    // whole-body vibration has the combined grade 0: not listed).
    QMap<QString, int> Nazwy;
    // The names are read from the database and used as map keys, so the expected order follows the
    // stored texts and not a spelling repeated here.
    for (int c : {kHalas, kDrgMiejsc, kDrgOgolne})
        Nazwy.insert(core::DajBazeDanych().scalar(u"SELECT Nazwa FROM DCzynn WHERE Id = "_s + QString::number(c)).toString(), c);
    // S3 is missing from noise and S2 from whole-body vibration. S1's hand vibration comes from
    // its session of 2025, not from that of April 2026.
    const QMap<int, QList<int>> Stanowiska{{kHalas, {S4, S2, S1}}, {kDrgMiejsc, {S1}}, {kDrgOgolne, {S3, S1}}};
    QList<std::pair<int, int>> Oczekiwane;
    // Walks the map from the end to get descending names. The step back comes first because the
    // end iterator points past the last element.
    for (auto it = Nazwy.cend(); it != Nazwy.cbegin();) {
        --it;
        for (int st : Stanowiska.value(it.value())) Oczekiwane << std::pair{st, it.value()};
    }
    QList<std::pair<int, int>> Wpisy;
    for (const TPrzekrNDSN& p : l) Wpisy << std::pair{p.IdStan, p.IdCzynn};
    EXPECT_EQ(Wpisy, Oczekiwane);
    // S2 has one entry, its noise, so the fields checked are the workstation's code and name, the
    // unit above it and the combined grade.
    for (const TPrzekrNDSN& p : l)
        if (p.IdStan == S2) {
            EXPECT_EQ(p.Kod, u"S02"_s);
            EXPECT_EQ(p.SkrotNazwa, u"Frezer"_s);
            EXPECT_EQ(p.IdRodzStrukt, U11);
            EXPECT_EQ(p.OcenaKomp, 30);
        }
}

// Real-length names in all four lists; the multiplicity list is made from entries of the widest
// multiples (the test program's kinds give none).
TEST_F(Exceedance, RealLengthNamesArePrintedWholeInEveryList) {
    PrompterGuard prompts;
    halas(910101, 87, 80, 85, 120, 135);
    drgania(u"PDrgKonc"_s, u"K"_s, 910102, kDrgMiejsc, 2.6, 2.5, 2.6, 2.8);
    // Five-digit figures for all three groups in every row make the count columns as wide as the
    // test needs. Groups that were empty are now employed, so more grades count than in the other
    // tests.
    core::DajBazeDanych().exec(u"UPDATE OZatrudn SET Mezczyzni = 99999, Kobiety = 99999, Mlodociani = 99999"_s);
    // The texts have to be lengthened before the dialog reads them into its tree.
    pelneDlugosci();
    auto& d = pokaz<TfrmPrzekroczenia>();
    choose(pelnyWezel(u"AA"_s, u"Firma Testowa"_s), &d);
    ustaw(d.cbPrzekrWart, false);
    expectGolden(podglad(d), u"przekr_bez_nar_pelne"_s);
    d.Podglad->close();
    (*prompts).expect(kelm::ui::PromptKind::Information, kelm::ui::Answer::Ok);
    QTest::mouseClick(d.rbTak, Qt::LeftButton, {}, QPoint(6, d.rbTak->height() / 2));
    expectGolden(podglad(d), u"przekr_z_nar_pelne"_s);
    d.Podglad->close();
    // Counting is switched off again before the threshold option is ticked, because that option
    // disables the choice.
    QTest::mouseClick(d.rbNie, Qt::LeftButton, {}, QPoint(6, d.rbNie->height() / 2));
    ustaw(d.cbProg, true);
    // Has to follow the threshold click, which itself unticks the large box; ticked earlier it
    // would be lost.
    ustaw(d.cbDuze, true);
    expectGolden(podglad(d), u"przekr_prog_pelne"_s);
    d.Podglad->close();

    // The form is filled directly, without the dialog's own collecting of data. The dialog lends
    // it the path of the chosen element for the heading.
    TQRPrzekrNDSBezNar F;
    F.Stan.SciezkaWezla = d.SciezkaWezla;
    QList<TPrzekrNDSN> l;
    db::Transaction tr(core::DajBazeDanych());
    for (const auto& [stan, rodzic] : {std::pair{S1, U11}, {S2, U11}, {S3, U1}, {S4, U2}}) {
        db::Query q(tr, u"SELECT Kod, SkrotNazwa FROM OStrukt WHERE Id = :Id"_s);
        q.bind(u"Id"_s, stan).exec();
        q.next();
        // One factor for each range: 987654.3 lies above 1, 0.75 between 0.5 and 1, and 0.00012
        // below 0.5. With four workstations that makes twelve entries, and each range prints all
        // four.
        for (const auto& [czynn, krotn] : {std::pair{kHalas, 987654.3f}, {kDrgMiejsc, 0.75f}, {kDrgOgolne, 0.00012f}}) {
            db::Query n(tr, u"SELECT Nazwa FROM DCzynn WHERE Id = :Id"_s);
            n.bind(u"Id"_s, czynn).exec();
            n.next();
            // The names come from the database after they were lengthened, so the entries carry
            // the same long texts the dialog would show.
            DodajPrzekroczenie(l, {czynn, n.value(0).toString(), krotn, stan, rodzic, q.value(0).toString(),
                                   q.value(1).toString(), 30});
        }
    }
    tr.commit();
    // The three flags choose the ranges; all are on, so none of the prepared entries is left out.
    F.UstawDane(l, {true, true, true});
    expectGolden(F.Raport.prepare(), u"przekr_nds_pelne"_s);
}

TEST_F(Exceedance, TheMenuButtonsOpenTheDialogs) {
    // Read-only: the menu asks nothing about the employment figures.
    kelm::test::loginWithEveryRight(1);
    // The buttons find their dialogs through this registration, so it comes before the menu is
    // used.
    registerReports();
    TfrmWydruk menu;
    menu.show();
    kelm::test::pumpEvents();
    const std::pair<QString, QString> przyciski[] = {
        {u"bStanRyz"_s, u"Zestawienie stanowisk w kategoriach ryzyka (wg oceny zatwierdzonej)"_s},
        {u"bStanPrzekrDop"_s,
         u"Zestawienie stanowisk  o określonej krotności NDS/NDN lub kategorii ryzyka wg oceny łącznej"_s}};
    for (const auto& [przycisk, tytul] : przyciski) {
        QString pokazany;
        // Must be set up before the click. The dialog is modal, so the click does not return until
        // this function has read the title and closed the window. The title is captured by
        // reference and lives until the check after the click.
        kelm::test::whenModalShown([&](QWidget* w) {
            pokazany = w->windowTitle();
            w->close();
        });
        QTest::mouseClick(menu.Przycisk(przycisk), Qt::LeftButton);
        EXPECT_EQ(pokazany, tytul);
    }
    // The title alone could belong to another window, so the type is checked too. The menu still
    // returns the dialog after it was closed.
    EXPECT_NE(dynamic_cast<TfrmKatRyz*>(menu.Dialog(u"bStanRyz"_s)), nullptr);
    EXPECT_NE(dynamic_cast<TfrmPrzekroczenia*>(menu.Dialog(u"bStanPrzekrDop"_s)), nullptr);
    // The registrations are global. The empty ones replace those made for the two buttons, and the
    // last call clears the print command, so that later tests do not meet them.
    for (const auto& [przycisk, tytul] : przyciski) registerReportDialog(przycisk, {});
    registry::UstawPolecenieWydrukow({});
}

} // namespace
