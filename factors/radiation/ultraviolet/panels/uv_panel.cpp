/*
 * Builds the two ultraviolet entry boxes and keeps one bound measurement, Pomiar, in step with
 * them. PokazPom binds a measurement, fills the box of its version and rates it; after that each
 * exit handler takes one value into Pomiar, redoes the multiples of its row and calls DajOcene,
 * which passes the groups' ratings to PrzekazOcene. A limit is written into the measurement here
 * only when the repeated-exposure box is toggled. The handlers and the rating do nothing while
 * Pomiar is null, so binding comes first.
 */
#include "factors/radiation/ultraviolet/panels/uv_panel.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/radiation/estimator/estimate_panel.h"
#include "factors/radiation/rules/uv_ir_limits.h"
#include "factors/radiation/ultraviolet/measurements.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/measurement_dates.h"
#include "framework/measurement_session_window.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

QString FP(double x) {
    return core::FormatujLiczbe(x);
}

// The group selectors of the window's check of the previous measurement: the adults, or the
// pregnant women alone.
TSprawdzPoprzPomiar sprawdzDla(bool Ciezarne) {
    // The window is looked up at each call, not when the function is made; with no window the
    // answer is false. The group fields of the window are set before its check runs and are not
    // put back here.
    return [Ciezarne](const QString& Prog, int Miesiace) {
        framework::TfrmPomiar* o = framework::frmPomiar();
        if (!o) return false;
        // With 5 men, 3 women and 2 in IleKobietWCiazy, Ciezarne false gives 5, 3 and 0, and true
        // gives 0, 0 and 2; GrupaMl is 0 both times.
        o->GrupaM = Ciezarne ? 0 : o->IleMezczyzn;
        o->GrupaK = Ciezarne ? 0 : o->IleKobiet;
        o->GrupaKC = Ciezarne ? o->IleKobietWCiazy : 0;
        o->GrupaMl = 0;
        return o->SprawdzPoprzPomiar(Prog, qint16(Miesiace));
    };
}

} // namespace

