/*
 * Runs the entry form for whole-body vibration and its calculator, which converts between the
 * effective weighted acceleration, the exposure time and the daily exposure for a chosen plane.
 * PrzygotujKalkulator copies time, value and limits from the measurement box; after that the
 * calculator edits hold the working state. A new time or effective value leads to a new daily
 * exposure (eCzasExit), while a plane click or a step of the daily exposure goes the other way.
 * Both paths end in ObliczOcenyKalkulatora, which rates the daily exposure and hands the codes to
 * the calculator window.
 */
#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/utils.h"
#include "factors/vibration_lighting/rules/vibration_exposure.h"
#include "factors/vibration_lighting/rules/vibration_ratings.h"
#include "factors/vibration_lighting/vibration/measurements.h"
#include "factors/vibration_lighting/vibration/panels/vibration_forms.h"
#include "framework/exposure_calculator.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::vibration {

namespace {
const QString kBrakPlaszczyzny = u"Wymagana jest informacja o płaszczyźnie drgań"_s;
}

TuffrmDrgOgln::TuffrmDrgOgln()
    : TPanelDrgan(Drgania::Ogolne, Nazwy{u"Ogln"_s, u"Oglnk"_s, u"O"_s, u"Drgania o oddziaływaniu ogólnym"_s,
                                         u"Drgania o oddziaływaniu ogólnym"_s, u"Młodociani"_s}) {
    setObjectName(u"uffrmDrgOgln"_s);
    setWindowTitle(u"Drgania o oddziaływaniu ogólnym"_s);
    const Kalkulator k = UtworzKalkulator(u"gbDrgOglKalkulator"_s, u"Drgania o oddziaływaniu ogólnym"_s,
                                          u"Skuteczne waż. przysp. drgań [m/s^2]:"_s, u"eSkutPrzysp"_s,
                                          u"eRown"_s, u"młodociani :"_s, u"Ml"_s);
    eSkutPrzysp = k.Wart;
    eRown = k.Rown;
    udRownPoz = k.udRownPoz;
    udPoz8h = k.udPoz8h;
    rgPlaszcz = new QGroupBox(u"Płaszczyzna drgań"_s, gbKalkulator);
    rgPlaszcz->setObjectName(u"rgPlaszcz"_s);
    rgPlaszczGrupa = new QButtonGroup(rgPlaszcz);
    auto* rl = new QVBoxLayout(rgPlaszcz);
    // The ids are the contract with plaszczyzna() in the base class: 0 is x,y and 1 is z, so the
    // order of the texts matters.
    int i = 0;
    for (const QString& t : {u"x,y"_s, u"z"_s}) {
        auto* r = new QRadioButton(t, rgPlaszcz);
        rgPlaszczGrupa->addButton(r, i++);
        rl->addWidget(r);
    }
    // UtworzKalkulator has already given the box a grid layout and leaves column 3 free in rows 0
    // to 2; the multiples start in that column at row 3.
    static_cast<QGridLayout*>(gbKalkulator->layout())->addWidget(rgPlaszcz, 0, 3, 3, 1);
    connect(rgPlaszczGrupa, &QButtonGroup::idClicked, this, db::guard([this] { rgPlaszczClick(); }, this));
}

TuffrmDrgOgln& TuffrmDrgOgln::Forma() {
    return framework::FamilyRegistry::current().panelForm<TuffrmDrgOgln>(u"TuffrmDrgOgln"_s);
}

