#pragma once
// The integer ids the indexed net list gives its terminals and nets.

namespace amp {

using TerminalId = int;
using NetId = int;
inline constexpr int kNone = -1;

}  // namespace amp
