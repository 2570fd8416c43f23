/*
 * Runs the whole game, in this process through RunGame and as the built executable, and judges it
 * by exit status, printed text, the data folder's game.log and the files left behind. A test makes
 * a temporary data folder where it needs one, fills in options or a command line, lets the run end
 * and then reads the results. In-process runs capture standard error around the call; the
 * executable's runs merge it into their output. Status 0 is a finished run, 1 a start that was
 * refused and 2 a bad command line. RunningGame serves the case where a signal has to reach a live
 * process.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/DLog.h"
#include "main/game/GameRun.h"
#include "platform/engine/resources/ContentFolder.h"
#include "support/main/GameExecutable.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

// A file that cannot be opened reads as an empty text, so a missing log shows up as a failed
// search. The bytes are taken as they are, which lets the same function read the PNG.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The content folder that the in-process runs are given; what a run writes goes to its own
// temporary data folder instead.
const std::filesystem::path kContent = std::filesystem::path(GAME_SOURCE_DIR) / "data";

TEST(RunGame, RunsTheLoopUntilItsStopAndShutsDownCleanly) {
    struct Case {
        const char* label;
        std::optional<int64_t> frames;
        std::optional<double> seconds;
        const char* expected;
        // The stops count the simulation's steps, from its clock's start with
        // the title's start-up a few frames into the run.
        const char* steps;
    };
    // At 50 steps a second, 3.0 simulated seconds and 150 frames are the same stop, so both expect
    // exactly 150 steps. The run without a stop lasts as long as its battle, so just the label is
    // looked for.
    const Case cases[] = {
        {"simulated seconds", std::nullopt, 3.0, "World-map node: 1\n", "Simulation steps: 150\n"},
        {"frames", 150, std::nullopt, "World-map node: 1\n", "Simulation steps: 150\n"},
        {"headless without a stop plays node 1 to its end", std::nullopt, std::nullopt, "World-map node: 1\n",
         "Simulation steps: "},
    };
    for (const Case& c : cases) {
        test_support::TempFolder data;
        // Options and folder are made anew for each case, so no account or log of one run reaches
        // the next.
        app_main::GameOptions options;
        options.headless = true;
        options.fast = true;
        options.dataDir = data.Path().string();
        options.frames = c.frames;
        options.seconds = c.seconds;
        // A run with a stop enters node 1 straight from the title; without one
        // the demonstration walks there from the hub.
        if (c.frames || c.seconds) options.node = 1;
        std::ostringstream out;
        // googletest allows one standard error capture at a time, so it has to be ended by
        // GetCapturedStderr before the next case begins another.
        testing::internal::CaptureStderr();
        const int status = app_main::RunGame(options, kContent, out);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0) << c.label;
        EXPECT_NE(out.str().find(c.expected), std::string::npos) << c.label << "\n" << out.str();
        EXPECT_NE(out.str().find(c.steps), std::string::npos) << c.label << "\n" << out.str();
        const std::string log = ReadFile(data.Path() / "game.log");
        EXPECT_NE(log.find("Game 0.1.0 started"), std::string::npos) << c.label << "\n" << log;
        EXPECT_NE(log.find("Game stopped cleanly after"), std::string::npos) << c.label << "\n" << log;
        // The game starts through the application context, whose object no
        // battle's scene takes with it: the context goes once, at quit.
        const std::string removed = "The application context is removed";
        // Equal first and last positions mean the text does not occur twice.
        EXPECT_EQ(log.find("StartCommand::Execute"), log.rfind("StartCommand::Execute")) << c.label;
        const auto removal = log.find(removed);
        ASSERT_NE(removal, std::string::npos) << c.label << "\n" << log;
        EXPECT_EQ(removal, log.rfind(removed)) << c.label;
        // The last scene entry is the one that counts: the context must outlive it and go before
        // the final "stopped cleanly" line. A context lost with an earlier scene would put the
        // removal before this position.
        const auto entered = log.rfind("Entering ");
        ASSERT_NE(entered, std::string::npos) << c.label << "\n" << log;
        EXPECT_GT(removal, entered) << c.label;
        EXPECT_LT(removal, log.find("Game stopped cleanly after")) << c.label;
    }
}

TEST(RunGame, AGameThatCannotStartSaysWhyAndFails) {
    test_support::TempFolder data;
    const auto notAFolder = data.Path() / "file";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // run. A plain file where the data folder should be leaves the game nowhere to open its log,
    // hence the check of standard error below.
    std::ofstream(notAFolder) << "x";
    app_main::GameOptions options;
    options.headless = true;
    options.dataDir = notAFolder.string();
    std::ostringstream out;
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, kContent, out);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("The game cannot start"), std::string::npos) << err;
    // A refused start prints nothing to the result stream; the reason goes to standard error.
    EXPECT_TRUE(out.str().empty());
}

// Whichever step of the start refuses, once the data folder's log is open:
// the log ends with the reason and is closed, so what the process logs
// afterwards (the next run in a test, a tool) never lands in it.
TEST(RunGame, AStartRefusedAfterTheLogOpensClosesItsLog) {
    struct Case {
        const char* label;
        // A plain function pointer is enough because the lambdas below capture nothing; what they
        // need comes in as the folder and the options.
        void (*arrange)(const test_support::TempFolder& data, app_main::GameOptions& options);
        const char* reason;
    };
    const Case cases[] = {
        {"an unreadable settings file",
         [](const test_support::TempFolder& data, app_main::GameOptions&) { data.Write("settings.json", "[1, 2]"); },
         "The game cannot start: The settings file"},
        {"a record of another seed",
         [](const test_support::TempFolder& data, app_main::GameOptions& options) {
             data.Write("input/record.jsonl", "{\"seed\": 7, \"node\": 1}\n");
             options.script = (data.Path() / "input" / "record.jsonl").string();
             // The record says seed 7, so a given seed of 8 contradicts it; the game must refuse
             // instead of choosing one of them.
             options.seed = 8;
         },
         "The game cannot start: the script is of seed 7, but --seed 8 was given"},
        {"a record to be written over a folder",
         [](const test_support::TempFolder& data, app_main::GameOptions& options) {
             std::filesystem::create_directory(data.Path() / "folder");
             // The path exists but is a folder, so the record cannot be opened for writing there.
             options.record = (data.Path() / "folder").string();
         },
         "The game cannot start: the input record '"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test_support::TempFolder data;
        app_main::GameOptions options;
        options.headless = true;
        options.fast = true;
        // One frame keeps the test short should a start that ought to be refused go through.
        options.frames = 1;
        options.dataDir = data.Path().string();
        // Runs after the common options are set, so a case can add to them or replace them.
        c.arrange(data, options);
        std::ostringstream out;
        testing::internal::CaptureStderr();
        EXPECT_EQ(app_main::RunGame(options, kContent, out), 1);
        // Logged while the capture is still on, which keeps the line out of the test's own output.
        // If the run had left its log open, the line would land in the file read next.
        core::DLog::Log("A line logged after the run");
        testing::internal::GetCapturedStderr();
        const std::string log = ReadFile(data.Path() / "game.log");
        const size_t reason = log.rfind("[error] " + std::string(c.reason));
        ASSERT_NE(reason, std::string::npos) << log;
        // The first line break after the reason must be the file's last character. That proves two
        // things at once: the reason's line is complete, and nothing follows it.
        EXPECT_EQ(log.find('\n', reason), log.size() - 1) << "the reason is the log's last line:\n" << log;
        EXPECT_EQ(log.find("A line logged after the run"), std::string::npos) << log;
    }
}

// The run's settings come from the data folder's file and the command line;
// the log names their keys, never their values, and a file the game cannot
// read stops the start with the reason.
TEST(RunGame, ReadsItsSettingsAndRefusesAFileItCannotRead) {
    test_support::TempFolder data;
    data.Write("settings.json", R"({"probe": "local://probe"})");
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    options.dataDir = data.Path().string();
    options.frames = 1;
    // The value is a text that would not turn up in a log by chance, so finding it later can only
    // mean that a value was written out.
    options.settings = {"timezone.key=do-not-log"};
    std::ostringstream out;
    testing::internal::CaptureStderr();
    EXPECT_EQ(app_main::RunGame(options, kContent, out), 0);
    testing::internal::GetCapturedStderr();
    const std::string log = ReadFile(data.Path() / "game.log");
    // One key comes from the file and the other from the command line, so this line shows that
    // both sources were read.
    EXPECT_NE(log.find("Settings given: probe, timezone.key"), std::string::npos) << log;
    EXPECT_EQ(log.find("do-not-log"), std::string::npos) << log;

    // Valid JSON of the wrong kind: an array parses, but it has no keys to read settings from. The
    // same folder and options are used again, so the file is the only thing changed since the run
    // that worked.
    data.Write("settings.json", "[1, 2]");
    std::ostringstream refused;
    testing::internal::CaptureStderr();
    EXPECT_EQ(app_main::RunGame(options, kContent, refused), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("The game cannot start: The settings file"), std::string::npos) << err;
    EXPECT_NE(err.find("is not a JSON object"), std::string::npos) << err;
}

using test_support::ProcessRun;

// Joins standard error to the output, so the log, refusals and usage text can be searched in
// `run.output` together with the results.
ProcessRun RunExecutable(const std::string& arguments) { return test_support::RunGameExecutable(arguments + " 2>&1"); }

// A minute of 3000 frames; the demonstration's hero falls in it, and its
// death's slow motion (about 1.3 s at 0.3) takes some 50 steps fewer.
TEST(GameExecutable, AHeadlessFastMinuteIs3000Steps) {
    test_support::TempFolder data;
    const ProcessRun run = RunExecutable("--node 1 --headless --fast --seconds 60 --data-dir '" + data.Path().string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string label = "Simulation steps: ";
    const std::size_t at = run.output.find(label);
    ASSERT_NE(at, std::string::npos) << run.output;
    // stoi reads the digits after the label and stops at the first character that is not one, so
    // the rest of the output does no harm.
    const int steps = std::stoi(run.output.substr(at + label.size()));
    EXPECT_LE(steps, 3000) << run.output;
    // The lower bound leaves room for the slow motion: 1.3 s is about 65 frames, which at 0.3 give
    // about 20 steps, some 45 fewer than usual. A run that stopped early would fall well below
    // 2900.
    EXPECT_GE(steps, 2900) << run.output;
}

// The built game started in the background, its standard output and error
// read through a pipe.
class RunningGame {
public:
    // Finds the game from the test's own place: two folders up, then bin/game. The pipe is made
    // before the fork so that both processes hold it. If the pipe or the fork fails, the object
    // still exists, and WaitFor then returns false.
    explicit RunningGame(const std::vector<std::string>& arguments) {
        const auto game = platform::engine::ThisExecutable().parent_path().parent_path() / "bin" / "game";
        int output[2];
        if (::pipe(output) != 0) return;
        pid_ = ::fork();
        // The child does not return to the test's code: it either becomes the game or leaves with
        // 127. `_exit` skips the exit handlers and buffered output copied from the parent, which
        // would otherwise run or be printed twice.
        if (pid_ == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::dup2(output[1], STDERR_FILENO);
            ::close(output[0]);
            ::close(output[1]);
            std::vector<char*> argv{const_cast<char*>(game.c_str())};
            for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            // execv finds the end of the arguments by this null pointer. The strings belong to
            // `game` and `arguments`, which live until the new program replaces this one.
            argv.push_back(nullptr);
            ::execv(game.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(output[1]);
        // The parent has just closed its copy of the write end. While it stayed open, reads would
        // not see the end of the output, and WaitFor would hang after the game had ended.
        output_ = output[0];
    }
    ~RunningGame() {
        // A known status means the process has already been waited for and its number may belong
        // to another one, so it must not be signalled again. Otherwise a test that stopped halfway
        // would leave the game running; the wait after the kill clears its process entry.
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) ::close(output_);
    }

    // Reads the output until it holds `text`; false when the game ended first.
    bool WaitFor(const std::string& text) {
        // The whole collected output is searched again after each read, so a text split between
        // two reads is found, and one that came earlier returns at once.
        while (output.find(text) == std::string::npos) {
            if (!ReadSome()) return false;
        }
        return true;
    }

    // Sends the signal and waits for the end, at most `seconds`; the exit
    // status, or nothing when the game did not end by itself.
    std::optional<int> StopWith(int signal, double seconds) {
        ::kill(pid_, signal);
        // The steady clock does not jump when the system time is changed, so the limit holds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            int wait = 0;
            // With WNOHANG the call returns 0 while the game still runs, so the loop can watch its
            // deadline.
            if (::waitpid(pid_, &wait, WNOHANG) == pid_) {
                // What the game wrote just before its end may still be in the pipe, such as the
                // line about the saved account. It is read out before the caller looks at
                // `output`.
                while (ReadSome()) {
                }
                // Death by a signal gives -1, which sets it apart from an exit status. A game that
                // let SIGTERM kill it would therefore not pass for one that quit with 0.
                status_ = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
                return status_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The status stays empty here, so the destructor will kill the game.
        return std::nullopt;
    }

    std::string output;

private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        // Zero is the end of the output and a negative result a failed read; both mean that
        // nothing more is to be had.
        if (got <= 0) return false;
        // The buffer has no closing null, so the count says how much of it is text.
        output.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int output_ = -1;
    // Empty until StopWith has seen the process end; the destructor relies on this.
    std::optional<int> status_;
};

TEST(GameExecutable, ASignalToQuitEndsAHeadlessGameCleanlyAndSavesIt) {
    for (const int signal : {SIGTERM, SIGINT}) {
        test_support::TempFolder data;
        // Real time and a stop far away: only the signal ends this run.
        RunningGame game({"--headless", "--seconds", "3600", "--data-dir", data.Path().string()});
        // Waiting for the account puts the signal in the middle of a run that has something to
        // save. Sent right after the fork, it could arrive before the game was ready for it.
        ASSERT_TRUE(game.WaitFor("Account created")) << strsignal(signal) << "\n" << game.output;
        EXPECT_EQ(game.StopWith(signal, 20.0), 0) << strsignal(signal) << "\n" << game.output;
        EXPECT_NE(game.output.find("Account saved\n"), std::string::npos) << strsignal(signal) << "\n" << game.output;
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "data" / "playerInfo2.data")) << strsignal(signal);
        EXPECT_NE(ReadFile(data.Path() / "game.log").find("Game stopped cleanly after"), std::string::npos)
            << strsignal(signal);
    }
}

TEST(GameExecutable, StopsBeyondWhatTheClocksCountAreRefusedWithTheUsage) {
    for (const char* options : {"--seconds 1e20", "--seconds 1e400", "--frames 99999999999999999999",
                                "--frames 450359962738"}) {
        // No data folder is given: these words are refused while the options are read, before a
        // run begins.
        const ProcessRun run = RunExecutable(options);
        EXPECT_EQ(run.status, 2) << options << "\n" << run.output;
        EXPECT_NE(run.output.find("accepts at most 450359962737 frames"), std::string::npos) << options << "\n" << run.output;
        EXPECT_NE(run.output.find("Usage:"), std::string::npos) << options << "\n" << run.output;
    }
}

TEST(GameExecutable, ChecksTheShippedContentWarmingEveryEffectTemplate) {
    const ProcessRun run = RunExecutable("--check-content");
    EXPECT_EQ(run.status, 0) << run.output;
    // The comma and space before the 0 matter: "10 problems" would not match.
    EXPECT_NE(run.output.find(" templates, 0 problems"), std::string::npos) << run.output;
}

TEST(GameExecutable, VersionAndBadOptions) {
    const ProcessRun version = RunExecutable("--version");
    EXPECT_EQ(version.status, 0);
    // An exact match of both streams together, so the version run must not log anything either.
    EXPECT_EQ(version.output, "game 0.1.0\n");
    struct Case {
        const char* options;
        const char* names;
    };
    // Just the option's name is looked for here; the full texts are checked with the parser's own
    // tests. What counts is that a parser error reaches the user with status 2 and the usage.
    const Case cases[] = {{"--frames ten", "option --frames"},
                          {"--node 0", "option --node"},
                          {"--seed x", "option --seed"},
                          {"--auto --manual", "options --auto and --manual"},
                          {"--screenshot-at 2", "option --screenshot-at"}};
    for (const Case& c : cases) {
        const ProcessRun bad = RunExecutable(c.options);
        EXPECT_EQ(bad.status, 2) << c.options;
        EXPECT_NE(bad.output.find(c.names), std::string::npos) << bad.output;
        EXPECT_NE(bad.output.find("Usage:"), std::string::npos) << bad.output;
    }
}

// A PNG's size, from its header chunk; none when the bytes are not a PNG.
std::optional<std::pair<uint32_t, uint32_t>> PngSize(const std::string& bytes) {
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, 4
    // of width and 4 of height.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
    auto word = [&](std::size_t at) {
        uint32_t value = 0;
        // PNG numbers have their highest byte first. A width of 960 is stored as 00 00 03 C0, and
        // 3 * 256 + 192 = 960. Without the unsigned cast a byte such as C0 could become negative
        // and set the higher bits.
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return std::make_pair(word(16), word(20));
}

TEST(GameExecutable, AScreenshotOfTheLastFrameIsWrittenHeadlessAndABadPlaceForItIsRefused) {
    test_support::TempFolder data;
    const std::string dataDir = " --data-dir '" + data.Path().string() + "'";
    const auto png = data.Path() / "out.png";
    const ProcessRun run = RunExecutable("--headless --fast --frames 3 --screenshot '" + png.string() + "'" + dataDir);
    EXPECT_EQ(run.status, 0) << run.output;
    // With no `--window` given, the picture has the default window's size. A file that is missing
    // or no PNG gives an empty size, which is unequal to the pair.
    EXPECT_EQ(PngSize(ReadFile(png)), std::make_pair(960u, 540u)) << run.output;
    EXPECT_NE(ReadFile(data.Path() / "game.log").find("Screenshot written to '" + png.string() + "'"), std::string::npos);

    struct Case {
        std::filesystem::path file;
        std::string message;
    };
    // Two places that cannot take a file: a folder that does not exist, and a path that is itself
    // a folder.
    const Case cases[] = {
        {data.Path() / "missing" / "out.png", "there is no folder '" + (data.Path() / "missing").string() + "'"},
        {data.Path(), "the screenshot '" + data.Path().string() + "' is a folder"},
    };
    for (const Case& c : cases) {
        const ProcessRun refused =
            RunExecutable("--headless --fast --frames 3 --screenshot '" + c.file.string() + "'" + dataDir);
        EXPECT_EQ(refused.status, 1) << c.file << "\n" << refused.output;
        EXPECT_NE(refused.output.find("The game cannot start: "), std::string::npos) << refused.output;
        EXPECT_NE(refused.output.find(c.message), std::string::npos) << refused.output;
        // No step count in the output shows that the place was checked before the loop ran, not
        // after the battle when the picture was due.
        EXPECT_EQ(refused.output.find("Simulation steps"), std::string::npos) << refused.output;
    }
}

}  // namespace

namespace GAME_FILE_LOCAL {

TEST(RunGame, AnInputScriptPlaysAndABadLineStopsTheStart) {
    test_support::TempFolder data;
    const auto script = data.Path() / "run.jsonl";
    // The second line taps something that is not on the screen. That is a matter for the log, not
    // a bad script, so the run must still end with 0.
    std::ofstream(script) << "{\"tick\": 1, \"key\": \"Space\", \"down\": true}\n"
                             "{\"tick\": 2, \"tap\": \"UI/Nothing\"}\n";
    app_main::GameOptions options;
    options.headless = true;
    options.fast = true;
    options.dataDir = (data.Path() / "user").string();
    // Five frames go past tick 2, so both lines get their turn.
    options.frames = 5;
    options.script = script.string();
    std::ostringstream out;
    testing::internal::CaptureStderr();
    EXPECT_EQ(app_main::RunGame(options, kContent, out), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_NE(ReadFile(data.Path() / "user" / "game.log").find("Script line 2: nothing on the screen at 'UI/Nothing'"),
              std::string::npos);

    std::ofstream(script) << "{\"tick\": 1, \"key\": \"Space\", \"down\": true}\n{\"tick\": 2}\n";
    testing::internal::CaptureStderr();
    const int status = app_main::RunGame(options, kContent, out);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("The game cannot start: Script '" + script.string() +
                       "' line 2 needs exactly one of 'tap', 'key', 'drag' and 'ActionType'"),
              std::string::npos)
        << err;
}

}  // namespace GAME_FILE_LOCAL
