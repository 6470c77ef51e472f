#pragma once
// Every message box, question, input box, file dialog and print dialog of the
// program goes through the prompter. The default one shows Qt dialogs; tests
// install a scripted one.

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;
class QPrinter;

namespace kelm::ui {

enum class PromptKind {
    Message,        // plain message (ShowMessage): OK only
    Information,    // information box: OK only
    Warning,        // warning box: OK only
    Error,          // error box: OK only
    YesNo,          // question with Yes / No
    YesNoCancel,    // question with Yes / No / Cancel
    OkCancel,       // confirmation with OK / Cancel
    InputLine,      // one line of text
    OpenFile,       // choose an existing file
    SaveFile,       // choose a file name to write
    Folder,         // choose a folder
    Print,          // print dialog for a printer
};

enum class Answer { Ok, Cancel, Yes, No };

// What is asked: the kind, caption and text shown, and the extras some kinds use.
struct Prompt {
    PromptKind kind = PromptKind::Message;
    QString caption;
    QString text;
    QString value;   // initial text (input line), folder or file name (file dialogs)
    QString filter;  // file dialogs: "PDF (*.pdf);;Wszystkie (*.*)"
    Answer defaultAnswer = Answer::Ok;
    QWidget* parent = nullptr;
    QPrinter* printer = nullptr;
};

// The answer: the button chosen and, for input and file dialogs, the text or path.
struct Reply {
    Answer answer = Answer::Ok;
    QString value = {};
    QString selectedFilter = {};  // file dialogs: the filter the user chose
};

QString promptKindName(PromptKind kind);

class Prompter {
public:
    virtual ~Prompter();
    virtual Reply ask(const Prompt& prompt) = 0;

    // Convenience calls; all of them end in ask(), after which the window that asked, when it
    // was the active one, is made the active one again: a box may leave no window active (no
    // window manager to give the activation back), and focus moves, and with them the checks on
    // leaving a field, would then not reach it.
    void message(const QString& text, QWidget* parent = nullptr);
    void information(const QString& caption, const QString& text, QWidget* parent = nullptr);
    void warning(const QString& caption, const QString& text, QWidget* parent = nullptr);
    void error(const QString& caption, const QString& text, QWidget* parent = nullptr);
    Answer yesNo(const QString& caption, const QString& text, Answer defaultAnswer = Answer::Yes,
                 QWidget* parent = nullptr);
    Answer yesNoCancel(const QString& caption, const QString& text, Answer defaultAnswer = Answer::Yes,
                       QWidget* parent = nullptr);
    Answer okCancel(const QString& caption, const QString& text, Answer defaultAnswer = Answer::Ok,
                    QWidget* parent = nullptr);
    // Returns false when the user cancelled; value holds the text typed.
    bool inputLine(const QString& caption, const QString& label, QString& value, QWidget* parent = nullptr);
    // Empty path when cancelled.
    QString openFile(const QString& caption, const QString& startPath, const QString& filter,
                     QWidget* parent = nullptr);
    QString saveFile(const QString& caption, const QString& startPath, const QString& filter,
                     QWidget* parent = nullptr);
    // As saveFile, and also hands back the filter chosen (empty when cancelled).
    QString saveFile(const QString& caption, const QString& startPath, const QString& filter,
                     QString& selectedFilter, QWidget* parent = nullptr);
    QString folder(const QString& caption, const QString& startPath, QWidget* parent = nullptr);
    bool print(QPrinter* printer, QWidget* parent = nullptr);

private:
    Reply askAndReturn(const Prompt& prompt);
};

// Shows real Qt dialogs.
class QtPrompter : public Prompter {
public:
    Reply ask(const Prompt& prompt) override;
};

// The program-wide prompter. A QtPrompter until another is installed.
Prompter& prompter();
// Installs a prompter (the previous one is destroyed); nullptr restores the Qt one.
void setPrompter(std::unique_ptr<Prompter> p);

// The program's title ("ryzyko"): the caption of the message and input boxes that have none of
// their own. Empty until set (Qt then shows the executable's name).
void setProgramTitle(const QString& title);
QString programTitle();

} // namespace kelm::ui
