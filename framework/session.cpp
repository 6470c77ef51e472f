#include "framework/session.h"

#include "core/database_connection.h"
#include "framework/factor_kind.h"
#include "framework/factor_manager.h"
#include "framework/measurement.h"
#include "framework/prevention.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/ui/prompter.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace kelm::framework {

TSesjaPom::TSesjaPom(TStanowisko* Stanowisko_, int IdStan_, const QString& Nazwa_, core::TDateTime Data_,
                     const QList<const TGenSpecCzynnik*>& Czynniki)
    : Stanowisko(Stanowisko_), IdStan(IdStan_), ID(-1), Data(Data_), Nazwa(Nazwa_), MoznaKas(true),
      m_wczytane(true) {
    for (const TGenSpecCzynnik* Spec : Czynniki) {
        if (!Spec || Spec->Typ == 2 || !Spec->Czynnik) continue;
        if (auto Pom = Spec->Czynnik->UtworzWynPomDlaCzynn(this, *Spec)) m_pomiary.push_back(std::move(Pom));
    }
}

TSesjaPom::TSesjaPom(TStanowisko* Stanowisko_, int IdStan_, int ID_, const QString& Nazwa_,
                     core::TDateTime Data_, QChar MoznaKas_, const QString& KtoOcenil_,
                     const QString& DokZwiazane_, const QString& KtoZatw_, const QString& NrWydania_,
                     const QString& RokAktual_)
    : Stanowisko(Stanowisko_), IdStan(IdStan_), ID(ID_), Data(Data_), Nazwa(Nazwa_),
      MoznaKas(MoznaKas_.toUpper() == u'T'), KtoOcenil(KtoOcenil_), DokZwiazane(DokZwiazane_),
      KtoZatw(KtoZatw_), NrWydania(NrWydania_), RokAktual(RokAktual_) {}

TSesjaPom::~TSesjaPom() = default;

std::unique_ptr<TSesjaPom> TSesjaPom::CreateZKopii(TSesjaPom& Zrodlo, TStanowisko* Stanowisko_, int IdStan_,
                                                   const OpcjeKopiiSesji& Opcje,
                                                   const TGenPomCzynnika::OpcjeKopii& OpcjeDanych,
                                                   db::Transaction& Tr) {
    const core::TDateTime Data_ =
        Opcje.DataOdniesienia && Opcje.DataOdn.isValid() ? core::toDateTime(Opcje.DataOdn) : Zrodlo.Data;
    auto S = std::make_unique<TSesjaPom>(Stanowisko_, IdStan_, Zrodlo.Nazwa, Data_,
                                         QList<const TGenSpecCzynnik*>{});
    for (auto& Z : Zrodlo.DajListePom(Tr)) {
        if (Opcje.TylkoNaDocelowym && !Opcje.CzynnikiDocelowe.contains(Z->DajNazweCzynn())) continue;
        TGenCzynnik* Kind = Z->DajCzynnik();
        if (!Kind || !Z->SpecCzynnik) continue;
        const TGenSpecCzynnik& Sp = *Z->SpecCzynnik;
        auto Spec = std::make_unique<TGenSpecCzynnik>(Sp.ID, Sp.Kod, Sp.Nazwa, Stanowisko_, Sp.Czynnik,
                                                      Sp.IdGrupy, Sp.GrupaDostep, Sp.Typ);
        const size_t Przed = S->m_pomiary.size();
        Kind->KopiujPomDoSesji(S.get(), std::move(Spec), *Z);
        if (S->m_pomiary.size() == Przed) continue; // the kind could not copy (its warning was shown)
        TGenPomCzynnika& Nowy = *S->m_pomiary.back();
        Nowy.KopiujDaneWgOpcji(*Z, OpcjeDanych);
        if (Z->DajIdCzynn() == 10600) // flicker: the kind's own values once more after the general data
            Kind->KopiujPom(*Z, Nowy);
    }
    return S;
}

std::vector<std::unique_ptr<TGenPomCzynnika>>& TSesjaPom::DajListePom(db::Transaction& Tr) {
    if (!m_wczytane) DBReadPomSesji(Tr);
    return m_pomiary;
}

TGenPomCzynnika& TSesjaPom::DodajPomiar(std::unique_ptr<TGenPomCzynnika> Pom) {
    m_pomiary.push_back(std::move(Pom));
    return *m_pomiary.back();
}

TGenPomCzynnika* TSesjaPom::ZnajdzPomiar(int IdCzynn) const {
    for (const auto& P : m_pomiary)
        if (P->DajIdCzynn() == IdCzynn) return P.get();
    return nullptr;
}

TProfilaktyka& TSesjaPom::DajProfilaktyke(db::Transaction& Tr) {
    if (!m_profilaktyka) m_profilaktyka = TProfilaktyka::CreateZBazy(this, Tr);
    return *m_profilaktyka;
}

