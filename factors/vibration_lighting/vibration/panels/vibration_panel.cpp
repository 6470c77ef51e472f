/*
 * Builds the boxes for entering a vibration measurement and turns the entered numbers into limits,
 * multiples and rating codes: one box for version 1, one for versions 2 and 3, and one for the
 * action threshold. PokazPom writes a record into the edits, leaving an edit recomputes the
 * results and passes the codes to PrzekazOcene, and CzytajPom reads the edits back into the
 * record. The edit texts are the main working state, next to WartZm, WspSzcz and
 * KomunikatPokazany. Numbers are read by liczba, whose BladFormatu has to be caught by obsluz or
 * CzytajPom. Derived forms supply the texts, the group checks and the calculator handlers.
 */
#include "factors/vibration_lighting/vibration/panels/vibration_panel.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/message_window.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/small_windows.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "factors/vibration_lighting/rules/vibration_measurement_texts.h"
#include "factors/vibration_lighting/rules/vibration_ratings.h"
#include "factors/vibration_lighting/vibration/measurements.h"
#include "framework/entry_panel.h"
#include "framework/measurement_session_window.h"
#include "framework/session.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::vibration {

namespace {

constexpr ui::TColor kKolorEdycji = 14680063;
constexpr ui::TColor kKolorOdczytu = 15987699;

// A text that is not a number in the edit: the handler ends.
struct BladFormatu {
    // The edit that failed to parse; whoever catches the error puts the focus there. Not owned.
    QLineEdit* Edycja;
};

QString F(float x) {
    return core::FormatujLiczbeSingle(x);
}

QLabel* etykieta(QWidget* Rodzic, const QString& Tekst, const QString& Nazwa = {}) {
    auto* l = new QLabel(Tekst, Rodzic);
    if (!Nazwa.isEmpty()) l->setObjectName(Nazwa);
    l->setWordWrap(true);
    return l;
}

// Keeps the read-only state and the background colour in step, so an edit that changes its mode at
// run time, such as eRownPrzysp, should be switched through here.
void ustawTylkoOdczyt(QLineEdit* e, bool TylkoOdczyt) {
    e->setReadOnly(TylkoOdczyt);
    core::ustawKolor(e, TylkoOdczyt ? kKolorOdczytu : kKolorEdycji, QPalette::Base);
}

} // namespace

QString TPanelDrgan::KomunikatFormatu() {
    return u"Niepoprawny format danych !!!"_s;
}

// Catches BladFormatu alone; other exceptions pass on to the caller. What f did before the error
// stays done. In nested calls the inner one reports the error and returns normally, so the outer
// handler carries on with its next step.
void TPanelDrgan::obsluz(const std::function<void()>& f) {
    try {
        f();
    } catch (const BladFormatu& b) {
        ui::prompter().message(KomunikatFormatu());
        b.Edycja->setFocus();
    }
}

// Throws on a text that is not a number, so a handler calling it needs obsluz around it. The
// const_cast is there because the catcher calls setFocus, which is not const.
double TPanelDrgan::liczba(const QLineEdit* e) {
    const std::optional<double> v = core::TryStrToFloat(e->text());
    if (!v) throw BladFormatu{const_cast<QLineEdit*>(e)};
    return *v;
}

// A zero limit gives -1 instead of a division by zero; 0.6 against a limit of 0.8 gives 0.75.
// ObliczV1 and ObliczV23 read this text back for the rating, so they rate the multiple as
// displayed.
QString TPanelDrgan::krotnosc(double Wart, double Limit) {
    return core::FormatujLiczbe(Limit == 0 ? -1.0 : Wart / Limit);
}

// Returns the raw text of the session window, which need not be a number, so callers parse it with
// a fallback. Without a window or its edit the time is 8 hours, 480 minutes.
QString TPanelDrgan::czasEkspozycji() {
    const framework::TfrmPomiar* o = framework::frmPomiar();
    return o && o->eCzasEksp ? o->eCzasEksp->text() : u"480"_s;
}

QDate TPanelDrgan::dataEdycji() {
    return framework::dataPomiaruOkna();
}

