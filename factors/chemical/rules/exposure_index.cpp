/*
 * Computes the exposure index of one group of samples and writes the calculation report along the
 * way. ObliczWskaznikNDS walks the group's periods, lets the scheme code choose the dosimeter,
 * pump or log-normal calculation, and averages the period values weighted by each period's longest
 * sampling time. Those calculations print their own tables into the shared RaportObliczen, so call
 * order is also the order of the printed lines. The report's error flag is set by row statuses and
 * read when a table is closed, so rows have to be written before the closing.
 */
#include "factors/chemical/rules/exposure_index.h"

#include <cmath>

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;
using core::DelphiFormat;

// The flag is only ever raised here, so one bad row makes the legend follow its own table and
// later tables written to the same report.
QString StatusWiersza(const Probka& P, bool KontrolaCzasu, RaportObliczen& Raport) {
    if (KontrolaCzasu && P.Czas == 0) {
        Raport.Blad = true;
        return kStatusBlad1;
    }
    return kStatusOK;
}

void DodajLegende(const QStringList& Legenda, RaportObliczen& Raport) {
    if (Raport.Blad) Raport.Dodaj(Legenda);
}

// Only schemes 2 and 3 print N; scheme 1 states a fixed single sample, 4 and 5 give no count, and
// another code yields no lines.
QStringList LinieMetodyNDS(int Schemat, int N) {
    switch (Schemat) {
    case 1:
        return {u"Metoda pomiarowa        : dozymetryczna"_s,
                u"                          (dozymetr pasywny)"_s, u"Proces technologiczny   : jednorodny"_s,
                u"Liczba pobranych próbek : 1"_s};
    case 2:
        return {u"Metoda pomiarowa        : dozymetryczna (pompka"_s,
                u"                          indywidualna)"_s, u"Proces technologiczny   : jednorodny"_s,
                u"Liczba pobranych próbek : "_s + QString::number(N)};
    case 3:
        return {u"Metoda pomiarowa        : stacjonarna"_s, u"Proces technologiczny   : jednorodny"_s,
                u"Liczba pobranych próbek : "_s + QString::number(N)};
    case 4:
        return {u"Metoda pomiarowa       : stacjonarna"_s, u"Proces technologiczny  : niejednorodny"_s};
    case 5:
        return {u"Metoda pomiarowa       : pomiar bezpośredni"_s, u"                         (analizator)"_s};
    default:
        return {};
    }
}

