#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/records/UserRecords.h"
#include "data/records/party/PartyRushRewardTakenDto.h"
#include "data/records/party/PartyWeekDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"
#include "matches/season/ExpiryBackoff.h"
#include "party/page/PartyMissionRenderer.h"
#include "progression/rush/RushRewardRenderer.h"
#include "toolkit/widgets/TextIconControl.h"

namespace Tamvire::Game::Controllers {
class ChatController;
class PartyController;
}

namespace Tamvire::Game::Views::Renderers {
class ConsumablesItemRenderer;
}

namespace Tamvire::Game::Views::Pages {

// The party (page Party). A player in no party sees the received
// invitations and the field to create a party; a member sees the party's
// header (name, member count, party material, the boosters button, the
// leader's invitations button, the settings block with the exit) and four
// tabs: the missions (the offered cards the leader selects, or the running
// mission's card with its countdown and its members' progress), the week
// (the party leaderboard with its prizes text, or the points ladder with its
// rewards), the talent cards and the party chat. Everything is drawn from
// the party controller and redrawn on its "Party.UI" and "Party.UIInvites";
// the week countdown reloads the party on the expiry back-off. A
// "Party.Popup" opens another party's information popup.
class PartyPage final : public engine::Component {
 public:
  static constexpr std::string_view MembersFormat = "{0}/3";
  static constexpr int MaxMembers = 3;
  // Raised by the party rows of the rating lists and the cups (a party id).
  static constexpr std::string_view PartyPopupEvent = "Party.Popup";
  // The party chat's silent refill once its history is loaded.
  static constexpr std::string_view FillChatSilentEvent = "ChatPage.FillPartyMessagesSilent";
  // The party chat's refill after joining a party.
  static constexpr std::string_view FillChatEvent = "ChatPage.FillPartyMessages";
  static constexpr float LeaderAppearStep = 0.02f;
  static constexpr float LadderFillSeconds = 0.5f;
  // Raised by a ladder row's take button: the reward id and the row's rectangle.
  static constexpr std::string_view TakeRushRewardEvent = "Party.TakeRushReward";
  // A week end further ahead than this (100 days) is taken as run out.
  static constexpr std::int64_t WeekCountdownBound = 8640000;
  // A reload without an answer for this long no longer holds back the next.
  static constexpr std::int64_t ReloadTimeout = 30;
  static constexpr std::string_view ProgressFormat = "<b>{0}</b>/<size=27>{1}</size>";
  using PartyRushRewardTakenDto = Network::Data::DataModels::Party::PartyRushRewardTakenDto;
  using PartyWeekReward = Network::Data::DataModels::Party::PartyWeekDto::PartyWeekReward;

  // The week's prizes: a line per place, bands of places merged into one.
  static std::string PrizesText(const std::vector<PartyWeekReward>& rewards);

  static PartyPage* Instance() { return _instance.Get(); }
  // Opens the page with fresh data: fills it from the held record at once,
  // then again when the reload answers.
  void GoHere();
  void FillPage();
  // The information popup of the player's own party.
  void ShowMyPopup();
  // Fetches another party's record and opens its information popup.
  void ShowPartyPopup(engine::Guid partyId);
  void FillInParty();
  void Clear();
  // Refills the talent tab.
  void GotTalents();
  // The page's own party load is under way.
  static inline bool LoopLockIsLoading = false;

