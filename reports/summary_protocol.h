#pragma once
// TRepZbPom: the summary measurement protocol. For the workstations under the chosen element (in
// tree order) it prints one line per measured factor of a session in the period: a running number,
// the workstation's code and name, the employees on the measurement day, the values of the factor
// kind's measurement table and the next measurement date; the lines are grouped under the
// structure path above the workstation. One forward query gives the lines; what differs between
// the factor kinds and regulation periods is a descriptor row (OpisProtokolu) that the one generic
// form reads: the measurement table, column captions and values, the legend and the footnote mark.

#include "reports/report_frame.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kelm::core {
class QuerySource;
}
namespace kelm::db {
class Query;
class Transaction;
} // namespace kelm::db
namespace kelm::report {
class DataSource;
}

namespace kelm::reports {

class TRepZbPom;

// A column of a protocol: its caption (lines separated by CR) and place, and its value - a field
// of the measurement table (upper case; empty for a rule) shown as FormatujLiczbe prints numbers,
// or a named value rule (RegulaWartosci).
struct KolumnaProtokolu {
    QString Naglowek = {};
    double Lewo = 0, Szerokosc = 0;
    QString Pole = {};
    QString Regula = {};
    QString Dopuszczalna = {}; // the limit values under the column in the legend (lines separated by CR)
    QString Prog = {};         // the action threshold under the column (the threshold row)
    QString RegulaNaglowka = {}; // a named value rule giving the caption from the page's first line
};
// The descriptor of one protocol form (key: the form's class name).
struct OpisProtokolu {
    QString Klasa = {};
    QString Tabela = {};      // one of TabeleProtokolow()
    QString TytulKolumn = {}; // the line above the column captions (may be empty)
    QList<KolumnaProtokolu> Kolumny = {};
    QStringList Legenda = {};                    // lines under the lines (limit values)
    QString Przypis = QStringLiteral("1)"); // the mark of the no-further-measurement footnote
    // Own factors: with all factors of a method each line prints the factor's name above its
    // values; with one factor a second line band (qrCzyn2) prints the values without the name.
    bool Wlasny = false;
    // The lines are the measured session factor rows themselves, the table's rows (several per
    // measurement) being read by the member.
    bool WierszeSesji = false;
    // Further fields of the table that the member's own handlers read (plain column names).
    QStringList PolaDodatkowe = {};
    // The member's own handlers, added when its form is built (may be empty).
    std::function<void(TRepZbPom&)> Rozszerzenie = {};
    QString Tytul = {};       // the protocol's own title (empty: the dispatch row's caption)
    QString LiniaTytulu = {}; // the line before the period (empty: the common one)
    QString Warunek = {};     // a line condition of WarunkiProtokolow() (empty: every line)
    // The legend's row of limit values under the columns (printed when a column has one).
    QString NaglowekDopuszczalnych = QStringLiteral("wartości dopuszczalne :");
    // The threshold row: printed when a line of the run makes the rule ZnacznikProgow give a
    // text; the legend's column separators are WysLiniiProgow high then, else WysLinii
    // (0: no separators).
    QString NaglowekProgow = {}, ZnacznikProgow = {};
    double WysLinii = 0, WysLiniiProgow = 0;
};

// The measurement tables a protocol may read.
const QStringList& TabeleProtokolow();
// The line conditions a protocol may set (name -> condition over the table's row "t").
const QHash<QString, QString>& WarunkiProtokolow();
// The fields every line has besides the table's: the session row's (IDSTAN, KOD, SKROTNAZWA, ID,
// IDCZYNN, IDSESJAPOM, DATAPOM, CZASEKSP, JEDNOSTKA, TERMNASTBAD, ZMTERM), LICZPRAC and the factor's name
// NAZWACZYNN. A table field of the same name is read as "T_" + its name.
const QStringList& PolaWiersza();
// The program's descriptors: added by the factor kinds' protocol rows; std::invalid_argument for a
// table not in the list or a field that is no plain column name.
void DodajOpisProtokolu(OpisProtokolu Opis);
const OpisProtokolu* OpisProtokoluKlasy(const QString& Klasa);
void UsunOpisyProtokolow();
// Every descriptor added so far.
QList<const OpisProtokolu*> OpisyProtokolow();

// A named value rule: the text of a line's value from the line's row.
using RegulaWartosci = std::function<QString(const report::DataSource& Wiersz)>;
void DodajReguleWartosci(const QString& Nazwa, RegulaWartosci Regula);
const RegulaWartosci* ReguleWartosci(const QString& Nazwa);

// The factors of a run by the id pair: (id, 0) one own factor, (any, 1) every own factor
// (5900-7900), (1, n) 1 to n and the chemical agents 8000-9999, (a, b) a to b.
struct ZakresCzynnikow {
    int Od = 0, Do = 0;
    bool Chemiczne = false; // also 8000-9999
};
ZakresCzynnikow ZakresPary(int Dolny, int Gorny);

// The next measurement date as the protocol prints it: the short date, for 9999-01-01 the text
// the options give for ZMTERM (TekstBrakuTerminu), empty for none.
QString TekstTerminu(const QVariant& Termin, const QString& TekstBrakuTerminu);
inline const QDate kBrakTerminu{9999, 1, 1};

// One run of a protocol.
struct PrzebiegProtokolu {
    QString Tytul = {};
    QDate Od = {}, Do = {};
    int Dolny = 0, Gorny = 0; // the id pair
    int WersjaRS = 0;         // the Risk Score version of the run (0: no Risk Score restriction)
    QString Tabela = {};           // another measurement table (the customer methods); empty: the form's
    QString NazwaKlasy = {};       // with (any, 1): the own factors of this class only
    int Tag = 0;              // the own-factor method's tag (0: a predefined kind)
};

class TRepZbPom : public TRamkaRaportu {
public:
    explicit TRepZbPom(const OpisProtokolu& Opis);
    ~TRepZbPom() override;

