/*
 * Collects one record per workstation and factor for a date range and turns the list into a
 * printed layout or CSV text. ZbierzDane reads elements, sessions and employments in bulk, then
 * hands the sessions of each workstation to ZbierzStanowisko, which picks the assessed session and
 * its factors. The flat list that results feeds either UlozGrupe or TekstCsv. The bulk statements
 * take their ids from TMPIDPOZ, so it must be filled in the same transaction before ZbierzDane
 * runs. The collecting and layout functions themselves work only on the data and callbacks passed
 * to them.
 */
#include "reports/assessed_workstations.h"

#include "framework/measurement.h"
#include "framework/measurement_bulk.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::reports::ocenione {

QString DajNazwePoziomu(int Kod) {
    switch (Kod) {
    case 10: return u"Małe"_s;
    case 20: return u"Średnie"_s;
    case 30: return u"Duże"_s;
    case 40: return u"Praca wzbroniona"_s;
    default: return u"Nieokreślone"_s;
    }
}

namespace {

// Zero is a real multiple and lands in group 1; only a value below it means that there is none.
bool BrakKrotnosci(float Krotn) {
    return Krotn < 0;
}

} // namespace

// Three passes share Czynniki, so the first accepted record of a factor wins. Sesje must be
// ordered newest first: the passes treat indexes 0 to S - 1 as the sessions newer than the
// assessed one.
QList<TPrzekrNDSN> ZbierzStanowisko(const StanowiskoOceny& Stan, const QList<SesjaOceny>& Sesje, const QDate& Od,
                                    const QDate& Do, bool Wszystkie, const std::function<Grupy(const QDate&)>& Employees) {
    QList<TPrzekrNDSN> Wynik;
    QSet<int> Czynniki;
    const auto data = [](const PomiarOceny& p) { return core::toQDate(p.DataPom); };
    const auto dodaj = [&](const PomiarOceny& p, int Rok, bool Znak) {
        if (Czynniki.contains(p.IdCzynn)) return false;
        const Grupy g = Employees(data(p));
        // Calling an empty std::function would throw, so a measurement without one gets -1, which
        // counts as no multiple.
        const float Krotn = p.Krotn ? p.Krotn(g) : -1.0f;
        // No multiple is -1, or any negative value: an unmeasured value's quotient (a chemical
        // agent's unmeasured NDS gives -1 / NDS) is no multiple either.
        if (!Wszystkie && (!g.Zatrudnieni() || BrakKrotnosci(Krotn))) return false;
        // The factor is marked only after the record has passed the test above, so a refused
        // measurement does not block a later one of the same factor.
        Czynniki.insert(p.IdCzynn);
        TPrzekrNDSN r;
        r.IdStan = Stan.IdStan;
        r.IdRodzStrukt = Stan.IdRodzStrukt;
        r.Kod = Stan.Kod;
        r.SkrotNazwa = Stan.SkrotNazwa;
        r.IdCzynn = p.IdCzynn;
        r.NazwaCzynn = p.Nazwa + (Znak ? u"*"_s : QString());
        r.Krotn = Krotn;
        r.DataPom = core::DateToStr(data(p));
        r.WOkresie = Znak;
        r.OcenaKomp = DajNazwePoziomu(p.OcenaKomp);
        r.OcenaKonc = DajNazwePoziomu(p.OcenaKonc);
        r.UmotZmOceny = p.UmotZmOceny;
        r.RokSesji = QString::number(Rok);
        Wynik.append(r);
        return true;
    };
    // The assessed session: the newest whose first measured result within the period is recorded.
    int S = -1, Znaleziony = 0;
    // The loop stops at the first session that yields a record, since S is then no longer
    // negative.
    for (int i = 0; i < Sesje.size() && S < 0; ++i)
        for (const PomiarOceny& p : Sesje[i].Pomiary) {
            const QDate d = data(p);
            if (p.DataPom == 0 || p.Mierzony != 1 || d < Od || d > Do) continue;
            if (dodaj(p, Sesje[i].Rok, true)) {
                S = i;
                Znaleziony = p.IdCzynn;
            }
            // Leaves the session whether or not dodaj accepted the measurement. With a refused
            // first candidate the search goes on to the next older session and does not try the
            // other results of this one.
            break;
        }
    if (S < 0) return {};
    // Its other dated measurements; one dated after the period's end is replaced by the same
    // factor's measurement of a newer session dated in time (the newest first).
    for (const PomiarOceny& p : Sesje[S].Pomiary) {
        if (p.IdCzynn == Znaleziony || p.DataPom == 0) continue;
        const QDate d = data(p);
        if (d <= Do) {
            // For a period of 2020-01-01 to 2020-12-31, a measurement from 2018 is still recorded
            // but gets no "*", while one from March 2020 gets it.
            dodaj(p, Sesje[S].Rok, d >= Od);
            continue;
        }
        // A date after Do cannot be reported, so the newer sessions are searched from index 0. The
        // search ends at the first match even if dodaj refuses it; the last pass may still add the
        // factor from another session.
        for (int n = 0; n < S; ++n) {
            const auto q = std::find_if(Sesje[n].Pomiary.begin(), Sesje[n].Pomiary.end(), [&](const PomiarOceny& x) {
                return x.IdCzynn == p.IdCzynn && x.DataPom != 0 && data(x) <= Do;
            });
            if (q == Sesje[n].Pomiary.end()) continue;
            dodaj(*q, Sesje[n].Rok, data(*q) >= Od);
            break;
        }
    }
    // The newer sessions add the factors still missing.
    for (int n = 0; n < S; ++n)
        for (const PomiarOceny& q : Sesje[n].Pomiary)
            if (q.DataPom != 0 && data(q) <= Do && !Czynniki.contains(q.IdCzynn)) dodaj(q, Sesje[n].Rok, data(q) >= Od);
    // The highest multiple is copied to every record, so that each one alone tells the
    // workstation's group. Multiples 0.4 and 1.2 give 1.2 on both; if no record has a multiple, it
    // stays -1.
    float Max = -1;
    for (const TPrzekrNDSN& r : Wynik) Max = std::max(Max, r.Krotn);
    for (TPrzekrNDSN& r : Wynik) r.KrotnStan = Max;
    return Wynik;
}

