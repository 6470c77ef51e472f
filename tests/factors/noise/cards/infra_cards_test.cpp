// The octave-band infrasound card editors offscreen on a database copy: activities entered, the
// band levels computed and rounded up, refused values, rows with errors, the card saved, opened
// again and emptied.

#include "core/bit_btn_with_color.h"
#include "factors/noise/cards/infra_card_editors.h"
#include "factors/noise/cards/noise_card_session.h"
#include "framework/card_dispatch.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace kelm::noise;
using kelm::framework::EdytujKarteCzynnika;

namespace {

constexpr int kInfraSes = 900041;
constexpr int kInfraPom = 900042;

class InfraCards : public kelm::test::NoiseCardSession {
protected:
    InfraCards() : NoiseCardSession(kInfraSes, u"Infradźwięki"_s, u"2004-01-10"_s) {}
    // The session factor and its first-version card row with a limit that must stay.
    static void kartaInfra(int idCzynn) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, 0, 0, 0, '2004-01-10')"_s,
             {{u"Id"_s, kInfraPom}, {u"S"_s, kInfraSes}, {u"C"_s, idCzynn}});
        exec((idCzynn == 30002 ? u"INSERT INTO PHalInfF"_s : u"INSERT INTO PHalInfU"_s) +
                 u" (ID, IDSesjaPom, IDCzynn, DopPoz4, Wersja) VALUES (:Id, :S, :C, 102, 1)"_s,
             {{u"Id"_s, kInfraPom}, {u"S"_s, kInfraSes}, {u"C"_s, idCzynn}});
    }
    static QVariant poleInfra(const QString& sql) { return scalar(sql, {{u"Id"_s, kInfraPom}}); }
};

// An activity with the same average and maximum level in every band, posted as the grid posts it.
void pasma(TEdInfraForm& e, double L, double Lmax, int T) {
    e.PTbl.append();
    e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(u"Sprężarka"_s);
    for (const QString& p : {u"4"_s, u"8"_s, u"16"_s, u"31"_s}) {
        e.PTbl.fieldByName(u"SPL"_s + p).setValue(L);
        e.PTbl.fieldByName(u"SPL"_s + p + u"MAX"_s).setValue(Lmax);
    }
    e.PTbl.fieldByName(u"T"_s).setValue(T);
    e.PTbl.post();
}

void wpiszInfra(QLineEdit* e, const QString& tekst) {
    e->setText(tekst);
    e->setModified(true);
    emit e->editingFinished();
}

TEST_F(InfraCards, HarmfulCardTakesTheEnergyMeanOfCloseLevelsAndIsSavedAndEmptied) {
    kelm::test::PrompterGuard prompts;
    kartaInfra(30002);
    bool otwarty = false;
    kelm::test::whenModalShown(u"EdInfraForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdInfraForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Hałas infradźwiękowy - szkodliwy czynnik fizyczny"_s);
        EXPECT_EQ(e.PTblGrid->model()->columnCount(), 11);
        pasma(e, 100, 110, 240);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        pasma(e, 104, 112.3, 240);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 2);
        // 10 log10((10^10 + 10^10.4) / 2) = 102.45 over 480 minutes, rounded up.
        for (const QString& p : {u"4"_s, u"8"_s, u"16"_s, u"31"_s}) {
            EXPECT_EQ(e.Tbl.fieldByName(u"ZMPOZ"_s + p).asFloat(), 103) << p.toStdString();
            EXPECT_EQ(e.Tbl.fieldByName(u"ZMMAKS"_s + p).asFloat(), 113) << p.toStdString();
        }
        EXPECT_EQ(e.eCzasEksp->text(), u"480"_s);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(
            u"|   480|   480|   480|   480|   480|   480|   480|   480|"_s));
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia na danych szczegółowych.  Wprowadzone dane są prawidłowe.  "_s);

        // Negative values are refused and the activity keeps its value.
        prompts->expectMessage(u"Wartość poziomu ciśnienia akustycznego powinna być większa od zera"_s);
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
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  2|Błąd 4|"_s));
        EXPECT_TRUE(e.BladDanych);
        kelm::test::whenModalShown(u"InfoForm"_s, [](QWidget* f) {
            static_cast<kelm::framework::TInfoForm*>(f)->AcceptBtn->click();
        });
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kInfraPom, kInfraSes, 30002, 1));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(poleInfra(u"SELECT COUNT(*) FROM PINFRAFP WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(poleInfra(u"SELECT ZmPoz4 FROM PHalInfF WHERE ID = :Id"_s).toInt(), 103);
    EXPECT_EQ(poleInfra(u"SELECT ZmMaks8 FROM PHalInfF WHERE ID = :Id"_s).toInt(), 110);
    EXPECT_EQ(poleInfra(u"SELECT DopPoz4 FROM PHalInfF WHERE ID = :Id"_s).toInt(), 102) << "kept";
    EXPECT_EQ(poleInfra(u"SELECT Status FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
    EXPECT_EQ(poleInfra(u"SELECT CzasEksp FROM PCzynSes WHERE ID = :Id"_s).toInt(), 480);

    // Opened again with its activities; deleting them all clears the computed columns.
    kelm::test::whenModalShown(u"EdInfraForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdInfraForm*>(w);
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        EXPECT_EQ(e.dbeZMPOZ[0]->text(), u"103"_s);
        while (!e.PTbl.isEmpty())
            e.PTbl.deleteRecord();
        EXPECT_EQ(e.DescrData->toPlainText(), u"Brak szczegółowych danych pomiarowych.  "_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMPOZ4"_s).asFloat(), 0);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kInfraPom, kInfraSes, 30002, 1));
    EXPECT_EQ(poleInfra(u"SELECT COUNT(*) FROM PINFRAFP WHERE ID = :Id"_s).toInt(), 0);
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
        pasma(e, 105, 108, 20);
        // Per row 89.2 and 91.2 dB over 8 hours: the second row's level, with its 20 minutes.
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMPOZ4"_s).asFloat(), 92);
        EXPECT_EQ(e.Tbl.fieldByName(u"ZMMAKS31"_s).asFloat(), 108);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(
            u"|    20|    20|    20|    20|   420|   420|   420|   420|"_s));
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|pom|danych|          średnie          |"_s));
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kInfraPom, kInfraSes, 30005, 1));
    EXPECT_EQ(poleInfra(u"SELECT COUNT(*) FROM PINFRAUP WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(poleInfra(u"SELECT ZmPoz16 FROM PHalInfU WHERE ID = :Id"_s).toInt(), 92);
    EXPECT_EQ(poleInfra(u"SELECT CzasEksp FROM PCzynSes WHERE ID = :Id"_s).toInt(), 420);
}

} // namespace
