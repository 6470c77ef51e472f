#pragma once
// TfrmWydruk: "Wydruki", the reports menu behind the main window's "&Wydruki": one wide button
// per report dialog, enabled by the user's rights. A report dialog joins the menu by registering
// its factory for its button (registerReportDialog); a button without one stays disabled. Each
// time the menu becomes active (shown, and back from a report dialog) it offers the yearly
// carry-over of the employment figures to a user who may change them.

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace kelm::core {
class TBitBtnWithColor;
class TPrawaDostepu;
} // namespace kelm::core

namespace kelm::reports {

// One button of the menu: its name, caption and the right column that enables it (empty:
// always enabled).
struct PrzyciskWydruku {
    const char16_t* Nazwa;
    const char16_t* Tytul;
    const char16_t* Prawo;
};
// The thirteen report buttons, top to bottom.
const QList<PrzyciskWydruku>& przyciskiWydrukow();
// The buttons the user's rights switch off (a right of 0).
QStringList PrzyciskiWydrukowWylaczone(const core::TPrawaDostepu& Prawa);

// Makes a report dialog (a child of the menu); the menu makes it on the first click of its
// button and shows it modally on every click.
using FabrykaDialogu = std::function<QDialog*(QWidget* Rodzic)>;
// Registers the dialog of a button (a second registration replaces the first); an empty factory
// takes the button's dialog away (tests).
void registerReportDialog(const QString& Przycisk, FabrykaDialogu Fabryka);
bool maDialog(const QString& Przycisk);
// A new dialog of the button (nullptr when it has none), as the menu makes it.
QDialog* UtworzDialog(const QString& Przycisk, QWidget* Rodzic);

class TfrmWydruk : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 53000000;

    explicit TfrmWydruk(QWidget* parent = nullptr);
    ~TfrmWydruk() override;

    // Shows the menu modally.
    void WykonajForm();
    // The menu became active: the buttons by the rights, then the carry-over offer.
    void FormActivate();
    // The buttons enabled by the rights and the dialogs there are.
    void UstawPrzyciski();
    // Asks once per year (of the reference date) whether the employment figures are carried over
    // and, on Yes, carries them over; only for a user with the full right AZAKL. A failure is
    // shown and leaves nothing written.
    void KopiujZatrudn();
    // The button's click: the dialog made on first use, shown modally; then the menu is active
    // again.
    void Otworz(const QString& Przycisk);

    core::TBitBtnWithColor* Przycisk(const QString& Nazwa) const { return m_przyciski.value(Nazwa); }
    // The dialog of a button once made (nullptr before).
    QDialog* Dialog(const QString& Przycisk) const { return m_dialogi.value(Przycisk); }

    core::TBitBtnWithColor* bOK = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QHash<QString, core::TBitBtnWithColor*> m_przyciski;
    QHash<QString, QPointer<QDialog>> m_dialogi;
};

// The menu, made on first use (a window of the main window's when there is one).
TfrmWydruk* frmWydruk();

// The reports subsystem joins the program: the main window's "&Wydruki" opens the menu.
void registerReports();

} // namespace kelm::reports
