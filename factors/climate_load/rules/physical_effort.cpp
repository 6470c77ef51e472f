// Physical effort: limits by version, limit rules, the measurement's multiples and texts, and
// the entry panel's rules.

#include "factors/climate_load/rules/physical_effort.h"

#include "core/number_format.h"
#include "core/utils.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// A quotient whose divisor may be 0: nothing then.
std::optional<float> iloraz(float a, float b) {
    if (b == 0) return std::nullopt;
    return a / b;
}

// The adults' groups alone (the juvenile categories off).
GrupyWysilku dorosli(const GrupyWysilku& g) {
    GrupyWysilku d;
    d.Mezczyzni = g.Mezczyzni;
    d.Kobiety = g.Kobiety;
    d.KobCiez = g.KobCiez;
    return d;
}

// The juvenile categories alone.
GrupyWysilku mlodociani(const GrupyWysilku& g) {
    GrupyWysilku m;
    m.Chlpc18 = g.Chlpc18;
    m.Dziewcz18 = g.Dziewcz18;
    m.Chlpc16 = g.Chlpc16;
    m.Dziewcz16 = g.Dziewcz16;
    return m;
}

// Whether the minute line and the minute multiple count for the adults of the version.
bool minutaDorosli(const PomiarWysilku& p) {
    // Where the version's flag is off, the minute limit concerns women only; men or pregnant women
    // alone then get no minute line.
    if (LimityWersjiWysilku(p.Wersja).MinutaDlaWszystkichDoroslych) return p.Grupy.Dorosli();
    return p.Grupy.Kobiety;
}

// The benefits of one group: drinks above one bound of the shift expenditure [kJ], meals above
// another, with the texts of the group's label.
struct ProgiSwiadczen {
    float Napoje, Posilki;
    const char16_t* TekstNapoje;
    const char16_t* TekstPosilki;
};
// The meals text is appended to the drinks text, so it starts with its own separator and line
// break, and its blanks are part of the layout.
constexpr ProgiSwiadczen kSwiadczeniaM{
    6300, 8300, u"Świadczenia profilaktyczne dla mężczyzn : napoje",
    u" ,\n\r                                                          posiłki"};
constexpr ProgiSwiadczen kSwiadczeniaK{4200, 4600, u"Świadczenia profilaktyczne dla kobiet : napoje",
                                       u" ,\n\r                                                     posiłki"};

// Sets the group's label and microclimate note; true when drinks are due.
bool swiadczenia(bool zatrudnieni, float zmiana, bool mikroklimat, const ProgiSwiadczen& p, QString& etykieta,
                 bool& notka) {
    // An expenditure exactly at the bound gives nothing yet. On this return the label and the note
    // keep what the caller put there, so the caller must set its default text first.
    if (!zatrudnieni || !(zmiana > p.Napoje)) return false;
    etykieta = QString::fromUtf16(p.TekstNapoje);
    // Men at 7000 kJ get drinks only, and the note appears if the microclimate applies; at 9000 kJ
    // meals are already due, so the label names them and the note is left alone.
    if (zmiana > p.Posilki)
        etykieta += QString::fromUtf16(p.TekstPosilki);
    else
        notka = mikroklimat;
    return true;
}

// One line of the measurement's texts: the head, the measured value and the limit.
struct LiniaWyniku {
    QString Naglowek, NaglowekRap;
    float Wartosc, WartDop;
};

// The result, limit, multiple and report texts are all built from this list, so their lines match
// one to one in number and order. No selected group gives an empty list and empty texts. The
// report heading differs from the plain one only in the shift line.
QList<LiniaWyniku> linieWyniku(const PomiarWysilku& p) {
    QList<LiniaWyniku> linie;
    if (p.Grupy.Dorosli())
        linie << LiniaWyniku{u"Praca na zmianę roboczą - "_s, u"Praca na zmianę roboczą (8h)- "_s,
                             p.WartZmNaZmRob, p.WartDopNaZmRob};
    if (minutaDorosli(p))
        linie << LiniaWyniku{u"Praca na min. - "_s, u"Praca na min. - "_s, p.WartZmNaMin, p.WartDopNaMin};
    if (p.Grupy.Mlodociani())
        linie << LiniaWyniku{u"Praca na 6 godz. - "_s, u"Praca na 6 godz. - "_s, p.WartZmNa6h, p.WartDopNa6h};
    return linie;
}

