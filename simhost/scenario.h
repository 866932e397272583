#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "simhost/scenario_line.h"

// Runs scenario files: one command a line, as docs/scenarios.md describes them.
class Scenario {
public:
    using Command = std::function<void(ScenarioLine&)>;

    Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    // A command fails by throwing.
    void Define(const std::string& name, Command command);

    // Stops at the first failure and throws it with the file and line in front.
    void Run(const std::filesystem::path& file);

    // A path that the running file names relative to itself.
    std::filesystem::path Resolve(const std::string& path) const { return folder_ / path; }

private:
    void RunLine(const std::string& text);

    std::map<std::string, Command> commands_;
    std::filesystem::path folder_;
    int depth_ = 0;
};
