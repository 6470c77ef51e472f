/*
 * Puts questions, messages and file, folder or print choices to the user through one replaceable
 * object. The convenience methods pack their arguments into a Prompt and send it through
 * askAndReturn to ask, then unpack the Reply into a plain result; QtPrompter answers with Qt's
 * dialogs. Callers reach the object through prompter(), which creates a QtPrompter when none is
 * set. The program title is shared state, read each time a box without a caption opens.
 */
#include "platform/ui/prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace kelm::ui {

// The switch has no default, so a compiler that checks enums can point out a kind without a name;
// a value outside the cases gives an empty string.
QString promptKindName(PromptKind kind) {
    switch (kind) {
    case PromptKind::Message: return QStringLiteral("Message");
    case PromptKind::Information: return QStringLiteral("Information");
    case PromptKind::Warning: return QStringLiteral("Warning");
    case PromptKind::Error: return QStringLiteral("Error");
    case PromptKind::YesNo: return QStringLiteral("YesNo");
    case PromptKind::YesNoCancel: return QStringLiteral("YesNoCancel");
    case PromptKind::OkCancel: return QStringLiteral("OkCancel");
    case PromptKind::InputLine: return QStringLiteral("InputLine");
    case PromptKind::OpenFile: return QStringLiteral("OpenFile");
    case PromptKind::SaveFile: return QStringLiteral("SaveFile");
    case PromptKind::Folder: return QStringLiteral("Folder");
    case PromptKind::Print: return QStringLiteral("Print");
    }
    return QString();
}

Prompter::~Prompter() = default;

// Wraps ask so that the window the user was working in is active again afterwards. The dialog runs
// its own event loop, in which that window may be closed or deleted; the QPointer then reads as
// null and nothing is activated.
Reply Prompter::askAndReturn(const Prompt& prompt) {
    // Only the window that was the active one gets the activation back.
    QPointer<QWidget> asking = QApplication::activeWindow();
    // A prompt raised for a parent in some other window must not pull the activation back to the
    // one that happened to be active.
    if (prompt.parent && asking != prompt.parent->window()) asking = nullptr;
    const Reply r = ask(prompt);
    // While another modal dialog is still open, it blocks the windows below it, so the activation
    // is returned only if no modal is left or the asking window is itself that modal.
    const QWidget* modal = QApplication::activeModalWidget();
    if (asking && asking->isVisible() && QApplication::activeWindow() != asking &&
        (!modal || modal == asking))
        asking->activateWindow();
    return r;
}

void Prompter::message(const QString& text, QWidget* parent) {
    askAndReturn({PromptKind::Message, QString(), text, {}, {}, Answer::Ok, parent, nullptr});
}

void Prompter::information(const QString& caption, const QString& text, QWidget* parent) {
    askAndReturn({PromptKind::Information, caption, text, {}, {}, Answer::Ok, parent, nullptr});
}

void Prompter::warning(const QString& caption, const QString& text, QWidget* parent) {
    askAndReturn({PromptKind::Warning, caption, text, {}, {}, Answer::Ok, parent, nullptr});
}

void Prompter::error(const QString& caption, const QString& text, QWidget* parent) {
    askAndReturn({PromptKind::Error, caption, text, {}, {}, Answer::Ok, parent, nullptr});
}

// The default answer only chooses the preselected button; the result is what the user picks.
Answer Prompter::yesNo(const QString& caption, const QString& text, Answer defaultAnswer, QWidget* parent) {
    return askAndReturn({PromptKind::YesNo, caption, text, {}, {}, defaultAnswer, parent, nullptr}).answer;
}

Answer Prompter::yesNoCancel(const QString& caption, const QString& text, Answer defaultAnswer,
                             QWidget* parent) {
    return askAndReturn({PromptKind::YesNoCancel, caption, text, {}, {}, defaultAnswer, parent, nullptr})
        .answer;
}

Answer Prompter::okCancel(const QString& caption, const QString& text, Answer defaultAnswer, QWidget* parent) {
    return askAndReturn({PromptKind::OkCancel, caption, text, {}, {}, defaultAnswer, parent, nullptr}).answer;
}

bool Prompter::inputLine(const QString& caption, const QString& label, QString& value, QWidget* parent) {
    Reply r = askAndReturn({PromptKind::InputLine, caption, label, value, {}, Answer::Ok, parent, nullptr});
    // On cancel the caller's value stays untouched, so it can be passed in as the initial text
    // without keeping a copy.
    if (r.answer != Answer::Ok) return false;
    value = r.value;
    return true;
}

QString Prompter::openFile(const QString& caption, const QString& startPath, const QString& filter,
                           QWidget* parent) {
    Reply r = askAndReturn(
        {PromptKind::OpenFile, caption, QString(), startPath, filter, Answer::Ok, parent, nullptr});
    // An empty path means the user cancelled, so callers test the result for emptiness.
    return r.answer == Answer::Ok ? r.value : QString();
}

QString Prompter::saveFile(const QString& caption, const QString& startPath, const QString& filter,
                           QWidget* parent) {
    Reply r = askAndReturn(
        {PromptKind::SaveFile, caption, QString(), startPath, filter, Answer::Ok, parent, nullptr});
    return r.answer == Answer::Ok ? r.value : QString();
}

