// The ampelune_sound module: the bell's looping player over Qt Multimedia,
// loaded by platform/looping_sound.cpp when a sound is first played.

#include <QSoundEffect>
#include <QUrl>

#include "platform/looping_sound.h"

namespace amp {
namespace {

class SoundEffectLoop final : public LoopingSound {
 public:
  explicit SoundEffectLoop(const QString& path) {
    effect_.setSource(QUrl::fromLocalFile(path));
    effect_.setLoopCount(QSoundEffect::Infinite);
    effect_.play();
  }
  ~SoundEffectLoop() override { effect_.stop(); }

 private:
  QSoundEffect effect_;
};

}  // namespace
}  // namespace amp

extern "C" Q_DECL_EXPORT amp::LoopingSound* ampelune_start_looping_sound(const char* path) {
  return new amp::SoundEffectLoop(QString::fromUtf8(path));
}
