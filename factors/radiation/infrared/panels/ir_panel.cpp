/*
 * Builds the two infrared entry panels and keeps the bound measurement in step with what the user
 * types. PokazPom binds a measurement and fills the panel of its version; after that, each field's
 * exit handler stores the new value, recalculates the limit where it depends on that value,
 * rewrites the multiple and calls DajOcene. DajOcene passes the group ratings on through
 * PrzekazOcene. All handlers share the pointer Pomiar and do nothing while it is null, so a
 * measurement must be bound first and detached before it is destroyed.
 */
#include "factors/radiation/infrared/panels/ir_panel.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/radiation/estimator/estimate_panel.h"
#include "factors/radiation/infrared/measurements.h"
#include "factors/radiation/rules/uv_ir_limits.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/measurement_dates.h"
#include "framework/measurement_session_window.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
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

// A multiple's text: "0.00" for a limit of 0.
QString krotn(double v, double a) {
    // The check avoids a division by zero for rows whose limit was set to 0, as the skin rows are
    // above 10 s. With a value of 50 and a limit of 100 it formats 0.5.
    return a != 0 ? FP(v / a) : u"0.00"_s;
}

const QString kCzasSkoryTwarzy =
    u"Przy ocenie zagrożenia termicznego skóry od promieniowania podczerwonego \n\rwartość czasu ekspozycji nie "
    u"może być większa od 10 s. \n\rByć może na tym stanowisku należy przeprowadzić ocenę ryzyka dla mikroklimatu "
    u"gorącego."_s;
// Kept apart from the face text because the wording differs by one letter; each skin row passes
// its own message to czasSkory.
const QString kCzasSkoryRak =
    u"Przy ocenie zagrożenia termicznego skóry od promieniowania podczerwonego \n\rwartość czasu ekspozycji nie "
    u"może być wieksza od 10 s. \n\rByć może na tym stanowisku należy przeprowadzić ocenę ryzyka dla mikroklimatu "
    u"gorącego."_s;

} // namespace

