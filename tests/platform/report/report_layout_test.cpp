// Laying bands onto pages: data loops, groups, sub-details, child bands, hooks, page
// breaks and the counting pass.

#include "platform/report/inspect.h"
#include "platform/report/report.h"
#include "report_fixtures.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace kelm::report;
using kelm::report::testing::StaffReport;

namespace {

// Texts of a page printed by one band, in order.
QStringList bandTexts(const Page& page, const QString& band) {
    // Matches on the exact band name and keeps print order. A band that did not print on the page
    // gives an empty list, so callers can use size() as a print count for that page.
    QStringList out;
    for (const TextInfo& t : texts(page))
        if (t.band == band) out.append(t.text);
    return out;
}

// Flattens the pages into one list, so a position in it is a position in print order whatever page
// breaks lie between two texts.
QStringList allTexts(const std::vector<Page>& pages) {
    QStringList out;
    for (const TextInfo& t : texts(pages))
        out.append(t.text);
    return out;
}

} // namespace

// Runs the two-pass route on the shared fixture and checks page texts, hook calls and band counts
// against the same run.
TEST(ReportLayout, ThreePageReportNumbersEveryPageAfterTheCountingPass) {
    StaffReport s;
    const auto& pages = s.r.prepareWithPageCount();
    ASSERT_EQ(3u, pages.size());
    for (const Page& p : pages) {
        const auto str = findText(p, QStringLiteral("qrlStr"));
        ASSERT_TRUE(str) << p.number;
        // Page 1 can read "Strona 1 / 3" only if the total is known before page 1 is laid out,
        // which is what the counting pass supplies.
        EXPECT_EQ(QStringLiteral("Strona %1 / 3").arg(p.number), str->text);
        // The page header repeats on every page; the title only on the first.
        EXPECT_EQ(QStringList{QStringLiteral("Wydrukowano : 2024-05-06")},
                  bandTexts(p, QStringLiteral("PageHeader")));
        EXPECT_EQ(p.number == 1 ? 1 : 0, bandTexts(p, QStringLiteral("Title")).size());
        EXPECT_EQ(QStringList({QStringLiteral("Nazwisko"), QStringLiteral("Stawka")}),
                  bandTexts(p, QStringLiteral("ColumnHeader")));
    }
    // Hooks ran in both passes, and the counts are those of the final pass.
    EXPECT_EQ(2, s.reportStarts);
    // The order matters as much as the number: the counting pass has to come first for the final
    // one to know the total.
    EXPECT_EQ((std::vector<PreparePass>{PreparePass::Counting, PreparePass::Final}), s.passes);
    EXPECT_EQ(3, s.r.pageCount());
    // Counts start afresh in each pass. If they added up over both, this would be 80 instead of
    // 40.
    EXPECT_EQ(40, s.detail->printCount());
    // Two task rows for each of the 40 employees.
    EXPECT_EQ(80, s.sub->printCount());
    EXPECT_EQ(4, s.group->printCount());
    EXPECT_EQ(4, s.groupFooter->printCount());
    EXPECT_EQ(1, s.title->printCount());
    EXPECT_EQ(3, s.footer->printCount());
    EXPECT_EQ(std::vector<int>{3}, pagesWithText(pages, QStringLiteral("Razem: 40 pracowników")));
}

