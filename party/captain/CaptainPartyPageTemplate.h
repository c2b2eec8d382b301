#pragma once

namespace Tamvire::Game::Views::Pages {

// The captain party page's template "Pages/PartyCaptains", its place in the
// main scene and the --open opener that enters it through GoHere.
class CaptainPartyPageTemplate {
 public:
  CaptainPartyPageTemplate() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages
