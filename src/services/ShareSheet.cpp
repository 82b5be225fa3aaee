/*
 * Copies a finished picture into the pictures folder under a time-stamped name and remembers where
 * the copy went. The checks, the read and the write all run inside Share, on the caller's thread;
 * only the answer goes through CallbackQueue. Each refusal logs its reason and falls through to
 * the same final post, so done, when given, gets an answer on every path.
 */
#include "services/ShareSheet.h"

#include <ctime>

#include "engine/core/log.h"
#include "services/AtomicFile.h"
#include "services/CallbackQueue.h"

namespace services {
namespace {
// Eight digits of date, a dash and six of time, in local time. The fixed width makes names with
// the same stem sort by time.
std::string Stamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}
}  // namespace

void PicturesFolderShare::Share(const std::filesystem::path& picture, const std::string& subject, const std::string& text,
                                std::function<void(bool)> done) {
  bool ok = false;
  std::error_code ec;
  if (picturesDir_.empty()) {
    engine::Log::Warning("share: no pictures folder (start with --pictures-dir DIR); nothing shared");
  } else if (!std::filesystem::is_regular_file(picture, ec) || std::filesystem::file_size(picture, ec) == 0 || ec) {
    // Covers a missing, empty or non-regular file. On an error file_size returns a huge number,
    // not 0, which is why ec is tested as well.
    engine::Log::Warning("share: the picture ", picture.string(), " was not written; nothing shared");
  } else if (auto bytes = ReadWholeFile(picture)) {
    // A name of our own, counted up when two shares fall in one second.
    const std::string stem = picture.stem().string() + "-" + Stamp();
    std::filesystem::path target = picturesDir_ / (stem + picture.extension().string());
    // The second share within one second ends in "-2", the third in "-3".
    for (int n = 2; std::filesystem::exists(target, ec) && n < 1000; ++n)
      target = picturesDir_ / (stem + "-" + std::to_string(n) + picture.extension().string());
    std::string error;
    ok = WriteFileAtomically(target, *bytes, error);
    if (ok) {
      // Set only after a successful write, so a failed share leaves the previous copy's path in
      // place.
      lastCopy_ = target;
      engine::Log::Info("share: copied the picture to ", target.string(), " (subject \"", subject, "\", text \"", text, "\")");
    } else {
      engine::Log::Warning("share: ", error);
    }
  } else {
    engine::Log::Warning("share: the picture ", picture.string(), " could not be read; nothing shared");
  }
  if (done) CallbackQueue::Post([done = std::move(done), ok] { done(ok); });
}

}  // namespace services