  // Scene data.
  engine::Handle<engine::GameObject> _noPartyBlock;
  engine::Handle<engine::InputField> _partyName;
  engine::Handle<engine::Button> _create;
  engine::Handle<engine::RectTransform> _receivedList;
  engine::Handle<engine::GameObject> _receivedEmpty;
  engine::Handle<engine::GameObject> _memberBlock;
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _membersCount;
  engine::Handle<engine::Label> _material;
  // The header's material counter around `_material`; ladder flights land on it.
  engine::Handle<UI::Components::TextIconControl> _materialCounter;
  engine::Handle<engine::Button> _invitesButton;
  engine::Handle<engine::Button> _settingsButton;
  // The tabs of the member state and their blocks (the talent tab's list
  // belongs to the tab itself).
  engine::Handle<engine::Toggle> _toggleMissions;
  engine::Handle<engine::Toggle> _toggleWeek;
  engine::Handle<engine::Toggle> _toggleTalents;
  engine::Handle<engine::Toggle> _toggleChat;
  engine::Handle<engine::GameObject> _missionsTab;
  engine::Handle<engine::GameObject> _weekBlock;
  engine::Handle<engine::GameObject> _chatBlock;
  // The boosters panel, opened by any booster button and hidden by every
  // tab switch: each booster's description and whether it is on for the
  // player's own member.
  std::vector<engine::Handle<engine::Button>> _boosterButtons;
  engine::Handle<engine::GameObject> _boostersPanel;
  engine::Handle<engine::Label> _boost1Text;
  engine::Handle<engine::Label> _boost2Text;
  engine::Handle<engine::GameObject> _boost1Active;
  engine::Handle<engine::GameObject> _boost1Inactive;
  engine::Handle<engine::GameObject> _boost2Active;
  engine::Handle<engine::GameObject> _boost2Inactive;
  // The week countdowns of the leaderboard and the ladder.
  engine::Handle<engine::Label> _leadersTimer;
  engine::Handle<engine::Label> _ladderTimer;
  // The talent tab: the price, the material, the button taking a card and
  // the unattached excellence cards, best bonus first.
  engine::Handle<engine::GameObject> _talentsBlock;
  engine::Handle<engine::Label> _talentPrice;
  engine::Handle<UI::Components::TextIconControl> _talentMaterial;
  engine::Handle<engine::Button> _talentButton;
  engine::Handle<engine::RectTransform> _talentList;
  engine::Handle<engine::GameObject> _talentEmpty;
  std::vector<engine::Handle<Renderers::ConsumablesItemRenderer>> _consumableItems;
  // The week: the leaderboard view with its prizes help, or the points ladder.
  engine::Handle<engine::GameObject> _weekLeaders;
  engine::Handle<engine::RecyclingListView> _weekLeadersTable;
  engine::Handle<engine::Button> _prizesHelp;
  engine::Handle<engine::GameObject> _weekLadder;
  // The points ladder: progress label and bar, the level marks, the stage
  // sections and one reward row per reward (made from the row template).
  struct LadderMark {
    engine::Handle<engine::RectTransform> holder;
    engine::Handle<engine::Label> points;
  };
  engine::Handle<engine::Label> _ladderProgress;
  engine::Handle<engine::Image> _ladderFill;
  std::vector<LadderMark> _ladderMarks;
  engine::Handle<engine::GameObject> _stage2Open;
  engine::Handle<engine::GameObject> _stage3Open;
  engine::Handle<engine::RectTransform> _ladderRows;
  std::vector<engine::Handle<Renderers::RushRewardRenderer>> _ladderRewards;
  // The missions offered while none is selected, one card each.
  engine::Handle<engine::GameObject> _missionsBlock;
  std::vector<engine::Handle<Renderers::PartyMissionRenderer>> _missionCards;
  // The running mission: its card, a progress row per member in user id order.
  engine::Handle<engine::GameObject> _selectedBlock;
  engine::Handle<Renderers::PartyMissionRenderer> _selectedCard;
  std::vector<engine::Handle<Renderers::PartyMemberProgress>> _memberRows;
  engine::Handle<engine::GameObject> _invitesBlock;
  engine::Handle<engine::RectTransform> _sentList;
  engine::Handle<engine::GameObject> _sentEmpty;
  engine::Handle<engine::Label> _participantsCount;
  engine::Handle<engine::Label> _freeCount;
  engine::Handle<engine::Label> _sentCount;
  engine::Handle<engine::GameObject> _settingsBlock;
  engine::Handle<engine::Button> _exit;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FillNoParty();
  void FillInvites();
  void FillList(engine::RectTransform* list, engine::GameObject* empty, bool incoming);
  bool IsLeader() const;
  void OnAccept(engine::Guid inviteId);
  void OnDecline(engine::Guid inviteId, bool byStaff);
  void OnUi();
  void OnUiInvites();
  void ConfirmExit();
  void FillMissions();
  void SetTogglesInteractable(bool on);
  void ShowTab(engine::GameObject* block);
  void OnMissionsToggle(bool on);
  void OnWeekToggle(bool on);
  void OnTalentsToggle(bool on);
  void OnChatToggle(bool on);
  void FillWeek();
  void FillWeekLeaders();
  void ShowPrizes();
  void FillLadder();
  void FillTalents();
  void FillBoosters();
  void ShowBoosters();
  void OnSecondsTick();
  void TakeTalentCard();
  void FillLadderRewards(bool animate);
  void OnTakeRushReward(int rewardId, engine::Rect point);
  void OnMaterialLanded();
  void ShowTakenReward(const PartyRushRewardTakenDto& result, engine::Rect point);
  const Network::Data::DataModels::Party::PartyMemberDto* OwnMember() const;
  void OnSelect(int missionId);
  // The hub's currency message: the party material it carries, if any.
  void OnCurrencies(std::shared_ptr<BrelloqDraskel::Data::InfoModels::UpdateCurrenciesInfoModel> update);

  static inline engine::Handle<PartyPage> _instance;
  Controllers::PartyController* _controller = nullptr;
  Controllers::ChatController* _chatController = nullptr;
  bool _subscribed = false;
  bool _animateLeaders = false;
  engine::TweenPtr _fillTween;
  // A material flight is under way; its landing counts the header up.
  bool _awaitLanding = false;
  // A reload after the week countdown ran out is under way, since _sentAt.
  bool _manualUpdateSent = false;
  std::int64_t _sentAt = 0;
  Views::ExpiryBackoff _weekBackoff;
};

}  // namespace Tamvire::Game::Views::Pages
