#pragma once
// What the game asks of a share sheet: share a picture file with a subject and a text. The local
// form copies the picture into the pictures folder under a name of its own (so earlier shares are
// kept) and logs the subject and text; a picture that was never written is not shared.
#include <filesystem>
#include <functional>
#include <string>

namespace services {

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  // `done` hears on a later frame whether the picture was shared.
  virtual void Share(const std::filesystem::path& picture, const std::string& subject, const std::string& text,
                     std::function<void(bool)> done) = 0;
};

class PicturesFolderShare final : public ShareSheet {
 public:
  explicit PicturesFolderShare(std::filesystem::path picturesDir) : picturesDir_(std::move(picturesDir)) {}
  void Share(const std::filesystem::path& picture, const std::string& subject, const std::string& text,
             std::function<void(bool)> done) override;
  const std::filesystem::path& picturesDir() const { return picturesDir_; }
  // Where the last share was copied to; empty before one succeeded.
  const std::filesystem::path& lastCopy() const { return lastCopy_; }

 private:
  std::filesystem::path picturesDir_;
  std::filesystem::path lastCopy_;
};

}  // namespace services
