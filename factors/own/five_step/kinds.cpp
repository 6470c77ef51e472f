/*
 * Ties own factors rated by the five-step method to the grade lists on the shared tab form, to
 * their stored row and to the own-factor list. Showing a measurement sets both lists, records it
 * in Pokazany and then has the form work out the rating; reading back is done only for the
 * measurement recorded there. Creation goes through the table-based parent first and adds the
 * factor's defaults afterwards.
 */
#include "factors/own/five_step/kinds.h"

#include "factors/own/data_tab.h"
#include "framework/own_factor_list.h"
#include "framework/panel_binding.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace kelm::own {

TCzynnik5Krok::TCzynnik5Krok() : TRodzajZTabela(u"TCzynnik5Krok"_s, TPomCzynnik5Krok::Mapa()) {
    PowiazPanel<TfrmTaby, TPomCzynnik5Krok>(&TfrmTaby::PrzekazOceneTaby)
        .Strony([](TfrmTaby& f, TPomCzynnik5Krok&) { return QList<QGroupBox*>{f.gbPom5Krok}; })
        .Pokaz([this](TfrmTaby& f, TPomCzynnik5Krok& p) {
            if (!JestCzynnikWlasny(p.DajIdCzynn())) throw BladObcegoCzynnika(p.DajNazweCzynn());
            {
                // Setting an index emits a change signal; blocking both lists keeps listeners from
                // running while one still holds the previous measurement's grade.
                const QSignalBlocker a(f.cbPrawd), b(f.cbCiezk);
                // A grade outside 1..3 leaves its list without a choice.
                f.cbPrawd->setCurrentIndex(p.Prawdop >= 1 && p.Prawdop <= 3 ? p.Prawdop - 1 : -1);
                // Grade 3 selects index 2, while 0, -1 or 4 all give index -1.
                f.cbCiezk->setCurrentIndex(p.Ciezkosc >= 1 && p.Ciezkosc <= 3 ? p.Ciezkosc - 1 : -1);
            }
            f.Pokazany = &p;
            // The blocked signals announced nothing, so the rating has to be asked for here, once
            // both lists are set.
            f.DajOcene5Krok();
        })
        .Czytaj([](TfrmTaby& f, TPomCzynnik5Krok& p) {
            // The panel holds another measurement's grades until this one was shown on it.
            if (f.Pokazany != &p) return;
            // The reverse of the show step: index 2 gives grade 3 and an empty list gives 0, so a
            // grade of 4 shown and read back becomes 0.
            p.Prawdop = qint16(f.cbPrawd->currentIndex() + 1);
            p.Ciezkosc = qint16(f.cbCiezk->currentIndex() + 1);
        });
}

void TCzynnik5Krok::DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) {
    framework::DajGrupeCzynnWlasnego(Spec.IdGrupy, Grupa);
}

bool TCzynnik5Krok::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnik5Krok& m = wlasny(P);
    if (m.Ciezkosc == -1 && m.Prawdop == -1) m.CzytajDomyslne();
    return true;
}

void TCzynnik5Krok::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    framework::OwnFactorList().UaktListeCzynnWlNaStan(u"chlbCzynn5Krok"_s, *this, St);
}

void TCzynnik5Krok::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::OwnFactorList().DBUpdateCzynnWlNaStan(*this, St, Tr);
}

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnik5Krok::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    auto P = TRodzajZTabela::UtworzWynPomDlaCzynn(Sesja, Spec);
    // The returned flag is not needed: without defaults the grades simply stay as the parent left
    // them.
    wlasny(*P).CzytajDomyslne();
    return P;
}

} // namespace kelm::own
