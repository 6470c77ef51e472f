// The band cards offscreen on a database copy: the editors opened from the card dispatcher and
// driven by keys (rows typed in the grids and on the detail page, corrected when stored, the card
// computed and saved with the session factor's exposure time), the results cleared at opening for
// a card without detail data, the field type chosen after the calculation stored, the vertical
// type flipped only with the full right; the printouts with their multiples and red bars, one
// exported to PDF.

#include "bands_workstation.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/options.h"
#include "core/options_dialog.h"
#include "core/program_state.h"
#include "factors/emf/bands/cards/band_card_editor.h"
#include "factors/emf/bands/printouts/band_printout.h"
#include "framework/card_dispatch.h"
#include "platform/db/dataset_model.h"
#include "platform/report/inspect.h"
#include "support/card_session.h"
#include "support/grid_typing.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "factors/vibration_lighting/printout_pages.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::emf;
using kelm::framework::EdytujKarteCzynnika;
using kelm::test::whenModalShown;
namespace wyd = kelm::test::wydruki;

namespace {

// kPomK is the ID of the session factor, of its band row and of its detail rows alike, so one :Id
// parameter reaches all three tables. kSesK is the session they belong to.
constexpr int kSesK = 900801;
constexpr int kPomK = 900802;

// The cast is unchecked, so this may be used just on views whose model is a DatasetModel. It is
// needed for columnOf, which finds a column by field name whatever its position in the grid.
kelm::db::DatasetModel* model(QTableView* v) {
    return static_cast<kelm::db::DatasetModel*>(v->model());
}

// A new row as a user adds it: Insert on an empty grid, else the down arrow on the last row.
void nowyWiersz(QTableView* v) {
    // The click makes the last row current first; from a row higher up the down arrow would merely
    // move to the next existing row.
    if (v->model()->rowCount() > 0) kelm::test::gridClick(v, v->model()->rowCount() - 1, 1);
    kelm::test::gridKey(v, v->model()->rowCount() == 0 ? Qt::Key_Insert : Qt::Key_Down);
}

// Types a text into a cell (F2 opens its editor, the text replaces what it holds) and leaves the
// cell with Tab (Enter would press the window's OK).
void wpisz(QTableView* v, int Wiersz, const QString& Pole, const QString& Tekst) {
    kelm::test::gridClick(v, Wiersz, model(v)->columnOf(Pole));
    kelm::test::gridKey(v, Qt::Key_F2);
    kelm::test::gridKey(v, Qt::Key_A, Qt::ControlModifier);
    kelm::test::gridType(v, Tekst);
    kelm::test::gridKey(v, Qt::Key_Tab);
}

// Types into a bound edit of the editor and leaves it with Tab.
void wpiszPole(QWidget* okno, const QString& Nazwa, const QString& Tekst) {
    auto* e = okno->findChild<QLineEdit*>(Nazwa);
    // A failed assertion returns from this helper alone, and the calling test goes on with its
    // next step.
    ASSERT_NE(e, nullptr) << Nazwa.toStdString();
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    // The character is sent as the event's text because QTest::keyClick takes a plain char and
    // could not carry letters such as the "ń" of "kończyny". The key code comes from the
    // upper-case form, while the text keeps the case as given.
    for (const QChar c : Tekst)
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    QTest::keyClick(e, Qt::Key_Tab);
    kelm::test::pumpEvents();
}

} // namespace

