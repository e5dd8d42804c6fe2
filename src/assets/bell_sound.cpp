#include "assets/bell_sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace amp {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kStrokesPerLoop = 4;
constexpr int kStrokeSamples = kSampleRate / 20;  // the hammer strikes 20 times a second
constexpr double kPi = 3.14159265358979323846;

// Partials of a small gong: frequency in Hz, loudness, decay per second.
struct Partial {
  double frequency;
  double loudness;
  double decay;
};
constexpr std::array<Partial, 4> kPartials{
    {{1760, 0.50, 9}, {2640, 0.25, 14}, {4180, 0.15, 22}, {5410, 0.08, 30}}};

void put_le(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string bell_wave_bytes() {
  // Each partial's frequency is rounded to whole cycles per stroke, so that a
  // stroke's ringing is in phase with the next stroke's: the sound is the
  // steady state of strokes repeated for ever, the same in every stroke, and
  // the loop joins without a step (every stroke starts and ends at 0).
  std::vector<double> values(static_cast<std::size_t>(kStrokeSamples));
  double peak = 0;
  for (int n = 0; n < kStrokeSamples; ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    double value = 0;
    for (const Partial& partial : kPartials) {
      const double cycles = std::round(partial.frequency * kStrokeSamples / kSampleRate);
      const double frequency = cycles * kSampleRate / kStrokeSamples;
      // The rings of all earlier strokes add up to a geometric series.
      const double earlier = 1 / (1 - std::exp(-partial.decay * kStrokeSamples / kSampleRate));
      value += partial.loudness * earlier * std::exp(-partial.decay * t) * std::sin(2 * kPi * frequency * t);
    }
    values[static_cast<std::size_t>(n)] = value;
    peak = std::max(peak, std::abs(value));
  }
  std::string data;
  for (int stroke = 0; stroke < kStrokesPerLoop; ++stroke)
    for (const double value : values)
      put_le(data,
             static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value / peak * 0.7 * 32767))),
             2);
  std::string wave = "RIFF";
  put_le(wave, static_cast<std::uint32_t>(36 + data.size()), 4);
  wave += "WAVEfmt ";
  put_le(wave, 16, 4);
  put_le(wave, 1, 2);  // PCM
  put_le(wave, 1, 2);  // mono
  put_le(wave, kSampleRate, 4);
  put_le(wave, kSampleRate * 2, 4);
  put_le(wave, 2, 2);
  put_le(wave, 16, 2);
  wave += "data";
  put_le(wave, static_cast<std::uint32_t>(data.size()), 4);
  return wave + data;
}

}  // namespace amp
