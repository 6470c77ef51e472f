/*
 * Lets the user enter and rate the three repetition counts. PokazPom fills the edits from a
 * measurement and CzytajPom takes them back, while ObliczOcene rates the current texts and hands
 * the result to PrzekazOceneMonotypia without touching a measurement.
 */
#include "factors/climate_load/static_monotony/panels/monotypia_panel.h"

#include "core/delphi.h"
#include "factors/climate_load/static_monotony/measurements.h"
#include "factors/climate_load/static_monotony/panels/panel_edit.h"
#include "framework/family_registry.h"
#include "platform/ui/help_service.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

TvofrmMonotypia::TvofrmMonotypia() {
    setObjectName(u"vofrmMonotypia"_s);
    setWindowTitle(u"Monotypia"_s);
    ui::setHelpContext(this, KontekstPomocy);
    gbMonotypia = new QGroupBox(
        u"Monotypia (liczba powtórzeń jednej, identycznej operacji roboczej w czasie zmiany roboczej)"_s,
        this);
    gbMonotypia->setObjectName(u"gbMonotypia"_s);
    QWidget* p = gbMonotypia;
    auto* g = new QGridLayout(p);
    g->addWidget(framework::etykietaPanelu(p, u"Liczba powtórzeń [razy/zmianę roboczą]: "_s), 0, 0, 1, 2);
    // Each entry joins a caption, an object name, the member that receives the edit and the exit
    // handler.
    const struct {
        QString etykieta;
        QString nazwa;
        QLineEdit** edycja;
        void (TvofrmMonotypia::*wyjscie)();
    } pola[] = {{u"Praca precyzyjna : "_s, u"ePrPrec"_s, &ePrPrec, &TvofrmMonotypia::ePrPrecExit},
                {u"Do 10 kg : "_s, u"eDo10"_s, &eDo10, &TvofrmMonotypia::eDo10Exit},
                {u"Ponad 10 kg : "_s, u"ePonad10"_s, &ePonad10, &TvofrmMonotypia::ePonad10Exit}};
    int w = 1;
    for (const auto& f : pola) {
        // The handler pointer is copied into the lambda, because the table ends with the
        // constructor and the handler runs later.
        QLineEdit* e = edycjaObcMon(p, f.nazwa, this, [this, h = f.wyjscie] { (this->*h)(); });
        g->addWidget(framework::etykietaPanelu(p, f.etykieta), w, 0);
        g->addWidget(e, w++, 1);
        *f.edycja = e;
    }
}

TvofrmMonotypia& TvofrmMonotypia::Forma() {
    return framework::FamilyRegistry::current().panelForm<TvofrmMonotypia>(u"TvofrmMonotypia"_s);
}

void TvofrmMonotypia::PokazPom(const TPomCzynnikaMonotypia& Pom) {
    ePrPrec->setText(QString::number(Pom.LiczbaPow1));
    eDo10->setText(QString::number(Pom.LiczbaPow2));
    ePonad10->setText(QString::number(Pom.LiczbaPow3));
}

// Converted from left to right, so the first text that is not an integer raises the error.
LiczbyPowtorzen TvofrmMonotypia::Liczby() const {
    return {core::StrToInt(ePrPrec->text()), core::StrToInt(eDo10->text()), core::StrToInt(ePonad10->text())};
}

void TvofrmMonotypia::CzytajPom(TPomCzynnikaMonotypia& Pom) const {
    // All three texts are converted before the first assignment. With 12, x and 3 the error comes
    // here and Pom keeps its old counts, not a mixture.
    const LiczbyPowtorzen l = Liczby();
    Pom.LiczbaPow1 = l.Pow1;
    Pom.LiczbaPow2 = l.Pow2;
    Pom.LiczbaPow3 = l.Pow3;
}

// A text that is not an integer raises the error before any rating is passed on.
void TvofrmMonotypia::ObliczOcene() {
    const OcenyGrup o = OcenyMonotypii(Liczby());
    // With no receiver set, the rating is dropped.
    if (PrzekazOceneMonotypia) PrzekazOceneMonotypia(o.M, o.K, o.KC, o.Ml, 0);
}

} // namespace kelm::climate_load
