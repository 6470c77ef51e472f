// The attachments of a session on a database copy: the attachment row, the list window and the
// detail dialog in the caller's transaction, and the attachments report of the print dialog.

#include "cards/attachments.h"
#include "cards/attachments_report.h"
#include "cards/card_print_dialog.h"
#include "cards/cards_workstation.h"
#include "cards/date_field.h"
#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/options.h"
#include "output/preview_window.h"
#include "platform/db/query.h"
#include "platform/report/inspect.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::cards;
using kelm::framework::TSesjaPom;

namespace {

// The tests work on a session dated 2024-03-01 that SetUp leaves in `sesja`. They store
// attachments under its ID and read the table back with plain queries. `zalacznik` commits in its
// own transaction, so its rows are visible to whatever the test opens next. `liczba` reads outside
// a test's open transaction and so counts committed rows, which is how the tests tell pending work
// from stored work. Where a window would open the detail dialog, a lambda stands in for it and
// records how it was called. The derived report fixture adds three committed attachments and a
// checkable list that refers to them by id.
class Attachments : public kelm::test::CardsWorkstation {
protected:
    void SetUp() override {
        CardsWorkstation::SetUp();
        sesja = &nowaSesja(QDate(2024, 3, 1));
    }
    // TYP = 1 is the stored form of TypZalacznikaSesji; the first test confirms it by reading the
    // column back. Rows pending in another transaction are not counted, so 0 is a correct answer
    // while a list window already shows two rows.
    static int liczba(int IdSesji) {
        return scalar(u"SELECT COUNT(*) FROM OZALACZNIK WHERE IDTYP = :S AND TYP = 1"_s, {{u"S"_s, IdSesji}})
            .toInt();
    }
    // A stored attachment, committed.
    int zalacznik(int Nr, const QString& Tytul, const QString& Tresc, const QDate& Waz = {}) {
        kelm::db::Transaction tr(db());
        TZalacznik z(sesja->ID, TypZalacznikaSesji);
        z.NrZal = Nr;
        z.Tytul = Tytul;
        z.Tresc = Tresc;
        z.DataWaz = Waz;
        z.Zapisz(tr);
        tr.commit();
        // A new object has Id -1 until Zapisz gives it the number of its row, so the id can be
        // read after the store but not before.
        return z.Id;
    }
    TSesjaPom* sesja = nullptr;
};

TEST_F(Attachments, ANewAttachmentTakesTheGeneratorIdAndKeepsItsTextsAsTyped) {
    // This row uses up one generator value, so the id check below runs against a generator that
    // has already moved. GEN_ID with step 0 reads the current value without advancing it, and it
    // must equal the id just handed out.
    exec(u"INSERT INTO OZALACZNIK (ID, IDTYP, TYP) VALUES (NEXT VALUE FOR GenOZALACZNIK, 1, 1)"_s);
    // Both kinds of quotes, CR LF line ends and an empty line have to come back unchanged. Quotes
    // pasted into the SQL text or normalised line ends would show up here.
    const QString tytul = u"Instrukcja 'BHP' \"szlifierki\""_s;
    const QString tresc = u"Linia 1\r\nLinia 'druga'\r\n\r\nKoniec"_s;
    const int id = zalacznik(3, tytul, tresc);
    EXPECT_EQ(id, scalar(u"SELECT GEN_ID(GenOZALACZNIK, 0) FROM RDB$DATABASE"_s).toInt());
    EXPECT_EQ(scalar(u"SELECT TYTUL FROM OZALACZNIK WHERE ID = :Id"_s, {{u"Id"_s, id}}).toString(), tytul);
    EXPECT_EQ(scalar(u"SELECT TRESC FROM OZALACZNIK WHERE ID = :Id"_s, {{u"Id"_s, id}}).toString(), tresc);
    EXPECT_EQ(scalar(u"SELECT DATAWAZ FROM OZALACZNIK WHERE ID = :Id"_s, {{u"Id"_s, id}}).toDateTime().date(),
              QDate(1899, 12, 30))
        << "no validity date is day 0";
    EXPECT_EQ(scalar(u"SELECT DATAWPR FROM OZALACZNIK WHERE ID = :Id"_s, {{u"Id"_s, id}}).toDateTime().date(),
              QDate(2024, 6, 30))
        << "entered on the reference date";

    // Storing again updates the same row, owner untouched.
    kelm::db::Transaction tr(db());
    // An object that carries an existing id makes Zapisz update. Owner 777 and type 5 are passed
    // on purpose: the row must take number 4 and title "Nowy" but keep the session's ID and type
    // 1, so the joined columns read "4Nowy", the session ID, "1".
    TZalacznik z =
        TZalacznik::CreateZDanymi(id, 777, 5, 4, u"Nowy"_s, u"x"_s, QDate(2024, 1, 2), QDate(2025, 1, 2));
    z.Zapisz(tr);
    tr.commit();
    EXPECT_EQ(
        scalar(u"SELECT NRZAL || TYTUL || IDTYP || TYP FROM OZALACZNIK WHERE ID = :Id"_s, {{u"Id"_s, id}})
            .toString(),
        u"4Nowy"_s + QString::number(sesja->ID) + u"1"_s);
}

TEST_F(Attachments, TheListAddsChangesAndDeletesInsideTheCallersTransaction) {
    kelm::test::PrompterGuard prompts;
    TfrmZalaczniki okno;
    QList<bool> edycje;
    // Stands in for the detail dialog: Id -1 marks a new attachment, another Id an existing one.
    // It stores through the transaction the list hands over, and returning true reports a change,
    // after which the list shows the new contents.
    okno.UruchomSzczegoly = [&](TZalacznik& z, kelm::db::Transaction& tr, bool edycja) {
        edycje << edycja;
        z.NrZal = z.Id == -1 ? 1 : 2;
        z.Tytul = z.Id == -1 ? u"Pierwszy"_s : u"Zmieniony"_s;
        z.Zapisz(tr);
        return true;
    };
    {
        // The block ends without a commit, so the destructor of `tr` rolls back what the list
        // stored. Moving the later count inside the braces would no longer test that.
        kelm::db::Transaction tr(db());
        okno.Przygotuj(sesja->ID, TypZalacznikaSesji, tr);
        EXPECT_EQ(okno.dbgZalaczniki->rowCount(), 0);
        okno.bModyfikujClick(); // an empty list: nothing happens
        okno.bUsunClick();
        EXPECT_TRUE(edycje.isEmpty());
        okno.bNowyClick();
        ASSERT_EQ(okno.dbgZalaczniki->rowCount(), 1);
        EXPECT_EQ(okno.dbgZalaczniki->item(0, 1)->text(), u"Pierwszy"_s);
        EXPECT_EQ(okno.dbgZalaczniki->item(0, 2)->text(), u"2024-06-30"_s);
        EXPECT_EQ(okno.dbgZalaczniki->item(0, 3)->text(), QString()) << "no validity date: a blank cell";
        // No row is selected by hand after the insert; the list itself must leave a current row
        // for the change to act on.
        okno.bModyfikujClick();
        EXPECT_EQ(okno.dbgZalaczniki->item(0, 0)->text(), u"2"_s);
        EXPECT_EQ(okno.dbgZalaczniki->item(0, 1)->text(), u"Zmieniony"_s);
        okno.bNowyClick();
        EXPECT_EQ(okno.dbgZalaczniki->rowCount(), 2);
        // Nothing is seen outside the transaction until its owner commits; rolling back drops all.
        EXPECT_EQ(liczba(sesja->ID), 0);
    }
    EXPECT_EQ(liczba(sesja->ID), 0) << "the editor cancelled: the attachments are gone";

    // These two are committed before the list's transaction starts, so that it can see them. Row 1
    // is then "B", the one to be deleted.
    zalacznik(1, u"A"_s, u"a"_s);
    zalacznik(2, u"B"_s, u"b"_s);
    kelm::db::Transaction tr(db());
    okno.Przygotuj(sesja->ID, TypZalacznikaSesji, tr);
    okno.dbgZalaczniki->setCurrentCell(1, 0);
    // The answer has to be queued before the click, because the question is asked and answered
    // inside bUsunClick. "No" must leave both rows; the same click with "Yes" removes "B" and
    // keeps "A".
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {}, u"Usunąć wskazany załącznik ?"_s);
    okno.bUsunClick();
    EXPECT_EQ(okno.dbgZalaczniki->rowCount(), 2);
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Usunąć wskazany załącznik ?"_s);
    okno.bUsunClick();
    ASSERT_EQ(okno.dbgZalaczniki->rowCount(), 1);
    EXPECT_EQ(okno.dbgZalaczniki->item(0, 1)->text(), u"A"_s);
    tr.commit();
    EXPECT_EQ(liczba(sesja->ID), 1);
}

