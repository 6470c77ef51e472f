// Texts and grades of a measurement that need no database.

#include "core/delphi.h"
#include "core/options.h"
#include "framework/measurement.h"
#include "framework/workstation_factor.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::core::toDateTime;

namespace {

// Builds a measurement with no session and no kind, so these tests can call only methods that
// manage without both. The factor id can be chosen because the next examination date depends on
// it.
std::unique_ptr<TGenPomCzynnika> pomiar(int IdCzynn = 30001) {
    return std::make_unique<TGenPomCzynnika>(
        nullptr,
        std::make_unique<TGenSpecCzynnik>(IdCzynn, u"K"_s, u"Hałas"_s, nullptr, nullptr, 70, u""_s, 0));
}

// Restores the shared options when the test's scope ends, even if an assertion leaves the test
// early.
struct OptionsGuard {
    ~OptionsGuard() { kelm::core::resetOpcje(); }
};

TEST(MeasurementTexts, NewMeasurementStartsWithItsInitialValues) {
    auto p = pomiar();
    EXPECT_EQ(p->Id, 0);
    // The default exposure is 480 minutes, that is 8 hours.
    EXPECT_EQ(p->CzasEksp, 480.0f);
    EXPECT_EQ(p->Jednostka, u"[min]"_s);
    EXPECT_EQ(p->IdPracow, -1);
    EXPECT_EQ(p->OcenaKonc, -1);
    EXPECT_EQ(p->OcenaKomp, -1);
    EXPECT_EQ(p->Mierzony, 1);
    EXPECT_EQ(p->Status, 0);
    EXPECT_EQ(p->MAKS_M, -1.0f);
    EXPECT_EQ(p->WYB_ML, -1.0f);
    EXPECT_EQ(p->Wart, -1.0f);
    EXPECT_EQ(p->DajIdCzynn(), 30001);
    EXPECT_EQ(p->DajNazweCzynn(), u"Hałas"_s);
    // A plain measurement answers with these fixed names instead of a result.
    EXPECT_EQ(p->DajWynikPom(), u"KRTWynikPom"_s);
    EXPECT_EQ(p->DajNazweParamIJedn(), u"KRTNazwaParamIJedn"_s);
    EXPECT_EQ(p->DajMaxKrotnGrup(1, 1, 1, 1), -1.0f);
    EXPECT_EQ(p->DajWersjeKarty(), 0);
    EXPECT_EQ(p->DajJednCzasuEksp(), u"[min]"_s);
}

TEST(MeasurementTexts, FinalGradeTexts) {
    const struct {
        int ocena;
        const char16_t* tekst;
    } cases[] = {{-1, u""},     {0, u"Nieokreślone"},      {10, u"Małe"}, {20, u"Średnie"},
                 {30, u"Duże"}, {40, u"Praca wzbroniona"}, {50, u""},     {15, u""}};
    auto p = pomiar();
    for (const auto& c : cases) {
        p->OcenaKonc = c.ocena;
        EXPECT_EQ(p->DajOceneKonc(), QString::fromUtf16(c.tekst)) << c.ocena;
    }
}

TEST(MeasurementTexts, CombinedGradeMarksTheUncertaintyOnlyWithTheOption) {
    OptionsGuard g;
    const struct {
        int ocena;
        int cnp;
        bool opcja;
        const char16_t* tekst;
    } cases[] = {{20, 1, true, u"Średnie**"},     {20, 1, false, u"Średnie"},
                 {20, 0, true, u"Średnie"},       {-1, 1, true, u""},
                 {0, 1, true, u"Nieokreślone**"}, {40, 1, true, u"Praca wzbroniona**"}};
    auto p = pomiar();
    for (const auto& c : cases) {
        kelm::core::Opcje().RyzykoCNP = c.opcja;
        p->OcenaKomp = c.ocena;
        p->OcenaCNP = qint16(c.cnp);
        EXPECT_EQ(p->DajOceneKomp(), QString::fromUtf16(c.tekst))
            << c.ocena << " " << c.cnp << " " << c.opcja;
    }
}

TEST(MeasurementTexts, GroupGrades) {
    const struct {
        int m, k, kc, ml;
        bool fm, fk, fkc, fml;
        int wynik;
        const char16_t* tekst;
    } cases[] = {{10, -1, 30, 20, false, true, false, false, 0, u"Nieokreślone"},
                 {-1, 20, 30, 10, true, false, false, false, 0, u"Nieokreślone"},
                 {10, 20, 30, 40, true, true, false, false, 20, u"Średnie"},
                 {30, 20, 10, 40, true, true, true, false, 30, u"Duże"},
                 {10, 20, 30, 40, true, true, true, true, 40, u"Praca wzbroniona"},
                 {10, 20, 30, 40, false, false, false, false, 0, u""},
                 {15, -1, -1, -1, true, false, false, false, 15, u""}};
    auto p = pomiar();
    for (const auto& c : cases) {
        p->OcenaM = c.m;
        p->OcenaK = c.k;
        p->OcenaKC = c.kc;
        p->OcenaMl = c.ml;
        EXPECT_EQ(p->DajOceneGrup(c.fm, c.fk, c.fkc, c.fml), c.wynik);
        EXPECT_EQ(p->DajOceneGrupTxt(c.fm, c.fk, c.fkc, c.fml), QString::fromUtf16(c.tekst));
    }
}

TEST(MeasurementTexts, MethodsAndMeansAreListedLineByLine) {
    auto p = pomiar();
    EXPECT_EQ(p->DajMetodyPom(), u""_s);
    p->Metody = {{1, u"PN-1"_s, u"a"_s}, {2, u"PN-2"_s, u"b"_s}};
    // Each entry ends with a line break, the last one included, so callers get a trailing one.
    EXPECT_EQ(p->DajMetodyPom(), u"PN-1\r\nPN-2\r\n"_s);
    p->OchrZb = {{1, u"Osłona"_s}};
    p->OchrOsob = {{2, u"Kask"_s, true}, {3, u"Rękawice"_s, false}};
    EXPECT_EQ(p->DajOchrZb(), u"Osłona\r\n"_s);
    // Items from both catalogues are listed together in list order, with no mark of where they
    // came from.
    EXPECT_EQ(p->DajOchrOsob(), u"Kask\r\nRękawice\r\n"_s);
}

TEST(MeasurementTexts, MeasurementDateIsEmptyWithoutADate) {
    auto p = pomiar();
    EXPECT_EQ(p->DajDatePom(), u""_s);
    p->DataPom = toDateTime(QDate(2020, 3, 4));
    EXPECT_EQ(p->DajDatePom(), kelm::core::DateToStr(QDate(2020, 3, 4)));
}

TEST(MeasurementTexts, CombinedGradeFollowsTheEmployedGroups) {
    auto p = pomiar();
    p->OcenaM = 10;
    p->OcenaK = 30;
    p->OcenaKomp = 20;
    p->OcenaKonc = 0;
    // With no one employed in any group there is nothing to grade from, so the old 20 is kept and
    // false reports no change.
    EXPECT_FALSE(p->ObliczOceneKomp(0, 0, 0, 0));
    EXPECT_EQ(p->OcenaKomp, 20);
    // M and K have people, so the higher of 10 and 30 wins. The final grade follows the combined
    // one from 0 to 30.
    EXPECT_TRUE(p->ObliczOceneKomp(1, 2, 0, 0));
    EXPECT_EQ(p->OcenaKomp, 30);
    EXPECT_EQ(p->OcenaKonc, 30);
    EXPECT_FALSE(p->ObliczOceneKomp(1, 2, 0, 0)); // unchanged
    p->OcenaKomp = -1;                            // never assessed: left alone
    EXPECT_FALSE(p->ObliczOceneKomp(1, 0, 0, 0));
    EXPECT_EQ(p->OcenaKomp, -1);
}

TEST(MeasurementTexts, OldMeasurementsGetTheNextExaminationByGrade) {
    const struct {
        int idCzynn;
        QDate data;
        int zmTerm;
        int ocena;
        // Grade 10 gives two years, 20 one year, 30 and 40 six months. Six months after 31 August
        // would be 31 February, so the day is cut back to 28.
        QDate termin;
    } cases[] = {{30001, QDate(2004, 8, 31), 0, 10, QDate(2006, 8, 31)},
                 {30001, QDate(2004, 8, 31), 0, 20, QDate(2005, 8, 31)},
                 {30001, QDate(2004, 8, 31), 0, 30, QDate(2005, 2, 28)},
                 {30001, QDate(2004, 8, 31), 0, 40, QDate(2005, 2, 28)},
                 {30001, QDate(2004, 8, 31), 0, 0, QDate()},
                 {30001, QDate(2004, 8, 31), 1, 20, QDate()},
                 {30001, QDate(2005, 5, 6), 0, 20, QDate()},
                 {40003, QDate(2004, 8, 31), 0, 20, QDate()},
                 {5001, QDate(2004, 8, 31), 0, 20, QDate()}};
    for (const auto& c : cases) {
        auto p = pomiar(c.idCzynn);
        p->DataPom = toDateTime(c.data);
        p->ZmTerm = qint16(c.zmTerm);
        p->OcenaM = c.ocena;
        // OcenaKomp is still -1 and stays so, which means the next examination date is worked out
        // from the group grade even when there is no combined grade to update.
        p->ObliczOceneKomp(1, 0, 0, 0);
        // Zero stands for no date in this field.
        EXPECT_EQ(p->TermNastBad, c.termin.isValid() ? toDateTime(c.termin) : 0.0)
            << c.idCzynn << " " << c.ocena;
    }
}

TEST(MeasurementTexts, CopyMarksTheMeasurementAsTakenOver) {
    auto z = pomiar();
    z->DataPom = toDateTime(QDate(2021, 1, 2));
    z->Uwagi = u"O'Brien"_s;
    z->Mierzony = 1;
    z->Status = 0;
    z->NrKartyPom = 17;
    z->MAKS_K = 1.5f;
    z->Metody = {{1, u"PN"_s, u"n"_s}};
    z->OpisBadania = u"x"_s;
    z->Id = 5;
    auto p = pomiar();
    p->Id = 9;
    // The target keeps its own identity, so Id stays 9. The copy counts as not measured, with
    // Mierzony 0 and Status 1 whatever the source held, and the card number 17 is not taken over.
    p->KopiujDane(*z);
    EXPECT_EQ(p->DataPom, z->DataPom);
    EXPECT_EQ(p->Uwagi, u"O'Brien"_s);
    EXPECT_EQ(p->Mierzony, 0);
    EXPECT_EQ(p->Status, 1);
    EXPECT_EQ(p->NrKartyPom, 0);
    EXPECT_EQ(p->MAKS_K, 1.5f);
    EXPECT_EQ(p->Metody.size(), 1);
    EXPECT_EQ(p->Id, 9);
    // The examination description is not carried over by the copy.
    EXPECT_TRUE(p->OpisBadania.isEmpty());
}

TEST(MeasurementTexts, CopyFromAnotherWorkstationFollowsTheOptions) {
    auto z = pomiar();
    z->IdPracow = 4;
    z->Wypadki = u"w"_s;
    z->Status = 2;
    z->Uwagi = u"u"_s;
    z->Ident = u"ID"_s;
    z->Metody = {{1, u"PN"_s, u"n"_s}};
    z->OchrZb = {{1, u"O"_s}};
    auto a = pomiar();
    a->Ident = u"moje"_s;
    // Empty braces leave all the copy options off, so the target keeps its initial values and its
    // own Ident.
    a->KopiujDaneWgOpcji(*z, {});
    EXPECT_EQ(a->IdPracow, -1);
    EXPECT_TRUE(a->Wypadki.isEmpty());
    EXPECT_EQ(a->Status, 0);
    EXPECT_TRUE(a->Uwagi.isEmpty());
    EXPECT_EQ(a->Ident, u"moje"_s);
    EXPECT_TRUE(a->Metody.isEmpty());
    EXPECT_TRUE(a->OchrZb.isEmpty());
    auto b = pomiar();
    b->Ident = u"moje"_s;
    b->KopiujDaneWgOpcji(*z, {true, true, true, true, true});
    // The employee is not copied even with every option on.
    EXPECT_EQ(b->IdPracow, -1);
    EXPECT_EQ(b->Wypadki, u"w"_s);
    EXPECT_EQ(b->Status, 2);
    EXPECT_EQ(b->Uwagi, u"u"_s);
    // Ident is cleared here: the target loses its own value and does not receive the source's ID
    // either.
    EXPECT_TRUE(b->Ident.isEmpty());
    EXPECT_EQ(b->Metody.size(), 1);
    EXPECT_EQ(b->OchrZb.size(), 1);
}

} // namespace
