#pragma once

#include <string>
#include <string_view>
#include <vector>

// The words of one scenario line, taken from left to right. Blanks separate words, double quotes
// keep blanks in a word, and # starts a comment. Whatever is missing or malformed throws.
class ScenarioLine {
public:
    explicit ScenarioLine(std::string_view line);

    bool AtEnd() const { return next_ == words_.size(); }
    void RequireEnd() const;

    std::string Word();
    double Number();  // decimal, 0x hexadecimal, nan or inf

    // Takes the next word only if it is this one, written without quotes.
    bool Take(std::string_view keyword);

    // These take an expectation and tell whether `actual` meets it:
    //   12     12.5 +- 0.1     > 3 (also <, >=, <=, !=)     "text"     != "text"
    bool Meets(double actual);
    bool Meets(const std::string& actual);

    // These throw when it does not.
    void Expect(const std::string& subject, double actual);
    void Expect(const std::string& subject, const std::string& actual);

private:
    struct Token {
        std::string Text;
        bool Quoted = false;
    };

    std::vector<Token> words_;
    size_t next_ = 0;
};
