#pragma once
// Chemical-agent records: the agent's limit values and hazard data valid at a date (DNDSCHEM),
// the item of the chooser's lists, and TCzynChemDod, one agent being edited in the own-substance
// window with its store and delete operations.

#include "factors/chemical/rules/chemical_measurement.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <optional>

class QListWidget;
class QListWidgetItem;

namespace kelm::db {
class Transaction;
}

namespace kelm::chemical {

// Identifiers of the agents users define themselves.
inline constexpr int kPierwszyWlasny = 8000;
inline constexpr int kOstatniWlasny = 9999;

// The agent's DNDSCHEM row valid at the date by the assessment rule (DataWpr < Data <=
// DataObow); nothing when no row is valid.
std::optional<WierszNDSChem> CzytajNDSChem(db::Transaction& Tr, int IdCzChem, const QDate& Data);
// The agent's first DNDSCHEM row whatever its dates (the hazard data offered by "Aktualizuj").
std::optional<WierszNDSChem> CzytajPierwszyNDSChem(db::Transaction& Tr, int IdCzChem);

// An entry of the chemical-agent lists (the chooser, the search): the agent and its two masks.
struct TCzynnikChemPozycja {
    int Id = 0;
    QString Kod;
    QString Nazwa; // the name shown: DCzynn.Nazwa or a synonym
    int TypCzynnika = 0;
    int TypCzynnH = 0;
};
// Adds the entry to a list box: text = the name, the entry itself and (for TMemForm.PokazListe)
// the agent's identifier as item data.
QListWidgetItem* DodajPozycje(QListWidget* Lista, const TCzynnikChemPozycja& Pozycja);
// The entry an item carries; nothing for an item of another list.
std::optional<TCzynnikChemPozycja> Pozycja(const QListWidgetItem* Element);

// One chemical agent being edited (own agents 8000-9999, or a built-in one).
class TCzynChemDod {
public:
    TCzynChemDod(int Id, const QString& Kod, const QString& Nazwa, float NDS, float NDSCh, float NDSP,
                 int TypCzynnika, int TypCzynnH, const QString& NrCAS, const QString& NumZwrotR,
                 const QString& KatZagr, int StanSkup, float TempWrz, const QString& NazwaUzup,
                 const QString& ZwrotH);

    // Stores the agent in the caller's transaction (database errors pass to the caller). A new
    // agent (Id -1) gets the next identifier of GenDCzynn, its DCzynn row and one DNDSCHEM row
    // valid from 1900-01-01 to 2100-01-01 with Id = IDCzChem = the new identifier, which is
    // returned (the object's Id stays -1 until the caller has committed and takes it over). An
    // identifier above 9999 is refused (core::Exception) before anything is written. A stored
    // agent gets its DCzynn texts and its DNDSCHEM rows valid at the reference date
    // (DataStanu) updated; its own Id is returned. A TypCzynnH of 0 is stored as -1.
    int Zapisz(db::Transaction& Tr);
    // Deletes the agent's DNDSCHEM rows and its DCzynn row; nothing for an agent never stored.
    void Usun(db::Transaction& Tr);

    int Id = -1;
    QString Kod;
    QString Nazwa;
    QString NrCAS;
    int TypCzynnika = 0;
    int TypCzynnH = -1;
    float NDS = -1, NDSCh = -1, NDSP = -1;
    QString NumZwrotR;
    QString KatZagr;
    int StanSkup = 0;
    float TempWrz = -1;
    QString NazwaUzup;
    QString ZwrotH;
};

// The message when no own-agent identifier is left.
QString KomunikatBrakuIdentyfikatora();

} // namespace kelm::chemical

Q_DECLARE_METATYPE(kelm::chemical::TCzynnikChemPozycja)
