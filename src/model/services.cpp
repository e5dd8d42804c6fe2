#include "model/services.h"

#include "model/ui_text.h"

namespace amp {

void open_document(Services& services, const std::string& path) {
  if (services.open_with_shell(path)) return;
  services.message_box(with_args(ui_text("Message", "没有可以打开这个文件的程序。文件保存在：\n%1"), {path}),
                       "提示", MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace amp
