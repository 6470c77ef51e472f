// The options dialog: its controls, the immediate changes of the options, refused numbers and
// what OK stores.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/my_ini_file.h"
#include "core/options.h"
#include "core/options_dialog.h"
#include "core/program_state.h"
#include "core/window_registry.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "support/test_env.h"
#include "support/test_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::test::readFile;
using namespace kelm::core;

namespace {

// Each test has its own configuration file and its own copy of the template database. The copy is
// opened twice, once as the program's database and once as check, so a value read through check
// has really been committed by the dialog. Program state, options, the logged-in user and the
// window registry are global, which is why they are reset around each test.
class OptionsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        resetOpcje();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        iniPath = kelm::test::freshDir(u"dlg_"_s + QString::fromLatin1(info->name())) + u"/dorw.ini"_s;
        dbPath = kelm::test::templateDatabaseCopy();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_FALSE(dbPath.isEmpty());
        setDatabaseForTests(kelm::test::openTestDatabase(dbPath));
        check = kelm::test::openTestDatabase(dbPath);
        // A user who may change the options (one of the administration menu's rights in full).
        TPrawaDostepu::Wartosci rights{};
        rights.fill(pdPelny);
        ustawZalogowanegoUzytkownika({1, u"admin"_s, u"admin"_s, std::make_shared<TPrawaDostepu>(rights)});
    }
    void TearDown() override {
        resetZalogowanegoUzytkownika();
        windowRegistry().clear();
        resetProgramState();
        resetOpcje();
    }
    // Loads the options from a configuration file with these settings and builds the dialog.
    std::unique_ptr<TfrmSort> open(const QString& settings = {}) {
        QFile f(iniPath);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((u"[SavedSettings]\r\n"_s + settings).toUtf8());
        f.close();
        // The order matters: the file is written and closed first, then opened as the
        // configuration, then the options are loaded, and only then is the dialog built from them.
        programState().IniFile = std::make_unique<TMyIniFile>(iniPath);
        WczytajOpcje();
        auto dlg = std::make_unique<TfrmSort>();
        // Called by hand because the window is not shown here; it fills the controls from the
        // options.
        dlg->FormShow();
        return dlg;
    }
    QString iniPath, dbPath;
    std::unique_ptr<kelm::db::Database> check;
};

TEST_F(OptionsDialog, ControlsCarryTheirNames) {
    kelm::test::PrompterGuard g;
    auto dlg = open();
    EXPECT_EQ(dlg->objectName(), u"frmSort"_s);
    EXPECT_EQ(dlg->windowTitle(), u"Dodatkowe czynności administracyjne"_s);
    auto* tabs = kelm::test::child<QTabWidget>(dlg.get(), u"pcDanePom"_s);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), u"Pomiary "_s);
    EXPECT_EQ(tabs->tabText(3), u"Wydruki "_s);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // Settings with an empty control name have no widget of their own and are skipped. For the
    // rest the name in the table must match an object name in the dialog, otherwise the setting
    // and its control cannot be paired.
    for (const OptionSetting& s : optionSettings()) {
        if (!s.control.isEmpty()) {
            EXPECT_NE(kelm::test::child<QWidget>(dlg.get(), s.control), nullptr) << s.control.toStdString();
        }
    }
    for (const OParamColumn& c : oparamColumns())
        EXPECT_NE(kelm::test::child<QWidget>(dlg.get(), c.control), nullptr) << c.control.toStdString();
    EXPECT_NE(kelm::test::child<TBitBtnWithColor>(dlg.get(), u"bOk"_s), nullptr);
    EXPECT_EQ(dlg->edTxtTerminAuto->maxLength(), 32);
    EXPECT_EQ(dlg->edStopkaOg->maxLength(), 100);
    EXPECT_EQ(dlg->edTxtTerminAuto->text(), u"(-)"_s); // from OPARAM
}

// Accreditation can be chosen only with logo choice 2. The test checks this both when the dialog
// opens and after a click, since the two paths must agree. The stored text "T" selects choice 1.
TEST_F(OptionsDialog, LogoChoiceAndAccreditation) {
    kelm::test::PrompterGuard g;
    auto dlg = open(u"GLOBAL.LogoLab.Str=T\r\n"_s);
    EXPECT_EQ(dlg->rgLogoLab->ItemIndex(), 1);
    EXPECT_FALSE(dlg->rgPCA->isEnabled());

    // Writes the configuration file anew and builds a second dialog; the first is destroyed only
    // when the result is assigned.
    dlg = open(u"GLOBAL.LogoLab.Str=2\r\nGLOBAL.LabPCA.Str=1\r\n"_s);
    EXPECT_EQ(dlg->rgLogoLab->ItemIndex(), 2);
    EXPECT_TRUE(dlg->rgPCA->isEnabled());
    EXPECT_EQ(dlg->rgPCA->ItemIndex(), 1);

    // click() sends the same signals as a user would, so the option and the dependent group change
    // without OK.
    dlg->rgLogoLab->button(0)->click();
    EXPECT_EQ(Opcje().LogoLab, 0);
    EXPECT_FALSE(dlg->rgPCA->isEnabled());
    dlg->rgLogoLab->button(2)->click();
    EXPECT_TRUE(dlg->rgPCA->isEnabled());
}

