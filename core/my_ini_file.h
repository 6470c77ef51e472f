#pragma once
// The configuration file object TMyIniFile and the small INI reader/writer it and the
// window-position store use. The reader keeps every line in file order (sections, keys,
// comments), so that a rewrite changes only the lines written and readers can walk the keys
// of a section in the order of the file.

#include <QList>
#include <QPair>
#include <QString>

namespace kelm::core {

// One INI text file held in memory. Section and key names compare without regard to case.
class IniTextFile {
public:
    IniTextFile() = default;
    explicit IniTextFile(const QString& path);

    // (Re)reads the file; a missing or unreadable file reads as empty. Returns false then.
    bool load();
    // Writes the file at once (whole file, replaced atomically). False on failure.
    bool save() const;

    QString path() const { return m_path; }
    bool sectionExists(const QString& section) const;
    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;
    // The integer value, or defaultValue when the key is missing or not a number.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // The key=value lines of a section in file order.
    QList<QPair<QString, QString>> sectionValues(const QString& section) const;
    // Sets a value: the existing line is replaced, a new key goes to the end of its section,
    // a new section to the end of the file.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);

private:
    struct Line {
        QString text; // the line as read (comments, blank lines) or written
        QString key;  // empty for a line that is not key=value
        QString value;
    };
    struct Section {
        QString name; // empty for the lines before the first section
        QList<Line> lines;
    };
    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);

    QString m_path;
    QList<Section> m_sections;
};

// The text a missing setting reads as.
QString iniFileError(); // "INI FILE ERROR"

// The configuration file (one instance: IniFile()). Reads see changes other users of the
// program folder made to the file; every write goes to the file at once.
class TMyIniFile {
public:
    // Opens the reader on the file; a missing file reads as empty.
    explicit TMyIniFile(const QString& FileName);

    QString fileName() const { return m_file.path(); }

    // The alias to open: "KelmArch" (and PracaZArchiwum on) when command-line argument 3 is
    // exactly "1"; else [Database] AliasName, "Invalid alias name" when missing
    // (PracaZArchiwum off).
    QString DajAliasBazy();
    // True when the configuration file has that section ("Operacyjni", "Dravonel").
    bool IstniejeSekcja(const QString& Section);
    // [SavedSettings] Group + "." + Name + ".Str" = Value, written to the file at once.
    // Returns false when the file could not be written.
    bool ZapiszUstawienie(const QString& Group, const QString& Name, const QString& Value);
    // That key's value; "INI FILE ERROR" when it is missing.
    QString CzytajUstawienie(const QString& Group, const QString& Name);

private:
    void refresh();
    IniTextFile m_file;
};

} // namespace kelm::core
