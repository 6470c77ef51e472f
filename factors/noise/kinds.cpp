#include "factors/noise/kinds.h"

#include "core/options.h"
#include "framework/measurement_session_window.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace wspolne {

void UzupelnijPozUfnosc(framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    if (!core::Opcje().RyzykoCNP || !P.PozUfnosc.isEmpty()) return;
    db::Query& q = Tr.prepared(u"SELECT PozUfnosc FROM OPARAM"_s);
    q.exec();
    if (q.next()) P.PozUfnosc = q.value(0).toString();
}

int UstalWersje(RodzajHalasu Rodzaj, int Zapisana, const QDate& DataPom, bool ZmianaDaty) {
    const NowaWersja n = WersjaPoOdczycie(Rodzaj, Zapisana, DataPom, ZmianaDaty);
    if (n.Pytanie.isEmpty()) return n.Wersja;
    return ui::prompter().yesNo(u"Uwaga"_s, n.Pytanie) == ui::Answer::Yes ? n.Wersja : Zapisana;
}

bool ZmianaDatyPomiaru() {
    const framework::TfrmPomiar* okno = framework::frmPomiar();
    return okno && okno->DataZmieniona;
}

QDate DataPomiaru(const framework::TGenPomCzynnika& P) {
    return P.DataPom > 0 ? core::toQDate(P.DataPom) : QDate();
}

} // namespace wspolne

TCzynnikHalasFiz::TCzynnikHalasFiz() : TCzynnikHalasuSzkodliwego(u"TCzynnikHalasFiz"_s) {}

TCzynnikHalasInfraFiz::TCzynnikHalasInfraFiz() : TCzynnikHalasuSzkodliwego(u"TCzynnikHalasInfraFiz"_s) {}

bool TCzynnikHalasInfraFiz::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaHalasInfraFiz& p = wlasny(P);
    if (!InfraFizDataDozwolona(wspolne::DataPomiaru(p))) {
        ui::prompter().warning(TytulUsunInfraFiz(), KomunikatUsunInfraFiz());
        return false;
    }
    p.UaktLimity();
    return true;
}

TCzynnikHalasUltraFiz::TCzynnikHalasUltraFiz() : TCzynnikHalasuSzkodliwego(u"TCzynnikHalasUltraFiz"_s) {}

} // namespace kelm::noise
