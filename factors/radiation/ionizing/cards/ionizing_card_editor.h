#pragma once
// TEdPromJonForm: the ionizing radiation card (50010). The card row PPRMJON holds the device and
// the substance with the most risk points among the card's sources PPRMJONP (PTbl), each source a
// device or a substance described in the source dialog TEdPromJonSzczForm, which borrows the
// device or substance panel of the data form TfrmPromJon (the same choices and point rules as the
// session window, without sending a rating). Substances of different isotope groups are combined
// into one activity class.

#include "framework/card_editor.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QComboBox;
class QGroupBox;
class QTabWidget;
class QTableView;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class DatasetModel;
}

namespace kelm::ionizing {

class TEdPromJonSzczForm;

class TEdPromJonForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031701;
    explicit TEdPromJonForm(QWidget* parent = nullptr);
    ~TEdPromJonForm() override;

    // The card row from the sources: the device and the substance with the most points (the
    // earlier one on equal points); a kind without a source leaves the card's values as they are.
    void ObliczKarte() override;
    // A card never computed (status 0 or 1) starts from an empty result (the dose flag stays);
    // with sources (a copied card) it is computed from them at once.
    void FormShow() override;
    // The current source in the source dialog; after Ok the row is posted and substances of
    // different groups are combined. Nothing under a read-only right.
    void EdytujZrodlo();

    QTableView* DBGridChrono = nullptr;
    // The source dialog, made on first use.
    TEdPromJonSzczForm* EdPromJonSzczForm = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void polaTabel();
    void zbuduj();
    // Empties the card row's device and/or substance (no name, 0 points, no choices).
    void wyczyscWynik(bool Urzadzenie, bool Substancja);
    std::unique_ptr<db::DatasetModel> m_model;
};

class TEdPromJonSzczForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031701;
    explicit TEdPromJonSzczForm(QWidget* parent = nullptr);
    ~TEdPromJonSzczForm() override;

    // The dialog for the open card editor's current source; 1 after Ok, 2 after Rezygnuj.
    int WykonajForm();

    // A kind chosen: asks once per opening before a stored source changes its kind, then places
    // the kind's panel on the page.
    void cbTypChange();
    void OKBtnClick();
    void IgnoreBtnClick();

    QComboBox* cbTyp = nullptr;
    QTabWidget* pcPromJon = nullptr;
    QWidget* tsPromJon = nullptr;
    core::TBitBtnWithColor *OKBtn = nullptr, *IgnoreBtn = nullptr;
    int Wynik = 2;
    bool PierwszaZmiana = true;

protected:
    void done(int r) override;

private:
    TEdPromJonForm* edytor() const;
    // The kind of the editor's current source row (1, 2), or -1 when it has none.
    int typWiersza() const;
    void oddajPanel();
    QPointer<QGroupBox> m_panel;
    QPointer<QWidget> m_rodzic;
    bool m_widoczny = false;
};

} // namespace kelm::ionizing
