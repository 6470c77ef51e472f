/*
 * Binds the three microclimate kinds to their entry panels and decides what happens to a
 * measurement when it is read back, copied or loaded. Each constructor registers callbacks that
 * choose the group boxes, show the measurement and, for hot and cold, read it back and compute the
 * multiples. The forms are shared between measurements, so a callback must know whether the panel
 * shows the measurement it was given. The loading overrides prepare or repair the measurement's
 * data around the base class's read.
 */
#include "factors/climate_load/microclimate/kinds.h"

#include "factors/climate_load/microclimate/panels/mklim_grc_panel.h"
#include "factors/climate_load/microclimate/panels/mklim_umiar_panel.h"
#include "factors/climate_load/microclimate/panels/mklim_zimny_panel.h"
#include "factors/climate_load/rules/microclimate_hot.h"
#include "framework/entry_panel.h"
#include "framework/measurement_dates.h"
#include "framework/panel_binding.h"
#include "platform/ui/prompter.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// The version of a date just changed in the session window, then the panel's values (versions 2
// and 3); the form is the one showing the measurement or not.
void czytajMKlimZimny(ThofrmMKlimZimny& f, TPomCzynMKLimZimny& p) {
    // When the form shows another measurement, its edits hold that one's values and must be
    // neither cleared nor read into p.
    const bool naPanelu = f.Pomiar == &p;
    if (const std::optional<int> w =
            ZmienionaWersjaMKlimZimny(p.Wersja, framework::DataPomiaru(p), framework::zmianaDatyPomiaru())) {
        p.Wersja = *w;
        ui::prompter().message(KomunikatZmianyWersjiMKlimZimny());
        if (p.Wersja == 2 || p.Wersja == 3) {
            // For the measurement on the panel the zero goes through the edit. Clearing p.WartZm
            // alone would not last, because CzytajPom below takes the panel's values again.
            if (naPanelu) {
                f.eWartZm->setText(u"0"_s);
                f.eWCIExit2();
            } else {
                p.WartZm = 0;
            }
        }
    }
    if ((p.Wersja == 2 || p.Wersja == 3) && naPanelu) f.CzytajPom(p);
    // Last, so that the multiples come from the new version and the values just read.
    p.ObliczKrotn();
}

} // namespace

// ---------------------------------------------------------------------------------------
// Hot

TCzynnikMKlimGrc::TCzynnikMKlimGrc() : TCzynnikMKlim(u"TCzynnikMKlimGrc"_s, u"Fizyczne"_s) {
    PowiazPanel<ThofrmMKlimGrc, TPomCzynMKlimGrc>(&ThofrmMKlimGrc::PrzekazOcene)
        .Strony([](auto& f, auto&) { return QList<QGroupBox*>{f.gbMKlimGrc}; })
        .Czytaj([](auto&, auto& p) { p.ObliczKrotn(); })
        .Pokaz([](auto& f, auto& p) { f.PokazPomiar(p); })
        .PoOdblokowaniu([](auto& f, auto&) { f.UstawRuchPowietrza(); });
}

float TCzynnikMKlimGrc::DajWartDopWBGT(int Mtbl, bool OdczRuch, bool OsZaaklim) {
    // The namespace must be named: without it the call would find this static member and recurse
    // without end.
    return climate_load::DajWartDopWBGT(Mtbl, OdczRuch, OsZaaklim);
}

bool TCzynnikMKlimGrc::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    ThofrmMKlimGrc::Forma();
    wlasny(P).UaktWartDop();
    return true;
}

void TCzynnikMKlimGrc::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynMKlimGrc& p = wlasny(P);
    // Copies only the data part of the measurement, to be put back whole if the stored row turns
    // out to be unusable.
    const DaneMKlimGrc przed = p;
    TCzynnikMKlim::DBReadDanePom(IdSesji, P, Tr);
    // A stored 27.6 becomes 28. A stored 0.4 rounds to 0, so the whole row is dropped and the
    // class, flags and values from before the read return together, not just the reference.
    const qint64 dop = core::Round(p.WartDop);
    if (dop == 0)
        static_cast<DaneMKlimGrc&>(p) = przed;
    else
        p.WartDop = float(dop);
}

// ---------------------------------------------------------------------------------------
// Cold

TCzynnikMKlimZimny::TCzynnikMKlimZimny() : TCzynnikMKlim(u"TCzynnikMKlimZimny"_s, u"Fizyczne"_s) {
    PowiazPanel<ThofrmMKlimZimny, TPomCzynMKLimZimny>(&ThofrmMKlimZimny::PrzekazOcene)
        .Strony([](auto& f, auto& p) {
            if (p.Wersja == 1) return QList<QGroupBox*>{f.gbMKlimZimny};
            if (p.Wersja != 2 && p.Wersja != 3) return QList<QGroupBox*>{};
            // Versions 2 and 3 share one group box, so it has to be set up for the version before
            // it is handed over.
            f.UstawWersje(p.Wersja);
            return QList<QGroupBox*>{f.gbMKlimZimny2};
        })
        .Czytaj(czytajMKlimZimny)
        .Pokaz([](auto& f, auto& p) { f.PokazPomiar(p); });
}

bool TCzynnikMKlimZimny::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    ThofrmMKlimZimny::Forma();
    wlasny(P).UaktWartDop();
    return true;
}

void TCzynnikMKlimZimny::KopiujPom(const framework::TGenPomCzynnika& Zrodlo,
                                   framework::TGenPomCzynnika& Cel) {
    const TPomCzynMKLimZimny& z = wlasny(Zrodlo);
    TPomCzynMKLimZimny& c = wlasny(Cel);
    // Noted before the base copy so that the test below uses the version the target had, whatever
    // the copy does to it. Copying version 1 into version 3 gives PracaNaZewn 1; copying version 2
    // into version 3 keeps the source's value.
    const int docelowa = c.Wersja;
    TCzynnikMKlim::KopiujPom(Zrodlo, Cel);
    c.PracaNaZewn = z.Wersja == 1 && docelowa > 1 ? 1 : z.PracaNaZewn;
}

void TCzynnikMKlimZimny::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    // Must come before the read, or it would wipe the loaded values. It also discards the starting
    // values the constructor took from NowyMKlimZimny.
    static_cast<DanePomMKlimZimny&>(wlasny(P)) = DanePomMKlimZimny{};
    TCzynnikMKlim::DBReadDanePom(IdSesji, P, Tr);
}

// ---------------------------------------------------------------------------------------
// Moderate

TCzynnikMKlimUmiar::TCzynnikMKlimUmiar() : TCzynnikMKlim(u"TCzynnikMKlimUmiar"_s, u"Uciążliwe"_s) {
    PowiazPanel<ThofrmMKlimUmiar, TPomCzynMKLimUmiar>(&ThofrmMKlimUmiar::PrzekazOcene)
        .Strony([](auto& f, auto&) { return QList<QGroupBox*>{f.gbMKlimUmiar}; })
        .Pokaz([](auto& f, auto& p) { f.PokazPomiar(p); });
}

// This kind's measurement maps no reference value, so there is nothing to recompute and the answer
// is still true.
bool TCzynnikMKlimUmiar::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    wlasny(P);
    ThofrmMKlimUmiar::Forma();
    return true;
}

void TCzynnikMKlimUmiar::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    static_cast<DaneMKlimUmiar&>(wlasny(P)) = DaneMKlimUmiar{};
    TCzynnikMKlim::DBReadDanePom(IdSesji, P, Tr);
}

} // namespace kelm::climate_load