QLineEdit* TPanelDrgan::edycja(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setMaximumWidth(90);
    ustawTylkoOdczyt(e, TylkoOdczyt);
    return e;
}

TPanelDrgan::TPanelDrgan(Drgania C, const Nazwy& N) : Czynnik(C) {
    core::ustawKolor(this, core::kKolorPaneli);
    auto polacz = [this](QLineEdit* e, auto f) {
        // editingFinished comes from the user pressing Enter or leaving the edit, not from
        // setText. Handlers can therefore write to connected edits without starting one another.
        connect(e, &QLineEdit::editingFinished, this, db::guard(f, this));
    };

    // Version 1.
    gbV1 = new QGroupBox(N.TytulV1, this);
    gbV1->setObjectName(u"gbDrg"_s + N.Sufiks);
    {
        auto* g = new QGridLayout(gbV1);
        rgPlaszczyzna = new QGroupBox(u"Płaszczyzna drgań"_s, gbV1);
        rgPlaszczyzna->setObjectName(u"rgDrg"_s + N.Sufiks);
        rgPlaszczyznaGrupa = new QButtonGroup(rgPlaszczyzna);
        auto* rl = new QVBoxLayout(rgPlaszczyzna);
        // Ids 0 and 1 are also the values of Plaszcz in the record: PokazPom looks the button up
        // by it and CzytajPom stores the checked id.
        int i = 0;
        for (const QString& t : {u"X(x),  Y(y)"_s, u"Z(z)"_s}) {
            auto* r = new QRadioButton(t, rgPlaszczyzna);
            rgPlaszczyznaGrupa->addButton(r, i++);
            rl->addWidget(r);
        }
        connect(rgPlaszczyznaGrupa, &QButtonGroup::idClicked, this,
                db::guard([this] { OnClickPlaszcz(); }, this));
        g->addWidget(rgPlaszczyzna, 0, 0, 2, 1);
        g->addWidget(etykieta(gbV1, u"Współczynnik szczytu k[-]"_s), 0, 1);
        g->addWidget(eWspSz = edycja(gbV1, u"eWartWspSz"_s + N.SufiksWsp, false), 0, 2);
        g->addWidget(etykieta(gbV1, u"Wyznaczona równoważna wartość ważona przyśpieszenia drgań [m/s2]"_s), 1,
                     1);
        g->addWidget(eWartZm = edycja(gbV1, u"eWartZmDrg"_s + N.Sufiks, false), 1, 2);
        g->addWidget(etykieta(gbV1, u"Wartość dopuszczalna"_s), 2, 1);
        g->addWidget(etykieta(gbV1, u"Krotność"_s), 2, 2);
        g->addWidget(etykieta(gbV1, u"Kobiety"_s), 3, 0);
        g->addWidget(eDopK = edycja(gbV1, u"eWartDopDrg"_s + N.Sufiks + u"K"_s, true), 3, 1);
        g->addWidget(eKrotnK = edycja(gbV1, u"eKrotnDrg"_s + N.Sufiks + u"K"_s, true), 3, 2);
        g->addWidget(etykieta(gbV1, u"Mężczyźni"_s), 4, 0);
        g->addWidget(eDopM = edycja(gbV1, u"eWartDopDrg"_s + N.Sufiks + u"M"_s, true), 4, 1);
        g->addWidget(eKrotnM = edycja(gbV1, u"eKrotnDrg"_s + N.Sufiks + u"M"_s, true), 4, 2);
        polacz(eWartZm, [this] { OnExiteWartZm(); });
        polacz(eWspSz, [this] { OnExiteWartWspSz(); });
    }

    // Versions 2 and 3.
    gb01 = new QGroupBox(N.Tytul01, this);
    gb01->setObjectName(u"gbDrg"_s + N.Sufiks + u"01"_s);
    {
        auto* g = new QGridLayout(gb01);
        g->addWidget(lWynik = etykieta(gb01, QString(), u"lWynik"_s), 0, 0);
        g->addWidget(eWartZm01 = edycja(gb01, u"eWartZmDrg"_s + N.Sufiks + u"01"_s, false), 0, 1);
        g->addWidget(lDop = etykieta(gb01, u"Wartość dopuszczalna"_s, u"lDop"_s), 1, 1);
        g->addWidget(etykieta(gb01, u"Krotność"_s), 1, 2);
        g->addWidget(etykieta(gb01, u"Kobiety Mężczyźni"_s), 2, 0);
        g->addWidget(eDopM01 = edycja(gb01, u"eWartDopDrg"_s + N.Sufiks + u"M01"_s, true), 2, 1);
        g->addWidget(eKrotnM01 = edycja(gb01, u"eKrotnDrg"_s + N.Sufiks + u"M01"_s, true), 2, 2);
        g->addWidget(etykieta(gb01, N.EtykietaScisla), 3, 0);
        // Despite the K in its name, this row belongs to the stricter group named by
        // EtykietaScisla; the M01 row above serves women and men together.
        g->addWidget(eDopK01 = edycja(gb01, u"eWartDopDrg"_s + N.Sufiks + u"K01"_s, true), 3, 1);
        g->addWidget(eKrotnK01 = edycja(gb01, u"eKrotnDrg"_s + N.Sufiks + u"K01"_s, true), 3, 2);
        g->addWidget(lUwaga = etykieta(gb01, QString(), u"lUwaga"_s), 4, 0, 1, 3);
        g->addWidget(lCNP = etykieta(gb01, u"Niepewność pomiarów [m/s^2]: "_s, u"lCNP"_s), 5, 0);
        g->addWidget(eCNP = edycja(gb01, u"eCNP"_s, false), 5, 1);
        bbKalkulator = core::przycisk(gb01, u"bbKalkulator"_s, u"Kalkulator"_s);
        // The lambda makes the virtual call at click time, when the derived form is complete, so
        // connecting it in the base constructor reaches the override.
        connect(bbKalkulator, &QPushButton::clicked, this, db::guard([this] { bbKalkulatorClick(); }, this));
        g->addWidget(bbKalkulator, 5, 2);
        polacz(eWartZm01, [this] { eWartZm01Exit(eWartZm01); });
        polacz(eCNP, [this] { eCNPExit(); });
    }

    // Action threshold.
    gbProgDz = new QGroupBox(u"Próg działania"_s, this);
    gbProgDz->setObjectName(u"gbDrg"_s + N.Sufiks + u"01ProgDz"_s);
    {
        auto* g = new QGridLayout(gbProgDz);
        g->addWidget(etykieta(gbProgDz, u"Dzienna ekspozycja na drgania [m/s^2]"_s), 0, 0);
        g->addWidget(eRownPrzysp = edycja(gbProgDz, u"eRownPrzyspDrg"_s + N.SufiksRown, true), 0, 1);
        g->addWidget(etykieta(gbProgDz, u"Próg działania [m/s^2]"_s), 1, 0);
        g->addWidget(eProgDz = edycja(gbProgDz, u"eProgDz"_s, true), 1, 1);
        lProgDz = etykieta(gbProgDz, u"Próg działania: nieprzekroczony"_s, u"lProgDz"_s);
        QFont f = lProgDz->font();
        f.setBold(true);
        lProgDz->setFont(f);
        g->addWidget(lProgDz, 2, 0, 1, 2);
        lKomentarz = etykieta(gbProgDz,
                              u"W tym przypadku parametr \"Dzienna ekspozycja na drgania\" wyznaczany jest "
                              u"wyłącznie w celu porównania z wartością  tzw. progu działania"_s,
                              u"lKomentarz"_s);
        g->addWidget(lKomentarz, 3, 0, 1, 2);
        polacz(eRownPrzysp, [this] { eRownPrzyspExit(); });
    }
}

