#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/social/ChatMessageDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/types/Guid.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Tamvire::Game::Views::Chat {

// The menu beside another player's bubble in the main chat: the sender's
// team card, an answer, the moderators' rating, a like (no effect: messages
// carry no link data), and for administrators the chat locks and the
// removal through the guarded moderation operations. A lock is announced
// in the chat only after the moderation controller confirmed it; while it
// answers unavailable the player is told so and nothing is announced.
class ChatMessageMenu final : public engine::Component {
 public:
  using ChatMessageDto = Network::Data::DataModels::ChatMessageDto;
  using ShowEnemyCard = std::function<void(const engine::Guid&)>;

  static constexpr std::string_view UnavailableAlert = "game.main.chat.moderation.unavailable";
  static constexpr std::string_view LockedAnnouncement = "game.common.chat.chatlockedforteam";
  static constexpr float AnnouncementDelay = 2;
  // The ratings bar's tab of the moderators' list, counted from 1.
  static constexpr int ModeratorsTab = 3;
  static constexpr int LockSeconds[4] = {900, 3600, 18000, 604800};

  static ChatMessageMenu* Instance() { return _instance.Get(); }
  // How the team card opens (the main screen's, installed by the composition).
  static void SetShowEnemyCard(ShowEnemyCard show) { showEnemyCard_ = std::move(show); }

  void OnShowMenu(std::shared_ptr<ChatMessageDto> dto, engine::Vector2 pos);
  void SetModeratorElements(bool val);
  void HideMenu();
  void OnShowTeamInfo();
  void AnswerToTeam();
  void GoToModersRating();
  void OnLikeUser() {}
  void LockChatForSelectedTeam(int seconds);
  void RemoveSelectedMessage();

  // "15" + min + ".", "1" / "5" + hour + ".", "7" + day (no full stop).
  static std::string LockDurationText(int seconds);

  // Scene data.
  engine::Handle<engine::GameObject> chatMenu;
  engine::Handle<engine::Label> teamNameTitle;
  std::vector<engine::Handle<engine::GameObject>> moderatorElements;
  // The entries, in order: team card, answer, moderators, like, the four
  // locks, remove.
  std::vector<engine::Handle<engine::GameObject>> entries;

  // The menu panel under the bubbles' holder, with this component on the holder.
  static void Build(engine::GameObject& holder);

  const std::optional<engine::Guid>& SelectedUser() const { return _selectedMessageUserId; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void Alert(std::string_view key);

  static inline engine::Handle<ChatMessageMenu> _instance;
  static inline ShowEnemyCard showEnemyCard_;
  std::shared_ptr<ChatMessageDto> _selectedMessage;
  std::optional<engine::Guid> _selectedMessageUserId;
  std::string _title;
};

}  // namespace Tamvire::Game::Views::Chat
