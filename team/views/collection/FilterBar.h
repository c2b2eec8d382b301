#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Timers.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/widgets/StarsDropDown.h"

namespace Tamvire::Game::Views::Panels {

// The filter strip above the team page's collection list: a rarity, a role, a
// rating range and a number of platinum-study stars, each picked from a small
// list that unfolds with a short animation, and OK, which tells the listener
// to apply them. The bar only holds the choices; the page reads them and
// filters its list. Main thread only.
class FilterBar final : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 8> _ranks{
      "game.auction.filter.rank.any",    "game.auction.filter.rank.gray",     "game.auction.filter.rank.green",
      "game.auction.filter.rank.blue",   "game.auction.filter.rank.yellow",   "game.auction.filter.rank.violet",
      "game.auction.filter.rank.platinum", "game.auction.filter.rank.exc"};
  static constexpr std::array<std::string_view, 11> _types{
      "game.auction.filter.type.any",          "jqw.players.state.MainTrainer",
      "jqw.players.state.SecondTrainer",       "jqw.players.state.GoalkeeperTrainer",
      "jqw.players.state.Doctor",              "jqw.players.state.GoalKeeper",
      "jqw.players.state.RightDefender",       "jqw.players.state.LeftDefender",
      "jqw.players.state.CentralAttacker",     "jqw.players.state.RightAttacker",
      "jqw.players.state.LeftAttacker"};
  static constexpr std::string_view PriceAnyKey = "game.auction.filter.price.any";
  static constexpr std::string_view PriceFromKey = "game.auction.filter.price.from";
  static constexpr std::string_view PriceToKey = "game.auction.filter.price.to";
  static constexpr engine::Color _yellow{0.99f, 0.35f, 0, 1};
  static constexpr engine::Color _white{1, 1, 1, 1};
  static constexpr float ClosedSpacing = -64;
  static constexpr float OpenSpacing = 27;
  static constexpr float UnfoldSeconds = 0.25f;
  static constexpr float OkLockSeconds = 2;
  static constexpr int MaxStars = 15;

  // -1 for any, else an index of the rarity table (0 Gray ... 6 Excellence).
  int SelectedRarity = -1;
  // -1 for any, else an index of the role table (0 MainTrainer ... 9 LeftAttacker).
  int SelectedRole = -1;
  // The rating range's bounds; 0 means no bound.
  int SelectedRatingMin = 0;
  int SelectedRatingMax = 0;
  // The stars drop-down's choice; 0 means any.
  int SelectedStars() const;
  // Raised by OK.
  engine::Event<> OnApply;

  void SelectRank(int r);
  void SelectType(int t);
  void SelectStars(int s);
  void SelectPriceAny();
  void SelectPrice();
  void ShowDropRank(bool show);
  void ShowDropType(bool show);
  void ShowDropPrice(bool show);
  void ShowDropStars(bool show);
  // Enters (true) or leaves the list-open mode: the catcher lies behind the
  // open list and the three list openers take no presses meanwhile.
  void Close(bool close);
  // The staff tab shows only the four staff roles, the players tab only the
  // player roles and the stars choice.
  void HideRoles(bool isTrainer);
  void Apply();

  // A bound as typed: its digits only; no digits is 0, more than an int holds
  // is the int's largest value.
  static int ReadBound(std::string_view text);

  engine::Handle<engine::GameObject> _dropRank;
  engine::Handle<engine::GameObject> _dropType;
  engine::Handle<engine::GameObject> _dropPrice;
  engine::Handle<engine::VerticalLayoutGroup> _dropRankLayout;
  engine::Handle<engine::VerticalLayoutGroup> _dropTypeLayout;
  engine::Handle<engine::RectTransform> _dropPriceRect;
  engine::Handle<engine::Label> _currentRank;
  engine::Handle<engine::Label> _currentType;
  engine::Handle<engine::Label> _currentPrice;
  engine::Handle<engine::Image> _arrowRank;
  engine::Handle<engine::Image> _arrowType;
  engine::Handle<engine::Image> _arrowPrice;
  engine::Handle<engine::InputField> _priceMin;
  engine::Handle<engine::InputField> _priceMax;
  engine::Handle<engine::Button> _btnRank;
  engine::Handle<engine::Button> _btnType;
  engine::Handle<engine::Button> _btnPrice;
  engine::Handle<engine::Button> _btnOk;
  engine::Handle<engine::Button> _closer;
  engine::Handle<StarsDropDown> _starsDropDown;
  // The role list's ten role rows, in the role table's order.
  std::vector<engine::Handle<engine::GameObject>> _roleItems;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OpenList(engine::GameObject* list, engine::VerticalLayoutGroup* layout, engine::Image* arrow,
                engine::Button* opener, engine::TweenPtr& running);
  void CloseList(engine::GameObject* list, engine::VerticalLayoutGroup* layout, engine::Image* arrow,
                 engine::TweenPtr& running);
  void TurnArrow(engine::Image* arrow, bool open);
  void BringToFront(engine::GameObject* opener);

  engine::TweenPtr rankTween_;
  engine::TweenPtr typeTween_;
  engine::TweenPtr priceTween_;
  engine::DelayedCall okUnlock_;
};

}  // namespace Tamvire::Game::Views::Panels
