#include "platform/looping_sound.h"

#include <QLibrary>

namespace amp {

std::unique_ptr<LoopingSound> start_looping_sound(const QStringList& module_folders,
                                                  const QString& wave_file) {
  // The module stays loaded until the program ends: its players may outlive any one call.
  static QLibrary module;
  for (const QString& folder : module_folders) {
    if (module.isLoaded()) break;
    module.setFileName(folder + QStringLiteral("/ampelune_sound"));
    module.load();
  }
  if (!module.isLoaded()) return nullptr;
  const auto start = reinterpret_cast<StartLoopingSound>(module.resolve(kStartLoopingSound));
  if (start == nullptr) return nullptr;
  return std::unique_ptr<LoopingSound>(start(wave_file.toUtf8().constData()));
}

}  // namespace amp
