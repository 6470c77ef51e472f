// The physical-effort kind on a database copy: a new measurement's groups from the employees and
// its version from the session date, storage (every value bound), a stored measurement of the
// newest session following the employees, reading another session's values, copying without the
// juvenile categories, the employment-change update; and its entry panel offscreen and in the
// measurement-session window: ratings as the edits are left, the juvenile boxes, the benefits
// with the microclimate note and the version question of a changed date.

#include "core/modal_result.h"
#include "factors/climate_load/effort_psych_workstation.h"
#include "factors/climate_load/physical_effort/kinds.h"
#include "factors/climate_load/physical_effort/panels/wysl_fiz_panel.h"
#include "framework/factor_manager.h"
#include "framework/measurement_session_window.h"
#include "framework/session_window_rules.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::climate_load;

namespace {

using WfOceny = std::array<int, 4>;

void wfWpisz(QLineEdit* e, const QString& tekst) {
    // QLineEdit::setText does not emit editingFinished, which comes from Enter or from losing the
    // focus. The signal is sent by hand so that the panel's connected handlers run as they do for
    // a user.
    e->setText(tekst);
    Q_EMIT e->editingFinished();
}

// The tests work on sessions of a workstation in a database copy. Employees are added first,
// because a new session takes its groups from them, and reading back goes through a freshly loaded
// workstation.
class PhysicalEffortKind : public kelm::test::EffortPsychWorkstation {
protected:
    static TPomCzynWyslFiz& wf(TSesjaPom& s) {
        // The cast of a missing measurement gives null just like one of another kind. Both end in
        // an exception, which fails the test with a message instead of dereferencing null.
        auto* p = dynamic_cast<TPomCzynWyslFiz*>(s.ZnajdzPomiar(50003));
        if (!p) throw std::runtime_error("no measurement");
        return *p;
    }
    TSesjaPom& wczytana(int i = 0) {
        // Dropping the workstation makes the next st() load it again, so the values come from the
        // database and not from objects still in memory. References to sessions or measurements
        // taken earlier must not be used after this call.
        stanowisko.reset();
        TSesjaPom& s = *st().DajSesje().object(i);
        kelm::db::Transaction tr(db());
        s.DajListePom(tr);
        return s;
    }
    // The kind is looked up by its own number 49, while the measurements in a session are found by
    // the factor id 50003.
    static TGenCzynnik& kind() { return *ZarzadcaCzynnikow().DajCzynnik(49); }
};

TEST_F(PhysicalEffortKind, ANewMeasurementTakesTheEmployeesAndTheVersionOfTheSessionDate) {
    zatrudnij(1, QDate(2010, 1, 1));
    zatrudnij(3, QDate(2010, 1, 1));
    zatrudnij(2, QDate(2010, 1, 1), QDate(2017, 4, 1)); // gone before both sessions
    zatrudnij(5, QDate(2010, 1, 1));                    // juveniles choose no category here
    TSesjaPom& s = nowaSesja(QDate(2017, 4, 30));
    // The two dates sit on either side of the change: 30 April 2017 still gives version 1 and 1
    // May gives version 2. The session's date is changed only in memory, and the measurement made
    // from it is a separate object.
    const struct {
        QDate data;
        int wersja;
    } cases[] = {{QDate(2017, 4, 30), 1}, {QDate(2017, 5, 1), 2}};
    for (const auto& c : cases) {
        s.Data = kelm::core::toDateTime(c.data);
        const auto n = kind().UtworzWynPomDlaCzynn(&s, *s.ZnajdzPomiar(50003)->SpecCzynnik);
        const auto& p = dynamic_cast<const TPomCzynWyslFiz&>(*n);
        EXPECT_EQ(p.Wersja, c.wersja) << c.data.toString().toStdString();
        EXPECT_EQ((std::array<int, 3>{p.Mezczyzni, p.Kobiety, p.KobCiez}), (std::array<int, 3>{1, 0, 1}));
        EXPECT_EQ(p.Chlpc18 + p.Dziewcz18 + p.Chlpc16 + p.Dziewcz16, 0);
        // The men's limits differ between the versions, but those of pregnant women decide here,
        // so the same three numbers hold for both cases.
        EXPECT_EQ(p.WartDopNaZmRob, 2900.f) << "pregnant women override men";
        EXPECT_EQ(p.WartDopNaMin, 7.5f);
        EXPECT_EQ(p.WartDopNa6h, 3030.f);
    }
    EXPECT_EQ(wf(s).Wersja, 1) << "the session's own measurement";
}

TEST_F(PhysicalEffortKind, StoredOnceBoundAndTheNewestSessionFollowsTheEmployees) {
    const QLocale przed;
    // With a Polish default locale numbers are written with a decimal comma. A value formatted
    // into the statement's text would turn 6300.5 into 6300,5 and break it, while a bound value is
    // not affected. The previous default is put back at the end, since it holds for the whole
    // process.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    zatrudnij(1, QDate(2010, 1, 1));
    TSesjaPom& s = nowaSesja(QDate(2018, 3, 1));
    TPomCzynWyslFiz& p = wf(s);
    p.WartZmNaZmRob = 6300.5f;
    p.WartZmNaMin = 12.25f;
    p.Chlpc16 = 1;
    // Setting a group flag does not change the limits by itself, so they are recomputed before
    // saving. The category Chlpc16 brings the minute limit down to 11.3.
    p.UaktWartDop();
    ASSERT_TRUE(s.Zapisz(db()));
    p.WartZmNa6h = 2000;
    // The session is saved a second time with one value changed, which has to update the existing
    // row. A second insert would show in the count below.
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PWysFiz w JOIN PCzynSes p ON p.ID = w.Id AND p.IDSesjaPom = "
                     u"w.IdSesjaPom AND p.IDCzynn = 50003"_s)
                  .toInt(),
              1);
    EXPECT_EQ(scalar(u"SELECT WartZmNaZmRob FROM PWysFiz"_s).toDouble(), 6300.5);
    EXPECT_EQ(scalar(u"SELECT WartZmNaMin FROM PWysFiz"_s).toDouble(), 12.25);
    EXPECT_EQ(scalar(u"SELECT Mezczyzni || '/' || Chlpc16 || '/' || Wersja FROM PWysFiz"_s).toString(),
              u"1/1/2"_s);
    // 11.3 has no exact binary form, so it is compared with a float tolerance. The values 6300.5
    // and 12.25 are exact and can be compared directly.
    EXPECT_FLOAT_EQ(scalar(u"SELECT WartDopNaMin FROM PWysFiz"_s).toFloat(), 11.3f);

    // Women are employed now: the workstation's newest session takes them over when read.
    zatrudnij(2, QDate(2011, 1, 1));
    TPomCzynWyslFiz& w = wf(wczytana());
    EXPECT_EQ((std::array<int, 4>{w.Mezczyzni, w.Kobiety, w.KobCiez, w.Chlpc16}),
              (std::array<int, 4>{1, 1, 0, 1}));
    EXPECT_EQ(w.WartZmNa6h, 2000.f);
    // The limit of 8400 was stored when only men were employed. With women among the groups a
    // recomputation would give a lower one, so the unchanged number shows that reading updates the
    // flags alone.
    EXPECT_EQ(w.WartDopNaZmRob, 8400.f) << "the stored limits stay until they are recomputed";
    QLocale::setDefault(przed);
}

