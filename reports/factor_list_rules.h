#pragma once
// The rules of the factor lists of the sessions: the factor groups printed one after another,
// the carcinogen mark of a chemical agent or a dust with its legend and the carcinogen list's
// title (their wording changed on 2005-03-30), and the multiple of the limit value printed for a
// session factor with its colour.

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kelm::reports {

// The factor groups of the grouped lists, in printing order: heading and the pattern of
// DGrupy.NazwaGrupy.
struct GrupaWykazu {
    QString Naglowek;
    QString Wzor;
};
const QList<GrupaWykazu>& GrupyWykazu();
// The groups whose factors get carcinogen marks.
inline bool GrupaChemiczna(const QString& Wzor) { return Wzor == QStringLiteral("chemiczne"); }
inline bool GrupaPylow(const QString& Wzor) { return Wzor == QStringLiteral("pyły"); }

// Carcinogen categories of the type bits (1: category 1, 2: category 2, 32 for dusts: category
// 2 only with a measured value above its limit).
enum class KategoriaRak { Brak, Kat1, Kat2 };
KategoriaRak ZnakChemiczny(int Typ);
// A quotient that cannot be computed (a value or limit missing or 0) counts as 0.
KategoriaRak ZnakPylu(int Typ, std::optional<double> PomCalk, std::optional<double> NDSCalk,
                      std::optional<double> PomResp, std::optional<double> NDSResp);

// The wording by the reference date: before 2005-03-30 "(R)"/"(PR)", from then "(R45-1)"/"(R45-2)".
bool NowaKlasyfikacja(const QDate& DataStanu);
QString TekstZnaku(KategoriaRak K, const QDate& DataStanu);
QString LegendaRak1(const QDate& DataStanu);
QString LegendaRak2(const QDate& DataStanu);
QString TytulWykazuRak(const QDate& DataStanu);

// The multiple printed for a session factor: "niemierzony" without a measurement date; else the
// largest (MaxMinKrotn 0) or smallest of the worker groups chosen by the bits of GrZatr (1 men,
// 2 women, 4 pregnant women, 8 juveniles), coloured by OcenaKomp / 10; "-" in black with no group.
struct KrotnoscWykazu {
    QString Tekst;
    QColor Kolor;
};
struct DaneKrotnosci {
    bool Zmierzony = false;
    int GrZatr = 0;
    float Maks_M = 0, Maks_K = 0, Maks_Kc = 0, Maks_Ml = 0;
    int MaxMinKrotn = 0;
    int OcenaKomp = 0;
};
KrotnoscWykazu ObliczKrotnoscWykazu(const DaneKrotnosci& D);
// The colour of a risk level (OcenaKomp / 10): 0 black, 1 green, 2 olive, 3 and 4 red.
QColor KolorPoziomuRyzyka(int Poziom);

// The element lines of a factor list: the path P without its first Length(SciezkaWezla)
// characters, one line per level with 4 blanks per depth; the last line's CR kept or dropped.
QString LinieElementu(const QString& P, const QString& SciezkaWezla, bool ZOstatnimCr);

} // namespace kelm::reports
