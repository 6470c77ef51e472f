#pragma once
// TfrmBadania: "Badania" - the examinations of a factor group (added, changed and deleted at
// once) and the one linked to the measurement selected in the session window.
// TfrmImportXML: "Import danych z pliku *.XML" - the import window; it shows the workstation,
// the factor and three fixed sample rows, and reads nothing yet.

#include "framework/session_dialog.h"
#include "framework/session_dictionaries.h"

#include <QList>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;

namespace kelm::framework {

class TfrmBadania : public TfrmDialogSesji {
    Q_OBJECT
public:
    explicit TfrmBadania(QWidget* parent = nullptr);
    ~TfrmBadania() override;

    // What a confirmed dialog hands back: the chosen examination (Id 0: the link removed), its
    // description and the text of the examination date.
    struct Wybor {
        int Id = 0;
        QString Opis;
        QString Data;
    };

    // Shows the examinations of the group with the measurement's link (IdBad; IdPCzynSes is the
    // measurement's row for "Usuń powiązanie") selected. Pelne: the user may change the
    // examinations and the link. True when the dialog was confirmed; the choice is in Wynik.
    bool WykonajForm(int Grupa, int IdBad, int IdPCzynSes, bool Pelne, Wybor& Wynik);
    void Przygotuj(int Grupa, int IdBad, int IdPCzynSes, bool Pelne);
    // True (and the choice in Wynik, the date edits cleared) when Wynik is mrOk.
    bool Zakoncz(int ModalnyWynik, Wybor& Wynik);

    void lbBadaniaClick();
    void bDodajClick();
    void bModyfClick();
    void bUsunClick();
    void bUsunPowiazanieClick();
    void dtBadanieChange();
    void dtBadanieEnter();
    bool eDataBadExit();

    QPlainTextEdit* mNazwaCzynn = nullptr;
    QLineEdit *eDataPom = nullptr, *eGrupa = nullptr, *eDataBad = nullptr, *eNazwaBad = nullptr;
    QListWidget* lbBadania = nullptr;
    QDateEdit* dtBadanie = nullptr;
    core::TBitBtnWithColor *bDodaj = nullptr, *bModyf = nullptr, *bUsun = nullptr, *bUsunPowiazanie = nullptr;

protected:
    void bOKClick() override;
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    void Wypelnij(int Zaznacz);
    const TBad* Wybrane() const;
    // Whether the list holds an examination of that name and date.
    bool NaLiscie(const QString& Nazwa, const QDate& Data) const;
    int Dodaj(const TBad& B);

    int m_grupa = 0;
    int m_idBad = 0;
    int m_idPCzynSes = 0;
    bool m_pelne = false;
    Wybor m_wybor;
    QList<TBad> m_badania; // what the list items carry (an item's data is its index here)
};

class TfrmImportXML : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportXML(QWidget* parent = nullptr);
    ~TfrmImportXML() override;
    // Shows the window for the workstation and factor names (modal).
    void WykonajForm(const QString& Stanowisko, const QString& Czynnik);
    void Przygotuj(const QString& Stanowisko, const QString& Czynnik);

    QLabel *lWybor1 = nullptr, *lWybor2 = nullptr;
    QTableWidget* strGrXML = nullptr;
    core::TBitBtnWithColor *bWczytaj = nullptr, *bZamknij = nullptr;
};

TfrmBadania& DajFrmBadania(QWidget* Rodzic);
TfrmImportXML& DajFrmImportXML(QWidget* Rodzic);

} // namespace kelm::framework