// Newest sessions read ahead take the adult groups employed at their dates from one statement per
// block of sessions: the groups a session read alone finds (people gone before the date, not yet
// employed, or of no adult group left out; a session with nobody employed has none).
TEST_F(PhysicalEffortKind, SessionsReadAheadTakeTheEmployeesOfOneStatement) {
    zatrudnij(1, QDate(2010, 1, 1));
    zatrudnij(3, QDate(2015, 1, 1));
    // The women's last day is 30 June 2016, and it still counts. The expected texts give men,
    // women and pregnant women in the order of the sessions: nobody in 2009, men and women in
    // 2014, the three groups on 30 June 2016, and 101 one day later.
    zatrudnij(2, QDate(2010, 1, 1), QDate(2016, 6, 30));
    zatrudnij(5, QDate(2010, 1, 1));
    QList<int> sesje;
    for (const QDate& d : {QDate(2009, 5, 1), QDate(2014, 5, 1), QDate(2016, 6, 30), QDate(2016, 7, 1)}) {
        TSesjaPom& s = nowaSesja(d);
        // The sessions are saved before they are read ahead, because the reading works on the
        // database by their ids.
        ASSERT_TRUE(s.Zapisz(db()));
        sesje << s.ID;
    }
    sprawdzOdczytZWyprzedzeniem(sesje, u"OPracow"_s, 4, {u"000"_s, u"110"_s, u"111"_s, u"101"_s},
                                [](TSesjaPom& S) {
                                    const TPomCzynWyslFiz& p = wf(S);
                                    return u"%1%2%3"_s.arg(p.Mezczyzni).arg(p.Kobiety).arg(p.KobCiez);
                                });
}

