/*
 * Lays out and fills the printout of the low-voltage card in two stages. The constructor sets up
 * the tables and builds the bands, whose callbacks keep pointers to their labels and look at the
 * data only when they run. PrzedDrukiem loads Lista, the short list of sources, and Zrodla, the
 * details, criteria and protocols of each source, inside one snapshot transaction. During printing
 * the callbacks index these lists through m_lista, m_zrodlo, m_kryt and m_prot, so PrzedDrukiem
 * has to run first and the lists must not change until printing ends.
 */
#include "factors/electrical/lowvoltage/printouts/card_printout.h"

#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/electrical/common/printout_bands.h"
#include "factors/electrical/rules/electrical_cards.h"
#include "factors/electrical/rules/low_voltage_input.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

using report::Band;
using report::Label;

// The rows of the three layouts: the caption of each, device / circuit / kind of work; the kind
// of work has the first four only.
struct WierszUkladu {
    const char16_t* Urz;
    const char16_t* Obw;
    const char16_t* Prac;
};
constexpr WierszUkladu kUklad[] = {
    {u"Pracownik :", u"Pracownik :", u"Pracownik :"},
    {u"Źródło czynnika :", u"Źródło czynnika :", u"Rodzaj wykonywanej pracy :"},
    {u"Napięcie znamionowe fazowe urządzenia lub grupy urządzeń [ V ] :",
     u"Napięcie znamionowe obwodu instalacji [ V ] :",
     u"Napięcie znamionowe urządzia lub obwodu instalacji [ V ] :"},
    {u"Warunki rażeniowe :", u"Warunki rażeniowe :", u"Warunki rażeniowe :"},
    {u"Typ układu sieciowego instalacji zasilającej urządzenie lub grupę urządzeń :",
     u"Typ układu sieciowego obwodu instalacji :", nullptr},
    {u"Rozwiązanie ochrony przeciwporażeniowej :", u"Rozwiązanie ochrony przeciwporażeniowej :", nullptr},
    {u"Klasa ochronności urządzenia lub grupy urządzeń :",
     u"Czy w obwodzie instalacji są części przewodzące dostępne lub obce, które wymagają przyłączenia "
     u"przewodu PE "
     u"lub PEN ? :",
     nullptr},
    {u"Liczba faz urządzenia lub grupy urządzeń :", u"Liczba faz obwodu instalacji :", nullptr},
    {u"Rodzaj uziemienia lub odbiornika :", u"Rodzaj uziemienia lub odbiornika :", nullptr},
    {u"Sposób użytkowania urządzenia lub grupy urządzeń :", u"Rodzaj elementów instalacji :", nullptr},
    {u"Częstość dotyku do urządzenia lub do grupy urządzeń :", u"Częstość dotyku do obwodu instalacji :",
     nullptr},
    {u"Średni czas trwania dotyku do urządzenia lub do grupy urządzeń :",
     u"Średni czas trwania dotyku do obwodu instalacji :", nullptr},
};
// Must equal the number of rows in kUklad, because the band loops index the table up to this
// value. kWierszyPracy likewise must not exceed the rows that have a Prac caption, as the later
// ones hold nullptr.
constexpr int kWierszyUkladu = 12;
constexpr int kWierszyPracy = 4;
// Indexed by ZrodloWydruku::Uklad: 0 device, 1 circuit, 2 kind of work. The order here must follow
// that numbering.
const char16_t* const kNazwyZrodla[] = {u"Nazwa urządzenia lub grupy urządzeń :",
                                        u"Nazwa obwodu instalacji :", u"Nazwa wykonywanej czynności :"};

// The leading "*)" answers the same mark in the "Wartość parametru *)" heading of the criteria
// table.
QStringList legendaNis() {
    return {
        u"*)"_s,
        u"Idn [mA] - znamionowy prąd różnicowy wyłącznika różnicowoprądowego"_s,
        u"Lwy [] - liczba poleceń pracy w roku przy urządzeniach elektroenergetycznych o napięciu do 1 kV"_s,
        u"Rp [kO] - rezystancja progowa"_s,
        u"Rst [kO] - rezystancja stanowiska"_s,
        u"Tuksiw [s] - czas zadziałania urządzenia do kontroli stanu izolacji"_s,
        u"Twon [s] - zas zadziałania wyłącznika ochronnego napięciowego"_s,
        u"Twr [s] - czas zadziałania wyłącznika różnicowoprądowego"_s,
        u"Tup [s] - czas zadziałania urządzenia przetężeniowego"_s,
        u"Tk4 [a] - czas pomiędzy kontrolami urządzenia elektrycznego odbiorczego"_s,
        u"Tk3 [a] - czas pomiędzy kontrolami urządzenia do kontroli stanu izolacji"_s,
        u"Tk2 [a] - czas pomiędzy kontrolami wyłącznika różnicowoprądowego"_s,
        u"Tk1 [a] - czas pomiędzy kontrolami stanu ochrony przeciwporażeniowej"_s,
        u"Up [V] - napiecie po stronie pierwotnej'"_s};
}

