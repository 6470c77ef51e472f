// The low-voltage input, criteria and protocol windows on a database copy, opened directly and
// driven by keys and clicks: the dependent lists and the variant each choice leads to, the voltage
// of a three-phase IT network, replaying a stored source, the criteria rows (negative groups,
// negative parameter counts, contributions), saving twice, the protocols.

#include "../common/probability_workstation.h"
#include "core/bit_btn_with_color.h"
#include "core/options_dialog.h"
#include "factors/electrical/common/protocols_window.h"
#include "factors/electrical/lowvoltage/input_window.h"
#include "support/printers.h"
#include "support/screen_layout.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;
using kelm::test::whenModalShown;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {
// Fixture that drives the input, criteria and protocol windows as a user would. Opening a modal
// window blocks until it closes, so a test first registers with wOknie what to do inside and then
// makes the call or click that opens it; these nest, the criteria window being handled from within
// the input window's callback. Forma() hands back the same window on later calls, so its state
// outlives a closing and can be checked afterwards. The small helpers turn choices into key
// presses and clicks, and poczatek, reszta and urzadzenieIT combine them into filled forms.
class LowVoltageWindows : public kelm::test::ProbabilityWorkstation {
protected:
    // Takes the place of the message boxes: an expected message or answer has to be queued before
    // the click that triggers it.
    kelm::test::PrompterGuard prompts;
    static TfrmParWejsc& we() { return TfrmParWejsc::Forma(); }
    static TfrmKryt& kr() { return TfrmKryt::Forma(); }
    static TfrmPradProt& prot() { return TfrmPradProt::Forma(); }

    // Runs fn in the modal window of that name once it shows; a window fn left open is closed.
    static void wOknie(const QString& Nazwa, std::function<void(QWidget*)> fn) {
        // An ASSERT that fails in fn leaves fn alone, not the test. The closing step then still
        // runs, without which the modal call would go on waiting and the test would hang.
        whenModalShown(Nazwa, [fn](QWidget* w) {
            fn(w);
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(QDialog::Rejected);
        });
    }
    // The list's item at the position, reached with Home and the down arrow as a user does.
    static void wybierz(QComboBox* c, int Pozycja) {
        // A failed ASSERT returns from this helper only; the caller carries on with its next step.
        ASSERT_LT(Pozycja, c->count()) << c->objectName().toStdString();
        c->setFocus();
        // Position 2 is Home, Down, Down. The selection therefore passes over the items before the
        // target, even when the target was already selected, and the window reacts to each of them
        // on the way.
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < Pozycja; ++i)
            QTest::keyClick(c, Qt::Key_Down);
        ASSERT_EQ(c->currentIndex(), Pozycja);
    }
    // The item of that code.
    static void wybierzKod(QComboBox* c, int Kod) {
        // The dependent lists change their contents with earlier choices, so a code can stand at
        // different positions; findData gives -1 when the current list does not offer it.
        const int i = c->findData(Kod);
        ASSERT_GE(i, 0) << c->objectName().toStdString() << " has no code " << Kod;
        wybierz(c, i);
    }
    static QList<int> kody(const QComboBox* c) {
        QList<int> l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemData(i).toInt();
        return l;
    }
    // Ctrl+A selects the old text so that typing replaces it; an empty Tekst would therefore leave
    // the field as it was. Tab moves the focus on, which makes the window take over the entry.
    static void wpisz(QLineEdit* e, const QString& Tekst) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Tekst);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    static void kliknij(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // A radio button takes a click on its circle.
    static void klikPozycje(kelm::core::RadioGroup* g, int i) {
        QTest::mouseClick(g->button(i), Qt::LeftButton, {}, QPoint(6, g->button(i)->height() / 2));
    }

    // Worker kind, source kind, room, name, voltage, shock conditions; the rest is the caller's.
    static void poczatek(bool Obwod, const QString& Napiecie = u"230"_s) {
        TfrmParWejsc& w = we();
        // The worker kind goes first because the source kind is hidden until it is chosen, and
        // both go before the other fields because switching either of them clears what was
        // entered.
        klikPozycje(w.rgTypPrac, 0);
        klikPozycje(w.rgZrodlo, Obwod ? 1 : 0);
        wybierz(w.cbRodzPom, 1);
        // The two tabs have the same set of fields, so the steps from here on are written once for
        // whichever tab the source kind brings up.
        const TfrmParWejsc::Zakladka& Z = Obwod ? w.Inst : w.Urz;
        wpisz(Z.eNazwa, Obwod ? u"Obwod gniazd"_s : u"Wiertarka"_s);
        wpisz(Z.Uo->lineEdit(), Napiecie);
        wybierz(Z.WR, 1);
    }
    // These three are picked by position, since the tests that use them do not depend on the codes
    // behind them.
    static void reszta(bool Obwod) {
        const TfrmParWejsc::Zakladka& Z = Obwod ? we().Inst : we().Urz;
        wybierz(Z.Sposob, 0);
        wybierz(Z.Ld, 1);
        wybierz(Z.Td, 2);
    }
    // A three-phase device in an IT network, every choice made (variant 7).
    static void urzadzenieIT(const QString& Napiecie = u"230"_s) {
        TfrmParWejsc& w = we();
        poczatek(false, Napiecie);
        wybierzKod(w.Urz.Ukl, ukIT);
        wybierzKod(w.Urz.ROchr, 1);
        wybierzKod(w.Urz.Klasa, 2);
        // Position 1 is three-phase. In an IT network this raises the voltage the engine gets by
        // the square root of 3, which the tests use to tell the typed voltage from the computed
        // one.
        wybierz(w.Urz.Faza, 1);
        wybierzKod(w.Urz.Uziem, 3);
        reszta(false);
    }
    // The variant the criteria window opens on after "Kryteria" (0: none opened).
    static int wariantPoKryteriach() {
        int Wariant = 0;
        // Registered before the click, as the window opens during it. The callback does nothing
        // but note the variant, and wOknie then closes the window unsaved.
        wOknie(u"frmKryt"_s, [&](QWidget*) { Wariant = kr().Wariant(); });
        kliknij(we().bKryteria);
        kelm::test::pumpEvents();
        return Wariant;
    }
    // Opens the input window on a source and runs fn in it.
    static bool otworz(int& IdZrodl, int& IdPomiesz, const std::function<void()>& fn, float Prawd = 0,
                       const QString& Nazwa = QString()) {
        // Capturing fn by reference works because the callback runs while WykonajForm is still
        // waiting. The ids are passed by reference and take the stored values after a save; an
        // IdZrodl of 0 starts a new source.
        wOknie(u"frmParWejsc"_s, [&](QWidget*) { fn(); });
        return we().WykonajForm(IdZrodl, IdPomiesz, Prawd, Nazwa);
    }
};

