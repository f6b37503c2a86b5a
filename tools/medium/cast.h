// The demo's cast: how each character looks, and the portrait drawing shared by the
// character pictures and the guide icons.
#pragma once

#include "medium/canvas.h"

namespace vmtool {

enum class HairStyle { Long, Short, TwinTails, Ponytail, Bob, Wavy, Braid };
enum class Expression { Smile, Happy, Sad, Surprised };

struct CastMember {
    HairStyle style;
    Rgb hair, eyes, outfit, accent, skin;
};

// The seven guide characters (picture letters A to G, guide numbers 0 to 6).
constexpr int kGuideCount = 7;
const CastMember& castMember(int index);

// A portrait in unit coordinates mapped to the canvas: head centre at (cx, cy), one unit
// = unit pixels (the head is about two units wide). withBody adds neck, shoulders and
// outfit down to the canvas bottom.
void paintPortrait(Canvas& canvas, const CastMember& who, Expression expression, float cx, float cy,
                   float unit, bool withBody);

}  // namespace vmtool
