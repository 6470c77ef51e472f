// A form destroyed while one of its fields has the focus: Qt hides the window and deletes the
// widgets after the form's own destructor has run, and the field losing the focus then signals
// the form. Ended quietly, no handler of the form runs once its destruction has begun.

#include "platform/ui/form_end.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Calls {
    int whileAlive = 0;
    int duringDestruction = 0;
};

class Form : public QWidget {
public:
    Form(Calls& calls, bool quiet) : m_quiet(quiet) {
        auto* l = new QVBoxLayout(this);
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        l->addWidget(first);
        l->addWidget(second);
        // The handler touches nothing of the form, so the case without endQuietly stays defined.
        connect(first, &QLineEdit::editingFinished, this, [&calls, destroying = m_destroying] {
            (*destroying ? calls.duringDestruction : calls.whileAlive)++;
        });
    }
    ~Form() override {
        if (m_quiet) kelm::ui::endQuietly(this);
        *m_destroying = true;
    }
    QLineEdit* first;
    QLineEdit* second;

private:
    bool m_quiet;
    std::shared_ptr<bool> m_destroying = std::make_shared<bool>(false);
};

// Shows the form with the focus in its first field, then destroys it.
Calls destroyWithFocusInside(bool quiet) {
    Calls calls;
    auto* f = new Form(calls, quiet);
    f->show();
    EXPECT_TRUE(kelm::test::makeActive(f));
    f->first->setFocus();
    QTest::keyClicks(f->first, u"12"_s); // a field signals its exit once it was changed
    kelm::test::pumpEvents();
    EXPECT_EQ(QApplication::focusWidget(), f->first);
    delete f;
    return calls;
}

TEST(FormEnd, AFieldLeftWhileTheFormIsDestroyedSignalsNothing) {
    // Without it the field's exit reaches the form whose destructor has already run.
    const Calls loud = destroyWithFocusInside(false);
    EXPECT_EQ(loud.duringDestruction, 1) << "the fault this guards against";

    const Calls quiet = destroyWithFocusInside(true);
    EXPECT_EQ(quiet.duringDestruction, 0);
    EXPECT_EQ(quiet.whileAlive, 0);
}

TEST(FormEnd, WhileTheFormLivesItsFieldsSignalAsBefore) {
    Calls calls;
    Form f(calls, true);
    f.show();
    ASSERT_TRUE(kelm::test::makeActive(&f));
    f.first->setFocus();
    QTest::keyClicks(f.first, u"12"_s);
    f.second->setFocus();
    kelm::test::pumpEvents();
    EXPECT_EQ(calls.whileAlive, 1);
}

} // namespace
