#pragma once
// The entry forms of the two vibration factors (one of each for the run, owned by the family
// registry): TuffrmDrgOgln, whole-body vibration, with its daily-exposure calculator
// (gbDrgOglKalkulator: effective weighted acceleration, plane x,y or z), and TuffrmDrgKonc,
// hand-transmitted vibration, with its calculator of the vector sum (gbDrgKonKalkulator).

#include "factors/vibration_lighting/vibration/panels/vibration_panel.h"

namespace kelm::vibration {

class TuffrmDrgOgln : public TPanelDrgan {
public:
    static constexpr int KontekstPomocy = 9040;
    static constexpr int KontekstKalkulatora = 33030403;

    TuffrmDrgOgln();
    static TuffrmDrgOgln& Forma();

    // Fills the calculator box from the later box and lends it to the calculator (Przygotuj;
    // false when a text was not a number), then shows the calculator modally (bbKalkulatorClick).
    bool PrzygotujKalkulator();
    void bbKalkulatorClick() override;
    void eCzasExit() override;
    void udPoz8hClick(bool WGore) override;
    void udRownPozClick(bool WGore) override;
    void rgPlaszczClick();
    void ObliczOcenyKalkulatora();
    Plaszczyzna PlaszczyznaKalkulatora() const;

    QLineEdit *eSkutPrzysp = nullptr, *eRown = nullptr;
    QWidget *udRownPoz = nullptr, *udPoz8h = nullptr;
    QGroupBox* rgPlaszcz = nullptr;
    QButtonGroup* rgPlaszczGrupa = nullptr;

protected:
    void PokazOpisy(const TPomCzynnikaDrgan& P) override;
    QString KomunikatNiepewnosci() const override;
    bool GrupaObecna(GrupaV23 Grupa) const override;
    void UstawGrupyPorownania(GrupaV23 Grupa) const override;

private:
    // The arrows do nothing while the plane has the focus; without a plane they ask for it.
    bool PlaszczyznaDlaStrzalek();
};

class TuffrmDrgKonc : public TPanelDrgan {
public:
    static constexpr int KontekstPomocy = 9040;
    static constexpr int KontekstKalkulatora = 33030503;

    TuffrmDrgKonc();
    static TuffrmDrgKonc& Forma();

    bool PrzygotujKalkulator();
    void bbKalkulatorClick() override;
    void eCzasExit() override;
    void udPoz8hClick(bool WGore) override;
    void udRownPozClick(bool WGore) override;
    void ObliczOcenyKalkulatora();

    QLineEdit *eSumaWekt = nullptr, *eRownSumaWekt = nullptr;
    QWidget *udRownPoz = nullptr, *udPoz8h = nullptr;

protected:
    void PokazOpisy(const TPomCzynnikaDrgan& P) override;
    QString KomunikatNiepewnosci() const override;
    bool GrupaObecna(GrupaV23 Grupa) const override;
    void UstawGrupyPorownania(GrupaV23 Grupa) const override;
};

} // namespace kelm::vibration
