#pragma once
// TfrmDodChem "Definiowanie czynników chemicznych": the users' own chemical agents (identifiers
// 8000-9999) and the classification of the built-in agents without limit values. The list is
// edited in memory and stored in one transaction by "Zamknij" and "Pokaż"; "&Usuń" deletes an
// agent at once after checking that nothing refers to it. The H statements and R-phrase numbers
// come from the phrase pickers, and the CLP classes of an agent follow from its H statements.

#include <QDialog>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::chemical {

class TCzynChemDod;

class TfrmDodChem : public QDialog {
public:
    static constexpr int KontekstPomocy = 61020000;

    TfrmDodChem();
    ~TfrmDodChem() override;

    // One opening: the own agents valid at the reference date; "Zamknij" stores the list.
    void WykonajForm();

    void bPokazClick();
    void bDodajClick();
    void bZmienClick();
    void bUsunClick();
    void bCzyscClick();
    void zZwrotyHClick();
    void bOkreslClick();
    // The checks on leaving the code field and a limit edit.
    void eKodExit();
    bool eLimitExit(QLineEdit* Pole);

    // The record of a list entry; nullptr for none.
    TCzynChemDod* Rekord(const QListWidgetItem* Element) const;

    QCheckBox* cbWlasne = nullptr;
    QCheckBox* cbBezNDS = nullptr;
    QListWidget* lbNazwCzChem = nullptr;
    QPlainTextEdit* mmNazwCzyn = nullptr;
    QLineEdit* eNazwaUzup = nullptr;
    QLineEdit* eKod = nullptr;
    QLineEdit* eNrCas = nullptr;
    QWidget* Panel1 = nullptr; // hazard types
    QWidget* Panel2 = nullptr; // CLP classes
    QCheckBox* cbKlasCLP = nullptr;
    core::TBitBtnWithColor* zZwrotyH = nullptr;
    QGroupBox* rgWartDop = nullptr;
    QRadioButton* rbUstalone = nullptr;
    QRadioButton* rbNieUstalone = nullptr;
    QWidget* ts1 = nullptr;
    QWidget* ts2 = nullptr;
    QLineEdit* eNDSDop = nullptr;
    QLineEdit* eNDSChDop = nullptr;
    QLineEdit* eNDSPDop = nullptr;
    QComboBox* cbKatZagr = nullptr;
    QComboBox* cbStanSkup = nullptr;
    QLineEdit* eTempWrz = nullptr;
    QLabel* lTempWrz = nullptr;
    core::TBitBtnWithColor* bOkresl = nullptr;
    core::TBitBtnWithColor* bPokaz = nullptr;
    core::TBitBtnWithColor* bDodaj = nullptr;
    core::TBitBtnWithColor* bZmien = nullptr;
    core::TBitBtnWithColor* bUsun = nullptr;
    core::TBitBtnWithColor* bCzysc = nullptr;
    core::TBitBtnWithColor* bZamknij = nullptr;

    // The working classification of the agent being edited.
    int TypCzynnika = 0;
    int TypCzynnH = -1;
    QString ZwrotH;
    QString NumZwrotR;

protected:
    void reject() override;
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    struct Wartosci;
    bool trybWlasnych() const;
    bool strona1() const;
    void ustawTryb();
    bool zapiszListe();
    void wczytaj(const QString& Sql);
    void wybierz(QListWidgetItem* Element);
    void czysc();
    void regulaStrony();
    void regulaCLP();
    void regulaStanu();
    void ustawPanel1(int T);
    void ustawPanel2(int T, int H, bool ZTypami);
    QString pelnaNazwa() const;
    QString nazwa() const;
    // The code lookup: true when the code belongs to another agent (after its message).
    bool kodZajety(bool FokusNaKod);
    bool nazwaWBazie();
    void zapiszRekord(bool Dodawanie);
    QListWidgetItem* dodajPozycje(std::unique_ptr<TCzynChemDod> Rekord);
    void usunPozycje(QListWidgetItem* Element);
    void wyczyscListe();

    bool m_od2018 = false;
    // The records of the list by the key their items carry.
    std::map<int, std::unique_ptr<TCzynChemDod>> m_rekordy;
    int m_ostatniKlucz = 0;
};

// The program's window (the family registry's form, made on first use).
TfrmDodChem& frmDodChem();

} // namespace kelm::chemical
