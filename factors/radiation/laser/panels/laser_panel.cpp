/*
 * Builds and runs the two laser entry panels, one for each card version, over a single current
 * measurement. PokazPom takes the measurement and fills the controls; afterwards a choice or a
 * finished field is checked, written into the measurement and followed by a recalculation. Version
 * 1 recalculates from the measurement in przelicz1. Version 2 works from the field texts, first
 * the limits in ObliczWartDop, then the converted values and multiples in ObliczKrotnosci. Both
 * end in DajOcene, which hands the group ratings to the PrzekazOcene callback. The handlers do
 * nothing until PokazPom has set Pomiar.
 */
#include "factors/radiation/laser/panels/laser_panel.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options_dialog.h"
#include "factors/radiation/laser/measurements.h"
#include "factors/radiation/rules/laser_limits.h"
#include "factors/radiation/rules/laser_texts.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/measurement_dates.h"
#include "framework/measurement_session_window.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <memory>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

QString F(double x) {
    return core::FormatujLiczbe(x);
}

// The quiet reading: a text that is not a number gives an empty result and no message, which suits
// recalculations that read many fields at once. liczba is the variant that reports.
std::optional<double> liczbaCicho(const QLineEdit* Edit) {
    return core::TryStrToFloat(Edit->text());
}

// The multiple of two shown texts; "0" when either is not a number or the limit is 0.
QString krotnoscTekstow(const QLineEdit* Wart, const QLineEdit* Dop) {
    const auto w = liczbaCicho(Wart), d = liczbaCicho(Dop);
    if (!w || !d || *d == 0) return u"0"_s;
    return F(*w / *d);
}

// Works from stored values, not from texts: 5 against a limit of 2 shows 2.5. A limit of 0 shows
// "0" instead of dividing.
QString krotnoscPola(float Wart, float Dop) {
    return Dop == 0 ? u"0"_s : F(double(Wart) / double(Dop));
}

