/*
 * Builds a fictional enterprise as rows in a set of related tables, working from the top of the
 * organisation tree down. The ids the database returns for a unit are handed to its children, so
 * parents are inserted before anything that refers to them. For each workstation the factors and
 * employees come first, then on some workstations assessment sessions and accidents, which depend
 * on who is employed there. One random generator with a fixed seed feeds these choices, so the
 * order of the draws is part of the result. The optional report rows are derived by SQL from the
 * sessions and measurements and therefore come last.
 */
#include "db/demo/demo_generator.h"

#include "db/demo/demo_catalog.h"
#include "platform/db/query.h"

#include <QDateTime>
#include <algorithm>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace kelm::dbsetup {

namespace {

using kelm::db::Query;
using kelm::db::Transaction;

// A small deterministic generator (the same demo for the same size).
class Random {
public:
    // The seed fixes the whole sequence; two instances with equal seeds give equal draws.
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    // Advances a 64-bit linear congruential state, whose unsigned overflow is the intended modulo
    // 2^64. The low bits of such a state have short periods, so the top 31 bits are used; they
    // also fit an int without a sign change. n must be positive, because it is the divisor.
    int below(int n) { // 0 .. n-1
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return int((m_state >> 33) % std::uint64_t(n));
    }

private:
    std::uint64_t m_state;
};

// Worker-group bits of PCzynSesKrotn.GrZatr by ODanOs.Plec.
int groupBit(int plec) {
    // The results are single bits so that the groups of one workstation can be ORed together.
    // Codes 4 and 5, the juvenile man and woman, fall to the default and share bit 8. The bit
    // positions are also the array indexes in addMeasurement.
    switch (plec) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    default:
        return 8;
    }
}

// Pads with zeros on the left and never cuts: padded(7, 5) gives 00007, while a number longer than
// the width keeps all its digits.
QString padded(int n, int width) {
    return QString::number(n).rightJustified(width, u'0');
}

// An employee as the later steps need them. addEmployees returns these only for people whose
// employment has not ended.
struct Person {
    int id;
    int plec;
};

