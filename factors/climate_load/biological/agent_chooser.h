#pragma once
// TfrmWybZwBiol: the chooser of biological agents, "Wybór czynników biologicznych ". It lists the
// agents of DCzynn whose parameters (DParBiol) are valid at the main window's reference date, by
// their kinds (bacteria, viruses, parasites, fungi, other; the filter is offered from
// 2005-05-26) and the predefined mark (DCzynn.Typ 1), and serves two lists:
//   - a workstation's agents (WykonajForm with the workstation): filled and applied by the kind
//     TCzynnikBiol; OK changes the workstation's list in memory, which the factor hub stores;
//   - the program-wide predefined agents (WykonajForm without one): OK rewrites the predefined
//     marks of DCzynn in one transaction, all or nothing.
// Only a user with the full right to the workstations' factors (ACZYNSTAN 2) changes anything;
// others browse. "Anuluj" applies nothing; the title-bar close box asks first. Made on first use,
// owned by the family registry, kept for the run with its kind boxes and size.

#include "framework/factor_selection.h"

#include <QDate>

class QAction;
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

namespace kelm::framework {
class TStanowisko;
}

namespace kelm::climate_load {

class TfrmWybZwBiol : public framework::TFormaWyboru {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 21040000;
    static constexpr int KontekstPomocyPredef = 61080000;

    TfrmWybZwBiol();
    ~TfrmWybZwBiol() override;
    static TfrmWybZwBiol& Forma();

    // The workstation's agents, or the predefined ones without a workstation (modal).
    void WykonajForm(framework::TStanowisko* Stanowisko);

    // One entry per row (ID, Kod, Nazwa, GrZagr, UszczGrZagr, OznDod, TypCzynnika).
    void WypelnijListe(db::Query& Zapytanie, QListWidget* Lista);
    void CzytajPredefiniowane();
    // The predefined marks as chosen, in one transaction; false (after the message) when it
    // failed and nothing changed.
    bool ZapiszPredefiniowane();
    // The kind's box in blue, the others black (0: all black).
    void ZaznaczTypCzynnika(int Typ);

    void FormActivate();
    void bPokazClick();
    void lbNazwCzBiolClick();
    void lbListWybrCzBiolClick();
    void bDodajClick();
    void bUsunClick();
    void cbPredefinClick();
    void InfoMenuChemClick();
    void InfoMenuChemKodClick();

    framework::TStanowisko* Stanowisko = nullptr;
    // The identifiers of the predefined agents as read, joined by ",".
    QString PoprzPredef;
    QDate Data;

    QListWidget* lbNazwCzBiol = nullptr;
    QListWidget* lbListWybrCzBiol = nullptr;
    QLabel* lbWybPredCzyn = nullptr;
    QPlainTextEdit* mmNazwCzyn = nullptr;
    QWidget* Panel1 = nullptr;
    QLineEdit* eGrZagr = nullptr;
    QLineEdit* eOznDod = nullptr;
    QLabel* lGrZagr = nullptr;
    QWidget* pPokaz = nullptr;
    QCheckBox* cbBakterie = nullptr;
    QCheckBox* cbWirusy = nullptr;
    QCheckBox* cbPasozyty = nullptr;
    QCheckBox* cbGrzyby = nullptr;
    QCheckBox* cbPozostale = nullptr;
    QCheckBox* cbPredefin = nullptr;
    QWidget* bPokaz = nullptr;
    QWidget* bDodaj = nullptr;
    QWidget* bUsun = nullptr;
    QAction* InfoMenuChem = nullptr;
    QAction* InfoMenuChemKod = nullptr;

protected:
    void ZatwierdzClick() override;

private:
    // The five kind boxes in the order of RodzajeCzynnikowBiol.
    QList<QCheckBox*> BoxyRodzajow() const;
    void UstawRodzaje(bool Zaznaczone);
    void PokazPozycje(const QListWidgetItem* Element);
    void Listuj(int Tryb);
    bool MozeZmieniac() const;
};

} // namespace kelm::climate_load