// Puts the user back in the refused field. It returns nothing, so that handlers can leave with
// "return odmowa(...)" before storing the value.
void odmowa(QLineEdit* Edit, const QString& Tytul, const QString& Tekst) {
    ui::prompter().error(Tytul, Tekst, Edit);
    Edit->setFocus();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Building

ThofrmPromLaser::ThofrmPromLaser() {
    setObjectName(u"hofrmPromLaser"_s);
    setWindowTitle(u"Promieniowanie laserowe"_s);
    ui::setHelpContext(this, KontekstPomocy);
    zbudujPanel1();
    zbudujPanel2();
    // The first item of every choice, as a new measurement has it.
    for (core::RadioGroup* rg : {rgrpProm, rgDzialanie, rgrpZrodloOko, rgRezimPracy, rgRodzDzial})
        ustaw(rg, 0);
    // Needs the choices set above, since it reads their item indexes.
    UstawDostepnosc();
    // Laid out at their own size until a window takes them.
    gbPromLaser->adjustSize();
    gbPromLaser2->adjustSize();
}

// Makes a radio group whose buttons call the handler Klik. The buttons are named after the group
// with their index, such as rgrpProm0 and rgrpProm1.
core::RadioGroup* ThofrmPromLaser::grupa(QWidget* Rodzic, const QString& Nazwa, const QString& Tytul,
                                         const QStringList& Pozycje, void (ThofrmPromLaser::*Klik)()) {
    auto* g = new core::RadioGroup(Nazwa, Tytul, Pozycje, Rodzic);
    for (int i = 0; i < g->count(); ++i) {
        QRadioButton* b = g->button(i);
        b->setObjectName(Nazwa + QString::number(i));
        connect(b, &QRadioButton::toggled, this,
                db::guard(
                    [this, Klik](bool Wybrany) {
                        // A change toggles two buttons, the one going off and the one coming on.
                        // Only the latter calls the handler, so it runs once for each change.
                        if (Wybrany) (this->*Klik)();
                    },
                    this));
    }
    return g;
}

// Sets a choice without running its click handler. The blockers live to the end of the method and
// so cover SetItemIndex; a caller that wants the handler's effect calls it itself, as PokazPom
// does for version 1.
void ThofrmPromLaser::ustaw(core::RadioGroup* Grupa, int Indeks) {
    std::vector<std::unique_ptr<QSignalBlocker>> blokady;
    for (int i = 0; i < Grupa->count(); ++i)
        blokady.push_back(std::make_unique<QSignalBlocker>(Grupa->button(i)));
    Grupa->SetItemIndex(Indeks);
}

// One panel is shared through the current registry, so its controls serve one measurement after
// another and PokazPom has to be called for each.
ThofrmPromLaser& ThofrmPromLaser::Forma() {
    return framework::FamilyRegistry::current().panelForm<ThofrmPromLaser>(u"ThofrmPromLaser"_s);
}

void ThofrmPromLaser::zbudujPanel1() {
    gbPromLaser = new QGroupBox(u"Promieniowanie laserowe"_s, this);
    gbPromLaser->setObjectName(u"gbPromLaser"_s);
    QWidget* p = gbPromLaser;
    auto* g = new QGridLayout(p);
    rgrpProm = grupa(p, u"rgrpProm"_s, u"Promieniowanie"_s, {u"&ciągłe"_s, u"&impulsowe"_s},
                     &ThofrmPromLaser::rgrpPromClick);
    // The order of the items is the stored code, because the handlers write the item index into
    // the measurement. Here 0 is the eye and 1 the skin; rgRodzDzial of version 2 has them the
    // other way round.
    rgDzialanie = grupa(p, u"rgDzialanie"_s, u"Działanie"_s, {u"na &oko"_s, u"na &skórę"_s},
                        &ThofrmPromLaser::rgDzialanieClick);
    rgrpZrodloOko =
        grupa(p, u"rgrpZrodloOko"_s, u"Źródło"_s, {u"&Patrzenie w wiązkę"_s, u"Ź&ródła rozciągłe"_s},
              &ThofrmPromLaser::rgrpZrodloOkoClick);
    g->addWidget(rgrpProm, 0, 0);
    g->addWidget(rgDzialanie, 0, 1);
    g->addWidget(rgrpZrodloOko, 0, 2);
    // Adds a label and an edit as one grid row and stores the edit in the member passed by
    // reference. The label is kept only where it is later enabled or disabled together with its
    // field.
    const auto wiersz = [&](int w, const QString& Tekst, QLineEdit*& e, const QString& Nazwa,
                            bool TylkoOdczyt = false, QLabel** Etykieta = nullptr,
                            const QString& NazwaEtykiety = {}) {
        QLabel* l = framework::etykietaPanelu(p, Tekst, NazwaEtykiety);
        if (Etykieta) *Etykieta = l;
        g->addWidget(l, w, 0, 1, 2);
        g->addWidget(e = framework::edycjaPaneluZero(p, Nazwa, TylkoOdczyt), w, 2);
    };
    wiersz(1, u"Długość fali [nm]"_s, eDlFali, u"eDlFali"_s);
    wiersz(2, u"Czas ekspozycji [s]"_s, eCzasEksp, u"eCzasEksp"_s);
    wiersz(3, u"Liczba impulsów"_s, eLiczbaImp, u"eLiczbaImp"_s, false, &lLiczbaImp, u"lLiczbaImp"_s);
    wiersz(4, u"Czas trwania impulsu [s]"_s, eCzasImp, u"eCzasImp"_s, false, &lCzasImp, u"lCzasImp"_s);
    wiersz(5, u"Wartość średnia ekspozycji"_s, eWartSr, u"eWartSr"_s);
    wiersz(6, u"Wartość ekspozycji dla impulsu o maksymalnej energii"_s, eWartImp, u"eWartImp"_s, false,
           &lWartImp, u"lWartImp"_s);
    g->addWidget(lParam = framework::etykietaPanelu(p, QString(), u"lParam"_s), 7, 0, 1, 3);
    // These three are read-only: przelicz1 fills them from the measurement.
    wiersz(8, u"Wartość zmierzona"_s, eWartZm, u"eWartZm"_s, true);
    wiersz(9, u"Wartość dopuszczalna"_s, eWartDop, u"eWartDop"_s, true);
    wiersz(10, u"Krotność"_s, eKrotn, u"eKrotn"_s, true);

    // The table copies the pointers, so it has to stand after the rows that create the edits.
    // editingFinished comes with Return or the loss of focus, not with each key, so half-typed
    // numbers are not checked.
    const std::pair<QLineEdit*, void (ThofrmPromLaser::*)()> wyjscia[] = {
        {eDlFali, &ThofrmPromLaser::eDlFaliExit},       {eCzasEksp, &ThofrmPromLaser::eCzasEkspExit},
        {eLiczbaImp, &ThofrmPromLaser::eLiczbaImpExit}, {eCzasImp, &ThofrmPromLaser::eCzasImpExit},
        {eWartImp, &ThofrmPromLaser::eWartImpExit},     {eWartSr, &ThofrmPromLaser::eWartSrExit}};
    for (const auto& [e, h] : wyjscia)
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, h] { (this->*h)(); }, this));
}

