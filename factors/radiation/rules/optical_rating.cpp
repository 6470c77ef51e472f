/*
 * Rates a measured value against its limit and packs level and period into one integer code. The
 * level comes from the unrounded values, the period from the rounded multiple; the codes of
 * several quantities are then joined and spread over the worker groups. The reference date selects
 * the thresholds and the form of the code, so the rating and the group step must get the same
 * date.
 */
#include "factors/radiation/rules/optical_rating.h"

#include "core/delphi.h"
#include "core/number_format.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

// KodZbiorczy takes the largest number as the worst, so the levels must rise with the risk.
constexpr int kPoziomMaly = 10;
constexpr int kPoziomSredni = 20;
constexpr int kPoziomDuzy = 30;
constexpr int kMlodocianiZakaz = 40;
constexpr int kMlodocianiZakazZOkresem = KodOcenyZOkresem(40, kOkres12);

} // namespace

QDate DataOcenZOkresem() {
    return QDate(2005, 5, 6);
}

QDate DataOkresow2011() {
    return QDate(2011, 3, 3);
}

QDate DataOdniesienia(const QDate& DataPom, const QDate& DataSesji) {
    return DataPom.isValid() ? DataPom : DataSesji;
}

double Krotnosc(double WartZm, double WartDop) {
    return WartDop != 0 ? WartZm / WartDop : 0.0;
}

double KrotnoscDoProgu(double Krotnosc, ZaokraglenieKrotnosci Zaokraglenie) {
    // Rounding goes through text and back, so it is kept to finite numbers. A multiple of 0.504
    // passes the 0.5 test with DwaMiejsca (0.50) but not with CzteryCyfry.
    if (!std::isfinite(Krotnosc)) return Krotnosc;
    switch (Zaokraglenie) {
    case ZaokraglenieKrotnosci::DwaMiejsca:
        return core::StrToFloat(core::FloatToStrF(Krotnosc, core::TFloatFormat::ffFixed, 7, 2));
    case ZaokraglenieKrotnosci::CzteryCyfry:
        return core::StrToFloat(core::FloatToStrF(Krotnosc, core::TFloatFormat::ffGeneral, 4, 0));
    case ZaokraglenieKrotnosci::JakWyswietlana:
        return core::WartoscWyswietlana(Krotnosc);
    }
    return Krotnosc;
}

int PoziomRyzyka(const RegulyOcenyOptycznej& Reguly, double WartZm, double WartDop) {
    if (Reguly.ZerowyLimitOkres24 && WartDop <= 0) return kPoziomMaly;
    if (WartZm > WartDop) return kPoziomDuzy;
    const double granica = 0.8 * WartDop;
    // With a limit of 10, a value of 8 is level 10 under DoOsmiuDziesiatych and level 20 under the
    // laser's rule.
    const bool maly =
        Reguly.Granica10 == GranicaPoziomu10::PonizejOsmiuDziesiatych ? WartZm < granica : WartZm <= granica;
    return maly ? kPoziomMaly : kPoziomSredni;
}

int OcenWielkosc(const RegulyOcenyOptycznej& Reguly, double WartZm, double WartDop,
                 const QDate& DataOdniesienia, bool DataPomPusta, const TSprawdzPoprzPomiar& Sprawdz) {
    const int poziom = PoziomRyzyka(Reguly, WartZm, WartDop);
    if (!DataOdniesienia.isValid() || DataOdniesienia < DataOcenZOkresem()) return poziom;
    if (Reguly.ZerowyLimitOkres24 && WartDop <= 0) return KodOcenyZOkresem(poziom, kOkres24);

    const double k = Krotnosc(WartZm, WartDop);
    const auto ponizej = [k](ZaokraglenieKrotnosci z, double prog) { return KrotnoscDoProgu(k, z) <= prog; };
    const auto poprzedni = [&Sprawdz](const QString& prog, int miesiace) {
        // Calling an empty std::function throws, so it is tested first.
        return Sprawdz && Sprawdz(prog, miesiace);
    };
    int okres = kOkres12;
    if (!DataPomPusta && DataOdniesienia >= DataOkresow2011()) {
        // A failed check falls through to the 0.5 test: 0.3 without a qualifying previous
        // measurement still gets the period 24.
        if (ponizej(Reguly.Prog04, 0.4) && poprzedni(u"0.4"_s, 24)) return kBezDalszychPomiarow;
        if (ponizej(Reguly.Prog05Od2011, 0.5)) okres = kOkres24;
    } else {
        if (ponizej(Reguly.Prog01, 0.1) && poprzedni(u"0.1"_s, 0)) return kBezDalszychPomiarow;
        if (ponizej(Reguly.Prog05, 0.5)) okres = kOkres24;
    }
    return KodOcenyZOkresem(poziom, okres);
}

int OcenKrotnosc(const RegulyOcenyOptycznej& Reguly, double Krotnosc, const QDate& DataOdniesienia,
                 bool DataPomPusta, const TSprawdzPoprzPomiar& Sprawdz) {
    return OcenWielkosc(Reguly, Krotnosc, 1.0, DataOdniesienia, DataPomPusta, Sprawdz);
}

int KodZbiorczy(std::initializer_list<int> Kody) {
    if (Kody.size() == 0) return 0;
    // Codes with a period start at 1012, so among them 99 wins only when all are 99: 1012 and 99
    // give 1012. std::max needs at least one element, hence the earlier return.
    const int kod = std::max(Kody);
    return kod == kBezDalszychPomiarow ? KodOcenyZOkresem(kPoziomMaly, kBezDalszychPomiarow) : kod;
}

OcenyGrup OcenyZZakazemMlodocianych(int Dorosli, int Ciezarne, const QDate& DataOdniesienia) {
    const bool zOkresem = DataOdniesienia.isValid() && DataOdniesienia >= DataOcenZOkresem();
    return {Dorosli, Dorosli, Ciezarne, zOkresem ? kMlodocianiZakazZOkresem : kMlodocianiZakaz};
}

} // namespace kelm::radiation
