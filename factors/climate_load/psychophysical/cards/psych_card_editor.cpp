/*
 * Edits the psychological load card as a page of check boxes with the point total below. FormShow
 * turns the stored answer columns into ticks, and ObliczKarte turns the ticks back into answers
 * and points in the card row. The order of the columns, criteria and boxes must agree, because
 * they are matched by index alone.
 */
#include "factors/climate_load/psychophysical/cards/psych_card_editor.h"

#include "factors/climate_load/rules/psychophysical.h"
#include "factors/climate_load/static_monotony/cards/card_support.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

TEdPsychForm::TEdPsychForm(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    setObjectName(u"EdPsychForm"_s);
    setWindowTitle(u"Obciążenie psychiczne"_s);
    setFixedSize(690, 410);
    Tbl.setTableName(u"PPSYCH"_s);
    Tbl.addField(u"LICZBAPKT"_s, FieldType::Integer);
    for (const QString& k : KolumnyOdpowiedziPsych())
        Tbl.addField(k, FieldType::String, 1);

    auto* panel = new QGroupBox;
    panel->setObjectName(u"pKryteria"_s);
    auto* g = new QGridLayout(panel);
    const QStringList kryteria = KryteriaPsych();
    // Ten boxes fill a column before the next begins: i = 13 becomes CheckBox14 in the fourth row
    // of the second column.
    for (int i = 0; i < kKryteriowPsych; ++i) {
        auto* c = new QCheckBox(kryteria[i], panel);
        c->setObjectName(u"CheckBox"_s + QString::number(i + 1));
        connect(c, &QCheckBox::clicked, this, db::guard([this] { CheckBoxClick(); }, this));
        CheckBoxy[size_t(i)] = c;
        g->addWidget(c, i % 10, i / 10);
    }
    DodajNaStronie(panel, 1);
    auto* suma = new QHBoxLayout;
    suma->addWidget(new QLabel(u"Sumaryczna liczba punktów :"_s));
    suma->addWidget(dbeLICZBAPKT = PowiazEdycje(poleWyniku(nullptr, u"dbeLICZBAPKT"_s), Tbl, u"LICZBAPKT"_s));
    suma->addStretch(1);
    auto* dol = new QWidget;
    dol->setLayout(suma);
    DodajNaStronie(dol);
    // The card has no interpretation of its own.
    PanelDol->hide();
}

void TEdPsychForm::FormShow() {
    TBaseForm::FormShow();
    // Holds back recalculation while the boxes are being set, so that half-loaded ticks cannot
    // overwrite the stored answers.
    m_przeliczac = false;
    QStringList obc;
    // Without an open table or a row each answer is an empty string, which leaves its box
    // unticked.
    for (const QString& k : KolumnyOdpowiedziPsych())
        obc << (Tbl.isOpen() && !Tbl.isEmpty() ? Tbl.fieldByName(k).asString() : QString());
    const OdpowiedziPsych o = OdpowiedziZKolumn(obc);
    for (size_t i = 0; i < CheckBoxy.size(); ++i)
        CheckBoxy[i]->setChecked(o[i]);
    m_przeliczac = true;
    OdswiezEdycje();
}

void TEdPsychForm::CheckBoxClick() {
    if (m_przeliczac) PrzeliczKarte();
}

void TEdPsychForm::ObliczKarte() {
    // The row is written only while it is being edited; otherwise the answers and points stay as
    // stored, but the status and the displayed edits below are still updated.
    if (PrzeliczacKarte && Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        OdpowiedziPsych o{};
        for (size_t i = 0; i < CheckBoxy.size(); ++i)
            o[i] = CheckBoxy[i]->isChecked();
        const KartaPsych k = ObliczKartePsych(o);
        const QStringList kolumny = KolumnyOdpowiedziPsych();
        for (int i = 0; i < kolumny.size(); ++i)
            Tbl.fieldByName(kolumny[i]).setAsString(k.OBC[i]);
        Tbl.fieldByName(u"LICZBAPKT"_s).setAsInteger(k.LICZBAPKT);
    }
    Status = 3;
    OdswiezEdycje();
}

} // namespace kelm::climate_load