// Builds the calculator box shared by the derived forms. The edits and arrows specific to a form
// are returned for it to keep, while eCzas and the limit and multiple edits go into members of
// this class, where KrotnosciKalkulatora finds them.
TPanelDrgan::Kalkulator TPanelDrgan::UtworzKalkulator(const QString& Nazwa, const QString& Tytul,
                                                      const QString& EtykietaWart, const QString& NazwaWart,
                                                      const QString& NazwaRown, const QString& EtykietaScisla,
                                                      const QString& SufiksScisla) {
    gbKalkulator = new QGroupBox(Tytul, this);
    gbKalkulator->setObjectName(Nazwa);
    QWidget* p = gbKalkulator;
    auto* g = new QGridLayout(p);
    Kalkulator k{};
    g->addWidget(etykieta(p, EtykietaWart), 0, 0);
    g->addWidget(k.Wart = edycja(p, NazwaWart, false), 0, 1);
    // These arrows step the entered value in row 0; those named udPoz8h step the daily exposure in
    // row 2.
    g->addWidget(k.udRownPoz = framework::goraDol(p, u"udRownPoz"_s, [this](bool w) { udRownPozClick(w); }),
                 0, 2);
    g->addWidget(etykieta(p, u"Czas ekspozycji  [min]:"_s), 1, 0);
    g->addWidget(eCzas = edycja(p, u"eCzas"_s, false), 1, 1);
    g->addWidget(etykieta(p, u"Dzienna ekspozycja na drgania [m/s^2]"_s), 2, 0);
    g->addWidget(k.Rown = edycja(p, NazwaRown, false), 2, 1);
    g->addWidget(k.udPoz8h = framework::goraDol(p, u"udPoz8h"_s, [this](bool w) { udPoz8hClick(w); }), 2, 2);
    g->addWidget(etykieta(p, u"Wartość dopuszcz."_s), 3, 1);
    g->addWidget(etykieta(p, u"Krotność "_s), 3, 3);
    g->addWidget(etykieta(p, u"kobiety i mężczyźni :"_s), 4, 0);
    g->addWidget(eDopMK = edycja(p, u"eDopMK"_s, true), 4, 1);
    g->addWidget(eKrotnMK = edycja(p, u"eKrotnMK"_s, true), 4, 3);
    g->addWidget(etykieta(p, EtykietaScisla), 5, 0);
    g->addWidget(eDopScisla = edycja(p, u"eDop"_s + SufiksScisla, true), 5, 1);
    g->addWidget(eKrotnScisla = edycja(p, u"eKrotn"_s + SufiksScisla, true), 5, 3);
    // Rown is left out: eCzasExit of the whole-body form writes that edit, so connecting it would
    // overwrite a daily exposure just typed.
    for (QLineEdit* e : {k.Wart, eCzas})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this] { eCzasExit(); }, this));
    return k;
}

