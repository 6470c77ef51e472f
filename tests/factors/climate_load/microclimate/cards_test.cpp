// The microclimate card editors offscreen on a database copy: measurement rows entered as the
// grids enter them, the card computed after every change, refusals with their texts, saving and
// opening again, and a read-only user who writes nothing.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/program_state.h"
#include "factors/climate_load/microclimate/cards/cold_card_editors.h"
#include "factors/climate_load/microclimate/cards/hot_card_editor.h"
#include "factors/climate_load/microclimate/cards/moderate_card_editor.h"
#include "factors/climate_load/microclimate/microclimate_workstation.h"
#include "factors/climate_load/microclimate/printouts/microclimate_printouts.h"
#include "factors/climate_load/rules/microclimate_cold.h"
#include "factors/climate_load/rules/microclimate_cold_stress.h"
#include "factors/climate_load/rules/microclimate_pmv.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/report/inspect.h"
#include "support/card_session.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;
using kelm::framework::EdytujKarteCzynnika;

namespace {

// These keys are shared by all the fixtures below. The factor row, its card row and its
// measurement rows carry the same kMkPom, so a second factor in one test needs the first one
// deleted.
constexpr int kMkSes = 900061;
constexpr int kMkPom = 900062;

// Session, login and cleanup come from CardSession; this class adds the rows of a microclimate
// factor. The hot card and printout fixtures build on it and use the same helpers.
class MicroclimateCards : public kelm::test::CardSession<kelm::test::MicroclimateWorkstation> {
protected:
    // The last argument lists the rights to be given in full, as pointers to members of
    // TPrawaDostepu. PMIKROKL is enough for all the microclimate cards tested here.
    MicroclimateCards()
        : CardSession(kMkSes, u"Mikroklimat"_s, u"2016-03-10"_s, {&kelm::core::TPrawaDostepu::PMIKROKL}) {}
    // The session factor kMkPom with its status and, for the cold card, its card row of a version.
    static void czynnikSesji(int idCzynn, int status = 0) {
        // Only the factor's row is created. The moderate and hot tests open their card on it
        // without a card row, and the row they read after saving was made by the card.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, :St, 480, 0, '2016-03-10')"_s,
             {{u"Id"_s, kMkPom}, {u"S"_s, kMkSes}, {u"C"_s, idCzynn}, {u"St"_s, status}});
    }
    static void kartaZimna(int wersja, double wartDop) {
        czynnikSesji(50002);
        // Only version and limit are filled; the results stay out. The read-only test depends on
        // that, as it takes a null WARTZM as proof that nothing was saved.
        exec(
            u"INSERT INTO PMKlmZim (ID, IDSESJAPOM, IDCZYNN, WERSJA, WARTDOP) VALUES (:Id, :S, 50002, :W, :D)"_s,
            {{u"Id"_s, kMkPom}, {u"S"_s, kMkSes}, {u"W"_s, wersja}, {u"D"_s, wartDop}});
    }
    // Reads a single value from the database for kMkPom. Used after the card has closed, it checks
    // the stored state and not what the datasets hold in memory.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kMkPom}}); }
};

// Sets the fields of a new or the current row in the order given and posts it.
void mkWiersz(kelm::db::Dataset& P, std::initializer_list<std::pair<const char16_t*, QVariant>> pola,
              bool nowy = true) {
    if (nowy)
        P.append();
    else
        P.edit();
    // Each field checks its value while it is being set, so a value that depends on another
    // belongs after it in the list. A refused value skips post() and leaves the row in edit.
    for (const auto& [nazwa, wartosc] : pola)
        P.fieldByName(QString::fromUtf16(nazwa)).setValue(wartosc);
    // Posting is what makes the card recompute, so its result can be checked straight after this
    // helper returns.
    P.post();
}

// ---------------------------------------------------------------------------------------
// Cold, version 1

TEST_F(MicroclimateCards, ColdV1KeepsTheFirstHighestWci) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(1, 2000);
    bool otwarty = false;
    // Register first, open later: the opening call below blocks in the modal window and the
    // callback runs within it. The captured locals are therefore still alive when the callback
    // uses them.
    kelm::test::whenModalShown(u"EdMC1Form"_s, [&](QWidget* w) {
        // The cast is unchecked and relies on the window name belonging to this class. The name
        // and the type have to be changed together.
        auto& e = *static_cast<TEdMC1Form*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Mikroklimat zimny"_s);
        mkWiersz(e.PTbl, {{u"VAR", 1.0}, {u"TA", -5.0}, {u"WARTZM", 900.0}, {u"TPOM", 100.0}});
        mkWiersz(e.PTbl, {{u"VAR", 2.0}, {u"TA", -10.0}, {u"WARTZM", 1500.0}, {u"TPOM", 200.0}});
        // Ties with the second row at 1500 but has other VAR and TA values. A comparison that let
        // the later equal row win would put 3.0 and -15.0 on the card.
        mkWiersz(e.PTbl, {{u"VAR", 3.0}, {u"TA", -15.0}, {u"WARTZM", 1500.0}, {u"TPOM", 180.0}});
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 3);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 1500.0);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"VAR"_s).asFloat(), 2.0) << "the first of the equal rows";
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"TA"_s).asFloat(), -10.0);
        EXPECT_EQ(e.dbeWARTZM->text(), u"1500"_s);
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia na danych szczegółowych.  "
                                              u"Dozwolona ekspozycja skrócona (600 < WCI < 1200).  "_s);

        // Refusals where typed.
        e.PTbl.edit();
        for (const auto& [pole, tekst] :
             {std::pair{u"TPOM"_s, u"Wartość czasu ekspozycji nie może być ujemna."_s},
              std::pair{u"VAR"_s, u"Prędkość ruchu powietrza nie może być mniejsza od zera."_s},
              std::pair{u"WARTZM"_s, u"Wartość wskaźnika WCI nie może być mniejsza od zera."_s}}) {
            try {
                // The exception has to come from this assignment. If the check moved to post(),
                // the failure line below would be reached for each field.
                e.PTbl.fieldByName(pole).setValue(-1);
                ADD_FAILURE() << pole.toStdString();
            } catch (const kelm::db::DatasetError& E) {
                EXPECT_EQ(E.message(), tekst);
            }
        }
        // Ends the edit without posting, so the refused entries leave no trace in the row or in
        // the card's result.
        e.PTbl.cancel();

        // The ellipsis computes the row's WCI from its air velocity and temperature.
        e.PTbl.first();
        auto* model = static_cast<kelm::db::DatasetModel*>(e.DBGridMeas->model());
        // The row index 0 matches the dataset only because first() was just called. The ellipsis
        // then works on 1 m/s and -5 °C and replaces the typed 900.
        EXPECT_TRUE(model->triggerEllipsis(model->index(0, model->columnOf(u"WARTZM"_s))));
        e.PTbl.post();
        EXPECT_NEAR(e.PTbl.fieldByName(u"WARTZM"_s).asFloat(), ObliczWCI(1.0, -5.0), 1e-3);
        // By hand, 10 x 1 + 10.45 - 1 = 19.45, times 33 + 5 = 38, makes 739.1. The narrow
        // tolerance is possible because no field rounds the value on the way.
        EXPECT_NEAR(ObliczWCI(1.0, -5.0), 739.1, 1e-9);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50002, 1));
    ASSERT_TRUE(otwarty);
    // The card still holds the second row's 1500 and, below, its VAR of 2.0, although the first
    // row was recomputed just before saving.
    EXPECT_EQ(pole(u"SELECT WARTZM FROM PMKlmZim WHERE ID = :Id"_s).toDouble(), 1500.0);
    EXPECT_EQ(pole(u"SELECT VAR FROM PMKlmZim WHERE ID = :Id"_s).toDouble(), 2.0);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMIKRZP WHERE ID = :Id"_s).toInt(), 3);
    EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toInt(), 480);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
}

