// The rules of choosing and defining chemical agents: the chooser's hazard-type filter, the phrase
// lists of the pickers with their highest category, the hazard types implied by the CLP classes
// and the full name of an own agent.

#include "factors/chemical/rules/agent_selection.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::chemical;

namespace {

// Two modes share one filter, and a filter with both masks 0 lets everything through in either. In
// the CLP mode a classified agent passes on a bit shared with either mask; in the old mode H must
// be -1 and the type mask alone decides.
TEST(AgentSelectionRules, TheFilterByHazardTypesAndClpClasses) {
    const struct {
        const char* opis;
        int T, H, maskaTypow, maskaCLP;
        bool clp, przechodzi;
    } cases[] = {
        {"no mask: everything", 0, -1, 0, 0, true, true},
        {"no mask, old panel", 0, 5, 0, 0, false, true},
        {"CLP: class shared", 0, 0x10, 0, 0x10, true, true},
        {"CLP: H 0 never passes", 0x10000, 0, 0x10000, 0x10, true, false},
        {"CLP: H -1 never passes", 0x10000, -1, 0x10000, 0x10, true, false},
        {"CLP: classified agent, fibrogenic by T", 0x10000, 0x4, 0x10000, 0, true, true},
        {"CLP: nothing shared", 0x1, 0x4, 0x10000, 0x10, true, false},
        {"old: only not classified agents", 0x1, -1, 0x1, 0, false, true},
        {"old: a classified agent fails", 0x1, 0x10, 0x1, 0, false, false},
        {"old: H 0 fails", 0x1, 0, 0x1, 0, false, false},
        {"old: the CLP mask does not count", 0, -1, 0, 0x10, false, false},
    };
    // H -1 has every bit set, so a bare H & 0x10 would be non-zero; the two H -1 rows with clp on
    // and off pin down that it is treated as a marker and not as a set of classes.
    for (const auto& c : cases)
        EXPECT_EQ(PrzechodziFiltr(c.T, c.H, c.maskaTypow, c.maskaCLP, c.clp), c.przechodzi) << c.opis;
}

// The class bits in H overwrite the types that depend on them and leave the rest of T alone. With
// T 0x4000 and H 0x10000 the mutagen pair 0xC000 is cleared and the carcinogen pair 0x3 set. Type
// 0x400 is the exception: bit 0x8 in T keeps it without its class.
TEST(AgentSelectionRules, HazardTypesFollowTheClpClasses) {
    const struct {
        const char* opis;
        int T, H, wynik;
    } cases[] = {
        {"carcinogen class sets both carcinogen types", 0, 0x10000, 0x3},
        {"carcinogen types go without the class", 0x2 | 0x8, 0, 0x8},
        {"mutagen class sets both mutagen types", 0x100, 0x4000, 0x100 | 0xC000},
        {"mutagen types go without the class", 0x4000, 0x10000, 0x3},
        {"juveniles follow their class", 0x200, 0x100000, 0x200},
        {"juveniles go without the class", 0x200, 0, 0},
        {"pregnant women set by the class", 0, 0x200000, 0x400},
        {"pregnant women go without the class", 0x400, 0, 0},
        {"pregnant women stay for an agent absorbed through the skin", 0x400 | 0x8, 0, 0x408},
        {"other types are kept", 0x10000 | 0x100 | 0x4, 0x800, 0x10104},
        {"every H statement removed", 0x3 | 0xC000 | 0x600, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypZKlasCLP(c.T, c.H), c.wynik) << c.opis;
}

TEST(AgentSelectionRules, PhraseListsAndTheirHighestCategory) {
    EXPECT_EQ(KodyZListy(u"H225,H350,"_s, u','), (QStringList{u"H225"_s, u"H350"_s}));
    EXPECT_EQ(KodyZListy(u"R10#R20/22#R45"_s, u'#'), (QStringList{u"R10"_s, u"R20/22"_s}))
        << "a last code without its separator is not a code";
    EXPECT_TRUE(KodyZListy(QString(), u',').isEmpty());
    // Every code gets a separator after it, the last one too, because KodyZListy drops an
    // unterminated tail; a joined list can therefore be split again without loss.
    EXPECT_EQ(ListaZKodow({u"R10"_s, u"R45"_s}, u'#'), u"R10#R45#"_s);
    EXPECT_EQ(ListaZKodow({}, u','), QString());

    EXPECT_EQ(NajwyzszaKategoria(QString(), {u"B"_s, u"D"_s}), u"D"_s);
    EXPECT_EQ(NajwyzszaKategoria(u"C"_s, {}), u"C"_s);
    EXPECT_EQ(NajwyzszaKategoria(u"E"_s, {u"B"_s, QString()}), u"E"_s);
    // 'b' is 98 and 'D' is 68, so a comparison that ignored case would return D here.
    EXPECT_EQ(NajwyzszaKategoria(QString(), {u"b"_s, u"D"_s}), u"b"_s)
        << "character codes: lower case is greater";
}

TEST(AgentSelectionRules, OwnAgentNames) {
    EXPECT_EQ(PelnaNazwaCzynnika(u"Farba X"_s, u"czynnik własny"_s), u"Farba X (czynnik własny)"_s);
    EXPECT_EQ(PelnaNazwaCzynnika(u"Farba X"_s, QString()), u"Farba X"_s);
    // Undoes PelnaNazwaCzynnika: the bracketed supplement is cut off together with the space
    // before it. An empty supplement adds no brackets and removes nothing.
    EXPECT_EQ(NazwaBezUzupelnienia(u"Farba X (czynnik własny)"_s, u"czynnik własny"_s), u"Farba X"_s);
    EXPECT_EQ(NazwaBezUzupelnienia(u"Farba X"_s, QString()), u"Farba X"_s);
    // The two dates are neighbours, so they fix the switch as inclusive: 30 March 2005 already has
    // the categories.
    EXPECT_EQ(CzyKategorieRakotworcze(QDate(2005, 3, 29)), false);
    EXPECT_EQ(CzyKategorieRakotworcze(QDate(2005, 3, 30)), true);
}

} // namespace
