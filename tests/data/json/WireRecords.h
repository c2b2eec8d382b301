/*
 * Gives the JSON tests enums and plain records whose members are bound to wire names at compile
 * time. Each record's static JsonFields() returns that binding, and each enum supplies its name
 * table through an EnumNames overload chosen by argument type. Sample nests Inner by value, by
 * shared pointer and in a vector, so writing one Sample also goes through Inner's list. The writer
 * tests compare exact text, so renaming or reordering entries in Sample or Inner changes what they
 * must expect.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/json/EnumTable.h"
#include "data/json/Fields.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

// Small records that exercise every kind of field the wire layer knows.
namespace wire_test {

// Sign is the lowest 32-bit value, spelled as a subtraction because 2147483648 alone does not fit
// a 32-bit int.
enum class Tint : std::int32_t { Red = 1, Green = 2, Blue = 4, Sign = -2147483647 - 1 };
inline constexpr data::json::EnumEntry<Tint> kTintNames[] = {
    {Tint::Red, "Red"}, {Tint::Green, "Green"}, {Tint::Blue, "Blue"}, {Tint::Sign, "Sign"}};
constexpr std::span<const data::json::EnumEntry<Tint>> EnumNames(Tint) { return kTintNames; }
// Lets values outside the table stand as combinations: 5 is Red plus Blue (1 + 4) and has no name
// of its own.
constexpr bool EnumIsFlagSet(Tint) { return true; }

enum class Tier : std::uint8_t { Low = 0, High = 1 };
inline constexpr data::json::EnumEntry<Tier> kTierNames[] = {{Tier::Low, "Low"}, {Tier::High, "High"}};
constexpr std::span<const data::json::EnumEntry<Tier>> EnumNames(Tier) { return kTierNames; }

struct Inner {
  int Value = 0;
  std::string Label;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Inner::Value>("v"), Field<&Inner::Label>("Label"));
  }
};

struct Sample {
  int Count = 0;
  std::int64_t Big = 0;
  bool Flag = false;
  double Ratio = 0;
  float Single = 0;
  std::string Text;
  std::optional<int> Maybe;
  Tint Shade = Tint::Red;
  Tier Level = Tier::Low;
  engine::Guid Id;
  std::optional<engine::Guid> OwnerId;
  engine::DateTime When;
  std::vector<int> Numbers;
  std::vector<bool> Bits;
  std::map<int, std::string> ByLevel;
  std::map<std::string, int> ByName;
  Inner Child;
  std::shared_ptr<Inner> Shared;
  std::vector<Inner> Children;
  // Left out of JsonFields(), so its 7 must not appear in the written text.
  int Hidden = 7;

  // Widens before multiplying, so a Count of 2000000000 gives 4000000000 instead of overflowing
  // int.
  std::int64_t Doubled() const { return std::int64_t{Count} * 2; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(
        Field<&Sample::Count>("c"), Field<&Sample::Big>("Big"), Field<&Sample::Flag>("Flag"),
        Field<&Sample::Ratio>("Ratio"), Field<&Sample::Single>("Single"), Field<&Sample::Text>("Text"),
        Field<&Sample::Maybe>("Maybe"), Field<&Sample::Shade>("Shade"), Field<&Sample::Level>("Level"),
        Field<&Sample::Id>("Id"), Field<&Sample::OwnerId>("OwnerId"), Field<&Sample::When>("When"),
        Field<&Sample::Numbers>("Numbers"), Field<&Sample::Bits>("Bits"), Field<&Sample::ByLevel>("ByLevel"),
        Field<&Sample::ByName>("ByName"), Field<&Sample::Child>("Child"), Field<&Sample::Shared>("Shared"),
        Field<&Sample::Children>("Children"), Computed<&Sample::Doubled>("Doubled"));
  }
};

// Two wire names that differ only in letter case.
struct CaseTwins {
  int Lower = 0;
  int Upper = 0;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&CaseTwins::Lower>("x"), Field<&CaseTwins::Upper>("X"));
  }
};

// A record that refers to itself, for nesting limits.
struct Node {
  int Id = 0;
  // A vector may be declared over the still incomplete Node, and an empty Next ends the nesting.
  std::vector<Node> Next;

  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Node::Id>("Id"), Field<&Node::Next>("Next"));
  }
};

// A derived record lists its base's fields first.
struct Base {
  int BaseValue = 0;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Base::BaseValue>("b"));
  }
};
struct Derived : Base {
  int Own = 0;
  static constexpr auto JsonFields() {
    using namespace data::json;
    // This JsonFields() hides the one in Base, so the base list has to be joined in explicitly or
    // "b" would be lost.
    return Join(Base::JsonFields(), Fields(Field<&Derived::Own>("o")));
  }
};

}  // namespace wire_test
