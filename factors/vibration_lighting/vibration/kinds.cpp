/*
 * Connects the two vibration kinds with their entry panels. The shared template binds the panel's
 * callbacks, while each kind supplies its form, its version rule and its way of refreshing limits.
 * Reading a panel settles the card version first, then takes the values, then computes the
 * multiples. For whole-body vibration that reading also records the earlier version, which the
 * limit refresh restores when the user declines, so the two steps depend on each other.
 */
#include "factors/vibration_lighting/vibration/kinds.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "factors/vibration_lighting/vibration/panels/vibration_forms.h"
#include "framework/entry_panel.h"
#include "framework/panel_binding.h"
#include "framework/workstation_factor.h"
#include "platform/ui/prompter.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace kelm::vibration {

// ---------------------------------------------------------------------------------------
// What both kinds do

template <class Pom> TCzynnikDrgan<Pom>::TCzynnikDrgan(const QString& Klasa) : Baza(Klasa, Pom::Mapa()) {
    // Bound on the class both kinds share, so that a measurement of the other kind meets the
    // kind's own message first.
    this->template PowiazPanel<TPanelDrgan, TPomCzynnikaDrgan>(&TPanelDrgan::PrzekazOcene)
        .Forma([this](TPomCzynnikaDrgan&) -> TPanelDrgan& { return Panel(); })
        .Strony([this](TPanelDrgan& f, TPomCzynnikaDrgan& P) {
            // Compared by factor number before wlasny converts the measurement, so the message can
            // still name the foreign factor.
            if (P.DajIdCzynn() != int(Pom::Rodzaj))
                throw core::Exception(TekstObcegoCzynnika() + P.DajNazweCzynn());
            const Pom& p = this->wlasny(P);
            return f.DajStrony(p.Wersja, p.DajDatePomiaru(), P.DajNazweCzynn());
        })
        .Czytaj([this](TPanelDrgan& f, TPomCzynnikaDrgan& P) {
            Pom& p = this->wlasny(P);
            // UstalWersje changes the measurement before CzytajPom has had a chance to fail, so
            // the old version is remembered for undoing it.
            const int Poprzednia = p.Wersja;
            UstalWersje(p);
            try {
                f.CzytajPom(p);
            } catch (...) {
                // Nothing of the panel is taken, the version included.
                p.Wersja = Poprzednia;
                // Passing the exception on also skips ObliczKrotn, so the multiples stay as they
                // were along with the values.
                throw;
            }
            p.ObliczKrotn();
        })
        .Pokaz([this](TPanelDrgan& f, TPomCzynnikaDrgan& P) { f.PokazPom(this->wlasny(P)); })
        .PoZablokowaniu([this](TPanelDrgan& f, TPomCzynnikaDrgan& P) {
            this->wlasny(P);
            f.bbKalkulator->setEnabled(true);
        });
}

template <class Pom>
void TCzynnikDrgan<Pom>::DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) {
    Grupa = u"Fizyczne"_s;
}

// A text that is no number keeps the present time: with 240 stored, "abc" leaves 240. The answer
// is true in both cases.
template <class Pom> bool TCzynnikDrgan<Pom>::ZmianaCzasuEksp(framework::TGenPomCzynnika& P, QString& Tekst) {
    this->wlasny(P).CzasEksp = float(core::TryStrToFloat(Tekst).value_or(P.CzasEksp));
    return true;
}

// The member definitions live in this source file, so other files can link only to the instances
// named here; a further measurement class needs its own line.
template class TCzynnikDrgan<TPomCzynnikaDrgKonc>;
template class TCzynnikDrgan<TPomCzynnikaDrgOgln>;

// ---------------------------------------------------------------------------------------
// Hand-transmitted vibration

TCzynnikDrganiaK::TCzynnikDrganiaK() : TCzynnikDrgan(u"TCzynnikDrganiaK"_s) {}

QString TCzynnikDrganiaK::TekstObcegoCzynnika() const {
    return u" Blad wewnetrzny! Klasa TCzynnikDrganiaK nie potrafi obsluzyc czynnika "_s;
}

TPanelDrgan& TCzynnikDrganiaK::Panel() const {
    return TuffrmDrgKonc::Forma();
}

