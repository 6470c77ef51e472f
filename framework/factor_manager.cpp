/*
 * Keeps the one object of each factor kind in an array indexed by type number and finds kinds by
 * type, by walking the array or by class name. Registration and access to the manager are
 * forwarded to the program's FamilyRegistry; the two yes/no questions first ask whether a registry
 * exists. A walk starts at DajPierwszy and continues with DajNastepny, both passing over empty
 * entries, and the search by class name is built on that walk.
 */
#include "framework/factor_manager.h"

#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"

using namespace Qt::StringLiterals;

namespace kelm::framework {

void registerFactorKind(int Typ, const QString& NazwaKlasy, FactorKindFactory Fabryka) {
    FamilyRegistry::current().registerKind(Typ, NazwaKlasy, std::move(Fabryka));
}

bool isFactorKindRegistered(int Typ) {
    return FamilyRegistry::exists() && FamilyRegistry::current().isKindRegistered(Typ);
}

TENiewlasciwyTypCzynnika::TENiewlasciwyTypCzynnika(int Typ)
    : core::Exception(u"\r\n*** Zarządca nie posiada informacji o czynniku\r\no podanym ("_s +
                      QString::number(Typ) + u") identyfikatorze typu ***"_s + u"\r\n"_s) {}

TZarzadcaCzynnikow::TZarzadcaCzynnikow(std::array<std::unique_ptr<TGenCzynnik>, kLiczbaWpisow> Czynniki)
    : m_czynniki(std::move(Czynniki)) {}

// Defined here because factor_kind.h makes TGenCzynnik complete, which unique_ptr needs to delete
// the kinds.
TZarzadcaCzynnikow::~TZarzadcaCzynnikow() = default;

TGenCzynnik* TZarzadcaCzynnikow::DajCzynnik(int Typ) const {
    // The bound is 51, one less than the array size, so type 50 is the last accepted and callers
    // never get a null pointer.
    if (Typ < 0 || Typ >= kLiczbaWpisow - 1 || !m_czynniki[Typ]) throw TENiewlasciwyTypCzynnika(Typ);
    return m_czynniki[Typ].get();
}

TGenCzynnik* TZarzadcaCzynnikow::DajPierwszy() const {
    for (const auto& k : m_czynniki)
        if (k) return k.get();
    return nullptr;
}

int TZarzadcaCzynnikow::indexOf(const TGenCzynnik* Czynnik) const {
    if (!Czynnik) return -1;
    for (int i = 0; i < kLiczbaWpisow; ++i)
        if (m_czynniki[i].get() == Czynnik) return i;
    return -1;
}

// Each step searches the position again. With only types 3 and 7 held, the kind after 3 is 7 and
// after 7 comes nullptr.
TGenCzynnik* TZarzadcaCzynnikow::DajNastepny(const TGenCzynnik* Czynnik) const {
    const int i = indexOf(Czynnik);
    if (i < 0) return nullptr;
    for (int j = i + 1; j < kLiczbaWpisow; ++j)
        if (m_czynniki[j]) return m_czynniki[j].get();
    return nullptr;
}

TGenCzynnik* TZarzadcaCzynnikow::DajCzynnikKlasy(const QString& NazwaKlasy) const {
    for (TGenCzynnik* k = DajPierwszy(); k; k = DajNastepny(k))
        if (k->ClassName() == NazwaKlasy) return k;
    return nullptr;
}

bool TZarzadcaCzynnikow::MaCzynnik(int Typ) const {
    return Typ >= 0 && Typ < kLiczbaWpisow && m_czynniki[Typ] != nullptr;
}

TZarzadcaCzynnikow& ZarzadcaCzynnikow() {
    return FamilyRegistry::current().manager();
}

bool hasZarzadcaCzynnikow() {
    return FamilyRegistry::exists() && FamilyRegistry::current().hasManager();
}

} // namespace kelm::framework
