// The workstations assessed in a period: the collection of records (tables of sessions), the
// grouping, the CSV text read back by an RFC 4180 reader, the report's pages, and the dialog with
// its own period tree driven by clicks and keys.

#include "report_fixture.h"
#include "core/bit_btn_with_color.h"
#include "core/number_format.h"
#include "output/preview_window.h"
#include "reports/assessed_workstations_report.h"
#include "reports/id_lists.h"
#include "platform/db/transaction.h"
#include "support/scripted_prompter.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace kelm;
using namespace kelm::reports;
using namespace kelm::reports::ocenione;
using kelm::test::PrompterGuard;

namespace {

// Both ends belong to the period: the first case below dates one result on kDo and the other on
// kOd, and expects both to be starred.
const QDate kOd(2025, 1, 1), kDo(2025, 12, 31);

// Builds one result of a session. Ratings 20 and 30 are fixed and read back as "Średnie" and
// "Duże" in the export check; a negative krotn stands for a result with no usable multiple.
PomiarOceny pomiar(int czynn, const QDate& data, float krotn, int mierzony = 1, const QString& umot = {}) {
    PomiarOceny p;
    p.IdCzynn = czynn;
    p.Nazwa = u"C"_s + QString::number(czynn);
    // An invalid date is stored as 0 instead of being converted.
    p.DataPom = data.isValid() ? core::toDateTime(data) : 0;
    p.Mierzony = mierzony;
    p.OcenaKomp = 20;
    p.OcenaKonc = 30;
    p.UmotZmOceny = umot;
    // The multiple ignores the worker groups it is given, so a case depends on dates, order and
    // the measured flag, not on who is employed. krotn is captured by value because the function
    // is called after pomiar has returned.
    p.Krotn = [krotn](const Grupy&) { return krotn; };
    return p;
}

// One man on every date, so that a lack of employees cannot be what empties a result list.
Grupy zatrudnieni(const QDate&) {
    Grupy g;
    g.M = 1;
    return g;
}

// Flattens each record to "name date multiple", so one comparison checks content and order
// together. The multiple is KrotnStan, the workstation's, not the factor's own: in the first case
// C2 has 0.2 but reads 0.4, the larger value of C1.
QStringList opis(const QList<TPrzekrNDSN>& l) {
    QStringList o;
    for (const TPrzekrNDSN& r : l) o << r.NazwaCzynn + u" "_s + r.DataPom + u" "_s + core::FormatujLiczbe(r.KrotnStan);
    return o;
}

TEST(AssessedWorkstations, TheAssessedSessionAndTheRecordsTakenWithIt) {
    const StanowiskoOceny st{1, 10, u"S1"_s, u"Tokarz"_s};
    // The order inside a session matters, because its first measured result decides. With C1 at
    // -0.01 ahead of C2 at 0.3 nothing is taken; with C2 first, C2 is listed and only C1 is left
    // out. In the case with sessions 2026 and 2025, C3 of the older session is dated 2026-02-01,
    // after the period, so the newer session's C3 of 2024-12-15 replaces it and the workstation's
    // multiple is 0.7, not 0.9.
    const struct {
        const char* what;
        QList<SesjaOceny> sesje; // newest first
        QStringList expected;
    } cases[] = {
        {"the first and the last day of the period count",
         {{2025, {pomiar(1, kDo, 0.4f), pomiar(2, kOd, 0.2f)}}},
         {u"C1* 2025-12-31 0.4"_s, u"C2* 2025-01-01 0.4"_s}},
        {"an unmeasured result does not make the session assessed",
         {{2025, {pomiar(1, QDate(2025, 5, 1), 0.4f, 0)}}, {2024, {pomiar(2, QDate(2024, 5, 1), 0.3f)}}},
         {}},
        {"but is listed, marked, when another result makes it so",
         {{2025, {pomiar(1, QDate(2025, 5, 1), 0.4f, 0), pomiar(2, QDate(2025, 6, 1), 1.5f)}}},
         {u"C2* 2025-06-01 1.5"_s, u"C1* 2025-05-01 1.5"_s}},
        {"a date after the period taken from a newer session dated in time; older dates unmarked",
         {{2026, {pomiar(3, QDate(2024, 12, 15), 0.7f), pomiar(4, QDate(2026, 1, 5), 0.1f)}},
          {2025,
           {pomiar(1, QDate(2025, 3, 1), 0.2f), pomiar(3, QDate(2026, 2, 1), 0.9f),
            pomiar(5, QDate(2024, 3, 1), 0.1f)}}},
         {u"C1* 2025-03-01 0.7"_s, u"C3 2024-12-15 0.7"_s, u"C5 2024-03-01 0.7"_s}},
        {"a newer session adds the factors still missing",
         {{2026, {pomiar(7, QDate(2025, 12, 1), 0.3f), pomiar(8, QDate(2026, 1, 5), 0.3f)}},
          {2025, {pomiar(1, QDate(2025, 4, 1), 0.2f)}}},
         {u"C7* 2025-12-01 0.3"_s}},
        {"a result without a multiple is not recorded", {{2025, {pomiar(1, QDate(2025, 4, 1), -1)}}}, {}},
        {"nor one whose multiple is an unmeasured value's negative quotient (-1 / NDS)",
         {{2025,
           {pomiar(1, QDate(2025, 4, 1), -0.01f), pomiar(2, QDate(2025, 5, 1), 0.3f),
            pomiar(3, QDate(2025, 5, 2), -0.02f)}}},
         {}},
        {"which leaves the other results of the assessed session",
         {{2025, {pomiar(2, QDate(2025, 5, 1), 0.3f), pomiar(1, QDate(2025, 4, 1), -0.01f)}}},
         {u"C2* 2025-05-01 0.3"_s}},
    };
    // The false flag selects the rules of the printed report, where records without a usable
    // multiple are dropped; the checks below repeat the call with true for the export.
    for (const auto& c : cases) EXPECT_EQ(opis(ZbierzStanowisko(st, c.sesje, kOd, kDo, false, zatrudnieni)), c.expected) << c.what;

    // The newer session of the fourth case was the assessed one: its first measured result.
    // Without employees nothing is printed, but the export takes everything.
    const QList<SesjaOceny> s{{2025, {pomiar(1, QDate(2025, 4, 1), -1), pomiar(2, QDate(2025, 5, 1), 0.6f)}}};
    EXPECT_TRUE(ZbierzStanowisko(st, s, kOd, kDo, false, [](const QDate&) { return Grupy{}; }).isEmpty());
    const QList<TPrzekrNDSN> csv = ZbierzStanowisko(st, s, kOd, kDo, true, [](const QDate&) { return Grupy{}; });
    // Two records mean that the export dropped neither the result with multiple -1 nor the one
    // left without employees. The assertion stops the test here, since the next lines index the
    // list.
    ASSERT_EQ(csv.size(), 2);
    EXPECT_EQ(csv[0].RokSesji, u"2025"_s);
    EXPECT_EQ(csv[0].OcenaKomp, u"Średnie"_s);
    EXPECT_EQ(csv[0].OcenaKonc, u"Duże"_s);
    EXPECT_EQ(DajNazwePoziomu(0), u"Nieokreślone"_s);
    EXPECT_EQ(DajNazwePoziomu(40), u"Praca wzbroniona"_s);
}

// Builds a finished record as the grouping and the report receive it. krotnStan belongs to the
// workstation, so callers repeat the same value in every record of one stan; rodz is the unit that
// the grouping gathers workstations under.
TPrzekrNDSN rek(int stan, int rodz, int czynn, float krotn, float krotnStan, bool wOkresie = true) {
    TPrzekrNDSN r;
    r.IdStan = stan;
    r.IdRodzStrukt = rodz;
    r.Kod = u"S"_s + QString::number(stan);
    r.SkrotNazwa = u"Stan"_s;
    r.IdCzynn = czynn;
    // The star is part of the name and has to agree with WOkresie, because the grouping tests the
    // flag while the pages print the name.
    r.NazwaCzynn = u"C"_s + QString::number(czynn) + (wOkresie ? u"*"_s : QString());
    r.Krotn = krotn;
    r.KrotnStan = krotnStan;
    r.WOkresie = wOkresie;
    r.DataPom = u"2025-05-01"_s;
    return r;
}

TEST(AssessedWorkstations, GroupsReadFromTheEndWithEachUnitOnce) {
    // Unit 10's workstations lie apart, separated by sub-unit 11's.
    const QList<TPrzekrNDSN> l{rek(1, 10, 1, 1.5f, 1.5f), rek(1, 10, 2, 0.3f, 1.5f, false), rek(1, 10, 3, 0.2f, 1.5f),
                               rek(2, 11, 1, 0.7f, 0.7f), rek(3, 10, 1, 2.0f, 2.0f), rek(4, 12, 1, -1, -1)};
    // Group 3 holds workstations with a multiple above 1: here 1 (1.5) and 3 (2.0), both of unit
    // 10. They are not adjacent in the list, yet they must end up under a single unit entry.
    const QList<JednostkaGrupy> g3 = UlozGrupe(l, 3);
    ASSERT_EQ(g3.size(), 1) << "the unit taken once";
    ASSERT_EQ(g3[0].Stanowiska.size(), 2);
    EXPECT_EQ(g3[0].Stanowiska[0].Stan.IdStan, 3) << "from the list's end";
    // Workstation 1: factors admitted by the group or measured in the period.
    QStringList c;
    for (const auto& r : g3[0].Stanowiska[1].Czynniki) c << r.NazwaCzynn;
    // C2 is missing because its 0.3 is not above 1 and it was measured outside the period. C3 has
    // only 0.2 but stays, being dated in the period, and it precedes C1 because the factors are
    // read from the end as well.
    EXPECT_EQ(c, (QStringList{u"C3*"_s, u"C1*"_s}));
    // Only workstation 2 with 0.7 falls into the middle group.
    EXPECT_EQ(UlozGrupe(l, 2).size(), 1);
    // Workstation 4 has the multiple -1, which must not count as a low value: a negative multiple
    // belongs to no group.
    EXPECT_TRUE(UlozGrupe(l, 1).isEmpty());
    // The limits go to the lower group: 0.5 is admitted by group 1, and 1 by group 2 but not by
    // group 3.
    EXPECT_TRUE(GrupaDopuszcza(1, 0) && GrupaDopuszcza(1, 0.5f) && GrupaDopuszcza(2, 1) && !GrupaDopuszcza(3, 1));
}

// A reader of the export: RFC 4180 fields, quotes doubled, line breaks inside quotes.
QList<QStringList> czytajCsv(const QString& t) {
    // Starts with one empty record, so that last() is valid before the first field is complete. A
    // field is stored only at a semicolon or a CRLF, so the text has to end its last record with
    // CRLF too.
    QList<QStringList> wiersze{{}};
    QString pole;
    bool cudzyslow = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar z = t[i];
        if (cudzyslow) {
            // The doubled quote has to be tested before the closing one. In "a""b" the first inner
            // quote sees another behind it, adds one quote to the field and skips its partner;
            // without the look-ahead the field would be closed there.
            if (z == u'"' && i + 1 < t.size() && t[i + 1] == u'"') {
                pole += u'"';
                ++i;
            } else if (z == u'"') {
                cudzyslow = false;
            } else {
                // Semicolons and line breaks inside quotes are ordinary characters of the field,
                // which lets a reason of several lines stay in one record.
                pole += z;
            }
        } else if (z == u'"') {
            cudzyslow = true;
        } else if (z == u';') {
            wiersze.last() << pole;
            pole.clear();
        } else if (z == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') {
            // Only CR followed by LF ends a record. A lone CR or LF outside quotes falls through
            // to the last branch and becomes part of the field.
            wiersze.last() << pole;
            pole.clear();
            wiersze.append(QStringList{});
            ++i;
        } else {
            pole += z;
        }
    }
    // The CRLF after the last record has already opened another, empty one; it is removed so that
    // size() counts real records.
    if (wiersze.last().isEmpty()) wiersze.removeLast();
    return wiersze;
}

