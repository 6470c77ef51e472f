/*
 * Prints workstations by risk category or by exceeded action threshold, and holds the dialog that
 * chooses between these lists and the multiplicity list. The dialog derives its mode from its
 * check boxes, builds the matching form, hands it SQL fragments for the chosen structure and
 * factors, and releases the queries after printing. In the two forms the bands nest from factor
 * through structure element to workstation, with the risk level on top in the category lists. A
 * band's handler sets the parameters or key of the query below it, so it has to run before the
 * child band is read.
 */
#include "reports/exceedance_reports.h"

#include "core/program_state.h"
#include "core/report_data.h"
#include "core/window_style.h"
#include "framework/printout_layout.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/data_source.h"
#include "platform/ui/prompter.h"
#include "platform/ui/tcolor.h"
#include "reports/id_lists.h"
#include "reports/multiplicity_report.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// Without a valid date in the program state the lists refer to today. The threshold form calls
// this again from its band handlers, so the state has to stay the same from UstawDane to the end
// of the printout.
QDate dzienOdniesienia() {
    const QDate d = core::programState().DataStanu;
    return d.isValid() ? d : QDate::currentDate();
}

// The element alive at the reference date, the factor still on it, its latest session on or before
// the reference date and the result of that session.
const QString kE =
    u" (OStrukt.DataUtw <= :nowdata AND (OStrukt.DataUsun >= :nowdata OR OStrukt.DataUsun IS NULL)) "
    u" AND OStrukt.Id = OczStan.IdStan AND OczStan.IdCzynn = PCzynSes.IdCzynn AND OStrukt.Id = OSesPom.IdStan "
    u" AND OSesPom.Id = (SELECT MAX(s.Id) FROM OSesPom s WHERE s.IdStan = OStrukt.Id AND s.Data <= :nowdata) "
    u" AND OSesPom.Id = PCzynSes.IdSesjaPom "_s;
// The employment row of the result's year.
const QString kZatrudn = u" AND PCzynSes.Rok = OZatrudn.Rok AND OZatrudn.IdStan = OStrukt.Id "_s;
// A worker group at the level and employed there in the result's year.
const QString kG = kZatrudn + u" AND ((PCzynSes.OcenaM = :ocena AND OZatrudn.Mezczyzni > 0) "
                              u" OR (PCzynSes.OcenaK = :ocena AND OZatrudn.Kobiety > 0) "
                              u" OR (PCzynSes.OcenaMl = :ocena AND OZatrudn.Mlodociani > 0)) "_s;
// Kept apart from kE because two users of kE go without it: the juveniles' sum per factor, and the
// threshold list, whose comparison of DataPom with :pomdata rejects a null date anyway.
const QString kZmierzony = u" AND PCzynSes.DataPom IS NOT NULL "_s;

report::Label* naglowek(report::Band* b, const QString& nazwa, double x, double y, double w, const QString& t) {
    auto* l = b->addLabel(nazwa, x, y, w, 16, t);
    l->setBold(true);
    return l;
}

// Stacks the titles from 8 down in steps of 20 and moves lTytNazw under the last one. Two titles
// stand at 8 and 28, y ends at 48 and lTytNazw goes to 50; with one title it goes to 30.
void tytuly(TRamkaRaportu& F, const QStringList& Teksty) {
    double y = 8;
    int n = 0;
    for (const QString& t : Teksty) {
        auto* l = F.ChildBand1->addLabel(u"qrlTytul"_s + QString::number(++n), 14, y, 692, 18, t);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setBold(true);
        y += 20;
    }
    F.lTytNazw->setTop(y + 2);
}

} // namespace

// The code of a level is matched by equality with OcenaM, OcenaK and OcenaMl, so Duze has to add
// two levels, 40 and 30. The order here is the order of the printout: with Duze and Male but not
// Srednie it runs 40, 30, 10. With nothing chosen the list is empty.
QList<PoziomPrzekroczenia> PoziomyPrzekroczen(bool Duze, bool Srednie, bool Male) {
    QList<PoziomPrzekroczenia> l;
    if (Duze) l << PoziomPrzekroczenia{u" Praca wzbroniona"_s, 40} << PoziomPrzekroczenia{u" Ryzyko duże "_s, 30};
    if (Srednie) l << PoziomPrzekroczenia{u" Ryzyko średnie "_s, 20};
    if (Male) l << PoziomPrzekroczenia{u" Ryzyko małe "_s, 10};
    return l;
}

// A value equal to its limit does not exceed it: measured 85 against 85 gives false, 86 gives
// true. For 30001 one pair over its limit is enough, so 80 against 85 together with 140 against
// 135 gives true. Other factor ids have no comparison here and give false.
bool PrzekroczonaWartoscDopuszczalna(int IdCzynn, const WartosciProgu& W) {
    switch (IdCzynn) {
    case 10100:
    case 10200: return !(W.Dopuszczalna >= W.Zmierzona);
    case 30001: return !(W.Dopuszczalna >= W.Zmierzona && W.Dopuszczalna2 >= W.Zmierzona2);
    default: return false;
    }
}

// The earliest measurement day the threshold list accepts, itself included. It is bound as
// :pomdata in the report's queries and in the dialog's factor list, so both keep the same limit.
QDate DataProguDzialania() {
    return QDate(2005, 8, 27);
}

// ---------------------------------------------------------------------------------------------
// The category lists.

