#pragma once
// The OCzStan rows of a factor kind on a workstation, written by every kind in the same way:
// the kind deletes the workstation's rows of its factors (and of its own table, if it keeps one)
// and inserts one row per factor of its kind in the workstation's factor list, in list order.
// A kind with a table of its own marks its OCzStan rows with Dodatkowe = 1.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

class TGenCzynnik;
class TGenSpecCzynnik;
class TStanowisko;

// A kind's own table of per-workstation data (e.g. the room type of onerous noise): columns
// after IDStan and IDCzynn, and their values for one factor.
struct TabelaCzynnikaNaStanowisku {
    QString Tabela;
    QStringList Kolumny;
    std::function<QVariantList(const TGenSpecCzynnik&)> Wartosci;
};

// Rewrites the workstation's rows of the kind (Stanowisko->Czynniki() holds the factors to keep).
// The kind's factors are selected by its identifier ranges, or by its class name for kinds
// without ranges.
void PrzepiszCzynnikiNaStanowisku(const TGenCzynnik& Kind, TStanowisko* Stanowisko, db::Transaction& Tr,
                                  const TabelaCzynnikaNaStanowisku* Wlasna = nullptr);

// Adds to the workstation's factor list a plain factor object for each of its OCzStan rows whose
// factor belongs to the kind (by class name), ordered by name.
void CzytajCzynnikiRodzaju(TGenCzynnik& Kind, TStanowisko* Stanowisko, db::Transaction& Tr);

// The kind's factors of the workstation read again from its own table (Tabela, with the one column
// Kolumna of per-factor data), ordered by name: the kind's entries an earlier call added are
// replaced, so the list ends with one entry per row however often it runs. Utworz makes a row's
// factor object from its DCzynn values (a plain object for the workstation) and the column's value.
using UtworzCzynnikZTabeli =
    std::function<std::unique_ptr<TGenSpecCzynnik>(const TGenSpecCzynnik& Dane, const QVariant& Wartosc)>;
void CzytajCzynnikiZTabeli(TGenCzynnik& Kind, TStanowisko* Stanowisko, db::Transaction& Tr, const QString& Tabela,
                           const QString& Kolumna, const UtworzCzynnikZTabeli& Utworz);

// The check box of a kind that stands for one factor: ticked (silently) when the workstation has
// the factor IdCzynn, cleared otherwise. Nothing when the kind has no bound box.
void ZaznaczWgStanowiska(TGenCzynnik& Kind, TStanowisko* Stanowisko, int IdCzynn);
// The workstation's factor IdCzynn brought in line with the kind's box: taken off when the box is
// clear, put on (TGenCzynnik::DodajCzynnikNaStan) when it is ticked. Nothing when the kind has no
// bound box.
void UaktWgCheckBoxa(TGenCzynnik& Kind, TStanowisko* Stanowisko, int IdCzynn);

} // namespace kelm::framework