// Creates every control of both panels first and connects signals last, since the connection table
// copies the control pointers as they are at that moment.
ThofrmPromPodczerw::ThofrmPromPodczerw() {
    setObjectName(u"hofrmPromPodczerw"_s);
    setWindowTitle(u"Promieniowanie podczerwone"_s);
    ui::setHelpContext(this, KontekstPomocy);

    // Version 1: the irradiance of eye and skin with their times.
    gbPromPodczerw = new QGroupBox(u"Promieniowanie podczerwone"_s, this);
    gbPromPodczerw->setObjectName(u"gbPromPodczerw"_s);
    {
        QWidget* p = gbPromPodczerw;
        auto* g = new QGridLayout(p);
        auto* czas = framework::etykietaPanelu(
            p, u"Czas ekspozycji dla czynności podczas której występuje najwieksze zagrożenie"_s);
        czas->setWordWrap(true);
        g->addWidget(czas, 0, 0, 1, 4);
        g->addWidget(framework::etykietaPanelu(p, u"oko [s]"_s), 1, 0);
        g->addWidget(eCzasEkspOko = framework::edycjaPaneluZero(p, u"eCzasEkspOko"_s), 1, 1);
        g->addWidget(framework::etykietaPanelu(p, u"skóra [s]"_s), 1, 2);
        g->addWidget(eCzasEkspSkora = framework::edycjaPaneluZero(p, u"eCzasEkspSkora"_s), 1, 3);
        g->addWidget(framework::etykietaPanelu(p, u"Natężenie napromienienia:"_s), 2, 0);
        g->addWidget(framework::etykietaPanelu(p, u"Wartość zmierzona"_s), 2, 1);
        g->addWidget(framework::etykietaPanelu(p, u"Wartość dopuszczalna"_s), 2, 2);
        g->addWidget(framework::etykietaPanelu(p, u"Krotność"_s), 2, 3);
        g->addWidget(framework::etykietaPanelu(p, u"oka [W/m2]"_s), 3, 0);
        g->addWidget(eWartZmNaprOko = framework::edycjaPaneluZero(p, u"eWartZmNaprOko"_s), 3, 1);
        g->addWidget(eWartDopNaprOko = framework::edycjaPaneluZero(p, u"eWartDopNaprOko"_s, true), 3, 2);
        g->addWidget(eKrotnNaprOko = framework::edycjaPaneluZero(p, u"eKrotnNaprOko"_s, true), 3, 3);
        g->addWidget(framework::etykietaPanelu(p, u"skóry [W/m2]"_s), 4, 0);
        g->addWidget(eWartZmNaprSkora = framework::edycjaPaneluZero(p, u"eWartZmNaprSkora"_s), 4, 1);
        g->addWidget(eWartDopNaprSkora = framework::edycjaPaneluZero(p, u"eWartDopNaprSkora"_s, true), 4, 2);
        g->addWidget(eKrotnNaprSkora = framework::edycjaPaneluZero(p, u"eKrotnNaprSkora"_s, true), 4, 3);
        g->addWidget(bSzacRyz = przyciskSzacowania(p, u"bSzacRyz"_s), 5, 3);
        g->setRowStretch(6, 1);
    }

    // Versions 2 and 3: retina, cornea and lens, skin of face and hands.
    gbPromPodczerw01 = new QGroupBox(u"Promieniowanie podczerwone"_s, this);
    gbPromPodczerw01->setObjectName(u"gbPromPodczerw01"_s);
    {
        QWidget* p = gbPromPodczerw01;
        auto* g = new QGridLayout(p);
        const QString kolumny[] = {u"Wartość zmierzona - zagrożenie termiczne"_s, u"Czas ekspozycji [s]"_s,
                                   u"Wielkość kątowa źródła [mrad]"_s, u"Bodziec świetlny"_s,
                                   u"Wartość dopuszczalna"_s, u"Krotność"_s};
        // Headings start at grid column 1, because column 0 belongs to the row captions. Only the
        // heading with index 3 gets an object name and is remembered, as it must be hidden for
        // versions without a stimulus choice.
        for (int i = 0; i < 6; ++i) {
            QLabel* l = framework::etykietaPanelu(p, kolumny[i], i == 3 ? u"lBodziec"_s : QString());
            l->setWordWrap(true);
            g->addWidget(l, 0, i + 1);
            if (i == 3) lBodziec = l;
        }
        // Describes one row by the addresses of the form's pointer members, so the loop below can
        // create the controls and store them in the members in one pass.
        struct Wiersz {
            QLabel** Etykieta;
            const char16_t* NazwaEtykiety;
            const char16_t* Podpowiedz;
            QLineEdit** Zm;
            const char16_t* NazwaZm;
            QLineEdit** Czas;
            const char16_t* NazwaCzasu;
            QLineEdit** Dop;
            const char16_t* NazwaDop;
            QLineEdit** Kr;
            const char16_t* NazwaKr;
        };
        // The order of the entries is the order on screen, and it must match the order of the
        // captions that UstawEtykietyWersji assigns: retina, cornea, face skin, hand skin.
        const Wiersz wiersze[] = {
            {&lSiat, u"lSiat", u"Skuteczna luminancja energetyczna", &eWartPorSiatkowki, u"eWartPorSiatkowki",
             &eCzasEksp, u"eCzasEksp", &eWartDopSiatkowki, u"eWartDopSiatkowki", &eKrotnSiatkowki, u"eKrotnSiatkowki"},
            {&lRog, u"lRog", u"Natężenie napromienienia", &eWartPorRogowki, u"eWartPorRogowki", &eCzasEksp_rog,
             u"eCzasEksp_rog", &eWartDopRogowki, u"eWartDopRogowki", &eKrotnRogowki, u"eKrotnRogowki"},
            {&lSkoraT, u"lSkoraT", u"Napromienienie", &eWartPorSkory, u"eWartPorSkory", &eCzasEksp_st,
             u"eCzasEksp_st", &eWartDopSkory, u"eWartDopSkory", &eKrotnSkory, u"eKrotnSkory"},
            {&lSkoraR, u"lSkoraR", u"Napromienienie", &eWartPorSkory_r, u"eWartPorSkory_r", &eCzasEksp_sr,
             u"eCzasEksp_sr", &eWartDopSkory_r, u"eWartDopSkory_r", &eKrotnSkory_r, u"eKrotnSkory_r"},
        };
        // Row 0 holds the headings, so the quantities take rows 1 to 4 and r ends at 5, which is
        // where the estimate button goes.
        int r = 1;
        for (const Wiersz& w : wiersze) {
            *w.Etykieta = framework::etykietaPanelu(p, QString(), QString::fromUtf16(w.NazwaEtykiety));
            (*w.Etykieta)->setToolTip(QString::fromUtf16(w.Podpowiedz));
            // The loop fills columns 0, 1, 2, 5 and 6. Columns 3 and 4 stay free for the angular
            // size and the stimulus, which only the retina row has.
            g->addWidget(*w.Etykieta, r, 0);
            g->addWidget(*w.Zm = framework::edycjaPaneluZero(p, QString::fromUtf16(w.NazwaZm)), r, 1);
            g->addWidget(*w.Czas = framework::edycjaPaneluZero(p, QString::fromUtf16(w.NazwaCzasu)), r, 2);
            g->addWidget(*w.Dop = framework::edycjaPaneluZero(p, QString::fromUtf16(w.NazwaDop), true), r, 5);
            g->addWidget(*w.Kr = framework::edycjaPaneluZero(p, QString::fromUtf16(w.NazwaKr), true), r, 6);
            ++r;
        }
        g->addWidget(eAlfa = framework::edycjaPaneluZero(p, u"eAlfa"_s), 1, 3);
        cbBodziec = new QComboBox(p);
        cbBodziec->setObjectName(u"cbBodziec"_s);
        // The item order carries meaning: index 0 is weak and 1 is strong, and the index itself is
        // stored in Bodziec and handed to the retina limit.
        cbBodziec->addItems({u"słaby"_s, u"silny"_s});
        cbBodziec->setToolTip(
            u"słaby (luminancja świetlna < 10000 [cd/m2]), silny (luminancja świetlna > 10000 [cd/m2])"_s);
        g->addWidget(cbBodziec, 1, 4);
        g->addWidget(BitBtnWithColor1 = przyciskSzacowania(p, u"BitBtnWithColor1"_s), r, 6);
        g->setRowStretch(r + 1, 1);
    }
    // The captions were created empty, so they get texts here. It has to come after the loop and
    // the combo box, because the method uses lSiat to lSkoraR, lBodziec and cbBodziec.
    UstawEtykietyWersji(3);

    // Pairs each editable field with its handler. Limits and multiples are missing here because
    // they are results, not input. A new input field needs an entry, or its text never reaches the
    // measurement.
    const std::pair<QLineEdit*, void (ThofrmPromPodczerw::*)()> wyjscia[] = {
        {eCzasEkspOko, &ThofrmPromPodczerw::eCzasEkspOkoExit},
        {eCzasEkspSkora, &ThofrmPromPodczerw::eCzasEkspSkoraExit},
        {eWartZmNaprOko, &ThofrmPromPodczerw::eWartZmNaprOkoExit},
        {eWartZmNaprSkora, &ThofrmPromPodczerw::eWartZmNaprSkoraExit},
        {eCzasEksp, &ThofrmPromPodczerw::eCzasEkspExit},
        {eAlfa, &ThofrmPromPodczerw::eAlfaExit},
        {eWartPorSiatkowki, &ThofrmPromPodczerw::eWartPorSiatkowkiExit},
        {eCzasEksp_rog, &ThofrmPromPodczerw::eCzasEksp_rogExit},
        {eWartPorRogowki, &ThofrmPromPodczerw::eWartPorRogowkiExit},
        {eCzasEksp_st, &ThofrmPromPodczerw::eCzasEksp_stExit},
        {eWartPorSkory, &ThofrmPromPodczerw::eWartPorSkoryExit},
        {eCzasEksp_sr, &ThofrmPromPodczerw::eCzasEksp_srExit},
        {eWartPorSkory_r, &ThofrmPromPodczerw::eWartPorSkory_rExit}};
    // editingFinished comes on Enter or loss of focus, not on setText, so filling the panel from
    // code does not run the handlers.
    for (const auto& [e, h] : wyjscia)
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, h] { (this->*h)(); }, this));
    // activated is raised by the user's choice only, so setCurrentIndex in PokazPom and
    // UstawEtykietyWersji does not write to the measurement.
    connect(cbBodziec, &QComboBox::activated, this, db::guard([this] { cbBodziecExit(); }, this));
    // Each panel has its own estimate button, and both lead to the same handler, which takes the
    // version from the measurement.
    for (auto* b : {bSzacRyz, BitBtnWithColor1})
        connect(b, &QPushButton::clicked, this, db::guard([this] { bSzacRyzClick(); }, this));
    gbPromPodczerw->adjustSize();
    gbPromPodczerw01->adjustSize();
}

