#pragma once
// The windows and data modules the program creates at start-up, in their fixed order of five
// groups. A subsystem registers the factory of each of its windows by class name (a
// register...() function called once from apps/kelmryz); start-up creates the registered ones
// in the fixed order, whatever the order of registration. A window that is not registered is
// simply not created.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace kelm::core {

// Creates one window or data module. The registry owns what it returns until program end.
using WindowFactory = std::function<QObject*()>;

class WindowRegistry {
public:
    // The class names of one group (1..5) in creation order; empty for another number.
    static const QStringList& groupClasses(int group);
    // The group of a class name, 0 when it is not one of the start-up windows.
    static int groupOf(const QString& className);
    static constexpr int groupCount = 5;

    // Registers the factory of a start-up window. Throws std::invalid_argument for a class name
    // that is not in the fixed list; a second registration replaces the first.
    void add(const QString& className, WindowFactory factory);
    bool isRegistered(const QString& className) const;
    // Registered class names in creation order.
    QStringList registeredClasses() const;

    // Creates the registered windows group by group in the fixed order; after each group
    // afterGroup(group) is called (the start-up window advances its progress bar).
    void createAll(const std::function<void(int)>& afterGroup = {});
    // The created object of a class, nullptr when not created.
    QObject* instance(const QString& className) const;
    // The main window: the created TfrmStanowiska, nullptr when there is none.
    QWidget* mainWindow() const;
    // Takes a window made on first use (not a start-up window) with no parent to own: it is
    // destroyed with the start-up windows, before the application object.
    void adopt(QObject* object);
    // Destroys the created objects in reverse order of creation (program end).
    void destroyAll();
    // Forgets the factories and destroys what was created (tests).
    void clear();

private:
    struct Created {
        QString className;
        QPointer<QObject> object; // deleted by destroyAll() unless a parent deleted it first
    };
    std::vector<std::pair<QString, WindowFactory>> m_factories;
    std::vector<Created> m_created;
};

// The program's one registry.
WindowRegistry& windowRegistry();

} // namespace kelm::core
