// The test mode's picture screens' steps: the characters and the events.
#pragma once

namespace shell {

void charaTestStep();
void eventTestStep();

}  // namespace shell
