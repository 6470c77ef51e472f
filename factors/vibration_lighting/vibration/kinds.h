#pragma once
// The vibration kinds: hand-transmitted (type 37, factor 10100, check box cbDrgKoncz) and
// whole-body vibration (type 38, factor 10200, check box cbDrgOgolne). Each stands for one
// factor of the physical-factor list, keeps its measurements in its own table (PDrgKonc,
// PDrgOgln) through the measurement class's column map and lends the boxes of its entry form
// (TuffrmDrgKonc, TuffrmDrgOgln) to the measurement-session window.

#include "factors/vibration_lighting/vibration/measurements.h"
#include "framework/single_factor_kind.h"

namespace kelm::vibration {

class TPanelDrgan;

template <class Pom> class TCzynnikDrgan : public framework::TRodzajJednegoCzynnika<Pom, int(Pom::Rodzaj)> {
    using Baza = framework::TRodzajJednegoCzynnika<Pom, int(Pom::Rodzaj)>;

public:
    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override;
    // The limits follow the exposure time: the window reads the panel again and refreshes them.
    bool ZmianaCzasuEksp(framework::TGenPomCzynnika& P, QString& Tekst) override;

protected:
    // Bound to the kind's form (Panel()): the version-1 box or the later one (its caption the
    // factor's name), then the action-threshold box from the measurement date 2005-08-27; reading
    // it back takes the card version from the measurement date, then every value of the panel (all
    // texts are checked first: a text that is not a number takes none of them, the version
    // included), then the multiples; the calculator stays usable on a read-only panel.
    explicit TCzynnikDrgan(const QString& Klasa);
    // The text of the exception for a measurement of another factor.
    virtual QString TekstObcegoCzynnika() const = 0;
    virtual TPanelDrgan& Panel() const = 0;
    // The card version after the date (see WersjaKartyWgDaty).
    virtual void UstalWersje(Pom& p) = 0;
};

class TCzynnikDrganiaK : public TCzynnikDrgan<TPomCzynnikaDrgKonc> {
public:
    TCzynnikDrganiaK();
    // Version-1 limits from the crest factor last entered on the panel, the later limits from
    // the exposure time; nothing is asked.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;

protected:
    QString TekstObcegoCzynnika() const override;
    TPanelDrgan& Panel() const override;
    void UstalWersje(TPomCzynnikaDrgKonc& p) override;
};

class TCzynnikDrganiaO : public TCzynnikDrgan<TPomCzynnikaDrgOgln> {
public:
    TCzynnikDrganiaO();
    // Version-1 limits from the plane and crest factor of the panel; in versions 2 and 3 the
    // limits of the date and exposure time after the user's consent (No keeps the previous
    // version and the stored limits).
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;

    // The card version the measurement had before the last reading of the panel.
    qint16 WersjaPoprz = 0;

protected:
    QString TekstObcegoCzynnika() const override;
    TPanelDrgan& Panel() const override;
    void UstalWersje(TPomCzynnikaDrgOgln& p) override;
};

} // namespace kelm::vibration
