#pragma once
// TRodzajJednegoCzynnika<Pom>: a factor kind that stands for one factor (IdCzynnika) behind one
// check box of a selection list and keeps its measurements' values in one table of its family
// (TRodzajZTabela). It leaves the workstation's factor rows to the common OCzStan protocol, fills
// an empty confidence statement from the options when uncertainties count, and lets the
// measurement class correct what it has read (Pom::PoOdczycie()).

#include "framework/measurement_table.h"
#include "framework/measurement_values.h"
#include "framework/workstation_rows.h"

#include <QAbstractButton>

namespace kelm::framework {

template <class Pom, int IdCzynnika> class TRodzajJednegoCzynnika : public TRodzajZTabela<Pom> {
    using Baza = TRodzajZTabela<Pom>;

public:
    void IniPolaFormCzynnNaStan(TStanowisko* St) override { ZaznaczWgStanowiska(*this, St, IdCzynnika); }
    bool UzupCzynnNaStan(TStanowisko*, QObject* Kontrolka) override {
        return this->PowiazCheckBox(Kontrolka)->isChecked();
    }
    void UaktListeCzynnNaStan(TStanowisko* St) override { UaktWgCheckBoxa(*this, St, IdCzynnika); }
    void DBUpdateCzynnNaStan(TStanowisko* St, db::Transaction& Tr) override {
        PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
    }
    // The OCzStan rows of these kinds are the whole record: the framework builds their factors.
    void DBReadCzynnNaStan(TStanowisko*, db::Transaction&) override {}

    void DBReadDanePom(int IdSesji, TGenPomCzynnika& P, db::Transaction& Tr) override {
        Baza::DBReadDanePom(IdSesji, P, Tr);
        this->wlasny(P).PoOdczycie();
    }
    void DBUpdatePomDlaSesji(TGenPomCzynnika& P, db::Transaction& Tr) override {
        UzupelnijPozUfnosc(this->wlasny(P), Tr);
        Baza::DBUpdatePomDlaSesji(P, Tr);
    }
    // A kind has one factor: the session's rows go whatever factor the caller names.
    void DBRemovePomDlaSesji(TSesjaPom* Sesja, int, db::Transaction& Tr) override {
        Baza::DBRemovePomDlaSesji(Sesja, 0, Tr);
    }

protected:
    TRodzajJednegoCzynnika(const QString& Klasa, ColumnMap<Pom> Mapa) : Baza(Klasa, std::move(Mapa)) {}
    void PoOdczycie(Pom& p, db::Transaction& Tr) override {
        p.PoOdczycie();
        UzupelnijPozUfnosc(p, Tr);
    }
};

} // namespace kelm::framework
