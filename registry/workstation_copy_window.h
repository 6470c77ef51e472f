#pragma once
// TfrmKopDanStan: "Kopiowanie danych o stanowisku" - the administration menu's dialog that copies
// the factors and a measurement session of one workstation (the source) to another (the target)
// picked from a copy of the main window's structure tree.

#include "registry/workstation_copy.h"

#include <QDialog>
#include <QPersistentModelIndex>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QRadioButton;
class QTreeWidget;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::framework {
class TStanowisko;
class TStrukt;
} // namespace kelm::framework

namespace kelm::registry {

class TfrmStanowiska;
class TWidokStruktury;

class TfrmKopDanStan : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 63010000;

    explicit TfrmKopDanStan(QWidget* parent = nullptr);
    ~TfrmKopDanStan() override;

    // Shows the dialog on a copy of the main window's tree, every choice reset.
    void WykonajForm(TfrmStanowiska* Glowne);

    void tvStruktPrzedsClick();
    void bZrodloClick();
    void bCelClick();
    void cbPomClick();
    void lbSesjeClick();
    void bKopiujClick();
    // The preview of the source's or target's data (Podglad): its factors, or its sessions with
    // the factors measured in each, in TfrmKopInfo.
    void bbZrClick();
    void bbCelClick();
    void mCzynnClick();
    void mSesjeClick();
    // The options as the dialog shows them.
    OpcjeKopiowania Opcje() const;

    framework::TStrukt* Zrodlo = nullptr;
    framework::TStrukt* Cel = nullptr;
    // The target's node (of the structure model).
    QPersistentModelIndex WezelCelu;
    framework::TStanowisko* WybraneStanowisko = nullptr;
    framework::TStrukt* Podglad = nullptr;

    TWidokStruktury* tvStruktPrzeds = nullptr;
    core::TBitBtnWithColor* bZrodlo = nullptr;
    core::TBitBtnWithColor* bbZr = nullptr;
    QTreeWidget* tvZrodlo = nullptr;
    core::TBitBtnWithColor* bCel = nullptr;
    core::TBitBtnWithColor* bbCel = nullptr;
    QTreeWidget* tvCel = nullptr;
    QCheckBox* cbCzynn = nullptr;
    QCheckBox* cbPom = nullptr;
    QListWidget* lbSesje = nullptr;
    QCheckBox *cbPomOg = nullptr, *cbSesSr = nullptr, *cbSesMet = nullptr, *cbSesSz = nullptr,
              *cbSesWyp = nullptr, *cbSesInfor = nullptr, *cbSesProf = nullptr;
    QGroupBox* rgPomCzynn = nullptr;
    QRadioButton *rgPomCzynn0 = nullptr, *rgPomCzynn1 = nullptr;
    QGroupBox* rgPomData = nullptr;
    QRadioButton *rgPomData0 = nullptr, *rgPomData1 = nullptr;
    QLabel* lbUwaga = nullptr;
    core::TBitBtnWithColor* bKopiuj = nullptr;
    core::TBitBtnWithColor* bOK = nullptr;
    QMenu* pmRyzyko = nullptr;

private:
    void PokazSciezke(QTreeWidget* Drzewo);
    void WlaczOpcjeSesji(bool Wlacz);
    // The choices of one copy.
    WyborKopii Wybor();

    TfrmStanowiska* m_glowne = nullptr;
};

// TfrmKopInfo: the preview of one workstation for the copy dialog - its factors, or its sessions
// with the factors measured in the chosen one.
class TfrmKopInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKopInfo(QWidget* parent = nullptr);
    ~TfrmKopInfo() override;

    // The factors of the workstation ("Czynniki na stanowisku").
    void PokazCzynniki(framework::TStrukt& Element);
    // The sessions of the workstation, the first chosen ("Czynniki w sesji").
    void PokazSesje(framework::TStrukt& Element);
    void lbSesjeClick();

    QWidget* pSesje = nullptr;
    QListWidget* lbSesje = nullptr;
    QLabel* pCzynniki = nullptr;
    QListWidget* lbCzynniki = nullptr;
    core::TBitBtnWithColor* bOK = nullptr;

private:
    framework::TStanowisko* m_stanowisko = nullptr;
};

// The dialogs, made on first use.
TfrmKopDanStan* frmKopDanStan();
TfrmKopInfo* frmKopInfo();

} // namespace kelm::registry
