// The configuration step, the configuration file object, the window-position store and the
// order of the start-up windows.

#include "startup_support.h"

#include "core/delphi.h"
#include "core/my_ini_file.h"
#include "core/number_format.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "core/window_positions.h"
#include "core/window_registry.h"
#include "platform/ui/polish_language.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QFileInfo>
#include <QFrame>
#include <QLocale>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm;
using core::programState;

// A window class with its own meta object, in a namespace (class names are stored without it).
namespace kelm::testwin {
// The design geometry set here is the reference for the position tests, which compare against 100,
// 120, 400, 300 and the two panes' numbers. The panes lie in no layout, so nothing but the code
// under test moves them, and their object names form the keys in the file. Q_OBJECT in a source
// file is also why the .moc file is included at the end.
class TfrmTest : public QWidget {
    Q_OBJECT
public:
    TfrmTest() {
        setObjectName(u"frmTest"_s);
        setGeometry(100, 120, 400, 300);
        pLewy = new QFrame(this);
        pLewy->setObjectName(u"pLewy"_s);
        pLewy->setGeometry(5, 6, 150, 250);
        pGorny = new QFrame(this);
        pGorny->setObjectName(u"pGorny"_s);
        pGorny->setGeometry(160, 6, 200, 80);
    }
    QFrame* pLewy;
    QFrame* pGorny;
};
} // namespace kelm::testwin

namespace {

// ---------------------------------------------------------------------------------------
// Configuration file name

struct NameCase {
    const char16_t* argument;
    const char16_t* file;
};

// GoogleTest finds this function by its name and argument type and prints the pair with it;
// without it a failed case would show the raw bytes of two pointers.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << QString::fromUtf16(c.argument).toStdString() << "\" -> "
        << QString::fromUtf16(c.file).toStdString();
}

class ConfigFileName : public ::testing::TestWithParam<NameCase> {};

// The argument is taken as it stands, without trimming or number parsing: "7" gives dorw_7.ini,
// while " 7", "12" and "-1" fall back to dorw.ini, and so does "0".
TEST_P(ConfigFileName, ChosenByFirstArgument) {
    EXPECT_EQ(core::nazwaPlikuKonfiguracji(QString::fromUtf16(GetParam().argument)),
              QString::fromUtf16(GetParam().file));
}

