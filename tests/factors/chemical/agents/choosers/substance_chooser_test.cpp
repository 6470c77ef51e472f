// The substance chooser, its search and the predefined-factors dialog on a database copy: the
// name sources and the hazard filter, the panels switched by the selected agent, an agent taken by
// name and synonym, the workstation's list and the predefined flags after OK, "Anuluj" and a failed
// store, the read-only right, the patterns of the search and the function locks.

#include "core/access_rights.h"
#include "factors/chemical/agents/chemical_workstation.h"
#include "factors/chemical/agents/choosers/predefined_window.h"
#include "factors/chemical/agents/choosers/substance_chooser.h"
#include "factors/chemical/agents/choosers/substance_search.h"
#include "factors/chemical/agents/substances.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

// Works on the one chooser window through otworz, which hooks a list of steps to the modal window,
// opens it and closes it with the named button. Given a workstation, the chooser edits that
// workstation's agents; given nullptr, it edits the predefined list. The window outlives its
// openings, so a box left ticked can carry over to the next one. The results are read back through
// naStanowisku and predefiniowane.
class SubstanceChooser : public kelm::test::ChemicalWorkstation {
protected:
    // The user is set after the base set-up and starts with the right 2, with which the list can
    // be changed; tests of the read-only case switch to 1 themselves.
    void SetUp() override {
        ChemicalWorkstation::SetUp();
        prawa(2);
    }
    // The logged-in user is global state, so it is reset before the base class takes its own
    // environment down.
    void TearDown() override {
        kelm::core::resetZalogowanegoUzytkownika();
        ChemicalWorkstation::TearDown();
    }
    // Replaces the whole user with one whose rights record is new, so no right set by an earlier
    // call remains.
    static void prawa(int aczynstan) {
        auto p = std::make_shared<kelm::core::TPrawaDostepu>();
        p->ACZYNSTAN = aczynstan;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"test"_s, u"test"_s, p});
    }
    static TfrmWybZwChem& f() { return frmWybZwChem(); }
    static QStringList teksty(const QListWidget* l) {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    // Selects the entry of that text as a click does.
    static void wybierz(QListWidget* l, const QString& tekst) {
        // Making an item current does not emit itemClicked, so the signal is sent by hand after
        // the selection. The exact match also makes sure that the name occurs once in the list.
        const auto e = l->findItems(tekst, Qt::MatchExactly);
        ASSERT_EQ(e.size(), 1) << tekst.toStdString();
        l->setCurrentItem(e[0]);
        emit l->itemClicked(e[0]);
    }
    static void klik(const QString& nazwa) { child<QAbstractButton>(&f(), nazwa)->click(); }
    // One opening of the chooser with the steps inside it; the window closes by the button named.
    void otworz(kelm::framework::TStanowisko* St, const std::function<void()>& kroki,
                const QString& zamknij) {
        // The steps and the button name are copied into the hook. What the steps capture by
        // reference stays valid, because WykonajForm returns only after the window has closed. An
        // ASSERT that fails in the steps ends only the steps, so the closing button is still
        // pressed.
        whenModalShown(u"frmWybZwChem"_s, [=](QWidget*) {
            kroki();
            klik(zamknij);
        });
        f().WykonajForm(St);
    }
    // Sorted by identifier, so that the comparisons do not depend on the order in which the
    // workstation holds its agents.
    QList<int> naStanowisku() {
        QList<int> l;
        for (const auto& e : st().DajCzynniki())
            l << e.Object->ID;
        std::sort(l.begin(), l.end());
        return l;
    }
    // The predefined chemical agents (the biological ones keep their own marks).
    static QList<int> predefiniowane() {
        // Both identifier ranges are read: 100 to 1999 for the built-in agents and 8000 to 9999
        // for the own ones.
        QList<int> l;
        kelm::db::Transaction tr(db());
        kelm::db::Query q(
            tr,
            u"SELECT ID FROM DCzynn WHERE Typ = 1 AND (ID BETWEEN 100 AND 1999 OR ID BETWEEN 8000 AND 9999) "_s
            u"ORDER BY ID"_s);
        q.exec();
        while (q.next())
            l << q.value(0).toInt();
        return l;
    }
    // An own agent needs a row in both tables: the name and class in DCzynn, the limits in
    // DNDSCHEM. The limits row runs from 1900 to 2100, so it is valid on any date a test is likely
    // to use.
    static void wlasny8000() {
        exec(u"INSERT INTO DCzynn VALUES (8000, 'Farba (czynnik własny)', '8000', 'TCzynnikChem', 10, "
             u"'PChem', 1, "
             u"'czynnik własny')"_s);
        exec(u"INSERT INTO DNDSCHEM VALUES (8000, 8000, 5, -1, -1, 0, '', '1900-01-01', '2100-01-01', '', "
             u"'', 0, -1, "
             u"'', -1)"_s);
    }
    // The names in the order the chooser lists them at a normal opening. An own agent does not
    // join them until its source box is ticked, even if it has a limits row.
    const QStringList zLimitami{u"Benzen"_s, u"Butano-2,3-dion (diacetyl)"_s,
                                u"Etano-1,2-diol (glikol etylenowy)"_s, u"Nitroetan"_s};
};

