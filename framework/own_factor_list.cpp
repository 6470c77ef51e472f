/*
 * Holds the installed provider and calls it anew on each request, so a replaced provider takes
 * effect at once.
 */
#include "framework/own_factor_list.h"

#include <stdexcept>

namespace kelm::framework {

namespace {
OwnFactorListProvider& provider() {
    // Built on first use, so a provider can be installed during static initialisation.
    static OwnFactorListProvider p;
    return p;
}
} // namespace

OwnFactorListService::~OwnFactorListService() = default;

void setOwnFactorListProvider(OwnFactorListProvider Provider) {
    provider() = std::move(Provider);
}

OwnFactorListService& OwnFactorList() {
    if (!provider()) throw std::logic_error("the own-factor list (TfrmListaWlasne) is not installed");
    return provider()();
}

} // namespace kelm::framework
