#include "factors/noise/kinds.h"

#include "core/bit_btn_with_color.h"
#include "core/options.h"
#include "factors/noise/panels/halas_fiz_panel.h"
#include "factors/noise/rules/pages.h"
#include "framework/measurement_session_window.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace wspolne {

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

QList<QGroupBox*> TCzynnikHalasFiz::DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                                       framework::TUstawOcenyGrup UstawOcenyGrup) {
    const TPomCzynnikaHalasFiz& p = wlasny(P);
    TvofrmHalasFiz& f = TvofrmHalasFiz::Forma();
    f.PrzekazOceneHalasFiz = std::move(UstawOcenyGrup);
    f.UstawWidocznosc(p.Wersja);
    // The session window takes the boxes over while it shows them: they are found by name among
    // the form's own boxes, not among its children.
    QList<QGroupBox*> Strony;
    for (const QString& Nazwa : DajStronyPanelu(RodzajHalasu::HalasFiz, p.Wersja, wspolne::DataPomiaru(p)))
        for (QGroupBox* gb : {f.gbHalasF, f.gbHalasFProgDz})
            if (gb->objectName() == Nazwa) Strony.append(gb);
    return Strony;
}

void TCzynnikHalasFiz::ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) {
    TPomCzynnikaHalasFiz& p = wlasny(P);
    TvofrmHalasFiz& f = TvofrmHalasFiz::Forma();
    const int Poprzednia = p.Wersja;
    UstalWersje(p, wspolne::ZmianaDatyPomiaru());
    f.UstawWidocznosc(p.Wersja);
    try {
        f.CzytajPom(p);
    } catch (...) {
        // The measurement stays as it was, version included.
        p.Wersja = Poprzednia;
        f.UstawWidocznosc(p.Wersja);
        throw;
    }
    p.ObliczKrotn();
}

void TCzynnikHalasFiz::OdswiezForm(framework::TGenPomCzynnika& P) {
    TvofrmHalasFiz& f = TvofrmHalasFiz::Forma();
    f.PokazPom(wlasny(P));
    f.ObliczKrotnosc(nullptr);
}

void TCzynnikHalasFiz::UstawFormPoZablok(framework::TGenPomCzynnika& P) {
    wlasny(P);
    TvofrmHalasFiz::Forma().bbKalkulator->setEnabled(true);
}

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
