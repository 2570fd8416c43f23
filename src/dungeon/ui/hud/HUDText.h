#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle/view/HUDConfig.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/ObjectList.h"
#include "platform/tween/KeyframeCurve.h"

namespace platform::ui {
class Label;
}

namespace dungeon {

// A floating-text emitter above a fighter's head. Requests queue and become
// animated labels, at most one per frame: each rises, fades and grows along
// its curves over its life and then waits on a free list for reuse, so
// steady combat makes no new labels. Time is the scaled frame time the
// emitter's updates receive; a paused game freezes the texts.
class HUDText : public platform::engine::Component {
public:
    // A text, or a number shown with its sign rule (see FloatingNumberText).
    using Content = std::variant<std::string, float, int32_t>;

    struct Entry {
        float time = 0.0f;
        float offset = 0.0f;
        float val = 0.0f;
        platform::engine::Vector3 startOffset{};
        platform::ui::Label* label = nullptr;
        platform::engine::ObjectHandle object;
    };

    int depth = 10;
    // "{0}" stands for the text; empty shows the text as it is.
    std::string textFormat;
    float duration = 1.0f;
    float delayBetweenEntry = 0.15f;
    // The curves are read-only and shared: every emitter made in a battle
    // starts with the same defaults, which its template's curves replace.
    using Curve = std::shared_ptr<const platform::tween::KeyframeCurve>;
    float maxOffsetValue = 1.0f;
    Curve offsetCurve = DefaultOffsetCurve();
    Curve alphaCurve = DefaultAlphaCurve();
    float maxScaleValue = 1.0f;
    Curve scaleCurve = DefaultScaleCurve();
    platform::engine::Vector3 maxRandomStartOffset{30.0f, 10.0f, 0.0f};
    platform::engine::Vector3 shiftOffset{};
    // The seed of each entry's start offset (the battle's tick count); the
    // emitter's own frame count when unset. Never the battle's generator.
    std::function<int32_t()> viewSeed;

    // Rises from 0 to 40 over 3 s of its life.
    static const Curve& DefaultOffsetCurve();
    // Fades from opaque to clear over 3 s.
    static const Curve& DefaultAlphaCurve();
    // Grows from nothing to full size in a quarter of a second.
    static const Curve& DefaultScaleCurve();

    static constexpr int kNewLabelFontSize = 20;
    static constexpr float kMinScale = 0.001f;
    static constexpr float kStackStep = 0.75f;
    static constexpr float kStackCeiling = 70.0f;

    // Queues a request; it is shown on a later frame.
    void Add(Content content, const battle::HUDTextInfo& hudInfo);
    bool isVisible() const { return !live.empty(); }

    const platform::memory::ObjectList<Entry>& LiveEntries() const { return live; }
    std::size_t FreeEntryCount() const { return free.size(); }
    std::size_t QueuedCount() const { return queue.size() - queueHead; }
    // Labels made so far; reused ones are not counted again.
    int32_t LabelsMade() const { return counter; }

protected:
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    struct Request {
        Content content;
        battle::HUDTextInfo hudInfo;
    };

    void AddEntry(const Request& request);
    Entry& ObtainEntry();
    void Animate();

    // Emitters come and go with the fighters they float over: their lists
    // take the room ended ones left.
    platform::memory::ObjectList<Entry> live;
    platform::memory::ObjectList<Entry> free;
    platform::memory::ObjectList<Request> queue;
    std::size_t queueHead = 0;
    int32_t counter = 0;
    int32_t frames = 0;
    float now = 0.0f;
};

}  // namespace dungeon
