// The static-load and monotony card editors offscreen on a database copy: operations or
// activities entered, the card computed after every change, saved and opened again.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/program_state.h"
#include "factors/climate_load/rules/static_load.h"
#include "factors/climate_load/static_monotony/cards/monotony_card_editor.h"
#include "factors/climate_load/static_monotony/cards/static_load_card_editor.h"
#include "factors/climate_load/static_monotony/printouts/static_monotony_printouts.h"
#include "factors/climate_load/static_monotony/static_monotony_workstation.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "platform/report/inspect.h"
#include "support/card_session.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;
using kelm::framework::EdytujKarteCzynnika;

namespace {

// One id serves the session factor, its card row and the card's detail rows, so the checks can
// query each table by kSmPom.
constexpr int kSmSes = 900041;
constexpr int kSmPom = 900042;

// Provides a measuring session with the rights to both cards. Each test adds its own session
// factor, since the editors are opened for a factor that already exists.
class StaticMonotonyCards : public kelm::test::CardSession<kelm::test::StaticMonotonyWorkstation> {
protected:
    StaticMonotonyCards()
        : CardSession(kSmSes, u"Obciążenia"_s, u"2016-03-10"_s,
                      {&kelm::core::TPrawaDostepu::POBCSTAT, &kelm::core::TPrawaDostepu::PMONOTYP}) {}
    // The session factor kSmPom with its stored status and exposure time.
    static void czynnikSesji(int idCzynn, int status = 0, double czasEksp = 480) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, :St, :T, 0, '2016-03-10')"_s,
             {{u"Id"_s, kSmPom}, {u"S"_s, kSmSes}, {u"C"_s, idCzynn}, {u"St"_s, status}, {u"T"_s, czasEksp}});
    }
    // Reads a single value; the id is bound as :Id, so the query passed in has to use that name.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kSmPom}}); }
};

// An operation entered as the grid enters it.
void smOperacja(TEdMonotForm& e, const QString& typ, int liczba, double czas = 10) {
    e.PTbl.append();
    e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(u"Montaż"_s);
    e.PTbl.fieldByName(u"CZAS"_s).setValue(czas);
    e.PTbl.fieldByName(u"KLASOPER"_s).setValue(typ);
    e.PTbl.fieldByName(u"LICZBAOPER"_s).setValue(liczba);
    e.PTbl.post();
}