// The suffix is built from the index because GoogleTest allows only letters, digits and
// underscores in test names, which rules out arguments such as "-1" or an empty one.
INSTANTIATE_TEST_SUITE_P(Arguments, ConfigFileName,
                         ::testing::Values(NameCase{u"", u"dorw.ini"}, NameCase{u"0", u"dorw.ini"},
                                           NameCase{u"12", u"dorw.ini"}, NameCase{u"7", u"dorw_7.ini"},
                                           NameCase{u"1", u"dorw_1.ini"}, NameCase{u"9", u"dorw_9.ini"},
                                           NameCase{u"a", u"dorw.ini"}, NameCase{u" 7", u"dorw.ini"},
                                           NameCase{u"-1", u"dorw.ini"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

using Configuration = test::StartupTest;

TEST_F(Configuration, OpensTheFileOfArgumentOne) {
    // Both files exist and differ in their alias, so the alias read back tells which of them was
    // opened.
    test::writeTextFile(folder + u"/dorw.ini"_s, u"[Database]\nAliasName=Zwykly\n"_s);
    test::writeTextFile(folder + u"/dorw_7.ini"_s, u"[Database]\nAliasName=Siodmy\n"_s);
    struct Case {
        QStringList args;
        QString alias;
    };
    // The last row adds further arguments after "7" and expects the same file: the choice depends
    // on the first argument alone.
    const Case cases[] = {{{}, u"Zwykly"_s},
                          {{u"0"_s}, u"Zwykly"_s},
                          {{u"12"_s}, u"Zwykly"_s},
                          {{u"7"_s}, u"Siodmy"_s},
                          {{u"7"_s, u"15"_s, u"2"_s}, u"Siodmy"_s}};
    for (const Case& c : cases) {
        test::PrompterGuard g;
        core::InicjujKonfiguracje(c.args);
        EXPECT_EQ(core::IniFile().DajAliasBazy(), c.alias) << c.args.join(u' ').toStdString();
        EXPECT_EQ(core::NazwaKomputera(), u"TESTPC"_s);
    }
}

TEST_F(Configuration, MissingNumberedFileIsNamedEvenWhenDorwIniExists) {
    test::writeTextFile(folder + u"/dorw.ini"_s, u"[Database]\nAliasName=Kelm\n"_s);
    test::PrompterGuard g;
    g->expectMessage();
    EXPECT_THROW(core::InicjujKonfiguracje({u"3"_s}), core::FatalStartupError);
    // One message is shown before the exception, so the caller that catches FatalStartupError has
    // nothing more to tell the user. The pointer stays null, so the dorw.ini lying in the folder
    // has not been taken as a replacement.
    ASSERT_EQ(g->calls.size(), 1);
    EXPECT_EQ(g->calls[0].text, u"Brak pliku konfiguracyjnego : dorw_3.ini"_s);
    EXPECT_EQ(programState().IniFile, nullptr);
}

TEST_F(Configuration, AWritableProgramFolderKeepsTheConfiguration) {
    test::writeTextFile(folder + u"/dorw.ini"_s, u"[Database]\nAliasName=Kelm\n"_s);
    const QString home = test::freshDir(u"home"_s);
    // The per-user folder is pointed at an empty directory of the test, so a copy made by mistake
    // would be found there and not in the home of whoever runs the tests.
    qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());
    core::InicjujKonfiguracje({});
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(core::IniFile().fileName(), folder + u"/dorw.ini"_s);
    EXPECT_EQ(core::plikRozmiarowForm(), folder + u"/kelmryz.ini"_s);
    EXPECT_FALSE(QFileInfo::exists(home + u"/kelm"_s)) << "no per-user copy";
}

TEST_F(Configuration, FixesNumberAndDateFormatsWhateverTheLocale) {
    test::writeTextFile(folder + u"/dorw.ini"_s, u"[Database]\nAliasName=Kelm\n"_s);
    // Widgets speak Polish (decimal comma, Polish month names); the program's formats stay.
    ui::installPolishLanguage();
    // The settings are given the opposite of the expected values first. The later checks for a
    // point and yyyy-MM-dd then pass only if InicjujKonfiguracje overwrites them.
    core::formatSettings().DecimalSeparator = u',';
    core::formatSettings().ShortDateFormat = u"dd.MM.yyyy"_s;
    core::InicjujKonfiguracje({});
    // QLocale() is the default locale that the widgets use, and it keeps its comma. FormatujLiczbe
    // and FloatToStr go by formatSettings, hence 12.345 becomes "12.3" with a point in the same
    // process.
    EXPECT_EQ(QLocale().decimalPoint(), u","_s);
    EXPECT_EQ(QLocale().standaloneMonthName(12), u"grudzień"_s);
    EXPECT_EQ(core::FormatujLiczbe(12.345), u"12.3"_s);
    EXPECT_EQ(core::formatSettings().DecimalSeparator, u'.');
    EXPECT_EQ(core::formatSettings().DateSeparator, u'-');
    EXPECT_EQ(core::formatSettings().ShortDateFormat, u"yyyy-MM-dd"_s);
    EXPECT_EQ(core::FloatToStr(2.5), u"2.5"_s);
    // The default locale holds for the whole process, so it is set back to C before another test
    // formats or parses a number.
    QLocale::setDefault(QLocale::c());
}

// ---------------------------------------------------------------------------------------
// TMyIniFile

using ConfigFile = test::StartupTest;

TEST_F(ConfigFile, AliasByThirdArgument) {
    const QString withDb = test::writeTextFile(folder + u"/a.ini"_s, u"[Database]\nAliasName=Kelm\n"_s);
    const QString withoutDb = test::writeTextFile(folder + u"/b.ini"_s, u"[SavedSettings]\nx=1\n"_s);
    struct Case {
        QString file;
        QStringList args;
        QString alias;
        bool archive;
    };
    // A third argument of exactly "1" gives KelmArch, even from a file without a [Database]
    // section. "11" and "2" are ordinary values that leave the alias to the file, and without an
    // entry or a file the alias is the text "Invalid alias name", not an empty string.
    const Case cases[] = {
        {withDb, {u"0"_s, u"5"_s, u"1"_s}, u"KelmArch"_s, true},
        {withoutDb, {u"0"_s, u"5"_s, u"1"_s}, u"KelmArch"_s, true},
        {withDb, {u"0"_s, u"5"_s, u"2"_s}, u"Kelm"_s, false},
        {withDb, {u"0"_s, u"5"_s, u"11"_s}, u"Kelm"_s, false},
        {withDb, {}, u"Kelm"_s, false},
        {withoutDb, {}, u"Invalid alias name"_s, false},
        {folder + u"/missing.ini"_s, {}, u"Invalid alias name"_s, false},
    };
    for (const Case& c : cases) {
        programState().Arguments = c.args;
        // The flag starts as the opposite of what the case expects, so the code has to set it for
        // the archive and also clear it for the normal database; a value left from the previous
        // case would not do.
        programState().PracaZArchiwum = !c.archive;
        core::TMyIniFile ini(c.file);
        EXPECT_EQ(ini.DajAliasBazy(), c.alias) << c.args.join(u' ').toStdString();
        EXPECT_EQ(core::PracaZArchiwum(), c.archive);
    }
}

TEST_F(ConfigFile, SectionsAndSettings) {
    // The text has a comment line, a blank line, a section without keys and CRLF line ends, so
    // that the comparison after the writes can show all of them untouched.
    const QString path = test::writeTextFile(
        folder + u"/dorw.ini"_s,
        u"; ustawienia\r\n[Database]\r\nAliasName=Kelm\r\n\r\n[Operacyjni]\r\n[SavedSettings]\r\n"
        u"GLOBAL.NumStr.Str=T\r\nGLOBAL.path.Str=\r\n"_s);
    core::TMyIniFile ini(path);
    // A section header is enough: [Operacyjni] has no keys and still counts as existing.
    EXPECT_TRUE(ini.IstniejeSekcja(u"Operacyjni"_s));
    EXPECT_FALSE(ini.IstniejeSekcja(u"Dravonel"_s));
    // The two names are joined into one key of [SavedSettings] with the ending .Str, so GLOBAL and
    // NumStr read the line GLOBAL.NumStr.Str=T.
    EXPECT_EQ(ini.CzytajUstawienie(u"GLOBAL"_s, u"NumStr"_s), u"T"_s);
    EXPECT_EQ(ini.CzytajUstawienie(u"GLOBAL"_s, u"path"_s), QString());
    // A key that is absent gives this text, while a key with nothing after the equals sign gives
    // an empty string. Callers have to compare with the text to tell the two apart.
    EXPECT_EQ(ini.CzytajUstawienie(u"GLOBAL"_s, u"WzorDozym"_s), u"INI FILE ERROR"_s);

    // Written to the file at once, other lines kept in their places.
    EXPECT_TRUE(ini.ZapiszUstawienie(u"GLOBAL"_s, u"WzorDozym"_s, u"N"_s));
    // An existing key is replaced on its own line, while the new WzorDozym went to the end of the
    // section; the file text below checks both places.
    EXPECT_TRUE(ini.ZapiszUstawienie(u"GLOBAL"_s, u"NumStr"_s, u"N"_s));
    EXPECT_EQ(test::readTextFile(path),
              u"; ustawienia\r\n[Database]\r\nAliasName=Kelm\r\n\r\n[Operacyjni]\r\n[SavedSettings]\r\n"
              u"GLOBAL.NumStr.Str=N\r\nGLOBAL.path.Str=\r\nGLOBAL.WzorDozym.Str=N\r\n"_s);
    // A second object has nothing of ini's memory, so the value it finds must have come from the
    // disk.
    EXPECT_EQ(core::TMyIniFile(path).CzytajUstawienie(u"GLOBAL"_s, u"WzorDozym"_s), u"N"_s);

    // A change another user made to the shared file is seen by the next read.
    test::writeTextFile(path, u"[SavedSettings]\nGLOBAL.NumStr.Str=T\n"_s);
    EXPECT_EQ(ini.CzytajUstawienie(u"GLOBAL"_s, u"NumStr"_s), u"T"_s);
    EXPECT_FALSE(ini.IstniejeSekcja(u"Operacyjni"_s));
}

TEST_F(ConfigFile, WritingCreatesAMissingFile) {
    const QString path = folder + u"/nowy.ini"_s;
    core::TMyIniFile ini(path);
    // Reading from a file that does not exist gives the same text as a missing key and throws
    // nothing. The first write then creates the file with its section header and CRLF line ends.
    EXPECT_EQ(ini.CzytajUstawienie(u"GLOBAL"_s, u"LogoWys"_s), u"INI FILE ERROR"_s);
    EXPECT_TRUE(ini.ZapiszUstawienie(u"GLOBAL"_s, u"LogoWys"_s, u"20"_s));
    EXPECT_EQ(test::readTextFile(path), u"[SavedSettings]\r\nGLOBAL.LogoWys.Str=20\r\n"_s);
}

// ---------------------------------------------------------------------------------------
// Window positions

TEST(WindowPositions, ObjectNameOfAKey) {
    // The object name is what stands before the first dot, so "a.b.c" gives "a". Without a dot, or
    // with nothing before it, the result is empty and such a key belongs to no object.
    const std::pair<QString, QString> cases[] = {{u"pLewy.Top"_s, u"pLewy"_s},
                                                 {u"frmX.ClassName"_s, u"frmX"_s},
                                                 {u"a.b.c"_s, u"a"_s},
                                                 {u"bezKropki"_s, QString()},
                                                 {u".Top"_s, QString()}};
    for (const auto& [key, name] : cases)
        EXPECT_EQ(core::DajNazweObiektu(key), name) << key.toStdString();
}

using kelm::testwin::TfrmTest;

using WindowPositionFile = test::StartupTest;

TEST_F(WindowPositionFile, FileIsNamedAfterTheProgram) {
    EXPECT_EQ(core::plikRozmiarowForm(), folder + u"/kelmryz.ini"_s);
}

TEST_F(WindowPositionFile, NoSectionKeepsDesignSize) {
    TfrmTest form;
    core::CzytajRozmiarFormy(&form);
    EXPECT_EQ(form.geometry(), QRect(100, 120, 400, 300));
    EXPECT_EQ(form.pLewy->geometry(), QRect(5, 6, 150, 250));
}

TEST_F(WindowPositionFile, CloseStoresFiveKeysPerObject) {
    TfrmTest form;
    // The form and the two panes passed along are stored in one section named after the form, five
    // keys each in the order of the arguments, which makes the 15 lines compared below.
    ASSERT_TRUE(core::ZapiszRozmiarFormy(&form, form.pLewy, form.pGorny));
    core::IniTextFile file(core::plikRozmiarowForm());
    QStringList keys;
    for (const auto& kv : file.sectionValues(u"frmTest"_s))
        keys << kv.first + u'=' + kv.second;
    // The order is compared as well as the values. The form's class appears as TfrmTest without
    // its namespace, and its position is asked from the form.
    EXPECT_EQ(keys, (QStringList{u"frmTest.ClassName=TfrmTest"_s, u"frmTest.Top=%1"_s.arg(form.y()),
                                 u"frmTest.Left=%1"_s.arg(form.x()), u"frmTest.Width=400"_s,
                                 u"frmTest.Height=300"_s, u"pLewy.ClassName=QFrame"_s, u"pLewy.Top=6"_s,
                                 u"pLewy.Left=5"_s, u"pLewy.Width=150"_s, u"pLewy.Height=250"_s,
                                 u"pGorny.ClassName=QFrame"_s, u"pGorny.Top=6"_s, u"pGorny.Left=160"_s,
                                 u"pGorny.Width=200"_s, u"pGorny.Height=80"_s}));

    // Another window's section stays when this one is stored again.
    test::writeTextFile(core::plikRozmiarowForm(),
                        test::readTextFile(core::plikRozmiarowForm()) + u"[frmInny]\r\nfrmInny.Top=1\r\n"_s);
    form.resize(410, 310);
    // Only the form is passed this time. Its width changes to 410, but the pLewy keys of the
    // earlier call remain, so storing updates keys and does not rebuild the section.
    ASSERT_TRUE(core::ZapiszRozmiarFormy(&form));
    core::IniTextFile again(core::plikRozmiarowForm());
    EXPECT_EQ(again.readInteger(u"frmTest"_s, u"frmTest.Width"_s, 0), 410);
    EXPECT_EQ(again.readInteger(u"frmTest"_s, u"pLewy.Width"_s, 0), 150);
    EXPECT_EQ(again.readInteger(u"frmInny"_s, u"frmInny.Top"_s, 0), 1);
}

TEST_F(WindowPositionFile, StoredPositionsComeBack) {
    {
        TfrmTest form;
        form.setGeometry(30, 40, 500, 350);
        form.pLewy->setGeometry(1, 2, 170, 260);
        ASSERT_TRUE(core::ZapiszRozmiarFormy(&form, form.pLewy));
    }
    // A new form starts with the design geometry again, so the values checked below can come only
    // from the file.
    TfrmTest form;
    core::CzytajRozmiarFormy(&form);
    // Only the size of the form is compared, not its place on the screen. pGorny was not passed
    // when storing, so it has no keys and keeps its design geometry.
    EXPECT_EQ(form.size(), QSize(500, 350));
    EXPECT_EQ(form.pLewy->geometry(), QRect(1, 2, 170, 260));
    EXPECT_EQ(form.pGorny->geometry(), QRect(160, 6, 200, 80));
}

TEST_F(WindowPositionFile, ThreeLinesOfOneControlRestoreTopAndLeftOnly) {
    test::writeTextFile(core::plikRozmiarowForm(),
                        u"[frmTest]\r\npLewy.ClassName=TPanel\r\npLewy.Top=33\r\npLewy.Left=44\r\n"_s);
    TfrmTest form;
    core::CzytajRozmiarFormy(&form);
    // Top 33 and Left 44 become y and x, and the width and height with no key stay at 150 and 250.
    // The stored class TPanel does not match the QFrame here and does not prevent the restore.
    EXPECT_EQ(form.pLewy->geometry(), QRect(44, 33, 150, 250));
    EXPECT_EQ(form.geometry(), QRect(100, 120, 400, 300));
}

TEST_F(WindowPositionFile, NotStoredValuesAndUnknownObjectsChangeNothing) {
    // Every value is judged by itself: the width -9999 and the text abc are skipped, while the
    // heights 280 and 90 beside them are applied. pUsuniety names no child of the form and is
    // passed over.
    test::writeTextFile(core::plikRozmiarowForm(),
                        u"[frmTest]\r\nfrmTest.Width=-9999\r\nfrmTest.Height=280\r\npUsuniety.Top=5\r\n"
                        u"pUsuniety.Left=5\r\npGorny.Width=abc\r\npGorny.Height=90\r\n"_s);
    TfrmTest form;
    core::CzytajRozmiarFormy(&form);
    EXPECT_EQ(form.size(), QSize(400, 280));
    EXPECT_EQ(form.pGorny->geometry(), QRect(160, 6, 200, 90));
    // A null form is accepted by both functions: reading does nothing and storing answers false.
    core::CzytajRozmiarFormy(nullptr);
    EXPECT_FALSE(core::ZapiszRozmiarFormy(nullptr));
}

// A window whose tree pane lies in a splitter, as the main window's: the pane keeps the stored
// width over starts instead of growing or shrinking with each one.
TEST_F(WindowPositionFile, APaneOfASplitterKeepsItsWidthOverStarts) {
    // The constructor reads the stored sizes last, after the names, the splitter and the size of
    // 800 by 600 are set. That is still before show(), so the width of tvDrzewo has to survive the
    // layout that showing the window brings.
    struct Okno : QWidget {
        Okno() {
            setObjectName(u"frmPodzial"_s);
            auto* l = new QVBoxLayout(this);
            podzial = new QSplitter(Qt::Horizontal, this);
            drzewo = new QFrame(podzial);
            drzewo->setObjectName(u"tvDrzewo"_s);
            auto* prawa = new QFrame(podzial);
            podzial->addWidget(drzewo);
            podzial->addWidget(prawa);
            // With equal stretch factors the splitter shares a change of width between both panes,
            // so the tree pane would not hold 330 by the stretch rules alone.
            podzial->setStretchFactor(0, 1);
            podzial->setStretchFactor(1, 1);
            l->addWidget(podzial);
            resize(800, 600);
            core::CzytajRozmiarFormy(this);
        }
        QSplitter* podzial;
        QFrame* drzewo;
    };
    {
        Okno o;
        o.show();
        // The second number is the rest of the two panes' joint width. As the sum stays the same,
        // the splitter has no difference to share out and the tree pane gets exactly 330.
        o.podzial->setSizes({330, o.podzial->sizes().value(0) + o.podzial->sizes().value(1) - 330});
        ASSERT_EQ(o.drzewo->width(), 330);
        ASSERT_TRUE(core::ZapiszRozmiarFormy(&o, o.drzewo));
    }
    // Each start stores what it has just shown, so a difference of even one pixel would add up
    // over the five rounds.
    for (int start = 1; start <= 5; ++start) {
        Okno o;
        o.show();
        EXPECT_EQ(o.drzewo->width(), 330) << "start " << start;
        EXPECT_EQ(o.width(), 800);
        ASSERT_TRUE(core::ZapiszRozmiarFormy(&o, o.drzewo));
    }
    // A width beyond the window's gives the pane all the splitter has, and nothing breaks.
    core::IniTextFile file(core::plikRozmiarowForm());
    file.writeInteger(u"frmPodzial"_s, u"tvDrzewo.Width"_s, 5000);
    ASSERT_TRUE(file.save());
    Okno o;
    o.show();
    // The other pane is squeezed to nothing: what is left for the tree is the splitter's width
    // less its handle.
    EXPECT_EQ(o.podzial->sizes().value(0), o.podzial->width() - o.podzial->handleWidth());
}

// ---------------------------------------------------------------------------------------
// Start-up windows

TEST(StartupWindows, FixedGroupsOfSeventyThree) {
    // The sizes of groups 1 to 5 add up to 73: 15 + 6 + 23 + 23 + 6. A class added to a group
    // changes both its size here and the total below.
    const int sizes[] = {15, 6, 23, 23, 6};
    int total = 0;
    for (int g = 1; g <= 5; ++g) {
        EXPECT_EQ(core::WindowRegistry::groupClasses(g).size(), sizes[g - 1]) << g;
        total += int(core::WindowRegistry::groupClasses(g).size());
    }
    EXPECT_EQ(total, 73);
    EXPECT_EQ(core::WindowRegistry::groupClasses(1).first(), u"TfrmStanowiska"_s);
    EXPECT_EQ(core::WindowRegistry::groupClasses(2).mid(0, 2), (QStringList{u"TMainData"_s, u"TDataMod"_s}));
    EXPECT_EQ(core::WindowRegistry::groupClasses(5).last(), u"TfrmKopDanStan"_s);
    EXPECT_EQ(core::WindowRegistry::groupOf(u"ThofrmMKlimUmiar"_s), 4);
    // Zero means that the class belongs to no group and so cannot be registered for the start-up,
    // as the next test shows with TfrmNieznany.
    EXPECT_EQ(core::WindowRegistry::groupOf(u"TfrmLogowanie"_s), 0);
}

TEST(StartupWindows, CreatedInTheFixedOrderWhateverTheRegistrationOrder) {
    core::WindowRegistry registry;
    QStringList created;
    QList<int> progress;
    // The inner function holds its own copy of the name, because it runs in createAll, long after
    // the loop variable it was made from has gone.
    auto factory = [&created](const QString& name) {
        return [&created, name]() -> QObject* {
            created << name;
            auto* w = new QWidget;
            w->setObjectName(name);
            return w;
        };
    };
    for (const QString& name : {u"TfrmKopDanStan"_s, u"TDataMod"_s, u"TfrmSort"_s, u"TMainData"_s,
                                u"TfrmStanowiska"_s, u"TvofrmHalasFiz"_s})
        registry.add(name, factory(name));
    // The check comes when the class is added, not at creation, so a class outside the fixed
    // groups is reported at the place that registers it.
    EXPECT_THROW(registry.add(u"TfrmNieznany"_s, factory(u"x"_s)), std::invalid_argument);

    registry.createAll([&progress](int group) { progress << group; });
    EXPECT_EQ(created, (QStringList{u"TfrmStanowiska"_s, u"TfrmSort"_s, u"TMainData"_s, u"TDataMod"_s,
                                    u"TvofrmHalasFiz"_s, u"TfrmKopDanStan"_s}));
    // Progress is reported for all five groups although the six windows cover just four of them,
    // so a progress display can count on five steps whatever is registered.
    EXPECT_EQ(progress, (QList<int>{1, 2, 3, 4, 5}));
    ASSERT_NE(registry.mainWindow(), nullptr);
    EXPECT_EQ(registry.mainWindow()->objectName(), u"TfrmStanowiska"_s);
    // Asking for a class that was not registered gives null and creates nothing.
    EXPECT_EQ(registry.instance(u"TfrmCzMech"_s), nullptr);
    registry.destroyAll();
    EXPECT_EQ(registry.mainWindow(), nullptr);
}

} // namespace

#include "startup_config_test.moc"