// The ranges do not overlap, so a value fits at most one group: exactly 1 belongs to group 2,
// exactly 0.5 to group 1. A negative value fits none, which keeps a workstation without a multiple
// out of the printed groups.
bool GrupaDopuszcza(int Grupa, float v) {
    switch (Grupa) {
    case 3: return v > 1;
    case 2: return v > 0.5f && v <= 1;
    case 1: return v >= 0 && v <= 0.5f;
    default: return false;
    }
}

QString NaglowekGrupy(int Grupa) {
    switch (Grupa) {
    case 3: return u" Krotność powyżej 1 "_s;
    case 2: return u" Krotność pomiędzy 0.5 - 1 "_s;
    case 1: return u" Krotność poniżej 0.5 "_s;
    default: return {};
    }
}

// KrotnStan decides whether a workstation belongs to the group, so all its records pass or fail
// together. The hashes keep positions instead of pointers, because the lists may move their
// elements as they grow.
QList<JednostkaGrupy> UlozGrupe(const QList<TPrzekrNDSN>& Lista, int Grupa) {
    QList<JednostkaGrupy> Wynik;
    QHash<int, qsizetype> Jednostki;                  // unit -> its place in Wynik
    QHash<std::pair<int, int>, qsizetype> Stanowiska; // (unit, workstation) -> its place in the unit
    for (qsizetype i = Lista.size() - 1; i >= 0; --i) {
        const TPrzekrNDSN& r = Lista[i];
        if (!GrupaDopuszcza(Grupa, r.KrotnStan)) continue;
        auto j = Jednostki.constFind(r.IdRodzStrukt);
        if (j == Jednostki.cend()) {
            j = Jednostki.insert(r.IdRodzStrukt, Wynik.size());
            Wynik.append(JednostkaGrupy{r.IdRodzStrukt, {}});
        }
        // The reference is taken after the possible append to Wynik, which could otherwise leave
        // it dangling.
        JednostkaGrupy& Jednostka = Wynik[j.value()];
        const std::pair<int, int> Klucz{r.IdRodzStrukt, r.IdStan};
        auto s = Stanowiska.constFind(Klucz);
        if (s == Stanowiska.cend()) {
            s = Stanowiska.insert(Klucz, Jednostka.Stanowiska.size());
            Jednostka.Stanowiska.append(StanowiskoGrupy{r, {}});
        }
        // In group 3, a workstation with factors 1.2, 0.4 marked as in the period and 0.3 unmarked
        // lists the first two. The third is left out, being neither within the group's range nor
        // measured in the period.
        if (GrupaDopuszcza(Grupa, r.Krotn) || r.WOkresie) Jednostka.Stanowiska[s.value()].Czynniki.append(r);
    }
    return Wynik;
}