// The fixed lists of the input window by their list numbers.
const QList<PozycjaListy>* listaStala(int IdPoz) {
    // Circuit lists carry the device number plus 100. Lists 6 and 106 share the same items, while
    // 7/107 and 9/109 differ. Any other number gives nullptr, which the caller has to test.
    switch (IdPoz) {
    case 6:
    case 106:
        return &RozwiazaniaOchrony();
    case 7:
        return &KlasyOchronnosci();
    case 107:
        return &CzesciPrzewodzace();
    case 9:
        return &UziemieniaUrzadzenia();
    case 109:
        return &UziemieniaObwodu();
    }
    return nullptr;
}

} // namespace

TEdPradNisR1Form::TEdPradNisR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"PCZPRADNIS"_s);
    // The bands fetch both fields by name while printing, so a field dropped here must also go
    // from the callbacks in ZbudujPasma.
    Tbl.addField(u"PRAWDKONC"_s, FieldType::Float);
    Tbl.addField(u"PRZEDZ2PRAWD"_s, FieldType::Float);
    PTbl.setTableName(u"PPRADNISP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.setOrderBy(u"POMIARID"_s);
    ZbudujPasma();
    // Assigning onBeforePrint replaces the hook already there, so it is kept by value and run
    // first.
    report::Report::Hook baza = QuickReport.onBeforePrint;
    QuickReport.onBeforePrint = [this, baza](report::Report& r) {
        if (baza) baza(r);
        // The row counters start one before the first row, because the source band increments
        // before it compares. Resetting them here lets the same form print again from the
        // beginning instead of from where the last run stopped.
        m_lista = m_zrodlo = m_kryt = m_prot = -1;
        m_legenda = 0;
    };
}

// Names read from DDanePradNis win; the fixed lists are searched only when the pair of list number
// and item code is not among them. A code found in neither place gives an empty string, so the row
// prints its caption with no value.
QString TEdPradNisR1Form::DajNazweElementu(int IdPoz, int NrElPoz) const {
    const auto it = m_elementy.constFind({IdPoz, NrElPoz});
    if (it != m_elementy.cend()) return *it;
    if (const QList<PozycjaListy>* l = listaStala(IdPoz))
        for (const PozycjaListy& p : *l)
            if (p.Kod == NrElPoz) return p.Nazwa;
    return {};
}