TQRPrzekroczenia::TQRPrzekroczenia(bool Liczby_)
    : TRamkaRaportu(*opisRamki(Liczby_ ? u"TQRPrzekroczeniaZNar"_s : u"TQRPrzekroczeniaBezNar"_s)), Liczby(Liczby_) {
    using report::BandType;
    // Both layouts come from this constructor. Without Liczby the count labels are not created,
    // which is why the handlers test Liczby before they call a counting method.
    const double szer = SzerokoscPasm();
    tytuly(*this, {u"Zestawienie stanowisk  zakwalifikowanych do poszczególnych kategorii  ryzyka"_s,
                   u"wg oceny proponowanej (łącznej) w :"_s});

    bPrzekr = Raport.addBand(BandType::Detail, u"bPrzekr"_s, Liczby ? 66 : 30);
    auto* ramka = bPrzekr->addShape(u"shPrzekr"_s, report::Shape::Kind::Rectangle, 0, 4, szer, Liczby ? 58 : 22);
    ramka->setPen(Qt::black);
    lPrzekroczenie = bPrzekr->addLabel(u"lPrzekroczenie"_s, 10, 7, 400, 16);
    lPrzekroczenie->setBold(true);
    if (Liczby) {
        naglowek(bPrzekr, u"lNaglStan"_s, 10, 25, 180, u"Liczba stanowisk ogółem :"_s);
        lStanowiska = bPrzekr->addLabel(u"lStanowiska"_s, 190, 25, 60, 16);
        naglowek(bPrzekr, u"lNaglOsob"_s, 10, 43, 210, u"Liczba osób, w tym   mężczyźni :"_s);
        lMezczyzni = bPrzekr->addLabel(u"lMezczyzni"_s, 222, 43, 60, 16);
        naglowek(bPrzekr, u"lNaglK"_s, 290, 43, 60, u"kobiety :"_s);
        lKobiety = bPrzekr->addLabel(u"lKobiety"_s, 352, 43, 60, 16);
        naglowek(bPrzekr, u"lNaglMl"_s, 420, 43, 90, u"młodociani :"_s);
        lMlodociani = bPrzekr->addLabel(u"lMlodociani"_s, 512, 43, 60, 16);
    }
    // Runs for each level row. The factor query gets the level here, before bCzynn is read;
    // otherwise the band would list factors for the level before.
    bPrzekr->onBeforePrint = [this](report::Band&, bool&) {
        lPrzekroczenie->setCaption(m_poziomy->value(u"TEKST"_s).toString());
        if (Liczby) liczbyPoziomu();
        m_czyn->setParams({{u"nowdata"_s, m_dane.DataStanu}, {u"ocena"_s, ocena()}});
    };

    bCzynn = Raport.addSubDetail(u"bCzynn"_s, Liczby ? 56 : 20, bPrzekr);
    naglowek(bCzynn, u"lNaglCzynn"_s, 10, 2, 70, u"Czynnik :"_s);
    auto* eNazwa = bCzynn->addField(u"eNazwa"_s, u"NAZWA"_s, 80, 2, szer - 80, 16);
    eNazwa->setBold(true);
    if (Liczby) {
        auto* opis = bCzynn->addLabel(u"lNaglNaraz"_s, 10, 20, szer - 20, 16,
                                      u"Liczba osób narażonych na powyższy czynnik w wybranym elemencie struktury "
                                      u"organizacyjnej; w tym "_s);
        opis->setWordWrap(true);
        bCzynn->addLabel(u"lNaglCzM"_s, 30, 38, 80, 16, u"mężczyźni :"_s);
        lCzynM = bCzynn->addLabel(u"lCzynM"_s, 110, 38, 60, 16);
        bCzynn->addLabel(u"lNaglCzK"_s, 180, 38, 60, 16, u"kobiety :"_s);
        lCzynK = bCzynn->addLabel(u"lCzynK"_s, 240, 38, 60, 16);
        bCzynn->addLabel(u"lNaglCzMl"_s, 310, 38, 80, 16, u"młodociani :"_s);
        lCzynMl = bCzynn->addLabel(u"lCzynMl"_s, 390, 38, 60, 16);
    }
    // With counts on, liczbyCzynnika both fills the labels and decides whether the factor is
    // printed.
    bCzynn->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        // A factor no exposed person counts for is left out with its workstations.
        Drukuj = !Liczby || liczbyCzynnika();
        // Hiding the factor's band alone would leave its elements in the printout, so bStrukt,
        // with bStan nested below it, is switched along. It is set in both directions, because a
        // factor left out must not suppress the elements of the next one.
        bStrukt->setEnabled(Drukuj);
        m_struktCzyn->setParams({{u"nowdata"_s, m_dane.DataStanu}, {u"ocena"_s, ocena()}});
        // The statement returns the elements of all factors at the level, with the factor id in
        // KLUCZ. The key picks the rows of the current factor, so going to the next factor changes
        // the key while date and level stay.
        m_struktCzyn->setKey(czynnik());
    };
    // Reset for each factor, so that nothing remembered about the structure path of one factor's
    // elements carries over to the next.
    bCzynn->onAfterPrint = [this](report::Band&, bool) { PoprzStrukt.clear(); };
    framework::CaleTeksty(bCzynn, {eNazwa});

    // The source exists only between UstawDane and ZwolnijDane; outside that span the element id
    // is 0.
    DodajPasmoStruktury(Raport.addSubDetail(u"bStrukt"_s, 17, bCzynn),
                        [this] { return m_struktCzyn ? m_struktCzyn->value(u"ID"_s).toInt() : 0; });
    bStan = Raport.addSubDetail(u"bStan"_s, 18, bStrukt);
    naglowek(bStan, u"lNaglStanow"_s, 20, 1, 90, u"Stanowisko : "_s);
    // With counts the name ends at 110 + 420 = 530, short of the men's column at 540, and a longer
    // text wraps and stretches the label. Without counts it takes the rest of the band.
    qrlStan = bStan->addLabel(u"qrlStan"_s, 110, 1, Liczby ? 420 : szer - 110, 16);
    qrlStan->setWordWrap(true);
    qrlStan->setAutoStretch(true);
    if (Liczby) {
        lStanM = bStan->addLabel(u"lStanM"_s, 540, 1, 50, 16);
        lStanK = bStan->addLabel(u"lStanK"_s, 600, 1, 50, 16);
        lStanMl = bStan->addLabel(u"lStanMl"_s, 660, 1, 50, 16);
    }
    // DodajPasmoStruktury has already given bStrukt a handler for the path. It is taken over and
    // called first, since a plain assignment would drop it; the new part then points the
    // workstation query at the current element.
    const auto sciezka = std::move(bStrukt->onBeforePrint);
    bStrukt->onBeforePrint = [this, sciezka](report::Band& b, bool& Drukuj) {
        sciezka(b, Drukuj);
        m_stanCzyn->setParams({{u"nowdata"_s, m_dane.DataStanu}, {u"ocena"_s, ocena()}, {u"idczynn"_s, czynnik()}});
        m_stanCzyn->setKey(m_struktCzyn->value(u"ID"_s).toInt());
    };
    bStan->onBeforePrint = [this](report::Band&, bool&) {
        qrlStan->setCaption(m_stanCzyn->value(u"KOD"_s).toString() + u" "_s +
                            m_stanCzyn->value(u"SKROTNAZWA"_s).toString());
        if (Liczby) liczbyStanowiska();
    };
}