class Generator {
public:
    // Sets up one reusable statement per table. Inserts with 0 as the key read the real one back
    // through RETURNING, while the others take a key from the caller. The fixed seed in the
    // initialiser list is what makes two runs draw the same sequence.
    Generator(Transaction& tr, const DemoOptions& o)
        : m_opt(o), m_rnd(20240817),
          m_strukt(tr, u"INSERT INTO OStrukt (Id, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, Nazwa, "
                       u"Gmina, Miejscow, Adres, KodPocz, Telefon, Nip, NrRegon, Usuniety, DataUtw) "
                       u"VALUES (0, :Rodz, :NrPoz, :Typ, :Skrot, :Kod, :Nazwa, :Gmina, :Miejscow, :Adres, "
                       u":KodPocz, :Telefon, :Nip, :Regon, 0, :DataUtw) RETURNING Id"_s),
          m_stanow(tr, u"INSERT INTO OStanow (ID, Lokalizacja, NumerRej, MaKontyn, IDKontynStan, Opis, "
                       u"Blokada, ZmStrZatr) VALUES (:Id, :Lok, :Nr, :MaKontyn, 0, :Opis, 0, 0)"_s),
          m_czStan(tr, u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe, StanZabr) "
                       u"VALUES (:Stan, :Czynn, :Dod, 0)"_s),
          m_halU(tr, u"INSERT INTO OHalU (IDStan, IDCzynn, TypPom) VALUES (:Stan, :Czynn, :TypPom)"_s),
          m_osoba(tr, u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Pesel, Plec) "
                      u"VALUES (0, :Nazwisko, :Imie, :Pesel, :Plec) RETURNING IdOsoby"_s),
          m_pracow(tr, u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr, DataZak) "
                       u"VALUES (:Prac, :Stan, :Od, :Do)"_s),
          m_sesja(tr, u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data, moznaKas, KtoOcenil, DokZwiazane, "
                      u"KtoZatw, NrWydania, RokAktual) VALUES (0, :Stan, :Nazwa, :Data, :Kas, :Ocenil, "
                      u":Dok, :Zatw, :Wyd, :Rok) RETURNING ID"_s),
          m_pomiar(tr, u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, IDPRACOW, DATAPOM, ROK, CZASEKSP, "
                       u"JEDNOSTKA, MIEJSCEPOM, ZRODLOZAGR, KTOWYKONAL, NAZWALAB, CHORZAWOD, TERMNASTBAD, "
                       u"OCENAKONC, OCENAKOMP, OCENAM, OCENAK, OCENAKC, OCENAML, MIERZONY, STATUS, IDLAB, "
                       u"ZMTERM, KOSZTPOM, IDBAD, OCENACNP, NRKARTYPOM) VALUES (0, :Ses, :Czynn, -1, "
                       u":DataPom, :Rok, :Czas, :Jedn, :Miejsce, :Zrodlo, :Kto, :Lab, 0, :Term, :Konc, "
                       u":Komp, :M, :K, :Kc, :Ml, 1, 1, :IdLab, 0, :Koszt, 0, 0, 0) RETURNING ID"_s),
          m_krotn(tr, u"INSERT INTO PCzynSesKrotn (Id, MAKS_M, MAKS_K, MAKS_KC, MAKS_ML, WYB_M, WYB_K, "
                      u"WYB_KC, WYB_ML, GrZatr, MaxMinKrotn) VALUES (:Id, :M, :K, :Kc, :Ml, :M, :K, "
                      u":Kc, :Ml, :Gr, 0)"_s),
          m_wypadek(tr, u"INSERT INTO SkwWypadki (Id, Data, DataZg, TypWyp, RodzajWyp, Miejsce, Opis) "
                        u"VALUES (:Id, :Data, :DataZg, :Typ, :Rodzaj, :Miejsce, :Opis)"_s),
          m_poszk(tr, u"INSERT INTO SkwPoszkodowani (IdPoszk, IdWypadku, IdStanow, Nazwisko, Imie, "
                      u"RodzUmowy, DniNiezdR, KwotaZus) VALUES (:Id, :Wyp, :Stan, :Nazwisko, :Imie, "
                      u":Umowa, :Dni, :Kwota)"_s) {
        // An aggregate without GROUP BY yields one row even from an empty table, so next()
        // succeeds there too and the values are then NULL.
        Query lab(tr, u"SELECT MIN(ID) AS ID, MIN(SkrotNazwa) AS Nazwa FROM OLab"_s);
        lab.exec();
        if (lab.next()) {
            m_labId = lab.value(u"ID"_s).toInt();
            m_labName = lab.value(u"Nazwa"_s).toString();
        }
    }

    // Meant to be called once per instance, since the counters, flags and id sequences start from
    // their initial values and are not reset.
    DemoSummary run() {
        const int n = std::max(1, m_opt.workstations);
        // Rounds up to one department per ten workstations, which leaves between one and ten in
        // each: 25 workstations give 34 / 10 = 3 departments. The clamp of n above keeps the
        // division meaningful for zero or negative sizes.
        const int deptCount = std::max(1, (n + 9) / 10);
        // There are never more divisions than departments, so each division receives at least one.
        // For 50 workstations there are 5 departments, (5 + 7) / 8 is 1, and the lower bound
        // raises it to 2.
        const int divCount = deptCount >= 2 ? std::max(2, (deptCount + 7) / 8) : 1;

        m_sum.enterpriseId = addUnit(0, 0, u"Zakład Przykładowy"_s, u"ZP"_s,
                                     u"Zakład Przykładowy Sp. z o.o. (dane demonstracyjne)"_s);
        QList<int> divisions;
        for (int v = 0; v < divCount; ++v) {
            const auto& names = demo::divisionNames();
            QString name = names.at(v % names.size());
            // Once the catalogue names run out they repeat with a number, starting at 2 because
            // the first round has none.
            if (v >= names.size()) name += u" nr "_s + QString::number(v / names.size() + 1);
            divisions.append(addUnit(m_sum.enterpriseId, 1, name, u"Z"_s + QString::number(v + 1), name));
        }
        for (int d = 0; d < deptCount; ++d) {
            // Consecutive departments share a boundary, so no workstation is skipped or placed
            // twice. With 25 workstations in 3 departments the boundaries are 0, 8, 16 and 25. The
            // product is widened because a million workstations times a hundred thousand
            // departments does not fit an int.
            const int firstWs = int(qint64(d) * n / deptCount);
            const int endWs = int(qint64(d + 1) * n / deptCount);
            // Spreads the departments over the divisions in contiguous runs: 5 departments in 2
            // divisions map to 0, 0, 0, 1, 1.
            const int v = int(qint64(d) * divCount / deptCount);
            const auto& tmpl = demo::departments().at(d % demo::departments().size());
            QString name = tmpl.name;
            if (d >= demo::departments().size())
                name += u" nr "_s + QString::number(d / demo::departments().size() + 1);
            // The department number runs through the whole enterprise and does not restart in each
            // division, so the fourth of five departments is Z2-W004.
            const QString kod = u"Z"_s + QString::number(v + 1) + u"-W"_s + padded(d + 1, 3);
            const int deptId = addUnit(divisions.at(v), 2, name, kod, name);
            for (int k = firstWs; k < endWs; ++k)
                addWorkstation(deptId, tmpl, k - firstWs, k, name);
        }
        // Has to follow the loop, because these statements select from the sessions and
        // measurements already written.
        if (m_opt.reportRecords) addReportRecords();
        return m_sum;
    }

