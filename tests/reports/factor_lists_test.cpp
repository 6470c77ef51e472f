// The factor lists: the mark and multiple rules, and the dialog driven by keys and clicks with
// the pages of its five reports checked on the test enterprise.

#include "report_fixture.h"
#include "reports/factor_list_rules.h"
#include "reports/factor_lists.h"
#include "reports/reports_menu.h"
#include "core/window_style.h"
#include "support/scripted_prompter.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

// ---------------------------------------------------------------------------------------------
// Rules

TEST(FactorListRules, CarcinogenMarks) {
    // Typ is a set of bits. Bit 1 gives category 1 whatever else is set; bit 2 alone gives
    // category 2. For a dust with bits 2 and 32 (34) the mark also needs a result above a limit,
    // while 35 contains bit 1 and is marked without any measurement.
    struct Przypadek {
        bool Chemiczny;
        int Typ;
        // An empty optional means that the value is not known. A quotient with a missing or zero
        // limit is ignored, so 5.0 against 0.0 gives no mark, whereas 2.1 against 2.0 is 1.05 and
        // does.
        std::optional<double> PomCalk, NDSCalk, PomResp, NDSResp;
        KategoriaRak Wynik;
    };
    const Przypadek przypadki[] = {
        {true, 0, {}, {}, {}, {}, KategoriaRak::Brak},
        {true, 1, {}, {}, {}, {}, KategoriaRak::Kat1},
        {true, 3, {}, {}, {}, {}, KategoriaRak::Kat1}, // bits 1 and 2: category 1 only
        {true, 2, {}, {}, {}, {}, KategoriaRak::Kat2},
        {true, 32 + 2, {}, {}, {}, {}, KategoriaRak::Kat2}, // bit 32 is the dusts' only
        {false, 2, {}, {}, {}, {}, KategoriaRak::Kat2},
        {false, 34, 2.0, 2.0, 1.0, 1.0, KategoriaRak::Brak}, // at the limits
        {false, 34, 2.1, 2.0, {}, {}, KategoriaRak::Kat2},   // above the total dust limit
        {false, 34, {}, {}, 1.5, 1.0, KategoriaRak::Kat2},   // above the respirable limit
        {false, 34, 5.0, 0.0, 5.0, {}, KategoriaRak::Brak},  // quotients that cannot be computed
        {false, 35, {}, {}, {}, {}, KategoriaRak::Kat1},
    };
    for (const Przypadek& p : przypadki) {
        // A chemical agent is marked by its bits alone; the four measured values and limits matter
        // only for dusts.
        const KategoriaRak k =
            p.Chemiczny ? ZnakChemiczny(p.Typ) : ZnakPylu(p.Typ, p.PomCalk, p.NDSCalk, p.PomResp, p.NDSResp);
        EXPECT_EQ(k, p.Wynik) << p.Chemiczny << " " << p.Typ;
    }
}

TEST(FactorListRules, WordingByTheReferenceDate) {
    // The last day of the old wording and the first day of the new one, so a comparison off by a
    // day would show.
    const QDate przed(2005, 3, 29), od(2005, 3, 30);
    EXPECT_EQ(TekstZnaku(KategoriaRak::Kat1, przed), u"(R)"_s);
    EXPECT_EQ(TekstZnaku(KategoriaRak::Kat2, przed), u"(PR)"_s);
    EXPECT_EQ(TekstZnaku(KategoriaRak::Kat1, od), u"(R45-1)"_s);
    EXPECT_EQ(TekstZnaku(KategoriaRak::Kat2, od), u"(R45-2)"_s);
    EXPECT_EQ(LegendaRak1(przed), u"(R)  : substancje rakotwórcze"_s);
    EXPECT_EQ(LegendaRak2(przed), u"(PR) : substancje prawdopodobnie rakotwórcze"_s);
    EXPECT_EQ(LegendaRak1(od), u"(R45-1) : substancje rakotwórcze kategorii 1 (1A)"_s);
    EXPECT_EQ(LegendaRak2(od), u"(R45-2) : substancje rakotwórcze kategorii 2 (1B)"_s);
    EXPECT_EQ(TytulWykazuRak(od), u" Wykaz czynników rakotwórczych kategorii 1 i 2 (1A i 1B)"_s);
    // The older title ends in a space and the newer one does not; the comparison is exact, so both
    // have to stay as they are.
    EXPECT_EQ(TytulWykazuRak(przed), u" Wykaz czynników rakotwórczych (R) i prawdopodobnie rakotwórczych (PR) "_s);
}