TEST_F(LowVoltageWindows, EachChoiceOffersItsListsAndLeadsToItsVariant) {
    // A row is a path through the lists, in codes. The first three differ in the earthing alone
    // and lead to 10, 12 and 13, while {true, 6, 2, 3, 12} and {true, 6, 2, 3, 18} do the same for
    // a circuit with 118 and 132.
    const struct {
        bool obwod;
        int uklad, rozw, klasa, uziem; // codes; 0: leave the list as it is
        int wariant;
    } przypadki[] = {
        {false, 4, 1, 2, 5, 10},  {false, 4, 1, 2, 7, 12}, {false, 4, 1, 2, 8, 13}, {false, 4, 1, 1, 1, 29},
        {false, 4, 1, 3, 1, 14},  {false, 5, 1, 2, 2, 6},  {false, 6, 5, 4, 1, 21}, {true, 6, 2, 3, 12, 118},
        {true, 6, 2, 3, 18, 132}, {false, 6, 7, 3, 1, 27},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wariant);
        int Id = 0, Pom = 0;
        // -1 stays if the callback never gets as far as the click, while 0 means that the click
        // opened no criteria window.
        int Wariant = -1;
        otworz(Id, Pom, [&] {
            TfrmParWejsc& w = we();
            EXPECT_FALSE(w.pcDaneWe->isVisible()) << "a new source starts without tabs";
            EXPECT_FALSE(w.rgZrodlo->isVisible());
            poczatek(p.obwod);
            const TfrmParWejsc::Zakladka& Z = p.obwod ? w.Inst : w.Urz;
            EXPECT_TRUE(w.pcDaneWe->isTabVisible(w.pcDaneWe->indexOf(Z.Strona)));
            wybierzKod(Z.Ukl, p.uklad);
            // The earthing lists checked below hold for a device in a TT network; a circuit is
            // left out.
            const bool TT = p.uklad == 4 && !p.obwod;
            if (TT) {
                EXPECT_EQ(kody(Z.Uziem), (QList<int>{1, 5, 6, 7, 8}));
            }
            wybierzKod(Z.ROchr, p.rozw);
            // The protection choice cuts the earthing list to 5, 7 and 8. The class chosen next
            // changes it again: the rows for variants 29 and 14 pick code 1 afterwards, which is
            // not in the list at this point.
            if (TT) {
                EXPECT_EQ(kody(Z.Uziem), (QList<int>{5, 7, 8}));
            }
            if (p.rozw == 5 && !p.obwod) {
                EXPECT_EQ(kody(Z.Klasa), (QList<int>{4})) << "SELV: class III only";
            }
            wybierzKod(Z.Klasa, p.klasa);
            wybierz(Z.Faza, 0);
            // The earthing comes after network, protection and class because its list depends on
            // them; chosen earlier, the code might not be on offer or be cleared again.
            wybierzKod(Z.Uziem, p.uziem);
            reszta(p.obwod);
            Wariant = wariantPoKryteriach();
        });
        EXPECT_EQ(Wariant, p.wariant);
    }
}

