#pragma once
// The rating of a 0 Hz - 300 GHz field measurement as its entry panel gives it to the measurement
// window: two risk levels (A for men and women, B for pregnant women and juveniles) from the
// exposure codes, the pulse text and the indices Wc and Wk; from 2005-05-06 each level joined with
// the months to the next measurement (KodOcenyZOkresem), before that plain levels with a
// next-measurement date 12 or 36 months after the measurement.
//
// The months: from 2011-03-03 (a measurement date given) by the protection zones and the previous
// measurement; otherwise by the card's greatest ratio of measured to admissible field.

#include "core/worker_groups.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace kelm::emf {

using core::OcenyGrup;

// From this date a level carries the months to the next measurement.
QDate DataOkresowEM(); // 2005-05-06
// From this date the months of a dated measurement follow the zones.
QDate DataStrefEM(); // 2011-03-03

// Months: 12, 24, and 99 for "no further periodic measurement".
constexpr int kOkresEM12 = 12;
constexpr int kOkresEM24 = 24;
constexpr int kBezDalszychPomiarowEM = 99;

// The level's digits followed by the two digits of the months, read as one integer (30, 12 ->
// 3012; 10, 99 -> 1099).
constexpr int KodOcenyZOkresemEM(int Poziom, int Miesiace) {
    return Poziom * 100 + Miesiace;
}

// The pulse text of the panel names frequencies with an exceeded pulse limit: neither empty nor
// "nie dotyczy" once trimmed.
bool PrzekroczenieImpulsu(const QString& TekstImpulsu);
// The pulse text as stored: empty for blanks and "nie dotyczy", the text otherwise.
QString ImpulsDoZapisu(const QString& TekstImpulsu);

struct PoziomyEM {
    int A = 0; // men and women
    int B = 0; // pregnant women and juveniles
    bool operator==(const PoziomyEM&) const = default;
};

// The levels, each rule replacing the result of the one before: either exposure "pomijalna"
// 10/10; either "dopuszczalna" 20/30; either "nadmierna" or "niebezpieczna" 30/30; a pulse
// exceedance 30/30; Wc above 1, or else Wk above 1, 30/30.
PoziomyEM PoziomyEM0300(int TypCEksp, int TypKEksp, const QString& TekstImpulsu, double Wc, double Wk);

// One frequency component of the card (PEM0300P): the greatest values at the work position, their
// unit factors and the admissible values WE1 and WH1.
struct SkladowaKartyEM {
    double Wart1Max = 0;    // WART1MAX
    double Wart2Max = 0;    // WART2MAX
    double Wart2MaxKon = 0; // WART2MAXKON
    double PoprWart1 = 0;   // POPRWART1
    double PoprWart2 = 0;   // POPRWART2
    double WE1 = 0;
    double WH1 = 0;
};

// The greatest ratio over the components - electric WART1MAX x POPRWART1 / WE1, magnetic (body)
// WART2MAX x POPRWART2 / WH1 and magnetic (limbs) WART2MAXKON x POPRWART2 / WH1, in single
// precision - rounded to two decimals (the fixed two-decimal text read back); 0 without components. A
// component without an admissible value (WE1 or WH1 of 0: frequencies above 3 GHz have no magnetic limit)
// adds no ratio for it.
double NajwiekszaKrotnoscKarty(const QList<SkladowaKartyEM>& Skladowe);

// What the months to the next measurement depend on. The callbacks are asked only when the rule
// reaches them.
struct DaneOkresuEM {
    QDate DataPom;     // the measurement date of the window; null when the date edit is empty
    int MaxStrefa = 0; // the greater of the two zone codes shown
    // The window's check of the previous measurement (threshold, months).
    std::function<bool(const QString& Prog, int Miesiace)> SprawdzPoprzPomiar;
    // The window's check that the current and the previous measurement both have multiples of at
    // most 0.1.
    std::function<bool()> SprawdzPoprzPomiar01;
    // The components of the session's card.
    std::function<QList<SkladowaKartyEM>()> SkladoweKarty;
    // The next-measurement date the window shows (null: none) and whether the window's remembered
    // measurement date text is empty.
    QDate NastBadOkna;
    bool ZapamietanaDataPusta = false;
};

struct OkresEM {
    int Miesiace = kOkresEM12;
    QDate DataNastBad; // a date taken over from the window; null: none
    bool operator==(const OkresEM&) const = default;
};

// The months: a measurement dated from 2011-03-03 on gets 12 with a zone, else 99 when the previous
// measurement (zone 0, at least 24 months before) qualifies, else 12. Otherwise the card: without
// components 12, and the window's next-measurement date is taken when the remembered date text is
// empty; with components the greatest ratio m: m <= 0.1 and the 0.1 check 99, m <= 0.5 24, else 12.
OkresEM OkresEM0300(const DaneOkresuEM& Dane);

struct OcenaEM {
    OcenyGrup Oceny;
    QDate TerminNast; // null: the window derives it
    bool operator==(const OcenaEM&) const = default;
};

// The ratings sent to the window. The reference date is the measurement date, else the session's.
// From 2005-05-06: A and B each followed by the months of Okres(), with its date. Before (or
// without any date): the plain levels and, for a dated measurement, the date 12 months later when
// Wc is at least 0.5, else 36 months later.
OcenaEM OcenaEM0300(const PoziomyEM& Poziomy, const QDate& DataPom, const QDate& DataSesji, double Wc,
                    const std::function<OkresEM()>& Okres);

} // namespace kelm::emf
