#pragma once
// What the static-load and monotony card editors share: a grid column of a detail table and a
// read-only edit showing a value of the card row.

#include "core/window_style.h"
#include "platform/db/dataset_model.h"

#include <QLineEdit>

namespace kelm::climate_load {

inline db::GridColumn kolumnaKarty(const QString& Pole, const QString& Tytul, int Szerokosc) {
    db::GridColumn c;
    c.fieldName = Pole;
    c.title = Tytul;
    c.width = Szerokosc;
    return c;
}

inline QLineEdit* poleWyniku(QWidget* Rodzic, const QString& Nazwa) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setReadOnly(true);
    e->setMaximumWidth(90);
    core::ustawKolor(e, 14680063, QPalette::Base);
    return e;
}

} // namespace kelm::climate_load