TEST_F(StaticMonotonyCards, MonotonyCardTakesTheLargestCountOfEachType) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(30007);
    exec(u"INSERT INTO PMonot (ID, IDSESJAPOM, IDCZYNN, LICZBAPOW1, LICZBAPOW2, LICZBAPOW3) "
         u"VALUES (:Id, :S, 30007, 5, 6, 7)"_s,
         {{u"Id"_s, kSmPom}, {u"S"_s, kSmSes}});
    // The checks run inside the callback, so without this flag the test could pass even if the
    // form had never opened.
    bool otwarty = false;
    // Has to be registered before EdytujKarteCzynnika is called, because that call returns only
    // after the callback has pressed a button to close the form.
    kelm::test::whenModalShown(u"EdMonotForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMonotForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Częstość powtórzeń operacji roboczych (monotypia)"_s);
        EXPECT_EQ(e.dbeLICZBAPOW1->text(), u"5"_s) << "no rows yet: the counts typed on the entry page stay";
        // A trial row to read the defaults. After cancel it uses up no number: the three
        // operations that follow end at 3.
        e.PTbl.append();
        EXPECT_EQ(e.PTbl.fieldByName(u"KLASOPER"_s).asString(), u"do 10kG"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        e.PTbl.cancel();

        smOperacja(e, u"precyzyjna"_s, 1200);
        smOperacja(e, u"precyzyjna"_s, 2500);
        smOperacja(e, u"ponad 10kG"_s, 400);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 3);
        // Each type shows the largest count of a single operation, not the sum: 1200 and 2500 give
        // 2500. Once there are rows, the typed counts are replaced, so the second type drops from
        // 6 to 0 because it has no operation yet.
        EXPECT_EQ(e.dbeLICZBAPOW1->text(), u"2500"_s);
        EXPECT_EQ(e.dbeLICZBAPOW2->text(), u"0"_s);
        EXPECT_EQ(e.dbeLICZBAPOW3->text(), u"400"_s);
        for (int r = 0; r < 3; ++r) {
            e.PTbl.moveTo(r);
            EXPECT_EQ(e.PTbl.fieldByName(u"UCIAZLIWOSC"_s).asString(), u"ŚREDNIA"_s) << r;
        }
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia. Zestaw wprowadzonych danych jest prawidłowy. "_s);
        // A duration of 0 still counts, with its status text.
        smOperacja(e, u"do 10kG"_s, 900, 0);
        EXPECT_EQ(e.dbeLICZBAPOW2->text(), u"900"_s);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia. Stwierdzono braki w danych dotyczących czasu trwania operacji. "_s);
        e.OKBtn->click();
    });
    // The call returns true when the card was closed with OK, and the checks below then read what
    // was written.
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kSmPom, kSmSes, 30007, 0));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(
        pole(u"SELECT LICZBAPOW1 || '/' || LICZBAPOW2 || '/' || LICZBAPOW3 FROM PMonot WHERE ID = :Id"_s)
            .toString(),
        u"2500/900/400"_s);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMONOTP WHERE ID = :Id"_s).toInt(), 4);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
    EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toInt(), 480) << "not changed";

    // Opened again: computed data is not cleared; an operation without a count is left out.
    kelm::test::whenModalShown(u"EdMonotForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMonotForm*>(w);
        EXPECT_EQ(e.dbeLICZBAPOW1->text(), u"2500"_s);
        // The zero count leaves the maximum at 2500 and only changes the status text. Closing with
        // the other button returns false, and the row is not stored.
        smOperacja(e, u"precyzyjna"_s, 0);
        EXPECT_EQ(e.dbeLICZBAPOW1->text(), u"2500"_s);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia. Stwierdzono braki w danych dotyczących liczby "
                  u"operacji w ciągu trwania zmiany roboczej. "_s);
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kSmPom, kSmSes, 30007, 0));
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMONOTP WHERE ID = :Id"_s).toInt(), 4) << "cancelled";
}

// Starts without a PMonot row, so the editor has to create it. A count of 801 above 10 kG rates
// large, where 400 of the same type rated medium in the test before.
TEST_F(StaticMonotonyCards, AMonotonyCardWithoutItsRowGetsOne) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(30007);
    kelm::test::whenModalShown(u"EdMonotForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMonotForm*>(w);
        smOperacja(e, u"ponad 10kG"_s, 801);
        EXPECT_EQ(e.PTbl.fieldByName(u"UCIAZLIWOSC"_s).asString(), u"DUŻA"_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kSmPom, kSmSes, 30007, 3));
    // The query names the session and the factor as well, so a new row that carried the id alone
    // would not be found.
    EXPECT_EQ(
        pole(u"SELECT LICZBAPOW3 FROM PMonot WHERE ID = :Id AND IDSESJAPOM = 900041 AND IDCZYNN = 30007"_s)
            .toInt(),
        801);
}

} // namespace

