#include "navdb/sql_row.h"

#include <sqlite3.h>

int32_t SqlRow::Int() {
    return sqlite3_column_int(statement_, column_++);
}

double SqlRow::Real() {
    return sqlite3_column_double(statement_, column_++);
}

std::string SqlRow::Text() {
    const unsigned char* text = sqlite3_column_text(statement_, column_++);
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool SqlRow::IsNull() const {
    return sqlite3_column_type(statement_, column_) == SQLITE_NULL;
}
