#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Text.h"
#include "framework/tween/PropertyAccess.h"
#include "framework/tween/PropertyTweenCase.h"
#include "framework/tween/TweenHandle.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// Cases and builders for text labels: font size, alpha and colour. The alpha and colour
// cases also fade the label's inline icons, which follow the text's alpha.
class TextTweenCases {
    using Text = Engine::Text;

public:
    using TextFontSize =
        PropertyTweenCase<Text, PropertyAccess::Member<Text, float, &Text::FontSize, &Text::SetFontSize>>;
    using RichTextFade = PropertyTweenCase<Text, PropertyAccess::ColorAlpha<Text, &Text::GetColor, &Text::SetColor>>;
    using RichTextColor =
        PropertyTweenCase<Text, PropertyAccess::Member<Text, Engine::Color, &Text::GetColor, &Text::SetColor>>;

    static TweenCaseHandle DOFontSize(Text& tweenObject, float resultValue, float time, float delay = 0.0f,
                                      bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOFade(Text& tweenObject, float resultValue, float time, float delay = 0.0f,
                                  bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
    static TweenCaseHandle DOColor(Text& tweenObject, Engine::Color resultValue, float time, float delay = 0.0f,
                                   bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Update);
};

}  // namespace Kelvane
