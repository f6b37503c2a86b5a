// Character pictures from their keys.
#include "medium/characters.h"

#include <array>
#include <mutex>

namespace vmtool {

namespace {
// The last digit of a key indexes this table, so its length has to match the digit limit of 3 in
// characterLook.
constexpr Expression kFaces[4] = {Expression::Smile, Expression::Happy, Expression::Sad,
                                  Expression::Surprised};
constexpr Pose kPoses[3] = {Pose::Standing, Pose::Holding, Pose::HandOnChest};
constexpr int kClosingLetter = 'M';
}  // namespace

std::optional<CharacterLook> characterLook(std::string_view key) {
    // Seven characters are the least that hold the letter and three digits; an extension after
    // them is ignored.
    if (key.size() < 7 || key.substr(0, 3) != "CH_") return std::nullopt;
    const char letter = key[3];
    int digits[3];
    for (int i = 0; i < 3; ++i) {
        if (key[4 + i] < '0' || key[4 + i] > '9') return std::nullopt;
        digits[i] = key[4 + i] - '0';
    }
    // This test has to come before the range check, which would reject M as 'A' + 12. The whole
    // number wraps over the cast: M010 gives member 10, Happy; M013 gives member 1, Smile.
    if (letter == kClosingLetter) {
        const int number = digits[0] * 100 + digits[1] * 10 + digits[2];
        return CharacterLook{number % kCastCount, Pose::Waving,
                             number % 2 ? Expression::Smile : Expression::Happy};
    }
    // The middle digit must be a digit but selects nothing. "CH_B203" gives member 1, HandOnChest
    // and Surprised.
    if (letter < 'A' || letter >= 'A' + kCastCount || digits[0] > 2 || digits[2] > 3)
        return std::nullopt;
    return CharacterLook{letter - 'A', kPoses[digits[0]], kFaces[digits[2]]};
}

Canvas paintCharacter(const CharacterLook& look) {
    Canvas c(kCharacterWidth, kCharacterHeight, {}, 0);
    paintPortrait(c, castMember(look.cast), look.face, 256, 150, 62, true, look.pose);
    return c;
}

const Image& standingFigure(int cast, Expression face) {
    // One flag per figure lets threads paint different figures at once, while a second request for
    // the same figure waits for the first. The returned reference stays valid because the array is
    // static and a slot is written only once.
    static std::array<std::once_flag, kCastCount * 4> once;
    static std::array<Image, kCastCount * 4> figures;
    // The second modulo brings negative indices into range, so -1 becomes 11.
    const int who = ((cast % kCastCount) + kCastCount) % kCastCount;
    const size_t i = static_cast<size_t>(who * 4 + static_cast<int>(face));
    std::call_once(once[i], [&] {
        Canvas c(640, 480, {}, 0);
        paintPortrait(c, castMember(who), face, 320, 187.5f, 77.5f, true);
        figures[i] = toImage(c);
    });
    return figures[i];
}

}  // namespace vmtool
