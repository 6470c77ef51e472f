#pragma once
// The base of the noise-family card tests: the noise workstation with the program's data on the
// database copy, a user with full right on the noise group and one measurement session.

#include "factors/noise/noise_workstation.h"
#include "support/card_session.h"

namespace kelm::test {

class NoiseCardSession : public CardSession<NoiseWorkstation> {
protected:
    // The session's id, name and date.
    NoiseCardSession(int IdSesji, QString Nazwa, QString Data)
        : CardSession(IdSesji, std::move(Nazwa), std::move(Data), {&core::TPrawaDostepu::PHALAS}) {}
};

} // namespace kelm::test
