#pragma once
// The yearly accident and occupational-disease figures of a workstation (table OZ10) that the
// Z-10 report needs and no measurement gives: fifteen rows of a W (accidents at work) and a C
// (occupational diseases) value, counts or amounts in PLN. Reading, storing and the import of
// the accident part from the suite's accident registry (SkwWypadki, SkwPoszkodowani). All of it
// works in the caller's transaction with bound values; database errors reach the caller.

#include <QString>
#include <array>
#include <optional>

namespace kelm::db {
class Transaction;
}

namespace kelm::reports {

// One row of the figures: the column suffix (W + suffix and C + suffix are the OZ10 columns)
// and whether it holds an amount (two decimals) rather than a count.
struct WierszZ10 {
    const char16_t* Sufiks;
    bool Kwota;
};
inline constexpr int kWierszeZ10 = 15;
// The rows top to bottom, in the column order of OZ10.
const std::array<WierszZ10, kWierszeZ10>& wierszeZ10();
// Index of the row of a suffix ("LiczPrzyp" -> 0); -1 when none.
int wierszZ10(const QString& Sufiks);

// The figures of one workstation and year; amounts in PLN (two decimals as stored).
struct DaneZ10 {
    int Id = 0; // 0: not stored yet
    int IdStan = 0;
    int Rok = 0;
    std::array<double, kWierszeZ10> W{};
    std::array<double, kWierszeZ10> C{};
};

// The stored row of the workstation and year; nothing when there is none.
std::optional<DaneZ10> CzytajDaneZ10(db::Transaction& Tr, int IdStan, int Rok);
// Stores the figures: a row with Id 0 is inserted with the greatest Id + 1 (1 in an empty table)
// and gets that Id; otherwise the row of its Id is updated. Counts are stored as integers,
// amounts rounded to two decimals.
void ZapiszDaneZ10(db::Transaction& Tr, DaneZ10& Dane);

// The year that may be edited: from the reference year minus 40 to the reference year.
bool RokZ10Dozwolony(int Rok, int RokOdniesienia);

// The accident figures of a workstation and year from the accident registry: accidents at work
// of employees (accident types 0, 1 and 4 with contract 1, or kind 1 with contract 2) dated in
// the year by the accident date (DataZgloszenia false) or by the reporting date.
struct WypadkiZ10 {
    int LiczbaWypadkow = 0;      // distinct accidents
    int LiczbaOdszkodowan = 0;   // injured persons with an amount paid
    int DniNiezdolnosci = 0;     // days unfit for work, summed
    double KwotaOdszkodowan = 0; // amounts paid, summed
};
WypadkiZ10 PobierzWypadkiZ10(db::Transaction& Tr, int IdStan, int Rok, bool DataZgloszenia);

} // namespace kelm::reports
