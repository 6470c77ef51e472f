/*
 * Checks how a dust measurement card turns into the rows of its printed result: value, limit,
 * multiple, unit, emphasis and whether a row shows at all. Both tests build a card with
 * kartaWydruku, pass it with the print options to WynikiPyluDoWydruku and compare the returned
 * rows. The first test keeps changing one card, so each block relies on fields set by the blocks
 * before it. The second walks a table in which kind, attribute, version and date select the texts,
 * then turns to version 4 cards, where the unit texts on the card decide.
 */
#include "factors/chemical/rules/dust_printout.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::chemical;
using namespace Qt::Literals::StringLiterals;

namespace {

// Sets the limits but no measured values, so a fresh card stands for "not measured yet". The
// expected multiples rest on these limits: a total of 3 against the limit 2 gives 1.5.
KartaPyluWydruk kartaWydruku(int id, const QString& atryb, int wersja, const QDate& data) {
    KartaPyluWydruk k;
    k.IdCzynn = id;
    k.NazwaAtryb = atryb;
    k.Wersja = wersja;
    k.DataPom = data;
    k.NDSCalk = 2;
    k.NDSResp = 1;
    return k;
}

} // namespace

TEST(DustPrintout, MeasuredValuesMultiplesAndMarks) {
    KartaPyluWydruk k = kartaWydruku(25050, {}, 2, QDate(2010, 1, 1));
    WynikiPyluWydruk w = WynikiPyluDoWydruku(k, {});
    // Without a measurement the row keeps its limit and shows dashes for the value and the
    // multiple.
    EXPECT_EQ(w.Frakcja1.Zmierzona, u" - "_s) << "not computed";
    EXPECT_EQ(w.Frakcja1.Krotnosc, u" - "_s);
    EXPECT_FALSE(w.Frakcja1.Wyroznienie);
    EXPECT_EQ(w.Frakcja1.Dopuszczalna, u"2"_s);

    // 3 / 2 = 1.5 exceeds the limit, which sets the emphasis. The uncertainty of 0.25 is already
    // on the card but must stay out of the text until the options ask for it.
    k.PomCalk = 3.0;
    k.PomCalkNP = 0.25;
    w = WynikiPyluDoWydruku(k, {});
    EXPECT_EQ(w.Frakcja1.Zmierzona, u"3"_s);
    EXPECT_EQ(w.Frakcja1.Krotnosc, u"1.5"_s);
    EXPECT_TRUE(w.Frakcja1.Wyroznienie);
    EXPECT_TRUE(w.UwagaCNP.isEmpty());
    // Uncertainty, limit of quantification.
    k.PomCalkPom = 1;
    k.PozUfnosc = u"Poziom ufności 95%"_s;
    w = WynikiPyluDoWydruku(k, {true, true});
    // The "<" mark goes before both the value and the multiple, while the uncertainty is added to
    // the value alone.
    EXPECT_EQ(w.Frakcja1.Zmierzona, u"< 3 ± 0.25"_s);
    EXPECT_EQ(w.Frakcja1.Krotnosc, u"< 1.5"_s);
    EXPECT_EQ(w.UwagaCNP, u"(*) - Poziom ufności 95%"_s);
    EXPECT_TRUE(w.GwiazdkaZmierzonej);
    // The two trailing flags belong to different fractions: total and inhalable dust read the
    // first, fibres the second. With the flags 1, 0 the respirable fraction therefore still prints
    // its number.
    EXPECT_EQ(StezeniePyluWydruk(kPylCalk, 0.5, 1, 0), u"p.o.m."_s);
    EXPECT_EQ(StezeniePyluWydruk(kFrakWdych, 0.5, 1, 0), u"p.o.m."_s);
    EXPECT_EQ(StezeniePyluWydruk(kFrakResp, 0.5, 1, 0), u"0.5"_s);
    EXPECT_EQ(StezeniePyluWydruk(kWlokna, 0.5, 0, 1), u"p.o.m."_s);

    // Combined exposure only when above 0 and printed by option; silica "nie badano".
    EXPECT_FALSE(w.Laczne.Widoczny);
    k.NDSLaczKrot = 1.25;
    w = WynikiPyluDoWydruku(k, {false, true});
    EXPECT_TRUE(w.Laczne.Widoczny && w.PrzypisLaczne);
    EXPECT_EQ(w.Laczne.Krotnosc, u"1.25"_s);
    EXPECT_FALSE(WynikiPyluDoWydruku(k, {false, false}).Laczne.Widoczny);
    // Changing the kind is enough to bring in the silica row; with no content entered it reads
    // "nie badano" until a number such as 12.5 replaces it.
    k.IdCzynn = 25110;
    w = WynikiPyluDoWydruku(k, {});
    EXPECT_TRUE(w.Krzemionka.Widoczny);
    EXPECT_EQ(w.Krzemionka.Zmierzona, u"nie badano"_s);
    k.ZawKrzem = 12.5;
    EXPECT_EQ(WynikiPyluDoWydruku(k, {}).Krzemionka.Zmierzona, u"12.5"_s);
}

