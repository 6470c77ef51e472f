#pragma once
// TGenPomCzynnika: the result of one factor in one measurement session. This is the base of
// the measurement classes of the factor families; for now it holds the measured factor (its own
// copy, owned) and the session (referenced) with the three accessors the whole program uses.
// The general data, storage and the virtual operations of a measurement are added here.

#include <QString>
#include <memory>

namespace kelm::framework {

class TGenCzynnik;
class TGenSpecCzynnik;
class TSesjaPom;

class TGenPomCzynnika {
public:
    // Create: a new measurement of the session on its own factor object.
    TGenPomCzynnika(TSesjaPom* Sesja, std::unique_ptr<TGenSpecCzynnik> SpecCzynnik);
    virtual ~TGenPomCzynnika();
    TGenPomCzynnika(const TGenPomCzynnika&) = delete;
    TGenPomCzynnika& operator=(const TGenPomCzynnika&) = delete;

    // The factor identifier, the factor kind and the factor name.
    int DajIdCzynn() const;
    TGenCzynnik* DajCzynnik() const;
    QString DajNazweCzynn() const;

    // The measured factor: the measurement's own copy (no workstation).
    std::unique_ptr<TGenSpecCzynnik> SpecCzynnik;
    // The session (referenced).
    TSesjaPom* Sesja = nullptr;
};

} // namespace kelm::framework