namespace {

// The limits stay 0 for periods that have no confidence interval, which later keeps the GG and DG
// lines out of the report.
struct WartoscOkresu {
    double v = 0;
    double GG = 0;
    double DG = 0;
};

void Naglowek(const UkladTabeli& u, const QString& Jednostka, RaportObliczen& r) {
    // A "%" anywhere makes the line a pattern, so a head line meant literally must not contain
    // one.
    for (const QString& linia : u.Naglowek)
        r.Dodaj(linia.contains(u'%') ? DelphiFormat(linia, {Jednostka, Jednostka}) : linia);
}

void Zamknij(const UkladTabeli& u, const RegulyWskaznika& reg, RaportObliczen& r) {
    r.Dodaj(u.Zamkniecie);
    DodajLegende(reg.Legenda, r);
}

// Code 1: the first row of the group, whatever its period.
WartoscOkresu Dozymetr(const QList<Probka>& probki, const GrupaProbek& g, const RegulyWskaznika& reg,
                       bool wzorDozym, const QString& jedn, RaportObliczen& r) {
    const UkladTabeli& u = reg.Dozymetr;
    Naglowek(u, jedn, r);
    // The group must hold at least one row, since first() on an empty list is not allowed.
    const Probka& p = probki[g.Wiersze.first()];
    const QString status = StatusWiersza(p, true, r);
    WartoscOkresu w;
    // The formula scales the concentration to a time of 480: 2.0 sampled for 240 gives 2.0 * 240 /
    // 480 = 1.0. Without it the concentration is taken as it is.
    w.v = reg.Regula480 && wzorDozym ? p.Stezenie * p.Czas / 480.0 : p.Stezenie;
    r.Dodaj(DelphiFormat(u.Wiersz, {p.PomiarId, status, p.NrProbki, p.Czas, p.Stezenie, w.v}));
    Zamknij(u, reg, r);
    return w;
}

// Code 2: the time-weighted mean of all rows of the group.
WartoscOkresu Pompka(const QList<Probka>& probki, const GrupaProbek& g, const RegulyWskaznika& reg,
                     bool wzorDozym, const QString& jedn, RaportObliczen& r) {
    const UkladTabeli& u = reg.Pompka;
    Naglowek(u, jedn, r);
    double s = 0;
    qint64 t = 0;
    for (int i : g.Wiersze) {
        const Probka& p = probki[i];
        const QString status = StatusWiersza(p, true, r);
        // A row with time 0 is listed with its error status but adds nothing to either sum.
        s += p.Stezenie * p.Czas;
        t += p.Czas;
        r.Dodaj(DelphiFormat(u.Wiersz, {p.PomiarId, status, p.NrProbki, p.Czas, p.Stezenie}));
    }
    Zamknij(u, reg, r);
    WartoscOkresu w;
    // Without any sampling time there is no mean, so the value stays 0 and the mean line is not
    // printed. The test also protects the division below.
    if (t < 1) return w;
    // Only the divisor changes, not the sum. A concentration of 2 over 600 gives 1200 / 480 = 2.5,
    // and with WzorDozym a concentration of 2 over 240 gives 480 / 480 = 1.
    if (reg.Regula480 && (t > 480 || wzorDozym)) t = 480;
    w.v = s / double(t);
    r.Dodaj(DelphiFormat(u"Średnie stężenie ważone       %9.4f [mg/m^3]"_s, {w.v}));
    return w;
}

// Codes 3, 4 and 5: log-normal statistics of the positive concentrations of one period.
WartoscOkresu Stacjonarny(const QList<Probka>& probki, const GrupaProbek& g, int numer, const UkladTabeli& u,
                          const RegulyWskaznika& reg, const QString& jedn, RaportObliczen& r) {
    r.Pusta();
    r.Dodaj(DelphiFormat(u"Okres pomiarowy %4d"_s, {numer}));
    r.Dodaj(u"--------------------"_s);
    Naglowek(u, jedn, r);
    QList<double> lg;
    for (int i : g.Wiersze) {
        const Probka& p = probki[i];
        // Zero and negative concentrations have no logarithm; they are left out of the table as
        // well as the statistics, so n can be smaller than the period's sample count.
        if (p.OkresPom != numer || !(p.Stezenie > 0)) continue;
        const QString status = StatusWiersza(p, u.KontrolaCzasu, r);
        const double l = LgXi(p.Stezenie);
        lg.append(l);
        // The row pattern must suit the flag: six values with the sampling time, five without it.
        r.Dodaj(u.KontrolaCzasu
                    ? DelphiFormat(u.Wiersz, {p.PomiarId, status, p.NrProbki, p.Czas, p.Stezenie, l})
                    : DelphiFormat(u.Wiersz, {p.PomiarId, status, p.NrProbki, p.Stezenie, l}));
    }
    Zamknij(u, reg, r);

    const int n = int(lg.size());
    double m = 0;
    for (double l : lg)
        m += l;
    // An empty period keeps a mean of 0 instead of dividing by zero, and that mean is still
    // printed.
    if (n > 0) m /= n;
    if (reg.PustaLiniaPrzedSrednia) r.Pusta();
    r.Dodaj(DelphiFormat(u"Średnia arytmetyczna logarytmów stężeń     %9.4f"_s, {m}));
    WartoscOkresu w;
    // The deviation divides by n - 1, so a period with fewer than two usable samples ends here
    // with value and limits at 0.
    if (n < 2) return w;
    double suma = 0;
    for (double l : lg)
        suma += (m - l) * (m - l);
    // Logarithms 0.0 and 0.2 give m = 0.1, a squared sum of 0.02 and s = 0.1414; the half-width k
    // is then t * 0.1414 / 1.4142, about 0.1 * t.
    const double s = std::sqrt(suma / (n - 1));
    // The table is asked with the number of samples, not with n - 1.
    const double t = TablicaStudenta(n, reg.StudentMax);
    const double k = t * s / std::sqrt(double(n));
    r.Dodaj(DelphiFormat(u"Logarytm geometr. odchylenia standardowego %9.4f"_s, {s}));
    r.Dodaj(DelphiFormat(u"Wartość parametru rozkładu Studenta        %9.4f"_s, {t}));
    if (reg.GornaGranica) {
        const double l = m + k;
        // The factor is the natural logarithm of 10, so this is 10 to the power l. GG and DG stay
        // 0 under this rule, since the value itself is the upper limit.
        w.v = std::exp(l * 2.302585093);
        r.Dodaj(DelphiFormat(u"Logarytm górnej granicy przedziału ufności %9.4f"_s, {l}));
        r.Dodaj(DelphiFormat(u"Wartość wskaźnika ekspozycji               %9.4f"_s, {w.v}));
        return w;
    }
    // The interval is symmetric only in logarithms; after raising to powers of 10 the upper limit
    // lies further from the geometric mean than the lower one.
    w.GG = std::pow(10.0, m + k);
    w.DG = std::pow(10.0, m - k);
    w.v = std::pow(10.0, m);
    r.Dodaj(DelphiFormat(u"Wartość górnej granicy przedziału ufności  %9.4f"_s, {w.GG}));
    r.Dodaj(DelphiFormat(u"Wartość dolnej granicy przedziału ufności  %9.4f"_s, {w.DG}));
    r.Dodaj(DelphiFormat(u"Wartość wskaźnika narażenia                %9.4f"_s, {w.v}));
    return w;
}

} // namespace

