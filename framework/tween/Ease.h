#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Kelvane {

class CustomEasingFunction;

// The easing library: 31 fixed curves as shared stateless objects, plus authored curves
// looked up by the hash of their name.
class Ease {
public:
    enum class Type : int32_t {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadOutIn = 3,
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        CircIn = 16,
        CircOut = 17,
        CircInOut = 18,
        ExpoIn = 19,
        ExpoOut = 20,
        ExpoInOut = 21,
        ElasticIn = 22,
        ElasticOut = 23,
        ElastinInOut = 24,
        BackIn = 25,
        BackOut = 26,
        BackInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };
    static constexpr int TYPES_COUNT = 31;

    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;

    // Maps progress to eased progress.
    class IEasingFunction {
    public:
        virtual ~IEasingFunction() = default;
        virtual float Interpolate(float p) const = 0;
    };

    // Evaluates the curve without the virtual call; the same values as GetFunction(ease).
    static float Interpolate(float p, Type ease);
    // The shared function object of that type; lives for the whole process.
    static const IEasingFunction& GetFunction(Type ease);

    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);

    // Calls Init() on every authored easing and links each name's hash to its index; when two
    // names share a hash the first one is kept.
    static void Init(std::vector<CustomEasingFunction> customEasingFunctions);
    // A miss logs an error and yields the default curve (3p^2 - 2p^3).
    static const CustomEasingFunction& GetCustomEasingFunction(std::string_view name);
    static const CustomEasingFunction& GetCustomEasingFunction(int32_t hash);
    static const CustomEasingFunction& DefaultEasingFunction();

    static void UnloadStatic();

private:
    static std::vector<CustomEasingFunction> customEasingFunctions;
    static std::unordered_map<int32_t, int32_t> customEasingFunctionsLink;

    static const CustomEasingFunction* FindCustomEasingFunction(int32_t hash);
};

}  // namespace Kelvane
