#pragma once

#include <cstddef>
#include <string>

#include "platform/engine/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class Label;

// Types a label's text out letter by letter. Markup tags ("[b]",
// "[D8D2C1FF]") are written whole and count as no letter, so a coloured
// line stays coloured while it is typed. The finished event is raised once
// per run, when the last letter shows or Finish() cuts the run short.
class Typewriter : public engine::Component {
public:
    float charsPerSecond = 40.0f;
    UiEvent<> onFinished;

    // Starts typing `text` on the owner's label from its first letter; one
    // step runs at once.
    void Play(std::string text);
    // Shows the whole text now.
    void Finish();
    bool IsActive() const { return active_; }
    // The letters shown so far.
    std::size_t Shown() const { return shown_; }

protected:
    void Update(float deltaTime) override;

private:
    void Show(std::size_t letters);
    Label* OwnerLabel() const;

    std::string fullText_;
    std::size_t shown_ = 0;
    std::size_t letters_ = 0;
    float elapsed_ = 0.0f;
    bool active_ = false;
};

// The text as typed out up to `letters` letters, with every tag before the
// next letter kept; markup tags are counted as no letter.
std::string TypedPrefix(const std::string& text, std::size_t letters);
// The letters of the text outside markup tags.
std::size_t LetterCount(const std::string& text);

}  // namespace platform::ui