QString liczba(float v) {
    return core::FormatujLiczbeSingle(v);
}

// A multiple as text; a limit of 0 gives -1, as the stored multiples do.
QString krotnosc(const LiniaWyniku& l) {
    // The -1 marks a multiple that could not be calculated, which keeps it apart from a true 0.
    return liczba(iloraz(l.Wartosc, l.WartDop).value_or(-1.0f));
}

// The three report lines of one measured value.
QStringList linieRaportu(const LiniaWyniku& l) {
    return {l.NaglowekRap + liczba(l.Wartosc) + u" kJ"_s, u"Dp. - "_s + liczba(l.WartDop) + u" kJ"_s,
            u"Kr. - "_s + krotnosc(l)};
}

} // namespace

// ---------------------------------------------------------------------------------------
// Limits by method version

std::span<const LimityWysilku> TabelaLimitowWysilku() {
    // The rows are filled by position, so their order must follow the fields of LimityWysilku.
    // Besides the number and the dates, the versions differ in the first limit (8300 and 8400),
    // the fourth (-1 and 30) and the closing flag. The last row also serves as the fallback of the
    // lookups below, so the newest version belongs there.
    static const LimityWysilku rows[] = {
        {1,     QDate(), QDate(2017, 5, 1),
         8300,  5000,    2900,
         -1,    20,      7.5f,
         12.6f, 10.5f,   11.3f,
         9.2f,  3030,    2300,
         2600,  1800,    6300,
         4200,  2500,    false},
        {2,       QDate(2017, 5, 1),
         QDate(), 8400,
         5000,    2900,
         30,      20,
         7.5f,    12.6f,
         10.5f,   11.3f,
         9.2f,    3030,
         2300,    2600,
         1800,    6300,
         4200,    2500,
         true},
    };
    return rows;
}

std::optional<int> WersjaWysilku(const QDate& Data) {
    if (!Data.isValid()) return std::nullopt;
    // Od is included and Do is not, and an invalid date leaves that side open. So 2017-04-30 gives
    // version 1 and 2017-05-01 gives version 2, with no gap or overlap between the rows.
    for (const LimityWysilku& l : TabelaLimitowWysilku())
        if ((!l.Od.isValid() || Data >= l.Od) && (!l.Do.isValid() || Data < l.Do)) return l.Wersja;
    return TabelaLimitowWysilku().back().Wersja;
}

// An unknown version number gets the last row, so callers always receive a usable reference; it
// points into the static table and stays valid.
const LimityWysilku& LimityWersjiWysilku(int Wersja) {
    for (const LimityWysilku& l : TabelaLimitowWysilku())
        if (l.Wersja == Wersja) return l;
    return TabelaLimitowWysilku().back();
}

float DajWartDopZmiany(const LimityWysilku& L, const GrupyWysilku& G) {
    // Later assignments win: pregnant women's limit replaces the women's, which replaces the
    // men's. Without any adult group the pregnant women's limit is the default.
    float w = G.Mezczyzni ? L.ZmianaM : L.ZmianaKC;
    if (G.Kobiety) w = L.ZmianaK;
    if (G.KobCiez) w = L.ZmianaKC;
    return w;
}

float DajWartDopMin(const LimityWysilku& L, const GrupyWysilku& G) {
    // The order of the tests is the priority, so the last selected group decides and juvenile
    // categories override adults. Women together with Chlpc16 therefore get MinCh16. Callers that
    // need the adults' limit must clear the juvenile flags first, as DajMaxKrotnGrupWysilku does.
    float w = L.MinDz16;
    // A version without a minute limit for men holds a value that is not positive; it must not
    // become the limit, so the starting value stays.
    if (G.Mezczyzni && L.MinM > 0) w = L.MinM;
    if (G.Kobiety) w = L.MinK;
    if (G.KobCiez) w = L.MinKC;
    if (G.Chlpc18) w = L.MinCh18;
    if (G.Chlpc16) w = L.MinCh16;
    if (G.Dziewcz18) w = L.MinDz18;
    if (G.Dziewcz16) w = L.MinDz16;
    return w;
}

