// The microclimate card editors offscreen on a database copy: measurement rows entered as the
// grids enter them, the card computed after every change, refusals with their texts, saving and
// opening again, and a read-only user who writes nothing.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/program_state.h"
#include "factors/climate_load/microclimate/cards/cold_card_editors.h"
#include "factors/climate_load/microclimate_workstation.h"
#include "factors/climate_load/rules/microclimate_cold.h"
#include "factors/climate_load/rules/microclimate_cold_stress.h"
#include "framework/card_dispatch.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;
using kelm::framework::EdytujKarteCzynnika;

namespace {

// The session and its factor row have fixed keys. kMkPom is also the ID of the card row in
// PMKlmZim and of the measurement rows in PMIKRZP, so one test can hold a single factor at a time.
constexpr int kMkSes = 900061;
constexpr int kMkPom = 900062;

// Puts a measurement session on the workstation kStan and logs in a user with full right on
// PMIKROKL. The tests add the factor and card rows themselves, because version and limit differ
// between them.
class MicroclimateCards : public kelm::test::MicroclimateWorkstation {
protected:
    void SetUp() override {
        MicroclimateWorkstation::SetUp();
        // The global main data opens the same connection string as the fixture, so what a card
        // saves there is what pole() later reads back. The base SetUp has to run first, since db()
        // is needed here.
        kelm::core::setMainData(
            std::make_unique<kelm::core::TMainData>(kelm::test::openTestDatabase(db().connectionString())));
        zaloguj(kelm::core::pdPelny);
        exec(
            u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, 'Mikroklimat', '2016-03-10')"_s,
            {{u"Id"_s, kMkSes}, {u"St"_s, kStan}});
    }
    // Global state goes first and the base last. The main data holds a database object opened on
    // the copy, and the user would otherwise stay logged in for the next test.
    void TearDown() override {
        kelm::core::setMainData(nullptr);
        kelm::core::resetZalogowanegoUzytkownika();
        MicroclimateWorkstation::TearDown();
    }
    // Replaces the logged-in user with one whose rights object is new and has just PMIKROKL set.
    // It may be called again in mid-test, even while a card is open, to change what that user may
    // do.
    static void zaloguj(int prawo) {
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>();
        prawa->PMIKROKL = prawo;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"test"_s, u"test (Jan Test)"_s, prawa});
    }
    // The session factor kMkPom with its status and, for the cold card, its card row of a version.
    static void czynnikSesji(int idCzynn, int status = 0) {
        // The exposure time starts at 480 minutes and the status, unless given, at 0. A saved card
        // is later recognised by status 3, so the starting 0 matters to the tests that check it.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, :St, 480, 0, '2016-03-10')"_s,
             {{u"Id"_s, kMkPom}, {u"S"_s, kMkSes}, {u"C"_s, idCzynn}, {u"St"_s, status}});
    }
    // Inserts the factor row itself, so a test calls this instead of czynnikSesji, not after it.
    // The limit's meaning follows the version: 2000 and 1000 are WCI limits here, -24 a wind-chill
    // temperature.
    static void kartaZimna(int wersja, double wartDop) {
        czynnikSesji(50002);
        exec(
            u"INSERT INTO PMKlmZim (ID, IDSESJAPOM, IDCZYNN, WERSJA, WARTDOP) VALUES (:Id, :S, 50002, :W, :D)"_s,
            {{u"Id"_s, kMkPom}, {u"S"_s, kMkSes}, {u"W"_s, wersja}, {u"D"_s, wartDop}});
    }
    // Binds kMkPom to :Id, so the query passed in has to use that parameter. It reads the database
    // rather than the card's datasets, which shows what was really stored.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kMkPom}}); }
};

