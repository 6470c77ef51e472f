#include "core/list_order.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <vector>

namespace kelm::core {

QList<int> kolejnoscWgTekstu(const QStringList& Teksty) {
    // Made once: a tree sorts the children of thousands of nodes one after another.
    thread_local const QCollator c = [] {
        QCollator k(QLocale(QLocale::Polish, QLocale::Poland));
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    // Sort keys once per text: trees sort thousands of siblings.
    std::vector<QCollatorSortKey> Klucze;
    Klucze.reserve(static_cast<size_t>(Teksty.size()));
    for (const QString& t : Teksty)
        Klucze.push_back(c.sortKey(t));
    QList<int> Kolejnosc;
    Kolejnosc.reserve(Teksty.size());
    for (int i = 0; i < Teksty.size(); ++i)
        Kolejnosc << i;
    std::stable_sort(Kolejnosc.begin(), Kolejnosc.end(),
                     [&](int a, int b) { return Klucze[size_t(a)].compare(Klucze[size_t(b)]) < 0; });
    return Kolejnosc;
}

} // namespace kelm::core
