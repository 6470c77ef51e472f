#pragma once
// The own-factor selection list (TfrmListaWlasne) as the own-factor kinds reach it: they pass the
// objectName of their check list and themselves. The form installs a provider that returns it
// (creating it on first use); the kinds call through OwnFactorList().

#include <QString>
#include <functional>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

class TGenCzynnik;
class TStanowisko;

class OwnFactorListService {
public:
    virtual ~OwnFactorListService();
    // Applies the check list (by objectName, e.g. "chlbCzynnBezOceny") to the workstation's
    // factor list for one own-factor kind.
    virtual void UaktListeCzynnWlNaStan(const QString& NazwaListy, TGenCzynnik& Czynnik,
                                        TStanowisko* Stanowisko) = 0;
    // Writes the workstation's OCzStan rows of one own-factor kind.
    virtual void DBUpdateCzynnWlNaStan(TGenCzynnik& Czynnik, TStanowisko* Stanowisko,
                                       db::Transaction& Tr) = 0;
};

using OwnFactorListProvider = std::function<OwnFactorListService&()>;

// Installs the provider (an empty one removes it).
void setOwnFactorListProvider(OwnFactorListProvider Provider);
// The own-factor list; throws std::logic_error when no provider is installed.
OwnFactorListService& OwnFactorList();

} // namespace kelm::framework