TEST_F(MicroclimateCards, ColdV1EllipsisNeedsFullRightOnTheMicroclimateGroup) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(1, 2000);
    kelm::test::whenModalShown(u"EdMC1Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMC1Form*>(w);
        // With these inputs a computation would turn 100 into 739.1, so an unchanged 100 means the
        // handler stopped at the right.
        mkWiersz(e.PTbl, {{u"VAR", 1.0}, {u"TA", -5.0}, {u"WARTZM", 100.0}, {u"TPOM", 480.0}});
        // The factor's group and the microclimate group are the same here; a user whose right
        // drops while the card is open no longer computes.
        zaloguj(kelm::core::pdOdczyt);
        // Calls the handler directly instead of going through the grid's model, so the check met
        // is the one made when the button is pressed.
        e.DBGridMeasEditButtonClick();
        EXPECT_DOUBLE_EQ(e.PTbl.fieldByName(u"WARTZM"_s).asFloat(), 100.0);
        // Full right is back before the card closes, which keeps the closing out of what is being
        // tested.
        zaloguj(kelm::core::pdPelny);
        e.IgnoreBtn->click();
    });
    EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50002, 1);
}

// ---------------------------------------------------------------------------------------
// Cold, versions 2 and 3

// A complete activity of versions 2 and 3.
void mkCzynnosc(kelm::db::Dataset& P, double tpom, int zewn, double ta, double v10 = 0, double m = 165,
                double vwalk = 0.6) {
    P.append();
    P.fieldByName(u"CZYNNOSC"_s).setValue(u"Transport"_s);
    P.fieldByName(u"TPOM"_s).setValue(tpom);
    // M goes in before VWALK, whose minimum is derived from it. A caller that raises m has to pass
    // a fitting vwalk as well: 300 goes with 1.2 further down.
    P.fieldByName(u"M"_s).setValue(m);
    P.fieldByName(u"W"_s).setValue(0.0);
    P.fieldByName(u"TA"_s).setValue(ta);
    P.fieldByName(u"TR"_s).setValue(ta);
    P.fieldByName(u"P"_s).setValue(8.0);
    P.fieldByName(u"VWALK"_s).setValue(vwalk);
    // The fixed values lie within the fields' ranges: VAR 1.0 is between 0.4 and 18, P is above 0.
    // A caller still has to keep tpom at 15 or more and ta below 10.
    P.fieldByName(u"VAR"_s).setValue(1.0);
    P.fieldByName(u"RH"_s).setValue(50.0);
    P.fieldByName(u"ICL"_s).setValue(2.0);
    // Goes through setText to exercise the conversion from the words shown to the stored 0 or 1.
    P.fieldByName(u"PRACANAZEWN"_s).setText(zewn ? u"Tak"_s : u"Nie"_s);
    // findField gives null where the dataset has no such field, so one helper can serve both
    // versions.
    if (P.findField(u"V10"_s)) P.fieldByName(u"V10"_s).setValue(v10);
    P.post();
}

