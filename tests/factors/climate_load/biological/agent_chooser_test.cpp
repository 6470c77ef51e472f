// The biological agent chooser on a database copy: listing by the agents' kinds and the
// predefined mark at the reference date (the kind filter offered from 2005-05-26), a
// workstation's agents chosen through the factor hub (an agent without parameters kept, none
// added twice), "Anuluj" against the close box, the read-only and no-access rights browsing only,
// the predefined list kept in one transaction (a failure half-way changes nothing), and the two
// listings.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/memo_window.h"
#include "core/modal_result.h"
#include "core/program_state.h"
#include "factors/climate_load/biological/agent_chooser.h"
#include "factors/climate_load/biological/biological_workstation.h"
#include "factors/climate_load/biological/kinds.h"
#include "framework/factor_selection.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/tcolor.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/stored_factors.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;
using namespace kelm::framework;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

// Returns the identifiers sorted, so tests can compare contents without depending on the display
// order. Items without a position are skipped and would show up as a missing identifier.
QList<int> biolIdentyfikatory(const QListWidget* l) {
    QList<int> ids;
    for (int i = 0; i < l->count(); ++i)
        if (const auto p = PozycjaBiol(l->item(i))) ids << p->ID;
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Picks an entry by its full name, as a user would, so the window updates its details. The ASSERT
// leaves just this helper, and the calling test continues with the old selection after a failure.
void biolWybierz(QListWidget* l, const QString& nazwa) {
    const QList<QListWidgetItem*> it = l->findItems(nazwa, Qt::MatchExactly);
    ASSERT_EQ(it.size(), 1) << nazwa.toStdString();
    l->setCurrentItem(it[0]);
}

// Gives every test a biological workstation and a logged-in user with full rights. Tests that need
// weaker rights call login again before they open the window.
class BiologicalChooser : public kelm::test::BiologicalWorkstation {
protected:
    void SetUp() override {
        BiologicalWorkstation::SetUp();
        login(kelm::core::pdPelny);
    }
    void TearDown() override {
        // The user is global state, so it is cleared here to keep the rights of one test from
        // reaching the next.
        kelm::core::resetZalogowanegoUzytkownika();
        BiologicalWorkstation::TearDown();
    }
    static void login(int aczynstan) {
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>();
        prawa->ACZYNSTAN = aczynstan;
        kelm::core::ustawZalogowanegoUzytkownika({7, u"jan"_s, u"jan (Jan Nowak)"_s, prawa});
    }
    // Opens the chooser (for the workstation, or the predefined list with nullptr) and runs fn in
    // it; fn must close it.
    static void wybor(TStanowisko* St, const std::function<void(TfrmWybZwBiol&)>& fn) {
        // The handler must be set before the window opens, because WykonajForm returns only after
        // the window has closed. The cast relies on the object name matching the type. Since fn
        // has run by then, tests may capture their locals by reference.
        whenModalShown(u"frmWybZwBiol"_s, [fn](QWidget* w) { fn(*static_cast<TfrmWybZwBiol*>(w)); });
        // Forma() hands out one shared window, so filter boxes ticked in one opening are still
        // ticked in the next.
        TfrmWybZwBiol::Forma().WykonajForm(St);
    }
    // Sets every box, ticking those named and clearing the others, so the result does not depend
    // on what an earlier call left behind.
    static void pokaz(TfrmWybZwBiol& f, const QList<QCheckBox*>& rodzaje, bool predef) {
        for (QCheckBox* cb : {f.cbBakterie, f.cbWirusy, f.cbPasozyty, f.cbGrzyby, f.cbPozostale})
            cb->setChecked(rodzaje.contains(cb));
        // setChecked does not emit clicked, so a kind and the predefined box can be ticked
        // together here. A real click on this box changes the kinds, as the first test shows.
        f.cbPredefin->setChecked(predef);
        static_cast<QPushButton*>(f.bPokaz)->click();
    }
    // Reads the workstation object in memory, not the database, and sorts the identifiers so that
    // they compare with a fixed list.
    QList<int> naStanowisku() {
        QList<int> l;
        for (const auto& e : st().DajCzynniki())
            l << e.Object->ID;
        std::sort(l.begin(), l.end());
        return l;
    }
};

TEST_F(BiologicalChooser, AgentsListedByKindAndPredefinedMarkAtTheReferenceDate) {
    // Starts as false, so the check at the end also fails if the handler never ran.
    bool zamkniete = false;
    wybor(&st(), [&](TfrmWybZwBiol& f) {
        EXPECT_EQ(f.windowTitle(), u"Wybór czynników biologicznych "_s);
        EXPECT_EQ(f.lbWybPredCzyn->text(), u"Lista wybranych czynników biologicznych"_s);
        EXPECT_FALSE(f.pPokaz->isHidden()) << "2024: the kind filter is offered";
        EXPECT_FALSE(f.cbPredefin->isHidden());
        // Opened with every kind: every agent with parameters valid at the date.
        EXPECT_EQ(biolIdentyfikatory(f.lbNazwCzBiol), (QList<int>{3005, 3900, 3901, 3902, 3904, 3905}));
        EXPECT_EQ(f.lbNazwCzBiol->currentRow(), 0);
        EXPECT_EQ(f.mmNazwCzyn->toPlainText(), f.lbNazwCzBiol->item(0)->text());
        // The table lives inside the handler because its rows point at the boxes of the open
        // window. With the predefined mark, ticked kinds narrow the list: viruses alone give 3901,
        // and 3005, a virus without the mark, is left out. With no kind ticked the mark alone
        // decides.
        const struct {
            QList<QCheckBox*> rodzaje;
            bool predef;
            QList<int> ids;
        } cases[] = {
            {{}, true, {3901, 3904}},                         // the predefined agents alone
            {{f.cbWirusy, f.cbPasozyty}, true, {3901, 3904}}, // predefined of those kinds
            {{f.cbWirusy}, true, {3901}},
            {{f.cbBakterie, f.cbGrzyby}, false, {3900, 3902}},
            {{f.cbPozostale}, false, {3905}},
            {{}, false, {}},
        };
        for (const auto& c : cases) {
            pokaz(f, c.rodzaje, c.predef);
            EXPECT_EQ(biolIdentyfikatory(f.lbNazwCzBiol), c.ids) << c.rodzaje.size() << c.predef;
        }
        // Depends on the last row of the table, which ticks nothing and leaves the list empty.
        EXPECT_TRUE(f.Panel1->isHidden()) << "an empty list shows nothing";
        EXPECT_EQ(f.mmNazwCzyn->toPlainText(), QString());

        // The predefined box unticks the kinds, and ticks them again.
        f.cbPredefin->setChecked(false);
        f.cbPredefin->click();
        for (QCheckBox* cb : {f.cbBakterie, f.cbWirusy, f.cbPasozyty, f.cbGrzyby, f.cbPozostale})
            EXPECT_FALSE(cb->isChecked()) << cb->objectName().toStdString();
        f.cbPredefin->click();
        for (QCheckBox* cb : {f.cbBakterie, f.cbWirusy, f.cbPasozyty, f.cbGrzyby, f.cbPozostale})
            EXPECT_TRUE(cb->isChecked()) << cb->objectName().toStdString();

        // The entry's group, marking, airborne note and kind.
        pokaz(f, {f.cbBakterie, f.cbWirusy}, false);
        // This agent's group may be lowered, so it shows the extra label as well as group 3 and
        // the marking T. The agent chosen next has group 3 too but neither of those, which proves
        // that the fields are refreshed.
        biolWybierz(f.lbNazwCzBiol, u"Bakteria obniżalna"_s);
        EXPECT_FALSE(f.Panel1->isHidden());
        EXPECT_EQ(f.eGrZagr->text(), u"3"_s);
        EXPECT_EQ(f.eOznDod->text(), u"T"_s);
        EXPECT_FALSE(f.lGrZagr->isHidden());
        // The kind of the selected agent is shown in blue. The previous kind must go back to black
        // when the selection moves, which the second pair of checks covers.
        EXPECT_EQ(f.cbBakterie->palette().color(QPalette::WindowText), kelm::ui::toQColor(kelm::ui::clBlue));
        EXPECT_EQ(f.cbWirusy->palette().color(QPalette::WindowText), kelm::ui::toQColor(kelm::ui::clBlack));
        biolWybierz(f.lbNazwCzBiol, u"Agent stały 3005"_s);
        EXPECT_TRUE(f.lGrZagr->isHidden()) << "shown only for an agent whose group may be lowered";
        EXPECT_EQ(f.eGrZagr->text(), u"3"_s);
        EXPECT_EQ(f.eOznDod->text(), QString());
        EXPECT_EQ(f.cbWirusy->palette().color(QPalette::WindowText), kelm::ui::toQColor(kelm::ui::clBlue));
        EXPECT_EQ(f.cbBakterie->palette().color(QPalette::WindowText), kelm::ui::toQColor(kelm::ui::clBlack));
        static_cast<QPushButton*>(f.bAnuluj)->click();
        zamkniete = !f.isVisible();
    });
    EXPECT_TRUE(zamkniete);
}

TEST_F(BiologicalChooser, TheKindFilterIsOfferedFromTheTwentySixthOfMay2005) {
    // Two neighbouring days around the change. Agent 3905, the one listed under cbPozostale,
    // appears only from the second day, together with the filter.
    const struct {
        QDate data;
        bool filtr;
        QList<int> ids;
    } cases[] = {
        {{2005, 5, 25}, false, {3005, 3900, 3901, 3902, 3904}},
        {{2005, 5, 26}, true, {3005, 3900, 3901, 3902, 3904, 3905}},
    };
    for (const auto& c : cases) {
        // The reference date is global and must be set before the window opens, as the list is
        // checked straight after opening.
        kelm::core::programState().DataStanu = c.data;
        wybor(&st(), [&](TfrmWybZwBiol& f) {
            EXPECT_EQ(!f.pPokaz->isHidden(), c.filtr) << c.data.toString().toStdString();
            EXPECT_EQ(biolIdentyfikatory(f.lbNazwCzBiol), c.ids) << c.data.toString().toStdString();
            // Left ticked for the next opening.
            if (c.filtr) f.cbPredefin->click();
            static_cast<QPushButton*>(f.bAnuluj)->click();
        });
    }
    // Before the date, with "Predefiniowane czynniki" left ticked: the predefined agents alone.
    kelm::core::programState().DataStanu = QDate(2005, 5, 25);
    // The filter is hidden, but the box ticked in the previous opening still acts, so two agents
    // are listed instead of the five seen on this day above.
    wybor(&st(), [&](TfrmWybZwBiol& f) {
        EXPECT_TRUE(f.pPokaz->isHidden());
        EXPECT_EQ(biolIdentyfikatory(f.lbNazwCzBiol), (QList<int>{3901, 3904}));
        static_cast<QPushButton*>(f.bAnuluj)->click();
    });
}

TEST_F(BiologicalChooser, AWorkstationsAgentsAreChosenThroughTheFactorHub) {
    czynnik(3900);
    czynnik(3903); // no parameters: kept
    bool przyciskWidoczny = false;
    // Two windows are nested here: the hub opens the chooser. The inner handler is set before the
    // button is clicked, because that click does not return until the chooser has closed.
    whenModalShown(u"frmCzynnikiNaStanowisku"_s, [&](QWidget* hub) {
        auto* b = child<QPushButton>(hub, u"bBiologiczne"_s);
        przyciskWidoczny = !b->isHidden();
        whenModalShown(u"frmWybZwBiol"_s, [](QWidget* w) {
            auto& f = *static_cast<TfrmWybZwBiol*>(w);
            // 3903 stands in the chosen list although the list of available agents does not offer
            // it; dropping it here would remove it from the workstation on OK.
            EXPECT_EQ(biolIdentyfikatory(f.lbListWybrCzBiol), (QList<int>{3900, 3903}));
            biolWybierz(f.lbListWybrCzBiol, u"Agent bez parametrów"_s);
            EXPECT_TRUE(f.Panel1->isHidden()) << "group 0: nothing to show";
            biolWybierz(f.lbNazwCzBiol, u"Wirus grupy 2"_s);
            static_cast<QPushButton*>(f.bDodaj)->click();
            // The second click is intended: the same agent is still selected and must not be added
            // again.
            static_cast<QPushButton*>(f.bDodaj)->click();
            EXPECT_EQ(biolIdentyfikatory(f.lbListWybrCzBiol), (QList<int>{3900, 3901, 3903})) << "added once";
            biolWybierz(f.lbListWybrCzBiol, u"Bakteria obniżalna"_s);
            static_cast<QPushButton*>(f.bUsun)->click();
            static_cast<QPushButton*>(f.bOk)->click();
        });
        b->click();
        // The hub shows the new list at once.
        auto* lista = child<QListWidget>(hub, u"lbWprowadzoneCzynniki"_s);
        QStringList nazwy;
        for (int i = 0; i < lista->count(); ++i)
            nazwy << lista->item(i)->text();
        EXPECT_TRUE(nazwy.contains(u"Wirus grupy 2"_s));
        EXPECT_FALSE(nazwy.contains(u"Bakteria obniżalna"_s));
        child<QPushButton>(hub, u"bOk"_s)->click();
    });
    EXPECT_TRUE(frmCzynnikiNaStanowisku().WykonajForm(&st()));
    EXPECT_TRUE(przyciskWidoczny);
    // Starting from 3900 and 3903, the test adds 3901 and removes 3900, so 3901 and 3903 must be
    // stored.
    EXPECT_EQ(kelm::test::storedFactors(kStan), (QList<int>{3901, 3903}));
    EXPECT_TRUE(TfrmWybZwBiol::Forma().lbListWybrCzBiol->count() == 0)
        << "the chosen list is empty between openings";
}

TEST_F(BiologicalChooser, AnulujAppliesNothingAndTheCloseBoxAsksFirst) {
    kelm::test::PrompterGuard prompts;
    czynnik(3900);
    // Makes one unsaved change, which both ways of closing the window then have to discard.
    const auto dodaj = [](TfrmWybZwBiol& f) {
        biolWybierz(f.lbNazwCzBiol, u"Wirus grupy 2"_s);
        static_cast<QPushButton*>(f.bDodaj)->click();
    };
    // A starting value that tells a handler that never ran from a real result.
    int wynik = -1;
    wybor(&st(), [&](TfrmWybZwBiol& f) {
        dodaj(f);
        static_cast<QPushButton*>(f.bAnuluj)->click();
        wynik = f.result();
    });
    EXPECT_EQ(wynik, kelm::core::mrIgnore);
    EXPECT_EQ(naStanowisku(), QList<int>{3900});

    bool otwartePoNie = false;
    wybor(&st(), [&](TfrmWybZwBiol& f) {
        dodaj(f);
        // The answer must be queued before close(), which asks the question and acts on it before
        // it returns. That is why isVisible() right after it shows the effect of No.
        prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {},
                        u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s);
        f.close();
        otwartePoNie = f.isVisible();
        // The second round with Yes is also what ends the window; without it WykonajForm would not
        // return.
        prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {},
                        u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s);
        f.close();
    });
    EXPECT_TRUE(otwartePoNie);
    EXPECT_EQ(naStanowisku(), QList<int>{3900});
}