TQRPrzekroczenia::~TQRPrzekroczenia() = default;

// Gives 0 while no data is set, as czynnik does.
int TQRPrzekroczenia::ocena() const {
    return m_poziomy ? m_poziomy->value(u"OCENA"_s).toInt() : 0;
}

int TQRPrzekroczenia::czynnik() const {
    return m_czyn ? m_czyn->value(u"ID"_s).toInt() : 0;
}

// Runs a statement with one figure on the transaction given to UstawDane. Callers share one
// parameter set among several statements, so only the names a statement contains are bound: the
// workstation count in liczbyPoziomu, for example, has no :RokZ.
QString TQRPrzekroczenia::suma(const QString& Sql, const db::Params& P) const {
    db::Query& q = m_tr->prepared(Sql);
    const QStringList Nazwy = q.parameterNames();
    for (const auto& [Nazwa, Wartosc] : P)
        if (Nazwy.contains(Nazwa, Qt::CaseInsensitive)) q.bind(Nazwa, Wartosc);
    q.exec();
    // An empty sum prints "0".
    return q.next() && !q.value(0).isNull() ? QString::number(q.value(0).toLongLong()) : u"0"_s;
}

// Fills the totals in the level's header. The person labels are set to 0 first, because a level
// without workstations returns before the sums and would otherwise show the figures of the level
// printed before it.
void TQRPrzekroczenia::liczbyPoziomu() {
    for (report::Label* l : {lMezczyzni, lKobiety, lMlodociani})
        l->setCaption(u"0"_s);
    const db::Params P{{u"nowdata"_s, m_dane.DataStanu}, {u"ocena"_s, ocena()}, {u"RokZ"_s, m_dane.DataStanu.year()}};
    // The joins give a row for each matching factor, so DISTINCT counts a workstation with three
    // factors at the level once. kG also requires a group at the level with employees in the year
    // of the result; a workstation without them is not counted.
    lStanowiska->setCaption(suma(u"SELECT COUNT(DISTINCT OStrukt.Id) FROM OStrukt, OSesPom, OCzStan, PCzynSes, "
                                 u"DCzynn, OZatrudn "_s +
                                     m_dane.WarunekStrukt + kE + kZmierzony + kG +
                                     u" AND PCzynSes.IdCzynn = DCzynn.Id "_s + m_dane.FiltrCzynn,
                                 P));
    if (lStanowiska->caption() == u"0"_s) return;
    // Per group: the employees of the year of the reference date at the workstations whose result
    // for that group is at the level.
    const struct {
        report::Label* l;
        const char16_t *Ocena, *Kolumna;
    } grupy[] = {{lMezczyzni, u"OcenaM", u"Mezczyzni"}, {lMlodociani, u"OcenaMl", u"Mlodociani"},
                 {lKobiety, u"OcenaK", u"Kobiety"}};
    // The workstations are chosen by IN and not by a join, so that their employees are added once
    // however many factors match: 5 men with three factors at the level give 5, where a join would
    // give 15.
    for (const auto& g : grupy)
        g.l->setCaption(suma(u" SELECT SUM(OZatrudn."_s + QString::fromUtf16(g.Kolumna) +
                                 u") FROM OZatrudn WHERE OZatrudn.Rok = :RokZ AND OZatrudn.IdStan IN ("
                                 u" SELECT OStrukt.Id FROM OStrukt, OSesPom, OCzStan, PCzynSes, DCzynn "_s +
                                 m_dane.WarunekStrukt + kE + kZmierzony + u" AND PCzynSes.OcenaKomp <> 0 AND PCzynSes."_s +
                                 QString::fromUtf16(g.Ocena) + u" = :ocena AND PCzynSes.IdCzynn = DCzynn.Id "_s +
                                 m_dane.FiltrCzynn + u")"_s,
                             P));
}