TEST_F(LowVoltageWindows, ThreePhaseITVoltageANewNetworkAndSwitchingKindsClearTheChoices) {
    int Id = 0, Pom = 0;
    otworz(Id, Pom, [&] {
        TfrmParWejsc& w = we();
        // Voltage first, then the phases.
        poczatek(false);
        wybierzKod(w.Urz.Ukl, ukIT);
        wybierz(w.Urz.Faza, 1);
        // 230 * 1.73205 = 398.37, the phase voltage turned into the voltage between phases.
        EXPECT_NEAR(w.Dane.Napiecie, 398.37, 0.005);
        wybierz(w.Urz.Faza, 0);
        // Compared exactly: going back to one phase has to give the typed number, without a
        // remainder from multiplying and dividing.
        EXPECT_EQ(w.Dane.Napiecie, 230);
        wybierz(w.Urz.Faza, 1);
        // Chosen a second time, to show that the factor is applied to the typed voltage. Applied
        // to the previous result it would give about 690.
        wybierz(w.Urz.Faza, 1);
        EXPECT_NEAR(w.Dane.Napiecie, 398.37, 0.005) << "however often chosen";
        // The phases first, then the voltage.
        wpisz(w.Urz.Uo->lineEdit(), u"400"_s);
        // Three phases are still selected, so the new entry is converted at once: 400 * 1.73205 =
        // 692.82.
        EXPECT_NEAR(w.Dane.Napiecie, 692.82, 0.005);
        wpisz(w.Urz.Uo->lineEdit(), u"230 V"_s);
        // -1 stands for a voltage not given, the same value the choices take when they are empty.
        EXPECT_EQ(w.Dane.Napiecie, -1) << "no whole number";
        // Puts a usable voltage back, so that the change to TT below has something to recompute.
        wpisz(w.Urz.Uo->lineEdit(), u"230"_s);

        // A new network type clears the three dependent choices.
        wybierzKod(w.Urz.ROchr, 1);
        wybierzKod(w.Urz.Klasa, 2);
        wybierzKod(w.Urz.Uziem, 3);
        wybierzKod(w.Urz.Ukl, ukTT);
        for (QComboBox* c : {w.Urz.ROchr, w.Urz.Klasa, w.Urz.Uziem})
            EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
        // Three cleared choices of -1 each add up to -3, so the data are emptied along with the
        // lists on the screen.
        EXPECT_EQ(w.Dane.RozwOchr + w.Dane.KlasOchr + w.Dane.RodzUziem, -3);
        // The factor belongs to the IT network, so leaving IT brings 398.37 back to 230.
        EXPECT_EQ(w.Dane.Napiecie, 230) << "recomputed for TT";

        // Switching the kind of source or worker clears all but the room kind.
        klikPozycje(w.rgZrodlo, 1);
        // Looks at the device tab, which has just been left: its fields must be emptied too, or
        // they would return with the next switch.
        EXPECT_TRUE(w.Urz.eNazwa->text().isEmpty());
        EXPECT_EQ(w.Urz.Ukl->currentIndex(), -1);
        EXPECT_TRUE(w.Urz.Uo->currentText().isEmpty());
        EXPECT_EQ(w.Dane.Napiecie, -1);
        EXPECT_EQ(w.cbRodzPom->currentIndex(), 1);
        EXPECT_TRUE(w.pcDaneWe->isTabVisible(w.pcDaneWe->indexOf(w.tsInstal)));
        EXPECT_FALSE(w.pcDaneWe->isTabVisible(w.pcDaneWe->indexOf(w.tsUrz)));
        // Gives the circuit tab a name, so that the next switch has something to clear.
        wpisz(w.Inst.eNazwa, u"x"_s);
        klikPozycje(w.rgTypPrac, 1);
        EXPECT_FALSE(w.rgZrodlo->isVisible());
        EXPECT_TRUE(w.Dane.Nazwa.isEmpty());
        EXPECT_TRUE(w.Inst.eNazwa->text().isEmpty());
        EXPECT_EQ(w.cbRodzPom->currentIndex(), 1);
        EXPECT_EQ(w.pcDaneWe->currentWidget(), w.tsRPrac);

        // Incomplete input: the message, nothing opens.
        prompts->expectMessage(u"Nie określono wszystkich parametrów !"_s);
        // With the kind of work filled in and the other choices of this tab still open, the click
        // must end in the message queued above.
        wpisz(w.eRPrac, u"Naprawa"_s);
        kliknij(w.bKryteria);
        EXPECT_FALSE(kr().isVisible());
    });
}

