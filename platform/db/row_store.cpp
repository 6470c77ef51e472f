/*
 * Keeps fetched rows as packed byte records and builds a QVariant when a value is asked for.
 * setColumns() fixes the record layout, add() copies a row from the statement's buffers into it,
 * and value() follows the same layout back to the bytes. A record holds NULL flags, then a slot
 * per column, then the variable-length data. Records are cut from blocks by allocate(); values
 * that need the engine go to m_decoded, with their index in the slot. setColumns() must come
 * before add(), and again after clear().
 */
#include "platform/db/row_store.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/sqlda.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>

namespace kelm::db::detail {

namespace {

// The blocks grow with the rows read (four times larger each, up to the size of a huge page, then
// twice): a small dataset takes little, a large one few blocks. A block of 2 MiB or more is laid
// on huge pages where the system offers them (far fewer page faults while the rows are stored).
constexpr std::size_t kFirstBlockBytes = 16 * 1024;
constexpr std::size_t kLargestBlockBytes = 8 * 1024 * 1024;
constexpr std::size_t kHugePage = 2 * 1024 * 1024;

// Slots are packed without padding, so an offset may sit at an odd address; memcpy reads it
// without needing alignment.
std::uint32_t loadOffset(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void storeOffset(char* p, std::uint32_t v) { std::memcpy(p, &v, sizeof v); }

// The bytes of a fixed-size value (the usual sizes copied without a call).
void copyFixed(char* to, const char* from, short len) {
    switch (len) {
    case 1: std::memcpy(to, from, 1); break;
    case 2: std::memcpy(to, from, 2); break;
    case 4: std::memcpy(to, from, 4); break;
    case 8: std::memcpy(to, from, 8); break;
    default: std::memcpy(to, from, std::size_t(len)); break;
    }
}

// Column 10 is bit 2 of byte 1 (10 >> 3 = 1, 10 & 7 = 2), the same order in which add() sets the
// flags.
bool isNullIn(const char* record, int column) { return (record[column >> 3] >> (column & 7)) & 1; }

} // namespace

// Gives each column its place in the record. With a VARCHAR and a 4-byte INTEGER the flags take
// byte 0, the VARCHAR's offset starts at 1 and the integer at 5, so m_fixedBytes is 9. The entries
// of fieldOfColumn are used as indexes unchecked and must lie in 0..fieldCount-1. Records added
// under an earlier layout cannot be read with value() afterwards.
void RowStore::setColumns(const Query& query, const std::vector<int>& fieldOfColumn,
                          const std::vector<FieldType>& types, qsizetype fieldCount) {
    const SqlDa& out = *fetchedRow(query).out;
    const int n = int(fieldOfColumn.size());
    m_columns.assign(std::size_t(n), {});
    m_variable.clear();
    m_decoded.clear();
    m_columnOfField.assign(std::size_t(fieldCount), -1);
    auto at = std::uint32_t((n + 7) / 8); // the NULL flags first, a bit per column
    for (int c = 0; c < n; ++c) {
        const ColumnType t = out.columnType(c);
        Column& col = m_columns[std::size_t(c)];
        col.type = t.type;
        col.len = t.len;
        col.scale = t.scale;
        col.subtype = t.subtype;
        col.decodeAs = types[std::size_t(c)];
        col.kind = !decodedWithoutEngine(t.type) ? Kind::Decoded
                   : t.type == SQL_VARYING       ? Kind::Varying
                   : t.type == SQL_TEXT          ? Kind::Text
                                                 : Kind::Fixed;
        if (col.kind == Kind::Varying || col.kind == Kind::Text) m_variable.push_back(c);
        col.slot = at;
        at += col.kind == Kind::Fixed ? std::uint32_t(t.len) : std::uint32_t(sizeof(std::uint32_t));
        m_columnOfField[std::size_t(fieldOfColumn[std::size_t(c)])] = c;
    }
    m_fixedBytes = at;
}

// Cuts the piece from the front of the current block; when it does not fit, the rest of that block
// stays unused and a new one is started. Block sizes normally run 16 KiB, 64 KiB, 256 KiB, 1 MiB,
// 2 MiB, 4 MiB, 8 MiB.
void* RowStore::allocate(std::size_t bytes, std::size_t align) {
    auto misalign = [&] { return std::size_t(reinterpret_cast<std::uintptr_t>(m_free) % align); };
    std::size_t pad = m_free && misalign() ? align - misalign() : 0;
    if (bytes + pad > m_left) {
        const std::size_t grown = m_blocks.empty()         ? kFirstBlockBytes
                                  : m_lastBlock < kHugePage ? std::min(4 * m_lastBlock, kHugePage)
                                                            : std::min(2 * m_lastBlock, kLargestBlockBytes);
        // Adding align leaves room for the worst padding, so a request larger than the usual block
        // still fits.
        const std::size_t size = std::max(grown, bytes + align);
        char* block = nullptr;
        if (size >= kHugePage) {
            // aligned_alloc is given a multiple of the alignment: 3 MiB becomes 4 MiB.
            const std::size_t whole = (size + kHugePage - 1) / kHugePage * kHugePage;
            block = static_cast<char*>(std::aligned_alloc(kHugePage, whole));
            if (block) madvise(block, whole, MADV_HUGEPAGE);
        } else {
            block = static_cast<char*>(std::malloc(size));
        }
        if (!block) throw std::bad_alloc();
        m_blocks.emplace_back(block);
        m_lastBlock = size;
        m_free = block;
        m_left = size;
        pad = misalign() ? align - misalign() : 0;
    }
    char* p = m_free + pad;
    m_free = p + bytes;
    m_left -= pad + bytes;
    return p;
}

// Works in two passes: the first sums the size so that the record is one contiguous piece, the
// second fills it.
const char* RowStore::add(const Query& query) {
    const FetchedRow row = fetchedRow(query);
    const SqlDa& out = *row.out;
    auto variableBytes = [&](int c, const Column& col) -> std::size_t {
        if (col.kind == Kind::Text) return std::size_t(col.len);
        short len;
        std::memcpy(&len, out.data(c), sizeof len);
        return sizeof len + std::size_t(len);
    };
    std::size_t bytes = m_fixedBytes;
    for (const int c : m_variable)
        if (!out.isNull(c)) bytes += variableBytes(c, m_columns[std::size_t(c)]);
    char* record = static_cast<char*>(allocate(bytes, 1));
    const int n = int(m_columns.size());
    // Just the flags are cleared; the slot of a NULL column stays unset, so a reader must test the
    // flag first.
    std::memset(record, 0, std::size_t((n + 7) / 8));
    std::uint32_t end = m_fixedBytes;
    for (int c = 0; c < n; ++c) {
        const Column& col = m_columns[std::size_t(c)];
        // Taken before the NULL test: a NULL here is kept as a null QVariant in m_decoded and its
        // flag is not set, which is why value() skips the flag for this kind.
        if (col.kind == Kind::Decoded) {
            storeOffset(record + col.slot, std::uint32_t(m_decoded.size()));
            m_decoded.push_back(out.fieldValue(c, col.decodeAs, row.db, row.tr));
            continue;
        }
        if (out.isNull(c)) {
            record[c >> 3] = char(record[c >> 3] | (1 << (c & 7)));
            continue;
        }
        if (col.kind == Kind::Fixed) {
            copyFixed(record + col.slot, out.data(c), col.len);
        } else {
            const std::size_t size = variableBytes(c, col);
            std::memcpy(record + end, out.data(c), size);
            // The offset counts from the start of the record, and a VARCHAR keeps its two length
            // bytes: "ABC" takes 5 bytes.
            storeOffset(record + col.slot, end);
            end += std::uint32_t(size);
        }
    }
    return record;
}

QVariant RowStore::value(const char* record, qsizetype field) const {
    if (field < 0 || field >= qsizetype(m_columnOfField.size())) return QVariant();
    const int c = m_columnOfField[std::size_t(field)];
    if (c < 0) return QVariant();
    const Column& col = m_columns[std::size_t(c)];
    if (col.kind == Kind::Decoded) return m_decoded[loadOffset(record + col.slot)];
    if (isNullIn(record, c)) return QVariant();
    const char* data = col.kind == Kind::Fixed ? record + col.slot : record + loadOffset(record + col.slot);
    return decodeFieldValue({.type = col.type, .len = col.len, .scale = col.scale, .subtype = col.subtype}, data,
                            col.decodeAs);
}

// Frees the blocks, so pointers from add() and allocate() become invalid, and the next block
// starts again at the smallest size.
void RowStore::clear() {
    m_columns.clear();
    m_variable.clear();
    m_columnOfField.clear();
    m_fixedBytes = 0;
    m_blocks.clear();
    m_lastBlock = 0;
    m_free = nullptr;
    m_left = 0;
    m_decoded.clear();
}

} // namespace kelm::db::detail
