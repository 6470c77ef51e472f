// Program options: loading from the configuration file, storing, the OPARAM values and the
// small services other windows call.

#include "core/delphi.h"
#include "core/my_ini_file.h"
#include "core/options.h"
#include "core/program_state.h"
#include "platform/report/report.h"
#include "support/printers.h"
#include "support/test_db.h"
#include "support/test_env.h"
#include "support/test_values.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::test::readFile;
using namespace kelm::core;

namespace {

// Fixture for tests that touch process-wide state: the program state with its open configuration
// file, the global options and the format settings. SetUp resets all three and picks a file path
// of its own for the test. The helpers then build on each other: ini() writes a file and opens it
// as the program's configuration, and load() reads options from such a file.
class Options : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        resetOpcje();
        resetFormatSettings();
        // The running test's name becomes the directory name, so tests with different names do not
        // share a dorw.ini.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        iniPath = kelm::test::freshDir(QString::fromLatin1(info->name())) + u"/dorw.ini"_s;
    }
    // The same resets as in SetUp, so that a date format or an open file left by the last test
    // here does not reach other suites in the same process.
    void TearDown() override {
        resetProgramState();
        resetOpcje();
        resetFormatSettings();
    }
    // A configuration file with these SavedSettings (GLOBAL.<name>.Str) and extra text.
    TMyIniFile& ini(const QList<QPair<QString, QString>>& settings = {}, const QString& extra = {}) {
        // The extra text goes in front, so sections given there end before [SavedSettings] begins
        // and the settings below land in the right section.
        QString text = extra + u"[SavedSettings]\r\n"_s;
        for (const auto& [name, value] : settings) text += u"GLOBAL."_s + name + u".Str="_s + value + u"\r\n"_s;
        QFile f(iniPath);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in
        // a function that returns a reference.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        // Closing flushes the buffered text to disk; the TMyIniFile made next must find the
        // complete file.
        f.close();
        // This replaces the object of an earlier call, so a reference kept from that call must not
        // be used after it.
        programState().IniFile = std::make_unique<TMyIniFile>(iniPath);
        return IniFile();
    }
    // Rewrites the file on each call and returns the options by value, so several calls in one
    // test do not mix their settings. The global format settings are not reset between calls.
    ProgramOptions load(const QList<QPair<QString, QString>>& settings = {}, const QString& extra = {}) {
        ProgramOptions o;
        o.LogoLab = 99; // loading must set every field, whatever was there before
        WczytajOpcje(ini(settings, extra), o);
        return o;
    }
    QString iniPath;
};

TEST_F(Options, EmptyFileGivesTheDefaultsAndWritesBackTwoKeys) {
    QFile::remove(iniPath);
    programState().IniFile = std::make_unique<TMyIniFile>(iniPath);
    ProgramOptions o;
    // These fields start with the opposite of the value expected after loading, so a field that
    // loading skips makes the test fail. The same holds for TopMargin, which starts at "3" and
    // must become "10.0".
    o.NumStr = o.WydrZnakFirm = true;
    o.WydrKPLaczNaraz = o.WydrKPIdent = o.WydrOdpKP = o.RyzykoCNP = false;
    o.TopMargin = u"3"_s;
    WczytajOpcje(IniFile(), o);

    for (const OptionSetting& s : optionSettings()) {
        // The table also holds fields of other types; std::get on those would throw.
        if (!std::holds_alternative<bool ProgramOptions::*>(s.field)) continue;
        const bool on = o.*std::get<bool ProgramOptions::*>(s.field);
        // Four settings default to yes when they are absent from the file, the remaining bool
        // settings to no.
        const bool expected = s.setting == u"WydrKPLaczNaraz"_s || s.setting == u"WydrKPIdent"_s ||
                              s.setting == u"WydrOdpKP"_s || s.setting == u"Ryzyko_CNP"_s;
        EXPECT_EQ(on, expected) << s.setting.toStdString();
    }
    EXPECT_EQ(o.TopMargin, u"10.0"_s);
    EXPECT_EQ(o.BottomMargin, u"10.0"_s);
    EXPECT_EQ(o.LogoLab, 0);
    EXPECT_EQ(o.KPOpuszczonaStrukt, 0);
    EXPECT_EQ(o.LogoWys, 0.0);
    EXPECT_EQ(formatSettings().ShortDateFormat, u"yyyy-MM-dd"_s); // no FormDaty: unchanged
    EXPECT_EQ(formatSettings().DateSeparator, u'-');

    // Only the two rewritten settings were written.
    const QString text = readFile(iniPath);
    EXPECT_TRUE(text.contains(u"GLOBAL.WydrOdpKP.Str=T"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"GLOBAL.Ryzyko_CNP.Str=T"_s)) << text.toStdString();
    // A stored setting adds one ".Str=" to the text, so a count of two means that loading wrote no
    // setting besides those checked above.
    EXPECT_EQ(text.count(u".Str="_s), 2) << text.toStdString();

    // The initial values of the holder are the same as an empty file gives.
    const ProgramOptions fresh;
    // Guards against the initial values in ProgramOptions and the defaults used by loading
    // drifting apart. Only the bool fields are compared.
    for (const OptionSetting& s : optionSettings())
        if (std::holds_alternative<bool ProgramOptions::*>(s.field)) {
            auto f = std::get<bool ProgramOptions::*>(s.field);
            EXPECT_EQ(fresh.*f, o.*f) << s.setting.toStdString();
        }
}