// Sums the employees exposed to the current factor, by group, and returns false when all three
// sums are 0. The employment year is that of the result here, while the level's totals take the
// year of the reference date: for a 2022 result and a reference date in 2024 the factor shows the
// staff of 2022 and the level that of 2024.
bool TQRPrzekroczenia::liczbyCzynnika() {
    const db::Params P{{u"nowdata"_s, m_dane.DataStanu}, {u"ocena"_s, ocena()}, {u"idczynn"_s, czynnik()}};
    const auto sumaGrupy = [&](const QString& Kolumna, const QString& Ocena, bool Zmierzony) {
        return suma(u" SELECT SUM(OZatrudn."_s + Kolumna + u") FROM OStrukt, OSesPom, OCzStan, PCzynSes, OZatrudn "_s +
                        m_dane.WarunekStrukt + kE + (Zmierzony ? kZmierzony : QString()) + u" AND PCzynSes."_s +
                        Ocena + u" = :ocena AND PCzynSes.IdCzynn = :idczynn "_s + kZatrudn,
                    P);
    };
    lCzynM->setCaption(sumaGrupy(u"Mezczyzni"_s, u"OcenaM"_s, true));
    lCzynK->setCaption(sumaGrupy(u"Kobiety"_s, u"OcenaK"_s, true));
    // The juveniles' sum counts results without a measurement date as well.
    lCzynMl->setCaption(sumaGrupy(u"Mlodociani"_s, u"OcenaMl"_s, false));
    // The captions serve as the result, which relies on suma returning exactly "0" for no row, a
    // null sum and a zero sum alike.
    return !(lCzynM->caption() == u"0"_s && lCzynK->caption() == u"0"_s && lCzynMl->caption() == u"0"_s);
}

void TQRPrzekroczenia::liczbyStanowiska() {
    m_liczbyStan->setParams({{u"nowdata"_s, m_dane.DataStanu}, {u"ocena"_s, ocena()}, {u"idczynn"_s, czynnik()}});
    m_liczbyStan->setKey(m_stanCzyn->value(u"ID"_s).toInt());
    // No band is bound to this source, so nothing else moves it to its row. GROUP BY OStrukt.Id
    // leaves at most one row for the workstation set as key.
    m_liczbyStan->first();
    // An empty sum prints "0".
    const auto liczba = [this](const QString& Grupa) {
        // A group not at the level is null, because the CASE has no ELSE: a workstation with 4 men
        // at the level and women below it prints 4, 0, 0.
        const QVariant v = m_liczbyStan->value(Grupa);
        return v.isNull() || !v.isValid() ? u"0"_s : QString::number(v.toLongLong());
    };
    lStanM->setCaption(liczba(u"M"_s));
    lStanK->setCaption(liczba(u"K"_s));
    lStanMl->setCaption(liczba(u"ML"_s));
}

// Tr is kept by pointer and used by suma during printing, so it must stay alive until ZwolnijDane.
// Only the level rows are filled here; level, factor and workstation reach the queries later, from
// the band handlers.
void TQRPrzekroczenia::UstawDane(db::Transaction& Tr, const Dane& D) {
    m_tr = &Tr;
    m_dane = D;
    m_poziomy = std::make_unique<report::TableDataSource>(QStringList{u"TEKST"_s, u"OCENA"_s});
    for (const PoziomPrzekroczenia& p : D.Poziomy)
        m_poziomy->addRow({p.Tekst, p.Ocena});
    // Sorting by id after the name keeps two factors of the same name in a fixed order. The id is
    // what czynnik hands to the queries further down.
    m_czyn = std::make_unique<core::QuerySource>(
        Tr, u" SELECT DISTINCT DCzynn.Nazwa, DCzynn.Id FROM OStrukt, OczStan, OSesPom, PCzynSes, OZatrudn, DCzynn "_s +
                D.WarunekStrukt + kE + kZmierzony + kG + u" AND PCzynSes.IdCzynn = DCzynn.Id "_s + D.FiltrCzynn +
                u" ORDER BY 1, 2"_s);
    // The elements of every factor at the level, in tree order.
    m_struktCzyn = std::make_unique<core::GroupedQuerySource>(
        Tr,
        u" SELECT DISTINCT PCzynSes.IdCzynn AS KLUCZ, OStrukt.Id, TMPIDPOZ.Poz FROM OStrukt, OczStan, OSesPom, "
        u" PCzynSes, OZatrudn, TMPIDPOZ "_s +
            D.WarunekStrukt + kE + kZmierzony + kG + u" AND OStrukt.Id = TMPIDPOZ.Id ORDER BY 3"_s,
        u"KLUCZ"_s);
    // The line of every workstation with the factor at the level.
    m_stanCzyn = std::make_unique<core::GroupedQuerySource>(
        Tr,
        u" SELECT DISTINCT OStrukt.Id AS KLUCZ, OStrukt.SkrotNazwa, OStrukt.Kod, OStrukt.Id FROM OStrukt, OczStan, "
        u" OSesPom, PCzynSes, OZatrudn "_s +
            D.WarunekStrukt + kE + kZmierzony + kG + u" AND PCzynSes.IdCzynn = :idczynn "_s,
        u"KLUCZ"_s);
    // The employees of every workstation of the year of its result, per group whose result is at the
    // level.
    m_liczbyStan = std::make_unique<core::GroupedQuerySource>(
        Tr,
        u" SELECT OStrukt.Id AS KLUCZ, SUM(CASE WHEN PCzynSes.OcenaM = :ocena THEN OZatrudn.Mezczyzni END) AS M, "
        u" SUM(CASE WHEN PCzynSes.OcenaK = :ocena THEN OZatrudn.Kobiety END) AS K, "
        u" SUM(CASE WHEN PCzynSes.OcenaMl = :ocena THEN OZatrudn.Mlodociani END) AS ML "
        u" FROM OStrukt, OSesPom, OCzStan, PCzynSes, OZatrudn "_s +
            D.WarunekStrukt + kE + kZmierzony + u" AND PCzynSes.IdCzynn = :idczynn "_s + kZatrudn +
            u" GROUP BY OStrukt.Id"_s,
        u"KLUCZ"_s);
    // The levels drive the report itself and the other three sources drive the nested bands.
    // m_liczbyStan stays unbound, as liczbyStanowiska reads it directly.
    Raport.setDataSource(m_poziomy.get());
    bCzynn->setDataSource(m_czyn.get());
    bStrukt->setDataSource(m_struktCzyn.get());
    bStan->setDataSource(m_stanCzyn.get());
}

