// The criteria cards of the mechanical and special factors on a database copy (offscreen), driven
// by keys and clicks: criteria picked from the factor's list by a double click (a name already on
// the card is not taken again; the special weights preset the value), values chosen in the lower
// grid and refused outside their range, the working time typed and checked, p computed, the card
// saved in one go and read back, a read-only user who cannot pick, a special row typed without a
// criterion of the list that is not stored, and the printouts with their growing frames.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "factors/electrical/common/criteria_picker.h"
#include "factors/electrical/common/criteria_printout.h"
#include "factors/electrical/common/probability_workstation.h"
#include "factors/electrical/mechanical/cards/mech_card_editor.h"
#include "factors/electrical/special/cards/pol_card_editor.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "platform/db/dataset_model.h"
#include "platform/report/inspect.h"
#include "support/card_session.h"
#include "support/grid_typing.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;
using kelm::framework::EdytujKarteCzynnika;
using kelm::test::gridClick;
using kelm::test::gridEnter;
using kelm::test::gridKey;
using kelm::test::whenModalShown;

namespace {

// Checks the criteria cards end to end: a database row is prepared, the card is opened as a modal
// window, real key presses and clicks work in it, and the stored rows are read back. Factor, card
// row and criteria share one ID, which ties the SQL helpers together. A callback for the coming
// window has to be registered before the step that opens it, because opening a card or picker does
// not return until that window closes. The printout tests reuse the same rows but skip the editor,
// so they write the computed figures themselves and compare the pages with stored dumps.
constexpr int kSes = 900061;
// One value serves as ID in PCzynSes, in the card table and in the detail rows, so a test can hold
// one factor at a time.
constexpr int kPom = 900062;

// One fixture serves both cards: it passes a right for each to the session, and the helpers take
// the card table, the picker's name or the kind field as a parameter where the two cards differ.
class CriteriaCards : public kelm::test::CardSession<kelm::test::ProbabilityWorkstation> {
protected:
    CriteriaCards()
        : CardSession(kSes, u"Kryteria"_s, u"2024-05-01"_s,
                      {&kelm::core::TPrawaDostepu::PMECH, &kelm::core::TPrawaDostepu::POper}) {}
    // The session factor (status 0, exposure Eksp minutes) with its card row as the entry page
    // stored it (severity 2, p 0.3, working time 480).
    static void czynnik(int IdCzynn, double Eksp, const QString& Karta) {
        // Status 0 is the starting point that the special card test relies on: saving the card has
        // to turn it into 3.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, 0, :E, 0, '2024-05-01')"_s,
             {{u"Id"_s, kPom}, {u"S"_s, kSes}, {u"C"_s, IdCzynn}, {u"E"_s, Eksp}});
        // The table name is one of the two card tables.
        exec(u"INSERT INTO "_s + Karta +
                 u" (ID, IDSesjaPom, IDCzynn, CiezkNast, PrawdNast, Przedz1Prawd, Przedz2Prawd, CzasPracy, "
                 u"W, Z, N) "
                 u"VALUES (:Id, :S, :C, 2, 0.3, 0.3, 0.6, 480, 0, 0, 0)"_s,
             {{u"Id"_s, kPom}, {u"S"_s, kSes}, {u"C"_s, IdCzynn}});
    }
    // Binds :Id in every case, so the statement passed in has to contain that marker and no other
    // parameter.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kPom}}); }
    // Double-clicks the top grid and picks the criterion of that name in the picker.
    static void wybierz(TEdKryteriaForm& e, const QString& Picker, const QString& Nazwa, int Wiersz = 0) {
        // Set inside the callback and checked after the double click. Without it a picker that
        // never opened would skip the steps in the callback unnoticed.
        bool pokazany = false;
        whenModalShown(Picker, [&](QWidget* w) {
            pokazany = true;
            auto& p = *static_cast<TPickKryteriaForm*>(w);
            ASSERT_TRUE(p.Kryteria.locate(u"KRYTERIUM"_s, Nazwa)) << Nazwa.toStdString();
            QTest::mouseClick(p.bAkceptuj, Qt::LeftButton);
        });
        // Item views take mouse events on their viewport, and visualRect answers in viewport
        // coordinates, so the click is sent there and not to the grid itself.
        QWidget* v = e.DBGridPTop->viewport();
        // Column 1 holds the criterion's name. On an empty table the index is invalid and its
        // rectangle would be empty, so the click falls back to a fixed point inside the grid.
        const QModelIndex i = e.DBGridPTop->model()->index(Wiersz, 1);
        QTest::mouseDClick(v, Qt::LeftButton, {},
                           i.isValid() ? e.DBGridPTop->visualRect(i).center() : QPoint(20, 20));
        EXPECT_TRUE(pokazany) << "the picker opened";
        // The picker had taken the activation. Later setFocus calls and key presses need the
        // editor to be the active window again.
        kelm::test::makeActive(&e);
    }
    // Replaces the whole text of a field: Ctrl+A selects the old value so that typing overwrites
    // it, and Tab leaves the field. Callers read the checked and corrected value straight after
    // that.
    static void wpisz(QLineEdit* e, const QString& t) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, t);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // Puts the table into one comparable string, a row being the first word of the name, weight,
    // value, kind and z, as in "Oświetlenie/3/0/własne/0.000". Typ names the field with the kind,
    // since the mechanical card uses TYPKRYTERIUM and the special one RODZKRYT. The walk leaves
    // the last row current, so a caller that needs another row has to move there itself.
    static QString wiersze(TEdKryteriaForm& e, const QString& Typ) {
        QStringList l;
        for (int r = 0; r < e.PTbl.recordCount(); ++r) {
            e.PTbl.moveTo(r);
            l << e.PTbl.fieldByName(u"KRYTERIUM"_s).asString().section(u' ', 0, 0) + u'/' +
                     e.PTbl.fieldByName(u"WAGA"_s).asString() + u'/' + e.PTbl.fieldByName(u"A"_s).asString() +
                     u'/' + e.PTbl.fieldByName(Typ).asString() + u'/' +
                     e.PTbl.fieldByName(u"Z"_s).displayText();
        }
        return l.join(u' ');
    }
};

