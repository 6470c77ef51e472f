/*
 * Fits the shared vibration panel to hand-transmitted vibration: its captions, the groups of
 * people compared and the calculator. The calculator converts between the vector sum during the
 * exposure and its 8-hour equivalent. Opening it derives the sum from the panel's equivalent,
 * while changing the time or the sum derives the equivalent again. After each such change the
 * equivalent is rated anew for the groups.
 */
#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "factors/vibration_lighting/rules/vibration_exposure.h"
#include "factors/vibration_lighting/rules/vibration_ratings.h"
#include "factors/vibration_lighting/vibration/measurements.h"
#include "factors/vibration_lighting/vibration/panels/vibration_forms.h"
#include "framework/exposure_calculator.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::vibration {

TuffrmDrgKonc::TuffrmDrgKonc()
    : TPanelDrgan(Drgania::Miejscowe,
                  Nazwy{u"Konc"_s, u"Konck"_s, u"K"_s, u"Drgania o oddziaływaniu miejscowym."_s,
                        u"Drgania o oddziaływaniu miejscowym - mężczyźni"_s, u"Kob. w ciąż. Młodociani"_s}) {
    setObjectName(u"uffrmDrgKonc"_s);
    setWindowTitle(u"Drgania o oddziaływaniu miejscowym"_s);
    lUwaga->setText(
        u"Uwaga: Wartość dopuszczalnej sumy wektorowej przyspieszeń drgań zależy od czasu ekspozycji "
        u"umieszczonego na zakładce Dane ogólne"_s);
    const Kalkulator k = UtworzKalkulator(u"gbDrgKonKalkulator"_s, u"Drgania o oddziaływaniu miejscowym"_s,
                                          u"Suma wektorowa przyspieszeń drgań [m/s^2]:"_s, u"eSumaWekt"_s,
                                          u"eRownSumaWekt"_s, u"kobiety w ciąży/młodociani :"_s, u"KcMl"_s);
    eSumaWekt = k.Wart;
    eRownSumaWekt = k.Rown;
    udRownPoz = k.udRownPoz;
    udPoz8h = k.udPoz8h;
}

TuffrmDrgKonc& TuffrmDrgKonc::Forma() {
    return framework::FamilyRegistry::current().panelForm<TuffrmDrgKonc>(u"TuffrmDrgKonc"_s);
}

// The last matching caption wins, so the order matters: the 8-hour text, then the daily exposure
// for later versions under the action thresholds, then the short-exposure text over both. At 30
// minutes the maximum is named and the calculator button is hidden; at 31 the button is visible.
void TuffrmDrgKonc::PokazOpisy(const TPomCzynnikaDrgan& P) {
    lWynik->setText(u"Równoważna dla 8 godzin suma wektorowa przyśpieszeń drgań    [m/s^2]"_s);
    if (P.Wersja > 1 && OcenaProguDzialania(P.DajDatePomiaru()))
        lWynik->setText(u"Dzienna ekspozycja na drgania [m/s^2]"_s);
    const bool Dlugi = P.CzasEksp > 30;
    bbKalkulator->setVisible(Dlugi);
    if (!Dlugi) lWynik->setText(u"Maksymalna suma wektorowa przyśpieszeń drgań [m/s^2]"_s);
}

QString TuffrmDrgKonc::KomunikatNiepewnosci() const {
    return u"Należy powtórzyć pomiary, stosując metodę o mniejszej niepewności pomiaru,\n\rgdyż bezwzględna "
           u"różnica pomiędzy wartością zmierzoną parametru\n\ra wartością kryterialną jest mniejsza od "
           u"niepewności pomiaru."_s;
}

// Without a session window, or with all five counts at zero, either group counts as present. With
// 3 men and nobody else, Scisla gives false and the other group true.
bool TuffrmDrgKonc::GrupaObecna(GrupaV23 Grupa) const {
    const framework::TfrmPomiar* o = framework::frmPomiar();
    if (!o) return true;
    const bool Nikt =
        o->IleMezczyzn + o->IleKobiet + o->IleKobietWCiazy + o->IleMlodocianych + o->IleMlodocianychKobiet ==
        0;
    if (Grupa == GrupaV23::Scisla)
        return Nikt || o->IleKobietWCiazy > 0 || o->IleMlodocianych > 0 || o->IleMlodocianychKobiet > 0;
    return Nikt || o->IleMezczyzn > 0 || o->IleKobiet > 0;
}