// At its default size every label and check box of the chooser shows its whole text.
TEST_F(SubstanceChooser, EveryLabelIsWholeAtTheDefaultSize) {
    QStringList uciete;
    otworz(
        &st(),
        [&] {
            // Pending events are handled first, so that the layout has its final widths before
            // they are measured.
            kelm::test::pumpEvents();
            for (QWidget* w : f().findChildren<QWidget*>()) {
                // Invisible widgets are skipped, so of the two type panels only the one shown at
                // the opening is measured.
                if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                                         qobject_cast<QRadioButton*>(w)))
                    continue;
                const QString tekst = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                               : qobject_cast<QAbstractButton*>(w)->text();
                // A wrapping label may be narrower than its size hint and still show its whole
                // text on more lines.
                if (qobject_cast<QLabel*>(w) && qobject_cast<QLabel*>(w)->wordWrap()) continue;
                // Clipped captions are collected instead of failing one by one, so a single run
                // names each of them with its actual and its needed width.
                if (w->width() < w->sizeHint().width())
                    uciete << w->objectName() + u" '"_s + tekst + u"' "_s + QString::number(w->width()) +
                                  u" < "_s + QString::number(w->sizeHint().width());
            }
        },
        u"bAnuluj"_s);
    EXPECT_TRUE(uciete.isEmpty()) << uciete.join(u'\n').toStdString();
}

TEST_F(SubstanceChooser, TheNameListFollowsTheSourcesAndTheFilter) {
    wlasny8000();
    // Makes the agent 343 predefined, so that it appears next to the own agent 8000 once no name
    // source is ticked.
    exec(u"UPDATE DCzynn SET Typ = 1 WHERE ID = 343"_s);
    // Fibrogenic: a CLP-classified agent and one that is not.
    exec(u"UPDATE DNDSCHEM SET TypCzynnika = 65536 WHERE Id IN (3054, 3165)"_s);
    otworz(
        &st(),
        [&] {
            EXPECT_EQ(teksty(f().lbNazwCzChem), zLimitami) << "names with limit values at the opening";
            EXPECT_EQ(f().mmNazwCzyn->toPlainText(), u"Benzen"_s) << "the first entry shown";
            EXPECT_EQ(f().eNrCas->text(), u"[ 71-43-2 ]"_s);
            EXPECT_EQ(teksty(f().lbNazwSynonim), (QStringList{u"Benzen"_s, u"Benzol"_s}));
            // The boxes only choose the sources; the list is checked after bPokaz has rebuilt it.
            klik(u"cbNazwSyn"_s);
            klik(u"cbNazwPozost"_s);
            klik(u"cbWlasne"_s);
            klik(u"bPokaz"_s);
            EXPECT_EQ(f().lbNazwCzChem->count(), 9) << teksty(f().lbNazwCzChem).join(u'|').toStdString();
            // A click toggles, so this loop clears all four source boxes: the first was ticked
            // from the opening and the other three were ticked just above.
            for (const QString& n : {u"cbNazwCzyn"_s, u"cbNazwSyn"_s, u"cbNazwPozost"_s, u"cbWlasne"_s})
                klik(n);
            klik(u"bPokaz"_s);
            EXPECT_EQ(teksty(f().lbNazwCzChem),
                      (QStringList{u"Etano-1,2-diol (glikol etylenowy)"_s, u"Farba (czynnik własny)"_s}))
                << "no name box: every predefined agent, built-in or own";

            klik(u"cbNazwCzyn"_s);
            // The following filter depends on the CLP mode, so the steps stop here if it is off.
            ASSERT_TRUE(f().cbKlasCLP->isChecked());
            // This box of the CLP panel sets a bit in MaskaTypow, while cbTyp_New_4 of the same
            // panel sets one in MaskaCLP. The filter therefore has to use both masks.
            klik(u"cbTyp_New_22"_s);
            EXPECT_EQ(f().MaskaTypow, 0x10000);
            klik(u"bPokaz"_s);
            EXPECT_EQ(teksty(f().lbNazwCzChem), QStringList{u"Etano-1,2-diol (glikol etylenowy)"_s})
                << "CLP: the classified fibrogenic agent";
        },
        u"bAnuluj"_s);
    EXPECT_TRUE(naStanowisku().isEmpty()) << "\"Anuluj\" stores nothing";
}

