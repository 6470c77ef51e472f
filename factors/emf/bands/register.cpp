#include "factors/emf/bands/register.h"

#include "factors/emf/bands/cards/band_card_editor.h"
#include "factors/emf/bands/kinds.h"
#include "factors/emf/bands/panels/band_panel.h"
#include "factors/emf/bands/printouts/band_printout.h"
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
        // One card version: the editor with the measured rows, and its printout.
        const PasmoEM p = o.Pasmo;
        r.addCardEditor({o.IdCzynnika, framework::CardVersions::any(), KlasaEdytoraEM(p),
                         TEdPasmaEMForm::KontekstPomocy, true, false,
                         [p](QWidget* parent) { return UtworzEdytorEM(p, parent); }});
        r.addCardPrintout({o.IdCzynnika, framework::CardVersions::any(), KlasaWydrukuEM(p), true,
                           [p] { return UtworzWydrukEM(p); }});
    }
}

} // namespace kelm::emf
