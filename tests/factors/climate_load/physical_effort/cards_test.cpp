// The energy-expenditure card offscreen on a database copy: activities entered, the card
// computed after every change, a faulty activity reported, values refused by the field checks,
// kcal converted back to kJ before saving; and its printouts by version: the group bands the
// card row names, the fixed limits and the marks of multiples above 1.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "factors/climate_load/effort_psych_card_session.h"
#include "factors/climate_load/physical_effort/cards/energ_card_editor.h"
#include "factors/climate_load/physical_effort/printouts/energ_printouts.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "platform/report/inspect.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;
using kelm::framework::EdytujKarteCzynnika;

namespace {

// The fixed ids tie the inserted rows to the session and measurement the base fixture is given,
// and to the ids passed to the card editor.
constexpr int kEnSes = 900051;
constexpr int kEnPom = 900052;

// The tests put a card row straight into the database, open the editor or a printout on it and
// then read the stored row back. The base fixture gets the ids, the factor, the session date and
// the access right of this card, so the tests only add what belongs to the energy card.
class PhysicalEffortCards : public kelm::test::EffortPsychCardSession {
protected:
    PhysicalEffortCards()
        : EffortPsychCardSession(
              {kEnSes, kEnPom, 50003, u"Wysiłek"_s, u"2018-03-10"_s, &kelm::core::TPrawaDostepu::PWYSFIZ}) {}
    // The card row with the groups (men, women, pregnant, boys 16-18), the values and the version.
    static void karta(std::array<int, 4> grupy, double zmiana, double minuta, double h6, int wersja = 2) {
        // The unit is written as 0, which the editor shows as kJ, and the three juvenile
        // categories not offered as parameters are written as 0. The permissible values are left
        // out of the insert.
        exec(
            u"INSERT INTO PWysFiz (Id, IdSesjaPom, IdCzynn, Mezczyzni, Kobiety, KobCiez, Chlpc18, Dziewcz18, "
            u"Chlpc16, Dziewcz16, WartZmNaZmRob, WartZmNaMin, WartZmNa6h, Wersja, Jednostka) "
            u"VALUES (:Id, :S, 50003, :M, :K, :KC, :Ml, 0, 0, 0, :Z, :Mi, :H, :W, 0)"_s,
            {{u"Id"_s, kEnPom},
             {u"S"_s, kEnSes},
             {u"M"_s, grupy[0]},
             {u"K"_s, grupy[1]},
             {u"KC"_s, grupy[2]},
             {u"Ml"_s, grupy[3]},
             {u"Z"_s, zmiana},
             {u"Mi"_s, minuta},
             {u"H"_s, h6},
             {u"W"_s, wersja}});
    }
    // The query has to contain the :Id parameter, which is bound to the card's measurement.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kEnPom}}); }
};

void enCzynnosc(TEdEnergForm& e, int t, double wemin, const QString& nazwa = u"Przenoszenie"_s) {
    // The values pass through the fields' own checks as they are set, and post then makes the form
    // recompute the card. The new row stays current afterwards, so a test can read its calculated
    // fields right away. The expenditure is taken in the unit the form currently shows.
    e.PTbl.append();
    e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(nazwa);
    e.PTbl.fieldByName(u"T"_s).setValue(t);
    e.PTbl.fieldByName(u"WEMIN"_s).setValue(wemin);
    e.PTbl.post();
}

TEST_F(PhysicalEffortCards, TheActivitiesGiveTheCardAndAFaultyOneIsReported) {
    kelm::test::PrompterGuard prompts;
    karta({1, 0, 0, 0}, 123, 4, 5);
    bool otwarty = false;
    // The callback is registered before the editor is opened, because EdytujKarteCzynnika does not
    // return until the dialog is closed. The flag otwarty proves that the callback ran, as the
    // expectations inside it would otherwise be skipped without a trace.
    kelm::test::whenModalShown(u"EdEnergForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdEnergForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Wysiłek fizyczny (wydatek energetyczny)"_s);
        EXPECT_EQ(e.dbeWARTZMNAZMROB->text(), u"123"_s) << "no activities yet: kept as typed";
        EXPECT_TRUE(e.RBkJ->isChecked());
        enCzynnosc(e, 480, 10);
        // The shift value is the duration times the expenditure per minute, 480 * 10 = 4800. The
        // 6-hour value is the part of it that falls on 6 of 8 hours, 3600, and the minute value is
        // the largest expenditure entered, 10.
        EXPECT_EQ(e.dbeWARTZMNAZMROB->text(), u"4800"_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZMNA6H"_s).asFloat(), 3600.0);
        EXPECT_EQ(e.dbeWARTZMNAMIN->text(), u"10"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WE8h"_s).asFloat(), 4800.0);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Zestaw wprowadzonych szczegółowych danych pomiarowych jest poprawny. "_s);

        // Negative values are refused where they are typed; a duration of 0 is taken and reported.
        e.PTbl.edit();
        // The refusal comes from setting the field, before any post, so the row is still being
        // edited and has to be cancelled. After the cancel the duration is the stored 480 again.
        EXPECT_THROW(e.PTbl.fieldByName(u"WEMIN"_s).setValue(-1), kelm::db::DatasetError);
        EXPECT_THROW(e.PTbl.fieldByName(u"T"_s).setValue(-5), kelm::db::DatasetError);
        e.PTbl.cancel();
        EXPECT_EQ(e.PTbl.fieldByName(u"T"_s).asInteger(), 480);
        // The activity with a duration of 0 adds nothing to the shift but still supplies the
        // minute value of 25. The name on the card goes by the total of an activity, 480 * 10
        // against 0 * 25, so the first one keeps it.
        enCzynnosc(e, 0, 25, u"Podnoszenie"_s);
        EXPECT_EQ(e.dbeWARTZMNAMIN->text(), u"25"_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"CZYNNOSC"_s).asString(), u"Przenoszenie"_s)
            << "the largest expenditure";
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Dla jednej z czynności roboczej podano niewłaściwy czas wykonania "
                  u"lub błędną wartość wydatku energetycznego. "_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kEnPom, kEnSes, 50003, 2));
    ASSERT_TRUE(otwarty);
    // The integer casts keep decimals out of the joined text, so one comparison covers the three
    // values, the named activity and the group. The reported fault did not prevent saving: both
    // activities are counted in the next check.
    EXPECT_EQ(
        pole(
            u"SELECT CAST(WARTZMNAZMROB AS INTEGER) || '/' || CAST(WARTZMNA6H AS INTEGER) || '/' || "
            u"CAST(WARTZMNAMIN AS INTEGER) || '/' || CZYNNOSC || '/' || MEZCZYZNI FROM PWysFiz WHERE Id = :Id"_s)
            .toString(),
        u"4800/3600/25/Przenoszenie/1"_s);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PWFIZP WHERE ID = :Id"_s).toInt(), 2);
}

