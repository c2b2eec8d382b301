#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

class GameObject;

// Builds one copy of a template: adds components and children to `root` and
// wires their fields. Hooks do not run while it builds.
using TemplateBuilder = std::function<void(GameObject& root)>;

// A reference to an object template: either a registered name ("Popups/AlertPopup",
// looked up when instantiated) or a builder of its own. This is what a feature
// keeps in a field where the design keeps a template object.
class Template {
 public:
  Template() = default;
  explicit Template(std::string name) : name_(std::move(name)) {}
  Template(std::string name, TemplateBuilder builder)
      : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  const TemplateBuilder& builder() const { return builder_; }
  bool empty() const { return name_.empty() && !builder_; }

 private:
  std::string name_;
  TemplateBuilder builder_;
};

// Builds a copy of the template and attaches it to `parent` (or makes it a root
// of the active scene). The copy wakes and enables before this returns, even
// under an inactive parent, where attaching then runs its disable hooks.
// The local placement is the builder's unless worldPositionStays. Returns a
// null handle (and logs) for an unknown name.
Handle<GameObject> Instantiate(const Template& templ, GameObject* parent = nullptr,
                               bool worldPositionStays = false);

}  // namespace engine
