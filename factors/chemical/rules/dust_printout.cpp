/*
 * Builds the texts of the printed dust card from one card row and the print options.
 * WynikiPyluDoWydruku first writes the parameter, measured, admissible and multiple texts of both
 * fractions, then settles units and visibility by card version: from version 4 the card's own unit
 * texts decide, before that an ordered table searched by kind, attribute and measurement date. The
 * silica and combined exposure lines and the notes are filled in the same pass. StezeniePyluWydruk
 * is independent of that block and gives the text of a single concentration.
 */
#include "factors/chemical/rules/dust_printout.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/chemical/rules/dust_card.h"

#include <optional>

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kMg = u"mg/m3"_s;
const QString kWl = u"włókna/cm3"_s;
// Fills both the measured and the multiple text when no ratio can be formed.
const QString kBrakPylu = u" - "_s;

// One row of the kinds' table of the printout: the kinds (a range of ids), the attributes it
// applies to (none: any attribute) and the measurement dates (from inclusive, to exclusive; null:
// open), with the unit of row 1, the unit of row 2 (empty: none, row hidden), the parameter text,
// the silica row and whether the second fraction is of fibres. The first matching row decides;
// Projekt marks the rows that leave the first two lines as the card is designed.
struct RodzajWydruku {
    // Both ends are inclusive, so a single row can serve a run of kinds, as 25150 to 25190 does.
    int Od;
    int Do;
    QStringList Atrybuty;
    QDate DataOd;
    QDate DataDo;
    // An empty unit hides the second line unless Projekt is set. The first fraction needs no
    // field, because cards before version 4 print it in mg/m3 whatever row matches.
    QString Jedn2;
    QString Param;
    bool Krzem = false;
    bool Wlokna = false;
    bool Projekt = false;
};

// Puts the shared wording before a silica range: "poniżej 2%" becomes "zawierające wolną
// krystaliczną krzemionkę poniżej 2%".
QString krzem(const QString& zakres) {
    return u"zawierające wolną krystaliczną krzemionkę "_s + zakres;
}

