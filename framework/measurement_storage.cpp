// Storage of the general part of a measurement: PCzynSes, PCzynSesKrotn, PInterPom and the
// link tables of methods, protection means and risk-reduction methods, with the workstation's
// safety data BHPDane. Every value is bound; database errors propagate to the caller, which
// owns the transaction.

#include "framework/measurement.h"

#include "core/options.h"
#include "core/program_state.h"
#include "framework/factor_kind.h"
#include "framework/session.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

QVariant dataLubNull(core::TDateTime t) {
    if (t == 0) return QVariant(QMetaType::fromType<QDateTime>());
    return core::toQDateTime(t);
}

core::TDateTime data(const QVariant& v) {
    if (v.isNull()) return 0;
    return core::toDateTime(v.toDateTime());
}

const QString kKolumny = u"DataPom, Rok, CzasEksp, Jednostka, MiejscePom, ZrodloZagr, Aparatura, "
                         "OpisPracy, KtoWykonal, KodUpraw, NazwaLab, IdPracow, Wypadki, ChorZawod, "
                         "InneNast, TermNastBad, OcenaKonc, OcenaKomp, OcenaM, OcenaK, OcenaKC, OcenaMl, "
                         "Mierzony, Status, Uwagi, Ident, UmotZmOceny, IdLab, ZmTerm, KosztPom, IdBad, "
                         "StopkaKartPom, OcenaCNP, NrKartyPom"_s;

QString zParametrami(const QString& kolumny, const QString& wzor) {
    QStringList out;
    for (const QString& k : kolumny.split(u',')) {
        const QString n = k.trimmed();
        out << QString(wzor).replace(u"%1"_s, n);
    }
    return out.join(u", "_s);
}

// The identifier of a dictionary row by its name, or -1 when there is none.
int idWgNazwy(db::Transaction& Tr, const QString& sql, const QString& Nazwa) {
    db::Query q(Tr, sql);
    q.bind(u"Nazwa"_s, Nazwa);
    q.exec();
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

void TGenPomCzynnika::DBUpdatePom(db::Transaction& Tr) {
    if (Status == 0 && DataPom != 0) Status = 1;
    const int Rok = core::YearOf(DataPom); // 1899 for the zero date
    auto bindAll = [&](db::Query& q) {
        q.bind({{u"DataPom"_s, dataLubNull(DataPom)},
                {u"Rok"_s, Rok},
                {u"CzasEksp"_s, double(CzasEksp)},
                {u"Jednostka"_s, Jednostka},
                {u"MiejscePom"_s, MiejscePom},
                {u"ZrodloZagr"_s, ZrodloZagr},
                {u"Aparatura"_s, Aparatura},
                {u"OpisPracy"_s, OpisPracy},
                {u"KtoWykonal"_s, KtoWykonal},
                {u"KodUpraw"_s, KodUpraw},
                {u"NazwaLab"_s, NazwaLab},
                {u"IdPracow"_s, IdPracow},
                {u"Wypadki"_s, Wypadki},
                {u"ChorZawod"_s, ChorZawod},
                {u"InneNast"_s, InneNast},
                {u"TermNastBad"_s, dataLubNull(TermNastBad)},
                {u"OcenaKonc"_s, OcenaKonc},
                {u"OcenaKomp"_s, OcenaKomp},
                {u"OcenaM"_s, OcenaM},
                {u"OcenaK"_s, OcenaK},
                {u"OcenaKC"_s, OcenaKC},
                {u"OcenaMl"_s, OcenaMl},
                {u"Mierzony"_s, Mierzony},
                {u"Status"_s, int(Status)},
                {u"Uwagi"_s, Uwagi},
                {u"Ident"_s, Ident},
                {u"UmotZmOceny"_s, UmotZmOceny},
                {u"IdLab"_s, IdLab},
                {u"ZmTerm"_s, int(ZmTerm)},
                {u"KosztPom"_s, double(KosztPom)},
                {u"IdBad"_s, IdBad},
                {u"StopkaKartPom"_s, StopkaKartPom},
                {u"OcenaCNP"_s, int(OcenaCNP)},
                {u"NrKartyPom"_s, NrKartyPom},
                {u"IdSes"_s, IdSesji()},
                {u"IdCzynn"_s, DajIdCzynn()}});
    };
    {
        db::Query q(Tr, u"UPDATE PCzynSes SET "_s + zParametrami(kKolumny, u"%1 = :%1"_s) +
                            u" WHERE IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s);
        bindAll(q);
        q.exec();
        if (q.rowsAffected() > 0) {
            // One row per session and factor (unique key).
            db::Query sel(Tr, u"SELECT ID FROM PCzynSes WHERE IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s);
            sel.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
            sel.exec();
            if (sel.next()) Id = sel.value(0).toInt();
        } else {
            db::Query ins(Tr, u"INSERT INTO PCzynSes (ID, IDSesjaPom, IDCzynn, "_s + kKolumny +
                                  u") VALUES (NEXT VALUE FOR GenPCzynSes, :IdSes, :IdCzynn, "_s +
                                  zParametrami(kKolumny, u":%1"_s) + u") RETURNING ID"_s);
            bindAll(ins);
            ins.exec();
            Id = ins.value(0).toInt();
        }
    }
    DBUpdateMetody(Tr);
    DBUpdateOchrZb(Tr);
    DBUpdateOchrOsob(Tr);
    DBUpdateDanePom(Tr);
    DBUpdateKrotn(Tr);
    DBUpdateMetZmRyz(Tr);
    DBUpdateInterpretacja(Tr);
}

void TGenPomCzynnika::DBUpdateMetody(db::Transaction& Tr) {
    db::Query del(Tr, u"DELETE FROM OMetPSes WHERE IdSesjaPom = :IdSes AND IdCzynn = :IdCzynn"_s);
    del.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
    del.exec();
    for (const TAdmMetody& M : Metody) {
        db::Query ins(Tr, u"INSERT INTO OMetPSes (ID, IdSesjaPom, IdCzynn, IdMet) "
                          "VALUES (NEXT VALUE FOR GenOMetPSes, :IdSes, :IdCzynn, :IdMet)"_s);
        ins.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}, {u"IdMet"_s, M.ID}});
        ins.exec();
    }
}

