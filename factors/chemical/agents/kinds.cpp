/*
 * Ties the chemical measurement to its panels, to the dictionary of limits and to a workstation's
 * list of agents. The constructor binds callbacks that choose the group boxes, fill them, read
 * them back and lock part of them after unblocking. A read-back works on a copy and notes the card
 * version it replaces, and UaktWartDopPom puts that version back when the limits for a new date
 * are missing or refused. The combined exposure lives in the panel form, so the saving methods
 * here take names off its list and reset it once the list is empty.
 */
#include "factors/chemical/agents/kinds.h"

#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "factors/chemical/agents/panels/cz_chem_panel.h"
#include "framework/entry_panel.h"
#include "framework/measurement_values.h"
#include "framework/family_registry.h"
#include "framework/panel_binding.h"
#include "framework/workstation.h"
#include "framework/workstation_rows.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

QDate data(core::TDateTime d) {
    // A date of 0 means no date and gives a null QDate, which the date test for gbUwagaWS then
    // rejects.
    return d > 0 ? core::toQDate(d) : QDate();
}

} // namespace

// The callbacks share the single TfrmCzChem form between measurements, so each showing has to
// overwrite or reset what the previous agent left in it.
TCzynnikChem::TCzynnikChem() : TRodzajZTabela(u"TCzynnikChem"_s, TPomCzynnikaChem::Mapa()) {
    PowiazPanel<TfrmCzChem, TPomCzynnikaChem>(&TfrmCzChem::PrzekazOceneCzChem)
        .Strony([this](TfrmCzChem& f, TPomCzynnikaChem& p) {
            SprawdzIdentyfikator(p);
            const QString nazwa = p.DajNazweCzynn();
            QGroupBox* gb = p.MaLimity() ? f.gbPomCzChem : f.gbPomCzChemNoNDS;
            // The title is cut to 50 characters while the tooltip keeps the full name;
            // NazwaCzynnika reads the tooltip, so the sum list depends on it being set here.
            gb->setTitle(nazwa.left(50));
            gb->setToolTip(nazwa);
            if (!p.MaLimity()) return QList<QGroupBox*>{gb};
            QList<QGroupBox*> Strony{gb, f.gbLaczNarCzChem};
            const QDate d = data(p.DataPom);
            // Bit 0x8 alone is not enough: a measurement dated 2018-08-20 goes without the notice,
            // one dated 2018-08-21 gets it.
            if ((p.TypCzyn & 0x8) && d.isValid() && d >= QDate(2018, 8, 21)) Strony.append(f.gbUwagaWS);
            // Filling the panel raises no uncertainty warning.
            f.NiepewnoscZgloszona = true;
            return Strony;
        })
        .Pokaz([this](TfrmCzChem& f, TPomCzynnikaChem& p) {
            SprawdzIdentyfikator(p);
            // The reset has to come first, because CzytajKategorieZagr stores a row only on
            // success; a failed lookup would otherwise leave the previous agent's row behind
            // bAktual.
            f.DaneAktualizacji.reset();
            // The lookup must precede PokazPom, which shows bAktual only if a row was found. With
            // a physical state of 1 or 2 the button stays hidden, so no query is made.
            if (p.StanSkup != 1 && p.StanSkup != 2) CzytajKategorieZagr(p.DajIdCzynn());
            f.PokazPom(p);
        })
        .Czytaj([this](TfrmCzChem& f, TPomCzynnikaChem& p) {
            // Copies only the DaneCzChem part. CzytajPom and CzytajWarunki may throw on a bad
            // number, and until the assignment below p is untouched.
            DaneCzChem d = p;
            f.CzytajPom(d);
            const int wersja = WersjaKartyChemPomiaru(data(p.DataPom));
            // For card versions below 2 the NDSCh conditions and uncertainties are not read, so
            // the copy keeps the stored ones.
            if (wersja >= 2) f.CzytajWarunki(d, core::Opcje().RyzykoCNP);
            // Nothing changes before every text was read.
            PoprzWersja = p.Wersja;
            PoprzPomiar = framework::KluczPomiaru::Z(p);
            // The version follows the measurement date only after a date change; otherwise an
            // existing card keeps the version it was made with.
            if (wersja != d.Wersja && framework::zmianaDatyPomiaru()) d.Wersja = wersja;
            // Only the DaneCzChem base is replaced, the framework's part of the measurement stays.
            // The multiples derive from these values and so are computed last.
            static_cast<DaneCzChem&>(p) = d;
            p.ObliczKrotn();
        })
        .PoOdblokowaniu([this](TfrmCzChem& f, TPomCzynnikaChem& p) {
            // These values come from the dictionary, and the volatility level is worked out from
            // the temperatures, so unblocking the card must not open them for typing.
            SprawdzIdentyfikator(p);
            for (QWidget* w : std::initializer_list<QWidget*>{f.cbKatZagr, f.eRki, f.cbStanSkup,
                                                              f.cbLotnCiecz, f.eTempWrz})
                w->setEnabled(false);
        });
}

