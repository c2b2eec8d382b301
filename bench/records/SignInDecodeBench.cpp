#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <boost/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "data/records/SignInResultModel.h"

namespace {

using BrelloqDraskel::Data::ResultModels::SignInResultModel;

const std::string& Fixture() {
  static const std::string text = [] {
    std::ifstream in(HOCKEY_SIGNIN_FIXTURE);
    std::stringstream body;
    body << in.rdbuf();
    return body.str();
  }();
  return text;
}

// The fixture with its lists repeated until the reply is about 1 MB, as a
// long-lived account's reply grows.
const std::string& Large() {
  static const std::string text = [] {
    auto decoded = data::json::Deserialize<SignInResultModel>(Fixture());
    if (!decoded.Ok()) {
      // Without the fixture nothing would grow and the loop below would
      // never end.
      std::fprintf(stderr, "the sign-in fixture %s cannot be read: %s\n", HOCKEY_SIGNIN_FIXTURE,
                   decoded.Error.c_str());
      std::exit(1);
    }
    auto model = std::move(decoded.Value);
    auto grow = [](auto& list) {
      if (!list || list->empty()) return;
      auto original = *list;
      list->insert(list->end(), original.begin(), original.end());
    };
    std::string out;
    while (out.size() < 1'000'000) {
      grow(model.ConfigurationInfo);
      grow(model.PlatinumStudyItems);
      grow(model.EnergyLots);
      grow(model.RankInfo);
      grow(model.PlayerCards);
      grow(model.PlayerTeams);
      grow(model.VipLevels);
      grow(model.InGamePrices);
      const std::size_t before = out.size();
      out = data::json::Serialize(model);
      if (out.size() == before) {
        std::fprintf(stderr, "the sign-in fixture %s has no list to repeat\n", HOCKEY_SIGNIN_FIXTURE);
        std::exit(1);
      }
    }
    return out;
  }();
  return text;
}

void ReportSize(benchmark::State& state, const std::string& text) {
  state.counters["bytes"] = static_cast<double>(text.size());
}

void Decode(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    auto reply = data::json::Deserialize<std::shared_ptr<SignInResultModel>>(text);
    benchmark::DoNotOptimize(reply);
    if (!reply) state.SkipWithError(reply.Error.c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  ReportSize(state, text);
}

void BoostDom(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    boost::json::value value = boost::json::parse(text);
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_SignInDecode(benchmark::State& state) { Decode(state, Fixture()); }
void BM_SignInDecodeLarge(benchmark::State& state) { Decode(state, Large()); }
void BM_SignInBoostDom(benchmark::State& state) { BoostDom(state, Fixture()); }
void BM_SignInBoostDomLarge(benchmark::State& state) { BoostDom(state, Large()); }

BENCHMARK(BM_SignInDecode);
BENCHMARK(BM_SignInDecodeLarge);
BENCHMARK(BM_SignInBoostDom);
BENCHMARK(BM_SignInBoostDomLarge);

void SimdDom(benchmark::State& state, const std::string& text) {
  simdjson::dom::parser parser;
  simdjson::padded_string padded(text);
  for (auto _ : state) {
    auto document = parser.parse(padded);
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
void BM_SignInSimdDom(benchmark::State& state) { SimdDom(state, Fixture()); }
void BM_SignInSimdDomLarge(benchmark::State& state) { SimdDom(state, Large()); }
BENCHMARK(BM_SignInSimdDom);
BENCHMARK(BM_SignInSimdDomLarge);

// The goal side by side: each iteration parses the bytes with simdjson's DOM
// and decodes them into the records, timed apart. "dom_speed" is the decode's
// speed as a share of the DOM parse's (the goal is 0.8 or more); "of_goal" is
// the decode's time against 1/0.8 of the DOM parse's (1 or less meets it).
void AgainstSimdDom(benchmark::State& state, const std::string& text) {
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(text);
  double domSeconds = 0;
  double decodeSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    auto document = parser.parse(padded);
    benchmark::DoNotOptimize(document);
    const auto t1 = std::chrono::steady_clock::now();
    auto reply = data::json::Deserialize<std::shared_ptr<SignInResultModel>>(text);
    benchmark::DoNotOptimize(reply);
    const auto t2 = std::chrono::steady_clock::now();
    if (document.error() || !reply) state.SkipWithError("a parse failed");
    domSeconds += std::chrono::duration<double>(t1 - t0).count();
    decodeSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  if (decodeSeconds > 0) {
    state.counters["dom_speed"] = domSeconds / decodeSeconds;
    state.counters["of_goal"] = decodeSeconds / (domSeconds / 0.8);
  }
  ReportSize(state, text);
}
// The quick path's cursor passing over the same bytes without any record: the
// floor under the decode, the part of its time that is the scan of the text.
// Times `pass` over the text, which fails the run with `failure` when it gives up.
template <class Pass>
void TimePass(benchmark::State& state, const std::string& text, const char* failure, Pass pass) {
  for (auto _ : state) {
    const bool read = pass();
    if (!read) state.SkipWithError(failure);
    benchmark::DoNotOptimize(read);
  }
  ReportSize(state, text);
}
void CursorSkip(benchmark::State& state, const std::string& text) {
  TimePass(state, text, "the cursor gave up", [&] {
    data::json::FastCursor cursor(text, 64);
    return cursor.Skip() && cursor.AtEnd();
  });
}
void BM_SignInCursorSkip(benchmark::State& state) { CursorSkip(state, Fixture()); }
void BM_SignInCursorSkipLarge(benchmark::State& state) { CursorSkip(state, Large()); }
BENCHMARK(BM_SignInCursorSkip);
BENCHMARK(BM_SignInCursorSkipLarge);

// simdjson's on-demand parser visiting every key and value of the same bytes
// without any record (scalars are taken as their raw tokens): the floor of a
// quick path that stood on it, beside the cursor's pass above.
bool OnDemandVisit(simdjson::ondemand::value value) {
  simdjson::ondemand::json_type type;
  if (value.type().get(type)) return false;
  switch (type) {
    case simdjson::ondemand::json_type::object: {
      simdjson::ondemand::object object;
      if (value.get_object().get(object)) return false;
      for (auto field : object) {
        simdjson::ondemand::raw_json_string key;
        if (field.key().get(key)) return false;
        benchmark::DoNotOptimize(key);
        if (!OnDemandVisit(field.value())) return false;
      }
      return true;
    }
    case simdjson::ondemand::json_type::array: {
      simdjson::ondemand::array array;
      if (value.get_array().get(array)) return false;
      for (auto element : array) {
        simdjson::ondemand::value item;
        if (element.get(item) || !OnDemandVisit(item)) return false;
      }
      return true;
    }
    default: {
      std::string_view token = value.raw_json_token();
      benchmark::DoNotOptimize(token);
      return true;
    }
  }
}
void OnDemandWalk(benchmark::State& state, const std::string& text) {
  simdjson::ondemand::parser parser;
  const simdjson::padded_string padded(text);
  TimePass(state, text, "the on-demand walk failed", [&] {
    simdjson::ondemand::document document;
    simdjson::ondemand::value root;
    return !parser.iterate(padded).get(document) && !document.get_value().get(root) && OnDemandVisit(root);
  });
}
void BM_SignInOnDemandWalk(benchmark::State& state) { OnDemandWalk(state, Fixture()); }
void BM_SignInOnDemandWalkLarge(benchmark::State& state) { OnDemandWalk(state, Large()); }
BENCHMARK(BM_SignInOnDemandWalk);
BENCHMARK(BM_SignInOnDemandWalkLarge);

void BM_SignInAgainstSimdDom(benchmark::State& state) { AgainstSimdDom(state, Fixture()); }
void BM_SignInAgainstSimdDomLarge(benchmark::State& state) { AgainstSimdDom(state, Large()); }
BENCHMARK(BM_SignInAgainstSimdDom);
BENCHMARK(BM_SignInAgainstSimdDomLarge);

// The pretty fixture's two steps apart: the blanks squeezed out, and the
// decode of the fixture already compact.
const std::string& CompactFixture() {
  static const std::string text = [] {
    std::string out(Fixture().size(), '\0');
    std::size_t size = 0;
    if (simdjson::minify(Fixture().data(), Fixture().size(), out.data(), size) != simdjson::SUCCESS) return Fixture();
    out.resize(size);
    return out;
  }();
  return text;
}

void BM_SignInSqueeze(benchmark::State& state) {
  std::string out(Fixture().size() + 128, '\0');
  for (auto _ : state) {
    benchmark::DoNotOptimize(data::json::SqueezeBlanks(Fixture(), out.data()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Fixture().size()));
}
// The same blanks squeezed out by simdjson's minify, the mark to meet.
void BM_SignInMinify(benchmark::State& state) {
  std::string out(Fixture().size() + 128, '\0');
  std::size_t size = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(simdjson::minify(Fixture().data(), Fixture().size(), out.data(), size));
    benchmark::DoNotOptimize(size);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Fixture().size()));
}
void BM_SignInDecodeCompact(benchmark::State& state) { Decode(state, CompactFixture()); }
void BM_SignInAgainstSimdDomCompact(benchmark::State& state) { AgainstSimdDom(state, CompactFixture()); }
BENCHMARK(BM_SignInSqueeze);
BENCHMARK(BM_SignInMinify);
BENCHMARK(BM_SignInDecodeCompact);
BENCHMARK(BM_SignInAgainstSimdDomCompact);

// A record with one compact list of n integers, the fixture's "cprw" shape
// (100,101,...) in a member of its own: the list read alone, per element.
struct IntegerListHolder {
  std::vector<std::int32_t> List;
  static constexpr auto JsonFields() { return data::json::Fields(data::json::Field<&IntegerListHolder::List>("l")); }
};

std::string CompactIntegerList(int count) {
  std::string text = "{\"l\":[";
  for (int i = 0; i < count; ++i) {
    if (i != 0) text += ',';
    text += std::to_string(100 + i);
  }
  text += "]}";
  return text;
}

void IntegerList(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const std::string text = CompactIntegerList(count);
  for (auto _ : state) {
    auto reply = data::json::Deserialize<IntegerListHolder>(text);
    benchmark::DoNotOptimize(reply);
    if (!reply || reply.Value.List.size() != static_cast<std::size_t>(count)) state.SkipWithError("list not read");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
  ReportSize(state, text);
}
BENCHMARK(IntegerList)->Name("BM_SignInIntegerList")->Arg(4)->Arg(8)->Arg(16)->Arg(150)->Arg(2000);

}  // namespace
