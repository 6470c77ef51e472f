// The lists of workstations by risk category, by multiple of the limit value and by exceeded
// action threshold: each dialog driven by clicks and keys on the test enterprise, its pages
// checked by their texts and golden dumps.

#include "report_fixture.h"
#include "reports/reports_menu.h"
#include "reports/risk_category_report.h"
#include "support/scripted_prompter.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;
using namespace kelm;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

constexpr int kHalas = 30001, kDrgMiejsc = 10100, kDrgOgolne = 10200;

class WorkstationLists : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        core::programState().DataStanu = QDate(2026, 3, 10);
        core::programState().DataWydruku = QDate(2026, 3, 11);
    }
    void TearDown() override {
        okno.reset();
        ReportFixture::TearDown();
    }
    // One result of a session: the factor, its grades (-1: none) and whether it was measured.
    struct Wynik {
        int czynn;
        int konc = -1;
        bool mierzony = true;
        int komp = -1, m = -1, k = -1, ml = -1;
    };
    // The factors on the workstation.
    static void przypisz(int stan, const QList<int>& czynniki) {
        for (int c : czynniki)
            core::DajBazeDanych().exec(u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (:S, :C)"_s,
                                       {{u"S"_s, stan}, {u"C"_s, c}});
    }
    // A session of the workstation with its results (of the session's year).
    void wyniki(int id, int stan, const QString& data, const QList<Wynik>& w) {
        QList<int> c;
        for (const Wynik& x : w) c << x.czynn;
        sesja(id, stan, data, c);
        auto& baza = core::DajBazeDanych();
        for (int n = 0; n < w.size(); ++n) {
            const Wynik& x = w[n];
            const int Id = id * 100 + n + 1;
            baza.exec(u"UPDATE PCzynSes SET DataPom = :D, Rok = :R, OcenaKonc = :O, OcenaKomp = :K, OcenaM = :M, "
                      u"OcenaK = :KK, OcenaMl = :Ml WHERE ID = :I"_s,
                      {{u"D"_s, data}, {u"R"_s, data.left(4).toInt()}, {u"O"_s, x.konc}, {u"K"_s, x.komp},
                       {u"M"_s, x.m}, {u"KK"_s, x.k}, {u"Ml"_s, x.ml}, {u"I"_s, Id}});
            if (!x.mierzony)
                baza.exec(u"UPDATE PCzynSes SET DataPom = NULL WHERE ID = :I"_s, {{u"I"_s, Id}});
        }
    }
    template <class D> D& pokaz() {
        auto d = std::make_unique<D>();
        d->PodgladModalny = false;
        d->show();
        kelm::test::pumpEvents();
        D& r = *d;
        okno = std::move(d);
        return r;
    }
    static void ustaw(QCheckBox* c, bool stan) {
        if (c->isChecked() != stan) QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
    }
    std::unique_ptr<TDialogRaportu> okno;
};

// ---------------------------------------------------------------------------------------------
// Risk categories.

TEST(RiskCategoryRules, TheBoxesGiveTheLevelsHighestFirst) {
    EXPECT_EQ(PoziomyKategorii(true, true, true), (QList<int>{40, 30, 20, 10}));
    EXPECT_EQ(PoziomyKategorii(true, false, false), (QList<int>{40, 30}));
    EXPECT_EQ(PoziomyKategorii(false, true, true), (QList<int>{20, 10}));
    EXPECT_TRUE(PoziomyKategorii(false, false, false).isEmpty());
    EXPECT_EQ(NazwaPoziomuRyzyka(40), u"PRACA WZBRONIONA"_s);
    EXPECT_EQ(NazwaPoziomuRyzyka(10), u"MAŁE"_s);
}

class RiskCategories : public WorkstationLists {
protected:
    void SetUp() override {
        WorkstationLists::SetUp();
        przypisz(S1, {kHalas, kDrgMiejsc, kDrgOgolne});
        przypisz(S2, {kHalas, kDrgOgolne});
        przypisz(S3, {kDrgMiejsc}); // noise no longer on the workstation
        przypisz(S4, {kHalas});
        wyniki(9001, S1, u"2025-05-01"_s, {{kHalas, 40}, {kDrgMiejsc, 30}, {kDrgOgolne, 20}});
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
        ustaw(d.cbDuze, c.duze);
        ustaw(d.cbSrednie, c.srednie);
        ustaw(d.cbMale, c.male);
        // A click on a box keeps the chosen element.
        EXPECT_EQ(d.WezelStrukt()->Id, E) << c.what;
        QTest::mouseClick(d.bPodglad, Qt::LeftButton);
        ASSERT_TRUE(d.Podglad) << c.what;
        const auto& pages = d.Forma()->Raport.pages();
        EXPECT_EQ(controlTexts(pages, u"lOcena"_s), c.poziomy) << c.what;
        EXPECT_EQ(controlTexts(pages, u"qrlStan"_s), c.stanowiska) << c.what;
        EXPECT_EQ(controlTexts(pages, u"eNazwa"_s), c.czynniki) << c.what;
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
    EXPECT_TRUE(prompts->calls.isEmpty());
    EXPECT_EQ(core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM TMPIDPOZ"_s).toInt(), 0);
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

TEST_F(RiskCategories, TheMenuButtonOpensTheDialog) {
    // Read-only: the menu asks nothing about the employment figures.
    kelm::test::loginWithEveryRight(1);
    registerReports();
    TfrmWydruk menu;
    menu.show();
    kelm::test::pumpEvents();
    QString tytul;
    kelm::test::whenModalShown([&](QWidget* w) {
        tytul = w->windowTitle();
        w->close();
    });
    QTest::mouseClick(menu.Przycisk(u"bStanRyz"_s), Qt::LeftButton);
    EXPECT_EQ(tytul, u"Zestawienie stanowisk w kategoriach ryzyka (wg oceny zatwierdzonej)"_s);
    EXPECT_NE(dynamic_cast<TfrmKatRyz*>(menu.Dialog(u"bStanRyz"_s)), nullptr);
    registerReportDialog(u"bStanRyz"_s, {});
    registry::UstawPolecenieWydrukow({});
}

} // namespace
