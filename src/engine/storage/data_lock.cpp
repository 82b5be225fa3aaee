#include "engine/storage/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::string& dir, Result& result, std::string& detail) {
  std::string path = (std::filesystem::path(dir) / "kalvero.lock").string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    result = Result::Unsupported;
    detail = "cannot open '" + path + "': " + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EWOULDBLOCK) {
      result = Result::HeldElsewhere;
      char pid[32] = {};
      ssize_t n = ::pread(fd, pid, sizeof pid - 1, 0);
      detail = n > 0 ? std::string(pid, static_cast<size_t>(n)) : std::string();
      while (!detail.empty() && (detail.back() == '\n' || detail.back() == ' ')) detail.pop_back();
    } else {
      result = Result::Unsupported;
      detail = "cannot lock '" + path + "': " + std::strerror(err);
    }
    ::close(fd);
    return nullptr;
  }
  // The holder's process id, for the second copy's message; the lock itself is what counts.
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // Without the id the lock still holds; the message will just not name the process.
  }
  result = Result::Held;
  detail.clear();
  return std::unique_ptr<DataDirLock>(new DataDirLock(std::move(path), fd));
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock; the file stays for the next start
}

}  // namespace engine