TEST_F(Options, YesNoValues) {
    // Every bool setting read from "T", "N" and another text.
    for (const OptionSetting& s : optionSettings()) {
        if (s.kind != OptionKind::YesIfEquals && s.kind != OptionKind::YesUnlessN && s.kind != OptionKind::YesIfTFixed)
            continue;
        auto field = std::get<bool ProgramOptions::*>(s.field);
        const std::string name = s.setting.toStdString();
        // The yes text belongs to the setting and is not "T" throughout: see "Dozymetryczna" and
        // "Kod" below.
        EXPECT_TRUE(load({{s.setting, s.yesText}}).*field) << name;
        EXPECT_FALSE(load({{s.setting, u"N"_s}}).*field) << name;
        const bool other = load({{s.setting, u"tak"_s}}).*field;
        // "tak" is neither the yes text nor "N". YesIfEquals takes it as no, while YesUnlessN and
        // YesIfTFixed take it as yes.
        EXPECT_EQ(other, s.kind != OptionKind::YesIfEquals) << name;
        // Must directly follow the load with "tak", because the next load overwrites the file.
        // Only YesIfTFixed replaces the odd text with "T"; the line end in the pattern makes sure
        // the value is exactly that.
        const bool rewritten = readFile(iniPath).contains(u"GLOBAL."_s + s.setting + u".Str=T\r\n"_s);
        EXPECT_EQ(rewritten, s.kind == OptionKind::YesIfTFixed) << name;
    }
    EXPECT_TRUE(load({{u"MetodPomiar"_s, u"Dozymetryczna"_s}}).MetodaDozym);
    EXPECT_FALSE(load({{u"MetodPomiar"_s, u"T"_s}}).MetodaDozym);
    EXPECT_TRUE(load({{u"SortStrukList"_s, u"Kod"_s}}).SortStrukKod);
    EXPECT_FALSE(load({{u"SortStrukList"_s, u"Nazwa"_s}}).SortStrukKod);
}

