/*
 * Reads the organisation structure from the database into a flat index of numbered nodes and
 * answers questions about it: parents, children, node texts, id lists and risk grades. BudujIndeks
 * drives the build: it reads one level at a time, adds the nodes below parents already in the
 * index, then calls Uporzadkuj to lay out the child lists and UstawOceny to mark the grades as
 * unread. Texts lie in one shared buffer, and a TStrukt is made for a node by utworzElement.
 * Grades are read later by DajPoziomRyzyka, one parent's workstations at a time. The remaining
 * functions turn nodes into comma-separated id lists and load such lists into a work table.
 */
#include "registry/structure_tree.h"

#include "core/delphi.h"
#include "core/progress_window.h"
#include "core/small_windows.h"
#include "framework/workstation.h"
#include "platform/db/database.h"
#include "platform/db/id_blocks.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/list_order.h"

#include <QProgressBar>
#include <QSet>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace kelm::registry {

using framework::DaneAdresowe;

namespace {

// Returns nullptr when there is no progress window, so callers must test the result. The maximum
// is kept at 1 or more because a Qt progress bar with the range 0..0 turns into a busy indicator.
core::TfrmProgres* pokazPostep(int Maks, const QString& Tytul) {
    core::TfrmProgres* p = core::frmProgres();
    if (!p) return nullptr;
    p->pb->setMaximum(std::max(Maks, 1));
    p->pb->setValue(0);
    p->setWindowTitle(Tytul);
    p->show();
    return p;
}

// Appends the node text "[" + Kod + "] " + SkrotNazwa.
void dopiszTekstWezla(QString& Cel, QStringView Kod, QStringView SkrotNazwa) {
    // The 3 covers the bracket before the code and the bracket and space after it.
    Cel.reserve(Cel.size() + Kod.size() + SkrotNazwa.size() + 3);
    Cel += u'[';
    Cel += Kod;
    Cel += u"] "_s;
    Cel += SkrotNazwa;
}

} // namespace

TElementyDrzewa::TElementyDrzewa() = default;
TElementyDrzewa::~TElementyDrzewa() = default;

// Hands out elements from blocks of 512. A full block is never resized, only another one is added,
// so a reference to an element stays valid while later ones are made; the nodes and callers keep
// such pointers.
TStrukt& TElementyDrzewa::Nowy() {
    constexpr int kBlok = 512; // elements allocated together
    if (m_wBloku == kBlok || m_bloki.empty()) {
        m_bloki.push_back(std::make_unique<TStrukt[]>(kBlok));
        m_wBloku = 0;
    }
    ++m_ile;
    return m_bloki.back()[m_wBloku++];
}

// ---------------------------------------------------------------------------------------------

TIndeksStruktury::TIndeksStruktury() : m_elementy(std::make_shared<TElementyDrzewa>()) {}
TIndeksStruktury::~TIndeksStruktury() = default;

// Correct already while nodes are being added, unlike Dziecko, which below the top level needs the
// array that Uporzadkuj fills.
int TIndeksStruktury::IleDzieci(int Wezel) const {
    if (Wezel == kBrak) return static_cast<int>(m_gora.size());
    return m_ileDzieci[size_t(Wezel)];
}

// Wiersz must lie in 0..IleDzieci(Wezel) - 1; it is not checked. The children of all nodes share
// one array, and a node's own start at m_odDzieci[Wezel].
int TIndeksStruktury::Dziecko(int Wezel, int Wiersz) const {
    if (Wezel == kBrak) return m_gora[size_t(Wiersz)];
    return m_dzieci[size_t(m_odDzieci[size_t(Wezel)] + Wiersz)];
}

// kBrak has two meanings here: at level 0 it is the proper parent of a top node, at any deeper
// level it says that the parent is not in the index. The caller has to tell them apart by the
// level.
int TIndeksStruktury::DajWezelRodzica(int Poziom, int IdRodzica) const {
    if (Poziom == 0) return kBrak;
    return ZnajdzWezel(IdRodzica);
}

// Only saves reallocations; a number that is too low does no harm, since the containers and the
// text store still grow. For 1000 nodes the store gets room for 64000 characters.
void TIndeksStruktury::Rezerwuj(int Wezlow) {
    if (Wezlow <= 0) return;
    m_wezly.reserve(size_t(Wezlow));
    m_ileDzieci.reserve(size_t(Wezlow));
    m_wgId.reserve(Wezlow);
    // Room for codes and names of usual lengths; pages not written to cost nothing.
    if (m_tekstyMiejsca == 0) miejsceNaTeksty(size_t(Wezlow) * 64);
}

