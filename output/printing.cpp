/*
 * Guards a print run: it looks for a reason why printing cannot start, shows it and stops, and
 * otherwise runs the caller's print function and reports its failure. The list of printers comes
 * from a replaceable source, with Qt's own list as the fallback.
 */
#include "output/printing.h"

#include "platform/ui/prompter.h"

#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace kelm::output {

namespace {

std::function<QStringList()>& zrodloDrukarek() {
    // Empty until a source is set, and an empty function selects the system's list.
    static std::function<QStringList()> Zrodlo;
    return Zrodlo;
}

const QString kNieUdalo = u"Nie udało się wydrukować raportu."_s;

} // namespace

QString PowodBrakuDrukarki(const QPrinter& Drukarka, const QStringList& Zainstalowane) {
    // Tested before the list, so that printing to a named PDF file works with no printer
    // installed.
    if (Drukarka.outputFormat() == QPrinter::PdfFormat && !Drukarka.outputFileName().isEmpty()) return {};
    if (Zainstalowane.isEmpty()) return u"W systemie nie zainstalowano żadnej drukarki."_s;
    return {};
}

QStringList ZainstalowaneDrukarki() {
    if (const auto& Zrodlo = zrodloDrukarek()) return Zrodlo();
    return QPrinterInfo::availablePrinterNames();
}

void UstawZrodloDrukarek(std::function<QStringList()> Zrodlo) {
    zrodloDrukarek() = std::move(Zrodlo);
}

bool DrukujNaDrukarce(QPrinter& Drukarka, const std::function<bool()>& Drukowanie, QWidget* Okno) {
    const QString Powod = PowodBrakuDrukarki(Drukarka, ZainstalowaneDrukarki());
    if (!Powod.isEmpty()) {
        ui::prompter().error(u"Błąd"_s, kNieUdalo + u"\n"_s + Powod, Okno);
        return false;
    }
    if (Drukowanie()) return true;
    ui::prompter().error(u"Błąd"_s, kNieUdalo, Okno);
    return false;
}

} // namespace kelm::output