void ThofrmPromLaser::zbudujPanel2() {
    gbPromLaser2 = new QGroupBox(u"Promieniowanie laserowe"_s, this);
    gbPromLaser2->setObjectName(u"gbPromLaser2"_s);
    QWidget* p = gbPromLaser2;
    auto* g = new QGridLayout(p);
    rgRezimPracy = grupa(p, u"rgRezimPracy"_s, QString(), {u"&ciągłe"_s, u"&impulsowe"_s},
                         &ThofrmPromLaser::rgRezimPracyClick);
    // Item 0 is the skin and 1 the eye, matching the organ code of version 2. Reordering the texts
    // would change the meaning of stored rows.
    rgRodzDzial = grupa(p, u"rgRodzDzial"_s, u" Działanie "_s, {u"na skórę"_s, u"na oko"_s},
                        &ThofrmPromLaser::rgRodzDzialClick);
    g->addWidget(rgRezimPracy, 0, 0, 1, 2);
    g->addWidget(rgRodzDzial, 0, 2, 1, 2);
    const auto wiersz = [&](int w, const QString& Tekst, QLineEdit*& e, const QString& Nazwa,
                            QLabel** Etykieta = nullptr, const QString& NazwaEtykiety = {}) {
        QLabel* l = framework::etykietaPanelu(p, Tekst, NazwaEtykiety);
        if (Etykieta) *Etykieta = l;
        g->addWidget(l, w, 0, 1, 2);
        g->addWidget(e = framework::edycjaPaneluZero(p, Nazwa), w, 2);
    };
    wiersz(1, u"Długość fali [nm]"_s, edDlFali, u"edDlFali"_s);
    wiersz(2, u"Kąt alfa [mrad]"_s, edKatAlfa, u"edKatAlfa"_s, &lbKatAlfa, u"lbKatAlfa"_s);
    wiersz(3, u"Jednorazowy czas ekspozycji [s]"_s, edCzasJedn, u"edCzasJedn"_s);
    wiersz(4, u"Całkowity czas ekspozycji [s]"_s, edCzasCalk, u"edCzasCalk"_s, &lbCzasCalk, u"lbCzasCalk"_s);
    wiersz(5, u"Częstotliwość pracy lasera [Hz]"_s, edCzestPr, u"edCzestPr"_s, &lbCzestPr, u"lbCzestPr"_s);
    wiersz(6, u"Czas trwania pojedynczego impulsu [s]"_s, edCzasImp, u"edCzasImp"_s, &lbCzasImp,
           u"lbCzasImp"_s);
    wiersz(7, u"Wartość zmierzona"_s, edWartZm, u"edWartZm"_s);
    g->addWidget(lbParamJedn = framework::etykietaPanelu(p, DajNazweWielk(0), u"lbParamJedn"_s), 7, 3);

    g->addWidget(framework::etykietaPanelu(p, u"Zagrożenie"_s), 8, 0);
    g->addWidget(framework::etykietaPanelu(p, u"Wartość przeliczona"_s), 8, 1);
    g->addWidget(framework::etykietaPanelu(p, u"Wartość dopuszczalna"_s), 8, 2);
    g->addWidget(framework::etykietaPanelu(p, u"Krotność"_s), 8, 3);
    // One row for each of the three hazards, read-only because they are results. The arrays count
    // from 0 and the object names from 1, so edWart[0] is named edWart1.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        g->addWidget(lbParamJedn1[size_t(i)] = framework::etykietaPanelu(p, QString(), u"lbParamJedn"_s + n),
                     9 + i, 0);
        g->addWidget(edWart[size_t(i)] = framework::edycjaPaneluZero(p, u"edWart"_s + n, true), 9 + i, 1);
        g->addWidget(edWartDop[size_t(i)] = framework::edycjaPaneluZero(p, u"edWartDop"_s + n, true), 9 + i, 2);
        g->addWidget(edKrotn[size_t(i)] = framework::edycjaPaneluZero(p, u"edKrotn"_s + n, true), 9 + i, 3);
    }

    const std::pair<QLineEdit*, void (ThofrmPromLaser::*)()> wyjscia[] = {
        {edDlFali, &ThofrmPromLaser::edDlFaliExit},     {edKatAlfa, &ThofrmPromLaser::edKatAlfaExit},
        {edCzasJedn, &ThofrmPromLaser::edCzasJednExit}, {edCzasCalk, &ThofrmPromLaser::edCzasCalkExit},
        {edCzestPr, &ThofrmPromLaser::edCzestPrExit},   {edCzasImp, &ThofrmPromLaser::edCzasImpExit},
        {edWartZm, &ThofrmPromLaser::edWartZmExit}};
    for (const auto& [e, h] : wyjscia)
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, h] { (this->*h)(); }, this));
}

