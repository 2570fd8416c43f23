/*
 * Turns queued requests into floating labels and moves them until their time runs out. Update
 * advances the clock, takes at most one request, drops live entries whose object is gone and then
 * animates the rest. An entry moves between the live list and the free list and keeps its label on
 * the way. The live list stays in order of addition, which the stacking of close texts relies on.
 */
#include "dungeon/ui/hud/HUDText.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/hud/HUDTextFormat.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace dungeon {

namespace {

platform::engine::Color TimesColor(const platform::engine::Color& a, const platform::engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// Built on the first call and shared from then on; the curve is const, so an emitter that needs
// another one replaces its own pointer.
const HUDText::Curve& HUDText::DefaultOffsetCurve() {
    static const Curve curve = std::make_shared<const platform::tween::KeyframeCurve>(
        std::vector<platform::tween::CurveKey>{{0.0f, 0.0f}, {3.0f, 40.0f}});
    return curve;
}

const HUDText::Curve& HUDText::DefaultAlphaCurve() {
    static const Curve curve = std::make_shared<const platform::tween::KeyframeCurve>(
        std::vector<platform::tween::CurveKey>{{1.0f, 1.0f}, {3.0f, 0.0f}});
    return curve;
}

const HUDText::Curve& HUDText::DefaultScaleCurve() {
    static const Curve curve = std::make_shared<const platform::tween::KeyframeCurve>(
        std::vector<platform::tween::CurveKey>{{0.0f, 0.0f}, {0.25f, 1.0f}});
    return curve;
}

void HUDText::Add(Content content, const battle::HUDTextInfo& hudInfo) {
    queue.push_back(Request{std::move(content), hudInfo});
}

// Reuses the entry freed last, or makes a new label under the emitter. Either way the entry's time
// is now, while val, startOffset and the text are left for AddEntry to fill. The returned
// reference points into live and holds only until that list changes.
HUDText::Entry& HUDText::ObtainEntry() {
    if (!free.empty()) {
        Entry& entry = live.emplace_back(std::move(free.back()));
        free.pop_back();
        entry.time = now;
        entry.offset = 0.0f;
        entry.label->depth = depth;
        entry.label->Owner().SetActive(true);
        return entry;
    }
    platform::engine::SceneObject& object =
        Owner().OwnerScene().CreateObject(std::to_string(counter), &Owner());
    ++counter;
    object.SetLayer(Owner().Layer());
    auto& label = object.AddComponent<platform::ui::Label>();
    label.fontSize = kNewLabelFontSize;
    label.overflow = platform::ui::Label::Overflow::ResizeFreely;
    label.depth = depth;
    object.GetTransform().SetLocalScale({kMinScale, kMinScale, kMinScale});
    return live.emplace_back(Entry{now, 0.0f, 0.0f, {}, &label, object.Handle()});
}

void HUDText::AddEntry(const Request& request) {
    std::string text;
    float number = 0.0f;
    if (const auto* value = std::get_if<float>(&request.content)) {
        number = *value;
        text = FloatingNumberText(number);
    } else if (const auto* whole = std::get_if<int32_t>(&request.content)) {
        number = static_cast<float>(*whole);
        text = FloatingNumberText(number);
    } else {
        text = std::get<std::string>(request.content);
    }

    Entry& entry = ObtainEntry();
    entry.val = number;
    platform::ui::Label& label = *entry.label;
    const battle::HUDTextInfo& style = request.hudInfo;
    label.color = TimesColor(style.color, style.gradientTop);
    label.gradientBottom = TimesColor(style.color, style.gradientBot);
    label.outlineColor = style.outlineColor;
    label.fontSize = style.size;
    label.outlineWidth = style.outlineSize;

    // A new generator for each entry makes the random offset depend on the seed and the ranges,
    // not on how many texts came before.
    platform::engine::Random random(viewSeed ? viewSeed() : frames);
    // The draw is a whole percentage of the range: 50 with a range of 30 gives 15, and -50 gives
    // -15.
    const auto draw = [&random](float range) { return static_cast<float>(random.Range(-100, 100)) * range / 100.0f; };
    const float x = draw(maxRandomStartOffset.x);
    const float y = draw(maxRandomStartOffset.y);
    const float z = draw(maxRandomStartOffset.z);
    entry.startOffset = platform::engine::Vector3{x, y, z} + shiftOffset;

    // The new entry is already last in live, so its predecessor is at size - 2. If that one began
    // less than delayBetweenEntry ago, the new text starts above it: a previous label at y 12 with
    // font size 20 gives 12 + 0.75 * 20 = 27. From 70 above shiftOffset.y the random height is
    // kept, which stops a burst from climbing without end.
    if (live.size() >= 2) {
        const Entry& previous = live[live.size() - 2];
        if (entry.time - previous.time < delayBetweenEntry) {
            const float stacked = previous.label->GetTransform().LocalPosition().y +
                                  kStackStep * static_cast<float>(previous.label->fontSize);
            if (stacked < shiftOffset.y + kStackCeiling) entry.startOffset.y = stacked;
        }
    }
    label.text = ApplyTextFormat(textFormat, text);
}

void HUDText::Animate() {
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t index = live.size(); index-- > 0;) {
        Entry& entry = live[index];
        const float t = now - entry.time;
        // The curves are read at the share of life passed, not in seconds: with a duration of 2, a
        // label 0.5 s old is at 0.25, where the default scale curve reaches 1.
        const float u = t / duration;
        platform::engine::Transform& transform = entry.label->GetTransform();
        entry.offset = offsetCurve->Evaluate(u) * maxOffsetValue;
        transform.SetLocalPosition({entry.startOffset.x, entry.startOffset.y + entry.offset, entry.startOffset.z});
        entry.label->alpha = alphaCurve->Evaluate(u);
        const float scale = std::max(kMinScale, scaleCurve->Evaluate(u) * maxScaleValue);
        transform.SetLocalScale({scale, scale, scale});
        if (t > duration) {
            entry.label->Owner().SetActive(false);
            free.push_back(std::move(entry));
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            // Turns labels back on after OnDisable; their text was cleared there, so they stay
            // blank until they expire.
            entry.label->SetEnabled(true);
        }
    }
}

void HUDText::Update(float deltaTime) {
    now += deltaTime;
    ++frames;
    // queueHead marks the next request, so taking one shifts nothing; the list is cleared once the
    // last is taken.
    if (queueHead < queue.size()) {
        AddEntry(queue[queueHead]);
        if (++queueHead == queue.size()) {
            queue.clear();
            queueHead = 0;
        }
    }
    // Most emitters have no text in the air most frames.
    if (live.empty()) return;
    // Labels destroyed with their objects are dropped.
    std::erase_if(live, [](const Entry& entry) { return entry.object.Get() == nullptr; });
    Animate();
}

void HUDText::OnDisable() {
    // Must come before the loop, since label is a raw pointer that dangles once its object is
    // gone.
    std::erase_if(live, [](const Entry& entry) { return entry.object.Get() == nullptr; });
    for (Entry& entry : live) {
        entry.label->text.clear();
        entry.label->SetEnabled(false);
    }
}

}  // namespace dungeon
