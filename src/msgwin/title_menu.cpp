// The title screen's menu: a new game or a saved one.
#include <string>

#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "platform/host/gbk_text.h"

namespace msgwin {

int titlemenu() {
    static const std::string newGame = platform::utf8ToGbk("   新游戏").value_or("");
    static const std::string loadGame = platform::utf8ToGbk("  载入进度").value_or("");
    const std::string_view items[] = {newGame, loadGame};
    liststyle(1);
    listplace(112, 167);
    listWindow().highlighted = kNotDrawn;
    listopen(items, 1);
    return 0;
}

}  // namespace msgwin
