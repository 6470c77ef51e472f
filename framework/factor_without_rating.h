#pragma once
// TCzynnikBezOceny (type 30): own factors recorded on a workstation without a risk assessment.
// It applies and stores its check list of the own-factor list; everything else is the base
// behaviour of TGenCzynnik.

#include "framework/factor_kind.h"

namespace kelm::framework {

class TCzynnikBezOceny : public TGenCzynnik {
public:
    TCzynnikBezOceny();

    // The own-factor list's check list "chlbCzynnBezOceny" applied to the workstation.
    void UaktListeCzynnNaStan(TStanowisko* Stanowisko) override;
    // The workstation's OCzStan rows of this kind, written by the own-factor list.
    void DBUpdateCzynnNaStan(TStanowisko* Stanowisko, db::Transaction& Tr) override;
};

} // namespace kelm::framework
