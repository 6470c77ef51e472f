/*
 * Builds and serves two entry boxes for cold microclimate: one with the WCI alone for version 1,
 * and one with clothing insulation and an outdoor-work part for versions 2 and 3. Both are filled
 * from the same bound measurement, whose Wersja picks the rating function and decides whether an
 * allowed time is kept. The exit handlers store the typed number first, then renew the multiple
 * and the codes, which are computed from the stored values. ObliczIREQ stands apart: it works on a
 * dataset row and touches neither the edits nor Pomiar.
 */
#include "factors/climate_load/microclimate/panels/mklim_zimny_panel.h"

#include "core/widget_utils.h"
#include "factors/climate_load/microclimate/measurements.h"
#include "factors/climate_load/microclimate/panels/microclimate_panel_support.h"
#include "framework/family_registry.h"
#include "platform/db/dataset.h"
#include "platform/db/error_display.h"
#include "platform/db/field.h"
#include "platform/ui/help_service.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

ThofrmMKlimZimny::ThofrmMKlimZimny() {
    setObjectName(u"hofrmMKlimZimny"_s);
    setWindowTitle(u"Mikroklimat zimny"_s);
    ui::setHelpContext(this, 9100);
    UtworzWersje1();
    UtworzWersje23();
}

ThofrmMKlimZimny& ThofrmMKlimZimny::Forma() {
    return framework::FamilyRegistry::current().panelForm<ThofrmMKlimZimny>(u"ThofrmMKlimZimny"_s);
}

void ThofrmMKlimZimny::UtworzWersje1() {
    gbMKlimZimny = new QGroupBox(u"Mikroklimat zimny"_s, this);
    gbMKlimZimny->setObjectName(u"gbMKlimZimny"_s);
    QWidget* p = gbMKlimZimny;
    auto* g = new QGridLayout(p);
    g->addWidget(panele::Etykieta(p, u"Wartość zmierzona"_s), 0, 1);
    g->addWidget(panele::Etykieta(p, u"Wartość dopuszczalna"_s), 0, 2);
    g->addWidget(panele::Etykieta(p, u"Krotność"_s), 0, 3);
    g->addWidget(panele::Etykieta(p, u"WCI"_s), 1, 0);
    g->addWidget(eWCI = panele::Edycja(p, u"eWCI"_s, false), 1, 1);
    g->addWidget(eWartDop = panele::Edycja(p, u"eWartDop"_s, true, u"2000"_s), 1, 2);
    g->addWidget(eKrotn = panele::Edycja(p, u"eKrotn"_s, true, {}), 1, 3);
    connect(eWCI, &QLineEdit::editingFinished, this, db::guard([this] { eWCIExit(); }, this));
}

