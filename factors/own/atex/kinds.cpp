/*
 * Connects own factors assessed on the ATEX scale with the customer methods' tab and the
 * own-factor list. The constructor binds three steps to the tab: placing the panel for the kind of
 * data, showing a measurement, and reading it back, which works only after showing has recorded
 * that measurement in Pokazany. A definition reaches a measurement when it is made and later
 * through the refresh of admissible values. Workstation updates are passed on to the own-factor
 * list.
 */
#include "factors/own/atex/kinds.h"

#include "factors/own/customer_tab.h"
#include "factors/own/data_tab.h"
#include "factors/own/scale_measurement.h"
#include "framework/own_factor_list.h"
#include "framework/panel_binding.h"
#include "platform/ui/prompter.h"

#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace kelm::own {

TCzynnikATEX::TCzynnikATEX() : TRodzajZTabela(u"TCzynnikATEX"_s, TPomCzynnikATEX::Mapa()) {
    PowiazPanel<TfrmTab_IqPiTi, TPomCzynnikATEX>(&TfrmTab_IqPiTi::PrzekazOceneIqPiTi)
        .Strony([](TfrmTab_IqPiTi& f, TPomCzynnikATEX& p) {
            QGroupBox* Panel = f.PanelDanych(p.TypDanych);
            if (p.TypDanych == 0)
                f.UstawSkalePunktow(tmATEX, MetodaKlienta(tmATEX)->Pozycje);
            else
                TfrmTab_IqPiTi::UstawTag(f.edWart, tmATEX);
            Panel->setTitle(p.DajNazweCzynn());
            return QList<QGroupBox*>{Panel};
        })
        .Pokaz([this](TfrmTab_IqPiTi& f, TPomCzynnikATEX& p) {
            // Throws before any control is touched, so a foreign factor leaves the tab and
            // Pokazany as they were.
            if (!JestCzynnikWlasny(p.DajIdCzynn())) throw BladObcegoCzynnika(p.DajNazweCzynn());
            // A definition whose kind of data changed shows the other panel.
            f.ZamienPanelNaStronie(p.TypDanych, p.DajNazweCzynn());
            if (p.TypDanych == 1) {
                f.PokazWartosc(tmATEX, p, p.MaxM(), p.MaxK());
            } else {
                // If the page was placed for a measured value, the first step did not load the
                // scale, so it is set here before the points are shown.
                f.UstawSkalePunktow(tmATEX, MetodaKlienta(tmATEX)->Pozycje);
                f.PokazPunkty(tmATEX, p.WartOc);
            }
            f.Pokazany = &p;
        })
        .Czytaj([](TfrmTab_IqPiTi& f, TPomCzynnikATEX& p) {
            // The panels hold another measurement's entries until this one was shown on them.
            if (f.Pokazany != &p) return;
            // With points the selection is taken as it is; a measured value that yields nothing
            // leaves WartOc unchanged, and the multiples are then computed from the kept value.
            if (p.TypDanych == 0)
                p.WartOc = float(f.WybranePunkty());
            else if (const std::optional<float> v = f.WartoscZmierzona())
                p.WartOc = *v;
            p.ObliczKrotn();
        });
}

void TCzynnikATEX::DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) {
    framework::DajGrupeCzynnWlasnego(Spec.IdGrupy, Grupa);
}

bool TCzynnikATEX::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikATEX& m = wlasny(P);
    const std::optional<SkalaDefinicji> S = CzytajSkaleDefinicji(m.DajIdCzynn());
    // Without a definition, or without a difference in the ATEX pairs, the user is not asked.
    if (!S || !m.InnaDefinicja(S->Dane, kParATEX)) return true;
    if (ui::prompter().yesNo(u" Wykryto różnice?"_s,
                             u" UWAGA: Przynajmniej jeden z parametrów definicji czynnika uległ zmianie.\r\n "
                             u"Czy zaktualizować dane?"_s) == ui::Answer::Yes)
        m.PrzejmijDefinicje(S->Dane);
    return true;
}

void TCzynnikATEX::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    framework::OwnFactorList().UaktListeCzynnWlNaStan(u"chlbCzynnATEX"_s, *this, St);
}

void TCzynnikATEX::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::OwnFactorList().DBUpdateCzynnWlNaStan(*this, St, Tr);
}

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikATEX::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    auto P = TRodzajZTabela::UtworzWynPomDlaCzynn(Sesja, Spec);
    wlasny(*P).CzytajDefinicje();
    return P;
}

} // namespace kelm::own
