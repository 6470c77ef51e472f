#pragma once
// The enterprise structure as of a reference date: one node index per build (the elements, the
// parent and the ordered children of each, the risk code of each workstation, read for the
// workstations of a node when one of them is first shown), built from the database level by
// level, and the services on it (workstation id lists, the enterprise above a node, the
// temporary id table). The views show an index through the structure model
// (registry/structure_model.h); nothing here knows of widgets.

#include "core/delphi.h"
#include "core/large_blocks.h"
#include "framework/structure_path.h"

#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

namespace kelm::db {
class Database;
class Transaction;
} // namespace kelm::db

namespace kelm::framework {
class TStrukt;
struct DaneAdresowe;
} // namespace kelm::framework

namespace kelm::registry {

using framework::DaneAdresowe;
using framework::TStrukt;

// The elements of one build (allocated in blocks; they never move).
class TElementyDrzewa {
public:
    TElementyDrzewa();
    ~TElementyDrzewa();
    TElementyDrzewa(const TElementyDrzewa&) = delete;
    TElementyDrzewa& operator=(const TElementyDrzewa&) = delete;

    TStrukt& Nowy(); // a new empty element
    int count() const { return m_ile; }

private:
    std::vector<std::unique_ptr<TStrukt[]>> m_bloki;
    int m_wBloku = 0;
    int m_ile = 0;
};

// Frees a block of texts of a tree index as it was given.
struct ZwolnijTeksty {
    size_t Miejsca = 0;
    void operator()(char16_t* p) const noexcept { core::zwolnijDuzyBlok(p, Miejsca * sizeof(char16_t)); }
};

// The nodes of one build. A node is a number from 0 to count() - 1 (the order of the build:
// level by level); kBrak stands for "no node" and, as a parent, for the top of the tree. Each
// element id has at most one node. The children of a node, and the top nodes, are in the tree's
// order: by node text as the sorted views show it.
//
// A build keeps each element's row as read (DaneWezla, its texts in the index's own store) and
// makes its TStrukt only when Element asks for it: a tree of tens of thousands of elements shows
// a few hundred. The element made is the node's from then on (the same object at every request).
class TIndeksStruktury {
public:
    static constexpr int kBrak = -1;

    // An element's row as a build reads it. Its texts are in the index's store: the code, the short
    // name and the name one after another from Teksty on (DopiszTekst gives their lengths).
    struct DaneWezla {
        int Id = -1;
        int IdRodzStrukt = 0;
        int NrPoz = 0;
        int TypStrukt = 0;
        int Usuniety = 0;
        core::TDateTime DataUtw = 0;
        core::TDateTime DataUsun = 0;
        quint32 Teksty = 0;
        quint16 DlKod = 0, DlSkrotNazwa = 0, DlNazwa = 0;
        int Adresowe = -1; // in the index's address data (DodajAdresowe); -1: none
    };

    TIndeksStruktury();
    ~TIndeksStruktury();
    TIndeksStruktury(const TIndeksStruktury&) = delete;
    TIndeksStruktury& operator=(const TIndeksStruktury&) = delete;

    int count() const { return static_cast<int>(m_wezly.size()); }
    // The element of the node, made from its row on the first request.
    TStrukt& Element(int Wezel) const {
        TStrukt* S = m_wezly[size_t(Wezel)].S;
        return S ? *S : utworzElement(Wezel);
    }
    // What the views and lists need of a node without making its element.
    int Id(int Wezel) const { return m_wezly[size_t(Wezel)].D.Id; }
    int IdRodzStrukt(int Wezel) const { return m_wezly[size_t(Wezel)].D.IdRodzStrukt; }
    int TypStrukt(int Wezel) const { return m_wezly[size_t(Wezel)].D.TypStrukt; }
    int NrPoz(int Wezel) const { return m_wezly[size_t(Wezel)].D.NrPoz; }
    // The risk code the node's element holds; 0 while it is not made (a build leaves every code at 0).
    int PoziomRyzykaElementu(int Wezel) const;
    QString Kod(int Wezel) const { return kod(Wezel).toString(); }
    QString SkrotNazwa(int Wezel) const { return skrotNazwa(Wezel).toString(); }
    // The node's text: "[" + Kod + "] " + SkrotNazwa.
    QString TekstWezla(int Wezel) const;
    int Rodzic(int Wezel) const { return m_wezly[size_t(Wezel)].Rodzic; }
    // The position of the node among its parent's children (or among the top nodes).
    int Wiersz(int Wezel) const { return m_wezly[size_t(Wezel)].Wiersz; }
    // The children of a node; of kBrak: the top nodes. Dziecko of a node other than kBrak once
    // the build ordered them (Uporzadkuj).
    int IleDzieci(int Wezel) const;
    int Dziecko(int Wezel, int Wiersz) const;
    // The node of the element; kBrak when the tree has none.
    int ZnajdzWezel(int Id) const { return m_wgId.value(Id, kBrak); }
    // The elements made so far (kept alive by whoever holds them).
    const std::shared_ptr<TElementyDrzewa>& Elementy() const { return m_elementy; }

