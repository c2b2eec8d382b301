#pragma once

namespace Tamvire::Game::Views {

// The builder of the team page ("Pages/EPS"): the lines with their tabs,
// captain label, preset choice and field; the select-player popup; the
// sub-pages for the lines, the collection with its packs and tours album,
// and the equipment upgrade information. The main scene instantiates it
// among its pages.
class EPSPageTemplate {
 public:
  EPSPageTemplate() = delete;
  static void Register();
};

}  // namespace Tamvire::Game::Views
