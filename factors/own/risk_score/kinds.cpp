/*
 * Ties the Risk Score measurements and their tab to the framework: the panel's binding, the choice
 * of method version and the steps of the session window. A measurement gets its version in one of
 * three ways: the newest on creation, the stored one on reading, or the newest again in
 * UaktWartDopPom when the user agrees. The session hooks warn when a session mixes versions and
 * close the parameter window once the version it shows may no longer fit the selected measurement.
 */
#include "factors/own/risk_score/kinds.h"

#include "core/bit_btn_with_color.h"
#include "factors/own/risk_score/assessment_tab.h"
#include "factors/own/risk_score/params_window.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "framework/own_factor_list.h"
#include "framework/panel_binding.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

const QString kTytulWersji = u" Czynnik własny oceniany metodą Risk Score w wersji: "_s;

// Gives null both for a null pointer and for a measurement of another kind, so the hooks below can
// pass whatever the window hands them.
TPomCzynnikRiskScore* pomiarRiskScore(framework::TGenPomCzynnika* P) {
    return dynamic_cast<TPomCzynnikRiskScore*>(P);
}

} // namespace

TCzynnikRiskScore::TCzynnikRiskScore()
    : TRodzajZTabela(u"TCzynnikRiskScore"_s, TPomCzynnikRiskScore::Mapa()) {
    PowiazPanel<TfrmTab_RiskScore, TPomCzynnikRiskScore>(&TfrmTab_RiskScore::PrzekazOceneRiskScore)
        .Forma([](TPomCzynnikRiskScore&) -> TfrmTab_RiskScore& { return TfrmTab_RiskScore::Forma(); })
        .Strony([](TfrmTab_RiskScore& f, TPomCzynnikRiskScore& p) {
            // The after S list and its label are shown or hidden together. A hidden list still
            // counts: DajOcenePrzed copies the before S into it, and DajOcenePo multiplies by its
            // value.
            const bool Skutki = SkutkiPoRiskScore();
            f.cmbPo_S->setVisible(Skutki);
            f.lSkutki->setVisible(Skutki);
            const registry::TfrmStanowiska* Glowne = registry::frmStanowiska();
            // The form is shared by the measurements, so both branches set the title; otherwise
            // the version number of an earlier measurement could stay in it.
            if (Glowne && Glowne->IleRiskScore > 1)
                f.gbTabRiskScore->setTitle(kTytulWersji + QString::number(p.Wersja));
            else
                f.gbTabRiskScore->setTitle(u"Czynnik własny oceniany metodą Risk Score"_s);
            return QList<QGroupBox*>{f.gbTabRiskScore};
        })
        .Pokaz([this](TfrmTab_RiskScore& f, TPomCzynnikRiskScore& p) {
            const int Id = p.DajIdCzynn();
            // Both ends of the range are accepted: 5900 and 7900 pass, 5899 and 7901 throw. The
            // test stands before f.Pokaz, so a refused factor changes nothing in the tab's lists.
            if (Id < 5900 || Id > 7900) throw BladObcegoCzynnika(p.DajNazweCzynn());
            f.Pokaz(p);
        })
        .Czytaj([](TfrmTab_RiskScore& f, TPomCzynnikRiskScore& p) { f.Czytaj(p); })
        .PoOdblokowaniu([](TfrmTab_RiskScore& f, TPomCzynnikRiskScore&) { f.bHelp->setEnabled(true); });
}

void TCzynnikRiskScore::DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) {
    framework::DajGrupeCzynnWlasnego(Spec.IdGrupy, Grupa);
}

// Compares the measurement's version with the newest one and asks before moving to it. Equal
// versions and a refusal leave the measurement as it is; an agreement starts its assessment anew
// under the new definition.
bool TCzynnikRiskScore::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikRiskScore& m = wlasny(P);
    // A helper without a session or factor, made only to read the newest version and its
    // admissible value.
    TPomCzynnikRiskScore Nowy(nullptr, nullptr);
    Nowy.UstawNajnowszaWersje();
    if (Nowy.Wersja == m.Wersja) return true;
    if (ui::prompter().yesNo(
            u"Nowa wersja definicji metody oceny RiskScore "_s,
            u"Wykryto nowszą wersję definicji metody oceny RiskScore. \r\nCzy chcesz ocenić czynnik "
            u"wg nowej definicji metody?"_s) != ui::Answer::Yes)
        return true;
    TfrmTab_RiskScore& f = TfrmTab_RiskScore::Forma();
    // An open parameter window would go on showing the version the measurement is about to leave.
    ZamknijParametryRiskScore();
    m.Wersja = Nowy.Wersja;
    m.WartDop = Nowy.WartDop;
    // The old choices and results belong to the former definition's entries, so they are emptied
    // before the lists are filled with the new ones.
    m.UstawPary({});
    f.WypelnijListyParam(m.Wersja);
    const QString Tytul = kTytulWersji + QString::number(m.Wersja);
    f.gbTabRiskScore->setTitle(Tytul);
    if (framework::TfrmPomiar* Okno = framework::frmPomiar()) {
        // The page is found through the group box's parent. indexOf gives -1 when the panel is not
        // on a page of this window, and then there is no tab to rename.
        const int Strona = Okno->pcDanePom->indexOf(f.gbTabRiskScore->parentWidget());
        if (Strona >= 0) Okno->pcDanePom->setTabText(Strona, Tytul);
    }
    return true;
}

