#pragma once
// Units, report fonts and text measuring. All layout is done in "page pixels": 1/96 inch,
// measured on a 96-dpi reference device, so that a prepared page looks the same on the
// screen, on paper and in an image of any resolution.

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

class QPaintDevice;

namespace kelm::report {

// Units of band heights and control geometry. Margins are always millimetres and font
// sizes always points.
enum class Units { Pixels, Millimetres };

constexpr double kPxPerInch = 96.0;
constexpr double kPxPerMm = 96.0 / 25.4;

// Report units to page pixels and back.
double toPx(double value, Units units);
double fromPx(double px, Units units);
inline double mmToPx(double mm) {
    return mm * kPxPerMm;
}

// Windows font families replaced by their metric twins ("Arial" → "Liberation Sans",
// "Courier New" → "Liberation Mono", ...). Other names stay as they are.
QString mapFontFamily(const QString& family);
// A report font: mapped family, size in points, no hinting (resolution-independent metrics).
QFont reportFont(const QString& family, double pointSize, bool bold = false, bool italic = false);
// The same font prepared for layout: family mapped, hinting off.
QFont normalizedFont(const QFont& font);
// Delphi's Font.Height of a font: minus the em height in 96-dpi pixels.
int delphiFontHeight(const QFont& font);

// The 96-dpi device all measuring is done on.
QPaintDevice* referenceDevice();

// Line breaks: CR LF, LF CR, a lone CR or a lone LF each end a line. One final break
// makes no extra empty line.
QStringList splitLines(const QString& text);

// Metrics of one font on the reference device, in page pixels.
struct FontMetrics {
    double lineHeight = 0; // distance between two baselines
    double ascent = 0;
    double descent = 0;
};
FontMetrics fontMetrics(const QFont& font);
// The width of a text (kept, per font, for the texts measured again).
double textWidthPx(const QString& line, const QFont& font);
// Lets go of the widths kept: what is measured next is measured anew.
void forgetMeasuredTexts();

// Word wrap at a width in page pixels: lines break between words; a word longer than the
// width breaks after a hyphen or slash of its own, else with a hyphen added at the break.
// Every paragraph gives at least one line.
QStringList wrapText(const QString& text, const QFont& font, double widthPx);

// The number of lines a text needs at a width (in the given units) and font, the way a
// word-wrapping memo lays it out.
int lineCount(const QString& text, const QFont& font, double width, Units units = Units::Pixels);
// The height (in the given units) of n lines of a font.
double linesHeight(int lines, const QFont& font, Units units = Units::Pixels);

} // namespace kelm::report
