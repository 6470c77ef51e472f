#include "framework/measurement.h"

#include "framework/workstation_factor.h"

namespace kelm::framework {

TGenPomCzynnika::TGenPomCzynnika(TSesjaPom* Sesja_, std::unique_ptr<TGenSpecCzynnik> SpecCzynnik_)
    : SpecCzynnik(std::move(SpecCzynnik_)), Sesja(Sesja_) {}

TGenPomCzynnika::~TGenPomCzynnika() = default;

int TGenPomCzynnika::DajIdCzynn() const {
    return SpecCzynnik ? SpecCzynnik->ID : 0;
}

TGenCzynnik* TGenPomCzynnika::DajCzynnik() const {
    return SpecCzynnik ? SpecCzynnik->Czynnik : nullptr;
}

QString TGenPomCzynnika::DajNazweCzynn() const {
    return SpecCzynnik ? SpecCzynnik->Nazwa : QString();
}

} // namespace kelm::framework
