#pragma once

#include <filesystem>
#include <memory>

#include "platform/engine/Result.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/RenderDevice.h"

namespace platform::render {

// A picture of that many pixels drawn by SDL2's software renderer, whose
// frames SavePng writes (screenshots). It needs no display, so headless runs
// make one too. Fails, saying why, for a size below 1 pixel or a missing font.
engine::Result<std::unique_ptr<RenderDevice>> CreateOffscreenRenderDevice(
    int width, int height, const std::filesystem::path& fontFolder = FontMetrics::DefaultFontFolder());

}  // namespace platform::render
