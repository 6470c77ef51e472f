#pragma once
// Printing prepared pages through QPrinter.

#include "platform/report/page.h"
#include "platform/report/report.h"

class QPrinter;
class QWidget;

namespace kelm::report {

// Paper size and orientation of the report on the printer; the pages carry their own
// margins, so the printer prints the full page.
void setupPrinter(QPrinter& printer, PageSize size, Orientation orientation);

// Prints pages on a printer that is set up already (no dialog), within the printer's
// page range (all pages when none is chosen). False when nothing could be printed.
bool printPages(const std::vector<Page>& pages, QPrinter& printer);

// Prepares the report and prints each page as soon as it is made (prepareTo), on a printer that
// is set up already, within the printer's page range: memory does not grow with the page count.
// False when nothing could be printed.
bool printStreamed(Report& report, QPrinter& printer);

// Prints the report's prepared pages after the print dialog (through the prompter).
// Without a printer a high-resolution one is made. False when cancelled or failed.
bool printReport(const Report& report, QWidget* parent = nullptr, QPrinter* printer = nullptr);

} // namespace kelm::report
