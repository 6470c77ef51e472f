/*
 * Builds the entry panel for physical effort and keeps it in step with the measurement being
 * edited. PokazPom stores a pointer to that measurement; from then on each edit handler writes
 * straight into it, then refreshes the multiples and the risk assessment. Employment counts come
 * from the measurement window and decide which groups apply and which preventive benefits are
 * shown. The four juvenile categories are handled by index, so the arrays that list them must keep
 * one common order.
 */
#include "factors/climate_load/physical_effort/panels/wysl_fiz_panel.h"

#include "factors/climate_load/microclimate/panels/microclimate_panel_support.h"
#include "factors/climate_load/physical_effort/measurements.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "framework/session.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// Counts are read from the window's fields on every call, so the panel works with the current
// numbers and holds no copy that could go stale.
ZatrudnieniWysilek zatrudnieniOkna() {
    ZatrudnieniWysilek z;
    if (const framework::TfrmPomiar* o = framework::frmPomiar()) {
        z.Mezczyzni = o->IleMezczyzn;
        z.Kobiety = o->IleKobiet;
        z.KobietyWCiazy = o->IleKobietWCiazy;
        z.Mlodociani = o->IleMlodocianych;
    }
    return z;
}

// Whether the session of the window holds a factor that brings the microclimate note.
bool mikroklimatWSesji() {
    const framework::TfrmPomiar* o = framework::frmPomiar();
    if (!o || !o->Sesja) return false;
    // Empty entries in the session's list are skipped, and one matching factor is enough.
    for (const auto& p : o->Sesja->Pomiary())
        if (p && MikroklimatDlaSwiadczen(p->DajIdCzynn())) return true;
    return false;
}

QLabel* etykietaSwiadczen(QWidget* Rodzic, const QString& Nazwa, const QString& Tekst = {}) {
    QLabel* l = panele::Etykieta(Rodzic, Tekst, Nazwa);
    l->setWordWrap(true);
    return l;
}

} // namespace

