#!/usr/bin/env python3
"""Checks the editor grammars of docs/editors: valid JSON, every rule they include present,
every regular expression compiled by Oniguruma (the engine editors run TextMate grammars
with; Python's own engine where the library is missing), the commands and directives they
know the assembler's own, and sample lines of scripts and message texts given the scopes an
author expects."""
import ctypes
import ctypes.util
import json
import re
import sys
from pathlib import Path

ROOT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
EDITORS = ROOT / "docs" / "editors"
SCRIPT = EDITORS / "velmoranth-script.tmLanguage.json"
MESSAGES = EDITORS / "velmoranth-messages.tmLanguage.json"

faults = []


def fault(text):
    faults.append(text)


class Oniguruma:
    """Compiles a pattern with the Oniguruma library, as TextMate editors do."""

    def __init__(self):
        name = ctypes.util.find_library("onig") or "libonig.so.5"
        self.lib = ctypes.CDLL(name)
        self.utf8 = ctypes.addressof(ctypes.c_char.in_dll(self.lib, "OnigEncodingUTF8"))
        self.syntax = ctypes.addressof(ctypes.c_char.in_dll(self.lib, "OnigSyntaxOniguruma"))
        encodings = (ctypes.c_void_p * 1)(self.utf8)
        self.lib.onig_initialize(encodings, 1)
        self.lib.onig_new.argtypes = [ctypes.POINTER(ctypes.c_void_p), ctypes.c_char_p,
                                      ctypes.c_char_p, ctypes.c_uint, ctypes.c_void_p,
                                      ctypes.c_void_p, ctypes.c_void_p]
        self.lib.onig_free.argtypes = [ctypes.c_void_p]

    def error(self, pattern):
        data = pattern.encode("utf-8")
        buffer = ctypes.create_string_buffer(data)
        end = ctypes.cast(ctypes.addressof(buffer) + len(data), ctypes.c_char_p)
        regex = ctypes.c_void_p()
        info = (ctypes.c_void_p * 3)()
        code = self.lib.onig_new(ctypes.byref(regex), buffer, end, 0, self.utf8, self.syntax,
                                 info)
        if code != 0:
            text = ctypes.create_string_buffer(256)
            self.lib.onig_error_code_to_str(text, code, info)
            return text.value.decode()
        self.lib.onig_free(regex)
        return None


