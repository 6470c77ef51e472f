// The chemical entry panels offscreen in the measurement-session window on a database copy: the
// session's sum of NDS multiples, the ratings with their periods, the pages by the agent and the
// date, agents without limit values rated by their category, the read-back (nothing changes on a
// faulty text; hazard numbers stored with "#"), a refused measurement date, and OK with the values
// found again when the session is opened once more.

#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/modal_result.h"
#include "factors/chemical/agents/chemical_workstation.h"
#include "factors/chemical/agents/kinds.h"
#include "factors/chemical/agents/panels/cz_chem_panel.h"
#include "framework/card_editor.h"
#include "framework/measurement_session_window.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;
using namespace kelm::framework;

namespace {

// A laboratory workstation, its agents and its session window (the panel's ratings recorded).
class ChemicalInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::ChemicalWorkstation> {
protected:
    void SetUp() override {
        SessionWindowOn::SetUp();
        kelm::core::Opcje().RyzykoCNP = false;
    }
    TfrmPomiar& otworz() {
        TfrmPomiar& w = SessionWindowOn::otworz();
        f().PrzekazOceneCzChem = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
            kody = {M, K, KC, Ml};
            window->UstawOcenyGrup(M, K, KC, Ml, 0);
        };
        return w;
    }
    // Selects the factor in the window's list.
    TPomCzynnikaChem& wybierz(int idCzynn) {
        TfrmPomiar& w = *window;
        for (int i = 0; i < w.lbCzynniki->count(); ++i) {
            w.lbCzynniki->setCurrentRow(i);
            w.lbCzynnikiClick();
            if (w.BiezPomiar->DajIdCzynn() == idCzynn) break;
        }
        sluchaj();
        return dynamic_cast<TPomCzynnikaChem&>(*w.BiezPomiar);
    }
    // The panel's ratings are recorded in kody.
    void sluchaj() {
        f().PrzekazOceneCzChem = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
            kody = {M, K, KC, Ml};
        };
    }
    static TfrmCzChem& f() { return TfrmCzChem::Forma(); }
    static void wpisz(QLineEdit* e, const QString& t) {
        e->setText(t);
        TfrmCzChem::Forma().eNDSZmExit(e);
    }
    QStringList listaSumy() const {
        QStringList l;
        for (int i = 0; i < f().lbSumCzChem->count(); ++i)
            l << f().lbSumCzChem->item(i)->text();
        return l;
    }

    std::array<int, 4> kody{};
};

