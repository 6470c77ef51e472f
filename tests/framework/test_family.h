#pragma once
// A small factor family that exists only in the tests, built the way a real family is: a
// measurement class with its own values, a kind on TRodzajZTabela with a column map, the OCzStan
// rows written by the common protocol, an entry panel lent by a form the registry owns, a rating
// reported through the session window's callback, card routes with their editor and printout,
// card tables registered. It takes the place of harmful noise (type 10, factor 30001) and keeps
// its values in PTESTPOM, its cards in PTESTKARTA, their rows in PTESTKARTAP and the rows'
// sub-rows in PTESTKARTAPP, which the test creates in its own database copy.

#include "core/delphi.h"
#include "core/number_format.h"
#include "framework/family_registry.h"
#include "framework/measurement_table.h"
#include "framework/panel_binding.h"
#include "framework/workstation.h"
#include "framework/workstation_rows.h"
#include "platform/db/database.h"
#include "test_family_cards.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>

namespace kelm::test {

class TPomTestowy : public framework::TGenPomCzynnika {
public:
    using TGenPomCzynnika::TGenPomCzynnika;
    float Poziom = -1.0f;
    int Klasa = 0;
    QString Opis;
    core::TDateTime DataKalibracji = 0;
    // The multiple the previous-measurement test compares (not stored).
    float Krotnosc = -1.0f;

    float DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const override { return Krotnosc; }
    float DajKrotn() const override { return Krotnosc; }
    // The card layout changed on 2011-01-01.
    int DajWersjeKarty() const override { return DataPom >= core::toDateTime(QDate(2011, 1, 1)) ? 2 : 1; }
};

// The form that lends the family's entry panel: one group box with the measured level.
class TfrmTestowy : public QWidget {
public:
    TfrmTestowy() {
        setObjectName(QStringLiteral("frmTestowy"));
        gbTest = new QGroupBox(QStringLiteral("Hałas - pomiar"), this);
        gbTest->setObjectName(QStringLiteral("gbTest"));
        gbTest->resize(320, 160);
        ePoziom = new QLineEdit(gbTest);
        ePoziom->setObjectName(QStringLiteral("ePoziom"));
    }
    // The form of the run, owned by the family registry.
    static TfrmTestowy& Forma() {
        return framework::FamilyRegistry::current().panelForm<TfrmTestowy>(QStringLiteral("TfrmTestowy"));
    }
    QGroupBox* gbTest = nullptr;
    QLineEdit* ePoziom = nullptr;
};

inline framework::ColumnMap<TPomTestowy> mapaTestowa() {
    using P = TPomTestowy;
    return framework::ColumnMap<P>(QStringLiteral("PTESTPOM"))
        .real(QStringLiteral("POZIOM"), &P::Poziom, 0, framework::Null::AsMinusOne)
        .integer(QStringLiteral("KLASA"), &P::Klasa)
        .text(QStringLiteral("OPIS"), &P::Opis)
        .date(QStringLiteral("DATAKAL"), &P::DataKalibracji);
}

class TCzynnikTestowy : public framework::TRodzajZTabela<TPomTestowy> {
public:
    TCzynnikTestowy() : TRodzajZTabela(QStringLiteral("TCzynnikHalasFiz"), mapaTestowa()) {
        PowiazPanel<TfrmTestowy, TPomTestowy>(
            [this](TfrmTestowy&) -> framework::TUstawOcenyGrup& { return UstawOceny; })
            .Strony([](TfrmTestowy& f, TPomTestowy&) { return QList<QGroupBox*>{f.gbTest}; })
            .Czytaj([](TfrmTestowy& f, TPomTestowy& p) {
                p.Poziom = float(core::TryStrToFloat(f.ePoziom->text()).value_or(-1.0));
            })
            .Pokaz([this](TfrmTestowy& f, TPomTestowy& p) {
                f.ePoziom->setText(p.Poziom < 0 ? QString() : core::FormatujLiczbe(p.Poziom));
                if (p.Poziom < 0 || !UstawOceny) return;
                const int Kod = p.Poziom > 85 ? 3006 : p.Poziom > 80 ? 2012 : 1024;
                UstawOceny(Kod, Kod, Kod, Kod, 0);
            });
    }
    // Set to make the next store fail with a non-database error.
    bool failNextStore = false;

