/*
 * Replaces a file by writing a temporary one in the same folder and renaming it over the target,
 * and reads files back whole. Staying in one folder matters, because a rename cannot cross file
 * systems.
 */
#include "services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace services {
namespace {
// Keeps the temporary names of one process apart, while the process id separates processes:
// process 41's third write to a.json uses a.json.tmp-41-2.
std::atomic<unsigned> g_tempCounter{0};

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the bytes, so the loop goes on from where it stopped.
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  std::error_code ec;
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
      error = "cannot make the folder " + path.parent_path().string() + ": " + ec.message();
      return false;
    }
  }
  std::filesystem::path temp = path;
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + temp.string() + ": " + std::strerror(errno);
    return false;
  }
  // The flush comes before the rename, so the target's name never passes to data still waiting to
  // reach the disk.
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // errno is read before close, which could overwrite it.
  if (!ok) error = "cannot write " + temp.string() + ": " + std::strerror(errno);
  ::close(fd);
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path.string() + ": " + std::strerror(errno);
    ok = false;
  }
  if (!ok) std::filesystem::remove(temp, ec);
  return ok;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  // An empty file gives an empty string, which differs from the nothing returned for a missing
  // one.
  return out.str();
}

}  // namespace services
