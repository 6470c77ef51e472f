/*
 * Describes the scales of the point methods and turns the texts typed into them into checked,
 * storable values. The reference date selects between two layouts, and UstawSkale and
 * KolorWierszaSkali test it in the same way so that rows and colours agree. Typed cells go through
 * one reader, so the order check and the stored pairs agree on which cells are empty. The last two
 * functions give the range texts and colours of Risk Score levels.
 */
#include "factors/own/rules/scales.h"

#include "core/number_format.h"
#include "factors/own/rules/definitions.h"

using namespace Qt::StringLiterals;

namespace kelm::own {

QDate DataZmianySkal() {
    return {2017, 1, 1};
}

UstawienieSkali UstawSkale(int Rodzaj, const QDate& DataStanu) {
    // The change date itself already counts as new.
    const bool Nowa = DataStanu >= DataZmianySkal();
    switch (Rodzaj) {
    case rmKZU:
        // The row count includes the header, so 7 means six values and 6 means five. The labels
        // are not shortened with it: the older scale still lists six. Take the number of rows from
        // LiczbaWierszy, not from the size of Etykiety.
        return {u"Metoda oceny KZU"_s, Nowa ? 7 : 6, {u" 1"_s, u" 2"_s, u" 3"_s, u" 4"_s, u" 6"_s, u" 9"_s}};
    case rmPistow:
        return {u"Metoda oceny Pistow"_s,
                10,
                {u" 1"_s, u" 2"_s, u" 3"_s, u" 4"_s, u" 5"_s, u" 6"_s, u" 7"_s, u" 8"_s, u" 9"_s}};
    case rmTibex:
        return {u"Metoda oceny Tibex"_s, 5, {u" 1"_s, u" 3"_s, u" 5"_s, u" 8"_s, u" 10"_s}};
    case rmCR:
        return {u"Ryzyko chemiczne"_s, 5, {u" CR1"_s, u" CR3"_s, u" CR5"_s, u" CR8"_s, u" CR10"_s}};
    case rmATEX:
        return {u"Metoda oceny ATEX"_s, 6, {u" 1"_s, u" 2"_s, u" 3"_s, u" 4"_s, u" 5"_s, u" 6"_s}};
    default:
        return {};
    }
}

int KolorWierszaSkali(int Rodzaj, const QDate& DataStanu, int Wiersz) {
    const bool Nowa = DataStanu >= DataZmianySkal();
    // The last green and the last yellow row.
    int Zielone = 0, Zolte = 0;
    switch (Rodzaj) {
    case rmKZU:
        // From the change date rows 1 to 4 are green, 5 yellow and 6 red; before it rows 1 and 2
        // are green, 3 and 4 yellow and 5 red.
        Zielone = Nowa ? 4 : 2;
        Zolte = Nowa ? 5 : 4;
        break;
    case rmATEX:
        Zielone = Nowa ? 2 : 1;
        Zolte = 4;
        break;
    case rmPistow:
        Zielone = 4;
        Zolte = 7;
        break;
    case rmTibex:
    case rmCR:
        Zielone = 2;
        Zolte = 3;
        break;
    default:
        return 0;
    }
    // Green is tested first, so Zolte only has to name the last yellow row; whatever lies beyond
    // it is red.
    if (Wiersz <= Zielone) return kKolorZielony;
    if (Wiersz <= Zolte) return kKolorZolty;
    return kKolorCzerwony;
}

namespace {

std::optional<double> liczba(const QStringList& Kolumna, int i) {
    // A missing row and a blank cell give the same null, which lets callers run past the end of a
    // short column.
    if (i >= Kolumna.size() || Kolumna[i].trimmed().isEmpty()) return std::nullopt;
    return core::TryStrToFloat(Kolumna[i].trimmed());
}

// Each entered value greater than the one before: 1 good, -1 bad order, 0 no value at all.
int rosnaca(const QStringList& Kolumna) {
    std::optional<double> Poprzednia;
    for (int i = 0; i < Kolumna.size(); ++i) {
        const auto v = liczba(Kolumna, i);
        if (!v) continue;
        // Poprzednia is the last entered value, not the row above: 1, empty, 3 is in order, while
        // 3, empty, 3 is not.
        if (Poprzednia && *v <= *Poprzednia) return -1;
        Poprzednia = v;
    }
    return Poprzednia ? 1 : 0;
}

} // namespace

KolejnoscSkali SprawdzWartosciDop(const QStringList& Kolumna1, const QStringList& Kolumna2,
                                  bool DwieKolumny) {
    const int k1 = rosnaca(Kolumna1);
    if (k1 < 0) return KolejnoscSkali::Zla;
    // With one column the second counts as good and is not read, so leftover texts in it cannot
    // affect the result.
    const int k2 = DwieKolumny ? rosnaca(Kolumna2) : 1;
    if (k2 < 0) return KolejnoscSkali::Zla;
    // Tested after both order checks, so a wrong order in one column is reported even when the
    // other is empty.
    if (k1 == 0 || k2 == 0) return KolejnoscSkali::BrakWartosci;
    return KolejnoscSkali::Dobra;
}

std::array<ParaWartosci, kMaksWierszySkali>
WartosciSkali(int TypDanych, bool DwieKolumny, const QStringList& Kolumna1, const QStringList& Kolumna2) {
    std::array<ParaWartosci, kMaksWierszySkali> w{};
    // Only a measured value (1) is stored as pairs; for other types the typed texts are ignored.
    if (TypDanych != 1) return w;
    for (int i = 0; i < kMaksWierszySkali; ++i) {
        w[i].M = liczba(Kolumna1, i);
        // Without separate values K repeats M, so both are filled or both null. No order is
        // checked here; that is left to SprawdzWartosciDop.
        w[i].K = DwieKolumny ? liczba(Kolumna2, i) : w[i].M;
    }
    return w;
}

QString ZakresPoziomuRiskScore(int Poziom, const std::array<double, 5>& Progi) {
    // Levels count from 1 here, whereas PoziomRiskScore returns 0 to 4, so its result needs 1
    // added. Levels outside 1..5 take the text of the nearest end.
    if (Poziom <= 1) return u"Poniżej "_s + core::FormatujLiczbe(Progi[1]);
    if (Poziom >= 5) return u"Powyżej "_s + core::FormatujLiczbe(Progi[4]);
    // With thresholds 0, 20, 70, 200, 400, level 2 reads Progi[1] and Progi[2] and gives the range
    // from 20 to 70.
    return core::FormatujLiczbe(Progi[Poziom - 1]) + u" - "_s + core::FormatujLiczbe(Progi[Poziom]);
}

int KolorRyzykaRiskScore(const QString& Ryzyko) {
    // The match is exact, including case and Polish letters. The three risk colours equal the
    // kKolor constants, so both kinds of scale look alike.
    if (Ryzyko == u"Duże"_s || Ryzyko == u"Praca wzbroniona"_s) return 7829503;
    if (Ryzyko == u"Średnie"_s) return 11796479;
    if (Ryzyko == u"Małe"_s) return 9632428;
    return 14680063;
}

} // namespace kelm::own
