#pragma once
// TDialogRaportu: the base of every summary report's dialog. The user picks an element of the
// enterprise structure in the dialog's view of the main window's structure model, optionally a
// period and factors, types a footer line and presses "&Podgląd" or "&Drukuj"; the dialog puts
// the chosen element's workstations (in tree order, with their positions) and the chosen
// factors into the connection's id tables, lets the report build its queries, runs the counting
// pass when pages are numbered and previews or prints the report. A report's dialog writes only
// its options, queries and bands:
//
//   class TfrmPlanPom : public TDialogRaportu {
//   public:
//       explicit TfrmPlanPom(QWidget* p)
//           : TDialogRaportu({u"frmPlanPom"_s, u"Plan pomiarów"_s, 53020000, Okres::RokNaprzod,
//                             ListaCzynnikow::ZWyborem}, p) {}
//   protected:
//       TRamkaRaportu& FormaRaportu() override;          // made on first use
//       void PrzygotujZapytania(db::Transaction& Tr) override; // its queries read TMPIDPOZ etc.
//       QString NazwaPliku() const override { return u"PlanPom"_s; }
//   };
//
// Ids never enter SQL text: the queries name the tables of id_lists.h.

#include "output/preview_window.h"
#include "platform/db/database.h"

#include <QDate>
#include <QDialog>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QRadioButton;
class QVBoxLayout;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class Transaction;
}
namespace kelm::framework {
class TStrukt;
}
namespace kelm::registry {
class TWidokStruktury;
}

namespace kelm::reports {

class TRamkaRaportu;

// A factor's item in the dialogs' factor lists: the nuisance noise and nuisance infrasound
// (30004, 30005) get " uciążliwy" after the name, unless their name ends in it already.
QString NazwaNaLiscieCzynnikow(const QString& Nazwa, int IdCzynn);

// Thrown by a report's PrzygotujZapytania when the choice gives nothing to print: the dialog
// shows the text as a warning and prints nothing.
struct BrakDanychRaportu {
    QString Tekst;
};

// The main window's reference date (today before it is set): the reports' default period ends on it.
QDate DataStanuRaportow();

class TDialogRaportu : public QDialog {
    Q_OBJECT
public:
    enum class Okres {
        Brak,
        RokWstecz,  // from a year before the reference date to the reference date
        RokNaprzod, // from the reference date to a year after it
    };
    enum class ListaCzynnikow {
        Brak,
        ZWyborem,   // rgCzynniki ("Wybrany " / "Wszystkie") and lbCzynniki
        TylkoLista, // lbCzynniki alone: the factors selected in it
    };
    struct Ustawienia {
        QString Nazwa;          // objectName
        QString Tytul;          // caption
        int KontekstPomocy = 0;
        Okres okres = Okres::Brak;
        ListaCzynnikow lista = ListaCzynnikow::Brak;
        // The column of the factor list query restricted to the workstations.
        QString KolumnaListy = QStringLiteral("IdStan");
        // After each rebuild of the list its first item is selected (then all with "Wszystkie").
        bool PierwszyPoOdbudowie = false;
        // Leaving a date picker: only the node reselected, the factor list rebuilt for the new
        // period, or the chosen element's path read again.
        enum class WyjscieZDaty { Zaznacz, OdbudujListe, OdnowSciezke } wyjscie = WyjscieZDaty::Zaznacz;
        // The control whose geometry is stored with the window's ("pStrukt", "tvStrukt"; empty:
        // the window's alone).
        QString GeometriaZ = QStringLiteral("pStrukt");
    };
    static constexpr int MaksDlugoscStopki = 120;

    explicit TDialogRaportu(const Ustawienia& U, QWidget* parent = nullptr);
    ~TDialogRaportu() override;

    // Components.
    QWidget* pStrukt = nullptr;
    registry::TWidokStruktury* tvStrukt = nullptr;
    QVBoxLayout* pOpcje = nullptr; // the report's own options go here
    QDateEdit *dtOd = nullptr, *dtDo = nullptr;
    QLabel *lOkresOd = nullptr, *lOkresDo = nullptr; // the pickers' captions ("od", "do")
    QGroupBox* rgCzynniki = nullptr;
    QRadioButton *rbWybrany = nullptr, *rbWszystkie = nullptr;
    QListWidget* lbCzynniki = nullptr;
    QLineEdit* eStopka = nullptr;
    core::TBitBtnWithColor *bUstawienia = nullptr, *bDrukuj = nullptr, *bPodglad = nullptr, *bAnuluj = nullptr;

