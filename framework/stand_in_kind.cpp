/*
 * Keeps factors of this kind visible and stored while offering nothing to edit. The form and list
 * methods do nothing or return an empty or false result, and the methods for a measurement's own
 * values are empty, since the kind has no table. Real work is left in two places: the
 * workstation's OCzStan rows are brought in line with its factor lists, and a session's
 * measurements are built from PCzynSes and DCzynn with their general data. Database work runs in
 * the caller's transaction.
 */
#include "framework/stand_in_kind.h"

#include "framework/measurement.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "framework/workstation_rows.h"
#include "platform/db/query.h"

using namespace Qt::StringLiterals;

namespace kelm::framework {

TCzynnikZastepczy::TCzynnikZastepczy(const QString& NazwaKlasy) : TGenCzynnik(NazwaKlasy) {}

QList<QGroupBox*> TCzynnikZastepczy::DajTabyDlaCzynnika(TGenPomCzynnika&, TUstawOcenyGrup) {
    return {};
}
void TCzynnikZastepczy::ZczytajTabyDlaCzynnika(TGenPomCzynnika&) {}
void TCzynnikZastepczy::OdswiezForm(TGenPomCzynnika&) {}
bool TCzynnikZastepczy::UaktWartDopPom(TGenPomCzynnika&) {
    return true;
}
void TCzynnikZastepczy::IniPolaFormCzynnNaStan(TStanowisko*) {}
void TCzynnikZastepczy::UaktListeCzynnNaStan(TStanowisko*) {}
bool TCzynnikZastepczy::UzupCzynnNaStan(TStanowisko*, QObject*) {
    return false;
}

std::unique_ptr<TGenPomCzynnika> TCzynnikZastepczy::UtworzWynPomDlaCzynn(TSesjaPom* Sesja,
                                                                          const TGenSpecCzynnik& SpecCzynnik) {
    // The new measurement gets a clone, so it does not depend on the caller's SpecCzynnik.
    return std::make_unique<TGenPomCzynnika>(Sesja, SpecCzynnik.Klonuj());
}

bool TCzynnikZastepczy::UzupCzynnStan(QObject*, QObject*) {
    return false;
}
int TCzynnikZastepczy::DajLiczbeCzynn(QObject*) {
    return 0;
}
void TCzynnikZastepczy::UaktListeCzynn(QObject*, QListWidget*) {}
void TCzynnikZastepczy::KopiujPom(const TGenPomCzynnika&, TGenPomCzynnika&) {}

void TCzynnikZastepczy::DBUpdateCzynnNaStan(TStanowisko* Stanowisko, db::Transaction& Tr) {
    for (const auto& e : Stanowisko->UsunieteCzynniki()) {
        // The workstation's lists mix factors of different kinds; each kind handles its own rows
        // only.
        if (e.Object->Czynnik != this) continue;
        db::Query& q = Tr.prepared(u"DELETE FROM OCzStan WHERE IDStan = :IdStan AND IDCzynn = :IdCzynn"_s);
        q.bind({{u"IdStan"_s, Stanowisko->Id}, {u"IdCzynn"_s, e.Object->ID}});
        q.exec();
    }
    // A factor put on the workstation since the list was read (e.g. the successor of an abolished
    // method) gets its row; the rows already stored, with their extra data, stay as they are.
    for (const auto& e : Stanowisko->Czynniki()) {
        if (e.Object->Czynnik != this) continue;
        // RDB$DATABASE has exactly one row in Firebird, so the SELECT yields one new row, or none
        // when the pair is already stored. That makes repeated saving harmless to existing
        // Dodatkowe values. The pair is bound twice, once for the insert and once for the
        // existence test.
        db::Query& q = Tr.prepared(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) SELECT :IdStan, :IdCzynn, 0 "
                                   u"FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM OCzStan "
                                   u"WHERE IDStan = :IdStanJest AND IDCzynn = :IdCzynnJest)"_s);
        q.bind({{u"IdStan"_s, Stanowisko->Id},
                {u"IdCzynn"_s, e.Object->ID},
                {u"IdStanJest"_s, Stanowisko->Id},
                {u"IdCzynnJest"_s, e.Object->ID}});
        q.exec();
    }
}

void TCzynnikZastepczy::DBReadCzynnNaStan(TStanowisko* Stanowisko, db::Transaction& Tr) {
    CzytajCzynnikiRodzaju(*this, Stanowisko, Tr);
}

void TCzynnikZastepczy::DBReadPomDlaSesji(TSesjaPom* Sesja, db::Transaction& Tr) {
    struct Wiersz {
        int Id;
        QString Kod, Nazwa, GrupaDostep;
        int IdGrupy, Typ;
    };
    // The rows are gathered before any measurement is built, so this query is read to its end
    // before CreateZDanymi works in the same transaction.
    QList<Wiersz> Wiersze;
    {
        // PCzynSes names only the factor; the join to DCzynn limits the rows to this kind's class
        // name.
        db::Query& q = Tr.prepared(u"SELECT d.ID, d.Kod, d.Nazwa, d.IDGrupy, d.GrupaDostep, d.Typ FROM PCzynSes p "
                        u"JOIN DCzynn d ON d.ID = p.IDCzynn WHERE p.IDSesjaPom = :IdSes AND d.NazwaKlasy = :Klasa "
                        u"ORDER BY d.Nazwa"_s);
        q.bind({{u"IdSes"_s, Sesja->ID}, {u"Klasa"_s, ClassName()}}).exec();
        // Columns 4 and 3 are taken in swapped order because Wiersz declares its texts before
        // IdGrupy.
        while (q.next())
            Wiersze << Wiersz{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                              q.value(4).toString(), q.value(3).toInt(), q.value(5).toInt()};
    }
    for (const Wiersz& w : Wiersze) {
        // The kind passes itself as the factor's kind, and the measurement takes over ownership of
        // the specification.
        auto Spec = std::make_unique<TGenSpecCzynnik>(w.Id, w.Kod, w.Nazwa, nullptr, this, w.IdGrupy, w.GrupaDostep,
                                                      w.Typ);
        Sesja->DodajPomiar(TGenPomCzynnika::CreateZDanymi(Sesja, std::move(Spec), Tr));
    }
}

void TCzynnikZastepczy::DBReadDanePom(int, TGenPomCzynnika&, db::Transaction&) {}
void TCzynnikZastepczy::DBUpdatePomDlaSesji(TGenPomCzynnika&, db::Transaction&) {}
void TCzynnikZastepczy::DBRemovePomDlaSesji(TSesjaPom*, int, db::Transaction&) {}

QString TCzynnikZastepczy::DajNazweTabPom() {
    return {};
}

void TCzynnikZastepczy::KopiujPomDoSesji(TSesjaPom* Cel, std::unique_ptr<TGenSpecCzynnik> SpecCzynnik,
                                         const TGenPomCzynnika&) {
    // Only the factor is carried over; the source measurement's values are not read.
    Cel->DodajPomiar(std::make_unique<TGenPomCzynnika>(Cel, std::move(SpecCzynnik)));
}

} // namespace kelm::framework
