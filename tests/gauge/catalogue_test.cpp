/*
 * Holds the gauge's property handlers and the reference pages to lists of what they should
 * contain. The first test reads a text table and asks the gauge's callback whether each property
 * named there has a getter and a setter. The second expands the two catalogue lists into expected
 * table rows, strikes out the rows that the pages show, and fails on what is left over on either
 * side.
 */
#include <set>
#include <sstream>

#include "gauge/main_gauge_c_callback.h"
#include "tests/support/gauge_test.h"

namespace {

using Catalogue = GaugeTest;

TEST_F(Catalogue, EveryPropertyHasJustTheHandlersThatAircraftRelyOn) {
    const PropertyHandlers& handlers =
        static_cast<MainGaugeCCallback&>(MainGauge->Callback()).Handlers();
    PropertyRegistry registry;
    std::istringstream table(ReadFile(PROJECT_ROOT "/tests/abi/properties.txt"));
    int count = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.starts_with('#')) continue;
        std::string id, name, kind, expected;
        std::istringstream(line) >> id >> name >> kind >> expected;
        const Property& property = *registry.FindProperty(name);
        EXPECT_EQ(handlers.HasGetter(property), expected[0] == 'g') << name;
        EXPECT_EQ(handlers.HasSetter(property), expected[1] == 's') << name;
        count += handlers.HasGetter(property) + handlers.HasSetter(property);
    }
    // The total counts getters and setters, so a property with both adds two. It also fails the
    // test when the table turns out empty and the loop has checked nothing.
    EXPECT_EQ(count, 398);
}

// The start of an entry's row in the reference.
std::string Row(const std::string& name, std::string kind, std::string value) {
    kind[0] = static_cast<char>(std::tolower(kind[0]));
    // Drops the five characters of the prefix and the closing parenthesis: "Argb(1, 2)" has 10
    // characters, so 4 are kept, "1, 2".
    if (value.starts_with("Argb(")) value = value.substr(5, value.size() - 6);
    return "| `" + name + "` | " + kind + " | " + value + " |";
}

TEST(Reference, ListsTheCatalogueAndNothingElse) {
    // A multiset, because two entries with equal rows must both be documented. Erasing by iterator
    // below strikes out one copy at a time.
    std::multiset<std::string> missing = {
#define ENTRY(kind, name, value) Row(#name, #kind, #value),
#include "properties/parameter_catalogue.inc"
#include "properties/property_catalogue.inc"
#undef ENTRY
    };
    for (const auto& page : std::filesystem::directory_iterator(PROJECT_ROOT "/docs/reference")) {
        std::istringstream lines(ReadFile(page.path()));
        bool inTable = false;
        for (std::string line; std::getline(lines, line);) {
            // The header switches the table on and the next blank line switches it off, so rows of
            // other tables are not compared.
            inTable = line == "| name | kind | default | meaning |" || (inTable && !line.empty());
            if (!inTable || !line.starts_with("| `")) continue;
            const auto entry = std::ranges::find_if(
                missing, [&](const std::string& row) { return line.starts_with(row); });
            if (entry == missing.end()) {
                ADD_FAILURE() << page.path() << " is wrong or repeats itself in: " << line;
            } else {
                missing.erase(entry);
            }
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
