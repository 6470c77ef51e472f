// The outside optical-radiation estimator called from the visible radiation panel, with a
// stand-in program (kelmprom_stand_in.cpp) in the program's folder and the database on a test
// server, so both programs reach it: the measurement committed first, the argument vector, the
// values and the estimate mark taken over afterwards and the window confirmed, "Szacowanie" on
// the workstation's safety card; an estimator that stores nothing leaves no mark; one that fails
// is reported and the window stays open. The argument vector of the three kinds from a table. The
// ultraviolet and infrared panels pass their kind and card version and take over what was stored.

#include "cards/card_data.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/program_state.h"
#include "factors/radiation/estimator/estimator.h"
#include "factors/radiation/visible/panels/visible_panel.h"
#include "factors/radiation/infrared/panels/ir_panel.h"
#include "factors/radiation/ultraviolet/panels/uv_panel.h"
#include "factors/radiation/uv_ir/uv_ir_workstation.h"
#include "factors/radiation/visible/visible_workstation.h"
#include "framework/measurement_session_window.h"
#include "platform/db/database.h"
#include "platform/sys/system.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"
#include "support/test_server.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::radiation;

namespace {

TEST(EstimatorCall, ArgumentVectors) {
    const struct {
        RodzajSzacowania rodzaj;
        std::optional<int> wersja;
        QStringList argumenty;
        QString tabela;
    } cases[] = {
        {RodzajSzacowania::Widzialne, std::nullopt, {u"0"_s, u"3"_s, u"57"_s}, u"SZCRYZPRMWIDZ"_s},
        {RodzajSzacowania::Widzialne, 1, {u"0"_s, u"3"_s, u"57"_s}, u"SZCRYZPRMWIDZ"_s}, // visible: no version
        {RodzajSzacowania::Nadfiolet, 2, {u"0"_s, u"2"_s, u"57"_s, u"2"_s}, u"SZCRYZPRMNADF"_s},
        {RodzajSzacowania::Podczerwien, 3, {u"0"_s, u"1"_s, u"57"_s, u"3"_s}, u"SZCRYZPRMPODC"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArgumentySzacowania(u"0"_s, c.rodzaj, 57, c.wersja), c.argumenty);
        EXPECT_EQ(TabelaSzacowania(c.rodzaj), c.tabela);
    }
}

// The session window of a family's workstation (Base) on the database reached through the test
// server, the stand-in estimator in the program's folder noting its arguments.
template <class Base> class EstimatorOn : public kelm::test::SessionWindowOn<Base> {
protected:
    void SetUp() override {
        kelm::test::SessionWindowOn<Base>::SetUp();
        server = std::make_unique<kelm::test::TestServer>();
        ASSERT_TRUE(server->started()) << "the estimator test needs its server: " << server->reason().toStdString();
        // The same database file, now through the server, which the stand-in reaches too.
        const QString plik = this->db().connectionString();
        kelm::core::resetDatabase();
        QFile haslo(server->passwordFile());
        ASSERT_TRUE(haslo.open(QIODevice::ReadOnly));
        kelm::core::setDatabaseForTests(kelm::db::Database::open(
            server->connectionString(plik), server->user(), QString::fromUtf8(haslo.readLine()).trimmed()));
        dziennik = kelm::test::freshDir(u"stand-in"_s) + u"/argumenty.txt"_s;
        qputenv("KELM_STAND_IN_DB", server->connectionString(plik).toUtf8());
        qputenv("KELM_STAND_IN_USER", server->user().toUtf8());
        qputenv("KELM_STAND_IN_PASSWORD_FILE", server->passwordFile().toUtf8());
        qputenv("KELM_STAND_IN_LOG", dziennik.toUtf8());
        kelm::sys::setProgramFolderOverride(QStringLiteral(KELM_STAND_IN_DIR));
    }
    void TearDown() override {
        kelm::sys::setProgramFolderOverride(QString());
        kelm::test::SessionWindowOn<Base>::TearDown();
        kelm::core::resetDatabase();
        server.reset();
    }
    QString argumenty() {
        QFile f(dziennik);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }
    static void wpisz(QLineEdit* e, const QString& Tekst) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, Tekst);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    std::unique_ptr<kelm::test::TestServer> server;
    QString dziennik;
};

class EstimatorStandIn : public EstimatorOn<kelm::test::VisibleWorkstation> {
protected:
    TPomCzynPromWidz& biezacy() { return dynamic_cast<TPomCzynPromWidz&>(*window->BiezPomiar); }
    static TvofrmPromWidz& forma() { return TvofrmPromWidz::Forma(); }
    // The method row (6) of the safety card's first column for the session.
    QString metodaNaKarcie() {
        stanowisko.reset();
        TSesjaPom& s = *st().DajSesje().object(0);
        {
            kelm::db::Transaction tr(db());
            s.DajListePom(tr);
        }
        kelm::cards::TDaneKarty d;
        d.Stanowisko = &st();
        d.Sesja = &s;
        d.UstawWierszeKarty(kelm::cards::kKartaBezp);
        return d.NastepneKolumnyKB() ? d.DajWierszKarty(6).Kol1 : u"<none>"_s;
    }
};

