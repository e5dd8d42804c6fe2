#pragma once
// The bell's player. Qt Multimedia and the sound libraries under it take a
// noticeable share of the program's start to load, and most lessons never
// ring a bell: they live in a module of their own (ampelune_sound, beside
// the program in a build, in the library folder once installed), loaded when a
// sound is first played.

#include <QString>
#include <QStringList>
#include <memory>

namespace amp {

// Plays one WAVE file over and over for as long as it exists.
class LoopingSound {
 public:
  virtual ~LoopingSound() = default;
};

// The module's one function, found by this name: starts playing the WAVE
// file at `path` (UTF-8) and returns its player.
using StartLoopingSound = LoopingSound* (*)(const char* path);
inline constexpr const char* kStartLoopingSound = "ampelune_start_looping_sound";

// Starts playing `wave_file` with the module found in the first of
// `module_folders` that holds one, loading the module on first use. Nothing
// (silence) when the module cannot be loaded.
std::unique_ptr<LoopingSound> start_looping_sound(const QStringList& module_folders,
                                                  const QString& wave_file);

}  // namespace amp