TEST_F(SubstanceChooser, AnUnclassifiedAgentSwitchesThePanelsAndResetsTheMasks) {
    otworz(
        &st(),
        [&] {
            // Box 4 stands for bit 4: 1 << 4 is 0x10. A mask that is not zero is needed first, so
            // that the reset below can be seen.
            klik(u"cbTyp_New_4"_s);
            EXPECT_EQ(f().MaskaCLP, 0x10);
            // Selecting an agent changes the filter panel as well: TypCzynnH -1 unticks cbKlasCLP,
            // swaps the panels and clears the boxes along with their masks. A box left ticked over
            // an empty mask would show a filter that is not applied.
            wybierz(f().lbNazwCzChem, u"Butano-2,3-dion (diacetyl)"_s); // TypCzynnH -1
            EXPECT_FALSE(f().cbKlasCLP->isChecked());
            EXPECT_FALSE(f().pnlTypy->isHidden());
            EXPECT_TRUE(f().pnlTypyCLP->isHidden());
            EXPECT_FALSE(child<QCheckBox>(&f(), u"cbTyp_New_4"_s)->isChecked());
            EXPECT_EQ(f().MaskaCLP, 0);
            EXPECT_EQ(f().MaskaTypow, 0);
            EXPECT_TRUE(f().lPrzynalGrup->isHidden()) << "TypCzynnika 0";

            // The same check in the other direction: a bit set on the old panel has to be gone
            // once a classified agent brings the CLP panel back.
            klik(u"cbTypRak"_s);
            EXPECT_EQ(f().MaskaTypow, 0x1);
            wybierz(f().lbNazwCzChem, u"Benzen"_s); // classified: back to the CLP panel
            EXPECT_TRUE(f().cbKlasCLP->isChecked());
            EXPECT_TRUE(f().pnlTypy->isHidden());
            EXPECT_EQ(f().MaskaTypow, 0);
            EXPECT_FALSE(f().lPrzynalGrup->isHidden());
            // The classes of the selected agent are marked by blue text, separate from the ticks,
            // which belong to the filter.
            const auto niebieski = [](const QString& n) {
                return child<QCheckBox>(&f(), n)->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
            };
            EXPECT_TRUE(niebieski(u"cbTyp_New_17"_s)) << "carcinogen class of benzene";
            EXPECT_TRUE(niebieski(u"cbTyp_New_10"_s)) << "absorbed through the skin, from TypCzynnika";
            EXPECT_FALSE(niebieski(u"cbTyp_New_0"_s));
        },
        u"bAnuluj"_s);
}

