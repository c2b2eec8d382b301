#pragma once

namespace Tamvire::Game::Views::Pages {

// The find-union page ("Pages/FindUnion") and its two row templates.
class FindUnionTemplates {
 public:
  static void Register();
};

}  // namespace Tamvire::Game::Views::Pages