// The bands hold plain pointers to the sources, so they are detached before the sources are
// destroyed. The call also works on a form that never got data, since resetting an empty pointer
// does nothing.
void TQRPrzekroczenia::ZwolnijDane() {
    Raport.setDataSource(nullptr);
    for (report::Band* b : {bCzynn, bStrukt, bStan})
        b->setDataSource(nullptr);
    m_liczbyStan.reset();
    m_stanCzyn.reset();
    m_struktCzyn.reset();
    m_czyn.reset();
    m_poziomy.reset();
    m_tr = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The action-threshold list.

QString TfrmPrzekrProgDz::WarunekProgu(bool Duze) {
    // Each measurement table is read only for its own factor: a database without rows of one of
    // them still lists the others.
    const QString Halas = Duze ? u""_s : u" AND PHalf.ZmPoz > PHalf.ProgDzPoz"_s;
    // With Duze the value comparisons drop out and a row of sufficient Wersja is enough; the risk
    // code in Rel then decides alone.
    const QString Konc = Duze ? u""_s : u" AND PDrgKonc.RownPrzyspDrgK > PDrgKonc.ProgDz"_s;
    const QString Ogln = Duze ? u""_s : u" AND PDrgOgln.RownPrzyspDrgO > PDrgOgln.ProgDz"_s;
    // From 30 up takes in both codes of the high levels, 30 and 40. Below 30 the measured value
    // must also be over the action threshold: a result with OcenaM 20, 5 men and ZmPoz 83 against
    // ProgDzPoz 80 is listed without Duze and missing with it.
    const QString Rel = Duze ? u" >= 30"_s : u" < 30"_s;
    // The text starts with AND and refers to PCzynSes, OZatrudn and OStrukt, so a statement that
    // takes it in must have these tables in its FROM and a condition before it.
    return u" AND ((PCzynSes.IdCzynn = 30001 AND EXISTS (SELECT 1 FROM PHalf WHERE PHalf.IdSesjaPom = "
           u"PCzynSes.IdSesjaPom AND PHalf.Wersja >= 3"_s +
           Halas +
           u")) OR (PCzynSes.IdCzynn = 10100 AND EXISTS (SELECT 1 FROM PDrgKonc WHERE PDrgKonc.IdSesjaPom = "
           u"PCzynSes.IdSesjaPom AND PDrgKonc.Wersja >= 2"_s +
           Konc +
           u")) OR (PCzynSes.IdCzynn = 10200 AND EXISTS (SELECT 1 FROM PDrgOgln WHERE PDrgOgln.IdSesjaPom = "
           u"PCzynSes.IdSesjaPom AND PDrgOgln.Wersja >= 2"_s +
           Ogln + u"))) AND ((PCzynSes.OcenaM"_s + Rel + u" AND OZatrudn.Mezczyzni > 0) OR (PCzynSes.OcenaK"_s + Rel +
           u" AND OZatrudn.Kobiety > 0) OR (PCzynSes.OcenaMl"_s + Rel + u" AND OZatrudn.Mlodociani > 0)) "_s +
           kZatrudn;
}

TfrmPrzekrProgDz::TfrmPrzekrProgDz() : TRamkaRaportu(*opisRamki(u"TfrmPrzekrProgDz"_s)) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    tytuly(*this, {u"Zestawienie stanowisk, na których przekroczona jest wartość progu działania"_s});

    bCzynnik = Raport.addBand(BandType::Detail, u"bCzynnik"_s, 22);
    naglowek(bCzynnik, u"lNaglCzynn"_s, 10, 4, 70, u"Czynnik :"_s);
    auto* eNazwa = bCzynnik->addField(u"eNazwa"_s, u"NAZWA"_s, 80, 4, szer - 80, 16);
    eNazwa->setBold(true);
    // The element query takes the factor as a parameter, not as a key, so it has to be given the
    // new id for each factor before bStrukt is read.
    bCzynnik->onBeforePrint = [this](report::Band&, bool&) {
        m_struktCzyn->setParams({{u"nowdata"_s, dzienOdniesienia()},
                                 {u"pomdata"_s, DataProguDzialania()},
                                 {u"id"_s, m_czyn->value(u"ID"_s).toInt()}});
    };
    bCzynnik->onAfterPrint = [this](report::Band&, bool) { PoprzStrukt.clear(); };
    framework::CaleTeksty(bCzynnik, {eNazwa});
    DodajPasmoStruktury(Raport.addSubDetail(u"bStrukt"_s, 17, bCzynnik),
                        [this] { return m_struktCzyn ? m_struktCzyn->value(u"ID"_s).toInt() : 0; });
    const auto sciezka = std::move(bStrukt->onBeforePrint);
    // Narrows the workstation query to the current element and factor after the path handler has
    // run.
    bStrukt->onBeforePrint = [this, sciezka](report::Band& b, bool& Drukuj) {
        sciezka(b, Drukuj);
        m_stanCzyn->setParams({{u"ID"_s, m_struktCzyn->value(u"ID"_s).toInt()},
                               {u"nowdata"_s, dzienOdniesienia()},
                               {u"pomdata"_s, DataProguDzialania()},
                               {u"idczynn"_s, m_czyn->value(u"ID"_s).toInt()}});
    };
    bStan = Raport.addSubDetail(u"bStan"_s, 18, bStrukt);
    qrlStan = bStan->addLabel(u"qrlStan"_s, 40, 1, szer - 40, 16);
    qrlStan->setWordWrap(true);
    qrlStan->setAutoStretch(true);
    bStan->onBeforePrint = [this](report::Band&, bool&) {
        QString t = m_stanCzyn->value(u"KOD"_s).toString() + u" "_s + m_stanCzyn->value(u"SKROTNAZWA"_s).toString();
        // The session id comes with the workstation row, so the mark refers to the very result
        // that put the workstation on the list. The first mark also turns on the footnote, which
        // is in time because the summary band prints after the details.
        if (oznaczony(m_czyn->value(u"ID"_s).toInt(), m_stanCzyn->value(u"IDSESJAPOM"_s).toInt())) {
            t += u" *"_s;
            qrlPrzekrNDN->setVisible(true);
        }
        qrlStan->setCaption(t);
    };
    bPodsum = Raport.addBand(BandType::Summary, u"bPodsum"_s, 24);
    qrlPrzekrNDN = bPodsum->addLabel(u"qrlPrzekrNDN"_s, 10, 6, 400, 16, u"*) przekroczona również wartość dopuszczalna"_s);
}

