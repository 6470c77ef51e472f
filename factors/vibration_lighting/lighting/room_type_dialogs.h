#pragma once
// The two room-type dialogs of lighting and the tree loader they share.
//
// TfrmOswStan (" Rodzaj wnętrza (strefy), zadania lub czynności zgodny z normą"): a type of the
// norm from 2004-11-09 (DNDSOsw1) for one measurement, in mode 1 (illuminance: the required
// illuminance may be typed over), 2 (uniformity) or 3 (colour rendering).
// TuffrmOswStan ("Rodzaj pomieszczenia zgodny z normą"): the workstation's room type of the older
// norm (DNDSOsw) for illuminance and glare, chosen from the onerous-factor list; it keeps the
// confirmed choice until the list opens again.
//
// Each dialog is one form for the run (owned by the family registry) and loads its tree at its
// first opening.

#include "factors/vibration_lighting/rules/lighting_room_types.h"
#include "framework/factor_selection.h"

class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelm::db {
class Database;
}

namespace kelm::lighting {

class TOswSpecCzynnik;

// The dictionary read level by level (DNDSOsw1 when Nowa, else DNDSOsw), each level in ID order.
DrzewoRodzajow WczytajDrzewoRodzajow(db::Database& Baza, bool Nowa);
// The outline of a loaded dictionary (the widget is cleared first); each item keeps its node's
// index (Qt::UserRole).
void WypelnijDrzewo(QTreeWidget* Drzewo, const DrzewoRodzajow& Rodzaje);
// The item of the first node with this ID in outline order; nullptr when none.
QTreeWidgetItem* ZnajdzWDrzewie(QTreeWidget* Drzewo, const DrzewoRodzajow& Rodzaje, int ID);
// PokazWezel: expands the item's ancestors and selects it.
void PokazWezel(QTreeWidget* Drzewo, QTreeWidgetItem* Wezel);

// What both dialogs share: the tree, its node data and the selected node.
class TDialogRodzajuOsw : public framework::TFormaWyboru {
    Q_OBJECT
public:
    // The selected node's type; nullptr when no node is selected.
    const RodzajPomieszczenia* Wybrany() const;
    const DrzewoRodzajow& Rodzaje() const { return m_rodzaje; }
    QTreeWidget* Drzewo() const { return m_drzewo; }
    // Whether the tree still has to be loaded.
    bool DrzewoNiewczytane = true;

protected:
    TDialogRodzajuOsw(const QString& Nazwa, const QString& Tytul, int KontekstPomocy,
                      const QString& NazwaDrzewa);
    // Loads the tree when it is not loaded yet.
    void ZaladujRaz(bool Nowa);
    // Collapses everything and shows the node of the ID; nothing shown when there is none.
    bool PokazRodzaj(int ID);
    virtual void WezelKlikniety() = 0;

    QTreeWidget* m_drzewo = nullptr;
    DrzewoRodzajow m_rodzaje;
};

class TfrmOswStan : public TDialogRodzajuOsw {
    Q_OBJECT
public:
    TfrmOswStan();
    ~TfrmOswStan() override;
    // Made on first use.
    static TfrmOswStan& Forma();

    struct Wynik {
        int IDPom = 0;
        int WskOdBarw = 0;
        int DopNatz = 0;
        QString NazwaPom; // the chosen node's text
    };
    // Shows the dialog in the mode on the type IDPom (0 none) with, in mode 1, the required
    // illuminance DopNatz; true when closed with OK (W then holds the choice).
    bool WykonajForm(int Tryb, int IDPom, int DopNatz, Wynik& W);
    // The steps before the dialog is shown (tests call them without showing it).
    void Przygotuj(int Tryb, int IDPom, int DopNatz);
    Wynik DajWynik() const;

    int Tryb = 1;
    QPlainTextEdit* mRodzPomiesz = nullptr;
    QLineEdit *eRDopNatz = nullptr, *eRWskOdBarw = nullptr;

    void eRDopNatzExit();

protected:
    void ZatwierdzClick() override;
    void WezelKlikniety() override;
    void showEvent(QShowEvent* e) override;
};

class TuffrmOswStan : public TDialogRodzajuOsw {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 5240;
    TuffrmOswStan();
    static TuffrmOswStan& Forma();
    static bool Istnieje();

    // Shows the dialog on the factor's room type (nullptr: the first top-level type); true when
    // closed with OK.
    bool WykonajForm(const TOswSpecCzynnik* Czynnik);
    // UstawBiezacy: the tree loaded and the current type shown (run when the dialog is shown).
    void UstawBiezacy();

    struct Wybor {
        int IDPom = 0;
        QString NazwaPom;
        int KlasaOlsn = 0;
        float DopNatz = 0;
    };
    // The confirmed choice; nothing when no type is confirmed.
    std::optional<Wybor> DajWybor() const;

    bool WybranoRodzaj = false;
    QPlainTextEdit* mmRodzajPomieszczenia = nullptr;
    QLineEdit *eRPomNatz = nullptr, *eRPomOlsn = nullptr;

protected:
    void ZatwierdzClick() override;
    void WezelKlikniety() override;
    void showEvent(QShowEvent* e) override;

private:
    const TOswSpecCzynnik* m_czynnik = nullptr;
};

} // namespace kelm::lighting
