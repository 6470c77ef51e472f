#pragma once
// Checks of the family's card printouts: the texts of the prepared pages, a control's text, the
// comparison with a checked-in page dump, and the export of the preview to PDF read back by
// poppler.

#include "output/preview_window.h"
#include "platform/report/inspect.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelm::test::wydruki {

inline QStringList Teksty(const std::vector<report::Page>& Strony) {
    QStringList t;
    for (const auto& s : Strony)
        t << report::pageTexts(s);
    return t;
}

inline std::optional<report::TextInfo> Tekst(const std::vector<report::Page>& Strony,
                                             const QString& Kontrolka) {
    for (const auto& s : Strony)
        if (auto t = report::findText(s, Kontrolka)) return t;
    return std::nullopt;
}

// The pages against tests/factors/vibration_lighting/golden/<Plik>.
inline void PorownajZWzorcem(const std::vector<report::Page>& Strony, const QString& Plik) {
    const auto g = report::compareWithGolden(
        report::dumpPages(Strony),
        sourceDir() + QStringLiteral("/tests/factors/vibration_lighting/golden/") + Plik);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// The preview window the dispatcher left open; nullptr when there is none.
inline output::TfrmPodglad* OtwartyPodglad() {
    output::TfrmPodglad* podglad = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<output::TfrmPodglad*>(w); p && p->isVisible()) podglad = p;
    return podglad;
}

// Exports the preview to a PDF file, checks that poppler reads all its pages, and closes it.
inline void EksportujDoPdf(output::TfrmPodglad* Podglad, ScriptedPrompter& Prompter) {
    QTemporaryDir dir;
    const QString plik = dir.path() + QStringLiteral("/karta.pdf");
    Podglad->OtworzPlik = [](const QString&) { return true; };
    Prompter.expectSaveFile(plik);
    ASSERT_TRUE(Podglad->bbPDFClick());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {plik});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString wynik = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_EQ(info.exitCode(), 0) << wynik.toStdString();
    EXPECT_TRUE(wynik.contains(
        QRegularExpression(QStringLiteral("Pages:\\s+") + QString::number(Podglad->qrPodglad->pageCount()))))
        << wynik.toStdString();
    Podglad->close();
    delete Podglad;
}

} // namespace kelm::test::wydruki
