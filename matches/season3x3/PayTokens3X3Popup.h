#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Popups {

// The token purchase of the 3x3 season (popup PayTokents3X3Popup): the
// player chooses how many tokens to buy, from one up to what the club is
// missing of the most it may hold, and sees the gold price of that many. The
// popup's yes button is the purchase; the page that opened it checks the gold
// and sends the request.
class PayTokens3X3Popup final : public engine::Component {
 public:
  static constexpr std::string_view TemplateHolders[] = {"TokensGreen", "Token G",      "TokensGray",
                                                         "Token BW",    "Token LCall",  "Token LCall s",
                                                         "Token 3x3",   "Token 3x3 s"};

  engine::Button* _minus = nullptr;
  engine::Button* _plus = nullptr;
  engine::Label* _count = nullptr;
  engine::Label* _price = nullptr;

  // The most tokens, the tokens held and the gold price of one token. The
  // count starts at what is missing.
  void Setup(int maxTokens, int tokens, int tokenPrice);
  int Count() const { return count_; }
  int Price() const { return count_ * tokenPrice_; }
  void Change(int step);

  // The standard popup with the count chooser and the token holders.
  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  void Draw();

  int count_ = 0;
  int most_ = 0;
  int tokenPrice_ = 0;
};

}  // namespace Tamvire::Game::Popups