    // While a build runs: the node of the parent element, kBrak on level 0 or when the parent
    // was not added (hidden, deleted, or not created yet).
    int DajWezelRodzica(int Poziom, int IdRodzica) const;

    // Room for this many nodes, when the build knows how many it reads.
    void Rezerwuj(int Wezlow);
    // Adds a text (UTF-8) to the store after the previous one; returns its length. The first
    // text of a row starts at KoniecTekstow().
    quint16 DopiszTekst(QByteArrayView Utf8);
    quint32 KoniecTekstow() const { return quint32(m_tekstyUzyte); }
    int DodajAdresowe(std::shared_ptr<const DaneAdresowe> A);
    // The code and the short name of a row of the store.
    QStringView Kod(const DaneWezla& D) const { return {m_teksty.get() + D.Teksty, D.DlKod}; }
    QStringView SkrotNazwa(const DaneWezla& D) const {
        return {m_teksty.get() + D.Teksty + D.DlKod, D.DlSkrotNazwa};
    }
    // Adds a node for the row as the last child of Rodzic (kBrak: a top node).
    int Dodaj(const DaneWezla& D, int Rodzic);
    // Adds a node for an element already made (its texts its own).
    int Dodaj(TStrukt& S, int Rodzic);
    // Orders the children of every node, and the top nodes, by their text (equal texts keep the
    // order they were added in). The last step of a build.
    void Uporzadkuj();

    // The grades. A build leaves every workstation's PoziomRyzyka at 0 and notes the reference date
    // and the option; the grades of a node's children are read when one of them is first asked for
    // (DajPoziomRyzyka). An index made without UstawOceny has nothing to read.
    void UstawOceny(const QDate& DataStanu, bool OcenaRyzKol);
    // True while the grades of the children of Rodzic (kBrak: the top nodes) are still to be read.
    bool OcenyDzieciDoWczytania(int Rodzic) const;
    // Notes them as read (before the read: a failed read is not repeated at every look).
    void OznaczOcenyDzieci(int Rodzic) const;
    const QDate& DataOcen() const { return m_dataOcen; }
    bool OcenaRyzKol() const { return m_ocenaRyzKol; }

    // The id of the enterprise above the node (the first element of level 0 on the way up); 0
    // when there is none.
    int DajIdPrzeds(int Wezel) const;
    // The workstation ids under the node, in child order, joined by ","; a node without children
    // gives its id when it is a workstation, else "0". kBrak gives "".
    QString DajIdStanWezla(int Wezel) const;
    // As DajIdStanWezla with each workstation's IdRodzStrukt (its unit) instead of its own id.
    QString DajIdKomorekWezla(int Wezel) const;

private:
    struct Wezel {
        DaneWezla D;
        int Rodzic = kBrak;
        int Wiersz = 0;
        // The element, once made (or given to Dodaj).
        mutable TStrukt* S = nullptr;
    };
    template <typename IdFn> QString zbierzIdStan(int Wezel, IdFn IdWezla) const;
    TStrukt& utworzElement(int Wezel) const;
    QStringView kod(int Wezel) const;
    QStringView skrotNazwa(int Wezel) const;
    int dodaj(const DaneWezla& D, TStrukt* S, int Rodzic);

