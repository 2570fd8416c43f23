#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/video/VideoPlayer.h"

namespace av {

// The video player of a scene object: its clip's time moves on with the
// object's updates.
class VideoPlayback final : public platform::engine::Component {
public:
    platform::video::VideoPlayer& Player() { return player_; }

protected:
    void Update(float deltaTime) override { player_.Update(deltaTime); }
    void OnDestroy() override { player_.Stop(); }

private:
    platform::video::VideoPlayer player_;
};

}  // namespace av
