#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/records/social/ChatMessageDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Chat {

// Where a bubble's invite button leads.
enum class GlobalInviteTypes { League = 0, Party = 1, CaptainParty = 2 };

// One message bubble of the chat lists, the home preview and the private
// rooms. The texts of other players (the message, the team name) are shown
// literally: their markup is escaped before it reaches the rich-text labels.
class ChatMessageRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using ChatMessageDto = Network::Data::DataModels::ChatMessageDto;

  static constexpr std::string_view ShowMenuEvent = "ChatPage.ShowMenuEvent";

  // The message, its local time "HH:mm" and the sender; with `trim` a text
  // of 30 or more characters shows its first 30 followed by "...". idx 0 or
  // more plays the appear animation idx x 0.02 s later; -1 plays none.
  void SetChatData(std::shared_ptr<ChatMessageDto> msg, int idx, bool trim);
  // The private rooms' form: the given time and text (escaped as well).
  void SetPmData(const std::string& modelText, const std::string& time, int idx);
  void SetInvite(GlobalInviteTypes unionType) { _unionType = unionType; }
  void OnInvite();
  void OnPointerClick(engine::PointerEventData* eventData) override;

  const std::shared_ptr<ChatMessageDto>& Model() const { return _model; }
  // The delay of the last appear animation asked for; none while -1.
  float LastAppearDelay() const { return lastAppearDelay_; }

  // "HH:mm" of the time in the device's zone; a time without zone counts as UTC.
  static std::string TimeText(engine::DateTime time);
  // The preview's cut: whole characters (user-perceived), never a split one.
  static std::string PreviewText(std::string_view text, bool trim);

  engine::Handle<engine::Label> _message;
  engine::Handle<engine::Label> _teamName;
  engine::Handle<engine::Label> _time;
  engine::Handle<engine::Button> _inviteButton;
  GlobalInviteTypes _unionType = GlobalInviteTypes::League;
  // Off for the home preview, whose tap opens the chat page instead.
  bool _menuOnClick = true;

 protected:
  void Awake() override;

 private:
  void PlayAppear(int idx);

  std::shared_ptr<ChatMessageDto> _model;
  float lastAppearDelay_ = -1;
};

}  // namespace Tamvire::Game::Views::Chat
