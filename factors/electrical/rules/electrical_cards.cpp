/*
 * Pure calculations for the electrical current cards, with no state kept between calls. Partial
 * probabilities give the final one, which is then the divisor for the shares; each source's test
 * date is found first and the card takes the earliest. The rest builds the texts of the criteria
 * lines.
 */
#include "factors/electrical/rules/electrical_cards.h"

#include "core/delphi.h"
#include "core/number_format.h"

#include <algorithm>
#include <cmath>

namespace kelm::electrical {

double PrawdKonc(RodzajKartyPradu Rodzaj, const QList<double>& Czastkowe) {
    if (Rodzaj == RodzajKartyPradu::Wys) {
        double Max = 0;
        for (double p : Czastkowe)
            Max = std::max(Max, p);
        return Max;
    }
    double Iloczyn = 1;
    for (double p : Czastkowe)
        Iloczyn *= 1 - p;
    return 1 - Iloczyn;
}

QList<double> Udzialy(const QList<double>& Czastkowe, double Konc, const QList<double>& Obecne) {
    // Guards the division below. Low-voltage shares need not add up to 100: 0.1 and 0.2 with 0.28
    // give about 35.7 and 71.4.
    if (Konc == 0) return Obecne;
    QList<double> l;
    for (double p : Czastkowe)
        l << p / Konc * 100;
    return l;
}

QDate DajTerminBadania(const QDate& DataPom, const std::optional<TerminyPomieszczenia>& Terminy,
                       const QList<QDate>& DatyWaznosci) {
    // The shorter period wins, and the truncation below drops a part month: 0.3 years is 3.6
    // months and counts as 3.
    const double n = Terminy ? std::min(Terminy->TermRez, Terminy->TermOpp) : 0;
    QDate Data = core::IncMonth(DataPom, static_cast<int>(std::trunc(n * 12)));
    for (const QDate& d : DatyWaznosci)
        if (d.isValid() && d < Data) Data = d;
    return Data;
}

QDate TerminKarty(const QList<QDate>& Terminy) {
    QDate Wynik;
    for (const QDate& d : Terminy)
        if (d.isValid() && (!Wynik.isValid() || d < Wynik)) Wynik = d;
    return Wynik;
}

QString DajNazweParametru(const QString& Nazwy, int n) {
    return Nazwy.split(u'/').value(n - 1);
}

QString TekstParametrowKryterium(int IlPar, int Speln, const QString& NazwyPar,
                                 const std::array<double, 3>& WPar) {
    const int n = std::abs(IlPar);
    // A negative IlPar skips the Speln test, so its parameters are listed whether or not the
    // criterion is met.
    if (n == 0 || (IlPar > 0 && Speln != 1)) return QStringLiteral("-");
    QString t;
    for (int i = 1; i <= n && i <= 3; ++i)
        t += DajNazweParametru(NazwyPar, i) + u'=' + core::FormatujLiczbe(WPar[i - 1]) + u';';
    return t;
}

QString TekstWkladu(double WkladKryt) {
    return WkladKryt == 0 ? QStringLiteral("0.0") : core::FormatujLiczbe(WkladKryt);
}

} // namespace kelm::electrical
