#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/enums/ISlotPlayer.h"
#include "data/records/CardDto.h"
#include "data/records/party/CaptainPartyDto.h"
#include "data/records/team/ITourSlotRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// The one card of a player, staff member, tours album entry or party
// captain: a face of layered parts over a rarity frame, the role and a
// number, platinum study stars, the talent card level, season and city marks
// and the MVP glow. Optional parts left out of a layout are skipped.
class PlayerRenderer final : public engine::Component {
 public:
  using ISlotPlayer = Network::Data::Interfaces::ISlotPlayer;
  using ITourSlotRenderer = Network::Data::Interfaces::ITourSlotRenderer;
  using CardDto = JQW::Application::Managers::DTOs::CardDto;
  using CardList = std::shared_ptr<std::vector<std::shared_ptr<CardDto>>>;
  using Role = JQW::Domain::Models::Enums::Role;
  using Rarity = JQW::Domain::Models::Enums::Rarity;

  // The club's cards, for the talent level. Without a source (or after an
  // empty one) the cards are the squad controller's AllAvailableCards.
  static void SetCardsSource(std::function<CardList()> source);

  void SetData(const ISlotPlayer& slotPlayer, bool isOnField);
  void SetData(const ITourSlotRenderer& slotPlayer, bool isMvp);
  void SetData(const Network::Data::DataModels::Party::CaptainPartyPlayerDto& slotPlayer);
  void SetFace(bool isStaff, bool isExcellence, int fOval, int hair, int eyes, int nose, int beard, int lips,
               int hairColor);
  void SetFace(int fOval, int hair, int eyes, int nose, int beard, int lips, int hairColor, Role role);
  void SetCap();
  void SetRarity(Rarity rarity);
  void SetTalentCard(std::optional<int> talentCard);
  // Fades the card's fifteen parts to the dark colour or back to white over
  // 0.5 s of unscaled time (at once when fast), keeping each part's alpha.
  void SetDark(bool isDark, bool fast);
  void SetAlpha(float a);
  void SetCameStatus(bool isCame, std::optional<int> seasonNum = std::nullopt);
  void SetInTeam(bool inTeam);

  engine::Handle<engine::Label> _role;
  engine::Handle<engine::Label> _num;
  engine::Handle<engine::Label> _family;
  engine::Handle<engine::Image> _background;
  engine::Handle<engine::Image> _corner;
  engine::Handle<engine::GameObject> _glow;
  engine::Handle<engine::GameObject> _glowShader;
  engine::Handle<engine::GameObject> _inTeam;
  engine::Handle<engine::GameObject> _notCame;
  engine::Handle<engine::GameObject> _talentGo;
  engine::Handle<engine::Label> _talentLevel;
  std::vector<engine::Handle<engine::Image>> _stars;
  std::shared_ptr<const engine::Sprite> _starGen;
  std::shared_ptr<const engine::Sprite> _starExc;
  engine::Handle<engine::Image> _faceBase;
  engine::Handle<engine::Image> _oval;
  engine::Handle<engine::Image> _hair;
  engine::Handle<engine::Image> _hairLong;
  engine::Handle<engine::Image> _eyes;
  engine::Handle<engine::Image> _nose;
  engine::Handle<engine::Image> _beard;
  engine::Handle<engine::Image> _lips;
  engine::Handle<engine::GameObject> _seasonGo;
  engine::Handle<engine::Label> _season;
  engine::Handle<engine::GameObject> _cityCentral;
  engine::Handle<engine::GameObject> _citySatellite;
  engine::Handle<engine::Image> _cityCentralColor;
  engine::Handle<engine::Image> _citySatelliteColor;

  static constexpr engine::Color _darkColor{0.38f, 0.38f, 0.38f, 1};
  static constexpr std::array<engine::Color, 4> _citySlotColors = {
      {{0.23f, 0.55f, 0.93f, 1}, {1, 0.79f, 0.26f, 1}, {0.95f, 0, 0, 1}, {0.88f, 0, 0.85f, 1}}};
  static constexpr float kDarkFadeSeconds = 0.5f;

 private:
  void SetRoleText(Role role);
  void SetNumberHolder(bool visible);
  void SetStars(std::optional<int> platinumStudy, Rarity rarity);
  void SetCityMarks(const ISlotPlayer& slotPlayer);
  void SetTalentFor(const engine::Guid& playerId);
  engine::Image* TalentStar();

  engine::Handle<engine::Image> talentStar_;
  bool talentStarLooked_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers
