/*
 * Runs a scenario file line by line, passing each to the command that its first word names. An
 * include runs another file through the same Run, sharing the commands, the depth count and the
 * current folder.
 */
#include "simhost/scenario.h"

#include <fstream>
#include <stdexcept>
#include <utility>

namespace {

constexpr int kMaxIncludeDepth = 16;

}  // namespace

Scenario::Scenario() {
    Define("include", [this](ScenarioLine& line) { Run(Resolve(line.Word())); });
}

void Scenario::Define(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

void Scenario::Run(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("cannot read " + file.generic_string());
    // Stops a file that includes itself: 16 levels run and the 17th throws.
    if (++depth_ > kMaxIncludeDepth) throw std::runtime_error("includes are nested too deeply");

    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
        // Set again for each line, since an include on the line before leaves the included file's
        // folder here.
        folder_ = file.parent_path();
        try {
            RunLine(text);
        } catch (const std::exception& failure) {
            throw std::runtime_error(file.generic_string() + ":" + std::to_string(number) + ": " +
                                     failure.what());
        }
    }
    --depth_;
}

void Scenario::RunLine(const std::string& text) {
    ScenarioLine line(text);
    if (line.AtEnd()) return;
    const std::string name = line.Word();
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw std::runtime_error("no such command: " + name);
    command->second(line);
    // Words that the command did not take are an error, raised after it has run.
    line.RequireEnd();
}
