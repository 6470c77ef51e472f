/*
 * Builds the texts of the dataset errors: DatasetError keeps the QString beside a UTF-8 what(),
 * and RowConflictError appends its table name to the shared conflict message.
 */
#include "platform/db/dataset_error.h"

using namespace Qt::StringLiterals;

namespace kelm::db {

DatasetError::DatasetError(const QString& message)
    : std::runtime_error(message.toUtf8().toStdString()), m_message(message) {}

QString rowConflictMessage() {
    return u"Wiersz został zmieniony lub usunięty przez innego użytkownika"_s;
}

RowConflictError::RowConflictError(const QString& tableName)
    : DbError(100, rowConflictMessage() + u" (tabela "_s + tableName + u")."_s), m_table(tableName) {}

} // namespace kelm::db
