/*
 * Stores and reads the OCzStan rows of one factor kind on one workstation, with an optional table
 * of the kind's own, and ties a check box to a factor in the list. Writing deletes the kind's rows
 * and inserts one for each of its objects in memory; reading turns rows into objects in that same
 * list. The database functions work in the caller's transaction, so a failure between delete and
 * insert is undone by the caller's rollback.
 */
#include "framework/workstation_rows.h"

#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "core/widget_utils.h"
#include "platform/db/query.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// The condition selecting the kind's factors of OCzStan, with its parameters.
QString warunekRodzaju(const TGenCzynnik& Kind, db::Params& Parametry) {
    const FactorKindInfo* info = factorKindInfo(factorTypeForClassName(Kind.ClassName()));
    if (info && info->hasIdRange()) {
        QStringList zakresy;
        for (int i = 0; i < 2; ++i) {
            const FactorIdRange& r = info->ranges[i];
            // A slot whose from exceeds its to is empty. Parameters carry the slot number: if only
            // slot 1 is used, the result is (IDCzynn >= :Od1 AND IDCzynn <= :Do1). With both slots
            // empty it would be "()", so hasIdRange() has to imply at least one filled slot.
            if (r.from > r.to) continue;
            const QString n = QString::number(i);
            zakresy << u"(IDCzynn >= :Od"_s + n + u" AND IDCzynn <= :Do"_s + n + u')';
            Parametry << qMakePair(u"Od"_s + n, QVariant(r.from)) << qMakePair(u"Do"_s + n, QVariant(r.to));
        }
        return u"("_s + zakresy.join(u" OR "_s) + u')';
    }
    Parametry << qMakePair(u"Klasa"_s, QVariant(Kind.ClassName()));
    return u"IDCzynn IN (SELECT Id FROM DCzynn WHERE NazwaKlasy = :Klasa)"_s;
}

} // namespace

void PrzepiszCzynnikiNaStanowisku(const TGenCzynnik& Kind, TStanowisko* Stanowisko, db::Transaction& Tr,
                                  const TabelaCzynnikaNaStanowisku* Wlasna) {
    const int IdStan = Stanowisko->Id;
    if (Wlasna) {
        // This delete has no factor condition: it clears the table for the whole workstation, so
        // the table must belong to this kind alone.
        db::Query q(Tr, u"DELETE FROM "_s + Wlasna->Tabela + u" WHERE IDStan = :IdStan"_s);
        q.bind(u"IdStan"_s, IdStan).exec();
    }
    {
        db::Params p{{u"IdStan"_s, IdStan}};
        const QString warunek = warunekRodzaju(Kind, p);
        db::Query q(Tr, u"DELETE FROM OCzStan WHERE IDStan = :IdStan AND "_s + warunek);
        q.bind(p).exec();
    }
    // Czynniki() does not load the list. If the factors were never read, the rows deleted above
    // would not be written back, so the list must be read first.
    for (const auto& e : Stanowisko->Czynniki()) {
        const TGenSpecCzynnik& C = *e.Object;
        if (C.Czynnik != &Kind) continue;
        if (Wlasna) {
            QStringList parametry;
            // With Kolumny A and B the statement becomes (IDStan, IDCzynn, A, B) VALUES (:IdStan,
            // :IdCzynn, :W0, :W1).
            for (int i = 0; i < Wlasna->Kolumny.size(); ++i) parametry << u":W"_s + QString::number(i);
            db::Query q(Tr, u"INSERT INTO "_s + Wlasna->Tabela + u" (IDStan, IDCzynn"_s +
                                (Wlasna->Kolumny.isEmpty() ? QString() : u", "_s + Wlasna->Kolumny.join(u", "_s)) +
                                u") VALUES (:IdStan, :IdCzynn"_s +
                                (parametry.isEmpty() ? QString() : u", "_s + parametry.join(u", "_s)) + u')');
            q.bind({{u"IdStan"_s, IdStan}, {u"IdCzynn"_s, C.ID}});
            const QVariantList w = Wlasna->Wartosci ? Wlasna->Wartosci(C) : QVariantList();
            for (int i = 0; i < Wlasna->Kolumny.size(); ++i) q.bind(u"W"_s + QString::number(i), w.value(i));
            q.exec();
        }
        db::Query& q =
            Tr.prepared(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:IdStan, :IdCzynn, :Dod)"_s);
        // Dodatkowe = 1 is what makes TStanowisko::CzytajCzynniki leave the reading to the kind.
        q.bind({{u"IdStan"_s, IdStan}, {u"IdCzynn"_s, C.ID}, {u"Dod"_s, Wlasna ? 1 : 0}});
        q.exec();
    }
}

