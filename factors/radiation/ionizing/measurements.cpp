/*
 * Stores, evaluates and describes one ionizing radiation measurement. A single column map serves
 * both the database table and copying, while the dose flag is worked out from the workstation's
 * employees and the dose registry. The texts and multiples are formed by the shared rules from one
 * small value, Wynik, so they follow the names, points and flag held at the moment of the call.
 */
#include "factors/radiation/ionizing/measurements.h"

#include "core/delphi.h"
#include "factors/radiation/ionizing/dose_registry/dose_record.h"
#include "framework/measurement_values.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;
using kelm::framework::Null;

namespace kelm::ionizing {

TPomCzynPromJon::TPomCzynPromJon(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

const ColumnMap<TPomCzynPromJon>& TPomCzynPromJon::Mapa() {
    using P = TPomCzynPromJon;
    constexpr unsigned k = kKopiaJon;
    constexpr Null w = Null::AsMinusOne; // a choice without a value is no choice
    // Built once, on the first call, and shared afterwards. A new column needs the mark k to be
    // copied between measurements, and w as well if it holds a list choice. PrzekrDawka is stored
    // but carries neither.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PPrmJon"_s)
                                         .text(u"NazwaUrz"_s, &P::NazwaUrz, k)
                                         .small(u"WartRyzykaUrz"_s, &P::WartRyzykaUrz, k)
                                         .small(u"EmaxUrz"_s, &P::EmaxUrz, k, w)
                                         .small(u"Imax"_s, &P::Imax, k, w)
                                         .small(u"Blokada"_s, &P::Blokada, k, w)
                                         .text(u"NazwaSubst"_s, &P::NazwaSubst, k)
                                         .small(u"WartRyzykaSubst"_s, &P::WartRyzykaSubst, k)
                                         .small(u"Grupa"_s, &P::Grupa, k, w)
                                         .real(u"Aktyw"_s, &P::Aktyw, k)
                                         .small(u"AktywPrzedz"_s, &P::AktywPrzedz, k, w)
                                         .small(u"TypCzynnosci"_s, &P::TypCzynnosci, k, w)
                                         .small(u"RodzPrm"_s, &P::RodzPrm, k, w)
                                         .small(u"PolOkres"_s, &P::PolOkres, k, w)
                                         .small(u"EmaxSubst"_s, &P::EmaxSubst, k, w)
                                         .small(u"RownWartEksp"_s, &P::RownWartEksp, k, w)
                                         .small(u"MaxZasiegPrmBeta"_s, &P::MaxZasiegPrmBeta, k, w)
                                         .small(u"PrzekrDawka"_s, &P::PrzekrDawka);
    return mapa;
}

qint16 TPomCzynPromJon::JestPrzekroczenieDawki(const framework::TSesjaPom* Sesja, db::Transaction& Tr) {
    // A session without a date has no year to look up and nobody employed on it, so the answer is
    // 0.
    if (!Sesja || Sesja->Data == 0) return 0;
    const QDate data = core::toQDate(Sesja->Data);
    // The ids are collected first and the query ends with its block, before JestPrzekroczenie
    // works in the same transaction for each person.
    QList<int> pracownicy;
    {
        // An open employment has no DataZak and still counts. The join drops assignments whose
        // person has no row in ODanOs.
        db::Query q(Tr, u"SELECT p.IdPrac FROM OPracow p JOIN ODanOs o ON o.IdOsoby = p.IdPrac "
                        u"WHERE p.IdStan = :IdStan AND p.DataZatr <= :Data AND (p.DataZak >= :Data OR p.DataZak IS NULL)"_s);
        q.bind(u"IdStan"_s, Sesja->IdStan).bind(u"Data"_s, data).exec();
        while (q.next())
            pracownicy << q.value(0).toInt();
    }
    // The search stops at the first person over a limit, and an empty list gives 0. The session's
    // day only selects the employees; the doses are judged by its year.
    return std::any_of(pracownicy.cbegin(), pracownicy.cend(),
                       [&](int IdPrac) { return JestPrzekroczenie(Tr, IdPrac, data.year()); })
               ? 1
               : 0;
}

radiation::WynikJon TPomCzynPromJon::Wynik() const {
    // The values are matched by position. The device and substance pairs have the same types, so
    // swapping them would still compile and would mix up the texts.
    return {NazwaUrz, WartRyzykaUrz, NazwaSubst, WartRyzykaSubst, PrzekrDawka};
}

QString TPomCzynPromJon::DajNazweParamIJedn() const {
    return radiation::NazwaParamJon(Wynik());
}
QString TPomCzynPromJon::DajJednCzasuEksp() const {
    return u"[s]"_s;
}
QString TPomCzynPromJon::DajWynikTytul() const {
    return radiation::WynikTytulJon(Wynik());
}
QString TPomCzynPromJon::DajWynikPom() const {
    return radiation::WynikPomJon(Wynik());
}
QString TPomCzynPromJon::DajWynikNDS() const {
    return radiation::WynikNDSJon(Wynik());
}
QString TPomCzynPromJon::DajWynikKrotn() const {
    // There is no text for the multiple, although ObliczKrotn fills the numeric multiple fields
    // with the points.
    return {};
}
QString TPomCzynPromJon::DajWynikPomRap() const {
    return radiation::WynikPomRapJon(Wynik());
}
QString TPomCzynPromJon::DajZbWynikPomRap() const {
    return radiation::ZbWynikPomRapJon(Wynik());
}
float TPomCzynPromJon::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return radiation::KrotnoscJon(Wynik());
}
// Must run again after the points change, since the multiples are stored and do not follow by
// themselves. With 3 points for the device and 5 for the substance, k is 5, and the two groups of
// four all receive 5.
void TPomCzynPromJon::ObliczKrotn() {
    const float k = radiation::KrotnoscJon(Wynik());
    const core::KrotnosciGrup g{k, k, k, k};
    framework::UstawKrotnosci(*this, {g, g});
}

} // namespace kelm::ionizing