    void DBUpdatePomDlaSesji(framework::TGenPomCzynnika& P, db::Transaction& Tr) override {
        if (failNextStore) {
            failNextStore = false;
            throw core::Exception(QStringLiteral("Błąd testowy zapisu"));
        }
        TRodzajZTabela::DBUpdatePomDlaSesji(P, Tr);
    }
    void DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) override {
        framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr);
    }
    // One factor behind the box "cbHalas" of the physical list.
    void IniPolaFormCzynnNaStan(framework::TStanowisko* St) override {
        framework::ZaznaczWgStanowiska(*this, St, 30001);
    }
    bool UzupCzynnNaStan(framework::TStanowisko*, QObject* Kontrolka) override {
        return PowiazCheckBox(Kontrolka)->isChecked();
    }
    void UaktListeCzynnNaStan(framework::TStanowisko* St) override {
        framework::UaktWgCheckBoxa(*this, St, 30001);
    }

    // The entry panel: the level typed rates every group, 1024 up to 80 dB, 2012 up to 85 dB,
    // 3006 above; nothing without a level.
    static TfrmTestowy& form() { return TfrmTestowy::Forma(); }
    // The window's rating callback, as the panel keeps it.
    framework::TUstawOcenyGrup UstawOceny;
    // Set to refuse the next change of the measurement date.
    bool odmowDaty = false;

    void DajGrupeCzynn(const framework::TGenSpecCzynnik&, QString& Grupa) override {
        Grupa = QStringLiteral("Fizyczne");
    }
    bool UaktWartDopPom(framework::TGenPomCzynnika&) override {
        const bool Odmowa = odmowDaty;
        odmowDaty = false;
        return !Odmowa;
    }
};

// The family's tables in a database copy.
inline void createTestFamilyTables(db::Database& Db) {
    Db.executeScript(QStringLiteral(
        "CREATE TABLE PTESTPOM (ID INTEGER NOT NULL PRIMARY KEY, IDSESJAPOM INTEGER NOT NULL, "
        "IDCZYNN INTEGER NOT NULL, POZIOM FLOAT, KLASA INTEGER, OPIS VARCHAR(40), DATAKAL DATE, "
        "CONSTRAINT UQ_PTESTPOM UNIQUE (IDSESJAPOM, IDCZYNN));\n"
        "CREATE TABLE PTESTKARTA (ID INTEGER NOT NULL PRIMARY KEY, IDSESJAPOM INTEGER NOT NULL, "
        "IDCZYNN INTEGER NOT NULL, WYNIK FLOAT);\n"
        "CREATE TABLE PTESTKARTAP (ID INTEGER NOT NULL, POMIARID INTEGER NOT NULL, WARTOSC FLOAT, "
        "CONSTRAINT PK_PTESTKARTAP PRIMARY KEY (ID, POMIARID), "
        "CONSTRAINT CK_PTESTKARTAP CHECK (WARTOSC IS NULL OR WARTOSC < 1000));\n"
        "CREATE TABLE PTESTKARTAPP (ID INTEGER NOT NULL, POMIARID INTEGER NOT NULL, NR INTEGER NOT NULL, "
        "WARTOSC FLOAT, CONSTRAINT PK_PTESTKARTAPP PRIMARY KEY (ID, POMIARID, NR));\n"));
}

// What the family registers, as a family's register function does.
inline void registerTestFamily(framework::FamilyRegistry& r) {
    using namespace framework;
    r.registerKind(10, QStringLiteral("TCzynnikHalasFiz"),
                   [] { return std::make_unique<TCzynnikTestowy>(); });
    r.registerPanelForm(QStringLiteral("TfrmTestowy"), [] { return std::make_unique<TfrmTestowy>(); });
    r.addCardEditor({30001, CardVersions::any(), QStringLiteral("TEdTestForm"), 33030101, true, true,
                     [](QWidget* parent) { return std::make_unique<TEdTestForm>(parent); }});
    r.addCardPrintout({30001, CardVersions::upTo(1), QStringLiteral("TEdTestR1Form"), true,
                       [] { return std::make_unique<TEdTestR1Form>(); }});
    r.addCardPrintout({30001, CardVersions::atLeast(2), QStringLiteral("TEdTestR2Form")});
    // The sub-rows' pair before the pair of the rows they belong to.
    r.addCardTables({30001, QStringLiteral("PTESTKARTA"), QStringLiteral("PTESTKARTAPP")});
    r.addCardTables({30001, QStringLiteral("PTESTKARTA"), QStringLiteral("PTESTKARTAP")});
    // Its card prints the confidence-level statement.
    r.addConfidenceStatement({30001, CardVersions::any(), 512});
}

} // namespace kelm::test
