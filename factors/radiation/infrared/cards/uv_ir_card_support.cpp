#include "factors/radiation/infrared/cards/uv_ir_card_support.h"

#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/error_display.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

QTableView* SiatkaKarty(QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds, const QList<db::GridColumn>& Kolumny,
                        std::vector<std::unique_ptr<db::DatasetModel>>& Modele) {
    auto* v = new QTableView(Rodzic);
    v->setObjectName(Nazwa);
    auto m = std::make_unique<db::DatasetModel>(&Ds);
    m->setColumns(Kolumny);
    db::attachDatasetView(v, m.get());
    Modele.push_back(std::move(m));
    return v;
}

db::GridColumn KolumnaNumeru() {
    db::GridColumn c = KolumnaKarty(u"POMIARID"_s, u"Pkt.\npom."_s, 4, true);
    c.color = QColor(Qt::yellow);
    return c;
}

void EdycjaSzczegolow(framework::TBaseForm& F, QGridLayout* Pola, int& Wiersz, QWidget* Strona, const QString& Opis,
                      db::Dataset& Ds, const QString& Kolumna, bool Odczyt) {
    Pola->addWidget(new QLabel(Opis, Strona), Wiersz, 0);
    auto* e = new QLineEdit(Strona);
    e->setObjectName(u"dbe"_s + Kolumna);
    e->setReadOnly(Odczyt);
    F.PowiazEdycje(e, Ds, Kolumna);
    Pola->addWidget(e, Wiersz++, 1);
}

QComboBox* WyborSzczegolow(framework::TBaseForm& F, QGridLayout* Pola, int& Wiersz, QWidget* Strona,
                           const QString& Opis, const QString& Nazwa, const QStringList& Pozycje,
                           const QString& Kolumna) {
    Pola->addWidget(new QLabel(Opis, Strona), Wiersz, 0);
    auto* cb = new QComboBox(Strona);
    cb->setObjectName(Nazwa);
    cb->addItems(Pozycje);
    QObject::connect(cb, &QComboBox::activated, &F, db::guard([&F, cb, Kolumna](int i) {
                         if (!MaWiersz(F.PTbl) || F.TylkoDoOdczytu()) return;
                         F.PTbl.edit();
                         F.PTbl.fieldByName(Kolumna).setAsString(cb->itemText(i));
                         F.PTbl.post();
                     }, &F));
    Pola->addWidget(cb, Wiersz++, 1);
    return cb;
}

void PokazWybor(QComboBox* Cb, const db::Dataset& Ds, const QString& Kolumna) {
    if (Cb) Cb->setCurrentIndex(MaWiersz(Ds) ? Cb->findText(Ds.fieldByName(Kolumna).asString()) : -1);
}

void PolaPunktow(db::Dataset& PTbl, const QString& Tabela) {
    PTbl.setTableName(Tabela);
    PTbl.addField(u"POMIARID"_s, db::FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, db::FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, db::FieldType::String, 250);
}

void NieUjemne(db::Field& F, const QString& Komunikat) {
    F.onValidate = [Komunikat](db::Field& p) {
        if (!p.isNull() && p.asFloat() < 0) throw db::DatasetError(Komunikat);
    };
}

} // namespace kelm::radiation
