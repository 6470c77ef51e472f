#pragma once
// The printed ultraviolet measurement cards (50005): the base prints what every card shares; these
// fill the band of the card's sums against its limits (each multiple with its red mark above 1)
// and one line per measuring point.
// - TEdRadUR1Form (version 1): conjunctival and erythemal radiant exposure with their times.
// - TEdRadUR1Form_01 (version 2): the effective radiant exposure of face, hands and eyes and the
//   eyes' exposure in the band 315 to 400 nm, each also against the pregnant women's quarter limit
//   ("Kc").

#include "framework/card_printout.h"

namespace kelm::radiation {

class TEdRadUR1Form : public framework::TRepForm {
public:
    TEdRadUR1Form();
    void TblCalcFields();
    report::Shape *shKrotnK = nullptr, *shKrotnE = nullptr;
};

class TEdRadUR1Form_01 : public framework::TRepForm {
public:
    TEdRadUR1Form_01();
    void TblCalcFields();
};

} // namespace kelm::radiation
