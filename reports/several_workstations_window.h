#pragma once
// TfrmPracRyzWieleStan: "Ryzyko zawodowe dla pracowników zatrudnionych równocześnie na wielu
// stanowiskach pracy". The user lists the employees with more than one employment started in a
// period, picks one, sees the employments with those active on the assessment date chosen, and
// with "Pokaż" collects the factors of each chosen workstation's newest session into the work
// rows; unticking factors changes the employee's combined and final assessment. Two printouts:
// the employees' list and the employee's assessment (several_workstations_reports.h).

#include "reports/several_workstations.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QTableView;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class Dataset;
class DatasetModel;
} // namespace kelm::db
namespace kelm::output {
class TfrmPodglad;
}

namespace kelm::reports {

class TqrOcenaWieleStanFrm;
class TqrOcenaWieleRyzFrm;

class TfrmPracRyzWieleStan : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 53130000;
    static constexpr int MinSzerokosc = 709, MinWysokosc = 540;

    explicit TfrmPracRyzWieleStan(QWidget* parent = nullptr);
    ~TfrmPracRyzWieleStan() override;

    // Components.
    QDateEdit *dtOd = nullptr, *dtDo = nullptr, *dtDOceny = nullptr;
    QLineEdit* eStopka = nullptr;
    QLabel* lStopka = nullptr;
    core::TBitBtnWithColor *bPokaz1 = nullptr, *bPokaz2 = nullptr, *bAnuluj = nullptr, *bDrukuj = nullptr,
                           *bPodglad = nullptr, *BitBtnWithColor1 = nullptr, *BitBtnWithColor2 = nullptr,
                           *BitBtnWithColor3 = nullptr;
    QListWidget* lbPracownicy = nullptr;
    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QCheckBox* DBCheckBox1 = nullptr;
    QLabel *lOcenaL = nullptr, *lOcenaK = nullptr;

    // The employments of the chosen employee (qPRWS_stan) and the work rows (tPRWS_ryz).
    db::Dataset& qPRWS_stan() const { return *m_stan; }
    db::Dataset& tPRWS_ryz() const { return *m_ryz; }

    // Handlers.
    void FormShow();
    void bPokaz1Click();
    void lbPracownicyClick();
    void dtDOcenyChange();
    void bPokaz2Click();
    void DBCheckBox1Click();
    void BitBtnWithColor3Click();
    void OdswiezOceneLaczna();
    // The label's colours for a grade code.
    void PokazKolorOceny(QLabel* Etykieta, int Kod);
    // The printouts: preview (false) or print without a preview (true).
    void DrukujWykaz(bool Drukowanie);
    void DrukujOcene(bool Drukowanie);

    // The chosen employee (nullptr before a choice) and the listed ones.
    const TOsoba* Wybrany() const { return m_wybrany < 0 ? nullptr : &m_osoby[m_wybrany]; }
    const QList<TOsoba>& Osoby() const { return m_osoby; }
    // The employments chosen in DBGrid1 (positions in qPRWS_stan's rows).
    QList<int> WybraneWiersze() const;

    QPrinter& Drukarka();
    bool PodgladModalny = true;
    QPointer<output::TfrmPodglad> Podglad;
    TqrOcenaWieleStanFrm* FormaWykazu() const { return m_wykaz.get(); }
    TqrOcenaWieleRyzFrm* FormaOceny() const { return m_ocena.get(); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zbuduj();
    void wyczyscEtykiety();
    void zamknijWiersze();
    void otworzWiersze();
    void zamknijZatrudnienia();
    void umiescZnacznik();
    void poZapisie();
    void odswiezWiersze();
    void wybierzAutomatycznie();
    void zamknij();
    template <typename F> bool drukuj(F& Forma, bool Drukowanie);

    std::unique_ptr<db::Dataset> m_stan, m_ryz;
    std::unique_ptr<db::DatasetModel> m_mStan, m_mRyz;
    QList<TOsoba> m_osoby;
    int m_wybrany = -1;
    QSet<int> m_ukryte;
    QList<Zatrudnienie> m_zatrudnienia;
    bool m_czyscWOcenaWiele = false;
    bool m_zapisywanie = false;
    bool m_zamkniete = false;
    bool m_przekazywanie = false;
    int m_przekazanyKlawisz = 0;
    std::unique_ptr<TqrOcenaWieleStanFrm> m_wykaz;
    std::unique_ptr<TqrOcenaWieleRyzFrm> m_ocena;
    std::unique_ptr<QPrinter> m_drukarka;
};

} // namespace kelm::reports
