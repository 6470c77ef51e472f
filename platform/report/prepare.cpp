// Laying the bands of a report onto pages.

#include "platform/report/report.h"

#include "platform/report/fit.h"

#include <algorithm>
#include <cmath>

namespace kelm::report {

// Runs one pass: it walks the data loops, asks each control to lay itself out, and appends the
// resulting items to the last page in pages_. run() drives everything: runRecords handles a record
// loop and, through runSubDetail, calls itself for nested loops, while printBand is the gate
// through which bands reach placeBand. The vertical position y_ ties it together, since placing a
// band moves it down and startPage and finishPage set it anew. A flowing band that lacks room
// calls newPage, so page footers and headers may print in the middle of placing another band.
class Preparer {
public:
    Preparer(Report& r, const Report::PageSink* sink) : r_(r), pages_(r.pages_), sink_(sink) {}
    // Returns the number of pages made.
    int run();

private:
    // The data a band prints with: its loop's source and record number.
    struct Data {
        DataSource* source = nullptr;
        // Counts from 1 inside a loop and is 0 for bands printed around one, such as titles, page
        // headers and sub-detail headers.
        int record = 0;
    };
    // Flow bands may break to a new page. Fixed bands, the page headers and footers, print at y_
    // without a room check, because a break there would re-enter startPage or finishPage.
    enum class Mode { Flow, Fixed };

    bool fetch(Band* owner, bool first);
    void runRecords(Band* owner, Data data);
    void runSubDetail(Band* sd);
    void printBand(Band* b, Data data, Mode mode);
    void placeBand(Band* b, Data data, Mode mode);
    void placeSplit(Band* b, std::vector<LaidControl>& laid, double bandHeight);
    void produceBandBox(Band* b, double top, double height);
    void produceBandFrame(Band* b, double top, double height);
    double bandWidth() const;

    void startPage(bool withColumnHeader);
    void finishPage(bool last);
    void newPage();
    double limit() const { return bottom_ - footerReserve_; }
    // Nothing has flowed below the headers yet. Breaking now would leave an empty page and gain no
    // room, so the break decisions test this first; 0.01 px absorbs rounding.
    bool pageFresh() const { return y_ <= contentTop_ + 0.01; }
    std::vector<Band*> bandsOfType(BandType t) const;
    std::vector<Band*> childrenOf(const Band* b) const;
    LayoutContext context(Data data) const;

