// Finding the few characters of a run's text that are not written as they stand.
#pragma once

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/wstr.h"

namespace wordml {

// How much of the text, in whole blocks, holds no control character, no 0xFFFF and no `symbol`. A block is checked at
// once, so that only the rest needs to be looked at one character at a time.
inline size_t SkipOrdinaryBlocks(WStrView text, char16_t symbol) {
    constexpr size_t kBlock = 8;
    const auto is_ordinary = [symbol](const char16_t* block) {
#if defined(__SSE2__)
        // Units from 0x8000 compare as negative: those below the blank are told apart from them by their sign.
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        const __m128i blank = _mm_set1_epi16(' ');
        __m128i odd = _mm_andnot_si128(_mm_cmplt_epi16(units, _mm_setzero_si128()), _mm_cmplt_epi16(units, blank));
        odd = _mm_or_si128(odd, _mm_cmpeq_epi16(units, _mm_set1_epi16(-1)));
        odd = _mm_or_si128(odd, _mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(symbol))));
        return _mm_movemask_epi8(odd) == 0;
#else
        return std::none_of(block, block + kBlock,
                            [symbol](char16_t unit) { return unit < u' ' || unit == 0xFFFF || unit == symbol; });
#endif
    };
    size_t skipped = 0;
    while (text.size() - skipped >= kBlock && is_ordinary(text.data() + skipped)) skipped += kBlock;
    return skipped;
}

}  // namespace wordml