TEST_F(ChemicalInSessionWindow, EnteredSummedRatedSavedAndFoundAgain) {
    for (int id : {272, 343})
        czynnik(id);
    nowaSesja(QDate(2024, 3, 1));
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    EXPECT_EQ(f().eSumKrotn->text(), u"0"_s) << "nothing measured yet";
    wybierz(343);
    w.eData->setText(u"2024-03-04"_s);
    w.eDataExit();
    wpisz(f().eNDSZm, u"4.5"_s); // 0.3 of 15
    wybierz(272);
    w.eData->setText(u"2024-03-04"_s);
    w.eDataExit();
    wpisz(f().eNDSZm, u"24.8"_s); // 0.4 of 62
    EXPECT_EQ(f().eNDSKrot->text(), u"0.4"_s);
    EXPECT_EQ(f().eSumKrotn->text(), u"0.7"_s);
    // 0.4 becomes 0.6: the sum 0.9 rates (20), the agent's own 0.6 sets the period (12 months).
    wpisz(f().eNDSZm, u"37.2"_s);
    EXPECT_EQ(f().eSumKrotn->text(), u"0.9"_s);
    EXPECT_EQ(listaSumy(), (QStringList{u"Etano-1,2-diol (glikol etylenowy)"_s, u"Nitroetan"_s}));
    EXPECT_EQ(kody, (std::array<int, 4>{2012, 2012, 2012, 2012}));
    // The NDSCh row: 186 of 186 with the interval mark rates 30.
    f().eNDSCHZm->setText(u"186"_s);
    f().cbCzasNDSCh->setChecked(true);
    f().eNDSCHZmExit(f().cbCzasNDSCh);
    EXPECT_EQ(kody[0], 3012);
    f().cbCzasNDSCh->setChecked(false);
    f().eNDSCHZm->clear();
    f().eNDSCHZmExit(f().eNDSCHZm);
    EXPECT_EQ(f().eNDSChKrot->text(), u"???"_s);

    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    // The rows of this workstation's sessions (the demo's workstations have their own).
    const QString naStanowisku = u" AND IDSesjaPom IN (SELECT ID FROM OSesPom WHERE IDStan = "_s + QString::number(kStan) + u")"_s;
    EXPECT_FLOAT_EQ(scalar(u"SELECT NDSZm FROM PCzChem WHERE IDCzynn = 272"_s + naStanowisku).toFloat(), 37.2f);
    EXPECT_FLOAT_EQ(scalar(u"SELECT NDSChZm FROM PCzChem WHERE IDCzynn = 272"_s + naStanowisku).toFloat(), -1.f);
    EXPECT_FLOAT_EQ(scalar(u"SELECT NDSLaczKrot FROM PCzChem WHERE IDCzynn = 343"_s + naStanowisku).toFloat(), 0.9f);
    EXPECT_EQ(f().lbSumCzChem->count(), 0) << "OK takes the summed agents off the list";

    otworz();
    EXPECT_EQ(f().eSumKrotn->text(), u"0.9"_s) << "the session's sum is built once when it opens";
    EXPECT_EQ(listaSumy().size(), 2);
    wybierz(272);
    EXPECT_EQ(f().eNDSZm->text(), u"37.2"_s);
    EXPECT_EQ(f().eNDSDop->text(), u"62"_s);
    EXPECT_EQ(f().eSumKrotn->text(), u"0.9"_s);
    EXPECT_EQ(kody[0], 2012);
}

TEST_F(ChemicalInSessionWindow, ACarcinogenIsNeverSummedAndRatesWithAQuarterPeriod) {
    czynnik(150);
    nowaSesja(QDate(2018, 8, 20));
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    TPomCzynnikaChem& p = wybierz(150);
    TGenCzynnik& kind = *p.DajCzynnik();
    EXPECT_TRUE(f().cbSumKrot->isHidden());
    // Absorbed through the skin: the warning page from 2018-08-21 on.
    for (const auto& [data, strony] : {std::pair{QDate(2018, 8, 20), 2}, std::pair{QDate(2018, 8, 21), 3}}) {
        p.DataPom = kelm::core::toDateTime(data);
        EXPECT_EQ(kind.DajTabyDlaCzynnika(p, {}).size(), strony) << data.toString().toStdString();
    }
    wybierz(150);
    w.eData->setText(u"2018-08-21"_s);
    w.eDataExit();
    wpisz(f().eNDSZm, u"0.96"_s); // 0.6 of 1.6
    EXPECT_EQ(kody, (std::array<int, 4>{303, 303, 203, 203}));
    f().cbSumKrot->setChecked(true); // even a box checked somehow
    kind.ZczytajTabyDlaCzynnika(p);
    EXPECT_EQ(p.CzySum, u"N"_s);
    EXPECT_FLOAT_EQ(p.NDSZm, 0.96f);
}

