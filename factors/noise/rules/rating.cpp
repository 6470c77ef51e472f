/*
 * Rates multiples as levels 10, 20 or 30 and joins each level with a period text into the code of
 * a worker group. The panel functions run one Przebieg per rating: they set the selectors, rate
 * the largest multiple with ocen, let niepewnosc re-rate the ends of the uncertainty interval,
 * build the code with kod and finish with zakoncz. The pass holds one period text that ocen may
 * overwrite, so the order of these calls decides which period a code gets. The band functions need
 * no pass and return bare levels.
 */
#include "factors/noise/rules/rating.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kelm::noise {

// PolowaMala decides only the boundary: exactly 0.5 gives 10 with it and 20 without it. Exactly 1
// is still 20, and anything above gives 30.
int PoziomZKrotnosci(float k, bool PolowaMala) {
    if (k < 0.5f || (PolowaMala && k <= 0.5f)) return 10;
    if (k <= 1.0f) return 20;
    return 30;
}

int OcenKalkulatora(float k) {
    // Exactly 0.5 is low here whatever the date, as in PoziomZKrotnosci with PolowaMala set.
    if (k <= 0.5f) return 10;
    if (k <= 1.0f) return 20;
    return 30;
}

int KodOcenyZOkresem(int Poziom, const QString& Okres) {
    if (Okres.isEmpty()) return Poziom;
    // The digits are joined as text, not added: level 20 with period "12" becomes 2012. An empty
    // period leaves the bare level.
    return core::StrToInt(QString::number(Poziom) + Okres);
}

float KrotnoscWyswietlana(float k) {
    return static_cast<float>(core::WartoscWyswietlana(k));
}

namespace {

using core::KrotnoscCisn;
using core::KrotnoscEnerg;
using core::najwieksza;

// The worker groups whose presence makes a doubtful grade count.
enum class Grupa { MK, KC, Ml, KCMl, Wszyscy };

// Tells whether a doubtful result concerns anyone counted at the workplace. niepewnosc ignores a
// doubtful interval when this is false.
bool obecna(Grupa g, const Zatrudnieni& z) {
    const bool mk = z.Mezczyzn > 0 || z.Kobiet > 0;
    const bool kc = z.KobietWCiazy > 0;
    const bool ml = z.Mlodocianych > 0 || z.MlodocianychKobiet > 0;
    if (!mk && !kc && !ml) return true; // nobody counted: every group counts
    switch (g) {
    case Grupa::MK:
        return mk;
    case Grupa::KC:
        return kc;
    case Grupa::Ml:
        return ml;
    case Grupa::KCMl:
        return kc || ml;
    case Grupa::Wszyscy:
        return true;
    }
    return true;
}

// Chooses the formula with which niepewnosc recomputes a multiple from a level. It must match the
// rule behind the parameter's own multiple, or the interval would be rated on another scale.
enum class Rodzaj { Energia, Cisnienie };

const QString kOstrzezenieParametru = QStringLiteral(
    "Należy powtórzyć pomiary, stosując metodę o mniejszej niepewności pomiaru,\n\rgdyż bezwzględna różnica "
    "pomiędzy wartością parametru\n\ra wartością kryterialną jest mniejsza od niepewności pomiaru.");
const QString kOstrzezenieUltra = QStringLiteral(
    "Należy powtórzyć pomiary, stosując metodę o mniejszej niepewności pomiaru,\n\rgdyż bezwzględna różnica "
    "pomiędzy wartością poziomu ciśnienia akustycznego\n\ra wartością kryterialną jest mniejsza od "
    "niepewności "
    "pomiaru.");

// One rating pass of a panel: the period text shared by the pass, the doubtful flag and the
// warning shown at most once.
class Przebieg {
public:
    // The window is held by reference and must outlive the pass. The warning state is copied into
    // the result, so the caller has to take the updated state from there.
    Przebieg(RodzajHalasu rodzaj, int wersja, const OknoPomiaru& okno, StanOstrzezenia stan)
        : m_rodzaj(rodzaj), m_wersja(wersja), m_okno(okno), m_reguly(RegulyDla(rodzaj)) {
        m_wynik.Stan = stan;
    }