namespace {

// An activity entered as the grids enter it.
void smCzynnosc(TEdStatForm& e, const QString& pozycja, int plecy, int ramiona, int nogi, double kg,
                double czas) {
    e.PTbl.append();
    e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(u"Spawanie"_s);
    e.PTbl.fieldByName(u"POZYCJA"_s).setValue(pozycja);
    e.PTbl.fieldByName(u"KODPLECY"_s).setValue(plecy);
    e.PTbl.fieldByName(u"KODRAMIONA"_s).setValue(ramiona);
    e.PTbl.fieldByName(u"KODNOGI"_s).setValue(nogi);
    e.PTbl.fieldByName(u"OBCZEWN"_s).setValue(kg);
    e.PTbl.fieldByName(u"CZAS"_s).setValue(czas);
    e.PTbl.post();
}

// Takes one activity through entry, refused values, a changed break, a data error, saving and
// reopening, and compares the form with the database at the end.
TEST_F(StaticMonotonyCards, StaticLoadCardKeepsTheDecisivePostureOfEachGroup) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(30006, 0, 480);
    bool otwarty = false;
    kelm::test::whenModalShown(u"EdStatForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdStatForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Obciążenie statyczne"_s);
        EXPECT_EQ(e.dbeCZASPRZERWY->text(), u"30"_s) << "a new card row";
        // With the new card's break of 30 and an exposure time of 480 the share is 100 * (480 -
        // 30) / 480 = 93.75 %. 12 kg is load class 2 for men and 3 for women, but the category is
        // 3 in each group.
        smCzynnosc(e, u"wymuszona"_s, 2, 1, 4, 12, 600);
        EXPECT_FLOAT_EQ(float(e.PTbl.fieldByName(u"CZASWZG"_s).asFloat()), 93.75f);
        EXPECT_EQ(e.PTbl.fieldByName(u"KodObcM"_s).asInteger(), 2);
        EXPECT_EQ(e.PTbl.fieldByName(u"KodObcK"_s).asInteger(), 3);
        for (const char16_t* g : {u"M", u"K", u"D"}) {
            EXPECT_EQ(e.PTbl.fieldByName(u"KATEGORIA"_s + QString::fromUtf16(g)).asInteger(), 3);
            EXPECT_EQ(e.PTbl.fieldByName(u"OCENA"_s + QString::fromUtf16(g)).asString(), u"DUŻE"_s);
        }
        const QStringList kolumny = KolumnyCzasowPozycji();
        // Goes through all eighteen columns, so a time that landed in another category as well
        // would show up; only the three columns of forced category 3 may hold one.
        for (int i = 0; i < kolumny.size(); ++i)
            EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(kolumny[i]).asFloat()),
                            kolumny[i].startsWith(u"CZASW3"_s) ? 93.75f : 0.f)
                << kolumny[i].toStdString();
        EXPECT_EQ(e.Wyniki[size_t(IndeksCzasu(gsMezczyzni, 2))]->text(), u"93.75"_s);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  1|  OK  |600.00| 12.00|"_s));
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wykonano obliczenia na danych szczegółowych.  Wprowadzone dane są prawidłowe.  "_s);

        // Codes and postures outside the lists are refused where they are typed.
        e.PTbl.edit();
        EXPECT_THROW(e.PTbl.fieldByName(u"KODPLECY"_s).setValue(5), kelm::db::DatasetError);
        EXPECT_THROW(e.PTbl.fieldByName(u"KODNOGI"_s).setValue(8), kelm::db::DatasetError);
        EXPECT_THROW(e.PTbl.fieldByName(u"POZYCJA"_s).setValue(u"siedząca"_s), kelm::db::DatasetError);
        e.PTbl.cancel();

        // No break: the whole shift.
        e.dbeCZASPRZERWY->setText(u"0"_s);
        e.dbeCZASPRZERWY->setModified(true);
        Q_EMIT e.dbeCZASPRZERWY->editingFinished();
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"CZASW3M"_s).asFloat()), 100.f);

        // A duration of 0 is an error the OK step asks about.
        smCzynnosc(e, u"niewymuszona"_s, 1, 1, 1, 0, 0);
        EXPECT_TRUE(e.BladDanych);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  2|Błąd 1|"_s));
        // The click on OK opens this second dialog, so its handler must be in place before the
        // click. Accepting it lets the save go on in spite of the error.
        kelm::test::whenModalShown(u"InfoForm"_s, [](QWidget* f) {
            static_cast<kelm::framework::TInfoForm*>(f)->AcceptBtn->click();
        });
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kSmPom, kSmSes, 30006, 0));
    ASSERT_TRUE(otwarty);
    // The casts cut the stored numbers to whole ones so that they can be compared as one text: 100
    // % for the women's forced category 3 and a break of 0.
    EXPECT_EQ(pole(u"SELECT CAST(CZASW3K AS INTEGER) || '/' || CAST(CZASPRZERWY AS INTEGER) FROM PObcStat "
                   u"WHERE ID = :Id"_s)
                  .toString(),
              u"100/0"_s);
    // The activity with the error is stored along with the valid one.
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PSTATP WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(pole(u"SELECT CAST(CZASWZG AS INTEGER) FROM PSTATP WHERE ID = :Id AND POMIARID = 1"_s).toInt(),
              100);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);

    // Opened again: the stored card is computed at once and keeps its result.
    kelm::test::whenModalShown(u"EdStatForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdStatForm*>(w);
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        EXPECT_EQ(e.Wyniki[size_t(IndeksCzasu(gsMlodociane, 2))]->text(), u"100"_s);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"Informacja podsumowująca (do oceny ryzyka)"_s));
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kSmPom, kSmSes, 30006, 0));
}

