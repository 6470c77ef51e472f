/*
 * Builds the two texts of a database error. The constructor composes the full one for what() once,
 * with SQLCODE and statement, and keeps the parts; message() joins only context and engine text on
 * each call, so no SQL reaches the user.
 */
#include "platform/db/db_error.h"

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {
// With an empty context there is no leading blank line; -803 adds " [SQLCODE -803]".
std::string whatText(int sqlCode, const QString& engineText, const QString& context, const QString& statement) {
    QString text = context.isEmpty() ? engineText : context + u'\n' + engineText;
    text += u" [SQLCODE "_s + QString::number(sqlCode) + u']';
    if (!statement.isEmpty()) {
        // Only what() is shortened; statement() returns the whole text.
        const QString shown = statement.size() > 300 ? statement.left(300) + u"..."_s : statement;
        text += u"\nSQL: "_s + shown;
    }
    return text.toStdString();
}
} // namespace

DbError::DbError(int sqlCode, const QString& engineText, const QString& context, const QString& sqlState,
                 QList<long> gdsCodes, const QString& statement)
    : std::runtime_error(whatText(sqlCode, engineText, context, statement)), m_sqlCode(sqlCode),
      m_engineText(engineText), m_context(context), m_sqlState(sqlState), m_gdsCodes(std::move(gdsCodes)),
      m_statement(statement) {}

QString DbError::message() const {
    if (m_context.isEmpty()) return m_engineText;
    if (m_engineText.isEmpty()) return m_context;
    return m_context + u'\n' + m_engineText;
}

QString busyMessage() { return u"Server bazy danych zajęty! Spróbuj powtórzyć operację"_s; }

} // namespace kelm::db