TEST(FactorListRules, TheMultipleAndItsColour) {
    struct Przypadek {
        DaneKrotnosci D;
        QString Tekst;
        QColor Kolor;
    };
    // In order: measured or not, the worker groups as bits, four multiples, MaxMinKrotn and the
    // rating. In the third row the groups are 3, so only 1.5 and 2.5 are compared and the two 9s
    // are ignored; in the fifth they are 12, which takes 0.5 and 0.25 instead.
    const Przypadek przypadki[] = {
        {{false, 15, 1, 1, 1, 1, 0, 30}, u"niemierzony"_s, Qt::black},
        {{true, 0, 1, 2, 3, 4, 0, 30}, u"-"_s, Qt::black},             // no worker group
        {{true, 3, 1.5f, 2.5f, 9, 9, 0, 10}, u"2.5"_s, QColor(0, 128, 0)},   // the largest chosen
        {{true, 3, 1.5f, 2.5f, 9, 9, 1, 20}, u"1.5"_s, QColor(128, 128, 0)}, // MaxMinKrotn: the smallest
        {{true, 12, 0, 0, 0.5f, 0.25f, 0, 40}, u"0.5"_s, QColor(255, 0, 0)},
        {{true, 1, 3, 0, 0, 0, 0, -1}, u"3"_s, Qt::black},
    };
    for (const Przypadek& p : przypadki) {
        const KrotnoscWykazu k = ObliczKrotnoscWykazu(p.D);
        EXPECT_EQ(k.Tekst, p.Tekst);
        // The colour follows the rating only where there is a number to print: the first two rows
        // have rating 30 and stay black. Ratings 10, 20 and 40 give green, olive and red, and -1
        // gives black.
        EXPECT_EQ(k.Kolor, p.Kolor) << p.Tekst.toStdString();
    }
}

TEST(FactorListRules, ElementLines) {
    const QString Wezel = u"Firma\r"_s;
    // The chosen node's path is cut from the front and each further level is indented by four
    // spaces. The last argument decides whether the closing carriage return is kept.
    EXPECT_EQ(LinieElementu(u"Firma\rWydział A\rOddział A1\r"_s, Wezel, true), u"Wydział A\r    Oddział A1\r"_s);
    EXPECT_EQ(LinieElementu(u"Firma\rWydział A\rOddział A1\r"_s, Wezel, false), u"Wydział A\r    Oddział A1"_s);
    // For the chosen node itself nothing remains after the cut, so the line is empty.
    EXPECT_EQ(LinieElementu(Wezel, Wezel, false), QString());
}

// ---------------------------------------------------------------------------------------------
// The dialog on the test enterprise:
//   S01 Tokarz: Benzen (both category bits, multiple 2.5 for men and women), wood dust (bits
//     2 and 32 at its limit), noise (no worker group); on its list benzene, dust, noise.
//   S02 Frezer: Benzen (no measurement date), thinner (category 2, not on its list); list
//     benzene, noise.
//   S03 Kierownik: static load; list static load.
//   S04 Magazynier: no session; list monotony and "Hałas uciążliwy".

class FactorLists : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // A fixed print date keeps the printed pages from changing with the day on which the tests
        // run.
        kelm::core::programState().DataWydruku = QDate(2026, 2, 3);
        kelm::core::programState().DataStanu = QDate(2024, 2, 29);
        auto& baza = kelm::core::DajBazeDanych();
        // Fills a workstation's own list, which is kept apart from its session results. The two
        // differ on purpose: the thinner is only in a session, Frezer's noise and Magazynier's
        // factors only on lists, and the reports choose differently between them.
        const auto lista = [&baza](int stan, const QList<int>& czynniki) {
            for (int c : czynniki)
                baza.exec(u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (:S, :C)"_s, {{u"S"_s, stan}, {u"C"_s, c}});
        };
        lista(S1, {150, 25010, 30001});
        lista(S2, {150, 30001});
        lista(S3, {30006});
        lista(S4, {30007, 30004});
        // The factors of a session get row numbers from the session number and their position, so
        // 900102 used below is the dust, second in session 9001.
        sesja(9001, S1, u"2024-01-10"_s, {150, 25010, 30001});
        sesja(9002, S2, u"2024-01-10"_s, {150, 1500});
        sesja(9003, S3, u"2024-01-10"_s, {30006});
        // Row 900201, Frezer's benzene, is left out, so it has a multiple but no measurement date
        // and is printed as "niemierzony".
        baza.exec(u"UPDATE PCzynSes SET DataPom = '2024-01-10', OcenaKomp = 30 WHERE ID IN (900101, 900102, 900103, 900301)"_s);
        // gr holds the worker groups as bits, 3 being men and women together. MaxMinKrotn is 0
        // throughout, so the larger multiple of the chosen groups is printed: 1.5 and 2.5 give
        // 2.5.
        const auto krotn = [&baza](int id, int gr, double m, double k) {
            baza.exec(u"INSERT INTO PCzynSesKrotn (ID, MAKS_M, MAKS_K, GrZatr, MaxMinKrotn) VALUES (:I, :M, :K, :G, 0)"_s,
                      {{u"I"_s, id}, {u"M"_s, m}, {u"K"_s, k}, {u"G"_s, gr}});
        };
        krotn(900101, 3, 1.5, 2.5);
        krotn(900102, 1, 1.0, 0);
        // Multiples are stored but no worker group is chosen, which has to print as "-" and not as
        // 0.5.
        krotn(900103, 0, 0.5, 0.5);
        // The thinner (900202) and the static load (900301) get no row here, and so they do not
        // appear in the layouts with multiples.
        krotn(900201, 1, 1.0, 0);
        baza.exec(u"INSERT INTO PCzChem (ID, IDSesjaPom, IDCzynn, TypCzyn) VALUES (1, 9001, 150, 3)"_s);
        baza.exec(u"INSERT INTO PCzChem (ID, IDSesjaPom, IDCzynn, TypCzyn) VALUES (2, 9002, 150, 3)"_s);
        baza.exec(u"INSERT INTO PCzChem (ID, IDSesjaPom, IDCzynn, TypCzyn) VALUES (3, 9002, 1500, 2)"_s);
        // The dust has category bit 2 and bit 32, with the result equal to the limit: 2 / 2 is not
        // above 1, so it must carry no mark.
        baza.exec(u"INSERT INTO PPyly (ID, IDSesjaPom, IDCzynn, TypCzynnika, PomCalk, NDSCalk) VALUES (1, 9001, 25010, 34, 2, 2)"_s);
    }
    void TearDown() override {
        // The dialog goes before the base fixture is taken down, because it works on that
        // fixture's data and trees.
        wyk.reset();
        ReportFixture::TearDown();
    }
    // The reference stays valid until the next call or TearDown, since the fixture owns the
    // dialog.
    TfrmWykCzynn& otworz() {
        wyk = std::make_unique<TfrmWykCzynn>();
        // With a modal preview the click in podglad would not return while the preview was open.
        wyk->PodgladModalny = false;
        wyk->show();
        kelm::test::pumpEvents();
        return *wyk;
    }
    // Selects a node by a real click, so the dialog reacts as it does to a user. A node that is
    // not found fails the test but ends only this function; the caller goes on.
    void wybierz(QTreeView* tv, const QString& text) {
        const QModelIndex i = kelm::test::nodeByText(tv, text);
        ASSERT_TRUE(i.isValid()) << text.toStdString();
        // A node under a collapsed parent has no rectangle to click on, so every ancestor is
        // opened first and then the node is scrolled into view.
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) tv->expand(p);
        tv->scrollTo(i);
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualRect(i).center());
    }
    // The pages of the preview of the visible page's report.
    const std::vector<kelm::report::Page>& podglad() {
        QTest::mouseClick(wyk->bPodglad, Qt::LeftButton);
        // The second page has a report form of its own; on the first page the form depends on the
        // options, which Wybrany reads. The cast gives both branches the common base type.
        kelm::reports::TRamkaRaportu* F = wyk->DrugaStrona()
                                              ? static_cast<kelm::reports::TRamkaRaportu*>(wyk->FormaStan())
                                              : wyk->FormaSesji(wyk->Wybrany());
        // Static, because the function returns a reference, which has to remain valid when no form
        // was made.
        static const std::vector<kelm::report::Page> brak;
        return F ? F->Raport.pages() : brak;
    }
    std::unique_ptr<TfrmWykCzynn> wyk;
};

