#include "framework/factor_manager.h"

#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/factor_without_rating.h"

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

struct Registration {
    QString className;
    FactorKindFactory factory;
};

struct Registry {
    std::array<std::optional<Registration>, kLiczbaTypowCzynnikow> kinds;
    std::unique_ptr<TZarzadcaCzynnikow> manager;
};

std::string utf8(const QString& s) {
    return s.toStdString();
}

void registerInto(Registry& r, int Typ, const QString& NazwaKlasy, FactorKindFactory Fabryka) {
    const FactorKindInfo* info = factorKindInfo(Typ);
    if (!info) throw std::logic_error("registerFactorKind: no factor type " + std::to_string(Typ));
    if (info->classNameString() != NazwaKlasy)
        throw std::logic_error("registerFactorKind: type " + std::to_string(Typ) + " is " +
                               utf8(info->classNameString()) + ", not " + utf8(NazwaKlasy));
    if (!Fabryka) throw std::logic_error("registerFactorKind: no factory for " + utf8(NazwaKlasy));
    if (r.kinds[Typ]) throw std::logic_error("registerFactorKind: " + utf8(NazwaKlasy) + " registered twice");
    if (r.manager)
        throw std::logic_error("registerFactorKind: " + utf8(NazwaKlasy) +
                               " registered after the factor manager was created");
    r.kinds[Typ] = Registration{NazwaKlasy, std::move(Fabryka)};
}

// The kinds of the framework itself.
void registerOwnKinds(Registry& r) {
    registerInto(r, 30, u"TCzynnikBezOceny"_s, [] { return std::make_unique<TCzynnikBezOceny>(); });
}

Registry& registry() {
    static Registry r = [] {
        Registry initial;
        registerOwnKinds(initial);
        return initial;
    }();
    return r;
}

// A kind of a family that is not part of this build: it answers every kind operation with the
// base class's warning naming the missing operation, so its factors are listed but not handled.
class PlainFactorKind : public TGenCzynnik {
public:
    explicit PlainFactorKind(const QString& NazwaKlasy) : TGenCzynnik(NazwaKlasy) {}
};

} // namespace

void registerPlainFactorKindsForTheRest() {
    Registry& r = registry();
    for (const FactorKindInfo& info : factorKindCatalog()) {
        if (r.kinds[info.type]) continue;
        const QString name = info.classNameString();
        registerInto(r, info.type, name, [name] { return std::make_unique<PlainFactorKind>(name); });
    }
}

void registerFactorKind(int Typ, const QString& NazwaKlasy, FactorKindFactory Fabryka) {
    registerInto(registry(), Typ, NazwaKlasy, std::move(Fabryka));
}

bool isFactorKindRegistered(int Typ) {
    return Typ >= 0 && Typ < kLiczbaTypowCzynnikow && registry().kinds[Typ].has_value();
}

TENiewlasciwyTypCzynnika::TENiewlasciwyTypCzynnika(int Typ)
    : core::Exception(u"\r\n*** Zarządca nie posiada informacji o czynniku\r\no podanym ("_s +
                      QString::number(Typ) + u") identyfikatorze typu ***"_s + u"\r\n"_s) {}

TZarzadcaCzynnikow::TZarzadcaCzynnikow() {
    const Registry& r = registry();
    for (int Typ : factorKindCreationOrder()) {
        const auto& reg = r.kinds[Typ];
        if (!reg) continue;
        std::unique_ptr<TGenCzynnik> kind = reg->factory();
        if (!kind || kind->ClassName() != reg->className)
            throw std::logic_error("factor kind " + utf8(reg->className) + " made an object of class " +
                                   (kind ? utf8(kind->ClassName()) : std::string("(none)")));
        m_czynniki[Typ] = std::move(kind);
    }
}

TZarzadcaCzynnikow::~TZarzadcaCzynnikow() = default;

TGenCzynnik* TZarzadcaCzynnikow::DajCzynnik(int Typ) const {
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
    Registry& r = registry();
    if (!r.manager) r.manager = std::make_unique<TZarzadcaCzynnikow>();
    return *r.manager;
}

bool hasZarzadcaCzynnikow() {
    return registry().manager != nullptr;
}

void resetFactorKindsForTests() {
    Registry& r = registry();
    r.manager.reset();
    for (auto& k : r.kinds)
        k.reset();
    registerOwnKinds(r);
}

} // namespace kelm::framework
