#pragma once
// Laying premultiplied pixels over opaque ones, source over, rounded as the
// toolkit's raster engine rounds, so that what is laid pixel by pixel looks
// as a painter draws it. For the current animation's dots, laid by the
// thousand each frame, where a painter's call for each cost more than the
// pixels themselves.

#include <QRgb>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace amp {

// `top` laid over `under`: `under` itself where `top` is transparent, `top`
// where it is opaque.
inline QRgb laid_over(QRgb under, QRgb top) {
  const std::uint32_t rest = 255U - qAlpha(top);
  std::uint32_t red_blue = (under & 0xff00ffU) * rest;
  red_blue = ((red_blue + ((red_blue >> 8) & 0xff00ffU) + 0x800080U) >> 8) & 0xff00ffU;
  std::uint32_t alpha_green = ((under >> 8) & 0xff00ffU) * rest;
  alpha_green = (alpha_green + ((alpha_green >> 8) & 0xff00ffU) + 0x800080U) & 0xff00ff00U;
  return (alpha_green | red_blue) + top;
}

// The `count` pixels from `top` laid over those from `under`, four at a time
// where the processor can: the same sums in 16-bit lanes. Without branches
// for transparent and opaque pixels, which a dot's picture mixes at every
// row, so that they are mispredicted often; bench/README.md has what each
// choice gained.
inline void lay_row_over(QRgb* under, const QRgb* top, int count) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i red_blue = _mm_set1_epi32(0x00ff00ff);
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i full = _mm_set1_epi16(0xff);
  for (; x + 4 <= count; x += 4) {
    const __m128i over = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x));
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + x));
    __m128i rest = _mm_srli_epi32(over, 24);
    rest = _mm_sub_epi16(full, _mm_or_si128(rest, _mm_slli_epi32(rest, 16)));
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(below, red_blue), rest);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(below, 8), rest);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
    ag = _mm_andnot_si128(red_blue, _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(under + x), _mm_add_epi32(over, _mm_or_si128(ag, rb)));
  }
#endif
  for (; x < count; ++x) under[x] = laid_over(under[x], top[x]);
}

}  // namespace amp
