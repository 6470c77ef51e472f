/*
 * Rates a field measurement in two independent steps. PoziomyEM0300 turns exposure codes, pulse
 * text and indices into levels A and B. OkresEM0300 picks the months to the next measurement from
 * zones or from the card's greatest ratio. OcenaEM0300 takes the levels and a callback yielding
 * such a period, and calls it only for reference dates from DataOkresowEM on. Nothing is kept
 * between calls.
 */
#include "factors/emf/rules/em0300_rating.h"

#include "core/delphi.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::emf {

namespace {

constexpr int kMaly = 10;
constexpr int kSredni = 20;
constexpr int kDuzy = 30;

constexpr int kPomijalna = 0;
constexpr int kDopuszczalna = 1;
constexpr int kNadmierna = 2;
constexpr int kNiebezpieczna = 3;

const QString& nieDotyczy() {
    static const QString t = u"nie dotyczy"_s;
    return t;
}

// The ratio of one value to its admissible value; none (0) without one.
float stosunek(double Wartosc, double Poprawka, double Dopuszczalna) {
    // The zero test prevents a division by zero, and the returned 0 cannot raise a maximum that
    // starts at 0.
    if (Dopuszczalna == 0) return 0.0f;
    // Every operand is narrowed before multiplying; double arithmetic could round differently near
    // a threshold.
    return float(Wartosc) * float(Poprawka) / float(Dopuszczalna);
}

} // namespace

QDate DataOkresowEM() {
    return QDate(2005, 5, 6);
}

QDate DataStrefEM() {
    return QDate(2011, 3, 3);
}

bool PrzekroczenieImpulsu(const QString& TekstImpulsu) {
    const QString t = TekstImpulsu.trimmed();
    return !t.isEmpty() && t != nieDotyczy();
}

QString ImpulsDoZapisu(const QString& TekstImpulsu) {
    // The text is returned untrimmed; trimming serves the test only.
    return PrzekroczenieImpulsu(TekstImpulsu) ? TekstImpulsu : QString();
}

PoziomyEM PoziomyEM0300(int TypCEksp, int TypKEksp, const QString& TekstImpulsu, double Wc, double Wk) {
    PoziomyEM p;
    const auto ktoras = [&](int Kod) { return TypCEksp == Kod || TypKEksp == Kod; };
    // The order matters because later rules overwrite: codes 0 and 1 give 10/10 first, then 20/30.
    // Codes outside 0..3 leave 0/0 here.
    if (ktoras(kPomijalna)) p = {kMaly, kMaly};
    if (ktoras(kDopuszczalna)) p = {kSredni, kDuzy};
    if (ktoras(kNadmierna) || ktoras(kNiebezpieczna)) p = {kDuzy, kDuzy};
    if (PrzekroczenieImpulsu(TekstImpulsu)) p = {kDuzy, kDuzy};
    // An index of exactly 1 does not count as exceeded.
    if (Wc > 1 || Wk > 1) p = {kDuzy, kDuzy};
    return p;
}

double NajwiekszaKrotnoscKarty(const QList<SkladowaKartyEM>& Skladowe) {
    float Elektr = 0, Magn = 0, MagnKon = 0;
    for (const SkladowaKartyEM& s : Skladowe) {
        Elektr = std::max(Elektr, stosunek(s.Wart1Max, s.PoprWart1, s.WE1));
        Magn = std::max(Magn, stosunek(s.Wart2Max, s.PoprWart2, s.WH1));
        MagnKon = std::max(MagnKon, stosunek(s.Wart2MaxKon, s.PoprWart2, s.WH1));
    }
    const float m = std::max({Elektr, Magn, MagnKon});
    // Rounding precedes the threshold tests: 0.504 becomes 0.50 and still meets the 0.5 limit in
    // OkresEM0300.
    return core::StrToFloat(core::FloatToStrF(double(m), core::TFloatFormat::ffFixed, 7, 2));
}

OkresEM OkresEM0300(const DaneOkresuEM& Dane) {
    OkresEM o;
    if (Dane.DataPom.isValid() && Dane.DataPom >= DataStrefEM()) {
        if (Dane.MaxStrefa > 0) return o;
        // An unset callback counts as a failed check, so the default 12 months stay.
        if (Dane.SprawdzPoprzPomiar && Dane.SprawdzPoprzPomiar(u"0"_s, 24))
            o.Miesiace = kBezDalszychPomiarowEM;
        return o;
    }
    const QList<SkladowaKartyEM> Skladowe =
        Dane.SkladoweKarty ? Dane.SkladoweKarty() : QList<SkladowaKartyEM>();
    if (Skladowe.isEmpty()) {
        if (Dane.NastBadOkna.isValid() && Dane.ZapamietanaDataPusta) o.DataNastBad = Dane.NastBadOkna;
        return o;
    }
    const double m = NajwiekszaKrotnoscKarty(Skladowe);
    // When m is at most 0.1 but the check fails or is unset, the next branch applies and gives 24.
    if (m <= 0.1 && Dane.SprawdzPoprzPomiar01 && Dane.SprawdzPoprzPomiar01())
        o.Miesiace = kBezDalszychPomiarowEM;
    else if (m <= 0.5)
        o.Miesiace = kOkresEM24;
    return o;
}

OcenaEM OcenaEM0300(const PoziomyEM& Poziomy, const QDate& DataPom, const QDate& DataSesji, double Wc,
                    const std::function<OkresEM()>& Okres) {
    const QDate Odniesienie = DataPom.isValid() ? DataPom : DataSesji;
    OcenaEM w;
    if (Odniesienie.isValid() && Odniesienie >= DataOkresowEM()) {
        const OkresEM o = Okres ? Okres() : OkresEM{};
        // Level 20 with 24 months gives 2024.
        const int A = KodOcenyZOkresemEM(Poziomy.A, o.Miesiace);
        const int B = KodOcenyZOkresemEM(Poziomy.B, o.Miesiace);
        w.Oceny = {A, A, B, B};
        w.TerminNast = o.DataNastBad;
        return w;
    }
    w.Oceny = {Poziomy.A, Poziomy.A, Poziomy.B, Poziomy.B};
    // Only the measurement date starts this term; a session date alone leaves it null.
    if (DataPom.isValid()) w.TerminNast = core::IncMonth(DataPom, Wc >= 0.5 ? 12 : 36);
    return w;
}

} // namespace kelm::emf
