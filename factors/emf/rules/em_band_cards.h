#pragma once
// The measurement cards of the six field bands before 2001-07-23: the corrections of a measured
// row when it is stored, the card calculation over the rows ("SP" rows only: greatest values,
// doses, total exposure time, the admissible time of three bands), the row statuses and error
// numbers, the fixed-width calculation report and the status texts; and the validation messages of
// the row columns. Told once, with the bands' differences as data.

#include "factors/emf/rules/em_bands.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace kelm::emf {

// One measured row of a band card (the detail table's columns; a band uses those it has).
struct WierszKartyEM {
    int PomiarId = 0;
    int PionNum = 0;
    QString PionTyp;
    QString Czesc; // CZESCCIALA (0 Hz) or STREFACIALA (50 Hz)
    double Czas = 0;
    int RysNum = 0;
    double E07 = 0, E14 = 0, EMaks = 0, WysE = 0;
    double H07 = 0, H14 = 0, HMaks = 0, WysH = 0;
    double PMaks = 0, WysP = 0;
    bool operator==(const WierszKartyEM&) const = default;
};

// What a card's calculation gives.
struct WynikKartyEM {
    // The card row's computed columns with their values.
    QList<std::pair<QString, double>> Kolumny;
    QStringList Raport;
    QStringList Statusy; // per row: "  OK  " or "Błąd n"
    bool Blad = false;
    QString TekstStatusu; // appended to the editor's status text
    // The exposure time handed to the session factor (none: it keeps its own).
    std::optional<double> CzasEksp;
    double Kolumna(const QString& Nazwa) const;
};

// The card calculation. TypPola and TdopDotad: the 0.3-300 GHz card row's field type and stored
// admissible time (kept for a field type other than 0 and 1).
WynikKartyEM ObliczKarteEM(PasmoEM Pasmo, const QList<WierszKartyEM>& Wiersze, int TypPola = 0,
                           double TdopDotad = 0);

// The 0.3-300 GHz admissible time of the card row: 32 or 800 / (P2 + 0.01) by the field type
// (another type keeps Tdop), then at most 8 and above 0 (0.0001).
double TdopKartyEM300G(double P, int TypPola, double Tdop);

// A row as it is stored (all bands but 0.3-300 GHz): negative times, height values and heights
// set to 0, each maximum raised to a greater height value (with its height), E before H. The 0 Hz
// and 1-100 kHz cards tell every correction: OdNowa when the status text starts afresh.
struct PoprawkaWierszaEM {
    WierszKartyEM Wiersz;
    QString Komunikaty;
    bool OdNowa = false;
};
PoprawkaWierszaEM PoprawWierszKartyEM(PasmoEM Pasmo, const WierszKartyEM& Wiersz);

// The message refusing a negative value of the detail column (empty for a column the band does
// not check).
QString KomunikatUjemnejEM(PasmoEM Pasmo, const QString& Kolumna);
// The computed result columns of the card row that an editor opened for a session factor with
// status 0 or 1 sets to 0.
QStringList WynikiKartyZerowaneEM(PasmoEM Pasmo);

} // namespace kelm::emf
