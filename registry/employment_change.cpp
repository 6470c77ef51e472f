/*
 * Finds workstations marked for changed employment, recomputes their computed grades, builds the
 * texts that report the outcome, and fills the stored multiples once at start-up. Both
 * recomputations read a session's measurements through TStanowisko and take the head counts from
 * CzytajZatrudnionych for that session's date. The grade recomputation works in a transaction the
 * caller owns and commits, while PrzeliczKrotnosci opens and commits its own. The text functions
 * build on one splitter of structure paths, so the list on screen and the report share the same
 * indentation.
 */
#include "registry/employment_change.h"

#include "core/delphi.h"
#include "core/progress_window.h"
#include "core/small_windows.h"
#include "framework/family_registry.h"
#include "framework/measurement.h"
#include "framework/session.h"
#include "framework/session_employment.h"
#include "framework/workstation.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/structure_tree.h"

#include <QFile>
#include <QHash>
#include <QProgressBar>
#include <QSet>
#include <algorithm>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace kelm::registry {

// The ids are compared as numbers before they become text, so 9 comes before 10. A marked
// workstation without a node in Drzewo is left out of the result but keeps its mark.
QStringList StanowiskaZeZmianaZatrudnienia(db::Transaction& Tr, const TIndeksStruktury& Drzewo) {
    // Read through the index of the mark (only the marked rows), ordered here: an ORDER BY on the
    // key would walk every workstation on every start. The element is looked up per marked row:
    // as a join, fresh statistics (the mark 0 nearly everywhere) make the engine walk every
    // structure element instead.
    db::Query q(Tr, u"SELECT Ostanow.Id FROM OStanow WHERE Ostanow.ZmStrZatr=1 AND EXISTS (SELECT 1 FROM "_s
                    u"OStrukt WHERE OStrukt.Id=Ostanow.Id AND OStrukt.Usuniety=0)"_s);
    q.exec();
    std::vector<int> Oznaczone;
    while (q.next())
        Oznaczone.push_back(q.value(0).toInt());
    if (Oznaczone.empty()) return {};
    std::sort(Oznaczone.begin(), Oznaczone.end());
    QStringList Wynik;
    for (int Id : Oznaczone)
        if (Drzewo.ZnajdzWezel(Id) != TIndeksStruktury::kBrak) Wynik << QString::number(Id);
    return Wynik;
}

// The indent comes from the number of pieces already collected. For "A\rB\rC" the result is "A\r",
// four blanks + "B\r", eight blanks + "C". An empty path gives an empty list.
QStringList WcieteCzesciSciezki(const QString& Sciezka) {
    QStringList Czesci;
    qsizetype Poczatek = 0;
    while (Poczatek < Sciezka.size()) {
        qsizetype Koniec = Sciezka.indexOf(u'\r', Poczatek);
        // One is added so that the CR stays with its piece and the next search starts behind it; a
        // last piece without a CR runs to the end of the text.
        Koniec = Koniec < 0 ? Sciezka.size() : Koniec + 1;
        Czesci << QString(4 * Czesci.size(), u' ') + Sciezka.mid(Poczatek, Koniec - Poczatek);
        Poczatek = Koniec;
    }
    return Czesci;
}

QStringList WierszeSciezki(const QString& Sciezka) {
    QStringList Wiersze = WcieteCzesciSciezki(Sciezka);
    for (QString& w : Wiersze)
        if (w.endsWith(u'\r')) w.chop(1);
    return Wiersze;
}

// With the path "A\rB" and the factor "F" the entry is CR LF, "A\r", CR LF, four blanks and "B /
// F". Each entry starts with its own line break, so entries can simply be appended to one report.
QString WpisRaportu(const QString& Sciezka, const QString& NazwaCzynnika) {
    const QStringList Czesci = WcieteCzesciSciezki(Sciezka);
    QString Wpis;
    for (qsizetype j = 0; j < Czesci.size(); ++j) {
        Wpis += u"\r\n"_s + Czesci[j];
        if (j == Czesci.size() - 1) Wpis += u" / "_s + NazwaCzynnika;
    }
    return Wpis;
}

QString TekstListy(const QStringList& Wiersze) {
    QString Tekst;
    for (const QString& w : Wiersze)
        Tekst += u"\r\n"_s + w;
    return Tekst;
}

bool ZapiszTekst(const QString& Plik, const QString& Tekst, QString& Blad) {
    QFile f(Plik);
    // The flush belongs to the check: QFile buffers its writes, so a full disk may show up only
    // there and not in write(). The file is opened without the Text flag, which leaves the CR LF
    // pairs as they are.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write((Tekst + u"\r\n"_s).toUtf8()) < 0 ||
        !f.flush()) {
        Blad = f.errorString();
        return false;
    }
    f.close();
    return true;
}

