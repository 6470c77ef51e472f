#pragma once
// TfrmAdministracja: "Dodatkowe operacje administracyjne", the window behind the main window's
// "Dodatki" button. Buttons that change shared data are enabled by the user's rights and hold an
// administrative-function lock while their window is open.

#include <QDialog>
#include <QHash>
#include <functional>
#include <QList>
#include <QString>

class QGroupBox;

namespace kelm::core {
class TBitBtnWithColor;
class TPrawaDostepu;
} // namespace kelm::core

namespace kelm::registry {

class TfrmDataWydr;
class TfrmEtykPomKP;
class TfrmFormula;
class TfrmStanBazy;
class TfrmTytSpraw;

// One button of the menu: its function lock bit (0: none) and the right column that enables it
// (empty: always enabled).
struct PrzyciskAdministracji {
    const char16_t* Nazwa;
    const char16_t* Tytul;
    int Blokada;
    const char16_t* Prawo;
};
const QList<PrzyciskAdministracji>& przyciskiAdministracji();
// The buttons a user's rights switch off.
QStringList PrzyciskiAdministracjiWylaczone(const core::TPrawaDostepu& Prawa);

class TfrmAdministracja : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 60000000;
    explicit TfrmAdministracja(QWidget* parent = nullptr);
    ~TfrmAdministracja() override;

    // Shows the menu; true when the main window's structure tree must be rebuilt (the as-at
    // date was changed).
    bool WykonajForm();
    // The copy dialog on the main window's tree (rebuilt first after a change of the as-at date).
    void bKopiowanieClick();
    bool PrzebudujDrzewo = false;

    core::TBitBtnWithColor* Przycisk(const QString& Nazwa) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Runs a button's window under its function lock (when it has one).
    void uruchom(const QString& Nazwa, const std::function<void()>& Okno);

    bool m_wysrodkowane = false;
    QHash<QString, core::TBitBtnWithColor*> m_przyciski; // the menu's own buttons by name
    TfrmEtykPomKP* m_etykiety = nullptr;
    TfrmDataWydr* m_dataWydr = nullptr;
    TfrmTytSpraw* m_tytul = nullptr;
    TfrmFormula* m_formula = nullptr;
    TfrmStanBazy* m_stanBazy = nullptr;
};

// The menu, created on first use (a child of the main window when there is one).
TfrmAdministracja* frmAdministracja();

} // namespace kelm::registry