TEST_F(ChemicalInSessionWindow, AnAgentWithoutLimitsIsRatedByItsCategory) {
    czynnik(1500);
    nowaSesja(QDate(2017, 5, 4));
    kelm::test::PrompterGuard prompts;
    otworz();
    TPomCzynnikaChem& p = wybierz(1500);
    TGenCzynnik& kind = *p.DajCzynnik();
    p.DataPom = kelm::core::toDateTime(QDate(2017, 5, 4));
    EXPECT_EQ(kind.DajTabyDlaCzynnika(p, {}), QList<QGroupBox*>{f().gbPomCzChemNoNDS});
    sluchaj();
    kind.OdswiezForm(p);
    EXPECT_EQ(f().cbKatZagr->currentText(), u"C"_s);
    EXPECT_EQ(f().cbStanSkup->currentText(), u"ciecz"_s);
    EXPECT_EQ(f().eTempWrz->text(), u"150"_s);
    EXPECT_EQ(f().eRki->text(), u"R10;R20;"_s);
    // Volatility at a working temperature of 20 °C.
    const struct {
        const char16_t* wrzenie;
        int lotnosc;
    } cases[] = {{u"45", 2}, {u"150", 1}, {u"151", 0}, {u"", -1}};
    f().eTempRob->setText(u"20"_s);
    for (const auto& c : cases) {
        f().eTempWrz->setText(QString::fromUtf16(c.wrzenie));
        f().eTempExit();
        EXPECT_EQ(f().cbLotnCiecz->currentIndex(), c.lotnosc) << QString::fromUtf16(c.wrzenie).toStdString();
    }
    f().eTempWrz->setText(u"150"_s);
    f().eTempExit();
    kody = {};
    f().cbIloscCzynChem->setCurrentIndex(2); // tonnes, medium volatility: category C rates 30
    EXPECT_EQ(kody, (std::array<int, 4>{30, 30, 30, 30}));

    // Read back: the numbers are stored with "#" again, so the dictionary row compares equal.
    kind.ZczytajTabyDlaCzynnika(p);
    EXPECT_EQ(p.NumZwrotR, u"R10#R20#"_s);
    EXPECT_EQ(p.TempRob, 20.f);
    EXPECT_EQ(p.PozLotn, 2);
    EXPECT_EQ(p.IloscSubst, 3);
    EXPECT_TRUE(kind.UaktWartDopPom(p)) << "nothing differs: no question";
    // A text that is not a number changes nothing.
    f().eTempRob->setText(u"25"_s);
    f().eTempWrz->setText(u"x"_s);
    EXPECT_THROW(kind.ZczytajTabyDlaCzynnika(p), kelm::core::Exception);
    EXPECT_EQ(p.TempRob, 20.f);
    EXPECT_EQ(p.TempWrz, 150.f);
}

TEST_F(ChemicalInSessionWindow, AMeasurementDateWithoutADictionaryRowIsRefused) {
    czynnik(272);
    nowaSesja(QDate(2017, 5, 4));
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    TPomCzynnikaChem& p = wybierz(272);
    w.eData->setText(u"2017-05-04"_s);
    w.eDataExit();
    prompts->expectWarning(u"Czynnik powinien być usunięty z sesji pomiarowej"_s);
    w.eDataEnter();
    w.eData->setText(u"1999-12-31"_s);
    w.eDataExit();
    EXPECT_EQ(w.eData->text(), u"2017-05-04"_s);
    EXPECT_EQ(p.Wersja, 3);
    EXPECT_EQ(p.NDSWz, 80.f);
}

// "Mierzony" ticked again on an agent without a dictionary row at the reference date (no date typed
// yet, nothing read back from its panel): one message, and the agent keeps its own card version.
TEST_F(ChemicalInSessionWindow, ATickedAgentWithoutARowKeepsItsCardVersion) {
    czynnik(272);
    nowaSesja(QDate(2024, 3, 1));
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    ASSERT_TRUE(kelm::test::makeActive(&w));
    // the main window's reference date, before the agent's first dictionary row
    kelm::core::programState().DataStanu = QDate(1999, 6, 1);
    auto& p = dynamic_cast<TPomCzynnikaChem&>(*w.BiezPomiar);
    ASSERT_EQ(p.Wersja, 3);
    kliknijCheckBox(w.cbMierzony);
    prompts->expectWarning(u"Czynnik powinien być usunięty z sesji pomiarowej"_s);
    kliknijCheckBox(w.cbMierzony);
    EXPECT_EQ(p.Wersja, 3);
    // A date in force is taken without a word, the agent's panel as before.
    wpiszDatePomiaru(u"2024-03-04"_s);
    EXPECT_EQ(w.eData->text(), u"2024-03-04"_s);
    EXPECT_EQ(p.Wersja, 3);
    EXPECT_EQ(f().eNDSDop->text(), u"62"_s);
    EXPECT_EQ(prompts->calls.size(), 1) << prompts->texts().join(u" | "_s).toStdString();
}

