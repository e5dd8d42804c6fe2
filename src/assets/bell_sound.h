#pragma once
// The electric bell's ringing, synthesised once: a PCM WAVE (mono, 16-bit,
// 22050 Hz) of whole hammer strokes that loops without a click.

#include <string>

namespace amp {

std::string bell_wave_bytes();

}  // namespace amp