    // Names the group counts handed to the previous-measurement callbacks. Set them before ocen,
    // because ocen may call those callbacks while it works out the period.
    void selektory(int m, int k, int kc, int ml) { m_wynik.Selektory = {m, k, kc, ml}; }
    const Zatrudnieni& ile() const { return m_okno.Ile; }
    // The uncertainty checks run from the kind's first uncertainty version with the option on.
    bool sprawdzac() const { return NiepewnoscWidoczna(m_rodzaj, m_wersja, m_okno.RyzykoCNP); }
    // An empty measurement date fails every such test, so rules that start on a date stay off.
    bool dataOd(const QDate& od) const { return m_okno.DataPom.isValid() && m_okno.DataPom >= od; }

    // OcenKrotnosc: the level of k; from the kind's first period date also the period text.
    int ocen(float k) {
        const bool polowaMala = m_reguly.PolowaMalaOd.isValid() && dataOd(m_reguly.PolowaMalaOd);
        if (m_rodzaj == RodzajHalasu::HalasInfraUc)
            okresInfraUc(k);
        else if (dataOd(m_reguly.OkresyOd))
            okres(k);
        // The level uses the unrounded multiple while the period uses two decimals. A multiple of
        // 0.504 rates 20, yet rounds to 0.50 and gets period "24", so its code is 2024.
        return PoziomZKrotnosci(k, polowaMala);
    }

    // Uses the period left by the latest ocen call, including the calls made inside niepewnosc.
    // Call it before the next group is rated.
    int kod(int poziom) const { return KodOcenyZOkresem(poziom, m_okres); }

    // SprawdzNiepewnosc: true when the interval of the measured value rates differently and the
    // group is present; shows the warning when it is due.
    bool niepewnosc(Rodzaj rodzaj, const Parametr& p, Grupa grupa) {
        // Leaving here re-rates nothing, so the period text stays as it was.
        if (!m_okno.Aktywne || p.U == 0) return false;
        // A one-sided interval starts at the measured level itself, so only the upper end can
        // change the rating.
        const float dolna = PrzedzialJednostronny(m_rodzaj, m_wersja) ? p.L : p.L - p.U;
        const auto krotnosc = [&](float l) {
            return rodzaj == Rodzaj::Energia ? KrotnoscEnerg(l, p.Ldop) : KrotnoscCisn(l, p.Ldop);
        };
        // Both ends are rated with ocen, the upper one last, so its period remains in the pass
        // even when the levels agree. For an energy multiple with limit 85, level 84 and
        // uncertainty 1.5, the ends 82.5 and 85.5 give about 0.56 and 1.12, hence 20 and 30, which
        // is doubtful.
        const int poziomDolny = ocen(krotnosc(dolna));
        const int poziomGorny = ocen(krotnosc(p.L + p.U));
        if (poziomDolny == poziomGorny || !obecna(grupa, m_okno.Ile)) return false;
        StanOstrzezenia& s = m_wynik.Stan;
        // The first doubtful result shows the warning and then silences later ones.
        // ZadanieOstrzezenia forces it once more and is used up by that.
        if (!s.PominKomunikat || s.ZadanieOstrzezenia) {
            m_wynik.Ostrzezenie =
                m_rodzaj == RodzajHalasu::HalasUltraFiz ? kOstrzezenieUltra : kOstrzezenieParametru;
            s.PominKomunikat = true;
            s.ZadanieOstrzezenia = false;
        }
        // Set even when the warning is silenced, because zakoncz derives OcenaCNP from it.
        m_wynik.Watpliwa = true;
        return true;
    }

    WynikOceny zakoncz(int m, int k, int kc, int ml) {
        m_wynik.Kody = {m, k, kc, ml};
        if (m_okno.Aktywne && m_okno.RyzykoCNP) m_wynik.OcenaCNP = m_wynik.Watpliwa ? 1 : 0;
        // A pass without doubt re-arms the warning, so the next doubtful rating shows it again.
        if (!m_wynik.Watpliwa) m_wynik.Stan.PominKomunikat = false;
        return m_wynik;
    }

private:
    // k rounded to two decimals as the fixed text with 7 digits shows it.
    static double dwaMiejsca(float k) {
        return core::StrToFloat(core::FloatToStrF(k, core::TFloatFormat::ffFixed, 7, 2));
    }

