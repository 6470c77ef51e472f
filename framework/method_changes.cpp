/*
 * Brings a workstation's factor list in line with a given day by replacing factors with the
 * successors that the families registered. The rows of the chosen variant are worked through scan
 * by scan, each scan asking for consent once before it removes anything. A new session is then
 * also checked for factors that lack their old form definition. Consent and change are reported
 * separately, since a refusal can follow a scan that has already saved its changes.
 */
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

using MethodChange = FamilyRegistry::MethodChange;

// The registered rows of the variant.
std::vector<const MethodChange*> zmiany(WariantZmianMetod Wariant) {
    std::vector<const MethodChange*> out;
    if (!FamilyRegistry::exists()) return out;
    for (const MethodChange& z : FamilyRegistry::current().methodChanges())
        if (z.variant == Wariant) out.push_back(&z);
    return out;
}

// The first matching row wins, so registration order decides where rows overlap. Both end dates
// count as inside the range, and an invalid date leaves that end open.
const MethodChange* zmianaDla(const std::vector<const MethodChange*>& Zmiany, int Skan, int IdCzynn,
                              const QDate& D) {
    for (const MethodChange* z : Zmiany) {
        if (z->scan != Skan || !z->ids.holds(IdCzynn)) continue;
        if (z->from.isValid() && D < z->from) continue;
        if (z->to.isValid() && D > z->to) continue;
        return z;
    }
    return nullptr;
}

// One scan over the factor list. False when the user declined.
bool skanuj(TStanowisko& St, const std::vector<const MethodChange*>& Zmiany, int Skan, const QDate& D,
            db::Transaction& Tr, QWidget* Parent, bool& Zmieniona) {
    auto& Czynniki = St.DajCzynniki(Tr);
    bool Zapytano = false;
    bool Zgoda = true;
    std::vector<int> Nastepcy;
    bool Usunieto = false;
    for (int i = 0; i < Czynniki.count();) {
        const MethodChange* z = zmianaDla(Zmiany, Skan, Czynniki.object(i)->ID, D);
        if (!z) {
            ++i;
            continue;
        }
        // The first match supplies the question for the whole scan. A refusal can only come before
        // the first removal, so this scan then leaves the list untouched.
        if (!Zapytano) {
            if (ui::prompter().yesNo(z->caption, z->question, ui::Answer::Yes, Parent) != ui::Answer::Yes) {
                Zgoda = false;
                break;
            }
            Zapytano = true;
        }
        // The index stays put, because the next factor moves into the freed place.
        St.UsunCzynnik(i);
        Usunieto = true;
        if (z->successor) Nastepcy.push_back(z->successor);
    }
    // The successors, through their kinds (each puts a factor on once).
    std::set<int> Dodani;
    // Added after the loop so that this scan does not match them; several removed factors may
    // share one successor.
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
    const auto Zmiany = zmiany(Wariant);
    const bool NowaSesja = Wariant == WariantZmianMetod::NowaSesja;
    std::set<int> Skany;
    for (const MethodChange* z : Zmiany)
        Skany.insert(z->scan);
    // Scans run in ascending order and each fetches the list again, so a successor added by scan 1
    // can be replaced in scan 2. A refusal stops a new session at once, while other variants go
    // on.
    for (int Skan : Skany) {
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