// Adds up value times weight over the periods: values 1.0 and 2.0 with longest times 120 and 360
// give (120 + 720) / 480 = 1.75. The limits are averaged with the same weights.
WskaznikNDS ObliczWskaznikNDS(const QList<Probka>& Probki, const GrupaProbek& Grupa, int Schemat,
                              const RegulyWskaznika& Reguly, bool WzorDozym, const QString& Jednostka,
                              RaportObliczen& Raport) {
    double sumaV = 0, sumaGG = 0, sumaDG = 0, sumaW = 0;
    for (const Okres& o : Grupa.TabelaOkresow) {
        if (o.Numer < 1 || o.LiczbaProbek < 1) continue;
        WartoscOkresu w;
        switch (Schemat) {
        case 1:
            w = Dozymetr(Probki, Grupa, Reguly, WzorDozym, Jednostka, Raport);
            break;
        case 2:
            w = Pompka(Probki, Grupa, Reguly, WzorDozym, Jednostka, Raport);
            break;
        case 3:
        case 5:
            w = Stacjonarny(Probki, Grupa, o.Numer, Reguly.Jednorodny, Reguly, Jednostka, Raport);
            break;
        case 4:
            w = Stacjonarny(Probki, Grupa, o.Numer, Reguly.Niejednorodny, Reguly, Jednostka, Raport);
            break;
        default:
            // Continues the loop over periods, so an unknown scheme code adds no weight and ends
            // in WynikBezWag.
            continue;
        }
        sumaV += w.v * o.MaxCzas;
        sumaGG += w.GG * o.MaxCzas;
        sumaDG += w.DG * o.MaxCzas;
        sumaW += o.MaxCzas;
    }
    WskaznikNDS x;
    // With no weight the rule's substitute value goes into all three results and no result line is
    // printed.
    if (!(sumaW > 0)) {
        x.Xg = x.GG = x.DG = Reguly.WynikBezWag;
        return x;
    }
    x.Xg = sumaV / sumaW;
    x.GG = sumaGG / sumaW;
    x.DG = sumaDG / sumaW;
    Raport.Pusta();
    // This pattern takes Xg alone, yet the limits are still returned to the caller.
    if (!Reguly.LiniaWyniku.isEmpty()) {
        Raport.Dodaj(DelphiFormat(Reguly.LiniaWyniku, {x.Xg}));
        return x;
    }
    // Leaves the limit lines out where the limits are 0, as with dosimeter, pump or upper-limit
    // rules.
    if (x.GG > 0 && x.DG > 0) {
        Raport.Dodaj(DelphiFormat(u"Końcowa wartość wskażnika narażenia GG     %9.4f"_s, {x.GG}));
        Raport.Dodaj(DelphiFormat(u"Końcowa wartość wskażnika narażenia DG     %9.4f"_s, {x.DG}));
    }
    Raport.Dodaj(DelphiFormat(u"Końcowa wartość wskaźnika narażenia Xg     %9.4f"_s, {x.Xg}));
    return x;
}

} // namespace kelm::chemical
