// Reading an object and changing its own state. What changes the tree is in tree.cpp.

#include "engine/object.h"

#include <algorithm>

#include "engine/phases.h"
#include "engine/stage.h"

namespace engine {
namespace {

// `name` and `tag` return references, so an empty handle needs a text that outlives the call.
const std::string noText;

// Reads a field through the handle's check; an empty handle gives `neutral`, which is 1 for the
// scale and zero, false or empty elsewhere.
template <class T>
T read(Object object, T NodeState::* member, T neutral = {}) {
  const Node* node = object.node();
  return node != nullptr ? node->*member : neutral;
}

// Does nothing on an empty handle. The setters can be const because they change the node and not
// the handle.
template <class T>
void write(Object object, T NodeState::* member, T value) {
  if (Node* node = object.node()) node->*member = std::move(value);
}

// The first match in child order wins when several share a name.
Node* childNamed(const Node& parent, std::string_view name) {
  const auto found = std::ranges::find(parent.children, name, &Node::name);
  return found != parent.children.end() ? *found : nullptr;
}

}  // namespace

// Notes the node's generation at this moment. Removal raises the node's own count, so the two no
// longer match and `node` gives null, even once the node serves another object.
Object::Object(Node* node) : node_(node), generation_(node != nullptr ? node->generation : 0) {}
Node* Object::node() const { return node_ != nullptr && node_->generation == generation_ ? node_ : nullptr; }
Object::operator bool() const { return node() != nullptr; }
// Compares the checked nodes, so a stale handle equals an empty one.
bool operator==(Object a, Object b) { return a.node() == b.node(); }

const std::string& Object::name() const { return *this ? node_->name : noText; }
void Object::setName(std::string name) const { write(*this, &Node::name, std::move(name)); }
// "Card(Clone)(Clone)" gives "Card". The result is a view into the node's own name, so it must not
// be kept across a rename or the object's removal.
std::string_view Object::originalName() const {
  std::string_view original = name();
  while (original.ends_with(copySuffix)) original.remove_suffix(copySuffix.size());
  return original;
}
const std::string& Object::tag() const { return *this ? node_->tag : noText; }
void Object::setTag(std::string tag) const { write(*this, &Node::tag, std::move(tag)); }
bool Object::active() const { return read(*this, &Node::active); }
bool Object::activeInTree() const { return *this && node_->activeInTree; }

Object Object::parent() const { return Object(*this ? node_->parent : nullptr); }
int Object::childCount() const { return *this ? static_cast<int>(node_->children.size()) : 0; }
// An index out of range gives an empty handle; `lastChild` relies on this when it asks for -1 on
// an object without children.
Object Object::child(int index) const {
  return Object(index >= 0 && index < childCount() ? node_->children[index] : nullptr);
}
Object Object::lastChild() const { return child(childCount() - 1); }

std::vector<Object> Object::children() const {
  if (!*this) return {};
  // Each pointer becomes a handle with its present generation, so a child removed during the walk
  // reads as empty.
  return {node_->children.begin(), node_->children.end()};
}

int Object::siblingIndex() const {
  // The root and an empty handle have no siblings to look through.
  if (!parent()) return 0;
  const auto& siblings = node_->parent->children;
  return static_cast<int>(std::ranges::find(siblings, node_) - siblings.begin());
}

// Takes one name per turn: "a/b" looks for "a" here, then for "b" within it. It does not
// backtrack: if the first "a" has no "b", a second "a" is not tried. A missing name leaves `at`
// null and ends the loop.
Object Object::find(std::string_view path) const {
  for (const Node* at = node(); at != nullptr;) {
    const std::size_t slash = path.find('/');
    Node* next = childNamed(*at, path.substr(0, slash));
    if (slash == std::string_view::npos) return Object(next);
    path.remove_prefix(slash + 1);
    at = next;
  }
  return {};
}

Object Object::search(std::string_view name) const {
  if (!*this) return {};
  // Breadth first, so a shallower match comes before a deeper one. The object's own name is not
  // tested. The queue grows while it is walked, hence the index in place of an iterator.
  std::vector<const Node*> queue{node_};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const Node& at = *queue[i];
    if (Node* found = childNamed(at, name)) return Object(found);
    queue.insert(queue.end(), at.children.begin(), at.children.end());
  }
  return {};
}

