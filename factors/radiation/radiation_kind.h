#pragma once
// TRodzajPromieniowania<Pom>: a radiation kind that stands for one physical factor
// (Pom::IdCzynnika) behind one check box of the selection list. Its workstation rows follow the
// common OCzStan protocol, the list box shows its name while the box is ticked, and a session's
// rows go whatever factor the caller names.

#include "framework/measurement_table.h"
#include "framework/workstation_rows.h"

#include <QAbstractButton>
#include <QListWidget>

namespace kelm::radiation {

template <class Pom> class TRodzajPromieniowania : public framework::TRodzajZTabela<Pom> {
    using Baza = framework::TRodzajZTabela<Pom>;

public:
    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override {
        Grupa = QStringLiteral("Fizyczne");
    }
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override {
        framework::ZaznaczWgStanowiska(*this, St, Pom::IdCzynnika);
    }
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override {
        framework::UaktWgCheckBoxa(*this, St, Pom::IdCzynnika);
    }
    bool UzupCzynnNaStan(framework::TStanowisko*, QObject* Kontrolka) override {
        return this->PowiazCheckBox(Kontrolka)->isChecked();
    }
    bool UzupCzynnStan(QObject*, QObject* CheckBox) override { return this->PowiazCheckBox(CheckBox)->isChecked(); }
    int DajLiczbeCzynn(QObject*) override { return 1; }
    // The list box shows the kind's name while the check box is ticked.
    void UaktListeCzynn(QObject*, QListWidget* Lista) override {
        if (!Lista) return;
        for (QListWidgetItem* w : Lista->findItems(m_nazwaNaLiscie, Qt::MatchExactly))
            delete w;
        if (QAbstractButton* b = this->CheckBox(); b && b->isChecked()) Lista->addItem(m_nazwaNaLiscie);
    }
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override {
        framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
    }
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int, db::Transaction& Tr) override {
        Baza::DBRemovePomDlaSesji(Sesja, 0, Tr);
    }

protected:
    TRodzajPromieniowania(const QString& NazwaKlasy, framework::ColumnMap<Pom> Mapa, QString NazwaNaLiscie)
        : Baza(NazwaKlasy, std::move(Mapa)), m_nazwaNaLiscie(std::move(NazwaNaLiscie)) {}

private:
    QString m_nazwaNaLiscie;
};

} // namespace kelm::radiation