// The position of a button is not the value of the option. In rgNumStr and rgKPIdent the first
// button means on, while in rgMetPom the second one selects the dosimetric method. KopiujDodInfo
// is kept as a number, so unticking its box gives 0.
TEST_F(OptionsDialog, ControlsChangeTheOptionsAtOnce) {
    kelm::test::PrompterGuard g;
    auto dlg = open(
        u"GLOBAL.NumStr.Str=T\r\nGLOBAL.MetodPomiar.Str=Dozymetryczna\r\nGLOBAL.KopiujDodInfo.Str=1\r\n"_s);
    EXPECT_EQ(dlg->rgNumStr->ItemIndex(), 0);
    EXPECT_EQ(dlg->rgMetPom->ItemIndex(), 1);
    EXPECT_EQ(dlg->rgKPIdent->ItemIndex(), 0); // missing: on
    EXPECT_TRUE(dlg->cbKopiujDodInfo->isChecked());

    dlg->rgNumStr->button(1)->click();
    EXPECT_FALSE(Opcje().NumStr);
    dlg->rgMetPom->button(0)->click();
    EXPECT_FALSE(Opcje().MetodaDozym);
    dlg->rgKPIdent->button(1)->click();
    EXPECT_FALSE(Opcje().WydrKPIdent);
    dlg->cbKopiujDodInfo->click();
    EXPECT_EQ(Opcje().KopiujDodInfo, 0);
    dlg->rgNrStrJust->button(1)->click();
    EXPECT_EQ(Opcje().NrStrJust, 1);

    // The dosimetric formula says which one it is; showing the dialog says nothing.
    g->expectMessage(u"/ 480[minut]"_s);
    dlg->rgWzorDozym->button(1)->click();
    EXPECT_EQ(Opcje().WzorDozym, 1);
    g->expectMessage(u"/ (t1 + t2 +...+ tn)"_s);
    // The message appears during the click, so it has to be announced beforehand.
    dlg->rgWzorDozym->button(0)->click();
    EXPECT_EQ(Opcje().WzorDozym, 0);
    // The last click left the option at 0. It is changed here without the dialog, so that FormShow
    // really has to move the selection to 1, and no message is announced for that.
    Opcje().WzorDozym = 1;
    dlg->FormShow();
    EXPECT_EQ(dlg->rgWzorDozym->ItemIndex(), 1);
}

TEST_F(OptionsDialog, WrongNumbersAreRefusedAndNothingIsStored) {
    kelm::test::PrompterGuard g;
    auto dlg = open();
    const QString before = readFile(iniPath);

    // The decimal separator here is the point, so a comma makes the text invalid. The option keeps
    // its previous value of 10.0.
    dlg->eTopMargin->setText(u"1,5"_s);
    g->expectMessage(u"Zły format danych!"_s);
    EXPECT_FALSE(dlg->eTopMarginExit(dlg->eTopMargin));
    EXPECT_EQ(Opcje().TopMargin, u"10.0"_s);

    // OK with the wrong text: refused once more, nothing stored, the dialog stays open.
    dlg->edStopkaOg->setText(u"nowa stopka"_s);
    dlg->bOkClick(); // the field was just refused on leaving it: no second message
    g->expectMessage(u"Zły format danych!"_s);
    // The margin is corrected and another field made wrong, so this OK has a new error to report
    // and one message is expected.
    dlg->lOpuszczonaStrukt->setText(u"x"_s);
    dlg->eTopMargin->setText(u"12"_s);
    dlg->bOkClick();
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(readFile(iniPath), before);
    EXPECT_EQ(check->scalar(u"SELECT StopkaOg FROM OPARAM"_s).toString(), QString());

    dlg->lOpuszczonaStrukt->setText(u"2"_s);
    EXPECT_TRUE(dlg->eTopMarginExit(dlg->lOpuszczonaStrukt));
    // The margin of 12 was typed without leaving its field separately, yet the options hold it now
    // together with the 2.
    EXPECT_EQ(Opcje().TopMargin, u"12"_s);
    EXPECT_EQ(Opcje().KPOpuszczonaStrukt, 2);

    // Logo height: only numbers; unticking stores 0.
    dlg->cbLogoWys->click();
    EXPECT_TRUE(dlg->eLogoWys->isEnabled());
    EXPECT_EQ(dlg->eLogoWys->text(), u"0"_s);
    dlg->eLogoWys->setText(u"abc"_s);
    g->expectMessage(u"Zły format danych!"_s);
    EXPECT_FALSE(dlg->eLogoWysExit());
    dlg->eLogoWys->setText(u"20.5"_s);
    EXPECT_TRUE(dlg->eLogoWysExit());
    EXPECT_EQ(Opcje().LogoWys, 20.5);
    // Unticking discards the 20.5: the option and the text both return to 0 and the field is
    // locked, so no height remains without its tick.
    dlg->cbLogoWys->click();
    EXPECT_EQ(Opcje().LogoWys, 0.0);
    EXPECT_FALSE(dlg->eLogoWys->isEnabled());
    EXPECT_EQ(dlg->eLogoWys->text(), u"0"_s);
}

