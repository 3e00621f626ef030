#pragma once
// Helpers for the program's tests: a scratch folder removed afterwards, runs of the game in
// this process with their output captured, and reading the summary line back.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/program/GameProgram.h"

namespace program_test {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::random_device entropy;
        path_ = fs::temp_directory_path() /
                ("bloomhold_app_test_" + std::to_string(::getpid()) + "_" + std::to_string(entropy()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& Path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

struct RunResult {
    int code = -1;
    std::string out;
    std::string err;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The summary: the last line, as JSON.
    nlohmann::json Summary() const {
        const auto lines = Lines();
        if (lines.empty()) return {};
        return nlohmann::json::parse(lines.back(), nullptr, false);
    }
    // The mission lines ("[ t ] event mission n ...").
    std::vector<std::string> MissionLines() const {
        std::vector<std::string> lines;
        for (const auto& line : Lines())
            if (line.starts_with("[")) lines.push_back(line);
        return lines;
    }
};

// The environment of a test run: only what the test gives (the shipped assets by default).
inline bloomhold::EnvLookup Env(std::map<std::string, std::string> vars = {}) {
    vars.try_emplace("BLOOMHOLD_ASSETS", BLOOMHOLD_ASSETS_DIR);
    return [vars](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

inline RunResult RunBloomhold(std::vector<std::string> args, bloomhold::EnvLookup env = Env()) {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    bloomhold::ProgramEnvironment environment;
    environment.env = std::move(env);
    RunResult result;
    result.code = bloomhold::RunProgram(views, out, err, environment);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// An autoplay run of `seconds` game seconds on the data folder.
inline RunResult Autoplay(const fs::path& dataDir, double seconds, std::uint64_t seed) {
    std::ostringstream s;
    s << seconds;
    return RunBloomhold({"--headless", "--autoplay", "--seconds", s.str(), "--seed", std::to_string(seed), "--data-dir",
                dataDir.string()});
}

}  // namespace program_test
