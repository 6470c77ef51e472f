#include "factors/emf/bands/register.h"

#include "factors/emf/bands/kinds.h"
#include "factors/emf/bands/panels/band_panel.h"
#include "framework/family_registry.h"

namespace kelm::emf {

void registerEMBands(framework::FamilyRegistry& r) {
    for (const OpisPasmaEM& o : PasmaEM()) {
        const OpisPasmaEM* opis = &o;
        r.registerKind(o.Typ, QString::fromUtf16(o.KlasaRodzaju),
                       [opis] { return std::make_unique<TCzynnikPasmaEM>(*opis); });
        r.registerPanelForm(QString::fromUtf16(o.KlasaPanelu),
                            [opis] { return std::make_unique<TewfrmPasmoEM>(*opis); });
        // The card's measured rows belong to its card row, which the kind keeps.
        r.addCardTables({o.IdCzynnika, QString::fromUtf16(o.Tabela), QString::fromUtf16(o.TabelaSzczeg)});
    }
}

} // namespace kelm::emf
