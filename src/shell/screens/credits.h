// The ending credits' steps, one for each of the two credits modes.
#pragma once

namespace shell {

void creditsStep(int ending);        // mode 12, ends on the end picture
void creditsFinaleStep(int ending);  // mode 13, leads to the finale

}  // namespace shell
