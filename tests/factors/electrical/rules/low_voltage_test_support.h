#pragma once
// Sources for the low-voltage engine tests: the inputs, a set of entered parameters and answers.

#include "factors/electrical/rules/low_voltage_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

namespace kelm::electrical::test {

inline void expectRel(double actual, double expected, double rel = 1e-12) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << "expected " << expected;
}

// Every variant number that computes, devices, circuits and kinds of work.
inline std::vector<int> wszystkieWarianty() {
    std::vector<int> w;
    for (int v = 1; v <= 34; ++v)
        w.push_back(v);
    for (int v = 101; v <= 127; ++v)
        w.push_back(v);
    for (int v : {130, 132, 201, 202, 203, 204})
        w.push_back(v);
    return w;
}

// The parameters as a user enters them.
inline void wpiszParametry(SilnikPradNis& s) {
    s.Tk1 = 0.5;
    s.Idn = 30;
    s.Tk2 = 0.25;
    s.Tk4 = 1;
    s.Tup = 0.4;
    s.Twr = 0.03;
    s.Twon = 0.2;
    s.Up = 400;
    s.Rst = 50;
    s.Rp = 10;
    s.Tk3 = 0.5;
    s.Tuksiw = 1;
    s.Lwy = 200;
}

struct Wejscie {
    int WR = 2;
    double Uo = 230;
    double Ld = 50;
    double Td = 0.0001;
    int Sposob = 0;
};

// The input operation of the variant's kind of source.
inline void ustawDane(SilnikPradNis& s, int Wariant, const Wejscie& w = {}) {
    if (Wariant > 200)
        s.UstawDaneWeWar201do204(w.WR, w.Uo);
    else if (Wariant > 100)
        s.UstawDaneWeWar101do132(w.WR, w.Uo, w.Ld, w.Td, w.Sposob);
    else
        s.UstawDaneWeWar1do34(w.WR, w.Uo, w.Ld, w.Td, w.Sposob);
}

// A fresh engine for one source with the entered parameters and the given answers.
inline SilnikPradNis zrodlo(int Wariant, std::initializer_list<int> Odp, const Wejscie& w = {}) {
    SilnikPradNis s;
    s.WariantPradNis = Wariant;
    wpiszParametry(s);
    int k = 0;
    for (int a : Odp)
        s.OdpKryt[std::size_t(k++)] = quint8(a);
    ustawDane(s, Wariant, w);
    return s;
}

inline SilnikPradNis zrodlo(int Wariant, const std::vector<quint8>& Odp, const Wejscie& w = {}) {
    SilnikPradNis s = zrodlo(Wariant, {}, w);
    for (std::size_t k = 0; k < Odp.size(); ++k)
        s.OdpKryt[k] = Odp[k];
    return s;
}

// c random answers.
inline std::vector<quint8> losoweOdpowiedzi(std::mt19937& gen, int c) {
    std::bernoulli_distribution d(0.6);
    std::vector<quint8> odp(static_cast<std::size_t>(c));
    for (auto& a : odp)
        a = d(gen) ? 1 : 0;
    return odp;
}

} // namespace kelm::electrical::test
