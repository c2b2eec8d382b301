#include "team/views/collection/CollectionTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "team/renderers/TeamTemplateParts.h"
#include "team/views/EPSPage.h"
#include "team/views/collection/CollectionStyle.h"

namespace Tamvire::Game::Views {

namespace {

using S = CollectionStyle;
using namespace Renderers::TemplateParts;

}  // namespace

void CollectionTemplates::BuildCollectionArea(engine::GameObject& collectionPage, Pages::EPSPage& page) {
  engine::RectTransform* area = Fill(collectionPage, "CollectionArea");
  area->offsetMax({0, -S::AreaTop});
  engine::RectTransform* consumables = Fill(area->gameObject(), "ConsumablesTab");
  consumables->offsetMax({0, -S::TabsHeight});
  page._consumablesTab = engine::Handle<engine::GameObject>(&consumables->gameObject());
  consumables->gameObject().SetActive(false);
}

}  // namespace Tamvire::Game::Views
