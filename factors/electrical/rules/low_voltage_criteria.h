#pragma once
// The criteria of a low-voltage variant as the criteria window lists them (rows of KWPradNis):
// at most 12, in ascending order of |IdKryterium|, which is also the criterion's position in the
// variant's answers.

#include <QList>
#include <QString>

namespace kelm::electrical {

constexpr int kWierszyKryteriow = 12;

struct KryteriumPradNis {
    // Criterion number (its absolute value); negative for a member of a group of mutually
    // exclusive criteria. 0 marks an empty row.
    int IdKryterium = 0;
    QString Kryterium;
    // Number of parameters, |IlPar| 0..3; negative: the parameter fields are shown whether or
    // not the criterion is met.
    int IlPar = 0;
    // The parameter symbols, each followed by "/".
    QString NazwyPar;
};

// The table of the window from the rows read in ascending IdKryterium order: the first 12 rows,
// up to a row with IdKryterium 0, ordered by |IdKryterium| through exchanges (row j with a later
// row k whenever |k| < |j|; rows of equal absolute value are never exchanged with each other).
QList<KryteriumPradNis> UlozKryteria(QList<KryteriumPradNis> Wiersze);

} // namespace kelm::electrical
