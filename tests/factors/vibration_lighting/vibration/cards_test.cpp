// The vibration card editors offscreen on a database copy: activities entered and refused, the
// card computed after every change, saved, and opened again without a change; the later versions'
// calculation at show that writes nothing, their result labels, the uncertainty box.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/options.h"
#include "core/program_state.h"
#include "factors/vibration_lighting/vibration/cards/vibration_card_v1_editor.h"
#include "factors/vibration_lighting/vibration/cards/vibration_card_v23_editor.h"
#include "factors/vibration_lighting/vibration/vibration_workstation.h"
#include "framework/card_dispatch.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "support/card_session.h"
#include "support/grid_typing.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::vibration;
using kelm::framework::EdytujKarteCzynnika;

namespace {

constexpr int kVcSes = 900051;
constexpr int kVcPom = 900052;

class VibrationCards : public kelm::test::CardSession<kelm::test::VibrationWorkstation> {
protected:
    VibrationCards()
        : CardSession(kVcSes, u"Drgania"_s, u"2004-03-10"_s, {&kelm::core::TPrawaDostepu::PDRGAN}) {}
    static void czynnikSesji(int idCzynn, int status = 0) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, :St, 100, 0, '2004-03-10')"_s,
             {{u"Id"_s, kVcPom}, {u"S"_s, kVcSes}, {u"C"_s, idCzynn}, {u"St"_s, status}});
    }
    // A session factor of a later card version with its card row and activities (time, the same
    // effective value on every axis).
    static void kartaV23(int idCzynn, int status, const QString& data, double wynik,
                         const QList<std::pair<double, int>>& czynnosci, double dopK = 0) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, :St, 100, 0, :D)"_s,
             {{u"Id"_s, kVcPom},
              {u"S"_s, kVcSes},
              {u"C"_s, idCzynn},
              {u"St"_s, status},
              {u"D"_s, QDate::fromString(data, Qt::ISODate)}});
        const bool o = idCzynn == 10200;
        exec(o ? u"INSERT INTO PDrgOgln (ID, IDSESJAPOM, IDCZYNN, WERSJA, PRZYSPDRGO01, WARTDOPOK01) "
                 u"VALUES (:Id, :S, 10200, '3', :W, :K)"_s
               : u"INSERT INTO PDrgKonc (ID, IDSESJAPOM, IDCZYNN, WERSJA, PRZYSPDRGK01, WARTDOPKK01) "
                 u"VALUES (:Id, :S, 10100, '2', :W, :K)"_s,
             {{u"Id"_s, kVcPom}, {u"S"_s, kVcSes}, {u"W"_s, wynik}, {u"K"_s, dopK}});
        int n = 0;
        for (const auto& [a, t] : czynnosci)
            exec(
                (o ? u"INSERT INTO PDRGOP01"_s : u"INSERT INTO PDRGKP01"_s) +
                    u" (ID, POMIARID, CZYNNOSC, AWRMSX, AWRMSY, AWRMSZ, T) VALUES (:Id, :N, 'Jazda', :A, :A, :A, :T)"_s,
                {{u"Id"_s, kVcPom}, {u"N"_s, ++n}, {u"A"_s, a}, {u"T"_s, t}});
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
        // no rows yet: what the entry page stored stays
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"PRZYSPDRGK"_s).asFloat()), 0.9f);
        EXPECT_EQ(e.Tbl.fieldByName(u"KZ"_s).asFloat(), 3.0);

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

// A value refused in an edit of the "Szczegóły" page, or in the grids that title their columns
// by number, names its field as the page shows it, not by its column.
TEST_F(VibrationCards, ARefusedValueNamesItsFieldAsThePageShowsIt) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(10100);
    kelm::test::whenModalShown(u"EdVibKForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdVibKForm*>(w);
        vcCzynnosc(e, 1.0, 2.0, 480);
        const auto* m = static_cast<const kelm::db::DatasetModel*>(e.DBGrid2->model());
        kelm::test::gridClick(e.DBGrid2, 0, m->columnOf(u"AWRMSY"_s));
        kelm::test::gridKey(e.DBGrid2, Qt::Key_F2);
        kelm::test::gridKey(e.DBGrid2, Qt::Key_A, Qt::ControlModifier);
        prompts->expectWarning(u"'abc' nie jest poprawną liczbą (pole 'Skut. przysp drgań Y')."_s);
        kelm::test::gridType(e.DBGrid2, u"abc"_s);
        kelm::test::gridKey(e.DBGrid2, Qt::Key_Return);
        EXPECT_EQ(e.DBGrid2->currentIndex().column(), m->columnOf(u"AWRMSY"_s)) << "the cell keeps the focus";
        e.PageControl1->setCurrentWidget(e.findChild<QWidget*>(u"TabSheet2"_s));
        auto* x = e.findChild<QLineEdit*>(u"dbeAWRMSX"_s);
        ASSERT_TRUE(x);
        x->setFocus();
        QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(x, u"abc"_s);
        prompts->expectMessage(u"'abc' nie jest poprawną liczbą (pole 'Skut. przysp drgań X')."_s);
        QTest::keyClick(x, Qt::Key_Tab);
        EXPECT_EQ(x->text(), u"1.00"_s) << "the stored value shown again";
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kVcPom, kVcSes, 10100, 1));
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

// The dispatcher opens the editor of each later version; hand-transmitted version 3 has none.
TEST_F(VibrationCards, LaterVersionsOpenTheirEditors) {
    const struct {
        int czynnik, wersja;
        QString okno, tytul;
    } przypadki[] = {
        {10200, 2, u"EdVibOForm01"_s, u"Drgania ogólne"_s},
        {10200, 3, u"EdVibOForm02"_s, u"Drgania o działaniu ogólnym"_s},
        {10100, 2, u"EdVibKForm01"_s, u"Drgania miejscowe"_s},
        {10100, 3, QString(), QString()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.czynnik * 10 + p.wersja);
        kelm::test::PrompterGuard prompts;
        exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
        czynnikSesji(p.czynnik);
        QString otwarte;
        if (!p.okno.isEmpty())
            kelm::test::whenModalShown([&](QWidget* w) {
                otwarte = w->objectName();
                EXPECT_EQ(w->windowTitle(), p.tytul);
                static_cast<TEdVibV23Form*>(w)->IgnoreBtn->click();
            });
        EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kVcPom, kVcSes, p.czynnik, p.wersja));
        EXPECT_EQ(otwarte, p.okno);
    }
}

// The calculation at show sets only the result label: opened and closed with OK, a computed card
// keeps its stored result and time; the next change writes the results. A whole-body card with
// status 3 and no result is written at once, a hand-transmitted one is not.
TEST_F(VibrationCards, LaterCardsWriteFromTheSecondCalculation) {
    const struct {
        int czynnik;
        double wynik;
        bool odRazu;
    } przypadki[] = {
        {10200, 0.7, false},
        {10200, 0.0, true},
        {10100, 0.7, false},
        {10100, 0.0, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.czynnik + p.wynik);
        kelm::test::PrompterGuard prompts;
        exec(u"DELETE FROM PDRGOP01 WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
        exec(u"DELETE FROM PDRGKP01 WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
        exec(u"DELETE FROM PDrgOgln WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
        exec(u"DELETE FROM PDrgKonc WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
        exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
        // Two 20-minute activities: the short-exposure result of the first largest value.
        kartaV23(p.czynnik, 3, u"2004-03-10"_s, p.wynik, {{1.0, 20}, {0.5, 10}});
        const bool o = p.czynnik == 10200;
        const double suma = o ? std::sqrt(1.4 * 1.4 * 2 + 1) : std::sqrt(3.0);
        const QString wynikSql = o ? u"SELECT PRZYSPDRGO01 FROM PDrgOgln WHERE ID = :Id"_s
                                   : u"SELECT PRZYSPDRGK01 FROM PDrgKonc WHERE ID = :Id"_s;
        kelm::test::whenModalShown([&](QWidget* w) {
            auto& e = *static_cast<TEdVibV23Form*>(w);
            EXPECT_EQ(e.lWynik->text(), u"Maksymalna suma wektorowa przyspieszeń drgań [m/s^2]"_s);
            EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  2|  OK  |"_s));
            EXPECT_EQ(e.DescrData->toPlainText().startsWith(u"Od momentu otwarcia"_s), true);
            EXPECT_NEAR(e.Tbl.fieldByName(o ? u"PRZYSPDRGO01"_s : u"PRZYSPDRGK01"_s).asFloat(),
                        p.odRazu ? suma : p.wynik, 1e-6);
            e.OKBtn->click();
        });
        EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kVcPom, kVcSes, p.czynnik, 2));
        EXPECT_NEAR(pole(wynikSql).toDouble(), p.odRazu ? suma : p.wynik, 1e-5);
        EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toInt(), p.odRazu ? 20 : 100);

        // A third activity of 480 minutes: the 8-hour result is written with its limits.
        kelm::test::whenModalShown([&](QWidget* w) {
            auto& e = *static_cast<TEdVibV23Form*>(w);
            e.PTbl.append();
            for (const QString& a : {u"AWRMSX"_s, u"AWRMSY"_s, u"AWRMSZ"_s})
                e.PTbl.fieldByName(a).setValue(1.0);
            e.PTbl.fieldByName(u"T"_s).setValue(480);
            e.PTbl.post();
            e.OKBtn->click();
        });
        EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kVcPom, kVcSes, p.czynnik, 2));
        const double a8 = suma * std::sqrt((1.0 * 20 + 0.25 * 10 + 480) / 480.0);
        EXPECT_NEAR(pole(wynikSql).toDouble(), a8, 1e-5);
        EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toInt(), 510);
        EXPECT_NEAR(pole(o ? u"SELECT WARTDOPOM01 FROM PDrgOgln WHERE ID = :Id"_s
                           : u"SELECT WARTDOPKM01 FROM PDrgKonc WHERE ID = :Id"_s)
                        .toDouble(),
                    o ? 0.8 : 2.8, 1e-6);
        if (!o) {
            EXPECT_NEAR(pole(u"SELECT ROWNPRZYSPDRGK FROM PDrgKonc WHERE ID = :Id"_s).toDouble(), a8, 1e-5);
        }
    }
}

// Hand-transmitted version 2: the 8-hour label and the uncertainty box follow the measurement
// date of the session factor; a text that is no number is refused in the box; a double click on
// the report writes the results.
TEST_F(VibrationCards, HandV2LabelAndUncertaintyFollowTheMeasurementDate) {
    kelm::core::Opcje().RyzykoCNP = true;
    const struct {
        QString data, etykieta;
        bool cnp;
    } przypadki[] = {
        {u"2005-08-26"_s, u"Równoważna dla 8 godzin wartość sumy wektorowej przyspieszeń drgań [m/s^2]"_s,
         false},
        {u"2005-08-27"_s, u"\r\nDzienna ekspozycja na drgania [m/s^2]"_s, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.data.toStdString());
        kelm::test::PrompterGuard prompts;
        exec(u"DELETE FROM PDRGKP01 WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
        exec(u"DELETE FROM PDrgKonc WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
        exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kVcPom}});
        kartaV23(10100, 3, p.data, 1.0, {{1.0, 480}});
        if (p.cnp) prompts->expectMessage(u"Niepoprawny format danych, pole: Niepewność"_s);
        kelm::test::whenModalShown([&](QWidget* w) {
            auto& e = *static_cast<TEdVibKForm01*>(w);
            EXPECT_EQ(e.lWynik->text(), p.etykieta);
            EXPECT_EQ(e.pCNP->isVisibleTo(&e), p.cnp);
            if (p.cnp) {
                e.dbeNP->setText(u"abc"_s);
                e.dbeNP->setModified(true);
                EXPECT_FALSE(e.dbeNPExit());
                e.dbeNP->setText(u"0.2"_s);
                e.dbeNP->setModified(true);
                EXPECT_TRUE(e.dbeNPExit());
            }
            // The stored 1.0 stays until a double click on the report computes the card again.
            EXPECT_NEAR(e.Tbl.fieldByName(u"PRZYSPDRGK01"_s).asFloat(), 1.0, 1e-6);
            e.MeasInfoDblClick();
            EXPECT_NEAR(e.Tbl.fieldByName(u"PRZYSPDRGK01"_s).asFloat(), std::sqrt(3.0), 1e-6);
            e.OKBtn->click();
        });
        EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kVcPom, kVcSes, 10100, 2));
        EXPECT_NEAR(pole(u"SELECT CNP FROM PDrgKonc WHERE ID = :Id"_s).toDouble(), p.cnp ? 0.2 : 0.0, 1e-6);
        EXPECT_NEAR(pole(u"SELECT ROWNPRZYSPDRGK FROM PDrgKonc WHERE ID = :Id"_s).toDouble(), std::sqrt(3.0),
                    1e-6);
    }
}

// Whole-body version 3: activities over 30 minutes show "-" for the short exposure, a short one
// shows its axis values; the result label and the daily exposure written on a change.
TEST_F(VibrationCards, WholeBodyV3ShowsAxisValues) {
    kelm::test::PrompterGuard prompts;
    kelm::core::Opcje().RyzykoCNP = false;
    kartaV23(10200, 0, u"2006-01-10"_s, 0, {{0.5, 240}, {0.5, 240}});
    kelm::test::whenModalShown([&](QWidget* w) {
        auto& e = *static_cast<TEdVibOForm02*>(w);
        EXPECT_FALSE(e.pCNP->isVisibleTo(&e));
        EXPECT_EQ(e.lMax[0]->text(), u"-"_s);
        EXPECT_EQ(e.lMax[2]->text(), u"-"_s);
        EXPECT_EQ(e.lEq[0]->text(), u"0.7"_s);
        EXPECT_EQ(e.lEq[2]->text(), u"0.5"_s);
        EXPECT_EQ(e.lWynik->text(), u"\r\nDzienna ekspozycja na drgania [m/s^2]"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"AWSXwsp"_s).displayText(), u"-"_s);
        // A 30-minute activity: its values count for the short exposure.
        e.PTbl.append();
        e.PTbl.fieldByName(u"AWRMSX"_s).setValue(0.0);
        e.PTbl.fieldByName(u"AWRMSY"_s).setValue(1.0);
        e.PTbl.fieldByName(u"AWRMSZ"_s).setValue(2.0);
        e.PTbl.fieldByName(u"T"_s).setValue(30);
        e.PTbl.post();
        EXPECT_EQ(e.lMax[0]->text(), u"0"_s);
        EXPECT_EQ(e.lMax[1]->text(), u"1.4"_s);
        EXPECT_EQ(e.lMax[2]->text(), u"2"_s);
        e.PTbl.last();
        EXPECT_EQ(e.PTbl.fieldByName(u"AWSYwsp"_s).displayText(), u"1.4"_s);
        EXPECT_TRUE(e.BladDanych) << "an effective value of 0";
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  3|Błąd 2|"_s));
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kVcPom, kVcSes, 10200, 3));
}

} // namespace