def load(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        fault(f"{path.name}: not valid JSON: {e}")
        return None


def rules(node):
    """Every rule object below a grammar node."""
    if isinstance(node, dict):
        yield node
        for value in node.values():
            yield from rules(value)
    elif isinstance(node, list):
        for value in node:
            yield from rules(value)


def check_structure(name, grammar):
    for key in ("name", "scopeName", "patterns", "repository"):
        if key not in grammar:
            fault(f"{name}: no {key}")
    repository = grammar.get("repository", {})
    for rule in rules(grammar):
        include = rule.get("include")
        if isinstance(include, str) and include.startswith("#") and include[1:] not in repository:
            fault(f"{name}: includes {include}, which its repository lacks")


def check_patterns(name, grammar, onig):
    for rule in rules(grammar):
        for key in ("match", "begin", "end", "firstLineMatch"):
            pattern = rule.get(key)
            if not isinstance(pattern, str):
                continue
            if onig:
                why = onig.error(pattern)
                if why:
                    fault(f"{name}: {key} {pattern!r} does not compile: {why}")
            try:
                re.compile(pattern)
            except re.error as e:
                fault(f"{name}: {key} {pattern!r} is outside what the sample check reads: {e}")


def check_vocabulary(grammar):
    """The commands and directives are the assembler's: none missing, none invented."""
    table = (ROOT / "src" / "script" / "command_table.cpp").read_text(encoding="utf-8")
    commands = set(re.findall(r'\{"([A-Z0-9]+)", \d', table))
    assembler = (ROOT / "src" / "script" / "script_assembler.cpp").read_text(encoding="utf-8")
    directives = {d.lower() for d in re.findall(r'word == "\.([A-Z]+)"', assembler)}
    repository = grammar["repository"]
    known = set(re.search(r"\(\?i:\(([A-Z0-9|]+)\)\)", repository["command"]["match"])
                .group(1).split("|"))
    if not commands or known != commands:
        fault(f"script grammar: commands {sorted(known ^ commands)} differ from the engine's table")
    named = set(re.search(r"\(\?:([a-z|]+)\)", repository["directive"]["match"])
                .group(1).split("|"))
    if not directives or named != directives:
        fault(f"script grammar: directives {sorted(named ^ directives)} differ from the assembler's")


class Tokenizer:
    """A line tokenizer after the TextMate rules: the earliest match wins, the rule listed
    first among matches at one place, a begin rule's end before its inner rules."""

    def __init__(self, grammar):
        self.repository = grammar["repository"]
        self.top = grammar["patterns"]

    def flatten(self, patterns):
        for p in patterns:
            if "include" in p:
                yield from self.flatten([self.repository[p["include"][1:]]])
            elif "patterns" in p and "match" not in p and "begin" not in p:
                yield from self.flatten(p["patterns"])
            else:
                yield p

    def earliest(self, patterns, line, pos):
        best = None
        for p in self.flatten(patterns):
            m = re.compile(p.get("match") or p["begin"]).search(line, pos)
            if m and (best is None or m.start() < best[1].start()):
                best = (p, m)
        return best

    def captures(self, rule, m, key, out):
        for number, capture in rule.get(key, {}).items():
            if m.group(int(number)) is None:
                continue
            if "name" in capture:
                out.append((m.group(int(number)), capture["name"]))
            if "patterns" in capture:
                out.extend(self.tokens(m.group(int(number)), capture["patterns"]))

    def tokens(self, line, patterns=None):
        patterns = self.top if patterns is None else patterns
        out, pos = [], 0
        while pos <= len(line):
            found = self.earliest(patterns, line, pos)
            if not found:
                break
            rule, m = found
            if "match" in rule:
                if "name" in rule:
                    out.append((m.group(0), rule["name"]))
                self.captures(rule, m, "captures", out)
                pos = max(m.end(), m.start() + 1)
                continue
            self.captures(rule, m, "beginCaptures", out)
            inner, pos = [], m.end()
            end = re.compile(rule["end"])
            while True:
                e = end.search(line, pos)
                i = self.earliest(rule.get("patterns", []), line, pos)
                if i and (not e or i[1].start() < e.start()):
                    inner.extend(self.tokens(i[1].group(0), [i[0]]))
                    pos = max(i[1].end(), i[1].start() + 1)
                    continue
                if e:
                    self.captures(rule, e, "endCaptures", inner)
                    pos = max(e.end(), e.start() + 1)
                break
            out.append((line[m.start():pos], rule["name"]))
            out.extend(inner)
        return out


SCRIPT_SAMPLES = [
    ("save:   SAVE                ; the day menu's item",
     [("save", "entity.name.label.vms"), ("SAVE", "keyword.control.command.vms"),
      ("; the day menu's item", "comment.line.semicolon.vms")]),
    ("        .item 1 save \"存档\"",
     [(".item", "keyword.other.directive.vms"), ("1", "constant.numeric.vms"),
      ("save", "variable.other.label.vms"), ("\"存档\"", "string.quoted.double.vms")]),
    ("ask:    .menu cmds",
     [("ask", "entity.name.label.vms"), (".menu", "keyword.other.directive.vms"),
      ("cmds", "variable.other.label.vms")]),
    ("        ifw 20 >= 2 tired",
     [("ifw", "keyword.control.command.vms"), ("20", "constant.numeric.vms"),
      (">=", "keyword.operator.vms"), ("tired", "variable.other.label.vms")]),
    ("        WORK 36 -= 0x0C05",
     [("WORK", "keyword.control.command.vms"), ("-=", "keyword.operator.vms"),
      ("0x0C05", "constant.numeric.vms")]),
    ("        BG -1",
     [("BG", "keyword.control.command.vms"), ("-1", "constant.numeric.vms")]),
    ("        MENUC",
     [("MENUC", "keyword.control.command.vms")]),
    ("door:   IFENT {door} 0 shut",
     [("IFENT", "keyword.control.command.vms"), ("{door}", "variable.other.placeholder.vms")]),
    ("t:      .text \"@P(C,105)你好\\n@@~\\q\"",
     [("@", "punctuation.definition.marker.vms-text"),
      ("P", "entity.name.function.marker.vms-text"), ("C", "variable.parameter.marker.vms-text"),
      ("105", "constant.numeric.vms-text"), ("\\n", "constant.character.escape.vms"),
      ("@@", "constant.character.escape.at-sign.vms-text"),
      ("~", "keyword.control.no-final-wait.vms-text"), ("\\q", "invalid.illegal.escape.vms")]),
]

MESSAGE_SAMPLES = [
    ("# The morning scene.", [("# The morning scene.", "comment.line.number-sign.vms-text")]),
    ("@@ 12", [("@@", "punctuation.definition.header.vms-text"),
               ("12", "entity.name.section.message-number.vms-text")]),
    ("@@3", [("@@3", "invalid.illegal.header.vms-text")]),
    ("@@ 3 # note", [("@@ 3 # note", "invalid.illegal.header.vms-text")]),
    ("\\@@ 7 个苹果", [("\\", "constant.character.escape.line-start.vms-text"),
                      ("@@", "constant.character.escape.at-sign.vms-text")]),
    ("@E(12)门开了。@WaitPad()~", [("E", "entity.name.function.marker.vms-text"),
                                  ("12", "constant.numeric.vms-text"),
                                  ("WaitPad", "entity.name.function.marker.vms-text"),
                                  ("~", "keyword.control.no-final-wait.vms-text")]),
    ("\\xA1\\x75你好", [("\\xA1", "constant.character.escape.byte.vms-text"),
                      ("\\x75", "constant.character.escape.byte.vms-text")]),
    ("他说@CLS", [("@CLS", "invalid.illegal.marker.vms-text")]),
]


def check_samples(name, grammar, samples):
    tokenizer = Tokenizer(grammar)
    for line, expected in samples:
        tokens = tokenizer.tokens(line)
        for token in expected:
            if token not in tokens:
                fault(f"{name}: in {line!r} {token[0]!r} is not {token[1]} (tokens: {tokens})")


def main():
    try:
        onig = Oniguruma()
    except (OSError, ValueError):
        onig = None
        print("the Oniguruma library is missing: patterns compiled by Python's engine only")
    script, messages = load(SCRIPT), load(MESSAGES)
    for name, grammar, samples in (("script grammar", script, SCRIPT_SAMPLES),
                                   ("message grammar", messages, MESSAGE_SAMPLES)):
        if grammar is None:
            continue
        check_structure(name, grammar)
        check_patterns(name, grammar, onig)
        if not faults:
            check_samples(name, grammar, samples)
    if script is not None and not faults:
        check_vocabulary(script)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