// Looks up several ids at card versions 0, 1 and 5 and expects the same editor and printout
// whatever the version. Ids 2000 and 2200 share the mechanical route, while 2201 just above them
// has no editor.
TEST_F(CriteriaCards, RoutesOfBothCards) {
    const kelm::framework::FamilyRegistry& r = kelm::framework::FamilyRegistry::current();
    const struct {
        int id;
        const char16_t *editor, *printout, *detail;
        int help;
    } cases[] = {{2000, u"TEdMechForm", u"TEdMechR1Form", u"PMECHP", 33031301},
                 {2200, u"TEdMechForm", u"TEdMechR1Form", u"PMECHP", 33031301},
                 {5100, u"TEdPolForm", u"TEdPolR1Form", u"POPERP", 33000000},
                 {5500, u"TEdPolForm", u"TEdPolR1Form", u"POPERP", 33000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        for (int v : {0, 1, 5}) {
            // The lookup answers with a pointer that is null for an id without a card, so it is
            // asserted before the fields are read.
            ASSERT_NE(r.cardEditor(c.id, v), nullptr);
            EXPECT_EQ(r.cardEditor(c.id, v)->editorClass, QString::fromUtf16(c.editor));
            EXPECT_EQ(r.cardEditor(c.id, v)->helpContext, c.help);
            ASSERT_NE(r.cardPrintout(c.id, v), nullptr);
            EXPECT_EQ(r.cardPrintout(c.id, v)->printoutClass, QString::fromUtf16(c.printout));
        }
        // The size is asserted first because the next check indexes the first element.
        ASSERT_EQ(r.cardTables(c.id).size(), 1);
        EXPECT_EQ(r.cardTables(c.id)[0].detailTable, QString::fromUtf16(c.detail));
    }
    EXPECT_EQ(r.cardEditor(2201, 0), nullptr) << "own factors above 2200 have no card";
}

TEST_F(CriteriaCards, MechanicalCardPickedTypedComputedAndSaved) {
    kelm::test::PrompterGuard prompts;
    // Refused values raise messages on purpose here. They are let through without being announced
    // one by one and remain readable through texts().
    prompts->allowAnyMessage = true;
    // An exposure of 240 minutes against the stored working time of 480 gives the relative time
    // 0.50 expected below.
    czynnik(2001, 240, u"PCzMech"_s);
    bool otwarty = false;
    whenModalShown(u"EdMechForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMechForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Czynniki mechaniczne - "_s);
        EXPECT_EQ(e.eCzasEksp->text(), u"240"_s);
        // An own criterion typed in: weight 1 and value 0 to start with, "własne"; weight 3 typed.
        e.DBGridPTop->setFocus();
        // Insert opens a new row, and the two entries then fill its name in column 1 and its
        // weight in column 2. The value is still 0, so z stays 0.000 despite the weight 3.
        gridKey(e.DBGridPTop, Qt::Key_Insert);
        gridEnter(e.DBGridPTop, 0, 1, u"Oświetlenie"_s);
        gridEnter(e.DBGridPTop, 0, 2, u"3"_s);
        EXPECT_EQ(wiersze(e, u"TYPKRYTERIUM"_s), u"Oświetlenie/3/0/własne/0.000"_s);
        // A value outside 0..2 is refused; 1 taken: w 3, a 1 over 240 of 480 minutes gives n 0.5,
        // t 0.5 and p = 1 - 0.5 * 1.3^-0.5.
        gridEnter(e.DBGridP, 0, 2, u"3"_s);
        EXPECT_TRUE(prompts->texts().contains(u"Wartość kryterium może być tylko z przedziału: <0;2>"_s))
            << prompts->texts().join(u" | "_s).toStdString();
        // The refused 3 is still in the open cell. Ctrl+A selects it so that the 1 replaces it
        // instead of being added to it.
        gridKey(e.DBGridP, Qt::Key_A, Qt::ControlModifier);
        kelm::test::gridType(e.DBGridP, u"1"_s);
        gridKey(e.DBGridP, Qt::Key_Return);
        EXPECT_EQ(e.dbeW->text(), u"3"_s);
        // z is the weight times the value over the highest value 2, here 3 * 1 / 2 = 1.5, and n is
        // Z over W, here 1.5 / 3 = 0.5.
        EXPECT_EQ(e.dbeZ->text(), u"1.500"_s);
        EXPECT_EQ(e.dbeN->text(), u"0.500"_s);
        EXPECT_EQ(e.dbeCZASPRACY->text(), u"480"_s) << "the working time the entry page stored";
        EXPECT_EQ(e.dbeCzasWzgledny->text(), u"0.50"_s);
        // 1.3^-0.5 is about 0.8771, so p is 1 - 0.5 * 0.8771 = 0.5615 at the four places shown.
        EXPECT_EQ(e.dbePRAWDNAST->text(), u"0.5615"_s);
        EXPECT_TRUE(e.DescrData->toPlainText().startsWith(u"Wykonano obliczenia na danych szczegółowych."_s));

        // The working time: 481 is warned about and kept, 100 (below the exposure) raised to 240.
        wpisz(e.dbeCZASPRACY, u"481"_s);
        EXPECT_TRUE(
            e.DescrData->toPlainText().contains(u"Wprowadzony czas pracy jest większy od 8 godzin !!!"_s));
        EXPECT_EQ(e.dbeCZASPRACY->text(), u"481"_s);
        wpisz(e.dbeCZASPRACY, u"100"_s);
        EXPECT_TRUE(e.DescrData->toPlainText().contains(
            u"Skorygowano wartość czasu pracy, który był krótszy od czasu ekspozycji !!!"_s));
        // The correction goes up to the exposure and not back to the previous entry: 100 becomes
        // 240, and the relative time is then 240 / 240 = 1.00.
        EXPECT_EQ(e.dbeCZASPRACY->text(), u"240"_s);
        EXPECT_EQ(e.dbeCzasWzgledny->text(), u"1.00"_s);
        // Puts back the working time on which the saved p is based and tries the limit of eight
        // hours itself. The text must also have lost the warning about 481, so it shows the latest
        // outcome and is not a growing log.
        wpisz(e.dbeCZASPRACY, u"480"_s);
        EXPECT_FALSE(e.DescrData->toPlainText().contains(u"8 godzin"_s)) << "480 is not warned about";

        // A criterion of the list on a new row (the down arrow on the last row appends one), then
        // the same name picked again, which changes nothing.
        const QString zatrzymanie = u"Urządzenia zatrzymania awaryjnego działają (przykład)"_s;
        e.DBGridPTop->setFocus();
        // The down arrow appends only from the last row, so that row is made current first.
        gridClick(e.DBGridPTop, 0, 1);
        gridKey(e.DBGridPTop, Qt::Key_Down);
        // The picker is opened on row index 1 next, which exists only if the arrow really appended
        // a row.
        ASSERT_EQ(e.PTbl.recordCount(), 2);
        wybierz(e, u"TPickMechPPForm"_s, zatrzymanie, 1);
        EXPECT_EQ(wiersze(e, u"TYPKRYTERIUM"_s),
                  u"Oświetlenie/3/1/własne/1.500 Urządzenia/2/0/z listy/0.000"_s);
        // This time the double click is on the first row, where a pick would normally replace the
        // criterion. The name already stands in the second row, so the first row has to keep its
        // own.
        wybierz(e, u"TPickMechPPForm"_s, zatrzymanie, 0);
        EXPECT_EQ(wiersze(e, u"TYPKRYTERIUM"_s),
                  u"Oświetlenie/3/1/własne/1.500 Urządzenia/2/0/z listy/0.000"_s);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    // Runs the whole callback above before it returns; true means that the card was saved.
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 2001, 0));
    ASSERT_TRUE(otwarty);
    // The inner select sorts the rows before LIST joins them, so the text has a fixed order. It
    // also shows that POMIARID counts from 1 in the order of the grid.
    EXPECT_EQ(pole(u"SELECT LIST(POMIARID || ':' || WAGA || '/' || A || '/' || TYPKRYTERIUM, ' ') "
                   u"FROM (SELECT * FROM PMECHP WHERE ID = :Id ORDER BY POMIARID)"_s)
                  .toString(),
              u"1:3/1/własne 2:2/0/z listy"_s);
    // W 5, Z 1.5, n 0.3, t 0.5.
    EXPECT_EQ(pole(u"SELECT W FROM PCzMech WHERE ID = :Id"_s).toInt(), 5);
    // The second criterion has the value 0: it adds its weight 2 to W and nothing to Z, so n falls
    // from 1.5 / 3 to 1.5 / 5 = 0.3.
    EXPECT_NEAR(pole(u"SELECT N FROM PCzMech WHERE ID = :Id"_s).toDouble(), 0.3, 1e-6);
    EXPECT_NEAR(pole(u"SELECT PrawdNast FROM PCzMech WHERE ID = :Id"_s).toDouble(),
                1 - 0.3 * std::pow(1.3, -0.5), 1e-6);
}

