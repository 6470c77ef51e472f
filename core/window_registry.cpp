/*
 * Creates the start-up windows in a fixed order and destroys them in reverse. add() files
 * factories by class name, createAll() walks the fixed groups and runs the factory of each
 * registered name, and the results go into m_created in order of creation. instance() and
 * mainWindow() search that list, and destroyAll() empties it from the back. Factories must
 * therefore be added before createAll() runs.
 */
#include "core/window_registry.h"

#include <QWidget>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

// Position in this table is the creation order, both of groups and within a group. The outer list
// must hold exactly groupCount entries, because groupClasses() indexes it by number, and a name
// belongs in it once: createAll() would run its factory for every occurrence.
const QList<QStringList>& groups() {
    static const QList<QStringList> g = {
        {u"TfrmStanowiska"_s, u"TRepForm"_s, u"TfrmSort"_s, u"TfrmProgres"_s, u"TfrmMessage"_s,
         u"TfrmHTMLHelp"_s, u"TMemForm"_s, u"TfrmKrtZatrudn"_s, u"TfrmQRejestrKarta2011"_s,
         u"TfrmMKlimUmiarPrzelicz"_s, u"TfrmHistCzynn"_s, u"TfrmHistKrotnStan"_s, u"TQRKatRyz"_s,
         u"TQRPrzekrNDSBezNar"_s, u"TfrmChemKatZagr"_s},
        {u"TMainData"_s, u"TDataMod"_s, u"TfrmNowyCzynnik"_s, u"TPickCzynnoscForm"_s, u"TfrmListaFizyczne0"_s,
         u"TfrmListaUciazliwe0"_s},
        {u"TfrmCzPradWys"_s, u"TfrmEMPrzel"_s,       u"TfrmWidzPrzel"_s,      u"TfrmCzWybuch"_s,
         u"TfrmParWejsc"_s,  u"TfrmKryt"_s,          u"TfrmCzPradNis"_s,      u"TfrmGlowny"_s,
         u"TfrmTabOr"_s,     u"TfrmTabPc"_s,         u"TfrmWybZwChem"_s,      u"TvofrmPromWidz"_s,
         u"TfrmPradProt"_s,  u"TfrmChemPrzel"_s,     u"TfrmTaby"_s,           u"TfrmCzMech"_s,
         u"TfrmHCAs"_s,      u"TfrmBiol"_s,          u"TfrmCzChem"_s,         u"Tfrm0_300G"_s,
         u"TfrmRodzPomH"_s,  u"TfrmRodzPomHInfra"_s, u"TfrmPylyDefCzynnika"_s},
        {u"TkyForm"_s,          u"TuffrmOswStan"_s,      u"TuffrmOswRown"_s,       u"TuffrmDrgKonc"_s,
         u"TuffrmDrgOgln"_s,    u"TuffrmOswBarw"_s,      u"TuffrmOswNatz"_s,       u"TuffrmOswOlsn"_s,
         u"TuffrmOswTetn"_s,    u"TvofrmHalasFiz"_s,     u"TvofrmHalasInfraFiz"_s, u"TvofrmHalasUltra"_s,
         u"TvofrmHalasUc"_s,    u"TvofrmHalasInfraUc"_s, u"TvofrmMonotypia"_s,     u"TvofrmObcStat"_s,
         u"TewfrmEM10do300M"_s, u"Tewfrm100k"_s,         u"TewfrmEMstat"_s,        u"Tewfrm50Hz"_s,
         u"Tewfrm01do10M"_s,    u"Tewfrm03do300G"_s,     u"ThofrmMKlimUmiar"_s},
        {u"TfrmPodglad"_s, u"TfrmKartBezpDruk"_s, u"TfrmQRejestrKarta"_s, u"TfrmStatRep"_s, u"TfrmKopInfo"_s,
         u"TfrmKopDanStan"_s},
    };
    return g;
}

} // namespace

// Groups count from 1 and the list from 0, so group 3 is entry 2. The empty list is static because
// a reference to it is returned.
const QStringList& WindowRegistry::groupClasses(int group) {
    static const QStringList none;
    return group >= 1 && group <= groupCount ? groups().at(group - 1) : none;
}

// Group numbers start at 1, which leaves 0 free for "not found"; "TMainData" gives 2. The match is
// case-sensitive.
int WindowRegistry::groupOf(const QString& className) {
    for (int g = 1; g <= groupCount; ++g)
        if (groupClasses(g).contains(className)) return g;
    return 0;
}

void WindowRegistry::add(const QString& className, WindowFactory factory) {
    if (groupOf(className) == 0)
        throw std::invalid_argument("WindowRegistry: not a start-up window: " + className.toStdString());
    // Replacing in place keeps each name once in m_factories, so createAll() makes one object per
    // listed name. An object already created is not affected.
    for (auto& [name, f] : m_factories)
        if (name == className) {
            f = std::move(factory);
            return;
        }
    m_factories.emplace_back(className, std::move(factory));
}

// An empty factory counts as registered here, though createAll() passes over it.
bool WindowRegistry::isRegistered(const QString& className) const {
    for (const auto& entry : m_factories)
        if (entry.first == className) return true;
    return false;
}

QStringList WindowRegistry::registeredClasses() const {
    QStringList names;
    for (int g = 1; g <= groupCount; ++g)
        for (const QString& name : groupClasses(g))
            if (isRegistered(name)) names.append(name);
    return names;
}

// Call it once per set of objects: m_created is not consulted, so another call would make a second
// set. afterGroup runs for every group, even one with nothing registered.
void WindowRegistry::createAll(const std::function<void(int)>& afterGroup) {
    for (int g = 1; g <= groupCount; ++g) {
        for (const QString& name : groupClasses(g)) {
            // A factory must not call add(), which could reallocate m_factories during this loop.
            // It may call instance() for windows made earlier.
            for (const auto& [registered, factory] : m_factories) {
                if (registered != name || !factory) continue;
                // The entry is made after the factory returns, so anything the factory adopts
                // stands before its window and is destroyed after it. A null result is not
                // recorded.
                if (QObject* object = factory()) m_created.push_back({name, QPointer<QObject>(object)});
            }
        }
        if (afterGroup) afterGroup(g);
    }
}

QObject* WindowRegistry::instance(const QString& className) const {
    for (const Created& c : m_created)
        if (c.className == className) return c.object.data();
    return nullptr;
}

// The cast is needed because instance() returns a QObject; it passes null through.
QWidget* WindowRegistry::mainWindow() const {
    return qobject_cast<QWidget*>(instance(u"TfrmStanowiska"_s));
}

// The empty class name keeps the object from being found by a window's name. Adopted after
// start-up, it stands behind the start-up windows and is destroyed before them.
void WindowRegistry::adopt(QObject* object) {
    if (object) m_created.push_back({QString(), object});
}

void WindowRegistry::destroyAll() {
    while (!m_created.empty()) {
        // The QPointer is null when a parent has already deleted the object, and deleting null
        // does nothing.
        delete m_created.back().object.data();
        m_created.pop_back();
    }
}

void WindowRegistry::clear() {
    // Objects go first, so whatever the factories' captures keep alive outlasts the windows.
    destroyAll();
    m_factories.clear();
}

// Made on the first call. Its own destruction at exit deletes no window, since a QPointer does not
// own its object; destroyAll() has to be called before that.
WindowRegistry& windowRegistry() {
    static WindowRegistry registry;
    return registry;
}

} // namespace kelm::core
