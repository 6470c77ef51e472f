#pragma once
// The dated limit values of the dust kinds (DNDSPylK) as the dust family reads them.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kelm::db {
class Transaction;
}

namespace kelm::chemical {

// The record of a kind in force on a date (DataWpr < date <= DataObow).
struct WierszNDSPylu {
    float NDSCalk = 0, NDSResp = 0;
    int TypCzynn = 0;
    int Oznaczenie = 0;
    QString JednCalk, JednResp;
};
// Nazwa: only the record of that range or attribute (NazwaPrzedz); without it any record.
std::optional<WierszNDSPylu> CzytajNDSPylu(db::Transaction& Tr, int IdCzynn, const QDate& Data,
                                           const std::optional<QString>& Nazwa = std::nullopt);

// One entry of a crystalline-silica range list (TPylKrzemNDS with its name).
struct TPylKrzemNDS {
    QString Nazwa;
    float NDSCalk = 0, NDSResp = 0;
};
// The ranges of a kind in force on the date (2018-08-20 for a date from 2018-08-21), in
// ascending PrzedzKrzem order: the first is the silica-free range.
QList<TPylKrzemNDS> DajListeNDSKrzem(db::Transaction& Tr, int IdCzynn, const QDate& Data);

} // namespace kelm::chemical
