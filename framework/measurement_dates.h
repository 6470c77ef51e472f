#pragma once
// The dates a family's measurement rules take, as QDate: the session's date and the
// measurement's date, null when empty.

#include "framework/measurement.h"
#include "framework/session.h"

#include <QDate>

namespace kelm::framework {

inline QDate DataSesji(const TSesjaPom* Sesja) {
    return Sesja && Sesja->Data > 0 ? core::toQDate(Sesja->Data) : QDate();
}

inline QDate DataPomiaru(const TGenPomCzynnika& P) {
    return P.DataPom > 0 ? core::toQDate(P.DataPom) : QDate();
}

} // namespace kelm::framework
