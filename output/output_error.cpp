/*
 * Stores the message twice: UTF-8 for what(), QString for message().
 */
#include "output/output_error.h"

namespace kelm::output {

OutputError::OutputError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

} // namespace kelm::output