// The exposure time is 0, so there is nothing to relate the break to and it is left out; otherwise
// the result could not reach 100 %.
TEST_F(StaticMonotonyCards, StaticLoadWithoutExposureTimeCountsNoBreak) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(30006, 0, 0);
    kelm::test::whenModalShown(u"EdStatForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdStatForm*>(w);
        // Equal codes and loads merge into one posture of 100 + 300 = 400 s, and the shares of 25
        // % and 75 % add up to 100 %.
        smCzynnosc(e, u"wymuszona"_s, 1, 1, 1, 0, 100);
        smCzynnosc(e, u"wymuszona"_s, 1, 1, 1, 0, 300);
        // One posture "1,2" of the whole shift: forced category 1 at 100 %.
        EXPECT_FLOAT_EQ(float(e.Tbl.fieldByName(u"CZASW1M"_s).asFloat()), 100.f);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|         1|                1,2|  400.00|"_s));
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kSmPom, kSmSes, 30006, 0));
    EXPECT_EQ(pole(u"SELECT CAST(CZASW1D AS INTEGER) FROM PObcStat WHERE ID = :Id"_s).toInt(), 100);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Printouts

namespace {

// Adds a fixed printing date to the session, set after the base class has done its own setup.
class StaticMonotonyPrintouts : public StaticMonotonyCards {
protected:
    void SetUp() override {
        StaticMonotonyCards::SetUp();
        kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
    }
    // A computed static-load card with the activities (load [kg], relative time [%]), all forced
    // with back 2, arms 1, legs 4.
    static void kartaObcStat(const QList<std::pair<double, double>>& czynnosci) {
        czynnikSesji(30006, 3, 480);
        exec(u"INSERT INTO PObcStat (ID, IDSESJAPOM, IDCZYNN, CZASW3M) VALUES (:Id, :S, 30006, 90)"_s,
             {{u"Id"_s, kSmPom}, {u"S"_s, kSmSes}});
        int n = 0;
        // Activities are numbered from 1 in list order, which gives the "1,2" expected of a merged
        // posture.
        for (const auto& [kg, wzg] : czynnosci)
            exec(u"INSERT INTO PSTATP (ID, POMIARID, CZYNNOSC, CZAS, KODPLECY, KODRAMIONA, KODNOGI, OBCZEWN, "
                 u"POZYCJA, CZASWZG) VALUES (:Id, :N, 'Spawanie', 100, 2, 1, 4, :Kg, 'wymuszona', :W)"_s,
                 {{u"Id"_s, kSmPom}, {u"N"_s, ++n}, {u"Kg"_s, kg}, {u"W"_s, wzg}});
    }
    // Gathers the texts of all pages in one list, so that counting a heading does not depend on
    // where a page breaks.
    static QStringList smTeksty(const std::vector<kelm::report::Page>& strony) {
        QStringList t;
        for (const auto& s : strony)
            t << kelm::report::pageTexts(s);
        return t;
    }
};

// Both activities have the same codes and load class 1, so they print as one posture with 100 +
// 100 = 200 s and 30 + 45.5 = 75.5 %.
TEST_F(StaticMonotonyPrintouts, EqualGroupingsPrintOneListWithoutHeadings) {
    kartaObcStat({{1, 30}, {1, 45.5}}); // class 1 for every group
    TEdStatR1Form w;
    // A fixed print time keeps the clock out of the two page dumps that are compared at the end.
    w.QuickReport.setPrintDate(QDateTime(QDate(2016, 4, 1), QTime(12, 0)));
    const QString pierwsze = kelm::report::dumpPages(w.PrzygotujKarte(true, kSmPom));
    const QStringList t = smTeksty(w.QuickReport.pages());
    EXPECT_TRUE(t.contains(u"Czasy trwania czynności w % czasu zmiany roboczej"_s));
    EXPECT_TRUE(t.contains(u"90"_s)) << "the stored result";
    EXPECT_EQ(t.count(u"1,2"_s), 1) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(u"200"_s)) << "the summed time [s]";
    EXPECT_TRUE(t.contains(u"75.5"_s)) << "the summed relative time";
    EXPECT_TRUE(t.contains(u"DUŻE"_s));
    // Covers the headings of both the report and the printout, since either wording would mean
    // that the groups were split.
    for (const char16_t* n : {u"Mężczyźni:", u"Pozostali:", u"Kob./Młodociani:", u"Młodociane:"})
        EXPECT_FALSE(t.contains(QString::fromUtf16(n))) << QString::fromUtf16(n).toStdString();
    ASSERT_EQ(w.Linie().size(), 1);
    // Preparing again starts from empty lists.
    EXPECT_EQ(kelm::report::dumpPages(w.PrzygotujKarte(true, kSmPom)), pierwsze);
}

