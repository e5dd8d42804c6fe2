/*
 * Writes the numbered nets back out as plain texts, net by net, keeping their order and any
 * repeats.
 */
#include "compute/numbered_net_list.h"

namespace amp {

NetList NumberedNetList::net_list() const {
  NetList list;
  list.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) {
    Net& texts = list.emplace_back();
    texts.reserve(net(i).size());
    for (std::size_t number : net(i)) texts.emplace_back(text(number));
  }
  return list;
}

}  // namespace amp
