/*
 * Packs rows into fixed-size cells plus one shared text buffer, then unpacks them into an
 * SqlResult.
 */
#include "services/database/sql_row_block.h"

#include <bit>

namespace {

// A guess at the text of a row, so that a block's buffer rarely grows.
constexpr qsizetype kTextBytesPerRow = 128;

} // namespace

SqlRowBlock::SqlRowBlock(QStringList columns, qsizetype rows) : _columns(std::move(columns))
{
    _cells.reserve(std::size_t(rows * _columns.size()));
    _text.reserve(rows * kTextBytesPerRow);
}

void SqlRowBlock::appendReal(double value)
{
    // The real's bits are stored unchanged in the integer field, and real() reverses this without
    // rounding.
    _cells.push_back({Kind::real, 0, std::bit_cast<qint64>(value)});
}

void SqlRowBlock::appendText(const char* utf8, qsizetype bytes)
{
    // The offset must be taken before the append: after "Tom", "Luna" is stored with start 3 and
    // length 4, and the buffer grows to 7.
    _cells.push_back({Kind::text, quint32(bytes), _text.size()});
    _text.append(utf8, bytes);
}

double SqlRowBlock::real(qsizetype row, int column) const
{
    return std::bit_cast<double>(at(row, column).value);
}

SqlResult SqlRowBlock::toResult() const
{
    SqlResult result(_columns);
    result.reserveRows(rowCount());
    // Cells already lie row after row, so appending them in turn keeps each in its place.
    for (const Cell& c : _cells) {
        switch (c.kind) {
        case Kind::null: result.appendCell(SqlValue()); break;
        case Kind::integer: result.appendCell(c.value); break;
        case Kind::real: result.appendCell(std::bit_cast<double>(c.value)); break;
        case Kind::text: result.appendCell(QString::fromUtf8(_text.constData() + c.value, c.bytes)); break;
        }
    }
    return result;
}
