#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "shell/popups/BasePopup.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Popups {

// The queue of solo matches (or, in the cup-room lobby, solo cups): a slider
// from 9 up to what the free and paid tokens cover (at most 198; cups in
// steps of 3 tokens), the chosen count, and a yes button that names it. Its
// data is a bool, true for the cup-room lobby. With 8 tokens or fewer the
// slider and the yes button are disabled and the button tells the minimum.
class SoloQueuePopup : public BasePopup {
 public:
  static constexpr int SliderMinValue = 9;
  static constexpr int SliderMaxValue = 198;
  // One cup of the queue costs this many tokens.
  static constexpr int CupTokens = 3;
  static constexpr std::string_view MatchKeys[3] = {"matches.queue.button1", "matches.queue.button2",
                                                     "matches.queue.button5"};
  static constexpr std::string_view CupKeys[3] = {"matches.queue.button1C", "matches.queue.button2C",
                                                   "matches.queue.button5C"};
  static constexpr std::string_view TokensMinKey = "shop.city.tokensMin";

  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Label> _sliderValue;
  engine::Handle<engine::Label> _buttonValue;

  // The chosen number of tokens.
  int TargetTokensCount() const { return _targetTokensCount; }
  bool IsTournament() const { return _isTournament; }

  // The slider's top for t tokens: min(198, t) for matches, min(198, whole cups x 3) for cups.
  static int SliderMax(int tokens, bool cups);
  // The cup count for a slider value: the nearest whole cup (halves away from
  // zero) in tokens, no more than the slider's top.
  static int CupTarget(float value, float sliderMax);

 protected:
  void Awake() override;
  void UpdateData() override;

 private:
  void OnSliderChanged(float value);

  Controllers::TeamController* _teamController = nullptr;
  bool _isTournament = false;
  int _targetTokensCount = 0;
};

}  // namespace Tamvire::Game::Popups
