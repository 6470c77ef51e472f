/*
 * Groups air samples by purpose or dust fraction and derives from each group the code of its
 * measuring scheme. PrzegladProbek makes one pass over the rows and collects their indices, method
 * and periods; the scheme functions then read only that group. A scheme code of 0 means no samples
 * and -1 a combination that fits no scheme. The Student table is a separate lookup by sample
 * count.
 */
#include "factors/chemical/rules/sampling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelm::chemical {

double LgXi(double Stezenie) {
    // Zero and negative concentrations have no logarithm, so they give 0, the same result as a
    // concentration of 1.
    return Stezenie > 0 ? std::log10(Stezenie) : 0.0;
}

int GrupaProbek::LiczbaOkresow() const {
    return int(std::count_if(TabelaOkresow.begin(), TabelaOkresow.end(),
                             [](const Okres& o) { return o.LiczbaProbek > 0; }));
}

// Periods numbered 0 or below are exempt from the minimum, and a group without periods passes.
bool GrupaProbek::PelneOkresy(int MinProbek) const {
    return std::all_of(TabelaOkresow.begin(), TabelaOkresow.end(),
                       [&](const Okres& o) { return o.Numer <= 0 || o.LiczbaProbek >= MinProbek; });
}

GrupaProbek PrzegladProbek(const QList<Probka>& Probki, const QString& Cel) {
    GrupaProbek g;
    if (Cel.isEmpty()) return g;
    for (int i = 0; i < Probki.size(); ++i) {
        const Probka& p = Probki[i];
        if (p.Cel != Cel) continue;
        if (g.Wiersze.isEmpty())
            g.Metoda = p.Wariant;
        else if (p.Wariant != g.Metoda)
            g.Mieszana = true;
        // Indices are stored, not copies, so the group is valid only as long as the sample list
        // keeps its order.
        g.Wiersze.append(i);
        auto it = std::find_if(g.TabelaOkresow.begin(), g.TabelaOkresow.end(),
                               [&](const Okres& o) { return o.Numer == p.OkresPom; });
        if (it == g.TabelaOkresow.end()) {
            // A new period starts with one row and that row's time; later rows raise the count and
            // keep the longest time. Rows of 30 and 45 minutes in period 1 give {1, 2, 45}.
            g.TabelaOkresow.append({p.OkresPom, 1, p.Czas});
        } else {
            ++it->LiczbaProbek;
            it->MaxCzas = std::max(it->MaxCzas, p.Czas);
        }
    }
    return g;
}

int SchematPomiaruNDS(const GrupaProbek& g, const RegulySchematuNDS& r) {
    const int n = g.N();
    const int okresy = g.LiczbaOkresow();
    if (n == 0) return 0;
    if (n == 1 && g.Metoda == kDozym) return 1;
    if (n >= 2 && g.Metoda == kDozym && okresy == 1 && !g.Mieszana) return 2;
    // PelneOkresy asks for its default of 4 rows per numbered period: two periods of 4 and 4 rows
    // give code 4, but 4 and 3 rows end at -1.
    if (g.Metoda == kStacj && !g.Mieszana && g.PelneOkresy()) {
        if (okresy == 1 && n >= r.MinStacjJednorodny) return 3;
        if (okresy >= 2) return 4;
    }
    // MinBezp 0 must switch the scheme off; without the first test, n >= 0 would hold for any
    // group.
    if (r.MinBezp > 0 && n >= r.MinBezp && g.Metoda == kBezp && g.PelneOkresy() && okresy == 1 && !g.Mieszana)
        return 5;
    return -1;
}

int SchematPomiaruNDSCh(const GrupaProbek& g, bool Bezposredni) {
    const int n = g.N();
    const int okresy = g.LiczbaOkresow();
    if (n == 0) return 0;
    if (g.Metoda == kDozym) return 1;
    if (g.Metoda == kStacj && !g.Mieszana) return okresy == 1 ? 2 : 3;
    // The empty group has already returned, so n is at least 3 here: six rows fit, seven give -1.
    if (Bezposredni && g.Metoda == kBezp && n % 3 == 0 && okresy == 1 && !g.Mieszana) return 4;
    return -1;
}

int SchematPomiaruNDSP(const GrupaProbek& g) {
    if (g.N() == 0) return 0;
    if (g.Metoda == kStacj && !g.Mieszana) return g.LiczbaOkresow() == 1 ? 1 : 2;
    return -1;
}

namespace {
// From N = 2 to N = 57, as the cards have always used them (3.1825 and 2.1315 included).
constexpr std::array<double, 56> kStudent = {
    12.706, 4.3027, 3.1825, 2.7764, 2.5706, 2.4469, 2.3646, 2.306,  2.2622, 2.2281, 2.201,  2.1788,
    2.1604, 2.1448, 2.1315, 2.1199, 2.1098, 2.1009, 2.093,  2.086,  2.0796, 2.0739, 2.0687, 2.0639,
    2.0595, 2.0555, 2.0518, 2.0484, 2.0452, 2.0423, 2.0395, 2.0369, 2.0345, 2.0322, 2.0301, 2.0281,
    2.0262, 2.0244, 2.0227, 2.0211, 2.0195, 2.0181, 2.0167, 2.0154, 2.0141, 2.0129, 2.0117, 2.0106,
    2.0096, 2.0086, 2.0076, 2.0066, 2.0057, 2.0049, 2.0041, 2.0032};
} // namespace

double TablicaStudenta(int N, int MaxN) {
    if (N < 2) return 0.0;
    // The limit is clamped to the table, whose 56 entries serve N = 2 to 57, so no MaxN can lead
    // outside it. With N = 40 and MaxN = 30 the index is 28 and the result 2.0452.
    const int last = std::clamp(MaxN, 2, int(kStudent.size()) + 1);
    return kStudent[std::min(N, last) - 2];
}

} // namespace kelm::chemical
