#pragma once
// The factor manager TZarzadcaCzynnikow: owns the one object of every factor kind and hands it
// out by type number (IdTypuCzynn 0..50), by walking the kinds in type order, or by class name.
//
// The kinds come from the factor families: each family registers its kinds in the program's
// FamilyRegistry (family_registry.h) at start-up, before the manager is first used; the manager
// belongs to that registry. Asking for a type nobody registered raises TENiewlasciwyTypCzynnika.

#include "core/delphi.h"
#include "framework/family_registry.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace kelm::framework {

class TGenCzynnik;

// Registers a factor kind in the program's registry (FamilyRegistry::registerKind).
void registerFactorKind(int Typ, const QString& NazwaKlasy, FactorKindFactory Fabryka);
// True when a kind of that type is registered.
bool isFactorKindRegistered(int Typ);

// The manager does not hold a kind of the type asked for.
class TENiewlasciwyTypCzynnika : public core::Exception {
public:
    explicit TENiewlasciwyTypCzynnika(int Typ);
};

class TZarzadcaCzynnikow {
public:
    // Entries 0..50 hold the kinds; entry 51 stays empty and ends every walk.
    static constexpr int kLiczbaWpisow = 52;

    // Create: takes the kinds made by the registry (entry i of type i).
    explicit TZarzadcaCzynnikow(std::array<std::unique_ptr<TGenCzynnik>, kLiczbaWpisow> Czynniki);
    ~TZarzadcaCzynnikow();
    TZarzadcaCzynnikow(const TZarzadcaCzynnikow&) = delete;
    TZarzadcaCzynnikow& operator=(const TZarzadcaCzynnikow&) = delete;

    // The kind of that type; raises TENiewlasciwyTypCzynnika for a type of 51 or more (or below
    // 0) and for a type no kind is registered for.
    TGenCzynnik* DajCzynnik(int Typ) const;
    // The first kind in type order; nullptr when there is none.
    TGenCzynnik* DajPierwszy() const;
    // The next kind after the given one in type order; nullptr after the last kind, for nullptr
    // and for an object the manager does not hold.
    TGenCzynnik* DajNastepny(const TGenCzynnik* Czynnik) const;

    // The first kind (walking in type order) whose class name equals NazwaKlasy exactly
    // (case-sensitive); nullptr when no kind has it (e.g. a misspelt DCzynn.NazwaKlasy).
    TGenCzynnik* DajCzynnikKlasy(const QString& NazwaKlasy) const;
    // True when the manager holds a kind of that type.
    bool MaCzynnik(int Typ) const;

private:
    int indexOf(const TGenCzynnik* Czynnik) const;
    std::array<std::unique_ptr<TGenCzynnik>, kLiczbaWpisow> m_czynniki;
};

// The program's one factor manager: the manager of the program's registry, made on first use.
TZarzadcaCzynnikow& ZarzadcaCzynnikow();
// True once the manager exists.
bool hasZarzadcaCzynnikow();

} // namespace kelm::framework
