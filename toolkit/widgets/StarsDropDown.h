#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// A list of star levels (the card filter, the platinum study view): the header
// shows the chosen level as a row of stars, its list one row per level.
// Levels 1-5, 6-10 and 11 up show one to five stars in the three platinum-study
// colours; the excellence style shows as many white excellence stars as the
// level; level 0 shows the localised "any" text instead.
class StarsDropDown : public engine::Component {
 public:
  static constexpr std::string_view LocAny = "filter.stars.any";
  static constexpr float Duration = 0.25f;
  static constexpr engine::Color _yellow{0.99f, 0.35f, 0.0f, 1.0f};
  static constexpr engine::Color _white{1.0f, 1.0f, 1.0f, 1.0f};

  // The images and texts one level is drawn on (the header's or a row's).
  struct StarsView {
    const std::vector<engine::Handle<engine::Image>>& stars;
    const std::shared_ptr<const engine::Sprite>& starGen;
    const std::shared_ptr<const engine::Sprite>& starExc;
    const engine::Handle<engine::Label>& label;
  };

  // Fields as the layouts set them. The header button toggles the list.
  engine::Template _itemPrefab;
  engine::Handle<engine::RectTransform> _content;
  engine::Handle<engine::GameObject> _contentGo;
  engine::Handle<engine::Image> _arrow;
  std::vector<engine::Handle<engine::Image>> _starsSelected;
  std::shared_ptr<const engine::Sprite> _starGen;
  std::shared_ptr<const engine::Sprite> _starExc;
  engine::Handle<engine::Label> _label;
  engine::Handle<engine::Button> _headerButton;

  // Raised with the chosen level.
  engine::Event<int> SelectedChanged;
  // Raised on every click of the header, whether the list opened or closed.
  engine::Event<> DropListShown;

  // Rebuilds the rows for min..max and chooses min, without an event.
  void CreateList(int min, int max, bool isExcellence);
  int Selected() const { return _selected; }
  // Chooses a level (also a row's click): redraws the header, raises
  // SelectedChanged and closes the list.
  void Selected(int value);
  void HideDrop();
  bool IsDropListShown() const;
  // Toggles the list (the header's click).
  void OnHeaderClick();

  // Draws `level` on a set of star images by the star rule.
  static void DrawStars(int level, bool isExcellence, const StarsView& view);

 protected:
  void Awake() override;

 private:
  void AnimateArrow(bool open);

  bool _isExcellence = false;
  int _selected = 0;
  int _min = 0;
};
