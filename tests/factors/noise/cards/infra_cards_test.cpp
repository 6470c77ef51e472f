// The octave-band infrasound card editors offscreen on a database copy: activities entered, the
// band levels computed and rounded up, refused values, rows with errors, the card saved, opened
// again and emptied.

#include "core/bit_btn_with_color.h"
#include "core/options.h"
#include "factors/noise/cards/infra_card_editors.h"
#include "factors/noise/cards/infra_g_card_editors.h"
#include "factors/noise/cards/noise_card_session.h"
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

// One session and one session factor serve all the tests here; each test adds the card in the
// version it needs.
constexpr int kInfraSes = 900041;
constexpr int kInfraPom = 900042;

class InfraCards : public kelm::test::NoiseCardSession {
protected:
    InfraCards() : NoiseCardSession(kInfraSes, u"Infradźwięki"_s, u"2004-01-10"_s) {}
    // The session factor and its first-version card row with a limit that must stay.
    static void kartaInfra(int idCzynn, int wersja = 1) {
        // Status and exposure time start at 0, so the values found after saving must come from the
        // editor.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, 0, 0, 0, '2004-01-10')"_s,
             {{u"Id"_s, kInfraPom}, {u"S"_s, kInfraSes}, {u"C"_s, idCzynn}});
        // Factor 30002 keeps its card in PHalInfF and the other one in PHalInfU. The limit of 102
        // is there to show that saving does not overwrite columns the editor does not compute.
        exec((idCzynn == 30002 ? u"INSERT INTO PHalInfF"_s : u"INSERT INTO PHalInfU"_s) +
                 u" (ID, IDSesjaPom, IDCzynn, DopPoz4, Wersja) VALUES (:Id, :S, :C, 102, :W)"_s,
             {{u"Id"_s, kInfraPom}, {u"S"_s, kInfraSes}, {u"C"_s, idCzynn}, {u"W"_s, wersja}});
    }
    // Binds :Id alone, so each query passed in must use exactly that parameter.
    static QVariant poleInfra(const QString& sql) { return scalar(sql, {{u"Id"_s, kInfraPom}}); }
};

// An activity with the same average and maximum level in every band, posted as the grid posts it.
void pasma(TEdInfraForm& e, double L, double Lmax, int T) {
    // The row number is not set here: the editor assigns POMIARID itself, which the tests check.
    e.PTbl.append();
    e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(u"Sprężarka"_s);
    // The field names are built from the band suffix, for example SPL16 and SPL16MAX.
    for (const QString& p : {u"4"_s, u"8"_s, u"16"_s, u"31"_s}) {
        e.PTbl.fieldByName(u"SPL"_s + p).setValue(L);
        e.PTbl.fieldByName(u"SPL"_s + p + u"MAX"_s).setValue(Lmax);
    }
    e.PTbl.fieldByName(u"T"_s).setValue(T);
    // Posting is what brings the card's results up to date; the tests read them straight after
    // this call.
    e.PTbl.post();
}

void wpiszInfra(QLineEdit* e, const QString& tekst) {
    // Imitates typing. In Qt, setText clears the modified flag and does not emit editingFinished,
    // so the flag has to be set after the text and the signal sent by hand, or the editor would
    // not treat the text as a user's entry.
    e->setText(tekst);
    e->setModified(true);
    emit e->editingFinished();
}

