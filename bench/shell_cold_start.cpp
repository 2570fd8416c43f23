// The game started as a player starts it: the `game` binary, headless, on a
// new account (a copy of a data folder that has just played the first
// battle's lesson, which a new install plays before it sees the hub) and on a
// saved one, walking from the title to the hub. Each start reports the time to its first frame and to
// the hub shown, and the peak memory (VmHWM) the process had reached at each.
// The windowed starts (SDL's dummy video and sound drivers: the sounds are
// synthesised as on a player's machine) run twice side by side: with the
// shipped sounds, and with every sound replaced by a plain tone of the same
// length (one voice, no effects), which costs next to nothing to render.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/synth/SoundRecipe.h"
#include "platform/engine/resources/ContentFolder.h"

namespace GAME_FILE_LOCAL {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What one start of the game showed.
struct ColdStart {
    double firstFrameMs = 0;
    double hubMs = 0;
    long firstFramePeakKb = 0;
    long hubPeakKb = 0;
    std::string error;
};

// The process's peak resident memory so far, from /proc; 0 once it is gone.
long PeakKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

enum class Mode { Headless, Windowed };

fs::path BuiltGame() { return platform::engine::ThisExecutable().parent_path() / "game"; }

const fs::path kScripts = fs::path(GAME_SOURCE_DIR) / "tests" / "e2e";

// Starts the game on the folder with the script (by default the hub's), from
// inside the folder's parent (where screenshots land), and follows its log
// (standard error, a line at a time) for the first frame and the hub.
ColdStart StartGame(const fs::path& folder, Mode mode = Mode::Headless, const fs::path& game = BuiltGame(),
                    const fs::path& script = kScripts / "hub.jsonl") {
    ColdStart run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        run.error = "no pipe";
        return run;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        close(pipeEnds[0]);
        if (chdir(folder.parent_path().c_str()) != 0) _exit(127);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(game.c_str(), game.c_str(), mode == Mode::Headless ? "--headless" : "--auto", "--fast", "--seed", "1",
              "--data-dir", folder.c_str(), "--script", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    FILE* log = fdopen(pipeEnds[0], "r");
    const auto since = [&start] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    char* line = nullptr;
    size_t capacity = 0;
    while (getline(&line, &capacity, log) > 0) {
        const std::string text(line);
        if (run.firstFrameMs == 0 && text.find("The first frame is drawn") != std::string::npos) {
            run.firstFrameMs = since();
            run.firstFramePeakKb = PeakKb(pid);
        } else if (run.hubMs == 0 && text.find("Screen: Hub") != std::string::npos) {
            run.hubMs = since();
            run.hubPeakKb = PeakKb(pid);
        }
    }
    free(line);
    fclose(log);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.error = "the game did not end cleanly";
    else if (run.hubMs == 0) run.error = "the game never showed the hub";
    return run;
}

// A new account: a data folder that has played the first battle's lesson
// to the hub, made once per run and removed at its end. Empty when the lesson
// did not end at the hub.
class NewAccount {
public:
    NewAccount() : root_(fs::temp_directory_path() / ("bench-cold-start-lesson-" + std::to_string(::getpid()))) {
        fs::create_directories(root_);
        const ColdStart lesson = StartGame(root_ / "account", Mode::Headless, BuiltGame(), kScripts / "first-battle.jsonl");
        if (lesson.error.empty()) folder_ = root_ / "account";
    }
    ~NewAccount() { fs::remove_all(root_); }
    NewAccount(const NewAccount&) = delete;
    NewAccount& operator=(const NewAccount&) = delete;

    static const std::optional<fs::path>& Folder() {
        static const NewAccount account;
        return account.folder_;
    }

private:
    fs::path root_;
    std::optional<fs::path> folder_;
};

constexpr const char* kNoNewAccount = "the first battle's lesson did not end at the hub";

// A new account's copy the game has been started in once: its account is
// saved there again. Empty without a new account.
std::optional<fs::path> SavedFolder() {
    const fs::path folder = fs::temp_directory_path() / ("bench-cold-start-saved-" + std::to_string(::getpid()));
    if (!NewAccount::Folder()) return std::nullopt;
    if (!fs::exists(folder)) {
        fs::copy(*NewAccount::Folder(), folder, fs::copy_options::recursive);
        StartGame(folder);
    }
    return folder;
}

void Report(benchmark::State& state, const std::vector<ColdStart>& runs) {
    double firstFrame = 0, hub = 0, firstPeak = 0, hubPeak = 0;
    for (const ColdStart& run : runs) {
        firstFrame += run.firstFrameMs;
        hub += run.hubMs;
        firstPeak += static_cast<double>(run.firstFramePeakKb);
        hubPeak += static_cast<double>(run.hubPeakKb);
    }
    const double n = runs.empty() ? 1.0 : static_cast<double>(runs.size());
    state.counters["first_frame_ms"] = firstFrame / n;
    state.counters["hub_ms"] = hub / n;
    state.counters["first_frame_peak_kb"] = firstPeak / n;
    state.counters["hub_peak_kb"] = hubPeak / n;
}

// Starts of the game, each on a copy of the new account named after the
// prefix, reported together.
void FreshStarts(benchmark::State& state, const std::string& prefix, Mode mode, const fs::path& game) {
    const std::optional<fs::path>& account = NewAccount::Folder();
    if (!account) {
        state.SkipWithError(kNoNewAccount);
        return;
    }
    std::vector<ColdStart> runs;
    int index = 0;
    for (auto _ : state) {
        const fs::path folder =
            fs::temp_directory_path() / (prefix + std::to_string(::getpid()) + "-" + std::to_string(index++));
        state.PauseTiming();
        fs::copy(*account, folder, fs::copy_options::recursive);
        state.ResumeTiming();
        ColdStart run = StartGame(folder, mode, game);
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        runs.push_back(run);
    }
    Report(state, runs);
}

void BM_ShellColdStartFresh(benchmark::State& state) {
    FreshStarts(state, "bench-cold-start-", Mode::Headless, BuiltGame());
}
BENCHMARK(BM_ShellColdStartFresh)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ShellColdStartSaved(benchmark::State& state) {
    const std::optional<fs::path> folder = SavedFolder();
    if (!folder) {
        state.SkipWithError(kNoNewAccount);
        return;
    }
    std::vector<ColdStart> runs;
    for (auto _ : state) {
        ColdStart run = StartGame(*folder);
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        runs.push_back(run);
    }
    Report(state, runs);
    fs::remove_all(*folder);
}
BENCHMARK(BM_ShellColdStartSaved)->Unit(benchmark::kMillisecond)->Iterations(3);

// A copy of the game beside a copy of its content whose sounds are each one
// plain tone of the sound's length: the game finds the content next to its
// own file, so the game's file is linked (or copied) in.
fs::path PlainToneGame() {
    const fs::path root = fs::temp_directory_path() / ("bench-plain-tones-" + std::to_string(::getpid()));
    const fs::path game = root / "bin" / "game";
    if (fs::exists(game)) return game;
    const auto content = platform::engine::FindContentFolder(BuiltGame());
    if (!content.Ok()) return {};
    fs::create_directories(root / "bin");
    fs::copy(content.Value(), root / "data", fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(root / "data" / "audio")) {
        if (!entry.is_regular_file() || !entry.path().string().ends_with(".tone.json")) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto recipe = platform::audio::ParseSoundRecipe(text, entry.path().string());
        const double ms = recipe.Ok() ? recipe.Value().length * 1000.0 : 100.0;
        std::ofstream(entry.path()) << R"({"wave": "square", "freq": 440, "ms": )" << ms
                                    << (recipe.Ok() && recipe.Value().loop ? R"(, "loop": true})" : "}");
    }
    std::error_code linked;
    fs::create_hard_link(BuiltGame(), game, linked);
    if (linked) fs::copy_file(BuiltGame(), game);
    return game;
}

// Fresh windowed starts with the game's own sounds (range 0) or plain
// tones (range 1), side by side in one run.
void BM_ShellColdStartWindowed(benchmark::State& state) {
    const bool plain = state.range(0) == 1;
    const fs::path game = plain ? PlainToneGame() : BuiltGame();
    state.SetLabel(plain ? "plain tones" : "synthesised sounds");
    FreshStarts(state, "bench-cold-start-windowed-", Mode::Windowed, game);
    if (plain) fs::remove_all(game.parent_path().parent_path());
}
BENCHMARK(BM_ShellColdStartWindowed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace GAME_FILE_LOCAL
