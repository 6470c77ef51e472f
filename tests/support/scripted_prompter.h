#pragma once
// A prompter for tests: records every prompt and answers from a queue of expectations.
// A prompt with no expectation left fails the running test.

#include "platform/ui/prompter.h"

#include <QList>
#include <deque>

namespace kelm::test {

struct Expected {
    ui::PromptKind kind;
    ui::Reply reply;
    QString textContains;  // empty: any text
};

class ScriptedPrompter : public ui::Prompter {
public:
    ui::Reply ask(const ui::Prompt& p) override;

    // Queue the answer for the next prompt; the kind must match.
    ScriptedPrompter& expect(ui::PromptKind kind, ui::Answer answer = ui::Answer::Ok,
                             const QString& value = QString(), const QString& textContains = QString());
    // A save dialog answered with a path and the filter chosen.
    ScriptedPrompter& expectSaveFile(const QString& path, const QString& selectedFilter = QString());
    // Shortcuts for the common cases.
    ScriptedPrompter& expectMessage(const QString& textContains = QString());
    ScriptedPrompter& expectWarning(const QString& textContains = QString());
    ScriptedPrompter& expectError(const QString& textContains = QString());
    ScriptedPrompter& expectInformation(const QString& textContains = QString());

    QList<ui::Prompt> calls;  // every prompt seen, in order
    std::deque<Expected> queue;
    bool allowAnyMessage = false;  // tolerate unexpected OK-only prompts (still recorded)
    // Each prompt is also shown as a modal window over its parent until it is the active window,
    // as a real box is: the window that asked loses the activation and, the box closed, nothing
    // but the program gives it back (as on a screen without a window manager).
    bool modal = false;

    // Texts of the recorded prompts.
    QStringList texts() const;
};

// Installs a ScriptedPrompter for the lifetime of the guard and checks on destruction
// that every queued expectation was used.
class PrompterGuard {
public:
    PrompterGuard();
    ~PrompterGuard();
    ScriptedPrompter& operator*() { return *p; }
    ScriptedPrompter* operator->() { return p; }

private:
    ScriptedPrompter* p;
};

} // namespace kelm::test