// Compares the streamed route, countPages() followed by prepareTo(), with pages kept by
// prepareWithPageCount(). Two separate fixtures are used, so the reference to the kept pages is
// untouched by the passes of the streamed report.
TEST(ReportLayout, StreamedPagesAreTheSameAndNoneIsKept) {
    StaffReport kept;
    const auto& expected = kept.r.prepareWithPageCount();
    StaffReport s;
    // The counting pass keeps no page either.
    EXPECT_EQ(3, s.r.countPages());
    EXPECT_TRUE(s.r.pages().empty());
    std::vector<int> numbers;
    size_t held = 0;
    // Each page is handed over as an rvalue while the report is still running, so the callback
    // also samples how many pages the report holds at that moment.
    const int made = s.r.prepareTo([&](Page&& p) {
        held = std::max(held, s.r.pages().size());
        // Guards the index below. Inside a lambda a failed ASSERT leaves just the callback, not
        // the test, so later pages are still delivered. Page numbers start at 1, so page 3 is
        // compared with expected[2].
        ASSERT_LE(static_cast<size_t>(p.number), expected.size());
        EXPECT_EQ(dumpPage(expected[static_cast<size_t>(p.number - 1)]), dumpPage(p)) << p.number;
        numbers.push_back(p.number);
    });
    // The return value is the number of pages handed over, and it has to agree with both
    // pageCount() and the numbers collected.
    EXPECT_EQ(3, made);
    EXPECT_EQ(3, s.r.pageCount());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), numbers);
    // While a page is handed over, the report holds at most the one being filled; none after.
    EXPECT_LE(held, 1u);
    EXPECT_TRUE(s.r.pages().empty());
}

// Checks the order across a group change: record, its sub-details, the footer of the old group,
// the header of the new one, then the next record.
TEST(ReportLayout, RecordsPrintInOrderWithTheirGroupsAndSubDetails) {
    StaffReport s;
    const QStringList all = allTexts(s.r.prepare());
    // Department 2 starts after employee 10 and its tasks, and the footer of department 1.
    const qsizetype i = all.indexOf(QStringLiteral("Pracownik 10"));
    // The search matches whole texts, so "Pracownik 10" is not confused with a longer one. Without
    // this check an index of -1 would make the slice below start in the wrong place.
    ASSERT_GE(i, 0);
    EXPECT_EQ(
        (QStringList{QStringLiteral("Pracownik 10"), QStringLiteral("105.00"), QStringLiteral("Zadanie 10-a"),
                     QStringLiteral("Zadanie 10-b"), QStringLiteral("koniec działu"),
                     QStringLiteral("Dział 2"), QStringLiteral("Pracownik 11")}),
        all.mid(i, 7));
    // Four departments give four footers, so the last group is closed at the end of the data too,
    // although no new department follows it.
    EXPECT_EQ(4, all.count(QStringLiteral("koniec działu")));
    EXPECT_EQ(QStringLiteral("Razem: 40 pracowników"), all.at(all.size() - 2)); // then the last footer
}

// Derives the footer's top from a label in it and requires the texts of the other bands to end
// above that line on all pages.
TEST(ReportLayout, NothingRunsIntoThePageFooter) {
    StaffReport s;
    for (const Page& p : s.r.prepareWithPageCount()) {
        const auto str = findText(p, QStringLiteral("qrlStr"));
        ASSERT_TRUE(str);
        // The page number label sits 4 px below the top of its band, so the band starts 4 px above
        // the label.
        const double footerTop = str->rect.top() - 4;
        // The 24 px footer stands on the bottom margin whatever the page's fill: on A4 that is
        // 1122.5 - 37.8 - 24, about 1060.7 px from the top.
        EXPECT_NEAR(p.size.height() - mmToPx(10) - 24, footerTop, 0.01);
        for (const TextInfo& t : texts(p)) {
            if (t.band == QStringLiteral("PageFooter")) continue;
            EXPECT_LE(t.rect.bottom(), footerTop + 0.01) << t.text.toStdString();
        }
    }
}

// Covers whatever the dump contains, including details the other tests do not name. An intended
// change of layout therefore needs the golden text file updated with it.
TEST(ReportLayout, GoldenDumpOfThreePageReport) {
    StaffReport s;
    const GoldenResult g = compareWithGolden(
        dumpPages(s.r.prepareWithPageCount()),
        kelm::test::sourceDir() + QStringLiteral("/tests/platform/report/golden/staff_report.txt"));
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

// A parent that does not print, for either reason, still passes control to its child, and the
// child to its own child.
TEST(ReportLayout, DisabledOrSkippedBandStillPrintsItsChild) {
    for (const bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "skipped by its hook");
        Report r;
        Band* title = r.addBand(BandType::Title, QStringLiteral("QRBlogo"), 40);
        title->addLabel(QStringLiteral("qrFirma"), 0, 0, 200, 16, QStringLiteral("Firma"));
        // The band names here say nothing about kind: "QRBlogo" is the Title band, and "Title" is
        // a child band hanging from it.
        Band* child = r.addChild(QStringLiteral("Title"), title, 20);
        child->addLabel(QStringLiteral("lTytul"), 0, 0, 200, 16, QStringLiteral("PROTOKÓŁ"));
        Band* grandChild = r.addChild(QStringLiteral("qrKodStan"), child, 20);
        grandChild->addLabel(QStringLiteral("lKod"), 0, 0, 200, 16, QStringLiteral("Kod stan. :"));
        int before = 0, after = 0;
        // Starts as true, so the check below passes only if the after-print hook really received
        // false.
        bool printedFlag = true;
        // The hook is installed in both rounds. In the disabled round it must not be called at
        // all, which the counter shows.
        title->onBeforePrint = [&](Band&, bool& print) {
            ++before;
            print = false;
        };
        title->onAfterPrint = [&](Band&, bool printed) {
            ++after;
            printedFlag = printed;
        };
        title->setEnabled(!disable);
        // The 40 px of the parent are not reserved: the child starts at the top margin, 37.8 px,
        // where it would stand at 77.8 px if they were.
        const auto& pages = r.prepare();
        ASSERT_EQ(1u, pages.size());
        EXPECT_EQ((QStringList{QStringLiteral("PROTOKÓŁ"), QStringLiteral("Kod stan. :")}),
                  pageTexts(pages[0]));
        // The child takes the place the parent would have had.
        EXPECT_NEAR(mmToPx(10), findText(pages[0], QStringLiteral("lTytul"))->rect.top(), 0.01);
        EXPECT_EQ(disable ? 0 : 1, before); // a disabled band runs no before-print hook
        EXPECT_EQ(1, after);                // but its after-print hook runs
        EXPECT_FALSE(printedFlag);
        EXPECT_EQ(0, title->printCount());
        EXPECT_EQ(1, child->printCount());
    }
}

// Follows the growth from the memo to its band and on to the band below, then checks the wrapped
// lines stored in the page item.
TEST(ReportLayout, MemoWrappingIntoThreeLinesGrowsItsBand) {
    Report r;
    Band* detail = r.addBand(BandType::Detail, QStringLiteral("Detail"), 20);
    const QString text =
        QStringLiteral("Pomiar wykonano w hali produkcyjnej przy pracującej linii numer dwa");
    // The declared height of 16 px holds one line; with auto-stretch on, it is replaced by the
    // height of the wrapped text.
    Memo* memo = detail->addMemo(QStringLiteral("mOpis"), 10, 2, 180, 16, text);
    memo->setAutoStretch(true);
    // The memo's own count and the free function must agree at the same width and font, or the
    // height expected below would rest on a different wrapping.
    ASSERT_EQ(3, memo->lineCount());
    ASSERT_EQ(3, lineCount(text, r.font(), 180));
    Band* after = r.addBand(BandType::Summary, QStringLiteral("Summary"), 20);
    after->addLabel(QStringLiteral("lPo"), 0, 0, 100, 16, QStringLiteral("po"));

    const auto& pages = r.prepare();
    const double lh = linesHeight(1, r.font());
    const auto m = findText(pages[0], QStringLiteral("mOpis"));
    ASSERT_TRUE(m);
    EXPECT_EQ(text, m->text);
    EXPECT_NEAR(3 * lh, m->rect.height(), 0.01);
    const double bandTop = mmToPx(10);
    // The summary's label has offset 0, so its top marks where the detail ended. That is the
    // memo's offset of 2 plus three lines; the 2 px that lay below the memo in the declared band
    // are not added.
    EXPECT_NEAR(bandTop + 2 + 3 * lh, findText(pages[0], QStringLiteral("lPo"))->rect.top(), 0.01);
    const auto* item = std::get_if<TextItem>(&pages[0].items[0]);
    ASSERT_TRUE(item);
    ASSERT_EQ(3u, item->lines.size());
    // Wrapping breaks at spaces and leaves them out of the stored lines. Joining the lines with a
    // space and trimming the last one must give the unwrapped text back.
    QString joined;
    for (const auto& l : item->lines)
        joined += l.text + u' ';
    EXPECT_EQ(text, joined.trimmed());
}