// The source and target differ in the adult groups, the juvenile category and the version, so each
// expected value shows where it came from. The two ways of taking values over treat the groups in
// opposite ways.
TEST_F(PhysicalEffortKind, AnotherSessionsValuesAndACopyLeaveTheGroupsOfTheTarget) {
    zatrudnij(2, QDate(2010, 1, 1));
    TSesjaPom& s1 = nowaSesja(QDate(2016, 3, 1));
    TPomCzynWyslFiz& z = wf(s1);
    z.WartZmNaZmRob = 4500;
    z.WartZmNaMin = 9;
    z.WartZmNa6h = 2400;
    z.Dziewcz18 = 1;
    z.UaktWartDop();
    ASSERT_TRUE(s1.Zapisz(db()));

    zatrudnij(1, QDate(2018, 1, 1));
    TSesjaPom& s2 = nowaSesja(QDate(2018, 3, 1));
    TPomCzynWyslFiz& c = wf(s2);
    // The target's flags are set by hand to differ from the source, which has women and Dziewcz18.
    // Without that, a flag left alone could not be told from one that was copied.
    c.Chlpc18 = 1;
    c.Mezczyzni = 1;
    c.Kobiety = 0;
    {
        kelm::db::Transaction tr(db());
        kind().DBReadDanePom(s1.ID, c, tr);
    }
    EXPECT_EQ((std::array<float, 3>{c.WartZmNaZmRob, c.WartZmNaMin, c.WartZmNa6h}),
              (std::array<float, 3>{4500, 9, 2400}));
    EXPECT_EQ((std::array<int, 4>{c.Chlpc18, c.Dziewcz18, c.Mezczyzni, c.Kobiety}),
              (std::array<int, 4>{0, 1, 1, 0}))
        << "the juvenile categories come along, the adult groups stay";
    // The version comes along with the values, although the target's session in 2018 would give
    // version 2 to a new measurement.
    EXPECT_EQ(c.Wersja, 1);

    TPomCzynWyslFiz k(nullptr, nullptr);
    k.Chlpc16 = 1;
    // Copying works the other way round from the reading above: the adult groups are taken from
    // the source, and the target keeps its own juvenile category. The limits and the version are
    // copied as they stand, without recomputing them from the mixed groups.
    kind().KopiujPom(z, k);
    EXPECT_EQ((std::array<int, 4>{k.Kobiety, k.Mezczyzni, k.Dziewcz18, k.Chlpc16}),
              (std::array<int, 4>{1, 0, 0, 1}));
    EXPECT_EQ(k.WartDopNaZmRob, z.WartDopNaZmRob);
    EXPECT_EQ(k.Wersja, z.Wersja);
}