TEST_F(LowVoltageWindows, ASavedSourceIsStoredWithItsProtocolsAndReopensWithEveryChoice) {
    int Id = 0, Pom = 0;
    const bool Zapisane = otworz(Id, Pom, [&] {
        TfrmParWejsc& w = we();
        urzadzenieIT();
        // A protocol typed in the protocol window.
        wOknie(u"frmPradProt"_s, [&](QWidget*) {
            TfrmPradProt& p = prot();
            wpisz(p.eNrProt, u"PR/1"_s);
            wpisz(p.eDataWyst, u"2024-02-01"_s);
            wpisz(p.eDataWazn, u"2025-02-01"_s);
            kliknij(p.bDodaj);
            kliknij(p.bZamknij);
        });
        kliknij(w.bProtokoly);
        wOknie(u"frmKryt"_s, [&](QWidget*) {
            EXPECT_EQ(kr().Wariant(), 7);
            EXPECT_NEAR(kr().Silnik.Uo, 398.37, 0.005) << "the engine takes the three-phase voltage";
            // Computes before saving, so that a partial risk is there to hand back to the input
            // window, where it is checked as greater than 0.
            kliknij(kr().bWylicz);
            EXPECT_FALSE(kr().lRyzyko->text().isEmpty());
            kliknij(kr().bZapisz);
        });
        kliknij(w.bKryteria);
    });
    // Nothing else was clicked in the input window, so saving the criteria closes it as well and
    // makes WykonajForm return true.
    EXPECT_TRUE(Zapisane);
    ASSERT_GT(Id, 0);
    EXPECT_EQ(Pom, we().cbRodzPom->itemData(1).toInt());
    EXPECT_EQ(we().NazwaZrodla(), u"Wiertarka"_s);
    EXPECT_GT(we().PrawdCzastk, 0.0f);
    EXPECT_EQ(liczba(u"SELECT NapZmian FROM PZrodlPradNis WHERE ID = :I"_s, {{u"I"_s, Id}}), 230)
        << "the voltage as typed";
    // Packs three columns into one number: LiczFaz 2, TypUkl 5 and RodzUziem 3 give 200 + 50 + 3 =
    // 253.
    EXPECT_EQ(liczba(u"SELECT LiczFaz * 100 + TypUkl * 10 + RodzUziem FROM PZrodlPradNis WHERE ID = :I"_s,
                     {{u"I"_s, Id}}),
              253);
    // Compared with the reference table instead of a fixed number: there is one answer row per
    // criterion of variant 7, including those left unticked.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlKWPradNis WHERE IDZrodl = :I AND IDWariantu = 7"_s,
                     {{u"I"_s, Id}}),
              liczba(u"SELECT COUNT(*) FROM KWPradNis WHERE IDWariantu = 7"_s));
    EXPECT_EQ(
        liczba(u"SELECT COUNT(*) FROM PPradProtPom WHERE IdZrodl = :I AND RodzPrad = 1"_s, {{u"I"_s, Id}}),
        1);
    EXPECT_TRUE(prot().Protokoly().isEmpty()) << "the save empties the list";

    // Reopened: every choice replayed; the protocols listed; "Rezygnuj" keeps everything stored.
    const int Przed = Id;
    otworz(
        Id, Pom,
        [&] {
            TfrmParWejsc& w = we();
            EXPECT_EQ(w.rgTypPrac->ItemIndex(), 0);
            EXPECT_EQ(w.rgZrodlo->ItemIndex(), 0);
            EXPECT_EQ(w.Urz.eNazwa->text(), u"Wiertarka"_s);
            EXPECT_EQ(w.Urz.Uo->currentText(), u"230"_s);
            EXPECT_EQ(w.Urz.WR->currentIndex(), 1);
            EXPECT_EQ(w.Urz.Ukl->currentData().toInt(), ukIT);
            EXPECT_EQ(w.Urz.Klasa->currentData().toInt(), 2);
            EXPECT_EQ(w.Urz.Faza->currentIndex(), 1);
            EXPECT_EQ(w.Urz.Uziem->currentData().toInt(), 3);
            EXPECT_EQ(w.Urz.Td->currentIndex(), 2);
            EXPECT_EQ(w.cbRodzPom->currentIndex(), 1);
            // The field shows the typed 230 while the data hold the converted value, so reopening
            // applies the factor once more to the stored voltage and not to a converted one.
            EXPECT_NEAR(w.Dane.Napiecie, 398.37, 0.005);
            ASSERT_EQ(prot().Protokoly().size(), 1);
            // Empties the list in the window only. "Rezygnuj" must not write this, which the count
            // after closing confirms.
            prot().Wyczysc();
            kliknij(w.bRezygnuj);
        },
        0.5f, u"Wiertarka"_s);
    EXPECT_EQ(Id, Przed);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PPradProtPom WHERE IdZrodl = :I"_s, {{u"I"_s, Id}}), 1)
        << "protocols edited and dropped are not stored";

    // A second save of the source adds no rows.
    otworz(
        Id, Pom,
        [&] {
            wOknie(u"frmKryt"_s, [&](QWidget*) {
                // The 0.5 handed to WykonajForm, not a value computed again on opening, is what
                // the criteria window shows.
                EXPECT_EQ(kr().lRyzyko->text(), u"0.5"_s) << "the stored partial risk";
                // Changes one answer, so that the second save has something to update; the Speln
                // of criterion 1 is read back as 1 at the end.
                kliknij(kr().findChild<QCheckBox*>(u"cb1"_s));
                kliknij(kr().bZapisz);
            });
            kliknij(we().bKryteria);
        },
        0.5f, u"Wiertarka"_s);
    EXPECT_EQ(Id, Przed);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradNis"_s), 1);
    // Same count as after the first save: the answers were updated and not added again.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlKWPradNis WHERE IDZrodl = :I"_s, {{u"I"_s, Id}}),
              liczba(u"SELECT COUNT(*) FROM KWPradNis WHERE IDWariantu = 7"_s));
    EXPECT_EQ(
        liczba(u"SELECT Speln FROM PZrodlKWPradNis WHERE IDZrodl = :I AND IDKryterium = 1"_s, {{u"I"_s, Id}}),
        1);
}