// Sets the fields of a new or the current row in the order given and posts it.
void mkWiersz(kelm::db::Dataset& P, std::initializer_list<std::pair<const char16_t*, QVariant>> pola,
              bool nowy = true) {
    if (nowy)
        P.append();
    else
        P.edit();
    // The order of the list counts, because a field can refuse a value or change another field as
    // soon as it is set. A refusal leaves through the exception before post(), with the row still
    // being edited.
    for (const auto& [nazwa, wartosc] : pola)
        P.fieldByName(QString::fromUtf16(nazwa)).setValue(wartosc);
    P.post();
}

// ---------------------------------------------------------------------------------------
// Cold, version 1

TEST_F(MicroclimateCards, ColdV1KeepsTheFirstHighestWci) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(1, 2000);
    // The checks sit in a callback that would simply not run if the card never opened. This flag,
    // asserted after the call, keeps such a test from passing with nothing checked.
    bool otwarty = false;
    // The callback is registered before the card is opened, because EdytujKarteCzynnika returns
    // only once the modal window is closed. One of the buttons clicked inside has to close it.
    kelm::test::whenModalShown(u"EdMC1Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMC1Form*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Mikroklimat zimny"_s);
        // The WCI values are typed, not computed: this row would give 739.1 rather than 900. The
        // times 100 + 200 + 180 make 480 minutes, and the two rows of 1500 differ in VAR and TA,
        // which shows whose values the card took.
        mkWiersz(e.PTbl, {{u"VAR", 1.0}, {u"TA", -5.0}, {u"WARTZM", 900.0}, {u"TPOM", 100.0}});
        mkWiersz(e.PTbl, {{u"VAR", 2.0}, {u"TA", -10.0}, {u"WARTZM", 1500.0}, {u"TPOM", 200.0}});
        mkWiersz(e.PTbl, {{u"VAR", 3.0}, {u"TA", -15.0}, {u"WARTZM", 1500.0}, {u"TPOM", 180.0}});
        // No test step sets POMIARID; the card numbers the new rows itself, so the third one gets
        // 3.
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
                e.PTbl.fieldByName(pole).setValue(-1);
                // Reached only when the field accepted -1. The refusal is expected at setValue,
                // before any post.
                ADD_FAILURE() << pole.toStdString();
            } catch (const kelm::db::DatasetError& E) {
                EXPECT_EQ(E.message(), tekst);
            }
        }
        // Drops the edit, so the third row keeps its posted values for the steps that follow.
        e.PTbl.cancel();

        // The ellipsis computes the row's WCI from its air velocity and temperature.
        e.PTbl.first();
        auto* model = static_cast<kelm::db::DatasetModel*>(e.DBGridMeas->model());
        // Model row 0 is the current row after first(). Its typed 900 is replaced by the WCI of 1
        // m/s and -5 °C, while the card keeps 1500 from the second row.
        EXPECT_TRUE(model->triggerEllipsis(model->index(0, model->columnOf(u"WARTZM"_s))));
        e.PTbl.post();
        EXPECT_NEAR(e.PTbl.fieldByName(u"WARTZM"_s).asFloat(), ObliczWCI(1.0, -5.0), 1e-3);
        // Checks the function alone, without a field in between: (10 x 1 + 10.45 - 1) x (33 + 5) =
        // 19.45 x 38 = 739.1. The wider tolerance above allows for rounding in the field.
        EXPECT_NEAR(ObliczWCI(1.0, -5.0), 739.1, 1e-9);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50002, 1));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(pole(u"SELECT WARTZM FROM PMKlmZim WHERE ID = :Id"_s).toDouble(), 1500.0);
    EXPECT_EQ(pole(u"SELECT VAR FROM PMKlmZim WHERE ID = :Id"_s).toDouble(), 2.0);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMIKRZP WHERE ID = :Id"_s).toInt(), 3);
    EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toInt(), 480);
    // Saving moves the status from the inserted 0 to 3.
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
}

