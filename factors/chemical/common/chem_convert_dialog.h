#pragma once
// TfrmChemPrzel "Przeliczanie danych pomiarowych": the mass in the air sample, the air flow rate
// and the sampling time with their units, from which the chemical and dust card editors compute a
// concentration (rules/concentration.h). Made on first use and kept by the family registry for the
// rest of the run (gone before the application object), so that the typed texts stay between uses.

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::chemical {

class TfrmChemPrzel : public QDialog {
public:
    static constexpr int KontekstPomocy = 33010101;
    static inline const QString kNazwa = QStringLiteral("TfrmChemPrzel");
    explicit TfrmChemPrzel(QWidget* parent = nullptr);

    // Registers the dialog with the registry (once, whichever card family comes first).
    static void Zarejestruj(framework::FamilyRegistry& r);
    // The program's one dialog, owned by the registry.
    static TfrmChemPrzel& Forma();

    QLineEdit *eStez = nullptr, *ePrzep = nullptr, *eCzas = nullptr;
    QComboBox *cbStez = nullptr, *cbPrzep = nullptr, *cbCzas = nullptr;
    core::TBitBtnWithColor *bOk = nullptr, *bAnuluj = nullptr;

    // Shows the dialog modally over Okno; on OK the concentration [mg/m3] of the typed values
    // (Pyl: the dust rule for fibres). Nothing on "Anuluj"; a text that is not a number or a
    // time or flow not above 0 shows its message and gives nothing.
    std::optional<double> Przelicz(QWidget* Okno, bool Pyl);
    // The concentration of the texts and units now in the dialog; the message when they give none.
    std::optional<double> Stezenie(bool Pyl, QString* Komunikat) const;
};

} // namespace kelm::chemical
