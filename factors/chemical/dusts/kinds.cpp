/*
 * Carries dust measurements between the session window, the dust dialog and the database. For the
 * window, Strony chooses the group boxes, Pokaz fills them, Czytaj reads them back and
 * PoZablokowaniu opens some controls again. Card versions below 4 use the kind table from before
 * 2018 and compute their flags, while later ones take them from the limit record. The Poprz fields
 * link the read-back to UaktWartDopPom, which can put version and flags back. For a workstation
 * the order is IniPolaFormCzynnNaStan, UzupCzynnNaStan, UaktListeCzynnNaStan, since all three
 * share one dialog and its ticks.
 */
#include "factors/chemical/dusts/kinds.h"

#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "factors/chemical/dusts/dust_dialog.h"
#include "factors/chemical/dusts/dust_limits.h"
#include "factors/chemical/dusts/ky_form.h"
#include "factors/chemical/dusts/panels/dust_panels.h"
#include "framework/entry_panel.h"
#include "framework/measurement_values.h"
#include "framework/panel_binding.h"
#include "framework/workstation.h"
#include "framework/workstation_rows.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

QString komunikatBledu(const std::exception& e) {
    if (const auto* k = dynamic_cast<const core::Exception*>(&e)) return k->Message();
    return QString::fromUtf8(e.what());
}

// Both the read and the update of the range or attribute columns use this condition, so each must
// bind IdSes and IdCzynn.
const QString kKluczPoza = u"IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s;

} // namespace

TCzynnikPyly::TCzynnikPyly() : TRodzajZTabela(u"TCzynnikPyly"_s, TPomCzynnikaPylyGen::Mapa()) {
    PowiazPanel<TkyFormPyly, TPomCzynnikaPylyGen>(
        [](TkyFormPyly& f) -> framework::TUstawOcenyGrup& { return f.Ky.PrzekazOceneKyForm; })
        .Strony([this](auto& f, auto& p) { return Strony(f, p); })
        .Czytaj([this](auto& f, auto& p) { Czytaj(f, p); })
        .Pokaz([this](auto& f, auto& p) { Pokaz(f, p); })
        .PoZablokowaniu([this](auto& f, auto& p) { PoZablokowaniu(f, p); });
}

TfrmPylyDefCzynnika& TCzynnikPyly::Dialog() {
    TfrmPylyDefCzynnika& d = TfrmPylyDefCzynnika::Forma();
    const QList<QCheckBox*> boxy = d.CheckBoxy();
    // A valid Tag on the first box marks the dialog as numbered, so the numbering runs once per
    // dialog.
    if (!boxy.isEmpty() && !boxy.first()->property("Tag").isValid()) {
        // pPyly's twenty from 25010, pPyly2018's twenty-four from 25210, in form order.
        int id = kPierwszyPyl;
        // The numbers come from position alone: the third box of pPyly gets 25010 + 2 * 10 =
        // 25030. An entry inserted in a kind table therefore shifts every later number on that
        // panel. The jump to the first 2018 identifier is made only while the count is still in
        // the older range.
        for (QCheckBox* cb : boxy) {
            if (cb->parentWidget() == d.pPyly2018 && id <= kOstatniPylPrzed2018)
                id = RodzajePylow2018().first().Id;
            cb->setProperty("Tag", id);
            id += 10;
        }
    }
    return d;
}

void TCzynnikPyly::DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) {
    Grupa = u"Pyły"_s;
}

std::unique_ptr<TPomCzynnikaPylyGen>
TCzynnikPyly::UtworzPomiar(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec) {
    // The kind is looked up before Spec is moved into the measurement. A factor not found in the
    // older table, or no Spec at all, gets the general class.
    const RodzajPylu* R = Spec ? ZnajdzRodzajPylu(Spec->ID) : nullptr;
    if (R && R->Wybor == WyborPylu::Zakres)
        return std::make_unique<TPomCzynnikaPylyKrzem>(Sesja, std::move(Spec));
    if (R && R->Wybor == WyborPylu::Atrybut)
        return std::make_unique<TPomCzynnikaPylyAtryb>(Sesja, std::move(Spec));
    return std::make_unique<TPomCzynnikaPylyGen>(Sesja, std::move(Spec));
}

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikPyly::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    // The measurement takes ownership of its factor, so the constant Spec is cloned.
    auto P = UtworzPomiar(Sesja, Spec.Klonuj());
    // Only the 2018 kinds start with values from their limit record; the lookup result is handed
    // on even when no record was found.
    if (CzyPyl2018(Spec.ID)) {
        db::Transaction Tr(core::DajBazeDanych());
        P->UstawZRekordu(CzytajNDSPylu(Tr, Spec.ID, P->DataRekordu()));
        Tr.commit();
    }
    return P;
}

