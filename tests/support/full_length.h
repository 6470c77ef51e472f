#pragma once
// Texts as long as their column holds, made of words of a real length, as a user who fills a
// field to its end types them: the checks of the printouts run on them, so that a label too
// narrow or too short for a real name shows.

#include <QString>
#include <QStringList>

namespace kelm::test {

// The text `start` followed by whole words up to exactly `length` characters (words joined by
// `separator`; upper case for codes). A start longer than the length is cut.
inline QString fullLength(const QString& start, int length, QChar separator = u' ', bool upper = false) {
    static const QStringList body = QStringLiteral(
        "stanowisko obróbki mechanicznej elementów konstrukcji stalowych wydziału produkcji "
        "wielkogabarytowe części maszyn przy linii montażowej urządzeń chłodniczych oraz kontroli "
        "jakości wyrobów gotowych")
                                        .split(u' ');
    // A closing word of each length, so that the text ends with a whole word.
    static const QStringList closing = QStringLiteral(
        "i na dla przy linii części obróbki maszynie elementów stanowisko produkcyjny mechanicznej "
        "wykończeniowe konserwacyjnej przygotowawczej wielkogabarytowe")
                                           .split(u' ');
    QString t = start.left(length);
    const auto word = [upper](const QString& w) { return upper ? w.toUpper() : w; };
    for (qsizetype i = 0; length - t.size() > 1 + closing.size();) {
        const QString& w = body[i++ % body.size()];
        // Leave room for a separator and a closing word of at least one letter.
        if (length - t.size() - 1 - w.size() < 2) break;
        t += (t.isEmpty() ? QString() : QString(separator)) + word(w);
    }
    while (t.size() < length) {
        const qsizetype room = length - t.size();
        if (room == 1) { // no room for a separator: the last word gets a letter more
            t += upper ? u'S' : u's';
            break;
        }
        const qsizetype n = std::min<qsizetype>(room - 1, closing.size());
        t += QString(separator) + word(closing[n - 1]);
    }
    return t;
}

} // namespace kelm::test