TEST_F(FactorLists, TheOptionsAndThePages) {
    PrompterGuard prompts;
    auto& d = otworz();
    EXPECT_EQ(d.windowTitle(), u"Wykaz czynników szkodliwych i uciążliwych w przedsiębiorstwie "_s);
    EXPECT_EQ(d.WezelStrukt()->Id, E);
    EXPECT_TRUE(d.cbStrukt->isChecked());
    EXPECT_TRUE(d.cbKrotn->isEnabled());
    // The box is operated by the keyboard here and the structure box by the mouse, so both ways
    // are covered.
    d.cbKrotn->setFocus();
    QTest::keyClick(d.cbKrotn, Qt::Key_Space);
    EXPECT_TRUE(d.cbKrotn->isChecked());
    // "Krotności" only with the structure elements.
    QTest::mouseClick(d.cbStrukt, Qt::LeftButton);
    EXPECT_FALSE(d.cbKrotn->isChecked());
    EXPECT_FALSE(d.cbKrotn->isEnabled());
    EXPECT_FALSE(d.tvStrukt->isEnabled());
    EXPECT_TRUE(d.SciezkaWezla.isEmpty());
    QTest::mouseClick(d.cbStrukt, Qt::LeftButton);
    EXPECT_TRUE(d.cbKrotn->isEnabled());
    // Switching the structure elements back on restores the path as well, which was empty while
    // they were off.
    EXPECT_EQ(d.SciezkaWezla, u"Firma Testowa\r"_s);

    // A workstation is chosen before changing pages, to show below that the choice is not carried
    // over to the other page.
    wybierz(d.tvStrukt, u"[S01] Tokarz"_s);
    EXPECT_TRUE(d.WezelJestStanowiskiem);
    // The second page starts from the enterprise: its list from the workstations' own lists,
    // also of a workstation without sessions.
    d.pcWykazCzynn->setCurrentIndex(1);
    // The main window keeps a pointer to the tree the report works on; it has to follow the
    // visible page.
    EXPECT_EQ(kelm::registry::frmStanowiska()->DrzewoRaportu, d.tvStrukt2);
    EXPECT_EQ(kelm::registry::StruktWezla(d.Wezel2)->Id, E);
    QStringList lista;
    for (int i = 0; i < d.lbCzynniki->count(); ++i) lista << d.lbCzynniki->item(i)->text();
    // The union of the four lists, each name once and sorted. The thinner is missing, since it
    // occurs only in Frezer's session.
    EXPECT_EQ(lista, (QStringList{u"Benzen"_s, u"Hałas"_s, u"Hałas uciążliwy"_s, u"Monotypia"_s,
                                  u"Obciążenie statyczne"_s, u"Pyły drewna"_s}));
    EXPECT_TRUE(d.rbWszystkie->isChecked());
    wybierz(d.tvStrukt2, u"[U2] Wydział B"_s);
    // Only Magazynier's two factors remain, monotony and "Hałas uciążliwy".
    EXPECT_EQ(d.lbCzynniki->count(), 2);
    // And back: the first page from the enterprise again.
    d.pcWykazCzynn->setCurrentIndex(0);
    EXPECT_EQ(d.WezelStrukt()->Id, E);
    EXPECT_FALSE(d.WezelJestStanowiskiem);
    EXPECT_EQ(kelm::registry::frmStanowiska()->DrzewoRaportu, d.tvStrukt);
}

