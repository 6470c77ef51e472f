#pragma once
// TCzynnikPromLaser: the laser radiation kind (type 48, factor 50006), one physical factor behind
// the check box cbPromLaser. Its measurements keep their values in PPrmLas; the entry panel is
// lent by ThofrmPromLaser (gbPromLaser for card version 1, gbPromLaser2 for version 2). It also
// offers the first-regulation limits (rules/laser_limits_v1.h) under its own name.

#include "factors/radiation/laser/measurements.h"
#include "factors/radiation/radiation_kind.h"

namespace kelm::radiation {

class TCzynnikPromLaser : public TRodzajPromieniowania<TPomCzynPromLaser> {
public:
    // Bound to ThofrmPromLaser, which writes the measurement as it is edited. Reading it back
    // re-checks the card version against the measurement date (a date just changed asks whether
    // to switch; the exposed organ keeps its meaning), then computes the multiples.
    TCzynnikPromLaser();

    // Version 1: the limit of the measurement's own values. Always true.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // The values of another session's row, taken only when its WartDop is not 0 (the pulse
    // multiple marker stays; the pulse count is read as a whole number).
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
    // Every value but the laser class, the exposed organ and the pulse multiple marker.
    void KopiujPom(const framework::TGenPomCzynnika& Zrodlo, framework::TGenPomCzynnika& Cel) override;
    // An empty measurement (every value 0, no class) filled by KopiujPom.
    void KopiujPomDoSesji(framework::TSesjaPom* Cel, std::unique_ptr<framework::TGenSpecCzynnik> Spec,
                          const framework::TGenPomCzynnika& Zrodlo) override;

    // The card-version re-check of the session window (see the constructor).
    static void SprawdzWersje(TPomCzynPromLaser& P);

    // The first-regulation limits (the version-1 card calls them without a kind).
    static TWartDop DajWartDop(int OkoSkora, int ZrodloOko, float CzasEksp, float DlFali);
    static TWartDop DajMDEOka(int ZrodloOko, float CzasEksp, float DlFali);
    static TWartDop DajMDESkory(float CzasEksp, float DlFali);
    static TWartDop DajWartDopImp(int OkoSkora, int ZrodloOko, float CzasEksp, float CzasImp, float DlFali,
                                  int LiczbaImp, float WartSr, float WartImp);
    static float DajWartZmImp(int OkoSkora, int ZrodloOko, float CzasEksp, float CzasImp, float DlFali,
                              int LiczbaImp, float WartSr, float WartImp);

protected:
    // The pulse multiple marker, which only a session's read takes.
    void PoOdczycie(TPomCzynPromLaser& P, db::Transaction& Tr) override;
};

} // namespace kelm::radiation
