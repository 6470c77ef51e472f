/*
 * Connects factor 40010 to its entry panel, its stored PEM0300 row and the workstation's factor
 * list. The constructor binds the panel callbacks once; a read then passes through CzytajPom and
 * on to ObliczKrotn. The workstation methods hand over to framework helpers, mostly keyed by
 * IdCzynnika, while session storage goes through the table base class.
 */
#include "factors/emf/em0300/kinds.h"

#include "factors/emf/em0300/panels/em0300_panel.h"
#include "framework/panel_binding.h"
#include "framework/workstation_rows.h"

#include <QAbstractButton>
#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace kelm::emf {

TCzynnikEM0_300G::TCzynnikEM0_300G() : TRodzajZTabela(u"TCzynnikEM0_300G"_s, TPomCzynEM0_300G::Mapa()) {
    PowiazPanel<Tfrm0_300G, TPomCzynEM0_300G>(&Tfrm0_300G::UstawOcenyGrup)
        .Strony([this](Tfrm0_300G& f, TPomCzynEM0_300G& p) {
            if (p.DajIdCzynn() != TPomCzynEM0_300G::IdCzynnika) throw BladObcegoCzynnika(p.DajNazweCzynn());
            return QList<QGroupBox*>{f.gbCEM0_300G, f.gbKEM0_300G};
        })
        .Pokaz([](Tfrm0_300G& f, TPomCzynEM0_300G& p) { f.UstawPola(p); })
        .Czytaj([](Tfrm0_300G& f, TPomCzynEM0_300G& p) {
            f.CzytajPom(p);
            // Must follow CzytajPom, which fills p from the panel; if that read throws, this step
            // is skipped.
            p.ObliczKrotn();
        });
}

void TCzynnikEM0_300G::DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) {
    Grupa = u"Fizyczne"_s;
}

bool TCzynnikEM0_300G::UaktWartDopPom(framework::TGenPomCzynnika&) {
    return true;
}

void TCzynnikEM0_300G::IniPolaFormCzynnNaStan(framework::TStanowisko* St) {
    framework::ZaznaczWgStanowiska(*this, St, TPomCzynEM0_300G::IdCzynnika);
}

void TCzynnikEM0_300G::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    framework::UaktWgCheckBoxa(*this, St, TPomCzynEM0_300G::IdCzynnika);
}

bool TCzynnikEM0_300G::UzupCzynnNaStan(framework::TStanowisko*, QObject* Kontrolka) {
    // The tick alone decides the answer; the workstation argument is ignored.
    return PowiazCheckBox(Kontrolka)->isChecked();
}

void TCzynnikEM0_300G::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
}

void TCzynnikEM0_300G::DBReadCzynnNaStan(framework::TStanowisko*, db::Transaction&) {}

void TCzynnikEM0_300G::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    // Resets only the DaneEM0300 part, before the row is read, so values from an earlier read
    // cannot linger when the session has no row.
    wlasny(P).Dane() = DaneEM0300{};
    TRodzajZTabela::DBReadDanePom(IdSesji, P, Tr);
}

void TCzynnikEM0_300G::DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int, db::Transaction& Tr) {
    TRodzajZTabela::DBRemovePomDlaSesji(Sesja, 0, Tr);
}

} // namespace kelm::emf
