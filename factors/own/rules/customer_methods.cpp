/*
 * Turns a measured value, or points picked from a list, into a risk code through fixed tables, and
 * builds the fire-risk codes and texts. A measured value goes through OcenWartosc, which takes the
 * multiple from the admissible-value texts and the points from the scale's thresholds, then has
 * OcenPkt turn the points into a code for the measurement date. Fire risk skips points: weight and
 * probability, counted from 1, go to the matrix in OcenaFR, which counts from 0. The tables are
 * function-local statics, built on first use and not changed afterwards.
 */
#include "factors/own/rules/customer_methods.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"
#include "factors/own/rules/definitions.h"
#include "factors/own/rules/scales.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

const QString kKoniecWierszaKl = u"\r\n"_s;

QStringList liczby(std::initializer_list<int> l, const QString& Prefiks = {}) {
    QStringList t;
    for (int n : l)
        t << Prefiks + QString::number(n);
    return t;
}

// The rules of points by method and measurement date: the points rating 20 and those rating 30;
// every other number rates 10. Od / Do null: open.
struct ProgiOcenPkt {
    int Typ;
    QDate Od, Do;
    QList<int> Srednie, Duze;
};

const QList<ProgiOcenPkt>& ocenyPkt() {
    // The two rows of a changed method meet without gap or overlap: the old one ends the day
    // before zmiana, the new one starts on it. KZU with 3 points thus rates 20 up to that day and
    // 10 from zmiana on.
    const QDate zmiana = DataZmianySkal();
    static const QList<ProgiOcenPkt> l{
        {tmKZU, {}, zmiana.addDays(-1), {3, 4}, {6, 9}},
        {tmKZU, zmiana, {}, {6}, {9}},
        {tmPistow, {}, {}, {5, 6, 7}, {8, 9, 10}},
        {tmTibex, {}, {}, {5}, {8, 10}},
        {tmCR, {}, {}, {5}, {8, 10}},
        {tmATEX, {}, zmiana.addDays(-1), {3, 4}, {5, 6}},
        {tmATEX, zmiana, {}, {2, 3, 4}, {5, 6}},
    };
    return l;
}

// a / b as the multiples are computed; nothing when the division fails (b = 0).
std::optional<double> iloraz(double a, double b) {
    // Zero is caught before dividing, as a floating-point division would give infinity or NaN
    // rather than a failure the caller can see.
    if (b == 0) return std::nullopt;
    return a / b;
}

} // namespace

