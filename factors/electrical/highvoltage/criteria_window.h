#pragma once
// TfrmTabOr, "Ocena kryteriów dla prądu elektrycznego wysokiego napięcia": the yes/no/not
// applicable marks ("1", "0", "-") of the documentation, shock-protection and operation criteria
// for every device chosen in the input window and of the personal criteria for every person, and
// the remarks. Each page's evaluation is the product of its applicable marks; "Ok" gives
// Or = 1 - Dk * Ok * Ek * Pr and hands the marks and the remarks back to the devices and persons;
// "Anuluj" changes nothing.

#include "factors/electrical/highvoltage/sources.h"
#include "framework/session_window_rules.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::electrical {

class TfrmTabOr : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031501;
    static constexpr int kDlugoscUwag = 1200;

    explicit TfrmTabOr(QWidget* parent = nullptr);
    ~TfrmTabOr() override;
    static TfrmTabOr& Forma();

    // Shows the marks of the devices and persons and the remarks of source IdZrodl (0: a new one)
    // and gives Or: after "Ok" the marks and remarks are handed back; after "Anuluj" Or is
    // ObecneOr for a stored source and 0 for a new one. Pracownicy gives the session window's
    // employees for "Uaktualnij listę pracowników".
    float WykonajForm(int IdZrodl, QList<TGrupUrz>& Urzadzenia, QList<OsobaPradWys>& Osoby, QString& Uwagi,
                      float ObecneOr, const std::function<QList<framework::TZatrOsob>()>& Pracownicy);

    // One page of marks: its grid, the summary grid and the number of criteria.
    struct Strona {
        QTableWidget* Siatka = nullptr;
        QTableWidget* Suma = nullptr;
        int n = 0;
    };
    // The evaluations of every row and the summary row; every empty mark becomes "1" first.
    void Sumuj(const Strona& S);
    // The page's evaluation (the summary's last column).
    int Ocena(const Strona& S) const;
    void bUaktualnijClick();

    QTabWidget* pcKryteria = nullptr;
    QTableWidget* strGrUrzadz = nullptr;
    Strona Dok, Ochr, Ekspl, Osob;
    QPlainTextEdit* mmUwagi = nullptr;
    core::TBitBtnWithColor *bOk = nullptr, *bAnuluj = nullptr, *bUaktualnij = nullptr;

private:
    QWidget* UtworzStrone(const QString& Nazwa, Strona& S, const QString& Siatka, const QString& Suma,
                          const QString& Przedrostek, int n, const QString& Ocena, const QString& Kolumna0,
                          int Szerokosc0, const QList<std::pair<QString, QStringList>>& Grupy,
                          const QString& Przypis = QString());
    // Rows of the page: column 0 the text, then the marks, then the evaluation.
    void Wypelnij(const Strona& S, const QStringList& Teksty, const QList<QList<int>>& Oceny);
    QList<int> Oceny(const Strona& S, int Wiersz) const;
    void OcenaZmieniona(const Strona& S, QTableWidgetItem* Pole);
    void PrzeliczSume(const Strona& S);
    void WypelnijOsoby(const QList<OsobaPradWys>& Osoby);
    std::function<QList<framework::TZatrOsob>()> m_pracownicy;
    QList<int> m_idOsob;
};

} // namespace kelm::electrical
