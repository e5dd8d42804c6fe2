#pragma once
// The object names that code finds the lesson's windows' controls by: the
// task panel beside the main window and the lesson editor's fields, buttons
// and the messages under them. They are identifiers only; the captions are
// translated texts of their own.

namespace amp::control_names {

// The task panel.
inline constexpr char kLessonPanel[] = "课堂任务";

// The lesson editor.
inline constexpr char kLessonTitleField[] = "课堂任务标题";
inline constexpr char kLessonTaskList[] = "课堂任务列表";
inline constexpr char kLessonMoveUp[] = "上移";
inline constexpr char kLessonMoveDown[] = "下移";
inline constexpr char kLessonRemoveTask[] = "删除任务";
inline constexpr char kLessonCheckKind[] = "检查种类";
inline constexpr char kLessonPart[] = "元件";
inline constexpr char kLessonOtherPart[] = "另一元件";
inline constexpr char kLessonMoreParts[] = "其余元件";
inline constexpr char kLessonClearMoreParts[] = "清除其余元件";
inline constexpr char kLessonLowReading[] = "读数下限";
inline constexpr char kLessonHighReading[] = "读数上限";
inline constexpr char kLessonTypeKey[] = "元件种类";
inline constexpr char kLessonPartCount[] = "元件个数";
inline constexpr char kLessonTaskText[] = "任务文字";
inline constexpr char kLessonAddTask[] = "添加任务";
inline constexpr char kLessonReplaceTask[] = "修改任务";

// The lesson editor's message under each field a refusal names.
inline constexpr char kLessonTitleMessage[] = "标题提示";
inline constexpr char kLessonTaskListMessage[] = "任务列表提示";
inline constexpr char kLessonPartMessage[] = "元件提示";
inline constexpr char kLessonOtherPartMessage[] = "另一元件提示";
inline constexpr char kLessonMorePartsMessage[] = "其余元件提示";
inline constexpr char kLessonLowReadingMessage[] = "读数下限提示";
inline constexpr char kLessonHighReadingMessage[] = "读数上限提示";
inline constexpr char kLessonPartCountMessage[] = "元件个数提示";
// Under the locks: the tasks they keep out of the pupil's reach.
inline constexpr char kLessonLocksMessage[] = "限制提示";
// Under it: the tasks the editor could not check.
inline constexpr char kLessonUndecidedMessage[] = "未能检查提示";

}  // namespace amp::control_names
