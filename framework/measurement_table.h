#pragma once
// TRodzajZTabela<Pom>: the base of a factor kind whose measurements keep their own values in one
// table of the family (one row per measurement: ID = the measurement's PCzynSes ID, IDSESJAPOM,
// IDCZYNN, then the columns of the kind's ColumnMap<Pom>). It gives the kind the storage
// operations - reading a session's measurements, reading one measurement from another session,
// storing (update, else insert), deleting, copying - so that a family writes its column map and
// the operations that really differ (panels, selection lists, texts).
//
//   class TCzynnikX : public TRodzajZTabela<TPomX> {
//   public:
//       TCzynnikX() : TRodzajZTabela(u"TCzynnikX"_s, mapaPX()) {}
//   };

#include "framework/column_map.h"
#include "framework/factor_kind.h"
#include "framework/measurement.h"
#include "framework/measurement_bulk.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace kelm::framework {

template <class Pom> class TRodzajZTabela : public TGenCzynnik {
public:
    const ColumnMap<Pom>& Mapa() const { return m_mapa; }

    // A new measurement of the kind for the session, on its own copy of the factor.
    std::unique_ptr<TGenPomCzynnika> UtworzWynPomDlaCzynn(TSesjaPom* Sesja, const TGenSpecCzynnik& Spec) override {
        return UtworzPomiar(Sesja, Spec.Klonuj());
    }

    // Every measurement of the kind stored in the session: its PCzynSes row with the lists, and
    // the kind's row when there is one (without it the values stay at their initial ones). Taken
    // from the session's read-ahead when the kind's rows were read there.
    void DBReadPomDlaSesji(TSesjaPom* Sesja, db::Transaction& Tr) override {
        if (const WierszeRodzaju* Gotowe = Sesja->Ogolne ? Sesja->Ogolne->Wiersze(Sesja->ID, ClassName()) : nullptr) {
            for (const WierszRodzaju& w : *Gotowe) dodajPomiar(Sesja, w, Tr);
            return;
        }
        WierszeRodzaju Wiersze;
        {
            if (m_sqlSesji.isEmpty())
                m_sqlSesji = QStringLiteral("SELECT d.ID AS D_ID, d.Kod AS D_KOD, d.Nazwa AS D_NAZWA, "
                                            "d.IDGrupy AS D_IDGRUPY, d.GrupaDostep AS D_GRUPADOSTEP, d.Typ AS D_TYP, "
                                            "t.ID AS T_ID, ") +
                             m_mapa.list(QStringLiteral("t")) +
                             QStringLiteral(" FROM PCzynSes p JOIN DCzynn d ON d.ID = p.IDCzynn LEFT JOIN ") +
                             m_mapa.table() +
                             QStringLiteral(" t ON t.IDSesjaPom = p.IDSesjaPom AND t.IDCzynn = p.IDCzynn "
                                            "WHERE p.IDSesjaPom = :IdSes AND d.NazwaKlasy = :Klasa ORDER BY d.Nazwa");
            db::Query& q = Tr.prepared(m_sqlSesji);
            q.bind(QStringLiteral("IdSes"), Sesja->ID).bind(QStringLiteral("Klasa"), ClassName()).exec();
            while (q.next()) Wiersze.push_back(wiersz(q));
        }
        for (const WierszRodzaju& w : Wiersze) dodajPomiar(Sesja, w, Tr);
    }

    // The kind's rows of a block of sessions, one statement on its table; the measurements they
    // belong to are the read-ahead's.
    bool DBReadPomBloku(OgolnePomiarow& Ogolne, const BlokSesji& Blok, db::Transaction& Tr) override {
        if (m_sqlBloku.isEmpty())
            m_sqlBloku = QStringLiteral("SELECT t.IDSesjaPom AS S_ID, t.IDCzynn AS S_CZYNN, ") +
                         m_mapa.list(QStringLiteral("t")) + QStringLiteral(" FROM ") + m_mapa.table() +
                         QStringLiteral(" t WHERE t.IDSesjaPom") + BlokSesji::Warunek();
        db::Query& q = Tr.prepared(m_sqlBloku);
        Blok.Zwiaz(q);
        q.exec();
        while (q.next()) {
            std::unique_ptr<Pom> p = UtworzPomiar(nullptr, nullptr);
            m_mapa.read(q, *p);
            Ogolne.UstawWartosci(q.value(QStringLiteral("S_ID")).toInt(), q.value(QStringLiteral("S_CZYNN")).toInt(),
                                 ClassName(), std::move(p));
        }
        return true;
    }

    // The kind's values of the measurement's factor stored under another session.
    void DBReadDanePom(int IdSesji, TGenPomCzynnika& P, db::Transaction& Tr) override {
        db::Query& q = Tr.prepared(m_mapa.selectSql(QStringLiteral("IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn")));
        q.bind({{QStringLiteral("IdSes"), IdSesji}, {QStringLiteral("IdCzynn"), P.DajIdCzynn()}});
        q.exec();
        if (q.next()) m_mapa.read(q, wlasny(P));
    }

    // Update, else insert with ID = the PCzynSes id (the general part is stored first).
    void DBUpdatePomDlaSesji(TGenPomCzynnika& P, db::Transaction& Tr) override {
        Pom& p = wlasny(P);
        const db::Params klucz{{QStringLiteral("IdSes"), P.Sesja ? P.Sesja->ID : 0},
                               {QStringLiteral("IdCzynn"), P.DajIdCzynn()}};
        db::Query& upd = Tr.prepared(m_mapa.updateSql(QStringLiteral("IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn")));
        m_mapa.bind(upd, p, true);
        upd.bind(klucz);
        upd.exec();
        if (upd.rowsAffected() > 0) return;
        db::Query& ins = Tr.prepared(m_mapa.insertSql(QStringLiteral("ID, IDSesjaPom, IDCzynn"),
                                                      QStringLiteral(":Id, :IdSes, :IdCzynn")));
        m_mapa.bind(ins, p);
        ins.bind(klucz);
        ins.bind(QStringLiteral("Id"), P.Id);
        ins.exec();
    }

    void DBRemovePomDlaSesji(TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override {
        db::Query& q = Tr.prepared(QStringLiteral("DELETE FROM ") + m_mapa.table() +
                                   (IdCzynn != 0 ? QStringLiteral(" WHERE IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn")
                                                 : QStringLiteral(" WHERE IDSesjaPom = :IdSes")));
        q.bind(QStringLiteral("IdSes"), Sesja->ID);
        if (IdCzynn != 0) q.bind(QStringLiteral("IdCzynn"), IdCzynn);
        q.exec();
    }

    QString DajNazweTabPom() override { return m_mapa.table(); }

    // The kind's own values (every column of the map, plus what KopiujWlasne adds).
    void KopiujPom(const TGenPomCzynnika& Zrodlo, TGenPomCzynnika& Cel) override {
        const Pom& z = wlasny(Zrodlo);
        Pom& c = wlasny(Cel);
        m_mapa.copyAll(z, c);
        KopiujWlasne(z, c);
    }

    void KopiujPomDoSesji(TSesjaPom* Cel, std::unique_ptr<TGenSpecCzynnik> Spec, const TGenPomCzynnika& Zrodlo) override {
        auto P = UtworzPomiar(Cel, std::move(Spec));
        TGenPomCzynnika& Nowy = Cel->DodajPomiar(std::move(P));
        KopiujPom(Zrodlo, Nowy);
    }

protected:
    TRodzajZTabela(const QString& NazwaKlasy, ColumnMap<Pom> Mapa) : TGenCzynnik(NazwaKlasy), m_mapa(std::move(Mapa)) {}

    // A new measurement object of the kind (Sesja and Spec may be null for a scratch object). A
    // kind whose measurement class is not made from these two alone overrides it.
    virtual std::unique_ptr<Pom> UtworzPomiar(TSesjaPom* Sesja, std::unique_ptr<TGenSpecCzynnik> Spec) {
        if constexpr (std::is_constructible_v<Pom, TSesjaPom*, std::unique_ptr<TGenSpecCzynnik>>)
            return std::make_unique<Pom>(Sesja, std::move(Spec));
        else
            throw std::logic_error("the kind makes its measurements itself");
    }
    // Whether a stored measurement without the kind's row is read (with its initial values). Base:
    // yes; a kind whose measurements exist only with their row says no.
    virtual bool CzytajBezWiersza() const { return true; }
    // After a stored measurement was read (e.g. to read rows of further tables). Base: nothing.
    virtual void PoOdczycie(Pom&, db::Transaction&) {}
    // Values the map does not hold, copied by KopiujPom. Base: nothing.
    virtual void KopiujWlasne(const Pom&, Pom&) {}

    // The measurement as the kind's own class; a measurement of another class is an internal
    // error of the program.
    Pom& wlasny(TGenPomCzynnika& P) const {
        auto* p = dynamic_cast<Pom*>(&P);
        if (!p) throw BladObcegoCzynnika(P.DajNazweCzynn());
        return *p;
    }
    const Pom& wlasny(const TGenPomCzynnika& P) const {
        const auto* p = dynamic_cast<const Pom*>(&P);
        if (!p) throw BladObcegoCzynnika(P.DajNazweCzynn());
        return *p;
    }

private:
    // A row of the session's statement: the factor and the kind's row, when there is one.
    WierszRodzaju wiersz(const db::Query& q) {
        WierszRodzaju w;
        w.Id = q.value(QStringLiteral("D_ID")).toInt();
        w.Kod = q.value(QStringLiteral("D_KOD")).toString();
        w.Nazwa = q.value(QStringLiteral("D_NAZWA")).toString();
        w.IdGrupy = q.value(QStringLiteral("D_IDGRUPY")).toInt();
        w.GrupaDostep = q.value(QStringLiteral("D_GRUPADOSTEP")).toString();
        w.Typ = q.value(QStringLiteral("D_TYP")).toInt();
        if (!q.isNull(QStringLiteral("T_ID"))) {
            std::unique_ptr<Pom> p = UtworzPomiar(nullptr, nullptr);
            m_mapa.read(q, *p);
            w.Wartosci = std::move(p);
        }
        return w;
    }
    // The session's measurement of the row: its general part, then the kind's values.
    void dodajPomiar(TSesjaPom* Sesja, const WierszRodzaju& w, db::Transaction& Tr) {
        if (!w.Wartosci && !CzytajBezWiersza()) return;
        auto P = UtworzPomiar(Sesja, std::make_unique<TGenSpecCzynnik>(w.Id, w.Kod, w.Nazwa, nullptr, this, w.IdGrupy,
                                                                       w.GrupaDostep, w.Typ));
        P->DBReadPom(Tr);
        if (w.Wartosci) m_mapa.copyAll(wlasny(*w.Wartosci), *P);
        PoOdczycie(*P, Tr);
        Sesja->DodajPomiar(std::move(P));
    }

    ColumnMap<Pom> m_mapa;
    QString m_sqlSesji, m_sqlBloku; // the reading statements, made at their first use
};

} // namespace kelm::framework
