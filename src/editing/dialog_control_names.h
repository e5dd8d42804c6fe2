#pragma once
// The object names that code finds the editing dialogs and controls by: the
// wire and probe choosers and their lists, the parameter dialog's entry,
// button and prompt, and the key help's table. They are identifiers only;
// the captions and the names read out are translated texts of their own.

namespace amp::control_names {

inline constexpr char kWireChooser[] = "连线";
inline constexpr char kWireFromList[] = "从本元件的接线柱";
inline constexpr char kWireToList[] = "连到";
inline constexpr char kProbeChooser[] = "表笔";
inline constexpr char kProbeList[] = "选择表笔";
inline constexpr char kProbePlaceList[] = "放到";
inline constexpr char kParameterPrompt[] = "参数修改提示标签";
inline constexpr char kParameterEntry[] = "参数编辑框";
inline constexpr char kParameterOk[] = "确定修改按钮";
inline constexpr char kKeyHelpTable[] = "键盘操作表";

}  // namespace amp::control_names
