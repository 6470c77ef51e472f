#pragma once
// The attachments of other programs to a database, as the monitoring tables list them.
//
// The embedded engine keeps listing the attachment of a process that was killed (-9) until the
// database is next opened afresh; such an attachment belongs to a process of this computer that
// no longer exists, and counts as gone. Only a user who sees every attachment (the database
// owner, SYSDBA, RDB$ADMIN) sees the others at all.

#include <QVariant>

namespace kelm::db {

class Transaction;

// True when the attachment `attachmentId` (MON$ATTACHMENT_ID) is one of the embedded engine
// whose process has ended. False for a server attachment, an unknown id or a live process.
bool attachmentProcessEnded(Transaction& tr, const QVariant& attachmentId);

// The users' programs attached to the database other than the transaction's own attachment
// (system attachments such as the garbage collector left out, and those of ended embedded
// processes). A program may hold several attachments (the main program holds two): the
// attachments of one process count once. A process is the engine's process for an embedded
// attachment, and the client's address with its process id for a remote one.
int otherUserPrograms(Transaction& tr);

} // namespace kelm::db
