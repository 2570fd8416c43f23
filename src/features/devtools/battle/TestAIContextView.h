#pragma once

#include <memory>

#include "platform/engine/scene/Component.h"

namespace features {

class TestAIContext;

// The standalone AI test scene's context view ("TestAIContextView", no
// fields): at its first frame, once every object of the scene is made, it
// starts a TestAIContext under the application's (the root) context with the battle seed the watched run
// hands out (else the clock's); views below it register with that context.
// When the object goes, the context is removed through the root.
class TestAIContextView final : public platform::engine::Component {
public:
    TestAIContextView();
    ~TestAIContextView() override;

    // Null before the first frame, when the context could not start, and
    // once the object has gone.
    TestAIContext* GetContext() const { return context.get(); }

private:
    void Start() override;
    void OnDestroy() override;

    std::unique_ptr<TestAIContext> context;
};

}  // namespace features
