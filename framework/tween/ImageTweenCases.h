#pragma once

#include "engine/ui/Image.h"
#include "framework/tween/PropertyAccess.h"
#include "framework/tween/PropertyTweenCase.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// Cases and builders for UI images.
class ImageTweenCases {
    using Image = Engine::Image;

public:
    // The image keeps its fill within 0..1, so overshooting easings stop at the ends.
    using ImageFill =
        PropertyTweenCase<Image, PropertyAccess::Member<Image, float, &Image::FillAmount, &Image::SetFillAmount>>;

    static TweenCaseHandle DOFillAmount(Image& tweenObject, float resultValue, float time, float delay = 0.0f,
                                        bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
