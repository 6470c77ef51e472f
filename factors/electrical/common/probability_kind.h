#pragma once
// TRodzajPrawd<Pom>: the one factor kind of the five probability-index hazards, driven by the
// hazard's descriptor row (OpisRodzajuPrawd): mechanical factors (TCzynnikMech), special factors
// (TCzynnikOper), explosion and fire (TCzynnikWybuch), low- and high-voltage electric current
// (TCzynnikPradNis, TCzynnikPradWys). Pom is the hazard's measurement class; its column map is
// the hazard's session table. A family writes its row and its measurement class and overrides
// only what is its own (the special factors' descriptions, the explosion activities).
//
// What the kind does by its row:
//   - the factors on a workstation come from a check list (a range of identifiers) or one check
//     box (one identifier) of the selection list the catalogue names; OCzStan rows, Dodatkowe 0;
//   - a new measurement takes the thresholds of the hazard's table, and so does a refresh of its
//     limits;
//   - the panel form of the row is lent to the session window; a measurement of a factor outside
//     the row's identifiers raises " Blad wewnetrzny! Klasa <class> nie potrafi obsluzyc czynnika
//     <factor>"; the electric current first takes the next-test date the session window shows;
//     after the page was locked the severity stays choosable;
//   - reading a measurement of another session without a row of it gives zeros.

#include "core/delphi.h"
#include "factors/electrical/common/probability_measurement.h"
#include "factors/electrical/common/probability_panel.h"
#include "factors/electrical/common/thresholds.h"
#include "framework/factor_kind_catalog.h"
#include "framework/family_registry.h"
#include "framework/measurement_table.h"
#include "framework/panel_binding.h"
#include "framework/workstation.h"
#include "framework/workstation_rows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QListWidget>

namespace kelm::electrical {

// One hazard's row.
struct OpisRodzajuPrawd {
    int Typ = 0;   // the factor manager's type number
    QString Klasa; // DCzynn.NazwaKlasy
    framework::FactorIdRange Ids{0, -1};
    bool Lista = false; // a check list of factors; else one check box of one factor
    ProgiPrawd Progi = ProgiPrawd::Mech;
    OpisPaneluPrawd Panel;
};

// The check list of a kind on its selection list (nullptr before the list exists).
QListWidget* ListaRodzaju(const framework::TGenCzynnik& Rodzaj);
// The next-test date shown in the measurement-session window: 0 without a window or with an empty
// field; a text that is not a date raises the conversion error.
core::TDateTime TerminBadaniaOkna();

template <class Pom> class TRodzajPrawd : public framework::TRodzajZTabela<Pom> {
    using Baza = framework::TRodzajZTabela<Pom>;

public:
    explicit TRodzajPrawd(const OpisRodzajuPrawd& Opis) : Baza(Opis.Klasa, Pom::Mapa()), m_opis(Opis) {
        this->template PowiazPanel<TfrmCzPrawd, Pom>(&TfrmCzPrawd::PrzekazOcene)
            .Forma([this](Pom&) -> TfrmCzPrawd& {
                return framework::FamilyRegistry::current().panelForm<TfrmCzPrawd>(m_opis.Panel.Forma);
            })
            .Strony([this](TfrmCzPrawd& f, Pom& p) {
                Sprawdz(p);
                f.gb->setTitle(p.DajNazweCzynn());
                return QList<QGroupBox*>{f.gb};
            })
            .Pokaz([this](TfrmCzPrawd& f, Pom& p) {
                const core::TDateTime Termin = m_opis.Panel.TerminBadania ? TerminBadaniaOkna() : 0;
                Sprawdz(p);
                if (m_opis.Panel.TerminBadania) f.UstawTerminBad(Termin);
                f.Pokaz(p);
            })
            .Czytaj([](TfrmCzPrawd& f, Pom& p) {
                f.Czytaj(p);
                p.ObliczKrotn();
            })
            .PoZablokowaniu([this](TfrmCzPrawd& f, Pom& p) {
                if (!m_opis.Panel.Ciezkosc) return;
                Sprawdz(p);
                f.OdblokujCiezkosc();
            });
    }

    const OpisRodzajuPrawd& Opis() const { return m_opis; }

    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override {
        Grupa = QStringLiteral("Fizyczne");
    }
    bool UaktWartDopPom(framework::TGenPomCzynnika& P) override {
        UstawProgi(this->wlasny(P));
        return true;
    }

    // ---- workstations --------------------------------------------------------------------------
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override {
        if (!m_opis.Lista) return framework::ZaznaczWgStanowiska(*this, St, m_opis.Ids.from);
        QListWidget* L = ListaRodzaju(*this);
        if (!L || !St) return;
        auto& Czynniki = St->DajCzynniki();
        for (int i = 0; i < L->count(); ++i) {
            QListWidgetItem* it = L->item(i);
            const int Id = it->data(Qt::UserRole).toInt();
            it->setCheckState(Qt::Unchecked);
            for (const auto& e : Czynniki)
                if (e.Object->ID == Id) {
                    it->setCheckState(Qt::Checked);
                    PrzyPokazaniuListy(*e.Object, i);
                }
        }
    }
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override {
        if (!m_opis.Lista) return framework::UaktWgCheckBoxa(*this, St, m_opis.Ids.from);
        QListWidget* L = ListaRodzaju(*this);
        if (!L || !St) return;
        auto Wiersz = [L](int Id) {
            for (int i = 0; i < L->count(); ++i)
                if (L->item(i)->data(Qt::UserRole).toInt() == Id) return i;
            return -1;
        };
        auto& Czynniki = St->DajCzynniki();
        // The kind's factors whose entries are unticked go; an entry the list lacks stays.
        for (int i = 0; i < Czynniki.count();) {
            framework::TGenSpecCzynnik* c = Czynniki.object(i);
            const int w = c->Czynnik == this ? Wiersz(c->ID) : -1;
            if (w >= 0 && L->item(w)->checkState() != Qt::Checked) {
                St->UsunCzynnik(i);
                continue;
            }
            if (w >= 0) PoZatwierdzeniuListy(*c, w);
            ++i;
        }
        // Ticked entries whose factor the workstation lacks (of any kind) come.
        for (int w = 0; w < L->count(); ++w) {
            if (L->item(w)->checkState() != Qt::Checked) continue;
            const int Id = L->item(w)->data(Qt::UserRole).toInt();
            bool Jest = false;
            for (const auto& e : Czynniki)
                Jest = Jest || e.Object->ID == Id;
            if (Jest) continue;
            auto Nowy = NowyCzynnik(Id, St, w);
            const QString Klucz = Nowy->Nazwa;
            Czynniki.append(Klucz, std::move(Nowy));
        }
    }
    bool UzupCzynnNaStan(framework::TStanowisko*, QObject* Kontrolka) override {
        if (m_opis.Lista) return false;
        return this->PowiazCheckBox(Kontrolka)->isChecked();
    }
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override {
        framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
    }
    // Rows with Dodatkowe 0: the workstation's loader makes the factors.
    void DBReadCzynnNaStan(framework::TStanowisko*, db::Transaction&) override {}

    // ---- measurements ----------------------------------------------------------------------
    // A new measurement with the hazard's thresholds.
    std::unique_ptr<framework::TGenPomCzynnika>
    UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) override {
        auto P = Baza::UtworzWynPomDlaCzynn(Sesja, Spec);
        UstawProgi(this->wlasny(*P));
        return P;
    }
    // Without a row of the other session every value is 0.
    void DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) override {
        Pom& p = this->wlasny(P);
        for (const auto& k : this->Mapa().columns())
            if (k.set) k.set(p, QVariant());
        Baza::DBReadDanePom(IdSesji, P, Tr);
    }
    // A hazard of one factor deletes the session's rows whatever factor is named.
    void DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override {
        Baza::DBRemovePomDlaSesji(Sesja, m_opis.Ids.from == m_opis.Ids.to ? 0 : IdCzynn, Tr);
    }

