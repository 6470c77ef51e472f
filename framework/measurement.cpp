/*
 * Holds one factor's measurement within a session and copies its data from another measurement.
 * The measurement owns its factor specification but only points to its session, and either may be
 * null, in which case the getters return 0, nullptr or an empty string. Both copies take columns
 * through KopiujKolumny first and then overwrite fields that must differ in the target.
 */
#include "framework/measurement.h"

#include "framework/factor_kind.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"

namespace kelm::framework {

TGenPomCzynnika::TGenPomCzynnika(TSesjaPom* Sesja_, std::unique_ptr<TGenSpecCzynnik> SpecCzynnik_)
    : SpecCzynnik(std::move(SpecCzynnik_)), Sesja(Sesja_) {}

TGenPomCzynnika::~TGenPomCzynnika() = default;

std::unique_ptr<TGenPomCzynnika> TGenPomCzynnika::CreateZDanymi(TSesjaPom* Sesja,
                                                                std::unique_ptr<TGenSpecCzynnik> SpecCzynnik,
                                                                db::Transaction& Tr) {
    auto Pom = std::make_unique<TGenPomCzynnika>(Sesja, std::move(SpecCzynnik));
    Pom->DBReadPom(Tr);
    return Pom;
}

int TGenPomCzynnika::DajIdCzynn() const {
    return SpecCzynnik ? SpecCzynnik->ID : 0;
}

TGenCzynnik* TGenPomCzynnika::DajCzynnik() const {
    return SpecCzynnik ? SpecCzynnik->Czynnik : nullptr;
}

QString TGenPomCzynnika::DajNazweCzynn() const {
    return SpecCzynnik ? SpecCzynnik->Nazwa : QString();
}

int TGenPomCzynnika::IdSesji() const {
    return Sesja ? Sesja->ID : 0;
}

// Measurements lacking both session and specification share the key {0, 0}.
KluczPomiaru KluczPomiaru::Z(const TGenPomCzynnika& P) {
    return {P.Sesja ? P.Sesja->ID : 0, P.DajIdCzynn()};
}

int TGenPomCzynnika::IdStanowiska() const {
    return Sesja ? Sesja->IdStan : 0;
}

// -1 marks a value as absent, which keeps it distinct from a real result of 0.
void TGenPomCzynnika::UstawKrotnosciBrak() {
    MAKS_M = MAKS_K = MAKS_KC = MAKS_ML = -1.0f;
    WYB_M = WYB_K = WYB_KC = WYB_ML = -1.0f;
    Wart = -1.0f;
    WartDop_M = WartDop_K = WartDop_Kc = WartDop_Ml = -1.0f;
}

void TGenPomCzynnika::KopiujDane(const TGenPomCzynnika& Z) {
    KopiujKolumny(Z, kKopiaPomiaru | kKopiaWypadkow | kKopiaDodInfo | kKopiaOsoby | kKopiaIdent);
    Interpretacja = Z.Interpretacja;
    Mierzony = 0;
    Status = 1;
    NrKartyPom = 0;
    // The kind runs after the resets, so it sees Mierzony 0 and Status 1 and may change them.
    if (TGenCzynnik* Kind = DajCzynnik()) Kind->KopiujPom(Z, *this);
    // += adds to what the target already holds, so a repeated copy adds the entries again.
    Metody += Z.Metody;
    OchrZb += Z.OchrZb;
    OchrOsob += Z.OchrOsob;
    MetZmRyz += Z.MetZmRyz;
}

void TGenPomCzynnika::KopiujDaneWgOpcji(const TGenPomCzynnika& Z, const OpcjeKopii& Opcje) {
    // With only Wypadki set, the mask is kKopiaPomiaru | kKopiaWypadkow.
    KopiujKolumny(Z, kKopiaPomiaru | (Opcje.Wypadki ? kKopiaWypadkow : 0u) | (Opcje.DodInfo ? kKopiaDodInfo : 0u));
    Mierzony = Z.Mierzony;
    NrKartyPom = Z.NrKartyPom;
    IdPracow = -1; // the employee belongs to the other workstation
    if (Opcje.DaneSzczeg) Status = Z.Status;
    if (Opcje.DodInfo) {
        Interpretacja = Z.Interpretacja;
        Ident.clear();
    }
    if (Opcje.Metody) Metody += Z.Metody;
    if (Opcje.SrodkiOchr) {
        OchrZb += Z.OchrZb;
        OchrOsob += Z.OchrOsob;
        MetZmRyz += Z.MetZmRyz;
    }
}

} // namespace kelm::framework
