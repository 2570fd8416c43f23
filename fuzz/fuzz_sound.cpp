// Sound descriptors: any text is refused with a message or makes a recipe
// within the limits, and the recipe renders to its length with its peak
// under the ceiling.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/audio/synth/SoundRecipe.h"
#include "platform/audio/synth/Synthesiser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::audio::SoundRecipe;
    const auto recipe = platform::audio::ParseSoundRecipe(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!recipe.Ok()) {
        fuzz::Expect(!recipe.ErrorMessage().empty(), "a refusal says why");
        return 0;
    }
    const SoundRecipe& made = recipe.Value();
    fuzz::Expect(made.length > 0.0 && made.length <= SoundRecipe::kMaxLength, "length within the limit");
    fuzz::Expect(made.voices.size() <= SoundRecipe::kMaxVoices, "voices within the limit");
    const auto samples = platform::audio::RenderSound(made);
    fuzz::Expect(static_cast<int>(samples.size()) == made.SampleCount(), "renders to its length");
    const int ceiling = static_cast<int>(std::ceil(platform::audio::kSynthPeak * 32767.0)) + 1;
    for (const std::int16_t sample : samples) fuzz::Expect(std::abs(static_cast<int>(sample)) <= ceiling, "peak under the ceiling");
    return 0;
}
