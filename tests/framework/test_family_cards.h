#pragma once
// The measurement card of the test family, built as a family builds its cards: the editor
// declares its tables (the card PTESTKARTA, its rows PTESTKARTAP and their sub-rows
// PTESTKARTAPP), two grids, two bound edits and the calculation; the base does the rest.
//
// The calculation: a row's value is the sum of its sub-rows; the card's result WYNIK is the
// greatest row value; the exposure time is 10 minutes per row; a negative value is an error.

#include "core/bit_btn_with_color.h"
#include "framework/card_editor.h"
#include "framework/card_printout.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

namespace kelm::test {

class TEdTestForm : public framework::TBaseForm {
public:
    explicit TEdTestForm(QWidget* parent = nullptr) : TBaseForm(parent) {
        using db::FieldType;
        setObjectName(QStringLiteral("EdTestForm"));
        setWindowTitle(QStringLiteral("Karta testowa"));
        Tbl.setTableName(QStringLiteral("PTESTKARTA"));
        Tbl.addField(QStringLiteral("WYNIK"), FieldType::Float);
        PTbl.setTableName(QStringLiteral("PTESTKARTAP"));
        PTbl.addField(QStringLiteral("POMIARID"), FieldType::Integer);
        PTbl.addField(QStringLiteral("WARTOSC"), FieldType::Float);
        PTbl.setKeyFields(QStringLiteral("ID;POMIARID"));
        PTbl.setOrderBy(QStringLiteral("POMIARID"));
        PTbl.setMaster(&Tbl, QStringLiteral("ID"), QStringLiteral("ID"));
        PPTbl.setTableName(QStringLiteral("PTESTKARTAPP"));
        PPTbl.addField(QStringLiteral("POMIARID"), FieldType::Integer);
        PPTbl.addField(QStringLiteral("NR"), FieldType::Integer);
        PPTbl.addField(QStringLiteral("WARTOSC"), FieldType::Float);
        PPTbl.setKeyFields(QStringLiteral("ID;POMIARID;NR"));
        PPTbl.setOrderBy(QStringLiteral("POMIARID,NR"));
        PPTbl.setMaster(&PTbl, QStringLiteral("ID;POMIARID"), QStringLiteral("ID;POMIARID"));

        dbgPomiary = grid(QStringLiteral("dbgPomiary"), PTbl, pomiary);
        dbgSzczegoly = grid(QStringLiteral("dbgSzczegoly"), PPTbl, szczegoly);
        // The card's result, and the current row's value typed in an edit that refuses 1000 and
        // more.
        dbeWYNIK = edycja(QStringLiteral("dbeWYNIK"), Tbl, QStringLiteral("WYNIK"));
        dbeWYNIK->setReadOnly(true);
        OpcjeEdycji wartosc;
        wartosc.Sprawdz = [](const QString& Tekst) {
            return Tekst.toDouble() >= 1000 ? QStringLiteral("Wartość poza zakresem") : QString();
        };
        wartosc.PoZapisie = [this] { ++LiczbaZapisow; };
        dbeWARTOSC = edycja(QStringLiteral("dbeWARTOSC"), PTbl, QStringLiteral("WARTOSC"), wartosc);
        DescrData->show();
    }

    int LiczbaObliczen = 0;
    int LiczbaZapisow = 0;
    QLineEdit* dbeWYNIK = nullptr;
    QLineEdit* dbeWARTOSC = nullptr;
    QTableView* dbgPomiary = nullptr;
    QTableView* dbgSzczegoly = nullptr;
    std::unique_ptr<db::DatasetModel> pomiary, szczegoly;

    void ObliczDaneSzcz() override {
        double suma = 0;
        for (int r = 0; r < PPTbl.recordCount(); ++r)
            suma += PPTbl.valueAt(r, PPTbl.fieldByName(QStringLiteral("WARTOSC")).index()).toDouble();
        PTbl.fieldByName(QStringLiteral("WARTOSC")).setAsFloat(suma);
    }

    void ObliczKarte() override {
        ++LiczbaObliczen;
        const int w = PTbl.fieldByName(QStringLiteral("WARTOSC")).index();
        double wynik = 0;
        for (int r = 0; r < PTbl.recordCount(); ++r) {
            const double v = PTbl.valueAt(r, w).toDouble();
            if (v < 0) BladDanych = true;
            wynik = std::max(wynik, v);
        }
        Tbl.fieldByName(QStringLiteral("WYNIK")).setAsFloat(wynik);
        CzasEksp = 10.0 * PTbl.recordCount();
        TekstStatusu = BladDanych ? QStringLiteral("Wartość ujemna")
                                  : QStringLiteral("Wynik: ") + QString::number(wynik);
    }

private:
    QLineEdit* edycja(const QString& name, db::Dataset& ds, const QString& column, OpcjeEdycji opcje = {}) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        DodajNaStronie(e);
        return PowiazEdycje(e, ds, column, std::move(opcje));
    }
    QTableView* grid(const QString& name, db::Dataset& ds, std::unique_ptr<db::DatasetModel>& model) {
        auto* view = new QTableView;
        view->setObjectName(name);
        DodajNaStronie(view, 1);
        model = std::make_unique<db::DatasetModel>(&ds);
        db::attachDatasetView(view, model.get());
        return view;
    }
};

// The printout of the test card: the card's result in the measurement band and its rows in the
// detail band, both with the base's number formats.
class TEdTestR1Form : public framework::TRepForm {
public:
    TEdTestR1Form() {
        Tbl.setTableName(QStringLiteral("PTESTKARTA"));
        PTbl.setTableName(QStringLiteral("PTESTKARTAP"));
        PTbl.setOrderBy(QStringLiteral("POMIARID"));
        uzyjPasma(PrimaryMeas1, Tbl);
        PrimaryMeas1->addLabel(QStringLiteral("lWynik"), 35, 0, 250, 16, QStringLiteral("Wynik"));
        PrimaryMeas1->addField(QStringLiteral("WYNIK"), QStringLiteral("WYNIK"), 290, 0, 100, 16);
        uzyjPasma(Detail, PTbl);
        Detail->addField(QStringLiteral("POMIARID"), QStringLiteral("POMIARID"), 0, 0, 30, 16);
        Detail->addField(QStringLiteral("WARTOSC"), QStringLiteral("WARTOSC"), 35, 0, 100, 16);
    }
};

} // namespace kelm::test
