#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// A list of numbered levels (the consumable upgrade popup). Levels may be
// shown with an offset subtracted (stored 11-15 read 1-5) while choices still
// report the stored level. The list is built once; later builds are ignored.
class LevelDropDown : public engine::Component {
 public:
  static constexpr std::string_view kLevelKey = "game.common.level2";

  // Fields as the layouts set them. The header button toggles the list.
  engine::Template _itemPrefab;
  engine::Handle<engine::RectTransform> _content;
  engine::Handle<engine::GameObject> _contentGo;
  engine::Handle<engine::Label> _curValue;
  engine::Handle<engine::Button> _headerButton;

  // Raised with the chosen (stored) level.
  engine::Event<int> SelectedChanged;

  // Builds the rows for min..max and chooses min, without an event; only the
  // first call builds.
  void CreateList(int min, int max);
  int Selected() const { return _selected; }
  // Chooses a level (also a row's click): shows it, closes the list, raises
  // SelectedChanged.
  void Selected(int value);
  // Change only the texts written from now on.
  void SetSubtract(int v) { _levelSubtract = v; }
  void ClearSubtract() { _levelSubtract.reset(); }
  bool IsCreated() const { return _isCreated; }
  // Toggles the list (the header's click).
  void OnHeaderClick();

 protected:
  void Awake() override;

 private:
  std::string LevelText(int level) const;

  bool _isCreated = false;
  int _selected = 0;
  int _min = 0;
  std::optional<int> _levelSubtract;
};