// Row order is part of the data: rows that name an attribute stand above the open row of the same
// kind and dates, which would otherwise match first and hide them. The list is built on the first
// call and kept, so the returned reference stays valid.
const QList<RodzajWydruku>& RodzajeWydruku() {
    // Each date serves as the exclusive end of one row and the inclusive start of the next, so the
    // day itself belongs to the newer wording. A 25100 dust measured on 2001-07-23 gets the azb1
    // to azb2 texts, and from 2005-11-13 it falls to the row without a parameter text.
    const QDate buk(2016, 7, 15), azb1(2001, 7, 23), azb2(2005, 11, 13);
    static const QList<RodzajWydruku> r = {
        {25010, 25010, {u"rbNieBuk"_s}, buk, {}, {}, u"z wyjątkiem pyłów drewna buku i dębu"_s},
        {25010, 25010, {}, buk, {}, {}, u"buku i dębu"_s},
        {25010, 25010, {u"rbNieBuk"_s}, {}, buk, {}, u"z wyjątkiem pyłów drewna twardego"_s},
        {25010, 25010, {u"rbBuk"_s}, {}, buk, {}, u"twardego"_s},
        {25010, 25010, {}, {}, buk, {}, u"mieszane zawierające pył drewna twardego"_s},
        {25020, 25020, {u"Poniżej 2%"_s}, {}, {}, {}, krzem(u"poniżej 2%"_s), true},
        {25020, 25020, {u"Powyżej 50%"_s}, {}, {}, kMg, krzem(u"powyżej 50%"_s), true},
        {25020,
         25020,
         {u"Od 10% do 50%"_s, u"Powyżej 10% do 50%"_s},
         {},
         {},
         kMg,
         krzem(u"powyżej 10% do 50%"_s),
         true},
        {25020, 25020, {}, {}, {}, kMg, krzem(u"od 2% do 10%"_s), true},
        {25030, 25030, {}, {}, {}, {}, {}},
        {25040, 25040, {u"Powyżej 2%"_s}, {}, {}, kMg, krzem(u"powyżej 2%"_s), true},
        {25040, 25040, {}, {}, {}, kMg, krzem(u"poniżej 2%"_s), true},
        {25050, 25050, {}, {}, {}, kMg, {}},
        {25060, 25060, {}, {}, {}, kWl, {}, false, true},
        {25070,
         25070,
         {u"rbTlkBezWlokien"_s},
         {},
         {},
         kMg,
         u"- talk nie zawierający włókien mineralnych (w tym azbestu)"_s},
        {25070,
         25070,
         {u"rbTlkZWloknami"_s},
         {},
         {},
         kWl,
         u"- talk zawierający włókna mineralne (w tym azbest)"_s,
         false,
         true},
        {25070, 25070, {}, {}, {}, kMg, {}, false, false, true},
        {25080,
         25080,
         {u"Od 10%"_s, u"Powyżej 10%"_s},
         {},
         {},
         kMg,
         u"zawierające 10% lub więcej wolnej krzemionki"_s,
         true},
        {25080, 25080, {}, {}, {}, kMg, u"zawierające poniżej 10% wolnej krzemionki"_s, true},
        {25090, 25090, {u"rbGrafitNat"_s}, {}, {}, kMg, u"naturalnego"_s},
        {25090, 25090, {u"rbGrafitSynt"_s}, {}, {}, {}, u"syntetycznego"_s},
        {25090, 25090, {}, {}, {}, kMg, {}, false, false, true},
        {25100,
         25100,
         {u"rbAzbBezKrokid"_s},
         {},
         azb1,
         kWl,
         u"nie zawierające krokidolitu i antygorytu włóknistego"_s,
         false,
         true},
        {25100, 25100, {u"rbAzbBezKrokid"_s}, azb1, azb2, kWl, u"nie zawierające krokidolitu"_s, false, true},
        {25100, 25100, {}, {}, azb1, kWl, u"zawierające krokidolit i antygoryt włóknisty"_s, false, true},
        {25100, 25100, {}, azb1, azb2, kWl, u"zawierające krokidolit"_s, false, true},
        {25100, 25100, {}, {}, {}, kWl, {}, false, true},
        {25110, 25110, {u"Powyżej 50%"_s}, {}, {}, kMg, u"powyżej 50%"_s, true},
        {25110, 25110, {}, {}, {}, kMg, u"od 2% do 50%"_s, true},
        {25120, 25120, {}, {}, {}, {}, {}, true},
        {25130, 25130, {u"rbKrzemNiekal"_s}, {}, {}, kMg, u"ziemia okrzemkowa (diatomit) niekalcynowana"_s},
        {25130, 25130, {u"rbKrzemKal"_s}, {}, {}, kMg, u"ziemia okrzemkowa (diatomit) kalcynowana"_s},
        {25130,
         25130,
         {u"rbKrzemSynt"_s},
         {},
         {},
         kMg,
         u"krzemionka bezpostaciowa systetyczna (strącona i żel)"_s},
        {25130, 25130, {}, {}, {}, kMg, u"krzemionka stopiona (szkło kwarcowe)"_s},
        {25140, 25140, {u"rbCer"_s}, {}, {}, kWl, u"zwykłe"_s, false, true},
        {25140,
         25140,
         {u"rbCerMiesz"_s},
         {},
         {},
         kWl,
         u"w mieszaninie z innymi sztucznymi włóknami mineralnymi (MMMF)"_s,
         false,
         true},
        {25140, 25140, {}, {}, {}, kWl, u"w mieszaninie z azbestem"_s, false, true},
        {25150, 25190, {}, {}, {}, {}, {}, true},
        {25200,
         25200,
         {u"rbSztWlkn"_s},
         {},
         {},
         kWl,
         u"pyły sztucznych włókien mineralnych, z wyjątkiem ceramicznych"_s,
         false,
         true},
        {25200, 25200, {u"rbCerWlkn"_s}, {}, {}, kWl, u"pyły włókien ceramicznych"_s, false, true},
        {25200,
         25200,
         {},
         {},
         {},
         kWl,
         u"pyły włókien ceramicznych w mieszaninie z innymi sztucznymi włóknami mineralnymi"_s,
         false,
         true},
    };
    return r;
}

