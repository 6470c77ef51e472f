// The hot measurement card: environment type, card WBGT and the calculation report.

#include "factors/climate_load/rules/microclimate_hot.h"

#include "core/delphi.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

QString MiejsceCaleCialo() {
    return u"całe ciało"_s;
}
QString MiejsceGlowa() {
    return u"głowa"_s;
}
QString MiejsceBrzuch() {
    return u"brzuch"_s;
}
QString MiejsceKostki() {
    return u"kostki nóg"_s;
}
QStringList MiejscaPomiaruWBGT() {
    return {MiejsceCaleCialo(), MiejsceGlowa(), MiejsceBrzuch(), MiejsceKostki()};
}

double WBGTWiersza(double TNW, double TG, double TA) {
    if (TA != 0.0) return 0.7 * TNW + 0.2 * TG + 0.1 * TA;
    return 0.7 * TNW + 0.3 * TG;
}

namespace {

enum class Miejsce { CaleCialo, Glowa, Brzuch, Kostki };

// Every place that is not one of the first three counts as the ankles.
Miejsce DajMiejsce(const QString& Nazwa) {
    if (Nazwa == MiejsceCaleCialo()) return Miejsce::CaleCialo;
    if (Nazwa == MiejsceGlowa()) return Miejsce::Glowa;
    if (Nazwa == MiejsceBrzuch()) return Miejsce::Brzuch;
    return Miejsce::Kostki;
}

const QString kLiniaTabeli = u"|---|------|----------|------|------|------|------|-------|-----|"_s;

QString LiniaWiersza(const WierszWBGT& w) {
    return core::DelphiFormat(u"|%3d|%6s|%10s|%6.1f|%6.1f|%6.1f|%6.1f|%7.1f|%5.1f|"_s,
                              {w.POMIARID, u"  OK  "_s, w.MIEJSCE, w.TG, w.TNW, w.TA, w.WBGT, w.M, w.TPOM});
}

// Sum of WBGT x duration over the rows of one place, their time and the number of those rows.
struct SumaMiejsca {
    double WbgtCzas = 0;
    double Czas = 0;
    int Liczba = 0;
    double WBGT = 0; // the WBGT of the place's last row
};

} // namespace