TEST_F(Attachments, AReadOnlyUserOnlyViews) {
    zalacznik(1, u"A"_s, u"a"_s);
    TfrmZalaczniki okno;
    QList<bool> edycje;
    // Returning false means nothing was changed. The recorded flag shows in which mode the details
    // were requested.
    okno.UruchomSzczegoly = [&](TZalacznik&, kelm::db::Transaction&, bool edycja) {
        edycje << edycja;
        return false;
    };
    kelm::db::Transaction tr(db());
    okno.Przygotuj(sesja->ID, TypZalacznikaSesji, tr, false);
    EXPECT_FALSE(okno.bNowy->isEnabled());
    EXPECT_FALSE(okno.bUsun->isEnabled());
    // The handlers are called directly, past the disabled buttons, so they must refuse by
    // themselves. Of the three calls, bModyfikujClick alone reaches the details, which leaves
    // exactly one `false` in `edycje`.
    okno.bNowyClick();
    okno.bUsunClick();
    okno.bModyfikujClick();
    EXPECT_EQ(edycje, QList<bool>{false}) << "the details open read-only";
    EXPECT_EQ(okno.dbgZalaczniki->rowCount(), 1);
}

TEST_F(Attachments, TheDetailDialogRefusesBadFieldsAndKeepsWhatWasTyped) {
    kelm::test::PrompterGuard prompts;
    TfrmZalSzcz okno;
    TZalacznik z(sesja->ID, TypZalacznikaSesji);
    okno.Przygotuj(z);
    EXPECT_EQ(okno.eDataOd->Pole->text(), u"2024-06-30"_s) << "a new attachment: the reference date";
    EXPECT_EQ(okno.eNrZal->text(), QString());
    kelm::db::Transaction tr(db());
    okno.eTytul->setText(u"Tytuł"_s);
    okno.eTresc->setPlainText(u"Treść\nwiersz"_s);
    // The number is the first bad field. The date fields are still valid here, so a single message
    // is expected; the date is spoiled after the number has been put right.
    okno.eNrZal->setText(u"x1"_s);
    prompts->expectMessage(u"Zła wartość pola: Numer załącznika"_s);
    EXPECT_FALSE(okno.Zatwierdz(z, tr));
    okno.eNrZal->setText(u"7"_s);
    // Month 13 and day 40 cannot be a date. The expected warning stops where the current date
    // would follow, so the test does not depend on that part.
    okno.eDataDo->Pole->setText(u"2024-13-40"_s);
    prompts->expectWarning(u"Niepoprawna data (dzisiejsza data: "_s);
    EXPECT_FALSE(okno.Zatwierdz(z, tr));
    EXPECT_EQ(okno.eTytul->text(), u"Tytuł"_s) << "the input stays";
    EXPECT_EQ(z.Id, -1) << "nothing stored";
    // An empty validity field is allowed and means no validity date, so the same dialog contents
    // can now be stored.
    okno.eDataDo->Pole->clear();
    ASSERT_TRUE(okno.Zatwierdz(z, tr));
    tr.commit();
    EXPECT_EQ(liczba(sesja->ID), 1);

    // Opened again: the validity field is empty, the rest as stored.
    kelm::db::Transaction tr2(db());
    TfrmZalaczniki lista;
    lista.Przygotuj(sesja->ID, TypZalacznikaSesji, tr2);
    // A placeholder that the lambda overwrites with the attachment the list passes on. This
    // fetches the stored row the way the program does, and returning false leaves the list as it
    // was.
    TZalacznik zapisany(0, 0);
    lista.UruchomSzczegoly = [&](TZalacznik& zz, kelm::db::Transaction&, bool) {
        zapisany = zz;
        return false;
    };
    lista.bModyfikujClick();
    okno.Przygotuj(zapisany);
    EXPECT_EQ(okno.eNrZal->text(), u"7"_s);
    EXPECT_EQ(okno.eDataDo->Pole->text(), QString());
    EXPECT_EQ(okno.eTresc->toPlainText(), u"Treść\nwiersz"_s);
}

