/*
 * Gathers the measured multiplicities from the latest session of the given workstations and prints
 * them by range, factor, structural unit and workstation. ZbierzPrzekroczenia reads the database
 * in parts and returns a flat list in descending name order; UstawDane hands that list and the
 * chosen ranges to the report. While printing, the range band has UlozZakres regroup the list for
 * its range, and the nested bands walk the result through the shared counters m_c, m_j and m_s.
 * UstawDane must therefore run before printing, and ZwolnijDane only after it.
 */
#include "reports/multiplicity_report.h"

#include <QHash>
#include <algorithm>

#include "core/number_format.h"
#include "framework/measurement.h"
#include "framework/measurement_bulk.h"
#include "framework/printout_layout.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/id_blocks.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/data_source.h"
#include "reports/employment_on_date.h"

using namespace Qt::StringLiterals;

namespace kelm::reports {

// Limits belong to the lower range: exactly 1 gives 2 and exactly 0.5 gives 1, while 1.01 gives 3.
// A negative value gives 0, a range UstawDane never adds a row for, so such an entry is not
// printed.
int ZakresKrotnosci(float m) {
    if (m > 1) return 3;
    if (m > 0.5f) return 2;
    if (m >= 0) return 1;
    return 0;
}

QString TekstZakresu(int Zakres) {
    switch (Zakres) {
    case 3: return u" powyżej NDS/NDN "_s;
    case 2: return u" 0.5 - 1 NDS/NDN "_s;
    case 1: return u" 0 - 0.5 NDS/NDN "_s;
    default: return {};
    }
}

// The colour follows the measurement's grade, not the multiplicity itself, so two lines showing
// the same number may differ in colour. Grades not listed print black.
QColor KolorKrotnosci(int OcenaKomp) {
    switch (OcenaKomp) {
    case 10: return QColor(0, 128, 0);
    case 20: return QColor(128, 128, 0);
    case 30:
    case 40: return QColor(255, 0, 0);
    default: return QColor(0, 0, 0);
    }
}

// Expects a list already in descending name order, since the place is found by binary search.
// Adding A to C, A, A puts it last, the same place that appending and then calling
// UporzadkujPrzekroczenia would give.
void DodajPrzekroczenie(QList<TPrzekrNDSN>& Lista, const TPrzekrNDSN& P) {
    // The list runs from the last name to the first; a name added again goes after its equals.
    const auto i = std::partition_point(Lista.cbegin(), Lista.cend(),
                                        [&](const TPrzekrNDSN& x) { return !(x.NazwaCzynn < P.NazwaCzynn); });
    Lista.insert(i, P);
}

// The sort must be stable: entries of one name keep the order in which they were gathered, and
// UlozZakres relies on the descending order.
void UporzadkujPrzekroczenia(QList<TPrzekrNDSN>& Lista) {
    std::stable_sort(Lista.begin(), Lista.end(),
                     [](const TPrzekrNDSN& a, const TPrzekrNDSN& b) { return b.NazwaCzynn < a.NazwaCzynn; });
}

// Groups the entries of one range by factor, then by unit. The hashes hold positions instead of
// pointers because appending to Wynik may move its elements.
QList<CzynnikZakresu> UlozZakres(const QList<TPrzekrNDSN>& Lista, int Zakres) {
    QList<CzynnikZakresu> Wynik;
    QHash<int, qsizetype> Czynniki;                  // IdCzynn -> its place in Wynik
    QHash<std::pair<int, int>, qsizetype> Jednostki; // (IdCzynn, unit) -> its place in the factor's units
    // Walking backwards turns the descending list into ascending names. Entries of equal name come
    // out in reverse: from B, A1, A2 the order read is A2, A1, B.
    for (qsizetype i = Lista.size() - 1; i >= 0; --i) {
        const TPrzekrNDSN& P = Lista[i];
        if (ZakresKrotnosci(P.Krotnosc) != Zakres) continue;
        auto c = Czynniki.constFind(P.IdCzynn);
        if (c == Czynniki.cend()) {
            c = Czynniki.insert(P.IdCzynn, Wynik.size());
            Wynik.append({P.IdCzynn, P.NazwaCzynn, {}});
        }
        CzynnikZakresu& Czynnik = Wynik[c.value()];
        // A unit is printed once per factor with all its workstations, wherever they lie in the list.
        const std::pair<int, int> Klucz{P.IdCzynn, P.IdRodzStrukt};
        auto j = Jednostki.constFind(Klucz);
        if (j == Jednostki.cend()) {
            Jednostki.insert(Klucz, Czynnik.Jednostki.size());
            // A unit's list starts with its first entry and so is never empty, which the structure
            // band needs when it calls front().
            Czynnik.Jednostki.append({P});
        } else {
            Czynnik.Jednostki[j.value()].append(P);
        }
    }
    return Wynik;
}

namespace {

// The workstations are read a part of the list at a time, each part by one statement per kind of
// data: the list's ids bound in an IN list of a fixed length (the rest padded with 0, no id).
constexpr int kCzescListy = 500;

QString listaParametrow() {
    return db::ListaParametrowBloku(u"i"_s, kCzescListy);
}

void wiazCzesc(db::Query& q, const QList<int>& Czesc) {
    db::ZwiazBlok(q, u"i"_s, kCzescListy, Czesc);
}

struct ElementPrzekr {
    int IdRodzStrukt = 0;
    QString Kod, SkrotNazwa;
};

struct SesjaPrzekr {
    int Id = 0;
    QString Nazwa;
    QDate Data;
};

} // namespace

// Without Czynniki every factor is taken; a present but empty list lets none through. Only the
// latest session counts, so a factor measured solely in an earlier one does not appear.
QList<TPrzekrNDSN> ZbierzPrzekroczenia(db::Transaction& Tr, const QList<int>& Stanowiska,
                                       const std::optional<QList<int>>& Czynniki) {
    QList<TPrzekrNDSN> Lista;
    const QString W = listaParametrow();
    db::Query Elementy(Tr, u"SELECT Id, IdRodzStrukt, Kod, SkrotNazwa FROM OStrukt WHERE TypStrukt = 1 AND Id"_s + W);
    // The sessions run from the newest on or before the reference date: the first of each
    // workstation is its latest.
    db::Query Sesje(Tr, u"SELECT IDStan, ID, Nazwa, Data FROM OSesPom WHERE Data <= :Data AND IDStan"_s + W +
                            u"ORDER BY IDStan, Data DESC, ID DESC"_s);
    db::Query Zatrudnienia(Tr, ZapytanieZatrudnien(u"OPracow p"_s) + u"WHERE p.IdStan"_s + W);
    QList<int> Czesc;
    // Handles one part and empties Czesc for the next. The three statements keep the same text
    // from part to part, only their bound values change.
    auto czytajCzesc = [&] {
        QHash<int, ElementPrzekr> E;
        wiazCzesc(Elementy, Czesc);
        Elementy.exec();
        while (Elementy.next())
            E.insert(Elementy.value(0).toInt(),
                     {Elementy.value(1).toInt(), Elementy.value(2).toString(), Elementy.value(3).toString()});
        QHash<int, SesjaPrzekr> Ostatnia;
        wiazCzesc(Sesje, Czesc);
        Sesje.bind(u"Data"_s, framework::DataOdniesienia()).exec();
        while (Sesje.next()) {
            const int IdStan = Sesje.value(0).toInt();
            // Rows arrive newest first, with the higher id first on equal dates, so the first row
            // met for a workstation is kept and later ones are ignored.
            if (!Ostatnia.contains(IdStan))
                Ostatnia.insert(IdStan, {Sesje.value(1).toInt(), Sesje.value(2).toString(), Sesje.value(3).toDate()});
        }
        QHash<int, QList<ZatrudnienieOsoby>> Z;
        wiazCzesc(Zatrudnienia, Czesc);
        Zatrudnienia.exec();
        DodajZatrudnienia(Zatrudnienia, Z);
        // The measurements of the part's latest sessions read ahead together.
        QList<int> IdSesji;
        // The same condition as in the loop below, so what is read ahead covers just the sessions
        // processed there.
        for (int Id : std::as_const(Czesc))
            if (const auto s = Ostatnia.constFind(Id); s != Ostatnia.cend() && E.contains(Id)) IdSesji << s->Id;
        const framework::OgolnePomiarow Ogolne(Tr, IdSesji);
        for (int Id : std::as_const(Czesc)) {
            const auto e = E.constFind(Id);
            const auto s = Ostatnia.constFind(Id);
            // Drops ids that are not elements of TypStrukt 1 and workstations with no session up
            // to the reference date.
            if (e == E.cend() || s == Ostatnia.cend()) continue;
            framework::TStanowisko St(Id, {}, {}, u"N"_s, 0, {}, -1, 0);
            framework::TSesjaPom S(&St, Id, s->Id, s->Nazwa, core::toDateTime(s->Data), u'N', {}, {}, {}, {}, {});
            // S holds only a pointer, so Ogolne is declared outside the loop and outlives each
            // session object.
            S.Ogolne = &Ogolne;
            // Employment is counted on the session's own date, not on the reference date, and the
            // four numbers go into the group multiplicity below.
            const std::array<int, 4> G = ZatrudnieniNaDzien(Z.value(Id), s->Data);
            for (const auto& Pom : S.DajListePom(Tr)) {
                if (Czynniki && !Czynniki->contains(Pom->DajIdCzynn())) continue;
                // A measurement without a date or without a grade is left out.
                if (Pom->DataPom == 0 || Pom->OcenaKomp == 0) continue;
                Lista.append(TPrzekrNDSN{Pom->DajIdCzynn(), Pom->DajNazweCzynn(),
                                         Pom->DajMaxKrotnGrup(qint16(G[0]), qint16(G[1]), qint16(G[2]), qint16(G[3])),
                                         Id, e->IdRodzStrukt, e->Kod, e->SkrotNazwa, Pom->OcenaKomp});
            }
        }
        Czesc.clear();
    };
    for (int Id : Stanowiska) {
        // Zero is the padding value of the IN list, so it must not enter as a real id.
        if (Id <= 0) continue;
        Czesc << Id;
        if (Czesc.size() == kCzescListy) czytajCzesc();
    }
    // Reads the remainder: 1001 valid ids make two full parts and one of a single id.
    if (!Czesc.isEmpty()) czytajCzesc();
    UporzadkujPrzekroczenia(Lista);
    return Lista;
}

// ---------------------------------------------------------------------------------------------

TQRPrzekrNDSBezNar::TQRPrzekrNDSBezNar() : TRamkaRaportu(*opisRamki(u"TQRPrzekrNDSBezNar"_s)) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    auto* t = ChildBand1->addLabel(u"qrlTytul1"_s, 14, 8, 692, 18, u"Zestawienie stanowisk o określonej krotności  NDS/NDN"_s);
    t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    t->setBold(true);
    lTytNazw->setTop(30);

