#pragma once
// The factor manager TZarzadcaCzynnikow: owns the one object of every factor kind and hands it
// out by type number (IdTypuCzynn 0..50), by walking the kinds in type order, or by class name.
//
// The kinds come from the factor families: each family registers its kinds once at start-up,
// before the manager is first used:
//
//   void registerNoiseFactorKinds() {
//       kelm::framework::registerFactorKind(10, u"TCzynnikHalasFiz"_s,
//                                           [] { return std::make_unique<TCzynnikHalasFiz>(); });
//       ...
//   }
//
// The manager holds exactly the registered kinds (the framework's own TCzynnikBezOceny, type 30,
// is always registered); asking for a type nobody registered raises TENiewlasciwyTypCzynnika.

#include "core/delphi.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace kelm::framework {

class TGenCzynnik;

// Makes the one object of a factor kind.
using FactorKindFactory = std::function<std::unique_ptr<TGenCzynnik>()>;

// Registers a factor kind: its type number (0..50), its class name (DCzynn.NazwaKlasy, which must
// be the one of that type, see factor_kind_catalog.h) and its factory. The object the factory
// makes must report the same ClassName(). Throws std::logic_error for a type outside 0..50, a
// class name that is not the type's, a type registered twice, or a registration after the
// manager was created.
void registerFactorKind(int Typ, const QString& NazwaKlasy, FactorKindFactory Fabryka);
// Registers, for every type of the kind catalogue that no family registered, a kind with the
// type's class name that implements no kind operation (each operation shows the warning of the
// missing operation). The program calls it after the families registered theirs, so that the
// factors of families missing from the build are still listed on the workstations.
void registerPlainFactorKindsForTheRest();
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

    // Create: creates every registered kind, in the fixed creation order of the types.
    TZarzadcaCzynnikow();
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

// The program's one factor manager, created on first use from the registered kinds and kept
// until the program ends.
TZarzadcaCzynnikow& ZarzadcaCzynnikow();
// True once the manager exists.
bool hasZarzadcaCzynnikow();

// Tests: destroys the manager and forgets every registration except the framework's own kinds.
void resetFactorKindsForTests();

} // namespace kelm::framework
