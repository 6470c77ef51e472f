// The value texts of the measured factor kinds' protocols: the dust kind's qualifier and printed
// groups by kind, attribute, date and card version; measured / limit texts; code texts; vibration
// multiplicities and exposure columns; the laser's hazard texts.

#include "reports/summary_protocol_measured_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::reports;

namespace {

// All rows use card version 3, where the name and the groups come from the kind's id, the
// attribute and the date. Rows in pairs sit on both sides of a change of wording: kind 25010
// switches between 14 and 15 July 2016, so an off-by-one in the date comparison fails one row of
// the pair. Rows with {} pass a null date. An attribute the kind does not know, such as rbNieznany
// for 25070, leaves the bare name.
TEST(MeasuredProtocolRules, DustQualifiersByKindAttributeAndDate) {
    const struct {
        int id;
        QString atryb;
        QDate data;
        // The whole expected name for the base name "P". Qualifiers are normally appended to it,
        // but the 25200 row expects the base name to be replaced altogether.
        QString nazwa;
        // Whether the respirable group shows. The inhalable group has no field here because the
        // loop expects it for every row.
        bool resp;
    } cases[] = {
        {25010,
         u"rbNieBuk"_s,
         {2016, 7, 14},
         u"P - z wyjątkiem pyłów drewna twardego - buku i dębu"_s,
         false},
        {25010, u"rbBuk"_s, {2016, 7, 14}, u"P - twardego - buku i dębu"_s, false},
        {25010,
         u"rbMiesz"_s,
         {2010, 1, 1},
         u"P - mieszane, zawierające pył drewna twardego - buku i dębu"_s,
         false},
        {25010, u"rbNieBuk"_s, {2016, 7, 15}, u"P - z wyjątkiem pyłów drewna buku i dębu"_s, false},
        {25010, u"rbBuk"_s, {2016, 7, 15}, u"P buku i dębu"_s, false},
        {25100,
         u"rbAzbBezKrokid"_s,
         {2001, 7, 22},
         u"P - nie zawierające krokidolitu i antygorytu włóknistego"_s,
         true},
        {25100, u"rbAzbBezKrokid"_s, {2001, 7, 23}, u"P - nie zawierające krokidolitu"_s, true},
        {25100, u"rbAzbBezKrokid"_s, {2005, 11, 12}, u"P - nie zawierające krokidolitu"_s, true},
        {25100, u"rbAzbBezKrokid"_s, {2005, 11, 13}, u"P"_s, true},
        {25100,
         u"rbAzbZKrokid"_s,
         {2001, 7, 22},
         u"P - zawierające krokidolit i antygoryt włóknisty"_s,
         true},
        {25100, u"rbAzbZKrokid"_s, {2003, 1, 1}, u"P - zawierające krokidolit"_s, true},
        {25100, u"rbAzbZKrokid"_s, {2006, 1, 1}, u"P"_s, true},
        {25020, u"Poniżej 2%"_s, {}, u"P - zawierające wolną krystaliczną krzemionkę poniżej 2%"_s, false},
        {25020, u"Inny"_s, {}, u"P - zawierające wolną krystaliczną krzemionkę od 2% do 10%"_s, true},
        {25070, u"rbTlkZWloknami"_s, {}, u"P - talk zawierający włókna mineralne (w tym azbest)"_s, true},
        {25070, u"rbNieznany"_s, {}, u"P"_s, false},
        {25090, u"rbGrafitSynt"_s, {}, u"P - syntetycznego"_s, false},
        {25090, u"rbNieznany"_s, {}, u"P"_s, false},
        {25130, u"rbKrzemSynt"_s, {}, u"P - krzemionka bezpostaciowa systetyczna"_s, true},
        {25170, u"x"_s, {}, u"P"_s, false},
        {25200, u"rbCerWlkn"_s, {}, u"Pyły włókien ceramicznych"_s, true},
        {25440, u"x"_s, {}, u"P"_s, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NazwaPyluProtokolu(u"P"_s, 3, c.id, c.atryb, c.data), c.nazwa)
            << c.id << " " << c.atryb.toStdString();
        // Both units are passed empty, yet the groups are still expected: at version 3 an empty
        // unit hides nothing.
        const GrupyPylu g = WidoczneGrupyPylu(3, c.id, c.atryb, c.data, {}, {});
        EXPECT_EQ(g.Respirabilna, c.resp) << c.id << " " << c.atryb.toStdString();
        EXPECT_TRUE(g.Wdychalna);
    }
    // From card version 4 the units decide and the name is printed as it is.
    EXPECT_EQ(NazwaPyluProtokolu(u"P"_s, 4, 25010, u"rbBuk"_s, {2010, 1, 1}), u"P"_s);
    // The last two arguments are the inhalable and the respirable unit, in that order. The
    // respirable one is a single space here, so a blank text has to count as empty.
    const GrupyPylu g = WidoczneGrupyPylu(4, 25050, {}, {}, u"mg/m3"_s, u" "_s);
    EXPECT_TRUE(g.Wdychalna);
    EXPECT_FALSE(g.Respirabilna) << "an empty respirable unit hides the group";
    EXPECT_FALSE(WidoczneGrupyPylu(4, 25050, {}, {}, {}, u"mg/m3"_s).Wdychalna);
}

TEST(MeasuredProtocolRules, MeasuredAndLimitTexts) {
    // The second argument 1 puts "<" in front, and 0.123 is printed with two decimals.
    EXPECT_EQ(TekstWynikuIDopuszczalnej(0.123, 1, 4), u"< 0.12 / 4"_s);
    // A measured value of -1 means there is none: a dash takes its place while the limit is still
    // printed. The double space is part of the expected text.
    EXPECT_EQ(TekstWynikuIDopuszczalnej(-1, 0, 0.5), u" -  / 0.5"_s);
    EXPECT_EQ(TekstWynikuIDopuszczalnej(2, 0, -1), QString()) << "no such limit: nothing printed";
    // The first argument is a T/N flag that gates the value; the optional third, when -1,
    // suppresses it even with the flag set.
    EXPECT_EQ(TekstLacznegoNarazenia(u"T"_s, 1.25), u"1.25"_s);
    EXPECT_EQ(TekstLacznegoNarazenia(u"N"_s, 1.25), QString());
    EXPECT_EQ(TekstLacznegoNarazenia(u"T"_s, 1.25, -1), QString()) << "no measured NDS value";
    // The text depends on both codes together: position 3 reads "Trudnolotne" for state 1 but
    // "Wysoka" for state 2. A zero in either code gives a dash.
    const struct {
        int stan, poz;
        QString tekst;
    } lotnosc[] = {{1, 1, u"Łatwolotne"_s}, {1, 3, u"Trudnolotne"_s}, {2, 2, u"Średnia"_s},
                   {2, 3, u"Wysoka"_s},     {1, 0, u"-"_s},           {0, 1, u"-"_s}};
    for (const auto& c : lotnosc)
        EXPECT_EQ(TekstLotnosciPylistosci(c.stan, c.poz), c.tekst) << c.stan << "," << c.poz;
    EXPECT_EQ(TekstIlosciSubstancji(1), u"Mała"_s);
    EXPECT_EQ(TekstIlosciSubstancji(4), u"-"_s);
}

TEST(MeasuredProtocolRules, NoiseVibrationLightingAndOtherCodes) {
    // The change falls between these two days, 28 August being the first with thresholds.
    EXPECT_FALSE(ProgiDzialaniaHalasu({2005, 8, 27}));
    EXPECT_TRUE(ProgiDzialaniaHalasu({2005, 8, 28}));
    // The code counts from zero, so 2 is the third text.
    EXPECT_EQ(TekstRodzajuPomieszczenia(2), u"Pom3"_s);
    EXPECT_EQ(TekstPlaszczyznyDrgan(0), u"X, Y"_s);
    EXPECT_EQ(TekstPlaszczyznyDrgan(2), u"Z"_s);
    // -2 / 4 is -0.5; the last argument decides whether the sign is dropped or kept.
    EXPECT_EQ(TekstKrotnosciDrgan(-2, 4, true), u"0.5"_s) << "negative acceleration: positive multiple";
    EXPECT_EQ(TekstKrotnosciDrgan(-2, 4, false), u"-0.5"_s);
    EXPECT_EQ(TekstKrotnosciDrgan(2, 0, true), QString()) << "a zero limit prints no multiple";
    // The second argument is the exposure time. 31 puts the value before the slash and 30 after
    // it, so 30 itself still counts as short.
    EXPECT_EQ(TekstEkspozycjiDrganMiejscowych(1.5, 31), u"1.5/ - "_s);
    EXPECT_EQ(TekstEkspozycjiDrganMiejscowych(1.5, 30), u"- /1.5"_s);
    // The same split at 30 as above, returned as two columns. The empty column reads "-" on one
    // side and "- " on the other, and the comparison is exact.
    EXPECT_EQ(KolumnyDrganOgolnych(0.4, 30), (std::pair{u"-"_s, u"0.4"_s}));
    EXPECT_EQ(KolumnyDrganOgolnych(0.4, 31), (std::pair{u"0.4"_s, u"- "_s}));
    EXPECT_EQ(TekstKlasyOlsnienia(3), u"III"_s);
    EXPECT_EQ(TekstKlasyOlsnienia(4), QString());
    EXPECT_EQ(TekstPlaszczyznyOprawy(0), u"C90"_s);
    EXPECT_EQ(TekstTypuOprawy(5), u"B"_s);
    EXPECT_EQ(TekstKataOprawy(2), u"65"_s);
    // A code fills one column of the pair and leaves the other empty: 1 goes to the left, 4 to the
    // right.
    EXPECT_EQ(KolumnyTetnienia(1), (std::pair{u"efekt stroboskop."_s, QString()}));
    EXPECT_EQ(KolumnyTetnienia(4), (std::pair{QString(), u"brak tętnienia"_s}));
    EXPECT_EQ(KolumnyTetnienia(7), (std::pair{QString(), QString()}))
        << "unknown code: empty, not the last line's";
    EXPECT_EQ(TekstJestNieMa(u"T"_s), u"jest"_s);
    EXPECT_EQ(TekstJestNieMa(u"N"_s), u"nie ma"_s);
    EXPECT_EQ(TekstLubKreska(0, true), u" - "_s);
    // The dash needs both an empty name and a zero risk; a name alone already prints "0". The
    // fraction is dropped, not rounded: 7.8 gives "7".
    EXPECT_EQ(TekstRyzykaJonizujacego({}, 0), u"-"_s);
    EXPECT_EQ(TekstRyzykaJonizujacego(u"Aparat"_s, 0), u"0"_s);
    EXPECT_EQ(TekstRyzykaJonizujacego({}, 7.8), u"7"_s);
    EXPECT_EQ(TekstLiczbyPowtorzen(0), QString());
}

// One value object is changed step by step, so each check also depends on the fields set before
// it. The meaning of the array slots follows Prom: with 0, slot 0 is thermal and slot 1
// photochemical; with 1, slots 0 and 1 are the pulse group and the single pulse, and photochemical
// moves to slot 2.
TEST(MeasuredProtocolRules, LaserHazardTexts) {
    WartosciLasera w;
    w.Prom = 0;
    // The last wavelength that still prints a photochemical value; 600 below is the first that
    // does not.
    w.DlFali = 599;
    w.Zm[0] = 1;
    w.Dop[0] = 2;
    w.Zm[1] = 3;
    w.Dop[1] = 4;
    // Unit code 1 prints J/m2. The other slots keep their default unit, which prints as W/m2.
    w.Jedn[1] = 1;
    TekstyLasera t = DajTekstyLasera(w);
    EXPECT_EQ(t.TermiczneCiagle, u"1 / 2 [W/m2]"_s);
    EXPECT_EQ(t.Fotochemiczne, u"3 / 4 [J/m2]"_s);
    EXPECT_EQ(t.GrupaImpulsow, u"-"_s);
    w.DlFali = 600;
    EXPECT_EQ(DajTekstyLasera(w).Fotochemiczne, u"-"_s) << "no photochemical value from 600 nm";
    // Slots 0 and 1 keep their numbers from above but now have to appear under the pulse texts,
    // and the continuous text has to turn into a dash.
    w.Prom = 1;
    w.DlFali = 500;
    w.Zm[2] = 5;
    w.Dop[2] = 6;
    t = DajTekstyLasera(w);
    EXPECT_EQ(t.TermiczneCiagle, u"-"_s);
    EXPECT_EQ(t.GrupaImpulsow, u"1 / 2 [W/m2]"_s);
    EXPECT_EQ(t.PojedynczyImpuls, u"3 / 4 [J/m2]"_s);
    EXPECT_EQ(t.Fotochemiczne, u"5 / 6 [W/m2]"_s);
    EXPECT_EQ(TekstRodzajuPromieniowania(1), u"impuls."_s);
    EXPECT_EQ(TekstZrodlaLasera(1), u"rozciąg."_s);
}

} // namespace
