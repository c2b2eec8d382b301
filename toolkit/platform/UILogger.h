#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace ZRTools::Helpers {

// An on-screen copy of the application log for developer builds, which its
// mail button can mail. It keeps a ring of the latest entries (the oldest
// dropped past maxEntries or maxCharacters) and its label shows the ring.
// It works only in the engine's Authoring run mode: in the Device mode it
// removes its object at start and never listens. Every message is escaped
// before the colour wrap, so logged text (a server's answer) cannot change
// the markup. It masks nothing: secrets never reach the log.
class UILogger : public engine::Singleton<UILogger> {
 public:
  std::string email;
  engine::Handle<engine::GameObject> holder;
  // Falls back to the label on the logger's own object.
  engine::Handle<engine::Label> logTextField;
  engine::Handle<engine::Button> sendMailButton;
  std::string warningFormat = "<color='#FFFF00FF'>{0}</color>";
  std::string errorFormat = "<color='#FF0000FF'>{0}</color>";
  bool enableLogs = true;
  std::size_t maxEntries = 100;
  // The ring's whole text stays within this, so a mailed log fits an address.
  std::size_t maxCharacters = 20000;
  // A longer message (or call stack) is cut to this many bytes first.
  std::size_t maxMessageCharacters = 1000;

  void Show();
  void Hide();
  void OnSendMailButton();

  // The entries of the ring, oldest first, each ending in a line break.
  const std::deque<std::string>& Entries() const { return entries_; }
  std::string Buffer() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Receive(const engine::LogMessage& message);
  void Append(std::string entry);
  std::string Wrap(const std::string& format, std::string_view text) const;
  void ShowBuffer();

  std::deque<std::string> entries_;
  std::size_t characters_ = 0;
  engine::Log::ListenerId listener_ = 0;
  bool listening_ = false;
};

}  // namespace ZRTools::Helpers
