/*
 * Answers the program's prompts from a queue that the test fills beforehand through the expect
 * methods, in the order the prompts will come. Each call of ask records the prompt, optionally
 * shows a real modal box, then takes one entry off the queue and checks it against the prompt.
 * PrompterGuard installs the object and, at the end of its scope, reports entries left over.
 */
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace kelm::test {

using ui::Answer;
using ui::PromptKind;

namespace {

// A modal window over the parent, closed as soon as it has become the active window.
void showAsModal(QWidget* parent) {
    QDialog box(parent);
    box.setObjectName(QStringLiteral("ScriptedPromptBox"));
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, &box, [&box, &ticks] {
        // Gives up after about 5 seconds (1000 ticks of 5 ms), so a box that never becomes active
        // cannot hang the test.
        if (QApplication::activeWindow() == &box || ++ticks > 1000)
            box.accept();
        else
            box.activateWindow();
    });
    // Must start before exec, which returns only once a tick has accepted the box.
    poll.start(5);
    box.exec();
}

} // namespace

ui::Reply ScriptedPrompter::ask(const ui::Prompt& p) {
    calls.append(p);
    if (modal) showAsModal(p.parent);
    const bool okOnly = p.kind == PromptKind::Message || p.kind == PromptKind::Information ||
                        p.kind == PromptKind::Warning || p.kind == PromptKind::Error;
    if (queue.empty()) {
        // allowAnyMessage excuses OK-only kinds alone; a question without an entry still fails.
        if (!(allowAnyMessage && okOnly))
            ADD_FAILURE() << "Unexpected prompt " << ui::promptKindName(p.kind).toStdString() << " \""
                          << p.caption.toStdString() << "\": " << p.text.toStdString();
        // ADD_FAILURE does not stop the test, so the caller still needs an answer.
        return {okOnly ? Answer::Ok : Answer::Cancel, QString(), QString()};
    }
    Expected e = queue.front();
    // Removed before the checks: a mismatch also uses up its entry, and later prompts stay in
    // step.
    queue.pop_front();
    EXPECT_EQ(ui::promptKindName(e.kind).toStdString(), ui::promptKindName(p.kind).toStdString())
        << "prompt text: " << p.text.toStdString();
    if (!e.textContains.isEmpty()) {
        EXPECT_TRUE(p.text.contains(e.textContains))
            << "expected text containing \"" << e.textContains.toStdString() << "\", got \""
            << p.text.toStdString() << "\"";
    }
    return e.reply;
}

ScriptedPrompter& ScriptedPrompter::expect(PromptKind kind, Answer answer, const QString& value,
                                           const QString& textContains) {
    // The third part of the reply, the chosen filter, stays empty here; expectSaveFile fills it.
    queue.push_back({kind, {answer, value, QString()}, textContains});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::expectSaveFile(const QString& path, const QString& selectedFilter) {
    queue.push_back({PromptKind::SaveFile, {Answer::Ok, path, selectedFilter}, QString()});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::expectMessage(const QString& t) {
    return expect(PromptKind::Message, Answer::Ok, {}, t);
}
ScriptedPrompter& ScriptedPrompter::expectWarning(const QString& t) {
    return expect(PromptKind::Warning, Answer::Ok, {}, t);
}
ScriptedPrompter& ScriptedPrompter::expectError(const QString& t) {
    return expect(PromptKind::Error, Answer::Ok, {}, t);
}
ScriptedPrompter& ScriptedPrompter::expectInformation(const QString& t) {
    return expect(PromptKind::Information, Answer::Ok, {}, t);
}

QStringList ScriptedPrompter::texts() const {
    QStringList out;
    for (const auto& c : calls) out << c.text;
    return out;
}

PrompterGuard::PrompterGuard() {
    auto sp = std::make_unique<ScriptedPrompter>();
    // Keeps a plain pointer, since ownership moves to setPrompter on the next line.
    p = sp.get();
    ui::setPrompter(std::move(sp));
}

PrompterGuard::~PrompterGuard() {
    // Has to come before setPrompter(nullptr), after which p may point to a destroyed object.
    EXPECT_TRUE(p->queue.empty()) << p->queue.size() << " expected prompt(s) never came";
    ui::setPrompter(nullptr);
}

} // namespace kelm::test
