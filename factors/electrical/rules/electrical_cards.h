#pragma once
// The electrical current cards: the final probability of a card from its sources' partial
// probabilities, each source's share in it, and the date of the next test.
//
// - Low voltage: PRAWDKONC = 1 - product of (1 - p) over the sources (0.1 and 0.2 -> 0.28).
// - High voltage: PRAWDKONC = the largest p, from 0 (0.4 and 0.2 -> 0.4).
// - Share of a source = p / PRAWDKONC * 100; with PRAWDKONC 0 the shares stay as they are.
// - Next test of a source: the measurement date + min(TERMREZ, TERMOPP) * 12 months (0 without a
//   room kind row), lowered to any earlier expiry date of the source's protocols; the card takes
//   the earliest over its sources, the zero date without sources.

#include <QDate>
#include <QList>
#include <array>
#include <optional>

namespace kelm::electrical {

enum class RodzajKartyPradu { Nis, Wys };

double PrawdKonc(RodzajKartyPradu Rodzaj, const QList<double>& Czastkowe);
// The shares of the sources; Obecne (the shares held so far) when PrawdKonc is 0.
QList<double> Udzialy(const QList<double>& Czastkowe, double PrawdKonc, const QList<double>& Obecne);

// The test periods of a room kind in years.
struct TerminyPomieszczenia {
    double TermRez = 0;
    double TermOpp = 0;
};
// The next test of one source.
QDate DajTerminBadania(const QDate& DataPom, const std::optional<TerminyPomieszczenia>& Terminy,
                       const QList<QDate>& DatyWaznosci);
// The card's next test: the earliest of the sources' dates; a null date (the zero date) without
// sources.
QDate TerminKarty(const QList<QDate>& Terminy);

// The low-voltage card's criteria lines: the parameter text of a criterion ("-" without
// parameters, and for IlPar > 0 when the criterion is not met; otherwise each name "=" its value
// ";"), and its contribution ("0.0" for 0). Values through FormatujLiczbe.
QString TekstParametrowKryterium(int IlPar, int Speln, const QString& NazwyPar,
                                 const std::array<double, 3>& WPar);
QString TekstWkladu(double WkladKryt);
// The n-th name (from 1) of a list in which every name is followed by "/".
QString DajNazweParametru(const QString& Nazwy, int n);

} // namespace kelm::electrical