TCzynnikChemPozycja TCzynnikChem::CreateZDanymi(int Id, const QString& Kod, const QString& Nazwa,
                                                int TypCzynnika, int TypCzynnH) {
    return {Id, Kod, Nazwa, TypCzynnika, TypCzynnH};
}

// Both ranges include their ends: 100 and 1999 belong to the kind, 99 and 2000 do not.
bool TCzynnikChem::CzyChemiczny(int IdCzynn) {
    return (IdCzynn >= 100 && IdCzynn <= 1999) || (IdCzynn >= kPierwszyWlasny && IdCzynn <= kOstatniWlasny);
}

// Throws for a factor of another kind, before a callback shows it in the panel or stores anything.
void TCzynnikChem::SprawdzIdentyfikator(const framework::TGenPomCzynnika& P) const {
    if (!CzyChemiczny(P.DajIdCzynn())) throw BladObcegoCzynnika(P.DajNazweCzynn());
}

void TCzynnikChem::DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) {
    Grupa = u"Chemiczne"_s;
}

// ---------------------------------------------------------------------------------------
// Sessions

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikChem::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    // The measurement gets its own clone of the specification. It is created first because the
    // dictionary row is looked up by its session date.
    auto P = UtworzPomiar(Sesja, Spec.Klonuj());
    db::Transaction Tr(core::DajBazeDanych());
    P->UstawZeSlownika(CzytajNDSChem(Tr, Spec.ID, P->DataSesji()));
    Tr.commit();
    return P;
}

void TCzynnikChem::PoOdczycie(TPomCzynnikaChem& p, db::Transaction& Tr) {
    framework::UzupelnijPozUfnosc(p, Tr);
}

void TCzynnikChem::DBUpdatePomDlaSesji(framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    // Runs before the base class writes the row, since PozUfnosc is one of the mapped columns and
    // has to be filled by then.
    framework::UzupelnijPozUfnosc(wlasny(P), Tr);
    TRodzajZTabela::DBUpdatePomDlaSesji(P, Tr);
}

// Looks up the row valid on the measurement date and asks up to two questions: one about limits
// and substance type, one about hazard data. Refusing either still returns true; only a missing
// row returns false.
bool TCzynnikChem::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaChem& p = wlasny(P);
    // Checked without a read-back of its panel first: its own version is the one to keep.
    if (PoprzPomiar != framework::KluczPomiaru::Z(p)) {
        // A differing key means PoprzWersja was noted for another measurement, and restoring it
        // would give this one a foreign card version.
        PoprzWersja = p.Wersja;
        PoprzPomiar = framework::KluczPomiaru::Z(p);
    }
    // A measurement without a date is checked against the program's DataStanu instead.
    const QDate dzien = P.DataPom > 0 ? data(P.DataPom) : core::programState().DataStanu;
    std::optional<WierszNDSChem> w;
    {
        // The inner block ends the transaction before the prompts, so none stays open while the
        // user decides.
        db::Transaction Tr(core::DajBazeDanych());
        w = CzytajNDSChem(Tr, P.DajIdCzynn(), dzien);
        Tr.commit();
    }
    if (!w) {
        ui::prompter().warning(
            u"Usuń czynnik z sesji !!!"_s,
            u"Czynnik powinien być usunięty z sesji pomiarowej !!!\rze względu na jego brak w "
            u"aktualnych wykazach czynników chemicznych\robowiązujących w odniesieniu do "
            u"wprowadzonej daty pomiaru"_s);
        // The date goes back, and with it the card version.
        p.Wersja = PoprzWersja;
        return false;
    }
    // The panels follow in OdswiezForm, which the window calls next.
    const QString numery = NumeryZagrozen(*w, dzien);
    // One difference among the four values is enough to ask, and a yes then takes over all four.
    if (w->NDS != p.NDSWz || w->NDSP != p.NDSPWz || w->NDSCh != p.NDSChWz || w->TypCzynnika != p.TypCzyn) {
        if (ui::prompter().yesNo(u"Wartości dopuszczalne + rodzaj czynnika"_s,
                                 u"Uaktualnić wartości dopuszczalne i/lub rodzaj czynnika ?"_s) ==
            ui::Answer::Yes) {
            // The new limits must be stored before the loop below, which copies them into its
            // pairs: if NDSP is now -1, NDSPWz becomes -1 and the loop sets NDSPZm to -1 too.
            p.NDSWz = w->NDS;
            p.NDSPWz = w->NDSP;
            p.NDSChWz = w->NDSCh;
            p.TypCzyn = w->TypCzynnika;
            // A limit that is gone takes its measured value with it.
            for (const auto& [zm, wz] : {std::pair{&p.NDSZm, p.NDSWz}, std::pair{&p.NDSPZm, p.NDSPWz},
                                         std::pair{&p.NDSChZm, p.NDSChWz}})
                if (wz == -1) *zm = -1;
        } else {
            // The old limits stay, so the card version from before the read-back returns with
            // them.
            p.Wersja = PoprzWersja;
        }
    }
    // MaLimity is asked after the block above, so it already sees limits the user has just
    // accepted.
    if (!p.MaLimity() && (w->KatZagr != p.KatZagr || w->StanSkup != p.StanSkup || w->TempWrz != p.TempWrz ||
                          numery != p.NumZwrotR)) {
        if (ui::prompter().yesNo(u"Kategorie zagrożenia + stan skupienia"_s,
                                 u"Uaktualnić informacje o kategorii zagrożenia, stanie skupienia ?"_s) ==
            ui::Answer::Yes) {
            // Without a category in the row the numbers go too.
            p.KatZagr = w->KatZagr;
            p.NumZwrotR = w->KatZagr.isEmpty() ? QString() : numery;
            p.StanSkup = w->StanSkup;
            p.TempWrz = w->TempWrz;
        }
    }
    return true;
}

