/*
 * Turns the codes, numbers and dates recorded for measured factors into the Polish cell texts of a
 * protocol. The functions keep no changing state of their own, so they can be called in any order.
 * The dust part hangs on one switch, DajKwalifikatorPylu: before card version 4 both the printed
 * name and the visible fraction groups come from it, so an edit there can move both. Unexpected
 * codes raise no error; they end in a dash, an empty text or the last variant, depending on the
 * function.
 */
#include "reports/summary_protocol_measured_rules.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/chemical/rules/dust_kinds.h"
#include "factors/radiation/rules/laser_texts.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace reguly_mierzone {

QString F(double x) {
    return core::FormatujLiczbe(x);
}

// The qualifier of a silica content among attributes; the last text stands for any other.
struct Wariant {
    // Bare pointers to string literals, which live as long as the program, so the tables can be
    // written inline in a call.
    const char16_t* Atryb;
    const char16_t* Tekst;
};
// Compares exactly, case included, and the first match wins. An empty or misspelt attribute
// silently gets Inny.
QString wgAtrybutu(const QString& Atryb, std::initializer_list<Wariant> Warianty, const char16_t* Inny) {
    for (const Wariant& w : Warianty)
        if (Atryb == QString::fromUtf16(w.Atryb)) return QString::fromUtf16(w.Tekst);
    return QString::fromUtf16(Inny);
}

} // namespace reguly_mierzone
using namespace reguly_mierzone;

