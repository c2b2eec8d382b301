#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "social/private/PrivateMessageTexts.h"
#include "tests/social/SocialClientTest.h"

// How private messages read in the rows and bubbles with the client's
// locale: invitations as their sentence by union kind, malformed ones and
// plain texts as written, the row preview's cut at 33 whole characters.
namespace social_test {
namespace {

using Tamvire::Game::Views::Private::PrivateMessageTexts;

class PrivateMessageTextsTest : public SocialClientTest {};

TEST_F(PrivateMessageTextsTest, InvitationsReadByKindAndMalformedOnesStayPlain) {
  struct Case {
    std::string text;
    std::string shown;
    std::string preview;
  };
  const std::string plain(50, 'a');
  const std::vector<Case> cases = {
      {"[[[!--INVITE---]]]|North|id|0", "Invitation to the league North", "Invitation to the league North"},
      {"[[[!--INVITE---]]]|Kings|id|1", "Invitation to the party Kings", "Invitation to the party Kings"},
      {"[[[!--INVITE---]]]|Caps|id|2", "Invitation to the captain party Caps", "Invitation to the captain party C..."},
      {"[[[!--INVITE---]]]|Odd|id|3", "Invitation to the captain party Odd", "Invitation to the captain party O..."},
      {"[[[!--INVITE---]]]|Northern Lights|id|1", "Invitation to the party Northern Lights",
       "Invitation to the party Northern ..."},
      {"[[[!--INVITE---]]]|Broken|2", "[[[!--INVITE---]]]|Broken|2", "[[[!--INVITE---]]]|Broken|2"},
      {"[[[!--INVITE---]]]|Word|id|one", "[[[!--INVITE---]]]|Word|id|one", "[[[!--INVITE---]]]|Word|id|one"},
      {plain, plain, plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PrivateMessageTexts::MessageText(c.text), c.shown);
    EXPECT_EQ(PrivateMessageTexts::PreviewText(c.text), c.preview);
  }
  // A union name with markup stays text once the label escapes it.
  const std::string marked = PrivateMessageTexts::MessageText("[[[!--INVITE---]]]|<b>Red</b>|id|1");
  EXPECT_EQ(marked, "Invitation to the party <b>Red</b>");
  EXPECT_EQ(engine::EscapeRichText(marked).find("<b>"), std::string::npos);
}

}  // namespace
}  // namespace social_test
