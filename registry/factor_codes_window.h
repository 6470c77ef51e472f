#pragma once
// TfrmAdmCzynnikow ("Administracja czynnikami"): the code printed for each factor, its scope (with
// the customer section of the configuration) and the measuring and assessment methods linked to
// it. Everything changed while the window is open is kept by "Zamknij" and dropped otherwise:
// the window runs in one transaction.

#include "framework/measurement.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace kelm::db {
class Transaction;
}
namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::registry {

// One factor of DCzynn as the window shows it.
struct TAdministrCzyn {
    int ID = 0;
    QString Kod;
    QString Nazwa;
    int IdGrupy = 0;
    int Typ = 0;
};
// One measuring or assessment method (DMetPom), as the measurements list them.
using framework::TAdmMetody;

// The group filter: item text and the IdGrupy values it selects.
struct GrupaCzynnikow {
    QString Nazwa;
    QList<int> Grupy;
};
const QList<GrupaCzynnikow>& grupyCzynnikow();

QList<TAdministrCzyn> CzytajCzynnikiAdm(db::Transaction& Tr);
QList<TAdmMetody> CzytajMetodyCzynnika(db::Transaction& Tr, int IdCzynn);
// The name of the method with exactly that symbol; null when there is none.
QString NazwaMetodySymbolu(db::Transaction& Tr, const QString& Symbol);
// Stores the method under its symbol (updating the name of an existing one, else inserting it
// with an id from GenDMetPom) and links it to the factor unless it is linked already. Returns
// the method.
TAdmMetody DodajMetodeCzynnika(db::Transaction& Tr, int IdCzynn, const QString& Symbol, const QString& Nazwa);

class TfrmAdmCzynnikow : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 61010000;
    explicit TfrmAdmCzynnikow(QWidget* parent = nullptr);
    ~TfrmAdmCzynnikow() override;

    // Loads the factors and shows the window inside one transaction: committed by "Zamknij",
    // rolled back when the window is closed otherwise.
    void WykonajForm();
    // Loads the factors, applies the right and the customer section and starts the transaction
    // (what WykonajForm does before showing); Zakoncz(true) commits, Zakoncz(false) rolls back.
    void Przygotuj();
    void Zakoncz(bool Zatwierdz);

    void cbGrupyChange();
    void lbNazwCzynClick();
    void lbMetPomClick();
    void eMetPomExit();
    void bUstawKodClick();
    void bbDravZasCzynClick();
    void bDodajMetClick();
    void bUsunMetClick();
    void bZmienMetClick();

    const QList<TAdministrCzyn>& Czynniki() const { return m_czynniki; }

    QComboBox* cbGrupy = nullptr;
    QListWidget* lbNazwCzyn = nullptr;
    QPlainTextEdit* mmNazwCzyn = nullptr;
    QTabWidget* pcDaneAdministr = nullptr;
    QWidget *tsKody = nullptr, *tsMetodyPomiaru = nullptr;
    QLineEdit* eKod = nullptr;
    core::TBitBtnWithColor* bUstawKod = nullptr;
    QLabel* lDravZasCzyn = nullptr;
    QComboBox* cbDravZasCzyn = nullptr;
    QLineEdit* eDravZasCzyn = nullptr;
    core::TBitBtnWithColor* bbDravZasCzyn = nullptr;
    QListWidget* lbMetPom = nullptr;
    QLineEdit* eMetPom = nullptr;
    QPlainTextEdit* mmNazwaMetody = nullptr;
    QPlainTextEdit* mmSymbolMet = nullptr;
    core::TBitBtnWithColor *bDodajMet = nullptr, *bZmienMet = nullptr, *bUsunMet = nullptr, *bZamknij = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TAdministrCzyn* wybrany();
    const TAdmMetody* wybranaMetoda() const;
    void pokazMetody();
    // Runs one step in the window's transaction; a database error is shown and the window goes on.
    template <typename Fn> bool krok(Fn fn);
    // Stores one column (Kod or Typ) of a factor's DCzynn row in the window's transaction.
    bool zapiszCzynnik(int Id, const QString& Kolumna, const QVariant& Wartosc);

    QList<TAdministrCzyn> m_czynniki;
    QList<TAdmMetody> m_metody; // of the selected factor, as lbMetPom lists them
    std::unique_ptr<db::Transaction> m_tr;
};

TfrmAdmCzynnikow* frmAdmCzynnikow();

} // namespace kelm::registry
