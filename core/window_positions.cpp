/*
 * Saves window and control geometry to an INI file and puts it back. ZapiszRozmiarFormy() writes
 * one group of keys per object under the window's section; CzytajRozmiarFormy() walks that
 * section, finds each object by the name before the key's first "." and applies the numbers found.
 * Plain widgets are moved and resized at once, while a splitter's pane goes through
 * SplitterExtent, which may wait until the splitter is shown. Both directions share kProperties
 * and propertyName(), so the keys written are the keys looked up.
 */
#include "core/window_positions.h"

#include "core/my_ini_file.h"
#include "core/program_state.h"

#include <algorithm>

#include <QEvent>
#include <QPointer>
#include <QSplitter>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

// Default handed to readInteger() to tell a missing key from a real number; 0 or -1 would not do,
// since a window's position can be either.
constexpr int kNotStored = -9999;

enum class Property { Top, Left, Width, Height };
constexpr Property kProperties[] = {Property::Top, Property::Left, Property::Width, Property::Height};

QString propertyName(Property p) {
    switch (p) {
    case Property::Top:
        return u"Top"_s;
    case Property::Left:
        return u"Left"_s;
    case Property::Width:
        return u"Width"_s;
    case Property::Height:
        return u"Height"_s;
    }
    return {};
}

int propertyValue(const QWidget* w, Property p) {
    switch (p) {
    case Property::Top:
        return w->y();
    case Property::Left:
        return w->x();
    case Property::Width:
        return w->width();
    case Property::Height:
        return w->height();
    }
    return 0;
}

// Changes one coordinate and passes the widget's current value for the other, so a missing key
// leaves its part alone: at x 100, y 50 a stored Top of 20 gives move(100, 20).
void setProperty(QWidget* w, Property p, int value) {
    switch (p) {
    case Property::Top:
        w->move(w->x(), value);
        break;
    case Property::Left:
        w->move(value, w->y());
        break;
    case Property::Width:
        w->resize(value, w->height());
        break;
    case Property::Height:
        w->resize(w->width(), value);
        break;
    }
}

// A pane of a splitter takes its stored extent from the splitter: a size given to the pane itself
// is overruled by the splitter's layout (and only weights the panes' first share, so the pane
// changed on every start). The extent is applied once the splitter is laid out, the other panes
// sharing the rest as they did.
class SplitterExtent : public QObject {
public:
    // The splitter is the parent, so a request still waiting dies with it, and setPaneExtent() can
    // find it among the splitter's children.
    SplitterExtent(QSplitter* Splitter, QWidget* Pane, int Extent)
        : QObject(Splitter), m_splitter(Splitter), m_pane(Pane), m_extent(Extent) {
        if (Splitter->isVisible())
            apply();
        else
            Splitter->installEventFilter(this);
    }

    QWidget* Pane() const { return m_pane; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_splitter && e->type() == QEvent::Show) {
            // Removed first so that later shows do not apply the extent again over what the user
            // has dragged.
            m_splitter->removeEventFilter(this);
            apply();
        }
        // The event is only observed; returning true would keep it from the splitter.
        return false;
    }

private:
    // Keeps the total and scales the other panes by their old shares. Sizes 200, 300, 500 with
    // extent 400 for the first: total 1000, others 800, rest 600, so the others become 300*600/800
    // = 225 and 500*600/800 = 375.
    void apply() {
        // The pane may have been deleted or moved out of the splitter while the request waited;
        // then no size changes.
        const int i = m_pane ? m_splitter->indexOf(m_pane) : -1;
        if (i >= 0) {
            QList<int> sizes = m_splitter->sizes();
            int total = 0, others = 0;
            for (int k = 0; k < sizes.size(); ++k) {
                total += sizes[k];
                if (k != i) others += sizes[k];
            }
            const int pane = std::clamp(m_extent, 0, total);
            const int rest = total - pane;
            int given = 0, last = -1;
            for (int k = 0; k < sizes.size(); ++k) {
                if (k == i) continue;
                // The product is formed in 64 bits because two int sizes could overflow. With all
                // other panes at 0 there is no share to scale, and the last one gets the whole
                // rest below.
                sizes[k] = others > 0 ? int(qint64(sizes[k]) * rest / others) : 0;
                given += sizes[k];
                last = k;
            }
            // Integer division rounds down, so the last other pane takes the remainder: a rest of
            // 100 over three equal panes gives 33 each, 99 in all, and the last becomes 34.
            if (last >= 0) sizes[last] += rest - given;
            sizes[i] = pane;
            m_splitter->setSizes(sizes);
        }
        // Not a plain delete: apply() runs inside the constructor or the event filter, where the
        // object is still in use.
        deleteLater();
    }

    QSplitter* m_splitter;
    QPointer<QWidget> m_pane;
    int m_extent;
};

