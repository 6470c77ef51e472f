#pragma once
// What every vibration card calculation shares: the detail rows, the row status, the status
// text of the card and the calculation report written into the editor's memo MeasInfo.

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

namespace kelm::vibration {

// A detail row of a version-1 card (PDRGOP, PDRGKP): effective and peak weighted accelerations
// per axis X, Y, Z [m/s^2] and the exposure time [min].
struct WierszDrganV1 {
    int PomiarId = 0;
    std::array<double, 3> AwRms{};
    std::array<double, 3> AwPeak{};
    int T = 0;
};

// A detail row of a later card (PDRGOP01, PDRGKP01).
struct WierszDrganV23 {
    int PomiarId = 0;
    std::array<double, 3> AwRms{};
    int T = 0;
};

// What a card calculation gives besides its own results.
struct RaportKarty {
    QStringList MeasInfo; // lines of the calculation report
    bool Blad = false;    // some row has an error
    QString Opis;         // the status text shown in DescrData
    int Status = 3;       // StatusPomiaru after a calculation: detail data computed
    int CzasEksp = 0;     // exposure time of the card [min]
};

// "  OK  " for 0, else "Błąd " followed by the error number.
QString StatusWiersza(int NrBledu);
// "Wykonano obliczenia na danych szczegółowych.  ", with "We wprowadzonych danych wystąpił
// błąd.  " appended when a row has an error.
QString OpisStatusuKarty(bool Blad);

// Legend lines of the errors (without the heading "Numery błędów").
QStringList LegendaBledowV1(bool ZWspSzczytu); // errors 1 to 3, and 4 (crest factor) on request
QStringList LegendaBledowV23();                // errors 1 and 2

namespace detail {
// The rows in the order of their activity numbers (POMIARID).
template <typename Wiersz> QList<Wiersz> wgNumeru(QList<Wiersz> Wiersze) {
    std::stable_sort(Wiersze.begin(), Wiersze.end(),
                     [](const Wiersz& a, const Wiersz& b) { return a.PomiarId < b.PomiarId; });
    return Wiersze;
}

// Collects a report: header lines, one line per row with its status, and the closing part.
class PisarzRaportu {
public:
    explicit PisarzRaportu(RaportKarty& R, const QStringList& Naglowek);
    // Writes the row line (Linia receives the row's status text) and notes an error.
    template <typename F> void wiersz(int NrBledu, F&& Linia) {
        if (NrBledu != 0) m_r.Blad = true;
        m_r.MeasInfo.append(Linia(StatusWiersza(NrBledu)));
    }
    void linie(const QStringList& Linie) { m_r.MeasInfo.append(Linie); }
    // The legend under its heading when a row has an error, and the status text.
    void zakoncz(const QStringList& Legenda);

private:
    RaportKarty& m_r;
};
} // namespace detail

} // namespace kelm::vibration
