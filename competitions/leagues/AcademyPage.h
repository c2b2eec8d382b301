#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "shell/navigation/IPageNavigator.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Controllers {
class LeagueController;
}

namespace Tamvire::Game::Views::Pages {

// The separate academy page: a regulation panel, two tabs and the skill and
// team lists. It follows page changes and its two bus events only to hold
// its subscriptions; none of them changes anything, and nothing raises the
// events. The league page's academy tab is where skills are raised.
class AcademyPage final : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  static constexpr std::string_view UpdateTeamsEvt = "AcademyPage.UpdateTeams";
  static constexpr std::string_view UpdateCardsEvt = "AcademyPage.UpdateCards";

  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

  // Scene data.
  engine::Handle<engine::GameObject> _regulationPanel;
  engine::Handle<engine::Button> _openRegulation;
  engine::Handle<engine::Button> _closeRegulation;
  engine::Handle<engine::Toggle> _toggleSkills;
  engine::Handle<engine::Toggle> _toggleTeams;
  engine::Handle<engine::RectTransform> _skillsContent;
  engine::Handle<engine::RectTransform> _teamsContent;
  engine::Template _skillTemplate;
  engine::Template _teamTemplate;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnUpdateTeams();
  void OnUpdateCards();

  Controllers::LeagueController* _controller = nullptr;
  Navigation::IPageNavigator* _navigator = nullptr;
};

}  // namespace Tamvire::Game::Views::Pages

namespace Tamvire::Game::Popups {

// The academy's skill distribution popup: layout fields only.
class AcademySkillsDistibutionPopup final : public BasePopup {
 public:
  engine::Handle<engine::Label> _teamName;
  engine::Handle<engine::Label> _timer;
  engine::Handle<engine::Button> _apply;
};

}  // namespace Tamvire::Game::Popups

namespace Tamvire::Game::Views::Renderers {

// One team row of the academy page: layout fields only.
class AcademyTeamItemRenderer final : public engine::Component {
 public:
  engine::Handle<engine::Label> _teamName;
  engine::Handle<engine::Label> _skillLevel1;
  engine::Handle<engine::Label> _skillLevel2;
  engine::Handle<engine::Label> _skillLevel3;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Image> _background;
  engine::Handle<engine::Image> _lock;
  engine::Handle<engine::Image> _empty;
};

}  // namespace Tamvire::Game::Views::Renderers
