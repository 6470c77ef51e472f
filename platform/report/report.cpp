/*
 * Holds a report's settings, bands and prepared pages, and starts the passes that fill those
 * pages. The add functions create bands and link them to their master, header or footer, and those
 * links decide which loop prints them. The prepare functions differ in whether pages are kept,
 * streamed or only counted, and all go through runPass. Finished pages either stay in pages_ or
 * are lent to a viewer, with shown_ as a weak link to them.
 */
#include "platform/report/report.h"

namespace kelm::report {

Report::Report() : font_(reportFont(QStringLiteral("Arial"), 10)) {}
Report::~Report() = default;

void Report::setMargins(double left, double top, double right, double bottom) {
    margins_ = {left, top, right, bottom};
}

QSizeF Report::pageSizeMm() const {
    const QSizeF portrait = pageSize_ == PageSize::Letter ? QSizeF(215.9, 279.4) : QSizeF(210, 297);
    return isLandscape() ? portrait.transposed() : portrait;
}

QSizeF Report::pageSizePx() const {
    return pageSizeMm() * kPxPerMm;
}

double Report::usableWidth() const {
    return fromPx(mmToPx(pageSizeMm().width() - margins_.left - margins_.right), units_);
}

// Without a set date each call reads the clock again, so set one if all bands must show the same
// time.
QDateTime Report::printDate() const {
    return printDate_.isValid() ? printDate_ : QDateTime::currentDateTime();
}

Band* Report::make(BandType type, const QString& name, double height) {
    // Bands are held by pointer, so the addresses handed out stay valid as more are added.
    bands_.push_back(std::make_unique<Band>(this, type, name));
    Band* b = bands_.back().get();
    b->setHeight(height);
    return b;
}

Band* Report::addBand(BandType type, const QString& name, double height) {
    return make(type, name, height);
}

Band* Report::addChild(const QString& name, Band* parent, double height) {
    Band* b = make(BandType::Child, name, height);
    b->setParentBand(parent);
    return b;
}

Band* Report::addSubDetail(const QString& name, double height, Band* master) {
    Band* b = make(BandType::SubDetail, name, height);
    // The record loop of the report's own data looks for a null master, so a Detail band is stored
    // as null.
    b->setMaster(master && master->type() == BandType::SubDetail ? master : nullptr);
    return b;
}

Band* Report::addSubDetailHeader(const QString& name, Band* subDetail, double height) {
    // Not marked as a group, unlike in addGroupHeader, so the key comparison passes it by and only
    // its sub-detail prints it.
    Band* b = make(BandType::GroupHeader, name, height);
    if (subDetail) subDetail->setHeaderBand(b);
    return b;
}

Band* Report::addSubDetailFooter(const QString& name, Band* subDetail, double height) {
    Band* b = make(BandType::GroupFooter, name, height);
    if (subDetail) subDetail->setFooterBand(b);
    return b;
}

Band* Report::addGroupHeader(const QString& name, double height, Band::GroupKey key, Band* master) {
    Band* b = make(BandType::GroupHeader, name, height);
    b->setMaster(master && master->type() == BandType::SubDetail ? master : nullptr);
    b->setGroup(true);
    if (key) b->setGroupKey(std::move(key));
    return b;
}

Band* Report::addGroupFooter(const QString& name, Band* groupHeader, double height) {
    Band* b = make(BandType::GroupFooter, name, height);
    // A footer prints only through its header's link, so one added without a header is not reached
    // by the record loops.
    if (groupHeader) {
        groupHeader->setFooterBand(b);
        b->setMaster(groupHeader->master());
    }
    return b;
}

Band* Report::band(const QString& name) const {
    for (const auto& b : bands_)
        if (b->name() == name) return b.get();
    return nullptr;
}

std::vector<Band*> Report::bands() const {
    std::vector<Band*> out;
    out.reserve(bands_.size());
    for (const auto& b : bands_)
        out.push_back(b.get());
    return out;
}

Control* Report::findControl(const QString& name) const {
    for (const auto& b : bands_)
        if (Control* c = b->control(name)) return c;
    return nullptr;
}

QMap<QString, int> Report::printCounts() const {
    QMap<QString, int> m;
    // Bands sharing a name share one entry, and the last of them sets its count.
    for (const auto& b : bands_)
        m.insert(b->name(), b->printCount());
    return m;
}

const std::vector<Page>& Report::pages() const {
    // A lent list stays valid only as long as the viewer holds it; the report doesn't extend its
    // life.
    if (pages_.empty())
        if (const auto shown = shown_.lock()) return *shown; // the viewer keeps them alive
    return pages_;
}

std::vector<Page> Report::takePages() {
    if (pages_.empty())
        if (const auto shown = shown_.lock()) return *shown;
    shown_.reset();
    return std::move(pages_);
}

std::shared_ptr<const std::vector<Page>> Report::sharePages() {
    if (pages_.empty())
        if (auto shown = shown_.lock()) return shown;
    auto shared = std::make_shared<const std::vector<Page>>(std::move(pages_));
    // A moved-from vector has no guaranteed content, and emptiness is what sends pages() to the
    // lent list.
    pages_.clear();
    shown_ = shared;
    return shared;
}

const std::vector<Page>& Report::prepare() {
    runPass(PreparePass::Single);
    return pages_;
}

int Report::prepareTo(const PageSink& sink) {
    pages_.clear();
    runPass(PreparePass::Single, &sink);
    return pageCount_;
}

int Report::countPages() {
    pages_.clear();
    const PageSink drop = [](Page&&) {};
    runPass(PreparePass::Counting, &drop);
    return pageCount_;
}

const std::vector<Page>& Report::prepareWithPageCount() {
    // Hooks in the counting pass then see 0 and not the total of an earlier run.
    pageCount_ = 0;
    runPass(PreparePass::Counting);
    runPass(PreparePass::Final);
    return pages_;
}

} // namespace kelm::report
