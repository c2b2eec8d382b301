#pragma once

#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/admin/RatingController.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Views::Popups {

// Announces the begin of the moderator voting, the player's own election
// or the elected moderators (an ElectionsPopupData). Its button goes to the
// moderators page, with the candidates at once for the begin.
class ElectionsPopup final : public Tamvire::Game::Popups::BasePopup {
 public:
  using Data = Controllers::ElectionsPopupData;

  static constexpr std::string_view Template = "Popups/ElectionsPopup";

  // The winner list: the elected clubs' names, one per line.
  engine::Handle<engine::Label> _winners;

  // Title, text and button keys of a type.
  struct Texts {
    std::string_view title;
    std::string_view text;
    std::string_view button;
  };
  static Texts TextsOf(Data::Type type);
  // The names escaped, one per line, no line break after the last.
  static std::string WinnersText(const Data& data);

  const Data* Shown() const { return shown_ ? &data_ : nullptr; }

  static void Build(engine::GameObject& root);

 protected:
  void UpdateData() override;

 private:
  void OnAction();

  Data data_;
  bool shown_ = false;
};

}  // namespace Tamvire::Game::Views::Popups
