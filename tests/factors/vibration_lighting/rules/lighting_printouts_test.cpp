/*
 * Pins what the lighting printouts show: mark colours, code texts, flicker wording, uncertainty
 * suffixes, band layouts and the remarks decision, plus a per-plane summary of readings. Apart
 * from the summary, these are plain functions checked by their return values, so their cases do
 * not depend on one another. PodsumowaniePlaszczyzn keeps state: Zacznij opens a room row with the
 * number of readings to come, DodajOdczyt takes them, and the lists are read after the last one.
 * The Polish texts are compared exactly, so one changed space or letter fails.
 */
#include "factors/vibration_lighting/rules/lighting_printouts.h"

#include "factors/vibration_lighting/rules/lighting_limits.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kelm::lighting;
using namespace Qt::Literals::StringLiterals;

// The multiple is the first argument over the second, 400 / 500 = 0.8. A zero or negative divisor
// gives 0, so neither an infinity nor a negative multiple comes out.
TEST(LightingPrintouts, MultiplesAreZeroWithoutADivisor) {
    EXPECT_DOUBLE_EQ(0.8, KrotnoscWydruku(400, 500));
    EXPECT_EQ(0, KrotnoscWydruku(400, 0));
    EXPECT_EQ(0, KrotnoscWydruku(400, -1));
}

// The scales run in opposite directions. Version 2 illuminance is red at 0.1, yellow from 0.2 and
// green at 0.8, while glare goes from green at 0.099 through yellow at 0.1 to red at 1. A version
// 2 illuminance or uniformity of exactly 0 is green although 0.1 is red, so 0 must stay apart from
// the low values.
TEST(LightingPrintouts, Marks) {
    using enum Znacznik;
    // Binds the threshold so that the two-argument function fits the table's one-argument column.
    // The threshold is captured by value because the inner lambda outlives this call.
    const auto rown = [](double p) { return [p](double u) { return ZnacznikRownomiernosciV2(u, p); }; };
    const auto barwy = [](double wym) { return [wym](double ra) { return ZnacznikBarwV2(ra, wym); }; };
    const struct {
        const char* znak;
        // A plain function pointer would not do here, since the lambdas from rown and barwy carry
        // a captured value.
        std::function<Znacznik(double)> f;
        double x;
        Znacznik oczek;
    } cases[] = {
        {"illuminance v2", ZnacznikNatezeniaV2, 0, Zielony},
        {"illuminance v2", ZnacznikNatezeniaV2, 0.1, Czerwony},
        {"illuminance v2", ZnacznikNatezeniaV2, 0.2, Zolty},
        {"illuminance v2", ZnacznikNatezeniaV2, 0.5, Zolty},
        {"illuminance v2", ZnacznikNatezeniaV2, 0.8, Zielony},
        {"uniformity task", rown(kProgRownZadania), 0, Zielony},
        {"uniformity task", rown(kProgRownZadania), 0.1, Czerwony},
        {"uniformity task", rown(kProgRownZadania), 0.3, Zolty},
        {"uniformity task", rown(kProgRownZadania), 0.5, Zielony},
        {"uniformity surroundings", rown(kProgRownOtoczenia), 0, Zielony},
        {"uniformity surroundings", rown(kProgRownOtoczenia), 0.1, Czerwony},
        {"uniformity surroundings", rown(kProgRownOtoczenia), 0.3, Zolty},
        {"uniformity surroundings", rown(kProgRownOtoczenia), 0.4, Zielony},
        {"glare v2", ZnacznikOlsnieniaV2, 0.099, Zielony},
        {"glare v2", ZnacznikOlsnieniaV2, 0.1, Zolty},
        {"glare v2", ZnacznikOlsnieniaV2, 1, Czerwony},
        {"illuminance v1", ZnacznikNatezeniaV1, 1, Zielony},
        {"illuminance v1", ZnacznikNatezeniaV1, 0.99, Zolty},
        // Colour rendering: Ra over the rating limit, above 1 green.
        {"colour v2, required 80", barwy(80), 61, Zielony},
        {"colour v2, required 80", barwy(80), 60, Zolty},
        {"colour v2, required 90", barwy(90), 91, Zielony},
        {"colour v2, required 90", barwy(90), 89, Zolty},
        {"colour v2, required 20", barwy(20), 21, Zielony},
        {"colour v2, required 20", barwy(20), 20, Zolty},
        {"colour v2, no required Ra", barwy(0), 80, Brak},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.oczek, c.f(c.x)) << c.znak << " " << c.x;
}