TEST_F(MicroclimateCards, ColdV2WalkingSpeedFollowsTheMetabolicRate) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(2, 1000);
    prompts->expectMessage(u"Zmieniono wartość parametru: Prędkość chodzenia na wartość: 0.6 m/s"_s);
    kelm::test::whenModalShown(u"EdMC2Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMC2Form*>(w);
        kelm::db::Dataset& P = e.PTbl;
        P.append();
        P.fieldByName(u"M"_s).setValue(100.0);
        P.fieldByName(u"VWALK"_s).setValue(1.0);
        // At 100 W/m2 a speed of 1.0 was accepted. The new M makes the card set 0.6 and say so,
        // which is the one message announced above.
        P.fieldByName(u"M"_s).setValue(165.0);
        // Compared as floats, because 0.6 may have passed through single precision in the column.
        EXPECT_FLOAT_EQ(float(P.fieldByName(u"VWALK"_s).asFloat()), 0.6f);
        try {
            P.fieldByName(u"VWALK"_s).setValue(0.5);
            ADD_FAILURE() << "0.5 below v(M)";
        } catch (const kelm::db::DatasetError& E) {
            EXPECT_EQ(E.message(), u"Minimalna wartość parametru: Prędkość chodzenia to 0.6 m/s"_s);
        }
        // v(300) is capped at 1.2: no minimum, 1.2 passes, more does not.
        P.fieldByName(u"VWALK"_s).clear();
        // VWALK was cleared first, so this change of M has no speed to correct.
        P.fieldByName(u"M"_s).setValue(300.0);
        P.fieldByName(u"VWALK"_s).setValue(0.1);
        P.fieldByName(u"VWALK"_s).setValue(1.2);
        // The upper limit is tested from both sides: 1.2 was just accepted, and 1.3 is refused.
        EXPECT_THROW(P.fieldByName(u"VWALK"_s).setValue(1.3), kelm::db::DatasetError);
        struct Odmowa {
            QString pole;
            QVariant wartosc;
            QString tekst;
        };
        // All six go to one unposted row, and a refused value must not stop the next field from
        // being tried. For TA and P the bound itself is used, because it is already out of range.
        for (const Odmowa& o : {
                 Odmowa{u"M"_s, 57.0,
                        u"Tempo metabolizmu musi zawierać się w przedziale od 58 do 400 W/m2 "_s},
                 Odmowa{u"M"_s, QVariant(),
                        u"Tempo metabolizmu musi zawierać się w przedziale od 58 do 400 W/m2 "_s},
                 Odmowa{u"TPOM"_s, 14.0,
                        u"Wartość czasu ekspozycji pojedynczej czynnośći nie może być mniejsza od 15 min."_s},
                 Odmowa{u"VAR"_s, 0.3,
                        u"Względna prędkość powietrza musi zawierać się w przedziale od 0.4 do 18 m/s"_s},
                 Odmowa{u"TA"_s, 10.0, u"Temperatura powietrza musi być mniejsza niż 10°C"_s},
                 Odmowa{u"P"_s, 0.0, u"Przepuszczalność powietrzna odzieży musi być większa od zera."_s},
             }) {
            try {
                P.fieldByName(o.pole).setValue(o.wartosc);
                ADD_FAILURE() << o.pole.toStdString();
            } catch (const kelm::db::DatasetError& E) {
                // The whole text is compared, including a trailing space where the message has
                // one.
                EXPECT_EQ(E.message(), o.tekst);
            }
        }
        P.cancel();
        e.IgnoreBtn->click();
    });
    EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50002, 2);
}

TEST_F(MicroclimateCards, ColdV2WeightsTheRequiredInsulationAndTakesTheOutdoorWci) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(2, 1000);
    double iclMin = 0;
    kelm::test::whenModalShown(u"EdMC2Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMC2Form*>(w);
        kelm::db::Dataset& P = e.PTbl;
        // Alone on the card, this row shows the state without outdoor work: WARTZM is 0 but
        // appears as a dash, and so does the row's own WCI.
        mkCzynnosc(P, 240, 0, -5);
        EXPECT_EQ(P.fieldByName(u"PRACANAZEWN"_s).displayText(), u"Nie"_s);
        EXPECT_EQ(P.fieldByName(u"pWCI"_s).displayText(), u" - "_s);
        EXPECT_EQ(e.dbeWARTZM->text(), u" - "_s) << "no outdoor work: WCI 0";
        // Completes the 480 minutes. Except for the outdoor flag it equals the first row, which
        // makes the weighted results easy to predict.
        mkCzynnosc(P, 240, 1, -5);
        EXPECT_EQ(P.fieldByName(u"PRACANAZEWN"_s).displayText(), u"Tak"_s);
        EXPECT_EQ(P.fieldByName(u"PRACANAZEWN"_s).asInteger(), 1);
        EXPECT_NEAR(P.fieldByName(u"pWCI"_s).asFloat(), ObliczWCI(1.0, -5), 1e-3);
        ASSERT_FALSE(P.fieldByName(u"pICLmin"_s).isNull());
        iclMin = P.fieldByName(u"pICLmin"_s).asFloat();
        EXPECT_NEAR(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), ObliczWCI(1.0, -5), 1e-3);
        // Both rows have ICL 2.0, so the time-weighted mean is (240 x 2 + 240 x 2) / 480 = 2.0.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"ICLR"_s).asFloat(), 2.0);
        EXPECT_NEAR(e.Tbl.fieldByName(u"IREQMIN"_s).asFloat(), iclMin, 1e-6) << "equal rows";
        EXPECT_EQ(e.Tbl.fieldByName(u"PRACANAZEWN"_s).asInteger(), 1);
        EXPECT_FALSE(e.BladDanych);
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia na danych szczegółowych.  "_s);

        // 470 minutes: the time sentence and the error flag.
        P.first();
        // The current row is the first one after first(), so the total falls to 230 + 240 = 470.
        // Version 2 wants exactly 480.
        mkWiersz(P, {{u"TPOM", 230.0}}, false);
        EXPECT_TRUE(e.BladDanych);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia na danych szczegółowych.  We wprowadzonych danych wystąpił błąd.  "
                  u"Suma czasu ekspozycji poszczególnych czynności powinna wynosić 480 min. "_s);
        // A row the computation cannot take is incomplete, not an insulation of 0.
        mkWiersz(P, {{u"TPOM", 240.0}, {u"VAR", QVariant()}}, false);
        // TPOM was put back to 240 in the same edit, so the missing VAR is the only error left.
        // The field accepts the empty value; it is the computation that cannot use it.
        EXPECT_TRUE(P.fieldByName(u"pICLmin"_s).isNull());
        EXPECT_TRUE(e.BladDanych);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia na danych szczegółowych.  We wprowadzonych danych wystąpił błąd.  "
                  u"Niekompletne dane pomiarowe.  "_s);
        mkWiersz(P, {{u"VAR", 1.0}}, false);
        EXPECT_FALSE(e.BladDanych);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50002, 2));
    EXPECT_NEAR(pole(u"SELECT WARTZM FROM PMKlmZim WHERE ID = :Id"_s).toDouble(), ObliczWCI(1.0, -5), 1e-2);
    // The value read from the row while the card was open has to come back from the database,
    // within the rounding of the stored column.
    EXPECT_NEAR(pole(u"SELECT IREQMIN FROM PMKlmZim WHERE ID = :Id"_s).toDouble(), iclMin, 1e-5);
    EXPECT_EQ(pole(u"SELECT PRACANAZEWN FROM PMKlmZim WHERE ID = :Id"_s).toInt(), 1);
    // Limit and version come from the inserted row and are not entered in the card. A save that
    // rewrote the whole row without them would lose both.
    EXPECT_EQ(pole(u"SELECT WARTDOP FROM PMKlmZim WHERE ID = :Id"_s).toInt(), 1000) << "kept";
    EXPECT_EQ(pole(u"SELECT WERSJA FROM PMKlmZim WHERE ID = :Id"_s).toInt(), 2) << "kept";
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMIKRZP WHERE ID = :Id AND PRACANAZEWN = 1"_s).toInt(), 1);
}

