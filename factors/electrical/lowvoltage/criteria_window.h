#pragma once
// TfrmKryt, "Kryteria oceny ryzyka porażeniem prądem niskiego napięcia": the criteria of the
// variant chosen for the source being edited in the input window. For each criterion the user says
// whether it is met and gives its parameters; "Wylicz" runs the shock-risk engine (the yearly
// partial risk and each criterion's contribution), "Zapisz" stores the source with its codes, its
// answers and the protocols of the protocol window, "Anuluj" asks before closing.
//
// The window is made once (owned by the family registry) and its criterion rows are rebuilt at
// every showing, one row struct per criterion holding its controls and values.

#include "factors/electrical/lowvoltage/sources.h"
#include "factors/electrical/rules/low_voltage_criteria.h"
#include "factors/electrical/rules/low_voltage_engine.h"
#include "factors/electrical/rules/low_voltage_input.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::framework {
class FamilyRegistry;
}
namespace kelm::db {
class Transaction;
}

namespace kelm::electrical {

// What the criteria window takes from the input window and gives back: the source being edited
// (0: a new one; the new id after the first save), its yearly partial risk (replaced by every
// "Wylicz") and the codes of the input window's choices that "Zapisz" stores.
struct ZrodloKryt {
    int IdZrodl = 0;
    float PrawdCzastk = 0;
    ZrodloPradNis Opis;
};

void registerCriteriaWindow(framework::FamilyRegistry& R);

class TfrmKryt : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031401;

    explicit TfrmKryt(QWidget* parent = nullptr);
    ~TfrmKryt() override;
    static TfrmKryt& Forma();

    // The variant choice of a device, a circuit and a kind of work: remembers the inputs
    // (DaneWeKryt; codes as held by the input window, WarRaz as the code 1..4), picks the variant
    // and, when there is one, opens the window on it. True when the window saved the source; a
    // combination without a variant opens nothing and gives false.
    bool UstalWariant(ZrodloKryt& Zrodlo, int WarRaz, int TypUkl, double Napiecie, double CzestoscDotyku,
                      double CzasDotyku, int LiczFaz, int KlasOchr, int SposUzytk, int RozwOchr,
                      int RodzUziem);
    bool UstalWariant100(ZrodloKryt& Zrodlo, int WarRaz, int TypUkl, double Napiecie, double CzestoscDotyku,
                         double CzasDotyku, int LiczFaz, int CzescPrzew, int SposUzytk, int RozwOchr,
                         int RodzUziem);
    bool UstalWariantPracy(ZrodloKryt& Zrodlo, int WarRaz, int RodzPrac, double Napiecie);

    // Shows the criteria of the variant for the source modally; the result is in Zapisano.
    int WykonajForm(int Wariant, ZrodloKryt& Zrodlo);

    // Deletes one source with its answers, in a transaction of its own on the program connection.
    static void UsunZrodlo(int IdZrodl);
    // The description of a parameter symbol (the part before the first blank is its unit).
    static QString OpisPar(const QString& Symbol);
    // The i-th symbol (1-based) of a criterion's symbol list ("Tk1/Idn/").
    static QString DajNazwePar(const QString& NazwyPar, int i);
    void UsunKontrolki();

    void bWyliczClick();
    void bZapiszClick();
    void bAnulujClick();
    // The check box of the criterion at a position (0-based) changed by the user.
    void cbClick(int Pozycja);

    bool Zapisano = false;
    bool BladParametru = false;
    // The caller's transaction (the card's) in which the source is read and saved as a whole;
    // without one the window reads in a snapshot and saves in a transaction of its own.
    db::Transaction* Transakcja = nullptr;
    DaneWeKryt Dane;
    // The engine of the source shown (a fresh one at every opening).
    SilnikPradNis Silnik;
    int Wariant() const { return m_wariant; }

    // One criterion's row.
    struct WierszKryt {
        KryteriumPradNis Kryterium;
        int n = 0;
        QStringList Symbole;
        QFrame* b = nullptr; // separator (not above the first row)
        QLabel* Lp = nullptr;
        QLabel* Kryt = nullptr;
        QCheckBox* cb = nullptr;
        QLabel* ludz = nullptr;
        QList<QLabel*> lpar;
        QList<QLineEdit*> epar;
        double Wklad = 0; // the contribution shown
    };
    const QList<WierszKryt>& Wiersze() const { return m_wiersze; }

    QLabel* lRyzyko = nullptr;
    core::TBitBtnWithColor *bWylicz = nullptr, *bZapisz = nullptr, *bAnuluj = nullptr;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    void ZbudujWiersze(const QList<KryteriumPradNis>& Kryteria, const QList<OdpKryteriumPradNis>& Odp);
    // The parameter field's value: > 0, else its message (focus back, BladParametru); nullopt then.
    std::optional<double> WartoscPola(QLineEdit* Pole, const QString& Symbol);
    bool UstalWartPar(const QString& Symbol, double Wartosc);
    bool wybierz(ZrodloKryt& Zrodlo);

    QList<WierszKryt> m_wiersze;
    QWidget* m_tabela = nullptr;
    QScrollArea* m_przewijanie = nullptr;
    ZrodloKryt* m_zrodlo = nullptr;
    int m_wariant = 0;
    bool m_sprawdzanie = false;
};

} // namespace kelm::electrical
