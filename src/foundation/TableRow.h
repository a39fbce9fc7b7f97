#pragma once

#include <cstddef>
#include <string_view>

namespace zentrova {

// A row of a constant table, passed by value and equal only to itself.
template <class Row>
class TableRow {
public:
    constexpr TableRow(const Row& row) : row_(&row) {}
    constexpr const Row* operator->() const { return row_; }
    constexpr const Row& operator*() const { return *row_; }
    friend constexpr bool operator==(TableRow, TableRow) = default;

private:
    const Row* row_;
};

// The row of `table` whose `key` this is; a key no row has stops the build.
template <class Row, std::size_t N>
consteval const Row& rowWithKey(const Row (&table)[N], std::string_view key)
{
    for (const Row& row : table)
        if (row.key == key)
            return row;
    throw "no row of the table has this key";
}

} // namespace zentrova
