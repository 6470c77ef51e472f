// The laser card printouts on a database copy: the pages of small cards of both versions compared
// with checked-in dumps (a quantity code outside the tables, a zero limit, a continuous laser above
// 600 nm, a second laser that assesses the photochemical hazard again), the red mark of a multiple
// above 1, the dispatcher's routes and an export to PDF; both editors opened from the dispatcher.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/program_state.h"
#include "factors/radiation/laser/laser_workstation.h"
#include "factors/radiation/laser/printouts/laser_printouts.h"
#include "factors/vibration_lighting/printout_pages.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "support/card_session.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace wyd = kelm::test::wydruki;
using namespace kelm::radiation;

namespace {

// Fixed keys for the inserted rows. The second one is shared by the session's factor row, the card
// and its lasers and points, so one :Id binds them together.
constexpr int kLpSes = 900731;
constexpr int kLpPom = 900732;

class LaserPrintouts : public kelm::test::CardSession<kelm::test::LaserWorkstation> {
protected:
    LaserPrintouts() : CardSession(kLpSes, u"Lasery"_s, u"2012-05-10"_s, {&kelm::core::TPrawaDostepu::PPROMIEN}) {}
    void SetUp() override {
        CardSession::SetUp();
        // The program's print date is pinned because the printed pages are compared with stored
        // dumps; today's date would make them differ every day.
        kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
        // The factor row comes first: the card rows the tests insert later carry the same ID, and
        // the printout is asked for by it.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, 50006, 3, 8, 0, '2012-05-10')"_s,
             {{u"Id"_s, kLpPom}, {u"S"_s, kLpSes}});
    }
    // Binds :Id and nothing else, so a statement with further parameters has to call exec itself.
    static void wykonaj(const QString& sql) { exec(sql, {{u"Id"_s, kLpPom}}); }
    // The quantity code, the measured value and the limit are open because the version-1 test
    // varies them. Everything else is constant, including the single measuring point, so that the
    // dumps stay comparable.
    static void kartaV1(int JednPom, double WartZm, double WartDop) {
        exec(u"INSERT INTO PPRMLAS (ID, IDSESJAPOM, IDCZYNN, WERSJA, KLASALAS, JEDNPOM, WARTZM, WARTDOP, CZASEKSP, "
             u"DLFALI, SRWIAZKI) VALUES (:Id, :S, 50006, 1, 'II', :J, :W, :D, 1, 1064, 2)"_s,
             {{u"Id"_s, kLpPom}, {u"S"_s, kLpSes}, {u"J"_s, JednPom}, {u"W"_s, WartZm}, {u"D"_s, WartDop}});
        wykonaj(u"INSERT INTO PPRMLASP (ID, POMIARID, CZYNNOSC, LAMBDA, TIMP, LICZIMP, D, PX, PY, PZ, THETA, ALFA, "
                u"E1, E2, E3, EIMP, TYPNARAZENIA, TS) VALUES (:Id, 1, 'Cięcie', 1064, 0.001, 1, 2, 1, 2, 3, 0.5, 1, "
                u"3, 3, 3, 100, 'oko', 1)"_s);
    }
    // A version-2 card: the card row of a continuous laser at 650 nm (slot 1 only), lasers and
    // points as given.
    static void kartaV2() {
        // Slot 1 holds 12.5 against a limit of 6.36, a multiple of about 1.97. Slots 2 and 3 carry
        // the unit code -1, which marks a slot as not assessed.
        wykonaj(u"INSERT INTO PPRMLAS (ID, IDSESJAPOM, IDCZYNN, WERSJA, PROM, OKOSKORA, DLFALI, WARTZM, WARTZM1, "
                u"WARTDOP1, JEDN1, WARTZM2, WARTDOP2, JEDN2, WARTZM3, WARTDOP3, JEDN3) "
                u"VALUES (:Id, 1, 50006, 2, 0, 1, 650, 50, 12.5, 6.36, 1, 0, 0, -1, 0, 0, -1)"_s);
    }
    static void laser(int Nr, int Rezim, double DlFali) {
        // ID is the card's key and IDPOM the number of the laser within it. The points refer to
        // their laser through the same pair.
        exec(u"INSERT INTO PPRMLASP_01 (ID, IDPOM, REZIMPRACY, DLFALI, ODLZRODLOOD, ODLZRODLO, ODLPODLOZE, CZESTOT, "
             u"TIMP) VALUES (:Id, :N, :R, :L, 'od urządzenia laserowego:', 2, 1, 0, 0)"_s,
             {{u"Id"_s, kLpPom}, {u"N"_s, Nr}, {u"R"_s, Rezim}, {u"L"_s, DlFali}});
    }
    static void punkt(int Laser, int Nr, int Jedn3) {
        // IDPOM is again the laser's number, while POMIARID numbers the points under it. Slot 3
        // always receives 5 and 10; Jedn3 alone decides whether it counts, and -1 leaves it out in
        // spite of those values.
        exec(u"INSERT INTO PPRMLASPP_01 (ID, IDPOM, POMIARID, CZYNNOSC, PX, PY, OKOSKORA, KATALFA, TJEDN, TCALK, "
             u"WARTZM, WARTZM1, WARTDOP1, JEDN1, WARTZM2, WARTDOP2, JEDN2, WARTZM3, WARTDOP3, JEDN3) VALUES "
             u"(:Id, :L, :N, 'Obsługa', 1, 2, 1, 1, 0.25, 100, 50, 12.5, 6.36, 1, 0, 0, -1, 5, 10, :J3)"_s,
             {{u"Id"_s, kLpPom}, {u"L"_s, Laser}, {u"N"_s, Nr}, {u"J3"_s, Jedn3}});
    }
    // A template, since it is used with the two printout forms, one per card version. The report's
    // own print date and time are fixed too, for the same reason as the program's.
    template <class F> static std::vector<kelm::report::Page> strony(F& w) {
        w.QuickReport.setPrintDate(QDateTime(QDate(2016, 4, 1), QTime(12, 0)));
        return w.PrzygotujKarte(true, kLpPom);
    }
    // Compares the whole page dump with a file in the source tree. A change of layout therefore
    // fails here even where the single texts checked by a test still agree.
    static void porownaj(const std::vector<kelm::report::Page>& Strony, const QString& Plik) {
        const auto g = kelm::report::compareWithGolden(
            kelm::report::dumpPages(Strony), kelm::test::sourceDir() + u"/tests/factors/radiation/golden/"_s + Plik);
        EXPECT_TRUE(g.ok) << g.message.toStdString();
    }
    static QString tekst(const std::vector<kelm::report::Page>& Strony, const QString& Kontrolka) {
        const auto t = wyd::Tekst(Strony, Kontrolka);
        return t ? t->text : u"<none>"_s;
    }
    // The mark is recognised by a rectangle in the dump; its colour is not examined here but is
    // left to the stored dump.
    static bool czerwonyZnak(const std::vector<kelm::report::Page>& Strony) {
        return kelm::report::dumpPages(Strony).contains(u"rect"_s);
    }
};

