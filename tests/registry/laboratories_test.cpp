// The laboratory dictionary: storing a laboratory once and changing the same row, refusals
// (empty short name, laboratory with measurements), deletion and the logo folder.

#include "core/bit_btn_with_color.h"
#include "core/my_ini_file.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/laboratories.h"
#include "registry_test_support.h"
#include "support/scripted_prompter.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;

namespace {

// Runs the laboratory form on an emptied dictionary and compares its list, its logo label and the
// OLab rows. SetUp prepares a logo folder with one real image and clears the laboratory links of
// the measurements, so a link exists only where a test makes one. Wczytaj loads the dictionary,
// bDodajClick or bModyfClick starts an edit, and bZapiszClick stores it. Handlers are called
// directly, so after setting a row a test also calls lbLabClick where it needs the logo shown.
class Laboratories : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"labs"_s);
        kelm::test::loginWithEveryRight(2);
        logos = kelm::test::freshDir(u"logos"_s);
        kelm::core::IniFile().ZapiszUstawienie(u"GLOBAL"_s, u"pathLogo"_s, logos);
        // 400 pixels is wider than the 180 the label may show, so the scaling has something to do.
        QImage logo(400, 100, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        ASSERT_TRUE(logo.save(logos + u"/lab.png"_s));
        db().exec(u"DELETE FROM OLab"_s);
        db().exec(u"UPDATE PCzynSes SET IdLab = 0"_s);
        form = std::make_unique<TfrmLab>();
    }
    void TearDown() override {
        form.reset();
        kelm::test::resetDemoProgram();
    }
    kelm::db::Database& db() { return kelm::core::DajBazeDanych(); }
    int rows() { return db().scalar(u"SELECT COUNT(*) FROM OLab"_s).toInt(); }
    // The add command comes before the fields are filled, and saving ends the edit. The logo name
    // is assigned directly, which passes by the file dialog and its folder check.
    void add(const QString& shortName, const QString& phone) {
        form->bDodajClick();
        form->mNazSkr->setPlainText(shortName);
        form->mNazwa->setPlainText(u"Laboratorium "_s + shortName);
        form->eTelefon->setText(phone);
        form->PlikLogoLab = u"lab.png"_s;
        form->bZapiszClick();
    }
    QString logos;
    std::unique_ptr<TfrmLab> form;
};

TEST_F(Laboratories, AddedThenModifiedStaysOneRow) {
    form->Wczytaj();
    add(u"LAB-B"_s, u"111"_s);
    add(u"LAB-A"_s, u"222"_s);
    EXPECT_EQ(rows(), 2);
    // LAB-A was saved last but sorts first, so the selection has to follow the saved laboratory to
    // its new place.
    EXPECT_EQ(form->lbLab->currentItem()->text(), u"LAB-A"_s);
    EXPECT_EQ(form->lbLab->item(0)->text(), u"LAB-A"_s) << "sorted by short name";
    form->lbLabClick();
    EXPECT_FALSE(form->imLogo->pixmap().isNull());
    EXPECT_LE(form->imLogo->pixmap().width(), 180) << "a large logo is scaled down";

    form->bModyfClick();
    form->eTelefon->setText(u"333"_s);
    // Renaming LAB-A to LAB-C moves it behind LAB-B, from row 0 to row 1, while the row count
    // stays 2.
    form->mNazSkr->setPlainText(u"LAB-C"_s);
    form->bZapiszClick();
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(db().scalar(u"SELECT Telefon FROM OLab WHERE SkrotNazwa = 'LAB-C'"_s).toString(), u"333"_s);
    EXPECT_EQ(form->lbLab->item(1)->text(), u"LAB-C"_s);

    // Read again: the same laboratories.
    form->Wczytaj();
    EXPECT_EQ(form->Laboratoria().keys(), (QStringList{u"LAB-B"_s, u"LAB-C"_s}));
    EXPECT_EQ(form->Laboratoria().object(0)->PlikLogo, u"lab.png"_s);
}

TEST_F(Laboratories, RefusalsAndDeletion) {
    form->Wczytaj();
    {
        kelm::test::PrompterGuard g;
        g->expectMessage(u"Pole: Nazwa skrócona jest puste!"_s);
        add(QString(), u"1"_s);
    }
    EXPECT_EQ(rows(), 0);
    add(u"UŻYWANE"_s, u"1"_s);
    add(u"WOLNE"_s, u"2"_s);
    const int used = db().scalar(u"SELECT ID FROM OLab WHERE SkrotNazwa = 'UŻYWANE'"_s).toInt();
    // Links exactly one measurement, the one with the lowest ID; that is enough to make the
    // laboratory count as used.
    db().exec(u"UPDATE PCzynSes SET IdLab = :Id WHERE ID = (SELECT MIN(ID) FROM PCzynSes)"_s, {{u"Id"_s, used}});

    // An index in Laboratoria serves as a list row, so both must keep the same order.
    form->lbLab->setCurrentRow(form->Laboratoria().indexOf(u"UŻYWANE"_s));
    {
        kelm::test::PrompterGuard g;
        g->expectMessage(u" Nie można usunąć laboratorium powiązanego z pomiarami"_s);
        form->bUsunClick();
    }
    form->lbLab->setCurrentRow(form->Laboratoria().indexOf(u"WOLNE"_s));
    {
        kelm::test::PrompterGuard g;
        // The question is scripted only for the free laboratory; the used one is refused with a
        // message instead.
        g->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Usunąć wskazane laboratorium ?"_s);
        form->bUsunClick();
    }
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(form->Laboratoria().keys(), QStringList{u"UŻYWANE"_s});
}