// Moves the store to a new block, so pointers and views into the old one become invalid. Nodes
// therefore keep their texts as an offset and lengths. Miejsca must be at least m_tekstyUzyte, and
// the deleter carries the size of its block.
void TIndeksStruktury::miejsceNaTeksty(size_t Miejsca) {
    std::unique_ptr<char16_t[], ZwolnijTeksty> Nowe(
        static_cast<char16_t*>(core::przydzielDuzyBlok(Miejsca * sizeof(char16_t))), ZwolnijTeksty{Miejsca});
    std::copy_n(m_teksty.get(), m_tekstyUzyte, Nowe.get());
    m_teksty = std::move(Nowe);
    m_tekstyMiejsca = Miejsca;
}

// Decodes straight into the end of the store and returns the length in characters; the position is
// not returned, so the caller takes KoniecTekstow before the first text of a node.
quint16 TIndeksStruktury::DopiszTekst(QByteArrayView Utf8) {
    if (Utf8.isEmpty()) return 0;
    // An upper bound for the decoded length. Only the characters really written are added to
    // m_tekstyUzyte, so the rest of the room serves the next text.
    const size_t Potrzeba = size_t(m_dekoder.requiredSpace(Utf8.size()));
    // At least doubling keeps the copying rare: with 4096 places, 4000 used and 200 needed, the
    // new room is max(8192, 4200, 4096) = 8192.
    if (m_tekstyUzyte + Potrzeba > m_tekstyMiejsca)
        miejsceNaTeksty(std::max({m_tekstyMiejsca * 2, m_tekstyUzyte + Potrzeba, size_t(4096)}));
    QChar* Pocz = reinterpret_cast<QChar*>(m_teksty.get() + m_tekstyUzyte);
    const QChar* Kon = m_dekoder.appendToBuffer(Pocz, Utf8);
    const size_t Dl = size_t(Kon - Pocz);
    m_tekstyUzyte += Dl;
    return quint16(Dl);
}

// The returned position goes into DaneWezla::Adresowe; a negative value there means that the node
// has no address data.
int TIndeksStruktury::DodajAdresowe(std::shared_ptr<const DaneAdresowe> A) {
    m_adresowe.push_back(std::move(A));
    return static_cast<int>(m_adresowe.size()) - 1;
}

int TIndeksStruktury::Dodaj(const DaneWezla& D, int Rodzic) {
    return dodaj(D, nullptr, Rodzic);
}

// The node points at the caller's element and does not own it, so S must live as long as the index
// uses it.
int TIndeksStruktury::Dodaj(TStrukt& S, int Rodzic) {
    DaneWezla D;
    D.Id = S.Id;
    D.IdRodzStrukt = S.IdRodzStrukt;
    D.NrPoz = S.NrPoz;
    D.TypStrukt = S.TypStrukt;
    D.Usuniety = S.Usuniety;
    D.DataUtw = S.DataUtw;
    D.DataUsun = S.DataUsun; // no texts in the store: the element's own are read (kod, skrotNazwa)
    return dodaj(D, &S, Rodzic);
}

// Rodzic must be kBrak or the number of a node already added, hence a parent always has a lower
// number than its children. The row given here is the order of adding and holds only until
// Uporzadkuj.
int TIndeksStruktury::dodaj(const DaneWezla& D, TStrukt* S, int Rodzic) {
    const int n = count();
    const int Wiersz = Rodzic == kBrak ? static_cast<int>(m_gora.size()) : m_ileDzieci[size_t(Rodzic)]++;
    m_wezly.push_back({D, Rodzic, Wiersz, S});
    m_ileDzieci.push_back(0);
    if (Rodzic == kBrak) m_gora.push_back(n);
    // When an id occurs twice, both nodes are in the tree but a search by id finds the first one
    // added.
    if (!m_wgId.contains(D.Id)) m_wgId.insert(D.Id, n);
    return n;
}

