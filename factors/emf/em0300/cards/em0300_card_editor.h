#pragma once
// TEdEM0_300Form: the measurement card of the electromagnetic field from 0 Hz to 300 GHz (factor
// 40010). The card row (PEM0300) holds the card's results, its frequency components (PEM0300P)
// their choices, limits and results, and every component its measuring points (PEM0300PP). The
// choices of a component follow its frequency and quantity; the lower panel shows the current
// component judged from its points; the card's results and report follow every change. The
// numbers come from rules/em0300_component.h and rules/em0300_card.h.
//
// TfrmEMPrzel: the exposure time of a point from a number of operations, their duration and the
// workers serving the device in turn.

#include "factors/emf/rules/em0300_component.h"
#include "framework/card_editor.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QLabel;
class QTableView;
class QWidget;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::emf {

class TfrmEMPrzel : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031001;
    explicit TfrmEMPrzel(QWidget* parent = nullptr);

    QLineEdit* eilOp = nullptr;
    QLineEdit* eCzas = nullptr;
    QComboBox* cbCzas = nullptr;
    QLineEdit* eLiczPrac = nullptr;
    QPushButton* bOK = nullptr;
    QPushButton* bAnuluj = nullptr;

    // Leaving eLiczPrac: false (with the message, the focus back) for a negative or not whole
    // number; an empty text is accepted.
    bool eLiczPracExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TEdEM0_300Form : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031001;
    explicit TEdEM0_300Form(QWidget* parent = nullptr);
    ~TEdEM0_300Form() override;

    // ---- page "Pomiary"
    QWidget* pGora = nullptr;
    QTableView* dbgrPom = nullptr;
    QTableView* dbgrPomCzyn = nullptr;
    db::DatasetModel* ModelPom = nullptr;
    db::DatasetModel* ModelPomCzyn = nullptr;
    // The lower panel of the current component.
    QLabel *lNazwa1C = nullptr, *lMax1C = nullptr, *lNazwa2C = nullptr, *lMax2C = nullptr,
           *lNazwa2K = nullptr, *lMax2K = nullptr;
    QLabel *lEMaxImp = nullptr, *lEMaxImpWart = nullptr, *lEMaxImpJedn = nullptr;
    QLabel *lElektr = nullptr, *lMagn = nullptr, *lKrotnE = nullptr, *lKrotnH = nullptr, *lKrotnK = nullptr;
    QLabel *lDozE = nullptr, *lDozH = nullptr, *lDozK = nullptr;
    QLabel *lStrefaC = nullptr, *lStrefaK = nullptr, *lStrefaUrz = nullptr;

    // ---- page "Szczegóły"
    QWidget* TabSheet2 = nullptr;
    QLabel *lWartosc1 = nullptr, *lWartosc2 = nullptr;
    QComboBox *DBCbJedn = nullptr, *DBCbWlk = nullptr, *DBCbWar1 = nullptr, *DBCbWar2 = nullptr,
              *DBCbImp = nullptr, *DBCbPion = nullptr, *DBCbNaraz = nullptr;

    TfrmEMPrzel* frmEMPrzel = nullptr;

    // ---- the choice operations
    void DajMnoznik();
    void DajWielk();
    void DajNaraz();
    void DajJedn();
    void UstawWart(const QString& Nazwa1, const QString& Nazwa2, const QString& Jedn1, const QString& Jedn2);
    void Czysc();
    bool SaKoncz() const;
    void DodajLinie(const QString& Tekst);

    // The current component judged from its points: the lower panel and the value headings.
    void ObliczSkladowa();
    // The column step for a column of the component grid.
    void KrokKolumny(const QString& Pole);

    // The last choices (of the current component).
    double Mnoznik = 1;
    WyboryWielkosciEM Wybory;
    WyboryJednostekEM Jednostki;
    // False while a choice field's rule clears its dependants or the results are written.
    bool Przeliczac = false;

    // ---- overrides
    void FormShow() override;
    void ObliczDaneSzcz() override;
    void ObliczKarte() override;
    void PTblAfterDelete() override;
    void PPTblAfterDelete() override;

    // The conversion dialog on the point row (the ellipsis of CZASEKSP); true on OK.
    bool PrzeliczCzas();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void utworzTabele();
    void utworzStronePomiary();
    void utworzStroneSzczegoly();
    void odswiezSkladowa();
    void odswiezCombo();
    void zapiszCombo(QComboBox* Cb, db::Dataset& Ds, const QString& Pole);
    void zmianaPionu(bool ZmienWiersz);
    bool wpisanoWSiatce(const db::Field& F) const;
    SkladowaEM0300 skladowa() const;
    QList<PunktEM0300> punkty() const;
    void pokazPanel(const PanelSkladowejEM0300& P);
    PanelSkladowejEM0300 m_panel;
    QString m_komunikat;
    bool m_usunietoSkladowe = false;
    int m_nastepnyPunkt = 1;
};

} // namespace kelm::emf
