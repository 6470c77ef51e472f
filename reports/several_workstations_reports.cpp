/*
 * Lays out and fills two printouts: the list of employees with several workstations, and the risk
 * assessment of one such employee. The base class builds the title and footer, and each derived
 * class adds nested bands that walk its data lists through position counters. A counter starts at
 * -1, the data callback of its band advances it, and the band above sets it back before the inner
 * level begins, so the order of these events matters. DaneWykazu and DaneOceny prepare the lists
 * beforehand; DaneOceny reads the ticked work rows of the current attachment, so those must
 * already exist.
 */
#include "reports/several_workstations_reports.h"

#include "reports/report_frame.h"

#include "core/delphi.h"
#include "framework/printout_layout.h"
#include "framework/structure_path.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// The usable width of the page. The rightmost labels end on it, such as the multiple at 670 + 48 =
// 718 and the print date at 540 + 178 = 718; a change here does not move them.
constexpr double kSzer = 718;

// A CR-ended path as label lines.
QString linieSciezki(const QString& Sciezka) {
    // The CRs at the end are cut first, as they would become empty lines and stretch the label:
    // "A\rB\r" gives "A\nB".
    QString s = Sciezka;
    while (s.endsWith(u'\r')) s.chop(1);
    return s.replace(u'\r', u'\n');
}

// NULL gives an invalid date. Two invalid dates compare equal, so Pominiete sees two open-ended
// employments as having the same end.
QDate dataWydr(const QVariant& v) {
    return v.isNull() ? QDate() : v.toDate();
}

report::Label* etykietaWydr(report::Band* b, const QString& nazwa, double x, double y, double w, const QString& t = {},
                        bool pogrubiona = false) {
    report::Label* l = b->addLabel(nazwa, x, y, w, 16, t);
    l->setBold(pogrubiona);
    return l;
}

// The path band and its child "Stanowisko : " of one employment, shared by both printouts.
struct PasmaZatrudnienia {
    // The labels whose captions change with each employment. pasmaZatrudnienia fills them by
    // position, so the order here must match its return.
    report::Label *Sciezka, *Stanowisko, *Od, *Do;
};
PasmaZatrudnienia pasmaZatrudnienia(report::Band* bStanowisko, report::Band* ChildBand2) {
    etykietaWydr(bStanowisko, u"qrlZatrudnienie"_s, 10, 4, 150, u"Zatrudnienie : "_s, true);
    // One caption serves as the heading of two columns; the spaces bring "Do:" roughly above the
    // label at 540.
    etykietaWydr(bStanowisko, u"qrlOdDo"_s, 400, 4, 300, u"Od:                          Do: "_s, true);
    etykietaWydr(bStanowisko, u"qrlMiejsce"_s, 10, 22, 170, u"Miejsce zatrudnienia : "_s);
    report::Label* s = etykietaWydr(bStanowisko, u"qrlSciezka"_s, 180, 22, kSzer - 190);
    // A path can take several lines, so the label wraps and grows.
    s->setWordWrap(true);
    s->setAutoStretch(true);
    etykietaWydr(ChildBand2, u"qrlNaglStan"_s, 30, 1, 100, u"Stanowisko : "_s);
    report::Label* st = etykietaWydr(ChildBand2, u"qrlStanowisko"_s, 130, 1, 260);
    st->setWordWrap(true);
    st->setAutoStretch(true);
    return {s, st, etykietaWydr(ChildBand2, u"qrlOd"_s, 400, 1, 110), etykietaWydr(ChildBand2, u"qrlDo"_s, 540, 1, 110)};
}

// "Nazwisko, Imię :", "Płeć : " and "PESEL:" of a person on a band.
void pasmoOsoby(report::Band* b, report::Label*& Nazwisko, report::Label*& Plec, report::Label*& Pesel, double y) {
    etykietaWydr(b, u"qrlNaglNazwisko"_s, 10, y, 120, u"Nazwisko, Imię :"_s, true);
    Nazwisko = etykietaWydr(b, u"qrlNazwisko"_s, 130, y, 300, {}, true);
    etykietaWydr(b, u"qrlNaglPlec"_s, 440, y, 50, u"Płeć : "_s);
    Plec = etykietaWydr(b, u"qrlPlec"_s, 490, y, 90);
    etykietaWydr(b, u"qrlNaglPesel"_s, 10, y + 18, 120, u"PESEL:"_s);
    Pesel = etykietaWydr(b, u"qrlPesel"_s, 130, y + 18, 200);
}

