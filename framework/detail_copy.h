#pragma once
// Copying the detail data of a measurement card (the rows its card editor keeps) from one
// session to another: "Wstaw" of the session window and the copy of workstation data. Which
// tables hold a factor's rows for a card version the families register (CardTablePair); a family
// whose rows the pairs cannot copy registers its own copy (FamilyRegistry::onDetailCopy).
//
// Everything runs inside the caller's transaction, so a copy that fails half-way writes
// nothing. Database errors reach the caller.

#include <QList>
#include <QString>
#include <functional>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

struct CardTablePair;

// Asked before the target's own detail rows are replaced; false keeps them and copies nothing.
using PytanieZastapienia = std::function<bool(const QString& Pytanie)>;

inline const QString kZastapicDaneSzcz = QStringLiteral("Zastąpić istniejące szczegółowe dane pomiarowe ?");

// Copies the detail rows of factor IdCzynn at card version WersjaKarty from session Zrodlo into
// session Cel; the copied rows belong to the target's card row and the target measurement gets
// status 3. False when the factor has no detail data at that version, when the target has no
// card row to hold them, or when the replacement was refused; true otherwise (also when the
// source has no rows).
bool KopiujDaneSzcz(int Cel, int Zrodlo, int WersjaKarty, int IdCzynn, db::Transaction& Tr,
                    const PytanieZastapienia& Pytaj);

// The same for the given table pairs of one card table (sub-detail pairs before the pairs of the
// rows they belong to).
bool KopiujTabeleSzcz(const QList<CardTablePair>& Pary, int IdCzynn, int Zrodlo, int Cel, db::Transaction& Tr,
                      const PytanieZastapienia& Pytaj);

// Table and column names reach the statements only from the registrations and the engine's own
// column list; anything else is refused (std::invalid_argument) rather than pasted.
const QString& nazwaSql(const QString& nazwa);
// The target measurement of a copy gets status 3 (data entered).
void ustawStatusSkopiowany(int IdSesji, int IdCzynn, db::Transaction& Tr);

} // namespace kelm::framework