TEST_F(MicroclimateCards, ColdV1EllipsisNeedsFullRightOnTheMicroclimateGroup) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(1, 2000);
    kelm::test::whenModalShown(u"EdMC1Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMC1Form*>(w);
        // The typed 100 is far from the 739.1 these inputs would give, so a computation that
        // should not have run would show at once.
        mkWiersz(e.PTbl, {{u"VAR", 1.0}, {u"TA", -5.0}, {u"WARTZM", 100.0}, {u"TPOM", 480.0}});
        // The factor's group and the microclimate group are the same here; a user whose right
        // drops while the card is open no longer computes.
        zaloguj(kelm::core::pdOdczyt);
        e.DBGridMeasEditButtonClick();
        EXPECT_DOUBLE_EQ(e.PTbl.fieldByName(u"WARTZM"_s).asFloat(), 100.0);
        // The lowered right covers only the handler call above; it is restored before the card
        // closes.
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
    // M is set before VWALK because the lowest walking speed allowed depends on it. The defaults
    // fit together: at 165 W/m2 the minimum is 0.6 m/s, so 0.6 is accepted as it stands.
    P.fieldByName(u"M"_s).setValue(m);
    P.fieldByName(u"W"_s).setValue(0.0);
    P.fieldByName(u"TA"_s).setValue(ta);
    P.fieldByName(u"TR"_s).setValue(ta);
    P.fieldByName(u"P"_s).setValue(8.0);
    P.fieldByName(u"VWALK"_s).setValue(vwalk);
    P.fieldByName(u"VAR"_s).setValue(1.0);
    P.fieldByName(u"RH"_s).setValue(50.0);
    P.fieldByName(u"ICL"_s).setValue(2.0);
    // Entered as text, the way a grid passes it on. The field turns "Tak" into 1, which the
    // version 2 test reads back with asInteger.
    P.fieldByName(u"PRACANAZEWN"_s).setText(zewn ? u"Tak"_s : u"Nie"_s);
    // A dataset without V10 is left alone and the v10 argument has no effect there.
    if (P.findField(u"V10"_s)) P.fieldByName(u"V10"_s).setValue(v10);
    P.post();
}

