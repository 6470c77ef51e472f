// The laser card editors offscreen on a database copy, driven by keys and clicks: version 2 with
// its lasers and points typed in the grids and the details page, the report and the card row
// after every change, the defaults of new rows, the refused wavelength, saving, opening again,
// a card opened with status 1, and a read-only user.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "factors/radiation/laser/cards/laser_card_v1_editor.h"
#include "factors/radiation/laser/cards/laser_card_v2_editor.h"
#include "factors/radiation/laser/laser_workstation.h"
#include "platform/db/dataset_model.h"
#include "support/card_session.h"
#include "support/screen_layout.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::radiation;

namespace {

constexpr int kLcSes = 900721;
constexpr int kLcPom = 900722;

class LaserCards : public kelm::test::CardSession<kelm::test::LaserWorkstation> {
protected:
    LaserCards() : CardSession(kLcSes, u"Lasery"_s, u"2012-05-10"_s, {&kelm::core::TPrawaDostepu::PPROMIEN}) {}
    static void czynnikSesji(int status) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, 50006, :St, 8, 0, '2012-05-10')"_s,
             {{u"Id"_s, kLcPom}, {u"S"_s, kLcSes}, {u"St"_s, status}});
    }
    static void kartaV2(double WartZm) {
        exec(u"INSERT INTO PPRMLAS (ID, IDSESJAPOM, IDCZYNN, WERSJA, PROM, DLFALI, WARTZM, WARTZM1, WARTDOP1, "
             u"JEDN1, JEDN2, JEDN3) VALUES (:Id, :S, 50006, 2, 0, 650, :W, 5, 7, 0, -1, -1)"_s,
             {{u"Id"_s, kLcPom}, {u"S"_s, kLcSes}, {u"W"_s, WartZm}});
    }
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kLcPom}}); }

    // Opens the version-2 editor; Test runs while it is shown.
    static bool otworzV2(const std::function<void(TEdRadLForm_01&)>& Test) {
        bool otwarty = false;
        kelm::test::whenModalShown(u"EdRadLForm_01"_s, [&](QWidget* w) {
            otwarty = true;
            Test(*static_cast<TEdRadLForm_01*>(w));
        });
        TEdRadLForm_01 e;
        const bool zapisany = e.WykonajForm(true, true, kLcPom, kLcSes, 50006, TEdRadLForm_01::KontekstPomocy);
        EXPECT_TRUE(otwarty);
        return zapisany;
    }
};

// Opens the version-1 editor; Test runs while it is shown.
bool otworzV1(const std::function<void(TEdRadLForm&)>& Test) {
    bool otwarty = false;
    kelm::test::whenModalShown(u"EdRadLForm"_s, [&](QWidget* w) {
        otwarty = true;
        Test(*static_cast<TEdRadLForm*>(w));
    });
    TEdRadLForm e;
    const bool zapisany = e.WykonajForm(true, false, kLcPom, kLcSes, 50006, TEdRadLForm::KontekstPomocy);
    EXPECT_TRUE(otwarty);
    return zapisany;
}

kelm::db::DatasetModel* model(QTableView* v) {
    return static_cast<kelm::db::DatasetModel*>(v->model());
}

// The widget that takes the keys typed on a grid: its open cell editor, or the grid itself.
QWidget* cel(QTableView* v) {
    QWidget* f = v->window()->focusWidget();
    if (f && v->isAncestorOf(f)) return f;
    v->setFocus(Qt::OtherFocusReason);
    return v;
}

