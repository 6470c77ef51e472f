// The 0 Hz - 300 GHz card printout on a database copy: the card's summary, two lines per
// component with the captions of its quantity, the points with their component's captions (also
// beyond the tenth component), compared with a checked-in page dump; the dispatcher's printout
// exported to PDF.

#include "core/access_rights.h"
#include "core/options.h"
#include "core/program_state.h"
#include "em0300_workstation.h"
#include "factors/emf/em0300/printouts/em0300_printout.h"
#include "factors/vibration_lighting/printout_pages.h"
#include "framework/card_dispatch.h"
#include "support/card_session.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::emf;
namespace wyd = kelm::test::wydruki;

namespace {
// Stores one card by plain SQL and checks what the printout makes of it, first through the form
// itself, then through the dispatcher and its preview. karta() writes the session and summary
// rows, skladowa() a component and punkt() a point; jedenascie() calls them in that order for both
// tests that print. The rows share kPomWyd as their ID, and a point finds its component by the
// number in POMIARID. The choice of captions is tested apart and needs no rows.
constexpr int kSesWyd = 900711;
constexpr int kPomWyd = 900712;

// A component row: number, frequency, unit, quantity, units, maxima, dose multiples, zones.
struct Skl {
    // Filled by position, so the order of the fields must match the braces in jedenascie(). Among
    // the numbers -1 marks a value the component lacks: the "S" row has -1 for w2, wk, d2 and dk,
    // and an empty j2.
    int nr;
    double f;
    const char16_t *jedn, *wielk, *j1, *j2, *typPola;
    // wk and dk go to WART2MAXKON and KRDOZ2KON, a further maximum and dose multiple that only
    // value 2 has. This fits the counts in the test, which expect "H :" twice for a component but
    // "E :" once.
    double imp, w1, w2, wk, d1, d2, dk;
    int zc, zk;
};
} // namespace

