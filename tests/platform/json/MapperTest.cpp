/*
 * Defines small record types with field tables, then drives them through Write, Read and DeepClone
 * to pin down the exact text, the values read back and the error messages. A record's JsonFields
 * table names its members in the order they are written, while the TypeRegistry of a base class
 * ties class names to the classes a "__type__" hint may create. The Mapper fixture fills those
 * registries before each test, and the cases rely on it for hinted values and for bases that may
 * stand without a hint. The last tests count allocations: a first run leaves spare memory behind,
 * and the second run is measured.
 */
#include "platform/json/Mapper.h"
#include "platform/json/JsonOperations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/json/OrderedMap.h"
#include "support/core/AllocationCounter.h"
#include "support/platform/DynamicType.h"

namespace platform::json {
namespace GAME_FILE_LOCAL {

// A small polymorphic family: effects held through their base class.
struct Effect {
    // The virtual destructor makes the class polymorphic, which typeid and dynamic_cast need to
    // find the class of the object, and lets a unique_ptr to the base destroy a derived object
    // properly.
    virtual ~Effect() = default;
    // The default is not zero, so tests can tell a default-constructed effect from one whose
    // members were cleared.
    float duration = 1.0f;
    int32_t level = 0;
    static const FieldTable<Effect>& JsonFields() {
        // The table is a function-local static: it is built at the first call, and each later call
        // returns the same object by reference. The other records follow the same pattern.
        static const auto table = FieldTable<Effect>("Effect").Field("duration", &Effect::duration).Field("level", &Effect::level);
        return table;
    }
};

struct ImmuneEffect : Effect {
    bool againstStun = false;
    std::vector<int32_t> kinds;
    static const FieldTable<ImmuneEffect>& JsonFields() {
        // Members takes over the base's fields first, so "duration" and "level" are written ahead
        // of the class's own keys. Moving that call would change the text the tests compare.
        static const auto table = FieldTable<ImmuneEffect>("ImmuneEffect")
                                      .Members(Effect::JsonFields())
                                      .Field("againstStun", &ImmuneEffect::againstStun)
                                      .Field("kinds", &ImmuneEffect::kinds);
        return table;
    }
};

struct ShieldEffect : Effect {
    double absorb = 0;
    static const FieldTable<ShieldEffect>& JsonFields() {
        static const auto table =
            FieldTable<ShieldEffect>("ShieldEffect").Members(Effect::JsonFields()).Field("absorb", &ShieldEffect::absorb);
        return table;
    }
};

// Derives from Effect but is never registered.
struct SecretEffect : Effect {
    // It has a complete table, so when a write refuses it, the missing registration is the reason
    // and not missing fields.
    static const FieldTable<SecretEffect>& JsonFields() {
        static const auto table = FieldTable<SecretEffect>("SecretEffect").Members(Effect::JsonFields());
        return table;
    }
};

// An abstract family.
struct Shape {
    virtual ~Shape() = default;
    // Being pure virtual, this keeps Shape from being created, so an object read into a Shape
    // pointer must carry a hint that names a concrete class.
    virtual int Corners() const = 0;
    static const FieldTable<Shape>& JsonFields() {
        static const auto table = FieldTable<Shape>("Shape");
        return table;
    }
};

struct Square : Shape {
    float side = 0;
    int Corners() const override { return 4; }
    static const FieldTable<Square>& JsonFields() {
        static const auto table = FieldTable<Square>("Square").Members(Shape::JsonFields()).Field("side", &Square::side);
        return table;
    }
};

// A class outside the Effect family, registered under its own base.
struct Unrelated : Shape {
    int Corners() const override { return 0; }
    static const FieldTable<Unrelated>& JsonFields() {
        // Registered as a Shape, its name is known to one registry but not to the Effect one,
        // which the error case for a hint inside a list depends on.
        static const auto table = FieldTable<Unrelated>("Unrelated");
        return table;
    }
};

// A concrete base of which only the derived class is registered.
struct Section {
    // Section can be created, unlike Shape, yet the fixture does not register it. This separates
    // "cannot be made" from "may not be made without a hint".
    virtual ~Section() = default;
    int32_t size = 0;
    static const FieldTable<Section>& JsonFields() {
        static const auto table = FieldTable<Section>("Section").Field("size", &Section::size);
        return table;
    }
};

struct NamedSection : Section {
    std::string name;
    static const FieldTable<NamedSection>& JsonFields() {
        static const auto table = FieldTable<NamedSection>("NamedSection").Members(Section::JsonFields()).Field("name", &NamedSection::name);
        return table;
    }
};

struct SectionHolder {
    std::vector<std::unique_ptr<Section>> sections;
    static const FieldTable<SectionHolder>& JsonFields() {
        static const auto table = FieldTable<SectionHolder>("SectionHolder").Field("sections", &SectionHolder::sections);
        return table;
    }
};

// Covers the places where a polymorphic pointer can stand: a plain member, a list element, a map
// value, and a member whose declared class is abstract.
struct EffectHolder {
    std::unique_ptr<Effect> effect;
    std::vector<std::unique_ptr<Effect>> chain;
    OrderedMap<std::unique_ptr<Effect>> byName;
    std::unique_ptr<Shape> shape;
    static const FieldTable<EffectHolder>& JsonFields() {
        static const auto table = FieldTable<EffectHolder>("EffectHolder")
                                      .Field("effect", &EffectHolder::effect)
                                      .Field("chain", &EffectHolder::chain)
                                      .Field("byName", &EffectHolder::byName)
                                      .Field("shape", &EffectHolder::shape);
        return table;
    }
};

// The values leave a gap between 0 and 3, so a mapping by position instead of by value would write
// 1 for Flyer and be noticed.
enum class Kind : int32_t { Walker = 0, Flyer = 3 };

struct Trajectory {
    engine::Vector2 offset;
    float speed = 0;
    static const FieldTable<Trajectory>& JsonFields() {
        static const auto table =
            FieldTable<Trajectory>("Trajectory").Field("offset", &Trajectory::offset).Field("speed", &Trajectory::speed);
        return table;
    }
};

struct Spawner {
    // Several defaults here differ from zero or empty, so that a member missing from the text,
    // which keeps its default, can be told from one that was reset.
    float suicideAfterSeconds = 9999;
    std::string monsterId = "none";
    int32_t count = 1;
    int64_t seed = 0;
    double weight = 0;
    bool mirrored = false;
    Kind kind = Kind::Walker;
    engine::Vector3 scale{1, 1, 1};
    std::optional<std::string> note;
    std::vector<Trajectory> trajectories;
    OrderedMap<int32_t> counts;
    // Held by value, so it can be nothing but an Effect; a hint naming a derived class has to be
    // refused here even though the class is registered.
    Effect effect;
    static const FieldTable<Spawner>& JsonFields() {
        static const auto table = FieldTable<Spawner>("Spawner")
                                      .Field("suicideAfterSeconds", &Spawner::suicideAfterSeconds)
                                      .Field("monsterId", &Spawner::monsterId)
                                      .Field("count", &Spawner::count)
                                      .Field("seed", &Spawner::seed)
                                      .Field("weight", &Spawner::weight)
                                      .Field("mirrored", &Spawner::mirrored)
                                      .Field("kind", &Spawner::kind)
                                      .Field("scale", &Spawner::scale)
                                      .Field("note", &Spawner::note)
                                      .Field("trajectories", &Spawner::trajectories)
                                      .Field("counts", &Spawner::counts)
                                      .Field("effect", &Spawner::effect);
        return table;
    }
};

// Properties: a getter and setter pair, and a computed value.
struct Ledger {
    int32_t gained = 0;
    int32_t spent = 0;
    int32_t Gained() const { return gained; }
    void SetGained(int32_t value) { gained = value; }
    // Computed from the two fields and given no setter in the table. It is written, but a value
    // for it in a text has nowhere to go.
    int32_t Delta() const { return gained - spent; }
    static const FieldTable<Ledger>& JsonFields() {
        static const auto table = FieldTable<Ledger>("Ledger")
                                      .Property("Delta", &Ledger::Delta)
                                      .Property("Gained", &Ledger::Gained, &Ledger::SetGained)
                                      .Field("spent", &Ledger::spent);
        return table;
    }
};

// A chain as deep as its caller makes it.
struct Link {
    std::unique_ptr<Link> next;
    static const FieldTable<Link>& JsonFields() {
        // The table describes a member of its own class, so reading and writing call themselves
        // once per link and the depth of the text equals the length of the chain.
        static const auto table = FieldTable<Link>("Link").Field("next", &Link::next);
        return table;
    }
};

// Members the table leaves out, and an optional that may hold a null.
struct Draft {
    int32_t kept = 0;
    int32_t scratch = 0;  // not in the table
    // This can be empty in two ways, as no value or as a value holding a null pointer. Both come
    // out as null, so the text cannot tell them apart.
    std::optional<std::unique_ptr<Effect>> maybe;
    static const FieldTable<Draft>& JsonFields() {
        static const auto table = FieldTable<Draft>("Draft").Field("kept", &Draft::kept).Field("maybe", &Draft::maybe);
        return table;
    }
};

// Numbers with a codec of their own, which reads them back in order.
struct SortedNumbers {
    std::vector<int32_t> numbers;
};

struct Tally {
    SortedNumbers seen;
    static const FieldTable<Tally>& JsonFields() {
        static const auto table = FieldTable<Tally>("Tally").Field("seen", &Tally::seen);
        return table;
    }
};

// A record of numbers only, nested two deep.
struct Knot {
    float at = 0.0f;
    float value = 0.0f;
    static const FieldTable<Knot>& JsonFields() {
        static const auto table = FieldTable<Knot>("Knot").Field("at", &Knot::at).Field("value", &Knot::value);
        return table;
    }
};

// With numbers alone in it, a Track owns no heap memory, so an allocation counted while one is
// read comes from the reading itself.
struct Track {
    Knot from;
    Knot to;
    int32_t loops = 0;
    static const FieldTable<Track>& JsonFields() {
        static const auto table =
            FieldTable<Track>("Track").Field("from", &Track::from).Field("to", &Track::to).Field("loops", &Track::loops);
        return table;
    }
};

}  // namespace GAME_FILE_LOCAL

// A specialisation has to stand in a namespace that encloses the template, so the file's local
// namespace is closed before it and opened again after it.
template <>
struct ValueCodec<GAME_FILE_LOCAL::SortedNumbers> {
    static void Write(const GAME_FILE_LOCAL::SortedNumbers& value, WriteContext& context) {
        ValueCodec<std::vector<int32_t>>::Write(value.numbers, context);
    }
    static void Read(const Json& json, GAME_FILE_LOCAL::SortedNumbers& value, ReadContext& context) {
        ValueCodec<std::vector<int32_t>>::Read(json, value.numbers, context);
        // Sorting happens on reading and not on writing, so a value and what its text reads back
        // as can differ: 3, 1, 2 is written in that order and comes back as 1, 2, 3. A clone made
        // by plain copying would miss this.
        std::sort(value.numbers.begin(), value.numbers.end());
    }
};

namespace GAME_FILE_LOCAL {

class Mapper : public testing::Test {
protected:
    // Runs before each test, while the registries are shared by the whole process. The repeated
    // calls work because registering the same class under the same name again is accepted. Effect
    // is registered under itself, which allows plain effects without a hint; Section is left out
    // on purpose of the refusal tests.
    void SetUp() override {
        TypeRegistry<Effect>::Instance().Register<Effect>("Game.Effect, game");
        TypeRegistry<Effect>::Instance().Register<ImmuneEffect>("Game.ImmuneEffect, game");
        TypeRegistry<Effect>::Instance().Register<ShieldEffect>("Game.ShieldEffect, game");
        TypeRegistry<Shape>::Instance().Register<Square>("Game.Square, game");
        TypeRegistry<Shape>::Instance().Register<Unrelated>("Game.Unrelated, game");
        TypeRegistry<Section>::Instance().Register<NamedSection>("Game.NamedSection, game");
    }