ThofrmPromPodczerw& ThofrmPromPodczerw::Forma() {
    return framework::FamilyRegistry::current().panelForm<ThofrmPromPodczerw>(u"ThofrmPromPodczerw"_s);
}

void ThofrmPromPodczerw::UstawEtykietyWersji(int Wersja) {
    // Putting the choice back to the first item changes the control but not Pomiar->Bodziec. If a
    // measurement is shown, PokazPom has to follow, since pokazSiatkowke takes the stimulus from
    // this control.
    cbBodziec->setCurrentIndex(0);
    const auto e = EtykietyWersjiPodczerwieni(Wersja);
    lSiat->setText(e[0]);
    lRog->setText(e[1]);
    lSkoraT->setText(e[2]);
    lSkoraR->setText(e[3]);
    // Version 2 has no stimulus choice, so both the heading and the combo box disappear; from
    // version 3 on they show.
    lBodziec->setVisible(Wersja >= 3);
    cbBodziec->setVisible(Wersja >= 3);
}

// Binds first and rates last, because DajOcene reads the bound measurement and, for version 1, the
// texts of the time fields filled here.
void ThofrmPromPodczerw::PokazPom(TPomCzynPromPodczerw& P) {
    Pomiar = &P;
    if (P.Wersja <= 1) {
        eCzasEkspOko->setText(FP(P.CzasEkspOko));
        eCzasEkspSkora->setText(FP(P.CzasEkspSkora));
        // Version 1 recalculates its limits from the times on each display and writes them back
        // into the measurement. The other versions show the limits as stored, so those must
        // already be current.
        P.WartDopNapOko = DajWartDopOka(P.CzasEkspOko);
        P.WartDopNapSk = DajWartDopSkory(P.CzasEkspSkora);
        eWartZmNaprOko->setText(FP(P.WartZmNaprOko));
        eWartDopNaprOko->setText(FP(P.WartDopNapOko));
        eKrotnNaprOko->setText(FP(double(P.WartZmNaprOko) / P.WartDopNapOko));
        eWartZmNaprSkora->setText(FP(P.WartZmNaprSkora));
        eWartDopNaprSkora->setText(FP(P.WartDopNapSk));
        eKrotnNaprSkora->setText(FP(double(P.WartZmNaprSkora) / P.WartDopNapSk));
    } else {
        const std::pair<QLineEdit*, float> pola[] = {
            {eCzasEksp, P.CzasEksp},           {eAlfa, P.Alfa},
            {eCzasEksp_rog, P.CzasEksp_rog},   {eCzasEksp_st, P.CzasEksp_st},
            {eCzasEksp_sr, P.CzasEksp_sr},     {eWartPorSiatkowki, P.WartPorSiatkowki},
            {eWartPorRogowki, P.WartPorRogowki}, {eWartPorSkory, P.WartPorSkory},
            {eWartPorSkory_r, P.WartPorSkory_r}, {eWartDopSiatkowki, P.WartDopSiatkowki},
            {eWartDopRogowki, P.WartDopRogowki}, {eWartDopSkory, P.WartDopSkory},
            {eWartDopSkory_r, P.WartDopSkory_r}};
        for (const auto& [e, v] : pola)
            e->setText(FP(v));
        eKrotnSiatkowki->setText(krotn(P.WartPorSiatkowki, P.WartDopSiatkowki));
        eKrotnRogowki->setText(krotn(P.WartPorRogowki, P.WartDopRogowki));
        eKrotnSkory->setText(krotn(P.WartPorSkory, P.WartDopSkory));
        eKrotnSkory_r->setText(krotn(P.WartPorSkory_r, P.WartDopSkory_r));
        // Anything other than 1 is shown as the first item, so the combo box always has a valid
        // selection.
        cbBodziec->setCurrentIndex(P.Bodziec == 1 ? 1 : 0);
    }
    DajOcene();
}