TEST_F(BiologicalChooser, ReadOnlyAndNoAccessBrowseAndWriteNothing) {
    czynnik(3900);
    // Both rights must behave alike: the lists can be read, but neither the workstation nor the
    // predefined marks change.
    for (int prawo : {kelm::core::pdOdczyt, kelm::core::pdBrak}) {
        login(prawo);
        wybor(&st(), [&](TfrmWybZwBiol& f) {
            EXPECT_FALSE(f.bDodaj->isEnabled()) << prawo;
            EXPECT_FALSE(f.bUsun->isEnabled()) << prawo;
            EXPECT_FALSE(f.lbNazwCzBiol->count() == 0) << "the agents can be browsed";
            biolWybierz(f.lbNazwCzBiol, u"Wirus grupy 2"_s);
            // Calls the handler directly, because click() does nothing on a disabled button. This
            // proves that the handler checks the right itself and does not rely on the button's
            // state. The removal below is tested the same way.
            f.bDodajClick();
            biolWybierz(f.lbListWybrCzBiol, u"Bakteria obniżalna"_s);
            f.bUsunClick();
            EXPECT_EQ(biolIdentyfikatory(f.lbListWybrCzBiol), QList<int>{3900});
            static_cast<QPushButton*>(f.bOk)->click();
        });
        EXPECT_EQ(naStanowisku(), QList<int>{3900});
        wybor(nullptr, [&](TfrmWybZwBiol& f) {
            EXPECT_FALSE(f.bDodaj->isEnabled());
            EXPECT_EQ(biolIdentyfikatory(f.lbListWybrCzBiol), (QList<int>{3901, 3904}));
            // Bypasses the buttons altogether, so that the save behind OK is tested on its own: if
            // it wrote, both marks below would turn to 0.
            f.lbListWybrCzBiol->clear(); // even an emptied list is not stored
            static_cast<QPushButton*>(f.bOk)->click();
        });
        EXPECT_EQ(typ(3901), 1) << prawo;
        EXPECT_EQ(typ(3904), 1) << prawo;
    }
}

