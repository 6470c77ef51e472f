/*
 * Turns one customer measurement into multiples of its limit and into display texts. Callers pick
 * a method description from the fixed table below and pass it with the entered data; the functions
 * keep no state between calls. A points result (TypDanych 0) is divided by a number from the
 * description, while a measured value is divided by its highest threshold, separately for men and
 * women when TypWartDop is 1. A zero threshold gives no multiple, and each function reports that
 * in its own way.
 */
#include "factors/own/rules/customer_measurement.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/utils.h"
#include "factors/own/rules/scales.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

const QString kKoniecWiersza = u"\r\n"_s;

// a / b as the multiples are computed; nothing when the division fails (b = 0).
std::optional<double> ilorazKr(double a, double b) {
    // Callers must test the optional: an empty one means there is no multiple, which is not the
    // same as a multiple of 0.
    if (b == 0) return std::nullopt;
    return a / b;
}

QString wMiejscach(const TDaneSkali& D, double v) {
    return core::FormatujZMiejscami(v, D.Precyzja);
}

// Points are shown as a rounded whole number behind the method's prefix: prefix CR and value 7
// give CR7.
QString punkty(const OpisPomiaruKlienta& O, const TDaneSkali& D) {
    return O.Prefiks + QString::number(core::Round(D.WartOc));
}

int dzielnik(const OpisPomiaruKlienta& O, int Dzielnik, const QDate& DataOdn) {
    // DzielnikPoZmianie 0 means the divisor never changes. The change date itself already takes
    // the new divisor; an invalid date keeps the one passed in.
    if (O.DzielnikPoZmianie != 0 && DataOdn.isValid() && DataOdn >= DataZmianySkal()) return O.DzielnikPoZmianie;
    return Dzielnik;
}

// The report text; Zbiorczy leaves the last admissible-value line open (unless the method ends
// it) so that the first multiple follows on it.
QString raport(const OpisPomiaruKlienta& O, const TDaneSkali& D, bool Zbiorczy) {
    if (D.TypDanych == 0)
        return u"Wyb.  "_s + punkty(O, D) + kKoniecWiersza + u"Maks. "_s + O.Prefiks + QString::number(O.MaksSkali);
    const double maxM = MaxProgu(O, D.WartDopM), maxK = MaxProgu(O, D.WartDopK);
    QString t = u" ZM.     "_s + wMiejscach(D, D.WartOc) + kKoniecWiersza;
    const QString koniecDop = Zbiorczy && !O.DopWOsobnymWierszu ? QString() : kKoniecWiersza;
    if (D.TypWartDop == 1) {
        t += u" Dop. M. "_s + wMiejscach(D, maxM) + kKoniecWiersza + u" Dop. K. "_s + wMiejscach(D, maxK) + koniecDop;
        const auto kM = ilorazKr(D.WartOc, maxM), kK = ilorazKr(D.WartOc, maxK);
        // Both multiples are printed or neither, so one zero threshold drops the pair.
        if (kM && kK)
            t += u" Kr. M.  "_s + core::FormatujLiczbe(*kM) + kKoniecWiersza + u" Kr. K.  "_s +
                 core::FormatujLiczbe(*kK);
    } else {
        t += u" Dop.    "_s + wMiejscach(D, maxM) + koniecDop;
        if (const auto k = ilorazKr(D.WartOc, maxM)) t += u" Kr.     "_s + core::FormatujLiczbe(*k);
    }
    return t;
}

} // namespace

const OpisMetodyKlienta& OpisPomiaruKlienta::Metoda() const {
    // The pointer is dereferenced untested, so MetodaKlienta must know every TypMetody in the
    // table below.
    return *MetodaKlienta(TypMetody);
}

QList<const OpisPomiaruKlienta*> PomiaryKlienta() {
    // Static, because callers receive pointers into this array; they stay valid after the list
    // returned here is gone.
    static const OpisPomiaruKlienta l[] = {
        {tmKZU, 24, u"TCzynnikIqP"_s, u"PCzynnWl_IqP"_s, u"chlbCzynnIqP"_s, 9, {}, 6, 6, 9, false, false, true},
        {tmPistow, 25, u"TCzynnikPistow"_s, u"PCzynnWl_Pistow"_s, u"chlbCzynnPistow"_s, 10, {}, 6, 8, 0, false,
         false, false},
        {tmTibex, 26, u"TCzynnikTibex"_s, u"PCzynnWl_Tibex"_s, u"chlbCzynnTibex"_s, 10, {}, 8, 8, 0, true, true,
         false},
        {tmCR, 27, u"TCzynnikCR"_s, u"PCzynnWl_CR"_s, u"chlbCzynnCR"_s, 10, u"CR"_s, 5, 5, 0, false, false, false},
        {tmATEX, 28, u"TCzynnikATEX"_s, u"PCzynnWl_ATEX"_s, u"chlbCzynnATEX"_s, 6, {}, 5, 5, 0, false, false,
         false},
    };
    QList<const OpisPomiaruKlienta*> w;
    for (const OpisPomiaruKlienta& o : l)
        w << &o;
    return w;
}