void ThofrmMKlimZimny::UtworzWersje23() {
    gbMKlimZimny2 = new QGroupBox(u"Mikroklimat zimny"_s, this);
    gbMKlimZimny2->setObjectName(u"gbMKlimZimny2"_s);
    QWidget* p = gbMKlimZimny2;
    auto* g = new QGridLayout(p);
    g->addWidget(panele::Etykieta(p, u"Wymagana podstawowa izolacyjność cieplna odzieży  [clo]  "_s), 0, 1, 1,
                 2);
    g->addWidget(panele::Etykieta(p, u"Podstawowa izolacyjność cieplna zastosowanej odzieży Icl [clo]"_s), 1,
                 0);
    g->addWidget(panele::Etykieta(p, u"Icl min"_s), 1, 1);
    g->addWidget(panele::Etykieta(p, u"Icl neutral"_s), 1, 2);
    g->addWidget(panele::Etykieta(p, u"Krotność"_s), 1, 3);
    g->addWidget(eICLr = panele::Edycja(p, u"eICLr"_s, false), 2, 0);
    g->addWidget(eIREQmin = panele::Edycja(p, u"eIREQmin"_s, false), 2, 1);
    g->addWidget(eIREQn = panele::Edycja(p, u"eIREQn"_s, false), 2, 2);
    g->addWidget(eICLrKr = panele::Edycja(p, u"eICLrKr"_s, true, {}), 2, 3);
    cbPracaNaZewn = new QCheckBox(u"Praca na zewnątrz"_s, p);
    cbPracaNaZewn->setObjectName(u"cbPracaNaZewn"_s);
    g->addWidget(cbPracaNaZewn, 3, 0);

    // The outdoor-work edits sit in a widget of their own so that the check box can show or hide
    // them together.
    pWCI = new QWidget(p);
    pWCI->setObjectName(u"pWCI"_s);
    auto* w = new QGridLayout(pWCI);
    w->setContentsMargins(0, 0, 0, 0);
    w->addWidget(panele::Etykieta(pWCI, u"Wartość zmierzona"_s), 0, 1);
    w->addWidget(panele::Etykieta(pWCI, u"Wartość dopuszczalna"_s), 0, 2);
    w->addWidget(panele::Etykieta(pWCI, u"Krotność"_s), 0, 3);
    w->addWidget(lbPracaNaZewn = panele::Etykieta(pWCI, u"Wskaźnik WCI [kcal/m2h]"_s, u"lbPracaNaZewn"_s), 1,
                 0);
    w->addWidget(eWartZm = panele::Edycja(pWCI, u"eWartZm"_s, false), 1, 1);
    w->addWidget(eWartDop2 = panele::Edycja(pWCI, u"eWartDop2"_s, true, {}), 1, 2);
    w->addWidget(eKrotn2 = panele::Edycja(pWCI, u"eKrotn2"_s, true, {}), 1, 3);
    w->addWidget(lDozwCzas = panele::Etykieta(pWCI, u"Dozwolony czas narażenia [min]"_s, u"lDozwCzas"_s), 2,
                 0);
    w->addWidget(eDozwCzas = panele::Edycja(pWCI, u"eDozwCzas"_s, true, {}), 2, 1, 1, 2);
    g->addWidget(pWCI, 4, 0, 1, 4);

    connect(eWartZm, &QLineEdit::editingFinished, this, db::guard([this] { eWCIExit2(); }, this));
    // One handler serves the three clothing edits; it is told which edit was left, so that the
    // error box and the focus go to that one.
    for (QLineEdit* e : {eICLr, eIREQmin, eIREQn})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { eIREQminExit(e); }, this));
    connect(cbPracaNaZewn, &QCheckBox::clicked, this, db::guard([this] { cbPracaNaZewnClick(); }, this));
}

// Changes only what is visible: version 3 uses the same row of edits for the twc temperature that
// the other versions use for the WCI, and adds the allowed time. No number is converted or
// cleared, so the values have to be filled in separately by PokazPomiar.
void ThofrmMKlimZimny::UstawWersje(int Wersja) {
    pWCI->setVisible(cbPracaNaZewn->isChecked());
    const bool twc = Wersja == 3;
    lbPracaNaZewn->setText(twc ? u"Temperatura chłodzenia powietrzem twc [°C]"_s
                               : u"Wskaźnik WCI [kcal/m2h]"_s);
    lDozwCzas->setVisible(twc);
    eDozwCzas->setVisible(twc);
}

// Fills both boxes whatever the version, so WartZm and WartDop each appear in two edits. Pomiar is
// set first because PokazKrotnoscOdziezy and OcenRyzyko read the values from it, not from the
// edits.
void ThofrmMKlimZimny::PokazPomiar(TPomCzynMKLimZimny& Pom) {
    Pomiar = &Pom;
    eWartDop->setText(panele::F(Pom.WartDop));
    eWCI->setText(panele::F(Pom.WartZm));
    eKrotn->setText(panele::F(KrotnoscMKlim(Pom.WartZm, Pom.WartDop)));
    eICLr->setText(panele::F(Pom.ICLr));
    eIREQmin->setText(panele::F(Pom.IREQMin));
    eIREQn->setText(panele::F(Pom.IREQn));
    PokazKrotnoscOdziezy();
    // The box follows the stored flag without its click handler, which would change the values.
    core::SilentCheck(cbPracaNaZewn, Pom.PracaNaZewn == 1);
    pWCI->setVisible(Pom.PracaNaZewn == 1);
    eWartZm->setText(panele::F(Pom.WartZm));
    eWartDop2->setText(panele::F(Pom.WartDop));
    eKrotn2->setText(panele::F(KrotnoscMKlim(Pom.WartZm, Pom.WartDop)));
    // The stored text is shown as it is; the allowed time is calculated again only when a new
    // temperature is entered.
    eDozwCzas->setText(Pom.DozwCzas);
    OcenRyzyko();
}