protected:
    // The entry of the check list in row Wiersz was ticked for the workstation's factor as the list
    // is shown / stays ticked after the list closed with OK. Base: nothing.
    virtual void PrzyPokazaniuListy(const framework::TGenSpecCzynnik&, int /*Wiersz*/) {}
    virtual void PoZatwierdzeniuListy(framework::TGenSpecCzynnik&, int /*Wiersz*/) {}
    // The factor of a ticked entry (row Wiersz) the workstation lacks. Base: read from DCzynn.
    virtual std::unique_ptr<framework::TGenSpecCzynnik> NowyCzynnik(int Id, framework::TStanowisko* St,
                                                                    int /*Wiersz*/) {
        return framework::TGenSpecCzynnik::Create(Id, this, St);
    }

    // The measurement's factor must be one of the row's.
    void Sprawdz(const Pom& p) const {
        const int Id = p.DajIdCzynn();
        if (Id < m_opis.Ids.from || Id > m_opis.Ids.to) throw this->BladObcegoCzynnika(p.DajNazweCzynn());
    }
    void UstawProgi(Pom& p) const {
        const ProgiPrawdWart Progi = CzytajProgi(m_opis.Progi);
        p.Przedz1Prawd = Progi.P1;
        p.Przedz2Prawd = Progi.P2;
    }

private:
    const OpisRodzajuPrawd& m_opis;
};

// Registers the kind K (made without arguments) under its row's type and class, and the row's panel
// form.
template <class K> void ZarejestrujRodzajPrawd(framework::FamilyRegistry& R, const OpisRodzajuPrawd& O) {
    R.registerKind(O.Typ, O.Klasa, [] { return std::make_unique<K>(); });
    R.registerPanelForm(O.Panel.Forma, [&O] { return std::make_unique<TfrmCzPrawd>(O.Panel); });
}

} // namespace kelm::electrical