TEST_F(MicroclimateCards, ColdV3TakesTheColdestOutdoorRowAndItsAllowedTime) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(3, -24);
    // The wind-chill temperatures of the two outdoor rows; the second allows 180 minutes.
    const double twc1 = ObliczTwc(-5, 60), twc2 = ObliczTwc(-15, 80);
    // Asserted before the card opens, because the expectations below are built on these two
    // values. A changed rule then fails here with a clear reason and not deep inside the callback.
    ASSERT_EQ(DajDozwolonyCzas(twc2), u"180"_s);
    ASSERT_LT(twc2, twc1);
    kelm::test::whenModalShown(u"EdMC3Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMC3Form*>(w);
        kelm::db::Dataset& P = e.PTbl;
        mkCzynnosc(P, 240, 0, -5);
        // Without outdoor work the result is 0 and the allowed time null, and both appear as a
        // dash. An outdoor row has to replace this 0 even though its temperature is lower.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 0.0);
        EXPECT_TRUE(e.Tbl.fieldByName(u"DOZWCZAS"_s).isNull());
        EXPECT_EQ(e.dbeWARTZM->text(), u" - "_s);
        EXPECT_EQ(e.dbeDOZWCZAS->text(), u" - "_s);
        EXPECT_EQ(P.fieldByName(u"pTallowed"_s).displayText(), u" - "_s);
        mkCzynnosc(P, 120, 1, -5, 60);
        // The top walking speed is computed (the column holds 1.2000000476837158).
        mkCzynnosc(P, 120, 1, -15, 80, 300, 1.2);
        EXPECT_FALSE(P.fieldByName(u"pICLmin"_s).isNull());
        // The lowest wind-chill temperature is the card's result. The indoor row and the milder
        // outdoor row are passed over.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), twc2);
        EXPECT_EQ(e.Tbl.fieldByName(u"DOZWCZAS"_s).asString(), DajDozwolonyCzas(twc2));
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia na danych szczegółowych.  "_s);
        // Outdoor work off: the row's wind at 10 m goes to 0.
        mkWiersz(P, {{u"PRACANAZEWN", 0}}, false);
        // The current row is still the last one added. Its wind of 80 is cleared by the flag
        // itself, not by a value the test sets.
        EXPECT_DOUBLE_EQ(P.fieldByName(u"V10"_s).asFloat(), 0.0);
        // Only the row at -5 °C with wind 60 is left outdoors, so the card must have searched the
        // rows again.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), twc1);
        // Over 480 minutes.
        mkWiersz(P, {{u"TPOM", 130.0}}, false);
        // 240 + 120 + 130 = 490 minutes. The row counts towards the total although it is no longer
        // outdoor work.
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia na danych szczegółowych.  We wprowadzonych danych wystąpił błąd.   "
                  u"Suma czasu ekspozycji poszczególnych czynności nie może przekraczać 480 min. "_s);
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50002, 3));
    // Rows posted in the open card were not yet in the database, so leaving by this button stores
    // none of them.
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMIKRZP WHERE ID = :Id"_s).toInt(), 0) << "cancelled";
}

TEST_F(MicroclimateCards, AReadOnlyUsersOkWritesNothing) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(1, 2000);
    // Inserted past the card, so there is a measurement to show and a WCI of 700 that a save would
    // carry into the card row.
    exec(u"INSERT INTO PMIKRZP (ID, POMIARID, TPOM, VAR, TA, WARTZM) VALUES (:Id, 1, 480, 1, -5, 700)"_s,
         {{u"Id"_s, kMkPom}});
    zaloguj(kelm::core::pdOdczyt);
    kelm::test::whenModalShown(u"EdMC1Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMC1Form*>(w);
        EXPECT_EQ(e.PTbl.recordCount(), 1);
        e.OKBtn->click();
    });
    // OK closes the card for a reader too, but the call reports false, the same answer as for a
    // cancelled card.
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50002, 1));
    EXPECT_TRUE(pole(u"SELECT WARTZM FROM PMKlmZim WHERE ID = :Id"_s).isNull());
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 0);
}

// ---------------------------------------------------------------------------------------
// Moderate

// Clicks the ellipsis of a column on the current row.
bool mkWielokropek(QTableView* grid, kelm::db::Dataset& P, const QString& pole) {
    auto* model = static_cast<kelm::db::DatasetModel*>(grid->model());
    // Takes the dataset's current position as the model row, so the grid has to be showing this
    // same dataset. The result tells whether the column's ellipsis was handled.
    return model->triggerEllipsis(model->index(P.currentIndex(), model->columnOf(pole)));
}

