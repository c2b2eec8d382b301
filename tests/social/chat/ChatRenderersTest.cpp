/*
 * Tests the chat's text and layout rules in isolation, on widgets built by hand under a TestDriver
 * and on static functions fed from tables of cases. Labels are read in two ways: PlainText gives
 * the characters shown and Runs gives their styling, so a player's markup has to appear as
 * characters and leave no style behind. The invitation test listens on the shared event bus and
 * clears it before its locals go away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "social/chat/ChatMessageRenderer.h"
#include "social/chat/ChatPage.h"
#include "social/chat/ChatStyle.h"
#include "social/chat/ChatTemplates.h"
#include "competitions/leagues/InviteItemRenderer.h"
#include "toolkit/events/EventsManager.h"

// The bubble's texts, the home preview's cut, the last-lines text and the
// keyboard lift, without a client.
namespace chat_test {
namespace {

using Tamvire::Game::Views::Chat::ChatMessageRenderer;
using Tamvire::Game::Views::Chat::ChatPage;
using Tamvire::Game::Views::Chat::ChatTemplates;
using Message = ChatPage::Message;

// Every message gets the same Id and the same time, 10:05 UTC, and has no FromId; only the name
// and text differ between calls.
Message Msg(std::string name, std::string text) {
  auto msg = std::make_shared<ChatPage::ChatMessageDto>();
  msg->Id = 1;
  msg->FromTeamName = std::move(name);
  msg->Message = std::move(text);
  msg->Time = engine::DateTime(2026, 12, 30, 10, 5, 0, 0, engine::DateTimeKind::Utc);
  return msg;
}

// Every run of a label's text shows in the label's own colour.
bool AllDefaultColour(const engine::Label& label) {
  for (const auto& run : label.Runs().runs) {
    // A run without a colour of its own takes the label's. A label with no runs passes as well, so
    // the tests check PlainText alongside this.
    if (run.color.has_value()) return false;
  }
  return true;
}

TEST(ChatRenderersTest, ChatBubbleShowsOtherPlayersMarkupLiterally) {
  engine::TestDriver driver;
  engine::GameObject* root = engine::GameObject::Create("Bubble");
  ChatTemplates::BuildOtherBubble(*root);
  auto* bubble = root->GetComponent<ChatMessageRenderer>();
  ASSERT_NE(bubble, nullptr);
  // Three hours ahead of UTC, which turns the message's 10:05 into the 13:05 expected below
  // whatever zone the machine is in.
  engine::DateTime::SetFixedZone(engine::TimeSpan::FromMinutes(180));
  bubble->SetChatData(Msg("<b>Red</b> Foxes", "<color=red>HELLO</color>"), -1, false);
  // The zone is static state shared with other tests, so it is reset at once; the bubble's time
  // text was already made inside SetChatData.
  engine::DateTime::SetZone({});

  EXPECT_EQ(bubble->_message->PlainText(), "<color=red>HELLO</color>");
  EXPECT_TRUE(AllDefaultColour(*bubble->_message));
  EXPECT_EQ(bubble->_teamName->PlainText(), "<b>Red</b> Foxes");
  // A parsed bold tag would show up here as a bold run.
  for (const auto& run : bubble->_teamName->Runs().runs) EXPECT_FALSE(run.bold);
  EXPECT_EQ(bubble->_time->text(), "13:05") << "universal time shown in the device's zone";

  // The last lines: each line escaped, then a line break.
  engine::GameObject* lines = engine::GameObject::Create("Lines");
  auto* label = lines->AddComponent<engine::Label>();
  // Three messages give two lines: the empty one from "b" adds neither text nor a line break, and
  // the last line keeps its break.
  label->text(ChatPage::LastLinesText({Msg("a", "<color=red>HELLO</color>"), Msg("b", ""), Msg("c", "ok")}));
  EXPECT_EQ(label->PlainText(), "<color=red>HELLO</color>\nok\n");
  EXPECT_TRUE(AllDefaultColour(*label));
}

TEST(ChatRenderersTest, ThePreviewCutsAt30WholeCharacters) {
  const std::string a29(29, 'a');
  struct Case {
    std::string text;
    std::string shown;
  };
  // The dots appear from 30 characters on, even when nothing is dropped: 29 stay as they are, 30
  // gain dots, 31 lose the last one. A character is what the reader sees, not a byte: the Cyrillic
  // letter takes two bytes and the accented e three, yet each counts as the 30th and is kept
  // whole.
  const std::vector<Case> cases = {
      {a29, a29},
      {a29 + "b", a29 + "b..."},
      {a29 + "bc", a29 + "b..."},
      {a29 + "\xD0\x96\xD0\x96", a29 + "\xD0\x96..."},                         // Cyrillic at the cut
      {a29 + "e\xCC\x81x", a29 + "e\xCC\x81..."},                              // e with a combining accent
      {std::string(), std::string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ChatMessageRenderer::PreviewText(c.text, true), c.shown);
  }
  EXPECT_EQ(ChatMessageRenderer::PreviewText(a29 + "bc", false), a29 + "bc") << "the lists never cut";
}

// The lift is the part of the screen height the keyboard covers above the list's bottom edge,
// scaled to the canvas child's height, plus a fixed 200 units. Without any overlap it is 0, and
// the 200 are not added either.
TEST(ChatRenderersTest, TheListIsLiftedByWhatTheKeyboardCoversBelowIt) {
  struct Case {
    const char* name;
    float keyboard;
    float rectBottom;
    float lift;
  };
  // A 1920-pixel screen and a canvas child 2000 units high.
  const std::vector<Case> cases = {
      {"keyboard 40 %, list ending 10 % above the bottom", 768, 1728, 30 * 20 + 200},
      {"keyboard below the list's bottom", 150, 1728, 0},
      {"keyboard exactly the space below", 192, 1728, 0},
      {"no keyboard height known", 0, 1728, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // First case: the keyboard takes 768 / 1920 = 40 % and the space below the list (1920 - 1728)
    // / 1920 = 10 %, so 30 % of 2000 is 600, and 200 more makes 800. In the third case 192 pixels
    // only reach the edge, giving 0.
    EXPECT_NEAR(ChatPage::KeyboardLift(c.keyboard, 1920, c.rectBottom, 2000), c.lift, 0.01);
  }
}

// A party invitation row raises the party page's events (outside the
// captain-party page); its names are shown literally.
TEST(ChatRenderersTest, APartyInviteRowRaisesThePartyEvents) {
  using Tamvire::Game::Views::Renderers::InviteItemRenderer;
  using Bus = ZRTools::EventsSystem::EventsManager;
  engine::TestDriver driver;
  // Comes before Instantiate, which asks for the row by its template name.
  InviteItemRenderer::Register();
  auto row = engine::Resources::Instantiate<InviteItemRenderer>(std::string(InviteItemRenderer::TemplateName));
  ASSERT_TRUE(row);
  std::vector<std::string> raised;
  Bus::Instance().Add<engine::Guid>(InviteItemRenderer::PartyAcceptEvent,
                                    [&](const engine::Guid& id) { raised.push_back("acc " + id.ToString()); });
  // Decline and cancel share one event; the bool tells them apart, and the prefix records which
  // one came.
  Bus::Instance().Add<engine::Guid, bool>(
      InviteItemRenderer::PartyDeclineEvent,
      [&](const engine::Guid& id, const bool& cancel) { raised.push_back((cancel ? "cancel " : "dcl ") + id.ToString()); });
  InviteItemRenderer::PartyInviteDto invite;
  invite.Id = engine::Guid::Parse("1a2b0019-0000-4000-8000-000000000019");
  invite.PartyName = "<color=red>Reds</color>";
  invite.UserName = "<b>Bold</b>";

  // With true the row shows the party's name and offers accept instead of cancel; with false,
  // further down, it shows the user's name.
  row->SetPartyInvite(invite, true);
  EXPECT_EQ(row->_name->PlainText(), "<color=red>Reds</color>");
  EXPECT_TRUE(row->_accept->gameObject().activeSelf());
  EXPECT_FALSE(row->_cancel->gameObject().activeSelf());
  // Invokes the button's listeners directly, so no pointer input or layout is needed.
  row->_accept->onClick().Invoke();
  row->_decline->onClick().Invoke();
  row->SetPartyInvite(invite, false);
  EXPECT_EQ(row->_name->PlainText(), "<b>Bold</b>");
  row->_cancel->onClick().Invoke();
  const std::string id = invite.Id.ToString();
  // The exact list also proves that filling the row a second time did not stack listeners: a
  // doubled one would record "cancel" twice.
  EXPECT_EQ(raised, (std::vector<std::string>{"acc " + id, "dcl " + id, "cancel " + id}));
  // The handlers hold a reference to the local vector while the bus outlives the test, so they
  // must be gone before it returns. Clear is called without naming an event.
  Bus::Instance().Clear();
}

}  // namespace
}  // namespace chat_test
