#pragma once
// The probability thresholds P1 and P2 of the five probability-index hazards, each kept as the
// one row of its table (DPrwMech, DPrwWybuch, DPrwPol, DPrwPradNis, DPrwPradWys): read when a
// measurement is created and when its limits are refreshed, written by the thresholds dialog.

#include "factors/electrical/rules/probability_rating.h"

namespace kelm::db {
class Transaction;
}

namespace kelm::electrical {

struct ProgiPrawdWart {
    float P1 = 0.0f;
    float P2 = 0.0f;
};

// The two values of the table's first row; an empty table (or an empty value) gives 0.
ProgiPrawdWart CzytajProgi(db::Transaction& Tr, ProgiPrawd Rodzaj);
// The same in a read-only snapshot of the program connection.
ProgiPrawdWart CzytajProgi(ProgiPrawd Rodzaj);
// Replaces the table's rows by one row: the two values, in force from 1900-01-01 to 2100-01-01,
// Id 1. Runs in the caller's transaction.
void ZapiszProgi(db::Transaction& Tr, ProgiPrawd Rodzaj, ProgiPrawdWart Progi);

} // namespace kelm::electrical
