#pragma once
// Internal: the rows a dataset read, kept as the engine gave them (each value's bytes and its
// NULL flag, one record per row) and decoded only when a value is read. Blobs are read while
// fetching, through the statement's transaction, and kept decoded. The records, and the rows'
// own objects, go into large shared blocks: no allocation per row or per value.

#include <QVariant>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace kelm::db {
class Query;
enum class FieldType;
} // namespace kelm::db

namespace kelm::db::detail {

class RowStore {
public:
    // Takes the columns of the statement's rows: the field each column's value goes to (a later
    // column before an earlier one for the same field) and the type it is decoded as; a field no
    // column goes to reads as NULL. Keeps the blocks.
    void setColumns(const Query& query, const std::vector<int>& fieldOfColumn, const std::vector<FieldType>& types,
                    qsizetype fieldCount);
    // Keeps the statement's fetched row; the record stays valid until clear().
    const char* add(const Query& query);
    // The value of a field in a kept record, exactly as the field's value read at fetch time.
    QVariant value(const char* record, qsizetype field) const;
    // Memory from the blocks, valid until clear() (nothing in it is destroyed by the store).
    void* allocate(std::size_t bytes, std::size_t align);
    void clear();

private:
    enum class Kind : std::uint8_t { Fixed, Varying, Text, Decoded };
    struct Column {
        short type = 0; // the engine's column description
        short len = 0;
        short scale = 0;
        short subtype = 0;
        FieldType decodeAs{};
        Kind kind = Kind::Fixed;
        std::uint32_t slot = 0; // in the record: the value's bytes, or where they are, or the index of the decoded value
    };
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };

    std::vector<Column> m_columns;
    std::vector<int> m_variable;      // the VARCHAR and CHAR columns
    std::vector<int> m_columnOfField; // -1: none
    std::uint32_t m_fixedBytes = 0;   // NULL flags and slots
    std::vector<std::unique_ptr<char[], Free>> m_blocks;
    std::size_t m_lastBlock = 0;
    char* m_free = nullptr;
    std::size_t m_left = 0;
    std::vector<QVariant> m_decoded; // the values read while fetching (blobs)
};

} // namespace kelm::db::detail
