/*
 * Turns the choices describing a device or a radioactive substance into risk points, the points
 * into levels and codes, and the results into printed texts. A substance's activity first becomes
 * a class by its isotope group, and that class is added to the points of its other choices. When a
 * card mixes isotope groups, PolaczSubstancje replaces the separate classes with a common one and
 * corrects the points in the caller's list. Most of the texts go through one lettering helper, so
 * their items keep the same order and letters.
 */
#include "factors/radiation/rules/ionizing_points.h"

#include "core/utils.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

// Activity thresholds [MBq] of classes 1, 2 and 3 per isotope group: those of group 1 times 10 to
// the power of the group's index.
constexpr double kProgiAktywnosci[4][3] = {
    {0.1, 1, 1000},
    {1, 10, 10000},
    {10, 100, 100000},
    {100, 1000, 1000000},
};

// Turns the "no choice" value -1 into 0 points. There is no upper bound, so an index above 3 would
// count in full.
int wybor(int Indeks) {
    return Indeks < 0 ? 0 : Indeks;
}

// Counts the thresholds reached, which is the class because each row rises. An activity of 1 MBq
// passes 0.1 and 1 in the first row and gives 2, but in the second row it passes only 1 and gives
// 1.
int klasa(const double (&Progi)[3], double A) {
    int k = 0;
    for (double p : Progi)
        if (A >= p) ++k;
    return k;
}

const QString CRLF = u"\r\n"_s;

// The lettered text: "a) ", the device item, the substance item after "b) " unless it is the
// first, then the dose item lettered by the number of sources (none: it stands under "a) ").
QString literowany(const WynikJon& W, const QString& Urz, const QString& Subst, const QString* Dawka,
                   const QString& B = u"b) "_s, const QString& C = u"c) "_s) {
    // The items bring their own line ends; nothing here adds any. With both sources the letters
    // run a, b, c; with one, the dose gets b; with none, the dose stands under a.
    QString t = u"a) "_s;
    if (W.JestUrz()) t += Urz;
    if (W.JestSubst()) {
        if (t != u"a) "_s) t += B;
        t += Subst;
    }
    if (Dawka) {
        if (W.JestUrz() && W.JestSubst())
            t += C;
        else if (W.JestUrz() || W.JestSubst())
            t += B;
        t += *Dawka;
    }
    return t;
}

QString tak(const WynikJon& W) {
    return (W.PrzekrDawka != 0 ? u"TAK"_s : u"NIE"_s) + CRLF;
}

// The letters are parameters so that ZbWynikPomRapJon can put its block marks in front of them.
// The admissible 6 and 18 are written out here and in WynikNDSJon, so changing kDopPunktyUrz or
// kDopPunktySubst does not change the printed texts.
QString rap(const WynikJon& W, const QString& B, const QString& C) {
    const QString dawka = tak(W);
    return literowany(W, u"Wyl. "_s + QString::number(W.WartRyzykaUrz) + CRLF + u"   Dop. 6"_s + CRLF,
                      u"Wyl. "_s + QString::number(W.WartRyzykaSubst) + CRLF + u"   Dop. 18"_s + CRLF, &dawka, B,
                      C);
}

} // namespace

// The rows must stay in the order of ListaJon, whose value is the index here. The order within a
// row matters as well, because the stored choice is an index that also serves as points.
const QStringList& PozycjeJon(ListaJon Lista) {
    static const QStringList listy[] = {
        {u"< 30 keV"_s, u">= 30 oraz < 70 keV"_s, u">= 70 oraz < 200 keV"_s, u">= 200 keV"_s},
        {u"< 5 mA"_s, u">= 5 oraz < 150 mA"_s, u">= 150 oraz < 500 mA"_s, u">= 500 mA"_s},
        {u"Blokada + pełna osłonność"_s, u"Pełna osłonność"_s, u"Częściowa osłonność - Ogranicznik pola wiązki"_s,
         u"Pełna dostępność pola wiązki"_s},
        {u"1"_s, u"2"_s, u"3"_s, u"4"_s},
        {u"Magazynowanie, diagnostyka lekarska"_s, u"Bardzo proste czynności na mokro"_s,
         u"Normalne czynności chemiczne"_s, u"Skomplikowane czynności możliwość rozlania/pylenia"_s},
        {u"gamma"_s, u"gamma i/lub beta"_s, u"gamma i/lub beta i/lub alfa"_s, u"n  z/bez  alfa beta gamma"_s},
        {u"< 3 tyg."_s, u">= 3 tyg. oraz < 6 mies."_s, u">= 6 mies. oraz < 5 lat"_s, u">= 5 lat"_s},
        {u"< 100"_s, u">= 100 oraz < 500"_s, u">= 500 oraz < 1000"_s, u">= 1000 keV"_s},
        {u"bez gamma"_s, u"< 0.005"_s, u">= 0.005 oraz < 0.015"_s, u">= 0.015"_s},
        {u"bez beta"_s, u"< 50 cm"_s, u">= 50 cm oraz < 4 m"_s, u">=  4 m"_s},
    };
    return listy[static_cast<int>(Lista)];
}

QString TekstWyboruJon(ListaJon Lista, int Indeks) {
    // value() returns an empty string for an index outside the list, -1 included, so no range
    // check is needed.
    return PozycjeJon(Lista).value(Indeks);
}