TfrmPrzekrProgDz::~TfrmPrzekrProgDz() = default;

// The dialog keeps this form for further printouts, so a footnote switched on by an earlier run
// has to be hidden again before the next.
void TfrmPrzekrProgDz::PrzedRaportem() {
    qrlPrzekrNDN->setVisible(false);
}

// Tells whether the session's result is over the permissible value too. Each statement selects the
// measured value before its limit, the order in which the columns are read below; a new factor
// needs the same order here and a case in PrzekroczonaWartoscDopuszczalna.
bool TfrmPrzekrProgDz::oznaczony(int IdCzynn, int IdSesji) const {
    QString Sql;
    switch (IdCzynn) {
    case 10100: Sql = u"SELECT FIRST 1 PrzyspDrgK01, WartDopKM01 FROM PDrgKonc WHERE IdSesjaPom = :S"_s; break;
    case 10200: Sql = u"SELECT FIRST 1 PrzyspDrgO01, WartDopOM01 FROM PDrgOgln WHERE IdSesjaPom = :S"_s; break;
    case 30001: Sql = u"SELECT FIRST 1 ZmPoz, DopPoz, ZmSzcz, DopSzcz FROM PHalf WHERE IdSesjaPom = :S"_s; break;
    default: return false;
    }
    db::Query& q = m_tr->prepared(Sql);
    q.bind(u"S"_s, IdSesji).exec();
    WartosciProgu W;
    if (q.next()) {
        W.Zmierzona = q.value(0).toDouble();
        W.Dopuszczalna = q.value(1).toDouble();
        // Only the statement for 30001 has a third and fourth column.
        if (IdCzynn == 30001) {
            W.Zmierzona2 = q.value(2).toDouble();
            W.Dopuszczalna2 = q.value(3).toDouble();
        }
    }
    return PrzekroczonaWartoscDopuszczalna(IdCzynn, W);
}

// The threshold condition is built once and shared by the three queries, so a factor, its elements
// and their workstations are selected by the same test.
void TfrmPrzekrProgDz::UstawDane(db::Transaction& Tr, const Dane& D) {
    m_tr = &Tr;
    const QString WP = WarunekProgu(D.Duze);
    // This query gets its parameters at once because no band above it could set them. The two
    // below it wait for the handlers of bCzynnik and bStrukt.
    m_czyn = std::make_unique<core::QuerySource>(
        Tr,
        u" SELECT DISTINCT DCzynn.Nazwa, DCzynn.Id FROM OStrukt, OczStan, OSesPom, PCzynSes, OZatrudn, DCzynn "_s +
            D.WarunekStrukt + kE + u" AND PCzynSes.DataPom >= :pomdata "_s + WP +
            u" AND PCzynSes.IdCzynn = DCzynn.Id "_s + D.FiltrCzynn + u" ORDER BY 1, 2"_s,
        db::Params{{u"nowdata"_s, D.DataStanu}, {u"pomdata"_s, DataProguDzialania()}});
    // TMPIDPOZ supplies the tree order through Poz. It is an inner join, so an element without a
    // row there drops out together with its workstations.
    m_struktCzyn = std::make_unique<core::QuerySource>(
        Tr, u" SELECT DISTINCT OStrukt.Id, TMPIDPOZ.Poz FROM OStrukt, OczStan, OSesPom, PCzynSes, OZatrudn, TMPIDPOZ "_s +
                D.WarunekStrukt + kE + u" AND PCzynSes.DataPom >= :pomdata AND PCzynSes.IdCzynn = :id "_s + WP +
                u" AND OStrukt.Id = TMPIDPOZ.Id ORDER BY 2"_s);
    // The structure condition is not repeated, as :ID is an element the query above has already
    // let through.
    m_stanCzyn = std::make_unique<core::QuerySource>(
        Tr, u" SELECT DISTINCT OStrukt.SkrotNazwa, OStrukt.Kod, OStrukt.Id, PCzynSes.IdSesjaPom FROM OStrukt, OczStan, "
            u"OSesPom, PCzynSes, OZatrudn WHERE OStrukt.Id = :ID AND "_s +
                kE + u" AND PCzynSes.DataPom >= :pomdata AND PCzynSes.IdCzynn = :idczynn "_s + WP);
    Raport.setDataSource(m_czyn.get());
    bStrukt->setDataSource(m_struktCzyn.get());
    bStan->setDataSource(m_stanCzyn.get());
}

// The sources go after the bands have let go of them, and m_tr is cleared because the transaction
// is not owned here.
void TfrmPrzekrProgDz::ZwolnijDane() {
    Raport.setDataSource(nullptr);
    bStrukt->setDataSource(nullptr);
    bStan->setDataSource(nullptr);
    m_stanCzyn.reset();
    m_struktCzyn.reset();
    m_czyn.reset();
    m_tr = nullptr;
}

// ---------------------------------------------------------------------------------------------
// The dialog.

