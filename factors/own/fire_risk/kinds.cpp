/*
 * Ties own factors rated by the fire-risk method to their panel, their stored row and the
 * own-factor list. The constructor hands the column map to the table-based parent and registers
 * three panel steps: naming the group box, showing a measurement and reading the choices back.
 * Reading relies on an earlier show, because Pokazany on the form says whose choices the lists
 * hold. A new measurement is built by the parent and then given the factor's defaults.
 */
#include "factors/own/fire_risk/kinds.h"

#include "factors/own/customer_tab.h"
#include "factors/own/data_tab.h"
#include "framework/own_factor_list.h"
#include "framework/panel_binding.h"

#include <QComboBox>
#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace kelm::own {

TCzynnikFR::TCzynnikFR() : TRodzajZTabela(u"TCzynnikFR"_s, TPomCzynnikFR::Mapa()) {
    PowiazPanel<TfrmTab_IqPiTi, TPomCzynnikFR>(&TfrmTab_IqPiTi::PrzekazOceneIqPiTi)
        .Strony([](TfrmTab_IqPiTi& f, TPomCzynnikFR& p) {
            f.gbFR->setTitle(p.DajNazweCzynn());
            return QList<QGroupBox*>{f.gbFR};
        })
        .Pokaz([this](TfrmTab_IqPiTi& f, TPomCzynnikFR& p) {
            if (!JestCzynnikWlasny(p.DajIdCzynn())) throw BladObcegoCzynnika(p.DajNazweCzynn());
            f.PokazFR(p.WAGA, p.PRAWD);
            // Set last, so a show stopped by the exception above never marks this measurement as
            // shown.
            f.Pokazany = &p;
        })
        .Czytaj([](TfrmTab_IqPiTi& f, TPomCzynnikFR& p) {
            // The lists hold another measurement's choices until this one was shown on them.
            if (f.Pokazany != &p) return;
            // The first entry has index 0 and means 1; an empty choice is index -1 and is kept as
            // 0.
            p.PRAWD = qint16(f.cbFRPrawd->currentIndex() + 1);
            p.WAGA = qint16(f.cbFRWaga->currentIndex() + 1);
        });
}

void TCzynnikFR::DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) {
    framework::DajGrupeCzynnWlasnego(Spec.IdGrupy, Grupa);
}

bool TCzynnikFR::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikFR& m = wlasny(P);
    // Both values must be -1: a measurement with WAGA -1 and PRAWD 3 keeps them, as does one with
    // 0 in both.
    if (m.WAGA == -1 && m.PRAWD == -1) m.CzytajDomyslne();
    return true;
}

void TCzynnikFR::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    framework::OwnFactorList().UaktListeCzynnWlNaStan(u"chlbCzynnFR"_s, *this, St);
}

void TCzynnikFR::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::OwnFactorList().DBUpdateCzynnWlNaStan(*this, St, Tr);
}

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikFR::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    auto P = TRodzajZTabela::UtworzWynPomDlaCzynn(Sesja, Spec);
    wlasny(*P).CzytajDomyslne();
    return P;
}

} // namespace kelm::own
