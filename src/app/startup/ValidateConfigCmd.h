#pragma once

#include "platform/inject/Command.h"

namespace app {

// A start-up step kept in its chains that does nothing when run. CheckConfig
// reads the tables whose rows are cross-checked on load, so their faults
// show in the log.
class ValidateConfigCmd final : public platform::inject::Command<> {
public:
    void Execute() override {}

    void CheckConfig();
};

}  // namespace app