// Splits one memo of 150 lines over several pages and puts the parts together again, to show that
// no line is lost, repeated or cut by the footer.
TEST(ReportLayout, LongMemoGoesOnOverPageBreaks) {
    // Before the memo: nothing, a band leaving room for a few lines, and one leaving less
    // than a line (the memo then starts on the next page).
    for (const double filler : {0.0, 950.0, 1015.0}) {
        SCOPED_TRACE(filler);
        Report r;
        // On A4, 1122.5 px less two 37.8 px margins and the 20 px footer leaves 1026.9 px. A
        // filler of 950 then leaves 76.9 px for the memo, and one of 1015 leaves 11.9 px.
        if (filler > 0) r.addBand(BandType::Title, QStringLiteral("T"), filler);
        Band* detail = r.addBand(BandType::Detail, QStringLiteral("Detail"), 20);
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("Linia %1").arg(i);
        Memo* memo = detail->addMemo(QStringLiteral("mTresc"), 0, 0, 300, 16);
        memo->setLines(lines);
        memo->setAutoStretch(true);
        Band* footer = r.addBand(BandType::PageFooter, QStringLiteral("PageFooter"), 20);
        footer->addLabel(QStringLiteral("lStopka"), 0, 0, 100, 16, QStringLiteral("stopka"));
        const auto& pages = r.prepare();
        ASSERT_GE(pages.size(), 2u);
        QStringList printed;
        for (const Page& p : pages) {
            const auto part = findText(p, QStringLiteral("mTresc"));
            // A page without a part of the memo is accepted in one case: page 1 when the filler
            // leaves less than a line.
            if (!part) {
                EXPECT_EQ(1, p.number);
                EXPECT_EQ(1015.0, filler);
                continue;
            }
            // Each part holds its own lines separated by newlines, so appending them page by page
            // must rebuild the original list exactly.
            printed += part->text.split(u'\n');
            // The limit is the top of the footer: the page height less the bottom margin and the
            // 20 px footer.
            EXPECT_LE(part->rect.bottom(), p.size.height() - mmToPx(10) - 20 + 0.01);
        }
        EXPECT_EQ(lines, printed);
        EXPECT_EQ(filler == 1015.0 ? 0u : 1u,
                  findText(pages[0], QStringLiteral("mTresc")).has_value() ? 1u : 0u);
    }
}

// Feeds the report and its sub-detail from callbacks instead of data sources. The callbacks
// advance the counters and set the captions, and returning false ends the rows.
TEST(ReportLayout, NeedDataBandProducesFiveRowsAndFeedsTheTitle) {
    Report r;
    Band* title = r.addBand(BandType::Title, QStringLiteral("bHeader"), 20);
    Label* numer = title->addLabel(QStringLiteral("lNumer"), 0, 0, 200, 16);
    Band* detail = r.addBand(BandType::Detail, QStringLiteral("bStan"), 18);
    Label* row = detail->addLabel(QStringLiteral("lWiersz"), 0, 0, 200, 16);
    int n = 0;
    // The callback leaves n at 5 when the rows run out. Without this reset before each pass, the
    // final pass would find no rows after the counting one.
    r.onBeforePrint = [&](Report&) { n = 0; };
    r.setNeedData([&] {
        if (n == 5) return false;
        ++n;
        numer->setCaption(QStringLiteral("Numer Karty: 17"));
        row->setCaption(QStringLiteral("Wiersz %1").arg(n));
        return true;
    });
    // A sub-detail without data source, fed by its own callback: two lines per row.
    Band* sub = r.addSubDetail(QStringLiteral("qrSbPracow"), 16);
    Label* name = sub->addLabel(QStringLiteral("lNazw"), 20, 0, 200, 16);
    int k = 0;
    // Called three times per row: true, true, false. Setting k back to 0 along with the false
    // makes it ready for the next detail row, so row 2 starts at 2.1 again.
    sub->setNeedData([&] {
        if (k == 2) {
            k = 0;
            return false;
        }
        ++k;
        name->setCaption(QStringLiteral("%1.%2").arg(n).arg(k));
        return true;
    });
    r.prepareWithPageCount();
    const QStringList all = allTexts(r.pages());
    EXPECT_EQ(QStringLiteral("Numer Karty: 17"), all.first()); // data came before the title printed
    EXPECT_EQ((QStringList{QStringLiteral("Wiersz 1"), QStringLiteral("1.1"), QStringLiteral("1.2"),
                           QStringLiteral("Wiersz 2")}),
              all.mid(1, 4));
    EXPECT_EQ(5, detail->printCount());
    EXPECT_EQ(10, sub->printCount());
    EXPECT_EQ(QStringLiteral("5.2"), all.last());
}