// An empty field falls back to the reference date 2024-06-30, a filled one gives its own date, and
// a date picked in the calendar is written back as year-month-day.
TEST_F(Attachments, TheCalendarOpensAtTheFieldsDateOrTheReferenceDate) {
    TPoleDaty pole(u"eTermRealiz"_s, u"dtPick"_s);
    EXPECT_EQ(pole.DataKalendarza(), QDate(2024, 6, 30));
    pole.Pole->setText(u"2023-02-01"_s);
    EXPECT_EQ(pole.DataKalendarza(), QDate(2023, 2, 1));
    pole.WybierzDate(QDate(2025, 12, 24));
    EXPECT_EQ(pole.Pole->text(), u"2025-12-24"_s);
}

// Adds the input of the report: three stored attachments and a list whose items carry the
// attachment id in UserRole and the choice to print in their check state. The second has a
// validity date; the third is long enough to need more than one page.
class AttachmentsReport : public Attachments {
protected:
    void SetUp() override {
        Attachments::SetUp();
        // The option is global and has to be on before a report is prepared, as the page check
        // expects "Strona 1 / 2".
        kelm::core::Opcje().NumStr = true;
        a = zalacznik(1, u"Instrukcja 'A'"_s, u"Pierwsza treść"_s);
        b = zalacznik(2, u"Polecenie B"_s, u"Druga treść"_s, QDate(2025, 1, 31));
        QStringList dlugi;
        for (int i = 0; i < 120; ++i)
            dlugi << u"Wiersz %1 długiego załącznika"_s.arg(i + 1);
        c = zalacznik(3, u"Opis C"_s, dlugi.join(u"\r\n"_s));
        for (int id : {a, b, c}) {
            // Giving the list as parent both appends the item and makes the list its owner, so it
            // is not deleted here. The check state is set explicitly because an item without one
            // has no check box.
            auto* it = new QListWidgetItem(u"Załącznik"_s, &lista);
            it->setData(Qt::UserRole, id);
            it->setCheckState(Qt::Unchecked);
        }
    }
    // Takes zero-based list rows, not attachment ids. It ticks and never unticks, so ticks from
    // earlier calls in a test stay.
    void zaznacz(std::initializer_list<int> ktore) {
        for (int i : ktore)
            lista.item(i)->setCheckState(Qt::Checked);
    }
    QListWidget lista;
    int a = 0, b = 0, c = 0;
};

