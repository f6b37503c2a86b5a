// The hidden test mode's menu and its sound screens' steps.
#pragma once

namespace shell {

void testMenuStep();
void musicTestStep();
void voiceGroupTestStep();
void voicePlayerStep();
void soundTestStep();

}  // namespace shell