TEST_F(MicroclimateCards, ColdV2WalkingSpeedFollowsTheMetabolicRate) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(2, 1000);
    // The message comes while M is being set inside the open card, so it has to be announced
    // before the card is opened.
    prompts->expectMessage(u"Zmieniono wartość parametru: Prędkość chodzenia na wartość: 0.6 m/s"_s);
    kelm::test::whenModalShown(u"EdMC2Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMC2Form*>(w);
        kelm::db::Dataset& P = e.PTbl;
        P.append();
        P.fieldByName(u"M"_s).setValue(100.0);
        P.fieldByName(u"VWALK"_s).setValue(1.0);
        // The speed of 1.0 was accepted at 100 W/m2. Raising M to 165 overwrites it with 0.6 and
        // gives the announced message.
        P.fieldByName(u"M"_s).setValue(165.0);
        EXPECT_FLOAT_EQ(float(P.fieldByName(u"VWALK"_s).asFloat()), 0.6f);
        try {
            P.fieldByName(u"VWALK"_s).setValue(0.5);
            ADD_FAILURE() << "0.5 below v(M)";
        } catch (const kelm::db::DatasetError& E) {
            EXPECT_EQ(E.message(), u"Minimalna wartość parametru: Prędkość chodzenia to 0.6 m/s"_s);
        }
        // v(300) is capped at 1.2: no minimum, 1.2 passes, more does not.
        P.fieldByName(u"VWALK"_s).clear();
        P.fieldByName(u"M"_s).setValue(300.0);
        P.fieldByName(u"VWALK"_s).setValue(0.1);
        P.fieldByName(u"VWALK"_s).setValue(1.2);
        EXPECT_THROW(P.fieldByName(u"VWALK"_s).setValue(1.3), kelm::db::DatasetError);
        // One refusal: the field, the value it must not take and the exact message.
        struct Odmowa {
            QString pole;
            QVariant wartosc;
            QString tekst;
        };
        // The values sit on or just outside the limits: 57 below 58, 14 below 15, 0.3 below 0.4,
        // and 10 °C and 0 because those bounds are themselves excluded. An empty M is refused with
        // the range message too.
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
        // The indoor row comes first, alone, to show the card without any outdoor work. It and the
        // next row differ only in the outdoor flag, 240 minutes each.
        mkCzynnosc(P, 240, 0, -5);
        EXPECT_EQ(P.fieldByName(u"PRACANAZEWN"_s).displayText(), u"Nie"_s);
        EXPECT_EQ(P.fieldByName(u"pWCI"_s).displayText(), u" - "_s);
        EXPECT_EQ(e.dbeWARTZM->text(), u" - "_s) << "no outdoor work: WCI 0";
        mkCzynnosc(P, 240, 1, -5);
        EXPECT_EQ(P.fieldByName(u"PRACANAZEWN"_s).displayText(), u"Tak"_s);
        EXPECT_EQ(P.fieldByName(u"PRACANAZEWN"_s).asInteger(), 1);
        EXPECT_NEAR(P.fieldByName(u"pWCI"_s).asFloat(), ObliczWCI(1.0, -5), 1e-3);
        ASSERT_FALSE(P.fieldByName(u"pICLmin"_s).isNull());
        // Kept outside the callback so that the stored IREQMIN can be compared with it after the
        // card has closed.
        iclMin = P.fieldByName(u"pICLmin"_s).asFloat();
        EXPECT_NEAR(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), ObliczWCI(1.0, -5), 1e-3);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"ICLR"_s).asFloat(), 2.0);
        // Weighting by time gives (240 x + 240 x) / 480 = x, so the card must show the rows' own
        // value.
        EXPECT_NEAR(e.Tbl.fieldByName(u"IREQMIN"_s).asFloat(), iclMin, 1e-6) << "equal rows";
        EXPECT_EQ(e.Tbl.fieldByName(u"PRACANAZEWN"_s).asInteger(), 1);
        EXPECT_FALSE(e.BladDanych);
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia na danych szczegółowych.  "_s);

        // 470 minutes: the time sentence and the error flag.
        P.first();
        mkWiersz(P, {{u"TPOM", 230.0}}, false);
        EXPECT_TRUE(e.BladDanych);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia na danych szczegółowych.  We wprowadzonych danych wystąpił błąd.  "
                  u"Suma czasu ekspozycji poszczególnych czynności powinna wynosić 480 min. "_s);
        // A row the computation cannot take is incomplete, not an insulation of 0.
        mkWiersz(P, {{u"TPOM", 240.0}, {u"VAR", QVariant()}}, false);
        EXPECT_TRUE(P.fieldByName(u"pICLmin"_s).isNull());
        EXPECT_TRUE(e.BladDanych);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia na danych szczegółowych.  We wprowadzonych danych wystąpił błąd.  "
                  u"Niekompletne dane pomiarowe.  "_s);
        // The same row is completed again, and the flag set by the last two changes clears without
        // reopening the card.
        mkWiersz(P, {{u"VAR", 1.0}}, false);
        EXPECT_FALSE(e.BladDanych);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50002, 2));
    EXPECT_NEAR(pole(u"SELECT WARTZM FROM PMKlmZim WHERE ID = :Id"_s).toDouble(), ObliczWCI(1.0, -5), 1e-2);
    EXPECT_NEAR(pole(u"SELECT IREQMIN FROM PMKlmZim WHERE ID = :Id"_s).toDouble(), iclMin, 1e-5);
    EXPECT_EQ(pole(u"SELECT PRACANAZEWN FROM PMKlmZim WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_EQ(pole(u"SELECT WARTDOP FROM PMKlmZim WHERE ID = :Id"_s).toInt(), 1000) << "kept";
    EXPECT_EQ(pole(u"SELECT WERSJA FROM PMKlmZim WHERE ID = :Id"_s).toInt(), 2) << "kept";
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMIKRZP WHERE ID = :Id AND PRACANAZEWN = 1"_s).toInt(), 1);
}

TEST_F(MicroclimateCards, ColdV3TakesTheColdestOutdoorRowAndItsAllowedTime) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(3, -24);
    // The wind-chill temperatures of the two outdoor rows; the second allows 180 minutes.
    const double twc1 = ObliczTwc(-5, 60), twc2 = ObliczTwc(-15, 80);
    // Both assertions guard the test's own assumptions: the second outdoor row must be the colder
    // one and have a known allowed time, or the checks below would prove nothing.
    ASSERT_EQ(DajDozwolonyCzas(twc2), u"180"_s);
    ASSERT_LT(twc2, twc1);
    kelm::test::whenModalShown(u"EdMC3Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMC3Form*>(w);
        kelm::db::Dataset& P = e.PTbl;
        mkCzynnosc(P, 240, 0, -5);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 0.0);
        EXPECT_TRUE(e.Tbl.fieldByName(u"DOZWCZAS"_s).isNull());
        EXPECT_EQ(e.dbeWARTZM->text(), u" - "_s);
        EXPECT_EQ(e.dbeDOZWCZAS->text(), u" - "_s);
        EXPECT_EQ(P.fieldByName(u"pTallowed"_s).displayText(), u" - "_s);
        mkCzynnosc(P, 120, 1, -5, 60);
        // The top walking speed is computed (the column holds 1.2000000476837158).
        mkCzynnosc(P, 120, 1, -15, 80, 300, 1.2);
        EXPECT_FALSE(P.fieldByName(u"pICLmin"_s).isNull());
        // Here the lowest value wins, unlike the WCI of versions 1 and 2. The indoor row's 0 takes
        // no part.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), twc2);
        EXPECT_EQ(e.Tbl.fieldByName(u"DOZWCZAS"_s).asString(), DajDozwolonyCzas(twc2));
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia na danych szczegółowych.  "_s);
        // Outdoor work off: the row's wind at 10 m goes to 0.
        mkWiersz(P, {{u"PRACANAZEWN", 0}}, false);
        // The last row had 80 in V10. With it no longer outdoors, the card falls back to the other
        // outdoor row, twc1.
        EXPECT_DOUBLE_EQ(P.fieldByName(u"V10"_s).asFloat(), 0.0);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), twc1);
        // Over 480 minutes.
        mkWiersz(P, {{u"TPOM", 130.0}}, false);
        // The times are now 240 + 120 + 130 = 490 minutes.
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia na danych szczegółowych.  We wprowadzonych danych wystąpił błąd.   "
                  u"Suma czasu ekspozycji poszczególnych czynności nie może przekraczać 480 min. "_s);
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50002, 3));
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMIKRZP WHERE ID = :Id"_s).toInt(), 0) << "cancelled";
}

TEST_F(MicroclimateCards, AReadOnlyUsersOkWritesNothing) {
    kelm::test::PrompterGuard prompts;
    kartaZimna(1, 2000);
    // The row goes in by SQL, since the user of this test could not store it through the card. Its
    // 700 would give the card a result if OK did write.
    exec(u"INSERT INTO PMIKRZP (ID, POMIARID, TPOM, VAR, TA, WARTZM) VALUES (:Id, 1, 480, 1, -5, 700)"_s,
         {{u"Id"_s, kMkPom}});
    // The right is lowered before the card opens, so the whole card runs for a reading user.
    zaloguj(kelm::core::pdOdczyt);
    kelm::test::whenModalShown(u"EdMC1Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMC1Form*>(w);
        EXPECT_EQ(e.PTbl.recordCount(), 1);
        e.OKBtn->click();
    });
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kMkPom, kMkSes, 50002, 1));
    // kartaZimna never fills WARTZM, so a null here means the card row was not updated.
    EXPECT_TRUE(pole(u"SELECT WARTZM FROM PMKlmZim WHERE ID = :Id"_s).isNull());
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 0);
}

} // namespace