TEST(AssessedWorkstations, TheExportReadsBackAsTyped) {
    TPrzekrNDSN r = rek(1, 10, 1, 0.5f, 0.5f);
    // One text with everything that needs care in a field: a leading equals sign, quotes, a line
    // break and the separator.
    r.UmotZmOceny = u"=SUMA(A1) \"nowe\"\r\nmaszyny; hala"_s;
    r.RokSesji = u"2025"_s;
    r.OcenaKomp = u"Średnie"_s;
    const QByteArray b = TekstCsv({r}, [](int) { return u"AA|U1|"_s; });
    ASSERT_TRUE(b.startsWith("\xEF\xBB\xBF"));
    // The three bytes of the UTF-8 byte order mark are cut off before decoding, otherwise they
    // would stick to the first heading.
    const QList<QStringList> w = czytajCsv(QString::fromUtf8(b.mid(3)));
    ASSERT_EQ(w.size(), 2);
    EXPECT_EQ(w[0].size(), 9);
    EXPECT_EQ(w[0].last(), u"Data pomiaru/oceny"_s);
    // The record differs from its input in three places: the path loses its closing bar, the
    // factor loses the star that rek gave it, and the reason gains an apostrophe. The final rating
    // is empty because rek does not set it.
    EXPECT_EQ(w[1], (QStringList{u"AA|U1"_s, u"S1"_s, u"Stan"_s, u"2025"_s, u"C1"_s, u"Średnie"_s,
                                 u"'=SUMA(A1) \"nowe\"\r\nmaszyny; hala"_s, QString(), u"2025-05-01"_s}));
    // Beginnings that a spreadsheet may take for a formula, also behind a tab or line break. The
    // apostrophe has to be the first character of the content, so it may stand behind an opening
    // quote when the field is quoted.
    for (const char16_t* f : {u"+1", u"-1", u"@x", u"\t=1+1", u"\r=1+1", u"\n@SUMA(A1)"}) {
        const QString p = PoleCsv(QString::fromUtf16(f));
        EXPECT_TRUE(p.startsWith(u'\'') || p.startsWith(u"\"'"_s)) << p.toStdString();
    }
    // A tab alone gets the apostrophe but no quotes, unlike the line break on the next line.
    EXPECT_EQ(PoleCsv(u"\t=1+1"_s), u"'\t=1+1"_s);
    EXPECT_EQ(PoleCsv(u"\n@x"_s), u"\"'\n@x\""_s) << "neutralised, then quoted for its line break";
}