// Called first by Strony and Czytaj, so a factor missing from the older table stops them before
// anything is changed. Version 4 and later are not checked here.
void TCzynnikPyly::SprawdzIdentyfikator(const TPomCzynnikaPylyGen& p) const {
    if (p.Wersja < 4 && !ZnajdzRodzajPylu(p.DajIdCzynn())) throw BladObcegoCzynnika(p.DajNazweCzynn());
}

// NazwaAtryb holds either a silica range or an attribute, depending on Wybor. It is passed in the
// matching argument and the other one stays empty, so that a range is not taken for an attribute.
int TCzynnikPyly::Flagi(const TPomCzynnikaPylyGen& p) const {
    switch (p.Wybor()) {
    case WyborPylu::Zakres:
        return DajTypCzynnikaPyly(p.DajIdCzynn(), p.NazwaAtryb, QString(), p.Wersja);
    case WyborPylu::Atrybut:
        return DajTypCzynnikaPyly(p.DajIdCzynn(), QString(), p.NazwaAtryb, p.Wersja);
    case WyborPylu::Brak:
        break;
    }
    return DajTypCzynnikaPyly(p.DajIdCzynn(), QString(), QString(), p.Wersja);
}

// ---------------------------------------------------------------------------------------------
// Storage

void TCzynnikPyly::CzytajAtrybut(TPomCzynnikaPylyGen& p, int IdSesji, db::Transaction& Tr) {
    if (p.Wybor() == WyborPylu::Brak) return;
    db::Query& q = Tr.prepared(u"SELECT IDAtryb, NazwaAtryb FROM PPyly WHERE "_s + kKluczPoza);
    q.bind({{u"IdSes"_s, IdSesji}, {u"IdCzynn"_s, p.DajIdCzynn()}});
    q.exec();
    // Without a row the measurement keeps the range or attribute it already has.
    if (!q.next()) return;
    if (p.Wybor() == WyborPylu::Zakres) p.IDAtryb = q.value(u"IDAtryb"_s).toInt();
    p.NazwaAtryb = q.value(u"NazwaAtryb"_s).toString();
}

void TCzynnikPyly::PoOdczycie(TPomCzynnikaPylyGen& p, db::Transaction& Tr) {
    if (p.Wersja < 4 && !ZnajdzRodzajPylu(p.DajIdCzynn()))
        throw core::Exception(
            u" W tablicy pylow odnaleziono dane pomiarowe dot. nieobslugiwanego czynnika: "_s +
            p.DajNazweCzynn() + u"!! "_s);
    // Units and the designation are filled from the limit records of the newer kinds, so an older
    // card must not carry them.
    if (p.Wersja < 4) {
        p.JednCalk.clear();
        p.JednResp.clear();
        p.Oznaczenie = 0;
    }
    CzytajAtrybut(p, p.Sesja ? p.Sesja->ID : 0, Tr);
    framework::UzupelnijPozUfnosc(p, Tr);
}

// The attribute is read for the IdSesji passed in, like the values of the base class, whereas
// PoOdczycie goes by the measurement's own session.
void TCzynnikPyly::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynnikaPylyGen& p = wlasny(P);
    TRodzajZTabela::DBReadDanePom(IdSesji, P, Tr);
    CzytajAtrybut(p, IdSesji, Tr);
}

void TCzynnikPyly::DBUpdatePomDlaSesji(framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    auto* p = dynamic_cast<TPomCzynnikaPylyGen*>(&P);
    if (!p)
        throw core::Exception(u" Nie klasa "_s + ClassName() + u" nie potrafi zapisac czynnika "_s +
                              P.DajNazweCzynn());
    framework::UzupelnijPozUfnosc(*p, Tr);
    // The UPDATE below changes only an existing row, so the base class has to store the
    // measurement first.
    TRodzajZTabela::DBUpdatePomDlaSesji(P, Tr);
    // The silica range (position and name) or the attribute (name); a plain kind's stay NULL.
    if (p->Wybor() == WyborPylu::Brak) return;
    const bool zakres = p->Wybor() == WyborPylu::Zakres;
    db::Query& q = Tr.prepared(
        u"UPDATE PPyly SET "_s +
        (zakres ? u"IDAtryb = :IDAtryb, NazwaAtryb = :NazwaAtryb"_s : u"NazwaAtryb = :NazwaAtryb"_s) +
        u" WHERE "_s + kKluczPoza);
    // IDAtryb is bound only for a silica range, because only then does the statement contain that
    // parameter.
    if (zakres) q.bind(u"IDAtryb"_s, p->IDAtryb);
    q.bind(u"NazwaAtryb"_s, p->NazwaAtryb);
    q.bind({{u"IdSes"_s, P.Sesja ? P.Sesja->ID : 0}, {u"IdCzynn"_s, P.DajIdCzynn()}});
    q.exec();
}

