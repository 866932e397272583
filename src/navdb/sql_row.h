#pragma once

#include <cstdint>
#include <string>

#include "geo/point_lat_lon.h"

struct sqlite3_stmt;

// The current row of a query, read from left to right: each call takes the next column. NULL reads
// as 0 or the empty text. Braces evaluate in order, so `Fix{row.Text(), row.Position()}` is sound;
// the arguments of a function call do not.
class SqlRow {
public:
    explicit SqlRow(sqlite3_stmt* statement) : statement_(statement) {}

    int32_t Int();
    double Real();
    std::string Text();
    PointLatLon Position() { return {Real(), Real()}; }

    // Whether the next column is NULL. It is not taken.
    bool IsNull() const;

    SqlRow& Skip(int columns = 1) {
        column_ += columns;
        return *this;
    }

    // Takes a column for each field, by the field's type; two for a position.
    template <typename... Fields>
    void Read(Fields&... fields) {
        (ReadField(fields), ...);
    }

private:
    void ReadField(double& field) { field = Real(); }
    void ReadField(std::string& field) { field = Text(); }
    void ReadField(PointLatLon& field) { field = Position(); }
    void ReadField(bool& field) { field = Int() > 0; }
    template <typename Integral>
    void ReadField(Integral& field) {
        field = static_cast<Integral>(Int());
    }

    sqlite3_stmt* statement_;
    int column_ = 0;
};