// Adds one measured session of workstation S1 to the test enterprise, for the tests that open the
// dialog or read the records from the database. The tests of the pages build their own records and
// do not open the dialog.
class AssessedDialog : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        core::programState().DataStanu = QDate(2026, 3, 10);
        core::programState().DataWydruku = QDate(2026, 3, 11);
        core::Opcje().MetodyKlienta = true;
        sesja(701, S1, u"2025-06-01"_s, {30001});
        // Row 70101 is the first factor of session 701: the number is the session's times 100 plus
        // the position. The quotes in the reason make the export double them.
        core::DajBazeDanych().exec(
            u"UPDATE PCzynSes SET DataPom = '2025-06-01', Mierzony = 1, OcenaKomp = 20, OcenaKonc = 30, "
            u"UmotZmOceny = 'Nowe \"osłony\"' WHERE ID = 70101"_s);
    }
    void TearDown() override {
        // The dialog is destroyed before the base fixture is taken down, so it cannot outlive the
        // data it was opened on.
        d.reset();
        ReportFixture::TearDown();
    }
    std::unique_ptr<TfrmHistKrotnStan> d;
};

TEST_F(AssessedDialog, TheReportPrintsTheGroupsAndTheSummary) {
    TQRStanHistKrotn F;
    const QList<TPrzekrNDSN> l{rek(1, 10, 1, 1.5f, 1.5f), rek(1, 10, 2, 0.3f, 1.5f, false), rek(3, 10, 1, 0.4f, 0.4f)};
    // A path is a row of names, each closed by a carriage return. The chosen node's path set below
    // is its beginning, "Firma\r".
    F.Sciezka = [](int Id) -> QString { return u"Firma\rWydział\r"_s + (Id == 1 ? u"S1\r"_s : u"S3\r"_s); };
    F.Stan.SciezkaWezla = u"Firma\r"_s;
    F.UstawDane(l, 5, kOd, kDo, false);
    const auto& p = F.Raport.prepare();
    QStringList teksty;
    for (const report::TextInfo& t : report::texts(p)) teksty << t.text;
    // The three headings, empty groups too; the footnote once after the last.
    for (const char* h : {" Krotność powyżej 1 ", " Krotność pomiędzy 0.5 - 1 ", " Krotność poniżej 0.5 "})
        EXPECT_EQ(teksty.count(QString::fromUtf8(h)), 1) << h;
    EXPECT_EQ(teksty.count(u"*) czynnik mierzony/oceniony w wybranym okresie"_s), 1);
    EXPECT_EQ(teksty.count(u"C2"_s), 0) << "a factor outside its group and the period";
    // Workstation 1 counts once although it has two records, by its multiple 1.5; workstation 3
    // with 0.4 makes up the lowest group.
    EXPECT_EQ(F.IleStanPow1, 1);
    EXPECT_EQ(F.IleStanPon05, 1);
    expectGolden(p, u"stan_hist_krotn"_s);
    // Only the summary: the same counts.
    F.UstawDane(l, 5, kOd, kDo, true);
    const auto& q = F.Raport.prepare();
    QStringList t2;
    for (const report::TextInfo& t : report::texts(q)) t2 << t.text;
    EXPECT_EQ(t2.count(u" Krotność powyżej 1 "_s), 0);
    EXPECT_TRUE(t2.contains(u"Ilość stanowisk ocenionych"_s));
    EXPECT_EQ(F.IleStanPow1 + F.IleStanPom05i1 + F.IleStanPon05, 2);
}

