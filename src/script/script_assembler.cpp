// The assembler: source lines to script bytes, in two passes (positions, then offsets).
#include "script/script_assembler.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "core/menu_items.h"
#include "platform/host/gbk_text.h"
#include "script/command_table.h"
#include "script/interpreter.h"
#include "script/operators.h"

namespace script {

namespace {

// Searches the table in order and returns nullptr for a code that has no spelling, so callers must
// be ready for null.
template <size_t N>
const char* spellingOf(const OperatorSpelling (&table)[N], int code) {
    for (const auto& s : table)
        if (s.code == code) return s.text;
    return nullptr;
}

struct Token {
    // Keeps a quoted "5" apart from the number 5: quoted text is refused as an operand and as the
    // start of a statement.
    bool isString = false;
    std::string text;  // a word as written, or a string's GBK bytes
};

// A number, or a label whose position becomes an offset in the second pass.
struct Operand {
    // An empty label means that value holds the operand; otherwise value is unused and resolve
    // works out the offset.
    std::string label;
    int value = 0;
};

enum class StatementKind { Command, Menu, Item, Text, Bytes };

struct Statement {
    StatementKind kind = StatementKind::Command;
    int line = 0;
    int pos = 0;
    int opcode = 0;
    std::vector<Operand> operands;    // command operands; a menu's parent; an item's target
    int shown = 0;                    // an item's shown flag
    int itemCount = 0;                // a menu's items
    std::string data;                 // GBK text of an item or text, or raw bytes
    std::vector<std::string> labels;  // labels naming this statement's position

    // Must agree byte for byte with what emit writes, because label positions are summed from
    // these sizes before any byte exists. A command with two operands takes 1 + 2 * 2 = 5 bytes,
    // and an item with a 6-byte text takes 4 + 6 + 1 = 11.
    int size() const {
        switch (kind) {
            case StatementKind::Command:
                // The opcode was checked when the line was parsed, so commandInfo has an entry for
                // it.
                return 1 + 2 * commandInfo(opcode)->operandCount;
            case StatementKind::Menu:
                return 3;
            case StatementKind::Item:
                return 4 + int(data.size()) + 1;
            case StatementKind::Text:
                return int(data.size()) + 1;
            case StatementKind::Bytes:
                return int(data.size());
        }
        return 0;
    }
};

bool isIdentifier(std::string_view word) {
    // The first character cannot be a digit or a minus sign, so no number can be taken for a
    // label. The cast matters because the character tests are undefined for negative char values.
    if (word.empty() || !(std::isalpha(uint8_t(word[0])) || word[0] == '_')) return false;
    for (char c : word)
        if (!std::isalnum(uint8_t(c)) && c != '_') return false;
    return true;
}

std::optional<long> parseNumber(std::string_view word) {
    bool negative = false;
    if (!word.empty() && word[0] == '-') {
        negative = true;
        word.remove_prefix(1);
    }
    int base = 10;
    // from_chars knows no 0x prefix, so it is removed here, after the sign: "-0x10" gives -16. A
    // bare "0x" is too short for this branch and fails below on its "x".
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        base = 16;
        word.remove_prefix(2);
    }
    long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // The whole word must be used up, so "12a" is refused, and so is a lone "-".
    if (word.empty() || ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return negative ? -value : value;
}

// Good for a single run, since run moves the result out. Parsing fills statements_, run then gives
// each statement and label its position, and emit turns labels into offsets.
class Assembler {
public:
    Assembly run(std::string_view source);

private:
    std::vector<Statement> statements_;
    std::map<std::string, int> labelLines_;   // name -> line of its definition
    std::map<std::string, int> labels_;       // name -> position
    std::vector<std::string> pendingLabels_;  // defined, waiting for the next statement
    Assembly result_;
    int line_ = 0;

