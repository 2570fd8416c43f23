/*
 * Draws a sound as a PNG, with its waveform above its spectrogram. SaveSoundPicture owns the
 * surface: it fills the background, lets the two drawing functions plot through Put, then writes
 * the file. Both spread the whole sound over the same fixed width, so a column shows the same
 * moment in each half. The waveform must be drawn first, as its lowest row can spill into the
 * spectrogram, which then paints over it.
 */
#include "platform/audio/sdl/SoundPicture.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/PngWriter.h"

namespace platform::audio {
namespace {

constexpr int kWidth = 800;
constexpr int kWaveHeight = 160;
constexpr int kBins = 128;  // spectrogram rows
constexpr int kWindow = 2 * kBins;

void Put(SDL_Surface& picture, int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= picture.w || y >= picture.h) return;
    // The pitch is in bytes and a pixel takes four, so dividing gives the row stride in pixels.
    static_cast<std::uint32_t*>(picture.pixels)[y * (picture.pitch / 4) + x] = colour;
}

void DrawWave(SDL_Surface& picture, const std::vector<std::int16_t>& samples) {
    const int middle = kWaveHeight / 2;
    for (int x = 0; x < kWidth; ++x) {
        Put(picture, x, middle, 0xFF404040u);
        const std::size_t from = samples.size() * x / kWidth;
        // Each column covers at least one sample, so a sound shorter than the width still fills
        // it. With 80000 samples, column 3 spans 300 to 399.
        const std::size_t to = std::max(from + 1, samples.size() * (x + 1) / kWidth);
        // Starting both at zero ties the bar to the middle line, even where the samples all lie on
        // one side of it.
        int low = 0;
        int high = 0;
        for (std::size_t i = from; i < to && i < samples.size(); ++i) {
            low = std::min<int>(low, samples[i]);
            high = std::max<int>(high, samples[i]);
        }
        // With the middle at 80, a high of 16384 reaches row 40, and a low of -32768 reaches row
        // 160, the first row of the spectrogram.
        const int top = middle - high * middle / 32768;
        const int bottom = middle - low * middle / 32768;
        for (int y = top; y <= bottom; ++y) Put(picture, x, y, 0xFF60D0FFu);
    }
}

// Each column a Hann-windowed discrete Fourier transform of the samples
// around its time; brightness follows the level in decibels over 60 dB.
void DrawSpectrogram(SDL_Surface& picture, const std::vector<std::int16_t>& samples) {
    std::vector<double> window(kWindow);
    for (int i = 0; i < kWindow; ++i) window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (kWindow - 1));
    // The transform's cosines and sines, by bin and sample.
    std::vector<double> cosines(kBins * kWindow);
    std::vector<double> sines(kBins * kWindow);
    for (int bin = 0; bin < kBins; ++bin) {
        for (int i = 0; i < kWindow; ++i) {
            const double angle = 2.0 * std::numbers::pi * bin * i / kWindow;
            // The window is multiplied into the tables once, so the loop over columns need not
            // apply it again.
            cosines[bin * kWindow + i] = std::cos(angle) * window[i];
            sines[bin * kWindow + i] = std::sin(angle) * window[i];
        }
    }
    std::vector<double> values(kWindow);
    for (int x = 0; x < kWidth; ++x) {
        // Takes the middle of the column's span: with 80000 samples, column 0 is centred on sample
        // 50 and column 799 on 79950.
        const auto centre = static_cast<long>(samples.size() * (2 * x + 1) / (2 * kWidth));
        for (int i = 0; i < kWindow; ++i) {
            const long at = centre - kWindow / 2 + i;
            // Places before the start or after the end count as silence, so windows at the edges
            // stay full length.
            values[i] = at < 0 || at >= static_cast<long>(samples.size()) ? 0.0 : samples[static_cast<std::size_t>(at)] / 32768.0;
        }
        for (int bin = 0; bin < kBins; ++bin) {
            double re = 0.0;
            double im = 0.0;
            for (int i = 0; i < kWindow; ++i) {
                re += values[i] * cosines[bin * kWindow + i];
                im -= values[i] * sines[bin * kWindow + i];
            }
            // A full-scale sine centred on a bin sums to about a quarter of the window length, so
            // the division puts it near 0 dB. The tiny addend keeps silence from taking the
            // logarithm of zero.
            const double level = 20.0 * std::log10(std::sqrt(re * re + im * im) / (kWindow / 4.0) + 1e-9);
            const double bright = std::clamp((level + 60.0) / 60.0, 0.0, 1.0);
            // Colours run from black through reddish purple to yellow: -30 dB gives a brightness
            // of 0.5, hence red 180, green 63 and blue 120, while 0 dB gives full red and green
            // with no blue.
            const auto red = static_cast<std::uint32_t>(255 * std::sqrt(bright));
            const auto green = static_cast<std::uint32_t>(255 * bright * bright);
            const auto blue = static_cast<std::uint32_t>(120 * (1.0 - bright) * bright * 4.0);
            // Bin 0 sits at the bottom and each bin fills two rows, so 128 bins take up the lower
            // 256 rows.
            Put(picture, x, picture.h - 1 - bin * 2, 0xFF000000u | (red << 16) | (green << 8) | std::min(blue, 255u));
            Put(picture, x, picture.h - 2 - bin * 2, 0xFF000000u | (red << 16) | (green << 8) | std::min(blue, 255u));
        }
    }
}

}  // namespace

engine::Result<void> SaveSoundPicture(const std::vector<std::int16_t>& samples, const std::filesystem::path& file) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kWaveHeight + 2 * kBins, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!picture) return engine::Failure{fmt::format("No picture for '{0}': {1}", file.string(), SDL_GetError())};
    SDL_FillRect(picture, nullptr, 0xFF101018u);
    // An empty sound still yields a picture, with just the background.
    if (!samples.empty()) {
        DrawWave(*picture, samples);
        DrawSpectrogram(*picture, samples);
    }
    engine::Result<void> saved;
    if (const std::string problem = render::WritePngFile(file, picture->w, picture->h,
                                                         static_cast<const std::uint32_t*>(picture->pixels), picture->pitch);
        !problem.empty()) {
        saved = engine::Failure{fmt::format("The picture could not be saved to '{0}': {1}", file.string(), problem)};
    }
    // The result is kept until here so that the surface is freed whether or not the save
    // succeeded.
    SDL_FreeSurface(picture);
    return saved;
}

}  // namespace platform::audio