    bPrzekr = Raport.addBand(BandType::Detail, u"bPrzekr"_s, 30);
    bPrzekr->addShape(u"shPrzekr"_s, report::Shape::Kind::Rectangle, 0, 4, szer, 22)->setPen(Qt::black);
    lPrzekroczenie = bPrzekr->addLabel(u"lPrzekroczenie"_s, 10, 7, 400, 16);
    lPrzekroczenie->setBold(true);
    bPrzekr->addLabel(u"lKrotnosc"_s, szer - 80, 7, 70, 16, u"Krotność"_s);
    bPrzekr->onBeforePrint = [this](report::Band&, bool&) {
        const int Zakres = m_zakresy->value(u"ZAKRES"_s).toInt();
        lPrzekroczenie->setCaption(TekstZakresu(Zakres));
        // The grouping is rebuilt for the range about to print, and m_c starts at -1 because the
        // factor band increments it before comparing.
        m_czynniki = UlozZakres(m_lista, Zakres);
        m_c = -1;
    };

    bCzynn = Raport.addSubDetail(u"bCzynn"_s, 20, bPrzekr);
    bCzynn->addLabel(u"lNaglCzynn"_s, 10, 2, 70, 16, u"Czynnik :"_s);
    qrCzynnik = bCzynn->addLabel(u"qrCzynnik"_s, 80, 2, szer - 80, 16);
    qrCzynnik->setBold(true);
    bCzynn->setNeedData([this] { return ++m_c < m_czynniki.size(); });
    bCzynn->onBeforePrint = [this](report::Band&, bool&) {
        qrCzynnik->setCaption(m_czynniki[m_c].Nazwa);
        m_j = -1;
    };
    // Emptied after each factor's band so that nothing kept from the previous factor's units
    // carries over to the next.
    bCzynn->onAfterPrint = [this](report::Band&, bool) { PoprzStrukt.clear(); };
    framework::CaleTeksty(bCzynn, {qrCzynnik});

