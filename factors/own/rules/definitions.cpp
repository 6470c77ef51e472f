/*
 * Holds the fixed tables behind own-factor definitions and the small rules that read them: method
 * lookup, group codes, numbering, interval checks and the two risk matrices. Lookups go by combo
 * position or by method number, two numberings that differ, so a caller must know which one it
 * has. Unknown input gives a null pointer, an empty result, 0 or -1 instead of an error.
 */
#include "factors/own/rules/definitions.h"

#include "core/delphi.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::own {

const QList<MetodaOceny>& MetodyOceny() {
    // Each entry must stand at the index given by its Pozycja, since MetodaPozycji indexes the
    // list directly. Method numbers follow another order: item 5 is KZU, whose number is rmKZU =
    // 4.
    static const QList<MetodaOceny> l{
        {0, u"Metoda 5-ciu kroków", u"TCzynnik5Krok", rm5Krok},
        {1, u"Kryteria i wskaźniki prawdopodobieństwa", u"TCzynnikKryt", rmKryteria},
        {2, u"Wartości kryterialne NDS/NDN", u"TCzynnikNDN", rmNDN},
        {3, u"Risk score", u"TCzynnikRiskScore", rmRiskScore},
        {4, u"Metoda Pistow", u"TCzynnikPistow", rmPistow},
        {5, u"Metoda KZU", u"TCzynnikIqP", rmKZU},
        {6, u"Metoda ATEX", u"TCzynnikATEX", rmATEX},
        {7, u"Metoda Tibex", u"TCzynnikTibex", rmTibex},
        {8, u"Ryzyko chemiczne", u"TCzynnikCR", rmCR},
        {9, u"Ryzyko pożarowe", u"TCzynnikFR", rmFR},
        {10, u"Bez oceny", u"TCzynnikBezOceny", rmBezOceny},
    };
    return l;
}

const MetodaOceny* MetodaPozycji(int Pozycja) {
    const auto& l = MetodyOceny();
    return Pozycja >= 0 && Pozycja < l.size() ? &l[Pozycja] : nullptr;
}

const MetodaOceny* MetodaRodzaju(int Rodzaj) {
    for (const MetodaOceny& m : MetodyOceny())
        if (m.RodzajMetody == Rodzaj) return &m;
    return nullptr;
}

QStringList TekstyMetod(bool MetodyKlienta) {
    QStringList t;
    for (const MetodaOceny& m : MetodyOceny())
        if (MetodyKlienta || m.Pozycja < LiczbaMetodPodstawowych) t << QString::fromUtf16(m.Tekst);
    return t;
}

bool MetodaPunktowa(int Rodzaj) {
    // Relies on the point methods being numbered without a gap from rmKZU to rmATEX; TypMetody
    // relies on the same order for its subtraction.
    return Rodzaj >= rmKZU && Rodzaj <= rmATEX;
}

int TypMetody(int Rodzaj) {
    return MetodaPunktowa(Rodzaj) ? Rodzaj - 3 : 0;
}

QList<TabelaDefinicji> TabeleDefinicji(int Rodzaj) {
    switch (Rodzaj) {
    case rm5Krok:
    case rmFR:
        return {{u"D5KROKWLCZYN", u"IDCZYNN"}};
    case rmKryteria:
        return {{u"DPRWWLCZYN", u"IDCZYNN"}, {u"KWCzynnWl", u"IDCZYNN"}};
    case rmNDN:
        return {{u"OCzynnWlParam", u"IdCzynnWl"}};
    default:
        if (MetodaPunktowa(Rodzaj)) return {{u"OCzynnWl_IqPiTi", u"IdCzynn"}};
        // Risk score and the method without assessment end here: no definition table is listed for
        // them.
        return {};
    }
}

std::optional<int> NastepneIdWlasne(std::optional<int> Najwyzsze) {
    if (!Najwyzsze || *Najwyzsze == 0) return kPierwszyIdWlasny;
    if (*Najwyzsze >= kOstatniIdWlasny) return std::nullopt;
    // A maximum below the own range is lifted to its start: 3000 gives 5900, 5950 gives 5951, 7899
    // gives 7900.
    return std::max(*Najwyzsze + 1, kPierwszyIdWlasny);
}

const QList<GrupaCzynnika>& GrupyCzynnikow() {
    static const QList<GrupaCzynnika> l{
        {u"chemiczne", 10},
        {u"pyły", 20},
        {u"biologiczne", 30},
        {u"uciążliwe - inne", 60},
        {u"fizyczne - inne (niebezpieczne)", 140},
        {u"fizyczne - inne (szkodliwe)", 150},
    };
    return l;
}

int DajIdGrupy(int Pozycja) {
    const auto& l = GrupyCzynnikow();
    return Pozycja >= 0 && Pozycja < l.size() ? l[Pozycja].Kod : 0;
}

int UstawGrupe(int IdGrupy) {
    const auto& l = GrupyCzynnikow();
    for (int i = 0; i < l.size(); ++i)
        if (l[i].Kod == IdGrupy) return i;
    // An unlisted code does not survive a round trip: it becomes -1 here, and DajIdGrupy turns -1
    // into 0.
    return -1;
}

std::optional<double> LiczbaZPola(const QString& Tekst) {
    // The leading 0 lets an empty field read as 0. It also makes a typed minus unreadable, as "-1"
    // becomes "0-1".
    return core::TryStrToFloat(u"0"_s + Tekst);
}

bool PoprawnePrzedzialy(const QString& P1, const QString& P2) {
    const auto p1 = LiczbaZPola(P1), p2 = LiczbaZPola(P2);
    if (!p1 || !p2) return false;
    // The bounds are strict: 0.2 and 0.6 pass, equal values fail, and an empty field fails because
    // it reads as 0.
    return *p1 > 0 && *p1 < 1 && *p2 > 0 && *p2 < 1 && *p1 < *p2;
}

int NastepnyNumerKryterium(const QList<int>& Numery) {
    int Najwyzszy = 0;
    for (int n : Numery)
        Najwyzszy = std::max(Najwyzszy, n);
    // An empty list or a highest number of 5 gives 100; a highest number of 120 gives 121.
    return std::max(Najwyzszy + 1, 100);
}

int Ocena5Krok(int Prawdopodobienstwo, int Ciezkosc) {
    if (Prawdopodobienstwo < 0 || Ciezkosc < 0 || Prawdopodobienstwo > 2 || Ciezkosc > 2) return 0;
    const int s = Prawdopodobienstwo + Ciezkosc;
    // Only the sum counts, so 2 + 0 and 1 + 1 both give 20, and 2 + 1 gives 30.
    return s <= 1 ? 10 : s == 2 ? 20 : 30;
}

int OcenaFR(int Waga, int Prawdopodobienstwo) {
    // Rows by weight 1-5, columns by probability 1-5.
    static constexpr int kMacierz[5][5] = {
        {10, 10, 10, 10, 10}, {10, 10, 10, 20, 20}, {10, 20, 20, 20, 30},
        {20, 20, 30, 30, 30}, {30, 30, 30, 30, 30},
    };
    // The range check must come before the lookup, as a combo without a choice would index outside
    // the matrix.
    if (Waga < 0 || Prawdopodobienstwo < 0 || Waga > 4 || Prawdopodobienstwo > 4) return 0;
    return kMacierz[Waga][Prawdopodobienstwo];
}

QString OpisOceny(int Kod) {
    switch (Kod) {
    case 10:
        return u"małe"_s;
    case 20:
        return u"średnie"_s;
    case 30:
        return u"duże"_s;
    default:
        return {};
    }
}

} // namespace kelm::own
