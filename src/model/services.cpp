/*
 * Ties message titles to their texts and translation contexts, and opens files the program wrote.
 * Opening falls back in steps: the desktop's handler first, then for a page the program's own
 * window, and last a box that tells where the file is.
 */
#include "model/services.h"

#include "model/ui_text.h"

namespace amp {
namespace {

constexpr MessageTitleText kMessageTitles[] = {
    {MessageTitle::Program, nullptr, kProgramCaption},
    {MessageTitle::Hint, "Message", AMP_TEXT("Message", "提示")},
    {MessageTitle::HintWithColon, "Message", AMP_TEXT("Message", "提示：")},
    {MessageTitle::Lesson, "Message", AMP_TEXT("Message", "课堂任务")},
    {MessageTitle::Summary, "Summary", AMP_TEXT("Summary", "电路概况")},
    {MessageTitle::LanguageRestart, nullptr, "提示 / Hint"},
};
// Titles are looked up by the enum's value, so row i must hold title i: Lesson, value 3, sits in
// row 3.
constexpr bool titles_in_order() {
  for (std::size_t i = 0; i < std::size(kMessageTitles); ++i)
    if (static_cast<std::size_t>(kMessageTitles[i].title) != i) return false;
  return true;
}
static_assert(titles_in_order());

}  // namespace

const MessageTitleText& message_title_text(MessageTitle title) {
  return kMessageTitles[static_cast<std::size_t>(title)];
}

namespace {

void say_where(Services& services, const std::string& path) {
  // The path goes in after the lookup, so the text looked up stays the same for every file.
  services.message_box(with_args(ui_text("Message", "没有可以打开这个文件的程序。文件保存在：\n%1"), {path}),
                       MessageTitle::Hint, MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

void open_document(Services& services, const std::string& path) {
  if (!services.open_with_shell(path)) say_where(services, path);
}

void open_page(Services& services, const std::string& path) {
  if (!services.open_with_shell(path) && !services.show_page(path)) say_where(services, path);
}

}  // namespace amp