QString Prompter::saveFile(const QString& caption, const QString& startPath, const QString& filter,
                           QString& selectedFilter, QWidget* parent) {
    Reply r = askAndReturn(
        {PromptKind::SaveFile, caption, QString(), startPath, filter, Answer::Ok, parent, nullptr});
    // Unlike the value of inputLine, selectedFilter is overwritten on cancel too: it becomes
    // empty.
    selectedFilter = r.answer == Answer::Ok ? r.selectedFilter : QString();
    return r.answer == Answer::Ok ? r.value : QString();
}

QString Prompter::folder(const QString& caption, const QString& startPath, QWidget* parent) {
    Reply r =
        askAndReturn({PromptKind::Folder, caption, QString(), startPath, {}, Answer::Ok, parent, nullptr});
    return r.answer == Answer::Ok ? r.value : QString();
}

// The printer stays the caller's; true means the dialog was accepted, and the printing itself is
// left to the caller.
bool Prompter::print(QPrinter* printer, QWidget* parent) {
    return askAndReturn({PromptKind::Print, QString(), QString(), {}, {}, Answer::Ok, parent, printer})
               .answer == Answer::Ok;
}

namespace {

QMessageBox::StandardButton toButton(Answer a) {
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// Takes the int that QMessageBox::exec returns; any code other than Yes, No or Ok counts as
// Cancel.
Answer fromButton(int b) {
    switch (b) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

Reply messageBox(const Prompt& p, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, p.caption, p.text, buttons, p.parent);
    // The default is set only if its button is shown. A YesNo prompt with default Cancel has just
    // Yes and No, so the test gives zero and Qt picks the default button itself.
    if (buttons & toButton(p.defaultAnswer)) box.setDefaultButton(toButton(p.defaultAnswer));
    return {fromButton(box.exec()), QString(), QString()};
}

} // namespace

namespace {
// Built on first use, so it is ready whatever the order in which static objects are initialised.
QString& title() {
    static QString t;
    return t;
}
} // namespace

void setProgramTitle(const QString& t) {
    title() = t;
}

QString programTitle() {
    return title();
}

// Maps each kind to one dialog and blocks until it closes. It works on a copy of the prompt, so
// filling in the caption does not change the caller's.
Reply QtPrompter::ask(const Prompt& prompt) {
    // Message and input boxes without a caption of their own carry the program's title; the
    // file and print dialogs keep Qt's own (translated) titles.
    Prompt p = prompt;
    const bool box = p.kind != PromptKind::OpenFile && p.kind != PromptKind::SaveFile &&
                     p.kind != PromptKind::Folder && p.kind != PromptKind::Print;
    if (box && p.caption.isEmpty()) p.caption = programTitle();
    switch (p.kind) {
    case PromptKind::Message:
    case PromptKind::Information: return messageBox(p, QMessageBox::Information, QMessageBox::Ok);
    case PromptKind::Warning: return messageBox(p, QMessageBox::Warning, QMessageBox::Ok);
    case PromptKind::Error: return messageBox(p, QMessageBox::Critical, QMessageBox::Ok);
    case PromptKind::YesNo: return messageBox(p, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    case PromptKind::YesNoCancel:
        return messageBox(p, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    case PromptKind::OkCancel:
        return messageBox(p, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel);
    case PromptKind::InputLine: {
        bool ok = false;
        QString v = QInputDialog::getText(p.parent, p.caption, p.text, QLineEdit::Normal, p.value, &ok);
        // The text travels back even on cancel; inputLine checks the answer before using it.
        return {ok ? Answer::Ok : Answer::Cancel, v, QString()};
    }
    case PromptKind::OpenFile: {
        QString chosen;
        QString f = QFileDialog::getOpenFileName(p.parent, p.caption, p.value, p.filter, &chosen);
        // The static file dialogs report a cancel only by an empty path, which becomes
        // Answer::Cancel here; the folder case below does the same.
        return {f.isEmpty() ? Answer::Cancel : Answer::Ok, f, chosen};
    }
    case PromptKind::SaveFile: {
        QString chosen;
        QString f = QFileDialog::getSaveFileName(p.parent, p.caption, p.value, p.filter, &chosen);
        return {f.isEmpty() ? Answer::Cancel : Answer::Ok, f, chosen};
    }
    case PromptKind::Folder: {
        QString f = QFileDialog::getExistingDirectory(p.parent, p.caption, p.value);
        return {f.isEmpty() ? Answer::Cancel : Answer::Ok, f, QString()};
    }
    case PromptKind::Print: {
        // Without a printer there is nothing to set up, so the prompt counts as cancelled and no
        // dialog opens.
        if (!p.printer) return {Answer::Cancel, QString(), QString()};
        QPrintDialog dlg(p.printer, p.parent);
        return {dlg.exec() == QDialog::Accepted ? Answer::Ok : Answer::Cancel, QString(), QString()};
    }
    }
    // Reached only by a kind outside the cases; Cancel keeps callers from acting on it.
    return {Answer::Cancel, QString(), QString()};
}

namespace {
std::unique_ptr<Prompter>& current() {
    static std::unique_ptr<Prompter> p;
    return p;
}
} // namespace

Prompter& prompter() {
    // Held by reference so that the new object lands in the shared pointer and later calls reuse
    // it.
    auto& p = current();
    if (!p) p = std::make_unique<QtPrompter>();
    return *p;
}

// Takes ownership and destroys the previous prompter, so references obtained from prompter()
// before this call must not be used afterwards. Passing null brings back a QtPrompter at the next
// prompter() call.
void setPrompter(std::unique_ptr<Prompter> p) { current() = std::move(p); }

} // namespace kelm::ui