void wpisz(QWidget* w, const QString& Tekst) {
    for (const QChar c : Tekst)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Types a value into a cell and leaves the cell with Tab (the row stays in edit).
void wpiszKomorke(QTableView* v, int Wiersz, const QString& Pole, const QString& Tekst) {
    const QModelIndex i = v->model()->index(Wiersz, model(v)->columnOf(Pole));
    v->scrollTo(i);
    if (v->currentIndex() != i) QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    QTest::keyClick(cel(v), Qt::Key_F2);
    QTest::keyClick(cel(v), Qt::Key_A, Qt::ControlModifier);
    wpisz(cel(v), Tekst);
    QTest::keyClick(cel(v), Qt::Key_Tab);
    kelm::test::pumpEvents();
}

// A new row as a user adds it: Insert on an empty grid, else the down arrow on the last row.
void nowyWiersz(QTableView* v) {
    v->setFocus();
    if (v->model()->rowCount() == 0) {
        QTest::keyClick(v, Qt::Key_Insert);
    } else {
        v->setCurrentIndex(v->model()->index(v->model()->rowCount() - 1, 1));
        QTest::keyClick(v, Qt::Key_Down);
    }
    kelm::test::pumpEvents();
}

// Types into an edit of the details page and leaves it with Tab.
void wpiszPole(TEdRadLForm_01& e, const QString& Nazwa, const QString& Tekst) {
    auto* p = e.findChild<QLineEdit*>(Nazwa);
    ASSERT_TRUE(p) << Nazwa.toStdString();
    e.PageControl1->setCurrentIndex(1);
    p->setFocus();
    QTest::keyClick(p, Qt::Key_A, Qt::ControlModifier);
    wpisz(p, Tekst);
    QTest::keyClick(p, Qt::Key_Tab);
    kelm::test::pumpEvents();
}

QString tekst(const kelm::db::Dataset& Ds, const QString& Pole) {
    return Ds.fieldByName(Pole).displayText();
}


TEST_F(LaserCards, Version2LasersAndPointsTypedComputedAndSaved) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(1);
    kartaV2(12);
    const bool zapisany = otworzV2([&](TEdRadLForm_01& e) {
        // Without lasers yet the card keeps what the entry page stored.
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 12.0);
        EXPECT_EQ(e.Tbl.fieldByName(u"JEDN2"_s).asInteger(), -1);
        EXPECT_EQ(e.lParametr->text(), u"Natężenie napromienienia [W/m2]"_s);
        EXPECT_EQ(e.lbNrLaser->text(), QString());
        // On screen: every column titled, no text over another.
        EXPECT_EQ(kelm::test::untitledColumns(e.DBGrid1), QStringList{});
        EXPECT_EQ(kelm::test::untitledColumns(e.DBGrid2), QStringList{});
        EXPECT_EQ(kelm::test::overlappingLabels(&e), QStringList{});
        EXPECT_EQ(model(e.DBGrid2)->headerData(model(e.DBGrid2)->columnOf(u"WARTZM"_s), Qt::Horizontal),
                  u"Natężenie napromienienia [W/m2]"_s)
            << "the measured quantity titles its column";
        // Under their titles of three lines the grids still show rows.
        for (const QTableView* v : {e.DBGrid1, e.DBGrid2})
            EXPECT_GE(v->viewport()->height(), 3 * v->verticalHeader()->defaultSectionSize())
                << v->objectName().toStdString();

        // A laser with its defaults; a wavelength outside 180..1e6 nm is refused.
        nowyWiersz(e.DBGrid1);
        ASSERT_EQ(e.PTbl.recordCount(), 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"IDPOM"_s).asInteger(), 1);
        EXPECT_EQ(tekst(e.PTbl, u"REZIMPRACY"_s), u"ciągły"_s);
        EXPECT_EQ(tekst(e.PTbl, u"ID"_s), u"od podłoża:"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"ODLZRODLOOD"_s).asString(), u"od urządzenia laserowego:"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"DLFALI"_s).asFloat(), 1000.0);
        prompts->expectWarning(u"Proszę podać długość fali lasera z zakresu: <180,1e6>."_s);
        wpiszKomorke(e.DBGrid1, 0, u"DLFALI"_s, u"100"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"DLFALI"_s).asFloat(), 1000.0);
        wpiszKomorke(e.DBGrid1, 0, u"DLFALI"_s, u"650"_s);
        EXPECT_TRUE(model(e.DBGrid1)->column(u"CZESTOT"_s).readOnly) << "continuous work";

        // The first point: skin, zero times; typed on the grid and the details page.
        nowyWiersz(e.DBGrid2);
        ASSERT_EQ(e.PPTbl.recordCount(), 1);
        EXPECT_EQ(tekst(e.PPTbl, u"OKOSKORA"_s), u"skóra"_s);
        EXPECT_EQ(e.PPTbl.fieldByName(u"JEDN1"_s).asInteger(), -1);
        wpiszKomorke(e.DBGrid2, 0, u"TJEDN"_s, u"0.25"_s);
        // A negative time is refused by its column, named by the grid's title; a decimal comma taken.
        prompts->expectWarning(u"Wartość w polu \"jednorazowy\" nie może być ujemna."_s);
        wpiszKomorke(e.DBGrid2, 0, u"TJEDN"_s, u"-1"_s);
        EXPECT_EQ(e.PPTbl.fieldByName(u"TJEDN"_s).asFloat(), 0.25);
        wpiszKomorke(e.DBGrid2, 0, u"TCALK"_s, u"100,0"_s);
        wpiszKomorke(e.DBGrid2, 0, u"WARTZM"_s, u"50"_s);
        e.PPTbl.post();
        // Continuous 650 nm: slot 1 only, the thermal-only head, the point governs.
        EXPECT_NE(e.PPTbl.fieldByName(u"JEDN1"_s).asInteger(), -1);
        EXPECT_EQ(e.PPTbl.fieldByName(u"JEDN2"_s).asInteger(), -1);
        EXPECT_EQ(tekst(e.PPTbl, u"WARTZM2"_s), QString());
        EXPECT_EQ(e.lParam[0]->text().left(21), u"Zagrożenie termiczne "_s);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(
            u"|zmierzona|         |            termiczne             |                                  |"_s));
        EXPECT_EQ(e.lbNrLaser->text(), u"1"_s);
        EXPECT_EQ(e.lbNrPom->text(), u"1"_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 50.0);
        EXPECT_EQ(e.findChild<QLineEdit*>(u"dbeWARTZM2"_s)->text(), QString());
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s);

        // A second point inherits organ, times and value; an eye without angle is error 2.
        nowyWiersz(e.DBGrid2);
        ASSERT_EQ(e.PPTbl.recordCount(), 2);
        EXPECT_EQ(e.PPTbl.fieldByName(u"POMIARID"_s).asInteger(), 2);
        EXPECT_EQ(e.PPTbl.fieldByName(u"TCALK"_s).asFloat(), 100.0);
        EXPECT_EQ(e.PPTbl.fieldByName(u"WARTZM"_s).asFloat(), 50.0);
        e.PPTbl.post();
        e.PageControl1->setCurrentIndex(1);
        e.cbOKOSKORA->setFocus();
        QTest::keyClick(e.cbOKOSKORA, Qt::Key_Up); // "skóra" -> "oko"
        EXPECT_EQ(e.PPTbl.fieldByName(u"OKOSKORA"_s).asInteger(), 1);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  2|Błąd 2|      oko|"_s)) << e.MeasInfo->toPlainText().toStdString();
        EXPECT_TRUE(e.BladDanych);
        wpiszPole(e, u"dbeKATALFA"_s, u"2"_s);
        EXPECT_FALSE(e.BladDanych);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  2|  OK  |      oko|"_s));
        e.OKBtn->click();
    });
    EXPECT_TRUE(zapisany);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PPRMLASP_01 WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PPRMLASPP_01 WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(pole(u"SELECT DLFALI FROM PPRMLAS WHERE ID = :Id"_s).toDouble(), 650.0);
    EXPECT_EQ(pole(u"SELECT JEDN2 FROM PPRMLAS WHERE ID = :Id"_s).toInt(), -1);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
    const double wartZm = pole(u"SELECT WARTZM FROM PPRMLAS WHERE ID = :Id"_s).toDouble();

    // Opened again: the report of the stored data, the card row unchanged; then a read-only user.
    exec(u"UPDATE PPRMLAS SET WARTZM = 77 WHERE ID = :Id"_s, {{u"Id"_s, kLcPom}});
    otworzV2([&](TEdRadLForm_01& e) {
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 77.0);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  2|  OK  |"_s));
        EXPECT_EQ(e.lbNrPom->text(), u"2"_s) << "the eye's point governs";
        e.IgnoreBtn->click();
    });
    EXPECT_EQ(wartZm, 50.0);
    zaloguj(kelm::core::pdOdczyt);
    otworzV2([&](TEdRadLForm_01& e) {
        EXPECT_TRUE(model(e.DBGrid1)->isReadOnly());
        EXPECT_TRUE(model(e.DBGrid2)->isReadOnly());
        EXPECT_TRUE(e.findChild<QLineEdit*>(u"dbeTJEDN"_s)->isReadOnly());
        EXPECT_FALSE(e.cbOKOSKORA->isEnabled());
        e.OKBtn->click();
    });
    EXPECT_EQ(pole(u"SELECT WARTZM FROM PPRMLAS WHERE ID = :Id"_s).toDouble(), 77.0);
}

