#include "core/list_order.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <vector>

namespace kelm::core {

namespace {

// Made once: a tree sorts the children of thousands of nodes one after another.
const QCollator& kolator() {
    thread_local const QCollator c = [] {
        QCollator k(QLocale(QLocale::Polish, QLocale::Poland));
        k.setCaseSensitivity(Qt::CaseInsensitive);
        return k;
    }();
    return c;
}

} // namespace

int porownajTeksty(const QString& a, const QString& b) {
    return kolator().compare(a, b);
}

QList<int> kolejnoscWgTekstu(const QStringList& Teksty) {
    const QCollator& c = kolator();
    QList<int> Kolejnosc;
    Kolejnosc.reserve(Teksty.size());
    for (int i = 0; i < Teksty.size(); ++i)
        Kolejnosc << i;
    // Lists usually come in that order already (by code or name from the database): one
    // comparison per text tells, which is cheaper than the sort keys.
    bool Uporzadkowane = true;
    for (qsizetype i = 1; i < Teksty.size() && Uporzadkowane; ++i)
        Uporzadkowane = c.compare(Teksty[i - 1], Teksty[i]) <= 0;
    if (Uporzadkowane) return Kolejnosc;
    // Sort keys once per text: trees sort thousands of siblings.
    std::vector<QCollatorSortKey> Klucze;
    Klucze.reserve(static_cast<size_t>(Teksty.size()));
    for (const QString& t : Teksty)
        Klucze.push_back(c.sortKey(t));
    std::stable_sort(Kolejnosc.begin(), Kolejnosc.end(),
                     [&](int a, int b) { return Klucze[size_t(a)].compare(Klucze[size_t(b)]) < 0; });
    return Kolejnosc;
}

} // namespace kelm::core
