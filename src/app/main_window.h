#pragma once
// The main window "窗口": the experiment area with its tool bars, tool box,
// component palette, side panels and hint box. The widgets only pass events
// to the handlers and show what the state holds.

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "platform/app_context.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;

namespace amp {

// How long a tip beside the pointer stays when no gesture ends it sooner.
inline constexpr int kPointerTipMilliseconds = 4000;

class SidePanelsHook;
class ToolBoxKeys;
class InstrumentWindowOwner;
class LessonPanel;
class QtExperimentSurface;

class MainWindow final : public QMainWindow, public MainWindowControls {
  Q_OBJECT
 public:
  MainWindow(AppState& state, Services& services, QWidget* parent = nullptr);
  ~MainWindow() override;

  // When the picture sets are loaded: at once, or just after the first paint
  // (the program; the empty window does not need them).
  enum class PictureLoading { Now, AfterFirstPaint };
  // Runs the creation handler; call once, before the event loop.
  void initialise(PictureLoading pictures = PictureLoading::Now);
  AppContext& context() { return context_; }

  // MainWindowControls
  void show_settings() override;
  void show_palette() override;
  void apply_layout(const std::vector<ControlSetting>& settings) override;
  void show_hint(const std::string& text) override;
  void show_tab_page(int page) override;
  void reset_experiment_panels() override;
  void focus_experiment_area() override;
  void focus_tool_box() override;
  void show_maximised() override;
  void bring_forward() override;
  Picture canvas_picture(PictureSource source) override;
  CanvasDrawing canvas_drawing(PictureSource source) override;
  void popup_menu(int index) override;
  void show_about_window() override;
  void close_main_window() override { close(); }
  void raise_shown_drawboard() override;
  void show_lesson_tasks() override;
  void show_at_pointer(const std::string& text) override;

  // Applies the layout for the current size (also after a restore).
  void relayout();

 protected:
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build_tool_bars();
  void build_menus();
  void build_controls();
  QWidget* control(const char* name) const;
  QToolButton* make_palette_button(int tag);
  // Catalogue entry `entry`'s palette icon (a null icon for no entry).
  const QIcon& palette_icon(int entry);

  AppContext context_;
  QWidget* client_ = nullptr;
  QToolBar* menu_toolbar_ = nullptr;
  QMenu* file_menu_ = nullptr;
  QMenu* help_menu_ = nullptr;
  QTabWidget* tab_ = nullptr;
  QTextEdit* hint_box_ = nullptr;
  QtExperimentSurface* surface_ = nullptr;
  QLabel* page_label_ = nullptr;
  QLabel* palette_background_ = nullptr;
  std::vector<QAction*> setting_actions_;  // one for each of setting_items()
  std::vector<QPointer<QToolButton>> palette_buttons_;
  // The palette's icons by catalogue entry, decoded once: a button that shows
  // an entry again shows the same icon, so the copy Qt scales to the button
  // and keeps in its pixmap cache is reused instead of one more piling up at
  // each refresh of the palette.
  std::vector<QIcon> palette_icons_;
  SidePanelsHook* side_panels_ = nullptr;
  ToolBoxKeys* tool_box_keys_ = nullptr;
  std::unique_ptr<InstrumentWindowOwner> instruments_;
  LessonPanel* lesson_panel_ = nullptr;  // made when a lesson or a draft is first shown
  QLabel* pointer_tip_ = nullptr;        // made when first shown
  QTimer* pointer_tip_timer_ = nullptr;  // hides it
};

// Ends the program when the main window goes away, whatever windows are open.
void quit_program();

}  // namespace amp