TEST_F(LaserCards, Version2PulsedLaserWithoutFrequencyAndACardWithoutPoints) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(3);
    kartaV2(12);
    const bool zapisany = otworzV2([&](TEdRadLForm_01& e) {
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 12.0) << "status 3 keeps the card";
        nowyWiersz(e.DBGrid1);
        wpiszKomorke(e.DBGrid1, 0, u"REZIMPRACY"_s, u"impulsowy"_s);
        e.PTbl.post();
        EXPECT_EQ(e.PTbl.fieldByName(u"REZIMPRACY"_s).asInteger(), 1);
        EXPECT_FALSE(model(e.DBGrid1)->column(u"TIMP"_s).readOnly) << "pulsed work";
        // A laser without points computes nothing.
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 12.0);
        nowyWiersz(e.DBGrid2);
        wpiszKomorke(e.DBGrid2, 0, u"TJEDN"_s, u"1"_s);
        wpiszKomorke(e.DBGrid2, 0, u"TCALK"_s, u"10"_s);
        wpiszKomorke(e.DBGrid2, 0, u"WARTZM"_s, u"0.001"_s);
        e.PPTbl.post();
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  1|Błąd 1|impulsowy|"_s)) << e.MeasInfo->toPlainText().toStdString();
        EXPECT_EQ(e.PPTbl.fieldByName(u"WARTDOP2"_s).asFloat(), 0.0) << "C5 is 0";
        EXPECT_NE(e.PPTbl.fieldByName(u"JEDN2"_s).asInteger(), -1);
        EXPECT_EQ(e.lParametr->text(), u"Napromienienie [J/m2]"_s);
        // Back to continuous work: the pulse columns are reset.
        wpiszKomorke(e.DBGrid1, 0, u"REZIMPRACY"_s, u"ciągły"_s);
        e.PTbl.post();
        EXPECT_EQ(e.PTbl.fieldByName(u"CZESTOT"_s).asFloat(), 0.0);
        EXPECT_EQ(e.PPTbl.fieldByName(u"JEDN2"_s).asInteger(), -1) << "the points computed again";

        // Leaving the organ column: the skin clears and locks the angle, the eye opens it; a new
        // point after an eye point keeps its angle.
        const auto opuscNarazenie = [&] {
            const QModelIndex i = e.DBGrid2->model()->index(0, model(e.DBGrid2)->columnOf(u"OKOSKORA"_s));
            QTest::mouseClick(e.DBGrid2->viewport(), Qt::LeftButton, {}, e.DBGrid2->visualRect(i).center());
            QTest::keyClick(e.DBGrid2, Qt::Key_Tab);
            kelm::test::pumpEvents();
        };
        e.PageControl1->setCurrentIndex(1);
        e.cbOKOSKORA->setFocus();
        QTest::keyClick(e.cbOKOSKORA, Qt::Key_Up); // "oko"
        e.PageControl1->setCurrentIndex(0);
        opuscNarazenie();
        EXPECT_FALSE(model(e.DBGrid2)->column(u"KATALFA"_s).readOnly);
        wpiszKomorke(e.DBGrid2, 0, u"KATALFA"_s, u"3"_s);
        e.PPTbl.post();
        nowyWiersz(e.DBGrid2);
        EXPECT_EQ(e.PPTbl.fieldByName(u"KATALFA"_s).asFloat(), 3.0) << "the eye's angle is copied";
        e.PPTbl.cancel();
        e.PageControl1->setCurrentIndex(1);
        e.cbOKOSKORA->setFocus();
        QTest::keyClick(e.cbOKOSKORA, Qt::Key_Down); // "skóra"
        e.PageControl1->setCurrentIndex(0);
        opuscNarazenie();
        EXPECT_EQ(e.PPTbl.fieldByName(u"KATALFA"_s).asFloat(), 0.0);
        EXPECT_TRUE(model(e.DBGrid2)->column(u"KATALFA"_s).readOnly);
        // The data error is asked about on OK; "Rezygnuj" of that box keeps the editor open.
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(zapisany);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PPRMLASP_01 WHERE ID = :Id"_s).toInt(), 0);
}

