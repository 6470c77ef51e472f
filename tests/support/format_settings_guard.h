#pragma once
// Restores the default number and date format settings before and after a test that changes them.

#include "core/delphi.h"

class SettingsGuard {
public:
    SettingsGuard() { kelm::core::resetFormatSettings(); }
    ~SettingsGuard() { kelm::core::resetFormatSettings(); }
};