// The limits themselves are allowed: 0 and 50 for the margins, 0 and 20 for the structure levels,
// 100 for the logo height. Values just outside, such as 50.5, 21 or -1, are refused with a message
// naming the field and its range.
TEST_F(OptionsDialog, NumbersOutsideTheirRangesAreRefusedWithTheFieldAndTheRange) {
    kelm::test::PrompterGuard g;
    auto dlg = open();
    const QString before = readFile(iniPath);
    const QString kZly = u"Zły format danych!\r\n"_s;
    struct Case {
        QLineEdit* field;
        QString text;
        QString message; // empty: taken over
    };
    // The cases run in order on one dialog. Accepted texts stay in their fields, which gives the
    // 0, 50 and 20 checked after the loop.
    const Case cases[] = {
        {dlg->eTopMargin, u"-5"_s, kZly + u"Margines górny: dozwolone wartości od 0 do 50 [mm]"_s},
        {dlg->eTopMargin, u"50.5"_s, kZly + u"Margines górny: dozwolone wartości od 0 do 50 [mm]"_s},
        {dlg->eTopMargin, u"0"_s, {}},
        {dlg->eBottomMargin, u"1000"_s, kZly + u"Margines dolny: dozwolone wartości od 0 do 50 [mm]"_s},
        {dlg->eBottomMargin, u"50"_s, {}},
        {dlg->lOpuszczonaStrukt, u"-1"_s,
         kZly + u"Ilość niedrukowanych poziomów struktury organizacyjnej: dozwolone wartości od 0 do 20"_s},
        {dlg->lOpuszczonaStrukt, u"21"_s,
         kZly + u"Ilość niedrukowanych poziomów struktury organizacyjnej: dozwolone wartości od 0 do 20"_s},
        {dlg->lOpuszczonaStrukt, u"20"_s, {}},
    };
    for (const Case& c : cases) {
        const QString old = c.field->text();
        c.field->setText(c.text);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dlg->eTopMarginExit(c.field)) << c.text.toStdString();
            continue;
        }
        // Any message is accepted at this point; its full text is compared afterwards from the
        // recorded call, so field name and range must match exactly.
        g->expectMessage();
        EXPECT_FALSE(dlg->eTopMarginExit(c.field)) << c.text.toStdString();
        EXPECT_EQ(g->calls.last().text, c.message);
        // A refused text left in its field would still be there for the following cases and for
        // the OK at the end.
        c.field->setText(old);
    }
    EXPECT_EQ(Opcje().TopMargin, u"0"_s);
    EXPECT_EQ(Opcje().BottomMargin, u"50"_s);
    EXPECT_EQ(Opcje().KPOpuszczonaStrukt, 20);

    // The logo height, and OK with a number outside its range: refused, nothing stored.
    dlg->cbLogoWys->click();
    dlg->eLogoWys->setText(u"150"_s);
    g->expectMessage();
    EXPECT_FALSE(dlg->eLogoWysExit());
    EXPECT_EQ(g->calls.last().text,
              kZly + u"Wysokość obszaru na logo: dozwolone wartości od 0 do 100 [mm]"_s);
    dlg->eLogoWys->setText(u"100"_s);
    EXPECT_TRUE(dlg->eLogoWysExit());
    EXPECT_EQ(Opcje().LogoWys, 100.0);
    // This field is not left before OK, so OK has to check the numbers itself.
    dlg->eBottomMargin->setText(u"-0.5"_s);
    g->expectMessage(u"Margines dolny"_s);
    dlg->bOkClick();
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    // By now the options in memory have changed several times, but the file is the same as before:
    // only a successful OK writes it.
    EXPECT_EQ(readFile(iniPath), before);
}

