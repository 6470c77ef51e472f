#pragma once
// A small card schema for the dataset tests: a card table with an id given by a trigger, a
// detail keyed by (ID, NR) and a second detail with its own id and a CHECK constraint.

#include "platform/db/database.h"
#include "platform/db/dataset.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace kelm::test {

class DatasetDb : public ::testing::Test {
protected:
    void SetUp() override;

    // A second attachment to the same database ("another user").
    std::unique_ptr<db::Database> otherAttachment() const;
    int count(const QString& sql, const db::Params& params = {}) const;
    QVariant scalar(const QString& sql, const db::Params& params = {}) const;

    // KARTA ordered by ID; POMIAR and SKLADNIK as its details.
    void openCards(db::Dataset& karta, db::Dataset& pomiar, db::Dataset& sklad) const;

    QString path;
    std::unique_ptr<db::Database> db;
};

} // namespace kelm::test
