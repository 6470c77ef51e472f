#pragma once
// The five lighting kinds of the onerous-factor list: illuminance (type 39, 10300,
// cbOswNatezenie), glare (40, 10400, cbOswOlsnienie), uniformity (41, 10500,
// cbOswRownomiernosc), flicker (42, 10600, cbOswTetnienie) and colour rendering (43, 10700,
// cbOswBarwy). Each keeps its measurements in its own table through the measurement class's
// column map and lends the box of the measurement's method version to the session window.
// Illuminance and glare also keep the workstation's room type of the older norm (OOswNatz,
// OOswOlsn) while the reference date lies before 2004-11-09, chosen in TuffrmOswStan.

#include "factors/vibration_lighting/lighting/measurements.h"
#include "factors/vibration_lighting/rules/lighting_limits.h"
#include "framework/single_factor_kind.h"

class QTreeWidget;

namespace kelm::lighting {

class TuffrmOswNatz;
class TuffrmOswOlsn;
class TuffrmOswRown;
class TuffrmOswTetn;
class TuffrmOswBarw;

// Whether the program's reference date lies before the lighting method of 2004-11-09.
bool DataStanuPrzedZmianaOsw();

template <class Pom, class Forma>
class TCzynnikOswietl : public framework::TRodzajJednegoCzynnika<Pom, Pom::Rodzaj> {
    using Baza = framework::TRodzajJednegoCzynnika<Pom, Pom::Rodzaj>;

public:
    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override;

protected:
    // Bound to the form Forma: the box of the measurement's version (a measurement of another
    // factor is an internal error); reading it back takes the version decision, then the panel's
    // values (a text that is not a number takes none of them and leaves the version), then the
    // multiples.
    explicit TCzynnikOswietl(const QString& Klasa);
    // Illuminance, glare, uniformity and colour rendering: the question when a just-changed
    // measurement date brings another method ("Yes" takes it and clears the measured values).
    virtual OdczytPanelu DecyzjaWersji(const Pom& p);
};

// Illuminance and glare: the room type of the older norm on the workstation.
template <class Pom, class Forma> class TCzynnikOswietlZPom : public TCzynnikOswietl<Pom, Forma> {
    using Baza = TCzynnikOswietl<Pom, Forma>;

public:
    // Before 2004-11-09 the room type is chosen in TuffrmOswStan (cancelling leaves the box
    // clear); from that day on the box is simply ticked.
    bool UzupCzynnNaStan(framework::TStanowisko* St, QObject* Kontrolka) override;
    // The factor taken off or put on by the box; the confirmed room type copied into it.
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    // OCzStan rows marked with extra data; the room rows only before 2004-11-09 (later saves leave
    // the older ones in place).
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    // The kind's factors of the workstation with their room types (before 2004-11-09). A room type
    // missing from the dictionary is reported and the factor is kept without its name.
    void DBReadCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    void DodajCzynnikNaStan(framework::TStanowisko* St, int IdCzynn) override;

protected:
    TCzynnikOswietlZPom(const QString& Klasa, QString TabelaPom);
    std::unique_ptr<Pom> UtworzPomiar(framework::TSesjaPom* Sesja,
                                      std::unique_ptr<framework::TGenSpecCzynnik> Spec) override;
    // The factor copy of a stored measurement takes its room data from the row (version 2) or
    // from DNDSOsw (version 1).
    void PoOdczycie(Pom& p, db::Transaction& Tr) override;
    virtual void UstawPomieszczenieKopii(Pom& p, db::Transaction& Tr) = 0;

    const QString m_tabelaPom; // OOswNatz / OOswOlsn: fixed names
};

class TCzynnikOswietlN : public TCzynnikOswietlZPom<TPomCzynnikaOswNatz, TuffrmOswNatz> {
public:
    TCzynnikOswietlN();
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // The DNDSOsw tree into the outline.
    void WczytajRodzajePom(QTreeWidget* Drzewo);

protected:
    void UstawPomieszczenieKopii(TPomCzynnikaOswNatz& p, db::Transaction& Tr) override;
};

class TCzynnikOswietlO : public TCzynnikOswietlZPom<TPomCzynnikaOswOlsn, TuffrmOswOlsn> {
public:
    TCzynnikOswietlO();
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;

protected:
    void UstawPomieszczenieKopii(TPomCzynnikaOswOlsn& p, db::Transaction& Tr) override;
};

class TCzynnikOswietlR : public TCzynnikOswietl<TPomCzynnikaOswRown, TuffrmOswRown> {
public:
    // The activity stays choosable on a read-only page.
    TCzynnikOswietlR();
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
};

class TCzynnikOswietlT : public TCzynnikOswietl<TPomCzynnikaOswTetn, TuffrmOswTetn> {
public:
    TCzynnikOswietlT();
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    // A copy takes the version of its own measurement date (no date: version 1).
    void PoKopiiDanychOgolnych(const framework::TGenPomCzynnika& Zrodlo,
                               framework::TGenPomCzynnika& Cel) override;

protected:
    // Nothing is asked: the measurement date sets the version.
    OdczytPanelu DecyzjaWersji(const TPomCzynnikaOswTetn& p) override;
    void KopiujWlasne(const TPomCzynnikaOswTetn& z, TPomCzynnikaOswTetn& c) override;
};

class TCzynnikOswietlB : public TCzynnikOswietl<TPomCzynnikaOswBarw, TuffrmOswBarw> {
public:
    TCzynnikOswietlB();
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
};

} // namespace kelm::lighting
