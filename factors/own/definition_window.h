#pragma once
// TfrmNowyCzynnik "Definiowanie nowego czynnika": one own factor, new or changed, for the method
// chosen in the list window. The header (name, code, group, supplementary name) is always shown;
// one page holds the method's definition: the five-step or fire-risk defaults with their matrix,
// the criteria with the probability intervals, the limit-value parameters, the Risk Score scale
// (shown only) or the scale of a point method. "Ok" checks the data and stores everything,
// criteria included, in one transaction; "Anuluj" leaves without a question and without a trace.
// A user who may only read the own factors sees the definition and stores nothing.

#include "factors/own/rules/definitions.h"
#include "factors/own/rules/parameters.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTableView;
class QTableWidget;
class QTabWidget;
class QWidget;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::db {
class Dataset;
class DatasetModel;
class Transaction;
} // namespace kelm::db

namespace kelm::own {

class TfrmDefKrytCzynWl;
class TfrmDefParamCzynWl;

class TfrmNowyCzynnik : public QDialog {
public:
    static constexpr int KontekstPomocy5Krok = 61040100;
    static constexpr int KontekstPomocyKryteriow = 61040200;
    static constexpr int KontekstPomocyParametrow = 61040300;
    static constexpr int KontekstPomocyRiskScore = 61040400;

    TfrmNowyCzynnik();
    ~TfrmNowyCzynnik() override;

    // Sets the window up for the factor (nullptr: a new one) and the method, shows it and stores
    // the definition on "Ok". True when it was stored.
    bool WykonajForm(const TziWlCzyn* Rekord, int Rodzaj);

    // The checks of "Ok"; true keeps the window open.
    bool SprawdzDane();
    void cbPrawdopChange();
    void cbFRWagaChange();
    void ZaznaczOcene5Krok();
    void ZaznaczOceneFR();
    void PokazRiskScore();
    // The number check on leaving P1, P2 or an admissible value: false (after " Niepoprawna
    // liczba !!!") when "0" and the text are no number.
    bool ePrawd1Exit(QLineEdit* Pole);

    // ---- criteria page
    void bDodajKrClick();
    void DBDataPPDblClick();
    void bUsunKrClick();
    void InfoMenuMechClick();
    db::Dataset& Kryteria() { return *m_kryteria; }

    // ---- parameter page
    void CzytajParametry(db::Transaction& Tr);
    void lbParamClick();
    bool ZapamietajParametr();
    void WyczyscParametr();
    void bDodajClick();
    void bUsunClick();
    void cbNrChange();
    void cbPrecyzjaChange();
    void cbRodzWartDopClick();
    void rgWartDopClick();
    void mNazwaExit();
    void eJednostkaExit();
    const QList<TziParam>& Parametry() const { return m_parametry; }

    // ---- scale page
    void UstawSkale(int Rodzaj);
    void CzytajDaneMetody(db::Transaction& Tr);
    void rgTypDanychClick();
    void cbTypWartDopClick();
    void cmbParamPrecChange();

    // Window state.
    int IdCzynnDef = 0;
    bool Edycja = false;
    int RodzajMetody = 0;
    int TypCzynnika = 0;
    int BiezParam = -1;
    int LiczbaParam = 0;
    int DomPrecyzja = 2;
    QList<int> UsunieteParam;
    int LiczbaWierszy = 0;
    QString NowaNazwaParam, NowaJednParam;

