#pragma once

#include <functional>

#include "admin/elections/ElectionLogo.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/account/SmsPopupMode.h"
#include "game/admin/RatingController.h"

namespace Tamvire::Game::Views::Elections {

// One elected moderator: the authority's countdown (the row removes itself
// at its end), the likes, the club's name and logo, and for other clubs the
// like and dislike buttons. Liking needs a confirmed e-mail address; without
// one the e-mail popup opens instead.
class ModeratorRatingItemRenderer final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using Model = Controllers::ModeratorLeaderTeamModel;
  // How the e-mail popup opens in a mode (the account screens', installed by
  // the composition).
  using OpenEmailPopup = std::function<void(Account::SmsPopupMode)>;

  static constexpr engine::Color LikesColor{247 / 255.0f, 181 / 255.0f, 0, 1};
  static constexpr engine::Color DislikesColor{224 / 255.0f, 32 / 255.0f, 32 / 255.0f, 1};
  static constexpr engine::Color OtherSelection{29 / 255.0f, 25 / 255.0f, 25 / 255.0f, 1};

  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _timer;
  engine::Handle<engine::Label> _likes;
  ElectionLogo _logo;
  engine::Handle<engine::Image> _selection;
  engine::Handle<engine::Button> _like;
  engine::Handle<engine::Button> _dislike;

  static void SetOpenEmailPopup(OpenEmailPopup open);

  void Set(const Model& model);
  const Model& Shown() const { return model_; }
  bool IsMine() const { return mine_; }

  void OnPointerClick(engine::PointerEventData* eventData) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSecond();
  void UpdateTimer();
  void ShowLikes(int likes);
  void DoLike(bool upLike);

  Model model_;
  bool mine_ = false;
  bool listening_ = false;
};

}  // namespace Tamvire::Game::Views::Elections
