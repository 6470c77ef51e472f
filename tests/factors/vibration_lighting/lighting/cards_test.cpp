// The version-1 illuminance and uniformity card editors offscreen on a database copy: readings
// entered per plane, the worst plane computed after every change, saved and opened again.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/program_state.h"
#include "factors/vibration_lighting/lighting/cards/plane_card_editors.h"
#include "factors/vibration_lighting/lighting/lighting_workstation.h"
#include "framework/card_dispatch.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::lighting;
using kelm::framework::EdytujKarteCzynnika;

namespace {

constexpr int kLcSes = 900051;
constexpr int kLcPom = 900052;

class LightingPlaneCards : public kelm::test::LightingWorkstation {
protected:
    void SetUp() override {
        LightingWorkstation::SetUp();
        kelm::core::setMainData(
            std::make_unique<kelm::core::TMainData>(kelm::test::openTestDatabase(db().connectionString())));
        uzytkownik(kelm::core::pdPelny);
        TEdLighPlaszczyznyV1::ResetZapamietanych();
        exec(
            u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, 'Oświetlenie', '2016-03-10')"_s,
            {{u"Id"_s, kLcSes}, {u"St"_s, kStan}});
    }
    void TearDown() override {
        kelm::core::setMainData(nullptr);
        kelm::core::resetZalogowanegoUzytkownika();
        LightingWorkstation::TearDown();
    }
    static void uzytkownik(int prawo) {
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>();
        prawa->POSWIETL = prawo;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"test"_s, u"test (Jan Test)"_s, prawa});
    }
    // The session factor kLcPom with its stored status and its card row.
    static void karta(int idCzynn, int status, double wynik = 0) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, :St, 480, 0, '2016-03-10')"_s,
             {{u"Id"_s, kLcPom}, {u"S"_s, kLcSes}, {u"C"_s, idCzynn}, {u"St"_s, status}});
        exec(idCzynn == 10300 ? u"INSERT INTO POswNatz (ID, IDSesjaPom, IDCzynn, OswNatz, NrPlaszcz, Wersja) "
                                u"VALUES (:Id, :S, 10300, :W, 3, 1)"_s
                              : u"INSERT INTO POswRown (ID, IDSesjaPom, IDCzynn, OswRown, NrPlaszcz, Wersja) "
                                u"VALUES (:Id, :S, 10500, :W, 3, 1)"_s,
             {{u"Id"_s, kLcPom}, {u"S"_s, kLcSes}, {u"W"_s, wynik}});
    }
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kLcPom}}); }
};

// A reading entered as the grid enters it.
void lcOdczyt(TEdLighPlaszczyznyV1& e, double lx, int plaszczyzna, const QString& nazwa = {}) {
    e.PTbl.append();
    e.PTbl.fieldByName(u"NRPLASZCZ"_s).setValue(plaszczyzna);
    if (!nazwa.isEmpty()) e.PTbl.fieldByName(u"NAZWAPLASZCZ"_s).setValue(nazwa);
    e.PTbl.fieldByName(u"OSWNATZ"_s).setValue(lx);
    e.PTbl.post();
}

bool lcCzerwona(const QLabel* l) {
    return l->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

TEST_F(LightingPlaneCards, IlluminanceCardTakesTheWorstPlane) {
    kelm::test::PrompterGuard prompts;
    karta(10300, 0, 321);
    bool otwarty = false;
    kelm::test::whenModalShown(u"EdLighNForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Oświetlenie : natężenie"_s);
        // Never computed and without readings: 0, plane 1, no name.
        EXPECT_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 0.0);
        EXPECT_EQ(e.Tbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 1);
        EXPECT_EQ(e.DescrData->toPlainText(), u"Próba wykonania obliczenia wartości średniej natężęnia. "
                                              u"Stwierdzono brak szczegółowych danych pomiarowych.  "_s);

        // The first reading starts on plane 1; later ones on the plane last read.
        e.PTbl.append();
        EXPECT_EQ(e.PTbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        // 0 lx is accepted, a negative reading and a plane outside 1..10 are refused.
        EXPECT_NO_THROW(e.PTbl.fieldByName(u"OSWNATZ"_s).setValue(0));
        try {
            e.PTbl.fieldByName(u"OSWNATZ"_s).setValue(-1);
            ADD_FAILURE() << "-1 lx accepted";
        } catch (const kelm::db::DatasetError& err) {
            EXPECT_EQ(err.message(), u"Natężenie oświetlenia nie może być ujemne lub zerowe."_s);
        }
        for (int nr : {0, 11})
            EXPECT_THROW(e.PTbl.fieldByName(u"NRPLASZCZ"_s).setValue(nr), kelm::db::DatasetError) << nr;
        e.PTbl.cancel();

        lcOdczyt(e, 300, 2, u"biurko"_s);
        lcOdczyt(e, 500, 4, u"stół"_s);
        lcOdczyt(e, 100, 4);
        e.PTbl.append();
        EXPECT_EQ(e.PTbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 4);
        EXPECT_EQ(e.PTbl.fieldByName(u"NAZWAPLASZCZ"_s).asString(), u"stół"_s);
        e.PTbl.fieldByName(u"OSWNATZ"_s).setValue(300);
        e.PTbl.post();
        // Planes 2 and 4 share the lowest mean 300: the lower plane wins.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 300);
        EXPECT_EQ(e.Plaszczyzny[3]->text(), e.Plaszczyzny[1]->text());
        EXPECT_EQ(e.Tbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 2);
        EXPECT_EQ(e.Tbl.fieldByName(u"NAZWAPLASZCZ"_s).asString(), u"biurko"_s);
        EXPECT_TRUE(lcCzerwona(e.Plaszczyzny[1]));
        EXPECT_FALSE(lcCzerwona(e.Plaszczyzny[3]));
        EXPECT_EQ(e.Plaszczyzny[2]->text(), QString());
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wyznaczono wartość średnią natężenia. Dane szczegółowe prawidłowe.  "_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 1));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(pole(u"SELECT NRPLASZCZ || '/' || NAZWAPLASZCZ FROM POswNatz WHERE ID = :Id"_s).toString(),
              u"2/biurko"_s);
    EXPECT_DOUBLE_EQ(pole(u"SELECT OSWNATZ FROM POswNatz WHERE ID = :Id"_s).toDouble(), 300);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNP WHERE ID = :Id"_s).toInt(), 4);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);

    // Opened again: two planes at 0 - the higher one wins.
    kelm::test::whenModalShown(u"EdLighNForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm*>(w);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 300) << "computed data is kept";
        lcOdczyt(e, 0, 5);
        lcOdczyt(e, 0, 7);
        EXPECT_EQ(e.Tbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 7);
        EXPECT_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 0.0);
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 0));
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNP WHERE ID = :Id"_s).toInt(), 4) << "cancelled";
}