// Hooks change a band's type while the report runs, so the band takes part in later pages under
// its new kind.
TEST(ReportLayout, BandsChangingKindAfterTheirFirstPrint) {
    // A logo block printed as page header on page 1 only, and a heading that is the
    // title on page 1 and the page header on every later page.
    Report r;
    Band* logo = r.addBand(BandType::PageHeader, QStringLiteral("QRBLogo"), 40);
    logo->addLabel(QStringLiteral("qrFirma"), 0, 0, 200, 16, QStringLiteral("Firma"));
    // Once it is a Title, the logo no longer repeats at the top of later pages. The change must
    // not print it a second time on page 1 either.
    logo->onAfterPrint = [](Band& b, bool) { b.setType(BandType::Title); };
    Band* heading = r.addBand(BandType::Title, QStringLiteral("bHeader"), 30);
    heading->addLabel(QStringLiteral("lKarta"), 0, 0, 400, 16, QStringLiteral("KARTA OCENY RYZYKA"));
    heading->onAfterPrint = [](Band& b, bool) { b.setType(BandType::PageHeader); };
    // The after-print hooks leave both types swapped, so they are put back before each pass;
    // otherwise the final pass would start with the kinds the counting pass ended with.
    r.onBeforePrint = [&](Report&) {
        logo->setType(BandType::PageHeader);
        heading->setType(BandType::Title);
    };
    Band* detail = r.addBand(BandType::Detail, QStringLiteral("bCzynn"), 100);
    int n = 0;
    // The capture copies the earlier hook before the assignment replaces it, so both run: first
    // the types are restored, then the row counter.
    r.onBeforePrint = [&, prev = r.onBeforePrint](Report& rep) {
        prev(rep);
        n = 0;
    };
    // The increment comes before the comparison, so calls 1 to 25 give a row and call 26 ends the
    // data.
    r.setNeedData([&] { return ++n <= 25; });
    r.setOrientation(Orientation::Landscape);
    const auto& pages = r.prepareWithPageCount();
    // Landscape A4 leaves 718 px between the margins, so at most six whole rows of 100 px fit
    // below the heading. More than two pages are needed to see the heading repeat.
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(std::vector<int>{1}, pagesWithText(pages, QStringLiteral("Firma")));
    EXPECT_EQ(static_cast<int>(pages.size()),
              static_cast<int>(pagesWithText(pages, QStringLiteral("KARTA OCENY RYZYKA")).size()));
    EXPECT_EQ(QStringList({QStringLiteral("Firma"), QStringLiteral("KARTA OCENY RYZYKA")}),
              pageTexts(pages[0]));
    EXPECT_EQ(25, detail->printCount());
}

