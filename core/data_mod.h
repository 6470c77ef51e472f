#pragma once
// The report data module: the SQL of the report queries and the helpers that run them on the
// program connection with bound values. Created at start-up after TMainData; one instance
// (DataMod()).

#include "platform/db/database.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace kelm::core {

class TDataMod : public QObject {
    Q_OBJECT
public:
    explicit TDataMod(QObject* parent = nullptr);
    ~TDataMod() override;

    // The firm data printed in every report header; parameter pId.
    static QString sqlQryFirma();
    // The firm data of a laboratory; parameter pId.
    static QString sqlQryFirmaLab();
    // The report-title switch.
    static QString sqlQryTytSpraw();
    // The measuring laboratory printed on card printouts; parameter pId.
    static QString sqlQryLab();

    struct Firma {
        QString SKROTNAZWA, MIEJSCOW, ADRES, KODPOCZ, TELEFON, FAX, NIP, NRREGON, PLIKLOGO;
    };
    struct Laboratorium {
        QString SKROTNAZWA, TELEFON, FAX, PLIKLOGO;
    };

    // qryFirma for structure element pId; nothing when there is no such row. Throws DbError.
    std::optional<Firma> qryFirma(int pId) const;
    // The same columns of laboratory pId (printed in place of the enterprise). Throws DbError.
    std::optional<Firma> qryFirmaLab(int pId) const;
    // qryTytSpraw: OPARAM.WydrTytSpraw of the first row, empty when none. Throws DbError.
    QString qryTytSpraw() const;
    // qryLab for laboratory pId; nothing when there is no such row. Throws DbError.
    std::optional<Laboratorium> qryLab(int pId) const;
    // qryPomoc: the general-purpose query, its SQL given for each use; the rows as maps of
    // upper-case column names to values. Every value is bound (params). Throws DbError.
    QList<QVariantMap> qryPomoc(const QString& sql, const db::Params& params = {}) const;

    // The general footer printed on reports: OPARAM.StopkaOg of the first row, empty when none.
    QString DajStopkeOg() const;

    // When set, closing the employee-assessment work table deletes this computer's work rows.
    bool CzyscWOcenaWiele = false;
};

// The instance created at start-up; nullptr before.
TDataMod* DataMod();

// Registers TDataMod with the start-up window registry.
void registerDataMod();

} // namespace kelm::core
