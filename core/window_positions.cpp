#include "core/window_positions.h"

#include "core/my_ini_file.h"
#include "core/program_state.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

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
    for (const auto& [key, value] : file.sectionValues(section)) {
        const QString object = DajNazweObiektu(key);
        if (object == previous) continue; // each run of one object's keys is handled once
        previous = object;
        if (object.isEmpty()) continue;
        QWidget* target = object == Form->objectName() ? Form : Form->findChild<QWidget*>(object);
        if (!target) continue;
        for (Property p : kProperties) {
            const int v = file.readInteger(section, object + u'.' + propertyName(p), kNotStored);
            if (v != kNotStored) setProperty(target, p, v);
        }
    }
}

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
