#pragma once
// The base of the measurement-session window's dialogs: the close box asks whether to leave
// without storing, "Anuluj" leaves without asking, and only "Ok" hands anything back. Each dialog
// is made on first use and reused; its entry routine prepares it (Przygotuj), runs it modally and
// takes the result over (Zakoncz), so that tests can drive the two halves without a modal loop.

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>

class QListWidget;
class QListWidgetItem;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::framework {

// The title of the session dialogs' warnings.
inline const QString kUwaga = QStringLiteral("Uwaga!");

// An edit of the given name holding at most dlugosc characters (no limit at 0).
inline QLineEdit* edycja(QWidget* rodzic, const QString& nazwa, int dlugosc) {
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(nazwa);
    if (dlugosc > 0) e->setMaxLength(dlugosc);
    return e;
}

// The dialog of type T, made on first use over Rodzic and reused while it lives.
template <typename T> T& DialogNaZadanie(QWidget* Rodzic) {
    static QPointer<T> w;
    if (!w) w = new T(Rodzic);
    return *w;
}

// Adds an item carrying Dane to a list kept in the program's text order; returns it.
QListWidgetItem* DodajPosortowany(QListWidget* Lista, const QString& Tekst, int Dane);
// The row of the first item whose text equals Tekst (letter case as given); -1 when none.
int ZnajdzTekst(const QListWidget* Lista, const QString& Tekst, Qt::CaseSensitivity Wielkosc);
// Selects a row without running the list's handlers (-1: none).
void ZaznaczCicho(QListWidget* Lista, int Wiersz);
// The data of the selected item; -1 without a selection.
int DaneWybranego(const QListWidget* Lista);

class TfrmDialogSesji : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDialogSesji(QWidget* parent = nullptr);
    ~TfrmDialogSesji() override;

    core::TBitBtnWithColor* bOK = nullptr;
    core::TBitBtnWithColor* bAnuluj = nullptr;

protected:
    // Makes "Ok" (bOKClick) and "Anuluj" (modal result Ignore, with its hint).
    QLayout* UtworzPrzyciski();
    // "Ok": the base closes with mrOk; a dialog that checks first overrides it.
    virtual void bOKClick();
    // Runs the dialog modally and returns its modal result (the close box gives mrCancel).
    int Uruchom();
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    bool m_pokazany = false;
};

} // namespace kelm::framework
