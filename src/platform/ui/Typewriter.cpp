/*
 * Shows a text on the owner's label up to a letter count worked out from the time elapsed. Play
 * resets the run and Update moves it on until the count reaches the total, when Finish shows the
 * rest and raises the event. TypedPrefix and LetterCount walk the text with the same two helpers,
 * so their counts agree.
 */
#include "platform/ui/Typewriter.h"

#include <cmath>
#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace platform::ui {

namespace {

// The end of the tag starting at `at`, past its ']'; `at` when no tag starts there.
std::size_t TagEnd(const std::string& text, std::size_t at) {
    if (text[at] != '[') return at;
    const std::size_t close = text.find(']', at + 1);
    // An opening bracket with no closing one is plain text and counts as a letter.
    return close == std::string::npos ? at : close + 1;
}

// The bytes of the UTF-8 letter starting at `at`.
std::size_t LetterBytes(const std::string& text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) ++end;
    return end - at;
}

}  // namespace

std::string TypedPrefix(const std::string& text, std::size_t letters) {
    std::string typed;
    std::size_t at = 0;
    std::size_t count = 0;
    while (at < text.size()) {
        const std::size_t tagEnd = TagEnd(text, at);
        if (tagEnd != at) {
            typed.append(text, at, tagEnd - at);
            at = tagEnd;
            continue;
        }
        // Tested after the tags, so those right behind the last letter are kept: "[b]Hi[/b]" gives
        // "[b]H" for 1 letter and the whole text for 2.
        if (count == letters) break;
        const std::size_t bytes = LetterBytes(text, at);
        typed.append(text, at, bytes);
        at += bytes;
        ++count;
    }
    return typed;
}

std::size_t LetterCount(const std::string& text) {
    std::size_t at = 0;
    std::size_t count = 0;
    while (at < text.size()) {
        const std::size_t tagEnd = TagEnd(text, at);
        if (tagEnd != at) {
            at = tagEnd;
            continue;
        }
        at += LetterBytes(text, at);
        ++count;
    }
    return count;
}

void Typewriter::Play(std::string text) {
    fullText_ = std::move(text);
    letters_ = LetterCount(fullText_);
    elapsed_ = 0.0f;
    active_ = true;
    Show(0);
    Update(0.0f);
}

void Typewriter::Finish() {
    if (!active_) return;
    Show(letters_);
    // Cleared before the event, so a handler may call Play and start a new run.
    active_ = false;
    onFinished.Raise();
}

void Typewriter::Update(float deltaTime) {
    if (!active_) return;
    elapsed_ += deltaTime;
    // The extra one shows the first letter at time zero: 0.06 s at 40 a second is 2.4, so 3
    // letters are due.
    const auto due = static_cast<std::size_t>(std::floor(elapsed_ * charsPerSecond)) + 1;
    if (due >= letters_) {
        Finish();
        return;
    }
    if (due != shown_) Show(due);
}

void Typewriter::Show(std::size_t letters) {
    shown_ = letters;
    if (Label* label = OwnerLabel()) label->text = TypedPrefix(fullText_, letters);
}

Label* Typewriter::OwnerLabel() const { return HasOwner() ? Owner().GetComponent<Label>() : nullptr; }

}  // namespace platform::ui