// Tries the four combinations of the two switches on a report of three pages. prepare() is used,
// so no earlier count tells the report which page is the last.
TEST(ReportLayout, PageHeaderAndFooterSwitchesForFirstAndLastPage) {
    for (const bool first : {true, false}) {
        for (const bool last : {true, false}) {
            Report r;
            r.setPrintFirstPageHeader(first);
            r.setPrintLastPageFooter(last);
            r.addBand(BandType::PageHeader, QStringLiteral("PH"), 20)
                ->addLabel(QStringLiteral("lH"), 0, 0, 100, 16, QStringLiteral("nagłówek"));
            r.addBand(BandType::PageFooter, QStringLiteral("PF"), 20)
                ->addLabel(QStringLiteral("lF"), 0, 0, 100, 16, QStringLiteral("stopka"));
            int n = 0;
            r.setNeedData([&] { return ++n <= 3; });
            // Two rows of 600 px do not fit in the 1046.9 px between the margins, so each of the
            // three rows gets its own page.
            Band* d = r.addBand(BandType::Detail, QStringLiteral("D"), 600);
            d->addLabel(QStringLiteral("lD"), 0, 0, 100, 16, QStringLiteral("wiersz"));
            const auto& pages = r.prepare();
            ASSERT_EQ(3u, pages.size());
            // Page 2 has both bands in all cases. Page 1 goes in at the front and page 3 at the
            // end, because the lists are compared in ascending order.
            std::vector<int> headers{2, 3}, footers{1, 2};
            if (first) headers.insert(headers.begin(), 1);
            if (last) footers.push_back(3);
            EXPECT_EQ(headers, pagesWithText(pages, QStringLiteral("nagłówek"))) << first << last;
            EXPECT_EQ(footers, pagesWithText(pages, QStringLiteral("stopka"))) << first << last;
        }
    }
}

// A data source with a column but no rows: the switch decides between a page with title and
// summary and no page at all. The detail stays unprinted either way.
TEST(ReportLayout, EmptyDataPrintsTheFrameOnlyWhenAsked) {
    for (const bool ifEmpty : {true, false}) {
        Report r;
        TableDataSource none({QStringLiteral("A")});
        r.setDataSource(&none);
        r.setPrintIfEmpty(ifEmpty);
        r.addBand(BandType::Title, QStringLiteral("T"), 20)
            ->addLabel(QStringLiteral("lT"), 0, 0, 100, 16, QStringLiteral("tytuł"));
        Band* d = r.addBand(BandType::Detail, QStringLiteral("D"), 20);
        d->addField(QStringLiteral("eA"), QStringLiteral("A"), 0, 0, 100, 16);
        r.addBand(BandType::Summary, QStringLiteral("S"), 20)
            ->addLabel(QStringLiteral("lS"), 0, 0, 100, 16, QStringLiteral("razem"));
        const auto& pages = r.prepare();
        if (ifEmpty) {
            ASSERT_EQ(1u, pages.size());
            EXPECT_EQ((QStringList{QStringLiteral("tytuł"), QStringLiteral("razem")}), pageTexts(pages[0]));
        } else {
            EXPECT_TRUE(pages.empty());
        }
        EXPECT_EQ(0, d->printCount());
    }
}

// The switch is set on the sub-detail but decides about its header. The report has no data source
// or detail band of its own, and the sub-detail is still handled once.
TEST(ReportLayout, SubDetailHeaderPrintsWithoutRowsUnlessSwitchedOff) {
    for (const bool ifEmpty : {true, false}) {
        Report r;
        Band* sub = r.addSubDetail(QStringLiteral("Detail"), 16);
        TableDataSource none({QStringLiteral("L")});
        sub->setDataSource(&none);
        sub->setPrintIfEmpty(ifEmpty);
        Band* head = r.addSubDetailHeader(QStringLiteral("PrimaryPMeas"), sub, 20);
        head->addLabel(QStringLiteral("lSzcz"), 0, 0, 300, 16, QStringLiteral("Szczegółowe dane pomiarowe"));
        r.prepare();
        EXPECT_EQ(ifEmpty ? 1 : 0, head->printCount());
        EXPECT_EQ(0, sub->printCount());
    }
}

