#include "model/services.h"

namespace amp {

void open_document(Services& services, const std::string& path) {
  if (services.open_with_shell(path)) return;
  services.message_box("没有可以打开这个文件的程序。文件保存在：\n" + path, "提示", MessageButtons::Ok,
                       MessageIcon::Information);
}

}  // namespace amp
