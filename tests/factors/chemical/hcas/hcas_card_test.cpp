// The HCAs checklist card offscreen on a database copy: the question tree for the agent's hazard
// numbers, questions added, answered, replaced and typed by the user, the classification of each
// answer by its own value or by the rules of the measurement's date, the card's OHR, and the card
// saved and opened again.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "factors/chemical/hcas/cards/hcas_card_editor.h"
#include "factors/chemical/hcas/cards/question_dialog.h"
#include "factors/chemical/hcas/hcas_workstation.h"
#include "factors/chemical/hcas/panels/hcas_panel.h"
#include "factors/chemical/hcas/printouts/hcas_card_printout.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/db/dataset_model.h"
#include "platform/report/inspect.h"
#include "support/card_session.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;
using kelm::framework::EdytujKarteCzynnika;
using kelm::test::whenModalShown;

namespace {

// Opens the checklist card on a session factor written straight into the tables, and works it
// through handlers that run while its modal windows are open. A question chosen in the tree dialog
// becomes a row of PTbl; posting an answer classifies the row by the question's own value or by
// the rules loaded for the measurement date, and the card's OHR is worked out again from all rows.
// OK writes the rows to PHCASP, the result to PHCAs and the status to PCzynSes. The last fixture
// takes the same road from the session window and back to its panel.
constexpr int kHcSes = 900051;
constexpr int kHcPom = 900052;

class HCAsCard : public kelm::test::CardSession<kelm::test::HCAsWorkstation> {
protected:
    HCAsCard() : CardSession(kHcSes, u"HCAs"_s, u"2024-05-01"_s, {&kelm::core::TPrawaDostepu::PCHEM}) {}
    // The session factor with its measurement date (NULL for none) and its PHCAs row.
    static void czynnikSesji(const QString& numery, const QVariant& dataPom = QDate(2024, 5, 1)) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, 98, 0, 480, 0, :D)"_s,
             {{u"Id"_s, kHcPom}, {u"S"_s, kHcSes}, {u"D"_s, dataPom}});
        // The row shares its ID with the PCzynSes row above. NUMZWROTR holds the hazard numbers
        // with # after each one, as in H225#H226#.
        exec(u"INSERT INTO PHCAs (ID, IDSesjaPom, IDCzynn, OHR, EL, LC, NUMZWROTR) "
             u"VALUES (:Id, :S, 98, 0, 2, 25, :N)"_s,
             {{u"Id"_s, kHcPom}, {u"S"_s, kHcSes}, {u"N"_s, numery}});
    }
    // Binds :Id to the test's factor, so the statement passed in has to contain that parameter.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kHcPom}}); }
    // The question ids of the tree, a node's children in brackets after it.
    static QString drzewo(const QTreeWidgetItem* w) {
        // A leaf gives its bare id and a node recurses into its children: group 1 with questions 2
        // and 3 becomes 1(2 3).
        QString t = QString::number(TfrmHCAsPyt::Pytanie(w).Id);
        if (w->childCount() == 0) return t;
        QStringList d;
        for (int i = 0; i < w->childCount(); ++i)
            d << drzewo(w->child(i));
        return t + u'(' + d.join(u' ') + u')';
    }
    static QString drzewo(const QTreeWidget* t) {
        QStringList d;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            d << drzewo(t->topLevelItem(i));
        return d.join(u' ');
    }
    // The question of that id in the open dialog, chosen with "Ok".
    static void wybierz(QWidget* okno, int idPyt) {
        // The cast is unchecked; the callers make it valid by registering the handler under the
        // dialog's object name.
        auto& d = *static_cast<TfrmHCAsPyt*>(okno);
        for (QTreeWidgetItemIterator it(d.otTrescInfor); *it; ++it)
            if (TfrmHCAsPyt::Pytanie(*it).Id == idPyt) d.otTrescInfor->setCurrentItem(*it);
        // An id that is not in the tree leaves the former selection standing. This check returns
        // before Ok could accept the wrong question.
        ASSERT_EQ(TfrmHCAsPyt::Pytanie(d.otTrescInfor->currentItem()).Id, idPyt);
        d.bOk->click();
    }
    // Adds (or replaces with) the question of that id through the grid's double click.
    static void dodaj(TEdHCAsForm& e, int idPyt) {
        // Registered first, because DodajPytanie does not return while the question dialog is
        // open.
        whenModalShown(u"frmHCAsPyt"_s, [idPyt](QWidget* w) { wybierz(w, idPyt); });
        e.DodajPytanie();
    }
    static QString wiersz(const TEdHCAsForm& e) {
        // The id is the stored value, while answer and class are the texts the user sees, for
        // example 5/NIE/Wadliwa.
        return e.PTbl.fieldByName(u"IDPYT"_s).asString() + u'/' + e.PTbl.fieldByName(u"ODP"_s).displayText() +
               u'/' + e.PTbl.fieldByName(u"OHR"_s).displayText();
    }
    static void odpowiedz(TEdHCAsForm& e, const QString& tekst) {
        // The answer is entered as its display text and posted, as from the grid; the row's class
        // and the card's OHR follow from it.
        e.PTbl.edit();
        e.PTbl.fieldByName(u"ODP"_s).setText(tekst);
        e.PTbl.post();
    }
};

