/*
 * Holds the two texts beside the dialog that shows them; only the version is marked for
 * translation.
 */
#pragma once
// The About window "关于".

#include <QDialog>
#include "model/ui_text.h"

namespace amp {

inline constexpr const char* kAboutTitle = "Ampelune ";
inline constexpr const char* kAboutVersion = AMP_TEXT("About", "当前版本：V5.6");

class AboutWindow final : public QDialog {
  Q_OBJECT
 public:
  explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace amp