TEST_F(LowVoltageWindows, AVoltageOfZeroOrBelowIsRefusedBeforeTheCriteriaAndNothingIsStored) {
    for (const QString& Napiecie : {u"-5"_s, u"0"_s}) {
        SCOPED_TRACE(Napiecie.toStdString());
        int Id = 0, Pom = 0;
        const bool Zapisane = otworz(Id, Pom, [&] {
            TfrmParWejsc& w = we();
            // Fills in the rest correctly, so that nothing but the voltage can stop the click on
            // "Kryteria".
            urzadzenieIT(Napiecie);
            prompts->expectMessage(TfrmParWejsc::kNapiecieDodatnie);
            kliknij(w.bKryteria);
            EXPECT_TRUE(w.isVisible()) << "no criteria window";
            // The voltage is an editable combo box, and the focus may be reported on the box or on
            // the line edit inside it, so either is accepted.
            const QWidget* f = QApplication::focusWidget();
            EXPECT_TRUE(f == w.Urz.Uo || f == w.Urz.Uo->lineEdit()) << "back in the voltage";
            // The refusal leaves the input window open, so it has to be closed here for otworz to
            // return.
            kliknij(w.bRezygnuj);
        });
        EXPECT_FALSE(Zapisane);
        EXPECT_EQ(Id, 0);
    }
    // The criteria window opened on such a voltage by itself stores nothing either.
    ZrodloKryt P;
    wOknie(u"frmKryt"_s, [&](QWidget*) {
        prompts->expectMessage(TfrmParWejsc::kNapiecieDodatnie);
        kliknij(kr().bZapisz);
    });
    // The last argument is the voltage, here 0. This call goes round the check in the input
    // window, so the refusal has to come from the criteria window; wOknie then closes it and the
    // result is false.
    EXPECT_FALSE(kr().UstalWariantPracy(P, 1, 1, 0));
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradNis"_s), 0);
}

