// Reading what the Z-10 proposal counts of every workstation of an element at once: one statement
// for each kind of data over all the workstations in TMPIDSTAN (workstation rows, employment
// figures, sessions, employments, prevention records and their technical recommendations),
// gathered per workstation in memory. The measurements of the two compared sessions are read
// through their factor kinds (each family computes its own multiples), read ahead for a block of
// workstations' sessions at a time.

#include "reports/z10_proposal.h"

#include "core/delphi.h"
#include "framework/measurement.h"
#include "framework/measurement_bulk.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "reports/employment_on_date.h"

#include <QHash>
#include <QSet>
#include <map>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// The workstations of the id table, each once.
const QString kStanowiskaZ10 = u" (SELECT DISTINCT IdPom FROM TMPIDSTAN WHERE IdPom > 0) w "_s;

struct SesjaWierszZ10 {
    int Id = 0;
    QString Nazwa;
    QDate Data;
};

// A prevention record: its session and the quantities of section 4.
struct RekordProfZ10 {
    int IdSesja = 0;
    std::array<int, 7> Ilosci{};
};

// The quantities in section 4 row order.
const QString kIlosciZ10 =
    u" o.PosProfIlosc, o.NapojeIlosc, o.InneSrIlosc, o.DodIlosc, o.SkrCzasIlosc, o.DodUrlIlosc, o.UprawIlosc "_s;

RekordProfZ10 rekordProf(const db::Query& q, int Od) {
    RekordProfZ10 r;
    r.IdSesja = q.value(Od).toInt();
    for (int i = 0; i < 7; ++i) r.Ilosci[size_t(i)] = q.value(Od + 1 + i).toInt();
    return r;
}

// Everything but the measurements, of every workstation, by workstation id.
struct DaneZbiorczeZ10 {
    QList<int> Stanowiska;                            // those with a workstation row, ascending
    QHash<int, std::pair<int, int>> Zatr, ZatrPoprz;  // (men + women + juveniles, women)
    QHash<int, QList<SesjaWierszZ10>> Sesje;          // newest first, as the workstation lists them
    QSet<std::pair<int, int>> OchronaOsobista;         // (session, factor) listing a personal protection item
    QHash<int, QList<ZatrudnienieOsoby>> Zatrudnienia;
    QHash<int, RekordProfZ10> RekordSesji;             // the record of a session (its first one)
    QHash<int, QList<RekordProfZ10>> RekordyStanowiska; // the workstation's records
    // session -> factor -> (the record, whether its recommendation has any text)
    QHash<int, QHash<int, std::pair<int, bool>>> Zalecenia;
};

