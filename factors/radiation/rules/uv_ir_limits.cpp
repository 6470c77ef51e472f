#include "factors/radiation/rules/uv_ir_limits.h"

#include <cmath>

namespace kelm::radiation {

namespace {

const QDate kOd2003(2003, 6, 19), kOd2010(2010, 8, 21);

float f(double v) {
    return static_cast<float>(v);
}

} // namespace

float DajWartDopKoniunkt(bool EkspPowt) {
    return EkspPowt ? 18.0f : 30.0f;
}

int WersjaNadfioletu(const QDate& Data) {
    return Data.isValid() && Data < kOd2003 ? 1 : 2;
}

float DajWartDopOka(double t) {
    return t > 0 && t <= 60 ? f(1200 / std::sqrt(t)) : 150.0f;
}

float DajWartDopSkory(double t) {
    return t > 0 && t <= 60 ? f(5600 / std::sqrt(t)) : 700.0f;
}

float DajWartDopRogowki(double t) {
    if (t <= 0) return 0;
    if (t >= 1000) return 100;
    return f(18000 * std::pow(t, -0.75));
}

float DajWartDopSkoryTerm(double t) {
    return f(20000 * std::pow(t, 0.25));
}

float DajWartDopSiatkowki(int Wersja, int Bodziec, double Alfa, double t) {
    if (Wersja == 2) {
        if (t == 0 || Alfa == 0) return 0;
        if (t > 10) return f(0.6 / Alfa);
        return f(5 / (Alfa * std::pow(t, 0.25)));
    }
    // The weak stimulus (0, no aversion response) takes C not below 11 and 6e6 / C above 10 s, the
    // strong one (1) C not below 1.7 and 2.8e7 / C; any other code keeps a small alpha and the
    // lower long-time limit.
    if (Alfa == 0) return 0;
    double C = Alfa;
    if (Alfa > 100)
        C = 100;
    else if (Bodziec == 0 && Alfa <= 11)
        C = 11;
    else if (Bodziec == 1 && Alfa <= 1.7f)
        C = 1.7f;
    if (t < 1e-6) return f(8.89e8 / C);
    if (t > 10) return f((Bodziec == 1 ? 2.8e7 : 6e6) / C);
    return f(5e7 / (C * std::pow(t, 0.25)));
}

int WersjaPodczerwieni(const QDate& Data) {
    if (!Data.isValid()) return 0;
    if (Data < kOd2003) return 1;
    if (Data < kOd2010) return 2;
    return 3;
}

float PrzeliczSiatkowke(int Stara, int Nowa, double Wartosc, double CzasEksp) {
    if (Stara == 2 && Nowa == 3) return CzasEksp == 0 ? 0.0f : f(Wartosc / (1e-4 * CzasEksp));
    if (Stara == 3 && Nowa == 2) return f(1e-4 * CzasEksp * Wartosc);
    return f(Wartosc);
}

} // namespace kelm::radiation
