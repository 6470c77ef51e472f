#pragma once
// The combined risk of an employee who works at several workstations at once: the employees
// with more than one employment started in a period, an employee's employments with the
// automatic choice for the assessment date, and the work rows (WOcenaWiele) with the factors of
// each chosen workstation's newest session, from which the combined and the final assessment
// are the highest grades of the ticked rows.
//
// The work rows belong to the attachment that made them (IdPolaczenia = CURRENT_CONNECTION,
// beside COMPNAME as before): every read, change and deletion here is limited to them, so two
// programs on one computer do not meet in the table. Rows of attachments that have ended are
// deleted by UsunWierszeZakonczonych.

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace kelm::db {
class Transaction;
}

namespace kelm::reports {

// The grade names: 0 "nieokreślona", 10 "mała", 20 "średnia", 30 "duża", 40 "wzbron.", any
// other code an empty text.
QString DajNazweOceny(int Kod);
// The colour of an assessment label by the code div 10: black, green, yellow, red (3 and 4).
QColor KolorOcenyOkna(int Kod);
// The colour of a multiple on the assessment printout: as the label's, olive for the medium.
QColor KolorOcenyWydruku(int Kod);
// "-" for a multiple of -1 (none), else its number text.
QString TekstKrotnosci(double Krotnosc);
// "Mężczyzna" for the groups 1 and 4, "Kobieta" for 2, 3 and 5; another group keeps Poprzedni.
QString TekstPlci(int Plec, const QString& Poprzedni);

// One listed employee.
struct TOsoba {
    int Id = 0;
    QString Nazwisko, Imie, Pesel;
    int Plec = 1; // the worker group: 1 men, 2 women, 3 pregnant women, 4 juveniles, 5 juvenile girls
    // The list's text: Nazwisko + ", " + Imie + ", " + Pesel.
    QString Tekst() const;
};

// The multiples row of a factor (MAKS_M, MAKS_K, MAKS_KC, MAKS_ML; NULL: none).
struct KrotnosciGrup {
    QVariant M, K, Kc, Ml;
};
// The multiple for the worker group (juveniles and juvenile girls take MAKS_ML), kept at the
// precision its number text shows; -1 when the group has none.
double KrotnoscGrupy(const KrotnosciGrup& K, int Plec);

// One employment of the chosen employee.
struct Zatrudnienie {
    int IdStan = 0;
    QString KodNazwa; // "[" + Kod + "] " + SkrotNazwa
    QDate DataZatr, DataZak; // DataZak invalid: still employed
    int IdRodzStrukt = 0;
};
// The automatic choice for the assessment date: from the last employment to the first, one is
// chosen when it is active on the date (started on or before it, not ended or ending after it),
// its workstation has a session with factors on or before the date (MaSesje) and no later
// employment of the same workstation was chosen. The chosen positions, in ascending order.
QList<int> WybierzZatrudnienia(const QList<Zatrudnienie>& Lista, const QDate& DataOceny,
                               const std::function<bool(int IdStan)>& MaSesje);

// The workstations hidden from the user (the elements of ADostepStrukt with everything below).
QSet<int> UkryteStanowiska(db::Transaction& Tr, int IdUzytkownika);
// The employees with more than one employment started in the period (from Od to Do, both
// included; an employment counts when it ended in the period, is still open or ends on or
// after Do), by name, first name and PESEL; employments on hidden workstations do not count.
QList<TOsoba> PracownicyWieluStanowisk(db::Transaction& Tr, const QDate& Od, const QDate& Do,
                                       const QSet<int>& Ukryte);
// The employee's employments started in the period, by start date and short name: the query
// (parameters pIdPrac, dataOd, dataDo; columns IDSTAN, KOD, SKROTNAZWA, DATAZATR, DATAZAK,
// IDRODZSTRUKT) and its rows without the hidden workstations.
QString ZapytanieZatrudnien();
QList<Zatrudnienie> ZatrudnieniaPracownika(db::Transaction& Tr, int IdPrac, const QDate& Od, const QDate& Do,
                                           const QSet<int>& Ukryte);
// The same for every employee at once (one statement): each employee's employments in that order.
QHash<int, QList<Zatrudnienie>> ZatrudnieniaPracownikow(db::Transaction& Tr, const QDate& Od, const QDate& Do,
                                                        const QSet<int>& Ukryte);

// The newest session of a workstation with at least one factor dated on or before the date.
struct SesjaStanowiska {
    int Id = 0;
    QString Nazwa;
    QDate Data;
};
std::optional<SesjaStanowiska> NajnowszaSesja(db::Transaction& Tr, int IdStan, const QDate& Data);

// The work rows of this attachment.
void UsunWiersze(db::Transaction& Tr);
// Deletes the rows whose attachment has ended (only a user who sees every attachment can tell:
// the database owner, SYSDBA or RDB$ADMIN; for another user nothing is deleted).
void UsunWierszeZakonczonych(db::Transaction& Tr);
// Makes the work rows of the chosen employments: one row per factor (with a multiples row) of
// each one's newest session on or before the assessment date, then the chemical agents and
// dusts that take part in the session's sum of multiples marked (TYPCZYNN 1 or 2, CZYSUM 1).
// Returns the rows made.
int ZbierzCzynniki(db::Transaction& Tr, const TOsoba& Osoba, const QList<Zatrudnienie>& Wybrane,
                   const QDate& DataOceny, const QString& NazwaKomputera);
// The highest combined and final grade codes of this attachment's ticked rows; 0 and 0 when
// none is ticked.
struct OcenaLaczna {
    int Komp = 0, Konc = 0;
};
OcenaLaczna DajOceneLaczna(db::Transaction& Tr);
// The tick of a summed row goes to every row of its session's sum group (the same session, type
// and CZYSUM = 1).
void UstawZnacznikGrupy(db::Transaction& Tr, int IdSesPom, int TypCzynn, int Znacznik);
// The number of this attachment's rows.
int LiczbaWierszy(db::Transaction& Tr);

} // namespace kelm::reports
