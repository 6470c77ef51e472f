#pragma once
// TCzynnikPasmaEM: the kind of one field band before 2001-07-23, driven by the band's row of the
// table of bands: registered six times, as TCzynnikEMstat (type 31, factor 40001) ...
// TCzynnikEM300G (type 36, factor 40006), behind the band's check box of the physical-factor list.
// Its measurements keep their values in the band's card table (one row per session, written from
// the entry panel); the panel is the band's TewfrmPasmoEM.

#include "factors/emf/bands/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::emf {

class TCzynnikPasmaEM : public framework::TRodzajZTabela<TPomCzynPasmaEM> {
public:
    explicit TCzynnikPasmaEM(const OpisPasmaEM& Opis);

    const OpisPasmaEM& Opis() const { return m_opis; }

    // "Fizyczne".
    void DajGrupeCzynn(const framework::TGenSpecCzynnik& SpecCzynnik, QString& Grupa) override;
    // The band's fixed admissible values (10-300 MHz also the admissible time).
    bool UaktWartDopPom(framework::TGenPomCzynnika& Pom) override;
    void IniPolaFormCzynnNaStan(framework::TStanowisko* Stanowisko) override;
    // Ticked with no factor of the band on the workstation: one is added; clear: every factor of
    // the kind is taken off.
    void UaktListeCzynnNaStan(framework::TStanowisko* Stanowisko) override;
    bool UzupCzynnNaStan(framework::TStanowisko* Stanowisko, QObject* Kontrolka) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* Stanowisko, db::Transaction& Tr) override;
    // The OCzStan rows are the whole record: the framework builds the factors.
    void DBReadCzynnNaStan(framework::TStanowisko* Stanowisko, db::Transaction& Tr) override;
    // 0.3-300 GHz: the panel then shows the field kind of the last row read (stationary without one).
    void DBReadPomDlaSesji(framework::TSesjaPom* Sesja, db::Transaction& Tr) override;
    // Without a stored row every value read is 0.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& Pom, db::Transaction& Tr) override;
    // Every band row of the session, whatever factor is named.
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override;

    // 1-100 kHz only: the box's state, and the list box's entry "Pole e - m 1 do 100 kHz".
    bool UzupCzynnStan(QObject* Argument, QObject* CheckBox) override;
    void UaktListeCzynn(QObject* Argument, QListWidget* Lista) override;

protected:
    std::unique_ptr<TPomCzynPasmaEM> UtworzPomiar(framework::TSesjaPom* Sesja,
                                                  std::unique_ptr<framework::TGenSpecCzynnik> Spec) override;
    // A session's band measurement exists only with its band row.
    bool CzytajBezWiersza() const override { return false; }
    void PoOdczycie(TPomCzynPasmaEM& Pom, db::Transaction& Tr) override;
    // The multiples the panel showed.
    void KopiujWlasne(const TPomCzynPasmaEM& Zrodlo, TPomCzynPasmaEM& Cel) override;

private:
    const OpisPasmaEM& m_opis;
};

} // namespace kelm::emf