TEST_F(StaticMonotonyPrintouts, GroupingsThatDifferPrintAListPerGroup) {
    // 12 kg: classes 2 / 3 / 3; 4 kg: 1 / 1 / 2 - no posture merges, each group differs.
    kartaObcStat({{12, 40}, {4, 50}});
    TEdStatR1Form w;
    const QStringList t = smTeksty(w.PrzygotujKarte(true, kSmPom));
    EXPECT_EQ(t.count(u"Mężczyźni:"_s), 2) << "posture and interpretation tables";
    EXPECT_EQ(t.count(u"Kob./Młodociani:"_s), 2);
    EXPECT_EQ(t.count(u"Młodociane:"_s), 2);
    // Three lists of two postures each; the same headings appear twice because the interpretation
    // table repeats the lists.
    EXPECT_EQ(w.Linie().size(), 6);
}

// The counts are stored without any operation row, so the printout must take them from the card
// row and leave out the table of operations with its heading.
TEST_F(StaticMonotonyPrintouts, AMonotonyCardWithoutOperationsPrintsItsCounts) {
    czynnikSesji(30007, 3);
    exec(u"INSERT INTO PMonot (ID, IDSESJAPOM, IDCZYNN, LICZBAPOW1, LICZBAPOW2, LICZBAPOW3) "
         u"VALUES (:Id, :S, 30007, 2500, 0, 400)"_s,
         {{u"Id"_s, kSmPom}, {u"S"_s, kSmSes}});
    TEdMonotR1Form w;
    const QStringList t = smTeksty(w.PrzygotujKarte(true, kSmPom));
    EXPECT_TRUE(t.contains(u"Liczba powtórzeń na zmianę roboczą dla operacji precyzyjnej"_s))
        << t.join(u'|').toStdString();
    EXPECT_TRUE(t.contains(u"2500"_s));
    EXPECT_TRUE(t.contains(u"400"_s));
    EXPECT_TRUE(t.contains(u"Wartość zmierzona"_s));
    EXPECT_FALSE(t.contains(u"Nazwa operacji"_s)) << "no operation lines";
    // Both factors have their editor, printout and tables.
    EXPECT_EQ(kelm::framework::FamilyRegistry::current().checkCompleteness(), QStringList());
}

} // namespace
