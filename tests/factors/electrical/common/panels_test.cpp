// The probability-index entry panels driven by keys and clicks: offscreen with a rating callback of
// the test (the codes of every row as the index is typed and the severity clicked, the index as it
// is shown, a text that is not a number, a measurement without a severity), and in the
// measurement-session window on a database copy (the low-voltage next-test date, the special
// factor's description, the severity choosable on a locked page, saving and reopening).

#include "core/modal_result.h"
#include "factors/electrical/explosion/kinds.h"
#include "factors/electrical/highvoltage/kinds.h"
#include "factors/electrical/lowvoltage/kinds.h"
#include "factors/electrical/mechanical/kinds.h"
#include "factors/electrical/special/kinds.h"
#include "framework/measurement_session_window.h"
#include "probability_workstation.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::electrical;

namespace {

// The index typed into the edit as a user does (the old text replaced), then Enter - or, in the
// session window, Tab: there Enter presses the window's OK.
void wpisz(QLineEdit* e, const QString& tekst, Qt::Key Koniec = Qt::Key_Return) {
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, tekst);
    QTest::keyClick(e, Koniec);
}

struct Ocena {
    int M = -1, K = -1, KC = -1, Ml = -1;
    kelm::core::TDateTime Termin = -1;
};

class ProbabilityPanels : public kelm::test::ProbabilityWorkstation {
protected:
    // A measurement of the factor on its own copy, not in a session.
    template <class P> std::unique_ptr<P> nowy(int id, TGenCzynnik& k) {
        auto spec = TGenSpecCzynnik::Create(id, &k, nullptr);
        return std::unique_ptr<P>(static_cast<P*>(k.UtworzWynPomDlaCzynn(nullptr, *spec).release()));
    }
    // The panel of the kind for the measurement, shown, reporting into `ocena`.
    TfrmCzPrawd& pokaz(TGenCzynnik& k, TGenPomCzynnika& p) {
        const QList<QGroupBox*> strony =
            k.DajTabyDlaCzynnika(p, [this](int M, int K, int KC, int Ml, kelm::core::TDateTime T) {
                ocena = {M, K, KC, Ml, T};
                ++raporty;
            });
        EXPECT_EQ(strony.size(), 1);
        EXPECT_EQ(strony.value(0)->title(), p.DajNazweCzynn()) << "the box is captioned with the factor";
        auto* f = qobject_cast<TfrmCzPrawd*>(strony.value(0)->parentWidget());
        f->show();
        k.OdswiezForm(p);
        return *f;
    }
    Ocena ocena;
    int raporty = 0;
};

TEST_F(ProbabilityPanels, TheMechanicalPanelRatesByTheClickedSeverityAndTheTypedIndex) {
    kelm::test::PrompterGuard prompts;
    TGenCzynnik& k = kind(3);
    auto m = nowy<TPomCzynnikaMech>(2001, k);
    m->PrawdNast = 0.7f;
    TfrmCzPrawd& f = pokaz(k, *m);
    EXPECT_EQ(f.ePrawdZmierz->text(), u"0.7"_s);
    EXPECT_EQ(f.ePrawdMaks->text(), u"     1.0"_s);
    EXPECT_TRUE(f.rbMaleNast->isChecked());
    EXPECT_EQ(ocena.M, 20) << "filling the panel rates it";
    EXPECT_EQ(ocena.Termin, 0);

    // P1 0.3, P2 0.6: x 0.7 high, 0.1 low, 0.3 middle, 0.6 high, 0.29 low - by severity.
    const struct {
        const char16_t* x;
        int kody[3]; // minor, absence, severe
    } cases[] = {{u"0.7", {20, 30, 30}},
                 {u"0.1", {10, 10, 20}},
                 {u"0.3", {10, 20, 30}},
                 {u"0.6", {20, 30, 30}},
                 {u"0.29", {10, 10, 20}}};
    for (const auto& c : cases) {
        wpisz(f.ePrawdZmierz, QString::fromUtf16(c.x));
        QRadioButton* przyciski[] = {f.rbMaleNast, f.rbSrednieNast, f.rbDuzeNast};
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(przyciski[i], Qt::LeftButton);
            EXPECT_EQ(ocena.M, c.kody[i]) << QString::fromUtf16(c.x).toStdString() << " severity " << i + 1;
            EXPECT_EQ(ocena.Ml, c.kody[i]);
        }
    }
    // Read back: the index typed, the severity clicked, the multiples p / P2.
    wpisz(f.ePrawdZmierz, u"0.45"_s);
    QTest::mouseClick(f.rbSrednieNast, Qt::LeftButton);
    k.ZczytajTabyDlaCzynnika(*m);
    EXPECT_EQ(m->PrawdNast, 0.45f);
    EXPECT_EQ(m->CiezkNast, 2);
    EXPECT_FLOAT_EQ(m->MAKS_M, 0.75f);
    EXPECT_FLOAT_EQ(m->WYB_ML, 0.75f);

    // A text that is not a number: the message, nothing reported, nothing read.
    const int przed = raporty;
    prompts->expectWarning(u"'0,5' nie jest poprawną wartością liczbową"_s);
    wpisz(f.ePrawdZmierz, u"0,5"_s);
    EXPECT_EQ(raporty, przed);
    prompts->expectWarning(u"'0,5' nie jest poprawną wartością liczbową"_s);
    QTest::mouseClick(f.rbDuzeNast, Qt::LeftButton);
    EXPECT_EQ(raporty, przed);
    EXPECT_THROW(k.ZczytajTabyDlaCzynnika(*m), kelm::core::EConvertError);
    EXPECT_EQ(m->PrawdNast, 0.45f);
    EXPECT_EQ(m->CiezkNast, 2);
    EXPECT_TRUE(prompts->queue.empty()) << "the message was shown";
}

