#include "framework/printout_layout.h"

#include "platform/report/report.h"
#include "platform/report/text_metrics.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace kelm::framework {

double WysokoscTekstu(const report::TextControl& Tekst, const QString& Napis) {
    const report::Units u = Tekst.band() && Tekst.band()->report() ? Tekst.band()->report()->units()
                                                                    : report::Units::Pixels;
    const QFont f = Tekst.font();
    return report::linesHeight(report::lineCount(Napis, f, Tekst.width(), u), f, u);
}

namespace {

struct Miejsce {
    report::Control* Kontrolka;
    double Gora, Wys;
};

} // namespace

void CaleTeksty(report::Band* Pasmo, const QList<report::TextControl*>& Teksty) {
    for (report::TextControl* t : Teksty) t->setWordWrap(true);
    // The geometry as the band was made.
    auto Uklad = std::make_shared<std::vector<Miejsce>>();
    for (const auto& c : Pasmo->controls()) Uklad->push_back({c.get(), c->top(), c->height()});
    const double WysPasma = Pasmo->height();
    report::Band::BeforePrint Wlasny = Pasmo->onBeforePrint;
    Pasmo->onBeforePrint = [Teksty, Uklad, WysPasma, Wlasny](report::Band& b, bool& Drukuj) {
        for (const Miejsce& m : *Uklad) {
            m.Kontrolka->setTop(m.Gora);
            m.Kontrolka->setHeight(m.Wys);
        }
        b.setHeight(WysPasma);
        if (Wlasny) Wlasny(b, Drukuj);
        if (!Drukuj) return;
        report::LayoutContext Kontekst;
        Kontekst.report = b.report();
        Kontekst.source = b.effectiveSource();
        // The growth of each text, then the shift of every position: what lies below a grown text
        // moves by that text's own shift and growth.
        struct Wzrost {
            double Gora, Dol, Ile;
        };
        std::vector<Wzrost> Wzrosty;
        for (report::TextControl* t : Teksty) {
            if (!t->isVisible()) continue;
            const double Ile = WysokoscTekstu(*t, t->text(Kontekst)) - t->height();
            if (Ile > 0.01) Wzrosty.push_back({t->top(), t->top() + t->height(), Ile});
        }
        if (Wzrosty.empty()) return;
        std::sort(Wzrosty.begin(), Wzrosty.end(), [](const Wzrost& a, const Wzrost& c) { return a.Gora < c.Gora; });
        // Shift of a position: the largest, over the grown texts ending above it, of that text's
        // own shift plus its growth.
        std::vector<double> Przes(Wzrosty.size(), 0);
        const auto przes = [&](double y) {
            double p = 0;
            for (size_t i = 0; i < Wzrosty.size(); ++i)
                if (Wzrosty[i].Dol <= y + 0.01) p = std::max(p, Przes[i] + Wzrosty[i].Ile);
            return p;
        };
        for (size_t i = 0; i < Wzrosty.size(); ++i) Przes[i] = przes(Wzrosty[i].Gora);
        const double Dol = b.height();
        // Each control's edges move by the shift of their places: what lies below moves down, what
        // reaches down past a grown text (its row's cells, a frame around it) grows with it.
        for (const auto& c : b.controls()) {
            const double Gora = c->top(), Spod = c->top() + c->height();
            c->setTop(Gora + przes(Gora));
            c->setHeight(Spod + przes(Spod) - c->top());
        }
        b.setHeight(Dol + przes(Dol));
    };
}

} // namespace kelm::framework
