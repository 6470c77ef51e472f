/*
 * Finds parameters, statement ends and leading keywords in SQL text without a full parser. Lexer
 * steps over literals, quoted identifiers and comments, and the other functions look at the
 * characters in between. parseNamedParameters() rewrites the text for the engine, while
 * parameterTargets() cuts the same text into tokens and matches the INSERT and UPDATE forms it
 * knows; the two must recognise parameters alike, since they are matched by number. splitScript(),
 * isClientOnlyCommand() and firstLine() judge a statement by its text with the comments taken out.
 */
#include "platform/db/sql_text.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kelm::db::detail {

namespace {

// Walks SQL text and tells, for each position, whether it is plain SQL (outside literals,
// quoted identifiers and comments).
class Lexer {
public:
    // Keeps a reference, so the text must outlive the lexer; a temporary string would leave it
    // dangling.
    explicit Lexer(const QString& text) : m_text(text) {}

    // Skips a literal, quoted identifier or comment starting at i; returns the index after it,
    // or i when there is none at i.
    qsizetype skipNonCode(qsizetype i) const {
        // The index must be inside the text; callers loop while i is less than the size.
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
            // An unclosed literal runs to the end, so nothing after its opening quote counts as
            // code.
            return m_text.size();
        }
        if (c == u'-' && next == u'-') {
            const qsizetype end = m_text.indexOf(u'\n', i);
            // The line break belongs to the comment and is skipped with it.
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

// A digit cannot start a name, so the ':' in "12:30" does not begin a parameter.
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

// Copies the text piece by piece, putting a '?' for each name. "A = :id AND B = :id" becomes "A =
// ? AND B = ?" with the parameters id, id: a repeated name gets an entry per marker, because
// markers are filled by position.
NamedSql parseNamedParameters(const QString& sql) {
    static const QRegularExpression psql(
        u"^\\s*(CREATE|ALTER|RECREATE|EXECUTE\\s+BLOCK|SET\\s+TERM)\\b"_s,
        QRegularExpression::CaseInsensitiveOption);
    NamedSql result;
    // Comments are removed for the test, otherwise one in front of CREATE would hide it and the
    // colons of the PSQL body would be replaced.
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
            // k is the index after the name: for ":id" at 0, k is 3 and mid(1, 2) gives "id",
            // without the colon.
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

namespace {

// A word (upper-case; a quoted identifier as written), a parameter (its number in the
// statement), one character of punctuation, or anything else (literals, numbers).
struct Token {
    enum Kind { Word, Param, Punct, Other } kind;
    QString text;
    // Set for Param tokens; it is the index into NamedSql::parameters.
    int param = -1;
};

// Skips and recognises parameters by the same tests as parseNamedParameters(), so the n-th Param
// token is the n-th '?'. A change to the rule in one has to be made in the other. Spaces and
// comments leave no token.
QList<Token> tokenize(const QString& sql) {
    Lexer lex(sql);
    QList<Token> out;
    int params = 0;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (const qsizetype j = lex.skipNonCode(i); j != i) {
            // Drops the outer quotes and undoubles the inner ones: "a""b" becomes a"b. The case is
            // kept, unlike for a plain word.
            if (c == u'"') out.append(Token{Token::Word, sql.mid(i + 1, j - i - 2).replace(u"\"\""_s, u"\""_s)});
            else if (c == u'\'') out.append(Token{Token::Other, {}});
            i = j;
            continue;
        }
        if (c == u':' && i + 1 < sql.size() && isIdentStart(sql.at(i + 1))) {
            qsizetype k = i + 1;
            while (k < sql.size() && isIdentChar(sql.at(k))) ++k;
            out.append(Token{Token::Param, {}, params++});
            i = k;
            continue;
        }
        // A dot continues a token that began with a digit: 1.5 is one token, while T.A gives
        // three, as columnOf() expects.
        if (isIdentStart(c) || c.isDigit()) {
            qsizetype k = i + 1;
            while (k < sql.size() && (isIdentChar(sql.at(k)) || (c.isDigit() && sql.at(k) == u'.'))) ++k;
            out.append(Token{c.isDigit() ? Token::Other : Token::Word, sql.mid(i, k - i).toUpper()});
            i = k;
            continue;
        }
        out.append(Token{Token::Punct, QString(c)});
        ++i;
    }
    return out;
}

// An index past the end gives false, so the callers can look ahead without checking the size.
bool isWord(const QList<Token>& t, qsizetype i, const char16_t* word) {
    return i < t.size() && t.at(i).kind == Token::Word && t.at(i).text == QStringView(word);
}
bool isPunct(const QList<Token>& t, qsizetype i, QChar c) {
    return i < t.size() && t.at(i).kind == Token::Punct && t.at(i).text.at(0) == c;
}

// The index of the ')' closing the '(' at i; -1 when it is not closed.
qsizetype closing(const QList<Token>& t, qsizetype i) {
    // The '(' at i raises the depth to 1, so the search ends at its own partner and not at that of
    // an inner pair.
    int depth = 0;
    for (qsizetype k = i; k < t.size(); ++k) {
        if (isPunct(t, k, u'(')) ++depth;
        else if (isPunct(t, k, u')') && --depth == 0) return k;
    }
    return -1;
}

// The items of [from, to) separated by commas outside parentheses, as index ranges.
QList<std::pair<qsizetype, qsizetype>> items(const QList<Token>& t, qsizetype from, qsizetype to) {
    // "A, F(B, C), D" gives three items, as the comma inside the call is at depth 1. An empty
    // range still gives one empty item.
    QList<std::pair<qsizetype, qsizetype>> out;
    int depth = 0;
    qsizetype start = from;
    for (qsizetype k = from; k < to; ++k) {
        if (isPunct(t, k, u'(')) ++depth;
        else if (isPunct(t, k, u')')) --depth;
        else if (depth == 0 && isPunct(t, k, u',')) {
            out.append({start, k});
            start = k + 1;
        }
    }
    out.append({start, to});
    return out;
}

// The parameter an item consists of, or -1.
int loneParameter(const QList<Token>& t, std::pair<qsizetype, qsizetype> item) {
    return item.second - item.first == 1 && t.at(item.first).kind == Token::Param ? t.at(item.first).param : -1;
}

// The column an item names ("A" or "T.A"), or empty.
QString columnOf(const QList<Token>& t, qsizetype from, qsizetype to) {
    if (to - from == 1 && t.at(from).kind == Token::Word) return t.at(from).text;
    if (to - from == 3 && t.at(from).kind == Token::Word && isPunct(t, from + 1, u'.') &&
        t.at(from + 2).kind == Token::Word)
        return t.at(from + 2).text;
    return {};
}

// at is the index of the table name. In "INSERT INTO T (A, B) VALUES (:x, :y)" T is token 2, the
// columns are tokens 4 to 6 and the values 10 to 12; the item at a given position in one list
// belongs to the same position in the other. A form that does not fit returns early and leaves the
// targets empty.
void insertTargets(const QList<Token>& t, qsizetype at, QList<ParameterTarget>& out) {
    // INSERT INTO table (columns) VALUES (values)
    if (at >= t.size() || t.at(at).kind != Token::Word || !isPunct(t, at + 1, u'(')) return;
    const QString table = t.at(at).text;
    const qsizetype columnsEnd = closing(t, at + 1);
    if (columnsEnd < 0 || !isWord(t, columnsEnd + 1, u"VALUES") || !isPunct(t, columnsEnd + 2, u'(')) return;
    const qsizetype valuesEnd = closing(t, columnsEnd + 2);
    if (valuesEnd < 0) return;
    const auto columns = items(t, at + 2, columnsEnd);
    const auto values = items(t, columnsEnd + 3, valuesEnd);
    // Lists of different length cannot be paired by position, so no target is given rather than a
    // wrong one.
    if (columns.size() != values.size()) return;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const int p = loneParameter(t, values.at(i));
        if (p >= 0 && p < out.size()) out[p] = {table, columnOf(t, columns.at(i).first, columns.at(i).second)};
    }
}

void updateTargets(const QList<Token>& t, QList<ParameterTarget>& out) {
    // UPDATE table [[AS] alias] SET column = value, ... [WHERE ...]
    if (t.size() < 2 || t.at(1).kind != Token::Word) return;
    const QString table = t.at(1).text;
    qsizetype k = 2;
    if (isWord(t, k, u"AS")) ++k;
    // A word here that is not SET is taken as the alias and skipped.
    if (!isWord(t, k, u"SET") && k < t.size() && t.at(k).kind == Token::Word) ++k;
    if (!isWord(t, k, u"SET")) return;
    const qsizetype from = k + 1;
    qsizetype to = from;
    // The assignments end at the first of these words outside parentheses; the WHERE of a subquery
    // in a value is deeper and does not stop the scan.
    for (int depth = 0; to < t.size(); ++to) {
        if (isPunct(t, to, u'(')) ++depth;
        else if (isPunct(t, to, u')')) --depth;
        else if (depth == 0 && (isWord(t, to, u"WHERE") || isWord(t, to, u"RETURNING") ||
                                isWord(t, to, u"ROWS") || isWord(t, to, u"PLAN") || isWord(t, to, u"ORDER")))
            break;
    }
    for (const auto& [a, b] : items(t, from, to)) {
        qsizetype eq = a;
        while (eq < b && !isPunct(t, eq, u'=')) ++eq;
        // Without an '=' eq equals b and the range has length -1, which loneParameter() rejects
        // before it reads a token. With "A = :x + 1" the value has three tokens, so there is no
        // target either.
        const int p = loneParameter(t, {eq + 1, b});
        if (eq < b && p >= 0 && p < out.size()) out[p] = {table, columnOf(t, a, eq)};
    }
}

} // namespace

QList<ParameterTarget> parameterTargets(const QString& sql) {
    const qsizetype count = parseNamedParameters(sql).parameters.size();
    QList<ParameterTarget> out(count);
    // Also the way out for PSQL definitions, for which parseNamedParameters() reports no
    // parameters.
    if (count == 0) return out;
    const QList<Token> t = tokenize(sql);
    // UPDATE OR INSERT has to be tested before plain UPDATE, since both start with the same word.
    if (isWord(t, 0, u"INSERT") && isWord(t, 1, u"INTO")) insertTargets(t, 2, out);
    else if (isWord(t, 0, u"UPDATE") && isWord(t, 1, u"OR") && isWord(t, 2, u"INSERT") && isWord(t, 3, u"INTO"))
        insertTargets(t, 4, out);
    else if (isWord(t, 0, u"UPDATE")) updateTargets(t, out);
    return out;
}

QStringList splitScript(const QString& script) {
    static const QRegularExpression setTerm(u"^SET\\s+TERM\\s+(\\S+)\\s*$"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = u";"_s;
    Lexer lex(script);
    qsizetype start = 0;
    // Takes the text from start to end as a statement. The checks use a copy without comments, but
    // the statement is returned with its comments.
    auto finish = [&](qsizetype end) {
        const QString stmt = script.mid(start, end - start).trimmed();
        const QString code = withoutComments(stmt).trimmed();
        if (code.isEmpty()) return;
        const auto m = setTerm.match(code);
        // The old terminator has already been cut off: "SET TERM ^ ;" arrives as "SET TERM ^" and
        // makes "^" the new one.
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
    // The last statement may come without a terminator; if just spaces or comments are left,
    // finish() drops them.
    finish(script.size());
    return statements;
}

bool isClientOnlyCommand(const QString& statement) {
    // The pattern covers the whole statement: COMMIT and COMMIT WORK match, COMMIT RETAIN does not
    // and goes to the engine. A SET command may have anything after its keyword, line breaks
    // included.
    static const QRegularExpression client(
        u"^(COMMIT(\\s+WORK)?|SET\\s+(NAMES|SQL\\s+DIALECT|AUTODDL|ECHO|LIST|BAIL|WARNINGS|STATS|"
        "HEADING|COUNT|PLAN|TIME|BLOBDISPLAY|WIDTH)\\b.*)$"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return client.match(withoutComments(statement).trimmed()).hasMatch();
}

QString firstLine(const QString& statement) {
    // Comments go first, so a statement under a "--" line shows its own first line. Text over 120
    // characters is cut there and gets three dots.
    QString line = withoutComments(statement).trimmed().section(u'\n', 0, 0).trimmed();
    if (line.size() > 120) line = line.left(120) + u"..."_s;
    return line;
}

} // namespace kelm::db::detail