TEST_F(LaserCards, Version1PointsTypedRefusedComputedAndSaved) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(1);
    exec(u"INSERT INTO PPRMLAS (ID, IDSESJAPOM, IDCZYNN, WERSJA, KLASALAS, WARTZM, WARTDOP, JEDNPOM, WARTSR) "
         u"VALUES (:Id, :S, 50006, 1, 'IV', 5, 2, 2, 4)"_s,
         {{u"Id"_s, kLcPom}, {u"S"_s, kLcSes}});
    const bool zapisany = otworzV1([&](TEdRadLForm& e) {
        // Without points yet the card keeps what the entry page stored.
        EXPECT_EQ(e.Tbl.fieldByName(u"KLASALAS"_s).asString(), u"IV"_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 5.0);
        EXPECT_EQ(e.Tbl.fieldByName(u"JEDNPOM"_s).asInteger(), 2);
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTSR"_s).asFloat(), 4.0);
        EXPECT_TRUE(e.MeasInfo->toPlainText().isEmpty());

        nowyWiersz(e.DBGrid1);
        ASSERT_EQ(e.PTbl.recordCount(), 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"LAMBDA"_s).asFloat(), 180.0);
        EXPECT_EQ(e.PTbl.fieldByName(u"TYPNARAZENIA"_s).asString(), u"oko"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"KLASALAS"_s).asString(), u"II"_s);
        // Values outside their ranges are refused where they are typed.
        const struct {
            QTableView* siatka;
            const char16_t *pole, *tekst, *komunikat;
        } odmowy[] = {
            {e.DBGrid1, u"LAMBDA", u"100", u"Długość fali powinna się zawierać w przedziale <180, 1000000> nm"},
            {e.DBGrid1, u"TIMP", u"0.5", u"Wartość czasu impulsu poza przedziałem <0, 0.25> sekundy"},
            {e.DBGrid1, u"TS", u"-1", u"Wartość czasu nie może być ujemna"},
            {e.DBGrid2, u"E2", u"-3", u"Wartość zmierzona nie może być ujemna"},
            {e.DBGrid2, u"KLASALAS", u"V", u"Nieprawidłowa wartość parametru !!!"},
        };
        for (const auto& o : odmowy) {
            prompts->expectWarning(QString::fromUtf16(o.komunikat));
            wpiszKomorke(o.siatka, 0, QString::fromUtf16(o.pole), QString::fromUtf16(o.tekst));
        }
        EXPECT_EQ(e.PTbl.fieldByName(u"LAMBDA"_s).asFloat(), 180.0);
        EXPECT_EQ(e.PTbl.fieldByName(u"KLASALAS"_s).asString(), u"II"_s);
        // One pulse at 1064 nm: the single pulse governs.
        wpiszKomorke(e.DBGrid1, 0, u"LAMBDA"_s, u"1064"_s);
        wpiszKomorke(e.DBGrid1, 0, u"TIMP"_s, u"0.001"_s);
        wpiszKomorke(e.DBGrid1, 0, u"LICZIMP"_s, u"1"_s);
        wpiszKomorke(e.DBGrid1, 0, u"TS"_s, u"1"_s);
        for (const QString& n : {u"E1"_s, u"E2"_s, u"E3"_s})
            wpiszKomorke(e.DBGrid2, 0, n, u"3"_s);
        wpiszKomorke(e.DBGrid2, 0, u"EIMP"_s, u"100"_s);
        wpiszKomorke(e.DBGrid2, 0, u"KLASALAS"_s, u"IIIb"_s);
        e.PTbl.post();
        EXPECT_EQ(e.PTbl.fieldByName(u"TypOceny"_s).asString(), u"impuls"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WartZm"_s).asString(), u"N[J/m^2]"_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"IMPKROTN"_s).asInteger(), 1);
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 100.0);
        EXPECT_EQ(e.Tbl.fieldByName(u"KLASALAS"_s).asString(), u"IIIb"_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"JEDNPOM"_s).asInteger(), 1);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  1|  OK  |           oko|"_s))
            << e.MeasInfo->toPlainText().toStdString();
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia podsumowujące.  "_s);

        // A second point on the skin without exposure time: error 1, the first still governs.
        nowyWiersz(e.DBGrid1);
        e.PageControl1->setCurrentIndex(1);
        e.cbTYPNARAZENIA->setFocus();
        QTest::keyClick(e.cbTYPNARAZENIA, Qt::Key_Down); // "oko" -> "skóra"
        EXPECT_EQ(e.PTbl.fieldByName(u"TYPNARAZENIA"_s).asString(), u"skóra"_s);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  2|Błąd 1|         skóra|"_s));
        EXPECT_TRUE(e.BladDanych);
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 100.0);
        auto* ts = e.findChild<QLineEdit*>(u"dbeTS"_s);
        ts->setFocus();
        QTest::keyClick(ts, Qt::Key_A, Qt::ControlModifier);
        wpisz(ts, u"10"_s);
        QTest::keyClick(ts, Qt::Key_Tab);
        EXPECT_FALSE(e.BladDanych);
        e.OKBtn->click();
    });
    EXPECT_TRUE(zapisany);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PPRMLASP WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(pole(u"SELECT KLASALAS FROM PPRMLAS WHERE ID = :Id"_s).toString(), u"IIIb"_s);
    EXPECT_EQ(pole(u"SELECT WARTZM FROM PPRMLAS WHERE ID = :Id"_s).toDouble(), 100.0);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
}

} // namespace