TEST_F(HCAsCard, TheCardsRoutesAreComplete) {
    const kelm::framework::FamilyRegistry& r = kelm::framework::FamilyRegistry::current();
    EXPECT_EQ(r.checkCompleteness(), QStringList());
    // The lookups are asserted before they are dereferenced, so a missing registration fails the
    // test and does not crash it.
    ASSERT_NE(r.cardEditor(98, 0), nullptr);
    EXPECT_EQ(r.cardEditor(98, 0)->editorClass, u"TEdHCAsForm"_s);
    EXPECT_EQ(r.cardEditor(98, 0)->helpContext, 33010301);
    ASSERT_NE(r.cardPrintout(98, 0), nullptr);
    EXPECT_EQ(r.cardPrintout(98, 0)->printoutClass, u"TEdHCAsR1Form"_s);
    ASSERT_EQ(r.cardTables(98).size(), 1);
    EXPECT_EQ(r.cardTables(98)[0].detailTable, u"PHCASP"_s);
}

TEST_F(HCAsCard, QuestionsAnsweredClassifiedAndTheCardsOHR) {
    kelm::test::PrompterGuard prompts;
    // Belongs to the click on Ok with a group selected, further down; the expectation has to be
    // queued before the card opens.
    prompts->expectWarning(u" Proszę wybrać pytanie!"_s);
    czynnikSesji(u"H226#"_s);
    bool otwarty = false;
    whenModalShown(u"EdHCAsForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdHCAsForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Zagrożenie wybuchem i pożarem przez czynniki chemiczne (HCAs)"_s);
        EXPECT_EQ(e.lOHR->text(), u"Akceptowalna"_s);
        ASSERT_EQ(e.Reguly().size(), 3);
        // In the rules a number is followed by | while the agent's own list uses #, so the two
        // texts cannot be compared as they stand.
        EXPECT_EQ(e.Reguly()[0].OHR6, u"H226|"_s) << "the H-statement rules of 2024";

        // "Ok" on a group keeps the dialog open; then question 5 (TAK 1, NIE by the rules).
        whenModalShown(u"frmHCAsPyt"_s, [](QWidget* d) {
            auto& p = *static_cast<TfrmHCAsPyt*>(d);
            EXPECT_EQ(drzewo(p.otTrescInfor), u"1(2 3) 4(5 6) 7(8)"_s) << "H226 stands in the lists of each";
            EXPECT_TRUE(p.otTrescInfor->topLevelItem(0)->isExpanded());
            // A group is no question, so Ok warns and the dialog stays open; the same dialog is
            // then used to choose question 5.
            p.bOk->click();
            EXPECT_TRUE(p.isVisible());
            wybierz(d, 5);
        });
        e.DodajPytanie();
        // A new row starts with the answer that needs attention: a nonzero value for TAK makes it
        // NIE. Question 5 has no class of its own for NIE, so H226 is looked up in the rules and
        // gives 6.
        EXPECT_EQ(wiersz(e), u"5/NIE/Wadliwa"_s) << "TAK is not 0: NIE, classified by the OHR6 rule";
        // One row of class 6 out of one is more than half of the rows, which lifts the card from 6
        // to 10.
        EXPECT_EQ(e.lOHR->text(), u"Bardzo wadliwa"_s) << "one row of 6: more than half";
        odpowiedz(e, u"TAK"_s);
        // TAK carries its own value 1, so the rules are not consulted.
        EXPECT_EQ(wiersz(e), u"5/TAK/Akceptowalna"_s);
        EXPECT_EQ(e.lOHR->text(), u"Akceptowalna"_s);
        odpowiedz(e, u"tak"_s);
        EXPECT_EQ(wiersz(e), u"5/TAK/Akceptowalna"_s) << "another text changes nothing";

        // Question 6 (NIE 2) as a new row; chosen again it is not added.
        e.PTbl.append();
        // The empty row appended before this call receives the question. Without an append the
        // current row would be replaced, as happens further down.
        dodaj(e, 6);
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        EXPECT_EQ(wiersz(e), u"6/NIE/Może być poprawiona"_s);
        // With rows of class 1 and 2, half of the rows is 1. A single 2 is not above that, so the
        // card gets 2 and not the next level.
        EXPECT_EQ(e.lOHR->text(), u"Może być poprawiona"_s) << "1 and 2: K2 = 1 is not above 1";
        dodaj(e, 6);
        // Choosing the question the row already holds neither adds a second row nor changes the
        // numbering.
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 2);

        // Another question on the current row replaces it and resets its answer.
        odpowiedz(e, u"TAK"_s);
        dodaj(e, 3);
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        EXPECT_EQ(wiersz(e), u"3/NIE/Wadliwa"_s);
        EXPECT_EQ(e.lPytanie->text(),
                  u"Czy pojemniki z substancjami łatwopalnymi są szczelnie zamknięte i oznakowane?"_s);
        EXPECT_EQ(e.lOHR->text(), u"Wadliwa"_s) << "1 and 6: K6 = 1 is not above 1, but a 6 gives 6";

        // A question typed by the user: the classification is chosen from the list.
        e.PTbl.append();
        // The question text is written straight into the row without the dialog, so IDPYT stays 0
        // and neither answer has a class of its own.
        e.PTbl.fieldByName(u"PYTANIE"_s).setValue(u"Czy instalacja ma uziemienie?"_s);
        e.PTbl.fieldByName(u"OHR"_s).setText(u"Może być poprawiona"_s);
        e.PTbl.post();
        // Called by hand, because the fields were set from code; it adjusts the classification
        // column to the current row.
        e.UstawKolumneKlasyfikacji();
        EXPECT_FALSE(e.imKlasyfikacja->isHidden());
        auto* m = static_cast<kelm::db::DatasetModel*>(e.DBGridPTop->model());
        // Column 3 can be edited while the current row is a question typed by the user, and is
        // locked again on moving to one from the catalogue.
        EXPECT_TRUE(m->isColumnEditable(3));
        EXPECT_EQ(m->column(u"OHR"_s).pickList.size(), 4);
        odpowiedz(e, u"TAK"_s);
        // With no value for TAK or NIE to classify by, changing the answer must leave the chosen
        // class alone.
        EXPECT_EQ(wiersz(e), u"0/TAK/Może być poprawiona"_s) << "the answer keeps the typed class";
        // The rows are now 1, 6 and 2. One 6 out of three is not more than half, so the card stays
        // at 6.
        EXPECT_EQ(e.lOHR->text(), u"Wadliwa"_s);
        e.PTbl.moveTo(0);
        EXPECT_TRUE(e.imKlasyfikacja->isHidden());
        EXPECT_FALSE(m->isColumnEditable(3));
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kHcPom, kHcSes, 98, 0));
    // The checks above run inside the handler; had the card never opened, they would have been
    // skipped without a failure.
    ASSERT_TRUE(otwarty);
    // A row reads POMIARID:IDPYT/TAK/NIE/ODP/OHR. So 2:3/1/6/2/6 is the second row with question
    // 3, values 1 for TAK and 6 for NIE, answer 2 (NIE) and class 6. In the first row NIE is -1,
    // the mark for a class taken from the rules; the dashes of the third are NULLs.
    EXPECT_EQ(pole(u"SELECT LIST(POMIARID || ':' || IDPYT || '/' || COALESCE(TAK, '-') || '/' || "
                   u"COALESCE(NIE, '-') || '/' || ODP || '/' || OHR, "
                   u"' ') FROM (SELECT * FROM PHCASP WHERE ID = :Id ORDER BY POMIARID)"_s)
                  .toString(),
              u"1:5/1/-1/1/1 2:3/1/6/2/6 3:0/-/-/1/2"_s);
    EXPECT_EQ(pole(u"SELECT OHR FROM PHCAs WHERE ID = :Id"_s).toInt(), 6);
    // The factor was inserted with status 0, so the 3 comes from closing the card with OK.
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);

    // Opened again: the card's OHR and the first question as stored.
    whenModalShown(u"EdHCAsForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdHCAsForm*>(w);
        EXPECT_EQ(e.lOHR->text(), u"Wadliwa"_s);
        EXPECT_EQ(
            e.lPytanie->text(),
            u"Czy w strefach zagrożonych wybuchem stosuje się urządzenia w wykonaniu przeciwwybuchowym?"_s);
        e.IgnoreBtn->click();
    });
    EdytujKarteCzynnika(nullptr, kHcPom, kHcSes, 98, 0);
}

