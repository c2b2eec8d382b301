/*
 * Switches one reward line between two looks: the title with its amount, or the button alone. Both
 * Fill overloads record the kind that ShownKind reports and hide the button; ShowButtonOnly does
 * the reverse.
 */
#include "matches/season/OlympRewardHolderView.h"

#include <string>

#include "data/records/city/NewOlympDto.h"
#include "engine/core/GameObject.h"

namespace Tamvire::Game::Views {

void OlympRewardHolderView::Awake() {
  if (_button) {
    // The listener holds a handle and tests it, so a tap that arrives after the view is gone does
    // nothing.
    _button->onClick().AddListener([self = engine::Handle<OlympRewardHolderView>(this)] {
      if (self) self->ClickThis();
    });
  }
}

void OlympRewardHolderView::ClickThis() {
  if (Click) Click();
}

void OlympRewardHolderView::Fill(RewardType type, int amount) {
  _kind = static_cast<int>(type);
  RewardsHolder.Fill(type, amount);
  if (_title) _title->SetActive(true);
  if (_amount) _amount->text(std::to_string(amount));
  if (_button) _button->gameObject().SetActive(false);
}

void OlympRewardHolderView::Fill(const OlympRewardsHolder::OlympBotDto& bot,
                                 const OlympRewardsHolder::OlympRewardDto& reward) {
  _kind = static_cast<int>(bot.RewardType);
  const std::string text = RewardsHolder.Fill(bot, &reward);
  if (_title) _title->SetActive(true);
  if (_amount) _amount->text(text);
  if (_button) _button->gameObject().SetActive(false);
}

void OlympRewardHolderView::ShowButtonOnly() {
  // ShownKind is empty here just as it is before the first Fill.
  _kind.reset();
  if (_title) _title->SetActive(false);
  if (_button) _button->gameObject().SetActive(true);
}

}  // namespace Tamvire::Game::Views
