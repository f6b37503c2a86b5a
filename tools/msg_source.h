// vmtool's names for the engine's reader and writer of the message text form.
#pragma once

#include "resources/message_text.h"
#include "text_lines.h"

namespace vmtool {

using resources::buildMessageBlock;
using resources::dumpMessageBlock;
using resources::layOutMessageBlock;
using resources::MessageSource;
using resources::MessageSources;
using resources::parseMessages;

}  // namespace vmtool