TEST_F(BiologicalChooser, ThePredefinedListIsKeptAndARemovedAgentLosesItsMark) {
    wybor(nullptr, [&](TfrmWybZwBiol& f) {
        EXPECT_EQ(f.lbWybPredCzyn->text(), u"Lista predefiniowanych czynników biologicznych"_s);
        EXPECT_TRUE(f.cbPredefin->isHidden());
        // The identifiers as they stood at opening. The order is that of the displayed list, with
        // "Pasożyt grupy 1" before "Wirus grupy 2", and so differs from the sorted helper result
        // below.
        EXPECT_EQ(f.PoprzPredef, u"3904,3901"_s) << "in the list's order";
        EXPECT_EQ(biolIdentyfikatory(f.lbListWybrCzBiol), (QList<int>{3901, 3904}));
        biolWybierz(f.lbListWybrCzBiol, u"Pasożyt grupy 1"_s);
        static_cast<QPushButton*>(f.bUsun)->click();
        biolWybierz(f.lbNazwCzBiol, u"Bakteria obniżalna"_s);
        static_cast<QPushButton*>(f.bDodaj)->click();
        static_cast<QPushButton*>(f.bOk)->click();
    });
    // The four checks cover the possible changes: 3904 loses its mark, 3900 gains it, 3901 keeps
    // it and 3902 never had it.
    EXPECT_EQ(typ(3904), 0);
    EXPECT_EQ(typ(3900), 1);
    EXPECT_EQ(typ(3901), 1);
    EXPECT_EQ(typ(3902), 0);
}

