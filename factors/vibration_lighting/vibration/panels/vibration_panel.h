#pragma once
// TPanelDrgan: what the entry forms of both vibration factors share (TuffrmDrgOgln whole-body,
// TuffrmDrgKonc hand-transmitted). The form lends its boxes to the measurement-session window:
// the version-1 box (plane, crest factor, value, limits of women and men, multiples), the box of
// the later versions (the value, the limits of women and men and of the stricter group, the
// multiples, the uncertainty, the calculator button) and the action-threshold box; and its
// calculator box to the exposure calculator. While the user types, the handlers recompute the
// multiples, judge the action threshold and hand the codes of the worker groups to the window
// through the rating callback. The forms are never shown themselves; the family registry owns
// them. A text that is not a number is refused with a message and the focus goes back to it.

#include "factors/vibration_lighting/rules/vibration_limits.h"
#include "framework/factor_kind.h"

#include <QWidget>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::vibration {

class TPomCzynnikaDrgan;

class TPanelDrgan : public QWidget {
    Q_OBJECT
public:
    // The message of a text that is not a number.
    static QString KomunikatFormatu();

    // The boxes to show for a measurement of the version and date; the main box's caption
    // becomes the factor's name and the uncertainty edit is shown as the option says.
    QList<QGroupBox*> DajStrony(int Wersja, const QDate& DataPom, const QString& NazwaCzynnika);
    // Fills the boxes from the measurement and recomputes (the handlers run without a sender).
    void PokazPom(const TPomCzynnikaDrgan& P);
    // Reads the boxes into the measurement; every text is checked first, so that a text that is
    // not a number changes nothing (core::Exception, the edit gets the focus).
    void CzytajPom(TPomCzynnikaDrgan& P);

    // Version-1 limits of women and men from the plane chosen in the version-1 box and the crest
    // factor last read (WspSzcz).
    float DajWartDopKWgWspSzcz() const;
    float DajWartDopMWgWspSzcz() const;
    // The plane chosen in the version-1 box (Brak while none is).
    Plaszczyzna WybranaPlaszczyzna() const;

    // ---- handlers of the entry boxes ------------------------------------------------------
    void OnExiteWartZm();
    void OnExiteWartWspSz();
    void OnClickPlaszcz();
    // Later versions: Sender is the edit left, nullptr when the kind recomputes.
    void eWartZm01Exit(QLineEdit* Sender);
    void eCNPExit();
    void eRownPrzyspExit();
    // ---- the calculator -------------------------------------------------------------------
    virtual void bbKalkulatorClick() = 0;
    virtual void eCzasExit() = 0;
    virtual void udPoz8hClick(bool WGore) = 0;
    virtual void udRownPozClick(bool WGore) = 0;

    const Drgania Czynnik;
    // The rating callback the kind stores (PrzekazOceneDrgOgln / PrzekazOceneDrgKonc).
    framework::TUstawOcenyGrup PrzekazOcene;
    float WspSzcz = 2.0f;           // the crest factor last read
    float WartZm = 0.0f;            // the version-1 value last read
    bool KomunikatPokazany = false; // the uncertainty message was shown for this edit

    // Version 1.
    QGroupBox* gbV1 = nullptr;
    QGroupBox* rgPlaszczyzna = nullptr;
    QButtonGroup* rgPlaszczyznaGrupa = nullptr;
    QLineEdit *eWspSz = nullptr, *eWartZm = nullptr, *eDopK = nullptr, *eDopM = nullptr, *eKrotnK = nullptr,
              *eKrotnM = nullptr;
    // Later versions.
    QGroupBox* gb01 = nullptr;
    QLabel *lWynik = nullptr, *lDop = nullptr, *lUwaga = nullptr, *lCNP = nullptr;
    QLineEdit *eWartZm01 = nullptr, *eDopM01 = nullptr, *eDopK01 = nullptr, *eKrotnM01 = nullptr,
              *eKrotnK01 = nullptr, *eCNP = nullptr;
    core::TBitBtnWithColor* bbKalkulator = nullptr;
    // Action threshold.
    QGroupBox* gbProgDz = nullptr;
    QLineEdit *eRownPrzysp = nullptr, *eProgDz = nullptr;
    QLabel *lProgDz = nullptr, *lKomentarz = nullptr;
    // Calculator (the box is made by the factor's form).
    QGroupBox* gbKalkulator = nullptr;
    QLineEdit *eCzas = nullptr, *eDopMK = nullptr, *eKrotnMK = nullptr, *eDopScisla = nullptr,
              *eKrotnScisla = nullptr;

protected:
    // Names of the components that differ between the two forms.
    struct Nazwy {
        QString Sufiks;     // "Ogln" / "Konc"
        QString SufiksWsp;  // "Oglnk" / "Konck"
        QString SufiksRown; // "O" / "K"
        QString TytulV1, Tytul01;
        QString EtykietaScisla; // the stricter group's limit
    };
    TPanelDrgan(Drgania C, const Nazwy& N);

    // The labels of the later box and the calculator button after the values were shown.
    virtual void PokazOpisy(const TPomCzynnikaDrgan& P) = 0;
    // The uncertainty message of the factor.
    virtual QString KomunikatNiepewnosci() const = 0;
    // Whether the group of the limit (stricter or not) is employed at the workstation (or nobody
    // is), as the uncertainty check counts it.
    virtual bool GrupaObecna(GrupaV23 Grupa) const = 0;
    // The comparison groups set before the previous measurement is asked about.
    virtual void UstawGrupyPorownania(GrupaV23 Grupa) const = 0;

    // Runs a handler: a text that is not a number ends it with the message and the focus back.
    void obsluz(const std::function<void()>& f);
    // The number an edit shows; a text that is not one ends the handler (see obsluz).
    static double liczba(const QLineEdit* e);
    // The plane of a radio group with the items X,Y and Z (Brak while none is chosen).
    static Plaszczyzna plaszczyzna(const QButtonGroup* Grupa);
    // Value / limit as the panel shows it.
    static QString krotnosc(double Wart, double Limit);
    QLineEdit* edycja(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt);
    // The session window's exposure time (480 without the window).
    static QString czasEkspozycji();
    // The date of the window's date edit (empty without one).
    static QDate dataEdycji();

    // The calculator box: the value with its arrows, the exposure time, the daily exposure with
    // its arrows, the limits and multiples of women and men and of the stricter group (rows 0 to
    // 5 of its grid). Leaving the value or the time runs eCzasExit.
    struct Kalkulator {
        QLineEdit* Wart;
        QLineEdit* Rown;
        QWidget* udRownPoz;
        QWidget* udPoz8h;
    };
    Kalkulator UtworzKalkulator(const QString& Nazwa, const QString& Tytul, const QString& EtykietaWart,
                                const QString& NazwaWart, const QString& NazwaRown,
                                const QString& EtykietaScisla, const QString& SufiksScisla);
    // The calculator's multiples of the daily exposure: women and men, the stricter group.
    std::pair<double, double> KrotnosciKalkulatora(const QLineEdit* Rown);

private:
    void ObliczV1(bool KlikPlaszczyzny);
    // Whether the value plus or minus the uncertainty falls into two risk classes for a group
    // that is employed (or when nobody is); the message is shown once per edit. Only while the
    // session window is active.
    bool SprawdzNiepewnosc(double Limit, GrupaV23 Grupa);
    void ObliczV23(QLineEdit* Sender);
};

} // namespace kelm::vibration
