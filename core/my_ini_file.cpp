/*
 * Parses a configuration file into sections of lines, answers lookups from memory and writes the
 * whole text back. IniTextFile keeps the raw text of each line beside its parsed key and value, so
 * save() repeats untouched lines as read, with CRLF endings. TMyIniFile reloads before each lookup
 * in the file, and ZapiszUstawienie loads, changes and saves in that order. DajAliasBazy also sets
 * the program-wide archive flag.
 */
#include "core/my_ini_file.h"

#include "core/program_state.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace kelm::core {

// ---------------------------------------------------------------------------------------
// IniTextFile

IniTextFile::IniTextFile(const QString& path) : m_path(path) {
    load();
}

bool IniTextFile::load() {
    m_sections.clear();
    // The first entry has no name and holds the lines before any header. It is added before the
    // file is opened, so last() below has an element and a failed read leaves just this empty
    // section.
    m_sections.append(Section{});
    QFile f(m_path);
    if (m_path.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // CRLF pairs go first; replacing single CRs first would turn each pair into two line ends and
    // add blank lines.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // "a=1\n" splits into "a=1" and an empty string. Since save() ends every line with CRLF,
    // keeping that last piece would add a blank line on each rewrite.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QString& raw : lines) {
        const QString t = raw.trimmed();
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            m_sections.append(Section{t.mid(1, t.size() - 2).trimmed(), {}});
            continue;
        }
        Line line{raw, {}, {}};
        const qsizetype eq = raw.indexOf(u'=');
        // The first "=" divides the line, so "A = b=c" gives key "A" and value "b=c". Comments and
        // lines starting with "=" keep an empty key, which the lookups skip.
        if (eq > 0 && !t.startsWith(u';') && !t.startsWith(u'#')) {
            line.key = raw.left(eq).trimmed();
            line.value = raw.mid(eq + 1).trimmed();
        }
        m_sections.last().lines.append(line);
    }
    return true;
}

bool IniTextFile::save() const {
    QString out;
    for (const Section& s : m_sections) {
        if (!s.name.isEmpty() || &s != &m_sections.first()) out += u'[' + s.name + u"]\r\n"_s;
        for (const Line& l : s.lines)
            out += l.text + u"\r\n"_s;
    }
    // QSaveFile writes to a temporary file and replaces the target in commit(), which also returns
    // false if the write before it failed.
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(out.toUtf8());
    return f.commit();
}

const IniTextFile::Section* IniTextFile::findSection(const QString& name) const {
    // The unnamed first entry is skipped, so keys above the first header cannot be read by
    // section. When a section name occurs twice, the first one is used.
    for (const Section& s : m_sections)
        if (&s != &m_sections.first() && s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

IniTextFile::Section* IniTextFile::findSection(const QString& name) {
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

bool IniTextFile::sectionExists(const QString& section) const {
    return findSection(section) != nullptr;
}

QString IniTextFile::readString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) return l.value;
    return defaultValue;
}

int IniTextFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    const QString text = readString(section, key, QString());
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : defaultValue;
}

QList<QPair<QString, QString>> IniTextFile::sectionValues(const QString& section) const {
    QList<QPair<QString, QString>> values;
    if (const Section* s = findSection(section))
        for (const Line& l : s->lines)
            if (!l.key.isEmpty()) values.append({l.key, l.value});
    return values;
}

void IniTextFile::writeString(const QString& section, const QString& key, const QString& value) {
    Section* s = findSection(section);
    if (!s) {
        // Appending may move the stored sections, so the pointer is taken afterwards.
        m_sections.append(Section{section, {}});
        s = &m_sections.last();
    }
    const Line line{key + u'=' + value, key, value};
    for (Line& l : s->lines)
        if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) {
            // The key keeps the spelling found in the file, but spaces around "=" are dropped:
            // "aliasname = X" becomes "aliasname=Y".
            l = Line{l.key + u'=' + value, l.key, value};
            return;
        }
    // A new key goes after the section's last key, before trailing blank lines.
    qsizetype at = s->lines.size();
    // With the lines "A=1", blank, blank, the position goes from 3 back to 1, and the new key
    // lands directly below "A=1".
    while (at > 0 && s->lines.at(at - 1).key.isEmpty() && s->lines.at(at - 1).text.trimmed().isEmpty())
        --at;
    s->lines.insert(at, line);
}

void IniTextFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

// ---------------------------------------------------------------------------------------
// TMyIniFile

QString iniFileError() {
    return u"INI FILE ERROR"_s;
}

namespace {
const QString kSavedSettings = u"SavedSettings"_s;
QString settingKey(const QString& Group, const QString& Name) {
    return Group + u'.' + Name + u".Str"_s;
}
} // namespace

TMyIniFile::TMyIniFile(const QString& FileName) : m_file(FileName) {}

// The file is small; reading it again for every call shows the changes of other users.
void TMyIniFile::refresh() {
    m_file.load();
}

QString TMyIniFile::DajAliasBazy() {
    if (argument(3) == u"1") {
        programState().PracaZArchiwum = true;
        return u"KelmArch"_s;
    }
    programState().PracaZArchiwum = false;
    refresh();
    return m_file.readString(u"Database"_s, u"AliasName"_s, u"Invalid alias name"_s);
}

bool TMyIniFile::IstniejeSekcja(const QString& Section) {
    refresh();
    return m_file.sectionExists(Section);
}

bool TMyIniFile::ZapiszUstawienie(const QString& Group, const QString& Name, const QString& Value) {
    m_file.load(); // another user of the folder may have written meanwhile
    m_file.writeString(kSavedSettings, settingKey(Group, Name), Value);
    return m_file.save();
}

QString TMyIniFile::CzytajUstawienie(const QString& Group, const QString& Name) {
    refresh();
    return m_file.readString(kSavedSettings, settingKey(Group, Name), iniFileError());
}

} // namespace kelm::core