TEST_F(HCAsCard, TheRulesFollowTheMeasurementDate) {
    kelm::test::PrompterGuard prompts;
    // A null QDate binds as NULL and leaves the factor without a date of its own.
    czynnikSesji(u"R11#"_s, QVariant(QMetaType::fromType<QDate>()));
    // The rule sets change between 2017-12-31 and 2018-01-01, so both edges are tried. Without a
    // measurement date the session's 2024-05-01 decides and gives the H-statement rules. R11 fits
    // none of these, so questions 2, 5 and 8 drop out and group 7 is left empty.
    const struct {
        QVariant dataPom;
        const char16_t* ohr6; // of the first rule row
        const char16_t* drzewo;
    } przypadki[] = {{QDate(2017, 12, 31), u"R11|", u"1(2 3) 4(5 6) 7(8)"},
                     {QDate(2018, 1, 1), u"H226|", u"1(3) 4(6) 7"},
                     {QVariant(QMetaType::fromType<QDate>()), u"H226|", u"1(3) 4(6) 7"}}; // the session date
    for (const auto& p : przypadki) {
        exec(u"UPDATE PCzynSes SET DATAPOM = :D WHERE ID = :Id"_s, {{u"D"_s, p.dataPom}, {u"Id"_s, kHcPom}});
        QString ohr6, pytania;
        whenModalShown(u"EdHCAsForm"_s, [&](QWidget* w) {
            auto& e = *static_cast<TEdHCAsForm*>(w);
            // value(0) gives a default row when no rules were loaded, so the comparison below
            // fails cleanly and does not read past the end.
            ohr6 = e.Reguly().value(0).OHR6;
            whenModalShown(u"frmHCAsPyt"_s, [&](QWidget* d) {
                pytania = drzewo(static_cast<TfrmHCAsPyt*>(d)->otTrescInfor);
                static_cast<TfrmHCAsPyt*>(d)->bAnuluj->click();
            });
            e.DodajPytanie();
            // Cancelling the question dialog must leave no empty row behind.
            EXPECT_TRUE(e.PTbl.isEmpty());
            if (ohr6 == u"R11|"_s) {
                // TAK of question 2 is 1, so NIE is chosen: the rules classify it by R11.
                dodaj(e, 2);
                EXPECT_EQ(wiersz(e), u"2/NIE/Wadliwa"_s);
            }
            // Leaves the card without OK, so the row added in the first case does not reach the
            // next one.
            e.IgnoreBtn->click();
        });
        EdytujKarteCzynnika(nullptr, kHcPom, kHcSes, 98, 0);
        EXPECT_EQ(ohr6, QString::fromUtf16(p.ohr6)) << p.dataPom.toString().toStdString();
        EXPECT_EQ(pytania, QString::fromUtf16(p.drzewo)) << "R11 stands in no H-statement list";
    }
}

