#pragma once
// The measurements of the five probability-index hazards: the index p of the consequences with
// the thresholds P1 and P2 applied to it (TPomPrawd), and the two shapes the hazards take:
//   TPomCiezkosci  - mechanical and special factors: the severity of the consequences beside the
//                    index, the working time and the criteria card's W, Z and N;
//   TPomKoncowy    - explosion and fire, electric current: one final index; the current also
//                    keeps the date of its next test (TPomCzynnPradu).
// Each hazard's class (family folders) adds its table's column map and what is its own.

#include "core/delphi.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::electrical {

class TPomPrawd : public framework::TGenPomCzynnika {
public:
    TPomPrawd(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);

    // The index p (PrawdNast or PrawdKonc).
    virtual float DajWskaznik() const = 0;
    virtual void UstawWskaznik(float p) = 0;

    // What the entry panel shows beside the index: the severity (mechanical and special), the total
    // time of the activities (explosion), the factor's description (special); nullptr or empty for
    // a hazard without it.
    virtual int* CiezkoscNaPanelu() { return nullptr; }
    virtual float* CzasPracNaPanelu() { return nullptr; }
    virtual QString OpisNaPanelu() const { return {}; }

    float Przedz1Prawd = 0.0f; // P1 applied to this measurement
    float Przedz2Prawd = 0.0f; // P2 applied to this measurement

    // p / P2 for every group, the greatest and the chosen multiples alike (-1 without a P2), so
    // that a multiple of 1 or more means the high interval.
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    void ObliczKrotn() override;
    QString DajWynikTytul() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
};

class TPomCiezkosci : public TPomPrawd {
public:
    // A new measurement: severity 1, p 0, working time 480 minutes, W = Z = N = 0.
    TPomCiezkosci(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);

    int CiezkNast = 1; // 1 minor injuries, 2 injuries causing absence, 3 severe injuries
    float PrawdNast = 0.0f;
    int CzasPracy = 480; // working time, minutes
    float W = 0.0f;      // the card's sum of the criteria weights
    float Z = 0.0f;      // the card's sum of the weighted criterion values
    float N = 0.0f;      // the card's assessment level

    float DajWskaznik() const override { return PrawdNast; }
    void UstawWskaznik(float p) override { PrawdNast = p; }
    int* CiezkoscNaPanelu() override { return &CiezkNast; }

    QString DajNazweParamIJedn() const override;
    QString DajWynikPom() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;

    // The eight values in their table's order: CiezkNast, PrawdNast, Przedz1Prawd, Przedz2Prawd,
    // CzasPracy, W, Z, N.
    template <class P> static framework::ColumnMap<P> Kolumny(const QString& Tabela) {
        return framework::ColumnMap<P>(Tabela)
            .integer(QStringLiteral("CiezkNast"), &P::CiezkNast)
            .real(QStringLiteral("PrawdNast"), &P::PrawdNast)
            .real(QStringLiteral("Przedz1Prawd"), &P::Przedz1Prawd)
            .real(QStringLiteral("Przedz2Prawd"), &P::Przedz2Prawd)
            .integer(QStringLiteral("CzasPracy"), &P::CzasPracy)
            .real(QStringLiteral("W"), &P::W)
            .real(QStringLiteral("Z"), &P::Z)
            .real(QStringLiteral("N"), &P::N);
    }
};

class TPomKoncowy : public TPomPrawd {
public:
    using TPomPrawd::TPomPrawd;

    float PrawdKonc = 0.0f; // the final index

    float DajWskaznik() const override { return PrawdKonc; }
    void UstawWskaznik(float p) override { PrawdKonc = p; }

    QString DajNazweParamIJedn() const override;
    QString DajWynikPom() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
};

// Low- and high-voltage electric current: the final index and the date of the next test.
class TPomCzynnPradu : public TPomKoncowy {
public:
    using TPomKoncowy::TPomKoncowy;

    // The date of the next test of the installation (PCzPradNis/PCzPradWys.TermNastBad; 0 none),
    // apart from the measurement's own next-measurement date.
    core::TDateTime TermNastBadPradu = 0;

    // The current has no exposure time.
    QString DajCzasEksp() const override;

    // PrawdKonc, Przedz1Prawd, Przedz2Prawd, TermNastBad.
    template <class P> static framework::ColumnMap<P> Kolumny(const QString& Tabela) {
        return framework::ColumnMap<P>(Tabela)
            .real(QStringLiteral("PrawdKonc"), &P::PrawdKonc)
            .real(QStringLiteral("Przedz1Prawd"), &P::Przedz1Prawd)
            .real(QStringLiteral("Przedz2Prawd"), &P::Przedz2Prawd)
            .timestamp(QStringLiteral("TermNastBad"), &P::TermNastBadPradu);
    }
};

} // namespace kelm::electrical
