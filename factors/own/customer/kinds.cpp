/*
 * Runs the customer's point methods through one kind class, with a descriptor supplying the class
 * name, table, check list, scale and number of threshold pairs. The constructor binds the steps
 * that place, show and read a measurement on the shared tab, where Pokazany records whose entries
 * the panels hold. Definitions are taken when a measurement is made and offered again when
 * admissible values are refreshed. Registration creates a kind for each descriptor and clears
 * Pokazany whenever a session opens.
 */
#include "factors/own/customer/kinds.h"

#include "factors/own/customer_tab.h"
#include "factors/own/data_tab.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "framework/own_factor_list.h"
#include "framework/panel_binding.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::own {

// The base is built from the parameter O because the member Opis is initialised after it. Opis is
// a reference, so the descriptor must outlive the kind.
TCzynnikKlienta::TCzynnikKlienta(const OpisPomiaruKlienta& O)
    : TRodzajZTabela(O.Klasa, TPomCzynnikKlienta::Mapa(O)), Opis(O) {
    PowiazPanel<TfrmTab_IqPiTi, TPomCzynnikKlienta>(&TfrmTab_IqPiTi::PrzekazOceneIqPiTi)
        .Strony([](TfrmTab_IqPiTi& f, TPomCzynnikKlienta& p) {
            const int Typ = p.Opis.TypMetody;
            // For points the tab is given the method's positions; for a value only the edit field
            // is tagged with the method.
            if (p.TypDanych == 0)
                f.UstawSkalePunktow(Typ, p.Opis.Metoda().Pozycje);
            else
                TfrmTab_IqPiTi::UstawTag(f.edWart, Typ);
            QGroupBox* Panel = f.PanelDanych(p.TypDanych);
            Panel->setTitle(p.DajNazweCzynn());
            return QList<QGroupBox*>{Panel};
        })
        .Pokaz([this](TfrmTab_IqPiTi& f, TPomCzynnikKlienta& p) {
            if (!JestCzynnikWlasny(p.DajIdCzynn())) throw BladObcegoCzynnika(p.DajNazweCzynn());
            // The definition may have changed the kind of data since the panel was placed.
            f.ZamienPanelNaStronie(p.TypDanych, p.DajNazweCzynn());
            const int Typ = p.Opis.TypMetody;
            if (p.TypDanych == 0) {
                // Loaded again before the points are shown, because the page may have been placed
                // for a measured value, without this method's scale.
                f.UstawSkalePunktow(Typ, p.Opis.Metoda().Pozycje);
                f.PokazPunkty(Typ, p.WartOc);
            } else {
                f.PokazWartosc(Typ, p, MaxProgu(p.Opis, p.WartDopM), MaxProgu(p.Opis, p.WartDopK));
            }
            f.Pokazany = &p;
        })
        .Czytaj([](TfrmTab_IqPiTi& f, TPomCzynnikKlienta& p) {
            // The panels hold another measurement's entries until this one was shown on them.
            if (f.Pokazany != &p) return;
            if (p.TypDanych == 0) {
                p.WartOc = float(f.WybranePunkty());
            } else if (p.TypDanych == 1) {
                // Text that gives no number has two outcomes, chosen by the descriptor: the value
                // becomes -1 and the multiples are recomputed, or an error is shown and nothing
                // changes.
                if (const std::optional<float> v = f.WartoscZmierzona()) {
                    p.WartOc = *v;
                } else if (p.Opis.WartoscBezLiczbyToMinusJeden) {
                    p.WartOc = -1;
                } else {
                    // The measurement keeps its value.
                    ui::prompter().error(ui::programTitle(),
                                         u"'"_s + f.edWart->text() + u"' nie jest poprawną wartością liczbową"_s,
                                         framework::frmPomiar());
                    // Leaves before ObliczKrotn, so both the value and its multiples stay as they
                    // were.
                    return;
                }
            }
            p.ObliczKrotn();
        });
}

void TCzynnikKlienta::DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) {
    framework::DajGrupeCzynnWlasnego(Spec.IdGrupy, Grupa);
}

bool TCzynnikKlienta::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikKlienta& p = wlasny(P);
    // A missing row reads as zeros and an empty name.
    const TDaneSkali Def = DefinicjaKlienta(p.DajIdCzynn(), Opis, false).value_or(TDaneSkali{});
    // Only the method's own pairs are compared, matching DefinicjaKlienta, which zeroes the pairs
    // past them.
    if (!p.InnaDefinicja(Def, Opis.Pary())) return true;
    if (ui::prompter().yesNo(u" Wykryto różnice?"_s,
                             u" UWAGA: Przynajmniej jeden z parametrów definicji czynnika uległ zmianie.\r\n"
                             u" Czy zaktualizować dane?"_s,
                             ui::Answer::Yes, framework::frmPomiar()) == ui::Answer::Yes)
        p.PrzejmijDefinicje(Def);
    return true;
}

void TCzynnikKlienta::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    framework::OwnFactorList().UaktListeCzynnWlNaStan(Opis.Lista, *this, St);
}

void TCzynnikKlienta::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::OwnFactorList().DBUpdateCzynnWlNaStan(*this, St, Tr);
}

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikKlienta::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    auto P = TRodzajZTabela::UtworzWynPomDlaCzynn(Sesja, Spec);
    // Unlike the refresh above, this accepts only a definition of the kind's own method and also
    // sets the starting value.
    wlasny(*P).PrzejmijDefinicjeCzynnika();
    return P;
}

// Replaces the base's way of making a measurement because this constructor needs the descriptor as
// well.
std::unique_ptr<TPomCzynnikKlienta> TCzynnikKlienta::UtworzPomiar(framework::TSesjaPom* Sesja,
                                                                  std::unique_ptr<framework::TGenSpecCzynnik> Spec) {
    return std::make_unique<TPomCzynnikKlienta>(Opis, Sesja, std::move(Spec));
}

void registerCustomerMethodKinds(framework::FamilyRegistry& R) {
    // The lambda keeps the descriptor's pointer and builds the kind from it when called, so the
    // descriptors must live as long as the registration.
    for (const OpisPomiaruKlienta* O : PomiaryKlienta())
        R.registerKind(O->TypCzynnika, O->Klasa, [O] { return std::make_unique<TCzynnikKlienta>(*O); });
    // A new session's window shows its own measurements.
    R.onSessionOpened([] {
        // Read steps compare Pokazany by address, and a new measurement may land at the address of
        // a destroyed one. Clearing it makes the tab's entries count for nobody until a
        // measurement is shown. The tab is touched only if it has already been made.
        if (auto* f = framework::FamilyRegistry::current().madePanelForm<TfrmTab_IqPiTi>(u"TfrmTab_IqPiTi"_s))
            f->Pokazany = nullptr;
    });
}

} // namespace kelm::own
