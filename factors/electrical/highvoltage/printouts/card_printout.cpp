/*
 * Prints the high-voltage card in two stages: PrzedDrukiem reads the card's sources into Lista and
 * Grupy, and the bands laid out by ZbudujPasma then walk these lists. The bands are built once, in
 * the constructor, when the lists are still empty, so their handlers look at the data only while
 * printing. Counters shared between the bands say which group, device, person and protocol is
 * being printed. The group band resets the counters of the bands nested in it, and the start of
 * each pass resets them all.
 */
#include "factors/electrical/highvoltage/printouts/card_printout.h"

#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/electrical/common/printout_bands.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

using report::Band;
using report::Label;

const QString kLinia = QString(110, u'=');

// The criteria of a page printed on a device's band: a heading and one label per criterion
// with the device's mark.
struct GrupaOcen {
    QString Naglowek;
    // Label names and captions are made from the prefix and a number: "WD" with n = 3 gives the
    // captions lWD1 to lWD3 and the marks qrlWD1 to qrlWD3.
    QString Przedrostek;
    int n;
};

// The stars refer to the headings set in ZbudujPasma: *) documentation, **) shock protection, ***)
// operation, ****) persons, *****) kinds of work and ******) activities. A star changed in one
// place must be changed in the other.
QStringList legendaWys() {
    return {
        u"*)"_s,
        u"WD1 - Czy istnieje i jest dostępna dokumentacja techniczna (projekt techniczny, protokół badań odbiorczych)"_s,
        u"WD2 - Czy istnieje i jest dostępna dokumentacja eksploatacyjna (zatwierdzone instrukcje BHP, "
        u"stanowiskowe i "
        u"eksploatacji itp.)"_s,
        u"WD3 - Czy są dokumenty dotyczące oddania do eksploatacji /Czy są prowadzone oględziny, przeglądy, "
        u"pomiary "
        u"urządzeń ?"_s,
        u"**)"_s,
        u"WU1 - Czy wyniki badań i pomiarów izolacji urządzeń są zgodne z DT*"_s,
        u"WU2 - Czy istniejące osłony (obudowy) są zgodne z DT*"_s,
        u"WU3 - Czy istniejące ogrodzenia (pełne, siatkowe, poręcze) są zgodne z DT*"_s,
        u"WU4 - Czy usytuowanie niezaizolowanych (gołych) elementów urządzeń poza zasięgiem ręki jest zgodne z DT*"_s,
        u"WU5 - Czy uziemnienie ochronne ograniczające napięcia rażeniowe do wartości dopuszczalnej są zgodne z DT*"_s,
        u"WU6 - Czy środki ochronne uzupełniające (izolacja stanowiska, powłoki elektro-izolacyjne, izolacja "
        u"ochronna "
        u"itp., są zgodne z DT* "_s,
        u"***)"_s,
        u"WE1 - Czy organizacja prac jest zgodna z obowiązującymi przepisami/[instrukcjami]"_s,
        u"WE2 - Czy warunki wykonywania prac spełniają wymagania określone w przepisach/[instukcjach bhp i "
        u"eksploatacji]"_s,
        u"WE3 - Czy prace eksploatacyjne zapewniają zachowanie minimalnych odległości zbliżenia od elementów "
        u"pod "
        u"napięciem"_s,
        u"****)"_s,
        u"WS1 - Czy pracownik posiada określone przepisami badania (lekarskie, psychotechniczne, inne ..)"_s,
        u"WS2 - Czy pracownik posiada określone przepisami kwalifikacje (uprawnienia, wykształcenie)"_s,
        u"WS3 - Czy pracownik przeszedł określone przepisami szkolenia (instruktaż stanowiskowy, szkolenia bhp)"_s,
        u"WS4 - Czy pracownik posiada upoważnienia do wykonywania danego zakresu prac"_s,
        u"*****)"_s,
        u"P-1 - prace przy całkowicie wyłaczonym napięciu (urządzenie bez napięcia, brak napięcia w pobliżu)"_s,
        u"P-2a - prace w pobliżu napięcia (urządzenie bez napięcia, napięcie na urządzeniach sąsiednich)  - "
        u"urządzenie uziemione"_s,
        u"P-2b - prace w pobliżu napięcia (urządzenie bez napięcia, napięcie na urządzeniach sąsiednich)  - "
        u"urządzenie nie uziemione"_s,
        u"P-3 : przygotowanie miejsca pracy (urządzenie traktowane jako pod napięciem)"_s,
        u"P-4 : prace na urządzeniach pod napięciem wg specjalnej procedury (instrukcji)"_s,
        u"******)"_s,
        u"C-1a - obsługa (przebywanie na stanowisku, nadzór, oględziny, itp.) bez wykonywania czynności "
        u"łączeniowych"_s,
        u"C-1b - obsługa (przebywanie na stanowisku, nadzór, oględziny, itp.) z wykonywaniem czynności "
        u"łączeniowych"_s,
        u"C-2 - konserwacje"_s,
        u"C-3 - naprawy"_s,
        u"C-4 : prace kontrolno-pomiarowe"_s,
        u"C-5 - prace montażowe"_s,
    };
}