TEST(DustPrintout, KindsTexts) {
    const QDate d2010(2010, 1, 1);
    // The date alone can change the text: kind 25100 with rbAzbBezKrokid in version 2 names
    // antygoryt on 2001-07-22, only krokidolit on 2004-05-01, and nothing on 2006-01-01.
    const struct {
        int id;
        QString atryb;
        int wersja;
        QDate data;
        QString param, jedn2;
        // The two flags are independent: 25020 below 2% has a silica row without a second
        // fraction, 25130 the reverse. A hidden second fraction is expected to have an empty unit.
        bool wiersz2, krzem;
        // Empty means that the name of the second row is not checked for this case, not that it
        // should be empty.
        QString parResp;
    } cases[] = {
        {25100, u"rbAzbBezKrokid"_s, 2, QDate(2004, 5, 1), u"nie zawierające krokidolitu"_s, u"włókna/cm3"_s,
         true, false, u"Wskaźnik narażenia dla włókien respirabilnych"_s},
        {25100, u"rbAzbBezKrokid"_s, 2, QDate(2006, 1, 1), {}, u"włókna/cm3"_s, true, false, {}},
        {25100,
         u"rbAzbBezKrokid"_s,
         2,
         QDate(2001, 7, 22),
         u"nie zawierające krokidolitu i antygorytu włóknistego"_s,
         u"włókna/cm3"_s,
         true,
         false,
         {}},
        {25100,
         u"rbAzbZKrokid"_s,
         2,
         QDate(2004, 5, 1),
         u"zawierające krokidolit"_s,
         u"włókna/cm3"_s,
         true,
         false,
         {}},
        {25010,
         u"rbNieBuk"_s,
         2,
         QDate(2016, 7, 14),
         u"z wyjątkiem pyłów drewna twardego"_s,
         {},
         false,
         false,
         {}},
        {25010,
         u"rbNieBuk"_s,
         3,
         QDate(2016, 7, 15),
         u"z wyjątkiem pyłów drewna buku i dębu"_s,
         {},
         false,
         false,
         {}},
        {25010, u"rbBuk"_s, 3, QDate(2016, 7, 15), u"buku i dębu"_s, {}, false, false, {}},
        {25010, u"rbMiesz"_s, 2, d2010, u"mieszane zawierające pył drewna twardego"_s, {}, false, false, {}},
        {25020,
         u"Poniżej 2%"_s,
         2,
         d2010,
         u"zawierające wolną krystaliczną krzemionkę poniżej 2%"_s,
         {},
         false,
         true,
         {}},
        {25020, u"Powyżej 10% do 50%"_s, 2, d2010,
         u"zawierające wolną krystaliczną krzemionkę powyżej 10% do 50%"_s, u"mg/m3"_s, true, true,
         u"Wskaźnik narażenia do oceny NDS pyłu respirabilnego"_s},
        {25020, u"Od 2% do 10%"_s, 3, QDate(2015, 1, 1),
         u"zawierające wolną krystaliczną krzemionkę od 2% do 10%"_s, u"mg/m3"_s, true, true,
         u"Wskaźnik narażenia do oceny NDS frakcji respirabilnej"_s},
        {25070, u"rbTlkZWloknami"_s, 3, QDate(2015, 1, 1),
         u"- talk zawierający włókna mineralne (w tym azbest)"_s, u"włókna/cm3"_s, true, false,
         u"Wskaźnik narażenia do oceny NDS frakcji respirabilnej"_s},
        {25080,
         u"Powyżej 10%"_s,
         2,
         d2010,
         u"zawierające 10% lub więcej wolnej krzemionki"_s,
         u"mg/m3"_s,
         true,
         true,
         {}},
        {25090, u"rbGrafitSynt"_s, 2, d2010, u"syntetycznego"_s, {}, false, false, {}},
        {25130,
         u"rbInny"_s,
         2,
         d2010,
         u"krzemionka stopiona (szkło kwarcowe)"_s,
         u"mg/m3"_s,
         true,
         false,
         {}},
        {25140, u"rbCerMiesz"_s, 2, d2010, u"w mieszaninie z innymi sztucznymi włóknami mineralnymi (MMMF)"_s,
         u"włókna/cm3"_s, true, false, u"Wskaźnik narażenia dla włókien respirabilnych"_s},
        {25170, {}, 2, d2010, {}, {}, false, true, {}},
        {25300, {}, 3, d2010, {}, u"mg/m3"_s, true, false, {}},
    };
    for (const auto& c : cases) {
        const WynikiPyluWydruk w = WynikiPyluDoWydruku(kartaWydruku(c.id, c.atryb, c.wersja, c.data), {});
        // EXPECT failures do not stop the loop, so each message carries kind, attribute and date
        // to tell the cases apart.
        const std::string opis = std::to_string(c.id) + " " + c.atryb.toStdString() + " " +
                                 c.data.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(w.ParamPyl, c.param) << opis;
        // The first fraction is in mg/m3 for every kind of the table, also where the second one
        // counts fibres.
        EXPECT_EQ(w.Frakcja1.Jednostka, u"mg/m3"_s) << opis;
        EXPECT_EQ(w.Frakcja2.Jednostka, c.jedn2) << opis;
        EXPECT_EQ(w.Frakcja2.Widoczny, c.wiersz2) << opis;
        EXPECT_EQ(w.Krzemionka.Widoczny, c.krzem) << opis;
        if (!c.parResp.isEmpty()) {
            EXPECT_EQ(w.Frakcja2.Parametr, c.parResp) << opis;
        }
    }
    // Version 4: the units of the limit record; no parameter text and no silica row.
    KartaPyluWydruk k = kartaWydruku(25230, {}, 4, QDate(2019, 1, 1));
    // In version 4 a fraction is shown when its unit text is filled, and that text is printed as
    // stored, brackets included. Here only the total has a unit, so the second row stays hidden.
    k.JednCalk = u"[mg/m3]"_s;
    WynikiPyluWydruk w = WynikiPyluDoWydruku(k, {});
    EXPECT_TRUE(w.Frakcja1.Widoczny);
    EXPECT_EQ(w.Frakcja1.Jednostka, u"[mg/m3]"_s);
    EXPECT_FALSE(w.Frakcja2.Widoczny);
    EXPECT_TRUE(w.Frakcja2.Jednostka.isEmpty());
    EXPECT_FALSE(w.Krzemionka.Widoczny);
    EXPECT_EQ(w.Frakcja1.Parametr, u"Wskaźnik narażenia do oceny NDS frakcji wdychalnej"_s);
    // The card is reused, so the old unit has to be cleared first; otherwise the first row would
    // remain visible.
    k.JednCalk.clear();
    k.JednResp = u"[włókna/cm3]"_s;
    w = WynikiPyluDoWydruku(k, {});
    EXPECT_FALSE(w.Frakcja1.Widoczny);
    EXPECT_TRUE(w.Frakcja2.Widoczny);
    // The kind is still 25230: the fibre unit, not the id, picks the fibre wording.
    EXPECT_EQ(w.Frakcja2.Parametr, u"Wskaźnik narażenia dla włókien respirabilnych"_s);
}