    DodajPasmoStruktury(Raport.addSubDetail(u"bStrukt"_s, 17, bCzynn),
                        [this] { return m_czynniki[m_c].Jednostki[m_j].front().IdStan; });
    bStrukt->setNeedData([this] { return ++m_j < m_czynniki[m_c].Jednostki.size(); });
    // Restarts the workstation counter for the unit just printed; otherwise the next unit would
    // continue from the previous one's end.
    bStrukt->onAfterPrint = [this](report::Band&, bool) { m_s = -1; };

    bStan = Raport.addSubDetail(u"bStan"_s, 18, bStrukt);
    auto* l = bStan->addLabel(u"lNaglStanow"_s, 20, 1, 90, 16, u"Stanowisko : "_s);
    l->setBold(true);
    qrlStan = bStan->addLabel(u"qrlStan"_s, 110, 1, szer - 200, 16);
    qrlStan->setWordWrap(true);
    qrlStan->setAutoStretch(true);
    qrlKrotn = bStan->addLabel(u"qrlKrotn"_s, szer - 80, 1, 70, 16);
    bStan->setNeedData([this] { return ++m_s < m_czynniki[m_c].Jednostki[m_j].size(); });
    bStan->onBeforePrint = [this](report::Band&, bool&) {
        const TPrzekrNDSN& P = biezacy();
        qrlStan->setCaption(P.Kod + u" "_s + P.SkrotNazwa);
        qrlKrotn->setCaption(core::FormatujLiczbe(P.Krotnosc));
        qrlKrotn->setColor(KolorKrotnosci(P.OcenaKomp));
    };
}

