#include "registry/structure_tree.h"

#include "core/delphi.h"
#include "core/options.h"
#include "core/progress_window.h"
#include "core/small_windows.h"
#include "framework/workstation.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/list_order.h"

#include <QProgressBar>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace kelm::registry {

using framework::DaneAdresowe;

namespace {

// The tree view's property that holds the elements its nodes point to.
constexpr const char* kWlasnoscElementow = "kelmElementyDrzewa";

void ustawElementy(QTreeWidget& Drzewo, std::shared_ptr<const TElementyDrzewa> Elementy) {
    Drzewo.setProperty(kWlasnoscElementow, QVariant::fromValue(std::move(Elementy)));
}

void ustawStrukt(QTreeWidgetItem* Wezel, TStrukt* S) {
    Wezel->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(S)));
}

// Orders nodes by their text, as the tree views do.
QList<QTreeWidgetItem*> wgTekstu(const QList<QTreeWidgetItem*>& items) {
    QStringList teksty;
    teksty.reserve(items.size());
    for (QTreeWidgetItem* i : items) teksty << i->text(0);
    QList<QTreeWidgetItem*> wynik;
    wynik.reserve(items.size());
    for (int i : kolejnoscWgTekstu(teksty)) wynik << items.at(i);
    return wynik;
}

// Sorts the children of every node under the given (detached) top-level nodes by their text.
// Done before the nodes join the view, so no view hears of the moves.
void sortujPoTekscie(const QList<QTreeWidgetItem*>& Gora) {
    std::vector<QTreeWidgetItem*> doSortowania(Gora.begin(), Gora.end());
    while (!doSortowania.empty()) {
        QTreeWidgetItem* w = doSortowania.back();
        doSortowania.pop_back();
        if (w->childCount() > 1) w->addChildren(wgTekstu(w->takeChildren()));
        for (int i = 0; i < w->childCount(); ++i) doSortowania.push_back(w->child(i));
    }
}

core::TfrmProgres* pokazPostep(int Maks, const QString& Tytul) {
    core::TfrmProgres* p = core::frmProgres();
    if (!p) return nullptr;
    p->pb->setMaximum(std::max(Maks, 1));
    p->pb->setValue(0);
    p->setWindowTitle(Tytul);
    p->show();
    return p;
}

// Walks a tree view's nodes in index order (parents before children, children in order).
template <typename Fn> void dlaKazdegoWezla(const QTreeWidget& Drzewo, Fn fn) {
    std::vector<QTreeWidgetItem*> stos;
    for (int i = Drzewo.topLevelItemCount() - 1; i >= 0; --i) stos.push_back(Drzewo.topLevelItem(i));
    while (!stos.empty()) {
        QTreeWidgetItem* w = stos.back();
        stos.pop_back();
        if (!fn(w)) return;
        for (int i = w->childCount() - 1; i >= 0; --i) stos.push_back(w->child(i));
    }
}

// The ids under a node: a workstation leaf contributes Id(S), any other leaf "0".
template <typename IdFn> void zbierzIdStan(const QTreeWidgetItem* Wezel, QStringList& Wynik, IdFn Id) {
    if (Wezel->childCount() > 0) {
        for (int i = 0; i < Wezel->childCount(); ++i) zbierzIdStan(Wezel->child(i), Wynik, Id);
        return;
    }
    const TStrukt* S = StruktWezla(Wezel);
    Wynik << (S && S->TypStrukt == 1 ? QString::number(Id(*S)) : u"0"_s);
}

} // namespace

TStrukt* StruktWezla(const QTreeWidgetItem* Wezel) {
    if (!Wezel) return nullptr;
    return reinterpret_cast<TStrukt*>(Wezel->data(0, Qt::UserRole).value<quintptr>());
}

QString TekstWezla(const TStrukt& S) {
    return u'[' + S.Kod + u"] "_s + S.SkrotNazwa;
}

TElementyDrzewa::TElementyDrzewa() = default;
TElementyDrzewa::~TElementyDrzewa() = default;

TStrukt& TElementyDrzewa::Nowy() {
    constexpr int kBlok = 512; // elements allocated together
    if (m_wBloku == kBlok || m_bloki.empty()) {
        m_bloki.push_back(std::make_unique<TStrukt[]>(kBlok));
        m_wBloku = 0;
    }
    ++m_ile;
    return m_bloki.back()[m_wBloku++];
}

std::shared_ptr<const TElementyDrzewa> ElementyDrzewa(const QTreeWidget& Drzewo) {
    return Drzewo.property(kWlasnoscElementow).value<std::shared_ptr<const TElementyDrzewa>>();
}

// ---------------------------------------------------------------------------------------------

void TWezlyDrzewa::Dodaj(int Id, QTreeWidgetItem* Wezel) {
    ++m_ile;
    if (!m_pierwszy.contains(Id)) m_pierwszy.insert(Id, Wezel);
}

