// The bloomhold program: the game in a desktop window, or headless (--headless, or when there
// is no display), optionally played by the automatic player. See `bloomhold --help`.

#include <atomic>
#include <csignal>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/program/GameProgram.h"

namespace {

std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

// Ctrl-C or a polite kill ends the run like quitting the app: the next frame does not start,
// the quit is delivered and the game is saved.
extern "C" void RequestStop(int) { stopRequested.store(true); }

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    bloomhold::ProgramEnvironment environment;
    environment.stopRequested = &stopRequested;
    try {
        return bloomhold::RunProgram(args, std::cout, std::cerr, environment);
    } catch (const std::exception& e) {
        std::cerr << "bloomhold: " << e.what() << '\n';
        return 1;
    }
}
