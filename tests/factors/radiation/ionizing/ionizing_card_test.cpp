// The ionizing card editor offscreen on a database copy, driven by keys and clicks: sources added
// by a double click and described in the source dialog (the borrowed panels), the card's device and
// substance with the most points, substances of different groups combined, the kind question once
// per opening, the refusals of an incomplete or non-numeric source, a card opened with status 1,
// and a read-only user.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "factors/radiation/ionizing/cards/ionizing_card_editor.h"
#include "factors/radiation/ionizing/ionizing_workstation.h"
#include "factors/radiation/ionizing/panels/ionizing_panel.h"
#include "support/card_session.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::ionizing;

namespace {

// The session's id and the id of the one measurement in it. kJcPom keys the PCzynSes row, the
// PPRMJON card row and the PPRMJONP source rows alike, so the inserts below have to agree on it.
constexpr int kJcSes = 900741;
constexpr int kJcPom = 900742;

// What the source dialog is given.
struct Zrodlo {
    // An index of cbTyp, one less than the stored TYP: a device is 0 here and 1 in PPRMJONP, a
    // substance 1 here and 2 there.
    int rodzaj; // 0 device, 1 substance
    QString nazwa;
    // Combo indexes in the order of the dialog's fields. A shorter list leaves the remaining
    // combos untouched, which is how an incomplete source is made; a device takes at most three,
    // the size of the array in opisz.
    std::vector<int> wybory; // device: the three; substance: the six
    // An index of cbGrupa counted from 0, so 1 means group 2; -1 leaves the group unchosen.
    int grupa = -1;
    // Kept as text because it is typed into the field, so a test can also give something that is
    // not a number.
    QString aktyw = {};
};

TfrmPromJon& forma() {
    return TfrmPromJon::Forma();
}

// Fills the dialog by keys and presses Ok.
void opisz(TEdPromJonSzczForm& d, const Zrodlo& z) {
    // The input fields belong to this shared form, not to the dialog, which borrows its group
    // boxes. The kind is chosen first because it decides which panel sits on the dialog's page.
    TfrmPromJon& f = forma();
    kelm::test::wybierzJon(d.cbTyp, z.rodzaj);
    if (z.rodzaj == 0) {
        EXPECT_EQ(f.gbPromJonUrz->parentWidget(), d.tsPromJon) << "the device panel on the dialog's page";
        kelm::test::wpiszJon(f.eNazwaUrz, z.nazwa);
        QComboBox* c[] = {f.cbEmaxUrz, f.cbImax, f.cbBlokada};
        for (size_t i = 0; i < z.wybory.size(); ++i)
            kelm::test::wybierzJon(c[i], z.wybory[i]);
    } else {
        EXPECT_EQ(f.gbPromJonSubst->parentWidget(), d.tsPromJon);
        kelm::test::wpiszJon(f.eNazwaSubst, z.nazwa);
        if (z.grupa >= 0) kelm::test::wybierzJon(f.cbGrupa, z.grupa);
        kelm::test::wpiszJon(f.eAktyw, z.aktyw);
        const auto c = f.WyborySubstancji();
        for (size_t i = 0; i < z.wybory.size(); ++i)
            kelm::test::wybierzJon(c[i], z.wybory[i]);
    }
    // Ok may be refused and leave the dialog open. opisz does not check this; the caller tests
    // isVisible or the rows written.
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
}

// The rows are inserted first (czynnikSesji, karta, zrodlo), then otworz runs the editor on them,
// and pole reads what is stored once it has closed. Inside otworz, dwuklik and nowyWiersz work the
// source grid.
class IonizingCards : public kelm::test::CardSession<kelm::test::IonizingWorkstation> {
protected:
    IonizingCards()
        : CardSession(kJcSes, u"Źródła"_s, u"2024-06-30"_s, {&kelm::core::TPrawaDostepu::PPROMIEN}) {}
    // The status decides where the editor starts: the tests use 3 for a computed card and 1 for
    // one never computed, whose result is taken from its sources.
    static void czynnikSesji(int status) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, 50010, :St, 8, 0, '2024-06-30')"_s,
             {{u"Id"_s, kJcPom}, {u"S"_s, kJcSes}, {u"St"_s, status}});
    }
    // The card row as the session window stored it: a device of 4 points, the dose flag set.
    static void karta() {
        // The 4 points are the sum of the three device choices, 1 + 1 + 2. PRZEKRDAWKA is set to 1
        // so that a test can see it survive a save.
        exec(u"INSERT INTO PPRMJON (ID, IDSESJAPOM, IDCZYNN, NAZWAURZ, WARTRYZYKAURZ, EMAXURZ, IMAX, BLOKADA, "
             u"NAZWASUBST, WARTRYZYKASUBST, GRUPA, AKTYW, AKTYWPRZEDZ, PRZEKRDAWKA) "
             u"VALUES (:Id, :S, 50010, 'Okno', 4, 1, 1, 2, '', 0, -1, 0, -1, 1)"_s,
             {{u"Id"_s, kJcPom}, {u"S"_s, kJcSes}});
    }
    // Typ is the stored TYP, 1 for a device. The three choices are fixed at 1 whatever Punkty is,
    // so with 6 points the stored value differs from the choices' sum of 3 and shows which of them
    // the editor uses.
    static void zrodlo(int Nr, int Typ, const QString& Nazwa, int Punkty) {
        exec(u"INSERT INTO PPRMJONP (ID, POMIARID, TYP, NAZWA, WARTRYZYKA, EMAXURZ, IMAX, BLOKADA, GRUPA, AKTYW, "
             u"AKTYWPRZEDZ) VALUES (:Id, :N, :T, :Nz, :P, 1, 1, 1, -1, 0, -1)"_s,
             {{u"Id"_s, kJcPom}, {u"N"_s, Nr}, {u"T"_s, Typ}, {u"Nz"_s, Nazwa}, {u"P"_s, Punkty}});
    }
    // Binds :Id to kJcPom, so the query has to use that parameter.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kJcPom}}); }

    // Opens the editor; Test runs while it is shown. True when the card was saved.
    static bool otworz(const std::function<void(TEdPromJonForm&)>& Test) {
        // Without this flag a window that never opened would skip Test and all the expectations in
        // it unnoticed.
        bool otwarty = false;
        // Set up before WykonajForm, which does not return until the modal window closes. Test has
        // to close the editor itself with OKBtn or IgnoreBtn.
        kelm::test::whenModalShown(u"EdPromJonForm"_s, [&](QWidget* w) {
            otwarty = true;
            Test(*static_cast<TEdPromJonForm*>(w));
        });
        TEdPromJonForm e;
        const bool zapisany = e.WykonajForm(true, false, kJcPom, kJcSes, 50010, TEdPromJonForm::KontekstPomocy);
        EXPECT_TRUE(otwarty);
        return zapisany;
    }
    // A double click on the grid's row (below the rows for -1), the dialog handled by Krok.
    static void dwuklik(TEdPromJonForm& e, int Wiersz, const std::function<void(TEdPromJonSzczForm&)>& Krok) {
        // Like otwarty above: shows that Krok really ran.
        bool dialog = false;
        kelm::test::whenModalShown(u"EdPromJonSzczForm"_s, [&](QWidget* w) {
            dialog = true;
            Krok(*static_cast<TEdPromJonSzczForm*>(w));
            // A dialog still open after Krok, for example after a refused Ok, is cancelled here so
            // that it does not block the editor behind it.
            if (w->isVisible()) QTest::mouseClick(static_cast<TEdPromJonSzczForm*>(w)->IgnoreBtn, Qt::LeftButton);
        });
        QTableView* v = e.DBGridChrono;
        // For -1 the point lies 5 pixels above the viewport's bottom edge, which is empty space as
        // long as the rows do not fill the grid.
        const QPoint p = Wiersz < 0 ? QPoint(20, v->viewport()->height() - 5)
                                    : v->visualRect(v->model()->index(Wiersz, 2)).center();
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, p);
        kelm::test::pumpEvents();
        EXPECT_TRUE(dialog) << "the source dialog opened";
    }
    // A new source row as a user adds it: the down arrow on the last row (Insert on an empty grid).
    static void nowyWiersz(TEdPromJonForm& e) {
        // Needs at least one row, since the last row is found as rowCount() - 1. The tests
        // therefore begin an empty grid with dwuklik at -1 and call this for the later rows.
        QTableView* v = e.DBGridChrono;
        v->setFocus();
        v->setCurrentIndex(v->model()->index(v->model()->rowCount() - 1, 1));
        QTest::keyClick(v, Qt::Key_Down);
        kelm::test::pumpEvents();
    }
    static QString tekst(TEdPromJonForm& e, const QString& Nazwa) {
        auto* l = e.findChild<QLineEdit*>(Nazwa);
        return l ? l->text() : u"<none>"_s;
    }
};

