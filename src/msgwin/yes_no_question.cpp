// The yes/no question of the save screen: a notice in the message window and two rows.
#include <string>

#include "core/game_state.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/host/gbk_text.h"

namespace msgwin {

int askyesno(const char* gbkText) {
    auto& m = menuState();
    if (!m.questionOpen) {
        static const std::string yes = platform::utf8ToGbk("是").value_or("");
        static const std::string no = platform::utf8ToGbk("不是").value_or("");
        const std::string_view answers[] = {yes, no};
        m.questionOpen = true;
        listWindow().highlighted = kNotDrawn;
        sysmsg(gbkText);
        listclose();
        listopen(answers, 1);
    }
    auto& shell = core::shellState();
    if (!shell.clicked) return kNotDrawn;
    shell.clicked = 0;
    m.questionOpen = false;
    return listWindow().highlighted;
}

}  // namespace msgwin