// Keeps at most one request per pane, so a later restore replaces one still waiting. The
// dynamic_cast is needed because SplitterExtent has no Q_OBJECT for qobject_cast to use.
void setPaneExtent(QSplitter* splitter, QWidget* pane, int extent) {
    for (QObject* child : splitter->children())
        if (auto* earlier = dynamic_cast<SplitterExtent*>(child); earlier && earlier->Pane() == pane) {
            // Deleting a child changes the list being walked, so the loop must be left at once.
            delete earlier;
            break;
        }
    new SplitterExtent(splitter, pane, extent);
}

// The class name without namespaces (kelm::registry::TfrmStanowiska -> TfrmStanowiska).
QString className(const QWidget* w) {
    const QString name = QString::fromLatin1(w->metaObject()->className());
    const qsizetype at = name.lastIndexOf(u"::"_s);
    return at < 0 ? name : name.mid(at + 2);
}

void writeObject(IniTextFile& file, const QString& section, const QWidget* w) {
    const QString name = w->objectName();
    file.writeString(section, name + u".ClassName"_s, className(w));
    for (Property p : kProperties)
        file.writeInteger(section, name + u'.' + propertyName(p), propertyValue(w, p));
}

} // namespace

QString plikRozmiarowForm() {
    return configFolder() + u'/' + programBaseName() + u".ini"_s;
}

QString DajNazweObiektu(const QString& Text) {
    const qsizetype dot = Text.indexOf(u'.');
    return dot < 0 ? QString() : Text.left(dot);
}

void CzytajRozmiarFormy(QWidget* Form) {
    if (!Form) return;
    IniTextFile file(plikRozmiarowForm());
    const QString section = Form->objectName();
    QString previous;
    // The keys only tell which objects are stored; the numbers are read below by full key.
    for (const auto& [key, value] : file.sectionValues(section)) {
        const QString object = DajNazweObiektu(key);
        if (object == previous) continue; // each run of one object's keys is handled once
        previous = object;
        if (object.isEmpty()) continue;
        // findChild() searches descendants only, so the window itself needs its own test.
        QWidget* target = object == Form->objectName() ? Form : Form->findChild<QWidget*>(object);
        if (!target) continue;
        auto* splitter = target != Form ? qobject_cast<QSplitter*>(target->parentWidget()) : nullptr;
        for (Property p : kProperties) {
            const int v = file.readInteger(section, object + u'.' + propertyName(p), kNotStored);
            if (v == kNotStored) continue;
            if (splitter) {
                // Only the size along the splitter's direction counts: in a horizontal one a
                // stored Width of 240 is used, while Top, Left and Height are passed over.
                const bool Extent = splitter->orientation() == Qt::Horizontal ? p == Property::Width
                                                                               : p == Property::Height;
                if (Extent) setPaneExtent(splitter, target, v);
                continue; // the splitter places its panes
            }
            setProperty(target, p, v);
        }
    }
}

// Each control is tested on its own, so Control2 is stored even when Control1 is null.
bool ZapiszRozmiarFormy(QWidget* Form, QWidget* Control1, QWidget* Control2) {
    if (!Form) return false;
    IniTextFile file(plikRozmiarowForm());
    const QString section = Form->objectName();
    writeObject(file, section, Form);
    if (Control1) writeObject(file, section, Control1);
    if (Control2) writeObject(file, section, Control2);
    return file.save();
}

} // namespace kelm::core
