#pragma once
// TBaseForm: the base window of every measurement-card editor - the detailed entry form of one
// factor's measurement in one session. A family's editor declares its tables (Tbl: the card row,
// PTbl: the card's measurement rows, PPTbl: rows under one measurement row), their fields and
// links, the controls on the page "Pomiary" and the card calculation (ObliczKarte); the base
// carries the rest: opening the rows of the session factor (PCZYNSES) and of the card on the
// connection "KARTY", the recalculation after every change, the status, exposure time and card
// number of the session factor, and the OK step that writes PCZYNSES, the card, its rows and
// their sub-rows in one transaction (all or nothing). Users with less than full right on the
// factor's group see the data and write nothing.
//
// Opened by the card dispatcher (card_dispatch.h), which makes one editor per opening.

#include "platform/db/dataset.h"

#include <QDialog>
#include <QMap>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QVBoxLayout;
class QFrame;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

// How a bound edit of a card editor takes a typed text: Sprawdz looks at the text first and may
// answer a message that refuses it, or only warns when TylkoOstrzega (the value is stored all the
// same); PoZapisie runs after a value was stored (the card's recalculation, a dependent control).
struct OpcjeEdycjiKarty {
    std::function<QString(const QString&)> Sprawdz;
    bool TylkoOstrzega = false;
    std::function<void()> PoZapisie;
};

class TBaseForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int KolorFormy = 13558734;

    explicit TBaseForm(QWidget* parent = nullptr);
    ~TBaseForm() override;

    // Opens the editor modally for one session factor; returns true when the card was saved.
    // A session factor that is no longer in the database shows a message and opens nothing.
    // Database errors while opening reach the caller.
    bool WykonajForm(bool UzywaPTbl, bool UzywaPPTbl, int IdPCzynSes, int IdSesji, int KodCzynnika,
                     int KontekstPomocy);

    // ---- components
    QFrame* Panel1 = nullptr;
    QFrame* PanelInfo = nullptr;
    QLabel* LabelCardNum = nullptr;
    QLineEdit* eNrKartyPom = nullptr;
    core::TBitBtnWithColor* OKBtn = nullptr;
    core::TBitBtnWithColor* IgnoreBtn = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QFrame* PanelDol = nullptr;
    QPlainTextEdit* DescrData = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The card table, its measurement rows and their sub-rows; cached, opened on "KARTY".
    db::Dataset Tbl;
    db::Dataset PTbl;
    db::Dataset PPTbl;

    // ---- state of one opening
    bool UzywaPTbl = false;
    bool UzywaPPTbl = false;
    int IdPCzynSes = 0;
    int IdSesji = 0;
    int KodCzynnika = 0;
    double CzasEksp = 0; // written to PCZYNSES.CZASEKSP
    int Status = 0;      // written to PCZYNSES.STATUS
    bool BladDanych = false;
    QString TekstStatusu; // interpretation text of the last calculation
    bool TblUstawiona = false;
    bool FormaPokazana = false;
    bool PrzeliczacKarte = false;
    bool PrzeliczacDaneSzcz = false;
    bool ZachowajPozycje = false;
    bool PPTblNajpierw = false;
    bool DodanoWiersze = false;

    // ---- one transaction for the whole opening
    // An editor whose own windows write beside the card's tables (the electrical sources) sets
    // JednaTransakcja before it is opened: a transaction on "KARTY" starts with the showing and
    // the editor's statements run in it (Transakcja()); OK applies the card's tables into it and
    // commits everything together; any other close rolls it back. A failing OK rolls everything
    // back, shows the error and closes the window: nothing is left half-written.
    bool JednaTransakcja = false;
    // A card without rows keeps what the entry page stored in its row (the values the opening
    // cleared are put back until the card has rows). Off for a card whose result is only what its
    // rows give: the opening's clearing then holds.
    bool ZachowajWpisaneBezWierszy = true;
    // The opening's transaction; throws when the editor has none.
    db::Transaction& Transakcja();

    // The user's right on the factor's group (read on opening); below full right nothing is
    // written.
    int PoziomDostepu() const { return m_prawo; }
    bool TylkoDoOdczytu() const;

    // ---- the editor's own operations (base bodies of the first six do nothing)
    virtual void SprawdzPrzedZapisem();
    virtual void ObliczDaneSzcz();
    virtual void ObliczKarte();
    virtual void ObliczDodatkowe1();
    virtual void ObliczDodatkowe2();
    virtual void PrzygotujTabele();
    virtual void PrzeliczKarte();
    virtual void PrzeliczDaneSzcz();

    // True when every measurement row has at least one sub-row (always without sub-rows); leaves
    // PTbl on the row where it stopped.
    bool SprawdzKompletnosc();
    // Status 1 for a card without measurement rows, 3 with rows (the reference date becomes the
    // measurement date when there is none), 3 when the editor has no measurement rows at all.
    void UstawStatus();
    // Writes PCZYNSES, the card, its rows and sub-rows in one transaction and closes the window.
    // A database error is shown and the window stays open with everything still cached.
    bool ZapiszKarte();

    // ---- handlers
    void OKBtnClick();
    void IgnoreBtnClick();
    void CloseBtnClick();
    void CancelBtnClick();
    void PostBtnClick();
    void EditBtnClick();
    void CalcBtnClick();
    // False (with the message) when the card number text is not a whole number.
    bool eNrKartyPomExit();

    // True when something was typed, added or deleted since the window was shown: a value of the
    // session factor, the card row, its rows or sub-rows, or a text typed into a bound edit or the
    // card number and not yet stored. Esc and the window's close box ask before they drop such
    // changes (no question under a read-only right, where nothing can be stored); "Rezygnuj"
    // drops them without a question.
    bool MaZmiany() const;

    // Table events; descendants that override one call the base first.
    virtual void FormShow();
    virtual void PTblAfterPost();
    virtual void PTblBeforeDelete();
    virtual void PTblAfterDelete();
    virtual void PPTblAfterPost();
    virtual void PPTblAfterDelete();
    virtual void TblBeforeInsert();
    virtual void TblBeforeDelete();
    virtual void TblAfterDelete();
    // Discards every cached change of the card's tables and of the session factor.
    void TblAfterCancel();

    // Places a widget on the page "Pomiary", above the interpretation panel.
    void DodajNaStronie(QWidget* Widget, int Stretch = 0);

    // Numbers the card's new measurement rows: a new PTbl row gets the card's ID and the POMIARID
    // one past the rows there, then the values Domyslne sets (given that number).
    void NumerujWierszePTbl(std::function<void(db::Dataset&, int Numer)> Domyslne = {});

    // ---- edits bound to a column of the card row or of the current measurement row
    using OpcjeEdycji = OpcjeEdycjiKarty;
    // Binds the edit to the column Kolumna of the current row of Ds (Tbl, or a measurement row of
    // PTbl / PPTbl): it shows the column's display text (its display format) whenever the data
    // change; an edit that is being typed in keeps its text. An edit that is not read-only stores
    // its trimmed text when it is left: a text Sprawdz or the column's own check refuses shows its
    // message, the stored value comes back and the edit gets the focus again; a measurement row is
    // posted at once, so the card follows it. Nothing is stored without a row or under a read-only
    // right. Returns the edit.
    QLineEdit* PowiazEdycje(QLineEdit* Edycja, db::Dataset& Ds, const QString& Kolumna,
                            OpcjeEdycji Opcje = {});
    // Shows the current values in every bound edit.
    void OdswiezEdycje();

    // ---- the calculation report
    // The report memo of an editor that has one: read-only, fixed font, no wrapping; its pop-up
    // InfoMenu offers "Pełne okno raportu" (InfoMenu1), a double click recalculates the card.
    QPlainTextEdit* MeasInfo = nullptr;
    QMenu* InfoMenu = nullptr;
    // Creates MeasInfo (with InfoMenu) on the parent; the caller places it in a layout.
    QPlainTextEdit* UtworzMeasInfo(QWidget* Rodzic);
    // The double click: the card recalculated from a cleared status (the card row put in edit
    // unless read-only), the current measurement row kept.
    virtual void MeasInfoDblClick();
    // "Pełne okno raportu": the report lines in the report window.
    void InfoMenu1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ustawTylkoDoOdczytu();
    void zamknijTabele();
    void zapiszEdycje(QLineEdit* Edycja, db::Dataset& Ds, const QString& Kolumna, const OpcjeEdycji& Opcje);
    bool zapiszWszystko();
    bool zapiszWTransakcji(const QList<db::Dataset*>& Tabele);
    bool bezWierszy() const;
    void przywrocWpisane();
    QList<QList<QVariantList>> zawartosc() const;
    QList<QList<QVariantList>> m_poPokazaniu; // the tables' contents once the window was shown
    QVariantList m_wpisane;              // the card row as opened, for a card without rows
    QMap<int, QVariant> m_wyczyszczone; // field -> the value the opening cleared it to
    db::Bookmark m_wpisanyWiersz = 0;
    QVBoxLayout* m_strona = nullptr;
    int m_prawo = 0;
    bool m_pokazana = false;
    bool m_zapisana = false;
    int m_nastepnyNumerPTbl = 1;
    struct EdycjaPowiazana {
        QLineEdit* Edycja;
        db::Dataset* Ds;
        QString Kolumna;
    };
    QList<EdycjaPowiazana> m_edycje;
    QList<const db::Dataset*> m_sledzone;
    std::unique_ptr<db::Transaction> m_transakcja;
};

// While alive, every sub-row of the card is visible in PPTbl (the link to the current row of
// PTbl is lifted); the link, the current sub-row and the grids come back afterwards.
class WszystkiePodwiersze {
public:
    WszystkiePodwiersze(db::Dataset& PPTbl, db::Dataset& PTbl, QString Pola);
    ~WszystkiePodwiersze();
    WszystkiePodwiersze(const WszystkiePodwiersze&) = delete;
    WszystkiePodwiersze& operator=(const WszystkiePodwiersze&) = delete;

private:
    db::Dataset& m_pp;
    db::Dataset& m_p;
    QString m_pola;
    db::Bookmark m_zakladka;
};

// The confirmation box of the OK step for data with errors: "Akceptuj" answers 1, "Rezygnuj" (and
// closing the box) 2.
class TInfoForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 2000;
    explicit TInfoForm(QWidget* parent = nullptr);

    QPlainTextEdit* InfoMemo = nullptr;
    core::TBitBtnWithColor* AcceptBtn = nullptr;
    core::TBitBtnWithColor* CancelBtn = nullptr;
    int Odpowiedz = 2;

    // Shows the text as the box's only line and returns the answer.
    static int Pytaj(const QString& Tekst, QWidget* parent = nullptr);
};

} // namespace kelm::framework
