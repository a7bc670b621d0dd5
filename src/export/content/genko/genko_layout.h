// Where the cells and lines of manuscript grid paper lie on the page. Lengths are twips.
#pragma once

#include <cstdint>
#include <vector>

#include "export/core/sections/sect_pr.h"

namespace wordml {

struct GenkoRect {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

struct GenkoLayout {
    GenkoRect frame;
    std::vector<GenkoRect> cells;
    std::vector<GenkoRect> rules;  // each without width or without height
};

// The part of the page that the margins leave.
GenkoRect GetGenkoTextArea(const msxml2003::RXmlGenkoGrid& grid, const msxml2003::RXmlPgMar& margins);

// A grid whose counts make no sense has its frame alone.
GenkoLayout LayOutGenkoGrid(const msxml2003::RXmlGenkoGrid& grid, const msxml2003::RXmlPgMar& margins);

}  // namespace wordml