    bool poprzedni(const QString& prog, int miesiace) const {
        // A callback that is not set counts as a negative answer.
        return m_okno.SprawdzPoprzPomiar && m_okno.SprawdzPoprzPomiar(m_wynik.Selektory, prog, miesiace);
    }

    // Sets "12" above 0.5 and "24" otherwise; "99" replaces "24" when the multiple is small enough
    // and the previous-measurement callback agrees.
    void okres(float k) {
        const double r = dwaMiejsca(k);
        m_okres = r > 0.5 ? QStringLiteral("12") : QStringLiteral("24");
        // From this date the bound is 0.2 and the callback gets 24 months; before it, or without a
        // date, 0.1 and 0 months. A multiple of 0.15 is therefore looked up only under the newer
        // rule. The callback is not called above the bound.
        if (dataOd(DataProguPoprzPomiaru())) {
            if (r <= 0.2 && poprzedni(QStringLiteral("0.2"), 24)) m_okres = QStringLiteral("99");
        } else if (r <= 0.1 && poprzedni(QStringLiteral("0.1"), 0)) {
            m_okres = QStringLiteral("99");
        }
    }

    // Onerous infrasound: the session's date stands in for an empty measurement date, and only
    // a multiple of at most 0.1 can end the measurements.
    void okresInfraUc(float k) {
        // The fallback concerns the period only. The rule for exactly 0.5 in ocen still needs a
        // real measurement date.
        const QDate data = m_okno.DataPom.isValid() ? m_okno.DataPom : m_okno.DataSesji;
        if (!data.isValid() || data < m_reguly.OkresyOd) return;
        const double r = dwaMiejsca(k);
        if (r <= 0.1 && m_okno.SprawdzPoprzPomiar01 && m_okno.SprawdzPoprzPomiar01(m_wynik.Selektory))
            m_okres = QStringLiteral("99");
        else
            m_okres = r > 0.5 ? QStringLiteral("12") : QStringLiteral("24");
    }

    RodzajHalasu m_rodzaj;
    int m_wersja;
    const OknoPomiaru& m_okno;
    const RegulyRodzaju& m_reguly;
    // Empty until a period rule applies, which makes kod return the bare level. It is not cleared
    // between groups, but each ocen call replaces it once the rule applies.
    QString m_okres;
    WynikOceny m_wynik;
};

// Not smaller than any of the others.
bool nieMniejsza(float k, std::initializer_list<float> inne) {
    // Equal values pass, so when two parameters tie for the largest multiple, both get their
    // uncertainty check.
    return std::all_of(inne.begin(), inne.end(), [k](float x) { return k >= x; });
}

} // namespace

// ---------------------------------------------------------------------------------------
// Harmful noise

WynikOceny DajOceneHalasFiz(const PanelHalasFiz& p, const OknoPomiaru& okno, StanOstrzezenia stan) {
    Przebieg przebieg(RodzajHalasu::HalasFiz, p.Wersja, okno, stan);
    const Zatrudnieni& ile = okno.Ile;
    const bool checks = przebieg.sprawdzac();

    // One group: a), c), b) checked in this order when not smaller than the other two.
    const auto grupa = [&](const Parametr& a, const Parametr& b, const Parametr& c, Grupa g) {
        // The returned level comes from the measured multiples alone. The checks below can mark
        // the result doubtful and change the period, but not this level.
        const int poziom = przebieg.ocen(najwieksza({a.Krotnosc, c.Krotnosc, b.Krotnosc}));
        if (checks) {
            if (nieMniejsza(a.Krotnosc, {b.Krotnosc, c.Krotnosc})) przebieg.niepewnosc(Rodzaj::Energia, a, g);
            if (nieMniejsza(c.Krotnosc, {a.Krotnosc, b.Krotnosc}))
                przebieg.niepewnosc(Rodzaj::Cisnienie, c, g);
            if (nieMniejsza(b.Krotnosc, {a.Krotnosc, c.Krotnosc}))
                przebieg.niepewnosc(Rodzaj::Cisnienie, b, g);
        }
        return poziom;
    };

    przebieg.selektory(ile.Mezczyzn, ile.Kobiet, 0, 0);
    int poziom = grupa(p.Poz, p.Szcz, p.Maks, Grupa::MK);
    // From 2011-04-16 an exposure level above its action threshold is at least medium.
    if (p.Wersja >= 3 && przebieg.dataOd(DataZmianyOceny()) && poziom == 10 && p.Poz.L > p.ProgDzPoz)
        poziom = 20;
    // Raising the level leaves the period as it is: a 10 with "24" becomes 2024. The code must be
    // built before the next group is rated and replaces the period.
    const int kodMK = przebieg.kod(poziom);

    // Period 1 has no peak and maximum limits of their own for pregnant women and juveniles.
    const Parametr& szczKM = p.Wersja == 1 ? p.Szcz : p.SzczKM;
    const Parametr& maksKM = p.Wersja == 1 ? p.Maks : p.MaksKM;
    przebieg.selektory(0, 0, ile.KobietWCiazy, 0);
    const int kodKC = przebieg.kod(grupa(p.PozK, szczKM, maksKM, Grupa::KC));
    // Juveniles of both sexes share one selector, so their counts are added.
    przebieg.selektory(0, 0, 0, ile.Mlodocianych + ile.MlodocianychKobiet);
    const int kodMl = przebieg.kod(grupa(p.PozM, szczKM, maksKM, Grupa::Ml));
    return przebieg.zakoncz(kodMK, kodMK, kodKC, kodMl);
}