namespace {

// The workstation's safety data: a means not yet recorded is recorded with the main window's
// reference date; one recorded later than the session's date gets the session's date.
void uaktBHPDane(db::Transaction& Tr, int IdStan, int IdOchOs, int IdOchZb, int Wersja,
                 core::TDateTime DataSesji) {
    // A collective means is found by its identifier, a personal item by its identifier and catalogue.
    db::Query q(Tr, IdOchZb != 0
                        ? u"SELECT Id, DataWpr FROM BHPDane WHERE IdStan = :IdStan AND IdOchZb = :IdOchZb"_s
                        : u"SELECT Id, DataWpr FROM BHPDane WHERE IdStan = :IdStan AND IdOchOs = :IdOchOs "
                          "AND WersjaOchr = :Wersja"_s);
    q.bind(u"IdStan"_s, IdStan);
    if (IdOchZb != 0)
        q.bind(u"IdOchZb"_s, IdOchZb);
    else
        q.bind({{u"IdOchOs"_s, IdOchOs}, {u"Wersja"_s, Wersja}});
    q.exec();
    const QDate dataSesji = core::toQDate(DataSesji);
    if (!q.next()) {
        QDate dataWpr = core::programState().DataStanu;
        if (!dataWpr.isValid()) dataWpr = QDate::currentDate();
        db::Query ins(Tr, u"INSERT INTO BHPDane (Id, IdOsoby, IdZawodu, IdStan, IdOchOs, IdOchZb, DataWpr, "
                          "DataWyc, WersjaOchr) VALUES (0, 0, 0, :IdStan, :IdOchOs, :IdOchZb, :DataWpr, "
                          "NULL, :Wersja)"_s);
        ins.bind({{u"IdStan"_s, IdStan},
                  {u"IdOchOs"_s, IdOchOs},
                  {u"IdOchZb"_s, IdOchZb},
                  {u"DataWpr"_s, dataWpr},
                  {u"Wersja"_s, Wersja}});
        ins.exec();
        return;
    }
    const int Id = q.value(0).toInt();
    const QDate dataWpr = q.value(1).toDate();
    if (DataSesji != 0 && !dataWpr.isNull() && dataWpr > dataSesji) {
        db::Query upd(Tr, u"UPDATE BHPDane SET DataWpr = :Data WHERE Id = :Id"_s);
        upd.bind({{u"Data"_s, dataSesji}, {u"Id"_s, Id}});
        upd.exec();
    }
}

} // namespace

