#pragma once
// TOsPromJon: one person's record of one year in the dose registry (table POsDawRokPrmJon) as the
// registry window holds it, and the registry's reading, saving, recomputing and deleting. Every
// operation runs in the caller's transaction, so that a save of the quarterly rows, the year's
// sums and rating and the following years is one transaction.
//
//   TOsPromJon Rec(IdOsoby, 2024, Plec);
//   Rec.Wczytaj(Tr, 2024);          // the stored year, or the defaults and the four-year sum
//   Rec.Dawki.SkutRok = 12;
//   Rec.OcenaRyz = radiation::OcenaRoku(Rec.Plec, Rec.Dawki);
//   Rec.Zapisz(Tr);                 // the row, then the four following years
//   Tr.commit();

#include "factors/radiation/rules/dose_registry.h"

namespace kelm::db {
class Transaction;
}

namespace kelm::ionizing {

class TOsPromJon {
public:
    // No row yet (Id -1) and the defaults of a new year; Wczytaj reads the year.
    TOsPromJon(int IdOsoby, int Rok, int Plec);

    int Id = -1; // POsDawRokPrmJon.Id; -1 while the year has no row
    int IdOsoby = 0;
    int Plec = 0; // ODanOs.Plec
    int Rok = 0;
    radiation::DawkiRoku Dawki;
    int LiczbaKwartalow = 0; // quarterly rows of the year (POsDawSzczPrmJon)
    int OcenaRyz = 0;

    // The person's row of the year: its values and the count of its quarterly rows; without one,
    // the defaults with the sum of the four preceding years' effective doses.
    void Wczytaj(db::Transaction& Tr, int NowyRok);
    // Stores the year: updates the row (by Id, else the person's row of the year that someone
    // else stored meanwhile) or inserts it with the largest Id + 1, retried once another
    // program took that identifier; then recomputes the following years. Database errors reach
    // the caller; when the transaction is rolled back Id is as before.
    void Zapisz(db::Transaction& Tr);
    // The four-year sums and ratings of the person's rows of the four following years.
    void PrzeliczNastepneLata(db::Transaction& Tr);
    // Deletes the year's quarterly rows and its row (nothing without a row).
    void Usun(db::Transaction& Tr);
    // The year's doses become the sums of its quarterly rows (0 without any), LiczbaKwartalow
    // their count and OcenaRyz the rating of the result.
    void PrzyjmijKwartaly(db::Transaction& Tr);
};

// The person's stored row of the year with the person's category: whether it shows a dose above
// its limit (radiation::JestPrzekroczenie with the stored four-year sum). False without a row.
bool JestPrzekroczenie(db::Transaction& Tr, int IdOsoby, int Rok);

} // namespace kelm::ionizing