// Copies the outdoor flag, the clothing values and the allowed time from the edits into Pom, which
// need not be the bound measurement. It gives no message: a text that is no number leaves the old
// value in Pom. WartZm and WartDop are not read here; the exit handlers store them.
void ThofrmMKlimZimny::CzytajPom(TPomCzynMKLimZimny& Pom) const {
    Pom.PracaNaZewn = cbPracaNaZewn->isChecked() ? 1 : 0;
    const struct {
        QLineEdit* e;
        float* v;
    } pola[] = {{eICLr, &Pom.ICLr}, {eIREQmin, &Pom.IREQMin}, {eIREQn, &Pom.IREQn}};
    for (const auto& p : pola)
        if (const auto v = panele::LiczbaCicho(p.e)) *p.v = *v;
    // Versions other than 3 have no allowed time, and the hidden edit may still hold the text of a
    // measurement shown earlier, so the value is emptied first.
    Pom.DozwCzas.clear();
    if (Pom.Wersja == 3) Pom.DozwCzas = eDozwCzas->text();
}

void ThofrmMKlimZimny::eWCIExit() {
    if (!Pomiar) return;
    const std::optional<float> v = panele::Liczba(eWCI);
    if (!v) return;
    Pomiar->WartZm = *v;
    eKrotn->setText(panele::F(KrotnoscMKlim(Pomiar->WartZm, Pomiar->WartDop)));
    OcenRyzyko();
}

// Counterpart of eWCIExit for the box of versions 2 and 3. cbPracaNaZewnClick also calls it after
// setting the edit to 0, so it must work without the user having left the edit.
void ThofrmMKlimZimny::eWCIExit2() {
    if (!Pomiar) return;
    const std::optional<float> v = panele::Liczba(eWartZm);
    if (!v) return;
    Pomiar->WartZm = *v;
    // The limit is taken back from the read-only edit, so WartDop becomes the number shown there;
    // if the edit holds no number, the stored limit stays.
    if (const auto d = panele::LiczbaCicho(eWartDop2)) Pomiar->WartDop = *d;
    eKrotn2->setText(panele::F(KrotnoscMKlim(Pomiar->WartZm, Pomiar->WartDop)));
    OcenRyzyko();
    if (Pomiar->Wersja == 3) {
        // The allowed time follows from the temperature, so each new value replaces both the shown
        // and the stored text.
        eDozwCzas->setText(DajDozwolonyCzas(Pomiar->WartZm));
        Pomiar->DozwCzas = eDozwCzas->text();
    }
}

// Only the edit that was left is checked with a message; the loop then reads all three silently,
// so one wrong text gives one error box. With 2, abc and 3 in the edits, leaving the first stores
// 2 in ICLr and stops at abc, so IREQMin and IREQn keep their values.
void ThofrmMKlimZimny::eIREQminExit(QLineEdit* Sender) {
    if (!Pomiar || !panele::Liczba(Sender)) return;
    // The three values in their order, up to the first that is not a number.
    for (const auto& [e, v] : {std::pair{eICLr, &Pomiar->ICLr}, std::pair{eIREQmin, &Pomiar->IREQMin},
                               std::pair{eIREQn, &Pomiar->IREQn}}) {
        const std::optional<float> x = panele::LiczbaCicho(e);
        if (!x) break;
        *v = *x;
    }
    PokazKrotnoscOdziezy();
    OcenRyzyko();
}

void ThofrmMKlimZimny::cbPracaNaZewnClick() {
    const bool zewn = cbPracaNaZewn->isChecked();
    pWCI->setVisible(zewn);
    if (!Pomiar) return;
    Pomiar->PracaNaZewn = zewn ? 1 : 0;
    // Ticking the box only stores the flag and shows the edits; the codes follow when a value is
    // entered. Unticking goes on to clear the measured value.
    if (zewn) return;
    eWartZm->setText(u"0"_s);
    // setText does not send editingFinished, so the handler is called by hand to store the 0 and
    // renew the multiple, the codes and, in version 3, the allowed time.
    eWCIExit2();
}

