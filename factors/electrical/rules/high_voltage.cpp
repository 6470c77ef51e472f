/*
 * Converts C/P cells and criteria marks between the texts that are typed, stored and printed and
 * the integers that are summed or multiplied, and works out Pc, Or and Pw from them. Regions count
 * rows and columns from 1 with both ends included, while the table is indexed from 0, so each
 * access subtracts 1. Pc and the region kept for a selection apply the same tests and fall back to
 * the whole table in the same cases, so the two agree. The functions share no state and report bad
 * input through a return value: an empty optional, -1 or 0.
 */
#include "factors/electrical/rules/high_voltage.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

// 1 - sum / (2 * count) over the cells of the region that have a value.
float pcObszaru(const TabelaCP& T, const ObszarCP& O) {
    int Suma = 0, Ile = 0;
    for (int c = O.Top; c <= O.Bottom; ++c)
        for (int p = O.Left; p <= O.Right; ++p) {
            // An empty cell adds to neither the sum nor the count. Cells 0, 1, 2 and -1 give Suma
            // 3 and Ile 3, so the result is 1 - 3 / 6 = 0.5.
            const int v = T[c - 1][p - 1];
            if (v == -1) continue;
            Suma += v;
            ++Ile;
        }
    // Avoids dividing by zero; -1 lies outside the 0 to 1 that cells of 0 to 2 can give.
    if (Ile == 0) return -1.0f;
    return 1.0f - static_cast<float>(Suma) / static_cast<float>(2 * Ile);
}

bool wZakresie(const ObszarCP& O) {
    return O.Left >= 1 && O.Right <= kKolumnyCP && O.Top >= 1 && O.Bottom <= kWierszeCP &&
           O.Left <= O.Right && O.Top <= O.Bottom;
}

} // namespace

TabelaCP PustaTabelaCP() {
    TabelaCP T;
    for (auto& w : T)
        w.fill(-1);
    return T;
}

float WyliczTab(const TabelaCP& T) {
    return pcObszaru(T, kCalaTabelaCP);
}

float ObliczPc(const TabelaCP& T, const ObszarCP& Obszar) {
    // The range test must come before pcObszaru, which indexes the table without checks of its
    // own.
    if (Obszar.Brak() || Obszar.JednaKomorka() || !wZakresie(Obszar)) return WyliczTab(T);
    return pcObszaru(T, Obszar);
}

ObszarCP ObszarZaznaczenia(const ObszarCP& Zaznaczenie) {
    if (Zaznaczenie.Brak() || Zaznaczenie.JednaKomorka() || !wZakresie(Zaznaczenie)) return kCalaTabelaCP;
    return Zaznaczenie;
}

QString TabCPNaTekst(const TabelaCP& T) {
    QString s;
    for (const auto& w : T)
        for (int v : w)
            s += QString::number(v) + u'|';
    return s;
}

std::optional<TabelaCP> TabCPZTekstu(const QString& Tekst) {
    const QStringList Czesci = Tekst.split(u'|');
    // 30 values, each followed by "|": the text after the last one is empty.
    if (Czesci.size() < kWierszeCP * kKolumnyCP) return std::nullopt;
    TabelaCP T;
    // Reads only the first 30 pieces, so the empty piece after the last "|" never reaches toInt,
    // which would fail on it.
    for (int i = 0; i < kWierszeCP * kKolumnyCP; ++i) {
        bool ok = false;
        const int v = Czesci[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
        // Position 7 goes to row 7 / 5 = 1, column 7 % 5 = 2.
        T[i / kKolumnyCP][i % kKolumnyCP] = v;
    }
    return T;
}

QString DajLicz(const QString& Tekst) {
    return Tekst == u"-"_s ? u"-1"_s : Tekst;
}

QString DajTekst(int n) {
    return n == -1 ? u"-"_s : QString::number(n);
}

QString PoprawOcene(const QString& Tekst) {
    if (Tekst.isEmpty() || Tekst == u"1"_s || Tekst == u"0"_s || Tekst == u"-"_s) return Tekst;
    return u"1"_s;
}

QString PoprawKomorkeCP(const QString& Tekst) {
    if (Tekst.isEmpty() || Tekst == u"2"_s || Tekst == u"1"_s || Tekst == u"0"_s || Tekst == u"-"_s)
        return Tekst;
    return u"-"_s;
}

int WartoscOceny(const QString& Tekst) {
    bool ok = false;
    const int v = Tekst.trimmed().toInt(&ok);
    return ok ? v : -1;
}

int IloczynOcen(const QStringList& Oceny) {
    int w = 1;
    // One "0" makes the whole product 0, whatever the other marks are.
    for (const QString& o : Oceny)
        if (!o.isEmpty() && o != u"-"_s) w *= WartoscOceny(o);
    return w;
}

float ObliczOr(int Dk, int Ok, int Ek, int Pr) {
    // Any factor of 0 gives Or = 1; four factors of 1 give Or = 0.
    return 1.0f - static_cast<float>(Dk * Ok * Ek * Pr);
}

float ObliczPw(float Pc, float Or) {
    return (Pc + Or) * 0.5f;
}

float WartoscWskaznika(const QString& Tekst) {
    bool ok = false;
    const float v = Tekst.trimmed().toFloat(&ok);
    return ok ? v : 0.0f;
}

} // namespace kelm::electrical

namespace kelm::electrical {

QStringList KomorkiWydrukuCP(const QString& TabCP, const ObszarCP& Obszar) {
    QStringList l(kWierszeCP * kKolumnyCP, u"-"_s);
    const std::optional<TabelaCP> T = TabCPZTekstu(TabCP);
    if (!T || Obszar.Brak()) return l;
    // Clips the region to the table instead of falling back to the whole of it. A single-cell
    // region therefore prints just that cell, unlike in ObliczPc.
    for (int c = std::max(Obszar.Top, 1); c <= std::min(Obszar.Bottom, kWierszeCP); ++c)
        for (int p = std::max(Obszar.Left, 1); p <= std::min(Obszar.Right, kKolumnyCP); ++p)
            if ((*T)[c - 1][p - 1] != -1)
                l[(c - 1) * kKolumnyCP + p - 1] = QString::number((*T)[c - 1][p - 1]);
    return l;
}

std::optional<QString> TekstOcenyWydruku(int Ocena) {
    switch (Ocena) {
    case 1:
        return u"TAK"_s;
    case 0:
        return u"NIE"_s;
    case -1:
        return u"-"_s;
    }
    return std::nullopt;
}

} // namespace kelm::electrical