TEST_F(PhysicalEffortCards, KilocaloriesAreStoredAsKilojoules) {
    kelm::test::PrompterGuard prompts;
    karta({1, 0, 0, 0}, 0, 0, 0);
    kelm::test::whenModalShown(u"EdEnergForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdEnergForm*>(w);
        // The number is chosen to convert evenly: 41.855 kJ at 4.1855 kJ to the kilocalorie is 10
        // kcal. The click converts the activities already entered, while the one added after it is
        // taken as kcal as typed.
        enCzynnosc(e, 100, 41.855);
        e.RBkCal->click();
        EXPECT_EQ(e.Jednostka(), 1);
        EXPECT_NEAR(e.PTbl.fieldByName(u"WEMIN"_s).asFloat(), 10, 1e-9);
        EXPECT_EQ(e.Tbl.fieldByName(u"JEDNOSTKA"_s).asInteger(), 1);
        EXPECT_TRUE(
            e.DescrData->toPlainText().startsWith(u"Wykonano operację przeliczenia pomiędzy jednostkami"_s));
        enCzynnosc(e, 200, 5); // typed in kcal
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kEnPom, kEnSes, 50003, 2));
    // The row is stored in kJ again although the form was left in kcal. The second activity
    // becomes 5 * 4.1855 = 20.9275, and the two shift parts are equal: 100 * 41.855 and 200 *
    // 20.9275 both give 4185.5.
    EXPECT_EQ(pole(u"SELECT JEDNOSTKA FROM PWysFiz WHERE Id = :Id"_s).toInt(), 0);
    EXPECT_NEAR(pole(u"SELECT WEMIN FROM PWFIZP WHERE ID = :Id AND POMIARID = 2"_s).toDouble(), 20.9275,
                1e-5);
    EXPECT_NEAR(pole(u"SELECT WARTZMNAZMROB FROM PWysFiz WHERE Id = :Id"_s).toDouble(), 4185.5 + 4185.5,
                1e-2);

    // A stored unit outside kJ and kcal checks neither button and is taken as kJ.
    exec(u"UPDATE PWysFiz SET JEDNOSTKA = 7"_s);
    exec(u"UPDATE PCzynSes SET STATUS = 3"_s);
    kelm::test::whenModalShown(u"EdEnergForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdEnergForm*>(w);
        EXPECT_FALSE(e.RBkJ->isChecked());
        EXPECT_FALSE(e.RBkCal->isChecked());
        EXPECT_EQ(e.Jednostka(), 0);
        e.IgnoreBtn->click();
    });
    // Leaving through IgnoreBtn makes the call return false, where OK gave true above.
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kEnPom, kEnSes, 50003, 2));
}

