#!/usr/bin/env bash
# The demo medium's music and sounds: every file the sound tables name is written, MIDI files
# are well-formed (loops end on a bar line with every note closed, jingles are short) and
# WAV files are PCM 22,050 Hz mono 16-bit and audible; the 180 question voices and the game's
# own voices (the finale's closing ones, the unlock sequence's) likewise.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
python3 - "$work/medium" <<'PY'
import os, struct, sys
root = sys.argv[1]
loops = ["OPENING", "ACTION", "GAG", "ARAI", "SHIMURA", "JAZZ", "HIGEKI", "KIMI", "KYU", "NAKA",
         "NISHIKA", "NITI", "TANI", "YASUDA", "YOKOYAMA", "YUME", "KIKYU", "ACCIDENT", "BADEND",
         "HAPPY"]
jingles = ["TENKAN", "WELLDONE", "SHIPPAI", "SHOCK"]
wavs = ["ENGINE1", "ENGINE2", "ENGINE3", "ENGINE4", "ENGINE5", "BRAKE", "SCHOOL", "STATION",
        "PIRORIN", "SUZU", "BINTA", "PUNCH", "KICK", "BURNER", "WIND", "SHIOSAI", "ASHIOTO",
        "PHONE1", "PHONE2", "PHONE30", "PHONE31", "PHONE32", "PHONE4"]

def variable_length(data, i):
    value = 0
    while True:
        byte = data[i]; i += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, i

def midi(name):
    path = os.path.join(root, "MIDI", name + ".MID")
    data = open(path, "rb").read()
    assert data[:4] == b"MThd", path
    size, fmt, count, division = struct.unpack(">IHHH", data[4:14])
    assert (size, fmt, division) == (6, 1, 96), (path, size, fmt, division)
    pos, ends, tempo, beats_per_bar = 14, set(), None, 4
    for _ in range(count):
        assert data[pos:pos + 4] == b"MTrk", path
        length = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        track, pos = data[pos + 8:pos + 8 + length], pos + 8 + length
        i, tick, sounding, ended = 0, 0, {}, False
        while i < len(track):
            assert not ended, (path, "events after the end of the track")
            delta, i = variable_length(track, i)
            tick += delta
            status = track[i]
            if status == 0xFF:
                kind, size = track[i + 1], track[i + 2]
                body = track[i + 3:i + 3 + size]
                if kind == 0x51 and tick == 0:
                    tempo = int.from_bytes(body, "big")
                if kind == 0x58:
                    beats_per_bar = body[0]
                if kind == 0x2F:
                    ended = True
                    ends.add(tick)
                i += 3 + size
                continue
            assert status & 0x80, (path, "running status is not written")
            body = track[i + 1:i + (2 if status & 0xF0 in (0xC0, 0xD0) else 3)]
            i += 1 + len(body)
            key = (status & 0x0F, body[0]) if body else None
            if status & 0xF0 == 0x90 and body[1] > 0:
                assert key not in sounding, (path, "note started twice", key, tick)
                sounding[key] = tick
            elif status & 0xF0 == 0x80:
                assert key in sounding, (path, "note ended that never started", key, tick)
                del sounding[key]
        assert ended and not sounding, (path, "track not closed", sounding)
    assert pos == len(data) and len(ends) == 1 and tempo, path
    end = ends.pop()
    return end / 96 * tempo / 1e6, end % (96 * beats_per_bar) == 0

for name in loops:
    seconds, on_bar_line = midi(name)
    assert on_bar_line and 6 <= seconds <= 40, (name, seconds, on_bar_line)
for name in jingles:
    seconds, _ = midi(name)
    assert 1 <= seconds <= 4, (name, seconds)

def pcm(path):
    data = open(path, "rb").read()
    riff, size, wave, fmt, fmt_size = struct.unpack("<4sI4s4sI", data[:20])
    pcm, channels, rate, byte_rate, align, bits = struct.unpack("<HHIIHH", data[20:36])
    tag, data_size = struct.unpack("<4sI", data[36:44])
    assert (riff, wave, fmt, tag) == (b"RIFF", b"WAVE", b"fmt ", b"data"), path
    assert size == len(data) - 8 and data_size == len(data) - 44, path
    assert (fmt_size, pcm, channels, rate, byte_rate, align, bits) == (16, 1, 1, 22050, 44100, 2, 16), path
    samples = struct.unpack("<%dh" % (data_size // 2), data[44:])
    return len(data), samples

total = 0
for name in wavs:
    path = os.path.join(root, "WAVE", name + ".WAV")
    size, samples = pcm(path)
    total += size
    assert 0.1 <= len(samples) / 22050 <= 5, (path, len(samples))
    assert max(abs(s) for s in samples) > 10000, (path, "too quiet")
assert total < 3 * 1024 * 1024, total

groups = ["KA", "SN", "MS", "YT", "MY", "MN", "YM", "RT", "MK", "MI", "SI", "SS"]
voices = [f for f in os.listdir(os.path.join(root, "WAVE"))
          if f[:2] in groups and f[2:5].isdigit() and f[5:] == ".WAV"]
# The game's own voices: the finale's closing voice of each ending, the unlock sequence's.
own = ["KA316", "SN158", "MS219", "YT275", "MY238", "MN228", "YM228", "RT050", "KA020"]
missing = [c for c in own if c + ".WAV" not in voices]
assert not missing, missing
assert len(voices) == 180 + len(own), len(voices)
for name in voices:
    path = os.path.join(root, "WAVE", name)
    _, samples = pcm(path)
    assert 0.3 <= len(samples) / 22050 <= 12, (path, len(samples))
    assert max(abs(s) for s in samples) > 3000, (path, "silent")
PY
