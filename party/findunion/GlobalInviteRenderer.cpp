/*
 * Shows one board entry and keeps its remaining time up to date. SetData stores a copy of the
 * entry, and the button listeners from Awake read that copy at the moment of a tap, so they act on
 * the latest data. While the row is enabled, a per-second event leads to Tick, which updates the
 * time or removes the row.
 */
#include "party/findunion/GlobalInviteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"
#include "common/renderers/RatingItemRenderer.h"
#include "party/findunion/FindUnionPage.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views::Renderers {

using Network::Data::Enums::GlobalInviteTypes;
using ZRTools::EventsSystem::EventsManager;

void GlobalInviteRenderer::Awake() {
  if (_invite) {
    _invite->onClick().AddListener([this] {
      // Without a message switch the invite goes out with no private message.
      EventsManager::Instance().Call(Pages::FindUnionPage::InviteEvent, _entry, _sendPM && _sendPM->isOn());
    });
  }
  if (_cancel) _cancel->onClick().AddListener([this] { EventsManager::Instance().Call(Pages::FindUnionPage::CancelEvent, _entry); });
  if (_open) _open->onClick().AddListener([this] { RatingItemRenderer::OpenEnemyCard(_entry.UserId); });
}

// The flag pairs each Add with one Remove, so a repeated enable cannot make the row tick twice a
// second.
void GlobalInviteRenderer::OnEnable() {
  if (_listening) return;
  EventsManager::Instance().Add(GameTimer::TikTakSecondEvent, this, &GlobalInviteRenderer::OnSecond);
  _listening = true;
}

void GlobalInviteRenderer::OnDisable() {
  if (!_listening) return;
  EventsManager::Instance().Remove(GameTimer::TikTakSecondEvent, this, &GlobalInviteRenderer::OnSecond);
  _listening = false;
}

void GlobalInviteRenderer::OnSecond() { Tick(); }

void GlobalInviteRenderer::SetData(const GlobalInvite& entry) {
  _entry = entry;
  // Club names are other players' text: markup in them is shown, never applied.
  if (_name) _name->text(engine::EscapeRichText(entry.TeamName));
  if (_sendPM) _sendPM->isOn(true);
  // An empty user id matches no entry, so before the player has an id every row is shown as
  // someone else's.
  const bool own = GameData::UserID() != engine::Guid::Empty() && GameData::IsMyUserId(entry.UserId);
  if (_sendPM) _sendPM->gameObject().SetActive(!own);
  if (_invite) _invite->gameObject().SetActive(!own);
  if (_cancel) _cancel->gameObject().SetActive(own);
  if (entry.UnionType == GlobalInviteTypes::CaptainParty) {
    if (_captain) {
      // Captain fields are optional; absent ones fall back to default values so the card can still
      // be drawn.
      _captain->SetRarity(entry.CaptainRarity.value_or(JQW::Domain::Models::Enums::Rarity{}));
      const auto [oval, hair, eyes, nose, beard, lips, hairColor] = ExtensionMethods::UnpackFace(entry.CaptainFace.value_or(0));
      _captain->SetFace(oval, hair, eyes, nose, beard, lips, hairColor,
                        entry.CaptainRole.value_or(JQW::Domain::Models::Enums::Role{}));
      _captain->SetCap();
      _captain->SetTalentCard(std::nullopt);
    }
  } else if (_logo && entry.LogoId) {
    if (auto* settings = Settings::GameSettings::Instance()) _logo->sprite(settings->GetLogo256(*entry.LogoId, false));
  }
  Tick();
}

void GlobalInviteRenderer::Tick() {
  const std::int64_t left = _entry.ExpireTime.ToUnixTimeSeconds() - GameTimer::TimeStamp();
  // With expiry 1000, the row still shows one second at 999 and goes at 1000. SetData also ends
  // here, so an entry that has already expired disappears at once.
  if (left < 1) {
    // Deactivating first hides the row and, through OnDisable, ends its ticking without waiting
    // for the destruction.
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
    return;
  }
  if (_timeLeft) _timeLeft->text(ZRTools::Utils::MathUtils::SecondsToTimeString(left));
}

}  // namespace Tamvire::Game::Views::Renderers
