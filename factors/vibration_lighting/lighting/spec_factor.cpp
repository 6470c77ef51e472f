/*
 * Carries the room type of the older lighting norm on top of a general workstation factor. A
 * factor starts from the dictionary through Create or from an existing general factor through Z,
 * in both cases with room ID 0 unless Z was given a lighting factor. UstawPomieszczenie then
 * replaces the four room values together, and Klonuj carries them into each copy.
 */
#include "factors/vibration_lighting/lighting/spec_factor.h"

#include "core/database_connection.h"

namespace kelm::lighting {

TOswSpecCzynnik::TOswSpecCzynnik(int ID, const QString& Kod, const QString& Nazwa, int IDPom_,
                                 const QString& NazwaPom_, float DopNatz_, int KlasaOlsn_,
                                 framework::TStanowisko* Stanowisko, framework::TGenCzynnik* Czynnik,
                                 int IdGrupy, const QString& GrupaDostep, int Typ)
    : TGenSpecCzynnik(ID, Kod, Nazwa, Stanowisko, Czynnik, IdGrupy, GrupaDostep, Typ), IDPom(IDPom_),
      NazwaPom(NazwaPom_), DopNatz(DopNatz_), KlasaOlsn(KlasaOlsn_) {}

std::unique_ptr<TOswSpecCzynnik> TOswSpecCzynnik::Create(int ID, framework::TGenCzynnik* Czynnik,
                                                         framework::TStanowisko* Stanowisko) {
    auto S = std::make_unique<TOswSpecCzynnik>(ID, QString(), QString(), 0, QString(), 0.0f, 0, Stanowisko,
                                               Czynnik, 0, QString(), 0);
    S->CzytajZeSlownika(core::DajBazeDanych());
    return S;
}

std::unique_ptr<TOswSpecCzynnik> TOswSpecCzynnik::Z(std::unique_ptr<framework::TGenSpecCzynnik> Spec) {
    if (!Spec) return nullptr;
    if (auto* o = dynamic_cast<TOswSpecCzynnik*>(Spec.get())) {
        // Ownership has to leave Spec before the same pointer is wrapped again; otherwise two
        // owners would delete one object.
        Spec.release();
        return std::unique_ptr<TOswSpecCzynnik>(o);
    }
    // Spec keeps the original, which is destroyed on return, so pointers to it must not be kept.
    return std::make_unique<TOswSpecCzynnik>(Spec->ID, Spec->Kod, Spec->Nazwa, 0, QString(), 0.0f, 0,
                                             Spec->Stanowisko, Spec->Czynnik, Spec->IdGrupy,
                                             Spec->GrupaDostep, Spec->Typ);
}

std::unique_ptr<framework::TGenSpecCzynnik>
TOswSpecCzynnik::Klonuj(framework::TStanowisko* NaStanowisko) const {
    // The copy belongs to NaStanowisko, not to this factor's workstation; with the default
    // argument it has none.
    return std::make_unique<TOswSpecCzynnik>(ID, Kod, Nazwa, IDPom, NazwaPom, DopNatz, KlasaOlsn,
                                             NaStanowisko, Czynnik, IdGrupy, GrupaDostep, Typ);
}

QString TOswSpecCzynnik::DajOpisPomieszcz() const {
    return NazwaPom;
}

void TOswSpecCzynnik::UstawPomieszczenie(int IDPom_, const QString& NazwaPom_, float DopNatz_,
                                         int KlasaOlsn_) {
    IDPom = IDPom_;
    NazwaPom = NazwaPom_;
    DopNatz = DopNatz_;
    KlasaOlsn = KlasaOlsn_;
}

const TOswSpecCzynnik* JakoOswSpec(const framework::TGenSpecCzynnik* Spec) {
    // Gives nullptr for a null Spec as well as for another factor type, so callers must test the
    // result.
    return dynamic_cast<const TOswSpecCzynnik*>(Spec);
}

} // namespace kelm::lighting