TEST_F(HCAsCard, TheTreeLeavesOutQuestionsWhoseRulesDoNotFitEveryNumber) {
    kelm::test::PrompterGuard prompts;
    // The rows name questions 2, 5 and 8 with their lists of numbers. Questions 3 and 6 have no
    // row, so the agent's numbers cannot remove them from the tree.
    const ListaRegulOHR reguly{{2, u"H224|H225|"_s, u"H226|"_s, u"H228|"_s},
                               {5, u"H225|"_s, u"H226|"_s, u"H228|"_s},
                               {8, QString(), u"H225|H226|"_s, u"H228|"_s}};
    TfrmHCAsPyt& d = TfrmHCAsPyt::Forma();
    const struct {
        const char16_t *numery, *drzewo;
    } przypadki[] = {
        {u"H225#H302#", u"1(3) 4(6) 7"}, // only the first number stands in the lists
        {u"H225#H226#", u"1(2 3) 4(5 6) 7(8)"},
        {u"", u"1(2 3) 4(5 6) 7(8)"},
    };
    for (const auto& p : przypadki) {
        d.WczytajDrzewo(QString::fromUtf16(p.numery), reguly);
        EXPECT_EQ(drzewo(d.otTrescInfor), QString::fromUtf16(p.drzewo))
            << QString::fromUtf16(p.numery).toStdString();
    }
    // A deeper question whose parent is left out hangs at the top.
    exec(u"INSERT INTO OHCASPYT VALUES (9, 2, 2, 'Pytanie szczegółowe', 1, 2)"_s);
    d.WczytajDrzewo(u"H225#H302#"_s, reguly);
    EXPECT_EQ(drzewo(d.otTrescInfor), u"1(3) 4(6) 7 9"_s);
    d.otTrescInfor->clear();

    // The close box asks; "Nie" keeps the dialog open, "Anuluj" closes without asking.
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {}, u"Nie zapamiętane zmiany"_s);
    THCAsPyt wynik;
    bool otwarte = false;
    whenModalShown(u"frmHCAsPyt"_s, [&](QWidget* w) {
        auto& p = *static_cast<TfrmHCAsPyt*>(w);
        p.close();
        otwarte = p.isVisible();
        p.bAnuluj->click();
    });
    // The result is false because the dialog ended with cancel; the answer No alone did not end
    // it.
    EXPECT_FALSE(d.WybierzPytanie(u"H226#"_s, reguly, wynik));
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(d.otTrescInfor->topLevelItemCount(), 0) << "emptied after the call";
}

