// Character pictures: which person, pose and expression a character key shows, and the
// pictures themselves (512 x 384, standing on the bottom edge, black transparent).
#pragma once

#include <optional>
#include <string_view>

#include "medium/canvas.h"
#include "medium/cast.h"
#include "medium/image.h"

namespace vmtool {

inline constexpr int kCharacterWidth = 512, kCharacterHeight = 384;

struct CharacterLook {
    int cast;  // castMember index
    Pose pose;
    Expression face;
};

// A key "CH_" + letter + three digits (+ ".GNA"): letters A to L are the cast in order, the
// hundreds digit the pose (standing, holding, waving) and the last digit the expression;
// the closing pictures M000 to M010 show cast member 0 to 10 waving goodbye. nullopt for a
// key of another form.
std::optional<CharacterLook> characterLook(std::string_view key);

Canvas paintCharacter(const CharacterLook& look);
// A cast member standing, at 1.25 times the size of the character pictures (640 x 480),
// painted once per run for the composed pictures.
const Image& standingFigure(int cast, Expression face);

}  // namespace vmtool
