/*
 * Opens a screen by name and tells whether it is visible, with a table of registered openers
 * placed before the plain route through the page navigator or popup manager. Open reports through
 * its callback that opening was accepted or why not; IsShown is asked separately, since a popup
 * may still be in its transition then. The fixture checks at the end serve the openers that
 * RegisterWithFixture builds: one runs before the request, the other on its answer.
 */
#include "shell/scenes/OpenScreenRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "data/json/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/platform/WebAddress.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"

namespace Tamvire::Game {

namespace {

std::map<ScreenName, OpenScreenRegistry::Opener>& Openers() {
  // Built on the first call, so a registration made during another file's static initialization
  // already finds a live map.
  static std::map<ScreenName, OpenScreenRegistry::Opener> openers;
  return openers;
}

Navigation::PageNavigatorManager* Navigator() {
  // Gives null both when there is no navigator and when the instance is of another type; callers
  // treat the two alike.
  return dynamic_cast<Navigation::PageNavigatorManager*>(Navigation::PageNavigatorManager::Instance());
}

Navigation::BasePage* PageOf(const Navigation::PageNavigatorManager& navigator, NavigationPageTypes page) {
  for (const auto& entry : navigator._pages) {
    if (entry && entry->NavigationId() == page) return entry.Get();
  }
  return nullptr;
}

bool IsNamePart(std::string_view part) {
  return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
    // Plain ASCII ranges, independent of the locale. Dots and slashes fail, so a part can neither
    // climb to a parent folder nor hold a further level.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// Whether a popup is drawn as it stays: active, and when it has a show
// transition, that transition has ended (fully opaque, its panel at unit
// scale), so a screenshot taken now shows the popup itself.
bool PopupAtRest(Popups::IPopup& popup) {
  engine::GameObject& object = popup.PopupObject();
  if (!object.activeInHierarchy()) return false;
  auto* animation = object.GetComponent<Popups::AnimatedPopup>();
  if (animation == nullptr) return true;
  // An animated popup can be active while still fading in, so being active is not enough here.
  if (!animation->IsVisible() || engine::CanvasGroup::EffectiveAlpha(object) < 1.0f) return false;
  const engine::RectTransform* panel = animation->panel.Get();
  // Only the horizontal scale is compared; a popup without a panel has no scale to wait for.
  return panel == nullptr || panel->gameObject().localScale().x == 1.0f;
}

}  // namespace

void OpenScreenRegistry::Register(const ScreenName& screen, Opener opener) {
  Openers()[screen] = std::move(opener);
}

bool OpenScreenRegistry::IsRegistered(const ScreenName& screen) { return Openers().contains(screen); }

void OpenScreenRegistry::Clear() { Openers().clear(); }

void OpenScreenRegistry::Open(const ScreenName& screen, const Done& done) {
  if (const auto it = Openers().find(screen); it != Openers().end()) {
    // A copy: the opener may register screens itself.
    const Opener opener = it->second;
    // A registered opener replaces the plain route entirely and must call done itself, possibly
    // after this method has returned, as the fixture openers do.
    opener(done);
    return;
  }
  done(screen.kind == ScreenName::Kind::Page ? OpenPage(screen.page) : OpenPopup(screen.popup));
}

bool OpenScreenRegistry::IsShown(const ScreenName& screen) {
  if (screen.kind == ScreenName::Kind::Page) {
    auto* navigator = Navigator();
    if (navigator == nullptr || navigator->SelectedPage() != screen.page) return false;
    Navigation::BasePage* page = PageOf(*navigator, screen.page);
    return page != nullptr && page->gameObject().activeInHierarchy();
  }
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) return false;
  const auto stack = manager->Stack();
  // Looks through the whole stack, so a popup counts as shown even when another lies above it.
  return std::any_of(stack.begin(), stack.end(), [&screen](Popups::IPopup* popup) {
    return popup != nullptr && popup->Type() == screen.popup && PopupAtRest(*popup);
  });
}

std::string OpenScreenRegistry::OpenPage(NavigationPageTypes page) {
  auto* navigator = Navigator();
  if (navigator == nullptr) return "the active scene has no page navigator";
  // Checked first so that a missing page is reported by name instead of being handed to the
  // navigator.
  if (PageOf(*navigator, page) == nullptr) {
    return fmt::format("the main scene has no page {}", data::json::EnumToString(page));
  }
  navigator->GotoPage(page);
  return {};
}

std::string OpenScreenRegistry::OpenPopup(PopupType type) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) return "the active scene has no popup manager";
  if (manager->AddPopup(type) == nullptr) {
    return fmt::format("the popup {} has no template", data::json::EnumToString(type));
  }
  return {};
}

bool OpenScreenRegistry::IsFixtureName(std::string_view fixture) {
  const auto slash = fixture.find('/');
  // Splits at the first slash only: "A/B/C" gives "A" and "B/C", and the second part fails on its
  // slash. "A/" fails on its empty part.
  return slash != std::string_view::npos && IsNamePart(fixture.substr(0, slash)) &&
         IsNamePart(fixture.substr(slash + 1));
}

std::string OpenScreenRegistry::FixtureRefusal(std::string_view fixture) {
  const std::string host = Assets::Scripts::Network::KVServerRequests::Host();
  const auto address = engine::WebAddress::Parse(host);
  // A host that does not parse as an address is refused just like a remote one.
  if (address && engine::WebAddress::IsLoopbackHost(address->Host)) return {};
  return fmt::format("the fixture {} comes only from the stand-in server on this machine, not from {}", fixture,
                     host);
}

std::string OpenScreenRegistry::CheckFixtureAnswer(const ::Network::BaseHttpRequestResult& result,
                                                   std::string_view fixture, bool decoded) {
  // The order picks the most telling reason: a refused status first, then a failure while reading,
  // then a missing answer. Past those checks response is not null, which the size check relies on.
  const ::Network::HttpResponse* response = result.MessageResponse();
  if (response != nullptr && !response->IsSuccessStatus()) {
    return fmt::format("the stand-in server gave no fixture {} (status {})", fixture, response->StatusCode);
  }
  if (result.PipelineFailure()) {
    return fmt::format("the fixture {} could not be read: {}", fixture, *result.PipelineFailure());
  }
  if (response == nullptr || !result.IsSuccess()) {
    return fmt::format("the stand-in server gave no answer for the fixture {}", fixture);
  }
  // The limit is inclusive: 1048576 bytes pass, 1048577 do not.
  if (response->Body.size() > MaxFixtureBytes) {
    return fmt::format("the fixture {} is larger than {} bytes", fixture, MaxFixtureBytes);
  }
  // The fixture opener dereferences the record as soon as this method returns an empty text, so a
  // missing record must end in an error here.
  if (!decoded) return fmt::format("the fixture {} does not hold the screen's record", fixture);
  return {};
}

}  // namespace Tamvire::Game