// The lists are emptied before the check for an empty table, so a form used again without a card
// does not print the sources of the previous one.
void TEdPradNisR1Form::PrzedDrukiem() {
    Lista.clear();
    Zrodla.clear();
    m_elementy.clear();
    if (Tbl.isEmpty()) return;
    const int Karta = Tbl.fieldByName(u"ID"_s).asInteger();
    // One snapshot covers all the queries, so the source list, the answers and the protocols agree
    // even if someone saves the card meanwhile.
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    db::Query e(Tr, u"SELECT IdPoz, NrElPoz, Nazwa FROM DDanePradNis"_s);
    e.exec();
    while (e.next())
        m_elementy.insert({e.value(0).toInt(), e.value(1).toInt()}, e.value(2).toString());
    db::Query l(Tr, u"SELECT POMIARID, NAZWAZRODL, PRAWDCZASTK, UDZIALPROC FROM PPRADNISP WHERE ID = :K "
                    u"ORDER BY POMIARID"_s);
    l.bind(u"K"_s, Karta).exec();
    while (l.next())
        Lista.append(
            {l.value(0).toInt(), l.value(1).toString(), l.value(2).toDouble(), l.value(3).toDouble()});

    // The inner join leaves out list rows whose IDZRODL matches no stored source: they still print
    // in the short list, but get no detail section. The details go by source id, the short list by
    // POMIARID, so the two orders can differ.
    db::Query z(Tr, u"SELECT Z.ID, P.NAZWAZRODL FROM PPRADNISP P JOIN PZrodlPradNis Z ON Z.ID = P.IDZRODL "
                    u"WHERE P.ID = :K ORDER BY Z.ID"_s);
    z.bind(u"K"_s, Karta).exec();
    QList<std::pair<int, QString>> Id;
    while (z.next())
        Id.append({z.value(0).toInt(), z.value(1).toString()});
    // A criterion may be stored under its number or the negative of it; an answer with IDKryterium
    // 3 finds a row with 3 or -3.
    db::Query k(Tr, u"SELECT Kryterium, IlPar, NazwyPar FROM KWPradNis WHERE IDWariantu = :W AND "
                    u"(IdKryterium = :K OR IdKryterium = -:K)"_s);
    // Prepared once like the criteria query above and bound again for each source; rows with
    // another RodzPrad are left out.
    db::Query p(Tr, u"SELECT NrProt, PrzedmZakr, DataWyst, DataWazn FROM PPradProtPom WHERE IdZrodl = :pIdZr "
                    u"AND RodzPrad = 1 ORDER BY NrPoz"_s);
    for (const auto& [IdZr, Nazwa] : Id) {
        // A source that cannot be read is skipped whole, so Zrodla may be shorter than Id and must
        // not be matched to it by index.
        const std::optional<ZrodloPradNis> Z = CzytajZrodlo(Tr, IdZr);
        if (!Z) continue;
        ZrodloWydruku w;
        w.Nazwa = Nazwa;
        // TypPrac is tested first, since ZrodlCzyn matters only when it is 1. For example, TypPrac
        // 1 with ZrodlCzyn 2 gives layout 1 (circuit), and TypPrac 2 gives layout 2 whatever
        // ZrodlCzyn holds.
        w.Uklad = Z->TypPrac != 1 ? 2 : Z->ZrodlCzyn == 1 ? 0 : 1;
        // Shifts to the circuit's lists: the protection solution is looked up in list 6 for a
        // device and in 106 for a circuit. Lists 1 and 2 are common to both and take no shift.
        const int o = w.Uklad == 1 ? 100 : 0;
        // The values are matched to the captions by position alone, so both branches must keep the
        // row order of kUklad: four values here, twelve below.
        if (w.Uklad == 2) {
            w.Wartosci = {DajNazweElementu(1, Z->TypPrac), DajNazweElementu(213, Z->RodzPrac),
                          QString::number(Z->NapZmian), DajNazweElementu(204, Z->WarRaz)};
        } else {
            w.Wartosci = {DajNazweElementu(1, Z->TypPrac),
                          DajNazweElementu(2, Z->ZrodlCzyn),
                          QString::number(Z->NapZmian),
                          DajNazweElementu(o + 4, Z->WarRaz),
                          DajNazweElementu(o + 5, Z->TypUkl),
                          DajNazweElementu(o + 6, Z->RozwOchr),
                          DajNazweElementu(o + 7, Z->KlasOchr),
                          DajNazweElementu(o + 8, Z->LiczFaz),
                          DajNazweElementu(o + 9, Z->RodzUziem),
                          DajNazweElementu(o + 10, Z->SposUzytk),
                          DajNazweElementu(o + 11, Z->CzestDotyk),
                          DajNazweElementu(o + 12, Z->CzasTrwDotyk)};
        }
        for (const OdpKryteriumPradNis& a : CzytajOdpowiedzi(Tr, IdZr)) {
            LiniaKryterium lk;
            lk.Lp = a.IDKryterium;
            k.bind(u"W"_s, a.IDWariantu).bind(u"K"_s, a.IDKryterium).exec();
            int IlPar = 0;
            QString NazwyPar;
            // Without a matching row the criterion still prints, with an empty name and a
            // parameter count of 0.
            if (k.next()) {
                lk.Kryterium = k.value(0).toString();
                IlPar = k.value(1).toInt();
                NazwyPar = k.value(2).toString();
            }
            // Reads the result to its end before the query is bound again for the next answer.
            while (k.next()) {
            }
            // Any value other than 1 prints as NIE.
            lk.Spelnione = a.Speln == 1 ? u"TAK"_s : u"NIE"_s;
            lk.Wklad = TekstWkladu(a.WKladKryt);
            lk.Parametry = TekstParametrowKryterium(IlPar, a.Speln, NazwyPar, a.WPar);
            w.Kryteria << lk;
        }
        p.bind(u"pIdZr"_s, IdZr).exec();
        while (p.next())
            w.Protokoly.append(
                {p.value(0).toString(), p.value(1).toString(), p.value(2).toDate(), p.value(3).toDate()});
        Zrodla << w;
    }
}