// Covers the two meanings of a double click in the top grid: below the rows it appends the picked
// criterion, on a row it overwrites that row. The three names carry the weights 3, 2 and 1 in the
// list, so the weight shows which one was taken.
TEST_F(CriteriaCards, ADoubleClickBelowTheRowsAddsThePickedCriterionOnARowReplacesIt) {
    kelm::test::PrompterGuard prompts;
    czynnik(2001, 240, u"PCzMech"_s);
    const QString oslony = u"Osłony ruchomych elementów są kompletne (przykład)"_s;
    const QString zatrzymanie = u"Urządzenia zatrzymania awaryjnego działają (przykład)"_s;
    const QString szkolenie = u"Pracownicy są przeszkoleni w obsłudze maszyny (przykład)"_s;
    bool otwarty = false;
    whenModalShown(u"EdMechForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMechForm*>(w);
        otwarty = true;
        // A double click below the last row, the picker taking Nazwa (nothing: "Rezygnuj").
        const auto ponizej = [&e](const QString& Nazwa) {
            // The double click further down returns only after the picker has closed, so the
            // callback can safely refer to the parameter Nazwa.
            whenModalShown(u"TPickMechPPForm"_s, [&](QWidget* w) {
                auto& p = *static_cast<TPickKryteriaForm*>(w);
                if (Nazwa.isEmpty()) {
                    QTest::mouseClick(p.bRezygnuj, Qt::LeftButton);
                    // After "Rezygnuj" there is no name to look for, and the steps for accepting
                    // must not run.
                    return;
                }
                ASSERT_TRUE(p.Kryteria.locate(u"KRYTERIUM"_s, Nazwa)) << Nazwa.toStdString();
                QTest::mouseClick(p.bAkceptuj, Qt::LeftButton);
            });
            // The click point is measured from the centre of the last row, 40 pixels further down,
            // so at least one row has to exist. That is why the first criterion goes in through
            // wybierz.
            const QModelIndex ostatni = e.DBGridPTop->model()->index(e.PTbl.recordCount() - 1, 1);
            QTest::mouseDClick(e.DBGridPTop->viewport(), Qt::LeftButton, {},
                               e.DBGridPTop->visualRect(ostatni).center() + QPoint(0, 40));
            kelm::test::makeActive(&e);
        };
        // The first criterion on the empty table, the second below the first row.
        wybierz(e, u"TPickMechPPForm"_s, oslony);
        ponizej(zatrzymanie);
        EXPECT_EQ(wiersze(e, u"TYPKRYTERIUM"_s), u"Osłony/3/0/z listy/0.000 Urządzenia/2/0/z listy/0.000"_s);
        // The picker cancelled below the rows adds no empty row, nor does a name already there.
        ponizej({});
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        ponizej(oslony);
        EXPECT_EQ(e.PTbl.recordCount(), 2);
        // On a row the picked criterion takes the row's place.
        wybierz(e, u"TPickMechPPForm"_s, szkolenie, 0);
        EXPECT_EQ(wiersze(e, u"TYPKRYTERIUM"_s),
                  u"Pracownicy/1/0/z listy/0.000 Urządzenia/2/0/z listy/0.000"_s);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 2001, 0));
    ASSERT_TRUE(otwarty);
    // Two rows are stored: the replaced criterion leaves none behind, and neither do the cancelled
    // and the repeated pick.
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMECHP WHERE ID = :Id"_s).toInt(), 2);
}

