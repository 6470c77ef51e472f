#pragma once
// TfrmMetZmRyz: "Metody zmniejszania ryzyka zawodowego na stanowisku pracy", the editor of the
// users' own risk-reduction methods, opened from the administration menu.

#include "framework/risk_reduction.h"

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;

namespace kelm::core {
class RadioGroup;
class TBitBtnWithColor;
} // namespace kelm::core

namespace kelm::registry {

class TfrmMetZmRyz : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 63050000;
    static constexpr int MaksDlugosc = 1000;

    explicit TfrmMetZmRyz(QWidget* parent = nullptr);
    ~TfrmMetZmRyz() override;

    // Applies the user's right (AOCHRONY below full: nothing can be changed), reloads the
    // methods and shows the window (modal).
    void WykonajForm();
    // Reloads the methods and fills the list (what every showing does).
    void Wczytaj();

    void lbDostClick();
    void bUstawRodzajClick();
    void bDodajClick();
    void bUsunClick();
    void bZmienClick();

    const QList<framework::TMetZmRyz>& Metody() const { return m_metody; }

    QListWidget* lbDost = nullptr;
    QPlainTextEdit* mmNazwa = nullptr;
    core::RadioGroup* rgRodzaj = nullptr;
    QCheckBox* cbInd = nullptr;
    QCheckBox* cbZb = nullptr;
    core::TBitBtnWithColor *bUstawRodzaj = nullptr, *bDodaj = nullptr, *bZmien = nullptr, *bUsun = nullptr,
                           *bZamknij = nullptr;

private:
    void UstawPrawa();
    // Refills the list from the methods by the filter, selects the method named Wybierz (the
    // first entry when none is) and shows it.
    void WypelnijListe(const QString& Wybierz = {});
    void ZaznaczRodzaj(qint16 Rodz);
    const framework::TMetZmRyz* wybrana() const;

    QList<framework::TMetZmRyz> m_metody;
};

TfrmMetZmRyz* frmMetZmRyz();

} // namespace kelm::registry
