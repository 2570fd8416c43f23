#pragma once

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// Points the first battle's lesson at the battle loaded in the application's
// scene, the designer values of the tutorial's tool asset and the analytics
// facade, each looked up when the lesson asks.
void BindFirstBattleSources(const platform::inject::InjectionBinder& application);

}  // namespace app