// The next record of a list the report runs over; at the end the position starts again.
bool nastepny(int& Poz, qsizetype Ile) {
    // With two records the position goes -1, 0, 1 and then back to -1 with false, so the same
    // report can run again from the first record. An empty list gives false at once.
    if (++Poz < Ile) return true;
    Poz = -1;
    return false;
}

} // namespace

TWydrukWieluStanowisk::TWydrukWieluStanowisk(const QString& Nazwa, double WysTytulu) {
    using report::BandType;
    Raport.setTitle(u"Raport - ocena ryzyka zawodowego"_s);
    QRBand1 = Raport.addBand(BandType::Title, Nazwa + u"Tytul"_s, WysTytulu);
    qrlDataWydr = etykietaWydr(QRBand1, u"qrlDataWydr"_s, 540, 2, 178);
    qrlDataWydr->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lTytul = QRBand1->addLabel(u"lTytul"_s, 10, 22, kSzer - 20, 36);
    lTytul->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lTytul->setBold(true);
    lTytul->setWordWrap(true);
    lTytul->setAutoStretch(true);
    // The captions are set when the run starts, because DataWydruku, Okres and the footer settings
    // can be filled in after construction, and Tytul() belongs to the derived printout, which does
    // not exist yet while this constructor runs.
    Raport.onBeforePrint = [this](report::Report&) {
        qrlDataWydr->setCaption(u"Wydrukowano : "_s + TekstDaty(DataWydruku));
        lTytul->setCaption(Tytul() + u"\n"_s + Okres);
        // No path has been printed yet in this run, so the first employment shows its own even
        // when the previous run ended under the same parent.
        m_poprzRodzic = -1;
        // The footer wraps beside the page number; the footer band as high as it.
        qrStopka->setWordWrap(true);
        // The height is worked out before the pages are laid out, at least one line of 16. A
        // footer text 48 high gives a band of 52.
        qrStopka->setHeight(std::max(16.0, framework::WysokoscTekstu(*qrStopka, NumerujStrony ? Stopka : QString())));
        PageFooter->setHeight(qrStopka->height() + 4);
    };

    PageFooter = Raport.addBand(BandType::PageFooter, u"PageFooter"_s, 20);
    qrStopka = etykietaWydr(PageFooter, u"qrStopka"_s, 10, 2, 560);
    qrsdStr = etykietaWydr(PageFooter, u"qrsdStr"_s, 600, 2, 70);
    qrLiczStr = etykietaWydr(PageFooter, u"qrLiczStr"_s, 670, 2, 48);
    PageFooter->onBeforePrint = [this](report::Band&, bool&) {
        // NumerujStrony governs the whole footer: when it is off, the footer text disappears
        // together with the page numbers.
        qrStopka->setCaption(NumerujStrony ? Stopka : QString());
        qrsdStr->setVisible(NumerujStrony);
        qrLiczStr->setVisible(NumerujStrony);
        qrsdStr->setCaption(NumerujStrony ? u"Strona "_s + QString::number(Raport.pageNumber()) : QString());
        qrLiczStr->setCaption(NumerujStrony ? u"/ "_s + QString::number(LiczbaStron) : QString());
    };
}

// ---------------------------------------------------------------------------------------------

