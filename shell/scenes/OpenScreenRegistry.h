#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"
#include "net/rest/HttpRequestResult.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/scenes/ScreenName.h"

namespace Tamvire::Game {

// How each screen opens on its own, for the client's --open start option:
// once "Main" is active after sign-in, the screen's opener runs. A screen
// without a registration opens the plain way: a page through the navigator
// (when "Main" has it), a popup through the popup manager (when its type has
// a template). A feature registers, next to its template, a screen that
// needs more: its own opener, or the stand-in fixture its data comes from.
// Main thread only.
class OpenScreenRegistry {
 public:
  // Told once: an empty text when the screen is open, else why it is not.
  using Done = std::function<void(const std::string& error)>;
  using Opener = std::function<void(const Done& done)>;
  // A screen's data: an answer of at most this size.
  static constexpr std::size_t MaxFixtureBytes = 1u << 20;

  OpenScreenRegistry() = delete;

  // Registers (or replaces) the opener of a screen.
  static void Register(const ScreenName& screen, Opener opener);
  // Registers a screen that shows the stand-in server's answer to `fixture`
  // ("Area/Name", the fixture tests/peer/fixtures/Area/Name.json or a
  // scenario's copy): the request goes out when the screen opens, the answer
  // is read as a TRecord by the data layer, and `show` opens the screen with
  // it, returning an empty text or why it could not. False, with an error
  // line, when `fixture` is no such name.
  template <class TRecord>
  static bool RegisterWithFixture(const ScreenName& screen, std::string fixture,
                                  std::function<std::string(const TRecord&)> show);
  static bool IsRegistered(const ScreenName& screen);
  static void Clear();

  // Runs the screen's opener, or the plain one.
  static void Open(const ScreenName& screen, const Done& done);
  // Whether the screen is visible: the page is the navigator's selected and
  // shown page, or a popup of the type is shown and its show transition has ended.
  static bool IsShown(const ScreenName& screen);

  // The plain openers; each answers an empty text or why it could not open.
  static std::string OpenPage(NavigationPageTypes page);
  static std::string OpenPopup(PopupType type);

  // "Area/Name": two parts of letters, digits, '-' and '_'.
  static bool IsFixtureName(std::string_view fixture);

 private:
  // Why fixtures cannot be loaded from the configured server, or empty:
  // they come only from a server on this machine (the stand-in), never
  // from a game server, where the request could change the account.
  static std::string FixtureRefusal(std::string_view fixture);
  // Why an answer is not a fixture the screen can show, or empty.
  static std::string CheckFixtureAnswer(const ::Network::BaseHttpRequestResult& result, std::string_view fixture,
                                        bool decoded);
};

template <class TRecord>
bool OpenScreenRegistry::RegisterWithFixture(const ScreenName& screen, std::string fixture,
                                             std::function<std::string(const TRecord&)> show) {
  if (!IsFixtureName(fixture)) {
    engine::Log::Error("{}: \"{}\" is no fixture name (Area/Name)", screen.Text(), fixture);
    return false;
  }
  Register(screen, [fixture, show = std::move(show)](const Done& done) {
    if (std::string refusal = FixtureRefusal(fixture); !refusal.empty()) {
      done(refusal);
      return;
    }
    using Data = std::shared_ptr<TRecord>;
    Assets::Scripts::Network::KVServerRequests::Instance().template SafeRequest<Data>(
        fixture, [fixture, show, done](::Network::HttpRequestResult<Data> result) {
          const std::string error = CheckFixtureAnswer(result, fixture, result.Data != nullptr);
          done(error.empty() ? show(*result.Data) : error);
        });
  });
  return true;
}

}  // namespace Tamvire::Game