// ---------------------------------------------------------------------------------------------
// Showing a measurement

void ThofrmPromLaser::PokazPom(TPomCzynPromLaser& Pom) {
    // Kept without ownership: the handlers write through this pointer, so the measurement has to
    // live until another is shown. It is set before the clicks below, which would otherwise write
    // into the previous measurement.
    Pomiar = &Pom;
    if (Pom.Wersja == 1) {
        // A choice that changes runs its click as a user change would.
        const std::tuple<core::RadioGroup*, qint16, void (ThofrmPromLaser::*)()> wybory[] = {
            {rgrpZrodloOko, Pom.ZrodloOko, &ThofrmPromLaser::rgrpZrodloOkoClick},
            {rgrpProm, Pom.Prom, &ThofrmPromLaser::rgrpPromClick},
            {rgDzialanie, Pom.OkoSkora, &ThofrmPromLaser::rgDzialanieClick}};
        // The values were copied into the table beforehand, so a click that recalculates cannot
        // alter the choices still to come. A choice already showing the right item is skipped and
        // causes no recalculation.
        for (const auto& [rg, v, klik] : wybory) {
            if (rg->ItemIndex() == v) continue;
            ustaw(rg, v);
            (this->*klik)();
        }
        lParam->setText(LimitLaseraV1(Pom).Nazwa);
        // Read only after the clicks, since these may have changed the measured value and the
        // limit in the measurement.
        const std::pair<QLineEdit*, float> pola[] = {{eCzasEksp, Pom.CzasEksp},   {eDlFali, Pom.DlFali},
                                                     {eWartZm, Pom.WartZm},       {eWartDop, Pom.WartDop},
                                                     {eLiczbaImp, Pom.LiczbaImp}, {eCzasImp, Pom.CzasImp},
                                                     {eWartSr, Pom.WartSr},       {eWartImp, Pom.WartImp}};
        // setText does not emit editingFinished, so filling the fields starts no handler.
        for (const auto& [e, v] : pola)
            e->setText(F(v));
        pokazKrotnosc1();
    } else if (Pom.Wersja == 2) {
        // While this is 0 the click handlers of version 2 return at once, so loading cannot
        // overwrite the stored results with recalculated ones. It goes back to 1 when the fields
        // are complete.
        TagRezimPracy = 0;
        ustaw(rgRezimPracy, Pom.Prom);
        ustaw(rgRodzDzial, Pom.OkoSkora);
        const std::pair<QLineEdit*, float> pola[] = {
            {edCzasCalk, Pom.CzasEksp},  {edDlFali, Pom.DlFali},       {edCzasImp, Pom.CzasImp},
            {edKatAlfa, Pom.KatAlfa},    {edCzasJedn, Pom.CzasJedn},   {edCzestPr, Pom.CzestPr},
            {edWartZm, Pom.WartZm},      {edWart[0], Pom.WartZm1},     {edWart[1], Pom.WartZm2},
            {edWart[2], Pom.WartZm3},    {edWartDop[0], Pom.WartDop1}, {edWartDop[1], Pom.WartDop2},
            {edWartDop[2], Pom.WartDop3}};
        for (const auto& [e, v] : pola)
            e->setText(F(v));
        const std::array<float, 3> zm{Pom.WartZm1, Pom.WartZm2, Pom.WartZm3};
        const std::array<float, 3> dop{Pom.WartDop1, Pom.WartDop2, Pom.WartDop3};
        const std::array<qint16, 3> flagi{Pom.Jedn1, Pom.Jedn2, Pom.Jedn3};
        lbParamJedn->setText(DajNazweWielk(Pom.Prom));
        for (size_t i = 0; i < 3; ++i) {
            edKrotn[i]->setText(krotnoscPola(zm[i], dop[i]));
            lbParamJedn1[i]->setText(
                DajOpisParam(Pom.Prom, flagi[i], 0, Pom.OkoSkora, 1, int(i) + 1, Pom.DlFali));
            // The flags are restored along with the texts because ObliczKrotnosci converts by
            // them, and a new measured value calls it without computing the limits first.
            TagParamJedn[i] = flagi[i];
        }
        // Comes after the texts and choices, as it decides by the wavelength, the organ and the
        // work mode shown.
        UstawWidocznosc();
        TagRezimPracy = 1;
    }
    DajOcene();
}

