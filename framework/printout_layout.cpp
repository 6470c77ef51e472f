#include "framework/printout_layout.h"

#include "platform/report/report.h"
#include "platform/report/text_metrics.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace kelm::framework {

namespace {

report::Units jednostki(const report::TextControl& Tekst) {
    return Tekst.band() && Tekst.band()->report() ? Tekst.band()->report()->units() : report::Units::Pixels;
}

} // namespace

double WysokoscTekstu(const report::TextControl& Tekst, const QString& Napis) {
    const report::Units u = jednostki(Tekst);
    const QFont f = Tekst.font();
    return report::linesHeight(report::lineCount(Napis, f, Tekst.width(), u), f, u);
}

namespace {

// A control's place as the band's own making left it, and as this layout left it last.
struct Miejsce {
    report::Control* Kontrolka;
    double Gora = 0, Wys = 0;
    double MojaGora = std::numeric_limits<double>::quiet_NaN(), MojaWys = MojaGora;
};

// The heights a control's texts took, while its font and width stay: a list prints the same codes,
// names and captions row after row, and each is measured once. Kept to a bounded number of texts.
class Wysokosci {
public:
    double operator()(const report::TextControl& Tekst, const QString& Napis) {
        const QFont f = Tekst.font();
        const report::Units u = jednostki(Tekst);
        if (Tekst.width() != m_szer || u != m_jedn || f != m_czcionka) {
            m_wys.clear();
            m_szer = Tekst.width();
            m_jedn = u;
            m_czcionka = f;
        }
        if (const auto it = m_wys.constFind(Napis); it != m_wys.cend()) return it.value();
        if (m_wys.size() >= kNajwiecej) m_wys.clear();
        const double h = WysokoscTekstu(Tekst, Napis);
        m_wys.insert(Napis, h);
        return h;
    }

private:
    static constexpr qsizetype kNajwiecej = 512;
    double m_szer = std::numeric_limits<double>::quiet_NaN();
    report::Units m_jedn = report::Units::Pixels;
    QFont m_czcionka;
    QHash<QString, double> m_wys;
};

} // namespace

