#pragma once

namespace core {
class BlackBoard;
}
namespace platform::engine {
class AssetStore;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// What the battle screen's views read besides the signals: the battle's
// blackboard (its entity world and run records) and the assets their parts
// are made from. Either is null where the context binds none.
struct ScreenViewServices {
    const core::BlackBoard* board = nullptr;
    platform::engine::AssetStore* assets = nullptr;

    static ScreenViewServices Of(const platform::inject::InjectionBinder& binder);
};

}  // namespace dungeon
