// The ionizing card printout on a database copy: the pages of small cards compared with checked-in
// dumps (a substance only; a device and a substance with the note of an exceeded dose, a device
// without its current class), the note only with the flag, the routes of the dispatcher.

#include "core/access_rights.h"
#include "core/program_state.h"
#include "factors/radiation/ionizing/ionizing_workstation.h"
#include "factors/radiation/ionizing/printouts/ionizing_printout.h"
#include "factors/vibration_lighting/printout_pages.h"
#include "framework/family_registry.h"
#include "support/card_session.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace wyd = kelm::test::wydruki;
using namespace kelm::ionizing;

namespace {

// Prints small ionizing cards from rows written straight into the tables and checks the result in
// three ways: single texts, the number of times a band was printed, and a dump of the pages
// against a stored one. SetUp adds the measurement to the session; a test then adds the result row
// with karta and the source rows with urzadzenie and substancja, and only after that calls strony,
// which prepares the pages. Dates are fixed throughout so that the dumps stay repeatable. The last
// test prints nothing and asks the family registry for its routes.
constexpr int kJpSes = 900751;
// One identifier joins the rows in PCzynSes, PPRMJON and PPRMJONP, and it is also what
// PrzygotujKarte receives.
constexpr int kJpPom = 900752;

class IonizingPrintout : public kelm::test::CardSession<kelm::test::IonizingWorkstation> {
protected:
    IonizingPrintout()
        : CardSession(kJpSes, u"Źródła"_s, u"2024-06-30"_s, {&kelm::core::TPrawaDostepu::PPROMIEN}) {}
    // The base runs first because the insert needs its database and the session kJpSes that the
    // new row refers to.
    void SetUp() override {
        CardSession::SetUp();
        kelm::core::programState().DataWydruku = QDate(2024, 7, 1);
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, 50010, 3, 8, 0, '2024-06-30')"_s,
             {{u"Id"_s, kJpPom}, {u"S"_s, kJpSes}});
    }
    // Writes the card's result row: P points for the device, Q for the substance. The flag is
    // stored as given, so no employee with a dose is needed to get the note printed.
    static void karta(const QString& Urz, int P, const QString& Subst, int Q, int Flaga) {
        exec(u"INSERT INTO PPRMJON (ID, IDSESJAPOM, IDCZYNN, NAZWAURZ, WARTRYZYKAURZ, NAZWASUBST, WARTRYZYKASUBST, "
             u"PRZEKRDAWKA) VALUES (:Id, :S, 50010, :U, :P, :Su, :Q, :F)"_s,
             {{u"Id"_s, kJpPom}, {u"S"_s, kJpSes}, {u"U"_s, Urz}, {u"P"_s, P}, {u"Su"_s, Subst}, {u"Q"_s, Q},
              {u"F"_s, Flaga}});
    }
    // A source row of TYP 1. The substance's choices are -1, not chosen, and Imax is a parameter
    // so that a test can leave the current class out with -1. Nr tells apart the sources that
    // share one ID.
    static void urzadzenie(int Nr, const QString& Nazwa, int Imax) {
        exec(u"INSERT INTO PPRMJONP (ID, POMIARID, TYP, NAZWA, WARTRYZYKA, EMAXURZ, IMAX, BLOKADA, GRUPA, AKTYW, "
             u"AKTYWPRZEDZ, TYPCZYNNOSCI, RODZPRM, POLOKRES, EMAXSUBST, ROWNWARTEKSP, MAXZASIEGPRMBETA) "
             u"VALUES (:Id, :N, 1, :Nz, 7, 3, :I, 1, -1, 0, -1, -1, -1, -1, -1, -1, -1)"_s,
             {{u"Id"_s, kJpPom}, {u"N"_s, Nr}, {u"Nz"_s, Nazwa}, {u"I"_s, Imax}});
    }
    // A source row of TYP 2, the mirror of urzadzenie: here the device's choices are -1. The
    // activity of 2.5 lets a test see how decimals are printed.
    static void substancja(int Nr, const QString& Nazwa) {
        exec(u"INSERT INTO PPRMJONP (ID, POMIARID, TYP, NAZWA, WARTRYZYKA, EMAXURZ, IMAX, BLOKADA, GRUPA, AKTYW, "
             u"AKTYWPRZEDZ, TYPCZYNNOSCI, RODZPRM, POLOKRES, EMAXSUBST, ROWNWARTEKSP, MAXZASIEGPRMBETA) "
             u"VALUES (:Id, :N, 2, :Nz, 12, -1, -1, -1, 1, 2.5, 1, 0, 1, 2, 3, 0, 1)"_s,
             {{u"Id"_s, kJpPom}, {u"N"_s, Nr}, {u"Nz"_s, Nazwa}});
    }
    // The report gets its own fixed print date before the pages are prepared. The form stays with
    // the caller, since the tests read its print counts afterwards.
    static std::vector<kelm::report::Page> strony(TEdPromJonR1Form& w) {
        w.QuickReport.setPrintDate(QDateTime(QDate(2024, 7, 1), QTime(12, 0)));
        return w.PrzygotujKarte(true, kJpPom);
    }
    static void porownaj(const std::vector<kelm::report::Page>& Strony, const QString& Plik) {
        const auto g = kelm::report::compareWithGolden(
            kelm::report::dumpPages(Strony), kelm::test::sourceDir() + u"/tests/factors/radiation/golden/"_s + Plik);
        EXPECT_TRUE(g.ok) << g.message.toStdString();
    }
    // The text of the control in the band (the base's headings use some of the same names).
    static QString tekst(const std::vector<kelm::report::Page>& Strony, const QString& Kontrolka,
                         const QString& Pasmo = u"PrimaryMeas1"_s) {
        // The first match wins. QRLabel23 is accepted from whichever band holds it, while other
        // controls must lie in Pasmo.
        for (const auto& t : kelm::report::texts(Strony))
            if (t.control == Kontrolka && (t.band == Pasmo || Kontrolka == u"QRLabel23"_s)) return t.text;
        // A marker instead of an empty string, so a control that was not printed differs from one
        // printed without text.
        return u"<none>"_s;
    }
};

