#include "platform/report/text_metrics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <cmath>
#include <memory>
#include <vector>

namespace kelm::report {

double toPx(double value, Units units) {
    return units == Units::Millimetres ? value * kPxPerMm : value;
}
double fromPx(double px, Units units) {
    return units == Units::Millimetres ? px / kPxPerMm : px;
}

QString mapFontFamily(const QString& family) {
    static const QHash<QString, QString> map = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("microsoft sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("courier"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
    };
    auto it = map.constFind(family.trimmed().toLower());
    return it == map.constEnd() ? family : *it;
}

QFont normalizedFont(const QFont& font) {
    QFont f(font);
    const QString mapped = mapFontFamily(font.family());
    if (mapped != font.family()) f.setFamilies({mapped});
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QFont reportFont(const QString& family, double pointSize, bool bold, bool italic) {
    QFont f(mapFontFamily(family));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    return normalizedFont(f);
}

int delphiFontHeight(const QFont& font) {
    return -static_cast<int>(std::lround(font.pointSizeF() * kPxPerInch / 72.0));
}

QPaintDevice* referenceDevice() {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = static_cast<int>(std::lround(kPxPerInch / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &device;
}

QStringList splitLines(const QString& text) {
    QStringList out;
    QString cur;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            out.append(cur);
            cur.clear();
            // A pair of different break characters counts as one break.
            if (i + 1 < n) {
                const QChar d = text.at(i + 1);
                if ((d == u'\r' || d == u'\n') && d != c) ++i;
            }
        } else {
            cur.append(c);
        }
    }
    if (!cur.isEmpty() || out.isEmpty()) out.append(cur);
    return out;
}

namespace {

// Metrics objects are kept per font: building them is the costly part of measuring.
// Reports use a handful of fonts, so a short list searched from the last hit is enough.
const QFontMetricsF& metricsFor(const QFont& font) {
    struct Entry {
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;
    };
    static std::vector<Entry> cache;
    static size_t last = 0;
    if (last < cache.size() && cache[last].font == font) return *cache[last].metrics;
    for (size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].font == font) {
            last = i;
            return *cache[i].metrics;
        }
    }
    cache.push_back({font, std::make_unique<QFontMetricsF>(font, referenceDevice())});
    last = cache.size() - 1;
    return *cache.back().metrics;
}

} // namespace

FontMetrics fontMetrics(const QFont& font) {
    const QFontMetricsF& m = metricsFor(font);
    return {m.ascent() + m.descent(), m.ascent(), m.descent()};
}

double textWidthPx(const QString& line, const QFont& font) {
    return metricsFor(font).horizontalAdvance(line);
}

QStringList wrapText(const QString& text, const QFont& font, double widthPx) {
    QStringList out;
    const QFontMetricsF& m = metricsFor(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& para : splitLines(text)) {
        if (para.isEmpty() || m.horizontalAdvance(para) <= widthPx) {
            out.append(para);
            continue;
        }
        QTextLayout layout(para, font, referenceDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1.0, widthPx));
            QString part = para.mid(line.textStart(), line.textLength());
            while (part.endsWith(u' '))
                part.chop(1);
            out.append(part);
        }
        layout.endLayout();
    }
    return out;
}

int lineCount(const QString& text, const QFont& font, double width, Units units) {
    return static_cast<int>(wrapText(text, normalizedFont(font), toPx(width, units)).size());
}

double linesHeight(int lines, const QFont& font, Units units) {
    return fromPx(lines * fontMetrics(normalizedFont(font)).lineHeight, units);
}

} // namespace kelm::report