// Returns a copy of the first row that passes the kind, attribute and date tests. For kind 25020
// with "Powyżej 50%" the "Poniżej 2%" row is passed over and the next one decides; an attribute
// that no row names ends at the open row, "od 2% do 10%".
RodzajWydruku RodzajDoWydruku(int id, const QString& atryb, const QDate& data) {
    for (const RodzajWydruku& r : RodzajeWydruku()) {
        if (id < r.Od || id > r.Do) continue;
        if (!r.Atrybuty.isEmpty() && !r.Atrybuty.contains(atryb)) continue;
        // A missing date counts as earlier than any bound: it fails rows with a start date here
        // and passes the end date test below. An undated 25010 card therefore gets the wording
        // used before 2016-07-15.
        if (r.DataOd.isValid() && (!data.isValid() || data < r.DataOd)) continue;
        if (r.DataDo.isValid() && data.isValid() && data >= r.DataDo) continue;
        return r;
    }
    // A kind outside the table still prints its second fraction in mg/m3, with no parameter text
    // and no silica line.
    return {id, id, {}, {}, {}, kMg, {}};
}

// The number format is chosen from the value itself, so the same value is passed twice. The
// combined exposure multiple uses this form too, unlike the fraction multiples, which go through
// FormatujLiczbe.
QString dopuszczalna(double v) {
    return core::FormatFloat(core::DajFormatLiczby(v), v);
}

} // namespace