void TCzynnikRiskScore::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    framework::OwnFactorList().UaktListeCzynnWlNaStan(u"chlbCzynnRiskScore"_s, *this, St);
}

void TCzynnikRiskScore::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::OwnFactorList().DBUpdateCzynnWlNaStan(*this, St, Tr);
}

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikRiskScore::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    auto P = TRodzajZTabela::UtworzWynPomDlaCzynn(Sesja, Spec);
    // The base class creates the measurement with version 0; the newest version and its admissible
    // value are set on top.
    wlasny(*P).UstawNajnowszaWersje();
    return P;
}

void TCzynnikRiskScore::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynnikRiskScore& p = wlasny(P);
    // The object may already carry the newest version from its creation. Clearing it first keeps
    // that version from passing for a stored one when the read finds no row.
    p.Wersja = 0;
    p.WartDop = 0;
    p.UstawPary({});
    TRodzajZTabela::DBReadDanePom(IdSesji, P, Tr);
}

// The order matters while the reference is still 0: versions 0, 2, 2 count as equal, because the
// leading 0 is replaced by 2, but 2, 0 count as different.
bool RozneWersjeRiskScore(const framework::TSesjaPom& Sesja) {
    int Wzor = 0;
    for (const auto& P : const_cast<framework::TSesjaPom&>(Sesja).Pomiary()) {
        const auto* p = dynamic_cast<const TPomCzynnikRiskScore*>(P.get());
        if (!p) continue;
        if (Wzor == 0) {
            Wzor = p->Wersja;
            continue;
        }
        if (p->Wersja != Wzor) return true;
    }
    return false;
}

namespace {

void ostrzezORoznychWersjach(framework::TfrmPomiar& Okno, framework::TGenPomCzynnika* P) {
    // Speaks up only when the given measurement is a Risk Score one. The session pointer is tested
    // before it is dereferenced in the last condition.
    if (!pomiarRiskScore(P) || !Okno.Sesja || !RozneWersjeRiskScore(*Okno.Sesja)) return;
    ui::prompter().message(
        u"Uwaga: Wykryto różne wersje oceny metodą Risk Score czynników w bieżącej sesji.\n\rNależy "
        u"przeprowadzić "
        u"ocenę wszystkich czynników w sesji zgodnie z najnowszą wersją oceny Risk Score. \n\r\n\rAby "
        u"wykonać ocenę "
        u"wg najnowszej wersji, należy odznaczyć i zaznaczyć pole wyboru: \"Mierzony w bieżącej sesji\"\n\r "
        u"a "
        u"następnie potwierdzić komunikat o ocenie wg najnowszej wersji oceny Risk Score."_s,
        &Okno);
}

} // namespace

void ZarejestrujKrokiOknaSesji(framework::FamilyRegistry& R) {
    framework::FamilyRegistry::SessionWindowHooks h;
    h.selectionChanging = [](framework::TfrmPomiar& Okno, framework::TGenPomCzynnika* Opuszczony,
                             framework::TGenPomCzynnika& Nowy) {
        ostrzezORoznychWersjach(Okno, Opuszczony);
        const auto* a = pomiarRiskScore(Opuszczony);
        const auto* b = pomiarRiskScore(&Nowy);
        // The parameter window stays open only between two Risk Score measurements of the same
        // version; in every other case, including no previous measurement, it is closed.
        if (!(a && b && a->Wersja == b->Wersja)) ZamknijParametryRiskScore();
    };
    h.measurementShown = [](framework::TfrmPomiar& Okno, framework::TGenPomCzynnika& P) {
        // Runs the after-unlock step for an unmeasured factor too; the step bound in the
        // constructor enables bHelp, so the definition can be read before anything is assessed.
        if (pomiarRiskScore(&P) && !Okno.cbMierzony->isChecked()) P.DajCzynnik()->UstawFormPoOdblok(P);
    };
    h.okPressed = [](framework::TfrmPomiar& Okno, framework::TGenPomCzynnika* P) {
        ostrzezORoznychWersjach(Okno, P);
    };
    h.closed = [](framework::TfrmPomiar&) { ZamknijParametryRiskScore(); };
    h.activationHeld = [] { return ParametryRiskScoreWidoczne(); };
    R.addSessionWindowHooks(std::move(h));
}

} // namespace kelm::own