    // Reports against line_, so code that works after parsing must first set line_ to the line it
    // means.
    void error(std::string message, int column = 0) {
        result_.errors.push_back({line_, std::move(message), column});
    }
    bool tokenize(std::string_view text, std::vector<Token>& tokens);
    bool readString(std::string_view text, size_t& i, std::string& gbk);
    void parseLine(std::string_view text);
    void parseStatement(const std::vector<Token>& tokens, size_t first);
    std::optional<Operand> parseOperand(const Token& token, OperandKind kind);
    std::optional<int> resolve(const Operand& operand, int from);
    void emit();
};

// On entry i stands on the opening quote; on success it stands just past the closing one. Ordinary
// characters gather in pending and are converted in runs, while \x bytes go straight to the
// output.
bool Assembler::readString(std::string_view text, size_t& i, std::string& gbk) {
    std::string pending;  // UTF-8 not yet converted
    auto flush = [&] {
        if (pending.empty()) return true;
        auto converted = platform::utf8ToGbk(pending);
        if (!converted) {
            // Escapes only ever add plain bytes, so the character is found in the line itself.
            const size_t at = platform::firstWithoutGbk(text).value_or(0);
            int column = 1;
            // Steps by whole characters, not bytes, so a multi-byte character earlier in the line
            // counts as one column.
            for (size_t k = 0; k < at; k += platform::utf8Length(uint8_t(text[k]))) ++column;
            error(platform::describeCharacter(text, at) + " in a text has no GBK form", column);
            return false;
        }
        gbk += *converted;
        pending.clear();
        return true;
    };
    for (++i; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            ++i;
            return flush();
        }
        if (c != '\\') {
            pending += c;
            continue;
        }
        // A backslash at the very end of the line has nothing to escape and ends as a text without
        // its closing quote.
        if (++i >= text.size()) break;
        const char e = text[i];
        if (e == 'n') {
            pending += '\n';
        } else if (e == 't') {
            pending += '\t';
        } else if (e == '"' || e == '\\') {
            pending += e;
        } else if (e == 'x' && i + 2 < text.size() && std::isxdigit(uint8_t(text[i + 1])) &&
                   std::isxdigit(uint8_t(text[i + 2]))) {
            // The raw byte need not be valid UTF-8, so it must bypass the conversion. Flushing
            // first keeps it in its place after the characters already read.
            if (!flush()) return false;
            gbk += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            // Leaves i on the second hex digit; the loop's own step then moves past it.
            i += 2;
        } else {
            error(std::string("unknown escape \\") + e + " in a text");
            return false;
        }
    }
    error("text without its closing quote");
    return false;
}

// Commas count as spaces, so "a,b" and "a b" give the same two words. A semicolon starts a comment
// except inside quotes, where readString consumes it. False is returned only after an error has
// been recorded.
bool Assembler::tokenize(std::string_view text, std::vector<Token>& tokens) {
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ';') break;
        if (std::isspace(uint8_t(c)) || c == ',') {
            ++i;
        } else if (c == '"') {
            Token t{true, {}};
            if (!readString(text, i, t.text)) return false;
            tokens.push_back(std::move(t));
        } else {
            size_t end = i;
            while (end < text.size() && !std::isspace(uint8_t(text[end])) && text[end] != ',' &&
                   text[end] != ';' && text[end] != '"')
                ++end;
            tokens.push_back({false, std::string(text.substr(i, end - i))});
            i = end;
        }
    }
    return true;
}

std::optional<Operand> Assembler::parseOperand(const Token& token, OperandKind kind) {
    if (token.isString) {
        error("a text is not an operand here");
        return std::nullopt;
    }
    const std::string& w = token.text;
    auto spelled = [&](const auto& table) -> std::optional<Operand> {
        for (const auto& s : table)
            if (w == s.text) return Operand{{}, s.code};
        return std::nullopt;
    };
    // A spelling that is not in the table falls through to the number test, so an operator can
    // also be given by its code.
    if (kind == OperandKind::Compare)
        if (auto o = spelled(kComparisonSpellings)) return o;
    if (kind == OperandKind::Assign)
        if (auto o = spelled(kAssignmentSpellings)) return o;
    const bool offset =
        kind == OperandKind::Code || kind == OperandKind::Block || kind == OperandKind::Text;
    // The label is not looked up yet, as it may be defined further down; an unknown one is
    // reported by resolve.
    if (offset && isIdentifier(w)) return Operand{w, 0};
    const auto n = parseNumber(w);
    // A plain word may be written signed or unsigned, since -1 and 65535 both become the bytes FF
    // FF. An offset is signed, so its upper limit is 32767.
    const long low = -32768, high = offset ? 32767 : 65535;
    if (!n || *n < low || *n > high) {
        error("'" + w + "' is not " +
              (offset ? "a label or an offset from -32768 to 32767"
                      : "a number from -32768 to 65535"));
        return std::nullopt;
    }
    return Operand{{}, int(*n)};
}