TEST_F(LightingPlaneCards, UniformityCardTakesTheLowestUniformity) {
    kelm::test::PrompterGuard prompts;
    karta(10500, 3, 0.9);
    kelm::test::whenModalShown(u"EdLighRForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighRForm*>(w);
        EXPECT_EQ(e.windowTitle(), u"Oświetlenie : równomierność"_s);
        lcOdczyt(e, 300, 1);
        lcOdczyt(e, 300, 1);
        lcOdczyt(e, 100, 3, u"hala"_s);
        lcOdczyt(e, 200, 3);
        // Plane 1: 300 / 300 = 1; plane 3: 100 / 150.
        EXPECT_EQ(e.Tbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 3);
        EXPECT_EQ(e.dbeWynik->text(), u"0.67"_s);
        EXPECT_TRUE(lcCzerwona(e.Plaszczyzny[2]));
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wyznaczono wartość średnią równomierności. Dane szczegółowe prawidłowe.  "_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10500, 1));
    EXPECT_NEAR(pole(u"SELECT OSWROWN FROM POswRown WHERE ID = :Id"_s).toDouble(), 2.0 / 3, 1e-6);
    EXPECT_EQ(pole(u"SELECT NAZWAPLASZCZ FROM POswRown WHERE ID = :Id"_s).toString(), u"hala"_s);
}

TEST_F(LightingPlaneCards, NegativeStoredReadingIsSetToZeroWithAWarning) {
    kelm::test::PrompterGuard prompts;
    karta(10300, 3, 50);
    exec(u"INSERT INTO POSWNP (ID, POMIARID, OSWNATZ, NRPLASZCZ) VALUES (:Id, 1, 400, 1)"_s,
         {{u"Id"_s, kLcPom}});
    exec(u"INSERT INTO POSWNP (ID, POMIARID, OSWNATZ, NRPLASZCZ) VALUES (:Id, 2, -20, 2)"_s,
         {{u"Id"_s, kLcPom}});
    kelm::test::whenModalShown(u"EdLighNForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm*>(w);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"UWAGA: Przed wykonaniem obliczeń skorygowano ujemne wartości danych szczegółowych.  "
                  u"Wyznaczono wartość średnią natężenia. Dane szczegółowe prawidłowe.  "_s);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 400)
            << "the corrected reading is left out";
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 1));
    EXPECT_EQ(pole(u"SELECT OSWNATZ FROM POSWNP WHERE ID = :Id AND POMIARID = 2"_s).toDouble(), 0.0);
}

TEST_F(LightingPlaneCards, ReadOnlyUserChangesNothing) {
    kelm::test::PrompterGuard prompts;
    uzytkownik(kelm::core::pdOdczyt);
    karta(10300, 0, 50);
    exec(u"INSERT INTO POSWNP (ID, POMIARID, OSWNATZ, NRPLASZCZ) VALUES (:Id, 1, -20, 2)"_s,
         {{u"Id"_s, kLcPom}});
    kelm::test::whenModalShown(u"EdLighNForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm*>(w);
        EXPECT_TRUE(e.TylkoDoOdczytu());
        e.OKBtn->click();
    });
    EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 1);
    EXPECT_EQ(pole(u"SELECT OSWNATZ FROM POswNatz WHERE ID = :Id"_s).toDouble(), 50.0);
    EXPECT_EQ(pole(u"SELECT OSWNATZ FROM POSWNP WHERE ID = :Id"_s).toDouble(), -20.0);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 0);
}

} // namespace