TEST_F(InfraCards, HarmfulCardTakesTheEnergyMeanOfCloseLevelsAndIsSavedAndEmptied) {
    kelm::test::PrompterGuard prompts;
    kartaInfra(30002);
    // The checks live in a callback that would be skipped silently if the form never opened; this
    // flag turns that into a failure.
    bool otwarty = false;
    // Registered before the card is opened, because the call that opens it does not return until
    // the modal form closes.
    kelm::test::whenModalShown(u"EdInfraForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdInfraForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Hałas infradźwiękowy - szkodliwy czynnik fizyczny"_s);
        EXPECT_EQ(e.PTblGrid->model()->columnCount(), 11);
        pasma(e, 100, 110, 240);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        // The levels are 4 dB apart, close enough for the energy mean. The onerous card's test
        // covers levels that lie further apart.
        pasma(e, 104, 112.3, 240);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 2);
        // 10 log10((10^10 + 10^10.4) / 2) = 102.45 over 480 minutes, rounded up.
        for (const QString& p : {u"4"_s, u"8"_s, u"16"_s, u"31"_s}) {
            EXPECT_EQ(e.Tbl.fieldByName(u"ZMPOZ"_s + p).asFloat(), 103) << p.toStdString();
            // The maximum is the highest value and not a mean: 112.3 is rounded up to 113.
            EXPECT_EQ(e.Tbl.fieldByName(u"ZMMAKS"_s + p).asFloat(), 113) << p.toStdString();
        }
        EXPECT_EQ(e.eCzasEksp->text(), u"480"_s);
        // Eight columns, one for the average and one for the maximum of each band. With close
        // levels both activities count everywhere, so each shows 240 + 240 = 480.
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(
            u"|   480|   480|   480|   480|   480|   480|   480|   480|"_s));
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia na danych szczegółowych.  Wprowadzone dane są prawidłowe.  "_s);

        // Negative values are refused and the activity keeps its value.
        prompts->expectMessage(u"Wartość poziomu ciśnienia akustycznego powinna być większa od zera"_s);
        // The current row is the second activity, so the value to be kept is its 104. The expected
        // message is set before the edit because the edit itself triggers it.
        wpiszInfra(e.dbeSPL[0], u"-1"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"SPL4"_s).asFloat(), 104);
        prompts->expectMessage(
            u"Wartość maksymalnego poziomu ciśnienia akustycznego powinna być większa od zera"_s);
        wpiszInfra(e.dbeSPLMAX[3], u"-0.5"_s);
        prompts->expectMessage(u"Czas ekspozycji nie może być ujemny"_s);
        wpiszInfra(e.dbeT, u"-10"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"T"_s).asInteger(), 240);

        // A maximum below the average marks the row; saving asks first.
        wpiszInfra(e.dbeSPLMAX[1], u"90"_s);
        // Band 8 of row 2 now has a maximum of 90 against an average of 104. The row is marked and
        // BladDanych is set, but the entry is not refused as the negative ones were.
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  2|Błąd 4|"_s));
        EXPECT_TRUE(e.BladDanych);
        // Must be in place before OK is clicked, since that click opens the question about rows
        // with errors.
        kelm::test::whenModalShown(u"InfoForm"_s, [](QWidget* f) {
            static_cast<kelm::framework::TInfoForm*>(f)->AcceptBtn->click();
        });
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kInfraPom, kInfraSes, 30002, 1));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(poleInfra(u"SELECT COUNT(*) FROM PINFRAFP WHERE ID = :Id"_s).toInt(), 2);
    // Still 103, so the marked row keeps counting in band 4, where its values are in order.
    EXPECT_EQ(poleInfra(u"SELECT ZmPoz4 FROM PHalInfF WHERE ID = :Id"_s).toInt(), 103);
    // The larger of 110 and the edited 90.
    EXPECT_EQ(poleInfra(u"SELECT ZmMaks8 FROM PHalInfF WHERE ID = :Id"_s).toInt(), 110);
    EXPECT_EQ(poleInfra(u"SELECT DopPoz4 FROM PHalInfF WHERE ID = :Id"_s).toInt(), 102) << "kept";
    EXPECT_EQ(poleInfra(u"SELECT Status FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
    EXPECT_EQ(poleInfra(u"SELECT CzasEksp FROM PCzynSes WHERE ID = :Id"_s).toInt(), 480);

    // Opened again with its activities; deleting them all clears the computed columns.
    kelm::test::whenModalShown(u"EdInfraForm"_s, [&](QWidget* w) {
        // The second opening reads back what was stored and shows it before anything is
        // recalculated by an edit.
        auto& e = *static_cast<TEdInfraForm*>(w);
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        EXPECT_EQ(e.dbeZMPOZ[0]->text(), u"103"_s);
        // Deletes until the set is empty, so the results are checked after the last activity has
        // gone, when nothing is left to average.
        while (!e.PTbl.isEmpty())
            e.PTbl.deleteRecord();
        EXPECT_EQ(e.DescrData->toPlainText(), u"Brak szczegółowych danych pomiarowych.  "_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMPOZ4"_s).asFloat(), 0);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kInfraPom, kInfraSes, 30002, 1));
    EXPECT_EQ(poleInfra(u"SELECT COUNT(*) FROM PINFRAFP WHERE ID = :Id"_s).toInt(), 0);
    // Zeros reach the database as well, so no computed level outlives the activities it came from.
    EXPECT_EQ(poleInfra(u"SELECT ZmPoz4 FROM PHalInfF WHERE ID = :Id"_s).toInt(), 0);
    EXPECT_EQ(poleInfra(u"SELECT ZmMaks4 FROM PHalInfF WHERE ID = :Id"_s).toInt(), 0);
}

TEST_F(InfraCards, OnerousCardKeepsTheLoudestRowWhenLevelsDifferByTenDecibels) {
    kelm::test::PrompterGuard prompts;
    kartaInfra(30005);
    kelm::test::whenModalShown(u"EdInfraUForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdInfraUForm*>(w);
        EXPECT_EQ(e.windowTitle(), u"Hałas infradźwiękowy : uciążliwy czynnik psychofizyczny"_s);
        pasma(e, 90, 95, 400);
        // Over 480 minutes the rows are worth 90 - 0.8 = 89.2 and 105 - 13.8 = 91.2 dB. An energy
        // sum would be 93.3, rounded up to 94; the expected 92 is the second row alone.
        pasma(e, 105, 108, 20);
        // Per row 89.2 and 91.2 dB over 8 hours: the second row's level, with its 20 minutes.
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMPOZ4"_s).asFloat(), 92);
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMMAKS31"_s).asFloat(), 108);
        // The average columns show 20, the time of the row that was kept, while the maximum
        // columns show 400 + 20 = 420, since every row counts for the maximum.
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(
            u"|    20|    20|    20|    20|   420|   420|   420|   420|"_s));
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|pom|danych|          średnie          |"_s));
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kInfraPom, kInfraSes, 30005, 1));
    EXPECT_EQ(poleInfra(u"SELECT COUNT(*) FROM PINFRAUP WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(poleInfra(u"SELECT ZmPoz16 FROM PHalInfU WHERE ID = :Id"_s).toInt(), 92);
    // The exposure time saved is the total of both activities, even though the level rests on 20
    // minutes.
    EXPECT_EQ(poleInfra(u"SELECT CzasEksp FROM PCzynSes WHERE ID = :Id"_s).toInt(), 420);
}

// ---------------------------------------------------------------------------------------
// G-weighted levels

// An activity of a G-weighted card, posted as the grid posts it; Inny is the peak level
// (harmful) or the concentration mark (onerous).
void czynnoscG(TEdInfra2Form& e, double PozG, double Inny, int T, int Dzien, bool Uciazliwy) {
    e.PTbl.append();
    e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(u"Wentylator"_s);
    e.PTbl.fieldByName(u"POZG"_s).setValue(PozG);
    // Both kinds of card share the other columns, so this flag must match the card that is open.
    e.PTbl.fieldByName(Uciazliwy ? u"PRACAKONC"_s : u"SZCZPOZ"_s).setValue(Inny);
    e.PTbl.fieldByName(u"T"_s).setValue(T);
    e.PTbl.fieldByName(u"DZIEN"_s).setValue(Dzien);
    e.PTbl.post();
}

TEST_F(InfraCards, HarmfulGWeightedCardGoesWeeklyWithASecondDayAndKeepsThePeak) {
    kelm::test::PrompterGuard prompts;
    // Set before the form opens, since the form decides then whether to show the uncertainty
    // panel. Version 2 keeps the panel hidden even with the option on.
    kelm::core::Opcje().RyzykoCNP = true;
    kartaInfra(30002, 3);
    bool otwarty = false;
    kelm::test::whenModalShown(u"EdInfra2Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdInfra2Form*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Hałas Infradźwiękowy: szkodliwy czynnik fizyczny"_s);
        EXPECT_EQ(e.DBGrid1->model()->columnCount(), 6);
        EXPECT_FALSE(e.pCNP->isHidden()) << "version 3 with the option on";
        // A full 480 minutes on one day leaves the level as it is, which gives a plain 100 to
        // compare the weekly result with.
        czynnoscG(e, 100, 130, 480, 1, false);
        EXPECT_NEAR(e.Tbl.fieldByName(u"RPOZG"_s).asFloat(), 100, 1e-4);
        EXPECT_EQ(e.Tbl.fieldByName(u"OKRESPOM"_s).asInteger(), 0) << "one weekday: daily";
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"Dane odnoszą się do ekspozycji dziennej"_s));
        // A second weekday: 10 log10((10^10 + 10^9.6) / 5), kept to 0.01 dB from version 3.
        czynnoscG(e, 96, 120, 480, 2, false);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 2);
        EXPECT_NEAR(e.Tbl.fieldByName(u"RPOZG"_s).asFloat(), 94.47, 1e-4);
        EXPECT_EQ(e.Tbl.fieldByName(u"OKRESPOM"_s).asInteger(), 1);
        // The peak is the highest single value, so neither the second day nor the weekly division
        // lowers it.
        EXPECT_NEAR(e.Tbl.fieldByName(u"SZCZPOZ"_s).asFloat(), 130, 1e-4);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"odniesiony do tygodnia      94.5 [dB]"_s));

        prompts->expectMessage(u"Nierealna wartość poziomu."_s);
        // Refused values leave the row untouched: the level stays at 96, the value of the current
        // second activity.
        wpiszInfra(e.dbePOZG, u"201"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"POZG"_s).asFloat(), 96);
        prompts->expectMessage(u"Błędny numer dnia tygodnia."_s);
        wpiszInfra(e.dbeDZIEN, u"8"_s);
        prompts->expectMessage(u"Czas nie może być ujemny."_s);
        wpiszInfra(e.dbeT, u"-1"_s);
        // A peak below the level marks the row.
        wpiszInfra(e.dbeSZCZPOZ, u"90"_s);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"  2|Błąd 3|"_s));
        EXPECT_NEAR(e.Tbl.fieldByName(u"SZCZPOZ"_s).asFloat(), 130, 1e-4);

        // An uncertainty outside 0 to 9.9 dB is refused and not stored.
        prompts->expectMessage(u"Zakres niepewności pomiarowej: od 0 dB do 9.9 dB "_s);
        wpiszInfra(e.dbeZMMAKSNP, u"10"_s);
        // The field stays null and not zero, so a refused uncertainty remains distinct from one
        // entered as 0.
        EXPECT_TRUE(e.Tbl.fieldByName(u"RPOZGNP"_s).isNull());
        // The range is checked on the field too, so code that bypasses the edit box gets an
        // exception where the user gets a message.
        EXPECT_THROW(e.Tbl.fieldByName(u"SZCZPOZNP"_s).setValue(-1), kelm::db::DatasetError);
        wpiszInfra(e.dbeZMSZCZNP, u"2.5"_s);
        kelm::test::whenModalShown(u"InfoForm"_s, [](QWidget* f) {
            static_cast<kelm::framework::TInfoForm*>(f)->AcceptBtn->click();
        });
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kInfraPom, kInfraSes, 30002, 3));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(poleInfra(u"SELECT COUNT(*) FROM PINFRAFP2 WHERE ID = :Id"_s).toInt(), 2);
    // The row marked for its peak still counts towards the level, so the saved value is the same
    // as before the marking.
    EXPECT_NEAR(poleInfra(u"SELECT RPozG FROM PHalInfF WHERE ID = :Id"_s).toDouble(), 94.47, 1e-4);
    EXPECT_EQ(poleInfra(u"SELECT OkresPom FROM PHalInfF WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_FLOAT_EQ(poleInfra(u"SELECT SzczPozNP FROM PHalInfF WHERE ID = :Id"_s).toFloat(), 2.5f);
    // The time is the sum over both days, 480 + 480, and not a daily mean.
    EXPECT_EQ(poleInfra(u"SELECT CzasEksp FROM PCzynSes WHERE ID = :Id"_s).toInt(), 960);

    // Version 2 rounds up; deleting every activity clears the results.
    exec(u"UPDATE PHalInfF SET Wersja = 2 WHERE ID = :Id"_s, {{u"Id"_s, kInfraPom}});
    kelm::test::whenModalShown(u"EdInfra2Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdInfra2Form*>(w);
        EXPECT_TRUE(e.pCNP->isHidden()) << "version 2";
        // Recalculates without any edit. The stored 94.47 came from version 3, and under version 2
        // the same activities must round up to 95.
        e.MeasInfoDblClick();
        EXPECT_EQ(e.Tbl.fieldByName(u"RPOZG"_s).asFloat(), 95);
        while (!e.PTbl.isEmpty())
            e.PTbl.deleteRecord();
        EXPECT_EQ(e.DescrData->toPlainText(), u"Brak szczegółowych danych pomiarowych.  "_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kInfraPom, kInfraSes, 30002, 2));
    // After the last activity is deleted, both the level and the peak are saved as 0.
    EXPECT_EQ(poleInfra(u"SELECT RPozG FROM PHalInfF WHERE ID = :Id"_s).toInt(), 0);
    EXPECT_EQ(poleInfra(u"SELECT SzczPoz FROM PHalInfF WHERE ID = :Id"_s).toInt(), 0);
}

TEST_F(InfraCards, OnerousGWeightedCardKeepsTheConcentrationLevelApart) {
    kelm::test::PrompterGuard prompts;
    kelm::core::Opcje().RyzykoCNP = true;
    kartaInfra(30005, 2);
    kelm::test::whenModalShown(u"EdInfraU2Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdInfraU2Form*>(w);
        EXPECT_EQ(e.windowTitle(), u"Hałas Infradźwiękowy: uciążliwy czynnik psychofizyczny"_s);
        // The controls for concentration work depend on the activities and not on the option, so
        // they are hidden while there are none.
        EXPECT_TRUE(e.dbPar2->isHidden()) << "no concentration work yet";
        EXPECT_TRUE(e.dbeZMSZCZNP->isHidden());
        // Two activities on one weekday, the first marked as concentration work, so the general
        // level and the concentration level must differ.
        czynnoscG(e, 100, 1, 120, 1, true);
        czynnoscG(e, 90, 0, 360, 1, true);
        // 10 log10((120 10^10 + 360 10^9) / 480) and the concentration activity's own level.
        EXPECT_NEAR(e.Tbl.fieldByName(u"RPOZG8H"_s).asFloat(), 95.12, 1e-4);
        EXPECT_EQ(e.dbeWynik1->text(), u"95.1"_s) << "shown as the program writes numbers";
        // This level refers to the activity's own 120 minutes. Spread over 480 minutes it would be
        // about 94.
        EXPECT_NEAR(e.Tbl.fieldByName(u"RPOZGTE"_s).asFloat(), 100, 1e-4);
        EXPECT_EQ(e.Tbl.fieldByName(u"PRACAKONC"_s).asInteger(), 1);
        EXPECT_FALSE(e.dbPar2->isHidden());
        EXPECT_FALSE(e.dbeZMSZCZNP->isHidden());
        const auto* m = e.DBGrid1->model();
        // The grid shows the stored 1 and 0 as words, and the same words are accepted as input
        // further down.
        EXPECT_EQ(m->data(m->index(0, 2)).toString(), u"Tak"_s);
        EXPECT_EQ(m->data(m->index(1, 2)).toString(), u"Nie"_s);
        // Typed "Nie" stores 0: no concentration work is left.
        e.PTbl.moveTo(0);
        e.PTbl.edit();
        e.PTbl.fieldByName(u"PRACAKONC"_s).setText(u"Nie"_s);
        e.PTbl.post();
        // With no marked activity left, the level and the mark are reset and the extra controls
        // disappear again.
        EXPECT_EQ(e.Tbl.fieldByName(u"RPOZGTE"_s).asFloat(), 0);
        EXPECT_EQ(e.Tbl.fieldByName(u"PRACAKONC"_s).asInteger(), 0);
        EXPECT_TRUE(e.dbPar2->isHidden());
        e.PTbl.edit();
        // Marks the activity again, so that the card is saved with one concentration activity and
        // the database checks have something to find.
        e.PTbl.fieldByName(u"PRACAKONC"_s).setText(u"Tak"_s);
        e.PTbl.post();
        EXPECT_EQ(e.PTbl.fieldByName(u"PRACAKONC"_s).asInteger(), 1);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kInfraPom, kInfraSes, 30005, 2));
    EXPECT_EQ(poleInfra(u"SELECT COUNT(*) FROM PINFRAUP WHERE ID = :Id AND PracaKonc = 1"_s).toInt(), 1);
    EXPECT_NEAR(poleInfra(u"SELECT RPozG8h FROM PHalInfU WHERE ID = :Id"_s).toDouble(), 95.12, 1e-4);
    // Both levels are stored side by side in their own columns, 95.12 for the whole day and 100
    // for the concentration work.
    EXPECT_NEAR(poleInfra(u"SELECT RPozGTe FROM PHalInfU WHERE ID = :Id"_s).toDouble(), 100, 1e-4);
    EXPECT_EQ(poleInfra(u"SELECT PracaKonc FROM PHalInfU WHERE ID = :Id"_s).toInt(), 1);
    // Both activities fall on day 1, so the card stays daily.
    EXPECT_EQ(poleInfra(u"SELECT OkresPom FROM PHalInfU WHERE ID = :Id"_s).toInt(), 0);
}

} // namespace
