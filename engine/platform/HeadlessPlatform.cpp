/*
 * Runs frames on a counted clock that the audio device and the stage share, so one tick moves both
 * on together.
 */
#include "engine/platform/HeadlessPlatform.h"

#include "engine/display/Stage.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : BasicPlatform(options.files ? std::move(options.files) : std::make_shared<const FolderFiles>(options.assetRoot),
                    std::move(options.device)),
      audio_(clock_, options.audioChannels), appStore_(options.appStore) {
    auto sink = std::make_unique<RecordingAnalytics>();
    // Taken before the move leaves sink null; screenViews() reads the recorded views through this
    // pointer.
    analytics_ = sink.get();
    setAnalytics(std::move(sink));
    stage().setClock(&clock_);
}

void HeadlessPlatform::tick(int n) {
    for (int i = 0; i < n; ++i) {
        clock_.tick(frameRate());
        runFrame();
    }
}

bool HeadlessPlatform::systemOpen(const std::string&, std::string&) { return true; }

}  // namespace engine