void CaleTeksty(report::Band* Pasmo, const QList<report::TextControl*>& Teksty) {
    for (report::TextControl* t : Teksty) t->setWordWrap(true);
    auto Uklad = std::make_shared<std::vector<Miejsce>>();
    for (const auto& c : Pasmo->controls()) Uklad->push_back({c.get(), c->top(), c->height()});
    auto Pas = std::make_shared<Miejsce>(Miejsce{nullptr, 0, Pasmo->height()});
    auto Zmierzone = std::make_shared<std::vector<Wysokosci>>(Uklad->size());
    report::Band::BeforePrint Wlasny = Pasmo->onBeforePrint;
    Pasmo->onBeforePrint = [Teksty, Uklad, Pas, Zmierzone, Wlasny](report::Band& b, bool& Drukuj) {
        // What this layout moved goes back to its own place; what others set since stays.
        for (const Miejsce& m : *Uklad) {
            if (m.Kontrolka->top() == m.MojaGora) m.Kontrolka->setTop(m.Gora);
            if (m.Kontrolka->height() == m.MojaWys) m.Kontrolka->setHeight(m.Wys);
        }
        if (b.height() == Pas->MojaWys) b.setHeight(Pas->Wys);
        if (Wlasny) Wlasny(b, Drukuj);
        for (Miejsce& m : *Uklad) {
            m.Gora = m.MojaGora = m.Kontrolka->top();
            m.Wys = m.MojaWys = m.Kontrolka->height();
        }
        Pas->Wys = Pas->MojaWys = b.height();
        if (!Drukuj) return;
        report::LayoutContext Kontekst;
        Kontekst.report = b.report();
        Kontekst.source = b.effectiveSource();
        // The growth each text needs.
        const size_t n = Uklad->size();
        std::vector<double> Wzrost(n, 0);
        bool Rosnie = false;
        for (size_t i = 0; i < n; ++i) {
            auto* t = dynamic_cast<report::TextControl*>((*Uklad)[i].Kontrolka);
            if (!t || !t->isVisible() || !Teksty.contains(t)) continue;
            // Less than the half pixel a text may overhang its control does not count.
            const double Ile = (*Zmierzone)[i](*t, t->text(Kontekst)) - t->height();
            Wzrost[i] = Ile > 0.5 ? Ile : 0;
            Rosnie = Rosnie || Wzrost[i] > 0;
        }
        if (!Rosnie) return;
        // New edges, until nothing moves more: a control lying under one that grew (in the same
        // columns) moves down by its bottom's move, and the line it stands on (one top) with it;
        // the framed cells of a row (one bottom) grow with the row;
        // one around another (a frame, a shaded box) reaches below it as before, at most a margin.
        constexpr double e = 0.01, kMargines = 4; // what a frame keeps under a text it holds
        const auto gora = [&](size_t i) { return (*Uklad)[i].Gora; };
        const auto spod = [&](size_t i) { return (*Uklad)[i].Gora + (*Uklad)[i].Wys; };
        const auto obok = [&](size_t i, size_t j) {
            const report::Control* a = (*Uklad)[i].Kontrolka;
            const report::Control* c = (*Uklad)[j].Kontrolka;
            return a->left() < c->left() + c->width() - e && c->left() < a->left() + a->width() - e;
        };
        // The cells of a row: shapes and framed or shaded texts.
        std::vector<char> Ramka(n);
        for (size_t i = 0; i < n; ++i) {
            const report::Control* c = (*Uklad)[i].Kontrolka;
            Ramka[i] = !dynamic_cast<const report::TextControl*>(c) || c->frame().any() || !c->isTransparent();
        }
        std::vector<double> Gora(n), Spod(n);
        for (size_t i = 0; i < n; ++i) {
            Gora[i] = gora(i);
            Spod[i] = spod(i) + Wzrost[i];
        }
        for (int Krok = 0, Zmiana = 1; Zmiana && Krok < 1000; ++Krok) {
            Zmiana = 0;
            for (size_t i = 0; i < n; ++i) {
                double g = gora(i), d = Spod[i];
                for (size_t j = 0; j < n; ++j) {
                    if (j == i) continue;
                    // The controls of a line (one top) keep to it: a caption stays beside its value.
                    if (std::abs(gora(j) - gora(i)) < e) g = std::max(g, gora(i) + Gora[j] - gora(j));
                    const double Ruch = Spod[j] - spod(j);
                    if (Ruch <= e) continue;
                    if (spod(j) <= gora(i) + e && obok(i, j)) g = std::max(g, gora(i) + Ruch);
                    if (Ramka[i] && std::abs(spod(j) - spod(i)) < e && gora(j) < spod(i)) d = std::max(d, Spod[j]);
                    if (gora(i) <= gora(j) + e && spod(j) <= spod(i) + e && obok(i, j))
                        d = std::max(d, Spod[j] + std::min(spod(i) - spod(j), kMargines));
                }
                d = std::max(d, g + (*Uklad)[i].Wys + Wzrost[i]);
                if (g > Gora[i] + e || d > Spod[i] + e) {
                    Gora[i] = std::max(Gora[i], g);
                    Spod[i] = std::max(Spod[i], d);
                    Zmiana = 1;
                }
            }
        }
        // The band keeps the room it had under its lowest control.
        double Dol = 0, NowyDol = 0;
        for (size_t i = 0; i < n; ++i) {
            Dol = std::max(Dol, spod(i));
            NowyDol = std::max(NowyDol, Spod[i]);
        }
        for (size_t i = 0; i < n; ++i) {
            Miejsce& m = (*Uklad)[i];
            m.Kontrolka->setTop(Gora[i]);
            m.Kontrolka->setHeight(Spod[i] - Gora[i]);
            m.MojaGora = m.Kontrolka->top();
            m.MojaWys = m.Kontrolka->height();
        }
        b.setHeight(std::max(Pas->Wys, NowyDol + std::max(0.0, Pas->Wys - Dol)));
        Pas->MojaWys = b.height();
    };
}

} // namespace kelm::framework
