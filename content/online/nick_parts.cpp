// The nicknames' parts: the leaderboard's bots and stand-in names are made from them.
#include "content/registry.h"

#include <memory>
#include <string>

#include "engine/scene/assets.h"
#include "online/NameGenerator.h"

namespace content {
namespace {
// One part per line: first names, road words and nicknames a driver might pick.
constexpr const char* kNickParts = R"(Max
Rusty
Dusty
Turbo
Nitro
Road
Runner
Diesel
Gravel
Piston
Wheels
Spark
Flash
Kasia
Olek
Bogdan
Mila
Tomek
Zosia
Ivan
Lupe
Diego
Rosa
Hugo
Nina
Pablo
Drift
King
Queen
Rider
Ghost
Wolf
Fox
Bear
Eagle
Bandit
Rebel
Lucky
Speedy
Mad
Happy
Lazy
Crazy
Old
Young
Big
Little
Red
Blue
Gold
Dune
Mesa
Tundra
Cactus
Comet
Rocket
Boxer
Chief
Doc
Ace
)";
}  // namespace

void RegisterOnlineContent() {
  engine::AssetRegistry::RegisterAsset<std::string>(std::string(NameGenerator::kNickPartsPath),
                                                    [] { return std::make_shared<std::string>(kNickParts); });
}

}  // namespace content