TEST_F(MicroclimateCards, ModerateComputesPmvAndTakesTheLargestMagnitude) {
    kelm::test::PrompterGuard prompts;
    // No card row is inserted; the card makes its PMKlmUmiar row on saving, which the last queries
    // confirm.
    czynnikSesji(50007);
    // Meant for the conversion dialog opened much later in this test, where a word is typed in
    // place of a number.
    prompts->expectMessage(u"Niepoprawny format liczby"_s);
    kelm::test::whenModalShown(u"EdMU1Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMU1Form*>(w);
        kelm::db::Dataset& P = e.PTbl;
        EXPECT_EQ(e.windowTitle(), u"Mikroklimat umiarkowany"_s);
        // 1 met, 1 clo, 22 °C, 0.1 m/s, 1400 Pa.
        mkWiersz(P, {{u"M", 58.15},
                     {u"W", 0.0},
                     {u"ICL", 0.155},
                     {u"TA", 22.0},
                     {u"TR", 22.0},
                     {u"VAR", 0.1},
                     {u"PA", 1400.0}});
        // One click fills both indices: about -0.33 for PMV and the 7.2 per cent of PPD that
        // belongs to it.
        EXPECT_TRUE(mkWielokropek(e.DBGridMeas, P, u"WARTZMPMV"_s));
        P.post();
        EXPECT_NEAR(P.fieldByName(u"WARTZMPMV"_s).asFloat(), -0.33, 0.01);
        EXPECT_NEAR(P.fieldByName(u"WARTZMPPD"_s).asFloat(), 7.2, 0.1);
        EXPECT_NEAR(e.Tbl.fieldByName(u"WARTZMPMV"_s).asFloat(), -0.33, 0.01);

        // Measured values: the largest |PMV| with its PPD, the first of equal ones.
        mkWiersz(P, {{u"WARTZMPMV", -1.5}, {u"WARTZMPPD", 50.7}});
        mkWiersz(P, {{u"WARTZMPMV", 1.2}, {u"WARTZMPPD", 35.3}});
        mkWiersz(P, {{u"WARTZMPMV", 1.5}, {u"WARTZMPPD", 50.6}});
        // The magnitudes are 1.5, 1.2 and 1.5, so the first measured row wins and the sign is
        // kept. The later equal row has a PPD of 50.6, and 50.7 on the card shows that both values
        // come from one row.
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"WARTZMPMV"_s).asFloat()), -1.5f);
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"WARTZMPPD"_s).asFloat()), 50.7f);
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia na danych szczegółowych.  "_s);

        // Too hot to settle within the comfort range: 999.999 and PPD 100 win the card.
        mkWiersz(
            P, {{u"M", 200.0}, {u"ICL", 0.3}, {u"TA", 35.0}, {u"TR", 40.0}, {u"VAR", 0.1}, {u"PA", 3000.0}});
        // Clicked on the PPD column this time; it starts the same computation as the PMV column
        // and fills both fields.
        EXPECT_TRUE(mkWielokropek(e.DBGridMeas, P, u"WARTZMPPD"_s));
        P.post();
        EXPECT_FLOAT_EQ(float(P.fieldByName(u"WARTZMPMV"_s).asFloat()), kPMVBrak);
        // The marker value takes part in the comparison like a real PMV, and 999.999 exceeds any
        // measured magnitude here. It stays on the card until the end of the test.
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"WARTZMPMV"_s).asFloat()), kPMVBrak);
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"WARTZMPPD"_s).asFloat()), 100.f);

        // The water-vapour pressure from humidity and temperature; the temperature is offered.
        mkWiersz(P, {{u"TA", 18.0}});
        bool dialog = false;
        // Registered before the ellipsis on PA is clicked, since that click opens this second
        // modal window on top of the card.
        kelm::test::whenModalShown(u"frmMKlimUmiarPrzelicz"_s, [&](QWidget* o) {
            auto& d = *static_cast<TfrmMKlimUmiarPrzelicz*>(o);
            dialog = true;
            EXPECT_EQ(d.edTa->text(), u"18"_s);
            d.edRH->setText(u"pięćdziesiąt"_s);
            d.edTa->setText(u"20"_s);
            d.OKBtn->click();
            // The refused number keeps the dialog open with its message given. The 20 typed for
            // the temperature is still there, so only the humidity is corrected.
            EXPECT_TRUE(d.isVisible()) << "not a number: the dialog stays";
            d.edRH->setText(u"50"_s);
            d.OKBtn->click();
        });
        EXPECT_TRUE(mkWielokropek(e.DBGridMeas, P, u"PA"_s));
        P.post();
        EXPECT_TRUE(dialog);
        // Half of the saturation pressure at 20 °C, which is about 2338 Pa, gives 1169 Pa.
        EXPECT_NEAR(P.fieldByName(u"PA"_s).asFloat(), 1169, 1);
        // The dialog writes back the temperature used for the conversion, so the row's 18 becomes
        // 20 and stays consistent with its pressure.
        EXPECT_FLOAT_EQ(float(P.fieldByName(u"TA"_s).asFloat()), 20.f);

        // A negative input is refused with its field's message.
        P.edit();
        EXPECT_THROW(P.fieldByName(u"M"_s).setValue(-1), kelm::db::DatasetError);
        P.cancel();
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50007, 1));
    EXPECT_NEAR(pole(u"SELECT WARTZMPMV FROM PMKlmUmiar WHERE ID = :Id"_s).toDouble(), 999.999, 1e-3);
    // One computed row, three measured ones, the hot one and the row for the pressure make six.
    // The refused edit added none.
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMIKRUP WHERE ID = :Id"_s).toInt(), 6);
    EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toInt(), 480);
}

// ---------------------------------------------------------------------------------------
// Hot

// One WBGT measurement as the grid enters it.
void mkPomiarWBGT(kelm::db::Dataset& P, const QString& miejsce, double wbgt, double tpom) {
    // The WBGT is typed directly, as a measured value, and the metabolic rate is fixed at 150
    // because these tests do not vary it.
    mkWiersz(P, {{u"MIEJSCE", miejsce}, {u"WBGT", wbgt}, {u"TPOM", tpom}, {u"M", 150.0}});
}

// Wraps opening, steps and saving for the hot card, so that a test only supplies what is done in
// between.
class MicroclimateHotCard : public MicroclimateCards {
protected:
    // Opens the hot card, runs the test's steps and saves.
    void karta(const std::function<void(TEdMH1Form&)>& kroki) {
        // Inserts the factor row on every call. A test that calls this twice has to delete that
        // row and the saved ones in between.
        czynnikSesji(50001);
        bool otwarty = false;
        kelm::test::whenModalShown(u"EdMH1Form"_s, [&](QWidget* w) {
            otwarty = true;
            auto& e = *static_cast<TEdMH1Form*>(w);
            kroki(e);
            e.OKBtn->click();
        });
        EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50001, 1));
        // Without this, steps that never ran would look like success.
        EXPECT_TRUE(otwarty);
    }
};

