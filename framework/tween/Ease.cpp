/*
 * Computes eased progress from fixed formulas or authored curves. The formulas sit in a table
 * indexed by type, and the same table yields one shared object per entry at compile time, so the
 * direct call and the object give equal values. Authored curves live in a vector, with a map from
 * name hash to index; Init replaces both and UnloadStatic empties both. An unknown type or a
 * missing name is logged and answered with a fallback curve.
 */
#include "framework/tween/Ease.h"

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "framework/core/KeyHash.h"
#include "framework/tween/CustomEasingFunction.h"

namespace Kelvane {
namespace {

// The formulas are written in the order of their definitions so that the float rounding of
// every step is the defined one.
constexpr float PI = Ease::PI;
constexpr float HALF_PI = Ease::HALF_PI;
// Thirteen quarter turns: sin(13 * PI / 2) is 1, so ElasticIn reaches 1 at p = 1 and ElasticOut
// starts at -1 + 1 = 0.
constexpr float ELASTIC_FREQUENCY = 13.0f * HALF_PI;

float Linear(float p) { return p; }
float QuadIn(float p) { return p * p; }
float QuadOut(float p) { return -(p * (p - 2.0f)); }
// Slow at both ends and steepest in the middle: 0.25 gives 0.125, 0.75 gives 0.875, and the halves
// meet at 0.5.
float QuadOutIn(float p) { return p < 0.5f ? 2.0f * p * p : (-2.0f * p * p) + (4.0f * p) - 1.0f; }
float CubicIn(float p) { return p * p * p; }
float CubicOut(float p) {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float CubicInOut(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}
float QuartIn(float p) { return p * p * p * p; }
float QuartOut(float p) {
    const float f = p - 1.0f;
    // With f = p - 1, f^3 * (1 - p) equals -f^4, so p = 0.5 gives 1 - 0.0625 = 0.9375.
    return f * f * f * (1.0f - p) + 1.0f;
}
float QuartInOut(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}
float QuintIn(float p) { return p * p * p * p * p; }
float QuintOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float QuintInOut(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}
float SineIn(float p) { return std::sin((p - 1.0f) * HALF_PI) + 1.0f; }
float SineOut(float p) { return std::sin(p * HALF_PI); }
float SineInOut(float p) { return 0.5f * (1.0f - std::cos(p * PI)); }
// Needs p within -1..1; beyond that the root is taken of a negative number and the result is NaN.
float CircIn(float p) { return 1.0f - std::sqrt(1.0f - p * p); }
float CircOut(float p) { return std::sqrt((2.0f - p) * p); }
float CircInOut(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}
// 2^-10 is about 0.001 and not 0, so the start is returned exactly; ExpoOut and ExpoInOut pin
// their ends in the same way.
float ExpoIn(float p) { return p == 0.0f ? 0.0f : std::exp2(10.0f * (p - 1.0f)); }
float ExpoOut(float p) { return p == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * p); }
float ExpoInOut(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * std::exp2((20.0f * p) - 10.0f);
    return -0.5f * std::exp2((-20.0f * p) + 10.0f) + 1.0f;
}
float ElasticIn(float p) { return std::sin(ELASTIC_FREQUENCY * p) * std::exp2(10.0f * (p - 1.0f)); }
float ElasticOut(float p) { return std::sin(-ELASTIC_FREQUENCY * (p + 1.0f)) * std::exp2(-10.0f * p) + 1.0f; }
float ElastinInOut(float p) {
    if (p < 0.5f) return 0.5f * std::sin(ELASTIC_FREQUENCY * (2.0f * p)) * std::exp2(10.0f * ((2.0f * p) - 1.0f));
    return 0.5f *
           (std::sin(-ELASTIC_FREQUENCY * ((2.0f * p - 1.0f) + 1.0f)) * std::exp2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}
// The sine term pulls the curve below zero before it rises: 0.5 gives 0.125 - 0.5 = -0.375, which
// BackOut mirrors to 1.375.
float BackCore(float f) { return f * f * f - f * std::sin(f * PI); }
float BackIn(float p) { return BackCore(p); }
float BackOut(float p) { return 1.0f - BackCore(1.0f - p); }
float BackInOut(float p) {
    if (p < 0.5f) return 0.5f * BackCore(2.0f * p);
    return 0.5f * (1.0f - BackCore(1.0f - (2.0f * p - 1.0f))) + 0.5f;
}
float BounceIn(float p) { return Ease::BounceEaseIn(p); }
float BounceOut(float p) { return Ease::BounceEaseOut(p); }
float BounceInOut(float p) { return Ease::BounceEaseInOut(p); }

using Formula = float (*)(float);

// Indexed by Ease::Type.
constexpr Formula FORMULAS[Ease::TYPES_COUNT] = {
    Linear,       QuadIn,     QuadOut,   QuadOutIn, CubicIn,    CubicOut,  CubicInOut,  QuartIn,
    QuartOut,     QuartInOut, QuintIn,   QuintOut,  QuintInOut, SineIn,    SineOut,     SineInOut,
    CircIn,       CircOut,    CircInOut, ExpoIn,    ExpoOut,    ExpoInOut, ElasticIn,   ElasticOut,
    ElastinInOut, BackIn,     BackOut,   BackInOut, BounceIn,   BounceOut, BounceInOut,
};

// The shared object of one curve; the formula is a template argument so the call inlines.
template <Formula F>
class FormulaEasing final : public Ease::IEasingFunction {
public:
    float Interpolate(float p) const override { return F(p); }
};

template <size_t... I>
constexpr auto MakeEasingObjects(std::index_sequence<I...>) {
    return std::tuple<FormulaEasing<FORMULAS[I]>...>{};
}

// Initialised at compile time and kept in static storage, because easingFunctions holds pointers
// into this tuple.
constinit const auto easingObjects = MakeEasingObjects(std::make_index_sequence<Ease::TYPES_COUNT>{});

template <size_t... I>
constexpr auto MakeEasingFunctions(std::index_sequence<I...>) {
    return std::array<const Ease::IEasingFunction*, Ease::TYPES_COUNT>{&std::get<I>(easingObjects)...};
}

// Entry i implements Ease::Type value i.
constinit const std::array<const Ease::IEasingFunction*, Ease::TYPES_COUNT> easingFunctions =
    MakeEasingFunctions(std::make_index_sequence<Ease::TYPES_COUNT>{});

// The unsigned cast lets one comparison reject negative values too: -1 becomes 4294967295.
bool IsKnown(Ease::Type ease) { return static_cast<uint32_t>(ease) < static_cast<uint32_t>(Ease::TYPES_COUNT); }

void LogUnknown(Ease::Type ease) {
    Engine::Log::Error("[Tween]: Unknown easing type " + std::to_string(static_cast<int32_t>(ease)) +
                       ", using Linear.");
}

// Two keys (0, 0) and (1, 1) with flat tangents; built on first use so that it is ready
// whatever the order of static initialisation.
const CustomEasingFunction& DefaultFunction() {
    static const CustomEasingFunction defaultEasingFunction("default",
                                                            Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
    return defaultEasingFunction;
}

}  // namespace

std::vector<CustomEasingFunction> Ease::customEasingFunctions;
std::unordered_map<int32_t, int32_t> Ease::customEasingFunctionsLink;

float Ease::Interpolate(float p, Type ease) {
    if (!IsKnown(ease)) {
        LogUnknown(ease);
        // The same result as Linear, which is also what GetFunction falls back to.
        return p;
    }
    return FORMULAS[static_cast<int32_t>(ease)](p);
}

const Ease::IEasingFunction& Ease::GetFunction(Type ease) {
    if (!IsKnown(ease)) {
        LogUnknown(ease);
        return *easingFunctions[0];
    }
    return *easingFunctions[static_cast<int32_t>(ease)];
}

float Ease::BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }

// Four parabolas that meet at height 1: at p = 4/11 the first gives 121/16 * 16/121 = 1, then the
// second dips to 0.7 at 6/11 and is back at 1 at 8/11.
float Ease::BounceEaseOut(float p) {
    if (p < 4.0f / 11.0f) return (121.0f / 16.0f) * p * p;
    if (p < 8.0f / 11.0f) return (363.0f / 40.0f) * p * p - (99.0f / 10.0f) * p + 17.0f / 5.0f;
    if (p < 9.0f / 10.0f) return (4356.0f / 361.0f) * p * p - (35442.0f / 1805.0f) * p + 16061.0f / 1805.0f;
    return (54.0f / 5.0f) * p * p - (513.0f / 25.0f) * p + 268.0f / 25.0f;
}

float Ease::BounceEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * BounceEaseIn(p * 2.0f);
    // The second half is the out-bounce at half height, lifted by 0.5: p = 0.75 gives 0.5 *
    // 0.71875 + 0.5 = 0.859375.
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

// Replaces the whole set. References handed out earlier for authored curves point into the old
// vector, so they must not be used after this call or after UnloadStatic; the default curve is
// unaffected.
void Ease::Init(std::vector<CustomEasingFunction> functions) {
    customEasingFunctionsLink.clear();
    customEasingFunctions = std::move(functions);
    for (size_t i = 0; i < customEasingFunctions.size(); ++i) {
        CustomEasingFunction& function = customEasingFunctions[i];
        // Records filled field by field still have a time span of 0, and without this call they
        // would be sampled at time 0 whatever p is.
        function.Init();
        customEasingFunctionsLink.try_emplace(KeyHash::Of(function.Name()), static_cast<int32_t>(i));
    }
}

// Returns null on a miss, so that each public lookup can log its own message. Only hashes are
// compared: a name whose hash equals that of an authored curve gets that curve.
const CustomEasingFunction* Ease::FindCustomEasingFunction(int32_t hash) {
    const auto found = customEasingFunctionsLink.find(hash);
    return found == customEasingFunctionsLink.end() ? nullptr : &customEasingFunctions[found->second];
}

const CustomEasingFunction& Ease::GetCustomEasingFunction(std::string_view name) {
    if (const CustomEasingFunction* function = FindCustomEasingFunction(KeyHash::Of(name))) return *function;
    Engine::Log::Error("[Tween]: Custom easing " + std::string(name) + " is missing!");
    return DefaultFunction();
}

const CustomEasingFunction& Ease::GetCustomEasingFunction(int32_t hash) {
    if (const CustomEasingFunction* function = FindCustomEasingFunction(hash)) return *function;
    Engine::Log::Error("[Tween]: Custom easing is missing!");
    return DefaultFunction();
}

const CustomEasingFunction& Ease::DefaultEasingFunction() { return DefaultFunction(); }

void Ease::UnloadStatic() {
    customEasingFunctions.clear();
    customEasingFunctionsLink.clear();
}

}  // namespace Kelvane
