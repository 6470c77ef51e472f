#pragma once
// A banded report: the page, the bands with their controls, the data, and the hooks.
// Preparing lays the bands onto pages (page.h); render.h paints them, print.h prints them.
//
//   Report r;
//   r.setOrientation(Orientation::Landscape);
//   r.setDataSource(&rows);
//   Band* detail = r.addBand(BandType::Detail, "Detail", 18);
//   detail->addField("eNazwa", "NAZWA", 0, 0, 300, 16);
//   Band* footer = r.addBand(BandType::PageFooter, "PageFooter", 20);
//   Label* str = footer->addLabel("qrlStr", 600, 2, 100, 16);
//   footer->onBeforePrint = [&](Band&, bool&) {
//       str->setCaption(u"Strona %1 / %2"_s.arg(r.pageNumber()).arg(r.pageCount()));
//   };
//   r.prepareWithPageCount();
//   QImage img = renderToImage(r.pages().front(), 150);

#include "platform/report/band.h"
#include "platform/report/data_source.h"
#include "platform/report/page.h"

#include <QDateTime>
#include <QMap>
#include <functional>
#include <memory>

namespace kelm::report {

enum class PageSize { A4, Letter };
enum class Orientation { Portrait, Landscape };
// Which pass of preparing is running: a plain single pass, or the counting pass and the
// final pass of prepareWithPageCount().
enum class PreparePass { None, Single, Counting, Final };

struct Margins { // millimetres
    double left = 10, top = 10, right = 10, bottom = 10;
};

class Report {
public:
    using Hook = std::function<void(Report&)>;

    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // Page.
    PageSize pageSize() const { return pageSize_; }
    void setPageSize(PageSize s) { pageSize_ = s; }
    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation o) { orientation_ = o; }
    bool isLandscape() const { return orientation_ == Orientation::Landscape; }
    const Margins& margins() const { return margins_; }
    void setMargins(double left, double top, double right, double bottom);
    void setMargins(const Margins& m) { margins_ = m; }
    // Paper size in millimetres and page pixels, after the orientation.
    QSizeF pageSizeMm() const;
    QSizeF pageSizePx() const;
    // Width between the margins, in the report's units.
    double usableWidth() const;

    Units units() const { return units_; }
    void setUnits(Units u) { units_ = u; }
    QFont font() const { return font_; }
    void setFont(const QFont& f) { font_ = normalizedFont(f); }
    // Every text control fits its text into the room of its band (see fit.h).
    bool fitsTexts() const { return fitsTexts_; }
    void setFitsTexts(bool on) { fitsTexts_ = on; }
    // The smallest font fitting may use (points); 0 (the default): the smallest font the
    // report's visible texts use when a pass starts.
    double minFontSize() const { return minFontSize_; }
    void setMinFontSize(double points) { minFontSize_ = points; }

    // With no record at all: print the title, headers, summary and footers anyway
    // (true), or give no page (false).
    bool printIfEmpty() const { return printIfEmpty_; }
    void setPrintIfEmpty(bool on) { printIfEmpty_ = on; }
    bool printFirstPageHeader() const { return firstPageHeader_; }
    void setPrintFirstPageHeader(bool on) { firstPageHeader_ = on; }
    bool printLastPageFooter() const { return lastPageFooter_; }
    void setPrintLastPageFooter(bool on) { lastPageFooter_ = on; }

    // Caption of the preview window.
    QString title() const { return title_; }
    void setTitle(const QString& t) { title_ = t; }
    // Date and time that system-data controls print (now, unless set).
    QDateTime printDate() const;
    void setPrintDate(const QDateTime& d) { printDate_ = d; }

    // The report's data: a source, or a NeedData callback; with neither the detail
    // prints once.
    void setDataSource(DataSource* s) { source_ = s; }
    DataSource* dataSource() const { return source_; }
    void setNeedData(Band::NeedData f) { needData_ = std::move(f); }

    // Bands, in printing order among bands of the same place.
    // Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter:
    Band* addBand(BandType type, const QString& name, double height);
    Band* addChild(const QString& name, Band* parent, double height);
    // A sub-detail inside the records of master (nullptr or a Detail band: the report's data).
    Band* addSubDetail(const QString& name, double height, Band* master = nullptr);
    Band* addSubDetailHeader(const QString& name, Band* subDetail, double height);
    Band* addSubDetailFooter(const QString& name, Band* subDetail, double height);
    // A group of the records of master; without a key the header prints once per run.
    Band* addGroupHeader(const QString& name, double height, Band::GroupKey key = {}, Band* master = nullptr);
    Band* addGroupFooter(const QString& name, Band* groupHeader, double height);

    Band* band(const QString& name) const;
    std::vector<Band*> bands() const;
    // A control of any band, by name.
    Control* findControl(const QString& name) const;
    template <typename T> T* find(const QString& name) const { return dynamic_cast<T*>(findControl(name)); }

    // Report start and end, in every pass.
    Hook onBeforePrint;
    Hook onAfterPrint;

    // One pass. pageCount() keeps what the previous pass found.
    const std::vector<Page>& prepare();
    // Takes each page as soon as it is complete (with its footer): the pages are not kept, so
    // memory does not grow with the page count. One pass, as prepare(); returns the pages made.
    using PageSink = std::function<void(Page&& page)>;
    int prepareTo(const PageSink& sink);
    // A counting pass that keeps no page: afterwards pageCount() is the total.
    int countPages();
    // A counting pass, then the final pass, in which pageCount() is the total.
    // Hooks run in both passes: report code must not accumulate across passes.
    const std::vector<Page>& prepareWithPageCount();
    // The pages of the last pass: the report's own, or those it lent to a viewer (sharePages())
    // while the viewer has them.
    const std::vector<Page>& pages() const;
    std::vector<Page> takePages();
    void clearPages() {
        pages_.clear();
        shown_.reset();
    }
    // Hands the pages to a viewer without copying them. The report keeps no hold of them: they
    // are gone when the viewer lets them go, and pages() is then empty (until the next pass).
    std::shared_ptr<const std::vector<Page>> sharePages();

    PreparePass pass() const { return pass_; }
    bool isCountingPass() const { return pass_ == PreparePass::Counting; }
    // While preparing: the page being filled (from 1).
    int pageNumber() const { return pageNumber_; }
    // Total pages as found by the previous pass (the counting pass); 0 before any.
    int pageCount() const { return pageCount_; }
    // How often each band printed in the last pass, by band name.
    QMap<QString, int> printCounts() const;

private:
    friend class Preparer;
    Band* make(BandType type, const QString& name, double height);
    void runPass(PreparePass pass, const PageSink* sink = nullptr);

    PageSize pageSize_ = PageSize::A4;
    Orientation orientation_ = Orientation::Portrait;
    Margins margins_;
    Units units_ = Units::Pixels;
    QFont font_;
    bool fitsTexts_ = false;
    double minFontSize_ = 0;
    double passMinFontSize_ = 0;
    bool printIfEmpty_ = true;
    bool firstPageHeader_ = true;
    bool lastPageFooter_ = true;
    QString title_;
    QDateTime printDate_;
    DataSource* source_ = nullptr;
    Band::NeedData needData_;
    std::vector<std::unique_ptr<Band>> bands_;
    std::vector<Page> pages_;
    std::weak_ptr<const std::vector<Page>> shown_; // the pages lent to a viewer
    PreparePass pass_ = PreparePass::None;
    int pageNumber_ = 0;
    int pageCount_ = 0;
};

} // namespace kelm::report
