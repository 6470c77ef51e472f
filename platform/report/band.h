#pragma once
// Bands: horizontal strips of a report that print as a whole. Heights are in the
// report's units; a band grows when a stretching control needs more room.

#include "platform/report/controls.h"

#include <functional>
#include <memory>

namespace kelm::report {

enum class BandType {
    Title,        // once, at the top of the first page
    PageHeader,   // top of every page (of page 1 only when the report says so)
    ColumnHeader, // under the page header (and title) of every page
    Detail,       // once per record of the report's data
    SubDetail,    // once per record of its own data, inside its master's record
    GroupHeader,  // when a group's key changes, or the header of a sub-detail
    GroupFooter,  // at the end of a group, or the footer of a sub-detail
    Child,        // right after its parent band
    Summary,      // once, after all data
    PageFooter,   // bottom of every page (of the last page only when the report says so)
};

QString bandTypeName(BandType t);

class Band {
public:
    // Before a band prints: may change its controls, height, colours or skip it
    // (print = false). Not called for a disabled band.
    using BeforePrint = std::function<void(Band& band, bool& print)>;
    // After a band's turn, also when it was disabled or skipped (printed = false).
    using AfterPrint = std::function<void(Band& band, bool printed)>;
    // Data without a data source: called before each record, answers whether one follows.
    using NeedData = std::function<bool()>;
    // Key of a group; the group header prints when it changes.
    using GroupKey = std::function<QVariant()>;

    Band(Report* report, BandType type, QString name);
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    const QString& name() const { return name_; }
    Report* report() const { return report_; }
    BandType type() const { return type_; }
    // The kind may change while a report runs (a page header that becomes a title after
    // its first print, a title that becomes the page header of the later pages).
    void setType(BandType t) { type_ = t; }

    double height() const { return height_; }
    void setHeight(double h) { height_ = h; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // Start a new page before this band (unless the page holds nothing yet).
    bool forceNewPage() const { return forceNewPage_; }
    void setForceNewPage(bool on) { forceNewPage_ = on; }
    QColor color() const { return color_; }
    void setColor(const QColor& c) { color_ = c; } // invalid: transparent
    Frame& frame() { return frame_; }
    const Frame& frame() const { return frame_; }

    // Child bands print right after their parent: also when the parent is disabled or
    // skipped by its hook.
    Band* parentBand() const { return parent_; }
    void setParentBand(Band* p) { parent_ = p; }

    // Data loops. The master of a sub-detail or group is the sub-detail band it runs in,
    // or nullptr for the report's own data.
    Band* master() const { return master_; }
    void setMaster(Band* m) { master_ = m; }
    void setDataSource(DataSource* s) { source_ = s; }
    DataSource* dataSource() const { return source_; }
    void setNeedData(NeedData f) { needData_ = std::move(f); }
    const NeedData& needData() const { return needData_; }
    // Sub-detail: its header and footer print even when it has no record.
    bool printIfEmpty() const { return printIfEmpty_; }
    void setPrintIfEmpty(bool on) { printIfEmpty_ = on; }
    // Sub-detail: header and footer bands. Group header: its footer band.
    Band* headerBand() const { return header_; }
    void setHeaderBand(Band* b) { header_ = b; }
    Band* footerBand() const { return footer_; }
    void setFooterBand(Band* b) { footer_ = b; }
    // Group header: the key (none: the header prints once per run of its loop).
    void setGroupKey(GroupKey k) {
        groupKey_ = std::move(k);
        isGroup_ = true;
    }
    const GroupKey& groupKey() const { return groupKey_; }
    bool isGroup() const { return isGroup_; }
    void setGroup(bool on) { isGroup_ = on; }

    // The data the fields of this band read.
    DataSource* effectiveSource() const;

    // Controls, owned by the band.
    template <typename T, typename... Args> T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        adopt(std::move(c));
        return raw;
    }
    Label* addLabel(const QString& name, double left, double top, double width, double height,
                    const QString& caption = QString());
    Memo* addMemo(const QString& name, double left, double top, double width, double height,
                  const QString& text = QString());
    DataField* addField(const QString& name, const QString& field, double left, double top, double width,
                        double height);
    SystemData* addSystemData(const QString& name, SystemData::Kind kind, double left, double top,
                              double width, double height);
    RichText* addRichText(const QString& name, double left, double top, double width, double height,
                          const QString& html = QString());
    Image* addImage(const QString& name, double left, double top, double width, double height);
    Shape* addShape(const QString& name, Shape::Kind kind, double left, double top, double width,
                    double height);

    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // Paints the control before the band's others (a shaded box behind texts added earlier).
    void sendToBack(const Control* c);
    Control* control(const QString& name) const;
    template <typename T> T* control(const QString& name) const { return dynamic_cast<T*>(control(name)); }

    BeforePrint onBeforePrint;
    AfterPrint onAfterPrint;

    // Times this band printed in the last (or running) pass, and whether its last turn printed.
    int printCount() const { return printCount_; }
    bool lastPrinted() const { return lastPrinted_; }
    // Record number of the band's data loop, from 1 (detail and sub-detail bands).
    int recordNumber() const { return recordNumber_; }

private:
    friend class Preparer;
    void adopt(std::unique_ptr<Control> c);

    Report* report_;
    BandType type_;
    QString name_;
    double height_ = 0;
    bool enabled_ = true;
    bool forceNewPage_ = false;
    QColor color_;
    Frame frame_;
    Band* parent_ = nullptr;
    Band* master_ = nullptr;
    DataSource* source_ = nullptr;
    NeedData needData_;
    bool printIfEmpty_ = true;
    Band* header_ = nullptr;
    Band* footer_ = nullptr;
    GroupKey groupKey_;
    bool isGroup_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
    int printCount_ = 0;
    bool lastPrinted_ = false;
    int recordNumber_ = 0;
};

} // namespace kelm::report