TEST_F(IonizingCards, TheCardTakesTheDeviceAndTheSubstanceWithTheMostPoints) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(3);
    karta();
    EXPECT_TRUE(otworz([](TEdPromJonForm& e) {
        // A double click on the empty grid appends the first source.
        dwuklik(e, -1, [](TEdPromJonSzczForm& d) { opisz(d, {0, u"RTG A"_s, {2, 2, 1}}); });
        ASSERT_EQ(e.PTbl.recordCount(), 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        EXPECT_EQ(e.DBGridChrono->model()->index(0, 1).data().toString(), u"Urządzenie"_s);
        // Device points are the sum of the choices: 2 + 2 + 1 = 5.
        EXPECT_EQ(tekst(e, u"dbeWARTRYZYKAURZ"_s), u"5"_s);
        nowyWiersz(e);
        // 3 + 3 + 1 = 7 points, more than the 5 of RTG A, so the card's device changes to this
        // one.
        dwuklik(e, 1, [](TEdPromJonSzczForm& d) { opisz(d, {0, u"RTG B"_s, {3, 3, 1}}); });
        nowyWiersz(e);
        // Index 1 is group 2. The six choices add up to 3 + 3 + 1 + 1 + 1 + 1 = 10, and activity
        // class 2 brings the substance to 12.
        dwuklik(e, 2, [](TEdPromJonSzczForm& d) { opisz(d, {1, u"Co-60"_s, {3, 3, 1, 1, 1, 1}, 1, u"10"_s}); });
        nowyWiersz(e);
        // A second device of 7 points: the earlier stays.
        dwuklik(e, 3, [](TEdPromJonSzczForm& d) { opisz(d, {0, u"RTG C"_s, {3, 3, 1}}); });
        EXPECT_EQ(e.PTbl.recordCount(), 4) << "every row filled, none left empty";
        // RTG B and RTG C both have 7 points; a tie does not replace the device already taken.
        EXPECT_EQ(tekst(e, u"dbeNAZWAURZ"_s), u"RTG B"_s);
        EXPECT_EQ(tekst(e, u"dbeWARTRYZYKAURZ"_s), u"7"_s);
        EXPECT_EQ(tekst(e, u"dbeNAZWASUBST"_s), u"Co-60"_s);
        EXPECT_EQ(tekst(e, u"dbeWARTRYZYKASUBST"_s), u"12"_s) << "group 2 at 10 MBq: class 2, and 10 from the choices";
        EXPECT_TRUE(e.DescrData->toPlainText().startsWith(u"Wykonano obliczenia na danych szczegółowych."_s));
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    }));
    // In SQL a NULL operand makes the whole || expression NULL, so this also checks that no listed
    // column was left NULL. 331 is the three choices of RTG B, and the last 1 is the flag karta
    // stored.
    EXPECT_EQ(pole(u"SELECT NAZWAURZ || '/' || WARTRYZYKAURZ || '/' || EMAXURZ || IMAX || BLOKADA || '/' || "
                   u"NAZWASUBST || '/' || WARTRYZYKASUBST || '/' || GRUPA || '/' || AKTYWPRZEDZ || '/' || "
                   u"PRZEKRDAWKA FROM PPRMJON WHERE ID = :Id"_s)
                  .toString(),
              u"RTG B/7/331/Co-60/12/1/2/1"_s)
        << "the dose flag is not the editor's";
    // Each item is number:kind:points. The inner query sorts by POMIARID so that the list comes
    // out in a fixed order.
    EXPECT_EQ(pole(u"SELECT LIST(POMIARID || ':' || TYP || ':' || WARTRYZYKA, ' ') FROM "
                   u"(SELECT * FROM PPRMJONP WHERE ID = :Id ORDER BY POMIARID)"_s)
                  .toString(),
              u"1:1:5 2:1:7 3:2:12 4:1:7"_s);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
}

