// Cold microclimate: versions, criterion levels, ratings, multiples and the allowed time.

#include "factors/climate_load/rules/microclimate_cold.h"

#include "core/number_format.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// Each period's Do equals the next one's Od, so with half-open matching a valid date falls in
// exactly one row: 2009-07-17 itself is version 2. Move a boundary in both rows together,
// otherwise a gap or an overlap appears.
const std::array<WersjaMKlimZimny, 3> kWersje{{
    {QDate(), QDate(2009, 7, 17), 1, 2000.0f},
    {QDate(2009, 7, 17), QDate(2012, 1, 5), 2, 1200.0f},
    {QDate(2012, 1, 5), QDate(), 3, -24.0f},
}};

// Above this WCI the level is 20 (below the limit): version 1 and version 2.
double ProgWCI(int Wersja) {
    return Wersja == 1 ? 1200.0 : 600.0;
}

int Wieksza(int A, int B) {
    return A > B ? A : B;
}

OcenyGrup KodyDorosli(int Poziom, int Okres) {
    // The period applies to men and women alone; the other two groups get level 40 with kOkres12
    // whatever the measured level is.
    const int kod = KodOcenyZOkresem(Poziom, Okres);
    return {kod, kod, KodOcenyZOkresem(40, kOkres12), KodOcenyZOkresem(40, kOkres12)};
}

bool OdDaty2011(const QDate& Data) {
    // A null date counts as before the change, so callers then use the earlier period rules.
    return Data.isValid() && Data >= DataOkresow2011();
}

} // namespace

std::span<const WersjaMKlimZimny> WersjeMKlimZimny() {
    return kWersje;
}

int DajWersjeMKlimZimny(const QDate& Data) {
    // Must come before the search: the first row has no lower bound, so a null date, comparing as
    // earlier than its Do, would be taken for version 1.
    if (!Data.isValid()) return 0;
    for (const WersjaMKlimZimny& w : kWersje)
        if ((!w.Od.isValid() || Data >= w.Od) && (!w.Do.isValid() || Data < w.Do)) return w.Wersja;
    return 0;
}

std::optional<float> DajWartDopMKlimZimny(int Wersja) {
    for (const WersjaMKlimZimny& w : kWersje)
        if (w.Wersja == Wersja) return w.WartDop;
    return std::nullopt;
}

std::optional<int> ZmienionaWersjaMKlimZimny(int Zapisana, const QDate& DataPom, bool DataZmieniona) {
    const int wersja = DajWersjeMKlimZimny(DataPom);
    // A stored version is left alone unless the user changed the date. Version 2 with the date
    // changed to 2012-01-05 gives 3; the same date with DataZmieniona false gives none.
    if (wersja == 0 || wersja == Zapisana || !DataZmieniona) return std::nullopt;
    return wersja;
}

QString KomunikatZmianyWersjiMKlimZimny() {
    return u"Nastąpiła zmiana w ocenie ryzyka zawodowego czynnika mikroklimat zimny, zweryfikuj dane pomiarowe"_s;
}

QString DozwCzasEkspCiagla() {
    return u"Eksp. ciągła"_s;
}

int PoziomWCI(int Wersja, double WartZm, double WartDop) {
    // The limit itself already counts as 30, while the lower threshold itself still counts as 10.
    // In version 2 with limit 1200: 1200 gives 30, 900 gives 20, 600 gives 10.
    if (WartZm >= WartDop) return 30;
    if (WartZm > ProgWCI(Wersja)) return 20;
    return 10;
}

int PoziomTwc(double WartZm, double WartDop) {
    // Colder is worse, so the comparisons run the other way than for WCI. With limit -24: -24
    // gives 30, -15 gives 20, -10 gives 10.
    if (WartZm <= WartDop) return 30;
    if (WartZm >= -10.0) return 10;
    return 20;
}

int PoziomOdziezy(double ICLr, double IREQMin, double IREQn) {
    // ICLr 0 is kept out of level 30, as it would otherwise lie below any positive IREQMin. With
    // IREQMin 1.5 and IREQn 2.0: 1.5 gives 30, 1.8 gives 20, 2.0 gives 10.
    if (ICLr != 0.0 && ICLr <= IREQMin) return 30;
    if (IREQMin < ICLr && ICLr < IREQn) return 20;
    return 10;
}

OcenyGrup OcenRyzykoWCI(float WartZm, float WartDop, const QDate& Data, const TSprawdzPoprzPomiar& Sprawdz) {
    const int poziom = PoziomWCI(1, WartZm, WartDop);
    // Without a date, or before DataOcenZOkresem, the ratings are bare levels; later ones also
    // encode a period, so the two forms must not be compared directly.
    if (!Data.isValid() || Data < DataOcenZOkresem()) return {poziom, poziom, 40, 40};
    return KodyDorosli(poziom, OkresWgKrotnosci(WartZm, WartDop, Data, Sprawdz));
}

