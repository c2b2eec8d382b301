/*
 * Measures how fast a generated reply of 3200 players is decoded into records and encoded again,
 * with the DOM parses of Boost.JSON and simdjson on the same text as yardsticks. LargeReply builds
 * that text once, and every benchmark fetches it before its loop, so generating it is never timed.
 * The JsonFields lists tie members to JSON keys and serve both directions. All but the
 * side-by-side run report their throughput through SetBytes, after the loop.
 */
#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <boost/json/parse.hpp>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/json/Json.h"

namespace {

enum class Position : std::int32_t {
  GoalKeeper = 16,
  RightDefender = 32,
  LeftDefender = 64,
  CentralAttacker = 128
};
// LargeReply picks roles with i % 4, so this table must keep at least four entries or that index
// runs past its end.
inline constexpr data::json::EnumEntry<Position> kPositionNames[] = {
    {Position::GoalKeeper, "GoalKeeper"},
    {Position::RightDefender, "RightDefender"},
    {Position::LeftDefender, "LeftDefender"},
    {Position::CentralAttacker, "CentralAttacker"}};
// The argument's value is ignored; its type alone selects this overload.
constexpr std::span<const data::json::EnumEntry<Position>> EnumNames(Position) { return kPositionNames; }

struct Skill {
  std::int32_t Type = 0;
  double Value = 0;
  // Optional so that a missing bonus stays distinct from a bonus of 0.
  std::optional<int> Bonus;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Skill::Type>("t"), Field<&Skill::Value>("v"), Field<&Skill::Bonus>("b"));
  }
};

struct Player {
  engine::Guid Id;
  std::string Name;
  Position Role = Position::GoalKeeper;
  int Number = 0;
  double FootballPower = 0;
  float Courage = 0;
  std::optional<int> Slot;
  std::optional<engine::Guid> ContractId;
  bool IsCaptain = false;
  engine::DateTime Created;
  std::vector<Skill> Skills;
  std::map<int, int> Levels;
  static constexpr auto JsonFields() {
    using namespace data::json;
    // These keys both write the test text and read it back. Renaming one keeps the round trip
    // working but changes the text's length, so times from before and after no longer compare
    // directly.
    return Fields(Field<&Player::Id>("Id"), Field<&Player::Name>("n"), Field<&Player::Role>("r"),
                  Field<&Player::Number>("nm"), Field<&Player::FootballPower>("fp"),
                  Field<&Player::Courage>("c"), Field<&Player::Slot>("s"), Field<&Player::ContractId>("ci"),
                  Field<&Player::IsCaptain>("cap"), Field<&Player::Created>("Created"),
                  Field<&Player::Skills>("sk"), Field<&Player::Levels>("lv"));
  }
};

struct Reply {
  std::string Token;
  std::int64_t ServerTime = 0;
  // Each player sits behind its own pointer, so decoding has to create 3200 separate objects
  // besides the vector.
  std::vector<std::shared_ptr<Player>> Players;
  std::map<std::string, std::vector<std::string>> Texts;
  static constexpr auto JsonFields() {
    using namespace data::json;
    return Fields(Field<&Reply::Token>("Token"), Field<&Reply::ServerTime>("ServerTime"),
                  Field<&Reply::Players>("Players"), Field<&Reply::Texts>("Texts"));
  }
};

// The local static is filled on the first call and lives until the program ends, so the returned
// reference stays valid and later calls cost almost nothing.
const std::string& LargeReply() {
  static const std::string text = [] {
    Reply reply;
    reply.Token = "token";
    reply.ServerTime = 1700000000;
    engine::Guid::SetRandomSource({});
    for (int i = 0; reply.Players.size() < 3200; ++i) {
      auto player = std::make_shared<Player>();
      player->Id = engine::Guid::NewGuid();
      player->Name = "Player number " + std::to_string(i);
      player->Role = kPositionNames[i % 4].Value;
      player->Number = i % 99;
      // Dividing by 7 gives most values a long fraction, for example about 1234.7107 for i = 1, so
      // number parsing has real work to do.
      player->FootballPower = 1234.5678 + i / 7.0;
      player->Courage = 0.25f * static_cast<float>(i % 13);
      // Every third player has no slot and every second one has a contract, so both the filled and
      // the empty state of an optional occur throughout the text.
      if (i % 3 != 0) player->Slot = i % 20;
      if (i % 2 == 0) player->ContractId = engine::Guid::NewGuid();
      player->IsCaptain = i == 5;
      // Days stop at 28, so the date is valid in every month. For i = 29 it is 2 June 2024, 05:29,
      // with 29 milliseconds.
      player->Created = engine::DateTime(2024, 1 + i % 12, 1 + i % 28, i % 24, i % 60, 0, i % 1000,
                                         engine::DateTimeKind::Utc);
      for (int k = 0; k < 4; ++k) {
        // Only odd k carries a bonus. Player 12 with k = 3 gets the value 31.5 + 2 = 33.5 and the
        // bonus 3.
        player->Skills.push_back(Skill{k, 10.5 * k + i % 10, k % 2 ? std::optional<int>(k) : std::nullopt});
      }
      player->Levels = {{1, i % 5}, {2, i % 7}};
      reply.Players.push_back(std::move(player));
    }
    reply.Texts[""] = {"ok"};
    return data::json::Serialize(reply);
  }();
  return text;
}