// Follows one special card from a rejected own row through three picked criteria to the stored
// result. The preset value falls as the weight rises: weight 3 gives 0, weight 0 gives 1 and
// weight -2 gives 2.
TEST_F(CriteriaCards, SpecialCardPresetsTheValueFromThePickedWeight) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    czynnik(5101, 480, u"PCzOper"_s);
    // Two details separated by a comma, so the picker gathers criteria for both. The count of
    // three further down shows that shared criteria are not repeated.
    exec(u"UPDATE PCzOper SET OpisCzyn = 'a, b' WHERE ID = :Id"_s, {{u"Id"_s, kPom}});
    whenModalShown(u"EdPolForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdPolForm*>(w);
        EXPECT_EQ(e.windowTitle(), u"Czynniki specjalne - "_s);
        // A row typed without a criterion of the list cannot be stored: OK says why and stays.
        e.DBGridPTop->setFocus();
        gridKey(e.DBGridPTop, Qt::Key_Insert);
        gridEnter(e.DBGridPTop, 0, 1, u"Własne"_s);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
        // The failed OK must leave the window open, since the remaining steps of this callback
        // work in the same card.
        EXPECT_TRUE(e.isVisible());
        EXPECT_TRUE(prompts->texts().join(u'\n').contains(u"należy wybrać z listy kryteriów"_s))
            << prompts->texts().join(u" | "_s).toStdString();
        // Escape abandons the row that cannot be stored, leaving an empty table for the first real
        // pick.
        gridKey(e.DBGridPTop, Qt::Key_Escape);
        EXPECT_EQ(e.PTbl.recordCount(), 0);

        // Weight 3 presets the value 0; its meaning is shown below.
        wybierz(e, u"TPickPolicjaPPForm"_s, u"Wyposażenie w środki przymusu bezpośredniego (przykład)"_s);
        EXPECT_EQ(wiersze(e, u"RODZKRYT"_s), u"Wyposażenie/3/0/z listy/0.000"_s);
        EXPECT_EQ(e.mOpisKryt->toPlainText(), u"0 - brak, 1 - częściowe, 2 - pełne (przykład)"_s);
        // A weight outside -3..3 is refused; -2 typed makes the row own; its z counts |w|.
        gridEnter(e.DBGridPTop, 0, 2, u"4"_s);
        EXPECT_TRUE(prompts->texts().contains(u"Wartość kryterium może być tylko z przedziału: <-3;3>"_s))
            << prompts->texts().join(u" | "_s).toStdString();
        // The refused 4 is still in the cell and is replaced by 2. A weight that differs from the
        // picked one turns the kind from "z listy" into "własne".
        gridKey(e.DBGridPTop, Qt::Key_A, Qt::ControlModifier);
        kelm::test::gridType(e.DBGridPTop, u"2"_s);
        gridKey(e.DBGridPTop, Qt::Key_Return);
        // With weight 2 and value 2 the z becomes 2 * 2 / 2 = 2.000.
        gridEnter(e.DBGridP, 0, 2, u"2"_s);
        EXPECT_EQ(wiersze(e, u"RODZKRYT"_s), u"Wyposażenie/2/2/własne/2.000"_s);

        // Weights -2 and 0 preset the values 2 and 1 (new rows by the down arrow).
        for (const char16_t* n :
             {u"Działanie w pojedynkę (przykład)", u"Znajomość terenu działania (przykład)"}) {
            e.DBGridPTop->setFocus();
            // Makes the last row current, as the down arrow appends a row only from there.
            gridClick(e.DBGridPTop, e.PTbl.recordCount() - 1, 1);
            gridKey(e.DBGridPTop, Qt::Key_Down);
            // The count has grown by one since the click above, so the same expression now points
            // at the new, empty row.
            wybierz(e, u"TPickPolicjaPPForm"_s, QString::fromUtf16(n), e.PTbl.recordCount() - 1);
        }
        // The sign of the weight does not enter z: -2 with the value 2 gives 2 * 2 / 2 = 2. The
        // weight 0 gives 0 whatever its value.
        EXPECT_EQ(wiersze(e, u"RODZKRYT"_s), u"Wyposażenie/2/2/własne/2.000 Działanie/-2/2/z listy/2.000 "
                                             u"Znajomość/0/1/z listy/0.000"_s);
        EXPECT_EQ(e.dbeW->text(), u"4"_s) << "2 + |-2| + 0";
        // Building the string above left the third row current, so the second one is chosen before
        // its description is read.
        e.PTbl.moveTo(1);
        EXPECT_EQ(e.mOpisKryt->toPlainText(), u"0 - nigdy, 1 - czasem, 2 - zawsze (przykład)"_s);

        // The factor's two details share criterion type 1: each criterion is listed once;
        // "Rezygnuj" adds nothing.
        whenModalShown(u"TPickPolicjaPPForm"_s, [](QWidget* p) {
            auto& pick = *static_cast<TPickKryteriaForm*>(p);
            EXPECT_EQ(pick.Kryteria.recordCount(), 3);
            EXPECT_EQ(pick.windowTitle(), u"Kryteria i wagi dla wybranego czynnika specjalnego"_s);
            QTest::mouseClick(pick.bRezygnuj, Qt::LeftButton);
        });
        QTest::mouseDClick(e.DBGridPTop->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_EQ(e.PTbl.recordCount(), 3);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPom, kSes, 5101, 0));
    // The first row keeps its IDKRYTERIUM 1 although its changed weight made it "własne"; the link
    // to the list outlives the edit.
    EXPECT_EQ(
        pole(u"SELECT LIST(POMIARID || ':' || IDKRYTERIUM || '/' || NRTYPKRYT || '/' || WAGA || '/' || A || "
             u"'/' || RODZKRYT, ' ') FROM (SELECT * FROM POperP WHERE ID = :Id ORDER BY POMIARID)"_s)
            .toString(),
        u"1:1/1/2/2/własne 2:2/1/-2/2/z listy 3:3/1/0/1/z listy"_s);
    // W 4, Z 4: every weighted criterion at 2 -> p 0.
    EXPECT_EQ(pole(u"SELECT W FROM PCzOper WHERE ID = :Id"_s).toInt(), 4);
    // n is 4 / 4 = 1 and the exposure of 480 minutes fills the whole working time, so nothing is
    // left of p.
    EXPECT_EQ(pole(u"SELECT PrawdNast FROM PCzOper WHERE ID = :Id"_s).toDouble(), 0.0);
    // The factor was inserted with status 0; saving the card sets 3.
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
}

