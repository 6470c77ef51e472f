// The ultrasound card editors offscreen on a database copy: the first version's eight-hour band
// levels with the maximum levels of the selected activity, the later versions' daily and weekly
// band levels with their uncertainty, refused values, the card saved and emptied.

#include "core/bit_btn_with_color.h"
#include "core/options.h"
#include "factors/noise/cards/noise_card_session.h"
#include "factors/noise/cards/ultra_card_editors.h"
#include "framework/card_dispatch.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace kelm::noise;
using kelm::framework::EdytujKarteCzynnika;

namespace {

// Checks the ultrasound editors by entering activities in the open form, reading the computed card
// fields and then the saved rows. Version 1 has a form of its own, with a level and a maximum for
// each band; versions 2 and 3 share another that also knows weekdays. Both tests open the same
// card twice, first to fill it and then to delete its activities and save it empty, so the second
// half depends on the rows stored by the first.
constexpr int kUltraSes = 900051;
constexpr int kUltraPom = 900052;

class UltraCards : public kelm::test::NoiseCardSession {
protected:
    UltraCards() : NoiseCardSession(kUltraSes, u"Ultradźwięki"_s, u"2004-01-10"_s) {}
    static void kartaUltra(int wersja) {
        // Factor and card share one id here as well. DopPoz20 is the one limit filled in, and the
        // test reads it back to see that saving leaves columns the form does not edit alone.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, 30003, 0, 0, 0, '2004-01-10')"_s,
             {{u"Id"_s, kUltraPom}, {u"S"_s, kUltraSes}});
        exec(u"INSERT INTO PHalUltF (ID, IDSesjaPom, IDCzynn, DopPoz20, Wersja) "
             u"VALUES (:Id, :S, 30003, 80, :W)"_s,
             {{u"Id"_s, kUltraPom}, {u"S"_s, kUltraSes}, {u"W"_s, wersja}});
    }
    static QVariant poleUltra(const QString& sql) { return scalar(sql, {{u"Id"_s, kUltraPom}}); }
};

// A first-version activity with one band's average and maximum level (the others 0).
void tercja(TEdUltraForm& e, int Pasmo, double L, double Lmax, int T) {
    // Pasmo is an index, not a frequency: 0 is 10 kHz, 1 is 12.5, 3 is 20, 4 is 25 and 5 is 31
    // kHz. SufiksTercji turns it into the field name's ending, as in SPL20 and SPL20MAX for 3.
    e.PTbl.append();
    e.PTbl.fieldByName(u"SPL"_s + SufiksTercji(Pasmo)).setValue(L);
    e.PTbl.fieldByName(u"SPL"_s + SufiksTercji(Pasmo) + u"MAX"_s).setValue(Lmax);
    e.PTbl.fieldByName(u"T"_s).setValue(T);
    e.PTbl.post();
}

// A later-version activity with the same levels in every band.
void tercje(TEdUltra2Form& e, double Leqt, double Lmax, int T, int Dzien) {
    e.PTbl.append();
    // All seven bands are filled alike, so a check of any one band stands for the calculation in
    // the others.
    for (int i = 0; i < 7; ++i) {
        e.PTbl.fieldByName(u"LEQT"_s + SufiksTercji(i)).setValue(Leqt);
        e.PTbl.fieldByName(u"LMAX"_s + SufiksTercji(i)).setValue(Lmax);
    }
    e.PTbl.fieldByName(u"T"_s).setValue(T);
    e.PTbl.fieldByName(u"DZIEN"_s).setValue(Dzien);
    e.PTbl.post();
}

void wpiszUltra(QLineEdit* e, const QString& tekst) {
    // The flag and the signal are set by hand because setText clears the first and does not send
    // the second.
    e->setText(tekst);
    e->setModified(true);
    emit e->editingFinished();
}