// ---------------------------------------------------------------------------------------
// The printout

TEST_F(HCAsCard, ThePrintoutShowsTheLevelsAndFramesTheQuestionsByTheirLength) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    czynnikSesji(u"H225#H226#"_s);
    exec(u"UPDATE PHCAs SET OHR = 0, EL = 7, LC = 60 WHERE ID = :Id"_s, {{u"Id"_s, kHcPom}});
    // One added character makes the texts 129 and 255 characters long, the two lengths whose row
    // heights are measured below.
    const QString krotkie = QString(128, u'a') + u'?';
    const QString dlugie = QString(254, u'b') + u'?';
    int nr = 0;
    // The tuples hold text, answer and class. Answers 1 and 2 print as TAK and NIE, while classes
    // 2, 10 and 0 cover three different level names.
    for (const auto& [pytanie, odp, ohr] :
         {std::tuple{krotkie, 1, 2}, std::tuple{dlugie, 2, 10}, std::tuple{u"Krótkie"_s, 0, 0}})
        exec(u"INSERT INTO PHCASP (ID, POMIARID, IDPYT, PYTANIE, TAK, NIE, OHR, ODP) "
             u"VALUES (:Id, :Nr, 0, :P, 0, 0, :O, :Odp)"_s,
             {{u"Id"_s, kHcPom}, {u"Nr"_s, ++nr}, {u"P"_s, pytanie}, {u"O"_s, ohr}, {u"Odp"_s, odp}});
    TEdHCAsR1Form w;
    w.Primary->setEnabled(true);
    const auto& strony = w.PrzygotujKarte(true, kHcPom);
    QStringList t;
    for (const auto& s : strony)
        t << kelm::report::pageTexts(s);
    for (const char16_t* tekst : {u"Obiektywna ocena niebezpieczeństwa (OHR) ", u"Poziom ekspozycji (EL) ",
                                  u"Poziom konsekwencji (LC) ", u"Współczynniki ryzyka:", u"H225#H226#",
                                  u"Akceptowalna", u"Poważne, nieodwracalne obrażenia.", u"Pytanie", u"Odp.",
                                  u"Klasyfikacja", u"TAK", u"NIE", u"Może być poprawiona", u"Bardzo wadliwa"})
        EXPECT_TRUE(t.contains(QString::fromUtf16(tekst))) << QString::fromUtf16(tekst).toStdString();
    // Counting shows that 0 is printed as a level name in both places and not left blank in one of
    // them.
    EXPECT_EQ(t.count(u"Akceptowalna"_s), 2) << "OHR 0 of the card and of the third question";
    EXPECT_FALSE(t.contains(u"Okazjonalnie"_s));

    // The frames of the three rows, as high as their names wrapped in the page's font: 129 characters
    // one line, 255 four lines.
    QList<double> ramki, prawe;
    for (const auto& s : strony)
        for (const auto& item : s.items) {
            // The control name picks the row frames out of the other shapes on the page; the
            // right-hand lines are collected in the same way.
            if (const auto* r = std::get_if<kelm::report::ShapeItem>(&item); r && r->control == u"qrsLp"_s)
                ramki << r->rect.height();
            if (const auto* l = std::get_if<kelm::report::LineItem>(&item); l && l->control == u"qrsPrawa"_s)
                prawe << l->line.length();
        }
    EXPECT_EQ(ramki, (QList<double>{19, 59.0625, 19}));
    // The right-hand line has to grow with its frame: 19 for one line of text and 59.0625 for
    // four.
    EXPECT_EQ(prawe, (QList<double>{19, 59.0625, 19}));
}