KartaWBGT ObliczKarteWBGT(const QList<WierszWBGT>& Wiersze) {
    KartaWBGT k;
    SumaMiejsca s[4];
    double t = 0;
    double wbgtCzas = 0;
    for (const WierszWBGT& w : Wiersze) {
        SumaMiejsca& m = s[int(DajMiejsce(w.MIEJSCE))];
        ++m.Liczba;
        m.WbgtCzas += w.WBGT * w.TPOM;
        m.Czas += w.TPOM;
        m.WBGT = w.WBGT;
        t += w.TPOM;
        wbgtCzas += w.WBGT * w.TPOM;
    }
    const int n = int(Wiersze.size());
    const int nC = s[int(Miejsce::CaleCialo)].Liczba;
    const SumaMiejsca& g = s[int(Miejsce::Glowa)];
    const SumaMiejsca& b = s[int(Miejsce::Brzuch)];
    const SumaMiejsca& kn = s[int(Miejsce::Kostki)];

    k.MeasInfo = {u"Określenie typu środowiska"_s,
                  u"=========================="_s,
                  core::DelphiFormat(u"Liczba pomiarów dla całego ciała %3d"_s, {nC}),
                  core::DelphiFormat(u"Liczba pomiarów dla głowy        %3d"_s, {g.Liczba}),
                  core::DelphiFormat(u"Liczba pomiarów dla brzucha      %3d"_s, {b.Liczba}),
                  core::DelphiFormat(u"Liczba pomiarów dla kostek nóg   %3d"_s, {kn.Liczba}),
                  core::DelphiFormat(u"Całkowita liczba pomiarów        %3d"_s, {n}),
                  core::DelphiFormat(u"Sumaryczny czas pomiarów         %5.1f [min]"_s, {t}),
                  QString()};

    const bool miejscaRowne = g.Liczba == b.Liczba && g.Liczba == kn.Liczba;
    if (n == 1 && nC == 1) {
        k.Przypadek = 1;
        k.Status =
            u"Wprowadzone dane odpowiadają środowisku jednorodnemu o parametrach niezmiennych w czasie."_s;
        k.MeasInfo << u"Dane dla środowiska jednorodnego o parametrach"_s << u"niezmiennych w czasie"_s;
    } else if (n == 3 && miejscaRowne && g.Liczba == 1) {
        k.Przypadek = 2;
        k.Status =
            u"Wprowadzone dane dotyczą środowiska niejednorodnego o parametrach niezmiennych w czasie."_s;
        k.MeasInfo << u"Dane dla środowiska niejednorodnego o parametrach"_s << u"niezmiennych w czasie"_s;
    } else if (n > 1 && miejscaRowne && g.Liczba == 0 && t == 60.0) {
        k.Przypadek = 3;
        k.Status =
            u"Wprowadzone dane odpowiadają środowisku jednorodnemu o parametrach zmiennych w czasie."_s;
        k.MeasInfo << u"Dane dla środowiska jednorodnego o parametrach"_s << u"zmiennych w czasie"_s;
    } else if (n > 1 && miejscaRowne && g.Liczba > 0 && t / g.Liczba == 60.0) {
        k.Przypadek = 4;
        k.Status =
            u"Wprowadzone dane odpowiadają środowisku niejednorodnemu o parametrach zmiennych w czasie."_s;
        k.MeasInfo << u"Dane dla środowiska niejednorodnego o parametrach"_s << u"zmiennych w czasie"_s;
    } else {
        k.Przypadek = 5;
        k.Status =
            u"Aktualnie wprowadzone dane są niekompletne. Uniemożliwiają wykonanie obliczeń podsumowujących. "_s;
        if (t != 60.0) k.Status += u"Sumaryczny czas pomiaru nie jest równy 60 minut. "_s;
        if (!miejscaRowne)
            k.Status += u"Liczba pomiarów dla poszczególnych części ciała "_s +
                        u"(głowa, brzuch, kostki nóg) nie jest równa"_s;
        k.MeasInfo << u"Błędne dane szczegółowe"_s;
    }

    k.MeasInfo << kLiniaTabeli << u"|Num|Status|  Miejsce |  Tg  | Tnw  |  Ta  | WBGT |   M   | Czas|"_s
               << u"|pom|danych|  pomiaru | [oC] | [oC] | [oC] | [oC] |[W/m^2]|[min]|"_s
               << u"|===|======|==========|======|======|======|======|=======|=====|"_s;
    switch (k.Przypadek) {
    case 1:
        k.MeasInfo << LiniaWiersza(Wiersze.first());
        k.WARTZM = Wiersze.first().WBGT;
        break;
    case 2:
        k.WARTZM = (g.WBGT + 2.0 * b.WBGT + kn.WBGT) / 4.0;
        break;
    case 3:
        k.WARTZM = wbgtCzas / t;
        break;
    case 4: {
        // Each place's time-weighted mean over its own time. With three rows a place the sum is
        // divided by the total time over three, as the card has always done (the same where the
        // places share the time equally); with another number of rows a place that division would
        // not give a mean (six rows of WBGT 30 gave 20), so each place's own time is taken.
        auto v = [t](const SumaMiejsca& m) {
            const double Czas = m.Liczba == 3 || m.Czas <= 0.0 ? t / m.Liczba : m.Czas;
            return m.WbgtCzas / Czas;
        };
        k.WARTZM = (v(g) + 2.0 * v(b) + v(kn)) / 4.0;
        break;
    }
    default:
        k.WARTZM = 0;
        break;
    }
    if (k.Przypadek >= 2 && k.Przypadek <= 4)
        for (const WierszWBGT& w : Wiersze)
            k.MeasInfo << LiniaWiersza(w);
    k.MeasInfo << kLiniaTabeli << QString() << u"Informacja podsumowująca (do oceny ryzyka)"_s
               << u"=========================================="_s
               << core::DelphiFormat(u"Wartość wskaźnika WBGT %6.1f [oC]"_s, {k.WARTZM});
    return k;
}

} // namespace kelm::climate_load