TqrOcenaWieleStanFrm::TqrOcenaWieleStanFrm() : TWydrukWieluStanowisk(u"qrOcenaWieleStan"_s, 62) {
    using report::BandType;
    // The outer level runs over Osoby by m_o; the employments of the current person run by m_z in
    // the band below.
    Raport.setNeedData([this] { return nastepny(m_o, Osoby.size()); });
    bOsoby = Raport.addBand(BandType::Detail, u"bOsoby"_s, 44);
    pasmoOsoby(bOsoby, qrlNazwisko, qrlPlec, qrlPesel, 8);
    bOsoby->onBeforePrint = [this](report::Band&, bool&) {
        const TOsoba& o = Osoby[m_o].O;
        qrlNazwisko->setCaption(o.Nazwisko + u" "_s + o.Imie);
        qrlPlec->setCaption(TekstPlci(o.Plec, qrlPlec->caption()));
        qrlPesel->setCaption(o.Pesel);
        // Every person's first employment shows where it is.
        m_poprzRodzic = -1;
        // The employment band advances m_z before using it, so -1 makes it start at the person's
        // first employment. Without this the next person would start where the last one stopped.
        m_z = -1;
    };
    framework::CaleTeksty(bOsoby, {qrlNazwisko});

    bStanowisko = Raport.addSubDetail(u"bStanowisko"_s, 42, bOsoby);
    ChildBand2 = Raport.addChild(u"ChildBand2"_s, bStanowisko, 18);
    const PasmaZatrudnienia p = pasmaZatrudnienia(bStanowisko, ChildBand2);
    qrlSciezka = p.Sciezka;
    qrlStanowisko = p.Stanowisko;
    qrlOd = p.Od;
    qrlDo = p.Do;
    bStanowisko->setNeedData([this] { return ++m_z < Osoby[m_o].Zatrudnienia.size(); });
    bStanowisko->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        const ZatrudnienieWydruku& z = Osoby[m_o].Zatrudnienia[m_z];
        // The path is printed only when the parent element differs from that of the employment
        // before. The parents 4, 4, 9 print it for the first and third, while 4, 9, 4 print it
        // three times, as the list is ordered by date and not by place.
        Drukuj = z.Z.IdRodzStrukt != m_poprzRodzic;
        qrlSciezka->setCaption(linieSciezki(z.SciezkaRodzica));
    };
    ChildBand2->onBeforePrint = [this](report::Band&, bool&) {
        const ZatrudnienieWydruku& z = Osoby[m_o].Zatrudnienia[m_z];
        qrlStanowisko->setCaption(z.Z.KodNazwa);
        qrlOd->setCaption(TekstDaty(z.Z.DataZatr));
        qrlDo->setCaption(TekstDaty(z.Z.DataZak));
        // The parent is remembered here, after the path band has made its comparison; set earlier,
        // it would always match and no path would print.
        m_poprzRodzic = z.Z.IdRodzStrukt;
    };
}

QString TqrOcenaWieleStanFrm::Tytul() const {
    return u"Wykaz pracowników zatrudnionych równocześnie na więcej niż jednym stanowisku pracy"_s;
}

// ---------------------------------------------------------------------------------------------

