#pragma once
// Sample rows for the chemical and dust rule tests.

#include "factors/chemical/rules/sampling.h"

#include <initializer_list>

namespace kelm::chemical::test {

// A sample row numbered Id (its sample number the same), with an optional start time.
inline Probka P(int Id, const QString& Cel, const QString& Wariant, int Okres, int Czas, double Stezenie,
                core::TDateTime Godzina = 0) {
    Probka p;
    p.PomiarId = Id;
    p.Cel = Cel;
    p.Wariant = Wariant;
    p.OkresPom = Okres;
    p.NrProbki = QString::number(Id);
    p.Czas = Czas;
    p.Stezenie = Stezenie;
    p.GodzPNDSCh = Godzina;
    return p;
}

// Rows of one purpose, method and period with the given concentrations, numbered from Start.
inline QList<Probka> Seria(const QString& Cel, const QString& Wariant, int Okres, int Czas,
                           std::initializer_list<double> Stezenia, int Start = 1) {
    QList<Probka> l;
    for (double c : Stezenia)
        l.append(P(Start++, Cel, Wariant, Okres, Czas, c));
    return l;
}

// A time of day on 2016-03-10.
inline core::TDateTime Godz(int H, int M) {
    return core::toDateTime(QDateTime(QDate(2016, 3, 10), QTime(H, M)));
}

} // namespace kelm::chemical::test
