#pragma once
// The small dialogs of the administration menu: card label texts, print date, report title,
// the clause of the safety card's part IV and the as-at date of the database view.
//
// The label texts, the title and the clause are shared data without a right of their own: they
// are stored only for a user who holds one of the menu's rights in full
// (core::PrawoUstawienAdministracyjnych); anyone else sees them read-only. The print date and the
// as-at date belong to this run only (nothing is stored) and are open to every user of the menu.

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QSize>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::db {
class Dataset;
class DatasetModel;
class Transaction;
} // namespace kelm::db

namespace kelm::registry {

// The text shown for a factor class of the label table: "Czynniki chemiczne", "Pyły",
// "Czynniki mechaniczne" for the three families with many factors, else the name of the class's
// first factor in DCzynn (Nazwy: class name -> that name); the class name itself when unknown.
QString NazwaKlasyEtykiety(const QString& NazwaKlasy, const QHash<QString, QString>& Nazwy);
// Class name -> the name of its first factor in DCzynn.
QHash<QString, QString> NazwyKlasCzynnikow(db::Transaction& Tr);

// "Definiowanie treści etykiet zamieszczonych na kartach pomiarowych": the labels printed on the
// measurement cards before the measured result, per factor class. Each edited label is stored
// when its row is left.
class TfrmEtykPomKP : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 62040000;
    explicit TfrmEtykPomKP(QWidget* parent = nullptr);
    ~TfrmEtykPomKP() override;
    void WykonajForm();

    QTableView* dbgEtykiety = nullptr;
    db::Dataset* tblEtykiety() const { return m_tabela.get(); }

private:
    std::unique_ptr<db::Dataset> m_tabela;
    std::unique_ptr<db::DatasetModel> m_model;
    QHash<QString, QString> m_nazwy;
};

// "Data wydruku": the date printed on reports.
class TfrmDataWydr : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 62010000;
    explicit TfrmDataWydr(QWidget* parent = nullptr);
    void WykonajForm();
    QDateEdit* eData = nullptr;
};

// A dialog editing one text column of OPARAM, on one line or as a multi-line text with a length
// limit: read-only (OK disabled) without the full right; OK stores the text and closes, an
// error is shown and the dialog stays open.
class TfrmTekstOParam : public QDialog {
    Q_OBJECT
public:
    void WykonajForm();

protected:
    struct Opis {
        QString NazwaOkna;
        QString Tytul;
        int KontekstPomocy = 0;
        QString Kolumna;   // OPARAM column
        QString NazwaPola; // objectName of the text field
        int MaksDlugosc = 0;
        bool WieleWierszy = false;
        QString Objasnienie; // shown above the field when not empty
        QSize Rozmiar;
    };
    TfrmTekstOParam(const Opis& O, QWidget* parent);
    QLineEdit* m_linia = nullptr;
    QPlainTextEdit* m_tekst = nullptr;

private:
    QString tekst() const;
    Opis m_opis;
    core::TBitBtnWithColor* m_ok = nullptr;
};

// "Tytuł sprawozdania (raportu)": OPARAM.WydrTytSpraw, printed by the summary reports.
class TfrmTytSpraw : public TfrmTekstOParam {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 62030000;
    explicit TfrmTytSpraw(QWidget* parent = nullptr);
    QLineEdit* eTytSpraw = nullptr;
};

// The clause of part IV of the safety and health card: OPARAM.KBPODPFRM.
class TfrmFormula : public TfrmTekstOParam {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 62020000;
    static constexpr int MaksDlugosc = 512;
    explicit TfrmFormula(QWidget* parent = nullptr);
    QPlainTextEdit* mFormula = nullptr;
};

// "Dane archiwalne:": the as-at date of the database view (the main window's reference date).
class TfrmStanBazy : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 63040000;
    explicit TfrmStanBazy(QWidget* parent = nullptr);
    // True when another date was chosen (the structure tree must be rebuilt).
    bool WykonajForm();
    QDateEdit* eDataP = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool eDataPExit();
};

} // namespace kelm::registry
