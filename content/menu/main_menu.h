#pragma once
// The menu scene "main_menu": the picked car on its stand, the caps, postcard and level counters,
// the car and track pickers, the play button and the loading screen.
namespace content {
void BuildMainMenu();
}