DaneZbiorczeZ10 czytajZbiorczo(db::Transaction& Tr, int Rok) {
    DaneZbiorczeZ10 D;
    {
        db::Query q(Tr, u"SELECT s.ID FROM"_s + kStanowiskaZ10 + u"JOIN OStanow s ON s.ID = w.IdPom ORDER BY 1"_s);
        q.exec();
        while (q.next()) D.Stanowiska << q.value(0).toInt();
    }
    {
        db::Query q(Tr, u"SELECT z.IdStan, z.Rok, z.Mezczyzni + z.Kobiety + z.Mlodociani, z.Kobiety FROM"_s +
                            kStanowiskaZ10 + u"JOIN OZatrudn z ON z.IdStan = w.IdPom WHERE z.Rok IN (:Rok, :RokPoprz)"_s);
        q.bind(u"Rok"_s, Rok).bind(u"RokPoprz"_s, Rok - 1).exec();
        while (q.next()) {
            auto& Mapa = q.value(1).toInt() == Rok ? D.Zatr : D.ZatrPoprz;
            const int Id = q.value(0).toInt();
            if (!Mapa.contains(Id)) Mapa.insert(Id, {q.value(2).toInt(), q.value(3).toInt()});
        }
    }
    {
        // The sessions a workstation lists: dated on or before the reference date, newest first.
        db::Query q(Tr, u"SELECT s.IDStan, s.ID, s.Nazwa, s.Data FROM"_s + kStanowiskaZ10 +
                            u"JOIN OSesPom s ON s.IDStan = w.IdPom WHERE s.Data <= :Data "
                            u"ORDER BY s.IDStan, s.Data DESC, s.ID DESC"_s);
        q.bind(u"Data"_s, framework::DataOdniesienia()).exec();
        while (q.next())
            D.Sesje[q.value(0).toInt()].append({q.value(1).toInt(), q.value(2).toString(), q.value(3).toDate()});
    }
    {
        // The measurements listing a personal protection item of either catalogue.
        db::Query q(Tr, u"SELECT o.IdSesji, o.IdCzynn FROM"_s + kStanowiskaZ10 +
                            u"JOIN OSesPom s ON s.IDStan = w.IdPom JOIN OOchSesO o ON o.IdSesji = s.ID "
                            u"LEFT JOIN DNewOchrOs n ON o.Wersja = 1 AND n.Id = o.IdOchrOsob "
                            u"LEFT JOIN DOchrOs d ON o.Wersja = 0 AND d.Id = o.IdOchrOsob WHERE n.Id > 0 OR d.Id > 0"_s);
        q.exec();
        while (q.next()) D.OchronaOsobista.insert({q.value(0).toInt(), q.value(1).toInt()});
    }
    {
        db::Query q(Tr, ZapytanieZatrudnien(kStanowiskaZ10 + u"JOIN OPracow p ON p.IdStan = w.IdPom"_s));
        q.exec();
        DodajZatrudnienia(q, D.Zatrudnienia);
    }
    {
        // The records of the workstations' sessions, whichever workstation they name.
        db::Query q(Tr, u"SELECT o.IdSesja,"_s + kIlosciZ10 + u"FROM"_s + kStanowiskaZ10 +
                            u"JOIN OSesPom s ON s.IDStan = w.IdPom JOIN OProfOrg o ON o.IdSesja = s.ID"_s);
        q.exec();
        while (q.next()) {
            const RekordProfZ10 r = rekordProf(q, 0);
            if (!D.RekordSesji.contains(r.IdSesja)) D.RekordSesji.insert(r.IdSesja, r);
        }
    }
    {
        db::Query q(Tr, u"SELECT o.IdStan, o.IdSesja,"_s + kIlosciZ10 + u"FROM"_s + kStanowiskaZ10 +
                            u"JOIN OProfOrg o ON o.IdStan = w.IdPom"_s);
        q.exec();
        while (q.next()) D.RekordyStanowiska[q.value(0).toInt()].append(rekordProf(q, 1));
    }
    {
        // The technical recommendations of the records of the workstations' sessions and of the
        // sessions the records naming the workstations belong to (the source of a session without
        // a record of its own). Of two records of one session the later one counts.
        for (const QString& Zlaczenie : {u"JOIN OSesPom s ON s.IDStan = w.IdPom JOIN OProfOrg o ON o.IdSesja = s.ID "_s,
                                         u"JOIN OProfOrg r ON r.IdStan = w.IdPom JOIN OProfOrg o ON o.IdSesja = r.IdSesja "_s}) {
            db::Query q(Tr, u"SELECT o.Id, o.IdSesja, t.IdCzynn, t.RodzDzial, t.ObszarDzial, t.DokumZwiaz, t.ZesRealiz, "
                            u"t.Odbierajacy FROM"_s +
                                kStanowiskaZ10 + Zlaczenie + u"JOIN OProfTch t ON t.IdProf = o.Id"_s);
            q.exec();
            while (q.next()) {
                bool Tekst = false;
                for (int i = 3; i <= 7; ++i) Tekst = Tekst || !q.value(i).toString().isEmpty();
                const int IdRekordu = q.value(0).toInt();
                auto& z = D.Zalecenia[q.value(1).toInt()][q.value(2).toInt()];
                if (IdRekordu >= z.first) z = {IdRekordu, Tekst};
            }
        }
    }
    return D;
}

// The session's prevention record: its own, else the workstation's latest earlier one (by session
// id); its quantities and the factors with a technical recommendation that has any text.
ProfilaktykaZ10 profilaktyka(const DaneZbiorczeZ10& D, int IdStan, int IdSesji) {
    ProfilaktykaZ10 P;
    const RekordProfZ10* Rekord = nullptr;
    if (auto it = D.RekordSesji.constFind(IdSesji); it != D.RekordSesji.cend()) {
        Rekord = &*it;
    } else if (auto r = D.RekordyStanowiska.constFind(IdStan); r != D.RekordyStanowiska.cend()) {
        for (const RekordProfZ10& x : *r)
            if (x.IdSesja < IdSesji && (!Rekord || x.IdSesja > Rekord->IdSesja)) Rekord = &x;
    }
    if (!Rekord) return P;
    P.Ilosci = Rekord->Ilosci;
    if (auto z = D.Zalecenia.constFind(Rekord->IdSesja); z != D.Zalecenia.cend())
        for (auto it = z->cbegin(); it != z->cend(); ++it)
            if (it.value().second) P.CzynnikiZZaleceniem.insert(it.key());
    return P;
}

} // namespace