// The braces fill Tekst, ZamienNazwe and Respirabilna in that order. A return with the text alone
// keeps the defaults: the text is appended and the respirable group prints. Most texts begin with
// their own space because the caller joins them without a separator.
KwalifikatorPylu DajKwalifikatorPylu(int IdCzynn, const QString& Atryb, const QDate& DataPom) {
    switch (IdCzynn) {
    case 25010:
        // Strictly later: a measurement on the boundary day still takes the three older wordings
        // below. After it, every attribute other than "rbNieBuk" shares one text.
        if (DataPom > chemical::DataDrewna())
            return {Atryb != u"rbNieBuk"_s ? u" buku i dębu"_s : u" - z wyjątkiem pyłów drewna buku i dębu"_s,
                    false, false};
        return {wgAtrybutu(Atryb,
                           {{u"rbNieBuk", u" - z wyjątkiem pyłów drewna twardego - buku i dębu"},
                            {u"rbBuk", u" - twardego - buku i dębu"}},
                           u" - mieszane, zawierające pył drewna twardego - buku i dębu"),
                false, false};
    case 25020:
        // The attribute is read twice, for the wording and for the respirable group. "Poniżej 2%"
        // hides that group; an unknown attribute prints as 2% to 10% and keeps it.
        return {
            wgAtrybutu(Atryb,
                       {{u"Poniżej 2%", u" - zawierające wolną krystaliczną krzemionkę poniżej 2%"},
                        {u"Powyżej 50%", u" - zawierające wolną krystaliczną krzemionkę powyżej 50%"},
                        {u"Od 10% do 50%", u" - zawierające wolną krystaliczną krzemionkę od 10% do 50%"}},
                       u" - zawierające wolną krystaliczną krzemionkę od 2% do 10%"),
            false, Atryb != u"Poniżej 2%"_s};
    case 25040:
        return {wgAtrybutu(Atryb,
                           {{u"Powyżej 2%", u" - zawierające wolną krystaliczną krzemionkę powyżej 2%"}},
                           u" - zawierające wolną krystaliczną krzemionkę poniżej 2%")};
    case 25070:
        // Another attribute has no qualifier and leaves the respirable cells empty.
        if (Atryb == u"rbTlkBezWlokien"_s)
            return {u" - talk nie zawierający włókien mineralnych (w tym azbestu)"_s};
        if (Atryb == u"rbTlkZWloknami"_s) return {u" - talk zawierający włókna mineralne (w tym azbest)"_s};
        return {{}, false, false};
    case 25080:
        return {wgAtrybutu(Atryb, {{u"Od 10%", u" - zawierające 10% lub więcej wolnej krzemionki"}},
                           u" - zawierające poniżej 10% wolnej krzemionki")};
    case 25090:
        // Natural graphite keeps the respirable group, synthetic graphite drops it.
        if (Atryb == u"rbGrafitNat"_s) return {u" - naturalnego"_s};
        if (Atryb == u"rbGrafitSynt"_s) return {u" - syntetycznego"_s, false, false};
        return {{}, false, false};
    case 25100: {
        const bool BezKrokidolitu = Atryb == u"rbAzbBezKrokid"_s;
        // The two date tests differ at their edges: the 2001 day itself already belongs to the
        // middle period, and the 2005 day still does. Later dates get no qualifier, whatever the
        // attribute.
        if (DataPom < chemical::DataAzbestu2001())
            return {BezKrokidolitu ? u" - nie zawierające krokidolitu i antygorytu włóknistego"_s
                                   : u" - zawierające krokidolit i antygoryt włóknisty"_s};
        if (DataPom <= chemical::DataAzbestu2005())
            return {BezKrokidolitu ? u" - nie zawierające krokidolitu"_s : u" - zawierające krokidolit"_s};
        return {};
    }
    case 25110:
        return {Atryb == u"Powyżej 50%"_s ? u" - powyżej 50%"_s : u" - od 2% do 50%"_s};
    case 25130:
        // The fallback is a real kind here, so an empty attribute prints as fused silica.
        return {wgAtrybutu(Atryb,
                           {{u"rbKrzemNiekal", u" - ziemia okrzemkowa (diatomit) niekalcynowana"},
                            {u"rbKrzemKal", u" - ziemia okrzemkowa (diatomit) kalcynowana"},
                            {u"rbKrzemSynt", u" - krzemionka bezpostaciowa systetyczna"}},
                           u" - krzemionka stopiona (szkło kwarcowe)")};
    case 25140:
        return {
            wgAtrybutu(Atryb,
                       {{u"rbCer", u" - zwykłe"},
                        {u"rbCerMiesz", u" - w mieszaninie z innymi sztucznymi włóknami mineralnymi (MMMF)"}},
                       u" - w mieszaninie z azbestem")};
    case 25200:
        // These texts are whole names without a leading space, hence the true flag: they replace
        // the factor's name instead of following it.
        return {
            wgAtrybutu(Atryb,
                       {{u"rbSztWlkn", u"Pyły sztucznych włókien mineralnych, z wyjątkiem ceramicznych"},
                        {u"rbCerWlkn", u"Pyły włókien ceramicznych"}},
                       u"Pyły włókien ceramicznych w mieszaninie z innymi sztucznymi włóknami mineralnymi"),
            true};
    case 25030:
    case 25120:
    case 25150:
    case 25160:
    case 25170:
    case 25180:
    case 25190:
        // No qualifier and no respirable group, unlike the default branch, which leaves the name
        // alone but prints both groups.
        return {{}, false, false};
    default:
        return {};
    }
}

GrupyPylu WidoczneGrupyPylu(int Wersja, int IdCzynn, const QString& Atryb, const QDate& DataPom,
                            const QString& JednCalk, const QString& JednResp) {
    // From version 4 the kind, attribute and date are ignored. A unit of blanks counts as missing,
    // so both groups can be hidden; before version 4 the inhalable one always prints.
    if (Wersja >= 4) return {!JednCalk.trimmed().isEmpty(), !JednResp.trimmed().isEmpty()};
    return {true, DajKwalifikatorPylu(IdCzynn, Atryb, DataPom).Respirabilna};
}

QString NazwaPyluProtokolu(const QString& Nazwa, int Wersja, int IdCzynn, const QString& Atryb,
                           const QDate& DataPom) {
    if (Wersja >= 4) return Nazwa;
    const KwalifikatorPylu k = DajKwalifikatorPylu(IdCzynn, Atryb, DataPom);
    // For version 3, id 25110 and "Powyżej 50%", the result is the name followed by " - powyżej
    // 50%".
    return k.ZamienNazwe ? k.Tekst : Nazwa + k.Tekst;
}