TqrOcenaWieleRyzFrm::TqrOcenaWieleRyzFrm() : TWydrukWieluStanowisk(u"qrOcenaWieleRyz"_s, 62) {
    using report::BandType;
    bTytul = Raport.addChild(u"bTytul"_s, QRBand1, 82);
    pasmoOsoby(bTytul, qrlNazwisko, qrlPlec, qrlPesel, 4);
    etykietaWydr(bTytul, u"qrlNaglOcenaL"_s, 10, 44, 180, u"Ocena wyliczona łączna:"_s, true);
    qrlOcenaL = etykietaWydr(bTytul, u"qrlOcenaL"_s, 200, 44, 150, {}, true);
    etykietaWydr(bTytul, u"qrlNaglOcenaK"_s, 10, 62, 180, u"Ocena wyliczona końcowa:"_s, true);
    qrlOcenaK = etykietaWydr(bTytul, u"qrlOcenaK"_s, 200, 62, 150, {}, true);
    // The person, grades and colours are copied at print time, so the fields must be filled before
    // the run, not before construction.
    bTytul->onBeforePrint = [this](report::Band&, bool&) {
        qrlNazwisko->setCaption(Osoba.Nazwisko + u" "_s + Osoba.Imie);
        qrlPlec->setCaption(TekstPlci(Osoba.Plec, qrlPlec->caption()));
        qrlPesel->setCaption(Osoba.Pesel);
        qrlOcenaL->setCaption(OcenaL);
        qrlOcenaL->setColor(KolorL);
        qrlOcenaK->setCaption(OcenaK);
        qrlOcenaK->setColor(KolorK);
    };
    framework::CaleTeksty(bTytul, {qrlNazwisko});

    // Three levels are nested here: workstations by m_s, their sessions by m_e and the factors of
    // a session by m_c.
    Raport.setNeedData([this] { return nastepny(m_s, Stanowiska.size()); });
    bStanowisko = Raport.addBand(BandType::Detail, u"bStanowisko"_s, 42);
    ChildBand2 = Raport.addChild(u"ChildBand2"_s, bStanowisko, 18);
    const PasmaZatrudnienia p = pasmaZatrudnienia(bStanowisko, ChildBand2);
    qrlSciezka = p.Sciezka;
    qrlStanowisko = p.Stanowisko;
    qrlOd = p.Od;
    qrlDo = p.Do;
    bStanowisko->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        const Stanowisko& s = Stanowiska[m_s];
        // The sessions start again for each workstation. This is done before the decision below,
        // so it also holds when the path band itself is not printed.
        m_e = -1;
        // A workstation left out by Pominiete prints nothing: this band and ChildBand2 are
        // switched off, and the session band reports no data, so no factors follow either.
        Drukuj = !Pominiete(s) && s.Z.Z.IdRodzStrukt != m_poprzRodzic;
        qrlSciezka->setCaption(linieSciezki(s.Z.SciezkaRodzica));
    };
    ChildBand2->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        const Stanowisko& s = Stanowiska[m_s];
        Drukuj = !Pominiete(s);
        // Returning here leaves m_poprzRodzic alone, so an entry left out does not suppress the
        // path of the next one printed under the same parent.
        if (!Drukuj) return;
        qrlStanowisko->setCaption(s.Z.Z.KodNazwa);
        qrlOd->setCaption(TekstDaty(s.Z.Z.DataZatr));
        qrlDo->setCaption(TekstDaty(s.Z.Z.DataZak));
        m_poprzRodzic = s.Z.Z.IdRodzStrukt;
    };

    bSesje = Raport.addSubDetail(u"bSesje"_s, 38, bStanowisko);
    bNaglowek = Raport.addSubDetailHeader(u"bNaglowek"_s, bSesje, 20);
    auto* o = etykietaWydr(bNaglowek, u"qrlOcenaRyzyka"_s, 10, 2, kSzer - 20, u"OCENA RYZYKA"_s, true);
    o->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    bSesje->setNeedData([this] {
        const Stanowisko& s = Stanowiska[m_s];
        if (Pominiete(s)) return false;
        return ++m_e < s.Sesje.size();
    });
    etykietaWydr(bSesje, u"qrlNaglSesja"_s, 10, 2, 50, u"Sesja:"_s, true);
    qrlDataSes = etykietaWydr(bSesje, u"qrlDataSes"_s, 60, 2, 90, {}, true);
    qrlNazwaSes = etykietaWydr(bSesje, u"qrlNazwaSes"_s, 160, 2, 300, {}, true);
    QList<report::TextControl*> Naglowki;
    auto naglowek = [this, &Naglowki](const QString& n, double x, double w, const QString& t) {
        report::Label* l = bSesje->addLabel(n, x, 20, w, 16, t);
        l->setFontSize(7);
        Naglowki << l;
    };
    naglowek(u"qrlNaglCzynniki"_s, 10, 300, u"Data pomiaru    Czynniki w sesji"_s);
    naglowek(u"qrlNaglMierzony"_s, 380, 60, u"Mierzony"_s);
    naglowek(u"qrlNaglOcena"_s, 450, 150, u"Ocena ryzyka   proponowana/ zatwierdzona"_s);
    naglowek(u"qrlNaglLaczna"_s, 600, 70, u"łączna/końcowa"_s);
    naglowek(u"qrlNaglKrotnosc"_s, 670, 48, u"Krotność"_s);
    bSesje->onBeforePrint = [this](report::Band&, bool&) {
        const Sesja& s = Stanowiska[m_s].Sesje[m_e];
        qrlDataSes->setCaption(TekstDaty(s.Data));
        qrlNazwaSes->setCaption(s.Nazwa);
        // The factor band below counts up from here, so every session lists its factors from the
        // first.
        m_c = -1;
    };
    // The column headings wrap where they are too long for their columns.
    framework::CaleTeksty(bSesje, Naglowki);

    bCzynniki = Raport.addSubDetail(u"bCzynniki"_s, 18, bSesje);
    bCzynniki->setNeedData([this] { return ++m_c < Stanowiska[m_s].Sesje[m_e].Czynniki.size(); });
    qrlDataPom = etykietaWydr(bCzynniki, u"qrlDataPom"_s, 10, 1, 80);
    qrlCzynnik = etykietaWydr(bCzynniki, u"qrlCzynnik"_s, 90, 1, 285);
    qrlCzynnik->setWordWrap(true);
    qrlCzynnik->setAutoStretch(true);
    qrlMierzony = etykietaWydr(bCzynniki, u"qrlMierzony"_s, 380, 1, 60);
    qrlOcena = etykietaWydr(bCzynniki, u"qrlOcena"_s, 450, 1, 210);
    qrlKrotnosc = etykietaWydr(bCzynniki, u"qrlKrotnosc"_s, 670, 1, 48);
    bCzynniki->onBeforePrint = [this](report::Band&, bool&) {
        const Czynnik& c = Stanowiska[m_s].Sesje[m_e].Czynniki[m_c];
        qrlDataPom->setCaption(TekstDaty(c.DataPom));
        qrlCzynnik->setCaption(c.Nazwa);
        // Only 1 prints as "Tak"; a NULL in the table has become 0 and prints as "Nie".
        qrlMierzony->setCaption(c.Mierzony == 1 ? u"Tak"_s : u"Nie"_s);
        qrlOcena->setCaption(c.OcenaKomp + u"/"_s + c.OcenaKonc);
        qrlKrotnosc->setCaption(TekstKrotnosci(c.Krotnosc));
        // The multiple takes the colour of the computed grade, not of the confirmed one: code 20
        // prints olive, 30 and 40 red. The "-" of a missing multiple stays black whatever the
        // grade.
        qrlKrotnosc->setColor(c.Krotnosc == -1 ? QColor(0, 0, 0) : KolorOcenyWydruku(c.OcenaKompI));
    };
}