// Runs once, from the constructor, before any data is loaded. Values are therefore set in
// callbacks, and these capture the local label pointers by copy, because the locals are gone by
// the time the callbacks run.
void TEdPradNisR1Form::ZbudujPasma() {
    report::Report& R = QuickReport;
    WartoscKoncowa(*this,
                   u"Ryzyko wypadków śmiertelnych wyrażone prawdopodobieństwem zaistnienia takich zdarzeń"_s,
                   [this] {
                       // Tested at print time, so an empty table gives a blank value instead of a
                       // field read.
                       return Tbl.isEmpty() ? QString()
                                            : core::FormatujLiczbe(Tbl.fieldByName(u"PRAWDKONC"_s).asFloat());
                   });
    // "dopuszczalna": the card's own upper threshold.
    PrimaryMeas->setHeight(50);
    for (const QString& n : {u"lWartDop"_s, u"lDopuszczalna"_s})
        PrimaryMeas->control(n)->setVisible(true);
    Label* dop = PrimaryMeas->control<Label>(u"lDopuszczalna"_s);
    poBazie(PrimaryMeas, [this, dop](Band&) {
        dop->setCaption(Tbl.isEmpty() ? QString()
                                      : core::FormatujLiczbe(Tbl.fieldByName(u"PRZEDZ2PRAWD"_s).asFloat()));
    });

    // ---- the list of sources
    PrimaryPMeas->control<Label>(u"lSzczDanePom"_s)
        ->setCaption(u"Nazwa źródła czynnika (urządzenia, instalacji, itp.)"_s);
    napisKarty(PrimaryPMeas, u"lRyzCz"_s, 480, 18, 110, u"Ryzyko cząstk."_s);
    napisKarty(PrimaryPMeas, u"lUdzial"_s, 600, 18, 110, u"Udział %"_s);
    petla(Detail, m_lista, [this] { return static_cast<int>(Lista.size()); });
    Label* poz = napisKarty(Detail, u"POMIARID"_s, 0, 0, 30);
    Label* nazwa = napisKarty(Detail, u"NAZWAZRODL"_s, 35, 0, 440);
    Label* prawd = napisKarty(Detail, u"PRAWDCZASTK"_s, 480, 0, 110);
    Label* udz = napisKarty(Detail, u"UDZIALPROC"_s, 600, 0, 110);
    poBazie(Detail, [=, this](Band&) {
        const WierszListy& w = Lista[m_lista];
        poz->setCaption(QString::number(w.PomiarId));
        nazwa->setCaption(w.Nazwa);
        prawd->setCaption(core::FormatFloat(u"0.## E+"_s, w.Prawd));
        udz->setCaption(core::FormatFloat(u"0.#"_s, w.Udzial));
    });

    // ---- every source
    Band* s = QRSubDetail3;
    s->setEnabled(true);
    s->setPrintIfEmpty(false);
    // Moving to the next source also rewinds its criteria and protocols. Without this the nested
    // bands would go on from the counters left by the previous source and lose rows.
    s->setNeedData([this] {
        m_kryt = m_prot = -1;
        return ++m_zrodlo < Zrodla.size();
    });
    Band* sh = R.addSubDetailHeader(u"qrbZrodla"_s, s, 22);
    napisKarty(sh, u"lSzczZrodla"_s, 0, 2, kSzerokoscKarty,
          u"Szczegółowe dane pomiarowe dla każdego źródła czynnika (urządzenia, instalacji, itp.)"_s)
        ->setBold(true);
    Label* lNazwy = napisKarty(s, u"qrlNazwaZr"_s, 4, 4, 330);
    Label* nZr = napisKarty(s, u"NAZWAZRODL2"_s, 340, 4, kSzerokoscKarty - 344);
    nZr->setBold(true);
    report::Shape* ramka =
        s->addShape(u"qrsRamka"_s, report::Shape::Kind::Rectangle, 0, 24, kSzerokoscKarty, 237);
    QList<Label*> Opisy, Wartosci;
    QList<report::Shape*> Linie;
    for (int i = 0; i < kWierszyUkladu; ++i) {
        // Rows are 19 apart: the first starts at 28 and the twelfth at 28 + 11 * 19 = 237, inside
        // the frame that ends at 24 + 237 = 261.
        const double y = 28 + i * 19;
        Opisy << napisKarty(s, u"qrlOpis"_s + QString::number(i + 1), 4, y, 430);
        Wartosci << napisKarty(s, u"qrlWart"_s + QString::number(i + 1), 440, y, kSzerokoscKarty - 444);
        // The first row has no line above it, so the line of row i is Linie[i - 1].
        if (i > 0)
            Linie << s->addShape(u"qrsLinia"_s + QString::number(i), report::Shape::Kind::HorLine, 0, y - 2,
                                 kSzerokoscKarty, 1);
    }
    Opisy.first()->setWordWrap(false);
    // The seventh row holds the long circuit question about the PE or PEN conductor, which needs
    // to wrap.
    Opisy[6]->setWordWrap(true);
    poBazie(s, [=, this](Band& b) {
        const ZrodloWydruku& z = Zrodla[m_zrodlo];
        lNazwy->setCaption(QString::fromUtf16(kNazwyZrodla[z.Uklad]));
        nZr->setCaption(z.Nazwa);
        const int n = z.Uklad == 2 ? kWierszyPracy : kWierszyUkladu;
        // The same labels serve every source, so visibility is set both ways; otherwise a device
        // printed after a kind of work would keep its last eight rows hidden.
        for (int i = 0; i < kWierszyUkladu; ++i) {
            const bool widoczny = i < n;
            const WierszUkladu& w = kUklad[i];
            const char16_t* opis = z.Uklad == 0 ? w.Urz : z.Uklad == 1 ? w.Obw : w.Prac;
            Opisy[i]->setVisible(widoczny);
            Wartosci[i]->setVisible(widoczny);
            if (i > 0) Linie[i - 1]->setVisible(widoczny);
            // Leaves before the caption is used, as it is nullptr for the hidden rows of a kind of
            // work.
            if (!widoczny) continue;
            Opisy[i]->setCaption(QString::fromUtf16(opis));
            Wartosci[i]->setCaption(z.Wartosci.value(i));
        }
        // The kind of work's shorter layout.
        b.setHeight(z.Uklad == 2 ? 128 : 275);
        ramka->setHeight(z.Uklad == 2 ? 91 : 237);
    });

    // ---- its criteria
    Band* k = R.addSubDetail(u"qrsdKryteria"_s, kWierszKarty, s);
    Band* kh = R.addSubDetailHeader(u"qrbKryteria"_s, k, 2 * kWierszKarty + 4);
    // The row count is asked for the current source, so m_zrodlo must already point at a valid
    // one; the parent band sees to that by advancing first.
    petla(k, m_kryt, [this] { return static_cast<int>(Zrodla[m_zrodlo].Kryteria.size()); });
    napisKarty(kh, u"lKryteria"_s, 0, 2, kSzerokoscKarty,
          u"Szczegółowe dane pomiarowe związane z oceną kryteriów"_s)
        ->setBold(true);
    // The left edges 0, 35, 360, 475 and 560 repeat those of the detail labels below; move a
    // column in both places.
    napisKarty(kh, u"lKLp"_s, 0, 2 + kWierszKarty, 30, u"Lp."_s);
    napisKarty(kh, u"lKNazwa"_s, 35, 2 + kWierszKarty, 320, u"Nazwa kryterium"_s);
    napisKarty(kh, u"lKSpeln"_s, 360, 2 + kWierszKarty, 110, u"Czy jest spełnione ?"_s);
    napisKarty(kh, u"lKWklad"_s, 475, 2 + kWierszKarty, 80, u"Wkład"_s);
    napisKarty(kh, u"lKParam"_s, 560, 2 + kWierszKarty, 158, u"Wartość parametru *)"_s);
    Label* kLp = napisKarty(k, u"IDKRYTERIUM"_s, 0, 0, 30);
    report::Memo* kNazwa = k->addMemo(u"KRYTERIUM"_s, 35, 0, 320, 16);
    // Long criterion names wrap, and the memo grows with them instead of being cut at its height
    // of 16.
    kNazwa->setWordWrap(true);
    kNazwa->setAutoStretch(true);
    Label* kSpeln = napisKarty(k, u"SPELN"_s, 360, 0, 110);
    Label* kWklad = napisKarty(k, u"WKLADKRYT"_s, 475, 0, 80);
    Label* kPar = napisKarty(k, u"qrlParametry"_s, 560, 0, 158);
    poBazie(k, [=, this](Band&) {
        const LiniaKryterium& l = Zrodla[m_zrodlo].Kryteria[m_kryt];
        kLp->setCaption(QString::number(l.Lp));
        kNazwa->setText(l.Kryterium);
        kSpeln->setCaption(l.Spelnione);
        kWklad->setCaption(l.Wklad);
        kPar->setCaption(l.Parametry);
    });

    // ---- its protocols
    DodajProtokoly(R, s, m_prot, [this]() -> const QList<TPradProt>& { return Zrodla[m_zrodlo].Protokoly; });

    // ---- the legend, once
    Legenda(QRSubDetail4, m_legenda, legendaNis());
}

} // namespace kelm::electrical