QString liczba(double v) {
    return core::FormatujLiczbe(v);
}

// A mark other than -1, 0, 1 prints the label's design text.
void pokazOcene(Label* l, int Ocena) {
    l->setCaption(TekstOcenyWydruku(Ocena).value_or(u"?"_s));
}

} // namespace

// Declares the fields the printout reads, then builds the bands and adds the counter reset to the
// report's start.
TEdPradWysR1Form::TEdPradWysR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"PCZPRADWYS"_s);
    Tbl.addField(u"PRAWDKONC"_s, FieldType::Float);
    PTbl.setTableName(u"PPRADWYSP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.setOrderBy(u"POMIARID"_s);
    ZbudujPasma();
    // Assigning the hook replaces the one already there, so the earlier one is kept and called
    // first; it is tested because it may be unset.
    report::Report::Hook baza = QuickReport.onBeforePrint;
    QuickReport.onBeforePrint = [this, baza](report::Report& r) {
        if (baza) baza(r);
        // Every pass prints from the first line again.
        m_lista = m_grupa = m_urz = m_osoba = m_prot = -1;
        m_legenda = 0;
    };
}

void TEdPradWysR1Form::PrzedDrukiem() {
    // Emptied before the check, so an empty table does not print the rows of the card read before.
    Lista.clear();
    Grupy.clear();
    if (Tbl.isEmpty()) return;
    const int Karta = Tbl.fieldByName(u"ID"_s).asInteger();
    // One snapshot for all the queries, so the list of groups and the details of each group show
    // the same state of the database even if someone saves in between.
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    // The inner join leaves out card rows without a matching source. The order by Z.ID sets the
    // order of both the list and the groups.
    db::Query q(Tr,
                u"SELECT P.POMIARID, P.NAZWASTAN, P.UDZIALPROC, Z.ID, Z.WartPw, Z.WartPc, Z.WartOr, Z.Uwagi "
                u"FROM PPRADWYSP P JOIN PZrodlPradWys Z ON Z.ID = P.IDZRODL WHERE P.ID = :K ORDER BY Z.ID"_s);
    q.bind(u"K"_s, Karta).exec();
    // Runs parallel to Lista: Zrodla[i] is the source of Lista[i], which the loop below relies on.
    QList<int> Zrodla;
    while (q.next()) {
        // The values go in as number, name, Or, Pw, Pc and share, which is not the order of the
        // SELECT: Or is column 6, Pw 4, Pc 5 and the share 2. A changed column list needs new
        // numbers here.
        Lista.append({q.value(0).toInt(), q.value(1).toString(), q.value(6).toDouble(), q.value(4).toDouble(),
                      q.value(5).toDouble(), q.value(2).toDouble()});
        Zrodla << q.value(3).toInt();
    }
    // One query for all the sources, bound again for each; NrPoz sets the printed order of the
    // protocols.
    db::Query p(Tr, u"SELECT NrProt, PrzedmZakr, DataWyst, DataWazn FROM PPradProtPom WHERE IdZrodl = :pIdZr "
                    u"AND RodzPrad = 2 ORDER BY NrPoz"_s);
    for (int i = 0; i < Zrodla.size(); ++i) {
        const std::optional<ZrodloPradWys> Z = CzytajZrodloPradWys(Tr, Zrodla[i]);
        GrupaWydruku g;
        g.NazwaStan = Lista[i].NazwaStan;
        // A source that cannot be read still gives a group with its name, so Grupy keeps one entry
        // for each row of Lista.
        if (Z) {
            g.Uwagi = Z->Uwagi;
            g.Urzadzenia = Z->Urzadzenia;
            g.Osoby = Z->Osoby;
        }
        p.bind(u"pIdZr"_s, Zrodla[i]).exec();
        while (p.next())
            g.Protokoly.append(
                {p.value(0).toString(), p.value(1).toString(), p.value(2).toDate(), p.value(3).toDate()});
        Grupy << g;
    }
}

