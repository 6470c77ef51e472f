/*
 * Sends prepared pages to a printer, either from a finished list or one by one while the report is
 * being laid out. Both ways honour the printer's page range and draw through renderPage at the
 * printer's resolution. printReport adds the dialog and then hands over to printPages; the other
 * two expect a printer that has been set up.
 */
#include "platform/report/print.h"

#include "platform/report/render.h"
#include "platform/ui/prompter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <limits>

namespace kelm::report {

void setupPrinter(QPrinter& printer, PageSize size, Orientation orientation) {
    printer.setPageSize(QPageSize(size == PageSize::Letter ? QPageSize::Letter : QPageSize::A4));
    printer.setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool printPages(const std::vector<Page>& pages, QPrinter& printer) {
    if (pages.empty()) return false;
    const int count = static_cast<int>(pages.size());
    int from = 1, to = count;
    // An end of 0 means up to the last page. Of 10 pages, a range from 8 to 20 prints 8 to 10, and
    // one from 12 prints nothing.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(count, printer.toPage() > 0 ? printer.toPage() : count);
    }
    if (from > to) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const double dpi = printer.resolution();
    for (int i = from; i <= to; ++i) {
        // Beginning the painter already opens the first sheet, so only later pages ask for a new
        // one.
        if (i > from && !printer.newPage()) {
            painter.end();
            return false;
        }
        renderPage(pages[static_cast<size_t>(i - 1)], painter, dpi);
    }
    return painter.end();
}

bool printStreamed(Report& report, QPrinter& printer) {
    int from = 1, to = std::numeric_limits<int>::max();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        if (printer.toPage() > 0) to = printer.toPage();
    }
    QPainter painter;
    bool started = false, ok = true;
    int printed = 0;
    report.prepareTo([&](Page&& page) {
        // Pages outside the range, or after a failure, are dropped, but the report is still
        // prepared to its end.
        if (!ok || page.number < from || page.number > to) return;
        // The painter begins with the first page in range, so no print job is started when there
        // is none.
        if (!started) {
            started = ok = painter.begin(&printer);
        } else if (!printer.newPage()) {
            ok = false;
        }
        if (!ok) return;
        renderPage(page, painter, printer.resolution());
        ++printed;
    });
    if (started && !painter.end()) ok = false;
    return ok && printed > 0;
}

bool printReport(const Report& report, QWidget* parent, QPrinter* printer) {
    std::unique_ptr<QPrinter> own;
    if (!printer) {
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = own.get();
    }
    // Set before the dialog, so that it opens with the report's paper and orientation.
    setupPrinter(*printer, report.pageSize(), report.orientation());
    const int count = static_cast<int>(report.pages().size());
    if (count == 0) return false;
    // A range reaching past this report's pages, perhaps left from an earlier print, is cleared.
    if (printer->fromPage() > count || printer->toPage() > count) printer->setFromTo(0, 0);
    if (!ui::prompter().print(printer, parent)) return false;
    return printPages(report.pages(), *printer);
}

} // namespace kelm::report