// ---------------------------------------------------------------------------------------
// Onerous noise

WynikOceny DajOceneHalasUc(const PanelHalasUc& p, const OknoPomiaru& okno, StanOstrzezenia stan) {
    Przebieg przebieg(RodzajHalasu::HalasUc, p.Wersja, okno, stan);
    const Zatrudnieni& ile = okno.Ile;
    const bool checks = przebieg.sprawdzac();

    // The codes are joined before the checks: the checks leave this panel's periods alone.
    const auto sprawdz = [&](const Parametr& b, const Parametr& c, Grupa gbc) {
        if (!checks) return;
        // This parameter has one limit for all groups, so its doubt counts whichever workers are
        // present.
        const Parametr& a = p.Poz;
        if (nieMniejsza(a.Krotnosc, {b.Krotnosc, c.Krotnosc}))
            przebieg.niepewnosc(Rodzaj::Energia, a, Grupa::Wszyscy);
        if (nieMniejsza(c.Krotnosc, {a.Krotnosc, b.Krotnosc})) przebieg.niepewnosc(Rodzaj::Cisnienie, c, gbc);
        if (nieMniejsza(b.Krotnosc, {a.Krotnosc, c.Krotnosc})) przebieg.niepewnosc(Rodzaj::Cisnienie, b, gbc);
    };

    przebieg.selektory(ile.Mezczyzn, ile.Kobiet, 0, 0);
    const int kodMK =
        przebieg.kod(przebieg.ocen(najwieksza({p.Poz.Krotnosc, p.Szcz.Krotnosc, p.Maks.Krotnosc})));
    sprawdz(p.Szcz, p.Maks, Grupa::MK);

    // Pregnant women and juveniles are rated as one group, so both selectors are set for the same
    // lookup.
    przebieg.selektory(0, 0, ile.KobietWCiazy, ile.Mlodocianych + ile.MlodocianychKobiet);
    const int kodKM = przebieg.kod(przebieg.ocen(najwieksza(
        {p.Poz.Krotnosc, p.Szcz.Krotnosc, p.Maks.Krotnosc, p.SzczKM.Krotnosc, p.MaksKM.Krotnosc})));
    // Compares the exposure multiple with this group's own peak and maximum multiples. The general
    // ones were already checked with the adults.
    sprawdz(p.SzczKM, p.MaksKM, Grupa::KCMl);
    return przebieg.zakoncz(kodMK, kodMK, kodKM, kodKM);
}

// ---------------------------------------------------------------------------------------
// Harmful infrasound

namespace {

// Repeats the date test of ocen for the band ratings, which run without a pass.
bool polowaMala(RodzajHalasu rodzaj, const QDate& dataPom) {
    const QDate od = RegulyDla(rodzaj).PolowaMalaOd;
    return od.isValid() && dataPom.isValid() && dataPom >= od;
}

} // namespace