TEST_F(SubstanceChooser, AnAgentTakenByNameAndSynonymGoesOnTheWorkstationOnce) {
    // Nitroetan is on the workstation before the opening, so OK has to remove one agent and add
    // another in the same store.
    czynnik(272);
    otworz(
        &st(),
        [&] {
            EXPECT_EQ(teksty(f().lbListWybrCzChem), QStringList{u"Nitroetan"_s})
                << "the workstation's agents";
            wybierz(f().lbNazwCzChem, u"Benzen"_s);
            klik(u"bDodaj"_s);
            // The second click and the later choice of the synonym "Benzol" both mean the agent
            // 150, so the chosen list keeps a single entry under the name "Benzen".
            klik(u"bDodaj"_s);
            // Synonyms enter the name list only with this source ticked and the list rebuilt, and
            // "Benzol" has to be there to be selected.
            klik(u"cbNazwSyn"_s);
            klik(u"bPokaz"_s);
            wybierz(f().lbNazwCzChem, u"Benzol"_s);
            klik(u"bDodaj"_s);
            EXPECT_EQ(teksty(f().lbListWybrCzChem), (QStringList{u"Benzen"_s, u"Nitroetan"_s}));
            wybierz(f().lbListWybrCzChem, u"Nitroetan"_s);
            klik(u"bUsun"_s);
        },
        u"bOK"_s);
    EXPECT_EQ(naStanowisku(), QList<int>{150});
    EXPECT_EQ(f().lbListWybrCzChem->count(), 0) << "the lists are emptied after the opening";

    // A read-only user cannot change the list.
    prawa(1);
    otworz(
        &st(),
        [&] {
            EXPECT_FALSE(child<QPushButton>(&f(), u"bDodaj"_s)->isEnabled());
            EXPECT_FALSE(child<QPushButton>(&f(), u"bUsun"_s)->isEnabled());
            wybierz(f().lbNazwCzChem, u"Nitroetan"_s);
            // A click on a disabled button does nothing, so the handler is called directly to show
            // that it refuses by itself. The count stays at 1, the benzene already on the
            // workstation.
            f().bDodajClick();
            EXPECT_EQ(f().lbListWybrCzChem->count(), 1);
        },
        u"bOK"_s);
    EXPECT_EQ(naStanowisku(), QList<int>{150});
}

TEST_F(SubstanceChooser, ThePredefinedBoxStaysForTheNextOpening) {
    // 1500 has no limit values and 343 has, so the two differ as soon as the source of names with
    // limits is added to the predefined box.
    exec(u"UPDATE DCzynn SET Typ = 1 WHERE ID IN (343, 1500)"_s);
    // The box is ticked and the window cancelled: "Anuluj" discards the choice of agents but not
    // the state of this box.
    otworz(
        &st(), [&] { klik(u"cbPredefin"_s); }, u"bAnuluj"_s);
    otworz(
        &st(),
        [&] {
            EXPECT_TRUE(f().cbPredefin->isChecked());
            EXPECT_FALSE(f().cbNazwCzyn->isChecked());
            EXPECT_EQ(teksty(f().lbNazwCzChem), (QStringList{u"Etano-1,2-diol (glikol etylenowy)"_s,
                                                             u"Rozcieńczalnik do farb (przykład)"_s}));
            klik(u"cbNazwCzyn"_s);
            klik(u"bPokaz"_s);
            EXPECT_EQ(teksty(f().lbNazwCzChem), QStringList{u"Etano-1,2-diol (glikol etylenowy)"_s})
                << "the predefined ones of the names with limit values";
            // Unticked again, because the window keeps the box and the next opening would start
            // with the predefined agents instead of the usual names.
            klik(u"cbPredefin"_s);
        },
        u"bAnuluj"_s);
}