// A false result leaves DaneAktualizacji as it was, so callers reset it beforehand.
bool TCzynnikChem::CzytajKategorieZagr(int IdCzynn) {
    db::Transaction Tr(core::DajBazeDanych());
    const std::optional<WierszNDSChem> w = CzytajPierwszyNDSChem(Tr, IdCzynn);
    Tr.commit();
    if (!w || w->KatZagr.isEmpty() || w->StanSkup == 0) return false;
    TfrmCzChem::Forma().DaneAktualizacji = w;
    return true;
}

// UsunZSumy takes off the name but not its share, so agents saved one after another get the same
// sum. With A and B summed to 1.2, A takes 1.2 and leaves B on the list; B takes 1.2 too, and only
// then is the sum zeroed.
void TCzynnikChem::ZapiszSumeKrotn(framework::TGenPomCzynnika& P) {
    TPomCzynnikaChem& p = wlasny(P);
    TfrmCzChem& f = TfrmCzChem::Forma();
    if (p.CzySum == u"T"_s) f.UsunZSumy(P.DajNazweCzynn());
    p.NDSLaczKrot = float(f.SumaKrotnosci());
    if (f.lbSumCzChem->count() == 0) f.ZerujSume();
}

void TCzynnikChem::CzyscSumeKrotn(framework::TGenPomCzynnika& P) {
    TPomCzynnikaChem& p = wlasny(P);
    // Without this test Forma() would be asked for a form that was not made yet, merely to clear
    // it.
    if (!framework::FamilyRegistry::current().hasPanelForm(u"TfrmCzChem"_s)) return;
    TfrmCzChem& f = TfrmCzChem::Forma();
    if (p.CzySum == u"T"_s) f.UsunZSumy(P.DajNazweCzynn());
    if (f.lbSumCzChem->count() == 0) f.ZerujSume();
}

// ---------------------------------------------------------------------------------------
// Workstations

void TCzynnikChem::IniPolaFormCzynnNaStan(framework::TStanowisko* St) {
    // The list is held by a QPointer, which turns null when the chooser's widget is destroyed.
    if (!m_wybrane || !St) return;
    for (const auto& e : St->DajCzynniki())
        if (e.Object->Czynnik == this)
            DodajPozycje(m_wybrane, CreateZDanymi(e.Object->ID, e.Object->Kod, e.Object->Nazwa, 0, 0));
    m_wybrane->setProperty("scrollWidth", core::DajSzerokoscListy(m_wybrane));
}

// Rebuilds the kind's agents on the workstation from the chooser's list: its own entries are
// removed first, then the chosen ones are added. Factors of other kinds stay.
void TCzynnikChem::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    if (!m_wybrane || !St) return;
    auto& Czynniki = St->DajCzynniki();
    // Counts down because a removal shifts the later entries; going up, the one after a removed
    // entry would be skipped.
    for (int i = Czynniki.count() - 1; i >= 0; --i)
        if (Czynniki.object(i)->Czynnik == this) St->UsunCzynnik(i);
    for (int i = 0; i < m_wybrane->count(); ++i) {
        const std::optional<TCzynnikChemPozycja> p = Pozycja(m_wybrane->item(i));
        if (!p) continue;
        // An agent chosen twice (by its name and by a synonym) goes on the workstation once.
        bool jest = false;
        // The search covers entries added in earlier rounds of this loop, which is how a second
        // row with the same identifier is caught.
        for (const auto& e : St->Czynniki())
            jest = jest || (e.Object->ID == p->Id && e.Object->Czynnik == this);
        if (jest) continue;
        auto Czynnik = framework::TGenSpecCzynnik::Create(p->Id, this, St);
        // The key is copied out first because the same call moves Czynnik away, and C++ does not
        // fix the order in which arguments are evaluated.
        const QString Klucz = Czynnik->Nazwa;
        St->Czynniki().append(Klucz, std::move(Czynnik));
    }
}

void TCzynnikChem::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
}

} // namespace kelm::chemical