// Opened by anyone (not only by the card editor, which checks the right first), the windows that
// store a source check the right themselves.
TEST_F(LowVoltageWindows, AReadOnlyUserStoresNoSourceWhoeverOpensTheWindow) {
    // Sets every right to read-only, so the result does not depend on which of them the window
    // asks for.
    kelm::core::TPrawaDostepu::Wartosci odczyt;
    odczyt.fill(kelm::core::pdOdczyt);
    kelm::core::ustawZalogowanegoUzytkownika(
        {2, u"podglad"_s, u"podglad"_s, std::make_shared<kelm::core::TPrawaDostepu>(odczyt)});
    ZrodloKryt P;
    wOknie(u"frmKryt"_s, [&](QWidget*) {
        // A valid parameter is entered first, since Lwy starts at 0 and would be refused for its
        // value. That leaves the missing right as the reason for the message.
        wpisz(kr().findChild<QLineEdit*>(u"epar_011Lwy"_s), u"12"_s);
        prompts->expectMessage(u"Posiadasz prawo tylko do odczytu tych danych."_s);
        kliknij(kr().bZapisz);
        EXPECT_TRUE(kr().isVisible());
    });
    EXPECT_FALSE(kr().UstalWariantPracy(P, 1, 1, 230));
    // The source keeps its id of 0, so the caller cannot take it for a stored one.
    EXPECT_EQ(P.IdZrodl, 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradNis"_s), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlKWPradNis"_s), 0);
}

TEST_F(LowVoltageWindows, CriteriaRowsGroupsNegativeCountsContributionsAndCancel) {
    ZrodloKryt Z;
    Z.Opis.TypPrac = 1;
    // Variant 6: criteria -5 and -6 exclude each other.
    kr().Dane = DaneWeKryt{RodzajZrodla::Urzadzenie, 230, 50, 0.0001, 1, ukIT - 1, 0, 1, 0, 0, 0, 1, 0};
    // Registered now but run later, when UstalWariant opens the window. Z is captured by
    // reference, so the callback sees what the window writes into it.
    wOknie(u"frmKryt"_s, [&](QWidget*) {
        TfrmKryt& k = kr();
        auto* cb5 = k.findChild<QCheckBox*>(u"cb5"_s);
        auto* cb6 = k.findChild<QCheckBox*>(u"cb6"_s);
        // The field names are built from the criterion number in two digits, the parameter's place
        // and its symbol: epar_051Tk3 is criterion 5, first parameter, Tk3. The sign is dropped,
        // as criteria -5 and -6 use 05 and 06.
        auto* e5 = k.findChild<QLineEdit*>(u"epar_051Tk3"_s);
        auto* e6 = k.findChild<QLineEdit*>(u"epar_061Tk3"_s);
        ASSERT_TRUE(cb5 && cb6 && e5 && e6);
        EXPECT_TRUE(e5->isHidden());
        kliknij(cb5);
        EXPECT_FALSE(e5->isHidden());
        EXPECT_EQ(k.findChild<QLabel*>(u"lpar_051Tk3"_s)->text(), u"Tk3 [a]"_s);
        // One click has to do both halves of the exclusion: untick criterion 5 with its field
        // hidden, and show the field of criterion 6.
        kliknij(cb6);
        EXPECT_FALSE(cb5->isChecked());
        EXPECT_TRUE(e5->isHidden());
        EXPECT_FALSE(e6->isHidden());
        // A shown field: 0 and a text refused by "Wylicz", each with its message.
        wpisz(k.findChild<QLineEdit*>(u"epar_062Rp"_s), u"10"_s);
        // Rp has just been given a valid 10 and Tk3 is still empty, so the warning names Tk3, and
        // as a wrong format instead of a wrong value.
        prompts->expectWarning(u"Niepoprawny format wartości parametru : Tk3"_s);
        kliknij(k.bWylicz);
        EXPECT_TRUE(k.lRyzyko->text().isEmpty()) << "nothing computed";
        // Queued before the 0 is typed: 0.5 replaces it before "Wylicz" is clicked again, so this
        // warning has to come on leaving the field.
        prompts->expectWarning(u"Niepoprawna wartość parametru : Tk3"_s);
        wpisz(e6, u"0"_s);
        wpisz(e6, u"0.5"_s);
        kliknij(k.bWylicz);
        ASSERT_FALSE(k.lRyzyko->text().isEmpty());
        // The risk reaches Z as soon as it is computed, before any save. PrawdCzastk is a float,
        // so the engine's value is narrowed for the comparison.
        EXPECT_EQ(Z.PrawdCzastk, static_cast<float>(k.Silnik.RyzykoCzastkowe))
            << "handed to the input window";
        auto* l6 = k.findChild<QLabel*>(u"ludz6"_s);
        EXPECT_FALSE(l6->isHidden());
        // Unchecking keeps the contribution, empties and hides the fields.
        kliknij(cb6);
        EXPECT_FALSE(l6->isHidden());
        EXPECT_TRUE(e6->isHidden());
        EXPECT_TRUE(e6->text().isEmpty());
        // "Anuluj": No stays, Yes closes unsaved.
        prompts->expect(PromptKind::YesNo, Answer::No, {}, u"Anulować wprowadzone zmiany w kryteriach ?"_s);
        // The same click is made twice with different answers: after No the window has to stay
        // usable, after Yes it closes.
        kliknij(k.bAnuluj);
        EXPECT_TRUE(k.isVisible());
        EXPECT_EQ(prompts->calls.last().caption, u"Anulować zmiany ?"_s);
        prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Anulować wprowadzone zmiany w kryteriach ?"_s);
        kliknij(k.bAnuluj);
        EXPECT_FALSE(k.isVisible());
    });
    // The network goes in as ukIT - 1, one below the code the input window's lists carry. The
    // result is false because the callback ended with "Anuluj", even though a risk had been
    // computed.
    EXPECT_FALSE(kr().UstalWariant(Z, 2, ukIT - 1, 230, 50, 0.0001, 0, 1, 0, 0, 1));
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradNis"_s), 0);

    // A kind of work: the negative parameter count shows "0", which neither "Wylicz" nor "Zapisz"
    // takes; after a value the save goes through.
    wOknie(u"frmKryt"_s, [&](QWidget*) {
        TfrmKryt& k = kr();
        auto* e = k.findChild<QLineEdit*>(u"epar_011Lwy"_s);
        ASSERT_TRUE(e);
        // The field is shown without ticking anything, which is what a negative parameter count
        // means; the fields of criteria 5 and 6 above stayed hidden until their box was ticked.
        EXPECT_FALSE(e->isHidden());
        EXPECT_EQ(e->text(), u"0"_s);
        prompts->expectWarning(u"Niepoprawna wartość parametru : Lwy"_s);
        kliknij(k.bWylicz);
        prompts->expectWarning(u"Niepoprawna wartość parametru : Lwy"_s);
        // "Zapisz" makes the same check as "Wylicz", and makes it before writing, so no source is
        // left without its answers.
        kliknij(k.bZapisz);
        EXPECT_TRUE(k.isVisible());
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM PZrodlPradNis"_s), 0) << "refused before writing";
        wpisz(e, u"12"_s);
        kliknij(k.bZapisz);
        EXPECT_FALSE(k.isVisible());
    });
    ZrodloKryt P;
    EXPECT_TRUE(kr().UstalWariantPracy(P, 1, 1, 230));
    EXPECT_GT(P.IdZrodl, 0);
    // The 12 typed into the field is stored as the first parameter of criterion 1.
    EXPECT_EQ(liczba(u"SELECT WPar1 FROM PZrodlKWPradNis WHERE IDZrodl = :I AND IDKryterium = 1"_s,
                     {{u"I"_s, P.IdZrodl}}),
              12);
}

