#pragma once
// Errors of the cached datasets.
//   DatasetError      a refused operation with the text to show (required field, BeforePost
//                     refusal, bad number, wrong state, ...)
//   DatasetAbort      a silent refusal (an event handler stops the operation without a message)
//   RowConflictError  a row that another user changed or deleted since it was read; raised by
//                     applyUpdates, a DbError with SQLCODE 100 (no such row)

#include "platform/db/db_error.h"

#include <QString>
#include <stdexcept>

namespace kelm::db {

class DatasetError : public std::runtime_error {
public:
    explicit DatasetError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

class DatasetAbort : public std::exception {
public:
    const char* what() const noexcept override { return "operation aborted"; }
};

class RowConflictError : public DbError {
public:
    explicit RowConflictError(const QString& tableName);
    QString tableName() const { return m_table; }

private:
    QString m_table;
};

// "Wiersz został zmieniony lub usunięty przez innego użytkownika"
QString rowConflictMessage();

} // namespace kelm::db
