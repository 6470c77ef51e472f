// The six band panels in the measurement-session window of a session dated before 2001-07-23, on
// a database copy, driven by keys and clicks: the admissible times and multiples they show, the
// combined codes they send (with the rule gaps the method leaves), the values rated as shown, the
// exposure time kept in step, a text that is not a number, and saving and reopening what was typed.

#include "bands_workstation.h"
#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "factors/emf/bands/panels/band_panel.h"
#include "framework/measurement_session_window.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::emf;

namespace {

// Earlier than the state date of 2000-06-01 set in SetUp, so the session lies in the past of the
// program's state.
const QDate kDzienSesji(2000, 5, 10);

// Text typed into the edit as a user does (the old text replaced), then Tab to leave it (Enter
// would press the window's default button, OK).
void wpisz(QLineEdit* e, const QString& tekst) {
    // Key events go to a field that must hold the focus in an active window, which is why sledz
    // activates the window before a test types. The Tab matters as much as the text: the panels
    // compute and send codes when a field is left, so a caller can check results as soon as this
    // returns.
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, tekst);
    QTest::keyClick(e, Qt::Key_Tab);
}

// Keeps the last code a panel sent and the number of sendings, so a test can tell a new code from
// an old one with the same value. A test stores a session with sesja, opens a band with pokaz, or
// changes band in the open window with przejdz, then types through wpisz.
class EMBandPanels : public kelm::test::SessionWindowOn<kelm::test::BandsWorkstation> {
protected:
    void SetUp() override {
        SessionWindowOn::SetUp();
        kelm::core::programState().DataStanu = QDate(2000, 6, 1);
    }
    // A stored session of every band; the values of one band set first.
    TSesjaPom& sesja(int IdCzynn = 0, const std::function<void(TPomCzynPasmaEM&)>& wartosci = {}) {
        return sesjaPasm(kDzienSesji, IdCzynn, wartosci, true);
    }
    // The window showing the band; the panel's codes are recorded on their way to the window.
    TewfrmPasmoEM& pokaz(int IdCzynn) {
        otworz(IdCzynn);
        return sledz(IdCzynn);
    }
    // The window, left open, moved to the band as the user does in its factor list.
    TewfrmPasmoEM& przejdz(int IdCzynn) {
        // Selecting the row by program is followed by an explicit call of the click handler, and
        // BiezPomiar then tells which factor the row stands for. If no row matches, the loop ends
        // on the last one without failing by itself.
        for (int i = 0; i < window->lbCzynniki->count(); ++i) {
            window->lbCzynniki->setCurrentRow(i);
            window->lbCzynnikiClick();
            if (window->BiezPomiar && window->BiezPomiar->DajIdCzynn() == IdCzynn) break;
        }
        return sledz(IdCzynn);
    }
    TewfrmPasmoEM& sledz(int IdCzynn) {
        window->activateWindow();
        kelm::test::pumpEvents();
        EXPECT_TRUE(window->isActiveWindow()) << "the fields are left by the keyboard";
        TewfrmPasmoEM& f = TewfrmPasmoEM::Forma(opis(IdCzynn).Pasmo);
        EXPECT_EQ(f.gb->window(), window.get()) << "the box is lent to the window";
        // The previous handler is kept by value and called after recording, so the window still
        // sets its rating buttons and exposure time. Recording starts only here, after the window
        // is open: codes sent while it opened are not seen, so tests ask KodOceny() for the rating
        // of stored values. Each call wraps whatever handler the panel holds, so a wrapper left in
        // place would count a sending twice.
        auto okna = f.UstawOcenyGrup;
        f.UstawOcenyGrup = [this, okna](int M, int K, int KC, int Ml, kelm::core::TDateTime T) {
            EXPECT_TRUE(M == K && K == KC && KC == Ml) << "one code for all four groups";
            EXPECT_EQ(T, 0) << "no date";
            kod = M;
            ++raporty;
            if (okna) okna(M, K, KC, Ml, T);
        };
        return f;
    }
    QLineEdit* zm(TewfrmPasmoEM& f, int i) { return f.EdZm[size_t(i)]; }
    // Starts at -1 because 0 is a real result: the code sent when the values fall into no rule.
    int kod = -1;
    // Only differences between two readings are compared, since filling in several fields can send
    // several codes.
    int raporty = 0;
};

