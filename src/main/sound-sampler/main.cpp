#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "av/sound/SoundClips.h"
#include "platform/WholeFile.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/sdl/SoundPicture.h"
#include "platform/audio/synth/SoundRecipe.h"
#include "platform/audio/synth/Synthesiser.h"
#include "platform/engine/resources/ContentFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::audio::SoundRecipe;

bool WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

// Renders every sound of the game so it can be listened to and looked at:
// sound-sampler OUT_FOLDER [DATA_FOLDER]. Writes, per sound file under the
// audio folder, OUT_FOLDER/<folder>/<name>.wav and a picture of it
// (<name>.png: waveform and spectrogram), and OUT_FOLDER/sampler.wav, every
// sound one after the other with a short silence between. Exits 0 when
// every sound rendered, 1 when one did not, 2 on a wrong call.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::cerr << "Usage: " << (argc > 0 ? argv[0] : "sound-sampler") << " OUT_FOLDER [DATA_FOLDER]\n";
        return argc == 2 ? 0 : 2;
    }
    const fs::path out = argv[1];
    fs::path data;
    if (argc == 3) {
        data = argv[2];
    } else {
        auto found = platform::engine::FindContentFolder(platform::engine::ThisExecutable());
        if (!found.Ok()) {
            std::cerr << found.ErrorMessage() << "\n";
            return 2;
        }
        data = found.Value();
    }
    int failures = 0;
    std::vector<std::int16_t> sampler;
    const std::vector<std::int16_t> gap(SoundRecipe::kSampleRate * 3 / 10, 0);
    for (const auto& [path, file] : av::SoundClips::IndexFolder(data / "audio")) {
        const std::string text = platform::ReadWholeFile(file).value_or(std::string());
        const auto recipe = platform::audio::ParseSoundRecipe(text, file.string());
        if (!recipe.Ok()) {
            std::cerr << recipe.ErrorMessage() << "\n";
            ++failures;
            continue;
        }
        const auto samples = platform::audio::RenderSound(recipe.Value());
        const fs::path target = out / (path + ".wav");
        fs::create_directories(target.parent_path());
        const auto picture = platform::audio::SaveSoundPicture(samples, fs::path(target).replace_extension(".png"));
        if (!WriteBytes(target, platform::audio::WaveFileBytes(samples)) || !picture.Ok()) {
            std::cerr << fmt::format("Cannot write '{0}': {1}\n", target.string(), picture.ErrorMessage());
            ++failures;
            continue;
        }
        std::cout << fmt::format("{0}: {1:.2f} s{2}\n", path, samples.size() / double(SoundRecipe::kSampleRate),
                                 recipe.Value().loop ? ", a loop" : "");
        sampler.insert(sampler.end(), samples.begin(), samples.end());
        sampler.insert(sampler.end(), gap.begin(), gap.end());
    }
    fs::create_directories(out);
    if (!WriteBytes(out / "sampler.wav", platform::audio::WaveFileBytes(sampler))) {
        std::cerr << fmt::format("Cannot write '{0}'\n", (out / "sampler.wav").string());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