const OpisMetodyKlienta* MetodaKlienta(int Typ) {
    // The number of pairs must match the length of the points list and stay within kMaksParSkali,
    // because PunktyZWartosci indexes both by it. The items hold one entry more than the pairs: 1,
    // for a value that exceeds no threshold. The list is static, so the returned pointer stays
    // valid.
    static const QList<OpisMetodyKlienta> l{
        {tmKZU, 5, {2, 3, 4, 6, 9}, liczby({1, 2, 3, 4, 6, 9})},
        {tmPistow, 9, {2, 3, 4, 5, 6, 7, 8, 9, 10}, liczby({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {tmTibex, 4, {3, 5, 8, 10}, liczby({1, 3, 5, 8, 10})},
        {tmCR, 4, {3, 5, 8, 10}, liczby({1, 3, 5, 8, 10}, u"CR"_s)},
        {tmATEX, 5, {2, 3, 4, 5, 6}, liczby({1, 2, 3, 4, 5, 6})},
    };
    for (const OpisMetodyKlienta& m : l)
        if (m.Typ == Typ) return &m;
    return nullptr;
}

int OcenPkt(int TypMetody, int Punkty, const QDate& DataPomiaru) {
    for (const ProgiOcenPkt& r : ocenyPkt()) {
        if (r.Typ != TypMetody) continue;
        if (DataPomiaru.isValid() &&
            ((r.Od.isValid() && DataPomiaru < r.Od) || (r.Do.isValid() && DataPomiaru > r.Do)))
            continue;
        // Without a valid date a row with an end date is passed over, which leaves the open-ended
        // row of the method.
        if (!DataPomiaru.isValid() && r.Do.isValid()) continue;
        if (r.Duze.contains(Punkty)) return 30;
        if (r.Srednie.contains(Punkty)) return 20;
        return 10;
    }
    return 10;
}

int PunktyZPozycji(int TypMetody, const QString& Pozycja) {
    QString t = Pozycja;
    if (TypMetody == tmCR && t.contains(u"CR"_s)) t = t.mid(2);
    return core::TryStrToInt(t).value_or(0);
}

QString TekstPunktow(int TypMetody, int Punkty) {
    return (TypMetody == tmCR ? u"CR"_s : QString()) + QString::number(Punkty);
}

int PunktyZWartosci(int TypMetody, double Wartosc, const std::array<float, kMaksParSkali>& Progi) {
    const OpisMetodyKlienta* m = MetodaKlienta(TypMetody);
    if (!m) return 0;
    int pkt = 1;
    // The comparison is strict, so a value equal to its threshold earns nothing from it. Tibex
    // with thresholds 0.5, 1, 0, 2 and value 1.5: 3 points, then 5, the 0 is skipped, 2 is not
    // exceeded, result 5.
    for (int i = 0; i < m->LiczbaPar; ++i)
        if (Progi[size_t(i)] != 0 && Wartosc > double(Progi[size_t(i)])) pkt = m->PunktyProgow[i];
    return pkt;
}

bool TDaneSkali::InnaDefinicja(const TDaneSkali& I, int Pary) const {
    if (TypDanych != I.TypDanych || NazwaParam != I.NazwaParam || Precyzja != I.Precyzja ||
        TypWartDop != I.TypWartDop)
        return true;
    // Pairs beyond the method's own are ignored, so leftovers in unused slots do not count as a
    // change.
    for (int i = 0; i < Pary && i < kMaksParSkali; ++i)
        if (WartDopM[size_t(i)] != I.WartDopM[size_t(i)] || WartDopK[size_t(i)] != I.WartDopK[size_t(i)])
            return true;
    return false;
}

void TDaneSkali::PrzejmijDefinicje(const TDaneSkali& Z) {
    // The whole-object copy below overwrites WartOc, so it is saved first and put back.
    const float w = WartOc;
    *this = Z;
    WartOc = w;
}

QString KrotnoscPanelu(double Wartosc, const QString& WartDop) {
    const std::optional<double> d = core::TryStrToFloat(WartDop);
    if (!d) return u"0.00"_s;
    const auto k = iloraz(Wartosc, *d);
    return k ? core::FormatujLiczbe(*k) : u"0.00"_s;
}

OcenaWartosci OcenWartosc(int TypMetody, double Wartosc, const QString& WartDopM, const QString& WartDopK,
                          const TDaneSkali& Skala, const QDate& DataPomiaru) {
    OcenaWartosci o;
    o.KrM = KrotnoscPanelu(Wartosc, WartDopM);
    o.PktM = PunktyZWartosci(TypMetody, Wartosc, Skala.WartDopM);
    if (Skala.TypWartDop == 1) {
        o.KrK = KrotnoscPanelu(Wartosc, WartDopK);
        o.PktK = PunktyZWartosci(TypMetody, Wartosc, Skala.WartDopK);
    } else {
        // Without separate thresholds the women share the men's points, and so the same code,
        // while KrK stays empty.
        o.PktK = o.PktM;
    }
    o.KodM = OcenPkt(TypMetody, o.PktM, DataPomiaru);
    o.KodK = OcenPkt(TypMetody, o.PktK, DataPomiaru);
    return o;
}

const QStringList& PozycjeWagiFR() {
    static const QStringList l{u"mała"_s, u"średnia"_s, u"wysoka"_s, u"bardzo wysoka"_s, u"katastrofalna"_s};
    return l;
}

const QStringList& PozycjePrawdFR() {
    static const QStringList l{u"mało prawdopodobne"_s, u"ekstremalne rzadkie"_s, u"rzadkie"_s, u"częste"_s,
                               u"bardzo częste"_s};
    return l;
}

QString TekstWagiFR(int Waga) {
    return Waga >= 1 && Waga <= PozycjeWagiFR().size() ? PozycjeWagiFR()[Waga - 1] : QString();
}

QString TekstPrawdFR(int Prawd) {
    return Prawd >= 1 && Prawd <= PozycjePrawdFR().size() ? PozycjePrawdFR()[Prawd - 1] : QString();
}

int OcenaRyzykaPozarowego(int W, int P) {
    if (W < 1 || W > 5) return 10;
    // The code for a missing probability equals the lowest code in that weight's matrix row: 20
    // for weight 4, 30 for weight 5, 10 for the rest.
    if (P < 1 || P > 5) return W == 4 ? 20 : W == 5 ? 30 : 10;
    // Both values are in 1..5 here, so OcenaFR cannot return its 0 for no choice. Weight 3 with
    // probability 5 reads row 2, column 4, which is 30.
    return OcenaFR(W - 1, P - 1);
}

QString NazwaParamFR() {
    return u"a) Prawdopodobieństwo  []\r\nb) Waga []\r\n"_s;
}

QString WynikTytulFR() {
    return u"a) Prawdopodobieństwo []\r\nb) Waga []\r\n"_s;
}

QString WynikPomFR(int Waga, int Prawd) {
    return u"a) "_s + TekstPrawdFR(Prawd) + kKoniecWierszaKl + u"b) "_s + TekstWagiFR(Waga);
}

QString ZbWynikPomRapFR(int Waga, int Prawd) {
    return core::UlozBlokiWKolumny(
        core::ZakonczBlok(u"a) "_s + TekstPrawdFR(Prawd) + kKoniecWierszaKl + u"$b) "_s + TekstWagiFR(Waga)));
}

} // namespace kelm::own
