#pragma once

#include <memory>
#include <string_view>

#include "data/records/city/IOlympTokens.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class CareerController;
class IGameRoot;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Popups {

// The token purchase of every mode played with tokens (popups
// OlympPayTokentsPopup and PayTokents3X3Popup, one class on two layouts):
// the player chooses the total the wallet will hold after the purchase, from
// one more than held up to its maximum, and sees the gold price. The popup
// buys nothing itself: the screen that opened it reads Count and Price in
// its apply action and sends its own purchase.
class OlympPayTokensPopup final : public engine::Component {
 public:
  using IOlympTokens = Network::Data::ResultModels::Dtos::IOlympTokens;

  // The token art of the modes, switched by the openers through the popup's
  // holder visibility.
  static constexpr std::string_view TemplateHolders[] = {"TokensGreen", "Token G",     "TokensGray",
                                                         "Token BW",    "Token LCall", "Token LCall s",
                                                         "Token 3x3",   "Token 3x3 s"};
  // The punch of the count on every change.
  static constexpr float PunchScale = 1.05F;
  static constexpr float PunchSeconds = 0.2F;

  engine::Button* _plus = nullptr;
  engine::Button* _minus = nullptr;
  engine::Button* _yes = nullptr;
  engine::Label* _tokens = nullptr;
  engine::Label* _label = nullptr;
  engine::Label* _price = nullptr;

  // The tokens to buy and their gold price.
  int Count() const;
  int Price() const;
  int TokensCount() const { return _tokensCount; }
  const std::shared_ptr<IOlympTokens>& Wallet() const { return _model; }

  // Takes the career's wallet (the popup opened from the career view).
  OlympPayTokensPopup& SetCareer(const Controllers::CareerController& career);
  // Takes a wallet; the chosen total starts at one more than held.
  OlympPayTokensPopup& SetWallet(std::shared_ptr<IOlympTokens> wallet, bool doNotAnimate);
  void Plus();
  void Minus();
  void UpdateView(bool doNotAnimate);

  // The wallet of the page the navigator shows, or null for a page that has
  // none.
  static std::shared_ptr<IOlympTokens> WalletOfSelectedPage(Controllers::IGameRoot* root);

  // The standard popup with the chooser, the label, the price and the token
  // holders.
  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;
  void Start() override;

 private:
  int _tokensCount = 0;
  std::shared_ptr<IOlympTokens> _model;
};

}  // namespace Tamvire::Game::Popups