// The source's kind decides what is copied; for a plain kind the target's fields are left alone.
void TCzynnikPyly::KopiujWlasne(const TPomCzynnikaPylyGen& Zrodlo, TPomCzynnikaPylyGen& Cel) {
    if (Zrodlo.Wybor() == WyborPylu::Zakres) Cel.IDAtryb = Zrodlo.IDAtryb;
    if (Zrodlo.Wybor() != WyborPylu::Brak) Cel.NazwaAtryb = Zrodlo.NazwaAtryb;
}

// ---------------------------------------------------------------------------------------------
// The session window

QList<QGroupBox*> TCzynnikPyly::Strony(TkyFormPyly& f, TPomCzynnikaPylyGen& p) {
    SprawdzIdentyfikator(p);
    // Each older kind has a panel of its own, while all dusts from version 4 share gb2018Pyly.
    QGroupBox* gb = p.Wersja < 4 ? f.Panel(p.DajIdCzynn()) : f.gb2018Pyly;
    const QString nazwa = p.DajNazweCzynn();
    // The title is cut to 50 characters; the tooltip keeps the full name.
    gb->setTitle(nazwa.left(50));
    gb->setToolTip(nazwa);
    f.PierwszeObliczenie = true;
    f.PoEdycjiKarty = false;
    return {gb, f.gbLaczNarCzPyly};
}

void TCzynnikPyly::Czytaj(TkyFormPyly& f, TPomCzynnikaPylyGen& p) {
    SprawdzIdentyfikator(p);
    const int id = p.DajIdCzynn();
    // Must come before the changes below: UaktWartDopPom returns to this version and these flags
    // when the user declines the new limits.
    ZapamietajPoprzednie(p);
    TkyFormPyly::Odczyt o;
    std::pair<int, QString> zakres;
    QString atrybut;
    // Everything is read into locals first. A conversion error in any of the reads then leaves the
    // measurement as a whole unchanged, not half taken over.
    try {
        o = f.CzytajPanel(id);
        if (p.Wersja < 4 && p.Wybor() == WyborPylu::Zakres) zakres = f.DajUstawienieListy(id);
        if (p.Wersja < 4 && p.Wybor() == WyborPylu::Atrybut) atrybut = f.DajAtrybut();
    } catch (const core::EConvertError& e) {
        // A text that is not a number: shown, and the measurement stays as it was.
        ui::prompter().error(u"Błąd"_s, u"Wystapil blad: "_s + e.Message());
        return;
    }
    p.NDSCalk = o.NDSCalk;
    p.NDSResp = o.NDSResp;
    p.PomCalk = o.PomCalk;
    p.PomResp = o.PomResp;
    p.ZawKrzem = o.ZawKrzem;
    p.CzySum = o.CzySum;
    p.NDSLaczKrot = o.NDSLaczKrot;
    p.PomCalkNP = o.PomCalkNP;
    p.PomRespNP = o.PomRespNP;
    if (p.Wersja < 4) {
        // An empty attribute, with no choice made, keeps the earlier name. The flags are computed
        // after this step because Flagi reads NazwaAtryb.
        if (p.Wybor() == WyborPylu::Zakres) {
            p.IDAtryb = zakres.first;
            p.NazwaAtryb = zakres.second;
        } else if (p.Wybor() == WyborPylu::Atrybut && !atrybut.isEmpty()) {
            p.NazwaAtryb = atrybut;
        }
        p.TypCzynnika = Flagi(p);
    }
    // Tested after the flags are renewed: a dust they exclude from the sum is set to "N" whatever
    // the panel says.
    if (CzyPylWylaczonyZSumy(p.TypCzynnika)) p.CzySum = u"N"_s;
    const int Wersja = WersjaKartyPylu(p.DataPomiaru(), id);
    // The version follows the date only during a change of the measurement date; at other times a
    // card keeps its version even if the date would give another. On a change to version 4 the
    // flags are not computed here, as UaktWartDopPom takes them from the limit record.
    if (Wersja != p.Wersja && framework::zmianaDatyPomiaru()) {
        p.Wersja = Wersja;
        if (p.Wersja < 4) p.TypCzynnika = Flagi(p);
    }
    // Runs last, when values, limits, flags and version are all in place.
    p.ObliczKrotn();
}