float DajWartDop6h(const LimityWysilku& L, const GrupyWysilku& G) {
    float w = G.Chlpc18 ? L.H6Ch18 : 0;
    if (G.Chlpc16) w = L.H6Ch16;
    if (G.Dziewcz18) w = L.H6Dz18;
    if (G.Dziewcz16) w = L.H6Dz16;
    // With no category selected the limit falls back to H6Ch18, so that it can still be divided by
    // and shown.
    return w == 0 ? L.H6Ch18 : w;
}

float DajProgSredni(const LimityWysilku& L, bool Kobiety, bool KobCiez, bool Mezczyzni) {
    // This is the upper end of the small class: OcenyWysilku rates an expenditure up to and
    // including it as small. The group priority is that of DajWartDopZmiany.
    float w = L.ProgSredniKC;
    if (Mezczyzni) w = L.ProgSredniM;
    if (Kobiety) w = L.ProgSredniK;
    if (KobCiez) w = L.ProgSredniKC;
    return w;
}

// ---------------------------------------------------------------------------------------
// Measurement

void UaktWartDopWysilku(PomiarWysilku& P) {
    // The three limits are copies held in the measurement, and the texts and several multiples
    // read those copies. Call this again after each change of the version or the groups, or they
    // show outdated limits.
    const LimityWysilku& l = LimityWersjiWysilku(P.Wersja);
    P.WartDopNaZmRob = DajWartDopZmiany(l, P.Grupy);
    P.WartDopNaMin = DajWartDopMin(l, P.Grupy);
    P.WartDopNa6h = DajWartDop6h(l, P.Grupy);
}

GrupyWysilku GrupyDorosleZZatrudnionych(const QList<ZatrudnionyWysilek>& Zatrudnieni, const QDate& DataPom) {
    GrupyWysilku g;
    for (const ZatrudnionyWysilek& z : Zatrudnieni) {
        // Someone whose employment ended on the measurement day still counts; only an earlier end
        // date excludes. A missing end date means still employed.
        if (z.DataZak.isValid() && z.DataZak < DataPom) continue;
        // One person of a kind is enough to switch its group on. Other codes change nothing, and
        // the juvenile categories are not derived here.
        if (z.Plec == 1) g.Mezczyzni = true;
        if (z.Plec == 2) g.Kobiety = true;
        if (z.Plec == 3) g.KobCiez = true;
    }
    return g;
}

PomiarWysilku NowyPomiarWysilku(const QDate& DataSesji, const QList<ZatrudnionyWysilek>& Zatrudnieni) {
    PomiarWysilku p;
    // Groups and version come before UaktWartDopWysilku, which reads both. Without a valid session
    // date the default version of the structure stays.
    p.Grupy = GrupyDorosleZZatrudnionych(Zatrudnieni, DataSesji);
    p.Wersja = WersjaWysilku(DataSesji).value_or(p.Wersja);
    UaktWartDopWysilku(p);
    return p;
}

int WersjaWysilkuPomiaru(const QDate& DataPom, int Zapisana) {
    // The date decides the version; the stored one is kept only when the date is invalid.
    return WersjaWysilku(DataPom).value_or(Zapisana);
}

bool PytajOZmianeWersjiWysilku(int Zapisana, int Nowa, bool DataZmieniona) {
    // The question is asked only on a move to version 2, whose changed limits the message
    // describes. Going back to version 1 raises no question.
    return DataZmieniona && Nowa != Zapisana && Nowa == 2;
}

QString PytanieZmianaWersjiWysilku() {
    return u"Uwaga: zmieniły się wartości dopuszczalne dla kobiet w ciąży,\r\noraz parametry oceny i "
           u"wartości "
           u"dopuszczalne dla mężczyzn.\r\nCzy aktualizować czynnik?"_s;
}