TEST_F(CriteriaCards, AReadOnlyUserCannotPick) {
    kelm::test::PrompterGuard prompts;
    czynnik(2001, 240, u"PCzMech"_s);
    exec(
        u"INSERT INTO PMECHP (ID, POMIARID, KRYTERIUM, WAGA, A, TYPKRYTERIUM) VALUES (:Id, 1, 'K', 2, 1, 'z listy')"_s,
        {{u"Id"_s, kPom}});
    // Gives the factor the status that a saved card has, so the user opens a finished card and not
    // a new one.
    exec(u"UPDATE PCzynSes SET STATUS = 3 WHERE ID = :Id"_s, {{u"Id"_s, kPom}});
    // Changes the user before the card is opened, because the test expects the editor to come up
    // with its fields already locked.
    zaloguj(1);
    whenModalShown(u"EdMechForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdMechForm*>(w);
        bool picker = false;
        // Should the picker open after all, it is closed at once, so the test would fail on the
        // flag instead of waiting in a modal window.
        whenModalShown(u"TPickMechPPForm"_s, [&](QWidget* p) {
            picker = true;
            static_cast<QDialog*>(p)->reject();
        });
        QTest::mouseDClick(e.DBGridPTop->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_FALSE(picker);
        // For the lower grid the lock is read from its model, where the dataset decides whether
        // cells can be edited.
        EXPECT_TRUE(static_cast<kelm::db::DatasetModel*>(e.DBGridP->model())->isReadOnly());
        EXPECT_TRUE(e.dbeCZASPRACY->isReadOnly());
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    // OK closes the card but reports false, as nothing was saved, and the stored criterion is
    // still there.
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kPom, kSes, 2001, 0));
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PMECHP WHERE ID = :Id"_s).toInt(), 1);
}