void TGenPomCzynnika::DBUpdateOchrZb(db::Transaction& Tr) {
    db::Query del(Tr, u"DELETE FROM OOchSesZ WHERE IdSesji = :IdSes AND IdCzynn = :IdCzynn"_s);
    del.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
    del.exec();
    const core::TDateTime dataSesji = Sesja ? Sesja->Data : 0;
    for (const TvoRodzOchrZb& O : OchrZb) {
        int IdO = O.Id;
        if (IdO == -1)
            IdO = idWgNazwy(Tr, u"SELECT Id FROM DOchrZb WHERE NazwaOchrZb = :Nazwa"_s, O.NazwaOchrZb);
        if (IdO == -1) continue;
        db::Query ins(Tr,
                      u"INSERT INTO OOchSesZ (IdSesji, IdCzynn, IdOchrZb) VALUES (:IdSes, :IdCzynn, :Id)"_s);
        ins.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}, {u"Id"_s, IdO}});
        ins.exec();
        uaktBHPDane(Tr, IdStanowiska(), 0, IdO, 0, dataSesji);
    }
}

void TGenPomCzynnika::DBUpdateOchrOsob(db::Transaction& Tr) {
    db::Query del(Tr, u"DELETE FROM OOchSesO WHERE IdSesji = :IdSes AND IdCzynn = :IdCzynn"_s);
    del.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
    del.exec();
    const core::TDateTime dataSesji = Sesja ? Sesja->Data : 0;
    for (const TvoRodzOchrOsob& O : OchrOsob) {
        int IdO = O.Id;
        if (IdO == -1)
            IdO = idWgNazwy(Tr,
                            O.NowyKatalog ? u"SELECT Id FROM DNewOchrOs WHERE NazwaTyp = :Nazwa"_s
                                          : u"SELECT Id FROM DOchrOs WHERE Nazwa = :Nazwa"_s,
                            O.Nazwa);
        if (IdO == -1) continue;
        const int Wersja = O.NowyKatalog ? 1 : 0;
        db::Query ins(Tr, u"INSERT INTO OOchSesO (IdSesji, IdCzynn, IdOchrOsob, Wersja) "
                          "VALUES (:IdSes, :IdCzynn, :Id, :Wersja)"_s);
        ins.bind(
            {{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}, {u"Id"_s, IdO}, {u"Wersja"_s, Wersja}});
        ins.exec();
        uaktBHPDane(Tr, IdStanowiska(), IdO, 0, Wersja, dataSesji);
    }
}

void TGenPomCzynnika::DBUpdateKrotn(db::Transaction& Tr) {
    if (DataPom == 0) UstawKrotnosciBrak();
    const bool Klienta = core::Opcje().MetodyKlienta;
    QString kolumny =
        u"MAKS_M, MAKS_K, MAKS_KC, MAKS_ML, WYB_M, WYB_K, WYB_KC, WYB_ML, GrZatr, MaxMinKrotn"_s;
    if (Klienta) kolumny += u", Jedn, Wart, WartDop_M, WartDop_K, WartDop_Kc, WartDop_Ml"_s;
    auto bindAll = [&](db::Query& q) {
        q.bind({{u"Id"_s, Id},
                {u"MAKS_M"_s, double(MAKS_M)},
                {u"MAKS_K"_s, double(MAKS_K)},
                {u"MAKS_KC"_s, double(MAKS_KC)},
                {u"MAKS_ML"_s, double(MAKS_ML)},
                {u"WYB_M"_s, double(WYB_M)},
                {u"WYB_K"_s, double(WYB_K)},
                {u"WYB_KC"_s, double(WYB_KC)},
                {u"WYB_ML"_s, double(WYB_ML)},
                {u"GrZatr"_s, int(GrZatr)},
                {u"MaxMinKrotn"_s, int(MaxMinKrotn)}});
        if (Klienta)
            q.bind({{u"Jedn"_s, Jedn},
                    {u"Wart"_s, double(Wart)},
                    {u"WartDop_M"_s, double(WartDop_M)},
                    {u"WartDop_K"_s, double(WartDop_K)},
                    {u"WartDop_Kc"_s, double(WartDop_Kc)},
                    {u"WartDop_Ml"_s, double(WartDop_Ml)}});
    };
    db::Query upd(Tr, u"UPDATE PCzynSesKrotn SET "_s + zParametrami(kolumny, u"%1 = :%1"_s) +
                          u" WHERE Id = :Id"_s);
    bindAll(upd);
    upd.exec();
    if (upd.rowsAffected() == 0) {
        db::Query ins(Tr, u"INSERT INTO PCzynSesKrotn (Id, "_s + kolumny + u") VALUES (:Id, "_s +
                              zParametrami(kolumny, u":%1"_s) + u")"_s);
        bindAll(ins);
        ins.exec();
    }
}

