#pragma once
// A small enterprise of its own on the demo database for the report tests, a test report on the
// shared page frame (the workstations of the chosen element in tree order, each after its unit
// chain) and its dialog.
//
//   [AA] Firma Testowa
//     [U1] Wydział A
//       [U11] Oddział A1:  [S01] Tokarz, [S02] Frezer
//       [S03] Kierownik
//     [U2] Wydział B:      [S04] Magazynier

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/report_data.h"
#include "framework/workstation.h"
#include "output/preview_window.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/inspect.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "registry/registry_test_support.h"
#include "reports/id_lists.h"
#include "reports/report_dialog.h"
#include "reports/report_frame.h"
#include "support/cut_texts.h"
#include "support/full_length.h"
#include "support/page_pdf.h"
#include "support/structure_views.h"
#include "support/test_env.h"

#include <QListWidget>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

namespace kelm::test {

// The test report: a structure-path band and a workstation band per row of TMPIDPOZ.
class TQRTest : public reports::TRamkaRaportu {
public:
    static reports::OpisRamki opis() {
        return {QStringLiteral("TQRTest"), QStringLiteral("Raport - Test ramki"), 358, 714, 70, false};
    }
    TQRTest() : TRamkaRaportu(opis()) {
        using report::BandType;
        auto* t = ChildBand1->addLabel(QStringLiteral("lTytul"), 14, 10, 692, 40,
                                       QStringLiteral("ZESTAWIENIE TESTOWE"));
        t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        DodajPasmoStruktury(Raport.addBand(BandType::Detail, QStringLiteral("bStrukt"), 17),
                            [this] { return Dane ? Dane->value(QStringLiteral("ID")).toInt() : 0; });
        report::Band* bStan = Raport.addBand(BandType::Detail, QStringLiteral("bStan"), 16);
        bStan->addField(QStringLiteral("eKod"), QStringLiteral("KOD"), 40, 0, 120, 16);
        bStan->addField(QStringLiteral("eNazwa"), QStringLiteral("SKROTNAZWA"), 170, 0, 300, 16);
    }
    void PrzedRaportem() override { ++Starty; }
    std::unique_ptr<core::QuerySource> Dane;
    int Starty = 0;
};

class TfrmTest : public reports::TDialogRaportu {
public:
    explicit TfrmTest(ListaCzynnikow lista = ListaCzynnikow::ZWyborem,
                      Ustawienia::WyjscieZDaty wyjscie = Ustawienia::WyjscieZDaty::Zaznacz, QWidget* parent = nullptr)
        : TDialogRaportu(ustawienia(lista, wyjscie), parent) {
        PodgladModalny = false;
    }
    static Ustawienia ustawienia(ListaCzynnikow lista, Ustawienia::WyjscieZDaty wyjscie) {
        Ustawienia u{QStringLiteral("frmTest"), QStringLiteral("Test"), 53990000, Okres::RokWstecz, lista};
        u.wyjscie = wyjscie;
        return u;
    }
    TQRTest Forma;
    // What the id tables held while the queries were built.
    QList<int> Poz, Czynn;
    std::function<void(db::Transaction&)> Dodatkowo;
    int Zamkniete = 0;

protected:
    reports::TRamkaRaportu& FormaRaportu() override { return Forma; }
    QString NazwaPliku() const override { return QStringLiteral("Test"); }
    void PrzygotujZapytania(db::Transaction& Tr) override {
        Poz = czytaj(Tr, QStringLiteral("SELECT Id FROM TMPIDPOZ ORDER BY Poz"));
        Czynn = czytaj(Tr, QStringLiteral("SELECT IdCzynn FROM TMPIDCZYNN ORDER BY IdCzynn"));
        if (Dodatkowo) Dodatkowo(Tr);
        Forma.Dane = std::make_unique<core::QuerySource>(
            Tr, QStringLiteral("SELECT OStrukt.Id, OStrukt.Kod, OStrukt.SkrotNazwa FROM OStrukt "
                               "JOIN TMPIDPOZ ON TMPIDPOZ.Id = OStrukt.Id ORDER BY TMPIDPOZ.Poz"));
        Forma.Raport.setDataSource(Forma.Dane.get());
    }
    void PoWydruku() override {
        Forma.Raport.setDataSource(nullptr);
        Forma.Dane.reset();
        ++Zamkniete;
    }

private:
    static QList<int> czytaj(db::Transaction& Tr, const QString& Sql) {
        db::Query q(Tr, Sql);
        q.exec();
        QList<int> l;
        while (q.next()) l << q.value(0).toInt();
        return l;
    }
};

class ReportFixture : public ::testing::Test {
protected:
    // The real factor families of the test (none: every kind is a stand-in).
    virtual void registerFamilies(framework::FamilyRegistry&) {}
    void SetUp() override {
        prepareDemoProgram(QStringLiteral("reports-frame"),
                           [this](framework::FamilyRegistry& r) { registerFamilies(r); });
        loginWithEveryRight(2);
        core::Opcje() = core::ProgramOptions{};
        db::Transaction tr(core::DajBazeDanych());
        E = element(tr, 0, 0, 0, QStringLiteral("Firma Testowa"), QStringLiteral("AA"));
        U1 = element(tr, E, 1, 0, QStringLiteral("Wydział A"), QStringLiteral("U1"));
        U11 = element(tr, U1, 2, 0, QStringLiteral("Oddział A1"), QStringLiteral("U11"));
        S1 = element(tr, U11, 3, 1, QStringLiteral("Tokarz"), QStringLiteral("S01"));
        S2 = element(tr, U11, 3, 1, QStringLiteral("Frezer"), QStringLiteral("S02"));
        S3 = element(tr, U1, 2, 1, QStringLiteral("Kierownik"), QStringLiteral("S03"));
        U2 = element(tr, E, 1, 0, QStringLiteral("Wydział B"), QStringLiteral("U2"));
        S4 = element(tr, U2, 2, 1, QStringLiteral("Magazynier"), QStringLiteral("S04"));
        db::Query(tr, QStringLiteral("UPDATE OStrukt SET Miejscow = 'Testowo', Adres = 'ul. Próbna 2', "
                                     "KodPocz = '11-111', Telefon = '111', Fax = '222', Nip = '123', "
                                     "NrRegon = '456' WHERE Id = :Id"))
            .bind(QStringLiteral("Id"), E)
            .exec();
        db::Query(tr, QStringLiteral("UPDATE OPARAM SET WydrTytSpraw = 'Sprawozdanie zakładu', StopkaOg = 'Stopka ogólna'"))
            .exec();
        tr.commit();
        // The main window, which reads the options anew: the tests set theirs afterwards.
        openMainWindowFromRegistry();
    }
    void TearDown() override {
        if (okno && okno->Podglad) okno->Podglad->close();
        okno.reset();
        dialog.reset();
        resetDemoProgram();
    }
    // A report dialog of the program shown with a modeless preview, kept until the test ends.
    template <class D> D& pokaz() {
        auto d = std::make_unique<D>();
        d->PodgladModalny = false;
        d->show();
        pumpEvents();
        D& r = *d;
        okno = std::move(d);
        return r;
    }
    int element(db::Transaction& tr, int rodzic, int poziom, int typ, const QString& nazwa, const QString& kod) {
        db::Query q(tr, QStringLiteral("INSERT INTO OStrukt (IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, Nazwa, "
                                       "Usuniety, DataUtw) VALUES (:R, :P, :T, :S, :K, :S, 0, '2010-01-01') "
                                       "RETURNING Id"));
        q.bind(QStringLiteral("R"), rodzic).bind(QStringLiteral("P"), poziom).bind(QStringLiteral("T"), typ);
        q.bind(QStringLiteral("S"), nazwa).bind(QStringLiteral("K"), kod).exec();
        const int id = q.value(0).toInt();
        if (typ == 1) db::Query(tr, QStringLiteral("INSERT INTO OStanow (ID) VALUES (:Id)")).bind(QStringLiteral("Id"), id).exec();
        return id;
    }
    // A measurement session of a workstation with rows of the factors (ids of their own).
    void sesja(int id, int stan, const QString& data, const QList<int>& czynniki) {
        auto& baza = core::DajBazeDanych();
        baza.exec(QStringLiteral("INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:I, :S, 'S', :D)"),
                  {{QStringLiteral("I"), id}, {QStringLiteral("S"), stan}, {QStringLiteral("D"), data}});
        int n = 0;
        for (int c : czynniki)
            baza.exec(QStringLiteral("INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN) VALUES (:I, :S, :C)"),
                      {{QStringLiteral("I"), id * 100 + ++n}, {QStringLiteral("S"), id}, {QStringLiteral("C"), c}});
    }
    // Real-length data: every name of the structure (short and full names, codes), of the factors,
    // the employees and the sessions as long as its column holds. The main window reads them anew.
    void pelneDlugosci() {
        db::Transaction tr(core::DajBazeDanych());
        for (const auto& [tabela, klucz, kolumna, dlugosc] :
             {std::tuple{"OStrukt", "Id", "SkrotNazwa", 100}, {"OStrukt", "Id", "Nazwa", 250},
              {"OStrukt", "Id", "Kod", 50}, {"DCzynn", "ID", "Nazwa", 255}, {"DCzynn", "ID", "Kod", 20}, {"ODanOs", "IdOsoby", "Nazwisko", 60},
              {"ODanOs", "IdOsoby", "Imie", 40}, {"OSesPom", "ID", "Nazwa", 30}})
            wydluz(tr, QLatin1StringView(tabela), QLatin1StringView(klucz), QLatin1StringView(kolumna), dlugosc);
        // The installation's report title, general footer and next-date texts.
        db::Query(tr, QStringLiteral("UPDATE OPARAM SET WydrTytSpraw = :T, StopkaOg = :S, TxtTerminAuto = :A, "
                                     "TxtTerminWlasny = :W"))
            .bind(QStringLiteral("T"), fullLength(QStringLiteral("Sprawozdanie zakładu"), 64))
            .bind(QStringLiteral("S"), fullLength(QStringLiteral("Stopka ogólna"), 100))
            .bind(QStringLiteral("A"), fullLength(QStringLiteral("nie dotyczy"), 32))
            .bind(QStringLiteral("W"), fullLength(QStringLiteral("wg pracodawcy"), 32))
            .exec();
        tr.commit();
        // The main window sets the program's dates and reads the options: the test's stay.
        const QDate Stanu = core::programState().DataStanu, Wydruku = core::programState().DataWydruku;
        const core::ProgramOptions Opcje = core::Opcje();
        openMainWindowFromRegistry();
        core::programState().DataStanu = Stanu;
        core::programState().DataWydruku = Wydruku;
        core::Opcje() = Opcje;
        core::Opcje().StopkaOg = fullLength(QStringLiteral("Stopka ogólna"), 100);
    }
    // The texts of a column of a table at the column's full length (codes in upper case, joined by
    // hyphens). The names come from the test's constant lists.
    static void wydluz(db::Transaction& tr, const QString& tabela, const QString& klucz, const QString& kolumna,
                       int dlugosc) {
        const bool kod = kolumna == QStringLiteral("Kod");
        QList<std::pair<QVariant, QString>> w;
        db::Query q(tr, QStringLiteral("SELECT ") + klucz + QStringLiteral(", ") + kolumna + QStringLiteral(" FROM ") +
                            tabela);
        q.exec();
        while (q.next()) w.append({q.value(0), q.value(1).toString()});
        db::Query u(tr, QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + kolumna +
                            QStringLiteral(" = :W WHERE ") + klucz + QStringLiteral(" = :K"));
        for (const auto& [k, t] : w)
            u.bind(QStringLiteral("W"), kod ? fullLength(t, dlugosc, u'-', true) : fullLength(t, dlugosc))
                .bind(QStringLiteral("K"), k)
                .exec();
    }
    static void wydluz(const QString& tabela, const QString& klucz, const QString& kolumna, int dlugosc) {
        db::Transaction tr(core::DajBazeDanych());
        wydluz(tr, tabela, klucz, kolumna, dlugosc);
        tr.commit();
    }
    // A measurement table's row (its key ID) with every text column at its full length and every
    // number column at a number of the widest format the protocols print ("0.00012", or the number
    // given); the columns named in Pominiete (and the keys) keep their values.
    static void wypelnij(const QString& tabela, int id, const QString& Pominiete = {}, double Liczba = 0.00012345) {
        db::Transaction tr(core::DajBazeDanych());
        db::Query q(tr, QStringLiteral("SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, f.RDB$CHARACTER_LENGTH, "
                                       "f.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON "
                                       "f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE WHERE rf.RDB$RELATION_NAME = :T"));
        q.bind(QStringLiteral("T"), tabela.toUpper()).exec();
        QStringList przypisania;
        db::Params wartosci{{QStringLiteral("Id"), id}};
        const QStringList klucze{QStringLiteral("ID"), QStringLiteral("IDSESJAPOM"), QStringLiteral("IDCZYNN"),
                                 QStringLiteral("WERSJA"), QStringLiteral("NRPARAM")};
        while (q.next()) {
            const QString kolumna = q.value(0).toString().toUpper();
            if (klucze.contains(kolumna) || Pominiete.toUpper().contains(kolumna)) continue;
            const int typ = q.value(1).toInt();
            const QString parametr = QStringLiteral("P") + QString::number(wartosci.size());
            if (typ == 37 || typ == 14) // VARCHAR, CHAR
                wartosci.push_back({parametr, fullLength(kolumna, q.value(2).toInt())});
            else if (typ == 27 || typ == 10 || ((typ == 16 || typ == 8) && q.value(3).toInt() < 0)) // numbers
                wartosci.push_back({parametr, Liczba});
            else
                continue;
            przypisania << kolumna + QStringLiteral(" = :") + parametr;
        }
        if (przypisania.isEmpty()) return;
        db::Query u(tr, QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                            przypisania.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ID = :Id"));
        for (const auto& [n, v] : wartosci) u.bind(n, v);
        u.exec();
        tr.commit();
    }
    // The tree's text of an element after pelneDlugosci().
    static QString pelnyWezel(const QString& kod, const QString& nazwa) {
        return u'[' + fullLength(kod, 50, u'-', true) + QStringLiteral("] ") + fullLength(nazwa, 100);
    }
    // The prepared pages against tests/reports/golden/<name>.txt (KELM_UPDATE_GOLDEN=1 writes it), every
    // text printed whole, none over another or through a rule.
    static void expectGolden(const std::vector<report::Page>& pages, const QString& name) {
        const auto g = report::compareWithGolden(report::dumpPages(pages),
                                                 sourceDir() + QStringLiteral("/tests/reports/golden/") + name +
                                                     QStringLiteral(".txt"));
        EXPECT_TRUE(g.ok) << g.message.toStdString();
        pagePdf(pages, name);
        EXPECT_TRUE(cutTexts(pages).isEmpty()) << name.toStdString() << " cut: " << cutTexts(pages).join(u", ").toStdString();
        EXPECT_TRUE(crowdedTexts(pages).isEmpty())
            << name.toStdString() << " over each other: " << crowdedTexts(pages).join(u", ").toStdString();
    }
    // The main window (the structure model) and the dialog shown.
    TfrmTest& open(reports::TDialogRaportu::ListaCzynnikow lista = reports::TDialogRaportu::ListaCzynnikow::ZWyborem,
                   reports::TDialogRaportu::Ustawienia::WyjscieZDaty wyjscie =
                       reports::TDialogRaportu::Ustawienia::WyjscieZDaty::Zaznacz) {
        dialog = std::make_unique<TfrmTest>(lista, wyjscie);
        dialog->show();
        pumpEvents();
        return *dialog;
    }
    // Clicks the node of the text in the dialog's tree (expanding the way to it); the test dialog's
    // unless another is given.
    void choose(const QString& text, reports::TDialogRaportu* d = nullptr) {
        QTreeView* tv = (d ? d : dialog.get())->tvStrukt;
        const QModelIndex i = nodeByText(tv, text);
        ASSERT_TRUE(i.isValid()) << text.toStdString();
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) tv->expand(p);
        tv->scrollTo(i);
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualRect(i).center());
    }
    // The texts of a control on every page.
    static QStringList controlTexts(const std::vector<report::Page>& pages, const QString& control) {
        QStringList l;
        for (const report::TextInfo& t : report::texts(pages))
            if (t.control == control) l << t.text;
        return l;
    }
    // The controls whose text does not fit its place and is printed cut.
    static QStringList cutTexts(const std::vector<report::Page>& pages) { return test::cutTexts(pages); }
    const std::vector<report::Page>& shownPages() const { return dialog->Forma.Raport.pages(); }

    int E = 0, U1 = 0, U11 = 0, S1 = 0, S2 = 0, S3 = 0, U2 = 0, S4 = 0;
    std::unique_ptr<TfrmTest> dialog;
    std::unique_ptr<reports::TDialogRaportu> okno;
};

} // namespace kelm::test