// Prints cards from rows written straight to the tables. The sums, n and p are set by hand because
// no editor runs to compute them.
class CriteriaPrintouts : public CriteriaCards {
protected:
    static QStringList teksty(const std::vector<kelm::report::Page>& strony) {
        QStringList t;
        for (const auto& s : strony)
            t << kelm::report::pageTexts(s);
        return t;
    }
    // Compares a text dump of the pages with a file kept beside the tests, so a moved or changed
    // control shows up as well as a changed text.
    static void porownaj(const std::vector<kelm::report::Page>& strony, const QString& plik) {
        const auto g = kelm::report::compareWithGolden(
            kelm::report::dumpPages(strony),
            kelm::test::sourceDir() + u"/tests/factors/electrical/cards/golden/"_s + plik);
        EXPECT_TRUE(g.ok) << g.message.toStdString();
    }
    // The two detail tables differ in columns: POperP also wants the link to the criteria list,
    // for which Nr is used a second time, and names the kind RODZKRYT instead of TYPKRYTERIUM.
    static void kryterium(const QString& Tabela, int Nr, const QString& Nazwa, int Waga, int A) {
        exec(u"INSERT INTO "_s + Tabela +
                 (Tabela == u"POperP"_s
                      ? u" (ID, POMIARID, IDKRYTERIUM, NRTYPKRYT, KRYTERIUM, WAGA, A, RODZKRYT) "
                        u"VALUES (:Id, :Nr, :Nr, 1, :K, :W, :A, 'z listy')"_s
                      : u" (ID, POMIARID, KRYTERIUM, WAGA, A, TYPKRYTERIUM) "
                        u"VALUES (:Id, :Nr, :K, :W, :A, 'z listy')"_s),
             {{u"Id"_s, kPom}, {u"Nr"_s, Nr}, {u"K"_s, Nazwa}, {u"W"_s, Waga}, {u"A"_s, A}});
    }
};