// Every edit field goes through here; the handlers go on only when it returns true, so leaving a
// field without a change to take over causes no recalculation.
bool ThofrmPromPodczerw::wez(QLineEdit* Edit, float& Pole, bool JakTekst) {
    return wezWartoscPanelu(Pomiar, Edit, Pole, JakTekst ? ZmianaWartosci::Tekst : ZmianaWartosci::Liczba);
}

// By the time the limit is calculated, wez has already put the new time into the measurement. The
// order time, limit, multiple, rating matters, as each step reads the result of the one before.
void ThofrmPromPodczerw::eCzasEkspOkoExit() {
    if (!Pomiar || !wez(eCzasEkspOko, Pomiar->CzasEkspOko, true)) return;
    Pomiar->WartDopNapOko = DajWartDopOka(Pomiar->CzasEkspOko);
    eWartDopNaprOko->setText(FP(Pomiar->WartDopNapOko));
    eKrotnNaprOko->setText(FP(double(Pomiar->WartZmNaprOko) / Pomiar->WartDopNapOko));
    DajOcene();
}

void ThofrmPromPodczerw::eCzasEkspSkoraExit() {
    if (!Pomiar || !wez(eCzasEkspSkora, Pomiar->CzasEkspSkora, true)) return;
    Pomiar->WartDopNapSk = DajWartDopSkory(Pomiar->CzasEkspSkora);
    eWartDopNaprSkora->setText(FP(Pomiar->WartDopNapSk));
    eKrotnNaprSkora->setText(FP(double(Pomiar->WartZmNaprSkora) / Pomiar->WartDopNapSk));
    DajOcene();
}

