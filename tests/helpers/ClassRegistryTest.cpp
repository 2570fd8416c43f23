/*
 * Exercises a registry that builds objects of one base type from a class name in text and a fixed
 * list of constructor arguments. A small family of actions is registered under dotted and plain
 * names, then created through a helper that joins namespace and class name and returns the kind
 * asked for. The tests cover creation, the error for each way it can fail, and the refusal of
 * unusable registrations.
 */
#include "helpers/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace helpers {
namespace GAME_FILE_LOCAL {

struct Action {
    // Virtual so that an object held as an Action is destroyed as its real type.
    virtual ~Action() = default;
    virtual std::string Describe() const = 0;
};

struct Attack : Action {
    Attack(int power, std::string target) : power(power), target(std::move(target)) {}
    std::string Describe() const override { return "attack " + target + " for " + std::to_string(power); }
    int power;
    std::string target;
};

struct Flee : Action {
    // Ignores both values but must accept them, because the registry passes the same argument list
    // to every class.
    Flee(int, std::string) {}
    std::string Describe() const override { return "flee"; }
};

struct Broken : Action {
    Broken(int, std::string) { throw std::runtime_error("cannot build"); }
    // Never reached, as the constructor always throws; without it the class would be abstract and
    // could not be built.
    std::string Describe() const override { return ""; }
};

using Actions = ClassRegistry<Action, int, std::string>;

Actions MakeActions() {
    // This text is the family name that the error messages quote.
    Actions registry("AI actions");
    registry.Register<Attack>("Game.AI.Attack");
    registry.Register<Flee>("Flee");
    registry.Register<Broken>("Game.AI.Broken");
    return registry;
}

TEST(ClassRegistry, MakesRegisteredClassesByFullName) {
    const Actions registry = MakeActions();
    auto attack = Utils::CreateInstance<Attack>(registry, "Game.AI", "Attack", 7, std::string("boss"));
    EXPECT_EQ(attack->Describe(), "attack boss for 7");
    // With an empty namespace the name is looked up as "Flee", without a leading dot.
    auto flee = Utils::CreateInstance<Action>(registry, "", "Flee", 0, std::string());
    EXPECT_EQ(flee->Describe(), "flee");
    EXPECT_TRUE(registry.Contains("Game.AI.Attack"));
    EXPECT_FALSE(registry.Contains("Attack"));
}

TEST(ClassRegistry, EveryFailureIsAnErrorNamingTheFamilyAndTheClass) {
    const Actions registry = MakeActions();
    try {
        (void)Utils::CreateInstance<Action>(registry, "Game.AI", "Dance", 0, std::string());
        FAIL();
    } catch (const core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "No class 'Game.AI.Dance' is registered among the AI actions");
    }
    try {
        (void)Utils::CreateInstance<Attack>(registry, "", "Flee", 0, std::string());
        FAIL();
    } catch (const core::InvalidCastError& error) {
        EXPECT_STREQ(error.what(), "Class 'Flee' of the AI actions is not of the kind asked for");
    }
    // The constructor's own exception reaches the caller unchanged.
    EXPECT_THROW((void)Utils::CreateInstance<Action>(registry, "Game.AI", "Broken", 0, std::string()), std::runtime_error);
    // The namespace is part of the name: the same class name elsewhere is unknown.
    EXPECT_THROW((void)Utils::CreateInstance<Action>(registry, "Other", "Flee", 0, std::string()), core::ArgumentError);
}

TEST(ClassRegistry, ANameRegisteredTwiceIsRefused) {
    Actions registry = MakeActions();
    try {
        registry.Register<Flee>("Game.AI.Attack");
        FAIL();
    } catch (const core::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Class 'Game.AI.Attack' is registered twice among the AI actions");
    }
    // The refused registration left the first one in place: the name still builds an Attack, not a
    // Flee.
    EXPECT_EQ(Utils::CreateInstance<Action>(registry, "Game.AI", "Attack", 1, std::string("x"))->Describe(),
              "attack x for 1");
    EXPECT_THROW(registry.Register("Empty", nullptr), core::ArgumentError);
}

}  // namespace
}  // namespace helpers