// Makes the element of a node from its compact data and remembers it in W.S; from then on kod and
// skrotNazwa read the element, so a change to its texts shows in the tree.
TStrukt& TIndeksStruktury::utworzElement(int Wezel) const {
    const struct Wezel& W = m_wezly[size_t(Wezel)];
    const DaneWezla& D = W.D;
    TStrukt& S = m_elementy->Nowy();
    S.Id = D.Id;
    S.IdRodzStrukt = D.IdRodzStrukt;
    S.NrPoz = D.NrPoz;
    S.TypStrukt = D.TypStrukt;
    S.Usuniety = D.Usuniety;
    S.DataUtw = D.DataUtw;
    S.DataUsun = D.DataUsun;
    // The three texts lie one after another in the order CzytajWiersz added them. With Teksty 100,
    // DlKod 3 and DlSkrotNazwa 5, the code starts at 100, the short name at 103 and the name at
    // 108. The QStrings are copies, so a later move of the store does not touch them.
    const QChar* t = reinterpret_cast<const QChar*>(m_teksty.get() + D.Teksty);
    S.Kod = QString(t, D.DlKod);
    S.SkrotNazwa = QString(t + D.DlKod, D.DlSkrotNazwa);
    S.Nazwa = QString(t + D.DlKod + D.DlSkrotNazwa, D.DlNazwa);
    if (D.Adresowe >= 0) S.Adresowe = m_adresowe[size_t(D.Adresowe)];
    W.S = &S;
    return S;
}

// Neither makes the element nor reads the database: a node without an element gives 0.
// DajPoziomRyzyka is the call that loads grades.
int TIndeksStruktury::PoziomRyzykaElementu(int Wezel) const {
    const TStrukt* S = m_wezly[size_t(Wezel)].S;
    return S ? S->PoziomRyzyka : 0;
}

QString TIndeksStruktury::TekstWezla(int Wezel) const {
    QString Tekst;
    dopiszTekstWezla(Tekst, kod(Wezel), skrotNazwa(Wezel));
    return Tekst;
}

// The view points into the element or the text store, so it must not be kept across a change of
// the element's text or a DopiszTekst, which may move the store.
QStringView TIndeksStruktury::kod(int Wezel) const {
    const struct Wezel& W = m_wezly[size_t(Wezel)];
    return W.S ? QStringView(W.S->Kod) : Kod(W.D);
}

QStringView TIndeksStruktury::skrotNazwa(int Wezel) const {
    const struct Wezel& W = m_wezly[size_t(Wezel)];
    return W.S ? QStringView(W.S->SkrotNazwa) : SkrotNazwa(W.D);
}

// Must run after the last Dodaj and before children are asked for: it sorts each sibling list,
// sets every node's row to its place there and builds m_odDzieci and m_dzieci.
void TIndeksStruktury::Uporzadkuj() {
    QString Poprzedni, Biezacy;
    std::vector<int> Poz, Nowa;
    // Sorts one sibling list in place. Lista must hold the nodes in the order added, because the
    // positions in Poz decide between equal texts.
    auto porzadkuj = [this, &Poprzedni, &Biezacy, &Poz, &Nowa](int* Lista, size_t n) {
        if (n < 2) return;
        // The order wanted: by text as the views sort, equal texts in the order added. Codes
        // and names compared by their characters usually give it already: sort by them (cheap),
        // then one comparison of neighbours tells; only otherwise the full sort by sort keys.
        Poz.resize(n);
        for (size_t i = 0; i < n; ++i)
            Poz[i] = static_cast<int>(i);
        std::sort(Poz.begin(), Poz.end(), [&](int a, int b) {
            const int A = Lista[a], B = Lista[b];
            if (const int c = kod(A).compare(kod(B))) return c < 0;
            if (const int c = skrotNazwa(A).compare(skrotNazwa(B))) return c < 0;
            return a < b;
        });
        // Neighbours' texts made in two buffers that keep their room.
        bool Dobra = true;
        Poprzedni.resize(0);
        for (size_t k = 0; k < n && Dobra; ++k) {
            const int w = Lista[Poz[k]];
            Biezacy.resize(0);
            dopiszTekstWezla(Biezacy, kod(w), skrotNazwa(w));
            if (k > 0) {
                const int c = core::porownajTeksty(Poprzedni, Biezacy);
                // Equal texts count as ordered only when they also stand in the order added;
                // otherwise the full sort has to settle them.
                Dobra = c < 0 || (c == 0 && Poz[k - 1] < Poz[k]);
            }
            std::swap(Poprzedni, Biezacy);
        }
        if (!Dobra) {
            QStringList WgDodania;
            WgDodania.reserve(qsizetype(n));
            for (size_t i = 0; i < n; ++i)
                WgDodania << TekstWezla(Lista[i]);
            const QList<int> Kolejnosc = kolejnoscWgTekstu(WgDodania);
            Poz.assign(Kolejnosc.begin(), Kolejnosc.end());
        }
        Nowa.resize(n);
        for (size_t i = 0; i < n; ++i)
            Nowa[i] = Lista[Poz[i]];
        std::copy(Nowa.begin(), Nowa.end(), Lista);
    };
    porzadkuj(m_gora.data(), m_gora.size());
    for (size_t i = 0; i < m_gora.size(); ++i)
        m_wezly[size_t(m_gora[i])].Wiersz = static_cast<int>(i);
    // One array of every node's children, each node's in the order added (nodes are numbered in
    // that order), then each ordered.
    const size_t Wezlow = m_wezly.size();
    // Each node's start is the sum of the child counts before it. With node 0 on top, 1 and 2
    // below it and 3 below 2, the counts 2,0,1,0 give the starts 0,2,2,3 and m_dzieci becomes
    // 1,2,3.
    m_odDzieci.assign(Wezlow, 0);
    for (size_t n = 1; n < Wezlow; ++n)
        m_odDzieci[n] = m_odDzieci[n - 1] + m_ileDzieci[n - 1];
    m_dzieci.assign(Wezlow - m_gora.size(), kBrak); // every node but the top ones is a child
    {
        // A copy of the starts, moved forward as children are placed; m_odDzieci itself must stay
        // unchanged for Dziecko.
        std::vector<int> Wolne(m_odDzieci);
        for (size_t n = 0; n < Wezlow; ++n)
            if (const int r = m_wezly[n].Rodzic; r != kBrak) m_dzieci[size_t(Wolne[size_t(r)]++)] = int(n);
    }
    for (size_t n = 0; n < Wezlow; ++n) {
        int* Lista = m_dzieci.data() + m_odDzieci[n];
        const size_t Ile = size_t(m_ileDzieci[n]);
        porzadkuj(Lista, Ile);
        for (size_t i = 0; i < Ile; ++i)
            m_wezly[size_t(Lista[i])].Wiersz = static_cast<int>(i);
    }
}