QStringList PrzeliczOcenyStanowiska(framework::TStanowisko& Stanowisko, db::Transaction& Tr) {
    auto& Sesje = Stanowisko.DajSesje(Tr);
    framework::TSesjaPom* Ostatnia = nullptr;
    // The newest session is chosen by its ID, not by its date: with IDs 7 and 9 the session 9 is
    // taken even when 7 has the later date. No session at all means nothing to recompute.
    for (int i = 0; i < Sesje.count(); ++i)
        if (!Ostatnia || Sesje.object(i)->ID > Ostatnia->ID) Ostatnia = Sesje.object(i);
    if (!Ostatnia) return {};
    const framework::ZatrudnieniNaDzien Z =
        framework::CzytajZatrudnionych(Tr, Stanowisko.Id, core::toQDate(Ostatnia->Data));
    QStringList Zmienione;
    for (auto& Pom : Ostatnia->DajListePom(Tr)) {
        // False means the combined grade did not change; such a measurement is neither stored nor
        // named, and its GrZatr stays as it was.
        if (!Pom->ObliczOceneKomp(Z.Liczby.Mezczyzn, Z.Liczby.Kobiet, Z.Liczby.KobietWCiazy,
                                  Z.Liczby.Mlodocianych))
            continue;
        if (framework::FamilyRegistry::exists())
            framework::FamilyRegistry::current().employmentRecomputed(*Pom, Z.Liczby);
        Pom->GrZatr = Z.Liczby.Grupy();
        Pom->DBUpdatePom(Tr);
        Zmienione << Pom->DajNazweCzynn();
    }
    return Zmienione;
}

namespace {

struct ElementPelnegoDrzewa {
    int Id = 0;
    int TypStrukt = 0;
};

// Every element of the structure whose parents all exist, level by level (the tree the
// recomputation walks; nothing of it is shown).
std::vector<ElementPelnegoDrzewa> PelneDrzewo(db::Transaction& Tr) {
    std::vector<ElementPelnegoDrzewa> Wynik;
    QSet<int> Dodane;
    db::Query q(Tr, u" SELECT ID, IDRodzStrukt, TypStrukt FROM OStrukt WHERE NrPoz = :NrPoz ORDER BY ID"_s);
    // One query per depth, starting at 0; the first depth without rows ends the walk.
    for (int Poziom = 0;; ++Poziom) {
        q.bind(u"NrPoz"_s, Poziom).exec();
        bool Jest = false;
        QSet<int> NaPoziomie;
        while (q.next()) {
            Jest = true;
            const int Id = q.value(0).toInt();
            // Parents are looked up only among elements accepted at shallower levels. If element 5
            // is dropped for a missing parent, a child of 5 on the next level is dropped too, and
            // so on downwards.
            if (Poziom > 0 && !Dodane.contains(q.value(1).toInt())) continue;
            NaPoziomie.insert(Id);
            Wynik.push_back({Id, q.value(2).toInt()});
        }
        if (!Jest) break;
        // The ids join Dodane only after the whole level is read, so an element cannot count as
        // the parent of another one on its own level.
        Dodane.unite(NaPoziomie);
    }
    return Wynik;
}

int Licz(db::Transaction& Tr, const QString& Sql) {
    db::Query q(Tr, Sql);
    q.exec();
    return q.next() ? q.value(0).toInt() : 0;
}

// Whether the table has a row: one row read, however large the table.
bool MaWiersze(db::Transaction& Tr, const QString& Tabela) {
    db::Query q(Tr, u"SELECT FIRST 1 1 FROM "_s + Tabela);
    q.exec();
    return q.next();
}

} // namespace

int PrzeliczKrotnosci(db::Database& Baza) {
    db::Transaction Tr(Baza);
    // Checked on every start: what it reads must not grow with the data.
    if (MaWiersze(Tr, u"PCZYNSESKrotn"_s) || !MaWiersze(Tr, u"PCZYNSES"_s)) return 0;
    // N only sizes the progress bar. It counts measurements of left-out elements too, so the bar
    // may end short of its maximum.
    const int N = Licz(Tr, u" SELECT Count(*) As P1 FROM PCZYNSES"_s);
    const std::vector<ElementPelnegoDrzewa> Elementy = PelneDrzewo(Tr);
    core::TfrmProgres* Postep = core::frmProgres();
    if (Postep) {
        Postep->pb->setMaximum(N);
        Postep->pb->setValue(0);
        Postep->setWindowTitle(u"Proszę czekać ..."_s);
        Postep->show();
    }
    // Hides the progress window on every way out of the function, an exception included.
    struct Ukryj {
        core::TfrmProgres* p;
        ~Ukryj() {
            if (p) p->hide();
        }
    } ukryj{Postep};
    int Zapisane = 0;
    for (const ElementPelnegoDrzewa& E : Elementy) {
        if (E.TypStrukt != 1) continue;
        framework::TStanowisko Stanowisko;
        Stanowisko.Id = E.Id;
        auto& Sesje = Stanowisko.DajSesje(Tr);
        for (int i = 0; i < Sesje.count(); ++i) {
            framework::TSesjaPom* Sesja = Sesje.object(i);
            const framework::ZatrudnieniNaDzien Z =
                framework::CzytajZatrudnionych(Tr, Stanowisko.Id, core::toQDate(Sesja->Data));
            for (auto& Pom : Sesja->DajListePom(Tr)) {
                if (Postep) Postep->pb->setValue(std::min(Postep->pb->value() + 1, N));
                // The groups must be set before ObliczKrotn, because the multiples are computed
                // for them.
                Pom->GrZatr = Z.Liczby.Grupy();
                // A measurement without a date skips the calculation but is still stored and
                // counted below. The try covers the calculation alone: an error from DBUpdateKrotn
                // leaves the function before the commit, so PCZYNSESKrotn is not left half filled
                // and the next start begins again.
                if (Pom->DataPom != 0) try {
                        Pom->ObliczKrotn();
                    } catch (const std::exception&) {
                        // a measurement that cannot be computed keeps the multiples it has
                    }
                Pom->DBUpdateKrotn(Tr);
                ++Zapisane;
            }
        }
    }
    Tr.commit();
    return Zapisane;
}

} // namespace kelm::registry
