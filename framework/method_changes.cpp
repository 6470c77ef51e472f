#include "framework/method_changes.h"

#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/factor_manager.h"
#include "framework/family_registry.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// One abolished method: the factors taken off for dates Od..Do (both included; an invalid date
// leaves that end open) and the successor put on (Nastepca 0: none). The rules of one scan share
// one question, asked at the first factor they change.
struct ZmianaMetody {
    int Skan;
    FactorIdRange Stare;
    QDate Od;
    QDate Do;
    int Nastepca;
    QString Pytanie;
    QString Tytul;
};

const QString kPytanieMetod = u"W wyniku zmian metod pomiarów zostanie zmieniona lista czynników na stanowisku !!!"_s;
const QString kPytanieUciazliwych =
    u"W wyniku zmian na liście czynników uciążliwych zostanie zmieniona lista czynników na stanowisku !!!"_s;

const QDate kPoleEM(2001, 7, 23);
const QDate kInfraDo(2009, 7, 16);
const QDate kWloknaMineralne(2003, 6, 19);

const std::vector<ZmianaMetody>& zmiany(WariantZmianMetod Wariant) {
    // The six field bands became one field; nuisance infrasound became harmful infrasound, which
    // was abolished after 2009-07-16; two mineral-fibre dusts became one.
    static const std::vector<ZmianaMetody> NowaSesja{
        {1, {40001, 40006}, kPoleEM, {}, 40010, kPytanieMetod, u"Utworzyć sesję ?"_s},
        {1, {30005, 30005}, kPoleEM, kInfraDo, 30002, kPytanieMetod, u"Utworzyć sesję ?"_s},
        {1, {30002, 30002}, kInfraDo.addDays(1), {}, 0, kPytanieMetod, u"Utworzyć sesję ?"_s},
        {2, {25060, 25060}, kWloknaMineralne, {}, 25200, kPytanieMetod, u"Utworzyć sesję ?"_s},
        {2, {25140, 25140}, kWloknaMineralne, {}, 25200, kPytanieMetod, u"Utworzyć sesję ?"_s},
    };
    static const std::vector<ZmianaMetody> Kopia{
        {1, {40001, 40006}, kPoleEM, {}, 40010, kPytanieMetod, u"Utworzyć nową listę?"_s},
        {1, {30005, 30005}, kPoleEM, kInfraDo.addDays(-1), 30002, kPytanieMetod, u"Utworzyć nową listę ?"_s},
        {1, {30002, 30002}, kInfraDo.addDays(1), {}, 0, kPytanieUciazliwych, u"Utworzyć nową listę ?"_s},
        {2, {25060, 25060}, kWloknaMineralne, {}, 25200, kPytanieMetod, u"Utworzyć sesję ?"_s},
        {2, {25140, 25140}, kWloknaMineralne, {}, 25200, kPytanieMetod, u"Utworzyć sesję ?"_s},
    };
    return Wariant == WariantZmianMetod::NowaSesja ? NowaSesja : Kopia;
}

const ZmianaMetody* zmianaDla(const std::vector<ZmianaMetody>& Zmiany, int Skan, int IdCzynn, const QDate& D) {
    for (const ZmianaMetody& z : Zmiany) {
        if (z.Skan != Skan || IdCzynn < z.Stare.from || IdCzynn > z.Stare.to) continue;
        if (z.Od.isValid() && D < z.Od) continue;
        if (z.Do.isValid() && D > z.Do) continue;
        return &z;
    }
    return nullptr;
}

// One scan over the factor list. False when the user declined.
bool skanuj(TStanowisko& St, const std::vector<ZmianaMetody>& Zmiany, int Skan, const QDate& D, db::Transaction& Tr,
            QWidget* Parent, bool& Zmieniona) {
    auto& Czynniki = St.DajCzynniki(Tr);
    bool Zapytano = false;
    bool Zgoda = true;
    std::vector<int> Nastepcy;
    bool Usunieto = false;
    for (int i = 0; i < Czynniki.count();) {
        const ZmianaMetody* z = zmianaDla(Zmiany, Skan, Czynniki.object(i)->ID, D);
        if (!z) {
            ++i;
            continue;
        }
        if (!Zapytano) {
            if (ui::prompter().yesNo(z->Tytul, z->Pytanie, ui::Answer::Yes, Parent) != ui::Answer::Yes) {
                Zgoda = false;
                break;
            }
            Zapytano = true;
        }
        St.UsunCzynnik(i);
        Usunieto = true;
        if (z->Nastepca) Nastepcy.push_back(z->Nastepca);
    }
    // The successors, through their kinds (each puts a factor on once).
    std::set<int> Dodani;
    for (int Id : Nastepcy) {
        if (!Dodani.insert(Id).second) continue;
        const int Typ = factorTypeForId(Id);
        ZarzadcaCzynnikow().DajCzynnik(Typ)->DodajCzynnikNaStan(&St, Id);
    }
    if (Usunieto) {
        St.ZapiszCzynniki(Tr);
        Zmieniona = true;
    }
    return Zgoda;
}

// The table name comes only from a family's registration.
bool maDefinicje(const FamilyRegistry::OldFormDefinition& Def, int IdStan, db::Transaction& Tr) {
    db::Query q(Tr, u"SELECT 1 FROM "_s + Def.table + u" WHERE IdStan = :IdStan AND IdCzynn = :IdCzynn"_s);
    q.bind({{u"IdStan"_s, IdStan}, {u"IdCzynn"_s, Def.idCzynn}}).exec();
    return q.next();
}

} // namespace

WynikZmianMetod AktualizujCzynnikiDoDaty(TStanowisko& St, const QDate& D, WariantZmianMetod Wariant,
                                         db::Transaction& Tr, QWidget* Parent) {
    WynikZmianMetod Wynik;
    const auto& Zmiany = zmiany(Wariant);
    const bool NowaSesja = Wariant == WariantZmianMetod::NowaSesja;
    for (int Skan : {1, 2}) {
        if (!skanuj(St, Zmiany, Skan, D, Tr, Parent, Wynik.Zmieniona)) {
            Wynik.Zgoda = false;
            if (NowaSesja) return Wynik;
        }
    }
    if (!NowaSesja || !FamilyRegistry::exists()) return Wynik;
    for (const auto& e : St.DajCzynniki(Tr)) {
        for (const auto& Def : FamilyRegistry::current().oldFormDefinitions()) {
            if (e.Object->ID != Def.idCzynn || D >= Def.before || maDefinicje(Def, St.Id, Tr)) continue;
            ui::prompter().message(Def.message, Parent);
            Wynik.Zgoda = false;
            return Wynik;
        }
    }
    return Wynik;
}

} // namespace kelm::framework