TQRPrzekrNDSBezNar::~TQRPrzekrNDSBezNar() = default;

// Valid only while all three counters point at existing entries, as they do once the workstation
// band's data request has returned true.
const TPrzekrNDSN& TQRPrzekrNDSBezNar::biezacy() const {
    return m_czynniki[m_c].Jednostki[m_j][m_s];
}

// The order of the rows is the order of printing, highest range first. A chosen range gets its row
// even if no entry falls into it.
void TQRPrzekrNDSBezNar::UstawDane(QList<TPrzekrNDSN> Lista, const Zakresy& Z) {
    m_lista = std::move(Lista);
    m_zakresy = std::make_unique<report::TableDataSource>(QStringList{u"ZAKRES"_s});
    if (Z.Powyzej1) m_zakresy->addRow({3});
    if (Z.Od05Do1) m_zakresy->addRow({2});
    if (Z.Do05) m_zakresy->addRow({1});
    Raport.setDataSource(m_zakresy.get());
}

void TQRPrzekrNDSBezNar::ZwolnijDane() {
    // The report holds a plain pointer to the source, so it is detached before m_zakresy is
    // destroyed.
    Raport.setDataSource(nullptr);
    m_zakresy.reset();
    m_lista.clear();
    m_czynniki.clear();
}

} // namespace kelm::reports