void TCzynnikPyly::Pokaz(TkyFormPyly& f, TPomCzynnikaPylyGen& p) {
    const int id = p.DajIdCzynn();
    f.Wersja = p.Wersja;
    f.IdCzynn = id;
    f.DataPom = p.DataPomiaru();
    // An error while setting the range or attribute is shown, and the panel is still filled, with
    // the flags the measurement had before.
    try {
        if (p.Wersja < 4) {
            if (p.Wybor() == WyborPylu::Zakres) f.UstawListe(id, p.IDAtryb);
            if (p.Wybor() == WyborPylu::Atrybut) f.ZaznaczRadioB(id, p.NazwaAtryb, p.DataPomiaru());
            p.TypCzynnika = Flagi(p);
        }
    } catch (const std::exception& e) {
        ui::prompter().error(u"Błąd"_s, u"Wystapil blad: "_s + komunikatBledu(e));
    }
    f.TypCzynnika = p.TypCzynnika;
    // Remembered after the flags were recomputed, so a later comparison starts from what the panel
    // shows.
    ZapamietajPoprzednie(p);
    f.OdswiezPanel(id, p, p.DataPomiaru());
}

void TCzynnikPyly::PoZablokowaniu(TkyFormPyly& f, TPomCzynnikaPylyGen& p) {
    if (p.Wersja >= 4) {
        f.lbUwaga->setEnabled(true);
        // A limit NDSCalk of -1 or a set kPylBit1 keeps the dust out of the summation, so its box
        // is disabled.
        f.K<QCheckBox>(u"cbPylSumKrot"_s)->setEnabled(p.NDSCalk != -1 && !(p.TypCzynnika & kPylBit1));
        return;
    }
    const RodzajPylu* R = ZnajdzRodzajPylu(p.DajIdCzynn());
    if (!R) return;
    // The attribute, silica range, silica content and summation stay editable.
    const QDate d = p.DataPomiaru();
    QStringList nazwy = {R->Panel, R->Lista, R->ZawKrzem, R->SumKrot};
    // The asbestos buttons (25100) are opened again only for dates before DataAzbestu2005 or
    // without a date. Other kinds get all their attribute buttons back.
    for (const AtrybutPylu& a : R->Atrybuty)
        if (R->Id != 25100 || !d.isValid() || d < DataAzbestu2005()) nazwy << a.Nazwa;
    if (R->Id == 25010) nazwy << u"Label1"_s << u"Label2"_s << u"Label3"_s;
    for (const QString& n : nazwy)
        if (QWidget* w = n.isEmpty() ? nullptr : f.Kontrolka(n)) w->setEnabled(true);
    if (R->Id == 25010) {
        // The mixed choice of kind 25010 is visible up to and including DataDrewna, and also
        // without a date.
        const bool stare = !d.isValid() || d <= DataDrewna();
        f.Kontrolka(u"rbMieszane"_s)->setVisible(stare);
        f.Kontrolka(u"Label3"_s)->setVisible(stare);
    }
}

void TCzynnikPyly::ZapamietajPoprzednie(const TPomCzynnikaPylyGen& p) {
    PoprzWersja = p.Wersja;
    PoprzTypCzynnika = p.TypCzynnika;
    // The key tells whose version and flags these are; UaktWartDopPom compares it before relying
    // on them.
    PoprzPomiar = framework::KluczPomiaru::Z(p);
}