WynikiPyluWydruk WynikiPyluDoWydruku(const KartaPyluWydruk& K, const OpcjeWydrukuPylu& O) {
    WynikiPyluWydruk w;
    // The newer fraction names need both a card version of at least 3 and a known measurement date
    // that has reached the limit; an undated card keeps the older names.
    const bool nowe = K.Wersja > 2 && K.DataPom.isValid() && K.DataPom >= DataFrakcjiWdychalnej();
    WierszWynikuPylu& f1 = w.Frakcja1;
    WierszWynikuPylu& f2 = w.Frakcja2;
    f1.Lp = u"1"_s;
    f2.Lp = u"2"_s;
    f1.Parametr = nowe ? u"Wskaźnik narażenia do oceny NDS frakcji wdychalnej"_s
                       : u"Wskaźnik narażenia do oceny NDS pyłu całkowitego"_s;
    f2.Parametr = nowe ? u"Wskaźnik narażenia do oceny NDS frakcji respirabilnej"_s
                       : u"Wskaźnik narażenia do oceny NDS pyłu respirabilnego"_s;
    const QString wlokna = u"Wskaźnik narażenia dla włókien respirabilnych"_s;

    // Fills the measured, admissible and multiple texts of one fraction. The admissible value is
    // written even when there is no result to compare with it.
    const auto frakcja = [&](WierszWynikuPylu& r, double nds, double pom, int pomPom, double np) {
        r.Dopuszczalna = dopuszczalna(nds);
        // A negative result means not measured, while 0 is a valid result with multiple 0.
        // Requiring a positive limit also keeps the division below from dividing by zero.
        if (nds > 0 && pom >= 0) {
            const double kr = pom / nds;
            r.Zmierzona = core::FormatujLiczbe(pom);
            if (O.RyzykoCNP && np > 0) r.Zmierzona += u" ± "_s + core::FormatujLiczbe(np);
            r.Krotnosc = core::FormatujLiczbe(kr);
            // The highlight is decided on the unrounded ratio and only above 1: a result of 3
            // against a limit of 2 gives 1.5 and is highlighted, 2 against 2 is not.
            r.Wyroznienie = kr > 1;
        } else {
            r.Zmierzona = r.Krotnosc = kBrakPylu;
        }
        // Runs after the texts are complete, so the sign stands before the whole text, including
        // any "±" part.
        if (pomPom == 1) {
            r.Zmierzona = u"< "_s + r.Zmierzona;
            r.Krotnosc = u"< "_s + r.Krotnosc;
        }
    };
    frakcja(f1, K.NDSCalk, K.PomCalk, K.PomCalkPom, K.PomCalkNP);
    frakcja(f2, K.NDSResp, K.PomResp, K.PomRespPom, K.PomRespNP);

    WierszWynikuPylu& k = w.Krzemionka;
    k.Lp = u"3"_s;
    k.Parametr = u"Zawartość krystalicznej krzemionki w pyle w % "_s;
    // Only a negative content means not tested; a content of 0 is printed as a number.
    k.Zmierzona = K.ZawKrzem < 0 ? u"nie badano"_s : core::FormatujLiczbe(K.ZawKrzem);

    // From version 4 the card carries its own units, so the kinds' table is not consulted,
    // ParamPyl stays empty and the silica line is hidden. An empty unit text hides the line of its
    // fraction.
    if (K.Wersja >= 4) {
        f1.Widoczny = !K.JednCalk.isEmpty();
        f1.Jednostka = K.JednCalk;
        f2.Widoczny = !K.JednResp.isEmpty();
        f2.Jednostka = K.JednResp;
        // Fibres are recognised by the word in the unit text, so the wording of stored units
        // matters here. This replaces the parameter text set above and must stay after it.
        if (K.JednResp.contains(u"włókna"_s)) f2.Parametr = wlokna;
        k.Widoczny = false;
    } else {
        const RodzajWydruku r = RodzajDoWydruku(K.IdCzynn, K.NazwaAtryb, K.DataPom);
        w.ParamPyl = r.Param;
        f1.Jednostka = kMg;
        f2.Jednostka = r.Jedn2;
        f2.Widoczny = r.Projekt || !r.Jedn2.isEmpty();
        k.Widoczny = r.Krzem;
        // The fibre wording applies only under the older fraction names; with the newer ones a
        // fibre row keeps the respirable fraction text.
        if (r.Wlokna && !nowe) f2.Parametr = wlokna;
    }

    WierszWynikuPylu& l = w.Laczne;
    l.Lp = u"4"_s;
    l.Parametr = u"Łączne narażenie"_s;
    l.Krotnosc = dopuszczalna(K.NDSLaczKrot);
    // The line and its note need a positive combined multiple as well as the option, while
    // ListaSumowanych below follows the option alone.
    l.Widoczny = K.NDSLaczKrot > 0 && O.WydrKPLaczNaraz;
    w.PrzypisLaczne = l.Widoczny;
    w.PrzypisLaczneTekst = u"nazwy pyłów wchodzących do łącznego narażenia (numery kart pomiarowych) :"_s;
    if (O.RyzykoCNP) w.UwagaCNP = u"(*) - "_s + K.PozUfnosc;
    w.ListaSumowanych = O.WydrKPLaczNaraz;
    w.GwiazdkaZmierzonej = O.RyzykoCNP;
    return w;
}

// The purpose text picks which of the two index flags applies. A purpose in neither group ignores
// both flags and prints its number.
QString StezeniePyluWydruk(const QString& Cel, double Stezenie, int PomCalkPom, int PomRespPom) {
    const bool pierwsza = Cel == kPylCalk || Cel == kFrakWdych;
    const bool druga = Cel == kWlokna || Cel == kPylRespir || Cel == kFrakResp || Cel == kWlokResp;
    if ((pierwsza && PomCalkPom == 1) || (druga && PomRespPom == 1)) return u"p.o.m."_s;
    return core::FormatujLiczbe(Stezenie);
}

} // namespace kelm::chemical
