/*
 * Moves a factor's limit-value parameters between database rows, a fixed array of slots and the
 * rating rules. CzytajDefinicje turns the definition rows into a list, and UstawParametry puts
 * such a list into Parametry and sets LiczbaParam. The text and multiple methods then hand
 * WUzyciu(), a fresh copy of the used slots, to the rule functions, so they see a changed slot on
 * the next call. ObliczKrotn is different: it stores its result in the measurement, so it has to
 * run again after the parameters change.
 */
#include "factors/own/nds_ndn/measurements.h"

#include "framework/measurement_values.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::own {

TPomCzynnikNDN::TPomCzynnikNDN(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

// CzytajDefinicje builds its SELECT from these columns too. A column added here is therefore also
// asked of OCzynnWlParam, and needs a substitute there if that table lacks it.
const ColumnMap<TParametr>& TPomCzynnikNDN::Mapa() {
    using P = TParametr;
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PCzynnWl_3"_s)
                                         .integer(u"IdParam"_s, &P::IdParam)
                                         .small(u"NrParam"_s, &P::NrParam)
                                         .text(u"Nazwa"_s, &P::Nazwa)
                                         .text(u"Jednostka"_s, &P::Jednostka)
                                         .small(u"TypWartDop"_s, &P::TypWartDop)
                                         .small(u"RODZWARTDOP"_s, &P::RODZWARTDOP)
                                         .small(u"Precyzja"_s, &P::Precyzja)
                                         .real(u"WartZm"_s, &P::WartZm)
                                         .real(u"WartDopM1"_s, &P::WartDopM1)
                                         .real(u"WartDopM3"_s, &P::WartDopM3)
                                         .small(u"WzbronionaM"_s, &P::WzbronionaM)
                                         .real(u"WartDopK1"_s, &P::WartDopK1)
                                         .real(u"WartDopK3"_s, &P::WartDopK3)
                                         .small(u"WzbronionaK"_s, &P::WzbronionaK)
                                         .real(u"WartDopKc1"_s, &P::WartDopKc1)
                                         .real(u"WartDopKc3"_s, &P::WartDopKc3)
                                         .small(u"WzbronionaKc"_s, &P::WzbronionaKc)
                                         .real(u"WartDopMl1"_s, &P::WartDopMl1)
                                         .real(u"WartDopMl3"_s, &P::WartDopMl3)
                                         .small(u"WzbronionaMl"_s, &P::WzbronionaMl);
    return mapa;
}

QList<TParametr> TPomCzynnikNDN::CzytajDefinicje(db::Transaction& Tr, int IdCzynn) {
    // The definition's columns under the names of the measurement's table; no measured value yet.
    QStringList kolumny;
    for (const auto& c : Mapa().columns()) {
        // Two columns cannot be selected as they stand: the name is called NazwaParam in the
        // definition, and the measured value is supplied as a constant 0. The aliases restore the
        // names used by the map.
        if (c.name == u"Nazwa"_s)
            kolumny << u"NazwaParam AS Nazwa"_s;
        else if (c.name == u"WartZm"_s)
            kolumny << u"CAST(0 AS FLOAT) AS WartZm"_s;
        else
            kolumny << c.name;
    }
    db::Query q(Tr, u"SELECT "_s + kolumny.join(u", "_s) +
                        u" FROM OCzynnWlParam WHERE IdCzynnWl = :Id ORDER BY NrParam"_s);
    q.bind(u"Id"_s, IdCzynn).exec();
    QList<TParametr> wynik;
    // Rows past kMaksParametrow are dropped; with the ORDER BY those are the ones with the highest
    // NrParam.
    while (q.next() && wynik.size() < kMaksParametrow) {
        TParametr p;
        Mapa().read(q, p);
        wynik << p;
    }
    return wynik;
}

QList<TParametr> TPomCzynnikNDN::WUzyciu() const {
    QList<TParametr> l;
    // LiczbaParam is a public field, so the second bound keeps a count larger than the array from
    // reading past its end.
    for (int i = 0; i < LiczbaParam && i < kMaksParametrow; ++i)
        l << Parametry[size_t(i)];
    return l;
}

void TPomCzynnikNDN::UstawParametry(const QList<TParametr>& P) {
    // Clearing first removes what a longer earlier list left behind: going from five parameters to
    // three leaves slots 3 and 4 at their defaults.
    Parametry.fill(TParametr{});
    LiczbaParam = qint16(std::min<qsizetype>(P.size(), kMaksParametrow));
    for (int i = 0; i < LiczbaParam; ++i)
        Parametry[size_t(i)] = P[i];
}

QString TPomCzynnikNDN::DajNazweParamIJedn() const {
    return NazwaParamNDN(WUzyciu());
}
QString TPomCzynnikNDN::DajWynikTytul() const {
    return NazwaParamNDN(WUzyciu());
}
QString TPomCzynnikNDN::DajWynikPom() const {
    return WynikPomNDN(WUzyciu());
}
QString TPomCzynnikNDN::DajWynikNDS() const {
    return WynikNDSNDN(WUzyciu());
}
QString TPomCzynnikNDN::DajWynikKrotn() const {
    return WynikKrotnNDN(WUzyciu());
}
QString TPomCzynnikNDN::DajWynikPomRap() const {
    return WynikPomRapNDN(WUzyciu());
}
QString TPomCzynnikNDN::DajZbWynikPomRap() const {
    return ZbWynikPomRapNDN(WUzyciu());
}
float TPomCzynnikNDN::DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const {
    return MaxKrotnGrupNDN(WUzyciu(), M > 0, K > 0, KC > 0, Ml > 0);
}
void TPomCzynnikNDN::ObliczKrotn() {
    const KrotnosciNDN k = ObliczKrotnosciNDN(WUzyciu());
    // In min mode without a lower limit neither branch runs, and MaxMinKrotn keeps the value it
    // had.
    if (k.TrybMax)
        MaxMinKrotn = 0;
    else if (k.JestMin)
        MaxMinKrotn = 1;
    const core::KrotnosciGrup g{k.Grupy[0], k.Grupy[1], k.Grupy[2], k.Grupy[3]};
    // Both sets of group multiples receive the same aggregates.
    framework::UstawKrotnosci(*this, {g, g});
}

} // namespace kelm::own
