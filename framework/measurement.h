#pragma once
// TGenPomCzynnika: the result of one factor in one measurement session - the general part of
// the assessment every factor has (one row of PCzynSes), the lists of measuring methods,
// protection means and risk-reduction methods applied, and the multiples of the admissible
// values (PCzynSesKrotn). It is the base of the measurement classes of the factor families,
// which add their own values and override the virtual texts.

#include "core/delphi.h"

#include <QList>
#include <QString>
#include <memory>

namespace kelm::db {
class Database;
class Transaction;
} // namespace kelm::db

namespace kelm::framework {

class TGenCzynnik;
class TGenSpecCzynnik;
class TSesjaPom;

// One measuring method of a measurement (DMetPom); ID -1 for a method typed by the user and not
// yet in the dictionary. Listed under Symbol.
struct TAdmMetody {
    int ID = -1;
    QString Symbol;
    QString Nazwa;
};

// One collective protection means (DOchrZb) applied; Id -1 when typed and not yet in the
// dictionary (looked up by name when stored). Listed under NazwaOchrZb; IdGrupy is the factor
// group it was chosen for (0 when read with a measurement).
struct TvoRodzOchrZb {
    int Id = -1;
    QString NazwaOchrZb;
    int IdGrupy = 0;
};

// One personal protection item: NowyKatalog true for the new catalogue DNewOchrOs, false for the
// old one DOchrOs (the kind flag stored as OOchSesO.Wersja). Nazwa is the text the item is
// listed under (for the old catalogue also its name); Id -1 for an item typed by the user, found
// in its dictionary by name when stored. The other fields are the catalogue's columns: the old
// catalogue's number, purpose, contraindications and validity date (as text, empty for none),
// the new catalogue's certificate number, type name, parameters, marking, standards and
// validity (1 valid, 0 not).
struct TvoRodzOchrOsob {
    int Id = -1;
    QString Nazwa;
    bool NowyKatalog = true;
    int IdGrup = 0;
    QString NrDorw{};
    QString Przeznacz{};
    QString Przeciwsk{};
    QString DataWaz{};
    QString NrCertyf{};
    QString NazwaTyp{};
    QString ParamOchr{};
    QString Znak{};
    QString WymNorm{};
    int Status = 1;
    // The name the item is found by in its dictionary.
    QString NazwaWSlowniku() const { return NowyKatalog && !NazwaTyp.isEmpty() ? NazwaTyp : Nazwa; }
};

// One risk-reduction method (OMetZmRyz): Rodz 0 individual, 1 collective. Listed under Nazwa.
struct TMetZmRyz {
    int Id = -1;
    int Rodz = 1;
    QString Nazwa;
};

// The four lists of a measurement as stored for a session and factor.
struct ListyPomiaru {
    QList<TAdmMetody> Metody;
    QList<TvoRodzOchrZb> OchrZb;
    QList<TvoRodzOchrOsob> OchrOsob;
    QList<TMetZmRyz> MetZmRyz;
};
ListyPomiaru CzytajListyPomiaru(db::Transaction& Tr, int IdSesji, int IdCzynn);

// Copy groups of the general part of a measurement: which values each copy takes over.
enum KopiaDanych : unsigned {
    kKopiaPomiaru = 1,   // the measurement's conditions, laboratory, examination, grades, next date, multiples
    kKopiaWypadkow = 2,  // accidents, occupational disease, other consequences
    kKopiaDodInfo = 4,   // remarks, reason of a changed grade, cost, card footer
    kKopiaOsoby = 8,     // the employee the measurement was taken on
    kKopiaIdent = 16,    // the identifier of the measurement
};

class TGenPomCzynnika {
public:
    // Create: a new measurement of the session on its own factor object, every field at its
    // initial value.
    TGenPomCzynnika(TSesjaPom* Sesja, std::unique_ptr<TGenSpecCzynnik> SpecCzynnik);
    // CreateZDanymi: a stored measurement, read with DBReadPom in the given transaction.
    static std::unique_ptr<TGenPomCzynnika>
    CreateZDanymi(TSesjaPom* Sesja, std::unique_ptr<TGenSpecCzynnik> SpecCzynnik, db::Transaction& Tr);
    virtual ~TGenPomCzynnika();
    TGenPomCzynnika(const TGenPomCzynnika&) = delete;
    TGenPomCzynnika& operator=(const TGenPomCzynnika&) = delete;

