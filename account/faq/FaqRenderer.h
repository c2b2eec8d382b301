#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// One question of the FAQ page: its caption, and its answer, shown while
// the entry is unfolded. A tap on the caption raises "FAQ.ChangeFolding"
// with the entry's number; every enabled entry then unfolds when the number
// is its own and folds otherwise, so at most one answer shows.
class FaqRenderer : public engine::Component {
 public:
  static constexpr std::string_view ChangeFoldingEvent = "FAQ.ChangeFolding";

  engine::Handle<engine::Label> _caption;
  engine::Handle<engine::Label> _answer;
  engine::Handle<engine::Button> _captionButton;
  engine::Handle<engine::GameObject> _expandGo;

  // Numbers the entry and shows "game.faq.header{n}" and "game.faq.answer{n}".
  void SetData(int num);
  int Num() const { return _num; }
  bool IsUnfolded() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCaptionClicked();
  void OnChangeFolding(int num);

  int _num = 0;
};

}  // namespace Tamvire::Game::Views::Renderers