OcenyGrup OcenRyzykoIREQ(const DaneMKlimZimny& Dane, const QDate& Data, const TSprawdzPoprzPomiar& Sprawdz) {
    const int wci = PoziomWCI(2, Dane.WartZm, Dane.WartDop);
    const int odziez = PoziomOdziezy(Dane.ICLr, Dane.IREQMin, Dane.IREQn);
    // The strict comparison gives a tie to clothing. The level is the same either way, but before
    // the 2011 rules the deciding criterion selects how the period is found.
    const bool decydujeWCI = odziez < wci;
    const int poziom = decydujeWCI ? wci : odziez;
    int okres = kOkres12;
    if (OdDaty2011(Data)) {
        // Level 30 keeps kOkres12 without calling Sprawdz, because the level is tested first.
        if (poziom != 30 && Sprawdz(u"30"_s, 0)) okres = kOkres24;
    } else if (decydujeWCI) {
        const double m = KrotnoscWyswietlana(Dane.WartZm, Dane.WartDop);
        // If Sprawdz refuses, a multiple of 0.1 or less falls through to the next test and gets
        // kOkres24.
        if (m <= 0.1 && Sprawdz(u"0.1"_s, 0))
            okres = kOkresBrak;
        else if (m <= 0.5)
            okres = kOkres24;
    } else if (odziez == 20) {
        okres = kOkres24;
    }
    return KodyDorosli(poziom, okres);
}

OcenyGrup OcenRyzykoTwc(const DaneMKlimZimny& Dane, const QDate& Data, const TSprawdzPoprzPomiar& Sprawdz) {
    const int poziom =
        Wieksza(PoziomTwc(Dane.WartZm, Dane.WartDop), PoziomOdziezy(Dane.ICLr, Dane.IREQMin, Dane.IREQn));
    int okres = kOkres12;
    if (OdDaty2011(Data) && poziom != 30 && Sprawdz(u"30"_s, 0)) okres = kOkres24;
    return KodyDorosli(poziom, okres);
}

KrotnoscMKlimZimny DajKrotnoscMKlimZimny(int Wersja, const DaneMKlimZimny& Dane) {
    if (Wersja == 1) return {KrotnoscMKlim(Dane.WartZm, Dane.WartDop), 0};
    if (Wersja != 2 && Wersja != 3) return {};
    // Guards the division; a missing IREQMin gives multiple 0.
    const float odziez = Dane.IREQMin == 0.0f ? 0.0f : Dane.ICLr / Dane.IREQMin;
    const float zewn = Dane.PracaNaZewn == 1 ? KrotnoscMKlim(Dane.WartZm, Dane.WartDop) : 0.0f;
    const int poziomZewn =
        Wersja == 2 ? PoziomWCI(2, Dane.WartZm, Dane.WartDop) : PoziomTwc(Dane.WartZm, Dane.WartDop);
    // The levels are compared, not the multiples, as the two scales differ. A tie goes to the
    // outdoor multiple. Indoors in version 2 with ICLr 1.8, IREQMin 1.5 and IREQn 2.0, level 10 is
    // below 20, so the result is 1.2 with MaxMinKrotn 1.
    if (poziomZewn < PoziomOdziezy(Dane.ICLr, Dane.IREQMin, Dane.IREQn)) return {odziez, 1};
    return {zewn, 0};
}

int DajKrotnMKlimZimny(int Wersja, const DaneMKlimZimny& Dane) {
    if (Wersja == 1) return Dane.WartZm >= Dane.WartDop ? 30 : 0;
    if (Wersja != 2 && Wersja != 3) return -1;
    const bool odziez = Dane.IREQMin != 0.0f && Dane.ICLr != 0.0f && Dane.ICLr <= Dane.IREQMin;
    // The version picks the direction: a high WCI is bad, and so is a low twc.
    const bool zewn =
        Dane.PracaNaZewn == 1 && (Wersja == 2 ? Dane.WartZm >= Dane.WartDop : Dane.WartZm <= Dane.WartDop);
    return odziez || zewn ? 30 : 0;
}

KrotnosciWydrukuZimny DajKrotnosciWydrukuZimny(double ICLR, double IREQMIN, double WARTZM, double WARTDOP) {
    // Tested against zero only, since in version 3 both outdoor values may be negative: -30 / -24
    // gives 1.25. DajKrotnoscWydruku rejects negative limits instead.
    if (IREQMIN == 0.0) return {};
    return {ICLR / IREQMIN, WARTDOP == 0.0 ? 0.0 : WARTZM / WARTDOP};
}

double DajKrotnoscWydruku(double WARTZM, double WARTDOP) {
    return WARTDOP > 0.0 ? WARTZM / WARTDOP : 0.0;
}

QString DajDozwolonyCzas(double Twc) {
    // NaN fails each comparison below and would otherwise end as forbidden exposure.
    if (std::isnan(Twc)) return {};
    if (Twc > -24.0) return DozwCzasEkspCiagla();
    // The tests run from warm to cold, so each needs just its lower bound. At -24 this gives 530
    // minutes, at -30 it gives 230; at -34 the next formula takes over with about 31.
    if (Twc > -34.0) return core::FormatujLiczbeCyfrZnacz(50.0 * Twc + 1730.0, 0);
    if (Twc > -59.0) return core::FormatujLiczbeCyfrZnacz(0.8333 * Twc + 59.167, 0);
    return u"Eksp. zabroniona"_s;
}

QString DajDozwCzasTxt(const QString& DozwCzas) {
    // Both worded results of DajDozwolonyCzas contain "Eksp", so the unit goes to the minutes:
    // "230" becomes "230 [min]".
    if (DozwCzas.contains(u"Eksp"_s)) return DozwCzas;
    return DozwCzas + u" [min]"_s;
}

} // namespace kelm::climate_load
