#pragma once
// TfrmZ10Druk: "Sprawozdanie Z10 ", the print dialog of the Z-10 statistical report. The user
// types the year (this year to start with), picks an element in a view of the main window's
// structure (or, after "Ustaw", in a tree of the elements existing at the end of that year) and
// presses "&Podgląd" or "&Drukuj": the yearly data form is shown first and, when it closes with
// "Ok", the printed form (TfrmQRepZ10) of the stored row is previewed or printed.

#include "output/preview_window.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QPrinter;
class QStatusBar;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::framework {
class TStrukt;
}
namespace kelm::registry {
class TModelStruktury;
class TWidokStruktury;
} // namespace kelm::registry

namespace kelm::reports {

class TfrmQRepZ10;
class TfrmZ10Druk;

// The yearly data form shown before each preview or print: it reads the chosen element and the
// year from the dialog, stores the row on "Ok" and answers true; false: nothing is printed.
using FormaDanychZ10 = std::function<bool(TfrmZ10Druk& Dialog)>;
// Installs the data form (the data form's module does it once); without one the stored row is
// printed as it is.
void UstawFormeDanychZ10(FormaDanychZ10 Forma);

class TfrmZ10Druk : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 53010000;

    explicit TfrmZ10Druk(QWidget* parent = nullptr);
    ~TfrmZ10Druk() override;

    // Components.
    QLineEdit* maskRok = nullptr;
    registry::TWidokStruktury* tvStrukt = nullptr;
    core::TBitBtnWithColor *bPodglad = nullptr, *bDrukuj = nullptr, *bUstawienia = nullptr, *bUstaw = nullptr,
                           *bAnuluj = nullptr;
    QStatusBar* StatusBar = nullptr;

    // The year typed (nullopt when the text is no number).
    std::optional<int> Rok() const;
    // The chosen node (an index of the structure model the view shows; invalid for none) and its element.
    QModelIndex WybranyWezel() const;
    framework::TStrukt* WybranyElement() const;
    // The tree "Ustaw" built (nullptr before the first "Ustaw").
    registry::TModelStruktury* ModelNaRok() const { return m_model.get(); }
    // The printed form, made on first use.
    TfrmQRepZ10& Forma();

    // Handlers.
    void FormShow();
    void bUstawClick();
    void bUstawieniaClick();
    void bPodgladClick() { Wykonaj(false); }
    void bDrukujClick() { Wykonaj(true); }
    // The tree of the elements existing on 31 December of the year, without the ones hidden from
    // the user; a text that is no year leaves the tree empty and raises the conversion error.
    void BudujDrzewoNaRok(const QString& RokTekst);
    // Previews (false) or prints (true) the chosen element's form; false when nothing was shown
    // or printed.
    bool Wykonaj(bool Drukuj);

    QPrinter& Drukarka();
    // The preview is modal unless switched off (tests), and the last one shown.
    bool PodgladModalny = true;
    QPointer<output::TfrmPodglad> Podglad;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void przyciski();

    std::unique_ptr<registry::TModelStruktury> m_model;
    std::unique_ptr<TfrmQRepZ10> m_forma;
    std::unique_ptr<QPrinter> m_drukarka;
};

} // namespace kelm::reports
