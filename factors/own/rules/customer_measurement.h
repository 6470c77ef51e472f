#pragma once
// The measurement of an own factor by one of the customer's point methods (KZU, Pistow, Tibex,
// chemical risk, ATEX) described by one row per method (QtCore only): the kind's class, session table
// and check list, the number of threshold pairs, the scale's maximum and prefix, the divisors of
// a points multiple as stored and as reported, and the few differences of the texts. From a
// descriptor and a measurement's values (TDaneSkali) come the admissible values, the multiples
// of the worker groups and every text of the session window, the cards and the reports.

#include "factors/own/rules/customer_methods.h"

#include <QDate>
#include <QString>

namespace kelm::own {

struct OpisPomiaruKlienta {
    int TypMetody = 0;   // TypMetodyKlienta: the definition row's method and the data tab's Tag
    int TypCzynnika = 0; // the factor type of the kind
    QString Klasa;       // DCzynn.NazwaKlasy of the kind
    QString Tabela;      // the session table
    QString Lista;       // the own-factor list's check list
    int MaksSkali = 0;   // the highest points of the scale
    QString Prefiks;     // shown before the points ("CR" for chemical risk)
    // A points multiple is the rounded points divided by DzielnikZapisu (stored with the session)
    // or DzielnikRaportu (the highest multiple reported); a method whose divisor changed on the
    // scales' change date has DzielnikPoZmianie for measurements from that date (0: no change).
    int DzielnikZapisu = 1, DzielnikRaportu = 1, DzielnikPoZmianie = 0;
    // One set of thresholds: the multiple text in the standard number form instead of the
    // value's decimals.
    bool KrotnoscJakoLiczba = false;
    // The summary block ends the last admissible-value line before the multiples.
    bool DopWOsobnymWierszu = false;
    // A value text that is no number is read as -1 (else it is refused and the value kept).
    bool WartoscBezLiczbyToMinusJeden = false;

    // The scale of the method (pairs, points of the thresholds, list items).
    const OpisMetodyKlienta& Metoda() const;
    int Pary() const { return Metoda().LiczbaPar; }
};

// The descriptor of a customer's point method (tmKZU .. tmATEX); nullptr for any other number.
const OpisPomiaruKlienta* PomiarKlienta(int TypMetody);
// All five, in method order.
QList<const OpisPomiaruKlienta*> PomiaryKlienta();

// The admissible value of a group: the largest of the method's thresholds.
float MaxProgu(const OpisPomiaruKlienta& O, const std::array<float, kMaksParSkali>& Progi);

// The multiples of men and women stored with the session (-1 where nothing is chosen or a
// division fails). DataOdn: the measurement's date, else its session's.
struct KrotnosciKlienta {
    float M = -1, K = -1;
};
KrotnosciKlienta ObliczKrotnKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D, const QDate& DataOdn);
// The highest multiple of the chosen groups (men's and women's flags); -1 on a failed division.
float DajMaxKrotnGrupKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D, bool M, bool K,
                             const QDate& DataOdn);

QString NazwaParamKlienta(const TDaneSkali& D);
QString WynikPomKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D);
QString WynikNDSKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D);
QString WynikKrotnKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D);
QString WynikPomRapKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D);
QString ZbWynikPomRapKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D);

} // namespace kelm::own