KrotnosciPomiaru KrotnosciWysilku(const PomiarWysilku& P) {
    const LimityWysilku& l = LimityWersjiWysilku(P.Wersja);
    // The adult quotients use each group's own table limit, whichever groups are selected, while
    // the two juvenile ones use the limits stored in the measurement.
    const auto m = iloraz(P.WartZmNaZmRob, l.ZmianaM);
    const auto kZm = iloraz(P.WartZmNaZmRob, l.ZmianaK);
    const auto kMin = iloraz(P.WartZmNaMin, l.MinK);
    const auto kc = iloraz(P.WartZmNaZmRob, l.ZmianaKC);
    const auto mlMin = iloraz(P.WartZmNaMin, P.WartDopNaMin);
    const auto ml6h = iloraz(P.WartZmNa6h, P.WartDopNa6h);
    // A single zero limit makes all eight multiples -1, including those that could be calculated,
    // so the set is either complete or marked as a whole.
    if (!m || !kZm || !kMin || !kc || !mlMin || !ml6h) {
        const core::KrotnosciGrup brak{-1, -1, -1, -1};
        return {brak, brak};
    }
    KrotnosciPomiaru k;
    // The two sets differ for women alone: here the larger of the shift and minute multiples
    // counts, in Wyb just the shift one. With 0.8 for the shift and 1.2 for the minute, Maks holds
    // 1.2 and Wyb 0.8.
    k.Maks = {*m, std::max(*kZm, *kMin), *kc, std::max(*mlMin, *ml6h)};
    k.Wyb = {*m, *kZm, *kc, k.Maks.Ml};
    return k;
}

float DajMaxKrotnGrupWysilku(const PomiarWysilku& P, FlagiGrup Flagi) {
    const bool doroslych = Flagi.M > 0 || Flagi.K > 0 || Flagi.KC > 0;
    // Follows the same version rule as minutaDorosli, but goes by the flags passed in instead of
    // the groups of the measurement.
    const bool minuta = LimityWersjiWysilku(P.Wersja).MinutaDlaWszystkichDoroslych ? doroslych : Flagi.K > 0;
    QList<std::optional<float>> krotnosci;
    if (doroslych) krotnosci << iloraz(P.WartZmNaZmRob, P.WartDopNaZmRob);
    if (minuta)
        krotnosci << iloraz(P.WartZmNaMin, DajWartDopMin(LimityWersjiWysilku(P.Wersja), dorosli(P.Grupy)));
    // Juveniles contribute the six-hour multiple only, and only if a category is selected in the
    // measurement.
    if (Flagi.Ml > 0 && P.Grupy.Mlodociani()) krotnosci << iloraz(P.WartZmNa6h, P.WartDopNa6h);
    float wynik = 0;
    for (const std::optional<float>& k : krotnosci) {
        // One zero limit among the multiples that count makes the whole result -1. If no multiple
        // counts, the loop is empty and the result is 0.
        if (!k) return -1;
        wynik = std::max(wynik, *k);
    }
    return wynik;
}

QString NazwaParamWysilku() {
    return u"Wydatek energetyczny (WE) [kJ]"_s;
}
QString NazwaMetodyWysilku() {
    return u"Pomiar wydatku energetycznego na podstawie wentylacji płuc"_s;
}
QString WynikTytulWysilku() {
    return u"Wartość średnia"_s;
}

QString WynikPomWysilku(const PomiarWysilku& P) {
    QStringList t;
    for (const LiniaWyniku& l : linieWyniku(P))
        t << l.Naglowek + liczba(l.Wartosc) + u" kJ"_s;
    return t.join(u"\r\n"_s);
}

QString WynikNDSWysilku(const PomiarWysilku& P) {
    QStringList t;
    for (const LiniaWyniku& l : linieWyniku(P))
        t << l.Naglowek + liczba(l.WartDop) + u" kJ"_s;
    return t.join(u"\r\n"_s);
}

QString WynikKrotnWysilku(const PomiarWysilku& P) {
    QStringList t;
    for (const LiniaWyniku& l : linieWyniku(P))
        t << l.Naglowek + krotnosc(l);
    return t.join(u"\r\n"_s);
}

