#!/usr/bin/env bash
# A start that cannot work says why, and fails.
set -u
game=$1
assets=$2
status=0

refuses() {
    local reason=$1 said
    shift
    if said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ASAN_OPTIONS=detect_leaks=0 \
        timeout 20 "$game" --settings /dev/null/none "$@" 2>&1) || [[ $said != *"$reason"* ]]; then
        echo "with $*: expected a failure that says '$reason', but got: $said"
        status=1
    fi
}

refuses "--fast" --fast
refuses "expected WxH" --size 640
refuses "expected WxH" --size 0x960
refuses "no assets in /nowhere" --assets /nowhere
refuses "no display" --assets "$assets"
exit $status