TEST_F(EstimatorStandIn, AnEstimateStoredIsTakenOverMarkedAndPrintedAsTheMethod) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    qputenv("KELM_STAND_IN_MODE", "zapisz");
    nowaSesja(QDate(2009, 6, 1));
    TfrmPomiar& w = otworz(TPomCzynPromWidz::IdCzynnika);
    w.eData->setText(u"2009-06-01"_s); // a measured factor: the card prints its method
    wpisz(forma().eT, u"100"_s);
    wpisz(forma().eWymiarZrF, u"5"_s);
    wpisz(forma().eWartZm, u"0.005"_s);
    const int id = biezacy().Id;
    forma().btSzacRyzW->click();
    EXPECT_EQ(argumenty(), u"0 3 "_s + QString::number(id));
    ASSERT_EQ(w.result(), kelm::core::mrOk) << "the button confirms the window";
    w.Zakoncz(w.result());
    EXPECT_NEAR(scalar(u"SELECT WARTZM FROM PPRMWIDZ WHERE ID = :Id"_s, {{u"Id"_s, id}}).toDouble(), 0.004, 1e-9)
        << "the estimator's value kept by the save";
    EXPECT_DOUBLE_EQ(scalar(u"SELECT T FROM PPRMWIDZ WHERE ID = :Id"_s, {{u"Id"_s, id}}).toDouble(), 100)
        << "committed before the estimator started";
    EXPECT_EQ(liczbaSzacowan(), 1);
    otworz(TPomCzynPromWidz::IdCzynnika);
    EXPECT_TRUE(biezacy().JestSzacowanie());
    EXPECT_EQ(forma().eWartZm->text(), u"0.004"_s);
    window.reset();
    EXPECT_EQ(metodaNaKarcie(), u"Szacowanie"_s);
}

TEST_F(EstimatorStandIn, AnEstimatorThatStoresNothingLeavesNoMark) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    qputenv("KELM_STAND_IN_MODE", "nic");
    const int sesja = nowaSesja(QDate(2009, 6, 1)).ID;
    szacowanie(idPom(sesja));
    TfrmPomiar& w = otworz(TPomCzynPromWidz::IdCzynnika);
    ASSERT_TRUE(biezacy().JestSzacowanie());
    w.eData->setText(u"2009-06-01"_s);
    wpisz(forma().eWartZm, u"0.007"_s); // the old estimate goes
    forma().btSzacRyzW->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    EXPECT_FALSE(biezacy().JestSzacowanie()) << "the own row exists, yet no estimate was stored";
    w.Zakoncz(w.result());
    EXPECT_EQ(liczbaSzacowan(), 0);
    EXPECT_EQ(metodaNaKarcie(), QString()) << "no methods, no estimate";
}

TEST_F(EstimatorStandIn, AFailingEstimatorIsReportedAndTheWindowStaysOpen) {
    kelm::test::PrompterGuard prompts;
    qputenv("KELM_STAND_IN_MODE", "blad");
    nowaSesja(QDate(2009, 6, 1));
    TfrmPomiar& w = otworz(TPomCzynPromWidz::IdCzynnika);
    prompts->expectWarning(u"Program szacowania ryzyka zakończył się błędem."_s);
    forma().btSzacRyzW->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(biezacy().JestSzacowanie());
}

// The ultraviolet and infrared panels: the kind and the card version passed, the own row's values
// taken over with the mark, the window left open.
class UvIrEstimatorStandIn : public EstimatorOn<kelm::test::UvIrWorkstation> {};

TEST_F(UvIrEstimatorStandIn, KindAndVersionPassedAndTheStoredValuesTakenOver) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    qputenv("KELM_STAND_IN_MODE", "zapisz");
    const int sesja = nowaSesja(QDate(2002, 6, 1)).ID;
    const struct {
        int idCzynn;
        std::function<QPushButton*()> przycisk;
        QString argumenty, tabela;
        std::function<QString()> pokazana;
        QString wartosc;
    } cases[] = {
        {50005, [] { return ThofrmPromNadfiol::Forma().bSzacRyz; }, u"0 2 %1 1"_s, u"SZCRYZPRMNADF"_s,
         [] { return ThofrmPromNadfiol::Forma().eWartZmNaprEryt->text(); }, u"12"_s},
        {50004, [] { return ThofrmPromPodczerw::Forma().bSzacRyz; }, u"0 1 %1 1"_s, u"SZCRYZPRMPODC"_s,
         [] { return ThofrmPromPodczerw::Forma().eWartZmNaprSkora->text(); }, u"2000"_s},
    };
    for (const auto& c : cases) {
        QFile::remove(dziennik);
        TfrmPomiar& w = otworz(c.idCzynn);
        const int id = idPom(sesja, c.idCzynn);
        c.przycisk()->click();
        EXPECT_EQ(argumenty(), c.argumenty.arg(id));
        EXPECT_TRUE(w.isVisible()) << "the window stays open";
        EXPECT_TRUE(w.BiezPomiar->JestSzacowanie()) << c.idCzynn;
        EXPECT_EQ(c.pokazana(), c.wartosc) << c.idCzynn;
        EXPECT_EQ(liczbaSzacowan(c.tabela), 1);
        w.bAnuluj->click();
    }
}

} // namespace
