/*
 * Binds one field band to its measurements, its card table, its entry panel and its check box,
 * with the band's row m_opis supplying what differs. The constructor gives the column map to
 * TRodzajZTabela and stores the callbacks that pick, show and read the panel. Reading from the
 * database goes through the base class, after which the field kind is reduced to 0 or 1. The
 * 0.3-300 GHz band also passes that kind on to its panel, and 1-100 kHz keeps its own list-box
 * entry where the other bands use the base behaviour.
 */
#include "factors/emf/bands/kinds.h"

#include "factors/emf/bands/panels/band_panel.h"
#include "framework/panel_binding.h"
#include "framework/workstation_rows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace kelm::emf {

namespace {

const QString kPozycja100k = u"Pole e - m 1 do 100 kHz"_s;

} // namespace

// m_opis is a reference and the panel callbacks capture this, so the band's row must outlive the
// kind and the kind must stay at one address.
TCzynnikPasmaEM::TCzynnikPasmaEM(const OpisPasmaEM& Opis)
    : TRodzajZTabela(QString::fromUtf16(Opis.KlasaRodzaju), TPomCzynPasmaEM::Mapa(Opis)), m_opis(Opis) {
    PowiazPanel<TewfrmPasmoEM, TPomCzynPasmaEM>(&TewfrmPasmoEM::UstawOcenyGrup)
        .Forma([this](TPomCzynPasmaEM&) -> TewfrmPasmoEM& { return TewfrmPasmoEM::Forma(m_opis.Pasmo); })
        .Strony([this](TewfrmPasmoEM& f, TPomCzynPasmaEM& p) {
            // A measurement of another factor is refused with an exception instead of being given
            // this band's group box.
            if (p.DajIdCzynn() != m_opis.IdCzynnika)
                throw core::Exception(u"Blad wewnetrzny!Klasa "_s + ClassName() +
                                      u" nie potrafi obsluzyc czynnika "_s + p.DajNazweCzynn());
            return QList<QGroupBox*>{f.gb};
        })
        .Pokaz([](TewfrmPasmoEM& f, TPomCzynPasmaEM& p) { f.PokazPom(p); })
        .Czytaj([](TewfrmPasmoEM& f, TPomCzynPasmaEM& p) {
            f.CzytajPom(p);
            // Must follow CzytajPom, as the group multiples come from the values just read. When
            // CzytajPom throws on a bad number this is not reached, and the old multiples stay
            // with the old values.
            p.ObliczKrotn();
        });
}

std::unique_ptr<TPomCzynPasmaEM> TCzynnikPasmaEM::UtworzPomiar(framework::TSesjaPom* Sesja,
                                                               std::unique_ptr<framework::TGenSpecCzynnik> Spec) {
    return UtworzPomiarPasma(m_opis.Pasmo, Sesja, std::move(Spec));
}

void TCzynnikPasmaEM::DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) {
    Grupa = u"Fizyczne"_s;
}

bool TCzynnikPasmaEM::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    UaktWartDopEM(m_opis.Pasmo, wlasny(P).Wartosci());
    return true;
}

void TCzynnikPasmaEM::IniPolaFormCzynnNaStan(framework::TStanowisko* St) {
    framework::ZaznaczWgStanowiska(*this, St, m_opis.IdCzynnika);
}

void TCzynnikPasmaEM::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    framework::UaktWgCheckBoxa(*this, St, m_opis.IdCzynnika);
}

bool TCzynnikPasmaEM::UzupCzynnNaStan(framework::TStanowisko*, QObject* Kontrolka) {
    return PowiazCheckBox(Kontrolka)->isChecked();
}

void TCzynnikPasmaEM::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
}

void TCzynnikPasmaEM::DBReadCzynnNaStan(framework::TStanowisko*, db::Transaction&) {}

void TCzynnikPasmaEM::PoOdczycie(TPomCzynPasmaEM& p, db::Transaction&) {
    // The stored admissible power density is not taken: a session's measurement judges P
    // against 100.
    if (m_opis.Pasmo == PasmoEM::GHz300) p.Dop[0] = 100;
    // Any non-zero code counts as non-stationary: a stored 2 becomes 1.
    p.TypPola = p.TypPola != 0 ? 1 : 0;
}

void TCzynnikPasmaEM::DBReadPomDlaSesji(framework::TSesjaPom* Sesja, db::Transaction& Tr) {
    TRodzajZTabela::DBReadPomDlaSesji(Sesja, Tr);
    if (m_opis.Pasmo != PasmoEM::GHz300) return;
    // The lookup comes after the base read, which loads the session's measurements. Nothing found,
    // or a measurement of another class, gives a null pointer and so kind 0.
    const auto* p = dynamic_cast<const TPomCzynPasmaEM*>(Sesja->ZnajdzPomiar(m_opis.IdCzynnika));
    const int TypPola = p ? p->TypPola : 0;
    TewfrmPasmoEM::Forma(m_opis.Pasmo).UstawRodzajPola(TypPola);
}

void TCzynnikPasmaEM::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynPasmaEM& p = wlasny(P);
    // Cleared ahead of the base read, so that values already in the measurement do not survive
    // when the session has no row. Stala columns are skipped: they are not read back.
    for (const KolumnaPasmaEM& k : m_opis.Kolumny) {
        if (k.Co == KolumnaPasmaEM::Zmierzona) p.Zm[size_t(k.Wielkosc)] = 0;
        if (k.Co == KolumnaPasmaEM::Dopuszczalna) p.Dop[size_t(k.Wielkosc)] = 0;
        if (k.Co == KolumnaPasmaEM::RodzajPola) p.TypPola = 0;
    }
    TRodzajZTabela::DBReadDanePom(IdSesji, P, Tr);
    p.TypPola = p.TypPola != 0 ? 1 : 0;
    if (m_opis.Pasmo == PasmoEM::GHz300) TewfrmPasmoEM::Forma(m_opis.Pasmo).UstawRodzajPola(p.TypPola);
}

void TCzynnikPasmaEM::DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int, db::Transaction& Tr) {
    TRodzajZTabela::DBRemovePomDlaSesji(Sesja, 0, Tr);
}

void TCzynnikPasmaEM::KopiujWlasne(const TPomCzynPasmaEM& Zrodlo, TPomCzynPasmaEM& Cel) {
    // Krotn has no column in the map Mapa builds, so it is carried over separately.
    Cel.Krotn = Zrodlo.Krotn;
}

bool TCzynnikPasmaEM::UzupCzynnStan(QObject* Argument, QObject* CheckBox) {
    if (m_opis.Pasmo != PasmoEM::kHz100) return TRodzajZTabela::UzupCzynnStan(Argument, CheckBox);
    return PowiazCheckBox(CheckBox)->isChecked();
}

void TCzynnikPasmaEM::UaktListeCzynn(QObject* Argument, QListWidget* Lista) {
    if (m_opis.Pasmo != PasmoEM::kHz100) return TRodzajZTabela::UaktListeCzynn(Argument, Lista);
    if (!Lista) return;
    // Removing every exact match first keeps the entry from piling up when this runs repeatedly.
    // Deleting a QListWidgetItem also takes it out of its list, and findItems returned a separate
    // list, so the loop stays valid.
    for (QListWidgetItem* w : Lista->findItems(kPozycja100k, Qt::MatchExactly))
        delete w;
    if (CheckBox() && CheckBox()->isChecked()) Lista->addItem(kPozycja100k);
}

} // namespace kelm::emf
