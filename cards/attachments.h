#pragma once
// The numbered attachment texts of a measurement session (instructions, descriptions, orders)
// that print after the workstation's cards, one attachment per page: the attachment row
// (TZalacznik, table OZALACZNIK), the list window of an owner's attachments (TfrmZalaczniki) and
// the detail dialog of one attachment (TfrmZalSzcz). Everything runs in the transaction of the
// caller (the prevention editor), which decides what becomes permanent.

#include <QDate>
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class Transaction;
}

namespace kelm::cards {

class TPoleDaty;

// The kind of an attachment's owner: 1 = a measurement session (IDTYP = OSesPom.ID).
inline constexpr int TypZalacznikaSesji = 1;

// One attachment being created or changed.
class TZalacznik {
public:
    // Create: a new attachment (Id -1) of the owner, entered on the main window's reference date.
    TZalacznik(int IdTyp, int Typ);
    // CreateZDanymi: a stored row.
    static TZalacznik CreateZDanymi(int Id, int IdTyp, int Typ, int NrZal, const QString& Tytul,
                                    const QString& Tresc, const QDate& DataWpr, const QDate& DataWaz);

    // Inserts a new row with its id from GenOZALACZNIK (Id takes that value) or updates the
    // number, title, text and dates of a stored one. Database errors reach the caller.
    void Zapisz(db::Transaction& Tr);

    int Id = -1;
    int IdTyp = 0;
    int Typ = TypZalacznikaSesji;
    int NrZal = 0;
    QString Tytul;
    QString Tresc;
    QDate DataWpr;
    QDate DataWaz; // null: no validity date (stored as day 0)
};

// "Dane szczegółowe załącznika": one attachment's number, dates, title and text.
class TfrmZalSzcz : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 6600;

    explicit TfrmZalSzcz(QWidget* parent = nullptr);
    ~TfrmZalSzcz() override;

    // Shows the attachment; "Ok" stores it in the transaction. False when nothing was stored.
    // Without the right to change (Edycja false) the fields are read-only and "Ok" only closes.
    bool WykonajForm(TZalacznik& Zalacznik, db::Transaction& Tr, bool Edycja = true);
    // The fields filled from the attachment (the first half of WykonajForm).
    void Przygotuj(const TZalacznik& Zalacznik, bool Edycja = true);
    // "Ok": checks the fields, takes them over into the attachment and stores it; false (the
    // dialog stays open, nothing lost) on a field that does not convert or a database error.
    bool Zatwierdz(TZalacznik& Zalacznik, db::Transaction& Tr);

    QLineEdit *eNrZal = nullptr, *eTytul = nullptr;
    TPoleDaty *eDataOd = nullptr, *eDataDo = nullptr;
    QPlainTextEdit* eTresc = nullptr;
    core::TBitBtnWithColor *bOk = nullptr, *bAnuluj = nullptr;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;
    void showEvent(QShowEvent* e) override;

private:
    bool sprawdzNumer();
    bool sprawdzDate(QLineEdit* Pole, bool Pusta);
    bool m_edycja = true;
    bool m_pokazany = false;
    TZalacznik* m_zalacznik = nullptr;
    db::Transaction* m_tr = nullptr;
};

// "Załączniki": the attachments of one owner, with new, change and delete.
class TfrmZalaczniki : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 41000000;

    explicit TfrmZalaczniki(QWidget* parent = nullptr);
    ~TfrmZalaczniki() override;

    // Shows the owner's attachments modally; every change runs in the transaction Tr. Edycja
    // false (the user may only read the prevention data) leaves only viewing.
    void WykonajForm(int IdTyp, int Typ, db::Transaction& Tr, bool Edycja = true);
    // The window prepared for the owner without showing it (the first half of WykonajForm).
    void Przygotuj(int IdTyp, int Typ, db::Transaction& Tr, bool Edycja = true);
    // Reads the owner's rows into the grid again.
    void Odswiez();

    void bNowyClick();
    void bModyfikujClick();
    void bUsunClick();

    QTableWidget* dbgZalaczniki = nullptr;
    core::TBitBtnWithColor *bNowy = nullptr, *bModyfikuj = nullptr, *bUsun = nullptr, *bZamknij = nullptr;
    // The detail dialog (made with the window; tests drive it).
    TfrmZalSzcz* frmZalSzcz = nullptr;
    // Runs the detail dialog for an attachment (tests replace the modal run).
    std::function<bool(TZalacznik&, db::Transaction&, bool)> UruchomSzczegoly;

private:
    int m_idTyp = 0;
    int m_typ = TypZalacznikaSesji;
    bool m_edycja = true;
    db::Transaction* m_tr = nullptr;
    std::vector<TZalacznik> m_wiersze;
};

// The list window, made on first use over Rodzic and reused.
TfrmZalaczniki& DajFrmZalaczniki(QWidget* Rodzic);

} // namespace kelm::cards
