/*
 * Keeps the controls of a report band and works out which data source the band reads. The typed
 * add methods create a control through add() and then place it, while adopt() takes over a
 * finished one and links it back to the band. effectiveSource() follows the band's links to other
 * bands until it reaches a sub-detail's own source or falls back to the report's.
 */
#include "platform/report/band.h"

#include "platform/report/report.h"

#include <algorithm>

namespace kelm::report {

// The switch has no default, so a compiler can warn when a new band type lacks a name here.
QString bandTypeName(BandType t) {
    switch (t) {
    case BandType::Title:
        return QStringLiteral("Title");
    case BandType::PageHeader:
        return QStringLiteral("PageHeader");
    case BandType::ColumnHeader:
        return QStringLiteral("ColumnHeader");
    case BandType::Detail:
        return QStringLiteral("Detail");
    case BandType::SubDetail:
        return QStringLiteral("SubDetail");
    case BandType::GroupHeader:
        return QStringLiteral("GroupHeader");
    case BandType::GroupFooter:
        return QStringLiteral("GroupFooter");
    case BandType::Child:
        return QStringLiteral("Child");
    case BandType::Summary:
        return QStringLiteral("Summary");
    case BandType::PageFooter:
        return QStringLiteral("PageFooter");
    }
    // Reached only by a value outside the cases above; gives a null string.
    return QString();
}

Band::Band(Report* report, BandType type, QString name)
    : report_(report), type_(type), name_(std::move(name)) {}
Band::~Band() = default;

void Band::adopt(std::unique_ptr<Control> c) {
    // Set before the move, which leaves c empty. c must not be null.
    c->band_ = this;
    controls_.push_back(std::move(c));
}

// Moves the control to the start of the list and keeps the order of the others: with A, B, C,
// sending C back gives C, A, B. A control that is not in this band changes nothing.
void Band::sendToBack(const Control* c) {
    const auto it = std::find_if(controls_.begin(), controls_.end(), [c](const auto& p) { return p.get() == c; });
    if (it != controls_.end()) std::rotate(controls_.begin(), it, it + 1);
}

// Names are compared exactly, with letter case. If two controls share one, the first in list order
// is returned, so sendToBack() can change which. The band keeps ownership.
Control* Band::control(const QString& name) const {
    for (const auto& c : controls_)
        if (c->name() == name) return c.get();
    return nullptr;
}

// The order of the tests matters, as the first link that applies decides. Links between bands must
// not form a circle, or the recursion would not end.
DataSource* Band::effectiveSource() const {
    // A child of a child climbs parent by parent. A child without a parent goes on to the tests
    // below.
    if (type_ == BandType::Child && parent_) return parent_->effectiveSource();
    // Returned even when null: a sub-detail does not fall back to the report's source.
    if (type_ == BandType::SubDetail) return source_;
    // A sub-detail's header and footer, and a group's bands, read their loop's data.
    if (master_) return master_->effectiveSource();
    if (report_) {
        for (Band* b : report_->bands()) {
            // The link is looked up from the sub-detail's side, by asking each one whether this
            // band is its header or footer.
            if (b->type() == BandType::SubDetail && (b->headerBand() == this || b->footerBand() == this))
                return b->effectiveSource();
        }
        // What is left, such as a detail band without a master, reads the report's main source.
        return report_->dataSource();
    }
    return nullptr;
}

// The caption goes in at creation and the position follows in a separate step; the other typed add
// methods work the same way.
Label* Band::addLabel(const QString& name, double left, double top, double width, double height,
                      const QString& caption) {
    Label* c = add<Label>(name, caption);
    c->setGeometry(left, top, width, height);
    return c;
}

Memo* Band::addMemo(const QString& name, double left, double top, double width, double height,
                    const QString& text) {
    Memo* c = add<Memo>(name, text);
    c->setGeometry(left, top, width, height);
    return c;
}

// Takes the name of a field, not a value.
DataField* Band::addField(const QString& name, const QString& field, double left, double top, double width,
                          double height) {
    DataField* c = add<DataField>(name, field);
    c->setGeometry(left, top, width, height);
    return c;
}

SystemData* Band::addSystemData(const QString& name, SystemData::Kind kind, double left, double top,
                                double width, double height) {
    SystemData* c = add<SystemData>(name, kind);
    c->setGeometry(left, top, width, height);
    return c;
}

RichText* Band::addRichText(const QString& name, double left, double top, double width, double height,
                            const QString& html) {
    RichText* c = add<RichText>(name, html);
    c->setGeometry(left, top, width, height);
    return c;
}

// Only the name and the position are given here, no picture.
Image* Band::addImage(const QString& name, double left, double top, double width, double height) {
    Image* c = add<Image>(name);
    c->setGeometry(left, top, width, height);
    return c;
}

Shape* Band::addShape(const QString& name, Shape::Kind kind, double left, double top, double width,
                      double height) {
    Shape* c = add<Shape>(name, kind);
    c->setGeometry(left, top, width, height);
    return c;
}

} // namespace kelm::report
