#include "diagram/kept_nets.h"

namespace amp {

NetList& KeptNets::list() {
  if (!list_current_) {
    list_ = indexed_->net_list();
    list_current_ = true;
  }
  return list_;
}

}  // namespace amp