// Call it after the last Dodaj, since the flags are sized by the number of nodes. There is one
// flag for the children of each node and one more at the end for the top nodes.
void TIndeksStruktury::UstawOceny(const QDate& DataStanu, bool OcenaRyzKol) {
    m_dataOcen = DataStanu;
    m_ocenaRyzKol = OcenaRyzKol;
    m_ocenyDoWczytania.assign(m_wezly.size() + 1, 1);
}

// False also when UstawOceny was never called: the flag array is then empty, so no grades are read
// for such an index.
bool TIndeksStruktury::OcenyDzieciDoWczytania(int Rodzic) const {
    const size_t i = Rodzic == kBrak ? m_wezly.size() : size_t(Rodzic);
    return i < m_ocenyDoWczytania.size() && m_ocenyDoWczytania[i];
}

void TIndeksStruktury::OznaczOcenyDzieci(int Rodzic) const {
    const size_t i = Rodzic == kBrak ? m_wezly.size() : size_t(Rodzic);
    if (i < m_ocenyDoWczytania.size()) m_ocenyDoWczytania[i] = 0;
}

// Climbs from the node itself to the nearest one with NrPoz 0 and returns its id; 0 for kBrak or
// when there is none on the way up.
int TIndeksStruktury::DajIdPrzeds(int Wezel) const {
    for (int w = Wezel; w != kBrak; w = Rodzic(w))
        if (NrPoz(w) == 0) return Id(w);
    return 0;
}

// Only leaves contribute; a node without children gives its own entry. A unit holding an empty
// unit and then workstation 7 gives "0,7" for DajIdStanWezla.
template <typename IdFn> QString TIndeksStruktury::zbierzIdStan(int Wezel, IdFn IdWezla) const {
    if (Wezel == kBrak) return {};
    QString Wynik;
    // Depth first, children in order: a workstation leaf contributes IdWezla(w), any other leaf "0".
    std::vector<int> stos{Wezel};
    while (!stos.empty()) {
        const int w = stos.back();
        stos.pop_back();
        const int Ile = IleDzieci(w);
        // Pushed from last to first, so that the first child is taken off the stack first and the
        // list follows the tree's order.
        if (Ile > 0) {
            for (int i = Ile - 1; i >= 0; --i)
                stos.push_back(Dziecko(w, i));
            continue;
        }
        if (!Wynik.isEmpty()) Wynik += u',';
        if (TypStrukt(w) == 1)
            Wynik += QString::number(IdWezla(w));
        else
            Wynik += u'0';
    }
    return Wynik;
}

QString TIndeksStruktury::DajIdStanWezla(int Wezel) const {
    return zbierzIdStan(Wezel, [this](int w) { return Id(w); });
}

// Lists the parent's id for each workstation leaf, so workstations under one parent repeat it;
// DajIdKomorek removes the repeats.
QString TIndeksStruktury::DajIdKomorekWezla(int Wezel) const {
    return zbierzIdStan(Wezel, [this](int w) { return IdRodzStrukt(w); });
}