TEST_F(LowVoltageWindows, TwelveCriteriaFillTheWindowAndAVariantWithoutCriteriaOnlyItsHeader) {
    // Thirteen rows, one more than the window takes, so the twelve expected below show the limit
    // at work.
    for (int i = 1; i <= 13; ++i)
        exec(u"INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar) VALUES (77, :I, "
             u"'Kryterium', 1, 'Tk1/')"_s,
             {{u"I"_s, i}});
    ZrodloKryt Z;
    // The order matters: the variant with twelve rows goes first, so that the empty one after it
    // shows whether the reused window drops its old rows.
    for (const auto& [Wariant, Wierszy] : {std::pair{77, 12}, std::pair{78, 0}}) {
        // Wierszy is copied into the lambda by name because C++17 does not let a lambda capture a
        // structured binding directly.
        wOknie(u"frmKryt"_s, [&, Wierszy = Wierszy](QWidget*) {
            EXPECT_EQ(kr().Wiersze().size(), Wierszy);
            // findChildren also finds hidden widgets, so a count of 0 means that the old check
            // boxes were removed and not just hidden.
            EXPECT_EQ(kr().findChildren<QCheckBox*>().size(), Wierszy) << "the previous rows are gone";
            EXPECT_TRUE(kr().findChild<QLabel*>(u"Label2"_s)->isVisible());
            // The headers and the rows show their texts whole, none over another.
            const QWidget* Tabela = kr().findChild<QWidget*>(u"pnlKryt"_s);
            EXPECT_EQ(kelm::test::cutLabels(Tabela), QStringList{});
            EXPECT_EQ(kelm::test::overlappingLabels(Tabela), QStringList{});
        });
        kr().WykonajForm(Wariant, Z);
    }
}