TEST_F(Laboratories, TheLogoComesFromTheLogoFolderOnly) {
    form->Wczytaj();
    form->bDodajClick();
    // The copy has the same file name as the accepted logo, so only its folder can cause the
    // refusal.
    const QString elsewhere = kelm::test::freshDir(u"elsewhere"_s) + u"/lab.png"_s;
    QFile::copy(logos + u"/lab.png"_s, elsewhere);
    {
        kelm::test::PrompterGuard g;
        g->expect(kelm::ui::PromptKind::OpenFile, kelm::ui::Answer::Ok, elsewhere);
        g->expectMessage(u"Błąd ! Proszę wybrać następującą lokalizację: \n\r"_s + logos);
        form->bZnakFirmClick();
    }
    EXPECT_TRUE(form->PlikLogoLab.isEmpty());
    {
        kelm::test::PrompterGuard g;
        g->expect(kelm::ui::PromptKind::OpenFile, kelm::ui::Answer::Ok, logos + u"/lab.png"_s);
        form->bZnakFirmClick();
    }
    // The bare file name is kept, without the folder, which comes from the pathLogo setting.
    EXPECT_EQ(form->PlikLogoLab, u"lab.png"_s);

    // A missing logo file is said when the laboratory is shown.
    form->mNazSkr->setPlainText(u"BEZ LOGO"_s);
    form->PlikLogoLab = u"nie-ma.png"_s;
    {
        kelm::test::PrompterGuard g;
        // The text stops before the path; the full message with the path is compared in the next
        // test.
        g->expectMessage(u"Brak pliku ze znakiem firmowym w następującej lokalizacji :\r\n"_s);
        form->bZapiszClick();
        form->lbLab->setCurrentRow(0);
        form->lbLabClick();
    }
    EXPECT_TRUE(form->imLogo->pixmap().isNull());
}

// What choosing a laboratory says about its logo: nothing without a logo or with its file in the
// logo folder; the missing file with the configured folder; the missing folder setting.
TEST_F(Laboratories, LogoMessagesWhenALaboratoryIsChosen) {
    // The rows go in by SQL, past the form's own checks. The initials A, B and C fix the sorted
    // order, so the cases can address them as rows 0, 1 and 2.
    for (const auto& [skrot, plik] :
         {std::pair{u"A BEZ LOGO"_s, QString()}, std::pair{u"B BRAK PLIKU"_s, u"nie-ma.png"_s},
          std::pair{u"C Z LOGO"_s, u"lab.png"_s}})
        db().exec(u"INSERT INTO OLab (ID, SkrotNazwa, PlikLogo) VALUES (Gen_Id(GenOLab, 1), :S, :P)"_s,
                  {{u"S"_s, skrot}, {u"P"_s, plik}});
    const QString kBrakPliku = u"Brak pliku ze znakiem firmowym w następującej lokalizacji :\r\n"_s;
    const QString kBrakFolderu =
        u"Skontaktuj się z administratorem, \n\rw celu ustalenia ścieżki dostępu do znaku firmowego!"_s;
    // One selection under one folder setting, with the message and the picture it must give.
    struct Case {
        QString folder; // the setting pathLogo
        int row;
        QString message; // empty: none
        bool logo;
    };
    // The order matters: a row 0 case reloads the list before rows 1 and 2 are chosen. The fourth
    // case follows one that showed a logo, so it also proves that the old picture is removed. With
    // no folder set, row 2 gets the folder message although its file exists.
    const Case cases[] = {
        {logos, 0, {}, false},
        {logos, 1, kBrakPliku + logos + u"/nie-ma.png"_s, false},
        {logos, 2, {}, true},
        {QString(), 0, {}, false},
        {QString(), 1, kBrakFolderu, false},
        {QString(), 2, kBrakFolderu, false},
    };
    for (const Case& c : cases) {
        kelm::core::IniFile().ZapiszUstawienie(u"GLOBAL"_s, u"pathLogo"_s, c.folder);
        kelm::test::PrompterGuard g;
        // Messages are collected instead of scripted, and the whole list is compared below, so an
        // extra message fails the case as much as a lacking one.
        g->allowAnyMessage = true;
        if (c.row == 0) {
            form->Wczytaj(); // shows the first laboratory
        } else {
            form->lbLab->setCurrentRow(c.row);
            form->lbLabClick();
        }
        QStringList expected;
        if (!c.message.isEmpty()) expected << c.message;
        EXPECT_EQ(g->texts(), expected) << "row " << c.row << " folder '" << c.folder.toStdString() << "'";
        EXPECT_EQ(!form->imLogo->pixmap().isNull(), c.logo) << "row " << c.row;
    }
}

} // namespace
