#pragma once
// The choice of the factors examined on a workstation: the hub "Czynniki badane na stanowisku
// pracy" and the selection lists it opens (physical, onerous, special and own factors). Each list
// lets the factor kinds tick their controls from the workstation, lets a kind react when its box
// is clicked and, on OK, lets each kind bring the workstation's factor list in line with the
// ticks. Nothing is written before the hub closes with OK: then the whole factor list is stored
// in one transaction.
//
// A control whose kind is a stand-in (its family is not part of the program) is hidden, and so is
// a group, a page or a hub button left without a visible control. With the read-only right to
// the workstations' factors (ACZYNSTAN 1) the lists open with every control disabled and the hub
// stores nothing.
//
// The forms are owned by the factor families' registry (FamilyRegistry), made on first use.

#include "framework/own_factor_list.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::framework {

class FamilyRegistry;
class TStanowisko;

// Registers the hub and the selection lists as forms of the registry and installs the own-factor
// list as the service the own-factor kinds use.
void registerSelectionForms(FamilyRegistry& Registry);

// The common frame of the hub and the lists: the program's colours, "Ok" (OK) and "Anuluj"
// (Ignore), and the question before the title-bar close box discards changes.
class TFormaWyboru : public QDialog {
    Q_OBJECT
public:
    explicit TFormaWyboru(const QString& Nazwa, const QString& Tytul, int KontekstPomocy, QWidget* parent = nullptr);

    // Whether the title-bar close box asks "Nie zapamiętane zmiany, czy zamknąć okno ?".
    bool PytajPrzyZamknieciu = true;

    core::TBitBtnWithColor* bOk = nullptr;
    core::TBitBtnWithColor* bAnuluj = nullptr;

protected:
    // The buttons below Tresc; the layout is the caller's.
    QWidget* Przyciski();
    // Escape and the title-bar close box.
    void reject() override;
    // "Ok": accepts; a form that stores something overrides it.
    virtual void ZatwierdzClick();
};

// ---- physical and onerous factors -------------------------------------------------------------

// A list of check boxes, one per factor kind (its Tag the type number), under group labels.
class TListaCheckBoxow : public TFormaWyboru {
    Q_OBJECT
public:
    // Applies the list to the workstation (modal); True when it closed with OK.
    bool WykonajForm(TStanowisko* Stanowisko);

    // The box of a kind by its objectName; nullptr when the form has none.
    QAbstractButton* Box(const QString& Nazwa) const;
    // The group frame of a label ("Hałas", "Pole elektromagnetyczne", ...).
    QGroupBox* Grupa(const QString& Etykieta) const;

protected:
    struct DaneBoxa {
        const char* nazwa;
        const char* tekst;
    };
    struct DaneGrupy {
        const char* etykieta;
        std::vector<DaneBoxa> boxy;
    };
    TListaCheckBoxow(const QString& Nazwa, const QString& KlasaFormy, const QString& Tytul, int KontekstPomocy,
                     const std::vector<DaneGrupy>& Grupy);

    // Visibility by the reference date, before the stand-ins are hidden.
    virtual void UstawWidocznoscWgDaty(const QDate& Data) = 0;
    // Whether a click that unticks the box also asks its kind.
    virtual bool PytajPrzyOdznaczeniu() const = 0;
    // Before IniPolaFormCzynnNaStan of the kinds.
    virtual void PrzedWypelnieniem() {}
    // Hides the controls of stand-in kinds and empty groups.
    void UkryjNieobecne();
    // Every control disabled with the read-only right.
    void UstawTylkoOdczyt(bool TylkoOdczyt);
    void BoxKlikniety(QAbstractButton* Box);

    QWidget* m_tresc = nullptr;
    TStanowisko* m_stanowisko = nullptr;

private:
    QString m_klasaFormy;
    QList<int> m_kolejnosc; // the kinds of the list in the catalogue's order
};

class TfrmListaFizyczne0 : public TListaCheckBoxow {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 21030000;
    explicit TfrmListaFizyczne0();
    // The mechanical factors (DCzynn rows of "TCzynnikMech"): text the name, data the id.
    QListWidget* chlbMech = nullptr;

protected:
    void UstawWidocznoscWgDaty(const QDate& Data) override;
    bool PytajPrzyOdznaczeniu() const override { return true; }
    void PrzedWypelnieniem() override;
};

class TfrmListaUciazliwe0 : public TListaCheckBoxow {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 21050000;
    explicit TfrmListaUciazliwe0();

protected:
    void UstawWidocznoscWgDaty(const QDate& Data) override;
    bool PytajPrzyOdznaczeniu() const override { return false; }
    void PrzedWypelnieniem() override;
};