int CzytajStanowiskaZ10(db::Transaction& Tr, int Rok, const std::function<void(const DaneStanowiskaZ10&)>& Licz) {
    const DaneZbiorczeZ10 D = czytajZbiorczo(Tr, Rok);
    // The measurements of a block of workstations' compared sessions read ahead together.
    constexpr qsizetype kBlok = 100;
    for (qsizetype Poczatek = 0; Poczatek < D.Stanowiska.size(); Poczatek += kBlok) {
        const QList<int> Blok = D.Stanowiska.mid(Poczatek, kBlok);
        QHash<int, SesjeZ10> Wybrane;
        QList<int> IdSesji;
        for (int IdStan : Blok) {
            const QList<SesjaWierszZ10> Sesje = D.Sesje.value(IdStan);
            QList<QDate> Daty;
            for (const SesjaWierszZ10& s : Sesje) Daty << s.Data;
            const SesjeZ10 W = WybierzSesjeZ10(Daty, Rok);
            for (int i : {W.C, W.P})
                if (i >= 0 && !IdSesji.contains(Sesje[i].Id)) IdSesji << Sesje[i].Id;
            Wybrane.insert(IdStan, W);
        }
        const framework::OgolnePomiarow Ogolne(Tr, IdSesji);
        for (int IdStan : Blok) {
            DaneStanowiskaZ10 S;
            S.Rok = Rok;
            std::tie(S.Zatrudnieni, S.Kobiety) = D.Zatr.value(IdStan, {0, 0});
            S.ZatrudnieniPoprz = D.ZatrPoprz.value(IdStan, {0, 0}).first;
            const QList<SesjaWierszZ10> Sesje = D.Sesje.value(IdStan);
            const SesjeZ10 W = Wybrane.value(IdStan);
            // The measurements only of the two sessions compared; of the others only the record.
            framework::TStanowisko Stanowisko(IdStan, {}, {}, u"N"_s, 0, {}, -1, 0);
            std::map<int, SesjaZ10> Czytane;
            auto sesja = [&](int i, bool ZPomiarami) -> std::optional<SesjaZ10> {
                if (i < 0) return std::nullopt;
                auto it = Czytane.find(i);
                if (it == Czytane.end()) {
                    SesjaZ10 z;
                    z.Data = Sesje[i].Data;
                    z.Profilaktyka = profilaktyka(D, IdStan, Sesje[i].Id);
                    it = Czytane.emplace(i, std::move(z)).first;
                }
                if (ZPomiarami && it->second.Pomiary.isEmpty()) {
                    framework::TSesjaPom Sesja(&Stanowisko, IdStan, Sesje[i].Id, Sesje[i].Nazwa,
                                               core::toDateTime(Sesje[i].Data), u'N', {}, {}, {}, {}, {});
                    Sesja.Ogolne = &Ogolne;
                    const std::array<int, 4> Z = ZatrudnieniNaDzien(D.Zatrudnienia.value(IdStan), Sesje[i].Data);
                    for (const auto& P : Sesja.DajListePom(Tr)) {
                        PomiarZ10 m;
                        m.IdCzynn = P->DajIdCzynn();
                        m.Flagi = P->DajTypSubstancji();
                        m.Krotnosc = P->DajMaxKrotnGrup(qint16(Z[0]), qint16(Z[1]), qint16(Z[2]), qint16(Z[3]));
                        m.OcenaKomp = P->OcenaKomp;
                        m.DataPom = core::toQDate(P->DataPom);
                        m.OchrOsob = D.OchronaOsobista.contains({Sesje[i].Id, m.IdCzynn});
                        it->second.Pomiary << m;
                    }
                }
                return it->second;
            };
            S.C = sesja(W.C, true);
            S.P = sesja(W.P, true);
            S.J = sesja(W.J, false);
            S.D = sesja(W.D, false);
            Licz(S);
        }
    }
    return int(D.Stanowiska.size());
}

} // namespace kelm::reports
