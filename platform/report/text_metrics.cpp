#include "platform/report/text_metrics.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <cmath>
#include <memory>
#include <unordered_map>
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
    const qsizetype n = text.size();
    qsizetype start = 0; // where the current line begins
    // A line is its part of the text; an empty one is a null string.
    auto line = [&](qsizetype end) {
        if (end == start) out.append(QString());
        else if (start == 0 && end == n) out.append(text); // no break: the text itself, shared
        else out.append(text.mid(start, end - start));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        line(i);
        // A pair of different break characters counts as one break.
        if (i + 1 < n) {
            const QChar d = text.at(i + 1);
            if ((d == u'\r' || d == u'\n') && d != c) ++i;
        }
        start = i + 1;
    }
    if (start < n || out.isEmpty()) line(n);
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

// The texts measured, kept with their widths per font.
struct Measured {
    // metricsFor's objects live as long as the program: their addresses name the fonts.
    std::unordered_map<const QFontMetricsF*, QHash<QString, double>> kept;
    const QFontMetricsF* lastFont = nullptr;
    QHash<QString, double>* last = nullptr;
};
Measured& measured() {
    static Measured m;
    return m;
}

// The width of a text in the font of m. A laid line was mostly measured just before, while its
// text was wrapped (or while its band was fitted to its texts), and a report prints the same
// values and headings again and again: they are measured once. A font keeps a bounded number of
// texts: once full, its list starts anew.
double advance(const QFontMetricsF& m, const QString& text) {
    constexpr qsizetype kKept = 8192;
    auto& [kept, lastFont, last] = measured();
    if (lastFont != &m) {
        lastFont = &m;
        last = &kept[&m];
    }
    if (const auto it = last->constFind(text); it != last->constEnd()) return *it;
    if (last->size() >= kKept) last->clear();
    const double width = m.horizontalAdvance(text);
    last->insert(text, width);
    return width;
}

} // namespace

void forgetMeasuredTexts() {
    measured() = {};
}

FontMetrics fontMetrics(const QFont& font) {
    const QFontMetricsF& m = metricsFor(font);
    return {m.ascent() + m.descent(), m.ascent(), m.descent()};
}

double textWidthPx(const QString& line, const QFont& font) {
    return advance(metricsFor(font), line);
}

namespace {

// Breaks one word wider than widthPx into parts that fit: after a hyphen or slash of the word
// where one fits, else with a hyphen added at the break.
QStringList breakWord(const QString& word, const QFontMetricsF& m, double widthPx) {
    QStringList out;
    QString rest = word;
    while (rest.size() > 1 && m.horizontalAdvance(rest) > widthPx) {
        qsizetype cut = 0;
        bool own = false; // the word's own hyphen or slash ends the part
        for (qsizetype i = rest.size() - 1; i >= 1 && cut == 0; --i) {
            const QChar c = rest.at(i - 1);
            if ((c == u'-' || c == u'/') && m.horizontalAdvance(rest.left(i)) <= widthPx) {
                cut = i;
                own = true;
            }
        }
        if (cut == 0) {
            cut = rest.size() - 1;
            while (cut > 1 && m.horizontalAdvance(rest.left(cut) + u'-') > widthPx)
                --cut;
        }
        out.append(own ? rest.left(cut) : rest.left(cut) + u'-');
        rest = rest.mid(cut);
    }
    out.append(rest);
    return out;
}

} // namespace

QStringList wrapText(const QString& text, const QFont& font, double widthPx) {
    QStringList out;
    const QFontMetricsF& m = metricsFor(font);
    const double eps = 0.01;
    for (const QString& para : splitLines(text)) {
        if (para.isEmpty() || advance(m, para) <= widthPx + eps) {
            out.append(para);
            continue;
        }
        // Greedy, between words; blanks between words on one line are kept as they are.
        QString line;
        bool started = false;
        for (const QString& word : para.split(u' ')) {
            if (!started) {
                line = word;
                started = true;
            } else if (QString longer = line + u' ' + word; advance(m, longer) <= widthPx + eps) {
                line = std::move(longer);
                continue; // measured: it fits
            } else {
                while (line.endsWith(u' '))
                    line.chop(1);
                if (!line.isEmpty()) out.append(line);
                line = word;
            }
            if (advance(m, line) > widthPx + eps) {
                QStringList parts = breakWord(line, m, widthPx + eps);
                line = parts.takeLast();
                out.append(parts);
            }
        }
        while (line.endsWith(u' '))
            line.chop(1);
        if (!line.isEmpty() || out.isEmpty()) out.append(line);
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
