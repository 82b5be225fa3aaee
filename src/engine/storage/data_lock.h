#pragma once
// The running game's hold on its data folder. Two copies of the game on one save would each keep
// the save in memory and overwrite the other's runs (last writer wins), so a second copy must
// find out before it reads anything. The lock is an advisory lock (flock) on "kalvero.lock" in
// the folder: the system lets go of it when the process ends, however it ends, so a crash never
// leaves a stale lock behind.
#include <memory>
#include <string>

namespace engine {

class DataDirLock {
 public:
  enum class Result { Held, HeldElsewhere, Unsupported };

  // Takes the folder's lock. HeldElsewhere: another process holds it (`holder` then names its
  // process id when it wrote one). Unsupported: the lock file cannot be made or locked at all
  // (a read-only folder, a file system without locks); the caller decides what to do.
  static std::unique_ptr<DataDirLock> Acquire(const std::string& dir, Result& result, std::string& detail);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;
  const std::string& path() const { return path_; }

 private:
  DataDirLock(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_ = -1;
};

}  // namespace engine
