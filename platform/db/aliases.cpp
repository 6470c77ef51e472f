#include "platform/db/aliases.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

// host[/port]:path, host being a name, an IPv4 address or a bracketed IPv6 address. A single
// letter before ':' is not taken for a host (a drive letter written by habit).
const QRegularExpression& serverForm() {
    static const QRegularExpression re(
        u"^((?:[A-Za-z0-9][A-Za-z0-9.\\-]+)|(?:\\[[0-9A-Fa-f:.]+\\]))(/[0-9A-Za-z_\\-]+)?:(.+)$"_s);
    return re;
}

QString invalidAlias(const QString& alias) { return u"Invalid alias name: "_s + alias; }

struct IniSection {
    QString name; // as written in the file
    QList<QPair<QString, QString>> entries;
    QString value(const QString& key) const {
        for (const auto& e : entries)
            if (e.first.compare(key, Qt::CaseInsensitive) == 0) return e.second;
        return {};
    }
};

// Every section of the file in its order. Section and key names compare without regard to case,
// as in Windows INI files; a section written twice is one section.
QList<IniSection> readSections(const QByteArray& content) {
    QList<IniSection> sections;
    IniSection* current = nullptr;
    const QStringList lines = QString::fromUtf8(content).split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            current = nullptr;
            for (IniSection& s : sections)
                if (s.name.compare(name, Qt::CaseInsensitive) == 0) current = &s;
            if (!current) {
                sections.append(IniSection{name, {}});
                current = &sections.last();
            }
            continue;
        }
        if (!current) continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        current->entries.append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
    }
    return sections;
}

QString resolveBeside(const QString& path, const QString& aliasFile) {
    if (QDir::isAbsolutePath(path)) return QDir::cleanPath(path);
    return QDir::cleanPath(QFileInfo(aliasFile).absoluteDir().filePath(path));
}

// The file's owner and mode, read from the opened file itself (no window between the check and
// the reading).
struct OpenedFile {
    QByteArray content;
    struct stat st {};
};

// A file that decides where the program connects or how it logs in: it must be a regular file
// that nobody but its owner may change, owned by this user (or, for files of an installation,
// by root when rootMayOwn).
QString unsafeFileReason(const struct stat& st, const QString& what, const QString& path, bool rootMayOwn) {
    if (!S_ISREG(st.st_mode)) return what + u" nie jest zwykłym plikiem: "_s + path;
    if (st.st_uid != ::geteuid() && !(rootMayOwn && st.st_uid == 0))
        return what + u" należy do innego użytkownika: "_s + path +
               u"\nPlik musi należeć do użytkownika, który uruchamia program."_s;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return what + u" może zmieniać nie tylko jego właściciel: "_s + path +
               u"\nUstaw prawa zapisu tylko dla właściciela (chmod go-w)."_s;
    return {};
}

