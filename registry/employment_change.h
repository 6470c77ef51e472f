#pragma once
// Employment changes on workstations: the workstations whose employment data changed since
// their last assessment (OStanow.ZmStrZatr), the recomputation of the computed grades of their
// newest session for the worker groups employed now, the texts of the notice and of its files,
// and the one-time fill of the stored multiples at start-up. UI-free; database errors reach the
// caller.

#include <QString>
#include <QStringList>

namespace kelm::db {
class Database;
class Transaction;
} // namespace kelm::db

namespace kelm::framework {
class TStanowisko;
}

namespace kelm::registry {

class TIndeksStruktury;

// The marked, not deleted workstations that are in the user's tree (Drzewo has a node of them),
// by id, as text.
QStringList StanowiskaZeZmianaZatrudnienia(db::Transaction& Tr, const TIndeksStruktury& Drzewo);

// The pieces of a structure path (one per level, each with its CR), piece j led by 4 x j blanks.
QStringList WcieteCzesciSciezki(const QString& Sciezka);
// The lines of the notice's list: the indented pieces without their CR.
QStringList WierszeSciezki(const QString& Sciezka);
// The report entry of one changed measurement: CR LF + piece for every indented piece, and
// " / " + the factor's name after the last one (the workstation).
QString WpisRaportu(const QString& Sciezka, const QString& NazwaCzynnika);
// The text a list file gets: CR LF + line for every line.
QString TekstListy(const QStringList& Wiersze);
// Writes the text as one line ended by CR LF (UTF-8). False with the reason in Blad when the file
// cannot be written.
bool ZapiszTekst(const QString& Plik, const QString& Tekst, QString& Blad);

// Recomputes the computed grades of the workstation's newest session (the highest ID among the
// sessions up to the reference date) for the people employed on the session's date. Each
// measurement whose combined grade changes gets the worker groups employed now and is stored
// in Tr; the names of their factors are returned in list order. The final grades stay. The
// measurements in memory change as well: after a failure the caller frees the workstation's
// lists (ZwolnijListy) so that they are read again.
QStringList PrzeliczOcenyStanowiska(framework::TStanowisko& Stanowisko, db::Transaction& Tr);

// The one-time fill of the stored multiples: when PCZYNSESKrotn is empty while measurements
// exist, the multiples of every measurement of every session (as of today) of every workstation
// of the whole structure (dates, deletion marks and the user's hidden elements left aside; an
// element whose parent is missing is left out with everything below it) are computed for the
// worker groups employed on the session date and stored, all in one transaction. A calculation
// error of a single measurement is ignored. Returns the number of measurements stored (0 when
// nothing was to be done). Shows the progress window while it runs.
int PrzeliczKrotnosci(db::Database& Baza);

} // namespace kelm::registry
