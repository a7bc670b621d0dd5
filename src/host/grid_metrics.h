// The measure of the character grid. This host lays nothing out, so its base font never changes.
#pragma once

#include "hostapi/grid_metrics.h"
#include "runtime/numbers.h"

namespace wordml::host {

class GridMetrics final : public IRGridMetrics {
public:
    int32_t GetBaseCharWidth(double scale) const override { return SaturateTruncated(kBaseFontSize * scale); }

private:
    static constexpr int32_t kBaseFontSize = 210;  // twips
};

}  // namespace wordml::host
