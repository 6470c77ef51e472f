#pragma once
// The order of the program's sorted lists and trees (core/list_order.h).

#include "core/list_order.h"

namespace kelm::registry {

using core::kolejnoscWgTekstu;

} // namespace kelm::registry
