#include "diagram/render/rule_templates.h"

namespace amp {

std::string member_sizes(int members) {
  std::string text;
  for (int k = 1; k <= members; ++k) {
    const std::string i = std::to_string(k);
    text += "let a" + i + " = u*w" + i + "\nlet b" + i + " = v*h" + i + "\n";
  }
  return text + "let xl = x + u/4\nlet xr = x + W - u/4\nlet ym = y + H/2\n";
}

std::string stubs() { return "H x, x + u/4, y + H/2\nH x + W, x + W - u/4, y + H/2\n"; }

std::string bus(int indent, const std::string& x, const std::string& a, const std::string& b) {
  const std::string p(static_cast<std::size_t>(indent), ' ');
  return p + "if " + a + " < ym and " + b + " > ym\n" +  //
         p + "  V " + x + ", " + a + ", " + b + "\n" +   //
         p + "else\n" +                                  //
         p + "  if " + a + " >= ym\n" +                  //
         p + "    V " + x + ", ym, " + b + "\n" +        //
         p + "  else\n" +                                //
         p + "    V " + x + ", " + a + ", ym\n" +        //
         p + "  end\n" +                                 //
         p + "end\n";
}

std::string bus_dot(int indent, const std::string& x, const std::string& a, const std::string& b) {
  const std::string p(static_cast<std::size_t>(indent), ' ');
  return p + "if " + a + " > ym\n" +           //
         p + "  J " + x + ", " + a + "\n" +    //
         p + "else\n" +                        //
         p + "  if " + b + " < ym\n" +         //
         p + "    J " + x + ", " + b + "\n" +  //
         p + "  else\n" +                      //
         p + "    J " + x + ", ym\n" +         //
         p + "  end\n" +                       //
         p + "end\n";
}

}  // namespace amp