TEST(ReportLayout, ForcedNewPageAndHookHeightChanges) {
    Report r;
    int n = 0;
    r.setNeedData([&] { return ++n <= 4; });
    Band* d = r.addBand(BandType::Detail, QStringLiteral("bKartChem"), 20);
    Label* l = d->addLabel(QStringLiteral("lN"), 0, 0, 100, 16);
    // The hook runs before the band is placed, so a height or page break set here applies to the
    // row about to print. Both settings stay on the band, which is why they are assigned for each
    // row and not just for rows 2 and 4.
    d->onBeforePrint = [&](Band& b, bool&) {
        l->setCaption(QString::number(n));
        b.setForceNewPage(n == 4);
        b.setHeight(n == 2 ? 50 : 20);
    };
    const auto& pages = r.prepare();
    ASSERT_EQ(2u, pages.size());
    const auto p1 = texts(pages[0]);
    ASSERT_EQ(3u, p1.size());
    const double top = mmToPx(10);
    EXPECT_NEAR(top, p1[0].rect.top(), 0.01);
    EXPECT_NEAR(top + 20, p1[1].rect.top(), 0.01);
    // Row 1 takes 20 px and row 2 its enlarged 50 px, so row 3 starts 70 px below the margin.
    EXPECT_NEAR(top + 70, p1[2].rect.top(), 0.01);
    EXPECT_EQ(QStringList{QStringLiteral("4")}, pageTexts(pages[1]));
    EXPECT_NEAR(top, texts(pages[1])[0].rect.top(), 0.01);
}

// Checks page sizes in pixels at 96 to the inch: 210 mm becomes 793.7 px and 215.9 mm becomes 816
// px. A title band without controls is enough to produce the page.
TEST(ReportLayout, PageSizesAndOrientation) {
    struct Case {
        PageSize size;
        Orientation orientation;
        double wMm, hMm;
    } cases[] = {
        {PageSize::A4, Orientation::Portrait, 210, 297},
        {PageSize::A4, Orientation::Landscape, 297, 210},
        {PageSize::Letter, Orientation::Portrait, 215.9, 279.4},
        {PageSize::Letter, Orientation::Landscape, 279.4, 215.9},
    };
    for (const Case& c : cases) {
        Report r;
        r.setPageSize(c.size);
        r.setOrientation(c.orientation);
        r.addBand(BandType::Title, QStringLiteral("T"), 20);
        const auto& pages = r.prepare();
        ASSERT_EQ(1u, pages.size());
        EXPECT_NEAR(c.wMm * 96 / 25.4, pages[0].size.width(), 0.01);
        EXPECT_NEAR(c.hMm * 96 / 25.4, pages[0].size.height(), 0.01);
    }
    // Landscape A4 with 10 mm margins leaves 277 mm, 1047 pixels, between the margins.
    Report r;
    r.setOrientation(Orientation::Landscape);
    EXPECT_NEAR(1046.9, r.usableWidth(), 0.05);
    // Changing the units changes how the same width is reported: 1046.93 px times 25.4 / 96 is 277
    // mm.
    r.setUnits(Units::Millimetres);
    EXPECT_NEAR(277, r.usableWidth(), 1e-9);
}

// With millimetre units, positions, sizes and the dump stay in millimetres, with no conversion to
// pixels on the way.
TEST(ReportLayout, MillimetreUnitsPlaceControlsInMillimetres) {
    Report r;
    r.setUnits(Units::Millimetres);
    r.setMargins(15, 10, 10, 10);
    Band* t = r.addBand(BandType::Title, QStringLiteral("T"), 20);
    t->addLabel(QStringLiteral("l"), 5, 3, 50, 6, QStringLiteral("x"));
    const auto& pages = r.prepare();
    const auto info = findText(pages[0], QStringLiteral("l"));
    ASSERT_TRUE(info);
    // The left margin of 15 plus the label's 5; the top below is the margin of 10 plus 3. The
    // first margin argument is therefore the left one.
    EXPECT_NEAR(20, info->rect.left(), 1e-9);
    EXPECT_NEAR(13, info->rect.top(), 1e-9);
    EXPECT_NEAR(50, info->rect.width(), 1e-9);
    EXPECT_TRUE(
        dumpPages(pages).contains(QStringLiteral("page 1: 20,13,50,6 'x' Liberation Sans 10 #000000")));
}