const OpisPomiaruKlienta* PomiarKlienta(int TypMetody) {
    for (const OpisPomiaruKlienta* o : PomiaryKlienta())
        if (o->TypMetody == TypMetody) return o;
    // An unlisted method type gives nullptr, which callers have to check.
    return nullptr;
}

float MaxProgu(const OpisPomiaruKlienta& O, const std::array<float, kMaksParSkali>& Progi) {
    // Only the first Pary() thresholds count, so leftovers in later slots have no effect. Pary()
    // must not exceed kMaksParSkali.
    return *std::max_element(Progi.begin(), Progi.begin() + O.Pary());
}

KrotnosciKlienta ObliczKrotnKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D, const QDate& DataOdn) {
    KrotnosciKlienta k;
    // -1 marks that no common multiple was computed; M and K then keep what the branches below
    // set, or their defaults.
    float ogolna = -1;
    if (D.TypDanych == 0) {
        ogolna = float(core::Round(D.WartOc)) / float(dzielnik(O, O.DzielnikZapisu, DataOdn));
    } else if (D.TypDanych == 1) {
        if (D.TypWartDop == 1) {
            if (const auto m = ilorazKr(D.WartOc, MaxProgu(O, D.WartDopM))) k.M = float(*m);
            if (const auto m = ilorazKr(D.WartOc, MaxProgu(O, D.WartDopK))) k.K = float(*m);
        } else if (const auto m = ilorazKr(D.WartOc, MaxProgu(O, D.WartDopM))) {
            ogolna = float(*m);
        }
    }
    // A common multiple goes to both fields: 12 points with divisor 6 give M = K = 2.
    if (ogolna != -1) k.M = k.K = ogolna;
    return k;
}

float DajMaxKrotnGrupKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D, bool M, bool K,
                             const QDate& DataOdn) {
    // Uses DzielnikRaportu, whereas ObliczKrotnKlienta uses DzielnikZapisu, so the two results can
    // differ for the same points.
    if (D.TypDanych == 0) return float(core::Round(D.WartOc)) / float(dzielnik(O, O.DzielnikRaportu, DataOdn));
    if (D.TypWartDop == 1) {
        // Value 30 with limits 20 (M) and 15 (K) gives 1.5 and 2: both flags return 2, M alone
        // 1.5, neither 0. A zero limit matters only for a selected group and returns -1.
        double kM = 0, kK = 0;
        if (M) {
            const auto k = ilorazKr(D.WartOc, MaxProgu(O, D.WartDopM));
            if (!k) return -1;
            kM = *k;
        }
        if (K) {
            const auto k = ilorazKr(D.WartOc, MaxProgu(O, D.WartDopK));
            if (!k) return -1;
            kK = *k;
        }
        return float(std::max(kM, kK));
    }
    // With one common limit, held in WartDopM, the M and K flags are ignored.
    const auto k = ilorazKr(D.WartOc, MaxProgu(O, D.WartDopM));
    return k ? float(*k) : -1.f;
}

QString NazwaParamKlienta(const TDaneSkali& D) {
    return D.TypDanych == 0 ? QString::fromUtf16(kNazwaPunktow) : D.NazwaParam;
}

QString WynikPomKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D) {
    return D.TypDanych == 0 ? punkty(O, D) : wMiejscach(D, D.WartOc);
}

QString WynikNDSKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D) {
    // The scale maximum stands here without the prefix, unlike in the report text.
    if (D.TypDanych == 0) return QString::number(O.MaksSkali);
    if (D.TypWartDop == 1)
        return u"Mężczyźni: "_s + wMiejscach(D, MaxProgu(O, D.WartDopM)) + kKoniecWiersza + u"Kobiety:   "_s +
               wMiejscach(D, MaxProgu(O, D.WartDopK));
    return wMiejscach(D, MaxProgu(O, D.WartDopM));
}

QString WynikKrotnKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D) {
    if (D.TypDanych == 0) return {};
    if (D.TypWartDop == 1) {
        const auto kM = ilorazKr(D.WartOc, MaxProgu(O, D.WartDopM)), kK = ilorazKr(D.WartOc, MaxProgu(O, D.WartDopK));
        // An empty text is returned if either limit is zero, even when the other multiple exists.
        if (!kM || !kK) return {};
        return u"Mężczyźni: "_s + core::FormatujLiczbe(*kM) + kKoniecWiersza + u"Kobiety:   "_s +
               core::FormatujLiczbe(*kK) + kKoniecWiersza;
    }
    const auto k = ilorazKr(D.WartOc, MaxProgu(O, D.WartDopM));
    if (!k) return {};
    // KrotnoscJakoLiczba selects the general number format; otherwise the multiple gets the
    // parameter's own number of decimal places.
    return O.KrotnoscJakoLiczba ? core::FormatujLiczbe(*k) : wMiejscach(D, *k);
}

QString WynikPomRapKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D) {
    return raport(O, D, false);
}

QString ZbWynikPomRapKlienta(const OpisPomiaruKlienta& O, const TDaneSkali& D) {
    return core::UlozBlokiWKolumny(core::ZakonczBlok(raport(O, D, true)));
}

} // namespace kelm::own
