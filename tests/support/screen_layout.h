#pragma once

// What a user sees of a window's texts: labels cut by their place, labels lying over one another,
// and grid columns without a title. Widgets hidden from the user are left out.

#include <QAbstractItemModel>
#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTableView>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kelm::test {

inline QString layoutName(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    const QString text = l ? l->text().left(40) : QString();
    return w->objectName().isEmpty() ? u'"' + text + u'"' : w->objectName();
}

// The text a label shows (rich text as plain text).
inline QString shownText(const QLabel* l) {
    if (l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        QTextDocument d;
        d.setHtml(l->text());
        return d.toPlainText();
    }
    return l->text();
}

// The visible labels under root whose text does not fit their place: a word wider than a
// word-wrapped label, a wrapped text higher than the label, a one-line text wider than it.
inline QStringList cutLabels(const QWidget* root) {
    QStringList cut;
    for (const QLabel* l : root->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(root) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
        const QRect r = l->contentsRect();
        const QFontMetrics fm(l->font());
        const QString text = shownText(l);
        bool fits = true;
        if (l->wordWrap()) {
            for (const QString& word :
                 text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (fm.horizontalAdvance(word) > r.width()) fits = false;
            if (l->heightForWidth(l->width()) > l->height()) fits = false;
        } else {
            const QSize need = fm.size(0, text);
            if (need.width() > r.width() || need.height() > r.height()) fits = false;
        }
        if (!fits) cut << layoutName(l);
    }
    return cut;
}

// Pairs of visible labels of one parent that lie over one another.
inline QStringList overlappingLabels(const QWidget* root) {
    QStringList pairs;
    QList<const QLabel*> labels;
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root) && !l->text().isEmpty()) labels << l;
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            if (labels[i]->parentWidget() == labels[j]->parentWidget() &&
                labels[i]->geometry().intersects(labels[j]->geometry()))
                pairs << layoutName(labels[i]) + QStringLiteral(" / ") + layoutName(labels[j]);
    return pairs;
}

// The contrast of two colours as the accessibility guidelines measure it: 1 (none) to 21; text
// is readable from about 3.
inline double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto lin = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The columns of the grid shown without a title (a title of blanks counts as none).
inline QStringList untitledColumns(const QTableView* grid) {
    QStringList l;
    const QAbstractItemModel* m = grid->model();
    for (int c = 0; m && c < m->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && m->headerData(c, Qt::Horizontal).toString().trimmed().isEmpty())
            l << QString::number(c);
    return l;
}

} // namespace kelm::test