// Shows both multiples and returns the same ratios unformatted for rating, with -1 for a zero
// limit. A value of 1.0 against limits of 0.8 and 0.5 returns 1.25 and 2. Any text that is not a
// number throws, so it must run inside obsluz.
std::pair<double, double> TPanelDrgan::KrotnosciKalkulatora(const QLineEdit* Rown) {
    const double r = liczba(Rown);
    eKrotnMK->setText(krotnosc(r, liczba(eDopMK)));
    eKrotnScisla->setText(krotnosc(r, liczba(eDopScisla)));
    const double DopMK = liczba(eDopMK), DopScisla = liczba(eDopScisla);
    return {DopMK == 0 ? -1.0 : r / DopMK, DopScisla == 0 ? -1.0 : r / DopScisla};
}

// ---------------------------------------------------------------------------------------
// The boxes of a measurement

QList<QGroupBox*> TPanelDrgan::DajStrony(int Wersja, const QDate& DataPom, const QString& NazwaCzynnika) {
    lCNP->hide();
    eCNP->hide();
    QGroupBox* Glowny = Wersja <= 1 ? gbV1 : gb01;
    if (Wersja > 1) {
        // CzytajPom uses the same condition to decide whether CNP is read. If the two differed, a
        // hidden text could be stored or a visible one lost.
        const bool Niepewnosc = PokazNiepewnosc(Czynnik, Wersja, core::Opcje().RyzykoCNP);
        lCNP->setVisible(Niepewnosc);
        eCNP->setVisible(Niepewnosc);
    }
    Glowny->setTitle(NazwaCzynnika);
    QList<QGroupBox*> Strony{Glowny};
    if (PokazProgDzialania(Wersja, DataPom)) Strony.append(gbProgDz);
    return Strony;
}