// ---------------------------------------------------------------------------------------------

QString ZapytaniePoziomu() {
    // CzytajWiersz reads the columns by position, so their order must agree with KolumnaPoziomu.
    // BudujIndeks replaces the text "s.DataUsun > :DataUtw" for a period; changing its spelling
    // here would make that replacement silently do nothing.
    QStringList l;
    l << u" SELECT s.Id AS IdStrukt, s.IDRodzStrukt, s.NrPoz, s.TypStrukt,"_s
      << u" s.SkrotNazwa, s.Kod, s.Nazwa, s.Gmina, s.Miejscow, s.Adres, s.KodPocz, s.Telefon, s.Fax,"_s
      << u" s.Nip, s.NrRegon, s.KodEKD, s.NrPIS, s.BranzaKGN, s.Usuniety, s.DataUtw, s.DataUsun, s.Email,"_s
      << u" s.PlikLogo, s.KodPKD FROM OStrukt s"_s
      << u" WHERE (s.DataUtw <= :DataUtw) AND (s.Usuniety = 0 OR (s.Usuniety = 1 AND s.DataUsun > :DataUtw))"_s
      << u" AND s.NrPoz = :NrPoz"_s;
    return l.join(u'\n');
}

// For each workstation takes its latest session up to :DataUtw, the higher id winning on the same
// day, and returns the highest grade in it. With sessions 5 on day 3 and 8 and 9 on day 10, day 9
// gives session 5 and day 10 gives session 9. The grade is NULL when the session has none. Blok
// above 0 limits the query to that many bound ids.
QString ZapytanieOcen(bool OcenaRyzKol, int Blok) {
    const QString Ocena = OcenaRyzKol ? u"OcenaKomp"_s : u"OcenaKonc"_s;
    QStringList l;
    l << u" SELECT x.IdStan, (SELECT MAX(p."_s + Ocena +
             u") FROM PCzynSes p WHERE p.IdSesjaPom = x.Id) AS OcenaKol"_s
      << u" FROM (SELECT o.Id, o.IdStan,"_s
      << u"   ROW_NUMBER() OVER (PARTITION BY o.IdStan ORDER BY o.Data DESC, o.Id DESC) AS Nr"_s
      << u"   FROM OSesPom o WHERE o.Data <= :DataUtw"_s +
             (Blok > 0 ? u" AND o.IdStan"_s + db::ListaParametrowBloku(u"Id"_s, Blok) : QString()) + u") x"_s
      << u" WHERE x.Nr = 1"_s;
    return l.join(u'\n');
}

