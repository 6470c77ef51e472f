#pragma once
// The window that shows a card editor's calculation report, a list or a column of a table as
// plain text (blue fixed-pitch text, maximized, modal).

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPlainTextEdit;

namespace kelm::db {
class Dataset;
}

namespace kelm::core {

class TMemForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 1000;
    // Item data role of the lists shown by PokazListe in modes other than 1: the factor
    // identifier of the item's chemical or biological agent (set by the lists' owners).
    static constexpr int IdCzynnikaRole = Qt::UserRole + 1;

    explicit TMemForm(QWidget* parent = nullptr);

    QPlainTextEdit* DestMem = nullptr;

    // Replaces the memo's lines by a copy of Memo (a calculation report) and shows the window.
    void PokazMemo(QWidget* Form, const QStringList& Memo);
    void PokazMemo(QWidget* Form, const QPlainTextEdit* Memo);
    // One line per item: Mode 1 the item text; any other Mode the item's factor identifier
    // (IdCzynnikaRole) + " - " + the item text. Then shows the window.
    void PokazListe(QWidget* Form, const QListWidget* ListBox, int Mode);
    // The text of the second field of every record, from the first; shows the window and puts
    // the dataset back on the record that was current before.
    void PokazKolumneTabeli(QWidget* Form, db::Dataset& Dataset);

    // The lines PokazListe / PokazKolumneTabeli would show (UI-free parts).
    static QStringList linieListy(const QListWidget* ListBox, int Mode);
    static QStringList linieKolumny(db::Dataset& Dataset);

    // The memo's lines.
    QStringList linie() const;

private:
    void ustawLinie(const QStringList& Linie);
    void pokaz();
};

} // namespace kelm::core
