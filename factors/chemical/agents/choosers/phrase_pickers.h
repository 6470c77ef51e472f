#pragma once
// The two phrase pickers of a chemical agent: "Zwroty H" (TfrmChemZwrotyH, the H statements of
// DChemZwrotyH, a list of codes each followed by ",") and "Kategorie zagrożenia"
// (TfrmChemKatZagr, the R-phrase numbers of DChemKatZagr, each followed by "#"). Both offer the
// dictionary on the left and the chosen phrases on the right, and on OK give back the chosen
// list and the highest hazard category the chosen phrases imply. Both forms live in the family
// registry, made on first use.

#include <QDialog>
#include <QString>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::chemical {

// The common frame: the available and the chosen list (code, wording), ">>", "<<", "Ok" and
// "Anuluj". Every item carries its phrase (code, wording, category, identifier) as item data.
class TfrmWyborZwrotow : public QDialog {
public:
    static constexpr int KontekstPomocy = 21070000;
    // The colour of the lists' column headers.
    static constexpr int KolorNaglowka = 12442045;

    ~TfrmWyborZwrotow() override;

    QTreeWidget* lvDostepne = nullptr;
    QTreeWidget* lvWybrane = nullptr;
    core::TBitBtnWithColor* bDodaj = nullptr;
    core::TBitBtnWithColor* bUsun = nullptr;
    core::TBitBtnWithColor* bOK = nullptr;
    core::TBitBtnWithColor* bAnuluj = nullptr;

    // ">>": a copy of the selected available phrase when the chosen list lacks its code.
    void bDodajClick();
    // "<<": the selected chosen phrase leaves the list.
    void bUsunClick();

    // The codes and categories of the chosen phrases in the order shown.
    QStringList KodyWybranych() const;
    QStringList KategorieWybranych() const;

protected:
    struct Opis {
        QString Nazwa, Tytul, EtykietaDostepnych, EtykietaWybranych, KolumnaKodu, KolumnaOpisu;
    };
    explicit TfrmWyborZwrotow(const Opis& O);

    // Fills the available list from the rows of a query (Id, code, wording, category) and the
    // chosen list with the known codes of Kody; the other codes are dropped.
    void Wypelnij(const QString& Sql, const QStringList& Kody);
    // Runs the window modally; on OK PoZatwierdzeniu takes the choice; both lists are emptied
    // afterwards. True for OK.
    bool Pokaz(const std::function<void()>& PoZatwierdzeniu);
};

class TfrmChemZwrotyH : public TfrmWyborZwrotow {
public:
    TfrmChemZwrotyH();

    // Wejscie: the H statements, each followed by ","; Wynik gets the chosen ones in the same
    // form and Kategoria (a letter or empty) the greatest of itself and the chosen statements'
    // categories - both only on OK: otherwise Wynik is the input and Kategoria stays. True for OK.
    bool WykonajForm(const QString& Wejscie, QString& Wynik, QString& Kategoria);
};

class TfrmChemKatZagr : public TfrmWyborZwrotow {
public:
    TfrmChemKatZagr();

    // Lista: the R-phrase numbers, each followed by "#", replaced by the chosen ones on OK. Tryb 0
    // offers only the numbers marked for hazardous chemical agents (HCA = 1), any other mode all.
    // Kategoria: empty, and on OK the greatest category of the chosen numbers. True for OK.
    bool WykonajForm(QString& Lista, int Tryb, QString& Kategoria);
};

// The program's pickers (the family registry's forms, made on first use).
TfrmChemZwrotyH& frmChemZwrotyH();
TfrmChemKatZagr& frmChemKatZagr();

} // namespace kelm::chemical