QString TqrOcenaWieleRyzFrm::Tytul() const {
    return u"Ocena ryzyka zawodowego dla pracownika zatrudnionego równocześnie\nna wielu stanowiskach pracy"_s;
}

// Compares the dates of the employment with those stored in the work rows. It is left out only
// when both the start and the end differ; one matching date is enough to keep it. This separates
// two employments of one person on the same workstation, which DaneOceny pairs with the same work
// rows.
bool TqrOcenaWieleRyzFrm::Pominiete(const Stanowisko& S) {
    return S.Z.Z.DataZatr != S.WowDataZatr && S.Z.Z.DataZak != S.WowDataZak;
}

// ---------------------------------------------------------------------------------------------

QList<TqrOcenaWieleStanFrm::Osoba> DaneWykazu(db::Transaction& Tr, const QList<TOsoba>& Osoby, const QDate& Od,
                                               const QDate& Do, const QSet<int>& Ukryte) {
    // The result has one entry for each person passed in, in order of surname and first name. A
    // person without employments in the period keeps an entry with an empty list.
    QList<TqrOcenaWieleStanFrm::Osoba> Lista;
    QHash<int, QString> Sciezki;
    QList<TOsoba> Kolejne = Osoby;
    // Sorts by QString's own comparison, which may order letters differently from the database.
    // The sort is stable, so people with the same surname and first name stay in the order they
    // came in.
    std::stable_sort(Kolejne.begin(), Kolejne.end(), [](const TOsoba& a, const TOsoba& b) {
        return a.Nazwisko != b.Nazwisko ? a.Nazwisko < b.Nazwisko : a.Imie < b.Imie;
    });
    // Every employee's employments and the structure read once for all of them.
    const QHash<int, QList<Zatrudnienie>> Zatrudnienia = ZatrudnieniaPracownikow(Tr, Od, Do, Ukryte);
    std::optional<framework::TSciezkiStrukt> Struktura;
    for (const TOsoba& o : Kolejne) {
        TqrOcenaWieleStanFrm::Osoba os{o, {}};
        for (const Zatrudnienie& z : Zatrudnienia.value(o.Id)) {
            if (!Sciezki.contains(z.IdRodzStrukt)) {
                // The structure is loaded at the first path needed and then reused, so a list
                // without employments does not read it at all. Sciezki keeps each finished path,
                // since many employments can share a parent.
                if (!Struktura) Struktura.emplace(Tr);
                Sciezki.insert(z.IdRodzStrukt, Struktura->Sciezka(z.IdRodzStrukt));
            }
            os.Zatrudnienia.append({z, Sciezki.value(z.IdRodzStrukt)});
        }
        Lista.append(os);
    }
    return Lista;
}