// The first card has a known quantity and 100 / 50 = 2, hence the mark. The second has a quantity
// code without a text and a limit of 0, where the multiple is printed as 0 and no mark appears.
TEST_F(LaserPrintouts, Version1QuantityTextsMultipleAndMark) {
    struct Przypadek {
        int jednPom;
        double wartZm, wartDop;
        const char16_t *opis, *jedn;
        bool znak;
        const char* wzor;
    } przypadki[] = {
        {1, 100, 50, u"Natężenie napromienienia N", u"[J/m^2]", true, "laser_print_v1.txt"},
        {7, 100, 0, nullptr, nullptr, false, "laser_print_v1_no_quantity.txt"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wzor);
        // Both cases use the same key, so the rows of the case before must go before the card is
        // inserted again.
        wykonaj(u"DELETE FROM PPRMLASP WHERE ID = :Id"_s);
        wykonaj(u"DELETE FROM PPRMLAS WHERE ID = :Id"_s);
        kartaV1(p.jednPom, p.wartZm, p.wartDop);
        TEdRadLR1Form w;
        const auto s = strony(w);
        // A code outside the tables prints no quantity and no unit.
        EXPECT_EQ(tekst(s, u"OpisWart"_s), p.opis ? QString::fromUtf16(p.opis) : QString());
        EXPECT_EQ(tekst(s, u"Jedn"_s), p.jedn ? QString::fromUtf16(p.jedn) : QString());
        // With no limit there is nothing to divide by, and 0 is expected in place of a quotient.
        EXPECT_EQ(tekst(s, u"Krotn"_s), p.wartDop > 0 ? u"2"_s : u"0"_s);
        EXPECT_EQ(czerwonyZnak(s), p.znak);
        EXPECT_EQ(tekst(s, u"QRLabel23"_s), u"Wartość zmierzona"_s);
        porownaj(s, QString::fromLatin1(p.wzor));
    }
}

