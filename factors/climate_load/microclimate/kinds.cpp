#include "factors/climate_load/microclimate/kinds.h"

#include "factors/climate_load/microclimate/panels/mklim_grc_panel.h"
#include "factors/climate_load/microclimate/panels/mklim_umiar_panel.h"
#include "factors/climate_load/microclimate/panels/mklim_zimny_panel.h"
#include "factors/climate_load/rules/microclimate_hot.h"
#include "framework/measurement_dates.h"
#include "framework/measurement_session_window.h"
#include "platform/ui/prompter.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// Whether the user has just changed the measurement date in the session window.
bool zmianaDaty() {
    const framework::TfrmPomiar* okno = framework::frmPomiar();
    return okno && okno->DataZmieniona;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Hot

TCzynnikMKlimGrc::TCzynnikMKlimGrc() : TCzynnikMKlim(u"TCzynnikMKlimGrc"_s, u"Fizyczne"_s) {}

float TCzynnikMKlimGrc::DajWartDopWBGT(int Mtbl, bool OdczRuch, bool OsZaaklim) {
    return climate_load::DajWartDopWBGT(Mtbl, OdczRuch, OsZaaklim);
}

bool TCzynnikMKlimGrc::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    ThofrmMKlimGrc::Forma();
    wlasny(P).UaktWartDop();
    return true;
}

QList<QGroupBox*> TCzynnikMKlimGrc::DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                                       framework::TUstawOcenyGrup Ocena) {
    wlasny(P);
    ThofrmMKlimGrc& f = ThofrmMKlimGrc::Forma();
    f.PrzekazOcene = std::move(Ocena);
    return {f.gbMKlimGrc};
}

void TCzynnikMKlimGrc::ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) {
    wlasny(P).ObliczKrotn();
}

void TCzynnikMKlimGrc::OdswiezForm(framework::TGenPomCzynnika& P) {
    ThofrmMKlimGrc::Forma().PokazPomiar(wlasny(P));
}

void TCzynnikMKlimGrc::UstawFormPoOdblok(framework::TGenPomCzynnika& P) {
    wlasny(P);
    ThofrmMKlimGrc::Forma().UstawRuchPowietrza();
}

void TCzynnikMKlimGrc::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynMKlimGrc& p = wlasny(P);
    const DaneMKlimGrc przed = p;
    TCzynnikMKlim::DBReadDanePom(IdSesji, P, Tr);
    const qint64 dop = core::Round(p.WartDop);
    if (dop == 0)
        static_cast<DaneMKlimGrc&>(p) = przed;
    else
        p.WartDop = float(dop);
}

// ---------------------------------------------------------------------------------------
// Cold

TCzynnikMKlimZimny::TCzynnikMKlimZimny() : TCzynnikMKlim(u"TCzynnikMKlimZimny"_s, u"Fizyczne"_s) {}

bool TCzynnikMKlimZimny::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    ThofrmMKlimZimny::Forma();
    wlasny(P).UaktWartDop();
    return true;
}

QList<QGroupBox*> TCzynnikMKlimZimny::DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                                         framework::TUstawOcenyGrup Ocena) {
    const TPomCzynMKLimZimny& p = wlasny(P);
    ThofrmMKlimZimny& f = ThofrmMKlimZimny::Forma();
    f.PrzekazOcene = std::move(Ocena);
    if (p.Wersja == 1) return {f.gbMKlimZimny};
    if (p.Wersja != 2 && p.Wersja != 3) return {};
    f.UstawWersje(p.Wersja);
    return {f.gbMKlimZimny2};
}

void TCzynnikMKlimZimny::ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) {
    TPomCzynMKLimZimny& p = wlasny(P);
    ThofrmMKlimZimny& f = ThofrmMKlimZimny::Forma();
    const bool naPanelu = f.Pomiar == &p;
    if (const std::optional<int> w =
            ZmienionaWersjaMKlimZimny(p.Wersja, framework::DataPomiaru(p), zmianaDaty())) {
        p.Wersja = *w;
        ui::prompter().message(KomunikatZmianyWersjiMKlimZimny());
        if (p.Wersja == 2 || p.Wersja == 3) {
            if (naPanelu) {
                f.eWartZm->setText(u"0"_s);
                f.eWCIExit2();
            } else {
                p.WartZm = 0;
            }
        }
    }
    if ((p.Wersja == 2 || p.Wersja == 3) && naPanelu) f.CzytajPom(p);
    p.ObliczKrotn();
}

void TCzynnikMKlimZimny::OdswiezForm(framework::TGenPomCzynnika& P) {
    ThofrmMKlimZimny::Forma().PokazPomiar(wlasny(P));
}

void TCzynnikMKlimZimny::KopiujPom(const framework::TGenPomCzynnika& Zrodlo,
                                   framework::TGenPomCzynnika& Cel) {
    const TPomCzynMKLimZimny& z = wlasny(Zrodlo);
    TPomCzynMKLimZimny& c = wlasny(Cel);
    const int docelowa = c.Wersja;
    TCzynnikMKlim::KopiujPom(Zrodlo, Cel);
    c.PracaNaZewn = z.Wersja == 1 && docelowa > 1 ? 1 : z.PracaNaZewn;
}

void TCzynnikMKlimZimny::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    static_cast<DanePomMKlimZimny&>(wlasny(P)) = DanePomMKlimZimny{};
    TCzynnikMKlim::DBReadDanePom(IdSesji, P, Tr);
}

// ---------------------------------------------------------------------------------------
// Moderate

TCzynnikMKlimUmiar::TCzynnikMKlimUmiar() : TCzynnikMKlim(u"TCzynnikMKlimUmiar"_s, u"Uciążliwe"_s) {}

bool TCzynnikMKlimUmiar::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    wlasny(P);
    ThofrmMKlimUmiar::Forma();
    return true;
}

QList<QGroupBox*> TCzynnikMKlimUmiar::DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                                         framework::TUstawOcenyGrup Ocena) {
    wlasny(P);
    ThofrmMKlimUmiar& f = ThofrmMKlimUmiar::Forma();
    f.PrzekazOcene = std::move(Ocena);
    return {f.gbMKlimUmiar};
}

void TCzynnikMKlimUmiar::ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) {
    wlasny(P);
}

void TCzynnikMKlimUmiar::OdswiezForm(framework::TGenPomCzynnika& P) {
    ThofrmMKlimUmiar::Forma().PokazPomiar(wlasny(P));
}

void TCzynnikMKlimUmiar::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    static_cast<DaneMKlimUmiar&>(wlasny(P)) = DaneMKlimUmiar{};
    TCzynnikMKlim::DBReadDanePom(IdSesji, P, Tr);
}

} // namespace kelm::climate_load