QList<TqrOcenaWieleRyzFrm::Stanowisko> DaneOceny(db::Transaction& Tr, int IdPrac, const QDate& Od, const QDate& Do,
                                                 const QSet<int>& Ukryte) {
    // Runs over the employments of the period and keeps those whose workstation has ticked work
    // rows for this person. It must use the attachment that made the rows, as all three queries
    // filter on CURRENT_CONNECTION.
    QList<TqrOcenaWieleRyzFrm::Stanowisko> Lista;
    QHash<int, QString> Sciezki;
    for (const Zatrudnienie& z : ZatrudnieniaPracownika(Tr, IdPrac, Od, Do, Ukryte)) {
        // Each distinct pair of dates in the work rows gives one entry, and no ticked row gives
        // none. The dates are stored beside the employment's own for Pominiete to compare when
        // printing.
        db::Query d(Tr, u"SELECT DISTINCT DATAZATR, DATAZAK FROM WOcenaWiele WHERE IDSTAN = :IdStan AND IDPRAC = "
                        u":IdPrac AND OCENCZYNN = 1 AND IdPolaczenia = CURRENT_CONNECTION"_s);
        d.bind(u"IdStan"_s, z.IdStan).bind(u"IdPrac"_s, IdPrac).exec();
        QList<std::pair<QDate, QDate>> Daty;
        while (d.next()) Daty.append({dataWydr(d.value(0)), dataWydr(d.value(1))});
        for (const auto& [WowZatr, WowZak] : Daty) {
            if (!Sciezki.contains(z.IdRodzStrukt))
                Sciezki.insert(z.IdRodzStrukt, framework::DajSciezkeStrukt(Tr, z.IdRodzStrukt, 0));
            TqrOcenaWieleRyzFrm::Stanowisko s{{z, Sciezki.value(z.IdRodzStrukt)}, WowZatr, WowZak, {}};
            // Only ticked rows are read, so a session with every factor unticked does not appear.
            // The sessions are found by workstation and person, not by the dates of the pair.
            db::Query q(Tr, u"SELECT DISTINCT IDSESPOM, NAZWASES, DATASES FROM WOcenaWiele WHERE IDSTAN = :IdStan "
                            u"AND IDPRAC = :IdPrac AND OCENCZYNN = 1 AND IdPolaczenia = CURRENT_CONNECTION "
                            u"ORDER BY DATASES, IDSESPOM"_s);
            q.bind(u"IdStan"_s, z.IdStan).bind(u"IdPrac"_s, IdPrac).exec();
            while (q.next()) s.Sesje.append({q.value(0).toInt(), q.value(1).toString(), dataWydr(q.value(2)), {}});
            for (TqrOcenaWieleRyzFrm::Sesja& ses : s.Sesje) {
                db::Query c(Tr, u"SELECT DATAPOM, CZYNNIK, MIERZONY, OCENAKOMP, OCENAKONC, KROTNOSC, OCENAKOMP_I "
                                u"FROM WOcenaWiele WHERE IDSESPOM = :IdSes AND IDSTAN = :IdStan AND IDPRAC = :IdPrac "
                                u"AND OCENCZYNN = 1 AND IdPolaczenia = CURRENT_CONNECTION ORDER BY CZYNNIK"_s);
                c.bind(u"IdSes"_s, ses.Id).bind(u"IdStan"_s, z.IdStan).bind(u"IdPrac"_s, IdPrac).exec();
                // A NULL multiple becomes -1, the value that TekstKrotnosci and the colour choice
                // in bCzynniki treat as "none".
                while (c.next())
                    ses.Czynniki.append({dataWydr(c.value(0)), c.value(1).toString(), c.value(2).toInt(),
                                         c.value(3).toString(), c.value(4).toString(),
                                         c.value(5).isNull() ? -1.0 : c.value(5).toDouble(), c.value(6).toInt()});
            }
            Lista.append(s);
        }
    }
    return Lista;
}

} // namespace kelm::reports
