// The version-1 vibration card editors offscreen on a database copy: activities entered and
// refused, the card computed after every change, saved, and opened again without a change.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/program_state.h"
#include "factors/vibration_lighting/vibration/cards/vibration_card_v1_editor.h"
#include "factors/vibration_lighting/vibration/vibration_workstation.h"
#include "framework/card_dispatch.h"
#include "platform/db/dataset_error.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::vibration;
using kelm::framework::EdytujKarteCzynnika;

namespace {

constexpr int kVcSes = 900051;
constexpr int kVcPom = 900052;

class VibrationCards : public kelm::test::VibrationWorkstation {
protected:
    void SetUp() override {
        VibrationWorkstation::SetUp();
        kelm::core::setMainData(
            std::make_unique<kelm::core::TMainData>(kelm::test::openTestDatabase(db().connectionString())));
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>();
        prawa->PDRGAN = kelm::core::pdPelny;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"test"_s, u"test (Jan Test)"_s, prawa});
        exec(u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, 'Drgania', '2004-03-10')"_s,
             {{u"Id"_s, kVcSes}, {u"St"_s, kStan}});
    }
    void TearDown() override {
        kelm::core::setMainData(nullptr);
        kelm::core::resetZalogowanegoUzytkownika();
        VibrationWorkstation::TearDown();
    }
    static void czynnikSesji(int idCzynn, int status = 0) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, :St, 100, 0, '2004-03-10')"_s,
             {{u"Id"_s, kVcPom}, {u"S"_s, kVcSes}, {u"C"_s, idCzynn}, {u"St"_s, status}});
    }
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kVcPom}}); }
};

// An activity entered as the grid enters it: the same effective and peak values on each axis.
void vcCzynnosc(TEdVibV1Form& e, double rms, double peak, int t) {
    e.PTbl.append();
    e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(u"Szlifowanie"_s);
    for (const QString& o : {u"X"_s, u"Y"_s, u"Z"_s}) {
        e.PTbl.fieldByName(u"AWRMS"_s + o).setValue(rms);
        e.PTbl.fieldByName(u"AWPEAK"_s + o).setValue(peak);
    }
    e.PTbl.fieldByName(u"T"_s).setValue(t);
    e.PTbl.post();
}

QString vcBlad(const std::function<void()>& f) {
    try {
        f();
    } catch (const kelm::db::DatasetError& E) {
        return E.message();
    }
    return {};
}

constexpr auto kOk = u"Wykonano obliczenia na danych szczegółowych.  ";
constexpr auto kZBledem =
    u"Wykonano obliczenia na danych szczegółowych.  We wprowadzonych danych wystąpił błąd.  ";

