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

int TGenPomCzynnika::IdStanowiska() const {
    return Sesja ? Sesja->IdStan : 0;
}

void TGenPomCzynnika::KopiujKrotnosci(const TGenPomCzynnika& Z) {
    MAKS_M = Z.MAKS_M;
    MAKS_K = Z.MAKS_K;
    MAKS_KC = Z.MAKS_KC;
    MAKS_ML = Z.MAKS_ML;
    WYB_M = Z.WYB_M;
    WYB_K = Z.WYB_K;
    WYB_KC = Z.WYB_KC;
    WYB_ML = Z.WYB_ML;
    GrZatr = Z.GrZatr;
    MaxMinKrotn = Z.MaxMinKrotn;
    Jedn = Z.Jedn;
    Wart = Z.Wart;
    WartDop_M = Z.WartDop_M;
    WartDop_K = Z.WartDop_K;
    WartDop_Kc = Z.WartDop_Kc;
    WartDop_Ml = Z.WartDop_Ml;
}

void TGenPomCzynnika::UstawKrotnosciBrak() {
    MAKS_M = MAKS_K = MAKS_KC = MAKS_ML = -1.0f;
    WYB_M = WYB_K = WYB_KC = WYB_ML = -1.0f;
    Wart = -1.0f;
    WartDop_M = WartDop_K = WartDop_Kc = WartDop_Ml = -1.0f;
}

void TGenPomCzynnika::KopiujPomiarIOceny(const TGenPomCzynnika& Z) {
    DataPom = Z.DataPom;
    CzasEksp = Z.CzasEksp;
    Jednostka = Z.Jednostka;
    MiejscePom = Z.MiejscePom;
    Aparatura = Z.Aparatura;
    OpisPracy = Z.OpisPracy;
    KtoWykonal = Z.KtoWykonal;
    KodUpraw = Z.KodUpraw;
    NazwaLab = Z.NazwaLab;
    IdLab = Z.IdLab;
    IdBad = Z.IdBad;
    ZrodloZagr = Z.ZrodloZagr;
    TermNastBad = Z.TermNastBad;
    OcenaKonc = Z.OcenaKonc;
    OcenaKomp = Z.OcenaKomp;
    OcenaM = Z.OcenaM;
    OcenaK = Z.OcenaK;
    OcenaKC = Z.OcenaKC;
    OcenaMl = Z.OcenaMl;
    ZmTerm = Z.ZmTerm;
    OcenaCNP = Z.OcenaCNP;
    KopiujKrotnosci(Z);
}

void TGenPomCzynnika::KopiujDane(const TGenPomCzynnika& Z) {
    KopiujPomiarIOceny(Z);
    IdPracow = Z.IdPracow;
    Wypadki = Z.Wypadki;
    ChorZawod = Z.ChorZawod;
    InneNast = Z.InneNast;
    Uwagi = Z.Uwagi;
    Interpretacja = Z.Interpretacja;
    Ident = Z.Ident;
    UmotZmOceny = Z.UmotZmOceny;
    KosztPom = Z.KosztPom;
    StopkaKartPom = Z.StopkaKartPom;
    Mierzony = 0;
    Status = 1;
    NrKartyPom = 0;
    if (TGenCzynnik* Kind = DajCzynnik()) Kind->KopiujPom(Z, *this);
    Metody += Z.Metody;
    OchrZb += Z.OchrZb;
    OchrOsob += Z.OchrOsob;
    MetZmRyz += Z.MetZmRyz;
}

void TGenPomCzynnika::KopiujDaneWgOpcji(const TGenPomCzynnika& Z, const OpcjeKopii& Opcje) {
    KopiujPomiarIOceny(Z);
    Mierzony = Z.Mierzony;
    NrKartyPom = Z.NrKartyPom;
    IdPracow = -1; // the employee belongs to the other workstation
    if (Opcje.Wypadki) {
        Wypadki = Z.Wypadki;
        ChorZawod = Z.ChorZawod;
        InneNast = Z.InneNast;
    }
    if (Opcje.DaneSzczeg) Status = Z.Status;
    if (Opcje.DodInfo) {
        Uwagi = Z.Uwagi;
        Interpretacja = Z.Interpretacja;
        UmotZmOceny = Z.UmotZmOceny;
        KosztPom = Z.KosztPom;
        StopkaKartPom = Z.StopkaKartPom;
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
