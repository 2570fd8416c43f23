/*
 * Creates dungeon parts by class name: the Make methods for named parts look up a maker in the map
 * of their own kind through FindMaker and call it at once with the environment and cookies. Stage
 * and challenge take no name, as the registry holds one maker for each of them. WithShippedGates
 * fills in a single gate, so makers for other parts must be registered before a definition that
 * names them is built.
 */
#include "dungeon/factory/DungeonPartRegistry.h"

#include <fmt/format.h>

#include "config/dungeon/definition/ShortNameMapping.h"
#include "core/Errors.h"
#include "dungeon/model/DefaultGate.h"

namespace dungeon {
namespace {

template <class Makers>
const typename Makers::mapped_type& FindMaker(const Makers& makers, std::string_view kind, std::string_view className) {
    // The maps compare with std::less<>, so the string_view is looked up directly, with no
    // temporary std::string. The match is exact, letter case included.
    const auto found = makers.find(className);
    if (found == makers.end()) {
        throw core::InvalidOperationError(fmt::format("No dungeon {0} class named '{1}'", kind, className));
    }
    return found->second;
}

}  // namespace

DungeonPartRegistry DungeonPartRegistry::WithShippedGates() {
    DungeonPartRegistry registry;
    // GateClassName supplies the key, and MakeGate has to be given that same string to find this
    // maker.
    registry.RegisterGate<DefaultGate>(config::GateClassName("Default"));
    return registry;
}

std::unique_ptr<Goal> DungeonPartRegistry::MakeGoal(std::string_view className, Environment& environment,
                                                    const Cookies& cookies) const {
    return FindMaker(goals_, "goal", className)(environment, cookies);
}

std::unique_ptr<LosingCondition> DungeonPartRegistry::MakeLosingCondition(std::string_view className,
                                                                          Environment& environment,
                                                                          const Cookies& cookies) const {
    return FindMaker(losingConditions_, "losing condition", className)(environment, cookies);
}

std::unique_ptr<Trigger> DungeonPartRegistry::MakeTrigger(std::string_view className, Environment& environment,
                                                          const Cookies& cookies) const {
    return FindMaker(triggers_, "trigger", className)(environment, cookies);
}

std::unique_ptr<Gate> DungeonPartRegistry::MakeGate(std::string_view className, int32_t gateId,
                                                    Environment& environment, const Cookies& cookies) const {
    return FindMaker(gates_, "gate", className)(gateId, environment, cookies);
}

std::unique_ptr<StageActivator> DungeonPartRegistry::MakeStageActivator(std::string_view className,
                                                                        Environment& environment,
                                                                        const Cookies& cookies) const {
    return FindMaker(stageActivators_, "stage activator", className)(environment, cookies);
}

std::unique_ptr<Stage> DungeonPartRegistry::MakeStage(Environment& environment) const {
    // Calling an empty std::function would throw std::bad_function_call, which says nothing about
    // the part that was not set.
    if (!stageMaker_) throw core::InvalidOperationError("No dungeon stage class registered");
    return stageMaker_(environment);
}

std::unique_ptr<Challenge> DungeonPartRegistry::MakeChallenge(std::unique_ptr<Trigger> start,
                                                              std::unique_ptr<Trigger> main) const {
    // The triggers arrive by value, so the caller has given them up even when this throws, and
    // they are destroyed with the parameters.
    if (!challengeMaker_) throw core::InvalidOperationError("No dungeon challenge class registered");
    return challengeMaker_(std::move(start), std::move(main));
}

}  // namespace dungeon