TEST_F(MicroclimateHotCard, EnvironmentTypesAndTheirWbgt) {
    struct Pomiar {
        QString miejsce;
        double wbgt, tpom;
    };
    // The short names stand for the four places a row may have: head, abdomen, ankles and whole
    // body. The first three belong to a heterogeneous environment, the last to a homogeneous one.
    const QString g = u"głowa"_s, b = u"brzuch"_s, k = u"kostki nóg"_s, c = u"całe ciało"_s;
    // Each case gives the rows, the expected WBGT and the status text. The constant heterogeneous
    // case weights the abdomen twice: (30 + 2 x 28 + 26) / 4 = 28, and its 21 minutes in all are
    // accepted. The variable homogeneous case weights by time: (27 x 30 + 29 x 30) / 60 = 28.
    struct Przypadek {
        const char* opis;
        QList<Pomiar> pomiary;
        double wbgt;
        QString status;
    } przypadki[] = {
        {"one head row: the single-row case needs the whole body",
         {{g, 30, 60}},
         0,
         u"Aktualnie wprowadzone dane są niekompletne. Uniemożliwiają wykonanie obliczeń podsumowujących. "
         u"Liczba pomiarów dla poszczególnych części ciała (głowa, brzuch, kostki nóg) nie jest równa"_s},
        {"heterogeneous, constant",
         {{g, 30, 5}, {b, 28, 7}, {k, 26, 9}},
         28.0,
         u"Wprowadzone dane dotyczą środowiska niejednorodnego o parametrach niezmiennych w czasie."_s},
        {"homogeneous, variable",
         {{c, 27, 30}, {c, 29, 30}},
         28.0,
         u"Wprowadzone dane odpowiadają środowisku jednorodnemu o parametrach zmiennych w czasie."_s},
        {"not 60 minutes",
         {{c, 27, 30}, {c, 29, 20}},
         0,
         u"Aktualnie wprowadzone dane są niekompletne. Uniemożliwiają wykonanie obliczeń podsumowujących. "
         u"Sumaryczny czas pomiaru nie jest równy 60 minut. "_s},
        {"heterogeneous, variable: two per place over 120 minutes",
         {{g, 30, 20}, {g, 32, 20}, {b, 28, 20}, {b, 28, 20}, {k, 26, 20}, {k, 26, 20}},
         // Each place's time-weighted mean over its own 40 minutes.
         (1240 / 40.0 + 2 * 1120 / 40.0 + 1040 / 40.0) / 4,
         u"Wprowadzone dane odpowiadają środowisku niejednorodnemu o parametrach zmiennych w czasie."_s},
    };
    // In the last case the means per place are 31, 28 and 26, so the result is (31 + 2 x 28 + 26)
    // / 4 = 28.25. An incomplete set of rows gives 0.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A new guard for each case keeps the prompts of one card apart from those of the next.
        kelm::test::PrompterGuard prompts;
        karta([&](TEdMH1Form& e) {
            for (const Pomiar& m : p.pomiary)
                mkPomiarWBGT(e.PTbl, m.miejsce, m.wbgt, m.tpom);
            EXPECT_NEAR(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), p.wbgt, 1e-5);
            EXPECT_EQ(e.DescrData->toPlainText(), p.status);
        });
        EXPECT_NEAR(pole(u"SELECT WARTZM FROM PMKlmGrc WHERE ID = :Id"_s).toDouble(), p.wbgt, 1e-5);
        EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMIKRGP WHERE ID = :Id"_s).toInt(), p.pomiary.size());
        // Cases with incomplete data are saved as well, with WBGT 0 and the same status.
        // Incomplete measurements do not block OK.
        EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
        // The next case uses the same key, so everything this one stored is removed, the
        // measurement rows first and the factor row last.
        exec(u"DELETE FROM PMIKRGP"_s);
        exec(u"DELETE FROM PMKlmGrc"_s);
        exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kMkPom}});
    }
}

TEST_F(MicroclimateHotCard, RowWbgtReportAndRefusals) {
    kelm::test::PrompterGuard prompts;
    karta([&](TEdMH1Form& e) {
        kelm::db::Dataset& P = e.PTbl;
        P.append();
        // append() already fills the place and the number, so a single whole-body measurement
        // needs neither of them entered.
        EXPECT_EQ(P.fieldByName(u"MIEJSCE"_s).asString(), u"całe ciało"_s);
        EXPECT_EQ(P.fieldByName(u"POMIARID"_s).asInteger(), 1);
        P.fieldByName(u"TG"_s).setValue(40.0);
        P.fieldByName(u"TNW"_s).setValue(25.0);
        P.fieldByName(u"TPOM"_s).setValue(60.0);
        P.post();
        // Ta 0: 0.7 Tnw + 0.3 Tg; otherwise 0.7 Tnw + 0.2 Tg + 0.1 Ta.
        EXPECT_TRUE(mkWielokropek(e.DBGridMeas, P, u"WBGT"_s));
        P.post();
        // With TA not entered: 0.7 x 25 + 0.3 x 40 = 17.5 + 12 = 29.5.
        EXPECT_FLOAT_EQ(float(P.fieldByName(u"WBGT"_s).asFloat()), 29.5f);
        mkWiersz(P, {{u"TA", 30.0}}, false);
        EXPECT_TRUE(mkWielokropek(e.DBGridMeas, P, u"WBGT"_s));
        P.post();
        // With TA 30 the globe's share drops: 17.5 + 0.2 x 40 + 0.1 x 30 = 28.5. The ellipsis was
        // clicked again to get it.
        EXPECT_FLOAT_EQ(float(P.fieldByName(u"WBGT"_s).asFloat()), 28.5f);
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"WARTZM"_s).asFloat()), 28.5f);
        // The report is compared character by character, column widths and blank lines included. M
        // was never entered and is printed as 0.0, while the row still counts as OK.
        EXPECT_EQ(e.MeasInfo->toPlainText(),
                  u"Określenie typu środowiska\n"
                  u"==========================\n"
                  u"Liczba pomiarów dla całego ciała   1\n"
                  u"Liczba pomiarów dla głowy          0\n"
                  u"Liczba pomiarów dla brzucha        0\n"
                  u"Liczba pomiarów dla kostek nóg     0\n"
                  u"Całkowita liczba pomiarów          1\n"
                  u"Sumaryczny czas pomiarów          60.0 [min]\n"
                  u"\n"
                  u"Dane dla środowiska jednorodnego o parametrach\n"
                  u"niezmiennych w czasie\n"
                  u"|---|------|----------|------|------|------|------|-------|-----|\n"
                  u"|Num|Status|  Miejsce |  Tg  | Tnw  |  Ta  | WBGT |   M   | Czas|\n"
                  u"|pom|danych|  pomiaru | [oC] | [oC] | [oC] | [oC] |[W/m^2]|[min]|\n"
                  u"|===|======|==========|======|======|======|======|=======|=====|\n"
                  u"|  1|  OK  |całe ciało|  40.0|  25.0|  30.0|  28.5|    0.0| 60.0|\n"
                  u"|---|------|----------|------|------|------|------|-------|-----|\n"
                  u"\n"
                  u"Informacja podsumowująca (do oceny ryzyka)\n"
                  u"==========================================\n"
                  u"Wartość wskaźnika WBGT   28.5 [oC]"_s);
        EXPECT_EQ(
            e.DescrData->toPlainText(),
            u"Wprowadzone dane odpowiadają środowisku jednorodnemu o parametrach niezmiennych w czasie."_s);

        P.edit();
        try {
            P.fieldByName(u"TPOM"_s).setValue(-1);
            ADD_FAILURE();
        } catch (const kelm::db::DatasetError& E) {
            EXPECT_EQ(E.message(), u"Wartość czasu pomiaru nie może być mniejsza od zera."_s);
        }
        try {
            // The place is limited to the known names. A free text would belong to none of the
            // groups that decide the environment type.
            P.fieldByName(u"MIEJSCE"_s).setValue(u"ręka"_s);
            ADD_FAILURE();
        } catch (const kelm::db::DatasetError& E) {
            EXPECT_EQ(E.message(), u"Nieprawidłowa wartość parametru !!!"_s);
        }
        P.cancel();
        // The card's choices go into the card row.
        e.DBRadioGroup3->findChildren<QRadioButton*>().at(3)->click();
        EXPECT_EQ(e.Tbl.fieldByName(u"MTBL"_s).asInteger(), 3);
        // This group stores a letter instead of an index: its second button gives N.
        e.DBRadioGroup2->findChildren<QRadioButton*>().at(1)->click();
        EXPECT_EQ(e.Tbl.fieldByName(u"OSZAAKLIM"_s).asString(), u"N"_s);
    });
    // Both choices are joined in SQL and checked with one query; "3N" appears only if both were
    // saved.
    EXPECT_EQ(pole(u"SELECT MTBL || OSZAAKLIM FROM PMKlmGrc WHERE ID = :Id"_s).toString(), u"3N"_s);
    EXPECT_EQ(pole(u"SELECT WBGT FROM PMIKRGP WHERE ID = :Id"_s).toDouble(), 28.5);
}