// The activities are added as fractions of a limit per group: the sum 0.5 + 0.6 implies 1 MBq for
// group 1 and 100 MBq for group 3. The class of the total then applies to each substance on the
// card.
TEST_F(IonizingCards, SubstancesOfDifferentGroupsShareOneActivityClass) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(3);
    karta();
    EXPECT_TRUE(otworz([](TEdPromJonForm& e) {
        // Group 1 at 0.5 MBq (class 1) and group 3 at 60 MBq (class 1): 0.5 + 0.6 = 1.1, class 2.
        dwuklik(e, -1, [](TEdPromJonSzczForm& d) { opisz(d, {1, u"I-131"_s, {1, 1, 1, 1, 1, 1}, 0, u"0.5"_s}); });
        EXPECT_EQ(e.PTbl.fieldByName(u"AKTYWPRZEDZ"_s).asInteger(), 1) << "alone: its own class";
        nowyWiersz(e);
        dwuklik(e, 1, [](TEdPromJonSzczForm& d) { opisz(d, {1, u"Tc-99m"_s, {1, 1, 1, 1, 1, 1}, 2, u"60"_s}); });
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    }));
    // Adding Tc-99m also rewrites the earlier row: I-131 goes from class 1 to 2, and its points
    // become 6 from the choices plus 2, that is 8.
    EXPECT_EQ(pole(u"SELECT LIST(NAZWA || ':' || AKTYWPRZEDZ || ':' || WARTRYZYKA, ' ') FROM "
                   u"(SELECT * FROM PPRMJONP WHERE ID = :Id ORDER BY POMIARID)"_s)
                  .toString(),
              u"I-131:2:8 Tc-99m:2:8"_s);
    EXPECT_EQ(pole(u"SELECT WARTRYZYKASUBST || '/' || AKTYWPRZEDZ FROM PPRMJON WHERE ID = :Id"_s).toString(), u"8/2"_s);
}

