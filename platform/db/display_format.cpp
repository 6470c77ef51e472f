/*
 * Formats numbers and dates for display through a replaceable function of each kind. Both are
 * shared by the whole process, and each call looks them up anew, so a change takes effect from the
 * next call.
 */
#include "platform/db/display_format.h"

#include "platform/text/delphi_format.h"

namespace kelm::db {

namespace {

// Held inside a function, so it exists from its first use, even during static initialisation.
FloatFormatter& floatFormatter() {
    static FloatFormatter f;
    return f;
}
DateTimeFormatter& dateTimeFormatter() {
    static DateTimeFormatter f;
    return f;
}

} // namespace

void setDisplayFormatters(FloatFormatter f, DateTimeFormatter d) {
    floatFormatter() = std::move(f);
    dateTimeFormatter() = std::move(d);
}

QString formatFloatDisplay(const QString& format, double value) {
    // An empty std::function tests false and must not be called.
    if (floatFormatter()) return floatFormatter()(format, value);
    return builtinFormatFloat(format, value);
}

QString formatDateTimeDisplay(const QString& format, const QDateTime& value) {
    if (dateTimeFormatter()) return dateTimeFormatter()(format, value);
    return builtinFormatDateTime(format, value);
}

QString builtinFormatFloat(const QString& format, double value) {
    return text::formatFloat(format, value);
}

QString builtinFormatDateTime(const QString& format, const QDateTime& value) {
    return text::formatDateTime(format, value);
}

} // namespace kelm::db