// Real-length codes, names and paths and the widest multiples are printed whole.
TEST_F(AssessedDialog, TheReportPrintsRealLengthTextsWhole) {
    using kelm::test::fullLength;
    TQRStanHistKrotn F;
    // Workstations 1, 3 and 4 with 987654.3, 0.75 and 0.00012 fill one group each, so long texts
    // are laid out under all three headings.
    QList<TPrzekrNDSN> l{rek(1, 10, 1, 987654.3f, 987654.3f), rek(1, 10, 2, 0.00012f, 987654.3f, false),
                         rek(3, 10, 1, 0.75f, 0.75f), rek(4, 10, 1, 0.00012f, 0.00012f)};
    for (TPrzekrNDSN& r : l) {
        r.Kod = fullLength(r.Kod, 50, u'-', true);
        r.SkrotNazwa = fullLength(r.SkrotNazwa, 100);
        // The star is appended after the name has been lengthened, so that it still ends the
        // printed name.
        r.NazwaCzynn = fullLength(r.NazwaCzynn, 255) + (r.WOkresie ? u"*"_s : QString());
    }
    F.Sciezka = [](int Id) -> QString {
        return fullLength(u"Firma"_s, 100) + u"\r"_s + fullLength(u"Wydział"_s, 100) + u"\r"_s +
               fullLength(u"S"_s + QString::number(Id), 100) + u"\r"_s;
    };
    F.Stan.SciezkaWezla = fullLength(u"Firma"_s, 100) + u"\r"_s;
    F.UstawDane(l, 99999, kOd, kDo, false);
    expectGolden(F.Raport.prepare(), u"stan_hist_krotn_pelne"_s);
}

