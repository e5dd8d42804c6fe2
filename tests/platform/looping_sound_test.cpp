#include "platform/looping_sound.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryFile>

namespace amp {
namespace {

// Without an audio device (as here) the player plays nothing and stops quietly.
TEST(LoopingSound, TheFirstFolderHoldingTheModulePlaysAndNoneIsSilence) {
  QTemporaryFile wave(QDir::tempPath() + "/looping-XXXXXX.wav");
  ASSERT_TRUE(wave.open());
  wave.write("RIFF");
  wave.flush();
  const QString missing = QDir::tempPath() + "/no-sound-module-here";
  EXPECT_EQ(start_looping_sound({missing}, wave.fileName()), nullptr);
  // As installed: nothing beside the program, the module in the library folder.
  std::unique_ptr<LoopingSound> playing =
      start_looping_sound({missing, AMPELUNE_SOUND_MODULE_DIR}, wave.fileName());
  EXPECT_NE(playing, nullptr);
  playing.reset();
}

}  // namespace
}  // namespace amp