// The limit depends on the time alone, so a new irradiance changes just the multiple and the
// rating.
void ThofrmPromPodczerw::eWartZmNaprOkoExit() {
    if (!Pomiar || !wez(eWartZmNaprOko, Pomiar->WartZmNaprOko, true)) return;
    eKrotnNaprOko->setText(FP(double(Pomiar->WartZmNaprOko) / Pomiar->WartDopNapOko));
    DajOcene();
}

void ThofrmPromPodczerw::eWartZmNaprSkoraExit() {
    if (!Pomiar || !wez(eWartZmNaprSkora, Pomiar->WartZmNaprSkora, true)) return;
    eKrotnNaprSkora->setText(FP(double(Pomiar->WartZmNaprSkora) / Pomiar->WartDopNapSk));
    DajOcene();
}

// Shared by the three inputs of the retina limit: time, angular size and stimulus. Callers must
// have checked Pomiar and stored their new value, as this reads the measurement without a check of
// its own.
void ThofrmPromPodczerw::pokazSiatkowke() {
    // The stimulus comes from the combo box and the rest from the measurement, so the two must
    // agree on it; cbBodziecExit stores the index before it calls this.
    Pomiar->WartDopSiatkowki =
        DajWartDopSiatkowki(Pomiar->Wersja, cbBodziec->currentIndex(), Pomiar->Alfa, Pomiar->CzasEksp);
    eWartDopSiatkowki->setText(FP(Pomiar->WartDopSiatkowki));
    eKrotnSiatkowki->setText(krotn(Pomiar->WartPorSiatkowki, Pomiar->WartDopSiatkowki));
    DajOcene();
}