// Fills the edits of all versions, not just the visible box, because CzytajPom parses nearly all
// of them and an empty text would make it fail. A plane without a button leaves the earlier choice
// checked.
void TPanelDrgan::PokazPom(const TPomCzynnikaDrgan& P) {
    if (QAbstractButton* b = rgPlaszczyznaGrupa->button(P.Plaszcz)) core::SilentCheck(b, true);
    const struct {
        QLineEdit* e;
        float v;
    } wartosci[] = {{eWspSz, P.WspSzcz},    {eWartZm, P.Przysp},     {eDopK, P.WartDopK},
                    {eDopM, P.WartDopM},    {eWartZm01, P.Przysp01}, {eDopK01, P.WartDopK01},
                    {eDopM01, P.WartDopM01}};
    for (const auto& w : wartosci)
        w.e->setText(F(w.v));
    // The later boxes' values are read back in every version.
    eProgDz->setText(F(P.ProgDz));
    eRownPrzysp->setText(F(P.RownPrzysp));
    eCNP->setText(TekstNiepewnosci(P.CNP));
    // The form is reused between measurements, so the edit is locked again before the check below
    // may open it.
    ustawTylkoOdczyt(eRownPrzysp, true);
    lKomentarz->hide();
    obsluz([&] {
        if (P.Wersja <= 1) {
            const float v = std::fabs(P.Przysp);
            eKrotnK->setText(krotnosc(v, P.WartDopK));
            eKrotnM->setText(krotnosc(v, P.WartDopM));
            PokazOpisy(P);
            // WartZm has to be set first, since OnExiteWartWspSz rates with it. That second call
            // also derives the limits anew from the crest factor and the plane, replacing the
            // stored limits shown above.
            OnExiteWartZm();
            OnExiteWartWspSz();
            return;
        }
        if (RownPrzyspEdytowalne(P.DajDatePomiaru(), P.CzasEksp, P.Status)) {
            ustawTylkoOdczyt(eRownPrzysp, false);
            lKomentarz->show();
        }
        PokazOpisy(P);
        // A null sender marks a display rather than an edit by the user, which holds back the
        // uncertainty message.
        eWartZm01Exit(nullptr);
    });
}

// All numbers go into a copy, and P is assigned once every one has parsed, so a failed read leaves
// it unchanged. The error goes on as core::Exception, after the focus is set, so that the caller
// stops as well.
void TPanelDrgan::CzytajPom(TPomCzynnikaDrgan& P) {
    try {
        DaneDrgan d = P;
        const int Plaszcz = rgPlaszczyznaGrupa->checkedId();
        // With no plane checked the id is -1 and the record keeps the plane it had.
        if (Plaszcz == 0 || Plaszcz == 1) d.Plaszcz = Plaszcz;
        d.WspSzcz = float(liczba(eWspSz));
        d.Przysp = float(liczba(eWartZm));
        d.WartDopK = float(liczba(eDopK));
        d.WartDopM = float(liczba(eDopM));
        d.Przysp01 = float(liczba(eWartZm01));
        d.WartDopK01 = float(liczba(eDopK01));
        d.WartDopM01 = float(liczba(eDopM01));
        d.ProgDz = float(liczba(eProgDz));
        d.RownPrzysp = float(liczba(eRownPrzysp));
        if (PokazNiepewnosc(Czynnik, P.Wersja, core::Opcje().RyzykoCNP)) d.CNP = float(liczba(eCNP));
        static_cast<DaneDrgan&>(P) = d;
    } catch (const BladFormatu& b) {
        b.Edycja->setFocus();
        throw core::Exception(KomunikatFormatu());
    }
}

// checkedId is -1 when nothing is checked, which becomes Brak.
Plaszczyzna TPanelDrgan::plaszczyzna(const QButtonGroup* Grupa) {
    const int Id = Grupa->checkedId();
    return Id == 0 ? Plaszczyzna::XY : Id == 1 ? Plaszczyzna::Z : Plaszczyzna::Brak;
}

Plaszczyzna TPanelDrgan::WybranaPlaszczyzna() const {
    return plaszczyzna(rgPlaszczyznaGrupa);
}