KodyOceny DajOcenePasmInfraFiz(const std::array<PasmoPaneluInfraFiz, 4>& pasma, const QDate& DataPom) {
    float mk = 0, km = 0;
    for (const PasmoPaneluInfraFiz& p : pasma) {
        mk = najwieksza({mk, p.KrPoz, p.KrMaks});
        // KrMaks counts for both groups because the bands have one maximum limit. Only the band
        // level has a separate multiple for pregnant women and juveniles.
        km = najwieksza({km, p.KrMaks, p.KrPozKM});
    }
    const bool polowa = polowaMala(RodzajHalasu::HalasInfraFiz, DataPom);
    // The band ratings return bare levels without a period, so 10, 20 or 30 is the whole code.
    const int poziomMK = PoziomZKrotnosci(mk, polowa), poziomKM = PoziomZKrotnosci(km, polowa);
    return {poziomMK, poziomMK, poziomKM, poziomKM};
}

WynikOceny DajOceneInfraFiz(const PanelInfraFiz& p, const OknoPomiaru& okno, StanOstrzezenia stan) {
    Przebieg przebieg(RodzajHalasu::HalasInfraFiz, p.Wersja, okno, stan);
    const Zatrudnieni& ile = okno.Ile;
    const bool checks = przebieg.sprawdzac();

    przebieg.selektory(ile.Mezczyzn, ile.Kobiet, 0, 0);
    const int poziomMK = przebieg.ocen(std::max(p.G.Krotnosc, p.Szcz.Krotnosc));
    if (checks) {
        // Equal multiples check the peak level only.
        if (p.G.Krotnosc > p.Szcz.Krotnosc) przebieg.niepewnosc(Rodzaj::Energia, p.G, Grupa::MK);
        if (p.Szcz.Krotnosc >= p.G.Krotnosc) przebieg.niepewnosc(Rodzaj::Cisnienie, p.Szcz, Grupa::MK);
    }
    // Built after the checks, so a check that ran supplies the period of its upper end. With an
    // energy multiple of 0.45 and an uncertainty of 1 dB the upper end is about 0.57: the level
    // stays 10, but where periods apply the code becomes 1012.
    const int kodMK = przebieg.kod(poziomMK);

    przebieg.selektory(0, 0, ile.KobietWCiazy, ile.Mlodocianych + ile.MlodocianychKobiet);
    const int poziomKM = przebieg.ocen(std::max(p.GKM.Krotnosc, p.SzczKM.Krotnosc));
    if (checks) {
        // Equal multiples check both.
        if (p.GKM.Krotnosc >= p.SzczKM.Krotnosc) przebieg.niepewnosc(Rodzaj::Energia, p.GKM, Grupa::KCMl);
        if (p.SzczKM.Krotnosc >= p.GKM.Krotnosc)
            przebieg.niepewnosc(Rodzaj::Cisnienie, p.SzczKM, Grupa::KCMl);
    }
    const int kodKM = przebieg.kod(poziomKM);
    return przebieg.zakoncz(kodMK, kodMK, kodKM, kodKM);
}

// ---------------------------------------------------------------------------------------
// Onerous infrasound

KodyOceny DajOcenePasmInfraUc(const std::array<PasmoPaneluInfraUc, 4>& pasma, const QDate& DataPom) {
    // The bands have one set of limits, so a single maximum rates all four groups alike.
    float k = 0;
    for (const PasmoPaneluInfraUc& p : pasma)
        k = najwieksza({k, p.KrPoz, p.KrMaks});
    const int poziom = PoziomZKrotnosci(k, polowaMala(RodzajHalasu::HalasInfraUc, DataPom));
    return {poziom, poziom, poziom, poziom};
}

