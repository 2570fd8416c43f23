// The game's settings: "settings.json" in the data folder and the command
// line's `--set KEY=VALUE` overrides. An input is the file's bytes, then,
// after a NUL byte, one override a line (no NUL: the file alone). Settings
// that load hold every override's last value; the file's own settings,
// written back as a file of texts, load again to the same settings. A refusal is platform::Error,
// never a crash.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/Error.h"
#include "platform/json/Json.h"
#include "platform/settings/Settings.h"

namespace {

using platform::Settings;

// Held to the end of the run, so its folder goes at exit.
std::unique_ptr<fuzz::ScratchFolder> folder;

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    folder = std::make_unique<fuzz::ScratchFolder>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::AsText(data, size);
    const auto split = input.find('\0');
    const std::vector<std::string> overrides =
        split == std::string_view::npos ? std::vector<std::string>() : Lines(input.substr(split + 1));
    folder->Write(Settings::kFileName, input.substr(0, split));

    Settings settings;
    try {
        settings = Settings::Load(folder->Path(), overrides);
    } catch (const platform::Error&) {
        return 0;
    }
    for (const std::string& assignment : overrides) {
        const auto equals = assignment.find('=');
        const std::string key = assignment.substr(0, equals);
        const auto last = std::find_if(overrides.rbegin(), overrides.rend(),
                                       [&key](const std::string& other) { return other.starts_with(key + "="); });
        fuzz::Expect(settings.Text(key) == last->substr(equals + 1), "an override's last value wins");
    }

    // Overrides come from the command line, whose bytes need not be UTF-8,
    // which a JSON file holds; the file's own settings are.
    const Settings fromFile = Settings::Load(folder->Path(), {});
    platform::json::Json file = platform::json::Json::object();
    for (const std::string& key : fromFile.Keys()) file[key] = *fromFile.Text(key);
    folder->Write(Settings::kFileName, platform::json::Dump(file));
    const Settings again = Settings::Load(folder->Path(), {});
    fuzz::Expect(again.Keys() == fromFile.Keys(), "settings written as a file load again with the same keys");
    for (const std::string& key : fromFile.Keys())
        fuzz::Expect(again.Text(key) == fromFile.Text(key), "settings written as a file load again to the same values");
    return 0;
}
