#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/component.h"
#include "engine/value.h"

/// Turns objects into values and back. An object is stored as its template's name plus what differs from that template
/// as the scene was built: name, tag, active state, children, and its components' enabled states and saved fields.
/// Poses and opacities are left out: they only ever differ in mid-animation. Static fields are left to `storeFields`.
namespace engine::archive {

/// What `restore` and `restoreFields` throw at a value that does not describe this scene. The scene is then
/// safe to run or leave, but half restored: build it anew.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Notes how the holder and all below it look now. Call it, once the scene is built, for every holder that is stored
/// and every holder of templates whose copies are.
void remember(Object holder);

/// The holder with all below it, less what is about to be destroyed.
Value store(Object holder);

struct Stored {
  Object holder;
  const Value* value;
};
/// Makes each holder as it was stored. Objects that are still there stay the same objects, and those that were gone
/// go without a destroy step. References are linked last, so they may cross holders.
void restore(const std::vector<Stored>& holders);

/// `restore` a piece at a time, for a scene that is built in parts: each call of `next` does one piece, none of them
/// long, and says whether more are left. Nothing else may change the scene, or the stored values, until the last.
class Restorer;
class Restoration {
 public:
  explicit Restoration(std::vector<Stored> holders);
  Restoration(const Restoration&) = delete;
  Restoration& operator=(const Restoration&) = delete;
  ~Restoration();
  bool next();

 private:
  std::unique_ptr<Restorer> restorer_;
};

/// What an object, or the one that it was copied from, was remembered as. For checking what `restore` has made.
struct Original {
  std::string name;
  Object parent;  // empty for a holder
  std::vector<std::string> children;
};
Original originalOf(Object object);

/// The saved static fields of a class, and the saved instance fields of `instance` if there is one.
Value storeFields(const ComponentType& type, Component* instance = nullptr);
void restoreFields(const Value& value, const ComponentType& type, Component* instance = nullptr);

}  // namespace engine::archive
