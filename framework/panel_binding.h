#pragma once
// The binding of a factor kind to the form that lends its entry panel. A kind states it once, in
// its constructor: the form class (one the family registry owns), its measurement class, the
// form's member that keeps the session window's rating callback, and the steps that are its own.
//
//   PowiazPanel<TvofrmObcStat, TPomCzynnikaObcStat>(&TvofrmObcStat::PrzekazOceneObcStat)
//       .Strony([](TvofrmObcStat& f, TPomCzynnikaObcStat&) { return QList<QGroupBox*>{f.gbObcStat}; })
//       .Pokaz([](TvofrmObcStat& f, TPomCzynnikaObcStat& p) { f.PokazPom(p); f.DajOcene(); })
//       .Czytaj([](TvofrmObcStat& f, TPomCzynnikaObcStat& p) { f.CzytajPom(p); p.ObliczKrotn(); });
//
// The kind's panel operations (DajTabyDlaCzynnika, OdswiezForm, ZczytajTabyDlaCzynnika,
// UstawFormPoZablok, UstawFormPoOdblok) then go through the binding. Each takes the measurement as
// the kind's class (another class raises the kind's internal error naming the factor) and the form
// for it: the form's own Forma() unless .Forma(...) chooses one per measurement (card version,
// descriptor row, kind of measurement). DajTabyDlaCzynnika hands the rating callback to the form,
// then returns the pages of .Strony (none when not given); the other operations run their step
// (nothing when not given). A kind that must do more overrides the operation and calls the base.

#include "framework/factor_kind.h"
#include "framework/measurement.h"

#include <QList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

class QGroupBox;

namespace kelm::framework {

// What TGenCzynnik calls; TPanelRodzaju is the one implementation.
class TPowiazaniePanelu {
public:
    virtual ~TPowiazaniePanelu() = default;
    TPowiazaniePanelu(const TPowiazaniePanelu&) = delete;
    TPowiazaniePanelu& operator=(const TPowiazaniePanelu&) = delete;

    virtual QList<QGroupBox*> DajTabyDlaCzynnika(TGenPomCzynnika& P, TUstawOcenyGrup UstawOcenyGrup) = 0;
    virtual void ZczytajTabyDlaCzynnika(TGenPomCzynnika& P) = 0;
    virtual void OdswiezForm(TGenPomCzynnika& P) = 0;
    virtual void UstawFormPoZablok(TGenPomCzynnika& P) = 0;
    virtual void UstawFormPoOdblok(TGenPomCzynnika& P) = 0;

protected:
    explicit TPowiazaniePanelu(const TGenCzynnik& Rodzaj) : m_rodzaj(Rodzaj) {}
    core::Exception BladObcegoCzynnika(const QString& NazwaCzynnika) const {
        return m_rodzaj.BladObcegoCzynnika(NazwaCzynnika);
    }

private:
    const TGenCzynnik& m_rodzaj;
};

template <class F, class Pom> class TPanelRodzaju final : public TPowiazaniePanelu {
public:
    using Krok = std::function<void(F&, Pom&)>;
    using PolOceny = std::function<TUstawOcenyGrup&(F&)>;

    TPanelRodzaju(const TGenCzynnik& Rodzaj, PolOceny Ocena)
        : TPowiazaniePanelu(Rodzaj), m_ocena(std::move(Ocena)) {
        if constexpr (requires { F::Forma(); }) m_forma = [](Pom&) -> F& { return F::Forma(); };
    }

    // The form that lends the panel for the measurement.
    TPanelRodzaju& Forma(std::function<F&(Pom&)> Wybor) {
        m_forma = std::move(Wybor);
        return *this;
    }
    // The form's group boxes for the measurement, in page order, set up for it.
    TPanelRodzaju& Strony(std::function<QList<QGroupBox*>(F&, Pom&)> Krok) {
        m_strony = std::move(Krok);
        return *this;
    }
    // Fills the panel from the measurement.
    TPanelRodzaju& Pokaz(Krok K) {
        m_pokaz = std::move(K);
        return *this;
    }
    // Reads the panel back into the measurement.
    TPanelRodzaju& Czytaj(Krok K) {
        m_czytaj = std::move(K);
        return *this;
    }
    // After the entry pages were made read-only / editable.
    TPanelRodzaju& PoZablokowaniu(Krok K) {
        m_poZablok = std::move(K);
        return *this;
    }
    TPanelRodzaju& PoOdblokowaniu(Krok K) {
        m_poOdblok = std::move(K);
        return *this;
    }

    QList<QGroupBox*> DajTabyDlaCzynnika(TGenPomCzynnika& P, TUstawOcenyGrup UstawOcenyGrup) override {
        Pom& p = pomiar(P);
        F& f = forma(p);
        if (m_ocena) m_ocena(f) = std::move(UstawOcenyGrup);
        return m_strony ? m_strony(f, p) : QList<QGroupBox*>{};
    }
    void ZczytajTabyDlaCzynnika(TGenPomCzynnika& P) override { krok(m_czytaj, P); }
    void OdswiezForm(TGenPomCzynnika& P) override { krok(m_pokaz, P); }
    // A kind without a step for the locking leaves the panel as the window set it.
    void UstawFormPoZablok(TGenPomCzynnika& P) override {
        if (m_poZablok) krok(m_poZablok, P);
    }
    void UstawFormPoOdblok(TGenPomCzynnika& P) override {
        if (m_poOdblok) krok(m_poOdblok, P);
    }

private:
    Pom& pomiar(TGenPomCzynnika& P) const {
        auto* p = dynamic_cast<Pom*>(&P);
        if (!p) throw BladObcegoCzynnika(P.DajNazweCzynn());
        return *p;
    }
    F& forma(Pom& p) const {
        if (!m_forma) throw core::Exception(QStringLiteral("Brak formularza panelu pomiaru"));
        return m_forma(p);
    }
    void krok(const Krok& K, TGenPomCzynnika& P) {
        Pom& p = pomiar(P);
        F& f = forma(p);
        if (K) K(f, p);
    }

    PolOceny m_ocena;
    std::function<F&(Pom&)> m_forma;
    std::function<QList<QGroupBox*>(F&, Pom&)> m_strony;
    Krok m_pokaz, m_czytaj, m_poZablok, m_poOdblok;
};

template <class F, class Pom>
TPanelRodzaju<F, Pom>& TGenCzynnik::PowiazPanel(std::function<TUstawOcenyGrup&(F&)> PoleOceny) {
    auto Panel = std::make_unique<TPanelRodzaju<F, Pom>>(*this, std::move(PoleOceny));
    TPanelRodzaju<F, Pom>& Wynik = *Panel;
    UstawPanel(std::move(Panel));
    return Wynik;
}

template <class F, class Pom> TPanelRodzaju<F, Pom>& TGenCzynnik::PowiazPanel(TUstawOcenyGrup F::*PoleOceny) {
    return PowiazPanel<F, Pom>(
        std::function<TUstawOcenyGrup&(F&)>([PoleOceny](F& f) -> TUstawOcenyGrup& { return f.*PoleOceny; }));
}

template <class F, class Pom> TPanelRodzaju<F, Pom>& TGenCzynnik::PowiazanyPanel() {
    auto* Panel = dynamic_cast<TPanelRodzaju<F, Pom>*>(m_panel.get());
    if (!Panel) throw std::logic_error("the kind is not bound to this panel form");
    return *Panel;
}

} // namespace kelm::framework