TEST_F(AttachmentsReport, OnlyTickedAttachmentsPrintEachOnItsOwnPage) {
    TqrZalacznikFrm raport;
    EXPECT_TRUE(raport.Przygotuj(lista, true, u"stopka"_s).empty()) << "nothing ticked: no page";
    zaznacz({0, 1});
    // `strony` is bound by reference, so its checks are finished before Przygotuj runs again on
    // the same object.
    const auto& strony = raport.Przygotuj(lista, false, u"Stopka karty"_s);
    ASSERT_EQ(strony.size(), 2u);
    const QStringList s1 = kelm::report::pageTexts(strony[0]);
    // `contains` on a string list compares whole texts, so a title or label must stand on the page
    // as a text of its own.
    EXPECT_TRUE(s1.contains(u"Instrukcja 'A'"_s));
    EXPECT_TRUE(s1.contains(u"Załącznik nr 1"_s));
    EXPECT_TRUE(s1.contains(u"Stopka karty"_s));
    EXPECT_TRUE(s1.contains(u"Strona 1 / 2"_s));
    EXPECT_FALSE(s1.contains(u"Data wpisu"_s)) << "dates only on request";
    EXPECT_FALSE(s1.contains(u"Polecenie B"_s));
    EXPECT_FALSE(kelm::report::pageTexts(strony[1]).contains(u"Data ważności"_s));

    // With dates on, the entry date is printed for both attachments, but the validity label
    // appears just on the page of the second, the one stored with 2025-01-31.
    const auto& zDatami = raport.Przygotuj(lista, true, {});
    ASSERT_EQ(zDatami.size(), 2u);
    EXPECT_TRUE(kelm::report::pageTexts(zDatami[0]).contains(u"Data wpisu"_s));
    EXPECT_FALSE(kelm::report::pageTexts(zDatami[0]).contains(u"Data ważności"_s)) << "no validity date";
    EXPECT_TRUE(kelm::report::pageTexts(zDatami[1]).contains(u"Data ważności"_s));
    EXPECT_TRUE(kelm::report::pageTexts(zDatami[1]).contains(u"2025-01-31"_s));
}