TEST_F(ProbabilityPanels, TheIndexIsRatedAndStoredAsShownAndNoSeverityChecksNoButton) {
    kelm::test::PrompterGuard prompts;
    exec(u"UPDATE DPrwMech SET MchP1 = 0.123"_s);
    TGenCzynnik& k = kind(3);
    auto m = nowy<TPomCzynnikaMech>(2001, k);
    m->PrawdNast = 0.123456f;
    m->CiezkNast = 2;
    TfrmCzPrawd& f = pokaz(k, *m);
    EXPECT_EQ(f.ePrawdZmierz->text(), u"0.12"_s);
    EXPECT_TRUE(f.rbSrednieNast->isChecked());
    EXPECT_EQ(ocena.M, 10) << "0.12 is below P1 0.123 (the stored 0.123456 would be middle)";
    k.ZczytajTabyDlaCzynnika(*m);
    EXPECT_EQ(m->PrawdNast, 0.12f) << "stored as shown";

    // A measurement read without a row: severity 0 checks no button; rated by the severe row.
    m->CiezkNast = 0;
    m->PrawdNast = 0.0f;
    k.OdswiezForm(*m);
    EXPECT_FALSE(f.rbMaleNast->isChecked() || f.rbSrednieNast->isChecked() || f.rbDuzeNast->isChecked());
    EXPECT_EQ(ocena.M, 20);
    k.ZczytajTabyDlaCzynnika(*m);
    EXPECT_EQ(m->CiezkNast, 0) << "no button, severity unchanged";
    QTest::mouseClick(f.rbMaleNast, Qt::LeftButton);
    EXPECT_EQ(ocena.M, 10);
    EXPECT_TRUE(f.rbMaleNast->isChecked() && !f.rbDuzeNast->isChecked());
}

