// The finale's step after the credits.
#pragma once

namespace shell {

void finaleStep(int ending);

}  // namespace shell