ThofrmWyslFiz::ThofrmWyslFiz() {
    setObjectName(u"hofrmWyslFiz"_s);
    setWindowTitle(u"Wysiłek fizyczny"_s);
    ui::setHelpContext(this, KontekstPomocy);

    gbWyslFiz = new QGroupBox(u"Wysiłek fizyczny"_s, this);
    gbWyslFiz->setObjectName(u"gbWyslFiz"_s);
    QWidget* p = gbWyslFiz;
    auto* g = new QGridLayout(p);
    // The last argument makes a field read-only. Only the three measured values can be typed;
    // multiples and limits are results.
    auto edycja = [p](const char16_t* nazwa, bool tylkoOdczyt) {
        return panele::Edycja(p, QString::fromUtf16(nazwa), tylkoOdczyt);
    };
    g->addWidget(panele::Etykieta(p, u"Krotność"_s), 0, 2);
    g->addWidget(panele::Etykieta(p, u"Wartości dopusz- czalne"_s), 0, 3, 1, 3);
    g->addWidget(panele::Etykieta(p, u"Mężczyżni"_s), 1, 3);
    g->addWidget(panele::Etykieta(p, u"Kobiety"_s), 1, 4);
    g->addWidget(panele::Etykieta(p, u"Kobiety w ciąży"_s), 1, 5);
    g->addWidget(panele::Etykieta(p, u"Praca na zmianę roboczą (8h) [kJ]"_s), 2, 0);
    g->addWidget(eWartZmNa8h = edycja(u"eWartZmNa8h", false), 2, 1);
    g->addWidget(eKrotnNa8h = edycja(u"eKrotnNa8h", true), 2, 2);
    g->addWidget(eWartDopNa8hMez = edycja(u"eWartDopNa8hMez", true), 2, 3);
    g->addWidget(eWartDopNa8hKob = edycja(u"eWartDopNa8hKob", true), 2, 4);
    g->addWidget(eWartDopNa8hCiez = edycja(u"eWartDopNa8hCiez", true), 2, 5);
    g->addWidget(panele::Etykieta(p, u"Praca na minutę [kJ]"_s), 3, 0);
    g->addWidget(eWartZmNaMin = edycja(u"eWartZmNaMin", false), 3, 1);
    g->addWidget(eKrotnNaMin = edycja(u"eKrotnNaMin", true), 3, 2);
    g->addWidget(eWartDopNaMinMez = edycja(u"eWartDopNaMinMez", true), 3, 3);
    g->addWidget(eWartDopNaMinKob = edycja(u"eWartDopNaMinKob", true), 3, 4);
    g->addWidget(eWartDopNaMinCiez = edycja(u"eWartDopNaMinCiez", true), 3, 5);
    g->addWidget(panele::Etykieta(p, u"Praca na zmianę roboczą (6h) [kJ]"_s), 4, 0);
    g->addWidget(eWartZmNa6h = edycja(u"eWartZmNa6h", false), 4, 1);
    g->addWidget(eKrotnNa6h = edycja(u"eKrotnNa6h", true), 4, 2);

    g->addWidget(panele::Etykieta(p, u"Młodociani :"_s), 5, 0);
    // Holds the addresses of the member pointers, so the loop below can both create each widget
    // and assign it to its member. The order (Chlpc18, Dziewcz18, Chlpc16, Dziewcz16) must match
    // mlodociani and the flag arrays in pokazMlodocianych and cbMlodocianiClick.
    const struct {
        QCheckBox** box;
        const char16_t *nazwa, *tekst;
        QLineEdit **min, **h6;
        const char16_t *nazwaMin, *nazwa6h;
    } kategorie[] = {
        {&cbChlpc18, u"cbChlpc18", u"&Chłopcy 16-18 lat", &eWartDopNaMinCh18, &eWartDopNa6hCh18,
         u"eWartDopNaMinCh18", u"eWartDopNa6hCh18"},
        {&cbDziewcz18, u"cbDziewcz18", u"&Dziewczęta 16-18 lat", &eWartDopNaMinDz18, &eWartDopNa6hDz18,
         u"eWartDopNaMinDz18", u"eWartDopNa6hDz18"},
        {&cbChlpc16, u"cbChlpc16", u"C&hłopcy poniżej 16 lat", &eWartDopNaMinCh16, &eWartDopNa6hCh16,
         u"eWartDopNaMinCh16", u"eWartDopNa6hCh16"},
        {&cbDziewcz16, u"cbDziewcz16", u"D&ziewczęta poniżej 16 lat", &eWartDopNaMinDz16, &eWartDopNa6hDz16,
         u"eWartDopNaMinDz16", u"eWartDopNa6hDz16"},
    };
    g->addWidget(panele::Etykieta(p, u"[kJ/min]"_s), 5, 2);
    g->addWidget(panele::Etykieta(p, u"[kJ/6h]"_s), 5, 3);
    // The grid row and the category index advance together: the third category lands in row 8 with
    // index 2.
    int w = 6, i = 0;
    for (const auto& k : kategorie) {
        *k.box = new QCheckBox(QString::fromUtf16(k.tekst), p);
        (*k.box)->setObjectName(QString::fromUtf16(k.nazwa));
        g->addWidget(*k.box, w, 0, 1, 2);
        g->addWidget(*k.min = edycja(k.nazwaMin, true), w, 2);
        g->addWidget(*k.h6 = edycja(k.nazwa6h, true), w, 3);
        // The index is captured by value, so each box keeps its own. The clicked signal comes from
        // the user's action and not from setChecked, so filling the panel doesn't run the handler.
        connect(*k.box, &QCheckBox::clicked, this, db::guard([this, i] { cbMlodocianiClick(i); }, this));
        ++w, ++i;
    }

    gbSwiad = new QGroupBox(u"Świadczenia profilaktyczne :"_s, this);
    gbSwiad->setObjectName(u"gbSwiad"_s);
    auto* s = new QVBoxLayout(gbSwiad);
    const QString notka = NotkaMikroklimatuWysilku();
    s->addWidget(lMezczyzni = etykietaSwiadczen(gbSwiad, u"lMezczyzni"_s));
    s->addWidget(lMikroM = etykietaSwiadczen(gbSwiad, u"lMikroM"_s, notka));
    s->addWidget(lKobiety = etykietaSwiadczen(gbSwiad, u"lKobiety"_s));
    s->addWidget(lMikroK = etykietaSwiadczen(gbSwiad, u"lMikroK"_s, notka));
    s->addWidget(lRozp = etykietaSwiadczen(gbSwiad, u"lRozp"_s));
    // Both notes stay hidden until PokazSwiadczenia decides whether they apply.
    lMikroM->hide();
    lMikroK->hide();

    // These handlers run when editing ends, by Enter or by leaving the field, so half-typed
    // numbers don't reach the measurement.
    connect(eWartZmNa8h, &QLineEdit::editingFinished, this, db::guard([this] { eWartZmNa8hExit(); }, this));
    connect(eWartZmNaMin, &QLineEdit::editingFinished, this, db::guard([this] { eWartZmNaMinExit(); }, this));
    connect(eWartZmNa6h, &QLineEdit::editingFinished, this, db::guard([this] { eWartZmNa6hExit(); }, this));
}

ThofrmWyslFiz& ThofrmWyslFiz::Forma() {
    return framework::FamilyRegistry::current().panelForm<ThofrmWyslFiz>(u"ThofrmWyslFiz"_s);
}

