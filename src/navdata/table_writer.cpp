/*
 * Buffers rows as one flat run of cells and writes them through a multi-row INSERT whenever 50
 * rows are complete. The first row fixes the column count, so later rows need the same width.
 * Flush writes the remainder with a statement of its own size and has to be called before the
 * writer is destroyed.
 */
#include "navdata/table_writer.h"

namespace {

constexpr size_t kRowsPerBatch = 50;

// "a,a,a"
std::string Repeated(const std::string& item, size_t count) {
    std::string list = item;
    for (size_t i = 1; i < count; ++i) {
        list.append(",").append(item);
    }
    return list;
}

}  // namespace

void TableWriter::Insert(std::span<const SqlValue> row) {
    Collect(std::nullopt, row);
}

int32_t TableWriter::Append(std::span<const SqlValue> values) {
    Collect(++lastId_, values);
    return lastId_;
}

void TableWriter::Flush() {
    // Also guards the division below, since columnCount_ is 0 until a row arrives.
    if (cells_.empty()) return;
    PrepareInsert(cells_.size() / columnCount_).Run(cells_);
    cells_.clear();
}

void TableWriter::Collect(std::optional<int32_t> id, std::span<const SqlValue> values) {
    if (columnCount_ == 0) {
        columnCount_ = values.size() + (id ? 1 : 0);
        // Sized by the first row alone, so the strings stay in place while cells_ holds views into
        // them. Three columns give 150 slots, and 150 cells make a full batch.
        texts_.resize(columnCount_ * kRowsPerBatch);
    }
    if (id) cells_.emplace_back(*id);
    for (const SqlValue& value : values) {
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            cells_.emplace_back(texts_[cells_.size()].assign(*text));
        } else {
            cells_.push_back(value);
        }
    }
    if (cells_.size() < texts_.size()) return;
    if (!batchInsert_) batchInsert_ = PrepareInsert(kRowsPerBatch);
    batchInsert_->Run(cells_);
    cells_.clear();
}

// OR FAIL spares SQLite a journal for undoing each statement. A failure ends the build anyway.
SqlStatement TableWriter::PrepareInsert(size_t rows) {
    const std::string row = "(" + Repeated("?", columnCount_) + ")";
    return connection_.Prepare("INSERT OR FAIL INTO " + table_ + " VALUES " + Repeated(row, rows));
}
