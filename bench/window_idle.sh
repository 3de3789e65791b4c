#!/usr/bin/env bash
# Measures the window's idle cost by reading /proc: wake-ups a second (context switches of all
# its threads) and CPU share over a quiet span, with no text field focused: the real window in
# its set-up phase, and the idle-window harness in the set-up phase and in the run phase after
# the start-up run.
#
#   bench/window_idle.sh BUILD_DIR [SECONDS] [offscreen|xvfb]
set -euo pipefail

build=${1:?usage: window_idle.sh BUILD_DIR [SECONDS] [offscreen|xvfb]}
seconds=${2:-10}
platform=${3:-offscreen}
app="$build/src/app/keltoticks"
harness="$build/bench/window/kt_idle_window"
for program in "$app" "$harness"; do
    [[ -x "$program" ]] || { echo "no $program" >&2; exit 1; }
done

# Sum of voluntary and involuntary switches over every thread of a process.
switches() {
    local total=0 n
    for status in /proc/"$1"/task/*/status; do
        n=$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$status" 2>/dev/null || echo 0)
        total=$((total + n))
    done
    echo "$total"
}

# The process below `parent` (at any depth) that runs the executable `program`.
descendant_running() {
    local parent=$1 program child found
    program=$(readlink -f "$2")
    for child in $(pgrep -P "$parent" || true); do
        if [[ $(readlink -f /proc/"$child"/exe 2>/dev/null) == "$program" ]]; then
            echo "$child"
            return
        fi
        found=$(descendant_running "$child" "$2")
        if [[ -n $found ]]; then
            echo "$found"
            return
        fi
    done
}

# utime + stime of the whole process, in clock ticks.
cpu_ticks() {
    awk '{ print $14 + $15 }' /proc/"$1"/stat
}

measure() {
    local phase=$1 pid=$2
    local hz s0 c0 s1 c1
    hz=$(getconf CLK_TCK)
    s0=$(switches "$pid")
    c0=$(cpu_ticks "$pid")
    sleep "$seconds"
    s1=$(switches "$pid")
    c1=$(cpu_ticks "$pid")
    awk -v p="$phase" -v s=$((s1 - s0)) -v c=$((c1 - c0)) -v t="$seconds" -v hz="$hz" \
        'BEGIN { printf "%-10s wake-ups/s %6.2f   cpu %5.2f %%\n", p, s / t, 100 * c / hz / t }'
}

run() {
    local phase=$1
    shift
    local pid
    if [[ $platform == xvfb ]]; then
        xvfb-run -a "$@" >/dev/null 2>&1 &
        local wrapper=$!
        # The program itself, started by this wrapper under the virtual display: found among
        # the wrapper's descendants, so that another instance running beside it is left alone.
        for _ in $(seq 50); do
            pid=$(descendant_running "$wrapper" "$1")
            [[ -n $pid ]] && break
            sleep 0.1
        done
    else
        QT_QPA_PLATFORM=offscreen "$@" >/dev/null 2>&1 &
        pid=$!
        local wrapper=$pid
    fi
    [[ -n ${pid:-} ]] || { echo "$1 did not start" >&2; exit 1; }
    # Let the start-up settle before the quiet span begins.
    sleep 2
    measure "$phase" "$pid"
    kill "$pid" 2>/dev/null || true
    wait "$wrapper" 2>/dev/null || true
}

run window "$app"
run set-up "$harness"
run run "$harness" --run
