#pragma once
// TfrmParWejsc, "Dane wejściowe dla prądu niskiego napięcia": describes one low-voltage source -
// a device, an installation circuit or a kind of work - for the low-voltage card. Its choices pick
// the calculation variant, "Kryteria" opens the criteria window on it, "Protokoły" the source's
// protocols. The lists come from DDanePradNis by the Tag of each list, the room kinds from
// DRodzPomieszPrad; the lists that depend on the network type hold fixed items rebuilt by each
// choice. The window is made once (owned by the family registry) and keeps its input state
// (DaneWePradNis) between openings.

#include "factors/electrical/lowvoltage/criteria_window.h"
#include "factors/electrical/rules/low_voltage_input.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLineEdit;
class QTabWidget;

namespace kelm::db {
class Transaction;
}
namespace kelm::core {
class RadioGroup;
class TBitBtnWithColor;
} // namespace kelm::core

namespace kelm::electrical {

// The input window, the criteria window and the protocol window.
void registerInputWindow(framework::FamilyRegistry& R);

class TfrmParWejsc : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031401;
    static inline const QString kBrakParametrow = QStringLiteral("Nie określono wszystkich parametrów !");
    static inline const QString kNapiecieDodatnie =
        QStringLiteral("Wartość w polu \"Napięcie znamionowe [ V ]\" musi być liczbą większą od zera.");

    explicit TfrmParWejsc(QWidget* parent = nullptr);
    ~TfrmParWejsc() override;
    static TfrmParWejsc& Forma();

    // Opens the window on source IdZrodl (0: a new one) with its room kind, yearly partial risk and
    // name. Afterwards IdZrodl holds the source's id, IdPomiesz the chosen room kind (unchanged when
    // none is chosen); true when the criteria window saved the source. The caller then takes the
    // name (NazwaZrodla) and the partial risk (PrawdCzastk).
    // With Tr (the card's transaction) the source is read and saved in it.
    bool WykonajForm(int& IdZrodl, int& IdPomiesz, float PrawdCzastk, const QString& NazwaZrodl,
                     db::Transaction* Tr = nullptr);
    // The name in the field of the tab in use.
    QString NazwaZrodla() const;

    void rgTypPracClick();
    void rgZrodloClick();
    void bKryteriaClick();
    void bProtokolyClick();

    // The kind of source the choices describe.
    RodzajZrodla Rodzaj() const;

    int IdZrodl = 0;
    float PrawdCzastk = 0;
    DaneWePradNis Dane;

    // One tab of a device or circuit (the same controls, the circuit's conductive parts and kind
    // of elements in place of the class and way of use).
    struct Zakladka {
        bool Obwod = false;
        QWidget* Strona = nullptr;
        QLineEdit* eNazwa = nullptr;
        QComboBox *Uo = nullptr, *WR = nullptr, *Ukl = nullptr, *ROchr = nullptr, *Klasa = nullptr,
                  *Faza = nullptr, *Uziem = nullptr, *Sposob = nullptr, *Ld = nullptr, *Td = nullptr;
    };
    Zakladka Urz, Inst;

    QComboBox* cbRodzPom = nullptr;
    core::RadioGroup* rgTypPrac = nullptr;
    core::RadioGroup* rgZrodlo = nullptr;
    QTabWidget* pcDaneWe = nullptr;
    QWidget *tsUrz = nullptr, *tsInstal = nullptr, *tsRPrac = nullptr;
    QLineEdit* eRPrac = nullptr;
    QComboBox *cbUoRPrac = nullptr, *cbWRRPrac = nullptr, *cbRPrac = nullptr;
    core::TBitBtnWithColor *bProtokoly = nullptr, *bKryteria = nullptr, *bRezygnuj = nullptr;

private:
    void ZbudujZakladke(Zakladka& Z, const QString& Przyrostek);
    void PolaczZakladke(Zakladka& Z);
    void WczytajListy();
    void WyczyscWybory();
    void PokazStrony(bool Urzadzenie, bool Instalacja, bool Praca);
    void PrzeliczNapiecie(const Zakladka& Z);
    void OdtworzZrodlo(int Id, const QString& NazwaZrodl);
    ZrodloPradNis OpisZWyborow() const;
    db::Transaction* m_tr = nullptr;

    // The list controls by their Tag.
    QMap<int, QComboBox*> m_listy;
};

} // namespace kelm::electrical