TEST_F(ProbabilityPanels, ExplosionAndTheCurrentRateByTheirRows) {
    kelm::test::PrompterGuard prompts;
    const struct {
        int type, id;
        const char16_t* ramka;
        int kody[3]; // low, middle, high
    } cases[] = {{5, 4000, u"gbPomCzWybuch", {10, 20, 30}},
                 {7, 5001, u"gbPomCzPradNis", {15, 25, 35}},
                 {8, 5002, u"gbPomCzPradWys", {15, 25, 35}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TGenCzynnik& k = kind(c.type);
        auto spec = TGenSpecCzynnik::Create(c.id, &k, nullptr);
        auto p = k.UtworzWynPomDlaCzynn(nullptr, *spec);
        TfrmCzPrawd& f = pokaz(k, *p);
        EXPECT_EQ(f.gb->objectName(), QString::fromUtf16(c.ramka));
        EXPECT_EQ(f.rbMaleNast, nullptr) << "no severity";
        EXPECT_EQ(ocena.M, c.kody[0]) << "p 0";
        EXPECT_EQ(ocena.Termin, 0) << "without a session window no next-test date";
        const char16_t* x[] = {u"0.29", u"0.3", u"0.6"};
        for (int i = 0; i < 3; ++i) {
            wpisz(f.ePrawdZmierz, QString::fromUtf16(x[i]));
            EXPECT_EQ(ocena.M, c.kody[i]) << QString::fromUtf16(x[i]).toStdString();
            EXPECT_EQ(ocena.KC, c.kody[i]);
        }
        EXPECT_EQ(f.eSumCzasPrac != nullptr, c.id == 4000);
    }
    // The explosion's time: read with the index; a bad time changes neither.
    auto& w = dynamic_cast<TPomCzynnikaWybuch&>(
        *kind(5).UtworzWynPomDlaCzynn(nullptr, *TGenSpecCzynnik::Create(4000, &kind(5), nullptr)).release());
    std::unique_ptr<TGenPomCzynnika> wlasciciel(&w);
    w.SumCzasPrac = 2.5f;
    TfrmCzPrawd& f = pokaz(kind(5), w);
    EXPECT_EQ(f.eSumCzasPrac->text(), u"2.5"_s);
    wpisz(f.ePrawdZmierz, u"0.5"_s);
    wpisz(f.eSumCzasPrac, u"3,5"_s);
    EXPECT_THROW(kind(5).ZczytajTabyDlaCzynnika(w), kelm::core::EConvertError);
    EXPECT_EQ(w.PrawdKonc, 0.0f);
    EXPECT_EQ(w.SumCzasPrac, 2.5f);
    wpisz(f.eSumCzasPrac, u"3.5"_s);
    kind(5).ZczytajTabyDlaCzynnika(w);
    EXPECT_EQ(w.PrawdKonc, 0.5f);
    EXPECT_EQ(w.SumCzasPrac, 3.5f);
    EXPECT_FLOAT_EQ(w.MAKS_KC, 0.5f / 0.6f);
}

// ---- in the measurement-session window ------------------------------------------------------------

class ProbabilityInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::ProbabilityWorkstation> {
protected:
    // Shows the measurement of the factor (the window's list clicked).
    TGenPomCzynnika& wybierz(int id) {
        TfrmPomiar& w = *window;
        for (int i = 0; i < w.lbCzynniki->count(); ++i) {
            w.lbCzynniki->setCurrentRow(i);
            w.lbCzynnikiClick();
            if (w.BiezPomiar && w.BiezPomiar->DajIdCzynn() == id) break;
        }
        EXPECT_EQ(w.BiezPomiar->DajIdCzynn(), id);
        return *w.BiezPomiar;
    }
    // The panel form of the hazard (its box is lent to the window while its factor is shown).
    static TfrmCzPrawd& panel(const QString& forma) {
        return FamilyRegistry::current().panelForm<TfrmCzPrawd>(forma);
    }
};

TEST_F(ProbabilityInSessionWindow, TheLowVoltageRatingKeepsTheShownNextTestDateOrLetsTheWindowDeriveIt) {
    kelm::test::PrompterGuard prompts;
    naStanowisku(2001);
    naStanowisku(5001);
    nowaSesja(QDate(2024, 3, 1));
    TfrmPomiar& okno = otworz();
    wybierz(5001);
    okno.eData->setText(u"2024-03-01"_s);
    okno.eNastBad->setText(u"2024-09-01"_s);
    wybierz(2001);
    wybierz(5001); // the panel filled again: it takes the date the window shows
    TfrmCzPrawd& f = panel(u"TfrmCzPradNis"_s);
    QLineEdit* e = f.ePrawdZmierz;
    EXPECT_EQ(f.gb->window(), &okno) << "the panel is lent to the window";
    EXPECT_EQ(f.gb->title(), u"Prąd elektryczny niskiego napięcia"_s);
    wpisz(e, u"0.4"_s, Qt::Key_Tab);
    ASSERT_TRUE(okno.isVisible());
    EXPECT_TRUE(okno.rbOcenaMzczSrednie->isChecked()) << "25: medium for every group";
    EXPECT_TRUE(okno.rbOcenaMldcSrednie->isChecked());
    EXPECT_EQ(okno.eNastBad->text(), u"2024-09-01"_s) << "the date shown comes back unchanged";

    okno.eNastBad->clear();
    wybierz(2001);
    wybierz(5001);
    wpisz(e, u"0.7"_s, Qt::Key_Tab);
    ASSERT_TRUE(okno.isVisible());
    EXPECT_TRUE(okno.rbOcenaKbtDuze->isChecked());
    EXPECT_EQ(okno.eNastBad->text(), u"2025-03-01"_s) << "no date: the window's 12 months of the code 35";

    // A next-test date that is not a date: the conversion message, the panel keeps what it shows.
    okno.eNastBad->setText(u"wkrótce"_s);
    try {
        kind(7).OdswiezForm(*okno.BiezPomiar);
        ADD_FAILURE() << "a text that is not a date was taken";
    } catch (const kelm::core::EConvertError& Blad) {
        EXPECT_EQ(Blad.Message(), u"'wkrótce' nie jest poprawną datą"_s);
    }
    EXPECT_EQ(e->text(), u"0.7"_s);
    okno.eNastBad->setText(u"2025-03-01"_s);

    // OK stores the index read from the panel; reopened, the panel shows it.
    ASSERT_TRUE(okno.isVisible());
    QTest::mouseClick(okno.bOK, Qt::LeftButton);
    ASSERT_EQ(okno.result(), kelm::core::mrOk);
    okno.Zakoncz(okno.result());
    EXPECT_FLOAT_EQ(scalar(u"SELECT PrawdKonc FROM PCzPradNis"_s).toFloat(), 0.7f);
    EXPECT_FLOAT_EQ(scalar(u"SELECT WYB_M FROM PCzynSesKrotn k JOIN PCzynSes p ON p.ID = k.ID "
                           u"WHERE p.IDCzynn = 5001"_s)
                        .toFloat(),
                    0.7f / 0.6f);
    otworz();
    wybierz(5001);
    EXPECT_EQ(panel(u"TfrmCzPradNis"_s).ePrawdZmierz->text(), u"0.7"_s);
    EXPECT_TRUE(window->rbOcenaMzczDuze->isChecked());
}

TEST_F(ProbabilityInSessionWindow, TheSpecialFactorShowsItsDescriptionAndALockedPageKeepsTheSeverity) {
    kelm::test::PrompterGuard prompts;
    exec(u"INSERT INTO OOper (IDStan, IDCzynn, OpisCzyn) VALUES (:S, 5101, 'a, b')"_s, {{u"S"_s, kStan}});
    naStanowisku(5101, 1);
    naStanowisku(4000);
    TSesjaPom& s = nowaSesja(QDate(2024, 3, 1));
    for (auto& p : s.Pomiary())
        p->Status = 3; // detail data present: the pages are locked
    pomiar<TPomCzynnikaPolicja>(s, 5101).PrawdNast = 0.4f;
    ASSERT_TRUE(s.Zapisz(db()));
    TfrmPomiar& okno = otworz();
    QStringList siatka;
    for (int k = 1; k < okno.sgWartWprowadzone->columnCount(); ++k)
        siatka << okno.sgWartWprowadzone->item(1, k)->text();
    EXPECT_TRUE(siatka.contains(u"Praca z bronią\r\n(a, b)"_s))
        << "the session grid: the name, a line break and the description";
    wybierz(5101);
    TfrmCzPrawd& f = panel(u"TfrmCzPolicja"_s);
    EXPECT_EQ(f.gb->window(), &okno);
    EXPECT_EQ(f.lUszCzynn->text(), u"a, b"_s);
    QRadioButton* duze = f.rbDuzeNast;
    EXPECT_FALSE(f.ePrawdZmierz->isEnabled()) << "the index comes from the card";
    EXPECT_TRUE(duze->isEnabled()) << "the severity stays choosable";
    EXPECT_TRUE(f.lDuzeNast->isEnabled());
    EXPECT_TRUE(okno.rbOcenaMzczMale->isChecked()) << "0.4 (middle) with minor injuries: 10";
    QTest::mouseClick(duze, Qt::LeftButton);
    EXPECT_TRUE(okno.rbOcenaMzczDuze->isChecked()) << "0.4 (middle) with severe injuries: 30";

    wybierz(4000);
    EXPECT_FALSE(panel(u"TfrmCzWybuch"_s).ePrawdZmierz->isEnabled());
    EXPECT_FALSE(panel(u"TfrmCzWybuch"_s).eSumCzasPrac->isEnabled())
        << "nothing of the explosion panel stays enabled";
}

} // namespace