ThofrmPromNadfiol::ThofrmPromNadfiol() {
    setObjectName(u"hofrmPromNadfiol"_s);
    setWindowTitle(u"Promieniowanie nadfioletowe"_s);
    ui::setHelpContext(this, KontekstPomocy);

    // Version 1: the conjunctival and erythemal exposure.
    gbPromNadfiol = new QGroupBox(u"Promieniowanie nadfioletowe"_s, this);
    gbPromNadfiol->setObjectName(u"gbPromNadfiol"_s);
    {
        QWidget* p = gbPromNadfiol;
        auto* g = new QGridLayout(p);
        g->addWidget(framework::etykietaPanelu(p, u"Wartość zmierzona"_s), 0, 1);
        g->addWidget(framework::etykietaPanelu(p, u"Wartość dopuszczalna"_s), 0, 2);
        g->addWidget(framework::etykietaPanelu(p, u"Krotność"_s), 0, 3);
        g->addWidget(framework::etykietaPanelu(p, u"Koniunktywalne [J/m2]"_s), 1, 0);
        g->addWidget(eWartZmNaprKon = framework::edycjaPaneluZero(p, u"eWartZmNaprKon"_s), 1, 1);
        g->addWidget(eWartDopNaprKon = framework::edycjaPaneluZero(p, u"eWartDopNaprKon"_s, true), 1, 2);
        g->addWidget(eKrotnNaprKon = framework::edycjaPaneluZero(p, u"eKrotnNaprKon"_s, true), 1, 3);
        g->addWidget(framework::etykietaPanelu(p, u"Erytemalne [J/m2]"_s), 2, 0);
        g->addWidget(eWartZmNaprEryt = framework::edycjaPaneluZero(p, u"eWartZmNaprEryt"_s), 2, 1);
        g->addWidget(eWartDopNaprEryt = framework::edycjaPaneluZero(p, u"eWartDopNaprEryt"_s, true), 2, 2);
        g->addWidget(eKrotnNaprEryt = framework::edycjaPaneluZero(p, u"eKrotnNaprEryt"_s, true), 2, 3);
        cbEkspPowt = new QCheckBox(u"&Ekpozycja powtarzalna"_s, p);
        cbEkspPowt->setObjectName(u"cbEkspPowt"_s);
        g->addWidget(cbEkspPowt, 3, 0, 1, 2);
        g->addWidget(bSzacRyz = przyciskSzacowania(p, u"bSzacRyz"_s), 3, 3);
        g->setRowStretch(4, 1);
    }

    // Version 2: face, hands, eyes and the band, each also for pregnant women.
    gbPromNadfiol01 = new QGroupBox(u"Promieniowanie nadfioletowe"_s, this);
    gbPromNadfiol01->setObjectName(u"gbPromNadfiol01"_s);
    {
        QWidget* p = gbPromNadfiol01;
        auto* g = new QGridLayout(p);
        g->addWidget(framework::etykietaPanelu(p, u"Wartość zmierzona"_s), 0, 1);
        g->addWidget(framework::etykietaPanelu(p, u"Wartość dopuszczalna"_s), 0, 2);
        g->addWidget(framework::etykietaPanelu(p, u"Krotność"_s), 0, 3);
        struct Wiersz {
            const char16_t* Tytul;
            const char16_t* Nazwa;
            QLineEdit** Zm;
            QLineEdit** Dop;
            QLineEdit** Kr;
            QLineEdit** DopKc;
            QLineEdit** KrKc;
        };
        // The table holds the addresses of the member pointers, which are still null here; the
        // loop makes the edits and stores them through these addresses.
        const Wiersz wiersze[] = {
            {u"Napromienienie skuteczne - twarz [J/m^2]", u"Sk_t", &eWartPorNaprSk_t, &eWartDopNaprSk_t,
             &eKrotnNaprSk_t, &eWartDopNaprSk_kc_t, &eKrotnNaprSk_kc_t},
            {u"Napromienienie skuteczne - ręce [J/m^2]", u"Sk_r", &eWartPorNaprSk_r, &eWartDopNaprSk_r,
             &eKrotnNaprSk_r, &eWartDopNaprSk_kc_r, &eKrotnNaprSk_kc_r},
            {u"Napromienienie skuteczne - oczy [J/m^2]", u"Sk", &eWartPorNaprSk, &eWartDopNaprSk, &eKrotnNaprSk,
             &eWartDopNaprSk_kc, &eKrotnNaprSk_kc},
            {u"Napromienienie pasmem 315 ÷ 400 nm [J/m^2]", u"UVA", &eWartPorNaprUVA, &eWartDopNaprUVA,
             &eKrotnNaprUVA, &eWartDopNaprUVA_kc, &eKrotnNaprUVA_kc},
        };
        // Each entry takes two grid rows, the second for pregnant women: the four entries fill
        // rows 1 to 8, which puts the button in row 9 and the stretch in row 10.
        int r = 1;
        for (const Wiersz& w : wiersze) {
            const QString n = QString::fromUtf16(w.Nazwa);
            // The pregnant women's names put "_kc" before a place suffix: eWartDopNaprSk_kc_t.
            const QString kc = n.endsWith(u"_t"_s) || n.endsWith(u"_r"_s) ? QString(n.left(n.size() - 2) + u"_kc"_s + n.right(2))
                                                                          : QString(n + u"_kc"_s);
            g->addWidget(framework::etykietaPanelu(p, QString::fromUtf16(w.Tytul)), r, 0);
            g->addWidget(*w.Zm = framework::edycjaPaneluZero(p, u"eWartPorNapr"_s + n), r, 1);
            g->addWidget(*w.Dop = framework::edycjaPaneluZero(p, u"eWartDopNapr"_s + n, true), r, 2);
            g->addWidget(*w.Kr = framework::edycjaPaneluZero(p, u"eKrotnNapr"_s + n, true), r, 3);
            g->addWidget(framework::etykietaPanelu(p, u"kobiety w ciąży :"_s), r + 1, 0, Qt::AlignRight);
            g->addWidget(*w.DopKc = framework::edycjaPaneluZero(p, u"eWartDopNapr"_s + kc, true), r + 1, 2);
            g->addWidget(*w.KrKc = framework::edycjaPaneluZero(p, u"eKrotnNapr"_s + kc, true), r + 1, 3);
            r += 2;
        }
        g->addWidget(bSzacRyz01 = przyciskSzacowania(p, u"bSzacRyz01"_s), r, 3);
        g->setRowStretch(r + 1, 1);
    }

    // The edits are copied by value here, so this table must come after both boxes are built;
    // earlier it would hold null pointers.
    const std::pair<QLineEdit*, void (ThofrmPromNadfiol::*)()> wyjscia[] = {
        {eWartZmNaprKon, &ThofrmPromNadfiol::eWartZmNaprKonExit},
        {eWartZmNaprEryt, &ThofrmPromNadfiol::eWartZmNaprErytExit},
        {eWartPorNaprSk_t, &ThofrmPromNadfiol::eWartPorNaprSk_tExit},
        {eWartPorNaprSk_r, &ThofrmPromNadfiol::eWartPorNaprSk_rExit},
        {eWartPorNaprSk, &ThofrmPromNadfiol::eWartPorNaprSkExit},
        {eWartPorNaprUVA, &ThofrmPromNadfiol::eWartPorNaprUVAExit}};
    // editingFinished comes from the user leaving the edit or pressing Enter, not from setText, so
    // filling the panel does not run these handlers.
    for (const auto& [e, h] : wyjscia)
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, h] { (this->*h)(); }, this));
    // toggled also comes from setChecked in code, which PokazPom relies on to have the limit set.
    connect(cbEkspPowt, &QCheckBox::toggled, this, db::guard([this] { cbEkspPowtClick(); }, this));
    for (auto* b : {bSzacRyz, bSzacRyz01})
        connect(b, &QPushButton::clicked, this, db::guard([this] { bSzacRyzClick(); }, this));
    gbPromNadfiol->adjustSize();
    gbPromNadfiol01->adjustSize();
}