void ThofrmPromPodczerw::eCzasEkspExit() {
    if (!Pomiar || !wez(eCzasEksp, Pomiar->CzasEksp, false)) return;
    pokazSiatkowke();
}

void ThofrmPromPodczerw::eAlfaExit() {
    if (!Pomiar || !wez(eAlfa, Pomiar->Alfa, false)) return;
    pokazSiatkowke();
}

void ThofrmPromPodczerw::cbBodziecExit() {
    if (!Pomiar) return;
    const qint16 b = qint16(cbBodziec->currentIndex());
    // activated also comes when the same item is picked again, so the comparison keeps an existing
    // estimate in that case. It must run before the new index is stored, or the two would always
    // be equal.
    if (b != Pomiar->Bodziec && Pomiar->JestSzacowanie()) Pomiar->UsunSzacowanie();
    Pomiar->Bodziec = b;
    pokazSiatkowke();
}

void ThofrmPromPodczerw::eWartPorSiatkowkiExit() {
    if (!Pomiar || !wez(eWartPorSiatkowki, Pomiar->WartPorSiatkowki, false)) return;
    eKrotnSiatkowki->setText(krotn(Pomiar->WartPorSiatkowki, Pomiar->WartDopSiatkowki));
    DajOcene();
}

// The cornea limit depends on its own exposure time, not on the retina's CzasEksp, so the two rows
// can be edited independently.
void ThofrmPromPodczerw::eCzasEksp_rogExit() {
    if (!Pomiar || !wez(eCzasEksp_rog, Pomiar->CzasEksp_rog, false)) return;
    Pomiar->WartDopRogowki = DajWartDopRogowki(Pomiar->CzasEksp_rog);
    eWartDopRogowki->setText(FP(Pomiar->WartDopRogowki));
    eKrotnRogowki->setText(krotn(Pomiar->WartPorRogowki, Pomiar->WartDopRogowki));
    DajOcene();
}

void ThofrmPromPodczerw::eWartPorRogowkiExit() {
    if (!Pomiar || !wez(eWartPorRogowki, Pomiar->WartPorRogowki, false)) return;
    eKrotnRogowki->setText(krotn(Pomiar->WartPorRogowki, Pomiar->WartDopRogowki));
    DajOcene();
}

// Serves both skin rows through references to the row's fields in the measurement. Callers
// therefore check Pomiar themselves, because forming those references already needs a bound
// measurement.
void ThofrmPromPodczerw::czasSkory(QLineEdit* Czas, float& CzasPole, float& Dop, float& Wart, QLineEdit* eDop,
                                   QLineEdit* eWart, QLineEdit* eKrotn, const QString& Komunikat) {
    if (!Pomiar || !wez(Czas, CzasPole, false)) return;
    // The bound itself is allowed: 10 still gets a calculated limit, while 10.5 clears the row.
    // The time stays as entered, but the measured value is lost and has to be typed again after
    // the time is corrected.
    if (CzasPole > 10) {
        Dop = 0;
        Wart = 0;
        eDop->setText(u"0"_s);
        eWart->setText(u"0"_s);
        eKrotn->setText(u"0.00"_s);
        // The row is already cleared when the message appears, and the rating follows it.
        ui::prompter().information(ui::programTitle(), Komunikat, Czas);
    } else {
        Dop = DajWartDopSkoryTerm(CzasPole);
        eDop->setText(FP(Dop));
        eKrotn->setText(krotn(Wart, Dop));
    }
    DajOcene();
}