void TGenPomCzynnika::DBUpdateMetZmRyz(db::Transaction& Tr) {
    db::Query del(Tr, u"DELETE FROM OMetZmRyzSes WHERE IdSesji = :IdSes AND IdCzynn = :IdCzynn"_s);
    del.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
    del.exec();
    for (const TMetZmRyz& M : MetZmRyz) {
        int IdM = M.Id;
        if (IdM == -1) IdM = idWgNazwy(Tr, u"SELECT Id FROM OMetZmRyz WHERE Nazwa = :Nazwa"_s, M.Nazwa);
        if (IdM == -1) continue;
        db::Query ins(
            Tr, u"INSERT INTO OMetZmRyzSes (IdSesji, IdCzynn, IdMetZmRyz) VALUES (:IdSes, :IdCzynn, :Id)"_s);
        ins.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}, {u"Id"_s, IdM}});
        ins.exec();
    }
}

void TGenPomCzynnika::DBUpdateInterpretacja(db::Transaction& Tr) {
    db::Query sel(Tr, u"SELECT ID FROM PCzynSes WHERE IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s);
    sel.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
    sel.exec();
    if (!sel.next()) return;
    const int IdCzynSes = sel.value(0).toInt();
    db::Query upd(Tr, u"UPDATE PInterPom SET Opis = :Opis WHERE IdCzynSes = :Id"_s);
    upd.bind({{u"Opis"_s, Interpretacja}, {u"Id"_s, IdCzynSes}});
    upd.exec();
    if (upd.rowsAffected() == 0) {
        db::Query ins(Tr, u"INSERT INTO PInterPom (IdCzynSes, Opis) VALUES (:Id, :Opis)"_s);
        ins.bind({{u"Opis"_s, Interpretacja}, {u"Id"_s, IdCzynSes}});
        ins.exec();
    }
}

void TGenPomCzynnika::DBReadOgolne(db::Transaction& Tr) {
    {
        db::Query q(Tr, u"SELECT ID, "_s + kKolumny +
                            u" FROM PCzynSes WHERE IDSesjaPom = :IdSes AND IDCzynn = :IdCzynn"_s);
        q.bind({{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}});
        q.exec();
        if (q.next()) {
            auto s = [&](const char* c) { return q.value(QString::fromLatin1(c)).toString(); };
            auto i = [&](const char* c) { return q.value(QString::fromLatin1(c)).toInt(); };
            auto f = [&](const char* c) { return q.value(QString::fromLatin1(c)).toFloat(); };
            Id = i("ID");
            DataPom = data(q.value(u"DATAPOM"_s));
            CzasEksp = f("CZASEKSP");
            Jednostka = s("JEDNOSTKA");
            MiejscePom = s("MIEJSCEPOM");
            ZrodloZagr = s("ZRODLOZAGR");
            Aparatura = s("APARATURA");
            OpisPracy = s("OPISPRACY");
            KtoWykonal = s("KTOWYKONAL");
            KodUpraw = s("KODUPRAW");
            NazwaLab = s("NAZWALAB");
            IdPracow = q.isNull(u"IDPRACOW"_s) ? -1 : i("IDPRACOW");
            Wypadki = s("WYPADKI");
            ChorZawod = i("CHORZAWOD");
            InneNast = s("INNENAST");
            TermNastBad = data(q.value(u"TERMNASTBAD"_s));
            OcenaKonc = i("OCENAKONC");
            OcenaKomp = i("OCENAKOMP");
            OcenaM = i("OCENAM");
            OcenaK = i("OCENAK");
            OcenaKC = i("OCENAKC");
            OcenaMl = i("OCENAML");
            Mierzony = i("MIERZONY");
            Status = qint16(i("STATUS"));
            Uwagi = s("UWAGI");
            Ident = s("IDENT");
            UmotZmOceny = s("UMOTZMOCENY");
            IdLab = i("IDLAB");
            ZmTerm = qint16(i("ZMTERM"));
            KosztPom = f("KOSZTPOM");
            IdBad = i("IDBAD");
            StopkaKartPom = s("STOPKAKARTPOM");
            OcenaCNP = qint16(i("OCENACNP"));
            NrKartyPom = i("NRKARTYPOM");
        }
    }
    OpisBadania.clear();
    if (IdBad != 0) {
        db::Query q(Tr, u"SELECT Data, Nazwa FROM OBadanie WHERE Id = :Id"_s);
        q.bind(u"Id"_s, IdBad);
        q.exec();
        if (q.next()) OpisBadania = core::DateToStr(q.value(0).toDate()) + u' ' + q.value(1).toString();
    }
    Interpretacja.clear();
    {
        db::Query q(Tr, u"SELECT Opis FROM PInterPom WHERE IdCzynSes = :Id"_s);
        q.bind(u"Id"_s, Id);
        q.exec();
        if (q.next()) Interpretacja = q.value(0).toString();
    }
    db::Query q(Tr, u"SELECT * FROM PCzynSesKrotn WHERE Id = :Id"_s);
    q.bind(u"Id"_s, Id);
    q.exec();
    if (!q.next()) {
        UstawKrotnosciBrak();
        GrZatr = 0;
        MaxMinKrotn = 0;
        Jedn.clear();
        return;
    }
    auto f = [&](const char* c) {
        const QVariant v = q.value(QString::fromLatin1(c));
        return v.isNull() ? -1.0f : v.toFloat();
    };
    MAKS_M = f("MAKS_M");
    MAKS_K = f("MAKS_K");
    MAKS_KC = f("MAKS_KC");
    MAKS_ML = f("MAKS_ML");
    WYB_M = f("WYB_M");
    WYB_K = f("WYB_K");
    WYB_KC = f("WYB_KC");
    WYB_ML = f("WYB_ML");
    GrZatr = qint16(q.value(u"GRZATR"_s).toInt());
    MaxMinKrotn = qint16(q.value(u"MAXMINKROTN"_s).toInt());
    if (core::Opcje().MetodyKlienta) {
        Jedn = q.value(u"JEDN"_s).toString();
        Wart = f("WART");
        WartDop_M = f("WARTDOP_M");
        WartDop_K = f("WARTDOP_K");
        WartDop_Kc = f("WARTDOP_KC");
        WartDop_Ml = f("WARTDOP_ML");
    }
}

void TGenPomCzynnika::DBReadPom(db::Transaction& Tr) {
    DBReadOgolne(Tr);
    const db::Params klucz{{u"IdSes"_s, IdSesji()}, {u"IdCzynn"_s, DajIdCzynn()}};
    Metody.clear();
    {
        db::Query q(Tr, u"SELECT m.ID, m.Symbol, m.Nazwa FROM OMetPSes o JOIN DMetPom m ON o.IdMet = m.ID "
                        "WHERE o.IdSesjaPom = :IdSes AND o.IdCzynn = :IdCzynn ORDER BY o.ID"_s);
        q.bind(klucz);
        q.exec();
        while (q.next())
            Metody.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    }
    OchrZb.clear();
    {
        db::Query q(Tr, u"SELECT d.Id, d.NazwaOchrZb FROM DOchrZb d JOIN OOchSesZ o ON o.IdOchrZb = d.Id "
                        "WHERE o.IdSesji = :IdSes AND o.IdCzynn = :IdCzynn"_s);
        q.bind(klucz);
        q.exec();
        while (q.next())
            OchrZb.append({q.value(0).toInt(), q.value(1).toString()});
    }
    OchrOsob.clear();
    {
        db::Query q(Tr, u"SELECT d.Id, d.NazwaTyp FROM DNewOchrOs d JOIN OOchSesO o ON o.IdOchrOsob = d.Id "
                        "WHERE o.IdSesji = :IdSes AND o.IdCzynn = :IdCzynn AND o.Wersja = 1"_s);
        q.bind(klucz);
        q.exec();
        while (q.next())
            OchrOsob.append({q.value(0).toInt(), q.value(1).toString(), true});
    }
    {
        db::Query q(Tr, u"SELECT d.Id, d.Nazwa FROM DOchrOs d JOIN OOchSesO o ON o.IdOchrOsob = d.Id "
                        "WHERE o.IdSesji = :IdSes AND o.IdCzynn = :IdCzynn AND o.Wersja = 0"_s);
        q.bind(klucz);
        q.exec();
        while (q.next())
            OchrOsob.append({q.value(0).toInt(), q.value(1).toString(), false});
    }
    MetZmRyz.clear();
    {
        db::Query q(
            Tr, u"SELECT m.Id, m.Rodz, m.Nazwa FROM OMetZmRyz m JOIN OMetZmRyzSes o ON m.Id = o.IdMetZmRyz "
                "WHERE o.IdSesji = :IdSes AND o.IdCzynn = :IdCzynn"_s);
        q.bind(klucz);
        q.exec();
        while (q.next())
            MetZmRyz.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString()});
    }
}

} // namespace kelm::framework
