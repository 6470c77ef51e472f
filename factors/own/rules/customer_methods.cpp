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
    if (b == 0) return std::nullopt;
    return a / b;
}

QString zMiejscami(const TDaneSkali& D, double v) {
    return core::FormatujZMiejscami(v, D.Precyzja);
}

QString punktyATEX(const TDaneSkali& D) {
    return QString::number(core::Round(D.WartOc));
}

// The report text of an ATEX measurement; Zbiorczy leaves the last admissible-value line open so
// that the first multiple follows on it.
QString raportATEX(const TDaneSkali& D, bool Zbiorczy) {
    if (D.TypDanych == 0) return u"Wyb.  "_s + punktyATEX(D) + kKoniecWierszaKl + u"Maks. 6"_s;
    const double maxM = MaxProgATEX(D.WartDopM), maxK = MaxProgATEX(D.WartDopK);
    QString t = u" ZM.     "_s + zMiejscami(D, D.WartOc) + kKoniecWierszaKl;
    const QString koniecDop = Zbiorczy ? QString() : kKoniecWierszaKl;
    if (D.TypWartDop == 1) {
        t += u" Dop. M. "_s + zMiejscami(D, maxM) + kKoniecWierszaKl + u" Dop. K. "_s + zMiejscami(D, maxK) +
             koniecDop;
        const auto kM = iloraz(D.WartOc, maxM), kK = iloraz(D.WartOc, maxK);
        if (kM && kK)
            t += u" Kr. M.  "_s + core::FormatujLiczbe(*kM) + kKoniecWierszaKl + u" Kr. K.  "_s +
                 core::FormatujLiczbe(*kK);
    } else {
        t += u" Dop.    "_s + zMiejscami(D, maxM) + koniecDop;
        if (const auto k = iloraz(D.WartOc, maxM)) t += u" Kr.     "_s + core::FormatujLiczbe(*k);
    }
    return t;
}

} // namespace

const OpisMetodyKlienta* MetodaKlienta(int Typ) {
    static const QList<OpisMetodyKlienta> l{
        {tmKZU, 5, {2, 3, 4, 6, 9}, liczby({1, 2, 3, 4, 6, 9})},
        {tmPistow, 9, {2, 3, 4, 5, 6, 7, 8, 9, 10}, liczby({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {tmTibex, 4, {3, 5, 8, 10}, liczby({1, 3, 5, 8, 10})},
        {tmCR, 4, {3, 5, 8, 10}, liczby({1, 3, 5, 8, 10}, u"CR"_s)},
        {tmATEX, kParATEX, {2, 3, 4, 5, 6}, liczby({1, 2, 3, 4, 5, 6})},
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
    for (int i = 0; i < m->LiczbaPar; ++i)
        if (Progi[size_t(i)] != 0 && Wartosc > double(Progi[size_t(i)])) pkt = m->PunktyProgow[i];
    return pkt;
}

bool TDaneSkali::InnaDefinicja(const TDaneSkali& I, int Pary) const {
    if (TypDanych != I.TypDanych || NazwaParam != I.NazwaParam || Precyzja != I.Precyzja ||
        TypWartDop != I.TypWartDop)
        return true;
    for (int i = 0; i < Pary && i < kMaksParSkali; ++i)
        if (WartDopM[size_t(i)] != I.WartDopM[size_t(i)] || WartDopK[size_t(i)] != I.WartDopK[size_t(i)])
            return true;
    return false;
}

void TDaneSkali::PrzejmijDefinicje(const TDaneSkali& Z) {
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
    if (P < 1 || P > 5) return W == 4 ? 20 : W == 5 ? 30 : 10;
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
    return core::UlozBlokiWKolumny(u"a) "_s + TekstPrawdFR(Prawd) + kKoniecWierszaKl + u"$b) "_s + TekstWagiFR(Waga) +
                                   u"\n\r"_s + u"$"_s);
}

float MaxProgATEX(const std::array<float, kMaksParSkali>& Progi) {
    return *std::max_element(Progi.begin(), Progi.begin() + kParATEX);
}

KrotnosciATEX ObliczKrotnATEX(const TDaneSkali& D) {
    KrotnosciATEX k;
    float kAll = -1;
    if (D.TypDanych == 0) {
        kAll = float(core::Round(D.WartOc)) / 5;
    } else if (D.TypWartDop == 1) {
        if (const auto m = iloraz(D.WartOc, MaxProgATEX(D.WartDopM))) k.M = float(*m);
        if (const auto m = iloraz(D.WartOc, MaxProgATEX(D.WartDopK))) k.K = float(*m);
    } else if (const auto m = iloraz(D.WartOc, MaxProgATEX(D.WartDopM))) {
        kAll = float(*m);
    }
    if (kAll != -1) k.M = k.K = kAll;
    return k;
}

float DajMaxKrotnGrupATEX(const TDaneSkali& D, bool M, bool K) {
    if (D.TypDanych == 0) return float(core::Round(D.WartOc)) / 5;
    if (D.TypWartDop == 1) {
        double kM = 0, kK = 0;
        if (M) {
            const auto k = iloraz(D.WartOc, MaxProgATEX(D.WartDopM));
            if (!k) return -1;
            kM = *k;
        }
        if (K) {
            const auto k = iloraz(D.WartOc, MaxProgATEX(D.WartDopK));
            if (!k) return -1;
            kK = *k;
        }
        return float(std::max(kM, kK));
    }
    const auto k = iloraz(D.WartOc, MaxProgATEX(D.WartDopM));
    return k ? float(*k) : -1.f;
}

QString NazwaParamATEX(const TDaneSkali& D) {
    return D.TypDanych == 0 ? QString::fromUtf16(kNazwaPunktow) : D.NazwaParam;
}

QString WynikPomATEX(const TDaneSkali& D) {
    return D.TypDanych == 0 ? punktyATEX(D) : zMiejscami(D, D.WartOc);
}

QString WynikNDSATEX(const TDaneSkali& D) {
    // The scale of points ends at 6.
    if (D.TypDanych == 0) return u"6"_s;
    if (D.TypWartDop == 1)
        return u"Mężczyźni: "_s + zMiejscami(D, MaxProgATEX(D.WartDopM)) + kKoniecWierszaKl +
               u"Kobiety:   "_s + zMiejscami(D, MaxProgATEX(D.WartDopK));
    return zMiejscami(D, MaxProgATEX(D.WartDopM));
}

QString WynikKrotnATEX(const TDaneSkali& D) {
    if (D.TypDanych == 0) return {};
    if (D.TypWartDop == 1) {
        const auto kM = iloraz(D.WartOc, MaxProgATEX(D.WartDopM)),
                   kK = iloraz(D.WartOc, MaxProgATEX(D.WartDopK));
        if (!kM || !kK) return {};
        return u"Mężczyźni: "_s + core::FormatujLiczbe(*kM) + kKoniecWierszaKl + u"Kobiety:   "_s +
               core::FormatujLiczbe(*kK) + kKoniecWierszaKl;
    }
    const auto k = iloraz(D.WartOc, MaxProgATEX(D.WartDopM));
    return k ? zMiejscami(D, *k) : QString();
}

QString WynikPomRapATEX(const TDaneSkali& D) {
    return raportATEX(D, false);
}

QString ZbWynikPomRapATEX(const TDaneSkali& D) {
    return core::UlozBlokiWKolumny(raportATEX(D, true) + u"\n\r"_s + u"$"_s);
}

} // namespace kelm::own