// The question protects data already stored: No puts the old kind back, Yes empties the panel, and
// after a Yes further changes in the same opening pass without asking.
TEST_F(IonizingCards, ChangingTheKindOfAStoredSourceAsksOncePerOpening) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(3);
    karta();
    zrodlo(1, 1, u"RTG"_s, 3);
    otworz([&](TEdPromJonForm& e) {
        dwuklik(e, 0, [&](TEdPromJonSzczForm& d) {
            TfrmPromJon& f = forma();
            EXPECT_EQ(d.cbTyp->currentIndex(), 0);
            EXPECT_EQ(f.eNazwaUrz->text(), u"RTG"_s);
            EXPECT_EQ(f.eWartRyzykaUrz->text(), u"3"_s) << "the stored points as stored";
            EXPECT_TRUE(f.lUwagaUrz->isHidden()) << "no notes in the dialog";
            // The answer is queued before the combo is touched, because the question comes up
            // while the index changes.
            prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {}, u"Wykryto zmianę źródła"_s);
            kelm::test::wybierzJon(d.cbTyp, 1);
            EXPECT_EQ(d.cbTyp->currentIndex(), 0) << "No: the kind stays";
            EXPECT_EQ(f.eNazwaUrz->text(), u"RTG"_s);
            prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Dane zostaną utracone"_s);
            kelm::test::wybierzJon(d.cbTyp, 1);
            EXPECT_EQ(f.gbPromJonSubst->parentWidget(), d.tsPromJon);
            EXPECT_TRUE(f.eNazwaUrz->text().isEmpty()) << "the data are dropped";
            EXPECT_EQ(prompts->calls.back().caption, u"Zmiana źródła ?"_s);
            kelm::test::wybierzJon(d.cbTyp, 0); // a second change: no question
            QTest::mouseClick(d.IgnoreBtn, Qt::LeftButton);
        });
        EXPECT_EQ(e.PTbl.fieldByName(u"TYP"_s).asInteger(), 1) << "Rezygnuj writes nothing";
        // isHidden and not isVisible: the panel is off screen at this point, so isVisible would be
        // false even for a label that nobody hid.
        EXPECT_FALSE(forma().lUwagaUrz->isHidden()) << "the notes back after the dialog";
        // Qt deletes child widgets with their parent, so a panel left on the dialog's page would
        // be lost with the dialog. It has to be handed back to a parent of its own.
        EXPECT_NE(forma().gbPromJonUrz->parentWidget(), nullptr);
        EXPECT_FALSE(forma().gbPromJonUrz->isVisible()) << "the panel back where it was";
        QTest::mouseClick(e.IgnoreBtn, Qt::LeftButton);
    });
}