QTreeWidgetItem* TWezlyDrzewa::Znajdz(int Id) const {
    return m_pierwszy.value(Id, nullptr);
}

void TWezlyDrzewa::Clear() {
    m_ile = 0;
    m_pierwszy.clear();
}

TWezlyDrzewa& WezlyDrzewa() {
    static TWezlyDrzewa w;
    return w;
}

QTreeWidgetItem* DajWezelRodzica(int Poziom, int IdRodzica) {
    if (Poziom == 0) return nullptr;
    return WezlyDrzewa().Znajdz(IdRodzica);
}

// ---------------------------------------------------------------------------------------------

QString ZapytaniePoziomu(bool OcenaRyzKol) {
    const QString Ocena = OcenaRyzKol ? u"OcenaKomp"_s : u"OcenaKonc"_s;
    QStringList l;
    l << u" SELECT s.Id AS IdStrukt, s.IDRodzStrukt, s.NrPoz, s.TypStrukt,"_s
      << u" (SELECT MAX(p."_s + Ocena + u") FROM PCzynSes p WHERE p.IdSesjaPom ="_s
      << u"   (SELECT FIRST 1 o.Id FROM OSesPom o WHERE o.IdStan = s.Id AND o.Data <= :DataUtw"_s
      << u"    ORDER BY o.Data DESC, o.Id DESC)) AS OcenaKol,"_s
      << u" s.SkrotNazwa, s.Kod, s.Nazwa, s.Gmina, s.Miejscow, s.Adres, s.KodPocz, s.Telefon, s.Fax,"_s
      << u" s.Nip, s.NrRegon, s.KodEKD, s.NrPIS, s.BranzaKGN, s.Usuniety, s.DataUtw, s.DataUsun, s.Email,"_s
      << u" s.PlikLogo, s.KodPKD FROM OStrukt s"_s
      << u" WHERE (s.DataUtw <= :DataUtw) AND (s.Usuniety = 0 OR (s.Usuniety = 1 AND s.DataUsun > :DataUtw))"_s
      << u" AND s.NrPoz = :NrPoz"_s;
    return l.join(u'\n');
}