// ---------------------------------------------------------------------------------------------
// Version 1

void ThofrmPromLaser::UstawDostepnosc() {
    // Item 1 is pulsed work; for continuous work the pulse fields are disabled but keep their
    // texts.
    const bool impulsy = rgrpProm->ItemIndex() == 1;
    for (QWidget* w :
         std::initializer_list<QWidget*>{lLiczbaImp, eLiczbaImp, lCzasImp, eCzasImp, lWartImp, eWartImp})
        w->setEnabled(impulsy);
    // The source choice concerns the eye only, so it is closed when item 1, the skin, is selected.
    rgrpZrodloOko->setEnabled(rgDzialanie->ItemIndex() != 1);
}

void ThofrmPromLaser::pokazKrotnosc1() {
    eKrotn->setText(krotnoscPola(Pomiar->WartZm, Pomiar->WartDop));
}

// Recalculates version 1 from the measurement, not from the fields, so a handler has to store its
// value before calling this. The results are then shown from the measurement, and the rating comes
// last to use the new values.
void ThofrmPromLaser::przelicz1() {
    const TWartDop r = PrzeliczLaserV1(*Pomiar);
    lParam->setText(r.Nazwa);
    eWartDop->setText(F(Pomiar->WartDop));
    eWartZm->setText(F(Pomiar->WartZm));
    pokazKrotnosc1();
    DajOcene();
}

// Reads a field and reports a text that is not a number. An empty result tells the handler to
// stop, which leaves the stored value unchanged. The number is narrowed to float, the type of the
// measurement's fields.
std::optional<float> ThofrmPromLaser::liczba(QLineEdit* Edit) {
    const std::optional<double> v = liczbaCicho(Edit);
    if (!v) {
        odmowa(Edit, ui::programTitle(), u" Niepoprawna liczba !!!"_s);
        return std::nullopt;
    }
    return float(*v);
}

void ThofrmPromLaser::rgrpPromClick() {
    if (!Pomiar) return;
    Pomiar->Prom = qint16(rgrpProm->ItemIndex());
    przelicz1();
    UstawDostepnosc();
}

void ThofrmPromLaser::rgDzialanieClick() {
    if (!Pomiar) return;
    Pomiar->OkoSkora = qint16(rgDzialanie->ItemIndex());
    przelicz1();
    UstawDostepnosc();
}

void ThofrmPromLaser::rgrpZrodloOkoClick() {
    if (!Pomiar) return;
    Pomiar->ZrodloOko = qint16(rgrpZrodloOko->ItemIndex());
    przelicz1();
}

void ThofrmPromLaser::eCzasEkspExit() {
    if (!Pomiar) return;
    const auto v = liczba(eCzasEksp);
    if (!v) return;
    // The upper end is allowed: 30000 s is stored, 30001 s is refused.
    if (*v > 3e4f)
        return odmowa(eCzasEksp, u"Nieprawidłowy czas ekspozycji"_s,
                      u"Czas ekspozycji nie może być większy niż 3e4 s"_s);
    Pomiar->CzasEksp = *v;
    przelicz1();
}

void ThofrmPromLaser::eDlFaliExit() {
    if (!Pomiar) return;
    const auto v = liczba(eDlFali);
    if (!v) return;
    // Both ends belong to the range: 180 and 1000000 nm pass, 179 nm is refused.
    if (*v < 180 || *v > 1e6f)
        return odmowa(eDlFali, u"Nieprawidłowa długość fali"_s,
                      u"Długość fali musi być z zakresu od 180 do 1e6 nm"_s);
    Pomiar->DlFali = *v;
    przelicz1();
}

