/*
 * Builds the entry panel of the visible radiation measurement and keeps its edits, the bound
 * measurement and the rating in step. PokazPom binds a measurement and fills the edits. From then
 * on a value left in an edit goes through wez into the measurement, the limit comes from the
 * radiation rules, and the exit handlers take the multiple and the rating from the texts shown.
 * While no measurement is bound, as after Odlacz, the exit handlers and DajOcene return at once.
 */
#include "factors/radiation/visible/panels/visible_panel.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/worker_groups.h"
#include "factors/radiation/estimator/estimate_panel.h"
#include "factors/radiation/rules/optical_rating.h"
#include "factors/radiation/visible/measurements.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/factor_manager.h"
#include "framework/measurement_dates.h"
#include "framework/measurement_session_window.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QFont>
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

// The number an edit shows (0 for a text that is not one).
double pokazana(const QLineEdit* Edit) {
    return core::TryStrToFloat(Edit->text()).value_or(0.0);
}

QLabel* naglowek(QWidget* Rodzic, const QString& Tekst) {
    QLabel* l = framework::etykietaPanelu(Rodzic, Tekst);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

TvofrmPromWidz::TvofrmPromWidz() {
    setObjectName(u"vofrmPromWidz"_s);
    setWindowTitle(u"Promieniowanie widzialne"_s);
    ui::setHelpContext(this, KontekstPomocy);
    gbPromWidz = new QGroupBox(u"Promieniowanie widzialne"_s, this);
    gbPromWidz->setObjectName(u"gbPromWidz"_s);
    // The widgets are children of the group, not of the form itself, so gbPromWidz carries them
    // along when it is lent to the session window.
    QWidget* p = gbPromWidz;
    auto* g = new QGridLayout(p);
    g->addWidget(naglowek(p, u"Zagrożenie fotochemiczne siatkówki oka"_s), 0, 0, 1, 4);
    g->addWidget(framework::etykietaPanelu(p, u"Całkowity czas ekspozycji [s] :"_s), 1, 0);
    g->addWidget(eT = framework::edycjaPaneluZero(p, u"eT"_s), 1, 1);
    g->addWidget(framework::etykietaPanelu(p, u"Wymiar kątowy źródła [mrad]:"_s), 1, 2);
    g->addWidget(eWymiarZrF = framework::edycjaPaneluZero(p, u"eWymiarZrF"_s), 1, 3);
    g->addWidget(framework::etykietaPanelu(p, u"Oceniany parametr"_s), 2, 0);
    g->addWidget(framework::etykietaPanelu(p, u"Wartość zmierzona"_s), 2, 1);
    g->addWidget(framework::etykietaPanelu(p, u"Wartość dopuszczalna"_s), 2, 2);
    g->addWidget(framework::etykietaPanelu(p, u"Krotność"_s), 2, 3);
    g->addWidget(lParJedn = framework::etykietaPanelu(p, QString(), u"lParJedn"_s), 3, 0);
    lParJedn->setWordWrap(true);
    g->addWidget(eWartZm = framework::edycjaPaneluZero(p, u"eWartZm"_s), 3, 1);
    // The limit and the multiple have no exit handler below: their texts are results, written by
    // PokazPom and by the handlers of the input edits.
    g->addWidget(eWartZmDop = framework::edycjaPaneluZero(p, u"eWartZmDop"_s, true), 3, 2);
    g->addWidget(eKrWartZm = framework::edycjaPaneluZero(p, u"eKrWartZm"_s, true), 3, 3);

    cbZagrTerm = new QCheckBox(u"Zagrożenie termiczne siatkówki oka"_s, p);
    cbZagrTerm->setObjectName(u"cbZagrTerm"_s);
    QFont f = cbZagrTerm->font();
    f.setBold(true);
    cbZagrTerm->setFont(f);
    g->addWidget(cbZagrTerm, 4, 0, 1, 4);
    g->addWidget(framework::etykietaPanelu(p, u"Czas jednorazowej ekspozycji [s] :"_s), 5, 0);
    g->addWidget(eTi = framework::edycjaPaneluZero(p, u"eTi"_s), 5, 1);
    g->addWidget(framework::etykietaPanelu(p, u"Wymiar kątowy źródła [mrad]"_s), 5, 2);
    g->addWidget(eWymiarZrT = framework::edycjaPaneluZero(p, u"eWymiarZrT"_s), 5, 3);
    g->addWidget(lParJedn2 = framework::etykietaPanelu(p, u"Skuteczna luminancja energetyczna Ls [Wcm^-2sr^-1]"_s,
                                                         u"lParJedn2"_s),
                 6, 0);
    lParJedn2->setWordWrap(true);
    g->addWidget(eWartZmLs = framework::edycjaPaneluZero(p, u"eWartZmLs"_s), 6, 1);
    g->addWidget(eWartDopLs = framework::edycjaPaneluZero(p, u"eWartDopLs"_s, true), 6, 2);
    g->addWidget(eKrWartLs = framework::edycjaPaneluZero(p, u"eKrWartLs"_s, true), 6, 3);

    btSzacRyzW = przyciskSzacowania(p, u"btSzacRyzW"_s);
    g->addWidget(btSzacRyzW, 7, 3);
    g->setRowStretch(8, 1);
    // The thermal edits start hidden to match the unticked box. PokazPom runs the box's handler
    // only when the box differs from the measurement, so box and edits must agree from the start.
    pokazTermiczne(false);

    // Pairs the input edits with their handlers. editingFinished comes on Enter or on loss of
    // focus and not from setText, so filling the panel in code does not run them.
    const std::pair<QLineEdit*, void (TvofrmPromWidz::*)()> wyjscia[] = {
        {eT, &TvofrmPromWidz::eTExit},         {eWymiarZrF, &TvofrmPromWidz::eWymiarZrFExit},
        {eWartZm, &TvofrmPromWidz::eWartZmExit}, {eTi, &TvofrmPromWidz::eTiExit},
        {eWymiarZrT, &TvofrmPromWidz::eWymiarZrTExit}, {eWartZmLs, &TvofrmPromWidz::eWartZmLsExit}};
    for (const auto& [e, h] : wyjscia)
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, h] { (this->*h)(); }, this));
    // clicked is sent for a user's click and not for setChecked, so PokazPom, which sets the box
    // in code, has to call the handler itself.
    connect(cbZagrTerm, &QCheckBox::clicked, this, db::guard([this] { cbZagrTermClick(); }, this));
    connect(btSzacRyzW, &QPushButton::clicked, this, db::guard([this] { btSzacRyzWClick(); }, this));
    // The form has no layout that would size the group, so it is fitted to its contents here.
    gbPromWidz->adjustSize();
}

