#pragma once
// The Risk Score rules (QtCore only): R = S x P x E rated against the five levels of a method
// version, the admissible value of a version, the check of an edited definition with its
// messages, whether an edit changed anything that rates, the split of a "description (value)"
// text, and the result texts and multiples of a Risk Score measurement.

#include <QString>
#include <QStringList>
#include <array>

namespace kelm::own {

inline constexpr int kPoziomowRiskScore = 5;

// The five levels of a version: descriptions, thresholds ("Wart. R [minimum]") and risk codes.
struct PoziomyRiskScore {
    std::array<QString, kPoziomowRiskScore> Opis;
    std::array<double, kPoziomowRiskScore> Ryzyko{};
    std::array<int, kPoziomowRiskScore> KelmRyz{};
};

// The level (0..4) of R: level 1, then each next level only while R is above its threshold
// (strictly: R equal to T2 stays at level 1). T1 takes no part.
int PoziomRiskScore(double R, const std::array<double, kPoziomowRiskScore>& Progi);

// The admissible value of R: the threshold of level 3 when its code is 30, else of level 4 when
// its code is 30, else of level 5.
float WartDopRiskScore(const PoziomyRiskScore& Poziomy);

// The multiple of R before protective measures: R / WartDop; -1 (no multiple) when WartDop is
// not above 0.
float KrotnoscRiskScore(float RPrzed, float WartDop);

// A chosen value as the tab shows it: description + " (" + value + ")".
struct TWartOpis {
    float Wartosc = 0;
    QString Opis;
    bool operator==(const TWartOpis&) const = default;
};
QString TekstWartOpis(const QString& Opis, double Wartosc);
// Splits such a text: the description before the last " (", the value between it and the closing
// ")". An empty text, or one without a number there, gives 0 and the text up to " (".
TWartOpis RozbierzWartOpis(const QString& Tekst);

// The texts of an edited definition as its five grids hold them (data rows only): the value
// column of the P, E and S grids, and the threshold and code columns of the level grid.
struct SiatkiRiskScore {
    QStringList WartP, WartE, WartS;
    QStringList Progi; // 5
    QStringList Kody;  // 5
};
// The first fault of the definition (the message shown), or an empty text when it may be saved.
QString SprawdzDefinicjeRiskScore(const SiatkiRiskScore& S);

// A stored value of one score as compared with the grids.
struct WartoscParametru {
    int Typ = 0; // 1 P, 2 E, 3 S
    float Wartosc = 0;
};
// Whether the grids change anything that rates: a threshold (as FormatujLiczbe prints the stored
// one), a code, the number of values of a score, or a value. Descriptions take no part.
bool CzyBylaZmianaRiskScore(const PoziomyRiskScore& Zapisane, const QList<WartoscParametru>& Parametry,
                            const SiatkiRiskScore& S);

// The eight chosen pairs of a measurement: P, E, S and R before protective measures, then after.
struct ParyRiskScore {
    TWartOpis PPrzed, EPrzed, SPrzed, RPrzed;
    TWartOpis PPo, EPo, SPo, RPo;
};
// The result text; without Skutki (the option showing S after measures off) the after block has
// no " a) " line. Zbiorczy: the text of the summary reports, its two blocks marked for
// UlozBlokiWKolumny.
QString WynikRiskScore(const ParyRiskScore& P, bool Skutki, bool Zbiorczy = false);

// The parameter and unit text (also the result title).
QString NazwaParamRiskScore();

} // namespace kelm::own