// The statement is appended only at the end, once all of it is valid. A failed line leaves its
// labels waiting for the next statement, but the recorded error already keeps run from emitting
// anything.
void Assembler::parseStatement(const std::vector<Token>& tokens, size_t first) {
    Statement st;
    st.line = line_;
    const Token& head = tokens[first];
    std::string word = head.text;
    // Keywords match in any letter case, while head.text keeps the author's spelling for the
    // message. Labels are not folded.
    for (char& c : word) c = char(std::toupper(uint8_t(c)));
    const size_t argc = tokens.size() - first - 1;
    auto arg = [&](size_t i) -> const Token& { return tokens[first + 1 + i]; };
    if (head.isString) {
        error("a statement cannot start with a text");
        return;
    }
    if (word == ".MENU") {
        st.kind = StatementKind::Menu;
        if (argc > 1) return error(".menu takes at most one operand, the parent menu");
        if (argc == 1) {
            auto parent = parseOperand(arg(0), OperandKind::Block);
            if (!parent) return;
            st.operands.push_back(*parent);
        }
    } else if (word == ".ITEM") {
        st.kind = StatementKind::Item;
        if (argc != 3 || !arg(2).isString)
            return error(".item takes a shown flag, a label and a text in quotes");
        const auto shown = parseOperand(arg(0), OperandKind::Number);
        const auto target = parseOperand(arg(1), OperandKind::Code);
        if (!shown || !target) return;
        st.shown = shown->value;
        st.operands.push_back(*target);
        st.data = arg(2).text;
        // emit closes the text with a zero byte, so a zero inside would look like its end.
        if (st.data.find('\0') != std::string::npos) return error("an item text cannot hold \\x00");
        // The limit leaves one byte of kItemTextBytes for that closing zero.
        if (st.data.size() >= size_t(core::kItemTextBytes))
            return error("item text is " + std::to_string(st.data.size()) +
                         " bytes in GBK (at most " + std::to_string(core::kItemTextBytes - 1) +
                         ")");
        Statement* menu = nullptr;
        // An item must directly follow its menu or another item, so the nearest menu above is the
        // one it belongs to. The pointer into statements_ stays valid because nothing is appended
        // until the end of this method.
        if (!statements_.empty() && (statements_.back().kind == StatementKind::Menu ||
                                     statements_.back().kind == StatementKind::Item))
            for (auto it = statements_.rbegin(); it != statements_.rend(); ++it)
                if (it->kind == StatementKind::Menu) {
                    menu = &*it;
                    break;
                }
        if (!menu) return error(".item outside a menu: put it after .menu or another .item");
        // Counted here because emit writes the count in the menu's first byte, ahead of the items.
        if (++menu->itemCount > core::kMenuSlots)
            return error("a menu has at most " + std::to_string(core::kMenuSlots) + " items");
    } else if (word == ".TEXT") {
        st.kind = StatementKind::Text;
        if (argc != 1 || !arg(0).isString) return error(".text takes one text in quotes");
        st.data = arg(0).text;
        if (st.data.find('\0') != std::string::npos) return error("a text cannot hold \\x00");
        if (st.data.size() > size_t(kMessageTextBytes - 1))
            return error("text is " + std::to_string(st.data.size()) + " bytes in GBK (at most " +
                         std::to_string(kMessageTextBytes - 1) + ")");
    } else if (word == ".BYTES") {
        st.kind = StatementKind::Bytes;
        if (argc == 0) return error(".bytes takes at least one byte");
        for (size_t i = 0; i < argc; ++i) {
            const auto n = arg(i).isString ? std::nullopt : parseNumber(arg(i).text);
            if (!n || *n < 0 || *n > 255)
                return error("'" + arg(i).text + "' is not a byte from 0 to 255");
            st.data += static_cast<char>(*n);
        }
    } else {
        st.opcode = opcodeOfKeyword(word.c_str());
        if (st.opcode < 0) return error("unknown command '" + head.text + "'");
        const CommandInfo& info = *commandInfo(st.opcode);
        // The count must match exactly: size takes it from the command table, and the loop below
        // uses it to index info.kinds.
        if (int(argc) != info.operandCount)
            return error(std::string(info.keyword) + " takes " + std::to_string(info.operandCount) +
                         " operands, not " + std::to_string(argc));
        for (size_t i = 0; i < argc; ++i) {
            auto operand = parseOperand(arg(i), info.kinds[i]);
            if (!operand) return;
            st.operands.push_back(*operand);
        }
    }
    // The labels now name this statement's position. A moved-from vector has no guaranteed
    // contents, hence the explicit clear.
    st.labels = std::move(pendingLabels_);
    pendingLabels_.clear();
    statements_.push_back(std::move(st));
}

void Assembler::parseLine(std::string_view text) {
    std::vector<Token> tokens;
    if (!tokenize(text, tokens) || tokens.empty()) return;
    size_t first = 0;
    const std::string& head = tokens[0].text;
    // The colon must be attached to the name, and a lone ":" is no label. A label on a line of its
    // own stays pending, so several labels can share one position.
    if (!tokens[0].isString && head.size() > 1 && head.back() == ':') {
        const std::string name = head.substr(0, head.size() - 1);
        if (!isIdentifier(name)) return error("'" + name + "' is not a label name");
        if (labelLines_.count(name))
            return error("label '" + name + "' is already defined on line " +
                         std::to_string(labelLines_[name]));
        labelLines_[name] = line_;
        pendingLabels_.push_back(name);
        first = 1;
    }
    if (first < tokens.size()) parseStatement(tokens, first);
}