ThofrmPromNadfiol& ThofrmPromNadfiol::Forma() {
    return framework::FamilyRegistry::current().panelForm<ThofrmPromNadfiol>(u"ThofrmPromNadfiol"_s);
}

// KrotnKc gets the multiple against a quarter of Dop: for Wartosc 10 and Dop 20 KrotnoscUVIR is
// called with 10 and 20, then with 10 and 5. ZeroDlaBraku matters only when Dop is 0: both edits
// then read 0.00 and no multiple is computed.
void ThofrmPromNadfiol::krotnosciWiersza(float Wartosc, float Dop, QLineEdit* Krotn, QLineEdit* KrotnKc,
                                         bool ZeroDlaBraku) {
    if (ZeroDlaBraku && Dop == 0) {
        Krotn->setText(u"0.00"_s);
        KrotnKc->setText(u"0.00"_s);
        return;
    }
    Krotn->setText(FP(KrotnoscUVIR(Wartosc, Dop)));
    KrotnKc->setText(FP(KrotnoscUVIR(Wartosc, Dop / 4.0)));
}

void ThofrmPromNadfiol::PokazPom(TPomCzynPromNadfiol& P) {
    // Bound before any widget changes: setChecked below can run cbEkspPowtClick at once, which
    // writes the state and the limit into Pomiar. Bound later, it would write into the measurement
    // shown before.
    Pomiar = &P;
    if (P.Wersja <= 1) {
        // A changed state runs the handler, which sets the limit of the state.
        if (cbEkspPowt->isChecked() != P.EkspPowt) cbEkspPowt->setChecked(P.EkspPowt);
        eWartZmNaprKon->setText(FP(P.WartZmNaprKon));
        eWartDopNaprKon->setText(FP(P.WartDopNaprKon));
        eKrotnNaprKon->setText(FP(KrotnoscUVIR(P.WartZmNaprKon, P.WartDopNaprKon)));
        eWartZmNaprEryt->setText(FP(P.WartZmNaprEryt));
        eWartDopNaprEryt->setText(FP(P.WartDopNaprEryt));
        eKrotnNaprEryt->setText(FP(KrotnoscUVIR(P.WartZmNaprEryt, P.WartDopNaprEryt)));
    } else {
        // The three places share the one limit WartDopNaprSk; only the measured values differ.
        const std::tuple<float, QLineEdit*, QLineEdit*, QLineEdit*, QLineEdit*, QLineEdit*> wiersze[] = {
            {P.WartPorNaprSk_t, eWartPorNaprSk_t, eWartDopNaprSk_t, eWartDopNaprSk_kc_t, eKrotnNaprSk_t,
             eKrotnNaprSk_kc_t},
            {P.WartPorNaprSk_r, eWartPorNaprSk_r, eWartDopNaprSk_r, eWartDopNaprSk_kc_r, eKrotnNaprSk_r,
             eKrotnNaprSk_kc_r},
            {P.WartPorNaprSk, eWartPorNaprSk, eWartDopNaprSk, eWartDopNaprSk_kc, eKrotnNaprSk, eKrotnNaprSk_kc}};
        for (const auto& [v, eZm, eDop, eDopKc, eKr, eKrKc] : wiersze) {
            eZm->setText(FP(v));
            eDop->setText(FP(P.WartDopNaprSk));
            eDopKc->setText(FP(P.WartDopNaprSk / 4.0));
            krotnosciWiersza(v, P.WartDopNaprSk, eKr, eKrKc, false);
        }
        eWartPorNaprUVA->setText(FP(P.WartPorNaprUVA));
        eWartDopNaprUVA->setText(FP(P.WartDopNaprUVA));
        eWartDopNaprUVA_kc->setText(FP(P.WartDopNaprUVA / 4.0));
        // A band limit of 0 shows plain zeros, without a call of KrotnoscUVIR.
        if (P.WartDopNaprUVA != 0) {
            krotnosciWiersza(P.WartPorNaprUVA, P.WartDopNaprUVA, eKrotnNaprUVA, eKrotnNaprUVA_kc, false);
        } else {
            eKrotnNaprUVA->setText(u"0"_s);
            eKrotnNaprUVA_kc->setText(u"0"_s);
        }
    }
    DajOcene();
}

// False ends the exit handler that called it, so the multiples and ratings then stay as they were.
bool ThofrmPromNadfiol::wez(QLineEdit* Edit, float& Pole) {
    return wezWartoscPanelu(Pomiar, Edit, Pole, ZmianaWartosci::Tekst);
}

void ThofrmPromNadfiol::cbEkspPowtClick() {
    if (!Pomiar) return;
    const bool nowy = cbEkspPowt->isChecked();
    // Compared before EkspPowt is overwritten, so an estimate is dropped only on a real change.
    // When PokazPom sets the box the states already agree, and the estimate stays.
    if (nowy != Pomiar->EkspPowt && Pomiar->JestSzacowanie()) Pomiar->UsunSzacowanie();
    Pomiar->EkspPowt = nowy;
    // Only the conjunctival limit follows the state; the erythemal row needs no update.
    Pomiar->WartDopNaprKon = DajWartDopKoniunkt(nowy);
    eWartDopNaprKon->setText(FP(Pomiar->WartDopNaprKon));
    eKrotnNaprKon->setText(FP(KrotnoscUVIR(Pomiar->WartZmNaprKon, Pomiar->WartDopNaprKon)));
    DajOcene();
}

void ThofrmPromNadfiol::eWartZmNaprKonExit() {
    // The null test has to stay first, because the second operand already reaches into Pomiar for
    // the field. The same holds in the other exit handlers.
    if (!Pomiar || !wez(eWartZmNaprKon, Pomiar->WartZmNaprKon)) return;
    eKrotnNaprKon->setText(FP(KrotnoscUVIR(Pomiar->WartZmNaprKon, Pomiar->WartDopNaprKon)));
    DajOcene();
}

