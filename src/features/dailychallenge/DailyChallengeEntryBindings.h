#pragma once

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Binds, in the application's binder, what the daily challenge's entry asks
// of the game: the current hero, the tables, the remote maximum, the tooltip
// and the crystal payment, the battle random stream outside battle (which
// gives both the run's seed and its battle's seed, so one seed of the
// stream repeats a run), the preset hero's making, the challenge mode of the
// game, the save request, the load signal and the challenge's analytics
// (DailyChallengeMetric, shared with the battle). Needs the stand-ins, the
// shell's ports and the remote configuration bound first.
void BindDailyChallengeEntry(platform::inject::InjectionBinder& application);

}  // namespace features
