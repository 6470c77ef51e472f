#pragma once
// TCzynnikPromPodczerw: the infrared radiation kind (type 46, factor 50004), one physical factor
// behind the check box cbPromPodczerw. Its measurements keep their values in PPrmPodc; the entry
// panel of the card version (gbPromPodczerw, or gbPromPodczerw01 with the version's captions) is
// lent by ThofrmPromPodczerw. Reading the panel back re-checks the card version against the
// measurement date: a date just changed asks whether to switch; the retina value is converted
// between versions 2 and 3, and the card's rows of a card that no longer fits go with the next
// save of the session.

#include "factors/radiation/estimator/estimated_kind.h"
#include "factors/radiation/infrared/measurements.h"

namespace kelm::radiation {

class ThofrmPromPodczerw;

class TCzynnikPromPodczerw : public TRodzajZSzacowaniem<TPomCzynPromPodczerw, RodzajSzacowania::Podczerwien> {
public:
    TCzynnikPromPodczerw();

    // Every limit from the stored times. Always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // The values of another session's measurement: the eye and skin values of version 1 only
    // with their time (and their limit) set; the others as stored.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;

    // The card-version re-check and conversion (see the class comment); F shows the converted
    // values when it shows the measurement.
    static void SprawdzWersje(ThofrmPromPodczerw& F, TPomCzynPromPodczerw& P);
    // The captions of the versions-2-and-3 panel for the version.
    static void UstawEtykietyWersji(int Wersja);

    // The limits under the kind's name (the cards call them).
    static float DajWartDopOka(double t);
    static float DajWartDopSkory(double t);
    static float DajWartDopRogowki(double t);
    static float DajWartDopSkoryTerm(double t);
    static float DajWartDopSiatkowki(int Wersja, int Bodziec, double Alfa, double t);
};

} // namespace kelm::radiation
