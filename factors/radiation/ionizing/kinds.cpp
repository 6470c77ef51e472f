/*
 * Ties the ionizing radiation measurement to the framework's screens, sessions and tables. The
 * constructor binds the data form to the measurement, and the workstation methods pass the check
 * box's choice on to the shared helpers. The dose flag takes its own path: it is asked from the
 * registry when a measurement is created, copied into a session or read, and the copy of values
 * leaves it out.
 */
#include "factors/radiation/ionizing/kinds.h"

#include "core/database_connection.h"
#include "factors/radiation/ionizing/panels/ionizing_panel.h"
#include "framework/panel_binding.h"
#include "framework/workstation_rows.h"
#include "platform/db/transaction.h"

#include <QAbstractButton>
#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace kelm::ionizing {

namespace {

// Creating and copying bring no transaction of their own, so the question runs in a short one,
// committed before the answer returns. PoOdczycie uses the reader's transaction instead. A null
// session answers 0 without opening one.
qint16 przekroczenieDawki(const framework::TSesjaPom* Sesja) {
    if (!Sesja) return 0;
    db::Transaction Tr(core::DajBazeDanych());
    const qint16 w = TPomCzynPromJon::JestPrzekroczenieDawki(Sesja, Tr);
    Tr.commit();
    return w;
}

} // namespace

TCzynnikPromJon::TCzynnikPromJon() : TRodzajZTabela(u"TCzynnikPromJon"_s, TPomCzynPromJon::Mapa()) {
    const auto sprawdz = [this](const TPomCzynPromJon& p) {
        if (p.DajIdCzynn() != TPomCzynPromJon::IdCzynnika) throw BladObcegoCzynnika(p.DajNazweCzynn());
    };
    PowiazPanel<TfrmPromJon, TPomCzynPromJon>(&TfrmPromJon::PrzekazOcene)
        .Strony([sprawdz](auto& f, auto& p) {
            // A measurement of another factor throws here, before its values can reach the form or
            // a group box is lent.
            sprawdz(p);
            // The form's change handlers pass a rating on only while this is set.
            f.OcenaAktywna = true;
            QList<QGroupBox*> s{f.gbPromJonUrz, f.gbPromJonSubst};
            // The flag must already be on the measurement here, because it decides whether the
            // third box is lent: 0 gives two boxes, 1 gives three.
            if (p.PrzekrDawka == 1) s << f.gbPromJonInfo;
            return s;
        })
        .Czytaj([](auto& f, auto& p) { f.CzytajPom(p); })
        .Pokaz([](auto& f, auto& p) { f.PokazPom(p); });
}

void TCzynnikPromJon::DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) {
    Grupa = u"Fizyczne"_s;
}

void TCzynnikPromJon::IniPolaFormCzynnNaStan(framework::TStanowisko* St) {
    framework::ZaznaczWgStanowiska(*this, St, TPomCzynPromJon::IdCzynnika);
}

void TCzynnikPromJon::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    framework::UaktWgCheckBoxa(*this, St, TPomCzynPromJon::IdCzynnika);
}

bool TCzynnikPromJon::UzupCzynnNaStan(framework::TStanowisko*, QObject* Kontrolka) {
    return PowiazCheckBox(Kontrolka)->isChecked();
}

void TCzynnikPromJon::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
}

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikPromJon::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    auto p = UtworzPomiar(Sesja, Spec.Klonuj());
    p->PrzekrDawka = przekroczenieDawki(Sesja);
    return p;
}

void TCzynnikPromJon::DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int, db::Transaction& Tr) {
    TRodzajZTabela::DBRemovePomDlaSesji(Sesja, 0, Tr);
}

void TCzynnikPromJon::KopiujPom(const framework::TGenPomCzynnika& Zrodlo, framework::TGenPomCzynnika& Cel) {
    // The mask picks the columns marked kKopiaJon in Mapa. PrzekrDawka has no mark there, so the
    // target's own flag survives.
    Mapa().copy(wlasny(Zrodlo), wlasny(Cel), kKopiaJon);
}

void TCzynnikPromJon::KopiujPomDoSesji(framework::TSesjaPom* Cel, std::unique_ptr<framework::TGenSpecCzynnik> Spec,
                                       const framework::TGenPomCzynnika& Zrodlo) {
    auto P = UtworzPomiar(Cel, std::move(Spec));
    P->PrzekrDawka = przekroczenieDawki(Cel);
    // The session takes ownership first and P is empty afterwards, so the values must be filled in
    // through the returned reference.
    framework::TGenPomCzynnika& Nowy = Cel->DodajPomiar(std::move(P));
    KopiujPom(Zrodlo, Nowy);
}

void TCzynnikPromJon::PoOdczycie(TPomCzynPromJon& P, db::Transaction& Tr) {
    P.PrzekrDawka = TPomCzynPromJon::JestPrzekroczenieDawki(P.Sesja, Tr);
}

} // namespace kelm::ionizing