TfrmPrzekroczenia::TfrmPrzekroczenia(QWidget* parent)
    : TDialogRaportu(
          [] {
              // The base class needs the settings before the dialog's own body runs, so a lambda
              // called on the spot assembles them.
              Ustawienia u{u"frmPrzekroczenia"_s,
                           u"Zestawienie stanowisk  o określonej krotności NDS/NDN lub kategorii ryzyka wg oceny łącznej"_s,
                           KontekstPomocy, Okres::Brak, ListaCzynnikow::ZWyborem};
              u.KolumnaListy = u"OStrukt.Id"_s;
              return u;
          }(),
          parent) {
    gbMain = new QGroupBox(this);
    gbMain->setObjectName(u"gbMain"_s);
    auto* lz = new QHBoxLayout(gbMain);
    // Creates a ticked range box without a caption; cbPrzekrWartClick supplies the text for the
    // mode. The connection is to clicked, which setChecked does not emit, so the mode methods can
    // change boxes without starting each other's handlers.
    const auto pole = [this, lz](const QString& Nazwa, ui::TColor Kolor) {
        auto* c = new QCheckBox(gbMain);
        c->setObjectName(Nazwa);
        c->setChecked(true);
        core::ustawKolor(c, Kolor);
        lz->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this] { CosClick(); });
        return c;
    };
    cbMale = pole(u"cbMale"_s, ui::clLime);
    cbSrednie = pole(u"cbSrednie"_s, ui::clYellow);
    cbDuze = pole(u"cbDuze"_s, ui::clRed);
    pOpcje->addWidget(gbMain);

    rgLNar = new QGroupBox(u"Drukować liczbę osób narażonych?"_s, this);
    rgLNar->setObjectName(u"rgLNar"_s);
    auto* lr = new QHBoxLayout(rgLNar);
    rbTak = new QRadioButton(u"Tak"_s, rgLNar);
    rbTak->setObjectName(u"rbTak"_s);
    rbNie = new QRadioButton(u"Nie"_s, rgLNar);
    rbNie->setObjectName(u"rbNie"_s);
    rbNie->setChecked(true);
    lr->addWidget(rbTak);
    lr->addWidget(rbNie);
    pOpcje->addWidget(rgLNar);
    for (QRadioButton* r : {rbTak, rbNie})
        connect(r, &QRadioButton::clicked, this, [this] { rgLNarClick(); });

    cbPrzekrWart = new QCheckBox(u"Wartości krotności NDS/NDN"_s, this);
    cbPrzekrWart->setObjectName(u"cbPrzekrWart"_s);
    cbProg = new QCheckBox(u"Przekroczona wartość progu działania"_s, this);
    cbProg->setObjectName(u"cbProg"_s);
    pOpcje->addWidget(cbPrzekrWart);
    pOpcje->addWidget(cbProg);
    connect(cbPrzekrWart, &QCheckBox::clicked, this, [this] { cbPrzekrWartClick(); });
    connect(cbProg, &QCheckBox::clicked, this, [this] { cbProgClick(); });

    // Opens in multiplicity mode.
    cbPrzekrWart->setChecked(true);
    // Ticking the box from code emits no clicked signal, so the handler is called by hand to set
    // captions and enabled states.
    cbPrzekrWartClick();
}

TfrmPrzekroczenia::~TfrmPrzekroczenia() = default;

// The widgets are the only record of the mode. The multiplicity box is tested first and wins over
// the threshold box, and the Tak button matters only when both are unticked.
TfrmPrzekroczenia::Tryb TfrmPrzekroczenia::TrybRaportu() const {
    if (cbPrzekrWart->isChecked()) return Tryb::Krotnosc;
    if (cbProg->isChecked()) return Tryb::ProgDzialania;
    return rbTak->isChecked() ? Tryb::KategorieZLiczbami : Tryb::KategorieBezLiczb;
}

// The same three boxes serve as multiplicity ranges or as risk categories, so their captions
// change with the mode while their ticks stay.
void TfrmPrzekroczenia::cbPrzekrWartClick() {
    if (cbPrzekrWart->isChecked()) {
        gbMain->setTitle(u" Zakres krotności (NDS/NDN): "_s);
        cbMale->setText(u"0 - 0,5"_s);
        cbSrednie->setText(u"0,5 - 1 "_s);
        cbDuze->setText(u"powyżej 1"_s);
        // Unticking from code does not run cbProgClick, so cbMale, which the threshold mode
        // disables, is enabled again here.
        cbProg->setChecked(false);
        cbProg->setEnabled(false);
        cbMale->setEnabled(true);
        rbNie->setChecked(true);
        rgLNar->setEnabled(false);
    } else {
        gbMain->setTitle(u" Kategorie ryzyka : "_s);
        cbMale->setText(u"MAŁE"_s);
        cbSrednie->setText(u"ŚREDNIE"_s);
        cbDuze->setText(u"DUŻE"_s);
        cbProg->setEnabled(true);
        rgLNar->setEnabled(true);
    }
}

// The threshold mode locks the controls that belong to the other modes. Entering it leaves Srednie
// ticked and Duze unticked; leaving it ticks both. cbMale keeps its tick and is only disabled.
void TfrmPrzekroczenia::cbProgClick() {
    const bool Prog = cbProg->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(rgLNar), static_cast<QWidget*>(cbPrzekrWart),
                       static_cast<QWidget*>(cbMale)})
        w->setEnabled(!Prog);
    cbSrednie->setChecked(true);
    cbDuze->setChecked(!Prog);
    // The first node again: the factor list of the mode.
    if (tvStrukt->model() && tvStrukt->model()->rowCount() > 0) {
        tvStrukt->setCurrentIndex(tvStrukt->model()->index(0, 0));
        tvStruktClick();
    }
    UstawWyborCzynnikow(1);
    ZaznaczCzynniki(1, lbCzynniki);
}