QString TekstZmierzonej(double Wartosc, int Ponizej) {
    // A negative value means there is no result, and the "< " sign is dropped with it. Zero is a
    // result and prints as a number.
    if (Wartosc < 0) return u" - "_s;
    return (Ponizej == 1 ? u"< "_s : QString()) + F(Wartosc);
}

QString TekstDopuszczalnej(double Wartosc) {
    return core::FormatFloat(core::DajFormatLiczby(Wartosc), Wartosc);
}

QString TekstWynikuIDopuszczalnej(double Zmierzona, int Ponizej, double Dopuszczalna) {
    // Tested first, so without a limit the measured value is not printed either. The comparison is
    // exact: another negative limit would be printed.
    if (Dopuszczalna == -1) return {};
    return TekstZmierzonej(Zmierzona, Ponizej) + u" / "_s + TekstDopuszczalnej(Dopuszczalna);
}

QString TekstLacznegoNarazenia(const QString& CzySum, double NDSLaczKrot, double Zmierzona) {
    // The header defaults Zmierzona to 0, which passes this test, so a caller that omits it
    // depends on CzySum alone.
    return CzySum == u"T"_s && Zmierzona >= 0 ? F(NDSLaczKrot) : QString();
}

QString TekstLotnosciPylistosci(int StanSkup, int PozLotn) {
    // Guards the PozLotn - 1 indexing below. Level 2 gives "Średniolotne" for state 1 and
    // "Średnia" for state 2.
    if (PozLotn < 1 || PozLotn > 3) return u"-"_s;
    static const char16_t* Lotnosc[] = {u"Łatwolotne", u"Średniolotne", u"Trudnolotne"};
    static const char16_t* Pylistosc[] = {u"Niska", u"Średnia", u"Wysoka"};
    if (StanSkup == 1) return QString::fromUtf16(Lotnosc[PozLotn - 1]);
    if (StanSkup == 2) return QString::fromUtf16(Pylistosc[PozLotn - 1]);
    return u"-"_s;
}

QString TekstIlosciSubstancji(int IloscSubst) {
    static const char16_t* Ilosc[] = {u"Mała", u"Średnia", u"Duża"};
    return IloscSubst >= 1 && IloscSubst <= 3 ? QString::fromUtf16(Ilosc[IloscSubst - 1]) : u"-"_s;
}

bool ProgiDzialaniaHalasu(const QDate& DataPom) {
    // Strict comparison: 27 August 2005 gives false, the 28th gives true. An invalid QDate sorts
    // before valid ones and gives false.
    return DataPom > QDate(2005, 8, 27);
}

QString TekstRodzajuPomieszczenia(int RodzPomieszcz) {
    return u"Pom"_s + QString::number(RodzPomieszcz + 1);
}

QString TekstPlaszczyznyDrgan(int Plaszczyzna) {
    return Plaszczyzna == 0 ? u"X, Y"_s : u"Z"_s;
}

QString TekstKrotnosciDrgan(double Przyspieszenie, double Dopuszczalna, bool Bezwzgledna) {
    // Avoids dividing by zero. Otherwise the sign survives unless Bezwzgledna is set: -1.5 against
    // 0.5 gives -3, or 3 as an absolute value.
    if (Dopuszczalna == 0) return {};
    const double k = Przyspieszenie / Dopuszczalna;
    return F(Bezwzgledna ? std::fabs(k) : k);
}

QString TekstEkspozycjiDrganMiejscowych(double Wartosc, double CzasEksp) {
    // Exactly 30 minutes counts as short exposure and puts the value after the slash.
    return CzasEksp > 30 ? F(Wartosc) + u"/ - "_s : u"- /"_s + F(Wartosc);
}

