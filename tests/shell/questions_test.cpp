// The new-game questions: six confirms after the title choice, the draw from 12, 12 and 7
// characters, the answers' faces and the guide character, and the hand-over to the day.
#include <gtest/gtest.h>

#include <set>

#include "core/game_state.h"
#include "core/random.h"
#include "core/scenario_state.h"
#include "msgwin/list_window.h"
#include "platform/host/gbk_text.h"
#include "shell/screens/question_table.h"
#include "shell/screens/screen_state.h"
#include "shell/screens/title.h"
#include "shell/screens_support.h"
#include "sound/sound.h"

namespace {

class QuestionsTest : public screens_test::ScreensTest {
protected:
    // The title menu taken to "新游戏": the first question is asked.
    static void chooseNewGame() {
        core::setMode(core::TitleMenu);
        frame();
        highlight(0);
        click();
    }
};

TEST_F(QuestionsTest, SixConfirmsAfterTheTitleChoiceStartTheDay) {
    chooseNewGame();
    ASSERT_EQ(core::getMode(), core::NewGameQuestions);
    const auto& qs = shell::screenState().questions;
    for (int confirm = 1; confirm <= 5; ++confirm) {
        frame();
        click();
        EXPECT_EQ(core::getMode(), core::NewGameQuestions) << confirm;
        EXPECT_EQ(qs.quizClicks, confirm);
        // Answers close the list; questions open it.
        EXPECT_EQ(msgwin::listWindow().choiceOpen, confirm % 2 == 0 ? 1 : 0) << confirm;
    }
    const int guide = core::getWork(core::kWorkGuide);
    frame();
    click();
    EXPECT_EQ(core::getMode(), core::Day);
    EXPECT_EQ(core::getWork(core::kWorkGuide), guide);  // the day starts with the chosen guide
    EXPECT_EQ(qs.quizClicks, 0);
    EXPECT_EQ(qs.questionsAnswered, 2);
    EXPECT_TRUE(traced("dispcg(-1)"));
    EXPECT_EQ(sound::soundState().playing, false);
}

// Across many generator states: the first two questions come from all 12 characters, the
// third from 0 to 6; no question is asked twice; the guide ends within 0 to 6; and a
// confirm with nothing highlighted (-7) takes the no-character.
TEST_F(QuestionsTest, DrawPoolsNoRepeatsAndTheGuide) {
    std::set<int> firstTwo, third;
    for (int game = 0; game < 300; ++game) {
        SetUp();
        for (int i = 0; i < game; ++i) core::gameRandom();
        chooseNewGame();
        auto& qs = shell::screenState().questions;
        std::vector<int> keys;
        for (int question = 0; question < 3; ++question) {
            const int c = qs.character, q = qs.question;
            keys.push_back(c * shell::kQuestionsEach + q);
            (question < 2 ? firstTwo : third).insert(c);
            // Answer: "是", "不是" by highlight, and no highlight at all in turn.
            const int choice = (game + question) % 3;
            msgwin::listWindow().highlighted = choice == 0   ? 0
                                               : choice == 1 ? 1
                                                             : msgwin::kNotDrawn;
            click();
            const auto& entry = shell::kQuestions[c][q];
            EXPECT_EQ(core::getWork(core::kWorkGuide), choice == 0 ? entry.yes : entry.no);
            if (question < 2) click();
        }
        EXPECT_NE(keys[0], keys[1]);
        EXPECT_NE(keys[2], keys[0]);
        EXPECT_NE(keys[2], keys[1]);
        EXPECT_LT(shell::screenState().questions.recent[2], 7 * shell::kQuestionsEach);
        const int guide = core::getWork(core::kWorkGuide);
        EXPECT_GE(guide, 0);
        EXPECT_LE(guide, 6);
        TearDown();
    }
    EXPECT_EQ(firstTwo.size(), 12u);
    EXPECT_EQ(third.size(), 7u);
    EXPECT_EQ(*third.rbegin(), 6);
}

// The draw consumes one extra value for characters 7 to 11 while the pool is 12.
TEST_F(QuestionsTest, FirstDrawTakesAnExtraRandomValueForTheLaterCharacters) {
    for (int skip = 0; skip < 40; ++skip) {
        SetUp();
        for (int i = 0; i < skip; ++i) core::gameRandom();
        const uint32_t before = core::gameRandomState();
        core::setMode(core::TitleMenu);
        core::gameGlobals().frameCounter = 0;
        // The title choice itself, without the frame that would draw its own value.
        msgwin::listWindow().highlighted = 0;
        shell::titleChoice();
        const int c = shell::screenState().questions.character;
        uint32_t state = before;
        int draws = 0;
        while (state != core::gameRandomState() && draws < 10) {
            state = state * 214013u + 2531011u;
            ++draws;
        }
        EXPECT_EQ(draws, c >= 7 ? 3 : 2) << "character " << c;
        TearDown();
    }
}

TEST_F(QuestionsTest, QuestionShowsAskingFaceAndAnswerThePleasedOrDispleasedOne) {
    chooseNewGame();
    const auto& qs = shell::screenState().questions;
    const int c = qs.character, q = qs.question;
    char asking[32];
    const int row = (c == 8 || c == 11) ? 100 : 0;
    std::snprintf(asking, sizeof asking, "CH_%c%03d.GNA", 'A' + c, row + 3);
    EXPECT_TRUE(traced(asking)) << asking;
    msgwin::listWindow().highlighted = 0;
    click();
    const bool pleased = shell::kQuestions[c][q].yes == c;
    char face[32];
    std::snprintf(face, sizeof face, "CH_%c%03d.GNA", 'A' + c, row + (pleased ? 0 : 1));
    EXPECT_TRUE(traced(face)) << face;
    EXPECT_FALSE(traced("cgno:"));
}

// Every text is a spoken line in 「」, each line of it fits the message window, and it has
// a GBK form.
TEST(QuestionTextsTest, EveryTextIsABracketedLineThatFitsTheWindow) {
    for (const auto& row : shell::kQuestionTexts) {
        for (std::string_view text : row) {
            ASSERT_TRUE(platform::utf8ToGbk(text).has_value()) << text;
            EXPECT_EQ(text.substr(0, 3), "「") << text;
            EXPECT_EQ(text.substr(text.size() - 3), "」") << text;
            const std::string gbk = *platform::utf8ToGbk(text);
            int lines = 0;
            for (size_t start = 0; start <= gbk.size(); ++lines) {
                size_t end = gbk.find("\n\n", start);
                if (end == std::string::npos) end = gbk.size();
                EXPECT_LE(end - start, 30u) << text;  // 15 double-byte characters
                start = end + 2;
            }
            EXPECT_LE(lines, 3) << text;
        }
    }
    EXPECT_EQ(shell::kQuestionTexts[0][0], "「都是机油的味道，这样没关系吗\n\n？」");
    EXPECT_EQ(shell::kQuestionTexts[1][2], "「在图书馆看书会很奇怪吗？」");
    EXPECT_EQ(shell::kQuestionTexts[11][14], "「你是不是不想离开日本呢？」");
}

}  // namespace