// ---------------------------------------------------------------------------------------
// Printouts

class MicroclimatePrintouts : public MicroclimateCards {
protected:
    // Fixes the print date, so the printed pages do not depend on the day the tests run.
    void SetUp() override {
        MicroclimateCards::SetUp();
        kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
    }
    // Flattens all pages into one list of texts. contains() on that list matches a whole text, so
    // " - " or "180" has to be a complete printed item and not part of a longer one.
    static QStringList mkTeksty(const std::vector<kelm::report::Page>& strony) {
        QStringList t;
        for (const auto& s : strony)
            t << kelm::report::pageTexts(s);
        return t;
    }
    // A computed cold card of version 2 or 3 with one activity (outdoor or not).
    static void zimnaIREQ(int wersja, int zewn, double iclr, double ireqMin, double wartZm, double wartDop) {
        // The finished results are written straight to the tables, with status 3, so the printout
        // is tested without the editor. Some of them need not agree with the row, which helps to
        // tell stored values from recomputed ones.
        czynnikSesji(50002, 3);
        exec(u"INSERT INTO PMKlmZim (ID, IDSESJAPOM, IDCZYNN, WERSJA, PRACANAZEWN, ICLR, IREQMIN, IREQN, "
             u"WARTZM, "
             u"WARTDOP, DOZWCZAS) VALUES (:Id, :S, 50002, :W, :Z, :I, :R, 2.5, :Wz, :D, '180')"_s,
             {{u"Id"_s, kMkPom},
              {u"S"_s, kMkSes},
              {u"W"_s, wersja},
              {u"Z"_s, zewn},
              {u"I"_s, iclr},
              {u"R"_s, ireqMin},
              {u"Wz"_s, wartZm},
              {u"D"_s, wartDop}});
        // The activity gets the same outdoor flag as the card. Its 1 m/s and -15 °C give a WCI of
        // 933.6 whatever WARTZM the caller passes.
        exec(u"INSERT INTO PMIKRZP (ID, POMIARID, CZYNNOSC, TPOM, PRACANAZEWN, M, W, TA, TR, P, VWALK, VAR, "
             u"RH, ICL, "
             u"V10) VALUES (:Id, 1, 'Transport', 480, :Z, 165, 0, -15, -15, 8, 0.6, 1, 50, 2, 80)"_s,
             {{u"Id"_s, kMkPom}, {u"Z"_s, zewn}});
    }
};

TEST_F(MicroclimatePrintouts, HotCardPrintsItsMultipleAndMarksAnExceedance) {
    czynnikSesji(50001, 3);
    exec(u"INSERT INTO PMKlmGrc (ID, IDSESJAPOM, IDCZYNN, WARTZM, WARTDOP) VALUES (:Id, :S, 50001, 30, 28)"_s,
         {{u"Id"_s, kMkPom}, {u"S"_s, kMkSes}});
    exec(u"INSERT INTO PMIKRGP (ID, POMIARID, CZYNNOSC, MIEJSCE, TG, TNW, TA, TPOM, WBGT, M) "
         u"VALUES (:Id, 1, 'Odlewanie', 'całe ciało', 40, 25, 30, 60, 28.5, 150)"_s,
         {{u"Id"_s, kMkPom}});
    TEdMH1R1Form w;
    // The multiple to be printed is 30 / 28 = 1.071. Being above 1, it also gets the ellipse that
    // is looked for in the page dump.
    const auto& strony = w.PrzygotujKarte(true, kMkPom);
    const QStringList t = mkTeksty(strony);
    EXPECT_TRUE(t.contains(u"Wskaźnik WBGT"_s)) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(u"1.071"_s));
    EXPECT_TRUE(t.contains(u"28.50"_s)) << "detail rows with two decimals";
    EXPECT_TRUE(t.contains(u"Odlewanie"_s));
    EXPECT_TRUE(kelm::report::dumpPages(strony).contains(u" ellipse"_s)) << "shKr";

    // Within the limit: no marking.
    exec(u"UPDATE PMKlmGrc SET WARTZM = 27 WHERE ID = :Id"_s, {{u"Id"_s, kMkPom}});
    // A new form reads the changed row. The multiple is now 27 / 28 = 0.964 and the ellipse has to
    // be gone.
    TEdMH1R1Form w2;
    const auto& strony2 = w2.PrzygotujKarte(true, kMkPom);
    EXPECT_TRUE(mkTeksty(strony2).contains(u"0.964"_s));
    EXPECT_FALSE(kelm::report::dumpPages(strony2).contains(u" ellipse"_s));
}

