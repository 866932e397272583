#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "properties/property_handlers.h"
#include "properties/property_registry.h"

// Shows a list to a gauge one row at a time: the gauge writes an index and reads that row's texts.
template <typename Row>
class ListView : PropertyFamily {
public:
    struct Column {
        TextProperty Property;
        std::function<std::string(const Row&)> Text;
    };

    ListView(PropertyHandlers& handlers, PropertyRegistry& registry, const std::vector<Row>& rows,
             NumberProperty index, NumberProperty number, std::vector<Column> columns)
        : registry_(registry),
          rows_(rows),
          index_(index),
          number_(number),
          columns_(std::move(columns)) {
        handlers.OnSet(index, [this](double value) { Publish(RowAt(value)); });
    }

    // Null outside the list, and beyond the number of rows that the gauge has been told.
    const Row* RowAt(double index) const {
        const int32_t row = ToIndex(index);
        return row < registry_.Get(number_) ? GetAtOrNull(rows_, row) : nullptr;
    }

    // To be called when the list has been filled.
    void ShowFromTop() {
        registry_.Set(index_, 0);
        registry_.Set(number_, static_cast<double>(rows_.size()));
        Publish(RowAt(0));
    }

private:
    void Publish(const Row* row) {
        for (const Column& column : columns_) {
            registry_.Set(column.Property, row ? column.Text(*row) : std::string());
        }
    }

    PropertyRegistry& registry_;
    const std::vector<Row>& rows_;
    NumberProperty index_;
    NumberProperty number_;
    std::vector<Column> columns_;
};