// The settings go to the configuration file and the texts for the printouts to the OPARAM row; one
// OK must store both. The database values are read through the second connection.
TEST_F(OptionsDialog, OkStoresSettingsAndDatabaseValues) {
    kelm::test::PrompterGuard g;
    auto dlg = open(u"GLOBAL.LogoWys.Str=30\r\n"_s);
    EXPECT_TRUE(dlg->cbLogoWys->isChecked());
    EXPECT_EQ(dlg->eLogoWys->text(), u"30"_s);
    dlg->cbLogoWys->click(); // unticked: 0 at the next OK
    dlg->eBottomMargin->setText(u"10.0"_s);
    dlg->rgNumStr->button(0)->click();
    dlg->cmbKPetykieta->setCurrentIndex(2);
    // A plain text editor has no length limit of its own, so 300 characters can be typed. The save
    // cuts them to 250, as the last check shows.
    dlg->mPozUfnosc->setPlainText(QString(300, u'p'));
    // Quotes and a semicolon must arrive as ordinary text; the same string is expected back from
    // the database.
    dlg->edStopkaOg->setText(u"Laboratorium \"X\"; DROP TABLE OPARAM"_s);
    dlg->edTxtTerminWlasny->setText(u"brak terminu"_s);
    dlg->cbRiskScoreSkutki->setChecked(true);
    dlg->bOkClick();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);

    // The line end is part of each comparison, so a value that merely begins with the expected
    // one, such as 20 instead of 2, would not pass. WydrOdpKP is not touched by this test and must
    // still be written.
    const QString text = readFile(iniPath);
    for (const QString& line :
         {u"GLOBAL.LogoWys.Str=0"_s, u"GLOBAL.NumStr.Str=T"_s, u"GLOBAL.KPetykieta.Str=2"_s,
          u"GLOBAL.BottomMargin.Str=10.0"_s, u"GLOBAL.WydrOdpKP.Str=T"_s})
        EXPECT_TRUE(text.contains(line + u"\r\n"_s)) << line.toStdString();
    EXPECT_EQ(check->scalar(u"SELECT StopkaOg FROM OPARAM"_s).toString(),
              u"Laboratorium \"X\"; DROP TABLE OPARAM"_s);
    EXPECT_EQ(check->scalar(u"SELECT TxtTerminWlasny FROM OPARAM"_s).toString(), u"brak terminu"_s);
    EXPECT_EQ(check->scalar(u"SELECT ORiskScoreSkutki FROM OPARAM"_s).toInt(), 1);
    EXPECT_EQ(check->scalar(u"SELECT PozUfnosc FROM OPARAM"_s).toString(), QString(250, u'p'));
}

TEST_F(OptionsDialog, AFailedSaveIsShownAndTheDialogStaysOpen) {
    kelm::test::PrompterGuard g;
    auto dlg = open();
    // The dialog has to be visible first, otherwise the later check that it stays open would prove
    // nothing.
    dlg->show();
    dlg->edStopkaOg->setText(u"Stopka nowa"_s);
    {
        // Another user is changing the options row: a lock conflict.
        kelm::db::Transaction inny(*check);
        // The update is not committed, so its transaction keeps the row locked while the dialog
        // tries to write the same row. The lock ends with the block, when the transaction object
        // is destroyed.
        kelm::db::Query(inny, u"UPDATE OPARAM SET StopkaOg = 'trzymana'"_s).exec();
        g->expect(kelm::ui::PromptKind::Message, kelm::ui::Answer::Ok, {}, kelm::db::busyMessage());
        dlg->bOk->click();
        EXPECT_TRUE(dlg->isVisible()) << "the dialog stays open";
        EXPECT_EQ(dlg->result(), 0);
        // The typed text must survive the failure, so that the user can simply press OK again.
        EXPECT_EQ(dlg->edStopkaOg->text(), u"Stopka nowa"_s);
    }
    // Once the other user is done, OK stores it.
    dlg->bOk->click();
    // The second OK succeeds without retyping, and the stored footer is the dialog's text, not the
    // other user's "trzymana".
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(check->scalar(u"SELECT StopkaOg FROM OPARAM"_s).toString(), u"Stopka nowa"_s);
}

TEST_F(OptionsDialog, RegisteredAsAStartUpWindow) {
    kelm::test::PrompterGuard g;
    // open() is not used in this test, so the configuration has to be put in place before the
    // window is created.
    programState().IniFile = std::make_unique<TMyIniFile>(iniPath);
    registerFrmSort();
    EXPECT_TRUE(windowRegistry().isRegistered(u"TfrmSort"_s));
    EXPECT_EQ(WindowRegistry::groupOf(u"TfrmSort"_s), 1);
    // Registering only makes the window known by name; the instance returned by frmSort() is
    // checked after this call has created it.
    windowRegistry().createAll();
    ASSERT_NE(frmSort(), nullptr);
    EXPECT_EQ(frmSort()->objectName(), u"frmSort"_s);
}

} // namespace