void TuffrmDrgOgln::PokazOpisy(const TPomCzynnikaDrgan& P) {
    // Exactly 30 minutes still counts as short: the value is then described as a maximum, not as
    // an 8-hour equivalent, and version 3 hides the calculator button.
    const bool Dlugi = P.CzasEksp > 30;
    if (P.Wersja == 2) {
        lUwaga->setText(u"Uwaga: Wartość dopuszczalnej sumy wektorowej przyspieszeń drgań zależy od czasu "
                        u"ekspozycji umieszczonego na zakładce Dane ogólne"_s);
        lDop->setText(u"Dopuszczalna wartość sumy wektorowej przyspieszeń drgań [m/s^2]"_s);
        lWynik->setText(Dlugi ? u"Równoważna dla 8 godzin suma wektorowa przyspieszeń drgań    [m/s^2]"_s
                              : u"Maksymalna suma wektorowa przyspieszeń drgań [m/s^2]"_s);
    } else if (P.Wersja == 3) {
        lUwaga->setText(u"Uwaga: Wartości dopuszczalne przyspieszenia drgań zależą od czasu ekspozycji "
                        u"umieszczonego na zakładce Dane ogólne"_s);
        lDop->setText(u"Dopuszczalna wartość przyspieszenia drgań [m/s^2]"_s);
        lWynik->setText(DajOpisWyniku(Dlugi ? 2 : 1, true));
        bbKalkulator->setVisible(Dlugi);
    }
}

QString TuffrmDrgOgln::KomunikatNiepewnosci() const {
    return u"Należy powtórzyć pomiary, stosując metodę o mniejszej niepewności pomiaru,\n\rgdyż bezwzględna "
           u"różnica pomiędzy wartością zmierzoną parametru\n\ra wartością kryterialną jest mniejsza od "
           u"całkowitej pomiaru."_s;
}

// With no session window, or with nobody counted in it, both groups count as present. Pregnant
// women belong to neither group but do enter the sum: with 2 of them and nobody else, the result
// is false for both groups.
bool TuffrmDrgOgln::GrupaObecna(GrupaV23 Grupa) const {
    const framework::TfrmPomiar* o = framework::frmPomiar();
    if (!o) return true;
    const bool Nikt =
        o->IleMezczyzn + o->IleKobiet + o->IleKobietWCiazy + o->IleMlodocianych + o->IleMlodocianychKobiet ==
        0;
    if (Grupa == GrupaV23::Scisla) return Nikt || o->IleMlodocianych > 0 || o->IleMlodocianychKobiet > 0;
    return Nikt || o->IleMezczyzn > 0 || o->IleKobiet > 0;
}

// Although const, this changes the session window: it sets the group sizes used by the comparison
// with an earlier measurement, so it has to run before SprawdzPoprzPomiar. With 3 men, 2 women and
// 1 young man, the stricter group gives 0, 0, 0, 1 and the other 3, 2, 0, 0.
void TuffrmDrgOgln::UstawGrupyPorownania(GrupaV23 Grupa) const {
    framework::TfrmPomiar* o = framework::frmPomiar();
    if (!o) return;
    const bool Scisla = Grupa == GrupaV23::Scisla;
    o->GrupaM = Scisla ? 0 : o->IleMezczyzn;
    o->GrupaK = Scisla ? 0 : o->IleKobiet;
    o->GrupaKC = 0;
    o->GrupaMl = Scisla ? o->IleMlodocianych + o->IleMlodocianychKobiet : 0;
}

// ---------------------------------------------------------------------------------------
// Calculator

Plaszczyzna TuffrmDrgOgln::PlaszczyznaKalkulatora() const {
    return plaszczyzna(rgPlaszczGrupa);
}

// Gotowy is set as the last step, so a format error that ends the lambda early leaves it false and
// the window is not opened.
bool TuffrmDrgOgln::PrzygotujKalkulator() {
    bool Gotowy = false;
    obsluz([this, &Gotowy] {
        const QString Czas = czasEkspozycji();
        eRown->setText(eWartZm01->text());
        {
            // No plane is chosen when the calculator opens.
            rgPlaszczGrupa->setExclusive(false);
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted for the loop. setChecked does not emit idClicked, so rgPlaszczClick does not
            // run here.
            for (QAbstractButton* b : rgPlaszczGrupa->buttons())
                b->setChecked(false);
            rgPlaszczGrupa->setExclusive(true);
        }
        eSkutPrzysp->clear();
        // At 480 minutes the measured value also serves as the effective one. Any other time
        // leaves the edit empty until a plane click computes it; a time text that is not a number
        // counts as 0 and does the same.
        if (std::floor(core::TryStrToFloat(Czas).value_or(0)) == 480) eSkutPrzysp->setText(eWartZm01->text());
        eCzas->setText(Czas);
        eDopMK->setText(eDopM01->text());
        // The edit with K01 in its name holds the limit of the stricter group, here young workers,
        // and M01 the one shared by women and men.
        eDopScisla->setText(eDopK01->text());
        framework::TfrmKalkulator& k = framework::DajFrmKalkulator();
        k.UstawOcenyGrup(0, 0, 0, 0);
        k.setProperty("helpContext", KontekstKalkulatora);
        k.Przygotuj(
            gbKalkulator, eCzas, 40, QString(), [this](QObject*) { eCzasExit(); }, Czas);
        Gotowy = true;
    });
    return Gotowy;
}