TEST_F(FactorLists, GroupsPerElement) {
    PrompterGuard prompts;
    auto& d = otworz();
    d.show();
    const auto& pages = podglad();
    // Stops before the checks that look at the pages and at the open preview.
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(d.Podglad->NazwaPliku, u"WykCzynn"_s);
    // Every group heading, also of the empty groups.
    EXPECT_EQ(controlTexts(pages, u"lGrupa"_s),
              (QStringList{u"FIZYCZNE"_s, u"CHEMICZNE"_s, u"PYŁY"_s, u"UCIĄŻLIWE"_s, u"BIOLOGICZNE"_s}));
    // Benzene once for its element although two workstations have it; the thinner is not on a list.
    EXPECT_EQ(controlTexts(pages, u"Nazwa"_s),
              (QStringList{u"Hałas"_s, u"Benzen"_s, u"Pyły drewna"_s, u"Obciążenie statyczne"_s}));
    // One mark in the whole report: benzene has both category bits and shows category 1, and the
    // dust at its limit has none. Magazynier's factors are not among the names above because he
    // has no session.
    EXPECT_EQ(controlTexts(pages, u"lTyp"_s), QStringList{u"(R45-1)"_s});
    EXPECT_EQ(controlTexts(pages, u"qrlOpisRak1"_s), QStringList{u"(R45-1) : substancje rakotwórcze kategorii 1 (1A)"_s});
    expectGolden(pages, u"wyk_czynn"_s);
}

TEST_F(FactorLists, GroupsWithoutElementsCoverTheWholeTree) {
    PrompterGuard prompts;
    auto& d = otworz();
    QTest::mouseClick(d.cbStrukt, Qt::LeftButton);
    const auto& pages = podglad();
    // Without structure elements no element line may be printed above the factors.
    EXPECT_TRUE(controlTexts(pages, u"lSkrotNazwa"_s).isEmpty());
    EXPECT_EQ(controlTexts(pages, u"Nazwa"_s),
              (QStringList{u"Hałas"_s, u"Benzen"_s, u"Pyły drewna"_s, u"Obciążenie statyczne"_s}));
    // Without elements a chemical agent is marked by the dictionary's type bits (benzene: 1 and 8).
    EXPECT_EQ(controlTexts(pages, u"lTyp"_s), QStringList{u"(R45-1)"_s});
    // The general title stands on the page here, not the one of the carcinogen list.
    EXPECT_EQ(controlTexts(pages, u"QRSysData1"_s),
              QStringList{u" Wykaz czynników szkodliwych, niebezpiecznych i uciążliwych"_s});
}

TEST_F(FactorLists, CarcinogensPerElement) {
    PrompterGuard prompts;
    auto& d = otworz();
    QTest::mouseClick(d.rbRakotworcze, Qt::LeftButton);
    const auto& pages = podglad();
    EXPECT_EQ(d.Podglad->NazwaPliku, u"WykCzynnRak"_s);
    // The reference date 2024-02-29 is later than 2005-03-30, so the newer wording is expected in
    // the title and in the marks.
    EXPECT_EQ(d.Podglad->windowTitle(), u" Wykaz czynników rakotwórczych kategorii 1 i 2 (1A i 1B)"_s);
    // Also the thinner, which is on no workstation's list; the dust at its limit is not listed.
    EXPECT_EQ(controlTexts(pages, u"Nazwa"_s), (QStringList{u"Benzen"_s, u"Rozcieńczalnik do farb (przykład)"_s}));
    // Benzene has type 3 and the thinner type 2 in their sessions, hence category 1 and category
    // 2.
    EXPECT_EQ(controlTexts(pages, u"lTyp"_s), (QStringList{u"(R45-1)"_s, u"(R45-2)"_s}));
    expectGolden(pages, u"wyk_czynn_rak"_s);
}

TEST_F(FactorLists, GroupsPerWorkstationWithMultiples) {
    PrompterGuard prompts;
    auto& d = otworz();
    d.cbKrotn->setFocus();
    QTest::keyClick(d.cbKrotn, Qt::Key_Space);
    const auto& pages = podglad();
    EXPECT_EQ(d.Podglad->NazwaPliku, u"WykCzynn"_s);
    // Only the session factors with a multiples row, each workstation under its group.
    EXPECT_EQ(controlTexts(pages, u"qrlStanow"_s), (QStringList{u"S01 Tokarz"_s, u"S01 Tokarz"_s, u"S02 Frezer"_s,
                                                                u"S01 Tokarz"_s}));
    // Read in step with the workstations above: Tokarz's noise has no worker group, his benzene
    // has 2.5, Frezer's benzene has no date, and Tokarz's dust has 1.
    EXPECT_EQ(controlTexts(pages, u"qrKrotn"_s), (QStringList{u"-"_s, u"2.5"_s, u"niemierzony"_s, u"1"_s}));
    expectGolden(pages, u"wyk_czynn_gr_st_kr"_s);
}

