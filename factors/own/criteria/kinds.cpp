/*
 * Connects own factors assessed by criteria with their panel on TfrmTaby and with the own-factor
 * list. A measurement is placed and shown on the panel, which then rates it, and is read back only
 * while Pokazany still points to it. Thresholds come from the factor's definition, both for a new
 * measurement and at each refresh of admissible values. Unlike the index and the class, they are
 * not taken from the panel.
 */
#include "factors/own/criteria/kinds.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/own/data_tab.h"
#include "framework/own_factor_list.h"
#include "framework/panel_binding.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kelm::own {

TCzynnikKryt::TCzynnikKryt() : TRodzajZTabela(u"TCzynnikKryt"_s, TPomCzynnikKryt::Mapa()) {
    PowiazPanel<TfrmTaby, TPomCzynnikKryt>(&TfrmTaby::PrzekazOceneTaby)
        .Strony([this](TfrmTaby& f, TPomCzynnikKryt& p) {
            // Checked in this step as well as in the later ones, so a foreign factor is refused
            // before its name becomes the panel's title.
            sprawdz(p);
            f.gbPomCzKryt->setTitle(p.DajNazweCzynn());
            return QList<QGroupBox*>{f.gbPomCzKryt};
        })
        .Pokaz([this](TfrmTaby& f, TPomCzynnikKryt& p) {
            sprawdz(p);
            f.ePrawdZmierz->setText(core::FormatujLiczbeSingle(p.PrawdNast));
            // Another class leaves the buttons as they are.
            if (QRadioButton* b = p.CiezkNast == 1   ? f.rbMaleNast
                                  : p.CiezkNast == 2 ? f.rbSrednieNast
                                  : p.CiezkNast == 3 ? f.rbDuzeNast
                                                     : nullptr)
                b->setChecked(true);
            // DajOceneKryt gets no arguments, so the thresholds and the shown measurement are put
            // on the form before it is called.
            f.ProgP1 = p.Przedz1Prawd;
            f.ProgP2 = p.Przedz2Prawd;
            f.Pokazany = &p;
            f.DajOceneKryt();
        })
        .Czytaj([](TfrmTaby& f, TPomCzynnikKryt& p) {
            // The panel holds another measurement's values until this one was shown on it.
            if (f.Pokazany != &p) return;
            // An index that is no number raises the conversion error before anything is taken.
            const auto x = float(core::StrToFloat(f.ePrawdZmierz->text()));
            p.PrawdNast = x;
            // With none of the three buttons checked the measurement keeps its class.
            if (f.rbMaleNast->isChecked())
                p.CiezkNast = 1;
            else if (f.rbSrednieNast->isChecked())
                p.CiezkNast = 2;
            else if (f.rbDuzeNast->isChecked())
                p.CiezkNast = 3;
            // Runs last so that the multiples follow the index just taken.
            p.ObliczKrotn();
        })
        .PoZablokowaniu([this](TfrmTaby& f, TPomCzynnikKryt& p) {
            // In Qt a widget inside a disabled parent cannot be used, so the group box is enabled
            // together with the buttons and labels.
            sprawdz(p);
            // The class of the consequences stays choosable on a locked page.
            for (QWidget* w : std::initializer_list<QWidget*>{f.gbPomCzKryt, f.rbMaleNast, f.rbSrednieNast,
                                                              f.rbDuzeNast, f.lDuzeNast, f.lCiezkNastep})
                w->setEnabled(true);
        });
}

void TCzynnikKryt::sprawdz(const TPomCzynnikKryt& p) const {
    if (!JestCzynnikWlasny(p.DajIdCzynn())) throw BladObcegoCzynnika(p.DajNazweCzynn());
}

void TCzynnikKryt::DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) {
    framework::DajGrupeCzynnWlasnego(Spec.IdGrupy, Grupa);
}

bool TCzynnikKryt::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    // The thresholds are replaced without a comparison or a question to the user.
    wlasny(P).CzytajProgi();
    return true;
}

void TCzynnikKryt::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    framework::OwnFactorList().UaktListeCzynnWlNaStan(u"chlbCzynnKryt"_s, *this, St);
}

void TCzynnikKryt::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::OwnFactorList().DBUpdateCzynnWlNaStan(*this, St, Tr);
}

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikKryt::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    auto P = TRodzajZTabela::UtworzWynPomDlaCzynn(Sesja, Spec);
    wlasny(*P).CzytajProgi();
    return P;
}

} // namespace kelm::own
