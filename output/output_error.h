#pragma once
// Failures of the file writers (PDF, JPEG, bitmaps, metafiles): a Polish text for the user.

#include <QString>
#include <stdexcept>

namespace kelm::output {

class OutputError : public std::runtime_error {
public:
    explicit OutputError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace kelm::output