TEST_F(EMBandPanels, At50HzTheAdmissibleTimeTheCodesAndTheirGaps) {
    kelm::test::PrompterGuard prompts;
    sesja();
    TewfrmPasmoEM& f = pokaz(40002);
    TfrmPomiar& okno = *window;
    EXPECT_EQ(f.EdDop[4]->text(), u"1280000.0"_s);
    EXPECT_EQ(f.EdDop[6]->text(), u"0"_s) << "the stored admissible time";
    EXPECT_EQ(f.KodOceny(), 13) << "shown and rated: nothing measured";
    EXPECT_TRUE(okno.rbOcenaMzczMale->isChecked());

    // Both limits are inclusive: Ec of 15 still gives 8 hours and 20 still gives 2, while 20.01
    // leaves no admissible time. The texts are compared exactly, so the trailing ".0" counts.
    const struct {
        const char16_t* Ec;
        const char16_t* Td;
    } czasy[] = {{u"15", u"8.0"}, {u"20", u"2.0"}, {u"20.01", u"0"}};
    for (const auto& c : czasy) {
        wpisz(zm(f, 2), QString::fromUtf16(c.Ec));
        EXPECT_EQ(f.EdDop[6]->text(), QString::fromUtf16(c.Td)) << "Ec " << QString::fromUtf16(c.Ec).toStdString();
    }
    EXPECT_EQ(kod, 29) << "Ec above 20";
    // 20.01 / 20 is 1.0005, which is shown as 1. The code already says the limit is exceeded, so
    // it cannot be derived from the multiple on the screen.
    EXPECT_EQ(f.EdKr[2]->text(), u"1"_s);

    // Hc of exactly 400 A/m with Dc above 1 280 000 falls into no rule; 401 is large.
    wpisz(zm(f, 2), u"5"_s);
    // 1300000 is just above the limit of 1280000, and Ec of 5 is low enough to leave the decision
    // to Hc and Dc.
    wpisz(zm(f, 4), u"1300000"_s);
    wpisz(zm(f, 0), u"400"_s);
    EXPECT_EQ(kod, 0);
    wpisz(zm(f, 0), u"401"_s);
    EXPECT_EQ(kod, 31);
    EXPECT_TRUE(okno.rbOcenaMzczDuze->isChecked());

    // 15 < Ec <= 20 with fields below 400 A/m: the exposure time decides; a new T rates again.
    wpisz(zm(f, 0), u"100"_s);
    wpisz(zm(f, 4), u"0"_s);
    wpisz(zm(f, 2), u"18"_s);
    // With Ec at 18, T of exactly 1 lies between two rules and gives 0, while exactly 2 still
    // belongs to the middle code. The count must rise by one for each T, so a code of 0 is sent
    // like any other.
    const struct {
        const char16_t* T;
        int kod;
    } t[] = {{u"0.5", 21}, {u"1", 0}, {u"2", 19}, {u"2.5", 31}};
    for (const auto& c : t) {
        const int przed = raporty;
        wpisz(zm(f, 6), QString::fromUtf16(c.T));
        EXPECT_EQ(raporty, przed + 1);
        EXPECT_EQ(kod, c.kod) << "T " << QString::fromUtf16(c.T).toStdString();
        EXPECT_EQ(okno.eCzasEksp->text(), QString::fromUtf16(c.T)) << "the window's exposure time follows";
    }
}