QString WynikPomRapWysilku(const PomiarWysilku& P) {
    QStringList t;
    // Appends the three lines separately, so the join puts a lone CR between all of them, both
    // within one value's lines and between values.
    for (const LiniaWyniku& l : linieWyniku(P))
        t << linieRaportu(l);
    return t.join(u'\r');
}

QString ZbWynikPomRapWysilku(const PomiarWysilku& P) {
    // Every block ends with CR LF before its "$", the last one too, so that its last line is laid
    // out with the others.
    QString t;
    for (const LiniaWyniku& l : linieWyniku(P))
        t += linieRaportu(l).join(u"\r\n"_s) + u"\r\n$"_s;
    return core::UlozBlokiWKolumny(t);
}

// ---------------------------------------------------------------------------------------
// Entry panel

bool UzgodnijGrupyWysilku(GrupyWysilku& G, const ZatrudnieniWysilek& Z) {
    // The copy is compared at the end, so the result tells the caller whether the flags really
    // changed.
    const GrupyWysilku przed = G;
    G.Mezczyzni = Z.Mezczyzni > 0;
    G.Kobiety = Z.Kobiety > 0;
    G.KobCiez = Z.KobietyWCiazy > 0;
    if (Z.Mlodociani > 0) {
        // Employed juveniles need at least one category for their limits. Chlpc18 is set only when
        // none is chosen, so an existing choice survives.
        if (!G.Mlodociani()) G.Chlpc18 = true;
    } else {
        // Without employed juveniles no category may stay on, because it would override the adults
        // in the minute limit.
        G.Chlpc18 = G.Dziewcz18 = G.Chlpc16 = G.Dziewcz16 = false;
    }
    return !(G == przed);
}

bool PrzywrocKategorieMlodocianych(const GrupyWysilku& PoKliknieciu, bool MlodocianiZatrudnieni) {
    // True when a click has switched off the last category although juveniles are employed; that
    // choice has to be taken back to keep the rule of UzgodnijGrupyWysilku.
    return MlodocianiZatrudnieni && !PoKliknieciu.Mlodociani();
}

KrotnosciPaneluWysilku ObliczKrotnosciPaneluWysilku(const PomiarWysilku& P) {
    const LimityWysilku& l = LimityWersjiWysilku(P.Wersja);
    const GrupyWysilku& g = P.Grupy;
    const float z = P.WartZmNaZmRob, m = P.WartZmNaMin, h = P.WartZmNa6h;
    KrotnosciPaneluWysilku k;
    // One field serves all adults, so the last selected group decides: men with pregnant women
    // show the multiple against ZmianaKC. A multiple with no matching group keeps its initial
    // value.
    if (g.Mezczyzni) k.Zmiana = z / l.ZmianaM;
    if (g.Kobiety) k.Zmiana = z / l.ZmianaK;
    if (g.KobCiez) k.Zmiana = z / l.ZmianaKC;
    if (l.MinutaDlaWszystkichDoroslych && g.Mezczyzni) k.Min = m / l.MinM;
    if (l.MinutaDlaWszystkichDoroslych && g.KobCiez) k.Min = m / l.MinKC;
    if (g.Kobiety) k.Min = m / l.MinK;
    // Coming after the adults, a selected juvenile category replaces their minute multiple in the
    // panel.
    if (g.Chlpc18) k.Min = m / l.MinCh18;
    if (g.Chlpc16) k.Min = m / l.MinCh16;
    if (g.Dziewcz18) k.Min = m / l.MinDz18;
    if (g.Dziewcz16) k.Min = m / l.MinDz16;
    if (g.Chlpc18) k.H6 = h / l.H6Ch18;
    if (g.Chlpc16) k.H6 = h / l.H6Ch16;
    if (g.Dziewcz18) k.H6 = h / l.H6Dz18;
    if (g.Dziewcz16) k.H6 = h / l.H6Dz16;
    return k;
}

