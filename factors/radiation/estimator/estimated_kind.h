#pragma once
// TRodzajZSzacowaniem<Pom, R>: a visible, ultraviolet or infrared kind whose measurements the
// outside estimator may estimate. A measurement read knows whether estimate rows exist for it; a
// measurement stored without a valid estimate keeps none; a session's estimate rows go before its
// rows. A measurement whose confirmed card-version change drops its card (UsunKarteWZapisie) has
// the card's rows deleted by the next save.

#include "factors/radiation/estimator/estimator.h"
#include "factors/radiation/radiation_kind.h"
#include "framework/card_dispatch.h"

namespace kelm::radiation {

template <class Pom, RodzajSzacowania R> class TRodzajZSzacowaniem : public TRodzajPromieniowania<Pom> {
    using Baza = TRodzajPromieniowania<Pom>;

public:
    void DBUpdatePomDlaSesji(framework::TGenPomCzynnika& P, db::Transaction& Tr) override {
        Pom& p = this->wlasny(P);
        if constexpr (requires(Pom& q) { q.UsunKarteWZapisie; }) {
            if (p.UsunKarteWZapisie && p.Sesja)
                framework::UsunDaneSzczCzynn(p.Sesja->ID, Pom::IdCzynnika, Pom::IdCzynnika, Tr);
        }
        Baza::DBUpdatePomDlaSesji(P, Tr);
        if (!p.JestSzacowanie()) UsunSzacowanie(R, p.Id, Tr);
        if constexpr (requires(Pom& q) { q.UsunKarteWZapisie; }) p.UsunKarteWZapisie = false;
    }
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override {
        db::Query& q = Tr.prepared(QStringLiteral("DELETE FROM ") + TabelaSzacowania(R) +
                                   QStringLiteral(" WHERE IDPOM IN (SELECT ID FROM ") + this->Mapa().table() +
                                   QStringLiteral(" WHERE IDSesjaPom = :IdSes)"));
        q.bind(QStringLiteral("IdSes"), Sesja->ID).exec();
        Baza::DBRemovePomDlaSesji(Sesja, IdCzynn, Tr);
    }

protected:
    using Baza::Baza;
    void PoOdczycie(Pom& P, db::Transaction& Tr) override { P.Szacowanie = JestSzacowanie(R, P.Id, Tr); }
};

} // namespace kelm::radiation