QStringList enTeksty(const std::vector<kelm::report::Page>& strony) {
    // The texts of the pages go into one list, and contains() on it compares whole entries. A
    // search for 30 is therefore not satisfied by 8300, which the check for a missing limit relies
    // on.
    QStringList t;
    for (const auto& s : strony)
        t << kelm::report::pageTexts(s);
    return t;
}

// Whether the band's mark is shown (after the band printed).
bool enZnak(kelm::report::Band* b, const QString& nazwa) {
    // The visibility is whatever the last printing of the band left behind, so the form must still
    // exist and its card must have been prepared. The control's name has to be one the band knows,
    // as the result is used without a check.
    return b->control(nazwa)->isVisible();
}
int enZnaki(const std::vector<kelm::report::Page>& strony) {
    // The marks are counted in the text dump of the pages, so this catches marks on bands that are
    // not looked at one by one.
    return int(kelm::report::dumpPages(strony).count(u" ellipse"_s));
}

TEST_F(PhysicalEffortCards, PrintoutsShowTheGroupsOfTheCardWithTheVersionsLimitsAndMarks) {
    exec(u"UPDATE PCzynSes SET STATUS = 3"_s);
    karta({1, 0, 0, 0}, 8500, 20, 0);
    // The activity agrees with the card row, 425 * 20 = 8500. The shift value is therefore just
    // above the version 2 limit of 8400, and the minute value stays below 30.
    exec(u"INSERT INTO PWFIZP (ID, POMIARID, CZYNNOSC, T, WEMIN) VALUES (:Id, 1, 'Kopanie', 425, 20)"_s,
         {{u"Id"_s, kEnPom}});
    {
        TEdEnerg2R1Form w;
        const auto& strony = w.PrzygotujKarte(true, kEnPom);
        const QStringList t = enTeksty(strony);
        EXPECT_TRUE(t.contains(u"Dane pomiarowe mężczyzn:"_s)) << t.join(u'|').toStdString();
        EXPECT_FALSE(t.contains(u"Dane pomiarowe kobiet:"_s));
        EXPECT_FALSE(t.contains(u"Dane pomiarowe młodocianych:"_s));
        EXPECT_TRUE(t.contains(u"8400"_s));
        EXPECT_TRUE(t.contains(u"Kopanie"_s));
        EXPECT_TRUE(enZnak(w.PrimaryMeas1, u"shKr8M"_s)) << "8500 above 8400";
        EXPECT_FALSE(enZnak(w.PrimaryMeas1, u"shKrMinM"_s)) << "20 of 30";
        EXPECT_EQ(enZnaki(strony), 1);
    }
    exec(u"UPDATE PWysFiz SET WartZmNaZmRob = 8300, Kobiety = 1, Chlpc18 = 1"_s);
    // The stored row still carries version 2, so the lower limits printed now come from the form
    // class and not from the row. The shift value was set to 8300 to meet the men's limit of
    // version 1 exactly, which must not give a mark.
    TEdEnergR1Form w;
    const auto& strony = w.PrzygotujKarte(true, kEnPom);
    const QStringList t = enTeksty(strony);
    EXPECT_TRUE(t.contains(u"8300"_s));
    EXPECT_FALSE(t.contains(u"30"_s)) << "no men's minute limit in version 1";
    EXPECT_TRUE(t.contains(u"Dane pomiarowe kobiet:"_s));
    EXPECT_TRUE(t.contains(u"Dane pomiarowe młodocianych:"_s));
    EXPECT_TRUE(t.contains(u"Ch<16   11.3"_s));
    EXPECT_FALSE(enZnak(w.PrimaryMeas1, u"shKr8M"_s)) << "exactly 1";
    EXPECT_FALSE(enZnak(w.QRSubDetail1, u"shKrMin"_s)) << "20 of 20";
    EXPECT_TRUE(enZnak(w.QRSubDetail1, u"shKr8K"_s)) << "8300 above the women's 5000";
    EXPECT_TRUE(enZnak(w.QRSubDetail2, u"shKrCh18"_s)) << "20 above 12.6";
    EXPECT_FALSE(enZnak(w.QRSubDetail2, u"shKrZmCh18"_s)) << "no 6-hour value";
    // Only one juvenile category is set in the row, yet four marks are expected, because the band
    // prints the limits of the four categories and 20 is above them.
    EXPECT_EQ(enZnaki(strony), 6) << "women's shift (2) and the juveniles' minute (4)";
    // The completeness list covers the whole registry, so only entries that name this factor or
    // its forms count as failures here.
    for (const QString& b : kelm::framework::FamilyRegistry::current().checkCompleteness())
        EXPECT_FALSE(b.contains(u"WyslFiz"_s) || b.contains(u"Energ"_s) || b.contains(u"50003"_s))
            << b.toStdString();
}

} // namespace
