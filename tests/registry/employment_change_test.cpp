// The employment-change notice at start-up and the one-time fill of the stored multiples, on
// the demo database: who is offered, "Tak" with a locked workstation, "Anuluj", the texts of the
// files, and the multiples filled when the table is empty.

#include "core/database_connection.h"
#include "platform/db/database.h"
#include "registry/employment_change.h"
#include "registry/employment_change_notice.h"
#include "registry/main_window.h"
#include "registry_test_support.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "support/test_values.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

// Works on two workstations of the demo database: the lathe operator's and one other. Tests set
// marks and queue answers first, then call open(), because showing the main window is what starts
// the notice.
class EmploymentChange : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"employment-change"_s);
        kelm::test::loginWithEveryRight(2);
        tokarz = idOf(u"ST-00001"_s);
        // The lowest ID among the workstations not deleted, apart from the lathe operator's, so
        // the choice is the same on each run.
        inny =
            db().scalar(
                    u"SELECT FIRST 1 s.ID FROM OStanow s JOIN OStrukt o ON o.ID = s.ID WHERE o.Usuniety = 0 "_s
                    u"AND s.ID <> :T ORDER BY s.ID"_s,
                    {{u"T"_s, tokarz}})
                .toInt();
        ASSERT_GT(tokarz, 0);
        ASSERT_GT(inny, 0);
    }
    void TearDown() override {
        // The window goes before the demo program it was opened on is taken down.
        window.reset();
        kelm::test::resetDemoProgram();
    }
    kelm::db::Database& db() { return kelm::core::DajBazeDanych(); }
    int idOf(const QString& kod) {
        return db().scalar(u"SELECT ID FROM OStrukt WHERE Kod = :K"_s, {{u"K"_s, kod}}).toInt();
    }
    // The mark is what makes the notice offer a workstation; marked() reads it back after the run.
    void mark(int id) { db().exec(u"UPDATE OStanow SET ZmStrZatr = 1 WHERE ID = :I"_s, {{u"I"_s, id}}); }
    int marked(int id) {
        return db().scalar(u"SELECT ZmStrZatr FROM OStanow WHERE ID = :I"_s, {{u"I"_s, id}}).toInt();
    }
    QString name(int id) {
        return db().scalar(u"SELECT SkrotNazwa FROM OStrukt WHERE ID = :I"_s, {{u"I"_s, id}}).toString();
    }
    // A new workstation without sessions beside the lathe operator's.
    int newWorkstation() {
        // One above the highest ID in use, so it cannot clash with an existing element.
        const int id = db().scalar(u"SELECT MAX(ID) + 1 FROM OStrukt"_s).toInt();
        // Kind, position and date are copied from the lathe operator's row, so the new one fits
        // into the structure without knowing its values.
        db().exec(
            u"INSERT INTO OStrukt (ID, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, Nazwa, Usuniety, DataUtw) "_s
            u"SELECT :I, IDRodzStrukt, NrPoz, 1, 'Frezer', 'ST-FREZ', 'Frezer', 0, DataUtw FROM OStrukt "_s
            u"WHERE ID = :T"_s,
            {{u"I"_s, id}, {u"T"_s, tokarz}});
        // Inserted with the mark already set, so the caller need not call mark().
        db().exec(u"INSERT INTO OStanow (ID, ZmStrZatr) VALUES (:I, 1)"_s, {{u"I"_s, id}});
        return id;
    }
    // Handlers and expected prompts must be in place before this call, since the notice is modal
    // and runs while the window is being shown.
    void open() {
        window = std::make_unique<TfrmStanowiska>();
        window->show();
        kelm::test::pumpEvents();
    }
    QString readText(const QString& path) { return kelm::test::readFile(path); }
    int tokarz = 0;
    int inny = 0;
    std::unique_ptr<TfrmStanowiska> window;
};

TEST(EmploymentChangeTexts, PathsIndentedPerLevel) {
    // Each level ends with a carriage return, the last one too, and that must not add an empty
    // line.
    const QString path = u"Zakład\rWydział\rTokarz\r"_s;
    // Four spaces for each level: none for the first, 4 for the second, 8 for the third.
    EXPECT_EQ(WierszeSciezki(path), (QStringList{u"Zakład"_s, u"    Wydział"_s, u"        Tokarz"_s}));
    // The report keeps the carriage return of each level and adds a line break between levels,
    // hence "\r\r\n"; the agent follows the last level after " / ".
    EXPECT_EQ(WpisRaportu(path, u"Hałas"_s), u"\r\nZakład\r\r\n    Wydział\r\r\n        Tokarz\r / Hałas"_s);
    EXPECT_EQ(WierszeSciezki(u"\r"_s), QStringList{QString()}) << "an unknown element gives one empty line";
    EXPECT_EQ(TekstListy({u"A"_s, u"    B"_s}), u"\r\nA\r\n    B"_s);
    QString error;
    // The folder "missing" does not exist, so writing fails and the reason comes back in error.
    EXPECT_FALSE(ZapiszTekst(kelm::test::freshDir(u"no-file"_s) + u"/missing/x.txt"_s, u"x"_s, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(EmploymentChange, TakRecomputesGradesSkipsLockedAndHidden) {
    // The newest session of the lathe operator gets a computed grade no group gives; the final
    // grade must stay.
    const int session =
        db().scalar(u"SELECT MAX(ID) FROM OSesPom WHERE IDStan = :T AND Data <= CURRENT_DATE"_s,
                    {{u"T"_s, tokarz}})
            .toInt();
    ASSERT_GT(session, 0);
    // 40 acts as a marker: a row still holding it afterwards was not recomputed. The 20 in the
    // other column must survive the same run.
    db().exec(u"UPDATE PCzynSes SET OcenaKomp = 40, OcenaKonc = 20 WHERE IdSesjaPom = :S"_s,
              {{u"S"_s, session}});
    const int hidden = idOf(u"ST-00003"_s);
    ASSERT_GT(hidden, 0);
    // The hidden and the locked workstation must differ, or the two cases would merge into one.
    ASSERT_NE(hidden, inny);
    // A row here hides the element from the user given in it.
    db().exec(u"INSERT INTO ADostepStrukt (IdStrukt, IdUzytk) VALUES (:I, 1)"_s, {{u"I"_s, hidden}});
    for (int id : {tokarz, inny, hidden})
        mark(id);
    // Another computer holds the lock of the other workstation.
    db().exec(u"UPDATE OStanow SET CompName = 'INNY', CzasRozp = CURRENT_TIMESTAMP, CzasZak = NULL, "_s
              u"IdPolaczenia = NULL WHERE ID = :I"_s,
              {{u"I"_s, inny}});
    const QString report = kelm::test::freshDir(u"employment-report"_s) + u"/zmiany.txt"_s;

    // The prompts come in this order: a file for the report, the message that grades were changed,
    // then a second file that is refused.
    kelm::test::PrompterGuard prompts;
    prompts->expectSaveFile(report);
    prompts->expectMessage(u"wyliczona ocena ryzyka została zmieniona automatycznie"_s);
    prompts->expect(kelm::ui::PromptKind::SaveFile, kelm::ui::Answer::Cancel);
    QString offered, lockedList;
    bool closeShown = false, noteShown = false, yesHidden = false;
    whenModalShown(u"frmZmStrZatr"_s, [&](QWidget* w) {
        // Read before bTak is pressed; the same field then shows the workstations left out because
        // of a lock.
        offered = child<QPlainTextEdit>(w, u"mStanowiska"_s)->toPlainText();
        child<QPushButton>(w, u"bTak"_s)->click();
        lockedList = child<QPlainTextEdit>(w, u"mStanowiska"_s)->toPlainText();
        // isHidden tells whether the widget itself was hidden, whatever the state of its parent
        // window.
        closeShown = !child<QPushButton>(w, u"bZamknij"_s)->isHidden();
        noteShown = !child<QLabel>(w, u"Tekst3"_s)->isHidden();
        yesHidden = child<QPushButton>(w, u"bTak"_s)->isHidden();
        child<QPushButton>(w, u"bZamknij"_s)->click();
    });
    open();

    EXPECT_TRUE(offered.contains(u"        Tokarz"_s)) << offered.toStdString();
    EXPECT_TRUE(offered.contains(name(inny)));
    EXPECT_FALSE(offered.contains(name(hidden))) << "a workstation hidden from the user is not offered";
    EXPECT_TRUE(closeShown && noteShown && yesHidden);
    EXPECT_TRUE(lockedList.contains(name(inny)));
    // The lathe operator's workstation was recomputed, so it must not be among the locked ones.
    EXPECT_FALSE(lockedList.contains(u"Tokarz"_s));

    EXPECT_EQ(marked(tokarz), 0);
    EXPECT_EQ(marked(inny), 1) << "a locked workstation keeps its mark";
    // Hidden workstations are left alone without a word, so their mark stays too.
    EXPECT_EQ(marked(hidden), 1);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PCzynSes WHERE IdSesjaPom = :S AND OcenaKomp = 40"_s,
                          {{u"S"_s, session}})
                  .toInt(),
              0);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PCzynSes WHERE IdSesjaPom = :S AND OcenaKonc <> 20"_s,
                          {{u"S"_s, session}})
                  .toInt(),
              0)
        << "the final grades stay";
    const QString text = readText(report);
    EXPECT_TRUE(text.startsWith(u"\r\n"_s));
    EXPECT_TRUE(text.endsWith(u"\r\n"_s));
    EXPECT_TRUE(text.contains(u"        Tokarz\r / "_s)) << text.toStdString();
    // The text is held in a static member and can still be read after the notice has closed; the
    // file adds one line break at its end.
    EXPECT_EQ(TfrmZmStrZatr::RaportZmian + u"\r\n"_s, text);
    // The lock taken for the recomputation is given back.
    EXPECT_EQ(
        db().scalar(u"SELECT COUNT(*) FROM OStanow WHERE ID = :T AND CzasZak IS NULL AND CompName = 'TU'"_s,
                    {{u"T"_s, tokarz}})
            .toInt(),
        0);
}