TEST_F(SubstanceChooser, ThePredefinedFlagsAreStoredAllOrNothing) {
    exec(u"UPDATE DCzynn SET Typ = 1 WHERE ID = 343"_s);
    // The same edit runs in all three openings: 150 is added and 343 taken off. Its check of the
    // chosen list also proves that neither the cancelled nor the failed attempt before it left a
    // change behind.
    const auto zmien = [&] {
        EXPECT_EQ(f().lWybrane->text(), u"Lista predefiniowanych czynników chemicznych"_s);
        EXPECT_TRUE(f().cbPredefin->isHidden());
        EXPECT_EQ(teksty(f().lbListWybrCzChem), QStringList{u"Etano-1,2-diol (glikol etylenowy)"_s});
        wybierz(f().lbNazwCzChem, u"Benzen"_s);
        klik(u"bDodaj"_s);
        wybierz(f().lbListWybrCzChem, u"Etano-1,2-diol (glikol etylenowy)"_s);
        klik(u"bUsun"_s);
    };
    otworz(nullptr, zmien, u"bAnuluj"_s);
    EXPECT_EQ(predefiniowane(), QList<int>{343});

    // The second statement fails: the first one does not stay.
    exec(u"CREATE EXCEPTION E_TEST_PREDEF 'Odmowa zapisu'"_s);
    // The trigger refuses only the agent 150, so taking the mark off 343 succeeds first and has to
    // be undone when marking 150 fails.
    exec(u"CREATE TRIGGER T_TEST_PREDEF FOR DCzynn BEFORE UPDATE AS BEGIN "
         u"IF (NEW.ID = 150) THEN EXCEPTION E_TEST_PREDEF; END"_s);
    {
        // The guard lives in its own block, so the expected warning applies to this one store and
        // not to the successful one after it.
        kelm::test::PrompterGuard g;
        g->expectWarning(u"Odmowa zapisu"_s);
        otworz(nullptr, zmien, u"bOK"_s);
    }
    EXPECT_EQ(predefiniowane(), QList<int>{343});

    exec(u"DROP TRIGGER T_TEST_PREDEF"_s);
    // With the trigger gone the same steps go through, which shows that the failed store left the
    // chooser usable.
    otworz(nullptr, zmien, u"bOK"_s);
    EXPECT_EQ(predefiniowane(), QList<int>{150});
}

TEST_F(SubstanceChooser, TheSearchBindsItsPatternAndUsesTheChoosersFilter) {
    // The doubled apostrophe is SQL quoting; the stored name has a single one, as the pattern
    // below has.
    exec(u"UPDATE DCzynn SET Nazwa = 'Chlorek d''etylu' WHERE ID = 862"_s);
    // This number now fits "%71-43%" just as benzene's [ 71-43-2 ] does, so only the missing limit
    // values can keep the agent out of the result.
    exec(u"UPDATE DNDSCHEM SET NrCAS = '[ 71-43-9 ]' WHERE Id = 1004"_s); // no limit values
    TfrmChemSzuk& s = frmChemSzuk();
    // Runs the search handler without showing the search window. It is called while the chooser is
    // open, since the search takes over the chooser's filter.
    const auto szukaj = [&s](QRadioButton* rodzaj, const QString& wzor) {
        rodzaj->setChecked(true);
        s.eSlowo->setText(wzor);
        s.bSzukajClick();
        return teksty(s.lbWyszCzChem);
    };
    otworz(
        &st(),
        [&] {
            EXPECT_EQ(szukaj(s.rbNazwa, u"benz%"_s), QStringList{u"Benzen"_s})
                << "lower case finds mixed case";
            EXPECT_EQ(szukaj(s.rbNazwa, u"benz"_s), QStringList{}) << "without % the whole name";
            EXPECT_EQ(szukaj(s.rbNazwa, u"%d'e%"_s), QStringList{u"Chlorek d'etylu"_s})
                << "an apostrophe as typed";
            // The chooser lists "Benzen" among the synonyms of benzene too, but the search by
            // synonym returns only the entry that differs from the name.
            EXPECT_EQ(szukaj(s.rbSynonim, u"%BENZ%"_s), QStringList{u"Benzol"_s});
            EXPECT_EQ(szukaj(s.rbCas, u"%71-43%"_s), QStringList{u"Benzen"_s})
                << "NDS -1 is not found by CAS";
            // The numbers are stored with brackets and spaces, so the pattern needs the closing "
            // ]" or a further % at its end.
            EXPECT_EQ(szukaj(s.rbCas, u"%79-24-3 ]"_s), QStringList{u"Nitroetan"_s});

            // The chooser's filter: the CLP class "łatwopalne" (0x10).
            klik(u"cbTyp_New_4"_s);
            const QStringList latwopalne{u"Benzen"_s, u"Nitroetan"_s, u"Rozcieńczalnik do farb (przykład)"_s};
            // "%" fits every name, so only the filter bit narrows the result. The thinner without
            // limit values is found as well, unlike in the search by CAS number.
            EXPECT_EQ(szukaj(s.rbNazwa, u"%"_s), latwopalne);

            // The chooser is already a modal window, so the hook names the window it waits for.
            // Only bWybierz is pressed, so that button has to close the search itself.
            whenModalShown(u"frmChemSzuk"_s, [&s](QWidget*) {
                s.lbWyszCzChem->setCurrentRow(0);
                child<QPushButton>(&s, u"bWybierz"_s)->click();
            });
            klik(u"bSzukChem"_s);
            whenModalShown(u"frmChemSzuk"_s, [&s](QWidget*) {
                s.lbWyszCzChem->setCurrentRow(0);
                child<QPushButton>(&s, u"bWybierz"_s)->click();
            });
            klik(u"bSzukChem"_s);
            EXPECT_EQ(teksty(f().lbListWybrCzChem), QStringList{u"Benzen"_s})
                << "a second \"Wybierz\" adds nothing";
            EXPECT_EQ(teksty(s.lbWyszCzChem), latwopalne) << "the results stay";
        },
        u"bOK"_s);
    EXPECT_EQ(naStanowisku(), QList<int>{150});
}

