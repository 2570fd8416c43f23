#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// The developer scene's reminder panel: a number typed in its field (0 at
// first) sets a moment of the test reminders' source, its day length or a
// fixed now; the scheduler switches between that source and the game's
// (the choice also holds for a scheduler made later, by the game's start
// after this scene). A text that is no whole number is ignored. Developer
// builds make the test source with the panel; without it the panel does
// nothing.
class TestInfoInput final : public platform::engine::Component {
public:
    platform::engine::ObjectHandle field, btn_stamina, btn_nextDay, btn_unspentSp, btn_vendor, btn_vod, btn_currentTime,
        btn_releaseTime, btn_dayInMillis, btn_useTestInfo, btn_useDefaultInfo, btn_increase, btn_decrease;
    dungeon::ControlLinks links;

    // The field's whole number; none for any other text.
    static std::optional<int64_t> ParseNumber(const std::string& text);

private:
    void Start() override;
    std::optional<int64_t> Number() const;
    // Runs the change with the field's number on the test source, when
    // both are there.
    template <class Change>
    void OnNumber(const platform::engine::ObjectHandle& button, Change change);
    void Step(int64_t by);
    void Use(bool test);
};

}  // namespace features
