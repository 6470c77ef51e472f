#pragma once
// TfrmZakPrawd, "Określenie wskaźników prawdopodobieństwa": the administrator's dialog of the
// probability thresholds P1 and P2 of the five probability-index hazards, opened from the
// administration menu ("Wskaźniki &prawdopodobieństwa") under its function lock.
//
// Two tab controls whose tab rows show as two rows of one control: pgcMchWyb (mechanical factors,
// explosion and fire, special factors - the last only with the special factors offered) and
// pgcPradNW (low- and high-voltage electric current), the second one a tab row lower; entering
// either one or changing its page brings it to the front. Each tab holds the two edits and the
// three interval lines. "Ok" checks all the edits first and stores the pairs in one transaction;
// "Anuluj" (or Esc, or the close box) asks before the window closes without storing.

#include "factors/electrical/rules/probability_rating.h"

#include <QDialog>
#include <QStringList>
#include <utility>

class QLineEdit;
class QTabWidget;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

// The dialog's form and the administration menu's command "Wskaźniki &prawdopodobieństwa".
void registerThresholdsDialog(framework::FamilyRegistry& R);

class TfrmZakPrawd : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 61070000;

    explicit TfrmZakPrawd(QWidget* parent = nullptr);
    ~TfrmZakPrawd() override;
    // The form made on first use (owned by the family registry).
    static TfrmZakPrawd& Forma();

    // Shows the dialog modally with the stored thresholds; true when they were stored. A user
    // without the right APRAWDOPOD does not get it; with the read-only right the edits are read-only
    // and "Ok" closes it without storing.
    bool WykonajForm();

    // Activation: the stored pairs shown (text typed since is replaced), the edits read-only for a
    // read-only user.
    void FormLaduj();
    // "Ok": every shown edit converted first (a text that is not a number: its message, the edit
    // focused, nothing stored), then the pairs stored in one transaction; the window closes only
    // after they were stored.
    void bOKClick();
    // "Anuluj", Esc and the close box: the question; No keeps the window open with what was typed.
    void bAnulujClick();
    void pgcMchWybEnter();
    void pgcPradNWEnter();

    // The edits of a hazard (P1, P2).
    std::pair<QLineEdit*, QLineEdit*> Edycje(ProgiPrawd Rodzaj) const;
    QLineEdit* EdycjaP1(ProgiPrawd Rodzaj) const { return Edycje(Rodzaj).first; }
    QLineEdit* EdycjaP2(ProgiPrawd Rodzaj) const { return Edycje(Rodzaj).second; }
    // Whether the hazard's pair is shown and stored (the special factors only when offered).
    bool Pokazany(ProgiPrawd Rodzaj) const;

    QTabWidget* pgcMchWyb = nullptr;
    QTabWidget* pgcPradNW = nullptr;
    QWidget *tsMch = nullptr, *tsWyb = nullptr, *tsSpec = nullptr, *tsPrN = nullptr, *tsPrW = nullptr;
    QLineEdit *eP1Mch = nullptr, *eP2Mch = nullptr, *eP1Wyb = nullptr, *eP2Wyb = nullptr, *eP1Spec = nullptr,
              *eP2Spec = nullptr, *eP1PrN = nullptr, *eP2PrN = nullptr, *eP1PrW = nullptr, *eP2PrW = nullptr;
    core::TBitBtnWithColor *bOK = nullptr, *bAnuluj = nullptr;

protected:
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    void FormCreate();
    QWidget* Zakladka(QTabWidget* Rodzic, const QString& Nazwa, const QString& Tytul, QLineEdit*& P1,
                      QLineEdit*& P2, const QString& NazwaP1, const QString& NazwaP2);
    void UlozZakladki();
    bool m_tylkoOdczyt = false;
    bool m_zamykanie = false;   // the window is closing after "Ok" or a confirmed question
    QStringList m_wczytane;     // the edits' texts as read: anything else is an unsaved change
    QStringList teksty() const;
    QWidget* m_ramka = nullptr; // holds the two tab controls
};

} // namespace kelm::electrical