TEST_F(AssessedDialog, ItsOwnTreeTheDateChangeAndTheExport) {
    PrompterGuard prompts;
    d = std::make_unique<TfrmHistKrotnStan>();
    // A modal preview would keep the click from returning until it was closed; this way the test
    // can inspect the pages while the preview is open.
    d->PodgladModalny = false;
    d->show();
    kelm::test::pumpEvents();
    // The period begins one year before the reference date 2026-03-10 set in SetUp.
    EXPECT_EQ(d->dtOd->date(), QDate(2025, 3, 10));
    EXPECT_TRUE(d->bCsv->isVisible());
    choose(u"[AA] Firma Testowa"_s, d.get());
    // A date change asks for the tree to be built again first.
    d->dtOd->setDate(QDate(2025, 1, 1));
    EXPECT_FALSE(d->bPodglad->isEnabled());
    EXPECT_TRUE(d->lUwaga->isVisible());
    // Building the tree again accepts the new date: the preview button comes back and the notice
    // disappears.
    QTest::mouseClick(d->bUstaw, Qt::LeftButton);
    EXPECT_TRUE(d->bPodglad->isEnabled());
    EXPECT_FALSE(d->lUwaga->isVisible());

    // The preview: the stand-in kinds give no multiple, so no workstation is printed; all four
    // are counted.
    QTest::mouseClick(d->bPodglad, Qt::LeftButton);
    ASSERT_TRUE(d->Podglad);
    EXPECT_EQ(d->Podglad->NazwaPliku, u"ZestHistStanowKrotn"_s);
    QStringList teksty;
    // Reads the pages already made for the preview instead of preparing them again.
    for (const report::TextInfo& t : report::texts(d->Forma()->Raport.pages()))
        if (t.control == u"qrlIlStan"_s) teksty << t.text;
    EXPECT_EQ(teksty, (QStringList{u"4"_s}));
    d->Podglad->close();

    // The export takes the record anyway, in tree order.
    const QString plik = kelm::test::freshDir(u"csv"_s) + u"/ryzyko.csv"_s;
    // The answers are queued before the click, in the order in which the dialog asks: first the
    // file name, then the message that the data were saved.
    prompts->expectSaveFile(plik).expectInformation(u"Dane zostały zapisane do pliku"_s);
    QTest::mouseClick(d->bCsv, Qt::LeftButton);
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QStringList> w = czytajCsv(QString::fromUtf8(f.readAll().mid(3)));
    ASSERT_EQ(w.size(), 2);
    // The path column ends with the parent unit, U11, and the workstation's own code has a column
    // to itself. DajKodyNadrz, checked below, includes the workstation and a closing bar.
    EXPECT_EQ(w[1].mid(0, 3), (QStringList{u"AA|U1|U11"_s, u"S01"_s, u"Tokarz"_s}));
    EXPECT_EQ(w[1][6], u"Nowe \"osłony\""_s);
    EXPECT_EQ(d->DajKodyNadrz(S1), u"AA|U1|U11|S01|"_s);

    // A file that cannot be made.
    prompts->expectSaveFile(u"/nie/ma/takiego/katalogu/ryzyko.csv"_s).expectWarning(u"Błąd dostępu do pliku"_s);
    QTest::mouseClick(d->bCsv, Qt::LeftButton);
}

