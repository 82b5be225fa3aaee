#pragma once
// The game asking to end: the program's loop stops after the frame in which it was asked.
namespace engine {
class QuitRequest {
 public:
  static void Request();
  static bool requested();
  // Tests: forget a request.
  static void Reset();
};
}  // namespace engine
