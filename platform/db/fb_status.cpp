/*
 * Builds the DbError for a failed client library call. The status vector is walked for its error
 * codes, the library supplies the message lines and the SQLSTATE, and the codes then decide
 * whether its SQLCODE is overridden.
 */
#include "platform/db/fb_status.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace kelm::db::detail {

namespace {
bool isConflictCode(long code) {
    return code == isc_lock_conflict || code == isc_deadlock || code == isc_update_conflict ||
           code == isc_concurrent_transaction;
}
bool isDuplicateCode(long code) { return code == isc_unique_key_violation || code == isc_no_dup; }
} // namespace

DbError statusError(const ISC_STATUS* status, const QString& context, const QString& statement) {
    QList<long> codes;
    for (const ISC_STATUS* s = status; *s != isc_arg_end;) {
        const ISC_STATUS kind = *s;
        if (kind == isc_arg_gds) codes.append(static_cast<long>(s[1]));
        // A cstring argument takes three slots (kind, length, pointer), the others two; a wrong
        // step would read a value as a kind.
        s += (kind == isc_arg_cstring) ? 3 : 2;
    }

    QStringList lines;
    char buf[1024];
    // fb_interpret advances the pointer it is given, so it gets a copy.
    const ISC_STATUS* p = status;
    while (fb_interpret(buf, sizeof buf, &p) > 0) lines.append(QString::fromUtf8(buf));

    char state[6] = {};
    fb_sqlstate(state, status);

    int sqlCode = static_cast<int>(isc_sqlcode(status));
    // The engine reports a NOWAIT conflict as "lock conflict" (-901) followed by the real cause;
    // every kind of write conflict is the busy-server condition -913 for the program.
    for (long c : codes) {
        // A conflict wins in whichever order the codes come: it replaces -803, and a later
        // duplicate leaves -913 alone.
        if (isConflictCode(c)) sqlCode = -913;
        else if (isDuplicateCode(c) && sqlCode != -913) sqlCode = -803;
    }
    return DbError(sqlCode, lines.join(u'\n'), context, QString::fromLatin1(state), codes, statement);
}

DbError clientError(const QString& text, const QString& statement) {
    return DbError(-804, text, {}, u"07000"_s, {}, statement);
}

} // namespace kelm::db::detail