TEST_F(UltraCards, FirstVersionStoresEightHourLevelsAndTheSelectedActivitysMaxima) {
    kelm::test::PrompterGuard prompts;
    kartaUltra(1);
    bool otwarty = false;
    kelm::test::whenModalShown(u"EdUltraForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdUltraForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Hałas ultradźwiękowy"_s);
        EXPECT_EQ(e.PTblGrid->model()->columnCount(), 25);
        // 105 dB at 20 kHz for 240 minutes: 105 + 10 log10(0.5); the other bands are empty.
        tercja(e, 3, 105, 108, 240);
        EXPECT_NEAR(e.Tbl.fieldByName(u"ZMPOZ20"_s).asFloat(), 101.99, 0.005);
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMPOZ10"_s).asFloat(), 0);
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMMAKS20"_s).asFloat(), 108) << "the entered maximum level";
        EXPECT_EQ(e.Tbl.fieldByName(u"CZASCZYN"_s).asInteger(), 240);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  1|Błąd 2|"_s));
        EXPECT_TRUE(e.BladDanych);
        // Both 5 dB under their band's reference (100 dB at 10 kHz, 125 dB at 25 kHz): the first
        // activity is selected.
        tercja(e, 0, 90, 95, 100);
        tercja(e, 4, 115, 120, 200);
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMMAKS20"_s).asFloat(), 108) << "the first activity is 2 dB under";
        // Deleting the selected activity leaves a tie at 5 dB, which the earlier row wins. The
        // card then takes 95 at 10 kHz and 100 minutes from it. The 25 kHz maximum is 0, not 120,
        // because maxima of different activities are not mixed. The exposure time still counts
        // both: 100 + 200 = 300.
        e.PTbl.moveTo(0);
        e.PTbl.deleteRecord();
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMMAKS10"_s).asFloat(), 95);
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMMAKS25"_s).asFloat(), 0);
        EXPECT_EQ(e.Tbl.fieldByName(u"CZASCZYN"_s).asInteger(), 100);
        EXPECT_EQ(e.eCzasEksp->text(), u"300"_s);

        prompts->expectMessage(u"Wprowadzona wartość dla 31kHz jest nierealna."_s);
        wpiszUltra(e.dbeSPLMAX[5], u"201"_s);
        prompts->expectMessage(u"Wprowadzona wartość dla 12.5kHz jest nierealna."_s);
        wpiszUltra(e.dbeSPL[1], u"-1"_s);
        prompts->expectMessage(u"Czas ekspozycji nie może być ujemny"_s);
        wpiszUltra(e.dbeT, u"-1"_s);
        // The remaining rows have empty bands and count as faulty, so OK brings up the error box,
        // which is accepted to save them anyway.
        kelm::test::whenModalShown(u"InfoForm"_s, [](QWidget* f) {
            static_cast<kelm::framework::TInfoForm*>(f)->AcceptBtn->click();
        });
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kUltraPom, kUltraSes, 30003, 1));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(poleUltra(u"SELECT COUNT(*) FROM PULTRAFP WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(poleUltra(u"SELECT ZmMaks10 FROM PHalUltF WHERE ID = :Id"_s).toInt(), 95);
    EXPECT_EQ(poleUltra(u"SELECT CzasCzyn FROM PHalUltF WHERE ID = :Id"_s).toInt(), 100);
    EXPECT_EQ(poleUltra(u"SELECT DopPoz20 FROM PHalUltF WHERE ID = :Id"_s).toInt(), 80) << "kept";
    EXPECT_EQ(poleUltra(u"SELECT CzasEksp FROM PCzynSes WHERE ID = :Id"_s).toInt(), 300);

    // Deleting every activity clears the levels.
    kelm::test::whenModalShown(u"EdUltraForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdUltraForm*>(w);
        // The earlier levels, such as 95 at 10 kHz, are in the database at this point, so the
        // zeros read afterwards show that an empty card overwrites them.
        while (!e.PTbl.isEmpty())
            e.PTbl.deleteRecord();
        EXPECT_EQ(e.DescrData->toPlainText(), u"Brak szczegółowych danych pomiarowych.  "_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kUltraPom, kUltraSes, 30003, 1));
    EXPECT_EQ(poleUltra(u"SELECT ZmPoz25 FROM PHalUltF WHERE ID = :Id"_s).toInt(), 0);
    EXPECT_EQ(poleUltra(u"SELECT ZmMaks10 FROM PHalUltF WHERE ID = :Id"_s).toInt(), 0);
}

TEST_F(UltraCards, LaterVersionsGoWeeklyWithASecondDayAndTakeTheUncertaintyFromVersionThree) {
    kelm::test::PrompterGuard prompts;
    // The uncertainty panels need both this option and version 3. The option stays on for the
    // reopening as version 2 below, where the panels are hidden because of the version.
    kelm::core::Opcje().RyzykoCNP = true;
    kartaUltra(3);
    kelm::test::whenModalShown(u"EdUltra2Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdUltra2Form*>(w);
        EXPECT_EQ(e.DBGrid1->model()->columnCount(), 4);
        EXPECT_EQ(e.DBGrid2->model()->columnCount(), 15);
        EXPECT_FALSE(e.pCNP1->isHidden());
        EXPECT_FALSE(e.pCNP2->isHidden());
        // A single activity on weekday 2 is still a daily exposure. What makes the card weekly is
        // a second, different weekday, not the number of the day.
        tercje(e, 90, 100, 480, 2);
        EXPECT_NEAR(e.Tbl.fieldByName(u"LEQ10"_s).asFloat(), 90, 1e-4);
        EXPECT_EQ(e.Tbl.fieldByName(u"OKRESPOM"_s).asInteger(), 0);
        // The same on weekday 1: 10 log10(2 10^9 / 5).
        tercje(e, 90, 104, 480, 1);
        EXPECT_NEAR(e.Tbl.fieldByName(u"LEQ40"_s).asFloat(), 86.0206, 1e-4);
        EXPECT_EQ(e.Tbl.fieldByName(u"OKRESPOM"_s).asInteger(), 1);
        // The maximum is the larger of 100 and 104 over both days and is not averaged like the
        // equivalent level.
        EXPECT_NEAR(e.Tbl.fieldByName(u"LMAKS12"_s).asFloat(), 104, 1e-4);
        EXPECT_EQ(e.dbeLMAKS[1]->text(), u"104"_s);

        prompts->expectMessage(u"Nierealna wartość poziomu."_s);
        wpiszUltra(e.dbeLMAX[0], u"250"_s);
        prompts->expectMessage(u"Błędny numer dnia tygodnia."_s);
        wpiszUltra(e.dbeDZIEN, u"0"_s);
        // An equivalent level above the maximum marks the row.
        wpiszUltra(e.dbeLEQT[6], u"105"_s);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  2|Błąd 3|"_s));

        prompts->expectMessage(u"Zakres niepewności pomiarowej: od 0 dB do 9.9 dB "_s);
        wpiszUltra(e.dbeLMAKSNP[3], u"12"_s);
        EXPECT_TRUE(e.Tbl.fieldByName(u"LMAKS20NP"_s).isNull());
        prompts->expectMessage(u"Niepoprawny format danych: pole Niepewność"_s);
        // A text that is not a number is refused with its own message, and the valid 1.2 typed
        // next into the same edit is accepted.
        wpiszUltra(e.dbeLEQNP[0], u"x"_s);
        wpiszUltra(e.dbeLEQNP[0], u"1.2"_s);
        kelm::test::whenModalShown(u"InfoForm"_s, [](QWidget* f) {
            static_cast<kelm::framework::TInfoForm*>(f)->AcceptBtn->click();
        });
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kUltraPom, kUltraSes, 30003, 3));
    EXPECT_EQ(poleUltra(u"SELECT COUNT(*) FROM PULTRAFP2 WHERE ID = :Id"_s).toInt(), 2);
    // Only the last band was raised to 105, so the 10 kHz level is still 10 log10(2 * 10^9 / 5) =
    // 86.0206. Each band is computed by itself.
    EXPECT_NEAR(poleUltra(u"SELECT Leq10 FROM PHalUltF WHERE ID = :Id"_s).toDouble(), 86.0206, 1e-4);
    EXPECT_EQ(poleUltra(u"SELECT OkresPom FROM PHalUltF WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_FLOAT_EQ(poleUltra(u"SELECT Leq10NP FROM PHalUltF WHERE ID = :Id"_s).toFloat(), 1.2f);
    EXPECT_EQ(poleUltra(u"SELECT CzasEksp FROM PCzynSes WHERE ID = :Id"_s).toInt(), 960);

    // Version 2 takes no uncertainty; deleting the activities clears the results.
    exec(u"UPDATE PHalUltF SET Wersja = 2 WHERE ID = :Id"_s, {{u"Id"_s, kUltraPom}});
    kelm::test::whenModalShown(u"EdUltra2Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdUltra2Form*>(w);
        EXPECT_TRUE(e.pCNP1->isHidden());
        while (!e.PTbl.isEmpty())
            e.PTbl.deleteRecord();
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kUltraPom, kUltraSes, 30003, 2));
    EXPECT_EQ(poleUltra(u"SELECT Leq10 FROM PHalUltF WHERE ID = :Id"_s).toInt(), 0);
    EXPECT_EQ(poleUltra(u"SELECT LMaks12 FROM PHalUltF WHERE ID = :Id"_s).toInt(), 0);
}

} // namespace
