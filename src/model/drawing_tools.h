#pragma once
// The tools of the hand-drawing board, as component kinds are: what a press
// on the board does is told by one enum, and a placing tool carries the kind
// it puts down.

#include "model/type_keys.h"

namespace amp {

enum class Tool {
  Select,      // no tool chosen
  Wire,        // 导线
  Delete,      // 删除元件及导线
  Brush,       // 染色
  Annotation,  // 注释
  Arrow,       // 箭头
  Place,       // a symbol of `DrawingTool::kind`
};

struct DrawingTool {
  Tool tool = Tool::Select;
  Kind kind = Kind::None;  // the kind a placing tool puts down
  bool operator==(const DrawingTool&) const = default;
};

constexpr DrawingTool placing(Kind kind) { return {Tool::Place, kind}; }

}  // namespace amp