namespace {

// Columns of the level query.
enum KolumnaPoziomu {
    kId,
    kIdRodzStrukt,
    kNrPoz,
    kTypStrukt,
    kOcenaKol,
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

// The element of the current row of the level query.
void CzytajElement(const db::Query& q, TStrukt& S) {
    auto data = [](const QVariant& v) { return v.isNull() ? 0.0 : core::toDateTime(v.toDate()); };
    auto tekst = [&q](int k) { return q.value(k).toString(); };
    S.Id = q.value(kId).toInt();
    S.IdRodzStrukt = q.value(kIdRodzStrukt).toInt();
    S.NrPoz = q.value(kNrPoz).toInt();
    S.TypStrukt = q.value(kTypStrukt).toInt();
    const QVariant Ocena = q.value(kOcenaKol);
    S.PoziomRyzyka = Ocena.isNull() ? 0 : Ocena.toInt();
    S.SkrotNazwa = tekst(kSkrotNazwa);
    S.Kod = tekst(kKod);
    S.Nazwa = tekst(kNazwa);
    S.Usuniety = q.value(kUsuniety).toInt();
    S.DataUtw = data(q.value(kDataUtw));
    S.DataUsun = data(q.value(kDataUsun));
    DaneAdresowe A;
    A.Gmina = tekst(kGmina);
    A.Miejscow = tekst(kMiejscow);
    A.Adres = tekst(kAdres);
    A.KodPocz = tekst(kKodPocz);
    A.Telefon = tekst(kTelefon);
    A.Fax = tekst(kFax);
    A.Nip = tekst(kNip);
    A.NrRegon = tekst(kNrRegon);
    A.KodEKD = tekst(kKodEKD);
    A.NrPIS = tekst(kNrPIS);
    A.BranzaKGN = tekst(kBranzaKGN);
    A.Email = tekst(kEmail);
    A.PlikLogo = tekst(kPlikLogo);
    const bool Puste = A.Gmina.isEmpty() && A.Miejscow.isEmpty() && A.Adres.isEmpty() && A.KodPocz.isEmpty() &&
                       A.Telefon.isEmpty() && A.Fax.isEmpty() && A.Nip.isEmpty() && A.NrRegon.isEmpty() &&
                       A.KodEKD.isEmpty() && A.NrPIS.isEmpty() && A.BranzaKGN.isEmpty() && A.Email.isEmpty() &&
                       A.PlikLogo.isEmpty();
    if (!Puste) S.Adresowe = std::make_shared<const DaneAdresowe>(std::move(A));
}

// The progress bar moves every this many rows.
constexpr int kKrokPostepu = 256;

} // namespace

void BudujDrzewo(QTreeWidget& Drzewo, db::Database& Baza, const ParametryDrzewa& P, QStringList* Identyfikatory) {
    Drzewo.setUpdatesEnabled(false);
    Drzewo.setSortingEnabled(false);
    // The nodes go, and with them the previous build's elements unless a copied tree holds them.
    Drzewo.clear();
    WezlyDrzewa().Clear();
    auto Elementy = std::make_shared<TElementyDrzewa>();
    ustawElementy(Drzewo, Elementy); // also the nodes of a build that fails half-way

    db::Transaction Tr(Baza);
    QSet<int> Ukryte;
    {
        db::Query q(Tr, u" SELECT IdStrukt FROM ADostepStrukt WHERE IdUzytk = :IdUzytk"_s);
        q.bind(u"IdUzytk"_s, P.IdUzytkownika).exec();
        while (q.next()) Ukryte.insert(q.value(0).toInt());
    }
    int Wszystkich = 0;
    {
        db::Query q(Tr, u" SELECT COUNT(*) FROM OStrukt"_s);
        q.exec();
        if (q.next()) Wszystkich = q.value(0).toInt();
    }
    core::TfrmProgres* Postep = pokazPostep(Wszystkich, u"Wczytywanie struktury przedsiębiorstwa"_s);
    WezlyDrzewa().Rezerwuj(Wszystkich);
    int Krok = 0;

    struct Zakoncz {
        core::TfrmProgres* p;
        QTreeWidget& d;
        ~Zakoncz() {
            if (p) p->hide();
            WezlyDrzewa().Clear();
            d.setUpdatesEnabled(true);
        }
    } zakoncz{Postep, Drzewo};

    // The nodes of one level with the parent each goes under.
    struct Nowy {
        TStrukt* S;
        QTreeWidgetItem* Rodzic;
    };
    std::vector<Nowy> Poziom;
    // The nodes are built apart from the view and join it sorted, at once: a view told of every
    // node and move on its own spends longer on it than the build itself.
    QList<QTreeWidgetItem*> Gora;
    struct DolaczGore { // a build that fails half-way still shows what it read
        QList<QTreeWidgetItem*>& g;
        QTreeWidget& d;
        ~DolaczGore() {
            if (!g.isEmpty()) d.addTopLevelItems(g);
        }
    } dolaczGore{Gora, Drzewo};
    db::Query q(Tr, ZapytaniePoziomu(P.OcenaRyzKol));
    for (int NrPoz = 0;; ++NrPoz) {
        q.bind(u"DataUtw"_s, P.DataStanu).bind(u"NrPoz"_s, NrPoz).exec();
        bool Wiersze = false;
        Poziom.clear();
        while (q.next()) {
            Wiersze = true;
            if (Postep && ++Krok % kKrokPostepu == 0) Postep->pb->setValue(Krok);
            const int IdStrukt = q.value(kId).toInt();
            QTreeWidgetItem* Rodzic = DajWezelRodzica(NrPoz, q.value(kIdRodzStrukt).toInt());
            if (!Rodzic && NrPoz != 0) continue;
            if (Ukryte.contains(IdStrukt)) continue;
            TStrukt& S = Elementy->Nowy();
            CzytajElement(q, S);
            Poziom.push_back({&S, Rodzic});
        }
        if (!Wiersze) break;
        // Elements in the order of the option (code or short name), then by id.
        std::stable_sort(Poziom.begin(), Poziom.end(), [&P](const Nowy& a, const Nowy& b) {
            const int c =
                P.SortStrukKod ? a.S->Kod.compare(b.S->Kod) : a.S->SkrotNazwa.compare(b.S->SkrotNazwa);
            return c != 0 ? c < 0 : a.S->Id < b.S->Id;
        });
        for (const Nowy& N : Poziom) {
            auto* Wezel = new QTreeWidgetItem(QStringList{TekstWezla(*N.S)});
            ustawStrukt(Wezel, N.S);
            if (N.Rodzic)
                N.Rodzic->addChild(Wezel);
            else
                Gora.append(Wezel);
            WezlyDrzewa().Dodaj(N.S->Id, Wezel);
            if (Identyfikatory) Identyfikatory->append(QString::number(N.S->Id));
        }
    }
    Tr.commit();
    if (Postep) Postep->pb->setValue(Krok);
    sortujPoTekscie(Gora);
    Drzewo.addTopLevelItems(wgTekstu(Gora));
    Gora.clear();
}

void KopiujDrzewo(const QTreeWidget& Zrodlo, QTreeWidget& Cel) {
    Cel.setUpdatesEnabled(false);
    Cel.clear();
    ustawElementy(Cel, ElementyDrzewa(Zrodlo)); // the copy holds the source's elements too
    WezlyDrzewa().Clear();
    // The source's nodes by level, each level in index order.
    QList<QList<QTreeWidgetItem*>> Poziomy;
    int Wszystkich = 0;
    dlaKazdegoWezla(Zrodlo, [&](QTreeWidgetItem* w) {
        ++Wszystkich;
        const TStrukt* S = StruktWezla(w);
        const int Poziom = S ? S->NrPoz : -1;
        if (Poziom < 0) return true;
        while (Poziomy.size() <= Poziom) Poziomy.append(QList<QTreeWidgetItem*>());
        Poziomy[Poziom].append(w);
        return true;
    });
    core::TfrmProgres* Postep = pokazPostep(Wszystkich, u"Uzupełnianie informacji o strukturze przedsiębiorstwa"_s);
    int Krok = 0;
    for (int Poziom = 0; Poziom < Poziomy.size(); ++Poziom) {
        if (Poziomy[Poziom].isEmpty()) break;
        for (QTreeWidgetItem* w : Poziomy[Poziom]) {
            TStrukt* S = StruktWezla(w);
            QTreeWidgetItem* Rodzic = DajWezelRodzica(Poziom, S->IdRodzStrukt);
            auto* Nowy = new QTreeWidgetItem(QStringList{TekstWezla(*S)});
            ustawStrukt(Nowy, S);
            if (Rodzic)
                Rodzic->addChild(Nowy);
            else
                Cel.addTopLevelItem(Nowy);
            WezlyDrzewa().Dodaj(S->Id, Nowy);
            if (Postep) Postep->pb->setValue(++Krok);
        }
    }
    if (Postep) Postep->hide();
    WezlyDrzewa().Clear();
    if (Cel.isSortingEnabled()) Cel.sortItems(0, Qt::AscendingOrder);
    Cel.setUpdatesEnabled(true);
}

// ---------------------------------------------------------------------------------------------

QTreeWidgetItem* ZnajdzWezel(const QTreeWidget& Drzewo, int Id) {
    QTreeWidgetItem* Wynik = nullptr;
    dlaKazdegoWezla(Drzewo, [&](QTreeWidgetItem* w) {
        const TStrukt* S = StruktWezla(w);
        if (S && S->Id == Id) {
            Wynik = w;
            return false;
        }
        return true;
    });
    return Wynik;
}

int DajIdPrzeds(const QTreeWidgetItem* Wezel) {
    for (const QTreeWidgetItem* w = Wezel; w; w = w->parent()) {
        const TStrukt* S = StruktWezla(w);
        if (S && S->NrPoz == 0) return S->Id;
    }
    return 0;
}

QString DajIdStanWezla(const QTreeWidgetItem* Wezel) {
    if (!Wezel) return {};
    QStringList l;
    zbierzIdStan(Wezel, l, [](const TStrukt& S) { return S.Id; });
    return l.join(u',');
}

QString DajIdKomorekWezla(const QTreeWidgetItem* Wezel) {
    if (!Wezel) return {};
    QStringList l;
    zbierzIdStan(Wezel, l, [](const TStrukt& S) { return S.IdRodzStrukt; });
    return l.join(u',');
}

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

QString DajIdStanowisk(const QTreeWidget& Drzewo, int Id) {
    QTreeWidgetItem* w = ZnajdzWezel(Drzewo, Id);
    if (!w) throw NieznanyWezelDrzewa(Id);
    const QString l = DajIdStanWezla(w);
    return l.isEmpty() ? u"-1"_s : l;
}

QString DajIdKomorek(const QTreeWidget& Drzewo, int Id) {
    QTreeWidgetItem* w = ZnajdzWezel(Drzewo, Id);
    if (!w) throw NieznanyWezelDrzewa(Id);
    const QString l = DajIdKomorekWezla(w);
    return l.isEmpty() ? u"-1"_s : UsunPowtorzenia(l);
}

int LiczPrzecinki(const QString& Tekst) {
    return static_cast<int>(Tekst.count(u','));
}

QString UtworzTabTemp(db::Transaction& Tr, const QString& Lista) {
    UsunTabTemp(Tr);
    db::Query q(Tr, u"INSERT INTO TMPIDSTAN (IdPom) VALUES (:IdPom)"_s);
    for (const QString& e : Lista.split(u',')) {
        bool ok = false;
        const int Id = e.trimmed().toInt(&ok);
        if (!ok) throw core::Exception(u"'"_s + e + u"' nie jest poprawną liczbą całkowitą"_s);
        q.bind(u"IdPom"_s, Id).exec();
    }
    return QString::fromUtf16(kTabelaTemp);
}

void UsunTabTemp(db::Transaction& Tr) {
    db::Query q(Tr, u"DELETE FROM TMPIDSTAN"_s);
    q.exec();
}

} // namespace kelm::registry
