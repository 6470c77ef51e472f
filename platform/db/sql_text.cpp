#include "platform/db/sql_text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kelm::db::detail {

namespace {

// Walks SQL text and tells, for each position, whether it is plain SQL (outside literals,
// quoted identifiers and comments).
class Lexer {
public:
    explicit Lexer(const QString& text) : m_text(text) {}

    // Skips a literal, quoted identifier or comment starting at i; returns the index after it,
    // or i when there is none at i.
    qsizetype skipNonCode(qsizetype i) const {
        const QChar c = m_text.at(i);
        const QChar next = i + 1 < m_text.size() ? m_text.at(i + 1) : QChar();
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < m_text.size()) {
                if (m_text.at(j) == c) {
                    if (j + 1 < m_text.size() && m_text.at(j + 1) == c) {
                        j += 2; // doubled quote
                        continue;
                    }
                    return j + 1;
                }
                ++j;
            }
            return m_text.size();
        }
        if (c == u'-' && next == u'-') {
            const qsizetype end = m_text.indexOf(u'\n', i);
            return end < 0 ? m_text.size() : end + 1;
        }
        if (c == u'/' && next == u'*') {
            const qsizetype end = m_text.indexOf(u"*/"_s, i + 2);
            return end < 0 ? m_text.size() : end + 2;
        }
        return i;
    }

private:
    const QString& m_text;
};

bool isIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Text with comments removed (literals kept), for checks on a statement's words.
QString withoutComments(const QString& text) {
    Lexer lex(text);
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype j = lex.skipNonCode(i);
        if (j == i) {
            out += text.at(i++);
            continue;
        }
        const QChar c = text.at(i);
        if (c == u'\'' || c == u'"') out += QStringView(text).mid(i, j - i);
        else out += u' ';
        i = j;
    }
    return out;
}

} // namespace

NamedSql parseNamedParameters(const QString& sql) {
    static const QRegularExpression psql(
        u"^\\s*(CREATE|ALTER|RECREATE|EXECUTE\\s+BLOCK|SET\\s+TERM)\\b"_s,
        QRegularExpression::CaseInsensitiveOption);
    NamedSql result;
    if (psql.match(withoutComments(sql)).hasMatch()) {
        result.sql = sql;
        return result;
    }
    Lexer lex(sql);
    result.sql.reserve(sql.size());
    for (qsizetype i = 0; i < sql.size();) {
        const qsizetype j = lex.skipNonCode(i);
        if (j != i) {
            result.sql += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        const QChar c = sql.at(i);
        if (c == u':' && i + 1 < sql.size() && isIdentStart(sql.at(i + 1))) {
            qsizetype k = i + 1;
            while (k < sql.size() && isIdentChar(sql.at(k))) ++k;
            result.parameters.append(sql.mid(i + 1, k - i - 1));
            result.sql += u'?';
            i = k;
            continue;
        }
        result.sql += c;
        ++i;
    }
    return result;
}

QStringList splitScript(const QString& script) {
    static const QRegularExpression setTerm(u"^SET\\s+TERM\\s+(\\S+)\\s*$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = u";"_s;
    Lexer lex(script);
    qsizetype start = 0;
    auto finish = [&](qsizetype end) {
        const QString stmt = script.mid(start, end - start).trimmed();
        const QString code = withoutComments(stmt).trimmed();
        if (code.isEmpty()) return;
        const auto m = setTerm.match(code);
        if (m.hasMatch()) {
            terminator = m.captured(1);
            return;
        }
        statements.append(stmt);
    };
    for (qsizetype i = 0; i < script.size();) {
        const qsizetype j = lex.skipNonCode(i);
        if (j != i) {
            i = j;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(terminator)) {
            const qsizetype skip = terminator.size(); // finish() may change the terminator
            finish(i);
            i += skip;
            start = i;
            continue;
        }
        ++i;
    }
    finish(script.size());
    return statements;
}

bool isClientOnlyCommand(const QString& statement) {
    static const QRegularExpression client(
        u"^(COMMIT(\\s+WORK)?|SET\\s+(NAMES|SQL\\s+DIALECT|AUTODDL|ECHO|LIST|BAIL|WARNINGS|STATS|"
        "HEADING|COUNT|PLAN|TIME|BLOBDISPLAY|WIDTH)\\b.*)$"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return client.match(withoutComments(statement).trimmed()).hasMatch();
}

QString firstLine(const QString& statement) {
    QString line = withoutComments(statement).trimmed().section(u'\n', 0, 0).trimmed();
    if (line.size() > 120) line = line.left(120) + u"..."_s;
    return line;
}

} // namespace kelm::db::detail
