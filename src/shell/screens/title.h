// The title menu's step and its choice: a new game or the load screen.
#pragma once

namespace shell {

void titleMenuStep();
void titleChoice();

}  // namespace shell
