#pragma once
// The checked pages of a printout read as a user reads them: with KELM_PAGE_PDF_DIR set, the
// first two pages go to <dir>/<name>.pdf (page images as the program's PDF export makes them),
// for `pdftoppm -png` and a look by eye; without it nothing is written.
#include "output/pdf_writer.h"
#include "platform/report/page.h"
#include "platform/report/render.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace kelm::test {
inline void pagePdf(const std::vector<report::Page>& pages, QString name) {
    const QString dir = qEnvironmentVariable("KELM_PAGE_PDF_DIR");
    if (dir.isEmpty() || pages.empty()) return;
    name.replace(u' ', u'_').replace(u'/', u'_');
    output::TPrintPDF pdf;
    pdf.FileName = dir + u'/' + name + QStringLiteral(".pdf");
    pdf.PageWidth = int(pages[0].size.width() * 72 / 96);
    pdf.PageHeight = int(pages[0].size.height() * 72 / 96);
    pdf.BeginDoc();
    for (size_t i = 0; i < std::min<size_t>(pages.size(), 2); ++i) {
        if (i) pdf.NewPage();
        pdf.DrawBitmap(0, 0, report::renderToImage(pages[i], 150));
    }
    pdf.EndDoc();
}
} // namespace kelm::test