int PunktyUrzadzenia(int EmaxUrz, int Imax, int Blokada) {
    return wybor(EmaxUrz) + wybor(Imax) + wybor(Blokada);
}

int KlasaAktywnosci(int Grupa, double Aktyw) {
    // Guards the table lookup; without a group the substance gets no activity points, however
    // large its activity.
    if (Grupa < 0 || Grupa > 3) return 0;
    return klasa(kProgiAktywnosci[Grupa], Aktyw);
}

int PunktySubstancji(int KlasaAktyw, const std::array<int, 6>& Wybory) {
    // The class is added as it stands, without the wybor guard, so a -1 here would take a point
    // away.
    int s = KlasaAktyw;
    for (int w : Wybory)
        s += wybor(w);
    return s;
}

int PoziomUrzadzenia(int Punkty) {
    return Punkty <= 4 ? 10 : Punkty <= 6 ? 20 : 30;
}

int PoziomSubstancji(int Punkty) {
    return Punkty <= 14 ? 10 : Punkty <= 18 ? 20 : 30;
}

int KodOcenyJon(int Poziom) {
    return Poziom * 100 + 99;
}

// A missing source has 0 points and gives 1099, the lowest code, so it cannot raise the result.
// Device points 5 and substance points 12 give 2099 and 1099, hence 2099.
int KodOcenyPomiaruJon(int PunktyUrz, int PunktySubst) {
    return std::max(KodOcenyJon(PoziomUrzadzenia(PunktyUrz)), KodOcenyJon(PoziomSubstancji(PunktySubst)));
}

int KlasaAktywnosciLacznej(double C) {
    return klasa(kProgiAktywnosci[0], C);
}

bool PolaczSubstancje(QList<ZrodloJon>& Zrodla) {
    int grupa = -1;
    bool inna = false;
    for (const ZrodloJon& z : std::as_const(Zrodla)) {
        if (z.Typ != 2) continue;
        if (grupa < 0) {
            if (z.Grupa >= 0) grupa = z.Grupa;
        } else if (z.Grupa != grupa) {
            inna = true;
            break;
        }
    }
    if (!inna) return false;
    // For example, 0.9 MBq in group index 0 and 20 MBq in index 2 are each class 1 alone. Together
    // they make 0.9 + 20 / 100 = 1.1, which is class 2, so both rows gain one point.
    double C = 0;
    for (const ZrodloJon& z : std::as_const(Zrodla))
        if (z.Typ == 2) C += z.Aktyw / std::pow(10.0, z.Grupa);
    const int k = KlasaAktywnosciLacznej(C);
    for (ZrodloJon& z : Zrodla) {
        if (z.Typ != 2) continue;
        // AktywPrzedz must hold the class already counted in WartRyzyka, and it is overwritten
        // only after being subtracted. Once it holds k, a second call with the same activities
        // leaves the points unchanged.
        z.WartRyzyka = z.WartRyzyka - z.AktywPrzedz + k;
        z.AktywPrzedz = k;
    }
    return true;
}

QString NazwaParamJon(const WynikJon& W) {
    const QString dawka = u" Przekroczenie dawki u pracowników"_s + CRLF;
    return literowany(W, u" Wartość ryzyka od urządzenia"_s + CRLF, u" Wartość ryzyka od substancji"_s + CRLF,
                      &dawka);
}

// Builds its own text instead of using the lettering helper: the parts are joined with " - ", and
// a dash is added only when something stands before it.
QString WynikTytulJon(const WynikJon& W) {
    QString t;
    if (W.JestUrz()) t = u" Wartość ryzyka od urządzenia "_s + CRLF;
    if (W.JestSubst()) {
        if (!t.isEmpty()) t += u" - "_s;
        t += u" Wartość ryzyka od substancji"_s + CRLF;
    }
    if (!t.isEmpty()) t += u" - "_s;
    return t + u" Przekroczenie dawki u pracowników"_s + CRLF;
}

// A source is listed by its name, not its points, so a named device with 0 points still gets its
// line. The letters match those of NazwaParamJon for the same result.
QString WynikPomJon(const WynikJon& W) {
    const QString dawka = tak(W);
    return literowany(W, QString::number(W.WartRyzykaUrz) + CRLF, QString::number(W.WartRyzykaSubst) + CRLF,
                      &dawka);
}

QString WynikNDSJon(const WynikJon& W) {
    // The dose item is left out because it is a yes or no answer without a numeric limit; with no
    // source named, only "a) " remains.
    return literowany(W, u"6"_s + CRLF, u"18"_s + CRLF, nullptr);
}

QString WynikPomRapJon(const WynikJon& W) {
    return rap(W, u"b) "_s, u"c) "_s);
}

QString ZbWynikPomRapJon(const WynikJon& W) {
    // The "$" marks start the second and third blocks and close the text; the first block has none
    // in front.
    return core::UlozBlokiWKolumny(rap(W, u"$b) "_s, u"$c) "_s) + CRLF + u"$"_s);
}

// Compares raw points, not shares of the admissible values: 5 for the device and 12 for the
// substance give 12.
float KrotnoscJon(const WynikJon& W) {
    return float(std::max(W.WartRyzykaUrz, W.WartRyzykaSubst));
}

} // namespace kelm::radiation
