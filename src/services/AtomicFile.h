#pragma once
// Files the local services keep: written whole to a temporary file beside the target, flushed to
// disk and renamed over it, so a crash or a second writer never leaves half a file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// False (with `error` filled) when the folder cannot be made or the file cannot be written; the old
// file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error);
// The whole file, or nothing when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace services