TEST_F(BiologicalChooser, AFailureHalfWayThroughThePredefinedSaveChangesNothing) {
    kelm::test::PrompterGuard prompts;
    // Another user holds the row of the second agent whose mark changes.
    auto drugie = kelm::test::openTestDatabase(db().connectionString());
    // Kept open during the first OK and rolled back inside the handler, so one opening of the
    // window sees both the failure and the success.
    auto blokada = std::make_unique<kelm::db::Transaction>(*drugie);
    {
        // Written after the marks of 3904 and 3901 were cleared.
        kelm::db::Query q(*blokada, u"UPDATE DCzynn SET Nazwa = Nazwa WHERE ID = 3900"_s);
        q.exec();
    }
    bool otwarte = false;
    wybor(nullptr, [&](TfrmWybZwBiol& f) {
        biolWybierz(f.lbListWybrCzBiol, u"Wirus grupy 2"_s);
        static_cast<QPushButton*>(f.bUsun)->click();
        biolWybierz(f.lbNazwCzBiol, u"Bakteria obniżalna"_s);
        static_cast<QPushButton*>(f.bDodaj)->click();
        // Queued before OK is pressed, since the message appears while the click is still running.
        prompts->expectMessage(u"Server bazy danych zajęty! Spróbuj powtórzyć operację"_s);
        static_cast<QPushButton*>(f.bOk)->click();
        otwarte = f.isVisible();
        // Once the row is free, OK stores the choice kept in the window.
        blokada->rollback();
        static_cast<QPushButton*>(f.bOk)->click();
    });
    EXPECT_TRUE(otwarte) << "the window stays open with the choice";
    // The final marks come from the second OK: 3901 removed, 3900 added, and 3904 marked as
    // before.
    EXPECT_EQ(typ(3901), 0);
    EXPECT_EQ(typ(3904), 1);
    EXPECT_EQ(typ(3900), 1);
}

