/*
 * Decides whether one workstation's data may be copied to another and carries the copy out.
 * SprawdzKopiowanie gives the message that stops a copy; KopiujDaneStanowiska then puts the
 * factors on the target before the session, because the session's measurements may be limited to
 * the factors the target has by then. JakKopiowacCzynnik supplies the rule for a single factor,
 * and KluczKopiiSesji the list text under which the copied session is both looked for and added.
 * Within the session part the copy is stored before the texts, cards and prevention record that
 * refer to it.
 */
#include "registry/workstation_copy.h"

#include "core/delphi.h"
#include "framework/detail_copy.h"
#include "framework/factor_kind_catalog.h"
#include "framework/factor_manager.h"
#include "framework/family_registry.h"
#include "framework/measurement.h"
#include "framework/method_changes.h"
#include "framework/prevention.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QSet>
#include <memory>

using namespace Qt::StringLiterals;

namespace kelm::registry {

namespace {

QSet<QString> nazwyCzynnikow(framework::TStanowisko& St, db::Transaction& Tr) {
    const QStringList l = St.DajCzynniki(Tr).keys();
    return {l.begin(), l.end()};
}

// The factor list is keyed by name, so a search by dictionary id has to walk its entries.
bool maCzynnik(framework::TStanowisko& St, int Id, db::Transaction& Tr) {
    auto& l = St.DajCzynniki(Tr);
    for (int i = 0; i < l.count(); ++i)
        if (l.object(i)->ID == Id) return true;
    return false;
}

// Whether a measurement of the session belongs to a factor named on the target's list.
bool zgodnyZCelem(framework::TSesjaPom& Sesja, framework::TStanowisko& Cel, db::Transaction& Tr) {
    // Factors are matched by name, not by id. One common name is enough, and a session without
    // measurements or a target without factors gives false.
    const QSet<QString> Nazwy = nazwyCzynnikow(Cel, Tr);
    for (const auto& Pom : Sesja.DajListePom(Tr))
        if (Nazwy.contains(Pom->DajNazweCzynn())) return true;
    return false;
}

// Puts a new factor of the dictionary on the target through the kind of that type; false when
// the program has no such kind.
bool dodajZeSlownika(framework::TStanowisko& Cel, int IdCzynn, int Typ) {
    auto& Zarzadca = framework::ZarzadcaCzynnikow();
    if (!Zarzadca.MaCzynnik(Typ)) return false;
    auto F = framework::TGenSpecCzynnik::Create(IdCzynn, Zarzadca.DajCzynnik(Typ), &Cel);
    // The name is taken out first: in one call with std::move(F) the order of the two arguments is
    // not fixed, and F could already be empty when its name is read.
    const QString Nazwa = F->Nazwa;
    Cel.Czynniki().append(Nazwa, std::move(F));
    return true;
}

// Adds to the target's list in memory and tells whether it grew; storing the list is left to
// KopiujDaneStanowiska.
bool kopiujCzynniki(framework::TStanowisko& Zrodlo, framework::TStanowisko& Cel, const QDate& DataOdn,
                    db::Transaction& Tr) {
    bool Zmiana = false;
    QSet<int> Zastepcy; // put on once per copy
    auto& Zr = Zrodlo.DajCzynniki(Tr);
    // Called for its effect: the target's list is read through Tr here, before the loop looks into
    // Czynniki().
    Cel.DajCzynniki(Tr);
    for (int i = 0; i < Zr.count(); ++i) {
        const framework::TGenSpecCzynnik& F = *Zr.object(i);
        // A name the target already has stays as the target has it, whatever the copy rule says.
        if (Cel.Czynniki().indexOf(Zr.key(i)) >= 0) continue;
        const SposobKopii Sposob = JakKopiowacCzynnik(F.ID, DataOdn);
        switch (Sposob.Jak) {
        case KopiaCzynnika::Pomin:
            break;
        case KopiaCzynnika::Kopia:
            Cel.Czynniki().append(Zr.key(i), F.Klonuj(&Cel));
            Zmiana = true;
            break;
        // Several source factors may share one replacement: if two of them lead to id 50, the
        // first notes 50 in Zastepcy and the second stops at the contains test. The breaks here
        // leave the switch, so the loop goes on with the next factor.
        case KopiaCzynnika::Zastap: {
            const int Id = Sposob.Zastepca;
            if (Zastepcy.contains(Id)) break;
            Zastepcy.insert(Id);
            // When the source holds the replacement itself, that entry has its own turn in this
            // loop under its own rule; when the target holds it, nothing is missing.
            if (maCzynnik(Zrodlo, Id, Tr) || maCzynnik(Cel, Id, Tr)) break;
            if (dodajZeSlownika(Cel, Id, framework::factorTypeForId(Id))) Zmiana = true;
            break;
        }
        }
    }
    return Zmiana;
}

} // namespace

// Without a family registry, or without a rule for this factor and date, the default SposobKopii
// applies: a plain copy.
SposobKopii JakKopiowacCzynnik(int IdCzynn, const QDate& DataOdn) {
    if (!framework::FamilyRegistry::exists()) return {};
    const auto* Regula = framework::FamilyRegistry::current().factorCopyRule(IdCzynn, DataOdn);
    if (!Regula) return {};
    // A replacement id of 0 in a rule means that the factor is left out.
    if (Regula->replacement == 0) return {KopiaCzynnika::Pomin, 0};
    return {KopiaCzynnika::Zastap, Regula->replacement};
}

QString SprawdzKopiowanie(framework::TStanowisko& Zrodlo, framework::TStanowisko& Cel,
                          const WyborKopii& Wybor, db::Transaction& Tr) {
    if (!Wybor.Czynniki && !Wybor.Pomiary) return u" Zaznacz jaki rodzaj danych chcesz kopiować. "_s;
    // Ids are compared as well as addresses, since two objects can stand for the same workstation.
    if (&Zrodlo == &Cel || Zrodlo.Id == Cel.Id) return u" Do kopiowania danych wybierz różne stanowiska. "_s;
    const bool BezCzynnikow = Zrodlo.DajCzynniki(Tr).isEmpty();
    const bool BezSesji = Zrodlo.DajSesje(Tr).isEmpty();
    // The message comes when nothing that was ticked has data. With both kinds ticked, no factors
    // and one session the check passes; with factors present and no session it passes too, and the
    // missing choice of a session is reported by the next check.
    if ((Wybor.Czynniki && BezCzynnikow && (!Wybor.Pomiary || BezSesji)) || (!Wybor.Czynniki && BezSesji))
        return u"Zbiór do kopiowania jest pusty!"_s;
    if (Wybor.Pomiary && !Wybor.Sesja) return u"Nie zaznaczono sesji do kopiowania !"_s;
    // Tested here only when the factors are not copied as well. Otherwise the target's list may
    // still grow, and KopiujDaneStanowiska makes the same test after the factors are in place.
    if (!Wybor.Czynniki && Wybor.Pomiary && Wybor.Opcje.TylkoCzynnikiCelu &&
        !zgodnyZCelem(*Wybor.Sesja, Cel, Tr))
        return u"Brak zgodności czynników na stanowisku z czynnikami we wskazanej sesji !\n\rWybierz inną opcję "_s
               u"kopiowania."_s;
    return {};
}

QString KluczKopiiSesji(const framework::TSesjaPom& Sesja, const WyborKopii& Wybor) {
    // An invalid reference date falls back to the session's own date, so the key always follows
    // one of the two.
    const core::TDateTime Data =
        Wybor.Opcje.DataOdniesienia && Wybor.DataOdn.isValid() ? core::toDateTime(Wybor.DataOdn) : Sesja.Data;
    return framework::TStanowisko::KluczSesji(Sesja.Nazwa, Data);
}

bool KopiujDaneStanowiska(framework::TStanowisko& Zrodlo, framework::TStanowisko& Cel,
                          const WyborKopii& Wybor, db::Transaction& Tr,
                          const std::function<void(const QString&)>& Komunikat) {
    bool Zmiana = false;
    if (Wybor.Czynniki) {
        // The target's own list first follows the method changes up to the reference date.
        if (!Cel.DajCzynniki(Tr).isEmpty())
            Zmiana = framework::AktualizujCzynnikiDoDaty(Cel, Wybor.DataOdn,
                                                         framework::WariantZmianMetod::Kopia, Tr)
                         .Zmieniona;
        // The call stands on the left of || on purpose: with Zmiana first, a change made by the
        // method update would skip the copying of the factors.
        Zmiana = kopiujCzynniki(Zrodlo, Cel, Wybor.DataOdn, Tr) || Zmiana;
        if (Zmiana)
            Cel.ZapiszCzynniki(Tr);
        else
            Komunikat(u" Czynniki na stanowisku pozostały bez zmian"_s);
    }
    if (!Wybor.Pomiary || !Wybor.Sesja) return Zmiana;

    framework::TSesjaPom& Z = *Wybor.Sesja;
    const OpcjeKopiowania& O = Wybor.Opcje;
    const QString Klucz = KluczKopiiSesji(Z, Wybor);
    auto& Sesje = Cel.DajSesje(Tr);
    // The factors may already be saved by now, so refusing the session returns Zmiana and not
    // false; the caller then still commits them.
    if (Sesje.indexOf(Klucz) >= 0) {
        Komunikat(u"Sesja o podanej nazwie już znajduje się na liście sesji stanowiska, do którego ma być "_s
                  u"kopiowana!"_s);
        return Zmiana;
    }
    if (O.TylkoCzynnikiCelu && !zgodnyZCelem(Z, Cel, Tr)) {
        Komunikat(
            u"Brak zgodności czynników na stanowisku z czynnikami we wskazanej sesji !\n\r               "_s
            u"Nie skopiowano wybranej sesji pomiarowej.\n\r                     Wybierz inną opcję "_s
            u"kopiowania."_s);
        return Zmiana;
    }
    // Takes the right of deletion from the sessions that have it, writing just those rows, so that
    // the copy added below ends up as the one session with MoznaKas set.
    for (int i = 0; i < Sesje.count(); ++i) {
        framework::TSesjaPom* S = Sesje.object(i);
        if (!S->MoznaKas) continue;
        S->MoznaKas = false;
        S->DBUpdateSesje(Tr);
    }
    framework::TSesjaPom::OpcjeKopiiSesji OpcjeSesji;
    OpcjeSesji.DataOdniesienia = O.DataOdniesienia;
    OpcjeSesji.TylkoNaDocelowym = O.TylkoCzynnikiCelu;
    // Read after the factor copy, so the names include the factors just added to the target.
    OpcjeSesji.CzynnikiDocelowe = Cel.DajCzynniki(Tr).keys();
    OpcjeSesji.DataOdn = Wybor.DataOdn;
    framework::TGenPomCzynnika::OpcjeKopii OpcjeDanych;
    OpcjeDanych.Wypadki = O.WypadkiChor;
    OpcjeDanych.DaneSzczeg = O.DaneSzcz;
    OpcjeDanych.DodInfo = O.DodInfo;
    OpcjeDanych.Metody = O.Metody;
    OpcjeDanych.SrodkiOchr = O.SrodkiOchr;
    auto Kopia = framework::TSesjaPom::CreateZKopii(Z, &Cel, Cel.Id, OpcjeSesji, OpcjeDanych, Tr);
    Kopia->MoznaKas = true;
    // The list takes over the object and Kopia is empty afterwards; the rest of the work goes
    // through K.
    framework::TSesjaPom& K = Sesje.append(Klucz, std::move(Kopia));
    K.DBUpdateSesje(Tr);

    if (O.DodInfo) {
        // The text is first written over an existing row of the copied measurement; if the update
        // touched no row, the insert makes one. If the source measurement has no PInterPom row,
        // the subquery yields NULL and the copy gets a NULL Opis.
        db::Query Zmien(
            Tr, u" UPDATE PInterPom SET OPIS= (SELECT Opis FROM PInterPom WHERE IdCzynSes= :Zrodlo) "_s
                u"WHERE idczynses= :Kopia"_s);
        db::Query Dodaj(
            Tr, u" INSERT INTO  PInterPom (IdCzynSes, Opis) VALUES (:Kopia, (SELECT Opis FROM PInterPom "_s
                u"WHERE IdCzynSes= :Zrodlo))"_s);
        // Source and copied measurements are paired by factor id, because the copy may hold fewer
        // of them than the source and positions would not match.
        for (const auto& P : K.Pomiary())
            for (const auto& PZ : Z.DajListePom(Tr)) {
                if (PZ->DajIdCzynn() != P->DajIdCzynn()) continue;
                Zmien.bind(u"Zrodlo"_s, PZ->Id).bind(u"Kopia"_s, P->Id).exec();
                if (Zmien.rowsAffected() == 0) Dodaj.bind(u"Zrodlo"_s, PZ->Id).bind(u"Kopia"_s, P->Id).exec();
            }
    }
    if (O.DaneSzcz) {
        // The copy is a new session: its cards have no rows of their own to replace.
        for (const auto& P : K.Pomiary())
            framework::KopiujDaneSzcz(K.ID, Z.ID, P->DajWersjeKarty(), P->DajIdCzynn(), Tr, {});
    }
    if (O.Profilaktyka) {
        // Only a prevention record that is in the database is copied; otherwise the user is told
        // and the rest of the copy stands.
        if (Z.DajProfilaktyke(Tr).WBazie) {
            auto Prof = framework::TProfilaktyka::CreateZPoprzedniej(&K, &Z, Tr);
            Prof->Zapisz(Tr);
            K.UstawProfilaktyke(std::move(Prof));
        } else {
            Komunikat(
                u" Profilaktyka do wskazanej sesji nie została skopiowana - pusty zbiór do kopiowania"_s);
        }
    }
    // A session was stored, so the result is true even when the factors stayed unchanged.
    return true;
}

} // namespace kelm::registry