bool ThofrmWyslFiz::mlodocianiZatrudnieni() {
    return zatrudnieniOkna().Mlodociani > 0;
}

// The panel doesn't own the measurement but keeps its address for later edits, so the object must
// outlive its time on the panel. Groups are reconciled with the employment counts first, because
// the boxes, availability, multiples and assessment all read them.
void ThofrmWyslFiz::PokazPom(TPomCzynWyslFiz& Pom) {
    Pomiar = &Pom;
    GrupyWysilku g = Pom.Grupy();
    // Limits are recomputed only if the reconciliation changed a group; otherwise the stored ones
    // stand.
    if (UzgodnijGrupyWysilku(g, zatrudnieniOkna())) {
        Pom.UstawGrupy(g);
        Pom.UaktWartDop();
    }
    pokazMlodocianych();
    UstawDostepnosc();
    pokazLimity();
    // The shift value must be in its field before PokazSwiadczenia runs, since that method reads
    // the field's text ahead of the measurement and would otherwise use the number of the one
    // shown before.
    eWartZmNa8h->setText(panele::F(Pom.WartZmNaZmRob));
    eWartZmNaMin->setText(panele::F(Pom.WartZmNaMin));
    eWartZmNa6h->setText(panele::F(Pom.WartZmNa6h));
    pokazKrotnosci();
    OcenRyzyko();
    PokazSwiadczenia();
}

void ThofrmWyslFiz::pokazMlodocianych() {
    const GrupyWysilku g = Pomiar->Grupy();
    const bool flagi[] = {g.Chlpc18, g.Dziewcz18, g.Chlpc16, g.Dziewcz16};
    for (size_t i = 0; i < 4; ++i) {
        // Stops the box from emitting signals while its state is loaded from the measurement.
        const QSignalBlocker b(mlodociani()[i]);
        mlodociani()[i]->setChecked(flagi[i]);
    }
}

void ThofrmWyslFiz::pokazLimity() {
    // Shows the version's full table for every group, employed or not. The limits that apply to
    // this measurement are kept separately in its WartDop fields.
    const LimityWysilku& l = LimityWersjiWysilku(Pomiar->Wersja);
    const struct {
        QLineEdit* e;
        float v;
    } limity[] = {
        {eWartDopNa8hMez, l.ZmianaM},   {eWartDopNa8hKob, l.ZmianaK},   {eWartDopNa8hCiez, l.ZmianaKC},
        {eWartDopNaMinMez, l.MinM},     {eWartDopNaMinKob, l.MinK},     {eWartDopNaMinCiez, l.MinKC},
        {eWartDopNaMinCh18, l.MinCh18}, {eWartDopNaMinDz18, l.MinDz18}, {eWartDopNaMinCh16, l.MinCh16},
        {eWartDopNaMinDz16, l.MinDz16}, {eWartDopNa6hCh18, l.H6Ch18},   {eWartDopNa6hDz18, l.H6Dz18},
        {eWartDopNa6hCh16, l.H6Ch16},   {eWartDopNa6hDz16, l.H6Dz16}};
    for (const auto& x : limity)
        x.e->setText(panele::F(x.v));
    // The men's and pregnant women's minute limits exist in version 2 only.
    eWartDopNaMinMez->setVisible(l.MinutaDlaWszystkichDoroslych);
    eWartDopNaMinCiez->setVisible(l.MinutaDlaWszystkichDoroslych);
}

void ThofrmWyslFiz::pokazKrotnosci() {
    // Computed for display only; the measurement's own multiples are set by ObliczKrotn when the
    // panel is read back.
    const KrotnosciPaneluWysilku k = ObliczKrotnosciPaneluWysilku(Pomiar->Dane());
    eKrotnNa8h->setText(panele::F(k.Zmiana));
    eKrotnNaMin->setText(panele::F(k.Min));
    eKrotnNa6h->setText(panele::F(k.H6));
}

void ThofrmWyslFiz::UstawDostepnosc() {
    // The kind also calls this after unlocking the panel, and with no measurement there is nothing
    // to base the states on.
    if (!Pomiar) return;
    const DostepnoscPaneluWysilku d = DostepnoscPolWysilku(Pomiar->Dane());
    for (QWidget* e : {static_cast<QWidget*>(eWartZmNaMin), static_cast<QWidget*>(eKrotnNaMin)})
        e->setEnabled(d.Min);
    for (QWidget* e : {static_cast<QWidget*>(eWartZmNa8h), static_cast<QWidget*>(eKrotnNa8h)})
        e->setEnabled(d.Zmiana);
    for (QWidget* e : {static_cast<QWidget*>(eWartZmNa6h), static_cast<QWidget*>(eKrotnNa6h)})
        e->setEnabled(d.H6);
    // The juvenile boxes share the availability of the 6-hour fields.
    for (QCheckBox* c : mlodociani())
        c->setEnabled(d.H6);
}