    Report& r_;
    std::vector<Page>& pages_;
    // With a sink each complete page goes there and only the page being filled is kept.
    const Report::PageSink* sink_;
    // Numbers the pages. The size of pages_ can't serve for that, as with a sink it holds one page
    // at most.
    int made_ = 0;
    // All in page pixels from the top left of the paper. y_ is where the next band goes, and
    // contentTop_ is where flowing bands begin under the headers of the current page.
    double y_ = 0, contentTop_ = 0, left_ = 0, bottom_ = 0, footerReserve_ = 0;
};

// Keeps the order in which the bands were added, which is therefore their printing order within a
// type.
std::vector<Band*> Preparer::bandsOfType(BandType t) const {
    std::vector<Band*> out;
    for (const auto& b : r_.bands_)
        if (b->type() == t) out.push_back(b.get());
    return out;
}

std::vector<Band*> Preparer::childrenOf(const Band* parent) const {
    std::vector<Band*> out;
    for (const auto& b : r_.bands_)
        if (b->type() == BandType::Child && b->parentBand() == parent) out.push_back(b.get());
    return out;
}

// The page count is the one the previous pass found, since this pass stores its own only when it
// ends.
LayoutContext Preparer::context(Data data) const {
    LayoutContext ctx;
    ctx.report = &r_;
    ctx.source = data.source;
    ctx.pageNumber = r_.pageNumber_;
    ctx.pageCount = r_.pageCount_;
    ctx.recordNumber = data.record;
    ctx.printDate = r_.printDate();
    ctx.defaultFont = r_.font();
    ctx.minFontSize = r_.passMinFontSize_;
    return ctx;
}

// ---- Data loops

bool Preparer::fetch(Band* owner, bool first) {
    // A null owner means the report's own data. A source wins over a callback; the callback is
    // asked once per record, the first included, and ends the loop by returning false.
    DataSource* src = owner ? owner->dataSource() : r_.source_;
    const Band::NeedData& need = owner ? owner->needData() : r_.needData_;
    if (src) {
        if (first)
            src->first();
        else
            src->next();
        return !src->eof();
    }
    if (need) return need();
    // No data at all: the band prints once.
    return first;
}

// Expects the first record to be fetched already, so the body prints before it advances. Groups
// nest in the order they were added, outermost first, and their keys live in this call: a
// sub-detail's groups start afresh for each master record.
void Preparer::runRecords(Band* owner, Data data) {
    std::vector<Band*> groups;
    for (const auto& b : r_.bands_)
        if (b->type() == BandType::GroupHeader && b->isGroup() && b->master() == owner)
            groups.push_back(b.get());
    std::vector<Band*> details = owner ? std::vector<Band*>{owner} : bandsOfType(BandType::Detail);
    std::vector<Band*> subs;
    for (const auto& b : r_.bands_)
        if (b->type() == BandType::SubDetail && b->master() == owner) subs.push_back(b.get());

    std::vector<QVariant> keys(groups.size());
    const int n = static_cast<int>(groups.size());
    // Closes groups from the innermost out to the given index, the reverse of the order in which
    // their headers opened. Index n closes none.
    auto printFooters = [&](int from) {
        for (int i = n - 1; i >= from; --i)
            printBand(groups[static_cast<size_t>(i)]->footerBand(), data, Mode::Flow);
    };
    bool more = true;
    for (data.record = 1; more; ++data.record) {
        // Set before the group keys and band hooks run, so they can read the number of the record
        // in hand.
        for (Band* d : details)
            d->recordNumber_ = data.record;
        int level = 0;
        std::vector<QVariant> now(groups.size());
        for (int i = 0; i < n; ++i) {
            const auto& key = groups[static_cast<size_t>(i)]->groupKey();
            // A group without a key gets an invalid value every time, which compares equal, so its
            // header prints only at the first record.
            now[static_cast<size_t>(i)] = key ? key() : QVariant();
        }
        if (data.record > 1) {
            // Finds the outermost group whose key changed; that group and those inside it close
            // and reopen. With keys (A, X) then (A, Y), level is 1 and only the inner group
            // restarts. With (A, Y) then (B, Y), level is 0 and both restart, though the inner key
            // stayed the same. With no change, level is n and nothing prints.
            level = n;
            for (int i = 0; i < n; ++i) {
                if (now[static_cast<size_t>(i)] != keys[static_cast<size_t>(i)]) {
                    level = i;
                    break;
                }
            }
            printFooters(level);
        }
        for (int i = level; i < n; ++i) {
            keys[static_cast<size_t>(i)] = now[static_cast<size_t>(i)];
            printBand(groups[static_cast<size_t>(i)], data, Mode::Flow);
        }
        for (Band* d : details)
            printBand(d, data, Mode::Flow);
        for (Band* sd : subs)
            runSubDetail(sd);
        more = fetch(owner, false);
    }
    printFooters(0);
}

void Preparer::runSubDetail(Band* sd) {
    if (!sd->isEnabled()) return;
    // Rewinds the sub-detail's source for each master record. With neither source nor callback
    // this is true once, so the band prints once per master record.
    const bool has = fetch(sd, true);
    if (!has && !sd->printIfEmpty()) return;
    Data data{sd->dataSource(), 0};
    printBand(sd->headerBand(), data, Mode::Flow);
    if (has) runRecords(sd, data);
    printBand(sd->footerBand(), data, Mode::Flow);
}

// ---- Bands

namespace {

// A band grown for its texts takes down what reached its bottom: rules, boxes and framed cells
// grow with it, a line along its bottom moves down with it.
void growWithBand(std::vector<LaidControl>& laid, double own, double height) {
    const double grow = height - own;
    if (grow <= 0.01) return;
    for (LaidControl& l : laid) {
        // Only controls ending within 1.5 px of the band's own bottom follow it. In a band grown
        // from 20 to 34 px, a box from 5 to 20 now ends at 34, while a horizontal line at 19 moves
        // to 33.
        if (std::abs(l.rect.bottom() - own) > 1.5) continue;
        const bool text = dynamic_cast<const TextControl*>(l.control) != nullptr;
        // Text without a frame has no visible edge to carry down, so it stays where it was laid.
        if (text && !l.control->frame().any()) continue;
        const auto* s = dynamic_cast<const Shape*>(l.control);
        if (l.rect.height() < 4 || (s && s->kind() == Shape::Kind::HorLine))
            l.rect.translate(0, grow);
        else
            l.rect.setBottom(l.rect.bottom() + grow);
    }
}

} // namespace

// The before hook runs ahead of the layout, so what it changes on the band or its controls still
// takes effect. The after hook and the child bands follow even when the band itself was disabled
// or refused by its hook; only the count and the printed flag depend on it.
void Preparer::printBand(Band* b, Data data, Mode mode) {
    if (!b) return;
    bool printed = false;
    if (b->isEnabled()) {
        bool print = true;
        if (b->onBeforePrint) b->onBeforePrint(*b, print);
        if (print) {
            placeBand(b, data, mode);
            printed = true;
            ++b->printCount_;
        }
    }
    b->lastPrinted_ = printed;
    if (b->onAfterPrint) b->onAfterPrint(*b, printed);
    for (Band* child : childrenOf(b))
        printBand(child, data, mode);
}

double Preparer::bandWidth() const {
    return mmToPx(r_.pageSizeMm().width() - r_.margins_.left - r_.margins_.right);
}

// Called after the controls, so that the frame lies on top of them, while produceBandBox is called
// before them to lie underneath.
void Preparer::produceBandFrame(Band* b, double top, double height) {
    const Frame& f = b->frame();
    if (!f.any()) return;
    const QRectF r(left_, top, bandWidth(), height);
    forEachSide(r, f, [&](const QLineF& side) {
        pages_.back().items.emplace_back(LineItem{side, f.color, f.width, f.style, QString(), b->name()});
    });
}

void Preparer::produceBandBox(Band* b, double top, double height) {
    const QRectF box(left_, top, bandWidth(), height);
    if (b->color().isValid()) {
        ShapeItem s;
        s.rect = box;
        s.penWidth = 0;
        s.fill = b->color();
        s.band = b->name();
        pages_.back().items.emplace_back(std::move(s));
    }
}

void Preparer::placeBand(Band* b, Data data, Mode mode) {
    const LayoutContext ctx = context(data);
    std::vector<LaidControl> laid;
    laid.reserve(b->controls().size());
    double height = toPx(b->height(), r_.units());
    bool splittable = false;
    for (const auto& c : b->controls()) {
        if (!c->isVisible()) continue;
        laid.push_back(c->lay(ctx));
        const LaidControl& l = laid.back();
        // Only a control that came out taller than its set height can stretch the band. In a 20 px
        // band, a text at top 4 set to 12 but laid 30 px tall gives a band of 34 px; a control
        // that merely overhangs at its own height leaves the band as it is.
        if (l.rect.height() > toPx(c->height(), r_.units()) + 0.01)
            height = std::max(height, l.rect.bottom());
        splittable = splittable || l.splittable;
    }
    if (r_.fitsTexts()) growWithBand(laid, toPx(b->height(), r_.units()), height);
    if (mode == Mode::Flow) {
        if (b->forceNewPage() && !pageFresh()) newPage();
        if (y_ + height > limit() + 0.01 && !pageFresh()) {
            // A band that would fit under the headers moves there whole, even if it could split.
            // Splitting is for bands taller than that room; one that can't split moves too, and
            // then runs past the limit.
            const bool fitsFreshPage = contentTop_ + height <= limit() + 0.01;
            if (fitsFreshPage || !splittable) newPage();
        }
        if (y_ + height > limit() + 0.01 && splittable) {
            // The first part needs the fixed controls and one line of text.
            double needed = 0, firstLine = height;
            for (const LaidControl& l : laid) {
                if (l.splittable)
                    firstLine = std::min(firstLine, l.rect.top() + l.lineHeight);
                else
                    needed = std::max(needed, l.rect.bottom());
            }
            // Starting here is pointless if the fixed controls or the first text line would not
            // fit, so the split then begins on a new page.
            if (!pageFresh() && y_ + std::max(needed, firstLine) > limit() + 0.01) newPage();
            placeSplit(b, laid, height);
            return;
        }
    }
    // Taken only after the breaks above: newPage adds to or clears pages_, which would leave an
    // earlier reference dangling.
    Page& page = pages_.back();
    produceBandBox(b, y_, height);
    const QPointF origin(left_, y_);
    for (const LaidControl& l : laid)
        l.control->produce(l, origin, 0, static_cast<int>(l.lines.size()), -1, page.items);
    produceBandFrame(b, y_, height);
    y_ += height;
}

// A band with stretching text taller than the room left: as many lines as fit on this
// page, the rest on the following pages. Other controls print with the first part.
void Preparer::placeSplit(Band* b, std::vector<LaidControl>& laid, double bandHeight) {
    // The next unprinted line of each laid control, carried from page to page.
    std::vector<int> next(laid.size(), 0);
    bool firstPart = true;
    for (;;) {
        // A part must print at least one line, or the loop would never end.
        const bool fresh = pageFresh();
        const double room = limit() - y_;
        double partHeight = firstPart ? std::min(room, bandHeight) : 0;
        bool done = true;
        const double partTop = y_;
        std::vector<std::pair<size_t, int>> parts; // control, lines in this part
        for (size_t i = 0; i < laid.size(); ++i) {
            const LaidControl& l = laid[i];
            if (!l.splittable) continue;
            const int left = static_cast<int>(l.lines.size()) - next[i];
            const double top = firstPart ? l.rect.top() : 0;
            // With 50 px of room and text starting at 2 with 16 px lines, 48 / 16 gives 3 lines.
            // The small addition keeps a quotient such as 2.9999999 from losing a line, and a zero
            // line height takes all the lines at once.
            int fit =
                l.lineHeight > 0 ? static_cast<int>(std::floor((room - top) / l.lineHeight + 1e-6)) : left;
            fit = std::clamp(fit, 0, left);
            // Even a line taller than an empty page is printed there, since another page would
            // offer no more room.
            if (fit == 0 && fresh && left > 0) fit = 1;
            parts.emplace_back(i, fit);
            if (fit < left) done = false;
            partHeight = std::max(partHeight, top + fit * l.lineHeight);
        }
        if (!done && !firstPart && partHeight == 0 && !fresh) {
            newPage();
            continue;
        }
        Page& page = pages_.back();
        produceBandBox(b, partTop, partHeight);
        for (size_t i = 0; i < laid.size(); ++i) {
            const LaidControl& l = laid[i];
            if (l.splittable) continue;
            if (firstPart)
                l.control->produce(l, QPointF(left_, partTop), 0, static_cast<int>(l.lines.size()), -1,
                                   page.items);
        }
        for (auto [i, fit] : parts) {
            const LaidControl& l = laid[i];
            if (fit == 0) continue;
            // Later parts start at the top of the band, not at the control's own offset.
            // Subtracting the laid top from the origin cancels that offset: a text laid at 20 gets
            // an origin 20 px above the part.
            const double top = firstPart ? l.rect.top() : 0;
            // A text printed in one go keeps its full laid height; a part is only as tall as its
            // lines.
            const bool all = next[i] == 0 && fit == static_cast<int>(l.lines.size());
            l.control->produce(l, QPointF(left_, partTop + top - l.rect.top()), next[i], fit,
                               all ? l.rect.height() : fit * l.lineHeight, page.items);
            next[i] += fit;
        }
        produceBandFrame(b, partTop, partHeight);
        y_ = partTop + partHeight;
        if (done) return;
        newPage();
        firstPart = false;
    }
}

// ---- Pages

void Preparer::startPage(bool withColumnHeader) {
    Page page;
    // A page holds about as many items as the one before.
    page.items.reserve(pages_.empty() ? 64 : pages_.back().items.size() + 16);
    // The finished page goes to the sink only when the next one starts. This must follow the
    // reserve above, which still reads its item count.
    if (sink_ && !pages_.empty()) {
        (*sink_)(std::move(pages_.back()));
        pages_.clear();
    }
    page.number = ++made_;
    page.size = r_.pageSizePx();
    page.units = r_.units();
    pages_.push_back(std::move(page));
    r_.pageNumber_ = pages_.back().number;
    const Margins& m = r_.margins();
    left_ = mmToPx(m.left);
    y_ = mmToPx(m.top);
    contentTop_ = y_;
    bottom_ = r_.pageSizePx().height() - mmToPx(m.bottom);
    // Room is held back before any band flows, using the set heights of the footers and their
    // children. With a bottom edge at 1085 px and a 20 px footer, limit() is 1065.
    footerReserve_ = 0;
    for (Band* f : bandsOfType(BandType::PageFooter)) {
        if (!f->isEnabled()) continue;
        footerReserve_ += toPx(f->height(), r_.units());
        for (Band* c : childrenOf(f))
            if (c->isEnabled()) footerReserve_ += toPx(c->height(), r_.units());
    }
    if (r_.pageNumber_ > 1 || r_.printFirstPageHeader())
        for (Band* h : bandsOfType(BandType::PageHeader))
            printBand(h, {r_.source_, 0}, Mode::Fixed);
    if (withColumnHeader)
        for (Band* h : bandsOfType(BandType::ColumnHeader))
            printBand(h, {r_.source_, 0}, Mode::Fixed);
    // Moved below the headers just printed, so a page holding only headers counts as fresh.
    contentTop_ = y_;
}

void Preparer::finishPage(bool last) {
    if (pages_.empty()) return;
    if (!last || r_.printLastPageFooter()) {
        // Footers start where flowing content must stop, however little of the page was used.
        y_ = limit();
        for (Band* f : bandsOfType(BandType::PageFooter))
            printBand(f, {r_.source_, 0}, Mode::Fixed);
    }
}

void Preparer::newPage() {
    finishPage(false);
    startPage(true);
}

// Clears what an earlier pass left on the bands, so that a counting pass and a final pass start
// alike. The report's hook runs before the smallest font is looked up and the first record
// fetched, so it can still change both.
int Preparer::run() {
    pages_.clear();
    for (const auto& b : r_.bands_) {
        b->printCount_ = 0;
        b->lastPrinted_ = false;
        b->recordNumber_ = 0;
    }
    r_.pageNumber_ = 0;
    if (r_.onBeforePrint) r_.onBeforePrint(r_);
    r_.passMinFontSize_ = r_.minFontSize_ > 0 ? r_.minFontSize_ : smallestFontSize(r_);
    // The bands that are titles when the report starts print once, on the first page.
    const std::vector<Band*> titles = bandsOfType(BandType::Title);
    const bool has = fetch(nullptr, true);
    if (has || r_.printIfEmpty()) {
        // The first page leaves out the column headers because they print below the titles there;
        // on later pages startPage prints them.
        startPage(false);
        for (Band* t : titles)
            printBand(t, {r_.source_, 0}, Mode::Flow);
        for (Band* h : bandsOfType(BandType::ColumnHeader))
            printBand(h, {r_.source_, 0}, Mode::Flow);
        if (has) runRecords(nullptr, {r_.source_, 0});
        for (Band* s : bandsOfType(BandType::Summary))
            printBand(s, {r_.source_, 0}, Mode::Flow);
        finishPage(true);
    }
    // startPage hands over a page only when another follows, so the last one is delivered here.
    // Without data and with printIfEmpty off there is no page and the sink is not called.
    if (sink_ && !pages_.empty()) {
        (*sink_)(std::move(pages_.back()));
        pages_.clear();
    }
    if (r_.onAfterPrint) r_.onAfterPrint(r_);
    return made_;
}

// The count is stored only after the run, so hooks in a final pass still read the total of the
// counting pass.
void Report::runPass(PreparePass pass, const PageSink* sink) {
    shown_.reset(); // a pass makes pages of the report's own; a viewer keeps the ones it has
    pass_ = pass;
    pageCount_ = Preparer(*this, sink).run();
    pass_ = PreparePass::None;
}

} // namespace kelm::report