class EM0300Printout : public kelm::test::CardSession<kelm::test::EM0300Workstation> {
protected:
    EM0300Printout()
        : CardSession(kSesWyd, u"Pola"_s, u"2012-05-10"_s, {&kelm::core::TPrawaDostepu::PELEKTROM}) {}
    void SetUp() override {
        CardSession::SetUp();
        // A fixed day, so that a print date on the pages cannot make them differ from the
        // checked-in dump tomorrow.
        kelm::core::programState().DataWydruku = QDate(2012, 6, 1);
    }
    // The options are global to the program, so they are reset here, before the base class tears
    // down, and do not pass from one test to the next.
    void TearDown() override {
        kelm::core::resetOpcje();
        CardSession::TearDown();
    }
    // The summary is stored ready-made and not worked out from the components added later. Its
    // zones (1 and 2), classes (2 and 3) and indices are therefore free to differ from what the
    // eleven components would give; the printout has to show the stored ones.
    static void karta() {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, 40010, 3, 480, 0, '2012-05-10')"_s,
             {{u"Id"_s, kPomWyd}, {u"S"_s, kSesWyd}});
        exec(
            u"INSERT INTO PEM0300 (ID, IDSESJAPOM, IDCZYNN, TYPCSTREF, TYPKSTREF, FWCSTREF, FWKSTREF, "
            u"SYMCSTREF, "
            u"SYMKSTREF, TYPCEKSP, TYPKEKSP, FWCRYZ, FWKRYZ, WARTWCRYZ, WARTWKRYZ, MAXWCPOLRYZ, MAXWKPOLRYZ, "
            u"FEMAXIMP, CZASPSTREF, TYPZRSTREF) VALUES (:Id, :S, 40010, 1, 2, '50 Hz', '50 Hz', 'Z1', 'Z2', "
            u"2, 3, "
            u"'50 Hz; 1 GHz', '50 Hz', 1.2345, 0.5, '{6000[V/m];}; ', '{2 [mT]};', '1 GHz', 1.5, 2)"_s,
            {{u"Id"_s, kPomWyd}, {u"S"_s, kSesWyd}});
    }
    // Every value is bound except the frequency range, which is 'od-do' for each component.
    static void skladowa(const Skl& s) {
        exec(u"INSERT INTO PEM0300P (ID, POMIARID, WARTFZM, PRZEDZFZM, FZMJEDN, WARTWIELK, WART1JEDN, "
             u"WART2JEDN, "
             u"TYPPOLA, WARTEMAXIMP, WART1MAX, WART2MAX, WART2MAXKON, KRDOZ1, KRDOZ2, KRDOZ2KON, RODZCSTREF, "
             u"RODZKSTREF) VALUES (:Id, :Nr, :F, 'od-do', :J, :W, :J1, :J2, :T, :I, :W1, :W2, :WK, :D1, :D2, "
             u":DK, "
             u":ZC, :ZK)"_s,
             {{u"Id"_s, kPomWyd},
              {u"Nr"_s, s.nr},
              {u"F"_s, s.f},
              {u"J"_s, QString::fromUtf16(s.jedn)},
              {u"W"_s, QString::fromUtf16(s.wielk)},
              {u"J1"_s, QString::fromUtf16(s.j1)},
              {u"J2"_s, QString::fromUtf16(s.j2)},
              {u"T"_s, QString::fromUtf16(s.typPola)},
              {u"I"_s, s.imp},
              {u"W1"_s, s.w1},
              {u"W2"_s, s.w2},
              {u"WK"_s, s.wk},
              {u"D1"_s, s.d1},
              {u"D2"_s, s.d2},
              {u"DK"_s, s.dk},
              {u"ZC"_s, s.zc},
              {u"ZK"_s, s.zk}});
    }
    // Skladowa must be the nr of a component already described on the card; Nr counts the points
    // within it. An E or H of -1 means not measured, as for the point of the eleventh component.
    static void punkt(int Skladowa, int Nr, double E, double H) {
        exec(u"INSERT INTO PEM0300PP (ID, POMIARID, NRPOM, SYMBPNT, CZYNNOSC, SYMBZR, PIONTYP, CZESCCIALA, "
             u"WARTEZM, "
             u"WYSEZM, WARTHZM, WYSHZM, CZASEKSP) VALUES (:Id, :P, :Nr, 'A', 'Obsługa', 'Z1', 'SP', 'ciało', "
             u":E, "
             u"1.5, :H, -1, 2)"_s,
             {{u"Id"_s, kPomWyd}, {u"P"_s, Skladowa}, {u"Nr"_s, Nr}, {u"E"_s, E}, {u"H"_s, H}});
    }
    // A card of eleven components: "S" at 1 GHz, "E+H" without points at the work position, "E+B"
    // at 50 Hz, then eight "E+H" components; points of the third and of the eleventh.
    static void jedenascie() {
        karta();
        skladowa({1, 1, u"GHz", u"S", u"[W/m2]", u"", u"T", 2.5, 4, -1, -1, 0.35, -1, -1, 1, 0});
        skladowa({2, 27, u"MHz", u"E+H", u"[V/m]", u"[A/m]", u"N", 0, -1, -1, -1, -1, -1, -1, 0, 0});
        skladowa({3, 50, u"Hz", u"E+B", u"[kV/m]", u"[mT]", u"", 0, 6, 0.3, 2, 0.36, 0.02, 0.5, 1, 2});
        for (int nr = 4; nr <= 11; ++nr)
            skladowa({nr, double(nr), u"kHz", u"E+H", u"[V/m]", u"[A/m]", u"", 0, 10, 1, -1, 0.01, 0.01, -1,
                      0, 0});
        // Components 3 and 11 alone have points: the third tests the "B :" caption in the points,
        // the eleventh that a two-digit number still finds its own component.
        punkt(3, 1, 6, 0.3);
        punkt(11, 1, -1, 1);
    }
};

