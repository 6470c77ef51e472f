#pragma once
// The dictionary of the users' own methods of reducing occupational risk (OMetZmRyz): the record
// and the operations the dictionary window and the protection dialog use. Names are compared
// trimmed and upper-cased and stored as typed.

#include "framework/measurement.h"

#include <QList>
#include <QString>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

// Every method (TMetZmRyz of measurement.h), ordered by name.
QList<TMetZmRyz> CzytajListeMetZmRyz(db::Transaction& Tr);
// The key names are compared by.
QString KluczNazwyMetody(const QString& Nazwa);
// True when a method other than Pomin (an id; -1: none) has that name (trimmed, upper-cased).
bool NazwaMetodyZajeta(db::Transaction& Tr, const QString& Nazwa, int Pomin = -1);
// True when a session lists the method.
bool MetodaUzytaWSesji(db::Transaction& Tr, int Id);
// Stores a new method and returns its id (from GenOMetZmRyz).
int DodajMetZmRyz(db::Transaction& Tr, const QString& Nazwa, qint16 Rodz);
void ZmienMetZmRyz(db::Transaction& Tr, int Id, const QString& Nazwa, qint16 Rodz);
void UsunMetZmRyz(db::Transaction& Tr, int Id);

} // namespace kelm::framework