void TSesjaPom::UstawProfilaktyke(std::unique_ptr<TProfilaktyka> Profilaktyka) {
    m_profilaktyka = std::move(Profilaktyka);
}

void TSesjaPom::KopiujPomZSesji(TSesjaPom& Inna, db::Transaction& Tr) {
    auto& Zrodla = Inna.DajListePom(Tr);
    for (auto& P : DajListePom(Tr))
        for (auto& Z : Zrodla)
            if (Z->DajIdCzynn() == P->DajIdCzynn()) P->KopiujDane(*Z);
}

void TSesjaPom::DBUpdateSesje(db::Transaction& Tr) {
    const QVariant data = Data == 0 ? QVariant(QMetaType::fromType<QDate>()) : QVariant(core::toQDate(Data));
    db::Params p{{u"Nazwa"_s, Nazwa},
                 {u"Data"_s, data},
                 {u"MoznaKas"_s, MoznaKas ? u"T"_s : u"N"_s},
                 {u"KtoOcenil"_s, KtoOcenil},
                 {u"DokZwiazane"_s, DokZwiazane},
                 {u"KtoZatw"_s, KtoZatw},
                 {u"NrWydania"_s, NrWydania},
                 {u"RokAktual"_s, RokAktual},
                 {u"IdStan"_s, IdStan}};
    if (ID == -1) {
        // The new row's identifier is the generator's value handed back by the insert.
        db::Query q(Tr, u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data, moznaKas, KtoOcenil, DokZwiazane, "
                        "KtoZatw, NrWydania, RokAktual) VALUES (NEXT VALUE FOR GenOSesPom, :IdStan, :Nazwa, "
                        ":Data, :MoznaKas, :KtoOcenil, :DokZwiazane, :KtoZatw, :NrWydania, :RokAktual) "
                        "RETURNING ID"_s);
        q.bind(p);
        q.exec();
        ID = q.value(0).toInt();
    } else {
        db::Query q(Tr,
                    u"UPDATE OSesPom SET Nazwa = :Nazwa, Data = :Data, moznaKas = :MoznaKas, "
                    "KtoOcenil = :KtoOcenil, DokZwiazane = :DokZwiazane, KtoZatw = :KtoZatw, "
                    "NrWydania = :NrWydania, RokAktual = :RokAktual WHERE ID = :Id AND IDStan = :IdStan"_s);
        q.bind(p);
        q.bind(u"Id"_s, ID);
        q.exec();
    }
    DBUpdatePomSesji(Tr);
}

void TSesjaPom::DBUpdatePomSesji(db::Transaction& Tr) {
    for (auto& P : m_pomiary)
        P->DBUpdatePom(Tr);
}

void TSesjaPom::DBRemovePomSesji(int IdCzynn, db::Transaction& Tr) {
    for (auto& P : DajListePom(Tr)) {
        TGenCzynnik* Kind = P->DajCzynnik();
        if (IdCzynn != 0) {
            if (P->DajIdCzynn() == IdCzynn) {
                if (Kind) Kind->DBRemovePomDlaSesji(this, IdCzynn, Tr);
                return;
            }
        } else if (Kind) {
            Kind->DBRemovePomDlaSesji(this, 0, Tr);
        }
    }
}