// Uses the member WspSzcz, not the text of the edit, so OnExiteWartWspSz must store the number
// before asking for a limit. A plane click works with the last crest factor that parsed.
float TPanelDrgan::DajWartDopKWgWspSzcz() const {
    return DajWartDopV1(Czynnik, WybranaPlaszczyzna(), GrupaV1::Kobiety, WspSzcz);
}

float TPanelDrgan::DajWartDopMWgWspSzcz() const {
    return DajWartDopV1(Czynnik, WybranaPlaszczyzna(), GrupaV1::Mezczyzni, WspSzcz);
}

// ---------------------------------------------------------------------------------------
// Version 1

void TPanelDrgan::OnExiteWartZm() {
    obsluz([this] {
        WartZm = float(liczba(eWartZm));
        ObliczV1(false);
    });
}

void TPanelDrgan::OnExiteWartWspSz() {
    obsluz([this] {
        WspSzcz = float(liczba(eWspSz));
        eDopK->setText(F(DajWartDopKWgWspSzcz()));
        eDopM->setText(F(DajWartDopMWgWspSzcz()));
        ObliczV1(false);
    });
}

void TPanelDrgan::OnClickPlaszcz() {
    obsluz([this] {
        // Hand-transmitted limits do not depend on the plane: only the multiples are shown again.
        if (Czynnik == Drgania::Ogolne) {
            eDopK->setText(F(DajWartDopKWgWspSzcz()));
            eDopM->setText(F(DajWartDopMWgWspSzcz()));
        }
        ObliczV1(true);
    });
}

// Expects WartZm to be current and takes the limits from the edits, which its callers have already
// updated. A value of -1.2 against a limit of 0.8 hides the four edits and gives a multiple of
// 1.5.
void TPanelDrgan::ObliczV1(bool KlikPlaszczyzny) {
    const double K = liczba(eDopK), M = liczba(eDopM);
    const bool Ujemna = WartZm < 0;
    for (QLineEdit* e : {eWspSz, eWartZm, eDopK, eDopM})
        e->setVisible(!Ujemna);
    // A negative value (a card of several crest-factor classes) counts by its absolute value,
    // after a plane click too.
    const double v = std::fabs(WartZm);
    eKrotnK->setText(krotnosc(v, K));
    eKrotnM->setText(krotnosc(v, M));
    const OcenyGrup Kody = OcenyV1(Czynnik, liczba(eKrotnM), liczba(eKrotnK), dataEdycji(), KlikPlaszczyzny);
    if (PrzekazOcene) PrzekazOcene(Kody.M, Kody.K, Kody.KC, Kody.Ml, 0);
}

// ---------------------------------------------------------------------------------------
// Versions 2 and 3

void TPanelDrgan::eWartZm01Exit(QLineEdit* Sender) {
    // A sender means the user left that edit: the uncertainty message may appear again, and its
    // text is parsed first so that a format error puts the focus there and not on another edit.
    obsluz([&] {
        if (Sender) {
            KomunikatPokazany = false;
            liczba(Sender);
        } else {
            KomunikatPokazany = true;
        }
        ObliczV23(Sender);
    });
}

// Tells whether the uncertainty could move the value into another class for a group that is
// present. The answer does not depend on the message, which is skipped once KomunikatPokazany is
// set unless the session window asks for it through its own flag. Without that window the answer
// is false.
bool TPanelDrgan::SprawdzNiepewnosc(double Limit, GrupaV23 Grupa) {
    framework::TfrmPomiar* o = framework::frmPomiar();
    if (!o) return false;
    if (!NiepewnoscZmieniaKlase(liczba(eWartZm01), liczba(eCNP), Limit, dataEdycji())) return false;
    if (!GrupaObecna(Grupa)) return false;
    if (!KomunikatPokazany || o->SprawdzNiepewnosc) {
        if (core::TfrmMessage* m = core::frmMessage())
            m->PokazKomunikat(KomunikatNiepewnosci());
        else
            ui::prompter().message(KomunikatNiepewnosci());
        KomunikatPokazany = true;
        o->SprawdzNiepewnosc = false;
    }
    return true;
}

