#pragma once
// TfrmZmStrZatr: the start-up notice of workstations whose employment data changed. It lists
// them and offers to recompute the computed grades of their newest sessions ("Tak"); the
// lists can be saved as text files.

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::registry {

class TfrmStanowiska;

class TfrmZmStrZatr : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 25000000;
    static constexpr int Szerokosc = 450;
    static constexpr int MinWysokosc = 480;

    explicit TfrmZmStrZatr(TfrmStanowiska* Glowne);
    ~TfrmZmStrZatr() override;

    // Fills the memo with the indented structure paths of the workstations.
    void PokazListe(QPlainTextEdit* Memo, const QStringList& Lista);
    // Shows the notice for the workstations of Stanowiska, back in its first state.
    int Pokaz();
    void bTakClick();
    void bNieClick();
    void bZamknijClick();
    // Takes the workstation's lock for the recomputation: true when another program holds it
    // (the lock is not taken then).
    bool JestZablokowane(int Id);
    void DopiszDoRaportu(int Id, const QString& NazwaCzynnika);

    // The workstation ids (as text) of one showing.
    QStringList Stanowiska;
    // The report of the last recomputation.
    static QString RaportZmian;

    QLabel* Tekst1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Tekst2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Tekst3 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* mStanowiska = nullptr;
    core::TBitBtnWithColor* bTak = nullptr;
    core::TBitBtnWithColor* bNie = nullptr;
    core::TBitBtnWithColor* bZamknij = nullptr;

private:
    // Asks for a file and writes the text to it; a write error is shown.
    void Zapisz(const QString& Tytul, const QString& Plik, const QString& Tekst);
    // The recomputation of one workstation (not locked); true when a grade changed.
    bool Przelicz(int Id);

    TfrmStanowiska* m_glowne;
};

} // namespace kelm::registry
