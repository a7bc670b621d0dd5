// The pictures of which a page border may be made.
#pragma once

#include <string_view>

namespace wordml {

// By their codes, from 1.
// clang-format off
inline constexpr std::string_view kArtBorders[] = {
    "apples", "maple-muffins", "cake-slice", "candy-corn", "ice-cream-cones", "champagne-bottle", "party-glass",
    "christmas-tree", "trees", "palms-color", "balloons-3-colors", "balloons-hot-air", "party-favor",
    "confetti-streamers", "hearts", "heart-balloon", "stars-3d", "stars-shadowed", "stars", "sun", "earth-2", "earth-1",
    "people-hats", "sombrero", "pencils", "packages", "clocks", "firecrackers", "rings", "map-pins", "confetti",
    "creatures-butterfly", "creatures-lady-bug", "creatures-fish", "birds-flight", "scared-cat", "bats",
    "flowers-roses", "flowers-red-rose", "poinsettias", "holly", "flowers-tiny", "flowers-pansy", "flowers-modern-2",
    "flowers-modern-1", "white-flowers", "vine", "flowers-daisies", "flowers-block-print", "deco-arch-color", "fans",
    "film", "lightning-1", "compass", "double-d", "classical-wave", "shadowed-squares", "twisted-lines-1", "waveline",
    "quadrants", "checked-bar-color", "swirligig", "push-pin-note-1", "push-pin-note-2", "pumpkin-1", "eggs-black",
    "cup", "heart-gray", "gingerbread-man", "baby-pacifier", "baby-rattle", "cabins", "house-funky", "stars-black",
    "snowflakes", "snowflake-fancy", "skyrocket", "seattle", "music-notes", "palms-black", "maple-leaf", "paper-clips",
    "shorebird-tracks", "people", "people-waving", "eclipsing-squares-2", "hypnotic", "diamonds-gray", "deco-arch",
    "deco-blocks", "circles-lines", "papyrus", "woodwork", "weaving-braid", "weaving-ribbon", "weaving-angles",
    "arched-scallops", "safari", "celtic-knotwork", "crazy-maze", "eclipsing-squares-1", "birds", "flowers-teacup",
    "northwest", "southwest", "tribal-6", "tribal-4", "tribal-3", "tribal-2", "tribal-5", "x-illusions",
    "zany-triangles", "pyramids", "pyramids-above", "confetti-grays", "confetti-outline", "confetti-white", "mosaic",
    "lightning-2", "heebie-jeebies", "light-bulb", "gradient", "triangle-party", "twisted-lines-2", "moons", "ovals",
    "double-diamonds", "chain-link", "triangles", "tribal-1", "marquee-toothed", "sharks-teeth", "sawtooth",
    "sawtooth-gray", "postage-stamp", "weaving-strips", "zig-zag", "cross-stitch", "gems", "circles-rectangles",
    "corner-triangles", "creatures-insects", "zig-zag-stitch", "checkered", "checked-bar-black", "marquee",
    "basic-white-dots", "basic-wide-midline", "basic-wide-outline", "basic-wide-inline", "basic-thin-lines",
    "basic-white-dashes", "basic-white-squares", "basic-black-squares", "basic-black-dashes", "basic-black-dots",
    "stars-top", "certificate-banner", "handmade-1", "handmade-2", "torn-paper", "torn-paper-black",
    "coupon-cutout-dashes", "coupon-cutout-dots",
};
// clang-format on

}  // namespace wordml
