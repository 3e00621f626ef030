// The real program's cold start, as a player's shell starts it: a process of its own, its
// shared libraries mapped by the loader, the tables loaded, the scene built, a few frames and
// the quit's save. The returning player's data folder is kept between runs (the first run, not
// timed, makes it).

#include <benchmark/benchmark.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the program once with `args`, its output thrown away; its exit status.
int RunProgram(std::vector<std::string> args) {
    args.insert(args.begin(), BLOOMHOLD_PROGRAM);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `bloomhold --headless --autoplay --seed 7 --seconds 0.05`: start-up, three frames, the quit.
void BM_ProgramColdStart(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("bloomhold_bench_start_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::vector<std::string> args{"--headless", "--autoplay", "--seed", "7", "--seconds", "0.05", "--data-dir", dir.string()};
    if (RunProgram(args) != 0) state.SkipWithError("the program failed");
    for (auto _ : state)
        if (RunProgram(args) != 0) state.SkipWithError("the program failed");
    fs::remove_all(dir);
}
BENCHMARK(BM_ProgramColdStart)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