// The multiple of the clothing is ICLr divided by IREQMin: 1.5 clo worn against 2 clo required
// gives 0.75. With no measurement bound or a required value of 0 there is nothing to divide by,
// and the edit shows 0.
void ThofrmMKlimZimny::PokazKrotnoscOdziezy() {
    const float k = Pomiar && Pomiar->IREQMin != 0.0f ? Pomiar->ICLr / Pomiar->IREQMin : 0.0f;
    eICLrKr->setText(Pomiar && Pomiar->IREQMin != 0.0f ? panele::F(k) : u"0"_s);
}

void ThofrmMKlimZimny::OcenRyzyko() {
    if (!Pomiar) return;
    const QDate data = panele::DataPomiaru();
    const TSprawdzPoprzPomiar sprawdz = panele::SprawdzPoprzPomiar();
    // Version 1 is rated from the measured value and its limit alone, while 2 and 3 pass the whole
    // measurement, which also carries the clothing values. For another version no codes are sent.
    switch (Pomiar->Wersja) {
    case 1:
        panele::Przekaz(PrzekazOcene, OcenRyzykoWCI(Pomiar->WartZm, Pomiar->WartDop, data, sprawdz));
        break;
    case 2:
        panele::Przekaz(PrzekazOcene, OcenRyzykoIREQ(*Pomiar, data, sprawdz));
        break;
    case 3:
        panele::Przekaz(PrzekazOcene, OcenRyzykoTwc(*Pomiar, data, sprawdz));
        break;
    default:
        break;
    }
}

QString ThofrmMKlimZimny::DajDozwolonyCzas(double Twc) {
    // The namespace is needed: the bare name would find this method first and call it again
    // without end.
    return climate_load::DajDozwolonyCzas(Twc);
}

// Reads the input columns of the row, calculates, and writes the results back into the same row. A
// null column is passed on as an absent value, not as 0. Unless the state is Policzony the row
// stays untouched, and the caller finds the state in the returned result.
WynikIREQ ThofrmMKlimZimny::ObliczIREQ(db::Dataset& T, int Tryb) {
    auto liczba = [&T](const QString& Pole) -> std::optional<double> {
        const QVariant v = T.value(Pole);
        if (v.isNull()) return std::nullopt;
        // The columns are single precision: seven significant digits give back the typed value
        // (a walking speed of 1.2 would otherwise read 1.2000000476837158, above the limit).
        return QString::number(v.toDouble(), 'g', 7).toDouble();
    };
    DaneIREQ d;
    d.M = liczba(u"M"_s);
    d.W = liczba(u"W"_s);
    d.TA = liczba(u"TA"_s);
    d.TR = liczba(u"TR"_s);
    d.P = liczba(u"P"_s);
    d.VWALK = liczba(u"VWALK"_s);
    d.VAR = liczba(u"VAR"_s);
    d.RH = liczba(u"RH"_s);
    d.ICL = liczba(u"ICL"_s);
    d.V10 = liczba(u"V10"_s);
    // A null flag leaves PRACANAZEWN at the default of DaneIREQ.
    if (const auto z = liczba(u"PRACANAZEWN"_s)) d.PRACANAZEWN = int(*z);
    const WynikIREQ w = climate_load::ObliczIREQ(d, Tryb);
    if (w.Stan != StanIREQ::Policzony) return w;
    T.setValue(u"pIREQmin"_s, w.pIREQmin);
    T.setValue(u"pIREQn"_s, w.pIREQn);
    T.setValue(u"pICLmin"_s, w.pICLmin);
    T.setValue(u"pICLn"_s, w.pICLn);
    // These two results are optional, so each is written only when the calculation gave one.
    if (w.pWCI) T.setValue(u"pWCI"_s, *w.pWCI);
    if (w.pTallowed) T.setValue(u"pTallowed"_s, *w.pTallowed);
    return w;
}

} // namespace kelm::climate_load
