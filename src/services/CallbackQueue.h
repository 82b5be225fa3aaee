#pragma once
// The one way a local service's answer reaches the game: posted here, run on a later frame on the
// main thread (the world's deferred phase), never inside the call that asked for it. Answers left
// when the world goes are dropped with it.
#include <functional>

namespace services {

class CallbackQueue {
 public:
  static void Post(std::function<void()> answer);
};

}  // namespace services
