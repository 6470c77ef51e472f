#pragma once
// Illuminance (10300), uniformity (10500) and colour rendering (10700) of one session share their
// measuring points: before one of their cards opens, its own reading tables are compared with
// those of the other two measurements of the same card version and, when its own are empty (or
// the user agrees to drop them after the partner's changed), filled from a partner's rows.
// A take-over marks the measurement with status -1 for its card editor.
//
// The statements run in the caller's transaction; database errors reach the caller.

#include "framework/family_registry.h"

#include <QString>

namespace kelm::db {
class Transaction;
}

namespace kelm::lighting {

// The measurements of the session: factor, session factor id and card version of each.
using PomiarySesji = QList<framework::CardOpening::Pomiar>;

inline const QString kBezZmian = QStringLiteral("bez zmian");
inline const QString kBrakDanych = QStringLiteral("brak danych");

// "bez zmian", "brak danych" (own rows or every partner's rows missing), or the name of the
// partner's table whose rows differ from the measurement's own.
QString PorownajDaneOswietl(int F, int IdPom, int V, const PomiarySesji& Pomiary, db::Transaction& Tr);
// Deletes the measurement's own reading rows of its card version (sub-rows first).
void UsunDaneSzczOswietl(int F, int IdPom, int V, db::Transaction& Tr);
// Fills the measurement's empty reading tables from a partner; after a take-over the session
// factor's status becomes -1. Own rows are never overwritten.
void PrzepiszDaneOswietl(int F, int IdPom, int V, int IdSesji, const PomiarySesji& Pomiary,
                         db::Transaction& Tr);

// The step before a lighting card opens: compare, ask before dropping own rows when a
// partner's changed, take over.
void PrzejmijDaneOswietl(const framework::CardOpening& Otwarcie);

} // namespace kelm::lighting
