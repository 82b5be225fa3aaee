#pragma once
// The run's next-player tracker and its rival card (avatar, nickname, score) on the run screen's
// canvas; the card starts hidden and the tracker shows it when a rival arrives.
namespace engine {
class Transform;
}
class NextPlayerController;

namespace content::online {

NextPlayerController* BuildNextPlayer(engine::Transform* canvas);

}  // namespace content::online
