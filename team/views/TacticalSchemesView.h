#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "team/renderers/TacticalSchemeRenderer.h"

namespace Tamvire::Game::Controllers {
class EPSController;
}

namespace Tamvire::Game::Views::Panels {

// The tactic schemes panel: one item per scheme of the server's list, drawn
// again whenever the panel shows and on "TacticalSchemesView.Refresh". The
// list is loaded in the background the first time the panel shows without
// it; a failed load leaves the panel empty and the next showing asks again.
class TacticalSchemesView final : public engine::Component {
 public:
  static constexpr std::string_view Refresh = "TacticalSchemesView.Refresh";

  void UpdateView();
  const std::vector<engine::Handle<Renderers::TacticalSchemeRenderer>>& Items() const { return _items; }

  std::string _itemTemplate;
  engine::Handle<engine::GameObject> _content;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void LoadSchemes();

  std::vector<engine::Handle<Renderers::TacticalSchemeRenderer>> _items;
  Controllers::EPSController* _controller = nullptr;
  bool loading_ = false;
};

}  // namespace Tamvire::Game::Views::Panels