void ThofrmPromLaser::eLiczbaImpExit() {
    if (!Pomiar) return;
    const auto v = liczba(eLiczbaImp);
    if (!v) return;
    if (*v <= 0)
        return odmowa(eLiczbaImp, u"Nieprawidłowa liczba impólsów"_s,
                      u"Liczba impulsów musi być większa od 0 "_s);
    Pomiar->LiczbaImp = *v;
    przelicz1();
}

void ThofrmPromLaser::eCzasImpExit() {
    if (!Pomiar) return;
    if (const auto v = liczba(eCzasImp)) {
        Pomiar->CzasImp = *v;
        przelicz1();
    }
}

void ThofrmPromLaser::eWartImpExit() {
    if (!Pomiar) return;
    if (const auto v = liczba(eWartImp)) {
        Pomiar->WartImp = *v;
        przelicz1();
    }
}

void ThofrmPromLaser::eWartSrExit() {
    if (!Pomiar) return;
    if (const auto v = liczba(eWartSr)) {
        Pomiar->WartSr = *v;
        przelicz1();
    }
}

// ---------------------------------------------------------------------------------------------
// Version 2

double ThofrmPromLaser::wartosc(const QLineEdit* Edit, double Zastepcza) {
    // Takes the number shown, or the substitute when the text is not a number. With an unreadable
    // angle and a stored KatAlfa of 11, the calculation goes on with 11.
    return liczbaCicho(Edit).value_or(Zastepcza);
}

double ThofrmPromLaser::dlugoscFali2() const {
    return wartosc(edDlFali, Pomiar ? Pomiar->DlFali : 0);
}

void ThofrmPromLaser::pokazWiersz(int i, bool Widoczny) {
    const size_t n = size_t(i);
    for (QWidget* w : std::initializer_list<QWidget*>{lbParamJedn1[n], edWart[n], edWartDop[n], edKrotn[n]})
        w->setVisible(Widoczny);
}

// Sets which fields can be edited and which hazard rows are seen, from the wavelength, the organ
// and the work mode. Fields that do not apply are also set to 0, because ObliczWartDop reads the
// texts and would otherwise calculate with a value the user can no longer change.
void ThofrmPromLaser::UstawWidocznosc() {
    const double l = dlugoscFali2();
    pokazWiersz(2, false);
    const bool czasCalk = l < 600;
    if (!czasCalk) edCzasCalk->setText(u"0"_s);
    edCzasCalk->setEnabled(czasCalk);
    lbCzasCalk->setEnabled(czasCalk);
    // The angle applies to the eye from 400 to 1400 nm, both ends included; item 1 is the eye
    // here.
    const bool alfa = rgRodzDzial->ItemIndex() == 1 && l >= 400 && l <= 1400;
    if (!alfa) edKatAlfa->setText(u"0"_s);
    edKatAlfa->setEnabled(alfa);
    lbKatAlfa->setEnabled(alfa);
    const bool impulsy = rgRezimPracy->ItemIndex() == 1;
    if (!impulsy) {
        edCzasImp->setText(u"0"_s);
        edCzestPr->setText(u"0"_s);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lbCzasImp, edCzasImp, lbCzestPr, edCzestPr})
        w->setEnabled(impulsy);
    // Row 1 stays visible throughout. Pulsed work at 532 nm shows three rows, pulsed work at 1064
    // nm or continuous work at 532 nm shows two, and continuous work at 1064 nm shows one.
    pokazWiersz(1, impulsy || l < 600);
    pokazWiersz(2, impulsy && l < 600);
}