// Joins the card session with the band workstation. A test first stores its rows with karta, then
// either drives the editor through wEdytorze and reads the database back with pole, or, in the
// derived fixture, prepares printouts from the same rows.
class EMBandCards : public kelm::test::CardSession<kelm::test::BandsWorkstation> {
protected:
    EMBandCards() : CardSession(kSesK, u"Pola"_s, u"2000-05-10"_s, {&kelm::core::TPrawaDostepu::PELEKTROM}) {}
    void SetUp() override {
        CardSession::SetUp();
        // A fixed print date, set after the base set-up, keeps the current day out of whatever
        // reads it.
        kelm::core::programState().DataWydruku = QDate(2000, 6, 1);
    }
    void TearDown() override {
        // Options are program-wide, so they are reset here, before the base tear-down, to keep one
        // test's settings from reaching the next.
        kelm::core::resetOpcje();
        CardSession::TearDown();
    }
    // The session factor with its stored status and its card row (with the columns given).
    static void karta(int IdCzynn, int Status, const QString& Kolumny = {}, const QString& Wartosci = {}) {
        // The exposure time starts at 480, a value no test types, so reading it back tells whether
        // saving a card replaced it.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, :St, 480, 0, '2000-05-10')"_s,
             {{u"Id"_s, kPomK}, {u"S"_s, kSesK}, {u"C"_s, IdCzynn}, {u"St"_s, Status}});
        // Kolumny and Wartosci are pasted into the SQL as they stand. They must name the same
        // number of items in the same order, and be either both given or both empty.
        exec(u"INSERT INTO "_s + QString::fromUtf16(opis(IdCzynn).Tabela) + u" (ID, IDSESJAPOM, IDCZYNN"_s +
                 (Kolumny.isEmpty() ? QString() : u", "_s + Kolumny) + u") VALUES (:Id, :S, :C"_s +
                 (Wartosci.isEmpty() ? QString() : u", "_s + Wartosci) + u")"_s,
             {{u"Id"_s, kPomK}, {u"S"_s, kSesK}, {u"C"_s, IdCzynn}});
    }
    // The query must contain :Id, which is bound to kPomK here.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kPomK}}); }
    // Opens the card from the dispatcher and runs Krok in the editor.
    static bool wEdytorze(int IdCzynn, const std::function<void(TEdPasmaEMForm&)>& Krok) {
        // Records that the window really appeared. Without it a dispatcher that opened nothing
        // would skip Krok, and with it the checks inside, unnoticed.
        bool otwarty = false;
        // The window is found by its class name without the leading letter, hence mid(1).
        const QString nazwa = KlasaEdytoraEM(opis(IdCzynn).Pasmo).mid(1);
        // The step has to be registered before the dispatcher is called, because that call does
        // not return until the modal window is closed.
        whenModalShown(nazwa, [&](QWidget* w) {
            otwarty = true;
            auto* e = static_cast<TEdPasmaEMForm*>(w);
            Krok(*e);
            // A step that has already pressed OK leaves the window hidden. Otherwise, also after
            // an assertion has left Krok early, Ignore closes it; without this the modal call
            // would never return.
            if (e->isVisible()) e->IgnoreBtn->click();
        });
        const bool zapisana = EdytujKarteCzynnika(nullptr, kPomK, kSesK, IdCzynn, 1);
        EXPECT_TRUE(otwarty);
        return zapisana;
    }
};

