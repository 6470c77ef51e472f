#pragma once
// The document circulation of exported reports: whether a report kind takes part in it, which
// action the logged-in user is offered for the previewed record ("Inicjuj" starts the
// circulation, "Aktualizuj" confirms an update), and the rows those actions write to LSesDokum and
// LStanObieg. UI-free; every value is bound. Database errors propagate as db::DbError.

#include <QDateTime>
#include <QString>

namespace kelm::db {
class Database;
class Transaction;
} // namespace kelm::db

namespace kelm::output {

// The circulation action a preview offers (StanObiegu).
enum class StanObiegu { Brak = 0, Inicjuj = 1, Aktualizuj = 2 };

// The circulation state of one preview window, decided when it is shown.
struct CirculationState {
    QString PlikRaportu;        // file name (no folder) of the next PDF export
    QString NazwaPlikDokumentu; // LSesDokum.NazwaPlik as stored, for a document in circulation
    int IdTypDok = 0;           // LTypDok.Id of the report kind; 0 when it has no circulation
    int IdObieg = 0;            // LObiegDok.Id of the stage the user acts in
    StanObiegu Stan = StanObiegu::Brak;
};

// Millionths of the day of `now`, truncated: the number in an export file name.
int dayMillionths(const QDateTime& now);
// NazwaPliku + "_" + n + ".pdf" for the moment `now`. The number is raised past every number
// already handed out by this program for the same report kind, so that two previews opened in
// the same moment never share a file name.
QString nextReportFileName(const QString& nazwaPliku, const QDateTime& now);
// The file name confined to one folder: its base name (folders dropped, cut at the first dot)
// with ".pdf". Empty when no base name is left.
QString confinedPdfName(const QString& fileName);

// Decides the circulation state of a report kind (LTypDok.Skrot = nazwaPliku) for the record
// idTabeli and the user userName (APRAWADOSTEPU.NazwaUzytk). plikRaportu is the file name
// formed for the export; a document already in circulation replaces it with its stored name
// (confined to a base name with ".pdf").
CirculationState decideCirculation(db::Transaction& tr, const QString& nazwaPliku, int idTabeli,
                                   const QString& userName, const QString& plikRaportu);

// The folder of exported files: OPARAM.PathObieg when `useOparam` and it is not empty, else the
// setting pathObieg (`iniSetting`, "INI FILE ERROR" or empty counts as missing), else the
// database file's folder + "/Obieg" (`databasePath`; the home folder when that is unknown).
QString circulationFolder(db::Transaction* tr, bool useOparam, const QString& iniSetting,
                          const QString& databasePath);

// Starts the circulation of an exported file: a LSesDokum row (0, file, 1, IdTypDok, idTabeli)
// and its first LStanObieg row (0, document, IdObieg, role of the stage, sender, 0, '', 0).
// Returns the new document's Id. The caller commits.
int startCirculation(db::Transaction& tr, const CirculationState& state, int idTabeli,
                     const QString& nadawca);

// Confirms the update of a document in circulation: its waiting state at the user's stage
// becomes 2. False when no waiting row was changed (someone else changed the status).
bool confirmUpdate(db::Transaction& tr, const CirculationState& state, int idTabeli);

// The warning shown when confirmUpdate() found nothing to change.
QString statusChangedWarning();

} // namespace kelm::output
