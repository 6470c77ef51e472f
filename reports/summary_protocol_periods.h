#pragma once
// The summary measurement protocols' dispatch (UI-free): for each factor kind of the protocol
// dialog (its tag) the check box, the protocol forms by regulation period and the factor-id pair
// the protocol receives; and the split of a chosen period at the regulation dates into one run per
// period, each with its form and its part of the period, or the refusal of dates that do not fit.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::reports {

// One factor kind of the dispatch.
struct WierszZestawienia {
    int Tag = 0;
    QString Pole;                // the check box ("cbHalasFiz"); empty for the own-factor methods
    QString Tytul;               // its caption, the protocol's title
    QStringList Czlonkowie;      // the protocol form of each period, oldest first
    QList<QDate> Daty;           // the first day of each period after the first (one fewer than forms)
    int IdOd = 0, IdDo = 0;      // the factor-id pair (own factors: chosen in the dialog)
    bool Wlasny = false;         // an own-factor method (tags 18 to 29)
    bool PodzialKolejny = false; // three periods split pairwise, as ultrasound is
};

// The rows in the order of the dialog's boxes; the predefined kinds first.
const QList<WierszZestawienia>& TabelaZestawien();
// The row of a tag; nullptr for a tag without one (30: nothing runs).
const WierszZestawienia* WierszTagu(int Tag);

// One protocol of a split: its form and part of the period.
struct PrzebiegZestawienia {
    QString Czlonek;
    QDate Od, Do;
    bool operator==(const PrzebiegZestawienia&) const = default;
};
// The runs of a chosen period (start Od, end Do, whole days). Komunikat: the information shown
// before the runs of a split (empty without one); Odmowa: the refusal shown instead of any run.
struct PodzialOkresu {
    QList<PrzebiegZestawienia> Przebiegi;
    QString Komunikat;
    QString Odmowa;
};
PodzialOkresu PodzielOkres(const WierszZestawienia& W, const QDate& Od, const QDate& Do);

// The refusal of dates that do not fit the periods.
QString OdmowaDat();

} // namespace kelm::reports