void ThofrmPromNadfiol::eWartZmNaprErytExit() {
    if (!Pomiar || !wez(eWartZmNaprEryt, Pomiar->WartZmNaprEryt)) return;
    eKrotnNaprEryt->setText(FP(KrotnoscUVIR(Pomiar->WartZmNaprEryt, Pomiar->WartDopNaprEryt)));
    DajOcene();
}

void ThofrmPromNadfiol::eWartPorNaprSk_tExit() {
    if (!Pomiar || !wez(eWartPorNaprSk_t, Pomiar->WartPorNaprSk_t)) return;
    krotnosciWiersza(Pomiar->WartPorNaprSk_t, Pomiar->WartDopNaprSk, eKrotnNaprSk_t, eKrotnNaprSk_kc_t, false);
    DajOcene();
}

void ThofrmPromNadfiol::eWartPorNaprSk_rExit() {
    if (!Pomiar || !wez(eWartPorNaprSk_r, Pomiar->WartPorNaprSk_r)) return;
    krotnosciWiersza(Pomiar->WartPorNaprSk_r, Pomiar->WartDopNaprSk, eKrotnNaprSk_r, eKrotnNaprSk_kc_r, false);
    DajOcene();
}

void ThofrmPromNadfiol::eWartPorNaprSkExit() {
    if (!Pomiar || !wez(eWartPorNaprSk, Pomiar->WartPorNaprSk)) return;
    krotnosciWiersza(Pomiar->WartPorNaprSk, Pomiar->WartDopNaprSk, eKrotnNaprSk, eKrotnNaprSk_kc, false);
    DajOcene();
}

void ThofrmPromNadfiol::eWartPorNaprUVAExit() {
    if (!Pomiar || !wez(eWartPorNaprUVA, Pomiar->WartPorNaprUVA)) return;
    // Unlike the three effective rows this one passes true, so a band limit of 0 gives 0.00 in
    // both multiples.
    krotnosciWiersza(Pomiar->WartPorNaprUVA, Pomiar->WartDopNaprUVA, eKrotnNaprUVA, eKrotnNaprUVA_kc, true);
    DajOcene();
}

void ThofrmPromNadfiol::DajOcene() {
    // An unset PrzekazOcene also stops here, before the window's time edit is touched.
    if (!Pomiar || !PrzekazOcene) return;
    framework::TfrmPomiar* okno = framework::frmPomiar();
    // Version 1 shows the measurement's exposure time in the window's own edit; version 2 leaves
    // that edit alone.
    if (Pomiar->Wersja <= 1 && okno) okno->eCzasEksp->setText(FP(Pomiar->CzasEksp));
    const QDate dataPom = framework::dataPomiaruOkna();
    // The window's date and the session's both go into the reference date; whether the window's
    // date is valid is passed on separately.
    const QDate odn = DataOdniesienia(dataPom, framework::DataSesji(Pomiar->Sesja));
    // The two checks are passed as functions, so the window is asked about the previous
    // measurement only if OcenyNadfioletu calls them.
    const OcenyGrup o = OcenyNadfioletu(*Pomiar, odn, !dataPom.isValid(), sprawdzDla(false), sprawdzDla(true));
    PrzekazOcene(o.M, o.K, o.KC, o.Ml, 0);
}

void ThofrmPromNadfiol::bSzacRyzClick() {
    // P is a copy of the pointer, so the callback writes the time of the measurement the button
    // was pressed for, whatever Pomiar points to by then. A click with no measurement does
    // nothing.
    if (TPomCzynPromNadfiol* P = Pomiar)
        szacujPomiar(P, RodzajSzacowania::Nadfiolet, P->Wersja,
                     [P](framework::TfrmPomiar& Okno) { Okno.eCzasEksp->setText(FP(P->CzasEksp)); });
}

} // namespace kelm::radiation