namespace {

// Columns of the level query.
enum KolumnaPoziomu {
    // The values are positions in the select list of ZapytaniePoziomu; a column inserted there
    // needs its constant at the same place here.
    kId,
    kIdRodzStrukt,
    kNrPoz,
    kTypStrukt,
    kSkrotNazwa,
    kKod,
    kNazwa,
    kGmina,
    kMiejscow,
    kAdres,
    kKodPocz,
    kTelefon,
    kFax,
    kNip,
    kNrRegon,
    kKodEKD,
    kNrPIS,
    kBranzaKGN,
    kUsuniety,
    kDataUtw,
    kDataUsun,
    kEmail,
    kPlikLogo,
};

// The row of the level query's current element, its texts added to the index's store.
TIndeksStruktury::DaneWezla CzytajWiersz(const db::Query& q, TIndeksStruktury& Indeks) {
    // An empty or invalid date becomes 0.0.
    auto data = [&q](int k) {
        const QDate d = q.date(k);
        return d.isValid() ? core::toDateTime(d) : 0.0;
    };
    TIndeksStruktury::DaneWezla D;
    D.Id = q.integer(kId);
    D.IdRodzStrukt = q.integer(kIdRodzStrukt);
    D.NrPoz = q.integer(kNrPoz);
    D.TypStrukt = q.integer(kTypStrukt);
    D.Usuniety = q.integer(kUsuniety);
    D.DataUtw = data(kDataUtw);
    D.DataUsun = data(kDataUsun);
    // The offset has to be taken before the first text is added, and the three texts must follow
    // in just this order, as utworzElement finds them by adding up the lengths.
    D.Teksty = Indeks.KoniecTekstow();
    D.DlKod = Indeks.DopiszTekst(q.utf8(kKod));
    D.DlSkrotNazwa = Indeks.DopiszTekst(q.utf8(kSkrotNazwa));
    D.DlNazwa = Indeks.DopiszTekst(q.utf8(kNazwa));
    // The address data: the column of each value.
    static constexpr std::pair<KolumnaPoziomu, QString DaneAdresowe::*> kAdresowe[] = {
        {kGmina, &DaneAdresowe::Gmina},     {kMiejscow, &DaneAdresowe::Miejscow},
        {kAdres, &DaneAdresowe::Adres},     {kKodPocz, &DaneAdresowe::KodPocz},
        {kTelefon, &DaneAdresowe::Telefon}, {kFax, &DaneAdresowe::Fax},
        {kNip, &DaneAdresowe::Nip},         {kNrRegon, &DaneAdresowe::NrRegon},
        {kKodEKD, &DaneAdresowe::KodEKD},   {kNrPIS, &DaneAdresowe::NrPIS},
        {kBranzaKGN, &DaneAdresowe::BranzaKGN}, {kEmail, &DaneAdresowe::Email},
        {kPlikLogo, &DaneAdresowe::PlikLogo}};
    // A row without any address value gets no DaneAdresowe at all, and D.Adresowe keeps its
    // default.
    if (std::all_of(std::begin(kAdresowe), std::end(kAdresowe),
                    [&q](const auto& k) { return q.utf8(k.first).isEmpty(); }))
        return D;
    DaneAdresowe A;
    for (const auto& [Kolumna, Pole] : kAdresowe)
        A.*Pole = q.text(Kolumna);
    D.Adresowe = Indeks.DodajAdresowe(std::make_shared<const DaneAdresowe>(std::move(A)));
    return D;
}

// Orders the rows of a level by Wczesniej among those of each parent node (nodes below Wezlow;
// TIndeksStruktury::kBrak for the top), grouped by parent: only the order among one parent's
// children counts, and sorting each group alone costs far less than sorting the level. Wynik is
// a buffer kept between levels; it takes the rows' old place.
template <typename Wektor, typename Porzadek>
void UporzadkujWgRodzicow(Wektor& Wiersze, Wektor& Wynik, int Wezlow, Porzadek Wczesniej) {
    using Wiersz = typename Wektor::value_type;
    const auto grupa = [Wezlow](int Rodzic) {
        return Rodzic == TIndeksStruktury::kBrak ? size_t(Wezlow) : size_t(Rodzic);
    };
    // Counts are kept one place further on, so that summing turns them into starts. With Wezlow 2
    // and rows under parents 1, 0, 1, the counts 0,1,2,0 become 0,1,3,3: group 0 is [0,1), group 1
    // is [1,3) and the top group is empty.
    std::vector<int> Od(size_t(Wezlow) + 2, 0); // group g: from Od[g] to Od[g + 1]
    for (const Wiersz& w : Wiersze)
        ++Od[grupa(w.Rodzic) + 1];
    for (size_t g = 1; g < Od.size(); ++g)
        Od[g] += Od[g - 1];
    std::vector<int> Wolne(Od.begin(), Od.end() - 1);
    Wynik.resize(Wiersze.size());
    for (const Wiersz& w : Wiersze)
        Wynik[size_t(Wolne[grupa(w.Rodzic)]++)] = w;
    for (size_t g = 0; g + 1 < Od.size(); ++g) {
        const auto Pocz = Wynik.begin() + Od[g], Kon = Wynik.begin() + Od[g + 1];
        // A group already in order is left alone; the stable sort keeps rows that compare equal in
        // the order they were read.
        if (Kon - Pocz > 1 && !std::is_sorted(Pocz, Kon, Wczesniej)) std::stable_sort(Pocz, Kon, Wczesniej);
    }
    std::swap(Wiersze, Wynik);
}

// The progress bar moves every this many rows.
constexpr int kKrokPostepu = 256;

} // namespace

