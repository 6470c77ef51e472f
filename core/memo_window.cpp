/*
 * Shows lines of text in a maximized modal window. Each public Pokaz method turns its source into
 * a QStringList, passes it to ustawLinie, which replaces the previous content, and ends in pokaz,
 * which blocks until the window is closed. The static line builders need no window, but
 * linieKolumny moves the dataset's cursor, and it is PokazKolumneTabeli that puts it back.
 */
#include "core/memo_window.h"

#include "platform/db/dataset.h"
#include "platform/db/field.h"
#include "platform/ui/help_service.h"
#include "platform/ui/tcolor.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::core {

TMemForm::TMemForm(QWidget* parent) : QDialog(parent) {
    setObjectName(u"MemForm"_s);
    setWindowTitle(u"Pomocniczy raport z obliczeń"_s);
    ui::setHelpContext(this, KontekstPomocy);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    DestMem = new QPlainTextEdit(this);
    DestMem->setObjectName(u"DestMem"_s);
    DestMem->setLineWrapMode(QPlainTextEdit::NoWrap);
    DestMem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DestMem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont f(u"Courier New"_s);
    f.setStyleHint(QFont::Monospace);
    DestMem->setFont(f);
    QPalette pal = DestMem->palette();
    pal.setColor(QPalette::Text, ui::toQColor(ui::clBlue));
    pal.setColor(QPalette::Base, ui::toQColor(15987699));
    DestMem->setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DestMem);
    resize(640, 480);
}

QStringList TMemForm::linie() const {
    const QString text = DestMem->toPlainText();
    // Splitting an empty string would give one empty line, so an empty memo is turned into an
    // empty list explicitly.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TMemForm::ustawLinie(const QStringList& Linie) {
    DestMem->setPlainText(Linie.join(u'\n'));
}

void TMemForm::pokaz() {
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TMemForm::PokazMemo(QWidget* /*Form*/, const QStringList& Memo) {
    ustawLinie(Memo);
    pokaz();
}

void TMemForm::PokazMemo(QWidget* Form, const QPlainTextEdit* Memo) {
    const QString text = Memo ? Memo->toPlainText() : QString();
    PokazMemo(Form, text.isEmpty() ? QStringList() : text.split(u'\n'));
}

QStringList TMemForm::linieListy(const QListWidget* ListBox, int Mode) {
    QStringList out;
    if (!ListBox) return out;
    for (int i = 0; i < ListBox->count(); ++i) {
        const QListWidgetItem* item = ListBox->item(i);
        // For an item "Toluen" with identifier 12, Mode 1 gives "Toluen" and any other Mode "12 -
        // Toluen". An item without the role data gives " - Toluen".
        if (Mode == 1)
            out << item->text();
        else
            out << item->data(IdCzynnikaRole).toString() + u" - "_s + item->text();
    }
    return out;
}

void TMemForm::PokazListe(QWidget* /*Form*/, const QListWidget* ListBox, int Mode) {
    ustawLinie(linieListy(ListBox, Mode));
    pokaz();
}

QStringList TMemForm::linieKolumny(db::Dataset& Dataset) {
    QStringList out;
    Dataset.first();
    const int ile = Dataset.recordCount();
    for (int i = 0; i < ile; ++i) {
        // Field indexes start at 0, so 1 is the second field. A dataset with a single field yields
        // an empty line per record.
        out << (Dataset.fieldCount() > 1 ? Dataset.field(1).text() : QString());
        Dataset.next();
    }
    return out;
}

void TMemForm::PokazKolumneTabeli(QWidget* /*Form*/, db::Dataset& Dataset) {
    const db::Bookmark zakladka = Dataset.bookmark();
    const int pozycja = Dataset.currentIndex();
    Dataset.disableControls();
    struct Przywroc {
        db::Dataset& ds;
        db::Bookmark zakladka;
        int pozycja;
        ~Przywroc() {
            // Runs after pokaz returns, so the controls stay disabled while the window is open. If
            // the bookmark no longer matches a record, the old index is used, capped to the last
            // row: index 9 with 5 records left goes to 4. The cursor is restored before the
            // controls are enabled, so they show the right record at once.
            if (!ds.isEmpty() && !ds.gotoBookmark(zakladka) && pozycja >= 0)
                ds.moveTo(qMin(pozycja, ds.recordCount() - 1));
            ds.enableControls();
        }
    } przywroc{Dataset, zakladka, pozycja};
    ustawLinie(linieKolumny(Dataset));
    pokaz();
}

} // namespace kelm::core
