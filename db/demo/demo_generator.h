#pragma once
// The demo enterprise: one enterprise with divisions, departments and N workstations, their
// factors, employees of both sexes (a pregnant woman and juveniles among them) and sessions
// with the general part of each factor's measurement. Made-up data, reproducible for a given
// size and date. Every value goes into the statements as a bound parameter; each statement is
// prepared once and re-executed.

#include <QDate>

namespace kelm::db {
class Transaction;
}

namespace kelm::dbsetup {

struct DemoOptions {
    int workstations = 50;
    QDate today = QDate::currentDate(); // sessions and employments are dated before it
    // Also the rows the reports of prevention and the noise protocol read (the benchmarks'
    // enterprises): a prevention record of every session with benefits on most workstations and
    // technical measures for some of its factors, and a noise card row of every noise measurement.
    bool reportRecords = false;
};

struct DemoSummary {
    int enterpriseId = 0;
    int units = 0; // structure elements other than workstations, the enterprise included
    int workstations = 0;
    int persons = 0;
    int sessions = 0;
    int measurements = 0; // PCzynSes rows
    int preventionRecords = 0; // OProfOrg rows (reportRecords only)
};

// Writes the demo enterprise inside the caller's transaction. Throws kelm::db::DbError.
DemoSummary generateDemo(kelm::db::Transaction& tr, const DemoOptions& options);

} // namespace kelm::dbsetup
