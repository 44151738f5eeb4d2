// BEREKENSECTORS against an independent model of the side view in vector geometry, over a few
// thousand random designs in the ranges a telescope maker uses. In the plane of the side view
// (x to the south, y up) the polar axis runs through the centre of gravity G with the direction
// d = (cos latitude, -sin latitude), and the signed distance of a point q from it is (q - G) x d.
// A sector's radius is that distance of its foot (of the arm's tip for the drive-arm sector), and
// its chord at the platform is 2 sqrt(r^2 - (r - s)^2) for the sector part's length s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include "calc/geometry.h"
#include "calc/ontwerp.h"
#include "console/run/failure.h"
#include "tests/support/design_inputs.h"

namespace {

struct Point {
    long double x, y;
};

long double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

struct Design {
    double height, thickness, underside, latitude, arm, size, overhang;
};

// Uniform in [low, high]; one value in eight lies on a half-centimetre grid, as typed, so that
// the ends of the ranges (a platform on the ground, no overhang) come up too.
class DesignSource {
public:
    Design next() {
        const double latitude = uniform(10, 70);
        return {uniform(0, 200), uniform(0, 200),  uniform(0, 200), coin() ? latitude : -latitude,
                uniform(0, 100), uniform(20, 200), uniform(0, 20)};
    }

private:
    double fraction() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    bool coin() { return engine_() & 1; }
    double uniform(double low, double high) {
        const double value = low + (high - low) * fraction();
        return engine_() % 8 == 0 ? std::clamp(std::round(value * 2) / 2, low, high) : value;
    }
    std::mt19937_64 engine_{20261222};
};

struct Model {
    long double south, north, arm;  // radii
    long double part;               // the sector parts' length s
    long double largest;            // the largest length of the design
};

// Works from the stored inputs, so the model and the program start from the same numbers.
Model model(const Ontwerp& O) {
    const long double latitude = O.ALTITUDE.value() * std::numbers::pi_v<long double> / 180;
    const Point d{std::cos(latitude), -std::sin(latitude)};
    const long double half = O.BREEDTE_PLATVORM.value() / 2, overhang = O.UITSTEEK.value();
    const long double underside = O.HOOGTE_PLATVORM.value(), thickness = O.DIKTE_PLATVORM.value();
    const Point G{0, O.HOOGTE_RBOX.value() + thickness + underside};
    auto distance = [&](Point q) { return cross({q.x - G.x, q.y - G.y}, d); };

    // A sector's plane is perpendicular to the axis: rising by the platform's height moves it
    // underside * tan(latitude) to the south, over a length underside / cos(latitude).
    const long double run = underside * -d.y / d.x;
    Model m{};
    m.north = distance({-(half - overhang), 0});
    m.south = distance({half - overhang - run, 0});
    m.arm = distance({-(half + O.LENGTE_AANDRIJFARM.value()), underside + thickness / 2});
    m.part = underside / d.x;
    const long double axisToGround = G.y / std::fabs(d.y);
    m.largest = std::max<long double>({axisToGround, 2 * half, O.LENGTE_AANDRIJFARM.value(), G.y, std::fabs(m.part),
                                       2 * std::fabs(m.north), 2 * std::fabs(m.south), 2 * std::fabs(m.arm), 1.0L});
    return m;
}

// r^2 - (r - s)^2, written as s (2r - s) so that the model does not cancel where the program does.
long double radicand(long double r, long double s) { return s * (2 * r - s); }

void setInputs(const Design& in) {
    setDesignInputs({in.height, in.thickness, in.underside, in.latitude, in.arm, in.size, in.overhang});
}

constexpr int DESIGNS = 4000;
constexpr long double TOLERANCE = 1e-9L;

}  // namespace

TEST(GeometryModel, RadiiChordsAndInvalidChordsAgreeWithVectorGeometry) {
    DesignSource source;
    int completed = 0, invalid = 0;
    for (int i = 0; i < DESIGNS; ++i) {
        const Design in = source.next();
        setInputs(in);
        const Model m = model(ONTWERP);
        const long double lengthTolerance = TOLERANCE * m.largest;
        // A radicand this close to zero may come out either way after the program's roundings.
        const long double radicandTolerance = TOLERANCE * m.largest * m.largest;
        const long double northRadicand = radicand(m.north, m.part);
        const long double southRadicand = radicand(m.south, m.part);
        const bool undecided =
            std::fabs(northRadicand) <= radicandTolerance || std::fabs(southRadicand) <= radicandTolerance;
        const bool expectInvalid = northRadicand < 0 || southRadicand < 0;
        SCOPED_TRACE(::testing::Message()
                     << "design " << i << ": height " << in.height << ", thickness " << in.thickness << ", underside "
                     << in.underside << ", latitude " << in.latitude << ", arm " << in.arm << ", size " << in.size
                     << ", overhang " << in.overhang);
        try {
            BEREKENSECTORS();
        } catch (const RunError& error) {
            ++invalid;
            EXPECT_EQ(error.code, ERROR_INVALID_OPERATION);
            EXPECT_TRUE(expectInvalid || undecided) << "radicands " << northRadicand << ", " << southRadicand;
            continue;
        }
        ++completed;
        EXPECT_TRUE(!expectInvalid || undecided) << "radicands " << northRadicand << ", " << southRadicand;
        const Ontwerp& O = ONTWERP;
        EXPECT_NEAR(O.SECTOR_NOORD.value() / 2, m.north, lengthTolerance);
        EXPECT_NEAR(O.SECTOR_ZUID.value() / 2, m.south, lengthTolerance);
        EXPECT_NEAR(O.SECTOR_AANDRIJFARM.value() / 2, m.arm, lengthTolerance);
        EXPECT_NEAR(O.SECT_DEEL.value(), m.part, lengthTolerance);
        // A chord is 2 sqrt(radicand): compared squared, since the root magnifies any error near zero.
        for (const auto& [chord, expected] :
             {std::pair{O.KOORDE_NOORD.value(), northRadicand}, std::pair{O.KOORDE_ZUID.value(), southRadicand}}) {
            EXPECT_GE(chord, 0);
            const long double half = chord / 2.0L;
            EXPECT_NEAR(half * half, expected, radicandTolerance) << "chord " << chord;
        }
    }
    // Both outcomes must be common in these ranges, or the comparison above proves little.
    EXPECT_GT(completed, DESIGNS / 10);
    EXPECT_GT(invalid, DESIGNS / 10);
}