// The refusals follow one another in a single dialog, each opisz typing over what the last one
// left. dwuklik finally cancels it.
TEST_F(IonizingCards, AnIncompleteOrNonNumericSourceIsRefusedAndNothingWritten) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(3);
    karta();
    otworz([&](TEdPromJonForm& e) {
        dwuklik(e, -1, [&](TEdPromJonSzczForm& d) {
            QTest::mouseClick(d.OKBtn, Qt::LeftButton);
            EXPECT_TRUE(d.isVisible()) << "no kind chosen: the dialog stays";
            prompts->expectMessage(u" Uwaga: Nie wszystkie parametry dla urządzenia zostały określone"_s);
            // Two of the three choices are given, so cbBlokada stays unset.
            opisz(d, {0, u"RTG"_s, {1, 1}});
            EXPECT_TRUE(d.isVisible());
            // A kind of a source not stored yet changes without a question.
            prompts->expectMessage(
                u" Uwaga: Nie wszystkie parametry dla substancji promieniotwórczej zostały określone"_s);
            // The six choices and the activity are valid here; the group left at -1 is the one
            // thing missing.
            opisz(d, {1, u"Co-60"_s, {1, 1, 1, 1, 1, 1}, -1, u"5"_s});
            EXPECT_TRUE(d.isVisible()) << "no group";
            prompts->expectError(u" Niepoprawna liczba !!!"_s); // the activity left
            prompts->expectError(u" Niepoprawna liczba !!!"_s); // and at Ok
            opisz(d, {1, u"Co-60"_s, {1, 1, 1, 1, 1, 1}, 0, u"5 MBq"_s});
            EXPECT_TRUE(d.isVisible());
        });
        // The double click on the empty grid had appended a row for the dialog; cancelling has to
        // take it away again.
        EXPECT_EQ(e.PTbl.recordCount(), 0) << "nothing written";
        QTest::mouseClick(e.IgnoreBtn, Qt::LeftButton);
    });
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PPRMJONP WHERE ID = :Id"_s).toInt(), 0);
}

TEST_F(IonizingCards, ACardNeverComputedStartsFromItsSources) {
    kelm::test::PrompterGuard prompts;
    // Status 1 with sources (a copied measurement): the result is that of the sources.
    czynnikSesji(1);
    karta();
    // 6 points with choices that add up to 3: the 6 expected below shows that the stored points
    // are used, not a new sum.
    zrodlo(1, 1, u"RTG"_s, 6);
    otworz([](TEdPromJonForm& e) {
        EXPECT_EQ(tekst(e, u"dbeNAZWAURZ"_s), u"RTG"_s);
        EXPECT_EQ(tekst(e, u"dbeWARTRYZYKAURZ"_s), u"6"_s);
        EXPECT_EQ(tekst(e, u"dbeWARTRYZYKASUBST"_s), u" "_s) << "no substance: a blank";
        QTest::mouseClick(e.IgnoreBtn, Qt::LeftButton);
    });
    EXPECT_EQ(pole(u"SELECT NAZWAURZ || '/' || WARTRYZYKAURZ FROM PPRMJON WHERE ID = :Id"_s).toString(), u"Okno/4"_s)
        << "cancelling keeps the stored values";

    // Without sources the card has no device: the entry page's is not shown, saved nor printed.
    exec(u"DELETE FROM PPRMJONP"_s);
    otworz([](TEdPromJonForm& e) {
        EXPECT_EQ(tekst(e, u"dbeNAZWAURZ"_s), QString());
        EXPECT_EQ(tekst(e, u"dbeWARTRYZYKAURZ"_s), u" "_s);
        QTest::mouseClick(e.IgnoreBtn, Qt::LeftButton);
    });
    EXPECT_EQ(pole(u"SELECT NAZWAURZ FROM PPRMJON WHERE ID = :Id"_s).toString(), u"Okno"_s)
        << "cancelling keeps the stored values";
    // Saving without sources clears the card's device: an empty name, 0 points and -1 for a choice
    // not made. The name has to be stored as an empty text, since NULL would make the whole result
    // below NULL.
    otworz([](TEdPromJonForm& e) { QTest::mouseClick(e.OKBtn, Qt::LeftButton); });
    EXPECT_EQ(pole(u"SELECT NAZWAURZ || '/' || WARTRYZYKAURZ || '/' || IMAX FROM PPRMJON WHERE ID = :Id"_s)
                  .toString(),
              u"/0/-1"_s);
}

