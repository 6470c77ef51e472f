/*
 * Builds the check-box panels for the two hazard classifications and turns their constant tables
 * into caption lists; a box is found again later by its object name, the key shared by tables and
 * widgets.
 */
#include "factors/chemical/agents/choosers/hazard_boxes.h"

#include <QCheckBox>
#include <QGridLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

QWidget* UtworzPanelPol(QWidget* Rodzic, const QString& Nazwa, const QList<OpisPola>& Pola, int Wiersze,
                        const std::function<void(int Indeks, bool Zaznaczony)>& Klik) {
    auto* Panel = new QWidget(Rodzic);
    Panel->setObjectName(Nazwa);
    auto* l = new QGridLayout(Panel);
    for (int i = 0; i < Pola.size(); ++i) {
        auto* b = new QCheckBox(Pola[i].Tytul, Panel);
        b->setObjectName(Pola[i].Nazwa);
        // Fills column by column: with 9 rows, index 10 lands in row 1 of column 1.
        l->addWidget(b, i % Wiersze, i / Wiersze);
        QObject::connect(b, &QCheckBox::toggled, Panel, [Klik, i](bool z) { Klik(i, z); });
    }
    return Panel;
}

QList<OpisPola> PolaTypow(bool Dopelniacz) {
    QList<OpisPola> l;
    for (const PoleTypu& p : kPolaTypow)
        l.append({QString::fromUtf16(p.Nazwa), QString::fromUtf16(Dopelniacz ? p.TytulDopelniacz : p.Tytul)});
    return l;
}

QList<OpisPola> PolaCLP(bool BezAkceleratorow) {
    QList<OpisPola> l;
    for (const PoleCLP& p : kPolaCLP) {
        QString Tytul = QString::fromUtf16(p.Tytul);
        // Just the CLP classes lose their accelerator marks; a hazard type such as "wc&hłaniane
        // przez skórę" keeps its own.
        if (BezAkceleratorow && !p.NaTypie) Tytul.remove(u'&');
        l.append({QString::fromUtf16(p.Nazwa), Tytul});
    }
    return l;
}

QCheckBox* Pole(const QWidget* Panel, const char16_t* Nazwa) {
    return Panel->findChild<QCheckBox*>(QString::fromUtf16(Nazwa));
}

} // namespace kelm::chemical
