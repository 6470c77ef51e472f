#pragma once
// The card dispatchers: which card tables, editors and printouts belong to a factor's
// measurement, looked up in the rows the factor families registered (family_registry.h).

class QWidget;

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

// Opens the card editor of the factor and card version for the session factor IdPCzynSes
// (PCZYNSES.ID) of session IdSesji, modally over parent. A factor or version that no route names
// opens nothing. Returns true when the card was saved.
bool EdytujKarteCzynnika(QWidget* parent, int IdPCzynSes, int IdSesji, int KodCzynnika, int WersjaKarty);

// Deletes the detail rows of the factor code's cards in the session: for each card table pair of
// the code, in registration order, the detail rows whose ID is the ID of a card row of the
// session (and, when IdCzynn is not 0, of that factor). The card rows themselves stay. A code
// without pairs deletes nothing. Runs in the caller's transaction.
void UsunDaneSzczCzynn(int IdSesji, int KodCzynnika, int IdCzynn, db::Transaction& Tr);
// The same for the factors of the session's PCzynSes rows: every factor with IdCzynn 0, else
// the first row of that factor only.
void UsunDaneSzczSesji(int IdSesji, int IdCzynn, db::Transaction& Tr);

} // namespace kelm::framework