// All reading happens in one transaction. Each level needs the one above it in the index already,
// because parents are looked up by id.
std::shared_ptr<TIndeksStruktury> BudujIndeks(db::Database& Baza, const ParametryDrzewa& P) {
    auto Indeks = std::make_shared<TIndeksStruktury>();
    db::Transaction Tr(Baza);
    QSet<int> Ukryte;
    {
        // The rows name the elements hidden from this user, not those allowed.
        db::Query q(Tr, u" SELECT IdStrukt FROM ADostepStrukt WHERE IdUzytk = :IdUzytk"_s);
        q.bind(u"IdUzytk"_s, P.IdUzytkownika).exec();
        while (q.next())
            Ukryte.insert(q.value(0).toInt());
    }
    int Wszystkich = 0;
    {
        db::Query q(Tr, u" SELECT COUNT(*) FROM OStrukt"_s);
        q.exec();
        if (q.next()) Wszystkich = q.value(0).toInt();
    }
    // The count includes deleted and hidden elements, so it is an estimate on the high side, used
    // for reserving room and for the progress bar.
    Indeks->Rezerwuj(Wszystkich);
    core::TfrmProgres* Postep = pokazPostep(Wszystkich, u"Wczytywanie struktury przedsiębiorstwa"_s);
    // Hides the progress window on every way out of the function, also when a query throws.
    struct Ukryj {
        core::TfrmProgres* p;
        ~Ukryj() {
            if (p) p->hide();
        }
    } ukryj{Postep};
    int Krok = 0;

    // The elements of one level with the parent node each goes under.
    struct Nowy {
        TIndeksStruktury::DaneWezla D;
        int Rodzic = TIndeksStruktury::kBrak;
    };
    using ListaWierszy = std::vector<Nowy, core::TDuzeBloki<Nowy>>;
    ListaWierszy Poziom, Bufor;
    Poziom.reserve(size_t(std::max(Wszystkich, 0)));
    Bufor.reserve(Poziom.capacity());
    // With a start date the tree covers a period: elements created by DataStanu that are not
    // deleted or were deleted after DataOd, instead of those present on one day.
    const bool Okres = P.DataOd.isValid();
    db::Query q(Tr, Okres ? ZapytaniePoziomu().replace(u"s.DataUsun > :DataUtw"_s, u"s.DataUsun > :DataOd"_s)
                          : ZapytaniePoziomu());
    for (int NrPoz = 0;; ++NrPoz) {
        q.bind(u"DataUtw"_s, P.DataStanu).bind(u"NrPoz"_s, NrPoz);
        if (Okres) q.bind(u"DataOd"_s, P.DataOd);
        q.exec();
        // Tells that the query returned rows, even if all of them are skipped below; only a level
        // with no rows at all ends the loop.
        bool Wiersze = false;
        Poziom.clear();
        while (q.next()) {
            Wiersze = true;
            if (Postep && ++Krok % kKrokPostepu == 0) Postep->pb->setValue(Krok);
            const int IdStrukt = q.integer(kId);
            const int Rodzic = Indeks->DajWezelRodzica(NrPoz, q.integer(kIdRodzStrukt));
            // Below the top, an element whose parent is missing is dropped. Together with the next
            // test this hides the whole subtree of a hidden element, as its children no longer
            // find their parent.
            if (Rodzic == TIndeksStruktury::kBrak && NrPoz != 0) continue;
            if (Ukryte.contains(IdStrukt)) continue;
            // The row is read only after the tests, so skipped elements leave no texts in the
            // store.
            Poziom.push_back({CzytajWiersz(q, *Indeks), Rodzic});
        }
        if (!Wiersze) break;
        // The children of each parent added in the order of the option (code or short name), then
        // by id (the order of equal node texts).
        const TIndeksStruktury& I = *Indeks;
        // count() is still the number of nodes before this level, so every parent found above is
        // below it, as the grouping requires.
        UporzadkujWgRodzicow(Poziom, Bufor, Indeks->count(), [&P, &I](const Nowy& a, const Nowy& b) {
            const int c = P.SortStrukKod ? I.Kod(a.D).compare(I.Kod(b.D))
                                         : I.SkrotNazwa(a.D).compare(I.SkrotNazwa(b.D));
            return c != 0 ? c < 0 : a.D.Id < b.D.Id;
        });
        for (const Nowy& N : Poziom)
            Indeks->Dodaj(N.D, N.Rodzic);
    }
    Tr.commit();
    if (Postep) Postep->pb->setValue(Krok);
    // The order matters: the child lists can be laid out only when all nodes are in, and the grade
    // flags are sized by the final number of nodes.
    Indeks->Uporzadkuj();
    Indeks->UstawOceny(P.DataStanu, P.OcenaRyzKol);
    return Indeks;
}