TEST_F(AttachmentsReport, ALongTextGoesOnOverThePagesAndThePrintDialogPreviewsIt) {
    TfrmKartBezpDruk dialog;
    // A modal preview would hold the click below until somebody closed it. Without it the click
    // returns and the open window can be examined.
    dialog.PodgladModalny = false;
    dialog.Pokaz(&st(), sesja);
    ASSERT_EQ(dialog.chlbZalaczniki->count(), 3);
    EXPECT_EQ(dialog.chlbZalaczniki->item(2)->text(), u"Załącznik nr 3 Opis C 2024-06-30"_s);
    dialog.chlbZalaczniki->item(2)->setCheckState(Qt::Checked);
    dialog.eStopkaKartaBezp->setText(u"Karta BHP"_s);
    dialog.bPodglZal->click();
    kelm::output::TfrmPodglad* podglad = nullptr;
    // The dialog gives no access to its preview here, so it is looked up among the application's
    // visible top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<kelm::output::TfrmPodglad*>(w); p && p->isVisible()) podglad = p;
    ASSERT_NE(podglad, nullptr);
    EXPECT_EQ(podglad->NazwaPliku, u"KartBezpZalacz"_s);
    EXPECT_EQ(podglad->IdTabeli, 0);
    const auto& strony = podglad->qrPodglad->pages();
    ASSERT_GE(strony.size(), 2u);
    // The pages holding a line of the text.
    auto strona = [&](const QString& linia) {
        std::vector<int> l;
        // One text object may hold many lines, so it is split at the line ends and compared line
        // by line. Pages count from 1, which is why the last line is expected on page
        // `strony.size()`.
        for (const kelm::report::TextInfo& t : kelm::report::texts(strony))
            if (t.text.split(QRegularExpression(u"[\r\n]+"_s)).contains(linia)) l.push_back(t.page);
        return l;
    };
    EXPECT_EQ(strona(u"Wiersz 1 długiego załącznika"_s), std::vector<int>{1});
    EXPECT_EQ(strona(u"Wiersz 120 długiego załącznika"_s), std::vector<int>{int(strony.size())});
    // The footer must be on as many pages as there are, including those that merely continue the
    // text.
    EXPECT_EQ(kelm::report::pagesWithText(strony, u"Karta BHP"_s).size(), strony.size());
    podglad->close();
    // Deleted by hand so that no preview is left over for a later search of the top-level windows.
    delete podglad;
}

} // namespace
