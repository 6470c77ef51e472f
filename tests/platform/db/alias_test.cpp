// Alias file: embedded and server forms, password files, missing aliases.

#include "db_test_util.h"
#include "platform/db/aliases.h"
#include "platform/db/database.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace kelm::db;
using kelm::test::freshDatabase;
using kelm::test::freshDir;

namespace {
// Writes alias and password files with chosen contents and permissions, then checks what readAlias
// and listAliases make of them and, in two tests, that Database::open connects with the resulting
// AliasConfig. writeFile returns the path it was given, so a file just written can be handed
// straight to readAlias. It sets the permissions after closing the file, so the umask does not
// decide them. The refusal tests run through tables of cases, compare the start of the AliasError
// message and check that the password stays out of it.
QString writeFile(const QString& path, const QByteArray& content, QFile::Permissions perms) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    EXPECT_TRUE(QFile::setPermissions(path, perms));
    return path;
}
// This is mode 0600, to which the cases add single bits: with ReadGroup it becomes 0640, with
// WriteOther 0602.
constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
} // namespace

TEST(Alias, EmbeddedFormConnectsAndRelativePathsAreBesideTheAliasFile) {
    auto f = freshDatabase(u"CREATE TABLE X (ID INTEGER); INSERT INTO X VALUES (42);"_s);
    f.db.reset();
    const QString dir = QFileInfo(f.path).absolutePath();
    // The lookup has to pass over [Inne] and accept blanks around the equals sign. Both names are
    // relative and resolve against the directory of the alias file, so this relies on
    // freshDatabase naming its file test.fdb.
    const QString aliases = writeFile(dir + u"/aliases.ini"_s,
                                      "; test aliases\n[Inne]\nDatabase=/nie/ma.fdb\n\n"
                                      "[kelm]\nDatabase = test.fdb\nPasswordFile=pwd\n",
                                      kOwnerOnly | QFile::ReadGroup);
    // The line ending, here a carriage return and a newline, does not become part of the password.
    writeFile(dir + u"/pwd"_s, "unused-in-embedded\r\n", kOwnerOnly);

    const AliasConfig alias = readAlias(u"KELM"_s, aliases); // section names ignore case
    EXPECT_FALSE(alias.isServer());
    EXPECT_EQ(alias.database, f.path);
    EXPECT_EQ(alias.filePath(), f.path);
    // The section has no User key, so this is the default; the engine reports the same name in
    // capitals.
    EXPECT_EQ(alias.user, u"dorw"_s);
    EXPECT_EQ(alias.password, u"unused-in-embedded"_s);
    auto db = Database::open(alias);
    EXPECT_EQ(db->scalar(u"SELECT ID FROM X"_s).toInt(), 42);
    EXPECT_EQ(db->scalar(u"SELECT CURRENT_USER FROM RDB$DATABASE"_s).toString(), u"DORW"_s);
}

TEST(Alias, ServerFormsAreRecognised) {
    struct Case {
        QString database;
        bool server;
        QString file;
    } cases[] = {
        {u"/srv/kelm/kelm.fdb"_s, false, u"/srv/kelm/kelm.fdb"_s},
        {u"dbhost:/srv/kelm.fdb"_s, true, u"/srv/kelm.fdb"_s},
        {u"127.0.0.1/3051:/srv/kelm.fdb"_s, true, u"/srv/kelm.fdb"_s},
        {u"serwer.firma.pl/gds_db:kelm"_s, true, u"kelm"_s},
    };
    for (const Case& c : cases) {
        AliasConfig a;
        a.database = c.database;
        EXPECT_EQ(a.isServer(), c.server) << c.database.toStdString();
        EXPECT_EQ(a.filePath(), c.file) << c.database.toStdString();
        EXPECT_EQ(a.connectionString(), c.database);
    }
}

