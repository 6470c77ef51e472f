#pragma once
// The noise kinds: harmful noise (type 10, factor 30001), infrasound (11, 30002) and ultrasound
// (12, 30003), onerous noise (13, 30004) and onerous infrasound (14, 30005). Each stands for one
// factor behind one check box of the physical- or nuisance-factor list, keeps
// its measurements' values in its own table through the measurement class's column map, and
// leaves the workstation's factor rows to the common OCzStan protocol. What differs between them
// is data (rules/: versions, limits, pages) and a few overrides below.

#include "factors/noise/measurements.h"
#include "framework/single_factor_kind.h"

namespace kelm::noise {
class TfrmRodzajPomieszczenia;
class TvofrmHalasInfraUc;
} // namespace kelm::noise

namespace kelm::noise {

// The steps the three kinds share, apart from their measurement class.
namespace wspolne {
// The card version after the panel was read back (WersjaPoOdczycie); the question before the
// kind's last period goes through the prompter, and "No" keeps the stored version.
int UstalWersje(RodzajHalasu Rodzaj, int Zapisana, const QDate& DataPom, bool ZmianaDaty);
QDate DataPomiaru(const framework::TGenPomCzynnika& P);
// The kind's pages for the measurement's card version and date, among the panel's boxes.
QList<QGroupBox*> Strony(RodzajHalasu Rodzaj, const framework::TGenPomCzynnika& P,
                         std::initializer_list<QGroupBox*> Pola);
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
    // The card version after the panel was read back (see wspolne::UstalWersje).
    void UstalWersje(Pom& p, bool ZmianaDaty) {
        p.Wersja = wspolne::UstalWersje(Pom::Rodzaj, p.Wersja, wspolne::DataPomiaru(p), ZmianaDaty);
    }

protected:
    explicit TCzynnikHalasuSzkodliwego(const QString& Klasa) : Baza(Klasa, Pom::Mapa()) {}
};

// Each kind is bound to its entry panel: the pages of the measurement's version and date, filled
// from the measurement and read back into it (a text that is not a number changes nothing, the
// version included); the calculator stays usable on a read-only panel.

// TvofrmHalasFiz.
class TCzynnikHalasFiz : public TCzynnikHalasuSzkodliwego<TPomCzynnikaHalasFiz> {
public:
    TCzynnikHalasFiz();
};

class TCzynnikHalasInfraFiz : public TCzynnikHalasuSzkodliwego<TPomCzynnikaHalasInfraFiz> {
public:
    // TvofrmHalasInfraFiz: the octave bands in version 1, the G-weighted and peak levels later.
    TCzynnikHalasInfraFiz();
    // Infrasound is a harmful factor only up to 2009-07-16: a later measurement date is refused
    // with the message to remove the factor from the session, and the limits stay.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
};

class TCzynnikHalasUltraFiz : public TCzynnikHalasuSzkodliwego<TPomCzynnikaHalasUltraFiz> {
public:
    // TvofrmHalasUltra: the eleven bands in version 1, the seven bands later.
    TCzynnikHalasUltraFiz();
    // The values stored under another session: only the band columns of the measurement's
    // version (ZostawPasmaWersji).
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
};

// The onerous kinds: their factor carries a room type (THalasSpecCzynnik), chosen in the kind's
// room-type dialog when the factor is ticked on the nuisance-factor list, stored in the kind's
// room table (OHalU, OHalInfU: OCzStan rows with Dodatkowe 1) and copied into every measurement.
template <class Pom>
class TCzynnikHalasuUciazliwego : public framework::TRodzajJednegoCzynnika<Pom, int(Pom::Rodzaj)> {
    using Baza = framework::TRodzajJednegoCzynnika<Pom, int(Pom::Rodzaj)>;

public:
    static constexpr int IdCzynnika = int(Pom::Rodzaj);

    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override {
        Grupa = QStringLiteral("Uciążliwe");
    }
    void UstalWersje(Pom& p, bool ZmianaDaty) {
        p.Wersja = wspolne::UstalWersje(Pom::Rodzaj, p.Wersja, wspolne::DataPomiaru(p), ZmianaDaty);
    }

    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override;
    bool UzupCzynnNaStan(framework::TStanowisko* St, QObject* Kontrolka) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    void DBReadCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    void DodajCzynnikNaStan(framework::TStanowisko* St, int IdCzynn) override;

protected:
    explicit TCzynnikHalasuUciazliwego(const QString& Klasa) : Baza(Klasa, Pom::Mapa()) {}

    // The kind's room-type dialog, or nullptr while the reference date asks for no room type.
    virtual TfrmRodzajPomieszczenia* Dialog() const = 0;
    // The room table of the workstations.
    virtual QString TabelaPomieszczen() const = 0;

    // The measurement's factor copy always carries the room type; a stored measurement's copy
    // takes the stored one.
    std::unique_ptr<Pom> UtworzPomiar(framework::TSesjaPom* Sesja,
                                      std::unique_ptr<framework::TGenSpecCzynnik> Spec) override;
    void PoOdczycie(Pom& p, db::Transaction& Tr) override;
    void KopiujWlasne(const Pom& Zrodlo, Pom& Cel) override;
    static int& TypPomiaru(Pom& p);

private:
    bool m_wybranoWDialogu = false; // the dialog closed with "Ok" since the list was filled
};

class TCzynnikHalasUc : public TCzynnikHalasuUciazliwego<TPomCzynnikaHalasUc> {
public:
    // TvofrmHalasUc.
    TCzynnikHalasUc();
    // The room type of the workstation's onerous-noise factor wins over the measurement's, then
    // the limits of that room type are set.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;

protected:
    TfrmRodzajPomieszczenia* Dialog() const override;
    QString TabelaPomieszczen() const override;
};

class TCzynnikHalasInfraUc : public TCzynnikHalasuUciazliwego<TPomCzynnikaHalasInfraUc> {
public:
    // TvofrmHalasInfraUc: the octave bands in version 1, the G-weighted levels in version 2, no
    // page in version 0. The edits are read by the method they were shown with. A measurement
    // dated 2001-07-23 to 2009-07-16 has no method of onerous infrasound: it is not rated, and
    // the user is told why.
    TCzynnikHalasInfraUc();
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;

protected:
    TfrmRodzajPomieszczenia* Dialog() const override;
    QString TabelaPomieszczen() const override;

private:
    void Czytaj(TvofrmHalasInfraUc& f, TPomCzynnikaHalasInfraUc& p);
};

} // namespace kelm::noise
