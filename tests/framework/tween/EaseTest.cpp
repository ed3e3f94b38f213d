/*
 * Pins down easing behaviour by calling Ease directly, with no engine running. Built-in curves are
 * reached two ways, by type through Ease::Interpolate and through the objects Ease::GetFunction
 * hands out, and both are held to tabulated values, fixed end points and finite results. Custom
 * easings follow another path: Ease::Init registers them, a name or its hash looks them up, and a
 * failed lookup logs an error and yields the default curve. That registry is static, so the custom
 * tests unload it when they finish. A LogCapture has to exist before the lookup whose messages it
 * counts.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Log.h"
#include "framework/core/KeyHash.h"
#include "framework/tween/AnimationCurveEasingFunction.h"
#include "framework/tween/CustomEasingFunction.h"
#include "framework/tween/Ease.h"

namespace Kelvane {
namespace {

// Serves as the loop limit over the built-in types and, in the unknown-type test, as the first
// index past the last one.
constexpr int TYPES = Ease::TYPES_COUNT;

// Does no range check, which lets the unknown-type test pass -1 and TYPES through it.
Ease::Type TypeAt(int index) { return static_cast<Ease::Type>(index); }

// Values pair with the sample points by position, so the order here has to match the points array
// in the test that reads the table.
struct InteriorCase {
    Ease::Type type;
    std::array<float, 5> expected;  // at p = 0.1, 0.3, 0.5, 0.7, 0.9
};

// Reference values evaluated in double precision from the defining formulas, with the float
// constants PI, HALF_PI and 13 * HALF_PI and the float inputs.
const InteriorCase INTERIOR_CASES[] = {
    {Ease::Type::Linear, {0.100000001f, 0.300000012f, 0.5f, 0.699999988f, 0.899999976f}},
    {Ease::Type::QuadIn, {0.0100000003f, 0.0900000072f, 0.25f, 0.489999983f, 0.809999957f}},
    {Ease::Type::QuadOut, {0.190000003f, 0.510000017f, 0.75f, 0.909999993f, 0.989999995f}},
    {Ease::Type::QuadOutIn, {0.0200000006f, 0.180000014f, 0.5f, 0.819999986f, 0.97999999f}},
    {Ease::Type::CubicIn, {0.00100000004f, 0.0270000032f, 0.125f, 0.342999982f, 0.728999942f}},
    {Ease::Type::CubicOut, {0.271000004f, 0.657000018f, 0.875f, 0.972999997f, 0.998999999f}},
    {Ease::Type::CubicInOut, {0.00400000018f, 0.108000013f, 0.5f, 0.891999987f, 0.995999997f}},
    {Ease::Type::QuartIn, {0.000100000006f, 0.00810000129f, 0.0625f, 0.240099984f, 0.65609993f}},
    {Ease::Type::QuartOut, {0.343900004f, 0.759900016f, 0.9375f, 0.991899999f, 0.9999f}},
    {Ease::Type::QuartInOut, {0.000800000048f, 0.0648000103f, 0.5f, 0.93519999f, 0.999199999f}},
    {Ease::Type::QuintIn, {1.00000007e-05f, 0.00243000048f, 0.03125f, 0.168069986f, 0.590489922f}},
    {Ease::Type::QuintOut, {0.409510005f, 0.831930014f, 0.96875f, 0.99757f, 0.99999f}},
    {Ease::Type::QuintInOut, {0.000160000012f, 0.0388800077f, 0.5f, 0.961119992f, 0.99984f}},
    {Ease::Type::SineIn, {0.0123116536f, 0.10899347f, 0.292893203f, 0.546009472f, 0.843565494f}},
    {Ease::Type::SineOut, {0.156434472f, 0.453990528f, 0.707106797f, 0.89100653f, 0.987688341f}},
    {Ease::Type::SineInOut, {0.0244717439f, 0.2061074f, 0.500000022f, 0.793892636f, 0.975528259f}},
    {Ease::Type::CircIn, {0.00501256304f, 0.0460608023f, 0.133974596f, 0.285857145f, 0.564110056f}},
    {Ease::Type::CircOut, {0.435889897f, 0.714142855f, 0.866025404f, 0.953939198f, 0.994987435f}},
    {Ease::Type::CircInOut, {0.0101020517f, 0.100000009f, 0.5f, 0.899999991f, 0.989897944f}},
    {Ease::Type::ExpoIn, {0.00195312502f, 0.00781250065f, 0.03125f, 0.12499999f, 0.499999917f}},
    {Ease::Type::ExpoOut, {0.500000005f, 0.87500001f, 0.96875f, 0.992187499f, 0.998046875f}},
    {Ease::Type::ExpoInOut, {0.00195312504f, 0.0312500052f, 0.5f, 0.968749995f, 0.998046874f}},
    {Ease::Type::ElasticIn, {0.00174024705f, -0.00122214089f, -0.0220970945f, 0.123461028f, -0.226995154f}},
    {Ease::Type::ElasticOut, {1.2269956f, 0.876538945f, 1.02209706f, 1.00122215f, 0.998259752f}},
    {Ease::Type::ElastinInOut, {-0.00158011158f, -0.00965675594f, 0.5f, 1.0096568f, 1.00158011f}},
    {Ease::Type::BackIn, {-0.0299017011f, -0.215705116f, -0.375f, -0.223311894f, 0.450884658f}},
    {Ease::Type::BackOut, {0.549115235f, 1.22331189f, 1.375f, 1.21570512f, 1.02990171f}},
    {Ease::Type::BackInOut, {-0.0547785281f, -0.177316942f, 0.499999956f, 1.17731694f, 1.05477855f}},
    {Ease::Type::BounceIn, {3.10571657e-09f, 0.0832500334f, 0.28125f, 0.319374946f, 0.924374964f}},
    {Ease::Type::BounceOut, {0.0756250023f, 0.680625054f, 0.71875f, 0.916749967f, 0.99999995f}},
    {Ease::Type::BounceInOut, {0.0438781159f, 0.0539999685f, 0.5f, 0.946000031f, 0.956121892f}},
};

TEST(EaseTest, MatchesTheDefiningFormulasAtInteriorPoints) {
    constexpr std::array<float, 5> points = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    // A type added without a reference row fails here; the loop below walks the table and would
    // pass over it silently.
    ASSERT_EQ(std::size(INTERIOR_CASES), static_cast<size_t>(TYPES));
    for (const InteriorCase& c : INTERIOR_CASES) {
        for (size_t i = 0; i < points.size(); ++i) {
            // The tolerance is absolute because some references are almost zero. BounceIn at 0.1
            // is 1 minus BounceOut at 0.9, a difference of nearly equal floats whose relative
            // error can be huge.
            EXPECT_NEAR(Ease::Interpolate(points[i], c.type), c.expected[i], 2e-6f)
                << "type " << static_cast<int>(c.type) << " at p = " << points[i];
        }
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < TYPES; ++i) {
        // Plain formulas do not all reach the ends. The ExpoIn row follows 2^(10(p - 1)), which at
        // p = 0 gives 2^-10, about 0.00098, far outside this tolerance, so the end points need
        // handling of their own.
        EXPECT_NEAR(Ease::Interpolate(0.0f, TypeAt(i)), 0.0f, 1e-6f) << "type " << i;
        EXPECT_NEAR(Ease::Interpolate(1.0f, TypeAt(i)), 1.0f, 1e-6f) << "type " << i;
    }
}

TEST(EaseTest, FunctionObjectsAreSharedAndAgreeWithTheDirectPath) {
    std::set<const Ease::IEasingFunction*> distinct;
    for (int i = 0; i < TYPES; ++i) {
        const Ease::IEasingFunction& function = Ease::GetFunction(TypeAt(i));
        // Compares addresses, not values: a second lookup has to return the very same object.
        EXPECT_EQ(&function, &Ease::GetFunction(TypeAt(i))) << "type " << i;
        distinct.insert(&function);
        for (int step = 0; step <= 200; ++step) {
            const float p = static_cast<float>(step) / 200.0f;
            // Equality is exact, so both routes must do the same float arithmetic. The 201 samples
            // include 0, 0.5 and 1, where curves switch branches or end.
            EXPECT_EQ(function.Interpolate(p), Ease::Interpolate(p, TypeAt(i))) << "type " << i << " at p = " << p;
        }
    }
    // Two types sharing one object would make the set smaller than the number of types.
    EXPECT_EQ(distinct.size(), static_cast<size_t>(TYPES));
}

TEST(EaseTest, ElasticFrequencyIsThirteenHalfPiInFloat) {
    // sin(13 * HALF_PI * p) peaks at 1 at p = 1 only when the float product is 20.420353.
    EXPECT_EQ(13.0f * Ease::HALF_PI, 20.420353f);
    // The literals round to the floats nearest pi and half pi. A constant kept in double precision
    // would compare unequal to them.
    EXPECT_EQ(Ease::PI, 3.1415927f);
    EXPECT_EQ(Ease::HALF_PI, 1.5707964f);
}

TEST(EaseTest, BounceOutPiecesMeetAtTheirBoundaries) {
    for (float boundary : {4.0f / 11.0f, 8.0f / 11.0f, 9.0f / 10.0f}) {
        // The neighbouring float just under the boundary falls to the lower piece. The two inputs
        // differ by at most about 6e-8, so a gap above 1e-5 comes from mismatched coefficients and
        // not from the slope.
        const float below = Ease::BounceEaseOut(std::nextafter(boundary, 0.0f));
        const float at = Ease::BounceEaseOut(boundary);
        EXPECT_NEAR(below, at, 1e-5f) << "at " << boundary;
    }
}

TEST(EaseTest, BounceBuildingBlocksAreMirrorsOfEachOther) {
    for (int step = 0; step <= 100; ++step) {
        const float p = static_cast<float>(step) / 100.0f;
        // For p = 0.3 the mirror reads BounceEaseOut(0.7) = 0.91675 and gives 0.08325, the
        // BounceIn value in the table above. EXPECT_FLOAT_EQ leaves room for a few units in the
        // last place.
        EXPECT_FLOAT_EQ(Ease::BounceEaseIn(p), 1.0f - Ease::BounceEaseOut(1.0f - p));
        EXPECT_FLOAT_EQ(Ease::Interpolate(p, Ease::Type::BounceIn), Ease::BounceEaseIn(p));
        EXPECT_FLOAT_EQ(Ease::Interpolate(p, Ease::Type::BounceOut), Ease::BounceEaseOut(p));
        EXPECT_FLOAT_EQ(Ease::Interpolate(p, Ease::Type::BounceInOut), Ease::BounceEaseInOut(p));
    }
}

TEST(EaseTest, BounceInOutIsHalfAtTheMiddle) {
    const Ease::IEasingFunction& bounce = Ease::GetFunction(Ease::Type::BounceInOut);
    EXPECT_FLOAT_EQ(bounce.Interpolate(0.0f), 0.0f);
    // The halves join here: the first has risen to 0.5 and the second starts from 0.5, so a wrong
    // offset in either would show.
    EXPECT_FLOAT_EQ(bounce.Interpolate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(bounce.Interpolate(1.0f), 1.0f);
}

TEST(EaseTest, CircularCurvesAreFiniteOverTheWholeUnitInterval) {
    std::vector<float> points;
    // An even grid with a step of 1e-5, both ends included.
    for (int step = 0; step <= 100000; ++step) points.push_back(static_cast<float>(step) / 100000.0f);
    // The square roots are closest to negative arguments next to 0.5 and 1.
    for (float edge : {0.5f, 1.0f}) {
        float p = edge;
        // The grid cannot reach these inputs: 64 consecutive floats below 1 span only about 4e-6,
        // less than one grid step.
        for (int i = 0; i < 64; ++i) {
            points.push_back(p);
            p = std::nextafter(p, 0.0f);
        }
    }
    // Just past the middle, where the second half of CircInOut applies.
    points.push_back(std::nextafter(0.5f, 1.0f));
    for (float p : points) {
        // A square root of a slightly negative argument returns NaN, which isfinite rejects.
        EXPECT_TRUE(std::isfinite(Ease::Interpolate(p, Ease::Type::CircIn))) << p;
        EXPECT_TRUE(std::isfinite(Ease::Interpolate(p, Ease::Type::CircInOut))) << p;
    }
}

TEST(EaseTest, BackOutOvershootsInsideTheUnitInterval) {
    float highest = 0.0f;
    // Both ends are left out, so the maximum has to come from inside the interval. The table above
    // has 1.375 at p = 0.5, well over the 1.1 asked for.
    for (int step = 1; step < 1000; ++step)
        highest = std::max(highest, Ease::Interpolate(static_cast<float>(step) / 1000.0f, Ease::Type::BackOut));
    EXPECT_GT(highest, 1.1f);
    EXPECT_NEAR(Ease::Interpolate(1.0f, Ease::Type::BackOut), 1.0f, 1e-6f);
}

TEST(EaseTest, UnknownTypeIsLoggedAndTreatedAsLinear) {
    Engine::LogCapture capture;
    // One index past the end and one before the start, each through a different route. Linear
    // returns its input unchanged, hence the exact comparison.
    EXPECT_EQ(Ease::Interpolate(0.3f, TypeAt(TYPES)), 0.3f);
    EXPECT_EQ(Ease::GetFunction(TypeAt(-1)).Interpolate(0.3f), 0.3f);
    // One error for each of the two lookups; evaluating the returned function adds none.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "[Tween]: "));
}

class CustomEasingTest : public ::testing::Test {
protected:
    // Registered easings are static and would otherwise be found by the next test. This also runs
    // after tests that never called Init or that have already unloaded.
    void TearDown() override { Ease::UnloadStatic(); }

    // Fills in only the name and the curve, as loaded data would, and leaves totalEasingTime for
    // Init to work out. The constructor taking both sets it at once.
    static CustomEasingFunction Authored(std::string name, Engine::AnimationCurve curve) {
        CustomEasingFunction function;
        function.name = std::move(name);
        function.easingCurve = std::move(curve);
        return function;
    }
};

TEST_F(CustomEasingTest, CurveTimeSpanIsMappedOntoTheUnitInterval) {
    // The curve runs over 2 s, so progress 0.5 is evaluated at time 1 and gives 2. Values are not
    // normalised: the curve ends at 4.
    const CustomEasingFunction inCode("ramp", Engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f));
    EXPECT_EQ(inCode.totalEasingTime, 2.0f);
    EXPECT_NEAR(inCode.Interpolate(0.5f), 2.0f, 1e-6f);
    EXPECT_NEAR(inCode.Interpolate(1.0f), 4.0f, 1e-6f);

    // A falling curve over 4 s: progress 0.25 is time 1, where the value has dropped from 1 to
    // 0.75.
    const AnimationCurveEasingFunction built(Engine::AnimationCurve::Linear(0.0f, 1.0f, 4.0f, 0.0f));
    EXPECT_EQ(built.totalEasingTime, 4.0f);
    EXPECT_NEAR(built.Interpolate(0.25f), 0.75f, 1e-6f);
}

TEST_F(CustomEasingTest, InitPreparesAuthoredEasingsAndLinksTheirNames) {
    // Neither span is 1 s, so a missing rescale shows: slow at progress 0.5 must be read at time
    // 1.5, while reading it at time 0.5 would give about 0.167.
    Ease::Init({Authored("slow", Engine::AnimationCurve::Linear(0.0f, 0.0f, 3.0f, 1.0f)),
                Authored("fast", Engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f))});
    // Created after Init, so it watches the lookups alone.
    Engine::LogCapture capture;

    const CustomEasingFunction& slow = Ease::GetCustomEasingFunction("slow");
    EXPECT_EQ(slow.Name(), "slow");
    EXPECT_EQ(slow.totalEasingTime, 3.0f);
    EXPECT_NEAR(slow.Interpolate(0.5f), 0.5f, 1e-6f);

    // The hash overload has to find the entry by the same hash that its name gives.
    const CustomEasingFunction& fast = Ease::GetCustomEasingFunction(KeyHash::Of("fast"));
    EXPECT_EQ(fast.Name(), "fast");
    EXPECT_EQ(fast.totalEasingTime, 0.5f);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(CustomEasingTest, FirstEasingWinsWhenNamesRepeat) {
    // Different constants under one name reveal which entry the lookup returns.
    Ease::Init({Authored("pop", Engine::AnimationCurve::Constant(0.0f, 1.0f, 7.0f)),
                Authored("pop", Engine::AnimationCurve::Constant(0.0f, 1.0f, 9.0f))});
    EXPECT_EQ(Ease::GetCustomEasingFunction("pop").Interpolate(0.5f), 7.0f);
}

TEST_F(CustomEasingTest, MissingNameLogsItAndFallsBackToTheDefaultCurve) {
    Ease::Init({Authored("known", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f))});
    Engine::LogCapture capture;

    const CustomEasingFunction& fallback = Ease::GetCustomEasingFunction("unknown");
    // An assertion and not an expectation, because the next lines index the first entry.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(capture.Entries()[0].message, "[Tween]: Custom easing unknown is missing!");
    // The fallback is the shared default object itself, not an equal copy.
    EXPECT_EQ(&fallback, &Ease::DefaultEasingFunction());
    EXPECT_EQ(fallback.Name(), "default");
    EXPECT_FLOAT_EQ(fallback.Interpolate(0.5f), 0.5f);
    // A straight line also gives 0.5 at the middle, so this point tells the curves apart: 0.1875 -
    // 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(fallback.Interpolate(0.25f), 0.15625f);  // 3p^2 - 2p^3
}

TEST_F(CustomEasingTest, MissingHashLogsWithoutAName) {
    Engine::LogCapture capture;
    // Runs without Init, so the lookup also has to cope with an empty registry. A hash cannot be
    // turned back into text, so the message carries no name.
    const CustomEasingFunction& fallback = Ease::GetCustomEasingFunction(KeyHash::Of("nothing"));
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "[Tween]: Custom easing is missing!");
    EXPECT_EQ(&fallback, &Ease::DefaultEasingFunction());
}

TEST_F(CustomEasingTest, UnloadForgetsTheAuthoredEasings) {
    Ease::Init({Authored("gone", Engine::AnimationCurve::Constant(0.0f, 1.0f, 3.0f))});
    Ease::UnloadStatic();
    Engine::LogCapture capture;
    // The name was registered above, so reaching the default here proves that unloading removed
    // it.
    EXPECT_EQ(&Ease::GetCustomEasingFunction("gone"), &Ease::DefaultEasingFunction());
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace Kelvane
