#pragma once
// TRodzajZSzacowaniem<Pom, R>: a visible, ultraviolet or infrared kind whose measurements the
// outside estimator may estimate. A measurement read knows whether estimate rows exist for it
// (for sessions read ahead, one statement per block of sessions tells it for all of them); a
// measurement stored without a valid estimate keeps none; a session's estimate rows go before its
// rows. A measurement whose confirmed card-version change drops its card (UsunKarteWZapisie) has
// the card's rows deleted by the next save.

#include "factors/radiation/estimator/estimator.h"
#include "factors/radiation/radiation_kind.h"
#include "framework/card_dispatch.h"
#include "framework/measurement_bulk.h"
#include "platform/db/query.h"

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

    // The kind's rows of a block of sessions, and which of the block's measurements have
    // estimate rows.
    bool DBReadPomBloku(framework::OgolnePomiarow& Ogolne, const framework::BlokSesji& Blok,
                        db::Transaction& Tr) override {
        if (!Baza::DBReadPomBloku(Ogolne, Blok, Tr)) return false;
        db::Query& q = Tr.prepared(QStringLiteral("SELECT DISTINCT e.IDPOM FROM ") + TabelaSzacowania(R) +
                                   QStringLiteral(" e JOIN PCzynSes p ON p.ID = e.IDPOM WHERE p.IDSesjaPom") +
                                   framework::BlokSesji::Warunek());
        Blok.Zwiaz(q);
        q.exec();
        while (q.next()) Ogolne.UstawZnacznik(this->ClassName(), q.integer(0), 1);
        return true;
    }

protected:
    using Baza::Baza;
    void PoOdczycie(Pom& P, db::Transaction& Tr) override {
        const std::optional<int> Znacznik = framework::ZnacznikZWyprzedzenia(P, this->ClassName());
        P.Szacowanie = Znacznik ? *Znacznik != 0 : JestSzacowanie(R, P.Id, Tr);
    }
};

} // namespace kelm::radiation
