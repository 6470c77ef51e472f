// The ultraviolet card editors and printouts offscreen on a database copy: a version-1 point typed
// by keys with the exposure type chosen (the sums, the card's time, a refused negative value),
// version 2 opened with detail data (sums and point lists shown, nothing written) and with status 1
// (every sum cleared), its place limiting the measured quantity; the printouts of both versions
// compared with checked-in page dumps, their red marks and "Kc" quarter limits, routes and a PDF.

#include "core/bit_btn_with_color.h"
#include "core/program_state.h"
#include "factors/radiation/ultraviolet/cards/ultraviolet_card_editors.h"
#include "factors/radiation/ultraviolet/printouts/ultraviolet_printouts.h"
#include "factors/radiation/uv_ir/uv_ir_card_session.h"
#include "factors/vibration_lighting/printout_pages.h"
#include "platform/db/dataset_model.h"
#include "support/grid_typing.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::radiation;
namespace wyd = kelm::test::wydruki;

namespace {

// Exercises the ultraviolet editors and printouts on cards and points inserted by the tests. The
// factor row comes first, then the card and its points; an editor run through otworz types into
// the grid and closes with OK, after which the saved sums are read back. Version 1 sums separately
// by type of radiation, while version 2 sums by exposed place and measured quantity. The printout
// tests store the sums and limits in the card themselves, so the expected multiples follow from
// those numbers without any editor having run.
class UltravioletCards : public kelm::test::UvIrCards {
protected:
    // Unlike the infrared card this one gets no default measurements; whatever a test needs goes
    // into the two lists. They are appended directly, so both start with a comma and must match in
    // order.
    static void karta(int Wersja, const QString& Kolumny = {}, const QString& Wartosci = {}) {
        wykonaj(u"INSERT INTO PPRMNADF (ID, IDSESJAPOM, IDCZYNN, WERSJA"_s + Kolumny +
                u") VALUES (:Id, 900761, 50005, "_s + QString::number(Wersja) + Wartosci + u")"_s);
    }
    // Writes a version-2 point past the editor's checks, so a place can be stored with a quantity
    // the grid would not offer for it. Height 1 and distance 2 are fixed because no check here
    // depends on them.
    static void punktV2(int Nr, const QString& Miejsce, const QString& Par, double T, double Wart) {
        exec(u"INSERT INTO PPRMNADFP_01 (ID, POMIARID, CZYNNOSC, TYPNARAZENIA, WYSPOM, ODLPOM, T, MIERZ_PAR, "
             u"WARTOSC) VALUES (:Id, :N, 'Spawanie', :M, 1, 2, :T, :P, :W)"_s,
             {{u"Id"_s, kPom}, {u"N"_s, Nr}, {u"M"_s, Miejsce}, {u"T"_s, T}, {u"P"_s, Par}, {u"W"_s, Wart}});
    }
};

TEST_F(UltravioletCards, Version1PointTypedSumsAndTheExposureType) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    czynnikSesji(50005, 1);
    // The 99s and the repeated-exposure flag 1 are leftovers that opening with status 1 has to
    // reset; the field checks and the checked button 0 below confirm it.
    karta(1, u", WARTDOPNAPRKON, WARTDOPNAPRERYT, WARTZMNAPRKON, CZASEKSP, EKSPPOWT"_s, u", 30, 30, 99, 99, 1"_s);
    exec(u"INSERT INTO PPRMNADFP (ID, POMIARID, TYPPROM, PX, PY, PZ, E1, E2, E3, TS) "
         u"VALUES (:Id, 1, 'koniunktywalne', 0, 0, 0, 1, 1, 1, 30)"_s,
         {{u"Id"_s, kPom}});
    const bool zapisany = otworz<TEdRadUForm>(u"EdRadUForm"_s, 50005, [&](TEdRadUForm& e) {
        EXPECT_EQ(e.windowTitle(), u"Promieniowanie nadfioletowe"_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZMNAPRKON"_s).asFloat(), 0) << "status 1 starts from zero sums";
        EXPECT_EQ(e.Tbl.fieldByName(u"EKSPPOWT"_s).asInteger(), 0);
        EXPECT_TRUE(e.EkspPowt->button(0)->isChecked());
        QTableView* g = e.DBGrid1;
        // The first row was stored by the test, so the new one is number 2. It starts out as
        // "koniunktywalne", which is why the type has to be changed before its values can count as
        // erythemal.
        nowyWiersz(g);
        ASSERT_EQ(g->model()->rowCount(), 2);
        EXPECT_EQ(e.PTbl.fieldByName(u"TYPPROM"_s).asString(), u"koniunktywalne"_s);
        // The negative value is tried first and later overwritten by 1, so the refusal leaves no
        // trace in the sums.
        wpisz(g, u"E1"_s, u"-1"_s);
        EXPECT_TRUE(prompts->texts().contains(u"Wartość zmierzona nie może być ujemna"_s))
            << prompts->texts().join(u" | "_s).toStdString();
        wpisz(g, u"TYPPROM"_s, u"erytemalne"_s);
        for (const QString& n : {u"E1"_s, u"E2"_s, u"E3"_s})
            wpisz(g, n, u"1"_s);
        wpisz(g, u"TS"_s, u"60"_s);
        // Posts the row if the last typed cell left it open, so that the summary below includes
        // its 1 * 60 s = 60.0.
        if (e.PTbl.isEditing()) e.PTbl.post();
        // The click must reach the card's field at once, not at saving, as the next line reads
        // EKSPPOWT while the editor is still open.
        QTest::mouseClick(e.EkspPowt->button(1), Qt::LeftButton);
        EXPECT_EQ(e.Tbl.fieldByName(u"EKSPPOWT"_s).asInteger(), 1);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"Napromienienie erytemalne                60.0 [J/m^2]"_s))
            << e.MeasInfo->toPlainText().toStdString();
        // The whole text is compared, including the two spaces at its end.
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia podsumowujące.  "_s);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(zapisany);
    // Each type keeps its own sum: the stored point gives 1 * 30 s = 30 and the typed one 1 * 60 s
    // = 60.
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WARTZMNAPRKON FROM PPRMNADF WHERE ID = :Id"_s).toDouble(), 30);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WARTZMNAPRERYT FROM PPRMNADF WHERE ID = :Id"_s).toDouble(), 60);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT CZASEKSPK FROM PPRMNADF WHERE ID = :Id"_s).toDouble(), 30);
    // The card's time is 60 s, not the 90 s both points add up to, and the session's factor gets
    // the same number.
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT CZASEKSP FROM PPRMNADF WHERE ID = :Id"_s).toDouble(), 60);
    EXPECT_EQ(wartosc(u"SELECT EKSPPOWT FROM PPRMNADF WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toDouble(), 60);
    EXPECT_EQ(wartosc(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
}

TEST_F(UltravioletCards, Version2OpenedWithDetailDataShowsSumsAndWritesNothing) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(50005, 3);
    karta(2, u", WARTPORNAPRSK, WARTPORNAPRSK_T"_s, u", 99, 98"_s);
    punktV2(1, u"oczy"_s, u"skuteczne"_s, 10, 0.5);
    // The editor offers the face no band measurement, so this pair can get in only through the
    // database. Its 1 * 10 s = 10 must not turn up in the face's sum.
    punktV2(2, u"twarz"_s, u"pasmem 315 ÷ 400"_s, 10, 1);
    punktV2(3, u"oczy"_s, u"skuteczne"_s, 2, 1);
    const bool zapisany = otworz<TEdRadUForm_01>(u"EdRadUForm_01"_s, 50005, [&](TEdRadUForm_01& e) {
        // Points 1 and 3 are added up: 0.5 * 10 + 1 * 2 = 7. The list beside the sum names the
        // points that went into it, and with no such points it is just the heading, as for the
        // face.
        EXPECT_EQ(e.lNsk->text(), u"7"_s);
        EXPECT_EQ(e.lLsk->text(), u"Dla pkt pom. - 1, 3"_s);
        EXPECT_EQ(e.lNsk_t->text(), u"0"_s) << "the face's band row adds to no sum";
        EXPECT_EQ(e.lLsk_t->text(), u"Dla pkt pom. - "_s);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Od momentu otwarcia formularza karty pomiarowej nie wykonano żadnej operacji na danych "
                  u"szczegółowych."_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTPORNAPRSK"_s).asFloat(), 99);
        // Closed with OK on purpose: even a confirmed close keeps the stored 99 and 98 as long as
        // no detail row was touched, although the labels show 7 and 0.
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(zapisany);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WARTPORNAPRSK FROM PPRMNADF WHERE ID = :Id"_s).toDouble(), 99);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WARTPORNAPRSK_T FROM PPRMNADF WHERE ID = :Id"_s).toDouble(), 98);
}

TEST_F(UltravioletCards, Version2WithStatus1ClearsEverySumAndThePlaceLimitsTheQuantity) {
    kelm::test::PrompterGuard prompts;
    prompts->allowAnyMessage = true;
    czynnikSesji(50005, 1);
    karta(2, u", WARTPORNAPRSK, WARTPORNAPRSK_T, WARTPORNAPRSK_R, WARTPORNAPRUVA"_s, u", 1, 2, 3, 4"_s);
    punktV2(1, u"oczy"_s, u"skuteczne"_s, 1, 1);
    const bool zapisany = otworz<TEdRadUForm_01>(u"EdRadUForm_01"_s, 50005, [&](TEdRadUForm_01& e) {
        // The card was stored with 1, 2, 3 and 4, one different nonzero value per sum, so a column
        // missed by the clearing would be noticed and recognisable.
        for (const QString& n : {u"WARTPORNAPRSK"_s, u"WARTPORNAPRSK_T"_s, u"WARTPORNAPRSK_R"_s, u"WARTPORNAPRUVA"_s})
            EXPECT_EQ(e.Tbl.fieldByName(n).asFloat(), 0) << n.toStdString();
        QTableView* g = e.DBGrid1;
        nowyWiersz(g);
        ASSERT_EQ(g->model()->rowCount(), 2);
        EXPECT_EQ(model(g)->column(u"MIERZ_PAR"_s).pickList, (QStringList{u"skuteczne"_s, u"pasmem 315 ÷ 400"_s}));
        // The place goes in before the quantity because the list of quantities depends on it: both
        // are offered at first, "skuteczne" alone for the face.
        wpisz(g, u"TYPNARAZENIA"_s, u"twarz"_s);
        EXPECT_EQ(model(g)->column(u"MIERZ_PAR"_s).pickList, QStringList{u"skuteczne"_s});
        wpisz(g, u"MIERZ_PAR"_s, u"pasmem 315 ÷ 400"_s);
        EXPECT_TRUE(prompts->texts().contains(u"Nieprawidłowa wartość parametru !!!"_s))
            << prompts->texts().join(u" | "_s).toStdString();
        // After the refusal the field falls back to the permitted quantity, so the row can be
        // completed and counted without typing it again.
        EXPECT_EQ(e.PTbl.fieldByName(u"MIERZ_PAR"_s).asString(), u"skuteczne"_s);
        wpisz(g, u"T"_s, u"3"_s);
        wpisz(g, u"WARTOSC"_s, u"2"_s);
        if (e.PTbl.isEditing()) e.PTbl.post();
        // 2 * 3 s = 6, entered by point 2 alone; point 1 belongs to the eyes.
        EXPECT_EQ(e.lNsk_t->text(), u"6"_s);
        EXPECT_EQ(e.lLsk_t->text(), u"Dla pkt pom. - 2"_s);
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(zapisany);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WARTPORNAPRSK_T FROM PPRMNADF WHERE ID = :Id"_s).toDouble(), 6);
    // The 1 read here is not the one stored at the start, which was cleared at opening, but the
    // recalculated 1 * 1 s of point 1. The band sum, with no point behind it, is saved as 0 in
    // place of 4.
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WARTPORNAPRSK FROM PPRMNADF WHERE ID = :Id"_s).toDouble(), 1);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WARTPORNAPRUVA FROM PPRMNADF WHERE ID = :Id"_s).toDouble(), 0);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toDouble(), 8)
        << "version 2 keeps the exposure time";
}

TEST_F(UltravioletCards, Version2PrintoutMultiplesQuarterLimitsAndMarks) {
    kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
    czynnikSesji(50005, 3);
    // Face equal to the limit: 1 unmarked, "Kc" 4 marked; eyes 1.5 and 6 both marked; the band's
    // limit 0: every multiple and its "Kc" limit 0, unmarked.
    karta(2,
          u", WARTPORNAPRSK, WARTPORNAPRSK_T, WARTPORNAPRSK_R, WARTPORNAPRUVA, WARTDOPNAPRSK, WARTDOPNAPRUVA"_s,
          u", 45, 30, 0, 500, 30, 0"_s);
    punktV2(1, u"twarz"_s, u"skuteczne"_s, 10, 3);
    TEdRadUR1Form_01 w;
    const auto s = strony(w);
    // Face and eyes share the limit 30. The face has 30 / 30 = 1, and against the quarter limit 30
    // / 4 = 7.5 it has 30 / 7.5 = 4; the eyes have 45 / 30 = 1.5 and 45 / 7.5 = 6.
    EXPECT_EQ(tekst(s, u"KrotnoscSk_t"_s), u"1"_s);
    EXPECT_EQ(tekst(s, u"KrotnoscSk_kc_t"_s), u"4"_s);
    EXPECT_EQ(tekst(s, u"ndn_sk_kc_t"_s), u"7.5"_s);
    EXPECT_EQ(tekst(s, u"KrotnoscSk"_s), u"1.5"_s);
    // 500 against a limit of 0 must print 0, not the result of a division by zero.
    EXPECT_EQ(tekst(s, u"KrotnoscUVA"_s), u"0"_s);
    EXPECT_EQ(tekst(s, u"ndn_uva_kc"_s), u"0"_s);
    EXPECT_EQ(tekst(s, u"KrotnoscUVA_kc"_s), u"0"_s);
    // The marks are the face's "Kc" multiple and both of the eyes'. The hands, with a sum of 0,
    // add none.
    EXPECT_EQ(znaczniki(s), 3);
    EXPECT_TRUE(wyd::Teksty(s).contains(u"(1) - Kc-kobiety w ciąży"_s));
    porownaj(s, u"ultraviolet_print_v2.txt"_s);
}

TEST_F(UltravioletCards, Version1PrintoutMarksTheExceededLimit) {
    kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
    czynnikSesji(50005, 3);
    karta(1,
          u", WARTZMNAPRKON, WARTDOPNAPRKON, WARTZMNAPRERYT, WARTDOPNAPRERYT, CZASEKSPK, CZASEKSPE, CZASEKSP"_s,
          u", 15, 30, 60, 30, 30, 60, 60"_s);
    exec(u"INSERT INTO PPRMNADFP (ID, POMIARID, CZYNNOSC, TYPPROM, PX, PY, PZ, E1, E2, E3, TS) "
         u"VALUES (:Id, 1, 'Spawanie', 'erytemalne', 1, 2, 3, 1, 1, 1, 60)"_s,
         {{u"Id"_s, kPom}});
    TEdRadUR1Form w;
    const auto s = strony(w);
    // 15 / 30 = 0.5 stays unmarked and 60 / 30 = 2 gets the one mark. These multiples are printed
    // without trailing zeros, unlike the three decimals of the infrared printouts.
    EXPECT_EQ(tekst(s, u"KrotnK"_s), u"0.5"_s);
    EXPECT_EQ(tekst(s, u"KrotnE"_s), u"2"_s);
    EXPECT_EQ(znaczniki(s), 1);
    porownaj(s, u"ultraviolet_print_v1.txt"_s);
}

TEST_F(UltravioletCards, RoutesByVersionAndAPdfFromTheDispatcher) {
    // Version 2 has its own editor, printout and point table; version 0 shares those of version 1.
    sprawdzTrasy(50005,
                 {{0, u"TEdRadUForm", u"TEdRadUR1Form", 33000000, u"PPRMNADFP"},
                  {1, u"TEdRadUForm", u"TEdRadUR1Form", 33000000, u"PPRMNADFP"},
                  {2, u"TEdRadUForm_01", u"TEdRadUR1Form_01", 33030701, u"PPRMNADFP_01"}},
                 3);
    czynnikSesji(50005, 3);
    karta(2);
    punktV2(1, u"oczy"_s, u"skuteczne"_s, 10, 3);
    // "skuteczne" is the quantity of the point stored just before, so the PDF has to contain that
    // row's data.
    drukujDoPdf(50005, 2, u"skuteczne"_s);
}

} // namespace