// ---------------------------------------------------------------------------------------
// From the measurement-session window

class HCAsCardInSession : public kelm::test::SessionWindowOn<kelm::test::HCAsWorkstation> {
protected:
    void SetUp() override {
        SessionWindowOn::SetUp();
        // The main data gets a connection of its own to the same database copy. The base SetUp has
        // to run first, because db() supplies the connection string.
        kelm::core::setMainData(
            std::make_unique<kelm::core::TMainData>(kelm::test::openTestDatabase(db().connectionString())));
    }
    void TearDown() override {
        // The base is torn down while the main data still exists; afterwards the global is cleared
        // so that no later test meets this copy.
        SessionWindowOn::TearDown();
        kelm::core::setMainData(nullptr);
    }
};

TEST_F(HCAsCardInSession, TheCardsOHRComesBackToThePanel) {
    kelm::test::PrompterGuard prompts;
    czynnikHCAs(u"H226#"_s);
    nowaSesja(QDate(2024, 5, 1));
    kelm::framework::TfrmPomiar& w = otworz(98);
    w.eData->setText(u"2024-05-02"_s);
    // Setting the text from code does not move the focus, so the exit handler that takes over the
    // date is called by hand.
    w.eDataExit();
    TfrmHCAs& f = TfrmHCAs::Forma();
    // The choices at index 3 and 1 are stored as EL 4 and LC 25, which the last check reads back.
    f.cbEL->setCurrentIndex(3);
    f.cbLC->setCurrentIndex(1);
    // Without this check a click on a disabled button would do nothing and the failure would show
    // up only later.
    ASSERT_TRUE(w.bDanePom->isEnabled());
    bool otwarty = false;
    whenModalShown(u"EdHCAsForm"_s, [&](QWidget* o) {
        auto& e = *static_cast<TEdHCAsForm*>(o);
        otwarty = true;
        EXPECT_EQ(e.Tbl.fieldByName(u"NUMZWROTR"_s).asString(), u"H226#"_s)
            << "stored before the card opened";
        EXPECT_EQ(e.Reguly().value(0).OHR6, u"H226|"_s);
        whenModalShown(u"frmHCAsPyt"_s, [](QWidget* d) {
            auto& p = *static_cast<TfrmHCAsPyt*>(d);
            for (QTreeWidgetItemIterator it(p.otTrescInfor); *it; ++it)
                if (TfrmHCAsPyt::Pytanie(*it).Id == 3) p.otTrescInfor->setCurrentItem(*it);
            p.bOk->click();
        });
        e.DodajPytanie();
        // Question 3 starts as NIE with class 6, and as the only row it is more than half, so the
        // card stands at 10.
        EXPECT_EQ(e.lOHR->text(), u"Bardzo wadliwa"_s);
        e.OKBtn->click();
    });
    w.bDanePom->click();
    ASSERT_TRUE(otwarty);
    // The item text ends in a blank, unlike the label on the card, and the comparison is exact.
    EXPECT_EQ(f.cbOHR->currentText(), u"Bardzo wadliwa "_s) << "the card's OHR on the panel";
    EXPECT_EQ(f.cbEL->currentIndex(), 3);
    // The card replaces the OHR alone; EL and LC keep what was chosen on the panel.
    EXPECT_EQ(scalar(u"SELECT OHR || '/' || EL || '/' || LC FROM PHCAs"_s).toString(), u"10/4/25"_s);
}

} // namespace