    // The factor identifier, the factor kind and the factor name.
    int DajIdCzynn() const;
    TGenCzynnik* DajCzynnik() const;
    QString DajNazweCzynn() const;

    // ---- storage (measurement_storage.cpp); database errors propagate (db::DbError) -------
    // Reads the stored measurement of the session and factor with its four lists.
    void DBReadPom(db::Transaction& Tr);
    // The general part only: PCzynSes row, examination text, interpretation, multiples.
    void DBReadOgolne(db::Transaction& Tr);
    // Stores the measurement with all its links (update, else insert with the generator id).
    void DBUpdatePom(db::Transaction& Tr);
    void DBUpdateMetody(db::Transaction& Tr);
    void DBUpdateOchrZb(db::Transaction& Tr);
    void DBUpdateOchrOsob(db::Transaction& Tr);
    void DBUpdateKrotn(db::Transaction& Tr);
    void DBUpdateMetZmRyz(db::Transaction& Tr);
    void DBUpdateInterpretacja(db::Transaction& Tr);
    // Takes over everything from a measurement of the same factor: marked not measured in this
    // session (Mierzony 0), Status 1, no card number; Id and OpisBadania stay.
    void KopiujDane(const TGenPomCzynnika& Zrodlo);
    // The copy dialog's options for KopiujDaneWgOpcji.
    struct OpcjeKopii {
        bool Wypadki = false;    // cbSesWyp "Wypadki choroby"
        bool DaneSzczeg = false; // cbSesSz "Dane szczegółowe"
        bool DodInfo = false;    // cbSesInfor "Dodatkowe informacje"
        bool Metody = false;     // cbSesMet "Metody pomiarowe"
        bool SrodkiOchr = false; // cbSesSr "Środki ochr. indyw./zbiorowej"
    };
    // Takes over a measurement of another workstation's session under the copy options.
    void KopiujDaneWgOpcji(const TGenPomCzynnika& Zrodlo, const OpcjeKopii& Opcje);

    // ---- virtual texts and grades (measurement_texts.cpp) ----------------------------------
    virtual void DBUpdateDanePom(db::Transaction& Tr);
    virtual QString DajGrupeCzynn() const;
    virtual QString DajKodCzynn() const;
    virtual QString DajNazweWyswCzynn() const;
    virtual QString DajNazweParamIJedn() const;
    virtual QString DajMiejscePom() const;
    virtual QString DajMetodyPom() const;
    virtual QString DajCzasEksp() const;
    virtual QString DajJednCzasuEksp() const;
    virtual QString DajWynikTytul() const;
    virtual QString DajWynikPom() const;
    virtual QString DajWynikNDS() const;
    virtual QString DajWynikKrotn() const;
    virtual QString DajWynikPomRap() const;
    virtual QString DajZbWynikPomRap() const;
    virtual QString DajZrodloZagr() const;
    virtual QString DajOchrZb() const;
    virtual QString DajOchrOsob() const;
    virtual QString DajKtoWykonal() const;
    virtual QString DajNazweLab() const;
    virtual QString DajDatePom() const;
    // Empty without a measurement date; the date, or for "no further examination" the text of
    // the options (DajTxtTermin(ZmTerm), read on the given connection).
    virtual QString DajTerminNastBad(db::Database& Baza) const;
    // Wypadki CR LF [disease name CR LF] InneNast.
    virtual QString DajWypadkiChor(db::Database& Baza) const;
    virtual QString DajOceneKonc() const;
    virtual QString DajOceneKomp() const;
    virtual QString DajUmotZmOceny() const;
    virtual QString DajDopiskOceny() const;
    virtual float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const;
    virtual float DajKrotn() const;
    virtual int DajWersjeKarty() const;
    // The hazard-type bits of a measured substance that the workstation card shows (0x8:
    // absorbed through the skin); 0 for a factor that is no substance.
    virtual int DajTypSubstancji() const { return 0; }
    virtual QString DajOceneGrupTxt(bool M, bool K, bool KC, bool Ml) const;
    virtual int DajOceneGrup(bool M, bool K, bool KC, bool Ml) const;
    virtual void ObliczKrotn();
    // An optical-radiation measurement whose risk the outside estimator assessed: the workstation
    // cards print "Szacowanie" for its method. False for every other measurement.
    virtual bool JestSzacowanie() const { return false; }
    // The date of the linked examination (OBadanie.Data), empty when none.
    QString DajDateBadania(db::Database& Baza) const;
    // Recomputes the combined grade from the numbers of employees per group (men, women,
    // pregnant women, juveniles) and, for old measurements, the next-examination date.
    bool ObliczOceneKomp(int LiczbaM, int LiczbaK, int LiczbaKC, int LiczbaMl);

