#pragma once
// A list of text keys, each with an object the list owns, in insertion order: the program's
// keyed lists of factors, sessions and other objects (a key may occur more than once).

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace kelm::core {

template <class T>
class OwningList {
public:
    struct Entry {
        QString Key;
        std::unique_ptr<T> Object;
    };

    int count() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const QString& key(int i) const { return m_entries.at(static_cast<size_t>(i)).Key; }
    void setKey(int i, const QString& Key) { m_entries.at(static_cast<size_t>(i)).Key = Key; }
    T* object(int i) const { return m_entries.at(static_cast<size_t>(i)).Object.get(); }

    T& append(const QString& Key, std::unique_ptr<T> Object) {
        m_entries.push_back({Key, std::move(Object)});
        return *m_entries.back().Object;
    }
    // Removes entry i and hands its object to the caller.
    std::unique_ptr<T> take(int i) {
        auto it = m_entries.begin() + i;
        std::unique_ptr<T> Object = std::move(it->Object);
        m_entries.erase(it);
        return Object;
    }
    // The first entry with that key, -1 when none.
    int indexOf(const QString& Key) const {
        for (int i = 0; i < count(); ++i)
            if (key(i) == Key) return i;
        return -1;
    }
    // The entry holding that object, -1 when none.
    int indexOfObject(const T* Object) const {
        for (int i = 0; i < count(); ++i)
            if (object(i) == Object) return i;
        return -1;
    }
    QStringList keys() const {
        QStringList l;
        l.reserve(count());
        for (const auto& e : m_entries) l << e.Key;
        return l;
    }
    void clear() { m_entries.clear(); }
    // Puts the entries in the order given by their current positions (a permutation).
    void reorder(const QList<int>& order) {
        std::vector<Entry> e;
        e.reserve(m_entries.size());
        for (int i : order) e.push_back(std::move(m_entries.at(static_cast<size_t>(i))));
        m_entries = std::move(e);
    }

    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace kelm::core