void ThofrmWyslFiz::PoZablokowaniu() {
    // Turns the benefit labels back on after locking, so their text isn't greyed out.
    for (QLabel* l : {lMezczyzni, lKobiety, lMikroM, lMikroK, lRozp})
        l->setEnabled(true);
    // With juveniles employed, the category boxes stay usable on a locked panel; the measured
    // fields are not re-enabled.
    if (mlodocianiZatrudnieni())
        for (QCheckBox* c : mlodociani())
            c->setEnabled(true);
}

void ThofrmWyslFiz::eWartZmNa8hExit() {
    if (!Pomiar) return;
    const std::optional<float> v = panele::Liczba(eWartZmNa8h);
    // If the field gives no number, the measurement keeps its previous value and nothing is
    // recalculated.
    if (!v) return;
    Pomiar->WartZmNaZmRob = *v;
    pokazKrotnosci();
    OcenRyzyko();
    // The benefits depend on the shift value, so this handler refreshes them; the minute and
    // 6-hour handlers have no need to.
    PokazSwiadczenia();
}

void ThofrmWyslFiz::eWartZmNaMinExit() {
    if (!Pomiar) return;
    const std::optional<float> v = panele::Liczba(eWartZmNaMin);
    if (!v) return;
    Pomiar->WartZmNaMin = *v;
    pokazKrotnosci();
    OcenRyzyko();
}

void ThofrmWyslFiz::eWartZmNa6hExit() {
    if (!Pomiar) return;
    const std::optional<float> v = panele::Liczba(eWartZmNa6h);
    if (!v) return;
    Pomiar->WartZmNa6h = *v;
    pokazKrotnosci();
    OcenRyzyko();
}

void ThofrmWyslFiz::cbMlodocianiClick(int Indeks) {
    if (!Pomiar) return;
    // Same order as the boxes, so index 1 reaches Dziewcz18.
    qint16* flagi[] = {&Pomiar->Chlpc18, &Pomiar->Dziewcz18, &Pomiar->Chlpc16, &Pomiar->Dziewcz16};
    QCheckBox* box = mlodociani()[size_t(Indeks)];
    *flagi[Indeks] = box->isChecked();
    // With no juveniles employed the flag is stored, but limits, multiples and assessment are left
    // as they are.
    if (!mlodocianiZatrudnieni()) return;
    // The flag has to be written before this test, which looks at the groups after the click. If
    // only Chlpc18 was ticked and is clicked off, no category would remain, so box and flag are
    // set back to 1.
    if (PrzywrocKategorieMlodocianych(Pomiar->Grupy(), true)) {
        // The last category chosen stays chosen.
        const QSignalBlocker b(box);
        box->setChecked(true);
        *flagi[Indeks] = 1;
        // The state is the same as before the click, so there is nothing to recalculate.
        return;
    }
    OcenRyzyko();
    const PomiarWysilku d = Pomiar->Dane();
    const LimityWysilku& l = LimityWersjiWysilku(Pomiar->Wersja);
    // A category affects the 6-hour and minute limits, so just these two are replaced and the
    // shift limit keeps its value. They must be set before pokazKrotnosci, which reads the
    // measurement again.
    Pomiar->WartDopNa6h = DajWartDop6h(l, d.Grupy);
    Pomiar->WartDopNaMin = DajWartDopMin(l, d.Grupy);
    pokazKrotnosci();
}

void ThofrmWyslFiz::OcenRyzyko() {
    if (!Pomiar) return;
    // PrzekazOcene is the member the kind names when it binds the panel, and the assessment leaves
    // the panel through it.
    panele::Przekaz(PrzekazOcene, OcenyWysilku(Pomiar->Dane()));
}

void ThofrmWyslFiz::PokazSwiadczenia() {
    if (!Pomiar) return;
    const ZatrudnieniWysilek z = zatrudnieniOkna();
    // The number in the field takes precedence, and the stored value is used when the field gives
    // none: with 6000 stored and an unreadable field, the benefits are worked out for 6000.
    const float zmiana = panele::LiczbaCicho(eWartZmNa8h).value_or(Pomiar->WartZmNaZmRob);
    const SwiadczeniaWysilku s =
        SwiadczeniaProfilaktyczne(z.Mezczyzni > 0, z.Kobiety > 0, zmiana, mikroklimatWSesji());
    lMezczyzni->setText(s.lMezczyzni);
    lKobiety->setText(s.lKobiety);
    lRozp->setText(s.lRozp);
    // The notes' text was set in the constructor, so only their visibility changes here.
    lMikroM->setVisible(s.lMikroM);
    lMikroK->setVisible(s.lMikroK);
}

} // namespace kelm::climate_load