void TuffrmDrgOgln::bbKalkulatorClick() {
    if (PrzygotujKalkulator()) framework::DajFrmKalkulator().exec();
}

// Goes from effective value and time to daily exposure. Without a plane it just marks the
// calculator window and leaves the old daily exposure and ratings in place.
void TuffrmDrgOgln::eCzasExit() {
    obsluz([this] {
        const Plaszczyzna Pl = PlaszczyznaKalkulatora();
        framework::TfrmKalkulator& k = framework::DajFrmKalkulator();
        if (Pl == Plaszczyzna::Brak) {
            k.BrakPlaszczyzny = true;
            return;
        }
        k.BrakPlaszczyzny = false;
        eRown->setText(ObliczRownKalkulatora(liczba(eSkutPrzysp), liczba(eCzas), Pl));
        ObliczOcenyKalkulatora();
    });
}

void TuffrmDrgOgln::ObliczOcenyKalkulatora() {
    obsluz([this] {
        // The multiples come back unrounded, so the rating does not depend on the displayed
        // digits. Women and men share one code, and the third group gets the work-forbidden code
        // whatever the exposure.
        const auto [KM, Ml] = KrotnosciKalkulatora(eRown);
        framework::DajFrmKalkulator().UstawOcenyGrup(OcenaKrotnosci(KM), OcenaKrotnosci(KM),
                                                     core::prPracaWzbroniona, OcenaKrotnosci(Ml));
    });
}

// Takes the daily exposure as given and derives the effective value from it, the reverse of
// eCzasExit. setText does not emit editingFinished, so writing the edit does not start eCzasExit.
void TuffrmDrgOgln::rgPlaszczClick() {
    obsluz([this] {
        framework::DajFrmKalkulator().BrakPlaszczyzny = false;
        eSkutPrzysp->setText(ObliczSkutPrzysp(liczba(eCzas), liczba(eRown), PlaszczyznaKalkulatora()));
        ObliczOcenyKalkulatora();
    });
}

// True lets the arrow step go ahead. After the message the focus is moved to the first plane
// button, so while it stays there a further arrow press is ignored without a second message.
bool TuffrmDrgOgln::PlaszczyznaDlaStrzalek() {
    if (rgPlaszcz->isAncestorOf(QApplication::focusWidget())) return false;
    if (PlaszczyznaKalkulatora() != Plaszczyzna::Brak) return true;
    ui::prompter().message(kBrakPlaszczyzny);
    if (QAbstractButton* b = rgPlaszczGrupa->button(0)) b->setFocus();
    return false;
}

// Steps the daily exposure and then derives the effective value from the text just written, so the
// order of the two setText calls matters.
void TuffrmDrgOgln::udPoz8hClick(bool WGore) {
    if (!PlaszczyznaDlaStrzalek()) return;
    obsluz([this, WGore] {
        eRown->setText(KrokKalkulatora(liczba(eRown), WGore));
        eSkutPrzysp->setText(ObliczSkutPrzysp(liczba(eCzas), liczba(eRown), PlaszczyznaKalkulatora()));
        ObliczOcenyKalkulatora();
    });
}

// Steps the effective value; eCzasExit then recomputes the daily exposure and the ratings from it.
void TuffrmDrgOgln::udRownPozClick(bool WGore) {
    if (!PlaszczyznaDlaStrzalek()) return;
    obsluz([this, WGore] {
        eSkutPrzysp->setText(KrokKalkulatora(liczba(eSkutPrzysp), WGore));
        eCzasExit();
    });
}

} // namespace kelm::vibration