QString PoleCsv(const QString& Pole) {
    QString p = Pole;
    // A spreadsheet would take these as a formula (a tab or a line break before one too).
    if (!p.isEmpty() && QStringLiteral("=+-@\t\r\n").contains(p.front())) p.prepend(u'\'');
    // Quoting comes after the apostrophe is added, so that the apostrophe ends up inside the
    // quotes: =a;b becomes "'=a;b", and a"b becomes "a""b".
    if (p.contains(u';') || p.contains(u'"') || p.contains(u'\r') || p.contains(u'\n'))
        p = u'"' + QString(p).replace(u"\""_s, u"\"\""_s) + u'"';
    return p;
}

QByteArray TekstCsv(const QList<TPrzekrNDSN>& Lista, const std::function<QString(int)>& KodyNadrz) {
    const QStringList Naglowek{u"Kod struktury organizacyjnej nadrzędnej w stosunku do stanowiska"_s,
                               u"Kod stanowiska"_s,
                               u"Nazwa stanowiska"_s,
                               u"Data ostatniej sesji pomiarowej (rok)"_s,
                               u"Czynnik"_s,
                               u"Poziom ryzyka"_s,
                               u"Uzasadnienie zmiany oceny ryzyka"_s,
                               u"Końcowy poziom ryzyka"_s,
                               u"Data pomiaru/oceny"_s};
    QString t;
    QStringList l;
    for (const QString& n : Naglowek) l << PoleCsv(n);
    t += l.join(u';') + u"\r\n"_s;
    for (const TPrzekrNDSN& r : Lista) {
        QString Kody = KodyNadrz(r.IdRodzStrukt);
        // The codes may arrive with a closing bar, as in "A|B|"; the column holds "A|B".
        if (Kody.endsWith(u'|')) Kody.chop(1);
        // Taking the text before the first asterisk drops the period mark that ZbierzStanowisko
        // appends to the name.
        const QString Czynnik = r.NazwaCzynn.section(u'*', 0, 0);
        l = {PoleCsv(Kody),         PoleCsv(r.Kod),         PoleCsv(r.SkrotNazwa),
             PoleCsv(r.RokSesji),   PoleCsv(Czynnik),       PoleCsv(r.OcenaKomp),
             PoleCsv(r.UmotZmOceny), PoleCsv(r.OcenaKonc),  PoleCsv(r.DataPom)};
        t += l.join(u';') + u"\r\n"_s;
    }
    // The three bytes are the UTF-8 byte-order mark, by which spreadsheet programs recognise the
    // encoding of the Polish letters.
    return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
}

namespace {

// The listed workstations, each once, for the statements below.
const QString kListowane = u" (SELECT DISTINCT Id FROM TMPIDPOZ) t "_s;

} // namespace

ZatrudnieniaStanowisk::ZatrudnieniaStanowisk(db::Transaction& Tr) {
    db::Query& q = Tr.prepared(ZapytanieZatrudnien(kListowane + u" JOIN OPracow p ON p.IdStan = t.Id"_s));
    q.exec();
    DodajZatrudnienia(q, m_stanowiska);
}

// An invalid date or a workstation without employments gives all zeros, so Zatrudnieni() is false
// and the measurement is recorded only for the export.
Grupy ZatrudnieniaStanowisk::NaDzien(int IdStan, const QDate& Data) const {
    Grupy g;
    const auto l = m_stanowiska.constFind(IdStan);
    if (!Data.isValid() || l == m_stanowiska.cend()) return g;
    const std::array<int, 4> W = ZatrudnieniNaDzien(l.value(), Data);
    g.M = qint16(W[0]);
    g.K = qint16(W[1]);
    g.KC = qint16(W[2]);
    g.Ml = qint16(W[3]);
    return g;
}

