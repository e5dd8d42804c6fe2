#pragma once
// The object names of the menu items and tool-bar buttons that a key runs or
// that code finds again: each declared once here, so that the window that
// makes an item, the key table and the code that looks the item up agree by
// construction. A name is an identifier only; its caption is a translation.

namespace amp::action_names {

inline constexpr char kNewExperiment[] = "new_experiment";
inline constexpr char kOpenExperiment[] = "open_experiment";
inline constexpr char kSaveExperiment[] = "save_experiment";
inline constexpr char kQuitProgram[] = "quit_program";
inline constexpr char kNewDrawing[] = "new_drawing";
inline constexpr char kOpenDrawing[] = "open_drawing";
inline constexpr char kSaveDrawing[] = "save_drawing";
inline constexpr char kSaveAs[] = "save_as";  // on both boards
inline constexpr char kCloseDrawboard[] = "close_drawboard";
inline constexpr char kHelp[] = "help";  // on both boards
inline constexpr char kUndo[] = "undo";  // on both boards' tool bars
inline constexpr char kRedo[] = "redo";
inline constexpr char kPrint[] = "print";
inline constexpr char kExperimentPicture[] = "experiment_picture";
inline constexpr char kDiagram[] = "diagram";
inline constexpr char kDrawboard[] = "drawboard";
inline constexpr char kSceneSummary[] = "scene_summary";

}  // namespace amp::action_names