TEST_F(EM0300Printout, CardOfElevenComponents) {
    jedenascie();
    TEdEM0300R1Form w;
    const auto& strony = w.PrzygotujKarte(true, kPomWyd);
    ASSERT_FALSE(strony.empty());
    // contains() on this list compares whole texts, not parts of them, so "1.23" proves that the
    // stored 1.2345 is printed with two decimals and "0.5" that no zero is added.
    const QStringList t = wyd::Teksty(strony);
    // The summary.
    for (const QString& s : {u"Ciało"_s, u"Kończyny"_s, u"zagrożenia/pośrednia"_s, u"niebezpieczna"_s,
                             u"nadmierna"_s, u"50 Hz; 1 GHz"_s, u"1.23"_s, u"0.5"_s})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
    // "S": its caption and value, no value 2, "nie dotyczy" as the limbs zone; the pulse maximum.
    EXPECT_TRUE(t.contains(u"S :"_s));
    EXPECT_TRUE(t.contains(u"[W/m2]"_s));
    // The pulse maximum of component 1, the only one with imp above 0.
    EXPECT_TRUE(t.contains(u"2.5"_s));
    EXPECT_TRUE(t.contains(u"B :"_s));
    const int nieDotyczy = int(t.count(u"nie dotyczy"_s));
    EXPECT_GE(nieDotyczy, 2) << "the S component's limbs zone and the pulse of the unpulsed ones";
    // The points: under "E :" and "B :" of their own component, also for the eleventh.
    EXPECT_GE(int(t.count(u"E :"_s)), 10 + 2);
    // Nine components are "E+H" (2 and 4 to 11) with two captions each, and the point of the
    // eleventh adds one: 19. The "E :" count above is those nine, the "E+B" component and two
    // points: 12. These are lower bounds; the exact layout is left to the dump.
    EXPECT_GE(int(t.count(u"H :"_s)), 9 * 2 + 1);
    EXPECT_TRUE(t.contains(u"Szczegółowe dane pomiarowe dla każdej z częstotliwości"_s));
    EXPECT_TRUE(t.contains(u"Obsługa"_s));
    // A wanted change of the layout or of the rows in jedenascie() needs the golden file changed
    // with it.
    const auto g = kelm::report::compareWithGolden(
        kelm::report::dumpPages(strony),
        kelm::test::sourceDir() + u"/tests/factors/emf/em0300/golden/card_eleven_components.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

TEST_F(EM0300Printout, CaptionsByQuantity) {
    // A single quantity leaves the second caption empty, and an empty quantity leaves both empty.
    const struct {
        const char16_t* wielk;
        const char16_t *o1, *o2;
    } cases[] = {{u"E", u"E :", u""}, {u"H", u"H :", u""},      {u"E+H", u"E :", u"H :"},
                 {u"S", u"S :", u""}, {u"E+B", u"E :", u"B :"}, {u"", u"", u""}};
    for (const auto& c : cases) {
        const auto [o1, o2] = TEdEM0300R1Form::OpisyWielkosci(QString::fromUtf16(c.wielk));
        EXPECT_EQ(o1, QString::fromUtf16(c.o1));
        EXPECT_EQ(o2, QString::fromUtf16(c.o2));
    }
}

TEST_F(EM0300Printout, DispatcherPrintsAndExports) {
    kelm::test::PrompterGuard prompts;
    jedenascie();
    // 40010 is the factor number karta() stores in IDCZYNN, and the dispatcher is given the same
    // one.
    ASSERT_TRUE(kelm::framework::DrukujKarteCzynnika(nullptr, kPomWyd, 40010, true, 1));
    kelm::output::TfrmPodglad* podglad = wyd::OtwartyPodglad();
    ASSERT_NE(podglad, nullptr);
    // Only the first page is read here, enough to show that the preview holds this card; the full
    // content is checked in the first test.
    const QStringList t = kelm::report::pageTexts(podglad->qrPodglad->pages().front());
    EXPECT_TRUE(t.contains(u"Ciało"_s));
    wyd::EksportujDoPdf(podglad, *prompts);
}