TEST(Alias, ServerFormConnectsThroughAPrivateServer) {
    // Declared before the connections so that it is destroyed after them; locals go in reverse
    // order.
    kelm::test::TestServer server;
    if (!server.started()) GTEST_SKIP() << "no Firebird server on this machine: " << server.reason().toStdString();
    auto f = freshDatabase(u"CREATE TABLE X (ID INTEGER); INSERT INTO X VALUES (7);"_s);
    f.db.reset(); // the server opens the file itself
    // The port fills %1 first and the three-argument call then fills %2 to %4 in one pass, so a
    // percent sign in the path is not taken for a placeholder.
    const QString aliases = writeFile(
        freshDir(u"server_alias"_s) + u"/aliases.ini"_s,
        u"[Kelm]\nDatabase=127.0.0.1/%1:%2\nUser=%3\nPasswordFile=%4\n"_s.arg(server.port())
            .arg(f.path, server.user(), server.passwordFile())
            .toUtf8(),
        kOwnerOnly);
    const AliasConfig alias = readAlias(u"Kelm"_s, aliases);
    ASSERT_TRUE(alias.isServer());
    auto a = Database::open(alias);
    auto b = Database::open(alias);
    EXPECT_EQ(a->scalar(u"SELECT ID FROM X"_s).toInt(), 7);
    // The right answer from table X alone would not prove the route; the protocol of this very
    // attachment does.
    EXPECT_EQ(b->scalar(u"SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS "
                        u"WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"_s)
                  .toString(),
              u"TCPv4"_s);

    // Everything but the password stays as in the connections that have just worked, so the
    // refusal comes from the password.
    AliasConfig wrong = alias;
    wrong.password = u"zle-haslo"_s;
    try {
        Database::open(wrong);
        FAIL() << "wrong password accepted";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.message().contains(u"zle-haslo"_s));
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains(u"zle-haslo"_s));
    }
}

TEST(Alias, RefusesBadAliasesAndUnsafePasswordFiles) {
    const QString dir = freshDir(u"alias_errors"_s);
    // Modes 0604 and 0640: one extra read bit, for others or for the group, is enough for a
    // refusal.
    writeFile(dir + u"/open.pwd"_s, "tajne\n", kOwnerOnly | QFile::ReadOther);
    writeFile(dir + u"/group.pwd"_s, "tajne\n", kOwnerOnly | QFile::ReadGroup);
    const QString aliases = writeFile(dir + u"/aliases.ini"_s,
                                      "[Open]\nDatabase=/x.fdb\nPasswordFile=open.pwd\n"
                                      "[Group]\nDatabase=/x.fdb\nPasswordFile=group.pwd\n"
                                      "[Missing]\nDatabase=/x.fdb\nPasswordFile=none.pwd\n"
                                      "[NoDatabase]\nUser=dorw\n",
                                      kOwnerOnly);
    struct Case {
        // Three cases share the opening "Invalid alias name", so the second text tells them apart:
        // the unknown alias, the absent file brak.ini or the lacking Database= key.
        QString alias, file, startsWith, contains;
    } cases[] = {
        {u"Nieznany"_s, aliases, u"Invalid alias name"_s, u"Nieznany"_s},
        {u"Kelm"_s, dir + u"/brak.ini"_s, u"Invalid alias name"_s, u"brak.ini"_s},
        {u"NoDatabase"_s, aliases, u"Invalid alias name"_s, u"Database="_s},
        {u"Open"_s, aliases, u"Plik z hasłem do bazy danych może czytać nie tylko jego właściciel"_s, u"open.pwd"_s},
        {u"Group"_s, aliases, u"Plik z hasłem do bazy danych może czytać nie tylko jego właściciel"_s, u"chmod 600"_s},
        {u"Missing"_s, aliases, u"Brak pliku z hasłem do bazy danych"_s, u"none.pwd"_s},
    };
    for (const Case& c : cases) {
        try {
            readAlias(c.alias, c.file);
            ADD_FAILURE() << "accepted " << c.alias.toStdString();
        } catch (const AliasError& e) {
            EXPECT_TRUE(e.message().startsWith(c.startsWith)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.contains)) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(u"tajne"_s));
        }
    }
}

