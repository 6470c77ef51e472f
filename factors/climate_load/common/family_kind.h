#pragma once
// TRodzajKlimObc<Pom>: what the climate and physical-load kinds share. Each stands for one factor
// (Pom::IdCzynnika) behind one check box of a factor list, keeps its measurements' values in its
// own table through the measurement class's column map and leaves the workstation's factor rows
// to the common OCzStan protocol; the group text is the kind's.

#include "framework/measurement_table.h"
#include "framework/workstation_rows.h"

#include <QAbstractButton>

namespace kelm::climate_load {

template <class Pom> class TRodzajKlimObc : public framework::TRodzajZTabela<Pom> {
    using Baza = framework::TRodzajZTabela<Pom>;

public:
    static constexpr int IdCzynnika = Pom::IdCzynnika;

    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override { Grupa = m_grupa; }

    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override {
        framework::ZaznaczWgStanowiska(*this, St, IdCzynnika);
    }
    bool UzupCzynnNaStan(framework::TStanowisko*, QObject* Kontrolka) override {
        return this->PowiazCheckBox(Kontrolka)->isChecked();
    }
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override {
        framework::UaktWgCheckBoxa(*this, St, IdCzynnika);
    }
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override {
        framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
    }
    // The OCzStan rows of these kinds are the whole record: the framework builds their factors.
    void DBReadCzynnNaStan(framework::TStanowisko*, db::Transaction&) override {}

protected:
    TRodzajKlimObc(const QString& Klasa, QString Grupa)
        : Baza(Klasa, Pom::Mapa()), m_grupa(std::move(Grupa)) {}

private:
    QString m_grupa;
};

} // namespace kelm::climate_load