// ---- the card editor opened from the window ---------------------------------------------------

class ChemicalCardFromSessionWindow : public ChemicalInSessionWindow {
protected:
    void SetUp() override {
        ChemicalInSessionWindow::SetUp();
        kelm::core::Opcje().RyzykoCNP = true;
        kelm::core::setMainData(
            std::make_unique<kelm::core::TMainData>(kelm::test::openTestDatabase(db().connectionString())));
    }
    void TearDown() override {
        ChemicalInSessionWindow::TearDown();
        kelm::core::setMainData(nullptr);
    }
};

// The agent's page shows its name, limit, measured value and multiple again once the card closes
// with OK (a sample typed into the card: 0.8 of 1.6; the workstation has another agent), readable
// on the page the card locks.
TEST_F(ChemicalCardFromSessionWindow, ThePageShowsTheLimitsAgainAfterTheCard) {
    czynnik(150);
    czynnik(343);
    nowaSesja(QDate(2024, 3, 1));
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    ASSERT_TRUE(kelm::test::makeActive(&w));
    wybierz(150);
    wpiszDatePomiaru(u"2024-03-04"_s);
    ASSERT_EQ(f().eNDSDop->text(), u"1.6"_s);
    bool otwarty = false;
    QString uwagi, opis;
    kelm::test::whenModalShown(u"EdChemSumForm01"_s, [&](QWidget* o) {
        otwarty = true;
        auto& e = *static_cast<kelm::framework::TBaseForm*>(o);
        // a dosimeter's sample of the whole shift for the agent in the card's current row
        const auto probka = [&e](double Stezenie) {
            e.PTbl.append();
            e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(u"Analizy"_s);
            e.PTbl.fieldByName(u"WARIANT"_s).setValue(u"Dozym"_s);
            e.PTbl.fieldByName(u"CZAS"_s).setValue(480);
            e.PTbl.fieldByName(u"STEZENIE"_s).setValue(Stezenie);
            e.PTbl.post();
        };
        probka(0.8);
        opis = e.DescrData->toPlainText();
        kelm::test::whenModalShown(u"InfoForm"_s, [&](QWidget* i) {
            uwagi = static_cast<kelm::framework::TInfoForm*>(i)->InfoMemo->toPlainText();
            static_cast<kelm::framework::TInfoForm*>(i)->AcceptBtn->click();
        });
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(w.bDanePom, Qt::LeftButton);
    kelm::test::pumpEvents();
    ASSERT_TRUE(otwarty);
    EXPECT_TRUE(uwagi.isEmpty()) << opis.toStdString();
    // The page is locked now that the card holds the data; what it shows can still be read.
    EXPECT_EQ(w.BiezPomiar->DajIdCzynn(), 150);
    EXPECT_EQ(f().gbPomCzChem->title(), w.BiezPomiar->DajNazweCzynn());
    EXPECT_FALSE(f().eNDSDop->isEnabled());
    for (const auto& [e, tekst] : {std::pair{f().eNDSDop, u"1.6"_s}, std::pair{f().eNDSZm, u"0.8"_s},
                                   std::pair{f().eNDSKrot, u"0.5"_s}}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_FALSE(e->isHidden());
        EXPECT_EQ(e->text(), tekst);
        const QPalette& p = e->palette();
        EXPECT_GE(qAbs(qGray(p.color(QPalette::Disabled, QPalette::Text).rgb()) -
                       qGray(p.color(QPalette::Disabled, QPalette::Base).rgb())),
                  96)
            << "text and field in nearly one colour";
    }
}

} // namespace