TEST_F(SubstanceChooser, ThePredefinedDialogRefusesWhileAnotherComputerHoldsALock) {
    TfrmPredefin& p = frmPredefin();
    // A lock of another computer on either bit is enough to refuse. 2048 is the bit the dialog
    // itself stores while its list is open, as checked below.
    for (int bit : {2, 2048}) {
        exec(u"DELETE FROM AdminBlock"_s);
        exec(
            u"INSERT INTO AdminBlock (CompName, CzasRozp, RodzBlok, FunkBlok) VALUES ('INNY', CURRENT_TIMESTAMP, 1, :B)"_s,
            {{u"B"_s, bit}});
        kelm::test::PrompterGuard g;
        g->expectWarning(u"INNY"_s);
        p.bChemiczneClick(); // the chooser would wait for a modal hook: it does not open
        EXPECT_EQ(g->calls.size(), 1) << bit;
    }
    exec(u"DELETE FROM AdminBlock"_s);
    exec(u"UPDATE DCzynn SET Typ = 1 WHERE ID = 343"_s);
    // The flag proves that the hook ran; without it the checks inside could be left out unnoticed.
    bool otwarty = false;
    whenModalShown(u"frmWybZwChem"_s, [&](QWidget*) {
        otwarty = true;
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 2048"_s).toInt(), 1)
            << "the list is locked while open";
        klik(u"bAnuluj"_s);
    });
    p.bChemiczneClick();
    EXPECT_TRUE(otwarty);
    // The dialog has to give its lock back after a cancel too, or other computers would stay shut
    // out of the list.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM AdminBlock"_s).toInt(), 0);

    whenModalShown(u"frmPredefin"_s, [&p](QWidget*) {
        EXPECT_FALSE(p.bBiologiczne->isEnabled()) << "no biological list registered";
        p.bZamknij->click();
    });
    p.WykonajForm();
    bool biologiczne = false;
    // The command is registered between two openings, and the button that was disabled in the
    // first has to be enabled in the second.
    kelm::framework::FamilyRegistry::current().registerWindowCommand(TfrmPredefin::PolecenieBiologiczne(),
                                                                     [&](QWidget*) { biologiczne = true; });
    whenModalShown(u"frmPredefin"_s, [&p](QWidget*) {
        EXPECT_TRUE(p.bBiologiczne->isEnabled());
        p.bBiologiczne->click();
        // The command does not close the dialog, so bZamknij is still needed for WykonajForm to
        // return.
        p.bZamknij->click();
    });
    p.WykonajForm();
    EXPECT_TRUE(biologiczne);
}

} // namespace
