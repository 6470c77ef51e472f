#include "platform/db/attachments.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QSet>

#include <cerrno>
#include <csignal>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

// An attachment without a remote protocol is the embedded engine's, made by a process of this
// computer whose id is MON$SERVER_PID.
bool embeddedProcessEnded(const QVariant& serverPid, const QVariant& remoteProtocol) {
    if (!remoteProtocol.isNull()) return false;
    const auto pid = static_cast<pid_t>(serverPid.toLongLong());
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

bool attachmentProcessEnded(Transaction& tr, const QVariant& attachmentId) {
    if (attachmentId.isNull()) return false;
    Query q(
        tr,
        u"SELECT MON$SERVER_PID, MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :A"_s);
    q.bind(u"A"_s, attachmentId).exec();
    if (!q.next()) return false;
    return embeddedProcessEnded(q.value(0), q.value(1));
}

int otherUserPrograms(Transaction& tr) {
    Query q(tr, u"SELECT MON$SERVER_PID, MON$REMOTE_PROTOCOL, MON$REMOTE_ADDRESS, MON$REMOTE_PID, "_s
                u"MON$ATTACHMENT_ID FROM MON$ATTACHMENTS "_s
                u"WHERE MON$SYSTEM_FLAG = 0 AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"_s);
    q.exec();
    QSet<QString> programs;
    while (q.next()) {
        if (embeddedProcessEnded(q.value(0), q.value(1))) continue;
        if (q.value(1).isNull())
            programs.insert(u"local "_s + q.value(0).toString());
        else if (!q.value(3).isNull())
            programs.insert(u"remote "_s + q.value(2).toString().trimmed() + u' ' + q.value(3).toString());
        else // a client that does not tell its process: each attachment counts
            programs.insert(u"attachment "_s + q.value(4).toString());
    }
    return int(programs.size());
}

} // namespace kelm::db
