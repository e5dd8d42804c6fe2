/*
 * Checks the bell's wave bytes and the points of the two probe leads against fixed expectations.
 * Both tests also compare neighbours, samples in one and points in the other, so that neither the
 * sound nor a lead makes a sudden jump.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "assets/bell_sound.h"
#include "assets/probe_leads.h"

namespace amp {
namespace {

// Builds the value from the highest byte down: bytes 0x10 0x27 give 0x27 * 256 + 0x10 = 10000. The
// cast keeps bytes above 127 from turning negative. size is at most 4, and the caller keeps at +
// size within bytes.
std::uint32_t read_le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(BellSound, IsAPcmWaveThatLoopsWithoutAStep) {
  const std::string wave = bell_wave_bytes();
  // The fixed offsets below need the whole 44-byte header and some data after it.
  ASSERT_GT(wave.size(), 44u);
  EXPECT_EQ(wave.substr(0, 4), "RIFF");
  EXPECT_EQ(read_le(wave, 4, 4), wave.size() - 8);
  EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(read_le(wave, 20, 2), 1u) << "PCM";
  EXPECT_EQ(read_le(wave, 34, 2), 16u) << "16-bit";
  EXPECT_EQ(wave.substr(36, 4), "data");
  EXPECT_EQ(read_le(wave, 40, 4), wave.size() - 44);
  const std::size_t samples = (wave.size() - 44) / 2;
  // The 16-bit cast restores the sign, so 65535 becomes -1.
  auto sample = [&](std::size_t n) { return static_cast<std::int16_t>(read_le(wave, 44 + 2 * n, 2)); };
  // The jump from the last sample back to the first is no bigger than the
  // ordinary steps between neighbouring samples.
  int largest_step = 0;
  for (std::size_t n = 1; n < samples; ++n)
    largest_step = std::max(largest_step, std::abs(sample(n) - sample(n - 1)));
  EXPECT_LE(std::abs(sample(0) - sample(samples - 1)), largest_step);
  EXPECT_LE(std::abs(sample(0)), 200);
}

// offsets is a flat list of x, y pairs, each measured from the lead's start and not from the point
// before.
struct LeadCase {
  const char* name;
  std::vector<int> offsets;
  std::size_t point_count;
  std::vector<int> start;
  int end_x, end_y, min_x, max_x, min_y, max_y;
};

TEST(ProbeLeads, RunSmoothlyFromTheSocketToTheProbeWithinTheirBounds) {
  const LeadCase cases[] = {
      {"red", red_lead_offsets_at_rest(), 285, {0, 0, 0, -1, 1, -1, 2, -1, 3, -1}, -23, 86, -23, 45, -1, 86},
      {"black",
       black_lead_offsets_at_rest(),
       295,
       {0, 0, -1, -1, -1, -1, -2, -1, -3, -1},
       -40,
       83,
       -74,
       0,
       -3,
       83},
  };
  for (const LeadCase& lead : cases) {
    // 285 points make 570 numbers. A wrong length stops the test before the reads at fixed places.
    ASSERT_EQ(lead.offsets.size(), 2 * lead.point_count) << lead.name;
    EXPECT_EQ(std::vector<int>(lead.offsets.begin(), lead.offsets.begin() + 10), lead.start) << lead.name;
    EXPECT_EQ(lead.offsets[lead.offsets.size() - 2], lead.end_x) << lead.name;
    EXPECT_EQ(lead.offsets.back(), lead.end_y) << lead.name;
    for (std::size_t i = 0; i < lead.offsets.size(); i += 2) {
      EXPECT_GE(lead.offsets[i], lead.min_x) << lead.name << " point " << i / 2;
      EXPECT_LE(lead.offsets[i], lead.max_x) << lead.name << " point " << i / 2;
      EXPECT_GE(lead.offsets[i + 1], lead.min_y) << lead.name << " point " << i / 2;
      EXPECT_LE(lead.offsets[i + 1], lead.max_y) << lead.name << " point " << i / 2;
      // The first point has no predecessor, and i - 2 would wrap round because i is unsigned.
      if (i == 0) continue;
      EXPECT_LE(std::abs(lead.offsets[i] - lead.offsets[i - 2]), 3) << lead.name << " point " << i / 2;
      EXPECT_LE(std::abs(lead.offsets[i + 1] - lead.offsets[i - 1]), 3) << lead.name << " point " << i / 2;
    }
  }
}

}  // namespace
}  // namespace amp