TEST_F(IonizingPrintout, ASubstanceOnlyPrintsOneLineWithItsAdmissiblePoints) {
    karta(QString(), 0, u"Co-60"_s, 16, 0);
    substancja(1, u"Co-60"_s);
    TEdPromJonR1Form w;
    const auto s = strony(w);
    EXPECT_EQ(tekst(s, u"QRLabel23"_s), u"Wartość wyznaczona"_s);
    EXPECT_EQ(tekst(s, u"lParam"_s), u"Ryzyko od substancji"_s);
    // 16 is the value given to karta; the source row says 12. The result line therefore takes its
    // points from PPRMJON, not from the list of sources.
    EXPECT_EQ(tekst(s, u"lParamWart"_s), u"16"_s);
    EXPECT_EQ(tekst(s, u"lWartDop"_s), u"18"_s);
    EXPECT_EQ(w.QuickReport.printCounts().value(u"qrbWynik2"_s), 0) << "no second line";
    EXPECT_EQ(w.QuickReport.printCounts().value(u"qrbUwaga"_s), 0) << "no note without the flag";
    EXPECT_EQ(w.QuickReport.printCounts().value(u"Detail"_s), 0) << "no device row";
    EXPECT_EQ(w.QuickReport.printCounts().value(u"ChildBand1"_s), 1);
    const QStringList t = wyd::Teksty(s);
    EXPECT_TRUE(t.contains(u"2.5"_s)) << "the activity with the decimals it needs";
    EXPECT_TRUE(t.contains(u"gamma i/lub beta"_s));
    EXPECT_TRUE(t.contains(u"Magazynowanie, diagnostyka lekarska"_s));
    porownaj(s, u"ionizing_print_substance.txt"_s);
}

TEST_F(IonizingPrintout, ADeviceAndASubstanceWithTheNoteOfAnExceededDose) {
    karta(u"RTG"_s, 7, u"Co-60"_s, 12, 1);
    urzadzenie(1, u"RTG"_s, -1);
    substancja(2, u"Co-60"_s);
    // A third source with TYP -1 belongs to neither kind. Detail and ChildBand1 must both stay at
    // 1 although the card now has three source rows.
    exec(u"INSERT INTO PPRMJONP (ID, POMIARID, TYP, NAZWA, WARTRYZYKA) VALUES (:Id, 3, -1, '', 0)"_s,
         {{u"Id"_s, kJpPom}});
    TEdPromJonR1Form w;
    const auto s = strony(w);
    // With both parts present the device takes the first line, 7 against an admissible 6, and the
    // substance moves to qrbWynik2 with its 12 points.
    EXPECT_EQ(tekst(s, u"lParam"_s), u"Ryzyko od urządzenia"_s);
    EXPECT_EQ(tekst(s, u"lParamWart"_s), u"7"_s);
    EXPECT_EQ(tekst(s, u"lWartDop"_s), u"6"_s);
    EXPECT_EQ(w.QuickReport.printCounts().value(u"qrbWynik2"_s), 1);
    EXPECT_EQ(tekst(s, u"WARTRYZYKASUBST"_s, u"qrbWynik2"_s), u"12"_s);
    EXPECT_EQ(w.QuickReport.printCounts().value(u"qrbUwaga"_s), 1) << "the note once";
    EXPECT_EQ(w.QuickReport.printCounts().value(u"Detail"_s), 1) << "a row without a kind prints neither";
    EXPECT_EQ(w.QuickReport.printCounts().value(u"ChildBand1"_s), 1);
    const QStringList t = wyd::Teksty(s);
    EXPECT_TRUE(t.contains(u"Stwierdzono przekroczenie dawek promieniowania jonizującego u osób zatrudnionych na "
                           u"stanowisku."_s));
    EXPECT_TRUE(t.contains(u">= 200 keV"_s));
    EXPECT_FALSE(t.contains(u"< 5 mA"_s)) << "no current class: empty";
    porownaj(s, u"ionizing_print_both.txt"_s);
}

TEST_F(IonizingPrintout, TheDispatcherRoutesEveryVersionToThisPrintout) {
    const auto& r = kelm::framework::FamilyRegistry::current();
    for (int v : {0, 1, 2}) {
        // The lookup result is dereferenced on the next line, so a missing route has to end the
        // test here.
        ASSERT_TRUE(r.cardPrintout(50010, v));
        EXPECT_EQ(r.cardPrintout(50010, v)->printoutClass, u"TEdPromJonR1Form"_s);
        ASSERT_TRUE(r.cardEditor(50010, v));
        EXPECT_EQ(r.cardEditor(50010, v)->helpContext, 33031701);
    }
    const auto pary = r.cardTables(50010);
    // The size is asserted before the first pair is read.
    ASSERT_EQ(pary.size(), 1);
    EXPECT_EQ(pary[0].detailTable, u"PPRMJONP"_s);
}

} // namespace