TEST_F(VibrationCards, HandCardIsComputedAfterEveryChangeAndSaved) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(10100);
    // The entry page stored a card row; its detail data was never computed.
    exec(u"INSERT INTO PDrgKonc (ID, IDSESJAPOM, IDCZYNN, PLASZDRGK, PRZYSPDRGK, KZ) "
         u"VALUES (:Id, :S, 10100, 1, 0.9, 3)"_s,
         {{u"Id"_s, kVcPom}, {u"S"_s, kVcSes}});
    bool otwarty = false;
    kelm::test::whenModalShown(u"EdVibKForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdVibKForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Drgania miejscowe"_s);
        EXPECT_EQ(e.lPlaszczyzna->text(), u"XY"_s) << "results cleared at show";
        EXPECT_EQ(e.Tbl.fieldByName(u"PRZYSPDRGK"_s).asFloat(), 0.0);
        EXPECT_EQ(e.Tbl.fieldByName(u"KZ"_s).asFloat(), 0.0);

        // Negative values and a peak below the effective value are refused where they are typed.
        e.PTbl.append();
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        EXPECT_EQ(vcBlad([&] { e.PTbl.fieldByName(u"AWRMSY"_s).setValue(-0.1); }),
                  u"Wartość przyspieszenia w kierunku Y nie może być mniejsza od zera."_s);
        EXPECT_EQ(vcBlad([&] { e.PTbl.fieldByName(u"AWPEAKZ"_s).setValue(-1.0); }),
                  u"Wartość przyspieszenia w kierunku Z nie może być mniejsza od zera."_s);
        e.PTbl.fieldByName(u"AWRMSX"_s).setValue(2.0);
        EXPECT_EQ(vcBlad([&] { e.PTbl.fieldByName(u"AWPEAKX"_s).setValue(1.5); }),
                  u"Wartość szczytowa nie może być mniejsza od skutecznej."_s);
        EXPECT_EQ(vcBlad([&] { e.PTbl.fieldByName(u"T"_s).setValue(-5); }),
                  u"Wartość czasu nie może być mniejsza od zera."_s);
        EXPECT_DOUBLE_EQ(e.PTbl.fieldByName(u"AWRMSY"_s).asFloat(), 0.0) << "the old value stays";
        e.PTbl.cancel();

        // One activity of crest factor 2 (class 1, 0.8): a positive value of the dominant direction.
        vcCzynnosc(e, 1.0, 2.0, 480);
        EXPECT_NEAR(e.PTbl.fieldByName(u"DopX"_s).asFloat(), 0.8, 1e-6);
        EXPECT_NEAR(e.Tbl.fieldByName(u"PRZYSPDRGK"_s).asFloat(), 1.0, 1e-6);
        EXPECT_EQ(e.lPlaszczyzna->text(), u"Z"_s) << "equal axes: Z";
        EXPECT_EQ(e.DescrData->toPlainText(), QString::fromUtf16(kOk));
        // A second activity of crest factor 4 (class 3): several classes give a negated value.
        vcCzynnosc(e, 0.5, 2.0, 60);
        EXPECT_NEAR(e.PTbl.fieldByName(u"DopZ"_s).asFloat(), 2.8, 1e-6);
        EXPECT_LT(e.Tbl.fieldByName(u"PRZYSPDRGK"_s).asFloat(), 0.0);
        EXPECT_EQ(e.MeasInfo->toPlainText().count(u"|  OK  |"_s), 2);
        // A time of 0 marks the row and the card; the row is removed again.
        e.PTbl.edit();
        e.PTbl.fieldByName(u"T"_s).setValue(0);
        e.PTbl.post();
        EXPECT_EQ(e.DescrData->toPlainText(), QString::fromUtf16(kZBledem));
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  2|Błąd 1|"_s));
        EXPECT_TRUE(
            e.MeasInfo->toPlainText().contains(u"Numery błędów\n1 - zerowa wartość czasu ekspozycji"_s));
        EXPECT_TRUE(e.BladDanych);
        e.PTbl.deleteRecord();
        EXPECT_FALSE(e.BladDanych);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kVcPom, kVcSes, 10100, 1));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PDRGKP WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_NEAR(pole(u"SELECT PRZYSPDRGK FROM PDrgKonc WHERE ID = :Id"_s).toDouble(), 1.0, 1e-6);
    EXPECT_NEAR(pole(u"SELECT KX FROM PDrgKonc WHERE ID = :Id"_s).toDouble(), 2.0, 1e-6);
    EXPECT_NEAR(pole(u"SELECT WSPSZCZKK FROM PDrgKonc WHERE ID = :Id"_s).toDouble(), 2.0, 1e-6);
    EXPECT_EQ(pole(u"SELECT PLASZDRGK FROM PDrgKonc WHERE ID = :Id"_s).toInt(), 0);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
    EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toInt(), 480);

    // Opened again and closed with OK: nothing is computed, the stored results stay.
    exec(u"UPDATE PDrgKonc SET PRZYSPDRGK = 0.7, PLASZDRGK = 1 WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
    kelm::test::whenModalShown(u"EdVibKForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdVibKForm*>(w);
        EXPECT_EQ(e.lPlaszczyzna->text(), u"Z"_s);
        EXPECT_TRUE(e.MeasInfo->toPlainText().isEmpty());
        e.OKBtn->click();
    });
    EdytujKarteCzynnika(nullptr, kVcPom, kVcSes, 10100, 1);
    EXPECT_NEAR(pole(u"SELECT PRZYSPDRGK FROM PDrgKonc WHERE ID = :Id"_s).toDouble(), 0.7, 1e-6);
    EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toInt(), 480);
}

// A crest factor above 60 is an error of whole-body cards only; the classes of the two factors.
TEST_F(VibrationCards, CrestFactorLimitAndClassesFollowTheFactor) {
    const struct {
        int czynnik;
        QString okno;
        double peak;
        double dop;
        bool blad;
    } przypadki[] = {
        {10200, u"EdVibOForm"_s, 6.0, 1.25, false},  // K = 60: no error
        {10200, u"EdVibOForm"_s, 7.0, 1.25, true},   // K = 70: error 4
        {10100, u"EdVibKForm"_s, 7.0, 2.8, false},   // no crest-factor limit
        {10200, u"EdVibOForm"_s, 0.25, 0.63, false}, // K = 2.5: class 2 on Z
        {10100, u"EdVibKForm"_s, 0.25, 1.8, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(QString(p.okno + u" "_s + QString::number(p.peak)).toStdString());
        kelm::test::PrompterGuard prompts;
        exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
        czynnikSesji(p.czynnik);
        bool otwarty = false;
        kelm::test::whenModalShown(p.okno, [&](QWidget* w) {
            auto& e = *static_cast<TEdVibV1Form*>(w);
            otwarty = true;
            vcCzynnosc(e, 0.1, p.peak, 30);
            EXPECT_NEAR(e.PTbl.fieldByName(u"DopZ"_s).asFloat(), p.dop, 1e-6);
            EXPECT_EQ(e.BladDanych, p.blad);
            EXPECT_EQ(e.MeasInfo->toPlainText().contains(u"Błąd 4"_s), p.blad);
            e.IgnoreBtn->click();
        });
        EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kVcPom, kVcSes, p.czynnik, 0));
        EXPECT_TRUE(otwarty);
    }
}

} // namespace