void TCzynnikDrganiaK::UstalWersje(TPomCzynnikaDrgKonc& p) {
    p.Wersja =
        WersjaKartyWgDaty(Drgania::Miejscowe, p.DajDatePomiaru(), p.Wersja, framework::zmianaDatyPomiaru());
}

bool TCzynnikDrganiaK::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaDrgKonc& p = wlasny(P);
    const TPanelDrgan& f = Panel();
    p.WartDopK = f.DajWartDopKWgWspSzcz();
    p.WartDopM = f.DajWartDopMWgWspSzcz();
    // These limits use the measurement's own exposure time, which must be up to date before the
    // call. Only the first of the two also depends on the date.
    p.WartDopK01 = DajWartDopK(Drgania::Miejscowe, p.DajDatePomiaru(), p.CzasEksp);
    p.WartDopM01 = DajWartDopM(Drgania::Miejscowe, p.CzasEksp);
    return true;
}

// ---------------------------------------------------------------------------------------
// Whole-body vibration

TCzynnikDrganiaO::TCzynnikDrganiaO() : TCzynnikDrgan(u"TCzynnikDrganiaO"_s) {}

QString TCzynnikDrganiaO::TekstObcegoCzynnika() const {
    return u"Blad wewewnetrzny! Klasa TCzynnikDrganiaO nie potrafi obsluzyc czynnika "_s;
}

TPanelDrgan& TCzynnikDrganiaO::Panel() const {
    return TuffrmDrgOgln::Forma();
}

void TCzynnikDrganiaO::UstalWersje(TPomCzynnikaDrgOgln& p) {
    // Saved before the next statement replaces it; UaktWartDopPom puts it back on a refusal.
    WersjaPoprz = qint16(p.Wersja);
    p.Wersja =
        WersjaKartyWgDaty(Drgania::Ogolne, p.DajDatePomiaru(), p.Wersja, framework::zmianaDatyPomiaru());
}

bool TCzynnikDrganiaO::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaDrgOgln& p = wlasny(P);
    const TPanelDrgan& f = Panel();
    p.WartDopK = f.DajWartDopKWgWspSzcz();
    p.WartDopM = f.DajWartDopMWgWspSzcz();
    // Other versions are finished once the pair from the panel is stored; nothing is asked for
    // them.
    if (p.Wersja != 2 && p.Wersja != 3) return true;
    // UzgodnijWartDopK: a version-2 measurement whose juveniles' limit differs asks first.
    float k = DajWartDopK(Drgania::Ogolne, p.DajDatePomiaru(), p.CzasEksp);
    // The question appears only for version 2 with a differing limit. Any answer but Yes puts the
    // stored value back into k: with 3 stored and 4 computed, k becomes 3 again, counts as
    // unchanged below, and only a different m can still lead to the second question.
    if (p.Wersja == 2 && p.WartDopK01 != k &&
        ui::prompter().yesNo(u"Wartość dopuszczalna  przyspieszenia drgań dla młodocianych"_s,
                             u"Uaktualnić wartość dopuszczalną przyspieszenia drgań dla młodocianych ?"_s) !=
            ui::Answer::Yes)
        k = p.WartDopK01;
    const float m = DajWartDopM(Drgania::Ogolne, p.CzasEksp);
    if (k == p.WartDopK01 && m == p.WartDopM01) return true;
    if (ui::prompter().yesNo(u"Wartości dopuszczalne (metody pomiaru)"_s,
                             u"Uaktualnić wartości dopuszczalne (metody pomiaru) ?"_s) != ui::Answer::Yes) {
        // Only the version goes back; WartDopK and WartDopM were already taken from the panel
        // above and stay.
        p.Wersja = WersjaPoprz;
        return true;
    }
    p.WartDopK01 = k;
    p.WartDopM01 = m;
    ui::prompter().message(u"\n\r Należy sprawdzić poprawność wprowadzonych danych pomiarowych. \n\r"_s);
    // The result is dropped only on this path, where the limits really changed; the earlier
    // returns keep it.
    p.Przysp01 = 0;
    return true;
}

} // namespace kelm::vibration
