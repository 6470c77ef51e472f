// The rules of the fire and explosion hazard of chemical agents, from tables of cases: the risk
// code of OHR x EL x LC, the scale texts and their way back, the measurement's texts, and the
// checklist card - the card's OHR, the classification of an answer, the questions left out for
// an agent, the rule table by date - and the printout's row heights.

#include "factors/chemical/rules/hcas_rules.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;

namespace {

TEST(HCAsRules, TheRiskCodeOfTheProductIsTheSameForEveryGroup) {
    const struct {
        int OHR, EL, LC, R, kod;
    } przypadki[] = {
        {10, 4, 100, 4000, 3099}, {6, 4, 25, 600, 3099}, {10, 2, 25, 500, 2099}, {6, 1, 25, 150, 2099},
        {2, 3, 10, 60, 1099},     {10, 0, 100, 0, 1099}, // no EL chosen
        {0, 4, 100, 0, 1099},     {6, 3, 25, 450, 2099}, {2, 4, 60, 480, 2099},  {10, 3, 60, 1800, 3099},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(p.OHR * p.EL * p.LC, p.R);
        EXPECT_EQ(KodOcenyHCAs(p.OHR, p.EL, p.LC), p.kod) << p.OHR << " " << p.EL << " " << p.LC;
    }
}

TEST(HCAsRules, ScaleTextsEntriesAndTheWayBack) {
    const struct {
        int OHR;
        const char16_t* tekst;
        int indeks;
    } ohr[] = {{0, u"Akceptowalna", -1}, {1, u"Akceptowalna", 0},    {2, u"Może być poprawiona", 1},
               {6, u"Wadliwa", 2},       {10, u"Bardzo wadliwa", 3}, {7, u"Akceptowalna", -1}};
    for (const auto& o : ohr) {
        EXPECT_EQ(DajOpisOHR(o.OHR), QString::fromUtf16(o.tekst)) << o.OHR;
        EXPECT_EQ(IndeksOHR(o.OHR), o.indeks) << o.OHR;
    }
    EXPECT_EQ(OHRZIndeksu(2), 6);
    EXPECT_EQ(OHRZIndeksu(-1), 0);
    EXPECT_EQ(DajOHRZOpisu(u"Bardzo wadliwa"_s), 10);
    EXPECT_EQ(DajOHRZOpisu(u"Wadliwa"_s), 6);
    EXPECT_EQ(DajOHRZOpisu(u"Może być poprawiona"_s), 2);
    EXPECT_EQ(DajOHRZOpisu(u"Akceptowalna"_s), 0);
    EXPECT_EQ(DajOHRZOpisu(u"Bardzo wadliwa "_s), 0) << "the panel's entry with its blank is no card text";

    // EL and LC outside their scales leave the text as it was.
    QString t = u"poprzedni"_s;
    DajOpisEL(0, t);
    EXPECT_EQ(t, u"poprzedni"_s);
    DajOpisEL(4, t);
    EXPECT_EQ(t, u"Ciągle, kilka razy przez długi okres."_s);
    DajOpisLC(50, t);
    EXPECT_EQ(t, u"Ciągle, kilka razy przez długi okres."_s);
    DajOpisLC(60, t);
    EXPECT_EQ(t, u"Poważne, nieodwracalne obrażenia."_s);
    EXPECT_EQ(IndeksLC(100), 3);
    EXPECT_EQ(LCZIndeksu(1), 25);
    EXPECT_EQ(IndeksEL(0), -1);
    EXPECT_EQ(IndeksEL(3), 2);
}

TEST(HCAsRules, MeasurementTexts) {
    EXPECT_EQ(WynikPomHCAs(0, 0, 0), u"a) Akceptowalna\r\nb) \r\nc) "_s) << "OHR 0 names Akceptowalna";
    EXPECT_EQ(WynikPomHCAs(6, 2, 100),
              u"a) Wadliwa\r\nb) Czasami przez krótki okres.\r\nc) Ofiary śmiertelne."_s);
    const QString zb = ZbWynikPomRapHCAs(6, 2, 100);
    EXPECT_TRUE(zb.startsWith(u"a) Wadliwa"_s)) << zb.toStdString();
    EXPECT_TRUE(zb.contains(u"b) Czasami przez krótki okres."_s));
    EXPECT_TRUE(zb.contains(u"c) Ofiary śmiertelne."_s));
    EXPECT_FALSE(zb.contains(u'$'));
    EXPECT_EQ(NumeryDoWyswietlenia(u"H225#H226#"_s), u"H225;H226;"_s);
    EXPECT_EQ(
        NazwaParamHCAs(),
        u"a) Obiektywna ocena niebezpieczeństwa (OHR)\r\nb) Poziom ekspozycji (EL)\r\nc) Poziom konsekwencji (LC)"_s);
}

TEST(HCAsRules, TheCardsOHRFromTheRowsClassifications) {
    const struct {
        QList<int> klasy;
        int OHR;
    } przypadki[] = {
        {{2, 1, 1}, 2}, // K2 = 1 is not above 1.5
        {{2, 2, 1}, 6}, // K2 = 2 > 1.5
        {{6, 1, 1}, 6},      {{6, 6, 1}, 10}, {{6, 1}, 6}, {{6, 6}, 10},
        {{10, 1, 1, 1}, 10}, {{2, 2}, 6},     {{1, 1}, 1}, {{}, 1}, // an empty card
        {{0, 0, 2}, 2},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(OHRKarty(p.klasy), p.OHR) << QList<int>(p.klasy).size();
}

TEST(HCAsRules, AnAnswerIsClassifiedByItsValueOrByTheRules) {
    const ListaRegulOHR reguly{{5, u"H225|"_s, u"H226|"_s, u"H228|"_s},
                               {8, QString(), u"H225|H226|"_s, QString()}};
    const struct {
        int odp, idPyt, tak, nie, obecna;
        const char16_t* numery;
        int klasa;
    } przypadki[] = {
        {1, 5, -1, 1, 0, u"H226#", 6},       // TAK by the OHR6 rule
        {1, 7, -1, 1, 0, u"H226#", 1},       // no rule row for the question
        {1, 5, -1, 1, 0, u"H228#H225#", 2},  // the first number in list order decides
        {1, 5, -1, 1, 0, u"H999#H225#", 10}, // a number in no list is passed over
        {1, 5, -1, 1, 0, u"H225", 1},        // a last number without "#" is not used
        {2, 5, -1, 6, 0, u"H225#", 6},       // NIE by its own value
        {2, 5, 1, -2, 0, u"H225#", 10},      // NIE by the rules
        {1, 5, 0, 6, 2, u"H225#", 0},        // TAK 0 stays 0
        {1, 0, -1, -1, 6, u"H225#", 6},      // a question typed by the user keeps its class
        {0, 5, -1, -1, 2, u"H225#", 2},      // no answer: nothing changes
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KlasyfikacjaOdpowiedzi(p.odp, p.idPyt, p.tak, p.nie, p.obecna, QString::fromUtf16(p.numery),
                                         reguly),
                  p.klasa)
            << QString::fromUtf16(p.numery).toStdString() << " " << p.idPyt;
    EXPECT_EQ(OdpowiedzNowegoPytania(-1), 2);
    EXPECT_EQ(OdpowiedzNowegoPytania(0), 1);
    EXPECT_EQ(TekstOdpowiedzi(1), u"TAK"_s);
    EXPECT_EQ(TekstOdpowiedzi(2), u"NIE"_s);
    EXPECT_EQ(TekstOdpowiedzi(0), QString());
    EXPECT_EQ(OdpowiedzZTekstu(u"NIE"_s), 2);
    EXPECT_EQ(OdpowiedzZTekstu(u"nie"_s), 0);
}

TEST(HCAsRules, AQuestionWithRulesIsLeftOutWhenANumberIsInNoneOfItsLists) {
    const ListaRegulOHR reguly{{2, u"H224|H225|"_s, u"H226|"_s, QString()},
                               {5, u"H225|"_s, QString(), u"H226|"_s}};
    // Two numbers of which only the first stands in the lists of question 2.
    EXPECT_EQ(DajListeWykluczonych(u"H225#H302#"_s, reguly), (QSet<int>{2, 5}));
    EXPECT_EQ(DajListeWykluczonych(u"H225#H226#"_s, reguly), QSet<int>{})
        << "both stand in the lists of each";
    EXPECT_EQ(DajListeWykluczonych(u"H224#"_s, reguly), QSet<int>{5});
    EXPECT_EQ(DajListeWykluczonych(QString(), reguly), QSet<int>{}) << "no numbers: every question";
    EXPECT_EQ(NumeryAgenta(u"H225#H226"_s), QStringList{u"H225"_s});
    // A number that is the beginning of another does not count as that one.
    EXPECT_EQ(DajListeWykluczonych(u"H22#"_s, reguly), (QSet<int>{2, 5}));
}

TEST(HCAsRules, TheRuleTableByDateAndThePrintoutRowHeights) {
    EXPECT_EQ(TabelaRegulOHR(QDate(2017, 12, 31)), u"OHCAsPytR"_s);
    EXPECT_EQ(TabelaRegulOHR(QDate(2018, 1, 1)), u"OHCAsPytH"_s);
    const struct {
        int dlugosc, wysokosc, linia;
    } wiersze[] = {{0, 19, 18}, {129, 19, 18}, {130, 35, 31}, {255, 35, 31}, {260, 51, 44}};
    for (const auto& w : wiersze) {
        EXPECT_EQ(WysokoscRamkiPytania(w.dlugosc), w.wysokosc) << w.dlugosc;
        EXPECT_EQ(PozycjaLiniiPytania(w.dlugosc), w.linia) << w.dlugosc;
    }
}

} // namespace