OcenyGrup OcenyWysilku(const PomiarWysilku& P) {
    const LimityWysilku& l = LimityWersjiWysilku(P.Wersja);
    const float z = P.WartZmNaZmRob, m = P.WartZmNaMin, h = P.WartZmNa6h;
    // The large class is tested first, so it wins even when the shift expenditure alone would rate
    // as small. What meets neither condition is medium.
    auto ocena = [](bool duze, bool male) {
        return duze ? core::prDuze : male ? core::prMale : core::prSrednie;
    };
    OcenyGrup o;
    // All four ratings are calculated whichever groups are selected. For men the minute value
    // counts only if the version's flag is on, so a version without a minute limit for men does
    // not rate them by it.
    o.M = ocena(z > l.ZmianaM || (l.MinutaDlaWszystkichDoroslych && m > l.MinM),
                z <= DajProgSredni(l, false, false, true));
    o.K = ocena(z > l.ZmianaK || m > l.MinK, z <= DajProgSredni(l, true, false, false));
    // The constant true leaves pregnant women no medium class: they are rated large above either
    // limit and small otherwise.
    o.KC = ocena(z > l.ZmianaKC || m > l.MinKC, true);
    // Removing the adults matters when no juvenile category is selected: DajWartDopMin would then
    // return an adult limit, whereas now it falls back to MinDz16.
    const GrupyWysilku ml = mlodociani(P.Grupy);
    // Exceeding either limit is enough for prPracaWzbroniona; a value equal to its limit still
    // rates small.
    o.Ml = h > DajWartDop6h(l, ml) || m > DajWartDopMin(l, ml) ? core::prPracaWzbroniona : core::prMale;
    return o;
}

DostepnoscPaneluWysilku DostepnoscPolWysilku(const PomiarWysilku& P) {
    const GrupyWysilku& g = P.Grupy;
    DostepnoscPaneluWysilku d;
    // The minute field is open exactly when some selected group has a use for it; for men and
    // pregnant women that depends on the version's flag.
    d.Min = g.Kobiety || g.Mlodociani() ||
            (LimityWersjiWysilku(P.Wersja).MinutaDlaWszystkichDoroslych && (g.Mezczyzni || g.KobCiez));
    d.Zmiana = g.Dorosli();
    d.H6 = g.Mlodociani();
    return d;
}

SwiadczeniaWysilku SwiadczeniaProfilaktyczne(bool MezczyzniZatr, bool KobietyZatr, float Zmiana,
                                             bool Mikroklimat) {
    SwiadczeniaWysilku s;
    // These defaults must be set before the calls below, which replace a label only if drinks are
    // due.
    s.lMezczyzni = MezczyzniZatr ? u" Mężczyzni - nie dotyczy"_s : u" "_s;
    s.lKobiety = KobietyZatr ? u" Kobiet - nie dotyczy"_s : u" "_s;
    // With neither group employed one general text is enough; it takes the men's label and the
    // women's stays blank.
    if (!MezczyzniZatr && !KobietyZatr) s.lMezczyzni = u" Nie dotyczy"_s;
    const bool napojeM =
        swiadczenia(MezczyzniZatr, Zmiana, Mikroklimat, kSwiadczeniaM, s.lMezczyzni, s.lMikroM);
    // Both results are stored before they are combined. Calling inside the || would skip the
    // women's label whenever the men are due drinks.
    const bool napojeK = swiadczenia(KobietyZatr, Zmiana, Mikroklimat, kSwiadczeniaK, s.lKobiety, s.lMikroK);
    const bool napoje = napojeM || napojeK;
    // The legal basis is named only if at least one group gets something. Drinks suffice as the
    // test, since meals are never granted without them.
    if (napoje) s.lRozp = u" zgodnie z Rozporządzeniem RM z dn. 28.05.1996 r. Dz.U. Nr 60/1996 r."_s;
    return s;
}

bool MikroklimatDlaSwiadczen(int IdCzynn) {
    // The hot (50001) and cold (50002) microclimates count; the moderate one (50007) gives no
    // additional entitlement.
    return IdCzynn == 50001 || IdCzynn == 50002;
}

QString NotkaMikroklimatuWysilku() {
    return u"          dodatkowo przysługują:  posiłki,               jeśli  temperatura < 10 st.C lub "
           u"wskaźnik "
           u"WBGT > 25 "_s;
}

QString NiepoprawnaLiczbaWysilku() {
    return u" Niepoprawna liczba !!!"_s;
}

} // namespace kelm::climate_load