TEST_F(CriteriaPrintouts, MechanicalCardWithFramesGrowingByTheName) {
    czynnik(2001, 240, u"PCzMech"_s);
    exec(u"UPDATE PCzMech SET W = 6, Z = 2, N = 0.333, CzasPracy = 480, PrawdNast = 0.7077, CiezkNast = 2 "
         u"WHERE ID = :Id"_s,
         {{u"Id"_s, kPom}});
    // For a name of the given length: the expected height of the side line and the top of the
    // bottom line, which lies one unit higher. The third text line makes both 14 larger, 31 to 45
    // and 30 to 44.
    const struct {
        int dlugosc, linia, dol;
    } nazwy[] = {{131, 31, 30}, {132, 31, 30}, {255, 45, 44}}; // in the page's font: two lines, two, three
    int nr = 0;
    for (const auto& n : nazwy)
        kryterium(u"PMECHP"_s, ++nr, QString(n.dlugosc, u'k'), 2, 1);
    TEdMechR1Form w;
    // A fixed print date keeps the dump the same whenever the test runs.
    w.QuickReport.setPrintDate(QDateTime(QDate(2024, 5, 2), QTime(12, 0)));
    // The frame of each row as the band prints it.
    QList<QPair<int, int>> ramki;
    // The band's own handler is kept and called first, because it sizes the frame to the name.
    // Measuring before it, or replacing it outright, would not show the printed frame.
    const auto baza = w.Detail->onBeforePrint;
    w.Detail->onBeforePrint = [&](kelm::report::Band& b, bool& drukuj) {
        baza(b, drukuj);
        ramki << qMakePair(int(w.qrsKol1->height()), int(w.qrsDol->top()));
    };
    const auto& strony = w.PrzygotujKarte(true, kPom);
    const QStringList t = teksty(strony);
    for (const char16_t* s :
         {u"Sumaryczna waga kryteriów (W)", u"Sumaryczna zważona względna waga kryteriów (Z)",
          u"Poziom oceny czynnika (n)", u"Czas pracy", u"[min]", u"Wynik oceny (p)", u"Ciężkość następstw",
          u"Urazy powodujące absencje", u"Nazwa kryterium", u"Wart."})
        EXPECT_TRUE(t.contains(QString::fromUtf16(s))) << QString::fromUtf16(s).toStdString();
    // The handler may run more often than there are rows, so the list can be longer than three;
    // the last three entries are the ones compared.
    ASSERT_GE(ramki.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ramki[ramki.size() - 3 + i].first, nazwy[i].linia) << nazwy[i].dlugosc;
        EXPECT_EQ(ramki[ramki.size() - 3 + i].second, nazwy[i].dol) << nazwy[i].dlugosc;
    }
    porownaj(strony, u"mech_card.txt"_s);
}