// The card row, a continuous laser at 650 nm, controls the hazard rows of the first part. The
// details after it follow the lasers: headings are decided for each laser from its own points, so
// the second may show a slot that the first left out.
TEST_F(LaserPrintouts, Version2HazardRowsAndEachLasersHeadings) {
    kartaV2();
    // The first laser's first point leaves slot 3 unassessed; the second laser's assesses it.
    laser(1, 0, 650);
    // Two points under one laser show that headings are not repeated for every point.
    punkt(1, 1, -1);
    punkt(1, 2, -1);
    laser(2, 1, 500);
    punkt(2, 1, 1); // slots 1 and 3
    TEdRadLR1Form_01 w;
    const auto s = strony(w);
    // A continuous laser above 600 nm: rows "3" and "4" without number and hazard text.
    EXPECT_EQ(tekst(s, u"lLp2"_s), u"2"_s);
    EXPECT_EQ(tekst(s, u"lLp3"_s), u"<none>"_s);
    EXPECT_EQ(tekst(s, u"lLp4"_s), u"<none>"_s);
    EXPECT_TRUE(tekst(s, u"lZagrozenie1"_s).startsWith(u"Zagrożenie termiczne oka"_s)) << tekst(s, u"lZagrozenie1"_s).toStdString();
    EXPECT_EQ(tekst(s, u"PROM"_s), u"Natężenie napromienienia [W/m2]"_s);
    const QStringList t = wyd::Teksty(s);
    EXPECT_TRUE(t.contains(u"Szczegółowe dane pomiarowe dla lasera"_s));
    // count() compares whole strings, so the longer heading ending in "dla lasera" is not included
    // in the 2.
    EXPECT_EQ(t.count(u"Szczegółowe dane pomiarowe"_s), 2) << "one heading per laser";
    // The second laser shows its photochemical heading and the column headings under it.
    EXPECT_EQ(t.filter(u"Zagrożenie fotochemiczne"_s).size(), 1);
    // Laser 1 has two points yet adds a single column heading, for slot 1. Laser 2 adds one for
    // slot 1 and one for slot 3, which makes three.
    EXPECT_EQ(t.count(u"Wartość do oceny"_s), 1 + 2) << "laser 1: slot 1; laser 2: slots 1 and 3";
    porownaj(s, u"laser_print_v2.txt"_s);
}

// First the routing table is read without opening anything: versions 0 and 1 share the forms,
// version 2 has its own. After that the routes are used for real, for both editors and for the
// version-2 printout.
TEST_F(LaserPrintouts, RoutesEditorsFromTheDispatcherAndPdf) {
    const auto& r = kelm::framework::FamilyRegistry::current();
    const struct {
        int wersja;
        const char16_t *edytor, *wydruk;
        bool poddane;
    } trasy[] = {{0, u"TEdRadLForm", u"TEdRadLR1Form", false},
                 {1, u"TEdRadLForm", u"TEdRadLR1Form", false},
                 {2, u"TEdRadLForm_01", u"TEdRadLR1Form_01", true}};
    for (const auto& k : trasy) {
        const auto* e = r.cardEditor(50006, k.wersja);
        ASSERT_NE(e, nullptr) << k.wersja;
        EXPECT_EQ(e->editorClass, QString::fromUtf16(k.edytor));
        EXPECT_EQ(e->helpContext, 33030801);
        EXPECT_EQ(e->usesSubDetail, k.poddane);
        const auto* p = r.cardPrintout(50006, k.wersja);
        ASSERT_NE(p, nullptr) << k.wersja;
        EXPECT_EQ(p->printoutClass, QString::fromUtf16(k.wydruk));
    }
    // A version without a route must give a null pointer and not fall back to the newest form.
    EXPECT_EQ(r.cardEditor(50006, 3), nullptr);
    EXPECT_EQ(r.cardPrintout(50006, 3), nullptr);

    // Both editors open from the dispatcher; Rezygnuj leaves the card as it was.
    kelm::test::PrompterGuard prompts;
    // A single version-2 card is enough for both editors, because the version passed to the
    // dispatcher selects the form.
    kartaV2();
    for (const auto& [wersja, okno] : {std::pair{1, u"EdRadLForm"_s}, std::pair{2, u"EdRadLForm_01"_s}}) {
        bool otwarty = false;
        // The action has to be set up before the editor is opened, since the modal call does not
        // return until the form is closed from within it.
        kelm::test::whenModalShown(okno, [&](QWidget* w) {
            otwarty = true;
            static_cast<kelm::framework::TBaseForm*>(w)->IgnoreBtn->click();
        });
        // false alone could also mean that no editor appeared, so the flag set inside the action
        // is checked as well.
        EXPECT_FALSE(kelm::framework::EdytujKarteCzynnika(nullptr, kLpPom, kLpSes, 50006, wersja));
        EXPECT_TRUE(otwarty) << wersja;
    }

    // The printout needs a laser with a point, since the heading looked for below belongs to the
    // laser details. They are added after the editors have been closed.
    laser(1, 0, 650);
    punkt(1, 1, -1);
    // The call leaves a preview window open, which is then fetched, read and used for the export.
    ASSERT_TRUE(kelm::framework::DrukujKarteCzynnika(nullptr, kLpPom, 50006, true, 2));
    kelm::output::TfrmPodglad* podglad = wyd::OtwartyPodglad();
    ASSERT_NE(podglad, nullptr);
    EXPECT_TRUE(kelm::report::pageTexts(podglad->qrPodglad->pages().front())
                    .contains(u"Szczegółowe dane pomiarowe dla lasera"_s));
    wyd::EksportujDoPdf(podglad, *prompts);
}

} // namespace