TEST_F(PhysicalEffortKind, TheEmploymentChangeBringsTheGroupsAndLimitsInLine) {
    TPomCzynWyslFiz p(nullptr, nullptr);
    p.Mezczyzni = 1;
    p.Dziewcz16 = 1;
    p.UaktWartDop();
    // The cases run on one measurement, so each starts from the flags the previous one left.
    // Dziewcz16 survives the first, is cleared by the second for want of juveniles, and the third
    // then has no earlier choice to keep and falls back to Chlpc18.
    const struct {
        LiczbyZatrudnionych liczby;
        std::array<int, 7> flagi; // M K KC Ch18 Dz18 Ch16 Dz16
        float zmiana, minuta;
    } cases[] = {
        {{2, 1, 0, 1, 0}, {1, 1, 0, 0, 0, 0, 1}, 5000, 9.2f},  // the chosen category stays
        {{0, 0, 1, 0, 0}, {0, 0, 1, 0, 0, 0, 0}, 2900, 7.5f},  // no juveniles: none chosen
        {{1, 0, 0, 2, 1}, {1, 0, 0, 1, 0, 0, 0}, 8400, 12.6f}, // juveniles again: boys 16-18
    };
    for (const auto& c : cases) {
        FamilyRegistry::current().employmentRecomputed(p, c.liczby);
        EXPECT_EQ((std::array<int, 7>{p.Mezczyzni, p.Kobiety, p.KobCiez, p.Chlpc18, p.Dziewcz18, p.Chlpc16,
                                      p.Dziewcz16}),
                  c.flagi);
        // The lowest limit among the chosen groups applies. In the first case the women bring the
        // shift down to 5000, while the minute value of 9.2 comes from Dziewcz16.
        EXPECT_EQ(p.WartDopNaZmRob, c.zmiana);
        EXPECT_EQ(p.WartDopNaMin, c.minuta);
    }
    // Another factor's measurement is left alone.
    TGenPomCzynnika inny(nullptr, nullptr);
    // There is no expectation after this call: it passes if the update gets through a measurement
    // of the base type without throwing.
    FamilyRegistry::current().employmentRecomputed(inny, {1, 1, 1, 1, 1});
}

// ---------------------------------------------------------------------------------------
// The panel