// The lookup goes by name, so the text must stay the same as the one registerVisible registers the
// form under.
TvofrmPromWidz& TvofrmPromWidz::Forma() {
    return framework::FamilyRegistry::current().panelForm<TvofrmPromWidz>(u"TvofrmPromWidz"_s);
}

// Switches just the five thermal edits: their labels and the check box stay visible, and the texts
// are left as they are.
void TvofrmPromWidz::pokazTermiczne(bool Widoczne) {
    for (QWidget* w : {static_cast<QWidget*>(eTi), static_cast<QWidget*>(eWymiarZrT),
                       static_cast<QWidget*>(eWartZmLs), static_cast<QWidget*>(eWartDopLs),
                       static_cast<QWidget*>(eKrWartLs)})
        w->setVisible(Widoczne);
}

void TvofrmPromWidz::PokazPom(TPomCzynPromWidz& P) {
    Pomiar = &P;
    eT->setText(FP(P.T));
    eWymiarZrF->setText(FP(P.WymiarZrF));
    // The quantity is worked out from the time and angular size as shown, so both edits have to be
    // filled before this line.
    lParJedn->setText(DajParJednFotochem(P.Wersja, float(pokazana(eT)), float(pokazana(eWymiarZrF))));
    lParJedn2->setText(DajParJednTerm(P.Wersja));
    eWartZm->setText(FP(P.WartZm));
    eWartZmDop->setText(FP(P.WartZmDop));
    // The stored limit is used as it is, and a limit of 0 shows 0.0 instead of dividing. A value
    // of 5 against a limit of 10 gives a multiple of 0.5.
    eKrWartZm->setText(P.WartZmDop > 0 ? FP(double(P.WartZm) / double(P.WartZmDop)) : u"0.0"_s);
    // Either a time or an angular size marks a thermal hazard; a measured luminance alone does
    // not.
    const bool termiczne = P.Ti != 0 || P.WymiarZrT != 0;
    if (cbZagrTerm->isChecked() != termiczne) {
        {
            const QSignalBlocker b(cbZagrTerm);
            cbZagrTerm->setChecked(termiczne);
        }
        // Has to run before the thermal edits are filled: for an unticked box it writes zeros into
        // them, which would wipe the values set below.
        cbZagrTermClick();
    }
    eTi->setText(FP(P.Ti));
    eWymiarZrT->setText(FP(P.WymiarZrT));
    eWartZmLs->setText(FP(P.WartZmLs));
    eWartDopLs->setText(FP(P.WartDopLs));
    eKrWartLs->setText(P.WartDopLs > 0 ? FP(double(P.WartZmLs) / double(P.WartDopLs)) : u"0.0"_s);
    DajOcene();
}