    // ---- data ------------------------------------------------------------------------------
    int Id = 0;
    core::TDateTime DataPom = 0;
    float CzasEksp = 480.0f;
    QString Jednostka = QStringLiteral("[min]");
    QString ZrodloZagr;
    QString KtoWykonal;
    QString KodUpraw;
    QString NazwaLab;
    int IdPracow = -1;
    QString Aparatura;
    QString OpisPracy;
    QString MiejscePom;
    // The measured factor: the measurement's own copy (owned).
    std::unique_ptr<TGenSpecCzynnik> SpecCzynnik;
    // The session (referenced).
    TSesjaPom* Sesja = nullptr;
    int OcenaKonc = -1;
    int OcenaKomp = -1;
    int OcenaM = -1;
    int OcenaK = -1;
    int OcenaKC = -1;
    int OcenaMl = -1;
    int Mierzony = 1;
    qint16 Status = 0;
    QString Wypadki;
    int ChorZawod = 0;
    QString InneNast;
    core::TDateTime TermNastBad = 0;
    QList<TAdmMetody> Metody;
    QList<TvoRodzOchrZb> OchrZb;
    QList<TvoRodzOchrOsob> OchrOsob;
    QString Uwagi;
    QString Ident;
    QString Interpretacja;
    QString UmotZmOceny;
    int IdLab = 0;
    qint16 ZmTerm = 0;
    float KosztPom = 0.0f;
    int IdBad = 0;
    QString OpisBadania;
    QString StopkaKartPom;
    qint16 OcenaCNP = 0;
    int NrKartyPom = 0;
    float MAKS_M = -1.0f, MAKS_K = -1.0f, MAKS_KC = -1.0f, MAKS_ML = -1.0f;
    float WYB_M = -1.0f, WYB_K = -1.0f, WYB_KC = -1.0f, WYB_ML = -1.0f;
    qint16 GrZatr = 0;
    qint16 MaxMinKrotn = 0;
    QString PozUfnosc;
    QList<TMetZmRyz> MetZmRyz;
    QString Jedn;
    float Wart = -1.0f;
    float WartDop_M = -1.0f, WartDop_K = -1.0f, WartDop_Kc = -1.0f, WartDop_Ml = -1.0f;

protected:
    // The session's identifier, its date and the workstation's identifier (0 without a session).
    int IdSesji() const;
    int IdStanowiska() const;

private:
    // Copies the stored general values of the copy groups (KopiaDanych) from Zrodlo.
    void KopiujKolumny(const TGenPomCzynnika& Zrodlo, unsigned Grupy);
    void UstawKrotnosciBrak();
};

// A measurement named by its session and factor. A kind that keeps something of the measurement
// whose panel it read back last (its card version before the read-back, to restore on a refused
// date) keeps whose it is: the window may ask the kind about another measurement, one it has not
// read back, and that one has nothing to restore.
struct KluczPomiaru {
    int IdSesji = 0;
    int IdCzynn = 0;
    static KluczPomiaru Z(const TGenPomCzynnika& P);
    bool operator==(const KluczPomiaru&) const = default;
};

} // namespace kelm::framework