QList<TPrzekrNDSN> ZbierzDane(db::Transaction& Tr, const QList<int>& Stanowiska, const QDate& Od, const QDate& Do,
                              bool Wszystkie) {
    // The elements, the sessions up to the reference date and the employments of all listed
    // workstations, each from one statement.
    QHash<int, StanowiskoOceny> Elementy;
    {
        // Ids that are not workstations return no row here, and their absence from Elementy is
        // what makes the later loops skip them.
        db::Query& q = Tr.prepared(u"SELECT o.Id, o.IdRodzStrukt, o.Kod, o.SkrotNazwa FROM "_s + kListowane +
                                   u" JOIN OStrukt o ON o.Id = t.Id WHERE o.TypStrukt = 1"_s);
        q.exec();
        while (q.next()) {
            const int Id = q.value(0).toInt();
            Elementy.insert(Id, {Id, q.value(1).toInt(), q.value(2).toString(), q.value(3).toString()});
        }
    }
    struct Sesja {
        int Id = 0;
        QString Nazwa;
        core::TDateTime Data = 0;
        QString MoznaKas, KtoOcenil, DokZwiazane, KtoZatw, NrWydania, RokAktual;
    };
    QHash<int, QList<Sesja>> SesjeStanowisk; // newest first, as the workstation lists them
    {
        // ZbierzStanowisko depends on this order. For sessions of one workstation with the same
        // date, the higher ID comes first, so the choice between them is stable.
        db::Query& q = Tr.prepared(u"SELECT s.IdStan, s.ID, s.Nazwa, s.Data, s.MoznaKas, s.KtoOcenil, s.DokZwiazane, "
                                   u"s.KtoZatw, s.NrWydania, s.RokAktual FROM "_s + kListowane +
                                   u" JOIN OSesPom s ON s.IdStan = t.Id WHERE s.Data <= :Data "
                                   u"ORDER BY s.IdStan, s.Data DESC, s.ID DESC"_s);
        q.bind(u"Data"_s, framework::DataOdniesienia()).exec();
        while (q.next())
            SesjeStanowisk[q.value(0).toInt()].append(Sesja{q.value(1).toInt(), q.value(2).toString(),
                                                       core::toDateTime(q.value(3).toDate()), q.value(4).toString(),
                                                       q.value(5).toString(), q.value(6).toString(),
                                                       q.value(7).toString(), q.value(8).toString(),
                                                       q.value(9).toString()});
    }
    const ZatrudnieniaStanowisk Zatrudnienia(Tr);

    QList<TPrzekrNDSN> Wynik;
    // The measurements' general part read ahead for a block of workstations at a time (their
    // own values are their kinds' reading).
    constexpr qsizetype kBlok = 200;
    // With 450 ids the blocks hold 200, 200 and 50, which bounds how many sessions are read ahead
    // at once.
    for (qsizetype Poczatek = 0; Poczatek < Stanowiska.size(); Poczatek += kBlok) {
        const QList<int> Blok = Stanowiska.mid(Poczatek, kBlok);
        QList<int> IdSesji;
        for (int Id : Blok)
            if (Elementy.contains(Id))
                for (const Sesja& s : SesjeStanowisk.value(Id)) IdSesji << s.Id;
        const framework::OgolnePomiarow Ogolne(Tr, IdSesji);
        for (int Id : Blok) {
            const auto e = Elementy.constFind(Id);
            if (Id <= 0 || e == Elementy.cend()) continue;
            framework::TStanowisko W(Id, {}, {}, u"N"_s, 0, {}, -1, 0);
            // The measurements are used through raw pointers until ZbierzStanowisko returns, so
            // the session objects are kept here and not dropped after each pass. W is declared
            // before them because they hold its address and must be destroyed first.
            std::vector<std::unique_ptr<framework::TSesjaPom>> Obiekty;
            QList<SesjaOceny> Sesje;
            for (const Sesja& s : SesjeStanowisk.value(Id)) {
                Obiekty.push_back(std::make_unique<framework::TSesjaPom>(
                    &W, Id, s.Id, s.Nazwa, s.Data, s.MoznaKas.isEmpty() ? QChar(u'N') : s.MoznaKas.at(0),
                    s.KtoOcenil, s.DokZwiazane, s.KtoZatw, s.NrWydania, s.RokAktual));
                framework::TSesjaPom* S = Obiekty.back().get();
                // The read-ahead data is attached before DajListePom is called, and Ogolne
                // outlives all sessions of the block.
                S->Ogolne = &Ogolne;
                SesjaOceny so{core::toQDate(S->Data).year(), {}};
                for (const auto& Pom : S->DajListePom(Tr)) {
                    const framework::TGenPomCzynnika* x = Pom.get();
                    // The multiple is not computed here, because it depends on the groups employed
                    // on the measurement date, which ZbierzStanowisko looks up.
                    so.Pomiary.append({x->DajIdCzynn(), x->DajNazweCzynn(), x->DataPom, x->Mierzony, x->OcenaKomp,
                                       x->OcenaKonc, x->DajUmotZmOceny(),
                                       [x](const Grupy& g) { return x->DajMaxKrotnGrup(g.M, g.K, g.KC, g.Ml); }});
                }
                Sesje.append(so);
            }
            Wynik += ZbierzStanowisko(e.value(), Sesje, Od, Do, Wszystkie,
                                      [&](const QDate& Data) { return Zatrudnienia.NaDzien(Id, Data); });
        }
    }
    return Wynik;
}

} // namespace kelm::reports::ocenione