TEST_F(IonizingCards, ACardKeepsNoDeviceThatIsNotAmongItsSources) {
    kelm::test::PrompterGuard prompts;
    // A computed card with its device (4 points, as the card row holds it) and a substance.
    czynnikSesji(3);
    karta();
    // The same name and points as the card row, so card and sources agree when the editor opens.
    zrodlo(1, 1, u"Okno"_s, 4);
    // Written out because zrodlo fills the columns as for a device. A substance needs its group,
    // activity and class, and has -1 in the three device choices.
    exec(u"INSERT INTO PPRMJONP (ID, POMIARID, TYP, NAZWA, WARTRYZYKA, EMAXURZ, IMAX, BLOKADA, GRUPA, AKTYW, "
         u"AKTYWPRZEDZ, TYPCZYNNOSCI, RODZPRM, POLOKRES, EMAXSUBST, ROWNWARTEKSP, MAXZASIEGPRMBETA) "
         u"VALUES (:Id, 2, 2, 'Kobalt', 9, -1, -1, -1, 1, 2, 1, 0, 0, 0, 0, 0, 0)"_s,
         {{u"Id"_s, kJcPom}});
    otworz([&](TEdPromJonForm& e) {
        EXPECT_EQ(tekst(e, u"dbeNAZWAURZ"_s), u"Okno"_s);
        // The device row deleted with the grid's keys: the card has no device left.
        QTableView* v = e.DBGridChrono;
        // The delete key acts on the current row, so the device in row 0 is made current first.
        v->setFocus();
        v->setCurrentIndex(v->model()->index(0, 1));
        prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {},
                        u"Usunąć wskazany wiersz ?"_s);
        QTest::keyClick(v, Qt::Key_Delete, Qt::ControlModifier);
        kelm::test::pumpEvents();
        ASSERT_EQ(e.PTbl.recordCount(), 1);
        EXPECT_EQ(tekst(e, u"dbeNAZWASUBST"_s), u"Kobalt"_s);
        EXPECT_EQ(tekst(e, u"dbeNAZWAURZ"_s), QString()) << "no device source: no device";
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    // The deletion reaches the card row on saving: the device is cleared to an empty name and 0
    // points, while the substance stays.
    EXPECT_EQ(
        pole(u"SELECT NAZWAURZ || '/' || WARTRYZYKAURZ || '/' || NAZWASUBST FROM PPRMJON WHERE ID = :Id"_s)
            .toString(),
        u"/0/Kobalt"_s);
}

TEST_F(IonizingCards, AReadOnlyUserOpensNoSource) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(3);
    karta();
    zrodlo(1, 1, u"RTG"_s, 6);
    // Changed after the rows are inserted and before the editor opens, so the editor runs with
    // read access.
    zaloguj(kelm::core::pdOdczyt);
    otworz([](TEdPromJonForm& e) {
        QTableView* v = e.DBGridChrono;
        // The click is made directly, since dwuklik expects the source dialog to open and would
        // fail here.
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 2)).center());
        kelm::test::pumpEvents();
        // The editor's pointer to the dialog is still null, so the dialog was not even created.
        EXPECT_EQ(e.EdPromJonSzczForm, nullptr) << "no dialog";
        QTest::mouseClick(e.IgnoreBtn, Qt::LeftButton);
    });
    EXPECT_EQ(pole(u"SELECT WARTRYZYKA FROM PPRMJONP WHERE ID = :Id"_s).toInt(), 6);
}

} // namespace