// Whether the boxes of the dated factors are offered as of the reference date: the six field
// bands before 2001-07-23 (the combined field from that day on), harmful infrasound up to
// 2009-07-16, nuisance infrasound before 2001-07-23 or after 2009-07-16.
bool PasmaPolaEMWidoczne(const QDate& DataStanu);
bool InfradzwiekiSzkodliweWidoczne(const QDate& DataStanu);
bool InfradzwiekiUciazliweWidoczne(const QDate& DataStanu);

// ---- special factors --------------------------------------------------------------------------

// One entry of the special-factor list: the factor and the details chosen for it, joined by ", ".
struct TWybPolicja {
    TWybPolicja(int Id, const QString& Nazwa, const QString& OpisCzyn) : Id(Id), Nazwa(Nazwa), OpisCzyn(OpisCzyn) {}
    int Id;
    QString Nazwa;
    QString OpisCzyn;
};

class TfrmListaPolicja : public TFormaWyboru {
    Q_OBJECT
public:
    explicit TfrmListaPolicja();
    bool WykonajForm(TStanowisko* Stanowisko);

    // The entry of row i of chlbPolicja.
    TWybPolicja& Wpis(int i) { return *m_wpisy.at(static_cast<size_t>(i)); }
    int LiczbaWpisow() const { return static_cast<int>(m_wpisy.size()); }
    // The click on an entry: the shown entry takes over the ticked details, the clicked one is
    // shown with its details ticked.
    void chlbPolicjaClick(int Wiersz);

    QListWidget* chlbPolicja = nullptr;
    QListWidget* clbUszCzynnPolicja = nullptr;

private:
    void PrzejmijSzczegoly();
    std::vector<std::unique_ptr<TWybPolicja>> m_wpisy;
    int m_pokazany = -1;
};

// ---- own factors ------------------------------------------------------------------------------

class TfrmListaWlasne : public TFormaWyboru, public OwnFactorListService {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 21060000;
    explicit TfrmListaWlasne();
    bool WykonajForm(TStanowisko* Stanowisko);

    // Fills the eleven check lists from DCzynn.
    void WypelnijListy();
    // Ticks the entries of the workstation's factors.
    void ZaznaczCzynnStan(QListWidget* Lista);
    // Whether any own-factor list is offered (a family provides its kind).
    bool MaListy() const;

    void UaktListeCzynnWlNaStan(const QString& NazwaListy, TGenCzynnik& Czynnik, TStanowisko* Stanowisko) override;
    void DBUpdateCzynnWlNaStan(TGenCzynnik& Czynnik, TStanowisko* Stanowisko, db::Transaction& Tr) override;

    QTabWidget* Strony = nullptr;
    QListWidget* Lista(const QString& Nazwa) const;

private:
    TStanowisko* m_stanowisko = nullptr;
};

// ---- the hub ----------------------------------------------------------------------------------

class TfrmCzynnikiNaStanowisku : public TFormaWyboru {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 21000000;
    explicit TfrmCzynnikiNaStanowisku();
    ~TfrmCzynnikiNaStanowisku() override;

    // The hub for the workstation: True when the factor list was stored. Cancelling reads the
    // stored list again.
    bool WykonajForm(TStanowisko* Stanowisko);
    // Refills "Wprowadzone czynniki:" from the workstation's factor list.
    void PokazCzynniki();

    QListWidget* lbWprowadzoneCzynniki = nullptr;
    QPlainTextEdit* mPelnaNazwa = nullptr;
    QPushButton* bChemiczne = nullptr;
    QPushButton* bHCAs = nullptr;
    QPushButton* bPyly = nullptr;
    QPushButton* bFizyczne = nullptr;
    QPushButton* bBiologiczne = nullptr;
    QPushButton* bUciazliwe = nullptr;
    QPushButton* bWlasne = nullptr;
    QPushButton* bSpecjalne = nullptr;

protected:
    void ZatwierdzClick() override;

private:
    void UstawPrzyciski();
    void Polecenie(const std::function<void()>& f);
    TStanowisko* m_stanowisko = nullptr;
};

// The forms, made on first use and owned by the registry.
TfrmCzynnikiNaStanowisku& frmCzynnikiNaStanowisku();
TfrmListaFizyczne0& frmListaFizyczne0();
TfrmListaUciazliwe0& frmListaUciazliwe0();
TfrmListaPolicja& frmListaPolicja();
TfrmListaWlasne& frmListaWlasne();

} // namespace kelm::framework