// Turns a label into its distance from the byte at from, so a label at 40 seen from 25 gives 15,
// and one at 10 gives -15. A number passes through unchanged, even where an offset is expected.
std::optional<int> Assembler::resolve(const Operand& operand, int from) {
    if (operand.label.empty()) return operand.value;
    const auto it = labels_.find(operand.label);
    if (it == labels_.end()) {
        error("label '" + operand.label + "' is not defined");
        return std::nullopt;
    }
    const int offset = it->second - from;
    if (offset < -32768 || offset > 32767) {
        error("label '" + operand.label + "' is too far away");
        return std::nullopt;
    }
    return offset;
}

void Assembler::emit() {
    auto& out = result_.bytes;
    // Writes the low byte first: 300, or 0x012C, becomes 2C 01, and -1 becomes FF FF.
    auto put16 = [&](int v) {
        out.push_back(static_cast<uint8_t>(v & 0xFF));
        out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    };
    for (const Statement& st : statements_) {
        // Makes errors from resolve name the statement's own line.
        line_ = st.line;
        switch (st.kind) {
            case StatementKind::Command: {
                out.push_back(static_cast<uint8_t>(st.opcode));
                // Command offsets count from the byte after the whole command. With two operands
                // at position 10, next is 15, so a label at 30 is written as 15.
                const int next = st.pos + st.size();
                // The 0 stands in only after an error; carrying on lets one run report every
                // unresolved label.
                for (const Operand& o : st.operands) put16(resolve(o, next).value_or(0));
                break;
            }
            case StatementKind::Menu:
                out.push_back(static_cast<uint8_t>(st.itemCount));
                // The parent offset counts from its own field, just after the count byte; a menu
                // without a parent writes 0.
                put16(st.operands.empty() ? 0 : resolve(st.operands[0], st.pos + 1).value_or(0));
                break;
            case StatementKind::Item:
                put16(st.shown);
                // The target offset also counts from its own field, which follows the two bytes of
                // the shown flag.
                put16(resolve(st.operands[0], st.pos + 2).value_or(0));
                out.insert(out.end(), st.data.begin(), st.data.end());
                out.push_back(0);
                break;
            case StatementKind::Text:
                out.insert(out.end(), st.data.begin(), st.data.end());
                out.push_back(0);
                break;
            case StatementKind::Bytes:
                out.insert(out.end(), st.data.begin(), st.data.end());
                break;
        }
    }
}

Assembly Assembler::run(std::string_view source) {
    size_t start = 0;
    // With <= an empty source still passes once as an empty line, which adds no statement; start
    // then lies past the end and the loop stops.
    while (start <= source.size()) {
        ++line_;
        size_t end = source.find('\n', start);
        if (end == std::string_view::npos) end = source.size();
        std::string_view text = source.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        parseLine(text);
        start = end + 1;
    }
    int pos = 0;
    for (Statement& st : statements_) {
        st.pos = pos;
        // Every label has its position before emit starts, which is what lets a statement refer to
        // a label below it.
        for (const auto& name : st.labels) labels_[name] = pos;
        pos += st.size();
    }
    for (const auto& name : pendingLabels_) labels_[name] = pos;  // labels after the last line
    if (pos > kScriptBufferSize) {
        // By now line_ has run on to the end of the source, so the error is tied to the last
        // statement instead.
        line_ = statements_.empty() ? 0 : statements_.back().line;
        error("the script is " + std::to_string(pos) + " bytes, more than the " +
              std::to_string(kScriptBufferSize) + " of the script buffer");
    }
    // Undefined and too distant labels are found only in emit, so they are reported once the rest
    // of the source is free of errors. That is also why the errors are tested again on the next
    // line.
    if (result_.errors.empty()) emit();
    if (!result_.errors.empty()) {
        result_.bytes.clear();
    } else {
        // The list runs in order of position, and the two flags tell commands and menus from the
        // other kinds.
        for (const Statement& st : statements_)
            result_.statements.push_back({st.pos, st.line, st.kind == StatementKind::Command,
                                          st.kind == StatementKind::Menu});
    }
    // A member is not moved by a plain return, so the move is spelled out to avoid copying the
    // bytes and lists.
    return std::move(result_);
}

}  // namespace

const char* comparisonSpelling(int code) { return spellingOf(kComparisonSpellings, code); }

const char* assignmentSpelling(int code) { return spellingOf(kAssignmentSpellings, code); }

Assembly assembleScript(std::string_view source) { return Assembler().run(source); }

}  // namespace script
