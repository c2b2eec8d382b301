#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

// The plain parts the development dialogs are built from, with their sizes
// and colours.
namespace Tamvire::Game::Views::DevelopmentWidgets {

inline constexpr engine::Color PanelColor{0.12f, 0.15f, 0.22f, 1};
inline constexpr engine::Color SubPanelColor{0.18f, 0.22f, 0.31f, 1};
inline constexpr engine::Color ButtonColor{0.2f, 0.5f, 0.8f, 1};
inline constexpr engine::Color YesColor{0.2f, 0.62f, 0.3f, 1};
inline constexpr engine::Color NoColor{0.55f, 0.22f, 0.22f, 1};
inline constexpr engine::Color TextColor{1, 1, 1, 1};
inline constexpr engine::Color MarkerColor{1, 0.8f, 0.2f, 1};
inline constexpr float FontSize = 32;
inline constexpr float CellHeight = 300;

// A rectangle under `parent` anchored (and pivoted) at `anchor`.
engine::RectTransform* Place(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 position = {0, 0});
// A stretched child.
engine::RectTransform* Fill(engine::GameObject& parent, std::string name);
engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 position, std::string_view text = {});
engine::Button* Button(engine::GameObject& parent, std::string name, std::string_view text, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 position, engine::Color color = ButtonColor);
engine::Image* Picture(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 position, engine::Color color);
// A close button: its label is the cross itself, not a locale key.
engine::Button* CloseButton(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                            engine::Vector2 position, engine::Color color);
// A tab-like toggle in `group` with a label.
engine::Toggle* Tab(engine::GameObject& parent, engine::ToggleGroup* group, std::string name, std::string_view text,
                    engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position);
// A vertical recycling list of cells of `cell` filling `view`.
engine::RecyclingListView* List(engine::RectTransform* view, engine::Template cell, float rowHeight);

}  // namespace Tamvire::Game::Views::DevelopmentWidgets
