#pragma once
// A dialog of two lists that stands in for a two-press gesture: the first
// list chooses what to take (a part's terminal, a multimeter's probe), the
// second where it goes (every terminal of the board, found by typing a
// part's label). Enter in the first goes on to the second; there it accepts.

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace amp {

// What a chooser is called and says: fixed identities (the dialog's and its
// lists' object names) and source texts of the context `context`.
struct ChoiceDialogTexts {
  const char* object_name;
  const char* context;
  const char* title;
  const char* from_list;   // the first list's object name
  const char* from_name;   // the name read out
  const char* from_label;  // its caption, with its mnemonic
  const char* to_list;
  const char* to_name;
  const char* to_label;
  const char* accept;  // the accepting button
  const char* cancel;
};

class ChoiceDialog : public QDialog {
  Q_OBJECT
 public:
  // A first list of a single row starts on the second.
  ChoiceDialog(const ChoiceDialogTexts& texts, const std::vector<std::string>& from,
               const std::vector<std::string>& to, QWidget* parent);
  // The rows chosen in the two lists (-1 none).
  int from_row() const;
  int to_row() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* from_;
  QListWidget* to_;
};

}  // namespace amp