// A code outside a function's range gives an empty text, not a fallback label. The ranges differ:
// the glare class counts from 1 and has no text for 0, while the angle, plane and luminaire type
// texts start at 0.
TEST(LightingPrintouts, CodeTexts) {
    const struct {
        // These functions capture nothing and share one signature, so a plain pointer is enough.
        QString (*f)(int);
        int kod;
        QString tekst;
    } cases[] = {
        {TekstKataOprawy, 0, u"85 stopni"_s},
        {TekstKataOprawy, 3, u"55 stopni"_s},
        {TekstKataOprawy, 4, {}},
        {TekstPlaszczyznyOprawy, 0, u"Kierunek C90"_s},
        {TekstPlaszczyznyOprawy, 1, u"Kierunek C0"_s},
        {TekstPlaszczyznyOprawy, -1, {}},
        {TekstKlasyOlsnienia, 1, u"I  - pomieszczenia do prac dokładnych i specjalnych"_s},
        {TekstKlasyOlsnienia, 2, u"II - pomieszczenia do prac zwykłych"_s},
        {TekstKlasyOlsnienia, 3, u"III- pomieszczenia do prac prostych"_s},
        {TekstKlasyOlsnienia, 0, {}},
        {TekstTypuOprawy, 0, u"A (jasne boki)"_s},
        {TekstTypuOprawy, 1, u"B (ciemne boki)"_s},
        {TekstTypuOprawy, 2, {}},
        {OpisKategoriiBarw, 1, u"Stanowiska na których rozróżnianie barw ma średnie znaczenie."_s},
        {OpisKategoriiBarw, 3, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.tekst, c.f(c.kod)) << c.kod;
}

// The wording depends on a date, so the two functions work as a pair: DataOpisuTetnienia settles
// the date and OpisEfektuTetnieniaWydruku picks the text for the effect code and that date.
TEST(LightingPrintouts, FlickerWordingByMeasurementDate) {
    const QDate sesja(2005, 3, 1);
    EXPECT_EQ(QDate(2004, 11, 8), DataOpisuTetnienia(QDate(2004, 11, 8), sesja));
    EXPECT_EQ(sesja, DataOpisuTetnienia(QDate(), sesja)); // no DATAPOM: the session's date
    EXPECT_EQ(u"Występowanie efektu stroboskopowego (wyłącznie maszyny wirujące)"_s,
              OpisEfektuTetnieniaWydruku(1, QDate(2004, 11, 8)));
    // The same code one day later gets the newer wording: 8 November 2004 is the last day of the
    // old text, 9 November the first of the new.
    EXPECT_EQ(u"Występowanie efektu stroboskopowego (maszyna z ruchem obrotowym lub postępowo-zwrotnym)"_s,
              OpisEfektuTetnieniaWydruku(1, QDate(2004, 11, 9)));
    // With no measurement date the session's 1 March 2005 decides, which is past the change, so
    // the newer wording is expected.
    EXPECT_EQ(u"Brak postrzegania migotania bez efektu stroboskopowego(maszyna z ruchem obrotowym lub "
              u"postępowo-zwrotnym)"_s,
              OpisEfektuTetnieniaWydruku(2, DataOpisuTetnienia(QDate(), sesja)));
    EXPECT_EQ(u"Brak postrzegania migotania (dotyczy maszyny innej niż maszyna z ruchem obrotowym lub "
              u"postępowo-zwrotnym)"_s,
              OpisEfektuTetnieniaWydruku(4, sesja));
    // An invalid date passed in directly gets the older wording. Skipping DataOpisuTetnienia for
    // an undated measurement would therefore change the printed text.
    EXPECT_EQ(u"Postrzegane tętnienia bez efektu stroboskopowego (wyłącznie maszyny wirujące)"_s,
              OpisEfektuTetnieniaWydruku(0, QDate()));
    EXPECT_EQ(QString(), OpisEfektuTetnieniaWydruku(5, sesja));
}

// The uncertainty is printed only when the option is on and both the value and the uncertainty are
// nonzero; otherwise the bare value remains.
TEST(LightingPrintouts, UncertaintyTextsAndStarredCaptions) {
    EXPECT_EQ(u"410 ± 20"_s, TekstWartosciZmierzonej(410, 20, true));
    EXPECT_EQ(u"410"_s, TekstWartosciZmierzonej(410, 20, false));
    EXPECT_EQ(u"410"_s, TekstWartosciZmierzonej(410, 0, true));
    EXPECT_EQ(u"0"_s, TekstWartosciZmierzonej(0, 20, true));
    EXPECT_EQ(u"0.45 ± 0.05"_s, TekstWartosciZmierzonej(0.45, 0.05, true));
    // For glare only the suffix is returned, with its leading space and without the measured
    // value.
    EXPECT_EQ(u" ± 30"_s, TekstNiepewnosciOlsnienia(30, true));
    EXPECT_EQ(QString(), TekstNiepewnosciOlsnienia(30, false));
    EXPECT_EQ(QString(), TekstNiepewnosciOlsnienia(0, true));

    // The star is added once however often the report is prepared, and not without the option.
    const QString raz = PodpisWartosciZmierzonej(u"Śr. natęż."_s, true);
    EXPECT_EQ(u"Śr. natęż.*"_s, raz);
    EXPECT_EQ(raz, PodpisWartosciZmierzonej(raz, true));
    EXPECT_EQ(u"Wartość zmierzona"_s, PodpisWartosciZmierzonej(u"Wartość zmierzona"_s, false));
}

// The worst-result part appears from the second result on; with none or one it is hidden and the
// last two numbers of the layout stay 0.
TEST(LightingPrintouts, ResultsBandLayout) {
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((UkladPasmaWynikow{131, false, 0, 0}), UkladPasmaNatezeniaV2(1, false));
    EXPECT_EQ((UkladPasmaWynikow{160, false, 0, 0}), UkladPasmaNatezeniaV2(0, true));
    EXPECT_EQ((UkladPasmaWynikow{169, true, 131, 153}), UkladPasmaNatezeniaV2(2, false));
    // The option is not one fixed shift: it raises the first number by 29 without the worst result
    // (131 to 160) but by 20 with it (169 to 189).
    EXPECT_EQ((UkladPasmaWynikow{189, true, 159, 175}), UkladPasmaNatezeniaV2(3, true));
    EXPECT_EQ(82, UkladPasmaBarwV2(1).Wysokosc);
    EXPECT_FALSE(UkladPasmaBarwV2(1).PokazNajgorszy);
    EXPECT_EQ(113, UkladPasmaBarwV2(2).Wysokosc);
    EXPECT_TRUE(UkladPasmaBarwV2(2).PokazNajgorszy);
}

// With false the summary prints the mean of each plane's readings, task and surroundings apart.
// The argument of Zacznij equals the number of DodajOdczyt calls that follow it, and the readings
// of one plane come together.
TEST(LightingPrintouts, PerPlaneSummaryOfIlluminance) {
    PodsumowaniePlaszczyzn s(false);
    s.Zacznij(5);
    s.DodajOdczyt(1, u"zadania"_s, 400);
    s.DodajOdczyt(1, u"zadania"_s, 500);
    s.DodajOdczyt(1, u"otoczenia"_s, 200);
    // The last plane has only surroundings readings: an empty task line.
    s.DodajOdczyt(3, u"otoczenia"_s, 150);
    // The label is matched with its case: "Zadania" is not "zadania", so 250 joins the
    // surroundings, whose mean becomes (150 + 250) / 2 = 200.
    s.DodajOdczyt(3, u"Zadania"_s, 250);
    EXPECT_EQ((QStringList{u"1"_s, u"3"_s}), s.Plaszczyzny());
    // Plane 1 averages 400 and 500 to 450. Plane 3 gets an empty entry so that the same index
    // means the same plane in the three lists.
    EXPECT_EQ((QStringList{u"450"_s, QString()}), s.Zadania());
    EXPECT_EQ((QStringList{u"200"_s, u"200"_s}), s.Otoczenia());
    EXPECT_TRUE(s.PokazOtoczenie());

    // The next room row starts empty; a task-only row hides the surroundings label.
    s.Zacznij(2);
    EXPECT_TRUE(s.Plaszczyzny().isEmpty());
    s.DodajOdczyt(2, u"zadania"_s, 300);
    // A 0 still counts as a reading: (300 + 0) / 2 = 150.
    s.DodajOdczyt(2, u"zadania"_s, 0);
    EXPECT_EQ((QStringList{u"2"_s}), s.Plaszczyzny());
    EXPECT_EQ((QStringList{u"150"_s}), s.Zadania());
    EXPECT_EQ((QStringList{QString()}), s.Otoczenia());
    EXPECT_FALSE(s.PokazOtoczenie());

    // A plane whose readings are all 0 is not listed; the columns stay aligned.
    s.Zacznij(3);
    s.DodajOdczyt(1, u"zadania"_s, 0);
    s.DodajOdczyt(2, u"zadania"_s, 100);
    s.DodajOdczyt(2, u"otoczenia"_s, 50);
    EXPECT_EQ((QStringList{u"2"_s}), s.Plaszczyzny());
    EXPECT_EQ((QStringList{u"100"_s}), s.Zadania());
    EXPECT_EQ((QStringList{u"50"_s}), s.Otoczenia());
}

// With true the summary prints the smallest reading over the mean: for the task 60 / ((60 + 140) /
// 2) = 0.6. The 0 in the surroundings is passed over as the smallest but still lowers the mean,
// which is how the ratio can exceed 1.
TEST(LightingPrintouts, PerPlaneSummaryOfUniformity) {
    PodsumowaniePlaszczyzn s(true);
    s.Zacznij(4);
    s.DodajOdczyt(2, u"zadania"_s, 60);
    s.DodajOdczyt(2, u"zadania"_s, 140);
    s.DodajOdczyt(2, u"otoczenia"_s, 0); // a kept 0 is replaced by the next reading
    s.DodajOdczyt(2, u"otoczenia"_s, 80);
    EXPECT_EQ((QStringList{u"2"_s}), s.Plaszczyzny());
    EXPECT_EQ((QStringList{u"0.6"_s}), s.Zadania());
    EXPECT_EQ((QStringList{u"2"_s}), s.Otoczenia()); // smallest 80 over the mean 40
}

// Remarks are printed only if all conditions hold: the full printout is off, there is a text, and
// the third argument is present, nonzero and different from the fourth.
TEST(LightingPrintouts, RemarksBand) {
    const QString uwagi = u"Pomiar przy zaciemnieniu"_s;
    EXPECT_TRUE(DrukujUwagi(false, uwagi, 500, 400));
    EXPECT_FALSE(DrukujUwagi(true, uwagi, 500, 400));      // printed in full
    EXPECT_FALSE(DrukujUwagi(false, QString(), 500, 400)); // no remarks
    EXPECT_FALSE(DrukujUwagi(false, uwagi, 500, 500));     // the norm's value
    // A missing value and a 0 both suppress the band, even though each differs from 400.
    EXPECT_FALSE(DrukujUwagi(false, uwagi, std::nullopt, 400));
    EXPECT_FALSE(DrukujUwagi(false, uwagi, 0, 400));
}
