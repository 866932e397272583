/*
 * Splits a line into words up front, then hands them out through one cursor that moves forward as
 * words are taken. Number, Take and Meets build on that cursor, and Expect uses the words just
 * passed to say what was wanted.
 */
#include "simhost/scenario_line.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/numbers.h"

namespace {

// The carriage return counts as a blank, so files with Windows line ends read the same.
constexpr char kBlanks[] = " \t\r";

}  // namespace

ScenarioLine::ScenarioLine(std::string_view line) {
    size_t start = line.find_first_not_of(kBlanks);
    // A # starts a comment just where a word could start: a#b is one word, and a quoted # is text.
    while (start != std::string_view::npos && line[start] != '#') {
        const bool quoted = line[start] == '"';
        if (quoted) ++start;
        // A failed search returns the largest size_t, which the minimum turns into the end of the
        // line.
        const size_t end =
            std::min(line.find_first_of(quoted ? "\"" : kBlanks, start), line.size());
        if (quoted && end == line.size()) throw std::runtime_error("a closing quote is missing");
        words_.push_back({std::string(line.substr(start, end - start)), quoted});
        start = line.find_first_not_of(kBlanks, end + 1);
    }
}

void ScenarioLine::RequireEnd() const {
    if (!AtEnd()) throw std::runtime_error("unexpected word: " + words_[next_].Text);
}

std::string ScenarioLine::Word() {
    if (AtEnd()) throw std::runtime_error("the line ends too early");
    return words_[next_++].Text;
}

double ScenarioLine::Number() {
    const std::string word = Word();
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // For an empty word strtod stops at the terminator, as after a full match, so emptiness needs
    // its own test.
    if (word.empty() || *end != '\0') throw std::runtime_error("not a number: " + word);
    return value;
}

bool ScenarioLine::Take(std::string_view keyword) {
    const bool found = !AtEnd() && !words_[next_].Quoted && words_[next_].Text == keyword;
    if (found) ++next_;
    return found;
}

bool ScenarioLine::Meets(double actual) {
    // Take compares whole words, so "<" does not match "<=" and the order of these tests is free.
    if (Take("<")) return actual < Number();
    if (Take("<=")) return actual <= Number();
    if (Take(">")) return actual > Number();
    if (Take(">=")) return actual >= Number();
    if (Take("!=")) return actual != Number();
    const double expected = Number();
    return Take("+-") ? std::abs(actual - expected) <= Number() : actual == expected;
}

bool ScenarioLine::Meets(const std::string& actual) {
    const bool negated = Take("!=");
    // Comparing with the flag inverts the result when the word follows "!=".
    return (actual == Word()) != negated;
}

void ScenarioLine::Expect(const std::string& subject, double actual) {
    // Meets moves the cursor, so the start is kept to quote the whole expectation, as in "expected
    // < 200".
    const size_t first = next_;
    if (Meets(actual)) return;

    std::string message = subject + " is " + FormatGeneral(actual, 12) + ", expected";
    for (size_t i = first; i < next_; ++i) {
        message += " " + words_[i].Text;
    }
    throw std::runtime_error(message);
}

void ScenarioLine::Expect(const std::string& subject, const std::string& actual) {
    if (Meets(actual)) return;
    const std::string& named = words_[next_ - 1].Text;
    // If the word equals the actual text, the check can have failed only through "!=".
    throw std::runtime_error(subject + " is \"" + actual + "\", expected " +
                             (named == actual ? "anything else" : '"' + named + '"'));
}