    // Builds the run's query (TMPIDPOZ holds the chosen element's workstations) and the
    // per-line statement. The reference date of the workstations is :nowdata.
    void Przygotuj(db::Transaction& Tr, const PrzebiegProtokolu& P, const QDate& DataStanu);
    void Zwolnij();

    const OpisProtokolu& Opis() const { return m_opis; }
    report::Band *Title = nullptr, *bNaglowki = nullptr, *qrSubCzyn = nullptr, *DetailFooter = nullptr;
    report::Label *lNazwCzyn = nullptr, *QRLabel1 = nullptr, *lOdDo = nullptr, *lLp = nullptr,
                  *qrlKodNazwa = nullptr, *lZatrIlosc = nullptr, *qrlBrakTerminuPkt = nullptr,
                  *qrlBrakTerminuUzasad = nullptr, *lNaglowekProgow = nullptr;
    bool Progi = false; // a line of the run asked for the threshold row
    int LicznikLp = 0;
    // The values of the line band, in the descriptor's column order.
    QList<report::Label*> Wartosci;

    // Own factors: the name above the values (with all factors of the method) or the second line
    // band printing instead of qrSubCzyn (one factor), which repeats the line's number, workstation,
    // employees and no-date mark.
    report::Band* qrCzyn2 = nullptr;
    report::Label *lNazwaCzynnika = nullptr, *lNazwa = nullptr, *lLp2 = nullptr, *qrlKodNazwa2 = nullptr,
                  *lZatrIlosc2 = nullptr, *qrlBrakTerminuPkt2 = nullptr;
    QList<report::Label*> Wartosci2;
    // The vertical lines between the columns of the two line bands.
    QList<report::Shape*> Linie, Linie2;
    // The height of a line's vertical lines (the frame lines of the layout with all factors are 24
    // more, for the name); the line bands take these heights.
    void UstawWysokoscLinii(double Wysokosc);
    // Lays the current line out: the name row as high as the factor's name, the lines as high as
    // the member's height or the line's texts.
    void UlozLinie();
    // The layout of the run: all factors of an own-factor method.
    bool Wszystkie() const { return m_wszystkie; }
    // Sets the text of value column i in whichever line band prints.
    void UstawWartosc(int i, const QString& Tekst);
    // The run being printed and its transaction (valid between Przygotuj and Zwolnij).
    const PrzebiegProtokolu& Przebieg() const { return m_przebieg; }
    db::Transaction* Transakcja() const { return m_tr; }
    // The current line's row.
    const report::DataSource& Wiersz() const;

    // The member's handlers (set by OpisProtokolu::Rozszerzenie): at report start after the
    // base's; after the base line handler (false: the line does not print).
    std::function<void()> PoStarcie;
    std::function<bool(const report::DataSource& Wiersz)> PoLinii;

    // The path of a workstation, read once per run.
    QString SciezkaElementu(int Id) const override;

protected:
    void PrzedRaportem() override;

private:
    // What a line prints, looked up once per statement: the columns' positions and the rules.
    struct KolumnyLinii {
        int Kod = -1, SkrotNazwa = -1, LiczPrac = -1, ZmTerm = -1, TermNastBad = -1, NazwaCzynn = -1;
        struct Wartosc {
            std::optional<const RegulaWartosci*> Regula; // set for a rule's column (nullptr: none such)
            int Pole = -1;                                // else the field's column
            bool Termin = false;                          // the next measurement's term
        };
        std::vector<Wartosc> Wartosci; // one per value column
        const RegulaWartosci* ZnacznikProgow = nullptr;
    };
    const KolumnyLinii& kolumnyLinii();

    std::optional<KolumnyLinii> m_kolumny;
    mutable QHash<int, QString> m_sciezki;
    OpisProtokolu m_opis;
    PrzebiegProtokolu m_przebieg;
    db::Transaction* m_tr = nullptr;
    bool m_wszystkie = false;
    double m_wysLinii = 18, m_lewoWartosci = 0;
    std::unique_ptr<core::QuerySource> m_dane;
    QString m_tekstBrakuTerminu[2];
};

} // namespace kelm::reports
