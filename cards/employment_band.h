#pragma once
// The employment table of the title page of the safety card and of the registry: a label column
// (with the common cell "w tym:" of the sub-lines) and four year columns, one line per call.

#include <QString>
#include <array>
#include <vector>

namespace kelm::report {
class Band;
class Label;
class Report;
class Shape;
} // namespace kelm::report

namespace kelm::cards {

class PasmoZatrudnienia {
public:
    // One line of the table.
    struct Linia {
        QString Etykieta;
        bool Podlinia = false; // a sub-line, indented beside the common "w tym:" cell
        bool WTym = false;     // the line that carries "w tym:"
        bool DoPrawej = false; // the label placed at the right of its column
        bool Podwojna = false; // twice as high, the label wrapped
        std::array<QString, 4> Wartosci;
    };

    // Adds the table's sub-detail bZatr with its header bZatrHead (HeaderHeight high) to the report.
    PasmoZatrudnienia(report::Report& Raport, double SzerEtykiety, double SzerKolumny, double WysNaglowka);
    void Ustaw(const Linia& L);

    report::Band *bZatr = nullptr, *bZatrHead = nullptr;
    report::Label *lLabel = nullptr, *lLabel15 = nullptr;
    std::array<report::Label*, 4> lZatr{};

private:
    double m_szerEtykiety;
    std::vector<report::Shape*> m_ramki;
};

} // namespace kelm::cards