TEST_F(Options, NumbersTextsAndSections) {
    struct Case {
        QString setting, value;
        // A function instead of an expected value, because the fields differ in type: whole
        // numbers, texts and a floating-point height.
        std::function<bool(const ProgramOptions&)> check;
    };
    // Text that does not convert gives the default, not an error: "1.5" is no whole number, so
    // KPOpuszczonaStrukt becomes 0, and "1,5" has a decimal comma, so TopMargin becomes "10.0".
    // Valid margins keep their text as written: "7" stays "7". LogoLab takes T and N as 1 and 0
    // but also plain numbers.
    const Case cases[] = {
        {u"LogoLab"_s, u"T"_s, [](const ProgramOptions& o) { return o.LogoLab == 1; }},
        {u"LogoLab"_s, u"N"_s, [](const ProgramOptions& o) { return o.LogoLab == 0; }},
        {u"LogoLab"_s, u"2"_s, [](const ProgramOptions& o) { return o.LogoLab == 2; }},
        {u"LogoLab"_s, u"Lab"_s, [](const ProgramOptions& o) { return o.LogoLab == 0; }},
        {u"KPOpuszczonaStrukt"_s, u"3"_s, [](const ProgramOptions& o) { return o.KPOpuszczonaStrukt == 3; }},
        {u"KPOpuszczonaStrukt"_s, u"1.5"_s, [](const ProgramOptions& o) { return o.KPOpuszczonaStrukt == 0; }},
        {u"TopMargin"_s, u"12.5"_s, [](const ProgramOptions& o) { return o.TopMargin == u"12.5"_s; }},
        {u"TopMargin"_s, u"1,5"_s, [](const ProgramOptions& o) { return o.TopMargin == u"10.0"_s; }},
        {u"BottomMargin"_s, u"7"_s, [](const ProgramOptions& o) { return o.BottomMargin == u"7"_s; }},
        {u"BottomMargin"_s, u""_s, [](const ProgramOptions& o) { return o.BottomMargin == u"10.0"_s; }},
        {u"LogoWys"_s, u"25.5"_s, [](const ProgramOptions& o) { return o.LogoWys == 25.5; }},
        {u"LogoWys"_s, u"x"_s, [](const ProgramOptions& o) { return o.LogoWys == 0; }},
        {u"KPetykieta"_s, u"2"_s, [](const ProgramOptions& o) { return o.KPetykieta == 2; }},
        {u"NrStrJust"_s, u"1"_s, [](const ProgramOptions& o) { return o.NrStrJust == 1; }},
        {u"LabPCA"_s, u"1"_s, [](const ProgramOptions& o) { return o.LabPCA == 1; }},
        {u"KopiujDodInfo"_s, u"1"_s, [](const ProgramOptions& o) { return o.KopiujDodInfo == 1; }},
        {u"WzorDozym"_s, u"1"_s, [](const ProgramOptions& o) { return o.WzorDozym == 1; }},
        {u"WzorDozym"_s, u"T"_s, [](const ProgramOptions& o) { return o.WzorDozym == 0; }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.check(load({{c.setting, c.value}}))) << c.setting.toStdString() << "=" << c.value.toStdString();

    // The second section has no keys at all, so it is enough that it exists. The last load below
    // has neither section.
    const ProgramOptions o = load({}, u"[Operacyjni]\r\nx=1\r\n[Dravonel]\r\n"_s);
    EXPECT_TRUE(o.Operacyjni);
    EXPECT_TRUE(o.MetodyKlienta);
    EXPECT_FALSE(load().Operacyjni);
}

TEST_F(Options, DateFormat) {
    // The returned options are not needed; the effect checked here is on the global format
    // settings.
    load({{u"FormDaty"_s, u"dd.mm.yyyy"_s}});
    // The separator is derived from the format text: '.' from dd.mm.yyyy here, '/' from yyyy/mm/dd
    // below.
    EXPECT_EQ(formatSettings().DateSeparator, u'.');
    EXPECT_EQ(DateToStr(QDate(2024, 3, 5)), u"05.03.2024"_s);
    UstawFormatDaty(u"yyyy/mm/dd"_s);
    EXPECT_EQ(formatSettings().DateSeparator, u'/');
    // This text is not taken as a format; the one set just before stays in force.
    UstawFormatDaty(u"INI FILE ERROR"_s);
    EXPECT_EQ(formatSettings().ShortDateFormat, u"yyyy/mm/dd"_s);
}

TEST_F(Options, StoringWritesTheDialogSettingsInOrder) {
    QFile::remove(iniPath);
    programState().IniFile = std::make_unique<TMyIniFile>(iniPath);
    ProgramOptions o;
    o.MetodaDozym = true;
    o.NumStr = true;
    o.WydrOdpKP = false;
    o.LogoLab = 2;
    o.KPOpuszczonaStrukt = 3;
    o.TopMargin = u"12.5"_s;
    o.KPetykieta = 1;
    o.LogoWys = 25.5;
    o.KopiujMetodyPom = 1;
    o.WzorDozym = 1;
    o.SortStrukKod = true; // not stored
    ASSERT_TRUE(ZapiszOpcje(IniFile(), o));

    const QString text = readFile(iniPath);
    // Starting at -1 lets the first setting stand at any position. A missing setting also fails,
    // since indexOf then gives -1, which is never greater than last.
    qsizetype last = -1;
    for (const QString& name : storedSettings()) {
        const qsizetype at = text.indexOf(u"GLOBAL."_s + name + u".Str="_s);
        EXPECT_GT(at, last) << name.toStdString();
        last = at;
    }
    // Together with the loop this rules out duplicates and settings outside the stored list.
    EXPECT_EQ(text.count(u".Str="_s), storedSettings().size());
    // BottomMargin, KopiujDodInfo and WydrKPLaczNaraz were not assigned above, so their lines show
    // that initial values are stored too. The line end added in the check stops "1" from matching
    // a longer value such as "15".
    for (const QString& line : {u"MetodPomiar.Str=Dozymetryczna"_s, u"NumStr.Str=T"_s, u"WydrOdpKP.Str=N"_s,
                                u"LogoLab.Str=2"_s, u"KPOpuszczonaStrukt.Str=3"_s, u"TopMargin.Str=12.5"_s,
                                u"BottomMargin.Str=10.0"_s, u"KPetykieta.Str=1"_s, u"LogoWys.Str=25.5"_s,
                                u"KopiujMetodyPom.Str=1"_s, u"KopiujDodInfo.Str=0"_s, u"WzorDozym.Str=1"_s,
                                u"WydrKPLaczNaraz.Str=T"_s})
        EXPECT_TRUE(text.contains(u"GLOBAL."_s + line + u"\r\n"_s)) << line.toStdString();

    // Loading what was stored gives the stored options back.
    ProgramOptions back;
    WczytajOpcje(IniFile(), back);
    for (const QString& name : storedSettings()) {
        const OptionSetting* s = optionSetting(name);
        // Compares the stored text forms, so one check serves fields of all types.
        EXPECT_EQ(storedValue(*s, back), storedValue(*s, o)) << name.toStdString();
    }
}

TEST_F(Options, MarginsAndLevelsAreTakenOverOnlyWhenAllConvert) {
    ProgramOptions o;
    // The result is -1 when all three values are accepted, otherwise the zero-based position of
    // the refused one: 0 top margin, 1 bottom margin, 2 level.
    EXPECT_EQ(UstawMarginesyIPoziomy(o, u"10.0"_s, u"15"_s, u"2"_s), -1);
    EXPECT_EQ(o.TopMargin, u"10.0"_s);
    EXPECT_EQ(o.BottomMargin, u"15"_s);
    EXPECT_EQ(o.KPOpuszczonaStrukt, 2);
    EXPECT_EQ(UstawMarginesyIPoziomy(o, u"1,5"_s, u"20"_s, u"4"_s), 0); // decimal comma
    EXPECT_EQ(UstawMarginesyIPoziomy(o, u"5"_s, u"abc"_s, u"4"_s), 1);
    EXPECT_EQ(UstawMarginesyIPoziomy(o, u"5"_s, u"20"_s, u"1.5"_s), 2);
    EXPECT_EQ(UstawMarginesyIPoziomy(o, u"-1"_s, u"20"_s, u"4"_s), 0); // outside the ranges
    // "51" converts but is too large for a margin; the other two values are valid, so the result
    // points at the bottom one.
    EXPECT_EQ(UstawMarginesyIPoziomy(o, u"5"_s, u"51"_s, u"4"_s), 1);
    EXPECT_EQ(UstawMarginesyIPoziomy(o, u"5"_s, u"20"_s, u"-3"_s), 2);
    // Still the values of the first call. Had a refused call taken over its valid part, the top
    // margin would now read "5".
    EXPECT_EQ(o.TopMargin, u"10.0"_s);
    EXPECT_EQ(o.BottomMargin, u"15"_s);
    EXPECT_EQ(o.KPOpuszczonaStrukt, 2);

    // UstawMarginesy reads the global options, not the local o used above.
    Opcje().TopMargin = u"15.5"_s;
    Opcje().BottomMargin = u"7"_s;
    kelm::report::Report r;
    // The right margin differs from the other three, so the last check shows that it keeps its own
    // value while top and bottom are replaced.
    r.setMargins(5, 5, 6, 5);
    UstawMarginesy(r);
    EXPECT_EQ(r.margins().top, 15.5);
    EXPECT_EQ(r.margins().bottom, 7.0);
    EXPECT_EQ(r.margins().right, 6.0);
}

TEST_F(Options, LogoPathStaysInTheLogoFolder) {
    ini({{u"pathLogo"_s, u"/srv/kelm/logo/"_s}});
    EXPECT_EQ(DajSciezkeLogo(u"firma.bmp"_s), u"/srv/kelm/logo/firma.bmp"_s);
    // Only the part after the last separator is used, and both '\' and '/' count as separators. A
    // name that is just ".." leaves nothing usable and gives an empty path.
    EXPECT_EQ(DajSciezkeLogo(u"..\\..\\etc\\passwd"_s), u"/srv/kelm/logo/passwd"_s);
    EXPECT_EQ(DajSciezkeLogo(u"../x/lab.jpg"_s), u"/srv/kelm/logo/lab.jpg"_s);
    EXPECT_EQ(DajSciezkeLogo(u".."_s), QString());
    // Without pathLogo the result is empty, not the bare file name.
    ini();
    EXPECT_EQ(DajSciezkeLogo(u"firma.bmp"_s), QString());
}

TEST_F(Options, OParamValues) {
    // Works on a copy, so the deletes and writes below leave the template database as it was.
    const QString path = kelm::test::templateDatabaseCopy();
    ASSERT_FALSE(path.isEmpty());
    auto db = kelm::test::openTestDatabase(path);
    OParamOptions v;
    v.PozUfnosc = u"Poziom ufności 95%"_s;
    // The apostrophes and Polish letters check that the text survives the way through SQL
    // unchanged.
    v.StopkaOg = u"Laboratorium 'Ąę'"_s;
    v.TxtTerminAuto = u"nie dotyczy"_s;
    v.TxtTerminWlasny = u"brak terminu"_s;
    v.ORiskScoreSkutki = true;
    v.ORiskScoreInfo = u"informacja"_s;
    ZapiszOParam(*db, v);
    const OParamOptions back = CzytajOParam(*db);
    EXPECT_EQ(back.PozUfnosc, v.PozUfnosc);
    EXPECT_EQ(back.StopkaOg, v.StopkaOg);
    EXPECT_EQ(back.TxtTerminAuto, v.TxtTerminAuto);
    EXPECT_EQ(back.TxtTerminWlasny, v.TxtTerminWlasny);
    EXPECT_TRUE(back.ORiskScoreSkutki);
    EXPECT_EQ(back.ORiskScoreInfo, v.ORiskScoreInfo);
    EXPECT_EQ(DajPozUfnosc(*db), v.PozUfnosc);
    // The second argument picks the text: 1 gives TxtTerminWlasny, 0 gives TxtTerminAuto.
    EXPECT_EQ(DajTxtTermin(*db, 1), u"brak terminu"_s);
    EXPECT_EQ(DajTxtTermin(*db, 0), u"nie dotyczy"_s);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM OPARAM"_s).toInt(), 1);

    // A database without its options row gets one instead of losing the values.
    db->exec(u"DELETE FROM OPARAM"_s);
    // Reading from the empty table gives empty values, not an error.
    EXPECT_EQ(CzytajOParam(*db).StopkaOg, QString());
    ZapiszOParam(*db, v);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM OPARAM"_s).toInt(), 1);
    EXPECT_EQ(CzytajOParam(*db).StopkaOg, v.StopkaOg);

    // A value longer than its column fails as a whole: nothing of it is stored.
    OParamOptions tooLong = v;
    // This value would fit by itself; if the columns were stored one by one, it could remain in
    // the table although the call failed.
    tooLong.StopkaOg = u"inna"_s;
    tooLong.TxtTerminAuto = QString(40, u'x');
    EXPECT_THROW(ZapiszOParam(*db, tooLong), kelm::db::DbError);
    EXPECT_EQ(CzytajOParam(*db).StopkaOg, v.StopkaOg);

    // One text column: stored as given, and a row is added when there is none.
    ZapiszTekstOParam(*db, u"WydrTytSpraw"_s, u"Raport 'roczny'"_s);
    EXPECT_EQ(CzytajTekstOParam(*db, u"WydrTytSpraw"_s), u"Raport 'roczny'"_s);
    db->exec(u"DELETE FROM OPARAM"_s);
    EXPECT_EQ(CzytajTekstOParam(*db, u"KBPODPFRM"_s), QString());
    ZapiszTekstOParam(*db, u"KBPODPFRM"_s, u"Klauzula"_s);
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM OPARAM"_s).toInt(), 1);
    EXPECT_EQ(CzytajTekstOParam(*db, u"KBPODPFRM"_s), u"Klauzula"_s);
}

} // namespace