TEST_F(LowVoltageWindows, ProtocolsWindowDuplicatesDatesModifyAndDelete) {
    // Fills the list directly, without a stored source, so the steps below work on the window's
    // own list.
    prot().UstawProtokoly({{u"ab-1"_s, u"Izolacja"_s, QDate(2024, 1, 1), QDate(2025, 1, 1)}});
    wOknie(u"frmPradProt"_s, [&](QWidget*) {
        TfrmPradProt& p = prot();
        // Differs from the listed ab-1 in case alone. No date has been typed and no message is
        // expected, so the duplicate is dropped before the dates are checked.
        wpisz(p.eNrProt, u"AB-1"_s);
        kliknij(p.bDodaj);
        EXPECT_EQ(p.lbNumProt->count(), 1) << "the number is listed whatever its case";
        EXPECT_TRUE(p.eNrProt->text().isEmpty());
        // An empty date: the message, the fields kept.
        wpisz(p.eNrProt, u"B-2"_s);
        // Fills in the validity date alone, leaving the date of issue as the empty one.
        wpisz(p.eDataWazn, u"2026-01-01"_s);
        prompts->expectMessage(u"Niepoprawny format danych !!!"_s);
        kliknij(p.bDodaj);
        EXPECT_EQ(p.lbNumProt->count(), 1);
        EXPECT_EQ(p.eNrProt->text(), u"B-2"_s);
        // Clicking the empty date takes the reference date.
        QTest::mouseClick(p.eDataWyst, Qt::LeftButton);
        EXPECT_EQ(p.eDataWyst->text(), u"2024-06-30"_s);
        // The number and the validity date survived the refused attempt, so with the date of issue
        // filled by the click the same entry is now accepted.
        kliknij(p.bDodaj);
        ASSERT_EQ(p.lbNumProt->count(), 2);
        // Selecting shows a protocol; a bad validity date leaves that date as it was.
        QTest::mouseClick(p.lbNumProt->viewport(), Qt::LeftButton, {},
                          p.lbNumProt->visualItemRect(p.lbNumProt->item(0)).center());
        EXPECT_EQ(p.mPrzedmZakr->toPlainText(), u"Izolacja"_s);
        wpisz(p.eNrProt, u"ab-9"_s);
        wpisz(p.eDataWyst, u"2024-03-03"_s);
        wpisz(p.eDataWazn, u"jutro"_s);
        // The change is taken field by field: the message appears for "jutro", yet the new number
        // and the new date of issue are kept and the validity date stays at 2025-01-01.
        prompts->expectMessage(u"Niepoprawny format danych !!!"_s);
        kliknij(p.bModyfikuj);
        EXPECT_EQ(p.lbNumProt->item(0)->text(), u"ab-9"_s);
        EXPECT_EQ(p.Protokoly()[0].DataWyst, QDate(2024, 3, 3));
        EXPECT_EQ(p.Protokoly()[0].DataWazn, QDate(2025, 1, 1));
        // Deletes the protocol still selected, ab-9, so that B-2 moves up to index 0.
        kliknij(p.bUsun);
        ASSERT_EQ(p.Protokoly().size(), 1);
        EXPECT_EQ(p.Protokoly()[0].NrProt, u"B-2"_s);
        EXPECT_EQ(p.Protokoly()[0].DataWyst, QDate(2024, 6, 30));
    });
    // Opens the window and returns once it is closed; the steps registered above run during this
    // call.
    prot().WykonajForm(5001);
}

TEST_F(LowVoltageWindows, TheListsEndAtTheLastRowWithoutTheEndMark) {
    // Removes the rows that mark the end of the lists, so that reading has to stop when the rows
    // run out.
    exec(u"DELETE FROM DDanePradNis WHERE Nazwa = 'KONIEC'"_s);
    // 7 is an arbitrary starting value: if closing without a room kind wrote anything to the room
    // id, the last check would see it.
    int Id = 0, Pom = 7;
    EXPECT_FALSE(otworz(Id, Pom, [&] {
        EXPECT_EQ(we().rgTypPrac->count(), 2);
        EXPECT_EQ(we().cbRPrac->count(), 4);
        // Looks at the text of an inner item, so a list of the right length with shifted entries
        // would be noticed too.
        EXPECT_EQ(we().Inst.Sposob->itemText(1), u"Elementy stałe instalacji"_s);
        kliknij(we().bRezygnuj);
    }));
    EXPECT_EQ(Pom, 7) << "no room kind chosen: unchanged";
}

} // namespace
