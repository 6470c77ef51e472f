#pragma once
// The dictionaries the dialogs of the measurement-session window choose from and extend:
// collective and personal protection means by factor group, the measuring methods applicable to
// a factor, the occupational diseases and the examinations of a factor group. UI-free; every
// value is bound; database errors propagate (db::DbError) to the caller, who owns the transaction.

#include "framework/measurement.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kelm::db {
class Query;
class Transaction;
} // namespace kelm::db

namespace kelm::framework {

// ---- protection means ---------------------------------------------------------------------
// DOchrZb with its groups, by name: a means of two groups comes twice, once per group.
QList<TvoRodzOchrZb> CzytajListeOchrZb(db::Transaction& Tr);
// The old catalogue (DOchrOs) of a factor group (0: every group), by name.
QList<TvoRodzOchrOsob> CzytajListeOchrOsob(db::Transaction& Tr, int Grupa);
// The new catalogue (DNewOchrOs) of a factor group (0: every group), by type name.
QList<TvoRodzOchrOsob> CzytajListeNewOchrOsob(db::Transaction& Tr, int Grupa);

// A personal item from the current row of a query giving Id, the group and then the
// catalogue's columns in table order (DNewOchrOs: NrCertyf..Status; DOchrOs: NrDorw..DataWaz).
TvoRodzOchrOsob OchronaOsobZWiersza(const db::Query& q, bool NowyKatalog);

// Whether a personal item is current ("aktualna"): an old-catalogue item with a validity date on
// or after the reference date, a new-catalogue item with Status 1.
bool OchronaAktualna(const TvoRodzOchrOsob& O, const QDate& DataStanu);
// The text a personal item is listed under: its name, preceded by its number and two blanks
// when ZNumerem.
QString TekstOchrony(const TvoRodzOchrOsob& O, bool ZNumerem);

// Adds the entries typed by the user (Id -1) of the measurement's three lists to the
// dictionaries and links them to the factor group: a name already in a dictionary gets no second
// row, only the link. Personal items take the identifier of their dictionary row (given back
// when the transaction is rolled back); collective means and methods keep -1 and are found by
// name when the measurement is stored.
void UzupelnijSlownikiOchron(db::Transaction& Tr, TGenPomCzynnika& Pom, int Grupa);

// The group of factor IdCzynn when the dictionary entry belongs to it; -1 when it does not.
int GrupaOchronyOsobDlaCzynnika(db::Transaction& Tr, const TvoRodzOchrOsob& O, int IdCzynn);
int GrupaOchronyZbDlaCzynnika(db::Transaction& Tr, int IdOchrZb, int IdCzynn);

// ---- measuring methods ---------------------------------------------------------------------
// The methods applicable to the factor (DMetPom joined with DMetCzyn), by symbol.
QList<TAdmMetody> CzytajMetodyCzynnika(db::Transaction& Tr, int IdCzynn);
// The dictionary method with exactly that symbol; nullopt-like Id -1 when none.
TAdmMetody MetodaWgSymbolu(db::Transaction& Tr, const QString& Symbol);
// Makes a method applicable to the factor: a typed one (ID -1) is first added to the dictionary;
// its ID is set. Returns the method's ID.
int UstawMetodeDlaCzynnika(db::Transaction& Tr, int IdCzynn, TAdmMetody& Metoda);

// Whether the method is applicable to the factor.
bool MetodaDlaCzynnika(db::Transaction& Tr, int IdMet, int IdCzynn);

// ---- occupational diseases ----------------------------------------------------------------
struct TChorobaZaw {
    int ID = 0;
    QString Kod;
    QString Nazwa;
};
// A stored disease taken from the old list (ids 1..98).
bool ChorobaZeStaregoWykazu(int IdChoroby);
// The old list (ids below 100) or the new one (99 and above), by id.
QList<TChorobaZaw> CzytajChorobyZaw(db::Transaction& Tr, bool StaryWykaz);
// The name of a disease; empty when there is none.
QString NazwaChorobyZaw(db::Transaction& Tr, int IdChoroby);

// ---- examinations ---------------------------------------------------------------------------
struct TBad {
    int Id = 0;
    QString Nazwa;
    QDate Data;
    // The date in the short date format, a blank and the name.
    QString Opis() const;
};
QList<TBad> CzytajBadania(db::Transaction& Tr, int Grupa);
// Whether the group has an examination of that name and date (other than Pomin; 0: none).
bool BadanieWBazie(db::Transaction& Tr, int Grupa, const QString& Nazwa, const QDate& Data, int Pomin = 0);
// Stores a new examination and returns its id (GenOBadanie).
int DodajBadanie(db::Transaction& Tr, int Grupa, const QDate& Data, const QString& Nazwa);
void ZmienBadanie(db::Transaction& Tr, int Id, const QDate& Data, const QString& Nazwa);
// Whether any measurement is linked to the examination.
bool BadanieMaPomiary(db::Transaction& Tr, int Id);
void UsunBadanie(db::Transaction& Tr, int Id);
// Clears the link of one measurement (PCzynSes.ID) where it holds that examination.
void UsunPowiazanieBadania(db::Transaction& Tr, int IdPCzynSes, int IdBad);
// The name of a factor group (DGrupy).
QString NazwaGrupy(db::Transaction& Tr, int IdGrupy);

} // namespace kelm::framework