// Call it after the loop, when the iteration count is final. The casts come before the
// multiplication so that the product is formed in 64 bits.
void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(LargeReply().size()));
  state.counters["bytes"] = static_cast<double>(LargeReply().size());
}

void BoostDomParse(benchmark::State& state) {
  const std::string& text = LargeReply();
  for (auto _ : state) {
    // This overload throws on malformed text, so there is no error to test. Freeing the tree at
    // the end of each pass is part of the measured time.
    auto value = boost::json::parse(text);
    benchmark::DoNotOptimize(value);
  }
  SetBytes(state);
}
BENCHMARK(BoostDomParse);

void DecodeIntoRecords(benchmark::State& state) {
  const std::string& text = LargeReply();
  for (auto _ : state) {
    auto reply = data::json::Deserialize<Reply>(text);
    // Marks the run as failed, so a broken decode is not reported as a fast one.
    if (!reply.Ok()) state.SkipWithError(reply.Error.c_str());
    benchmark::DoNotOptimize(reply);
  }
  SetBytes(state);
}
BENCHMARK(DecodeIntoRecords);

// Decodes in two stages, first a generic tree and then the records filled from it. Compared with
// DecodeIntoRecords this shows what the detour costs.
void DecodeIntoRecordsThroughTree(benchmark::State& state) {
  const std::string& text = LargeReply();
  for (auto _ : state) {
    auto tree = data::json::ValueRecord::Parse(text);
    Reply reply;
    const std::string error = data::json::Populate(*tree, reply);
    // Populate reports failure through its returned text; empty means success.
    if (!error.empty()) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(reply);
  }
  SetBytes(state);
}
BENCHMARK(DecodeIntoRecordsThroughTree);

void EncodeRecords(benchmark::State& state) {
  // Decoded once outside the loop, so only the writing is timed.
  auto reply = data::json::Deserialize<Reply>(LargeReply()).Value;
  for (auto _ : state) {
    auto text = data::json::Serialize(reply);
    benchmark::DoNotOptimize(text);
  }
  SetBytes(state);
}
BENCHMARK(EncodeRecords);

void SimdjsonDomParse(benchmark::State& state) {
  // simdjson may read a little past the end of its input, so it needs a copy with spare bytes
  // behind the text. The copy is made before timing starts.
  const simdjson::padded_string text(LargeReply());
  // Reused across iterations so that its buffers are kept. A parsed document refers to memory in
  // the parser and is valid only until the next parse.
  simdjson::dom::parser parser;
  for (auto _ : state) {
    auto document = parser.parse(text);
    if (document.error()) state.SkipWithError("simdjson failed");
    benchmark::DoNotOptimize(document);
  }
  SetBytes(state);
}
BENCHMARK(SimdjsonDomParse);

// The goal side by side: each iteration parses the bytes with simdjson's DOM
// and decodes them into the records, timed apart. "dom_speed" is the decode's
// speed as a share of the DOM parse's (the goal is 0.8 or more); "of_goal" is
// the decode's time against 1/0.8 of the DOM parse's (1 or less meets it).
void DecodeAgainstSimdjsonDom(benchmark::State& state) {
  const std::string& text = LargeReply();
  const simdjson::padded_string padded(text);
  simdjson::dom::parser parser;
  double domSeconds = 0;
  double decodeSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    auto document = parser.parse(padded);
    benchmark::DoNotOptimize(document);
    // Ends the first span and starts the second, so nothing between them goes uncounted. The error
    // test and the freeing of the records come after t2 and belong to neither.
    const auto t1 = std::chrono::steady_clock::now();
    auto reply = data::json::Deserialize<Reply>(text);
    benchmark::DoNotOptimize(reply);
    const auto t2 = std::chrono::steady_clock::now();
    if (document.error() || !reply.Ok()) state.SkipWithError("a parse failed");
    domSeconds += std::chrono::duration<double>(t1 - t0).count();
    decodeSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  // Avoids dividing by zero when no decode was timed. With 8 ms for the DOM and 10 ms for the
  // decode, dom_speed is 0.8 and of_goal is 10 / (8 / 0.8) = 1, just on the goal; a 12 ms decode
  // gives about 0.67 and 1.2.
  if (decodeSeconds > 0) {
    state.counters["dom_speed"] = domSeconds / decodeSeconds;
    state.counters["of_goal"] = decodeSeconds / (domSeconds / 0.8);
  }
}
BENCHMARK(DecodeAgainstSimdjsonDom);

}  // namespace
