#pragma once
// What the families' measurement classes and kinds do with the general part of a measurement:
// store the multiples their rules computed, and fill the confidence statement from the options.

#include "core/worker_groups.h"

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

class TGenPomCzynnika;

// Stores the multiples that ObliczKrotn computed (MAKS_ and WYB_ of the four groups).
void UstawKrotnosci(TGenPomCzynnika& P, const core::KrotnosciPomiaru& k);

// The confidence-level statement of the options (OPARAM), read once per transaction, for a
// measurement without one while the uncertainty option is on.
void UzupelnijPozUfnosc(TGenPomCzynnika& P, db::Transaction& Tr);

} // namespace kelm::framework