// The first text is the daily-exposure column, the second the maximum. The value lands in one of
// them and a dash in the other; 30 minutes goes to the maximum.
std::pair<QString, QString> KolumnyDrganOgolnych(double Wartosc, double CzasEksp) {
    if (CzasEksp > 30) return {F(Wartosc), u"- "_s};
    return {u"-"_s, F(Wartosc)};
}

QString TekstKlasyOlsnienia(int Klasa) {
    return Klasa == 1 ? u"I"_s : Klasa == 2 ? u"II"_s : Klasa == 3 ? u"III"_s : QString();
}

QString TekstPlaszczyznyOprawy(int PlaOpr) {
    return PlaOpr == 1 ? u"C0"_s : PlaOpr == 0 ? u"C90"_s : QString();
}

QString TekstTypuOprawy(int TypOpr) {
    return TypOpr == 0 ? u"A"_s : u"B"_s;
}

QString TekstKataOprawy(int KatOpr) {
    static const char16_t* Katy[] = {u"85", u"75", u"65", u"55"};
    return KatOpr >= 0 && KatOpr <= 3 ? QString::fromUtf16(Katy[KatOpr]) : QString();
}

// Codes 0 to 2 fill the first column, 3 and 4 the second, so the same wording differs in meaning
// by its column.
std::pair<QString, QString> KolumnyTetnienia(int RodzMaszyny) {
    switch (RodzMaszyny) {
    case 0:
        return {u"jest tętnienie"_s, {}};
    case 1:
        return {u"efekt stroboskop."_s, {}};
    case 2:
        return {u"brak tętnienia"_s, {}};
    case 3:
        return {{}, u"jest tętnienie"_s};
    case 4:
        return {{}, u"brak tętnienia"_s};
    default:
        return {};
    }
}

QString TekstJestNieMa(const QString& Znacznik) {
    return Znacznik == u"T"_s ? u"jest"_s : u"nie ma"_s;
}

QString TekstLubKreska(double Wartosc, bool Brak) {
    return Brak ? u" - "_s : F(Wartosc);
}

QString TekstRyzykaJonizujacego(const QString& Nazwa, double Wartosc) {
    // The dash needs both conditions: a named source with zero prints "0". So does an unnamed one
    // with 0.4, since the fraction is cut off, not rounded.
    if (Nazwa.isEmpty() && Wartosc == 0) return u"-"_s;
    return QString::number(static_cast<long long>(std::trunc(Wartosc)));
}

QString TekstLiczbyPowtorzen(int Liczba) {
    return Liczba == 0 ? QString() : QString::number(Liczba);
}

QString TekstRodzajuPromieniowania(int Prom) {
    return Prom != 0 ? u"impuls."_s : u"ciągłe"_s;
}

QString TekstZrodlaLasera(int ZrodloOko) {
    return ZrodloOko != 0 ? u"rozciąg."_s : u"wiązka"_s;
}

TekstyLasera DajTekstyLasera(const WartosciLasera& W) {
    const auto tekst = [&W](int i) -> QString {
        // The unit is joined straight to the limit, with no space added here.
        return F(W.Zm[i]) + u" / "_s + F(W.Dop[i]) + radiation::DajJednostke(0, W.Jedn[i]);
    };
    TekstyLasera t;
    // Exactly 600 is excluded, and the photochemical text then stays "-".
    const bool Fotochem = W.DlFali < 600;
    // The meaning of an index depends on the mode. Pulsed radiation uses 0 for the pulse group, 1
    // for the single pulse and 2 for photochemical; continuous uses 0 for thermal and 1 for
    // photochemical. Whoever fills WartosciLasera must follow the same order. Fields not set keep
    // their "-".
    if (W.Prom != 0) {
        t.GrupaImpulsow = tekst(0);
        t.PojedynczyImpuls = tekst(1);
        if (Fotochem) t.Fotochemiczne = tekst(2);
    } else {
        t.TermiczneCiagle = tekst(0);
        if (Fotochem) t.Fotochemiczne = tekst(1);
    }
    return t;
}

} // namespace kelm::reports