WynikOceny DajOceneInfraUc(const PanelInfraUc& p, const OknoPomiaru& okno, StanOstrzezenia stan) {
    // The G method is version 2; its uncertainty is checked whenever the option is on.
    Przebieg przebieg(RodzajHalasu::HalasInfraUc, 2, okno, stan);
    const Zatrudnieni& ile = okno.Ile;
    const bool checks = przebieg.sprawdzac();
    przebieg.selektory(ile.Mezczyzn, ile.Kobiet, 0, 0);

    // Equal multiples check nothing.
    const auto grupa = [&](const Parametr& g) {
        // The Te multiple competes in both groups, so it can decide both codes and be checked in
        // both.
        const int poziom = przebieg.ocen(std::max(g.Krotnosc, p.Te.Krotnosc));
        if (checks) {
            if (g.Krotnosc > p.Te.Krotnosc) przebieg.niepewnosc(Rodzaj::Energia, g, Grupa::Wszyscy);
            if (p.Te.Krotnosc > g.Krotnosc) przebieg.niepewnosc(Rodzaj::Energia, p.Te, Grupa::Wszyscy);
        }
        return przebieg.kod(poziom);
    };
    // Each call ends by building its code, so the second group's rating cannot alter the first
    // group's period.
    const int kodMK = grupa(p.G8h);
    const int kodKM = grupa(p.G8hKM);
    return przebieg.zakoncz(kodMK, kodMK, kodKM, kodKM);
}

// ---------------------------------------------------------------------------------------
// Ultrasound

bool PrzekroczonyMaksUltra(const std::array<PasmoPaneluUltra1, 11>& pasma) {
    // One band strictly above its limit is enough; a level equal to the limit does not count.
    return std::any_of(pasma.begin(), pasma.end(),
                       [](const PasmoPaneluUltra1& p) { return p.Maks > p.DopMaks; });
}

KodyOceny DajOcenePasmUltra(const std::array<PasmoPaneluUltra1, 11>& pasma, bool PrzekrMaksUltra) {
    // An exceeded maximum level overrides the multiples and rates every group 30. With the option
    // off, the maximum levels have no influence on this rating.
    if (PrzekrMaksUltra && PrzekroczonyMaksUltra(pasma)) return {30, 30, 30, 30};
    float mk = 0, kc = 0, ml = 0;
    for (const PasmoPaneluUltra1& p : pasma) {
        mk = std::max(mk, p.KrPoz);
        kc = std::max(kc, p.KrPozK);
        ml = std::max(ml, p.KrPozM);
    }
    // Passing false means a multiple of exactly 0.5 rates 20 here, whatever the date.
    const int poziomMK = PoziomZKrotnosci(mk, false);
    return {poziomMK, poziomMK, PoziomZKrotnosci(kc, false), PoziomZKrotnosci(ml, false)};
}

WynikOceny DajOceneUltra(const PanelUltra& p, const OknoPomiaru& okno, StanOstrzezenia stan) {
    Przebieg przebieg(RodzajHalasu::HalasUltraFiz, p.Wersja, okno, stan);
    const Zatrudnieni& ile = okno.Ile;
    const bool checks = przebieg.sprawdzac();

    // One group: the level of its largest multiple; every band showing that multiple is checked.
    using Pole = Parametr PasmoPaneluUltra::*;
    // The member pointers choose which level and which maximum field of each band the group uses,
    // so one body serves all three groups.
    const auto grupa = [&](Pole poziomPole, Pole maksPole, Grupa g) {
        float k = 0;
        for (const PasmoPaneluUltra& b : p.Pasma)
            k = najwieksza({k, (b.*poziomPole).Krotnosc, (b.*maksPole).Krotnosc});
        const int poziom = przebieg.ocen(k);
        if (checks) {
            // Bands are matched by the displayed text and not by the float value, so multiples
            // that look equal on the panel are all checked even if their last bits differ.
            const QString pokazana = core::FormatujLiczbeSingle(k);
            for (const PasmoPaneluUltra& b : p.Pasma)
                if (core::FormatujLiczbeSingle((b.*poziomPole).Krotnosc) == pokazana)
                    przebieg.niepewnosc(Rodzaj::Energia, b.*poziomPole, g);
            for (const PasmoPaneluUltra& b : p.Pasma)
                if (core::FormatujLiczbeSingle((b.*maksPole).Krotnosc) == pokazana)
                    przebieg.niepewnosc(Rodzaj::Cisnienie, b.*maksPole, g);
        }
        return przebieg.kod(poziom);
    };

    przebieg.selektory(ile.Mezczyzn, ile.Kobiet, 0, 0);
    const int kodMK = grupa(&PasmoPaneluUltra::L, &PasmoPaneluUltra::Max, Grupa::MK);
    przebieg.selektory(0, 0, 0, ile.Mlodocianych + ile.MlodocianychKobiet);
    const int kodMl = grupa(&PasmoPaneluUltra::LM, &PasmoPaneluUltra::Max, Grupa::Ml);
    przebieg.selektory(0, 0, ile.KobietWCiazy, 0);
    // Before version 4 pregnant women use the same maximum field as the other groups.
    const Pole maksKC = p.Wersja == 4 ? &PasmoPaneluUltra::MaxK1 : &PasmoPaneluUltra::Max;
    const int kodKC = grupa(&PasmoPaneluUltra::LK, maksKC, Grupa::KC);
    // Juveniles were rated before pregnant women, but the codes go out in the fixed order of men,
    // women, pregnant women and juveniles.
    return przebieg.zakoncz(kodMK, kodMK, kodKC, kodMl);
}

