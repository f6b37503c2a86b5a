// The days a scene sets: each needs its schedule in the scenario, which the next cycle reads.
#include "core/scenario_state.h"
#include "scenario_checks.h"
#include "scene_lint.h"
#include "script/command_table.h"
#include "script/operators.h"
#include "script/scenario_names.h"

namespace vmtool {

// Goes through the assembled statements and picks out the two forms that set a day to a number
// written in the script itself. Each such day is looked up in schedules, which is keyed by day
// number, and a missing one is reported at the statement's source line.
void checkScheduledDays(const std::string& scriptFile, const script::Assembly& assembly,
                        const std::map<int, std::filesystem::path>& schedules, Diagnostics& out) {
    const ScriptView view = viewOf(scriptFile, assembly);
    for (const auto& [pos, st] : view.statements) {
        if (!st.command) continue;
        const int opcode = assembly.bytes[pos];
        std::string head;
        int day = 0;
        if (opcode == script::op::SETDAY) {
            day = view.operand(pos, 0);
            head = "SETDAY " + std::to_string(day);
        } else if (opcode == script::op::WORK && view.operand(pos, 0) == core::kWorkDay &&
                   view.operand(pos, 1) == script::operator_code::kAssign) {
            // The operands are the work index, the operator and the value. Only plain assignment
            // is taken, as any other operator gives a day that depends on what the slot held
            // before.
            day = view.operand(pos, 2);
            head = "WORK " + std::to_string(core::kWorkDay) + " = " + std::to_string(day);
        } else {
            continue;
        }
        if (schedules.count(day)) continue;
        // A day without a member name leaves this empty, so the message is still built.
        const std::string member = script::scheduleMember(day).value_or("");
        view.add(out, st.line,
                 head + ": the scenario has no schedule for day " + std::to_string(day) +
                     " (schedules/" + member.substr(0, member.rfind('.')) +
                     ".txt), and the next cycle ends the game with \"File Not Found " + member +
                     "\"");
    }
}

}  // namespace vmtool