// Computes the limits from the fields, has the converted values and multiples follow, and then
// stores the results in the measurement. A field that cannot be read falls back to its stored
// value.
void ThofrmPromLaser::ObliczWartDop() {
    if (!Pomiar) return;
    // Anything but item 1, also no selection, counts as continuous.
    const int m = rgRezimPracy->ItemIndex() == 1 ? 1 : 0;
    WejscieLasera2 we;
    we.Prom = m;
    we.Organ = rgRodzDzial->ItemIndex() == 1 ? kMDEOko : kMDESkora;
    we.DlFali = dlugoscFali2();
    we.KatAlfa = wartosc(edKatAlfa, Pomiar->KatAlfa);
    we.CzasJedn = wartosc(edCzasJedn, Pomiar->CzasJedn);
    we.CzasCalk = wartosc(edCzasCalk, Pomiar->CzasEksp);
    we.CzasImp = wartosc(edCzasImp, Pomiar->CzasImp);
    we.CzestPr = wartosc(edCzestPr, Pomiar->CzestPr);
    // The second and third rows start from 0 with the work mode as flag, because not every hazard
    // is computed for each input. Without this, results of the previous wavelength or mode would
    // remain and be stored below.
    for (size_t i = 1; i < 3; ++i) {
        for (QLineEdit* e : {edWart[i], edWartDop[i], edKrotn[i]})
            e->setText(u"0"_s);
        TagParamJedn[i] = qint16(m);
    }
    const auto limity = ObliczWartDopLasera(we);
    for (size_t i = 0; i < 3; ++i) {
        if (!limity[i].Liczony) continue;
        edWartDop[i]->setText(F(limity[i].Wartosc));
        lbParamJedn1[i]->setText(DajOpisParam(m, limity[i].Flaga, 0, we.Organ, 1, int(i) + 1, we.DlFali));
        TagParamJedn[i] = limity[i].Flaga;
    }
    // Has to follow the loop: the conversion goes by the flags in TagParamJedn, and the multiples
    // divide by the limits just written into the fields.
    ObliczKrotnosci();
    Pomiar->Prom = qint16(m);
    float* zm[] = {&Pomiar->WartZm1, &Pomiar->WartZm2, &Pomiar->WartZm3};
    float* dop[] = {&Pomiar->WartDop1, &Pomiar->WartDop2, &Pomiar->WartDop3};
    qint16* jedn[] = {&Pomiar->Jedn1, &Pomiar->Jedn2, &Pomiar->Jedn3};
    // The numbers are taken back from the texts, so the measurement holds what the panel shows. A
    // second or third row that was not computed stores a limit of 0 and the work mode as its flag.
    for (size_t i = 0; i < 3; ++i) {
        *zm[i] = float(wartosc(edWart[i], 0));
        *dop[i] = float(wartosc(edWartDop[i], 0));
        *jedn[i] = TagParamJedn[i];
    }
}

// Converts the one measured value into three, one for each hazard, and divides each by its limit:
// a converted 6 against a limit of 4 shows 1.5. The limits have to be in their fields already. The
// converted values are stored here too, as edWartZmExit calls this without ObliczWartDop.
void ThofrmPromLaser::ObliczKrotnosci() {
    if (!Pomiar) return;
    const int m = rgRezimPracy->ItemIndex() == 1 ? 1 : 0;
    const auto v = PrzeliczoneWartosciLasera(
        m, TagParamJedn, wartosc(edWartZm, Pomiar->WartZm), wartosc(edCzestPr, Pomiar->CzestPr),
        dlugoscFali2(), wartosc(edCzasJedn, Pomiar->CzasJedn), wartosc(edCzasImp, Pomiar->CzasImp),
        wartosc(edCzasCalk, Pomiar->CzasEksp));
    float* zm[] = {&Pomiar->WartZm1, &Pomiar->WartZm2, &Pomiar->WartZm3};
    for (size_t i = 0; i < 3; ++i) {
        edWart[i]->setText(F(v[i]));
        edKrotn[i]->setText(krotnoscTekstow(edWart[i], edWartDop[i]));
        *zm[i] = float(wartosc(edWart[i], 0));
    }
    DajOcene();
}

// The common end of the version 2 handlers that affect the limits. ZWidocznoscia is true for the
// mode, the organ and the wavelength, which decide the open fields and visible rows; that step
// goes first because it zeroes fields the limits are computed from.
void ThofrmPromLaser::poZmianie2(bool ZWidocznoscia) {
    if (ZWidocznoscia) UstawWidocznosc();
    ObliczWartDop();
    // Rates once more, because the rating inside ObliczKrotnosci ran before ObliczWartDop had
    // stored the new limits in the measurement.
    DajOcene();
}

void ThofrmPromLaser::rgRezimPracyClick() {
    if (!Pomiar || TagRezimPracy == 0) return;
    const int m = rgRezimPracy->ItemIndex();
    lbParamJedn->setText(DajNazweWielk(m));
    Pomiar->Prom = qint16(m);
    poZmianie2(true);
}

void ThofrmPromLaser::rgRodzDzialClick() {
    if (!Pomiar || TagRezimPracy == 0) return;
    Pomiar->OkoSkora = qint16(rgRodzDzial->ItemIndex());
    poZmianie2(true);
}