// The records read for all listed workstations at once: each workstation's own sessions up to
// the reference date, in the order of the list; the employments counted per workstation and date.
TEST_F(AssessedDialog, TheListedWorkstationsAreReadTogetherEachWithItsOwnData) {
    auto& b = core::DajBazeDanych();
    // S1: a newer session after the reference date is not read; S2: an older session of its own.
    sesja(702, S1, u"2026-04-01"_s, {10200});
    // The measurement date lies inside the period on purpose, so only the session's own date,
    // 2026-04-01 against the reference date 2026-03-10, can keep it out.
    b.exec(u"UPDATE PCzynSes SET DataPom = '2025-12-01', Mierzony = 1 WHERE ID = 70201"_s);
    sesja(703, S2, u"2025-03-01"_s, {10100});
    b.exec(u"UPDATE PCzynSes SET DataPom = '2025-03-01', Mierzony = 1 WHERE ID = 70301"_s);
    // Each person has a different sex code from 1 to 5, apart from the one at S3. Codes 1, 2 and 3
    // are expected in M, K and KC, and both 4 and 5 in Ml, which gives S2 two on 2020-01-15.
    const struct {
        int id, plec;
        int stan;
        const char16_t *od, *dod;
    } osoby[] = {{8001, 1, S1, u"2025-01-01", nullptr},      {8002, 2, S1, u"2024-01-01", u"2025-06-01"},
                 {8003, 3, S2, u"2025-06-01", nullptr},      {8004, 4, S2, u"2020-01-01", nullptr},
                 {8005, 5, S2, u"2020-01-01", u"2020-02-01"}, {8006, 1, S3, u"2020-01-01", nullptr}};
    for (const auto& o : osoby) {
        b.exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:I, 'N', 'I', :P)"_s,
               {{u"I"_s, o.id}, {u"P"_s, o.plec}});
        // An open employment is bound as a null of type date, not left out of the statement.
        b.exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr, DataZak) VALUES (:I, :S, :O, :D)"_s,
               {{u"I"_s, o.id},
                {u"S"_s, o.stan},
                {u"O"_s, QDate::fromString(QString::fromUtf16(o.od), Qt::ISODate)},
                {u"D"_s, o.dod ? QVariant(QDate::fromString(QString::fromUtf16(o.dod), Qt::ISODate))
                               : QVariant(QMetaType::fromType<QDate>())}});
    }
    db::Transaction Tr(b);
    // S3 is not listed; S2 twice is read once.
    WypelnijTabPoz(Tr, {S2, S1, S2});
    const ZatrudnieniaStanowisk Z(Tr);
    // The first day of an employment counts and the end date does not: on 2025-06-01 person 8002
    // has left S1 and person 8003 has joined S2. A workstation that is not listed and an invalid
    // date both give zeros.
    const struct {
        int stan;
        QDate data;
        qint16 m, k, kc, ml;
    } przypadki[] = {{S1, QDate(2025, 5, 31), 1, 1, 0, 0}, {S1, QDate(2025, 6, 1), 1, 0, 0, 0},
                     {S1, QDate(2024, 12, 31), 0, 1, 0, 0}, {S2, QDate(2025, 5, 31), 0, 0, 0, 1},
                     {S2, QDate(2025, 6, 1), 0, 0, 1, 1},   {S2, QDate(2020, 1, 15), 0, 0, 0, 2},
                     {S3, QDate(2025, 6, 1), 0, 0, 0, 0},   {S1, QDate(), 0, 0, 0, 0}};
    for (const auto& p : przypadki) {
        const Grupy g = Z.NaDzien(p.stan, p.data);
        EXPECT_EQ((QList<qint16>{g.M, g.K, g.KC, g.Ml}), (QList<qint16>{p.m, p.k, p.kc, p.ml}))
            << p.stan << " " << p.data.toString(Qt::ISODate).toStdString();
    }
    // The export's records in the list's order, each workstation with its own session.
    const QList<TPrzekrNDSN> l = ZbierzDane(Tr, {S2, S1, S3}, QDate(2025, 1, 1), QDate(2025, 12, 31), true);
    ASSERT_EQ(l.size(), 2) << "the session after the reference date is not read";
    EXPECT_EQ((QList<int>{l[0].IdStan, l[0].IdCzynn}), (QList<int>{S2, 10100}));
    EXPECT_EQ(l[0].DataPom, u"2025-03-01"_s);
    EXPECT_EQ(l[0].Kod, u"S02"_s);
    EXPECT_EQ((QList<int>{l[1].IdStan, l[1].IdCzynn}), (QList<int>{S1, 30001}));
    EXPECT_EQ(l[1].DataPom, u"2025-06-01"_s);
    EXPECT_EQ(l[1].RokSesji, u"2025"_s);
}

} // namespace
