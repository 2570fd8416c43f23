#pragma once

#include <string_view>

#include "platform/inject/Command.h"

namespace app {

// Applies the player's stored settings each time the title becomes ready:
// music and sound mutes, the frame-rate meter, then the stored language.
class InitSettingCmd final : public platform::inject::Command<> {
public:
    void Execute() override;

    // Makes the language current when it is not empty and the texts have it
    // (a region suffix may differ); otherwise the language stays.
    static void ApplyChangeLanguage(std::string_view language);
};

}  // namespace app