// Two detail rows go from typed cells to the stored card: a body row of 2 h and a limb row of 1 h,
// which feed separate results. The session factor starts with status 0 and 480 as its time and
// ends with status 3 and 2.
TEST_F(EMBandCards, FiftyHertzRowsTypedCorrectedComputedAndSaved) {
    kelm::test::PrompterGuard prompts;
    karta(40002, 0, u"T50D"_s, u"2"_s);
    const bool zapisana = wEdytorze(40002, [&](TEdPasmaEMForm& e) {
        EXPECT_EQ(e.windowTitle(), u"Pole elektromagnetyczne o częstotliwości 50Hz"_s);
        ASSERT_NE(e.DBGridH, nullptr);
        // The body row: E at 0.7 m 12, at 1.4 m 15, maximum 10 -> 15 at 1.4 m.
        nowyWiersz(e.DBGridE);
        // Both grids work on the same detail rows: the row is added and timed through the E grid,
        // then filled through the H grid, E fields included.
        wpisz(e.DBGridE, 0, u"PIONNUM"_s, u"1"_s);
        wpisz(e.DBGridE, 0, u"CZASEKSPGODZ"_s, u"2"_s);
        // The typed maximum of 10 lies below the 15 measured at 1.4 m, and WYSEMAKS is not typed
        // at all. Storing the row therefore has to supply both the 15 and the height 1.4.
        const struct {
            const char16_t* pole;
            const char16_t* wartosc;
        } cialo[] = {{u"WARTEZM07", u"12"}, {u"WARTEZM14", u"15"},  {u"WARTEMAKS", u"10"},
                     {u"WARTHZM07", u"90"}, {u"WARTHZM14", u"100"}, {u"WARTHMAKS", u"100"},
                     {u"WYSHMAKS", u"1.4"}};
        for (const auto& c : cialo)
            wpisz(e.DBGridH, 0, QString::fromUtf16(c.pole), QString::fromUtf16(c.wartosc));
        // The limb row, its part typed on the detail page.
        nowyWiersz(e.DBGridE);
        wpisz(e.DBGridE, 1, u"PIONNUM"_s, u"2"_s);
        wpisz(e.DBGridE, 1, u"CZASEKSPGODZ"_s, u"1"_s);
        // In the limb row the magnetic fields, the maximum among them, get 300. The electric
        // values and the height stay as in the body row, so its E maximum is corrected from 10 to
        // 15 as well.
        for (const auto& c : cialo)
            wpisz(e.DBGridH, 1, QString::fromUtf16(c.pole),
                  QString::fromUtf16(c.pole).startsWith(u"WARTH"_s) ? u"300"_s : QString::fromUtf16(c.wartosc));
        // The body part decides which results the row feeds: as limbs it gives H50KZ and D50KZ and
        // leaves the body's H50CZ at 100.
        wpiszPole(&e, u"dbeSTREFACIALA"_s, u"kończyny"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARTEMAKS"_s).asFloat(), 15);
        EXPECT_NEAR(e.PTbl.fieldByName(u"WYSEMAKS"_s).asFloat(), 1.4, 1e-6);
        EXPECT_EQ(e.StatusyWierszy, (QStringList{u"  OK  "_s, u"  OK  "_s}));
        // The summary line of the first row shows the corrected maximum and height, 15.0 and 1.40.
        // The type SP was never typed, so it is the default of a new row.
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  1|  OK  |   1|  SP|  12.0|  15.0|  15.0| 1.40|"_s))
            << e.MeasInfo->toPlainText().toStdString();
        // The results are already on screen before OK is pressed, so the calculation does not wait
        // for the card to be saved.
        EXPECT_EQ(e.findChild<QLineEdit*>(u"dbeH50KZ"_s)->text(), u"300"_s);
        // This value belongs to the card row, not to a detail row, and must survive the
        // calculation that fills the fields around it.
        wpiszPole(&e, u"dbeP50CZ"_s, u"1.5"_s);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(zapisana);
    // The D values are the field squared times the hours of the row: 100 * 100 * 2 = 20000 for the
    // body and 300 * 300 * 1 = 90000 for the limbs. T50Z is 2, not the 3 h of both rows together.
    const struct {
        const char16_t* kolumna;
        double wartosc;
    } wyniki[] = {{u"H50CZ", 100}, {u"H50KZ", 300}, {u"D50CZ", 20000}, {u"D50KZ", 90000},
                  {u"E50CZ", 15},  {u"T50Z", 2},    {u"P50CZ", 1.5},   {u"T50D", 2}};
    for (const auto& w : wyniki)
        EXPECT_EQ(pole(u"SELECT "_s + QString::fromUtf16(w.kolumna) + u" FROM PEM50 WHERE ID = :Id"_s).toDouble(),
                  w.wartosc)
            << QString::fromUtf16(w.kolumna).toStdString();
    EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toDouble(), 2.0);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
    EXPECT_NEAR(pole(u"SELECT WYSEMAKS FROM PEM50P WHERE ID = :Id AND POMIARID = 1"_s).toDouble(), 1.4, 1e-6);
    EXPECT_EQ(pole(u"SELECT STREFACIALA FROM PEM50P WHERE ID = :Id AND POMIARID = 2"_s).toString(), u"kończyny"_s);
}

// One row with 5 at 0.7 m and 3 at 1.4 m and no maximum typed: the maximum becomes 5 at 0.7 m. Its
// 9 h exceed the 8 h limit, which gives a remark in the description but does not stop the card
// from being calculated and saved.
TEST_F(EMBandCards, StaticFieldCorrectionsStatusTextsAndTheSessionsOwnTime) {
    kelm::test::PrompterGuard prompts;
    karta(40001, 3);
    wEdytorze(40001, [&](TEdPasmaEMForm& e) {
        nowyWiersz(e.DBGridE);
        wpisz(e.DBGridE, 0, u"CZASEKSPGODZ"_s, u"9"_s);
        wpisz(e.DBGridH, 0, u"WARTHZM07"_s, u"5"_s);
        wpisz(e.DBGridH, 0, u"WARTHZM14"_s, u"3"_s);
        wpiszPole(&e, u"dbeCZYNNOSC"_s, u"Praca przy magnesie"_s);
        // Inside this lambda the local opis hides the fixture's opis() function.
        const QString opis = e.DescrData->toPlainText();
        EXPECT_TRUE(opis.contains(u"Za natężenie maksymalne podstawiono natężenie dla 0.7m."_s)) << opis.toStdString();
        EXPECT_TRUE(opis.contains(u"Dane pomiarowe dla ciała prawidłowe.  Brak danych pomiarowych dla kończyn.  "
                                  u"UWAGA: Sumaryczny czas ekspozycji jest większy od 8 godzin."_s))
            << opis.toStdString();
        EXPECT_EQ(e.PTbl.fieldByName(u"WARTHMAKS"_s).asFloat(), 5);
        EXPECT_EQ(e.findChild<QLineEdit*>(u"dbeDCZ"_s)->text(), u"225"_s) << "5 squared times 9 h";
        // A negative height is refused with the band's message; the stored one stays.
        prompts->expectMessage(u"Wysokość nie może być mniejsza od zera."_s);
        // The message must be queued before this call, because leaving the field with Tab is what
        // raises it. The emptied queue then shows that it came, and the field still holds the
        // corrected height 0.7.
        wpiszPole(&e, u"dbeWYSHMAKS"_s, u"-1"_s);
        EXPECT_TRUE(prompts->queue.empty()) << "the negative height was refused with its message";
        EXPECT_NEAR(e.PTbl.fieldByName(u"WYSHMAKS"_s).asFloat(), 0.7, 1e-6);
        e.findChild<QLineEdit*>(u"dbeWYSHMAKS"_s)->clearFocus();
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toDouble(), 480.0)
        << "the 0 Hz card hands no exposure time over";
    EXPECT_EQ(pole(u"SELECT HCZ FROM PEM0 WHERE ID = :Id"_s).toDouble(), 5.0);
}

// The field type is switched after the row has been calculated and OK follows at once, so the new
// admissible time can come just from the recalculation at saving. With a density of 100 the
// divisor is 100 * 100 + 0.01; the numerator goes from 32 to 800, about 0.0032 h to 0.08 h.
TEST_F(EMBandCards, TheFieldTypeChosenAfterTheCalculationIsStored) {
    kelm::test::PrompterGuard prompts;
    karta(40006, 3, u"TYPPOLA, PDOP"_s, u"0, 100"_s);
    wEdytorze(40006, [&](TEdPasmaEMForm& e) {
        EXPECT_EQ(e.DBGridH, nullptr) << "one grid";
        nowyWiersz(e.DBGridE);
        wpisz(e.DBGridE, 0, u"CZASEKSPGODZ"_s, u"1"_s);
        wpisz(e.DBGridE, 0, u"WARTPMAKS"_s, u"100"_s);
        wpisz(e.DBGridE, 0, u"WYSPMAKS"_s, u"1"_s);
        wpiszPole(&e, u"dbeCZYNNOSC"_s, u"Obsługa"_s);
        EXPECT_NEAR(e.Tbl.fieldByName(u"TDOP"_s).asFloat(), 32 / 10000.01, 1e-6) << "stationary";
        ASSERT_NE(e.DBRadioGroup1, nullptr);
        // The click is aimed near the left edge, at the indicator. A radio button reacts to its
        // indicator and label, and the middle of a wide one can lie outside both.
        QTest::mouseClick(e.DBRadioGroup1->button(1), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(pole(u"SELECT TYPPOLA FROM PEM300G WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_NEAR(pole(u"SELECT TDOP FROM PEM300G WHERE ID = :Id"_s).toDouble(), 800 / 10000.01, 1e-6)
        << "recomputed when the card row is stored";
    EXPECT_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toDouble(), 1.0);
}

TEST_F(EMBandCards, TheVerticalTypeFlipsOnlyWithTheFullRight) {
    kelm::test::PrompterGuard prompts;
    // A card with a row but no detail data computed yet (status 1): its results start at 0.
    karta(40003, 1, u"WARTEZM, WARTEDOP"_s, u"77, 1000"_s);
    // The detail row is present from the start with its 50s, yet at this status the stored 77 is
    // still shown as 0 when the card opens.
    exec(u"INSERT INTO PEM100KP (ID, POMIARID, PIONNUM, PIONTYP, CZASEKSPGODZ, WARTEZM07, WARTEZM14, WARTEMAKS, "
         u"WYSEMAKS) VALUES (:Id, 1, 1, 'SP', 3, 50, 50, 50, 1.4)"_s,
         {{u"Id"_s, kPomK}});
    wEdytorze(40003, [&](TEdPasmaEMForm& e) {
        EXPECT_EQ(e.findChild<QLineEdit*>(u"dbeWARTEZM"_s)->text(), u"0"_s) << "cleared at opening";
        ASSERT_EQ(e.PTbl.fieldByName(u"PIONTYP"_s).asString(), u"SP"_s);
        // The handlers are called directly, without a click. Those of both grids flip the same
        // PIONTYP field of the current row, so the sequence runs SP, inny, refused, SP, inny.
        e.DBGridEEditButtonClick();
        EXPECT_EQ(e.PTbl.fieldByName(u"PIONTYP"_s).asString(), u"inny"_s);
        // The rights change while the editor is open and take effect on the next call, so they are
        // read at each flip and not once at opening.
        zaloguj(kelm::core::pdOdczyt);
        e.DBGridHEditButtonClick();
        EXPECT_EQ(e.PTbl.fieldByName(u"PIONTYP"_s).asString(), u"inny"_s) << "refused below the full right";
        zaloguj(kelm::core::pdPelny);
        e.DBGridHEditButtonClick();
        EXPECT_EQ(e.PTbl.fieldByName(u"PIONTYP"_s).asString(), u"SP"_s);
        e.DBGridEEditButtonClick();
        // Posting the row starts the check and the calculation. Its 50 and its 3 h no longer count
        // once the type is "inny".
        e.PTbl.post();
        // Only "inny" rows: zero results and no exposure time; the row is still checked.
        EXPECT_EQ(e.StatusyWierszy, QStringList{u"Błąd 4"_s});
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTEZM"_s).asFloat(), 0);
        EXPECT_EQ(e.CzasEksp, 0.0);
    });
}

// ---- printouts

class EMBandPrintouts : public EMBandCards {};

// The bars follow from value over limit: 100 / 0 counts as 0, 20000 / 20000 is 1 and 20.02 / 20 is
// 1.001. The limit itself is therefore not marked.
TEST_F(EMBandPrintouts, MultiplesAndTheirBars) {
    // H50CD 0: multiple 0, no bar; Hk exactly at its limit: 1, no bar; E just above: bar.
    karta(40002, 3, u"H50CZ, H50CD, H50KZ, H50KD, E50CZ, E50CD, P50CZ"_s, u"100, 0, 20000, 20000, 20.02, 20, 3.5"_s);
    exec(u"INSERT INTO PEM50P (ID, POMIARID, PIONNUM, PIONTYP, STREFACIALA, SYMBZR, CZYNNOSC, WARTEMAKS, WYSEMAKS, "
         u"WARTHMAKS, WYSHMAKS, CZASEKSPGODZ) VALUES (:Id, 1, 1, 'inny', 'ciało', 'Z1', 'Obsługa', 20.02, 1.4, 100, "
         u"0.7, 2)"_s,
         {{u"Id"_s, kPomK}});
    TEdEM50HR1Form w;
    const auto& strony = w.PrzygotujKarte(true, kPomK);
    ASSERT_FALSE(strony.empty());
    const QStringList t = wyd::Teksty(strony);
    // The list is searched for whole texts, not parts of them, so "1" is not satisfied by an item
    // such as "1.4".
    for (const QString& s : {u"Największe zmierzone natężenie pola magnet. dla ciała"_s, u"Prąd pojemnościowy"_s,
                             u"[mA]"_s, u"3.5"_s, u"Obsługa"_s, u"inny"_s, u"Symbol żródła"_s, u"1"_s})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
    // Maps each shape on the pages to whether it is filled red. A bar that is not drawn has no
    // entry, which is why absence is tested with count; looking up a missing name with [] adds it
    // as false.
    std::map<QString, bool> paski;
    for (const auto& s : strony)
        for (const auto& item : s.items)
            if (const auto* k = std::get_if<kelm::report::ShapeItem>(&item)) paski[k->control] = k->fill == Qt::red;
    EXPECT_FALSE(paski.count(u"KrHCShape"_s)) << "admissible 0: multiple 0, no bar";
    EXPECT_FALSE(paski.count(u"KrHKShape"_s)) << "a multiple of exactly 1";
    EXPECT_TRUE(paski[u"KrEShape"_s]) << "1.001 is marked";
    EXPECT_DOUBLE_EQ(KrotnoscWydrukuEM(5, 0), 0);
    // The whole page is compared last, so the named checks above have already reported when the
    // dump differs. An intended change of layout needs the stored dump changed with it.
    const auto g = kelm::report::compareWithGolden(
        kelm::report::dumpPages(strony), kelm::test::sourceDir() + u"/tests/factors/emf/bands/golden/card_50hz.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// The page of every other band against its stored dump: per band a card row with one multiple
// above 1 (its red bar), one at most 1 and a value only line, and one detail row.
TEST_F(EMBandPrintouts, EveryOtherBandsPageMatchesItsDump) {
    // The four strings are SQL fragments placed unchanged in the inserts, so each list of values
    // must match its list of columns in number and order.
    struct Przypadek {
        int IdCzynn;
        const char* Plik;
        QString Kolumny, Wartosci, KolumnySzczeg, WartosciSzczeg;
    };
    // At 0 Hz, for example, 2.5 / 2 = 1.25 is above the limit, 12 / 16 = 0.75 is below it, and the
    // zero limit of DKD stands for a value without a multiple.
    const Przypadek przypadki[] = {
        {40001, "card_0hz", u"HCZ, HCD, DCZ, DCD, HKZ, HKD, DKZ, DKD"_s, u"2.5, 2, 12, 16, 3.2, 4, 0, 0"_s,
         u"PIONNUM, PIONTYP, CZESCCIALA, SYMBZR, CZYNNOSC, WARTHMAKS, WYSHMAKS, CZASEKSPGODZ"_s,
         u"1, 'SP', 'ciało', 'M1', 'Obsługa magnesu', 2.5, 1.1, 4.8"_s},
        {40003, "card_100khz", u"WARTEZM, WARTEDOP, WARTDEZM, WARTDEDOP, WARTHZM, WARTHDOP, WARTDHZM, WARTDHDOP"_s,
         u"150, 100, 900, 1000, 12, 800, 96000, 80000"_s,
         u"PIONNUM, PIONTYP, SYMBZR, CZYNNOSC, WARTEMAKS, WYSEMAKS, WARTHMAKS, WYSHMAKS, CZASEKSPGODZ"_s,
         u"1, 'SP', 'G2', 'Zgrzewanie', 150, 1.4, 12, 0.7, 6"_s},
        {40004, "card_10mhz", u"E10ZM, E10DOP, H10ZM, H10DOP"_s, u"50, 100, 12.6, 10"_s,
         u"PIONNUM, PIONTYP, SYMBZR, CZYNNOSC, WARTEMAKS, WYSEMAKS, WARTHMAKS, WYSHMAKS, CZASEKSPGODZ"_s,
         u"2, 'inny', 'N1', 'Nagrzewanie', 50, 1.4, 12.6, 1.1, 2.5"_s},
        {40005, "card_300mhz", u"WARTEZM, WARTEDOP, WARTTZM, WARTTDOP"_s, u"25, 20, 1.5, 5.12"_s,
         u"PIONNUM, PIONTYP, SYMBZR, CZYNNOSC, WARTEMAKS, WYSEMAKS, CZASEKSPGODZ"_s,
         u"1, 'SP', 'A7', 'Strojenie nadajnika', 25, 1.7, 1.5"_s},
        {40006, "card_300ghz", u"PZM, PDOP, TZM, TDOP, TYPPOLA"_s, u"80, 100, 3, 8, 1"_s,
         u"PIONNUM, PIONTYP, SYMBZR, CZYNNOSC, WARTPMAKS, WYSPMAKS, CZASEKSPGODZ"_s,
         u"3, 'SP', 'R4', 'Praca przy radarze', 80, 1.2, 3"_s},
    };
    for (const Przypadek& p : przypadki) {
        // The bands share one loop, so the dump's name is added to any failure to tell which band
        // it came from.
        SCOPED_TRACE(p.Plik);
        karta(p.IdCzynn, 3, p.Kolumny, p.Wartosci);
        exec(u"INSERT INTO "_s + QString::fromUtf16(opis(p.IdCzynn).TabelaSzczeg) + u" (ID, POMIARID, "_s +
                 p.KolumnySzczeg + u") VALUES (:Id, 1, "_s + p.WartosciSzczeg + u")"_s,
             {{u"Id"_s, kPomK}});
        // The printout class is chosen by band. The object stays in scope until its pages have
        // been dumped and compared.
        const auto w = UtworzWydrukEM(opis(p.IdCzynn).Pasmo);
        const auto& strony = w->PrzygotujKarte(true, kPomK);
        ASSERT_FALSE(strony.empty());
        const auto g = kelm::report::compareWithGolden(kelm::report::dumpPages(strony),
                                                       kelm::test::sourceDir() + u"/tests/factors/emf/bands/golden/"_s +
                                                           QString::fromLatin1(p.Plik) + u".txt"_s);
        EXPECT_TRUE(g.ok) << g.message.toStdString();
        // Each band reuses the same ids, so its rows are removed before the next karta call, the
        // detail row first and the session factor last. Left in place, the previous session factor
        // would meet the next insert under the same ID.
        exec(u"DELETE FROM "_s + QString::fromUtf16(opis(p.IdCzynn).TabelaSzczeg) + u" WHERE ID = :Id"_s,
             {{u"Id"_s, kPomK}});
        exec(u"DELETE FROM "_s + QString::fromUtf16(opis(p.IdCzynn).Tabela) + u" WHERE ID = :Id"_s, {{u"Id"_s, kPomK}});
        exec(u"DELETE FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, kPomK}});
    }
}

// The power-density card goes through the dispatcher to the preview and on to a PDF, where the
// tests above prepare the printout object themselves. No detail row is stored, so the card row
// alone must be enough to print.
TEST_F(EMBandPrintouts, TheDispatcherPrintsEveryBandAndExports) {
    kelm::test::PrompterGuard prompts;
    karta(40006, 3, u"PZM, PDOP, TZM, TDOP, TYPPOLA"_s, u"150, 100, 2, 0.5, 1"_s);
    ASSERT_TRUE(kelm::framework::DrukujKarteCzynnika(nullptr, kPomK, 40006, true, 1));
    kelm::output::TfrmPodglad* podglad = wyd::OtwartyPodglad();
    ASSERT_NE(podglad, nullptr);
    // Just the first page is read. The admissible time 0.5 is picked so that no other value or
    // quotient on the card gives the same text: 150 / 100 is 1.5 and the measured time is 2.
    const QStringList t = kelm::report::pageTexts(podglad->qrPodglad->pages().front());
    EXPECT_TRUE(t.contains(u"Największa zmierzona gęstość strumienia mocy"_s));
    EXPECT_TRUE(t.contains(u"1.5"_s)) << "150 / 100";
    EXPECT_FALSE(t.contains(u"0.5"_s)) << "the admissible time is not printed";
    wyd::EksportujDoPdf(podglad, *prompts);
}