class PhysicalEffortPanel : public ::testing::Test {
protected:
    void SetUp() override {
        registerPhysicalEffort(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
        ThofrmWyslFiz::Forma().PrzekazOcene = [this](int M, int K, int KC, int Ml,
                                                     kelm::core::TDateTime Data) {
            // The measurements in these tests belong to no session and have no date, so the panel
            // has to pass 0 along with the codes. The check sits in the receiver and thus covers
            // each rating that is sent.
            oceny = {M, K, KC, Ml};
            EXPECT_EQ(Data, 0);
        };
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    WfOceny oceny{-1, -1, -1, -1};
};

TEST_F(PhysicalEffortPanel, TheRatingFollowsEveryEditAndANonNumberIsRefused) {
    kelm::test::PrompterGuard prompts;
    ThofrmWyslFiz& f = ThofrmWyslFiz::Forma();
    TPomCzynWyslFiz p(nullptr, nullptr);
    ZarzadcaCzynnikow().DajCzynnik(49)->OdswiezForm(p);
    EXPECT_EQ(oceny, (WfOceny{10, 10, 10, 10})) << "rated when shown";
    EXPECT_EQ(f.eWartDopNa8hMez->text(), u"8400"_s);
    EXPECT_FALSE(f.eWartDopNaMinMez->isHidden());
    // The edits build on one another, since the measurement keeps the values of the other fields.
    // A group gets the worse of its shift and minute ratings: with 2900 for the shift, women stay
    // at 30 until the minute value drops from 21 to 7.5. Pregnant women go from 10 straight to 30
    // once 7.5 is passed.
    const struct {
        QLineEdit* e;
        const char16_t* tekst;
        WfOceny oczek;
    } cases[] = {
        {f.eWartZmNa8h, u"6300", {10, 30, 30, 10}}, {f.eWartZmNa8h, u"6301", {20, 30, 30, 10}},
        {f.eWartZmNa8h, u"8401", {30, 30, 30, 10}}, {f.eWartZmNa8h, u"4200", {10, 10, 30, 10}},
        {f.eWartZmNa8h, u"4201", {10, 20, 30, 10}}, {f.eWartZmNaMin, u"21", {10, 30, 30, 40}},
        {f.eWartZmNa8h, u"2900", {10, 30, 30, 40}}, {f.eWartZmNaMin, u"7.5", {10, 10, 10, 10}},
        {f.eWartZmNaMin, u"7.6", {10, 10, 30, 10}}, {f.eWartZmNa6h, u"3031", {10, 10, 30, 40}},
    };
    for (const auto& c : cases) {
        wfWpisz(c.e, QString::fromUtf16(c.tekst));
        EXPECT_EQ(oceny, c.oczek) << c.e->objectName().toStdString() << " "
                                  << QString::fromUtf16(c.tekst).toStdString();
    }
    EXPECT_EQ(p.WartZmNa6h, 3031.f);
    EXPECT_EQ(f.eKrotnNa6h->text(), u"0"_s) << "no juvenile category chosen";

    // The codes are cleared so that a rating sent despite the error would show. The text 12a
    // starts with digits, and the stored 2900 proves that this leading part is not taken either.
    oceny = {-1, -1, -1, -1};
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    wfWpisz(f.eWartZmNa8h, u"12a"_s);
    EXPECT_EQ(oceny, (WfOceny{-1, -1, -1, -1}));
    EXPECT_EQ(p.WartZmNaZmRob, 2900.f) << "nothing is taken";

    // Version 1: no men's minute limit, the men's shift limit 8300.
    p.Wersja = 1;
    f.PokazPom(p);
    EXPECT_EQ(f.eWartDopNa8hMez->text(), u"8300"_s);
    EXPECT_TRUE(f.eWartDopNaMinMez->isHidden());
    EXPECT_TRUE(f.eWartDopNaMinCiez->isHidden());
    wfWpisz(f.eWartZmNa8h, u"8301"_s);
    EXPECT_EQ(oceny[0], 30);
}

// ---------------------------------------------------------------------------------------
// In the measurement-session window

class PhysicalEffortInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::EffortPsychWorkstation> {
protected:
    static TGenCzynnik& kind() { return *ZarzadcaCzynnikow().DajCzynnik(49); }
};

TEST_F(PhysicalEffortInSessionWindow, BenefitsWithTheMicroclimateNoteSavedAndShownAgain) {
    kelm::test::PrompterGuard prompts;
    // The hot microclimate is added to the workstation before the session is created, so the
    // session contains it. The note next to the benefits depends on that.
    czynnik(50001);
    zatrudnij(1, QDate(2010, 1, 1));
    nowaSesja(QDate(2019, 9, 1));
    TfrmPomiar& w = otworz(50003);
    ThofrmWyslFiz& f = ThofrmWyslFiz::Forma();
    EXPECT_EQ(f.gbWyslFiz->parentWidget()->window(), &w) << "the panel is lent to the window";
    EXPECT_EQ(f.lMezczyzni->text(), u" Mężczyzni - nie dotyczy"_s);
    EXPECT_EQ(f.lKobiety->text(), u" "_s);
    EXPECT_FALSE(f.eWartZmNa6h->isEnabled()) << "no juveniles";
    EXPECT_TRUE(f.eWartZmNaMin->isEnabled()) << "men in version 2";

    // 7000 lies between the men's level bounds of 6300 and 8400 and brings drinks together with
    // the microclimate note. At 8400 the benefit becomes meals and the note goes away, while the
    // rating is still the middle one because the limit is not exceeded.
    wfWpisz(f.eWartZmNa8h, u"7000"_s);
    EXPECT_EQ(f.lMezczyzni->text(), u"Świadczenia profilaktyczne dla mężczyzn : napoje"_s);
    EXPECT_FALSE(f.lMikroM->isHidden()) << "hot microclimate in the session";
    EXPECT_TRUE(f.lMikroK->isHidden());
    EXPECT_EQ(f.lRozp->text(), u" zgodnie z Rozporządzeniem RM z dn. 28.05.1996 r. Dz.U. Nr 60/1996 r."_s);
    wfWpisz(f.eWartZmNa8h, u"8400"_s);
    EXPECT_TRUE(f.lMezczyzni->text().endsWith(u"posiłki"_s));
    EXPECT_TRUE(f.lMikroM->isHidden());
    EXPECT_EQ(w.rbOcenaMzczSrednie->isChecked(), true);

    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    // Zakoncz is called by hand with the result of the click, and only after the assertion has
    // confirmed mrOk. The database is read after that.
    w.Zakoncz(w.result());
    EXPECT_EQ(
        scalar(u"SELECT CAST(WartZmNaZmRob AS INTEGER) || '/' || Mezczyzni || '/' || Wersja FROM PWysFiz"_s)
            .toString(),
        u"8400/1/2"_s);
    // The panel still exists from the first window, so the multiple shown now, 8400 / 8400 = 1,
    // also shows that it was filled again from the stored measurement.
    otworz(50003);
    EXPECT_EQ(f.eWartZmNa8h->text(), u"8400"_s);
    EXPECT_EQ(f.eKrotnNa8h->text(), u"1"_s);
}

TEST_F(PhysicalEffortInSessionWindow, TheLastJuvenileBoxStaysCheckedAndTheGirlsLimitsApply) {
    kelm::test::PrompterGuard prompts;
    zatrudnij(4, QDate(2010, 1, 1));
    nowaSesja(QDate(2019, 9, 1));
    otworz(50003);
    ThofrmWyslFiz& f = ThofrmWyslFiz::Forma();
    auto& p = dynamic_cast<TPomCzynWyslFiz&>(*window->BiezPomiar);
    EXPECT_TRUE(f.cbChlpc18->isChecked()) << "juveniles employed: boys 16-18 chosen";
    EXPECT_TRUE(f.cbChlpc18->isEnabled());
    // The click unchecks the box and the panel checks it again, because no other category would
    // remain. With juveniles employed at least one category has to stay chosen, as the limits are
    // taken from it.
    f.cbChlpc18->click();
    EXPECT_TRUE(f.cbChlpc18->isChecked()) << "the last category stays";
    EXPECT_EQ(p.Chlpc18, 1);

    // Two categories are chosen now, and the lower limits of the girls decide. A minute value of
    // exactly 9.2 still keeps the lowest rating, while 1801 against 1800 loses it.
    f.cbDziewcz16->click();
    EXPECT_EQ(p.Dziewcz16, 1);
    EXPECT_EQ(p.WartDopNa6h, 1800.f);
    EXPECT_EQ(p.WartDopNaMin, 9.2f);
    wfWpisz(f.eWartZmNaMin, u"9.2"_s);
    EXPECT_TRUE(window->rbOcenaMldcMale->isChecked());
    wfWpisz(f.eWartZmNa6h, u"1801"_s);
    EXPECT_FALSE(window->rbOcenaMldcMale->isChecked()) << "work forbidden above the girls' 1800";
    f.cbChlpc18->click();
    EXPECT_FALSE(f.cbChlpc18->isChecked()) << "another category is still chosen";
}

TEST_F(PhysicalEffortInSessionWindow, AChangeToVersionTwoByTheDateIsAskedAbout) {
    kelm::test::PrompterGuard prompts;
    zatrudnij(1, QDate(2010, 1, 1));
    nowaSesja(QDate(2017, 4, 1));
    otworz(50003);
    auto& p = dynamic_cast<TPomCzynWyslFiz&>(*window->BiezPomiar);
    ASSERT_EQ(p.Wersja, 1);
    p.DataPom = kelm::core::toDateTime(QDate(2017, 6, 1));
    // The date is changed directly in the measurement, so the window's flag for a changed date is
    // set by hand as well. Reading the tables then finds a version 1 measurement with a date that
    // calls for version 2.
    window->DataZmieniona = true;
    const struct {
        kelm::ui::Answer odp;
        int wersja;
        float limit;
    } cases[] = {{kelm::ui::Answer::No, 1, 8300}, {kelm::ui::Answer::Yes, 2, 8400}};
    // Answering No keeps the version and its limit of 8300, and the same call asks again the next
    // time. Yes changes the version and recomputes the limit to 8400.
    for (const auto& c : cases) {
        prompts->expect(kelm::ui::PromptKind::YesNo, c.odp);
        kind().ZczytajTabyDlaCzynnika(p);
        EXPECT_EQ(p.Wersja, c.wersja);
        EXPECT_EQ(p.WartDopNaZmRob, c.limit);
    }
    EXPECT_EQ(prompts->calls.back().caption, u"Uwaga"_s);
    // Back to version 1 without a question.
    p.DataPom = kelm::core::toDateTime(QDate(2017, 4, 30));
    kind().ZczytajTabyDlaCzynnika(p);
    EXPECT_EQ(p.Wersja, 1);
}

} // namespace
