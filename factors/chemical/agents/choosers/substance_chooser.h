#pragma once
// TfrmWybZwChem "Wybór związków chemicznych": chooses chemical agents for a workstation (the
// factor hub's "Czynniki &chemiczne ...") or keeps the predefined list of chemical agents (the
// predefined-factors dialog, no workstation). The name list is filled from the chosen name
// sources (names with limit values, synonyms, names without limit values, own agents) or, with
// none, from the predefined agents, narrowed by hazard types or CLP classes; "Dodaj" and "Usuń"
// move agents to and from the chosen list. On OK a workstation's chemical factors follow the
// chosen list (the chemical kind's UaktListeCzynnNaStan; the hub stores them), or the predefined
// flags DCzynn.Typ are stored in one transaction.

#include "framework/factor_selection.h"

#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QWidget;

namespace kelm::db {
class Query;
}

namespace kelm::chemical {

struct TCzynnikChemPozycja;

class TfrmWybZwChem : public framework::TFormaWyboru {
public:
    static constexpr int KontekstPomocy = 21010100;
    static constexpr int KontekstPomocyPredefiniowanych = 61080000;

    TfrmWybZwChem();
    ~TfrmWybZwChem() override;

    // One opening for the workstation, or for the predefined list with none.
    void WykonajForm(framework::TStanowisko* Stanowisko);

    // "Pokaż": the name list from the name sources and the filter.
    void bPokazClick();
    void bDodajClick();
    void bUsunClick();
    void bSzukChemClick();
    // Whether the entry passes the hazard-type filter set in the window (also the search's
    // filter).
    bool PrzechodziFiltr(int TypCzynnika, int TypCzynnH) const;
    // Adds an entry to the chosen list unless an entry of the same text or the same agent is on
    // it; false when it was not added.
    bool DodajDoWybranych(const TCzynnikChemPozycja& Pozycja);
    // Whether the user may change the chosen list (ACZYNSTAN 2).
    bool MoznaZmieniac() const;

    QListWidget* lbNazwCzChem = nullptr;
    QListWidget* lbListWybrCzChem = nullptr;
    QListWidget* lbNazwSynonim = nullptr;
    QLabel* lWybrane = nullptr;
    QLabel* lPrzynalGrup = nullptr;
    QPlainTextEdit* mmNazwCzyn = nullptr;
    QLineEdit* eNrCas = nullptr;
    QLineEdit* eZwrotH = nullptr;
    QCheckBox* cbNazwCzyn = nullptr;
    QCheckBox* cbNazwSyn = nullptr;
    QCheckBox* cbNazwPozost = nullptr;
    QCheckBox* cbWlasne = nullptr;
    QCheckBox* cbPredefin = nullptr;
    QCheckBox* cbKlasCLP = nullptr;
    QWidget* pnlTypy = nullptr;    // the hazard types
    QWidget* pnlTypyCLP = nullptr; // the CLP classes
    QWidget* bDodaj = nullptr;
    QWidget* bUsun = nullptr;

    int MaskaZrodel = 0; // 1 names with limits, 2 synonyms, 4 names without limits, 8 own agents
    int MaskaTypow = 0;  // TypCzynnika bits
    int MaskaCLP = 0;    // TypCzynnH bits

private:
    void ustawPodpisyWgDaty();
    void dodajWiersze(db::Query& q, QListWidget* Lista);
    void wybierzPozycje(QListWidget* Lista, QListWidgetItem* Element);
    void klasCLPKlik();
    void podswietl();
    void czytajPredefiniowane();
    void zapiszPredefiniowane();
    void typKlik(QCheckBox* Box, int Bit, bool NaCLP, bool NaTypie, bool Zaznaczony);
    void pokazListe(int Tryb);
    void czysc();

    framework::TStanowisko* m_stanowisko = nullptr;
    QList<int> m_predefiniowane;       // the predefined agents as read at the opening
    QListWidget* m_ostatnia = nullptr; // the list clicked last
};

// The program's chooser (the family registry's form, made on first use).
TfrmWybZwChem& frmWybZwChem();

} // namespace kelm::chemical