// Empty for the root itself. The recursion stops at a child of the root, so the root's name is not
// part of the path, and `find` on the root can take the result as it stands.
std::string Object::path() const {
  if (!parent()) return {};
  return parent().parent() ? parent().path() + "/" + name() : name();
}

Vec2 Object::position() const { return read(*this, &Node::position); }
void Object::setPosition(Vec2 position) const { write(*this, &Node::position, position); }
Vec2 Object::size() const { return read(*this, &Node::size); }
void Object::setSize(Vec2 size) const { write(*this, &Node::size, size); }
float Object::scale() const { return read(*this, &Node::scale, 1.0F); }
void Object::setScale(float scale) const { write(*this, &Node::scale, scale); }
float Object::rotation() const { return read(*this, &Node::rotation); }
void Object::setRotation(float degrees) const { write(*this, &Node::rotation, degrees); }
float Object::turn() const { return read(*this, &Node::turn); }
void Object::setTurn(float degrees) const { write(*this, &Node::turn, degrees); }

Vec2 Object::worldPosition() const { return *this ? restingTransform(*node_).origin : Vec2{}; }

void Object::setWorldPosition(Vec2 position) const {
  const Transform above = parent() ? restingTransform(*node_->parent) : Transform{};
  // A parent squashed to no area cannot be undone, so the object then stays where it is.
  if (above.determinant() != 0) setPosition(above.undo(position));
}

float Object::opacity() const { return read(*this, &Node::opacity); }
void Object::setOpacity(float opacity) const { write(*this, &Node::opacity, std::clamp(opacity, 0.0F, 1.0F)); }
// Tests each opacity on its own and does not multiply them: one zero on the way up hides the
// object, while many small values do not.
bool Object::seenInTree(bool above) const {
  if (!*this || !node_->activeInTree) return false;
  for (const Node* node = above ? node_->parent : node_; node != nullptr; node = node->parent) {
    if (node->opacity <= 0) return false;
  }
  return true;
}
bool Object::takesInput() const { return read(*this, &Node::takesInput); }
void Object::setTakesInput(bool takes) const { write(*this, &Node::takesInput, takes); }
bool Object::lifted() const { return read(*this, &Node::lifted); }
void Object::setLifted(bool lifted) const { write(*this, &Node::lifted, lifted); }
bool Object::onTop() const { return read(*this, &Node::onTop); }
void Object::setOnTop(bool onTop) const { write(*this, &Node::onTop, onTop); }
bool Object::offstage() const { return read(*this, &Node::offstage); }
void Object::setOffstage(bool offstage) const { write(*this, &Node::offstage, offstage); }
bool Object::foreseen() const { return read(*this, &Node::foreseen); }
void Object::setForeseen(bool foreseen) const { write(*this, &Node::foreseen, foreseen); }

// The mark stands on the very node that `destroy` was called on, so those below it find out by
// climbing.
bool Object::doomed() const {
  for (const Node* at = node(); at != nullptr; at = at->parent) {
    if (at->doomed) return true;
  }
  return false;
}

int Object::componentCount() const { return *this ? static_cast<int>(node_->components.size()) : 0; }

Component* Object::component(int slot) const {
  return slot >= 0 && slot < componentCount() ? node_->components[slot].get() : nullptr;
}

// The lowest slot whose class is `type` or counts as one, or -1 if there is none.
int Object::slotOf(const ComponentType& type) const {
  for (int slot = 0, count = componentCount(); slot < count; ++slot) {
    if (Lifecycle::typeOf(*node_->components[slot]).isA(type)) return slot;
  }
  return -1;
}

}  // namespace engine