void TvofrmPromWidz::AblePola() {
    // Judged by the texts shown: both must be 0, and a text that is not a number counts as 0. With
    // a time of 0 and an angular size of 5 the edits stay.
    if (pokazana(eTi) == 0 && pokazana(eWymiarZrT) == 0) {
        const QSignalBlocker b(cbZagrTerm);
        cbZagrTerm->setChecked(false);
        pokazTermiczne(false);
    }
}

void TvofrmPromWidz::cbZagrTermClick() {
    if (cbZagrTerm->isChecked()) {
        pokazTermiczne(true);
    } else {
        pokazTermiczne(false);
        eTi->setText(u"0.00"_s);
        eWymiarZrT->setText(u"0.00"_s);
        eWartZmLs->setText(u"0.000"_s);
        eWartDopLs->setText(u"0.00"_s);
        eKrWartLs->setText(u"0.00"_s);
    }
    // When wez accepts the time, this ends in DajOcene, which reads the thermal texts, so the
    // zeros have to be in place first.
    eTExit();
}

bool TvofrmPromWidz::wez(QLineEdit* Edit, float& Pole) {
    return wezWartoscPanelu(Pomiar, Edit, Pole, ZmianaWartosci::TekstBezOdstepow);
}

// Needs a bound measurement, which both callers check. The limit is read back from its edit, so
// the multiple is the quotient of the numbers on the panel: 3 against 4 gives 0.75. The caption is
// renewed too, because the quantity depends on the same time and angular size as the limit.
void TvofrmPromWidz::przeliczFotochem() {
    eWartZmDop->setText(FP(DajWartDopFotochem(Pomiar->Wersja, Pomiar->T, Pomiar->WymiarZrF)));
    const double dop = pokazana(eWartZmDop);
    eKrWartZm->setText(dop != 0 ? FP(pokazana(eWartZm) / dop) : u"0.0"_s);
    lParJedn->setText(DajParJednFotochem(Pomiar->Wersja, Pomiar->T, Pomiar->WymiarZrF));
    DajOcene();
}

void TvofrmPromWidz::eTExit() {
    // The null check comes first because wez is handed a field of the measurement. A false from
    // wez leaves the limit, multiple and rating as they were; the other exit handlers keep the
    // same order.
    if (!Pomiar || !wez(eT, Pomiar->T)) return;
    przeliczFotochem();
}

void TvofrmPromWidz::eWymiarZrFExit() {
    if (!Pomiar || !wez(eWymiarZrF, Pomiar->WymiarZrF)) return;
    przeliczFotochem();
}