// Appends without removing the kind's earlier objects, so running it twice on one list would
// double them.
void CzytajCzynnikiRodzaju(TGenCzynnik& Kind, TStanowisko* Stanowisko, db::Transaction& Tr) {
    db::Query q(Tr, u"SELECT d.ID, d.Kod, d.Nazwa, d.IDGrupy, d.GrupaDostep, d.Typ FROM DCzynn d "
                    u"JOIN OCzStan o ON o.IDCzynn = d.ID WHERE o.IDStan = :IdStan AND d.NazwaKlasy = :Klasa "
                    u"ORDER BY d.Nazwa"_s);
    q.bind({{u"IdStan"_s, Stanowisko->Id}, {u"Klasa"_s, Kind.ClassName()}}).exec();
    while (q.next()) {
        const QString Nazwa = q.value(2).toString();
        Stanowisko->Czynniki().append(
            Nazwa, std::make_unique<TGenSpecCzynnik>(q.value(0).toInt(), q.value(1).toString(), Nazwa, Stanowisko,
                                                     &Kind, q.value(3).toInt(), q.value(4).toString(), q.value(5).toInt()));
    }
}

void CzytajCzynnikiZTabeli(TGenCzynnik& Kind, TStanowisko* Stanowisko, db::Transaction& Tr, const QString& Tabela,
                           const QString& Kolumna, const UtworzCzynnikZTabeli& Utworz) {
    auto& Lista = Stanowisko->Czynniki();
    // Objects of this kind are freed first, so a repeated read does not double them; the loop runs
    // backwards because take() shifts the later indexes.
    for (int i = Lista.count() - 1; i >= 0; --i)
        if (Lista.object(i)->Czynnik == &Kind) Lista.take(i);
    db::Query q(Tr, u"SELECT d.ID, d.Kod, d.Nazwa, d.IDGrupy, d.GrupaDostep, d.Typ, t."_s + Kolumna + u" FROM "_s +
                        Tabela + u" t JOIN DCzynn d ON d.ID = t.IDCzynn WHERE t.IDStan = :IdStan ORDER BY d.Nazwa"_s);
    q.bind(u"IdStan"_s, Stanowisko->Id).exec();
    while (q.next()) {
        const QString Nazwa = q.value(2).toString();
        // Dane lives only for this pass of the loop; Utworz has to copy what it needs into the
        // object it returns.
        const TGenSpecCzynnik Dane(q.value(0).toInt(), q.value(1).toString(), Nazwa, Stanowisko, &Kind,
                                   q.value(3).toInt(), q.value(4).toString(), q.value(5).toInt());
        Lista.append(Nazwa, Utworz(Dane, q.value(6)));
    }
}

void ZaznaczWgStanowiska(TGenCzynnik& Kind, TStanowisko* Stanowisko, int IdCzynn) {
    QAbstractButton* Box = Kind.CheckBox();
    if (!Box || !Stanowisko) return;
    bool Jest = false;
    for (const auto& e : Stanowisko->DajCzynniki()) Jest = Jest || e.Object->ID == IdCzynn;
    core::SilentCheck(Box, Jest);
}

void UaktWgCheckBoxa(TGenCzynnik& Kind, TStanowisko* Stanowisko, int IdCzynn) {
    QAbstractButton* Box = Kind.CheckBox();
    if (!Box || !Stanowisko) return;
    if (Box->isChecked()) {
        Kind.DodajCzynnikNaStan(Stanowisko, IdCzynn);
        return;
    }
    // Clearing the box only moves the factor to UsunieteCzynniki; its rows stay until
    // ZapiszCzynniki runs.
    auto& Czynniki = Stanowisko->DajCzynniki();
    for (int i = Czynniki.count() - 1; i >= 0; --i)
        if (Czynniki.object(i)->ID == IdCzynn && Czynniki.object(i)->Czynnik == &Kind) Stanowisko->UsunCzynnik(i);
}

} // namespace kelm::framework
