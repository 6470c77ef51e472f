/*
 * Handles own factors whose assessment is a set of measured parameters, stored as several rows for
 * each measurement. Because of that it reads, writes, copies and deletes the rows itself, using
 * the parameter column map for the SQL. Parameters come from the factor's definition when a
 * measurement is created and from the stored rows when a session is read; UaktWartDopPom later
 * compares the two and takes over changes. The database methods that receive a transaction leave
 * its commit to the caller.
 */
#include "factors/own/nds_ndn/kinds.h"

#include "core/database_connection.h"
#include "factors/own/data_tab.h"
#include "framework/own_factor_list.h"
#include "framework/panel_binding.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace kelm::own {

TCzynnikNDN::TCzynnikNDN() : TGenCzynnik(u"TCzynnikNDN"_s) {
    PowiazPanel<TfrmTaby, TPomCzynnikNDN>(&TfrmTaby::PrzekazOceneTaby)
        .Strony([](TfrmTaby& f, TPomCzynnikNDN&) {
            return QList<QGroupBox*>{f.gbPomNDN_1, f.gbPomNDN_2, f.gbPomNDN_3};
        })
        .Pokaz([this](TfrmTaby& f, TPomCzynnikNDN& p) {
            if (!JestCzynnikWlasny(p.DajIdCzynn())) throw BladObcegoCzynnika(p.DajNazweCzynn());
            f.PokazNDN(p);
        })
        .Czytaj([](TfrmTaby& f, TPomCzynnikNDN& p) {
            f.CzytajNDN(p);
            // The multiple is worked out after the panel's values have been taken over, or it
            // would reflect the earlier ones.
            p.ObliczKrotn();
        });
}

TPomCzynnikNDN& TCzynnikNDN::wlasny(framework::TGenPomCzynnika& P) const {
    // The framework passes measurements by their base type; one of another class ends in an
    // exception instead of being treated as parameters.
    auto* p = dynamic_cast<TPomCzynnikNDN*>(&P);
    if (!p) throw BladObcegoCzynnika(P.DajNazweCzynn());
    return *p;
}

const TPomCzynnikNDN& TCzynnikNDN::wlasny(const framework::TGenPomCzynnika& P) const {
    const auto* p = dynamic_cast<const TPomCzynnikNDN*>(&P);
    if (!p) throw BladObcegoCzynnika(P.DajNazweCzynn());
    return *p;
}

void TCzynnikNDN::DajGrupeCzynn(const framework::TGenSpecCzynnik& Spec, QString& Grupa) {
    framework::DajGrupeCzynnWlasnego(Spec.IdGrupy, Grupa);
}

bool TCzynnikNDN::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TPomCzynnikNDN& m = wlasny(P);
    // A session that may not be changed keeps the definition it was measured with. A measurement
    // without a session goes on to the comparison.
    if (m.Sesja && !m.Sesja->MoznaKas) return true;
    QList<TParametr> nowe;
    {
        db::Transaction Tr(core::DajBazeDanych());
        nowe = TPomCzynnikNDN::CzytajDefinicje(Tr, m.DajIdCzynn());
        // Finished before the loop, so no transaction is open while the question waits for an
        // answer.
        Tr.commit();
    }
    // A different count is a change by itself. If the definition now has no parameters, the loop
    // asks nothing and the measurement is emptied.
    bool zmiana = nowe.size() != m.LiczbaParam, zapytano = false, kopiuj = false;
    for (TParametr& n : nowe) {
        const TParametr* stary = nullptr;
        // Matched by IdParam and not by position, so a parameter that moved in the order keeps its
        // measured value.
        for (int i = 0; i < m.LiczbaParam; ++i)
            if (m.Parametry[size_t(i)].IdParam == n.IdParam) stary = &m.Parametry[size_t(i)];
        if (stary) n.WartZm = stary->WartZm;
        const bool zmieniony = !stary || stary->InnaDefinicja(n);
        // Asked at most once, and the answer holds for the remaining parameters. Going from 3
        // parameters to 2 unchanged ones also asks, at the first of them.
        if ((zmieniony || nowe.size() != m.LiczbaParam) && !zapytano) {
            zapytano = true;
            kopiuj = ui::prompter().yesNo(u"Kopiować dane?"_s,
                                          u"Nastąpiły zmiany w danych opisujących czynnik\n\rCzy kopiować wartości "
                                          u"zmierzone aktualnie występujących parametrów?"_s) == ui::Answer::Yes;
        }
        // Answering No clears changed parameters only: with a measured 0.4 and a new definition,
        // Yes keeps 0.4 and No gives 0, while an unchanged parameter keeps its value either way.
        if (zmieniony && !kopiuj) n.WartZm = 0;
        zmiana = zmiana || zmieniony;
    }
    // With nothing changed the measurement is not touched at all.
    if (zmiana) m.UstawParametry(nowe);
    return true;
}

void TCzynnikNDN::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    framework::OwnFactorList().UaktListeCzynnWlNaStan(u"chlbCzynnNDN"_s, *this, St);
}

void TCzynnikNDN::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::OwnFactorList().DBUpdateCzynnWlNaStan(*this, St, Tr);
}

std::unique_ptr<framework::TGenPomCzynnika>
TCzynnikNDN::UtworzWynPomDlaCzynn(framework::TSesjaPom* Sesja, const framework::TGenSpecCzynnik& Spec) {
    // The measurement owns its factor description, so it gets a clone and the caller keeps Spec.
    auto p = std::make_unique<TPomCzynnikNDN>(Sesja, Spec.Klonuj());
    db::Transaction Tr(core::DajBazeDanych());
    p->UstawParametry(TPomCzynnikNDN::CzytajDefinicje(Tr, Spec.ID));
    Tr.commit();
    return p;
}