    // State.
    QPersistentModelIndex Wezel; // the chosen node (of the structure model), invalid for none
    QString SciezkaWezla;        // its structure path (short names, CR-ended lines)
    bool Drukuj = false;         // printing (true) or previewing
    const Ustawienia& Ustaw() const { return m_ustaw; }
    framework::TStrukt* WezelStrukt() const;
    // The workstation ids under the chosen element in tree order (a leaf that is no workstation
    // gives 0); {-1} when there is nothing; empty without a chosen node.
    QList<int> IdStanowisk() const;
    // The factor choice: "Wszystkie" (true) or the selected items of the list.
    bool WszystkieCzynniki() const;
    QList<int> WybraneCzynniki() const;
    // The report's factor condition: " AND <Kolumna> IN (SELECT IdCzynn FROM TMPIDCZYNN)" when
    // the report is limited to the selected factors, a single blank otherwise.
    QString FiltrCzynnikow(const QString& Kolumna = QStringLiteral("DCzynn.Id")) const;

    // "Wybrany " (0) or "Wszystkie" (1); changes it without running its click handler.
    int WyborCzynnikow() const;
    void UstawWyborCzynnikow(int Wybor);
    // Choice 1 selects every item; any other choice deselects every item but the first, whose
    // state stays as it is.
    static void ZaznaczCzynniki(int Wybor, QListWidget* Lista);

    // Handlers.
    void FormShow();
    virtual void tvStruktClick();
    virtual void dtOdExit();
    void CosClick();
    void bUstawieniaClick();
    void rgCzynnikiClick();
    void lbCzynnikiClick();
    virtual void bPodgladClick() { Wykonaj(false); }
    virtual void bDrukujClick() { Wykonaj(true); }
    // Rebuilds the factor list for the chosen node.
    virtual void OdbudujListeCzynnikow();
    // Selects Wezel again and focuses the tree.
    virtual void WybierzWezelPonownie();

    // Prepares the report and previews (false) or prints (true) it; false when nothing was
    // shown or printed (no node, the report's queries failed, printing failed).
    bool Wykonaj(bool Drukowanie);

    // The printer of "&Ustawienia" and "&Drukuj".
    QPrinter& Drukarka();
    // The preview is modal unless switched off (tests), and the last one shown.
    bool PodgladModalny = true;
    QPointer<output::TfrmPodglad> Podglad;

protected:
    // The report form, made on first use.
    virtual TRamkaRaportu& FormaRaportu() = 0;
    // The report's queries and data, with the id tables filled (TMPIDSTAN, TMPIDPOZ with the
    // workstations of the chosen element, TMPIDCZYNN with the chosen factors). Tr stays open
    // while the report is prepared (Transakcja()). A database error shows " Źle zaznaczono
    // składniki do wydruku" and nothing is shown; BrakDanychRaportu shows its own text.
    virtual void PrzygotujZapytania(db::Transaction& Tr) = 0;
    // The base name of the exported files.
    virtual QString NazwaPliku() const = 0;
    // The report's statements read the chosen workstations from TMPIDSTAN. One that reads them only
    // from TMPIDPOZ says no, and its runs do not fill TMPIDSTAN (a row inserted per workstation).
    virtual bool CzytaTabStan() const { return true; }
    // After the report (also after a failure): its datasets closed; every query on Transakcja()
    // must be gone before the transaction ends.
    virtual void PoWydruku() {}
    // The report's own conditions of the factor list query (after the structure restriction);
    // the parameter :nowdata is the reference date. The default keeps the elements existing at
    // the reference date and their latest session on or before it.
    virtual QString WarunkiListyCzynnikow() const;
    // The tables of the factor list query (the default: the workstations' sessions).
    virtual QString TabeleListyCzynnikow() const;
    // The values of the list query's parameters (those the query names are bound); by default
    // :nowdata, the reference date.
    virtual db::Params ParametryListyCzynnikow() const;
    // Shows the structure when the dialog is shown: by default a view of the main window's
    // structure model as it is now (a dialog with a tree of its own for another date overrides
    // it and shows its own model in tvStrukt).
    virtual void UstawDrzewo();
    // The transaction of the run (nullptr outside it).
    db::Transaction* Transakcja() const { return m_tr.get(); }

    void showEvent(QShowEvent* e) override;

private:
    void zbuduj();
    void odnowSciezke();
    void wypelnijListy(db::Transaction& Tr);
    void oproznijListy();

    Ustawienia m_ustaw;
    std::unique_ptr<db::Transaction> m_tr;
    std::unique_ptr<QPrinter> m_drukarka;
};

} // namespace kelm::reports