    std::shared_ptr<TElementyDrzewa> m_elementy;
    std::vector<Wezel, core::TDuzeBloki<Wezel>> m_wezly;
    // The children of each node: m_ileDzieci[n] of them, counted as they are added, in m_dzieci
    // from m_odDzieci[n] once Uporzadkuj placed them.
    std::vector<int> m_dzieci, m_odDzieci, m_ileDzieci;
    std::vector<int> m_gora;
    QHash<int, int> m_wgId;
    // The rows' texts (UTF-16), m_tekstyUzyte of m_tekstyMiejsca used.
    std::unique_ptr<char16_t[], ZwolnijTeksty> m_teksty;
    size_t m_tekstyUzyte = 0, m_tekstyMiejsca = 0;
    void miejsceNaTeksty(size_t Miejsca);
    std::vector<std::shared_ptr<const DaneAdresowe>> m_adresowe;
    // Decodes as every other read of a text (a leading byte-order mark dropped).
    QStringDecoder m_dekoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QDate m_dataOcen;
    bool m_ocenaRyzKol = false;
    // Per node (and last for the top): 1 while its children's grades are to be read.
    mutable std::vector<char> m_ocenyDoWczytania;
};

// The level query of the tree build: the elements of level :NrPoz valid on :DataUtw, one row
// each. Unsorted: the build orders the elements.
QString ZapytaniePoziomu();
// The grades of workstations: one row per workstation with a session on or before :DataUtw
// (IdStan, OcenaKol): the highest assessment (computed or final by OcenaRyzKol) of its latest such
// session (of several sessions on that date the one with the highest id); OcenaKol NULL when that
// session has no assessment. One pass over the sessions (numbered per workstation, latest first).
// With Blok > 0 only the workstations of a block of ids (parameters :Id0 ... of
// db::ListaParametrowBloku), read through the sessions' index of the workstation.
QString ZapytanieOcen(bool OcenaRyzKol, int Blok = 0);
// Workstations whose grades one statement reads.
inline constexpr int kBlokOcen = 32;

// What a tree build needs.
struct ParametryDrzewa {
    QDate DataStanu;
    // When set, the elements existing at some time of the period from DataOd to DataStanu (created
    // by its end, not deleted before its start) instead of those existing at DataStanu.
    QDate DataOd;
    int IdUzytkownika = 0;
    bool OcenaRyzKol = false;
    bool SortStrukKod = false;
};

// Builds the structure as of the reference date, level by level, with elements of its own;
// elements hidden from the user (ADostepStrukt) are left out with everything below them. The
// grades are not read here (DajPoziomRyzyka reads those of the workstations shown). Shows the
// progress window while it runs. Database errors propagate (db::DbError).
std::shared_ptr<TIndeksStruktury> BudujIndeks(db::Database& Baza, const ParametryDrzewa& P);

// The risk code of the node's element (PoziomRyzyka; 0 for no session or no assessment). The first
// request for a workstation of a build reads the grades of its parent's workstation children
// (ZapytanieOcen by blocks, in a transaction of its own) into their elements. Throws db::DbError;
// after a failure those children keep 0.
int DajPoziomRyzyka(db::Database& Baza, const TIndeksStruktury& Indeks, int Wezel);

// The ids of the list in the order of their first occurrence, each once.
QString UsunPowtorzenia(const QString& Lista);

// The tree has no node of that element.
class NieznanyWezelDrzewa : public core::Exception {
public:
    explicit NieznanyWezelDrzewa(int Id);
};
// The lists of the element's node; "-1" for an empty result. Throws NieznanyWezelDrzewa when
// the tree has no node of that element.
QString DajIdStanowisk(const TIndeksStruktury& Indeks, int Id);
QString DajIdKomorek(const TIndeksStruktury& Indeks, int Id);

// The number of commas of the text (the number of ids of a list minus one).
int LiczPrzecinki(const QString& Tekst);
// Up to this many commas an id list goes into an IN ( ... ) condition; above it, the caller
// puts it into the temporary id table.
inline constexpr int kMaksPrzecinkowListy = 400;

// The structure path of an element (framework/structure_path.h).
using framework::DajSciezkeStrukt;

// The temporary id table of this connection: the global temporary table TMPIDSTAN with the
// single column IdPom. UtworzTabTemp empties it, fills it with the ids of the list (an item
// that is no integer throws core::Exception) and returns its name; UsunTabTemp empties it.
// Its rows are private to the connection and kept until the connection ends or it is emptied.
QString UtworzTabTemp(db::Transaction& Tr, const QString& Lista);
void UsunTabTemp(db::Transaction& Tr);
inline constexpr const char16_t* kTabelaTemp = u"TMPIDSTAN";

} // namespace kelm::registry