bool TCzynnikPyly::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikaPylyGen& p = wlasny(P);
    const int id = p.DajIdCzynn();
    if (!CzyPyl(id)) return true;
    // Checked without a read-back of its panel first (e.g. "Mierzony" ticked): what the kind
    // remembers is another measurement's, this one keeps its own version and flags.
    if (PoprzPomiar != framework::KluczPomiaru::Z(p)) ZapamietajPoprzednie(p);
    // A measurement without a date is checked against the reference date.
    const QDate D = p.DataPom > 0 ? p.DataPomiaru() : core::programState().DataStanu;
    // Puts back only version and flags. The limits need no undoing, since they are not written
    // before the user agrees.
    auto przywroc = [&] {
        p.Wersja = PoprzWersja;
        p.TypCzynnika = PoprzTypCzynnika;
    };
    auto brak = [&] {
        ui::prompter().warning(
            u"Usuń czynnik z sesji !!!"_s,
            u"Czynnik powinien być usunięty z sesji pomiarowej !!!\rze względu na jego brak w "
            u"aktualnym wykazie czynników pyłowych obowiązujących w odniesieniu do wprowadzonej "
            u"daty pomiaru"_s);
        przywroc();
        return false;
    };
    auto zgoda = [] {
        return ui::prompter().yesNo(u"Wartości dopuszczalne + rodzaj czynnika"_s,
                                    u"Uaktualnić wartości dopuszczalne i/lub rodzaj czynnika ?"_s) ==
               ui::Answer::Yes;
    };
    std::optional<WierszNDSPylu> w;
    const bool przed2018 = id <= kOstatniPylPrzed2018;
    // The form is used for the older kinds only. For a 2018 kind the pointer stays null, so any
    // use of it has to remain under przed2018.
    TkyFormPyly* f = przed2018 ? &TkyFormPyly::Forma() : nullptr;
    if (przed2018 && id == 25100 && D.isValid() && D > DataAzbestu2005()) {
        // Asbestos after 2005-11-12: no choice, the crocidolite limits.
        for (const QString& n : {u"rbAzbBezKrokid"_s, u"rbAzbZawKrokid"_s})
            f->Kontrolka(n)->hide();
        core::SilentCheck(f->Kontrolka(u"rbAzbZawKrokid"_s), true);
        // The attribute name is the object name of a radio button and also the NazwaPrzedz key of
        // the limit record, so this assignment decides which record is read below.
        p.NazwaAtryb = u"rbAzbZawKrokid"_s;
    } else if (przed2018 && id == 25100) {
        // Up to 2005-11-12 the user's choice is looked up (both buttons shown).
        f->ZaznaczRadioB(id, p.NazwaAtryb, D);
        for (const QString& n : {u"rbAzbBezKrokid"_s, u"rbAzbZawKrokid"_s})
            f->Kontrolka(n)->show();
    }
    {
        db::Transaction Tr(core::DajBazeDanych());
        std::optional<QString> nazwa;
        // Kinds with a range or attribute look up exactly their own record; for the others the
        // newest record in force is enough.
        if (przed2018 && p.Wybor() != WyborPylu::Brak) nazwa = p.NazwaAtryb;
        w = CzytajNDSPylu(Tr, id, D, nazwa);
        Tr.commit();
    }
    if (!w) return brak();
    if (przed2018) {
        // No question is asked when limits and flags are both unchanged. With 4 in the measurement
        // and 2 in the record the user is asked: "Yes" stores 2, "No" keeps 4 and puts back the
        // earlier version and flags. The date is accepted in either case.
        if (w->NDSCalk == p.NDSCalk && w->NDSResp == p.NDSResp && p.TypCzynnika == PoprzTypCzynnika)
            return true;
        if (!zgoda()) {
            przywroc();
            return true;
        }
        p.NDSCalk = w->NDSCalk;
        p.NDSResp = w->NDSResp;
        // The panel must get the new limits too, because Czytaj takes the limits from it and would
        // otherwise bring the old ones back.
        f->UaktualnijNDS(id, p.IDAtryb, w->NDSCalk, w->NDSResp, p.NazwaAtryb, D);
        return true;
    }
    // For the 2018 kinds the flags are data of the record, so they are compared with it as well as
    // with the remembered ones.
    if (w->NDSCalk == p.NDSCalk && w->NDSResp == p.NDSResp && w->TypCzynn == p.TypCzynnika &&
        p.TypCzynnika == PoprzTypCzynnika)
        return true;
    if (!zgoda()) {
        przywroc();
        return true;
    }
    // Limits, flags, designation and units are taken over together, so that they all belong to the
    // same record.
    p.NDSCalk = w->NDSCalk;
    p.NDSResp = w->NDSResp;
    p.TypCzynnika = w->TypCzynn;
    p.Oznaczenie = w->Oznaczenie;
    p.JednCalk = w->JednCalk;
    p.JednResp = w->JednResp;
    return true;
}

