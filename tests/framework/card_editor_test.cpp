// The measurement-card editor as the database sees it: what one OK writes (the session factor,
// the card, its rows and sub-rows, all or nothing), what cancelling, a read-only user and a
// failing save leave, the card number and status rules, and the questions on the way.

#include "card_fixture.h"

#include "core/main_data.h"
#include "framework/card_dispatch.h"
#include "platform/ui/help_service.h"
#include "support/grid_typing.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::test::CardFixture;
using kelm::test::TEdTestForm;
using kelm::test::whenModalShown;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// Runs each test against the fixture's session factor kPom of session kSes. A test prepares the
// tables by SQL, opens the editor through otworz, acts as the user inside the callback and then
// reads the tables again. The callback has to close the window, because the opening call returns
// only after that.
class CardEditor : public CardFixture {
protected:
    // Opens the test card over the session factor; fn acts in the open editor (and closes it).
    bool otworz(const std::function<void(TEdTestForm&)>& fn, int wersja = 1) {
        // The callback is registered first, since the next call blocks in the modal window. The
        // cast is unchecked and relies on the name EdTestForm belonging to a TEdTestForm. The
        // result is true after a saved OK and false when the editor was left without saving.
        whenModalShown(u"EdTestForm"_s, [fn](QWidget* w) { fn(*static_cast<TEdTestForm*>(w)); });
        return EdytujKarteCzynnika(nullptr, kPom, kSes, 30001, wersja);
    }
    static void dodajWiersz(kelm::db::Dataset& ds,
                            const QList<std::pair<const char16_t*, QVariant>>& values) {
        ds.append();
        for (const auto& [name, v] : values)
            ds.fieldByName(QString::fromUtf16(name)).setValue(v);
        ds.post();
    }
    // A row of the card with its sub-rows (values), as the grids add them.
    // The row is posted at the end, as leaving it in the grid does.
    static void dodajPomiar(TEdTestForm& f, int pomiarId, const QList<double>& wartosci) {
        // The row has to be posted before its sub-rows are appended, because PPTbl holds the
        // sub-rows of the current row of PTbl. NR counts from 1 within each row. An empty list
        // gives a row without sub-rows, which the editor treats as incomplete.
        dodajWiersz(f.PTbl, {{u"POMIARID", pomiarId}});
        int nr = 0;
        for (double v : wartosci)
            dodajWiersz(f.PPTbl, {{u"NR", ++nr}, {u"WARTOSC", v}});
        f.PTbl.checkBrowseMode();
    }
    // The column name is joined into the statement because SQL cannot bind an identifier as a
    // parameter; only the ID is bound.
    QVariant pczynses(const QString& column) {
        return db().scalar(u"SELECT "_s + column + u" FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kPom}});
    }
};

TEST_F(CardEditor, ANewCardTakesItsOwnIdAsNumberAndWithoutRowsHasStatusOne) {
    // No prompt is expected here, and the empty call list at the end proves that a card without
    // rows is saved without a question.
    kelm::test::PrompterGuard prompts;
    EXPECT_TRUE(otworz([](TEdTestForm& f) {
        EXPECT_EQ(f.eNrKartyPom->text(), QString::number(kPom));
        EXPECT_EQ(kelm::ui::helpContext(&f), 33030101);
        // EdytorKarty() gives the open editor only while the call runs; after it the pointer must
        // be null again, or later callers would reach a window that is gone.
        EXPECT_EQ(EdytorKarty(), &f);
        f.OKBtn->click();
    }));
    EXPECT_EQ(EdytorKarty(), nullptr) << "the editor is gone after the call";
    EXPECT_EQ(pczynses(u"NRKARTYPOM"_s).toInt(), kPom);
    EXPECT_EQ(pczynses(u"STATUS"_s).toInt(), 1);
    EXPECT_EQ(
        count(u"SELECT COUNT(*) FROM PTESTKARTA WHERE ID = :Id AND IDSESJAPOM = :S AND IDCZYNN = 30001"_s,
              {{u"Id"_s, kPom}, {u"S"_s, kSes}}),
        1)
        << "the card row is made with the card";
    EXPECT_TRUE(prompts->calls.isEmpty());
}

TEST_F(CardEditor, RowsGiveStatusThreeAndTheReferenceDateOnlyWhenThereIsNoMeasurementDate) {
    struct Case {
        QDate stored;
        QDate expected;
    } cases[] = {{QDate(), QDate(2024, 6, 30)}, {QDate(2024, 3, 1), QDate(2024, 3, 1)}};
    // Both rounds use the same session factor. The first stores NULL as the measurement date, so
    // the save fills in the reference date; the second stores 1 March 2024, which must survive.
    // Status goes back to 0 so that the 3 comes from this round's save. The card row itself stays,
    // so the second round edits an existing card.
    for (const Case& c : cases) {
        exec(u"UPDATE PCzynSes SET DATAPOM = :D, STATUS = 0 WHERE ID = :Id"_s,
             {{u"D"_s, c.stored.isValid() ? QVariant(QDateTime(c.stored, QTime(0, 0))) : QVariant()},
              {u"Id"_s, kPom}});
        exec(u"DELETE FROM PTESTKARTAPP"_s);
        exec(u"DELETE FROM PTESTKARTAP"_s);
        ASSERT_TRUE(otworz([](TEdTestForm& f) {
            dodajPomiar(f, 1, {2.5, 3.0});
            dodajPomiar(f, 2, {4.25});
            f.OKBtn->click();
        }));
        EXPECT_EQ(pczynses(u"STATUS"_s).toInt(), 3);
        EXPECT_EQ(pczynses(u"DATAPOM"_s).toDate(), c.expected);
        EXPECT_DOUBLE_EQ(pczynses(u"CZASEKSP"_s).toDouble(), 20.0);
        // A row's value is the sum of its sub-rows and the card's result the largest row: row 1
        // gives 2.5 + 3.0 = 5.5, row 2 gives 4.25, so the result is 5.5.
        EXPECT_FLOAT_EQ(
            db().scalar(u"SELECT WYNIK FROM PTESTKARTA WHERE ID = :Id"_s, {{u"Id"_s, kPom}}).toFloat(), 5.5f);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAPP WHERE ID = :Id"_s, {{u"Id"_s, kPom}}), 3);
        EXPECT_FLOAT_EQ(db().scalar(u"SELECT WARTOSC FROM PTESTKARTAP WHERE ID = :Id AND POMIARID = 2"_s,
                                    {{u"Id"_s, kPom}})
                            .toFloat(),
                        4.25f);
    }
}

TEST_F(CardEditor, ARowWithoutSubRowsAsksFirstAndCancelWritesNothing) {
    kelm::test::PrompterGuard prompts;
    // The same incomplete card is saved twice. Cancel drops everything, including the complete row
    // 1, and leaves the card number unset; Ok stores both rows, the one without sub-rows too.
    prompts->expect(PromptKind::OkCancel, Answer::Cancel, {}, u"Niekompletne dane pomiarowe!"_s);
    EXPECT_FALSE(otworz([](TEdTestForm& f) {
        dodajPomiar(f, 1, {2.0});
        dodajPomiar(f, 2, {});
        f.OKBtn->click();
        EXPECT_FALSE(f.isVisible()) << "cancelling the question closes the editor";
    }));
    EXPECT_EQ(pczynses(u"NRKARTYPOM"_s).toInt(), 0);
    EXPECT_EQ(pczynses(u"STATUS"_s).toInt(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTA"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP"_s), 0);

    prompts->expect(PromptKind::OkCancel, Answer::Ok, {}, u"Niekompletne dane pomiarowe!"_s);
    EXPECT_TRUE(otworz([](TEdTestForm& f) {
        dodajPomiar(f, 1, {2.0});
        dodajPomiar(f, 2, {});
        f.OKBtn->click();
    }));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP"_s), 2);
}

// Unlike the question about incomplete rows, refusing this box leaves the editor open. The table
// itself accepts -1, so the box is what stands between the wrong value and the database.
TEST_F(CardEditor, DataWithErrorsAreSavedOnlyAfterAkceptuj) {
    kelm::test::PrompterGuard prompts;
    int pytania = 0;
    EXPECT_TRUE(otworz([&pytania](TEdTestForm& f) {
        dodajPomiar(f, 1, {-1.0});
        EXPECT_EQ(f.DescrData->toPlainText(), u"Wartość ujemna"_s);
        // The handler must be in place before OK is clicked, as the click blocks inside the box.
        // It serves one box, so another is registered before the second click, and the counter
        // proves that both appeared.
        whenModalShown(u"InfoForm"_s, [&pytania](QWidget* box) {
            ++pytania;
            EXPECT_TRUE(
                static_cast<TInfoForm*>(box)->InfoMemo->toPlainText().startsWith(u"Stwierdzono błąd"_s));
            static_cast<TInfoForm*>(box)->CancelBtn->click();
        });
        f.OKBtn->click();
        EXPECT_TRUE(f.isVisible()) << "after Rezygnuj the data can still be corrected";
        whenModalShown(u"InfoForm"_s, [&pytania](QWidget* box) {
            ++pytania;
            static_cast<TInfoForm*>(box)->AcceptBtn->click();
        });
        f.OKBtn->click();
    }));
    EXPECT_EQ(pytania, 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP WHERE WARTOSC = -1"_s), 1);
}

TEST_F(CardEditor, AReadOnlyUserSeesTheCardAndItsOkWritesNothing) {
    // The login comes before the opening, so that the editor is already read-only when it appears.
    zaloguj(kelm::core::pdOdczyt);
    kelm::test::PrompterGuard prompts;
    EXPECT_FALSE(otworz([](TEdTestForm& f) {
        EXPECT_TRUE(f.TylkoDoOdczytu());
        EXPECT_TRUE(f.eNrKartyPom->isReadOnly());
        EXPECT_EQ(f.dbgPomiary->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_TRUE(f.pomiary->isReadOnly());
        EXPECT_TRUE(f.dbeWARTOSC->isReadOnly()) << "a bound edit takes no typing";
        // The editor shows the number a new card would get, but for this user it exists only on
        // the screen; the table still holds 0 afterwards.
        EXPECT_EQ(f.eNrKartyPom->text(), QString::number(kPom));
        // For a read-only user OK only closes the window, and the call reports false as after a
        // cancel.
        f.OKBtn->click();
        EXPECT_FALSE(f.isVisible());
    }));
    EXPECT_EQ(pczynses(u"NRKARTYPOM"_s).toInt(), 0) << "not even the card number the opening set";
    EXPECT_EQ(pczynses(u"STATUS"_s).toInt(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTA"_s), 0);
}

// A save that the database refuses keeps the window open with the changes, so that the user can
// correct them and press OK again.
TEST_F(CardEditor, ARefusedSaveIsShownAndCanBeCorrectedAndRepeated) {
    // The starting card has one row with one sub-row, and both cases run on it in turn. Their
    // order matters: the first ends with the one row it began with, the second adds a row and
    // leaves two. Swapped, the first would find two rows and its expected count would be wrong.
    exec(u"INSERT INTO PTESTKARTA (ID, IDSESJAPOM, IDCZYNN, WYNIK) VALUES (:Id, :S, 30001, 7)"_s,
         {{u"Id"_s, kPom}, {u"S"_s, kSes}});
    exec(u"INSERT INTO PTESTKARTAP (ID, POMIARID, WARTOSC) VALUES (:Id, 1, 7)"_s, {{u"Id"_s, kPom}});
    exec(u"INSERT INTO PTESTKARTAPP (ID, POMIARID, NR, WARTOSC) VALUES (:Id, 1, 1, 7)"_s, {{u"Id"_s, kPom}});
    struct Case {
        const char* name;
        PromptKind kind;
        const char16_t* text;
        std::function<void(TEdTestForm&)> psuj, popraw;
        int wiersze;
    } cases[] = {
        {"a value the table refuses", PromptKind::Warning, u"CK_PTESTKARTAP",
         [](TEdTestForm& f) { dodajPomiar(f, 2, {2000}); },
         [](TEdTestForm& f) {
             // The added row is the last one, so last() makes it current before it is deleted.
             f.PTbl.last();
             f.PTbl.deleteRecord();
         },
         1},
        {"a repeated row number", PromptKind::Error, u" Numeracja czynności powtarza się !!! ",
         [](TEdTestForm& f) {
             // Only the row is added, without sub-rows, so that the repeated number 1 is the sole
             // reason for the refusal.
             dodajWiersz(f.PTbl, {{u"POMIARID", 1}});
         },
         [](TEdTestForm& f) {
             // Renumbering the second row from 1 to 3 removes the clash and keeps both rows, hence
             // the expected count of 2.
             f.PTbl.last();
             f.PTbl.edit();
             f.PTbl.fieldByName(u"POMIARID"_s).setAsInteger(3);
             f.PTbl.post();
         },
         2},
    };
    for (const Case& c : cases) {
        // The number goes back to 12 in each round; otherwise the 44 saved by the first case would
        // make the second pass without saving anything.
        exec(u"UPDATE PCzynSes SET NRKARTYPOM = 12 WHERE ID = :Id"_s, {{u"Id"_s, kPom}});
        kelm::test::PrompterGuard prompts;
        // Expectations are queued in the order the prompts come: the refusal at the first OK, then
        // for the second case the question about missing sub-rows at the repeated OK.
        prompts->expect(c.kind, Answer::Ok, {}, QString::fromUtf16(c.text));
        // The corrected repeated row has no sub-rows yet.
        if (c.wiersze == 2) prompts->expect(PromptKind::OkCancel, Answer::Ok, {}, u"Niekompletne"_s);
        EXPECT_TRUE(otworz([&c](TEdTestForm& f) {
            // The number is typed once, before the refused save. Finding 44 in the table
            // afterwards shows that the refusal kept the typed changes.
            f.eNrKartyPom->setText(u"44"_s);
            c.psuj(f);
            f.OKBtn->click();
            EXPECT_TRUE(f.isVisible()) << c.name;
            c.popraw(f);
            f.OKBtn->click();
        })) << c.name;
        EXPECT_EQ(pczynses(u"NRKARTYPOM"_s).toInt(), 44) << c.name;
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP WHERE ID = :Id"_s, {{u"Id"_s, kPom}}), c.wiersze)
            << c.name;
        // Saving again after a refusal must neither lose nor double the sub-row that was there
        // from the start.
        EXPECT_EQ(
            count(u"SELECT COUNT(*) FROM PTESTKARTAPP WHERE ID = :Id AND POMIARID = 1"_s, {{u"Id"_s, kPom}}),
            1)
            << c.name;
    }
}

TEST_F(CardEditor, NothingIsWrittenBeforeOkAndARefusedSaveLeavesEveryTable) {
    exec(u"INSERT INTO PTESTKARTA (ID, IDSESJAPOM, IDCZYNN, WYNIK) VALUES (:Id, :S, 30001, 7)"_s,
         {{u"Id"_s, kPom}, {u"S"_s, kSes}});
    exec(u"INSERT INTO PTESTKARTAP (ID, POMIARID, WARTOSC) VALUES (:Id, 1, 7)"_s, {{u"Id"_s, kPom}});
    exec(u"INSERT INTO PTESTKARTAPP (ID, POMIARID, NR, WARTOSC) VALUES (:Id, 1, 1, 7)"_s, {{u"Id"_s, kPom}});
    // The starting status is 1, while a save with rows writes 3, so a session factor updated
    // before the refused row and not rolled back would be noticed.
    exec(u"UPDATE PCzynSes SET STATUS = 1, NRKARTYPOM = 12, CZASEKSP = 10 WHERE ID = :Id"_s,
         {{u"Id"_s, kPom}});
    kelm::test::PrompterGuard prompts;
    prompts->expect(PromptKind::Warning, Answer::Ok, {}, u"CK_PTESTKARTAP"_s);
    EXPECT_FALSE(otworz([this](TEdTestForm& f) {
        dodajPomiar(f, 2, {2000});
        f.OKBtn->click();
        // The tables are read while the editor is still open: the refusal itself has to undo the
        // writes, not the closing of the window.
        ASSERT_TRUE(f.isVisible());
        // Everything as before the OK: the session factor, the card, its rows.
        EXPECT_EQ(pczynses(u"STATUS"_s).toInt(), 1);
        EXPECT_DOUBLE_EQ(pczynses(u"CZASEKSP"_s).toDouble(), 10.0);
        EXPECT_FLOAT_EQ(db().scalar(u"SELECT WYNIK FROM PTESTKARTA"_s).toFloat(), 7.0f);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP"_s), 1);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAPP"_s), 1);
        // IgnoreBtn leaves without saving, so the row with 2000 is dropped and the call returns
        // false.
        f.IgnoreBtn->click();
    }));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP"_s), 1);
    EXPECT_EQ(pczynses(u"STATUS"_s).toInt(), 1);
}

TEST_F(CardEditor, DeletingARowTakesItsSubRowsAndIsRefusedAfterAnAddition) {
    exec(u"INSERT INTO PTESTKARTA (ID, IDSESJAPOM, IDCZYNN, WYNIK) VALUES (:Id, :S, 30001, 9)"_s,
         {{u"Id"_s, kPom}, {u"S"_s, kSes}});
    // Row 1 gets value 9 and one sub-row, row 2 gets value 4 and two sub-rows of 2, matching the
    // sum 2 + 2. The starting result 9 is therefore the larger row, and deleting row 1 has to
    // lower it to 4.
    for (int r = 1; r <= 2; ++r) {
        exec(u"INSERT INTO PTESTKARTAP (ID, POMIARID, WARTOSC) VALUES (:Id, :R, :W)"_s,
             {{u"Id"_s, kPom}, {u"R"_s, r}, {u"W"_s, r == 1 ? 9.0 : 4.0}});
        for (int n = 1; n <= r; ++n)
            exec(u"INSERT INTO PTESTKARTAPP (ID, POMIARID, NR, WARTOSC) VALUES (:Id, :R, :N, 2)"_s,
                 {{u"Id"_s, kPom}, {u"R"_s, r}, {u"N"_s, n}});
    }
    kelm::test::PrompterGuard prompts;
    // The message belongs to the second deletion only; the first must go through without a prompt.
    prompts->expectMessage(u"Brak możliwości usuwania danych pomiarowych"_s);
    EXPECT_TRUE(otworz([](TEdTestForm& f) {
        f.PTbl.first();
        // Of the three sub-rows in the table only row 1's single one is visible, since PPTbl
        // follows the current row.
        ASSERT_EQ(f.PPTbl.recordCount(), 1);
        f.PTbl.deleteRecord();
        EXPECT_TRUE(f.PPTblNajpierw);
        EXPECT_EQ(f.PTbl.recordCount(), 1);
        EXPECT_EQ(f.DescrData->toPlainText(), u"Wynik: 4"_s) << "the card is recalculated";

        f.DodanoWiersze = true; // as an editor with sub-rows marks an added row
        f.PTbl.first();
        // The refusal arrives as DatasetAbort, thrown out of deleteRecord, so code that deletes
        // rows has to expect it. The row remains.
        EXPECT_THROW(f.PTbl.deleteRecord(), kelm::db::DatasetAbort);
        EXPECT_EQ(f.PTbl.recordCount(), 1) << "refused";
        f.DodanoWiersze = false;
        f.OKBtn->click();
    }));
    // After the save row 1 is gone with its sub-row, while both sub-rows of row 2 remain, so the
    // deletion is limited to the row it was made for.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAPP WHERE POMIARID = 1"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAPP WHERE POMIARID = 2"_s), 2);
    EXPECT_FLOAT_EQ(db().scalar(u"SELECT WYNIK FROM PTESTKARTA"_s).toFloat(), 4.0f);
}

TEST_F(CardEditor, NoRecalculationRunsWhileRowsAreDeletedInBulk) {
    exec(u"INSERT INTO PTESTKARTA (ID, IDSESJAPOM, IDCZYNN, WYNIK) VALUES (:Id, :S, 30001, 9)"_s,
         {{u"Id"_s, kPom}, {u"S"_s, kSes}});
    for (int r = 1; r <= 3; ++r)
        exec(u"INSERT INTO PTESTKARTAP (ID, POMIARID, WARTOSC) VALUES (:Id, :R, 3)"_s,
             {{u"Id"_s, kPom}, {u"R"_s, r}});
    kelm::test::PrompterGuard prompts;
    otworz([](TEdTestForm& f) {
        // The counter is compared with its value before the step, so calculations made by the
        // opening do not matter. Deleting three rows must add none; the explicit call adds exactly
        // one and gives 0 for an empty card.
        const int przed = f.LiczbaObliczen;
        kelm::core::MainData().UsunWszystkie(f.PTbl);
        EXPECT_EQ(f.LiczbaObliczen, przed);
        f.CalcBtnClick();
        EXPECT_EQ(f.LiczbaObliczen, przed + 1);
        EXPECT_EQ(f.DescrData->toPlainText(), u"Wynik: 0"_s);
        f.IgnoreBtn->click();
    });
    // The bulk deletion changed only the editor's own data; without OK all three rows stay in the
    // database.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP"_s), 3) << "cancelled";
}

TEST_F(CardEditor, AWrongCardNumberIsRefusedAndARightOneStored) {
    kelm::test::PrompterGuard prompts;
    // One message is queued for two clicks on OK: 12a is refused and the window stays open, then
    // 77 is saved without a prompt.
    prompts->expectMessage(u"Zły format danych - wymagana liczba całkowita"_s);
    EXPECT_TRUE(otworz([](TEdTestForm& f) {
        f.eNrKartyPom->setText(u"12a"_s);
        f.OKBtn->click();
        ASSERT_TRUE(f.isVisible());
        f.eNrKartyPom->setText(u"77"_s);
        f.OKBtn->click();
    }));
    EXPECT_EQ(pczynses(u"NRKARTYPOM"_s).toInt(), 77);
}

TEST_F(CardEditor, BoundEditsShowTheFormatStoreATypedValueAndRefuseABadOne) {
    exec(u"INSERT INTO PTESTKARTA (ID, IDSESJAPOM, IDCZYNN, WYNIK) VALUES (:Id, :S, 30001, 7)"_s,
         {{u"Id"_s, kPom}, {u"S"_s, kSes}});
    exec(u"INSERT INTO PTESTKARTAP (ID, POMIARID, WARTOSC) VALUES (:Id, 1, 7)"_s, {{u"Id"_s, kPom}});
    exec(u"INSERT INTO PTESTKARTAPP (ID, POMIARID, NR, WARTOSC) VALUES (:Id, 1, 1, 7)"_s, {{u"Id"_s, kPom}});
    kelm::test::PrompterGuard prompts;
    // Ctrl+A selects the old text so that the typing replaces it instead of adding to it, and
    // Return makes the edit store its value.
    const auto wpisz = [](QLineEdit* e, const QString& tekst) {
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, tekst);
        QTest::keyClick(e, Qt::Key_Return);
    };
    EXPECT_TRUE(otworz([&](TEdTestForm& f) {
        // The columns' display formats (the card row's; the rows' as their values need).
        EXPECT_EQ(f.dbeWYNIK->text(), u"7"_s);
        EXPECT_EQ(f.dbeWARTOSC->text(), u"7.00"_s);

        // A stored value posts the row: the card is computed again and shows its new result.
        const int obliczen = f.LiczbaObliczen;
        // The blanks around the number are accepted and dropped. The seeded sub-row still holds 7,
        // so the 12.5 found afterwards also shows that a value typed into the row is not replaced
        // by the sum of its sub-rows.
        wpisz(f.dbeWARTOSC, u" 12.5 "_s);
        EXPECT_FALSE(f.PTbl.isEditing());
        EXPECT_FLOAT_EQ(float(f.PTbl.fieldByName(u"WARTOSC"_s).asFloat()), 12.5f);
        // Only an increase is required, not an exact number, so the post may calculate more than
        // once.
        EXPECT_GT(f.LiczbaObliczen, obliczen);
        EXPECT_EQ(f.dbeWYNIK->text(), u"12.5"_s);
        EXPECT_EQ(f.dbeWARTOSC->text(), u"12.5"_s);
        EXPECT_EQ(f.LiczbaZapisow, 1);

        // The edit's own check and the column's refuse with their messages; the stored value
        // comes back and nothing is computed.
        const struct {
            const char* opis;
            QString tekst, komunikat;
        } odmowy[] = {
            {"the edit's check", u"1500"_s, u"Wartość poza zakresem"_s},
            {"not a number", u"12,x"_s, {}},
        };
        for (const auto& o : odmowy) {
            SCOPED_TRACE(o.opis);
            prompts->expectMessage(o.komunikat);
            const int przed = f.LiczbaObliczen;
            wpisz(f.dbeWARTOSC, o.tekst);
            // An empty queue proves that the refusal really showed its message. The store counter
            // stays at 1 from the valid entry, so a refused text never counts as stored.
            EXPECT_TRUE(prompts->queue.empty());
            EXPECT_EQ(f.dbeWARTOSC->text(), u"12.5"_s);
            EXPECT_FLOAT_EQ(float(f.PTbl.fieldByName(u"WARTOSC"_s).asFloat()), 12.5f);
            EXPECT_EQ(f.LiczbaObliczen, przed);
            EXPECT_EQ(f.LiczbaZapisow, 1);
        }
        f.OKBtn->click();
    }));
    EXPECT_FLOAT_EQ(
        db().scalar(u"SELECT WARTOSC FROM PTESTKARTAP WHERE ID = :Id"_s, {{u"Id"_s, kPom}}).toFloat(), 12.5f);
    EXPECT_FLOAT_EQ(
        db().scalar(u"SELECT WYNIK FROM PTESTKARTA WHERE ID = :Id"_s, {{u"Id"_s, kPom}}).toFloat(), 12.5f);
}

TEST_F(CardEditor, EscAsksBeforeItDropsWhatWasTypedAndClosesAnUntouchedCardAtOnce) {
    using kelm::test::gridClick;
    using kelm::test::gridKey;
    using kelm::test::gridType;
    // Esc pressed where the focus is, as a user presses it.
    const auto esc = [] {
        // The key goes to the widget with the focus, and focusWidget() is null while no window of
        // the application is active. Each editor below is therefore made active before esc is
        // called.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        kelm::test::pumpEvents();
    };
    const QString pytanie = u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s;
    kelm::test::PrompterGuard prompts;

    // Nothing typed: Esc closes without a word (the opening's own changes are no user's).
    EXPECT_FALSE(otworz([&](TEdTestForm& f) {
        ASSERT_TRUE(kelm::test::makeActive(&f));
        gridClick(f.dbgPomiary, 0, 0);
        esc();
        EXPECT_FALSE(f.isVisible());
    }));
    EXPECT_TRUE(prompts->calls.isEmpty());

    // A row typed into the grid: Esc asks; No keeps the window and the row, Yes drops them.
    prompts->expect(PromptKind::YesNo, Answer::No, {}, pytanie);
    // The two answers are used in this order, one for each Esc: No at the first, Yes at the
    // second.
    prompts->expect(PromptKind::YesNo, Answer::Yes, {}, pytanie);
    EXPECT_FALSE(otworz([&](TEdTestForm& f) {
        ASSERT_TRUE(kelm::test::makeActive(&f));
        QTest::mouseDClick(f.dbgPomiary->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        gridClick(f.dbgPomiary, 0, f.pomiary->columnOf(u"POMIARID"_s));
        for (const QString& t : {u"1"_s, u"4"_s}) {
            gridType(f.dbgPomiary, t);
            gridKey(f.dbgPomiary, Qt::Key_Return);
        }
        // Two values were typed, each ended with Return, and there is still one row: Return does
        // not begin a new one.
        ASSERT_EQ(f.PTbl.recordCount(), 1);
        esc();
        ASSERT_TRUE(f.isVisible()) << "No keeps the editor";
        EXPECT_EQ(f.PTbl.recordCount(), 1) << "and the typed row";
        esc();
        EXPECT_FALSE(f.isVisible());
    }));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PTESTKARTAP"_s), 0);

    // A value typed into a bound edit and not yet stored counts as well.
    prompts->expect(PromptKind::YesNo, Answer::Yes, {}, pytanie);
    EXPECT_FALSE(otworz([&](TEdTestForm& f) {
        ASSERT_TRUE(kelm::test::makeActive(&f));
        f.eNrKartyPom->setFocus();
        // No Return follows, so the digit is still only text in the edit when Esc is pressed, and
        // it must raise the question all the same.
        QTest::keyClicks(f.eNrKartyPom, u"5"_s);
        esc();
        EXPECT_FALSE(f.isVisible());
    }));
    EXPECT_EQ(pczynses(u"NRKARTYPOM"_s).toInt(), 0);
}

TEST_F(CardEditor, OnlyTheRoutesOfTheFamilyOpenAnEditor) {
    kelm::test::PrompterGuard prompts;
    // A factor without a route is turned down with false and no message, and its help context
    // falls back to 33000000. A missing session factor, checked further down, is announced with a
    // warning.
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kPom, kSes, 30002, 1)) << "a factor without a route";
    EXPECT_EQ(KontekstPomocyKarty(30002, 1), 33000000);
    EXPECT_EQ(KontekstPomocyKarty(30001, 0), 33030101);
    prompts->expectWarning(u"Nie ma w bazie danych pomiaru tego czynnika w sesji."_s);
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, 999999, kSes, 30001, 1)) << "a session factor no longer there";
    // Version 0 counts as 1 wherever a route reads "1 or less".
    bool otwarty = false;
    // Leaving through IgnoreBtn returns false, just as an editor that never opened would, so the
    // flag set in the callback is what proves that version 0 found a route.
    otworz(
        [&otwarty](TEdTestForm& f) {
            otwarty = true;
            f.IgnoreBtn->click();
        },
        0);
    EXPECT_TRUE(otwarty);
}

} // namespace
