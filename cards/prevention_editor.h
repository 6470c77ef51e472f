#pragma once
// TfrmProfilaktyka: "Profilaktyka", the editor of a measurement session's prevention data. The
// first page lists the session's factors by their final risk level and edits the technical
// recommendation of the factor chosen; the second edits the medical and organisational record.
// One transaction of the program's connection stays open while the window is shown: "Ok" stores
// the record and commits everything done meanwhile (the attachments included), any other ending
// rolls it all back and the session forgets its record.

#include "framework/session_dialog.h"

#include <QHash>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace kelm::db {
class Transaction;
}
namespace kelm::framework {
class TProfilaktyka;
class TSesjaPom;
struct TProfMedOrg;
} // namespace kelm::framework

namespace kelm::cards {

class TPoleDaty;

class TfrmProfilaktyka : public framework::TfrmDialogSesji {
    Q_OBJECT
public:
    static constexpr int KontekstTechniczny = 41000000;
    static constexpr int KontekstMedOrg = 42000000;

    explicit TfrmProfilaktyka(QWidget* parent = nullptr);
    ~TfrmProfilaktyka() override;

    // Edits the session's prevention data modally (the caller holds the workstation lock).
    void WykonajForm(framework::TSesjaPom* Sesja);
    // The two halves of WykonajForm for tests: the window prepared in a new transaction of the
    // program's connection, and the ending with a modal result (mrOk stores and commits).
    bool Przygotuj(framework::TSesjaPom* Sesja);
    void Zakoncz(int Wynik);

    // The list click rule (lbDuzeClick, lbSrednieClick, lbMaleClick).
    void lbClick(QListWidget* Lista);
    // Leaving the technical page stores the entry on display.
    bool tsProfilaktTechnExit();
    // "Załączniki": the session's attachments in the editor's transaction.
    void bZalacznikiClick();
    // The transaction the window runs in while shown (nullptr otherwise).
    db::Transaction* Transakcja() const { return m_tr.get(); }

    QTabWidget* pcProfilaktyka = nullptr;
    QWidget *tsProfilaktTechn = nullptr, *tsProfilaktMedOrg = nullptr;
    QListWidget *lbDuze = nullptr, *lbSrednie = nullptr, *lbMale = nullptr;
    QPlainTextEdit *mmRodzDzial = nullptr, *mmObszarDzial = nullptr, *mmDokumZwiaz = nullptr,
                   *mmZesRealiz = nullptr, *mmOdbierajacy = nullptr;
    TPoleDaty* eTermRealiz = nullptr;
    QLineEdit *eKosztPrzew = nullptr, *eKosztRzecz = nullptr;
    core::TBitBtnWithColor* bZalaczniki = nullptr;
    QPlainTextEdit *mmBadWstep = nullptr, *mmBadOkres = nullptr, *mmPrzeciwWsk = nullptr, *mmUwagi = nullptr;
    QComboBox *cbPos = nullptr, *cbNapoje = nullptr, *cbDod = nullptr, *cbUr = nullptr, *cbInne = nullptr,
              *cbczas = nullptr, *cbUpraw = nullptr;
    // The number, time and cost fields of the organisational rows, by column name.
    QHash<QString, QLineEdit*> PolaOrg;

protected:
    void bOKClick() override;
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    struct Swiadczenie;
    QWidget* stronaTechniczna();
    QWidget* stronaMedOrg();
    void zastosujPrawa();
    void PokazZalecenie();
    bool ZapamietajZalecenie();
    bool sprawdzZalecenie();
    void WypelnijMedOrg();
    bool sprawdzMedOrg();
    void CzytajMedOrg();
    void UstawCzynnik(QComboBox* Combo, int IdCzynn);
    int DajIdCzynnika(const QComboBox* Combo) const;
    bool cbPosExit(QComboBox* Combo);
    bool sprawdzKoszt(QLineEdit* Pole);
    bool sprawdzTermin();
    int zalecenieNaWidoku() const;
    void zaznaczNaWidoku();
    void stronaZmieniona(int Strona);

    framework::TSesjaPom* m_sesja = nullptr;
    framework::TProfilaktyka* m_prof = nullptr;
    std::unique_ptr<db::Transaction> m_tr;
    int m_idSesji = -1;
    QListWidget* m_naWidoku = nullptr;
    QHash<QListWidget*, int> m_indeks;
    int m_stronaPoprz = 0;
    std::vector<Swiadczenie> m_swiadczenia;
    QList<QWidget*> m_tech, m_med, m_org; // what each right hides
};

// The editor, made on first use and reused.
TfrmProfilaktyka& DajFrmProfilaktyka(QWidget* Rodzic);
// Installs the editor as the main window's "Profilaktyka" command.
void registerProfilaktyka();

} // namespace kelm::cards