void TCzynnikPyly::ZapiszSumeKrotn(framework::TGenPomCzynnika& P) {
    TPomCzynnikaPylyGen& p = wlasny(P);
    TkyFormPyly& f = TkyFormPyly::Forma();
    if (p.CzySum == u"T"_s) f.UsunZSumy(P.DajNazweCzynn());
    p.NDSLaczKrot = float(f.SumaKrotnosci());
    // CzyscSume waits until the list is empty: of three summed dusts only the third call reaches
    // it, after the first two have taken their sum.
    if (f.lbSumCzPyl->count() == 0) f.CzyscSume();
}

// Takes the dust off the list as ZapiszSumeKrotn does, but leaves the sum stored in the
// measurement untouched.
void TCzynnikPyly::CzyscSumeKrotn(framework::TGenPomCzynnika& P) {
    TPomCzynnikaPylyGen& p = wlasny(P);
    TkyFormPyly& f = TkyFormPyly::Forma();
    if (p.CzySum == u"T"_s) f.UsunZSumy(P.DajNazweCzynn());
    if (f.lbSumCzPyl->count() == 0) f.CzyscSume();
}

// ---------------------------------------------------------------------------------------------
// Workstations

void TCzynnikPyly::IniPolaFormCzynnNaStan(framework::TStanowisko* St) {
    TfrmPylyDefCzynnika& d = Dialog();
    // The dialog is reused, so ticks left from the previous workstation are cleared first, even
    // when there is no workstation.
    for (QCheckBox* cb : d.CheckBoxy())
        core::SilentCheck(cb, false);
    if (!St) return;
    const QDate ds = core::programState().DataStanu;
    const bool nowe = ds.isValid() && ds >= DataPylow2018();
    for (const auto& e : St->DajCzynniki()) {
        if (e.Object->Czynnik != this) continue;
        QCheckBox* cb = d.Box(e.Object->ID);
        if (!cb)
            throw core::Exception(
                u"Blad wewnetrzny!Bledne przyporzadkowanie Tagow checkboxom: frmPylyDefCzynnika"_s);
        // Only boxes of the list valid at the reference date are ticked. A dust of the other list
        // stays unticked, and UaktListeCzynnNaStan would remove it from the workstation.
        if ((cb->parentWidget() == d.pPyly2018) == nowe) core::SilentCheck(cb, true);
    }
}

bool TCzynnikPyly::UzupCzynnNaStan(framework::TStanowisko*, QObject*) {
    return Dialog().WykonajForm();
}

// Works in two passes with the sign of Tag as the marker. The first removes unticked dusts and
// negates the Tag of those kept; the second restores the sign and adds the ticked boxes left
// unmarked. With 25010 and 25030 present and 25010 and 25050 ticked, 25030 is removed, 25010
// passes through -25010 and back, and 25050 is created.
void TCzynnikPyly::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    if (!St) return;
    TfrmPylyDefCzynnika& d = Dialog();
    auto& Czynniki = St->DajCzynniki();
    for (int i = 0; i < Czynniki.count();) {
        const framework::TGenSpecCzynnik* c = Czynniki.object(i);
        if (c->Czynnik != this) {
            ++i;
            continue;
        }
        QCheckBox* cb = d.Box(c->ID);
        if (!cb)
            throw core::Exception(
                u"Blad wewnetrzny!Bledne przyporzadkowanie Tagow checkboxom: frmPylyDefCzynnika"_s);
        if (!cb->isChecked()) {
            // The index is not advanced after a removal, because the next factor moves into this
            // position.
            St->UsunCzynnik(i);
            continue;
        }
        cb->setProperty("Tag", -cb->property("Tag").toInt());
        ++i;
    }
    for (QCheckBox* cb : d.CheckBoxy()) {
        const int Tag = cb->property("Tag").toInt();
        if (Tag < 0) {
            // Restoring the sign lets Box find the dust again next time, and skipping the rest
            // avoids adding it twice.
            cb->setProperty("Tag", -Tag);
            continue;
        }
        if (!cb->isChecked()) continue;
        auto Czynnik = framework::TGenSpecCzynnik::Create(Tag, this, St);
        // The name is copied before the factor is moved into the list, since the pointer must not
        // be read in the same call that gives it away.
        const QString Klucz = Czynnik->Nazwa;
        St->Czynniki().append(Klucz, std::move(Czynnik));
    }
}

void TCzynnikPyly::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
}

} // namespace kelm::chemical