void TSesjaPom::DBRemoveDaneSesji(int IdCzynn, db::Transaction& Tr) {
    const bool Jeden = IdCzynn != 0;
    const QString czyn = Jeden ? u" AND IdCzynn = :IdCzynn"_s : QString();
    auto run = [&](const QString& sql) {
        db::Query q(Tr, sql);
        q.bind(u"IdSes"_s, ID);
        if (sql.contains(u":IdCzynn"_s)) q.bind(u"IdCzynn"_s, IdCzynn);
        q.exec();
    };
    DBRemovePomSesji(IdCzynn, Tr);
    run(u"DELETE FROM PInterPom WHERE IdCzynSes IN (SELECT ID FROM PCzynSes WHERE IDSesjaPom = :IdSes"_s +
        czyn + u")"_s);
    run(u"DELETE FROM PCzynSesKrotn WHERE Id IN (SELECT ID FROM PCzynSes WHERE IDSesjaPom = :IdSes"_s + czyn +
        u")"_s);
    run(u"DELETE FROM PCzynSes WHERE IDSesjaPom = :IdSes"_s + czyn);
    run(u"DELETE FROM OOchSesO WHERE IdSesji = :IdSes"_s + czyn);
    run(u"DELETE FROM OOchSesZ WHERE IdSesji = :IdSes"_s + czyn);
    run(u"DELETE FROM OMetPSes WHERE IdSesjaPom = :IdSes"_s + czyn);
    run(u"DELETE FROM OMetZmRyzSes WHERE IdSesji = :IdSes"_s + czyn);
    run(u"DELETE FROM OProfTch WHERE IdProf IN (SELECT Id FROM OProfOrg WHERE IdSesja = :IdSes)"_s + czyn);
    if (!Jeden) {
        run(u"DELETE FROM OProfOrg WHERE IdSesja = :IdSes"_s);
        run(u"DELETE FROM OZalacznik WHERE IDTyp = :IdSes AND Typ = 1"_s);
        run(u"DELETE FROM OSesPom WHERE ID = :IdSes"_s);
        return;
    }
    static const QStringList Srodki[] = {
        {u"PosProfIlosc"_s, u"PosProfKoszt"_s, u"PosProfIdCzynn"_s},
        {u"DodIlosc"_s, u"DodKoszt"_s, u"DodIdCzynn"_s},
        {u"DodUrlIlosc"_s, u"DodUrlCzas"_s, u"DodUrlKoszt"_s, u"DodUrlIdCzynn"_s},
        {u"InneSrIlosc"_s, u"InneSrKoszt"_s, u"InneSrIdCzynn"_s},
        {u"SkrCzasIlosc"_s, u"SkrCzasCzas"_s, u"SkrCzasKoszt"_s, u"SkrCzasIdCzynn"_s},
        {u"UprawIlosc"_s, u"UprawKoszt"_s, u"UprawIdCzynn"_s},
        {u"NapojeIlosc"_s, u"NapojeKoszt"_s, u"NapojeIdCzynn"_s}};
    for (const QStringList& kol : Srodki) {
        QStringList set;
        for (const QString& k : kol)
            set << k + u" = 0"_s;
        run(u"UPDATE OProfOrg SET "_s + set.join(u", "_s) + u" WHERE IdSesja = :IdSes AND "_s + kol.last() +
            u" = :IdCzynn"_s);
    }
}

void TSesjaPom::DBReadPomSesji(db::Transaction& Tr) {
    m_profilaktyka.reset();
    m_pomiary.clear();
    m_wczytane = true;
    QStringList Klasy;
    {
        db::Query q(Tr, u"SELECT DISTINCT d.NazwaKlasy FROM DCzynn d JOIN PCzynSes p ON d.ID = p.IdCzynn "
                        "WHERE p.IDSesjaPom = :IdSes"_s);
        q.bind(u"IdSes"_s, ID);
        q.exec();
        while (q.next())
            Klasy << q.value(0).toString().trimmed();
    }
    if (!hasZarzadcaCzynnikow() && Klasy.isEmpty()) return;
    TZarzadcaCzynnikow& Z = ZarzadcaCzynnikow();
    for (const QString& Klasa : Klasy)
        for (TGenCzynnik* K = Z.DajPierwszy(); K; K = Z.DajNastepny(K))
            if (K->ClassName() == Klasa) {
                K->DBReadPomDlaSesji(this, Tr);
                break;
            }
    std::stable_sort(m_pomiary.begin(), m_pomiary.end(),
                     [](const auto& a, const auto& b) { return a->DajNazweCzynn() < b->DajNazweCzynn(); });
}

void PokazBladBazy(const db::DbError& E) {
    if (E.isLockConflict()) {
        core::PokazZajetoscSerwera(E);
        return;
    }
    ui::prompter().message(E.message());
}

namespace {

template <typename Fn> bool wJednejTransakcji(db::Database& Baza, Fn fn) {
    try {
        db::Transaction Tr(Baza);
        try {
            fn(Tr);
            Tr.commit();
            return true;
        } catch (...) {
            try {
                Tr.rollback();
            } catch (const db::DbError&) {
            }
            throw;
        }
    } catch (const db::DbError& E) {
        PokazBladBazy(E);
        return false;
    }
}

} // namespace

bool TSesjaPom::Zapisz(db::Database& Baza) {
    const int IdPrzed = ID;
    QList<int> IdPomPrzed;
    for (auto& P : m_pomiary)
        IdPomPrzed << P->Id;
    const bool ok = wJednejTransakcji(Baza, [&](db::Transaction& Tr) { DBUpdateSesje(Tr); });
    if (!ok) {
        // Nothing was written: the identifiers handed out inside the transaction are void.
        ID = IdPrzed;
        for (size_t i = 0; i < m_pomiary.size() && i < size_t(IdPomPrzed.size()); ++i)
            m_pomiary[i]->Id = IdPomPrzed[int(i)];
    }
    return ok;
}

bool TSesjaPom::Usun(db::Database& Baza) {
    return wJednejTransakcji(Baza, [&](db::Transaction& Tr) { DBRemoveDaneSesji(0, Tr); });
}

} // namespace kelm::framework