void TCzynnikNDN::KopiujPom(const framework::TGenPomCzynnika& Zrodlo, framework::TGenPomCzynnika& Cel) {
    const TPomCzynnikNDN& z = wlasny(Zrodlo);
    TPomCzynnikNDN& c = wlasny(Cel);
    // The whole array is copied, and LiczbaParam must go with it, as it tells how many slots are
    // in use.
    c.Parametry = z.Parametry;
    c.LiczbaParam = z.LiczbaParam;
}

QList<TParametr> TCzynnikNDN::czytajParametry(db::Transaction& Tr, int IdSesji, int IdCzynn) const {
    // Sorting by NrParam decides which slot each parameter takes.
    db::Query& q = Tr.prepared(TPomCzynnikNDN::Mapa().selectSql(u"IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn "
                                                                u"ORDER BY NrParam"_s));
    q.bind({{u"IdSes"_s, IdSesji}, {u"IdCzynn"_s, IdCzynn}});
    q.exec();
    QList<TParametr> l;
    while (q.next()) {
        // Rows beyond the limit are dropped, and continue instead of break still reads the query
        // to its end.
        if (l.size() >= kMaksParametrow) continue;
        TParametr p;
        TPomCzynnikNDN::Mapa().read(q, p);
        l << p;
    }
    return l;
}

void TCzynnikNDN::DBReadPomDlaSesji(framework::TSesjaPom* Sesja, db::Transaction& Tr) {
    // The factors are collected first, so this query is read out before the second loop runs
    // others in the same transaction.
    std::vector<std::unique_ptr<framework::TGenSpecCzynnik>> czynniki;
    {
        db::Query& q = Tr.prepared(u"SELECT d.ID, d.Kod, d.Nazwa, d.IDGrupy, d.GrupaDostep, d.Typ FROM PCzynSes p "
                                   u"JOIN DCzynn d ON d.ID = p.IDCzynn WHERE p.IDSesjaPom = :IdSes AND "
                                   u"d.NazwaKlasy = :Klasa ORDER BY d.Nazwa"_s);
        q.bind(u"IdSes"_s, Sesja->ID).bind(u"Klasa"_s, ClassName()).exec();
        while (q.next())
            czynniki.push_back(std::make_unique<framework::TGenSpecCzynnik>(
                q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), nullptr, this, q.value(3).toInt(),
                q.value(4).toString(), q.value(5).toInt()));
    }
    for (auto& c : czynniki) {
        // Taken now because c is empty once it has been moved into the measurement.
        const int id = c->ID;
        auto P = std::make_unique<TPomCzynnikNDN>(Sesja, std::move(c));
        P->DBReadPom(Tr);
        P->UstawParametry(czytajParametry(Tr, Sesja->ID, id));
        Sesja->DodajPomiar(std::move(P));
    }
}

void TCzynnikNDN::DBReadDanePom(int IdSesji, framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    wlasny(P).UstawParametry(czytajParametry(Tr, IdSesji, P.DajIdCzynn()));
}

void TCzynnikNDN::DBUpdatePomDlaSesji(framework::TGenPomCzynnika& P, db::Transaction& Tr) {
    TPomCzynnikNDN& m = wlasny(P);
    const int idSes = P.Sesja ? P.Sesja->ID : 0;
    // Deleting first removes rows of parameters that have left the definition: 3 stored rows and 2
    // parameters in use end as 2 rows. Both steps run in the caller's transaction, so they take
    // effect together.
    db::Query& del = Tr.prepared(u"DELETE FROM PCzynnWl_3 WHERE IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s);
    del.bind({{u"IdSes"_s, idSes}, {u"IdCzynn"_s, P.DajIdCzynn()}});
    del.exec();
    db::Query& ins =
        Tr.prepared(TPomCzynnikNDN::Mapa().insertSql(u"Id, IDSesjaPom, IDCzynn"_s, u":Id, :IdSes, :IdCzynn"_s));
    for (int i = 0; i < m.LiczbaParam; ++i) {
        TPomCzynnikNDN::Mapa().bind(ins, m.Parametry[size_t(i)]);
        // The map binds the parameter's own columns; the keys, equal in every row of the
        // measurement, are added before each exec.
        ins.bind({{u"Id"_s, P.Id}, {u"IdSes"_s, idSes}, {u"IdCzynn"_s, P.DajIdCzynn()}});
        ins.exec();
    }
}

void TCzynnikNDN::DBRemovePomDlaSesji(framework::TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) {
    // Factor id 0 stands for all factors of the session. That statement has no :IdCzynn, which is
    // why its binding below depends on the same test.
    db::Query& q = Tr.prepared(IdCzynn != 0 ? u"DELETE FROM PCzynnWl_3 WHERE IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s
                                            : u"DELETE FROM PCzynnWl_3 WHERE IDSesjaPom = :IdSes"_s);
    q.bind(u"IdSes"_s, Sesja->ID);
    if (IdCzynn != 0) q.bind(u"IdCzynn"_s, IdCzynn);
    q.exec();
}

QString TCzynnikNDN::DajNazweTabPom() {
    return u"PCzynnWl_3"_s;
}

void TCzynnikNDN::KopiujPomDoSesji(framework::TSesjaPom* Cel, std::unique_ptr<framework::TGenSpecCzynnik> Spec,
                                   const framework::TGenPomCzynnika& Zrodlo) {
    // The target session takes ownership first, and the parameters are then filled in through the
    // returned reference. They come from the source measurement, without reading the definition
    // again.
    framework::TGenPomCzynnika& Nowy = Cel->DodajPomiar(std::make_unique<TPomCzynnikNDN>(Cel, std::move(Spec)));
    KopiujPom(Zrodlo, Nowy);
}

} // namespace kelm::own
