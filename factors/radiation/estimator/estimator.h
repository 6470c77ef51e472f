#pragma once
// The call of the suite's outside optical-radiation risk estimator (kelmprom) for a visible,
// ultraviolet or infrared measurement, and the estimate state its measurements keep.
//
// The estimator is started only from the program's own folder (never through PATH or the current
// folder), with an argument vector - no shell: the station digit of the program's first argument
// ("0" unless it is one digit), the kind (1 infrared, 2 ultraviolet, 3 visible), the measurement's
// PCzynSes id and, for ultraviolet and infrared, the card version. Meanwhile a window that keeps
// painting blocks the program's input. The estimator may rewrite the measurement's own row and
// store estimate rows (SZCRYZPRM...) under IDPOM = the id; nothing else of it is relied on.

#include "framework/column_map.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cmath>
#include <optional>

class QLabel;

namespace kelm::radiation {

enum class RodzajSzacowania { Podczerwien = 1, Nadfiolet = 2, Widzialne = 3 };

// The estimate table of the kind (a constant name).
QString TabelaSzacowania(RodzajSzacowania Rodzaj);

// The estimator's argument vector; Wersja only for ultraviolet and infrared.
QStringList ArgumentySzacowania(const QString& ArgumentStacji, RodzajSzacowania Rodzaj, int IdPom,
                                std::optional<int> Wersja);

// The window shown while the estimator runs: it paints, takes no input and cannot be closed.
class TfrmSzacowanie : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSzacowanie(QWidget* parent = nullptr);
    QLabel* lInfo = nullptr;

protected:
    void reject() override {}
};

// Runs the estimator for the measurement and waits for it. False, with a message to the user,
// when it is absent, cannot be started or ends with an error; true when it ended normally.
bool UruchomSzacowanie(RodzajSzacowania Rodzaj, int IdPom, std::optional<int> Wersja, QWidget* Rodzic);

// Whether estimate rows of the measurement exist; deleting them.
bool JestSzacowanie(RodzajSzacowania Rodzaj, int IdPom, db::Transaction& Tr);
void UsunSzacowanie(RodzajSzacowania Rodzaj, int IdPom, db::Transaction& Tr);
// The same in a transaction of its own on the program's database.
bool JestSzacowanie(RodzajSzacowania Rodzaj, int IdPom);

// Re-reads the columns of the Grupy of the measurement's own row (ID = the measurement's id) after
// the estimator ran. False (nothing taken) without a row or when a value read is not a finite
// number of at least 0 - such a value is refused with a message.
template <class Pom>
bool CzytajPoSzacowaniu(const framework::ColumnMap<Pom>& Mapa, unsigned Grupy, Pom& P, db::Transaction& Tr);

// The refusal of values that are not usable numbers.
void OdrzucWynikSzacowania();

template <class Pom>
bool CzytajPoSzacowaniu(const framework::ColumnMap<Pom>& Mapa, unsigned Grupy, Pom& P, db::Transaction& Tr) {
    db::Query q(Tr, Mapa.selectSql(QStringLiteral("ID = :Id")));
    q.bind(QStringLiteral("Id"), P.Id).exec();
    if (!q.next()) return false;
    // Read into a scratch copy: every read column must hold a finite value of at least 0.
    for (int i = 0; i < q.columnCount(); ++i) {
        const QVariant v = q.value(i);
        if (v.isNull()) continue;
        bool ok = false;
        const double x = v.toDouble(&ok);
        if (!ok || !std::isfinite(x) || x < 0) {
            OdrzucWynikSzacowania();
            return false;
        }
    }
    Pom Wiersz(nullptr, nullptr);
    Mapa.read(q, Wiersz);
    Mapa.copy(Wiersz, P, Grupy);
    return true;
}

} // namespace kelm::radiation