// ---------------------------------------------------------------------------------------
// Action thresholds of harmful noise

bool ProgDzialaniaPrzekroczony(float ZmPoz, float ZmSzcz, float ProgDzPoz, float ProgDzSzcz) {
    // Either level alone is enough, and a level equal to its threshold does not exceed it.
    return ZmPoz > ProgDzPoz || ZmSzcz > ProgDzSzcz;
}

std::optional<QString> EtykietaProguDzialania(const QDate& DataPom, float ZmPoz, float ZmSzcz,
                                              float ProgDzPoz, float ProgDzSzcz) {
    // No label at all for an empty or earlier date, which differs from the label saying the
    // threshold is not exceeded. The start date itself gets a label.
    if (!DataPom.isValid() || DataPom < DataProgowDzialania()) return std::nullopt;
    return ProgDzialaniaPrzekroczony(ZmPoz, ZmSzcz, ProgDzPoz, ProgDzSzcz)
               ? QStringLiteral("Próg działania: przekroczony")
               : QStringLiteral("Próg działania: nieprzekroczony");
}

QString DopiskOcenyHalasFiz(const QDate& DataPom, int OcenaKomp, float ZmPoz, float ZmSzcz, float ProgDzPoz,
                            float ProgDzSzcz) {
    // OcenaKomp is compared as a bare level. At 30 the remark is dropped, and a code joined with a
    // period, such as 2012, would drop it too.
    if (!DataPom.isValid() || DataPom < DataProgowDzialania() || OcenaKomp >= 30) return {};
    if (!ProgDzialaniaPrzekroczony(ZmPoz, ZmSzcz, ProgDzPoz, ProgDzSzcz)) return {};
    return QStringLiteral("    (przekr. próg działania)");
}

// ---------------------------------------------------------------------------------------
// Calculator and uncertainty entries

double PoziomRownowazny(double T, double L8h) {
    // The negated test also catches NaN, so the logarithm only ever sees a positive time.
    if (!(T > 0)) return L8h;
    // At T = 480 the level is unchanged. Half that time raises it by about 3 dB: L8h of 85 with T
    // = 240 gives about 88.01.
    return L8h - 10.0 * std::log10(T / 480.0);
}

WpisNiepewnosci SprawdzWpisNiepewnosci(const QString& Tekst) {
    const std::optional<double> v = core::TryStrToFloat(Tekst);
    if (!v) return {BladNiepewnosci::Format, 0};
    const float s = static_cast<float>(*v);
    // Both ends are allowed. The test runs on the single-precision value, and a typed 9.9 becomes
    // slightly less than 9.9 there, so it passes. The negated form also rejects NaN.
    if (!(s >= 0 && s <= 9.9)) return {BladNiepewnosci::Zakres, 0};
    return {BladNiepewnosci::Brak, s};
}

QString KomunikatZakresuNiepewnosci() {
    return QStringLiteral("Zakres niepewności pomiarowej: od 0 dB do 9.9 dB ");
}
QString KomunikatFormatuNiepewnosci() {
    return QStringLiteral("Niepoprawny format danych w polu: niepewność pomiarowa.");
}
QString KomunikatFormatuNiepewnosciKarty() {
    return QStringLiteral("Niepoprawny format danych: pole Niepewność");
}

} // namespace kelm::noise
