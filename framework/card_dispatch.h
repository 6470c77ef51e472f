#pragma once
// The card dispatchers: which card tables, editors and printouts belong to a factor's
// measurement, looked up in the rows the factor families registered (family_registry.h). Each
// call makes its editor or printout for that call only.

#include <memory>

class QWidget;

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

class TBaseForm;
class TRepForm;
struct CardEditorRoute;

// Opens the card editor of the factor and card version (a version of 0 or less counts as 1
// where a route reads "1 or less") for the session factor IdPCzynSes (PCZYNSES.ID) of session
// IdSesji, modally over parent. A factor or version that no route names opens nothing. Returns
// true when the card was saved. Errors raised while the editor opens reach the caller after the
// editor is gone; the editor shows its own save errors.
bool EdytujKarteCzynnika(QWidget* parent, int IdPCzynSes, int IdSesji, int KodCzynnika, int WersjaKarty);
// Makes the route's editor, keeps it as EdytorKarty() while it is open, runs it and frees it.
bool OtworzEdytorKarty(QWidget* parent, const CardEditorRoute& Route, int IdPCzynSes, int IdSesji,
                       int KodCzynnika);
// The card editor that is open now (the detail dialogs of the families read it); nullptr when
// none is.
TBaseForm* EdytorKarty();
// The help topic of the factor's card editor; the general card topic when no route names it.
int KontekstPomocyKarty(int KodCzynnika, int WersjaKarty);

// Prints the card of the session factor IdPCzynSes (its factor and card version) through the
// route's printout: the full printout (Pelny) or the short one without the general data band
// Primary. A factor or version that no route names prints nothing (false).
bool DrukujKarteCzynnika(QWidget* parent, int IdPCzynSes, int KodCzynnika, bool Pelny, int WersjaKarty);
// Sets Primary of the printout for the full or short printout and runs DrukujKarte; the printout
// is freed with its preview window (at once when there is none).
bool DrukujKartePom(QWidget* parent, std::unique_ptr<TRepForm> Wydruk, bool UzywaPTbl, int IdPCzynSes,
                    bool Pelny);

// Deletes the detail rows of the factor code's cards in the session: for each card table pair of
// the code, in registration order, the detail rows whose ID is the ID of a card row of the
// session (and, when IdCzynn is not 0, of that factor), after the detail deletion the family
// registered for the code (e.g. the sources the rows point to). The card rows themselves stay. A code
// without pairs deletes nothing. Runs in the caller's transaction.
void UsunDaneSzczCzynn(int IdSesji, int KodCzynnika, int IdCzynn, db::Transaction& Tr);
// The same for the factors of the session's PCzynSes rows: every factor with IdCzynn 0, else
// the first row of that factor only.
void UsunDaneSzczSesji(int IdSesji, int IdCzynn, db::Transaction& Tr);

} // namespace kelm::framework
