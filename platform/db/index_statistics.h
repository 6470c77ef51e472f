#pragma once
// Fresh selectivity of the database's indexes. The engine computes an index's selectivity when
// the index is made (on an empty table that is 0: "every key unique") and never again by itself,
// so after a bulk load it plans a join through the least fitting index, and the plan of a report
// over a large enterprise goes from a look-up per row to a scan of a whole table per row. Run
// after rows are loaded or changed in bulk.

namespace kelm::db {

class Database;

// Recomputes the selectivity of every index of the database's own persistent tables (the system
// tables' and the temporary tables' are left alone), in one transaction, committed. Returns how
// many indexes were recomputed. Throws DbError (the transaction is rolled back).
int recomputeIndexStatistics(Database& database);

} // namespace kelm::db