TEST_F(EMBandPanels, StaticFieldAndKilohertzCodes) {
    kelm::test::PrompterGuard prompts;
    sesja();
    TewfrmPasmoEM& f = pokaz(40001);
    EXPECT_EQ(window->eCzasEksp->text(), u"0"_s) << "doses instead of a time";
    EXPECT_FALSE(window->eCzasEksp->isVisible());
    // Hc goes in before Dc, so the code checked below is the one sent with both values in place.
    wpisz(zm(f, 1), u"10"_s);
    wpisz(zm(f, 0), u"8"_s);
    wpisz(zm(f, 2), u"513"_s);
    EXPECT_EQ(kod, 0) << "Hc of exactly 8 kA/m with Dc above 512";
    EXPECT_EQ(f.EdKr[2]->text(), u"1"_s) << "513 / 512 as the standard number text";
    // Half of the limit of 512 with the same Hc: lowering Dc alone leads out of the gap.
    wpisz(zm(f, 2), u"256"_s);
    EXPECT_EQ(kod, 21);
    EXPECT_EQ(f.EdDop[0]->text(), u"80.0"_s);

    TewfrmPasmoEM& k = pokaz(40003);
    // The last three rows fit W = DH / 800 + DE / 80000: 400 and 0 give 0.5, 400 and 40000 give 1,
    // 800 and 1 give 1.0000125. The last one shows that the smallest excess over 1 already changes
    // the code. In the first row the doses are far beyond these limits and do not count.
    const struct {
        const char16_t *H, *E, *DH, *DE;
        int kod;
        const char* skad;
    } cases[] = {
        {u"100", u"100", u"8000", u"900000", 21, "E 100 with any dose"},
        {u"50", u"1000", u"0", u"0", 21, "E 1000"},
        {u"20", u"50", u"400", u"0", 21, "W exactly 0.5"},
        {u"20", u"50", u"400", u"40000", 19, "W exactly 1"},
        {u"20", u"50", u"800", u"1", 31, "W above 1"},
    };
    // While a row is being typed the panel holds a mix of this row and the previous one, so the
    // code is checked only after the fourth field.
    for (const auto& c : cases) {
        wpisz(zm(k, 0), QString::fromUtf16(c.H));
        wpisz(zm(k, 1), QString::fromUtf16(c.E));
        wpisz(zm(k, 2), QString::fromUtf16(c.DH));
        wpisz(zm(k, 3), QString::fromUtf16(c.DE));
        EXPECT_EQ(kod, c.kod) << c.skad;
    }
}

TEST_F(EMBandPanels, MegahertzAndGigahertzBands) {
    kelm::test::PrompterGuard prompts;
    sesja();
    TewfrmPasmoEM& m10 = pokaz(40004);
    wpisz(zm(m10, 1), u"1001"_s);
    EXPECT_EQ(kod, 41) << "E above 1000 alone";
    EXPECT_EQ(m10.EdDop[1]->text(), u"1000"_s);
    wpisz(zm(m10, 1), u"100"_s);
    EXPECT_EQ(m10.EdDop[2]->text(), u"5.59"_s) << "560 / (E + 0.1)";
    wpisz(zm(m10, 2), u"8"_s);
    EXPECT_EQ(m10.EdKr[2]->text(), u"1.43"_s) << "T against the admissible time shown";
    EXPECT_EQ(kod, 32) << "E T above 560";
    EXPECT_EQ(window->eCzasEksp->text(), u"8"_s);

    // 10-300 MHz: leaving E changes the admissible time and sends nothing; T sends the code.
    TewfrmPasmoEM& m300 = pokaz(40005);
    EXPECT_EQ(zm(m300, 0)->text(), u"0"_s);
    const int przed = raporty;
    wpisz(zm(m300, 0), u"40"_s);
    // 3200 / (40 * 40 + 0.0001) is a hair under 2 and is shown as 2; the T of 2.5 typed below then
    // gives the multiple 1.25.
    EXPECT_EQ(m300.EdDop[1]->text(), u"2"_s);
    EXPECT_EQ(m300.EdKr[0]->text(), u"0.13"_s);
    EXPECT_EQ(raporty, przed);
    wpisz(zm(m300, 1), u"2.5"_s);
    EXPECT_EQ(raporty, przed + 1);
    EXPECT_EQ(kod, 32);
    EXPECT_EQ(m300.EdKr[1]->text(), u"1.25"_s);

    // 0.3-300 GHz: the field kind changes the admissible time at once, the code when P is left.
    TewfrmPasmoEM& g = pokaz(40006);
    EXPECT_TRUE(g.rb_ewStac->isChecked()) << "a stored stationary field";
    wpisz(zm(g, 0), u"4"_s);
    EXPECT_EQ(g.EdDop[1]->text(), u"2"_s) << "32 / (P2 + 0.01)";
    wpisz(zm(g, 1), u"3"_s);
    EXPECT_EQ(kod, 32);
    const int zmiana = raporty;
    // The click is aimed near the left edge, where the indicator is, because a radio button reacts
    // only on its indicator and text, and the middle of a wide one may lie outside both.
    QTest::mouseClick(g.rb_ewNiestac, Qt::LeftButton, {}, QPoint(5, g.rb_ewNiestac->height() / 2));
    ASSERT_TRUE(g.rb_ewNiestac->isChecked());
    // 800 / 16.01 is about 49.97, so the upper bound of 8 hours applies.
    EXPECT_EQ(g.EdDop[1]->text(), u"8"_s) << "800 / (P2 + 0.01) above 8";
    EXPECT_EQ(raporty, zmiana) << "no code on the click";
    // The same 4 is typed again on purpose: leaving the field sends the code even if its value has
    // not changed.
    wpisz(zm(g, 0), u"4"_s);
    EXPECT_EQ(kod, 21) << "non-stationary P up to 10";
}