TEST_F(MicroclimatePrintouts, ColdCardsPrintTheBandOfTheirOutdoorWork) {
    {
        SCOPED_TRACE("without outdoor work: the clothing line alone");
        // The clothing multiple is ICLR over IREQMIN, 2.0 / 1.6 = 1.250. WARTZM is 0 and no WCI
        // line may be printed for it.
        zimnaIREQ(2, 0, 2.0, 1.6, 0, 1000);
        TEdMC2R1Form w;
        const QStringList t = mkTeksty(w.PrzygotujKarte(true, kMkPom));
        EXPECT_EQ(t.count(u"Podstawowa izolacyjność cieplna odzieży"_s), 1) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(u"1.250"_s));
        EXPECT_FALSE(t.contains(u"Wskaźnik WCI"_s));
        EXPECT_TRUE(t.contains(u"Nie"_s));
        EXPECT_TRUE(t.contains(u" - "_s)) << "no WCI on a row without outdoor work";
        EXPECT_TRUE(t.contains(u"Transport"_s));
    }
    // The next block inserts under the same key, so the rows of this one have to go first.
    exec(u"DELETE FROM PMIKRZP"_s);
    exec(u"DELETE FROM PMKlmZim"_s);
    exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kMkPom}});
    {
        SCOPED_TRACE("with outdoor work: the second results band");
        // The card's WCI of 1200 over the limit of 1000 gives 1.200. It differs on purpose from
        // the row's own 934, so each printed number can be traced to its source.
        zimnaIREQ(2, 1, 2.0, 1.6, 1200, 1000);
        TEdMC2R1Form w;
        const QStringList t = mkTeksty(w.PrzygotujKarte(true, kMkPom));
        // The second band must not bring the clothing line along again, hence a count and not just
        // a search.
        EXPECT_EQ(t.count(u"Podstawowa izolacyjność cieplna odzieży"_s), 1) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(u"Wskaźnik WCI"_s));
        EXPECT_TRUE(t.contains(u"[kcal/m2h]"_s));
        EXPECT_TRUE(t.contains(u"1.200"_s));
        EXPECT_TRUE(t.contains(u"Tak"_s));
        // The row's WCI computed again, (10 + 10.45 - 1) x 48 = 933.6, to three digits.
        EXPECT_NEAR(ObliczWCI(1, -15), 933.6, 1e-9);
        EXPECT_TRUE(t.contains(u"934"_s));
    }
    exec(u"DELETE FROM PMIKRZP"_s);
    exec(u"DELETE FROM PMKlmZim"_s);
    exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kMkPom}});
    {
        SCOPED_TRACE("version 3 without required insulation: both multiples 0");
        // An IREQMIN of 0 cannot be divided by. Both multiples are then printed as 0.000, the one
        // for the temperature included, although -31 and -24 are both given.
        zimnaIREQ(3, 1, 2.0, 0, -31, -24);
        TEdMC3R1Form w;
        const QStringList t = mkTeksty(w.PrzygotujKarte(true, kMkPom));
        EXPECT_TRUE(t.contains(u"Wskaźnik twc"_s)) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(u"Dozwolony czas narażenia "_s));
        EXPECT_TRUE(t.contains(u"180"_s));
        EXPECT_EQ(t.count(u"0.000"_s), 2);
    }
}

TEST_F(MicroclimatePrintouts, ModerateAndColdV1Printouts) {
    czynnikSesji(50007, 3);
    exec(
        u"INSERT INTO PMKlmUmiar (ID, IDSESJAPOM, IDCZYNN, WARTZMPMV, WARTZMPPD) VALUES (:Id, :S, 50007, -1.5, 50.7)"_s,
        {{u"Id"_s, kMkPom}, {u"S"_s, kMkSes}});
    exec(u"INSERT INTO PMIKRUP (ID, POMIARID, CZYNNOSC, M, W, ICL, TA, TR, VAR, PA, WARTZMPMV, WARTZMPPD) "
         u"VALUES (:Id, 1, 'Biuro', 70, 0, 0.155, 22, 22, 0.1, 1400, -1.5, 50.7)"_s,
         {{u"Id"_s, kMkPom}});
    TEdMU1R1Form u;
    // The moderate card prints its two indices without a limit or a multiple, which the last check
    // of this block confirms.
    const QStringList t = mkTeksty(u.PrzygotujKarte(true, kMkPom));
    EXPECT_TRUE(t.contains(u"Wskaźnik PMV"_s)) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(u"Wskaźnik PPD"_s));
    EXPECT_TRUE(t.contains(u"Opis :"_s));
    EXPECT_TRUE(t.contains(u"Biuro"_s));
    EXPECT_FALSE(t.contains(u"Krotność"_s)) << "no multiple";

    // Makes room for the cold card, which uses the same factor key with another factor code.
    exec(u"DELETE FROM PMIKRUP"_s);
    exec(u"DELETE FROM PMKlmUmiar"_s);
    exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kMkPom}});
    czynnikSesji(50002, 3);
    exec(u"INSERT INTO PMKlmZim (ID, IDSESJAPOM, IDCZYNN, WERSJA, VAR, TA, WARTZM, WARTDOP) "
         u"VALUES (:Id, :S, 50002, 1, 2, -10, 1500, 2000)"_s,
         {{u"Id"_s, kMkPom}, {u"S"_s, kMkSes}});
    TEdMC1R1Form c;
    // The multiple is 1500 / 2000 = 0.750, within the limit, so no ellipse is drawn.
    const auto& strony = c.PrzygotujKarte(true, kMkPom);
    const QStringList tc = mkTeksty(strony);
    EXPECT_TRUE(tc.contains(u"Wskaźnik WCI"_s)) << tc.join(u'|').toStdString();
    EXPECT_TRUE(tc.contains(u"0.750"_s));
    EXPECT_FALSE(kelm::report::dumpPages(strony).contains(u" ellipse"_s));
    // Every microclimate factor has its editors, printouts and tables.
    EXPECT_EQ(kelm::framework::FamilyRegistry::current().checkCompleteness(), QStringList());
}

} // namespace
