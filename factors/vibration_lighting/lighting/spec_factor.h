#pragma once
// TOswSpecCzynnik: the illuminance or glare factor on a workstation or in a session with the
// room type of the lighting norm in force before 2004-11-09 (DNDSOsw): its identifier, name,
// smallest admissible mean illuminance and glare class. Copies (session and workstation copies,
// a measurement's own copy) keep the room data.

#include "framework/workstation_factor.h"

namespace kelm::lighting {

class TOswSpecCzynnik : public framework::TGenSpecCzynnik {
public:
    // CreateZDanymi: every value stored unchanged.
    TOswSpecCzynnik(int ID, const QString& Kod, const QString& Nazwa, int IDPom, const QString& NazwaPom,
                    float DopNatz, int KlasaOlsn, framework::TStanowisko* Stanowisko,
                    framework::TGenCzynnik* Czynnik, int IdGrupy, const QString& GrupaDostep, int Typ);
    // Create: the factor read from DCzynn on the program connection, without a room type.
    static std::unique_ptr<TOswSpecCzynnik> Create(int ID, framework::TGenCzynnik* Czynnik,
                                                   framework::TStanowisko* Stanowisko);
    // The factor as a lighting factor: itself when it is one, else a copy without a room type.
    static std::unique_ptr<TOswSpecCzynnik> Z(std::unique_ptr<framework::TGenSpecCzynnik> Spec);

    std::unique_ptr<framework::TGenSpecCzynnik>
    Klonuj(framework::TStanowisko* NaStanowisko = nullptr) const override;
    // The room type's name.
    QString DajOpisPomieszcz() const override;

    // Copies the room data from another factor.
    void UstawPomieszczenie(int IDPom_, const QString& NazwaPom_, float DopNatz_, int KlasaOlsn_);

    int IDPom = 0; // DNDSOsw.ID; 0 for none
    QString NazwaPom;
    float DopNatz = 0; // [lx]
    int KlasaOlsn = 0;
};

// The room data of a factor copy; zeros for a factor that is not a lighting factor.
const TOswSpecCzynnik* JakoOswSpec(const framework::TGenSpecCzynnik* Spec);

} // namespace kelm::lighting
