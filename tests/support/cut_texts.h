#pragma once

// The controls of prepared pages whose text does not fit its place and is printed cut.

#include "platform/report/page.h"

#include <QStringList>
#include <variant>
#include <vector>

namespace kelm::test {

inline QStringList cutTexts(const std::vector<report::Page>& pages) {
    QStringList l;
    for (const report::Page& p : pages)
        for (const report::PageItem& i : p.items)
            if (const auto* t = std::get_if<report::TextItem>(&i); t && t->clip) l << t->control;
    return l;
}

} // namespace kelm::test