void TfrmPrzekroczenia::rgLNarClick() {
    // Only the variant with counts warns: it runs four sums for a level with workstations and
    // three for each factor on top of the list queries.
    if (rbTak->isChecked())
        ui::prompter().information(
            windowTitle(), u"Wybrana opcja: Drukuj liczbę osób narażonych\n\r może spowodować dłuższy czas oczekiwania na wynik "_s,
            this);
    WybierzWezelPonownie();
}

// Conditions for the factors offered for choice. They repeat the date and latest-session rules of
// kE but test neither the risk level nor employment, so a factor offered here can still give no
// line in the category or threshold list. A change to those rules in kE has to be made here too.
QString TfrmPrzekroczenia::WarunkiListyCzynnikow() const {
    const QString Wspolne =
        u" (OStrukt.DataUtw <= :nowdata AND (OStrukt.DataUsun >= :nowdata OR OStrukt.DataUsun IS NULL)) AND "
        u" OStrukt.Id = OSesPom.IdStan AND "
        u" OSesPom.Id = (SELECT MAX(s.Id) FROM OSesPom s WHERE s.IdStan = OStrukt.Id AND s.Data <= :nowdata) AND "
        u" OSesPom.Id = PCzynSes.IdSesjaPom AND "_s;
    if (TrybRaportu() == Tryb::ProgDzialania)
        return Wspolne + u" PCzynSes.DataPom >= :pomdata AND PCzynSes.IdCzynn = DCzynn.Id "
                         u" AND DCzynn.Id IN (30001, 10100, 10200) "_s;
    return Wspolne + u" PCzynSes.DataPom IS NOT NULL AND PCzynSes.OcenaKomp <> 0 AND PCzynSes.IdCzynn = DCzynn.Id "_s;
}

// Only the threshold mode's conditions contain :pomdata.
db::Params TfrmPrzekroczenia::ParametryListyCzynnikow() const {
    return {{u"nowdata"_s, dzienOdniesienia()}, {u"pomdata"_s, DataProguDzialania()}};
}

// Each form is built when its mode is first used and then kept by the dialog, so state left from
// one printout must be reset before the next.
TRamkaRaportu& TfrmPrzekroczenia::FormaRaportu() {
    switch (TrybRaportu()) {
    case Tryb::Krotnosc:
        if (!m_krotn) m_krotn = std::make_unique<TQRPrzekrNDSBezNar>();
        return *m_krotn;
    case Tryb::ProgDzialania:
        if (!m_prog) m_prog = std::make_unique<TfrmPrzekrProgDz>();
        return *m_prog;
    case Tryb::KategorieBezLiczb:
        if (!m_bezNar) m_bezNar = std::make_unique<TQRPrzekroczenia>(false);
        return *m_bezNar;
    case Tryb::KategorieZLiczbami:
        if (!m_zNar) m_zNar = std::make_unique<TQRPrzekroczenia>(true);
        return *m_zNar;
    }
    // Control must not get here: a new mode needs a case above, otherwise the behaviour is
    // undefined.
    Q_UNREACHABLE();
}

QString TfrmPrzekroczenia::NazwaPliku() const {
    switch (TrybRaportu()) {
    case Tryb::Krotnosc: return u"PrzekrNDS"_s;
    case Tryb::ProgDzialania: return u"PrzekrProgDzial"_s;
    case Tryb::KategorieBezLiczb: return u"PrzekrNar"_s;
    case Tryb::KategorieZLiczbami: return u"Przekr"_s;
    }
    return {};
}

void TfrmPrzekroczenia::PrzygotujZapytania(db::Transaction& Tr) {
    // Called for its side effect: the cases below use m_krotn and m_prog without a test, and this
    // creates the form of the current mode.
    FormaRaportu();
    // Ends in an open AND so that kE can follow directly; a statement using it must add a
    // condition.
    const QString WarunekStrukt = u" WHERE "_s + WarunekStruktury(u"OStrukt.Id"_s) + u" AND "_s;
    const QString FiltrCzynn = FiltrCzynnikow(u"DCzynn.Id"_s);
    switch (TrybRaportu()) {
    case Tryb::Krotnosc: {
        // The multiplicity list gathers its entries from the measurements themselves.
        TQRPrzekrNDSBezNar::Zakresy Z{cbDuze->isChecked(), cbSrednie->isChecked(), cbMale->isChecked()};
        // Left unset when all factors are selected, which keeps that case apart from a list of
        // chosen ones.
        std::optional<QList<int>> Czynniki;
        if (!WszystkieCzynniki()) Czynniki = WybraneCzynniki();
        m_krotn->UstawDane(ZbierzPrzekroczenia(Tr, IdStanowisk(), Czynniki), Z);
        break;
    }
    case Tryb::ProgDzialania:
        // Of the range boxes only cbDuze is passed on: ticked it asks for results from 30 up,
        // unticked for those below 30.
        m_prog->UstawDane(Tr, {cbDuze->isChecked(), WarunekStrukt, FiltrCzynn, dzienOdniesienia()});
        break;
    case Tryb::KategorieBezLiczb:
    case Tryb::KategorieZLiczbami:
        FormaKategorii(TrybRaportu() == Tryb::KategorieZLiczbami)
            ->UstawDane(Tr, {PoziomyPrzekroczen(cbDuze->isChecked(), cbSrednie->isChecked(), cbMale->isChecked()),
                             WarunekStrukt, FiltrCzynn, dzienOdniesienia()});
        break;
    }
}

// Goes through all the forms instead of asking for the current mode, so the release does not
// depend on the state of the check boxes. Forms not built yet are null.
void TfrmPrzekroczenia::PoWydruku() {
    if (m_krotn) m_krotn->ZwolnijDane();
    if (m_prog) m_prog->ZwolnijDane();
    if (m_bezNar) m_bezNar->ZwolnijDane();
    if (m_zNar) m_zNar->ZwolnijDane();
}

} // namespace kelm::reports
