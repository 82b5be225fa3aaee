#pragma once
// The results screen's share button: captures the screen into a picture in the data folder, then
// hands that file to the share sheet with a subject and a text. A capture that was not written is
// not shared.
#include <string>

#include "engine/core/component.h"

class ShareImage : public engine::Component {
 public:
  static constexpr const char* kWebAddress = "https://kalvero.example";
  static constexpr float kShareDelay = 0.5f;

  std::string screenshotName;
  std::string shareSubject;
  std::string shareMessage;

  // Shares the score picture with the game's own words.
  void OnShareButtonClick();
  // Shares with the fields as they are.
  void ShareScreenshot();

  // Whether the last share sequence handed a picture on (tests and the log).
  bool lastShared() const { return lastShared_; }
  int sharesDone() const { return sharesDone_; }

 private:
  engine::Sequence TakeSSAndShare();
  bool lastShared_ = false;
  int sharesDone_ = 0;
};
