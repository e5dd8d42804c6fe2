#pragma once
// The modal parameter dialog: its layout and list come from the kind table,
// and OK hands what the user entered to apply_parameter_edit. It only turns
// events into calls and mirrors the kind.

#include <QDialog>

#include "platform/app_context.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace amp {

struct DialogKindRow;

class ParameterDialog final : public QDialog {
  Q_OBJECT
 public:
  // A dialog for state.parameter_dialog_kind on the selected component (or symbol).
  ParameterDialog(AppContext& context, QWidget* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void init_parameter_dialog();
  void start_entry();
  void apply();

  AppContext& context_;
  const DialogKindRow* row_ = nullptr;
  QLabel* prompt_ = nullptr;
  QComboBox* choices_ = nullptr;
  QRadioButton* ideal_ = nullptr;
  QRadioButton* typed_ = nullptr;
  QLineEdit* entry_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace amp
