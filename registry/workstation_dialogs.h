#pragma once
// Small windows that serve the main window: the employees of the selected workstation, the
// workstation characteristics (viewed or edited), the yearly employment figures of a
// workstation and the picker of a structure element. Each is created once and reused.

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QGroupBox;
class QLineEdit;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::framework {
class TStrukt;
}

namespace kelm::registry {

class TWidokStruktury;

// "Wykaz pracowników ": the employees of the main window's workstation on the reference date,
// read again each time the window is shown.
class TfrmWykPracow : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 24000000;
    explicit TfrmWykPracow(QWidget* parent = nullptr);
    ~TfrmWykPracow() override;

    QLabel* Label1 = nullptr;
    QListWidget* lbPracownicy = nullptr;
    core::TBitBtnWithColor* bOK = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

// "Charakterystyka stanowiska": the workstation's description text, shown (Tryb 0) or edited
// (Tryb 1, inside the workstation lock the caller took).
class TfrmCharStan : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCharStan(QWidget* parent = nullptr);
    ~TfrmCharStan() override;

    void Pokaz(framework::TStrukt* Element, int Tryb);

    QLabel* Label5 = nullptr;
    QPlainTextEdit* mmOpis = nullptr;
    core::TBitBtnWithColor* bZamknij = nullptr;
    core::TBitBtnWithColor* bOK = nullptr;
    core::TBitBtnWithColor* bAnuluj = nullptr;
    bool Zmieniony = false;
};

// One year of a workstation's employment figures.
struct RokZatrudnienia {
    int Rok = 0;
    int Ogolem = 0;
    int Kobiet = 0;
    int Mlodocianych = 0;
    int NocnaZmiana = 0;
    int PonadDopuszczalne = 0;
    int Uciazliwe = 0;
};
using DaneZatrudnienia = std::array<RokZatrudnienia, 4>;

// "Dane dot. zatrudnienia na wybranym stanowisku": four years of seven figures.
class TfrmKrtZatrudn : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 63030000;
    // The edit name prefixes in the order of a year's figures.
    static const std::array<QString, 7>& Przedrostki();

    explicit TfrmKrtZatrudn(QWidget* parent = nullptr);
    // Shows the figures; on OK stores the edited ones back and returns true. A figure that is
    // not an integer is refused ("Zły format danych!") when its edit is left and on OK. Without
    // Uciazliwi the row of persons in onerous conditions is hidden (its figures come back as
    // they were given).
    bool EdytujZatrudnienie(DaneZatrudnienia& Wiersze, bool Uciazliwi = true);

    QGroupBox* gbDane = nullptr;
    QLineEdit* Edycja(const QString& Przedrostek, int Kolumna) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool edExit(QLineEdit* Edit);
};

// "Wybierz element struktury organizacyjnej": a copy of the main tree (made on first use).
class TfrmWyborElStrukt : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWyborElStrukt(QWidget* parent = nullptr);
    ~TfrmWyborElStrukt() override;

    struct Wybor {
        int Id = 0;
        QString SkrotNazwa;
    };
    // Shows the picker with the element of that id preselected (nothing when the tree has no
    // such node); the chosen element on "Wybierz", nothing otherwise.
    std::optional<Wybor> WybierzElement(int Id);

    TWidokStruktury* tvStruktPrzeds = nullptr;
    core::TBitBtnWithColor* bZamknij = nullptr;
    core::TBitBtnWithColor* bbWybierz = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    int m_id = 0;
};

// The windows of this file, created on first use with the main window as their parent.
TfrmWykPracow* frmWykPracow();
TfrmCharStan* frmCharStan();
TfrmWyborElStrukt* frmWyborElStrukt();
// The start-up instance of the employment figures window (registered by registerStanowiska()).
TfrmKrtZatrudn* frmKrtZatrudn();

} // namespace kelm::registry
