#pragma once
// The six field bands before 2001-07-23 registered on a database copy with the workstation "Hala"
// (no factors yet), and the helpers their tests share: the band's kind and measurement in a
// session, the session read again, the stored band row.

#include "factors/emf/bands/kinds.h"
#include "factors/emf/bands/register.h"
#include "framework/factor_manager.h"
#include "support/family_workstation.h"

#include <functional>
#include <stdexcept>

namespace kelm::test {

class BandsWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& r) override { emf::registerEMBands(r); }

    static const emf::OpisPasmaEM& opis(int IdCzynn) { return *emf::OpisPasmaDlaCzynnika(IdCzynn); }
    static emf::TCzynnikPasmaEM& kind(int IdCzynn) {
        return dynamic_cast<emf::TCzynnikPasmaEM&>(*framework::ZarzadcaCzynnikow().DajCzynnik(opis(IdCzynn).Typ));
    }
    static void naStanowisku(int id) { czynnik(id); }
    static int liczba(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }
    static emf::TPomCzynPasmaEM& pomiar(framework::TSesjaPom& s, int IdCzynn) {
        auto* p = dynamic_cast<emf::TPomCzynPasmaEM*>(s.ZnajdzPomiar(IdCzynn));
        if (!p) throw std::runtime_error("no measurement of the band");
        return *p;
    }
    // A column of the band row of the session.
    static QVariant kolumna(int IdCzynn, const QString& Kolumna, int IdSesji) {
        return scalar(QStringLiteral("SELECT ") + Kolumna + QStringLiteral(" FROM ") + QString::fromUtf16(opis(IdCzynn).Tabela) +
                          QStringLiteral(" WHERE IDSESJAPOM = :S"),
                      {{QStringLiteral("S"), IdSesji}});
    }
    // A new session of every band (each on the workstation), measured on its date; the values of
    // one band set first; stored when asked to.
    framework::TSesjaPom& sesjaPasm(const QDate& Data, int IdCzynn = 0,
                                    const std::function<void(emf::TPomCzynPasmaEM&)>& Wartosci = {},
                                    bool Zapisz = false) {
        for (const emf::OpisPasmaEM& o : emf::PasmaEM())
            naStanowisku(o.IdCzynnika);
        framework::TSesjaPom& s = nowaSesja(Data);
        for (const emf::OpisPasmaEM& o : emf::PasmaEM()) {
            emf::TPomCzynPasmaEM& p = pomiar(s, o.IdCzynnika);
            p.DataPom = core::toDateTime(Data);
            p.Mierzony = 1;
            if (o.IdCzynnika == IdCzynn && Wartosci) Wartosci(p);
        }
        if (Zapisz) {
            EXPECT_TRUE(s.Zapisz(db()));
        }
        return s;
    }
    // The session (the first one, or the one with the id) read again from the database, its
    // measurements loaded.
    framework::TSesjaPom& wczytana(int IdSesji = 0) {
        stanowisko.reset();
        framework::TSesjaPom* s = st().DajSesje().object(0);
        for (int i = 0; i < st().DajSesje().count(); ++i)
            if (st().DajSesje().object(i)->ID == IdSesji) s = st().DajSesje().object(i);
        db::Transaction tr(db());
        s->DajListePom(tr);
        tr.commit();
        return *s;
    }
};

} // namespace kelm::test
