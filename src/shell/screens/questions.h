// The new-game questions: the step of mode 5, its confirm, and the hand-over to the day.
#pragma once

namespace shell {

void questionStep();
// The confirm of mode 5: the next question or answer, and after the sixth the day.
void questionConfirm();
// Hands the finished questions over to the day loop.
void startNewGame();

}  // namespace shell
