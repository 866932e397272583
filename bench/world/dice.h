#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

// Chance that falls the same way on every run. The standard fixes its engines but not its
// distributions, so none of those is used.
class Dice {
public:
    int Below(size_t limit) { return static_cast<int>(engine_() % limit); }
    int Between(int least, int most) { return least + Below(most - least + 1); }
    bool Percent(int chance) { return Below(100) < chance; }

    double Uniform(double from, double to) {
        return from + (to - from) * static_cast<double>(engine_() >> 11) * 0x1p-53;
    }

    template <typename List>
    const auto& Pick(const List& list) {
        return list[Below(std::size(list))];
    }

    // An entry of a table, as often as its Weight says.
    template <typename Table>
    const auto& PickWeighted(const Table& table) {
        int total = 0;
        for (const auto& entry : table) {
            total += entry.Weight;
        }
        auto chosen = std::begin(table);
        for (int left = Below(total); left >= chosen->Weight; ++chosen) {
            left -= chosen->Weight;
        }
        return *chosen;
    }

    // In the pattern c is a consonant, v a vowel, a any letter and n a digit; the rest stands.
    std::string Spell(std::string_view pattern) {
        std::string word;
        for (const char symbol : pattern) {
            const std::string_view choices = ChoicesFor(symbol);
            word += choices.empty() ? symbol : Pick(choices);
        }
        return word;
    }

private:
    static std::string_view ChoicesFor(char symbol) {
        switch (symbol) {
            case 'c': return "BCDFGHJKLMNPRSTVWXYZ";
            case 'v': return "AEIOU";
            case 'a': return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
            case 'n': return "0123456789";
            default: return {};
        }
    }

    std::mt19937_64 engine_;
};
