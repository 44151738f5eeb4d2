/*
 * Turns lengths into checked pixel coordinates. The length is rounded before it is scaled, so
 * pixels move in steps of the factor: with factor 4, x = 30.4 gives 300 + 4 * 30 = 420, not 422.
 */
#include "sideview/pixel_mapping.h"

#include <limits>

#include "console/run/failure.h"

namespace {

constexpr long long ORIGIN_X = 300;
constexpr long long ORIGIN_Y = 400;

std::int16_t checkedCoordinate(long long coordinate) {
    if (coordinate < std::numeric_limits<std::int16_t>::min() || coordinate > std::numeric_limits<std::int16_t>::max())
        runtimeError(ERROR_RANGE);
    return static_cast<std::int16_t>(coordinate);
}

}  // namespace

std::int32_t nearest(ExtendedReal v) {
    std::int64_t rounded = 0;
    // The range is tested only after nearestInteger succeeds, since rounded holds no result
    // otherwise.
    if (!nearestInteger(v, rounded) || rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        runtimeError(ERROR_INVALID_OPERATION);
    return static_cast<std::int32_t>(rounded);
}

std::int16_t pixelX(int factor, ExtendedReal x) {
    // The product is formed in 64 bits, so a large 32-bit length reaches the range check without
    // overflowing.
    return checkedCoordinate(ORIGIN_X + static_cast<long long>(factor) * nearest(x));
}

std::int16_t pixelY(int factor, ExtendedReal y) {
    return checkedCoordinate(ORIGIN_Y - static_cast<long long>(factor) * nearest(y));
}
