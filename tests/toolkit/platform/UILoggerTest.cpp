/*
 * Checks an on-screen log panel that collects log entries in a bounded ring, shows them in a label
 * and mails them at the press of a button. The fixture builds the panel, then hands out the logger
 * after its first frame. Entries are logged through the engine and seen by the logger once a frame
 * has run, so tests step a frame between logging and checking. Log mode and URL launcher are
 * global and are restored after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/text/UrlEscape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/platform/PlatformUtils.h"
#include "toolkit/platform/UILogger.h"

namespace {

using ZRTools::Helpers::UILogger;

class UILoggerTest : public engine::testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    mode_ = engine::Log::Mode();
    engine::Log::Mode(engine::RunMode::Authoring);
    engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& arguments) {
      // The last launcher argument is the address to open; the program name comes before it.
      opened_.push_back(arguments.back());
      // What the logger held when it asked for the mail.
      if (UILogger* logger = UILogger::Instance()) bufferAtOpen_ = logger->Buffer();
      return openSucceeds_;
    });
  }
  void TearDown() override {
    engine::UrlOpener::SetLauncher(nullptr);
    engine::Log::Mode(mode_);
    UiFixture::TearDown();
  }

  // The logger's panel under the canvas: the log label and the mail button,
  // after the logger's first frame (in which it may remove itself).
  engine::Handle<UILogger> MakeLogger(bool enableLogs = true) {
    engine::RectTransform* panel = Make("LogPanel", nullptr, {1080, 1920});
    // The panel stays inactive while it is put together, so the logger first wakes with its
    // address, holder, button and switch already set.
    panel->gameObject().SetActive(false);
    engine::RectTransform* text = Make("LogText", panel, {1000, 1500});
    auto* label = text->gameObject().AddComponent<engine::Label>();
    label->richText(false);
    button_ = Make("SendMail", panel, {200, 100});
    // Keeps the button clear of the text. Measured from the panel's centre, the text reaches down
    // to -750, while the button spans -800 to -900, still inside the panel's edge at -960.
    button_->anchoredPosition({0, -850});
    button_->gameObject().AddComponent<engine::Image>();
    auto* button = button_->gameObject().AddComponent<engine::Button>();
    auto* logger = text->gameObject().AddComponent<UILogger>();
    logger->email = "dev@example.org";
    logger->holder = &panel->gameObject();
    logger->sendMailButton = button;
    logger->enableLogs = enableLogs;
    engine::Handle<UILogger> handle(logger);
    panel->gameObject().SetActive(true);
    Frames(1);
    label_ = label;
    return handle;
  }

  void TapButton() {
    // Press and release at the same point are both fed before one frame, which makes them a single
    // click.
    const engine::Vector2 at = button_->WorldRect().center();
    engine::Input::FeedPointerDown(at);
    engine::Input::FeedPointerUp(at);
    Frames(1);
  }

  engine::RunMode mode_ = engine::RunMode::Device;
  std::vector<std::string> opened_;
  // Taken at the moment of opening, because entries logged afterwards change the buffer and it
  // would no longer match the mailed text.
  std::string bufferAtOpen_;
  bool openSucceeds_ = true;
  engine::RectTransform* button_ = nullptr;
  engine::Label* label_ = nullptr;
};

TEST_F(UILoggerTest, EntriesAreFormattedByKindAndLoggedMarkupIsShownLiterally) {
  UILogger* logger = MakeLogger().Get();
  ASSERT_NE(logger, nullptr);
  // MakeLogger switched rich text off, so it is the logger that turned it on; its colour tags
  // depend on it.
  EXPECT_TRUE(label_->richText());
  logger->maxEntries = 10;
  engine::Log::Info("plain line");
  engine::Log::Warning("careful");
  engine::Log::Exception("boom", "at Rink::Tick()");
  engine::Log::Info("server said </color><b>hi");
  Frames(1);

  const auto& entries = logger->Entries();
  ASSERT_GE(entries.size(), 4u);
  // Only the last four are compared, since the ring may already hold entries from before the
  // test's own.
  std::vector<std::string> last(entries.end() - 4, entries.end());
  EXPECT_EQ(last[0], "plain line\n");
  EXPECT_EQ(last[1], "<color='#FFFF00FF'>careful</color>\n");
  EXPECT_EQ(last[2], "<color='#FF0000FF'>boom</color>\n<color='#FF0000FF'>at Rink::Tick()</color>\n");
  // The label shows the ring; the logged tags are text, not markup.
  EXPECT_EQ(label_->text(), logger->Buffer());
  const std::string shown = label_->PlainText();
  EXPECT_NE(shown.find("server said </color><b>hi"), std::string::npos) << shown;
  EXPECT_NE(shown.find("careful\n"), std::string::npos) << shown;
}

TEST_F(UILoggerTest, TheRingDropsTheOldestEntriesPastItsCaps) {
  UILogger* logger = MakeLogger().Get();
  ASSERT_NE(logger, nullptr);
  logger->maxEntries = 3;
  for (int i = 1; i <= 5; ++i) engine::Log::Info("line " + std::to_string(i));
  Frames(1);
  EXPECT_EQ(std::vector<std::string>(logger->Entries().begin(), logger->Entries().end()),
            (std::vector<std::string>{"line 3\n", "line 4\n", "line 5\n"}));

  logger->maxEntries = 100;
  logger->maxCharacters = 25;
  logger->maxMessageCharacters = 8;
  engine::Log::Info("0123456789abcdef");
  engine::Log::Info("tail");
  Frames(1);
  EXPECT_EQ(std::vector<std::string>(logger->Entries().begin(), logger->Entries().end()),
            (std::vector<std::string>{"line 5\n", "01234567\n", "tail\n"}));
  EXPECT_LE(logger->Buffer().size(), 25u);
}

TEST_F(UILoggerTest, TheMailButtonMailsTheRingAndAFailedOpenIsLogged) {
  UILogger* logger = MakeLogger().Get();
  ASSERT_NE(logger, nullptr);
  engine::Log::Warning("shot on goal");
  Frames(1);
  TapButton();
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], ZRTools::Utils::PlatformUtils::MailAddress("dev@example.org", "Test", bufferAtOpen_));
  EXPECT_NE(bufferAtOpen_.find("<color='#FFFF00FF'>shot on goal</color>\n"), std::string::npos);

  openSucceeds_ = false;
  TapButton();
  // One more frame, so that the logger can take in the entry its own failed opening has just
  // written.
  Frames(1);
  EXPECT_TRUE(driver_->LogContains("UILogger: the log mail could not be opened", engine::LogType::Exception));
  EXPECT_NE(logger->Buffer().find("UILogger: the log mail could not be opened"), std::string::npos);

  logger->Hide();
  EXPECT_FALSE(logger->holder->activeSelf());
  EXPECT_EQ(label_->text(), "");
  logger->Show();
  EXPECT_TRUE(logger->holder->activeSelf());
  // Hiding empties the label but not the ring, so showing the panel again brings the text back.
  EXPECT_EQ(label_->text(), logger->Buffer());
}

TEST_F(UILoggerTest, RemovesItsObjectInThePlayersBuildOrWhenSwitchedOff) {
  struct Case {
    engine::RunMode mode;
    bool enableLogs;
  };
  for (Case c : {Case{engine::RunMode::Device, true}, Case{engine::RunMode::Device, false},
                 Case{engine::RunMode::Authoring, false}}) {
    engine::Log::Mode(c.mode);
    // A handle rather than a pointer, because it turns false once the logger is gone, which is
    // what this test checks.
    engine::Handle<UILogger> logger = MakeLogger(c.enableLogs);
    engine::Log::Info("after start");
    Frames(1);
    EXPECT_FALSE(logger) << static_cast<int>(c.mode) << " " << c.enableLogs;
    EXPECT_EQ(UILogger::Instance(), nullptr);
    // The logger removes only the text object it sits on; the panel and its button remain and must
    // go before the next case builds its own.
    engine::DestroyImmediate(button_->gameObject().parent());
  }
}

}  // namespace
