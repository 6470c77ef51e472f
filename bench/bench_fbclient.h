#pragma once
// The baselines of the database benchmarks: the same statements driven by fbclient alone, on
// the connection of a kelm::db::Database, without our layer.

#include "platform/db/database.h"

#include <QDate>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ibase.h>
#include <vector>

namespace kelm::bench {

// Ends the benchmark when the status vector holds an error.
inline void check(const ISC_STATUS* st, const char* what) {
    if (st[0] == 1 && st[1]) {
        std::fprintf(stderr, "%s failed\n", what);
        std::abort();
    }
}

inline ISC_DATE iscDate(const QDate& d) {
    return ISC_DATE(d.toJulianDay() - 2400001);
}

// A transaction with the parameters of kelm::db::Transaction and one statement prepared in it.
class BareStatement {
public:
    BareStatement(db::Database& db, const char* sql, int outColumns = 0) : m_out(outColumns) {
        auto* dbh = static_cast<isc_db_handle*>(db.handle());
        static const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                   isc_tpb_rec_version, isc_tpb_nowait};
        isc_start_transaction(st, &tr, 1, dbh, short(sizeof tpb), tpb);
        check(st, "start");
        isc_dsql_allocate_statement(st, dbh, &stmt);
        isc_dsql_prepare(st, &tr, &stmt, 0, sql, SQL_DIALECT_V6, outColumns ? m_out.get() : nullptr);
        check(st, "prepare");
        m_out.allocate();
        isc_dsql_describe_bind(st, &stmt, SQLDA_VERSION1, m_in.get());
        check(st, "describe");
    }
    ~BareStatement() {
        if (stmt) isc_dsql_free_statement(st, &stmt, DSQL_drop);
        if (tr) isc_rollback_transaction(st, &tr);
    }
    BareStatement(const BareStatement&) = delete;
    BareStatement& operator=(const BareStatement&) = delete;

    // Parameter i sent as the given type from the caller's variable (never NULL unless set).
    void param(int i, short type, short len, void* data, short charset = 0) {
        XSQLVAR& x = m_in.get()->sqlvar[i];
        x.sqltype = short(type | 1);
        x.sqllen = len;
        x.sqlscale = 0;
        x.sqlsubtype = charset;
        x.sqldata = static_cast<char*>(data);
        x.sqlind = &m_nulls[size_t(i)];
    }
    void setNull(int i, bool on) { m_nulls[size_t(i)] = on ? -1 : 0; }
    XSQLVAR& in(int i) { return m_in.get()->sqlvar[i]; }
    XSQLVAR& out(int i) { return m_out.get()->sqlvar[i]; }

    void execute() {
        isc_dsql_execute(st, &tr, &stmt, SQLDA_VERSION1, m_in.get());
        check(st, "execute");
    }
    void executeReturning() {
        isc_dsql_execute2(st, &tr, &stmt, SQLDA_VERSION1, m_in.get(), m_out.get());
        check(st, "execute");
    }
    // Fetches every row of the open cursor into the buffers and closes it; returns the count.
    int fetchAll() {
        int rows = 0;
        while (isc_dsql_fetch(st, &stmt, SQLDA_VERSION1, m_out.get()) == 0)
            ++rows;
        check(st, "fetch");
        isc_dsql_free_statement(st, &stmt, DSQL_close);
        return rows;
    }
    void commit() {
        isc_dsql_free_statement(st, &stmt, DSQL_drop);
        isc_commit_transaction(st, &tr);
        check(st, "commit");
    }

private:
    struct Da {
        explicit Da(int n) : bytes(XSQLDA_LENGTH(n < 1 ? 1 : n)) {
            get()->version = SQLDA_VERSION1;
            get()->sqln = short(n < 1 ? 1 : n);
        }
        XSQLDA* get() { return reinterpret_cast<XSQLDA*>(bytes.data()); }
        // Buffers for the described columns.
        void allocate() {
            XSQLDA* da = get();
            buffers.resize(size_t(da->sqld));
            nulls.resize(size_t(da->sqld));
            for (int i = 0; i < da->sqld; ++i) {
                XSQLVAR& x = da->sqlvar[i];
                buffers[size_t(i)].resize(size_t(x.sqllen) / 8 + 2);
                x.sqldata = reinterpret_cast<char*>(buffers[size_t(i)].data());
                x.sqlind = &nulls[size_t(i)];
            }
        }
        std::vector<char> bytes;
        std::vector<std::vector<std::int64_t>> buffers;
        std::vector<short> nulls;
    };

    ISC_STATUS_ARRAY st{};
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;
    Da m_out;
    Da m_in{40};
    std::vector<short> m_nulls = std::vector<short>(40, 0);
};

} // namespace kelm::bench