private:
    // The prevention records and noise card rows, each kind by one statement over the sessions
    // written: on three workstations of four benefits (meals and drinks, drinks, or leave and
    // shorter hours), on the fourth none; technical measures for every fourth measurement rated
    // medium or high, due two weeks after it, one in five with all its texts emptied (a field
    // emptied in the editor keeps CR LF); the noise level of every noise measurement.
    void addReportRecords() {
        // The generator keeps no reference to the transaction itself, so it borrows the one its
        // statements run in.
        Transaction& tr = m_strukt.transaction();
        // The remainder of the workstation id by 4 selects the benefits and the remainder by 5 the
        // number of people. Workstation id 8 gives kind 0 for 4 people: meals at 12.5 * 4 = 50 and
        // drinks at 2.25 * 4 = 9. The factor is the lowest one measured in the session. There is
        // no WHERE clause, so every session in the table gets a record.
        Query prof(tr, u"INSERT INTO OProfOrg (Id, IdSesja, IdStan, BadWstep, BadOkres, PosProfIdCzynn, PosProfIlosc, "
                       u"PosProfKoszt, NapojeIdCzynn, NapojeIlosc, NapojeKoszt, DodUrlIdCzynn, DodUrlIlosc, DodUrlCzas, "
                       u"DodUrlKoszt, SkrCzasIdCzynn, SkrCzasIlosc, SkrCzasCzas, SkrCzasKoszt) "
                       u"SELECT 0, s.Id, s.IdStan, 'Badania lekarskie wstępne', 'Badania okresowe co 2 lata', "
                       u"IIF(s.Rodzaj = 0, s.Czynn, 0), IIF(s.Rodzaj = 0, s.Ile, 0), IIF(s.Rodzaj = 0, 12.5 * s.Ile, 0), "
                       u"IIF(s.Rodzaj IN (0, 1), s.Czynn, 0), IIF(s.Rodzaj IN (0, 1), s.Ile, 0), "
                       u"IIF(s.Rodzaj IN (0, 1), 2.25 * s.Ile, 0), "
                       u"IIF(s.Rodzaj = 2, s.Czynn, 0), IIF(s.Rodzaj = 2, s.Ile, 0), IIF(s.Rodzaj = 2, 5, 0), "
                       u"IIF(s.Rodzaj = 2, 150.0 * s.Ile, 0), "
                       u"IIF(s.Rodzaj = 2, s.Czynn, 0), IIF(s.Rodzaj = 2, s.Ile, 0), IIF(s.Rodzaj = 2, 1, 0), 0 "
                       u"FROM (SELECT o.Id, o.IdStan, MOD(o.IdStan, 4) AS Rodzaj, 1 + MOD(o.IdStan, 5) AS Ile, "
                       u"(SELECT MIN(c.IdCzynn) FROM PCzynSes c WHERE c.IdSesjaPom = o.Id) AS Czynn FROM OSesPom o) s"_s);
        prof.exec();
        m_sum.preventionRecords = prof.rowsAffected();
        // Joins through the prevention records, so it must run after the insert above. Measurement
        // ids divisible by 4 are taken, and those also divisible by 5 get the emptied texts: with
        // a high enough rating, id 40 has only CR LF and id 44 has the sample texts.
        Query tch(tr, u"INSERT INTO OProfTch (IdProf, IdCzynn, RodzDzial, ObszarDzial, DokumZwiaz, ZesRealiz, "
                      u"Odbierajacy, TermRealiz, KosztPrzew, KosztRzecz) "
                      u"SELECT p.Id, c.IdCzynn, IIF(MOD(c.Id, 5) = 0, :crlf, 'Ograniczenie czasu narażenia, '"
                      u" || 'osłony i środki ochrony indywidualnej (przykład)'), "
                      u"IIF(MOD(c.Id, 5) = 0, :crlf, 'Stanowisko pracy'), "
                      u"IIF(MOD(c.Id, 5) = 0, :crlf, 'Karta pomiaru, instrukcja stanowiskowa'), "
                      u"IIF(MOD(c.Id, 5) = 0, :crlf, 'Służba BHP'), IIF(MOD(c.Id, 5) = 0, :crlf, 'Kierownik wydziału'), "
                      u"c.DataPom + 14, 1200, 300 FROM OProfOrg p JOIN PCzynSes c ON c.IdSesjaPom = p.IdSesja "
                      u"WHERE c.OcenaKonc >= 20 AND MOD(c.Id, 4) = 0"_s);
        tch.bind(u"crlf"_s, u"\r\n"_s).exec();
        // Reuses the measurement's id as the key. The level depends only on that id and ranges
        // from 70 to 94, so rows fall on both sides of the constant 85: id 36 gives 81, id 49
        // gives 94.
        Query(tr, u"INSERT INTO PHalF (ID, IDSesjaPom, IDCzynn, ZmPoz, DopPoz) SELECT Id, IdSesjaPom, IdCzynn, "
                  u"70 + MOD(Id, 25), 85 FROM PCzynSes WHERE IdCzynn = 30001"_s)
            .exec();
    }

    // Inserts a division, a department or the enterprise and returns the new id, which the caller
    // passes as the parent of the next level. Only level 0 carries address and registration data.
    // The statement is shared with addWorkstation, and both bind its full parameter set, so
    // neither row depends on what the other bound before.
    int addUnit(int parent, int level, const QString& shortName, const QString& kod, const QString& name) {
        const bool top = level == 0;
        m_strukt.bind(u"Rodz"_s, parent)
            .bind(u"NrPoz"_s, level)
            .bind(u"Typ"_s, 0)
            .bind(u"Skrot"_s, shortName)
            .bind(u"Kod"_s, kod)
            .bind(u"Nazwa"_s, name)
            .bind(u"Gmina"_s, top ? u"Przykładowo"_s : QString())
            .bind(u"Miejscow"_s, top ? u"Przykładowo"_s : QString())
            .bind(u"Adres"_s, top ? u"ul. Fabryczna 1"_s : QString())
            .bind(u"KodPocz"_s, top ? u"00-001"_s : QString())
            .bind(u"Telefon"_s, top ? u"000000000"_s : QString())
            .bind(u"Nip"_s, top ? u"0000000000"_s : QString())
            .bind(u"Regon"_s, top ? u"000000000"_s : QString())
            .bind(u"DataUtw"_s, QDate(2010, 1, 1));
        m_strukt.exec();
        ++m_sum.units;
        // The RETURNING row is available right after exec, without a call to next(); it is read
        // before the statement runs again.
        return m_strukt.value(u"Id"_s).toInt();
    }

    // Writes a workstation and everything that hangs on it. indexInDept chooses the job and its
    // suffix, while number, counted from 0 over the whole enterprise, drives the codes and decides
    // which workstations get sessions and accidents.
    void addWorkstation(int deptId, const demo::Department& dept, int indexInDept, int number,
                        const QString& deptName) {
        // Jobs are taken in turn, so dept.jobs must not be empty. With 4 jobs, index 5 takes the
        // job at index 1 and the name gets the suffix 2.
        const demo::Job& job = demo::jobs().at(dept.jobs.at(indexInDept % dept.jobs.size()));
        QString shortName = job.name;
        if (indexInDept >= dept.jobs.size())
            shortName += u" "_s + QString::number(indexInDept / dept.jobs.size() + 1);

        // Workstations live in the same tree table as the units, told apart by TypStrukt 1 and
        // placed one level below the department. They are counted in workstations, not in units.
        m_strukt.bind(u"Rodz"_s, deptId)
            .bind(u"NrPoz"_s, 3)
            .bind(u"Typ"_s, 1)
            .bind(u"Skrot"_s, shortName)
            .bind(u"Kod"_s, QString(u"ST-"_s + padded(number + 1, 5)))
            .bind(u"Nazwa"_s, QString(shortName + u" ("_s + deptName + u")"_s))
            .bind(u"Gmina"_s, QString())
            .bind(u"Miejscow"_s, QString())
            .bind(u"Adres"_s, QString())
            .bind(u"KodPocz"_s, QString())
            .bind(u"Telefon"_s, QString())
            .bind(u"Nip"_s, QString())
            .bind(u"Regon"_s, QString())
            .bind(u"DataUtw"_s, QDate(2010, 1, 1));
        m_strukt.exec();
        const int id = m_strukt.value(u"Id"_s).toInt();
        ++m_sum.workstations;

        // The workstation's own row takes the id of its tree row, so that insert has to come
        // first. Offices get rooms 100 to 149, other jobs halls 1 to 4.
        m_stanow.bind(u"Id"_s, id)
            .bind(u"Lok"_s, job.office
                                ? QString(u"Budynek biurowy, pokój "_s + QString::number(100 + number % 50))
                                : QString(u"Hala "_s + QString::number(1 + number % 4)))
            .bind(u"Nr"_s, QString(u"R/"_s + padded(number + 1, 5)))
            .bind(u"MaKontyn"_s, u"N"_s)
            .bind(u"Opis"_s, QString(u"Stanowisko "_s + job.name.toLower() +
                                     u". Praca na jedną zmianę, 8 godzin dziennie (opis przykładowy)."_s));
        m_stanow.exec();

        for (int f : job.factors) {
            // Dodatkowe 1 and the OHalU row go together: a factor that is marked here must also
            // have its room type stored under the same workstation and factor.
            const bool room = f == demo::kNuisanceNoise;
            m_czStan.bind(u"Stan"_s, id).bind(u"Czynn"_s, f).bind(u"Dod"_s, room ? 1 : 0);
            m_czStan.exec();
            if (room) {
                m_halU.bind(u"Stan"_s, id).bind(u"Czynn"_s, f).bind(u"TypPom"_s, 1);
                m_halU.exec();
            }
        }

        // The returned list leaves out people whose employment has ended and may be empty. Both
        // the sessions and the accidents rely on it, so the employees are added before them.
        const QList<Person> people = addEmployees(id, job, number);
        if (number % 3 == 0) addSessions(id, job, people, number);
        // Now and then a newcomer who works here and at an earlier workstation with sessions at
        // once (employed after the last sessions, so their employee counts stay as they were).
        if (number % 9 == 3 && m_stanZSesja != 0) addAtTwo(id, m_stanZSesja, number);
        // Updated only after the check above, so that addAtTwo gets an earlier workstation and not
        // this one twice: number 12 is paired with number 9.
        if (number % 3 == 0) m_stanZSesja = id;
        if (number % 7 == 2 && !people.isEmpty()) addAccident(id, people, number);
    }

    // An accident at work on the workstation (in the accident registry that the suite's accident
    // program keeps): one or two of its employees injured, reported a few days later.
    void addAccident(int stanId, const QList<Person>& people, int number) {
        // The accident tables get their ids from counters that start at 1 instead of from
        // RETURNING, which presumes that those ids are still free.
        const int id = ++m_wypadki;
        // Gives a date 40 to 339 days back, so the report, at most 5 days later, also lies before
        // today.
        const QDate date = m_opt.today.addDays(-(40 + m_rnd.below(300)));
        m_wypadek.bind(u"Id"_s, id)
            .bind(u"Data"_s, date)
            .bind(u"DataZg"_s, date.addDays(1 + m_rnd.below(5)))
            .bind(u"Typ"_s, number % 2)
            .bind(u"Rodzaj"_s, 1)
            .bind(u"Miejsce"_s, u"Stanowisko pracy"_s)
            .bind(u"Opis"_s, u"Potknięcie i upadek podczas pracy (opis przykładowy)."_s);
        m_wypadek.exec();
        // Odd workstation numbers ask for two injured, even ones for one, limited by who is there.
        // Only the size of the list matters; the rows point to the workstation and not to a
        // person.
        const int injured = std::min<int>(int(people.size()), 1 + number % 2);
        for (int i = 0; i < injured; ++i) {
            const int days = 3 + m_rnd.below(40);
            // Only the first injured person gets an amount, proportional to the days lost: 10 days
            // give 855.0.
            m_poszk.bind(u"Id"_s, ++m_poszkodowani)
                .bind(u"Wyp"_s, id)
                .bind(u"Stan"_s, stanId)
                .bind(u"Nazwisko"_s, QString())
                .bind(u"Imie"_s, QString())
                .bind(u"Umowa"_s, 1)
                .bind(u"Dni"_s, days)
                .bind(u"Kwota"_s, i == 0 ? QVariant(double(days) * 85.5) : QVariant(0.0));
            m_poszk.exec();
        }
    }

    // The name is derived from the workstation number without a random draw, so adding this person
    // does not shift the data that follows.
    void addAtTwo(int stanId, int otherId, int number) {
        const auto& sur = demo::surnames().at(number % demo::surnames().size());
        const auto& first = demo::maleFirstNames();
        m_osoba.bind(u"Nazwisko"_s, sur.male)
            .bind(u"Imie"_s, first.at(number % first.size()))
            .bind(u"Pesel"_s, QString())
            .bind(u"Plec"_s, 1);
        m_osoba.exec();
        const int personId = m_osoba.value(u"IdOsoby"_s).toInt();
        ++m_sum.persons;
        // The newest session is at least 20 days old, so starts 15 and 10 days ago fall after it
        // on both workstations. Raising them beyond 20 would break that. The end date stays NULL,
        // which leaves both employments open.
        for (const auto& [stan, days] : {std::pair{otherId, 15}, std::pair{stanId, 10}}) {
            m_pracow.bind(u"Prac"_s, personId)
                .bind(u"Stan"_s, stan)
                .bind(u"Od"_s, m_opt.today.addDays(-days))
                .bind(u"Do"_s, QVariant());
            m_pracow.exec();
        }
    }

    // Stores between one and three ordinary employees, plus the special groups where the job
    // permits them, and returns those still employed. An empty result is possible when every
    // employment drawn has ended.
    QList<Person> addEmployees(int stanId, const demo::Job& job, int number) {
        QList<int> sexes; // ODanOs.Plec of each employee
        const int count = 1 + number % 3;
        for (int i = 0; i < count; ++i)
            sexes.append(m_rnd.below(job.office ? 2 : 4) == 0 ? 2 : 1);
        // The first office workstation gets a pregnant employee without a draw, so even a small
        // demo with an office has one. Later offices get one with a chance of 1 in 25. Juveniles
        // below follow the same pattern, always as a pair of both sexes.
        if (job.office && (!m_pregnant || m_rnd.below(25) == 0)) {
            sexes.append(3);
            m_pregnant = true;
        }
        if (job.apprentice && (!m_juveniles || m_rnd.below(25) == 0)) {
            sexes.append(4);
            sexes.append(5);
            m_juveniles = true;
        }
        QList<Person> people;
        for (int plec : sexes) {
            const bool woman = plec == 2 || plec == 3 || plec == 5;
            const auto& first = woman ? demo::femaleFirstNames() : demo::maleFirstNames();
            const auto& sur = demo::surnames().at(m_rnd.below(demo::surnames().size()));
            m_osoba.bind(u"Nazwisko"_s, woman ? sur.female : sur.male)
                .bind(u"Imie"_s, first.at(m_rnd.below(first.size())))
                .bind(u"Pesel"_s, QString())
                .bind(u"Plec"_s, plec);
            m_osoba.exec();
            const int personId = m_osoba.value(u"IdOsoby"_s).toInt();
            ++m_sum.persons;

            const bool juvenile = plec >= 4;
            // Juveniles started 3 to 11 months ago. Adults start between 2008 and 2019, with the
            // day limited to 28 so that the date is valid in every month.
            const QDate from = juvenile
                                   ? m_opt.today.addMonths(-(3 + m_rnd.below(9)))
                                   : QDate(2008 + m_rnd.below(12), 1 + m_rnd.below(12), 1 + m_rnd.below(28));
            // Now and then an employment that has already ended.
            const bool ended = !juvenile && plec != 3 && m_rnd.below(8) == 0;
            m_pracow.bind(u"Prac"_s, personId)
                .bind(u"Stan"_s, stanId)
                .bind(u"Od"_s, from)
                .bind(u"Do"_s, ended ? QVariant(m_opt.today.addDays(-(30 + m_rnd.below(300)))) : QVariant());
            m_pracow.exec();
            // Someone who has left remains in the database and in the persons count, but no longer
            // affects the groups rated or the accidents.
            if (!ended) people.append({personId, plec});
        }
        return people;
    }

    // Writes two sessions per workstation, two years apart, each measuring all factors of the job
    // for the same worker groups.
    void addSessions(int stanId, const demo::Job& job, const QList<Person>& people, int number) {
        int groups = 0;
        // A man and a juvenile give 1 | 8 = 9. With nobody employed the mask stays 0, and
        // addMeasurement then leaves every group unrated.
        for (const Person& p : people)
            groups |= groupBit(p.plec);
        // Spreads the newest sessions over 20 to 79 days ago. The lower end is what addAtTwo
        // relies on.
        const QDate latest = m_opt.today.addDays(-(20 + number % 60));
        const QDate older = latest.addYears(-2);
        for (const QDate& date : {older, latest}) {
            // The older session is inserted first; the newer one is marked T and gets issue number
            // 2.
            const bool newest = date == latest;
            m_sesja.bind(u"Stan"_s, stanId)
                .bind(u"Nazwa"_s, QString(u"Ocena ryzyka "_s + QString::number(date.year())))
                .bind(u"Data"_s, date)
                .bind(u"Kas"_s, newest ? u"T"_s : u"N"_s)
                .bind(u"Ocenil"_s, u"Specjalista ds. BHP"_s)
                .bind(u"Dok"_s, u"- Karty pomiarów czynników szkodliwych dla zdrowia"_s)
                .bind(u"Zatw"_s, u"Kierownik zakładu"_s)
                .bind(u"Wyd"_s, newest ? u"2"_s : u"1"_s)
                .bind(u"Rok"_s, QString::number(date.year()));
            m_sesja.exec();
            const int sesId = m_sesja.value(u"ID"_s).toInt();
            ++m_sum.sessions;
            for (int f : job.factors)
                addMeasurement(sesId, f, date, groups);
        }
    }

    // Draws a rating and a multiple per worker group, then writes the measurement and its row of
    // multiples.
    void addMeasurement(int sesId, int factor, const QDate& date, int groups) {
        // The repeated entries are weights: half of the draws give 10, a third 20 and a sixth 30.
        static const int grades[] = {10, 10, 10, 20, 20, 30};
        int g[4];
        float k[4];
        int combined = 0;
        for (int i = 0; i < 4; ++i) {
            // Index i matches the bits of groupBit: men, women, pregnant, juveniles. A group with
            // nobody employed gets -1 in both arrays.
            const bool employed = groups & (1 << i);
            g[i] = employed ? grades[m_rnd.below(6)] : -1;
            // Pregnant women and juveniles are never rated below the others.
            if (employed && i >= 2) g[i] = std::max(g[i], g[0] > 0 ? g[0] : g[1]);
            // Keeps the multiple in the band of its grade: 10 gives 0.00 to 0.49, 20 gives 0.50 to
            // 0.99, 30 gives 1.00 to 1.49. Grade 20 with a draw of 30 becomes 0.5 + 0.3 = 0.8.
            k[i] = employed ? float(g[i] / 10 - 1) * 0.5f + float(m_rnd.below(50)) / 100.0f : -1.0f;
            combined = std::max(combined, g[i]);
        }
        // The worse the highest rating, the sooner the next measurement. Without any rated group
        // combined is still 0, and the due date is then bound as NULL.
        const int months = combined >= 30 ? 6 : combined == 20 ? 12 : 24;
        const QDateTime when(date, QTime(9, 0));
        m_pomiar.bind(u"Ses"_s, sesId)
            .bind(u"Czynn"_s, factor)
            .bind(u"DataPom"_s, when)
            .bind(u"Rok"_s, date.year())
            .bind(u"Czas"_s, 480.0)
            .bind(u"Jedn"_s, u"[min]"_s)
            .bind(u"Miejsce"_s, u"Stanowisko pracy"_s)
            .bind(u"Zrodlo"_s, u"Urządzenia na stanowisku"_s)
            .bind(u"Kto"_s, u"Laborant (przykład)"_s)
            .bind(u"Lab"_s, m_labName)
            .bind(u"Term"_s, combined > 0 ? QVariant(when.addMonths(months)) : QVariant())
            .bind(u"Konc"_s, combined)
            .bind(u"Komp"_s, combined)
            .bind(u"M"_s, g[0])
            .bind(u"K"_s, g[1])
            .bind(u"Kc"_s, g[2])
            .bind(u"Ml"_s, g[3])
            .bind(u"IdLab"_s, m_labId)
            .bind(u"Koszt"_s, 150.75);
        m_pomiar.exec();
        const int id = m_pomiar.value(u"ID"_s).toInt();
        ++m_sum.measurements;
        // Shares the key of the measurement just inserted. Each multiple is bound once but fills
        // two columns, so the MAKS and WYB values are equal.
        m_krotn.bind(u"Id"_s, id)
            .bind(u"M"_s, k[0])
            .bind(u"K"_s, k[1])
            .bind(u"Kc"_s, k[2])
            .bind(u"Ml"_s, k[3])
            .bind(u"Gr"_s, groups);
        m_krotn.exec();
    }

    DemoOptions m_opt;
    // Shared by all steps; an extra or removed draw anywhere changes all data generated after it.
    Random m_rnd;
    DemoSummary m_sum;
    int m_labId = 0;
    QString m_labName;
    // Record whether the guaranteed pregnant employee and the juvenile pair have been placed yet.
    bool m_pregnant = false;
    bool m_juveniles = false;
    int m_stanZSesja = 0; // the last workstation with sessions
    // The last ids given out in the accident tables, increased before use.
    int m_wypadki = 0, m_poszkodowani = 0;
    Query m_strukt, m_stanow, m_czStan, m_halU, m_osoba, m_pracow, m_sesja, m_pomiar, m_krotn, m_wypadek,
        m_poszk;
};

} // namespace

// Does not commit; that is left to the owner of the transaction, and an exception passes through
// to it with the rows written so far still pending.
DemoSummary generateDemo(kelm::db::Transaction& tr, const DemoOptions& options) {
    Generator g(tr, options);
    return g.run();
}

} // namespace kelm::dbsetup
