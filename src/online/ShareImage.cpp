#include "online/ShareImage.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/capture.h"
#include "services/ShareSheet.h"
#include "services/Services.h"

namespace {
// Only a plain file name is joined to the data folder: no folders, no way out of it.
bool PlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::filesystem::path(name).filename().string() == name && name.find('/') == std::string::npos;
}
}  // namespace

void ShareImage::OnShareButtonClick() {
  screenshotName = "kalvero_highscore.png";
  shareSubject = "Beat my score in #KALVERO";
  shareMessage = std::string("This is my score in #KALVERO! #ZoRazevuv #PhotoMode \n") + kWebAddress;
  ShareScreenshot();
}

void ShareImage::ShareScreenshot() { StartSequence(TakeSSAndShare()); }

engine::Sequence ShareImage::TakeSSAndShare() {
  co_await engine::EndOfFrame();
  const std::filesystem::path folder = services::Services::DataDir();
  if (folder.empty() || !PlainFileName(screenshotName)) {
    engine::Log::Warning("share: no data folder or not a plain file name ('", screenshotName, "'); nothing shared");
    co_return;
  }
  const std::filesystem::path path = folder / screenshotName;
  // An older picture of the same name must not be shared in place of a capture that failed.
  std::error_code ec;
  std::filesystem::remove(path, ec);
  engine::ScreenCapture::CaptureScreenshot(path.string());
  co_await engine::WaitSeconds(kShareDelay);
  engine::Ref<ShareImage> self = this;
  services::Services::Share().Share(path, shareSubject, shareMessage, [self](bool ok) {
    if (ShareImage* s = self.Get()) {
      s->lastShared_ = ok;
      ++s->sharesDone_;
    }
  });
  co_await engine::NextFrame();
}
