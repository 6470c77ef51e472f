#pragma once
// The session services of the electrical sources (low and high voltage): the sources of a card
// are rows of its detail table (IDZRODL) under the card row of the session's measurement. Deleting
// a session's detail data deletes its sources; copying them to another session gives every copied
// detail row a copy of its source. Everything runs in the caller's transaction. The table names
// reach the statements as given: the families pass only their own card tables.

#include <QString>
#include <functional>

namespace kelm::db {
class Transaction;
}

namespace kelm::electrical {

using UsunZrodloFn = std::function<void(db::Transaction&, int IdZrodl)>;
using KopiujZrodloFn = std::function<int(db::Transaction&, int IdZrodl)>;
using PytanieZrodel = std::function<bool(const QString& Pytanie)>;

// Deletes the sources of the detail rows of the session's first card row; nothing without one.
void UsunZrodlaKarty(db::Transaction& Tr, const QString& Pomiary, const QString& Szczegoly, int IdSesjaPom,
                     const UsunZrodloFn& Usun);

// Copies factor IdCzynn's detail rows from session Zrodlo into session Cel: a target with rows of
// its own is asked about (No: false, nothing changed) and its rows and their sources deleted;
// every source row is appended under the target's card row with a copy of its source; the
// target's measurement gets status 3 when a row was copied. False, with nothing copied, when the
// target has no card row.
bool KopiujDaneSzczZrodel(db::Transaction& Tr, const QString& Pomiary, const QString& Szczegoly, int IdCzynn,
                          int Zrodlo, int Cel, const PytanieZrodel& Pytaj, const UsunZrodloFn& Usun,
                          const KopiujZrodloFn& Kopiuj);

} // namespace kelm::electrical
