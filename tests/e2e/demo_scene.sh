#!/usr/bin/env bash
# The demo's welcome scene: it assembles from content/demo, and clicks carry it
# through its messages and its menu to the end, with the clock moved on by the walk.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
. "$here/lib/welcome_walk.sh"
fresh_medium
"$vmtool" script asm "$here/../../content/demo/welcome.vms" "$work/medium/WELCOME.SCR"
"$vmtool" msg build "$here/../../content/demo/welcome.txt" "$work/medium/WELCOME.MSG"
play_welcome_walk
