// The session window's rules that need no window: grades reported by entry panels, periods and
// next-measurement dates, employee counts, exposed counts per year, the previous-measurement test
// and the date checks.

#include "core/delphi.h"
#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/measurement.h"
#include "framework/session_window_rules.h"
#include "framework/workstation_factor.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::core::toDateTime;

namespace {

// Leaves MlodocianychKobiet at its default, so tests that need juvenile women counted must use
// Dodaj instead.
LiczbyZatrudnionych liczby(int M, int K, int KC = 0, int Ml = 0) {
    LiczbyZatrudnionych L;
    L.Mezczyzn = M;
    L.Kobiet = K;
    L.KobietWCiazy = KC;
    L.Mlodocianych = Ml;
    return L;
}

// Covers three forms of report: special two-digit codes such as 12, 13, 19 and 29, four-digit
// codes that hold grade and period, and plain grades. In 2012 the grade is 20 and the period 12;
// in 3006 they are 30 and 6. With a man on 2012 and a woman on 3006 the combined grade is the
// worse one, 30, and the period the shorter one, 6.
TEST(SessionWindowRules, GradesAndPeriodsFromWhatAPanelReports) {
    struct Case {
        const char* what;
        // Reported values and expected grades are both in the order men, women, pregnant women,
        // juveniles. In the rows for 13, 19 and 29 only the first value is given, and it still
        // sets the grades of all four groups.
        std::array<int, 4> reported;
        LiczbyZatrudnionych employed;
        std::array<int, 4> grades;
        // Only groups with employees count towards these two. A period of -1 means no next date,
        // while 0 goes with nobody employed.
        int combined, period;
    } cases[] = {
        // Code 12: all four grades from the table; only men are employed, so they alone decide.
        {"code 12, two men", {12, 12, 12, 12}, liczby(2, 0), {10, 10, 10, 40}, 10, 36},
        {"code 13: no next date", {13, 0, 0, 0}, liczby(1, 0), {10, 10, 10, 10}, 10, -1},
        {"code 19 is not a digit formula", {19, 0, 0, 0}, liczby(1, 1, 1, 1), {20, 20, 40, 40}, 40, 12},
        {"code 29", {29, 0, 0, 0}, liczby(1, 0), {40, 40, 40, 40}, 40, 12},
        // Four-digit codes: grade and period per group; 99 is no grade and no period.
        {"codes with periods", {2012, 3006, 9900, 9900}, liczby(1, 1), {20, 30, 0, 0}, 30, 6},
        {"periods of groups without employees do not count",
         {1024, 3006, 3006, 3006},
         liczby(3, 0),
         {10, 30, 30, 30},
         10,
         24},
        {"no employees with codes: period stays 0",
         {1024, 1024, 1024, 1024},
         liczby(0, 0),
         {10, 10, 10, 10},
         0,
         0},
        // Plain grades: the period follows the combined grade.
        {"plain grades, nobody employed", {20, 20, 20, 20}, liczby(0, 0), {20, 20, 20, 20}, 0, 0},
        {"plain 10", {10, 10, 10, 10}, liczby(1, 0), {10, 10, 10, 10}, 10, 24},
        {"plain 20", {20, 10, 10, 10}, liczby(1, 0), {20, 10, 10, 10}, 20, 12},
        {"plain 30 from the women", {10, 30, 10, 10}, liczby(1, 1), {10, 30, 10, 10}, 30, 6},
        {"plain 40", {40, 10, 10, 10}, liczby(1, 0), {40, 10, 10, 10}, 40, 6},
    };
    for (const Case& c : cases) {
        const OcenyGrup W =
            PrzeliczOcenyGrup(c.reported[0], c.reported[1], c.reported[2], c.reported[3], c.employed);
        // The grades per group are expected even for groups without employees; employment only
        // decides the combined grade and the period.
        EXPECT_EQ(W.Oceny, c.grades) << c.what;
        EXPECT_EQ(W.Laczna, c.combined) << c.what;
        EXPECT_EQ(W.Okres, c.period) << c.what;
    }
}

// Most periods are months added to the measurement date, but 99, 1, 0 and -1 have results of their
// own. The 31st of January is chosen because it makes the month ends matter.
TEST(SessionWindowRules, NextMeasurementDateFromThePeriod) {
    const QDate d(2021, 1, 31);
    EXPECT_EQ(TerminNastBad(99, d), QDate(9999, 1, 1));
    EXPECT_EQ(TerminNastBad(1, d), QDate(2021, 2, 1)) << "period 1 is the next day";
    EXPECT_EQ(TerminNastBad(12, d), QDate(2022, 1, 31));
    EXPECT_EQ(TerminNastBad(6, d), QDate(2021, 7, 31));
    // The 29th of February does not exist in 2022, so the day is cut back to the 28th.
    EXPECT_EQ(TerminNastBad(24, QDate(2020, 2, 29)), QDate(2022, 2, 28));
    EXPECT_EQ(TerminNastBad(0, d), d);
    // Ties in with code 13 above, whose period of -1 must lead to an empty date and not to one a
    // month earlier.
    EXPECT_FALSE(TerminNastBad(-1, d).isValid());
    EXPECT_FALSE(TerminNastBad(12, QDate()).isValid()) << "no measurement date, no next date";
}

// Goes the other way from TerminNastBad: the result is the smallest number of months that reaches
// or passes the typed date. From 2021-01-31 one month gives 02-28, which is before 03-15, and two
// give 03-31, so the answer is 2. The two functions are not exact inverses, since period 1 gives
// the next day there and a whole month here.
TEST(SessionWindowRules, ThePeriodOfAnyTypedDateEnds) {
    const QDate d(2021, 1, 31);
    EXPECT_EQ(ObliczOkresBadan(d, QDate(2022, 1, 31)), 12);
    EXPECT_EQ(ObliczOkresBadan(d, QDate(2021, 2, 28)), 1) << "the month's last day";
    EXPECT_EQ(ObliczOkresBadan(d, QDate(2021, 3, 15)), 2) << "not a whole month: the first month past it";
    EXPECT_EQ(ObliczOkresBadan(d, QDate(2021, 3, 31)), 2);
    EXPECT_EQ(ObliczOkresBadan(d, QDate(2020, 5, 1)), 0) << "a date before the measurement";
    EXPECT_EQ(ObliczOkresBadan(d, d), 0);
    EXPECT_EQ(ObliczOkresBadan(d, QDate(9999, 1, 1)), 99) << "no further measurement";
    // Day 0 is 1899-12-30, and twelve months later is the date typed here.
    EXPECT_EQ(ObliczOkresBadan(QDate(), QDate(1900, 12, 30)), 12) << "the empty date counts as day 0";
    // Nine months past 9998-03-15 is 9998-12-15, still before the 20th, so the tenth is needed. A
    // date this late is still counted in months; the result 99 belongs to 9999-01-01.
    EXPECT_EQ(ObliczOkresBadan(QDate(2021, 3, 15), QDate(9998, 12, 20)), (9998 - 2021) * 12 + 10)
        << "2021-03-15 plus that many months is the first date past it";
}

TEST(SessionWindowRules, EmployeeCountsBySexCode) {
    LiczbyZatrudnionych L;
    // Code 7 belongs to no group and must leave all the counts below unchanged. Code 5 raises two
    // of them, Mlodocianych and MlodocianychKobiet.
    for (int plec : {1, 1, 2, 3, 4, 5, 7})
        L.Dodaj(plec);
    EXPECT_EQ(L.Mezczyzn, 2);
    EXPECT_EQ(L.Kobiet, 1);
    EXPECT_EQ(L.KobietWCiazy, 1);
    EXPECT_EQ(L.Mlodocianych, 2) << "a juvenile woman is a juvenile";
    EXPECT_EQ(L.MlodocianychKobiet, 1);
    // A bit mask of the groups that have employees: 2 stands for women and 8 for juveniles, as the
    // next two checks show, and 15 is all four groups.
    EXPECT_EQ(L.Grupy(), 15);
    EXPECT_EQ(liczby(0, 2).Grupy(), 2);
    EXPECT_EQ(liczby(0, 0, 0, 1).Grupy(), 8);
}

// The range starts in the asked year, 2015, and runs to the year before the next later session. If
// that session falls in the reference year, or there is none, it runs through the reference year
// itself. So a next session in 2018 gives 2017 for reference 2020, but 2018 for reference 2018.
TEST(SessionWindowRules, YearsOfExposedCounts) {
    // (identifier, year) of the workstation's sessions.
    struct Case {
        const char* what;
        QList<QPair<int, int>> sessions;
        int referenceYear;
        // A source of -1 means that no session belongs to the asked year; the range is still
        // worked out, as the last case shows.
        int source, from, to;
    } cases[] = {
        {"next session 2018, reference 2020", {{5, 2015}, {9, 2018}}, 2020, 5, 2015, 2017},
        {"next session in the reference year", {{5, 2015}, {9, 2018}}, 2018, 5, 2015, 2018},
        {"next session 2020, reference 2020", {{5, 2015}, {9, 2020}}, 2020, 5, 2015, 2020},
        {"the highest identifier of the year is the source",
         {{5, 2015}, {7, 2015}, {3, 2015}},
         2016,
         7,
         2015,
         2016},
        {"the nearest later session ends the range", {{5, 2015}, {9, 2019}, {8, 2017}}, 2021, 5, 2015, 2016},
        {"no session of the year", {{9, 2018}}, 2020, -1, 2015, 2017},
    };
    for (const Case& c : cases) {
        const ZakresLatZatrudnienia Z = DajZakresLatZatrudnienia(c.sessions, 2015, c.referenceYear);
        EXPECT_EQ(Z.IdSesjiZrodla, c.source) << c.what;
        EXPECT_EQ(Z.OdRoku, c.from) << c.what;
        EXPECT_EQ(Z.DoRoku, c.to) << c.what;
    }
}

TEST(SessionWindowRules, ExposedAndOnerousCountsOfAYear) {
    // One object collects the marks of all the calls below, so their order matters: each check
    // sees the marks left by the calls before it.
    NarazenieGrup N;
    // A chemical agent at exactly the limit marks nobody; just above it marks the women.
    N.Dodaj(u"Chemiczne"_s, {1.0f, 1.0f, -1.0f, -1.0f}, {0, 0, 0, 0});
    EXPECT_EQ(N.Szkodliwe, (std::array<bool, 4>{false, false, false, false}));
    // Only the women's 1.01 is above 1. The values of -1 mark nobody.
    N.Dodaj(u"Chemiczne"_s, {0.5f, 1.01f, -1.0f, -1.0f}, {0, 0, 0, 0});
    EXPECT_EQ(N.Szkodliwe, (std::array<bool, 4>{false, true, false, false}));
    // A physical factor by its grades; a mark once set stays set.
    N.Dodaj(u"Fizyczne"_s, {}, {20, 10, 30, 40});
    // Grades 30 and 40 mark the last two groups and 20 does not mark the men. The women's grade is
    // only 10, so their mark is the one left by the chemical agent.
    EXPECT_EQ(N.Szkodliwe, (std::array<bool, 4>{false, true, true, true}));
    N.Dodaj(u"Uciążliwe"_s, {5.0f, 5.0f, 5.0f, 5.0f}, {30, 0, 0, 0});
    // The men are marked by their grade of 30. The multiples of 5.0 are high for every group and
    // still mark nobody, so this kind of factor is judged by grades alone.
    EXPECT_EQ(N.Uciazliwe, (std::array<bool, 4>{true, false, false, false}));
    N.Dodaj(u"Biologiczne"_s, {9.0f, 9.0f, 9.0f, 9.0f}, {40, 40, 40, 40});
    // The men are the group to look at, being the only one without a harmful mark so far.
    EXPECT_EQ(N.Szkodliwe[0], false) << "other groups of factors mark nobody";

    // Two men, a woman, a pregnant woman, a juvenile man and a juvenile woman.
    const LiczbyRoku L = PoliczRok({1, 1, 2, 3, 4, 5}, N);
    EXPECT_EQ(L.Mezczyzni, 2);
    EXPECT_EQ(L.Kobiety, 2) << "pregnant women are women";
    EXPECT_EQ(L.Mlodociani, 2);
    // One woman, one pregnant woman and two juveniles make 4. The men have no harmful mark and are
    // counted only as Uciazliwi.
    EXPECT_EQ(L.Zagrozeni, 4) << "the women, the pregnant woman and both juveniles";
    EXPECT_EQ(L.Uciazliwi, 2) << "the men";
}

// A measurement whose multiples and card version the test sets.
class PomiarZKrotnoscia : public TGenPomCzynnika {
public:
    // There is no session behind the measurement, so it suits only rules that look at the
    // measurement itself.
    PomiarZKrotnoscia(int IdCzynn, TGenCzynnik* Rodzaj, int IdGrupy, QDate Data, float Krotnosc,
                      int Wersja = 1, int Mierzony_ = 1)
        : TGenPomCzynnika(nullptr, std::make_unique<TGenSpecCzynnik>(IdCzynn, u"K"_s, u"Czynnik"_s, nullptr,
                                                                     Rodzaj, IdGrupy, u""_s, 0)),
          m_krotnosc(Krotnosc), m_wersja(Wersja) {
        DataPom = toDateTime(Data);
        Mierzony = Mierzony_;
    }
    float DajMaxKrotnGrup(qint16 M, qint16, qint16, qint16) const override {
        // The multiple is given only when men are among the compared groups, so a test must pass a
        // positive first count or it compares 0.
        return M > 0 ? m_krotnosc : 0.0f;
    }
    // Ten times the group value, so that a test can tell from the outcome which of the two
    // multiples a rule compared.
    float DajKrotn() const override { return m_krotnosc * 10; }
    int DajWersjeKarty() const override { return m_wersja; }

private:
    float m_krotnosc;
    int m_wersja;
};

class Rodzaj : public TGenCzynnik {
public:
    // Adds nothing but the class name, which is what the rule under test has to go by.
    explicit Rodzaj(const QString& klasa) : TGenCzynnik(klasa) {}
};

TEST(SessionWindowRules, ThePreviousMeasurementIsTheLatestMeasuredOneOfTheSameVersion) {
    // The measurement whose predecessor is sought: factor 30001, card version 2, June 2015. The
    // wrong version, the unmeasured one and the other factor are all dated 2014, later than
    // nowszy, so leaving out any one of these conditions would change the result.
    PomiarZKrotnoscia C(30001, nullptr, 70, QDate(2015, 6, 1), 0.1f, 2);
    PomiarZKrotnoscia stary(30001, nullptr, 70, QDate(2012, 1, 1), 0.1f, 2);
    PomiarZKrotnoscia nowszy(30001, nullptr, 70, QDate(2013, 1, 1), 0.1f, 2);
    PomiarZKrotnoscia innaWersja(30001, nullptr, 70, QDate(2014, 1, 1), 0.1f, 1);
    PomiarZKrotnoscia niemierzony(30001, nullptr, 70, QDate(2014, 2, 1), 0.1f, 2, 0);
    PomiarZKrotnoscia innyCzynnik(30002, nullptr, 70, QDate(2014, 3, 1), 0.1f, 2);
    PomiarZKrotnoscia bezDaty(30001, nullptr, 70, QDate(), 0.1f, 2);
    PomiarZKrotnoscia rowny(30001, nullptr, 70, QDate(2013, 1, 1), 0.1f, 2);
    const QList<const TGenPomCzynnika*> inne{&stary,       &nowszy,      &innaWersja,
                                             &niemierzony, &innyCzynnik, &bezDaty};
    EXPECT_EQ(ZnajdzPoprzedniPomiar(C, inne, false), &nowszy);
    // rowny has the same date as nowszy and comes last in the list, so a later entry replaces an
    // earlier one of equal date.
    EXPECT_EQ(ZnajdzPoprzedniPomiar(C, inne + QList<const TGenPomCzynnika*>{&rowny}, false), &rowny)
        << "among equal dates the last one met";
    EXPECT_EQ(ZnajdzPoprzedniPomiar(C, {&bezDaty}, false), nullptr);
    // The last argument lets a measurement without a date be chosen; with false it is passed over
    // even when it is the only one.
    EXPECT_EQ(ZnajdzPoprzedniPomiar(C, {&bezDaty}, true), &bezDaty) << "the test without dates takes it";
    // Having no better candidate does not relax the conditions on version and on being measured.
    EXPECT_EQ(ZnajdzPoprzedniPomiar(C, {&innaWersja, &niemierzony}, false), nullptr);
}

// The date of the current measurement picks the rule. Before 2011-03-03 the number of months is
// ignored too: the first case is only 16 months apart with 24 asked for, and still passes. From
// that date on, 24 months before 2013-06-01 is 2011-06-01, which passes, while 2011-06-02 fails.
// On the day itself 0.4 passes under a threshold of 0.5, which the old limit of 0.1 would refuse.
TEST(SessionWindowRules, PreviousMeasurementTestBeforeAndAfterTheRegulationDate) {
    // Only the first count has to be above 0, because the test measurement gives its multiple for
    // men alone.
    const GrupyPorownania men{3, 0, 0, 0};
    struct Case {
        const char* what;
        QDate current;
        float currentMultiple;
        QDate previous;
        float previousMultiple;
        const char* threshold;
        int months;
        bool expected;
    } cases[] = {
        // Before 2011-03-03 (or without a date) the threshold text is not used: both at most 0.1.
        {"before: both 0.1", {2010, 5, 1}, 0.1f, {2009, 1, 1}, 0.1f, "0.5", 24, true},
        {"before: threshold ignored", {2010, 5, 1}, 0.3f, {2009, 1, 1}, 0.1f, "0.5", 0, false},
        {"before: rounded to two decimals", {2010, 5, 1}, 0.104f, {2009, 1, 1}, 0.1f, "0.1", 0, true},
        {"no date: as before", {}, 0.1f, {2009, 1, 1}, 0.05f, "0.5", 24, true},
        // From 2011-03-03: both at most the threshold, the previous one at least the months before.
        {"after: under the threshold", {2013, 6, 1}, 0.2f, {2011, 5, 1}, 0.15f, "0.2", 24, true},
        {"after: above the threshold", {2013, 6, 1}, 0.21f, {2011, 5, 1}, 0.15f, "0.2", 24, false},
        {"after: previous too recent", {2013, 6, 1}, 0.2f, {2011, 6, 2}, 0.15f, "0.2", 24, false},
        {"after: exactly the months before", {2013, 6, 1}, 0.2f, {2011, 6, 1}, 0.15f, "0.2", 24, true},
        {"after: previous later than the current", {2013, 6, 1}, 0.1f, {2014, 1, 1}, 0.1f, "0.1", 0, false},
        {"on the regulation date", {2011, 3, 3}, 0.4f, {2010, 1, 1}, 0.4f, "0.5", 0, true},
    };
    for (const Case& c : cases) {
        PomiarZKrotnoscia C(30001, nullptr, 70, c.current, c.currentMultiple);
        PomiarZKrotnoscia P(30001, nullptr, 70, c.previous, c.previousMultiple);
        EXPECT_EQ(SprawdzPoprzPomiar(C, &P, c.current, men, QString::fromLatin1(c.threshold), c.months),
                  c.expected)
            << c.what;
    }
    PomiarZKrotnoscia C(30001, nullptr, 70, QDate(2013, 6, 1), 0.1f);
    // Without a predecessor the answer is no, however generous the threshold and the months are.
    EXPECT_FALSE(SprawdzPoprzPomiar(C, nullptr, QDate(2013, 6, 1), men, u"1"_s, 0))
        << "no previous measurement";
    // Compared with itself at 0.1, the measurement passes, so the limit is inclusive.
    EXPECT_TRUE(SprawdzPoprzPomiar01(C, &C, men));
}

TEST(SessionWindowRules, SomeFactorsCompareTheirOwnMultiple) {
    // The own multiple of these measurements is ten times the group multiple.
    Rodzaj zimny(u"TCzynnikMKlimZimny"_s);
    Rodzaj halas(u"TCzynnikHalasFiz"_s);
    const GrupyPorownania men{1, 0, 0, 0};
    // Both dates are far enough on that only the multiples can decide: the current one is after
    // 2011-03-03, so the threshold applies, and the months asked for are 0.
    const QDate d(2014, 1, 1), p(2012, 1, 1);
    struct Case {
        TGenCzynnik* kind;
        int idGrupy;
        bool expected; // threshold 0.5: group multiple 0.1 passes, own multiple 1.0 does not
    } cases[] = {{&zimny, 90, false}, {nullptr, 10, false}, {nullptr, 20, false}, {&halas, 70, true}};
    // The kind may be null, as in groups 10 and 20, where the group number alone makes the rule
    // use the own multiple. For TCzynnikHalasFiz in group 70 the group multiple of 0.1 is used and
    // passes.
    for (const Case& c : cases) {
        PomiarZKrotnoscia C(50002, c.kind, c.idGrupy, d, 0.1f);
        PomiarZKrotnoscia P(50002, c.kind, c.idGrupy, p, 0.1f);
        EXPECT_EQ(SprawdzPoprzPomiar(C, &P, d, men, u"0.5"_s, 0), c.expected) << c.idGrupy;
    }
}

// Both checks ask whether the first date is on or after a fixed day while the second is before it:
// 2004-11-09 for lighting and 2014-09-24 for dusts. The day itself already counts as after.
TEST(SessionWindowRules, DateChecksOfLightingAndDusts) {
    EXPECT_TRUE(DataOswietleniaNiezgodna({2004, 11, 9}, {2004, 11, 8}));
    EXPECT_FALSE(DataOswietleniaNiezgodna({2004, 11, 9}, {2004, 11, 9}));
    EXPECT_FALSE(DataOswietleniaNiezgodna({2004, 11, 8}, {2003, 1, 1}));
    EXPECT_TRUE(DataPylowZmieniaParametry({2014, 9, 24}, {2014, 9, 23}));
    // An empty second date counts as earlier than the limit, but the last check shows that it does
    // not matter while the first date is still before it.
    EXPECT_TRUE(DataPylowZmieniaParametry({2015, 1, 1}, {}));
    EXPECT_FALSE(DataPylowZmieniaParametry({2015, 1, 1}, {2014, 9, 24}));
    EXPECT_FALSE(DataPylowZmieniaParametry({2010, 1, 1}, {}));
}

TEST(SessionWindowRules, TheCatalogueSaysWhichKindsTheWindowTreatsApart) {
    struct Case {
        const char16_t* kind;
        unsigned flag;
        bool set;
    } cases[] = {
        {u"TCzynnikEM0_300G", kfBezCzasuEksp, true},     {u"TCzynnikPradNis", kfBezCzasuEksp, true},
        {u"TCzynnikEMstat", kfBezCzasuEksp, true},       {u"TCzynnikEM10M", kfBezCzasuEksp, false},
        {u"TCzynnikHalasFiz", kfWersjaWgDaty, true},     {u"TCzynnikHalasUc", kfWersjaWgDaty, false},
        {u"TCzynnikPromJon", kfWersjaWgDaty, true},      {u"TCzynnikRiskScore", kfBezKartySzczeg, true},
        {u"TCzynnikKryt", kfBezKartySzczeg, false},      {u"TCzynnikOswietlN", kfDataOswietlenia, true},
        {u"TCzynnikOswietlO", kfDataOswietlenia, false}, {u"TCzynnikPyly", kfDataPylow, true},
        {u"TCzynnikChem", kfSumaKrotnosci, true},        {u"TCzynnikEM0_300G", kfKrotnoscWlasna, true},
    };
    // One bit is tested at a time because a kind can carry several flags: TCzynnikEM0_300G appears
    // above with both kfBezCzasuEksp and kfKrotnoscWlasna.
    for (const Case& c : cases)
        EXPECT_EQ((factorKindFlags(QString::fromUtf16(c.kind)) & c.flag) != 0, c.set)
            << QString::fromUtf16(c.kind).toStdString();
    // The help topic depends on both arguments. Factor 6000 gets different topics under two kinds,
    // and TCzynnikPyly gets different ones for 25100 and 25060.
    EXPECT_EQ(entryPagesHelpContext(30001, u"TCzynnikHalasFiz"_s), 33030102);
    EXPECT_EQ(entryPagesHelpContext(8500, u"TCzynnikChem"_s), 33010102);
    EXPECT_EQ(entryPagesHelpContext(25100, u"TCzynnikPyly"_s), 33020210);
    EXPECT_EQ(entryPagesHelpContext(6000, u"TCzynnikRiskScore"_s), 33060400);
    EXPECT_EQ(entryPagesHelpContext(6000, u"TCzynnikPistow"_s), 33020200);
    EXPECT_EQ(entryPagesHelpContext(25060, u"TCzynnikPyly"_s), 33020200) << "a dust without its own topic";
}

} // namespace
