/*
 * Holds one set of service pointers for the whole program. provide() replaces the set whole, so a
 * service left out becomes null and its accessor throws, while provided() hands out the pointers
 * unchecked.
 */
#include "engine/services.h"

#include <stdexcept>

namespace engine {
namespace {

Services current;

template <class Service>
Service& required(Service* service, const char* name) {
  if (service == nullptr) throw std::logic_error(std::string("no ") + name + " was provided");
  return *service;
}

}  // namespace

void provide(Services services) { current = services; }
const Services& provided() { return current; }
Device& device() { return required(current.device, "device"); }
GameService& gameService() { return required(current.gameService, "game service"); }
Mixer& mixer() { return required(current.mixer, "mixer"); }
SaveStore& saves() { return required(current.saves, "save store"); }

}  // namespace engine
