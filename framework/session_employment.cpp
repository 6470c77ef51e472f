/*
 * Lists the people employed at a workstation on a day and keeps its yearly rows in OZatrudn in
 * step with the measured exposure. ZapiszZatrudnienie takes the range of years and a source
 * session from the years of the sessions, gathers the results of that session by factor group
 * once, and counts the staff of each year against them.
 */
#include "framework/session_employment.h"

#include "framework/factor_kind.h"
#include "framework/measurement.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"

using namespace Qt::StringLiterals;

namespace kelm::framework {

ZatrudnieniNaDzien CzytajZatrudnionych(db::Transaction& Tr, int IdStan, const QDate& Data) {
    ZatrudnieniNaDzien Z;
    db::Query& q = Tr.prepared(u"SELECT IDPrac, Nazwisko, Imie, Plec, DataZak FROM OPracow, ODanOs "
                               u"WHERE IDStan = :IdStan AND IdPrac = IdOsoby AND DataZatr <= :DataPom "
                               u"ORDER BY Nazwisko, Imie"_s);
    q.bind({{u"IdStan"_s, IdStan}, {u"DataPom"_s, Data}});
    q.exec();
    while (q.next()) {
        const QDate Koniec = q.value(4).toDate();
        // The last day still counts: with DataZak of 10 March a person is listed for 10 March but
        // not for 11 March. Without an end date the employment is open.
        if (Koniec.isValid() && Koniec < Data) continue;
        Z.Osoby << TZatrOsob{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
        Z.Liczby.Dodaj(q.value(3).toInt());
    }
    return Z;
}

namespace {

NarazenieGrup narazenieSesji(TSesjaPom& Q, db::Transaction& Tr) {
    NarazenieGrup N;
    for (const auto& P : Q.DajListePom(Tr)) {
        TGenCzynnik* Rodzaj = P->DajCzynnik();
        // Without a factor and its details no group can be determined, so the measurement adds
        // nothing.
        if (!Rodzaj || !P->SpecCzynnik) continue;
        QString Grupa;
        Rodzaj->DajGrupeCzynn(*P->SpecCzynnik, Grupa);
        // Both lists must keep the same order (M, K, KC, ML), so that each maximum meets its own
        // assessment.
        N.Dodaj(Grupa, {P->MAKS_M, P->MAKS_K, P->MAKS_KC, P->MAKS_ML},
                {P->OcenaM, P->OcenaK, P->OcenaKC, P->OcenaMl});
    }
    return N;
}

} // namespace

void ZapiszZatrudnienie(db::Transaction& Tr, TStanowisko& Stanowisko, const QDate& DataSesji,
                        const QDate& DataStanu) {
    QList<QPair<int, int>> Lata;
    TSesjaPom* Zrodlo = nullptr;
    auto& Sesje = Stanowisko.DajSesje(Tr);
    for (const auto& e : Sesje)
        Lata << qMakePair(e.Object->ID, core::YearOf(e.Object->Data));
    const ZakresLatZatrudnienia Zakres = DajZakresLatZatrudnienia(Lata, DataSesji.year(), DataStanu.year());
    for (const auto& e : Sesje)
        if (e.Object->ID == Zakres.IdSesjiZrodla) Zrodlo = e.Object.get();
    // Without a source session there is no exposure to count by, and no year is written.
    if (!Zrodlo) return;
    const NarazenieGrup Narazenie = narazenieSesji(*Zrodlo, Tr);

    db::Query& osoby = Tr.prepared(u"SELECT Plec FROM ODanOs, OPracow WHERE ODanOs.IdOsoby = OPracow.IdPrac "
                                   u"AND IdStan = :IdStan AND (DataZatr <= :Data) "
                                   u"AND (DataZak IS NULL OR DataZak > :Data)"_s);
    db::Query& zmien = Tr.prepared(u"UPDATE OZatrudn SET Zagrozeni = :Z, Uciazliwi = :U "
                                   u"WHERE Rok = :Rok AND IDStan = :IdStan"_s);
    db::Query& nocni = Tr.prepared(u"SELECT Nocni FROM OZatrudn WHERE IDStan = :IdStan AND Rok = :Rok"_s);
    db::Query& dodaj =
        Tr.prepared(u"INSERT INTO OZatrudn (IdStan, Rok, Mezczyzni, Kobiety, Mlodociani, Nocni, "
                    u"Zagrozeni, Uciazliwi) VALUES (:IdStan, :Rok, :M, :K, :Ml, :N, :Z, :U)"_s);
    for (int Rok = Zakres.OdRoku; Rok <= Zakres.DoRoku; ++Rok) {
        QList<int> Kody;
        // The staff of a year is its state on 31 December; a DataZak on that very day already
        // leaves the person out.
        osoby.bind({{u"IdStan"_s, Stanowisko.Id}, {u"Data"_s, QDate(Rok, 12, 31)}});
        osoby.exec();
        while (osoby.next())
            Kody << osoby.value(0).toInt();
        const LiczbyRoku L = PoliczRok(Kody, Narazenie);

        zmien.bind(
            {{u"Z"_s, L.Zagrozeni}, {u"U"_s, L.Uciazliwi}, {u"Rok"_s, Rok}, {u"IdStan"_s, Stanowisko.Id}});
        zmien.exec();
        // An existing row gets new exposure counts only; its staff numbers and Nocni stay as
        // stored.
        if (zmien.rowsAffected() > 0) continue;
        int N = 0;
        // Nocni is not derived from the staff but carried over from the year before, or 0 without
        // one. The years must therefore run upwards: if 2020 holds 4 and both 2021 and 2022 are
        // missing, 2021 takes the 4 and 2022 reads it from the row just inserted.
        nocni.bind({{u"IdStan"_s, Stanowisko.Id}, {u"Rok"_s, Rok - 1}});
        nocni.exec();
        if (nocni.next()) N = nocni.value(0).toInt(); // one row per workstation and year
        dodaj.bind({{u"IdStan"_s, Stanowisko.Id},
                    {u"Rok"_s, Rok},
                    {u"M"_s, L.Mezczyzni},
                    {u"K"_s, L.Kobiety},
                    {u"Ml"_s, L.Mlodociani},
                    {u"N"_s, N},
                    {u"Z"_s, L.Zagrozeni},
                    {u"U"_s, L.Uciazliwi}});
        dodaj.exec();
    }
}

} // namespace kelm::framework
