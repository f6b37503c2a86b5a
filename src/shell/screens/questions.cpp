// The new-game questions: three characters drawn at random ask a yes-or-no question each,
// and the last answer decides the guide character; the sixth confirm starts the day.
#include <cstdio>

#include "core/game_state.h"
#include "core/random.h"
#include "core/scenario_state.h"
#include "graphics/display_commands.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "script/day_loop.h"
#include "shell/screens/gbk_items.h"
#include "shell/screens/question_table.h"
#include "shell/screens/questions.h"
#include "shell/screens/screen_state.h"
#include "sound/sound.h"

namespace shell {

namespace {

// Runs the new-game quiz as alternating halves: one questionStep asks a question, the next takes
// its answer. The list window's choiceOpen picks the half, while QuestionsState carries the drawn
// character and question from one to the other. questionConfirm counts confirms and, once five are
// used up, hands over to startNewGame. Each answer writes its character to kWorkGuide, so the
// third overwrites the first two.
constexpr int kQuestionMusic = 6;
constexpr int kFullPool = 12;
constexpr int kLastPool = 7;     // the third question: characters 0 to 6
constexpr int kPoolChanges = 2;  // answers counted before the pool shrinks
constexpr int kQuizConfirms = 5;
enum Face : int { Pleased = 0, Displeased = 1, Asking = 3 };

// Gives 12 while fewer than two answers are counted, then 7. takeAnswer also uses the result to
// tell whether to go on counting.
int pool() {
    return screenState().questions.questionsAnswered < kPoolChanges ? kFullPool : kLastPool;
}

// The character picture of one face; characters 8 and 11 have theirs in the 100 row.
void showFace(int c, int face) {
    // The letter is 'A' + c and the number row + face: character 2 pleased gives CH_C000.GNA,
    // character 8 asking gives CH_I103.GNA.
    const int row = (c == 8 || c == 11) ? 100 : 0;
    char name[16];
    std::snprintf(name, sizeof name, "CH_%c%03d.GNA", 'A' + c, row + face);
    const int index = graphics::findCgKey(name);
    if (index < 0) platform::trace("cgno:找不到文件");
    graphics::cg(index, 0);
}

void showText(int c, int q) {
    const std::string text = gbk(kQuestionTexts[c][q]);
    msgwin::msgstart(text.c_str());
    msgwin::msgstep(core::shellState().layerSet);
}

void askQuestion() {
    auto& s = screenState().questions;
    const int n = pool();
    int c = 0, q = 0;
    // Draws again while the key equals one of the first two entries in recent. Character 3 with
    // question 4 has key 3 * 15 + 4 = 49; an unused entry is -1 and can't match.
    do {
        c = core::gameRandom() % n;
        q = core::gameRandom() % kQuestionsEach;
        // The result is dropped, but the draw still advances the generator; without it the random
        // numbers that follow would differ.
        if (n == kFullPool && c >= kLastPool) core::gameRandom();
    } while (c * kQuestionsEach + q == s.recent[0] || c * kQuestionsEach + q == s.recent[1]);
    // questionsAnswered is 0, 1 or 2 here, which keeps the index inside the three entries.
    s.recent[s.questionsAnswered] = c * kQuestionsEach + q;
    s.character = c;
    s.question = q;
    graphics::kabe();
    showFace(c, Asking);
    msgwin::listWindow().highlighted = msgwin::kNotDrawn;
    showText(c, q);
    sound::SndPlayXa(c, kQuestions[c][q].voice);
    static const GbkItems answers{"是", "不是"};
    msgwin::listplace(232, 32);
    msgwin::listopen(answers.items(), 1);
    msgwin::liststep(core::shellState().layerSet);
}

void takeAnswer() {
    auto& s = screenState().questions;
    const int c = s.character, q = s.question;
    // Index 0 is the first row, "是"; any other value, a negative one included, counts as no.
    const bool yes = msgwin::listWindow().highlighted == 0;
    const int k = yes ? kQuestions[c][q].yes : kQuestions[c][q].no;
    graphics::kabe();
    showFace(c, k == c ? Pleased : Displeased);
    showText(c, q);
    platform::present();
    msgwin::mawaitm();
    // Stops at 2, because pool() then gives 7. A further increment would let the next question
    // write past the end of recent.
    if (pool() == kFullPool) ++s.questionsAnswered;
    msgwin::listclose();
    core::setWork(core::kWorkGuide, k);
}

}  // namespace

void questionStep() {
    sound::midiselect(kQuestionMusic);
    sound::midiplay();
    graphics::setdatelayer(0);
    graphics::setbglayer(0);
    if (msgwin::listWindow().choiceOpen)
        takeAnswer();
    else
        askQuestion();
}

void questionConfirm() {
    auto& s = screenState().questions;
    // The title menu asks the first question without counting it. Confirms 1, 3 and 5 then take
    // answers, 2 and 4 ask the second and third questions, and the sixth falls through to the new
    // game.
    if (s.quizClicks < kQuizConfirms) {
        graphics::kabe();
        msgwin::liststyle(0);
        msgwin::msgwindow(0);
        questionStep();
        ++s.quizClicks;
        return;
    }
    startNewGame();
}

void startNewGame() {
    graphics::cg(-1, 0);
    // The day loop starts its first cycle with every flag clear, whatever ran before.
    script::resetDayLoop();
    core::setMode(core::Day);
    screenState().questions.quizClicks = 0;
    msgwin::msgwindow(0);
    sound::midistop();
}

}  // namespace shell