TEST_F(EMBandPanels, TheStoredValuesAreRatedAsShown) {
    kelm::test::PrompterGuard prompts;
    sesja(40002, [](TPomCzynPasmaEM& p) {
        p.Zm[0] = 401;
        // The text reads back as 1300000, above the limit, while the stored 1260000 is below it.
        // The multiple of 0.98 (1260000 / 1280000) and code 31 therefore come from two different
        // values of one field.
        p.Zm[4] = 1260000; // shown as 1.3E+6: above 1 280 000
    });
    TewfrmPasmoEM& f = pokaz(40002);
    EXPECT_EQ(zm(f, 4)->text(), u"1.3E+6"_s);
    EXPECT_EQ(f.EdKr[4]->text(), u"0.98"_s) << "the multiple of the stored value";
    EXPECT_EQ(f.KodOceny(), 31) << "rated on the value the text reads back";
    EXPECT_TRUE(window->rbOcenaMzczDuze->isChecked());

    // Changed directly in the table, so the band has to be opened again to show it. This time the
    // text rounds down, to 1200000, and Dc stays under the limit.
    exec(u"UPDATE PEM50 SET D50CZ = 1234567"_s);
    pokaz(40002);
    EXPECT_EQ(zm(f, 4)->text(), u"1.2E+6"_s);
    EXPECT_EQ(f.KodOceny(), 19);
    EXPECT_TRUE(window->rbOcenaMzczSrednie->isChecked());
}

TEST_F(EMBandPanels, ATextThatIsNotANumberIsRefusedAndNothingIsRead) {
    kelm::test::PrompterGuard prompts;
    sesja(40004, [](TPomCzynPasmaEM& p) { p.Zm = {5, 50, 2}; });
    TewfrmPasmoEM& f = pokaz(40004);
    TPomCzynPasmaEM& p = pomiar(*window->Sesja, 40004);
    const int przed = raporty;
    // The expected message is queued before the typing, because leaving the field with Tab brings
    // it up at once.
    prompts->expectError(u" Niepoprawna liczba !!!"_s);
    wpisz(zm(f, 1), u"abc"_s);
    EXPECT_EQ(raporty, przed) << "no code sent";
    EXPECT_TRUE(zm(f, 1)->hasFocus() || QApplication::focusWidget() == nullptr) << "the focus stays";
    // Taken before the valid 7 is typed, so the comparison below also proves that a good number
    // standing ahead of the bad one is not stored.
    const WartosciPasmaEM przedOdczytem = p.Wartosci();
    wpisz(zm(f, 0), u"7"_s); // read before the bad one: still not taken
    EXPECT_THROW(kind(40004).ZczytajTabyDlaCzynnika(p), kelm::core::EConvertError);
    EXPECT_EQ(p.Wartosci(), przedOdczytem) << "nothing read when a number fails";
    EXPECT_TRUE(prompts->queue.empty()) << "the message was shown";
    // Correcting the text brings the rating back: E of 60 for the stored 2 hours is 120, well
    // under 560.
    wpisz(zm(f, 1), u"60"_s);
    EXPECT_EQ(kod, 21);
}

