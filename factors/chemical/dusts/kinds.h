#pragma once
// TCzynnikPyly: the kind of industrial dusts (type 0, factors 25010 to 25440). The dusts of a
// workstation are plain OCzStan rows chosen in the dust dialog TfrmPylyDefCzynnika; a session's
// dust measurement keeps its values in PPyly (the shared columns through the measurement's column
// map, the silica range and the attribute by class). In the session window the kind lends the
// panels of the entry form kyForm, fills them and reads them back, and checks the limit values
// in force (DNDSPylK) when the measurement date changes.

#include "factors/chemical/dusts/measurements.h"
#include "framework/measurement_table.h"

namespace kelm::chemical {

class TfrmPylyDefCzynnika;
class TkyFormPyly;

class TCzynnikPyly : public framework::TRodzajZTabela<TPomCzynnikaPylyGen> {
public:
    // Bound to the dust panels of TkyFormPyly: the kind's panel (before 2018) or gb2018Pyly,
    // titled with the dust's name, and gbLaczNarCzPyly. Reading them back shows a text that is
    // not a number and changes nothing.
    TCzynnikPyly();

    // The dust dialog with its check boxes numbered by factor identifier (made on first use).
    TfrmPylyDefCzynnika& Dialog();

    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override;
    // The limit values in force at the measurement date (or the reference date): none refuses
    // the date after a message; other values or flags are taken over on the user's consent.
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override;
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override;
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override;
    bool UzupCzynnNaStan(framework::TStanowisko* St, QObject* Kontrolka) override;
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override;
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override;
    void DBReadCzynnNaStan(framework::TStanowisko*, db::Transaction&) override {}
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
    void DBUpdatePomDlaSesji(framework::TGenPomCzynnika& P, db::Transaction& Tr) override;
    // The session's summed exposure: each summed dust takes the sum and leaves the panel's list.
    void ZapiszSumeKrotn(framework::TGenPomCzynnika& P) override;
    void CzyscSumeKrotn(framework::TGenPomCzynnika& P) override;

    // The card version of a measurement before the last read-back, and its flags (or the flags as
    // last put on the panel), and whose they are.
    int PoprzWersja = 0;
    int PoprzTypCzynnika = 0;
    framework::KluczPomiaru PoprzPomiar;
    // Remembers the measurement's own version and flags as the ones before a read-back.
    void ZapamietajPoprzednie(const TPomCzynnikaPylyGen& p);

protected:
    std::unique_ptr<TPomCzynnikaPylyGen>
    UtworzPomiar(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec) override;
    void PoOdczycie(TPomCzynnikaPylyGen& p, db::Transaction& Tr) override;
    void KopiujWlasne(const TPomCzynnikaPylyGen& Zrodlo, TPomCzynnikaPylyGen& Cel) override;

private:
    // The steps of the panel binding.
    QList<QGroupBox*> Strony(TkyFormPyly& f, TPomCzynnikaPylyGen& p);
    void Czytaj(TkyFormPyly& f, TPomCzynnikaPylyGen& p);
    void Pokaz(TkyFormPyly& f, TPomCzynnikaPylyGen& p);
    void PoZablokowaniu(TkyFormPyly& f, TPomCzynnikaPylyGen& p);
    void SprawdzIdentyfikator(const TPomCzynnikaPylyGen& p) const;
    void CzytajAtrybut(TPomCzynnikaPylyGen& p, int IdSesji, db::Transaction& Tr);
    // The flags of a measurement of a kind before 2018 by its range or attribute.
    int Flagi(const TPomCzynnikaPylyGen& p) const;
    bool m_ponumerowane = false;
};

} // namespace kelm::chemical
