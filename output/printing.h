#pragma once
// Sending a prepared report to the printer, with the reason told when it cannot be printed.

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace kelm::output {

// Why the report cannot be printed on Drukarka before it is tried: no printer installed in the
// system (Zainstalowane: the names of the installed ones). Empty when it can be tried, printing
// to a file included.
QString PowodBrakuDrukarki(const QPrinter& Drukarka, const QStringList& Zainstalowane);

// The names of the printers installed in the system. Replaceable (tests); nullptr restores the
// system's list.
QStringList ZainstalowaneDrukarki();
void UstawZrodloDrukarek(std::function<QStringList()> Zrodlo);

// Prints by Drukowanie on Drukarka (set up already). A printer that cannot be used is told
// without printing, a print that fails is told too: "Nie udało się wydrukować raportu." with the
// reason when it is known. True when printed.
bool DrukujNaDrukarce(QPrinter& Drukarka, const std::function<bool()>& Drukowanie, QWidget* Okno);

} // namespace kelm::output