// The handlers set here outlive this method, so they capture the label pointers by value;
// capturing the local variables by reference would leave them dangling.
void TEdPradWysR1Form::ZbudujPasma() {
    report::Report& R = QuickReport;
    WartoscKoncowa(*this, u"Końcowy wskaźnik prawdopodobieństwa"_s, [this] {
        return Tbl.isEmpty() ? QString() : liczba(Tbl.fieldByName(u"PRAWDKONC"_s).asFloat());
    });

    // ---- the list of groups
    PrimaryPMeas->control<Label>(u"lSzczDanePom"_s)
        ->setCaption(u"Wykaz rodzajów stanowisk/zawodów przy eksploatacji urządzeń WN"_s);
    // The headings and the values below them share these positions, so a column is moved in one
    // place.
    const double xOr = 400, xPw = 480, xPc = 560, xWklad = 640;
    napisKarty(PrimaryPMeas, u"lOr"_s, xOr, 18, 75, u"Or"_s);
    napisKarty(PrimaryPMeas, u"lPw"_s, xPw, 18, 75, u"Pw"_s);
    napisKarty(PrimaryPMeas, u"lPc"_s, xPc, 18, 75, u"Pc"_s);
    napisKarty(PrimaryPMeas, u"lWklad"_s, xWklad, 18, 75, u"Wkład"_s);
    // The size is asked for through a function because Lista is still empty when the bands are
    // built.
    petla(Detail, m_lista, [this] { return static_cast<int>(Lista.size()); });
    Label* poz = napisKarty(Detail, u"POMIARID"_s, 0, 0, 30);
    Label* nazwa = napisKarty(Detail, u"NAZWASTAN"_s, 35, 0, xOr - 40);
    Label* wOr = napisKarty(Detail, u"WARTOR"_s, xOr, 0, 75);
    Label* wPw = napisKarty(Detail, u"WARTPW"_s, xPw, 0, 75);
    Label* wPc = napisKarty(Detail, u"WARTPC"_s, xPc, 0, 75);
    Label* wUdz = napisKarty(Detail, u"UDZIALPROC"_s, xWklad, 0, 75);
    poBazie(Detail, [=, this](Band&) {
        const WierszGrupy& w = Lista[m_lista];
        poz->setCaption(QString::number(w.PomiarId));
        nazwa->setCaption(w.NazwaStan);
        wOr->setCaption(liczba(w.Or));
        wPw->setCaption(liczba(w.Pw));
        wPc->setCaption(liczba(w.Pc));
        // One decimal at most: a share of 12.34 keeps one decimal, and 50 prints without any.
        wUdz->setCaption(core::FormatFloat(u"0.#"_s, w.Udzial));
    });

    // ---- every group
    Band* g = QRSubDetail3;
    g->setEnabled(true);
    g->setPrintIfEmpty(false);
    // Moves to the next group before it is printed: with two groups the counter goes to 0 and 1,
    // and at 2 the band ends. The inner counters go back to -1 here, or the second group would
    // continue where the first one's devices, persons and protocols stopped.
    g->setNeedData([this] {
        m_urz = m_osoba = m_prot = -1;
        return ++m_grupa < Grupy.size();
    });
    napisKarty(g, u"lLinia1"_s, 0, 4, kSzerokoscKarty, kLinia);
    Label* nStan = napisKarty(g, u"qrlNazwaStan"_s, 0, 4 + kWierszKarty, kSzerokoscKarty);
    nStan->setBold(true);
    napisKarty(g, u"lLinia2"_s, 0, 4 + 2 * kWierszKarty, kSzerokoscKarty, kLinia);
    napisKarty(
        g, u"lUwagi"_s, 0, 4 + 3 * kWierszKarty, kSzerokoscKarty,
        u"Istotne spostrzeżenia dotyczące zaistniałych wypadków oraz awarii urządzeń i zakłóceń w ich pracy"_s);
    report::Memo* uwagi = g->addMemo(u"UWAGI"_s, 0, 4 + 4 * kWierszKarty, kSzerokoscKarty, 16);
    // Remarks can run over many lines, so the memo wraps and grows instead of cutting them off.
    uwagi->setWordWrap(true);
    uwagi->setAutoStretch(true);
    g->setHeight(8 + 5 * kWierszKarty);
    poBazie(g, [=, this](Band&) {
        nStan->setCaption(Grupy[m_grupa].NazwaStan);
        uwagi->setText(Grupy[m_grupa].Uwagi);
    });

    // ---- its devices
    Band* u = R.addSubDetail(u"qrsdUrzadzenia"_s, 20, g);
    // Grupy[m_grupa] is a valid index here because this band is nested in the group band, which
    // has already moved the counter.
    petla(u, m_urz, [this] { return static_cast<int>(Grupy[m_grupa].Urzadzenia.size()); });
    napisKarty(u, u"lKodNazwa"_s, 0, 4, 260, u"Kod i nazwa urządzenia lub grupy urządzeń: "_s);
    Label* kod = napisKarty(u, u"KODURZ"_s, 265, 4, 80);
    Label* nUrz = napisKarty(u, u"NAZWAURZ"_s, 350, 4, kSzerokoscKarty - 350);
    napisKarty(u, u"lWartPc"_s, 0, 4 + kWierszKarty, 260, u"Wartość wskaźnika Pc dla urządzenia : "_s);
    Label* pc = napisKarty(u, u"WARTPC"_s, 265, 4 + kWierszKarty, 100);
    double y = 8 + 2 * kWierszKarty;
    QList<QList<Label*>> Oceny;
    // The order matters: the handler below takes Oceny[0] for WD, Oceny[1] for WU and Oceny[2] for
    // WE, and its loops repeat the counts 3, 6 and 3.
    for (const GrupaOcen& o : {GrupaOcen{u"Dokumentacja - kryteria ogólne *)"_s, u"WD"_s, 3},
                               GrupaOcen{u"Kryteria ochrony przeciw porażeniowej **)"_s, u"WU"_s, 6},
                               GrupaOcen{u"Kryteria eksploatacyjne ***)"_s, u"WE"_s, 3}}) {
        napisKarty(u, u"l"_s + o.Przedrostek, 0, y, 260, o.Naglowek);
        QList<Label*> l;
        for (int i = 1; i <= o.n; ++i) {
            const QString n = o.Przedrostek + QString::number(i);
            // Each criterion takes 75 units, the caption first and the mark 35 further on: WD2 has
            // its caption at 340 and its mark at 375.
            napisKarty(u, u"l"_s + n, 265 + (i - 1) * 75, y, 35, n);
            l << napisKarty(u, u"qrl"_s + n, 300 + (i - 1) * 75, y, 35, u"?"_s);
        }
        Oceny << l;
        y += kWierszKarty;
    }
    y += 4;
    napisKarty(u, u"lRodzPrac"_s, 120, y, 450,
          u"Rodzaj wykonywanych prac z uwagi na warunki jej realizacji *****)"_s);
    napisKarty(u, u"lZakres"_s, 0, y + kWierszKarty, 115, u"Zakres wykonywanych czynności ******)"_s)
        ->setWordWrap(true);
    // These captions are indexed up to kKolumnyCP and kWierszeCP, so changing either constant
    // means changing the lists as well.
    const QStringList P{u"P-1"_s, u"P-2a"_s, u"P-2b"_s, u"P-3"_s, u"P-4"_s};
    const QStringList C{u"C-1a"_s, u"C-1b"_s, u"C-2"_s, u"C-3"_s, u"C-4"_s, u"C-5"_s};
    for (int p = 0; p < kKolumnyCP; ++p)
        napisKarty(u, u"lP"_s + QString::number(p + 1), 200 + p * 60, y + kWierszKarty, 55, P[p]);
    // The cells are collected row by row, so with five columns the cell of C-2 and P-3 has index 2
    // * 5 + 3 = 13. KomorkiWydrukuCP has to give its texts in the same order.
    QList<Label*> Komorki;
    for (int c = 0; c < kWierszeCP; ++c) {
        // Two lines are already taken by the heading and the P captions, so the first activity
        // starts on the third.
        const double yc = y + (c + 2) * kWierszKarty;
        napisKarty(u, u"lC"_s + QString::number(c + 1), 120, yc, 75, C[c]);
        for (int p = 0; p < kKolumnyCP; ++p)
            Komorki << napisKarty(u, u"qrlCP"_s + QString::number(c + 1) + QString::number(p + 1), 200 + p * 60,
                             yc, 55, u"-"_s);
    }
    // Eight lines below y: the heading, the P captions and six activities, plus a small margin.
    u->setHeight(y + 8 * kWierszKarty + 4);
    poBazie(u, [=, this](Band&) {
        const TGrupUrz& d = Grupy[m_grupa].Urzadzenia[m_urz];
        kod->setCaption(d.KodUrz);
        nUrz->setCaption(d.NazwaUrz);
        pc->setCaption(liczba(d.WartPc));
        for (int i = 0; i < 3; ++i)
            pokazOcene(Oceny[0][i], d.WD[i]);
        for (int i = 0; i < 6; ++i)
            pokazOcene(Oceny[1][i], d.WU[i]);
        for (int i = 0; i < 3; ++i)
            pokazOcene(Oceny[2][i], d.WE[i]);
        // Built anew for each device from its own table and region, then spread over the cells;
        // the list must hold at least as many texts as there are cells.
        const QStringList k = KomorkiWydrukuCP(d.TabCP, d.Obszar);
        for (int i = 0; i < Komorki.size(); ++i)
            Komorki[i]->setCaption(k[i]);
    });

    // ---- its persons
    Band* o = R.addSubDetail(u"qrsdOsoby"_s, kWierszKarty, g);
    // The heading and the column captions sit on a header band of their own, so they are not
    // repeated with every person.
    Band* oh = R.addSubDetailHeader(u"qrbOsoby"_s, o, 2 * kWierszKarty + 4);
    petla(o, m_osoba, [this] { return static_cast<int>(Grupy[m_grupa].Osoby.size()); });
    napisKarty(oh, u"lKrytOsob"_s, 0, 2, 300, u"Kryteria osobowe ****)"_s);
    napisKarty(oh, u"lOLp"_s, 0, 2 + kWierszKarty, 30, u"Lp."_s);
    napisKarty(oh, u"lONazwisko"_s, 35, 2 + kWierszKarty, 300, u"Nazwisko i imię pracownika"_s);
    QList<Label*> ws;
    for (int i = 1; i <= 4; ++i) {
        napisKarty(oh, u"lWS"_s + QString::number(i), 340 + (i - 1) * 70, 2 + kWierszKarty, 60,
              u"WS"_s + QString::number(i));
        // The caption is on the header band and the mark on the person's band, both at the same x:
        // 340, 410, 480 and 550 for WS1 to WS4.
        ws << napisKarty(o, u"qrlWS"_s + QString::number(i), 340 + (i - 1) * 70, 0, 60, u"?"_s);
    }
    Label* oLp = napisKarty(o, u"qrlLpOsoby"_s, 0, 0, 30);
    Label* oNazwa = napisKarty(o, u"qrlNazwisko"_s, 35, 0, 300);
    poBazie(o, [=, this](Band&) {
        const OsobaPradWys& p = Grupy[m_grupa].Osoby[m_osoba];
        // Numbered from 1 in every group.
        oLp->setCaption(QString::number(m_osoba + 1));
        oNazwa->setCaption(p.Nazwa);
        for (int i = 0; i < 4; ++i)
            pokazOcene(ws[i], p.WS[i]);
    });

    // ---- its protocols
    DodajProtokoly(R, g, m_prot, [this]() -> const QList<TPradProt>& { return Grupy[m_grupa].Protokoly; });

    // ---- the legend, once
    Legenda(QRSubDetail4, m_legenda, legendaWys());
}

} // namespace kelm::electrical
