// The new-game questions: for each of the twelve characters fifteen yes-or-no questions,
// each with the character the answer "是" and the answer "不是" point to, the character's
// voice line that speaks it, and its text.
#pragma once

#include <array>
#include <string_view>

namespace shell {

constexpr int kQuestionCharacters = 12;
constexpr int kQuestionsEach = 15;

struct Question {
    int yes, no;  // the character chosen by each answer
    int voice;    // voice number in the asking character's group
};

// Texts in UTF-8, in the message window's layout ("\n\n" between lines).
extern const std::array<std::array<std::string_view, kQuestionsEach>, kQuestionCharacters>
    kQuestionTexts;
extern const std::array<std::array<Question, kQuestionsEach>, kQuestionCharacters> kQuestions;

}  // namespace shell