// Whoever may change the alias file may point the program at another server, and whoever may
// change the password file may make it log in elsewhere: such files are refused, and so are
// files of another user.
TEST(Alias, RefusesFilesOthersMayChangeOrOwn) {
    const QString dir = freshDir(u"alias_owners"_s);
    const QByteArray aliasText = "[Kelm]\nDatabase=/x.fdb\nPasswordFile=kelm.pwd\n";
    struct Case {
        const char* name;
        // The alias file may be readable by anyone, as the accepted 0644 at the end shows, so its
        // cases add a write bit: 0646 and 0664 each differ from 0644 by one.
        QFile::Permissions aliasPerms, passwordPerms;
        bool otherOwnerOfAlias, otherOwnerOfPassword;
        QString startsWith;
    } cases[] = {
        {"password 0602", kOwnerOnly, kOwnerOnly | QFile::WriteOther, false, false,
         u"Plik z hasłem do bazy danych może zmieniać nie tylko jego właściciel"_s},
        {"password 0620", kOwnerOnly, kOwnerOnly | QFile::WriteGroup, false, false,
         u"Plik z hasłem do bazy danych może zmieniać nie tylko jego właściciel"_s},
        {"aliases 0646", kOwnerOnly | QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther, kOwnerOnly,
         false, false, u"Plik aliasów bazy danych może zmieniać nie tylko jego właściciel"_s},
        {"aliases 0664", kOwnerOnly | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther, kOwnerOnly,
         false, false, u"Plik aliasów bazy danych może zmieniać nie tylko jego właściciel"_s},
        {"aliases of another user", kOwnerOnly, kOwnerOnly, true, false,
         u"Plik aliasów bazy danych należy do innego użytkownika"_s},
        {"password of another user", kOwnerOnly, kOwnerOnly, false, true,
         u"Plik z hasłem do bazy danych należy do innego użytkownika"_s},
    };
    // Root gives files to user 65534. Without root the value equals the current user, which marks
    // that chown is impossible and makes the loop skip the two ownership cases.
    const uid_t other = ::geteuid() == 0 ? 65534 : ::geteuid();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString aliases = writeFile(dir + u"/aliases.ini"_s, aliasText, c.aliasPerms);
        const QString password = writeFile(dir + u"/kelm.pwd"_s, "tajne\n", c.passwordPerms);
        if (c.otherOwnerOfAlias || c.otherOwnerOfPassword) {
            // Only root can give a file away.
            if (other == ::geteuid()) continue;
            const QString& file = c.otherOwnerOfAlias ? aliases : password;
            ASSERT_EQ(::chown(QFile::encodeName(file).constData(), other, gid_t(-1)), 0);
        }
        try {
            readAlias(u"Kelm"_s, aliases);
            ADD_FAILURE() << "accepted";
        } catch (const AliasError& e) {
            EXPECT_TRUE(e.message().startsWith(c.startsWith)) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(u"tajne"_s));
        }
        // Truncating an existing file keeps its owner, so without the removal a file given away
        // would spoil the next case. Skipped cases leave their files behind, but this user still
        // owns those and writeFile replaces content and permissions.
        QFile::remove(aliases);
        QFile::remove(password);
    }
    // Both files private to this user: accepted.
    writeFile(dir + u"/aliases.ini"_s, aliasText, kOwnerOnly | QFile::ReadGroup | QFile::ReadOther);
    writeFile(dir + u"/kelm.pwd"_s, "tajne\n", kOwnerOnly);
    EXPECT_EQ(readAlias(u"Kelm"_s, dir + u"/aliases.ini"_s).password, u"tajne"_s);
}

TEST(Alias, TheListGivesEveryAliasWithoutReadingPasswords) {
    const QString dir = freshDir(u"alias-list"_s);
    // Four sections give two entries, in file order. [Bez bazy] is left out for want of a
    // database, and [DRUGA], which differs from the first name only in case, adds no entry and
    // leaves that entry's user as admin.
    const QString aliases = writeFile(dir + u"/aliases.ini"_s,
                                      "[Druga]\nDatabase=dbhost:/srv/k.fdb\nUser=admin\n"
                                      "[Bez bazy]\nUser=dorw\n"
                                      "[pierwsza]\nDatabase=k.fdb\nPasswordFile=nie-ma.pwd\n"
                                      "[DRUGA]\nPasswordFile=nie-ma.pwd\n",
                                      kOwnerOnly);
    const QList<AliasConfig> list = listAliases(aliases);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).name, u"Druga"_s);
    EXPECT_EQ(list.at(0).database, u"dbhost:/srv/k.fdb"_s);
    EXPECT_EQ(list.at(0).user, u"admin"_s);
    EXPECT_EQ(list.at(1).name, u"pierwsza"_s);
    EXPECT_EQ(list.at(1).database, dir + u"/k.fdb"_s);
    EXPECT_EQ(list.at(1).user, u"dorw"_s);
    // nie-ma.pwd does not exist, so reading it here would have failed the listing instead of
    // leaving the password empty.
    for (const AliasConfig& a : list) EXPECT_TRUE(a.password.isEmpty());
    // Reading one alias reads its password file.
    EXPECT_THROW(readAlias(u"pierwsza"_s, aliases), AliasError);
    EXPECT_THROW(listAliases(dir + u"/brak.ini"_s), AliasError);
}