void TPanelDrgan::ObliczV23(QLineEdit*) {
    const double Wart = liczba(eWartZm01), DopScisla = liczba(eDopK01), DopKM = liczba(eDopM01);
    eKrotnK01->setText(krotnosc(Wart, DopScisla));
    eKrotnM01->setText(krotnosc(Wart, DopKM));

    framework::TfrmPomiar* o = framework::frmPomiar();
    // Judged when the computation starts: a message shown on the way takes the activation.
    const bool OknoAktywne = o && o->isActiveWindow();
    const QDate DataEd = dataEdycji();
    const QDate DataSesji = o && o->Sesja && o->Sesja->Data > 0 ? core::toQDate(o->Sesja->Data) : QDate();
    const bool RyzykoCNP = core::Opcje().RyzykoCNP;
    bool Niepewna = false;
    if (StosujKodyZOkresem(Czynnik, DataEd, DataSesji) && RyzykoCNP &&
        OdDnia(DataSesji, DataProguDzialania)) {
        const bool Scisla = SprawdzNiepewnosc(DopScisla, GrupaV23::Scisla);
        const bool KM = SprawdzNiepewnosc(DopKM, GrupaV23::KobietyMezczyzni);
        // One group in doubt is enough. The message still appears at most once, because the first
        // call that shows it sets KomunikatPokazany and clears the window's flag.
        Niepewna = Scisla || KM;
    }
    const SprawdzPoprzPomiar Sprawdz = [this, o](GrupaV23 Grupa, double ProgMalej) {
        if (!o) return false;
        // The comparison works on the group sizes held in the session window, so they must be set
        // for this group just before the call. Without a window the answer is false.
        UstawGrupyPorownania(Grupa);
        return o->SprawdzPoprzPomiar(core::FormatujLiczbe(ProgMalej), 24);
    };
    const OcenyGrup Kody =
        OcenyV23(Czynnik, liczba(eKrotnM01), liczba(eKrotnK01), DataEd, DataSesji, Sprawdz);
    if (PrzekazOcene) PrzekazOcene(Kody.M, Kody.K, Kody.KC, Kody.Ml, 0);

    // OknoAktywne is true only with a window present, so o needs no further null test. A
    // computation started while the window was inactive leaves the stored mark as it was.
    if (OknoAktywne && RyzykoCNP && o->BiezPomiar) o->BiezPomiar->OcenaCNP = Niepewna ? 1 : 0;
    // Once the result is no longer in doubt the flag is released, so a later doubtful one is not
    // taken as already reported.
    if (!Niepewna) KomunikatPokazany = false;

    if (OcenaProguDzialania(DataEd)) {
        // Above 30 minutes the measured value is itself the 8-hour equivalent and becomes the
        // daily exposure: 45 minutes copies it. At 20 minutes, or with a time that is not a
        // number, the daily exposure already in the edit is kept. The copy comes before the
        // description, which reads that edit.
        if (core::TryStrToFloat(czasEkspozycji()).value_or(0) > 30) eRownPrzysp->setText(eWartZm01->text());
        lProgDz->setText(OpisProguDzialania(liczba(eRownPrzysp), liczba(eProgDz)));
    }
}

// Parses without liczba so that the message can name the field. The text is rewritten in standard
// form before the recomputation reads it, and passing eCNP as sender allows the uncertainty
// message again.
void TPanelDrgan::eCNPExit() {
    const std::optional<double> u = core::TryStrToFloat(eCNP->text());
    if (!u) {
        ui::prompter().message(u"Niepoprawny format danych: pole Całkowita niepewność pomiarów."_s);
        eCNP->setFocus();
        return;
    }
    eCNP->setText(core::FormatujLiczbe(*u));
    eWartZm01Exit(eCNP);
}

// The number is checked even when the date calls for no threshold rating. Only the threshold text
// changes here; the multiples and rating codes do not depend on this edit.
void TPanelDrgan::eRownPrzyspExit() {
    obsluz([this] {
        const double Rown = liczba(eRownPrzysp);
        if (OcenaProguDzialania(dataEdycji())) lProgDz->setText(OpisProguDzialania(Rown, liczba(eProgDz)));
    });
}

} // namespace kelm::vibration
