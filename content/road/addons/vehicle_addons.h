#pragma once
// The special vehicles' add-ons by name ("Wings", "MailboxTrailers", ...): each builds its parts
// under a car model and puts its component on the model's own object, where the car model finds the
// damage add-ons. The same builders fill the templates "CarAddons/<name>".
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace content::roadlife {

// False (and nothing added) for a name that is not an add-on.
bool AddVehicleAddon(engine::GameObject& model, std::string_view name);
const std::vector<std::string>& VehicleAddonNames();

}  // namespace content::roadlife
