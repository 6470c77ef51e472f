/*
 * Checks the rules that decide what a vibration printout shows, as plain function calls without a
 * form or database. A result and its limit give a multiple, and the multiple decides the red bar;
 * card version, exposure time and date choose the labels; similar inputs switch the uncertainty
 * and the action-threshold warning. Expected texts are compared character by character, so doubled
 * and trailing spaces belong to the rule.
 */
#include "factors/vibration_lighting/rules/vibration_printouts.h"

#include <gtest/gtest.h>

using namespace kelm::vibration;
using namespace Qt::Literals::StringLiterals;

namespace {

// The labels change on this day itself, the uncertainty and the warning only on the day after, so
// the cases use this day and its neighbours.
const QDate kDzienProgu(2005, 8, 27);

} // namespace

TEST(VibrationPrintoutRules, MultiplesAndRedBars) {
    EXPECT_DOUBLE_EQ(1.5, KrotnoscKarty(-0.6, 0.4, true)) << "version 1 by the absolute value";
    EXPECT_DOUBLE_EQ(-1.5, KrotnoscKarty(-0.6, 0.4, false));
    EXPECT_DOUBLE_EQ(0.0, KrotnoscKarty(0.6, 0.0, true)) << "no limit";
    // A result equal to the single-precision limit stays just below 1: no bar.
    EXPECT_LT(KrotnoscKarty(0.8, double(0.8f), false), 1.0);
    // The comparison is strict: a multiple of exactly 1 draws no bar.
    EXPECT_FALSE(CzerwonyPasekKrotnosci(1.0));
    EXPECT_TRUE(CzerwonyPasekKrotnosci(1.0001));
    EXPECT_EQ(DrugaLiniaWynikuV1(0.0, u'Z'), u" drgań w kierunku dominującym Z"_s);
    EXPECT_EQ(DrugaLiniaWynikuV1(-0.1, u'Y'), u" Kierunek  dominujący  drgań -Y"_s);
}

TEST(VibrationPrintoutRules, LabelsByExposureTimeAndDate) {
    const struct {
        int przypadek;
        // The rows use 30 and 31 because 30 minutes still counts as short exposure, while 31
        // already gets the 8-hour or daily label.
        double czas;
        QDate data;
        QString wynik1, czasTekst;
        bool linia3;
    } przypadki[] = {
        {0,
         31,
         {},
         u"Równoważna dla 8 godz. wartość sumy wektorowej"_s,
         u"Sumaryczny czas ekspozycji"_s,
         false},
        {0, 30, {}, u"Maksymalna suma wektorowa"_s, u"Sumaryczny czas ekspozycji"_s, false},
        {1, 31, {}, u"Dzienna ekspozycja na drgania"_s, u"Czas ekspozycji"_s, false},
        {1,
         30,
         {},
         u"Maksymalne przyspieszenie drgań kierunkowej składowej dominującej dla t<=30 min "_s,
         u"Czas"_s,
         true},
        {2, 31, kDzienProgu.addDays(-1), u"Równoważna dla 8 godz. wartość sumy wektorowej"_s,
         u"Sumaryczny czas ekspozycji"_s, false},
        {2, 31, kDzienProgu, u"Dzienna ekspozycja na drgania"_s, u"Sumaryczny czas ekspozycji"_s, false},
        {2, 30, kDzienProgu, u"Maksymalna suma wektorowa"_s, u"Czas ekspozycji"_s, true},
    };
    for (const auto& p : przypadki) {
        // Only the hand-transmitted rule takes the date, so the rows of cases 0 and 1 leave it
        // empty.
        const OpisyWynikuV23 o = p.przypadek == 0   ? OpisyWynikuOgolneV2(p.czas)
                                 : p.przypadek == 1 ? OpisyWynikuOgolneV3(p.czas)
                                                    : OpisyWynikuMiejscoweV2(p.czas, p.data);
        SCOPED_TRACE(p.przypadek * 100 + int(p.czas));
        EXPECT_EQ(o.Wynik1, p.wynik1);
        EXPECT_EQ(o.Czas, p.czasTekst);
        EXPECT_EQ(o.DziennaEkspozycja, p.linia3);
    }
}

TEST(VibrationPrintoutRules, UncertaintyAndWarningNeedADateAfterTheThresholdDay) {
    const QDate po = kDzienProgu.addDays(1);
    // Hand-transmitted: version 2, a date after 2005-08-27 and the option.
    EXPECT_FALSE(NiepewnoscNaWydruku(Drgania::Miejscowe, 2, kDzienProgu, true));
    EXPECT_TRUE(NiepewnoscNaWydruku(Drgania::Miejscowe, 2, po, true));
    EXPECT_FALSE(NiepewnoscNaWydruku(Drgania::Miejscowe, 1, po, true));
    EXPECT_FALSE(NiepewnoscNaWydruku(Drgania::Miejscowe, 2, po, false));
    // Whole-body: version 3 and the option, whatever the date.
    EXPECT_TRUE(NiepewnoscNaWydruku(Drgania::Ogolne, 3, QDate(), true));
    EXPECT_FALSE(NiepewnoscNaWydruku(Drgania::Ogolne, 2, po, true));
    EXPECT_EQ(TekstNiepewnosciWydruku(0.25, true), u" ± 0.25"_s);
    // An uncertainty of 0 prints nothing even with the option on. QString() also equals an empty
    // text, so a null and an empty result both pass.
    EXPECT_EQ(TekstNiepewnosciWydruku(0.0, true), QString());
    EXPECT_EQ(TekstNiepewnosciWydruku(0.25, false), QString());

    const struct {
        Drgania czynnik;
        int wersja;
        QDate data;
        double rown;
        float prog;
        double krotnM;
        // The four rows after the first each change one value of it, so each shows a condition
        // that alone suppresses the warning.
        bool ostrzezenie;
    } przypadki[] = {
        {Drgania::Ogolne, 3, po, 0.6, 0.5f, 0.75, true},
        {Drgania::Ogolne, 3, kDzienProgu, 0.6, 0.5f, 0.75, false}, // the day itself
        {Drgania::Ogolne, 3, po, 0.5, 0.5f, 0.75, false},          // not above the threshold
        {Drgania::Ogolne, 3, po, 0.6, 0.5f, 1.0, false},           // the limit is reached
        {Drgania::Ogolne, 1, po, 0.6, 0.5f, 0.75, false},
        {Drgania::Ogolne, 3, po, 0.4, 0.0f, 0.5, false},   // a stored 0: the default 0.5
        {Drgania::Miejscowe, 2, po, 2.6, 0.0f, 0.9, true}, // the default 2.5
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(OstrzezenieProguWydruku(p.czynnik, p.wersja, p.data, p.rown, p.prog, p.krotnM),
                  p.ostrzezenie)
            << p.wersja << " " << p.rown << " " << p.prog << " " << p.krotnM;
    EXPECT_EQ(TekstOstrzezeniaProgu(Drgania::Miejscowe),
              u" Przekroczona wartość progu działania  (2.5 m/s   ) "_s);
}
