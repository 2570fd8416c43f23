/*
 * Maps class names to functions that build dungeon parts, with a separate table for each named
 * kind of part. The Register templates wrap a concrete type T in a lambda that constructs it and
 * passes it through WithCookies; the Make methods later find that lambda by name and run it, which
 * gives the caller a new object to own. Registration has to come first. The Make methods are
 * const, so building parts leaves the tables as they were.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/model/CookieReceiver.h"
#include "dungeon/model/Gate.h"
#include "dungeon/model/StageParts.h"

namespace dungeon {

// A forward declaration is enough, because the makers only pass the environment on by reference.
class Environment;

// The closed set of classes a dungeon definition can name, keyed by the full
// class names the definition's short-name tables give
// (config::kDungeonRuntimeNamespace + class), with the stage and challenge
// classes the factory builds stages from. Makers create the object and hand
// it its cookies.
class DungeonPartRegistry {
public:
    using Cookies = std::vector<std::string>;
    using GoalMaker = std::function<std::unique_ptr<Goal>(Environment&, const Cookies&)>;
    using LosingConditionMaker = std::function<std::unique_ptr<LosingCondition>(Environment&, const Cookies&)>;
    using TriggerMaker = std::function<std::unique_ptr<Trigger>(Environment&, const Cookies&)>;
    using GateMaker = std::function<std::unique_ptr<Gate>(int32_t gateId, Environment&, const Cookies&)>;
    using StageActivatorMaker = std::function<std::unique_ptr<StageActivator>(Environment&, const Cookies&)>;
    using StageMaker = std::function<std::unique_ptr<Stage>(Environment&)>;
    using ChallengeMaker =
        std::function<std::unique_ptr<Challenge>(std::unique_ptr<Trigger> start, std::unique_ptr<Trigger> main)>;

    // DefaultGate under its full name.
    static DungeonPartRegistry WithShippedGates();

    // Constructor (environment), then SetCookies.
    template <class T>
        requires std::derived_from<T, Goal> && std::derived_from<T, CookieReceiver>
    void RegisterGoal(std::string fullClassName) {
        // Assigning through operator[] means a second registration under the same name replaces
        // the first maker without an error. The unique_ptr<T> the lambda returns converts to the
        // unique_ptr<Goal> that GoalMaker promises.
        goals_[std::move(fullClassName)] = [](Environment& environment, const Cookies& cookies) {
            return WithCookies<T>(std::make_unique<T>(environment), cookies);
        };
    }
    template <class T>
        requires std::derived_from<T, LosingCondition> && std::derived_from<T, CookieReceiver>
    void RegisterLosingCondition(std::string fullClassName) {
        losingConditions_[std::move(fullClassName)] = [](Environment& environment, const Cookies& cookies) {
            return WithCookies<T>(std::make_unique<T>(environment), cookies);
        };
    }
    // Constructor taking the battle services given here (none: no
    // arguments), then SetEnv, then SetCookies.
    template <class T, class... Services>
        requires std::derived_from<T, Trigger>
    void RegisterTrigger(std::string fullClassName, Services... services) {
        // The services are copied into the maker, so a pointer among them must stay valid at least
        // until the last trigger is made. The lambda is not mutable: T's constructor sees them as
        // const and cannot move them out, which lets the same maker run many times.
        triggers_[std::move(fullClassName)] = [services...](Environment& environment, const Cookies& cookies) {
            auto trigger = std::make_unique<T>(services...);
            // SetEnv comes before the cookies, so a SetCookies that needs the environment finds it
            // set.
            trigger->SetEnv(environment);
            return WithCookies<T>(std::move(trigger), cookies);
        };
    }
    // Constructor (gate id, environment), then SetCookies.
    template <class T>
        requires std::derived_from<T, Gate> && std::derived_from<T, CookieReceiver>
    void RegisterGate(std::string fullClassName) {
        // The id is an argument of the maker and not part of the registration, so one registered
        // class can serve gates with different ids.
        gates_[std::move(fullClassName)] = [](int32_t gateId, Environment& environment, const Cookies& cookies) {
            return WithCookies<T>(std::make_unique<T>(gateId, environment), cookies);
        };
    }
    // Constructor (environment, the battle services given here), then
    // SetCookies.
    template <class T, class... Services>
        requires std::derived_from<T, StageActivator> && std::derived_from<T, CookieReceiver>
    void RegisterStageActivator(std::string fullClassName, Services... services) {
        // Unlike a trigger, an activator gets the environment in its constructor, ahead of the
        // copied services, so no SetEnv step follows.
        stageActivators_[std::move(fullClassName)] = [services...](Environment& environment, const Cookies& cookies) {
            return WithCookies<T>(std::make_unique<T>(environment, services...), cookies);
        };
    }
    // A later call replaces the maker, and an empty function counts as none set, since MakeStage
    // tests for that.
    void SetStageMaker(StageMaker maker) { stageMaker_ = std::move(maker); }
    void SetChallengeMaker(ChallengeMaker maker) { challengeMaker_ = std::move(maker); }

    // The registered full class names of each part kind, in name order.
    std::vector<std::string> GoalNames() const { return NamesOf(goals_); }
    std::vector<std::string> LosingConditionNames() const { return NamesOf(losingConditions_); }
    std::vector<std::string> TriggerNames() const { return NamesOf(triggers_); }
    std::vector<std::string> GateNames() const { return NamesOf(gates_); }
    std::vector<std::string> StageActivatorNames() const { return NamesOf(stageActivators_); }

    // An unregistered name throws "No dungeon {kind} class named '{name}'".
    std::unique_ptr<Goal> MakeGoal(std::string_view className, Environment& environment, const Cookies& cookies) const;
    std::unique_ptr<LosingCondition> MakeLosingCondition(std::string_view className, Environment& environment,
                                                         const Cookies& cookies) const;
    std::unique_ptr<Trigger> MakeTrigger(std::string_view className, Environment& environment,
                                         const Cookies& cookies) const;
    std::unique_ptr<Gate> MakeGate(std::string_view className, int32_t gateId, Environment& environment,
                                   const Cookies& cookies) const;
    std::unique_ptr<StageActivator> MakeStageActivator(std::string_view className, Environment& environment,
                                                       const Cookies& cookies) const;
    // Without a stage or challenge class set these throw.
    std::unique_ptr<Stage> MakeStage(Environment& environment) const;
    std::unique_ptr<Challenge> MakeChallenge(std::unique_ptr<Trigger> start, std::unique_ptr<Trigger> main) const;

private:
    // The map compares keys byte by byte, so "B" comes before "a". The names are copies and stay
    // valid when the registry changes or goes away.
    template <class Maker>
    static std::vector<std::string> NamesOf(const std::map<std::string, Maker, std::less<>>& makers) {
        std::vector<std::string> names;
        names.reserve(makers.size());
        for (const auto& entry : makers) names.push_back(entry.first);
        return names;
    }

    // Last step of the makers for named parts. The cast picks CookieReceiver's SetCookies even
    // where T declares another function of that name that would hide it. If SetCookies throws, the
    // unique_ptr frees the new part.
    template <class T>
    static std::unique_ptr<T> WithCookies(std::unique_ptr<T> made, const Cookies& cookies) {
        static_cast<CookieReceiver&>(*made).SetCookies(cookies);
        return made;
    }

    // One map per kind lets the same class name appear under two kinds without a clash.
    std::map<std::string, GoalMaker, std::less<>> goals_;
    std::map<std::string, LosingConditionMaker, std::less<>> losingConditions_;
    std::map<std::string, TriggerMaker, std::less<>> triggers_;
    std::map<std::string, GateMaker, std::less<>> gates_;
    std::map<std::string, StageActivatorMaker, std::less<>> stageActivators_;
    StageMaker stageMaker_;
    ChallengeMaker challengeMaker_;
};

}  // namespace dungeon