TEST_F(EMBandPanels, WhatIsTypedIsSavedAndShownAgain) {
    kelm::test::PrompterGuard prompts;
    sesja();
    TewfrmPasmoEM& f = pokaz(40002);
    wpisz(zm(f, 0), u"500"_s);
    wpisz(zm(f, 2), u"12"_s);
    wpisz(zm(f, 3), u"1.5"_s);
    wpisz(zm(f, 4), u"700000"_s);
    wpisz(zm(f, 6), u"6"_s);
    EXPECT_EQ(kod, 21);
    // The move stays in the same window, so the 50 Hz values must outlast the change of panel and
    // be saved together with this band by one OK.
    TewfrmPasmoEM& g = przejdz(40006);
    QTest::mouseClick(g.rb_ewNiestac, Qt::LeftButton, {}, QPoint(5, g.rb_ewNiestac->height() / 2));
    wpisz(zm(g, 0), u"20"_s);
    wpisz(zm(g, 1), u"1"_s);
    // 800 / (20 * 20 + 0.01) is 1.99995, shown as 2. The column checked below holds exactly 2.0,
    // so the shown text is what gets saved.
    EXPECT_EQ(g.EdDop[1]->text(), u"2"_s);

    ASSERT_TRUE(window->isVisible()) << "leaving the fields kept the window open";
    QTest::mouseClick(window->bOK, Qt::LeftButton);
    ASSERT_EQ(window->result(), kelm::core::mrOk);
    // The test passes the result on itself and reads the tables only afterwards.
    window->Zakoncz(window->result());
    const int IdSesji = st().DajSesje().object(0)->ID;
    EXPECT_EQ(kolumna(40002, u"H50CZ"_s, IdSesji).toDouble(), 500.0);
    EXPECT_EQ(kolumna(40002, u"P50CZ"_s, IdSesji).toDouble(), 1.5);
    EXPECT_EQ(kolumna(40002, u"T50D"_s, IdSesji).toDouble(), 8.0) << "the admissible time shown";
    // A fixed admissible value of the band, saved beside the typed Ec of 12.
    EXPECT_EQ(kolumna(40002, u"E50CD"_s, IdSesji).toDouble(), 20.0);
    EXPECT_EQ(kolumna(40006, u"TYPPOLA"_s, IdSesji).toInt(), 1);
    EXPECT_EQ(kolumna(40006, u"TDOP"_s, IdSesji).toDouble(), 2.0);
    // T of 1 hour against 2 hours gives 0.5.
    EXPECT_FLOAT_EQ(float(scalar(u"SELECT k.MAKS_M FROM PCzynSesKrotn k JOIN PCzynSes p ON p.ID = k.ID "
                                 u"WHERE p.IDCzynn = 40006"_s)
                              .toDouble()),
                    0.5f)
        << "the highest multiple saved with the session factor: T / Tdop";

    pokaz(40002);
    EXPECT_EQ(zm(f, 0)->text(), u"500"_s);
    EXPECT_EQ(zm(f, 6)->text(), u"6"_s);
    // The computed text has the form "8.0", as in the 50 Hz test above; a value loaded from the
    // row is shown as "8".
    EXPECT_EQ(f.EdDop[6]->text(), u"8"_s);
    EXPECT_EQ(f.KodOceny(), 21);
    EXPECT_TRUE(window->rbOcenaMzczSrednie->isChecked());
    pokaz(40006);
    // The reference obtained before the window was closed still serves, as a band's panel is one
    // object that is filled anew on each opening.
    EXPECT_TRUE(g.rb_ewNiestac->isChecked());
    EXPECT_EQ(zm(g, 0)->text(), u"20"_s);
}

} // namespace