TEST_F(EmploymentChange, WorkstationWithoutSessionsLosesItsMarkSilently) {
    const int frezer = newWorkstation();
    kelm::test::PrompterGuard prompts;
    // The only prompt expected: with nothing recomputed there is no report, so a question about a
    // file would fail the test.
    prompts->expectMessage(u"Na żadnym stanowisku istotna zmiana struktury zatrudnienia"_s);
    whenModalShown(u"frmZmStrZatr"_s, [&](QWidget* w) { child<QPushButton>(w, u"bTak"_s)->click(); });
    open();
    // With no sessions there is nothing to recompute, so the mark is simply cleared.
    EXPECT_EQ(marked(frezer), 0);
    EXPECT_TRUE(TfrmZmStrZatr::RaportZmian.isEmpty());
}

TEST_F(EmploymentChange, AnulujSavesTheListAndKeepsTheMarks) {
    mark(tokarz);
    mark(inny);
    const QString list = kelm::test::freshDir(u"employment-list"_s) + u"/lista.txt"_s;
    kelm::test::PrompterGuard prompts;
    // The list goes to a file although the user declined the recomputation.
    prompts->expectSaveFile(list);
    QString shown;
    whenModalShown(u"frmZmStrZatr"_s, [&](QWidget* w) {
        shown = child<QPlainTextEdit>(w, u"mStanowiska"_s)->toPlainText();
        child<QPushButton>(w, u"bNie"_s)->click();
    });
    open();
    EXPECT_EQ(marked(tokarz), 1);
    EXPECT_EQ(marked(inny), 1);
    // The text field separates lines with "\n" and the file with "\r\n", so the shown text is
    // converted and given a break before and after.
    EXPECT_EQ(readText(list), u"\r\n"_s + shown.split(u'\n').join(u"\r\n"_s) + u"\r\n"_s);
    // Closed here so that the next open() stands for a new start of the program.
    window.reset();

    // The notice comes again at the next start.
    bool again = false;
    whenModalShown(u"frmZmStrZatr"_s, [&](QWidget* w) {
        again = true;
        // Queued from inside the handler, just before the button that asks for the file; the
        // answer refuses it.
        prompts->expect(kelm::ui::PromptKind::SaveFile, kelm::ui::Answer::Cancel);
        child<QPushButton>(w, u"bNie"_s)->click();
    });
    open();
    EXPECT_TRUE(again);
}

TEST_F(EmploymentChange, MultiplesFilledOnceWhenTheirTableIsEmpty) {
    const int stored = db().scalar(u"SELECT COUNT(*) FROM PCzynSesKrotn"_s).toInt();
    ASSERT_GT(stored, 0);
    // The function returns how many it filled, and 0 when the table already has rows.
    EXPECT_EQ(PrzeliczKrotnosci(db()), 0) << "stored multiples present: nothing to do";
    db().exec(u"DELETE FROM PCzynSesKrotn"_s);
    open();
    const int filled = db().scalar(u"SELECT COUNT(*) FROM PCzynSesKrotn"_s).toInt();
    EXPECT_GT(filled, 0) << "the first show of the main window fills them";
    // Looks for multiples whose ID matches no row of PCzynSes; the fill must leave none.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM PCzynSesKrotn k LEFT JOIN PCzynSes p ON p.ID = k.ID "_s
                          u"WHERE p.ID IS NULL"_s)
                  .toInt(),
              0);
    // A second run finds the rows just filled and adds nothing.
    EXPECT_EQ(PrzeliczKrotnosci(db()), 0);
}

} // namespace
