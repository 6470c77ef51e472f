/*
 * Supplies the small rules behind a parameter list: picking one group's limits, checking the order
 * of two limits, captions and messages, and numbering. Nothing here keeps state; the functions
 * work on what the caller passes in. Moving a parameter takes two steps: PrzenumerujParametry
 * works out the new numbers without reordering anything, and SortujParametry then brings the
 * entries to the places those numbers name, reporting each swap so that a parallel list can
 * follow.
 */
#include "factors/own/rules/parameters.h"

using namespace Qt::StringLiterals;

namespace kelm::own {

WartosciGrupy& Wartosci(TziParam& P, int Grupa) {
    switch (Grupa) {
    case gpKobiety:
        return P.K;
    case gpKobietyWCiazy:
        return P.Kc;
    case gpMlodociani:
        return P.Ml;
    default:
        return P.M;
    }
}

const WartosciGrupy& Wartosci(const TziParam& P, int Grupa) {
    // The cast is only there to share the switch above; that overload just selects a member, and
    // the result goes out as const again.
    return Wartosci(const_cast<TziParam&>(P), Grupa);
}

QString TekstParametru(const TziParam& P) {
    return P.NazwaParam + u" - ["_s + P.Jednostka + u"]"_s;
}

bool RelacjaPoprawna(int TypWartDop, double W1, double W2) {
    if (TypWartDop == 0) return W1 <= W2;
    if (TypWartDop == 1) return W2 <= W1;
    return true;
}

QString KomunikatRelacji(int Grupa) {
    const QString Poczatek = u" Złe relacje pomiedzy zestawem wartości dopuszczalnych"_s;
    switch (Grupa) {
    case gpMezczyzni:
        return Poczatek + u" dla mężczyzn !!!"_s;
    case gpKobiety:
        return Poczatek + u" dla kobiet !!!"_s;
    case gpKobietyWCiazy:
        return Poczatek + u" dla kobiet w ciąży !!!"_s;
    case gpMlodociani:
        return Poczatek + u" dla młodocianych !!!"_s;
    default:
        return Poczatek + u" !!!"_s;
    }
}

QStringList TekstyPrzedzialow(int TypWartDop) {
    if (TypWartDop == 1) return {u"w <= W2"_s, u"W2 < w <= W1"_s, u"W1 < w"_s};
    return {u"w <= W1"_s, u"W1 < w <= W2"_s, u"W2 < w"_s};
}

QList<int> PrzenumerujParametry(const QList<int>& Numery, int Biezacy, int N) {
    QList<int> Wynik = Numery;
    // Without a valid current entry the numbers come back unchanged. N itself is not checked and
    // must lie in 1..size for the result to hold each number once.
    if (Biezacy < 0 || Biezacy >= Numery.size()) return Wynik;
    const int a = Numery[Biezacy];
    for (int i = 0; i < Numery.size(); ++i) {
        if (i == Biezacy) continue;
        const int p = i + 1;
        // Moving up shifts the entries in between down by one place, moving down shifts them up.
        // Numbers 1 2 3 4 5 with Biezacy 3 (a = 4) and N = 2 become 1 3 4 2 5.
        if (N < a && N <= p && p <= a)
            Wynik[i] = p + 1;
        else if (N >= a && a <= p && p <= N)
            Wynik[i] = p - 1;
        else
            Wynik[i] = p;
    }
    Wynik[Biezacy] = N;
    return Wynik;
}

void SortujParametry(QList<int>& Numery, const std::function<void(int, int)>& Zamien) {
    for (int i = 0; i < Numery.size(); ++i) {
        // Places before i are already settled, so the search only looks ahead. For 1 3 4 2 5 it
        // calls Zamien(1, 3), then Zamien(2, 3). A number that no later entry carries leaves place
        // i as it is.
        if (Numery[i] == i + 1) continue;
        for (int j = i + 1; j < Numery.size(); ++j)
            if (Numery[j] == i + 1) {
                Numery.swapItemsAt(i, j);
                // Called after Numery has been swapped, with indexes from 0. The calls must be
                // applied in this order, since each one builds on the result of the last.
                if (Zamien) Zamien(i, j);
                break;
            }
    }
}

bool PowtorzoneNumery(const QList<int>& Numery) {
    for (int i = 0; i < Numery.size(); ++i)
        for (int j = i + 1; j < Numery.size(); ++j)
            if (Numery[i] == Numery[j]) return true;
    return false;
}

} // namespace kelm::own