// Fills one side and sets the other to zero, so the groups are never mixed. For Scisla, 2 in
// IleMlodocianych and 1 in IleMlodocianychKobiet give GrupaMl 3, with GrupaM and GrupaK at 0.
void TuffrmDrgKonc::UstawGrupyPorownania(GrupaV23 Grupa) const {
    framework::TfrmPomiar* o = framework::frmPomiar();
    if (!o) return;
    const bool Scisla = Grupa == GrupaV23::Scisla;
    o->GrupaM = Scisla ? 0 : o->IleMezczyzn;
    o->GrupaK = Scisla ? 0 : o->IleKobiet;
    o->GrupaKC = Scisla ? o->IleKobietWCiazy : 0;
    o->GrupaMl = Scisla ? o->IleMlodocianych + o->IleMlodocianychKobiet : 0;
}

// ---------------------------------------------------------------------------------------
// Calculator

bool TuffrmDrgKonc::PrzygotujKalkulator() {
    // Becomes true only at the end of the lambda, so bbKalkulatorClick does not open the dialog
    // after a preparation that broke off.
    bool Gotowy = false;
    obsluz([this, &Gotowy] {
        const QString Czas = czasEkspozycji();
        const double T = core::TryStrToFloat(Czas).value_or(0);
        // At 480 minutes, which is 8 hours, sum and equivalent coincide and the text is copied as
        // it stands. The fraction is cut off first: 480.5 still copies, while 479.9 becomes 479
        // and is converted.
        eSumaWekt->setText(std::floor(T) == 480 ? eWartZm01->text() : ObliczSumeWekt(T, liczba(eWartZm01)));
        eCzas->setText(Czas);
        eDopMK->setText(eDopM01->text());
        eDopScisla->setText(eDopK01->text());
        framework::TfrmKalkulator& k = framework::DajFrmKalkulator();
        k.setProperty("helpContext", KontekstKalkulatora);
        // eCzasExit, passed here as the callback, reads both eSumaWekt and eCzas, so the two boxes
        // are filled beforehand.
        k.Przygotuj(
            gbKalkulator, eCzas, 40, QString(), [this](QObject*) { eCzasExit(); }, Czas);
        Gotowy = true;
    });
    return Gotowy;
}

void TuffrmDrgKonc::bbKalkulatorClick() {
    if (PrzygotujKalkulator()) framework::DajFrmKalkulator().exec();
}

// Takes the sum as given and derives the equivalent; udRownPozClick relies on it as well, so it
// has to keep both the conversion and the rating.
void TuffrmDrgKonc::eCzasExit() {
    obsluz([this] {
        eRownSumaWekt->setText(ObliczRownSumyWekt(liczba(eSumaWekt), liczba(eCzas)));
        ObliczOcenyKalkulatora();
    });
}

void TuffrmDrgKonc::ObliczOcenyKalkulatora() {
    obsluz([this] {
        // There are two multiples but four group ratings, so each multiple serves two neighbouring
        // groups.
        const auto [KM, KcMl] = KrotnosciKalkulatora(eRownSumaWekt);
        framework::DajFrmKalkulator().UstawOcenyGrup(OcenaKrotnosci(KM), OcenaKrotnosci(KM),
                                                     OcenaKrotnosci(KcMl), OcenaKrotnosci(KcMl));
    });
}

// Steps the equivalent and works back to the sum. It does not go through eCzasExit, which would
// compute the equivalent again and overwrite the value just stepped.
void TuffrmDrgKonc::udPoz8hClick(bool WGore) {
    obsluz([this, WGore] {
        eRownSumaWekt->setText(KrokKalkulatora(liczba(eRownSumaWekt), WGore));
        eSumaWekt->setText(ObliczSumeWekt(liczba(eCzas), liczba(eRownSumaWekt)));
        ObliczOcenyKalkulatora();
    });
}

// The opposite direction: the sum is stepped, and eCzasExit derives the equivalent from it and
// renews the ratings.
void TuffrmDrgKonc::udRownPozClick(bool WGore) {
    obsluz([this, WGore] {
        eSumaWekt->setText(KrokKalkulatora(liczba(eSumaWekt), WGore));
        eCzasExit();
    });
}

} // namespace kelm::vibration
