#pragma once
// Small helpers the card reports build their bands with.

#include "platform/report/band.h"
#include "platform/report/report.h"
#include "platform/report/text_metrics.h"

#include <QStringList>

namespace kelm::cards::druk {

// An A4 card of the given orientation: 10 mm margins, Arial 8, the first page's header and the last
// page's footer printed.
inline void ustawRaport(report::Report& r, report::Orientation o) {
    r.setPageSize(report::PageSize::A4);
    r.setOrientation(o);
    r.setMargins(10, 10, 10, 10);
    r.setFont(QFont(QStringLiteral("Arial"), 8));
    r.setPrintFirstPageHeader(true);
    r.setPrintLastPageFooter(true);
}

inline report::Label* etykieta(report::Band* b, const QString& nazwa, double x, double y, double w,
                               const QString& tekst = {}, double h = 14) {
    return b->addLabel(nazwa, x, y, w, h, tekst);
}

inline report::Memo* memo(report::Band* b, const QString& nazwa, double x, double y, double w,
                          double h = 14) {
    report::Memo* m = b->addMemo(nazwa, x, y, w, h);
    m->setWordWrap(true);
    return m;
}

inline report::Shape* ramka(report::Band* b, const QString& nazwa, double x, double y, double w, double h) {
    return b->addShape(nazwa, report::Shape::Kind::Rectangle, x, y, w, h);
}

// The lines a memo's text takes at its width (at least one).
inline int linie(const report::Memo* m) {
    return std::max(1, report::lineCount(m->text(), m->font(), m->width()));
}

// Line breaks made CR LF.
inline QString zCrLf(const QString& t) {
    return report::splitLines(t).join(QStringLiteral("\r\n"));
}

} // namespace kelm::cards::druk
