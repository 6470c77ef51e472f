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

namespace {

// Every element ever put into the main tree: kept until the end of the program, because copied
// trees share them.
std::vector<std::unique_ptr<TStrukt>>& elementy() {
    static std::vector<std::unique_ptr<TStrukt>> v;
    return v;
}

void ustawStrukt(QTreeWidgetItem* Wezel, TStrukt* S) {
    Wezel->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(S)));
}

// Sorts the children of every node (and the top level) by their text, as the tree views do.
void sortujPoTekscie(QTreeWidget& Drzewo) {
    auto sortuj = [](const QList<QTreeWidgetItem*>& items) {
        QStringList teksty;
        teksty.reserve(items.size());
        for (QTreeWidgetItem* i : items) teksty << i->text(0);
        QList<QTreeWidgetItem*> wynik;
        wynik.reserve(items.size());
        for (int i : kolejnoscWgTekstu(teksty)) wynik << items.at(i);
        return wynik;
    };
    std::vector<QTreeWidgetItem*> doSortowania;
    QList<QTreeWidgetItem*> top;
    while (Drzewo.topLevelItemCount() > 0) top << Drzewo.takeTopLevelItem(0);
    Drzewo.addTopLevelItems(sortuj(top));
    for (int i = 0; i < Drzewo.topLevelItemCount(); ++i) doSortowania.push_back(Drzewo.topLevelItem(i));
    while (!doSortowania.empty()) {
        QTreeWidgetItem* w = doSortowania.back();
        doSortowania.pop_back();
        if (w->childCount() > 1) w->addChildren(sortuj(w->takeChildren()));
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

// ---------------------------------------------------------------------------------------------

void TWezlyDrzewa::Dodaj(int Id, QTreeWidgetItem* Wezel) {
    m_wpisy.append({Id, Wezel});
    if (!m_pierwszy.contains(Id)) m_pierwszy.insert(Id, Wezel);
}

QTreeWidgetItem* TWezlyDrzewa::Znajdz(int Id) const {
    return m_pierwszy.value(Id, nullptr);
}

void TWezlyDrzewa::Clear() {
    m_wpisy.clear();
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
    l << u" SELECT OStrukt.Id AS IdStrukt, OSesPom.Id AS IdSesPom, IDRodzStrukt, NrPoz, TypStrukt, OSesPom.Data, "_s
      << u" "_s + Ocena + u" As OcenaKol,"_s
      << u" SkrotNazwa, Kod, OStrukt.Nazwa, Gmina, Miejscow, Adres, KodPocz, Telefon, Fax, "_s
      << u" Nip, NrRegon, KodEKD, NrPIS, BranzaKGN, Usuniety, DataUtw, DataUsun, Email, PlikLogo, KodPKD "_s
      << u" FROM OStrukt LEFT OUTER JOIN OSesPom ON (OStrukt.Id = OSesPom.IdStan AND OSesPom.Data = (SELECT MAX(Data) FROM OSesPom WHERE IdStan = OStrukt.Id AND OSesPom.Data <= :DataUtw))"_s
      << u" LEFT OUTER JOIN PCzynSes ON (OSesPom.Id = PCzynSes.IdSesjaPom AND "_s
      << u" "_s + Ocena + u" = (SELECT MAX("_s + Ocena + u")"_s
      << u" FROM PCzynSes WHERE IdSesjaPom = OSesPom.id))"_s
      << u" WHERE (DataUtw <= :DataUtw) AND (Usuniety = 0 OR (Usuniety = 1 AND DataUsun > :DataUtw))"_s
      << u" AND NrPoz = :NrPoz"_s;
    return l.join(u'\n');
}

namespace {

// One element of a level with the session its row came from (-1: none).
struct WierszPoziomu {
    framework::DaneStrukt Dane;
    int IdSesPom = -1;
};

// The rows of one level, one per element: the row of its highest session id. Several rows of an
// element come from several sessions on its latest date and from several factors with the
// highest grade.
QList<WierszPoziomu> CzytajPoziom(db::Query& q, const std::function<void()>& Krok) {
    auto data = [](const QVariant& v) { return v.isNull() ? 0.0 : core::toDateTime(v.toDate()); };
    QList<WierszPoziomu> Wiersze;
    QHash<int, qsizetype> Indeks;
    while (q.next()) {
        Krok();
        const int IdStrukt = q.value(0).toInt();
        const int IdSesPom = q.value(1).isNull() ? -1 : q.value(1).toInt();
        const auto it = Indeks.constFind(IdStrukt);
        if (it != Indeks.constEnd() && Wiersze[*it].IdSesPom >= IdSesPom) continue;
        WierszPoziomu W;
        W.IdSesPom = IdSesPom;
        framework::DaneStrukt& D = W.Dane;
        D.Id = IdStrukt;
        D.IdRodzStrukt = q.value(2).toInt();
        D.NrPoz = q.value(3).toInt();
        D.TypStrukt = q.value(4).toInt();
        D.PoziomRyzyka = q.value(6).isNull() ? 0 : q.value(6).toInt();
        D.SkrotNazwa = q.value(7).toString();
        D.Kod = q.value(8).toString();
        D.Nazwa = q.value(9).toString();
        D.Gmina = q.value(10).toString();
        D.Miejscow = q.value(11).toString();
        D.Adres = q.value(12).toString();
        D.KodPocz = q.value(13).toString();
        D.Telefon = q.value(14).toString();
        D.Fax = q.value(15).toString();
        D.Nip = q.value(16).toString();
        D.NrRegon = q.value(17).toString();
        D.KodEKD = q.value(18).toString();
        D.NrPIS = q.value(19).toString();
        D.BranzaKGN = q.value(20).toString();
        D.Usuniety = q.value(21).toInt();
        D.DataUtw = data(q.value(22));
        D.DataUsun = data(q.value(23));
        D.Email = q.value(24).toString();
        D.PlikLogo = q.value(25).toString();
        if (it != Indeks.constEnd())
            Wiersze[*it] = std::move(W);
        else {
            Indeks.insert(IdStrukt, Wiersze.size());
            Wiersze.append(std::move(W));
        }
    }
    return Wiersze;
}

} // namespace

void BudujDrzewo(QTreeWidget& Drzewo, db::Database& Baza, const ParametryDrzewa& P, QStringList* Identyfikatory) {
    Drzewo.setUpdatesEnabled(false);
    Drzewo.setSortingEnabled(false);
    // The nodes go; their elements stay (copied trees may still hold them).
    Drzewo.clear();
    WezlyDrzewa().Clear();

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

    db::Query q(Tr, ZapytaniePoziomu(P.OcenaRyzKol));
    auto krok = [&] {
        if (Postep) Postep->pb->setValue(++Krok);
    };
    for (int Poziom = 0;; ++Poziom) {
        q.bind(u"DataUtw"_s, P.DataStanu).bind(u"NrPoz"_s, Poziom).exec();
        QList<WierszPoziomu> Wiersze = CzytajPoziom(q, krok);
        if (Wiersze.isEmpty()) break;
        // Elements in the order of the option (code or short name), then by id.
        std::stable_sort(Wiersze.begin(), Wiersze.end(), [&P](const WierszPoziomu& a, const WierszPoziomu& b) {
            const int c = P.SortStrukKod ? a.Dane.Kod.compare(b.Dane.Kod) : a.Dane.SkrotNazwa.compare(b.Dane.SkrotNazwa);
            return c != 0 ? c < 0 : a.Dane.Id < b.Dane.Id;
        });
        for (const WierszPoziomu& W : Wiersze) {
            const int IdStrukt = W.Dane.Id;
            QTreeWidgetItem* Rodzic = DajWezelRodzica(Poziom, W.Dane.IdRodzStrukt);
            if (!Rodzic && Poziom != 0) continue;
            if (Ukryte.contains(IdStrukt)) continue;
            elementy().push_back(TStrukt::CreateZDanymi(W.Dane));
            TStrukt* S = elementy().back().get();
            auto* Wezel = new QTreeWidgetItem(QStringList{TekstWezla(*S)});
            ustawStrukt(Wezel, S);
            if (Rodzic)
                Rodzic->addChild(Wezel);
            else
                Drzewo.addTopLevelItem(Wezel);
            WezlyDrzewa().Dodaj(IdStrukt, Wezel);
            if (Identyfikatory) Identyfikatory->append(QString::number(IdStrukt));
        }
    }
    Tr.commit();
    sortujPoTekscie(Drzewo);
}

void KopiujDrzewo(const QTreeWidget& Zrodlo, QTreeWidget& Cel) {
    Cel.setUpdatesEnabled(false);
    Cel.clear();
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

QString DajSciezkeStrukt(db::Transaction& Tr, int Id, int PelnaNazwa) {
    const bool Pelna = PelnaNazwa == 1 && core::Opcje().WydrKPPelnaNazwa;
    db::Query q(Tr, u"SELECT Id,IdRodzStrukt,SkrotNazwa,Nazwa FROM OStrukt WHERE Id = :Id"_s);
    QStringList Linie;
    QSet<int> Byly; // a damaged parent chain must not loop
    for (int Biezacy = Id; !Byly.contains(Biezacy);) {
        Byly.insert(Biezacy);
        q.bind(u"Id"_s, Biezacy).exec();
        if (!q.next()) {
            Linie.prepend(QString());
            break;
        }
        const QString Nazwa = q.value(3).toString();
        Linie.prepend(Pelna && !Nazwa.trimmed().isEmpty() ? Nazwa : q.value(2).toString());
        const int Rodzic = q.value(1).toInt();
        if (Rodzic == 0) break;
        Biezacy = Rodzic;
    }
    QString Wynik;
    for (const QString& l : Linie) Wynik += l + u'\r';
    return Wynik;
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