    // Header.
    QLineEdit* eNazwa = nullptr;
    QLineEdit* eKod = nullptr;
    QComboBox* cbGrupa = nullptr;
    QLineEdit* eNazwaUzup = nullptr;
    core::TBitBtnWithColor* bUtworz = nullptr;
    core::TBitBtnWithColor* bAnuluj = nullptr;
    QTabWidget* pcDaneCzynn = nullptr;
    QWidget *ts_1 = nullptr, *ts_2 = nullptr, *ts_3 = nullptr, *ts_4 = nullptr, *ts_5 = nullptr,
            *ts_6 = nullptr;
    // Five-step page.
    QComboBox* cbPrawdop = nullptr;
    QComboBox* cbCiezkosc = nullptr;
    QList<QLabel*> Macierz5Krok; // row by probability, column by severity
    // Fire-risk page.
    QComboBox* cbFRWaga = nullptr;
    QComboBox* cbFRPrawd = nullptr;
    QComboBox* cbDravZasCzynFR = nullptr;
    QList<QLabel*> MacierzFR; // row by weight, column by probability
    // Risk Score page.
    QTableWidget* strGrPrawd = nullptr;
    QTableWidget* strGrEksp = nullptr;
    QTableWidget* strGrSkut = nullptr;
    QTableWidget* strGrIntWskRyz = nullptr;
    // Criteria page.
    QTableView* DBDataPP = nullptr;
    core::TBitBtnWithColor* bDodajKr = nullptr;
    core::TBitBtnWithColor* bUsunKr = nullptr;
    QLineEdit* ePrawd1 = nullptr;
    QLineEdit* ePrawd2 = nullptr;
    // Parameter page.
    QListWidget* lbParam = nullptr;
    core::TBitBtnWithColor* bDodaj = nullptr;
    core::TBitBtnWithColor* bUsun = nullptr;
    QComboBox* cbNr = nullptr;
    QPlainTextEdit* mNazwa = nullptr;
    QLineEdit* eJednostka = nullptr;
    QGroupBox* rgWartDop = nullptr;
    QRadioButton* rbMax = nullptr;
    QRadioButton* rbMin = nullptr;
    QComboBox* cbPrecyzja = nullptr;
    QCheckBox* cbRodzWartDop = nullptr;
    QTabWidget* pgWartDop = nullptr;
    // The pages of pgWartDop: tsW (common values), tsM, tsK, tsKc, tsMl, with their W1 and W2
    // edits, "Praca wzbroniona" boxes and range captions (Małe, Średnie, Duże).
    struct StronaWartosci {
        QWidget* Strona = nullptr;
        QLineEdit* eDop1 = nullptr;
        QLineEdit* eDop3 = nullptr;
        QCheckBox* cbWzbr = nullptr;
        QLabel* stDop[3] = {nullptr, nullptr, nullptr};
    };
    StronaWartosci Strony[5]; // 0 tsW, 1 tsM, 2 tsK, 3 tsKc, 4 tsMl
    // Scale page.
    QComboBox* cbDravZasCzyn = nullptr;
    QGroupBox* rgTypDanych = nullptr;
    QRadioButton* rbPunkty = nullptr;
    QRadioButton* rbWartosc = nullptr;
    QWidget* pDaneParam = nullptr;
    QTableWidget* sgWartDop = nullptr;
    QComboBox* cmbParamPrec = nullptr;
    QCheckBox* cbTypWartDop = nullptr;
    QLineEdit* edNazwaParam = nullptr;

protected:
    void done(int Wynik) override;
    void reject() override;
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    void budujNaglowek();
    void budujStrone5Krok();
    void budujStroneFR();
    void budujStroneRiskScore();
    void budujStroneKryteriow();
    void budujStroneParametrow();
    void budujStroneSkali();
    void pokazStrone(QWidget* Strona, int Kontekst);
    void ustawTylkoOdczyt(bool Tylko);
    QString pelnaNazwa() const;
    // The header's and pages' checks that need no database; the caller runs the others.
    bool sprawdzParametry();
    bool sprawdzSkale();
    // One attempt of the save (new identifier, dictionary row, method rows) in Tr.
    void zapisz(db::Transaction& Tr, int& NoweId, QString& NowyKod);
    bool zapiszDefinicje();
    // Parameter page helpers.
    void pokazParametr(int Indeks);
    void ustawStronyWartosci(bool Wspolne);
    void wybierzParametr(int Indeks);
    void odswiezListeParametrow();
    // Scale page helpers.
    void sgWartDopSetEditText(int Wiersz, int Kolumna);
    QStringList kolumnaSkali(int Kolumna) const;
    void ustawKomorkeSkali(int Wiersz, int Kolumna, const QString& Tekst);

    bool m_pelne = true;
    bool m_wyborParametru = false;
    QString m_nazwaKlasy;
    std::unique_ptr<db::Dataset> m_kryteria;
    std::unique_ptr<db::DatasetModel> m_modelKryteriow;
    QList<TziParam> m_parametry; // parallel to lbParam
    TfrmDefKrytCzynWl* m_dialogKryterium = nullptr;
    TfrmDefParamCzynWl* m_dialogParametru = nullptr;
};

// The criteria dialog "Parametry pojedynczego kryterium" of the definition window.
class TfrmDefKrytCzynWl : public QDialog {
public:
    static constexpr int KontekstPomocy = 61040200;
    explicit TfrmDefKrytCzynWl(TfrmNowyCzynnik* Okno);
    // Mode 1 a new criterion, 2 the current one; on "Ok" the window's criteria take it.
    bool WykonajForm(int Tryb);

    QPlainTextEdit* mNazwa = nullptr;
    QComboBox* cbWaga = nullptr;
    core::TBitBtnWithColor* bOk = nullptr;
    core::TBitBtnWithColor* bAnuluj = nullptr;

protected:
    void done(int Wynik) override;

private:
    TfrmNowyCzynnik* m_okno;
};

// The parameter dialog "Definiowanie nowego parametru" of the definition window.
class TfrmDefParamCzynWl : public QDialog {
public:
    static constexpr int KontekstPomocy = 61040300;
    explicit TfrmDefParamCzynWl(TfrmNowyCzynnik* Okno);
    // Empties both fields and the window's NowaNazwaParam; on "Ok" sets NowaNazwaParam and
    // NowaJednParam.
    bool WykonajForm();

    QPlainTextEdit* mNazwa = nullptr;
    QLineEdit* eJedn = nullptr;
    core::TBitBtnWithColor* bOk = nullptr;
    core::TBitBtnWithColor* bAnuluj = nullptr;

protected:
    void done(int Wynik) override;

private:
    TfrmNowyCzynnik* m_okno;
};

// The program's window (the family registry's form, made on first use).
TfrmNowyCzynnik& frmNowyCzynnik();

} // namespace kelm::own