TEST_F(FactorLists, CarcinogensPerWorkstationWithMultiples) {
    PrompterGuard prompts;
    auto& d = otworz();
    QTest::mouseClick(d.rbRakotworcze, Qt::LeftButton);
    d.cbKrotn->setFocus();
    QTest::keyClick(d.cbKrotn, Qt::Key_Space);
    // The workstation is chosen after the options, so the tree must still be usable with the
    // multiples switched on.
    wybierz(d.tvStrukt, u"[S01] Tokarz"_s);
    const auto& pages = podglad();
    // The chosen workstation alone; its line is in the title, not repeated.
    EXPECT_EQ(controlTexts(pages, u"Nazwa"_s), QStringList{u"Benzen"_s});
    // Frezer's benzene would add "niemierzony", so a single 2.5 shows that the other workstation
    // is left out.
    EXPECT_EQ(controlTexts(pages, u"qrKrotn"_s), QStringList{u"2.5"_s});
    expectGolden(pages, u"wyk_czynn_st_kr"_s);
}

TEST_F(FactorLists, FactorsOnTheWorkstations) {
    PrompterGuard prompts;
    auto& d = otworz();
    d.pcWykazCzynn->setCurrentIndex(1);
    // A copy, not a reference, because the variable takes the pages of a second preview further
    // down.
    auto pages = podglad();
    EXPECT_EQ(d.Podglad->NazwaPliku, u"WykCzynnStan"_s);
    EXPECT_EQ(controlTexts(pages, u"qrlUklad"_s), QStringList{u"Czynnik/ stanowisko"_s});
    expectGolden(pages, u"wyk_czyn_stan"_s);
    d.Podglad->close();
    // The same data turned round: the workstation becomes the heading and its factors follow.
    // Magazynier is among them although he has no session, as this page works from the lists.
    QTest::mouseClick(d.rbStanowisk, Qt::LeftButton);
    pages = podglad();
    EXPECT_EQ(controlTexts(pages, u"qrlUklad"_s), QStringList{u"Stanowisko/ Czynnik"_s});
    EXPECT_EQ(controlTexts(pages, u"qrl2Stanow"_s),
              (QStringList{u"S03 Kierownik"_s, u"S01 Tokarz"_s, u"S02 Frezer"_s, u"S04 Magazynier"_s}));
    expectGolden(pages, u"wyk_czyn_stan_stanowiska"_s);
    d.Podglad->close();
    // "Wybrany " with nothing selected: the wrong-choice warning, nothing shown.
    QTest::mouseClick(d.rbWybrany, Qt::LeftButton);
    // The items are deselected one by one, so that "Wybrany " is chosen with nothing to print.
    for (int i = 0; i < d.lbCzynniki->count(); ++i) d.lbCzynniki->item(i)->setSelected(false);
    (*prompts).expectWarning(u" Źle zaznaczono składniki do wydruku"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    // The prompter has recorded one call in the whole test, so the two earlier previews raised no
    // message.
    EXPECT_EQ(prompts->calls.size(), 1u);
}

// Real-length names and the widest multiples: every layout of both pages prints each text whole.
TEST_F(FactorLists, RealLengthNamesArePrintedWholeInEveryLayout) {
    // The names are lengthened before the dialog is opened, so its trees and lists already show
    // the long texts.
    pelneDlugosci();
    // Changes every row of multiples, so that the same columns hold a very large and a very small
    // number.
    kelm::core::DajBazeDanych().exec(u"UPDATE PCzynSesKrotn SET MAKS_M = 987654.3, MAKS_K = 0.00012"_s);
    // Page numbering is switched on as well, which puts the page line into every layout.
    kelm::core::Opcje().NumStr = true;
    PrompterGuard prompts;
    auto& d = otworz();
    // The node's text is taken in its lengthened form, since wybierz looks a node up by its text.
    const QString tokarz = pelnyWezel(u"S01"_s, u"Tokarz"_s);
    // On its box (the long names make the dialog wide).
    const auto kliknij = [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    // Each step starts from the state the previous one left, so the order must not change. The
    // fourth layout relies on the multiples switched on in the third, and the fifth goes back to
    // the groups before it switches the elements off.
    const struct {
        const char* golden;
        std::function<void()> ustaw;
    } uklady[] = {
        {"wyk_czynn_pelne", [] {}},
        {"wyk_czynn_rak_pelne", [&] { kliknij(d.rbRakotworcze); }},
        {"wyk_czynn_gr_st_kr_pelne",
         [&] {
             kliknij(d.rbGrupy);
             kliknij(d.cbKrotn);
         }},
        {"wyk_czynn_st_kr_pelne",
         [&] {
             kliknij(d.rbRakotworcze);
             wybierz(d.tvStrukt, tokarz);
         }},
        {"wyk_czynn_bez_elementow_pelne",
         [&] {
             kliknij(d.rbGrupy);
             kliknij(d.cbStrukt);
         }},
        {"wyk_czyn_stan_pelne", [&] { d.pcWykazCzynn->setCurrentIndex(1); }},
        {"wyk_czyn_stan_stanowiska_pelne", [&] { kliknij(d.rbStanowisk); }},
    };
    for (const auto& u : uklady) {
        u.ustaw();
        const auto& pages = podglad();
        // A layout that opens no preview ends the test and names itself, instead of dereferencing
        // a null pointer at close().
        ASSERT_TRUE(d.Podglad) << u.golden;
        expectGolden(pages, QString::fromLatin1(u.golden));
        d.Podglad->close();
    }
}

TEST_F(FactorLists, AHiddenElementIsLeftOutWithoutStructureElements) {
    // Magazynier gets a session of his monotony; his unit is hidden from the user.
    sesja(9004, S4, u"2024-01-10"_s, {30007});
    // In this table a row takes the unit away from the user; U2 is the unit that holds Magazynier.
    kelm::core::DajBazeDanych().exec(u"INSERT INTO ADostepStrukt (IdStrukt, IdUzytk) VALUES (:I, :U)"_s,
                                     {{u"I"_s, U2}, {u"U"_s, kelm::core::IdUzytkownika()}});
    kelm::registry::TfrmStanowiska* glowne = kelm::registry::frmStanowiska();
    // The main tree is rebuilt before the dialog opens, so that the new restriction is already
    // applied to it.
    glowne->BudujDrzewo(glowne->tvStruktPrzeds);
    PrompterGuard prompts;
    auto& d = otworz();
    QTest::mouseClick(d.cbStrukt, Qt::LeftButton);
    const auto& pages = podglad();
    EXPECT_FALSE(controlTexts(pages, u"Nazwa"_s).contains(u"Monotypia"_s));
    // A factor of another unit is still listed, so the report left out the hidden unit only and
    // did not come out empty.
    EXPECT_TRUE(controlTexts(pages, u"Nazwa"_s).contains(u"Obciążenie statyczne"_s));
}

TEST_F(FactorLists, NoMarkNoLegendAndNumberedPagesAlike) {
    kelm::core::Opcje().NumStr = true;
    PrompterGuard prompts;
    auto& d = otworz();
    // Kierownik has only a static load, which has no carcinogen mark; the legend must then
    // disappear together with the marks.
    wybierz(d.tvStrukt, u"[S03] Kierownik"_s);
    const auto& pages = podglad();
    EXPECT_EQ(controlTexts(pages, u"Nazwa"_s), QStringList{u"Obciążenie statyczne"_s});
    EXPECT_TRUE(controlTexts(pages, u"lTyp"_s).isEmpty());
    EXPECT_TRUE(controlTexts(pages, u"qrlOpisRak1"_s).isEmpty());
    EXPECT_EQ(controlTexts(pages, u"qrlStr"_s), QStringList{u"Strona 1 / 1"_s});
}

TEST_F(FactorLists, EveryWorkstationOfALargeUnitOnTheSecondPage) {
    auto& baza = kelm::core::DajBazeDanych();
    {
        // The transaction has a block of its own, so it is committed and over before the main tree
        // is read again.
        kelm::db::Transaction tr(baza);
        const int Duzy = element(tr, E, 1, 0, u"Duży"_s, u"U3"_s);
        // The workstations are inserted from D402 down to D001 while the report is expected from
        // D001 upwards, so the order printed cannot come from the order of insertion. Padding to
        // three digits makes the order of the texts that of the numbers.
        for (int i = 402; i >= 1; --i) {
            const int s = element(tr, Duzy, 2, 1, u"Stan"_s, u"D"_s + QString::number(i).rightJustified(3, u'0'));
            kelm::db::Query(tr, u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (:S, 30001)"_s).bind(u"S"_s, s).exec();
        }
        tr.commit();
    }
    kelm::registry::TfrmStanowiska* glowne = kelm::registry::frmStanowiska();
    // Without rebuilding the main tree the new unit would not be there to choose in the dialog.
    glowne->BudujDrzewo(glowne->tvStruktPrzeds);
    PrompterGuard prompts;
    auto& d = otworz();
    d.pcWykazCzynn->setCurrentIndex(1);
    wybierz(d.tvStrukt2, u"[U3] Duży"_s);
    const auto& pages = podglad();
    QStringList expected;
    for (int i = 1; i <= 402; ++i) expected << u"D"_s + QString::number(i).rightJustified(3, u'0') + u" Stan"_s;
    // The whole list is compared, so a workstation lost, doubled or moved anywhere among the 402
    // fails the test.
    EXPECT_EQ(controlTexts(pages, u"qrlStanow"_s), expected);
}

TEST_F(FactorLists, GroupsOfAChosenWorkstation) {
    PrompterGuard prompts;
    auto& d = otworz();
    wybierz(d.tvStrukt, u"[S01] Tokarz"_s);
    const auto& pages = podglad();
    // That workstation alone; by element no element holds it, so no element line and no mark.
    EXPECT_EQ(controlTexts(pages, u"Nazwa"_s), (QStringList{u"Hałas"_s, u"Benzen"_s, u"Pyły drewna"_s}));
    EXPECT_TRUE(controlTexts(pages, u"lSkrotNazwa"_s).join(QString()).isEmpty());
    // Benzene is listed without its mark here, unlike in the report for the whole enterprise.
    EXPECT_TRUE(controlTexts(pages, u"lTyp"_s).isEmpty());
    // The carcinogen list covers the element holding it: Frezer's thinner too.
    QTest::mouseClick(d.rbRakotworcze, Qt::LeftButton);
    // The first preview is closed before the next one is requested with the changed option.
    d.Podglad->close();
    const auto& rak = podglad();
    EXPECT_EQ(controlTexts(rak, u"Nazwa"_s), (QStringList{u"Benzen"_s, u"Rozcieńczalnik do farb (przykład)"_s}));
}

TEST_F(FactorLists, TheMenuButtonOpensTheDialogAlsoForAReadOnlyUser) {
    kelm::test::loginWithEveryRight(1);
    registerReports();
    TfrmWydruk menu;
    menu.show();
    kelm::test::pumpEvents();
    QString tytul;
    // The handler has to be set before the click: the menu opens the dialog modally, so the click
    // returns only after the handler has closed it.
    kelm::test::whenModalShown([&](QWidget* w) {
        tytul = w->windowTitle();
        // The run only reads: a preview by Enter, then closed.
        auto* d = static_cast<TfrmWykCzynn*>(w);
        // The preview is opened from inside the handler and must not start a modal loop of its
        // own, or the handler could not go on to close it.
        d->PodgladModalny = false;
        QTest::keyClick(d->eStopka, Qt::Key_Return);
        EXPECT_TRUE(d->Podglad);
        if (d->Podglad) d->Podglad->close();
        // Closing the dialog ends the modal loop and lets the click on the menu button return.
        w->close();
    });
    QTest::mouseClick(menu.Przycisk(u"bWykCzynSzkUc"_s), Qt::LeftButton);
    // Also shows that the handler ran at all, because tytul would otherwise still be empty.
    EXPECT_EQ(tytul, u"Wykaz czynników szkodliwych i uciążliwych w przedsiębiorstwie "_s);
    // The menu still holds the dialog after it was closed, so its type can be checked here.
    EXPECT_NE(dynamic_cast<TfrmWykCzynn*>(menu.Dialog(u"bWykCzynSzkUc"_s)), nullptr);
    // The registrations are shared by the whole program, so the button's dialog and the print
    // command are cleared for the tests that follow.
    registerReportDialog(u"bWykCzynSzkUc"_s, {});
    kelm::registry::UstawPolecenieWydrukow({});
}

} // namespace