// The first request for one workstation reads the grades of all workstations under the same
// parent, so showing a branch costs one read instead of one per node. Other kinds of node return
// the value they hold.
int DajPoziomRyzyka(db::Database& Baza, const TIndeksStruktury& Indeks, int Wezel) {
    TStrukt& S = Indeks.Element(Wezel);
    const int Rodzic = Indeks.Rodzic(Wezel);
    if (S.TypStrukt != 1 || !Indeks.OcenyDzieciDoWczytania(Rodzic)) return S.PoziomRyzyka;
    // Marked before the read, so a failing query is not repeated at every further request; the
    // exception reaches the caller and the grades stay as they were.
    Indeks.OznaczOcenyDzieci(Rodzic);
    QList<int> Ids;
    for (int i = 0, Ile = Indeks.IleDzieci(Rodzic); i < Ile; ++i)
        if (const int w = Indeks.Dziecko(Rodzic, i); Indeks.TypStrukt(w) == 1) Ids << Indeks.Id(w);
    QHash<int, int> Oceny;
    db::Transaction Tr(Baza);
    // One statement serves all blocks: its number of id parameters is fixed at kBlokOcen and only
    // the bound values change.
    db::Query q(Tr, ZapytanieOcen(Indeks.OcenaRyzKol(), kBlokOcen));
    for (qsizetype Od = 0; Od < Ids.size(); Od += kBlokOcen) {
        q.bind(u"DataUtw"_s, Indeks.DataOcen());
        db::ZwiazBlok(q, u"Id"_s, kBlokOcen, Ids, Od);
        q.exec();
        while (q.next())
            if (!q.value(1).isNull()) Oceny.insert(q.value(0).toInt(), q.value(1).toInt());
    }
    Tr.commit();
    // Workstations without a session or with a NULL grade get 0. The loop also sets S, which is
    // one of these siblings.
    for (int i = 0, Ile = Indeks.IleDzieci(Rodzic); i < Ile; ++i)
        if (const int w = Indeks.Dziecko(Rodzic, i); Indeks.TypStrukt(w) == 1)
            Indeks.Element(w).PoziomRyzyka = Oceny.value(Indeks.Id(w), 0);
    return S.PoziomRyzyka;
}

// Keeps the first occurrence of each entry and the order: "12,12,0,12" gives "12,0". Entries are
// compared as text, so spaces make them different.
QString UsunPowtorzenia(const QString& Lista) {
    QStringList Wynik;
    QSet<QString> Byly;
    for (const QString& e : Lista.split(u',')) {
        if (Byly.contains(e)) continue;
        Byly.insert(e);
        Wynik << e;
    }
    return Wynik.join(u',');
}

NieznanyWezelDrzewa::NieznanyWezelDrzewa(int Id)
    : core::Exception(u"Nieprawidłowy indeks węzła drzewa (element "_s + QString::number(Id) + u')') {}

// Throws NieznanyWezelDrzewa when the id is not in the index, for instance for an element hidden
// from the user or absent on the chosen date.
QString DajIdStanowisk(const TIndeksStruktury& Indeks, int Id) {
    const int w = Indeks.ZnajdzWezel(Id);
    if (w == TIndeksStruktury::kBrak) throw NieznanyWezelDrzewa(Id);
    const QString l = Indeks.DajIdStanWezla(w);
    return l.isEmpty() ? u"-1"_s : l;
}

QString DajIdKomorek(const TIndeksStruktury& Indeks, int Id) {
    const int w = Indeks.ZnajdzWezel(Id);
    if (w == TIndeksStruktury::kBrak) throw NieznanyWezelDrzewa(Id);
    const QString l = Indeks.DajIdKomorekWezla(w);
    return l.isEmpty() ? u"-1"_s : UsunPowtorzenia(l);
}

// One less than the number of entries: "5,0,7" gives 2.
int LiczPrzecinki(const QString& Tekst) {
    return static_cast<int>(Tekst.count(u','));
}

// Replaces the table's contents with the ids in Lista and returns the table's name for use in a
// query. The whole list is parsed before anything is inserted, so a bad entry throws with no ids
// added, but the earlier rows are by then already deleted within Tr.
QString UtworzTabTemp(db::Transaction& Tr, const QString& Lista) {
    UsunTabTemp(Tr);
    QList<int> Ids;
    for (const QString& e : Lista.split(u',')) {
        bool ok = false;
        // Spaces around a number are accepted, while an empty entry, as in "3,,4", is an error.
        const int Id = e.trimmed().toInt(&ok);
        if (!ok) throw core::Exception(u"'"_s + e + u"' nie jest poprawną liczbą całkowitą"_s);
        Ids << Id;
    }
    db::WstawIdBlokami(Tr, QString::fromUtf16(kTabelaTemp), u"IdPom"_s, Ids);
    return QString::fromUtf16(kTabelaTemp);
}

// Removes the rows and leaves the table in place; the deletion belongs to the caller's
// transaction, which has to commit it.
void UsunTabTemp(db::Transaction& Tr) {
    db::Query q(Tr, u"DELETE FROM TMPIDSTAN"_s);
    q.exec();
}

} // namespace kelm::registry