TEST_F(CriteriaPrintouts, SpecialCardPrintsTheFactorsDescription) {
    czynnik(5101, 480, u"PCzOper"_s);
    // The figures agree with the single criterion added below: W is |-3| = 3, Z is 3 * 1 / 2 = 1.5
    // and n is 1.5 / 3 = 0.5. Severity 3 is printed as "Ciężkie urazy".
    exec(
        u"UPDATE PCzOper SET OpisCzyn = 'interwencje, konwojowanie', CiezkNast = 3, W = 3, Z = 1.5, N = 0.5, "
        u"PrawdNast = 0.5 WHERE ID = :Id"_s,
        {{u"Id"_s, kPom}});
    kryterium(u"POperP"_s, 1, u"Działanie w pojedynkę"_s, -3, 1);
    TEdPolR1Form w;
    w.QuickReport.setPrintDate(QDateTime(QDate(2024, 5, 2), QTime(12, 0)));
    const auto& strony = w.PrzygotujKarte(true, kPom);
    const QStringList t = teksty(strony);
    EXPECT_TRUE(t.contains(u"interwencje, konwojowanie"_s));
    EXPECT_TRUE(t.contains(u"Ciężkie urazy"_s));
    // The weight is printed with its sign, although W counts it without one.
    EXPECT_TRUE(t.contains(u"-3"_s));
    porownaj(strony, u"special_card.txt"_s);
}

} // namespace