// Opens a regular file (a pipe or a device is never opened: it could block) and reads it.
std::optional<OpenedFile> openChecked(const QString& path) {
    struct stat before {};
    if (::stat(QFile::encodeName(path).constData(), &before) != 0) return std::nullopt;
    if (!S_ISREG(before.st_mode)) {
        OpenedFile f;
        f.st = before;
        return f;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    OpenedFile f;
    if (::fstat(file.handle(), &f.st) != 0) return std::nullopt;
    f.content = file.readAll();
    return f;
}

QString readPassword(const QString& path) {
    if (!QFileInfo::exists(path)) throw AliasError(u"Brak pliku z hasłem do bazy danych: "_s + path);
    const std::optional<OpenedFile> file = openChecked(path);
    if (!file) throw AliasError(u"Nie można odczytać pliku z hasłem do bazy danych: "_s + path);
    const QString what = u"Plik z hasłem do bazy danych"_s;
    const QString unsafe = unsafeFileReason(file->st, what, path, false);
    if (!unsafe.isEmpty()) throw AliasError(unsafe);
    if ((file->st.st_mode & (S_IRGRP | S_IROTH)) != 0)
        throw AliasError(what + u" może czytać nie tylko jego właściciel: "_s + path +
                         u"\nUstaw prawa dostępu tylko dla właściciela (chmod 600)."_s);
    QByteArray line = file->content.left(file->content.indexOf('\n'));
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace

AliasError::AliasError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

bool AliasConfig::isServer() const { return serverForm().match(database).hasMatch(); }

QString AliasConfig::connectionString() const { return database; }

QString AliasConfig::filePath() const {
    const auto m = serverForm().match(database);
    return m.hasMatch() ? m.captured(3) : database;
}

QString defaultDatabaseUser() { return u"dorw"_s; }

QString aliasFilePath() {
    const QString env = qEnvironmentVariable("KELM_ALIASES");
    if (!env.isEmpty()) return env;
    QString dir;
    if (QCoreApplication::instance()) dir = QCoreApplication::applicationDirPath();
    else dir = QFileInfo(u"/proc/self/exe"_s).canonicalFilePath().section(u'/', 0, -2);
    return QDir(dir).filePath(u"aliases.ini"_s);
}

namespace {

// The alias file's sections, read from a file that passed the checks of readAlias. `prefix`
// starts the texts of a missing or unreadable file.
QList<IniSection> readAliasFile(const QString& prefix, const QString& aliasFile) {
    if (!QFile::exists(aliasFile)) throw AliasError(prefix + u"Brak pliku aliasów bazy danych: "_s + aliasFile);
    const std::optional<OpenedFile> file = openChecked(aliasFile);
    if (!file) throw AliasError(prefix + u"Nie można odczytać pliku aliasów bazy danych: "_s + aliasFile);
    // Whoever may change the alias file may point the program at another database.
    const QString unsafe = unsafeFileReason(file->st, u"Plik aliasów bazy danych"_s, aliasFile, true);
    if (!unsafe.isEmpty()) throw AliasError(unsafe);
    return readSections(file->content);
}

// An alias without its password.
AliasConfig aliasOf(const IniSection& section, const QString& aliasFile) {
    AliasConfig alias;
    alias.name = section.name;
    alias.database = section.value(u"Database"_s);
    if (alias.database.isEmpty())
        throw AliasError(invalidAlias(section.name) + u"\nAlias nie podaje bazy danych (Database=) w pliku "_s +
                         aliasFile);
    if (!alias.isServer()) alias.database = resolveBeside(alias.database, aliasFile);
    alias.user = section.value(u"User"_s);
    if (alias.user.isEmpty()) alias.user = defaultDatabaseUser();
    return alias;
}

} // namespace

AliasConfig readAlias(const QString& aliasName, const QString& aliasFile) {
    const QList<IniSection> sections = readAliasFile(invalidAlias(aliasName) + u'\n', aliasFile);
    const IniSection* section = nullptr;
    for (const IniSection& s : sections)
        if (s.name.compare(aliasName, Qt::CaseInsensitive) == 0) section = &s;
    if (aliasName.trimmed().isEmpty() || !section) throw AliasError(invalidAlias(aliasName));

    AliasConfig alias = aliasOf(*section, aliasFile);
    alias.name = aliasName;
    const QString passwordFile = section->value(u"PasswordFile"_s);
    if (!passwordFile.isEmpty()) alias.password = readPassword(resolveBeside(passwordFile, aliasFile));
    return alias;
}

QList<AliasConfig> listAliases(const QString& aliasFile) {
    QList<AliasConfig> aliases;
    for (const IniSection& section : readAliasFile(QString(), aliasFile)) {
        // A section without a database is no alias.
        if (section.value(u"Database"_s).isEmpty()) continue;
        aliases.append(aliasOf(section, aliasFile));
    }
    return aliases;
}

} // namespace kelm::db