void TvofrmPromWidz::eWartZmExit() {
    if (!Pomiar || !wez(eWartZm, Pomiar->WartZm)) return;
    // The limit does not depend on the measured value, so it is read from the panel and not worked
    // out again.
    const double dop = pokazana(eWartZmDop);
    if (Pomiar->WartZm == 0) eKrWartZm->setText(u"0.00"_s);
    else eKrWartZm->setText(dop != 0 ? FP(pokazana(eWartZm) / dop) : u"0.0"_s);
    DajOcene();
}

void TvofrmPromWidz::eTiExit() {
    if (!Pomiar || !wez(eTi, Pomiar->Ti)) return;
    // A warning, not a refusal: wez has already taken the time, and the limit below is worked out
    // with it. In variant 1 a time of 10 passes silently and 10.5 brings the message.
    if (Pomiar->Wersja == 1 && Pomiar->Ti > 10) {
        ui::prompter().message(u"Czas musi być <= 10 s"_s, eTi);
        eTi->setFocus();
    }
    eWartDopLs->setText(FP(DajWartDopTerm(Pomiar->Wersja, Pomiar->Ti, Pomiar->WymiarZrT)));
    const double dop = pokazana(eWartDopLs);
    if (dop != 0) eKrWartLs->setText(FP(pokazana(eWartZmLs) / dop));
    DajOcene();
}

void TvofrmPromWidz::eWymiarZrTExit() {
    if (!Pomiar || !wez(eWymiarZrT, Pomiar->WymiarZrT)) return;
    eWartDopLs->setText(FP(DajWartDopTerm(Pomiar->Wersja, Pomiar->Ti, Pomiar->WymiarZrT)));
    const double dop = pokazana(eWartDopLs);
    eKrWartLs->setText(dop > 0 ? FP(pokazana(eWartZmLs) / dop) : u"0.0"_s);
    DajOcene();
}

void TvofrmPromWidz::eWartZmLsExit() {
    if (!Pomiar || !wez(eWartZmLs, Pomiar->WartZmLs)) return;
    const double w = pokazana(eWartZmLs), dop = pokazana(eWartDopLs);
    eKrWartLs->setText(w != 0 && dop != 0 ? FP(w / dop) : u"0.00"_s);
    DajOcene();
}

void TvofrmPromWidz::DajOcene() {
    if (!Pomiar || !PrzekazOcene) return;
    const QDate dataPom = framework::dataPomiaruOkna();
    const QDate odn = DataOdniesienia(dataPom, framework::DataSesji(Pomiar->Sesja));
    // The rating rules ask back through this function; with no session window open the answer is
    // false.
    const TSprawdzPoprzPomiar sprawdz = [](const QString& Prog, int Miesiace) {
        framework::TfrmPomiar* o = framework::frmPomiar();
        return o && o->SprawdzPoprzPomiar(Prog, qint16(Miesiace));
    };
    // Both hazards from the values as shown; an unticked thermal hazard counts with its zeros.
    const int f = OcenWielkosc(kRegulyOcenyWidzialne, pokazana(eWartZm), pokazana(eWartZmDop), odn,
                               !dataPom.isValid(), sprawdz);
    const int t = OcenWielkosc(kRegulyOcenyWidzialne, pokazana(eWartZmLs), pokazana(eWartDopLs), odn,
                               !dataPom.isValid(), sprawdz);
    const int kod = KodZbiorczy({f, t});
    PrzekazOcene(kod, kod, kod, kod, 0);
}

void TvofrmPromWidz::btSzacRyzWClick() {
    // bOKClick follows only when szacujPomiar returns true; otherwise the window is not confirmed.
    framework::TfrmPomiar* okno = framework::frmPomiar();
    // The button confirms the window, as its OK does.
    if (szacujPomiar(Pomiar, RodzajSzacowania::Widzialne, std::nullopt)) okno->bOKClick();
}

} // namespace kelm::radiation