TEST_F(BiologicalChooser, TheListingsShowTheListedAgentsWithOrWithoutTheirIdentifiers) {
    QStringList linie, linieZKodami;
    QString tytul;
    wybor(&st(), [&](TfrmWybZwBiol& f) {
        pokaz(f, {f.cbBakterie, f.cbWirusy}, false);
        // Must be set before trigger(), which opens the listing as a modal window. The handler
        // closes it, otherwise trigger() would not return; the second listing needs its own
        // handler.
        whenModalShown(u"MemForm"_s, [&](QWidget* w) {
            linie = static_cast<kelm::core::TMemForm*>(w)->linie();
            tytul = w->windowTitle();
            w->close();
        });
        f.InfoMenuChem->trigger();
        whenModalShown(u"MemForm"_s, [&](QWidget* w) {
            linieZKodami = static_cast<kelm::core::TMemForm*>(w)->linie();
            w->close();
        });
        f.InfoMenuChemKod->trigger();
        static_cast<QPushButton*>(f.bAnuluj)->click();
    });
    EXPECT_EQ(tytul, u"Lista związków biologicznych przynależnych do zaznaczonych grup"_s);
    // The order counts here, unlike in the sorted helper: the listing follows the names and holds
    // just the bacteria and viruses left by the filter.
    EXPECT_EQ(linie, (QStringList{u"Agent stały 3005"_s, u"Bakteria obniżalna"_s, u"Wirus grupy 2"_s}));
    EXPECT_EQ(linieZKodami, (QStringList{u"3005 - Agent stały 3005"_s, u"3900 - Bakteria obniżalna"_s,
                                         u"3901 - Wirus grupy 2"_s}));
}

} // namespace
