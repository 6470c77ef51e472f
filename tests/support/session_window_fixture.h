#pragma once
// A family's workstation fixture (Base, e.g. derived from FamilyWorkstation) with a user logged
// in with every right and the measurement-session window on the workstation's first session.

#include "core/access_rights.h"
#include "core/program_state.h"
#include "framework/measurement_session_window.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace kelm::test {

template <class Base> class SessionWindowOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        core::programState().ProgramFolder = freshDir(QStringLiteral("session-window"));
        core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        core::ustawZalogowanegoUzytkownika(
            {1, QStringLiteral("admin"), QStringLiteral("admin"), std::make_shared<core::TPrawaDostepu>(w)});
    }
    void TearDown() override {
        window.reset();
        core::resetZalogowanegoUzytkownika();
        Base::TearDown();
    }
    // The window on the workstation's first session, read again from the database.
    framework::TfrmPomiar& otworz() {
        window.reset();
        this->stanowisko.reset();
        window = std::make_unique<framework::TfrmPomiar>();
        EXPECT_TRUE(window->Otworz(this->st().DajSesje().object(0)));
        window->show();
        pumpEvents();
        return *window;
    }

    // The window showing the measurement of the factor (the measurements before it in the list
    // are shown on the way).
    framework::TfrmPomiar& otworz(int IdCzynn) {
        framework::TfrmPomiar& w = otworz();
        for (int i = 0; i < w.lbCzynniki->count(); ++i) {
            w.lbCzynniki->setCurrentRow(i);
            w.lbCzynnikiClick();
            if (w.BiezPomiar && w.BiezPomiar->DajIdCzynn() == IdCzynn) break;
        }
        EXPECT_TRUE(w.BiezPomiar && w.BiezPomiar->DajIdCzynn() == IdCzynn) << IdCzynn;
        return w;
    }
    // Types the measurement date over the field's text as a user does, and leaves the field with Tab.
    void wpiszDatePomiaru(const QString& Data) {
        QTest::mouseClick(window->eData, Qt::LeftButton);
        window->eData->selectAll();
        QTest::keyClicks(window->eData, Data);
        QTest::keyClick(window->eData, Qt::Key_Tab);
        pumpEvents();
    }
    // A click on a check box (its box, not its caption).
    static void kliknijCheckBox(QWidget* CheckBox) {
        QTest::mouseClick(CheckBox, Qt::LeftButton, {}, QPoint(5, CheckBox->height() / 2));
        pumpEvents();
    }
    std::unique_ptr<framework::TfrmPomiar> window;
};

} // namespace kelm::test