void ThofrmPromLaser::edDlFaliExit() {
    if (!Pomiar) return;
    const auto v = liczba(edDlFali);
    if (!v) return;
    if (*v < 180 || *v > 1e6f) {
        ui::prompter().warning(u"Sprawdzenie"_s, u"Długość fali lasera spoza zakresu <180,1e6>"_s, edDlFali);
        edDlFali->setFocus();
        return;
    }
    Pomiar->DlFali = *v;
    poZmianie2(true);
}

void ThofrmPromLaser::edCzasCalkExit() {
    if (!Pomiar) return;
    const auto v = liczba(edCzasCalk);
    if (!v) return;
    Pomiar->CzasEksp = *v;
    // A warning only: the value is stored already and is calculated with. It applies below 600 nm,
    // where the total time can be edited. At 500 nm, a total of 5 s against a single exposure of
    // 10 s brings the message, and the 5 s stay.
    if (*v < wartosc(edCzasJedn, Pomiar->CzasJedn) && Pomiar->DlFali < 600)
        ui::prompter().warning(
            ui::programTitle(),
            u"Uwaga: Całkowity czas ekspozycji mniejszy od jednorazowego czasu ekspozycji !!!"_s, edCzasCalk);
    poZmianie2(false);
}

void ThofrmPromLaser::edCzasJednExit() {
    if (!Pomiar) return;
    const auto v = liczba(edCzasJedn);
    if (!v) return;
    // The same comparison from the other side, made with *v itself because the measurement still
    // holds the old single time. The new time is stored after the message.
    if (wartosc(edCzasCalk, Pomiar->CzasEksp) < *v && Pomiar->DlFali < 600)
        ui::prompter().warning(
            ui::programTitle(),
            u"Uwaga: Jednorazowy czas ekspozycji większy od całkowitego czasu ekspozycji !!!"_s, edCzasJedn);
    Pomiar->CzasJedn = *v;
    poZmianie2(false);
}

void ThofrmPromLaser::edCzasImpExit() {
    if (!Pomiar) return;
    if (const auto v = liczba(edCzasImp)) {
        Pomiar->CzasImp = *v;
        poZmianie2(false);
    }
}

void ThofrmPromLaser::edCzestPrExit() {
    if (!Pomiar) return;
    if (const auto v = liczba(edCzestPr)) {
        Pomiar->CzestPr = *v;
        poZmianie2(false);
    }
}

void ThofrmPromLaser::edKatAlfaExit() {
    if (!Pomiar) return;
    if (const auto v = liczba(edKatAlfa)) {
        Pomiar->KatAlfa = *v;
        poZmianie2(false);
    }
}

void ThofrmPromLaser::edWartZmExit() {
    if (!Pomiar) return;
    const auto v = liczbaCicho(edWartZm);
    if (!v) {
        ui::prompter().message(u"Niepoprawny format liczby"_s, edWartZm);
        Pomiar->WartZm = 0;
        edWartZm->setFocus();
        return;
    }
    Pomiar->WartZm = float(*v);
    // The limits do not depend on the measured value, so the conversion and the multiples are
    // enough here.
    ObliczKrotnosci();
}

// ---------------------------------------------------------------------------------------------
// Rating

void ThofrmPromLaser::DajOcene() {
    // The panel can exist before a measurement or a receiver is set; then there is nothing to rate
    // or nobody to tell.
    if (!Pomiar || !PrzekazOcene) return;
    const QDate dataPom = framework::dataPomiaruOkna();
    // The reference date is derived from both the window's date and the session's. Whether the
    // window's date is valid is passed on separately below.
    const QDate odn = DataOdniesienia(dataPom, framework::DataSesji(Pomiar->Sesja));
    // Lets the rating rules ask the measurement window about an earlier measurement without
    // depending on the window. When no window is open the answer is false.
    const TSprawdzPoprzPomiar sprawdz = [](const QString& Prog, int Miesiace) {
        framework::TfrmPomiar* o = framework::frmPomiar();
        return o && o->SprawdzPoprzPomiar(Prog, qint16(Miesiace));
    };
    const OcenyGrup o = OcenyLasera(KrotnoscOcenyLasera(*Pomiar), odn, !dataPom.isValid(), sprawdz);
    PrzekazOcene(o.M, o.K, o.KC, o.Ml, 0);
}

} // namespace kelm::radiation