    template <typename T>
    static T ReadOk(const std::string& text) {
        auto result = Read<T>(text);
        EXPECT_TRUE(result.Ok()) << result.ErrorMessage();
        // The value is moved out of the result because records holding unique_ptr members cannot
        // be copied.
        return std::move(result).Value();
    }

    // Counterpart of ReadOk for texts that must be refused; it hands back the message so that the
    // caller can compare it in full.
    template <typename T>
    static std::string ReadError(const std::string& text) {
        auto result = Read<T>(text);
        EXPECT_FALSE(result.Ok()) << "accepted " << text;
        return result.ErrorMessage();
    }
};

TEST_F(Mapper, HintedMemberComesBackAsItsDerivedClass) {
    EffectHolder holder;
    auto immune = std::make_unique<ImmuneEffect>();
    immune->duration = 2.5f;
    immune->againstStun = true;
    immune->kinds = {3, 1, 2};
    holder.effect = std::move(immune);

    const std::string text = Write(holder);
    // The hint wraps the value: the class name comes first in "__type__", and the members move
    // into "__value__". Within it the base's members lead, and the kinds keep their order. Empty
    // containers and a null pointer are still written.
    EXPECT_EQ(text,
              R"({"effect":{"__type__":"Game.ImmuneEffect, game","__value__":{"duration":2.5,"level":0,"againstStun":true,)"
              R"("kinds":[3,1,2]}},"chain":[],"byName":{},"shape":null})");

    const auto back = ReadOk<EffectHolder>(text);
    const auto* read = dynamic_cast<const ImmuneEffect*>(back.effect.get());
    // ASSERT ends the test here if the class was lost, before the pointer is used below.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->duration, 2.5f);
    EXPECT_TRUE(read->againstStun);
    EXPECT_EQ(read->kinds, (std::vector<int32_t>{3, 1, 2}));
}

TEST_F(Mapper, ListElementsAndMapValuesCarryTheirOwnHints) {
    EffectHolder holder;
    holder.chain.push_back(std::make_unique<Effect>());
    holder.chain.push_back(std::make_unique<ShieldEffect>());
    // A null among the elements must keep its place, so the list comes back with three entries and
    // not two.
    holder.chain.push_back(nullptr);
    holder.byName.Set("b", std::make_unique<ImmuneEffect>());
    holder.byName.Set("a", std::make_unique<Effect>());
    holder.shape = std::make_unique<Square>();

    const auto back = ReadOk<EffectHolder>(Write(holder));
    ASSERT_EQ(back.chain.size(), 3u);
    EXPECT_EQ(test_support::DynamicType(*back.chain[0]), typeid(Effect));
    EXPECT_EQ(test_support::DynamicType(*back.chain[1]), typeid(ShieldEffect));
    EXPECT_EQ(back.chain[2], nullptr);
    ASSERT_EQ(back.byName.Count(), 2u);
    // "b" was set before "a", so finding it first shows that the map's order survives the round
    // trip.
    EXPECT_EQ(back.byName.begin()->first, "b");
    // Find gives a pointer to the stored unique_ptr, hence the two dereferences to reach the
    // effect itself.
    EXPECT_EQ(test_support::DynamicType(**back.byName.Find("b")), typeid(ImmuneEffect));
    EXPECT_EQ(test_support::DynamicType(**back.byName.Find("a")), typeid(Effect));
    EXPECT_EQ(back.shape->Corners(), 4);
}

// A hint is written just where the object's class differs from the declared one. Here both a
// pointer and a value member hold a plain Effect, so the texts stay free of hints.
TEST_F(Mapper, ValueOfTheDeclaredClassCarriesNoHint) {
    EffectHolder holder;
    holder.effect = std::make_unique<Effect>();
    holder.chain.push_back(std::make_unique<Effect>());
    Spawner spawner;
    EXPECT_EQ(Write(holder).find("__type__"), std::string::npos);
    EXPECT_EQ(Write(spawner).find("__type__"), std::string::npos);
}

// The derived member "absorb" is still written, but nothing names its class any more. Read back,
// this text would give a plain Effect, with "absorb" skipped as unknown.
TEST_F(Mapper, WithoutHintingDerivedMembersAreWrittenPlainly) {
    EffectHolder holder;
    holder.effect = std::make_unique<ShieldEffect>();
    EXPECT_EQ(Write(holder, WriteOptions{.typeHinting = false}),
              R"({"effect":{"duration":1.0,"level":0,"absorb":0.0},"chain":[],"byName":{},"shape":null})");
}

// The values are picked so that a wrong type shows in the text: the float 0.3 is written with its
// widened digits, the whole-number weight stays a real as 1.0, the seed needs more than 32 bits,
// and the enum appears as its number 3.
TEST_F(Mapper, WritesEveryKindOfMemberInTableOrder) {
    Spawner spawner;
    spawner.suicideAfterSeconds = 0.3f;
    spawner.count = 1;
    spawner.seed = -9000000000;
    spawner.weight = 1;
    spawner.kind = Kind::Flyer;
    spawner.note = "n";
    spawner.trajectories = {Trajectory{{1, -2}, 3}};
    spawner.counts.Set("z", 1);
    spawner.counts.Set("a", 2);
    EXPECT_EQ(Write(spawner),
              R"({"suicideAfterSeconds":0.30000001192092896,"monsterId":"none","count":1,"seed":-9000000000,"weight":1.0,)"
              R"("mirrored":false,"kind":3,"scale":{"x":1.0,"y":1.0,"z":1.0},"note":"n",)"
              R"("trajectories":[{"offset":{"x":1.0,"y":-2.0},"speed":3.0}],"counts":{"z":1,"a":2},)"
              R"("effect":{"duration":1.0,"level":0}})");
}

TEST_F(Mapper, RoundTripKeepsValuesAndOrder) {
    Spawner spawner;
    spawner.suicideAfterSeconds = 12.25f;
    spawner.monsterId = "m\"1\n";
    spawner.seed = INT64_MIN;
    spawner.weight = 0.1;
    spawner.mirrored = true;
    spawner.kind = Kind::Flyer;
    spawner.scale = {0.5f, 2, -3};
    for (int i = 0; i < 5; ++i) spawner.trajectories.push_back(Trajectory{{float(i), float(-i)}, i * 0.3f});
    spawner.counts.Set("9", 9);
    spawner.counts.Set("1", 1);
    spawner.effect.level = 7;

    const std::string text = Write(spawner);
    const auto back = ReadOk<Spawner>(text);
    // Equal texts alone would not be enough: a member left out of the table would be absent from
    // both. The values are therefore checked one by one as well.
    EXPECT_EQ(Write(back), text);
    ASSERT_EQ(back.trajectories.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(back.trajectories[i].offset, (engine::Vector2{float(i), float(-i)}));
        // Exact equality is right here: a float is written with enough digits to restore its
        // widened double, and narrowing that gives the same float again.
        EXPECT_EQ(back.trajectories[i].speed, i * 0.3f);
    }
    EXPECT_EQ(back.scale, (engine::Vector3{0.5f, 2, -3}));
    EXPECT_EQ(back.seed, INT64_MIN);
    EXPECT_EQ(back.weight, 0.1);
    // The note was never set, so it was written as null, and null has to come back as no value and
    // not as an empty string.
    EXPECT_FALSE(back.note.has_value());
}

TEST_F(Mapper, MissingMembersKeepConstructorDefaultsAndUnknownOnesAreSkipped) {
    // The unknown member holds a nested object, which must be skipped whole for "count" after it
    // to be read properly.
    const auto spawner = ReadOk<Spawner>(R"({"monsterId":"bat","unknown":{"deep":[1,2]},"count":4,"alsoUnknown":null})");
    EXPECT_EQ(spawner.suicideAfterSeconds, 9999.0f);
    EXPECT_EQ(spawner.monsterId, "bat");
    EXPECT_EQ(spawner.count, 4);
    EXPECT_EQ(spawner.scale, (engine::Vector3{1, 1, 1}));
}

TEST_F(Mapper, MembersAreReadInAnyOrder) {
    const auto spawner = ReadOk<Spawner>(R"({"count":2,"kind":3,"monsterId":"x"})");
    EXPECT_EQ(spawner.count, 2);
    EXPECT_EQ(spawner.kind, Kind::Flyer);
    EXPECT_EQ(spawner.monsterId, "x");
}

// Null does not mean "keep the default". The monster id becomes empty and not "none", and the
// scale becomes 0, 0, 0 and not 1, 1, 1. A record is the exception in effect: it turns into a
// default-constructed one, whose duration is 1.
TEST_F(Mapper, NullReadsAsTheEmptyFormOfEachKind) {
    const auto spawner = ReadOk<Spawner>(R"({"monsterId":null,"note":null,"trajectories":null,"counts":null,"effect":null,"scale":null})");
    EXPECT_EQ(spawner.monsterId, "");
    EXPECT_FALSE(spawner.note.has_value());
    EXPECT_TRUE(spawner.trajectories.empty());
    EXPECT_TRUE(spawner.counts.Empty());
    EXPECT_EQ(spawner.effect.duration, 1.0f);
    EXPECT_EQ(spawner.scale, (engine::Vector3{0, 0, 0}));
}

// What counts is the value and not the notation: 3.0 gives 3 and -2E+3 gives -2000. A real with a
// fraction, such as 2.5, is refused in the error cases further down.
TEST_F(Mapper, IntegralRealsReadIntoIntegers) {
    EXPECT_EQ(ReadOk<Spawner>(R"({"count":3.0,"seed":-2E+3})").count, 3);
    EXPECT_EQ(ReadOk<Spawner>(R"({"seed":-2E+3})").seed, -2000);
}

// Writing gives 10 - 3 = 7 for Delta. On reading, the 999 is passed over and Delta follows from
// the fields that were read, 4 - 1 = 3.
TEST_F(Mapper, PropertiesGoThroughTheirAccessorsAndComputedOnesAreNotRead) {
    Ledger ledger;
    ledger.gained = 10;
    ledger.spent = 3;
    EXPECT_EQ(Write(ledger), R"({"Delta":7,"Gained":10,"spent":3})");
    const auto back = ReadOk<Ledger>(R"({"Delta":999,"Gained":4,"spent":1})");
    EXPECT_EQ(back.gained, 4);
    EXPECT_EQ(back.Delta(), 3);
}

struct ErrorCase {
    const char* name;
    std::string text;
    std::string message;
};

// Mapper already derives from testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base and make the class ambiguous.
class MapperErrors : public Mapper, public testing::WithParamInterface<ErrorCase> {};

TEST_P(MapperErrors, NameTheFaultAndTheMember) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(ReadError<EffectHolder>(c.text), c.message);
}

// The path at the end of a message joins members and map keys with dots and puts list positions in
// brackets, as in chain[1] or byName.k.absorb. The "__value__" wrapper does not appear in it, and
// a fault at the top level has no path at all. In the malformed text the ten characters are all
// consumed, so the error is placed at column 11.
INSTANTIATE_TEST_SUITE_P(
    Mapper, MapperErrors,
    testing::Values(
        ErrorCase{"ThreeMemberHint",
                  R"({"effect":{"__type__":"Game.Effect, game","__value__":{},"extra":1}})",
                  "Invalid type hinting object, has too many properties: extra... (at effect)"},
        ErrorCase{"SecondMemberIsNotTheValue",
                  R"({"effect":{"__type__":"Game.Effect, game","value":{}}})",
                  "Expected the member \"__value__\" after \"__type__\" in a type hint, found 'value' (at effect)"},
        ErrorCase{"HintWithoutValue", R"({"effect":{"__type__":"Game.Effect, game"}})",
                  "Expected the member \"__value__\" after \"__type__\" in a type hint, found 'the end of the object' (at effect)"},
        ErrorCase{"HintNameIsNotText", R"({"effect":{"__type__":5,"__value__":{}}})",
                  "The \"__type__\" member of a type hint must be a string, found number (at effect)"},
        ErrorCase{"UnknownClass", R"({"effect":{"__type__":"Game.Missing, game","__value__":{}}})",
                  "Type 'Game.Missing, game' is not a registered subtype of 'Effect' (at effect)"},
        ErrorCase{"ClassOfAnotherFamily", R"({"effect":{"__type__":"Game.Square, game","__value__":{}}})",
                  "Type 'Game.Square, game' is not a registered subtype of 'Effect' (at effect)"},
        ErrorCase{"HintInsideAList", R"({"chain":[{},{"__type__":"Game.Unrelated, game","__value__":{}}]})",
                  "Type 'Game.Unrelated, game' is not a registered subtype of 'Effect' (at chain[1])"},
        ErrorCase{"AbstractClassWithoutHint", R"({"shape":{}})",
                  "A value held as the abstract class 'Shape' needs a type hint (at shape)"},
        ErrorCase{"WrongTypeInsideAHintedValue",
                  R"({"byName":{"k":{"__type__":"Game.ShieldEffect, game","__value__":{"absorb":"lots"}}}})",
                  "Expected a number, found string (at byName.k.absorb)"},
        ErrorCase{"TopLevelIsNotAnObject", "[1]", "Expected an object, found array"},
        ErrorCase{"ListIsNotAnArray", R"({"chain":{}})", "Expected an array, found object (at chain)"},
        ErrorCase{"MapIsNotAnObject", R"({"byName":[]})", "Expected an object, found array (at byName)"},
        ErrorCase{"RecordIsNotAnObject", R"({"effect":7})", "Expected an object, found number (at effect)"},
        ErrorCase{"MalformedText", R"({"effect":)",
                  "Invalid JSON text: parse error at line 1, column 11: syntax error while parsing value - unexpected end of "
                  "input; expected '[', '{', or a literal"}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the same kind of case as MapperErrors but reads a Spawner, whose members cover the plain
// kinds of value.
class ScalarErrors : public Mapper, public testing::WithParamInterface<ErrorCase> {};

TEST_P(ScalarErrors, NameTheFaultAndTheMember) {
    const ErrorCase& c = GetParam();
    EXPECT_EQ(ReadError<Spawner>(c.text), c.message);
}

// The integer cases lie one step outside the range: 2147483648 is 2^31 and 9223372036854775808 is
// 2^63, each one more than the largest signed value. 1E+39 fits a double but not a float, whose
// largest value is about 3.4E+38, so the range has to be checked before narrowing. The last case
// names a registered class, but a member held by value has no room for it.
INSTANTIATE_TEST_SUITE_P(
    Mapper, ScalarErrors,
    testing::Values(
        ErrorCase{"TextIntoInteger", R"({"count":"3"})", "Expected an integer, found string (at count)"},
        ErrorCase{"FractionIntoInteger", R"({"count":2.5})", "Expected an integer, found 2.5 (at count)"},
        ErrorCase{"IntegerBeyond32Bits", R"({"count":2147483648})",
                  "The number 2147483648 does not fit in a 32-bit signed integer (at count)"},
        ErrorCase{"IntegerBelow32Bits", R"({"count":-2147483649})",
                  "The number -2147483649 does not fit in a 32-bit signed integer (at count)"},
        ErrorCase{"IntegerBeyond64Bits", R"({"seed":9223372036854775808})",
                  "The number 9223372036854775808 does not fit in a 64-bit signed integer (at seed)"},
        ErrorCase{"RealBeyond64Bits", R"({"seed":1E+19})", "The number 1E+19 does not fit in a 64-bit signed integer (at seed)"},
        ErrorCase{"EnumFromText", R"({"kind":"Flyer"})", "Expected an integer, found string (at kind)"},
        ErrorCase{"NumberIntoBoolean", R"({"mirrored":1})", "Expected a boolean, found number (at mirrored)"},
        ErrorCase{"NullIntoBoolean", R"({"mirrored":null})", "Expected a boolean, found null (at mirrored)"},
        ErrorCase{"NumberIntoText", R"({"monsterId":5})", "Expected a string, found number (at monsterId)"},
        ErrorCase{"RealBeyondSinglePrecision", R"({"suicideAfterSeconds":1E+39})",
                  "The number 1E+39 is out of range (at suicideAfterSeconds)"},
        ErrorCase{"VectorComponentAsText", R"({"scale":{"x":"1"}})", "Expected a number, found string (at scale.x)"},
        ErrorCase{"ElementOfAList", R"({"trajectories":[{},{"speed":true}]})",
                  "Expected a number, found boolean (at trajectories[1].speed)"},
        ErrorCase{"ValueOfAMap", R"({"counts":{"a":1,"b":[]}})", "Expected an integer, found array (at counts.b)"},
        ErrorCase{"HintNamingAnotherClassOnAValueMember",
                  R"({"effect":{"__type__":"Game.ShieldEffect, game","__value__":{}}})",
                  "Type 'Game.ShieldEffect, game' is not a registered subtype of 'Effect' (at effect)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Mapper, AValueWithoutHintNeverBecomesAnUnregisteredBase) {
    const auto read = ReadOk<SectionHolder>(R"({"sections":[{"__type__":"Game.NamedSection, game","__value__":{"name":"n"}},null]})");
    ASSERT_EQ(read.sections.size(), 2u);
    EXPECT_EQ(dynamic_cast<const NamedSection&>(*read.sections[0]).name, "n");
    EXPECT_EQ(read.sections[1], nullptr);

    // In the second text the first element is fine and the second has no hint, so the index in the
    // message must be 1. Its known member "size" does not help: without a hint, no object is made.
    const std::pair<std::string, std::string> refused[] = {
        {R"({"sections":[{}]})", "A value held as the unregistered class 'Section' needs a type hint (at sections[0])"},
        {R"({"sections":[{"__type__":"Game.NamedSection, game","__value__":{}},{"size":3}]})",
         "A value held as the unregistered class 'Section' needs a type hint (at sections[1])"}};
    for (const auto& [text, message] : refused) EXPECT_EQ(ReadError<SectionHolder>(text), message);
}

// A hint is needless on a member held by value but does no harm if it names the declared class;
// the members are then read from inside "__value__".
TEST_F(Mapper, HintNamingTheDeclaredClassIsAcceptedOnAValueMember) {
    const auto spawner = ReadOk<Spawner>(R"({"effect":{"__type__":"Game.Effect, game","__value__":{"level":5}}})");
    EXPECT_EQ(spawner.effect.level, 5);
}

// Without a registered name there is nothing to put in "__type__", and writing the effect without
// a hint would lose its class silently, so the writer raises an error.
TEST_F(Mapper, WritingAnUnregisteredDerivedClassIsRefused) {
    EffectHolder holder;
    holder.effect = std::make_unique<SecretEffect>();
    EXPECT_THROW(Write(holder), Error);
}

// Builds from the tail: each new link takes the chain made so far as its next and becomes the
// head. Chain(3) gives three links, the innermost with a null next, and Chain(0) gives a null
// pointer.
std::unique_ptr<Link> Chain(int links) {
    std::unique_ptr<Link> head;
    for (int i = 0; i < links; ++i) {
        auto link = std::make_unique<Link>();
        link->next = std::move(head);
        head = std::move(link);
    }
    return head;
}

// A chain of kMaxDepth links makes a text of just as many nested objects, which the reader's own
// limit still lets through. The two limits have to stay in step, or the writer could make texts
// that cannot be read.
TEST_F(Mapper, DepthLimitStopsTheWriteAndNamesTheClass) {
    const auto fits = Chain(kMaxDepth);
    const std::string text = Write(*fits);
    EXPECT_TRUE(Read<Link>(text).Ok()) << "everything the writer accepts must read back";

    const auto tooDeep = Chain(kMaxDepth + 1);
    try {
        Write(*tooDeep);
        FAIL() << "a chain deeper than the limit must be refused";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Daz allowed object depth reached while trying to export from type Link");
    }
}

TEST_F(Mapper, DeepCloneSharesNothingAndKeepsDerivedClasses) {
    EffectHolder holder;
    auto shield = std::make_unique<ShieldEffect>();
    shield->absorb = 12.5;
    holder.effect = std::move(shield);
    holder.chain.push_back(std::make_unique<ImmuneEffect>());

    EffectHolder copy = DeepClone(holder);
    ASSERT_NE(copy.effect.get(), holder.effect.get());
    auto* copiedShield = dynamic_cast<ShieldEffect*>(copy.effect.get());
    ASSERT_NE(copiedShield, nullptr);
    // Changing the copy and then looking at the source shows that the two share no object, which
    // the comparison of pointers alone shows for the outer level.
    copiedShield->absorb = 1;
    EXPECT_EQ(static_cast<ShieldEffect&>(*holder.effect).absorb, 12.5);
    EXPECT_EQ(test_support::DynamicType(*copy.chain[0]), typeid(ImmuneEffect));
}

// A deep clone is the value its text reads back as: the text of both must
// be the same, whatever the record holds.
template <typename T>
void ExpectCloneReadsAsItsText(const T& value, const char* label) {
    const std::string text = Write(value);
    auto readBack = Read<T>(text);
    // ASSERT returns from this helper and not from the test that called it, so the caller goes on
    // to its next record; the label tells which one failed.
    ASSERT_TRUE(readBack.Ok()) << label << ": " << readBack.ErrorMessage();
    // Compares against the value that was read back and then against the first text. Records are
    // compared through their texts because they define no equality of their own.
    EXPECT_EQ(Write(DeepClone(value)), Write(readBack.Value())) << label;
    EXPECT_EQ(Write(DeepClone(value)), text) << label;
}

TEST_F(Mapper, DeepCloneIsWhatItsTextReadsBackAs) {
    EffectHolder derived;
    auto immune = std::make_unique<ImmuneEffect>();
    immune->kinds = {5, -1};
    // Negative zero equals zero in a comparison of numbers but is written as -0.0, so the texts
    // reveal a clone that drops the sign.
    immune->duration = -0.0f;
    derived.effect = std::move(immune);
    derived.chain.push_back(std::make_unique<ShieldEffect>());
    derived.chain.push_back(nullptr);
    derived.chain.push_back(std::make_unique<Effect>());
    derived.byName.Set("z", std::make_unique<ShieldEffect>());
    derived.byName.Set("a", nullptr);
    derived.shape = std::make_unique<Square>();
    ExpectCloneReadsAsItsText(derived, "derived classes, nulls and an abstract base");
    ExpectCloneReadsAsItsText(EffectHolder{}, "an empty holder");

    Spawner spawner;
    spawner.suicideAfterSeconds = 0.3f;
    spawner.monsterId = "m\"\u00e9\n";
    spawner.seed = INT64_MIN;
    spawner.weight = 1e300;
    // No enumerator has this value. The enum's underlying type is fixed as int32_t, so the cast is
    // well defined, and the number must pass through unchanged.
    spawner.kind = static_cast<Kind>(42);
    // Takes in a negative zero, a number down among the smallest a float can hold and one close to
    // the largest, where a careless conversion would round to zero or overflow.
    spawner.scale = {-0.0f, 1e-45f, 3.4e38f};
    // An empty note is not the same as no note: it is written as "" and must not turn into null.
    spawner.note = "";
    spawner.trajectories = {Trajectory{{1, -2}, 3}, Trajectory{}};
    spawner.counts.Set("9", 9);
    spawner.counts.Set("1", -1);
    spawner.effect.level = 7;
    ExpectCloneReadsAsItsText(spawner, "every kind of member");

    Ledger ledger;
    ledger.gained = 5;
    ledger.spent = 2;
    ExpectCloneReadsAsItsText(ledger, "properties");

    SectionHolder sections;
    sections.sections.push_back(std::make_unique<NamedSection>());
    sections.sections.back()->size = 3;
    ExpectCloneReadsAsItsText(sections, "a registered class of an unregistered base");
}

// The clone follows the table and not the memory of the object: "scratch" is not listed, so it
// falls back to its default 0 instead of 9.
TEST_F(Mapper, DeepCloneLeavesOutWhatItsTextLeavesOut) {
    Draft draft;
    draft.kept = 4;
    draft.scratch = 9;
    draft.maybe.emplace(nullptr);
    const Draft copy = DeepClone(draft);
    EXPECT_EQ(copy.kept, 4);
    EXPECT_EQ(copy.scratch, 0);
    EXPECT_FALSE(copy.maybe.has_value()) << "an optional holding a null is written as null";

    Ledger ledger;
    ledger.gained = 5;
    ledger.spent = 2;
    const Ledger copiedLedger = DeepClone(ledger);
    EXPECT_EQ(copiedLedger.gained, 5);
    EXPECT_EQ(copiedLedger.spent, 2);
}

// The codec sorts while reading, so a clone must go through it to get 1, 2, 3; copying the vector
// would leave 3, 1, 2.
TEST_F(Mapper, DeepCloneReadsAValueWithACodecOfItsOwnBackFromItsText) {
    Tally tally;
    tally.seen.numbers = {3, 1, 2};
    EXPECT_EQ(DeepClone(tally).seen.numbers, (std::vector<int32_t>{1, 2, 3}));
}

// A plain copy could hold these values without trouble. The clone must refuse them all the same,
// since NaN, infinity and an unregistered class cannot be written, and it promises what the text
// would give.
TEST_F(Mapper, DeepCloneRefusesWhatItsTextCannotHold) {
    Spawner notANumber;
    notANumber.weight = std::numeric_limits<double>::quiet_NaN();
    Spawner infiniteScale;
    infiniteScale.scale.z = std::numeric_limits<float>::infinity();
    EffectHolder secret;
    secret.chain.push_back(std::make_unique<SecretEffect>());
    EXPECT_THROW(DeepClone(notANumber), Error);
    EXPECT_THROW(DeepClone(infiniteScale), Error);
    EXPECT_THROW(DeepClone(secret), Error);
    EXPECT_THROW(Write(secret), Error);
}

// A name and a class belong together one to one within a registry. Repeating a known pair is
// accepted, while a second name for a class or a second class for a name raises an error.
TEST_F(Mapper, RegistrationIsIdempotentButConflictsAreRefused) {
    EXPECT_NO_THROW(TypeRegistry<Effect>::Instance().Register<ShieldEffect>("Game.ShieldEffect, game"));
    EXPECT_THROW(TypeRegistry<Effect>::Instance().Register<ShieldEffect>("Game.OtherName, game"), Error);
    EXPECT_THROW(TypeRegistry<Effect>::Instance().Register<SecretEffect>("Game.ShieldEffect, game"), Error);
}

// The two entries point to different members, so the key alone is what clashes. The error comes
// while the table is being built, before a value is read or written.
TEST_F(Mapper, DuplicatedKeyInATableIsRefused) {
    struct Twice {
        int32_t a = 0;
        int32_t b = 0;
    };
    EXPECT_THROW(FieldTable<Twice>("Twice").Field("a", &Twice::a).Field("a", &Twice::b), Error);
}

// Read returns failures in its result, whereas these operations raise an Error, both for a member
// of the wrong type and for a text that is cut short.
TEST_F(Mapper, OperationsWriteWithTheirHintingAndReadOrRaise) {
    EffectHolder holder;
    holder.effect = std::make_unique<ShieldEffect>();
    const std::string hinted = JsonSerializationOperation<EffectHolder>(holder, true).Act();
    EXPECT_NE(hinted.find("__type__"), std::string::npos);
    EXPECT_EQ(JsonSerializationOperation<EffectHolder>(holder, false).Act().find("__type__"), std::string::npos);
    const auto back = JsonDeserializationOperation(hinted).Act<EffectHolder>();
    EXPECT_EQ(test_support::DynamicType(*back.effect), typeid(ShieldEffect));
    EXPECT_THROW(JsonDeserializationOperation("{\"effect\":3}").Act<EffectHolder>(), Error);
    EXPECT_THROW(JsonDeserializationOperation("{").Act<EffectHolder>(), Error);
}

// Mutated texts must always give a value or a failure, never a crash.
TEST_F(Mapper, MutatedTextsNeverCrash) {
    // The starting text holds an object in each of the four kinds of place, three of them hinted,
    // so the edits hit hints, lists, maps and nulls alike.
    EffectHolder holder;
    holder.effect = std::make_unique<ImmuneEffect>();
    holder.chain.push_back(std::make_unique<ShieldEffect>());
    holder.byName.Set("k", std::make_unique<Effect>());
    holder.shape = std::make_unique<Square>();
    const std::string text = Write(holder);
    const std::string alphabet = "{}[]\":,0123456789.eE+-tfnul_\\ \xff";

    // The state starts from a fixed number, so each run goes through the same mutations and a
    // crash can be repeated.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Takes the upper 31 bits, because the low bits of a generator of this kind, which wraps
        // at a power of two, repeat after short periods.
        return static_cast<uint32_t>(state >> 33);
    };
    for (int round = 0; round < 3000; ++round) {
        std::string mutated = text;
        // One to four edits per round: few enough that much of the text stays intact and the
        // damage reaches beyond the first characters.
        const int edits = 1 + static_cast<int>(next() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = next() % mutated.size();
            switch (next() % 3) {
                case 0: mutated[at] = alphabet[next() % alphabet.size()]; break;
                // The position lies inside the text, and erase stops at its end, so asking for up
                // to eight characters there is allowed.
                case 1: mutated.erase(at, 1 + next() % 8); break;
                default: mutated.insert(at, 1, alphabet[next() % alphabet.size()]); break;
            }
            // The next edit takes a remainder by the length of the text, which must not be zero.
            if (mutated.empty()) mutated = "{";
        }
        auto result = Read<EffectHolder>(mutated);
        // Some edits leave a text that still reads, so success is fine too; a refusal must just
        // say something.
        if (!result.Ok()) {
            EXPECT_FALSE(result.ErrorMessage().empty());
        }
    }
}

// The components of templates, among others, are read by the hundred in a
// battle: a read's path takes the room an ended read handed back, so a read
// into a list with room allocates nothing. On a thread of its own, whose
// spare memory starts empty.
TEST(MapperMemoryTest, AReadsPathTakesTheRoomAnEndedReadHandedBack) {
    std::thread([] {
        const Json numbers = Json::parse("[3, 1, 2]");
        std::vector<int> read;
        const auto readNumbers = [&] {
            ReadContext context;
            // The step is declared after the context and so ends before it, which takes its entry
            // off the path while the context still exists.
            ReadContext::Step step(context, std::string_view("numbers"));
            ValueCodec<std::vector<int>>::Read(numbers, read, context);
        };
        // The first call gives the vector room for three numbers and leaves the path's memory for
        // the next read. The second call, measured below, should then need nothing new.
        readNumbers();
        const std::size_t before = testsupport::AllocationCount();
        readNumbers();
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(read, (std::vector<int>{3, 1, 2}));
    }).join();
}

// Every object a battle instances has its components' records read: once
// a read has ended, the next one walks the members in the room it left.
TEST(MapperMemoryTest, AReadAfterAnEndedOneWalksItsMembersWithoutAllocating) {
    const Json tree = Parse(R"({"from": {"at": 0.5, "value": 2}, "to": {"at": 1, "value": 3}, "loops": 2})");
    // The result is dropped on purpose; this read serves to leave its room behind. Without it the
    // count below would include the memory of a first read.
    FromJson<Track>(tree);
    const std::size_t before = testsupport::AllocationCount();
    const Track track = FromJson<Track>(tree);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(track.to.value, 3.0f);
    EXPECT_EQ(track.loops, 2);
}

// A loadout made again for every battle reads skill levels it lacks, which
// adds their entries: with room made at its load, they take the nodes an
// ended loadout's entries left.
TEST(MapperMemoryTest, AMapMadeAfterAnEndedOneAddsItsEntriesInTheNodesItLeft) {
    const auto addLevels = [](OrderedMap<int32_t>& levels) {
        levels.GetOrAdd("1001") = 2;
        levels.GetOrAdd("1002") = 3;
    };
    {
        // The inner scope ends this map before the next one is made, which is what frees its nodes
        // for reuse.
        OrderedMap<int32_t> ended;
        ended.Reserve(2);
        addLevels(ended);
    }
    OrderedMap<int32_t> next;
    // The room is reserved before counting starts, so what is measured is the adding of the two
    // entries alone.
    next.Reserve(2);
    const std::size_t before = testsupport::AllocationCount();
    addLevels(next);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(*next.Find("1002"), 3);
}

}  // namespace
}  // namespace platform::json