void ThofrmPromPodczerw::eCzasEksp_stExit() {
    // This check cannot be left to czasSkory, since the call below dereferences Pomiar for its
    // arguments.
    if (!Pomiar) return;
    czasSkory(eCzasEksp_st, Pomiar->CzasEksp_st, Pomiar->WartDopSkory, Pomiar->WartPorSkory, eWartDopSkory,
              eWartPorSkory, eKrotnSkory, kCzasSkoryTwarzy);
}

void ThofrmPromPodczerw::eWartPorSkoryExit() {
    if (!Pomiar || !wez(eWartPorSkory, Pomiar->WartPorSkory, false)) return;
    eKrotnSkory->setText(krotn(Pomiar->WartPorSkory, Pomiar->WartDopSkory));
    DajOcene();
}

void ThofrmPromPodczerw::eCzasEksp_srExit() {
    if (!Pomiar) return;
    czasSkory(eCzasEksp_sr, Pomiar->CzasEksp_sr, Pomiar->WartDopSkory_r, Pomiar->WartPorSkory_r, eWartDopSkory_r,
              eWartPorSkory_r, eKrotnSkory_r, kCzasSkoryRak);
}

void ThofrmPromPodczerw::eWartPorSkory_rExit() {
    if (!Pomiar || !wez(eWartPorSkory_r, Pomiar->WartPorSkory_r, false)) return;
    eKrotnSkory_r->setText(krotn(Pomiar->WartPorSkory_r, Pomiar->WartDopSkory_r));
    DajOcene();
}

// Does nothing until a callback is set, so the panel can be filled before a window is interested
// in the ratings.
void ThofrmPromPodczerw::DajOcene() {
    if (!Pomiar || !PrzekazOcene) return;
    framework::TfrmPomiar* okno = framework::frmPomiar();
    // Version 1 has two times but the window has one time field, so it gets the one of the
    // exposure that decides. Versions 2 and 3 leave that field alone.
    if (Pomiar->Wersja <= 1 && okno)
        okno->eCzasEksp->setText(OkoDecyduje(*Pomiar) ? eCzasEkspOko->text() : eCzasEkspSkora->text());
    const QDate dataPom = framework::dataPomiaruOkna();
    // The reference date is worked out from both the window's measurement date and the session's
    // date; whether the former is missing is also passed to the rating separately.
    const QDate odn = DataOdniesienia(dataPom, framework::DataSesji(Pomiar->Sesja));
    // Looks the window up again when the rule calls it, and answers no when there is none, so
    // rating also works without an open window.
    const TSprawdzPoprzPomiar sprawdz = [](const QString& Prog, int Miesiace) {
        framework::TfrmPomiar* o = framework::frmPomiar();
        return o && o->SprawdzPoprzPomiar(Prog, qint16(Miesiace));
    };
    const OcenyGrup o = OcenyPodczerwieni(*Pomiar, odn, !dataPom.isValid(), sprawdz);
    PrzekazOcene(o.M, o.K, o.KC, o.Ml, 0);
}

// The version goes along so that the estimate is made for the card version of this measurement,
// whichever button was pressed.
void ThofrmPromPodczerw::bSzacRyzClick() {
    if (Pomiar) szacujPomiar(Pomiar, RodzajSzacowania::Podczerwien, Pomiar->Wersja);
}

} // namespace kelm::radiation
