#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/scenes/ShellScenes.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/widgets/PageSnapScroller.h"

namespace Tamvire::Game::Start {

// The one-time team creation screen: the club's name (checked with the
// server by the continue button), an optional whole-number agent code, a logo
// chosen on a page strip and tinted by the hue and saturation sliders. A
// created club gets the sent name and logo, the game data loads without a
// sign-in result and "Main" opens.
class StartScreen : public engine::Component {
 public:
  static constexpr std::string_view Template = ShellScenes::StartScreenTemplate;
  static constexpr std::string_view NameShortKey = "game.common.teamnameshort";
  static constexpr std::string_view NameExistKey = "game.common.teamnameexist";
  static constexpr std::string_view NetworkErrorKey = "jqw.popups.rooms.networkError";
  static constexpr std::string_view CloseKey = "game.common.closebutton";
  // An agent code longer than this shows the reward hint.
  static constexpr int AgentHintAfter = 4;

  engine::Handle<engine::InputField> teamNameField;
  engine::Handle<engine::InputField> agentNumberField;
  engine::Handle<engine::Slider> hueSlider;
  engine::Handle<engine::Slider> saturationSlider;
  engine::Handle<PageSnapScroller> _logoSnapScroller;
  engine::Handle<engine::Button> toAgentButton;
  engine::Handle<engine::Button> playButton;
  engine::Handle<engine::Button> leftScrollButton;
  engine::Handle<engine::Button> rightScrollButton;
  engine::Handle<engine::GameObject> spinnerAnimator;
  engine::Handle<engine::GameObject> _loader;
  engine::Handle<engine::GameObject> rewardAgentInfo;
  // The name-error marker: shown by enabling this graphic.
  engine::Handle<engine::Graphic> nameExistMarker;
  // The saturation slider's gradient; its second colour follows the hue.
  engine::Handle<engine::GradientEffect> _saturation;
  engine::Handle<UI::Components::HSVShaderTuner> currentEditableLogo;

  void ToAgentPage();
  void StartGame();
  void CreateTeam(const std::string& teamName, int logoId, float logoColor, float logoSaturation, int agentCode);
  char32_t OnValidateTeamNameInput(const std::string& text, int charIndex, char32_t addedChar);
  void OnLogoSelectedHandler(int index);
  void OnHueValueChanged(float value);
  void OnSaturationValueChanged(float value);
  void ShowAgentRewardInfo(const std::string& text);
  void OnCheckTeamName(const Network::HttpRequestResult<>& result);
  void OnTeamCreatedHandler(const Network::HttpRequestResult<>& result, const std::string& teamName, int logoId,
                            float logoColor, float logoSaturation);

  bool NameErrorShown() const;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLogoSnapped();
  void OnEndEditAgent(const std::string& text) { ShowAgentRewardInfo(text); }
  void OnLeftClicked();
  void OnRightClicked();
  void ShowNameError(bool shown);
  void ShowAlert(std::string_view title, bool focusName);
  void SetControlsEnabled(bool enabled);
};

}  // namespace Tamvire::Game::Start
