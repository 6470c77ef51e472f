#pragma once
// The harmful noise kinds: noise (type 10, factor 30001), infrasound (11, 30002) and ultrasound
// (12, 30003). Each stands for one factor behind one check box of the physical-factor list, keeps
// its measurements' values in its own table through the measurement class's column map, and
// leaves the workstation's factor rows to the common OCzStan protocol. What differs between them
// is data (rules/: versions, limits, pages) and a few overrides below.

#include "factors/noise/measurements.h"
#include "framework/single_factor_kind.h"

namespace kelm::noise {

// The steps the three kinds share, apart from their measurement class.
namespace wspolne {
// The card version after the panel was read back (WersjaPoOdczycie); the question before the
// kind's last period goes through the prompter, and "No" keeps the stored version.
int UstalWersje(RodzajHalasu Rodzaj, int Zapisana, const QDate& DataPom, bool ZmianaDaty);
// Whether the user has changed the measurement date of the factor shown in the session window.
bool ZmianaDatyPomiaru();
QDate DataPomiaru(const framework::TGenPomCzynnika& P);
} // namespace wspolne

template <class Pom>
class TCzynnikHalasuSzkodliwego : public framework::TRodzajJednegoCzynnika<Pom, int(Pom::Rodzaj)> {
    using Baza = framework::TRodzajJednegoCzynnika<Pom, int(Pom::Rodzaj)>;

public:
    static constexpr int IdCzynnika = int(Pom::Rodzaj);

    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override {
        Grupa = QStringLiteral("Fizyczne");
    }
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override {
        this->wlasny(P).UaktLimity();
        return true;
    }
    // The entry pages; a kind whose panels are not part of the program lends none.
    QList<QGroupBox*> DajTabyDlaCzynnika(framework::TGenPomCzynnika& P, framework::TUstawOcenyGrup) override {
        this->wlasny(P);
        return {};
    }
    void ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) override {
        Pom& p = this->wlasny(P);
        UstalWersje(p, wspolne::ZmianaDatyPomiaru());
        p.ObliczKrotn();
    }
    void OdswiezForm(framework::TGenPomCzynnika& P) override { this->wlasny(P); }

    // The card version after the panel was read back (see wspolne::UstalWersje).
    void UstalWersje(Pom& p, bool ZmianaDaty) {
        p.Wersja = wspolne::UstalWersje(Pom::Rodzaj, p.Wersja, wspolne::DataPomiaru(p), ZmianaDaty);
    }

protected:
    explicit TCzynnikHalasuSzkodliwego(const QString& Klasa) : Baza(Klasa, Pom::Mapa()) {}
};

class TCzynnikHalasFiz : public TCzynnikHalasuSzkodliwego<TPomCzynnikaHalasFiz> {
public:
    TCzynnikHalasFiz();
    // The entry panel TvofrmHalasFiz: its pages for the measurement's version and date, filled
    // from the measurement and read back into it (a text that is not a number changes nothing).
    QList<QGroupBox*> DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                         framework::TUstawOcenyGrup UstawOcenyGrup) override;
    void ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) override;
    void OdswiezForm(framework::TGenPomCzynnika& P) override;
    void UstawFormPoZablok(framework::TGenPomCzynnika& P) override;
};

class TCzynnikHalasInfraFiz : public TCzynnikHalasuSzkodliwego<TPomCzynnikaHalasInfraFiz> {
public:
    TCzynnikHalasInfraFiz();
    // Infrasound is a harmful factor only up to 2009-07-16: a later measurement date is refused
    // with the message to remove the factor from the session, and the limits stay.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
};

class TCzynnikHalasUltraFiz : public TCzynnikHalasuSzkodliwego<TPomCzynnikaHalasUltraFiz> {
public:
    TCzynnikHalasUltraFiz();
};

} // namespace kelm::noise
