/*
 * Both workstation steps of this kind go straight to the shared own-factor list, which is told the
 * check list's name when ticking and only the kind when storing.
 */
#include "framework/factor_without_rating.h"

#include "framework/own_factor_list.h"

using namespace Qt::StringLiterals;

namespace kelm::framework {

TCzynnikBezOceny::TCzynnikBezOceny() : TGenCzynnik(u"TCzynnikBezOceny"_s) {}

void TCzynnikBezOceny::UaktListeCzynnNaStan(TStanowisko* Stanowisko) {
    OwnFactorList().UaktListeCzynnWlNaStan(u"chlbCzynnBezOceny"_s, *this, Stanowisko);
}

void TCzynnikBezOceny::DBUpdateCzynnNaStan(TStanowisko* Stanowisko, db::Transaction& Tr) {
    OwnFactorList().DBUpdateCzynnWlNaStan(*this, Stanowisko, Tr);
}

} // namespace kelm::framework
